// Paths: the greedy search over eight directions, the smoothing passes and the walk along waypoints.
// Cells are 32 × 32 pixels (diagonal moves 22 pixels on each axis); a race-0 character is 32 × 48, so
// the ground under a point (x, y) is read at (x, y + 16); a point belongs to the cell whose corner is
// nearest.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MondeTest.h"
#include "engine/state/ClsJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuMonde.h"

namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

constexpr int16_t kEau = 3;    // speed 0.4
constexpr int16_t kRoche = 4;  // made impassable (speed 0) for these tests

// Rock cannot be walked at all.
void RocheInfranchissable(DossierTest& d) {
    std::string terrain = d.Lire("Donnees/Francais/Terrain.ini");
    const auto section = terrain.find("[Terrain_4]");
    const auto cle = terrain.find("CoefVitesse=", section);
    terrain.replace(cle, terrain.find('\n', cle) - cle, "CoefVitesse=0");
    d.Ecrire("Donnees/Francais/Terrain.ini", terrain);
}

struct CheminTest : testing::Test {
    MondeTest m{20, 15, RocheInfranchissable};
    int32_t f = m.Fief();
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 64, 48, f));

    void Regle(int16_t mode) { m.Etat().Jeu->Definir_Regle(2, mode); }
    void Planifier(int32_t x, int32_t y) {
        p.DirectionX = x;
        p.DirectionY = y;
        p.Calculer_Chemin(m.Monde());
    }
    Points Chemin() const {
        Points r;
        for (int32_t k = 1; k <= p.CheminX.Count(); ++k) r.emplace_back(p.CheminX(k), p.CheminY(k));
        return r;
    }
    void Poser(const Points& points) {
        p.CheminX.Vider();
        p.CheminY.Vider();
        for (const auto& [x, y] : points) {
            p.CheminX.Add(x);
            p.CheminY.Add(y);
        }
    }
};

// ---- The search.

TEST_F(CheminTest, NoSearchGivesTheDestinationAlone) {
    struct Cas {
        const char* quoi;
        int16_t mode;
        bool volant, mort;
        int32_t x, y;
    };
    for (const Cas c : {Cas{"rule 0", 0, false, false, 400, 300}, Cas{"negative rule", -1, false, false, 400, 300},
                        Cas{"flying", 2, true, false, 400, 300}, Cas{"a ghost", 1, false, true, 400, 300},
                        Cas{"within one cell", 2, false, false, 96, 16}}) {
        SCOPED_TRACE(c.quoi);
        Regle(c.mode);
        p.Definir_Volant(c.volant);
        p.Actualiser_Bonus();
        p.Vie = c.mort ? 0 : p.MaxVie;
        Planifier(c.x, c.y);
        EXPECT_EQ(Chemin(), (Points{{c.x, c.y}}));
        EXPECT_TRUE(p.Definir_CheminComplet());
    }
}

TEST_F(CheminTest, AStraightRunIsOneWaypointAfterTheFirst) {
    Regle(1);
    Planifier(400, 48);
    // Right every time: the first point, then one waypoint at the run's end, replaced by the destination.
    EXPECT_EQ(Chemin(), (Points{{96, 48}, {400, 48}}));
    Planifier(64 + 2 * 32 + 1, 48);
    EXPECT_EQ(Chemin(), (Points{{96, 48}, {129, 48}}));
}

TEST_F(CheminTest, TiesGoToTheEarliestDirection) {
    Regle(1);
    // At (96, 48) the wall blocks the way right; up and down cost the same, and up comes first.
    m.Terrain(kRoche, 4, 1, 4, 3);
    Planifier(256, 48);
    ASSERT_GE(p.CheminX.Count(), 2);
    EXPECT_EQ(Chemin()[1], (std::pair<int32_t, int32_t>{96, 16}));
}

TEST_F(CheminTest, APathGoesAroundAnObstacle) {
    Regle(1);
    m.Terrain(kRoche, 4, 1, 4, 3);  // a wall of rock, column 4, rows 1 to 3
    Planifier(256, 48);
    // Worked out by hand from the cost table: right, up (tie with down), up-right over the wall's top,
    // right, down-right, right, down-right; the last point becomes the destination.
    EXPECT_EQ(Chemin(), (Points{{96, 48}, {96, 16}, {118, -6}, {150, -6}, {172, 16}, {204, 16}, {256, 48}}));
    EXPECT_TRUE(p.Definir_CheminComplet());
}

TEST_F(CheminTest, SmoothingKeepsTheWaypointsThatGoAroundTheObstacle) {
    Regle(2);
    m.Terrain(kRoche, 4, 1, 4, 3);
    Planifier(256, 48);
    const Points chemin = Chemin();
    // The corners next to the wall stay (their shortcuts cross rock); the path still ends at the
    // destination and none of its waypoints is on rock.
    ASSERT_GE(chemin.size(), 3u);
    EXPECT_LT(chemin.size(), 7u);
    EXPECT_EQ(chemin.front(), (std::pair<int32_t, int32_t>{96, 48}));
    EXPECT_EQ(chemin[1], (std::pair<int32_t, int32_t>{96, 16}));
    EXPECT_EQ(chemin.back(), (std::pair<int32_t, int32_t>{256, 48}));
    for (const auto& [x, y] : chemin) EXPECT_NE(m.Monde().CoefVitesseSimple(x, y + 16), 0.0f) << x << "," << y;
}

