#pragma once
// Numbers of the interface's settings files: the leading decimal number of the text, or "&H"
// followed by hexadecimal digits (colours are written so); 0 when there is none. Up to eight
// hexadecimal digits make a 32-bit value, negative past 7FFFFFFF.
#include <string_view>

namespace ostra {

double NombreReglage(std::string_view texte);

}  // namespace ostra
