// Movement, attack and work per tick: the step length, the facing, the straight step, the walking
// frame, following a target, arriving and striking with the costs of a blow, the projectile impact, the
// work dispatcher, and whole walks run by the simulation driver.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuCommentaires.h"
#include "world/state/ClsJeuTresors.h"
#include "world/ModTresors.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"

namespace {

constexpr int16_t kGourdin = 0;    // a one-handed weapon (equipment slot 0)
constexpr int16_t kFleche = 13;    // the arrow race
constexpr int16_t kBucheron = 0;   // makes wood
constexpr int16_t kMenuiserie = 4; // makes no resource and offers no service
constexpr int16_t kTemple = 5;     // offers a service

// The world shared by most tests: a in fief f, b in the other fief g, both at the same height, and
// one deposit. Members are initialised in declaration order, so m must stay first, the fiefs
// before the characters that take their index, and the indices before the references a and b.
// Several tests add characters later and go on using a and b, so they count on existing characters
// staying where they are in memory.
struct DeplacementTest : testing::Test {
    MondeTest m{20, 15};
    int32_t f = m.Fief();
    int32_t g = m.Fief();
    int32_t ia = m.Perso(0, 64, 64, f);
    int32_t ib = m.Perso(0, 290, 64, g);
    ClsJeuPerso& a = m.Etat().Persos(ia);
    ClsJeuPerso& b = m.Etat().Persos(ib);
    int32_t gisement = m.Gisement(0, 400, 400);

    // The random generator is shared by the whole process, so it is reset here and again in the
    // destructor; a draw scripted by one test would otherwise reach the next.
    DeplacementTest() {
        ostra::Hasard::Reinitialiser();
        // Damage numbers go to a recorder owned by the world, so a blow has somewhere to report to
        // without a screen.
        m.Etat().AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();
    }
    ~DeplacementTest() override { ostra::Hasard::Reinitialiser(); }

    using Etape = void (ClsJeuPerso::*)(ClsJeuRessources&, ClsJeuPerso&, ClsJeuBatiment&, ClsJeuBatiment&,
                                        ClsJeuFief&, int16_t&, ClsJeuCommentaires&, ClsJeuParam&);
    // One step with the objects at the character's indices, as the tick passes them.
    int16_t Appeler(ClsJeuPerso& p, Etape etape, int16_t no = -1) {
        // The step receives no by reference and may write a comment number into it; the local copy
        // is then returned, so a result of -1 means the step had nothing to say. The indices are
        // read from p at the time of the call, so a test must set IndicePerso, IndiceMaison and
        // the others before it calls.
        auto& e = m.Etat();
        (p.*etape)(e.Ressources(p.IndiceRessource), e.Persos(p.IndicePerso), e.Maisons(p.IndiceMaison),
                   e.Chateaux(p.IndiceChateau), e.Fiefs(p.NumeroFief), no, *e.Commentaires, m.Parametres());
        return no;
    }
    // These three wrappers run one stage of the tick on its own: choosing the destination from the
    // target, then arriving and striking, then the work. Nothing else advances, so a test that
    // needs a walk finished sets the position and EnDeplacement by hand.
    int16_t Suivre(ClsJeuPerso& p) { return Appeler(p, &ClsJeuPerso::Deplacement1); }
    int16_t Arriver(ClsJeuPerso& p) { return Appeler(p, &ClsJeuPerso::Deplacement2); }
    int16_t Travailler(ClsJeuPerso& p) { return Appeler(p, &ClsJeuPerso::Travailler); }

