#pragma once
// The settings of world saving (settings file SavMonde of the language folder), read once at start-up,
// and the two switches the options dialog changes. Saving, loading and managing worlds build on them.
#include <string>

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

}  // namespace ModSAVMonde
