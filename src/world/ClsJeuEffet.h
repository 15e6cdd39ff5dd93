#pragma once
// One run of an animated visual effect centred on a target, or the effect slot of a character or a house.
#include <cstdint>

class ClsJeuEffet {
public:
    int16_t Indice = 0;
    int32_t PositionX = 0;
    int32_t PositionY = 0;
    double Duree = 0;
    int16_t NombreEtapes = 0;
    double Temps = 0;
    bool Actif = false;
};
