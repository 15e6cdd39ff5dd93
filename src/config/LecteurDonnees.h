#pragma once
// Reader of the rules data files and of the mods. The files look like INI files but follow their own
// grammar: a header opens a table or an item and the reader remembers it, items may be appended
// with "+", building types are named by an identifier, keys may carry a list index "Key(i)", texts
// have language-suffixed keys, and references may count from the end of a table. Each file starts
// with a blank state. Any line that cannot be read, or that would reach outside a table or a list,
// ends the program with the game's own message naming the file, the line number and the line.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "config/TablesDonnees.h"

namespace ostra {

// The four interface texts of the rules database used by the reader's messages.
struct TextesErreurDonnees {
    std::string TitreErreur;
    std::string MessageErreurFichier;
    std::string MessageErreurFichierManquant;
    std::string MessageErreurLigne;
};

class LecteurDonnees {
public:
    // suffixe: the chosen language's key suffix; extension: the data files' extension (".ini").
    LecteurDonnees(TablesDonnees& tables, TextesErreurDonnees textes, std::string suffixe,
                   std::string extension = ".ini");

    // Reader state, blank at the start of every file.
    struct Etat {
        std::optional<TableDonnees> Table;  // the current table, none at the start of a file
        int32_t Element = 0;                // the current item; -1 after "[Races]"
        int32_t NumeroLigne = 0;            // for messages
    };

    // Reads one data file given by its game path (below the program folder, '\' or '/').
    void Charger_Fichier_Donnees(std::string_view chemin);
    // Reads a file's bytes; chemin only names it in messages.
    void Lire_Octets(std::string_view octets, const std::string& chemin);
    // Reads every data file of a folder (game path ending with a separator), in name order; then, when
    // sousDossiers is true, every data file of each sub-folder one level down (names without a dot).
    void Charger_Dossier_Mods(std::string_view dossier, bool sousDossiers);
    // The mods, after every base file: the official mods, their folder for the chosen language (not
    // when dossierLangue is empty: the official folder is read once), then the player's mods and
    // their sub-folders.
    void Charger_Mods(std::string_view cheminModsOfficiels, std::string_view dossierLangue,
                      std::string_view cheminMods);

    // Processes one line with the reader state; chemin serves the messages only.
    void Lire_Ligne(std::string_view ligne, Etat& etat, const std::string& chemin);

    // Line operations.
    static std::string Nettoyer_Ligne(std::string_view ligne);
    static std::string Lire_Cle(std::string_view ligne);
    static std::string Lire_Valeur(std::string_view ligne);
    // The list index of Key(i): i by the strict integer conversion, 0 without parentheses; nothing
    // when it cannot be read (a ")" before "(", "()", "(a)").
    static std::optional<int32_t> Lire_Indice_Cle(std::string_view cle);
    static std::string Retirer_Indice_Cle(std::string_view cle);

    // Name of a table as its group header writes it ("Terrain_Ressources").
    static std::string_view NomTable(TableDonnees table);

    // Files read so far (tests and the read journal).
    int32_t NombreFichiersLus() const { return fichiersLus_; }

private:
    [[noreturn]] void LigneInvalide(std::string_view ligne, const Etat& etat, const std::string& chemin) const;
    bool LireEntete(std::string_view propre, std::string_view ligne, Etat& etat, const std::string& chemin);
    void LireCle(std::string_view propre, std::string_view ligne, Etat& etat, const std::string& chemin);
    const DescripteurCle* TrouverCle(TableDonnees table, std::string_view cle) const;
    std::optional<int32_t> Reference(const DescripteurCle& d, std::string_view valeur, const Etat& etat) const;

    TablesDonnees& tables_;
    TextesErreurDonnees textes_;
    std::string suffixe_;
    // The keys of each table by name, made at the table's first line: a plain name, and a name with the
    // language suffix; the first key of the list wins, as a search in list order would find it.
    struct IndexCles {
        const DescripteurCle* debut = nullptr;
        size_t nombre = 0;
        std::unordered_map<std::string, const DescripteurCle*> exactes, suffixees;
    };
    mutable std::array<IndexCles, NombreTablesDonnees> index_{};
    std::string extension_;
    int32_t fichiersLus_ = 0;
};

}  // namespace ostra
