// The growth passes of a new map's terrain, against a pass written the plain way: every cell in order,
// each empty cell with a side neighbour of the type drawing once on the cells as the pass left them.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/Hasard.h"
#include "world/CroissanceTerrain.h"

namespace {

int16_t Lire(const std::vector<int16_t>& c, int64_t i) {
    return i < 0 || i >= static_cast<int64_t>(c.size()) ? int16_t{0} : c[static_cast<size_t>(i)];
}

// One pass of type t over every cell, neighbours outside the array empty.
void PasseSimple(std::vector<int16_t>& c, int64_t l, int16_t t) {
    if (t <= 0) return;
    for (int64_t i = 0; i < static_cast<int64_t>(c.size()); ++i) {
        if (c[static_cast<size_t>(i)] != 0) continue;
        int32_t cotes = 0, coins = 0;
        for (const int64_t v : {i - l, i + l, i - 1, i + 1}) cotes += Lire(c, v) == t;
        for (const int64_t v : {i - l - 1, i - l + 1, i + l - 1, i + l + 1}) coins += Lire(c, v) == t;
        if (cotes == 0) continue;
        const int32_t poids = 15 * cotes + 10 * coins;
        if (poids > ostra::Hasard::Rnd() * 100.0) c[static_cast<size_t>(i)] = t;
    }
}

struct Cas {
    int64_t cases;
    int64_t largeur;
};

// Row widths of every kind: none, negative, one, around a word of bits, and as long as the array or
// longer (the upper and lower neighbours then outside it, the corners too from one cell longer on).
// Tiny grids get more tries: there the corners that reach back into the array are met often.
TEST(CroissanceTerrain, TakesTheCellsAndDrawsOfAPassOverEveryCell) {
    const Cas cas[] = {{1, 1},     {2, 1},     {3, 3},     {3, 4},     {5, 6},     {8, 9},     {9, 8},
                       {50, 0},    {50, -7},   {300, 1},   {300, 7},   {640, 63},  {640, 64},  {640, 65},
                       {500, 499}, {500, 500}, {500, 501}, {500, 502}, {500, 5000}, {2601, 51}, {4000, 129}};
    std::mt19937 g(7);
    for (const Cas& k : cas) {
        for (int essai = 0; essai < (k.cases <= 16 ? 500 : 20); ++essai) {
            // Seeds of types 1 to 4, other values (negative, beyond the types) now and then.
            std::vector<int16_t> depart(static_cast<size_t>(k.cases), 0);
            const double densite = (essai % 4 + 1) * 0.08;
            for (auto& v : depart) {
                if (std::uniform_real_distribution<>(0, 1)(g) >= densite) continue;
                v = essai % 5 == 0 && g() % 6 == 0 ? static_cast<int16_t>(static_cast<int32_t>(g() % 65536) - 32768)
                                                   : static_cast<int16_t>(1 + g() % 4);
            }
            std::vector<std::pair<int16_t, int>> types;
            for (int n = 0; n < 5; ++n) types.emplace_back(static_cast<int16_t>(static_cast<int>(g() % 6) - 1), g() % 7);
            const auto graine = static_cast<uint32_t>(g() & 0xFFFFFF);

            std::vector<int16_t> attendu = depart;
            ostra::Hasard::Reinitialiser();
            ostra::Hasard::DefinirEtat(graine);
            for (const auto& [t, passes] : types)
                for (int p = 0; p <= passes; ++p) PasseSimple(attendu, k.largeur, t);
            const uint32_t etatAttendu = ostra::Hasard::Etat();

            std::vector<int16_t> obtenu = depart;
            ostra::Hasard::DefinirEtat(graine);
            CroissanceTerrain croissance(obtenu.data(), obtenu.size(), k.largeur);
            for (const auto& [t, passes] : types) {
                croissance.Commencer(t);
                for (int p = 0; p <= passes; ++p) croissance.Etendre();
            }
            ASSERT_EQ(obtenu, attendu) << k.cases << " cells, rows of " << k.largeur << ", try " << essai;
            ASSERT_EQ(ostra::Hasard::Etat(), etatAttendu) << k.cases << " cells, rows of " << k.largeur << ", try " << essai;
        }
    }
}

}  // namespace
