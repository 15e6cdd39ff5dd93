// A sale from where the character stands, as the player gives it: a click on the map with goods
// selected, in the engine window. The sale goes to the fief whose castle or market the character
// stands in now, whatever castle it attacked or visited before; both fiefs' goods are read by
// ::essai::Relever_Biens. The engine's own tick is held (the clock stands still): the walks are run
// by the logic ticks of SimulationTest between the clicks, the queue by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationGraphique.h"
#include "PartieMoteur.h"
#include "ReleveBiens.h"
#include "TypeNomme.h"
#include "SimulationTest.h"
#include "config/ClsJeuParam.h"
#include "engine/EntreesJoueur.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/ClsJeu.h"
#include "ai/ModIA.h"
#include "characters/ActionsPerso.h"
#include "hud/ClsInterface.h"
#include "platform/display/JournalDessin.h"
#include "windows/ClsIntFenetre.h"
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
        p.Chateau(f, 400, 300);
        p.Chateau(g, 800, 60);
        p.Chateau(h, 60, 560);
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
    ClsJeuPerso& A() { return e.Persos(a); }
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
    std::vector<std::function<void()>> etapes{[&w] { w.p.Vue_Au_Coin(); }};
    for (const auto& x : pas) etapes.push_back([&w, &x] { x(w); });
    w.p.Jouer_Pas(etapes);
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
void ClicAuSol(Vente& w) { w.p.Clic(300, 700); }

struct Cas {
    const char* nom;
    Pas avant;         // where the character went before it came to where it sells
    Pas aller;         // the walk to where it sells
    int32_t Vente::*acheteur;
};

// Clicks: the enemy castle attacked, an allied castle visited.
void Attaque(Vente& w) { w.p.ClicSur(w.e.Chateaux(w.g)); }
void Visite(Vente& w) { w.p.ClicSur(w.e.Chateaux(w.h)); }
void Executer(Vente& w) { w.Executer(); }
void Marcher(Vente& w) {
    w.Executer();
    w.Marcher();
}
// Home by a click on the own castle; into m's market by a click on it.
void Chez(Vente& w) { w.p.ClicSur(w.e.Chateaux(w.f)); }
void AuMarche(Vente& w) { w.p.ClicSur(w.e.Maisons(w.m)); }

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

// The castle windows in an allied castle: they list that castle's fief's stock, and their buttons
// trade with it, as the map's sale from there does: five units sold from the sales window, five
// bought from the castle window's row, 50 coins given for its repairs. Nothing goes to or comes from
// the character's own fief, far away. Each click is given through the engine window on the HUD's
// windows, the queue run as the tick runs it; both sides of the goods and the money are read.
struct Fenetres {
    Vente w;
    std::unique_ptr<ClsInterface> hud;
    Fenetres() {
        ApplicationGraphique();
        hud = std::make_unique<ClsInterface>();
        hud->Init1(0, 1, *w.p.ecran);
        hud->Init2(*w.p.ecran, *w.e.Parametres);
        for (int k : {0, 1}) {
            hud->BoutonsInfos[static_cast<size_t>(k)].Enabled = true;
            hud->Fenetres[static_cast<size_t>(k)].Visible = true;
            hud->Fenetres[static_cast<size_t>(k)].PositionY = 0;  // above the castles, which the walks click
        }
        hud->Fenetres[0].PositionX = 100;
        hud->Fenetres[1].PositionX = 500;
        // The game's characters, as the game's services plug them (the crown's tooltip names the emperor).
        hud->Liens.Personnage = [this](int32_t n) { return w.e.Persos.Contient(n) ? &w.e.Persos(n) : nullptr; };
        w.p.services.interfaces[0] = hud.get();
        for (int32_t k : {w.f, w.g, w.h}) w.e.Fiefs(k).Definir_ressources(0, 50);
    }
    ~Fenetres() { w.p.services.interfaces[0] = nullptr; }
    ClsIntFenetre& W(int k) { return hud->Fenetres[static_cast<size_t>(k)]; }
    void Clic(int32_t x, int32_t y) { w.p.Clic(x + 3, y + 3); }
};

struct Bouton {
    const char* nom;
    std::function<void(Fenetres&)> cliquer;
    int32_t ordre;
    double ressource;  // what the character's first resource gains
    double tresor;     // what the treasury of the fief it trades with gains
};

