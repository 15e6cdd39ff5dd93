// Every order of the command queue, given as a player gives it: twice before the next logic tick (a
// double click, or clicks while the game is paused, when the interface still reads the mouse and the
// keys every frame), the world ends as with a tick between the two; and sent by a network player for a
// character that fails the order's condition, it changes nothing. The goods, titles, life and places
// are read by ::essai::Relever_Biens. The orders a click on the map gives are played through the
// engine window by tests/engine/window/OrdresCarteTest.cpp; their network records are sent here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BiensMonde.h"
#include "HudMonde.h"
#include "MondeTest.h"
#include "PairsCatalogue.h"
#include "ReleveBiens.h"
#include "StockGarni.h"
#include "TypeNomme.h"
#include "characters/ActionsPerso.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "platform/network/TransportBoucle.h"
#include "platform/display/JournalDessin.h"
#include "windows/ClsIntFenetre.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using namespace ostra;
using ::essai::PairCatalogue;
namespace MC = ModCommandes;

namespace ordres_table {

// A tiny world: the player's character a, its neighbour b of the same fief (the owner of the other
// houses), the HUD of local player 0 with its keys; on demand, a server and a client playing a.
struct Monde {
    MondeTest m{20, 15};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    int32_t b = m.Perso(0, 400, 300, f);
    std::unique_ptr<ClsInterface> hud;
    std::unique_ptr<ClsIntTouches> touches;
    ClsJeuBatiment dehors;
    SurfaceEnregistreuse s{1024, 768, false};
    ReseauBoucle reseau;
    std::unique_ptr<PairCatalogue> serveur, client;

    Monde() {
        hud = ostra::essai::HudMonde(e, P());
        touches = std::make_unique<ClsIntTouches>();
        MC::Initialiser_Commandes();
        e.Commandes.clear();
        for (ClsIntFenetre& w : hud->Fenetres) w.PositionX = 100, w.PositionY = 50;
        W(1).PositionX = 500;
    }

    const ClsJeuParam& P() { return m.Parametres(); }
    ClsJeuPerso& A() { return e.Persos(a); }
    ClsIntFenetre& W(int k) { return hud->Fenetres[static_cast<size_t>(k)]; }
    ClsJeuBatiment& SaMaison() { return e.Maisons(a); }
    // The building where a stands, as the engine gives it to the interface.
    const ClsJeuBatiment& Ici() {
        if (A().DansSaMaison) return e.Maisons(a);
        if (A().DansUneMaison && e.Maisons.Contient(A().IndiceMaison)) return e.Maisons(A().IndiceMaison);
        if (A().DansSonChateau || A().DansUnChateau) return e.Chateaux(f);
        return dehors;
    }

    // One frame: the HUD drawn, then its dispatcher with the cursor at (x, y).
    void Image(int32_t x, int32_t y, bool gauche, bool droit, bool ctrl = false) {
        hud->Afficher(0, 0, A(), Ici(), SaMaison(), e.Chateaux(f), e.Fiefs(f), false, P(), s, 0, 0, 1024, 768);
        float X = static_cast<float>(x), Y = static_cast<float>(y), Z = 0;
        int32_t bouton = 0;
        int16_t batiment = -1, touche = 0;
        bool g = gauche, d = droit, eg = false, ed = false, armee = false;
        std::vector<int32_t> selection;
        hud->Interieur_Boutons(0, X, Y, Z, bouton, batiment, A(), Ici(), SaMaison(), e.Fiefs(f), P(), s, g, d, eg, false, ed,
                               touche, ctrl, false, false, armee, selection, true, 0, 0, 1024, 768);
    }
    // A click on the button of window k that `ou` finds once the window is drawn: a press, then a
    // frame with the button up.
    void Cliquer(int k, const std::function<std::pair<int32_t, int32_t>(ClsIntFenetre&)>& ou, bool droit = false, bool ctrl = false) {
        hud->BoutonsInfos[static_cast<size_t>(k)].Enabled = true;
        W(k).Visible = true;
        Image(0, 0, false, false);
        const auto [x, y] = ou(W(k));
        Image(x + 3, y + 3, !droit, droit, ctrl);
        Image(x + 3, y + 3, false, false);
    }
    void Touche(int16_t key) {
        bool armee = false;
        std::vector<int32_t> selection;
        int32_t numero = a;
        touches->Presser_Touche(key, false, false, false, false, A(), SaMaison(), *hud, numero, e.Persos.Nombre(), false, false,
                                false, armee, selection, 0, 0, 0, 1024, 768);
    }

