// What an order reads is the state now. Each row walks a client's character through one change (the
// walk home and the other entries and exits, leaving the alliance, a secession, a death and revival,
// a soldier's and a leader's death), the orders sent by the client through the server's receiver and
// the walks run by logic ticks; then the indices and counts the later orders read must name what is
// true, and the player's next order (a sale from where it stands, its squad's order) must reach the
// fief, house or character they name. Goods are read by ::essai::Relever_Biens, both sides.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "TypeNomme.h"
#include "ClientServeurBoucle.h"
#include "PairsCatalogue.h"
#include "ReleveBiens.h"
#include "SimulationTest.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "platform/network/TransportBoucle.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using namespace ostra;
using ::essai::PairCatalogue;
namespace MC = ModCommandes;

namespace etat_actuel {

// The client's character a of fief f stands at its castle's door with its soldier s; g is an enemy
// fief with its castle and its character x; h is a fief of a's team whose character k keeps a market.
struct Monde : ::essai::ClientServeurBoucle {
    MondeTest m{40, 30};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief(), g = m.Fief(), h = m.Fief();
    int32_t x = m.Perso(0, 700, 700, g);  // first: character 0's team of its own would be 0
    int32_t a = m.Perso(0, 0, 0, f);
    int32_t s = m.Perso(0, 300, 300, f);
    int32_t k = m.Perso(0, 1000, 700, h);

    Monde() {
        e.Fiefs(h).NumeroEquipe = e.Persos(k).NumeroEquipe = e.Fiefs(f).NumeroEquipe;
        ::essai::Chateaux_Debout(e, {f, g, h});
        m.Maison(k, TypeNomme(m.Parametres(), "Marché"), 900, 500);
        ClsJeuPerso& A = Perso();
        A.PositionX = A.DirectionX = A.EntreeX(e.Chateaux(f));
        A.PositionY = A.DirectionY = A.EntreeY(e.Chateaux(f));
        A.Definir_Argent(4010);
        A.Definir_MaxRessources(0, 100);
        A.Definir_ressources(0, 30);
        A.Definir_Carac_CompetenceSpeciales(3, 10);
        e.Persos(s).NumeroChef = a;
        A.NombreSoldats = 1;
        for (int32_t fief : {f, g, h}) e.Fiefs(fief).Argent = 1000;

        A.IA = false;
        e.IndiceDernierPerso = e.Persos.Dernier();  // as the AI keeps it: the last character in play
        Ouvrir(e, A);
    }
    ClsJeuPerso& Perso() { return e.Persos(a); }
    ClsJeuPerso& Soldat() { return e.Persos(s); }

