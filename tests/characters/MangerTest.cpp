// Eating from the resources carried: which resource, how many units, and the food coefficient.
#include <gtest/gtest.h>

#include "MondeTest.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuPerso.h"

namespace {

// Resources of the default rules: food (life 4, energy 8, magic 0, morale 2) and herbs (life 6,
// magic 4); wood is not edible.
constexpr int32_t kBoisManger = 0;
constexpr int32_t kNourriture = 2;
constexpr int32_t kHerbesManger = 4;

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
    p.Definir_ressources(kBoisManger, 5);
    p.Definir_ressources(kNourriture, 1);
    p.Definir_ressources(kHerbesManger, 5);
    p.Vie = 10;
    p.Recuperer_Vie();  // the food runs out; the herbs are not touched
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kNourriture), 0);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kHerbesManger), 5);
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kBoisManger), 5);
    p.Definir_ressources(kNourriture, 5);
    p.Magie = 0;
    p.Recuperer_Magie();  // food restores no magic: herbs
    EXPECT_DOUBLE_EQ(p.Definir_ressources(kNourriture), 5);
    EXPECT_LT(p.Definir_ressources(kHerbesManger), 5);
}

TEST_F(MangerTest, AutomaticEatingThresholds) {
    // Life is eaten for below its maximum; energy, magic and morale below half of theirs.
    struct Cas {
        double part;
        bool vie, moitie;
    } cas[] = {{0.99, true, false}, {0.6, true, false}, {0.5, true, false}, {0.49, true, true}, {1, false, false}};
    auto eaten = [&](int32_t ressource, double& valeur, double maximum, double part, void (ClsJeuPerso::*manger)()) {
        p.RecuperationVie = p.RecuperationEnergie = p.RecuperationMagie = p.RecuperationMoral = 0;
        p.Definir_ressources(ressource, 1);
        valeur = part * maximum;
        (p.*manger)();
        return p.Definir_ressources(ressource) == 0;
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(eaten(kNourriture, p.Vie, p.BonusMaxVie, c.part, &ClsJeuPerso::Recuperer_AutoVie), c.vie);
        EXPECT_EQ(eaten(kNourriture, p.Energie, p.BonusMaxEnergie, c.part, &ClsJeuPerso::Recuperer_AutoEnergie), c.moitie);
        // Herbs restore magic, food restores morale.
        EXPECT_EQ(eaten(kHerbesManger, p.Magie, p.BonusMaxMagie, c.part, &ClsJeuPerso::Recuperer_AutoMagie), c.moitie);
        EXPECT_EQ(eaten(kNourriture, p.Moral, p.BonusMaxMoral, c.part, &ClsJeuPerso::Recuperer_AutoMoral), c.moitie);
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
