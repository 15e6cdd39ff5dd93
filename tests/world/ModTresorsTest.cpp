// Treasure piles: their fortune and picture, merging, picking up, removal with the characters heading
// for piles, the random spawn and the resizing of a client. Values of the default data: treasure
// types from 0 at 0, 100, 500 and 2000 money; object 8 sells for 30, object 9 for 35, object 27 is
// secret; ore (resource 3) sells for 5, iron (6) for 14.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/state/AnnoncesPairs.h"
#include "MondeTest.h"
#include "base/Hasard.h"
#include "characters/ActionsPerso.h"
#include "config/ClsJeuParam.h"
#include "world/ModTresors.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuTresors.h"

namespace {

using LignesModTresors = std::vector<std::string>;

// Gives each test a world whose announcements are recorded as text, such as "Ajouter 10 20". Piles
// are numbered from 1 and close ranks when one is removed, so a number or a reference taken before
// a removal may no longer mean the same pile afterwards.
struct TresorsTest : ::testing::Test {
    MondeTest m;
    // Not owned: the game state holds the recorder, and this pointer is good only while that
    // recorder stays installed.
    ostra::AnnoncesEnregistreur* annonces = nullptr;

    void SetUp() override {
        auto a = std::make_unique<ostra::AnnoncesEnregistreur>();
        // The raw pointer must be taken before the move, which empties a.
        annonces = a.get();
        m.Etat().Annonces = std::move(a);
        ostra::Hasard::Reinitialiser();
    }
    // Discards draws that a test scripted but did not use, so that they cannot reach the next
    // test.
    void TearDown() override { ostra::Hasard::Reinitialiser(); }

