#pragma once
// The abilities module: used objects and their effects, summons, and the growth of the world while a
// game runs (a character appended for a summon or a joining player, a fief for a secession, the
// characters of a leaving player retired).
#include <cstdint>

namespace ModCapacitesSpe {

// Appends a character for player j, with its house and effect slots, initialised; in a confrontation
// game a joining player's character (j > 0) gets a random place and a fief of its own at the last
// epoch. Returns its index.
int32_t Ajouter_Perso(int32_t Joueur);
// Appends a fief and its castle (not standing). Returns its index.
int32_t Ajouter_Fief();
// Every character of player j becomes a summoned creature of nobody's and dies; slots stay.
void Retirer_Persos_Joueur(int32_t Joueur);

}  // namespace ModCapacitesSpe
