#pragma once
// The lines of a text, one after the other: each ends at LF, CR LF or a lone CR, and a last line without
// an end is a line too (an empty text has none, a text ending with its line end no empty last line).
#include <cstddef>
#include <cstring>
#include <string_view>

namespace ostra {

template <class F>
void PourChaqueLigne(std::string_view texte, F&& f) {
    // Each end found by the C library's search for LF, then for a CR before it.
    const char* const d = texte.data();
    const size_t taille = texte.size();
    size_t debut = 0;
    while (debut < taille) {
        const size_t reste = taille - debut;
        const auto* lf = static_cast<const char*>(std::memchr(d + debut, '\n', reste));
        const size_t avantLf = lf ? static_cast<size_t>(lf - (d + debut)) : reste;
        const auto* cr = static_cast<const char*>(std::memchr(d + debut, '\r', avantLf));
        const size_t fin = cr ? static_cast<size_t>(cr - d) : debut + avantLf;
        f(texte.substr(debut, fin - debut));
        if (fin == taille) break;
        debut = fin + 1;
        if (d[fin] == '\r' && debut < taille && d[debut] == '\n') ++debut;
    }
}

}  // namespace ostra
