#pragma once
// The program's message, yes/no and input boxes, with the words of their buttons in the game's
// language: "Oui" and "Non" as the game's own yes/no box has them (the language file Interface), "OK"
// and "Annuler" as the options window's buttons (Fenetre_Options). Until start-up has chosen the
// language (a fatal error at the very start), the toolkit's words stand.
#include "platform/forms/DialogueQt.h"

namespace BoitesProgramme {

// The words, read from the chosen language's files each time a box opens.
ostra::forms::DialogueQt::Libelles Mots();
// Makes the toolkit's boxes, with those words, the program's boxes.
void Installer();

}  // namespace BoitesProgramme