const Bouton kBoutons[] = {
    {"five units sold from the sales window",
     [](Fenetres& f) { f.Clic(f.W(1).BoutonCommercePositionX(1), f.W(1).BoutonCommercePositionY(1)); }, 35, -5, 0},
    {"five units bought from the castle window",
     [](Fenetres& f) { f.Clic(f.W(0).BoutonCommercePositionX(1), f.W(0).BoutonCommercePositionY(1)); }, 57, 5, 0},
    {"50 coins given for the castle's repairs",
     [](Fenetres& f) { f.Clic(f.W(0).BoutonRestaurationPositionX(1), f.W(0).BoutonRestaurationPositionY(1)); }, 60, 0, 50},
};

// What happens between the click and the tick that runs its order.
struct Entre {
    const char* nom;
    std::function<void(Vente&)> faire;
    bool agit;
};

const Entre kEntre[] = {
    {"nothing", [](Vente&) {}, true},
    {"the allied castle falls", [](Vente& v) { v.e.Chateaux(v.h).Definir_Vie(0); }, false},
    {"the allied fief leaves the alliance", [](Vente& v) { v.e.Fiefs(v.h).NumeroEquipe = v.e.Fiefs(v.g).NumeroEquipe; }, false},
};

// Plays one button of the windows at one place, something happening between the click and the tick,
// and reads both sides: the character's first resource and money, each fief's stock and treasury.
void JouerBouton(const Bouton& b, const Entre& entre, const Pas& aller, const std::function<void(Vente&)>& verifierLieu) {
    Fenetres f;
    Vente& w = f.w;
    ::essai::ReleveBiens avant, apres;
    Pas pas = aller;
    pas.push_back([&](Vente& v) {
        verifierLieu(v);
        avant = ::essai::Relever_Biens(v.e);
        v.ordres.clear();
    });
    pas.push_back([&](Vente&) { b.cliquer(f); });
    pas.push_back([&](Vente& v) {
        entre.faire(v);
        v.Executer();
        apres = ::essai::Relever_Biens(v.e);
    });
    Jouer(w, pas);
    EXPECT_EQ(w.ordres, std::vector<int32_t>{b.ordre});
    const auto delta = [&](const std::string& nom) { return Valeur(apres, nom) - Valeur(avant, nom); };
    const double ressource = entre.agit ? b.ressource : 0, tresor = entre.agit ? b.tresor : 0;
    EXPECT_DOUBLE_EQ(delta("Persos(0).ressources0"), ressource);
    for (int32_t k : {w.f, w.g, w.h}) {
        const std::string q = "Fiefs(" + std::to_string(k) + ")";
        EXPECT_DOUBLE_EQ(delta(q + ".ressources0"), k == w.h ? -ressource : 0) << q;
        EXPECT_DOUBLE_EQ(delta(q + ".Argent"), k == w.h ? tresor : 0) << q;
    }
    // The character's money: a sale's price in, a purchase's price and the repairs out.
    const double argent = delta("Persos(0).Argent");
    if (!entre.agit) EXPECT_DOUBLE_EQ(argent, 0);
    else if (b.ordre == 35) EXPECT_GT(argent, 0);
    else if (b.ordre == 57) EXPECT_LT(argent, 0);
    else EXPECT_DOUBLE_EQ(argent, -b.tresor);
}

TEST(LieuDeVente, TheCastleWindowsInAnAlliedCastleTradeWithTheCastleTheyList) {
    for (const Bouton& b : kBoutons) {
        for (const Entre& entre : kEntre) {
            SCOPED_TRACE(std::string(b.nom) + ", then " + entre.nom);
            JouerBouton(b, entre, {Visite, Marcher}, [](Vente& v) {
                ASSERT_TRUE(v.A().DansUnChateau);
                ASSERT_EQ(v.A().IndiceChateau, v.h);
            });
        }
    }
}

