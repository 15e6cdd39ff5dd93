// A soldier's order that stays (its attack, given by a click of the map with the squad selected) is
// taken up only while it meets the rule it was given by, at the very character it was given at. The
// clicks reach the engine window as a player's do; the queue is run as the tick runs it, and the
// fight by the logic ticks of SimulationTest, the AI on. The engine's own tick is held.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PartieMoteur.h"
#include "SimulationTest.h"
#include "TypeNomme.h"
#include "ai/ModIA.h"
#include "characters/ModCapacitesSpe.h"
#include "engine/EntreesJoueur.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/ClsJeu.h"
#include "world/state/ClsJeuFief.h"

namespace ordres_tenus {

namespace MC = ModCommandes;

// Player 0 plays a of fief f, with its soldier s; h is an allied fief (f's team) with its castle and
// its villager v; g is an enemy fief with its leader x, x's summoned creature k and another enemy y.
// Only the soldier and what is summoned decide by the AI.
struct Escouade {
    PartieMoteur p{40, 30};
    EtatJeu& e = p.e;
    int32_t f = p.monde.Fief(0), g = p.monde.Fief(0), h = p.monde.Fief(0);
    int32_t a = 0, s = 0, v = 0, x = 0, k = 0, y = 0;
    int32_t t = -1;  // a team-mate of a, when a row makes one
    std::vector<int16_t> ordres;  // the orders the clicks wrote, in order

