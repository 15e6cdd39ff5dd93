// Target searches: the windows and growing radii of the time-sliced searches, the nearest of the full
// searches, and the moves built on them (circling, shooting, joining an ally, turning on a defender).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MondeIA.h"
#include "characters/ModCapacitesSpe.h"
#include "config/ClsJeuParam.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuRessources.h"

namespace {

TEST(RecherchesIA, AFirstSearchFindsNothingThenTheRadiusGrows) {
    // Two characters: a window of 2 candidates per call. The first pass has radius 0; the second call
    // wraps, the radius becomes 48 and the enemy 10 pixels away qualifies.
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& b = w.Perso(110, 100, 1);
    w.Demarrer();
    int32_t e = 7;
    EXPECT_FALSE(ModIA::Chercher_Ennemi(a.Numero, e));
    EXPECT_EQ(e, -1);
    EXPECT_EQ(w.e.IA.RayonPersos[0], 0);
    EXPECT_TRUE(ModIA::Chercher_Ennemi(a.Numero, e));
    EXPECT_EQ(e, b.Numero);
    EXPECT_EQ(w.e.IA.RayonPersos[0], 48);
    // The cursor stays on the find: the next call examines it first.
    EXPECT_EQ(w.e.IA.CurseurPersos[0], b.Numero);
}

TEST(RecherchesIA, EnemyRadiusIsStrict) {
    // An enemy exactly 48 pixels away is refused at radius 48 and accepted at 96.
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    w.Perso(148, 100, 1);
    w.Demarrer();
    auto& ia = w.e.IA;
    ia.CurseurPersos[0] = 2;  // past the end: the call wraps at once
    int32_t e = -1;
    EXPECT_FALSE(ModIA::Chercher_Ennemi(a.Numero, e));
    EXPECT_EQ(ia.RayonPersos[0], 48);
    EXPECT_TRUE(ModIA::Chercher_Ennemi(a.Numero, e));
    EXPECT_EQ(ia.RayonPersos[0], 96);
}

TEST(RecherchesIA, RadiiStartAgainFrom64PastTheirLimit) {
    struct Cas {
        int32_t avant, apres;
    } cas[] = {{592, 640}, {640, 64}, {624, 64}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avant);
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        w.Perso(1200, 900, 0);  // a team-mate: nothing qualifies
        w.Demarrer();
        w.e.IA.RayonPersos[0] = c.avant;
        w.e.IA.CurseurPersos[0] = 2;
        int32_t e = -1;
        ModIA::Chercher_Ennemi(a.Numero, e);
        EXPECT_EQ(w.e.IA.RayonPersos[0], c.apres);
    }
}

TEST(RecherchesIA, ACastleCursorWrapsTenTimesInAWindowOf31) {
    // Three fiefs whose castles do not qualify (a team-mate's, two that do not stand); the step is twice
    // people 0's castle width (160 in the default data): 320, 640, then 960 > 640 -> 64, 384, 704 -> 64...
    MondeIA w;
    w.m.Fief();
    auto& a = w.Perso(100, 100, 0);
    w.Demarrer();
    ASSERT_EQ(w.m.Parametres().Peuples_ChateauLargeur(0), 160);
    auto& ia = w.e.IA;
    ia.FenetreRecherche = 30;
    int32_t c = -1;
    EXPECT_FALSE(ModIA::Chercher_Chateau_Ennemi(a.Numero, c));
    // Wraps: 320, 640, 64, 384, 64, 384, 64, 384, 64, 384.
    EXPECT_EQ(ia.RayonChateaux[0], 384);
    EXPECT_EQ(ia.CurseurChateaux[0], 1);  // 31 candidates from 0 over three castles
}

TEST(RecherchesIA, TheCastleSearchStepsPastItsFind) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& chateau = w.e.Chateaux(1);
    chateau.Vie = chateau.MaxVie = 100;
    chateau.PositionX = 150;
    chateau.PositionY = 100;
    w.Demarrer();
    w.e.IA.RayonChateaux[0] = 100;
    int32_t c = -1;
    EXPECT_TRUE(ModIA::Chercher_Chateau_Ennemi(a.Numero, c));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(w.e.IA.CurseurChateaux[0], 2);
}

