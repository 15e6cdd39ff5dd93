#pragma once
// The server's player loads the network world it saved as "Reseau", as a new game of it does.
//
//     ASSERT_NO_FATAL_FAILURE(essai::Charger_Monde_Reseau(S));
#include <gtest/gtest.h>

#include "config/ModMain.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/ParametresPartie.h"

namespace essai {

inline void Charger_Monde_Reseau(EtatJeu& S) {
    ParametresPartie& c = S.ParametresPartie;
    c = ParametresPartie{};
    c.ModePartie = "ChargerMonde";
    c.FichierMonde = "Reseau.sav";
    ModMain::Preparer_Partie();
    ASSERT_EQ(S.FinPartie, 0);
}

}  // namespace essai
