#pragma once
// Where the generated sounds and music go, and their names. The game finds them through the
// settings files Donnees/Sons.ini (Chemin) and Donnees/Musiques.ini (Chemin and the nine category
// folders), and the rules name the effect sounds: keep the three in step.
#include <array>

namespace datagen {

inline constexpr const char* DossierSons = "Sons";
inline constexpr std::array<const char*, 10> NomsSons = {
    "Clic.wav", "Feu.wav", "Destruction.wav", "NouvelObjectif.wav", "DureeRestante.wav",
    "Coup.wav", "Magie.wav", "Soin.wav", "Construction.wav", "Mort.wav",
};

inline constexpr const char* DossierMusiques = "Musiques";
// Category folders in music-number order: menu, game start, normal, combat, death, victory,
// defeat, boss, emperor.
inline constexpr std::array<const char*, 9> DossiersCategories = {
    "Menu", "Debut", "Ville", "Combat", "Mort", "Victoire", "Defaite", "Boss", "Empereur",
};
inline constexpr int MorceauxParCategorie = 2;

}  // namespace datagen
