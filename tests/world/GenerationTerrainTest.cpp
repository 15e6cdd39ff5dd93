// The ground of a new map: the seeds and growth passes, the autotiling of the four neighbours, the
// progress shown while it grows, and the roads between the castles.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <queue>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "base/Hasard.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/EcranChargement.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuMonde.h"

namespace {

// Default terrain types: 0 earth, 1 grass, 2 forest, 3 water, 4 rock, 5 road.
constexpr int16_t kRoute = 5;

// A preparer adding world type 4 (index 3) with the relief and the growth passes of types 0 to 5.
auto AvecTypeDeMonde(float relief, std::array<int, 6> surfaces, int route = 0) {
    return [=](DossierTest& d) {
        std::string t = d.Lire("Donnees/Francais/Terrain.ini");
        const auto pos = t.find("NombreTypesMondes=3");
        t.replace(pos, 19, "NombreTypesMondes=4");
        t += "\n[Monde_4]\nNom=Essai\nRelief=" + std::to_string(relief) + "\n";
        for (int k = 0; k < 6; ++k) t += "SurfaceTerrain(" + std::to_string(k) + ")=" + std::to_string(surfaces[k]) + "\n";
        t += "Route=" + std::to_string(route) + "\n";
        d.Ecrire("Donnees/Francais/Terrain.ini", t);
    };
}

int16_t Type(MondeTest& m, int32_t c, int32_t l) { return m.Monde().Param_TerrainCategorie(l * m.Monde().Largeur + c); }
int16_t Apparence(MondeTest& m, int32_t c, int32_t l) {
    return m.Monde().Param_TerrainApparence(l * m.Monde().Largeur + c);
}

TEST(Reformer_Terrain, EveryMaskOfTheFourNeighboursGivesItsTile) {
    // north, south, west, east filled → the tile (0: the cell itself becomes empty).
    struct Cas {
        bool n, s, o, e;
        int16_t tuile;
    } cas[] = {
        {1, 1, 1, 1, 1},  {0, 1, 0, 0, 2},  {1, 0, 0, 0, 3},  {0, 0, 0, 1, 4},  {0, 0, 1, 0, 5},  {1, 1, 0, 0, 6},
        {0, 0, 1, 1, 7},  {0, 1, 1, 1, 8},  {1, 0, 1, 1, 9},  {1, 1, 0, 1, 10}, {1, 1, 1, 0, 11}, {0, 1, 0, 1, 12},
        {0, 1, 1, 0, 13}, {1, 0, 0, 1, 14}, {1, 0, 1, 0, 15}, {0, 0, 0, 0, 0},
    };
    for (const auto& c : cas) {
        MondeTest m(7, 7);
        m.Terrain(4, 3, 3, 3, 3);  // the cell looked at, rock
        // Neighbours of other types: any filled type counts.
        if (c.n) m.Terrain(1, 3, 2, 3, 2);
        if (c.s) m.Terrain(2, 3, 4, 3, 4);
        if (c.o) m.Terrain(3, 2, 3, 2, 3);
        if (c.e) m.Terrain(5, 4, 3, 4, 3);
        m.Monde().Reformer_Terrain();
        SCOPED_TRACE(::testing::Message() << c.n << c.s << c.o << c.e);
        if (c.tuile == 0) {
            EXPECT_EQ(Type(m, 3, 3), 0);
            EXPECT_EQ(Apparence(m, 3, 3), 0);
        } else {
            EXPECT_EQ(Type(m, 3, 3), 4);
            EXPECT_EQ(Apparence(m, 3, 3), c.tuile);
        }
    }
}

TEST(Reformer_Terrain, LoneCellsGoPairsFaceEachOtherAndRowsWrap) {
    MondeTest m(10, 6);
    m.Terrain(3, 2, 1, 2, 1);                  // alone
    m.Terrain(1, 5, 1, 6, 1);                  // side by side
    m.Terrain(2, 9, 3, 9, 3).Terrain(2, 0, 4, 0, 4);  // last cell of row 3, first of row 4
    m.Monde().Reformer_Terrain();
    EXPECT_EQ(Type(m, 2, 1), 0);
    EXPECT_EQ(Apparence(m, 5, 1), 4);  // east filled
    EXPECT_EQ(Apparence(m, 6, 1), 5);  // west filled
    EXPECT_EQ(Apparence(m, 0, 4), 5);  // its west is the last cell of the row above
    EXPECT_EQ(Apparence(m, 9, 3), 4);
    EXPECT_EQ(m.Monde().Diagonale, m.Monde().Longueur_Diagonale());
}

// Every cell against the rule read cell by cell (a neighbour outside the array is empty ground, a cell
// emptied is read empty by the cells after it), on the borders and corners of grids of every shape,
// with a row width of 0, of the array's length, and beyond it.
TEST(Reformer_Terrain, EveryCellOfEveryShapeAsTheRuleReadsIt) {
    std::mt19937 g(7);
    for (const auto& [largeur, hauteur, ecart] : {std::array<int32_t, 3>{1, 1, 0}, {1, 6, 0}, {6, 1, 0}, {3, 3, 0},
                                                  {7, 4, 0}, {20, 13, 0}, {5, 5, -5}, {4, 4, 1000}, {9, 2, 17}}) {
        for (int densite = 1; densite <= 4; ++densite) {
            MondeTest m(largeur, hauteur);
            auto& monde = m.Monde();
            monde.Largeur = largeur + ecart;
            const int32_t n = monde.NombreCases();
            std::vector<int16_t> attendu(static_cast<size_t>(n));
            for (int32_t i = 0; i < n; ++i) {
                const int16_t t = std::uniform_int_distribution<int>(0, 4)(g) < densite
                                      ? static_cast<int16_t>(std::uniform_int_distribution<int>(-1, 3)(g))
                                      : int16_t{0};
                monde.Param_TerrainCategorie(i, t);
                monde.Param_TerrainApparence(i, 0);
                attendu[static_cast<size_t>(i)] = t;
            }
            std::vector<int16_t> tuiles(static_cast<size_t>(n), 0);
            const auto plein = [&](int64_t j) { return j >= 0 && j < n && attendu[static_cast<size_t>(j)] > 0; };
            const int64_t l = monde.Largeur;
            for (int64_t i = 0; i < n; ++i) {
                if (attendu[static_cast<size_t>(i)] <= 0) continue;
                const bool no = plein(i - l), su = plein(i + l), ou = plein(i - 1), es = plein(i + 1);
                // north, south, west, east → the tile, as the table of the test above.
                const int16_t table[2][2][2][2] = {{{{0, 4}, {5, 7}}, {{2, 12}, {13, 8}}}, {{{3, 14}, {15, 9}}, {{6, 10}, {11, 1}}}};
                const int16_t tuile = table[no][su][ou][es];
                if (tuile == 0) attendu[static_cast<size_t>(i)] = 0;
                else tuiles[static_cast<size_t>(i)] = tuile;
            }
            monde.Reformer_Terrain();
            SCOPED_TRACE(::testing::Message() << largeur << " x " << hauteur << " width " << l << " density " << densite);
            for (int32_t i = 0; i < n; ++i) {
                ASSERT_EQ(monde.Param_TerrainCategorie(i), attendu[static_cast<size_t>(i)]) << i;
                ASSERT_EQ(monde.Param_TerrainApparence(i), tuiles[static_cast<size_t>(i)]) << i;
            }
        }
    }
}

TEST(Generer_Monde, NoReliefSeedsNothing) {
    MondeTest m(30, 20, AvecTypeDeMonde(0.0f, {0, 5, 5, 5, 5, 0}));
    m.Monde().Generer_Monde(3);
    EXPECT_EQ(m.Monde().TypeTerrain, 3);
    EXPECT_EQ(m.Monde().NombreCases(), 31 * 21 + 1);
    for (int32_t i = 0; i < m.Monde().NombreCases(); ++i) {
        ASSERT_EQ(m.Monde().Param_TerrainCategorie(i), 0) << i;
        ASSERT_EQ(m.Monde().Param_TerrainApparence(i), 0) << i;
    }
}

TEST(Generer_Monde, SeedsRoundToTheirTypeAndTypesWithoutPassesAreRemoved) {
    // Relief 1: every cell is seeded; r2 × 4 + 1 rounds halves to even. Type 3 has no pass: removed.
    MondeTest m(3, 1, AvecTypeDeMonde(1.0f, {0, 1, 1, 0, 1, 0}));
    // Cells 0..7, each two draws: the seed draw (above 0) and the type draw.
    ostra::Hasard::Scripter({0.5f, 0.0f, 0.5f, 0.125f, 0.5f, 0.375f, 0.5f, 0.5f,
                             0.5f, 0.625f, 0.5f, 0.75f, 0.5f, 0.875f, 0.5f, 0.99f});
    // Growth draws that only a cell ringed by its type would pass: nothing grows.
    ostra::Hasard::Scripter(std::vector<float>(200, 0.9999f));
    m.Monde().Generer_Monde(3);
    ostra::Hasard::Reinitialiser();
    // 0 → 1; 0.5 → 1.5 → 2; 1.5 → 2.5 → 2; 2 → 3 removed; 2.5 → 3.5 → 4; 3 → 4; 3.5 → 4.5 → 4; 3.96 → 5 removed.
    const int16_t attendus[] = {1, 2, 2, 0, 4, 4, 4, 0};
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(m.Monde().Param_TerrainCategorie(i), attendus[i]) << i;
}

TEST(Generer_Monde, GrowthTakesOnlyEmptyCells) {
    // Every cell seeded: a grass cell ringed by forest keeps its grass through the forest's passes,
    // though all eight of its neighbours are forest.
    MondeTest m(3, 3, AvecTypeDeMonde(1.0f, {0, 3, 3, 3, 3, 0}));
    std::vector<float> tirages;
    for (int32_t i = 0; i < 16; ++i) {
        tirages.push_back(0.5f);
        tirages.push_back(i == 4 ? 0.0f : 0.25f);  // cell 4 (row 1, column 1) grass, the others forest
    }
    ostra::Hasard::Scripter(tirages);
    m.Monde().Generer_Monde(3);
    ostra::Hasard::Reinitialiser();
    EXPECT_EQ(Type(m, 1, 1), 1);
    EXPECT_EQ(Apparence(m, 1, 1), 1);
    EXPECT_EQ(Type(m, 0, 0), 2);
}

TEST(Generer_Monde, GrowthSpreadsFromSeedsIntoEmptyGround) {
    // One grass seed on an empty map: its seven passes grow a patch around it.
    MondeTest m(9, 9, AvecTypeDeMonde(0.001f, {0, 6, 0, 0, 0, 0}));
    std::vector<float> tirages;
    for (int32_t i = 0; i < 100; ++i) tirages.push_back(i == 4 * 10 + 4 ? 0.9999f : 0.0f);
    // (Largeur + 1) × (Hauteur + 1) = 100 cells; cell 44 alone is seeded, its type draw right after.
    tirages.insert(tirages.begin() + 45, 0.0f);
    ostra::Hasard::Scripter(tirages);
    ostra::Hasard::DefinirEtat(99);
    m.Monde().Generer_Monde(3);
    ostra::Hasard::Reinitialiser();
    int32_t herbe = 0;
    for (int32_t i = 0; i < m.Monde().NombreCases(); ++i) herbe += m.Monde().Param_TerrainCategorie(i) == 1;
    EXPECT_EQ(m.Monde().Param_TerrainCategorie(44), 1);
    EXPECT_GT(herbe, 4);
}

TEST(Generer_Monde, ProgressGoesFromZeroToAHundred) {
    // Passes for the base type too: the share of the passes done, never below 0.
    MondeTest m(12, 12, AvecTypeDeMonde(0.05f, {2, 1, 0, 3, 0, 0}));
    auto* ecran = new ostra::EcranChargementMemoire;
    m.Etat().Chargement.reset(ecran);
    m.Monde().Generer_Monde(3);
    const std::string etiquette = m.Parametres().Etiquette_Chargement(1);
    std::vector<std::string> textes;
    for (const auto& e : ecran->etapes) {
        EXPECT_EQ(e.Pourcentage, 30);
        ASSERT_EQ(e.Texte.rfind(etiquette, 0), 0u);
        textes.push_back(e.Texte.substr(etiquette.size()));
    }
    // Six types (0..5) counted alike: type 0 passes 0, 1, 2 of 2; type 1 passes 0, 1 of 1; type 3 passes
    // 0..3 of 3: (t + k / n) / 6.
    const std::vector<std::string> attendus = {"00 %", "08 %", "17 %", "17 %", "33 %", "50 %", "56 %", "61 %", "67 %"};
    EXPECT_EQ(textes, attendus);
}

// The cells of road reachable from a cell through road cells, by the eight neighbours.
std::vector<bool> Atteignables(MondeTest& m, int32_t depart) {
    const auto& monde = m.Monde();
    const int32_t l = monde.Largeur;
    const int32_t h = monde.Hauteur;
    std::vector<bool> vu(static_cast<size_t>(l * h), false);
    std::queue<int32_t> file;
    vu[static_cast<size_t>(depart)] = true;
    file.push(depart);
    while (!file.empty()) {
        const int32_t i = file.front();
        file.pop();
        for (int dl = -1; dl <= 1; ++dl)
            for (int dc = -1; dc <= 1; ++dc) {
                const int32_t c = i % l + dc;
                const int32_t r = i / l + dl;
                if (c < 0 || r < 0 || c >= l || r >= h) continue;
                const int32_t j = r * l + c;
                if (vu[static_cast<size_t>(j)] || monde.Param_TerrainCategorie(j) != kRoute) continue;
                vu[static_cast<size_t>(j)] = true;
                file.push(j);
            }
    }
    return vu;
}

TEST(Contruire_Routes2, RoadsLinkEveryCastle) {
    for (const double graine : {1.0, 2.0, 3.0}) {
        MondeTest m(60, 50);
        ostra::Hasard::Reinitialiser();
        ostra::Hasard::Randomize(graine);
        m.Monde().Generer_Monde(0);
        const int32_t positions[5][2] = {{200, 160}, {1500, 300}, {1700, 1300}, {300, 1350}, {900, 800}};
        for (const auto& p : positions) {
            const int32_t f = m.Fief();
            auto& c = m.Etat().Chateaux(f);
            c.PositionX = p[0];
            c.PositionY = p[1];
            c.Largeur = 160;
            c.Hauteur = 128;
        }
        m.Monde().Contruire_Routes2();
        const auto centre = [&](int32_t f) {
            const auto& c = m.Etat().Chateaux(f);
            return m.Monde().TerrainIndice(c.PositionX + c.Largeur / 2, c.PositionY + c.Hauteur / 2);
        };
        const auto vu = Atteignables(m, centre(0));
        for (int32_t f = 0; f < 5; ++f) {
            const auto& c = m.Etat().Chateaux(f);
            EXPECT_TRUE(vu[static_cast<size_t>(centre(f))]) << "seed " << graine << ", castle " << f;
            // The castle's ground, one cell wider on either side, is road.
            for (int32_t x = c.PositionX - 32; x <= c.PositionX + c.Largeur + 32; x += 32)
                for (int32_t y = c.PositionY; y <= c.PositionY + c.Hauteur; y += 32)
                    EXPECT_EQ(m.Monde().Param_TerrainCategorie(m.Monde().TerrainIndice(x, y)), kRoute) << x << "," << y;
        }
    }
}

TEST(Contruire_Routes2, ASingleCastlePavesItsOwnGroundOneCellWider) {
    // An empty map: the walk from the castle to itself paints its centre, (11, 11) and (12, 12), then the
    // castle's ground from x 288 to 416 and y 320 to 384: columns 9 to 13, rows 10 to 12.
    MondeTest m(30, 30, AvecTypeDeMonde(0.0f, {0, 0, 0, 0, 0, 0}, kRoute));
    m.Monde().Generer_Monde(3);
    const int32_t f = m.Fief();
    auto& c = m.Etat().Chateaux(f);
    c.PositionX = 320;
    c.PositionY = 320;
    c.Largeur = 64;
    c.Hauteur = 64;
    m.Monde().Contruire_Routes2();
    for (int32_t l = 0; l < 30; ++l)
        for (int32_t col = 0; col < 30; ++col) {
            const bool route = col >= 9 && col <= 13 && l >= 10 && l <= 12;
            EXPECT_EQ(Type(m, col, l), route ? kRoute : 0) << col << "," << l;
        }
    EXPECT_EQ(Apparence(m, 9, 10), 12);  // south and east
    EXPECT_EQ(Apparence(m, 11, 11), 1);
}

TEST(Contruire_Routes2, AWalkerThatCannotStepLaysNoRoadAndEnds) {
    // Characters that never gather speed: the walker's first step is 0.
    MondeTest m(30, 30, [](DossierTest& d) {
        std::string t = d.Lire("Donnees/Parametres_Persos.ini");
        t.replace(t.find("PersosAcceleration=1"), 20, "PersosAcceleration=0");
        d.Ecrire("Donnees/Parametres_Persos.ini", t);
    });
    for (const int32_t x : {100, 700}) {
        const int32_t f = m.Fief();
        m.Etat().Chateaux(f).PositionX = x;
        m.Etat().Chateaux(f).PositionY = 300;
    }
    m.Monde().Contruire_Routes2();
    for (int32_t i = 0; i < m.Monde().NombreCases(); ++i) ASSERT_NE(m.Monde().Param_TerrainCategorie(i), kRoute) << i;
}

TEST(Contruire_Routes2, NoRoadWithoutFiefsOrOnAWorldTypeWithoutRoadsButTheGridIsAutotiled) {
    MondeTest m(20, 15, AvecTypeDeMonde(0.0f, {0, 0, 0, 0, 0, 0}, 0));
    m.Terrain(1, 3, 3, 4, 3).Terrain(3, 10, 10, 10, 10);
    m.Monde().TypeTerrain = 3;
    const int32_t f = m.Fief();
    m.Etat().Chateaux(f).PositionX = 200;
    m.Monde().Contruire_Routes2();
    int32_t routes = 0;
    for (int32_t i = 0; i < m.Monde().NombreCases(); ++i) routes += m.Monde().Param_TerrainCategorie(i) == kRoute;
    EXPECT_EQ(routes, 0);
    EXPECT_EQ(Apparence(m, 3, 3), 4);
    EXPECT_EQ(Type(m, 10, 10), 0);  // alone: autotiled away
}

TEST(Contruire_Routes2, ACastleAtTheMapsEdgeLaysItsRoadWithoutError) {
    MondeTest m(20, 15);
    m.Monde().Generer_Monde(0);
    for (const auto& p : {std::array<int32_t, 2>{0, 0}, std::array<int32_t, 2>{560, 400}}) {
        const int32_t f = m.Fief();
        auto& c = m.Etat().Chateaux(f);
        c.PositionX = p[0];
        c.PositionY = p[1];
        c.Largeur = 160;
        c.Hauteur = 160;
    }
    EXPECT_NO_THROW(m.Monde().Contruire_Routes2());
    EXPECT_EQ(m.Monde().NombreCases(), 21 * 16 + 1);
}

// A 24 × 16 map of the plains for a fixed seed, one character per cell by terrain type, then its tiles.
std::string Carte(MondeTest& m) {
    const char lettres[] = ".hfer#";
    std::ostringstream os;
    const auto& monde = m.Monde();
    for (int32_t l = 0; l < monde.Hauteur; ++l) {
        for (int32_t c = 0; c < monde.Largeur; ++c) os << lettres[monde.Param_TerrainCategorie(l * monde.Largeur + c)];
        os << '\n';
    }
    os << '\n';
    for (int32_t l = 0; l < monde.Hauteur; ++l) {
        for (int32_t c = 0; c < monde.Largeur; ++c)
            os << "0123456789abcdef"[monde.Param_TerrainApparence(l * monde.Largeur + c) & 15];
        os << '\n';
    }
    return os.str();
}

TEST(Generer_Monde, PlainsOfAFixedSeed) {
    MondeTest m(24, 16);
    ostra::Hasard::Reinitialiser();
    ostra::Hasard::Randomize(2024.0);
    m.Monde().Generer_Monde(0);
    std::ifstream f(std::string(OSTRA_SOURCE_DIR) + "/tests/world/donnees/plaines_24x16.txt");
    ASSERT_TRUE(f) << "golden file missing";
    std::stringstream attendu;
    attendu << f.rdbuf();
    EXPECT_EQ(Carte(m), attendu.str());
}

}  // namespace
