/*
 * Reads a settings text as a double, leaving whatever lacks the hexadecimal prefix to Val.
 */
#include "hud/widgets/NombreReglage.h"

#include <cctype>
#include <cstdint>

#include "base/Valeurs.h"

namespace ostra {

double NombreReglage(std::string_view texte) {
    const std::string_view t = Rogner(texte);
    if (t.size() < 2 || t[0] != '&' || (t[1] != 'H' && t[1] != 'h')) return Val(t);
    uint64_t v = 0;
    size_t n = 0;
    // Sixteen digits fill the 64 bits of v; later ones are ignored.
    for (size_t i = 2; i < t.size() && n < 16 && std::isxdigit(static_cast<unsigned char>(t[i])); ++i, ++n) {
        const int c = std::toupper(static_cast<unsigned char>(t[i]));
        v = v * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'A' + 10);
    }
    // Leading zeros count as digits and so choose the width: FFFFFFFF gives -1, 0FFFFFFFF gives
    // 4294967295.
    if (n <= 8) return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
    return static_cast<double>(v);
}

}  // namespace ostra
