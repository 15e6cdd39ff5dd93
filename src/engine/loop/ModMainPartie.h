#pragma once
// The two game modes whose world the building of a new game makes itself.
#include <string>

struct ParametresPartie;

namespace ModMain {

// New world: fiefs, villagers, castles, terrain (generated or the chosen map), deposits. Answers false
// when the map has no room for the castles: the player is told, FinPartie is set and nothing more is
// built.
bool Preparer_NouveauMonde(const ParametresPartie& Choix);

// Battlefield: two armies lined up face to face, every soldier attacking its opposite number. Answers
// false when the chosen map could not be loaded or has fewer castles than the armies (the player was
// told, FinPartie is set).
bool Preparer_Bataille(const ParametresPartie& Choix);

// The chosen predefined map (NomCarte, or the one last previewed when empty), loaded under the loading
// screen: terrain, castles, deposits. False when there is no map library or a picture cannot be read.
bool Charger_Carte_Choisie(const std::string& NomCarte);

// After a map's castles replaced the fiefs' own: a map with fewer castles than fiefs is refused with the
// game's message (FinPartie set, answer false); the castles beyond the fiefs are left out.
bool Verifier_Chateaux_Carte();

}  // namespace ModMain
