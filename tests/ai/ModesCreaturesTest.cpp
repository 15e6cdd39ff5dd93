// Creature modes 0 to 6, each on a tiny world, and the entry rule (in combat and moving: nothing).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "MondeIA.h"
#include "SimulationTest.h"
#include "base/Hasard.h"
#include "config/ClsJeuParam.h"
#include "engine/state/NombresFlottants.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

TEST(ModesCreatures, InCombatAndMovingNothingHappens) {
    MondeIA w;
    auto& c = w.Creature(100, 100, 0, 1);
    auto& ennemi = w.Perso(500, 100, 1);
    auto& autre = w.Perso(120, 100, 1);
    w.Demarrer();
    c.Action = ActionsPerso::AttaquerPerso;
    c.IndicePerso = ennemi.Numero;
    c.Longueur_Pas = 4;
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_EQ(c.IndicePerso, ennemi.Numero);
    c.Longueur_Pas = 0;  // standing still: it runs its mode and takes the nearest
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_EQ(c.IndicePerso, autre.Numero);
}

TEST(ModesCreatures, ModesOutsideZeroToSixDoNothing) {
    for (int16_t mode : {7, 12, -1}) {
        SCOPED_TRACE(mode);
        MondeIA w;
        auto& c = w.Perso(100, 100, 0);
        w.Perso(150, 100, 1);
        w.Demarrer();
        c.Attitude = 4;
        c.IA_Berserk(mode);
        c.Actualiser_Bonus();
        c.NumeroChef = 1;
        ModIA::Comportement_Soldat(c.Numero);
        EXPECT_EQ(c.Action, ActionsPerso::Inactif);
    }
}

TEST(ModesCreatures, AggressiveAttacksCharacterThenCastleThenHouse) {
    MondeIA w;
    auto& c = w.Creature(100, 100, 0, 1);
    auto& ennemi = w.Perso(900, 900, 1);
    auto& chateau = w.e.Chateaux(1);
    chateau.Vie = chateau.MaxVie = 500;
    chateau.PositionX = 600;
    w.m.Maison(ennemi.Numero, 0, 300, 300);
    w.Demarrer();
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_EQ(c.Action, ActionsPerso::AttaquerPerso);
    ennemi.Vie = 0;
    c.Action = ActionsPerso::Inactif;
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_EQ(c.Action, ActionsPerso::AttaquerChateau);
    chateau.Vie = 0;
    c.Action = ActionsPerso::Inactif;
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_EQ(c.Action, ActionsPerso::AttaquerMaison);
    // Nothing left: it wanders; a kamikaze vanishes instead.
    w.e.Maisons(ennemi.Numero).Vie = 0;
    c.Action = ActionsPerso::Inactif;
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_EQ(c.Action, ActionsPerso::AllerA);
    EXPECT_TRUE(c.Vivant());
    c.Action = ActionsPerso::Inactif;
    c.Kamikaze = true;
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_FALSE(c.Vivant());
}

TEST(ModesCreatures, AnAggressiveCreatureAtItsTargetKeepsFighting) {
    MondeIA w;
    auto& c = w.Creature(100, 100, 0, 1);
    auto& ennemi = w.Perso(110, 100, 1);
    w.Demarrer();
    ModIA::Comportement_Berserk(c.Numero);
    ASSERT_FALSE(c.EnDeplacement);
    EXPECT_EQ(c.Action, ActionsPerso::AttaquerPerso);
    EXPECT_EQ(c.IndicePerso, ennemi.Numero);
}