    // The server of a network game and a client whose player plays a.
    void Reseau() {
        const auto nouveau = [this](const std::string& nom) {
            return std::make_unique<PairCatalogue>([this] { return std::make_unique<TransportBoucle>(reseau); }, nom);
        };
        serveur = nouveau("Serveur");
        (*serveur)->Session_Creer();
        client = nouveau("Anne");
        (*client)->Rafraichir_Parties();
        (*client)->Session_Rejoindre(0);
        e.AffApparences = std::make_unique<::essai::ApparencesUniques>();
        A().Joueur = client->Id();
        e.Partie->EnCours = ClsJeuPartie::EnJeu;
        (*serveur)->Rafraichir_Joueurs();
    }
};

// Places and goods.
void Riche(Monde& w) {
    ClsJeuPerso& A = w.A();
    A.Definir_Argent(4010);
    for (int32_t r = 0; r < w.P().NombreRessources; ++r) {
        A.Definir_MaxRessources(r, 100);
        A.Definir_ressources(r, 30);
    }
    A.Definir_Carac_CompetenceSpeciales(3, 10);  // a beginner's bargaining: prices as they stand
}
// A second fief of the player's team, both castles standing with 1000 of life.
int32_t FiefAllie(Monde& w) {
    const int32_t g = w.m.Fief();
    w.e.Fiefs(g).NumeroEquipe = w.e.Fiefs(w.f).NumeroEquipe;
    for (const int32_t k : {w.f, g}) {
        w.e.Chateaux(k).MaxVie = 1000;
        w.e.Chateaux(k).Vie = 1000;
    }
    return g;
}
void DansSonChateau(Monde& w) {
    Riche(w);
    w.A().DansSonChateau = true;
    ClsJeuFief& F = w.e.Fiefs(w.f);
    F.Argent = 1000;
    for (int32_t r = 0; r < w.P().NombreRessources; ++r) F.Definir_ressources(r, 50);
    w.e.Chateaux(w.f).Vie = w.e.Chateaux(w.f).MaxVie / 2;
}
ClsJeuBatiment& SaMaison(Monde& w, const std::string& type) {
    Riche(w);
    ClsJeuBatiment& h = w.m.Maison(w.a, TypeNomme(w.P(), type), 96, 96);
    h.Argent = 50;
    GarnirStock(h);
    w.A().DansSaMaison = true;
    w.A().IndiceMaison = w.a;
    return h;
}
ClsJeuBatiment& MaisonVoisine(Monde& w, const std::string& type) {
    Riche(w);
    ClsJeuBatiment& h = w.m.Maison(w.b, TypeNomme(w.P(), type), 300, 300);
    GarnirStock(h);
    w.A().DansUneMaison = true;
    w.A().IndiceMaison = w.b;
    return h;
}
void Dehors(Monde& w) {
    ClsJeuPerso& A = w.A();
    A.DansSaMaison = A.DansUneMaison = A.DansSonChateau = A.DansUnChateau = false;
}

using Etape = std::function<void(Monde&)>;
using Point = std::function<std::pair<int32_t, int32_t>(ClsIntFenetre&)>;

struct Ligne {
    std::set<int16_t> codes;  // the orders the input gives
    const char* nom;
    Etape preparer;           // where a stands and what everyone holds
    Etape donner;             // one input through the interface's dispatcher or the keys (or the writer)
    bool agit;                // one run changes what the reading counts
    Etape echouer;            // makes a fail the orders' condition; nullptr: they have none
};

Etape Clic(int k, Point ou, bool droit = false) { return [=](Monde& w) { w.Cliquer(k, ou, droit); }; }
Etape Touche(int16_t ClsIntTouches::*t) { return [=](Monde& w) { w.Touche(w.touches.get()->*t); }; }
Etape Mort = [](Monde& w) { w.A().Vie = 0; };
Etape Vivant = [](Monde& w) { w.A().Vie = w.A().Definir_MaxVie(); };
// Without money, the title free.
Etape Fauche = [](Monde& w) { w.A().Definir_Argent(0); };
Etape Sorti = [](Monde& w) { Dehors(w); };
// The title held by b, and a without money.
Etape TitrePris = [](Monde& w) {
    w.A().Definir_Argent(0);
    w.e.Fiefs(w.f).Empereur = w.b;
    w.e.Persos(w.b).Empereur = true;
};

Etape Temple = [](Monde& w) {
    MaisonVoisine(w, "Temple");
    w.A().Definir_Argent(210);
    w.A().Vie = 0;
};
// A leads a soldier of its fief (the last character).
Etape Chef = [](Monde& w) {
    const int32_t s = w.m.Perso(0, 96, 64, w.f);
    w.e.Persos(s).NumeroChef = w.a;
    w.A().NombreSoldats = 1;
};
Etape Blesse = [](Monde& w) {
    Riche(w);
    w.A().Vie = 1;
};
// The inventory window.
constexpr int kInventaire = 4;
// At home with three rations in the first cell of its bag (the joinery makes none: they go into the
// house's own slots).
constexpr int16_t kRation = 6;
Etape RationsChezSoi = [](Monde& w) {
    SaMaison(w, "Menuiserie");
    w.A().Objet_Inventaire_Charger(0, kRation, w.P());
    w.A().Objet_Inventaire_Nombre(0, 3);
};
// The first cell then holds an object that cannot leave its bearer.
Etape Inseparable = [](Monde& w) {
    for (int16_t t = 0; t < w.P().NombreObjets; ++t)
        if (w.P().Objet_Inseparable(t)) {
            w.A().Objet_Inventaire_Detruire(0);
            w.A().Objet_Inventaire_Detruire(0);
            w.A().Objet_Inventaire_Detruire(0);
            w.A().Objet_Inventaire_Charger(0, t, w.P());
            return;
        }
    ADD_FAILURE() << "no object cannot leave its bearer";
};

const std::vector<Ligne>& Table() {
    static const std::vector<Ligne> t = {
        // The titles and the services.
        {{83}, "the crown button", DansSonChateau, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonEmpereur_PositionX(), W.BoutonEmpereur_PositionY()}; }), true, TitrePris},
        {{83}, "the context key in the castle", DansSonChateau, Touche(&ClsIntTouches::ToucheAction), true, Fauche},
        {{31}, "the temple's service button", Temple, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonServicePositionX(), W.BoutonServicePositionY()}; }), true, Vivant},
        {{31}, "the context key in the temple", Temple, Touche(&ClsIntTouches::ToucheAction), true, Sorti},
        // The castle's page.
        {{60}, "a restoration of 50", DansSonChateau, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonRestaurationPositionX(1), W.BoutonRestaurationPositionY(1)}; }), true, Sorti},
        {{60}, "a restoration with all the money", DansSonChateau, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonRestaurationPositionX(2), W.BoutonRestaurationPositionY(2)}; }), true, Mort},
        {{57}, "five units bought from the fief", DansSonChateau, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonCommercePositionX(1), W.BoutonCommercePositionY(1)}; }), true, Sorti},
        {{35}, "five units sold to the fief", DansSonChateau, Clic(1, [](ClsIntFenetre& W) { return std::pair{W.BoutonCommercePositionX(1), W.BoutonCommercePositionY(1)}; }), true, Sorti},
        {{35}, "everything of a row sold to the fief", DansSonChateau, Clic(1, [](ClsIntFenetre& W) { return std::pair{W.BoutonCommercePositionX(2), W.BoutonCommercePositionY(2)}; }), true, Mort},
        // The own house.
        {{47}, "all the house's money taken", [](Monde& w) { SaMaison(w, "Menuiserie"); }, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonTransfertArgentMaisonPositionX(2), W.BoutonTransfertArgentMaisonPositionY(2)}; }), true, Sorti},
        {{47}, "the money key taking", [](Monde& w) { SaMaison(w, "Menuiserie"); }, Touche(&ClsIntTouches::ToucheArgentRecuperer), true, Sorti},
        {{48}, "five deposited into the house", [](Monde& w) { SaMaison(w, "Menuiserie"); }, Clic(1, [](ClsIntFenetre& W) { return std::pair{W.BoutonTransfertArgentPersoPositionX(1), W.BoutonTransfertArgentPersoPositionY(1)}; }), true, Sorti},
        {{48}, "the money key depositing", [](Monde& w) { SaMaison(w, "Menuiserie"); }, Touche(&ClsIntTouches::ToucheArgentDeposer), true, Sorti},
        {{58}, "all the shop's stock taken", [](Monde& w) { SaMaison(w, "Cabane de bûcheron"); }, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonTransfertStockMaisonPositionX(2), W.BoutonTransfertStockMaisonPositionY(2)}; }), true, Sorti},
        {{34}, "five units into the shop's stock", [](Monde& w) { SaMaison(w, "Cabane de bûcheron"); }, Clic(1, [](ClsIntFenetre& W) { return std::pair{W.BoutonTransfertStockPersoPositionX(1), W.BoutonTransfertStockPersoPositionY(1)}; }), true, Sorti},
        {{34}, "everything into the shop's stock", [](Monde& w) { SaMaison(w, "Cabane de bûcheron"); }, Clic(1, [](ClsIntFenetre& W) { return std::pair{W.BoutonTransfertStockPersoPositionX(2), W.BoutonTransfertStockPersoPositionY(2)}; }), true, Sorti},
        {{63}, "a made object taken from the workshop", [](Monde& w) { SaMaison(w, "Menuiserie"); }, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonsObjetsPositionX(0), W.BoutonsObjetsPositionY(0)}; }), true, Sorti},
        {{32}, "the demolition key", [](Monde& w) { SaMaison(w, "Menuiserie"); }, Touche(&ClsIntTouches::ToucheDemolirMaison), true, nullptr},
        // The inventory window's Ctrl click on a carried object at home writes the deposit and the
        // emptying of its cell; the window itself waits for them to run before its next click (see
        // ClicsInventaireTest), a client sends them as they come.
        {{69, 66}, "a ration moved into the house (the inventory's Ctrl click's records)", RationsChezSoi,
         [](Monde& w) {
             MC::Commande_Objet_Deposer_Maison(w.a, 0, true);
             MC::Commande_Objet_Inventaire_Detruire(w.a, 0);
         },
         true, Inseparable},
        // Another's house.
        {{62}, "five units bought in another's shop", [](Monde& w) { MaisonVoisine(w, "Cabane de bûcheron"); }, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonTransfertStockMaisonPositionX(1), W.BoutonTransfertStockMaisonPositionY(1)}; }), true, Sorti},
        {{62}, "a full load bought in another's shop", [](Monde& w) { MaisonVoisine(w, "Cabane de bûcheron"); }, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonTransfertStockMaisonPositionX(2), W.BoutonTransfertStockMaisonPositionY(2)}; }), true, Mort},
        {{64}, "an object bought in another's workshop", [](Monde& w) { MaisonVoisine(w, "Menuiserie"); }, Clic(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonsObjetsPositionX(0), W.BoutonsObjetsPositionY(0)}; }), true, Sorti},
        // The resources window anywhere.
        {{33}, "a meal", Blesse, Clic(1, [](ClsIntFenetre& W) { return std::pair{W.BoutonMangerPositionX(0), W.BoutonMangerPositionY(0)}; }), true, Mort},
        {{45}, "five units selected", Riche, Clic(1, [](ClsIntFenetre& W) { return std::pair{W.BoutonCommercePositionX(1), W.BoutonCommercePositionY(1)}; }), false, nullptr},
        {{46}, "five units put back", Riche, Clic(1, [](ClsIntFenetre& W) { return std::pair{W.BoutonCommercePositionX(1), W.BoutonCommercePositionY(1)}; }, true), false, nullptr},
        // The status bars.
        {{29}, "the life bar clicked", Blesse, [](Monde& w) {
             const ClsIntBouton& barre = w.hud->BoutonsBarresStatut.at(0);
             w.Image(0, 0, false, false);
             w.Image(barre.PositionX + 2, barre.PositionY + 2, true, false);
             w.Image(barre.PositionX + 2, barre.PositionY + 2, false, false);
         }, true, Mort},
        // The keys that send the character somewhere or tell it how to behave.
        {{2}, "the castle key", Riche, Touche(&ClsIntTouches::ToucheRetourChateau), false, nullptr},
        {{3}, "the home key", [](Monde& w) { SaMaison(w, "Menuiserie"); Dehors(w); }, Touche(&ClsIntTouches::ToucheRetourMaison), false, nullptr},
        {{6}, "the automatic mode key", Riche, Touche(&ClsIntTouches::ToucheModeAuto), false, nullptr},
        {{50}, "the stop key", Riche, Touche(&ClsIntTouches::ToucheArret), false, nullptr},
        {{51}, "the formation key", Riche, Touche(&ClsIntTouches::ToucheDefinirFormation), false, nullptr},
        {{44}, "the treasure key", Riche, Touche(&ClsIntTouches::ToucheTrouverTresor), false, nullptr},
        {{37}, "the first resource key", Riche, [](Monde& w) { w.Touche(w.touches->ToucheTrouverRessource[0]); }, false, nullptr},
        // Orders given by the keys, the chat line's words, the confirmation box or the manufacture
        // queue, through their writers.
        {{30}, "an object made (the manufacture queue's tick)", [](Monde& w) { SaMaison(w, "Menuiserie"); }, [](Monde& w) { MC::Commande_Creer_Objet(w.a, 0); }, false, Sorti},
        {{81}, "walking silently", Riche, [](Monde& w) { MC::Commande_Aller_A_Silencieux(w.a, 200, 200); }, false, nullptr},
        {{82}, "the fief-founding word", Riche, [](Monde& w) { MC::Commande_Fonder_Fief(w.a); }, false, nullptr},
        {{84}, "the alliance left (confirmation box)", Riche, [](Monde& w) { MC::Commande_Attaquer_Allies(w.a); }, false, nullptr},
        // Orders that move no goods, given by their writers (the keys, the ring, the chat line): two
        // runs change no more goods than one.
        {{38, 39}, "the nearest character attacked", Riche, [](Monde& w) { MC::Commande_Attaquer_Perso_Proche(w.a, false, false, false, false); }, false, nullptr},
        {{40, 41}, "the nearest house attacked", Riche, [](Monde& w) { MC::Commande_Attaquer_Maison_Proche(w.a, false, false, false, false); }, false, nullptr},
        {{42, 43}, "the nearest castle attacked", Riche, [](Monde& w) { MC::Commande_Attaquer_Chateau_Proche(w.a, false, false, false, false); }, false, nullptr},
        {{55}, "a row selected for trade", Riche, [](Monde& w) { MC::Commande_Ressources_Prendre_Commerce(w.a, 0, 5, false); }, false, nullptr},
        {{56}, "a row put back from trade", [](Monde& w) { Riche(w); w.A().Ressources_Prendre(0, 10, false, false); }, [](Monde& w) { MC::Commande_Ressources_Prendre_Commerce(w.a, 0, 5, true); }, false, nullptr},
        {{61}, "the manufacture stopped", [](Monde& w) { SaMaison(w, "Menuiserie"); }, [](Monde& w) { MC::Commande_Arreter_Fabrication(w.a); }, false, nullptr},
        {{77}, "money selected", Riche, [](Monde& w) { MC::Commande_Argent_Prendre(w.a, 100); }, false, nullptr},
        {{78}, "an attitude", Riche, [](Monde& w) { MC::Commande_Attitude(w.a, 1); }, false, nullptr},
        {{80}, "a said line", Riche, [](Monde& w) { MC::Commande_Dire_Texte(w.a, "Bonjour"); }, false, nullptr},
        // The soldier keys' removal of a selected soldier, through its writer.
        {{36}, "a soldier removed", Chef, [](Monde& w) { MC::Commande_Tuer_Perso(w.a, w.e.Persos.Nombre() - 1); }, true, Mort},
        // The local game's hour word (no network peer may send it).
        {{86}, "the hour word", Riche, [](Monde& w) { MC::Commande_Heure(w.a, 12); }, false, nullptr},
    };
    return t;
}

