#pragma once
// The sheet of the treasure piles on the map: one row of 26 × 26 cells, the column being the pile's
// picture. Its size is also the size hit tests give a pile.
#include <cstdint>

#include "render/ClsAffSprite.h"

class ClsAffTresors {
public:
    // Loads "Decors\Tresors" from the images folder; a missing sheet ends the program.
    void Charger();
    void Afficher(int32_t X, int32_t Y, int32_t TypeTresor, ostra::Surface& SurfBack);
    int32_t Largeur() const { return 26; }
    int32_t Hauteur() const { return 26; }

private:
    ClsAffSprite feuille_;
};