TEST_F(CheminTest, AnUnreachablePointEndsTheSearch) {
    Regle(1);
    // The destination sits in a ring of rock: the search turns back on itself or runs out of waypoints,
    // and the path still ends at the destination.
    m.Terrain(kRoche, 8, 1, 12, 5);
    m.Terrain(0, 10, 3, 10, 3);
    Planifier(320, 80);
    ASSERT_GE(p.CheminX.Count(), 1);
    EXPECT_LE(p.CheminX.Count(), 1024);
    EXPECT_EQ(Chemin().back(), (std::pair<int32_t, int32_t>{320, 80}));
    EXPECT_TRUE(p.Definir_CheminComplet());
}

TEST_F(CheminTest, ASearchAlongTheMapEdgeStaysFinite) {
    Regle(2);
    // From the top-left corner to the top-right one along the first row: off the map the ground counts
    // as plain, so the run is straight.
    p.PositionX = 0;
    p.PositionY = -16;
    Planifier(19 * 32, -16);
    EXPECT_EQ(Chemin(), (Points{{32, -16}, {608, -16}}));
    // Into the corner below a wall of rock along the edge: still one bounded path to the destination.
    m.Terrain(kRoche, 5, 0, 5, 13);
    Planifier(19 * 32, -16);
    EXPECT_LE(p.CheminX.Count(), 1024);
    EXPECT_EQ(Chemin().back(), (std::pair<int32_t, int32_t>{608, -16}));
}

TEST_F(CheminTest, ChasingAWalkingCharacterPlansTwoWaypointsAndAPartialPath) {
    Regle(2);
    auto& cible = m.Etat().Persos(m.Perso(0, 500, 300, f));
    p.IndicePerso = cible.Numero;
    p.Action = ActionsPerso::AttaquerPerso;
    cible.EnDeplacement = true;
    Planifier(500, 300);
    EXPECT_EQ(p.CheminX.Count(), 2);
    EXPECT_FALSE(p.Definir_CheminComplet());
    EXPECT_EQ(Chemin().back(), (std::pair<int32_t, int32_t>{500, 300}));
    // A target standing still, or another action, plans the whole path.
    cible.EnDeplacement = false;
    Planifier(500, 300);
    EXPECT_TRUE(p.Definir_CheminComplet());
    cible.EnDeplacement = true;
    p.Action = ActionsPerso::AllerDonner;
    Planifier(500, 300);
    EXPECT_TRUE(p.Definir_CheminComplet());
}

TEST_F(CheminTest, VerticalMovesUseTheCellWidth) {
    // Cells twice as high as wide: one step up is still 32 pixels.
    m.Monde().HauteurCase = 64;
    Regle(1);
    Planifier(64, 48 + 200);
    ASSERT_GE(p.CheminX.Count(), 2);
    EXPECT_EQ(Chemin()[0], (std::pair<int32_t, int32_t>{64, 80}));
}

// ---- Smoothing.

TEST_F(CheminTest, SmoothingDropsAWaypointWhoseShortcutStaysOnOneGround) {
    p.LongueurPas = 4;
    struct Cas {
        const char* quoi;
        Points avant, apres;
        bool retire;
    };
    m.Terrain(kEau, 4, 3, 6, 5);  // water across the diagonal from (64, 48) to (320, 240)
    for (const Cas& c : {
             Cas{"on one line", {{64, 48}, {192, 48}, {320, 48}}, {{64, 48}, {320, 48}}, true},
             Cas{"off the line", {{64, 48}, {192, 80}, {320, 48}}, {{64, 48}, {320, 48}}, true},
             Cas{"shortcut through water", {{64, 48}, {64, 240}, {320, 240}}, {{64, 48}, {64, 240}, {320, 240}}, false},
             Cas{"two waypoints", {{64, 48}, {320, 48}}, {{64, 48}, {320, 48}}, false},
             // One pass drops one of two removable points: after the first drop the index is the last.
             Cas{"four on a line", {{64, 48}, {160, 48}, {256, 48}, {352, 48}}, {{64, 48}, {256, 48}, {352, 48}}, true},
         }) {
        SCOPED_TRACE(c.quoi);
        Poser(c.avant);
        EXPECT_EQ(p.Lisser_Chemin(), c.retire);
        EXPECT_EQ(Chemin(), c.apres);
    }
}

