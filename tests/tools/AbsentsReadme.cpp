/*
 * Finds which features a log announces as not built yet without the README admitting it. Section
 * extracts the README's list, MarqueursJournal draws the feature names from the log, and NonListes
 * returns the names that the section covers neither literally nor through a table of equivalent
 * wordings.
 */
#include "AbsentsReadme.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace absents {

namespace {

// Lower case, every run of blanks (line breaks included) made one space.
std::string Normaliser(const std::string& t) {
    // A blank is written only once another character follows, so both ends come out trimmed: "
    // Big\n  Map " becomes "big map".
    std::string r;
    bool blanc = false;
    for (unsigned char c : t) {
        if (std::isspace(c)) {
            blanc = true;
            continue;
        }
        if (blanc && !r.empty()) r += ' ';
        blanc = false;
        r += static_cast<char>(std::tolower(c));
    }
    return r;
}

std::string Rogner(const std::string& t) {
    const auto debut = t.find_first_not_of(" \t\r\n");
    if (debut == std::string::npos) return {};
    const auto fin = t.find_last_not_of(" \t\r\n");
    return t.substr(debut, fin - debut + 1);
}

}  // namespace

std::string Section(const std::filesystem::path& readme) {
    std::ifstream f(readme);
    std::string ligne, section;
    bool dedans = false;
    while (std::getline(f, ligne)) {
        // Only second-level headings open or close the section; a "### " line does not match and
        // stays in its text. An unreadable file gives an empty section.
        if (ligne.rfind("## ", 0) == 0) {
            if (dedans) break;
            dedans = Rogner(ligne.substr(3)) == "What the game does not do";
            continue;
        }
        if (dedans) section += ligne + "\n";
    }
    return section;
}

std::vector<std::string> MarqueursJournal(const std::string& journal) {
    static const std::string prefixe = "ostravane: ", anglais = " needs ";
    std::vector<std::string> marqueurs;
    std::istringstream l(journal);
    std::string ligne;
    while (std::getline(l, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.rfind(prefixe, 0) == 0) ligne = ligne.substr(prefixe.size());
        std::string nom;
        if (ligne.find("not built yet") != std::string::npos) {
            // The name is what precedes " needs ": "ostravane: Fog needs shaders, not built yet"
            // gives "Fog". Without that word the whole line is kept, as find then returns npos.
            nom = ligne.substr(0, ligne.find(anglais));
        } else if (ligne.find("pas encore") != std::string::npos) {
            nom = ligne;
        }
        nom = Rogner(nom);
        // Repeated markers are dropped, the first appearance setting the order.
        if (!nom.empty() && std::find(marqueurs.begin(), marqueurs.end(), nom) == marqueurs.end()) marqueurs.push_back(nom);
    }
    return marqueurs;
}

std::vector<std::string> NonListes(const std::vector<std::string>& marqueurs, const std::string& section,
                                   const std::filesystem::path& table) {
    std::vector<std::pair<std::string, std::string>> mots;
    std::ifstream f(table);
    std::string ligne;
    while (std::getline(f, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        const auto egal = ligne.find(" = ");
        if (egal == std::string::npos) continue;
        // Cut at the first " = ", three characters long. The left side keeps its case, being
        // matched against raw markers; the right side is normalised like the section.
        mots.emplace_back(Rogner(ligne.substr(0, egal)), Normaliser(ligne.substr(egal + 3)));
    }
    const std::string texte = Normaliser(section);
    std::vector<std::string> manquants;
    for (const auto& m : marqueurs) {
        // The literal, case-sensitive search comes first. Failing that, a table entry counts when
        // the marker starts with its left side and the section contains its words, whatever the
        // case or line breaks. With an empty section every marker is returned.
        bool liste = !section.empty() && section.find(m) != std::string::npos;
        for (const auto& [debut, m2] : mots) {
            if (liste) break;
            liste = m.rfind(debut, 0) == 0 && !m2.empty() && texte.find(m2) != std::string::npos;
        }
        if (!liste) manquants.push_back(m);
    }
    return manquants;
}

}  // namespace absents
