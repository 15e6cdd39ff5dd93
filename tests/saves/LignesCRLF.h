#pragma once
// A data file's text as its lines (each ending CR LF; a last line without its end is not one) and back.
#include <string>
#include <vector>

inline std::vector<std::string> LignesCRLF(const std::string& texte) {
    std::vector<std::string> l;
    size_t d = 0;
    for (size_t f; (f = texte.find("\r\n", d)) != std::string::npos; d = f + 2) l.push_back(texte.substr(d, f - d));
    return l;
}

inline std::string JoindreCRLF(const std::vector<std::string>& l) {
    std::string t;
    for (const auto& x : l) t += x + "\r\n";
    return t;
}
