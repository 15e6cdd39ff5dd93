// The building, resources and inventory windows on tiny worlds: trade through the pages changes money
// and stocks on both sides, the manufacture queue, the manufacture list, the inventory clicks and the
// object descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ApplicationGraphique.h"
#include "base/Encodage.h"
#include "MondeTest.h"
#include "SimulationTest.h"
#include "TypeNomme.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsCommande.h"
#include "engine/ModCommandes.h"
#include "engine/state/NombresFlottants.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/IconesObjets.h"
#include "platform/display/JournalDessin.h"
#include "render/devices/ClsPerEcran.h"
#include "hud/ClicsFenetres.h"
#include "windows/ClsIntFenetre.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using namespace ostra;
using ostra::fenetres::Souris;

namespace {

struct IconesMuettes : IconesObjets {
    void Charger(const ClsJeuParam&, bool) override {}
};

struct Commerce : testing::Test {
    // `preparer` may change the program folder's copy before the rules are read.
    explicit Commerce(const std::function<void(DossierTest&)>& preparer = {}) : m(20, 15, preparer) {
        ApplicationGraphique();
        e.LargeurVue = 1024, e.HauteurVue = 768;
        // A purchase shows its price over the buyer.
        e.AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        ClsPerEcran ecran;
        ecran.Width(1024);
        ecran.Height(768);
        hud = std::make_unique<ClsInterface>();
        hud->Liens.Icones = [] { return std::make_unique<IconesMuettes>(); };
        // The test world's characters, as the game's services plug them.
        hud->Liens.Personnage = [this](int32_t n) { return e.Persos.Contient(n) ? &e.Persos(n) : nullptr; };
        hud->Init1(0, 1, ecran);
        hud->Init2(ecran, m.Parametres());
        ModCommandes::Initialiser_Commandes();
        e.Commandes.clear();
        for (ClsIntFenetre& w : hud->Fenetres) w.PositionX = 100, w.PositionY = 50;
        W(1).PositionX = 500;
        // The building window opens only with its info button enabled.
        if (!hud->BoutonsInfos.empty()) hud->BoutonsInfos[0].Enabled = true;
    }

    ClsIntFenetre& W(int k) { return hud->Fenetres[static_cast<size_t>(k)]; }
    const ClsJeuParam& P() { return m.Parametres(); }
    // Draws the HUD with the character standing in Maison (or nowhere).
    void Dessiner(const ClsJeuBatiment& maison, const ClsJeuBatiment& saMaison, SurfaceEnregistreuse& s) {
        hud->Afficher(0, 0, A, maison, saMaison, e.Maisons(0), e.Fiefs(f), false, P(), s, 0, 0, 1024, 768);
    }
    std::vector<int16_t> Commandes() const {
        std::vector<int16_t> v;
        for (const ClsCommande& c : e.Commandes) v.push_back(c.Categorie);
        return v;
    }
    // The HUD's dispatcher at (X, Y): a left click (Gauche) or a hover, the character standing in
    // Maison (or outside), drawn on s.
    bool Pointer(float X, float Y, bool Gauche, const ClsJeuBatiment& Maison, SurfaceEnregistreuse& s) {
        float Z = 0;
        int32_t bouton = 0;
        int16_t bat = -1, touche = 0;
        bool g = Gauche, d = false, eg = false, ed = false, armee = false;
        std::vector<int32_t> selection;
        return hud->Interieur_Boutons(0, X, Y, Z, bouton, bat, A, Maison, Maison, e.Fiefs(f), P(), s, g, d, eg, false, ed,
                                      touche, false, false, false, armee, selection, true, 0, 0, 1024, 768);
    }
    static Souris Clic(int32_t x, int32_t y, bool gauche = true) {
        Souris s;
        s.X = x + 2, s.Y = y + 2;
        s.CliqueGauche = gauche;
        s.CliqueDroit = !gauche;
        return s;
    }
    static Souris Survol(int32_t x, int32_t y) {
        Souris s;
        s.X = x + 2, s.Y = y + 2;
        return s;
    }
    std::vector<std::string> Textes(const SurfaceEnregistreuse& s, int k, int32_t y) {
        std::vector<std::string> v;
        for (const Trace& t : s.Journal.Textes())
            if (t.Y - W(k).PositionY == y && t.X >= W(k).PositionX && t.X < W(k).PositionX + 320) v.push_back(t.Texte);
        return v;
    }

    // One call of the HUD's mouse dispatcher as a frame makes it: a click on object button i of the
    // inventory window (or the house-inventory switch, i = -1), the character standing in Maison.
    void ClicObjet(int32_t i, bool gauche, bool ctrl, const ClsJeuBatiment& maison) {
        const ClsIntFenetre& w = W(4);
        const int32_t x = i < 0 ? w.BoutonInventaireMaison_PositionX() : w.BoutonsObjetsPositionX(i);
        const int32_t y = i < 0 ? w.BoutonInventaireMaison_PositionY() : w.BoutonsObjetsPositionY(i);
        float X = static_cast<float>(x + 3), Y = static_cast<float>(y + 3), Z = 0;
        int32_t bouton = 0;
        int16_t bat = -1, touche = 0;
        bool g = gauche, d = !gauche, eg = false, ed = false, armee = false;
        std::vector<int32_t> selection;
        EXPECT_TRUE(hud->Interieur_Boutons(0, X, Y, Z, bouton, bat, A, maison, maison, e.Fiefs(f), P(), s, g, d, eg, false, ed, touche,
                                           ctrl, false, false, armee, selection, true, 0, 0, 1024, 768));
    }
    // A click through the HUD's dispatcher on column `colonne` of the resources window's row of every
    // resource, outside any building: the resource and quantity of each selection order queued, a
    // quantity put back (56) counted below 0, one taken (55) above.
    std::vector<std::pair<int, double>> ClicLigneRessources(int32_t colonne) {
        Dessiner(dehors, dehors, s);
        const int32_t b = 3 * P().NombreRessources + colonne;
        e.Commandes.clear();
        EXPECT_TRUE(Pointer(static_cast<float>(W(1).BoutonCommercePositionX(b) + 3), static_cast<float>(W(1).BoutonCommercePositionY(b) + 3), true, dehors, s));
        std::vector<std::pair<int, double>> v;
        for (const ClsCommande& c : e.Commandes) {
            EXPECT_TRUE(c.Categorie == 55 || c.Categorie == 56) << c.Categorie;
            v.emplace_back(std::stoi(c.Var1), c.Categorie == 56 ? -std::stod(c.Var2) : std::stod(c.Var2));
        }
        return v;
    }
    // Objects of type t the character has, carried or worn.
    int32_t Possedes(int16_t t) const { return A.Objet_NombreType(t) + A.Objet_EquipeNombreType(t); }

    MondeTest m;
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    ClsJeuPerso& A = e.Persos(a);
    std::unique_ptr<ClsInterface> hud;
    ClsJeuBatiment dehors;
    SurfaceEnregistreuse s{1024, 768, false};
    int32_t no = 0;
};

// ---- Trade with the fief in a castle: both sides move as the fief's trade rules say.

TEST_F(Commerce, VendreEtAcheterAuChateauParLesPages) {
    A.DansSonChateau = true;
    A.Definir_Argent(10);
    A.Definir_MaxRessources(0, 50);
    A.Definir_ressources(0, 12);  // wood, sold 2 pieces, bought 2 × 1.5
    e.Fiefs(f).Definir_ressources(0, 40);
    W(0).Visible = W(1).Visible = true;
    Dessiner(dehors, dehors, s);
    // The castle page shows the purchase price, the resources page the sale price.
    EXPECT_EQ(Textes(s, 0, 88).front(), P().EtiquettePrix + " : 3");
    // Resources window, wood row, 5 units: sold to the fief.
    ASSERT_TRUE(fenetres::Clic_Ressources(*hud, Clic(W(1).BoutonCommercePositionX(1), W(1).BoutonCommercePositionY(1)), no, A, dehors,
                                          dehors, e.Fiefs(f), P(), s));
    EXPECT_EQ(Commandes(), (std::vector<int16_t>{35}));
    ModCommandes::Executer_Commandes();
    EXPECT_DOUBLE_EQ(A.Definir_ressources(0), 7);
    EXPECT_DOUBLE_EQ(e.Fiefs(f).Definir_ressources(0), 45);
    EXPECT_DOUBLE_EQ(A.Definir_Argent(), 20);
    // Castle page, wood row, first button: one unit bought at 3.
    ASSERT_TRUE(fenetres::Clic_Batiment(*hud, Clic(W(0).BoutonCommercePositionX(0), W(0).BoutonCommercePositionY(0)), no, A, dehors,
                                        dehors, e.Fiefs(f), P(), false, false, s));
    ModCommandes::Executer_Commandes();
    EXPECT_DOUBLE_EQ(A.Definir_ressources(0), 8);
    EXPECT_DOUBLE_EQ(e.Fiefs(f).Definir_ressources(0), 44);
    EXPECT_DOUBLE_EQ(A.Definir_Argent(), 17);
    // The third purchase button buys the carrying room (42), capped by what the money pays: 5 units.
    fenetres::Clic_Batiment(*hud, Clic(W(0).BoutonCommercePositionX(2), W(0).BoutonCommercePositionY(2)), no, A, dehors, dehors,
                            e.Fiefs(f), P(), false, false, s);
    ModCommandes::Executer_Commandes();
    EXPECT_DOUBLE_EQ(A.Definir_ressources(0), 13);
    EXPECT_DOUBLE_EQ(A.Definir_Argent(), 2);
    // The hover of the same button: 37 units of room, more than the money: the price line is red.
    const std::string bulle = W(0).BoutonCommerce_Afficher_InfoBulle(2, A, dehors, e.Fiefs(f), P(), 0, 0, ClsIntMessage(), s, true);
    EXPECT_EQ(bulle, P().EtiquetteObjetAcheter + " 37 Bois  #&" + P().EtiquettePrix + " : 111");
    // A sale never is red; the whole amount of 2.6 carried rounds to 3, capped to 2.
    A.Definir_ressources(1, 2.6);
    EXPECT_EQ(W(1).BoutonCommerce_Afficher_InfoBulle(5, A, dehors, e.Fiefs(f), P(), 0, 0, ClsIntMessage(), s, false),
              P().EtiquetteObjetVente + " 2 Pierre  #" + P().EtiquettePrix + " : 6");
}

// The castle page's life line: the life, the life it is being restored to in brackets when that reads
// another whole number, and the maximum.
TEST_F(Commerce, LaVieDuChateauEtSaRestauration) {
    A.DansSonChateau = true;
    W(0).Visible = true;
    ClsJeuBatiment& chateau = e.Chateaux(f);
    chateau.MaxVie = 200;
    for (const auto& [vie, recuperation, ligne] :
         {std::tuple{50.0, 0.0, "Vie : 50 / 200"}, std::tuple{50.0, 0.5, "Vie : 50 / 200"}, std::tuple{50.5, 0.6, "Vie : 50 (51) / 200"},
          std::tuple{50.0, 10.0, "Vie : 50 (60) / 200"}}) {
        chateau.Vie = vie;
        chateau.RecuperationVie = recuperation;
        SurfaceEnregistreuse t(1024, 768, false);
        hud->Afficher(0, 0, A, dehors, dehors, chateau, e.Fiefs(f), false, P(), t, 0, 0, 1024, 768);
        ASSERT_FALSE(Textes(t, 0, 54).empty());
        EXPECT_EQ(Textes(t, 0, 54).front(), ligne) << vie << " " << recuperation;
    }
}

// A purchase's price is red only when it is more than the money carried: the exact sum is not.
TEST_F(Commerce, UnAchatAuPrixExactDeLArgentNEstPasRouge) {
    A.DansSonChateau = true;
    A.Definir_MaxRessources(0, 50);
    e.Fiefs(f).Definir_ressources(0, 40);
    W(0).Visible = true;
    Dessiner(dehors, dehors, s);
    struct Cas {
        int32_t bouton;
        double argent;
        const char* quantite;
        const char* rouge;
        const char* prix;
    } cas[] = {
        {0, 3, "1", "", "3"}, {0, 2.5, "1", "&", "3"}, {1, 15, "5", "", "15"}, {1, 14.75, "5", "&", "15"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.bouton) + " " + std::to_string(c.argent));
        A.Definir_Argent(c.argent);
        EXPECT_EQ(W(0).BoutonCommerce_Afficher_InfoBulle(c.bouton, A, dehors, e.Fiefs(f), P(), 0, 0, ClsIntMessage(), s, true),
                  P().EtiquetteObjetAcheter + " " + c.quantite + " Bois  #" + c.rouge + P().EtiquettePrix + " : " + c.prix);
    }
}

