// The AI trace: a rule's details are written only when that character is traced.
#include <gtest/gtest.h>

#include <string>

#include "ai/ModIAInterne.h"
#include "engine/state/EtatJeu.h"

TEST(TraceIA, DetailsAreBuiltOnlyForATracedCharacter) {
    auto& ia = ostra::Etat().IA;
    // The state belongs to the whole program, so both settings are kept here and put back at the
    // end for the tests that follow.
    const bool active = ia.TraceActive;
    const int32_t perso = ia.TracePerso;
    ia.Traces.clear();
    int appels = 0;
    // The text is handed over as a function that counts its calls, so the test can see whether
    // Tracer built it.
    const auto details = [&] {
        ++appels;
        return std::string("type=2");
    };

    ia.TraceActive = false;
    ModIA::Tracer(3, "essai", details);
    EXPECT_EQ(appels, 0);
    ia.TraceActive = true;
    ia.TracePerso = 4;  // another character is traced
    ModIA::Tracer(3, "essai", details);
    EXPECT_EQ(appels, 0);
    EXPECT_TRUE(ia.Traces.empty());

    // With tracing on and the same number, the function is called exactly once.
    ia.TracePerso = 3;
    ModIA::Tracer(3, "essai", details);
    EXPECT_EQ(appels, 1);
    ASSERT_EQ(ia.Traces.size(), 1u);
    EXPECT_EQ(ia.Traces[0].Perso, 3);
    EXPECT_EQ(ia.Traces[0].Regle, "essai");
    EXPECT_EQ(ia.Traces[0].Details, "type=2");

    ia.Traces.clear();
    ia.TraceActive = active;
    ia.TracePerso = perso;
}
