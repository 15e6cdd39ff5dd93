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

// The upkeep of every fief, once per logic tick on a server or in a local game: the castle market's
// exchange, the repairs paid by the treasury and the epoch countdown, then the castle's repair step.
void Actualiser_Fiefs();

}  // namespace ModIA