TEST_F(Commerce, LeDispatcheurDuHUDPasseLesClicsAuxFenetres) {
    A.DansSonChateau = true;
    A.Definir_Argent(50);
    A.Definir_MaxRessources(0, 50);
    A.Definir_ressources(0, 5);
    e.Fiefs(f).Definir_ressources(0, 40);
    W(0).Visible = W(1).Visible = true;
    hud->BoutonsInfos[1].Enabled = true;
    Dessiner(dehors, dehors, s);
    const auto appeler = [&](int32_t x, int32_t y) {
        float X = static_cast<float>(x + 3), Y = static_cast<float>(y + 3), Z = 0;
        int32_t bouton = 0;
        int16_t bat = -1, touche = 0;
        bool g = true, d = false, eg = false, ed = false, armee = false;
        std::vector<int32_t> selection;
        return hud->Interieur_Boutons(0, X, Y, Z, bouton, bat, A, dehors, dehors, e.Fiefs(f), P(), s, g, d, eg, false, ed, touche, false,
                                      false, false, armee, selection, true, 0, 0, 1024, 768);
    };
    EXPECT_TRUE(appeler(W(0).BoutonCommercePositionX(0), W(0).BoutonCommercePositionY(0)));
    EXPECT_TRUE(appeler(W(1).BoutonCommercePositionX(1), W(1).BoutonCommercePositionY(1)));
    EXPECT_EQ(Commandes(), (std::vector<int16_t>{57, 35}));
    // A click on the skin away from any button is held by the window and orders nothing.
    EXPECT_TRUE(appeler(W(0).PositionX + 150, W(0).PositionY + 320));
    EXPECT_EQ(Commandes().size(), 2u);
}

TEST_F(Commerce, HorsDesBatimentsLesBoutonsChoisissentCeQuOnEmporte) {
    A.Definir_ressources(2, 30);
    W(1).Visible = true;
    Dessiner(dehors, dehors, s);
    fenetres::Clic_Ressources(*hud, Clic(W(1).BoutonCommercePositionX(7), W(1).BoutonCommercePositionY(7)), no, A, dehors, dehors,
                              e.Fiefs(f), P(), s);
    fenetres::Clic_Ressources(*hud, Clic(W(1).BoutonCommercePositionX(7), W(1).BoutonCommercePositionY(7), false), no, A, dehors, dehors,
                              e.Fiefs(f), P(), s);
    EXPECT_EQ(Commandes(), (std::vector<int16_t>{45, 46}));
    // The tooltip outside any building begins with the take label and a space.
    EXPECT_EQ(W(1).BoutonCommerce_Afficher_InfoBulle(6, A, dehors, e.Fiefs(f), P(), 0, 0, ClsIntMessage(), s, false),
              W(1).Etiquette(16) + " 1 Nourriture  #" + P().EtiquettePrix + " : 2");
}

// The row of every resource in the resources window, outside any building, clicked through the HUD's
// dispatcher. "All but 20" (first column, left button) selects what is carried beyond 20 units, less
// what is selected already; a resource of exactly 20 units is not touched. The second column selects
// all of each resource that is neither eaten nor needed to build (wood, stone, food, herbs and planks
// stay): ore and iron here.
TEST_F(Commerce, LaLigneDeToutesLesRessources) {
    const int32_t R = P().NombreRessources;
    ASSERT_EQ(R, 7);
    W(1).Visible = true;
    hud->BoutonsInfos[1].Enabled = true;
    for (int16_t r = 0; r < R; ++r) A.Definir_MaxRessources(r, 100);
    const auto cliquer = [&](int32_t colonne) { return ClicLigneRessources(colonne); };
    // Carried and selected: wood 20; stone 30 with 10 selected; food 30 with 15; ore 21; herbs 25.5.
    const double portes[] = {20, 30, 30, 21, 25.5, 0, 0};
    const double choisis[] = {0, 10, 15, 0, 0, 0, 0};
    for (int16_t r = 0; r < R; ++r) {
        A.Definir_ressources(r, portes[r]);
        A.Definir_RessourcesSelectionnes(r, choisis[r]);
    }
    // Stone: 10 beyond 20, all selected already: 0 more, the selection kept. Food: 10 beyond 20 but
    // 15 selected: 5 put back, by an order as every change of the selection (the character itself is
    // untouched until the queue runs: on a network client it is the server's).
    EXPECT_EQ(cliquer(0), (std::vector<std::pair<int, double>>{{1, 0}, {2, -5}, {3, 1}, {4, 5}}));
    EXPECT_DOUBLE_EQ(A.Definir_RessourcesSelectionnes(1), 10);
    EXPECT_DOUBLE_EQ(A.Definir_RessourcesSelectionnes(2), 15);
    ModCommandes::Executer_Commandes();
    const double apres[] = {0, 10, 10, 1, 5, 0, 0};
    for (int16_t r = 0; r < R; ++r) EXPECT_DOUBLE_EQ(A.Definir_RessourcesSelectionnes(r), apres[r]) << r;

    for (int16_t r = 0; r < R; ++r) {
        A.Definir_ressources(r, 30);
        A.Definir_RessourcesSelectionnes(r, 0);
    }
    EXPECT_EQ(cliquer(1), (std::vector<std::pair<int, double>>{{3, 30}, {6, 30}}));
}

// The same rules with a bow that spends one ore a shot: the second column leaves the ore too, as a
// resource needed to attack.
struct CommerceArcAMinerai : Commerce {
    CommerceArcAMinerai()
        : Commerce([](DossierTest& d) {
              std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
              objets.replace(objets.find("Nom=Arc\n"), 8, "Nom=Arc\nPerteRessourceIndice=4\nPerteRessourceQuantite=1\n");
              d.Ecrire("Donnees/Parametres_Objets.ini", objets);
          }) {}
};

TEST_F(CommerceArcAMinerai, LaSecondeColonneLaisseAussiCeQuiSertAAttaquer) {
    ASSERT_EQ(P().NombreRessources, 7);
    ASSERT_EQ(P().Ressources_Nom(3), "Minerai");
    W(1).Visible = true;
    hud->BoutonsInfos[1].Enabled = true;
    for (int16_t r = 0; r < P().NombreRessources; ++r) {
        A.Definir_MaxRessources(r, 100);
        A.Definir_ressources(r, 30);
        A.Definir_RessourcesSelectionnes(r, 0);
    }
    EXPECT_EQ(ClicLigneRessources(1), (std::vector<std::pair<int, double>>{{6, 30}}));
}

// The bow's tooltip in the inventory, hovered through the HUD's dispatcher, counts the shots the ore
// carried pays for: none in red, then "munition" for one and "munitions" from two.
TEST_F(CommerceArcAMinerai, LaBulleDeLArcCompteSesMunitions) {
    W(4).Visible = true;
    hud->BoutonsInfos[4].Enabled = true;
    A.Objet_Inventaire_Charger(0, 1, P());  // the bow in slot 0
    const int16_t r = P().Objet_PerteRessourceIndice(1);
    A.Definir_MaxRessources(r, 100);
    for (const auto& [minerai, ligne] : {std::pair{0.0, std::string("Munitions insuffisantes pour l'utiliser")},
                                         std::pair{1.0, std::string("(1 munition par utilisation)")},
                                         std::pair{2.0, std::string("(2 munitions par utilisation)")},
                                         std::pair{3.5, std::string("(3 munitions par utilisation)")}}) {
        A.Definir_ressources(r, minerai);
        Dessiner(dehors, dehors, s);
        s.Journal.Effacer();
        EXPECT_TRUE(Pointer(static_cast<float>(W(4).BoutonsObjetsPositionX(0) + 3), static_cast<float>(W(4).BoutonsObjetsPositionY(0) + 3), false, dehors, s));
        std::vector<std::string> lignes;
        for (const Trace& t : s.Journal.Textes()) lignes.push_back(t.Texte);
        const auto apres = std::find(lignes.begin(), lignes.end(), "(Utilisation : 1 " + P().Ressources_Nom(r) + ")");
        ASSERT_NE(apres, lignes.end()) << minerai;
        ASSERT_NE(apres + 1, lignes.end()) << minerai;
        EXPECT_EQ(*(apres + 1), ligne) << minerai;
    }
}

