/*
 * Upper-cases UTF-8 text one character at a time: each sequence is decoded to a code point, mapped
 * and encoded again. Bytes that do not decode are copied unchanged, so malformed input passes
 * through. The two public functions share one loop and differ in whether it goes on after the
 * first character.
 */
#include "frontend/Majuscules.h"

#include <cstdint>

namespace Majuscules {

namespace {

// Decodes one UTF-8 character at i (i advanced past it); a byte that starts no valid sequence is
// returned as itself, so nothing is lost.
uint32_t Lire(std::string_view t, size_t& i) {
    const auto b = static_cast<unsigned char>(t[i]);
    const int n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    // A stray continuation byte or a sequence cut off by the end of the text moves i by one byte
    // only, so decoding resumes at the next byte. 0xFFFFFFFF marks the failure; no decoded
    // sequence can reach that value.
    if (n == 0 || i + static_cast<size_t>(n) > t.size()) {
        ++i;
        return 0xFFFFFFFF;
    }
    // The mask drops the length bits of the first byte: for "é" (C3 A9), n is 2, 0xC3 & 0x1F gives
    // 3, and (3 << 6) | 0x29 gives 0xE9.
    uint32_t c = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        const auto s = static_cast<unsigned char>(t[i + static_cast<size_t>(k)]);
        if ((s & 0xC0) != 0x80) {
            ++i;
            return 0xFFFFFFFF;
        }
        c = (c << 6) | (s & 0x3F);
    }
    i += static_cast<size_t>(n);
    return c;
}

void Ecrire(std::string& s, uint32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

uint32_t Majuscule(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    // These capitals lie 0x20 lower, so 0xE9 becomes 0xC9; 0xF7 is the division sign and has no
    // case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x153) return 0x152;
    return c;
}

std::string Convertir(std::string_view texte, bool toutes) {
    std::string s;
    s.reserve(texte.size());
    size_t i = 0;
    bool premier = true;
    while (i < texte.size()) {
        const size_t debut = i;
        const uint32_t c = Lire(texte, i);
        if (c == 0xFFFFFFFF) {
            s.append(texte.substr(debut, i - debut));
        } else {
            Ecrire(s, toutes || premier ? Majuscule(c) : c);
        }
        premier = false;
        // An undecodable first byte also counts as the first character: the rest is still appended
        // unchanged.
        if (!toutes) {
            s.append(texte.substr(i));
            break;
        }
    }
    return s;
}

}  // namespace

std::string Texte(std::string_view texte) { return Convertir(texte, true); }
std::string Initiale(std::string_view texte) { return Convertir(texte, false); }

}  // namespace Majuscules
