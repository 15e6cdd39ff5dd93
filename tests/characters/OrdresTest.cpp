// Orders: the action, target and destination each order sets, the entrance and centre formulas, the
// shooting houses, the sale at once or on arrival, and which orders a leader passes to its soldiers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MondeTest.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"
#include "characters/ClsJeuPerso.h"

namespace {

// Tests of the orders given to a character, all run on one small world with two fiefs, each
// holding a castle, a character and that character's house. p receives the orders and q is the
// stranger whose house, castle or person is the target. The members build on each other in
// declaration order: fiefs first, then characters in them, then houses looked up by character
// number and castles by fief number, so moving a member can break the set-up. Each test gets a
// fresh world and bends only the fields its case is about.
struct OrdresTest : testing::Test {
    MondeTest m{20, 15};
    int32_t f = m.Fief();
    int32_t f2 = m.Fief();
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 64, 48, f));
    ClsJeuPerso& q = m.Etat().Persos(m.Perso(0, 400, 300, f2));
    ClsJeuBatiment& maisonP = Batiment(m.Etat().Maisons(p.Numero), 100, 200);
    ClsJeuBatiment& maisonQ = Batiment(m.Etat().Maisons(q.Numero), 300, 100);
    ClsJeuBatiment& chateau = Batiment(m.Etat().Chateaux(f), 500, 40);
    ClsJeuBatiment& chateau2 = Batiment(m.Etat().Chateaux(f2), 20, 300);
    int32_t gisement = m.Gisement(0, 300, 200);
    ClsJeuTresors tresor;

    // A standing, finished building of 64 × 64 pixels whose entrance is 5 left and 20 below its centre.
    static ClsJeuBatiment& Batiment(ClsJeuBatiment& b, int32_t x, int32_t y) {
        b.PositionX = x;
        b.PositionY = y;
        // The size and entrance offsets must stay as they are while Entree() and the tables hold
        // the same numbers: a house at (100, 200) gives 100 + 32 − 16 − 5 = 111 and 200 + 32 − 24
        // + 20 = 228.
        b.Largeur = 64;
        b.Hauteur = 64;
        b.EntreePositionX = -5;
        b.EntreePositionY = 20;
        b.MaxVie = 100;
        // Full life on a finished building is what lets Rentrer_Maison enter; lower life or an
        // unfinished house turns the order into building work.
        b.Vie = 100;
        b.Construit = true;
        return b;
    }
    // The entrance of a building at (x, y) for a 32 × 48 character: (x + 32 − 16 − 5, y + 32 − 24 + 20).
    static std::pair<int32_t, int32_t> Entree(const ClsJeuBatiment& b) { return {b.PositionX + 11, b.PositionY + 28}; }

    // The treasure pile belongs to no world here; it is a loose object passed by reference, with
    // its index given separately by each call.
    OrdresTest() {
        tresor.X = 150;
        tresor.Y = 250;
        // Sitting in another fief's castle, idle, with a step of 4.
        p.DansUnChateau = true;
        // With a step of 4, destinations up to 2 pixels away count as reached, so the walking
        // tests use targets well beyond that, except the one that checks this limit.
        p.Longueur_Pas = 4;
    }
    std::pair<int32_t, int32_t> Destination() const { return {p.DirectionX, p.DirectionY}; }
};

// ---- What each order sets.