// Rules of 96 inventory cells: three tabs of 32.
struct CommerceTroisOnglets : Commerce {
    CommerceTroisOnglets()
        : Commerce([](DossierTest& d) {
              std::string persos = d.Lire("Donnees/Parametres_Persos.ini");
              const std::string cle = "PersosNombreObjetsInventaire=32\n";
              persos.replace(persos.find(cle), cle.size(), "PersosNombreObjetsInventaire=96\n");
              d.Ecrire("Donnees/Parametres_Persos.ini", persos);
          }) {}
};

// The tabs lie one under the other at (8, 212 + 25t) of the inventory window: a click through the
// HUD's dispatcher on the first or the last row of tab t shows tab t.
TEST_F(CommerceTroisOnglets, UnClicSurChaqueRangeeDUnOngletLeMontre) {
    ASSERT_EQ(W(4).Nombre_Boutons_InventaireOnglets(), 3);
    W(4).Visible = true;
    hud->BoutonsInfos[4].Enabled = true;
    Dessiner(dehors, dehors, s);
    const int32_t h = W(4).BoutonInventaireOnglet_Hauteur();
    ASSERT_GT(h, 1);
    for (int16_t t : {2, 0, 1, 2}) {
        for (int32_t dy : {0, h - 1}) {
            W(4).InventaireOngletsChoix = t == 0 ? 1 : 0;
            EXPECT_TRUE(Pointer(static_cast<float>(W(4).PositionX + 8 + 2), static_cast<float>(W(4).PositionY + 212 + 25 * t + dy), true, dehors, s));
            EXPECT_EQ(W(4).InventaireOngletsChoix, t) << "row " << dy;
        }
    }
}

// The three restoration buttons of the castle page give the fief 5, 50, then all the money carried.
TEST_F(Commerce, LesBoutonsDeRestaurationDonnentCinqCinquanteEtTout) {
    A.DansSonChateau = true;
    A.Definir_Argent(200);
    e.Fiefs(f).Argent = 0;
    W(0).Visible = true;
    struct Cas {
        int16_t bouton;
        double perso, fief;
    } cas[] = {{0, 195, 5}, {1, 145, 55}, {2, 0, 200}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bouton);
        Dessiner(dehors, dehors, s);
        float X = static_cast<float>(W(0).BoutonRestaurationPositionX(c.bouton) + 3);
        float Y = static_cast<float>(W(0).BoutonRestaurationPositionY(c.bouton) + 3), Z = 0;
        int32_t bouton = 0;
        int16_t bat = -1, touche = 0;
        bool g = true, d = false, eg = false, ed = false, armee = false;
        std::vector<int32_t> selection;
        e.Commandes.clear();
        EXPECT_TRUE(hud->Interieur_Boutons(0, X, Y, Z, bouton, bat, A, dehors, dehors, e.Fiefs(f), P(), s, g, d, eg, false, ed, touche,
                                           false, false, false, armee, selection, true, 0, 0, 1024, 768));
        EXPECT_EQ(Commandes(), (std::vector<int16_t>{60}));
        ModCommandes::Executer_Commandes();
        EXPECT_DOUBLE_EQ(A.Definir_Argent(), c.perso);
        EXPECT_DOUBLE_EQ(e.Fiefs(f).Argent, c.fief);
    }
}

// ---- The own house: money both ways, then another's shop.

TEST_F(Commerce, ArgentDeposeEtRepris) {
    ClsJeuBatiment& maison = m.Maison(a, TypeNomme(P(), "Cabane de bûcheron"), 96, 96);
    A.DansSaMaison = true;
    A.IndiceMaison = maison.Numero;
    A.Definir_Argent(30);
    W(0).Visible = W(1).Visible = true;
    Dessiner(maison, maison, s);
    // Everything into the house.
    fenetres::Clic_Ressources(*hud, Clic(W(1).BoutonTransfertArgentPersoPositionX(2), W(1).BoutonTransfertArgentPersoPositionY(2)), no, A,
                              maison, maison, e.Fiefs(f), P(), s);
    ModCommandes::Executer_Commandes();
    EXPECT_DOUBLE_EQ(A.Definir_Argent(), 0);
    EXPECT_DOUBLE_EQ(maison.Argent, 30);
    // Five back through the house page.
    Dessiner(maison, maison, s);
    ASSERT_TRUE(W(0).BoutonTransfertStockMaisonVisible(0));
    fenetres::Clic_Batiment(*hud, Clic(W(0).BoutonTransfertArgentMaisonPositionX(1), W(0).BoutonTransfertArgentMaisonPositionY(1)), no, A,
                            maison, maison, e.Fiefs(f), P(), false, false, s);
    ModCommandes::Executer_Commandes();
    EXPECT_DOUBLE_EQ(A.Definir_Argent(), 5);
    EXPECT_DOUBLE_EQ(maison.Argent, 25);
}

// The transfer buttons of the resources and inventory windows (the stock of the product's row into the
// own shop, the money into the own house), and the building window's (the house's money and stock taken
// out), are drawn in the character's own house only: not in another's shop of the same product, nor in
// its castle nor outside, where the game gives the windows the house the character last stood in (here
// its own, with a stock).
TEST_F(Commerce, LesBoutonsDeTransfertSeulementDansSaMaison) {
    const int16_t type = TypeNomme(P(), "Cabane de bûcheron");
    ClsJeuBatiment& maison = m.Maison(a, type, 96, 96);
    const int32_t b = m.Perso(0, 200, 200, f);
    ClsJeuBatiment& autre = m.Maison(b, type, 160, 160);
    for (ClsJeuBatiment* h : {&maison, &autre}) {
        h->Construit = true;
        h->Definir_Stock(20);
        ASSERT_GT(h->MaxStock, 0);
        ASSERT_TRUE(h->Magasin);
    }
    const int16_t produit = P().Batiment_RessourceFabrique(type);
    ASSERT_GE(produit, 0);
    ASSERT_LT(produit, 11) << "the product's row is on the window's first page";
    for (int k = 0; k < 8; ++k) {
        W(k).Visible = k == 1 || k == 4;
        hud->BoutonsInfos[static_cast<size_t>(k)].Enabled = k == 1 || k == 4;
    }
    ASSERT_GE(W(1).PositionX, W(4).PositionX + 320) << "the windows lie apart";
    A.Definir_Argent(30);
    A.Definir_MaxRessources(produit, 50);
    A.Definir_ressources(produit, 12);
    // Each button's place in its window: three of the money in both, three of the stock on the
    // product's row of the resources window.
    using Places = std::set<std::pair<int32_t, int32_t>>;
    Places argent, ressources;
    for (int32_t k = 0; k < 3; ++k) {
        argent.emplace(216 + 24 * k, 48);
        ressources.emplace(216 + 24 * k, 48);
        ressources.emplace(216 + 24 * k, 82 + 24 * produit);
    }
    enum Lieu { SaMaison, Autre, Chateau, Dehors };
    const struct {
        const char* nom;
        Lieu lieu;
    } cas[] = {{"in its own house", SaMaison}, {"in another's shop", Autre}, {"in its castle", Chateau}, {"outside", Dehors}};
    // The character placed there, the HUD drawn afresh as the game gives it the houses.
    const auto dessiner = [&](Lieu lieu) {
        A.DansSaMaison = lieu == SaMaison;
        A.DansUneMaison = lieu == Autre;
        A.DansSonChateau = A.DansUnChateau = lieu == Chateau;
        A.IndiceMaison = lieu == Autre ? autre.Numero : maison.Numero;
        s.Journal.Effacer();
        Dessiner(lieu == Autre ? autre : maison, maison, s);
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        dessiner(c.lieu);
        Places dessines[2];
        for (const Trace& t : s.Journal.Blits("Boutons\\Transfert")) {
            const int w = t.X >= W(1).PositionX ? 1 : 4;
            dessines[w == 1 ? 0 : 1].emplace(t.X - W(w).PositionX, t.Y - W(w).PositionY);
        }
        EXPECT_EQ(dessines[0], c.lieu == SaMaison ? ressources : Places{}) << "the resources window";
        EXPECT_EQ(dessines[1], c.lieu == SaMaison ? argent : Places{}) << "the inventory window";
    }
    // The building window alone: the house's money and stock taken out in the own house only (another's
    // shop sells its stock by the trade buttons).
    for (int k = 0; k < 8; ++k) {
        W(k).Visible = k == 0;
        hud->BoutonsInfos[static_cast<size_t>(k)].Enabled = k == 0;
    }
    Places maisonSienne;
    for (int32_t k = 0; k < 3; ++k) {
        maisonSienne.emplace(216 + 24 * k, 90);
        maisonSienne.emplace(216 + 24 * k, 132);
    }
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + ", the building window");
        dessiner(c.lieu);
        Places dessines;
        for (const Trace& t : s.Journal.Blits("Boutons\\Transfert")) dessines.emplace(t.X - W(0).PositionX, t.Y - W(0).PositionY);
        EXPECT_EQ(dessines, c.lieu == SaMaison ? maisonSienne : Places{});
    }
}

TEST_F(Commerce, AchatDansLeMagasinDUnAutre) {
    const int32_t b = m.Perso(0, 200, 200, f);
    ClsJeuBatiment& boutique = m.Maison(b, TypeNomme(P(), "Cabane de bûcheron"), 160, 160);
    boutique.Definir_Stock(20);
    const double caisse = boutique.Argent;
    A.DansUneMaison = true;
    A.IndiceMaison = boutique.Numero;
    A.Definir_Argent(100);
    A.Definir_MaxRessources(0, 50);
    W(0).Visible = true;
    Dessiner(boutique, dehors, s);
    // The shop line: the product, its stock over the room.
    EXPECT_EQ(Textes(s, 0, 138).front(), "Bois : 20 / 100");
    fenetres::Clic_Batiment(*hud, Clic(W(0).BoutonTransfertStockMaisonPositionX(1), W(0).BoutonTransfertStockMaisonPositionY(1)), no, A,
                            boutique, dehors, e.Fiefs(f), P(), false, false, s);
    EXPECT_EQ(Commandes(), (std::vector<int16_t>{62}));
    ModCommandes::Executer_Commandes();
    EXPECT_DOUBLE_EQ(A.Definir_ressources(0), 5);
    EXPECT_DOUBLE_EQ(boutique.Definir_Stock(), 15);
    EXPECT_LT(A.Definir_Argent(), 100);
    EXPECT_DOUBLE_EQ(boutique.Argent - caisse, 100 - A.Definir_Argent());
}

