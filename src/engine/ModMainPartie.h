#pragma once
// The two game modes whose world the building of a new game makes itself.
struct ParametresPartie;

namespace ModMain {

// New world: fiefs, villagers, castles, terrain (generated or the chosen map), deposits. Answers false
// when the map has no room for the castles: the player is told, FinPartie is set and nothing more is
// built.
bool Preparer_NouveauMonde(const ParametresPartie& Choix);

// Battlefield: two armies lined up face to face, every soldier attacking its opposite number.
void Preparer_Bataille(const ParametresPartie& Choix);

}  // namespace ModMain
