#pragma once
// The one gauge of the game: the interface's bars, the bars over buildings and characters, the bars of
// the information windows. It draws in the coordinates of the view being drawn, clipped to that view.
#include <cstdint>

#include "platform/display/Surface.h"

namespace ostra {

// Min1 is the value, Min2 a second value drawn behind it in white, Max the full scale. Couleur 0
// picks the colour by Min1 / Max: below 0.1 dark red, below 0.25 red, below 0.5 orange, else green.
// A horizontal gauge fills from the left, a vertical one from the bottom; the value is not clamped to
// the gauge. The surface is left with a transparent fill and a solid pen. A gauge whose Max is not
// above 0 draws nothing.
void Afficher_Barre_Statut(double Min1, double Min2, double Max, int32_t PositionX, int32_t PositionY,
                           Surface& SurfBack, int32_t Largeur, int32_t Hauteur, int32_t Couleur, bool Vertical);

// The colour a gauge takes by its ratio (colour 0).
uint32_t CouleurBarreStatut(double ratio);

}  // namespace ostra