TEST_F(OrdresTest, EachOrderSetsItsActionTargetAndDestination) {
    // One row per order: how to give it, then what must be seen on p afterwards. The functions
    // take the fixture as an argument because the table is built once and run against the current
    // test object.
    struct Cas {
        const char* ordre;
        std::function<void(OrdresTest&)> donner;
        int16_t action;
        std::pair<int32_t, int32_t> destination;  // {64, 48}: unchanged
        bool force;                               // ForcerAttaque
        std::function<bool(const ClsJeuPerso&)> cible;
    };
    // For rows where no target index is checked; it accepts p as it is.
    const auto aucune = [](const ClsJeuPerso&) { return true; };
    // The starting point doubles as a marker: a row that expects it says the order neither moves
    // the destination nor starts a walk.
    const std::pair<int32_t, int32_t> ici{64, 48};
    const Cas cas[] = {
        {"Aller_A", [](OrdresTest& t) { t.p.Aller_A(100, 200); }, ActionsPerso::AllerA, {100, 200}, false, aucune},
        {"Rentrer_Maison", [](OrdresTest& t) { t.p.Rentrer_Maison(t.maisonP, false); }, ActionsPerso::RentrerMaison,
         {111, 228}, false, [](const ClsJeuPerso& p) { return p.IndiceMaison == p.Numero; }},
        {"Aller_Maison", [](OrdresTest& t) { t.p.Aller_Maison(t.maisonQ, false); }, ActionsPerso::VisiterMaison,
         {311, 128}, false, [](const ClsJeuPerso& p) { return p.IndiceMaison == 1; }},
        {"Rentrer_Chateau", [](OrdresTest& t) { t.p.Rentrer_Chateau(t.chateau); }, ActionsPerso::RentrerChateau,
         {511, 68}, false, aucune},
        {"Aller_Chateau", [](OrdresTest& t) { t.p.Aller_Chateau(t.chateau2, t.f2); }, ActionsPerso::AllerChateau,
         {31, 328}, false, [](const ClsJeuPerso& p) { return p.IndiceChateau == 1; }},
        // Deposit centre: 40 × 30 picture at (300, 200): (20 + 300 − 16, 15 + 200 − 24).
        {"Aller_Ressource",
         [](OrdresTest& t) { t.p.Aller_Ressource(t.m.Etat().Ressources(t.gisement), t.gisement, 40, 30); },
         ActionsPerso::AllerRessource, {304, 191}, false, [](const ClsJeuPerso& p) { return p.IndiceRessource == 0; }},
        // Pile centre: 26 × 26 at (150, 250): (13 + 150 − 16, 13 + 250 − 24).
        {"Aller_Tresor", [](OrdresTest& t) { t.p.Aller_Tresor(t.tresor, 3, 26, 26); }, ActionsPerso::AllerTresor,
         {147, 239}, false, [](const ClsJeuPerso& p) { return p.IndiceTresor == 3; }},
        {"Aller_Donner", [](OrdresTest& t) { t.p.Aller_Donner(t.q.Numero); }, ActionsPerso::AllerDonner, ici, false,
         [](const ClsJeuPerso& p) { return p.IndicePerso == 1; }},
        {"Attaquer_Perso", [](OrdresTest& t) { t.p.Attaquer_Perso(t.q.Numero); }, ActionsPerso::AttaquerPerso, ici,
         true, [](const ClsJeuPerso& p) { return p.IndicePerso == 1; }},
        {"Attaquer_Maison", [](OrdresTest& t) { t.p.Attaquer_Maison(t.q.Numero); }, ActionsPerso::AttaquerMaison, ici,
         true, [](const ClsJeuPerso& p) { return p.IndiceMaison == 1; }},
        {"Attaquer_Chateau", [](OrdresTest& t) { t.p.Attaquer_Chateau(t.f2); }, ActionsPerso::AttaquerChateau, ici,
         true, [](const ClsJeuPerso& p) { return p.IndiceChateau == 1; }},
    };
    // All rows share one character, so everything an order can write is put back first; otherwise
    // a row could pass on what the row before it left.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ordre);
        OrdresTest& t = *this;
        p.PositionX = p.DirectionX = 64;
        p.PositionY = p.DirectionY = 48;
        p.Action = ActionsPerso::Inactif;
        // −1 is not the target of any row, which use 0, 1 and 3, so an index check can pass only
        // if the order itself wrote the index.
        p.IndiceMaison = p.IndiceChateau = p.IndicePerso = p.IndiceRessource = p.IndiceTresor = -1;
        p.ForcerAttaque = false;
        p.EnDeplacement = false;
        // Hidden again before each order, so the visibility check below fails for an order that
        // does not bring the character out.
        p.Visible(false);
        c.donner(t);
        EXPECT_EQ(p.Action, c.action);
        EXPECT_EQ(Destination(), c.destination);
        EXPECT_EQ(p.ForcerAttaque, c.force);
        EXPECT_TRUE(c.cible(p));
        EXPECT_TRUE(p.Visible());  // out of every building
        // The orders that move the character set it walking toward its destination.
        EXPECT_EQ(p.EnDeplacement, c.destination != ici);
    }
}

