// An order runs only in a state its interface sends it in. Each row of the table puts the world in one
// state, then a network client sends the order's records to the server's receiver (or the local queue
// takes them, as a second player on one screen gives them) and the queue runs once. Where no interface
// sends the order, nothing the reading counts changes: the goods, titles, life and places of
// ::essai::Relever_Biens, the teams, fiefs, effects, buildings' places, and what each character was
// told to do. In a control row, where the interface does send it, the reading changes. Every row a
// client may send is played on this machine too, in a copy of the same world, and the two worlds must
// be the same after the queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "TypeNomme.h"
#include "ClientServeurBoucle.h"
#include "PairsCatalogue.h"
#include "ReleveBiens.h"
#include "SimulationTest.h"
#include "StockGarni.h"
#include "ai/ModIA.h"
#include "characters/ClsJeuPerso.h"
#include "base/Hasard.h"
#include "base/Tableaux.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/ModDialogue.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "platform/network/TransportBoucle.h"
#include "saves/ModSAVMonde.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuTresors.h"

using namespace ostra;
using ::essai::PairCatalogue;
namespace MC = ModCommandes;

namespace autorite_etat {

// The client's character a and its team-mates b (a temple) and c (no house yet) in fief f; a second
// fief h of their team; the enemies x (a temple) and y (a market) in fief g. Every castle stands. A
// deposit and a treasure pile lie in the open.
struct Monde : ::essai::ClientServeurBoucle {
    MondeTest m{40, 30};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t g = m.Fief();
    int32_t h = m.Fief();
    int32_t a = m.Perso(0, 300, 500, f);
    int32_t b = m.Perso(0, 460, 500, f);
    int32_t c = m.Perso(0, 620, 500, f);
    int32_t x = m.Perso(0, 780, 500, g);
    int32_t y = m.Perso(0, 940, 500, g);
    int32_t gisement = m.Gisement(0, 1000, 820);

    Monde() {
        e.Fiefs(h).NumeroEquipe = e.Fiefs(f).NumeroEquipe;
        ::essai::Chateaux_Debout(e, {f, g, h});
        m.Maison(b, TypeNomme(P(), "Temple"), 460, 700);
        m.Maison(x, TypeNomme(P(), "Temple"), 780, 700);
        m.Maison(y, TypeNomme(P(), "Marché"), 940, 700);
        auto t = std::make_unique<ClsJeuTresors>();
        t->X = 200;
        t->Y = 300;
        t->Definir_Argent(40);
        e.Tresors.Add(std::move(t));
        ClsJeuPerso& A = Perso();
        A.Definir_Argent(4010);
        for (int32_t r = 0; r < P().NombreRessources; ++r) {
            A.Definir_MaxRessources(r, 100);
            A.Definir_ressources(r, 30);
        }
        A.Definir_Carac_CompetenceSpeciales(3, 10);
        A.Parole = true;
        ClsJeuFief& F = e.Fiefs(f);
        F.Argent = 1000;
        for (int32_t r = 0; r < P().NombreRessources; ++r) F.Definir_ressources(r, 50);

        Ouvrir(e, A);
    }

