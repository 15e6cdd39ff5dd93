#pragma once
// What the files of the character-file module share among themselves.
#include <string>
#include <string_view>

class ClsFicINI;

namespace ModSavPerso {

// The character-file reader pointed at the file of Nom, section Section (extension set again), its writes
// putting the game's two lines and the seal.
ClsFicINI& Pointer(std::string_view Nom, const std::string& Section);
// A valid name that no other character of the folder has with another case, whose file, when there
// is one, reads without fault: a write under it can neither reach another character's file nor make
// a damaged file's loss permanent.
bool Nom_Ecrivable(std::string_view Nom);
// The reader pointed at the file of Nom for a write of another part than the character's own save
// (its team, its treasures, its interface); nothing when there is no file, which such a write does not
// make. The file keeps the form it has: a sealed file is sealed again over its new lines, a file with
// the game's two lines but no seal keeps them unsealed, a file without them gets none: a file is first
// sealed by the character's save, which writes every key of the character over a file read whole.
ClsFicINI* Pointer_Partie(std::string_view Nom, const std::string& Section);
// The file of Nom is missing or reads without fault (a damaged one is logged).
bool Fichier_Intact(std::string_view Nom);
// A real as the character file writes it: at most 15 significant digits, a point, no exponent for
// whole numbers below 10^15.
std::string EcrireReelFichier(double x);

}  // namespace ModSavPerso
