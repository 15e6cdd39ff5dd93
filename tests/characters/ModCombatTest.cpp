// Combat: the settings file, a blow on a character (landing, damage through defence and resistance,
// critical hits and failures, lasting effects, the cost), the kill with its credit, revenge and
// bounty, and the pillage of the dead. Rules values used (default data): starting special, service and
// object levels 10; race 0 is 32 × 48 with tomb decor 0; object 30 is poisoning (resistance type 2,
// 10 passes, named "empoisonné"); service 2 (bounties) has coefficient 0.1; objects 6 and 7 stack by
// 10 and 5, object 28 is indestructible.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AreneCombat.h"
#include "characters/ModCombat.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"

namespace {

using namespace arene;

struct CombatTest : testing::Test, Arene {};

// ---- Settings.

TEST(ReglagesCombat, TheDefaultFileGivesEveryValue) {
    MondeTest m;
    ModCombat::Charger_Parametres_Combat();
    const auto& r = ModCombat::Reglages();
    EXPECT_EQ(r.CoefDegatPerso, 1.0f);
    EXPECT_EQ(r.CoefDegatBatiment, 1.0f);
    EXPECT_EQ(r.DureeImmobilisation, 5);
    EXPECT_EQ(r.ChanceCoupCritique, 0.1f);
    EXPECT_EQ(r.CoefDegatCoupCritique, 1.5f);
    EXPECT_EQ(r.ChanceEchecCritique, 0.05f);
    EXPECT_EQ(r.PerteEchecCritique, 10.0f);
    EXPECT_EQ(r.MaxDegatBatiment, 100.0f);
    EXPECT_EQ(r.CoefPillageArgentPersoMort, 0.25f);
    EXPECT_EQ(r.CoefPillageRessourcesPersoMort, 0.5f);
    EXPECT_EQ(r.CoefPillageObjetsPersoMort, 0.3f);
    EXPECT_EQ(r.CoefDestructionObjets, 0.5f);
    EXPECT_EQ(r.CoefPillageArgentMaison, 0.5f);
    EXPECT_EQ(r.CoefPillageRessourcesMaison, 0.5f);
    EXPECT_EQ(r.CoefPillageObjetsMaison, 0.5f);
}

TEST(ReglagesCombat, LeadingNumbersRoundingAndMissingValues) {
    struct Cas {
        const char* texte;
        float coef;
        int16_t duree;
    };
    for (const Cas c : {Cas{"[Combat]\nCoefDegatPerso=0,5\nDureeImmobilisation=2.5\n", 0, 2},
                        Cas{"[Combat]\nCoefDegatPerso=  1.25x\nDureeImmobilisation=3.5\n", 1.25f, 4},
                        Cas{"[Autre]\nCoefDegatPerso=7\nDureeImmobilisation=7\n", 0, 0}}) {
        SCOPED_TRACE(c.texte);
        MondeTest m(10, 10, [&](DossierTest& d) { d.Ecrire("Donnees/Combat.ini", c.texte); });
        ModCombat::Charger_Parametres_Combat();
        EXPECT_EQ(ModCombat::Reglages().CoefDegatPerso, c.coef);
        EXPECT_EQ(ModCombat::Reglages().DureeImmobilisation, c.duree);
        EXPECT_EQ(ModCombat::Reglages().MaxDegatBatiment, 0.0f);
    }
}

// ---- Utilities.

TEST_F(CombatTest, TeamsAndDistances) {
    auto& a = Nouveau(f, 0, 0);
    auto& b = Nouveau(f, 30, 40);
    auto& c = Nouveau(g, 3, 4);
    EXPECT_TRUE(ModCombat::Meme_Equipe(a, b));
    EXPECT_FALSE(ModCombat::Meme_Equipe(a, c));
    EXPECT_DOUBLE_EQ(ModCombat::Distance_Persos(a, b), 50);
    EXPECT_DOUBLE_EQ(ModCombat::Distance_Persos(c, a), 5);
    EXPECT_DOUBLE_EQ(ModCombat::Distance_Points(-3, 0, 0, -4), 5);
}

// ---- A blow.

TEST_F(CombatTest, DamageThroughDefenceAndResistance) {
    // Attack 50 against defence 20, CoefDegatPerso 2, resistance R to the striker's kind of attack
    // (type 0); critical chance 0.1 with a critical coefficient 1.5 at the critical skill level n.
    struct Cas {
        float resistance;
        float r2;
        int32_t niveauCritique;  // in starting levels
        double degats;
        bool critique;
    };
    for (const Cas c : {Cas{1, 0.5f, 1, 60, false}, Cas{0.5f, 0.5f, 1, 30, false}, Cas{0.5f, 0.1f, 1, 105, true},
                        Cas{0.5f, 0.0f, 2, 155, true}, Cas{1, 0.1000001f, 1, 60, false}}) {
        SCOPED_TRACE(c.degats);
        Arene t;
        auto& s = t.Nouveau(t.f, 100, 100);
        auto& cible = t.Nouveau(t.g, 110, 100);
        s.BonusAttaqueResistance = 0;
        s.Definir_Niveau_CompetenceSpeciales(2, static_cast<int16_t>(c.niveauCritique * t.P().PersosNiveauSpecialesDepart));
        cible.Definir_ResistanceDepart(0, c.resistance);
        cible.Actualiser_Bonus();
        s.Attaque = 50;
        cible.Defense = 20;
        cible.Vie = 200;
        ostra::Hasard::Scripter({0.5f, c.r2, 0.5f});
        ModCombat::Frapper_Perso(s, cible, true);
        EXPECT_DOUBLE_EQ(cible.Vie, 200 - c.degats);
        ASSERT_EQ(t.nombres->nombres.size(), 1u);
        EXPECT_EQ(t.nombres->nombres[0].Score, ostra::EcrireReel(c.degats));
        EXPECT_EQ(t.nombres->nombres[0].Critique, c.critique);
        EXPECT_EQ(t.nombres->nombres[0].X, t.CentreX(cible));
        EXPECT_EQ(t.nombres->nombres[0].Y, 100);
        // The critical hit's comment took the third draw.
        EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), c.critique ? 0u : 1u);
        EXPECT_EQ(s.Definir_Commentaires().empty(), !c.critique);
        EXPECT_EQ(s.Definir_ExpSpeciales(2) > 0, c.critique);
        // The defence is worn down to the armour; the target is rooted; the blow cost what a kill
        // would take (200 / 2 + 20 - 1 = 119), more than the striker had.
        EXPECT_DOUBLE_EQ(cible.Defense, cible.Definir_Armure());
        EXPECT_EQ(cible.DureeImmobilisation, 3);
        EXPECT_DOUBLE_EQ(s.Attaque, 0);
    }
}

