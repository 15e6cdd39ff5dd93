// The game state: the index ties of the world arrays, the growth of the world during a game, and its
// erasing at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "MondeTest.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "characters/ModCapacitesSpe.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"

namespace {

// Houses and both effect arrays share the character's index, and castles share the fief's. A
// failed ASSERT leaves only this helper, so the numbering loop never runs on mismatched sizes, but
// the calling test goes on.
void VerifierLiens(const EtatJeu& e) {
    ASSERT_EQ(e.Maisons.Nombre(), e.Persos.Nombre());
    ASSERT_EQ(e.EffetsPersos.Nombre(), e.Persos.Nombre());
    ASSERT_EQ(e.EffetsMaisons.Nombre(), e.Persos.Nombre());
    ASSERT_EQ(e.Chateaux.Nombre(), e.Fiefs.Nombre());
    for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) EXPECT_EQ(e.Maisons(i).Numero, i);
}

TEST(EtatJeu, AddingCharactersAndFiefsKeepsTheArraysTied) {
    MondeTest m(10, 10);
    auto& e = m.Etat();
    const int32_t f0 = m.Fief();
    const int32_t f1 = m.Fief();
    EXPECT_EQ(f0, 0);
    EXPECT_EQ(f1, 1);
    for (int i = 0; i < 3; ++i) m.Perso(0, 32 * (i + 1), 64, i % 2);
    VerifierLiens(e);
    EXPECT_EQ(e.Persos.Nombre(), 3);
    // Character 2's house slot exists from the moment the character does, unseen but with its
    // inventory already sized from the parameters.
    EXPECT_FALSE(e.Maisons(2).Visible());
    EXPECT_EQ(e.Maisons(2).Definir_Nombre_Objet_Inventaire(), m.Parametres().PersosNombreObjetsInventaireMaison);
    // Growing the array moves no character: a reference taken before stays good.
    auto& premier = e.Persos(0);
    // Brings the arrays from 3 to 103 entries. The new slots must number their own houses, since
    // the check below compares each Numero with its index.
    for (int i = 0; i < 100; ++i) e.AjouterEmplacementPerso();
    EXPECT_EQ(&premier, &e.Persos(0));
    VerifierLiens(e);
}

TEST(EtatJeu, AjouterFiefGivesANewFiefWithoutAStandingCastle) {
    MondeTest m(10, 10);
    auto& e = m.Etat();
    for (int i = 0; i < 3; ++i) m.Fief();
    // Set before the array grows, so that a fief losing its content in the growth would show
    // below.
    e.Fiefs(1).Definir_ressources(0, 50);
    const int32_t f = ModCapacitesSpe::Ajouter_Fief();
    EXPECT_EQ(f, 3);
    EXPECT_EQ(e.Fiefs(f).IndiceFief(), 3);
    EXPECT_EQ(e.Fiefs(f).Empereur, -1);
    EXPECT_EQ(e.Chateaux(f).MaxVie, 1);
    EXPECT_FALSE(e.Chateaux(f).Visible());
    EXPECT_DOUBLE_EQ(e.Fiefs(1).Definir_ressources(0), 50);  // the others keep their content
    // The highest resource index, NombreRessources - 1, shows that the new fief's amounts reach
    // the end of the list and start at zero.
    EXPECT_DOUBLE_EQ(e.Fiefs(f).Definir_ressources(m.Parametres().NombreRessources - 1), 0);
    VerifierLiens(e);
}

