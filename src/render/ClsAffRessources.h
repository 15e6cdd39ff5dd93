#pragma once
// The sheet of the resource deposits on the map: one row of 32 × 32 cells, the column being the
// deposit's appearance. Its size is also the size hit tests and placement give a deposit.
#include <cstdint>

#include "render/ClsAffSprite.h"

class ClsAffRessources {
public:
    // Loads "Decors\Ressources" from the images folder; a missing sheet ends the program.
    void Charger();
    void Afficher(int32_t X, int32_t Y, int32_t TypeRessource, ostra::Surface& SurfBack);
    int32_t Largeur() const { return 32; }
    int32_t Hauteur() const { return 32; }

private:
    ClsAffSprite feuille_;
};
