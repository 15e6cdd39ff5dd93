#pragma once
// A rules database on a copy of the program folder, with the settings-file stages run, the object
// and race base files removed (their fixtures are read line by line), and recording catalogues.
#include <memory>
#include <string>
#include <vector>

#include "DossierTest.h"
#include "ReglesTest.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/DossiersImages.h"

struct Regles {
    // Runs stages 0, 1 and 4 (special skills 4, services 3, object skills 6), then sets the counts
    // of the tables loaded elsewhere: 3 resources, 2 resistances (default 1), 4 effects, 12 decors.
    Regles();

    // Reads data-file text as one file (a mod or a base file), with the language suffix given.
    void Lire(const std::string& texte, const std::string& suffixe = "");
    // The same, expecting the game's invalid-line error naming `ligne`.
    void Refuser(const std::string& texte, const std::string& ligne);

    ClsJeuParam& P() { return *param; }

    bool projectiles = true;
    bool recharge = true;
    DossiersNotes persos;
    DossiersNotes apparences;
    DossierTest dossier{DossierTest::Contenu::CopieDuJeu};
    std::unique_ptr<ClsFicINI> ini;
    std::unique_ptr<ClsLangues> langue;
    std::unique_ptr<ClsJeuParam> param;
};
