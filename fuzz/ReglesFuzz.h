#pragma once
// The rules of a fuzz target's program folder, loaded as start-up loads them: the rules database
// given the settings start-up gives it before its files are read (both object settings on, picture
// catalogues that ignore the folders registered with them: no target draws), then every loading
// stage run. Made once per process by the targets that fuzz a reader working on the game's rules.
#include <cstdint>
#include <memory>
#include <string>

#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/DossiersImages.h"
#include "engine/state/EtatJeu.h"

// The database `param`, made on the program folder's settings and language, loaded.
inline void ChargerReglesFuzz(ClsJeuParam& param) {
    struct DossiersIgnores : ostra::DossiersImages {
        void Ajouter_Dossier(const std::string&) override {}
    };
    static DossiersIgnores persos, apparences;
    param.Definir_DossiersImages(&persos, &apparences);
    param.Definir_ReglagesObjets({[] { return true; }, [] { return true; }});
    for (int16_t etape = 0; etape <= 8; ++etape) param.Init(etape);
}

// The settings file, the language and the loaded rules database of the program folder, in `e`.
inline void ChargerReglesFuzz(EtatJeu& e) {
    e.FichierIni = std::make_unique<ClsFicINI>();
    e.Langue = std::make_unique<ClsLangues>(*e.FichierIni);
    e.Parametres = std::make_unique<ClsJeuParam>(*e.FichierIni, *e.Langue);
    ChargerReglesFuzz(*e.Parametres);
}