// In another's workshop the made object's description, hovered through the HUD's dispatcher, gives the
// price its purchase charges: the club sells for 8, bought at 1.5 times that (the rules' purchase
// coefficient), not bargained down at the starting trade level: 12, shown and paid, the workshop's
// till taking what the buyer gives.
TEST_F(Commerce, LePrixDUnObjetDeBoutiqueEstCeluiQueLAchatPaie) {
    const int16_t type = TypeNomme(P(), "Menuiserie");
    const int16_t gourdin = P().Batiment_ObjetFabrique(type, 0);
    ASSERT_EQ(P().Objet_Nom(gourdin), "Gourdin");
    ASSERT_EQ(P().Objet_PrixVente(gourdin), 8);
    ASSERT_EQ(P().CoefficientAchat, 1.5);
    const int32_t b = m.Perso(0, 200, 200, f);
    ClsJeuBatiment& atelier = m.Maison(b, type, 160, 160);
    atelier.Stock_Objets(0, 3);
    const double caisse = atelier.Argent;
    A.DansUneMaison = true;
    A.IndiceMaison = atelier.Numero;
    A.Definir_Argent(100);
    W(0).Visible = true;
    Dessiner(atelier, dehors, s);
    s.Journal.Effacer();
    const float x = static_cast<float>(W(0).BoutonsObjetsPositionX(0) + 3), y = static_cast<float>(W(0).BoutonsObjetsPositionY(0) + 3);
    EXPECT_TRUE(Pointer(x, y, false, atelier, s));
    std::vector<std::string> prix;
    for (const Trace& t : s.Journal.Textes())
        if (t.Texte.rfind(P().EtiquettePrix + " : ", 0) == 0) prix.push_back(t.Texte);
    EXPECT_EQ(prix, std::vector<std::string>{P().EtiquettePrix + " : 12"});
    e.Commandes.clear();
    EXPECT_TRUE(Pointer(x, y, true, atelier, s));
    EXPECT_EQ(Commandes(), (std::vector<int16_t>{64}));
    ModCommandes::Executer_Commandes();
    EXPECT_EQ(A.Objet_NombreType(gourdin), 1);
    EXPECT_DOUBLE_EQ(A.Definir_Argent(), 100 - 12);
    EXPECT_DOUBLE_EQ(atelier.Argent - caisse, 12);
    EXPECT_DOUBLE_EQ(atelier.Stock_Objets(0), 2);
}

// At home, the house-inventory switch hovered through the HUD's dispatcher says what a click does: show
// the other side, or, with an object held at the cursor, put it on the other side.
TEST_F(Commerce, LaBulleDuBoutonDeLInventaireDeLaMaison) {
    ClsJeuBatiment& maison = m.Maison(a, TypeNomme(P(), "Cabane de bûcheron"), 96, 96);
    A.DansSaMaison = true;
    A.IndiceMaison = maison.Numero;
    W(4).Visible = true;
    hud->BoutonsInfos[4].Enabled = true;
    W(0).PositionX = 600;  // the house page, opened at home, lies beside the inventory
    struct Cas {
        int16_t bascule, tenu;
        const char* bulle;
    } cas[] = {
        {0, -1, "Voir l'inventaire de votre maison"},
        {0, 0, "Ranger l'objet dans votre maison"},
        {1, -1, "Voir votre inventaire"},
        {1, 0, "Reprendre l'objet sur vous"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bulle);
        W(4).Bascule = c.bascule;
        A.ObjetSelectionne = c.tenu;
        Dessiner(maison, maison, s);
        s.Journal.Effacer();
        float X = static_cast<float>(W(4).BoutonInventaireMaison_PositionX() + 3), Y = static_cast<float>(W(4).BoutonInventaireMaison_PositionY() + 3),
              Z = 0;
        int32_t bouton = 0;
        int16_t bat = -1, touche = 0;
        bool g = false, d = false, eg = false, ed = false, armee = false;
        std::vector<int32_t> selection;
        EXPECT_TRUE(hud->Interieur_Boutons(0, X, Y, Z, bouton, bat, A, maison, maison, e.Fiefs(f), P(), s, g, d, eg, false, ed, touche,
                                           false, false, false, armee, selection, true, 0, 0, 1024, 768));
        std::vector<std::string> lignes;
        for (const Trace& t : s.Journal.Textes()) lignes.push_back(t.Texte);
        EXPECT_EQ(lignes, std::vector<std::string>{c.bulle});
        EXPECT_EQ(W(4).Bascule, c.bascule);  // a hover changes no side
    }
}

// The shop line counts the whole units in stock: from one unit it shows the stock over the room, below
// one the empty-stock word.
TEST_F(Commerce, LeStockDUneBoutiqueSeCompteDesUneUnite) {
    const int32_t b = m.Perso(0, 200, 200, f);
    ClsJeuBatiment& boutique = m.Maison(b, TypeNomme(P(), "Cabane de bûcheron"), 160, 160);
    A.DansUneMaison = true;
    A.IndiceMaison = boutique.Numero;
    W(0).Visible = true;
    ASSERT_FALSE(W(0).Etiquette(34).empty());
    for (const auto& [stock, ligne] : {std::pair{0.9, "Bois : " + W(0).Etiquette(34)}, std::pair{1.0, std::string("Bois : 1 / 100")},
                                       std::pair{1.9, std::string("Bois : 1 / 100")}, std::pair{2.0, std::string("Bois : 2 / 100")}}) {
        boutique.Definir_Stock(stock);
        SurfaceEnregistreuse t(1024, 768, false);
        Dessiner(boutique, dehors, t);
        ASSERT_FALSE(Textes(t, 0, 138).empty());
        EXPECT_EQ(Textes(t, 0, 138).front(), ligne) << stock;
    }
}

// The house page's service button is framed while its HUD uses the service by itself: the page draws
// the frame through the HUD that owns it, with that HUD's outline thickness and second outline colour.
TEST_F(Commerce, LeServiceAutomatiqueEstEncadreParSonHud) {
    ClsJeuBatiment& maison = m.Maison(a, hud->TypesBoutonsConstruire[1], 160, 160);
    ASSERT_FALSE(P().Batiment_Marche(maison.TypeBatiment)) << "a market shows the castle page";
    maison.Fabrique = false;
    maison.Magasin = false;
    maison.Service = 2;
    maison.MaxStock = 10;
    A.DansSaMaison = true;
    A.IndiceMaison = maison.Numero;
    W(0).Visible = true;
    hud->BarresStatutContourEpaisseur = 3;
    hud->BarresStatutContourCouleur2 = 0x00ABCDEF;
    // The outline's boxes in the second colour, as (x1, y1, x2, y2).
    const auto cadres = [&](bool automatique) {
        hud->AutoBatimentService = automatique;
        SurfaceEnregistreuse t(1024, 768, false);
        Dessiner(maison, maison, t);
        std::vector<std::vector<int32_t>> v;
        for (const Trace& b : t.Journal.DeGenre(GenreTrace::Boite))
            if (b.Etat.CouleurTrait == 0x00ABCDEFu) v.push_back({b.Destination.Left, b.Destination.Top, b.Destination.Right, b.Destination.Bottom});
        return v;
    };
    EXPECT_TRUE(cadres(false).empty());
    const int32_t x = W(0).BoutonServicePositionX(), y = W(0).BoutonServicePositionY();
    const int32_t l = W(0).BoutonServiceLargeur(), h = W(0).BoutonServiceHauteur();
    ASSERT_GT(l, 0);
    // The box 3 pixels around the button, and the full gauge's mark at its right edge, 3 pixels wide.
    EXPECT_EQ(cadres(true), (std::vector<std::vector<int32_t>>{{x - 3, y - 3, x + l + 3, y + h + 3}, {x + l, y, x + l + 3, y + h}}));
}

// Every text of a service building's page, for every building type with a service, stays inside the
// page (x 32 to 292, within the frame): a service's description too long for one line is cut into lines
// under one another, its words all there.
TEST_F(Commerce, LesTextesDesBatimentsDeServiceRestentDansLaPage) {
    const int32_t b = m.Perso(0, 200, 200, f);
    int services = 0;
    for (int16_t type = 0; type < P().NombreTypeBatiments; ++type) {
        if (P().Batiment_Service(type) == 0) continue;
        ClsJeuBatiment& maison = m.Maison(b, type, 160, 160);
        SCOPED_TRACE(P().Batiment_Nom(type));
        ++services;
        A.DansUneMaison = true;
        A.IndiceMaison = maison.Numero;
        W(0).Visible = true;
        SurfaceEnregistreuse t(1024, 768, false);
        Dessiner(maison, dehors, t);
        std::string description;
        int32_t derniere = 0;
        for (const Trace& x : t.Journal.Textes()) {
            const int32_t gauche = x.X - W(0).PositionX, haut = x.Y - W(0).PositionY;
            if (gauche < 0 || gauche >= 320 || haut < 0 || haut >= 352) continue;
            EXPECT_LE(gauche + 7 * static_cast<int32_t>(NombreCaracteres(x.Texte)), 292) << x.Texte;
            if (haut >= 160) {
                EXPECT_EQ(gauche, 32) << x.Texte;
                EXPECT_EQ(haut, derniere == 0 ? 160 : derniere + 16) << x.Texte;
                derniere = haut;
                description += (description.empty() ? "" : " ") + x.Texte;
            }
        }
        EXPECT_EQ(description, P().Service_Description(P().Batiment_Service(type)));
    }
    EXPECT_GE(services, 2) << "a temple and a bounty office";
}

