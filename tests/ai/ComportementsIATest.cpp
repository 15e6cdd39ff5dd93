// Behaviours: the aggressive idle decision on scripted draws, the independent character, the random
// walk, the soldier attitudes and the escort, the errands and the two predicates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "MondeIA.h"
#include "base/Hasard.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"

namespace {

using Regles = std::vector<std::string>;

TEST(ComportementsIA, AggressiveIdleDecisionByDraw) {
    // Each row: pacifist or not, the draw, the rule taken. The enemy stands 10 pixels away and every
    // search's radius is already large, so each search finds its target in this call.
    struct Cas {
        bool pacifique;
        float r;
        const char* regle;
        int16_t action;
    } cas[] = {
        {true, 0.05f, "agressif.revenir.chateau", ActionsPerso::RentrerChateau},
        {true, 0.0999f, "agressif.revenir.chateau", ActionsPerso::RentrerChateau},
        {true, 0.1f, "agressif.marche", ActionsPerso::AllerA},
        {true, 0.1999f, "agressif.marche", ActionsPerso::AllerA},
        {true, 0.2f, "agressif.pacifique.rien", ActionsPerso::Inactif},
        {true, 0.99f, "agressif.pacifique.rien", ActionsPerso::Inactif},
        {false, 0.0f, "agressif.chateau", ActionsPerso::AttaquerChateau},
        {false, 0.0499f, "agressif.chateau", ActionsPerso::AttaquerChateau},
        {false, 0.05f, "agressif.revenir.chateau", ActionsPerso::RentrerChateau},
        {false, 0.1f, "agressif.marche", ActionsPerso::AllerA},
        {false, 0.2f, "agressif.maison", ActionsPerso::AttaquerMaison},
        {false, 0.3999f, "agressif.maison", ActionsPerso::AttaquerMaison},
        {false, 0.4f, "agressif.ennemi", ActionsPerso::AttaquerPerso},
        {false, 0.99f, "agressif.ennemi", ActionsPerso::AttaquerPerso},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.pacifique << " " << c.r);
        // A fresh world for each row, because the call changes the character's action and adds to
        // the log of rules that is compared below.
        MondeIA w;
        auto& a = w.Perso(300, 300, 0);
        auto& b = w.Perso(310, 300, 1);
        // The house carries the enemy's number, which makes it an enemy house and gives the house
        // rule a target 100 pixels away.
        w.m.Maison(b.Numero, 0, 400, 300);
        for (int f : {0, 1}) {
            auto& ch = w.e.Chateaux(f);
            ch.Vie = ch.MaxVie = 1000;
            // Fief 0's castle is the one to return to and fief 1's the one to attack. Their
            // positions lie 200 pixels to either side of the character's x of 300.
            ch.PositionX = f == 0 ? 100 : 500;
            ch.PositionY = 300;
        }
        a.IA_Pacifique = c.pacifique;
        w.Demarrer();
        // 600 exceeds the distances to the enemy (10), the house (100) and the castles (200), so
        // the draw alone selects the rule. Slot 0 is that of a, the first character made.
        w.e.IA.RayonPersos[0] = w.e.IA.RayonMaisons[0] = w.e.IA.RayonChateaux[0] = 600;
        ostra::Hasard::Scripter({c.r});
        ModIA::Comportement_Agressif(a.Numero);
        // The whole log is compared, so a second rule taken in the same call would fail the row
        // too.
        EXPECT_EQ(w.Regles(a.Numero), (Regles{c.regle}));
        EXPECT_EQ(a.Action, c.action);
    }
}

// A draw of 0.05 falls in the homeward band, but with a chief home is a place in the formation. It
// is reckoned from where the chief is heading, not from where it stands: 500 - 32 = 468 and 200 +
// 16 = 216.
TEST(ComportementsIA, APacifistWithAChiefGoesBackToItsPlaceInTheFormation) {
    MondeIA w;
    auto& chef = w.Perso(100, 100, 0);
    auto& a = w.Perso(300, 300, 0);
    chef.DirectionX = 500;
    chef.DirectionY = 200;
    a.NumeroChef = chef.Numero;
    a.ChefDecalageX = -32;
    a.ChefDecalageY = 16;
    a.IA_Pacifique = true;
    w.Demarrer();
    ostra::Hasard::Scripter({0.05f});
    ModIA::Comportement_Agressif(a.Numero);
    EXPECT_EQ(a.DirectionX, 468);
    EXPECT_EQ(a.DirectionY, 216);
}

