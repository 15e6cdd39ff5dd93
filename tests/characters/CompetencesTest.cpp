// The four skill families: sizes, bounds, the equipment test and the summary queries.
#include <gtest/gtest.h>

#include "MondeTest.h"
#include "config/ClsJeuParam.h"
#include "characters/ClsJeuPerso.h"

namespace {

// Default rules: 4 special skills, 7 resources, 3 services (2 service skills), 6 object skills; every
// starting value 10 (PersosMaxRessources 10 too).
struct CompetencesTest : testing::Test {
    // The fixture is built anew for each test, so values set in one never reach another. The order
    // of the two fields matters: p is a reference into the state held by m, so m must be declared,
    // and therefore constructed, first.
    MondeTest m{4, 4};
    ClsJeuPerso& p = m.Etat().Persos(m.Perso(0, 32, 32));
};

// Most reads here use the last index of a family (3 of 4, 6 of 7, 1 of 2, 5 of 6), so a family
// sized one short would read 0 and fail.
TEST_F(CompetencesTest, FamiliesAreSizedAndStartedFromTheRules) {
    EXPECT_EQ(p.Nombre_CompetencesSpeciales(), 4);
    EXPECT_EQ(p.Nombre_CompetencesRessources(), 7);
    EXPECT_EQ(p.Nombre_CompetencesServices(), 2);
    EXPECT_EQ(p.Nombre_CompetencesObjets(), 6);
    EXPECT_EQ(p.Definir_Carac_CompetenceSpeciales(3), 10);
    EXPECT_EQ(p.Definir_Carac_Ressources(6), 10);
    EXPECT_EQ(p.Definir_Carac_CompetenceServices(1), 10);
    EXPECT_EQ(p.CaracObjetsDepart, 10);
    EXPECT_DOUBLE_EQ(p.Definir_ExpNivPlusSpeciales(0), 20);
    EXPECT_DOUBLE_EQ(p.Definir_ExpNivPlusRessources(0), 15);
    EXPECT_DOUBLE_EQ(p.Definir_ExpNivPlusServices(1), 20);
    EXPECT_DOUBLE_EQ(p.Definir_ExpNivPlusObjets(5), 20);
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(0), 0);
}

TEST_F(CompetencesTest, IndicesOutsideAFamilyReadZeroAndWriteNothing) {
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(-1), 0);
    EXPECT_EQ(p.Definir_Carac_CompetenceServices(2), 0);  // only two service skills
    // Index 2 is one past the last service skill and 4 one past the last special skill. The reads
    // that follow would show 99 if either write had been kept.
    p.Definir_Carac_CompetenceServices(2, 99);
    p.Definir_ExpSpeciales(4, 99);
    EXPECT_EQ(p.Definir_Carac_CompetenceServices(2), 0);
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(4), 0);
    EXPECT_DOUBLE_EQ(p.Definir_MaxRessources(-1), 0);
    EXPECT_DOUBLE_EQ(p.Definir_MaxRessources(7), 0);
    EXPECT_FALSE(p.Bonus_CompetenceObjets(6));
}

// The comparison is strict: an effective value equal to base times coefficient is no bonus. With
// coefficient 1.5 the threshold is 15, so 15 gives false and 18 gives true.
TEST_F(CompetencesTest, EquipmentRaisesASkillAboveItsBaseTimesTheRace) {
    p.Definir_CoefRaceCompSpeciales(0, 1.0f);
    p.Definir_Niveau_CompetenceSpeciales(0, 10);
    EXPECT_FALSE(p.Bonus_CompetenceSpeciales(0));
    p.Definir_CoefRaceCompSpeciales(0, 1.5f);
    p.Definir_Niveau_CompetenceSpeciales(0, 15);  // the race alone: no bonus
    EXPECT_FALSE(p.Bonus_CompetenceSpeciales(0));
    p.Definir_Niveau_CompetenceSpeciales(0, 18);  // 1.5 × (10 + 2)
    EXPECT_TRUE(p.Bonus_CompetenceSpeciales(0));
    // Resources compare (PersosMaxRessources + levels) × coefficient with PersosMaxRessources + effective.
    p.Definir_CoefRaceCompRessources(2, 1.0f);
    // The two setters differ: this one sets the level itself, the next the effective level. At 3
    // and 3 both sides are 13; an effective 4 makes 14 against 13.
    p.Niveau_CompetenceRessources(2, 3);
    p.Definir_Niveau_CompetenceRessources(2, 3);
    EXPECT_FALSE(p.Bonus_CompetenceRessources(2));
    p.Definir_Niveau_CompetenceRessources(2, 4);
    EXPECT_TRUE(p.Bonus_CompetenceRessources(2));
}

