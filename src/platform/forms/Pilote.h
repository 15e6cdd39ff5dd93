#pragma once
// Driving forms by control name, as a player would, for tests and test tools:
// Clic("FrmParam.CmdCommencer"), Choisir("FrmParam.LstPersos", 2), Clic("FrmParam.OptMode(3)").
// Every action goes through the control's widget and then processes pending events once.
#include <filesystem>
#include <string>

#include "platform/forms/Controle.h"

namespace ostra::forms {

// The control named "Form.Control" or "Form.Control(index)" of a loaded form; throws
// std::invalid_argument when there is none.
Controle& ControleNomme(const std::string& chemin);
// A click on a button, check box, option, label, image, picture box or menu entry.
void Clic(const std::string& chemin);
// The player presses the right mouse button on a control.
void ClicDroit(const std::string& chemin);
// The player picks entry `i` of a list or combo, tab `i` (from 1) of a tab strip, or node `i` (from 1)
// of a tree view.
void Choisir(const std::string& chemin, int i);
// The player types text into a text box.
void Taper(const std::string& chemin, const std::string& texte);
// The player presses Enter in a text box.
void Entree(const std::string& chemin);
// The player drags a slider or a scroll bar to a value.
void Deplacer(const std::string& chemin, int valeur);
// The player presses a key sequence ("Ctrl+S") while form `nomForm` has the focus: it goes through
// the toolkit's shortcut dispatch as a real key press would.
void Raccourci(const std::string& nomForm, const std::string& touches);
// Writes a loaded form, as drawn now, to a PNG file; false when the form is not loaded or the file
// cannot be written.
bool Capturer(const std::string& nomForm, const std::filesystem::path& png);

}  // namespace ostra::forms