// The same in m's market, of the allied fief h: the sale and the purchase go to h, whose stock the
// castle page lists there; nothing once the market has fallen or its owner has become an enemy.
TEST(LieuDeVente, TheWindowsInAnAlliedFiefsMarketTradeWithItsOwnersFief) {
    const Entre entres[] = {
        {"nothing", [](Vente&) {}, true},
        {"the market falls", [](Vente& v) { v.e.Maisons(v.m).Definir_Vie(0); }, false},
        {"its owner turns on its allies", [](Vente& v) { v.e.Persos(v.m).NumeroEquipe = v.e.Fiefs(v.g).NumeroEquipe; }, false},
    };
    for (size_t k = 0; k < 2; ++k) {
        const Bouton& b = kBoutons[k];
        for (const Entre& entre : entres) {
            SCOPED_TRACE(std::string(b.nom) + ", then " + entre.nom);
            JouerBouton(b, entre, {AuMarche, Marcher}, [](Vente& v) {
                ASSERT_TRUE(v.A().DansUneMaison);
                ASSERT_EQ(v.A().IndiceMaison, v.m);
            });
        }
    }
}

// What the engine draws on its own surface while the cursor rests at (x, y) of the HUD: the cursor is
// put there in one step, the drawing read in the next (the frames between drawn into the journal).
struct Survol {
    ostra::JournalDessin journal;
    void Pointer(Fenetres& f, int32_t x, int32_t y) {
        journal.Dessiner = false;
        f.w.p.moteur->Ecran().SurfBack.Enregistrer(&journal);
        f.w.p.fenetre.Pointer(x + 3, y + 3);
    }
    void Lire(Fenetres& f) { f.w.p.moteur->Ecran().SurfBack.Enregistrer(nullptr); }
    // The texts drawn exactly so, with the fore colour of each.
    std::vector<uint32_t> Couleurs(const std::string& texte) const {
        std::vector<uint32_t> c;
        for (const ostra::Trace& t : journal.Textes())
            if (t.Texte == texte) c.push_back(t.Etat.CouleurTrait);
        return c;
    }
    bool Texte(const std::string& texte) const { return !Couleurs(texte).empty(); }
    // The row of the cell last drawn at (x, y) from a button sheet (-1: none).
    int32_t Rang(int32_t x, int32_t y) const {
        int32_t rang = -1;
        for (const ostra::Trace& t : journal.Blits()) {
            const bool ici = (t.X == x && t.Y == y) || (t.Destination.Left == x && t.Destination.Top == y);
            if (ici && t.HauteurSource() > 0) rang = t.Source.Top / t.HauteurSource();
        }
        return rang;
    }
};

constexpr uint32_t Rouge = 255;  // the tooltip line of what the character cannot do now

