/*
 * Checks how a sprite picture is loaded from a BMP and drawn on a surface: plain, translucent and
 * scaled. The fixture writes a picture whose pixel values encode their position, then a test
 * selects a cell, draws it and compares the changed pixels with a map computed by hand. Clipping
 * depends on the view held in the global state, so it must be set before drawing. The selection is
 * also state: a plain draw and a scaled draw overwrite it, and a test must select again before
 * reusing the sprite.
 */
#include <gtest/gtest.h>

#include "DossierTest.h"
#include "base/Erreurs.h"
#include "render/ClsAffSprite.h"
#include "engine/state/EtatJeu.h"

using namespace ostra;

namespace {

// Pixel (x, y) of the test picture: every value distinct and not 0.
uint16_t V(int32_t x, int32_t y) { return static_cast<uint16_t>(1 + x + 32 * y); }

class Sprite : public ::testing::Test {
protected:
    void SetUp() override {
        Surface image(32, 32);
        for (int32_t y = 0; y < 32; ++y) {
            for (int32_t x = 0; x < 32; ++x) image.SetLockedPixel(x, y, V(x, y));
        }
        dossier.Ecrire("Images/Decors/Test.bmp", image.EnBMP(16));
        Vue(100, 80, 0);
    }
    // The view lives in global state that outlives the fixture, so it is emptied for whatever test
    // runs next.
    void TearDown() override { Vue(0, 0, 0); }

    static void Vue(int32_t largeur, int32_t hauteur, int32_t origineX) {
        ostra::Etat().LargeurVue = largeur, ostra::Etat().HauteurVue = hauteur, ostra::Etat().OrigineVueX = origineX, ostra::Etat().OrigineVueY = 0;
    }
    // The surface's pixels that differ from the background value, as (x, y) → value.
    static std::map<std::pair<int32_t, int32_t>, uint16_t> Traces(const Surface& s, uint16_t fond = 0) {
        // Comparing this map with an expected one catches stray pixels as well as missing ones.
        // With background 0 it relies on V starting at 1.
        std::map<std::pair<int32_t, int32_t>, uint16_t> r;
        for (int32_t y = 0; y < s.Hauteur(); ++y) {
            for (int32_t x = 0; x < s.Largeur(); ++x) {
                if (s.GetLockedPixel(x, y) != fond) r[{x, y}] = s.GetLockedPixel(x, y);
            }
        }
        return r;
    }
    // What the 32 × 32 cell gives when its columns c0 .. c1 − 1 land from x and its rows r0 .. r1 − 1 from y.
    static std::map<std::pair<int32_t, int32_t>, uint16_t> Cellule(int32_t x, int32_t y, int32_t c0, int32_t c1,
                                                                   int32_t r0 = 0, int32_t r1 = 32) {
        // Cellule(0, 5, 10, 32) puts column 10 at x = 0 and column 31 at x = 21, with row 0 at y =
        // 5.
        std::map<std::pair<int32_t, int32_t>, uint16_t> r;
        for (int32_t j = r0; j < r1; ++j) {
            for (int32_t i = c0; i < c1; ++i) r[{x + i - c0, y + j - r0}] = V(i, j);
        }
        return r;
    }
    ClsAffSprite Charge() {
        ClsAffSprite s;
        // The name differs from the written file in case and separator, so tests built on this
        // also need the lookup to accept both.
        s.Charger("decors\\test", false, true);
        // The order is top, bottom, left, right, whereas Rect lists left, top, right, bottom.
        s.Selection(0, 32, 0, 32);
        return s;
    }

    DossierTest dossier;
};

}  // namespace

TEST_F(Sprite, LoadsFromTheImagesFolderOrTheProgramFolder) {
    ClsAffSprite s;
    EXPECT_EQ(s.Image(), nullptr);
    s.Charger("Decors\\Test", false, true);
    ASSERT_NE(s.Image(), nullptr);
    EXPECT_EQ(s.Image()->GetLockedPixel(31, 31), V(31, 31));
    ClsAffSprite absolu;
    // With the second argument true, the path starts at the program folder, so "Images" has to be
    // spelled out.
    absolu.Charger("Images\\Decors\\Test", true, true);
    ASSERT_NE(absolu.Image(), nullptr);
    s.Charger("Decors\\Absent", false, false);  // silent failure keeps the picture
    ASSERT_NE(s.Image(), nullptr);
    EXPECT_EQ(s.CheminImage(), "\\Images\\");
    EXPECT_EQ(s.Extension_Image(), ".bmp");
}