    ClsJeuTresors& Tresor(int32_t i) { return m.Etat().Tresors(i); }
    // A character is tied to a pile by two fields together, its action and the pile's number.
    // Passing another action gives one whose number must be left alone when piles move.
    int32_t PersoVers(int32_t pile, int16_t action = ActionsPerso::AllerTresor) {
        const int32_t n = m.Perso(0, 0, 0);
        m.Etat().Persos(n).Action = action;
        m.Etat().Persos(n).IndiceTresor = pile;
        return n;
    }
    ClsJeuPerso& Perso(int32_t n) { return m.Etat().Persos(n); }
};

// Fortune follows each change by the difference and the picture is the highest type whose
// threshold it reaches. 30 + 35 = 65 stays under 100; 10 iron at 14 brings 205, type 1; 400 money
// brings 605, type 2. Taking the iron away again leaves 330 + 65 = 395, back to type 1.
TEST_F(TresorsTest, FortuneEtImageSuiventLeContenu) {
    const int32_t i = ModTresors::Ajouter_Tresor(10, 20);
    auto& t = Tresor(i);
    EXPECT_EQ(t.Definir_Fortune(), 0);
    EXPECT_EQ(t.IndiceImage, 0);
    t.Ajouter_Objet(8, m.Parametres());
    t.Ajouter_Objet(9, m.Parametres());
    EXPECT_EQ(t.Definir_Fortune(), 65);
    EXPECT_EQ(t.IndiceImage, 0);
    t.Definir_ressources(6, 10);  // 140 of iron
    EXPECT_EQ(t.Definir_Fortune(), 205);
    EXPECT_EQ(t.IndiceImage, 1);
    t.Definir_Argent(400);
    EXPECT_EQ(t.Definir_Fortune(), 605);
    EXPECT_EQ(t.IndiceImage, 2);
    t.Definir_Argent(330);  // 70 less
    EXPECT_EQ(t.Definir_Fortune(), 535);
    t.Definir_ressources(6, 0);
    EXPECT_EQ(t.Definir_Fortune(), 395);
    EXPECT_EQ(t.IndiceImage, 1);
    // The threshold itself counts: exactly 2000 already gives the last picture.
    t.Definir_Fortune(2000);
    EXPECT_EQ(t.IndiceImage, 3);
    EXPECT_EQ(t.Nom(m.Parametres()), m.Parametres().Tresor_Nom(3));
    ASSERT_EQ(t.Nombre_Objets(), 2);
    EXPECT_EQ(t.Definir_Objet(1), 8);
    EXPECT_EQ(t.Definir_Objet(2), 9);
    // The changes of content announced nothing by themselves; only the creation did. Announcing
    // the new picture falls to operations such as Fusionner_Tresor.
    EXPECT_EQ(annonces->annonces, (LignesModTresors{"Ajouter 10 20"}));
}

// The two limits differ: money counts when it is above 1, a resource as soon as it reaches 1. One
// object is enough whatever the rest.
TEST_F(TresorsTest, PileVide) {
    struct Cas {
        const char* nom;
        double argent;
        double minerai;
        bool objet;
        bool vide;
    };
    const Cas cas[] = {
        {"nothing", 0, 0, false, true},     {"exactly 1 money", 1, 0, false, true},
        {"a little more money", 1.01, 0, false, false}, {"0.99 ore", 0, 0.99, false, true},
        {"exactly 1 ore", 0, 1, false, false},          {"one object", 0, 0, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ClsJeuTresors t;
        t.Init(m.Parametres());
        t.Definir_Argent(c.argent);
        t.Definir_ressources(3, c.minerai);
        if (c.objet) t.Ajouter_Objet(8, m.Parametres());
        EXPECT_EQ(t.Vide(), c.vide);
    }
}

// Pile 3 touches both 1 and 2, and the lowest number wins. Money, resources, objects and fortune
// are all carried over before pile 3 disappears, and pile 4 then becomes pile 3.
TEST_F(TresorsTest, FusionDansLaPremierePileTouchee) {
    ModTresors::Ajouter_Tresor(0, 0);      // 1
    ModTresors::Ajouter_Tresor(52, 0);     // 2
    ModTresors::Ajouter_Tresor(26, 26);    // 3: touches 1 at a corner and 2 at a corner
    ModTresors::Ajouter_Tresor(500, 500);  // 4
    Tresor(1).Definir_Argent(10);
    Tresor(3).Definir_Argent(100);
    Tresor(3).Definir_ressources(3, 2.5);
    Tresor(3).Ajouter_Objet(9, m.Parametres());
    const int32_t versRetiree = PersoVers(3);
    const int32_t versSuivante = PersoVers(4);
    // This one carries the number 4 without heading for a pile, so the renumbering must not touch
    // it.
    const int32_t autreAction = PersoVers(4, ActionsPerso::Inactif);
    // Forget the four creations, so that the final check sees the merge alone.
    annonces->annonces.clear();

    ModTresors::Fusionner_Tresor(3);

    ASSERT_EQ(ModTresors::Nombre_Tresors(), 3);
    EXPECT_EQ(Tresor(1).Definir_Argent(), 110);
    EXPECT_EQ(Tresor(1).Definir_ressources(3), 2.5);
    ASSERT_EQ(Tresor(1).Nombre_Objets(), 1);
    EXPECT_EQ(Tresor(1).Definir_Objet(1), 9);
    // 10 + 100 money, 2.5 ore at 5 = 12.5, and 35 for object 9, that is 157.5.
    EXPECT_EQ(Tresor(1).Definir_Fortune(), 10 + 100 + 12.5 + 35);
    EXPECT_EQ(Tresor(2).Definir_Argent(), 0);
    EXPECT_EQ(Tresor(3).X, 500);
    // The character heading for the merged pile stops; the one heading for the last follows it down.
    EXPECT_EQ(Perso(versRetiree).Action, ActionsPerso::Inactif);
    EXPECT_EQ(Perso(versSuivante).Action, ActionsPerso::AllerTresor);
    EXPECT_EQ(Perso(versSuivante).IndiceTresor, 3);
    EXPECT_EQ(Perso(autreAction).IndiceTresor, 4);
    // The removal is announced before the new picture, so the number in "Apparence" is the one
    // valid after the removal.
    EXPECT_EQ(annonces->annonces, (LignesModTresors{"Supprimer 3", "Apparence 1"}));
}

// The pile passed in is always the one that goes, even when the pile it joins has a higher number.
// Pile 1 pours its 50 into pile 3, which moves down to 2, and both the character heading for it
// and the announcement use that new number.
TEST_F(TresorsTest, FusionVersUnePileSuivanteEtPileVide) {
    ModTresors::Ajouter_Tresor(0, 0);      // 1
    ModTresors::Ajouter_Tresor(300, 300);  // 2
    ModTresors::Ajouter_Tresor(10, 10);    // 3
    Tresor(1).Definir_Argent(50);
    const int32_t vers3 = PersoVers(3);
    annonces->annonces.clear();
    ModTresors::Fusionner_Tresor(1);
    ASSERT_EQ(ModTresors::Nombre_Tresors(), 2);
    EXPECT_EQ(Tresor(2).Definir_Argent(), 50);
    EXPECT_EQ(Perso(vers3).IndiceTresor, 2);
    EXPECT_EQ(annonces->annonces, (LignesModTresors{"Supprimer 1", "Apparence 2"}));

    // A pile holding 1 money is empty: it goes, whatever lies near it.
    annonces->annonces.clear();
    // Number 1 is now the pile created at (300, 300), since the earlier removal moved it down.
    Tresor(1).Definir_Argent(1);
    ModTresors::Fusionner_Tresor(1);
    ASSERT_EQ(ModTresors::Nombre_Tresors(), 1);
    EXPECT_EQ(Tresor(1).Definir_Argent(), 50);
    EXPECT_EQ(Perso(vers3).IndiceTresor, 1);
    EXPECT_EQ(annonces->annonces, (LignesModTresors{"Supprimer 1"}));

    // Alone and not empty, a pile stays as it is; its picture, which what was put into it may have
    // changed, is announced.
    annonces->annonces.clear();
    ModTresors::Fusionner_Tresor(1);
    EXPECT_EQ(ModTresors::Nombre_Tresors(), 1);
    EXPECT_EQ(annonces->annonces, (LignesModTresors{"Apparence 1"}));
}

// The taker has room for 20 − 5 = 15, exactly what the pile holds, so nothing remains and the pile
// is removed. Characters then fall into three cases: heading for the taken pile, they stop; for a
// later one, their number drops by one; for an earlier one, nothing changes.
TEST_F(TresorsTest, PrendreUnePile) {
    for (int k = 0; k < 4; ++k) ModTresors::Ajouter_Tresor(100 * k, 0);
    auto& t = Tresor(2);
    t.Definir_Argent(250);
    t.Definir_ressources(0, 15);
    t.Ajouter_Objet(8, m.Parametres());
    const int32_t preneur = m.Perso(0, 0, 0);
    Perso(preneur).Definir_MaxRessources(0, 20);
    Perso(preneur).Definir_ressources(0, 5);
    Perso(preneur).Definir_Argent(7);
    const int32_t vers2 = PersoVers(2);
    const int32_t vers4 = PersoVers(4);
    const int32_t vers1 = PersoVers(1);

    ModTresors::Prendre_Tresor(2, Perso(preneur));

    EXPECT_EQ(Perso(preneur).Definir_Argent(), 257);
    EXPECT_EQ(Perso(preneur).Definir_ressources(0), 20);
    EXPECT_EQ(Perso(preneur).Objet_NombreType(8), 1);
    ASSERT_EQ(ModTresors::Nombre_Tresors(), 3);
    // The pile created third, at x = 200, has taken the place of the one removed.
    EXPECT_EQ(Tresor(2).X, 200);
    EXPECT_EQ(Perso(vers2).Action, ActionsPerso::Inactif);
    EXPECT_EQ(Perso(vers4).IndiceTresor, 3);
    EXPECT_EQ(Perso(vers1).IndiceTresor, 1);
}

// Each kind of content meets its own limit: the purse takes 100 of 250 money, the load takes 15 of
// 30, and the full inventory takes no object. The rest must stay in the pile, or it would be lost.
TEST_F(TresorsTest, WhatTheTakerCannotCarryStaysInThePile) {
    for (int k = 0; k < 3; ++k) ModTresors::Ajouter_Tresor(100 * k, 0);
    auto& t = Tresor(2);
    t.Definir_Argent(250);
    t.Definir_ressources(0, 30);
    t.Ajouter_Objet(8, m.Parametres());
    // Kept as the starting value, because the fortune must fall by just the value of what was
    // taken.
    const double fortune = t.Definir_Fortune();
    const int32_t preneur = m.Perso(0, 0, 0);
    auto& p = Perso(preneur);
    p.Definir_MaxRessources(0, 20);
    p.Definir_ressources(0, 5);
    p.Definir_Argent(10'000'000 - 100);  // the purse holds 100 more
    // Fills each inventory slot, so that a single free one cannot accept the pile's object.
    for (int16_t i = 0; i < p.Nombre_Objets_Inventaire(); ++i) p.Objet_Inventaire_Charger(i, 8, m.Parametres());
    ASSERT_TRUE(p.Inventaire_Plein());
    const int32_t vers2 = PersoVers(2);

    ModTresors::Prendre_Tresor(2, p);

    EXPECT_EQ(p.Definir_Argent(), 10'000'000);
    EXPECT_EQ(p.Definir_ressources(0), 20);
    ASSERT_EQ(ModTresors::Nombre_Tresors(), 3) << "the pile still holds what was not taken";
    EXPECT_EQ(Tresor(2).Definir_Argent(), 150);
    EXPECT_EQ(Tresor(2).Definir_ressources(0), 15);
    ASSERT_EQ(Tresor(2).Nombre_Objets(), 1);
    EXPECT_EQ(Tresor(2).Definir_Objet(1), 8);
    EXPECT_DOUBLE_EQ(Tresor(2).Definir_Fortune(),
                     fortune - 100 - 15 * m.Parametres().Ressources_PrixVente(0));
    // No pile was removed, so a character on its way keeps its goal, unlike after a complete
    // pick-up.
    EXPECT_EQ(Perso(vers2).Action, ActionsPerso::AllerTresor) << "the pile is still there to be taken";
}

TEST_F(TresorsTest, PileAleatoireAvecTiragesScriptes) {
    auto& monde = m.Monde();
    monde.LargeurCase = 32;
    monde.HauteurCase = 32;  // a map of 640 × 480 pixels
    // The order of the numbers is the order in which the generation draws, so adding, removing or
    // moving a draw there shifts each value after it. A draw of k / 41 picks object k.
    ostra::Hasard::Scripter({
        0.9f,                    // chance (the list is empty: a pile anyway)
        0.5f, 0.25f,             // x = 320 - 26, y = 120 - 26
        0.2f, 0.5f,              // money 500
        0.1f,                    // 2 + 1 resource tries
        0.1f, 0.5f, 0.5f,        //   resource round(0.5 × 6) = 3: 11 ore
        0.9f, 0.9f,              //   nothing, nothing
        0.0f,                    // 1 + 1 objects
        8.0f / 41, 27.0f / 41,   //   object 8, then 27 (secret, left out)
    });
    ModTresors::Generer_Tresor_Aleatoire();
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);
    ASSERT_EQ(ModTresors::Nombre_Tresors(), 1);
    auto& t = Tresor(1);
    EXPECT_EQ(t.X, 294);
    EXPECT_EQ(t.Y, 94);
    // The draws are single-precision numbers, hence a comparison at that precision rather than an
    // exact one in double.
    EXPECT_FLOAT_EQ(static_cast<float>(t.Definir_Argent()), 500);
    EXPECT_FLOAT_EQ(static_cast<float>(t.Definir_ressources(3)), 11);
    ASSERT_EQ(t.Nombre_Objets(), 1);
    EXPECT_EQ(t.Definir_Objet(1), 8);
    EXPECT_EQ(t.IndiceImage, 2);  // 500 + 55 + 30
    EXPECT_EQ(annonces->annonces, (LignesModTresors{"Ajouter 294 94", "Apparence 1"}));
}

TEST_F(TresorsTest, PileAleatoireVideRecoitDeLArgent) {
    m.Monde().LargeurCase = m.Monde().HauteurCase = 32;
    // Position (0, 0) × the map, less 26, gives −26 on both axes, so a pile may overhang the edge.
    // Then 0.9 refuses money, 0.0 allows two resource tries that 0.9 and 0.9 refuse, and 0.0 gives
    // two objects, both the secret 27 and both left out. As nothing was put in, the last draw,
    // 0.5, sets 5000 money.
    ostra::Hasard::Scripter({0.9f, 0.0f, 0.0f, 0.9f, 0.0f, 0.9f, 0.9f, 0.0f, 27.0f / 41, 27.0f / 41, 0.5f});
    ModTresors::Generer_Tresor_Aleatoire();
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);
    auto& t = Tresor(1);
    EXPECT_EQ(t.X, -26);
    EXPECT_EQ(t.Y, -26);
    EXPECT_EQ(t.Nombre_Objets(), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(t.Definir_Argent()), 5000);
}

