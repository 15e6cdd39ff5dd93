#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "EnvironnementEcran.h"
#include "platform/enginewindow/EntreesMoteur.h"
#include "render/devices/ClsPerClavier.h"

using namespace ostra;

namespace {

constexpr uint8_t A = 30, B = 48, Echap = 1, CtrlD = 157, ShiftG = 42, AltG = 56, Haut = 200;

struct Drapeaux {
    bool ctrl = false, shift = false, alt = false, haut = false, bas = false, gauche = false, droite = false;
    friend bool operator==(const Drapeaux&, const Drapeaux&) = default;
};

class ClavierTest : public ::testing::Test {
protected:
    ClavierTest() : clavier([this] { return vitesse; }) { clavier.Init(di); }

    // The keys down, exactly, at the next frame: the window's events that change the keys, then the
    // frames that take them (one press or release a frame) without a read between them.
    void Tenir(std::set<uint8_t> codes) {
        for (int c = 0; c < 256; ++c) {
            if (!codes.count(static_cast<uint8_t>(c))) di.Touche(static_cast<uint8_t>(c), false);
        }
        for (uint8_t c : codes) di.Touche(c, true);
        while (di.EnAttente() > 0) di.ImageSuivante();
    }
    int16_t Image() {
        return clavier.Pression_Clavier(d.ctrl, d.shift, d.alt, d.haut, d.bas, d.gauche, d.droite);
    }
    int16_t Dialogue() {
        return clavier.Pression_ClavierDialogue(d.ctrl, d.shift, d.alt, d.haut, d.bas, d.gauche, d.droite);
    }

    EnvironnementEcran env;
    EntreesMoteur di;
    int16_t vitesse = 10;
    ClsPerClavier clavier;
    Drapeaux d;
};

}  // namespace

TEST_F(ClavierTest, ANewlyPressedKeyComesOncePerFrame) {
    struct Image_ {
        std::set<uint8_t> tenues;
        int16_t attendu;
    };
    struct Cas {
        const char* nom;
        std::vector<Image_> images;
    };
    const std::vector<Cas> cas = {
        {"one press returns once", {{{A}, A}, {{A}, 0}, {{A}, 0}, {{}, 0}, {{A}, A}}},
        {"escape alone", {{{Echap}, Echap}, {{Echap}, 0}}},
        {"a second key while one is held", {{{A}, A}, {{A, B}, 0}, {{B}, 0}, {{}, 0}, {{B}, B}}},
        {"a lower key while a higher one is held", {{{B}, B}, {{A, B}, 0}, {{A}, 0}}},
        {"two keys at once: the lower code", {{{A, B}, A}}},
        {"modifiers and arrows are not keys", {{{ShiftG, Haut}, 0}, {{ShiftG, Haut, A}, A}}},
    };
    for (const auto& c : cas) {
        ClsPerClavier frais([] { return int16_t{10}; });
        frais.Init(di);
        int image = 0;
        for (const auto& i : c.images) {
            Tenir(i.tenues);
            EXPECT_EQ(frais.Pression_Clavier(d.ctrl, d.shift, d.alt, d.haut, d.bas, d.gauche, d.droite), i.attendu)
                << c.nom << ", frame " << image;
            ++image;
        }
    }
}

TEST_F(ClavierTest, FlagsAreReadUpToTheKeyFound) {
    Tenir({CtrlD, Haut});
    EXPECT_EQ(Image(), 0);
    EXPECT_EQ(d, (Drapeaux{.ctrl = true, .haut = true}));

    // A stops the scan: Ctrl (29, before it) is read again, Alt (56) and the arrows keep their values.
    Tenir({A, AltG});
    EXPECT_EQ(Image(), A);
    EXPECT_EQ(d, (Drapeaux{.haut = true}));

    Tenir({});
    EXPECT_EQ(Image(), 0);
    EXPECT_EQ(d, Drapeaux{});
}

TEST_F(ClavierTest, EscapeMeansQuit) {
    Tenir({A});
    EXPECT_FALSE(clavier.Quitter());
    Tenir({Echap, A});
    EXPECT_TRUE(clavier.Quitter());
}

TEST_F(ClavierTest, TextEntryRepeatsAHeldKeyEverySixteenHundredths) {
    const float t0 = env.maintenant;
    struct Pas {
        double apres;  // seconds after t0
        std::set<uint8_t> tenues;
        int16_t attendu;
    };
    for (const auto& p : std::vector<Pas>{{0.0, {A}, A},
                                         {0.10, {A}, 0},
                                         {0.15, {A}, 0},
                                         {0.17, {A}, A},
                                         {0.30, {A}, 0},
                                         {0.34, {A}, A},
                                         {0.35, {B}, B},      // another key comes at once
                                         {0.36, {}, 0},
                                         {0.37, {B}, B},      // and the same key again after a release
                                         {0.40, {Haut}, Haut}}) {  // arrows are keys here
        env.maintenant = static_cast<float>(t0 + p.apres);
        Tenir(p.tenues);
        EXPECT_EQ(Dialogue(), p.attendu) << p.apres;
    }
    EXPECT_FALSE(d.haut);  // the arrow flags are left alone
}

