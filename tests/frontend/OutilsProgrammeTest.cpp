// The tools reach the front end through the door it owns (frontend/OutilsProgramme.h): this test
// program installs the game's tools as the program's main does, and checks that the menus and
// start-up go through the installed door, not around it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Demarrage.h"
#include "frontend/FenetresForms.h"
#include "frontend/ModMainDemarrage.h"
#include "frontend/OutilsProgramme.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Pilote.h"
#include "tools/OutilsJeu.h"
#include "engine/DocumentsPartie.h"

namespace {

// Every test of this program sees the game's tools, as the program does.
struct OutilsDuJeuInstalles : testing::Environment {
    void SetUp() override { ostra::InstallerOutils(std::make_unique<OutilsJeu>()); }
    void TearDown() override { ostra::InstallerOutils(nullptr); }
};
[[maybe_unused]] testing::Environment* const environnementOutilsProgrammeTest =
    testing::AddGlobalTestEnvironment(new OutilsDuJeuInstalles);

// Tools that only write down what the front end asks of them.
struct OutilsNotes final : ostra::OutilsProgramme {
    std::vector<std::string>* appels;
    explicit OutilsNotes(std::vector<std::string>& a) : appels(&a) {}
    void Ouvrir_Options() override { appels->push_back("options"); }
    void Ouvrir_Races() override { appels->push_back("races"); }
    void Montrer_Race_Preparation(int p) override { appels->push_back("race " + std::to_string(p)); }
    void Ouvrir_APropos() override { appels->push_back("à propos"); }
    void Ouvrir_EditeurIA() override { appels->push_back("éditeur IA"); }
    void Ouvrir_EditeurCarte() override { appels->push_back("éditeur cartes"); }
    std::unique_ptr<ostra::DocumentsPartie> Nouveaux_Documents(ClsFicINI&, const ClsJeuParam&, const ClsLangues&) override {
        appels->push_back("documents");
        return nullptr;
    }
    void Charger_Parametres_Documents() override { appels->push_back("réglages des documents"); }
    bool Creer_Document_Liste(DocumentListe d) override {
        appels->push_back("liste " + std::to_string(static_cast<int>(d)));
        return true;
    }
    void Ouvrir_Document_Stastistiques(bool) override { appels->push_back("statistiques"); }
    bool Stastistiques_En_Quittant() const override { return false; }
    bool Creer_Document_Perso(const FichePerso&) override { return true; }
    bool Creer_Document_Resume() override {
        appels->push_back("résumé");
        return true;
    }
};

}  // namespace

TEST(ToolsDoor, StartUpAndTheMenusGoThroughTheInstalledTools) {
    Demarrage d;
    std::vector<std::string> appels;
    ostra::InstallerOutils(std::make_unique<OutilsNotes>(appels));
    FenetresForms f;
    ModMain::Main(f);
    const std::vector<std::string> demarrage = {"documents", "réglages des documents"};
    EXPECT_EQ(appels, demarrage) << "start-up makes the document writer through the door";
    appels.clear();
    struct Cas {
        const char* menu;
        const char* appel;
    };
    for (const Cas c : {Cas{"MenuOptionParametres", "options"}, Cas{"MenuAideRaces", "races"}, Cas{"MenuAideAPropos", "à propos"},
                        Cas{"MenuOptionEditeurIA", "éditeur IA"},
                        Cas{"MenuAideBatiments", "liste 0"}, Cas{"MenuAideBestiaire", "liste 1"}, Cas{"MenuAideObjets", "liste 2"},
                        Cas{"MenuAideRessources", "liste 3"}, Cas{"MenuAidePeuples", "liste 4"},
                        Cas{"MenuAideStastistiques", "statistiques"}, Cas{"MenuAideResume", "résumé"}}) {
        SCOPED_TRACE(c.menu);
        appels.clear();
        ostra::forms::Clic(std::string("MDIFrmMain.") + c.menu);
        EXPECT_EQ(appels, std::vector<std::string>{c.appel});
    }
    // The map editor's entry is hidden: a click on it reaches nothing.
    appels.clear();
    ostra::forms::Clic("MDIFrmMain.MenuOptionEditeurCartes");
    EXPECT_TRUE(appels.empty());
    // None of the tools' own windows was opened around the door.
    for (const char* fenetre : {"frmOptions", "FrmInfoRaces", "FrmAPropos2", "FrmEditeurIA", "FrmEditeurCarte"})
        EXPECT_EQ(ostra::forms::Formulaires::Trouver(fenetre), nullptr) << fenetre;
    ostra::InstallerOutils(std::make_unique<OutilsJeu>());
}

TEST(ToolsDoor, WithNoToolsInstalledTheMenusOpenNothing) {
    Demarrage d;
    ostra::InstallerOutils(nullptr);
    FenetresForms f;
    ModMain::Main(f);
    EXPECT_EQ(ostra::Etat().Documents, nullptr);
    ostra::forms::Clic("MDIFrmMain.MenuOptionParametres");
    ostra::forms::Clic("MDIFrmMain.MenuOptionEditeurIA");
    EXPECT_EQ(ostra::forms::Formulaires::Trouver("frmOptions"), nullptr);
    EXPECT_EQ(ostra::forms::Formulaires::Trouver("FrmEditeurIA"), nullptr);
    ostra::InstallerOutils(std::make_unique<OutilsJeu>());
    // The game's tools open the options dialog.
    ostra::forms::Clic("MDIFrmMain.MenuOptionParametres");
    EXPECT_NE(ostra::forms::Formulaires::Trouver("frmOptions"), nullptr);
}