TEST_F(CombatTest, AWeakBlowTakesOneLifePointWithoutACriticalDraw) {
    for (const double defense : {20.0, 30.0}) {
        Arene t;
        auto& s = t.Nouveau(t.f, 100, 100);
        auto& cible = t.Nouveau(t.g, 110, 100);
        s.Attaque = 20;
        cible.Defense = defense;
        cible.Vie = 200;
        ostra::Hasard::Scripter({0.5f, 0.0f});
        ModCombat::Frapper_Perso(s, cible, true);
        EXPECT_DOUBLE_EQ(cible.Vie, 199);
        ASSERT_EQ(t.nombres->nombres.size(), 1u);
        EXPECT_EQ(t.nombres->nombres[0].Score, "1");
        EXPECT_FALSE(t.nombres->nombres[0].Critique);
        EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 1u);
        EXPECT_DOUBLE_EQ(cible.Defense, std::max<double>(defense - 20, cible.Definir_Armure()));
    }
}

TEST_F(CombatTest, CriticalFailureLeavesTheTargetUntouched) {
    // A draw not above ChanceEchecCritique misses, except for a kamikaze that is not a projectile.
    struct Cas {
        float r1;
        bool kamikaze;
        bool projectile;
        bool touche;
    };
    for (const Cas c : {Cas{0.05f, false, false, false}, Cas{0.0500001f, false, false, true},
                        Cas{0.0f, true, false, true}, Cas{0.0f, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.r1 << " " << c.kamikaze << c.projectile);
        Arene t;
        auto& chef = t.Nouveau(t.f, 10, 10);
        auto& s = t.Nouveau(t.f, 100, 100);
        auto& cible = t.Nouveau(t.g, 110, 100);
        s.Kamikaze = c.kamikaze;
        s.Projectile = c.projectile;
        if (c.projectile) s.NumeroChef = chef.Numero;
        s.Attaque = 50;
        chef.Attaque = 50;
        cible.Vie = 200;
        cible.Defense = 60;
        ostra::Hasard::Scripter({c.r1, 0.5f});
        ModCombat::Frapper_Perso(s, cible, true);
        auto& payeur = c.projectile ? chef : s;
        if (c.touche) {
            EXPECT_DOUBLE_EQ(cible.Vie, 199);
            EXPECT_EQ(cible.DureeImmobilisation, 3);
        } else {
            EXPECT_DOUBLE_EQ(cible.Vie, 200);
            EXPECT_DOUBLE_EQ(cible.Defense, 60);
            EXPECT_EQ(cible.DureeImmobilisation, 0);
            EXPECT_TRUE(t.nombres->nombres.empty());
            EXPECT_DOUBLE_EQ(payeur.Attaque, 40);
            EXPECT_FALSE(payeur.Definir_Commentaires().empty());
            EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);  // the comment's draw
        }
    }
}

