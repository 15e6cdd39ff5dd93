// Saved worlds from the set-up screen: a saved world that cannot be read sends the player back to
// the set-up screen with the game's message, through the program's own engine; the main window's
// world menu renames and deletes the chosen entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Demarrage.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FenetresForms.h"
#include "frontend/FrmParam.h"
#include "frontend/LancementMoteur.h"
#include "frontend/LancementPartie.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ModMainDemarrage.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Pilote.h"

using ostra::forms::Formulaires;

namespace {

// Puts a damaged saved world in the test folder, starts the program on it and drives the set-up
// screen and the world menu. EcranMondes is the common set-up: it writes the files before
// ModMain::Main, shows both windows, selects the saved-game tab and fills the list through Lister.
// Tests queue the answers to coming dialogs before they click, then check the folder, the list and
// the recorded dialogs.
class EcranMondes {
public:
    EcranMondes() {
        d.Dossier().Ecrire("Sauvegardes/Personnages/Aldric.ini", "[Personnage]\nRace=0\n");
        d.Dossier().Ecrire("Sauvegardes/Mondes/Abime.sav", "ceci n'est pas un monde\r\n");
        // The text file shares the world's base name; renaming and deleting have to treat the two
        // as a pair.
        d.Dossier().Ecrire("Sauvegardes/Mondes/Abime.txt", "Un monde abîmé");
        ModMain::Main(fenetres);
        mdi().Show();
        param().Show();
        // The saved-game tab.
        param().TabStripMonde2.SetSelectedItem(5);
        Lister();
    }
    // The engine is set on LancementMoteur, not on this object, so it would outlive the test and
    // be used by the next one.
    ~EcranMondes() { LancementMoteur::Definir_MoteurJeu({}); }

    // The saved-world list: its file list on the folder, its names up to the first dot.
    void Lister() {
        auto& f = param();
        f.FileMonde.SetPath(d.Dossier().Racine() / "Sauvegardes" / "Mondes");
        f.FileMonde.SetPattern("*.sav");
        // The folder may have changed while path and pattern stayed the same, so the files are
        // read again explicitly.
        f.FileMonde.Refresh();
        f.LstMonde.Clear();
        for (int i = 0; i < f.FileMonde.ListCount(); ++i) {
            const std::string n = f.FileMonde.List(i);
            // "Abime.sav" is listed as "Abime". Rows are added in file order, so a row number
            // means the same world in both lists.
            f.LstMonde.AddItem(n.substr(0, n.find('.')));
        }
        // An empty folder has no row 0 to select.
        if (f.FileMonde.ListCount() > 0) {
            f.FileMonde.SetListIndex(0);
            f.LstMonde.SetListIndex(0);
        }
    }
    FrmParam& param() { return *Formulaires::SiCharge<FrmParam>(); }
    MDIFrmMain& mdi() { return *Formulaires::SiCharge<MDIFrmMain>(); }

