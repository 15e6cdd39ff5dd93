#pragma once
// One line of a skills list, as the HUD's skills window and the roster's skills tab show it: the
// skill's name, its effective level, the fraction of the current level already done, whether the
// skill is in use now and whether objects raise it.
#include <string>

class ClsJeuCompetences {
public:
    std::string Nom;
    double Valeur = 0;
    float NivPlus = 0;
    bool Active = false;
    bool Bonus = false;
};
