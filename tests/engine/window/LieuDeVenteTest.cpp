// A sale from where the character stands, as the player gives it: a click on the map with goods
// selected, in the engine window. The sale goes to the fief whose castle or market the character
// stands in now, whatever castle it attacked or visited before; both fiefs' goods are read by
// ::essai::Relever_Biens. The engine's own tick is held (the clock stands still): the walks are run
// by the logic ticks of SimulationTest between the clicks, the queue by the test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PartieMoteur.h"
#include "ReleveBiens.h"
#include "TypeNomme.h"
#include "SimulationTest.h"
#include "config/ClsJeuParam.h"
#include "engine/EntreesJoueur.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/ClsJeu.h"
#include "world/state/ClsJeuFief.h"

namespace lieu_de_vente {

namespace MC = ModCommandes;

// Player 0 plays a of fief f, standing at its castle's door; g is an enemy fief with its castle; h
// is a fief of a's team whose character m keeps a market by a's castle.
struct Vente {
    PartieMoteur p{40, 30};
    EtatJeu& e = p.e;
    int32_t f = p.monde.Fief(0), g = p.monde.Fief(0), h = p.monde.Fief(0);
    int32_t a = 0, m = 0;
    std::vector<int32_t> ordres;  // the orders the clicks wrote, in order

