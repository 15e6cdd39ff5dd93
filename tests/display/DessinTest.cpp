/*
 * Checks the drawing calls of Surface pixel by pixel: boxes, lines, hatching, circles and text.
 * The shape tests draw in red and green on a black surface prepared by Preparee, and several
 * compare it with a picture in letters made by Dessin. The text tests need the Qt application
 * started first; the last one redraws each text with QPainter and compares the two surfaces, so
 * that a wrong cached text shows up as differing pixels.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <set>

#include "ApplicationGraphique.h"
#include "Outils.h"
#include "platform/display/Surface.h"

using namespace ostra;

namespace {

// Colours carry red in the low byte; R and V are the same red and green as display pixels, which
// Dessin turns into letters.
const uint32_t Rouge = 0x0000FF, Vert = 0x00FF00, Blanc = 0xFFFFFF;
const uint16_t R = Surface::VersPixel(Rouge), V = Surface::VersPixel(Vert);

// The picture as characters: '.' background, 'R' red, 'V' green, '?' anything else.
std::vector<std::string> Dessin(const Surface& s) {
    std::vector<std::string> r;
    for (int32_t y = 0; y < s.Hauteur(); ++y) {
        std::string l;
        for (int32_t x = 0; x < s.Largeur(); ++x) {
            const uint16_t p = s.GetLockedPixel(x, y);
            l += p == 0 ? '.' : p == R ? 'R' : p == V ? 'V' : '?';
        }
        r.push_back(l);
    }
    return r;
}

// The outline is red and the fill green, so a picture shows which of the two drew a pixel.
Surface Preparee(int32_t l, int32_t h, int32_t styleRemplissage, int32_t styleTrait = TraitPlein) {
    Surface s(l, h);
    s.SetForeColor(Rouge);
    s.SetFillColor(Vert);
    s.SetFillStyle(styleRemplissage);
    s.SetDrawStyle(styleTrait);
    return s;
}

}  // namespace

TEST(Dessin, BoxLeavesOutItsRightAndBottomEdges) {
    Surface s = Preparee(10, 7, RemplissagePlein);
    // Corners 2, 1 and 8, 6 cover columns 2 to 7 and rows 1 to 5.
    s.DrawBox(2, 1, 8, 6);
    EXPECT_EQ(Dessin(s), (std::vector<std::string>{
                             "..........",
                             "..RRRRRR..",
                             "..RVVVVR..",
                             "..RVVVVR..",
                             "..RVVVVR..",
                             "..RRRRRR..",
                             "..........",
                         }));
    Surface t = Preparee(10, 7, RemplissageTransparent);
    t.DrawBox(8, 6, 2, 1);  // corners in any order
    EXPECT_EQ(Dessin(t)[3], "..R....R..");
    EXPECT_EQ(Dessin(t)[5], "..RRRRRR..");

    // Without an outline the fill stops one column and one row earlier still: columns 2 to 6, rows
    // 1 to 4.
    Surface sansTrait = Preparee(10, 7, RemplissagePlein, TraitAucun);
    sansTrait.DrawBox(2, 1, 8, 6);
    EXPECT_EQ(Dessin(sansTrait), (std::vector<std::string>{
                                     "..........",
                                     "..VVVVV...",
                                     "..VVVVV...",
                                     "..VVVVV...",
                                     "..VVVVV...",
                                     "..........",
                                     "..........",
                                 }));
    // Corners of zero size must give exactly the plain box.
    Surface coinsNuls = Preparee(10, 7, RemplissagePlein);
    coinsNuls.DrawRoundedBox(2, 1, 8, 6, 0, 0);
    EXPECT_EQ(Dessin(coinsNuls), Dessin(s));
}

TEST(Dessin, WideOutlineIsCentredOnTheEdge) {
    Surface s = Preparee(12, 11, RemplissagePlein);
    s.SetDrawWidth(3);
    // The one-pixel edges would lie on columns 3 and 8; at width 3 each gains a pixel on both
    // sides, covering 2 to 4 and 7 to 9, so only 5 and 6 keep the fill. Rows go the same way.
    s.DrawBox(3, 3, 9, 9);
    EXPECT_EQ(Dessin(s), (std::vector<std::string>{
                             "............",
                             "............",
                             "..RRRRRRRR..",
                             "..RRRRRRRR..",
                             "..RRRRRRRR..",
                             "..RRRVVRRR..",
                             "..RRRVVRRR..",
                             "..RRRRRRRR..",
                             "..RRRRRRRR..",
                             "..RRRRRRRR..",
                             "............",
                         }));
}

TEST(Dessin, ShapesAreClippedToTheSurface) {
    ApplicationGraphique();
    Surface s = Preparee(4, 4, RemplissagePlein);
    // The left and top edges fall outside; the right and bottom ones land on column 2 and row 2.
    s.DrawBox(-5, -5, 3, 3);
    EXPECT_EQ(Dessin(s), (std::vector<std::string>{"VVR.", "VVR.", "RRR.", "...."}));
    // From here on the calls only have to return, as no pixel is checked. The spans reach
    // 4,000,000,000, more than a signed 32-bit integer holds, so clipping can't rest on a plain
    // int32_t width.
    s.DrawBox(-2000000000, -2000000000, 2000000000, 2000000000);
    s.DrawEllipse(-2000000000, 5, 2000000000, 2000000000);
    s.DrawCircle(2, 2, 2000000000);
    s.DrawLine(-2000000000, -1, 2000000000, 3);
    s.DrawText(-2000000000, 2000000000, "x");
    // A surface built without a size must accept drawing too.
    Surface vide;
    vide.DrawBox(0, 0, 5, 5);
}

TEST(Dessin, LineLeavesOutItsEndPoint) {
    Surface s = Preparee(6, 4, RemplissagePlein);
    s.DrawLine(1, 0, 5, 0);
    // Draws 0, 1 and 1, 2; the end point 2, 3 stays empty.
    s.DrawLine(0, 1, 2, 3);
    s.DrawLine(5, 3, 5, 3);  // no length: nothing
    EXPECT_EQ(Dessin(s), (std::vector<std::string>{".RRRR.", "R.....", ".R....", "......"}));
    Surface sansTrait = Preparee(6, 4, RemplissagePlein, TraitAucun);
    sansTrait.DrawLine(0, 0, 5, 0);
    EXPECT_EQ(Dessin(sansTrait)[0], "......");
}

TEST(Dessin, UpwardDiagonalHatchRisesToTheRight) {
    Surface s = Preparee(24, 24, HachuresMontantes, TraitAucun);
    // With no outline the fill ends one pixel early, so 25 is what covers all 24 columns and rows.
    s.DrawBox(0, 0, 25, 25);
    int traces = 0;
    // The border is left out so that both diagonal neighbours of a tested pixel exist.
    for (int32_t y = 1; y < 23; ++y) {
        for (int32_t x = 1; x < 23; ++x) {
            if (s.GetLockedPixel(x, y) == 0) continue;
            ++traces;
            EXPECT_EQ(s.GetLockedPixel(x, y), V);
            // A line rising to the right continues up and right, and leaves the pixel down and
            // right empty.
            EXPECT_EQ(s.GetLockedPixel(x + 1, y - 1), V) << x << "," << y;
            EXPECT_EQ(s.GetLockedPixel(x + 1, y + 1), 0) << x << "," << y;
        }
    }
    // Between 48 and 121 of the 484 pixels must be set, which rules out an empty surface as well
    // as a solid fill.
    EXPECT_GT(traces, 22 * 22 / 10);
    EXPECT_LT(traces, 22 * 22 / 4);
}

TEST(Dessin, CircleFillsItsBoundingBox) {
    Surface s = Preparee(20, 20, RemplissagePlein);
    s.DrawCircle(10, 10, 5);
    // Ordered sets, so the first and last elements are the extremes of what was drawn: centre 10
    // and radius 5 give 5 to 14, the far edge being left out as for boxes.
    std::set<int32_t> xs, ys;
    for (int32_t y = 0; y < 20; ++y) {
        for (int32_t x = 0; x < 20; ++x) {
            if (s.GetLockedPixel(x, y) != 0) xs.insert(x), ys.insert(y);
        }
    }
    ASSERT_FALSE(xs.empty());
    EXPECT_EQ(*xs.begin(), 5);
    EXPECT_EQ(*xs.rbegin(), 14);
    EXPECT_EQ(*ys.begin(), 5);
    EXPECT_EQ(*ys.rbegin(), 14);
    EXPECT_EQ(s.GetLockedPixel(10, 10), V);
    EXPECT_EQ(s.GetLockedPixel(10, 5), R);
    EXPECT_EQ(s.GetLockedPixel(5, 5), 0);
}

TEST(Dessin, TextIsDrawnInTheForeColourOnItsCell) {
    ApplicationGraphique();
    Surface s(60, 40);
    // A background that is neither black nor the text's white, so that any blended or wrongly
    // filled pixel is caught below.
    s.BltColorFill({}, 0x1234);
    s.SetForeColor(Blanc);
    s.DrawText(10, 12, "Hé#&$");
    int traces = 0;
    for (int32_t y = 0; y < 40; ++y) {
        for (int32_t x = 0; x < 60; ++x) {
            const uint16_t p = s.GetLockedPixel(x, y);
            if (p == 0x1234) continue;
            ++traces;
            EXPECT_EQ(p, 0xFFFF) << "not antialiased";
            // The y given is the top of the cell, not the baseline, and the cell is 16 pixels
            // high. On the left, one pixel before x is tolerated.
            EXPECT_GE(y, 12);
            EXPECT_LT(y, 12 + 16);
            EXPECT_GE(x, 9);
        }
    }
    EXPECT_GT(traces, 20);
    // QFontInfo reports the font really found, so a substitute is named here instead of causing
    // puzzling pixel differences.
    EXPECT_EQ(QFontInfo(QFont("Liberation Sans")).family(), "Liberation Sans") << "fonts-liberation2 missing";
}

// Texts come from a cache of their pixels per font and text: each must still give, wherever it is
// drawn and clipped and in whatever colour, the pixels the painter draws for it straight onto the
// surface (non-antialiased, the cell's top-left at (x, y)). The same texts come back in other colours,
// fonts and places, so that anything kept from an earlier drawing shows.
TEST(Dessin, TextsFromTheCacheAreThoseOfThePainter) {
    ApplicationGraphique();
    const int32_t L = 90, H = 40;
    // Builds the reference: the text is drawn on a transparent layer, then copied to a surface as
    // full pixels or not at all.
    auto painter = [&](const Police& p, int32_t x, int32_t y, const std::string& texte, uint32_t couleur, uint16_t fond) {
        QFont f("Liberation Sans");
        // Points to pixels at 96 per inch, rounded: 12 gives 16, 8 gives 11 and 14 gives 19.
        f.setPixelSize(static_cast<int>(p.Taille * 96.0 / 72.0 + 0.5));
        f.setBold(p.Gras);
        f.setItalic(p.Italique);
        f.setUnderline(p.Souligne);
        f.setStyleStrategy(QFont::NoAntialias);
        f.setHintingPreference(QFont::PreferFullHinting);
        QImage calque(L, H, QImage::Format_ARGB32_Premultiplied);
        calque.fill(Qt::transparent);
        {
            // The inner block ends the painter before the layer's pixels are read.
            QPainter q(&calque);
            q.setRenderHint(QPainter::Antialiasing, false);
            q.setRenderHint(QPainter::TextAntialiasing, false);
            q.setFont(f);
            q.setPen(QColor(255, 0, 0));
            // QPainter places text by its baseline, hence the ascent added to the top of the cell.
            q.drawText(x, y + QFontMetrics(f).ascent(), QString::fromUtf8(texte.c_str()));
        }
        Surface s(L, H);
        s.BltColorFill({}, fond);
        for (int32_t j = 0; j < H; ++j) {
            for (int32_t i = 0; i < L; ++i) {
                const QRgb c = calque.pixel(i, j);
                // Red serves only as a marker for the glyph; the requested colour is applied here,
                // by the same conversion as elsewhere.
                if (qAlpha(c) >= 128 && qRed(c) >= 128) s.SetLockedPixel(i, j, Surface::VersPixel(couleur));
            }
        }
        return s;
    };
    const Police normale{}, grande{"Arial", 12.0, true, false, false}, petite{"Arial", 8.0, false, false, false},
        penchee{"Arial", 14.0, false, true, true};
    struct Cas {
        std::string texte;
        Police police;
        uint32_t couleur;
        int32_t x, y;
    };
    // Repeats follow each other with one thing changed, colour, font or place. Some cross an edge,
    // such as x = -6, y = -7 or x = 88 on a width of 90, and x = -1000 lies wholly outside.
    const std::vector<Cas> cas = {
        {"Hé#&$", normale, Blanc, 10, 12},      {"Hé#&$", normale, Rouge, 10, 12},    {"Hé#&$", petite, Vert, 3, 3},
        {"Hé#&$", grande, Vert, 3, 3},
        {"-37", normale, 0x123456, -6, 5},      {"-37", normale, Vert, 70, 30},       {"-37", penchee, Blanc, 20, -7},
        {"Bonjour le monde", petite, Rouge, 0, 0}, {"Bonjour le monde", normale, Blanc, 40, 20},
        {"gjpq ÀÉ", penchee, Vert, 5, 25},      {"gjpq ÀÉ", penchee, 0x808080, 5, 25}, {"W", normale, Rouge, 88, 10},
        {"W", normale, Blanc, -1000, 10},       {"12", normale, Vert, 30, 30},
    };
    for (size_t k = 0; k < cas.size(); ++k) {
        const Cas& c = cas[k];
        // Alternating backgrounds reveal a text that brings along pixels from an earlier surface.
        const uint16_t fond = k % 2 == 0 ? 0 : 0x1234;
        Surface s(L, H);
        s.BltColorFill({}, fond);
        s.SetFont(c.police);
        s.SetForeColor(c.couleur);
        s.DrawText(c.x, c.y, c.texte);
        const Surface attendu = painter(c.police, c.x, c.y, c.texte, c.couleur, fond);
        int differences = 0, traces = 0;
        for (int32_t y = 0; y < H; ++y) {
            for (int32_t x = 0; x < L; ++x) {
                // Counted instead of expected one by one, so a bad case gives one failure, not up
                // to 3600.
                differences += s.GetLockedPixel(x, y) != attendu.GetLockedPixel(x, y);
                traces += attendu.GetLockedPixel(x, y) != fond;
            }
        }
        EXPECT_EQ(differences, 0) << "case " << k << ": \"" << c.texte << "\" at " << c.x << ", " << c.y;
        // The text at -1000 leaves no pixel; elsewhere the reference must contain some, or two
        // blank surfaces would agree.
        if (c.x > -100) {
            EXPECT_GT(traces, 0) << "case " << k;
        }
    }
}
