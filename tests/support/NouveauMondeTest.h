#pragma once
// A new world built the way the game builds it when "Jouer" is pressed on the world tab, on a test world
// (MondeTest): fiefs of villagers at their castles on a generated terrain, the set-up record filled as
// the set-up screen fills it, the plan store loaded and every plan of the plan folder offered, so that
// the villagers of playable races draw one. The random generator is seeded from the clock value given.
//
//     MondeTest m(48, 48);
//     NouveauMondeTest::Options o;
//     o.Fiefs = 2;
//     o.Villageois = 8;
//     ASSERT_TRUE(NouveauMondeTest::Construire(m, o));
#include <cstdint>
#include <string>
#include <vector>

class MondeTest;

namespace NouveauMondeTest {

struct Options {
    int32_t Fiefs = 2;
    int32_t Villageois = 8;       // per fief
    int32_t Gisements = 200;
    int16_t Peuple = 0;           // every fief's people; −1: fief f takes people f modulo the peoples
    int16_t TypeMonde = 0;
    int16_t Epoque = 0;
    int16_t RessourcesDepart = 0;  // the starting-resources preset
    int16_t Resurrections = -1;   // resurrections of each character (the set-up screen's default: no limit)
    float Graine = 1234;          // the clock value the generator is seeded from
    bool Plans = true;            // the plan store loaded and its plans offered
};

// Builds the world (the grid is the MondeTest's own size); false when the building stopped (no room
// for the castles), with the game's messages in `messages`.
bool Construire(MondeTest& m, const Options& o, std::vector<std::string>* messages = nullptr);

}  // namespace NouveauMondeTest