    // The records a writer gives, sent by the client through the server's receiver; the queue runs.
    void Envoyer(const std::function<void()>& ecrivain) {
        Transmettre(Ecrire(ecrivain));
        MC::Executer_Commandes();
    }
    // Logic ticks until a is still (at most 400).
    void Marcher() {
        SimulationTest sim(e);
        for (int n = 0; n < 400 && (Perso().EnDeplacement || Perso().Action != ActionsPerso::Inactif); ++n) sim.Tick();
    }
    // The selection (10 of the first resource, 100 coins) sold as the map's click writes it, from the
    // fief the character trades with where it stands. Returns the reading before and after.
    std::pair<::essai::ReleveBiens, ::essai::ReleveBiens> Vendre(int32_t fief) {
        Perso().Ressources_Prendre(0, 10, false, false);
        Perso().Argent_Prendre(100, false);
        const ::essai::ReleveBiens avant = ::essai::Relever_Biens(e);
        Envoyer([&] { MC::Commande_Vendre_ObjetsSelectionnees(a, fief); });
        const ::essai::ReleveBiens apres = ::essai::Relever_Biens(e);
        Perso().Definir_ObjetSelectionne(false);
        return {avant, apres};
    }
};

double Valeur(const ::essai::ReleveBiens& r, const std::string& nom) {
    for (size_t i = 0; i < r.noms.size(); ++i)
        if (r.noms[i] == nom) return r.valeurs[i];
    ADD_FAILURE() << "no reading " << nom;
    return 0;
}

// The sale from where a stands went to fief `acheteur` only (-1: to none, nothing changed).
void VenduA(Monde& w, int32_t acheteur) {
    const int32_t lieu = w.Perso().Fief_Commerce();
    EXPECT_EQ(lieu, acheteur) << "the fief where the character trades";
    const auto [avant, apres] = w.Vendre(lieu);
    if (acheteur < 0) {
        EXPECT_TRUE(avant == apres) << avant.Difference(apres);
        return;
    }
    for (int32_t fief = 0; fief < w.e.Fiefs.Nombre(); ++fief) {
        const std::string q = "Fiefs(" + std::to_string(fief) + ")";
        EXPECT_DOUBLE_EQ(Valeur(apres, q + ".ressources0") - Valeur(avant, q + ".ressources0"), fief == acheteur ? 10 : 0) << q;
        if (fief != acheteur) {
            EXPECT_DOUBLE_EQ(Valeur(apres, q + ".Argent"), Valeur(avant, q + ".Argent")) << q;
        }
    }
    EXPECT_DOUBLE_EQ(Valeur(apres, "Persos(" + std::to_string(w.a) + ").ressources0"),
                     Valeur(avant, "Persos(" + std::to_string(w.a) + ").ressources0") - 10);
}

void Rentrer(Monde& w) {
    w.Envoyer([&] { MC::Commande_Rentrer_Chateau(w.a); });
    w.Marcher();
}
void Attaquer(Monde& w) { w.Envoyer([&] { MC::Commande_Attaquer_Chateau(w.a, static_cast<int16_t>(w.g)); }); }
// Dead, then raised in its castle by the countdown the slow pass runs.
void MortEtRanime(Monde& w) {
    w.Perso().VitesseResurrection = 50;
    w.Perso().ResurrectionNombre = -1;
    w.Perso().Vivant(false);
    EXPECT_EQ(w.e.Fiefs(w.f).NombreMorts, 1);
    SimulationTest sim(w.e);
    for (int n = 0; n < 100 && !w.Perso().Vivant(); ++n) sim.Tick();
    ASSERT_TRUE(w.Perso().Vivant());
}

struct Ligne {
    const char* nom;
    std::function<void(Monde&)> changer;
    std::function<void(Monde&)> verifier;
};

TEST(EtatActuel, EveryIndexAndCountALaterOrderReadsNamesWhatIsTrueAfterEachChange) {
    const std::vector<Ligne> table = {
        {"the walk home after an attack on an enemy castle",
         [](Monde& w) {
             Attaquer(w);
             EXPECT_EQ(w.Perso().IndiceChateau, w.g);
             Rentrer(w);
         },
         [](Monde& w) {
             EXPECT_TRUE(w.Perso().DansSonChateau);
             EXPECT_EQ(w.Perso().IndiceChateau, w.f);
             VenduA(w, w.f);
         }},
        {"an allied castle entered (19) after the walk home",
         [](Monde& w) {
             Rentrer(w);
             w.Envoyer([&] { MC::Commande_Aller_Chateau(w.a, static_cast<int16_t>(w.h)); });
             w.Marcher();
         },
         [](Monde& w) {
             EXPECT_TRUE(w.Perso().DansUnChateau);
             EXPECT_FALSE(w.Perso().DansSonChateau);
             EXPECT_EQ(w.Perso().IndiceChateau, w.h);
             VenduA(w, w.h);
         }},
        {"a team-mate's market entered (18) after an attack",
         [](Monde& w) {
             Attaquer(w);
             w.Envoyer([&] { MC::Commande_Aller_Maison(w.a, w.k, false); });
             EXPECT_EQ(w.Perso().Action, ActionsPerso::VisiterMaison);
             w.Marcher();
         },
         [](Monde& w) {
             EXPECT_TRUE(w.Perso().DansUneMaison);
             EXPECT_EQ(w.Perso().IndiceMaison, w.k);
             VenduA(w, w.h);
         }},
        {"out of the castle again (0)",
         [](Monde& w) {
             Rentrer(w);
             w.Envoyer([&] { MC::Commande_Aller_A(w.a, 600, 600); });
             w.Marcher();
         },
         [](Monde& w) {
             EXPECT_TRUE(w.Perso().Visible());
             VenduA(w, -1);
         }},
        {"the own castle fallen while the character is inside",
         [](Monde& w) {
             Rentrer(w);
             w.e.Chateaux(w.f).Vie = 0;
         },
         [](Monde& w) {
             // Before the next tick sees it out, nothing is sold to the fallen castle's fief.
             VenduA(w, -1);
             SimulationTest(w.e).Tick();
             EXPECT_FALSE(w.Perso().DansSonChateau);
         }},
        {"leaving the alliance (84) in the own castle",
         [](Monde& w) {
             Rentrer(w);
             w.Envoyer([&] { MC::Commande_Attaquer_Allies(w.a); });
         },
         [](Monde& w) {
             EXPECT_EQ(w.Perso().NumeroEquipe, -w.a);
             EXPECT_EQ(w.Soldat().NumeroEquipe, -w.a);
             EXPECT_EQ(w.Perso().NumeroFief, w.f);
             EXPECT_EQ(w.Perso().NombreSoldats, 1);
             // It stands outside the castle of those it turned on, where they may attack it, and what
             // it sells where it stands reaches no treasury.
             EXPECT_FALSE(w.Perso().DansSonChateau);
             EXPECT_TRUE(w.Perso().Attaquable());
             EXPECT_EQ(w.Perso().IndiceChateau, w.f);
             VenduA(w, -1);
         }},
        {"a secession (82) in the own castle, its soldier inside too",
         [](Monde& w) {
             Rentrer(w);
             w.Soldat().Visible(false);
             w.Soldat().DansUneMaison = false;
             w.Soldat().DansSonChateau = true;
             w.Soldat().IndiceChateau = w.f;
             w.e.Fiefs(w.f).NombreCitoyens = 3;
             // The chat's order is the local player's only.
             MC::Commande_Fonder_Fief(w.a);
             MC::Executer_Commandes();
         },
         [](Monde& w) {
             const int32_t n = w.e.Fiefs.Nombre() - 1;
             ASSERT_NE(n, w.h);
             EXPECT_EQ(w.Perso().NumeroFief, n);
             EXPECT_EQ(w.Soldat().NumeroFief, n);
             EXPECT_EQ(w.Soldat().NumeroEquipe, w.e.Fiefs(n).NumeroEquipe);
             EXPECT_EQ(w.Soldat().NumeroChef, w.a);
             EXPECT_EQ(w.e.Fiefs(n).NombreCitoyens, 1);
             EXPECT_EQ(w.e.Fiefs(w.f).NombreCitoyens, 2);
             // Neither stands in the fief's castle it left, nor in its new fief's, which does not stand.
             EXPECT_EQ(w.Soldat().Fief_Commerce(), -1);
             VenduA(w, -1);
         }},
        {"a death in the own castle and the revival there",
         [](Monde& w) {
             Attaquer(w);
             Rentrer(w);
             MortEtRanime(w);
         },
         [](Monde& w) {
             EXPECT_TRUE(w.Perso().DansSonChateau);
             EXPECT_EQ(w.Perso().IndiceChateau, w.f);
             EXPECT_EQ(w.e.Fiefs(w.f).NombreMorts, 0);
             VenduA(w, w.f);
         }},
        {"the soldier's death and revival",
         [](Monde& w) {
             w.Soldat().Vivant(false);
             EXPECT_EQ(w.Perso().NombreSoldats, 0);
             w.Soldat().Vivant(true);
         },
         [](Monde& w) {
             EXPECT_EQ(w.Perso().NombreSoldats, 1);
             EXPECT_EQ(w.e.Fiefs(w.f).NombreMorts, 0);
         }},
        {"the leader's death and revival",
         [](Monde& w) {
             w.Perso().Vivant(false);
             EXPECT_EQ(w.Soldat().NumeroChef, w.a);
             EXPECT_EQ(w.Perso().NombreSoldats, 1);
             w.Perso().Vivant(true);
         },
         [](Monde& w) {
             EXPECT_EQ(w.Perso().NombreSoldats, 1);
             // The leader's order reaches its soldier: at the enemy.
             w.Envoyer([&] { MC::Commande_Ordonner_Soldats(w.a, 0, w.x, false, false, false); });
             EXPECT_EQ(w.Soldat().IndicePerso, w.x);
         }},
    };
    for (const Ligne& l : table) {
        SCOPED_TRACE(l.nom);
        Monde w;
        l.changer(w);
        l.verifier(w);
    }
}

// The sale the client's map writes after an attack and the walk home goes to the own fief; a record
// naming the fief attacked last (a client that kept the old index) is refused and changes nothing.
TEST(EtatActuel, AClientsSaleInTheOwnCastleAfterAnAttackGoesToTheOwnFiefOnly) {
    Monde w;
    Attaquer(w);
    Rentrer(w);
    ASSERT_TRUE(w.Perso().DansSonChateau);
    const auto [avant, apres] = w.Vendre(w.g);
    EXPECT_TRUE(avant == apres) << avant.Difference(apres);
    VenduA(w, w.f);
}

}  // namespace etat_actuel
