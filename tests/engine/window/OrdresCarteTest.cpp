// The orders a player gives by clicking on the map, as the clicks reach the engine window: the
// window's pointer and buttons, read by the frame loop, turned into orders by the map's dispatcher.
// Each click is given twice before the next run of the command queue (a double click, or two clicks
// while the game is paused with the menu key), and the world ends as with a run of the queue between
// the two clicks; an order that no longer meets its condition when the queue runs changes nothing.
// The goods, titles, life and places are read by ::essai::Relever_Biens. The engine's own tick is
// held the whole time (the clock stands still, or the game is paused): the queue is run by the test,
// as the tick runs it first.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HudMonde.h"
#include "PartieMoteur.h"
#include "ReleveBiens.h"
#include "TypeNomme.h"
#include "config/ClsJeuParam.h"
#include "engine/EntreesJoueur.h"
#include "engine/LiensCommandes.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/ClsJeu.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "render/devices/ClsPerClavier.h"
#include "world/ModTresors.h"
#include "world/state/ClsJeuFief.h"

namespace ordres_carte {

namespace MC = ModCommandes;

// A world in the engine window: player 0 plays a, of fief f; b of the same fief keeps a market; x is
// an enemy with a house and a castle; an allied fief has its castle; a deposit and a treasure lie
// about. The key bindings of player 0 take the keys the window hands on (the menu key pauses).
struct Carte {
    PartieMoteur p{40, 30};
    EtatJeu& e = p.e;
    int32_t f = p.monde.Fief(0), ennemis = p.monde.Fief(0), allies = p.monde.Fief(0);
    int32_t a = 0, b = 0, x = 0, s1 = -1, s2 = -1, gisement = 0, tresor = 0;
    std::unique_ptr<ClsInterface> hud;
    std::unique_ptr<ClsIntTouches> touches;

    Carte() {
        e.Fiefs(allies).NumeroEquipe = e.Fiefs(f).NumeroEquipe;
        a = p.monde.Perso(0, 100, 100, f);
        e.Persos(a).Joueur = 1;
        b = p.monde.Perso(0, 300, 400, f);
        x = p.monde.Perso(0, 450, 100, ennemis);
        gisement = p.monde.Gisement(0, 600, 300);
        tresor = ModTresors::Ajouter_Tresor(800, 200);
        p.monde.Maison(b, TypeNomme(P(), "Marché"), 150, 560);
        p.monde.Maison(x, TypeNomme(P(), "Menuiserie"), 700, 620);
        p.Chateau(f, 560, 500);
        p.Chateau(ennemis, 850, 400);
        p.Chateau(allies, 20, 300);
        ClsJeuPerso& A = e.Persos(a);
        A.Definir_Argent(4010);
        for (int32_t r = 0; r < P().NombreRessources; ++r) {
            A.Definir_MaxRessources(r, 100);
            A.Definir_ressources(r, 30);
        }
        A.Definir_Carac_CompetenceSpeciales(3, 10);  // a beginner's bargaining: prices as they stand
        e.Fiefs(f).Argent = 1000;
        hud = ostra::essai::HudMonde(e, P());
        touches = std::make_unique<ClsIntTouches>();
        p.services.presserTouche = [this](int16_t t) {
            bool armee = false;
            std::vector<int32_t> selection;
            int32_t numero = a;
            touches->Presser_Touche(t, false, false, false, false, e.Persos(a), e.Maisons(a), *hud, numero,
                                    e.Persos.Nombre(), false, false, false, armee, selection, 0, 0, 0, 1024, 768);
        };
    }

    const ClsJeuParam& P() { return p.monde.Parametres(); }
    ClsJeuPerso& A() { return e.Persos(a); }
    EntreesJoueur& J() { return p.moteur->Entrees(0); }
    // Soldiers of a, away from every place the rows click.
    void Soldats() {
        s1 = p.monde.Perso(0, 150, 220, f);
        s2 = p.monde.Perso(0, 200, 220, f);
        for (int32_t s : {s1, s2}) e.Persos(s).NumeroChef = a;
        A().NombreSoldats = 2;
    }