TEST(ComportementsIA, ABusyIndependentStopsOnceInAHundredAndDecidesAgain) {
    // The draw is compared with 0.99 as a double: 0.99f itself (0.99000000954) already stops it.
    for (const float r : {0.989f, 0.99f}) {
        SCOPED_TRACE(r);
        MondeIA w;
        auto& a = w.Perso(300, 300, 0);
        w.Demarrer();
        // The walk makes the character busy before the call. A DirectionX still at 600 afterwards
        // shows that the busy branch left the errand alone.
        a.Aller_A(600, 300);
        // The first draw settles whether it stops. The second serves only the new decision, where
        // 0.15 lies in the walking band from 0.1 to 0.2.
        ostra::Hasard::Scripter({r, 0.15f});
        ModIA::Comportement_Independant(a.Numero);
        // Comparing floats for equality is sound here, since r was copied from this same literal.
        if (r == 0.99f) {
            // Stopped, then at once decided again: a random walk on the second draw.
            EXPECT_EQ(w.Regles(a.Numero), (Regles{"independant.arret", "agressif.marche"}));
        } else {
            EXPECT_EQ(w.Regles(a.Numero), (Regles{"independant.occupe"}));
            EXPECT_EQ(a.DirectionX, 600);
        }
    }
}

// A draw of 0 asks for x = 100 - 64 × 32 = -1948, which is brought back to 0. A draw of 0.999 asks
// for about 2143, which is brought back to the right-hand limit. A draw of 0.5 means no shift, so
// the walker keeps its 100.
TEST(ComportementsIA, ARandomWalkStaysInsideTheWorld) {
    // Draws 0 and 0.999 send the walker 64 tiles left and 48 up, or nearly as far right and down.
    struct Cas {
        float rx, ry;
        int32_t x, y;
    } cas[] = {{0.0f, 0.0f, 0, 0}, {0.999f, 0.999f, 1280 - 0, 960 - 0}, {0.5f, 0.5f, 100, 100}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.rx);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        w.Demarrer();
        // A flyer accepts its first point whatever the ground, so the two scripted draws are
        // enough and no retry can blur the result.
        a.Volant = true;
        ostra::Hasard::Scripter({c.rx, c.ry});
        ModIA::Deplacement_Aleatoire(a.Numero);
        // A position is the top-left corner, so the limit is the world's size less the walker's
        // own. This keeps its whole body inside 1280 × 960.
        const int32_t xMax = 1280 - a.Largeur, yMax = 960 - a.Hauteur;
        EXPECT_EQ(a.DirectionX, std::min(c.x, xMax));
        EXPECT_EQ(a.DirectionY, std::min(c.y, yMax));
        EXPECT_EQ(a.Action, ActionsPerso::AllerA);
    }
}

// One try uses two draws, x then y, so 41 tries use 82 of the 90 scripted values and leave 8.
TEST(ComportementsIA, AWalkerInSlowGroundGivesUpAfter41Draws) {
    MondeIA w;
    w.m.Terrain(3, 0, 0, 39, 29);  // water everywhere: nowhere is the ground fast
    auto& a = w.Perso(600, 400, 0);
    w.Demarrer();
    // The test rests on this premise: a speed factor below 1 is what makes a point refused. If the
    // ground were fast, the first try would succeed and the count would mean nothing.
    ASSERT_LT(w.m.Monde().CoefVitesseSimple(600, 400), 1);
    // A draw of 0.5 gives a shift of 0, so the first 40 tries propose the walker's own place. Only
    // the 41st proposes another x, and finding it in DirectionX shows that the last point is kept
    // although its ground is slow.
    std::vector<float> tirages(90, 0.5f);
    tirages[80] = 0.625f;  // the x of the 41st draw
    ostra::Hasard::Scripter(tirages);
    ModIA::Deplacement_Aleatoire(a.Numero);
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 90u - 82u);
    EXPECT_EQ(a.DirectionX, 600 + 16 * 32);  // (0.625 × 128 − 64) tiles of 32 pixels
    // A flyer takes its first point.
    a.Volant = true;
    // Clears the 8 values left from the first part, so that the count below concerns only the
    // three new ones.
    ostra::Hasard::Reinitialiser();
    ostra::Hasard::Scripter({0.5f, 0.5f, 0.9f});
    ModIA::Deplacement_Aleatoire(a.Numero);
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 1u);
}