// Rentrer_Maison picks between entering and building from the house's state, the caller's flag and
// whether the owner lives. The destination is the entrance in each case, so only the action tells
// the outcomes apart.
TEST_F(OrdresTest, GoingHomeBuildsOrEntersByTheHousesState) {
    struct Cas {
        const char* quoi;
        bool construit;
        double vie;
        bool rentrer, mort;
        int16_t action;
    };
    for (const Cas c : {Cas{"finished and whole", true, 100, false, false, ActionsPerso::RentrerMaison},
                        Cas{"unfinished", false, 100, false, false, ActionsPerso::AllerBatir},
                        Cas{"damaged", true, 60, false, false, ActionsPerso::AllerBatir},
                        Cas{"damaged, told to go in", true, 60, true, false, ActionsPerso::RentrerMaison},
                        Cas{"unfinished, its owner dead", false, 60, false, true, ActionsPerso::RentrerMaison}}) {
        SCOPED_TRACE(c.quoi);
        maisonP.Construit = c.construit;
        maisonP.Vie = c.vie;
        // Zero life stands for a dead owner. It overrides the need for work: the house in that row
        // is unfinished and at 60 of 100, yet the order is to go in.
        p.Vie = c.mort ? 0 : p.MaxVie;
        p.Rentrer_Maison(maisonP, c.rentrer);
        EXPECT_EQ(p.Action, c.action);
        EXPECT_EQ(Destination(), Entree(maisonP));
    }
}

// Repair needs both the request and a reason, which is either missing life or an unfinished
// building. The unfinished row keeps its life at 100 to show that Construit alone is reason
// enough.
TEST_F(OrdresTest, VisitingRepairsOnlyWhenAskedAndNeeded) {
    struct Cas {
        const char* quoi;
        bool construit;
        double vie;
        bool reparer;
        int16_t action;
    };
    for (const Cas c : {Cas{"whole, repair asked", true, 100, true, ActionsPerso::VisiterMaison},
                        Cas{"damaged, repair asked", true, 50, true, ActionsPerso::AllerBatir},
                        Cas{"unfinished, repair asked", false, 100, true, ActionsPerso::AllerBatir},
                        Cas{"damaged, a visit", true, 50, false, ActionsPerso::VisiterMaison}}) {
        SCOPED_TRACE(c.quoi);
        maisonQ.Construit = c.construit;
        maisonQ.Vie = c.vie;
        p.Aller_Maison(maisonQ, c.reparer);
        EXPECT_EQ(p.Action, c.action);
        // The target house is recorded whether the order became a visit or building work.
        EXPECT_EQ(p.IndiceMaison, q.Numero);
    }
}

// Half of an odd size ends in .5, and the rows tell rounding to even from the other ways. Width 33
// gives 16.5, taken as 16, so x = 300, where rounding up would give 301. Width 35 gives 17.5,
// taken as 18, so x = 302, where cutting off would give 301. Heights 49 and 51 do the same on y,
// giving 24 and 26, hence 100 and 102.
TEST_F(OrdresTest, TheEntranceRoundsHalvesToEven) {
    struct Cas {
        int16_t largeur, hauteur, entreeX, entreeY;
        int32_t x, y;
    };
    // x = L/2 + 300 − 16 + eX, y = H/2 + 100 − 24 + eY.
    for (const Cas c : {Cas{64, 64, -5, 20, 311, 128}, Cas{33, 64, 0, 0, 300, 108}, Cas{35, 64, 0, 0, 302, 108},
                        Cas{64, 49, 0, 0, 316, 100}, Cas{64, 51, 0, 0, 316, 102}}) {
        SCOPED_TRACE(testing::Message() << c.largeur << "x" << c.hauteur);
        maisonQ.Largeur = c.largeur;
        maisonQ.Hauteur = c.hauteur;
        maisonQ.EntreePositionX = c.entreeX;
        maisonQ.EntreePositionY = c.entreeY;
        p.Aller_Maison(maisonQ, false);
        EXPECT_EQ(Destination(), (std::pair<int32_t, int32_t>{c.x, c.y}));
    }
}

