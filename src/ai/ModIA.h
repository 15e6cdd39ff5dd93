#pragma once
// The AI of characters and monsters: per-character state in arrays indexed like Persos.
#include <cstdint>

namespace ModIA {

// Resizes every per-character AI array to `nombre` characters, keeping what they hold.
void Redimensionner_IA(int32_t nombre);

}  // namespace ModIA

namespace ModIA {

// Runs the AI decision of one character at once (DepuisArret: called because it stopped).
void Executer_IA_Perso(int32_t Numero, bool DepuisArret);

}  // namespace ModIA

namespace ModIA {

// Whether the probe rectangle (x1, y1, Largeur1, Hauteur1) meets the thing's (x2, y2, Largeur2,
// Hauteur2). Both are closed: rectangles touching along an edge or at a corner meet, and a point probe
// (width and height 0) on the thing's edge is inside.
bool Collision_Rectangles(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t Largeur1, int32_t Hauteur1,
                          int32_t Largeur2, int32_t Hauteur2);

// The upkeep of every fief, once per logic tick on a server or in a local game: the castle market's
// exchange, the repairs paid by the treasury and the epoch countdown, then the castle's repair step.
void Actualiser_Fiefs();

}  // namespace ModIA