// The codes no row above gives, with where their two inputs before a tick are tested.
const std::map<int16_t, const char*>& Ailleurs() {
    static const std::map<int16_t, const char*> m = [] {
        std::map<int16_t, const char*> x;
        // The inventory window's moves and the objects at the cursor: ClicsInventaireTest plays
        // them paused, a tick per frame and a tick per gesture, and counts every object.
        for (int16_t c : {10, 11, 13, 52, 53, 65, 67, 68, 70, 71, 72, 73, 74, 75, 76, 79}) x[c] = "inventory sequences";
        // The map's clicks, through the engine window: OrdresCarteTest gives each twice before the
        // queue runs, paused and not, and counts the goods (the squads' orders among them).
        for (int16_t c : {0, 1, 4, 5, 7, 8, 9, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28})
            x[c] = "the map's clicks";
        x[85] = "the local game's riches word: random gifts, no network peer";
        x[59] = "no writer: a network peer's deposit, tested below";
        return x;
    }();
    return m;
}

// Runs one row in a fresh world: the input given `fois` times, with a tick after each input or only
// once after them all (paused or not), and the world read at the end.
::essai::ReleveBiens Jouer(const Ligne& l, int fois, bool tickChaque, bool pause, std::multiset<int16_t>* donnes = nullptr) {
    Monde w;
    l.preparer(w);
    // The game paused as a player pauses it: the menu key, which opens the menu and stops the ticks.
    if (pause) {
        w.Touche(w.touches->ToucheMenu);
        EXPECT_TRUE(w.e.Jeu && w.e.Jeu->EnPause);
    }
    for (int k = 0; k < fois; ++k) {
        l.donner(w);
        if (tickChaque) MC::Executer_Commandes();
    }
    if (donnes)
        for (const ClsCommande& c : w.e.Commandes) donnes->insert(c.Categorie);
    if (pause) w.Touche(w.touches->ToucheMenu);
    EXPECT_FALSE(w.e.Jeu && w.e.Jeu->EnPause);
    MC::Executer_Commandes();
    return ::essai::Relever_Biens(w.e);
}

