// The main window and the start menu after start-up, shown offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Demarrage.h"
#include "FauxProgramme.h"
#include "config/ModMain.h"
#include "frontend/FenetresForms.h"
#include "frontend/FrmChargement.h"
#include "frontend/FrmParam.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ModMainDemarrage.h"
#include "platform/forms/Pilote.h"

using ostra::forms::Formulaires;

namespace {

// Starts the program through ModMain::Main on a test folder and reads back the forms, dialogs and
// files that result. A test that needs windows builds a Demarrage, makes its changes to the
// folder, then creates the FenetresForms and calls Main, so start-up already sees the changed
// files. Forms are then looked up with Formulaires::SiCharge, and Clic plays the user by naming a
// form, a control and, for control arrays, an index. Effects are checked on the controls, in the
// folder, or in the dialogs recorded in d.Dialogues().appels.
TEST(StartMenu, WithAnEmptyRosterOnlyCreateOptionsAndQuitAreEnabled) {
    Demarrage d;
    // The roster has to be empty before Main runs, because the enabled state of the choices is
    // checked right after start-up with no further action.
    for (const auto& f : std::filesystem::directory_iterator(d.Dossier().Racine() / "Sauvegardes" / "Personnages")) {
        std::filesystem::remove(f.path());
    }
    FenetresForms f;
    ModMain::Main(f);
    auto& menu = *Formulaires::SiCharge<FrmChargement>();
    EXPECT_TRUE(menu.Visible());
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(menu.CmdChoix(i).Visible()) << i;
        // Disabled choices stay visible. For i = 2 the right side is false, so the button must be
        // shown but greyed; the index is printed on failure because the loop hides which button
        // was wrong.
        EXPECT_EQ(menu.CmdChoix(i).Enabled(), i == 0 || i == 6 || i == 7) << i;
    }
    auto& principale = *Formulaires::SiCharge<MDIFrmMain>();
    EXPECT_EQ(principale.Caption(), " Corvanel III - Ostravane");
    for (const char* nom : MDIFrmMain::kMenusPrincipaux) EXPECT_TRUE(principale.Entree(nom).Enabled()) << nom;
    EXPECT_EQ(menu.CmdChoix(6).Caption(), "&Options");
    EXPECT_EQ(menu.CmdChoix(7).Caption(), "&Quitter");
    EXPECT_EQ(menu.CmdEtape(1).Caption(), "Suite ->");
    // The start menu sits in the main window's client area, at its full menu height.
    EXPECT_EQ(menu.Height(), 8175);
    // Centred across, and two fifths of the free height above it.
    EXPECT_DOUBLE_EQ(menu.Left(), (principale.ScaleWidth() - 7230) / 2);
    // Dividing by 2.5 puts the menu above the middle: with 1000 units of free height, 400 lie
    // above it and 600 below.
    EXPECT_DOUBLE_EQ(menu.Top(), (principale.ScaleHeight() - 8175) / 2.5);
}

TEST(StartMenu, TheFloatingNumbersGetTheHiddenLabelsFonts) {
    Demarrage d;
    FenetresForms f;
    ModMain::Main(f);
    // The fonts are read from the shared object, not from the menu's labels, so this shows that
    // start-up has already copied them over.
    const auto& p = Objets().PolicesAffDegats;
    EXPECT_EQ(p.Degats.Nom, "Arial");
    EXPECT_DOUBLE_EQ(p.Degats.Taille, 8.25);
    EXPECT_TRUE(p.Critique.Gras);
    EXPECT_DOUBLE_EQ(p.Normale.Taille, 12);
    EXPECT_FALSE(Formulaires::SiCharge<FrmChargement>()->LblFontNormale.Visible());
}

