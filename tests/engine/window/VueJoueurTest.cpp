// The player's view in a running game: what lies under the cursor, clicks turned into queued orders,
// the soldier-selection drag, the order of a frame's drawing (one view and two), the banner, and how
// many frames an input event takes to be drawn and obeyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <string>

#include "ApplicationGraphique.h"
#include "PartieMoteur.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuCommentaires.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/EntreesJoueur.h"
#include "engine/ModCommandes.h"
#include "hud/ClsInterface.h"
#include "engine/window/LiensInterface.h"
#include "hud/ServicesInterface.h"
#include "platform/display/JournalDessin.h"
#include "render/AffichageMonde.h"
#include "render/devices/ClsPerClavier.h"
#include "world/ModTresors.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuTresors.h"
#include "world/ClsJeuEffet.h"
#include "windows/ClsIntFenetre.h"

namespace {

using ostra::GenreTrace;

class Vue : public ::testing::Test {
protected:
    PartieMoteur p{40, 30};
    EtatJeu& e = p.e;
    int32_t f0 = 0, f1 = 0, moi = 0, ennemi = 0, gisement = 0, tresor = 0;
    int16_t typeMaison = -1;

    void SetUp() override {
        f0 = p.monde.Fief(0);
        f1 = p.monde.Fief(0);
        moi = p.monde.Perso(0, 100, 100, f0);
        e.Persos(moi).Joueur = 1;
        ennemi = p.monde.Perso(0, 400, 100, f1);
        gisement = p.monde.Gisement(0, 600, 300);
        tresor = ModTresors::Ajouter_Tresor(800, 200);
        // A building type the character can pay for once it is rich.
        auto& c = e.Persos(moi);
        c.Definir_Argent(100000);
        for (int16_t r = 0; r < e.Parametres->NombreRessources; ++r) c.Definir_ressources(r, c.Definir_MaxRessources(r));
        for (int16_t t = 0; t < e.Parametres->NombreTypeBatiments && typeMaison < 0; ++t)
            if (c.PeutConstruire_Maison(t, *e.Parametres) && e.Parametres->Batiment_Largeur(t) > 0) typeMaison = t;
        ASSERT_GE(typeMaison, 0);
    }

    // Runs the game and calls `f` once, after its first frame, with player 0's view at the map's
    // top-left corner (screen and map coordinates then agree), then ends the game.
    void Pendant(const std::function<void()>& f) {
        p.ApresImage = [&](int64_t n) {
            if (n != 1) return;
            p.moteur->Definir_ScrollingAuto(0, false);
            p.moteur->Definir_DecalageX(0, 0);
            p.moteur->Definir_DecalageY(0, 0);
            e.NumeroPersoJoueur = moi;
            e.OrigineVueX = 0;
            f();
        };
        p.FinApresImages(1);
        p.Jouer();
    }

    EntreesJoueur& J() { return p.moteur->Entrees(0); }

    // Player 0's cursor kind at a screen point, with the target found.
    std::pair<int16_t, int32_t> Genre(float x, float y, bool ctrl = false) {
        auto& j = J();
        j.SourisX = x;
        j.SourisY = y;
        j.Ctrl = ctrl;
        p.moteur->Type_Souris(0);
        return {j.TypeSouris, j.IndiceCible};
    }

