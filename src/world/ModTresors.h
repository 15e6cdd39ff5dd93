#pragma once
// The treasure piles of the world (the game state's Tresors, counted from 1): adding, merging, picking
// up, removing, the random piles of confrontation games and the resizing a network client follows.
// Every change a server makes is announced to the peers through the game state's Annonces.
#include <cstdint>

class ClsJeuPerso;

namespace ModTresors {

// A new empty list, at the start of every new game.
void Initialiser_Tresors();
// Appends a new empty pile at (X, Y); returns its position.
int32_t Ajouter_Tresor(int32_t X, int32_t Y);
// After something was put into pile indice: an empty pile is removed; otherwise, when another pile
// overlaps it, its content goes into the first such pile and it is removed, and the receiving pile's
// picture is announced; when none does, its own picture is.
void Fusionner_Tresor(int32_t indice);
// A new pile at (X, Y) holding one object, merged into a pile it overlaps.
void Poser_Objet(int32_t X, int32_t Y, int16_t objet);
// Character perso takes what it can of pile indice; an emptied pile is removed, one still holding what
// the taker could not carry stays where it is.
void Prendre_Tresor(int32_t indice, ClsJeuPerso& perso);
// Removes pile indice: characters heading for it stop, those heading for a later pile follow it down.
void Retirer_Tresor(int32_t indice);
// Removes pile indice from the list only.
void Supprimer_Tresor(int32_t indice);
// Now and then a pile of random goods somewhere on the map (at most 11 piles on the ground).
void Generer_Tresor_Aleatoire();
int32_t Nombre_Tresors();
// Makes the list hold exactly n piles: the first piles go, blank piles at (0, 0) come at the end.
void Redimensionner_Tresors(int32_t n);

}  // namespace ModTresors
