#pragma once
// The language table: the languages the game's texts exist in, and the chosen one. Dossier selects
// the folder of text files, Suffixe the language-suffixed keys of the rules data files.
#include <cstdint>
#include <string>
#include <vector>

class ClsFicINI;

class ClsLangues {
public:
    // Reads the settings file Langues through the given reader. A table with no language, or a chosen
    // language outside the table, ends the program with a message: every text path depends on it.
    explicit ClsLangues(ClsFicINI& fichierIni);

    int16_t Nombre = 0;

    std::string Definir_Nom(int16_t index) const;
    std::string Nom() const;
    std::string Dossier() const;
    std::string Suffixe() const;
    int16_t Definir_Langue() const { return choisie_; }
    // Chooses the language of that 0-based index and stores the choice; false (after telling the
    // player) when the settings file could not be written.
    bool Definir_Langue(int16_t index);

private:
    struct Entree {
        std::string Nom;
        std::string Suffixe;
        std::string Dossier;
    };
    ClsFicINI& ini_;
    std::vector<Entree> table_;
    int16_t choisie_ = 0;
};
