#pragma once
// The key-by-key comparison of a character file before and after a game.
//
// A game may change only what it taught the character (its experience and levels: the six
// characteristics, the skills, the bestiary; each only upward) and what the player changed in it (the
// interface section; the team, when the roster chose another). Every other key of the character and
// treasure sections must come back as it was, and none may go or come.
//
//     const essai::ClesFichier avant = essai::Lire_Cles_Fichier(dossier.Lire(chemin));
//     ... a game and its saves ...
//     EXPECT_EQ(essai::Choix_Perdus(avant, essai::Lire_Cles_Fichier(dossier.Lire(chemin))), std::vector<std::string>{});
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace essai {

// Section, then key, then value as the file writes it.
using ClesFichier = std::map<std::string, std::map<std::string, std::string>>;

// The keys of each section; comment lines (the game's first and last lines, its seal) aside.
inline ClesFichier Lire_Cles_Fichier(std::string_view texte) {
    ClesFichier cles;
    std::string section;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        std::string ligne(texte.substr(debut, fin - debut));
        debut = fin + 1;
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.starts_with("\xEF\xBB\xBF")) ligne.erase(0, 3);
        if (ligne.empty() || ligne.front() == ';') continue;
        if (ligne.front() == '[' && ligne.back() == ']') {
            section = ligne.substr(1, ligne.size() - 2);
            continue;
        }
        const size_t egal = ligne.find('=');
        if (egal == std::string::npos) continue;
        cles[section][ligne.substr(0, egal)] = ligne.substr(egal + 1);
    }
    return cles;
}

// Whether a key of the character section is one a game teaches.
inline bool Cle_Apprise(std::string_view cle) {
    for (const char* c : {"Vie", "Energie", "Magie", "Moral", "Attaque", "Défense"})
        if (cle == c) return true;
    for (const char* prefixe : {"CompétenceSpéciale", "CompétenceRessource", "CompétenceService", "CompétenceObjet", "BestiaireMonstre"})
        if (cle.starts_with(prefixe)) return true;
    return false;
}

// Every change a game made to the file that it may not make, one line each ("section/key: before ->
// after", "(none)" for a key missing). `EquipeChoisie`: the roster chose the team during the game.
inline std::vector<std::string> Choix_Perdus(const ClesFichier& avant, const ClesFichier& apres, bool EquipeChoisie = false) {
    std::vector<std::string> ecarts;
    const auto valeur = [](const ClesFichier& f, const std::string& s, const std::string& c) -> const std::string* {
        const auto is = f.find(s);
        if (is == f.end()) return nullptr;
        const auto ic = is->second.find(c);
        return ic == is->second.end() ? nullptr : &ic->second;
    };
    const auto noter = [&](const std::string& s, const std::string& c, const std::string* a, const std::string* b) {
        ecarts.push_back(s + "/" + c + ": " + (a ? *a : "(none)") + " -> " + (b ? *b : "(none)"));
    };
    for (const char* s : {"Personnage", "Talents"}) {
        std::map<std::string, bool> cles;
        if (const auto is = avant.find(s); is != avant.end())
            for (const auto& [c, v] : is->second) cles[c] = true;
        if (const auto is = apres.find(s); is != apres.end())
            for (const auto& [c, v] : is->second) cles[c] = true;
        for (const auto& [c, _] : cles) {
            const std::string* a = valeur(avant, s, c);
            const std::string* b = valeur(apres, s, c);
            // A line of what is taught that the file lacked (a file written by hand) reads 0: the
            // game writes it with what it taught.
            if (!a && b && std::string_view(s) == "Personnage" && Cle_Apprise(c)) continue;
            if (!a || !b) {
                noter(s, c, a, b);
                continue;
            }
            if (std::string_view(s) == "Personnage" && Cle_Apprise(c)) {
                if (std::strtod(b->c_str(), nullptr) < std::strtod(a->c_str(), nullptr)) noter(s, c, a, b);
                continue;
            }
            if (std::string_view(s) == "Personnage" && c == "Equipe" && EquipeChoisie) continue;
            if (*a != *b) noter(s, c, a, b);
        }
    }
    return ecarts;
}

}  // namespace essai