    // Player 0's input of one frame, all flags down but those given, turned into orders.
    void Frame(const std::function<void(EntreesJoueur&)>& regler) {
        auto& j = J();
        j.CliqueGauche = j.CliqueDroit = j.CliqueMilieu = false;
        j.CliqueEnfonceGauche = j.CliqueEnfonceDroit = j.CliqueEnfonceMilieu = false;
        j.RelacheGauche = j.RelacheDroit = false;
        regler(j);
        e.NumeroPersoJoueur = moi;
        p.moteur->Ordres_Joueur(0);
    }
};

// ---- The minimap of the HUD's map window.

// The engine window plugs the interface's services into its views: the minimap moves player 0's view
// as its own setters do and switches the automatic follow off; one player's screen is not shared.
TEST_F(Vue, TheInterfacesMinimapMovesThePlayersViewAndStopsItsFollow) {
    AffichageMonde affichage;
    ServicesInterface services(affichage, *p.ecran);
    Brancher_Interface_Moteur(services, *p.moteur);
    ASSERT_TRUE(services.Moteur.DeplacerVue);
    ASSERT_TRUE(services.Moteur.EcranPartage);
    Pendant([&] {
        // Where the engine's own setters put the view for the point (700, 300).
        p.moteur->Definir_DecalageX(0, 700);
        p.moteur->Definir_DecalageY(0, 300);
        const int32_t x = p.moteur->Definir_DecalageX(0), y = p.moteur->Definir_DecalageY(0);
        ASSERT_NE(x, 0);
        p.moteur->Definir_DecalageX(0, 0);
        p.moteur->Definir_DecalageY(0, 0);
        p.moteur->Definir_ScrollingAuto(0, true);
        services.Moteur.DeplacerVue(0, 700, 300);
        EXPECT_EQ(p.moteur->Definir_DecalageX(0), x);
        EXPECT_EQ(p.moteur->Definir_DecalageY(0), y);
        EXPECT_FALSE(p.moteur->Definir_ScrollingAuto(0));
        EXPECT_FALSE(services.Moteur.EcranPartage());
    });
}

// With two local players the minimap leaves the view alone only while they share one screen: on a
// split screen each player's minimap moves that player's view.
struct VueDeuxJoueurs : Vue {
    // Whether the interface's services saw a shared screen at frames 2 to 5, and the screen split.
    std::pair<bool, bool> Partage(bool separes) {
        AffichageMonde affichage;
        ServicesInterface services(affichage, *p.ecran);
        Brancher_Interface_Moteur(services, *p.moteur);
        p.services.deuxJoueurs = true;
        p.services.preparer = [&] { e.Jeu->Definir_Mode2JoueursEcranSepares(separes); };
        bool partage = true, divise = false;
        p.ApresImage = [&](int64_t n) {
            if (n < 2) return;
            partage = partage && services.Moteur.EcranPartage();
            divise = divise || p.moteur->EcranDivise();
        };
        p.FinApresImages(5);
        p.Jouer();
        return {partage, divise};
    }
};

TEST_F(VueDeuxJoueurs, OnOneSharedScreenTheMinimapLeavesTheViewAlone) {
    const auto [partage, divise] = Partage(false);
    ASSERT_FALSE(divise);
    EXPECT_TRUE(partage);
}

TEST_F(VueDeuxJoueurs, OnASplitScreenEachMinimapMovesItsView) {
    const auto [partage, divise] = Partage(true);
    ASSERT_TRUE(divise);
    EXPECT_FALSE(partage);
}

// ---- Cursor kinds.

TEST_F(Vue, TheCursorKindTellsWhatLiesUnderTheCursor) {
    Pendant([&] {
        auto& m = p.monde.Maison(moi, typeMaison, 200, 300);
        const auto& P = *e.Parametres;
        const int32_t bw = P.Batiment_Largeur(typeMaison), bh = P.Batiment_Hauteur(typeMaison);
        EXPECT_EQ(Genre(700, 500), std::make_pair(int16_t{0}, Genre(700, 500).second)) << "bare ground";
        EXPECT_EQ(Genre(410, 110), std::make_pair(int16_t{9}, ennemi)) << "an enemy";
        EXPECT_EQ(Genre(605, 305), std::make_pair(int16_t{1}, gisement)) << "a deposit";
        EXPECT_EQ(Genre(805, 205), std::make_pair(int16_t{13}, tresor)) << "a treasure";
        EXPECT_EQ(Genre(205, 305).first, 5) << "own house, built at full life";
        m.Definir_Vie(m.MaxVie / 2.0);
        EXPECT_EQ(Genre(205, 305), std::make_pair(int16_t{4}, moi)) << "own house, damaged";
        EXPECT_EQ(Genre(205, 305, true).first, 5) << "own built house with Ctrl";

        // Placement: the building's box centred on the cursor picture's centre (32 × 32 without a sheet).
        auto& j = J();
        j.NoBouton = typeMaison + 1;
        j.NoBatiment = static_cast<int16_t>(typeMaison + 1);
        EXPECT_EQ(Genre(700, 500).first, GenresCurseur::Placement);
        EXPECT_EQ(Genre(410, 110).first, GenresCurseur::PlacementRefuse) << "over the enemy";
        // Left edge: left = X − bw/2 + 16 must not be below 0.
        const float bord = static_cast<float>(bw / 2.0 - 16);
        EXPECT_EQ(Genre(bord, 600).first, GenresCurseur::Placement);
        EXPECT_EQ(Genre(bord - 1, 600).first, GenresCurseur::PlacementRefuse);
        // Bottom edge of the map (30 cells): bh + Y − 32 may reach the map's height, not pass it.
        const float bas = static_cast<float>(p.moteur->Tick().HauteurCarte() - bh + 32);
        p.moteur->Definir_DecalageY(0, 100000);  // the view at the bottom of the map
        const float dy = static_cast<float>(p.moteur->Definir_DecalageY(0));
        EXPECT_EQ(Genre(700, bas - dy).first, GenresCurseur::Placement);
        EXPECT_EQ(Genre(700, bas - dy + 1).first, GenresCurseur::PlacementRefuse);
        // A building the character cannot pay for: the plain cursor.
        e.Persos(moi).Definir_Argent(0);
        for (int16_t r = 0; r < P.NombreRessources; ++r) e.Persos(moi).Definir_ressources(r, 0);
        ASSERT_FALSE(e.Persos(moi).PeutConstruire_Maison(typeMaison, P));
        EXPECT_EQ(Genre(700, 500 - dy).first, 0);
    });
}

TEST_F(Vue, PlacingDrawsTheOutlineGreenWhereAllowedAndRedElsewhere) {
    Pendant([&] {
        ostra::JournalDessin journal;
        journal.Dessiner = false;
        p.moteur->Ecran().SurfBack.Enregistrer(&journal);
        auto& j = J();
        j.NoBouton = typeMaison + 1;
        j.NoBatiment = static_cast<int16_t>(typeMaison + 1);
        const auto& P = *e.Parametres;
        const double bw = P.Batiment_Largeur(typeMaison), bh = P.Batiment_Hauteur(typeMaison);
        for (const auto& [x, y, couleur] : {std::tuple{700, 500, 0xC000u}, std::tuple{410, 110, 255u}}) {
            journal.Effacer();
            Genre(static_cast<float>(x), static_cast<float>(y));
            const auto boites = journal.DeGenre(GenreTrace::BoiteArrondie);
            ASSERT_EQ(boites.size(), 1u);
            const auto& b = boites[0];
            EXPECT_EQ(b.Etat.CouleurRemplissage, couleur);
            EXPECT_EQ(b.Etat.CouleurTrait, couleur);
            EXPECT_EQ(b.Etat.StyleRemplissage, ostra::HachuresMontantes);
            EXPECT_EQ(b.Destination.Left, ostra::VersEntier32(x - bw / 2 + 16));
            EXPECT_EQ(b.Destination.Top, ostra::VersEntier32(y - bh / 2 + 16));
            EXPECT_EQ(b.Destination.Right, ostra::VersEntier32(x + bw / 2 + 16));
            EXPECT_EQ(b.Destination.Bottom, ostra::VersEntier32(y + bh / 2 + 16));
        }
        p.moteur->Ecran().SurfBack.Enregistrer(nullptr);
    });
}

// ---- Clicks to orders.

TEST_F(Vue, ALeftReleaseOnTheMapQueuesTheOrderOfTheCursorKind) {
    Pendant([&] {
        const auto& c = e.Persos(moi);
        const int32_t autre = p.monde.Perso(0, 900, 600, f0);
        p.monde.Maison(autre, typeMaison, 1000, 700);
        struct Cas {
            int16_t genre;
            int32_t cible;
            int16_t categorie;  // −1: nothing queued
            std::string var1, var2;
        };
        const std::string x = std::to_string(700 - c.Largeur / 2), y = std::to_string(500 - c.Hauteur / 2);
        const Cas cas[] = {
            {0, 0, 0, x, y},
            {1, gisement, 1, std::to_string(gisement), ""},
            {4, moi, 3, "False", ""},
            {4, autre, 18, std::to_string(autre), "True"},
            {5, moi, 3, "True", ""},
            {6, f0, 2, "", ""},
            {7, autre, 18, std::to_string(autre), "False"},
            {8, f1, 19, std::to_string(f1), ""},
            {9, ennemi, 21, std::to_string(ennemi), ""},
            {10, ennemi, 22, std::to_string(ennemi), ""},
            {11, f1, 23, std::to_string(f1), ""},
            {13, tresor, 24, std::to_string(tresor), ""},
            {14, autre, 25, std::to_string(autre), ""},
            {16, 1, 0, x, y},
            {3, 0, -1, "", ""},
            {15, 0, -1, "", ""},
            {17, autre, -1, "", ""},
            {999, 0, -1, "", ""},
        };
        for (const auto& k : cas) {
            e.Commandes.clear();
            J().SourisX = 700;
            J().SourisY = 500;
            J().TypeSouris = k.genre;
            J().IndiceCible = k.cible;
            Frame([&](EntreesJoueur& j) {
                j.RelacheGauche = true;
                j.CliqueArme = true;
            });
            if (k.categorie < 0) {
                EXPECT_TRUE(e.Commandes.empty()) << "kind " << k.genre;
                continue;
            }
            ASSERT_EQ(e.Commandes.size(), 1u) << "kind " << k.genre;
            EXPECT_EQ(e.Commandes[0].Categorie, k.categorie) << "kind " << k.genre;
            EXPECT_EQ(e.Commandes[0].Indice, moi);
            EXPECT_EQ(e.Commandes[0].Var1, k.var1) << "kind " << k.genre;
            EXPECT_EQ(e.Commandes[0].Var2, k.var2) << "kind " << k.genre;
            EXPECT_FALSE(J().CliqueArme);
        }
    });
}

TEST_F(Vue, RightAndMiddleClicksGiveTheLeadersOrderTheRingAndTheGroundAttack) {
    Pendant([&] {
        struct Cas {
            int16_t genre;
            std::string ordre;
        };
        for (const Cas& k : {Cas{9, "0"}, Cas{10, "1"}, Cas{11, "2"}}) {
            e.Commandes.clear();
            J().TypeSouris = k.genre;
            J().IndiceCible = ennemi;
            Frame([](EntreesJoueur& j) {
                j.RelacheDroit = true;
                j.CliqueArme = true;
                j.Shift = true;
            });
            ASSERT_EQ(e.Commandes.size(), 2u) << k.genre;
            EXPECT_EQ(e.Commandes[0].Categorie, 27);
            EXPECT_EQ(e.Commandes[0].Var1, k.ordre);
            EXPECT_EQ(e.Commandes[1].Categorie, 28);
            EXPECT_EQ(e.Commandes[1].Var1, "True");  // Shift
        }
        J().Shift = false;
        // On the ground the radial ring opens on ring button 4, on a deposit on button 1.
        for (const auto& [genre, bouton] : {std::pair{0, 4}, std::pair{1, 1}, std::pair{5, 0}}) {
            J().TypeSouris = static_cast<int16_t>(genre);
            Frame([](EntreesJoueur& j) {
                j.RelacheDroit = true;
                j.CliqueArme = true;
            });
            EXPECT_TRUE(p.services.A("anneau0:" + std::to_string(bouton))) << genre;
        }
        // A right click cancels a placement.
        J().TypeSouris = GenresCurseur::PlacementRefuse;
        Frame([](EntreesJoueur& j) {
            j.RelacheDroit = true;
            j.CliqueArme = true;
        });
        EXPECT_EQ(J().TypeSouris, 0);
        // The middle click attacks the ground at the cursor, kind 1 over an enemy house.
        e.Commandes.clear();
        J().SourisX = 300;
        J().SourisY = 200;
        J().TypeSouris = 10;
        Frame([](EntreesJoueur& j) { j.CliqueMilieu = true; });
        ASSERT_GE(e.Commandes.size(), 2u);
        EXPECT_EQ(e.Commandes[0].Categorie, 7);
        EXPECT_EQ(e.Commandes[0].Var1, std::to_string(300 - e.Persos(moi).Largeur / 2));
        EXPECT_EQ(e.Commandes[1].Var1, "1");
    });
}

TEST_F(Vue, TheInterfacesButtonsActOnReleaseAndTheNextReleaseOnTheMapIsIgnored) {
    Pendant([&] {
        e.Commandes.clear();
        J().CurseurSurInterface = true;
        J().NoBouton = 200;
        Frame([](EntreesJoueur& j) { j.RelacheGauche = true; });
        ASSERT_EQ(e.Commandes.size(), 1u);
        EXPECT_EQ(e.Commandes[0].Categorie, 2);  // back to the castle
        EXPECT_FALSE(J().CliqueArme);
        EXPECT_TRUE(J().IgnorerRelache);
        // The cursor back on the map: a release without a press of its own gives nothing.
        e.Commandes.clear();
        J().CurseurSurInterface = false;
        J().NoBouton = 0;
        J().TypeSouris = 0;
        Frame([](EntreesJoueur& j) { j.RelacheGauche = true; });
        EXPECT_TRUE(e.Commandes.empty());
    });
}

// ---- Soldier selection.

class Selection : public Vue {
protected:
    int32_t s1 = 0, s2 = 0, s3 = 0;
    void Soldats() {
        s1 = p.monde.Perso(0, 150, 100, f0);
        s2 = p.monde.Perso(0, 200, 100, f0);
        s3 = p.monde.Perso(0, 250, 400, f0);
        for (int32_t s : {s1, s2, s3}) e.Persos(s).NumeroChef = moi;
        e.Persos(moi).NombreSoldats = 3;
    }
    bool Glisser(float x0, float y0, float x1, float y1, bool valide, bool ajout = false, bool suppression = false) {
        auto& j = J();
        j.SelectionDebutX = x0;
        j.SelectionDebutY = y0;
        j.SourisX = x1;
        j.SourisY = y1;
        j.RectangleValide = valide;
        return p.moteur->Selectionner_Soldats(0, ajout, suppression, false);
    }
};

TEST_F(Selection, ADragTakesTheSoldiersItTouchesAndSwitchesTheirAIOff) {
    Pendant([&] {
        Soldats();
        e.Commandes.clear();
        EXPECT_TRUE(Glisser(140, 90, 260, 160, true));
        EXPECT_EQ(J().SoldatsSelectionnes, (std::vector<int32_t>{s1, s2}));
        EXPECT_TRUE(J().ArmeeSelectionnee);
        EXPECT_FALSE(J().RectangleValide) << "cleared by every selection";
        ASSERT_EQ(e.Commandes.size(), 2u);
        EXPECT_EQ(e.Commandes[0].Categorie, 6);
        EXPECT_EQ(e.Commandes[0].Indice, s1);
        EXPECT_EQ(e.Commandes[0].Var1, "False");

        // Too small a rectangle: only the first soldier found.
        EXPECT_TRUE(Glisser(140, 90, 260, 160, false));
        EXPECT_EQ(J().SoldatsSelectionnes, (std::vector<int32_t>{s1}));

        // Shift adds, keeping each soldier once; Ctrl removes and gives the AI back.
        EXPECT_TRUE(Glisser(140, 90, 260, 160, true, true));
        EXPECT_EQ(J().SoldatsSelectionnes, (std::vector<int32_t>{s1, s2}));
        e.Commandes.clear();
        EXPECT_TRUE(Glisser(190, 90, 260, 160, true, false, true));
        EXPECT_EQ(J().SoldatsSelectionnes, (std::vector<int32_t>{s1}));
        ASSERT_EQ(e.Commandes.size(), 1u);
        EXPECT_EQ(e.Commandes[0].Indice, s2);
        EXPECT_EQ(e.Commandes[0].Var1, "True");

        // Nobody in the rectangle: the selection is replaced by nothing.
        EXPECT_FALSE(Glisser(600, 600, 700, 700, true));
        EXPECT_TRUE(J().SoldatsSelectionnes.empty());
        EXPECT_FALSE(J().ArmeeSelectionnee);

        // The player's own character alone, on a left release, is no army.
        J().RelacheGauche = true;
        EXPECT_TRUE(Glisser(90, 90, 120, 120, true));
        EXPECT_EQ(J().SoldatsSelectionnes, (std::vector<int32_t>{moi}));
        EXPECT_FALSE(J().ArmeeSelectionnee);
    });
}

TEST_F(Selection, TheRectangleIsLargeEnoughWhenOneSideReachesTheMinimum) {
    Pendant([&] {
        Soldats();
        auto& j = J();
        // No interface: a minimum of 8 × 8 pixels.
        struct Cas {
            float dx, dy;
            bool valide;
        };
        for (const Cas& k : {Cas{7, 7, false}, Cas{8, 0, true}, Cas{0, 8, true}, Cas{-8, 3, true}, Cas{7.5f, -7.5f, false}}) {
            j.SelectionDebutX = 300;
            j.SelectionDebutY = 300;
            j.SourisX = 300 + k.dx;
            j.SourisY = 300 + k.dy;
            j.RectangleValide = !k.valide;
            p.moteur->Dessiner_Image();
            EXPECT_EQ(j.RectangleValide, k.valide) << k.dx << ", " << k.dy;
        }
    });
}

TEST_F(Selection, ADragGivesNoOrderButAClickHeldOverSeveralFramesStillDoes) {
    Pendant([&] {
        Soldats();
        J().TypeSouris = 0;
        J().IgnorerRelache = false;
        auto clic = [&](float x0, float x1, float y0 = 500, float y1 = 500) {
            e.Commandes.clear();
            J().SourisX = x0;
            J().SourisY = y0;
            Frame([](EntreesJoueur& j) { j.CliqueGauche = true; });
            Frame([](EntreesJoueur& j) { j.CliqueEnfonceGauche = true; });
            J().SourisX = x1;
            J().SourisY = y1;
            p.moteur->Dessiner_Image();  // the drawn frame measures the rectangle
            Frame([](EntreesJoueur& j) { j.CliqueEnfonceGauche = true; });
            Frame([](EntreesJoueur& j) { j.RelacheGauche = true; });
        };
        clic(700, 703);  // moved less than the minimum, on bare ground
        ASSERT_EQ(e.Commandes.size(), 1u);
        EXPECT_EQ(e.Commandes[0].Categorie, 0);
        EXPECT_EQ(e.Commandes[0].Var1, std::to_string(703 - e.Persos(moi).Largeur / 2));

        clic(120, 300, 80, 160);  // a real drag over two soldiers and the character itself
        EXPECT_EQ(J().SoldatsSelectionnes, (std::vector<int32_t>{s1, s2, moi}));
        EXPECT_TRUE(J().ArmeeSelectionnee);
        for (const auto& c : e.Commandes) EXPECT_NE(c.Categorie, 0) << "no walk after a drag";

        // With soldiers selected, a click on the ground moves them, not the character.
        e.Commandes.clear();
        J().SourisX = 700;
        J().TypeSouris = 0;
        Frame([](EntreesJoueur& j) { j.RelacheGauche = true; });
        ASSERT_FALSE(e.Commandes.empty());
        for (const auto& c : e.Commandes) EXPECT_TRUE(c.Indice == s1 || c.Indice == s2 || c.Indice == moi) << c.Categorie;
        EXPECT_NE(e.Commandes.front().Indice, moi);
    });
}

// The same drag across the character's fellows, drawn on the recording surface and released: a
// character that leads soldiers sees the white rectangle from the press to the cursor and takes the
// soldiers it touches; one that leads none (a battlefield's allies follow no leader) sees no rectangle,
// since the anchor follows the cursor, takes nobody, and its release walks it there as a click does.
TEST_F(Selection, OnlyALeadersDragShowsARectangleAndSelectsTheNonLeadersReleaseWalks) {
    Pendant([&] {
        Soldats();
        struct Cas {
            bool chef;
            std::vector<ostra::Rect> rectangles;
            std::vector<int32_t> choisis;
        };
        for (const Cas& k : {Cas{true, {ostra::Rect{120, 80, 300, 160}}, {s1, s2, moi}}, Cas{false, {}, {}}}) {
            SCOPED_TRACE(k.chef ? "a leader" : "no soldiers of its own");
            for (int32_t s : {s1, s2, s3}) e.Persos(s).NumeroChef = k.chef ? moi : -1;
            e.Persos(moi).NombreSoldats = k.chef ? 3 : 0;
            e.Commandes.clear();
            J().SoldatsSelectionnes.clear();
            J().ArmeeSelectionnee = false;
            J().IgnorerRelache = false;
            J().TypeSouris = 0;
            J().SourisX = 120;
            J().SourisY = 80;
            Frame([](EntreesJoueur& j) { j.CliqueGauche = true; });
            Frame([](EntreesJoueur& j) { j.CliqueEnfonceGauche = true; });
            J().SourisX = 300;
            J().SourisY = 160;
            Frame([](EntreesJoueur& j) { j.CliqueEnfonceGauche = true; });
            std::vector<ostra::Rect> rectangles;  // the white outlines with an area
            ostra::JournalDessin journal;
            journal.Dessiner = false;
            p.moteur->Ecran().SurfBack.Enregistrer(&journal);
            p.moteur->Dessiner_Image();
            p.moteur->Ecran().SurfBack.Enregistrer(nullptr);
            for (const auto& t : journal.DeGenre(GenreTrace::Boite))
                if (t.Etat.CouleurTrait == 0xFFFFFFu && t.Etat.StyleRemplissage == ostra::RemplissageTransparent &&
                    (t.Destination.Right != t.Destination.Left || t.Destination.Bottom != t.Destination.Top))
                    rectangles.push_back(t.Destination);
            EXPECT_EQ(rectangles, k.rectangles);
            Frame([](EntreesJoueur& j) { j.RelacheGauche = true; });
            EXPECT_EQ(J().SoldatsSelectionnes, k.choisis);
            EXPECT_EQ(J().ArmeeSelectionnee, k.chef);
            std::vector<std::pair<std::string, std::string>> marches;
            for (const auto& c : e.Commandes)
                if (c.Categorie == 0 && c.Indice == moi) marches.emplace_back(c.Var1, c.Var2);
            if (k.chef) {
                EXPECT_TRUE(marches.empty()) << "no walk after a leader's drag";
            } else {
                const auto& c = e.Persos(moi);
                EXPECT_EQ(marches, (std::vector<std::pair<std::string, std::string>>{
                                       {std::to_string(ostra::VersEntier32(300 - c.Largeur / 2.0)),
                                        std::to_string(ostra::VersEntier32(160 - c.Hauteur / 2.0))}}));
            }
        }
    });
}

// A club at the cursor and the inventory window's orders that put it into cell 0 still in the queue
// (two clicks before the tick): a left release on the ground, the character alone or leading its
// soldiers, drops nothing, or the club would lie both in the cell and on the ground. With nothing
// waiting, the club is dropped as before.
TEST_F(Selection, AnObjectAtTheCursorIsNotDroppedWhileTheOrdersThatMoveItWait) {
    Pendant([&] {
        Soldats();
        auto& c = e.Persos(moi);
        const auto objets = [&] {
            int32_t n = c.ObjetSelectionne >= 0 ? 1 : 0;
            for (int16_t i = 0; i < c.Nombre_Objets_Inventaire(); ++i)
                if (c.Objet_Inventaire_Type(i) >= 0) n += c.Objet_Inventaire_Nombre(i);
            for (int32_t t = 1; t <= e.Tresors.Count(); ++t) n += e.Tresors(t).Nombre_Objets();
            return n;
        };
        for (const bool armee : {false, true}) {
            for (const bool attente : {true, false}) {
                SCOPED_TRACE(std::string(armee ? "soldiers selected" : "the character alone") + (attente ? ", orders waiting" : ""));
                e.Commandes.clear();
                c.Objet_Inventaire_Vider_Tout();
                c.ObjetSelectionne = 0;  // a club
                if (attente) {
                    ModCommandes::Commande_Objet_Inventaire_Charger(moi, 0, 0);
                    ModCommandes::Commande_ObjetSelectionne_Fenetre(moi, -1);
                }
                const size_t avant = e.Commandes.size();
                const int32_t total = objets();
                J().SourisX = 700;
                J().SourisY = 500;
                J().TypeSouris = 0;
                J().ArmeeSelectionnee = armee;
                J().SoldatsSelectionnes = armee ? std::vector<int32_t>{s1} : std::vector<int32_t>{};
                Frame([](EntreesJoueur& j) {
                    j.RelacheGauche = true;
                    j.CliqueArme = true;
                });
                std::vector<int16_t> donnees;
                for (size_t k = avant; k < e.Commandes.size(); ++k) donnees.push_back(e.Commandes[k].Categorie);
                EXPECT_EQ(donnees, (attente ? std::vector<int16_t>{} : std::vector<int16_t>{11, 13}));
                ModCommandes::Executer_Commandes();
                EXPECT_EQ(objets(), total);
                EXPECT_EQ(c.ObjetSelectionne, -1);
                EXPECT_EQ(c.Objet_Inventaire_Type(0), attente ? 0 : -1);
            }
        }
    });
}

// ---- The order of a frame's drawing.

// The journal as a list of steps: the fake services' marks by name, what the engine draws itself by kind.
std::vector<std::string> Etapes(const ostra::JournalDessin& journal) {
    static const char* passes[] = {"terrain", "ressources", "batiments", "decors", "tresors",
                                   "persos",  "effets",     "temps",     "degats"};
    std::vector<std::string> etapes;
    for (const auto& t : journal.Traces) {
        std::string nom;
        const uint32_t marque = t.Etat.CouleurTrait - ServicesNotes::MarqueEtape;
        if (t.Genre == GenreTrace::Ligne && marque < 60) {
            if (marque < 9)
                nom = passes[marque];
            else if (marque < 30)
                nom = "messages" + std::to_string(marque - 20);
            else if (marque == 30)
                nom = "curseur";
            else if (marque < 50)
                nom = "bulle" + std::to_string(marque - 40);
            else
                nom = "objet" + std::to_string(marque - 50);
        } else if (t.Genre == GenreTrace::Ellipse) {
            nom = "marqueur";
        } else if (t.Genre == GenreTrace::BoiteArrondie) {
            nom = t.Etat.StyleRemplissage == ostra::HachuresMontantes ? "emplacement"
                  : t.Destination.Top == 0 && t.Destination.Right - t.Destination.Left == 2 ? "separation"
                                                                                              : "marqueur";
        } else if (t.Genre == GenreTrace::Boite && t.Etat.CouleurTrait == 0xFFFFFF &&
                   t.Etat.StyleRemplissage == ostra::RemplissageTransparent && t.Destination.Left == 300) {
            nom = "selection";
        } else if (t.Genre == GenreTrace::Texte) {
            nom = "commentaire";
        } else if (t.Genre == GenreTrace::BltFast || t.Genre == GenreTrace::Blt) {
            nom = t.Feuille.find("VictoireDefaite") != std::string::npos ? "banniere" : "blit";
        } else if (t.Genre == GenreTrace::RemplissageCouleur) {
            continue;
        } else {
            nom = "barres";
        }
        if (etapes.empty() || etapes.back() != nom) etapes.push_back(nom);
    }
    return etapes;
}

TEST_F(Vue, OneViewIsDrawnInItsFixedOrder) {
    Pendant([&] {
        auto& c = e.Persos(moi);
        // Gathering (a load bar), saying something, placing a building, having won.
        c.Action = 2;
        c.RessourceCourante = 0;
        c.Parole = true;
        c.Definir_Commentaires("Bonjour");
        c.TempsDernierCommentaire = p.horloge;
        e.Commentaires->Definir_Afficher(true);
        auto& j = J();
        j.SelectionDebutX = 300;
        j.SelectionDebutY = 300;
        j.SourisX = 700;
        j.SourisY = 500;
        j.CliqueEnfonceGauche = true;
        j.NoBouton = typeMaison + 1;
        j.NoBatiment = static_cast<int16_t>(typeMaison + 1);
        e.VictoiresJoueurs[0] = true;

        ostra::JournalDessin journal;
        journal.Dessiner = false;
        p.moteur->Ecran().SurfBack.Enregistrer(&journal);
        p.moteur->Dessiner_Image();
        p.moteur->Ecran().SurfBack.Enregistrer(nullptr);
        // The banner comes before the outline, the cursor and the tooltip: none lies under it.
        const std::vector<std::string> attendu = {
            "terrain", "ressources", "batiments", "decors", "tresors", "marqueur", "selection", "barres",
            "persos",  "effets",     "temps",     "degats", "commentaire", "messages0", "banniere",
            "emplacement", "curseur", "bulle0"};
        EXPECT_EQ(Etapes(journal), attendu);
    });
}

TEST_F(Vue, ASplitScreenDrawsTwoViewsWithTheDividerBeforeTheRightViewsMarker) {
    p.services.deuxJoueurs = true;
    p.services.preparer = [&] { e.Jeu->Definir_Mode2JoueursEcranSepares(true); };
    // The two players play characters 0 (moi) and 1 (ennemi).
    Pendant([&] {
        ASSERT_EQ(p.moteur->NombreJoueursMO(), 2);
        ASSERT_TRUE(p.moteur->EcranDivise());
        ostra::JournalDessin journal;
        journal.Dessiner = false;
        p.moteur->Ecran().SurfBack.Enregistrer(&journal);
        p.moteur->Dessiner_Image();
        p.moteur->Ecran().SurfBack.Enregistrer(nullptr);
        const std::vector<std::string> attendu = {
            "terrain",    "ressources", "batiments", "decors", "tresors", "marqueur", "persos", "effets",
            "temps",      "degats",     "messages0", "terrain", "ressources", "batiments", "decors", "tresors",
            "separation", "marqueur",   "persos",    "effets",  "temps",      "degats",    "messages1",
            "curseur",    "bulle0",     "curseur",   "bulle1"};
        EXPECT_EQ(Etapes(journal), attendu);
        EXPECT_EQ(e.OrigineVueX, 0) << "the pass ends on the whole screen";
        EXPECT_EQ(e.LargeurVue, p.ecran->Width());
    });
}

TEST_F(Vue, TheBannerShowsVictoryBeforeDefeatCentredOnTheScreen) {
    Pendant([&] {
        struct Cas {
            bool victoire, defaite;
            int32_t rangee;  // the sheet's first row drawn, −1 none
        };
        for (const Cas& k : {Cas{true, false, 0}, Cas{false, true, 200}, Cas{true, true, 0}, Cas{false, false, -1}}) {
            e.VictoiresJoueurs[0] = k.victoire;
            e.DefaitesJoueurs[0] = k.defaite;
            ostra::JournalDessin journal;
            journal.Dessiner = false;
            p.moteur->Ecran().SurfBack.Enregistrer(&journal);
            p.moteur->Dessiner_Image();
            p.moteur->Ecran().SurfBack.Enregistrer(nullptr);
            std::vector<ostra::Trace> bannieres;
            for (const auto& t : journal.Blits())
                if (t.Feuille.find("VictoireDefaite") != std::string::npos) bannieres.push_back(t);
            if (k.rangee < 0) {
                EXPECT_TRUE(bannieres.empty());
                continue;
            }
            ASSERT_EQ(bannieres.size(), 1u);
            EXPECT_EQ(bannieres[0].Source.Top, k.rangee);
            EXPECT_EQ(bannieres[0].LargeurSource(), 320);
            EXPECT_EQ(bannieres[0].HauteurSource(), 200);
            EXPECT_TRUE(bannieres[0].CleSource);
            EXPECT_EQ(bannieres[0].X, (p.ecran->Width() - 320) / 2);
            EXPECT_EQ(bannieres[0].Y, (p.ecran->Height() - 200) / 2);
        }
    });
}

// While the player's yes/no box asks its question, neither the banner nor the map's tooltip is drawn
// over it; both come back once it is closed.
TEST_F(Vue, TheYesNoBoxIsNotHiddenByTheBannerOrTheMapsTooltip) {
    auto hud = std::make_unique<ClsInterface>();
    hud->FenetreConfirmation = std::make_unique<ClsIntConfirmation>();
    hud->DeplacerFenetre = -1;  // no window being dragged
    p.services.interfaces[0] = hud.get();
    Pendant([&] {
        e.VictoiresJoueurs[0] = true;
        for (const bool ouverte : {true, false}) {
            hud->FenetreConfirmation->Affiche = ouverte;
            ostra::JournalDessin journal;
            journal.Dessiner = false;
            p.moteur->Ecran().SurfBack.Enregistrer(&journal);
            p.moteur->Dessiner_Image();
            p.moteur->Ecran().SurfBack.Enregistrer(nullptr);
            const auto etapes = Etapes(journal);
            const bool banniere = std::find(etapes.begin(), etapes.end(), "banniere") != etapes.end();
            const bool bulle = std::find(etapes.begin(), etapes.end(), "bulle0") != etapes.end();
            EXPECT_EQ(banniere, !ouverte) << "box open: " << ouverte;
            EXPECT_EQ(bulle, !ouverte) << "box open: " << ouverte;
        }
    });
    p.services.interfaces[0] = nullptr;
}

// ---- Counted in frames.

TEST_F(Vue, AnEventPumpedAtTheEndOfFrameNIsDrawnByFrameNPlus1AndObeyedAtTheNextTick) {
    p.ecran->Definir_ModeFenetre(true);
    e.Jeu->Definir_AffichageRapide(true);
    std::map<int64_t, std::pair<int32_t, int32_t>> curseur;
    std::map<int64_t, int32_t> ticks;
    std::map<int64_t, size_t> enFile;
    std::map<int64_t, bool> enMarche;
    p.ApresImage = [&](int64_t n) {
        p.horloge += 0.03;  // fast display: the loop does not sleep; ticks follow the clock
        if (n == 1) {
            p.moteur->Definir_ScrollingAuto(0, false);
            p.moteur->Definir_DecalageX(0, 0);
            p.moteur->Definir_DecalageY(0, 0);
        }
        curseur[n] = p.services.positionsCurseur.empty() ? std::pair{-1, -1} : p.services.positionsCurseur.back();
        ticks[n] = p.moteur->DureePartie();
        enFile[n] = e.Commandes.size();
        enMarche[n] = e.Persos(moi).Action == 1;
        // Queued now, delivered by the window at the end of the next frame.
        if (n == 3) p.fenetre.Pointer(700, 500);
        if (n == 4) p.fenetre.EnfoncerBouton(0);
        if (n == 5) p.fenetre.RelacherBouton(0);
    };
    p.FinApresImages(12);
    p.Jouer();
    // The pointer reached the window at the end of frame 4: frame 5 draws it there, frame 4 did not.
    EXPECT_NE(curseur[4], std::make_pair(700, 500));
    EXPECT_EQ(curseur[5], std::make_pair(700, 500));
    // The release reached the window at the end of frame 6: frame 7 queues the walk, and the first
    // tick from frame 7 on runs it.
    for (int64_t n = 1; n <= 6; ++n) {
        EXPECT_EQ(enFile[n], 0u) << n;
        EXPECT_FALSE(enMarche[n]) << n;
    }
    int64_t premierTick = 7;
    while (premierTick <= 12 && ticks[premierTick] == ticks[premierTick - 1]) ++premierTick;
    ASSERT_LE(premierTick, 12);
    for (int64_t n = 7; n < premierTick; ++n) EXPECT_EQ(enFile[n], 1u) << n;
    EXPECT_TRUE(enMarche[premierTick]);
}

// ---- Fires.

TEST_F(Vue, AHouseBelowHalfItsLifeCatchesFireAtTheTickNotAtTheDrawing) {
    Pendant([&] {
        auto& m = p.monde.Maison(moi, typeMaison, 200, 300);
        auto& P = *e.Parametres;
        struct Cas {
            double part;
            bool construite, feu;
        };
        for (const Cas& k : {Cas{0.49, true, true}, Cas{0.5, true, false}, Cas{0.2, false, false}}) {
            m.Construit = k.construite;
            m.Definir_Vie(m.MaxVie * k.part);
            e.EffetsMaisons(moi).Actif = false;
            p.moteur->Dessiner_Image();
            EXPECT_FALSE(e.EffetsMaisons(moi).Actif) << "drawing lights nothing";
            p.moteur->Tick().Allumer_Feux();
            EXPECT_EQ(e.EffetsMaisons(moi).Actif, k.feu) << k.part;
            if (k.feu) {
                EXPECT_EQ(e.EffetsMaisons(moi).Indice, P.EffetMaisonEnFeu);
            }
        }
    });
}

// ---- Two players' devices.

TEST_F(Vue, OnASplitScreenTheKeypadPlayersCursorStaysInTheLeftHalfAndTheMousePlayersInTheRight) {
    p.services.deuxJoueurs = true;
    p.services.preparer = [&] { e.Jeu->Definir_Mode2JoueursEcranSepares(true); };
    const int32_t W = p.ecran->Width();
    float xMax0 = 0, xMin1 = 1e9f;
    p.ApresImage = [&](int64_t n) {
        if (n == 2) p.fenetre.EnfoncerTouche(ClsPerClavier::Pave6);  // player 0 pushes right
        if (n == 3) p.fenetre.Pointer(10, 300);                      // player 1's mouse far left
        if (n > 4) {
            xMax0 = std::max(xMax0, p.moteur->SourisX(0));
            xMin1 = std::min(xMin1, p.moteur->SourisX(1));
        }
    };
    p.ecran->Definir_ModeFenetre(true);
    p.FinApresImages(200);
    p.Jouer();
    ASSERT_TRUE(p.moteur->EcranDivise());
    EXPECT_FLOAT_EQ(xMax0, static_cast<float>(W / 2)) << "the keypad cursor reached the middle and stopped there";
    EXPECT_GE(xMin1, static_cast<float>(W / 2));
}

// Not split (the two characters stand 300 pixels apart and the split screen is not forced), the
// keypad player's cursor is bounded by the whole screen: it crosses the middle up to the right edge.
TEST_F(Vue, OnASharedScreenTheKeypadPlayersCursorReachesTheRightEdge) {
    p.services.deuxJoueurs = true;
    p.services.preparer = [&] { e.Jeu->Definir_Mode2JoueursEcranSepares(false); };
    const int32_t W = p.ecran->Width();
    float xMax0 = 0;
    bool divise = false;
    p.ApresImage = [&](int64_t n) {
        if (n == 2) p.fenetre.EnfoncerTouche(ClsPerClavier::Pave6);
        if (n > 4) xMax0 = std::max(xMax0, p.moteur->SourisX(0));
        divise |= p.moteur->EcranDivise();
    };
    p.ecran->Definir_ModeFenetre(true);
    p.FinApresImages(800);
    p.Jouer();
    ASSERT_FALSE(divise);
    EXPECT_FLOAT_EQ(xMax0, static_cast<float>(W));
}

// ---- Screenshots.

TEST_F(Vue, TheWholeMapIsSavedScreenByScreenFromTheBackSurface) {
    Pendant([&] {
        // A map of 40 × 30 cells of 32 pixels (1280 × 960) on a 1024 × 768 screen: two columns and two
        // rows of screens, the last of each drawn at the map's far edge.
        ASSERT_EQ(p.moteur->Tick().LargeurCarte(), 1280);
        ASSERT_EQ(p.ecran->Width(), 1024);
        p.moteur->GigaCapture();
        for (const char* nom : {"Capture000.bmp", "Capture001.bmp", "Capture002.bmp", "Capture003.bmp"})
            EXPECT_TRUE(p.monde.Dossier().Existe(nom)) << nom;
        EXPECT_FALSE(p.monde.Dossier().Existe("Capture004.bmp"));
        EXPECT_EQ(p.moteur->Definir_DecalageX(0), 1280 - 1024);
        EXPECT_EQ(p.moteur->Definir_DecalageY(0), 960 - 768);
        const std::string bmp = p.monde.Dossier().Lire("Capture003.bmp");
        ASSERT_GT(bmp.size(), 54u);
        EXPECT_EQ(bmp.substr(0, 2), "BM");
    });
}

// On a split screen the capture's screens start at the map's corner all the same: the view is set by
// its left edge, not centred on half the screen.
TEST_F(Vue, TheWholeMapCaptureStartsAtTheCornerOnASplitScreen) {
    Pendant([&] {
        p.moteur->Tick().EcranDivise = true;
        p.moteur->GigaCapture();
        EXPECT_TRUE(p.monde.Dossier().Existe("Capture003.bmp"));
        EXPECT_FALSE(p.monde.Dossier().Existe("Capture004.bmp"));
        // The last screen lies at the map's far edge: 1280 - 1024 and 960 - 768.
        EXPECT_EQ(p.moteur->Definir_DecalageX(0), 1280 - 1024);
        EXPECT_EQ(p.moteur->Definir_DecalageY(0), 960 - 768);
    });
}

// ---- The frame counter.

TEST_F(Vue, TheFrameCounterIsPublishedOnceASecondWithAtLeastTwoDigits) {
    e.Jeu->Definir_Vitesse(5);
    e.Jeu->Definir_FPS(5);
    std::vector<std::string> textes;
    p.ApresImage = [&](int64_t) {
        if (textes.empty() || textes.back() != p.moteur->TexteFPS()) textes.push_back(p.moteur->TexteFPS());
    };
    p.FinApresTicks(17);  // a little over three seconds
    p.Jouer();
    // Nothing for the first second, then about five drawings a second, written on two digits.
    ASSERT_GE(textes.size(), 2u);
    EXPECT_EQ(textes.front(), "");
    for (size_t i = 1; i < textes.size(); ++i) {
        ASSERT_EQ(textes[i].size(), 2u) << textes[i];
        EXPECT_EQ(textes[i][0], '0') << textes[i];
        EXPECT_GE(textes[i][1], '4');
    }
    EXPECT_GE(p.moteur->MaxFPS, 4);
    EXPECT_LE(p.moteur->MaxFPS, 6);
}

// ---- Markers, progress bars, speech.

// The journal of one drawing of the engine, pixels untouched.
ostra::JournalDessin Dessin(PartieMoteur& p) {
    ostra::JournalDessin journal;
    journal.Dessiner = false;
    p.moteur->Ecran().SurfBack.Enregistrer(&journal);
    p.moteur->Dessiner_Image();
    p.moteur->Ecran().SurfBack.Enregistrer(nullptr);
    return journal;
}

TEST_F(Vue, TheMarkerIsRedInAFightWhiteWhenIdleBlueOtherwiseAndAroundTheBuildingItIsIn) {
    Pendant([&] {
        auto& c = e.Persos(moi);
        const double L = c.Largeur, H = c.Hauteur;
        struct Cas {
            int16_t action;
            uint32_t couleur;
        };
        for (const Cas& k : {Cas{300, 255u}, Cas{0, 0xFFFFFFu}, Cas{100, 0xFFFFFFu}, Cas{1, 0xC00000u}}) {
            c.Action = k.action;
            const auto ellipses = Dessin(p).DeGenre(GenreTrace::Ellipse);
            ASSERT_EQ(ellipses.size(), 1u) << k.action;
            const auto& t = ellipses[0];
            EXPECT_EQ(t.Etat.CouleurTrait, k.couleur) << k.action;
            EXPECT_EQ(t.Etat.StyleRemplissage, ostra::RemplissageTransparent);
            // At the feet: (x + L/12, y + H − L/3 − H/8) to (x + L − L/12, y + H + L/3 − H/6), halves to even.
            EXPECT_EQ(t.Destination.Left, ostra::VersEntier32(100 + L / 12));
            EXPECT_EQ(t.Destination.Top, ostra::VersEntier32(100 + H - L / 3 - H / 8));
            EXPECT_EQ(t.Destination.Right, ostra::VersEntier32(100 + L - L / 12));
            EXPECT_EQ(t.Destination.Bottom, ostra::VersEntier32(100 + H + L / 3 - H / 6));
        }
        // Inside the castle of another fief: a rounded box around that castle.
        auto& chateau = e.Chateaux(f1);
        chateau.PositionX = 500;
        chateau.PositionY = 200;
        chateau.Largeur = 96;
        chateau.Hauteur = 80;
        c.Action = 1;
        c.DansUnChateau = true;
        c.IndiceChateau = f1;
        const auto boites = Dessin(p).DeGenre(GenreTrace::BoiteArrondie);
        ASSERT_FALSE(boites.empty());
        EXPECT_EQ(boites[0].Destination, (ostra::Rect{500, 200, 596, 280}));
        EXPECT_EQ(boites[0].Etat.CouleurTrait, 0xC00000u);
        c.DansUnChateau = false;
    });
}

TEST_F(Vue, TheProgressBarsShowTheWorkOfThePlayersOwnCharacter) {
    Pendant([&] {
        auto& c = e.Persos(moi);
        auto& m = p.monde.Maison(moi, typeMaison, 200, 300);
        auto& P = *e.Parametres;
        const int32_t L = c.Largeur, ML = m.Largeur, MH = m.Hauteur;
        auto& chateau = e.Chateaux(f0);
        chateau.PositionX = 500;
        chateau.PositionY = 200;
        chateau.Largeur = 96;
        chateau.Hauteur = 80;
        // A resource with a raw material and one without.
        int32_t transformee = -1, brute = -1;
        for (int32_t r = 0; r < P.NombreRessources; ++r) {
            if (P.Ressources_TypeMatierePremiere(r) >= 0 && transformee < 0) transformee = r;
            if (P.Ressources_TypeMatierePremiere(r) < 0 && brute < 0) brute = r;
        }
        // The outline of each gauge: (left, top, right, bottom) on the screen.
        auto barres = [&] {
            std::vector<ostra::Rect> r;
            ostra::JournalDessin journal;
            journal.Dessiner = false;
            p.moteur->Ecran().SurfBack.Enregistrer(&journal);
            p.moteur->Dessiner_Image();
            p.moteur->Ecran().SurfBack.Enregistrer(nullptr);
            for (const auto& t : journal.DeGenre(GenreTrace::Boite))
                if (t.Etat.StyleRemplissage == ostra::RemplissagePlein && t.Etat.StyleTrait == ostra::TraitPlein &&
                    t.Etat.CouleurRemplissage == 0)
                    r.push_back(t.Destination);
            return r;
        };
        using R = std::vector<ostra::Rect>;
        c.Action = 2;  // gathering: over the character
        c.RessourceCourante = brute;
        EXPECT_EQ(barres(), (R{{100, 95, 100 + L, 100}}));
        c.Action = 102;  // processing in the house: over the house, the raw material on its left
        c.RessourceCourante = brute;
        EXPECT_EQ(barres(), (R{{200, 295, 200 + ML, 300}}));
        if (transformee >= 0) {
            c.RessourceCourante = transformee;
            EXPECT_EQ(barres(), (R{{200, 295, 200 + ML, 300}, {195, 300, 200, 300 + MH}}));
        }
        c.Action = 100;  // at home: the stock on the house's right side, only with stock room
        c.RessourceCourante = -1;
        c.DansSaMaison = true;
        m.MaxStock = 0;
        EXPECT_EQ(barres(), R{});
        m.MaxStock = 50;
        EXPECT_EQ(barres(), (R{{200 + ML, 300, 205 + ML, 300 + MH}}));
        c.DansSaMaison = false;
        // Dead in its own castle: the resurrection bar while a life is left.
        c.Vie = 0;
        c.Action = 400;
        c.DansSonChateau = true;
        c.DureeRessurection = 40;
        c.ResurrectionNombre = 1;
        EXPECT_EQ(barres(), (R{{500, 195, 596, 200}}));
        c.ResurrectionNombre = 0;
        EXPECT_EQ(barres(), R{});
    });
}

TEST_F(Vue, ASpeechTextIsDrawnOverALivingCharacterAndClearedWhenItsTimeIsOver) {
    Pendant([&] {
        auto& c = e.Persos(moi);
        auto& k = *e.Commentaires;
        k.Definir_Afficher(true);
        k.Duree = 0.25f;
        c.Parole = true;
        const std::string texte = "Vingt caracteres ici";  // 20 characters: 5 seconds
        ASSERT_EQ(texte.size(), 20u);
        const float maintenant = p.moteur->Portes().TempsActuel;
        struct Cas {
            bool vivant;
            double age;
            bool dessine, efface;
        };
        for (const Cas& cas : {Cas{true, 4.9, true, false}, Cas{true, 5.1, true, true}, Cas{false, 1, false, false},
                               Cas{false, 5.1, false, true}}) {
            c.Definir_Commentaires("");
            c.Definir_Commentaires(texte);
            c.TempsDernierCommentaire = maintenant - cas.age;
            c.Vie = cas.vivant ? c.Definir_MaxVie() : 0;
            const auto textes = Dessin(p).Textes();
            bool dessine = false;
            for (const auto& t : textes) dessine |= t.Texte == texte;
            EXPECT_EQ(dessine, cas.dessine) << cas.vivant << " " << cas.age;
            EXPECT_EQ(c.Definir_Commentaires().empty(), cas.efface) << cas.vivant << " " << cas.age;
            if (dessine) {
                for (const auto& t : textes) {
                    if (t.Texte != texte) continue;
                    EXPECT_EQ(t.X, 100 + k.DecalageX);
                    EXPECT_EQ(t.Y, 100 + k.DecalageY);
                }
            }
        }
        // An anchor exactly on the view's left edge is not drawn.
        c.Vie = c.Definir_MaxVie();
        c.Definir_Commentaires("");
        c.Definir_Commentaires(texte);
        c.TempsDernierCommentaire = maintenant;
        c.PositionX = -k.DecalageX;
        bool dessine = false;
        for (const auto& t : Dessin(p).Textes()) dessine |= t.Texte == texte;
        EXPECT_FALSE(dessine);
        c.PositionX = 1 - k.DecalageX;
        dessine = false;
        for (const auto& t : Dessin(p).Textes()) dessine |= t.Texte == texte;
        EXPECT_TRUE(dessine);
    });
}

// Two characters fighting side by side both speak: the second text is raised above the first instead of
// being written over it; texts far apart keep their own places.
TEST_F(Vue, SpeechTextsOfCharactersSideBySideDoNotCoverEachOther) {
    Pendant([&] {
        auto& k = *e.Commentaires;
        k.Definir_Afficher(true);
        k.Duree = 10.0f;
        auto& a = e.Persos(moi);
        auto& b = e.Persos(ennemi);
        const float maintenant = p.moteur->Portes().TempsActuel;
        struct Cas {
            int32_t ecart;  // b's place to the right of a's
            const char* texteB;
            int32_t yB;  // where b's text is drawn, from a's anchor
        } cas[] = {
            {10, "Prends ca !", -16},         // one line over one line: 16 pixels higher
            {10, "Aie !#Au secours !", -32},  // two lines: 32 pixels higher
            {300, "Prends ca !", 0},          // apart: in place
        };
        for (const Cas& c : cas) {
            a.PositionX = 100, a.PositionY = 100;
            b.PositionX = 100 + c.ecart, b.PositionY = 100;
            for (auto* perso : {&a, &b}) {
                perso->Parole = true;
                perso->Vie = perso->Definir_MaxVie();
                perso->Definir_Commentaires("");
                perso->TempsDernierCommentaire = maintenant;
            }
            a.Definir_Commentaires("A l'attaque !");
            b.Definir_Commentaires(c.texteB);
            int32_t ya = -1000, yb = -1000, xb = -1000;
            for (const auto& t : Dessin(p).Textes()) {
                if (t.Texte == "A l'attaque !") ya = t.Y;
                if (t.Texte == "Prends ca !" || t.Texte == "Aie !") yb = t.Y, xb = t.X;
            }
            EXPECT_EQ(ya, 100 + k.DecalageY) << c.texteB;
            EXPECT_EQ(xb, 100 + c.ecart + k.DecalageX) << c.texteB;
            EXPECT_EQ(yb, 100 + k.DecalageY + c.yB) << c.texteB << " " << c.ecart;
        }
    });
}

// ---- The sound of an effect.

TEST_F(Vue, AnEffectIsHeardAtItsFirstStepWhenPartOfItIsInTheViewAndTheGameRuns) {
    Pendant([&] {
        auto& P = *e.Parametres;
        // An effect type with a sound loaded.
        int16_t type = -1;
        for (int16_t t = 0; t < P.NombreEffets && type < 0; ++t)
            if (p.son->SonCharge(t)) type = t;
        ASSERT_GE(type, 0);
        const int32_t W = P.Effet_Largeur(type), H = P.Effet_Hauteur(type);
        auto joue = [&](int32_t x, int32_t y, double temps, bool pause) {
            e.Effets.Vider();
            auto effet = std::make_unique<ClsJeuEffet>();
            effet->Indice = type;
            effet->Actif = true;
            effet->Temps = temps;
            effet->PositionX = x;
            effet->PositionY = y;
            e.Effets.Add(std::move(effet));
            p.audio.TerminerEffet(type);
            p.audio.journal.clear();
            e.Jeu->EnPause = pause;
            Dessin(p);
            e.Jeu->EnPause = false;
            return std::count(p.audio.journal.begin(), p.audio.journal.end(), "JouerEffet " + std::to_string(type));
        };
        const int32_t LV = e.LargeurVue;
        EXPECT_EQ(joue(300, 300, 1, false), 1);
        EXPECT_EQ(joue(300, 300, 2, false), 0) << "only at its first step";
        EXPECT_EQ(joue(300, 300, 1, true), 0) << "not in pause";
        EXPECT_EQ(joue(LV + W / 2, 300, 1, false), 1) << "half its frame reaching into the view";
        EXPECT_EQ(joue(LV + W / 2 + 1, 300, 1, false), 0);
        EXPECT_EQ(joue(-W / 2, -H / 2, 1, false), 1);
        EXPECT_EQ(joue(300, -H / 2 - 1, 1, false), 0);
        p.son->Definir_Jouer(false);
        EXPECT_EQ(joue(300, 300, 1, false), 0) << "sounds off";
    });
}

}  // namespace

