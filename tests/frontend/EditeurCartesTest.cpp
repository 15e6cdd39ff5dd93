// The map editor's palette: its Options menu entry hidden with its shortcut; opened in place of the
// set-up screen, a column of eleven terrain tiles cut from the plain terrain picture, nothing that
// reacts, the set-up screen back on closing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Demarrage.h"
#include "config/ModMain.h"
#include "frontend/FenetresForms.h"
#include "tools/FrmEditeurCarte.h"
#include "frontend/FrmParam.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ModMainDemarrage.h"
#include "frontend/OutilsProgramme.h"
#include "platform/display/Surface.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Pilote.h"

using ostra::forms::Clic;
using ostra::forms::Formulaires;

namespace {

// Colours 0x00BBGGRR of the hand-made terrain picture: square i of the second column (x 16 to 31, y 16 × i
// to 16 × i + 15) is Carre(i) with its top-left pixel Coin(i) and its bottom-right pixel Fin(i); the
// first column is white, the third black.
uint32_t Carre(int i) { return static_cast<uint32_t>(i * 20) | static_cast<uint32_t>(200 - i * 15) << 8 | 0x400000u; }
uint32_t Coin(int i) { return 0x0000F8u | static_cast<uint32_t>(i * 8) << 16; }
uint32_t Fin(int i) { return 0x00FC00u | static_cast<uint32_t>(i * 8) << 16; }
// A colour as the display shows it (16-bit pixels).
uint32_t Vu(uint32_t c) { return ostra::Surface::VersCouleur(ostra::Surface::VersPixel(c)); }

// Writes the terrain picture, `lignes` squares high.
void EcrireTerrain(const DossierTest& d, int lignes) {
    ostra::Surface s(48, 16 * lignes);
    s.BltColorFill({0, 0, 16, 16 * lignes}, ostra::Surface::VersPixel(0xFFFFFF));
    for (int i = 0; i < lignes; ++i) {
        s.BltColorFill({16, 16 * i, 32, 16 * i + 16}, ostra::Surface::VersPixel(Carre(i)));
        s.SetLockedPixel(16, 16 * i, ostra::Surface::VersPixel(Coin(i)));
        s.SetLockedPixel(31, 16 * i + 15, ostra::Surface::VersPixel(Fin(i)));
    }
    ASSERT_TRUE(s.EnregistrerBMP(d.Racine() / "Images" / "terrains" / "Plaine.bmp"));
}

struct ProgrammeEditeurCartes {
    Demarrage d;
    FenetresForms f;
    ProgrammeEditeurCartes() { ModMain::Main(f); }
    // The menu's entry is hidden: the window is opened through the tools, as its entry would.
    FrmEditeurCarte* Ouvrir() {
        ostra::Outils().Ouvrir_EditeurCarte();
        ostra::forms::DoEvents();
        return Formulaires::SiCharge<FrmEditeurCarte>();
    }
};

}  // namespace

// The Options menu shows the plan editor's entry and not the map editor's: neither its entry nor its
// shortcut opens anything, while the plan editor's shortcut beside it does.
TEST(EditeurCartes, TheOptionsMenuKeepsTheMapEditorsEntryAndShortcutHidden) {
    ProgrammeEditeurCartes p;
    Clic("FrmChargement.CmdChoix(1)");
    auto* param = Formulaires::SiCharge<FrmParam>();
    ASSERT_NE(param, nullptr);
    ASSERT_TRUE(param->Visible());
    auto& mdi = *Formulaires::SiCharge<MDIFrmMain>();
    ASSERT_TRUE(mdi.Entree("MenuOptions").Enabled());
    // The entries the Options menu shows, in order.
    std::vector<std::string> montrees;
    for (const auto& c : mdi.Controles()) {
        auto* m = dynamic_cast<ostra::forms::Menu*>(c.get());
        if (m != nullptr && m->Container() == &mdi.Entree("MenuOptions") && m->Visible()) montrees.push_back(m->Name());
    }
    EXPECT_EQ(montrees, (std::vector<std::string>{"MenuOptionParametres", "MenuOptionMusique", "MenuOptionsSeparateur",
                                                  "MenuOptionEditeurIA"}));
    EXPECT_FALSE(mdi.Entree("MenuOptionEditeurCartes").Visible());

    Clic("MDIFrmMain.MenuOptionEditeurCartes");
    EXPECT_EQ(Formulaires::SiCharge<FrmEditeurCarte>(), nullptr);
    ostra::forms::Raccourci("MDIFrmMain", "Ctrl+E");
    EXPECT_EQ(Formulaires::SiCharge<FrmEditeurCarte>(), nullptr);
    EXPECT_TRUE(param->Visible());
    ostra::forms::Raccourci("MDIFrmMain", "Ctrl+F");
    EXPECT_NE(Formulaires::Trouver("FrmEditeurIA"), nullptr) << "the shortcut path works for a shown entry";
}

