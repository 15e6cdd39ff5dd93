// Sequences of clicks and drags in the inventory window, given through the HUD's mouse dispatcher a
// frame at a time and carried out by the command queue: the game paused (no tick until the sequence
// ends), a tick after every frame, a tick after every gesture. Whatever the ticks, each sequence ends
// with the objects where the player put them, and no object is made or lost.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ApplicationGraphique.h"
#include "MondeTest.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/IconesObjets.h"
#include "platform/display/JournalDessin.h"
#include "render/devices/ClsPerEcran.h"
#include "windows/ClsIntFenetre.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"

using namespace ostra;

namespace clics_inventaire {

// The default data's objects (Parametres_Objets.ini, numbered from 0): a club and a short sword (one
// hand), a bow (two hands), a wooden shield (one hand), travel rations (stacks of 10).
constexpr int16_t kGourdin = 0, kArc = 1, kBouclier = 2, kRation = 6, kEpee = 8;
// The club's PrixVente in the same file.
constexpr double kPrixGourdin = 8;

const std::map<int16_t, std::string> kNomsObjets = {
    {kGourdin, "gourdin"}, {kArc, "arc"}, {kBouclier, "bouclier"}, {kRation, "ration"}, {kEpee, "epee"}};

struct IconesSansImages : IconesObjets {
    void Charger(const ClsJeuParam&, bool) override {}
};

// Where the character stands.
enum class Lieu { Dehors, SaMaison, SonChateau };

// A button of the inventory window: a cell from 0, an equipment place E(k), the house-inventory
// switch, or a point away from the window; or the building window's button of the k-th object its
// workshop makes, Atelier(k).
constexpr int32_t kBascule = -1, kAilleurs = -3;
constexpr int32_t kCases = 32;  // PersosNombreObjetsInventaire of the default data
constexpr int32_t E(int32_t k) { return kCases + k; }
constexpr int32_t kAtelier = 1000;
constexpr int32_t Atelier(int32_t k) { return kAtelier + k; }

struct Geste {
    enum Genre { Clic, ClicDroit, CtrlClic, Glisser } genre;
    int32_t de;
    int32_t vers = 0;
};
Geste Clic(int32_t b) { return {Geste::Clic, b}; }
Geste ClicDroit(int32_t b) { return {Geste::ClicDroit, b}; }
Geste CtrlClic(int32_t b) { return {Geste::CtrlClic, b}; }
Geste Glisser(int32_t de, int32_t vers) { return {Geste::Glisser, de, vers}; }

// When the logic ticks run the command queue during a sequence.
enum class Ticks { EnPause, ChaqueImage, ChaqueGeste };
const char* Nom(Ticks t) { return t == Ticks::EnPause ? "en pause" : t == Ticks::ChaqueImage ? "un tick par image" : "un tick par geste"; }

// A tiny world, its character, its house and a HUD with the inventory window shown.
struct MondeClics {
    MondeTest m{20, 15};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    ClsJeuPerso& A = e.Persos(a);
    std::unique_ptr<ClsInterface> hud;
    ClsJeuBatiment dehors;
    ClsJeuBatiment* maison = nullptr;
    Lieu lieu = Lieu::Dehors;
    SurfaceEnregistreuse s{1024, 768, false};

    MondeClics() {
        ApplicationGraphique();
        e.LargeurVue = 1024, e.HauteurVue = 768;
        ClsPerEcran ecran;
        ecran.Width(1024);
        ecran.Height(768);
        hud = std::make_unique<ClsInterface>();
        hud->Liens.Icones = [] { return std::make_unique<IconesSansImages>(); };
        hud->Init1(0, 1, ecran);
        hud->Init2(ecran, P());
        hud->Liens.NombreTouchesObjets = [] { return int16_t{10}; };
        ModCommandes::Initialiser_Commandes();
        for (ClsIntFenetre& w : hud->Fenetres) w.PositionX = 100, w.PositionY = 50;
        // The inventory alone: the building window would open over it at the same place.
        if (!hud->BoutonsInfos.empty()) hud->BoutonsInfos[0].Enabled = false;
        W().Visible = true;
        for (int16_t t = 0; t < P().NombreTypeBatiments && !maison; ++t)
            if (P().Batiment_Nom(t) == "Menuiserie") maison = &m.Maison(a, t, 96, 96);
        EXPECT_NE(maison, nullptr);
        // What the character gets goes into its bag: it does not put it on by itself.
        A.IA_Equiper = false;
    }

