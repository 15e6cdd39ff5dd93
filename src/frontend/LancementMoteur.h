#pragma once
// The call that runs a whole game once the set-up screen has handed its choices over: the program's game
// in the engine window (JouerPartie), unless a test or a tool plugs in an engine of its own.
#include <functional>

namespace LancementMoteur {

// Runs the game and returns when it has ended and its end steps ran.
void MoteurJeu();
// Replaces the engine called (empty: back to the program's). Answers the previous one.
std::function<void()> Definir_MoteurJeu(std::function<void()> moteur);

}  // namespace LancementMoteur