// Zero life is what makes a building count as down. The four orders that walk to a building must
// then leave action, index, destination and the character's place inside untouched, even with
// repair asked.
TEST_F(OrdresTest, ABuildingThatDoesNotStandChangesNothing) {
    maisonQ.Vie = 0;
    chateau.Vie = 0;
    chateau2.Vie = 0;
    // Recolter and 7 are values none of these orders would set, so a partial write before the
    // refusal would show.
    p.Action = ActionsPerso::Recolter;
    p.IndiceMaison = 7;
    p.Aller_Maison(maisonQ, true);
    p.Rentrer_Maison(maisonQ, false);
    p.Rentrer_Chateau(chateau);
    p.Aller_Chateau(chateau2, f2);
    EXPECT_EQ(p.Action, ActionsPerso::Recolter);
    EXPECT_EQ(p.IndiceMaison, 7);
    EXPECT_EQ(Destination(), (std::pair<int32_t, int32_t>{64, 48}));
    EXPECT_TRUE(p.DansUnChateau);  // still inside
}

// Rentrer_Chateau checks the character's hostility as well as the castle's state: the castle
// stands here, and the refusal comes from the team alone.
TEST_F(OrdresTest, AHostileCharacterIsRefusedItsCastle) {
    p.NumeroEquipe = 0;
    p.Rentrer_Chateau(chateau);
    EXPECT_EQ(p.Action, ActionsPerso::Inactif);
    EXPECT_TRUE(p.DansUnChateau);
    // Character 0 turned on its allies has a team of its own, hostile too.
    ASSERT_EQ(p.Numero, 0);
    // Team 1 replaces the 0 set above, so the hostility seen next comes from turning on the allies
    // and not from the earlier team number.
    p.NumeroEquipe = 1;
    p.Attaquer_Allies(true);
    EXPECT_TRUE(p.Hostile());
    p.Rentrer_Chateau(chateau);
    EXPECT_EQ(p.Action, ActionsPerso::Inactif);
}

// The same shot is ordered twice, first with LanceProjectile at −1, which must be refused without
// leaving the castle, then with a projectile, which must be accepted.
TEST_F(OrdresTest, ShootingAtTheGroundNeedsAProjectileAndKeepsTheDestination) {
    // A destination away from the standing point (64, 48) shows that the order keeps it, rather
    // than resetting it to where the character is.
    p.DirectionX = 90;
    p.DirectionY = 60;
    p.LanceProjectile = -1;
    p.Attaquer_Terrain(300, 48, 1);
    EXPECT_EQ(p.Action, ActionsPerso::Inactif);
    EXPECT_FALSE(p.ForcerAttaque);
    EXPECT_TRUE(p.DansUnChateau);

    p.LanceProjectile = 2;
    // The target point and the last argument land in CibleX, CibleY and ProjectileCible; the
    // walking destination is separate from them. The point has p's own y, so only the horizontal
    // side decides the direction.
    p.Attaquer_Terrain(300, 48, 1);
    EXPECT_EQ(p.Action, ActionsPerso::AttaquerTerrain);
    EXPECT_EQ(p.ProjectileCible, 1);
    EXPECT_EQ(p.CibleX, 300);
    EXPECT_EQ(p.CibleY, 48);
    EXPECT_TRUE(p.ForcerAttaque);
    EXPECT_EQ(Destination(), (std::pair<int32_t, int32_t>{90, 60}));
    EXPECT_EQ(p.Direction, 2);  // turned toward the point, on its right
    EXPECT_TRUE(p.Visible());
}