    // The place of the club among the objects the joinery makes.
    int32_t PlaceGourdin() {
        for (int16_t k = 0; k < P().Batiment_NombreObjetsFabriques(maison->TypeBatiment); ++k)
            if (P().Batiment_ObjetFabrique(maison->TypeBatiment, k) == kGourdin) return k;
        ADD_FAILURE() << "the joinery makes no club";
        return 0;
    }
    // The building window shown beside the inventory.
    void MontrerAtelier() {
        hud->BoutonsInfos[0].Enabled = true;
        hud->Fenetres[0].Visible = true;
        hud->Fenetres[0].PositionX = 560;
    }

    const ClsJeuParam& P() { return m.Parametres(); }
    static const ClsJeuParam& P_() { return *Etat().Parametres; }
    ClsIntFenetre& W() { return hud->Fenetres[4]; }
    const ClsJeuBatiment& Batiment() { return lieu == Lieu::SaMaison ? *maison : dehors; }

    void Placer(Lieu l) {
        lieu = l;
        A.DansSaMaison = l == Lieu::SaMaison;
        A.DansSonChateau = l == Lieu::SonChateau;
        A.IndiceMaison = l == Lieu::SaMaison ? maison->Numero : -1;
    }

    std::pair<int32_t, int32_t> Point(int32_t b) {
        if (b == kAilleurs) return {900, 700};
        if (b == kBascule) return {W().BoutonInventaireMaison_PositionX() + 3, W().BoutonInventaireMaison_PositionY() + 3};
        if (b >= kAtelier) {
            const ClsIntFenetre& w = hud->Fenetres[0];
            return {w.BoutonsObjetsPositionX(b - kAtelier) + 3, w.BoutonsObjetsPositionY(b - kAtelier) + 3};
        }
        return {W().BoutonsObjetsPositionX(b) + 3, W().BoutonsObjetsPositionY(b) + 3};
    }

    // One frame as the engine makes it: the HUD drawn, then its dispatcher with the buttons of the
    // frame (a press comes on its own frame, a button held afterwards reads as held).
    void Image(int32_t b, bool presse, bool tenu, bool droit = false, bool ctrl = false) {
        hud->Afficher(0, 0, A, Batiment(), *maison, dehors, e.Fiefs(f), false, P(), s, 0, 0, 1024, 768);
        const auto [x, y] = Point(b);
        float X = static_cast<float>(x), Y = static_cast<float>(y), Z = 0;
        int32_t bouton = 0;
        int16_t batiment = -1, touche = 0;
        bool g = presse && !droit, d = presse && droit, eg = tenu && !droit, ed = tenu && droit, armee = false;
        std::vector<int32_t> selection;
        hud->Interieur_Boutons(0, X, Y, Z, bouton, batiment, A, Batiment(), *maison, e.Fiefs(f), P(), s, g, d, eg, false, ed, touche,
                               ctrl, false, false, armee, selection, true, 0, 0, 1024, 768);
    }