// The post (400, 400) differs from the chief's place and from the destination set in the tests, so
// a direction tells which of them was used. The references are bound by calls to Perso, which work
// because the MondeIA base is built first. They rely on the characters staying in place in memory
// when the tests add others.
struct Soldats : MondeIA {
    ClsJeuPerso& chef = Perso(100, 100, 0);
    ClsJeuPerso& s = Perso(140, 100, 0);
    Soldats() {
        s.NumeroChef = chef.Numero;
        s.ChefPositionX = 400;
        s.ChefPositionY = 400;
    }
};

// The distance is counted from the post at (400, 400), not from the soldier at (140, 100), which
// is more than 640 pixels from the enemy. The limit of 384 is included.
TEST(ComportementsIA, AGuardEngagesWithin384PixelsOfItsPostEvenInCombat) {
    for (const int32_t d : {384, 385}) {
        SCOPED_TRACE(d);
        Soldats w;
        auto& ennemi = w.Perso(400 + d, 400, 1);
        w.s.Attitude = 2;
        w.Demarrer();
        w.s.Action = ActionsPerso::AttaquerPerso;  // already fighting someone else
        w.s.IndicePerso = w.chef.Numero;
        ModIA::Comportement_Soldat(w.s.Numero);
        if (d == 384) {
            EXPECT_EQ(w.s.Action, ActionsPerso::AttaquerPerso);
            EXPECT_EQ(w.s.IndicePerso, ennemi.Numero);
        } else {
            EXPECT_EQ(w.s.Action, ActionsPerso::AllerA);
            EXPECT_EQ(w.s.DirectionX, 400);
        }
    }
}

// Unlike the guard, the hunter measures from itself: the enemy stands at 140 + d on the same row,
// and 640 is still within reach.
TEST(ComportementsIA, AHunterEngagesAtExactly640Pixels) {
    for (const int32_t d : {640, 641}) {
        SCOPED_TRACE(d);
        Soldats w;
        auto& ennemi = w.Perso(140 + d, 100, 1);
        w.s.Attitude = 3;
        w.Demarrer();
        ModIA::Comportement_Soldat(w.s.Numero);
        EXPECT_EQ(w.s.Action == ActionsPerso::AttaquerPerso && w.s.IndicePerso == ennemi.Numero, d == 640);
    }
}

// Attitude 0 follows the chief's destination plus the soldier's offset, 700 + 32 = 732 and 500 -
// 32 = 468. Attitude 1 goes to the post, whatever the chief does.
TEST(ComportementsIA, FollowAndHoldAttitudes) {
    Soldats w;
    w.chef.DirectionX = 700;
    w.chef.DirectionY = 500;
    w.s.ChefDecalageX = 32;
    w.s.ChefDecalageY = -32;
    w.Demarrer();
    w.s.Attitude = 0;
    ModIA::Comportement_Soldat(w.s.Numero);
    EXPECT_EQ(w.s.DirectionX, 732);
    EXPECT_EQ(w.s.DirectionY, 468);
    // The soldier is already on its way to 732, and being on the move does not stop the new
    // attitude from redirecting it.
    w.s.Attitude = 1;
    ModIA::Comportement_Soldat(w.s.Numero);
    EXPECT_EQ(w.s.DirectionX, 400);
    EXPECT_EQ(w.s.DirectionY, 400);
    // In combat neither moves it.
    w.s.Attitude = 0;
    // Attitude 0 would send it to 732, so a DirectionX still at 400 from the step before proves
    // that combat blocks the order.
    w.s.Action = ActionsPerso::AttaquerPerso;
    ModIA::Comportement_Soldat(w.s.Numero);
    EXPECT_EQ(w.s.DirectionX, 400);
}

// The soldier has a chief and a post, but neither sets its goal here: the enemy 460 pixels away
// becomes its target.
TEST(ComportementsIA, Attitude4RunsTheCreatureModeOfTheSoldier) {
    Soldats w;
    auto& ennemi = w.Perso(600, 100, 1);
    w.s.Attitude = 4;
    w.Demarrer();
    ModIA::Comportement_Soldat(w.s.Numero);  // IA_Berserk 0: the aggressive chain
    EXPECT_EQ(w.s.Action, ActionsPerso::AttaquerPerso);
    EXPECT_EQ(w.s.IndicePerso, ennemi.Numero);
}

