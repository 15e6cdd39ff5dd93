#pragma once
// One floating number or word over the map: where it is (map pixels of its text's left end and top),
// what it says, how many updates it has been through, its colour and whether it is critical.
#include <cstdint>
#include <string>

struct ClsJeuDegat {
    int32_t X = 0;
    int32_t Y = 0;
    std::string Score;
    int16_t Duree = 0;
    int32_t Couleur = 0;  // 0x00BBGGRR
    bool Critique = false;
};