    void Jouer(const std::vector<Geste>& gestes, Ticks ticks) {
        const auto image = [&](int32_t b, bool presse, bool tenu, bool droit = false, bool ctrl = false) {
            Image(b, presse, tenu, droit, ctrl);
            if (ticks == Ticks::ChaqueImage) ModCommandes::Executer_Commandes();
        };
        for (const Geste& g : gestes) {
            switch (g.genre) {
                case Geste::Clic: image(g.de, true, false); image(g.de, false, false); break;
                case Geste::ClicDroit: image(g.de, true, false, true); image(g.de, false, false, true); break;
                case Geste::CtrlClic: image(g.de, true, false, false, true); image(g.de, false, false); break;
                case Geste::Glisser:
                    image(g.de, true, false);
                    image(g.de, false, true);
                    image(g.vers, false, true);
                    image(g.vers, false, false);
                    break;
            }
            if (ticks == Ticks::ChaqueGeste) ModCommandes::Executer_Commandes();
        }
        // The game runs on: ticks and frames until nothing waits.
        for (int k = 0; k < 20 && (!e.Commandes.empty() || !hud->ClicsInventaireEnAttente.empty()); ++k) {
            ModCommandes::Executer_Commandes();
            Image(kAilleurs, false, false);
        }
        EXPECT_TRUE(e.Commandes.empty());
        EXPECT_TRUE(hud->ClicsInventaireEnAttente.empty());
    }

