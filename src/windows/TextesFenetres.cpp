#include "windows/TextesFenetres.h"

#include <cmath>
#include <cstdio>

#include "base/Encodage.h"
#include "base/Valeurs.h"

namespace ostra::fenetres {

std::string Ent(double x) {
    if (!std::isfinite(x)) return "0";
    return std::to_string(VersEntier64(std::floor(x)));
}

std::string Court(double x) {
    if (!std::isfinite(x)) return "0";
    if (x == std::floor(x) && std::fabs(x) < 1e15) return std::to_string(static_cast<int64_t>(x));
    char tampon[48];
    std::snprintf(tampon, sizeof tampon, "%.7g", x);
    std::string texte = tampon;
    // The separator the system writes, taken from a number it formats.
    const std::string modele = AfficherReel(0.5, 1);
    const char separateur = modele.size() >= 2 ? modele[1] : '.';
    for (char& c : texte)
        if (c == '.') c = separateur;
    return texte;
}

std::string Majuscules(const std::string& texte) {
    std::string r = texte;
    for (size_t i = 0; i < r.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(r[i]);
        if (c >= 'a' && c <= 'z') {
            r[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            // U+00E0 to U+00FE (but the division sign) -> U+00C0 to U+00DE.
            const unsigned char d = static_cast<unsigned char>(r[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return r;
}

std::string Initiale(const std::string& texte) {
    const size_t n = OctetsPremierCaractere(texte);
    return Majuscules(texte.substr(0, n)) + texte.substr(n);
}

}  // namespace ostra::fenetres
