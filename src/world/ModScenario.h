#pragma once
// The scenario script of the current game (the game state's TexteScriptScenario): emptied by every new
// game, run where the world is authoritative.
#include <string>

namespace ModScenario {

// Forgets the script: a game that is not a scenario runs none.
void Effacer_Script();

// Runs the named procedure ("Commencer", "Jouer") of the loaded script. Nothing on a network client or
// when the game has no script.
void Executer_Script(const std::string& Procedure);

}  // namespace ModScenario