// Every row of three trade or transfer buttons, clicked through the HUD's dispatcher: left to right 1
// unit, 5 units and everything, where "everything" is each row's own amount. Each amount differs
// (money 37, the house's money 23, its stock 17, the carrying room 41, the wood carried 13), so a row
// that takes another row's amount fails.
TEST_F(Commerce, LesRangeesDeTroisBoutonsDonnentUnCinqEtTout) {
    ClsJeuBatiment& maison = m.Maison(a, TypeNomme(P(), "Cabane de bûcheron"), 96, 96);
    const int32_t b = m.Perso(0, 200, 200, f);
    ClsJeuBatiment& boutique = m.Maison(b, TypeNomme(P(), "Cabane de bûcheron"), 160, 160);
    // The windows are drawn (their buttons placed) only with their info buttons enabled.
    for (int k : {1, 4}) hud->BoutonsInfos[static_cast<size_t>(k)].Enabled = true;
    enum Lieu { Chateau, SaMaison, Boutique, Dehors };
    using Getter = int32_t (ClsIntFenetre::*)(int16_t) const;
    struct Cas {
        const char* nom;
        Lieu lieu;
        int fenetre;
        Getter x, y;  // a transfer row; null: trade row 0 of the window (BoutonCommerce)
        bool gauche;
        int16_t categorie;
        int var;  // which of Var1 and Var2 holds the quantity
        double quantites[3];
    } cas[] = {
        {"castle purchase", Chateau, 0, nullptr, nullptr, true, 57, 2, {1, 5, 41}},
        {"castle sale", Chateau, 1, nullptr, nullptr, true, 35, 2, {1, 5, 13}},
        {"castle sale, right button", Chateau, 1, nullptr, nullptr, false, 35, 2, {1, 5, 13}},
        {"take along", Dehors, 1, nullptr, nullptr, true, 45, 2, {1, 5, 13}},
        {"leave behind", Dehors, 1, nullptr, nullptr, false, 46, 2, {1, 5, 13}},
        {"house money out", SaMaison, 0, &ClsIntFenetre::BoutonTransfertArgentMaisonPositionX,
         &ClsIntFenetre::BoutonTransfertArgentMaisonPositionY, true, 47, 1, {1, 5, 23}},
        {"house stock out", SaMaison, 0, &ClsIntFenetre::BoutonTransfertStockMaisonPositionX,
         &ClsIntFenetre::BoutonTransfertStockMaisonPositionY, true, 58, 1, {1, 5, 17}},
        {"money in, resources window", SaMaison, 1, &ClsIntFenetre::BoutonTransfertArgentPersoPositionX,
         &ClsIntFenetre::BoutonTransfertArgentPersoPositionY, true, 48, 1, {1, 5, 37}},
        {"money in, inventory window", SaMaison, 4, &ClsIntFenetre::BoutonTransfertArgentPersoPositionX,
         &ClsIntFenetre::BoutonTransfertArgentPersoPositionY, true, 48, 1, {1, 5, 37}},
        // Everything is the command's flag here: quantity 0 and Var2 True.
        {"stock in", SaMaison, 1, &ClsIntFenetre::BoutonTransfertStockPersoPositionX,
         &ClsIntFenetre::BoutonTransfertStockPersoPositionY, true, 34, 1, {1, 5, 0}},
        {"shop purchase", Boutique, 0, &ClsIntFenetre::BoutonTransfertStockMaisonPositionX,
         &ClsIntFenetre::BoutonTransfertStockMaisonPositionY, true, 62, 2, {1, 5, 41}},
    };
    for (const Cas& c : cas) {
        A.DansSonChateau = c.lieu == Chateau;
        A.DansSaMaison = c.lieu == SaMaison;
        A.DansUneMaison = c.lieu == Boutique;
        const ClsJeuBatiment& ici = c.lieu == SaMaison ? maison : c.lieu == Boutique ? boutique : dehors;
        const ClsJeuBatiment& sienne = c.lieu == SaMaison ? maison : dehors;
        A.IndiceMaison = ici.Numero;
        for (int k = 0; k < 8; ++k) W(k).Visible = k == c.fenetre;
        // Inside a house the building window opens by itself, over the others at the same place.
        hud->BoutonsInfos[0].Enabled = c.fenetre == 0;
        for (int16_t colonne = 0; colonne < 3; ++colonne) {
            SCOPED_TRACE(std::string(c.nom) + ", column " + std::to_string(colonne));
            A.Definir_Argent(37);
            A.Definir_MaxRessources(0, 41);
            A.Definir_ressources(0, 13);
            maison.Argent = 23;
            maison.Definir_Stock(17);
            boutique.Definir_Stock(60);
            Dessiner(ici, sienne, s);
            const int32_t x = c.x ? (W(c.fenetre).*c.x)(colonne) : W(c.fenetre).BoutonCommercePositionX(colonne);
            const int32_t y = c.y ? (W(c.fenetre).*c.y)(colonne) : W(c.fenetre).BoutonCommercePositionY(colonne);
            float X = static_cast<float>(x + 3), Y = static_cast<float>(y + 3), Z = 0;
            int32_t bouton = 0;
            int16_t bat = -1, touche = 0;
            bool g = c.gauche, d = !c.gauche, eg = false, ed = false, armee = false;
            std::vector<int32_t> selection;
            e.Commandes.clear();
            EXPECT_TRUE(hud->Interieur_Boutons(0, X, Y, Z, bouton, bat, A, ici, sienne, e.Fiefs(f), P(), s, g, d, eg, false, ed, touche,
                                               false, false, false, armee, selection, true, 0, 0, 1024, 768));
            ASSERT_EQ(Commandes(), (std::vector<int16_t>{c.categorie}));
            const ClsCommande& commande = e.Commandes.front();
            EXPECT_DOUBLE_EQ(std::stod(c.var == 1 ? commande.Var1 : commande.Var2), c.quantites[colonne]);
            if (c.categorie == 34) {
                EXPECT_EQ(commande.Var2, colonne == 2 ? "True" : "False");
            }
        }
    }
}

// ---- The manufacture queue.

TEST_F(Commerce, FileDeFabrication) {
    std::vector<int16_t>& file = hud->FileFabricationObjets;
    fenetres::Cliquer_Bouton_Fabriquer(*hud, 3, A, true, true, true);
    EXPECT_EQ(file, std::vector<int16_t>(20, 3));
    file = {3, 1, 3, 3};
    // Shift: ten steps; three entries of 3 come out, oldest first, then seven stops of the making.
    fenetres::Cliquer_Bouton_Fabriquer(*hud, 3, A, false, false, true);
    EXPECT_EQ(file, (std::vector<int16_t>{1}));
    EXPECT_EQ(Commandes(), std::vector<int16_t>(7, 61));
    e.Commandes.clear();
    // An object not in a non-empty queue: the queue stays, one stop.
    fenetres::Cliquer_Bouton_Fabriquer(*hud, 2, A, false, false, false);
    EXPECT_EQ(file, (std::vector<int16_t>{1}));
    EXPECT_EQ(Commandes(), (std::vector<int16_t>{61}));
    fenetres::Cliquer_Bouton_Fabriquer(*hud, 2, A, true, true, false);
    EXPECT_EQ(file, (std::vector<int16_t>{1, 2, 2, 2, 2, 2}));
}

TEST_F(Commerce, ListeDeFabricationDeLAtelier) {
    const int16_t type = TypeNomme(P(), "Menuiserie");
    const int32_t n = P().Batiment_NombreObjetsFabriques(type);
    ASSERT_GE(n, 2);
    ClsJeuBatiment& atelier = m.Maison(a, type, 96, 96);
    atelier.Stock_Objets(1, 2.9);
    A.DansSaMaison = true;
    A.IndiceMaison = atelier.Numero;
    W(0).Visible = true;
    // Two of entry 0, one of the last, and one left from a house of another type.
    hud->FileFabricationObjets = {0, 0, static_cast<int16_t>(n - 1), 40};
    Dessiner(atelier, atelier, s);
    ASSERT_EQ(W(0).Nombre_Boutons_Fabriquer(), n);
    const auto ligne = [&](int32_t k) { return Textes(s, 0, 160 + 24 * k); };
    const auto contient = [](const std::vector<std::string>& v, const std::string& t) { return std::find(v.begin(), v.end(), t) != v.end(); };
    EXPECT_TRUE(contient(ligne(0), P().Objet_NomPluriel(P().Batiment_ObjetFabrique(type, 0))));
    EXPECT_TRUE(contient(ligne(0), "+2"));
    EXPECT_TRUE(contient(ligne(1), "x2"));
    EXPECT_FALSE(contient(ligne(1), "+1"));
    for (int32_t k = 0; k < std::min(n, 8); ++k) EXPECT_FALSE(contient(ligne(k), "+0")) << k;  // nothing queued, no count
    if (n <= 8) {
        EXPECT_TRUE(contient(ligne(n - 1), "+1"));
    }
    // Places: the manufacture button at (232, y − 4), the icon at (168, y − 6).
    EXPECT_EQ(W(0).BoutonsFabriquerPositionX(1), 100 + 232);
    EXPECT_EQ(W(0).BoutonsFabriquerPositionY(1), 50 + 160 + 24 - 4);
    EXPECT_EQ(W(0).BoutonsObjetsPositionY(1), 50 + 160 + 24 - 6);
    // The tooltip names the object after the manufacture label's first line, then its prices.
    const int16_t o = P().Batiment_ObjetFabrique(type, 0);
    const std::string& etiquette = W(0).Etiquette(17);
    EXPECT_EQ(W(0).BoutonFabriquer_InfoBulle(0).rfind(etiquette.substr(0, etiquette.find('#')) + P().Objet_Nom(o), 0), 0u);
    // A left click on a made object with stock takes it (1 unit); on an empty one whose button is
    // active, it is queued.
    fenetres::Clic_Batiment(*hud, Clic(W(0).BoutonsObjetsPositionX(1), W(0).BoutonsObjetsPositionY(1)), no, A, atelier, atelier,
                            e.Fiefs(f), P(), false, false, s);
    EXPECT_EQ(Commandes(), (std::vector<int16_t>{63}));
    // A right click with an empty queue stops the making at once.
    hud->FileFabricationObjets.clear();
    e.Commandes.clear();
    fenetres::Clic_Batiment(*hud, Clic(W(0).BoutonsFabriquerPositionX(0), W(0).BoutonsFabriquerPositionY(0), false), no, A, atelier, atelier,
                            e.Fiefs(f), P(), false, false, s);
    EXPECT_EQ(Commandes(), (std::vector<int16_t>{61}));
}

// The texts of a comment type as the language file lists them (section "Commentaires_" + type + 1).
std::set<std::string> TextesDuCommentaire(const DossierTest& d, int type) {
    std::set<std::string> textes;
    std::ifstream f(d.Racine() / "Donnees" / "Francais" / "Commentaires.ini");
    bool dedans = false;
    for (std::string l; std::getline(f, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty() && l[0] == '[') dedans = l == "[Commentaires_" + std::to_string(type + 1) + "]";
        else if (dedans && l.rfind("Message(", 0) == 0) textes.insert(l.substr(l.find('=') + 1));
    }
    return textes;
}

