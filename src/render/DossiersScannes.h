#pragma once
// Folder scans of the picture catalogues.
#include <string>
#include <string_view>
#include <vector>

namespace ostra {

// The entries of a game folder whose names hold no "." (the catalogues take them for folders), in
// listing order; nothing when the folder is missing or outside the program folder.
std::vector<std::string> SousDossiers(std::string_view dossier);

// The plain files of a game folder, in listing order.
std::vector<std::string> FichiersDossier(std::string_view dossier);

// The plain files of a catalogue folder that give a picture: the file named by the file's name up to
// its first "." followed by ".bmp" exists and is a bitmap file. Any other file is left out, and said
// once in the log.
std::vector<std::string> ImagesDossier(std::string_view dossier);

// A file name up to its first "." (the image name the catalogues load).
std::string NomImage(const std::string& fichier);

}  // namespace ostra
