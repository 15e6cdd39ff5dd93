#pragma once
// The interface section of a character file: the HUD choices that belong to the character being
// played rather than to the machine (automatic recovery and its thresholds, automatic building
// service, object shortcuts, moved windows, the skills list's sort and filter). Loaded into the
// player's HUD when a game starts or control passes to another character, written back when the
// game ends or the character is left, created with the character.
#include <cstdint>
#include <string>

class ClsFicINI;
class ClsInterface;
class ClsJeuPerso;

namespace ostra::InterfacePerso {

// Where a character's interface section lies: the file (below the program folder, without
// extension), its extension and the section.
struct Emplacement {
    std::string Fichier;
    std::string Extension;
    std::string Section;
};

// The section of this character in the character files' settings. Waits for the character files.
Emplacement EmplacementDe(const ClsJeuPerso& Perso);

// Default threshold of status bar i: the whole of life, half of the other gauges.
float SeuilParDefaut(int16_t Barre);

// Reads the section into the HUD (built by Init2). Nothing is reported: a missing file or key gives
// the defaults.
void Charger_Interface(ClsFicINI& Ini, const Emplacement& Ou, ClsInterface& Interface, int16_t NombreObjets);
// Writes the whole section from the HUD.
void Sauvegarder_Interface(ClsFicINI& Ini, const Emplacement& Ou, const ClsInterface& Interface, int16_t NombreObjets);
// A new character's section: automatic building service on, skills sorted by value.
void Initialiser_Interface(ClsFicINI& Ini, const Emplacement& Ou);

// The same on the character files' reader of the game state, for a character of the game.
void Charger_Interface(const ClsJeuPerso& Perso, ClsInterface& Interface);
void Sauvegarder_Interface(const ClsJeuPerso& Perso, const ClsInterface& Interface);
void Initialiser_Interface(const ClsJeuPerso& Perso);

}  // namespace ostra::InterfacePerso
