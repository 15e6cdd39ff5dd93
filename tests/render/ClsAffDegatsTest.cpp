// Floating numbers: what is added, where it starts, how it moves and expires, and what a view draws.
#include <gtest/gtest.h>

#include "OutilsDessin.h"
#include "config/ClsFicINI.h"
#include "platform/display/JournalDessin.h"
#include "render/ClsAffDegats.h"

using namespace ostra;

namespace {

// Follows floating numbers from their addition to their drawing and expiry, with settings written
// by the test so that the expected figures do not depend on the game's data. SetUp writes the
// combat file into a copy of the game folder, then empties the INI cache. The number list reads
// its options from that file when built, so each test creates it after SetUp. Adding a number
// rounds and centres it, updating moves and ages it, and drawing picks those inside the view.
class Nombres : public ::testing::Test {
protected:
    void SetUp() override {
        d.Ecrire("Donnees/Combat.ini",
                 "[Degats]\nAfficherDegats=1\nTailleNormale=10\nTailleCritique=14\nCouleurDegat=255\nCouleurGueri=49152\n"
                 "CouleurVente=65535\nDureeMax=20\nDecalageX=0\nDecalageY=0\nDeplacementX=1\nDeplacementY=-2\n");
        ClsFicINI::ViderCache();
        Vue(200, 100);
    }
    void TearDown() override { Vue(0, 0); }
    DossierTest d{DossierTest::Contenu::CopieDuJeu};
};

}  // namespace

// Rounding comes before the test for zero, so 0.4 is dropped. Halves go to the even neighbour:
// 12.5 gives 12 and 13.5 gives 14.
TEST_F(Nombres, LeScoreEstArrondiEtZeroNAjouteRien) {
    ClsAffDegats a;
    a.Ajouter_Degat(100, 50, "0.4", false, 0);
    EXPECT_TRUE(a.Degats.empty());
    const std::pair<const char*, const char*> cas[] = {{"12.5", "12"}, {"13.5", "14"}, {"-3", "-3"}, {"7", "7"}};
    for (auto [score, attendu] : cas) {
        a.Ajouter_Degat(100, 50, score, false, 0);
        EXPECT_EQ(a.Degats.back().Score, attendu);
    }
    a.Ajouter_Texte(100, 50, "0");  // a word is added whatever it says
    EXPECT_EQ(a.Degats.back().Score, "0");
    EXPECT_EQ(a.Degats.size(), 5u);
}

// A number moves left by half its size for each character: 3 × 10 / 2 = 15 gives 185, and a
// critical at size 14 gives 200 - 21 = 179. The last argument picks the colour: 0 damage, 1
// healing, 2 sale, and 3 falls back to 0.
TEST_F(Nombres, CentrageEtCouleurSelonLeGenre) {
    ClsAffDegats a;
    a.Ajouter_Degat(200, 40, "125", false, 0);
    a.Ajouter_Degat(200, 40, "125", true, 1);
    a.Ajouter_Degat(200, 40, "125", false, 2);
    a.Ajouter_Degat(200, 40, "125", false, 3);
    a.Ajouter_Texte(200, 40, "Poison");
    std::vector<ClsJeuDegat> v(a.Degats.begin(), a.Degats.end());
    EXPECT_EQ(v[0].X, 185);
    EXPECT_EQ(v[1].X, 179);
    EXPECT_TRUE(v[1].Critique);
    EXPECT_EQ(v[0].Couleur, 255);
    EXPECT_EQ(v[1].Couleur, 49152);
    EXPECT_EQ(v[2].Couleur, 65535);
    EXPECT_EQ(v[3].Couleur, 0);
    // A word is shifted right by 4, then centred like a number: 6 × 10 / 2 = 30.
    EXPECT_EQ(v[4].X, 200 + 4 - 30);
    EXPECT_EQ(v[4].Y, 30);
    EXPECT_EQ(v[4].Couleur, 255);
    EXPECT_EQ(a.FontDegats.Taille, 10);
    EXPECT_EQ(a.FontCritique.Taille, 14);
    EXPECT_EQ(a.FontNormale.Taille, 10);
}

// With DureeMax at 20 a number survives 21 updates and goes at the 22nd, having moved by 1 and -2
// at each step: 21 across and 42 up.
TEST_F(Nombres, BougentPuisExpirent) {
    ClsAffDegats a;
    a.Ajouter_Degat(100, 50, "5", false, 0);  // starts at x 95
    for (int i = 1; i <= 21; ++i) {
        a.Actualiser_Degats();
        ASSERT_EQ(a.Degats.size(), 1u) << i;
    }
    EXPECT_EQ(a.Degats.front().X, 95 + 21);
    EXPECT_EQ(a.Degats.front().Y, 50 - 42);
    EXPECT_EQ(a.Degats.front().Duree, 21);
    a.Actualiser_Degats();
    EXPECT_TRUE(a.Degats.empty());
}

TEST_F(Nombres, DessinesDansLaVueSeulementBornesExclues) {
    ClsAffDegats a;
    a.Degats.push_back({10, 20, "8", 0, 255, false});
    a.Degats.push_back({0, 20, "9", 0, 255, false});       // on the view's left edge: not drawn
    a.Degats.push_back({50, 60, "10", 0, 49152, true});
    a.Degats.push_back({65536 + 30, 20, "12", 0, 255, false});  // far right: 16 bits would wrap it to 30
    a.Degats.push_back({30, 0, "13", 0, 255, false});       // on the view's top edge: not drawn
    SurfaceEnregistreuse ecran(200, 100, false);
    const Police avant{"Courier", 7, false};
    ecran.SetFont(avant);
    // The scroll comes first, then the view's size. Each number uses the font of its kind, and the
    // normal font is left on the surface, not the one set before.
    a.Afficher_Degats(0, 0, 200, 100, ecran);
    auto textes = ecran.Journal.Textes();
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].Texte, "8");
    EXPECT_EQ(textes[0].X, 10);
    EXPECT_EQ(textes[0].Etat.CouleurTrait, 255u);
    EXPECT_EQ(textes[0].Etat.Fonte.Taille, 10);
    EXPECT_EQ(textes[1].Texte, "10");
    EXPECT_EQ(textes[1].Etat.Fonte.Taille, 14);
    EXPECT_EQ(ecran.GetFont(), a.FontNormale);

    // The right view of a split screen: the engine passes the scroll less the view's origin.
    Vue(100, 100, 100);
    ecran.Journal.Effacer();
    // The scroll is subtracted, so -100 moves 10 to 110, inside the right view.
    a.Afficher_Degats(-100, 0, 100, 100, ecran);
    textes = ecran.Journal.Textes();
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].X, 110);
}

TEST_F(Nombres, OptionCoupeeRienNEstTouche) {
    ClsAffDegats a;
    a.Ajouter_Degat(100, 50, "5", false, 0);
    // The setter also writes the option to the combat file, which is read back below.
    a.Definir_AfficherDegats(false);
    SurfaceEnregistreuse ecran(200, 100, false);
    const Police avant{"Courier", 7, false};
    ecran.SetFont(avant);
    a.Afficher_Degats(0, 0, 200, 100, ecran);
    EXPECT_TRUE(ecran.Journal.Traces.empty());
    EXPECT_EQ(ecran.GetFont(), avant);
    EXPECT_NE(d.Lire("Donnees/Combat.ini").find("AfficherDegats=0"), std::string::npos);
    // Without this the new object could take the option from the cache, and the test would not
    // show that the file holds it.
    ClsFicINI::ViderCache();
    EXPECT_FALSE(ClsAffDegats().Definir_AfficherDegats());
}
