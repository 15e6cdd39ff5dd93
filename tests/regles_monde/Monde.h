#pragma once
// A copy of the program folder with the rules database built on it; a test writes its own data files
// over the copy before the database is built, then runs the loading stages it needs.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "DossierTest.h"
#include "ReglesTest.h"
#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"

struct Monde : ReglesSurCopie {
    using ReglesSurCopie::ReglesSurCopie;

    // Every stage: the base files, the mods and the derivation.
    void EtapesEtMods() { Etapes(8); }
    // The text of the fatal error that the stages up to derniere end with ("" when none).
    std::string ErreurDesEtapes(int16_t derniere) {
        try {
            Etapes(derniere);
        } catch (const ostra::ErreurFatale& e) {
            return e.Texte();
        }
        return "";
    }
};

inline const char* const kRessources = "Donnees/Parametres_Ressources.ini";
inline const char* const kBatiments = "Donnees/Parametres_Batiments.ini";
inline const char* const kResistances = "Donnees/Parametres_Resistances.ini";
inline const char* const kDecors = "Donnees/Parametres_Decors.ini";
inline const char* const kPeuples = "Donnees/Parametres_Peuples.ini";
inline const char* const kEffets = "Donnees/Parametres_Effets.ini";

// Base object and race files with no item, for fixtures whose small world tables the default objects
// and races would reach beyond.
inline void SansObjetsNiRaces(DossierTest& d) {
    d.Ecrire("Donnees/Parametres_Objets.ini", "; aucun objet\n");
    d.Ecrire("Donnees/Parametres_Races.ini", "; aucune race\n");
}

// The chosen language's key suffix.
inline void ChoisirSuffixe(DossierTest& d, const std::string& suffixe) {
    std::string texte = d.Lire("Donnees/Langues.ini");
    const auto p = texte.find("Suffixe=");
    if (p == std::string::npos) throw std::runtime_error("Langues.ini sans Suffixe");
    texte.insert(p + 8, suffixe);
    d.Ecrire("Donnees/Langues.ini", texte);
}
