#pragma once
// The interface section of a character file: the HUD choices that belong to the character being
// played rather than to the machine (automatic recovery and its thresholds, automatic building
// service, object shortcuts, moved windows, the skills list's sort and filter). The character files
// find the section; the HUD reads and writes its keys, through the reader it plugs into them.
#include <cstdint>
#include <string>

#include "saves/ModSavPerso.h"

class ClsFicINI;
class ClsInterface;
class ClsJeuPerso;

namespace ostra::InterfacePerso {

// Default threshold of status bar i: the whole of life, half of the other gauges.
float SeuilParDefaut(int16_t Barre);

// Each works on a reader already pointed at the character's file and its interface section.
// Reads the section into the HUD (built by Init2). Nothing is reported: a missing file or key gives
// the defaults.
void Charger_Interface(ClsFicINI& Section, ClsInterface& Interface, int16_t NombreObjets);
// Writes the whole section from the HUD.
void Sauvegarder_Interface(ClsFicINI& Section, const ClsInterface& Interface, int16_t NombreObjets);
// A new character's section: automatic building service on, skills sorted by value.
void Initialiser_Interface(ClsFicINI& Section);

// The HUD's reader of the section, for the character files.
class Lecteur : public ModSavPerso::LecteurInterface {
public:
    void Charger(ClsFicINI& Fichier, ClsJeuPerso& Perso, ClsInterface& Interface) override;
    void Sauvegarder(ClsFicINI& Fichier, const ClsJeuPerso& Perso, const ClsInterface& Interface) override;
    void Initialiser(ClsFicINI& Fichier, const ClsJeuPerso& Perso) override;
};
// Plugs the HUD's reader into the character files (start-up does it once the files' settings are read).
void Installer();

}  // namespace ostra::InterfacePerso