TEST(OrdresTable, EveryOrderGivenTwiceBeforeATickEndsAsWithATickBetween) {
    std::set<int16_t> couverts;
    for (const Ligne& l : Table()) couverts.insert(l.codes.begin(), l.codes.end());
    for (const auto& d : MC::Table()) {
        if (d.Executer == nullptr && !d.SecondePartie) continue;
        SCOPED_TRACE(d.Numero);
        EXPECT_EQ(couverts.count(d.Numero) + Ailleurs().count(d.Numero), 1u) << "each order in one row or one list";
    }
    for (const Ligne& l : Table()) {
        SCOPED_TRACE(l.nom);
        const ::essai::ReleveBiens rien = Jouer(l, 0, true, false);
        const ::essai::ReleveBiens une = Jouer(l, 1, true, false);
        const ::essai::ReleveBiens espacees = Jouer(l, 2, true, false);
        if (l.agit) {
            EXPECT_FALSE(une == rien) << "the input does nothing";
        }
        for (bool pause : {true, false}) {
            SCOPED_TRACE(pause ? "paused" : "running");
            std::multiset<int16_t> donnes;
            const ::essai::ReleveBiens serrees = Jouer(l, 2, false, pause, &donnes);
            for (int16_t c : l.codes) EXPECT_EQ(donnes.count(c), 2u) << "both inputs give order " << c << " before the tick";
            EXPECT_TRUE(serrees == espacees) << espacees.Difference(serrees);
        }
    }
}

