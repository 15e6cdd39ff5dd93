#pragma once
// Hands the scenario script host the objects only the program knows: the engine window, player 0's
// interface (its list of objectives) and the music.
void Brancher_Objets_Scenario();
