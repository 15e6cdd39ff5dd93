#pragma once
// The sheet of mouse cursors: one row of cells, the column being the cursor type. Its settings
// (file Souris of the data folder) are read once, when the object is created; the sheet is loaded at
// each game start.
#include <cstdint>
#include <string>

#include "platform/display/Surface.h"
#include "render/ClsAffSprite.h"

class ClsAffSouris {
public:
    ClsAffSouris();

    // Loads Images\ + Chemin + ArrowCursor. A missing picture ends the program.
    void Charger();
    // Draws cursor TypeSouris at (X, Y), colour-keyed; a type above NombreCurseurs (or below 0)
    // draws cursor 0.
    void Afficher(int32_t X, int32_t Y, int32_t TypeSouris, ostra::Surface& SurfBack);

    int16_t Largeur() const { return largeurImage_; }
    int16_t Hauteur() const { return hauteurImage_; }
    const ClsAffSprite& Feuille() const { return feuille_; }

private:
    std::string chemin_;
    int16_t nombreCurseurs_ = 0;
    int16_t largeurImage_ = 0;
    int16_t hauteurImage_ = 0;
    ClsAffSprite feuille_;
};