// The bodyguard weighs the enemy nearest to it by the enemy's distance from its chief, not from
// itself: below 384 pixels it attacks, else it circles its chief at 128. Where the chief stands 600
// pixels from its bodyguard, an enemy near one is far from the other. One tick of the world.
TEST(ModesCreatures, ABodyguardWeighsAnEnemyByItsDistanceFromItsChief) {
    const struct Cas {
        const char* quoi;
        int32_t chefX, chefY, gardeX, gardeY, ennemiX, ennemiY;
        bool attaque;
    } cas[] = {
        {"383 below the chief, the bodyguard 20 beside it", 400, 400, 420, 400, 400, 783, true},
        {"exactly 384 below the chief", 400, 400, 420, 400, 400, 784, false},
        {"300 from the chief, 671 from the bodyguard", 200, 400, 800, 400, 200, 700, true},
        {"800 from the chief, 200 from the bodyguard", 200, 400, 800, 400, 1000, 400, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        MondeIA w;
        auto& chef = w.Perso(c.chefX, c.chefY, 0, false);
        auto& g = w.Creature(c.gardeX, c.gardeY, 0, 2);
        g.NumeroChef = chef.Numero;
        auto& ennemi = w.Perso(c.ennemiX, c.ennemiY, 1, false);
        w.Demarrer();
        SimulationTest sim(w.e);
        sim.Tick();
        EXPECT_EQ(g.Action == ActionsPerso::AttaquerPerso && g.IndicePerso == ennemi.Numero, c.attaque);
        if (!c.attaque) {
            // It circles its chief: its point is 128 pixels from the chief's centre.
            ASSERT_EQ(g.Action, ActionsPerso::AllerA);
            const double r = std::hypot(g.DirectionX + g.Largeur / 2.0 - (chef.PositionX + chef.Largeur / 2.0),
                                        g.DirectionY + g.Hauteur / 2.0 - (chef.PositionY + chef.Hauteur / 2.0));
            EXPECT_NEAR(r, 128, 1);
        }
    }
}

TEST(ModesCreatures, ABodyguardWithoutAChiefFightsForItself) {
    MondeIA w;
    auto& c = w.Creature(100, 100, 0, 2);
    auto& ennemi = w.Perso(900, 900, 1);
    w.Demarrer();
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_EQ(c.Action, ActionsPerso::AttaquerPerso);
    EXPECT_EQ(c.IndicePerso, ennemi.Numero);
}

TEST(ModesCreatures, AKamikazeResurrectorRaisesItsAllyAndVanishes) {
    const auto& courant = [](bool peutRelever) {
        MondeIA w;
        auto& chef = w.Perso(100, 100, 0);
        auto& mort = w.Perso(300, 300, 0);
        mort.Vie = 0;
        // Race 7 (a skeleton) raises the dead; race 0 does not.
        const int16_t race = peutRelever ? 7 : 0;
        const int32_t n = w.m.Perso(race, 300, 300, 0);
        auto& c = w.e.Persos(n);
        c.IA = true;
        c.NumeroChef = chef.Numero;
        c.Kamikaze = true;
        c.IA_Berserk(3);
        c.Actualiser_Bonus();
        w.Demarrer();
        EXPECT_EQ(w.m.Parametres().Race_AutoResurrection(race), peutRelever);
        ModIA::Comportement_Berserk(c.Numero);
        EXPECT_EQ(c.IndicePerso, mort.Numero);
        EXPECT_EQ(mort.Vivant(), peutRelever);
        EXPECT_FALSE(c.Vivant());
    };
    courant(true);
    courant(false);
}

TEST(ModesCreatures, AResurrectorWalksToTheDeadOrCirclesItsChief) {
    MondeIA w;
    auto& chef = w.Perso(100, 100, 0);
    auto& c = w.Creature(140, 100, 0, 3);
    c.NumeroChef = chef.Numero;
    w.Demarrer();
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_EQ(c.Action, ActionsPerso::AllerA);  // circling
    auto& mort = w.Perso(700, 500, 0);
    mort.Vie = 0;
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_TRUE(c.EnDeplacement);
    EXPECT_EQ(c.DirectionX, 700);
    EXPECT_EQ(c.DirectionY, 500);
    EXPECT_FALSE(mort.Vivant());
}

TEST(ModesCreatures, ACollectorHandsOverOnlyWithMoney) {
    MondeIA w;
    auto& chef = w.Perso(100, 100, 0);
    auto& c = w.Creature(400, 100, 0, 4);
    c.NumeroChef = chef.Numero;
    w.Demarrer();
    c.Definir_ressources(0, 5);
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_NE(c.Action, ActionsPerso::AllerDonner);
    EXPECT_EQ(c.Action, ActionsPerso::AllerA);  // no treasure: it wanders
    c.Action = ActionsPerso::Inactif;
    c.EnDeplacement = false;
    c.Definir_Argent(30);
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_EQ(c.Action, ActionsPerso::AllerDonner);
    EXPECT_DOUBLE_EQ(c.ArgentSelectionne, 30);
    EXPECT_DOUBLE_EQ(c.Definir_RessourcesSelectionnes(0), 5);
}

// A collector hands its money only to a living chief; a dead chief's collector keeps its money and goes
// on with its own work (it would stand frozen waiting to give to the dead). The money is counted on
// both sides, over the world's ticks: the chief 300 pixels away, each holding its own sum.
TEST(ModesCreatures, ACollectorHandsItsMoneyOnlyToALivingChief) {
    for (const bool vivant : {true, false}) {
        SCOPED_TRACE(vivant ? "a living chief" : "a dead chief");
        MondeIA w;
        auto& chef = w.Perso(100, 100, 0, false);
        auto& c = w.Creature(400, 100, 0, 4);
        c.NumeroChef = chef.Numero;
        chef.Definir_Argent(11);
        c.Definir_Argent(30);
        if (!vivant) chef.Vie = 0;
        w.Demarrer();
        SimulationTest sim(w.e);
        sim.PassesLentes = false;
        bool bouge = false;
        for (int k = 0; k < 400; ++k) {
            sim.Tick();
            bouge = bouge || c.PositionX != 400 || c.PositionY != 100;
            if (vivant && c.Definir_Argent() == 0) break;
        }
        EXPECT_DOUBLE_EQ(c.Definir_Argent(), vivant ? 0 : 30);
        EXPECT_DOUBLE_EQ(chef.Definir_Argent(), vivant ? 41 : 11);
        EXPECT_TRUE(bouge);
        if (!vivant) {
            EXPECT_NE(c.Action, ActionsPerso::AllerDonner);
        }
    }
}

TEST(ModesCreatures, AHouseGuardGoesHomeAndTurnsAggressiveWithoutAHouse) {
    MondeIA w;
    auto& c = w.Creature(100, 100, 0, 5);
    auto& ennemi = w.Perso(900, 900, 1);
    auto& maison = w.m.Maison(c.Numero, 0, 300, 300);
    w.Demarrer();
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_EQ(c.Action, ActionsPerso::RentrerMaison);
    maison.Vie = 0;
    c.Action = ActionsPerso::Inactif;
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_EQ(c.Action, ActionsPerso::AttaquerPerso);
    EXPECT_EQ(c.IndicePerso, ennemi.Numero);
}

TEST(ModesCreatures, AHouseGuardShootsFromItsHouseWithAFullGauge) {
    MondeIA w;
    auto& c = w.Creature(300, 300, 0, 5);
    auto& ennemi = w.Perso(300, 305, 1);
    w.m.Maison(c.Numero, 0, 300, 300);
    w.Demarrer();
    c.DansSaMaison = true;
    c.IndiceMaison = c.Numero;
    c.Action = ActionsPerso::ChezSoi;
    c.LanceProjectile = 13;
    c.Attaque = c.Definir_MaxAttaque();
    c.ProjectileEnCours = 1;  // its arrow flies: it waits
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_EQ(c.Action, ActionsPerso::ChezSoi);
    c.ProjectileEnCours = 0;
    ModIA::Comportement_Berserk(c.Numero);
    EXPECT_EQ(c.Action, ActionsPerso::AttaquerTerrain);
    EXPECT_EQ(c.CibleX, static_cast<int32_t>(std::nearbyint(300 + ennemi.Largeur / 2.0)));
}

struct Marchands : MondeIA {
    ClsJeuPerso& chef = Perso(100, 100, 0);
    ClsJeuPerso& c = Creature(120, 100, 0, 6);
    std::unique_ptr<ostra::NombresFlottants> precedent;
    ostra::NombresFlottantsEnregistreur* nombres = nullptr;
    Marchands() {
        c.NumeroChef = chef.Numero;
        m.Maison(c.Numero, 0, 100, 700);
        auto enregistreur = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        nombres = enregistreur.get();
        e.AffDegats = std::move(enregistreur);
        Demarrer();
    }
};

// A trader in its castle is paid by the length of its trip from its house, and its chief the same while
// the chief lives; a dead chief gets nothing.
TEST(ModesCreatures, ATraderIsPaidByTheDistanceFromItsHouse) {
    for (const bool vivant : {true, false}) {
        SCOPED_TRACE(vivant ? "a living chief" : "a dead chief");
        Marchands w;
        w.c.PositionX = 100 + 300;
        w.c.PositionY = 700 + 400;  // 500 from its house
        w.c.DansSonChateau = true;
        w.c.Action = ActionsPerso::Inactif;
        w.chef.Definir_Argent(10);
        if (!vivant) w.chef.Vie = 0;
        ModIA::Comportement_Berserk(w.c.Numero);
        EXPECT_DOUBLE_EQ(w.c.Definir_Argent(), 41);  // Int(500 / 12)
        EXPECT_DOUBLE_EQ(w.chef.Definir_Argent(), vivant ? 51 : 10);
        ASSERT_EQ(w.nombres->nombres.size(), vivant ? 2u : 1u);
        EXPECT_EQ(w.nombres->nombres[0].Score, "41");
        EXPECT_EQ(w.nombres->nombres[0].TypeDegat, 2);
        EXPECT_EQ(w.c.Action, ActionsPerso::RentrerMaison);
    }
}

TEST(ModesCreatures, ATraderSetsOutToTheCastleOrAMarketAndStaysWhenItDrawsItsOwn) {
    struct Cas {
        bool chateau;
        bool propre;  // the only market is its own house
        int16_t action;
    } cas[] = {{true, false, ActionsPerso::RentrerChateau},
               {false, false, ActionsPerso::VisiterMaison},
               {false, true, ActionsPerso::ChezSoi},
               {false, false, ActionsPerso::VisiterMaison}};
    for (size_t k = 0; k < 4; ++k) {
        const auto& cc = cas[k];
        SCOPED_TRACE(k);
        Marchands w;
        if (cc.chateau) {
            auto& ch = w.e.Chateaux(0);
            ch.Vie = ch.MaxVie = 500;
        }
        if (k != 0) {
            auto& autre = w.Perso(900, 100, 0);
            w.m.Maison(autre.Numero, 8, 900, 300);
            w.e.Fiefs(0).Marches_Ajouter(cc.propre ? w.c.Numero : autre.Numero);
        }
        w.c.DansSaMaison = true;
        w.c.Action = ActionsPerso::ChezSoi;
        // Sets out (below 0.005); castle or market on the second draw; the market's place; repair flag.
        ostra::Hasard::Scripter({0.001f, 0.4f, 0.0f, 0.5f});
        ModIA::Comportement_Berserk(w.c.Numero);
        EXPECT_EQ(w.c.Action, cc.action);
    }
}

TEST(ModesCreatures, ATraderWhoseHouseFellVanishes) {
    Marchands w;
    w.e.Maisons(w.c.Numero).Vie = 0;
    ModIA::Comportement_Berserk(w.c.Numero);
    EXPECT_FALSE(w.c.Vivant());
}

}  // namespace