    // Declared before the windows, so it is built first and destroyed last: the folder and dialogs
    // exist for as long as the windows do.
    Demarrage d;
    FenetresForms fenetres;
};

TEST(MondesSauvegardes, UnMondeIllisibleRameneALEcranDePreparationAvecLeMessage) {
    EcranMondes ecran;
    ASSERT_EQ(ecran.param().FileMonde.Text(), "Abime.sav");
    LancementMoteur::Definir_MoteurJeu(JouerPartie);
    // Dialogs from start-up are dropped, so the message found below comes from this launch.
    ecran.d.Dialogues().appels.clear();
    ecran.param().CmdCommencer_Click();

    bool message = false;
    // The text only has to begin with the message, since rfind with position 0 tests a prefix; the
    // icon must belong to the same dialog.
    for (const auto& a : ecran.d.Dialogues().appels)
        if (a.texte.rfind("Le fichier de monde Abime.sav est invalide", 0) == 0 && a.icone == ostra::Icone::Critique)
            message = true;
    EXPECT_TRUE(message);
    EXPECT_EQ(ostra::Etat().Partie->EnCours, ClsJeuPartie::Arretee);
    EXPECT_TRUE(ecran.param().Visible());
    EXPECT_TRUE(ecran.mdi().Visible());
    // The failed load must leave the file's bytes untouched.
    EXPECT_EQ(ecran.d.Dossier().Lire("Sauvegardes/Mondes/Abime.sav"), "ceci n'est pas un monde\r\n");
}

TEST(MondesSauvegardes, LeMenuDesMondesRenommeEtSupprimeLEntreeChoisie) {
    EcranMondes ecran;
    auto& dialogues = ecran.d.Dialogues();
    dialogues.reponsesSaisie = {"Intact"};
    ostra::forms::Clic("MDIFrmMain.MenuMondeRenommer");
    EXPECT_TRUE(ecran.d.Dossier().Existe("Sauvegardes/Mondes/Intact.sav"));
    EXPECT_TRUE(ecran.d.Dossier().Existe("Sauvegardes/Mondes/Intact.txt"));
    EXPECT_FALSE(ecran.d.Dossier().Existe("Sauvegardes/Mondes/Abime.sav"));

    // Filling the list again selects row 0, the renamed world, which the deletion below acts on.
    ecran.Lister();
    ASSERT_EQ(ecran.param().LstMonde.Text(), "Intact");
    // Deleting asks first: "no" keeps the world.
    dialogues.appels.clear();
    // The first click takes the "no". The click on the emptied list asks nothing, so the "yes" is
    // still waiting for the last one.
    dialogues.reponsesOuiNon = {false, true};
    ostra::forms::Clic("MDIFrmMain.MenuMondeSupprimer");
    ASSERT_FALSE(dialogues.appels.empty());
    EXPECT_EQ(dialogues.appels[0].genre, "OuiNon");
    EXPECT_NE(dialogues.appels[0].texte.find("Intact ?"), std::string::npos) << dialogues.appels[0].texte;
    EXPECT_TRUE(ecran.d.Dossier().Existe("Sauvegardes/Mondes/Intact.sav"));
    // With nothing listed the menu does nothing.
    ecran.param().LstMonde.Clear();
    dialogues.appels.clear();
    ostra::forms::Clic("MDIFrmMain.MenuMondeSupprimer");
    EXPECT_TRUE(dialogues.appels.empty());
    ecran.Lister();
    ostra::forms::Clic("MDIFrmMain.MenuMondeSupprimer");
    EXPECT_FALSE(ecran.d.Dossier().Existe("Sauvegardes/Mondes/Intact.sav"));
    EXPECT_FALSE(ecran.d.Dossier().Existe("Sauvegardes/Mondes/Intact.txt"));
}

// The world menu's rename and deletion show at once in the world list.
TEST(MondesSauvegardes, LaListeDesMondesSuitLeMenuDesMondes) {
    EcranMondes ecran;
    auto& dialogues = ecran.d.Dialogues();
    // Reads the list as it stands. Lister is not called between the clicks, so a changed name can
    // only come from the menu's own update.
    auto noms = [&] {
        std::vector<std::string> v;
        for (int i = 0; i < ecran.param().LstMonde.ListCount(); ++i) v.push_back(ecran.param().LstMonde.List(i));
        return v;
    };
    ASSERT_EQ(noms(), std::vector<std::string>{"Abime"});
    dialogues.reponsesSaisie = {"Intact"};
    ostra::forms::Clic("MDIFrmMain.MenuMondeRenommer");
    EXPECT_EQ(noms(), std::vector<std::string>{"Intact"});
    dialogues.reponsesOuiNon = {true};
    ostra::forms::Clic("MDIFrmMain.MenuMondeSupprimer");
    EXPECT_TRUE(noms().empty());
}

}  // namespace