// The castle window's crown acts on the title the window shows. In a's own castle it is f's title:
// the button is drawn on (row 0), the tooltip's price is not red, and a click through the engine
// window takes the title for its price when the queue runs. In the allied castle the window shows
// h's title, which is not a's to take: the button is drawn off (row 1), the tooltip gives h's title
// (its price in red, or its emperor's name), the click gives no order, and the crown's record written
// there anyway (as the key bindings' writer or a network player may write it) changes nothing when it
// runs: no title in either fief, no money spent.
TEST(LieuDeVente, TheCastleWindowsCrownActsOnTheTitleItShows) {
    struct Couronne {
        const char* nom;
        Pas aller;
        bool sienne;       // a stands in its own fief's castle
        bool titreAllie;   // h's title is held by m
    };
    const Couronne table[] = {
        {"a's own castle", {Chez, Marcher}, true, false},
        {"the allied castle, both titles free", {Visite, Marcher}, false, false},
        {"the allied castle, h's title held by m", {Visite, Marcher}, false, true},
    };
    for (const Couronne& c : table) {
        SCOPED_TRACE(c.nom);
        Fenetres f;
        Vente& w = f.w;
        const ClsJeuParam& P = *w.e.Parametres;
        // The epoch banner names the emperor of the fief where the character stands too: off, so that
        // the texts read are the window's and its tooltip's.
        f.hud->AfficherEpoques = false;
        ClsJeuPerso& M = w.e.Persos(w.m);
        M.Nom = "Mireille";
        M.Feminin = true;
        if (c.titreAllie) {
            w.e.Fiefs(w.h).Empereur = w.m;
            M.Empereur = true;
        }
        ASSERT_EQ(w.e.Fiefs(w.f).Empereur, -1);
        ASSERT_EQ(w.e.Fiefs(w.f).Epoque, w.e.Fiefs(w.h).Epoque);
        const int32_t prix = w.e.Fiefs(w.f).Empereur_Prix(P);
        ASSERT_GT(prix, 0);
        ASSERT_LE(prix, 4010) << "a can pay the title";
        const std::string ligneprix = std::to_string(prix) + " " + P.EtiquetteArgent;
        const std::string titreM = P.Epoque_EmpereurNom(w.e.Fiefs(w.h).Epoque, true) + " Mireille";
        const int32_t a = w.a, m = w.m;
        Survol survol;
        ::essai::ReleveBiens avant, apres, force;
        int32_t rang = -2;
        Pas pas = c.aller;
        pas.push_back([&](Vente& v) {
            if (c.sienne) {
                ASSERT_TRUE(v.A().DansSonChateau);
            } else {
                ASSERT_TRUE(v.A().DansUnChateau);
                ASSERT_EQ(v.A().IndiceChateau, v.h);
            }
            survol.Pointer(f, f.W(0).BoutonEmpereur_PositionX(), f.W(0).BoutonEmpereur_PositionY());
        });
        pas.push_back([&](Vente& v) {
            survol.Lire(f);
            rang = survol.Rang(f.W(0).BoutonEmpereur_PositionX(), f.W(0).BoutonEmpereur_PositionY());
            avant = ::essai::Relever_Biens(v.e);
            v.ordres.clear();
        });
        pas.push_back([&](Vente&) { f.Clic(f.W(0).BoutonEmpereur_PositionX(), f.W(0).BoutonEmpereur_PositionY()); });
        std::vector<int32_t> ordres;  // those of the click
        pas.push_back([&](Vente& v) {
            v.Executer();
            apres = ::essai::Relever_Biens(v.e);
            ordres = v.ordres;
            if (!c.sienne) {
                MC::Commande_Empereur_Changer(v.a);
                v.Executer();
                force = ::essai::Relever_Biens(v.e);
            }
        });
        Jouer(w, pas);
        EXPECT_EQ(rang, c.sienne ? 0 : 1) << "the crown button's row";
        if (c.titreAllie) {
            EXPECT_TRUE(survol.Texte(titreM)) << "the tooltip names h's emperor";
            EXPECT_FALSE(survol.Texte(ligneprix)) << "no price for a title that is held";
        } else {
            const std::vector<uint32_t> couleurs = survol.Couleurs(ligneprix);
            ASSERT_FALSE(couleurs.empty()) << "the tooltip's price";
            for (uint32_t k : couleurs)
                if ((k == Rouge) == c.sienne) {
                    ADD_FAILURE() << "the price is " << (c.sienne ? "red" : "not red") << ": the title is "
                                  << (c.sienne ? "" : "not ") << "offered";
                    break;
                }
            EXPECT_FALSE(survol.Texte(titreM));
        }
        const auto delta = [&](const std::string& nom) { return Valeur(apres, nom) - Valeur(avant, nom); };
        const std::string F = "Fiefs(" + std::to_string(w.f) + ")", H = "Fiefs(" + std::to_string(w.h) + ")";
        if (c.sienne) {
            EXPECT_EQ(ordres, std::vector<int32_t>{83});
            EXPECT_EQ(Valeur(apres, F + ".Empereur"), a);
            EXPECT_EQ(Valeur(apres, "Persos(0).Empereur"), 1);
            EXPECT_DOUBLE_EQ(delta("Persos(0).Argent"), -prix);
            EXPECT_DOUBLE_EQ(delta(F + ".Argent"), 0);
            EXPECT_DOUBLE_EQ(delta(H + ".Empereur"), 0);
        } else {
            EXPECT_TRUE(ordres.empty()) << "the click gave order " << ordres.front();
            EXPECT_TRUE(apres == avant) << avant.Difference(apres);
            EXPECT_TRUE(force == avant) << "the crown's record run there: " << avant.Difference(force);
            EXPECT_EQ(Valeur(force, H + ".Empereur"), c.titreAllie ? m : -1);
        }
    }
}

