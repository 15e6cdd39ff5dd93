/*
 * Lets a test run the start-up sequence for real and compare what it asked of the windows. A test
 * builds the fixture first, since its constructor replaces the global game state, then passes the
 * recorder to ModMain::Main and reads the logs. Destroying the fixture puts the earlier state back
 * for the next test.
 */
#pragma once
// Start-up on a copy of the built program folder, with a fresh game state and start-up objects, and
// windows that only record what start-up asks of them.
#include <memory>
#include <string>
#include <vector>

#include "DossierTest.h"
#include "FauxProgramme.h"
#include "config/ClsFicINI.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FenetresDemarrage.h"
#include "frontend/ObjetsDemarrage.h"
#include "platform/forms/Formulaires.h"

// Captions have their own list, so the logs do not show where a caption change fell among the
// other calls.
struct FenetresEnregistrees : FenetresDemarrage {
    void AfficherFenetres() override { appels.push_back("fenêtres"); }
    void DefinirTitre(const std::string& titre) override { titres.push_back(titre); }
    void DefinirSablier(bool sablier) override { appels.push_back(sablier ? "sablier" : "flèche"); }
    void TraiterEvenements() override { appels.push_back("événements"); }
    PolicesNombres Polices() const override { return {}; }
    void ChargerEcranPreparation() override { appels.push_back("préparation"); }
    void ActiverMenus() override { appels.push_back("menus"); }
    void RafraichirMenuDepart() override { appels.push_back("menu de départ"); }
    std::vector<std::string> titres;
    std::vector<std::string> appels;
};

class Demarrage {
public:
    Demarrage() : dossier_(DossierTest::Contenu::CopieDuJeu), dialogues_(NouveauxDialogues()) {
        ClsFicINI::ViderCache();
        ostra::forms::AssurerApplication();
        ostra::forms::ReprendreProgramme();
        ancienEtat_ = ostra::InstallerEtat(std::make_unique<EtatJeu>());
        InstallerObjets(nullptr);
    }
    ~Demarrage() {
        // Windows go first, while the start-up objects and game state are still installed;
        // dossier_, a member, outlives this whole body.
        ostra::forms::Formulaires::ToutDetruire();
        InstallerObjets(nullptr);
        ostra::InstallerEtat(std::move(ancienEtat_));
        ClsFicINI::ViderCache();
    }
    const DossierTest& Dossier() const { return dossier_; }
    ostra::DialogueEnregistreur& Dialogues() { return dialogues_; }

private:
    DossierTest dossier_;
    ostra::DialogueEnregistreur& dialogues_;
    // Owns the previously installed state until the destructor hands it back.
    std::unique_ptr<EtatJeu> ancienEtat_;
};
