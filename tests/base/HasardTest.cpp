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
    // The first draws of a fresh Basic program that never calls Randomize, as Basic prints them
    // (seven significant digits).
    const double connus[] = {0.7055475, 0.533424, 0.5795186, 0.2895625, 0.301948};
    Hasard::Reinitialiser();
    for (double attendu : connus) EXPECT_NEAR(Hasard::Rnd(), attendu, 5e-8);
    // Exact states: 0xB49EC3 / 2^24 = 0.70554751157..., then 0x888E7A, 0x945B55, 0x4A20C4, 0x4D4C77.
    EXPECT_EQ(Hasard::Etat(), 0x4D4C77u);
}

TEST_F(HasardTest, RandomizeMixesTheSeedIntoTheMiddleBytes) {
    // Worked by hand from the seed's double:
    // - 100.0 is 0x4059000000000000; its high word 0x40590000 gives 0x0000 ^ 0x4059 = 0x4059, moved to
    //   bytes 1-2: 0x405900; the state's low byte (0x00 at the start) is kept: state 0x405900.
    // - 3600.5 is 1.110000100001b x 2^11: high word 0x40AC2100, 0x2100 ^ 0x40AC = 0x61AC: state 0x61AC00.
    // - -1.0 has high word 0xBFF00000, 0x0000 ^ 0xBFF0: state 0xBFF000.
    // The draw after it is (state x 1140671485 + 12820163) mod 2^24 / 2^24, worked separately with
    // arbitrary-precision integers: 0xA693C3 (0.6506922), 0x4E9AC3 (0.3070490), 0x43CEC3 (0.2648737).
    struct Cas { double graine; uint32_t etat; double tirage; } cas[] = {
        {100.0, 0x405900u, 0.6506922}, {3600.5, 0x61AC00u, 0.3070490}, {-1.0, 0xBFF000u, 0.2648737}};
    for (auto c : cas) {
        Hasard::Reinitialiser();
        Hasard::Randomize(c.graine);
        EXPECT_EQ(Hasard::Etat(), c.etat) << c.graine;
        EXPECT_NEAR(Hasard::Rnd(), c.tirage, 5e-8) << c.graine;
    }
    // After a draw the low byte is no longer 0 and stays: 0xB49EC3 with 100.0 gives 0x4059C3, whose
    // next draw is 0x915D7A (0.5678326).
    Hasard::Reinitialiser();
    Hasard::Rnd();
    Hasard::Randomize(100.0);
    EXPECT_EQ(Hasard::Etat(), 0x4059C3u);
    EXPECT_NEAR(Hasard::Rnd(), 0.5678326, 5e-8);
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