// Every number the castle windows show reads the fief they list. a carries 30 of its first resource
// (room for 70); f's castle holds 50 of it, h's 3. The castle page's row and the tooltip of its
// "everything" purchase button, as the cursor rests on it through the engine window, give the listed
// fief's stock and what that many cost (the rules' sale price times the purchase coefficient): 50 in
// a's own castle, 3 in the allied castle and in the allied fief's market.
TEST(LieuDeVente, TheCastleWindowsNumbersReadTheFiefTheyList) {
    struct Lieu {
        const char* nom;
        Pas aller;
        int32_t stock;
    };
    const Lieu table[] = {
        {"a's own castle", {Chez, Marcher}, 50},
        {"the allied castle", {Visite, Marcher}, 3},
        {"the allied fief's market", {AuMarche, Marcher}, 3},
    };
    for (const Lieu& l : table) {
        SCOPED_TRACE(l.nom);
        Fenetres f;
        Vente& w = f.w;
        const ClsJeuParam& P = *w.e.Parametres;
        w.e.Fiefs(w.h).Definir_ressources(0, 3);
        const double prix = l.stock * P.Ressources_PrixVente(0) * P.CoefficientAchat;
        ASSERT_GT(prix, 0);
        const std::vector<std::string> bulle = {
            P.EtiquetteObjetAcheter + " " + std::to_string(l.stock) + " " + P.Ressources_Nom(0) + "  ",
            P.EtiquettePrix + " : " + std::to_string(static_cast<int64_t>(std::nearbyint(prix)))};
        Survol survol;
        Pas pas = l.aller;
        pas.push_back([&](Vente&) { survol.Pointer(f, f.W(0).BoutonCommercePositionX(2), f.W(0).BoutonCommercePositionY(2)); });
        pas.push_back([&](Vente&) { survol.Lire(f); });
        Jouer(w, pas);
        // The tooltip's two lines, one under the other.
        std::vector<std::string> textes;
        for (const ostra::Trace& t : survol.journal.Textes()) textes.push_back(t.Texte);
        bool vue = false;
        for (size_t k = 0; k + 1 < textes.size(); ++k) vue = vue || (textes[k] == bulle[0] && textes[k + 1] == bulle[1]);
        EXPECT_TRUE(vue) << "the purchase tooltip: " << bulle[0] << " / " << bulle[1];
        // The castle page's first row: its stock at (136, 88) of the window.
        bool ligne = false;
        for (const ostra::Trace& t : survol.journal.Textes())
            if (t.X == f.W(0).PositionX + 136 && t.Y == f.W(0).PositionY + 88) ligne = t.Texte == std::to_string(l.stock);
        EXPECT_TRUE(ligne) << "the castle page's row";
    }
}

// The build bar stays the character's own fief's while the windows show an allied castle's: in h's
// castle, h in its second epoch and f in its first, a building of the second epoch is still one a's
// fief has not reached (the bar's state 2) as the cursor rests on its button through the engine window.
TEST(LieuDeVente, TheBuildBarInAnAlliedCastleKeepsTheOwnFiefsEpoch) {
    Fenetres f;
    Vente& w = f.w;
    const ClsJeuParam& P = *w.e.Parametres;
    w.e.Fiefs(w.h).Epoque = 1;
    ASSERT_EQ(w.e.Fiefs(w.f).Epoque, 0);
    ClsInterface& I = *f.hud;
    I.AfficherBoutonsConstruire = true;
    size_t s = 0;
    while (s < I.TypesBoutonsConstruire.size() && (s == 0 || P.Batiment_NoEpoque(I.TypesBoutonsConstruire[s]) != 2)) ++s;
    ASSERT_LT(s, I.TypesBoutonsConstruire.size()) << "a building of the second epoch on the bar";
    ASSERT_LT(s, I.BoutonsConstruire.size());
    const int16_t t = I.TypesBoutonsConstruire[s];
    for (int16_t r = 0; r < P.NombreRessources; ++r) {
        w.A().Definir_MaxRessources(r, std::max<double>(100, P.Batiment_PrixRessource(t, r)));
        w.A().Definir_ressources(r, P.Batiment_PrixRessource(t, r));
    }
    w.A().Definir_Argent(std::max<double>(4010, P.Batiment_PrixArgent(t)));
    ASSERT_TRUE(w.A().PeutConstruire_Maison(t, P)) << "a can pay for it";
    int16_t etat = -1;
    Jouer(w, {Visite, Marcher,
              [&](Vente& v) {
                  ASSERT_TRUE(v.A().DansUnChateau);
                  ASSERT_EQ(v.A().IndiceChateau, v.h);
                  v.p.fenetre.Pointer(I.BoutonsConstruire[s].PositionX + 3, I.BoutonsConstruire[s].PositionY + 3);
              },
              [&](Vente&) { etat = I.EtatsBoutonsConstruire.at(s); }});
    EXPECT_EQ(etat, 2);
}