// A click on the club's make button in the own joinery, through the HUD's dispatcher, the command
// queue and the tick: without its 3 wood, with the workshop's stock full, or in a fief whose epoch has
// not reached the club's, the character says why (a raw material lacking; the work stops for lack of
// room; the object is of an epoch to come) and nothing is made or paid; with the wood the club is made
// and the wood paid.
// The club of the second epoch (the shipped club is of the first, which every fief has reached).
struct CommerceGourdinSecondeEpoque : Commerce {
    CommerceGourdinSecondeEpoque()
        : Commerce([](DossierTest& d) {
              std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
              objets.replace(objets.find("Nom=Gourdin\n"), 12, "Nom=Gourdin\nEpoque=2\n");
              d.Ecrire("Donnees/Parametres_Objets.ini", objets);
          }) {}
};

TEST_F(CommerceGourdinSecondeEpoque, UnBoutonFabriquerQuiNePeutPasFabriquerDitPourquoi) {
    const int16_t type = TypeNomme(P(), "Menuiserie");
    const int16_t gourdin = P().Batiment_ObjetFabrique(type, 0);
    ASSERT_EQ(P().Objet_Nom(gourdin), "Gourdin");
    ASSERT_EQ(P().Objet_Epoque(gourdin), 2);
    ASSERT_GE(P().NombreEpoques, 2);
    int16_t bois = -1;
    for (int16_t r = 0; r < P().NombreRessources; ++r)
        if (P().Ressources_Nom(r) == "Bois") bois = r;
    ASSERT_GE(bois, 0);
    struct Cas {
        const char* quoi;
        double bois;
        bool plein;
        int16_t epoque;   // the fief's
        int commentaire;  // -1: made
    } cas[] = {
        {"no wood", 0, false, 1, 1},
        {"2 wood of 3", 2, false, 1, 1},
        {"the stock full", 5, true, 1, 0},
        {"an epoch still to come", 5, false, 0, 48},
        {"3 wood", 3, false, 1, -1},
    };
    ClsJeuBatiment& atelier = m.Maison(a, type, 96, 96);
    ASSERT_GT(atelier.MaxStock, 1);
    e.NumeroPersoJoueur = a;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        atelier.Stock_Objets(0, 0);
        atelier.Stock_Objets(1, c.plein ? atelier.MaxStock : 0);
        e.Fiefs(f).Epoque = c.epoque;
        const double stock = atelier.Definir_Stock();
        A.DansSaMaison = true;
        A.IndiceMaison = atelier.Numero;
        A.Action = ActionsPerso::ChezSoi;
        A.EtatFabricationObjet = 0;
        A.CommentairesSpecifique = false;
        A.Parole = true;
        A.Definir_Commentaires("");
        for (int16_t r = 0; r < P().NombreRessources; ++r) A.Definir_ressources(r, 0);
        A.Definir_ressources(bois, c.bois);
        e.Commandes.clear();
        W(0).Visible = true;
        hud->FileFabricationObjets.clear();
        Dessiner(atelier, atelier, s);
        ASSERT_EQ(W(0).BoutonsFabriquerActif(0), c.commentaire < 0);
        EXPECT_TRUE(Pointer(static_cast<float>(W(0).BoutonsFabriquerPositionX(0) + 3),
                            static_cast<float>(W(0).BoutonsFabriquerPositionY(0) + 3), true, atelier, s));
        // The next frame: the idle character takes the queue's entry; then the ticks.
        hud->Actions_Automatiques(A, atelier, P());
        SimulationTest sim(e);
        sim.Executer(2);
        if (c.commentaire >= 0) {
            const auto textes = TextesDuCommentaire(m.Dossier(), c.commentaire);
            ASSERT_FALSE(textes.empty());
            EXPECT_EQ(textes.count(A.Definir_Commentaires()), 1u) << A.Definir_Commentaires();
            EXPECT_NE(A.Action, ActionsPerso::FabriquerObjet);
            sim.Executer(400);
            EXPECT_DOUBLE_EQ(atelier.Stock_Objets(0), 0);
            EXPECT_DOUBLE_EQ(atelier.Definir_Stock(), stock);
            EXPECT_DOUBLE_EQ(A.Definir_ressources(bois), c.bois);
            continue;
        }
        EXPECT_EQ(A.Action, ActionsPerso::FabriquerObjet);
        for (int k = 0; k < 1000 && A.Action == ActionsPerso::FabriquerObjet; ++k) sim.Tick();
        EXPECT_DOUBLE_EQ(atelier.Stock_Objets(0), 1);
        EXPECT_DOUBLE_EQ(A.Definir_ressources(bois), c.bois - 3);
    }
}

// The club of the second epoch, in a program folder an earlier copy of the update script kept (its
// manifest, no base copies) whose comment catalogue is the one shipped before the epoch refusal had its
// comment type (48 types, no section 49), and whose player changed one comment option by hand. The
// update script (scripts/sync-program-folder, as scripts/play runs it) then brings the shipped
// catalogue, and the game reads the folder it left.
struct CommerceCatalogueMisAJour : Commerce {
    static void Synchroniser(const std::filesystem::path& construit, const DossierTest& d) {
        const std::string commande = "'" + (DossierTest::DossierSources() / "scripts" / "sync-program-folder").string() +
                                     "' '" + construit.string() + "' '" + d.Racine().string() + "' >/dev/null";
        if (std::system(commande.c_str()) != 0) throw std::runtime_error("the update script failed: " + commande);
    }
    CommerceCatalogueMisAJour()
        : Commerce([](DossierTest& d) {
              std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
              objets.replace(objets.find("Nom=Gourdin\n"), 12, "Nom=Gourdin\nEpoque=2\n");
              d.Ecrire("Donnees/Parametres_Objets.ini", objets);
              const std::string rel = "Donnees/Francais/Commentaires.ini";
              const std::string livre = d.Lire(rel);
              std::string avant = livre.substr(0, livre.find("\n[Commentaires_49]") + 1);
              avant.replace(avant.find("NombreTypeMessages=49"), 21, "NombreTypeMessages=48");
              const std::filesystem::path construit = d.Racine().string() + "-construit";
              std::filesystem::create_directories(construit / "Donnees" / "Francais");
              const auto livrer = [&](const std::string& texte) { std::ofstream(construit / rel, std::ios::binary) << texte; };
              livrer(avant);
              d.Ecrire(rel, avant);
              Synchroniser(construit, d);
              std::filesystem::remove_all(d.Racine() / ".copie-du-jeu.d");
              std::string mien = d.Lire(rel);
              mien.replace(mien.find("Duree=8\n"), 8, "Duree=11\n");
              d.Ecrire(rel, mien);
              livrer(livre);
              Synchroniser(construit, d);
              std::filesystem::remove_all(construit);
          }) {}
};

// A click on the club's make button in a fief whose epoch has not reached the club's, through the HUD's
// dispatcher, the command queue and the tick, the game reading the folder the update left: the
// character says that the object is of an epoch to come (the update's comment type), and the player's
// comment option stays.
TEST_F(CommerceCatalogueMisAJour, LeRefusDUneEpocheAVenirSeDitApresLaMiseAJour) {
    const std::string catalogue = m.Dossier().Lire("Donnees/Francais/Commentaires.ini");
    EXPECT_NE(catalogue.find("\nDuree=11\n"), std::string::npos);
    const int16_t type = TypeNomme(P(), "Menuiserie");
    ASSERT_EQ(P().Objet_Epoque(P().Batiment_ObjetFabrique(type, 0)), 2);
    ClsJeuBatiment& atelier = m.Maison(a, type, 96, 96);
    e.NumeroPersoJoueur = a;
    e.Fiefs(f).Epoque = 0;
    A.DansSaMaison = true;
    A.IndiceMaison = atelier.Numero;
    A.Action = ActionsPerso::ChezSoi;
    A.Parole = true;
    A.Definir_Commentaires("");
    for (int16_t r = 0; r < P().NombreRessources; ++r) A.Definir_ressources(r, 50);
    W(0).Visible = true;
    Dessiner(atelier, atelier, s);
    ASSERT_FALSE(W(0).BoutonsFabriquerActif(0));
    EXPECT_TRUE(Pointer(static_cast<float>(W(0).BoutonsFabriquerPositionX(0) + 3),
                        static_cast<float>(W(0).BoutonsFabriquerPositionY(0) + 3), true, atelier, s));
    hud->Actions_Automatiques(A, atelier, P());
    SimulationTest sim(e);
    sim.Executer(2);
    const auto textes = TextesDuCommentaire(m.Dossier(), 48);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes.count(A.Definir_Commentaires()), 1u) << '"' << A.Definir_Commentaires() << '"';
    EXPECT_NE(A.Action, ActionsPerso::FabriquerObjet);
    EXPECT_DOUBLE_EQ(atelier.Stock_Objets(0), 0);
}

// Hovering a make button, through the HUD's dispatcher: the label's first line with the object's name,
// the price lines, then the label's help lines, each a line of its own inside the tooltip's box (no
// line mark drawn as a character, the name not glued to the help).
TEST_F(Commerce, LaBulleDuBoutonFabriquerEnLignesDansSaBoite) {
    ClsJeuBatiment& atelier = m.Maison(a, TypeNomme(P(), "Menuiserie"), 96, 96);
    A.DansSaMaison = true;
    A.IndiceMaison = atelier.Numero;
    for (int16_t r = 0; r < P().NombreRessources; ++r) A.Definir_ressources(r, 0);
    W(0).Visible = true;
    Dessiner(atelier, atelier, s);
    s.Journal.Effacer();
    EXPECT_TRUE(Pointer(static_cast<float>(W(0).BoutonsFabriquerPositionX(0) + 3), static_cast<float>(W(0).BoutonsFabriquerPositionY(0) + 3), false, atelier, s));
    const auto boites = s.Journal.DeGenre(GenreTrace::Boite);
    ASSERT_FALSE(boites.empty());
    const Rect boite = boites.back().Destination;
    struct Ligne {
        std::string texte;
        uint32_t couleur;
    };
    std::vector<Ligne> lignes;
    for (const Trace& t : s.Journal.Textes()) {
        lignes.push_back({t.Texte, t.Etat.CouleurTrait});
        EXPECT_GE(t.X, boite.Left) << t.Texte;
        EXPECT_GE(t.Y, boite.Top) << t.Texte;
        EXPECT_LE(t.X + 7 * static_cast<int32_t>(NombreCaracteres(t.Texte)), boite.Right) << t.Texte;
        EXPECT_LE(t.Y + 16, boite.Bottom) << t.Texte;
    }
    const uint32_t rouge = 255, bleu = 0xFF0000;
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[0].texte, "Fabriquer Gourdin");
    EXPECT_EQ(lignes[1].texte, "(0 / 3 bois)");
    EXPECT_EQ(lignes[1].couleur, rouge);
    EXPECT_EQ(lignes[2].texte, "Ctrl : 5, Maj : 10, les deux : 20");
    EXPECT_EQ(lignes[2].couleur, bleu);
    EXPECT_EQ(lignes[3].texte, "Clic droit : retirer de la file");
    EXPECT_EQ(lignes[3].couleur, bleu);
}

