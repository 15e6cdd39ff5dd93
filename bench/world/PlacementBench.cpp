// Placement of 8 castles on a 100 × 100 map: the world generation's board is 9 cells smaller each way.
// The seeding alone runs beside the whole placement as its reference; the step-by-step run counts the
// relaxation passes and how many runs reach the pass limit.
#include <benchmark/benchmark.h>

#include "base/Hasard.h"
#include "world/ClsPlaceObject.h"
#include "world/state/ClsJeuBatiment.h"

namespace {

constexpr int32_t Cote = 100 - 9;
constexpr int32_t Chateaux = 8;

ClsPlaceObject Plateau() {
    ClsPlaceObject p;
    p.SetBoardSize(Cote, Cote);
    p.SetNumberOfObject(Chateaux);
    p.SetPlacedObjectAsWall(true);
    return p;
}

void BM_Placement(benchmark::State& state) {
    double graine = 0;
    for (auto _ : state) {
        ostra::Hasard::Randomize(++graine);
        ClsPlaceObject p = Plateau();
        p.CalculateObjectsPlace();
        benchmark::DoNotOptimize(p.GetLastObjectCollection()->Item(1).LinePos);
    }
}
BENCHMARK(BM_Placement);

void BM_SeedingOnly(benchmark::State& state) {
    double graine = 0;
    for (auto _ : state) {
        ostra::Hasard::Randomize(++graine);
        ClsPlaceObject p = Plateau();
        p.initDebugMode();
        p.DebugPlaceObject();
        benchmark::DoNotOptimize(p.GetLastObjectCollection()->Item(1).LinePos);
    }
}
BENCHMARK(BM_SeedingOnly);

void BM_PlacementStepByStep(benchmark::State& state) {
    double graine = 0;
    int64_t passes = 0, limite = 0, essais = 0;
    for (auto _ : state) {
        ostra::Hasard::Randomize(++graine);
        ClsPlaceObject p = Plateau();
        p.initDebugMode();
        p.DebugPlaceObject();
        while (p.DebugCycleNumber <= ClsPlaceObject::MaxPasses && p.DebugPlaceObject()) {
        }
        passes += p.DebugCycleNumber - 1;
        limite += p.DebugCycleNumber > ClsPlaceObject::MaxPasses;
        ++essais;
    }
    state.counters["passes"] = benchmark::Counter(static_cast<double>(passes) / static_cast<double>(essais));
    state.counters["at_limit"] = benchmark::Counter(static_cast<double>(limite) / static_cast<double>(essais));
}
BENCHMARK(BM_PlacementStepByStep);

}  // namespace