TEST(RecherchesIA, TheAggressorSearchGoesByActionAlone) {
    MondeIA w;
    auto& moi = w.Perso(100, 100, 0);
    auto& protege = w.Perso(200, 100, 0);
    auto& passant = w.Perso(300, 100, 1);
    auto& agresseur = w.Perso(400, 100, 0);  // a team-mate, and dead: an aggressor all the same
    passant.Action = ActionsPerso::AttaquerPerso;
    passant.IndicePerso = moi.Numero;
    agresseur.Action = ActionsPerso::AttaquerMaison;
    agresseur.IndiceMaison = protege.Numero;
    agresseur.Vie = 0;
    w.Demarrer();
    w.e.IA.FenetreRecherche = 3;  // every character in one call
    int32_t e = -1;
    EXPECT_TRUE(ModIA::Chercher_Agresseur(moi.Numero, protege.Numero, e));
    EXPECT_EQ(e, agresseur.Numero);
    // At its castle only while it is inside.
    agresseur.Action = ActionsPerso::AttaquerChateau;
    agresseur.IndiceChateau = protege.NumeroFief;
    EXPECT_FALSE(ModIA::Chercher_Agresseur(moi.Numero, protege.Numero, e));
    protege.DansSonChateau = true;
    EXPECT_TRUE(ModIA::Chercher_Agresseur(moi.Numero, protege.Numero, e));
}

TEST(RecherchesIA, NearestSearches) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& loin = w.Perso(400, 100, 1);
    auto& egal1 = w.Perso(100, 300, 1);  // 200 away
    auto& egal2 = w.Perso(300, 100, 1);  // 200 away too
    auto& mort = w.Perso(110, 100, 1);
    mort.Vie = 0;
    auto& dedans = w.Perso(120, 100, 1);
    dedans.DansUneMaison = true;
    (void)loin;
    w.Demarrer();
    EXPECT_EQ(ModIA::Chercher_Perso_Proche(a.Numero, -1, -1), egal1.Numero);  // a tie: the lower index
    EXPECT_EQ(ModIA::Chercher_Perso_Proche(a.Numero, 320, 100), egal2.Numero);
    // The nearest living non-summoned ally is the character itself.
    EXPECT_EQ(ModIA::Chercher_Allie_Proche(a.Numero, true, false), a.Numero);
    auto& allieMort = w.Perso(500, 500, 0);
    allieMort.Vie = 0;
    EXPECT_EQ(ModIA::Chercher_Allie_Proche(a.Numero, false, true), allieMort.Numero);
    // Houses: only a standing enemy house; castles likewise.
    EXPECT_EQ(ModIA::Chercher_Maison_Proche(a.Numero), -1);
    w.m.Maison(loin.Numero, 0, 700, 700);
    w.m.Maison(allieMort.Numero, 0, 110, 110);
    EXPECT_EQ(ModIA::Chercher_Maison_Proche(a.Numero), loin.Numero);
    EXPECT_EQ(ModIA::Chercher_Chateau_Proche(a.Numero), -1);
}

TEST(RecherchesIA, AttackMovesAttackTheNearest) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& b = w.Perso(300, 100, 1);
    w.Demarrer();
    ModIA::Attaquer_Perso_Proche(a.Numero, false, false, false, false);
    EXPECT_EQ(a.Action, ActionsPerso::AttaquerPerso);
    EXPECT_EQ(a.IndicePerso, b.Numero);
    // Nothing to attack: no order.
    a.Action = ActionsPerso::Inactif;
    ModIA::Attaquer_Maison_Proche(a.Numero, false, false, false, false);
    EXPECT_EQ(a.Action, ActionsPerso::Inactif);
}

TEST(RecherchesIA, TheNearestDepositOfAKind) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    w.Demarrer();
    w.m.Gisement(0, 600, 100);
    const int32_t pres = w.m.Gisement(0, 300, 100);
    w.m.Gisement(1, 120, 100);
    const int16_t kind = static_cast<int16_t>(w.e.Ressources(pres).Apparence);
    ModIA::Aller_Ressource_Proche(a.Numero, kind);
    EXPECT_EQ(a.Action, ActionsPerso::AllerRessource);
    EXPECT_EQ(a.IndiceRessource, pres);
    a.Action = ActionsPerso::Inactif;
    ModIA::Aller_Ressource_Proche(a.Numero, 99);  // no deposit of that kind: no order
    EXPECT_EQ(a.Action, ActionsPerso::Inactif);
}

TEST(RecherchesIA, CirclingKeepsTheAngleWithinOneTurn) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& cible = w.Perso(400, 400, 0);
    w.Demarrer();
    a.BonusDeplacement = 4;
    auto& angle = w.e.IA.AngleCercle[0];
    angle = 0;
    ModIA::Tourner_Autour(a.Numero, cible, 128);
    // Centre on the circle around the target's centre; the next point two steps (8 px) further on.
    EXPECT_EQ(a.DirectionX, static_cast<int32_t>(std::nearbyint(128 - a.Largeur / 2.0 + 400 + cible.Largeur / 2.0)));
    EXPECT_EQ(a.DirectionY, static_cast<int32_t>(std::nearbyint(-a.Hauteur / 2.0 + 400 + cible.Hauteur / 2.0)));
    EXPECT_FLOAT_EQ(angle, 0.0625f);
    angle = 6.25f;
    ModIA::Tourner_Autour(a.Numero, cible, 128);
    EXPECT_NEAR(angle, 6.3125 - 6.28, 1e-5);
    // A character that cannot step keeps its point.
    a.BonusDeplacement = 0;
    angle = 1;
    ModIA::Tourner_Autour(a.Numero, cible, 128);
    EXPECT_FLOAT_EQ(angle, 1);
}