// A price line is marked short (red, "carried / price") only below the price: carrying exactly the
// price shows it plain.
TEST_F(Commerce, LaBulleDuBoutonFabriquerAuPrixJusteNEstPasEnRouge) {
    ClsJeuBatiment& atelier = m.Maison(a, TypeNomme(P(), "Menuiserie"), 96, 96);
    A.DansSaMaison = true;
    A.IndiceMaison = atelier.Numero;
    for (int16_t r = 0; r < P().NombreRessources; ++r) A.Definir_ressources(r, 0);
    A.Definir_MaxRessources(0, 100);
    A.Definir_ressources(0, 3);
    ASSERT_EQ(P().Objet_PrixRessources(P().Batiment_ObjetFabrique(atelier.TypeBatiment, 0), 0), 3);
    W(0).Visible = true;
    Dessiner(atelier, atelier, s);
    s.Journal.Effacer();
    EXPECT_TRUE(Pointer(static_cast<float>(W(0).BoutonsFabriquerPositionX(0) + 3), static_cast<float>(W(0).BoutonsFabriquerPositionY(0) + 3), false, atelier, s));
    const auto textes = s.Journal.Textes();
    ASSERT_GE(textes.size(), 2u);
    EXPECT_EQ(textes[1].Texte, "(3 bois)");
    EXPECT_NE(textes[1].Etat.CouleurTrait, 255u);
}

// Hovering an eat button, through the HUD's dispatcher: what the food gives back, one line per
// characteristic it gives something of, scaled by the character's maximum with bonuses over its base
// maximum (life here doubled); a characteristic it gives nothing of has no line. Food gives 4 life,
// 8 energy and 2 morale; herbs 6 life and 4 magic. The first line keeps the two blanks that set the
// name apart from the box's edge.
TEST_F(Commerce, LaBulleDuBoutonMangerNeNommeQueCeQuIlRedonne) {
    A.MaxVie = 20, A.BonusMaxVie = 40;
    A.MaxEnergie = A.BonusMaxEnergie = 30;
    A.MaxMagie = A.BonusMaxMagie = 30;
    A.MaxMoral = A.BonusMaxMoral = 30;
    W(1).Visible = true;
    hud->BoutonsInfos[1].Enabled = true;
    const std::string sep(1, AfficherReel(0.5, 1)[1]);
    const auto un = [&](int v) { return "+" + std::to_string(v) + sep + "0 "; };
    struct Cas {
        int32_t bouton;
        std::vector<std::string> lignes;
    } cas[] = {
        {0, {"Manger : nourriture  ", un(8) + "Vie", un(8) + "Énergie", un(2) + "Moral"}},
        {1, {"Manger : herbes  ", un(12) + "Vie", un(4) + "Magie"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bouton);
        Dessiner(dehors, dehors, s);
        ASSERT_TRUE(W(1).BoutonMangerVisible(c.bouton));
        s.Journal.Effacer();
        float X = static_cast<float>(W(1).BoutonMangerPositionX(c.bouton) + 3), Y = static_cast<float>(W(1).BoutonMangerPositionY(c.bouton) + 3),
              Z = 0;
        int32_t bouton = 0;
        int16_t bat = -1, touche = 0;
        bool g = false, d = false, eg = false, ed = false, armee = false;
        std::vector<int32_t> selection;
        EXPECT_TRUE(hud->Interieur_Boutons(0, X, Y, Z, bouton, bat, A, dehors, dehors, e.Fiefs(f), P(), s, g, d, eg, false, ed, touche,
                                           false, false, false, armee, selection, true, 0, 0, 1024, 768));
        std::vector<std::string> lignes;
        for (const Trace& t : s.Journal.Textes()) lignes.push_back(t.Texte);
        EXPECT_EQ(lignes, c.lignes);
    }
}

TEST_F(Commerce, LaListeDeFabricationResteDansSesBornesAChaquePas) {
    ClsIntFenetre& w = W(0);
    w.DefilementNombreLigne = 4;
    w.DefilementObjetDecalageX = 3.5f;
    fenetres::Defilement_Bas(*hud, 1, 0, true);
    EXPECT_FLOAT_EQ(w.DefilementObjetDecalageX, 4.0f);
    fenetres::Defilement_Bas(*hud, 1, 0, true);
    EXPECT_FLOAT_EQ(w.DefilementObjetDecalageX, 4.0f);
    w.DefilementObjetDecalageX = 0.5f;
    fenetres::Defilement_Haut(*hud, 3, 0, true);
    EXPECT_FLOAT_EQ(w.DefilementObjetDecalageX, 0.0f);
    // The window's own list is not moved by the manufacture list.
    EXPECT_FLOAT_EQ(w.DefilementDecalageX, 0.0f);
}

// ---- The inventory.

TEST_F(Commerce, ClicsDeLInventaire) {
    W(4).Visible = true;
    A.Objet_Inventaire_Charger(1, 0, P());  // a club in slot 1
    Dessiner(dehors, dehors, s);
    int16_t touche = 0;
    const auto clic = [&](int32_t i, bool gauche, bool ctrl) {
        e.Commandes.clear();
        fenetres::Clic_Inventaire(*hud, Clic(W(4).BoutonsObjetsPositionX(i), W(4).BoutonsObjetsPositionY(i), gauche), no, A, dehors, P(), ctrl,
                                  touche, false, 0, 0, s);
        return Commandes();
    };
    // An empty slot: nothing to pick up, no order.
    EXPECT_TRUE(clic(0, true, false).empty());
    EXPECT_EQ(clic(1, true, false), (std::vector<int16_t>{65, 66}));
    EXPECT_EQ(clic(1, false, false), (std::vector<int16_t>{53}));
    // Ctrl outside: dropped on the ground; in a castle: sold.
    EXPECT_EQ(clic(1, true, true), (std::vector<int16_t>{11}));
    A.DansSonChateau = true;
    EXPECT_EQ(clic(1, true, true), (std::vector<int16_t>{70}));
    // Held object on the empty slot 0: put down.
    A.ObjetSelectionne = 0;
    EXPECT_EQ(clic(0, true, false), (std::vector<int16_t>{72, 65}));
    // The tooltip of the club frames the hands' places.
    A.ObjetSelectionne = -1;
    SurfaceEnregistreuse t(1024, 768, false);
    fenetres::Clic_Inventaire(*hud, Survol(W(4).BoutonsObjetsPositionX(1), W(4).BoutonsObjetsPositionY(1)), no, A, dehors, P(), false, touche,
                              false, 0, 0, t);
    int cadres = 0;
    for (const Trace& tr : t.Journal.Traces)
        if (tr.Genre == GenreTrace::Boite && tr.Etat.CouleurTrait == 0x80FF) ++cadres;
    EXPECT_EQ(cadres, 3);  // the cell, then places 0 and 1
}

// Ctrl and a left click on a carried object, through the HUD's dispatcher: sold (70) in a castle or in
// another's market house, dropped on the ground (11) in another's house that is no market or outside.
TEST_F(Commerce, CtrlEtClicVendDansUnChateauOuUnMarche) {
    W(4).Visible = true;
    const int32_t b = m.Perso(0, 300, 300, f);
    const int32_t c = m.Perso(0, 500, 300, f);
    int16_t marche = -1, autre = -1;
    for (int16_t t = 0; t < P().NombreTypeBatiments; ++t) {
        if (P().Batiment_Marche(t) && marche < 0) marche = t;
        if (!P().Batiment_Marche(t) && autre < 0) autre = t;
    }
    ASSERT_GE(marche, 0);
    ASSERT_GE(autre, 0);
    const ClsJeuBatiment& m1 = m.Maison(b, marche, 300, 300);
    const ClsJeuBatiment& m2 = m.Maison(c, autre, 500, 300);
    struct Cas {
        const char* lieu;
        bool sonChateau, unChateau, uneMaison;
        const ClsJeuBatiment* maison;
        int32_t indice;
        int16_t commande;
    };
    const Cas cas[] = {
        {"dehors", false, false, false, &dehors, -1, 11},
        {"son château", true, false, false, &dehors, -1, 70},
        {"un autre château", false, true, false, &dehors, -1, 70},
        {"un marché", false, false, true, &m1, b, 70},
        {"une autre maison", false, false, true, &m2, c, 11},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.lieu);
        A.Objet_Inventaire_Charger(1, 0, P());
        A.DansSonChateau = k.sonChateau;
        A.DansUnChateau = k.unChateau;
        A.DansUneMaison = k.uneMaison;
        A.IndiceMaison = k.indice;
        Dessiner(*k.maison, dehors, s);
        // Only the inventory lies under the cursor.
        for (int w = 0; w < 8; ++w) W(w).Visible = w == 4;
        e.Commandes.clear();
        ClicObjet(1, true, true, *k.maison);
        EXPECT_EQ(Commandes(), (std::vector<int16_t>{k.commande}));
    }
}

