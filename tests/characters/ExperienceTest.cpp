// Experience and levels: the triangular thresholds, the replay, the entry points and the bargained price.
#include <gtest/gtest.h>

#include "MondeTest.h"

namespace {

struct ExperienceTest : testing::Test {
    MondeTest m{4, 4};
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32));
};

TEST_F(ExperienceTest, ThresholdsGrowTriangularly) {
    struct Cas {
        double experience;
        int32_t niveaux;
        double debut, seuil;
    } cas[] = {{19.9, 0, 0, 20}, {20, 1, 20, 60}, {45, 1, 20, 60}, {65, 2, 60, 120}, {200, 4, 200, 300}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.experience);
        MondeTest w(4, 4);
        ClsJeuPerso& q = w.Etat().Persos(w.Perso(0, 32, 32));
        const int32_t maxVie = q.MaxVie;
        q.ExpVie = c.experience;
        q.Gestion_Tous_Niveaux();
        EXPECT_EQ(q.NivVie, c.niveaux);
        EXPECT_EQ(q.MaxVie, maxVie + c.niveaux);
        EXPECT_DOUBLE_EQ(q.ExpNivVie, c.debut);
        EXPECT_DOUBLE_EQ(q.ExpNivPlusVie, c.seuil);
        EXPECT_EQ(q.BonusMaxVie, q.MaxVie);  // each level refreshed the bonuses
    }
}

TEST_F(ExperienceTest, EachKindHasItsUnit) {
    p.ExpAttaque = 2400;  // 400, 1,200, 2,400
    p.ExpDefense = 749;   // 250, 750
    p.Definir_ExpRessources(2, 90);  // 15, 45, 90
    p.Definir_ExpObjets(1, 60);      // 20, 60
    const int32_t capacite = p.Definir_Carac_Ressources(2);
    p.Gestion_Tous_Niveaux();
    EXPECT_EQ(p.NivAttaque, 3);
    EXPECT_DOUBLE_EQ(p.ExpNivPlusAttaque, 4000);
    EXPECT_EQ(p.NivDefense, 1);
    EXPECT_EQ(p.Niveau_CompetenceRessources(2), 3);
    EXPECT_EQ(p.Definir_Carac_Ressources(2), capacite + 3);
    EXPECT_DOUBLE_EQ(p.Definir_ExpNivPlusRessources(2), 150);
    EXPECT_EQ(p.Niveau_CompetenceObjets(1), 2);
    EXPECT_DOUBLE_EQ(p.Progression_CompetenceObjet(1), 0);
    EXPECT_DOUBLE_EQ(p.Progression_Attaque(), 0);
}

TEST_F(ExperienceTest, NoExperienceWhenTheRaceGainsNone) {
    p.GainExperience = false;
    p.Energie = 50;
    p.Definir_Energie(10);
    EXPECT_DOUBLE_EQ(p.ExpEnergie, 0);
    p.ExpVie = 100;
    p.Gestion_Tous_Niveaux();
    EXPECT_EQ(p.NivVie, 0);
}

TEST_F(ExperienceTest, ANegativeAmountNeverRemovesALevel) {
    p.Energie = 50;
    p.Definir_Energie(20);  // 30: one level
    EXPECT_EQ(p.NivEnergie, 1);
    p.ExpEnergie = 5;
    p.Gestion_Tous_Niveaux();
    EXPECT_EQ(p.NivEnergie, 1);
    EXPECT_DOUBLE_EQ(p.Progression_Energie(), (5.0 - 20) / (60 - 20));
}

TEST_F(ExperienceTest, SpecialSkillExperience) {
    p.Attaque = 30;
    p.Gestion_Niveau_Comp_Speciale(2, 50);  // the smaller of 50 and the attack
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(2), 12);
    p.Gestion_Niveau_Comp_Speciale(0, 100);
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(0), 1.5);
    p.Gestion_Niveau_Comp_Speciale(3, 100);
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(3), 2);
    p.Gestion_Niveau_Comp_Speciale(7, 100);  // outside the family: nothing, no crash
}

TEST_F(ExperienceTest, BargainedPrice) {
    struct Cas {
        int16_t marchandage;
        double prix;
        int32_t attendu;
    } cas[] = {
        {10, 100, 100}, {20, 100, 75}, {20, 5, 4}, {20, 6, 4}, {20, 2, 2},
        {20, 100000, 75000},  // the emperor's title costs more than 32,767
        {0, 100, 100},        // no bargaining skill at all: the price stands
    };
    for (const auto& c : cas) {
        p.Definir_Niveau_CompetenceSpeciales(3, c.marchandage);
        EXPECT_EQ(p.Prix_Marchandee(c.prix), c.attendu) << c.marchandage << " " << c.prix;
    }
}

}  // namespace