// One soldier goes through three states in turn, each call starting from what the previous one
// left: circling, fighting the aggressor, then released from its order.
TEST(ComportementsIA, AnEscortTurnsOnTheAggressorOrCirclesAndDropsADeadProtege) {
    Soldats w;
    auto& protege = w.Perso(500, 500, 0);
    auto& agresseur = w.Perso(800, 500, 1);
    w.s.IA_Ordre = 4;
    w.s.IA_Cible = static_cast<int16_t>(protege.Numero);
    w.Demarrer();
    // Angle 0 puts the point of the circle directly to the right of the protected character, which
    // gives the x checked below without any trigonometry.
    w.e.IA.AngleCercle[w.s.Numero] = 0;
    ModIA::Escorter(w.s.Numero);
    EXPECT_EQ(w.s.Action, ActionsPerso::AllerA);  // nobody attacks it: it circles at 128
    // The circle is centred on the middle of the protected character, and the escort's own middle
    // must land on it. Half of one width is therefore added and half of the other removed; with
    // equal widths the result is 500 + 128 = 628.
    EXPECT_EQ(w.s.DirectionX,
              static_cast<int32_t>(std::nearbyint(128 - w.s.Largeur / 2.0 + 500 + protege.Largeur / 2.0)));
    agresseur.Action = ActionsPerso::AttaquerPerso;
    agresseur.IndicePerso = protege.Numero;
    w.e.IA.FenetreRecherche = 10;
    ModIA::Escorter(w.s.Numero);
    EXPECT_EQ(w.s.Action, ActionsPerso::AttaquerPerso);
    EXPECT_EQ(w.s.IndicePerso, agresseur.Numero);
    protege.Vie = 0;
    // Clears the fight left by the previous step, so that the release of the order is judged on an
    // idle escort. A life of 0 is what counts as dead.
    w.s.Action = ActionsPerso::Inactif;
    ModIA::Escorter(w.s.Numero);
    EXPECT_EQ(w.s.IA_Ordre, 0);
}

// Houses bear their owner's number, so Aller_Maison(a, a) means its own house and Aller_Maison(a,
// b) that of b.
TEST(ComportementsIA, Errands) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& b = w.Perso(200, 100, 0);
    auto& maisonA = w.m.Maison(a.Numero, 0, 300, 300);
    w.m.Maison(b.Numero, 0, 600, 300);
    maisonA.Vie = maisonA.MaxVie / 2;  // damaged
    w.Demarrer();
    auto& fait = w.e.IA.TacheFaite;
    // Its own house, through Aller_Maison too: no draw for the repair flag.
    fait[0] = 1;
    // A single value serves two calls. The visit to its own house must leave it unused, hence the
    // count of 1, and the visit to b's house then finds 0.05, below the 0.1 limit.
    ostra::Hasard::Scripter({0.05f});
    ModIA::Aller_Maison(a.Numero, a.Numero);
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 1u);
    EXPECT_EQ(a.Action, ActionsPerso::AllerBatir);  // damaged: it goes to work on it
    // The flag was preset to 1, so reading 0 proves that setting out clears it.
    EXPECT_EQ(fait[0], 0);
    // Another's house: a draw below 0.1 asks for the repair.
    ModIA::Aller_Maison(a.Numero, b.Numero);
    EXPECT_EQ(a.Action, ActionsPerso::VisiterMaison);
    EXPECT_EQ(a.IndiceMaison, b.Numero);
    ModIA::Marquer_Chateau(a.Numero);
    EXPECT_EQ(fait[0], 1);
    // The script belongs to Hasard and not to w, so values left over would outlive this test's
    // world.
    ostra::Hasard::Reinitialiser();
}

// The market is 300 pixels away. A castle at 400 is also 300 away and wins the tie; at 401 it is
// one pixel farther and the market wins.
TEST(ComportementsIA, TheMarketErrandPrefersTheCastleAtEqualDistance) {
    for (const int32_t xChateau : {400, 401}) {
        SCOPED_TRACE(xChateau);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        auto& marchand = w.Perso(900, 900, 0);
        w.m.Maison(marchand.Numero, 8, 100, 400);  // 300 away
        // Building the house is not enough: its number must also be entered in the fief's list of
        // markets, which is the list the next test expects to be empty.
        w.e.Fiefs(0).Marches_Ajouter(marchand.Numero);
        auto& ch = w.e.Chateaux(0);
        ch.Vie = ch.MaxVie = 1000;
        ch.PositionX = xChateau;  // 300 or 301 away
        ch.PositionY = 100;
        w.Demarrer();
        ostra::Hasard::Scripter({0.5f});
        ModIA::Aller_Marche_Ou_Chateau(a.Numero, true);
        EXPECT_EQ(a.Action, xChateau == 400 ? ActionsPerso::RentrerChateau : ActionsPerso::VisiterMaison);
        ostra::Hasard::Reinitialiser();
    }
}

