#pragma once
// The call that runs a whole game once the set-up screen has handed its choices over. The engine
// window's main procedure answers it; until it is plugged in, the call throws ostra::NonConstruit.
// Tests plug in a fake engine.
#include <functional>

namespace LancementMoteur {

// Runs the game and returns when it has ended and its end steps ran.
void MoteurJeu();
// Replaces the engine called (empty: back to the missing one). Answers the previous one.
std::function<void()> Definir_MoteurJeu(std::function<void()> moteur);

}  // namespace LancementMoteur
