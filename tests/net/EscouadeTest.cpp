// A player's squad: which characters it commands, and which change side with it.
//
// A player commands its own character and the soldiers that character commands: those it leads
// itself, alive, that take orders and are no projectile in flight. The network receiver takes a
// client's squad orders for those and no other (not a soldier's soldier, not a soldier's projectile,
// not a dead soldier, not the player's own projectile), and the local writers of the squad's records
// write for the same characters. When the leader turns on its allies (84) or founds a fief of its own
// (82), its whole squad follows it, down to the soldiers' soldiers and the projectiles in flight; a
// leader turned on its allies inside a castle or a team-mate's house stands outside, where its new
// enemies reach it. Orders go through the receiver (a client's) or the local queue, and the queue runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "ClientServeurBoucle.h"
#include "PairsCatalogue.h"
#include "ReleveBiens.h"
#include "SimulationTest.h"
#include "TypeNomme.h"
#include "base/Tableaux.h"
#include "characters/ActionsPerso.h"
#include "characters/ClsJeuPerso.h"
#include "engine/ModCommandes.h"
#include "engine/ModDialogue.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "platform/network/TransportBoucle.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using namespace ostra;
using ::essai::PairCatalogue;
namespace MC = ModCommandes;

namespace escouade {

// The client's character a (character 0) of fief f leads the soldier s, which leads the soldier ss;
// the dead soldier mort and the unruly soldier rebelle are a's too; fa is a's arrow in flight, fs the
// soldier's. b is a team-mate, k a character of the allied fief h, x an enemy of fief g. Every castle
// stands. The arrows are of a race that would take orders: only their flight keeps them out.
struct Monde : ::essai::ClientServeurBoucle {
    MondeTest m{40, 30};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief(), g = m.Fief(), h = m.Fief();
    int32_t a = m.Perso(0, 300, 500, f);
    int32_t s = m.Perso(0, 340, 560, f);
    int32_t ss = m.Perso(0, 380, 560, f);
    int32_t mort = m.Perso(0, 420, 560, f);
    int32_t rebelle = m.Perso(0, 460, 560, f);
    int32_t fa = m.Perso(0, 340, 620, f);
    int32_t fs = m.Perso(0, 380, 620, f);
    int32_t b = m.Perso(0, 700, 500, f);
    int32_t k = m.Perso(0, 900, 500, h);
    int32_t x = m.Perso(0, 1100, 500, g);

    Monde() {
        e.Fiefs(h).NumeroEquipe = e.Persos(k).NumeroEquipe = e.Fiefs(f).NumeroEquipe;
        ::essai::Chateaux_Debout(e, {f, g, h});
        for (int32_t i : {s, mort, rebelle, fa}) e.Persos(i).NumeroChef = a;
        for (int32_t i : {ss, fs}) e.Persos(i).NumeroChef = s;
        e.Persos(mort).Vie = 0;
        e.Persos(rebelle).Incommandable = true;
        for (int32_t i : {fa, fs}) {
            ClsJeuPerso& p = e.Persos(i);
            p.Projectile = true;
            p.Aller_A(p.PositionX + 600, p.PositionY, true);
        }
        // Every soldier with its AI off, as a selection leaves it.
        for (int32_t i : {s, ss, mort, rebelle, fa, fs}) e.Persos(i).IA = false;
        e.Persos(a).NombreSoldats = 2;  // s and rebelle: the living that are no projectile
        e.Persos(s).NombreSoldats = 1;
        e.IndiceDernierPerso = e.Persos.Dernier();  // as the AI keeps it: the last character in play

        Perso().IA = false;
        Ouvrir(e, Perso());
    }
    ClsJeuPerso& Perso() { return e.Persos(a); }

