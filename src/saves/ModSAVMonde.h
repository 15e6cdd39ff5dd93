#pragma once
// The settings of world saving (settings file SavMonde of the language folder), read once at start-up,
// and the two switches the options dialog changes. Saving, loading and managing worlds build on them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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
// library own them. Until they are built each member says so loudly; tests plug their own.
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

}  // namespace ModSAVMonde
