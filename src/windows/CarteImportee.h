#pragma once
// What the map window asks of the map library: whether this game's world was imported from a map
// and where that map's picture lies, from the map library of the game state (none: no imported map,
// the window draws its hatched box). Tests may replace the source.
#include <functional>
#include <string>

namespace ostra::fenetres {

struct ImageCarte {
    bool Chargee = false;  // a map was imported for this game
    bool Existe = false;   // that map has a picture
    std::string Chemin;    // its path below the program folder, without extension
};

std::function<ImageCarte()>& SourceImageCarte();

}  // namespace ostra::fenetres