// Objects move between the house and a full inventory only when they arrive: nothing leaves one place
// unless the other takes it.
TEST_F(Commerce, UnInventairePleinNeDetruitRienDeLaMaison) {
    const int16_t gourdin = 0, bouclier = 2;
    ClsJeuBatiment& maison = m.Maison(a, TypeNomme(P(), "Cabane de bûcheron"), 96, 96);
    ASSERT_GE(maison.Definir_Nombre_Objet_Inventaire(), 3);
    maison.Definir_ObjetsInventaire(0, gourdin);
    maison.Definir_ObjetsInventaire(1, gourdin);
    A.DansSaMaison = true;
    A.IndiceMaison = maison.Numero;
    const int16_t m4 = A.Nombre_Objets_Inventaire();
    for (int16_t i = 0; i < m4; ++i) A.Objet_Inventaire_Charger(i, bouclier, P());
    ASSERT_EQ(Possedes(gourdin), 0);
    // The inventory alone: the building window would open over it at the same place.
    hud->BoutonsInfos[0].Enabled = false;
    W(4).Visible = true;
    W(4).Bascule = 1;  // the house's side
    Dessiner(maison, maison, s);
    const auto dansLaMaison = [&] {
        int32_t n = 0;
        for (int16_t i = 0; i < maison.Definir_Nombre_Objet_Inventaire(); ++i) n += maison.Definir_ObjetsInventaire(i) == gourdin;
        return n;
    };
    struct Cas {
        const char* geste;
        int32_t bouton;
        bool gauche, ctrl;
        int16_t tenu;
    };
    const Cas cas[] = {{"Ctrl + left click", 0, true, true, -1},
                       {"right click", 1, false, false, -1},
                       {"club held, dropped on the house switch", -1, true, false, gourdin}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.geste);
        A.ObjetSelectionne = c.tenu;
        const int32_t avant = dansLaMaison() + Possedes(gourdin) + (A.ObjetSelectionne == gourdin);
        ClicObjet(c.bouton, c.gauche, c.ctrl, maison);
        ModCommandes::Executer_Commandes();
        EXPECT_EQ(Possedes(gourdin), 0);
        EXPECT_EQ(dansLaMaison() + (A.ObjetSelectionne == gourdin), avant);
        EXPECT_EQ(A.ObjetSelectionne, c.tenu);
    }
    EXPECT_EQ(dansLaMaison(), 2);
    // One place freed: one club comes in, out of the house. Two clicks before the next tick: the
    // second finds the place already promised and leaves its club in the house.
    A.ObjetSelectionne = -1;
    A.Objet_Inventaire_Detruire(5);
    ClicObjet(0, true, true, maison);
    ClicObjet(1, false, false, maison);
    ModCommandes::Executer_Commandes();
    EXPECT_EQ(Possedes(gourdin), 1);
    EXPECT_EQ(dansLaMaison(), 1);
    EXPECT_EQ(maison.Definir_ObjetsInventaire(0), -1);
    EXPECT_EQ(maison.Definir_ObjetsInventaire(1), gourdin);
}

// A right click on the second hand's place puts a two-handed weapon away, as a click on the first.
TEST_F(Commerce, LaSecondeMainRangeUneArmeADeuxMains) {
    const int16_t arc = 1;
    ASSERT_EQ(P().Objet_Categorie(arc), 1);  // two-handed
    A.Objet_Equipe_Charger(0, arc, P());
    ASSERT_TRUE(A.Objet_Equipes_2_Mains());
    W(4).Visible = true;
    Dessiner(dehors, dehors, s);
    const int32_t m4 = A.Nombre_Objets_Inventaire();
    ClicObjet(m4 + 1, false, false, dehors);
    ASSERT_EQ(Commandes(), (std::vector<int16_t>{76}));
    EXPECT_EQ(e.Commandes[0].Var1, "0");
    ModCommandes::Executer_Commandes();
    EXPECT_FALSE(A.Objet_Equipes_Actif(0));
    EXPECT_EQ(A.Objet_NombreType(arc), 1);
}

// An object held at the cursor and clicked, through the HUD's dispatcher, onto a stack of its kind goes
// onto the stack while the stack has room (the eighth object stacks by 5), and not onto a full stack.
TEST_F(Commerce, UnObjetTenuNeSEmpilePasSurUnePileComplete) {
    constexpr int16_t kEmpilable = 7;
    ASSERT_EQ(P().Objet_Superposable(kEmpilable), 5);
    W(4).Visible = true;
    hud->BoutonsInfos[4].Enabled = true;
    struct Cas {
        int16_t avant;
        std::vector<int16_t> commandes;
        int16_t apres;
        int16_t tenu;
    } cas[] = {{4, {71, 65}, 5, -1}, {5, {}, 5, kEmpilable}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avant);
        A.Objet_Inventaire_Charger(1, kEmpilable, P());
        A.Objet_Inventaire_Nombre(1, c.avant);
        A.ObjetSelectionne = kEmpilable;
        Dessiner(dehors, dehors, s);
        e.Commandes.clear();
        EXPECT_TRUE(Pointer(static_cast<float>(W(4).BoutonsObjetsPositionX(1) + 3), static_cast<float>(W(4).BoutonsObjetsPositionY(1) + 3), true, dehors, s));
        EXPECT_EQ(Commandes(), c.commandes);
        ModCommandes::Executer_Commandes();
        EXPECT_EQ(A.Objet_Inventaire_Type(1), kEmpilable);
        EXPECT_EQ(A.Objet_Inventaire_Nombre(1), c.apres);
        EXPECT_EQ(A.ObjetSelectionne, c.tenu);
    }
}

// ---- Object descriptions, written by hand from the rules.

TEST_F(Commerce, DescriptionsDObjets) {
    A.CoefRaceAttaque = A.CoefRaceDefense = 1;
    const int16_t L1 = static_cast<int16_t>(A.Definir_Niveau_CompetenceObjets(1));
    const int16_t L2 = static_cast<int16_t>(A.Definir_Niveau_CompetenceObjets(2));
    const int16_t L3 = static_cast<int16_t>(A.Definir_Niveau_CompetenceObjets(3));
    ASSERT_EQ(L1, A.CaracObjetsDepart);  // bonuses at their nominal value
    ASSERT_EQ(L2, A.CaracObjetsDepart);
    ASSERT_EQ(L3, A.CaracObjetsDepart);
    const std::string l1 = std::to_string(L1), l2 = std::to_string(L2), l3 = std::to_string(L3);
    struct Cas {
        int16_t objet;
        bool possede;
        int16_t nombre;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        {0, true, 1, "Gourdin (Armes de mêlée : " + l1 + ")#+4 Attaque#Prix : 8#Un solide bâton noueux. Arme à une main."},
        {0, true, 3, "3 Gourdins (Armes de mêlée : " + l1 + ")#+4 Attaque#Prix : 8#Un solide bâton noueux. Arme à une main."},
        {1, true, 0,
         "Arc (Armes de tir : " + l2 + ")#Portée : 120 px#+6 Attaque#Arme à deux mains#Prix : 20#Un arc de chasse qui tire des flèches."},
        {2, true, 0,
         "Bouclier en bois (Armures : " + l3 + ")#+6 Défense#+1 Armure#Prix : 12#Un bouclier rond de planches cerclées. Se tient d'une main."},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ClsIntFenetre::Description_Objet(c.objet, A, P(), c.possede, 0, 0, c.nombre), c.attendu) << "object " << c.objet;
    EXPECT_EQ(ClsIntFenetre::Description_Objet(-1, A, P(), true, 0, 0, 0), "");

    // In a castle an owned object may be sold.
    A.DansSonChateau = true;
    EXPECT_EQ(ClsIntFenetre::Description_Objet(0, A, P(), true, 0, 0, 1).substr(
                  ClsIntFenetre::Description_Objet(0, A, P(), true, 0, 0, 1).rfind('#')),
              "#" + P().EtiquetteObjetVendre);
}

}  // namespace

// ---- Orders checked again when they run: two clicks before the next logic tick (a double click, or
// clicks while the game is paused, when the interface still reads the mouse every frame).

// The crown button clicked twice in the own castle: the title is had once and its 2,000 (the first
// epoch's price) paid once.
TEST_F(Commerce, DeuxClicsSurLaCouronneAvantLeTourPaientLeTitreUneFois) {
    A.DansSonChateau = true;
    A.Definir_Argent(4010);
    ASSERT_LT(e.Fiefs(f).Empereur, 0);
    W(0).Visible = true;
    Dessiner(dehors, dehors, s);
    for (int k = 0; k < 2; ++k)
        fenetres::Clic_Batiment(*hud, Clic(W(0).BoutonEmpereur_PositionX(), W(0).BoutonEmpereur_PositionY()), no, A, dehors, dehors,
                                e.Fiefs(f), P(), false, false, s);
    EXPECT_EQ(Commandes(), (std::vector<int16_t>{83, 83}));
    ModCommandes::Executer_Commandes();
    EXPECT_TRUE(A.Empereur);
    EXPECT_EQ(e.Fiefs(f).Empereur, a);
    EXPECT_DOUBLE_EQ(A.Definir_Argent(), 2010);
    // Once emperor, a click gives no order at all.
    fenetres::Clic_Batiment(*hud, Clic(W(0).BoutonEmpereur_PositionX(), W(0).BoutonEmpereur_PositionY()), no, A, dehors, dehors,
                            e.Fiefs(f), P(), false, false, s);
    EXPECT_TRUE(e.Commandes.empty());
}

// Dead in another's temple, its service button clicked twice: revived once, its price of 100 and one
// unit of the temple's stock taken once.
TEST_F(Commerce, DeuxClicsSurLaResurrectionAvantLeTourLaPaientUneFois) {
    const int32_t b = m.Perso(0, 200, 200, f);
    ClsJeuBatiment& temple = m.Maison(b, TypeNomme(P(), "Temple"), 160, 160);
    ASSERT_EQ(temple.Service, 1);
    temple.MaxStock = 10;
    temple.Definir_Stock(5);
    const double caisse = temple.Argent;
    A.Definir_Carac_CompetenceSpeciales(3, 10);  // a beginner's bargaining: the price as it stands
    A.Definir_Argent(210);
    A.Vie = 0;
    A.DansUneMaison = true;
    A.IndiceMaison = temple.Numero;
    W(0).Visible = true;
    Dessiner(temple, dehors, s);
    for (int k = 0; k < 2; ++k)
        fenetres::Clic_Batiment(*hud, Clic(W(0).BoutonServicePositionX(), W(0).BoutonServicePositionY()), no, A, temple, dehors,
                                e.Fiefs(f), P(), false, false, s);
    EXPECT_EQ(Commandes(), (std::vector<int16_t>{31, 31}));
    ModCommandes::Executer_Commandes();
    EXPECT_TRUE(A.Vivant());
    EXPECT_DOUBLE_EQ(A.Definir_Argent(), 110);
    EXPECT_DOUBLE_EQ(temple.Argent - caisse, 100);
    EXPECT_DOUBLE_EQ(temple.Definir_Stock(), 4);
}
