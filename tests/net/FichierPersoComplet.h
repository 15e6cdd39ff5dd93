#pragma once
// A character file whose every choice differs from its default, and the comparison of a character
// file before and after a game, key by key. A game changes only what it teaches (the six experiences,
// the skills, the bestiary) and the player's interface layout; every other key comes back as it went.
//
//     essai::Ecrire_Fichier_Complet(dossier);                 // Sauvegardes/Personnages/Ysolde.ini
//     const auto avant = essai::Cles_Fichier(dossier.Lire(essai::kCheminComplet));
//     ... a game and its saves ...
//     const auto apres = essai::Cles_Fichier(dossier.Lire(essai::kCheminComplet));
//     EXPECT_EQ(essai::Differences_Hors_Apprentissage(avant, apres), std::vector<std::string>{});
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "DossierTest.h"
#include "config/ClsFicINI.h"

namespace essai {

inline constexpr const char* kNomComplet = "Ysolde";
inline constexpr const char* kCheminComplet = "Sauvegardes/Personnages/Ysolde.ini";

// A woman of race 0 (the default is a man), her looks chosen (a fixed sprite and both base layers),
// an AI plan and a script chosen, attitude 2 and formation 1 (defaults 0), the second team, the race's
// first treasure bought, experience in every characteristic and in one skill of each family, and an
// interface layout of her own. Written by hand as a player's file may be: the game's first save
// seals it, which changes no key.
inline void Ecrire_Fichier_Complet(const DossierTest& d) {
    d.Ecrire(kCheminComplet,
             "[Personnage]\n"
             "Sexe=Féminin\n"
             "Race=0\n"
             "Apparence=1\n"
             "FichierApparence=HumainFemme2.bmp\n"
             "FichierApparenceBase1=HumainCorpsF2.bmp\n"
             "FichierApparenceBase2=HumainTeteF3.bmp\n"
             "IA=1\n"
             "FichierIA=Batisseur.ia\n"
             "ChoisirIAScript=1\n"
             "FichierIAScript=Garde.vbs\n"
             "Attitude=2\n"
             "Formation=1\n"
             "Vie=120\n"
             "Energie=60\n"
             "Magie=10\n"
             "Moral=40\n"
             "Attaque=300\n"
             "Défense=150\n"
             "CompétenceSpéciale1=40\n"
             "CompétenceRessource1=250\n"
             "CompétenceService1=30\n"
             "Equipe=1\n"
             "[Talents]\n"
             "Tresor1=1\n"
             "[Interface]\n"
             "AutoBatimentService=1\n"
             "CompetencesTri=2\n");
    ClsFicINI::ViderCache();
}

// The keys of a character file as "[Section]Key" → value; comment lines (the game's seal and its last
// line) and blank lines are no keys.
inline std::map<std::string, std::string> Cles_Fichier(std::string_view texte) {
    std::map<std::string, std::string> cles;
    std::string section;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        std::string ligne(texte.substr(debut, fin - debut));
        debut = fin + 1;
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.size() >= 3 && ligne.compare(0, 3, "\xEF\xBB\xBF") == 0) ligne.erase(0, 3);
        if (ligne.empty() || ligne[0] == ';') continue;
        if (ligne[0] == '[') {
            section = ligne;
            continue;
        }
        const size_t egal = ligne.find('=');
        if (egal == std::string::npos) continue;
        cles[section + ligne.substr(0, egal)] = ligne.substr(egal + 1);
    }
    return cles;
}

// Whether a key is one a game teaches: an experience, a skill or a bestiary line of the character
// section, or any key of the interface section.
inline bool Cle_Apprise(const std::string& cle) {
    if (cle.rfind("[Interface]", 0) == 0) return true;
    const std::string p = "[Personnage]";
    if (cle.rfind(p, 0) != 0) return false;
    const std::string k = cle.substr(p.size());
    for (const char* c : {"Vie", "Energie", "Magie", "Moral", "Attaque", "Défense"})
        if (k == c) return true;
    for (const char* prefixe : {"CompétenceSpéciale", "CompétenceRessource", "CompétenceService", "CompétenceObjet",
                                "BestiaireMonstre"})
        if (k.rfind(prefixe, 0) == 0) return true;
    return false;
}

// Each key that differs between the two files, other than those a game teaches: "key: before -> after"
// ("(none)" for a key one of them lacks).
inline std::vector<std::string> Differences_Hors_Apprentissage(const std::map<std::string, std::string>& avant,
                                                               const std::map<std::string, std::string>& apres) {
    std::vector<std::string> lignes;
    std::map<std::string, std::pair<std::string, std::string>> toutes;
    for (const auto& [k, v] : avant) toutes[k] = {v, "(none)"};
    for (const auto& [k, v] : apres) {
        auto [it, nouveau] = toutes.try_emplace(k, "(none)", v);
        if (!nouveau) it->second.second = v;
    }
    for (const auto& [k, va] : toutes)
        if (va.first != va.second && !Cle_Apprise(k)) lignes.push_back(k + ": " + va.first + " -> " + va.second);
    return lignes;
}

// What a game taught, read as it must be: each taught key that went down ("key: before -> after").
// Experience and bestiary counts never go down, whatever the game did.
inline std::vector<std::string> Apprentissages_Perdus(const std::map<std::string, std::string>& avant,
                                                      const std::map<std::string, std::string>& apres) {
    std::vector<std::string> lignes;
    for (const auto& [k, v] : avant) {
        if (!Cle_Apprise(k) || k.rfind("[Interface]", 0) == 0) continue;
        const auto it = apres.find(k);
        const double x = it == apres.end() ? 0.0 : std::stod(it->second);
        if (x < std::stod(v)) lignes.push_back(k + ": " + v + " -> " + (it == apres.end() ? "(none)" : it->second));
    }
    return lignes;
}

}  // namespace essai