// The nearest-enemy key sends the character at the nearest enemy the world shows: an enemy kept hidden
// (inside its castle, as a scenario keeps a reserve for later) is no one's nearest enemy, however near.
TEST(OrdresTable, TheNearestEnemyKeySkipsAnEnemyKeptHidden) {
    Monde w;
    Riche(w);
    const int32_t g = w.m.Fief();
    ASSERT_NE(w.e.Fiefs(g).NumeroEquipe, w.e.Fiefs(w.f).NumeroEquipe);
    const int32_t cache = w.m.Perso(0, 96, 64, g);   // 32 pixels away, in its castle
    const int32_t montre = w.m.Perso(0, 64, 300, g);  // 236 pixels away, in the open
    w.e.Persos(cache).DansSonChateau = true;
    w.e.Persos(cache).IndiceChateau = g;
    w.Touche(w.touches->ToucheTrouverAttaquerPerso);
    ASSERT_FALSE(w.e.Commandes.empty()) << "the key gives no order";
    MC::Executer_Commandes();
    EXPECT_EQ(w.A().Action, ActionsPerso::AttaquerPerso);
    EXPECT_EQ(w.A().IndicePerso, montre);
}

// A purchase the character's load has no room for is refused aloud: nothing changes hands and the
// character says the game's comment for a lack of room (comment type 0, the language file's three
// lines), as a worker with full pockets does. With room, the purchase goes through without it.
TEST(OrdresTable, APurchaseRefusedForAFullLoadIsSaid) {
    const std::vector<std::string> manqueDePlace = {"Voilà, c'est fini.", "Plus rien à faire ici.", "Le travail s'arrête là."};
    struct Cas {
        const char* nom;
        Etape preparer;
        int fenetre;
        Point bouton;
    };
    const std::vector<Cas> cas = {
        {"five units from the fief", DansSonChateau, 0, [](ClsIntFenetre& W) { return std::pair{W.BoutonCommercePositionX(1), W.BoutonCommercePositionY(1)}; }},
        {"five units in another's shop", [](Monde& w) { MaisonVoisine(w, "Cabane de bûcheron"); }, 0,
         [](ClsIntFenetre& W) { return std::pair{W.BoutonTransfertStockMaisonPositionX(1), W.BoutonTransfertStockMaisonPositionY(1)}; }},
    };
    for (const Cas& c : cas) {
        for (const bool pleine : {true, false}) {
            SCOPED_TRACE(std::string(c.nom) + (pleine ? ", the load full" : ", room in the load"));
            Monde w;
            c.preparer(w);
            if (pleine)
                for (int32_t r = 0; r < w.P().NombreRessources; ++r) w.A().Definir_ressources(r, w.A().Definir_MaxRessources(r));
            w.A().Parole = true;  // of a race that speaks
            w.A().Definir_Commentaires("");
            const ::essai::ReleveBiens avant = ::essai::Relever_Biens(w.e);
            w.Cliquer(c.fenetre, c.bouton);
            ASSERT_FALSE(w.e.Commandes.empty()) << "the click gives no order";
            MC::Executer_Commandes();
            const ::essai::ReleveBiens apres = ::essai::Relever_Biens(w.e);
            const std::string dit = w.A().Definir_Commentaires();
            const bool manque = std::find(manqueDePlace.begin(), manqueDePlace.end(), dit) != manqueDePlace.end();
            EXPECT_EQ(manque, pleine) << "said: " << dit;
            EXPECT_EQ(apres == avant, pleine) << avant.Difference(apres);
        }
    }
}

// A ghost's keys send it home only to a temple: the home key, and the context key over its own house,
// give order 3 to the ghost of a temple and nothing to the ghost of a workshop, nor of a house whose
// service is another than the temple's (the bounty office's); the order runs for the first only.
TEST(OrdresTable, AGhostsKeysSendItHomeOnlyToATemple) {
    for (const char* type : {"Temple", "Menuiserie", "Bureau des primes"}) {
        for (bool contexte : {false, true}) {
            SCOPED_TRACE(std::string(type) + (contexte ? ", the context key" : ", the home key"));
            Monde w;
            SaMaison(w, type);
            Dehors(w);
            w.A().PositionX = 120;
            w.A().PositionY = 120;
            w.A().Vie = 0;
            w.Touche(contexte ? w.touches->ToucheAction : w.touches->ToucheRetourMaison);
            size_t n = 0;
            for (const ClsCommande& c : w.e.Commandes) n += c.Categorie == 3 ? 1 : 0;
            if (std::string(type) == "Bureau des primes") {
                ASSERT_GT(w.e.Maisons(w.a).Service, 1);
            }
            EXPECT_EQ(n, std::string(type) == "Temple" ? 1u : 0u);
            // The order itself, written by hand (as a network player may send it), is run for the
            // temple's ghost only.
            w.e.Commandes.clear();
            const int16_t action = w.A().Action;
            MC::Commande_Rentrer_Maison(w.a, false);
            MC::Executer_Commandes();
            EXPECT_EQ(w.A().Action != action, std::string(type) == "Temple");
        }
    }
}

