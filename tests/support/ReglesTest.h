#pragma once
// What start-up gives the rules database before its data files are read, as tests give it: the two
// object settings of the game (projectiles shown, reload rule) and picture catalogues that only note
// the folders registered with them.
#include <string>
#include <vector>

#include "config/ClsJeuParam.h"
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