    std::string NomObjet(int16_t t) const {
        const auto i = kNomsObjets.find(t);
        return i == kNomsObjets.end() ? std::to_string(t) : i->second;
    }
    // Where every object lies: cells (with their stack), equipment places, the cursor, the house's
    // slots, the workshop's stock, the ground.
    std::string Decrire() const {
        std::string d;
        const auto ajouter = [&](const std::string& ou, int16_t t, int32_t nombre = 1) {
            d += (d.empty() ? "" : " ") + ou + ":" + NomObjet(t) + (nombre > 1 ? "x" + std::to_string(nombre) : "");
        };
        for (int16_t i = 0; i < A.Nombre_Objets_Inventaire(); ++i)
            if (A.Objet_Inventaire_Type(i) >= 0) ajouter("c" + std::to_string(i), A.Objet_Inventaire_Type(i), A.Objet_Inventaire_Nombre(i));
        for (int16_t k = 0; k < A.Nombre_Objets_Equipes(); ++k)
            if (A.Objet_Equipes_Actif(k)) ajouter("E" + std::to_string(k), A.Objet_Equipes_Type(k));
        if (A.ObjetSelectionne >= 0) ajouter("main", A.ObjetSelectionne);
        for (int16_t h = 0; h < maison->Definir_Nombre_Objet_Inventaire(); ++h)
            if (maison->Definir_ObjetsInventaire(h) >= 0) ajouter("h" + std::to_string(h), maison->Definir_ObjetsInventaire(h));
        for (int32_t k = 0; k <= maison->Definir_Nombre_Stock_Objet(); ++k)
            if (maison->Stock_Objets(k) > 0)
                ajouter("stock", P_().Batiment_ObjetFabrique(maison->TypeBatiment, static_cast<int16_t>(k)),
                        static_cast<int32_t>(maison->Stock_Objets(k)));
        for (int32_t t = 1; t <= e.Tresors.Count(); ++t)
            for (int32_t o = 1; o <= e.Tresors(t).Nombre_Objets(); ++o) ajouter("sol", e.Tresors(t).Definir_Objet(o));
        return d;
    }
    // Every object counted once, wherever it lies.
    int32_t Total() const {
        int32_t n = A.ObjetSelectionne >= 0 ? 1 : 0;
        for (int16_t i = 0; i < A.Nombre_Objets_Inventaire(); ++i)
            if (A.Objet_Inventaire_Type(i) >= 0) n += A.Objet_Inventaire_Nombre(i);
        for (int16_t k = 0; k < A.Nombre_Objets_Equipes(); ++k) n += A.Objet_Equipes_Actif(k) ? 1 : 0;
        for (int16_t h = 0; h < maison->Definir_Nombre_Objet_Inventaire(); ++h) n += maison->Definir_ObjetsInventaire(h) >= 0 ? 1 : 0;
        for (int32_t k = 0; k <= maison->Definir_Nombre_Stock_Objet(); ++k) n += static_cast<int32_t>(maison->Stock_Objets(k));
        for (int32_t t = 1; t <= e.Tresors.Count(); ++t) n += e.Tresors(t).Nombre_Objets();
        return n;
    }
};

struct Sequence {
    const char* nom;
    Lieu lieu;
    std::function<void(MondeClics&)> preparer;
    std::vector<Geste> gestes;
    const char* apres;  // where the objects lie at the end, worked out by hand
    int32_t vendus = 0;
};

// The clicks of one sequence act one after the other, each on the objects as the one before left
// them: two clicks between two ticks do what they do with a tick between them.
const Sequence kClics[] = {
    {"the two clubs worn taken one after the other: the second click puts the first back",
     Lieu::Dehors,
     [](MondeClics& t) {
         t.A.Objet_Equipe_Charger(0, kGourdin, *Etat().Parametres);
         t.A.Objet_Equipe_Charger(1, kGourdin, *Etat().Parametres);
     },
     {Clic(E(0)), Clic(E(1))},
     "E0:gourdin E1:gourdin"},
    {"a held club put into two empty cells lands in the first",
     Lieu::Dehors, [](MondeClics& t) { t.A.ObjetSelectionne = kGourdin; },
     {Clic(0), Clic(1)},
     "c0:gourdin"},
    {"two clicks on a stack of three: one ration taken, then put back on it",
     Lieu::Dehors,
     [](MondeClics& t) {
         t.A.Objet_Inventaire_Charger(0, kRation, *Etat().Parametres);
         t.A.Objet_Inventaire_Nombre(0, 3);
     },
     {Clic(0), Clic(0)},
     "c0:rationx3"},
    {"a held bow on two occupied cells: exchanged for the club, the club for the shield",
     Lieu::Dehors,
     [](MondeClics& t) {
         t.A.Objet_Inventaire_Charger(0, kGourdin, *Etat().Parametres);
         t.A.Objet_Inventaire_Charger(1, kBouclier, *Etat().Parametres);
         t.A.ObjetSelectionne = kArc;
     },
     {Clic(0), Clic(1)},
     "c0:arc c1:gourdin main:bouclier"},
    {"a right click equips the club, a click on its emptied cell takes nothing",
     Lieu::Dehors, [](MondeClics& t) { t.A.Objet_Inventaire_Charger(0, kGourdin, *Etat().Parametres); },
     {ClicDroit(0), Clic(0)},
     "E0:gourdin"},
    {"Ctrl drops the club on the ground, a click on its emptied cell takes nothing",
     Lieu::Dehors, [](MondeClics& t) { t.A.Objet_Inventaire_Charger(0, kGourdin, *Etat().Parametres); },
     {CtrlClic(0), Clic(0)},
     "sol:gourdin"},
    {"in the castle Ctrl sells the club, a click on its emptied cell takes nothing",
     Lieu::SonChateau, [](MondeClics& t) { t.A.Objet_Inventaire_Charger(0, kGourdin, *Etat().Parametres); },
     {CtrlClic(0), Clic(0)},
     "",
     1},
    {"at home, a held club put into two empty slots of the house lands in the first",
     Lieu::SaMaison,
     [](MondeClics& t) {
         t.A.ObjetSelectionne = kGourdin;
         t.W().Bascule = 1;
     },
     {Clic(0), Clic(1)},
     "h0:gourdin"},
    {"at home, a club taken from the house and put into another of its slots",
     Lieu::SaMaison,
     [](MondeClics& t) {
         t.maison->Definir_ObjetsInventaire(0, kGourdin);
         t.W().Bascule = 1;
     },
     {Clic(0), Clic(3)},
     "h3:gourdin"},
    {"at home, a held club sent to the house by the switch, then a click on an empty cell",
     Lieu::SaMaison, [](MondeClics& t) { t.A.ObjetSelectionne = kGourdin; },
     {Clic(kBascule), Clic(0)},
     "h0:gourdin"},
    {"in the own joinery, a club taken from its stock by the building window, then from its cell into another",
     Lieu::SaMaison,
     [](MondeClics& t) {
         t.MontrerAtelier();
         EXPECT_EQ(t.PlaceGourdin(), 0);  // the button clicked
         t.maison->Stock_Objets(t.PlaceGourdin(), 2);
     },
     {Clic(Atelier(0)), Clic(0), Clic(4)},
     "c4:gourdin stock:gourdin"},
    // The window writes the deposit and the emptying of its cell; the deposit takes its unit itself,
    // and the emptying written with it takes no second one.
    {"at home, Ctrl moves two rations of a stack of three into the house, one a click",
     Lieu::SaMaison,
     [](MondeClics& t) {
         t.A.Objet_Inventaire_Charger(0, kRation, *Etat().Parametres);
         t.A.Objet_Inventaire_Nombre(0, 3);
     },
     {CtrlClic(0), CtrlClic(0)},
     "c0:ration h0:ration h1:ration"},
    {"at home, Ctrl moves the club into the joinery's stock, a click on its emptied cell takes nothing",
     Lieu::SaMaison, [](MondeClics& t) { t.A.Objet_Inventaire_Charger(0, kGourdin, *Etat().Parametres); },
     {CtrlClic(0), Clic(0)},
     "stock:gourdin"},
    {"at home, Ctrl moves the house's club into the inventory, then it is taken from the cell and put back",
     Lieu::SaMaison,
     [](MondeClics& t) {
         t.maison->Definir_ObjetsInventaire(0, kGourdin);
         t.W().Bascule = 1;
     },
     {CtrlClic(0), Clic(kBascule), Clic(0), Clic(2)},
     "c2:gourdin"},
};

// Pressed on an object, moved and let go: the object goes where it is let go, as a second click
// there would put it; let go where it cannot go, it goes back where it was taken.
const Sequence kGlisser[] = {
    {"the club dragged onto the empty first hand is worn",
     Lieu::Dehors, [](MondeClics& t) { t.A.Objet_Inventaire_Charger(0, kGourdin, *Etat().Parametres); },
     {Glisser(0, E(0))},
     "E0:gourdin"},
    {"the sword dragged onto the first hand, both hands full: the club it replaces comes back into the bag",
     Lieu::Dehors,
     [](MondeClics& t) {
         t.A.Objet_Inventaire_Charger(0, kEpee, *Etat().Parametres);
         t.A.Objet_Equipe_Charger(0, kGourdin, *Etat().Parametres);
         t.A.Objet_Equipe_Charger(1, kBouclier, *Etat().Parametres);
     },
     {Glisser(0, E(0))},
     "c0:gourdin E0:epee E1:bouclier"},
    {"the club dragged into an empty cell",
     Lieu::Dehors, [](MondeClics& t) { t.A.Objet_Inventaire_Charger(0, kGourdin, *Etat().Parametres); },
     {Glisser(0, 5)},
     "c5:gourdin"},
    {"the worn club dragged into a cell is put away there",
     Lieu::Dehors, [](MondeClics& t) { t.A.Objet_Equipe_Charger(0, kGourdin, *Etat().Parametres); },
     {Glisser(E(0), 3)},
     "c3:gourdin"},
    {"a ration dragged onto a stack of rations joins it",
     Lieu::Dehors,
     [](MondeClics& t) {
         t.A.Objet_Inventaire_Charger(0, kRation, *Etat().Parametres);
         t.A.Objet_Inventaire_Nombre(0, 3);
         t.A.Objet_Inventaire_Charger(1, kRation, *Etat().Parametres);
         t.A.Objet_Inventaire_Nombre(1, 4);
     },
     {Glisser(0, 1)},
     "c0:rationx2 c1:rationx5"},
    {"a ration dragged onto a full stack goes back onto its own",
     Lieu::Dehors,
     [](MondeClics& t) {
         t.A.Objet_Inventaire_Charger(0, kRation, *Etat().Parametres);
         t.A.Objet_Inventaire_Nombre(0, 3);
         t.A.Objet_Inventaire_Charger(1, kRation, *Etat().Parametres);
         t.A.Objet_Inventaire_Nombre(1, 10);
     },
     {Glisser(0, 1)},
     "c0:rationx3 c1:rationx10"},
    {"the club let go away from the window goes back into its cell",
     Lieu::Dehors, [](MondeClics& t) { t.A.Objet_Inventaire_Charger(0, kGourdin, *Etat().Parametres); },
     {Glisser(0, kAilleurs)},
     "c0:gourdin"},
    {"pressed and let go on the same cell is a click: the club stays at the cursor, a second click puts it down",
     Lieu::Dehors, [](MondeClics& t) { t.A.Objet_Inventaire_Charger(0, kGourdin, *Etat().Parametres); },
     {Glisser(0, 0), Clic(E(0))},
     "E0:gourdin"},
    {"at home, the club dragged onto the switch goes into the house",
     Lieu::SaMaison, [](MondeClics& t) { t.A.Objet_Inventaire_Charger(0, kGourdin, *Etat().Parametres); },
     {Glisser(0, kBascule)},
     "h0:gourdin"},
    {"at home, the house's club dragged into another of its slots",
     Lieu::SaMaison,
     [](MondeClics& t) {
         t.maison->Definir_ObjetsInventaire(0, kGourdin);
         t.W().Bascule = 1;
     },
     {Glisser(0, 4)},
     "h4:gourdin"},
};

void Verifier(MondeClics& t, const Sequence& q, Ticks ticks) {
    SCOPED_TRACE(std::string(q.nom) + ", " + Nom(ticks));
    t.Placer(q.lieu);
    q.preparer(t);
    const int32_t avant = t.Total();
    const double argent = t.A.Definir_Argent();
    t.Jouer(q.gestes, ticks);
    EXPECT_EQ(t.Decrire(), q.apres);
    EXPECT_EQ(t.Total(), avant - q.vendus);
    EXPECT_DOUBLE_EQ(t.A.Definir_Argent(), argent + kPrixGourdin * q.vendus);
}

class ClicsInventaireSequences : public testing::TestWithParam<Ticks> {};

TEST_P(ClicsInventaireSequences, ClickSequencesEndWhereTheObjectsWerePutAndNoneIsMadeOrLost) {
    for (const Sequence& q : kClics) {
        MondeClics t;
        Verifier(t, q, GetParam());
    }
}

TEST_P(ClicsInventaireSequences, ADragPutsTheObjectWhereItIsLetGoOrBackWhereItWasTaken) {
    for (const Sequence& q : kGlisser) {
        MondeClics t;
        Verifier(t, q, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Ticks, ClicsInventaireSequences, testing::Values(Ticks::EnPause, Ticks::ChaqueImage, Ticks::ChaqueGeste));

// Paused at home, the house's club taken, then a click to exchange it for the house's shield: the
// character leaves home before that click's turn. The click was given to the house's side, which no
// longer counts: it is not carried out, and the shield is not lost. The pick-up itself, given at home,
// runs only at home: away, the club stays in its slot.
TEST(ClicsInventaireMaison, AWaitingClickOnTheHousesSideIsDroppedOnceTheCharacterHasLeftHome) {
    MondeClics t;
    t.Placer(Lieu::SaMaison);
    t.maison->Definir_ObjetsInventaire(0, kGourdin);
    t.maison->Definir_ObjetsInventaire(1, kBouclier);
    t.W().Bascule = 1;
    const int32_t avant = t.Total();
    for (const int32_t b : {0, 1}) {
        t.Image(b, true, false);
        t.Image(b, false, false);
    }
    EXPECT_EQ(t.hud->ClicsInventaireEnAttente.size(), 1u);
    t.Placer(Lieu::Dehors);
    for (int k = 0; k < 3; ++k) {
        ModCommandes::Executer_Commandes();
        t.Image(kAilleurs, false, false);
    }
    EXPECT_TRUE(t.hud->ClicsInventaireEnAttente.empty());
    EXPECT_TRUE(t.e.Commandes.empty());
    EXPECT_EQ(t.Decrire(), "h0:gourdin h1:bouclier");
    EXPECT_EQ(t.Total(), avant);
}

}  // namespace clics_inventaire