TEST_F(ClavierTest, TextEntryRepeatGoesOnAcrossMidnight) {
    env.maintenant = 86399.95f;
    Tenir({A});
    EXPECT_EQ(Dialogue(), A);
    env.maintenant = 0.05f;
    EXPECT_EQ(Dialogue(), 0);
    env.maintenant = 0.2f;
    EXPECT_EQ(Dialogue(), A);
}

// Every frame here lasts 0.25 s, more than 1 / speed (0.1 s): each step uses t = 0.1 s.
TEST_F(ClavierTest, KeypadMovesTheCursorFasterAndFaster) {
    env.maintenant = 100.0f;
    clavier.Init(di);
    float x = 500, y = 300, z = 0;
    auto image = [&](std::set<uint8_t> tenues) {
        env.maintenant += 0.25f;
        Tenir(std::move(tenues));
        clavier.Positions(x, y, z, 0, 1023, 0, 767);
    };
    image({});  // a pause: speeds back to 40, nothing moves
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, 300);

    // Speeds 47.5, 55, 62.5, 70, 77.5, 85: steps 4.75, 5.5, 6.25, 7, 7.75, 8.5 rounded half to even.
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        image({ClsPerClavier::Pave6});
        xs.push_back(x);
    }
    EXPECT_EQ(xs, (std::vector<float>{505, 511, 517, 524, 532, 540}));
    EXPECT_EQ(y, 300);

    // Keypad 4 moves left at the speed reached; the step never passes 450 × t = 45.
    for (int i = 0; i < 61; ++i) image({ClsPerClavier::Pave4});
    EXPECT_EQ(x, 0);  // clamped at MinX

    // Vertical: 8 up, 2 and 5 down, with their own speed.
    image({ClsPerClavier::Pave8});
    EXPECT_EQ(y, 295);
    image({ClsPerClavier::Pave5});
    EXPECT_EQ(y, 301);
    image({ClsPerClavier::Pave2, ClsPerClavier::Pave6});
    EXPECT_EQ(y, 307);
    EXPECT_EQ(x, 45);  // horizontal speed kept its 45-pixel cap

    // Z: only while no moving key is down; it resets both speeds.
    image({ClsPerClavier::Pave7, ClsPerClavier::Pave4});
    EXPECT_EQ(z, 0);
    image({ClsPerClavier::Pave7});
    EXPECT_FLOAT_EQ(z, -0.5f);
    image({ClsPerClavier::Pave9});
    EXPECT_FLOAT_EQ(z, 0.0f);
    image({ClsPerClavier::Pave2});
    EXPECT_EQ(y, 312);  // 47.5 again
    for (int i = 0; i < 200; ++i) image({ClsPerClavier::Pave2});
    EXPECT_EQ(y, 767);  // clamped at MaxY
}

TEST_F(ClavierTest, KeypadTimeIsTheFrameUpToOneTickAndCrossesMidnight) {
    struct Cas {
        float debut, fin;
        int16_t vitesse;
        float attendu;  // step of the first move, at 47.5 pixels per second
    };
    for (const auto& c : std::vector<Cas>{{100.0f, 100.25f, 10, 5},       // 0.25 s counts as 0.1 s: 4.75
                                          {100.0f, 100.25f, 2, 12},       // within 1 / 2: 11.875
                                          {86399.875f, 0.125f, 2, 12},    // 0.25 s across midnight
                                          {100.0f, 101.0f, 1, 48}}) {     // 47.5 → 48 (halves to even)
        vitesse = c.vitesse;
        env.maintenant = c.debut;
        float x = 100, y = 100, z = 0;
        env.maintenant = c.debut;
        Tenir({});
        clavier.Positions(x, y, z, 0, 1000, 0, 1000);  // speeds back to 40
        env.maintenant = c.fin;
        Tenir({ClsPerClavier::Pave6});
        clavier.Positions(x, y, z, 0, 1000, 0, 1000);
        EXPECT_EQ(x, 100 + c.attendu) << c.debut << " " << c.vitesse;
    }
}

TEST_F(ClavierTest, KeypadButtons) {
    const uint8_t codes[3] = {ClsPerClavier::Pave0, ClsPerClavier::PaveEntree, ClsPerClavier::PavePoint};
    for (int16_t n = 0; n < 3; ++n) {
        Tenir({codes[n]});
        EXPECT_TRUE(clavier.Clique(n)) << n;
        EXPECT_FALSE(clavier.Clique(n)) << n;
        EXPECT_TRUE(clavier.Maintenu_Enfonce(n)) << n;
        Tenir({});
        EXPECT_FALSE(clavier.Clique(n)) << n;
        EXPECT_TRUE(clavier.Bouton_Relache(n)) << n;
        EXPECT_FALSE(clavier.Maintenu_Enfonce(n)) << n;
    }
    EXPECT_FALSE(clavier.Clique(3));
    EXPECT_FALSE(clavier.Bouton_Relache(-1));
}

TEST(ClavierSansFenetre, ReadingBeforeInitIsAProgramFault) {
    ClsPerClavier clavier([] { return int16_t{10}; });
    EXPECT_THROW(clavier.Quitter(), std::logic_error);
}
