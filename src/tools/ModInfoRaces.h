#pragma once
// What the race reference window shows of one race: the six characteristic bars with their values,
// the learning gains and losses per skill, the particularities and the special capacities. Built
// from the rules database alone, so that the window only places the lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ClsJeuParam;

namespace ModInfoRaces {

// The texts of the window's language file that the lines use.
struct Textes {
    std::string Bonus;               // before every gain
    std::string Malus;               // before every loss
    std::string PCent;               // after every percentage
    int16_t MultipRegeneration = 0;  // factor of the shown regeneration speeds
    std::string FormatRegeneration;  // pattern of the shown regeneration speeds
};

struct Panneaux {
    int Barres[6] = {0, 0, 0, 0, 0, 0};  // life, energy, magic, morale, attack, defence; 0 to 200
    std::string Valeurs[6];              // the coefficient × 100 and PCent, not capped
    std::string Description;
    std::vector<std::string> Bonus;
    std::vector<std::string> Malus;
    std::vector<std::string> Particularites;
    std::vector<std::string> Capacites;
};

inline constexpr int kMaximumBarre = 200;

// The races the window lists, in table order: playable ones, or all when every race may be played.
// The set-up screen's race list follows the same rule, so a position means one race in both lists.
std::vector<int16_t> Races_Listees(const ClsJeuParam& p);

// Every panel of race `race` (an index of the race table).
Panneaux Panneaux_Race(const ClsJeuParam& p, int16_t race, const Textes& t);

// A single-precision value in its shortest form of at most 7 significant digits, a double with at
// most 15; the locale's decimal separator.
std::string Texte(float x);
std::string Texte(double x);
// A number written by a pattern of digit placeholders ("0", "#") with an optional decimal point:
// rounded to the pattern's last digit, halves away from zero.
std::string Format(double x, std::string_view motif);

}  // namespace ModInfoRaces
