#pragma once
// Capitals of the game's texts and names as the windows and the scenario files write them: ASCII and
// the accented small letters of Latin-1 (U+00E0 to U+00FE but the division sign), in UTF-8; every
// other character is kept as it is.
#include <string>
#include <string_view>

namespace ostra {

// The whole text in capitals.
std::string Majuscules(std::string_view texte);
// The text with its first character (one UTF-8 character, whatever its length) in capitals.
std::string Initiale(std::string_view texte);

}  // namespace ostra
