#pragma once
// The AI of characters and monsters: per-character state in arrays indexed like Persos.
#include <cstdint>

#include "ai/CodesCollision.h"

class ClsJeuPerso;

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

namespace ModIA {

// ---- Hit tests: what stands at a place of the world (codes in ai/CodesCollision.h).
// Each scans the world in a fixed order and stops at the first thing found; the probe is the rectangle
// (x, y, Largeur, Hauteur), a point when both sizes are 0. With Enregistrer, the index of what was found
// goes to the game state's IndiceObjetTrouve (the code says which list it belongs to); otherwise, and
// when nothing is stored, IndiceObjetTrouve keeps its value.

// What character IndicePerso meets there: enemy character, treasure, castle, house, deposit, decor,
// else 0 or 999 by the ground's buildability.
int16_t Detecter_Collision(int32_t IndicePerso, int32_t x, int32_t y, int32_t Largeur, int32_t Hauteur,
                           bool Enregistrer);
// Where dead character IndicePerso may come back to life: 0, 5, 6, 12 or 16.
int16_t Detecter_Lieu_Resurrection(int32_t IndicePerso, int32_t x, int32_t y, int32_t Largeur, int32_t Hauteur,
                                   bool Enregistrer);
// Which friendly thing lies under the point: 0 to 4; stores its index whenever the code is not 0.
int16_t Detecter_Allie(int32_t IndicePerso, int32_t x, int32_t y);
// Whether an attackable enemy of Perso meets the probe; stores the first one's index when it does.
bool Detecter_Ennemi(const ClsJeuPerso& Perso, int32_t x, int32_t y, int32_t Largeur, int32_t Hauteur);

}  // namespace ModIA
