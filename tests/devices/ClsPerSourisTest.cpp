/*
 * Checks mouse buttons, cursor motion and wheel in full screen, and the pointer in window mode.
 * One six-frame table drives the button checks, first by handing states straight to the mouse
 * object, then along the whole path: the headless window delivers its events with
 * TraiterEvenements, the input state takes up the frame with ImageSuivante, and Positions and the
 * button queries read the result. Calls within a frame must keep that order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EnvironnementEcran.h"
#include "platform/enginewindow/EntreesMoteur.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"

using namespace ostra;

namespace {

// One frame of the script: the state fed in, then the three answers expected. At most one answer
// is true, so the frame of the press does not count as held.
struct Attendu {
    bool enfonce;  // the button's state this frame
    bool clique, maintenu, relache;
};

// A press lasting three frames, then two frames up.
const std::vector<Attendu> kPressionDeTroisImages = {
    {false, false, false, false}, {true, true, false, false},   {true, false, true, false},
    {true, false, true, false},   {false, false, false, true}, {false, false, false, false},
};

}  // namespace

TEST(Souris, ButtonsGivePressHoldAndRelease) {
    EnvironnementEcran env;
    ClsPerEcran ecran;
    for (int16_t n = 0; n < 3; ++n) {
        ClsPerSouris souris;
        int image = 0;
        for (const auto& a : kPressionDeTroisImages) {
            EXPECT_EQ(souris.Definir_Clique(n, a.enfonce), a.clique) << n << ", frame " << image;
            EXPECT_EQ(souris.Maintenu_Enfonce(n), a.maintenu) << n << ", frame " << image;
            EXPECT_EQ(souris.Bouton_Relache(n), a.relache) << n << ", frame " << image;
            ++image;
        }
    }
    ClsPerSouris souris;
    // Indices just outside 0 to 2 answer false, even when the state passed in is pressed.
    EXPECT_FALSE(souris.Definir_Clique(3, true));
    EXPECT_FALSE(souris.Maintenu_Enfonce(-1));
}

TEST(Souris, FullScreenReadsTheDevice) {
    EnvironnementEcran env;
    // Written before the screen object is built: mode 0 with resolution 2 gives full screen at
    // 1024 × 768.
    env.dossier.Ecrire("Donnees/Ecran.ini", ReglagesEcran("0", "2"));
    ClsPerEcran ecran;
    FenetreMoteurSansEcran f;
    EntreesMoteur di;
    f.DefinirRecepteur(&di);
    ClsPerSouris souris;
    souris.Init(&di, ecran);
    ASSERT_TRUE(souris.Actif);

    float x = 0, y = 0, z = 0;
    souris.Centrer_curseur(x, y, 1024, 768);
    EXPECT_EQ(x, 512);
    EXPECT_EQ(y, 384);

    int image = 0;
    for (const auto& a : kPressionDeTroisImages) {
        if (a.enfonce) {
            f.EnfoncerBouton(1);
        } else {
            f.RelacherBouton(1);
        }
        // Moves within one frame add up: 15 right and 4 up, six times, take x from 512 to 602 and
        // y from 384 to 360.
        f.Deplacer(10, -4);
        f.Deplacer(5, 0);
        f.Tourner(120);
        f.TraiterEvenements();
        di.ImageSuivante();
        souris.Positions(x, y, z, 0, 1023, 0, 767);
        EXPECT_EQ(souris.Clique(1), a.clique) << image;
        EXPECT_EQ(souris.Maintenu_Enfonce(1), a.maintenu) << image;
        EXPECT_EQ(souris.Bouton_Relache(1), a.relache) << image;
        ++image;
    }
    EXPECT_EQ(x, 512 + 6 * 15);
    EXPECT_EQ(y, 384 - 6 * 4);
    EXPECT_EQ(z, 6 * 120);

    // Clamped to the limits; the wheel is not.
    f.Deplacer(-5000, 5000);
    f.Tourner(-120000);
    f.TraiterEvenements();
    di.ImageSuivante();
    // Unclamped, the cursor would reach -4398, 5360.
    souris.Positions(x, y, z, 10, 1013, 20, 747);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 747);
    EXPECT_EQ(z, 720 - 120000);
}

TEST(Souris, WindowModeLeavesTheCursorToTheWindow) {
    EnvironnementEcran env;
    ClsPerEcran ecran;
    EntreesMoteur di;
    ClsPerSouris souris;
    souris.Init(&di, ecran);
    di.MouvementSouris(40, 40);
    di.Roulette(120);
    float x = 5, y = 6, z = 7;
    souris.Positions(x, y, z, 0, 1023, 0, 767);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(z, 7);

    // Without an input state the device is not active and nothing moves.
    env.dossier.Ecrire("Donnees/Ecran.ini", ReglagesEcran("0", "2"));
    // With full-screen settings in place, the null input state alone keeps the mouse inactive.
    ClsPerEcran pleinEcran;
    souris.Init(nullptr, pleinEcran);
    EXPECT_FALSE(souris.Actif);
    souris.Positions(x, y, z, 0, 1023, 0, 767);
    EXPECT_EQ(x, 5);
}

TEST(Souris, WindowModeMapsThePointerExactly) {
    EnvironnementEcran env;
    ClsPerEcran ecran;
    FenetreMoteurSansEcran f;
    EntreesMoteur di;
    f.DefinirRecepteur(&di);
    for (auto [px, py] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1023, 767}, {512, 700}}) {
        f.Pointer(px, py);
        f.EnfoncerBouton(2);
        f.TraiterEvenements();
        // Read without ImageSuivante: these calls follow the delivered events directly.
        EXPECT_EQ(di.PositionX(), px);
        EXPECT_EQ(di.PositionY(), py);
        EXPECT_TRUE(di.BoutonEnfonce(2));
    }
    f.DemanderFermeture();
    f.TraiterEvenements();
    EXPECT_TRUE(di.PrendreDemandeFermeture());
    // Taking the request clears it, so one close is reported once.
    EXPECT_FALSE(di.PrendreDemandeFermeture());
}