TEST_F(CombatTest, AProjectileStrikesNoHarderThanItsShooterWhoPaysAndEarns) {
    auto& tireur = Nouveau(f, 10, 10);
    auto& fleche = Nouveau(f, 100, 100);
    auto& cible = Nouveau(g, 110, 100);
    fleche.Projectile = true;
    fleche.NumeroChef = tireur.Numero;
    fleche.Attaque = 80;
    tireur.Attaque = 50;
    tireur.Definir_Niveau_CompetenceSpeciales(2, static_cast<int16_t>(P().PersosNiveauSpecialesDepart));
    cible.Defense = 20;
    cible.Vie = 400;
    ostra::Hasard::Scripter({0.5f, 0.0f, 0.5f});  // lands, critical, the shooter's comment
    ModCombat::Frapper_Perso(fleche, cible, true);
    // ((10 / 10 + 1.5) × 50 − 20) × 2 = 210 with the shooter's attack, not the arrow's 80.
    EXPECT_DOUBLE_EQ(cible.Vie, 190);
    EXPECT_FALSE(tireur.Definir_Commentaires().empty());
    EXPECT_TRUE(fleche.Definir_Commentaires().empty());
    EXPECT_GT(tireur.Definir_ExpSpeciales(2), 0);
    EXPECT_EQ(fleche.Definir_ExpSpeciales(2), 0);
    EXPECT_DOUBLE_EQ(tireur.Attaque, 0);  // cost 400 / 2 + 20 − 1
    EXPECT_DOUBLE_EQ(fleche.Attaque, 80);
}

TEST_F(CombatTest, AreaAndTramplingBlowsNeverLeaveAttackNegative) {
    auto& s = Nouveau(f, 100, 100);
    auto& cible = Nouveau(g, 110, 100);
    s.Attaque = 50;
    cible.Defense = 20;
    cible.Vie = 200;
    const double exp = s.ExpAttaque;
    ostra::Hasard::Scripter({0.5f, 0.5f});
    ModCombat::Frapper_Perso(s, cible, false);
    EXPECT_DOUBLE_EQ(cible.Vie, 140);
    EXPECT_DOUBLE_EQ(s.Attaque, 0);  // 50 − 119 stops at 0
    EXPECT_DOUBLE_EQ(s.ExpAttaque, exp);
    // A failure costing more than what is left stops at 0 too.
    m.Etat().ReglagesCombat->PerteEchecCritique = 80;
    s.Attaque = 50;
    ostra::Hasard::Scripter({0.0f, 0.5f});
    ModCombat::Frapper_Perso(s, cible, false);
    EXPECT_DOUBLE_EQ(s.Attaque, 0);
}

