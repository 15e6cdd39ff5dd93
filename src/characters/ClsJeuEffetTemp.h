#pragma once
// One temporary effect of a character (the effect of an object type, with its remaining and full
// duration and the character that caused it) or one recharge delay of a used object.
#include <cstdint>

class ClsJeuEffetTemp {
public:
    int16_t Numero = 0;
    double Duree = 0;
    double DureeMax = 0;
    int32_t Proprietaire = 0;
};
