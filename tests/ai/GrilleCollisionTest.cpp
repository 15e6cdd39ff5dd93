// The snapshot of the world used by the hit tests: the same answers as a full scan on a crowded world
// for probes of every shape (points, boxes, negative sizes, outside the map), and its scope.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "MondeTest.h"
#include "ai/GrilleCollision.h"
#include "ai/ModIA.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"

namespace {

// 16 × 12 cells (512 × 384 pixels) crowded with overlapping things, some beyond the edges, dead,
// sheltered, ruined or unfinished; a few houses revive and a few decors are named.
struct MondeCharge {
    // Must stay declared before e, which is bound to its state: members are initialised in
    // declaration order.
    MondeTest m{16, 12};
    EtatJeu& e = m.Etat();
    // A fixed seed makes every run of one build fill the same world. Each draw moves the generator
    // on, so a call to Entre added in the constructor shifts all that follows it.
    std::mt19937 hasard{42};

    int32_t Entre(int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(hasard); }

    MondeCharge() {
        m.Terrain(3, 4, 4, 7, 6);
        for (int f = 0; f < 5; ++f) {
            m.Fief();
            // Teams run 1, 2, 3, 1, 2, so fiefs 0 and 3 are on one side, 1 and 4 on another, and
            // fief 2 stands alone.
            e.Fiefs(f).NumeroEquipe = f % 3 + 1;
            auto& c = e.Chateaux(f);
            c.PositionX = Entre(-40, 500);
            c.PositionY = Entre(-40, 380);
            c.Largeur = c.Hauteur = static_cast<int16_t>(Entre(40, 120));
            c.MaxVie = 100;
            c.Vie = f == 4 ? 0 : 100;
        }
        for (int i = 0; i < 120; ++i) {
            auto& p = e.Persos(m.Perso(0, Entre(-30, 540), Entre(-30, 400), Entre(0, 4)));
            p.Largeur = static_cast<int16_t>(Entre(0, 30));
            p.Hauteur = static_cast<int16_t>(Entre(0, 40));
            // The periods 7, 11, 13 and 3 share no factor, so the states also occur together:
            // character 77 is both dead and sheltered, and character 21 is dead with a house.
            if (i % 7 == 0) p.Vie = 0;
            if (i % 11 == 0) p.DansUneMaison = true;
            if (i % 13 == 0) p.NumeroEquipe = -i;
            if (i % 3 == 0) {
                auto& b = m.Maison(i, 0, Entre(-20, 500), Entre(-20, 370));
                b.Largeur = b.Hauteur = static_cast<int16_t>(Entre(20, 70));
                b.MaxVie = 100;
                b.Vie = i % 9 == 0 ? 60 : 100;
                b.Construit = i % 5 != 0;
                b.Service = static_cast<int16_t>(i % 2);
                // Has to follow the line that sets 60 or 100: house 45 is a multiple of 9 and of
                // 15, gets 60 first and must end at 0.
                if (i % 15 == 0) b.Vie = 0;
            }
        }
        for (int r = 0; r < 30; ++r) m.Gisement(0, Entre(-10, 500), Entre(-10, 370));
        for (int t = 0; t < 15; ++t) {
            auto tresor = std::make_unique<ClsJeuTresors>();
            tresor->X = Entre(0, 490);
            tresor->Y = Entre(0, 360);
            e.Tresors.Add(std::move(tresor));
        }
        for (int d = 0; d < 10; ++d) {
            auto decor = std::make_unique<ClsJeuDecors>();
            decor->Nom = d % 2 ? "Tombe" : "";
            decor->X = Entre(0, 490);
            decor->Y = Entre(0, 360);
            decor->Largeur = static_cast<int16_t>(Entre(10, 50));
            decor->Hauteur = static_cast<int16_t>(Entre(10, 50));
            e.Decors.Add(std::move(decor));
        }
    }
};

// What the four hit tests say about one probe, with the index each of them left behind. The
// defaulted comparison covers every field, so one added here is compared without further work.
struct Reponse {
    int16_t collision, resurrection, allie;
    bool ennemi;
    int32_t indices[4];
    bool operator==(const Reponse&) const = default;
};

// Puts one probe to the four hit tests in turn. The found index is a side result kept in the
// shared state, so it is set back to -1 before each call; otherwise a test that finds nothing
// could show the index of the one before. The ally test takes a point, so l and h play no part in
// it.
Reponse Demander(EtatJeu& e, int32_t perso, int32_t x, int32_t y, int32_t l, int32_t h) {
    Reponse r{};
    e.IndiceObjetTrouve = -1;
    r.collision = ModIA::Detecter_Collision(perso, x, y, l, h, true);
    r.indices[0] = e.IndiceObjetTrouve;
    e.IndiceObjetTrouve = -1;
    r.resurrection = ModIA::Detecter_Lieu_Resurrection(perso, x, y, l, h, true);
    r.indices[1] = e.IndiceObjetTrouve;
    e.IndiceObjetTrouve = -1;
    r.allie = ModIA::Detecter_Allie(perso, x, y);
    r.indices[2] = e.IndiceObjetTrouve;
    e.IndiceObjetTrouve = -1;
    r.ennemi = ModIA::Detecter_Ennemi(e.Persos(perso), x, y, l, h);
    r.indices[3] = e.IndiceObjetTrouve;
    return r;
}

TEST(GrilleCollision, AnswersAsAFullScanForProbesOfEveryShape) {
    struct Requete {
        int32_t perso, x, y, l, h;
        Reponse attendue;
    };
    MondeCharge w;
    // The probes have a generator of their own, so a change to the way the world is filled does
    // not shift their sequence of coordinates and sizes.
    std::mt19937 hasard(7);
    const auto entre = [&](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(hasard); };
    std::vector<Requete> requetes;
    int trouves = 0;
    for (int n = 0; n < 3000; ++n) {
        // Forms 0 to 3 take turns: 0 is a point, 1 and 2 are boxes of 0 to 80 a side, and 3 has
        // sizes from -80 to 0.
        const int forme = n % 4;
        Requete q{entre(0, w.e.Persos.Dernier()), entre(-60, 580), entre(-60, 440), 0, 0, {}};
        if (forme != 0) {
            q.l = forme == 3 ? -entre(0, 80) : entre(0, 80);
            q.h = forme == 3 ? -entre(0, 80) : entre(0, 80);
        }
        // The reference answer has to be taken here, while no Portee is alive; once one is
        // installed, the same call goes through the snapshot.
        q.attendue = Demander(w.e, q.perso, q.x, q.y, q.l, q.h);
        trouves += q.attendue.collision != 0 && q.attendue.collision != 999;
        requetes.push_back(q);
    }
    EXPECT_GT(trouves, 1000);  // the world is crowded enough for the comparison to mean something
    // From buckets much smaller than most things to one side longer than the whole 512 × 384 map:
    // the answers may not depend on the side chosen.
    for (const int32_t cote : {8, 64, 1000}) {
        SCOPED_TRACE(cote);
        const ostra::GrilleCollision::Portee portee(w.e, cote);
        for (const Requete& q : requetes) {
            SCOPED_TRACE(testing::Message() << "probe " << q.x << ", " << q.y << ", " << q.l << " x " << q.h
                                            << " for " << q.perso);
            EXPECT_EQ(Demander(w.e, q.perso, q.x, q.y, q.l, q.h), q.attendue);
        }
    }
}

// The snapshot fixes where things are, not what they are: shelter and team are changed after it
// was taken, without moving anyone, and the next probe must already follow them.
TEST(GrilleCollision, ChangesOfStateUnderTheSnapshotAreSeen) {
    MondeTest m(16, 12);
    const int32_t f = m.Fief();
    const int32_t g = m.Fief();
    const int32_t moi = m.Perso(0, 32, 32, f);
    const int32_t ennemi = m.Perso(0, 200, 200, g);
    auto& e = m.Etat();
    const ostra::GrilleCollision::Portee portee(e);
    const int32_t x = e.Persos(ennemi).PositionX + 1, y = e.Persos(ennemi).PositionY + 1;
    EXPECT_EQ(ModIA::Detecter_Collision(moi, x, y, 0, 0, true), CodesCollision::PersoEnnemi);
    e.Persos(ennemi).DansUneMaison = true;
    EXPECT_EQ(ModIA::Detecter_Collision(moi, x, y, 0, 0, true), CodesCollision::Rien);
    // Shelter is undone before the team changes, so that the next empty answer can come from the
    // team alone. The ally test then shows that the character is still found at that point.
    e.Persos(ennemi).DansUneMaison = false;
    e.Persos(ennemi).NumeroEquipe = e.Persos(moi).NumeroEquipe;
    EXPECT_EQ(ModIA::Detecter_Collision(moi, x, y, 0, 0, true), CodesCollision::Rien);
    EXPECT_EQ(ModIA::Detecter_Allie(moi, x, y), CodesCollision::AlliePerso);
}

// Scopes nest: leaving the inner one must bring back the outer grid, not a null pointer, and null
// returns with the end of the outermost.
TEST(GrilleCollision, TheScopeRestoresTheSnapshotBefore) {
    MondeTest m(16, 12);
    auto& e = m.Etat();
    EXPECT_EQ(e.GrilleCollision, nullptr);
    {
        const ostra::GrilleCollision::Portee exterieure(e);
        EXPECT_EQ(e.GrilleCollision, &exterieure.Grille());
        {
            const ostra::GrilleCollision::Portee interieure(e, 32);
            EXPECT_EQ(e.GrilleCollision, &interieure.Grille());
        }
        EXPECT_EQ(e.GrilleCollision, &exterieure.Grille());
    }
    EXPECT_EQ(e.GrilleCollision, nullptr);
}

TEST(GrilleCollision, ABucketSideOfZeroIsRefused) {
    MondeTest m(16, 12);
    EXPECT_THROW(ostra::GrilleCollision(m.Etat(), 0), std::invalid_argument);
}

#ifndef NDEBUG
TEST(GrilleCollision, AThingMovedUnderTheSnapshotIsCaughtInChecked) {
    MondeTest m(16, 12);
    const int32_t f = m.Fief();
    const int32_t g = m.Fief();
    const int32_t moi = m.Perso(0, 32, 32, f);
    const int32_t ennemi = m.Perso(0, 64, 64, g);
    auto& e = m.Etat();
    const ostra::GrilleCollision::Portee portee(e, 32);
    // Moves the enemy many 32-pixel buckets away from the place recorded in the snapshot.
    // Positions must hold still while a Portee lives, and a probe at the new place has to throw
    // rather than answer from the old one.
    e.Persos(ennemi).PositionX = 400;
    e.Persos(ennemi).PositionY = 300;
    EXPECT_THROW(ModIA::Detecter_Collision(moi, 401, 301, 0, 0, true), std::logic_error);
}
#endif

}  // namespace