    const ClsJeuParam& P() { return m.Parametres(); }
    ClsJeuPerso& Perso() { return e.Persos(a); }
    int32_t LargeurCarte() { return e.Monde->Largeur * e.Monde->LargeurCase; }

};

// What the reading counts besides the goods: each character's team, effects, selections, orders and
// what it says; the fiefs and their teams; the hour.
::essai::ReleveBiens Relever(Monde& w) {
    ::essai::ReleveBiens r = ::essai::Relever_Biens(w.e);
    const ClsJeuParam& p = w.P();
    for (int32_t i = 0; i < w.e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& c = w.e.Persos(i);
        const std::string q = "Persos(" + std::to_string(i) + ")";
        r.Ajouter(q + ".NumeroEquipe", c.NumeroEquipe);
        r.Ajouter(q + ".Visible", c.Visible() ? 1 : 0);
        r.Ajouter(q + ".EffetsTemp", c.Nombre_EffetsTemp());
        for (int16_t k = 1; k <= c.Nombre_EffetsTemp(); ++k) r.Ajouter(q + ".EffetTemp" + std::to_string(k), c.Definir_EffetTemp_Numero(k));
        r.Ajouter(q + ".ArgentSelectionne", c.ArgentSelectionne);
        for (int32_t k = 0; k < p.NombreRessources; ++k)
            r.Ajouter(q + ".RessourcesSelectionnes" + std::to_string(k), c.Definir_RessourcesSelectionnes(k));
        r.Ajouter(q + ".Action", c.Action);
        r.Ajouter(q + ".DirectionX", c.DirectionX);
        r.Ajouter(q + ".DirectionY", c.DirectionY);
        r.Ajouter(q + ".IA", c.IA ? 1 : 0);
        r.Ajouter(q + ".IA_Ordre", c.IA_Ordre);
        r.Ajouter(q + ".IA_Cible", c.IA_Cible);
        r.Ajouter(q + ".Attitude", c.Attitude);
        r.Ajouter(q + ".Formation", c.Formation);
        r.Ajouter(q + ".IndicePerso", c.IndicePerso);
        r.Ajouter(q + ".IndiceMaison", c.IndiceMaison);
        r.Ajouter(q + ".IndiceChateau", c.IndiceChateau);
        r.Ajouter(q + ".NumeroChef", c.NumeroChef);
        r.Ajouter(q + ".ChefDecalageX", c.ChefDecalageX);
        r.Ajouter(q + ".ChefDecalageY", c.ChefDecalageY);
        r.Ajouter(q + ".ChefPositionY", c.ChefPositionY);
        r.Ajouter(q + ".ChefPositionX", c.ChefPositionX);
        r.Ajouter(q + ".EtatFabricationObjet", c.EtatFabricationObjet);
        r.Ajouter(q + ".Commentaires", static_cast<double>(std::hash<std::string>{}(c.Definir_Commentaires()) % 1000003));
    }
    r.Ajouter("Fiefs", w.e.Fiefs.Nombre());
    for (int32_t f = 0; f < w.e.Fiefs.Nombre(); ++f) r.Ajouter("Fiefs(" + std::to_string(f) + ").NumeroEquipe", w.e.Fiefs(f).NumeroEquipe);
    r.Ajouter("Heures", ModSAVMonde::Liens().Heures());
    return r;
}

using Etape = std::function<void(Monde&)>;
using Records = std::function<std::vector<ClsCommande>(Monde&)>;

enum class Attendu { Refus, Controle };
enum class Par { Client, Local };

// The records a writer gives, sent by the client through the server's receiver or queued on this
// machine; the queue runs.
void Donner(Monde& w, Par par, const std::function<void()>& ecrivain) {
    const std::vector<ClsCommande> r = w.Ecrire(ecrivain);
    if (par == Par::Client)
        w.Transmettre(r);
    else
        w.e.Commandes.assign(r.begin(), r.end());
    MC::Executer_Commandes();
}

struct Ligne {
    int16_t code;
    const char* etat;
    Etape preparer;
    Records records;
    Attendu attendu;
    Par par = Par::Client;
};

// Where a stands, what it holds.
void Mort(Monde& w) { w.Perso().Vie = 0; }
ClsJeuBatiment& SaMaison(Monde& w, const std::string& type) {
    ClsJeuBatiment& maison = w.m.Maison(w.a, TypeNomme(w.P(), type), 300, 700);
    maison.Argent = 50;
    GarnirStock(maison);
    w.Perso().DansSaMaison = true;
    w.Perso().IndiceMaison = w.a;
    return maison;
}
void Menuiserie(Monde& w) { SaMaison(w, "Menuiserie"); }
void Cabane(Monde& w) { SaMaison(w, "Cabane de bûcheron"); }
void Sorti(Monde& w) {
    ClsJeuPerso& A = w.Perso();
    A.DansSaMaison = A.DansUneMaison = A.DansSonChateau = A.DansUnChateau = false;
}
void MenuiserieSorti(Monde& w) {
    Menuiserie(w);
    Sorti(w);
}
void CabaneSorti(Monde& w) {
    Cabane(w);
    Sorti(w);
}
void DansSonChateau(Monde& w) {
    w.Perso().DansSonChateau = true;
    w.Perso().IndiceChateau = w.f;
    w.e.Chateaux(w.f).Vie = 50;
}
void MortAuChateau(Monde& w) {
    DansSonChateau(w);
    Mort(w);
}
// In the house of c, a team-mate, of the type.
void ChezUnAllie(Monde& w, const std::string& type) {
    ClsJeuBatiment& maison = w.m.Maison(w.c, TypeNomme(w.P(), type), 620, 700);
    GarnirStock(maison);
    w.Perso().DansUneMaison = true;
    w.Perso().IndiceMaison = w.c;
}
void FantomeAuTemple(Monde& w) {
    w.e.Maisons(w.b).MaxStock = 40;
    w.e.Maisons(w.b).Definir_Stock(10);
    Mort(w);
    w.Perso().Definir_Argent(210);
    w.Perso().DansUneMaison = true;
    w.Perso().IndiceMaison = w.b;
}
void Selection(Monde& w) { w.Perso().Ressources_Prendre(0, 5, false, false); }
void SelectionMort(Monde& w) {
    Selection(w);
    Mort(w);
}
void SelectionAuChateau(Monde& w) {
    DansSonChateau(w);
    Selection(w);
}
void Blesse(Monde& w) { w.Perso().Vie = 1; }
void Gourdin(Monde& w) { w.Perso().Objet_Inventaire_Charger(0, 0, w.P()); }
void GourdinChezSoi(Monde& w) {
    Menuiserie(w);
    Gourdin(w);
}
void GourdinMort(Monde& w) {
    Gourdin(w);
    Mort(w);
}
void Equipe(Monde& w) {
    Gourdin(w);
    w.Perso().Objet_Equiper(0, w.P(), true, false);
}
void Rien(Monde&) {}
// A leads soldier s (the last character).
void Chef(Monde& w) {
    const int32_t s = w.m.Perso(0, 320, 560, w.f);
    w.e.Persos(s).NumeroChef = w.a;
    w.e.Persos(s).Vitalite = 1;
    w.Perso().NombreSoldats = 1;
}
void ChefMort(Monde& w) {
    Chef(w);
    Mort(w);
}
int32_t Soldat(Monde& w) { return w.e.Persos.Nombre() - 1; }
// The soldier walking off towards x 900.
void ChefEnMarche(Monde& w) {
    Chef(w);
    w.e.Persos(Soldat(w)).Aller_A(900, 560, true);
}
// The soldier with its AI off, as a selection leaves it.
void ChefSansIA(Monde& w) {
    Chef(w);
    w.e.Persos(Soldat(w)).IA = false;
}
// The soldier holding an order on a target.
Etape ChefAvecOrdre(int16_t ordre, int32_t Monde::*cible) {
    return [=](Monde& w) {
        Chef(w);
        w.e.Persos(Soldat(w)).IA_Ordre = ordre;
        w.e.Persos(Soldat(w)).IA_Cible = static_cast<int16_t>(w.*cible);
    };
}
// The player's selection: the soldier alone.
ostra::CollectionValeurs<int32_t> Choisis(Monde& w) {
    ostra::CollectionValeurs<int32_t> s("SoldatsSelectionnes");
    s.Add(Soldat(w));
    return s;
}
// A ghost out of its own house of the type.
Etape FantomeDehors(const char* type) {
    return [=](Monde& w) {
        SaMaison(w, type);
        Sorti(w);
        Mort(w);
    };
}
// Selling: a market of c, the team-mate, finished or still being built.
Etape MarcheAllie(bool construit) {
    return [=](Monde& w) {
        Selection(w);
        w.m.Maison(w.c, TypeNomme(w.P(), "Marché"), 620, 700).Construit = construit;
    };
}
// A's side: a team of its own, as the confirmation box leaves it.
void SeulContreTous(Monde& w) { w.Perso().Attaquer_Allies(true); }
void Marche(Monde& w) { w.Perso().Definir_Argent(4010); }
void Lanceur(Monde& w) { w.Perso().LanceProjectile = 0; }

Records R(const std::function<void(Monde&)>& ecrivain) {
    return [ecrivain](Monde& w) { return w.Ecrire([&] { ecrivain(w); }); };
}
// The squad's records without the leader's line: a selection is never sent at its own side, so a
// client writes these by hand.
Records SansParole(Records r) {
    return [=](Monde& w) {
        std::vector<ClsCommande> v = r(w);
        v.erase(std::remove_if(v.begin(), v.end(), [](const ClsCommande& c) { return c.Categorie == 16; }), v.end());
        return v;
    };
}
Records Brut(int16_t code, std::function<std::string(Monde&)> v1, std::function<std::string(Monde&)> v2 = {}) {
    return [=](Monde& w) { return std::vector<ClsCommande>{ClsCommande{code, w.a, v1(w), v2 ? v2(w) : std::string()}}; };
}
// A soldier's AI order and its target, as a client may write them by hand (ordre −1: no order, the
// target alone; cible nullptr: the order alone).
Records PourSoldat(int16_t ordre, int32_t Monde::*cible) {
    return [=](Monde& w) {
        std::vector<ClsCommande> r;
        if (ordre >= 0) r.push_back(ClsCommande{15, Soldat(w), MC::Texte(int32_t{ordre}), ""});
        if (cible != nullptr) r.push_back(ClsCommande{20, Soldat(w), MC::Texte(w.*cible), ""});
        return r;
    };
}
std::string T(int32_t n) { return MC::Texte(n); }

const std::vector<Ligne>& Table() {
    using A = Attendu;
    static const std::vector<Ligne> t = {
        {0, "a walk on the map", Rien, R([](Monde& w) { MC::Commande_Aller_A(w.a, 600, 300); }), A::Controle},
        {1, "to a deposit", Rien, R([](Monde& w) { MC::Commande_Aller_Ressource(w.a, w.gisement); }), A::Controle},
        {1, "a ghost to a deposit", Mort, R([](Monde& w) { MC::Commande_Aller_Ressource(w.a, w.gisement); }), A::Refus},
        {2, "home to the castle", Rien, R([](Monde& w) { MC::Commande_Rentrer_Chateau(w.a); }), A::Controle},
        {3, "into the own house", MenuiserieSorti, R([](Monde& w) { MC::Commande_Rentrer_Maison(w.a, false); }), A::Controle},
        {3, "a ghost home to its own temple", FantomeDehors("Temple"),
         R([](Monde& w) { MC::Commande_Rentrer_Maison(w.a, false); }), A::Controle},
        {3, "a ghost home to its own workshop", FantomeDehors("Menuiserie"),
         R([](Monde& w) { MC::Commande_Rentrer_Maison(w.a, false); }), A::Refus},
        {4, "a workshop laid on free ground", Rien,
         R([](Monde& w) { MC::Commande_Creer_Maison(w.a, 600, 260, TypeNomme(w.P(), "Menuiserie")); }), A::Controle},
        {4, "a workshop laid by a ghost", Mort,
         R([](Monde& w) { MC::Commande_Creer_Maison(w.a, 600, 260, TypeNomme(w.P(), "Menuiserie")); }), A::Refus},
        {4, "a workshop laid over a team-mate's temple", Rien,
         R([](Monde& w) { MC::Commande_Creer_Maison(w.a, 470, 710, TypeNomme(w.P(), "Menuiserie")); }), A::Refus},
        {4, "a workshop laid before the map's left edge", Rien,
         R([](Monde& w) { MC::Commande_Creer_Maison(w.a, -300, 100, TypeNomme(w.P(), "Menuiserie")); }), A::Refus},
        {4, "a workshop laid across the map's right edge", Rien,
         R([](Monde& w) { MC::Commande_Creer_Maison(w.a, w.LargeurCarte() - 60, 260, TypeNomme(w.P(), "Menuiserie")); }), A::Refus},
        {6, "the automatic mode", Rien, R([](Monde& w) { MC::Commande_IA(w.a, true); }), A::Controle},
        {7, "a shot at the ground", Lanceur, R([](Monde& w) { MC::Commande_Attaquer_Terrain(w.a, 600, 300, 0); }), A::Controle},
        {9, "the selection sold at the own castle", SelectionAuChateau,
         R([](Monde& w) { MC::Commande_Vendre_ObjetsSelectionnees(w.a, w.f); }), A::Controle},
        {9, "the selection sold out of the castle", Selection, R([](Monde& w) { MC::Commande_Vendre_ObjetsSelectionnees(w.a, w.f); }),
         A::Refus},
        {9, "the selection sold from the own castle to an enemy fief", SelectionAuChateau,
         R([](Monde& w) { MC::Commande_Vendre_ObjetsSelectionnees(w.a, w.g); }), A::Refus},
        {11, "an object dropped in the open", Gourdin, R([](Monde& w) { MC::Commande_Objet_Deposer_Sol(w.a, 0, true); }), A::Controle},
        {11, "an object dropped by a ghost", GourdinMort, R([](Monde& w) { MC::Commande_Objet_Deposer_Sol(w.a, 0, true); }), A::Refus},
        {11, "an object dropped at home", GourdinChezSoi, R([](Monde& w) { MC::Commande_Objet_Deposer_Sol(w.a, 0, true); }), A::Refus},
        {12, "the selection dropped", Selection, R([](Monde& w) { MC::Commande_Ressources_Deposer_Sol(w.a); }), A::Controle},
        {12, "the selection dropped by a ghost", SelectionMort, R([](Monde& w) { MC::Commande_Ressources_Deposer_Sol(w.a); }), A::Refus},
        // The cursor is emptied after the move that took its object off (here the map's drop); alone,
        // from a client, it would lose the object (AutoriteObjetsTest.cpp).
        {13, "the cursor emptied after the map's drop", [](Monde& w) { w.Perso().ObjetSelectionne = 0; },
         R([](Monde& w) {
             MC::Commande_Objet_Deposer_Sol(w.a, 0, false);
             MC::Commande_ObjetSelectionne(w.a, -1);
         }),
         A::Controle},
        {14, "a soldier's place in the group", Chef, R([](Monde& w) { MC::Commande_ChefPosition(Soldat(w), 400, 600); }), A::Controle},
        {15, "a soldier sent to escort a team-mate", Chef,
         R([](Monde& w) { ModDialogue::Proteger_Perso_Selection(w.Perso(), Choisis(w), w.b); }), A::Controle},
        {15, "a soldier's order dropped", ChefAvecOrdre(1, &Monde::x), PourSoldat(0, nullptr), A::Controle},
        {15, "a soldier sent to escort an enemy", Chef, PourSoldat(4, &Monde::x), A::Refus},
        {15, "a soldier sent to escort its own leader", Chef, PourSoldat(4, &Monde::a), A::Refus},
        {15, "a soldier sent at a team-mate", Chef, PourSoldat(1, &Monde::b), A::Refus},
        {15, "a soldier sent at its own leader", Chef, PourSoldat(1, &Monde::a), A::Refus},
        {15, "a soldier sent at a team-mate's temple", Chef, PourSoldat(2, &Monde::b), A::Refus},
        {15, "a soldier sent at its own fief's castle", Chef, PourSoldat(3, &Monde::f), A::Refus},
        {15, "a soldier sent at an allied castle", Chef, PourSoldat(3, &Monde::h), A::Refus},
        {15, "a soldier's attack order alone on the team-mate it escorts", ChefAvecOrdre(4, &Monde::b), PourSoldat(1, nullptr),
         A::Refus},
        {16, "a line of the character", Rien, R([](Monde& w) { MC::Commande_Commentaires(w.a, "Holà"); }), A::Controle},
        {17, "the selection taken to the own castle", Selection, R([](Monde& w) { MC::Commande_Aller_Vendre(w.a, w.f, false); }),
         A::Controle},
        {17, "the selection taken to an enemy castle", Selection, R([](Monde& w) { MC::Commande_Aller_Vendre(w.a, w.g, false); }),
         A::Refus},
        {17, "the selection taken to an enemy's market", Selection, R([](Monde& w) { MC::Commande_Aller_Vendre(w.a, w.y, true); }),
         A::Refus},
        {17, "the selection taken to a team-mate's market", MarcheAllie(true),
         R([](Monde& w) { MC::Commande_Aller_Vendre(w.a, w.c, true); }), A::Controle},
        {17, "the selection taken to a team-mate's market still being built", MarcheAllie(false),
         R([](Monde& w) { MC::Commande_Aller_Vendre(w.a, w.c, true); }), A::Refus},
        {17, "the selection taken by a ghost", SelectionMort, R([](Monde& w) { MC::Commande_Aller_Vendre(w.a, w.f, false); }), A::Refus},
        {18, "to a team-mate's temple", Rien, R([](Monde& w) { MC::Commande_Aller_Maison(w.a, w.b, false); }), A::Controle},
        {18, "a ghost to a team-mate's temple", Mort, R([](Monde& w) { MC::Commande_Aller_Maison(w.a, w.b, false); }), A::Controle},
        {18, "to an enemy's temple", Rien, R([](Monde& w) { MC::Commande_Aller_Maison(w.a, w.x, false); }), A::Refus},
        {18, "a ghost to an enemy's temple", Mort, R([](Monde& w) { MC::Commande_Aller_Maison(w.a, w.x, false); }), A::Refus},
        {18, "a ghost to its own workshop", [](Monde& w) { MenuiserieSorti(w); Mort(w); },
         R([](Monde& w) { MC::Commande_Aller_Maison(w.a, w.a, false); }), A::Refus},
        {19, "to an allied castle", Rien, R([](Monde& w) { MC::Commande_Aller_Chateau(w.a, static_cast<int16_t>(w.h)); }), A::Controle},
        {19, "to an enemy castle", Rien, R([](Monde& w) { MC::Commande_Aller_Chateau(w.a, static_cast<int16_t>(w.g)); }), A::Refus},
        {19, "a ghost to an allied castle", Mort, R([](Monde& w) { MC::Commande_Aller_Chateau(w.a, static_cast<int16_t>(w.h)); }), A::Refus},
        {20, "a soldier's AI target", Chef, R([](Monde& w) {
             MC::Commande_IA_Ordre(Soldat(w), 1);
             MC::Commande_IA_Cible(Soldat(w), w.x);
         }),
         A::Controle},
        {20, "a soldier's target without an order", Chef, PourSoldat(-1, &Monde::x), A::Refus},
        {20, "a soldier's target moved from an enemy onto a team-mate", ChefAvecOrdre(1, &Monde::x), PourSoldat(-1, &Monde::b),
         A::Refus},
        {20, "a soldier's escort moved onto an enemy", ChefAvecOrdre(4, &Monde::b), PourSoldat(-1, &Monde::x), A::Refus},
        {21, "an enemy attacked", Rien, R([](Monde& w) { MC::Commande_Attaquer_Perso(w.a, w.x); }), A::Controle},
        {21, "a team-mate attacked", Rien, R([](Monde& w) { MC::Commande_Attaquer_Perso(w.a, w.b); }), A::Refus},
        {21, "itself attacked", SeulContreTous, R([](Monde& w) { MC::Commande_Attaquer_Perso(w.a, w.a); }), A::Refus},
        {21, "a former team-mate attacked after the alliance is left", SeulContreTous,
         R([](Monde& w) { MC::Commande_Attaquer_Perso(w.a, w.b); }), A::Controle},
        {21, "an enemy attacked by a ghost", Mort, R([](Monde& w) { MC::Commande_Attaquer_Perso(w.a, w.x); }), A::Refus},
        {22, "an enemy's house attacked", Rien, R([](Monde& w) { MC::Commande_Attaquer_Maison(w.a, w.x); }), A::Controle},
        {22, "a team-mate's house attacked", Rien, R([](Monde& w) { MC::Commande_Attaquer_Maison(w.a, w.b); }), A::Refus},
        {22, "an enemy's house attacked by a ghost", Mort, R([](Monde& w) { MC::Commande_Attaquer_Maison(w.a, w.x); }), A::Refus},
        {23, "an enemy castle attacked", Rien, R([](Monde& w) { MC::Commande_Attaquer_Chateau(w.a, static_cast<int16_t>(w.g)); }),
         A::Controle},
        {23, "the own fief's castle attacked", Rien, R([](Monde& w) { MC::Commande_Attaquer_Chateau(w.a, static_cast<int16_t>(w.f)); }),
         A::Refus},
        {23, "an allied castle attacked", Rien, R([](Monde& w) { MC::Commande_Attaquer_Chateau(w.a, static_cast<int16_t>(w.h)); }),
         A::Refus},
        {23, "an enemy castle attacked by a ghost", Mort,
         R([](Monde& w) { MC::Commande_Attaquer_Chateau(w.a, static_cast<int16_t>(w.g)); }), A::Refus},
        {24, "to a treasure pile", Rien, R([](Monde& w) { MC::Commande_Aller_Tresor(w.a, 1); }), A::Controle},
        {24, "a ghost to a treasure pile", Mort, R([](Monde& w) { MC::Commande_Aller_Tresor(w.a, 1); }), A::Refus},
        {25, "the selection given to a team-mate", Selection, R([](Monde& w) { MC::Commande_Aller_Donner(w.a, w.b); }), A::Controle},
        {25, "the selection given to an enemy", Selection, R([](Monde& w) { MC::Commande_Aller_Donner(w.a, w.x); }), A::Refus},
        {25, "the selection given by a ghost", SelectionMort, R([](Monde& w) { MC::Commande_Aller_Donner(w.a, w.b); }), A::Refus},
        {26, "the selection given up", Selection, R([](Monde& w) { MC::Commande_Annuler_ObjetSelectionne(w.a); }), A::Controle},
        {27, "the soldiers sent after an enemy", Chef,
         R([](Monde& w) { MC::Commande_Ordonner_Soldats(w.a, 0, w.x, false, false, false); }), A::Controle},
        {27, "the soldiers sent after a team-mate", Chef,
         R([](Monde& w) { MC::Commande_Ordonner_Soldats(w.a, 0, w.b, false, false, false); }), A::Refus},
        {27, "the soldiers sent against a team-mate's house", Chef,
         R([](Monde& w) { MC::Commande_Ordonner_Soldats(w.a, 1, w.b, false, false, false); }), A::Refus},
        {27, "the soldiers sent against the own castle", Chef,
         R([](Monde& w) { MC::Commande_Ordonner_Soldats(w.a, 2, w.f, false, false, false); }), A::Refus},
        {27, "the soldiers sent to follow", Chef,
         R([](Monde& w) { MC::Commande_Ordonner_Soldats(w.a, 3, w.x, false, false, false); }), A::Refus},
        {27, "the soldiers sent by a ghost", ChefMort,
         R([](Monde& w) { MC::Commande_Ordonner_Soldats(w.a, 0, w.x, false, false, false); }), A::Refus},
        {29, "life recovered", Blesse, R([](Monde& w) { MC::Commande_Recuperer(w.a, 0); }), A::Controle},
        {29, "life recovered at its maximum", Rien, R([](Monde& w) { MC::Commande_Recuperer(w.a, 0); }), A::Refus},
        {29, "life recovered by a ghost", Mort, R([](Monde& w) { MC::Commande_Recuperer(w.a, 0); }), A::Refus},
        {30, "an object made at home", Menuiserie, R([](Monde& w) { MC::Commande_Creer_Objet(w.a, 0); }), A::Controle},
        {30, "an object made away from home", MenuiserieSorti, R([](Monde& w) { MC::Commande_Creer_Objet(w.a, 0); }), A::Refus},
        {31, "a ghost revived in a team-mate's temple", FantomeAuTemple, R([](Monde& w) { MC::Commande_Service_Utiliser(w.a, w.b); }),
         A::Controle},
        {31, "a ghost revived in a temple from afar", [](Monde& w) { FantomeAuTemple(w); Sorti(w); },
         R([](Monde& w) { MC::Commande_Service_Utiliser(w.a, w.b); }), A::Refus},
        {32, "the own house demolished", Menuiserie, R([](Monde& w) { MC::Commande_Demolir(w.a); }), A::Controle},
        {33, "a meal", Blesse, R([](Monde& w) { MC::Commande_Manger_Ressources(w.a, 0); }), A::Controle},
        {33, "a ghost's meal", Mort, R([](Monde& w) { MC::Commande_Manger_Ressources(w.a, 0); }), A::Refus},
        {34, "five units into the shop's stock", Cabane, R([](Monde& w) { MC::Commande_Transfert_Stock_Deposer(w.a, 5, false); }),
         A::Controle},
        {34, "five units into the shop's stock from afar", CabaneSorti,
         R([](Monde& w) { MC::Commande_Transfert_Stock_Deposer(w.a, 5, false); }), A::Refus},
        {35, "five units sold to the fief", DansSonChateau, R([](Monde& w) { MC::Commande_Vendre_Fief(w.a, 0, 5); }), A::Controle},
        {35, "five units sold to the fief from the open", Rien, R([](Monde& w) { MC::Commande_Vendre_Fief(w.a, 0, 5); }), A::Refus},
        {35, "five units sold to the fief by a ghost", MortAuChateau, R([](Monde& w) { MC::Commande_Vendre_Fief(w.a, 0, 5); }), A::Refus},
        {36, "a soldier removed", Chef, R([](Monde& w) { MC::Commande_Tuer_Perso(w.a, Soldat(w)); }), A::Controle},
        {36, "a soldier removed by a ghost", ChefMort, R([](Monde& w) { MC::Commande_Tuer_Perso(w.a, Soldat(w)); }), A::Refus},
        {36, "an enemy removed", Rien, R([](Monde& w) { MC::Commande_Tuer_Perso(w.a, w.x); }), A::Refus},
        {36, "a team-mate removed", Rien, R([](Monde& w) { MC::Commande_Tuer_Perso(w.a, w.b); }), A::Refus},
        {36, "the character removing itself", Rien, R([](Monde& w) { MC::Commande_Tuer_Perso(w.a, w.a); }), A::Refus},
        {36, "a team-mate's soldier removed", [](Monde& w) { Chef(w); w.e.Persos(Soldat(w)).NumeroChef = w.b; },
         R([](Monde& w) { MC::Commande_Tuer_Perso(w.a, Soldat(w)); }), A::Refus},
        {36, "a dead soldier removed", [](Monde& w) { Chef(w); w.e.Persos(Soldat(w)).Vie = 0; },
         R([](Monde& w) { MC::Commande_Tuer_Perso(w.a, Soldat(w)); }), A::Refus},
        {37, "to the nearest deposit", Rien, R([](Monde& w) { MC::Commande_Aller_Ressource_Proche(w.a, 0); }), A::Controle},
        {37, "a ghost to the nearest deposit", Mort, R([](Monde& w) { MC::Commande_Aller_Ressource_Proche(w.a, 0); }), A::Refus},
        {38, "the nearest enemy attacked", Rien, R([](Monde& w) { MC::Commande_Attaquer_Perso_Proche(w.a, false, false, false, false); }),
         A::Controle},
        {38, "the nearest enemy attacked by a ghost", Mort,
         R([](Monde& w) { MC::Commande_Attaquer_Perso_Proche(w.a, false, false, false, false); }), A::Refus},
        {40, "the nearest enemy house attacked", Rien,
         R([](Monde& w) { MC::Commande_Attaquer_Maison_Proche(w.a, false, false, false, false); }), A::Controle},
        {40, "the nearest enemy house attacked by a ghost", Mort,
         R([](Monde& w) { MC::Commande_Attaquer_Maison_Proche(w.a, false, false, false, false); }), A::Refus},
        {42, "the nearest enemy castle attacked", Rien,
         R([](Monde& w) { MC::Commande_Attaquer_Chateau_Proche(w.a, false, false, false, false); }), A::Controle},
        {42, "the nearest enemy castle attacked by a ghost", Mort,
         R([](Monde& w) { MC::Commande_Attaquer_Chateau_Proche(w.a, false, false, false, false); }), A::Refus},
        {44, "the nearest treasure", Rien, R([](Monde& w) { MC::Commande_Ramasser_Tresor_Proche(w.a); }), A::Controle},
        {44, "a ghost to the nearest treasure", Mort, R([](Monde& w) { MC::Commande_Ramasser_Tresor_Proche(w.a); }), A::Refus},
        {45, "five units selected", Rien, R([](Monde& w) { MC::Commande_Ressources_Prendre(w.a, 0, 5); }), A::Controle},
        {46, "five units put back", Selection, R([](Monde& w) { MC::Commande_Ressources_Rendre(w.a, 0, 5); }), A::Controle},
        {47, "the house's money taken", Menuiserie, R([](Monde& w) { MC::Commande_Transfert_Argent_Prendre(w.a, 50); }), A::Controle},
        {47, "the house's money taken from afar", MenuiserieSorti, R([](Monde& w) { MC::Commande_Transfert_Argent_Prendre(w.a, 50); }),
         A::Refus},
        {48, "money deposited into the house", Menuiserie, R([](Monde& w) { MC::Commande_Transfert_Argent_Deposer(w.a, 5); }),
         A::Controle},
        {48, "money deposited into the house from afar", MenuiserieSorti,
         R([](Monde& w) { MC::Commande_Transfert_Argent_Deposer(w.a, 5); }), A::Refus},
        {50, "a walk stopped", [](Monde& w) { w.Perso().Aller_A(600, 300, false); }, R([](Monde& w) { MC::Commande_Arreter(w.a); }),
         A::Controle},
        {51, "the next formation", Rien, R([](Monde& w) { MC::Commande_Placer_Formation(w.a, true); }), A::Controle},
        {52, "a weapon put away", Equipe, R([](Monde& w) {
             for (int16_t k = 0; k < w.Perso().Nombre_Objets_Equipes(); ++k)
                 if (w.Perso().Objet_Equipes_Actif(k)) MC::Commande_Objet_Ranger(w.a, k);
         }),
         A::Controle},
        {53, "a weapon taken in hand", Gourdin, R([](Monde& w) { MC::Commande_Objet_Equiper(w.a, 0, true); }), A::Controle},
        {55, "a row selected for trade", Rien, R([](Monde& w) { MC::Commande_Ressources_Prendre_Commerce(w.a, 0, 5, false); }),
         A::Controle},
        {56, "a row put back from trade", Selection, R([](Monde& w) { MC::Commande_Ressources_Prendre_Commerce(w.a, 0, 5, true); }),
         A::Controle},
        {57, "five units bought from the fief", DansSonChateau, R([](Monde& w) { MC::Commande_Acheter_Fief(w.a, 0, 5); }), A::Controle},
        {57, "five units bought from the fief in the open", Rien, R([](Monde& w) { MC::Commande_Acheter_Fief(w.a, 0, 5); }), A::Refus},
        {57, "five units bought from the fief by a ghost", MortAuChateau, R([](Monde& w) { MC::Commande_Acheter_Fief(w.a, 0, 5); }),
         A::Refus},
        {58, "the shop's stock taken", Cabane, R([](Monde& w) { MC::Commande_Transfert_Stock_Prendre(w.a, 5); }), A::Controle},
        {58, "the shop's stock taken from afar", CabaneSorti, R([](Monde& w) { MC::Commande_Transfert_Stock_Prendre(w.a, 5); }),
         A::Refus},
        {59, "a deposit into the shop's stock", Cabane, Brut(59, [](Monde&) { return std::string("5"); }), A::Controle},
        {59, "a deposit into the shop's stock from afar", CabaneSorti, Brut(59, [](Monde&) { return std::string("5"); }), A::Refus},
        {60, "the castle restored", DansSonChateau, R([](Monde& w) { MC::Commande_Restaurer_Chateau(w.a, 50); }), A::Controle},
        {60, "the castle restored from the open", Rien, R([](Monde& w) { MC::Commande_Restaurer_Chateau(w.a, 50); }), A::Refus},
        {60, "the castle restored by a ghost", MortAuChateau, R([](Monde& w) { MC::Commande_Restaurer_Chateau(w.a, 50); }), A::Refus},
        {61, "the making stopped at home", [](Monde& w) { Menuiserie(w); w.Perso().EtatFabricationObjet = 40; },
         R([](Monde& w) { MC::Commande_Arreter_Fabrication(w.a); }), A::Controle},
        {61, "the making stopped from afar", [](Monde& w) { MenuiserieSorti(w); w.Perso().EtatFabricationObjet = 40; },
         R([](Monde& w) { MC::Commande_Arreter_Fabrication(w.a); }), A::Refus},
        {62, "five units bought in a team-mate's shop", [](Monde& w) { ChezUnAllie(w, "Cabane de bûcheron"); },
         R([](Monde& w) { MC::Commande_Acheter_Batiment(w.a, w.c, 5); }), A::Controle},
        {62, "five units bought in a team-mate's shop from afar", [](Monde& w) { ChezUnAllie(w, "Cabane de bûcheron"); Sorti(w); },
         R([](Monde& w) { MC::Commande_Acheter_Batiment(w.a, w.c, 5); }), A::Refus},
        {62, "five units bought in a team-mate's shop by a ghost", [](Monde& w) { ChezUnAllie(w, "Cabane de bûcheron"); Mort(w); },
         R([](Monde& w) { MC::Commande_Acheter_Batiment(w.a, w.c, 5); }), A::Refus},
        {63, "a made object taken from the workshop", Menuiserie, R([](Monde& w) { MC::Commande_Objet_Ramasser_Maison(w.a, 0, 1); }),
         A::Controle},
        {63, "a made object taken from the workshop from afar", MenuiserieSorti,
         R([](Monde& w) { MC::Commande_Objet_Ramasser_Maison(w.a, 0, 1); }), A::Refus},
        {64, "an object bought in a team-mate's workshop", [](Monde& w) { ChezUnAllie(w, "Menuiserie"); },
         R([](Monde& w) { MC::Commande_Objet_Acheter_Maison(w.a, w.c, 0, 1); }), A::Controle},
        {64, "an object bought in a team-mate's workshop from afar", [](Monde& w) { ChezUnAllie(w, "Menuiserie"); Sorti(w); },
         R([](Monde& w) { MC::Commande_Objet_Acheter_Maison(w.a, w.c, 0, 1); }), A::Refus},
        {77, "money selected", Rien, R([](Monde& w) { MC::Commande_Argent_Prendre(w.a, 100); }), A::Controle},
        {78, "an attitude", Rien, R([](Monde& w) { MC::Commande_Attitude(w.a, 1); }), A::Controle},
        {80, "a said line", Rien, R([](Monde& w) { MC::Commande_Dire_Texte(w.a, "Bonjour"); }), A::Controle},
        {81, "a step of the keys", Rien, R([](Monde& w) { MC::Commande_Aller_A_Silencieux(w.a, 316, 500); }), A::Controle},
        {81, "a step of the keys off the map", Rien, R([](Monde& w) { MC::Commande_Aller_A_Silencieux(w.a, w.LargeurCarte() + 40, 500); }),
         A::Refus},
        {83, "the crown taken", DansSonChateau, R([](Monde& w) { MC::Commande_Empereur_Changer(w.a); }), A::Controle},
        {83, "the crown taken from the open", Rien, R([](Monde& w) { MC::Commande_Empereur_Changer(w.a); }), A::Refus},
        {84, "the alliance left", Rien, R([](Monde& w) { MC::Commande_Attaquer_Allies(w.a); }), A::Controle},
        {84, "the alliance left by a ghost", Mort, R([](Monde& w) { MC::Commande_Attaquer_Allies(w.a); }), A::Refus},
        {85, "the riches word", Marche, R([](Monde& w) { MC::Commande_Richesse(w.a); }), A::Controle, Par::Local},
        {85, "the riches word from a client", Marche, R([](Monde& w) { MC::Commande_Richesse(w.a); }), A::Refus},
        {86, "the hour word", Rien, R([](Monde& w) { MC::Commande_Heure(w.a, 3); }), A::Controle, Par::Local},
        {86, "the hour word from a client", Rien, R([](Monde& w) { MC::Commande_Heure(w.a, 3); }), A::Refus},
        // The squad's orders, as the selection's map clicks, buttons and keys write them for each soldier.
        {0, "a selected soldier sent where the map is clicked", Chef,
         R([](Monde& w) { ModDialogue::Deplacer_Selection(w.Perso(), Choisis(w), 600, 300); }), A::Controle},
        {6, "the soldiers' AI switched on", ChefSansIA, R([](Monde& w) { ModDialogue::Definir_IA_Soldats(w.a, true); }),
         A::Controle},
        {50, "a selected soldier stopped", ChefEnMarche, R([](Monde& w) { ModDialogue::Arreter_Soldats(w.a, true, Choisis(w)); }),
         A::Controle},
        {50, "the soldiers stopped", ChefEnMarche, R([](Monde& w) { ModDialogue::Arreter_Soldats(w.a, false, Choisis(w)); }),
         A::Controle},
        {78, "a selected soldier's attitude", ChefSansIA, R([](Monde& w) {
             // As the attitude buttons and keys write it.
             ModDialogue::Definir_IA_Soldats(w.a, true);
             MC::Commande_Attitude(Soldat(w), 1);
         }),
         A::Controle},
        {21, "a selected soldier sent at an enemy", Chef,
         R([](Monde& w) { ModDialogue::Attaquer_Perso_Selection(w.Perso(), Choisis(w), w.x); }), A::Controle},
        {21, "a selected soldier sent at a team-mate", Chef,
         SansParole(R([](Monde& w) { ModDialogue::Attaquer_Perso_Selection(w.Perso(), Choisis(w), w.b); })), A::Refus},
        {21, "a selected soldier sent at its own leader", Chef,
         SansParole(R([](Monde& w) { ModDialogue::Attaquer_Perso_Selection(w.Perso(), Choisis(w), w.a); })), A::Refus},
        {22, "a selected soldier sent at an enemy's house", Chef,
         R([](Monde& w) { ModDialogue::Attaquer_Maison_Selection(w.Perso(), Choisis(w), w.x); }), A::Controle},
        {22, "a selected soldier sent at a team-mate's temple", Chef,
         SansParole(R([](Monde& w) { ModDialogue::Attaquer_Maison_Selection(w.Perso(), Choisis(w), w.b); })), A::Refus},
        {23, "a selected soldier sent at an enemy castle", Chef,
         R([](Monde& w) { ModDialogue::Attaquer_Chateau_Selection(w.Perso(), Choisis(w), w.g); }), A::Controle},
        {23, "a selected soldier sent at its own fief's castle", Chef,
         SansParole(R([](Monde& w) { ModDialogue::Attaquer_Chateau_Selection(w.Perso(), Choisis(w), w.f); })), A::Refus},
    };
    return t;
}

// The orders whose rows are the object moves', the effect bar's and the new fief's, in AutoriteObjetsTest.cpp.
bool AutreTable(int16_t code) { return code == 10 || (code >= 65 && code <= 76) || code == 79 || code == 82; }

// One row in a fresh world, from the row's sender or from `par`: the reading before the records and
// after the queue has run.
std::pair<::essai::ReleveBiens, ::essai::ReleveBiens> Jouer(const Ligne& l, Par par) {
    // The same draws in every world: a soldier's acknowledgement is drawn when its record is written.
    ostra::Hasard::Reinitialiser();
    Monde w;
    l.preparer(w);
    const std::vector<ClsCommande> records = l.records(w);
    EXPECT_FALSE(records.empty()) << "the writer gave no record";
    const ::essai::ReleveBiens avant = Relever(w);
    if (par == Par::Client) {
        w.Transmettre(records);
    } else {
        w.e.Commandes.assign(records.begin(), records.end());
    }
    MC::Executer_Commandes();
    return {avant, Relever(w)};
}

TEST(AutoriteEtat, EveryOrderRunsOnlyInAStateItsInterfaceSendsItIn) {
    for (const Ligne& l : Table()) {
        SCOPED_TRACE(std::to_string(l.code) + " " + l.etat);
        const auto [avant, apres] = Jouer(l, l.par);
        if (l.attendu == Attendu::Controle) {
            EXPECT_FALSE(apres == avant) << "the order changed nothing where its interface sends it";
        } else {
            EXPECT_TRUE(apres == avant) << avant.Difference(apres);
        }
        // The hidden words of the chat line (85, 86) are the local game's: a client's are refused on
        // arrival, as their rows say.
        if (!MC::Definition(l.code)->Distant) continue;
        // The same records given on this machine (the local player, or the second player on one
        // screen), in a fresh copy of the same world, leave the same world after the queue has run as
        // from a client: the same orders run or refused, the same goods, titles, lives, places, teams,
        // fiefs, effects and buildings, and each character told the same (its action and targets,
        // destination, AI switch, order and target, attitude, place in its group, speech).
        SCOPED_TRACE("given on this machine");
        const auto [avantLocal, local] = Jouer(l, Par::Local);
        ASSERT_TRUE(avantLocal == avant) << "two copies of the world differ: " << avant.Difference(avantLocal);
        EXPECT_TRUE(local == apres) << "from a client, then on this machine: " << apres.Difference(local);
    }
}

// A client's squad obeys it as the local player's does: the attitude buttons set a selected soldier's
// attitude, the stop button stops a walking soldier where it stands, a click on the map sends the
// selected soldier there at its place in the group, and the selection's attack sends it at an enemy.
TEST(AutoriteEtat, AClientsSquadObeysItAsALocalPlayersSquadDoes) {
    for (Par par : {Par::Client, Par::Local}) {
        SCOPED_TRACE(par == Par::Client ? "from a client" : "on this machine");
        {
            Monde w;
            ChefSansIA(w);
            const ClsJeuPerso& s = w.e.Persos(Soldat(w));
            Donner(w, par, [&] {
                ModDialogue::Definir_IA_Soldats(w.a, true);
                MC::Commande_Attitude(Soldat(w), 2);
            });
            EXPECT_EQ(s.Attitude, 2);
            EXPECT_TRUE(s.IA);
        }
        {
            Monde w;
            ChefEnMarche(w);
            const ClsJeuPerso& s = w.e.Persos(Soldat(w));
            ASSERT_EQ(s.DirectionX, 900);
            Donner(w, par, [&] { ModDialogue::Arreter_Soldats(w.a, true, Choisis(w)); });
            EXPECT_EQ(s.DirectionX, s.PositionX) << "the stopped soldier walks on";
            EXPECT_EQ(s.DirectionY, s.PositionY);
        }
        {
            Monde w;
            Chef(w);
            ClsJeuPerso& s = w.e.Persos(Soldat(w));
            s.ChefDecalageX = 24;
            s.ChefDecalageY = -24;
            Donner(w, par, [&] { ModDialogue::Deplacer_Selection(w.Perso(), Choisis(w), 600, 300); });
            EXPECT_EQ(s.DirectionX, 624) << "the soldier stays by its leader";
            EXPECT_EQ(s.DirectionY, 276);
            EXPECT_EQ(s.ChefPositionX, 624);
        }
        {
            Monde w;
            Chef(w);
            const ClsJeuPerso& s = w.e.Persos(Soldat(w));
            Donner(w, par, [&] { ModDialogue::Attaquer_Perso_Selection(w.Perso(), Choisis(w), w.x); });
            EXPECT_EQ(s.IA_Ordre, 1);
            EXPECT_EQ(s.IA_Cible, w.x);
            EXPECT_EQ(s.IndicePerso, w.x);
            EXPECT_NE(s.Action, 0);
        }
    }
}

// A client's soldier is sent at nothing of its own side, however the records are written: not at a
// team-mate, not at its leader, not at a team-mate's temple, not at its own fief's castle; nor set to
// escort an enemy. The enemy ones run. The same on this machine.
TEST(AutoriteEtat, ASoldierIsSentAtEnemiesOnlyAndEscortsATeamMate) {
    struct Cas {
        const char* quoi;
        int16_t ordre;
        int32_t Monde::*cible;
        bool pris;
    };
    const std::vector<Cas> table = {
        {"at a team-mate", 1, &Monde::b, false},         {"at its leader", 1, &Monde::a, false},
        {"at a team-mate's temple", 2, &Monde::b, false}, {"at its own castle", 3, &Monde::f, false},
        {"escorting an enemy", 4, &Monde::x, false},      {"at an enemy", 1, &Monde::x, true},
        {"at an enemy's temple", 2, &Monde::x, true},     {"at an enemy castle", 3, &Monde::g, true},
        {"escorting a team-mate", 4, &Monde::b, true},
    };
    for (const Cas& c : table) {
        for (Par par : {Par::Client, Par::Local}) {
            SCOPED_TRACE(std::string(c.quoi) + (par == Par::Client ? " (client)" : " (this machine)"));
            Monde w;
            Chef(w);
            const std::vector<ClsCommande> r = PourSoldat(c.ordre, c.cible)(w);
            if (par == Par::Client)
                w.Transmettre(r);
            else
                w.e.Commandes.assign(r.begin(), r.end());
            MC::Executer_Commandes();
            const ClsJeuPerso& s = w.e.Persos(Soldat(w));
            if (c.pris) {
                EXPECT_EQ(s.IA_Ordre, c.ordre);
                EXPECT_EQ(s.IA_Cible, w.*c.cible);
            } else {
                EXPECT_EQ(s.IA_Ordre, 0);
                EXPECT_EQ(s.IA_Cible, 0);
            }
        }
    }
}

// What the interface never writes for a soldier stays refused for it from a client: the squad code
// names a soldier only in its own orders (walk, AI switch, place, AI order and target, speech,
// attacks, stop, attitude). On this machine no window, key or click writes these for a soldier either;
// the queue itself does not know who wrote a record, so only the receiver refuses them.
TEST(AutoriteEtat, AClientGivesItsSoldiersOnlyTheSquadsOrders) {
    const std::vector<std::function<ClsCommande(Monde&)>> table = {
        [](Monde& w) { return ClsCommande{1, Soldat(w), T(w.gisement), ""}; },
        [](Monde& w) { return ClsCommande{2, Soldat(w), "", ""}; },
        [](Monde& w) { return ClsCommande{18, Soldat(w), T(w.b), "False"}; },
        [](Monde& w) { return ClsCommande{24, Soldat(w), "1", ""}; },
        [](Monde& w) { return ClsCommande{44, Soldat(w), "", ""}; },
        [](Monde& w) { return ClsCommande{84, Soldat(w), "", ""}; },
        [](Monde& w) { return ClsCommande{81, Soldat(w), "600", "300"}; },
    };
    for (const auto& record : table) {
        Monde w;
        Chef(w);
        const ClsCommande r = record(w);
        SCOPED_TRACE(r.Categorie);
        const ::essai::ReleveBiens avant = Relever(w);
        const int32_t refuses = w.serveur->messages->Refuses();
        w.Transmettre({r});
        MC::Executer_Commandes();
        EXPECT_EQ(w.serveur->messages->Refuses(), refuses + 1);
        const ::essai::ReleveBiens apres = Relever(w);
        EXPECT_TRUE(apres == avant) << avant.Difference(apres);
    }
}

// Every order is in the table: a control row and, where some state never sees it sent, a refused row.
TEST(AutoriteEtat, TheTableWalksEveryOrder) {
    std::set<int16_t> controles, refus;
    for (const Ligne& l : Table()) (l.attendu == Attendu::Controle ? controles : refus).insert(l.code);
    for (const auto& d : MC::Table()) {
        if (d.Executer == nullptr || AutreTable(d.Numero)) continue;
        SCOPED_TRACE(d.Numero);
        EXPECT_EQ(controles.count(d.Numero), 1u);
    }
    for (int16_t c : {1, 3, 4, 9, 11, 12, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 29, 30, 31, 33, 34, 35, 36, 37, 38, 40,
                      42, 44, 47, 48, 57, 58, 59, 60, 61, 62, 63, 64, 81, 83, 84, 85, 86}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(refus.count(c), 1u);
    }
}

// A refused row is refused by the order's condition: its records name things that exist, as the
// writers wrote them in that state.
TEST(AutoriteEtat, TheRefusedRowsNameThingsThatExist) {
    for (const Ligne& l : Table()) {
        if (l.attendu != Attendu::Refus) continue;
        SCOPED_TRACE(std::to_string(l.code) + " " + l.etat);
        Monde w;
        l.preparer(w);
        for (const ClsCommande& c : l.records(w)) {
            std::string raison;
            EXPECT_TRUE(MC::Verifier(c, raison)) << raison;
        }
    }
}

// A client's character attacks none of its own side while it stays in its team: not a team-mate, not
// a team-mate's house, not its own fief's castle, and it sends its soldiers after none of them. Once
// it has left the alliance (the confirmation box's order), its former team-mates are its enemies.
TEST(AutoriteEtat, AClientAttacksItsOwnSideOnlyAfterLeavingTheAlliance) {
    Monde w;
    Chef(w);
    const int32_t s = Soldat(w);
    w.Transmettre(w.Ecrire([&] {
        MC::Commande_Attaquer_Perso(w.a, w.b);
        MC::Commande_Attaquer_Maison(w.a, w.b);
        MC::Commande_Attaquer_Chateau(w.a, static_cast<int16_t>(w.f));
        MC::Commande_Ordonner_Soldats(w.a, 0, w.b, false, false, false);
    }));
    MC::Executer_Commandes();
    EXPECT_EQ(w.Perso().Action, 0) << "the character took up an attack on its own side";
    EXPECT_EQ(w.e.Persos(s).IA_Ordre, 0) << "the soldier was sent after a team-mate";
    EXPECT_EQ(w.Perso().NumeroEquipe, w.e.Persos(w.b).NumeroEquipe);

    w.Transmettre(w.Ecrire([&] { MC::Commande_Attaquer_Allies(w.a); }));
    MC::Executer_Commandes();
    ASSERT_NE(w.Perso().NumeroEquipe, w.e.Persos(w.b).NumeroEquipe);
    w.Transmettre(w.Ecrire([&] { MC::Commande_Attaquer_Perso(w.a, w.b); }));
    MC::Executer_Commandes();
    EXPECT_EQ(w.Perso().IndicePerso, w.b);
    EXPECT_NE(w.Perso().Action, 0);
}

// A client turns on its allies and sends its soldier at its former team-mate b or at the castle of h,
// a fief of its team (enemies now, so the records are taken), then dies: its death gives it and its
// soldier their fief's team again, and the soldier's standing order strikes its own side no more.
// The same on this machine. The target's life is read after 600 ticks, the AI on.
TEST(AutoriteEtat, ASoldiersStandingAttackEndsWhenItsTargetIsOnItsSideAgain) {
    struct Cas {
        const char* quoi;
        void (*envoyer)(const ClsJeuPerso&, const ostra::CollectionValeurs<int32_t>&, int32_t);
        int32_t Monde::*cible;
        double (*vie)(Monde&);
    };
    const std::vector<Cas> table = {
        {"a team-mate", &ModDialogue::Attaquer_Perso_Selection, &Monde::b, [](Monde& w) { return w.e.Persos(w.b).Vie; }},
        {"a castle of its team", &ModDialogue::Attaquer_Chateau_Selection, &Monde::h,
         [](Monde& w) { return w.e.Chateaux(w.h).Definir_Vie(); }},
    };
    for (const Cas& c : table) {
        for (Par par : {Par::Client, Par::Local}) {
            SCOPED_TRACE(std::string(c.quoi) + (par == Par::Client ? " (client)" : " (this machine)"));
            Monde w;
            Chef(w);
            for (ClsJeuPerso& p : w.e.Persos) p.IA = false;
            ClsJeuPerso& s = w.e.Persos(Soldat(w));
            s.IA = true;
            ModIA::Initialiser_IA();
            Donner(w, par, [&] { MC::Commande_Attaquer_Allies(w.a); });
            Donner(w, par, [&] { c.envoyer(w.Perso(), Choisis(w), w.*c.cible); });
            ASSERT_EQ(s.IA_Ordre, c.cible == &Monde::h ? 3 : 1) << "the soldier was not sent";
            const double avant = c.vie(w);
            w.Perso().Vivant(false);
            ASSERT_EQ(s.NumeroEquipe, w.e.Fiefs(w.f).NumeroEquipe);
            SimulationTest sim(w.e);
            sim.IA = true;
            sim.Executer(600);
            EXPECT_EQ(c.vie(w), avant) << "the soldier struck its own side";
            EXPECT_EQ(s.IA_Ordre, 0);
        }
    }
}

// A building is laid only where the build cursor takes its place, from a client and on this machine:
// not over a neighbour's finished house, not before the map's left or top edge, not across its right
// or bottom edge as the cursor measures it.
TEST(AutoriteEtat, ABuildingIsLaidOnlyWhereTheBuildCursorTakesIt) {
    struct Cas {
        const char* nom;
        int32_t x, y;
    };
    Monde w0;
    const int32_t W = w0.LargeurCarte(), H = w0.e.Monde->Hauteur * w0.e.Monde->HauteurCase;
    const std::vector<Cas> refuses = {
        {"over a team-mate's temple", 470, 710},
        {"before the left edge", -300, 100},
        {"before the top edge", 600, -10},
        {"across the right edge", W - 60, 260},
        {"across the bottom edge", 600, H - 40},
    };
    for (const Cas& c : refuses) {
        for (Par par : {Par::Client, Par::Local}) {
            SCOPED_TRACE(std::string(c.nom) + (par == Par::Client ? " (client)" : " (this machine)"));
            Monde w;
            const std::vector<ClsCommande> r =
                w.Ecrire([&] { MC::Commande_Creer_Maison(w.a, c.x, c.y, TypeNomme(w.P(), "Menuiserie")); });
            const double argent = w.Perso().Definir_Argent();
            if (par == Par::Client)
                w.Transmettre(r);
            else
                w.e.Commandes.assign(r.begin(), r.end());
            MC::Executer_Commandes();
            EXPECT_FALSE(w.e.Maisons(w.a).Visible()) << "laid at (" << c.x << ", " << c.y << ")";
            EXPECT_EQ(w.Perso().Definir_Argent(), argent);
        }
    }
    // At the edges, by hand: a workshop is 96 pixels square and the cursor cell 32, so the cursor's
    // point lies 32 pixels right of and below the building's corner, and the building may reach the
    // right edge when its corner is at W − 96 at most (96 + (X + 32) − 32 ≤ W), the bottom likewise.
    const int16_t type = TypeNomme(w0.P(), "Menuiserie");
    const std::vector<std::pair<Cas, bool>> bords = {
        {{"at the left edge", 0, 260}, true},          {{"a point before it", -1, 260}, false},
        {{"at the right edge", W - 96, 260}, true},    {{"a point beyond it", W - 95, 260}, false},
        {{"at the bottom edge", 600, H - 96}, true},   {{"a point beyond it", 600, H - 95}, false},
    };
    for (const auto& [c, pris] : bords) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(MC::Permise_Maison(w0.a, c.x, c.y, type), pris);
    }
}