    void Touche(int16_t code) {
        ASSERT_GT(code, 0);
        ASSERT_LT(code, 256);
        p.fenetre.EnfoncerTouche(static_cast<uint8_t>(code));
        p.fenetre.RelacherTouche(static_cast<uint8_t>(code));
    }
    // The build mode as the build window's button of the type leaves it: the map's next click lays
    // the building (and the one after, while Shift or Ctrl is held).
    void ModeConstruction(const std::string& type) {
        const int16_t t = TypeNomme(P(), type);
        J().NoBouton = t + 1;
        J().NoBatiment = static_cast<int16_t>(t + 1);
    }
};

// A free place for a building, and another one.
constexpr int32_t LieuX = 330, LieuY = 700, AutreX = 480, AutreY = 700;

using Gestes = std::vector<std::function<void(Carte&)>>;

struct Ligne {
    const char* nom;
    // The orders the two clicks give before the queue runs, and how many of each (−n: at least n).
    std::map<int16_t, int> donnes;
    std::function<void(Carte&)> preparer;        // what everyone holds and where a stands
    Gestes debut;                                // the player's input once the game runs, a step each
    std::function<void(Carte&, int)> donner;     // the k-th click's window events
    bool agit;                                   // one run changes what the reading counts
    std::function<void(Carte&)> echouer;         // makes a fail the orders' condition; nullptr: none
};

void Rien(Carte&) {}
std::function<void(Carte&, int)> Sur(std::function<void(Carte&)> clic) {
    return [clic](Carte& w, int) { clic(w); };
}

// The selection: five of the first resource, 100 of the money and a club at the cursor.
void Selection(Carte& w) {
    w.A().Ressources_Prendre(0, 5, false, false);
    w.A().Argent_Prendre(100, false);
    w.A().ObjetSelectionne = 0;
}
void DansSonChateau(Carte& w) {
    w.A().DansSonChateau = true;
    Selection(w);
}
void DansLeMarche(Carte& w) {
    w.A().DansUneMaison = true;
    w.A().IndiceMaison = w.b;
    Selection(w);
}
void Mort(Carte& w) { w.A().Vie = 0; }
void Sorti(Carte& w) { w.A().DansSonChateau = w.A().DansUneMaison = false; }
// The own house laid, finished, and a outside.
void SaMaison(Carte& w) { w.p.monde.Maison(w.a, TypeNomme(w.P(), "Menuiserie"), 330, 560); }
// Exactly the price of one workshop.
void PourUneMaison(Carte& w) {
    const ClsJeuParam& P = w.P();
    const int16_t t = TypeNomme(P, "Menuiserie");
    w.A().Definir_Argent(P.Batiment_PrixArgent(t));
    for (int16_t r = 0; r < P.NombreRessources; ++r) w.A().Definir_ressources(r, P.Batiment_PrixRessource(t, r));
}
void Shift(Carte& w) { w.p.fenetre.EnfoncerTouche(ClsPerClavier::ShiftGauche); }
void Ctrl(Carte& w) { w.p.fenetre.EnfoncerTouche(ClsPerClavier::CtrlGauche); }
void Fauche(Carte& w) {
    w.A().Definir_Argent(0);
    for (int16_t r = 0; r < w.P().NombreRessources; ++r) w.A().Definir_ressources(r, 0);
}
// The two soldiers taken by a drag of the left button across them: pressed at one corner, held at
// the other while a frame is drawn, let go.
Gestes Escouade() {
    return {[](Carte& w) {
                w.p.fenetre.Pointer(140, 210);
                w.p.fenetre.EnfoncerBouton(0);
            },
            [](Carte& w) { w.p.fenetre.Pointer(260, 260); }, [](Carte& w) { w.p.fenetre.RelacherBouton(0); }};
}
// A click given to the selected squad.
std::function<void(Carte&, int)> AEscouade(std::function<void(Carte&)> clic) {
    return [clic](Carte& w, int k) {
        if (k == 0 || w.J().ArmeeSelectionnee) {
            EXPECT_EQ(w.J().SoldatsSelectionnes, (std::vector<int32_t>{w.s1, w.s2}));
        }
        clic(w);
    };
}

const std::vector<Ligne>& Table() {
    static const std::vector<Ligne> t = {
        // The build mode. Without Shift the mode ends with the first click, and the second walks there;
        // with Shift it stays, and both clicks lay the same building at the same place: it is paid once.
        {"the build mode's click", {{4, 1}, {5, 1}, {0, 1}}, Rien, Gestes{[](Carte& w) { w.ModeConstruction("Menuiserie"); }},
         Sur([](Carte& w) { w.p.Clic(LieuX, LieuY); }), true, Mort},
        {"the build mode's click, Shift held", {{4, 2}, {5, 2}}, Rien,
         Gestes{[](Carte& w) { Shift(w); w.ModeConstruction("Menuiserie"); }}, Sur([](Carte& w) { w.p.Clic(LieuX, LieuY); }), true, Mort},
        // The hand moved a little between the two clicks: the second building would cover the first.
        {"the build mode's double click, Shift held, the second two points aside", {{4, 2}, {5, 2}}, Rien,
         Gestes{[](Carte& w) { Shift(w); w.ModeConstruction("Menuiserie"); }},
         [](Carte& w, int k) { w.p.Clic(LieuX + 2 * k, LieuY + k); }, true, nullptr},
        // Two places and the money for one building: the second is refused when the queue runs (and a
        // click whose builder has spent its purse before the queue runs lays nothing).
        {"the build mode's clicks at two places, the price of one", {{4, 2}, {5, 2}}, PourUneMaison,
         Gestes{[](Carte& w) { Shift(w); w.ModeConstruction("Menuiserie"); }},
         [](Carte& w, int k) { w.p.Clic(k == 0 ? LieuX : AutreX, k == 0 ? LieuY : AutreY); }, true, Fauche},
        {"the build mode's clicks at two places, Ctrl held, the price of one", {{4, 2}, {5, 2}}, PourUneMaison,
         Gestes{[](Carte& w) { Ctrl(w); w.ModeConstruction("Menuiserie"); }},
         [](Carte& w, int k) { w.p.Clic(k == 0 ? LieuX : AutreX, k == 0 ? LieuY : AutreY); }, true, Fauche},
        // The selection sold where the fief trades: in the own castle, in a market.
        {"the selection sold in the castle", {{9, 2}}, DansSonChateau, Gestes{}, Sur([](Carte& w) { w.p.Clic(LieuX, LieuY); }), true, Sorti},
        {"the selection sold in a market", {{9, 2}}, DansLeMarche, Gestes{}, Sur([](Carte& w) { w.p.Clic(LieuX, LieuY); }), true, Sorti},
        // The selection elsewhere: the resources dropped, the object at the cursor dropped (its second
        // click waits for the first one's orders), the object put back by a right click.
        {"the selected resources dropped", {{12, 2}}, [](Carte& w) { w.A().Ressources_Prendre(0, 5, false, false); }, Gestes{},
         Sur([](Carte& w) { w.p.Clic(LieuX, LieuY); }), true, nullptr},
        {"the object at the cursor dropped", {{11, 1}, {13, 1}}, [](Carte& w) { w.A().ObjetSelectionne = 0; }, Gestes{},
         Sur([](Carte& w) { w.p.Clic(LieuX, LieuY); }), true, nullptr},
        {"the object at the cursor put in the own house", {{69, 1}, {13, 1}},
         [](Carte& w) {
             SaMaison(w);
             w.A().DansSaMaison = true;
             w.A().IndiceMaison = w.a;
             w.A().ObjetSelectionne = 0;
         },
         Gestes{}, Sur([](Carte& w) { w.p.Clic(LieuX, LieuY); }), true, nullptr},
        {"the object at the cursor put back (right click)", {{26, 2}}, [](Carte& w) { w.A().ObjetSelectionne = 0; }, Gestes{},
         Sur([](Carte& w) { w.p.Clic(LieuX, LieuY, 1); }), true, nullptr},
        // Places: the ground, a deposit, a treasure, houses and castles.
        {"the ground", {{0, 2}}, Rien, Gestes{}, Sur([](Carte& w) { w.p.Clic(LieuX, LieuY); }), false, nullptr},
        {"a deposit", {{1, 2}}, Rien, Gestes{}, Sur([](Carte& w) { w.p.Clic(w.e.Ressources(w.gisement).PositionX + 8, w.e.Ressources(w.gisement).PositionY + 8); }), false, nullptr},
        {"a treasure", {{24, 2}}, Rien, Gestes{}, Sur([](Carte& w) { w.p.Clic(w.e.Tresors(w.tresor).X + 4, w.e.Tresors(w.tresor).Y + 4); }), false, nullptr},
        {"the own house", {{3, 2}}, SaMaison, Gestes{}, Sur([](Carte& w) { w.p.ClicSur(w.e.Maisons(w.a)); }), false, nullptr},
        {"another's house entered", {{18, 2}}, Rien, Gestes{}, Sur([](Carte& w) { w.p.ClicSur(w.e.Maisons(w.b)); }), false, nullptr},
        {"a market, the selection to sell there", {{17, 2}}, Selection, Gestes{}, Sur([](Carte& w) { w.p.ClicSur(w.e.Maisons(w.b)); }), false, nullptr},
        {"the own castle", {{2, 2}}, Rien, Gestes{}, Sur([](Carte& w) { w.p.ClicSur(w.e.Chateaux(w.f)); }), false, nullptr},
        {"an allied castle", {{19, 2}}, Rien, Gestes{}, Sur([](Carte& w) { w.p.ClicSur(w.e.Chateaux(w.allies)); }), false, nullptr},
        {"an ally given the selection", {{25, 2}}, [](Carte& w) { w.A().Ressources_Prendre(0, 5, false, false); }, Gestes{},
         Sur([](Carte& w) { w.p.ClicSur(w.e.Persos(w.b)); }), false, nullptr},
        // A ghost goes where it may be revived: its castle, a team-mate's temple.
        {"a ghost's click on its castle", {{2, 2}}, Mort, Gestes{}, Sur([](Carte& w) { w.p.ClicSur(w.e.Chateaux(w.f)); }), false, nullptr},
        {"a ghost's click on a team-mate's temple", {{18, 2}},
         [](Carte& w) {
             Mort(w);
             const int32_t pretre = w.p.monde.Perso(0, 620, 700, w.f);
             w.p.monde.Maison(pretre, TypeNomme(w.P(), "Temple"), 620, 640);
         },
         Gestes{}, Sur([](Carte& w) { w.p.ClicSur(w.e.Maisons(w.e.Persos.Dernier())); }), false, nullptr},
        // The enemy.
        {"an enemy", {{21, 2}}, Rien, Gestes{}, Sur([](Carte& w) { w.p.ClicSur(w.e.Persos(w.x)); }), false, nullptr},
        {"an enemy house", {{22, 2}}, Rien, Gestes{}, Sur([](Carte& w) { w.p.ClicSur(w.e.Maisons(w.x)); }), false, nullptr},
        {"an enemy castle", {{23, 2}}, Rien, Gestes{}, Sur([](Carte& w) { w.p.ClicSur(w.e.Chateaux(w.ennemis)); }), false, nullptr},
        {"the ground attacked (middle click)", {{7, 2}, {8, 2}}, Rien, Gestes{[](Carte& w) { w.p.fenetre.Pointer(LieuX, LieuY); }},
         Sur([](Carte& w) { w.p.Clic(LieuX, LieuY, 2); }), false, nullptr},
        // A leader: its order to its soldiers (a right click on an enemy, none selected), and the
        // selected squad sent at an enemy or to a place.
        {"the leader's order on an enemy (right click)", {{27, 2}, {28, 2}}, [](Carte& w) { w.Soldats(); }, Gestes{},
         Sur([](Carte& w) { w.p.ClicSur(w.e.Persos(w.x), 1); }), false, nullptr},
        // The soldiers' answers (comments, 16) are drawn at random.
        {"the squad sent at an enemy", {{21, 4}, {15, 4}, {20, 4}, {16, -2}}, [](Carte& w) { w.Soldats(); }, Escouade(),
         AEscouade([](Carte& w) { w.p.ClicSur(w.e.Persos(w.x)); }), false, nullptr},
        {"the squad sent at an enemy house", {{22, 4}}, [](Carte& w) { w.Soldats(); }, Escouade(),
         AEscouade([](Carte& w) { w.p.ClicSur(w.e.Maisons(w.x)); }), false, nullptr},
        {"the squad sent at an enemy castle", {{23, 4}}, [](Carte& w) { w.Soldats(); }, Escouade(),
         AEscouade([](Carte& w) { w.p.ClicSur(w.e.Chateaux(w.ennemis)); }), false, nullptr},
        // Set to guard an ally, the squad is let go: the second click walks the leader there.
        {"the squad set to guard an ally", {{15, 2}, {20, 2}, {0, 3}, {6, 2}}, [](Carte& w) { w.Soldats(); }, Escouade(),
         AEscouade([](Carte& w) { w.p.ClicSur(w.e.Persos(w.b)); }), false, nullptr},
        {"the squad sent to a place", {{0, 4}, {14, 4}}, [](Carte& w) { w.Soldats(); }, Escouade(),
         AEscouade([](Carte& w) { w.p.Clic(LieuX, LieuY); }), false, nullptr},
    };
    return t;
}

// One row's clicks given `fois` times in a fresh game, with a run of the queue after each click or
// only once after them all (paused with the menu key or not). `echec`: the condition fails before the
// queue runs, and `avant` is read then.
struct Issue {
    ::essai::ReleveBiens fin, avant;
    std::map<int16_t, int> donnes;
    bool enPause = false, repris = true;
    int32_t ticks = -1;
    bool fini = false;
};

Issue Jouer(const Ligne& l, int fois, bool tickChaque, bool pause, bool echec = false) {
    Carte w;
    Issue r;
    l.preparer(w);
    int32_t duree = 0;
    std::vector<std::function<void()>> pas;
    pas.push_back([&] {
        w.p.moteur->Definir_ScrollingAuto(0, false);
        w.p.moteur->Definir_DecalageX(0, 0);
        w.p.moteur->Definir_DecalageY(0, 0);
    });
    for (const auto& etape : l.debut) pas.push_back([&] { etape(w); });
    // The orders of the input before the clicks (a selection's) run as a tick runs them.
    pas.push_back([&] {
        MC::Executer_Commandes();
        duree = w.p.moteur->DureePartie();
    });
    if (pause) pas.push_back([&] { w.Touche(w.touches->ToucheMenu); });
    for (int k = 0; k < fois; ++k) {
        pas.push_back([&, k] { l.donner(w, k); });
        if (tickChaque) pas.push_back([] { MC::Executer_Commandes(); });
    }
    pas.push_back([&] {
        for (const ClsCommande& c : w.e.Commandes) ++r.donnes[c.Categorie];
        r.enPause = w.e.Jeu->EnPause;
        if (pause) w.Touche(w.touches->ToucheMenu);
    });
    pas.push_back([&] {
        r.repris = !w.e.Jeu->EnPause;
        r.ticks = w.p.moteur->DureePartie() - duree;
        if (echec) {
            l.echouer(w);
            r.avant = ::essai::Relever_Biens(w.e);
        }
        MC::Executer_Commandes();
        r.fin = ::essai::Relever_Biens(w.e);
        r.fini = true;
    });
    // A step every eight frames: time enough for the window to hand over a click's events.
    constexpr int64_t Intervalle = 8;
    w.p.ecran->Definir_ModeFenetre(true);
    w.e.Jeu->Definir_AffichageRapide(true);
    w.p.ApresImage = [&](int64_t n) {
        if ((n - 1) % Intervalle != 0) return;
        const size_t k = static_cast<size_t>((n - 1) / Intervalle);
        if (k < pas.size()) pas[k]();
        if (k + 1 >= pas.size()) w.e.FinPartie = 1;
    };
    w.p.Jouer();
    EXPECT_TRUE(r.fini);
    return r;
}

TEST(OrdresCarte, EveryMapClickGivenTwiceBeforeTheQueueRunsEndsAsWithARunBetween) {
    // Every order the map gives from a click is in a row.
    std::set<int16_t> couverts;
    for (const Ligne& l : Table())
        for (const auto& [c, n] : l.donnes) couverts.insert(c);
    for (int16_t c : {0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 69})
        EXPECT_EQ(couverts.count(c), 1u) << "order " << c << " given by no click";
    for (const Ligne& l : Table()) {
        SCOPED_TRACE(l.nom);
        const Issue rien = Jouer(l, 0, true, false);
        const Issue une = Jouer(l, 1, true, false);
        const Issue espacees = Jouer(l, 2, true, false);
        if (l.agit) {
            EXPECT_FALSE(une.fin == rien.fin) << "the click does nothing";
        }
        for (bool pause : {true, false}) {
            SCOPED_TRACE(pause ? "paused" : "running");
            const Issue serrees = Jouer(l, 2, false, pause);
            EXPECT_EQ(serrees.enPause, pause);
            EXPECT_TRUE(serrees.repris);
            EXPECT_EQ(serrees.ticks, 0) << "a tick ran between the clicks";
            for (const auto& [c, n] : l.donnes) {
                const int vus = serrees.donnes.count(c) ? serrees.donnes.at(c) : 0;
                if (n > 0)
                    EXPECT_EQ(vus, n) << "order " << c;
                else
                    EXPECT_GE(vus, -n) << "order " << c;
            }
            EXPECT_TRUE(serrees.fin == espacees.fin) << espacees.fin.Difference(serrees.fin);
        }
    }
}

// The click gives its orders while the character may; it then fails their condition before the
// queue runs (it died, or left the castle or the market): the orders change nothing.
TEST(OrdresCarte, AMapClicksOrderThatNoLongerMeetsItsConditionWhenTheQueueRunsChangesNothing) {
    std::set<int16_t> conditionnes;
    for (const Ligne& l : Table()) {
        if (!l.echouer) continue;
        SCOPED_TRACE(l.nom);
        const Issue r = Jouer(l, 1, false, false, true);
        ASSERT_FALSE(r.donnes.empty()) << "the click gave no order";
        for (const auto& [c, n] : r.donnes) conditionnes.insert(c);
        EXPECT_TRUE(r.fin == r.avant) << r.avant.Difference(r.fin);
    }
    for (int16_t c : {4, 9}) EXPECT_EQ(conditionnes.count(c), 1u) << c;
}

}  // namespace ordres_carte

