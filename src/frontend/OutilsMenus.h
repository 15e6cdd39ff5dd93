#pragma once
// What the main window's menus and the start menu open besides the game: the options dialog, the race
// reference, the about box, the character sheet and the summary (through the tools the program
// installed, frontend/OutilsProgramme.h).
#include <optional>

#include "frontend/OutilsProgramme.h"

namespace OutilsMenus {

// Shows the options dialog (loaded anew when it is not open).
void Ouvrir_Options();
// Shows the race reference and brings it to the front.
void Ouvrir_Races();
// The set-up screen's race list chose position p while the screen is shown: the race reference shows
// itself on the same position (a position already chosen is not chosen again).
void Montrer_Race_Preparation(int position);
// Shows the about box (the one open, if any).
void Ouvrir_APropos();
// The character the set-up screen shows, as its sheet takes it: none when the screen shows none.
std::optional<ostra::OutilsProgramme::FichePerso> Perso_Affiche();
// Writes and opens the sheet of the character the set-up screen shows; false when it shows none.
bool Exporter_Perso();
// Writes and opens the summary of the rules.
bool Creer_Resume();

}  // namespace OutilsMenus
