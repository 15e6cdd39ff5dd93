#pragma once
// The call that runs a whole game once the set-up screen has handed its choices over. The engine
// window's main procedure answers it, plugged in by the program; without it the call only logs.
// Tests plug in a fake engine.
#include <functional>

namespace LancementMoteur {

// Runs the game and returns when it has ended and its end steps ran.
void MoteurJeu();
// Replaces the engine called (empty: back to the missing one). Answers the previous one.
std::function<void()> Definir_MoteurJeu(std::function<void()> moteur);

}  // namespace LancementMoteur
