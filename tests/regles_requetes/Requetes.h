#pragma once
// A copy of the program folder whose data files a test may replace, with the rules database built on
// it and the loading stages it needs run. Stage 8 (mods and derivation) is not run: the queries are
// checked on the tables as the base files leave them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "DossierTest.h"
#include "ReglesTest.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"

struct Requetes : ReglesSurCopie {
    explicit Requetes(const std::function<void(DossierTest&)>& preparer = {}, int16_t derniereEtape = 7)
        : ReglesSurCopie(preparer) {
        Etapes(derniereEtape);
    }
    ClsJeuParam& P() { return *param; }
};

inline const char* const kFichierRessources = "Donnees/Parametres_Ressources.ini";
inline const char* const kFichierBatiments = "Donnees/Parametres_Batiments.ini";
inline const char* const kFichierObjets = "Donnees/Parametres_Objets.ini";
inline const char* const kFichierRaces = "Donnees/Parametres_Races.ini";
inline const char* const kFichierPeuples = "Donnees/Parametres_Peuples.ini";
inline const char* const kFichierResistances = "Donnees/Parametres_Resistances.ini";
inline const char* const kFichierServices = "Donnees/Francais/Services.ini";