TEST(EditeurCartes, OpensInPlaceOfTheSetUpScreenAndShowsElevenTilesOfTheTerrainPicture) {
    ProgrammeEditeurCartes p;
    EcrireTerrain(p.d.Dossier(), 12);
    Clic("FrmChargement.CmdChoix(1)");
    auto* param = Formulaires::SiCharge<FrmParam>();
    ASSERT_NE(param, nullptr);
    ASSERT_TRUE(param->Visible());
    auto& mdi = *Formulaires::SiCharge<MDIFrmMain>();
    EXPECT_EQ(mdi.Entree("MenuOptionEditeurCartes").Shortcut(), "Ctrl+E");

    FrmEditeurCarte* ed = p.Ouvrir();
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(ed->Visible());
    EXPECT_FALSE(param->Visible());
    EXPECT_EQ(ed->Left(), 0);
    EXPECT_EQ(ed->Top(), 0);
    EXPECT_TRUE(ed->ErreurTerrain.empty());

    // Elements 0 to 10, all shown (the first one too), one below the other from the column's top.
    ASSERT_EQ(ed->PicTerrain.LBound(), 0);
    ASSERT_EQ(ed->PicTerrain.UBound(), 10);
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const auto& t = ed->PicTerrain(i);
        EXPECT_TRUE(t.Visible());
        EXPECT_EQ(t.Container(), &ed->Frame1);
        EXPECT_EQ(t.Left(), 120);
        EXPECT_EQ(t.Top(), 240 + 255 * i);
        EXPECT_EQ(t.Width(), 255);
        EXPECT_EQ(t.Height(), 255);
        // The square at (16, 16 × i), drawn at the tile's corner at its own size.
        EXPECT_EQ(t.Point(0, 0), Vu(Coin(i)));
        EXPECT_EQ(t.Point(1, 0), Vu(Carre(i)));
        EXPECT_EQ(t.Point(8, 8), Vu(Carre(i)));
        EXPECT_EQ(t.Point(15, 15), Vu(Fin(i)));
        EXPECT_EQ(t.Point(16, 16), t.BackColor());  // the box is 17 pixels: its last row is bare
    }
    // The last tile ends inside the column's frame.
    EXPECT_LE(ed->PicTerrain(10).Top() + 255, ed->Frame1.Height());

    // Nothing reacts: tiles, buttons, lists.
    for (const char* c : {"PicTerrain(0)", "PicTerrain(5)", "PicTerrain(10)", "Command1", "CmdDuppliquer",
                          "CmdRenommer", "CmsSupprimerIA", "LstCartes", "File1", "Text1", "Text2"}) {
        SCOPED_TRACE(c);
        Clic(std::string("FrmEditeurCarte.") + c);
        ASSERT_EQ(Formulaires::SiCharge<FrmEditeurCarte>(), ed);
        EXPECT_TRUE(ed->Visible());
        EXPECT_EQ(ed->PicTerrain.UBound(), 10);
        EXPECT_EQ(ed->PicTerrain(3).Point(8, 8), Vu(Carre(3)));
        EXPECT_FALSE(param->Visible());
    }
    // The map list shows the two maps the game ships, in the map folder's order; the empty file list
    // at its place does not cover it.
    EXPECT_TRUE(ed->LstCartes.Visible());
    EXPECT_FALSE(ed->File1.Visible());
    ASSERT_EQ(ed->LstCartes.ListCount(), 2);
    EXPECT_EQ(ed->LstCartes.List(0), "Carrefour");
    EXPECT_EQ(ed->LstCartes.List(1), "Vallee");
    EXPECT_EQ(ed->Text1.Text(), "Text1");
    EXPECT_EQ(ed->Text2.Text(), "Text2");
    EXPECT_EQ(ed->Text1.Alignment(), 1);  // right-aligned
    EXPECT_TRUE(p.d.Dialogues().appels.empty());

    // Opening again while it is open brings up the one window.
    EXPECT_EQ(p.Ouvrir(), ed);
    EXPECT_EQ(ed->PicTerrain.UBound(), 10);

    // Closing it from its close box brings the set-up screen back.
    ASSERT_TRUE(Formulaires::Unload(*ed, ostra::forms::DechargementMenuSysteme));
    EXPECT_EQ(Formulaires::SiCharge<FrmEditeurCarte>(), nullptr);
    EXPECT_TRUE(param->Visible());
}

TEST(EditeurCartes, AMissingOrShortTerrainPictureLeavesTilesBlank) {
    ProgrammeEditeurCartes p;
    // Four squares only: tiles 4 to 10 are blank, not copies of the first.
    EcrireTerrain(p.d.Dossier(), 4);
    FrmEditeurCarte* ed = p.Ouvrir();
    ASSERT_NE(ed, nullptr);
    ASSERT_EQ(ed->PicTerrain.UBound(), 10);
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ed->PicTerrain(i).Visible());
        EXPECT_EQ(ed->PicTerrain(i).Point(8, 8), i < 4 ? Vu(Carre(i)) : ed->PicTerrain(i).BackColor());
    }
    Formulaires::Unload(*ed);

    // No picture at all: the window opens with its eleven blank tiles and says why in the log.
    std::filesystem::remove(p.d.Dossier().Racine() / "Images" / "terrains" / "Plaine.bmp");
    ed = p.Ouvrir();
    ASSERT_NE(ed, nullptr);
    EXPECT_FALSE(ed->ErreurTerrain.empty());
    ASSERT_EQ(ed->PicTerrain.UBound(), 10);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(ed->PicTerrain(i).Point(8, 8), ed->PicTerrain(i).BackColor());
    EXPECT_TRUE(p.d.Dialogues().appels.empty());
}

TEST(EditeurCartes, ThePaletteOfTheShippedTerrainPicture) {
    ProgrammeEditeurCartes p;
    Clic("FrmChargement.CmdChoix(1)");
    FrmEditeurCarte* ed = p.Ouvrir();
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(ed->ErreurTerrain.empty());
    const std::filesystem::path sortie = OSTRA_SORTIE_ESSAIS;
    std::filesystem::create_directories(sortie);
    EXPECT_TRUE(ostra::forms::Capturer("MDIFrmMain", sortie / "editeur_cartes.png"));
    EXPECT_TRUE(ostra::forms::Capturer("FrmEditeurCarte", sortie / "editeur_cartes_fenetre.png"));
}