TEST_F(CombatTest, LastingEffectsTakeHoldOnDrawsBelowTheResistance) {
    // Three poisonings: the first two resisted (draws at or above 0.5), the third taken. The striker's
    // object skill is twice the starting value, so the 10 passes last 20.
    auto& s = Nouveau(f, 100, 100);
    auto& cible = Nouveau(g, 110, 100);
    cible.Feminin = true;
    for (int i = 0; i < 3; ++i) s.BonusAttaqueCauseEffet.Add(kPoison);
    s.CaracObjetsDepart = 10;
    s.Definir_Niveau_CompetenceObjets(P().Objet_Competence(kPoison), 20);
    cible.Definir_ResistanceDepart(P().Objet_AttaqueResistance(kPoison), 0.5f);
    cible.Actualiser_Bonus();
    s.Attaque = 50;
    cible.Defense = 20;
    cible.Vie = 500;
    ostra::Hasard::Scripter({0.5f, 0.5f, 0.5f, 0.7f, 0.25f});
    ModCombat::Frapper_Perso(s, cible, true);
    ASSERT_EQ(cible.Nombre_EffetsTemp(), 1);
    EXPECT_EQ(cible.Definir_EffetTemp_Numero(1), kPoison);
    EXPECT_EQ(cible.Definir_EffetTemp_Duree(1), 20);
    EXPECT_EQ(cible.Definir_EffetTemp_DureeMax(1), 20);
    EXPECT_EQ(cible.Definir_EffetTemp_Proprietaire(1), s.Numero);
    ASSERT_EQ(nombres->textes.size(), 1u);
    EXPECT_EQ(nombres->textes[0].Contenu, "empoisonnée");
    EXPECT_EQ(nombres->textes[0].Y, 100 - 18);
    EXPECT_EQ(nombres->textes[0].X, CentreX(cible));
}

TEST_F(CombatTest, AResistanceAtTheMinimumTakesNoDraw) {
    auto& s = Nouveau(f, 100, 100);
    auto& cible = Nouveau(g, 110, 100);
    s.BonusAttaqueCauseEffet.Add(kPoison);
    cible.Definir_ResistanceDepart(P().Objet_AttaqueResistance(kPoison), P().ResistanceMinimum);
    cible.Actualiser_Bonus();
    s.Attaque = 50;
    cible.Vie = 500;
    ostra::Hasard::Scripter({0.5f, 0.5f, 0.0f});
    ModCombat::Frapper_Perso(s, cible, true);
    EXPECT_EQ(cible.Nombre_EffetsTemp(), 0);
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 1u);
}

TEST_F(CombatTest, ATargetWithoutAIStrikesBackOnlyWhenIdleOrGathering) {
    for (const int16_t action : {ActionsPerso::AllerA, ActionsPerso::AttaquerPerso, ActionsPerso::Recolter,
                                 ActionsPerso::Inactif}) {
        SCOPED_TRACE(action);
        Arene t;
        auto& s = t.Nouveau(t.f, 100, 100);
        auto& cible = t.Nouveau(t.g, 110, 100);
        cible.Action = action;
        cible.IndicePerso = cible.Numero;
        s.Attaque = 50;
        cible.Vie = 500;
        ostra::Hasard::Scripter({0.5f, 0.5f});
        ModCombat::Frapper_Perso(s, cible, true);
        const bool riposte = action == ActionsPerso::Recolter || action == ActionsPerso::Inactif;
        if (!riposte) {
            EXPECT_EQ(cible.Action, action);
            continue;
        }
        EXPECT_EQ(cible.Action, ActionsPerso::AttaquerPerso);
        EXPECT_EQ(cible.IndicePerso, s.Numero);
    }
}

TEST_F(CombatTest, AnAITargetTurnsOnAStrictlyNearerStriker) {
    // Manhattan distances in whole pixels: the present target at 40, the new striker at 39 or 40.
    for (const int32_t dx : {39, 40}) {
        SCOPED_TRACE(dx);
        Arene t;
        auto& cible = t.Nouveau(t.g, 200, 200);
        auto& actuel = t.Nouveau(t.f, 220, 220);
        auto& s = t.Nouveau(t.f, 200 + dx, 200);
        cible.IA = true;
        cible.Action = ActionsPerso::AttaquerPerso;
        cible.IndicePerso = actuel.Numero;
        s.Attaque = 50;
        ostra::Hasard::Scripter({0.5f, 0.5f, 0.5f});
        ModCombat::Frapper_Perso(s, cible, true);
        EXPECT_EQ(cible.IndicePerso, dx < 40 ? s.Numero : actuel.Numero);
        EXPECT_EQ(cible.Action, ActionsPerso::AttaquerPerso);
        EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);  // the call-for-help draw
    }
}

// An AI target left under half its life by a stronger striker calls for help and may flee (the
// striker taunts it); left at half or more it holds its ground and draws nothing more.
TEST_F(CombatTest, AnAITargetFleesOnlyUnderHalfItsLife) {
    for (const double avant : {700.0, 500.0}) {  // the blow takes 88: 612 and 412 left of 1000
        SCOPED_TRACE(avant);
        Arene t;
        auto& cible = t.Nouveau(t.g, 200, 200);
        auto& s = t.Nouveau(t.f, 230, 200);
        cible.IA = true;
        cible.Vie = avant;
        s.Attaque = 50;
        ostra::Hasard::Scripter({0.5f, 0.5f, 0.5f, 0.95f});
        ModCombat::Frapper_Perso(s, cible, true);
        ASSERT_DOUBLE_EQ(cible.Vie, avant - 88);
        const bool fuit = cible.Vie < 500;
        EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), fuit ? 0u : 1u);
        EXPECT_EQ(s.Definir_Commentaires().empty(), !fuit);
    }
}

