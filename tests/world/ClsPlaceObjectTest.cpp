// Castle placement: the minimum distance, the block seeding, the relaxation and its pass limit, the
// step-by-step mode. Every draw is scripted; expected cells are worked out by hand.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "base/Hasard.h"
#include "world/ClsPlaceObject.h"

namespace {

namespace Hasard = ostra::Hasard;
using Cellule = std::pair<int32_t, int32_t>;  // line, column

constexpr float Haut = 0.99999994f;  // the largest draw below 1

std::vector<Cellule> Cellules(const ClsPlaceObject::Collection& points) {
    std::vector<Cellule> c;
    for (int32_t i = 1; i <= points.Count(); ++i) c.emplace_back(points.Item(i).LinePos, points.Item(i).ColumnPos);
    return c;
}

std::vector<Cellule> Cellules(const ClsPlaceObject& p) { return Cellules(*p.GetLastObjectCollection()); }

std::shared_ptr<ClsPlaceObject::Collection> Points(const std::vector<Cellule>& cellules) {
    auto c = std::make_shared<ClsPlaceObject::Collection>("test");
    for (auto [l, col] : cellules) {
        auto p = std::make_unique<ClsMatrixPoint>();
        p->LinePos = l;
        p->ColumnPos = col;
        c->Add(std::move(p));
    }
    return c;
}

class Placement : public ::testing::Test {
protected:
    void SetUp() override { Hasard::Reinitialiser(); }
    void TearDown() override { Hasard::Reinitialiser(); }

