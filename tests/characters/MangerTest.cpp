// Eating from the resources carried: which resource, how many units, and the food coefficient.
#include <gtest/gtest.h>

#include "MondeTest.h"
#include "config/ClsJeuParam.h"

namespace {

// Resources of the default rules: food (life 4, energy 8, magic 0, morale 2) and herbs (life 6,
// magic 4); wood is not edible.
constexpr int32_t kBois = 0;
constexpr int32_t kNourriture = 2;
constexpr int32_t kHerbes = 4;

struct MangerTest : testing::Test {
    MondeTest m{4, 4};
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32, m.Fief()));

    void SetUp() override {
        ASSERT_DOUBLE_EQ(m.Parametres().Ressources_GainVie(kNourriture), 4);
        ASSERT_DOUBLE_EQ(m.Parametres().Ressources_GainMagie(kNourriture), 0);
        ASSERT_GE(p.Definir_MaxRessources(kNourriture), 10);
    }
};

TEST_F(MangerTest, EatsWhileAUnitFitsBelowTheMaximum) {
    p.Definir_ressources(kNourriture, 3);
    p.Vie = 90;
    p.Recuperer_Vie();  // 90 → 94 → 98; a third would pass 100
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kNourriture), 1);
    EXPECT_DOUBLE_EQ(p.RecuperationVie, 8);
    EXPECT_DOUBLE_EQ(p.RecuperationEnergie, 16);
    EXPECT_DOUBLE_EQ(p.Vie, 90);  // the pool is released by the slow pass

    // At full life one unit is still eaten.
    p.RecuperationVie = 0;
    p.Vie = 100;
    p.Recuperer_Vie();
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kNourriture), 0);
    EXPECT_DOUBLE_EQ(p.RecuperationVie, 4);
}

TEST_F(MangerTest, OnlyTheFirstEdibleResourceWithAGainIsEatenFrom) {
    p.Definir_ressources(kBois, 5);
    p.Definir_ressources(kNourriture, 1);
    p.Definir_ressources(kHerbes, 5);
    p.Vie = 10;
    p.Recuperer_Vie();  // the food runs out; the herbs are not touched
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kNourriture), 0);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kHerbes), 5);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kBois), 5);
    p.Definir_ressources(kNourriture, 5);
    p.Magie = 0;
    p.Recuperer_Magie();  // food restores no magic: herbs
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kNourriture), 5);
    EXPECT_LT(p.Definir_ressources(kHerbes), 5);
}

TEST_F(MangerTest, AutomaticEatingThresholds) {
    struct Cas {
        double part;
        bool vie, energie;
    } cas[] = {{0.99, true, false}, {0.6, true, false}, {0.49, true, true}, {1, false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.part);
        p.RecuperationVie = p.RecuperationEnergie = p.RecuperationMagie = p.RecuperationMoral = 0;
        p.Definir_ressources(kNourriture, 1);
        p.Vie = c.part * p.BonusMaxVie;
        p.Recuperer_AutoVie();
        EXPECT_EQ(p.Definir_ressources(kNourriture) == 0, c.vie);
        p.RecuperationEnergie = 0;  // the food eaten for life went to this pool too
        p.Definir_ressources(kNourriture, 1);
        p.Energie = c.part * p.BonusMaxEnergie;
        p.Recuperer_AutoEnergie();
        EXPECT_EQ(p.Definir_ressources(kNourriture) == 0, c.energie);
    }
}

TEST_F(MangerTest, ARaisedMaximumGainsMoreFromTheSameFood) {
    p.CoefRaceVie = 2;
    p.Actualiser_Bonus();
    EXPECT_DOUBLE_EQ(p.Manger_Ressources_Coef(0), 2);
    EXPECT_DOUBLE_EQ(p.Manger_Ressources_Coef(1), 1);
    EXPECT_DOUBLE_EQ(p.Manger_Ressources_Coef(4), 0);
    p.Definir_ressources(kNourriture, 1.5);
    p.Manger_Ressources(kNourriture);
    EXPECT_DOUBLE_EQ(p.RecuperationVie, 8);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kNourriture), 0.5);
    p.Manger_Ressources(kNourriture);  // half a unit: nothing
    EXPECT_DOUBLE_EQ(p.RecuperationVie, 8);
    // A base maximum of 0 is reported and does not divide by 0.
    p.MaxMoral = 0;
    EXPECT_DOUBLE_EQ(p.Manger_Ressources_Coef(3), 1);
}

}  // namespace