// The lists of markets name the markets that stand: m's market, finished before the game began, is
// listed once by each fief of its team once the engine window has started the game (not once by its
// completion and again by the start's listing); struck down by an enemy through the queue and the
// ticks, it leaves every list, and a villager of a's fief sent by the AI to sell goes to its castle,
// not into the ruin beside it.
TEST(LieuDeVente, TheMarketListsNameTheMarketsThatStandFromTheStartToTheirRuin) {
    Vente w;
    auto& e = w.e;
    const int32_t v = w.p.monde.Perso(0, 520, 420, w.f);  // a villager by the market, far from its castle
    const int32_t x = w.p.monde.Perso(0, 620, 420, w.g);  // an enemy beside the market
    const auto liste = [&](int32_t fief) {
        std::vector<int32_t> l;
        for (int32_t k = 1; k <= e.Fiefs(fief).Marches.Count(); ++k) l.push_back(e.Fiefs(fief).Marches(k));
        return l;
    };
    std::vector<int32_t> debut[3], ruine[3];
    bool rasee = false;
    int16_t action = -1;
    Jouer(w, {[&](Vente& z) {
                  for (int k = 0; k < 3; ++k) debut[k] = liste(k == 0 ? z.f : k == 1 ? z.g : z.h);
                  ClsJeuBatiment& marche = e.Maisons(z.m);
                  marche.Definir_Vie(1);
                  MC::Commande_Attaquer_Maison(x, z.m);
                  z.Executer();
                  SimulationTest sim(e);
                  for (int k = 0; k < 2000 && marche.Visible(); ++k) sim.Tick();
                  rasee = !marche.Visible();
                  for (int k = 0; k < 3; ++k) ruine[k] = liste(k == 0 ? z.f : k == 1 ? z.g : z.h);
                  ModIA::Initialiser_IA();
                  ModIA::Aller_Marche_Ou_Chateau(v, true);
                  action = e.Persos(v).Action;
              }});
    EXPECT_EQ(debut[0], std::vector<int32_t>{w.m}) << "a's fief";
    EXPECT_TRUE(debut[1].empty()) << "the enemy fief";
    EXPECT_EQ(debut[2], std::vector<int32_t>{w.m}) << "m's fief";
    ASSERT_TRUE(rasee) << "the enemy razed the market";
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(ruine[k].empty()) << k;
    EXPECT_EQ(action, ActionsPerso::RentrerChateau);
}

// A listed market whose owner has turned on its allies (84, through the queue) is an enemy's shop: a
// villager of a's fief sent by the AI to sell goes to its castle instead; once the owner has died
// (which gives it its fief's team again), the market is an errand of theirs again.
TEST(LieuDeVente, AMarketWhoseOwnerTurnedOnItsAlliesIsNoErrandOfTheirs) {
    Vente w;
    auto& e = w.e;
    const int32_t v = w.p.monde.Perso(0, 520, 420, w.f);  // a villager by the market, far from its castle
    int16_t traitre = -1, mort = -1;
    int32_t visite = -1;
    Jouer(w, {[&](Vente& z) {
                  ModIA::Initialiser_IA();
                  MC::Commande_Attaquer_Allies(z.m);
                  z.Executer();
                  ModIA::Aller_Marche_Ou_Chateau(v, true);
                  traitre = e.Persos(v).Action;
                  e.Persos(v).Arreter();
                  e.Persos(z.m).Vivant(false);
                  ModIA::Aller_Marche_Ou_Chateau(v, true);
                  mort = e.Persos(v).Action;
                  visite = e.Persos(v).IndiceMaison;
              }});
    EXPECT_EQ(traitre, ActionsPerso::RentrerChateau);
    EXPECT_EQ(mort, ActionsPerso::VisiterMaison);
    EXPECT_EQ(visite, w.m);
}

}  // namespace lieu_de_vente
