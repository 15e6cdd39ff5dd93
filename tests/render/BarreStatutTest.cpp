// The gauge: clipping to the view, the colour by ratio, the boxes it draws and the state it leaves.
#include <gtest/gtest.h>

#include "OutilsDessin.h"
#include "platform/display/JournalDessin.h"
#include "render/BarreStatut.h"

using namespace ostra;

namespace {

// Calls the gauge function directly and reads back the boxes it recorded: a background, a second
// value when there is one, then the value. The view is 200 by 100 on a surface of 400 by 120, so a
// cut at 200 comes from the view and not from the surface's edge. The journal piles up from call
// to call, so it is erased wherever a test counts afresh.
class Jauge : public ::testing::Test {
protected:
    void SetUp() override { Vue(200, 100); }
    void TearDown() override { Vue(0, 0); }
    std::vector<Trace> Boites() const { return ecran.Journal.DeGenre(GenreTrace::Boite); }
    SurfaceEnregistreuse ecran{400, 120};
};

}  // namespace

// A gauge 100 wide placed at -10 keeps the 90 that are visible. The value box starts one pixel in
// from the left and the top.
TEST_F(Jauge, CoupeeAuBordGaucheDeLaVueEtRienQuandTouteDehors) {
    Afficher_Barre_Statut(100, 0, 100, -10, 20, ecran, 100, 5, 0, false);
    auto b = Boites();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].Destination, (Rect{0, 20, 90, 25}));  // background, 90 wide from 0
    EXPECT_EQ(b[1].Destination, (Rect{1, 21, 90, 25}));  // full value
    ecran.Journal.Effacer();
    Afficher_Barre_Statut(100, 0, 100, -120, 20, ecran, 100, 5, 0, false);
    Afficher_Barre_Statut(100, 0, 100, 10, 100, ecran, 100, 5, 0, false);  // below the view
    Afficher_Barre_Statut(100, 0, 100, 190, 20, ecran, 100, 5, 0, false);  // cut to 10 at the right
    // Still two boxes after three calls, so the first two drew nothing. A gauge starting at y 100,
    // the view's height, is already outside.
    b = Boites();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].Destination, (Rect{190, 20, 200, 25}));
}

// Each limit belongs to the band above it: 0.1 is already red, 0.25 orange and 0.5 green. Colours
// hold red in their low byte, so 0x0000FF is red. A ratio of 0 still records a value box.
TEST_F(Jauge, CouleurSelonLeRapport) {
    const std::pair<double, uint32_t> cas[] = {{0.09, 0x000080}, {0.1, 0x0000FF}, {0.249, 0x0000FF},
                                               {0.25, 0x0080FF}, {0.49, 0x0080FF}, {0.5, 0x00C000},
                                               {1.0, 0x00C000}, {0.0, 0x000080}};
    for (auto [r, couleur] : cas) {
        ecran.Journal.Effacer();
        Afficher_Barre_Statut(r * 1000, 0, 1000, 10, 10, ecran, 100, 5, 0, false);
        ASSERT_EQ(Boites().size(), 2u);
        EXPECT_EQ(Boites()[1].Etat.CouleurRemplissage, couleur) << r;
    }
    ecran.Journal.Effacer();
    // A ratio of 0.001 would give dark red. Colour 0 asks for the choice by ratio, and another
    // colour replaces it.
    Afficher_Barre_Statut(1, 0, 1000, 10, 10, ecran, 100, 5, 0xFFFFFF, false);  // a colour given wins
    EXPECT_EQ(Boites()[1].Etat.CouleurRemplissage, 0xFFFFFFu);
}

// The second value is drawn before the value, which then covers its left part. The fill and line
// styles are checked after the call because later drawing on the same surface depends on them.
TEST_F(Jauge, BoitesDuFondDeLaSecondeValeurEtDeLaValeur) {
    ecran.SetForeColor(0x123456);
    Afficher_Barre_Statut(30, 60, 100, 10, 20, ecran, 50, 5, 0, false);
    auto b = Boites();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].Etat.CouleurRemplissage, 0u);
    EXPECT_EQ(b[0].Etat.StyleRemplissage, RemplissagePlein);
    EXPECT_EQ(b[0].Etat.StyleTrait, TraitPlein);  // the background keeps an outline in the fore colour
    EXPECT_EQ(b[0].Etat.CouleurTrait, 0x123456u);
    EXPECT_EQ(b[1].Destination, (Rect{11, 21, 40, 25}));  // second value 60 %: 10 + 50 × 0.6
    EXPECT_EQ(b[1].Etat.CouleurRemplissage, 0xFFFFFFu);
    EXPECT_EQ(b[1].Etat.StyleTrait, TraitAucun);
    EXPECT_EQ(b[2].Destination, (Rect{11, 21, 25, 25}));  // value 30 %: 10 + 15
    EXPECT_EQ(b[2].Etat.CouleurRemplissage, 0x0080FFu);
    EXPECT_EQ(ecran.GetFillStyle(), RemplissageTransparent);
    EXPECT_EQ(ecran.GetDrawStyle(), TraitPlein);
    // The value is not clamped: 150 % draws past the right end.
    ecran.Journal.Effacer();
    Afficher_Barre_Statut(150, 0, 100, 10, 20, ecran, 50, 5, 0, false);
    // 10 + 50 × 1.5 = 85, while the background ends at 60.
    EXPECT_EQ(Boites()[1].Destination.Right, 85);
}

// Top holds the foot of the gauge and Bottom the level reached, so Top is the larger number. A
// quarter of 40 is 10, hence 60 up to 50.
TEST_F(Jauge, VerticaleSeRemplitDepuisLeBas) {
    Afficher_Barre_Statut(25, 0, 100, 10, 20, ecran, 5, 40, 0xFFFFFF, true);
    auto b = Boites();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[1].Destination, (Rect{11, 60, 15, 50}));  // from the bottom 60 up to 60 − 10
    ecran.Journal.Effacer();
    Afficher_Barre_Statut(0, 50, 100, 10, 20, ecran, 5, 40, 0xFFFFFF, true);
    b = Boites();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[1].Destination, (Rect{10, 60, 15, 40}));
    EXPECT_EQ(b[2].Destination, (Rect{11, 60, 15, 60}));  // empty value
}

// A maximum of 0 or less gives no ratio to draw, so even the background is left out.
TEST_F(Jauge, SansEchelleRienNEstDessine) {
    Afficher_Barre_Statut(5, 0, 0, 10, 10, ecran, 100, 5, 0, false);
    Afficher_Barre_Statut(5, 0, -3, 10, 10, ecran, 100, 5, 0, false);
    EXPECT_TRUE(ecran.Journal.Traces.empty());
}

TEST_F(Jauge, LaVueDeDroiteDecaleLaJaugeEtLesPixelsSuivent) {
    Vue(200, 100, 200);
    Afficher_Barre_Statut(50, 0, 100, 0, 0, ecran, 100, 5, 0, false);
    auto b = Boites();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].Destination, (Rect{200, 0, 300, 5}));
    // Half of 100 fills up to 250: 210 is inside the value, 260 shows the black background, and 10
    // belongs to the left view, which must stay untouched.
    EXPECT_EQ(ecran.GetLockedPixel(210, 2), Surface::VersPixel(0x00C000));
    EXPECT_EQ(ecran.GetLockedPixel(260, 2), 0);
    EXPECT_EQ(ecran.GetLockedPixel(10, 2), 0);
}
