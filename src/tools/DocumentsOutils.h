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

// The pieces of a text cut at each separator, blanks around each piece removed.
inline std::vector<std::string> Decouper(std::string_view t, char separateur) {
    std::vector<std::string> pieces;
    if (t.empty()) return pieces;
    size_t debut = 0;
    while (true) {
        const size_t fin = t.find(separateur, debut);
        std::string_view piece = t.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        pieces.emplace_back(piece);
        if (fin == std::string_view::npos) break;
        debut = fin + 1;
    }
    return pieces;
}

inline std::string OuTiret(std::string s) { return s.empty() ? std::string("-") : s; }

inline std::string Entier(int64_t n) { return std::to_string(n); }

}  // namespace ostra::documents