// An attacker may stay in a house that shoots, but the two attacks differ. Against a character it
// must be another's house and the target in range; against the ground any shooting house will do,
// its own included and whatever the distance.
TEST_F(OrdresTest, ShootingHousesKeepTheirArchersInside) {
    p.PorteeAttaque = 100;
    // The range in use is read through Definir_PorteeAttaque(), so the bonuses are recomputed
    // after the raw field changes, and the assertion makes sure the 196 limit below really rests
    // on 100.
    p.Actualiser_Bonus();
    ASSERT_EQ(p.Definir_PorteeAttaque(), 100);
    p.LanceProjectile = 2;
    struct Cas {
        const char* quoi;
        bool sienne, tir;
        int32_t cibleX;
        bool dedansPerso, dedansTerrain;
    };
    // p's box (64, 48, 32 × 48) widened by 100 reaches x = 196: a target whose left edge is at 196
    // is within range, at 197 it is not.
    for (const Cas c : {Cas{"another's shooting house, in range", false, true, 196, true, true},
                        Cas{"another's shooting house, out of range", false, true, 197, false, true},
                        Cas{"another's plain house", false, false, 196, false, false},
                        Cas{"its own shooting house", true, true, 196, false, true}}) {
        SCOPED_TRACE(c.quoi);
        auto& maison = c.sienne ? maisonP : maisonQ;
        // The flag is set on the chosen house only and cleared at the end of the pass, so no
        // shooting house is carried into the next row.
        maison.Tir = c.tir;
        q.PositionX = c.cibleX;
        // The target is level with p, which leaves the horizontal gap as the only thing deciding
        // range: 64 + 32 + 100 = 196.
        q.PositionY = 48;
        // Puts p back inside before each of the two attacks, since the first may have brought it
        // out. Being inside takes both the flag for the kind of house and the index saying which
        // one.
        const auto entrer = [&] {
            p.Visible(true);
            p.IndiceMaison = maison.Numero;
            (c.sienne ? p.DansSaMaison : p.DansUneMaison) = true;
        };
        entrer();
        p.Attaquer_Perso(q.Numero);
        EXPECT_EQ(p.Action, ActionsPerso::AttaquerPerso);
        EXPECT_EQ(!p.Visible(), c.dedansPerso);
        entrer();
        // Uses the same spot as the attack on q, so a different result comes from the kind of
        // order and not from the distance.
        p.Attaquer_Terrain(q.PositionX, q.PositionY, 0);
        EXPECT_EQ(p.Action, ActionsPerso::AttaquerTerrain);
        EXPECT_EQ(!p.Visible(), c.dedansTerrain);
        maison.Tir = false;
    }
}

// Half of a step of 4 is 2. (66, 50) is 2 away on both axes and starts no walk, though the action
// is still set; (67, 48) is 3 away on one axis and does.
TEST_F(OrdresTest, ADestinationWithinHalfAStepDoesNotStartAWalk) {
    p.Longueur_Pas = 4;
    p.Aller_A(66, 50);
    EXPECT_FALSE(p.EnDeplacement);
    EXPECT_EQ(p.Action, ActionsPerso::AllerA);
    p.Aller_A(67, 48);
    EXPECT_TRUE(p.EnDeplacement);
}

// ---- Selling.

// Runs a sale that should happen at once: the fief's purchase runs, and the character neither moves
// nor changes its action.
void VenteImmediate(ClsJeuPerso& p, int32_t indice, bool marche) {
    // The action is compared with its value before the call, not with a fixed one, so the helper
    // works after orders that left another action behind.
    const int16_t action = p.Action;
    p.Aller_Vendre(indice, marche);
    EXPECT_EQ(p.Action, action);
    EXPECT_FALSE(p.EnDeplacement);
    // The starting point is written in, so this helper suits only a character whose destination
    // has not been moved since the fixture was built.
    EXPECT_EQ(p.DirectionX, 64);
    EXPECT_EQ(p.DirectionY, 48);
}

// The last argument decides what the index means: a house number when selling at a market, a fief
// number when selling at a castle. Both routes go through the building's entrance, and the
// character must be outside, or the sale could happen on the spot.
TEST_F(OrdresTest, SellingWalksToTheMarketOrTheCastle) {
    p.Visible(true);
    p.Aller_Vendre(q.Numero, true);
    EXPECT_EQ(p.Action, ActionsPerso::AllerVendreMarche);
    EXPECT_EQ(p.IndiceMaison, q.Numero);
    EXPECT_EQ(Destination(), Entree(maisonQ));

    // The character's own fief takes the route to its own castle; another fief, below, takes the
    // route to that castle and records its index.
    p.Aller_Vendre(f, false);
    EXPECT_EQ(p.Action, ActionsPerso::AllerVendreChateau);
    EXPECT_EQ(Destination(), Entree(chateau));

    p.Aller_Vendre(f2, false);
    EXPECT_EQ(p.Action, ActionsPerso::AllerVendreChateau);
    EXPECT_EQ(p.IndiceChateau, f2);
    EXPECT_EQ(Destination(), Entree(chateau2));
}