// ---- Every press and release reaches the game.

// The game paused (no tick runs the queue), the display fast (every frame draws and takes the
// window's events); `evenements` queues the window's events after frame 3, and the orders written
// are counted at the end.
class Rapide : public Vue {
protected:
    void Jouer(const std::function<void(int64_t)>& evenements, int64_t images = 30) {
        p.ecran->Definir_ModeFenetre(true);
        e.Jeu->Definir_AffichageRapide(true);
        p.ApresImage = [&, evenements](int64_t n) {
            p.horloge += 0.02;
            if (n == 1) {
                e.Jeu->EnPause = true;
                p.moteur->Definir_ScrollingAuto(0, false);
                p.moteur->Definir_DecalageX(0, 0);
                p.moteur->Definir_DecalageY(0, 0);
            }
            evenements(n);
        };
        p.FinApresImages(images);
        p.Jouer();
    }
    std::vector<int16_t> Categories() const {
        std::vector<int16_t> c;
        for (const auto& k : e.Commandes) c.push_back(k.Categorie);
        return c;
    }
};

TEST_F(Rapide, AClickWhosePressAndReleaseCameBetweenTwoFramesGivesOneOrderAndTwoClicksTwo) {
    Jouer([&](int64_t n) {
        if (n == 3) {
            p.fenetre.Pointer(700, 500);
            p.fenetre.EnfoncerBouton(0);
            p.fenetre.RelacherBouton(0);
        }
        if (n == 12) {
            p.fenetre.Pointer(600, 400);
            for (int i = 0; i < 2; ++i) {
                p.fenetre.EnfoncerBouton(0);
                p.fenetre.RelacherBouton(0);
            }
        }
    });
    ASSERT_EQ(Categories(), (std::vector<int16_t>{0, 0, 0}));
    const auto& c = e.Persos(moi);
    EXPECT_EQ(e.Commandes[0].Var1, std::to_string(700 - c.Largeur / 2));
    EXPECT_EQ(e.Commandes[1].Var1, std::to_string(600 - c.Largeur / 2));
    EXPECT_EQ(e.Commandes[2].Var1, std::to_string(600 - c.Largeur / 2));
}