TEST_F(CombatTest, APoisonDeathIsThePoisonersKill) {
    auto& victime = Nouveau(g, 200, 200);
    auto& empoisonneur = Nouveau(f, 600, 600);
    victime.Vie = 3;
    victime.Poison = 5;
    victime.PoisonLanceur = static_cast<int16_t>(empoisonneur.Numero);
    victime.Definir_Argent(40);
    victime.RecuperationLente(m.Etat().Maisons(victime.Numero), m.Etat().Fiefs(g), P());
    EXPECT_FALSE(victime.Vivant());
    ASSERT_EQ(m.Etat().Tresors.Count(), 1);
    EXPECT_DOUBLE_EQ(m.Etat().Tresors(1).Definir_Argent(), 10);
    ASSERT_EQ(nombres->nombres.size(), 1u);
    EXPECT_EQ(nombres->nombres[0].Score, "5");
    EXPECT_EQ(nombres->nombres[0].X, CentreX(victime));
}

// Poison bites from its first point: each slow-recovery pass takes the poison's points of life and
// shows them over the victim; no poison, no number.
TEST_F(CombatTest, PoisonTakesItsPointsFromTheFirstOne) {
    for (const int16_t poison : {int16_t{0}, int16_t{1}, int16_t{3}}) {
        SCOPED_TRACE(poison);
        Arene t;
        auto& victime = t.Nouveau(t.g, 200, 200);
        victime.Poison = poison;
        t.nombres->nombres.clear();
        victime.RecuperationLente(t.m.Etat().Maisons(victime.Numero), t.m.Etat().Fiefs(t.g), t.P());
        EXPECT_DOUBLE_EQ(victime.Vie, 1000 - poison);
        if (poison == 0) {
            EXPECT_TRUE(t.nombres->nombres.empty());
        } else {
            ASSERT_EQ(t.nombres->nombres.size(), 1u);
            EXPECT_EQ(t.nombres->nombres[0].Score, std::to_string(poison));
        }
    }
}

// With no poisoner left (a terrain poison, a poisoner gone, one's own object) the victim is its own
// killer: a quarter of its money and half its resources go into a pile at its place, and nothing
// vanishes (taking from itself lost 12.5 of 200 money and 2.5 of 10 wood).
TEST_F(CombatTest, APoisonDeathWithoutAPoisonerLeavesThePromisedPile) {
    for (const int16_t lanceur : {int16_t{-1}, int16_t{999}}) {
        SCOPED_TRACE(lanceur);
        Arene t;
        auto& victime = t.Nouveau(t.g, 200, 200);
        victime.Vie = 3;
        victime.Poison = 5;
        victime.PoisonLanceur = lanceur;
        victime.Definir_Argent(200);
        victime.Definir_ressources(0, 10);
        victime.RecuperationLente(t.m.Etat().Maisons(victime.Numero), t.m.Etat().Fiefs(t.g), t.P());
        EXPECT_FALSE(victime.Vivant());
        ASSERT_EQ(t.m.Etat().Tresors.Count(), 1);
        const auto& tas = t.m.Etat().Tresors(1);
        EXPECT_DOUBLE_EQ(tas.Definir_Argent(), 50);
        EXPECT_DOUBLE_EQ(tas.Definir_ressources(0), 5);
        EXPECT_DOUBLE_EQ(victime.Definir_Argent(), 150);
        EXPECT_DOUBLE_EQ(victime.Definir_ressources(0), 5);
    }
}

// ---- The kill.

