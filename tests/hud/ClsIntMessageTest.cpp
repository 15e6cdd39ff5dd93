#include <gtest/gtest.h>

#include <set>

#include "ApplicationGraphique.h"
#include "hud/widgets/ClsIntMessage.h"

using namespace ostra;

namespace {

constexpr uint32_t Rouge = 255, Bleu = 16711680, Vert = 0x00C000, Blanc = 0xFFFFFF;
constexpr uint16_t Fond = 0x0841;

struct Ligne {
    std::string texte;
    uint32_t couleur;
};

// The surface the writer should leave: each line drawn on its own, 16 pixels apart.
Surface Attendue(int32_t x, int32_t y, const std::vector<Ligne>& lignes) {
    Surface s(200, 100);
    s.BltColorFill({}, Fond);
    for (size_t i = 0; i < lignes.size(); ++i) {
        s.SetForeColor(lignes[i].couleur);
        s.DrawText(x, y + 16 * static_cast<int32_t>(i), lignes[i].texte);
    }
    return s;
}

Surface Ecrite(int32_t x, int32_t y, const std::string& message, uint32_t couleur, bool changer,
               uint32_t couleurSurface = Blanc) {
    Surface s(200, 100);
    s.BltColorFill({}, Fond);
    s.SetForeColor(couleurSurface);
    ClsIntMessage().Afficher(x, y, message, s, static_cast<int32_t>(couleur), changer);
    return s;
}

bool Egales(const Surface& a, const Surface& b) {
    for (int32_t y = 0; y < a.Hauteur(); ++y) {
        for (int32_t x = 0; x < a.Largeur(); ++x) {
            if (a.GetLockedPixel(x, y) != b.GetLockedPixel(x, y)) return false;
        }
    }
    return true;
}

// The colours drawn in the band of rows [y, y + 16).
std::set<uint16_t> Couleurs(const Surface& s, int32_t y) {
    std::set<uint16_t> r;
    for (int32_t j = y; j < y + 16; ++j) {
        for (int32_t x = 0; x < s.Largeur(); ++x) {
            if (s.GetLockedPixel(x, j) != Fond) r.insert(s.GetLockedPixel(x, j));
        }
    }
    return r;
}

}  // namespace

TEST(IntMessage, MarkupColoursAndLineSteps) {
    ApplicationGraphique();
    struct Cas { std::string message; std::vector<Ligne> lignes; } cas[] = {
        {"Or", {{"Or", Vert}}},
        {"&Alerte#suite", {{"Alerte", Rouge}, {"suite", Vert}}},
        {"$Bleu#&Rouge#Base", {{"Bleu", Bleu}, {"Rouge", Rouge}, {"Base", Vert}}},
        {"Fin#", {{"Fin", Vert}}},
        {"a&b$c", {{"a&b$c", Vert}}},                       // marks count only at a line's start
        {"un#deux\rtrois", {{"un#deux", Vert}, {"trois", Vert}}},  // the carriage return wins
        {"&x\r$y#z", {{"x", Rouge}, {"y", Bleu}, {"z", Vert}}},
        {"#bas", {{"", Vert}, {"bas", Vert}}},
    };
    for (const auto& c : cas) {
        const Surface s = Ecrite(12, 8, c.message, Vert, true);
        EXPECT_TRUE(Egales(s, Attendue(12, 8, c.lignes))) << c.message;
        EXPECT_EQ(s.GetForeColor(), Vert) << c.message;
    }
    // Line colours, band by band.
    const Surface s = Ecrite(0, 0, "$AAA#&BBB#CCC", Vert, true);
    EXPECT_EQ(Couleurs(s, 0), std::set<uint16_t>{Surface::VersPixel(Bleu)});
    EXPECT_EQ(Couleurs(s, 16), std::set<uint16_t>{Surface::VersPixel(Rouge)});
    EXPECT_EQ(Couleurs(s, 32), std::set<uint16_t>{Surface::VersPixel(Vert)});
    EXPECT_TRUE(Couleurs(s, 48).empty());
}

TEST(IntMessage, BaseColourFromTheSurfaceWhenNotChanged) {
    ApplicationGraphique();
    const Surface s = Ecrite(0, 0, "&A#B", Vert, false, Blanc);
    EXPECT_TRUE(Egales(s, Attendue(0, 0, {{"A", Rouge}, {"B", Blanc}})));
    EXPECT_EQ(s.GetForeColor(), Blanc);
    const Surface vide = Ecrite(0, 0, "", Vert, true, Blanc);
    EXPECT_EQ(vide.GetForeColor(), Blanc) << "an empty text touches nothing";
    EXPECT_TRUE(Egales(vide, Attendue(0, 0, {})));
}

TEST(IntMessage, ManyLinesDoNotExhaustTheStack) {
    ApplicationGraphique();
    std::string long_(200000, '#');
    const Surface s = Ecrite(0, 0, long_ + "x", Vert, true);
    EXPECT_TRUE(Egales(s, Attendue(0, 0, {})));
}

TEST(IntMessage, LineCountAndCell) {
    const ClsIntMessage m;
    struct Cas { const char* texte; int16_t lignes; } cas[] = {
        {"", 1}, {"a", 1}, {"a#b", 2}, {"a#", 2}, {"##", 3}, {"a\rb", 1}, {"&a#$b\r#", 3},
    };
    for (auto c : cas) EXPECT_EQ(m.Nombre_Lignes(c.texte), c.lignes) << c.texte;
    EXPECT_EQ(m.Nombre_Lignes(std::string(40000, '#')), 32767);
    EXPECT_EQ(m.Largeur_Caractere(), 7);
    EXPECT_EQ(m.Hauteur_Caractere(), 16);
    EXPECT_EQ(m.Caractere_RetourLigne(), "#");
}

// Lines too wide for the width given (7 pixels a character) are cut after their last word that fits,
// each new line keeping its colour mark; the breaks are the text's own kind.
TEST(IntMessage, LinesCutToAWidth) {
    const ClsIntMessage m;
    struct Cas { const char* texte; int32_t largeur, lignesMax; const char* attendu; } cas[] = {
        {"un deux trois", 13 * 7, 0, "un deux trois"},              // fits exactly
        {"un deux trois", 12 * 7, 0, "un deux#trois"},              // one character too many
        {"un deux trois", 12 * 7 + 6, 0, "un deux#trois"},          // a part of a cell is no cell
        {"un deux trois quatre", 9 * 7, 0, "un deux#trois#quatre"},
        {"&rouge vif et long#bleu", 8 * 7, 0, "&rouge#&vif et#&long#bleu"},  // the mark is not counted, and repeated
        {"$abcdefghij", 4 * 7, 0, "$abcd#$efgh#$ij"},                // no space: cut inside the word
        {"é é é é é", 3 * 7, 0, "é é#é é#é"},                       // characters, not bytes
        {"ab cd\ref gh ij", 5 * 7, 0, "ab cd\ref gh\rij"},           // carriage-return lines cut by carriage returns
        {"abc#", 5 * 7, 0, "abc#"},                                 // fits: its own breaks kept
        {"a#b\rc", 3 * 7, 0, "a#b\rc"},
        {"a b c d e f", 3 * 7, 2, "a b#..."},                        // at most two lines, the last with dots
        {"abcdefgh ijkl", 6 * 7, 1, "abc..."},
        {"un deux", 0, 0, "un deux"},                               // no width: as it is
    };
    for (const Cas& c : cas) EXPECT_EQ(m.Couper_Lignes(c.texte, c.largeur, c.lignesMax), c.attendu) << c.texte << " / " << c.largeur;
}