// An emperor who founds a fief of its own takes the title along: its former fief names no emperor, so
// a citizen who stays is crowned through the castle window's crown and pays the title's price, while
// the founder is still its new fief's emperor. The secession is the order the chat line's word gives,
// run by the queue.
TEST(OrdresTable, AnEmperorsSecessionLeavesItsFormerFiefsTitleFreeForTheCrown) {
    Monde w;
    DansSonChateau(w);
    ClsJeuPerso& B = w.e.Persos(w.b);
    w.e.Fiefs(w.f).Empereur = w.b;
    B.Empereur = true;
    const int32_t fiefs = w.e.Fiefs.Nombre();
    MC::Commande_Fonder_Fief(w.b);
    MC::Executer_Commandes();
    ASSERT_EQ(w.e.Fiefs.Nombre(), fiefs + 1);
    const int32_t n = fiefs;
    ASSERT_EQ(B.NumeroFief, n);
    EXPECT_EQ(w.e.Fiefs(w.f).Empereur, -1);
    EXPECT_EQ(w.e.Fiefs(n).Empereur, w.b);
    EXPECT_TRUE(B.Empereur);

    const double prix = w.e.Fiefs(w.f).Empereur_Prix(w.P());
    ASSERT_GT(prix, 0);
    ASSERT_GE(w.A().Definir_Argent(), prix);
    const double argent = w.A().Definir_Argent();
    w.Cliquer(0, [](ClsIntFenetre& W) { return std::pair{W.BoutonEmpereur_PositionX(), W.BoutonEmpereur_PositionY()}; });
    ASSERT_EQ(w.e.Commandes.size(), 1u);
    EXPECT_EQ(w.e.Commandes[0].Categorie, 83);
    MC::Executer_Commandes();
    EXPECT_EQ(w.e.Fiefs(w.f).Empereur, w.a);
    EXPECT_TRUE(w.A().Empereur);
    EXPECT_DOUBLE_EQ(w.A().Definir_Argent(), argent - prix);
    // The founder, of another fief now, keeps its own fief's title.
    EXPECT_TRUE(B.Empereur);
    EXPECT_EQ(w.e.Fiefs(n).Empereur, w.b);
}

// A client's castle windows in an allied castle: the sale, the purchase and the repairs its player
// gives there, received by the server and run by its queue, trade with that castle's fief, not with
// the player's own; when the allied fief leaves the alliance between the record's arrival and the tick,
// the record changes nothing.
TEST(OrdresTable, AClientsCastleWindowTradesInAnAlliedCastleGoToThatCastle) {
    struct Cas {
        const char* nom;
        ClsCommande record;
        double ressource, tresor;  // what a's first resource and the trading fief's treasury gain
    };
    const Cas table[] = {
        {"five units sold", ClsCommande{35, 0, "0", "5"}, -5, 0},
        {"five units bought", ClsCommande{57, 0, "0", "5"}, 5, 0},
        {"50 coins for the repairs", ClsCommande{60, 0, "50", ""}, 0, 50},
    };
    for (const Cas& c : table) {
        for (const bool allie : {true, false}) {
            SCOPED_TRACE(std::string(c.nom) + (allie ? ", allied" : ", the alliance left before the tick"));
            Monde w;
            w.Reseau();
            Riche(w);
            const int32_t g = FiefAllie(w);
            for (const int32_t k : {w.f, g}) w.e.Fiefs(k).Definir_ressources(0, 50);
            w.A().DansUnChateau = true;
            w.A().IndiceChateau = g;
            const ::essai::ReleveBiens avant = ::essai::Relever_Biens(w.e);
            const double argent = w.A().Definir_Argent(), porte = w.A().Definir_ressources(0);
            const double stocks[2] = {w.e.Fiefs(w.f).Definir_ressources(0), w.e.Fiefs(g).Definir_ressources(0)};
            const double tresors[2] = {w.e.Fiefs(w.f).Argent, w.e.Fiefs(g).Argent};
            w.client->Envoyer({MC::kCategorieMessageCommande, c.record.Categorie, w.a, 0, c.record.Var1,
                               c.record.Var2.empty() ? " " : c.record.Var2},
                              w.serveur->Id());
            (*w.serveur)->Message_Lire(false);
            ASSERT_EQ(w.e.Commandes.size(), 1u);
            if (!allie) w.e.Fiefs(g).NumeroEquipe = w.e.Fiefs(w.f).NumeroEquipe + 7;
            MC::Executer_Commandes();
            if (!allie) {
                const ::essai::ReleveBiens apres = ::essai::Relever_Biens(w.e);
                EXPECT_TRUE(apres == avant) << avant.Difference(apres);
                continue;
            }
            EXPECT_DOUBLE_EQ(w.A().Definir_ressources(0) - porte, c.ressource);
            EXPECT_DOUBLE_EQ(w.e.Fiefs(w.f).Definir_ressources(0), stocks[0]);
            EXPECT_DOUBLE_EQ(w.e.Fiefs(w.f).Argent, tresors[0]);
            EXPECT_DOUBLE_EQ(w.e.Fiefs(g).Definir_ressources(0) - stocks[1], -c.ressource);
            EXPECT_DOUBLE_EQ(w.e.Fiefs(g).Argent - tresors[1], c.tresor);
            const double paye = w.A().Definir_Argent() - argent;
            if (c.record.Categorie == 35) EXPECT_GT(paye, 0);
            else if (c.record.Categorie == 57) EXPECT_LT(paye, 0);
            else EXPECT_DOUBLE_EQ(paye, -c.tresor);
        }
    }
}