// Once piles exist, a new one needs a draw below 1/60, about 0.0167: 0.5 fails and 0.016 passes.
// On an empty map, as in the two tests before, 0.9 did not prevent a pile.
TEST_F(TresorsTest, PileAleatoireRareEtJamaisAuDelaDeOnze) {
    m.Monde().LargeurCase = m.Monde().HauteurCase = 32;
    for (int k = 0; k < 10; ++k) ModTresors::Ajouter_Tresor(0, 0);
    ostra::Hasard::Scripter({0.5f});  // not below 1/60: nothing more is drawn
    ModTresors::Generer_Tresor_Aleatoire();
    EXPECT_EQ(ModTresors::Nombre_Tresors(), 10);
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 0u);

    ostra::Hasard::Scripter({0.016f});  // below 1/60, with 10 piles: the 11th
    ModTresors::Generer_Tresor_Aleatoire();
    EXPECT_EQ(ModTresors::Nombre_Tresors(), 11);

    // The 11th pile needed more numbers than the single one scripted, so the generator is reset
    // before the next script.
    ostra::Hasard::Reinitialiser();
    // 0.0 would pass the chance, so the refusal comes from the 11 piles already there. One number
    // is still left afterwards: the chance is drawn even at the limit, and nothing after it.
    ostra::Hasard::Scripter({0.0f, 0.5f});
    ModTresors::Generer_Tresor_Aleatoire();
    EXPECT_EQ(ModTresors::Nombre_Tresors(), 11);
    EXPECT_EQ(ostra::Hasard::TiragesScriptesRestants(), 1u);
}

