#pragma once
// One temporary effect of a character (the effect of an object type, with its remaining and full
// duration in slow passes and the character that caused it) or one recharge delay of a used object
// (DureeMax and Proprietaire 0). A duration of −1 is a permanent effect.
#include <cstdint>

class ClsJeuEffetTemp {
public:
    int16_t Numero = 0;
    int32_t Duree = 0;
    int32_t DureeMax = 0;
    int32_t Proprietaire = 0;
};
