#include "base/Chiffres.h"

namespace ostra {

std::string DeuxChiffres(int64_t n) {
    // Only 0 to 9 are written in fewer than two characters ("-5" has two already).
    if (n >= 0 && n < 10) return std::string{'0', static_cast<char>('0' + n)};
    return std::to_string(n);
}

}  // namespace ostra