// Halves round to the even neighbour: 12.5 gives 12 and 13.5 gives 14. The bonus stays out of the
// base, so the base reads 12 while the capacity reads 12 + 4 = 16.
TEST_F(CompetencesTest, CarryingCapacityAddsTheBonusToTheRoundedBase) {
    p.BonusMaxRessources(4);
    p.Definir_MaxRessources(1, 12.5);
    EXPECT_EQ(p.Definir_Carac_Ressources(1), 12);
    EXPECT_DOUBLE_EQ(p.Definir_MaxRessources(1), 16);
    p.Definir_MaxRessources(1, 13.5);
    EXPECT_EQ(p.Definir_Carac_Ressources(1), 14);
}

// Category 0 summarises values, 1 levels and 2 experience; an unknown category such as 7 gives 0
// throughout. The divisor 18 is 4 special, 7 resource, 2 service and 5 object skills.
TEST_F(CompetencesTest, SummaryQueries) {
    const int16_t speciales[] = {5, 7, 3, 9};
    for (int i = 0; i < 4; ++i) p.Definir_Niveau_CompetenceSpeciales(i, speciales[i]);
    p.Definir_Niveau_CompetenceServices(0, 6);
    p.Definir_Niveau_CompetenceServices(1, 8);
    // Skill 0 holds 1, below all the others, so counting it would turn the expected minimum of 2
    // into 1.
    const int16_t objets[] = {1, 2, 4, 6, 8, 12};  // skill 0 is never counted
    for (int i = 0; i < 6; ++i) p.Definir_Niveau_CompetenceObjets(i, objets[i]);
    p.BonusMaxRessources(4);                  // every capacity is 10 + 4
    // In category 1 this level of 5 counts as 6, and the seventeen other skills count 1 each.
    p.Niveau_CompetenceRessources(3, 5);      // the maximum takes 10 + 5, without the bonus
    p.Definir_ExpSpeciales(0, 2.5);           // 2
    p.Definir_ExpSpeciales(1, 3.5);           // 4
    p.Definir_ExpObjets(1, 0.4);              // 0
    // Were it counted, 100 would replace 4 as the maximum of category 2.
    p.Definir_ExpObjets(0, 100);              // not counted

    struct Cas {
        int16_t categorie;
        int32_t min;
        double moyenne;
        int32_t max;
    } cas[] = {
        {0, 2, (5 + 7 + 3 + 9 + 7 * 14 + 6 + 8 + 2 + 4 + 6 + 8 + 12) / 18.0, 15},
        {1, 1, (17 + 6) / 18.0, 6},
        {2, 0, 6 / 18.0, 4},
        {7, 0, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.categorie);
        EXPECT_EQ(p.Definir_Min_Competence(c.categorie), c.min);
        EXPECT_DOUBLE_EQ(p.Definir_Moy_Competence(c.categorie), c.moyenne);
        EXPECT_EQ(p.Definir_Max_Competence(c.categorie), c.max);
    }
}

// Rounding comes before the sum: 1 + 1 + 1 + 1 + 0 = 4. Rounding the raw total of 2.8 instead
// would give 3.
TEST_F(CompetencesTest, MeanRoundsEachExperienceToTheNearest) {
    for (int i = 0; i < 4; ++i) p.Definir_ExpSpeciales(i, 0.6);  // each 1
    p.Definir_ExpServices(0, 0.4);                                  // 0
    EXPECT_DOUBLE_EQ(p.Definir_Moy_Competence(2), 4 / 18.0);
}

TEST_F(CompetencesTest, MaximumOfAllNegativeValuesIsZero) {
    for (int i = 0; i < 4; ++i) p.Definir_Niveau_CompetenceSpeciales(i, -3);
    for (int i = 0; i < 2; ++i) p.Definir_Niveau_CompetenceServices(i, -3);
    for (int i = 0; i < 6; ++i) p.Definir_Niveau_CompetenceObjets(i, -3);
    // A bonus of 0 lets each capacity read exactly -20, which the minimum below picks up.
    p.BonusMaxRessources(0);
    for (int r = 0; r < 7; ++r) p.Definir_MaxRessources(r, -20);
    // For the maximum a resource counts the base carrying capacity (10) plus its level: -15 gives -5.
    for (int r = 0; r < 7; ++r) p.Niveau_CompetenceRessources(r, -15);
    p.Definir_Niveau_CompetenceSpeciales(0, -5);
    EXPECT_EQ(p.Definir_Min_Competence(0), -20);
    // The highest entry is -3, so the 0 is the floor of the maximum and not a skill's value.
    EXPECT_EQ(p.Definir_Max_Competence(0), 0);
    // One resource level that lifts its value above 0 is the maximum: 10 + (-7) = 3.
    p.Niveau_CompetenceRessources(4, -7);
    EXPECT_EQ(p.Definir_Max_Competence(0), 3);
}

}  // namespace
