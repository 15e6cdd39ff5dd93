#pragma once
// The game in progress: which game mode was chosen and whether a game is starting, running or stopped.
// The set-up screen writes the mode, the save and the starting state; the engine the running and
// stopped states; on a network client the server's messages write both.
#include <cstdint>
#include <string>
#include <vector>

class ClsFicINI;

class ClsJeuPartie {
public:
    enum : int16_t { Arretee = 0, EnDemarrage = 1, EnJeu = 2 };

    // Reads the mode and state texts of the language file "Partie" (cheminFichier, without extension).
    ClsJeuPartie(ClsFicINI& fichierIni, const std::string& cheminFichier);

    int16_t IndiceMode = 0;
    int16_t RessourcesDeDepart = 0;
    int16_t EnCours = Arretee;
    std::string FichierSauvegarde;

    // The information text of the game, as the lobby shows it. In a confrontation game it names the
    // sixth mode whatever IndiceMode is, and never the save.
    std::string Definir_Info_Partie(bool confrontation) const;
    // The same, asking the game settings whether this is a confrontation game.
    std::string Definir_Info_Partie() const;

    int32_t NombreModes() const { return static_cast<int32_t>(textesModes_.size()); }

private:
    std::vector<std::string> textesModes_;
    std::vector<std::string> textesEnCours_;
};