namespace ordres_carte {

// An object that cannot leave its bearer (the imperial seal) at the cursor, with money and resources
// selected beside it: a click on the map drops the money and the resources into a pile and puts the
// seal back into the inventory, in character mode (12) as with the squad selected (11 then 13: the drop
// of such an object drops the selection alone and gives the seal back before the cursor is emptied).
TEST(OrdresCarte, AnObjectThatCannotLeaveItsBearerStaysAtTheCursorWhateverTheMapsClick) {
    const auto Sceau = [](const ClsJeuParam& P) {
        for (int16_t t = 0; t < P.NombreObjets; ++t)
            if (P.Objet_Nom(t) == "Sceau impérial") return t;
        ADD_FAILURE() << "no imperial seal";
        return int16_t{0};
    };
    const auto sceau = [&](Carte& w) {
        const int16_t t = Sceau(w.P());
        ASSERT_TRUE(w.P().Objet_Inseparable(t));
        w.A().Ressources_Prendre(0, 5, false, false);
        w.A().Argent_Prendre(100, false);
        w.A().ObjetSelectionne = t;
    };
    // The squad taken by a drag first, the seal and the selection at the cursor then.
    Gestes escouadeSceau = Escouade();
    escouadeSceau.push_back(sceau);
    const std::vector<Ligne> lignes = {
        {"character mode", {{12, 1}}, sceau, Gestes{}, Sur([](Carte& w) { w.p.Clic(LieuX, LieuY); }), true, nullptr},
        {"squad mode",
         {{12, 1}},
         [](Carte& w) { w.Soldats(); }, escouadeSceau, AEscouade([](Carte& w) { w.p.Clic(LieuX, LieuY); }), true, nullptr},
    };
    for (const Ligne& l : lignes) {
        SCOPED_TRACE(l.nom);
        const Issue r = Jouer(l, 1, false, false);
        EXPECT_FALSE(r.donnes.empty()) << "the click gave no order";
        // The seal still at a's cursor, the money and the resources on the ground.
        Carte w;
        const auto valeur = [&](const std::string& nom) {
            for (size_t i = 0; i < r.fin.noms.size(); ++i)
                if (r.fin.noms[i] == nom) return r.fin.valeurs[i];
            ADD_FAILURE() << nom << " not read";
            return -2.0;
        };
        const std::string q = "Persos(" + std::to_string(w.a) + ")";
        // The seal back in a's inventory (Ressources_Deposer_Sol puts the cursor's object back), once.
        int sceaux = valeur(q + ".ObjetSelectionne") == Sceau(w.P()) ? 1 : 0;
        for (size_t i = 0; i < r.fin.noms.size(); ++i)
            if (r.fin.noms[i].rfind(q + ".Inventaire", 0) == 0 && r.fin.valeurs[i] == Sceau(w.P())) ++sceaux;
        EXPECT_EQ(sceaux, 1) << "the seal lost or doubled";
        EXPECT_EQ(valeur(q + ".Argent"), 4010 - 100);
        EXPECT_EQ(valeur(q + ".ressources0"), 30 - 5);
        EXPECT_EQ(valeur("Tresors"), 2) << "the money and resources dropped in a pile of their own";
    }
}

// The orders a network client sends the server, kept here instead.
struct LiensClient : ostra::LiensCommandes {
    std::vector<ClsCommande>* envoyes = nullptr;
    bool Envoyer_Au_Serveur(int16_t c, int32_t i, const std::string& v1, const std::string& v2, int32_t) override {
        envoyes->push_back(ClsCommande{c, i, v1, v2});
        return true;
    }
};

// The club at the cursor dropped by a click on the map, given right after an order that changes
// the character's objects (the window's naming of what the cursor holds): while that order waits,
// in a local player's queue or, from a network client, for the server's word that it ran, the club
// may be on its way elsewhere, and the click drops nothing; once the queue has run it, or the server
// has said so (1/20), the next click drops it (11 with the cursor emptied, 13).
TEST(OrdresCarte, AClientsMapDropWaitsForTheObjectOrdersItSentAsALocalPlayersWaitsForTheQueue) {
    for (const bool client : {false, true}) {
        SCOPED_TRACE(client ? "from a network client" : "by a local player");
        Carte w;
        std::vector<ClsCommande> envoyes;
        if (client) {
            auto liens = std::make_unique<LiensClient>();
            liens->envoyes = &envoyes;
            w.e.LiensCommandes = std::move(liens);
        }
        const auto donnes = [&](int16_t c) {
            int n = 0;
            for (const ClsCommande& r : client ? envoyes : w.e.Commandes) n += r.Categorie == c ? 1 : 0;
            return n;
        };
        int avant = -1, apres = -1;
        const std::vector<std::function<void()>> pas = {
            [&] {
                w.p.Vue_Au_Coin();
                w.A().ObjetSelectionne = 0;
                MC::Commande_ObjetSelectionne(w.a, 0);
            },
            [&] { w.p.Clic(LieuX, LieuY); },
            [&] {
                avant = donnes(11);
                if (client) MC::Commandes_Rendues(static_cast<int32_t>(envoyes.size()));
                else MC::Executer_Commandes();
            },
            [&] { w.p.Clic(LieuX, LieuY); },
            [&] { apres = donnes(11); },
        };
        w.p.Jouer_Pas(pas);
        EXPECT_EQ(avant, 0) << "the club dropped while the order before it waited";
        EXPECT_EQ(apres, 1) << "the club not dropped once the order before it ran";
    }
}

}  // namespace ordres_carte