TEST(RecherchesIA, ShootingNeedsTheEnemyWithinTwiceTheRange) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& b = w.Perso(100, 300, 1);
    w.Demarrer();
    a.NumeroProjectileLance = 13;  // throws arrows
    a.LanceProjectile = 13;
    const double portee = a.Definir_PorteeAttaque();
    ASSERT_GT(portee, 0);
    b.PositionY = 100 + static_cast<int32_t>(2 * portee) + 1;
    ModIA::Tirer_Perso_Proche(a.Numero);
    EXPECT_NE(a.Action, ActionsPerso::AttaquerTerrain);
    b.PositionY = 100 + static_cast<int32_t>(2 * portee);
    ModIA::Tirer_Perso_Proche(a.Numero);
    EXPECT_EQ(a.Action, ActionsPerso::AttaquerTerrain);
}

TEST(RecherchesIA, JoiningAnAllyStopsWithinOwnSize) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& mort = w.Perso(400, 100, 0);
    mort.Vie = 0;
    w.Demarrer();
    a.NumeroChef = 1;  // summoned: never its own ally
    EXPECT_TRUE(ModIA::Rejoindre_Allie_Proche(a.Numero, false, true));
    EXPECT_TRUE(a.EnDeplacement);
    EXPECT_EQ(a.IndicePerso, mort.Numero);
    a.PositionX = 400 - a.Largeur + 1;
    EXPECT_TRUE(ModIA::Rejoindre_Allie_Proche(a.Numero, false, true));
    EXPECT_FALSE(a.EnDeplacement);
}

// A character attacking a building ripostes at the character it last fought, the one it was written
// for: B, a creature of the enemy X, fought A, which then turned to a house. Still alive, B is the
// riposte's target. Fallen, its slot taken by X's next creature (another character, of the same
// team), nobody is: A goes on at the house. Each case through the AI's turn of a character without a
// plan.
TEST(RecherchesIA, ARiposteGoesToTheCharacterLastFoughtNotToWhoeverTookItsSlot) {
    for (const bool remplace : {false, true}) {
        SCOPED_TRACE(remplace ? "B's slot taken" : "B alive");
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        const int32_t b = w.Perso(200, 100, 1).Numero;
        const int32_t x = w.Perso(900, 800, 1).Numero;
        w.e.Persos(b).NumeroChef = x;
        w.e.Persos(x).NombreSoldats = 1;
        w.Demarrer();
        a.Attaquer_Perso(b);
        a.Action = ActionsPerso::AttaquerMaison;
        if (remplace) {
            w.e.Persos(b).Vivant(false);
            ASSERT_EQ(ModCapacitesSpe::Creer_Invocations(0, 1, x, -1, false, 0, ""), b)
                << "the creature did not take the fallen one's slot";
            ASSERT_TRUE(w.e.Persos(b).Attaquable());
        }
        w.Regles(a.Numero);
        ModIA::Comportement_Independant(a.Numero);
        const auto regles = w.Regles(a.Numero);
        const bool riposte = std::find(regles.begin(), regles.end(), "riposte") != regles.end();
        EXPECT_EQ(riposte, !remplace);
        EXPECT_EQ(a.Action == ActionsPerso::AttaquerPerso && a.IndicePerso == b, !remplace);
    }
}

TEST(RecherchesIA, RiposteOnlyAgainstAnEnemyWhileAttackingABuilding) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& ennemi = w.Perso(200, 100, 1);
    auto& ami = w.Perso(300, 100, 0);
    w.Demarrer();
    struct Cas {
        int16_t action;
        int32_t cible;
        bool riposte;
    } cas[] = {{ActionsPerso::AttaquerMaison, ennemi.Numero, true},
               {ActionsPerso::AttaquerChateau, ennemi.Numero, true},
               {ActionsPerso::AttaquerPerso, ennemi.Numero, false},
               {ActionsPerso::AttaquerMaison, ami.Numero, false},
               {ActionsPerso::AttaquerMaison, 99, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.action << " " << c.cible);
        a.Action = c.action;
        a.IndicePerso = c.cible;
        ModIA::Riposter(a.Numero);
        EXPECT_EQ(a.Action == ActionsPerso::AttaquerPerso && a.IndicePerso == ennemi.Numero && c.action != 300,
                  c.riposte);
    }
}

}  // namespace