// A trader of a fief without a market goes to its standing castle, near or as far as the world allows
// (the world's diagonal, 1600, is the distance to beat).
TEST(ComportementsIA, WithoutAMarketTheTraderHeadsForAStandingCastle) {
    // The distances are 50 and about 1360 pixels, both under the 1600 to beat, so the far castle
    // must be accepted as readily as the near one.
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{150, 100}, {1200, 900}}) {
        SCOPED_TRACE(x);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        auto& ch = w.e.Chateaux(0);
        ch.Vie = ch.MaxVie = 1000;
        ch.PositionX = x;
        ch.PositionY = y;
        ASSERT_EQ(w.e.Fiefs(0).Marches.Count(), 0);
        w.Demarrer();
        ModIA::Aller_Marche_Ou_Chateau(a.Numero, true);
        EXPECT_EQ(a.Action, ActionsPerso::RentrerChateau);
    }
}

// Poverty is a strict comparison: at 900 the character is not poor, at 899 it is. The fief's epoch
// raises the limit by 300 a step.
TEST(ComportementsIA, PovertyAndGoodsToSell) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    w.e.Fiefs(0).Epoque = 2;
    w.Demarrer();
    a.Definir_Argent(900);
    EXPECT_FALSE(ModIA::Est_Pauvre(a.Numero));  // exactly 300 × (2 + 1)
    a.Definir_Argent(899);
    EXPECT_TRUE(ModIA::Est_Pauvre(a.Numero));

    // Goods to sell: a whole unit of its house's product (product 1 counts too), or a nearly full shop.
    const auto& P = w.m.Parametres();
    int16_t typeProduit1 = -1;
    // Looks up the first building type that makes product 1 instead of fixing its number, so the
    // test follows the parameters. With no such type the value stays -1, and the assertion below
    // stops the test before it is used.
    for (int16_t t = 0; t < P.NombreTypeBatiments && typeProduit1 < 0; ++t)
        if (P.Batiment_RessourceFabrique(t) == 1) typeProduit1 = t;
    ASSERT_GE(typeProduit1, 0);
    auto& maison = w.m.Maison(a.Numero, typeProduit1, 300, 300);
    // With the shop off, only the goods carried can answer yes. Later the goods are put back to 0
    // so that only the stock can.
    maison.Magasin = false;
    EXPECT_FALSE(ModIA::Doit_Vendre(a.Numero));
    a.Definir_ressources(1, 1);
    EXPECT_TRUE(ModIA::Doit_Vendre(a.Numero));
    a.Definir_ressources(1, 0);
    maison.Magasin = true;
    maison.MaxStock = 10;
    // 9 out of 10 is not yet nearly full and 9.5 is, so the limit lies between them.
    maison.Definir_Stock(9);
    EXPECT_FALSE(ModIA::Doit_Vendre(a.Numero));
    maison.Definir_Stock(9.5);
    EXPECT_TRUE(ModIA::Doit_Vendre(a.Numero));
}

// Three calls separate the conditions: outside the castle nothing is paid, inside 201 is paid, and
// a second call inside takes nothing more.
TEST(ComportementsIA, TheCastleVisitPaysForTheRepairOnce) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& ch = w.e.Chateaux(0);
    ch.MaxVie = 1000;
    ch.Vie = 800;
    w.Demarrer();
    a.Definir_Argent(1000);
    // The treasury is read after Demarrer and before the visits, so the check bears on the gain
    // alone, whatever the fief started with.
    const double tresor = w.e.Fiefs(0).Argent;
    ModIA::Visite_Chateau(a.Numero);  // not inside: nothing
    EXPECT_DOUBLE_EQ(a.Definir_Argent(), 1000);
    a.DansSonChateau = true;
    ModIA::Visite_Chateau(a.Numero);
    // Int(1000 − 800 × 1000 / 1000) + 1: the castle's missing share of its money, plus 1.
    EXPECT_DOUBLE_EQ(a.Definir_Argent(), 1000 - 201);
    // The 201 taken from the character arrives whole in the treasury; no money is created or lost.
    EXPECT_DOUBLE_EQ(w.e.Fiefs(0).Argent, tresor + 201);
    ModIA::Visite_Chateau(a.Numero);  // the errand is done
    EXPECT_DOUBLE_EQ(a.Definir_Argent(), 799);
}

}  // namespace
