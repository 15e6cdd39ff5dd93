// The squad a player drags a frame around on the map, as the engine window's events give it: the
// frame takes the soldiers its character commands (alive, that take orders, no projectile in flight,
// not a soldier's soldier), and an order given to a selection kept from before reaches only those the
// character still commands: not a creature of another leader that has taken a selected soldier's slot;
// a selection sent by a click walks there in its formation.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "PartieMoteur.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "engine/EntreesJoueur.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/ClsJeu.h"
#include "world/state/ClsJeuFief.h"

namespace escouade_carte {

namespace MC = ModCommandes;

TEST(EscouadeCarte, TheFrameTakesOnlyCommandedSoldiersAndAKeptSelectionOrdersOnlyThem) {
    PartieMoteur p{40, 30};
    EtatJeu& e = p.e;
    const int32_t f = p.monde.Fief(0);
    const int32_t ennemis = p.monde.Fief(0);
    const int32_t a = p.monde.Perso(0, 100, 100, f);
    e.Persos(a).Joueur = 1;
    const int32_t x = p.monde.Perso(0, 600, 100, ennemis);
    // In the frame: a's soldiers s1 and s2, s1's soldier ss, a's arrow in flight (of a race that
    // would take orders) and a's unruly soldier.
    const int32_t s1 = p.monde.Perso(0, 150, 220, f), s2 = p.monde.Perso(0, 200, 220, f);
    const int32_t ss = p.monde.Perso(0, 170, 200, f), fleche = p.monde.Perso(0, 225, 205, f);
    const int32_t rebelle = p.monde.Perso(0, 145, 205, f);
    for (int32_t i : {s1, s2, fleche, rebelle}) e.Persos(i).NumeroChef = a;
    e.Persos(ss).NumeroChef = s1;
    e.Persos(rebelle).Incommandable = true;
    ClsJeuPerso& F = e.Persos(fleche);
    F.Projectile = true;
    F.IA = false;
    F.Aller_A(2000, 205, true);
    F.Longueur_Pas = 0;  // the tick is held anyway: it stays where the frame catches it
    e.Persos(a).NombreSoldats = 3;
    e.Persos(s1).NombreSoldats = 1;

    std::vector<int32_t> selection;
    std::set<int32_t> cadre, clic;
    int32_t xAutre = 0;
    bool fini = false;
    const auto noter = [&](std::set<int32_t>& nommes) {
        for (const ClsCommande& c : e.Commandes)
            if (c.Indice != a) nommes.insert(c.Indice);
    };
    std::vector<std::function<void()>> pas = {
        [&] {
            p.moteur->Definir_ScrollingAuto(0, false);
            p.moteur->Definir_DecalageX(0, 0);
            p.moteur->Definir_DecalageY(0, 0);
            MC::Initialiser_Commandes();
        },
        // A drag of the left button across them: pressed at one corner, held at the other while a
        // frame is drawn, let go.
        [&] {
            p.fenetre.Pointer(140, 195);
            p.fenetre.EnfoncerBouton(0);
        },
        [&] { p.fenetre.Pointer(260, 260); },
        [&] { p.fenetre.RelacherBouton(0); },
        [&] {
            selection = p.moteur->Entrees(0).SoldatsSelectionnes;
            noter(cadre);
            MC::Executer_Commandes();
            // With the selection kept, s2's slot is taken by a creature the enemy x summons; then a
            // click on free ground sends the selection there.
            ClsJeuPerso& c = e.Persos(s2);
            c.NumeroChef = x;
            c.NumeroFief = ennemis;
            c.NumeroEquipe = e.Fiefs(ennemis).NumeroEquipe;
            c.IA = false;
            xAutre = c.DirectionX;
        },
        [&] {
            p.fenetre.Pointer(330, 700);
            p.fenetre.EnfoncerBouton(0);
            p.fenetre.RelacherBouton(0);
        },
        [&] {
            noter(clic);
            MC::Executer_Commandes();
            fini = true;
        },
    };
    p.Jouer_Pas(pas);
    ASSERT_TRUE(fini);
    EXPECT_EQ(selection, (std::vector<int32_t>{s1, s2}));
    EXPECT_EQ(cadre, (std::set<int32_t>{s1, s2})) << "the frame's records named one the player does not command";
    EXPECT_EQ(clic, std::set<int32_t>{s1}) << "the click's records named a character the player does not command";
    EXPECT_NE(e.Persos(s1).DirectionX, 150) << "the living soldier was not sent";
    EXPECT_EQ(e.Persos(s2).DirectionX, xAutre) << "the enemy's creature in the selected slot walks";
    EXPECT_FALSE(e.Persos(fleche).IA);
}

// A selection sent by a click on free ground walks in its formation: each soldier to the clicked point
// (the leader's box centred on it) plus its own offset, across and down, and keeps that point as its
// place in the group. Each soldier has its own offsets, unequal across and down, so that an offset
// taken on the other axis or from another soldier puts someone elsewhere.
TEST(EscouadeCarte, AClickedSelectionWalksToThePointPlusEachSoldiersOwnOffset) {
    PartieMoteur p{40, 30};
    EtatJeu& e = p.e;
    const int32_t f = p.monde.Fief(0);
    const int32_t a = p.monde.Perso(0, 100, 100, f);
    e.Persos(a).Joueur = 1;
    struct Soldat {
        int32_t x, y;            // where it stands, inside the frame
        int32_t decalageX, decalageY;
        int32_t numero = -1;
    };
    Soldat soldats[] = {{150, 220, 24, -48}, {200, 215, -72, 36}, {240, 230, 48, 96}};
    for (Soldat& s : soldats) {
        s.numero = p.monde.Perso(0, s.x, s.y, f);
        ClsJeuPerso& c = e.Persos(s.numero);
        c.NumeroChef = a;
        c.ChefDecalageX = s.decalageX;
        c.ChefDecalageY = s.decalageY;
    }
    e.Persos(a).NombreSoldats = 3;

    constexpr int32_t kClicX = 330, kClicY = 600;
    std::vector<int32_t> selection;
    bool fini = false;
    std::vector<std::function<void()>> pas = {
        [&] {
            p.Vue_Au_Coin();
            MC::Initialiser_Commandes();
        },
        [&] {
            p.fenetre.Pointer(140, 195);
            p.fenetre.EnfoncerBouton(0);
        },
        [&] { p.fenetre.Pointer(260, 260); },
        [&] { p.fenetre.RelacherBouton(0); },
        [&] {
            selection = p.moteur->Entrees(0).SoldatsSelectionnes;
            MC::Executer_Commandes();
        },
        [&] { p.Clic(kClicX, kClicY); },
        [&] {
            MC::Executer_Commandes();
            fini = true;
        },
    };
    p.Jouer_Pas(pas);
    ASSERT_TRUE(fini);
    ASSERT_EQ(selection.size(), 3u);
    // The clicked point on the map, the view at the world's corner, less half the leader's box.
    const ClsJeuPerso& A = e.Persos(a);
    const int32_t x = ostra::VersEntier32(kClicX - e.OrigineVueX - A.Largeur / 2.0);
    const int32_t y = ostra::VersEntier32(kClicY - e.OrigineVueY - A.Hauteur / 2.0);
    for (const Soldat& s : soldats) {
        SCOPED_TRACE(s.numero);
        const ClsJeuPerso& c = e.Persos(s.numero);
        EXPECT_EQ(c.DirectionX, x + s.decalageX);
        EXPECT_EQ(c.DirectionY, y + s.decalageY);
        EXPECT_EQ(c.ChefPositionX, x + s.decalageX);
        EXPECT_EQ(c.ChefPositionY, y + s.decalageY);
    }
}

}  // namespace escouade_carte
