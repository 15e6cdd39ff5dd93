// Construction of the rules database (interface texts) and the dispatcher of the loading stages.
#include "config/ClsJeuParam.h"

#include "config/ModMain.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "base/Fichiers.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "config/LecteurDonnees.h"
#include "config/LigneTable.h"

namespace fs = std::filesystem;

ClsJeuParam::ClsJeuParam(ClsFicINI& fichierIni, ClsLangues& langue) : ini_(fichierIni), langue_(langue) {
    const std::string dossierLangue = ini_.Chemin + langue_.Dossier();

    ini_.Fichier = dossierLangue + "Parametres_Globales";
    ini_.Section = "Parametres_Globales";
#define OSTRA_LIRE_TEXTE(nom) nom = ini_.Parametre(#nom);
    OSTRA_TEXTES_INTERFACE(OSTRA_LIRE_TEXTE)
#undef OSTRA_LIRE_TEXTE

    ini_.Fichier = dossierLangue + "Chargement";
    ini_.Section = "Chargement_2";
    etiquettesChargement_.resize(NombreEtiquettesChargement);
    for (int16_t i = 0; i < NombreEtiquettesChargement; ++i) {
        etiquettesChargement_[static_cast<size_t>(i)] = ini_.Parametre("EtiquetteChargement" + std::to_string(i + 1));
    }

    ini_.Section = "Erreur_Chargement";
    CheminNotePadIntrouvable = ini_.Parametre("CheminNotePadIntrouvable");
    CheminExplorerIntrouvable = ini_.Parametre("CheminExplorerIntrouvable");
    CheminIExplorerIntrouvable = ini_.Parametre("CheminIExplorerIntrouvable");
    CheminFireFoxIntrouvable = ini_.Parametre("CheminFireFoxIntrouvable");
    // The messages the programs started for the player show when they cannot start.
    ModMain::CheminNotePadIntrouvable = CheminNotePadIntrouvable;
    ModMain::CheminExplorerIntrouvable = CheminExplorerIntrouvable;
    ModMain::CheminNavigateurIntrouvable = CheminIExplorerIntrouvable;
}

std::string ClsJeuParam::Etiquette_Chargement(int16_t Index) const {
    const auto* e = ostra::LigneTable(etiquettesChargement_, Index);
    return e ? *e : std::string();
}

void ClsJeuParam::Init(int16_t etape) {
    switch (etape) {
        case 0:
            Lire_Parametres_Persos();
            Lire_Competences_Speciales();
            break;
        case 1:
            Lire_Epoques();
            Lire_RessourcesDeparts();
            Lire_VitesseEpoques();
            break;
        case 2:
            Lire_Fichier_Donnees("Parametres_Ressources");
            break;
        case 3:
            Lire_Fichier_Donnees("Parametres_Batiments");
            break;
        case 4:
            Init_Etape4(0, 6);
            break;
        case 5:
            Lire_Fichier_Donnees("Parametres_Peuples");
            Corriger_Peuples();
            break;
        case 6:
            Lire_Fichier_Donnees("Parametres_Effets");
            Corriger_Effets();
            break;
        case 7:
            Lire_Fichier_Donnees("Parametres_Races");
            break;
        case 8:
            // Official mods, then their language folder, then the player's mods: a later file
            // overrides an earlier one. With no language folder the official folder is read once.
            {
                ostra::LecteurDonnees lecteur(*this, TextesErreur(), langue_.Suffixe(), ini_.ExtensionFichierINI);
                lecteur.Charger_Mods(ini_.CheminModsOfficiels, langue_.Dossier(), ini_.CheminMods);
            }
            Corriger_Effets();
            Completer_Parametres();
            break;
        default:
            break;
    }
}

void ClsJeuParam::Init_Etape4(int16_t debut, int16_t fin) {
    for (int16_t partie = debut; partie < fin; ++partie) {
        switch (partie) {
            case 0: Lire_Tresors(); break;
            case 1: Lire_Services(); break;
            case 2: Lire_Competences_Objets(); break;
            case 3: Lire_Fichier_Donnees("Parametres_Resistances"); break;
            case 4: Lire_Fichier_Donnees("Parametres_Objets"); break;
            case 5: Lire_Fichier_Donnees("Parametres_Decors"); break;
            default: break;
        }
    }
}

ostra::TextesErreurDonnees ClsJeuParam::TextesErreur() const {
    return {TitreErreur, MessageErreurFichier, MessageErreurFichierManquant, MessageErreurLigne};
}

// A base data file of the data folder (no language folder: languages reach the data files only
// through suffixed keys). A missing file ends the program with the reader's message.
void ClsJeuParam::Lire_Fichier_Donnees(std::string_view nom) {
    const std::string chemin = ini_.Chemin + std::string(nom) + ini_.ExtensionFichierINI;
    ostra::LecteurDonnees lecteur(*this, TextesErreur(), langue_.Suffixe(), ini_.ExtensionFichierINI);
    lecteur.Charger_Fichier_Donnees(chemin);
}