    // The records from the client, through the server's receiver; what the receiver queued.
    std::vector<ClsCommande> Envoyer(const std::vector<ClsCommande>& records) {
        e.Commandes.clear();
        Transmettre(records);
        return {e.Commandes.begin(), e.Commandes.end()};
    }
};

std::string T(int32_t n) { return MC::Texte(n); }

// What a squad order may change on the character it names.
::essai::ReleveBiens Ordres(Monde& w, int32_t i) {
    ::essai::ReleveBiens r;
    const ClsJeuPerso& c = w.e.Persos(i);
    r.Ajouter("Action", c.Action);
    r.Ajouter("DirectionX", c.DirectionX);
    r.Ajouter("DirectionY", c.DirectionY);
    r.Ajouter("IndicePerso", c.IndicePerso);
    r.Ajouter("IA", c.IA ? 1 : 0);
    r.Ajouter("IA_Ordre", c.IA_Ordre);
    r.Ajouter("IA_Cible", c.IA_Cible);
    r.Ajouter("Attitude", c.Attitude);
    r.Ajouter("ChefPositionX", c.ChefPositionX);
    return r;
}

struct Ordre {
    const char* nom;
    std::function<std::vector<ClsCommande>(Monde&, int32_t)> records;
};

const std::vector<Ordre>& OrdresDeChef() {
    static const std::vector<Ordre> t = {
        {"a walk (0)", [](Monde&, int32_t i) { return std::vector<ClsCommande>{{0, i, "600", "300"}}; }},
        {"an attack order and its target (15, 20)",
         [](Monde& w, int32_t i) { return std::vector<ClsCommande>{{15, i, "1", ""}, {20, i, T(w.x), ""}}; }},
        {"an attack (21)", [](Monde& w, int32_t i) { return std::vector<ClsCommande>{{21, i, T(w.x), ""}}; }},
        {"an attitude (78)", [](Monde&, int32_t i) { return std::vector<ClsCommande>{{78, i, "1", ""}}; }},
        {"the AI switched on (6)", [](Monde&, int32_t i) { return std::vector<ClsCommande>{{6, i, "True", ""}}; }},
    };
    return t;
}

// A client's squad orders reach its own soldier, and nothing its interface never selects: not its
// soldier's soldier, not its soldier's arrow, not its dead soldier, not its unruly soldier, and not its
// own arrow in flight (sent at an enemy, it would turn round onto it).
TEST(Escouade, AClientsSquadOrdersReachOnlyTheSoldiersItsInterfaceSelects) {
    struct Cas {
        const char* qui;
        int32_t Monde::*perso;
        bool pris;
    };
    const std::vector<Cas> table = {
        {"its soldier", &Monde::s, true},
        {"its soldier's soldier", &Monde::ss, false},
        {"its soldier's arrow", &Monde::fs, false},
        {"its dead soldier", &Monde::mort, false},
        {"its unruly soldier", &Monde::rebelle, false},
        {"its own arrow in flight", &Monde::fa, false},
    };
    for (const Cas& c : table) {
        for (const Ordre& o : OrdresDeChef()) {
            SCOPED_TRACE(std::string(c.qui) + ": " + o.nom);
            Monde w;
            const int32_t i = w.*c.perso;
            const std::vector<ClsCommande> records = o.records(w, i);
            const ::essai::ReleveBiens avant = Ordres(w, i);
            const int32_t refuses = w.serveur->messages->Refuses();
            const std::vector<ClsCommande> pris = w.Envoyer(records);
            MC::Executer_Commandes();
            const ::essai::ReleveBiens apres = Ordres(w, i);
            if (c.pris) {
                EXPECT_EQ(pris.size(), records.size());
                EXPECT_FALSE(apres == avant) << "the order changed nothing on the soldier";
            } else {
                EXPECT_TRUE(pris.empty()) << "the receiver took " << pris.size() << " record(s)";
                EXPECT_EQ(w.serveur->messages->Refuses(), refuses + static_cast<int32_t>(records.size()));
                EXPECT_TRUE(apres == avant) << avant.Difference(apres);
            }
        }
    }
}

// The local writers of the squad's records (the stop, the AI switch, the group orders of a selection
// however it was made, the attitude buttons) write for exactly the characters the receiver takes a
// client's squad orders for: each character of the world, both ways.
TEST(Escouade, TheLocalWritersAndTheReceiverCommandTheSameCharacters) {
    Monde w0;
    const int32_t n = w0.e.Persos.Nombre();
    std::set<int32_t> ecrits;
    {
        Monde w;
        ostra::CollectionValeurs<int32_t> tous("SoldatsSelectionnes");
        for (int32_t i = 0; i < n; ++i)
            if (i != w.a) tous.Add(i);
        const auto noter = [&](const std::vector<ClsCommande>& r) {
            for (const ClsCommande& c : r)
                if (c.Indice != w.a) ecrits.insert(c.Indice);
        };
        noter(w.Ecrire([&] { ModDialogue::Definir_IA_Soldats(w.a, true); }));
        noter(w.Ecrire([&] { ModDialogue::Arreter_Soldats(w.a, false, tous); }));
        noter(w.Ecrire([&] { ModDialogue::Arreter_Soldats(w.a, true, tous); }));
        noter(w.Ecrire([&] { ModDialogue::Deplacer_Selection(w.Perso(), tous, 600, 300); }));
        noter(w.Ecrire([&] { ModDialogue::Attaquer_Perso_Selection(w.Perso(), tous, w.x); }));
        noter(w.Ecrire([&] { ModDialogue::Proteger_Perso_Selection(w.Perso(), tous, w.b); }));
    }
    EXPECT_EQ(ecrits, (std::set<int32_t>{w0.s}));
    for (int32_t i = 0; i < n; ++i) {
        if (i == w0.a) continue;
        SCOPED_TRACE(i);
        Monde w;
        const bool pris = !w.Envoyer({ClsCommande{6, i, "True", ""}}).empty();
        EXPECT_EQ(pris, ecrits.count(i) == 1) << "the receiver and the local writers disagree";
    }
}

// The leader's turn on its allies (84, from the client) and its secession (82, the local chat's word)
// take its whole squad along: the soldier's soldier and the arrows in flight, its own and its
// soldier's, change team (and fief) with it; nobody else does.
TEST(Escouade, TheWholeSquadChangesSideWithItsLeader) {
    const auto escouade = [](Monde& w) { return std::vector<int32_t>{w.s, w.ss, w.mort, w.rebelle, w.fa, w.fs}; };
    {
        SCOPED_TRACE("turned on its allies");
        Monde w;
        // The soldier stands in the castle of its fief with its leader.
        w.e.Persos(w.s).DansSonChateau = true;
        const int32_t vol = w.e.Persos(w.fa).DirectionX;
        const std::vector<ClsCommande> pris = w.Envoyer(w.Ecrire([&] { MC::Commande_Attaquer_Allies(w.a); }));
        ASSERT_EQ(pris.size(), 1u);
        MC::Executer_Commandes();
        const int32_t equipe = w.Perso().NumeroEquipe;
        EXPECT_NE(equipe, w.e.Fiefs(w.f).NumeroEquipe);
        for (int32_t i : escouade(w)) EXPECT_EQ(w.e.Persos(i).NumeroEquipe, equipe) << i;
        for (int32_t i : {w.b, w.k}) EXPECT_EQ(w.e.Persos(i).NumeroEquipe, w.e.Fiefs(w.f).NumeroEquipe) << i;
        EXPECT_TRUE(w.e.Persos(w.s).Attaquable()) << "the soldier stayed in its former allies' castle";
        EXPECT_EQ(w.e.Persos(w.fa).DirectionX, vol) << "the arrow fell where it was";
        // Its soldier's soldier is no enemy of its leader: the queue refuses the attack.
        w.e.Commandes.assign({ClsCommande{21, w.ss, T(w.s), ""}, ClsCommande{21, w.ss, T(w.a), ""}});
        MC::Executer_Commandes();
        EXPECT_EQ(w.e.Persos(w.ss).Action, 0);
        // The leader's death gives the whole squad its fief's team back.
        w.Perso().Vivant(false);
        for (int32_t i : escouade(w)) EXPECT_EQ(w.e.Persos(i).NumeroEquipe, w.e.Fiefs(w.f).NumeroEquipe) << i;
    }
    {
        SCOPED_TRACE("a fief of its own");
        Monde w;
        MC::Commande_Fonder_Fief(w.a);
        MC::Executer_Commandes();
        const int32_t n = w.e.Fiefs.Nombre() - 1;
        ASSERT_EQ(w.Perso().NumeroFief, n);
        const int32_t equipe = w.e.Fiefs(n).NumeroEquipe;
        EXPECT_EQ(w.Perso().NumeroEquipe, equipe);
        for (int32_t i : escouade(w)) {
            EXPECT_EQ(w.e.Persos(i).NumeroEquipe, equipe) << i;
            EXPECT_EQ(w.e.Persos(i).NumeroFief, n) << i;
        }
        for (int32_t i : {w.b, w.k}) EXPECT_EQ(w.e.Persos(i).NumeroEquipe, w.e.Fiefs(w.f).NumeroEquipe) << i;
    }
}

// Character 0 turned on its allies has a team of its own, that of no fief: a fief may be of team 0
// (the enemy's here), and its people are still its enemies, as everybody is.
TEST(Escouade, CharacterZeroTurnedOnItsAlliesIsOfNoFiefsTeam) {
    Monde w;
    ASSERT_EQ(w.a, 0);
    w.e.Fiefs(w.g).NumeroEquipe = w.e.Persos(w.x).NumeroEquipe = 0;
    w.Envoyer(w.Ecrire([&] { MC::Commande_Attaquer_Allies(w.a); }));
    MC::Executer_Commandes();
    const int32_t equipe = w.Perso().NumeroEquipe;
    EXPECT_TRUE(w.Perso().Hostile());
    for (int32_t fief = 0; fief < w.e.Fiefs.Nombre(); ++fief) EXPECT_NE(w.e.Fiefs(fief).NumeroEquipe, equipe) << fief;
    EXPECT_EQ(w.e.Persos(w.ss).NumeroEquipe, equipe);
    // Another character turned on its allies has a team of its own too.
    w.e.Persos(w.b).Attaquer_Allies(true);
    EXPECT_NE(w.e.Persos(w.b).NumeroEquipe, equipe);
    EXPECT_TRUE(w.e.Persos(w.b).Hostile());
    // The enemy of team 0 is its enemy: the client's attack on it is taken and runs.
    w.Envoyer(w.Ecrire([&] { MC::Commande_Attaquer_Perso(w.a, w.x); }));
    MC::Executer_Commandes();
    EXPECT_EQ(w.Perso().IndicePerso, w.x);
    EXPECT_EQ(w.Perso().Action, ActionsPerso::AttaquerPerso);
}

// Turned on its allies in a castle of theirs (its own fief's, an allied fief's) or in a team-mate's
// market, the client's character stands outside: its new enemies may attack it there, and what it
// sells from where it stands reaches nobody's treasury, on either side.
TEST(Escouade, TurnedOnItsAlliesInsideTheirBuildingTheCharacterStandsOutside) {
    struct Cas {
        const char* ou;
        std::function<void(Monde&)> entrer;
    };
    const std::vector<Cas> table = {
        {"its own fief's castle",
         [](Monde& w) {
             w.Perso().DansSonChateau = true;
             w.Perso().IndiceChateau = w.f;
         }},
        {"an allied fief's castle",
         [](Monde& w) {
             w.Perso().DansUnChateau = true;
             w.Perso().IndiceChateau = w.h;
         }},
        {"a team-mate's market",
         [](Monde& w) {
             w.m.Maison(w.b, TypeNomme(w.m.Parametres(), "Marché"), 700, 700);
             w.Perso().DansUneMaison = true;
             w.Perso().IndiceMaison = w.b;
         }},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.ou);
        Monde w;
        c.entrer(w);
        w.Perso().Definir_MaxRessources(0, 100);
        w.Perso().Definir_ressources(0, 30);
        const int32_t commerce = w.Perso().Fief_Commerce();
        ASSERT_GE(commerce, 0);
        ASSERT_FALSE(w.Perso().Attaquable());
        w.Envoyer(w.Ecrire([&] { MC::Commande_Attaquer_Allies(w.a); }));
        MC::Executer_Commandes();
        ASSERT_TRUE(w.Perso().Hostile());
        EXPECT_TRUE(w.Perso().Visible());
        EXPECT_TRUE(w.Perso().Attaquable());
        EXPECT_EQ(w.Perso().Fief_Commerce(), -1);
        // The sale the map's click writes where it stood is refused, and nothing moves.
        w.Perso().Ressources_Prendre(0, 10, false, false);
        const ::essai::ReleveBiens avant = ::essai::Relever_Biens(w.e);
        w.Envoyer(w.Ecrire([&] { MC::Commande_Vendre_ObjetsSelectionnees(w.a, commerce); }));
        MC::Executer_Commandes();
        const ::essai::ReleveBiens apres = ::essai::Relever_Biens(w.e);
        EXPECT_TRUE(apres == avant) << avant.Difference(apres);
        // A former ally's attack on it runs.
        MC::Commande_Attaquer_Perso(w.k, w.a);
        MC::Executer_Commandes();
        EXPECT_EQ(w.e.Persos(w.k).IndicePerso, w.a);
        EXPECT_EQ(w.e.Persos(w.k).Action, ActionsPerso::AttaquerPerso);
        // A tick later it has not gone back in.
        SimulationTest(w.e).Tick();
        EXPECT_TRUE(w.Perso().Visible());
    }
}

}  // namespace escouade