TEST(EtatJeu, AjouterPersoTiesTheNewCharactersSlots) {
    MondeTest m(10, 10);
    auto& e = m.Etat();
    m.Fief();
    m.Perso(0, 64, 64, 0);
    // Appending a character ties its slots, initialises it and resizes the AI.
    const int32_t n = ModCapacitesSpe::Ajouter_Perso(0);
    VerifierLiens(e);
    ASSERT_EQ(e.Persos.Nombre(), 2);
    EXPECT_EQ(e.Maisons(1).Numero, 1);
    EXPECT_EQ(e.Maisons(1).Vie, 0);
    // The value returned is the newcomer's index, equal to the count before the call: one
    // character existed, so it gets 1.
    EXPECT_EQ(n, 1);
    EXPECT_EQ(e.Persos(1).Numero, 1);
    EXPECT_EQ(e.Persos(1).NumeroChef, -1);
}

// A newcomer gets a fief and a drawn position only when the confrontation flag is set and its
// player number is not 0; the first two cases each lack one of these conditions.
TEST(EtatJeu, AjouterPersoPlacesAJoiningPlayerOnlyInAConfrontation) {
    struct Cas {
        bool confrontation;
        int32_t joueur;
        bool nouveauFief;
    } cas[] = {{true, 0, false}, {false, 3, false}, {true, 3, true}};
    // Every draw is 0.5. The character's own set-up and the AI's angle for the newcomer take the same
    // draws in every case; a joining player's position takes two more.
    std::optional<size_t> restantsSansPlace;
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.confrontation << " " << c.joueur);
        MondeTest m(10, 10);
        auto& e = m.Etat();
        m.Fief();
        e.Jeu->Confrontation = c.confrontation;
        ostra::Hasard::Scripter(std::vector<float>(60, 0.5f));
        const int32_t n = ModCapacitesSpe::Ajouter_Perso(c.joueur);
        auto& p = e.Persos(n);
        const size_t restants = ostra::Hasard::TiragesScriptesRestants();
        // With the script used up, the counts could no longer tell how many draws a case took, so
        // some must remain.
        ASSERT_GT(restants, 0u);
        // The first case sets the reference count, so it has to stay one that places nobody. If it
        // left 50 draws, the second would have to leave 50 and the third 48.
        if (!restantsSansPlace) restantsSansPlace = restants;
        EXPECT_EQ(p.Joueur, c.joueur);
        EXPECT_EQ(e.Fiefs.Nombre(), c.nouveauFief ? 2 : 1);
        EXPECT_EQ(restants, c.nouveauFief ? *restantsSansPlace - 2 : *restantsSansPlace);
        if (c.nouveauFief) {
            EXPECT_EQ(p.NumeroFief, 1);
            EXPECT_EQ(e.Fiefs(1).Epoque, m.Parametres().NombreEpoques - 1);
            // nearest(0.5 × (320 − width)), nearest(0.5 × (320 − height))
            EXPECT_EQ(p.PositionX, static_cast<int32_t>(std::nearbyint(0.5 * (320 - p.Largeur))));
            // The 10 by 10 world measures 320 a side, 32 per cell, and the character's size is
            // taken off so that it fits inside. Halves round to the even number under the default
            // mode: a height of 31 would give 144.5, hence 144.
            EXPECT_EQ(p.PositionY, static_cast<int32_t>(std::nearbyint(0.5 * (320 - p.Hauteur))));
        }
        // The script outlives the MondeTest of this pass, so its leftover draws are dropped before
        // the next case or test.
        ostra::Hasard::Reinitialiser();
    }
}

TEST(EtatJeu, RetirerPersosJoueurWithoutCharactersChangesNothing) {
    MondeTest m(10, 10);
    auto& e = m.Etat();
    m.Fief();
    const int32_t a = m.Perso(0, 64, 64);
    e.Persos(a).Joueur = 2;
    ModCapacitesSpe::Retirer_Persos_Joueur(5);
    EXPECT_EQ(e.Persos(a).Joueur, 2);
    EXPECT_EQ(e.Persos(a).NumeroChef, -1);
    EXPECT_TRUE(e.Persos(a).Vivant());
}