TEST(StartMenu, TheJournalHoldsOnlyTheReadsAfterTheMenusOwnReader) {
    Demarrage d;
    std::string donnees = d.Dossier().Lire("Donnees.ini");
    // The replaced key and digit are exactly 20 characters long. If the text were absent, find
    // would give npos and replace would throw, so the test cannot go on with the journal still
    // off.
    donnees.replace(donnees.find("JournalErreurActif=0"), 20, "JournalErreurActif=1");
    d.Dossier().Ecrire("Donnees.ini", donnees);
    FenetresForms f;
    ModMain::Main(f);
    std::string journal = d.Dossier().Lire("Journal.txt");
    EXPECT_NE(journal.find("EtiquetteChoixNom="), std::string::npos);
    EXPECT_NE(journal.find("BoutonFin="), std::string::npos);
    // These three names must be missing even though the journal is on: their reads belong to the
    // part of start-up that is not journalled.
    EXPECT_EQ(journal.find("EtiquetteChargement"), std::string::npos);
    EXPECT_EQ(journal.find("Afficher="), std::string::npos);
    EXPECT_EQ(journal.find("MenuPartie"), std::string::npos);
}

TEST(StartMenu, QuitEndsTheProgramAndWritesTheMenuSwitch) {
    Demarrage d;
    FenetresForms f;
    ModMain::Main(f);
    // The switch is changed in memory only; it is the quit choice below that has to carry it to
    // the menu's file.
    Formulaires::SiCharge<FrmChargement>()->Afficher = false;
    ostra::forms::Clic("FrmChargement.CmdChoix(7)");
    EXPECT_TRUE(ostra::forms::ProgrammeTermine());
    // A null result means the form is no longer loaded, so a reference to the menu taken before
    // the click must not be used from here on.
    EXPECT_EQ(Formulaires::SiCharge<FrmChargement>(), nullptr);
    EXPECT_NE(d.Dossier().Lire("Donnees/Francais/Fenetre_Menu.ini").find("Afficher=0"), std::string::npos);
}

TEST(StartMenu, TheNewCharacterEntriesChooseTheRosterTabAndTheWizard) {
    Demarrage d;
    FenetresForms f;
    ModMain::Main(f);
    auto& param = *Formulaires::SiCharge<FrmParam>();
    // The roster entry is clicked first, which leaves the tab on 2. The 1 expected afterwards can
    // then only come from the new-character entry.
    ostra::forms::Clic("MDIFrmMain.MenuPersonnageCharger");
    EXPECT_EQ(param.TabStripPersonnage.SelectedItem(), 2);
    ostra::forms::Clic("MDIFrmMain.MenuPersonnageNouveau");
    EXPECT_EQ(param.TabStripPersonnage.SelectedItem(), 1);
    EXPECT_TRUE(param.FrameNouveauPersonnage.Visible());
    ostra::forms::Clic("FrmChargement.CmdChoix(2)");  // disabled: nothing
    EXPECT_TRUE(d.Dialogues().appels.empty());
    // The first choice takes the caption of the set-up screen's new-character tab, and starts the
    // creation wizard.
    auto& menu = *Formulaires::SiCharge<FrmChargement>();
    EXPECT_EQ(menu.CmdChoix(0).Caption(), "&Nouveau personnage");
    ostra::forms::Clic("FrmChargement.CmdChoix(0)");
    // The wizard stands at its first step, with no dialog raised and the program still running.
    EXPECT_EQ(menu.EtapeAssistant(), 1);
    EXPECT_TRUE(d.Dialogues().appels.empty());
    EXPECT_FALSE(ostra::forms::ProgrammeTermine());
}