// A killing blow runs the death itself, not only the killer's counts: the victim counts one more
// death, its fief one more dead, and it waits its full resurrection delay.
TEST_F(CombatTest, AKillingBlowRunsTheDeath) {
    auto& s = Nouveau(f, 100, 100);
    auto& cible = Nouveau(g, 110, 100);
    s.Attaque = 500;
    cible.Defense = 0;
    cible.Vie = 40;
    const int32_t mortsFief = m.Etat().Fiefs(g).NombreMorts;
    ostra::Hasard::Scripter({0.5f, 0.5f});
    ModCombat::Frapper_Perso(s, cible, true);
    ASSERT_FALSE(cible.Vivant());
    EXPECT_EQ(cible.Morts, 1);
    EXPECT_EQ(m.Etat().Fiefs(g).NombreMorts, mortsFief + 1);
    EXPECT_DOUBLE_EQ(cible.DureeRessurection, 100);
    EXPECT_DOUBLE_EQ(cible.Vie, 0);
    EXPECT_EQ(cible.Action, ActionsPerso::Inactif);
}

TEST_F(CombatTest, AKillIsCountedAndPaysTheStrikersBounty) {
    auto& s = Nouveau(f, 100, 100);
    auto& cible = Nouveau(g, 110, 100);
    auto& maison = m.Maison(s.Numero, kChasseurs, 300, 300);
    maison.Service = 2;
    s.Attaque = 500;
    cible.Defense = 0;
    cible.Vie = 40;
    ostra::Hasard::Scripter({0.5f, 0.5f});
    ModCombat::Frapper_Perso(s, cible, true);
    EXPECT_FALSE(cible.Vivant());
    // Damage capped at the life left.
    ASSERT_FALSE(nombres->nombres.empty());
    EXPECT_EQ(nombres->nombres[0].Score, "40");
    EXPECT_EQ(s.Definir_Bestiaire(0), 1);
    EXPECT_EQ(s.FragsPersos, 1);
    // Direct bounty at the starting bounty skill (n = d = 10): W × c × (1 + 1 / 100), W the dead
    // one's effective maxima (about 1000 each), c 0.1 (a single-precision coefficient).
    const double W = cible.Definir_MaxDefense() + cible.Definir_MaxAttaque() + cible.Definir_MaxVie();
    EXPECT_NEAR(W, 3000, 5);
    EXPECT_DOUBLE_EQ(maison.Argent, W * static_cast<double>(0.1f) * 1.01);
    EXPECT_GT(s.Definir_ExpServices(1), 0);
}

TEST_F(CombatTest, AProjectilesKillIsTheShootersAndPaysTheLeadersBounty) {
    auto& tireur = Nouveau(f, 10, 10);
    auto& fleche = Nouveau(f, 100, 100);
    auto& cible = Nouveau(g, 110, 100);
    fleche.Projectile = true;
    fleche.NumeroChef = tireur.Numero;
    auto& maison = m.Maison(tireur.Numero, kChasseurs, 300, 300);
    maison.Service = 2;
    tireur.Attaque = fleche.Attaque = 500;
    cible.Vie = 40;
    cible.Definir_Argent(100);
    ostra::Hasard::Scripter({0.5f, 0.5f});
    ModCombat::Frapper_Perso(fleche, cible, true);
    ASSERT_FALSE(cible.Vivant());
    EXPECT_EQ(tireur.Definir_Bestiaire(0), 1);
    EXPECT_EQ(fleche.Definir_Bestiaire(0), 0);
    EXPECT_EQ(tireur.FragsPersos, 1);
    EXPECT_EQ(fleche.FragsPersos, 0);
    // The leader's bounty at the starting skill: W × c × 2.
    const double W = cible.Definir_MaxDefense() + cible.Definir_MaxAttaque() + cible.Definir_MaxVie();
    EXPECT_DOUBLE_EQ(maison.Argent, W * static_cast<double>(0.1f) * 2);
    // The shooter is far away: its share of the money lies in a pile by the victim.
    ASSERT_EQ(m.Etat().Tresors.Count(), 1);
    EXPECT_DOUBLE_EQ(m.Etat().Tresors(1).Definir_Argent(), 25);
}

TEST_F(CombatTest, ASummonedCreatureThatIsNeitherKamikazeNorProjectileCountsTheKillItself) {
    auto& chef = Nouveau(f, 10, 10);
    auto& creature = Nouveau(f, 100, 100);
    auto& cible = Nouveau(g, 110, 100);
    creature.NumeroChef = chef.Numero;
    auto& maison = m.Maison(chef.Numero, kChasseurs, 300, 300);
    maison.Service = 2;
    creature.Attaque = 500;
    cible.Vie = 40;
    ostra::Hasard::Scripter({0.5f, 0.5f});
    ModCombat::Frapper_Perso(creature, cible, true);
    ASSERT_FALSE(cible.Vivant());
    EXPECT_EQ(creature.Definir_Bestiaire(0), 1);
    EXPECT_EQ(chef.Definir_Bestiaire(0), 0);
    EXPECT_EQ(chef.FragsPersos, 1);
    EXPECT_EQ(creature.FragsPersos, 0);
    EXPECT_DOUBLE_EQ(maison.Argent, 0);
}