// A character walks into no enemy's building: not into an enemy's temple (where a ghost would be
// revived, paying the enemy), not into an enemy castle (where it would trade with its own fief), and a
// ghost walks only to a temple of its side.
TEST(AutoriteEtat, ACharacterEntersNoEnemysBuilding) {
    for (bool mort : {false, true}) {
        SCOPED_TRACE(mort ? "a ghost" : "alive");
        Monde w;
        if (mort) Mort(w);
        w.Transmettre(w.Ecrire([&] { MC::Commande_Aller_Maison(w.a, w.x, false); }));
        MC::Executer_Commandes();
        EXPECT_NE(w.Perso().IndiceMaison, w.x);
        EXPECT_EQ(w.Perso().Action, 0);
        w.Transmettre(w.Ecrire([&] { MC::Commande_Aller_Chateau(w.a, static_cast<int16_t>(w.g)); }));
        MC::Executer_Commandes();
        EXPECT_NE(w.Perso().IndiceChateau, w.g);
        EXPECT_EQ(w.Perso().Action, 0);
        w.Transmettre(w.Ecrire([&] { MC::Commande_Aller_Maison(w.a, w.b, false); }));
        MC::Executer_Commandes();
        EXPECT_EQ(w.Perso().IndiceMaison, w.b) << "a team-mate's temple takes anyone of its side";
    }
}

}  // namespace autorite_etat