// A sale at its own castle after a visit, sale or attack at another castle goes to its own fief: the
// index the earlier order left must not stay.
TEST_F(OrdresTest, SellingAtItsOwnCastleAfterAVisitElsewhereTargetsItsOwnFief) {
    p.Visible(true);
    // The fixture starts p inside a castle; left so, with the index on f2, it would count as
    // standing in the other castle instead of outside.
    p.DansUnChateau = false;
    p.IndiceChateau = f2;
    p.Aller_Vendre(f, false);
    EXPECT_EQ(p.Action, ActionsPerso::AllerVendreChateau);
    EXPECT_EQ(p.IndiceChateau, f);
    EXPECT_EQ(Destination(), Entree(chateau));
}

// A walk the building refuses is no sale order: the character does not go on to sell from where it
// stands at the next tick.
TEST_F(OrdresTest, ARefusedSaleOrderIsNoSaleOrder) {
    // Each row breaks one condition of the walk, through a fallen building or a hostile team, then
    // orders the sale. Neither sale action may remain.
    struct Cas {
        const char* nom;
        std::function<void(OrdresTest&)> preparer;
        std::function<void(OrdresTest&)> vendre;
    };
    const Cas cas[] = {
        {"fallen market", [](OrdresTest& t) { t.maisonQ.Vie = 0; }, [](OrdresTest& t) { t.p.Aller_Vendre(t.q.Numero, true); }},
        {"own castle fallen", [](OrdresTest& t) { t.chateau.Vie = 0; }, [](OrdresTest& t) { t.p.Aller_Vendre(t.f, false); }},
        {"other castle fallen", [](OrdresTest& t) { t.chateau2.Vie = 0; }, [](OrdresTest& t) { t.p.Aller_Vendre(t.f2, false); }},
        {"hostile at its own castle", [](OrdresTest& t) { t.p.NumeroEquipe = 0; },
         [](OrdresTest& t) { t.p.Aller_Vendre(t.f, false); }},
    };
    // A gtest fixture is abstract until TestBody is defined, so this empty override lets the loop
    // create one by hand.
    struct Monde : OrdresTest {
        void TestBody() override {}
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new world per row keeps a fallen castle or changed team out of the next one. SetUp is
        // not run on an object made this way, so the fixture's preparation has to stay in its
        // constructor.
        Monde t;
        t.p.DansUnChateau = false;
        t.p.Visible(true);
        c.preparer(t);
        c.vendre(t);
        EXPECT_NE(t.p.Action, ActionsPerso::AllerVendreChateau);
        EXPECT_NE(t.p.Action, ActionsPerso::AllerVendreMarche);
    }
}

// A sale is immediate only if the building the character is in is the buyer's. The blocks follow
// one another on the same character, and the last relies on the state left by the one before it.
TEST_F(OrdresTest, SellingFromInsideHappensAtOnce) {
    {
        SCOPED_TRACE("inside the market");
        p.Visible(true);
        p.DansUneMaison = true;
        // Being in a house is not enough; the recorded index must match the market named in the
        // order.
        p.IndiceMaison = q.Numero;
        VenteImmediate(p, q.Numero, true);
        EXPECT_TRUE(p.DansUneMaison);
    }
    {
        SCOPED_TRACE("inside its own castle");
        p.Visible(true);
        p.DansSonChateau = true;
        VenteImmediate(p, f, false);
        EXPECT_TRUE(p.DansSonChateau);
    }
    {
        SCOPED_TRACE("inside that other castle");
        p.Visible(true);
        p.DansUnChateau = true;
        p.IndiceChateau = f2;
        VenteImmediate(p, f2, false);
        EXPECT_TRUE(p.DansUnChateau);
    }
    {
        SCOPED_TRACE("inside another castle than the buyer's");
        // p is still inside a castle from the block above; only the index changes. It now differs
        // from the buyer f2, so the character comes out and walks.
        p.IndiceChateau = f;
        p.Aller_Vendre(f2, false);
        EXPECT_EQ(p.Action, ActionsPerso::AllerVendreChateau);
        EXPECT_TRUE(p.Visible());
    }
}

// ---- Relaying to soldiers.

// Whether the order reached the leader's soldier, which then walks or attacks.
bool Relaye(ClsJeuPerso& soldat, const std::function<void()>& ordre) {
    // Resetting the soldier to idle makes any other action a sign that the order arrived. The test
    // does not compare which action it got, only that there is one.
    soldat.Action = ActionsPerso::Inactif;
    soldat.IA_Ordre = 0;
    ordre();
    return soldat.Action != ActionsPerso::Inactif;
}

