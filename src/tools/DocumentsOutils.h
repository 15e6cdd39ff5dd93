#pragma once
// Small helpers shared by the documents of ModDocuments.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostra::documents {

inline bool Dans(int64_t i, int64_t nombre) { return i >= 0 && i < nombre; }

// The first character (a whole UTF-8 character) of a text.
inline std::string PremiereLettre(std::string_view t) {
    if (t.empty()) return {};
    const auto c = static_cast<unsigned char>(t[0]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::string(t.substr(0, n));
}

inline std::string Joindre(const std::vector<std::string>& elements, std::string_view separateur) {
    std::string s;
    for (size_t k = 0; k < elements.size(); ++k) {
        if (k > 0) s += separateur;
        s += elements[k];
    }
    return s;
}

// A text cut at each separator, blanks around each part removed.
inline std::vector<std::string> Decouper(std::string_view t, char separateur) {
    std::vector<std::string> morceaux;
    if (t.empty()) return morceaux;
    size_t debut = 0;
    while (true) {
        const size_t fin = t.find(separateur, debut);
        std::string_view morceau = t.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
        while (!morceau.empty() && morceau.front() == ' ') morceau.remove_prefix(1);
        while (!morceau.empty() && morceau.back() == ' ') morceau.remove_suffix(1);
        morceaux.emplace_back(morceau);
        if (fin == std::string_view::npos) break;
        debut = fin + 1;
    }
    return morceaux;
}

inline std::string OuTiret(std::string s) { return s.empty() ? std::string("-") : s; }

inline std::string Entier(int64_t n) { return std::to_string(n); }

}  // namespace ostra::documents