TEST_F(Sprite, MissingPictureEndsTheProgramWithItsPath) {
    // The text keeps the "BM" signature but no valid header follows, which separates a damaged
    // file from an absent one.
    dossier.Ecrire("Images/Decors/Casse.bmp", "BM pas une image");
    struct Cas { const char* fichier; bool absolu; std::string chemin, erreur; } cas[] = {
        {"Decors\\Ressources", false, "/Images/Decors/Ressources.bmp", "fichier introuvable"},
        {"Decors\\Casse", false, "/Images/Decors/Casse.bmp", "ce n'est pas un fichier BMP"},
        {"Absent", true, "/Absent.bmp", "fichier introuvable"},
        {"..\\..\\etc\\passwd", true, "/../../etc/passwd.bmp", "chemin hors du dossier du programme"},
    };
    for (const auto& c : cas) {
        ClsAffSprite s;
        try {
            s.Charger(c.fichier, c.absolu, true);
            // Reached only if Charger returns instead of throwing.
            ADD_FAILURE() << c.fichier;
        } catch (const ErreurFatale& e) {
            EXPECT_EQ(e.Titre(), "Ostravane");
            EXPECT_EQ(e.Texte(), "Le fichier image :\n" + dossier.Racine().string() + c.chemin +
                                     "\nne peux être chargé.\n" + c.erreur);
        }
        EXPECT_EQ(s.Image(), nullptr);
    }
}

TEST_F(Sprite, PlainCopyIsClippedToTheView) {
    struct Cas { const char* nom; int32_t x, y; Rect selection; std::map<std::pair<int32_t, int32_t>, uint16_t> attendu; } cas[] = {
        {"inside", 10, 20, {0, 0, 32, 32}, Cellule(10, 20, 0, 32)},
        {"cut on the left", -10, 5, {10, 0, 32, 32}, Cellule(0, 5, 10, 32)},
        {"cut on the right", 90, 5, {0, 0, 10, 32}, Cellule(90, 5, 0, 10)},
        {"cut at the top", 5, -30, {0, 30, 32, 32}, Cellule(5, 0, 0, 32, 30, 32)},
        {"cut at the bottom", 5, 70, {0, 0, 32, 10}, Cellule(5, 70, 0, 32, 0, 10)},
    };
    for (const auto& c : cas) {
        // A new sprite for each case, because the draw leaves its selection cut to the visible
        // part.
        ClsAffSprite s = Charge();
        Surface back(100, 80);
        // At x = -10, ten columns are lost: the selection's left becomes 10 and column 10 lands at
        // 0. The 0.5 has no effect here, since the expected values are unblended.
        s.Afficher(c.x, c.y, back, true, false, 0, 0, 0.5f);
        EXPECT_EQ(s.RectangleSelection(), c.selection) << c.nom;
        EXPECT_EQ(Traces(back), c.attendu) << c.nom;
    }
}

TEST_F(Sprite, OffsetsCutTheCellAndMoveTheDrawing) {
    ClsAffSprite s = Charge();
    Surface back(100, 80);
    // The offset of -3 drops the first three columns and also moves the start, so column 3 lands
    // at 10 - 3 = 7.
    s.Afficher(10, 0, back, true, false, -3, 0, 0.5f);
    EXPECT_EQ(Traces(back), Cellule(7, 0, 3, 32));
    s.Selection(0, 32, 0, 32);
    back = Surface(100, 80);
    // Here the last three columns and last two rows go: the drawing spans x 13 to 41, ending where
    // the uncut cell would.
    s.Afficher(10, 0, back, true, false, 3, 2, 0.5f);
    EXPECT_EQ(Traces(back), Cellule(13, 2, 0, 29, 0, 30));
    // At the view's left edge a negative offset would draw left of the surface: refused, nothing drawn.
    s.Selection(0, 32, 0, 32);
    back = Surface(100, 80);
    s.Afficher(0, 0, back, true, false, -3, 0, 0.5f);
    EXPECT_TRUE(Traces(back).empty());
}

TEST_F(Sprite, ColourKeyAndSecondViewOfASplitScreen) {
    Surface image(2, 1);
    image.SetLockedPixel(1, 0, 0x1234);
    dossier.Ecrire("Images/Cle.bmp", image.EnBMP());
    ClsAffSprite s;
    s.Charger("Cle", false, true);
    // The view begins at surface column 100, so a draw at x = 0 must land there.
    Vue(100, 80, 100);
    for (bool transparent : {true, false}) {
        Surface back(200, 80);
        // A background other than 0 makes a copied black pixel visible.
        back.BltColorFill({}, 0x5555);
        s.Selection(0, 1, 0, 2);
        s.Afficher(0, 3, back, transparent, false, 0, 0, 0.5f);
        EXPECT_EQ(back.GetLockedPixel(100, 3), transparent ? 0x5555 : 0) << transparent;
        EXPECT_EQ(back.GetLockedPixel(101, 3), 0x1234);
        EXPECT_EQ(Traces(back, 0x5555).size(), transparent ? 1u : 2u);
    }
    Surface back(200, 80);
    s.Selection(0, 1, 0, 2);
    // The translucent path skips black as well, even at full opacity.
    s.Afficher(0, 3, back, true, true, 0, 0, 1.0f);
    EXPECT_EQ(Traces(back), (std::map<std::pair<int32_t, int32_t>, uint16_t>{{{101, 3}, 0x1234}}));
}