TEST_F(CheminTest, SmoothingSeesFasterGroundAsAChangeToo) {
    p.LongueurPas = 4;
    m.Terrain(5, 5, 1, 5, 1);  // one cell of road on the line y = 16 (read at y + 16 = 32, row 1)
    Poser({{64, 16}, {192, 48}, {320, 16}});
    EXPECT_FALSE(p.Lisser_Chemin());
    EXPECT_EQ(p.CheminX.Count(), 3);
}

TEST_F(CheminTest, SmoothingStepsOfZeroOrTooLongEnd) {
    struct Cas {
        int32_t pas;
        bool retire;
    };
    // A step of 0 cannot walk: nothing is dropped. A step whose square exceeds a 16-bit count walks at
    // the longest step allowed.
    for (const Cas c : {Cas{0, false}, Cas{-3, false}, Cas{181, true}, Cas{182, true}, Cas{100000, true}}) {
        SCOPED_TRACE(c.pas);
        p.LongueurPas = c.pas;
        Poser({{64, 48}, {192, 48}, {320, 48}});
        EXPECT_EQ(p.Lisser_Chemin(), c.retire);
        EXPECT_EQ(p.CheminX.Count(), c.retire ? 2 : 3);
    }
}

TEST_F(CheminTest, ALongStepStillSeesTheTerrainOfTheShortcut) {
    // With a bounded step the walk samples at most 181 pixels apart, so a band of water wider than that
    // along the shortcut is seen.
    m.Terrain(kEau, 2, 5, 16, 11);
    p.LongueurPas = 30000;
    Poser({{64, 48}, {576, 48}, {576, 400}});
    EXPECT_FALSE(p.Lisser_Chemin());
    EXPECT_EQ(p.CheminX.Count(), 3);
}

// ---- The walk.

TEST_F(CheminTest, AStepGoesTowardTheFirstWaypoint) {
    Regle(0);
    p.DirectionX = 164;
    p.DirectionY = 48;
    p.EnDeplacement = true;
    p.Longueur_Pas = 10;
    EXPECT_TRUE(p.Marcher());
    EXPECT_EQ(p.PositionX, 74);
    EXPECT_EQ(p.PositionY, 48);
    // A step that reaches the last waypoint lands on the destination and ends the walk.
    p.Longueur_Pas = 91;
    EXPECT_FALSE(p.Marcher());
    EXPECT_EQ(p.PositionX, 164);
    EXPECT_EQ(p.PositionY, 48);
    // Not walking: nothing happens.
    p.DirectionX = 300;
    EXPECT_FALSE(p.Marcher());
    EXPECT_EQ(p.PositionX, 164);
}

TEST_F(CheminTest, AStepThatPassesAWaypointGoesOnTowardTheNext) {
    Regle(1);
    p.DirectionX = 400;
    p.DirectionY = 48;
    p.EnDeplacement = true;
    p.Longueur_Pas = 40;
    // Path (96, 48), (400, 48): the first waypoint is 32 away, within the step.
    EXPECT_TRUE(p.Marcher());
    EXPECT_EQ(p.PositionX, 104);
    EXPECT_EQ(p.PositionY, 48);
    EXPECT_EQ(Chemin(), (Points{{400, 48}}));
    EXPECT_EQ(p.Direction, 2);  // facing right
    EXPECT_TRUE(p.EnDeplacement);
}

TEST_F(CheminTest, ThePathIsPlannedAgainOnlyForANewDestination) {
    Regle(1);
    p.DirectionX = 400;
    p.DirectionY = 48;
    p.EnDeplacement = true;
    p.Longueur_Pas = 4;
    p.Marcher();
    EXPECT_EQ(p.PositionX, 68);
    // The same destination and a whole path: the path is walked as it stands.
    Poser({{68, 148}, {400, 48}});
    p.Marcher();
    EXPECT_EQ(p.PositionX, 68);
    EXPECT_EQ(p.PositionY, 52);
    // A new destination plans again.
    p.DirectionX = 68;
    p.DirectionY = 452;
    p.Marcher();
    EXPECT_EQ(p.PositionX, 68);
    EXPECT_EQ(p.PositionY, 56);
    EXPECT_EQ(Chemin().back(), (std::pair<int32_t, int32_t>{68, 452}));
}

TEST_F(CheminTest, AChaseIsPlannedAgainAtEveryStep) {
    Regle(1);
    auto& cible = m.Etat().Persos(m.Perso(0, 400, 48, f));
    cible.EnDeplacement = true;
    p.IndicePerso = cible.Numero;
    p.Action = ActionsPerso::AttaquerPerso;
    p.DirectionX = 400;
    p.DirectionY = 48;
    p.EnDeplacement = true;
    p.Longueur_Pas = 4;
    p.Marcher();
    EXPECT_FALSE(p.Definir_CheminComplet());
    Poser({{68, 148}, {400, 48}});
    p.Marcher();
    // The path set by hand was replaced: the character went on straight right.
    EXPECT_EQ(p.PositionX, 72);
    EXPECT_EQ(p.PositionY, 48);
}

}  // namespace
