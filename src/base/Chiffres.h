#pragma once
// Numbers written in a fixed number of digits on the screen.
#include <cstdint>
#include <string>

namespace ostra {

// A whole number with at least two digits, as the format "00" writes it: a 0 before a lone digit
// (7 -> "07", 0 -> "00"), longer numbers as they are; a negative number keeps its sign ("-5").
std::string DeuxChiffres(int64_t n);

}  // namespace ostra