    // Seeds only (the first step of the step-by-step mode).
    static std::vector<Cellule> Graines(int32_t lignes, int32_t colonnes, int32_t n, std::vector<float> tirages,
                                        std::shared_ptr<ClsPlaceObject::Collection> fixes = nullptr) {
        ClsPlaceObject p;
        p.SetBoardSize(lignes, colonnes);
        p.SetNumberOfObject(n);
        if (fixes) p.SetPlacedObjectCollection(fixes);
        Hasard::Scripter(tirages);
        p.initDebugMode();
        EXPECT_TRUE(p.DebugPlaceObject());
        EXPECT_EQ(Hasard::TiragesScriptesRestants(), 0u);
        return Cellules(p);
    }
};

TEST_F(Placement, MinimumDistanceFollowsTheBoardAndTheNumberOfPoints) {
    struct Cas {
        int32_t lignes, colonnes, n, attendu;
    };
    // 31 × 41: N = 2 gives 72 − 3; N = 3: 72/2 − (1 + 2); N = 4: Int(72/2.414) − (2 + 2) = 29 − 4;
    // N = 9: Int(72/3.646) − (3 + 2) = 19 − 5; 91 × 91, N = 8: Int(182/3.449) − (2 + 2) = 52 − 4.
    // A lone point has nobody to keep away from.
    for (const Cas& c : {Cas{31, 41, 2, 69}, Cas{31, 41, 3, 33}, Cas{31, 41, 4, 25}, Cas{31, 41, 9, 14},
                         Cas{91, 91, 8, 48}, Cas{31, 41, 1, 0}, Cas{31, 41, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.lignes << "x" << c.colonnes << " N=" << c.n);
        ClsPlaceObject avant, apres;
        avant.SetBoardSize(c.lignes, c.colonnes);
        avant.SetNumberOfObject(c.n);
        apres.SetNumberOfObject(c.n);
        apres.SetBoardSize(c.lignes, c.colonnes);
        EXPECT_EQ(avant.MinSpaceBetweenTwoObject, c.attendu);
        EXPECT_EQ(apres.MinSpaceBetweenTwoObject, c.attendu);
    }
}

TEST_F(Placement, FourPointsSeedTheFourBlocksRowByRow) {
    // Blocks of 15 × 20 (columns 41 → 20, then lines 31 → 15), corners (1,1) (1,21) (16,1) (16,21).
    EXPECT_EQ(Graines(31, 41, 4, {0, 0, 0, 0, 0, 0, 0, 0}),
              (std::vector<Cellule>{{1, 1}, {1, 21}, {16, 1}, {16, 21}}));
    EXPECT_EQ(Graines(31, 41, 4, {Haut, Haut, Haut, Haut, Haut, Haut, Haut, Haut}),
              (std::vector<Cellule>{{15, 20}, {15, 40}, {30, 20}, {30, 40}}));
    // The line is drawn first: Int(0.5 × 15 + 1) = 8, then the column Int(0.25 × 20 + 1) = 6.
    EXPECT_EQ(Graines(31, 41, 4, {0.5f, 0.25f, 0, 0, 0, 0, 0, 0}),
              (std::vector<Cellule>{{8, 6}, {1, 21}, {16, 1}, {16, 21}}));
}

TEST_F(Placement, AnOddNumberOfPointsRoundsTheBlockCountUp) {
    // Three points still need four blocks (3 → 2 → 1: two halvings), the last left empty.
    EXPECT_EQ(Graines(31, 41, 3, {0, 0, 0, 0, 0, 0}), (std::vector<Cellule>{{1, 1}, {1, 21}, {16, 1}}));
    // Five points need eight (three halvings: columns 41 → 20, lines 31 → 15, columns 20 → 10): four
    // 15 × 10 blocks to a row, the fifth point starting the second row.
    EXPECT_EQ(Graines(31, 41, 5, std::vector<float>(10, 0.0f)),
              (std::vector<Cellule>{{1, 1}, {1, 11}, {1, 21}, {1, 31}, {16, 1}}));
}

TEST_F(Placement, TwoPointsSeedTwoBlocksOfTheFullHeight) {
    // One halving, of the columns: 31 × 20 blocks at (1,1) and (1,21).
    EXPECT_EQ(Graines(31, 41, 2, {0, 0, 0, 0}), (std::vector<Cellule>{{1, 1}, {1, 21}}));
    EXPECT_EQ(Graines(31, 41, 2, {Haut, Haut, Haut, Haut}), (std::vector<Cellule>{{31, 20}, {31, 40}}));
}

TEST_F(Placement, PredefinedPointsOccupyTheBlocksTheyLieIn) {
    // One fixed point and three to place: still four 15 × 20 blocks; the first is taken.
    EXPECT_EQ(Graines(31, 41, 3, {0, 0, 0, 0, 0, 0}, Points({{1, 1}})),
              (std::vector<Cellule>{{1, 21}, {16, 1}, {16, 21}}));
    // A block's last line is the next block's first: a fixed point on line 16 takes both left blocks.
    // The free blocks run out and the walk starts again at the top, where every block takes a point.
    EXPECT_EQ(Graines(31, 41, 3, {0, 0, 0, 0, 0, 0}, Points({{16, 5}})),
              (std::vector<Cellule>{{1, 21}, {16, 21}, {1, 1}}));
}

TEST_F(Placement, PredefinedPointsAreSharedWithTheCaller) {
    auto fixes = Points({});
    ClsPlaceObject p;
    p.SetBoardSize(31, 41);
    p.SetNumberOfObject(3);
    p.SetPlacedObjectCollection(fixes);
    fixes->Add(std::make_unique<ClsMatrixPoint>(ClsMatrixPoint{1, 5}));  // after being handed over
    Hasard::Scripter({0, 0, 0, 0, 0, 0});
    p.initDebugMode();
    EXPECT_TRUE(p.DebugPlaceObject());
    EXPECT_EQ(Cellules(p), (std::vector<Cellule>{{1, 21}, {16, 1}, {16, 21}}));
    // The fixed point neither moves nor is reported.
    ASSERT_EQ(Hasard::TiragesScriptesRestants(), 0u);
    Hasard::Reinitialiser();
    Hasard::Randomize(3.0);
    while (p.DebugPlaceObject() && p.DebugCycleNumber < 100) {
    }
    EXPECT_EQ(p.GetLastObjectCollection()->Count(), 3);
    EXPECT_EQ(Cellules(*fixes), (std::vector<Cellule>{{1, 5}}));
}

TEST_F(Placement, NoPointsGiveAnEmptyCollection) {
    ClsPlaceObject p;
    ASSERT_NE(p.GetLastObjectCollection(), nullptr);
    EXPECT_EQ(p.GetLastObjectCollection()->Count(), 0);
    p.SetBoardSize(31, 41);
    Hasard::Scripter({0.5f});
    p.CalculateObjectsPlace();
    EXPECT_EQ(p.GetLastObjectCollection()->Count(), 0);
    EXPECT_EQ(Hasard::TiragesScriptesRestants(), 1u);
    // A board without cells has nowhere to put points.
    ClsPlaceObject vide;
    vide.SetBoardSize(0, 41);
    vide.SetNumberOfObject(4);
    vide.CalculateObjectsPlace();
    EXPECT_EQ(vide.GetLastObjectCollection()->Count(), 0);
}

TEST_F(Placement, EachCalculationGivesANewCollection) {
    ClsPlaceObject p;
    p.SetBoardSize(31, 41);
    p.SetNumberOfObject(2);
    Hasard::Scripter({0, 0, 0, 0});
    p.CalculateObjectsPlace();
    auto premiere = p.GetLastObjectCollection();
    const auto cellules = Cellules(*premiere);
    p.CalculateObjectsPlace();
    EXPECT_NE(p.GetLastObjectCollection(), premiere);
    EXPECT_EQ(Cellules(*premiere), cellules);
}

TEST_F(Placement, PointsFarEnoughApartNeverMove) {
    // 31 × 41, N = 2, m = 69: seeds (1,1) and Int(0.984 × 31 + 1) = 31, Int(0.99 × 20 + 21) = 40,
    // exactly 30 + 39 = 69 apart. No pass draws anything.
    ClsPlaceObject p;
    p.SetBoardSize(31, 41);
    p.SetNumberOfObject(2);
    Hasard::Scripter({0, 0, 0.984f, 0.99f, 0.5f});
    p.CalculateObjectsPlace();
    EXPECT_EQ(Cellules(p), (std::vector<Cellule>{{1, 1}, {31, 40}}));
    EXPECT_EQ(Hasard::TiragesScriptesRestants(), 1u);
}

// 5 lines × 3 columns, N = 2: m = 5 + 3 − 3 = 5, blocks of 2 × 3 at (1,1) and (3,1). Seeds (1,2) and (3,2).
// First pass, P = (1,2) against Q = (3,2): distances from the cells around P are
//   line 0: out of the board;  line 1: 3 2 3;  line 2: 2 1 2.
// Its left neighbour (3) beats its own cell (2) and takes one draw; the right one ties at 3 and takes
// another, won when the draw is below 0.5. Q then moves away from P's new cell to the one cell 5 away,
// drawing once per candidate not worse than the best so far. The second pass finds them 5 apart.
struct Relaxation {
    float egalite;             // the draw of P's tie
    Cellule p, q;              // after the first pass
    size_t tiragesDeQ;         // candidates Q draws for
};

void PrintTo(const Relaxation& r, std::ostream* os) { *os << "tie draw " << r.egalite; }

class PlacementRelaxation : public Placement, public ::testing::WithParamInterface<Relaxation> {
protected:
    static std::vector<float> Tirages(const Relaxation& r) {
        std::vector<float> t{0, 0.5f, 0, 0.5f, 0.9f, r.egalite};
        t.insert(t.end(), r.tiragesDeQ, 0.9f);
        return t;
    }
};

TEST_P(PlacementRelaxation, StepByStep) {
    const Relaxation& r = GetParam();
    ClsPlaceObject p;
    p.SetBoardSize(5, 3);
    p.SetNumberOfObject(2);
    ASSERT_EQ(p.MinSpaceBetweenTwoObject, 5);
    Hasard::Scripter(Tirages(r));
    p.DebugCycleNumber = 7;
    p.initDebugMode();
    EXPECT_EQ(p.DebugCycleNumber, 0);
    EXPECT_TRUE(p.DebugPlaceObject());
    EXPECT_EQ(Cellules(p), (std::vector<Cellule>{{1, 2}, {3, 2}}));
    EXPECT_TRUE(p.DebugPlaceObject());
    EXPECT_EQ(Cellules(p), (std::vector<Cellule>{r.p, r.q}));
    EXPECT_EQ(Hasard::TiragesScriptesRestants(), 0u);
    Hasard::Scripter({0.5f});
    EXPECT_FALSE(p.DebugPlaceObject());
    EXPECT_EQ(Cellules(p), (std::vector<Cellule>{r.p, r.q}));
    EXPECT_EQ(Hasard::TiragesScriptesRestants(), 1u);
    EXPECT_EQ(p.DebugCycleNumber, 3);
}

TEST_P(PlacementRelaxation, ToTheEnd) {
    const Relaxation& r = GetParam();
    ClsPlaceObject p;
    p.SetBoardSize(5, 3);
    p.SetNumberOfObject(2);
    auto tirages = Tirages(r);
    tirages.push_back(0.5f);
    Hasard::Scripter(tirages);
    p.CalculateObjectsPlace();
    EXPECT_EQ(Cellules(p), (std::vector<Cellule>{r.p, r.q}));
    EXPECT_EQ(Hasard::TiragesScriptesRestants(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Egalites, PlacementRelaxation,
                         ::testing::Values(
                             // The tie lost: P goes left, and Q, drawing for (2,3) (3,2) (3,3) (4,2) (4,3),
                             // ends on (4,3).
                             Relaxation{0.5f, {1, 1}, {4, 3}, 5},
                             // The tie won: P goes right, and Q, drawing for (2,1) (3,1) (4,1), ends on (4,1).
                             Relaxation{0.4f, {1, 3}, {4, 1}, 3}));

TEST_F(Placement, RelaxationGivesUpAfterTenThousandPasses) {
    // Two points on a 1 × 2 board asked to stand 5 apart: each pass, each point can only keep its own
    // cell, one draw each, and the pass still counts as a move.
    ClsPlaceObject p;
    p.SetBoardSize(1, 2);
    p.SetNumberOfObject(2);
    p.MinSpaceBetweenTwoObject = 5;
    std::vector<float> tirages(4 + 2 * 10000 + 1, 0.9f);
    Hasard::Scripter(tirages);
    p.CalculateObjectsPlace();
    EXPECT_EQ(Cellules(p), (std::vector<Cellule>{{1, 1}, {1, 2}}));
    EXPECT_EQ(Hasard::TiragesScriptesRestants(), 1u);
}

TEST_F(Placement, PointsStayOnTheBoard) {
    struct Cas {
        int32_t lignes, colonnes, n;
    };
    // The world's boards, then boards too small for their points.
    for (const Cas& c : {Cas{91, 91, 8}, Cas{31, 41, 4}, Cas{3, 50, 8}, Cas{50, 3, 8}, Cas{2, 2, 7},
                         Cas{1, 1, 3}, Cas{4, 4, 40}}) {
        for (double graine : {1.0, 2.0, 3.0, 4.0, 5.0}) {
            SCOPED_TRACE(testing::Message() << c.lignes << "x" << c.colonnes << " N=" << c.n << " seed " << graine);
            Hasard::Reinitialiser();
            Hasard::Randomize(graine);
            ClsPlaceObject p;
            p.SetBoardSize(c.lignes, c.colonnes);
            p.SetNumberOfObject(c.n);
            p.CalculateObjectsPlace();
            const auto cellules = Cellules(p);
            ASSERT_EQ(cellules.size(), static_cast<size_t>(c.n));
            for (auto [l, col] : cellules) {
                EXPECT_GE(l, 1);
                EXPECT_LE(l, c.lignes);
                EXPECT_GE(col, 1);
                EXPECT_LE(col, c.colonnes);
            }
        }
    }
}

}  // namespace
