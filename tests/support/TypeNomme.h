#pragma once
// The building type the shipped rules give a name, for tests that stand up a temple, a market or a
// workshop by what a player reads rather than by its place in the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/ClsJeuParam.h"

inline int16_t TypeNomme(const ClsJeuParam& p, const std::string& nom) {
    for (int16_t t = 0; t < p.NombreTypeBatiments; ++t)
        if (p.Batiment_Nom(t) == nom) return t;
    ADD_FAILURE() << "no building " << nom;
    return 0;
}
