#pragma once
// What the roster of the set-up screen writes of a character: its level with the progress towards the
// next one, and its six characteristics in the view the character menu chooses.
#include <array>
#include <cstdint>
#include <string>

class ClsJeuPerso;

namespace FichePerso {

struct TexteNiveau {
    std::string niveau;       // the level reached
    std::string progression;  // the progress towards the next, "25 %"
};
// A level within printing precision below the next whole number counts as that number, at 0 %.
TexteNiveau Texte_Niveau(double Niveau);

// Life, energy, magic, morale, attack and defence in view Affichage: 0 the scores (effective maxima),
// 1 the levels (from 1), 2 the experience (attack and defence by twenties). Nothing for another view.
bool Textes_Caracteristiques(const ClsJeuPerso& Perso, int16_t Affichage, std::array<std::string, 6>& Textes);

// A number as the screen writes it: digits for a whole number, else at most 15 significant digits with
// the system's decimal separator.
std::string Texte_Nombre(double x);

}  // namespace FichePerso
