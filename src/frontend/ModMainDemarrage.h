#pragma once
// The start-up sequence: the preparation items, then 21 steps each shown in the main window's
// caption, creating every long-lived object in a fixed order. Kept as a table whose items say what
// they create and what must exist before them, so that the order can be checked.
#include <functional>
#include <string>
#include <vector>

#include "frontend/FenetresDemarrage.h"

namespace ModMain {

// The caption base: " Corvanel III - " and the application title.
inline constexpr const char* kTitreApplication = "Ostravane";
std::string TitreBase();

struct ElementDemarrage {
    int etape;                         // 0: preparation (no caption of its own); 1 to 21: a step
    std::string nom;                   // what it does
    std::vector<std::string> cree;     // the objects (or states) it creates
    std::vector<std::string> besoins;  // what must exist before it
    std::function<void(FenetresDemarrage&)> travail;
};

// The preparation items and the 21 steps, in order.
const std::vector<ElementDemarrage>& TableDemarrage();

// The first item of `table` that needs something no earlier item created, as "item: need"; empty when
// the order holds.
std::string PremiereFauteOrdre(const std::vector<ElementDemarrage>& table);

// Runs the whole sequence: fills the game state (ostra::Etat()) and the start-up objects (Objets()),
// shows the main window and the start menu. An error escaping a creation or a loading stage is
// turned into the one fatal error (ostra::ErreurFatale) with its message; nothing is written.
void Main(FenetresDemarrage& fenetres);

}  // namespace ModMain
