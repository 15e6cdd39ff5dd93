#pragma once
// The decors of the world: the game state's list Decors, counted from 1. On a server every change is
// announced to the other players at once (through the game state's Annonces); a client follows the
// server's announcements and never removes a decor by itself.
#include <cstdint>
#include <string>

namespace ModDecors {

// Decors := a new empty list.
void Initialiser_Decors();
// Appends a decor of type Categorie at (X, Y), sized and timed by its type (a type lasting 0 seconds
// or less is permanent). A type the rules do not have places nothing. Returns the decor's position,
// 0 when none was placed.
int32_t Ajouter_Decor(int16_t Categorie, int32_t X, int32_t Y, const std::string& Nom);
// One logic tick: every decor takes its next frame; then the temporary decors count down in order
// until the first that runs out, which goes (at most one per tick). A client only animates.
void Actualiser_Decors();
int32_t Nombre_Decors();
// Makes the list hold exactly n decors: the first ones go, or blank decors are appended.
void Redimensionner_Decors(int32_t n);

}  // namespace ModDecors
