#pragma once
// Starting a game from the front end: the set-up screen's play action (and the main window's matching
// game-menu entry) marks the game as starting and runs it in the engine window; the call returns when
// the game is over. The set-up screen hides its windows before and shows them again after.

#include <functional>

class FrmMoteur2D;

// Runs one game over the program's services (hud/ServicesInterface).
void JouerPartie();

// Called with the engine window just before each game runs (tools hook their frames there).
std::function<void(FrmMoteur2D&)>& AvantPartie();