TEST_F(Rapide, AKeyTappedBetweenTwoFramesReachesTheKeyBindingsOnceWithItsText) {
    Jouer([&](int64_t n) {
        if (n == 3) {
            p.fenetre.EnfoncerTouche(ClsPerClavier::Echap);
            p.fenetre.RelacherTouche(ClsPerClavier::Echap);
            p.fenetre.EnfoncerTouche(46, "c");
            p.fenetre.RelacherTouche(46);
            p.fenetre.EnfoncerTouche(24, "o");
            p.fenetre.RelacherTouche(24);
        }
    });
    using T = std::vector<std::pair<int16_t, std::string>>;
    EXPECT_EQ(p.services.touches, (T{{ClsPerClavier::Echap, "-"}, {46, "c"}, {24, "o"}}));
}

// Two players on one screen: player 0 plays with the numeric keypad (cursor, and keypad 0, Enter and
// "." as the buttons), player 1 with the mouse; each one's quick clicks give their own orders.
// The window's own pointer and button, a HUD with the inventory shown: pressed on the club of cell 0,
// moved and let go on the first hand's place, the club is worn; nothing stays at the cursor. The same
// with the game running and paused during the drag (resumed afterwards).
class GlisserObjet : public Vue {
protected:
    void Glisser(bool pause) {
        ApplicationGraphique();
        auto& c = e.Persos(moi);
        c.Objet_Inventaire_Charger(0, 0, *e.Parametres);  // a club
        auto hud = std::make_unique<ClsInterface>();
        hud->Init1(0, 1, *p.ecran);
        hud->Init2(*p.ecran, *e.Parametres);
        hud->Liens.NombreTouchesObjets = [] { return int16_t{10}; };
        hud->Fenetres[4].Visible = true;
        p.services.interfaces[0] = hud.get();
        const int32_t m = c.Nombre_Objets_Inventaire();
        p.ecran->Definir_ModeFenetre(true);
        e.Jeu->Definir_AffichageRapide(true);
        p.ApresImage = [&](int64_t n) {
            p.horloge += 0.02;
            if (n == 1) {
                e.Jeu->EnPause = pause;
                p.moteur->Definir_ScrollingAuto(0, false);
            }
            const ClsIntFenetre& w = hud->Fenetres[4];
            const auto pointer = [&](int32_t i) { p.fenetre.Pointer(w.BoutonsObjetsPositionX(i) + 3, w.BoutonsObjetsPositionY(i) + 3); };
            if (n == 3) pointer(0);
            if (n == 5) p.fenetre.EnfoncerBouton(0);
            if (n == 7) pointer(5);
            if (n == 9) pointer(m);
            if (n == 11) p.fenetre.RelacherBouton(0);
            if (n == 20) e.Jeu->EnPause = false;
        };
        p.FinApresImages(40);
        p.Jouer();
        p.services.interfaces[0] = nullptr;
        EXPECT_EQ(c.Objet_Equipes_Type(0), 0);
        EXPECT_TRUE(c.Objet_Equipes_Actif(0));
        EXPECT_EQ(c.Objet_Inventaire_Type(0), -1);
        EXPECT_EQ(c.ObjetSelectionne, -1);
        EXPECT_EQ(c.Objet_NombreType(0), 1);
    }
};

