#pragma once
// A treasure pile lying on the ground: money, resources and objects.
#include <cstdint>

class ClsJeuTresors {
public:
    int32_t X = 0;
    int32_t Y = 0;
    int16_t IndiceImage = 0;
};
