#pragma once
// SHA-256 of a text, written as 64 lower-case hexadecimal digits: a fingerprint from which the text
// cannot be found again, for what the game must recognise without keeping it (an installation's key
// in a world file that players pass around).
#include <string>
#include <string_view>

namespace ostra {

std::string Sha256Hex(std::string_view octets);

}  // namespace ostra
