#pragma once
// The icons of the object types, or of the resource types, that the interface shows: one 32-pixel
// wide sheet per type, the row being the picture's appearance index (row 0 the icon, row 1 the
// picture of the effect it gives).
#include <cstdint>
#include <vector>

#include "render/ClsAffSprite.h"

class ClsJeuParam;

class ClsAffObjets {
public:
    // Ressources true: one icon sheet per resource type ("Ressources\" + image when the type names no
    // folder of its own); false: one per object type ("Objets\" + image). Folders given by a type are
    // taken from the program folder.
    void Charger(const ClsJeuParam& Parametres, bool Ressources);
    // Row IndiceApparence of sheet TypeObjet at (X, Y) of the current view, colour-keyed; blended with
    // ValeurTransparence (0.5 when it is not above 0) when Translucide.
    void Afficher(int32_t X, int32_t Y, int32_t TypeObjet, ostra::Surface& SurfBack, bool Translucide,
                  float ValeurTransparence, int16_t IndiceApparence);
    // The same cell scaled by Z, in surface coordinates.
    void Afficher2(int32_t X, int32_t Y, int32_t TypeObjet, ostra::Surface& SurfBack, bool Translucide,
                   int16_t IndiceApparence, float Z);
    int32_t Largeur() const { return 32; }
    int32_t Hauteur() const { return 32; }

private:
    ClsAffSprite* Cellule(int32_t TypeObjet, int16_t IndiceApparence);
    std::vector<ClsAffSprite> feuilles_;
};
