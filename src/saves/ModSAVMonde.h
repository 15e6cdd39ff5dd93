#pragma once
// The settings of world saving (settings file SavMonde of the language folder), read once at start-up,
// and the two switches the options dialog changes. Saving, loading and managing worlds build on them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ModSAVMonde {

struct Reglages {
    bool SavMondeEnQuittant = false;
    bool SavImageEnQuittant = false;
    std::string SavMondeEnQuittantNom;
    std::string FichierVierge;
    std::string CheminSavMonde;
    std::string ExtensionFichiersMonde;
    std::string ExtensionFichiersApercu;
    std::string ExtensionFichiersTexte;
    std::string InfoDate;
    std::string InfoHeure;
    std::string InfoDimensions;
    std::string InfoJoueur;
    std::string InfoJoueursMax;
    std::string InfoPeuple;
    std::string InfoEpoque;
    std::string InfoFiefs;
    std::string InfoPersonnages;
};

void Charger_Parametres();
// The settings read; a loud fault when Charger_Parametres has not run.
Reglages& Parametres_SavMonde();

// Save the world at the end of a game; writes the key back when set.
bool Definir_SavMondeEnQuittant();
void Definir_SavMondeEnQuittant(bool Valeur);
// Write a preview picture with every save; writes the key back when set.
bool Definir_SavImageEnQuittant();
void Definir_SavImageEnQuittant(bool Valeur);

// ---- The world data file.

// The day clock and the loaded map's folder the world file stores: the display's clock and the map
// library own them. The program plugs the display's clock in at start-up; a world without display
// (tools, tests) keeps the clock it was given here, midnight until then.
class LiensMonde {
public:
    virtual ~LiensMonde() = default;
    virtual int16_t Heures() const;
    virtual float Minutes() const;
    // Sets the hour, picks the time-of-day period of that hour, then sets the minutes.
    virtual void Definir_Temps(int16_t Heures, float Minutes);
    // The folder of the map the world was loaded from, empty when its map was generated.
    virtual std::string DossierCarte() const;
    // Marks the map of that folder as loaded.
    virtual void Definir_DossierCarte(const std::string& Dossier);

private:
    int16_t heures_ = 0;
    float minutes_ = 0;
};
LiensMonde& Liens();
void Definir_Liens(std::unique_ptr<LiensMonde> Liens);

// The whole running world as the text of its data file (UTF-8, lines ending CR LF).
std::string Ecrire_Donnees_Monde();
// Reads a data file's bytes into a fresh world and, when every line is valid, makes it the running
// world. A damaged file is reported with the game's invalid-world message naming Nom and the line's
// field, and changes nothing; the answer is then false.
bool Lire_Donnees_Monde(std::string_view Octets, const std::string& Nom);
// The same on a file (written atomically). A file that cannot be written or read answers false.
bool Sauvegarder_Donnees_Monde(const std::filesystem::path& Chemin);
bool Charger_Donnees_Monde(const std::filesystem::path& Chemin, const std::string& Nom);

// ---- Saving and loading a world.
// A saved world named N is its data file N + ExtensionFichiersMonde, its information text
// N + ExtensionFichiersTexte and its preview picture N + ExtensionFichiersApercu, all in the folder
// CheminSavMonde. The data file and the information text are written whole beside their targets
// first, then put in place together (the old text removed first): a save that fails or is cut short
// leaves the previous save's world as it was, and the saved-games list never finds a text beside a
// world that is not its own (at worst no text). The world is announced saved only once both files and
// their folder are on disk; any failure on the way is announced as the save's failure.

// The name of a save asked without one: day_month_year__hour_minute of the given day (days since
// 30 December 1899, as Horloge::Jour) and seconds since midnight.
std::string Nom_Par_Defaut(int32_t Jour, double Secondes);
// The 10 lines of the information text of the running world (CR LF after each), about the character
// of the local player being handled and its fief, dated Jour / Secondes.
std::string Texte_Informations(int32_t Jour, double Secondes);
// Saves the running world under Nom: data file, information text, and the preview picture when
// SavImageEnQuittant is on. A save asked without a name takes the minute's default name, or, when a
// save of another game holds it, that name followed by the seconds (and a count when those are held
// too): it goes over only this game's own save of the same minute (EtatJeu::DerniereSauvegardeDatee).
// A name given is written over whatever save has it. Nothing on a network client. A name that cannot
// be a file name, a file or folder that cannot be written (the data file, the information text, the
// folder's flush) or a part of the game that is missing fails: the failure goes to player 0's message
// log and the answer is false.
bool Sauvegarder_Monde(const std::string& Nom);
// Writes the information text of the running world on its own, dated now (Sauvegarder_Monde writes
// it together with the data file).
bool Ecrire_Informations(const std::string& Nom);
// Writes the preview picture from the game's own screen; false (quietly) when there is none.
bool Sauvegarder_Apercu(const std::string& Nom);
// The save key of a running game: saves under the default name, except in a campaign. The answer
// says whether the world was written.
bool Sauvegarder_Partie_En_Cours();
// Rebuilds the world from the data file Fichier (name with extension) of the saved-world folder. A
// missing or damaged file shows the game's invalid-world message, leaves the world as it was and
// answers false.
bool Charger_Monde(const std::string& Fichier);

// ---- Saved worlds and scenarios outside a game (the main window's world menu).
// The folder of the operations: the saved worlds, or the chosen language's scenarios.
std::filesystem::path Dossier_Mondes(bool Scenario);
// Why a new name is refused; Aucun when the rename can go ahead.
enum class RefusRenommage { Aucun, Annule, NomInvalide, MemeNom, NomPris, CopieEchouee };
// Asks a new name (input box) and renames the five files of Nom. The old files are deleted only once
// every copy is on disk: a world is never lost. A refused name is told to the player.
RefusRenommage Renommer_Monde(const std::string& Nom, bool Scenario);
// The same with the new name given (what the input box's answer goes through).
RefusRenommage Renommer_Monde(const std::string& Nom, const std::string& NouveauNom, bool Scenario);
// Deletes the five files of Nom; missing ones are skipped. Nothing for a name that is not a plain file
// name. Returns the files deleted.
std::vector<std::filesystem::path> Supprimer_Monde(const std::string& Nom, bool Scenario);
// Opens the information text of Nom in the text editor.
void Editer_Informations(const std::string& Nom, bool Scenario);
// Opens the folder of the list in the file manager.
void Ouvrir_Dossier(bool Scenario);

}  // namespace ModSAVMonde