TEST_F(CombatTest, KillingASummonedCreatureAtFullVitalityTurnsTheKillerOnItsMaster) {
    for (const double vitalite : {0.99, 1.0}) {
        SCOPED_TRACE(vitalite);
        Arene t;
        auto& maitre = t.Nouveau(t.g, 10, 10);
        auto& creature = t.Nouveau(t.g, 110, 100);
        auto& s = t.Nouveau(t.f, 100, 100);
        creature.NumeroChef = maitre.Numero;
        maitre.NombreSoldats = 1;
        s.IA = true;
        s.Vitalite = vitalite;
        s.Attaque = 500;
        creature.Vie = 40;
        ostra::Hasard::Scripter({0.5f, 0.5f, 0.5f});
        ModCombat::Frapper_Perso(s, creature, true);
        EXPECT_FALSE(creature.Vivant());
        if (vitalite < 1) {
            EXPECT_EQ(s.Action, ActionsPerso::AllerA);
            continue;
        }
        EXPECT_EQ(s.Action, ActionsPerso::AttaquerPerso);
        EXPECT_EQ(s.IndicePerso, maitre.Numero);
        EXPECT_FALSE(s.Definir_Commentaires().empty());
    }
}

// ---- Pillage.

TEST_F(CombatTest, PillageSharesBetweenSeveralPillagers) {
    // A quarter of the money and half of each resource per pillage: a touching pillager takes its
    // share, a distant one leaves it in a pile; what a full pillager cannot carry stays on the ground.
    auto& victime = Nouveau(g, 200, 200);
    auto& proche = Nouveau(f, 200 + victime.Largeur, 200);  // shares the right edge
    auto& loin = Nouveau(f, 400, 400);
    auto& plein = Nouveau(f, 190, 210);
    plein.Definir_MaxRessources(0, 10);
    ASSERT_DOUBLE_EQ(plein.Definir_MaxRessources(0), 10);
    plein.Definir_ressources(0, 8);
    victime.Definir_Argent(200);
    victime.Definir_ressources(0, 80);

    ModCombat::Piller_Perso_Mort(proche, victime);
    EXPECT_DOUBLE_EQ(proche.Definir_Argent(), 50);
    EXPECT_DOUBLE_EQ(proche.Definir_ressources(0), 40);
    EXPECT_EQ(m.Etat().Tresors.Count(), 0);

    ModCombat::Piller_Perso_Mort(loin, victime);
    EXPECT_DOUBLE_EQ(loin.Definir_Argent(), 0);
    ASSERT_EQ(m.Etat().Tresors.Count(), 1);
    const auto& tas = m.Etat().Tresors(1);
    EXPECT_DOUBLE_EQ(tas.Definir_Argent(), 37.5);
    EXPECT_DOUBLE_EQ(tas.Definir_ressources(0), 20);
    // The pile is centred on the victim.
    EXPECT_EQ(tas.X, 200 + 16 - 13);
    EXPECT_EQ(tas.Y, 200 + 24 - 13);

    ModCombat::Piller_Perso_Mort(plein, victime);
    EXPECT_DOUBLE_EQ(plein.Definir_ressources(0), 10);
    // 10 of resource 0 were due, 2 fitted: the 8 others joined the pile already lying there.
    ASSERT_EQ(m.Etat().Tresors.Count(), 1);
    EXPECT_DOUBLE_EQ(m.Etat().Tresors(1).Definir_ressources(0), 28);
    EXPECT_DOUBLE_EQ(victime.Definir_Argent(), 200 * 0.75 * 0.75 * 0.75);
    EXPECT_DOUBLE_EQ(victime.Definir_ressources(0), 10);
}

TEST_F(CombatTest, ANothingPillageFromAfarLeavesNoPile) {
    auto& victime = Nouveau(g, 200, 200);
    auto& tueur = Nouveau(f, 400, 400);
    ModCombat::Piller_Perso_Mort(tueur, victime);
    EXPECT_EQ(m.Etat().Tresors.Count(), 0);
}