    Escouade() {
        e.Fiefs(h).NumeroEquipe = e.Fiefs(f).NumeroEquipe;
        a = p.monde.Perso(0, 100, 100, f);
        e.Persos(a).Joueur = 1;
        s = p.monde.Perso(0, 150, 220, f);
        v = p.monde.Perso(0, 420, 120, h);
        x = p.monde.Perso(0, 1100, 800, g);
        k = p.monde.Perso(0, 400, 300, g);
        y = p.monde.Perso(0, 260, 240, g);
        e.Persos(k).NumeroChef = x;
        e.Persos(x).NombreSoldats = 1;
        for (ClsJeuPerso& c : e.Persos) c.IA = false;
        ClsJeuPerso& S = e.Persos(s);
        S.NumeroChef = a;
        S.IA = true;
        S.Vitalite = 1;
        e.Persos(a).NombreSoldats = 1;
        p.Chateau(f, 560, 560, 100);
        p.Chateau(g, 1000, 600, 100);
        p.Chateau(h, 600, 60, 100);
        // The AI's arrays, and the last character's index the squad's team change walks to.
        ModIA::Initialiser_IA();
    }
    ClsJeuPerso& A() { return e.Persos(a); }
    ClsJeuPerso& S() { return e.Persos(s); }
    EntreesJoueur& J() { return p.moteur->Entrees(0); }
    // The queue as the tick runs it, its orders noted.
    void Executer() {
        for (const ClsCommande& c : e.Commandes) ordres.push_back(c.Categorie);
        MC::Executer_Commandes();
    }
    // The click gave each of these orders.
    void Donnes(const std::vector<int16_t>& attendus) {
        for (int16_t o : attendus) EXPECT_NE(std::find(ordres.begin(), ordres.end(), o), ordres.end()) << "order " << o;
    }
    // Logic ticks with the AI.
    void Combattre(int64_t ticks) {
        SimulationTest sim(e);
        sim.IA = true;
        sim.Executer(ticks);
    }
};

// The player's steps, each run once the window has handed the previous one's events over.
using Pas = std::vector<std::function<void(Escouade&)>>;

void Jouer(Escouade& w, const Pas& pas) {
    std::vector<std::function<void()>> etapes{[&w] { w.p.Vue_Au_Coin(); }};
    for (const auto& x : pas) etapes.push_back([&w, &x] { x(w); });
    w.p.Jouer_Pas(etapes);
}

// The soldier taken by a drag of the left button across it: pressed at one corner, held at the other
// while a frame is drawn, let go; the selection's orders (the soldier's AI off) run.
Pas Cadrer() {
    return {[](Escouade& w) {
                w.p.fenetre.Pointer(140, 210);
                w.p.fenetre.EnfoncerBouton(0);
            },
            [](Escouade& w) { w.p.fenetre.Pointer(200, 270); },
            [](Escouade& w) {
                w.p.fenetre.RelacherBouton(0);
            },
            [](Escouade& w) {
                ASSERT_EQ(w.J().SoldatsSelectionnes, std::vector<int32_t>{w.s});
                // The selection's orders run as the tick runs them.
                w.Executer();
                w.ordres.clear();
            }};
}

Pas operator+(Pas a, const Pas& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A player turns on its allies, frames its soldier and sends it at the allied castle, the allied
// villager or the ally's house (enemies now, so the records are taken), then dies: its death gives it
// and its soldier their fief's team again, and the soldier leaves its former target alone. The
// target's life is read after 600 ticks.
TEST(OrdresTenus, ASoldiersAttackOnAnAllyEndsWhenItsLeadersDeathGivesItsTeamBack) {
    struct Cas {
        const char* quoi;
        std::function<void(Escouade&)> clic;
        std::vector<int16_t> donnes;
        std::function<double(Escouade&)> vie;
        int16_t ordre;
    };
    const std::vector<Cas> table = {
        {"the allied castle", [](Escouade& w) { w.p.ClicSur(w.e.Chateaux(w.h)); }, {23, 15, 20},
         [](Escouade& w) { return w.e.Chateaux(w.h).Definir_Vie(); }, 3},
        {"the allied villager", [](Escouade& w) { w.p.ClicSur(w.e.Persos(w.v)); }, {21, 15, 20},
         [](Escouade& w) { return w.e.Persos(w.v).Vie; }, 1},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.quoi);
        Escouade w;
        double avant = -1, apres = -1;
        int16_t ordre = -1;
        Pas pas = Pas{[](Escouade& w) {
                          MC::Commande_Attaquer_Allies(w.a);  // the confirmation box's order
                          w.Executer();
                          w.ordres.clear();
                          ASSERT_NE(w.S().NumeroEquipe, w.e.Fiefs(w.h).NumeroEquipe);
                      }} +
                  Cadrer() +
                  Pas{[&](Escouade& w) { c.clic(w); },
                      [&](Escouade& w) {
                          w.Executer();
                          w.Donnes(c.donnes);
                          EXPECT_EQ(w.S().IA_Ordre, c.ordre) << "the click did not send the soldier";
                          avant = c.vie(w);
                          w.A().Vivant(false);
                          ASSERT_EQ(w.S().NumeroEquipe, w.e.Fiefs(w.h).NumeroEquipe);
                      },
                      // The ghost's squad is no longer selected: the soldier's AI is back on.
                      [](Escouade& w) { w.Executer(); },
                      [&](Escouade& w) {
                          ASSERT_TRUE(w.S().IA);
                          w.Combattre(600);
                          apres = c.vie(w);
                          ordre = w.S().IA_Ordre;
                      }};
        Jouer(w, pas);
        EXPECT_GT(avant, 0);
        EXPECT_EQ(apres, avant) << "the soldier struck its own side";
        EXPECT_EQ(ordre, 0);
    }
}

// The soldier is sent at the enemy's summoned creature k; while it fights another enemy, k falls, and
// the next summoned creature takes k's slot: the player's own, or the enemy's. Neither is the target
// the soldier was given: it attacks neither, and its order ends.
TEST(OrdresTenus, ASoldierSentAtACharacterLeavesAloneTheOneThatTakesItsSlotAfterItFalls) {
    struct Cas {
        const char* quoi;
        int32_t Escouade::*invocateur;
    };
    const std::vector<Cas> table = {{"the player's creature", &Escouade::a}, {"the enemy's creature", &Escouade::x}};
    for (const Cas& c : table) {
        SCOPED_TRACE(c.quoi);
        Escouade w;
        double avant = -1, apres = -1;
        int16_t ordre = -1;
        Pas pas = Cadrer() +
                  Pas{[](Escouade& w) { w.p.ClicSur(w.e.Persos(w.k)); },
                      [&](Escouade& w) {
                          w.Executer();
                          w.Donnes({21, 15, 20});
                          ASSERT_EQ(w.S().IA_Ordre, 1);
                          ASSERT_EQ(w.S().IA_Cible, w.k);
                          // Another enemy engages the soldier; meanwhile k falls and a creature takes its slot.
                          w.S().Attaquer_Perso(w.y);
                          w.e.Persos(w.k).Vivant(false);
                          const int32_t n = ModCapacitesSpe::Creer_Invocations(0, 1, w.*c.invocateur, -1, false, 0, "");
                          ASSERT_EQ(n, w.k) << "the creature did not take the fallen one's slot";
                          w.e.Persos(w.k).IA = false;
                          avant = w.e.Persos(w.k).Vie;
                          // The fight is over.
                          w.e.Persos(w.y).Vivant(false);
                      },
                      // A right click on the ground lets the squad go: its AI is back on.
                      [](Escouade& w) { w.p.Clic(700, 420, 1); },
                      [](Escouade& w) { w.Executer(); },
                      [&](Escouade& w) {
                          ASSERT_TRUE(w.S().IA);
                          w.Combattre(600);
                          apres = w.e.Persos(w.k).Vie;
                          ordre = w.S().IA_Ordre;
                      }};
        Jouer(w, pas);
        EXPECT_GT(avant, 0);
        EXPECT_EQ(apres, avant) << "the soldier attacked the character that took its target's slot";
        EXPECT_EQ(ordre, 0);
    }
}

// The soldier set to escort the ally's summoned creature c (a click on it, the squad selected); c
// falls and the next summoned creature takes its slot, the enemy's or the player's own. Neither is the
// one the soldier was set to escort: its order ends.
TEST(OrdresTenus, ASoldierEscortsOnlyTheCharacterItWasSetToEscort) {
    struct Cas {
        const char* quoi;
        int32_t Escouade::*invocateur;
    };
    const std::vector<Cas> table = {{"the enemy's creature", &Escouade::x}, {"the player's creature", &Escouade::a}};
    for (const Cas& c : table) {
        SCOPED_TRACE(c.quoi);
        Escouade w;
        w.t = w.p.monde.Perso(0, 420, 200, w.h);
        w.e.Persos(w.t).NumeroChef = w.v;
        w.e.Persos(w.v).NombreSoldats = 1;
        int16_t donne = -1, ordre = -1;
        Pas pas = Cadrer() +
                  Pas{[](Escouade& w) { w.p.ClicSur(w.e.Persos(w.t)); },
                      [&](Escouade& w) {
                          w.Executer();
                          donne = w.S().IA_Ordre;
                          ASSERT_EQ(w.S().IA_Cible, w.t);
                          w.e.Persos(w.t).Vivant(false);
                          ASSERT_EQ(ModCapacitesSpe::Creer_Invocations(0, 1, w.*c.invocateur, -1, false, 0, ""), w.t)
                              << "the creature did not take the fallen one's slot";
                          w.e.Persos(w.t).IA = false;
                      },
                      [&](Escouade& w) {
                          ASSERT_TRUE(w.S().IA);
                          w.Combattre(600);
                          ordre = w.S().IA_Ordre;
                      }};
        Jouer(w, pas);
        EXPECT_EQ(donne, 4) << "the click did not set the soldier to escort";
        EXPECT_EQ(ordre, 0) << "the soldier escorts the character that took the slot";
    }
}

// The player's own attack, given by a click of the map, goes on only at what is still on the other
// side, at the character it was given at: not at the creature that took the slot of the one clicked,
// fallen in the same tick; not at the house of a turncoat whose death has given it the player's team
// again.
TEST(OrdresTenus, APlayersAttackUnderWayEndsWhenItsTargetIsNoLongerTheEnemyItWasGivenAt) {
    struct Cas {
        const char* quoi;
        std::function<void(Escouade&)> preparer;             // before the click
        std::function<void(Escouade&)> clic;
        std::function<void(Escouade&)> changer;              // once the attack is under way
        std::function<double(Escouade&)> vie;
    };
    const std::vector<Cas> table = {
        {"a creature in the slot of the one clicked", [](Escouade&) {}, [](Escouade& w) { w.p.ClicSur(w.e.Persos(w.k)); },
         [](Escouade& w) {
             w.e.Persos(w.k).Vivant(false);
             ASSERT_EQ(ModCapacitesSpe::Creer_Invocations(0, 1, w.x, -1, false, 0, ""), w.k);
             w.e.Persos(w.k).IA = false;
         },
         [](Escouade& w) { return w.e.Persos(w.k).Vie; }},
        {"a turncoat's house once it is dead",
         [](Escouade& w) {
             w.t = w.p.monde.Perso(0, 700, 250, w.f);
             w.e.Persos(w.t).IA = false;
             w.p.monde.Maison(w.t, TypeNomme(w.p.monde.Parametres(), "Menuiserie"), 420, 300);
             MC::Commande_Attaquer_Allies(w.t);
             w.Executer();
             ASSERT_NE(w.e.Persos(w.t).NumeroEquipe, w.A().NumeroEquipe);
         },
         [](Escouade& w) { w.p.ClicSur(w.e.Maisons(w.t)); },
         [](Escouade& w) {
             w.e.Persos(w.t).Vivant(false);
             ASSERT_EQ(w.e.Persos(w.t).NumeroEquipe, w.A().NumeroEquipe);
         },
         [](Escouade& w) { return w.e.Maisons(w.t).Definir_Vie(); }},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.quoi);
        Escouade w;
        // No squad: the clicks are the player's own, and nobody else decides.
        w.S().NumeroChef = -1;
        w.S().IA = false;
        w.A().NombreSoldats = 0;
        double avant = -1, apres = -1;
        Pas pas = {[&](Escouade& w) { c.preparer(w); },
                   [&](Escouade& w) { c.clic(w); },
                   [&](Escouade& w) {
                       w.Executer();
                       ASSERT_TRUE(w.A().EnCombat()) << "the click gave no attack";
                       c.changer(w);
                       avant = c.vie(w);
                       w.Combattre(600);
                       apres = c.vie(w);
                   }};
        Jouer(w, pas);
        EXPECT_GT(avant, 0);
        EXPECT_EQ(apres, avant) << "the attack went on";
    }
}

}  // namespace ordres_tenus
