#pragma once
// Hands the scenario script host the objects only the program knows: player 0's interface (its list
// of objectives) and the music. The engine window is not handed over yet: "Moteur" stays a stand-in.
void Brancher_Objets_Scenario();
