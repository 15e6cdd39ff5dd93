#include "base/Encodage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

#include "base/Lignes.h"

namespace ostra {
namespace {
// Code points of 0x80..0x9F in Windows-1252; 0 where the code page has no character (kept as C1).
constexpr std::array<uint16_t, 32> kHaut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes the code point's UTF-8 bytes at `d`; returns the end.
char* EcrireUtf8(char* d, uint32_t cp) {
    if (cp < 0x80) {
        *d++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *d++ = static_cast<char>(0xC0 | (cp >> 6));
        *d++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *d++ = static_cast<char>(0xE0 | (cp >> 12));
        *d++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *d++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *d++ = static_cast<char>(0xF0 | (cp >> 18));
        *d++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *d++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *d++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return d;
}

// Texts are mostly ASCII: runs of eight bytes without a high bit are taken a word at a time (a test
// per byte costs a comparison hook per byte in the instrumented builds).
constexpr uint64_t kHauts = 0x8080808080808080ULL;

// The length of the ASCII run at the start of [p, fin), counted by whole words (a shorter tail, or the
// word that holds a high bit, is left to the caller's byte loop).
size_t MotsAscii(const char* p, const char* fin) {
    const char* q = p;
    while (fin - q >= 8) {
        uint64_t mot;
        std::memcpy(&mot, q, sizeof mot);
        if ((mot & kHauts) != 0) break;
        q += 8;
    }
    return static_cast<size_t>(q - p);
}

// Windows-1252 bytes as UTF-8 at `d`, which has room for three bytes per byte; returns the end.
char* EcrireCp1252EnUtf8(std::string_view octets, char* d) {
    const char* p = octets.data();
    const char* const fin = p + octets.size();
    while (p < fin) {
        if (const size_t n = MotsAscii(p, fin); n > 0) {
            std::memcpy(d, p, n);
            p += n;
            d += n;
            continue;
        }
        const auto c = static_cast<unsigned char>(*p++);
        if (c < 0x80) *d++ = static_cast<char>(c);
        else if (c < 0xA0) d = EcrireUtf8(d, kHaut[c - 0x80]);
        else d = EcrireUtf8(d, c);
    }
    return d;
}

// A character Windows-1252 holds beyond ASCII: 0xA0 to 0xFF, and those its bytes 0x80 to 0x9F stand for.
bool DansCp1252(uint32_t cp) {
    if (cp >= 0xA0 && cp <= 0xFF) return true;
    return cp >= 0x100 && std::find(kHaut.begin(), kHaut.end(), cp) != kHaut.end();
}

// The bytes of the valid UTF-8 sequence of two to four bytes at the start of s (0 when there is none),
// and the character it encodes.
size_t SequenceUtf8(std::string_view s, uint32_t& cp) {
    const auto c = static_cast<unsigned char>(s[0]);
    size_t n;
    uint32_t min;
    if (c >= 0xC2 && c <= 0xDF) { n = 1; min = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 2; min = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 3; min = 0x10000; }
    else return 0;
    if (s.size() <= n) return 0;
    cp = c & (n == 1 ? 0x1F : n == 2 ? 0x0F : 0x07);
    for (size_t k = 1; k <= n; ++k) {
        const auto d = static_cast<unsigned char>(s[k]);
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n + 1;
}

// A line that is not valid UTF-8, as UTF-8 at `d` (room for three bytes per byte); returns the end.
// Such a line is mostly one of a file in UTF-8 that an editor in Windows-1252 changed: its accented
// letters in UTF-8 (a key's "é", C3 A9) and the bytes that editor typed beside them (an "é" of its
// own, E9, a no-break space, A0). Each UTF-8 sequence of a character Windows-1252 holds too is read as
// UTF-8, every other byte as Windows-1252. A sequence of another character is read as the
// Windows-1252 letters it is made of: in a line typed in Windows-1252, "à" before a no-break space and
// "»" is E0 A0 BB, which UTF-8 would read as one character of another script. `utf8` tells whether a
// sequence was read as UTF-8.
char* EcrireLigneMelee(std::string_view octets, char* d, bool& utf8) {
    utf8 = false;
    const char* const debut = octets.data();
    size_t i = 0;
    while (i < octets.size()) {
        if (const size_t n = MotsAscii(debut + i, debut + octets.size()); n > 0) {
            std::memcpy(d, debut + i, n);
            i += n;
            d += n;
            continue;
        }
        const auto c = static_cast<unsigned char>(octets[i]);
        if (c < 0x80) {
            *d++ = static_cast<char>(c);
            ++i;
            continue;
        }
        uint32_t cp = 0;
        if (const size_t n = SequenceUtf8(octets.substr(i), cp); n > 0 && DansCp1252(cp)) {
            utf8 = true;
            std::memcpy(d, debut + i, n);
            i += n;
            d += n;
            continue;
        }
        d = EcrireUtf8(d, c < 0xA0 ? kHaut[c - 0x80] : c);
        ++i;
    }
    return d;
}

// Decodes one code point at i of valid UTF-8; advances i.
uint32_t LireUtf8(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    for (int k = 0; k < n && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}
}  // namespace

int64_t NombreCaracteres(std::string_view texte) {
    int64_t n = 0;
    for (const unsigned char c : texte)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

size_t OctetsPremierCaractere(std::string_view texte) {
    if (texte.empty()) return 0;
    size_t n = 1;
    while (n < texte.size() && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80) ++n;
    return n;
}

bool EstUtf8Valide(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        if (const size_t n = MotsAscii(s.data() + i, s.data() + s.size()); n > 0) {
            i += n;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) { ++i; continue; }
        int n;
        uint32_t min;
        if (c >= 0xC2 && c <= 0xDF) { n = 1; min = 0x80; }
        else if (c >= 0xE0 && c <= 0xEF) { n = 2; min = 0x800; }
        else if (c >= 0xF0 && c <= 0xF4) { n = 3; min = 0x10000; }
        else return false;
        uint32_t cp = c & (n == 1 ? 0x1F : n == 2 ? 0x0F : 0x07);
        for (int k = 1; k <= n; ++k) {
            if (i + k >= s.size()) return false;
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

std::string Cp1252VersUtf8(std::string_view octets) {
    std::string s(octets.size() * 3, '\0');
    s.resize(static_cast<size_t>(EcrireCp1252EnUtf8(octets, s.data()) - s.data()));
    return s;
}

std::string Utf8VersCp1252(std::string_view texte) {
    // One byte at most per byte read.
    std::string s(texte.size(), '\0');
    char* d = s.data();
    const char* const debut = texte.data();
    size_t i = 0;
    while (i < texte.size()) {
        if (const size_t n = MotsAscii(debut + i, debut + texte.size()); n > 0) {
            std::memcpy(d, debut + i, n);
            i += n;
            d += n;
            continue;
        }
        uint32_t cp = LireUtf8(texte, i);
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            *d++ = static_cast<char>(cp);
            continue;
        }
        char remplacant = '?';
        for (size_t k = 0; k < kHaut.size(); ++k) {
            if (kHaut[k] == cp) { remplacant = static_cast<char>(0x80 + k); break; }
        }
        *d++ = remplacant;
    }
    s.resize(static_cast<size_t>(d - s.data()));
    return s;
}

TexteDecode Decoder(std::string_view octets) {
    TexteDecode r;
    Decoder(octets, r);
    return r;
}

namespace {

// Takes a UTF-8 byte-order mark off the front of the bytes; says whether there was one.
bool RetirerBom(std::string_view& octets) {
    if (octets.size() < 3 || octets.substr(0, 3) != "\xEF\xBB\xBF") return false;
    octets.remove_prefix(3);
    return true;
}

}  // namespace

void Decoder(std::string_view octets, TexteDecode& r) {
    r.bom = RetirerBom(octets);
    if (EstUtf8Valide(octets)) {
        r.texte.assign(octets);
        r.encodage = Encodage::Utf8;
    } else if (std::less<const char*>{}(r.texte.data(), octets.data() + octets.size()) &&
               std::less<const char*>{}(octets.data(), r.texte.data() + r.texte.size())) {
        r.texte = Cp1252VersUtf8(octets);  // bytes that lie in the text being written over
        r.encodage = Encodage::Windows1252;
        r.bom = false;
    } else {
        // Written into the kept text.
        r.texte.resize(octets.size() * 3);
        r.texte.resize(static_cast<size_t>(EcrireCp1252EnUtf8(octets, r.texte.data()) - r.texte.data()));
        r.encodage = Encodage::Windows1252;
        r.bom = false;
    }
}

std::string Encoder(std::string_view texte, Encodage encodage, bool bom) {
    if (encodage == Encodage::Windows1252) return Utf8VersCp1252(texte);
    std::string s;
    s.reserve(texte.size() + (bom ? 3 : 0));
    if (bom) s.assign("\xEF\xBB\xBF");
    s += texte;
    return s;
}

void DecoderLignes(std::string_view octets, TexteDecode& r, std::vector<Encodage>& encodages) {
    encodages.clear();
    r.bom = RetirerBom(octets);
    if (EstUtf8Valide(octets)) {
        r.texte.assign(octets);
        r.encodage = Encodage::Utf8;
        return;
    }
    // Built apart: the bytes may lie in the text being written over.
    std::string texte(octets.size() * 3, '\0');
    char* d = texte.data();
    size_t debut = 0;
    while (debut < octets.size()) {
        size_t fin = octets.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = octets.size();
        const std::string_view ligne = octets.substr(debut, fin - debut);
        if (EstUtf8Valide(ligne)) {
            std::memcpy(d, ligne.data(), ligne.size());
            d += ligne.size();
            encodages.push_back(Encodage::Utf8);
        } else {
            bool utf8 = false;
            d = EcrireLigneMelee(ligne, d, utf8);
            encodages.push_back(utf8 ? Encodage::Melee : Encodage::Windows1252);
        }
        if (fin == octets.size()) break;
        size_t suite = fin + 1;
        if (octets[fin] == '\r' && suite < octets.size() && octets[suite] == '\n') ++suite;
        std::memcpy(d, octets.data() + fin, suite - fin);
        d += suite - fin;
        debut = suite;
    }
    texte.resize(static_cast<size_t>(d - texte.data()));
    r.texte = std::move(texte);
    r.encodage = Encodage::Windows1252;
}

std::string LireLigne(std::string_view octets) {
    if (EstUtf8Valide(octets)) return std::string(octets);
    std::string s(octets.size() * 3, '\0');
    bool utf8 = false;
    s.resize(static_cast<size_t>(EcrireLigneMelee(octets, s.data(), utf8) - s.data()));
    return s;
}

Encodage EcrireLigne(std::string_view texte, Encodage encodage, std::string& octets) {
    // ASCII is the same bytes in both.
    const size_t ascii = MotsAscii(texte.data(), texte.data() + texte.size());
    if (std::all_of(texte.begin() + static_cast<std::ptrdiff_t>(ascii), texte.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        octets.append(texte);
        return encodage;
    }
    if (encodage == Encodage::Windows1252) {
        const std::string ligne = Utf8VersCp1252(texte);
        if (LireLigne(ligne) == texte) {
            octets += ligne;
            return Encodage::Windows1252;
        }
    }
    octets.append(texte);
    return Encodage::Utf8;
}

std::vector<std::string> DecouperLignes(std::string_view texte) {
    std::vector<std::string> lignes;
    DecouperLignes(texte, lignes);
    return lignes;
}

void DecouperLignes(std::string_view texte, std::vector<std::string>& lignes) {
    size_t n = 0;
    const auto ajouter = [&](std::string_view ligne) {
        if (n < lignes.size()) lignes[n].assign(ligne);
        else lignes.emplace_back(ligne);
        ++n;
    };
    PourChaqueLigne(texte, ajouter);
    lignes.resize(n);
}

}  // namespace ostra