TEST_F(GlisserObjet, AClubDraggedFromItsCellOntoTheFirstHandIsWornTheGameRunning) { Glisser(false); }
TEST_F(GlisserObjet, AClubDraggedFromItsCellOntoTheFirstHandIsWornTheGamePaused) { Glisser(true); }

TEST_F(Rapide, TwoPlayersTheKeypadPlayerWalksAttacksAndSelectsAsTheMousePlayerDoes) {
    p.services.deuxJoueurs = true;
    // Player 0 plays `moi` (character 0), player 1 `ennemi` (character 1); soldiers for player 0.
    const int32_t s1 = p.monde.Perso(0, 150, 100, f0), s2 = p.monde.Perso(0, 200, 100, f0);
    for (int32_t s : {s1, s2}) e.Persos(s).NumeroChef = moi;
    const int32_t autreEnnemi = p.monde.Perso(0, 420, 300, f1);
    float x0 = 0, x0Apres = 0;
    Jouer(
        [&](int64_t n) {
            auto& j0 = p.moteur->Entrees(0);
            auto tap = [&](uint8_t code) {
                p.fenetre.EnfoncerTouche(code);
                p.fenetre.RelacherTouche(code);
            };
            switch (n) {
                case 1:
                    p.moteur->Definir_ScrollingAuto(1, false);
                    p.moteur->Definir_DecalageX(1, 0);
                    p.moteur->Definir_DecalageY(1, 0);
                    break;
                case 2:
                    x0 = j0.SourisX;
                    p.fenetre.EnfoncerTouche(ClsPerClavier::Pave6);  // the keypad cursor goes right
                    break;
                case 8:
                    p.fenetre.RelacherTouche(ClsPerClavier::Pave6);
                    break;
                case 10:
                    x0Apres = j0.SourisX;
                    // Walk: keypad 0 tapped on bare ground.
                    j0.SourisX = 700;
                    j0.SourisY = 500;
                    tap(ClsPerClavier::Pave0);
                    break;
                case 14:
                    // The mouse player walks too.
                    p.fenetre.Pointer(800, 600);
                    p.fenetre.EnfoncerBouton(0);
                    p.fenetre.RelacherBouton(0);
                    break;
                case 18: {
                    // Attack: keypad 0 tapped on an enemy.
                    const auto& c = e.Persos(autreEnnemi);
                    j0.SourisX = static_cast<float>(c.PositionX + c.Largeur / 2);
                    j0.SourisY = static_cast<float>(c.PositionY + c.Hauteur / 2);
                    tap(ClsPerClavier::Pave0);
                    break;
                }
                case 22:
                    // Select: the soldiers get a leader; keypad 0 held while the cursor sweeps them.
                    e.Persos(moi).NombreSoldats = 2;
                    j0.SourisX = 140;
                    j0.SourisY = 90;
                    p.fenetre.EnfoncerTouche(ClsPerClavier::Pave0);
                    break;
                case 25:
                    j0.SourisX = 260;
                    j0.SourisY = 160;
                    break;
                case 27: p.fenetre.RelacherTouche(ClsPerClavier::Pave0); break;
                default: break;
            }
        },
        34);
    EXPECT_GT(x0Apres, x0) << "the keypad moves player 0's cursor";
    std::vector<std::pair<int16_t, int32_t>> ordres;
    for (const auto& k : e.Commandes) {
        if (k.Categorie != 6) ordres.emplace_back(k.Categorie, k.Indice);
    }
    const std::vector<std::pair<int16_t, int32_t>> attendu = {{0, moi}, {0, ennemi}, {21, moi}};
    EXPECT_EQ(ordres, attendu);
    EXPECT_EQ(e.Commandes[0].Var1, std::to_string(700 - e.Persos(moi).Largeur / 2));
    EXPECT_EQ(p.moteur->Entrees(0).SoldatsSelectionnes, (std::vector<int32_t>{s1, s2}));
    EXPECT_TRUE(p.moteur->Entrees(0).ArmeeSelectionnee);
}

