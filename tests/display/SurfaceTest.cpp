/*
 * Pins down, pixel by pixel, how a Surface converts colours, copies, stretches and fills. Most
 * tests build small surfaces from rows of values, make one call, check its result code and compare
 * the rows afterwards. The copies and fills share the same rules: a rectangle excludes its right
 * and bottom edges, an all-zero one stands for the whole surface, and one that does not fit is
 * refused instead of clipped. With the colour key on, source pixels of value 0 leave the
 * destination as it was.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Outils.h"
#include "platform/display/Surface.h"

using namespace ostra;
using Lignes16 = std::vector<std::vector<uint16_t>>;

TEST(Surface, CreatedBlackAndSizeChecked) {
    Surface s(3, 2);
    EXPECT_EQ(s.Largeur(), 3);
    EXPECT_EQ(s.Hauteur(), 2);
    EXPECT_EQ(Lignes(s), (Lignes16{{0, 0, 0}, {0, 0, 0}}));
    for (auto [l, h] : {std::pair{0, 1}, {1, 0}, {-5, 5}, {Surface::CoteMaximal + 1, 1}}) {
        EXPECT_THROW(Surface(l, h), std::invalid_argument) << l << " x " << h;
    }
    EXPECT_EQ(s.GetLockedPixel(-1, 0), 0);
    s.SetLockedPixel(3, 0, 7);  // outside: ignored
    EXPECT_EQ(Lignes(s), (Lignes16{{0, 0, 0}, {0, 0, 0}}));
}

TEST(Surface, ColoursKeepTheTopBitsOfEachChannel) {
    struct Cas { uint32_t couleur; uint16_t pixel; } cas[] = {
        {0x000000, 0x0000}, {0x0000FF, 0xF800}, {0x00FF00, 0x07E0}, {0xFF0000, 0x001F},
        {0xFFFFFF, 0xFFFF}, {0x070307, 0x0000}, {0x080408, 0x0821}, {0xC00000, 0x0018},
    };
    // Red is the low byte of a colour and the high bits of a pixel, which keeps 5, 6 and 5 bits.
    // So 0x080408 gives 1, 1 and 1, that is 0x0800 + 0x0020 + 0x0001 = 0x0821, while 0x070307
    // loses everything.
    for (auto c : cas) EXPECT_EQ(Surface::VersPixel(c.couleur), c.pixel) << std::hex << c.couleur;
    // The counter is 32 bits wide because a 16-bit one would wrap before reaching 0x10000 and the
    // loop would not end.
    for (uint32_t p = 0; p < 0x10000; ++p) {
        ASSERT_EQ(Surface::VersPixel(Surface::VersCouleur(static_cast<uint16_t>(p))), p);
    }
}

TEST(BltFast, ColourKeySkipsZeroPixelsOnly) {
    const Surface source = SurfaceDe({{0, 5, 0, 6, 7, 0, 8, 9, 1, 0, 2}, {3, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0}});
    Surface avec = Remplie(12, 3, 0xAAAA), sans = Remplie(12, 3, 0xAAAA);
    ASSERT_EQ(avec.BltFast(1, 1, source, {}, true), ResultatBlit::Ok);
    ASSERT_EQ(sans.BltFast(1, 1, source, {}, false), ResultatBlit::Ok);
    const uint16_t A = 0xAAAA;
    EXPECT_EQ(Lignes(avec), (Lignes16{{A, A, A, A, A, A, A, A, A, A, A, A},
                                      {A, A, 5, A, 6, 7, A, 8, 9, 1, A, 2},
                                      {A, 3, A, 4, A, A, A, A, A, A, A, A}}));
    EXPECT_EQ(Lignes(sans), (Lignes16{{A, A, A, A, A, A, A, A, A, A, A, A},
                                      {A, 0, 5, 0, 6, 7, 0, 8, 9, 1, 0, 2},
                                      {A, 3, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0}}));
}

// Rows of every width up to a few vector lengths, at odd offsets in both surfaces: the keyed copy
// takes the source's non-zero pixels only, and leaves the pixels on either side of the row alone.
TEST(BltFast, ColourKeyOnRowsOfEveryWidth) {
    Surface source(140, 2);
    for (int32_t x = 0; x < 140; ++x) {
        // Each kept pixel has a value of its own, such as 0x104 in column 4, so a copy shifted by
        // one column is caught. This row is mostly filled and the next one mostly empty.
        source.SetLockedPixel(x, 0, x % 3 == 0 || x % 7 == 0 ? 0 : static_cast<uint16_t>(0x100 + x));
        source.SetLockedPixel(x, 1, x % 5 == 1 ? static_cast<uint16_t>(0xF000 + x) : 0);
    }
    for (int32_t largeur = 1; largeur <= 100; ++largeur) {
        // The widest read ends at 33 + 100 = 133 and the widest write at 5 + 100 = 105, both
        // within 140, so no case is refused.
        for (int32_t depart : {0, 3, 33}) {
            Surface d = Remplie(140, 3, 0xAAAA);
            ASSERT_EQ(d.BltFast(5, 1, source, Rect{depart, 0, depart + largeur, 2}, true), ResultatBlit::Ok);
            for (int32_t y = 0; y < 3; ++y) {
                for (int32_t x = 0; x < 140; ++x) {
                    const bool dedans = y >= 1 && x >= 5 && x < 5 + largeur;
                    // Maps a destination pixel back to its source: x = 5 reads column depart, y =
                    // 1 reads row 0. Outside the copied area 0 stands for "unchanged", the same as
                    // a skipped pixel.
                    const uint16_t s = dedans ? source.GetLockedPixel(depart + x - 5, y - 1) : 0;
                    ASSERT_EQ(d.GetLockedPixel(x, y), s != 0 ? s : 0xAAAA)
                        << "width " << largeur << " from " << depart << ", pixel " << x << ", " << y;
                }
            }
        }
    }
}

TEST(BltFast, RectangleExcludesRightAndBottom) {
    const Surface source = SurfaceDe({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    Surface d(3, 3);
    // Columns 1 and 2 of row 1 only, which hold 5 and 6; column 3 and row 2 are the excluded
    // edges.
    ASSERT_EQ(d.BltFast(0, 0, source, {1, 1, 3, 2}, false), ResultatBlit::Ok);
    EXPECT_EQ(Lignes(d), (Lignes16{{5, 6, 0}, {0, 0, 0}, {0, 0, 0}}));
}

TEST(BltFast, RefusedRectanglesDrawNothing) {
    const Surface source = Remplie(4, 4, 3);
    struct Cas { const char* nom; int32_t x, y; Rect r; } cas[] = {
        {"empty", 0, 0, {1, 1, 1, 3}},
        {"inverted", 0, 0, {3, 0, 1, 2}},
        {"source left", 0, 0, {-1, 0, 2, 2}},
        {"source right", 0, 0, {2, 0, 5, 2}},
        {"source bottom", 0, 0, {0, 3, 2, 5}},
        {"destination left", -1, 0, {0, 0, 2, 2}},
        {"destination top", 0, -1, {0, 0, 2, 2}},
        {"destination right", 5, 0, {0, 0, 2, 2}},
        {"destination bottom", 0, 6, {0, 0, 2, 2}},
        {"whole source too big", 4, 4, {}},
    };
    // A new destination for each case, so a stray write cannot hide in the next one. The last case
    // asks for 4 + 4 = 8 pixels on a side of 6.
    for (auto c : cas) {
        Surface d(6, 6);
        EXPECT_EQ(d.BltFast(c.x, c.y, source, c.r, true), ResultatBlit::RectangleInvalide) << c.nom;
        EXPECT_EQ(Lignes(d), Lignes(Surface(6, 6))) << c.nom;
    }
    Surface d(6, 6);
    // 2 + 4 = 6 ends exactly on the edge, which is still accepted.
    EXPECT_EQ(d.BltFast(2, 2, source, {}, true), ResultatBlit::Ok) << "all zero is the whole source";
    EXPECT_EQ(d.GetLockedPixel(5, 5), 3);
    EXPECT_EQ(d.GetLockedPixel(1, 1), 0);
    // All zero means the whole source, but this one has no pixels, so the rectangle stays empty
    // and is refused.
    Surface vide;
    EXPECT_EQ(d.BltFast(0, 0, vide, {}, false), ResultatBlit::RectangleInvalide);
}

TEST(BltFast, OverlappingCopyWithinOneSurface) {
    Surface s = SurfaceDe({{1, 2, 3, 4, 5}});
    // The result must be as if the source had been read before any write. Copying one pixel at a
    // time from the left would spread the first value and give 1, 1, 1, 1, 1.
    ASSERT_EQ(s.BltFast(1, 0, s, {0, 0, 4, 1}, false), ResultatBlit::Ok);
    EXPECT_EQ(Lignes(s), (Lignes16{{1, 1, 2, 3, 4}}));
}

TEST(Blt, StretchedCopyIsNearestNeighbour) {
    const Surface source = SurfaceDe({{1, 0}, {3, 4}});
    Surface d = Remplie(4, 4, 9);
    // Column i takes source column floor(i × 2 / 4), so 0, 0, 1, 1, and rows likewise. Without the
    // key the zeros replace the 9s.
    ASSERT_EQ(d.Blt({}, source, {}, false), ResultatBlit::Ok);
    EXPECT_EQ(Lignes(d), (Lignes16{{1, 1, 0, 0}, {1, 1, 0, 0}, {3, 3, 4, 4}, {3, 3, 4, 4}}));
    d = Remplie(4, 4, 9);
    // The target is 3 columns by 2 rows: columns take floor(i × 2 / 3) = 0, 0, 1 and rows 0, 1.
    // The source's 0 at the top right is skipped, which leaves a 9.
    ASSERT_EQ(d.Blt({1, 1, 4, 3}, source, {}, true), ResultatBlit::Ok);
    EXPECT_EQ(Lignes(d), (Lignes16{{9, 9, 9, 9}, {9, 1, 1, 9}, {9, 3, 3, 4}, {9, 9, 9, 9}}));

    // Shrinking 8 columns to 6 takes source columns floor(i × 8 / 6).
    Surface rangee(8, 1);
    for (int32_t x = 0; x < 8; ++x) rangee.SetLockedPixel(x, 0, static_cast<uint16_t>(10 + x));
    Surface petite(6, 1);
    ASSERT_EQ(petite.Blt({}, rangee, {}, false), ResultatBlit::Ok);
    // Column 3 takes floor(24 / 6) = 4, hence 14 after 12; source columns 3 and 7 are never taken.
    EXPECT_EQ(Lignes(petite), (Lignes16{{10, 11, 12, 14, 15, 16}}));
}

TEST(Blt, RefusedRectanglesDrawNothing) {
    const Surface source = Remplie(4, 4, 3);
    // In turn: destination too wide, destination off the left, destination inverted, source too
    // wide, source empty without being all zero.
    for (auto [rd, rs] : {std::pair<Rect, Rect>{{0, 0, 5, 2}, {}}, {{-1, 0, 2, 2}, {}}, {{2, 2, 1, 3}, {}},
                          {{0, 0, 2, 2}, {0, 0, 5, 1}}, {{0, 0, 2, 2}, {1, 1, 1, 2}}}) {
        Surface d(4, 4);
        EXPECT_EQ(d.Blt(rd, source, rs, false), ResultatBlit::RectangleInvalide);
        EXPECT_EQ(Lignes(d), Lignes(Surface(4, 4)));
    }
}

TEST(BltColorFill, FillsTheRectangleOrTheWholeSurface) {
    Surface d(3, 3);
    EXPECT_EQ(d.BltColorFill({1, 0, 3, 2}, 7), ResultatBlit::Ok);
    EXPECT_EQ(Lignes(d), (Lignes16{{0, 7, 7}, {0, 7, 7}, {0, 0, 0}}));
    // 4 columns do not fit in 3, so the call is refused as a whole.
    EXPECT_EQ(d.BltColorFill({0, 0, 4, 1}, 5), ResultatBlit::RectangleInvalide);
    EXPECT_EQ(d.BltColorFill({}, 2), ResultatBlit::Ok);
    EXPECT_EQ(Lignes(d), (Lignes16{{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}));
}
