// What the roster writes of a character: level and progress, and the six characteristics by view.
#include <gtest/gtest.h>

#include <cmath>

#include "MondeTest.h"
#include "characters/ClsJeuPerso.h"
#include "frontend/FichePerso.h"

namespace {

// Checks the roster's texts against literal strings: a table of levels goes through Texte_Niveau,
// then one character is read through Textes_Caracteristiques in views 0 to 2, and in view 3, which
// must be refused.
TEST(FichePerso, TheLevelAndItsProgress) {
    struct Cas {
        double niveau;
        const char* attendu;
        const char* progression;
    };
    const Cas cas[] = {
        {3, "3", "0 %"},
        {3.25, "3", "25 %"},
        {3.996, "3", "100 %"},  // rounded to 4.00, minus 3
        {3.3, "3", "29 %"},     // 100 × (3.3 − 3) is just under 30
        {std::nextafter(3.0, 0.0), "3", "0 %"},  // short of 3 by the last bit only
        {1, "1", "0 %"},
        {1.01, "1", "1 %"},
    };
    for (const auto& c : cas) {
        // The level is not plainly truncated: the double just below 3 must still read 3, yet 3.996
        // stays at 3.
        const auto t = FichePerso::Texte_Niveau(c.niveau);
        EXPECT_EQ(t.niveau, c.attendu) << c.niveau;
        EXPECT_EQ(t.progression, c.progression) << c.niveau;
    }
}

TEST(FichePerso, TheSixCharacteristicsByView) {
    MondeTest m(5, 5);
    auto& p = m.Etat().Persos(m.PersoCree(0, 32, 32));
    p.NivVie = 2;
    p.NivDefense = 0;
    p.ExpVie = 12.5;
    p.ExpAttaque = 59;
    p.ExpDefense = 60;
    std::array<std::string, 6> t;
    ASSERT_TRUE(FichePerso::Textes_Caracteristiques(p, 0, t));
    EXPECT_EQ(t[0], std::to_string(static_cast<int>(p.Definir_MaxVie())));
    ASSERT_TRUE(FichePerso::Textes_Caracteristiques(p, 1, t));
    // View 1 shows the stored level plus one: NivVie 2 gives 3, NivDefense 0 gives 1.
    EXPECT_EQ(t[0], "3");
    EXPECT_EQ(t[5], "1");
    ASSERT_TRUE(FichePerso::Textes_Caracteristiques(p, 2, t));
    EXPECT_EQ(t[4], "2");  // 59 ÷ 20, rounded down
    EXPECT_EQ(t[5], "3");
    // ExpVie appears undivided, with either decimal separator accepted.
    EXPECT_TRUE(t[0] == "12.5" || t[0] == "12,5") << t[0];
    // Filled beforehand so that a refused view can be seen to leave t[0] untouched.
    t = {"a", "b", "c", "d", "e", "f"};
    EXPECT_FALSE(FichePerso::Textes_Caracteristiques(p, 3, t));
    EXPECT_EQ(t[0], "a");
}

}  // namespace