TEST_F(CombatTest, ObjectsPassOneUnitPerSlotAndIndestructibleOnesStay) {
    auto& victime = Nouveau(g, 200, 200);
    auto& tueur = Nouveau(f, 210, 200);
    victime.Objet_Inventaire_Charger(0, kRation, P());
    victime.Objet_Inventaire_Nombre(0, 3);
    victime.Objet_Inventaire_Charger(1, kCouronne, P());
    victime.Objet_Inventaire_Charger(2, kRagout, P());
    // Taken (draw below 1), passed on (draw above 0); the crown takes its draw and stays.
    ostra::Hasard::Scripter({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    ModCombat::Piller_Perso_Mort(tueur, victime);
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);
    EXPECT_EQ(victime.Objet_Inventaire_Type(0), kRation);
    EXPECT_EQ(victime.Objet_Inventaire_Nombre(0), 2);
    EXPECT_EQ(victime.Objet_Inventaire_Type(1), kCouronne);
    EXPECT_FALSE(victime.Objet_Inventaire_Actif(2));
    EXPECT_EQ(tueur.Objet_NombreType(kRation), 1);
    EXPECT_EQ(tueur.Objet_NombreType(kRagout), 1);
    EXPECT_EQ(tueur.Objet_NombreType(kCouronne), 0);
}

TEST_F(CombatTest, AnObjectAFullPillagerCannotHoldStaysOnTheGround) {
    auto& victime = Nouveau(g, 200, 200);
    auto& tueur = Nouveau(f, 210, 200);
    for (int16_t i = 0; i < tueur.Nombre_Objets_Inventaire(); ++i) tueur.Objet_Inventaire_Charger(i, kCouronne, P());
    victime.Objet_Inventaire_Charger(0, kRagout, P());
    ostra::Hasard::Scripter({0.5f, 0.5f});
    ModCombat::Piller_Perso_Mort(tueur, victime);
    EXPECT_FALSE(victime.Objet_Inventaire_Actif(0));
    ASSERT_EQ(m.Etat().Tresors.Count(), 1);
    ASSERT_EQ(m.Etat().Tresors(1).Nombre_Objets(), 1);
    EXPECT_EQ(m.Etat().Tresors(1).Definir_Objet(1), kRagout);
}

TEST_F(CombatTest, ATeamMateOfTheKillerThanksIt) {
    auto& victime = Nouveau(g, 200, 200);
    auto& tueur = Nouveau(f, 400, 400);
    auto& allie = Nouveau(f, 220, 200);
    victime.Action = ActionsPerso::AttaquerPerso;
    victime.IndicePerso = allie.Numero;
    allie.Definir_Commentaires("...");
    ModCombat::Piller_Perso_Mort(tueur, victime);
    EXPECT_NE(allie.Definir_Commentaires(), "...");
    EXPECT_FALSE(allie.Definir_Commentaires().empty());
}

TEST(Tombe, TheTombNamesTheVictimItsLevelAndItsKiller) {
    for (const bool feminin : {false, true}) {
        Arene t(MondeTest::SansEffetDeMort);
        auto& victime = t.Nouveau(t.g, 200, 200);
        auto& tueur = t.Nouveau(t.f, 400, 400);
        victime.Nom = "Ysolde";
        victime.Feminin = feminin;
        tueur.Nom = "Garn";
        victime.NivAttaque = 12;  // level 1 + 1.2
        ModCombat::Piller_Perso_Mort(tueur, victime);
        ASSERT_EQ(t.m.Etat().Decors.Count(), 1);
        const auto& tombe = t.m.Etat().Decors(1);
        EXPECT_EQ(tombe.Categorie, 0);
        EXPECT_EQ(tombe.X, 200);
        EXPECT_EQ(tombe.Y, 200);
        EXPECT_EQ(tombe.Nom, std::string("&Ysolde (Niveau 2)") +
                                 (feminin ? "#Ci-gît une valeureuse#tombée face à " : "#Ci-gît un valeureux#tombé face à ") +
                                 "Garn");
    }
}

TEST_F(CombatTest, ARaceWithoutTombLeavesNone) {
    auto& victime = Nouveau(g, 200, 200);
    auto& tueur = Nouveau(f, 400, 400);
    ModCombat::Piller_Perso_Mort(tueur, victime);
    EXPECT_EQ(m.Etat().Decors.Count(), 0);
}

}  // namespace
