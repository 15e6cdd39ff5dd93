#include <gtest/gtest.h>

#include <set>

#include "base/Hasard.h"
#include "base/Horloge.h"

using namespace ostra;

class HasardTest : public ::testing::Test {
protected:
    void TearDown() override {
        Hasard::Reinitialiser();
        Horloge::Injecter({});
    }
};

TEST_F(HasardTest, DrawsStayInUnitIntervalAndRepeatFromTheSameState) {
    Hasard::DefinirEtat(12345);
    std::vector<float> premiers;
    for (int i = 0; i < 1000; ++i) {
        float r = Hasard::Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        premiers.push_back(r);
    }
    Hasard::DefinirEtat(12345);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Hasard::Rnd(), premiers[i]);
    EXPECT_GT(std::set<float>(premiers.begin(), premiers.end()).size(), 990u);
}

TEST_F(HasardTest, FollowsBasicsGenerator) {
    // Basic's Rnd without Randomize starts from state 0x50000.
    Hasard::Reinitialiser();
    uint32_t x = 0x50000;
    for (int i = 0; i < 5; ++i) {
        x = (x * 1140671485u + 12820163u) & 0xFFFFFF;
        EXPECT_EQ(Hasard::Rnd(), x / 16777216.0f);
    }
}

TEST_F(HasardTest, ScriptedDrawsComeFirstInOrder) {
    Hasard::Scripter({0.25f, 0.75f});
    EXPECT_EQ(Hasard::TiragesScriptesRestants(), 2u);
    EXPECT_EQ(Hasard::Rnd(), 0.25f);
    EXPECT_EQ(Hasard::Rnd(), 0.75f);
    EXPECT_EQ(Hasard::TiragesScriptesRestants(), 0u);
    float suivant = Hasard::Rnd();
    EXPECT_GE(suivant, 0.0f);
}

TEST_F(HasardTest, RandomizeSeedsFromTheInjectedClock) {
    Horloge::Injecter([] { return 3600.5f; });
    Hasard::Reinitialiser();
    Hasard::Randomize();
    float a = Hasard::Rnd();
    Hasard::Reinitialiser();
    Hasard::Randomize(3600.5f);
    EXPECT_EQ(Hasard::Rnd(), a);
    Hasard::Reinitialiser();
    Hasard::Randomize(100.0);
    EXPECT_NE(Hasard::Rnd(), a);
}

TEST_F(HasardTest, TimerIsSecondsSinceMidnight) {
    float t = Horloge::Timer();
    EXPECT_GE(t, 0.0f);
    EXPECT_LT(t, 86400.0f);
    Horloge::Injecter([] { return 42.0f; });
    EXPECT_EQ(Horloge::Timer(), 42.0f);
}