// Shrinking drops piles from the front: of x = 1 to 5, the last two, 4 and 5, remain. Growing
// appends blank piles at (0, 0). Neither is announced, unlike Ajouter_Tresor and the removals by
// merging.
TEST_F(TresorsTest, RedimensionnerPourUnClient) {
    for (int k = 1; k <= 5; ++k) ModTresors::Ajouter_Tresor(k, 0);
    annonces->annonces.clear();
    ModTresors::Redimensionner_Tresors(2);
    ASSERT_EQ(ModTresors::Nombre_Tresors(), 2);
    EXPECT_EQ(Tresor(1).X, 4);
    EXPECT_EQ(Tresor(2).X, 5);
    ModTresors::Redimensionner_Tresors(4);
    ASSERT_EQ(ModTresors::Nombre_Tresors(), 4);
    // The two added places must be separate piles, since one shared between them would change in
    // both when either is filled.
    EXPECT_NE(&Tresor(3), &Tresor(4));
    EXPECT_EQ(Tresor(4).X, 0);
    EXPECT_EQ(Tresor(4).Definir_Fortune(), 0);
    EXPECT_TRUE(annonces->annonces.empty());
    ModTresors::Initialiser_Tresors();
    EXPECT_EQ(ModTresors::Nombre_Tresors(), 0);
}

}  // namespace
