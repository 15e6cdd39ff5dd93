#pragma once
// The rules database as tests build it: what start-up gives it before its data files are read (the
// two object settings of the game and picture catalogues that only note the folders registered with
// them), and a copy of the program folder with the database built on it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DossierTest.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/DossiersImages.h"

struct DossiersNotes : ostra::DossiersImages {
    void Ajouter_Dossier(const std::string& Dossier) override { ajoutes.push_back(Dossier); }
    std::vector<std::string> ajoutes;
};

inline void PreparerPourLesTests(ClsJeuParam& param) {
    static DossiersNotes persos;
    static DossiersNotes apparences;
    param.Definir_ReglagesObjets({[] { return true; }, [] { return true; }});
    param.Definir_DossiersImages(&persos, &apparences);
}

// A copy of the program folder, changed by `preparer` before the database is built on it; no loading
// stage is run yet.
struct ReglesSurCopie {
    explicit ReglesSurCopie(const std::function<void(DossierTest&)>& preparer = {}) {
        if (preparer) preparer(dossier);
        ClsFicINI::ViderCache();
        ini = std::make_unique<ClsFicINI>();
        langue = std::make_unique<ClsLangues>(*ini);
        param = std::make_unique<ClsJeuParam>(*ini, *langue);
        PreparerPourLesTests(*param);
    }
    ~ReglesSurCopie() { ClsFicINI::ViderCache(); }
    ReglesSurCopie(const ReglesSurCopie&) = delete;
    ReglesSurCopie& operator=(const ReglesSurCopie&) = delete;

    // Stages 0 to derniere.
    void Etapes(int16_t derniere) {
        for (int16_t e = 0; e <= derniere; ++e) param->Init(e);
    }

    DossierTest dossier{DossierTest::Contenu::CopieDuJeu};
    std::unique_ptr<ClsFicINI> ini;
    std::unique_ptr<ClsLangues> langue;
    std::unique_ptr<ClsJeuParam> param;
};