    // a shoots arrows at b from 200 pixels, fully able to pay.
    void Tireur() {
        // With its right edge at 96, a reaches x = 296, and b starts at 290, so the default
        // placement is in range. The remaining values are set after Actualiser_Bonus, so that its
        // recomputation cannot replace them. ForcerAttaque makes the blow independent of how
        // charged the attack is.
        a.PorteeAttaque = 200;
        a.Actualiser_Bonus();
        a.LanceProjectile = kFleche;
        a.Action = ActionsPerso::AttaquerPerso;
        a.IndicePerso = ib;
        a.ForcerAttaque = true;
        a.DureeRechargeAttaqueObjet = 25;
    }
};

// ---- Step length.

TEST_F(DeplacementTest, StepLengthFollowsSpeedVitalityTerrainAndBounds) {
    // Each row gives the state before one call and the two lengths after it: attendu is the step
    // to walk, attenduTemp the running length that grows by the acceleration. Halved vitality, for
    // example, turns 10 into a full step of 5, but a start from 0 with acceleration 2 gives 2 for
    // both. For a living character the running length is also cut to the full step: 15 + 2 = 17
    // becomes 16. A ghost leaves it alone, so 2 stays 2.
    struct Cas {
        const char* nom;
        bool vivant, volant;
        int32_t bonus;
        double vitalite;
        int16_t terrain;
        int32_t pasTemp;
        int16_t acceleration;
        int32_t attendu, attenduTemp;
    } cas[] = {
        {"a ghost walks 6 whatever its speed", false, false, 40, 1, 3, 2, 1, 6, 2},
        {"a flying ghost too", false, true, 0, 1, 0, 2, 1, 6, 2},
        {"no speed, no step", true, false, 0, 1, 0, 0, 1, 0, 0},
        {"a speed rounding to 0 on slow ground gives 1", true, false, 1, 1, 3, 0, 1, 1, 1},
        {"vitality halves the speed, acceleration from 0", true, false, 10, 0.5, 0, 0, 2, 2, 2},
        {"the ground's single-precision 0.7 floors 10 to 6", true, false, 10, 1, 2, 20, 1, 6, 6},
        {"a flyer ignores the ground, capped at 16", true, true, 40, 1, 3, 15, 2, 16, 16},
        {"fast ground: 10 × 1.3 in single precision floors to 12", true, false, 10, 1, 5, 12, 1, 12, 12},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Tiles 0 to 19 by 0 to 14 are the whole 20 × 15 map, so the row's ground lies under a
        // wherever it stands and nothing remains of the previous row's.
        m.Terrain(c.terrain, 0, 0, 19, 14);
        a.Definir_Volant(c.volant);
        // This comes before the speed, vitality and step fields are written, so the row's own
        // numbers are the ones Calculer_Longueur_Pas reads. It also follows Definir_Volant, as it
        // does wherever these tests change flight.
        a.Actualiser_Bonus();
        // A ghost is simply a character with no life left; the else branch revives a after the
        // ghost rows, because the same character serves them all.
        if (!c.vivant) a.Vie = 0;
        else a.Vie = a.Definir_MaxVie();
        a.BonusDeplacement = c.bonus;
        a.Vitalite = c.vitalite;
        a.Longueur_PasTemp = c.pasTemp;
        a.Acceleration = c.acceleration;
        a.Calculer_Longueur_Pas();
        EXPECT_EQ(a.Longueur_Pas, c.attendu);
        EXPECT_EQ(a.Longueur_PasTemp, c.attenduTemp);
    }
}

// The full step is 5 and the acceleration 2, so the running length goes 2, 4, then 6 cut to 5,
// where it stays. Arreter must clear that running length: if it did not, the call after it would
// give 5 instead of 2.
TEST_F(DeplacementTest, TheStepGrowsByTheAccelerationUpToItsFullLength) {
    a.BonusDeplacement = 5;
    a.Vitalite = 1;
    a.Acceleration = 2;
    a.Longueur_PasTemp = 0;
    std::vector<int32_t> pas;
    for (int k = 0; k < 5; ++k) {
        a.Calculer_Longueur_Pas();
        pas.push_back(a.Longueur_Pas);
    }
    EXPECT_EQ(pas, (std::vector<int32_t>{2, 4, 5, 5, 5}));
    // Stopping starts again from 0.
    a.Arreter();
    a.Calculer_Longueur_Pas();
    EXPECT_EQ(a.Longueur_Pas, 2);
}

// Speed 100 and acceleration 50 would both pass 9 on the first call, so LongueurPasMax alone
// decides the result. The second call checks that the running length does not build up past the
// limit.
TEST_F(DeplacementTest, TheStepIsNeverLongerThanTheLargestStep) {
    a.BonusDeplacement = 100;
    a.Vitalite = 1;
    a.Acceleration = 50;
    a.LongueurPasMax = 9;
    a.Calculer_Longueur_Pas();
    EXPECT_EQ(a.Longueur_Pas, 9);
    a.Calculer_Longueur_Pas();
    EXPECT_EQ(a.Longueur_Pas, 9);
}

// ---- Facing, the straight step and the walking frame.

TEST_F(DeplacementTest, FacingTowardAPoint) {
    // Directions are 1 up, 2 right, 3 down and 4 left. From (100, 100) with a tolerance of 4, an
    // axis counts only when its distance exceeds 4: (105, 100) is 5 to the right and turns a,
    // while (104, 96) is exactly 4 away on both axes and counts as reached. When both axes count,
    // the longer one wins and a tie goes to the horizontal, as (120, 80) shows.
    struct Cas {
        int32_t x, y;
        int16_t direction;
        bool marche;
    } cas[] = {
        {100, 80, 1, true},    // straight up
        {130, 80, 2, true},    // up, but farther right
        {70, 80, 4, true},     // up, but farther left
        {120, 80, 2, true},    // equal distances: the horizontal direction
        {104, 80, 1, true},    // up, within half a step horizontally
        {100, 120, 3, true},   // down
        {60, 120, 4, true},    // down, farther left
        {105, 100, 2, true},   // level, right by more than half a step
        {95, 103, 4, true},    // level, left
        {104, 96, 0, false},   // within half a step on both axes: there, facing kept
        {96, 104, 0, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        a.PositionX = a.PositionY = 100;
        a.Longueur_Pas = 8;  // half a step: 4
        a.Direction = 0;
        // The flag starts as the opposite of what is expected, so a row passes only if
        // Orienter_Direction really writes it, whether it starts the walk or ends it.
        a.EnDeplacement = !c.marche;
        a.Orienter_Direction(c.x, c.y);
        EXPECT_EQ(a.Direction, c.direction);
        EXPECT_EQ(a.EnDeplacement, c.marche);
    }
}

// The way from (0, 0) to (30, 40) is 50 long, so a step of 10 covers a fifth of it: 6 across and 8
// down. That leaves (24, 32), which is 40 long, and a step of 41 would overshoot; the position is
// then set to the destination itself. Marcher2 returns true while there is still way to go and
// false both on landing and when the character was not walking.
TEST_F(DeplacementTest, StraightStepMovesByTheStepThenLandsOnTheDestination) {
    a.PositionX = a.PositionY = 0;
    a.DirectionX = 30;
    a.DirectionY = 40;
    // Set so that the first real step has something to clear: a character counted as inside its
    // house must stop being so once it moves.
    a.DansSaMaison = true;
    a.Longueur_Pas = 10;
    a.EnDeplacement = false;
    EXPECT_FALSE(a.Marcher2());  // not walking: nothing moves
    EXPECT_EQ(a.PositionX, 0);

    a.EnDeplacement = true;
    EXPECT_TRUE(a.Marcher2());
    EXPECT_EQ(a.PositionX, 6);
    EXPECT_EQ(a.PositionY, 8);
    EXPECT_FALSE(a.DansSaMaison);  // it left the house

    a.Longueur_Pas = 41;  // more than the 40 left
    EXPECT_FALSE(a.Marcher2());
    EXPECT_EQ(a.PositionX, 30);
    EXPECT_EQ(a.PositionY, 40);
}

// The frame counter wraps after 3, so five changes from 0 give 1, 2, 3, 0, 1. The last value, 1,
// is then the starting point for the two checks below: it holds for a walker standing still and
// goes to 2 once the same character flies.
TEST_F(DeplacementTest, WalkingFramesTurnFrom0To3) {
    a.EnDeplacement = true;
    std::vector<int16_t> pas;
    for (int k = 0; k < 5; ++k) {
        a.Changer_Pas();
        pas.push_back(a.NumeroPas);
    }
    EXPECT_EQ(pas, (std::vector<int16_t>{1, 2, 3, 0, 1}));
    a.EnDeplacement = false;
    a.Changer_Pas();
    EXPECT_EQ(a.NumeroPas, 1);  // standing still
    a.Definir_Volant(true);
    a.Actualiser_Bonus();
    a.Changer_Pas();
    EXPECT_EQ(a.NumeroPas, 2);  // a flyer flaps standing still
}

// Arriver also animates the attacker, so the recharge is left running to keep a blow out of the
// picture and the frame is put back to 0 for each case. A walker in place keeps frame 0, a flyer
// goes to 1.
TEST_F(DeplacementTest, AnArrivedAttackerMovesItsFrameOnlyWhenItFlies) {
    for (bool volant : {false, true}) {
        SCOPED_TRACE(volant);
        a.Definir_Volant(volant);
        a.Actualiser_Bonus();
        a.Action = ActionsPerso::AttaquerTerrain;  // always arrived
        a.DureeRechargeAttaque = 5;                 // no blow
        a.NumeroPas = 0;
        Arriver(a);
        EXPECT_EQ(a.NumeroPas, volant ? 1 : 0);
    }
}

// ---- Following a target.

TEST_F(DeplacementTest, FollowingAimsCentreOnCentreRoundingHalvesToEven) {
    a.Action = ActionsPerso::AttaquerPerso;
    a.IndicePerso = ib;
    // The centre of b is at X + 16.5 and half of a's width is 16, so a must stand at b.X + 0.5.
    // Rounding to even turns 100.5 into 100 but 101.5 into 102; ordinary rounding up would give
    // 101 for the first.
    b.Largeur = 33;  // centre on centre: b.X + 0.5
    for (auto [x, attendu] : {std::pair{100, 100}, std::pair{101, 102}}) {
        b.PositionX = x;
        b.PositionY = 300;
        Suivre(a);
        EXPECT_EQ(a.DirectionX, attendu);
        EXPECT_EQ(a.DirectionY, 300);
        EXPECT_TRUE(a.EnDeplacement);
        // From (64, 64) the target is about 40 pixels across and 236 down, so the vertical
        // distance wins and a faces down.
        EXPECT_EQ(a.Direction, 3);
    }
}

// The destination is the top-left corner a must have for the centres to meet. The house centre is
// (232, 332), and half of a's 32 × 48 body is taken off: (216, 308). A change to the character's
// size changes these numbers.
TEST_F(DeplacementTest, FollowingAHouseAimsAtItsCentre) {
    m.Maison(ib, kBucheron, 200, 300);  // 64 × 64
    a.Action = ActionsPerso::AttaquerMaison;
    a.IndiceMaison = ib;
    Suivre(a);
    EXPECT_EQ(a.DirectionX, 32 + 200 - 16);
    EXPECT_EQ(a.DirectionY, 32 + 300 - 24);
    EXPECT_TRUE(a.EnDeplacement);
}

TEST_F(DeplacementTest, FollowingStopsWhenTheTargetIsGone) {
    // A dead target.
    a.Action = ActionsPerso::AttaquerPerso;
    // The four situations run in sequence on the same pair, and the target's state carries over
    // from one to the next. Each failed pursuit leaves a at Inactif, which is why the action is
    // given again before the following call.
    a.IndicePerso = ib;
    b.Vie = 0;
    EXPECT_EQ(Suivre(a), -1);
    EXPECT_EQ(a.Action, ActionsPerso::Inactif);
    // A house that no longer stands.
    a.Action = ActionsPerso::AttaquerMaison;
    // No house was ever built at index ib in this test, so the target counts as not standing.
    a.IndiceMaison = ib;
    Suivre(a);
    EXPECT_EQ(a.Action, ActionsPerso::Inactif);
    // A player's character whose target went into its house stops and says so.
    b.Vie = b.Definir_MaxVie();
    b.DansSaMaison = true;
    a.Action = ActionsPerso::AttaquerPerso;
    // Comment 15 is what tells this refusal from the dead target above, which stops a with -1 and
    // no word.
    EXPECT_EQ(Suivre(a), 15);
    EXPECT_EQ(a.Action, ActionsPerso::Inactif);
    // A giver still reaches a receiver in its own house.
    a.Action = ActionsPerso::AllerDonner;
    Suivre(a);
    EXPECT_EQ(a.Action, ActionsPerso::AllerDonner);
    // Both bodies have the same width, so lining up the centres gives b's own x.
    EXPECT_EQ(a.DirectionX, b.PositionX);
}

// Here b is both the target and the thrower named by NumeroChef. The arrow's death must take it
// out of the thrower's count of projectiles in flight, 1 down to 0, even though that thrower is
// dead; a count left at 1 would block later blows that are not forced.
TEST_F(DeplacementTest, AProjectileWhoseTargetDiedDies) {
    a.Projectile = true;
    a.NumeroChef = ib;
    a.Action = ActionsPerso::AttaquerPerso;
    a.IndicePerso = ib;
    b.Vie = 0;
    b.ProjectileEnCours = 1;
    Suivre(a);
    EXPECT_FALSE(a.Vivant());
    EXPECT_EQ(b.ProjectileEnCours, 0);
}

// ---- Striking.

TEST_F(DeplacementTest, AStrikeAtRangeOrdersAProjectileAndPaysItsCosts) {
    // Tireur goes first and the costs after it, since the recomputed bonuses would otherwise
    // decide them. The money goes from 10 to 10 - 3 = 7 and the resource from 5 to 5 - 2 = 3.
    Tireur();
    a.Definir_Argent(10);
    a.PerteArgent = 3;
    a.Definir_ressources(1, 5);
    a.PerteRessourceIndice = 1;
    a.PerteRessourceQuantite = 2;
    a.Magie = 4;
    a.PerteMagie = 4;  // exactly the magic left is enough
    // b's left edge at 290: a's right edge 96 + 200 reaches it.
    EXPECT_EQ(Arriver(a), -1);
    // The strike leaves the race of the projectile to launch in this field, -1 meaning no order.
    // That makes it the sign of a blow which the tests below look for.
    EXPECT_EQ(a.NumeroProjectileLance, kFleche);
    EXPECT_DOUBLE_EQ(a.Definir_Argent(), 7);
    EXPECT_DOUBLE_EQ(a.Definir_ressources(1), 3);
    EXPECT_DOUBLE_EQ(a.Magie, 4);  // no weapon in hand: no per-use loss
    // The forced order serves for one blow; the next one has to meet the ordinary conditions. The
    // recharge starts at the full 25 given by DureeRechargeAttaqueObjet, and the maximum is set
    // with it.
    EXPECT_FALSE(a.ForcerAttaque);
    EXPECT_EQ(a.DureeRechargeAttaque, 25);
    EXPECT_EQ(a.DureeRechargeAttaqueMax, 25);
    EXPECT_EQ(a.Action, ActionsPerso::AttaquerPerso);  // it strikes again after the recharge
}

TEST_F(DeplacementTest, NoStrikeOutOfRange) {
    Tireur();
    // The reach ends at 96 + 200 = 296. The order to strike is still pending afterwards, so a can
    // deliver the blow once it gets nearer.
    b.PositionX = 297;  // one pixel too far
    Arriver(a);
    EXPECT_EQ(a.NumeroProjectileLance, -1);
    EXPECT_TRUE(a.ForcerAttaque);
}

TEST_F(DeplacementTest, StrikeDecision) {
    // A blow needs an ended recharge in all cases. Beyond that it must be forced, or have no
    // projectile in flight and either a full attack or enough to kill. The two finishing rows fit
    // a division by the defence: 6.5 / 3 is about 2.17, above the 2 life points left, while 6 / 3
    // = 2 only equals them. A plain subtraction would let both through.
    struct Cas {
        const char* nom;
        bool forcer;
        double attaque;  // maximum 12
        int16_t enVol;
        int32_t recharge;
        double vieCible, defenseCible;
        bool frappe;
    } cas[] = {
        {"forced", true, 3, 0, 0, 50, 6, true},
        {"not charged", false, 11.5, 0, 0, 50, 6, false},
        {"fully charged", false, 12, 0, 0, 50, 6, true},
        {"fully charged with a projectile in flight", false, 12, 1, 0, 50, 6, false},
        {"forced but recharging", true, 12, 0, 1, 50, 6, false},
        {"the blow would finish the target", false, 6.5, 0, 0, 2, 3, true},
        {"just short of finishing it", false, 6, 0, 0, 2, 3, false},
        {"finishing it with a projectile in flight", false, 6.5, 1, 0, 2, 3, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Tireur();
        a.ForcerAttaque = c.forcer;
        a.Attaque = c.attaque;
        a.ProjectileEnCours = c.enVol;
        a.DureeRechargeAttaque = c.recharge;
        // Nothing in Tireur clears the order, so without this line a blow from the previous row
        // would be read as one from this row.
        a.NumeroProjectileLance = -1;
        b.Vie = c.vieCible;
        b.Defense = c.defenseCible;
        Arriver(a);
        EXPECT_EQ(a.NumeroProjectileLance, c.frappe ? kFleche : -1);
    }
}

TEST_F(DeplacementTest, AMissingCostGivesItsCommentAndPutsTheWeaponsAway) {
    // Life, energy and morale must exceed their cost, since having exactly the cost is refused
    // here; magic is enough when it equals its cost, as the strike test above shows. The last row
    // sets two shortages at once to fix the order of the tests: life answers first, with 17.
    struct Cas {
        const char* nom;
        std::function<void(ClsJeuPerso&)> regler;
        int16_t commentaire;
    } cas[] = {
        {"life equal to its cost", [](ClsJeuPerso& p) { p.Vie = p.PerteVie = 5; }, 17},
        {"energy equal to its cost", [](ClsJeuPerso& p) { p.Energie = p.PerteEnergie = 5; }, 18},
        {"magic below its cost", [](ClsJeuPerso& p) { p.Magie = 4.5; p.PerteMagie = 5; }, 19},
        {"morale equal to its cost", [](ClsJeuPerso& p) { p.Moral = p.PerteMoral = 5; }, 20},
        {"money below its cost", [](ClsJeuPerso& p) { p.PerteArgent = 1; }, 45},
        {"resource below its cost",
         [](ClsJeuPerso& p) {
             p.PerteRessourceIndice = 2;
             p.PerteRessourceQuantite = 1;
         },
         34},
        {"life is tested before money",
         [](ClsJeuPerso& p) {
             p.Vie = p.PerteVie = 5;
             p.PerteArgent = 1;
         },
         17},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The previous row ended with the club put away in the inventory. Emptying it first keeps
        // the count checked below at 1 instead of growing by one per row.
        a.Objet_Inventaire_Vider_Tout();
        a.Objet_Equipe_Charger(0, kGourdin, m.Parametres());
        // The setup must run before regler and must also wipe the costs of the previous row. After
        // the first row Vie and PerteVie are both 5; if that cost survived, the second row would
        // answer 17 instead of 18.
        Tireur();
        a.Definir_Argent(0);
        c.regler(a);
        EXPECT_EQ(Arriver(a), c.commentaire);
        EXPECT_EQ(a.NumeroProjectileLance, -1);
        EXPECT_EQ(a.Action, ActionsPerso::Inactif);
        EXPECT_EQ(a.Objet_Equipes_Type(0), -1);
        EXPECT_EQ(a.Objet_NombreType(kGourdin), 1);  // in the inventory
        // A refused blow does not use up the forced order, unlike a blow that is struck.
        EXPECT_TRUE(a.ForcerAttaque);
    }
}

// ---- The projectile impact.

// An arrow flies past b toward a point beyond it; it strikes only by its impact (its own attack points
// are 0, so it never decides to strike on arrival).
TEST_F(DeplacementTest, AProjectileHitsWhatItIsAimedAtAndPassesThroughTheRest) {
    // Both arrows leave x = 200 for x = 400 along b's height and cross it at 290. Only the kind of
    // target differs, so b must be hurt in the first case and untouched in the second.
    for (int16_t cible : {0, 1}) {
        SCOPED_TRACE(cible);
        const int32_t ic = m.Perso(kFleche, 200, 64, f);
        auto& fleche = m.Etat().Persos(ic);
        fleche.Projectile = true;
        fleche.ProjectileCible = cible;  // 0 characters, 1 houses
        fleche.NumeroChef = ia;
        fleche.Kamikaze = true;
        fleche.Attaque = 0;
        fleche.Definir_Volant(true);
        fleche.Actualiser_Bonus();
        fleche.Aller_A(400, 64);
        fleche.BonusDeplacement = 16;
        // An acceleration equal to the speed gives the full step of 16 from the first tick. The
        // 200 pixels then take 13 ticks, so the 20 run below are enough for the arrow to end its
        // flight.
        fleche.Acceleration = 16;
        // The arrow is made by hand, without a throw, so the thrower's count of projectiles in
        // flight is set to match it.
        a.ProjectileEnCours = 1;
        b.Vie = b.Definir_MaxVie();
        SimulationTest sim(m.Etat());
        sim.Executer(20);
        EXPECT_FALSE(fleche.Vivant());
        if (cible == 0) {
            EXPECT_LT(b.Vie, b.Definir_MaxVie());
            EXPECT_LT(fleche.PositionX, 400);  // stopped by the hit
        } else {
            EXPECT_DOUBLE_EQ(b.Vie, b.Definir_MaxVie());
            EXPECT_EQ(fleche.PositionX, 400);  // through b, then its flight ended
        }
    }
}

// After hitting a character, an arrow lives on to fly further while its thrower can still pay for
// blows, unless it is a kamikaze; otherwise the hit ends it.
TEST_F(DeplacementTest, AnArrowFliesOnThroughACharacterWhileItsThrowerCanPay) {
    struct Cas {
        const char* quoi;
        bool kamikaze;
        bool lanceurPeutPayer;
        bool continue_;
    } cas[] = {{"thrower can pay", false, true, true},
               {"kamikaze", true, true, false},
               {"thrower out of attack points", false, false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const int32_t ic = m.Perso(kFleche, 200, 64, f);
        auto& fleche = m.Etat().Persos(ic);
        fleche.Projectile = true;
        fleche.ProjectileCible = 0;
        fleche.NumeroChef = ia;
        fleche.Kamikaze = c.kamikaze;
        fleche.Attaque = 0;
        fleche.Definir_Volant(true);
        fleche.Actualiser_Bonus();
        fleche.Aller_A(400, 64);
        fleche.BonusDeplacement = 16;
        fleche.Acceleration = 16;
        a.ProjectileEnCours = 1;
        // The maximum is raised before the bonuses are recomputed and the points are written
        // after, so a really has 1000 or 0 of them when the arrow hits. These are the thrower's
        // points; the arrow's own are 0 in all rows.
        a.MaxAttaque = 1000;
        a.Actualiser_Bonus();
        a.Attaque = c.lanceurPeutPayer ? 1000 : 0;
        b.Vie = b.Definir_MaxVie();
        SimulationTest sim(m.Etat());
        // Up to the tick of the hit: the arrow lives on after it only when it flies on.
        for (int t = 0; t < 20 && b.Vie == b.Definir_MaxVie(); ++t) sim.Tick();
        // An arrow that missed would still be alive and could pass the next check for the wrong
        // reason, so the row is abandoned unless b was hurt.
        ASSERT_LT(b.Vie, b.Definir_MaxVie());
        EXPECT_EQ(fleche.Vivant(), c.continue_);
        a.ProjectileEnCours = 0;
        // The arrow that flew on is removed by hand so that it takes no part in the next row's
        // simulation.
        fleche.Vivant(false);
    }
}

// A projectile cannot wait for the immobilisation to end as a character does: the same call that
// would take one tick off the duration ends it. The field is written directly here, without the
// setter used in the next test.
TEST_F(DeplacementTest, AnImmobilisedProjectileDiesAtOnce) {
    a.Projectile = true;
    a.NumeroChef = ib;
    a.Action = ActionsPerso::AllerA;
    a.DureeImmobilisation = 3;
    b.ProjectileEnCours = 1;
    Arriver(a);
    EXPECT_FALSE(a.Vivant());
    EXPECT_EQ(a.DureeImmobilisation, 0);  // death clears it
}

TEST_F(DeplacementTest, AnImmobilisedCharacterLosesOneTickAndDoesNotMove) {
    a.Action = ActionsPerso::AllerA;
    a.DirectionX = 400;
    a.EnDeplacement = true;
    a.RessourceCourante = 2;
    // The setter does more than store the duration: it also ends the work on the current resource,
    // here 2, which becomes -1.
    a.Definir_DureeImmobilisation(2);
    EXPECT_EQ(a.RessourceCourante, -1);
    Arriver(a);
    // One call takes the duration from 2 to 1 and does nothing else. The walking flag and the
    // order are kept, so the walk can go on once the duration has run out.
    EXPECT_EQ(a.Definir_DureeImmobilisation(), 1);
    EXPECT_EQ(a.PositionX, 64);
    EXPECT_TRUE(a.EnDeplacement);
    EXPECT_EQ(a.Action, ActionsPerso::AllerA);
}

// The speed of 2 is ignored once life is 0: the ghost speed replaces it, and the step takes it at
// once, without building up through the acceleration.
TEST_F(DeplacementTest, AGhostStepsSixPixels) {
    a.Vie = 0;
    a.BonusDeplacement = 2;
    EXPECT_EQ(a.Definir_VitesseDeplacementFantome(), 6);
    a.Calculer_Longueur_Pas();
    EXPECT_EQ(a.Longueur_Pas, 6);
}

// ---- A weapon that costs something per blow.

void ArmePayante(DossierTest& d) {
    // The section is added to the existing file contents so that the other objects, such as the
    // club and its index, stay as they are. MondeTest receives this function as an argument, so
    // the file is changed before the world's parameters are read.
    d.Ecrire("Donnees/Parametres_Objets.ini",
             d.Lire("Donnees/Parametres_Objets.ini") +
                 "\n[Objet_43]\nNom=Baton de feu\nCategorie=0\nCompetence=1\nPerteVie=2\nPerteMagie=3\n"
                 "UtilisationUnique=1\n");
}
// Sections are numbered from 1 and indices from 0, so Objet_43 is object 42.
constexpr int16_t kBatonDeFeu = 42;

// This test builds its own world instead of using the fixture, because the extra weapon has to be
// in the data files when the world is made.
TEST(DeplacementArmeTest, TheWeaponInHandCostsItsLossesPerBlowAndASingleUseOneIsSpent) {
    MondeTest m(20, 15, ArmePayante);
    const int32_t f = m.Fief();
    const int32_t g = m.Fief();
    auto& a = m.Etat().Persos(m.Perso(0, 64, 64, f));
    const int32_t ib = m.Perso(0, 290, 64, g);
    a.Objet_Equipe_Charger(0, kBatonDeFeu, m.Parametres());
    a.PorteeAttaque = 200;
    a.Actualiser_Bonus();
    EXPECT_DOUBLE_EQ(a.PerteVie, 2);  // the costs summed from the equipment
    EXPECT_DOUBLE_EQ(a.PerteMagie, 3);
    a.LanceProjectile = kFleche;
    a.Action = ActionsPerso::AttaquerPerso;
    a.IndicePerso = ib;
    a.ForcerAttaque = true;
    // Read after the equipment and the bonuses are in place, so that the differences below come
    // from the blow alone.
    const double vie = a.Vie;
    const double magie = a.Magie;
    int16_t no = -1;
    auto& e = m.Etat();
    a.Deplacement2(e.Ressources(m.Gisement(0, 400, 400)), e.Persos(ib), e.Maisons(ib), e.Chateaux(f), e.Fiefs(f), no,
                   *e.Commentaires, m.Parametres());
    EXPECT_EQ(no, -1);
    EXPECT_EQ(a.NumeroProjectileLance, kFleche);
    // With the weapon in hand the blow takes its 2 life and 3 magic. In the earlier strike with an
    // empty hand the magic cost was required but not taken.
    EXPECT_DOUBLE_EQ(a.Vie, vie - 2);
    EXPECT_DOUBLE_EQ(a.Magie, magie - 3);
    EXPECT_EQ(a.Objet_Equipes_Type(0), -1);  // single use: spent
}

// ---- The work dispatcher.

struct TravailTest : DeplacementTest {
    ClsJeuBatiment& chateau = m.Etat().Chateaux(f);
    TravailTest() {
        chateau.Vie = 1;
        a.IndiceChateau = f;
        a.IndiceMaison = ia;
        a.IndiceRessource = gisement;
    }
};

TEST_F(TravailTest, StepsThatSettleTheShelter) {
    // Action 100 is being at home, 101 going home, 102 producing, 201 visiting a house and 202
    // entering its own castle. The workshop makes nothing, so going home to it ends at 100 rather
    // than 102. The shelter flags are not reset between rows: a row that expects false after one
    // that set the flag also checks that the step clears it.
    struct Cas {
        const char* nom;
        int16_t action;
        int16_t typeMaison;  // −1: no house standing
        bool vivant;
        int16_t actionApres;
        bool dansSaMaison, dansUneMaison, dansSonChateau;
    } cas[] = {
        {"idle", 0, -1, true, 0, false, false, false},
        {"at home", 100, kMenuiserie, true, 100, true, false, false},
        {"at home, house gone", 100, -1, true, 100, false, false, false},
        {"going home to a house that makes nothing", 101, kMenuiserie, true, 100, true, false, false},
        {"going home, house gone", 101, -1, true, 0, false, false, false},
        {"visiting a finished house", 201, kMenuiserie, true, 0, false, true, false},
        {"into its castle", 202, -1, true, 0, false, false, true},
        {"a ghost producing", 102, kMenuiserie, false, 100, true, false, false},
        {"a ghost into its castle", 202, -1, false, 0, false, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto& maison = m.Etat().Maisons(ia);
        // The previous row's house is brought down first, so a row with type -1 really finds
        // nothing standing at that index.
        maison.Vie = 0;
        if (c.typeMaison >= 0) m.Maison(ia, c.typeMaison, 400, 64);
        a.Vie = c.vivant ? a.Definir_MaxVie() : 0;
        a.Visible(true);
        a.Action = c.action;
        a.RessourceCourante = 3;
        a.EnDeplacement = false;
        Travailler(a);
        EXPECT_EQ(a.Action, c.actionApres);
        EXPECT_EQ(a.DansSaMaison, c.dansSaMaison);
        EXPECT_EQ(a.DansUneMaison, c.dansUneMaison);
        EXPECT_EQ(a.DansSonChateau, c.dansSonChateau);
        // The resource worked on ends, except where the step leaves it.
        const bool garde = (c.action == 100 && c.typeMaison < 0) || c.action == 202;
        EXPECT_EQ(a.RessourceCourante, garde ? 3 : -1);
    }
}

TEST_F(TravailTest, TheShelterCheckLeavesBuildingsThatNoLongerStand) {
    a.DansSonChateau = true;
    a.DansUneMaison = true;
    // A visited house must be both standing and finished to shelter someone, so this one is left
    // at once. The castle stays a shelter with a single point of life and is left when that goes
    // to 0.
    m.Maison(ia, kMenuiserie, 400, 64).Construit = false;  // standing, not finished
    Travailler(a);
    EXPECT_TRUE(a.DansSonChateau);
    EXPECT_FALSE(a.DansUneMaison);
    chateau.Vie = 0;
    Travailler(a);
    EXPECT_FALSE(a.DansSonChateau);
}

// A sale is made only where the character arrived: a castle or market that fell during the walk buys
// nothing, and the goods stay with the seller.
TEST_F(TravailTest, ASaleIsMadeOnlyInsideTheBuildingReached) {
    struct Cas {
        const char* nom;
        bool marche;
        bool debout;
    } cas[] = {{"castle standing", false, true}, {"castle fallen", false, false},
               {"market standing", true, true}, {"market fallen", true, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The castle and the market of the other fief stand or fall together in a row, so a fallen
        // castle cannot be covered by a market that still buys, nor the reverse.
        auto& chateauG = m.Etat().Chateaux(g);
        chateauG.PositionX = 500;
        chateauG.PositionY = 300;
        chateauG.Largeur = chateauG.Hauteur = 64;
        chateauG.MaxVie = 100;
        chateauG.Vie = c.debout ? 100 : 0;
        chateauG.Construit = true;
        auto& marche = m.Maison(ib, 10, 300, 300);
        if (!c.debout) marche.Vie = 0;
        // The capacity comes before the quantity it has to hold. The 20 units are put back for
        // each row, since a sale in the row before has reduced them, and all 20 are offered for
        // sale.
        a.Definir_MaxRessources(0, 100);
        a.Definir_ressources(0, 20);
        a.Definir_RessourcesSelectionnes(0, 20);
        a.DansUnChateau = a.DansUneMaison = false;
        a.Visible(true);
        a.EnDeplacement = false;
        a.Action = c.marche ? ActionsPerso::AllerVendreMarche : ActionsPerso::AllerVendreChateau;
        a.IndiceChateau = g;
        a.IndiceMaison = ib;
        Travailler(a);
        // The check asks whether anything was sold, not how much, so it does not depend on prices
        // or on how much the building takes.
        EXPECT_EQ(a.Definir_ressources(0) < 20, c.debout);
    }
}

// Arriving at a castle or a market puts the character inside the right kind of building, only when it
// stands, and ends the order.
TEST_F(TravailTest, ArrivalsAtCastlesAndMarketsSetWhereTheCharacterIs) {
    struct Cas {
        const char* nom;
        int16_t action;
        bool sien;    // its own castle or house
        bool debout;  // the building stands
        bool dansSonChateau, dansUnChateau, dansSaMaison, dansUneMaison;
    } cas[] = {
        {"into another castle", ActionsPerso::AllerChateau, false, true, false, true, false, false},
        {"into another castle fallen", ActionsPerso::AllerChateau, false, false, false, false, false, false},
        {"selling at its own castle", ActionsPerso::AllerVendreChateau, true, true, true, false, false, false},
        {"selling at another castle", ActionsPerso::AllerVendreChateau, false, true, false, true, false, false},
        {"selling at another castle fallen", ActionsPerso::AllerVendreChateau, false, false, false, false, false, false},
        {"selling at its own market", ActionsPerso::AllerVendreMarche, true, true, false, false, true, false},
        {"selling at another market", ActionsPerso::AllerVendreMarche, false, true, false, false, false, true},
        {"selling at another market fallen", ActionsPerso::AllerVendreMarche, false, false, false, false, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Ownership is decided by the indices alone: fief f and house ia are a's own, g and ib
        // belong to the other side. The same order to sell must therefore set a different flag
        // depending on which index it carries.
        const int32_t fief = c.sien ? f : g;
        auto& cible = m.Etat().Chateaux(fief);
        cible.Vie = c.debout ? 1 : 0;
        const int32_t proprietaire = c.sien ? ia : ib;
        auto& marche = m.Maison(proprietaire, 10, c.sien ? 400 : 300, 300);
        if (!c.debout) marche.Vie = 0;
        // Unlike the shelter table above, the flags are cleared for each row, so a flag found true
        // was set by this arrival.
        a.DansSonChateau = a.DansUnChateau = a.DansSaMaison = a.DansUneMaison = false;
        a.Visible(true);
        a.EnDeplacement = false;
        a.Action = c.action;
        a.IndiceChateau = fief;
        a.IndiceMaison = proprietaire;
        Travailler(a);
        EXPECT_EQ(a.Action, ActionsPerso::Inactif);
        EXPECT_EQ(a.DansSonChateau, c.dansSonChateau);
        EXPECT_EQ(a.DansUnChateau, c.dansUnChateau);
        EXPECT_EQ(a.DansSaMaison, c.dansSaMaison);
        EXPECT_EQ(a.DansUneMaison, c.dansUneMaison);
        // The castle is put back up so that a row where it fell has no effect on the rows after
        // it.
        cible.Vie = 1;
    }
}

// Arriving at a treasure pile takes what the character can carry, the emptied pile goes, and the
// character stops outside any house.
TEST_F(TravailTest, ArrivingAtATreasurePileTakesItAndStops) {
    a.Definir_Argent(10);
    // The pile is created at a's own position, because the work step only handles an arrival and
    // does not move the character there. Its money is put in afterwards, through the index
    // returned.
    const int32_t pile = ModTresors::Ajouter_Tresor(a.PositionX, a.PositionY);
    m.Etat().Tresors(pile).Definir_Argent(50);
    // Counted once the pile exists, so the removal of the emptied pile shows as one fewer. The
    // purse goes from 10 to 10 + 50 = 60.
    const int32_t piles = m.Etat().Tresors.Count();
    a.Action = ActionsPerso::AllerTresor;
    a.IndiceTresor = pile;
    a.DansSaMaison = true;
    a.EnDeplacement = false;
    Travailler(a);
    EXPECT_EQ(a.Definir_Argent(), 60);
    EXPECT_EQ(m.Etat().Tresors.Count(), piles - 1);
    EXPECT_FALSE(a.DansSaMaison);
    EXPECT_EQ(a.Action, ActionsPerso::Inactif);
}

// The work step must wait for the walk to end: without that guard the visit would be settled from
// a distance and the order replaced by Inactif.
TEST_F(TravailTest, NothingIsDoneWhileWalking) {
    a.Action = ActionsPerso::VisiterMaison;
    a.EnDeplacement = true;
    Travailler(a);
    EXPECT_EQ(a.Action, ActionsPerso::VisiterMaison);
}

// Each work step is reached from its action: each case looks for a trace of that step (the steps
// themselves are tested with their own rules).
TEST_F(TravailTest, TheDispatcherReachesEachWorkStep) {
    auto& e = m.Etat();
    auto& r = m.Parametres();
    // Each row pairs an action with a small effect that its work step leaves behind, since several
    // steps end on the same action code. The service rows show why the building matters: the same
    // action 600 turns to production in a woodcutter's house but stays a service in a temple,
    // where the lack of raw material gives comment 1.
    struct Cas {
        const char* nom;
        int16_t action;
        int16_t typeMaison;
        bool finie;
        int16_t actionApres;
        std::function<bool(ClsJeuPerso&, ClsJeuBatiment&, int16_t)> trace;
    } cas[] = {
        {"gathering: the pockets fill", 2, -1, true, 2,
         [](ClsJeuPerso& p, ClsJeuBatiment&, int16_t) { return p.Definir_ressources(p.RessourceCourante) > 0; }},
        {"building: the house grows", 6, kBucheron, false, 6,
         [](ClsJeuPerso&, ClsJeuBatiment& b, int16_t) { return b.Vie > 100 && b.EnConstruction; }},
        {"going home to a producing house: production", 101, kBucheron, true, 102,
         [](ClsJeuPerso& p, ClsJeuBatiment&, int16_t) { return p.Definir_ressources(p.RessourceCourante) > 0; }},
        {"a service that turns to production", 600, kBucheron, true, 102,
         [](ClsJeuPerso& p, ClsJeuBatiment&, int16_t) { return p.Definir_ressources(p.RessourceCourante) > 0; }},
        {"a service without its raw material says so and prepares nothing", 600, kTemple, true, ActionsPerso::ChezSoi,
         [](ClsJeuPerso&, ClsJeuBatiment& b, int16_t no) { return no == 1 && b.Definir_Stock() == 0; }},
        {"making an object without its price stops before any progress", 500, kMenuiserie, true, ActionsPerso::ChezSoi,
         [](ClsJeuPerso& p, ClsJeuBatiment& b, int16_t) {
             return p.EtatFabricationObjet == 0 && b.Stock_Objets(p.IndiceObjet) == 0;
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Empty pockets serve two purposes: a positive quantity afterwards was made in this row,
        // and the temple and the object to make find neither their raw material nor their price.
        for (int16_t k = 0; k < r.NombreRessources; ++k) a.Definir_ressources(k, 0);
        a.Vitalite = 1;
        auto& maison = e.Maisons(ia);
        maison.Vie = 0;
        if (c.typeMaison >= 0) {
            m.Maison(ia, c.typeMaison, 400, 64).Definir_TypeBatiment(c.typeMaison);
            if (!c.finie) {
                // The unfinished house starts at 100 life, so its trace, life above 100, shows
                // that one call of the building step added to it.
                maison.Construit = false;
                maison.Vie = 100;
            }
        }
        a.DansSaMaison = c.typeMaison >= 0 && c.finie;
        a.EtatFabricationObjet = 0;
        a.IndiceObjet = 0;
        a.Action = c.action;
        a.EnDeplacement = false;
        int16_t no = -1;
        no = Travailler(a);
        if (c.actionApres >= 0) {
            EXPECT_EQ(a.Action, c.actionApres);
        }
        // A failing row prints the comment number and the resource held, which usually tells which
        // step was reached instead.
        EXPECT_TRUE(c.trace(a, maison, no)) << "comment " << no << ", resource " << a.RessourceCourante << ", "
                                            << a.Definir_ressources(a.RessourceCourante);
    }
}

// ---- Whole walks on the simulation driver.

TEST_F(DeplacementTest, ACharacterWalksToAPointAndStopsThere) {
    // The walk is about 141 pixels long, some 36 steps at the full step of 4, so 80 ticks leave
    // room for the slower start. The end must be exact: the last step lands on the point, then the
    // facing and the running step length go back to 0.
    a.Aller_A(200, 100);
    SimulationTest sim(m.Etat());
    sim.Executer(80);
    EXPECT_EQ(a.PositionX, 200);
    EXPECT_EQ(a.PositionY, 100);
    EXPECT_FALSE(a.EnDeplacement);
    EXPECT_EQ(a.Action, ActionsPerso::Inactif);
    EXPECT_EQ(a.Direction, 0);
    EXPECT_EQ(a.Longueur_PasTemp, 0);
}

// The steps are 1, 2, 3, then 4 from there on, which gives 65, 67, 70, 74, 78, 82 from x = 64. The
// destination is far enough away that the landing does not shorten any of them.
TEST_F(DeplacementTest, ASetOffCharacterGainsSpeedStepByStep) {
    a.Aller_A(400, 64);
    a.Acceleration = 1;  // its full step is 4
    SimulationTest sim(m.Etat());
    std::vector<int32_t> x;
    for (int k = 0; k < 6; ++k) {
        sim.Tick();
        x.push_back(a.PositionX);
    }
    EXPECT_EQ(x, (std::vector<int32_t>{65, 67, 70, 74, 78, 82}));
    EXPECT_EQ(a.Direction, 2);
}

// A producer sent out of its house gets its order changed during the walk, so that arriving leads
// back to work. The walk is finished by hand, because Travailler does nothing while EnDeplacement
// is true; it then finds a house that makes wood and production resumes.
TEST_F(DeplacementTest, AProducerWalkingAwayGoesBackInAndProducesAgain) {
    m.Maison(ia, kBucheron, 64, 200);
    a.IndiceMaison = ia;
    a.Action = ActionsPerso::Produire;
    a.DirectionX = 64;
    a.DirectionY = 80;
    a.EnDeplacement = true;
    Arriver(a);
    EXPECT_EQ(a.Action, ActionsPerso::RentrerMaison);  // a code the work step handles, not 103
    a.PositionY = 80;
    a.EnDeplacement = false;
    Travailler(a);
    EXPECT_EQ(a.Action, ActionsPerso::Produire);
}

TEST_F(DeplacementTest, TheDriverSaysAStepsCommentForTheLocalPlayerOrOnARareDraw) {
    // The three rows are the local player with an ordinary draw, someone else with the same draw,
    // and someone else with a draw near 1. The middle row is the silent one, so what decides is
    // either being the player's character or a high draw.
    for (auto [joueur, tirage, dit] : {std::tuple{ia, 0.5f, true}, std::tuple{ib, 0.5f, false},
                                       std::tuple{ib, 0.995f, true}}) {
        SCOPED_TRACE(testing::Message() << joueur << " " << tirage);
        m.Etat().NumeroPersoJoueur = joueur;
        a.Parole = true;
        // The text is emptied for each row, because what the previous row said would otherwise
        // count as said in this one.
        a.Definir_Commentaires("");
        b.Vie = b.Definir_MaxVie();
        b.DansSaMaison = true;  // the target went in: comment 15
        a.Action = ActionsPerso::AttaquerPerso;
        a.IndicePerso = ib;
        ostra::Hasard::Scripter({tirage});
        SimulationTest sim(m.Etat());
        sim.PasserPerso(ia);
        // The draw is used up even for the local player, whose comment does not depend on it, so
        // the sequence of random numbers does not change with who is playing.
        EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);  // drawn either way
        EXPECT_EQ(!a.Definir_Commentaires().empty(), dit);
        ostra::Hasard::Reinitialiser();
    }
}

}  // namespace
