// Appearance: the roster's fixed or personalised appearance and AI choices, and the appearance dialog
// composing the layers into the portrait it saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Demarrage.h"
#include "base/Hasard.h"
#include "config/ClsFicINI.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "frontend/FenetresForms.h"
#include "frontend/FrmApparence.h"
#include "frontend/FrmParam.h"
#include "frontend/ModMainDemarrage.h"
#include "platform/display/Surface.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Pilote.h"

using ostra::Surface;
using ostra::forms::Formulaires;

namespace {

// ---- Composition, on generated layers.

Surface Couche(int l, int h, uint16_t couleur) {
    Surface s(l, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) s.SetLockedPixel(x, y, couleur);
    return s;
}

TEST(Composition, BlackShowsTheLayersBelowExceptOnTheBottomLayer) {
    const uint16_t rouge = 0xF800, vert = 0x07E0, bleu = 0x001F, fond = 0x1234;
    // Layer 0: red with a black pixel at (0, 0); layer 1: green with black at (1, 0) and (0, 0);
    // layer 2, smaller: blue at (2, 1) only.
    Surface c0 = Couche(4, 3, rouge);
    c0.SetLockedPixel(0, 0, 0);
    Surface c1 = Couche(4, 3, vert);
    c1.SetLockedPixel(1, 0, 0);
    c1.SetLockedPixel(0, 0, 0);
    c1.SetLockedPixel(3, 2, 0);
    Surface c2 = Couche(3, 2, 0);
    c2.SetLockedPixel(2, 1, bleu);
    const auto a = Composer_Apparence({c0, c1, c2}, fond);
    ASSERT_EQ(a.Largeur(), 4);
    ASSERT_EQ(a.Hauteur(), 3);
    EXPECT_EQ(a.GetLockedPixel(0, 0), 0);      // black of layer 0 stays black
    EXPECT_EQ(a.GetLockedPixel(1, 0), rouge);  // black of layer 1 shows layer 0
    EXPECT_EQ(a.GetLockedPixel(2, 0), vert);
    EXPECT_EQ(a.GetLockedPixel(2, 1), bleu);
    EXPECT_EQ(a.GetLockedPixel(3, 2), rouge);
    // A missing layer adds nothing; what no layer covers keeps the background.
    const auto b = Composer_Apparence({std::nullopt, c2}, fond);
    EXPECT_EQ(b.GetLockedPixel(2, 1), bleu);
    EXPECT_EQ(b.GetLockedPixel(0, 0), fond);
    EXPECT_TRUE(Composer_Apparence({}, fond).Vide());
}

struct RosterApparence {
    Demarrage d;
    FenetresForms fenetres;
    explicit RosterApparence(const std::function<void(Demarrage&)>& modifier = {}) {
        ostra::Hasard::Reinitialiser();
        if (modifier) modifier(d);
        ModMain::Main(fenetres);
    }
    FrmParam& F() { return *Formulaires::SiCharge<FrmParam>(); }
    std::string Cle(const std::string& nom, const std::string& cle) {
        ClsFicINI::ViderCache();
        ClsFicINI ini;
        ini.ExtensionFichierINI = ".ini";
        ini.Fichier = "\\Sauvegardes\\Personnages\\" + nom;
        ini.Section = "Personnage";
        return ini.Parametre(cle);
    }
};

// ---- The roster's options.

TEST(ApparenceRoster, FixedAndPersonalisedSwapWhatCanBeUsed) {
    RosterApparence r;
    auto& f = r.F();
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    ostra::forms::Clic("FrmParam.OptionApparence(1)");
    EXPECT_TRUE(f.FileApparence.Enabled());
    EXPECT_FALSE(f.CmdApparence.Enabled());
    EXPECT_EQ(r.Cle("Elwen", "Apparence"), "1");
    EXPECT_TRUE(f.ImgApparence.AUneImage());
    // With "Fixe", another file changes the portrait and is stored.
    ostra::forms::Choisir("FrmParam.FileApparence", 1);
    EXPECT_EQ(r.Cle("Elwen", "FichierApparence"), f.FileApparence.List(1));
    ostra::forms::Clic("FrmParam.OptionApparence(0)");
    EXPECT_FALSE(f.FileApparence.Enabled());
    EXPECT_TRUE(f.CmdApparence.Enabled());
    EXPECT_EQ(r.Cle("Elwen", "Apparence"), "0");
    // The portrait saved beside the file; without one, an empty picture and no message.
    EXPECT_TRUE(f.ImgApparence.AUneImage());
    std::filesystem::remove(r.d.Dossier().Racine() / "Sauvegardes" / "Personnages" / "Elwen.bmp");
    ostra::forms::Choisir("FrmParam.LstPerso", 0);
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    EXPECT_FALSE(f.ImgApparence.AUneImage());
    EXPECT_TRUE(r.d.Dialogues().appels.empty());
}

// The portrait shows one walking step of the sheet (three steps side by side, four directions one
// under the other) in its frame, and each tick of the timer moves the sheet by one whole step.
TEST(ApparenceRoster, ThePortraitShowsOneWholeStepAndWalksByWholeSteps) {
    RosterApparence r;
    auto& f = r.F();
    ostra::forms::Choisir("FrmParam.LstPerso", 0);
    ASSERT_TRUE(f.ImgApparence.AUneImage());
    ASSERT_EQ(f.ImgApparence.Picture()->Largeur(), 96);  // the shipped portraits: 32 x 48 steps
    ASSERT_EQ(f.ImgApparence.Picture()->Hauteur(), 192);
    EXPECT_TRUE(f.ImgApparence.Stretch());
    // A step is 24 pixels wide, as the frame; the four directions are 4 x 36 pixels tall.
    EXPECT_DOUBLE_EQ(f.ImgApparence.Width(), 3 * 360.0);
    EXPECT_DOUBLE_EQ(f.ImgApparence.Height(), 2160.0);
    EXPECT_DOUBLE_EQ(f.PicCadreApparence.Width(), 360.0);
    EXPECT_DOUBLE_EQ(f.PicCadreApparence.Height(), 2160.0);
    EXPECT_LE(f.PicCadreApparence.Left() + f.PicCadreApparence.Width(), f.FramePersonnage.Width());
    EXPECT_LE(f.PicCadreApparence.Top() + f.PicCadreApparence.Height(), f.FramePersonnage.Height());
    // The walk, one step a tick: left, left, right, right (from wherever the cycle stands).
    static constexpr double kCycle[4] = {-360, -360, 360, 360};
    for (int k = 0; k < 8; ++k) {
        const double avant = f.ImgApparence.Left();
        const int etape = f.EtapeAnimation;
        f.TimerApparence.TimerEvent(0);
        EXPECT_DOUBLE_EQ(f.ImgApparence.Left() - avant, kCycle[etape]) << k;
    }
}

TEST(ApparenceRoster, ARaceThatImposesItsPicturesKeepsFixedChosen) {
    RosterApparence r([](Demarrage& d) {
        std::string races = d.Dossier().Lire("Donnees/Parametres_Races.ini");
        const size_t elfe = races.find("Nom=Elfe\n");
        races.replace(races.find("DefinirApparence=0", elfe), 18, "DefinirApparence=1");
        d.Dossier().Ecrire("Donnees/Parametres_Races.ini", races);
    });
    auto& f = r.F();
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    EXPECT_TRUE(f.OptionApparence(1).Value());
    EXPECT_FALSE(f.OptionApparence(0).Enabled());
    EXPECT_FALSE(f.OptionApparence(1).Enabled());
    EXPECT_TRUE(f.FileApparence.Enabled());
    EXPECT_FALSE(f.CmdApparence.Enabled());
    // Aldric's race leaves the choice to him.
    ostra::forms::Choisir("FrmParam.LstPerso", 0);
    EXPECT_TRUE(f.OptionApparence(0).Enabled());
}

TEST(ApparenceRoster, WithoutAScriptFolderTheStandardAIIsChosen) {
    RosterApparence r([](Demarrage& d) {
        std::string t = d.Dossier().Lire("Sauvegardes/Personnages/Elwen.ini");
        t.replace(t.find("ChoisirIAScript=0"), 17, "ChoisirIAScript=1");
        d.Dossier().Ecrire("Sauvegardes/Personnages/Elwen.ini", t);
        // The game ships a script folder: this copy goes without it.
        std::filesystem::remove_all(d.Dossier().Racine() / "IAScripts");
    });
    auto& f = r.F();
    EXPECT_FALSE(f.IAScriptsDisponibles);
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    ostra::forms::Choisir("FrmParam.TabStripFichiers", 2);
    EXPECT_TRUE(f.OptionIAScript(0).Value());
    EXPECT_FALSE(f.OptionIAScript(0).Visible());
    EXPECT_TRUE(f.FileIA.Visible());
    EXPECT_FALSE(f.FileIAScript.Visible());
    EXPECT_FALSE(ostra::Etat().Persos(0).ChoisirIAScript);
    EXPECT_FALSE(f.FileApparence.Visible());
    // The AI plan chosen is stored.
    ostra::forms::Choisir("FrmParam.FileIA", 2);
    EXPECT_EQ(r.Cle("Elwen", "FichierIA"), f.FileIA.List(2));
}

// ---- The dialog.

TEST(DialogueApparence, ComposesTheChosenLayersAndSavesThePortrait) {
    RosterApparence r;
    auto& f = r.F();
    ostra::forms::Choisir("FrmParam.LstPerso", 1);  // Elwen: an elf woman, two categories
    ostra::forms::Clic("FrmParam.OptionApparence(0)");
    ostra::forms::Clic("FrmParam.CmdApparence");
    auto* dlg = Formulaires::SiCharge<FrmApparence>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(f.Visible());
    ASSERT_EQ(dlg->NombreCategories(), 2);
    EXPECT_EQ(dlg->FileApparence.Count(), 2);
    EXPECT_EQ(dlg->FileApparence(1).Left() - dlg->FileApparence(0).Left(), 119 * 15);
    // One column more: the preview and OK one column to the right, the window at least 1780 twips wider
    // (and more when the sheets are wider than the design's pictures).
    EXPECT_EQ(dlg->LblApercu.Left(), 2040 + 119 * 15);
    EXPECT_EQ(dlg->CmdQuitter.Left(), 2040 + 119 * 15);
    EXPECT_GE(dlg->Width(), 3270 + 1780 - 15);
    EXPECT_GE(dlg->Width(), dlg->PicApercu.Left() + dlg->PicApercu.Width());
    // The stored layers are selected.
    EXPECT_EQ(dlg->FileApparence(0).Text(), "ElfeCorpsF1.bmp");
    EXPECT_EQ(dlg->FileApparence(1).Text(), "ElfeTeteF1.bmp");
    ASSERT_GE(dlg->FileApparence(1).ListCount(), 2);
    // Three quick choices, then one tick of the timer composes once.
    dlg->FileApparence(1).SetListIndex(1);
    dlg->FileApparence(1).SetListIndex(0);
    dlg->FileApparence(1).SetListIndex(1);
    EXPECT_TRUE(dlg->TimerApercu.Enabled());
    dlg->TimerApercu.Tic();
    EXPECT_FALSE(dlg->TimerApercu.Enabled());
    const std::string tete = dlg->FileApparence(1).Text();
    // The preview is the bottom layer with the head laid over it, black transparent.
    auto corps = Surface::ChargerBMP(dlg->FileApparence(0).Path() / "ElfeCorpsF1.bmp");
    auto tetes = Surface::ChargerBMP(dlg->FileApparence(1).Path() / tete);
    ASSERT_TRUE(corps && tetes);
    const auto attendu = Composer_Apparence({corps, tetes}, Surface::VersPixel(0xC0C0C0));
    const auto& apercu = dlg->Apercu();
    ASSERT_EQ(apercu.Largeur(), attendu.Largeur());
    int tetesVisibles = 0;
    for (int y = 0; y < apercu.Hauteur(); ++y) {
        for (int x = 0; x < apercu.Largeur(); ++x) {
            ASSERT_EQ(apercu.GetLockedPixel(x, y), attendu.GetLockedPixel(x, y)) << x << "," << y;
            tetesVisibles += tetes->GetLockedPixel(x, y) != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(tetesVisibles, 0);

    // OK stores the layers, writes the portrait and shows it on the roster.
    ostra::forms::Clic("FrmApparence.CmdQuitter");
    EXPECT_EQ(Formulaires::SiCharge<FrmApparence>(), nullptr);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(r.Cle("Elwen", "FichierApparenceBase2"), tete);
    EXPECT_EQ(r.Cle("Elwen", "Apparence"), "0");
    auto portrait = Surface::ChargerBMP(r.d.Dossier().Racine() / "Sauvegardes" / "Personnages" / "Elwen.bmp");
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->Largeur(), attendu.Largeur());
    EXPECT_EQ(portrait->GetLockedPixel(5, 10), attendu.GetLockedPixel(5, 10));
    EXPECT_TRUE(f.ImgApparence.AUneImage());
    EXPECT_TRUE(f.OptionApparence(0).Value());
}

TEST(DialogueApparence, AnEmptyCategoryFolderIsNoFault) {
    RosterApparence r([](Demarrage& d) {
        for (const auto& e : std::filesystem::directory_iterator(d.Dossier().Racine() / "Images" / "Apparences" / "Elfe" / "TeteF"))
            std::filesystem::remove(e.path());
    });
    ostra::forms::Choisir("FrmParam.LstPerso", 1);
    ostra::forms::Clic("FrmParam.OptionApparence(0)");
    ostra::forms::Clic("FrmParam.CmdApparence");
    auto* dlg = Formulaires::SiCharge<FrmApparence>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->FileApparence(1).ListCount(), 0);
    dlg->CmdAleatoire_Click();
    dlg->TimerApercu.Tic();
    EXPECT_FALSE(dlg->Apercu().Vide());
    // The close box saves as OK does; the head layer keeps what was stored.
    std::filesystem::remove(r.d.Dossier().Racine() / "Sauvegardes" / "Personnages" / "Elwen.bmp");
    Formulaires::Unload(*dlg, ostra::forms::DechargementMenuSysteme);
    EXPECT_EQ(Formulaires::SiCharge<FrmApparence>(), nullptr);
    EXPECT_TRUE(r.d.Dossier().Existe("Sauvegardes/Personnages/Elwen.bmp"));
    EXPECT_EQ(r.Cle("Elwen", "FichierApparenceBase2"), "ElfeTeteF1.bmp");
    EXPECT_TRUE(r.F().Visible());
}

}  // namespace
