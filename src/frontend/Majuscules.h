#pragma once
// Upper case of texts the screens show or names they store: ASCII and the Latin-1 letters (with œ and
// ÿ), which is what the game's French texts and names use; other characters are kept as they are.
#include <string>
#include <string_view>

namespace Majuscules {

// The whole text in upper case.
std::string Texte(std::string_view texte);
// The first character upper-cased, the rest as it is ("éloi" gives "Éloi").
std::string Initiale(std::string_view texte);

}  // namespace Majuscules