// The lists menu writes each document from the rules and opens it with the desktop's opener.
TEST(MainWindow, TheListsMenuWritesAndOpensTheDocuments) {
    Demarrage d;
    FauxProgramme ouvreur(d.Dossier(), ModMain::kOuvreurDocuments);
    const std::string ancienPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (std::filesystem::path(ouvreur.Chemin()).parent_path().string() + ":" + ancienPath).c_str(), 1);
    FenetresForms f;
    ModMain::Main(f);
    struct Cas {
        const char* menu;
        const char* document;
    };
    // Names as the default document settings give them, in the program folder.
    for (const Cas c : {Cas{"MenuAideBatiments", "Liste_Batiments"}, Cas{"MenuAideBestiaire", "Liste_Bestiaire"},
                        Cas{"MenuAideObjets", "Liste_Objets"}, Cas{"MenuAideRessources", "Liste_Ressources"},
                        Cas{"MenuAidePeuples", "Liste_Peuples"}}) {
        SCOPED_TRACE(c.menu);
        // Output left by the previous case must not pass for this one's. On the first round there
        // may be nothing to remove, which is not an error.
        std::filesystem::remove(ouvreur.Chemin() + ".out");
        ostra::forms::Clic(std::string("MDIFrmMain.") + c.menu);
        const auto chemin = d.Dossier().Racine() / (std::string(c.document) + ".html");
        EXPECT_TRUE(std::filesystem::exists(chemin));
        // The whole text is compared, so an extra argument would fail as well as a wrong path.
        EXPECT_EQ(ouvreur.Arguments(), chemin.string() + "\n");
    }
    // No statistics written yet: the game's message that the file is missing, nothing opened.
    ostra::forms::Clic("MDIFrmMain.MenuAideStastistiques");
    // The list is not cleared after the loop, so a count of one also proves that the five
    // documents raised no dialog.
    EXPECT_EQ(d.Dialogues().appels.size(), 1u);
    ::setenv("PATH", ancienPath.c_str(), 1);
}

TEST(MainWindow, CaptionsComeFromTheLanguageFile) {
    Demarrage d;
    std::string textes = d.Dossier().Lire("Donnees/Francais/Fenetre_MDIFrmMain.ini");
    auto debut = textes.find("MenuPartieMonde(1)=");
    // The span runs from the key to just before the line break, so the length of the shipped
    // caption does not matter.
    textes.replace(debut, textes.find('\n', debut) - debut, "MenuPartieMonde(1)=&Univers");
    d.Dossier().Ecrire("Donnees/Francais/Fenetre_MDIFrmMain.ini", textes);
    FenetresForms f;
    ModMain::Main(f);
    auto& m = *Formulaires::SiCharge<MDIFrmMain>();
    EXPECT_EQ(m.Entree("MenuPartieMonde", 1).Caption(), "&Univers");
    EXPECT_EQ(m.Entree("MenuPartieSeparateur1").Caption(), "-");
    EXPECT_EQ(m.CheminFichierFAQ, "Aide.txt");
    EXPECT_EQ(m.Entree("MenuPartieQuitter").Shortcut(), "Ctrl+Q");
}

TEST(MainWindow, MaximisedOnScreensOf11500TwipsOrLess) {
    EXPECT_FALSE(MDIFrmMain::Maximiser(11520));  // 768 pixels
    // The limit itself counts as small: 11500 is maximised, while 11520 (768 × 15 twips) is not.
    EXPECT_TRUE(MDIFrmMain::Maximiser(11500));
    EXPECT_TRUE(MDIFrmMain::Maximiser(9000));
}

TEST(MainWindow, SkillViewEntriesCheckOneOfThree) {
    Demarrage d;
    FenetresForms f;
    ModMain::Main(f);
    auto& m = *Formulaires::SiCharge<MDIFrmMain>();
    ostra::forms::Clic("MDIFrmMain.MenuPersonnageCompetencesTri(2)");
    EXPECT_EQ(m.TriCompetences, 2);
    EXPECT_FALSE(m.Entree("MenuPersonnageCompetencesTri", 0).Checked());
    EXPECT_TRUE(m.Entree("MenuPersonnageCompetencesTri", 2).Checked());
    // The display entries are a separate group: choosing a sort order leaves their check mark
    // where it was.
    EXPECT_TRUE(m.Entree("MenuPersonnageCompetencesAffichage", 0).Checked());
}

}  // namespace