    Vente() {
        e.Fiefs(h).NumeroEquipe = e.Fiefs(f).NumeroEquipe;
        Chateau(f, 400, 300);
        Chateau(g, 800, 60);
        Chateau(h, 60, 560);
        a = p.monde.Perso(0, 0, 0, f);
        m = p.monde.Perso(0, 700, 600, h);
        e.Persos(m).NumeroEquipe = e.Fiefs(f).NumeroEquipe;
        p.monde.Maison(m, TypeNomme(p.monde.Parametres(), "Marché"), 560, 460);
        ClsJeuPerso& A = e.Persos(a);
        A.Joueur = 1;
        A.PositionX = A.DirectionX = A.EntreeX(e.Chateaux(f));
        A.PositionY = A.DirectionY = A.EntreeY(e.Chateaux(f));
        A.Definir_Argent(4010);
        A.Definir_MaxRessources(0, 100);
        A.Definir_ressources(0, 30);
        A.Definir_Carac_CompetenceSpeciales(3, 10);  // a beginner's bargaining: prices as they stand
        for (int32_t k : {f, g, h}) e.Fiefs(k).Argent = 1000;
    }
    void Chateau(int32_t fief, int32_t X, int32_t Y) {
        ClsJeuBatiment& c = e.Chateaux(fief);
        c.PositionX = X;
        c.PositionY = Y;
        c.Largeur = 128;
        c.Hauteur = 96;
        c.MaxVie = 1000;
        c.Definir_Vie(1000);
    }
    ClsJeuPerso& A() { return e.Persos(a); }
    void Clic(int32_t X, int32_t Y) {
        p.fenetre.Pointer(X, Y);
        p.fenetre.EnfoncerBouton(0);
        p.fenetre.RelacherBouton(0);
    }
    template <class T>
    void ClicSur(const T& t) {
        Clic(t.PositionX + t.Largeur / 2, t.PositionY + t.Hauteur / 2);
    }
    // The queue as the tick runs it, its orders noted.
    void Executer() {
        for (const ClsCommande& c : e.Commandes) ordres.push_back(c.Categorie);
        MC::Executer_Commandes();
    }
    // Logic ticks until the character is still (at most 400).
    void Marcher() {
        SimulationTest sim(e);
        for (int k = 0; k < 400 && (A().EnDeplacement || A().Action != ActionsPerso::Inactif); ++k) sim.Tick();
    }
};

// The player's steps, each run once the window has handed the previous one's events over.
using Pas = std::vector<std::function<void(Vente&)>>;

void Jouer(Vente& w, const Pas& pas) {
    std::vector<std::function<void()>> etapes;
    etapes.push_back([&] {
        w.p.moteur->Definir_ScrollingAuto(0, false);
        w.p.moteur->Definir_DecalageX(0, 0);
        w.p.moteur->Definir_DecalageY(0, 0);
    });
    for (const auto& x : pas) etapes.push_back([&w, &x] { x(w); });
    constexpr int64_t Intervalle = 8;
    w.p.ecran->Definir_ModeFenetre(true);
    w.e.Jeu->Definir_AffichageRapide(true);
    w.p.ApresImage = [&](int64_t n) {
        if ((n - 1) % Intervalle != 0) return;
        const size_t k = static_cast<size_t>((n - 1) / Intervalle);
        if (k < etapes.size()) etapes[k]();
        if (k + 1 >= etapes.size()) w.e.FinPartie = 1;
    };
    w.p.Jouer();
}

double Valeur(const ::essai::ReleveBiens& r, const std::string& nom) {
    for (size_t i = 0; i < r.noms.size(); ++i)
        if (r.noms[i] == nom) return r.valeurs[i];
    ADD_FAILURE() << "no reading " << nom;
    return 0;
}

// The selection: 10 of the first resource and 100 coins; then the click on the open ground.
void Vendre(Vente& w) {
    w.A().Ressources_Prendre(0, 10, false, false);
    w.A().Argent_Prendre(100, false);
}
void ClicAuSol(Vente& w) { w.Clic(300, 700); }

struct Cas {
    const char* nom;
    Pas avant;         // where the character went before it came to where it sells
    Pas aller;         // the walk to where it sells
    int32_t Vente::*acheteur;
};

// Clicks: the enemy castle attacked, an allied castle visited.
void Attaque(Vente& w) { w.ClicSur(w.e.Chateaux(w.g)); }
void Visite(Vente& w) { w.ClicSur(w.e.Chateaux(w.h)); }
void Executer(Vente& w) { w.Executer(); }
void Marcher(Vente& w) {
    w.Executer();
    w.Marcher();
}
// Home by a click on the own castle; into m's market by a click on it.
void Chez(Vente& w) { w.ClicSur(w.e.Chateaux(w.f)); }
void AuMarche(Vente& w) { w.ClicSur(w.e.Maisons(w.m)); }

TEST(LieuDeVente, TheMapsSaleGoesToTheFiefWhoseCastleOrMarketTheCharacterStandsInNow) {
    const std::vector<Cas> table = {
        {"home, nothing before", {}, {Chez, Marcher}, &Vente::f},
        {"home after attacking an enemy castle", {Attaque, Executer}, {Chez, Marcher}, &Vente::f},
        {"home after visiting an allied castle", {Visite, Marcher}, {Chez, Marcher}, &Vente::f},
        {"a team-mate's market, nothing before", {}, {AuMarche, Marcher}, &Vente::h},
        {"a team-mate's market after attacking an enemy castle", {Attaque, Executer}, {AuMarche, Marcher}, &Vente::h},
        {"a team-mate's market after going home", {Chez, Marcher}, {AuMarche, Marcher}, &Vente::h},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        Vente w;
        ::essai::ReleveBiens avant, apres;
        Pas pas = c.avant;
        for (const auto& x : c.aller) pas.push_back(x);
        pas.push_back([&](Vente& v) {
            Vendre(v);
            avant = ::essai::Relever_Biens(v.e);
            v.ordres.clear();
        });
        pas.push_back(ClicAuSol);
        pas.push_back([&](Vente& v) {
            v.Executer();
            apres = ::essai::Relever_Biens(v.e);
        });
        Jouer(w, pas);
        EXPECT_EQ(w.ordres, std::vector<int32_t>{9}) << "the click on the ground is no sale";
        const int32_t acheteur = w.*c.acheteur;
        for (int32_t k : {w.f, w.g, w.h}) {
            const std::string q = "Fiefs(" + std::to_string(k) + ")";
            const double r0 = Valeur(apres, q + ".ressources0") - Valeur(avant, q + ".ressources0");
            const double argent = Valeur(apres, q + ".Argent") - Valeur(avant, q + ".Argent");
            if (k == acheteur) {
                EXPECT_DOUBLE_EQ(r0, 10) << q;
                EXPECT_NE(argent, 0) << q;
            } else {
                EXPECT_DOUBLE_EQ(r0, 0) << q;
                EXPECT_DOUBLE_EQ(argent, 0) << q;
            }
        }
        EXPECT_DOUBLE_EQ(Valeur(apres, "Persos(0).ressources0"), 20);
    }
}

}  // namespace lieu_de_vente
