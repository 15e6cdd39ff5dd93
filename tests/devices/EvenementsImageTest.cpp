// The window's events taken frame by frame: every press and release reaches the devices, even when a
// press and its release (or two clicks) came between two frames; modifiers and the pointer stay with
// the press or release they came with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "EnvironnementEcran.h"
#include "platform/enginewindow/EntreesMoteur.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"

using namespace ostra;

namespace {

constexpr uint8_t AEvenementsImage = 30, C = 46, O = 24, EchapEvenementsImage = 1, CtrlG = 29, ShiftGEvenementsImage = 42;

// What the devices saw on one frame.
struct Vu {
    int16_t touche = 0;           // the frame's key (Pression_Clavier)
    bool clic = false, relache = false;  // left button press and release
    bool ctrl = false;
    int32_t x = -1, y = -1;       // the pointer (window mode)
    friend bool operator==(const Vu&, const Vu&) = default;
};
std::ostream& operator<<(std::ostream& o, const Vu& v) {
    return o << "{touche " << v.touche << ", clic " << v.clic << ", relache " << v.relache << ", ctrl " << v.ctrl
             << ", (" << v.x << "," << v.y << ")}";
}

class Images : public ::testing::Test {
protected:
    Images() : clavier([] { return int16_t{10}; }) {
        f.DefinirRecepteur(&di);
        clavier.Init(di);
        souris.Init(&di, ecran);
    }

    // The events the window received since the last frame, then `n` frames as the engine reads them.
    std::vector<Vu> Frames(const std::function<void()>& evenements, int n) {
        evenements();
        f.TraiterEvenements();
        std::vector<Vu> vus;
        for (int i = 0; i < n; ++i) {
            di.ImageSuivante();
            Vu v;
            bool shift = false, alt = false, h = false, b = false, g = false, d = false;
            v.touche = clavier.Pression_Clavier(v.ctrl, shift, alt, h, b, g, d);
            v.clic = souris.Definir_Clique(0, di.BoutonImage(0));
            v.relache = souris.Bouton_Relache(0);
            v.x = di.XImage();
            v.y = di.YImage();
            vus.push_back(v);
        }
        return vus;
    }

    EnvironnementEcran env;
    ClsPerEcran ecran;
    FenetreMoteurSansEcran f;
    EntreesMoteur di;
    ClsPerClavier clavier;
    ClsPerSouris souris;
};

}  // namespace

TEST_F(Images, AKeyTappedBetweenTwoFramesIsOneKey) {
    for (uint8_t code : {EchapEvenementsImage, C, O}) {
        const auto vus = Frames([&] {
            f.EnfoncerTouche(code);
            f.RelacherTouche(code);
        }, 3);
        EXPECT_EQ(vus[0].touche, code);
        EXPECT_EQ(vus[1].touche, 0);
        EXPECT_EQ(vus[2].touche, 0);
        EXPECT_EQ(di.ClavierImage()[code], 0) << "released on the second frame";
    }
    // Two taps of the same key between two frames: two keys.
    const auto vus = Frames([&] {
        for (int i = 0; i < 2; ++i) {
            f.EnfoncerTouche(AEvenementsImage);
            f.RelacherTouche(AEvenementsImage);
        }
    }, 5);
    std::vector<int16_t> touches;
    for (const auto& v : vus) touches.push_back(v.touche);
    EXPECT_EQ(touches, (std::vector<int16_t>{AEvenementsImage, 0, AEvenementsImage, 0, 0}));
}

TEST_F(Images, AClickBetweenTwoFramesIsOneClickAndTwoClicksAreTwo) {
    auto clics = [](const std::vector<Vu>& vus) {
        int c = 0, r = 0;
        for (const auto& v : vus) c += v.clic, r += v.relache;
        return std::pair{c, r};
    };
    const auto un = Frames([&] {
        f.EnfoncerBouton(0);
        f.RelacherBouton(0);
    }, 4);
    EXPECT_TRUE(un[0].clic);
    EXPECT_TRUE(un[1].relache);
    EXPECT_EQ(clics(un), std::pair(1, 1));

    const auto deux = Frames([&] {
        for (int i = 0; i < 2; ++i) {
            f.EnfoncerBouton(0);
            f.RelacherBouton(0);
        }
    }, 6);
    EXPECT_EQ(clics(deux), std::pair(2, 2));
    // A frame with nothing new after the events are spent.
    EXPECT_EQ(clics(Frames([] {}, 2)), std::pair(0, 0));
}

TEST_F(Images, ModifiersAndThePointerStayWithTheirPressAndRelease) {
    // Ctrl+C tapped, all between two frames: C comes with Ctrl down.
    const auto vus = Frames([&] {
        f.EnfoncerTouche(CtrlG);
        f.EnfoncerTouche(C);
        f.RelacherTouche(C);
        f.RelacherTouche(CtrlG);
    }, 3);
    EXPECT_EQ(vus[0].touche, C);
    EXPECT_TRUE(vus[0].ctrl);
    EXPECT_TRUE(vus[1].ctrl) << "Ctrl goes up after the key, on a later frame";
    EXPECT_FALSE(vus[2].ctrl);

    // Moved, pressed, moved, released, moved: the press lands at the first point, the release at the
    // second, and the pointer goes on afterwards.
    const auto clic = Frames([&] {
        f.Pointer(100, 50);
        f.EnfoncerBouton(0);
        f.Pointer(120, 60);
        f.RelacherBouton(0);
        f.Pointer(300, 200);
    }, 3);
    EXPECT_EQ(clic[0], (Vu{.clic = true, .x = 100, .y = 50}));
    EXPECT_EQ(clic[1], (Vu{.relache = true, .x = 120, .y = 60}));
    EXPECT_EQ(clic[2], (Vu{.x = 300, .y = 200}));
}

