#pragma once
// How the pages of the information windows write numbers and words.
#include <cstdint>
#include <string>

namespace ostra::fenetres {

// The whole part rounded down, written as digits ("-" before a negative one).
std::string Ent(double x);
// A number in its shortest form: a whole value as digits, another with at most 7 significant digits
// (single precision) and the decimal separator of the system's settings.
std::string Court(double x);

}  // namespace ostra::fenetres
