/*
 * Raises letters on a copy of the UTF-8 bytes without changing its length; Initiale cuts off the
 * first character and passes only that to Majuscules.
 */
#include "base/Casse.h"

#include "base/Encodage.h"

namespace ostra {

std::string Majuscules(std::string_view texte) {
    std::string r(texte);
    for (size_t i = 0; i < r.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(r[i]);
        if (c >= 'a' && c <= 'z') {
            r[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            // U+00E0 to U+00FE (but the division sign) -> U+00C0 to U+00DE.
            const unsigned char d = static_cast<unsigned char>(r[i + 1]);
            // é is C3 A9 and becomes C3 89; ÿ (C3 BF) is left out because its capital lies outside
            // Latin-1.
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return r;
}

std::string Initiale(std::string_view texte) {
    const size_t n = OctetsPremierCaractere(texte);
    return Majuscules(texte.substr(0, n)).append(texte.substr(n));
}

}  // namespace ostra