// A client's crown record (83) acts on the title of the castle its character stands in only when
// that castle is its own fief's: sent from an allied castle, whose window shows the allied fief's
// title, it is refused; sent from the own castle but run by the server's queue once the character
// stands in the allied castle, it changes nothing; sent and run in the own castle, it crowns the
// character in its own fief for the title's price. Both fiefs' titles and treasuries and the
// character's money are read.
TEST(OrdresTable, AClientsCrownActsOnlyInItsOwnFiefsCastle) {
    struct Cas {
        const char* nom;
        bool envoiAllie, executionAllie;  // where a stands when the record is sent, when it runs
    };
    const Cas table[] = {
        {"sent from the allied castle", true, true},
        {"sent from the own castle, run in the allied castle", false, true},
        {"sent and run in the own castle", false, false},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        Monde w;
        w.Reseau();
        Riche(w);
        const int32_t g = FiefAllie(w);
        for (const int32_t k : {w.f, g}) ASSERT_EQ(w.e.Fiefs(k).Empereur, -1);
        const auto placer = [&](bool allie) {
            w.A().DansSonChateau = !allie;
            w.A().DansUnChateau = allie;
            w.A().IndiceChateau = allie ? g : w.f;
        };
        const double prix = w.e.Fiefs(w.f).Empereur_Prix(w.P());
        ASSERT_GT(prix, 0);
        ASSERT_GE(w.A().Definir_Argent(), prix);
        placer(c.envoiAllie);
        const ::essai::ReleveBiens avant = ::essai::Relever_Biens(w.e);
        const double argent = w.A().Definir_Argent();
        const double tresors[2] = {w.e.Fiefs(w.f).Argent, w.e.Fiefs(g).Argent};
        w.client->Envoyer({MC::kCategorieMessageCommande, 83, w.a, 0, " ", " "}, w.serveur->Id());
        (*w.serveur)->Message_Lire(false);
        EXPECT_EQ(w.e.Commandes.size(), c.envoiAllie ? 0u : 1u);
        placer(c.executionAllie);
        MC::Executer_Commandes();
        EXPECT_EQ(w.e.Fiefs(g).Empereur, -1);
        EXPECT_DOUBLE_EQ(w.e.Fiefs(w.f).Argent, tresors[0]);
        EXPECT_DOUBLE_EQ(w.e.Fiefs(g).Argent, tresors[1]);
        if (c.executionAllie) {
            EXPECT_EQ(w.e.Fiefs(w.f).Empereur, -1);
            EXPECT_FALSE(w.A().Empereur);
            EXPECT_DOUBLE_EQ(w.A().Definir_Argent(), argent);
            placer(c.envoiAllie);
            const ::essai::ReleveBiens apres = ::essai::Relever_Biens(w.e);
            EXPECT_TRUE(apres == avant) << avant.Difference(apres);
        } else {
            EXPECT_EQ(w.e.Fiefs(w.f).Empereur, w.a);
            EXPECT_TRUE(w.A().Empereur);
            EXPECT_DOUBLE_EQ(w.A().Definir_Argent(), argent - prix);
        }
    }
}

// The records are those the row's input gives while the character still may; the character then
// fails the condition, and a client playing it sends them to the server.
TEST(OrdresTable, EveryOrderWithAConditionSentByANetworkPlayerForACharacterThatFailsItChangesNothing) {
    std::vector<std::pair<const char*, std::function<void(Monde&, std::vector<ClsCommande>&)>>> cas;
    for (const Ligne& l : Table()) {
        if (!l.echouer) continue;
        cas.push_back({l.nom, [&l](Monde& w, std::vector<ClsCommande>& r) {
                           l.preparer(w);
                           l.donner(w);
                           r.assign(w.e.Commandes.begin(), w.e.Commandes.end());
                           w.e.Commandes.clear();
                           l.echouer(w);
                       }});
    }
    // The map's orders, which the engine window's table gives by clicks: their records written here.
    cas.push_back({"4 a house laid by a dead character", [](Monde& w, std::vector<ClsCommande>& r) {
                       Riche(w);
                       MC::Commande_Creer_Maison(w.a, 320, 192, TypeNomme(w.P(), "Menuiserie"));
                       r.assign(w.e.Commandes.begin(), w.e.Commandes.end());
                       w.e.Commandes.clear();
                       Mort(w);
                   }});
    cas.push_back({"4 a house laid without money", [](Monde& w, std::vector<ClsCommande>& r) {
                       Riche(w);
                       MC::Commande_Creer_Maison(w.a, 320, 192, TypeNomme(w.P(), "Menuiserie"));
                       r.assign(w.e.Commandes.begin(), w.e.Commandes.end());
                       w.e.Commandes.clear();
                       Fauche(w);
                   }});
    // The forge belongs to the second epoch; the fief is in its first.
    cas.push_back({"4 a house of an epoch the fief has not reached", [](Monde& w, std::vector<ClsCommande>& r) {
                       Riche(w);
                       ASSERT_EQ(w.e.Fiefs(w.f).Epoque, 0);
                       ASSERT_TRUE(w.A().PeutConstruire_Maison(TypeNomme(w.P(), "Forge"), w.P()));
                       MC::Commande_Creer_Maison(w.a, 320, 192, TypeNomme(w.P(), "Forge"));
                       r.assign(w.e.Commandes.begin(), w.e.Commandes.end());
                       w.e.Commandes.clear();
                   }});
    cas.push_back({"9 the selection sold out of the castle", [](Monde& w, std::vector<ClsCommande>& r) {
                       DansSonChateau(w);
                       w.A().ObjetSelectionne = 0;
                       MC::Commande_Vendre_ObjetsSelectionnees(w.a, w.f);
                       r.assign(w.e.Commandes.begin(), w.e.Commandes.end());
                       w.e.Commandes.clear();
                       Dehors(w);
                   }});
    // The deposit that has no writer: 34 without its maximum, away from home.
    cas.push_back({"59 a deposit from afar", [](Monde& w, std::vector<ClsCommande>& r) {
                       SaMaison(w, "Cabane de bûcheron");
                       Dehors(w);
                       r = {ClsCommande{59, w.a, "5", ""}};
                   }});
    std::set<int16_t> conditionnes;
    for (const auto& [nom, preparer] : cas) {
        SCOPED_TRACE(nom);
        Monde w;
        w.Reseau();
        std::vector<ClsCommande> records;
        preparer(w, records);
        ASSERT_FALSE(records.empty()) << "the input gave no order";
        const ::essai::ReleveBiens avant = ::essai::Relever_Biens(w.e);
        for (const ClsCommande& c : records) {
            conditionnes.insert(c.Categorie);
            w.client->Envoyer({MC::kCategorieMessageCommande, c.Categorie, c.Indice, 0, c.Var1.empty() ? " " : c.Var1,
                               c.Var2.empty() ? " " : c.Var2},
                              w.serveur->Id());
        }
        (*w.serveur)->Message_Lire(false);
        MC::Executer_Commandes();
        const ::essai::ReleveBiens apres = ::essai::Relever_Biens(w.e);
        EXPECT_TRUE(apres == avant) << avant.Difference(apres);
    }
    // Every order with a condition a network player may send is among them.
    for (int16_t c : {4, 9, 29, 30, 31, 33, 34, 35, 36, 47, 48, 57, 58, 59, 60, 62, 63, 64, 83}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(conditionnes.count(c), 1u);
    }
}

