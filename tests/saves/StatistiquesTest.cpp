// The game statistics: the snapshot of the players' characters at the start of a game, the stripping at
// its end and the gains read afterwards.
#include <gtest/gtest.h>

#include "FichiersPerso.h"
#include "characters/ClsJeuStastistiques.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuPerso.h"

namespace {

struct Statistiques : testing::Test, FichiersPerso {
    ClsJeuStastistiques s;
    // A character of the world; a player's is read from its file as a game reads it.
    ClsJeuPerso& Perso(int32_t joueur, const std::string& nom = {}) {
        auto& p = m.Etat().Persos(m.PersoCree(0, 64, 64));
        p.Joueur = joueur;
        if (!nom.empty()) {
            p.Init(p.Numero, P());
            EXPECT_TRUE(ModSavPerso::Charger_Perso(nom, p));
        }
        return p;
    }
};

TEST_F(Statistiques, TheSnapshotHoldsThePlayersCharactersInWorldOrder) {
    Perso(0);
    auto& aldric = Perso(1, "Aldric");
    Perso(0);
    auto& elwen = Perso(2, "Elwen");
    Perso(0);
    s.Init(P());
    ASSERT_EQ(s.NombrePersos, 2);
    EXPECT_EQ(s.Nom(0), "Aldric");
    EXPECT_EQ(s.Nom(1), "Elwen");
    // Read back from their files, nothing is gained yet.
    EXPECT_EQ(s.Gain_Niveau(0), 0.0);
    EXPECT_EQ(s.Gain_Vie(1), 0);
    EXPECT_EQ(s.Gain_Bestiaire(1, 0), 0);

    aldric.FragsPersos = 4;
    aldric.FragsBatiments = 2;
    aldric.FragsChateaux = 1;
    aldric.Morts = 3;
    elwen.Definir_Bestiaire(1, 5);
    EXPECT_EQ(s.Frags(0, 0), 4);
    EXPECT_EQ(s.Frags(0, 1), 2);
    EXPECT_EQ(s.Frags(0, 2), 1);
    EXPECT_EQ(s.Frags(0, 3), 0);
    EXPECT_EQ(s.Frags(0, -1), 0);
    EXPECT_EQ(s.Morts(0), 3);
    EXPECT_EQ(s.Gain_Bestiaire(1, 1), 5);
    // Outside the positions every query answers 0.
    EXPECT_EQ(s.Nom(2), "");
    EXPECT_EQ(s.Gain_Vie(-1), 0);
}

TEST_F(Statistiques, GainsCountTheCharacterItselfOnceTheGameIsOver) {
    auto& aldric = Perso(1, "Aldric");
    s.Init(P());
    // Eight more base life, and an object in every slot and an effect that the end of the game takes away.
    aldric.MaxVie += 8;
    aldric.Objet_Inventaire_Charger(0, 1, P());
    ASSERT_TRUE(aldric.Objet_Equiper(0, P(), true, false));
    aldric.Objet_Inventaire_Charger(1, 3, P());
    int32_t proprietaire = -1;
    aldric.EffetTemp_Ajouter(1, 100, -1, proprietaire);
    aldric.Actualiser_Bonus();
    ASSERT_GT(aldric.Objet_Nombre_Total(true) + aldric.Objet_Nombre_Total(false), 0);

    s.Fin_Partie();
    EXPECT_EQ(aldric.Nombre_EffetsTemp(), 0);
    EXPECT_EQ(aldric.Objet_Nombre_Total(true), 0);
    EXPECT_EQ(aldric.Objet_Nombre_Total(false), 0);
    EXPECT_EQ(s.Gain_Vie(0), 8);
}

TEST_F(Statistiques, ASkillThatFellGivesANegativeGain) {
    auto& aldric = Perso(1, "Aldric");
    // The file now holds more special-skill experience than the character in play.
    auto plus = Neuf();
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Aldric", *plus));
    plus->Definir_ExpSpeciales(0, 1e6);
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*plus));
    s.Init(P());
    EXPECT_LT(s.Gain_CompetenceSpeciales(0, 0), 0);
    EXPECT_LT(s.Gain_Niveau(0), 0.0);
    EXPECT_EQ(aldric.Nom, "Aldric");
}

TEST_F(Statistiques, NothingIsRecordedWhenSwitchedOffOrWithoutPlayers) {
    s.Fin_Partie();  // before any snapshot
    EXPECT_EQ(s.NombrePersos, 0);
    Perso(1, "Aldric");
    s.Init(P());
    ASSERT_EQ(s.NombrePersos, 1);
    s.Afficher = false;
    Perso(1, "Elwen");
    s.Init(P());
    EXPECT_EQ(s.NombrePersos, 1);
    s.Afficher = true;
    for (int32_t n = 0; n < m.Etat().Persos.Nombre(); ++n) m.Etat().Persos(n).Joueur = 0;
    s.Init(P());
    EXPECT_EQ(s.NombrePersos, 0);
    s.Fin_Partie();
}

}  // namespace