// The rows form three groups. Plain moves and going home need a living leader; going to another
// castle, a deposit, a treasure or an attack passes even from a dead one; a gift and a shot at the
// ground stay with the leader.
TEST_F(OrdresTest, ALeaderPassesItsOrdersToItsSoldiersByTheOrdersRule) {
    struct Cas {
        const char* ordre;
        std::function<void(OrdresTest&)> donner;
        bool vivant, mort;  // relayed by a living leader, by a dead one
    };
    const Cas cas[] = {
        {"Aller_A", [](OrdresTest& t) { t.p.Aller_A(100, 200); }, true, false},
        {"Rentrer_Maison", [](OrdresTest& t) { t.p.Rentrer_Maison(t.maisonP, false); }, true, false},
        {"Aller_Maison", [](OrdresTest& t) { t.p.Aller_Maison(t.maisonQ, false); }, true, false},
        {"Rentrer_Chateau", [](OrdresTest& t) { t.p.Rentrer_Chateau(t.chateau); }, true, false},
        {"Aller_Chateau", [](OrdresTest& t) { t.p.Aller_Chateau(t.chateau2, t.f2); }, true, true},
        {"Aller_Ressource", [](OrdresTest& t) { t.p.Aller_Ressource(t.m.Etat().Ressources(0), 0, 40, 30); }, true, true},
        {"Aller_Tresor", [](OrdresTest& t) { t.p.Aller_Tresor(t.tresor, 1, 26, 26); }, true, true},
        {"Attaquer_Perso", [](OrdresTest& t) { t.p.Attaquer_Perso(1); }, true, true},
        {"Attaquer_Maison", [](OrdresTest& t) { t.p.Attaquer_Maison(1); }, true, true},
        {"Attaquer_Chateau", [](OrdresTest& t) { t.p.Attaquer_Chateau(1); }, true, true},
        {"Aller_Donner", [](OrdresTest& t) { t.p.Aller_Donner(1); }, false, false},
        {"Attaquer_Terrain", [](OrdresTest& t) { t.p.Attaquer_Terrain(300, 300, 0); }, false, false},
    };
    // Attaquer_Terrain is refused at −1, so another value is set; otherwise its row could show no
    // relay merely because the order was turned down.
    p.LanceProjectile = 0;
    ClsJeuPerso& soldat = m.Etat().Persos(m.Perso(0, 200, 400, f));
    // The link from the soldier to its leader stays in place for the whole test, so what varies is
    // the leader's count and life.
    soldat.NumeroChef = p.Numero;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ordre);
        OrdresTest& t = *this;
        // With a count of zero nothing is passed on, although the soldier still names p as its
        // leader: the count is what opens the relay, and code that changes the squad must keep it
        // up to date.
        p.NombreSoldats = 0;
        p.Vie = p.MaxVie;
        EXPECT_FALSE(Relaye(soldat, [&] { c.donner(t); }));
        p.NombreSoldats = 2;
        EXPECT_EQ(Relaye(soldat, [&] { c.donner(t); }), c.vivant);
        // The count stays at 2, so a difference from the previous check comes from the leader's
        // death alone.
        p.Vie = 0;
        EXPECT_EQ(Relaye(soldat, [&] { c.donner(t); }), c.mort);
    }
}

// Relaying does not depend on the building standing: the leader stays idle before a fallen castle
// while its soldier is set going. A refusal for hostility is different, as it stops the order
// before it reaches the soldiers.
TEST_F(OrdresTest, RelayingHappensEvenForABuildingThatIsDown) {
    ClsJeuPerso& soldat = m.Etat().Persos(m.Perso(0, 200, 400, f));
    soldat.NumeroChef = p.Numero;
    p.NombreSoldats = 1;
    chateau2.Vie = 0;
    EXPECT_TRUE(Relaye(soldat, [&] { p.Aller_Chateau(chateau2, f2); }));
    EXPECT_EQ(p.Action, ActionsPerso::Inactif);
    // A hostile leader refused its castle passes nothing on.
    p.NumeroEquipe = -3;
    EXPECT_FALSE(Relaye(soldat, [&] { p.Rentrer_Chateau(chateau); }));
}

}  // namespace