// After the banner, a leader of soldiers moves a window of the right side with the window's own
// pointer and button: pressed on its move button, the window's outline follows the cursor, kept on the
// screen while the cursor goes on following the pointer to the screen's corner; pressed there, the
// window is dropped where its outline lay, and that press, held and dragged back over the map, draws
// no selection rectangle, selects nobody and gives no order. The same press and drag begun on the map
// still draws its rectangle and selects the soldiers it touches.
TEST_F(Selection, APressTheWindowsTakeStartsNoSelectionAndTheCursorFollowsThePointer) {
    ApplicationGraphique();
    Soldats();
    auto hud = std::make_unique<ClsInterface>();
    hud->Init1(0, 1, *p.ecran);
    hud->Init2(*p.ecran, *e.Parametres);
    hud->Fenetres[1].Visible = true;
    p.services.interfaces[0] = hud.get();
    p.ecran->Definir_ModeFenetre(true);
    e.Jeu->Definir_AffichageRapide(true);
    const int32_t W = p.ecran->Width(), H = p.ecran->Height();
    ASSERT_EQ(W, 1024);
    ASSERT_EQ(H, 768);
    const ClsIntFenetre& w = hud->Fenetres[1];
    ASSERT_EQ(w.PositionX, 688) << "a window of the right side";
    const int32_t bx = w.BoutonDeplacer_PositionX() + 2, by = w.BoutonDeplacer_PositionY() + 2;
    ASSERT_GT(bx, W - 320) << "its move button lies where the outline is kept from the edge";
    // Each frame's white outlines with an area, and the pointer given last.
    std::map<int64_t, std::vector<ostra::Rect>> boites;
    // An event given after frame n is taken by frame n + 2 (the window pumps it at the end of n + 1).
    std::pair<int32_t, int32_t> pointeur{0, 0};
    int64_t depuis = 0;
    std::vector<std::string> ecarts;  // frames where the drawn cursor was not on the pointer
    std::vector<int16_t> categories;
    ostra::JournalDessin journal;
    journal.Dessiner = false;
    int64_t n_ = 0;
    const auto pointer = [&](int32_t x, int32_t y) {
        p.fenetre.Pointer(x, y);
        pointeur = {x, y};
        depuis = n_;
    };
    p.ApresImage = [&](int64_t n) {
        n_ = n;
        p.horloge += 0.02;
        for (const auto& t : journal.DeGenre(GenreTrace::Boite))
            if (t.Etat.CouleurTrait == 0xFFFFFFu && t.Etat.StyleRemplissage == ostra::RemplissageTransparent &&
                (t.Destination.Right != t.Destination.Left || t.Destination.Bottom != t.Destination.Top))
                boites[n].push_back(t.Destination);
        if (n > 4 && n >= depuis + 2 && !p.services.positionsCurseur.empty() && p.services.positionsCurseur.back() != pointeur)
            ecarts.push_back(std::to_string(n));
        journal = ostra::JournalDessin{};
        journal.Dessiner = false;
        if (n == 1) {
            p.moteur->Definir_ScrollingAuto(0, false);
            p.moteur->Definir_DecalageX(0, 0);
            p.moteur->Definir_DecalageY(0, 0);
            p.moteur->Ecran().SurfBack.Enregistrer(&journal);
            e.VictoiresJoueurs[0] = true;
            J().IgnorerRelache = false;
        }
        if (n == 3) pointer(bx, by);
        if (n == 5) p.fenetre.EnfoncerBouton(0);   // the move button
        if (n == 7) pointer(bx + 10, by + 5);      // held and moved, as a window is dragged elsewhere
        if (n == 9) p.fenetre.RelacherBouton(0);
        if (n == 11) pointer(1000, 740);           // towards the screen's corner
        if (n == 15) {
            e.Commandes.clear();
            p.fenetre.EnfoncerBouton(0);           // the drop
        }
        if (n == 17) pointer(120, 80);             // held, back over the map and the soldiers
        if (n == 19) pointer(300, 160);
        if (n == 21) p.fenetre.RelacherBouton(0);
        if (n == 25) {
            for (const auto& c : e.Commandes) categories.push_back(c.Categorie);
            e.Commandes.clear();
            pointer(120, 80);
        }
        if (n == 27) p.fenetre.EnfoncerBouton(0);  // the same drag begun on the map
        if (n == 29) pointer(300, 160);
        if (n == 31) p.fenetre.RelacherBouton(0);
    };
    p.FinApresImages(34);
    p.Jouer();
    p.moteur->Ecran().SurfBack.Enregistrer(nullptr);
    p.services.interfaces[0] = nullptr;

    EXPECT_TRUE(ecarts.empty()) << "the cursor left the pointer at frames " << ::testing::PrintToString(ecarts);
    // Dragged: the outline, 320 × 352, at the cursor and kept inside the screen at its corner (until
    // the drop is taken, at frame 17).
    const ostra::Rect coin{W - 320, H - 352, W, H};
    ASSERT_TRUE(boites.count(14)) << "the outline is drawn while the window is dragged";
    EXPECT_EQ(boites[14], std::vector<ostra::Rect>{coin});
    for (const auto& [n, b] : boites) {
        if (n > 16 && n <= 25) ADD_FAILURE() << "a white rectangle after the drop, frame " << n << ": " << ::testing::PrintToString(b);
        if (n < 15) {
            for (const auto& r : b) EXPECT_EQ(r.Right - r.Left, 320) << "frame " << n << ": only the window's outline";
        }
    }
    EXPECT_EQ(hud->DeplacerFenetre, -1);
    EXPECT_EQ(w.PositionX, W - 320) << "dropped where its outline lay";
    EXPECT_EQ(w.PositionY, H - 352);
    EXPECT_TRUE(categories.empty()) << "no order from the window's press: " << ::testing::PrintToString(categories);
    // Begun on the map, the drag is the soldiers' selection as ever.
    bool rectangle = false;
    for (const auto& [n, b] : boites)
        if (n > 27) rectangle = rectangle || std::find(b.begin(), b.end(), ostra::Rect{120, 80, 300, 160}) != b.end();
    EXPECT_TRUE(rectangle);
    EXPECT_EQ(J().SoldatsSelectionnes, (std::vector<int32_t>{s1, s2, moi}));
}
