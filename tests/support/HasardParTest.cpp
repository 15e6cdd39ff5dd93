// Every test starts with the random generator as a program starts with it. Randomize keeps part of the
// state it finds, and the game's start seeds from the clock on top of whatever state it finds: a test
// that plays a game would otherwise play another one after each test that drew before it, and pass or
// fail by the order the tests run in.
#include <gtest/gtest.h>

#include "base/Hasard.h"

namespace {

class HasardAuDepart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ostra::Hasard::Reinitialiser(); }
};

struct Inscription {
    Inscription() { testing::UnitTest::GetInstance()->listeners().Append(new HasardAuDepart); }
} g_inscription;

}  // namespace
