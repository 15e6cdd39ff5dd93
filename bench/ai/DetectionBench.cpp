// Hit tests on a crowded world: 1,000 characters, 300 standing houses, 200 deposits and 8 castles on
// a map of 200 × 200 cells (6,400 pixels a side), placed at random with a fixed seed. Each query
// probes a random place: a point (the cursor), a character's rectangle (the action key) or a house
// site (the AI looking for free ground). Each runs by a full scan and with a snapshot of the world in
// force (buckets of 128 pixels); the building of the snapshot is timed on its own. The counter
// "found" is the share of queries that met something.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "MondeTest.h"
#include "ai/GrilleCollision.h"
#include "ai/ModIA.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"

namespace {

constexpr int32_t Cote = 200;
constexpr int32_t Pixels = Cote * 32;

struct MondeCharge {
    MondeTest m{Cote, Cote};
    std::mt19937 hasard{20261214};

    int32_t Au(int32_t marge) { return std::uniform_int_distribution<int32_t>(32, Pixels - marge)(hasard); }

    MondeCharge() {
        auto& e = m.Etat();
        for (int f = 0; f < 8; ++f) {
            m.Fief();
            auto& c = e.Chateaux(f);
            c.PositionX = Au(200);
            c.PositionY = Au(200);
            c.Largeur = c.Hauteur = 128;
            c.MaxVie = 1000;
            c.Vie = 1000;
            c.Construit = true;
        }
        for (int i = 0; i < 1000; ++i) {
            const int32_t n = m.Perso(0, Au(64), Au(64), i % 8);
            e.Persos(n).Largeur = 24;
            e.Persos(n).Hauteur = 32;
        }
        for (int i = 0; i < 300; ++i) {
            auto& b = e.Maisons(i * 3);
            b.PositionX = Au(128);
            b.PositionY = Au(128);
            b.Largeur = b.Hauteur = 64;
            b.MaxVie = 200;
            b.Vie = 200;
            b.Construit = true;
        }
        for (int i = 0; i < 200; ++i) m.Gisement(0, Au(64), Au(64));
    }
};

MondeCharge& Monde() {
    static MondeCharge monde;
    return monde;
}

void Requetes(benchmark::State& state, int32_t largeur, int32_t hauteur, bool grille) {
    MondeCharge& monde = Monde();
    std::optional<ostra::GrilleCollision::Portee> portee;
    if (grille) portee.emplace(monde.m.Etat());
    std::mt19937 hasard(7);
    std::uniform_int_distribution<int32_t> position(0, Pixels - 1);
    std::uniform_int_distribution<int32_t> perso(0, 999);
    int64_t trouves = 0, requetes = 0;
    for (auto _ : state) {
        const int16_t code =
            ModIA::Detecter_Collision(perso(hasard), position(hasard), position(hasard), largeur, hauteur, true);
        benchmark::DoNotOptimize(code);
        trouves += code != 0 && code != 999;
        ++requetes;
    }
    state.counters["found"] = static_cast<double>(trouves) / static_cast<double>(requetes);
}

void BM_Scan_Point(benchmark::State& state) { Requetes(state, 0, 0, false); }
void BM_Scan_Character(benchmark::State& state) { Requetes(state, 24, 32, false); }
void BM_Scan_HouseSite(benchmark::State& state) { Requetes(state, 64, 64, false); }
void BM_Grid_Point(benchmark::State& state) { Requetes(state, 0, 0, true); }
void BM_Grid_Character(benchmark::State& state) { Requetes(state, 24, 32, true); }
void BM_Grid_HouseSite(benchmark::State& state) { Requetes(state, 64, 64, true); }
BENCHMARK(BM_Scan_Point);
BENCHMARK(BM_Scan_Character);
BENCHMARK(BM_Scan_HouseSite);
BENCHMARK(BM_Grid_Point);
BENCHMARK(BM_Grid_Character);
BENCHMARK(BM_Grid_HouseSite);

void BM_Grid_Build(benchmark::State& state) {
    EtatJeu& e = Monde().m.Etat();
    for (auto _ : state) {
        ostra::GrilleCollision grille(e);
        benchmark::DoNotOptimize(grille.Colonnes());
    }
}
BENCHMARK(BM_Grid_Build);

}  // namespace