TEST_F(Sprite, TranslucentBlendPerChannelRoundedHalfToEven) {
    // Red is blended at its place in the word, then masked: 0xF800 over 0x0800 at 0.25 gives
    // 0x3E00 + 0x0600 = 0x4400, cut to 0x4000.
    struct Cas { uint16_t s, d; float a; uint16_t attendu; } cas[] = {
        {0xF800, 0x0000, 0.5f, 0x7800},   // red 31 halves to 15.5 in place, cut to its bits
        {0x07E0, 0x0000, 0.5f, 0x03E0},
        {0x001F, 0x0000, 0.5f, 0x0010},   // blue 15.5 rounds to 16
        {0x0001, 0x0000, 0.5f, 0x0000},   // 0.5 rounds to 0
        {0x0003, 0x0000, 0.5f, 0x0002},   // 1.5 rounds to 2
        {0xFFFF, 0x0000, 0.5f, 0x7BF0},
        {0x001F, 0x0001, 0.5f, 0x0010},
        {0xF800, 0x0800, 0.25f, 0x4000},
        {0x1234, 0xABCD, 1.0f, 0x1234},
        {0x1234, 0xABCD, 0.0f, 0xABCD},
        {0x0000, 0xABCD, 1.0f, 0xABCD},   // black is always transparent
    };
    const int32_t n = static_cast<int32_t>(std::size(cas));
    Surface image(n, 1), back(n, 1), attendu(n, 1);
    for (int32_t i = 0; i < n; ++i) {
        image.SetLockedPixel(i, 0, cas[i].s);
        back.SetLockedPixel(i, 0, cas[i].d);
    }
    dossier.Ecrire("Images/Fantome.bmp", image.EnBMP(16));
    ClsAffSprite s;
    s.Charger("Fantome", false, true);
    Vue(n, 1, 0);
    for (int32_t i = 0; i < n; ++i) {
        s.Selection(0, 1, i, i + 1);
        // Offsets of 5 would push the pixel out of this one-row view; the translucent draw ignores
        // them. Black is skipped even with the transparent flag false.
        s.Afficher(i, 0, back, false, true, 5, 5, cas[i].a);
        EXPECT_EQ(back.GetLockedPixel(i, 0), cas[i].attendu) << "case " << i;
        EXPECT_EQ(s.RectangleSelection(), (Rect{i, 0, i + 1, 1})) << "the selection is left as it was";
    }
}

TEST_F(Sprite, TranslucentDrawIsClippedToTheView) {
    ClsAffSprite s = Charge();
    Vue(50, 40, 10);
    Surface back(100, 80);
    // Opacity 1 leaves the values unchanged, so Cellule still applies. The view covers x 10 to 59:
    // x = -4 means surface column 6, and four columns are cut.
    s.Afficher(-4, 30, back, true, true, 0, 0, 1.0f);
    EXPECT_EQ(Traces(back), Cellule(10, 30, 4, 32, 0, 10));
    back = Surface(100, 80);
    s.Afficher(45, -31, back, true, true, 0, 0, 1.0f);
    EXPECT_EQ(Traces(back), Cellule(55, 0, 0, 5, 31, 32));
}

TEST_F(Sprite, ScaledCopy) {
    ClsAffSprite s = Charge();
    Surface back(300, 300);
    // The target lies outside the 100 × 80 view yet is drawn whole: the scaled copy does not clip
    // to the view.
    s.Afficher2(100, 200, back, true, 0.75f);
    // After the call the selection holds the destination rectangle, 32 × 0.75 = 24 pixels a side,
    // no longer the source cell.
    EXPECT_EQ(s.RectangleSelection(), (Rect{100, 200, 124, 224}));
    std::map<std::pair<int32_t, int32_t>, uint16_t> attendu;
    for (int32_t j = 0; j < 24; ++j) {
        // Integer division picks the source pixel: columns 0, 1, 2, 3 read 0, 1, 2, 4, so source
        // column 3 is skipped.
        for (int32_t i = 0; i < 24; ++i) attendu[{100 + i, 200 + j}] = V(i * 32 / 24, j * 32 / 24);
    }
    EXPECT_EQ(Traces(back), attendu);

    // The far edges are rounded half to even; the near ones are not scaled.
    struct Cas { int32_t gauche, droite; float zoom; Rect attendu; } cas[] = {
        {0, 5, 0.5f, {10, 0, 12, 2}},   // 2.5 gives 2
        {0, 7, 0.5f, {10, 0, 14, 2}},   // 3.5 gives 4
        {2, 6, 2.0f, {12, 0, 22, 10}},
    };
    for (auto c : cas) {
        // For columns 2 to 6 at zoom 2, the left edge is 10 + 2 = 12 and the right 10 + 6 × 2 =
        // 22, a width of 10 rather than 8.
        s.Selection(0, 5, c.gauche, c.droite);
        s.Afficher2(10, 0, back, false, c.zoom);
        EXPECT_EQ(s.RectangleSelection(), c.attendu);
    }
}

TEST_F(Sprite, NothingIsDrawnBeforeLoading) {
    ClsAffSprite s;
    s.Selection(0, 32, 0, 32);
    Surface back(100, 80);
    s.Afficher(0, 0, back, true, false, 0, 0, 0.5f);
    s.Afficher(0, 0, back, true, true, 0, 0, 0.5f);
    s.Afficher2(0, 0, back, true, 1.0f);
    EXPECT_TRUE(Traces(back).empty());
}