// The withdrawn characters stand on either side of one that stays, so the call must pick by player
// number and not stop at the first match.
TEST(EtatJeu, RetirerPersosJoueurKillsThemAndKeepsTheirSlots) {
    MondeTest m(10, 10, MondeTest::SansEffetDeMort);
    auto& e = m.Etat();
    m.Fief();
    const int32_t a = m.Perso(0, 64, 64);
    const int32_t b = m.Perso(0, 96, 64);
    const int32_t c = m.Perso(0, 128, 64);
    e.Persos(a).Joueur = e.Persos(c).Joueur = 2;
    ModCapacitesSpe::Retirer_Persos_Joueur(2);
    for (int32_t i : {a, c}) {
        // Player number 0 together with the summoned state: the dead character no longer belongs
        // to the player who left.
        EXPECT_EQ(e.Persos(i).Joueur, 0);
        EXPECT_TRUE(e.Persos(i).Invocation());
        EXPECT_FALSE(e.Persos(i).Vivant());
    }
    EXPECT_TRUE(e.Persos(b).Vivant());
    // The count stays at 3, so b and c keep their indexes; removing a slot would shift those after
    // it.
    EXPECT_EQ(e.Persos.Nombre(), 3);
}

// Characters and their effects outlive their houses here, so the arrays are no longer tied
// afterwards and VerifierLiens would fail on this state.
TEST(EtatJeu, EffacerMondeErasesBuildingsFiefsAndDepositsOnly) {
    MondeTest m(10, 10);
    auto& e = m.Etat();
    m.Fief();
    m.Perso(0, 64, 64);
    m.Gisement(0, 128, 128);
    e.Tresors.Add(std::make_unique<ClsJeuTresors>());
    ModMain::Effacer_Monde();
    EXPECT_EQ(e.Maisons.Nombre(), 0);
    EXPECT_EQ(e.Chateaux.Nombre(), 0);
    EXPECT_EQ(e.Fiefs.Nombre(), 0);
    EXPECT_EQ(e.Ressources.Nombre(), 0);
    EXPECT_EQ(e.Persos.Nombre(), 1);
    EXPECT_EQ(e.EffetsPersos.Nombre(), 1);
    EXPECT_EQ(e.EffetsMaisons.Nombre(), 1);
    EXPECT_EQ(e.Tresors.Count(), 1);
}

// CollectionObjets counts from 1 and closes the gap on removal, while TableauObjets counts from 0.
TEST(Collections, CountFromOneShiftOnRemovalAndRefuseOutside) {
    ostra::CollectionObjets<ClsJeuDecors> decors("Decors");
    // Add returns the new element's position, which serves directly as the index, so X matches the
    // position until the removal.
    for (int i = 1; i <= 3; ++i) decors(decors.Add(std::make_unique<ClsJeuDecors>())).X = i;
    decors.Remove(1);
    ASSERT_EQ(decors.Count(), 2);
    EXPECT_EQ(decors(1).X, 2);
    EXPECT_EQ(decors(2).X, 3);
    EXPECT_THROW(decors(0), ostra::ErreurIndice);
    // Position 3 was valid before the removal; the bound follows the current count.
    EXPECT_THROW(decors(3), ostra::ErreurIndice);
    ostra::TableauObjets<ClsJeuFief> fiefs("Fiefs");
    EXPECT_THROW(fiefs(0), ostra::ErreurIndice);
    // The last index is the count less one, so an empty array gives -1.
    EXPECT_EQ(fiefs.Dernier(), -1);
}

TEST(EtatJeu, EachTestHasAStateOfItsOwn) {
    EtatJeu* premier = nullptr;
    {
        MondeTest m(4, 4);
        premier = &m.Etat();
        m.Fief();
        EXPECT_EQ(&ostra::Etat(), premier);
    }
    // The pointer is only compared, not followed, because the MondeTest it came from has ended.
    EXPECT_NE(&ostra::Etat(), premier);
    EXPECT_EQ(ostra::Etat().Fiefs.Nombre(), 0);
}

}  // namespace
