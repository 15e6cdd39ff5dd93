/*
 * Checks the Qt engine window from both ends: what it paints from a 16-bit surface, and what it
 * passes on from key, mouse, focus and close events. The fixture connects the window to an input
 * object; its tests open the window, send hand-made Qt events straight to the widgets and read the
 * result from that object. Painting tests present a patterned surface, grab the widget and turn
 * its pixels back into 565 values. The tests without the fixture cover the letterbox arithmetic,
 * the two key tables and opening with no QApplication, which needs a process where the fixture has
 * not created one yet.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <vector>

#include "platform/enginewindow/CodesTouches.h"
#include "platform/enginewindow/EntreesMoteur.h"
#include "platform/enginewindow/FenetreMoteurQt.h"

using namespace ostra;

namespace {

void Application() {
    // Qt allows one QApplication per process, and an earlier test may already have made it.
    if (QApplication::instance() != nullptr) return;
    // QApplication keeps using argc and argv for its whole life, so these are static; plain locals
    // would be gone once this function returns.
    static int argc = 1;
    static char nom[] = "tests";
    static char* argv[] = {nom, nullptr};
    // Never destroyed: Qt's own globals may be gone by the time static objects are.
    new QApplication(argc, argv);
}

Surface Motif(int32_t l, int32_t h) {
    Surface s(l, h);
    for (int32_t y = 0; y < h; ++y) {
        // Neighbours differ by 37 across and by 1031 down, so a picture that is shifted or blended
        // no longer matches. The sum wraps at 65536: the last pixel of a 1024 x 768 surface gives
        // 828629, stored as 42197.
        for (int32_t x = 0; x < l; ++x) s.SetLockedPixel(x, y, static_cast<uint16_t>(x * 37 + y * 1031 + 1));
    }
    return s;
}

// A shown pixel back in the display format (the top bits of each channel).
uint16_t En565(QRgb c) {
    // Red sits in bits 11 to 15, green in 5 to 10, blue in 0 to 4. Dropping the low bits undoes
    // the widening: blue 1 is shown as 8, and 8 >> 3 is 1 again.
    return static_cast<uint16_t>(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3));
}

class FenetreTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so in the first fixture test the window object is
    // constructed while no QApplication may exist. Its constructor therefore must not create
    // widgets; that has to wait for Ouvrir.
    FenetreTest() {
        Application();
        f.DefinirRecepteur(&di);
    }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not
    // the test that called it.
    void Ouvrir(int32_t l, int32_t h, bool fenetre) {
        std::string erreur;
        ASSERT_TRUE(f.Ouvrir(ModeEcran{l, h, fenetre, "Ostravane"}, erreur)) << erreur;
        f.TraiterEvenements();
    }
    // sendEvent delivers at once and does not take ownership, so callers can pass an event from
    // the stack and check its effect on the next line.
    void Envoyer(QEvent* e) { QApplication::sendEvent(f.Picture1(), e); }
    // natif fills the event's native scan code, the value the window looks up first; 0 means none
    // and leaves it to the Qt key table. The event's text stays empty here.
    void Touche(QEvent::Type genre, int qt, quint32 natif, bool repetition = false,
                Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
        QKeyEvent e(genre, qt, modificateurs, natif, 0, 0, QString(), repetition);
        Envoyer(&e);
    }
    // p is in the widget's own coordinates and mapToGlobal supplies the matching screen position.
    // The same button goes in as the one that changed and as the one held.
    void Souris(QEvent::Type genre, QPointF p, Qt::MouseButton bouton = Qt::NoButton) {
        QMouseEvent e(genre, p, f.Picture1()->mapToGlobal(p), bouton, bouton, Qt::NoModifier);
        Envoyer(&e);
    }

    FenetreMoteurQt f;
    EntreesMoteur di;
};

}  // namespace

TEST(CadreAjuste, LetterboxGeometry) {
    struct Cas {
        int32_t sl, sh, el, eh;
        Rect attendu;
    };
    // Rectangles read left, top, right, bottom, the last two exclusive. In the first case the
    // height limits the scale: 1024 x 1080 / 768 = 1440 wide, and the 480 left over splits into
    // two bars of 240, hence 240 to 1680.
    for (const auto& c : std::vector<Cas>{
             {1024, 768, 1920, 1080, {240, 0, 1680, 1080}},   // bars left and right
             {1024, 768, 1280, 1024, {0, 32, 1280, 992}},     // bars above and below
             {1024, 768, 1024, 768, {0, 0, 1024, 768}},       // same size
             {1024, 768, 2048, 1536, {0, 0, 2048, 1536}},     // same shape
             {800, 600, 1366, 768, {171, 0, 1195, 768}},      // odd bar: the extra pixel on the right
             {1024, 768, 800, 600, {0, 0, 800, 600}},         // smaller screen
             {1280, 1024, 1920, 1080, {285, 0, 1635, 1080}},  // 1350 wide
             {1000, 3, 10, 10, {0, 5, 10, 5}},                // rounds to nothing high
             {1000, 333, 1024, 1024, {0, 341, 1024, 682}},    // 340.992 high rounds to 341; the odd bar below
         }) {
        EXPECT_EQ(CadreAjuste(c.sl, c.sh, c.el, c.eh), c.attendu) << c.sl << "x" << c.sh << " in " << c.el << "x" << c.eh;
    }
}

TEST(CodesTouches, X11CodesByPosition) {
    struct Cas {
        uint32_t natif;
        uint8_t code;
    };
    // Up to 96 the expected code is the X11 code less 8, as 38 gives 30. From 104 on, the listed
    // keys are the extended ones, with codes above 128: 104 gives 156, which is 28 + 128. Codes
    // below 8 and codes without a key give 0.
    for (const auto& c : std::vector<Cas>{{9, 1},     {10, 2},    {19, 11},  {24, 16},  {38, 30},  {52, 44},
                                          {23, 15},   {37, 29},   {50, 42},  {62, 54},  {64, 56},  {96, 88},
                                          {79, 71},   {90, 82},   {91, 83},  {94, 86},  {104, 156}, {105, 157},
                                          {108, 184}, {111, 200}, {113, 203}, {114, 205}, {116, 208}, {119, 211},
                                          {0, 0},     {7, 0},     {92, 0},   {93, 0},   {255, 0}}) {
        EXPECT_EQ(CodeDepuisX11(c.natif), c.code) << c.natif;
    }
}

TEST(CodesTouches, QtKeyTableWhereTheNativeCodeIsUnknown) {
    struct Cas {
        int qt;
        bool pave;
        uint8_t code;
    };
    // The flag separates keys that Qt names alike: Key_Up is 200 on its own and 72 on the keypad,
    // Key_5 is 6 or 76. A key missing from the table, such as é, gives 0.
    for (const auto& c : std::vector<Cas>{{Qt::Key_Escape, false, 1}, {Qt::Key_A, false, 30}, {Qt::Key_Q, false, 16},
                                          {Qt::Key_5, false, 6},      {Qt::Key_5, true, 76},  {Qt::Key_Return, false, 28},
                                          {Qt::Key_Enter, true, 156}, {Qt::Key_Up, false, 200}, {Qt::Key_Up, true, 72},
                                          {Qt::Key_F4, false, 62},    {Qt::Key_Tab, false, 15}, {Qt::Key_Period, true, 83},
                                          {Qt::Key_Control, false, 29}, {Qt::Key_Eacute, false, 0}}) {
        EXPECT_EQ(CodeDepuisToucheQt(c.qt, c.pave), c.code) << c.qt << " " << c.pave;
    }
}

TEST_F(FenetreTest, WindowModeShowsTheBackSurfacePixelForPixel) {
    Ouvrir(1024, 768, true);
    EXPECT_EQ(f.Picture1()->size(), QSize(1024, 768));
    EXPECT_EQ(f.Fenetre()->size(), QSize(1024, 768));
    EXPECT_EQ(f.Fenetre()->windowTitle().toStdString(), "Ostravane");

    const Surface motif = Motif(1024, 768);
    f.Presenter(motif);
    const QImage vu = f.Picture1()->grab().toImage();
    ASSERT_EQ(vu.size(), QSize(1024, 768));
    // Differences are counted and checked once, since one expectation per pixel could print 786432
    // failures.
    int differents = 0;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) differents += En565(vu.pixel(x, y)) != motif.GetLockedPixel(x, y);
    }
    EXPECT_EQ(differents, 0);
    EXPECT_EQ(vu.pixel(0, 0), qRgb(0, 0, 8));      // pixel 1: blue 1 of 31, widened
    EXPECT_EQ(QColor(vu.pixel(0, 0)).blue(), 8);
}

TEST_F(FenetreTest, FullScreenScalesToFitWithBars) {
    Ouvrir(1024, 768, false);
    // A fixed size makes the expected bars independent of the screen the test runs on.
    f.Fenetre()->setGeometry(0, 0, 1920, 1080);
    const Surface motif = Motif(1024, 768);
    f.Presenter(motif);
    const QImage vu = f.Picture1()->grab().toImage();
    ASSERT_EQ(vu.size(), QSize(1920, 1080));
    // 239 is the last column of the left bar and 1680 the first of the right one, so a picture one
    // pixel too wide on either side fails.
    for (QPoint p : {QPoint(0, 0), QPoint(239, 540), QPoint(1680, 540), QPoint(1919, 1079)}) {
        EXPECT_EQ(vu.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
    }
    // Shown pixel (240 + i, j) is frame pixel (i × 1024 / 1440, j × 768 / 1080).
    for (QPoint p : {QPoint(240, 0), QPoint(1679, 1079), QPoint(960, 540), QPoint(241, 2)}) {
        // Integer division drops the fraction: (1679, 1079) reads frame pixel (1023, 767), the
        // last one, and (241, 2) reads (0, 1). An exact match also rules out smoothing between
        // pixels.
        const int32_t sx = (p.x() - 240) * 1024 / 1440, sy = p.y() * 768 / 1080;
        EXPECT_EQ(En565(vu.pixel(p)), motif.GetLockedPixel(sx, sy)) << p.x() << "," << p.y();
    }
}

TEST_F(FenetreTest, KeysComeByPositionWithoutAutoRepeat) {
    Ouvrir(800, 600, true);
    // The key left of S: Q on an AZERTY layout, scan code 30 all the same.
    Touche(QEvent::KeyPress, Qt::Key_Q, 38);
    // Native code 38 less 8 is 30. Had the Qt key decided, Key_Q would have set entry 16 instead.
    EXPECT_NE(di.EtatClavier()[30], 0);
    EXPECT_EQ(di.EtatClavier()[16], 0);
    Touche(QEvent::KeyRelease, Qt::Key_Q, 38, true);
    Touche(QEvent::KeyPress, Qt::Key_Q, 38, true);
    EXPECT_NE(di.EtatClavier()[30], 0);  // the window system's repeat changes nothing
    Touche(QEvent::KeyRelease, Qt::Key_Q, 38);
    EXPECT_EQ(di.EtatClavier()[30], 0);

    // No native code: the Qt key table.
    Touche(QEvent::KeyPress, Qt::Key_8, 0, false, Qt::KeypadModifier);
    // With native code 0, the keypad modifier picks the keypad meaning of 8, code 72.
    EXPECT_NE(di.EtatClavier()[72], 0);
    Touche(QEvent::KeyPress, Qt::Key_Tab, 0);
    EXPECT_NE(di.EtatClavier()[15], 0);

    // Losing the keyboard lets every key go.
    QFocusEvent sortie(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    Envoyer(&sortie);
    // Neither key was sent a release, so the focus event alone must have cleared both entries.
    EXPECT_EQ(di.EtatClavier()[72], 0);
    EXPECT_EQ(di.EtatClavier()[15], 0);
}

// A key brings the text the player's layout gives it, kept with its press for the frame that takes
// it; what is no text (Enter's carriage return, Ctrl with a letter) gives none.
TEST_F(FenetreTest, AKeyBringsTheTextOfThePlayersLayout) {
    Ouvrir(800, 600, true);
    struct Cas {
        int qt;
        quint32 natif;  // X11 key code: 38 is the key left of S, 36 Enter
        Qt::KeyboardModifiers modificateurs;
        QString texte;
        uint8_t code;
        std::string attendu;
    };
    for (const Cas& c : std::vector<Cas>{{Qt::Key_A, 38, Qt::NoModifier, "a", 30, "a"},           // US layout
                                         {Qt::Key_Q, 38, Qt::NoModifier, "q", 30, "q"},           // French layout
                                         {Qt::Key_Q, 38, Qt::ShiftModifier, "Q", 30, "Q"},
                                         {Qt::Key_Eacute, 11, Qt::NoModifier, "é", 3, "é"},       // French 2 key
                                         {Qt::Key_Return, 36, Qt::NoModifier, "\r", 28, ""},
                                         {Qt::Key_A, 38, Qt::ControlModifier, "\x01", 30, ""}}) {
        QKeyEvent appui(QEvent::KeyPress, c.qt, c.modificateurs, c.natif, 0, 0, c.texte);
        Envoyer(&appui);
        QKeyEvent relache(QEvent::KeyRelease, c.qt, c.modificateurs, c.natif, 0, 0, c.texte);
        Envoyer(&relache);
        // Press and release both arrive before this frame starts, yet the key must still show as
        // down for one frame, so that a quick tap is not lost. The next ImageSuivante clears it.
        di.ImageSuivante();
        EXPECT_NE(di.ClavierImage()[c.code], 0) << c.attendu;
        // A key that gives no text still has a value here, an empty string; the check also guards
        // the dereference below.
        ASSERT_TRUE(di.TexteTouche(c.code).has_value()) << c.attendu;
        EXPECT_EQ(*di.TexteTouche(c.code), c.attendu);
        di.ImageSuivante();
        EXPECT_EQ(di.ClavierImage()[c.code], 0);
    }
}

TEST_F(FenetreTest, WindowModeMouseIsExactAndCloseIsARequest) {
    Ouvrir(1024, 768, true);
    // Positions are cut to whole pixels, not rounded: 1023.6 must give 1023, the last column, as
    // 1024 would lie outside the frame.
    for (QPointF p : {QPointF(0, 0), QPointF(100.0, 200.0), QPointF(1023.6, 767.2)}) {
        Souris(QEvent::MouseMove, p);
        EXPECT_EQ(di.PositionX(), static_cast<int32_t>(p.x()));
        EXPECT_EQ(di.PositionY(), static_cast<int32_t>(p.y()));
    }
    Souris(QEvent::MouseButtonPress, QPointF(10, 10), Qt::RightButton);
    EXPECT_TRUE(di.BoutonEnfonce(1));
    Souris(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::RightButton);
    EXPECT_FALSE(di.BoutonEnfonce(1));
    Souris(QEvent::MouseButtonPress, QPointF(10, 10), Qt::MiddleButton);
    EXPECT_TRUE(di.BoutonEnfonce(2));

    // A QCloseEvent starts out accepted, so the window has to ignore it explicitly. It stays
    // visible, and the request waits in the input object until it is taken.
    QCloseEvent fermeture;
    QApplication::sendEvent(f.Fenetre(), &fermeture);
    EXPECT_FALSE(fermeture.isAccepted());
    EXPECT_TRUE(f.Fenetre()->isVisible());
    EXPECT_TRUE(di.PrendreDemandeFermeture());
}

TEST_F(FenetreTest, FullScreenMouseMovesRelativelyInFramePixels) {
    Ouvrir(1024, 768, false);
    f.Fenetre()->setGeometry(0, 0, 1920, 1080);
    f.Presenter(Motif(1024, 768));
    Souris(QEvent::MouseMove, QPointF(960, 540));
    Souris(QEvent::MouseMove, QPointF(1110, 540));  // 150 screen pixels: 106.7 frame pixels
    Souris(QEvent::MouseMove, QPointF(1113, 530));  // 3 more: 108.8 in all; up 7.1
    // One frame pixel is 1440 / 1024 = 1.40625 screen pixels, so 153 across make 108.8 and 10 up
    // make -7.1, both cut towards zero. The first move only sets the starting point, and reading
    // the state resets the movement.
    const EtatSouris e = di.LireSouris();
    EXPECT_EQ(e.DX, 108);
    EXPECT_EQ(e.DY, -7);
    EXPECT_EQ(di.LireSouris().DX, 0);
}

TEST(FenetreSansApplication, OpeningFailsWithAReason) {
    // googletest runs suites in the order they are defined, so after the fixture tests in the same
    // process this one is skipped; it does its work when run alone.
    if (QApplication::instance() != nullptr) GTEST_SKIP() << "an application already runs";
    FenetreMoteurQt f;
    std::string erreur;
    EXPECT_FALSE(f.Ouvrir(ModeEcran{800, 600, true, "x"}, erreur));
    EXPECT_FALSE(erreur.empty());
}