// A deposit into the own house, as the inventory window writes it (the deposit naming the cell, then
// the emptying of the cell) and as a hostile client may send it (the deposit alone, again and again):
// each unit that goes into the house leaves the bag, locally and from a client, and the world holds
// as many rations, as much money and as many resources as before.
TEST(OrdresTable, ADepositIntoTheOwnHouseTakesTheUnitItPutsWhateverTheRecords) {
    using Records = std::function<std::vector<ClsCommande>(Monde&)>;
    const Records depotSeul = [](Monde& w) { return std::vector<ClsCommande>(3, ClsCommande{69, w.a, "0", "True"}); };
    // The window's Ctrl click on the first cell, its records taken before they run.
    const Records fenetre = [](Monde& w) {
        w.Cliquer(kInventaire, [](ClsIntFenetre& W) { return std::pair{W.BoutonsObjetsPositionX(0), W.BoutonsObjetsPositionY(0)}; },
                  false, true);
        std::vector<ClsCommande> r(w.e.Commandes.begin(), w.e.Commandes.end());
        w.e.Commandes.clear();
        std::multiset<int16_t> codes;
        for (const ClsCommande& c : r) codes.insert(c.Categorie);
        EXPECT_EQ(codes, (std::multiset<int16_t>{66, 69}));
        return r;
    };
    const Records fenetreDeuxFois = [fenetre](Monde& w) {
        std::vector<ClsCommande> r = fenetre(w);
        const std::vector<ClsCommande> encore = fenetre(w);
        r.insert(r.end(), encore.begin(), encore.end());
        return r;
    };
    struct Cas {
        const char* nom;
        bool client;
        int16_t rations;   // in the first cell at the start
        Records records;
        int32_t deposees;  // in the house at the end, worked out by hand
    };
    const std::vector<Cas> table = {
        {"a client's deposit alone, three times, of a lone ration", true, 1, depotSeul, 1},
        {"a client's deposit alone, three times, of three rations", true, 3, depotSeul, 3},
        {"a client's window, a Ctrl click", true, 3, fenetre, 1},
        {"a client's window, a Ctrl click's records sent twice", true, 3, fenetreDeuxFois, 2},
        {"the local window, a Ctrl click", false, 3, fenetre, 1},
        {"the local window, a Ctrl click's records given twice", false, 3, fenetreDeuxFois, 2},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        Monde w;
        if (c.client) w.Reseau();
        RationsChezSoi(w);
        w.A().Objet_Inventaire_Nombre(0, c.rations);
        const BiensMonde avant = BiensMonde::Compter(w.e);
        const std::vector<ClsCommande> records = c.records(w);
        ASSERT_FALSE(records.empty());
        if (c.client) {
            for (const ClsCommande& r : records)
                w.client->Envoyer({MC::kCategorieMessageCommande, r.Categorie, r.Indice, 0, r.Var1.empty() ? " " : r.Var1,
                                   r.Var2.empty() ? " " : r.Var2},
                                  w.serveur->Id());
            (*w.serveur)->Message_Lire(false);
        } else {
            w.e.Commandes.assign(records.begin(), records.end());
        }
        MC::Executer_Commandes();
        const BiensMonde apres = BiensMonde::Compter(w.e);
        EXPECT_EQ(apres.objets, avant.objets) << "before: " << avant << "; after: " << apres;
        EXPECT_EQ(apres.argent, avant.argent);
        EXPECT_EQ(apres.ressources, avant.ressources);
        int32_t maison = 0;
        for (int16_t k = 0; k < w.SaMaison().Definir_Nombre_Objet_Inventaire(); ++k)
            maison += w.SaMaison().Definir_ObjetsInventaire(k) == kRation ? 1 : 0;
        EXPECT_EQ(maison, c.deposees);
        EXPECT_EQ(w.A().Objet_Inventaire_Actif(0) ? w.A().Objet_Inventaire_Nombre(0) : 0, c.rations - c.deposees);
    }
}

// Only the emptying written with the deposit, on the same cell, is passed over: a client's emptying of
// another cell right after a deposit still runs (one ration into the house, the other cell's ration
// gone, as asked).
TEST(OrdresTable, AnEmptyingOfAnotherCellAfterADepositStillRuns) {
    Monde w;
    w.Reseau();
    RationsChezSoi(w);
    w.A().Objet_Inventaire_Nombre(0, 1);
    w.A().Objet_Inventaire_Charger(1, kRation, w.P());
    for (const ClsCommande& r : {ClsCommande{69, w.a, "0", "True"}, ClsCommande{66, w.a, "1", ""}})
        w.client->Envoyer({MC::kCategorieMessageCommande, r.Categorie, r.Indice, 0, r.Var1, r.Var2.empty() ? " " : r.Var2},
                          w.serveur->Id());
    (*w.serveur)->Message_Lire(false);
    MC::Executer_Commandes();
    int32_t maison = 0;
    for (int16_t k = 0; k < w.SaMaison().Definir_Nombre_Objet_Inventaire(); ++k)
        maison += w.SaMaison().Definir_ObjetsInventaire(k) == kRation ? 1 : 0;
    EXPECT_EQ(maison, 1);
    EXPECT_FALSE(w.A().Objet_Inventaire_Actif(0));
    EXPECT_FALSE(w.A().Objet_Inventaire_Actif(1)) << "the other cell's emptying was passed over";
}

}  // namespace ordres_table