TEST_F(Images, AKeyHeldAcrossFramesStillComesOnceAndLosingTheKeyboardReleasesIt) {
    const auto tenue = Frames([&] { f.EnfoncerTouche(AEvenementsImage); }, 3);
    EXPECT_EQ(tenue[0].touche, AEvenementsImage);
    EXPECT_EQ(tenue[1].touche, 0);
    EXPECT_EQ(tenue[2].touche, 0);
    Frames([&] { f.PerdreClavier(); }, 1);
    EXPECT_EQ(di.ClavierImage()[AEvenementsImage], 0);
    EXPECT_EQ(Frames([&] { f.EnfoncerTouche(AEvenementsImage); }, 1)[0].touche, AEvenementsImage);
}

TEST_F(Images, TheTextAKeyTypedStaysWithThatKey) {
    f.EnfoncerTouche(ShiftGEvenementsImage);
    f.EnfoncerTouche(AEvenementsImage, "Q");  // the key of scan code 30 on a French layout, with Shift
    f.RelacherTouche(AEvenementsImage);
    f.RelacherTouche(ShiftGEvenementsImage);
    f.EnfoncerTouche(C);       // a window that gives no text
    f.TraiterEvenements();
    di.ImageSuivante();
    ASSERT_NE(clavier.Texte(AEvenementsImage), nullptr);
    EXPECT_EQ(*clavier.Texte(AEvenementsImage), "Q");
    EXPECT_EQ(clavier.Texte(C), nullptr);
    while (di.EnAttente() > 0) di.ImageSuivante();
    EXPECT_EQ(clavier.Texte(C), nullptr);
    EXPECT_EQ(*clavier.Texte(AEvenementsImage), "Q") << "kept for the repeat of a held key";
    EXPECT_EQ(clavier.Texte(0), nullptr);
}

// Text entry: every key pressed comes in its own frame, even when typed over a key still held, and a
// key comes again only while it stays down.
TEST_F(Images, TextEntryLosesNoLetterOfFastTyping) {
    float maintenant = 500;
    Horloge::Injecter([&] { return maintenant; });
    auto lire = [&](int n) {
        std::string lu;
        for (int i = 0; i < n; ++i) {
            maintenant += 0.02f;
            di.ImageSuivante();
            bool c = false, s = false, a = false, h = false, b = false, g = false, d = false;
            const int16_t k = clavier.Pression_ClavierDialogue(c, s, a, h, b, g, d);
            lu += k == O ? "o" : k == AEvenementsImage ? "a" : k == C ? "c" : k == 0 ? "" : "?";
        }
        return lu;
    };
    // o down, a down, o up, a up; then a down, o down, o up, a up; then c tapped twice.
    f.EnfoncerTouche(O);
    f.EnfoncerTouche(AEvenementsImage);
    f.RelacherTouche(O);
    f.RelacherTouche(AEvenementsImage);
    f.EnfoncerTouche(AEvenementsImage);
    f.EnfoncerTouche(O);
    f.RelacherTouche(O);
    f.RelacherTouche(AEvenementsImage);
    for (int i = 0; i < 2; ++i) {
        f.EnfoncerTouche(C);
        f.RelacherTouche(C);
    }
    f.TraiterEvenements();
    EXPECT_EQ(lire(16), "oaaocc");
    Horloge::Injecter(nullptr);
}

// The engine's frame reading of the mouse in full screen: motion up to the press, the press, and the
// motion after it on the next frame.
TEST(ImagesPleinEcran, TheMotionBeforeAPressMovesTheCursorOnThePressesFrame) {
    EnvironnementEcran env;
    env.dossier.Ecrire("Donnees/Ecran.ini", ReglagesEcran("0", "2"));
    ClsPerEcran ecran;
    FenetreMoteurSansEcran f;
    EntreesMoteur di;
    f.DefinirRecepteur(&di);
    ClsPerSouris souris;
    souris.Init(&di, ecran);
    float x = 500, y = 300, z = 0;
    f.Deplacer(10, 5);
    f.EnfoncerBouton(1);
    f.RelacherBouton(1);
    f.Deplacer(40, 0);
    f.TraiterEvenements();
    std::vector<std::tuple<float, bool, bool>> vus;
    for (int i = 0; i < 3; ++i) {
        di.ImageSuivante();
        souris.Positions(x, y, z, 0, 1023, 0, 767);
        const bool clic = souris.Clique(1);
        vus.emplace_back(x, clic, souris.Bouton_Relache(1));
    }
    EXPECT_EQ(vus[0], std::make_tuple(510.0f, true, false));
    EXPECT_EQ(vus[1], std::make_tuple(510.0f, false, true));
    EXPECT_EQ(vus[2], std::make_tuple(550.0f, false, false));
    EXPECT_EQ(y, 305);
}

TEST(ImagesFile, AFloodOfEventsIsBoundedAndEndsInTheWindowsState) {
    EntreesMoteur di;
    for (size_t i = 0; i < EntreesMoteur::MaxEnAttente + 100; ++i) di.Touche(AEvenementsImage, i % 2 == 0);
    EXPECT_EQ(di.EnAttente(), EntreesMoteur::MaxEnAttente);
    while (di.EnAttente() > 0) di.ImageSuivante();
    EXPECT_EQ(di.ClavierImage()[AEvenementsImage], di.EtatClavier()[AEvenementsImage]);
}
