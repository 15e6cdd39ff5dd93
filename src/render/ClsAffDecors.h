#pragma once
// The sheets of the decors: one per decor type, its animation steps side by side in cells of the
// type's size.
#include <cstdint>
#include <vector>

#include "render/ClsAffSprite.h"

class ClsJeuParam;

class ClsAffDecors {
public:
    ClsAffDecors();
    // One sheet per decor type: a name beginning with "." is taken from the program folder without its
    // dot, any other from "Images\Decors\". A missing sheet ends the program.
    void Charger(const ClsJeuParam& Parametres);
    // Step EtapeAnimation of decor type TypeDecor at (X, Y) of the current view. A type without a
    // sheet draws nothing.
    void Afficher(int32_t X, int32_t Y, int32_t TypeDecor, ostra::Surface& SurfBack, int16_t EtapeAnimation);

private:
    std::vector<ClsAffSprite> feuilles_;
    std::vector<int16_t> largeurs_;
    std::vector<int16_t> hauteurs_;
};
