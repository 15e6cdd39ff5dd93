// The whole building of a new world of 256 × 256 cells with 8 fiefs of 10 villagers and 2,000 deposits,
// as the game does it when "Jouer" is pressed, beside its parts: the terrain alone (seeds, growth,
// autotiling), the roads, and the deposit placement.
#include <benchmark/benchmark.h>

#include <memory>

#include "MondeTest.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/ModGenererMonde.h"

namespace {

// The side feeds both the MondeTest constructor and the world size in Remplir, so the two stay
// equal.
constexpr int32_t Cote = 256;
constexpr int32_t Fiefs = 8;
constexpr int32_t Gisements = 2000;

// Satisfies the link to the display with an empty call, so that preparing a game here draws
// nothing.
class SansAffichage : public ostra::LiensPartie {
public:
    void Reinitialiser_Affichage() override {}
};

void Remplir(MondeTest& m) {
    auto& e = m.Etat();
    e.LiensPartie = std::make_unique<SansAffichage>();
    e.Partie->IndiceMode = 1;
    auto& c = e.ParametresPartie;
    c.ModePartie = "NouveauMonde";
    c.LargeurMonde = c.HauteurMonde = Cote;
    c.NombreRessourcesCarte = Gisements - 1;
    c.NombreFiefs = Fiefs;
    for (int32_t f = 0; f < Fiefs; ++f) {
        // Teams run from 1 to 8 while peoples cycle through 0 to 3, so fief index 5 gets team 6
        // and people 1. The three lists grow together and must keep one entry per fief.
        c.EquipesFiefs.push_back(static_cast<int16_t>(f + 1));
        c.PeuplesFiefs.push_back(static_cast<int16_t>(f % 4));
        c.VillageoisFiefs.push_back(10);
    }
    // Must equal the sum of the per-fief villagers above: 8 × 10 = 80.
    c.TotalVillageois = Fiefs * 10;
}

void BM_NouveauMonde(benchmark::State& state) {
    MondeTest m(Cote, Cote);
    Remplir(m);
    float graine = 0;
    for (auto _ : state) {
        // The capture is evaluated when the lambda is made, so the clock stands still during one
        // build and moves by one between builds: 1, 2, 3 and so on.
        ostra::Horloge::Injecter([g = ++graine] { return g; });
        ModMain::Preparer_Partie();
        benchmark::DoNotOptimize(m.Etat().Ressources.Nombre());
    }
    // The clock is global state, so the last fixed value must not stay behind for the next
    // benchmark.
    ostra::Horloge::Injecter({});
    state.counters["gisements"] = m.Etat().Ressources.Nombre();
}
BENCHMARK(BM_NouveauMonde)->Unit(benchmark::kMillisecond);

void BM_TerrainSeul(benchmark::State& state) {
    MondeTest m(Cote, Cote);
    double graine = 0;
    for (auto _ : state) {
        ostra::Hasard::Randomize(++graine);
        m.Monde().Generer_Monde(0);
        benchmark::DoNotOptimize(m.Monde().Param_TerrainCategorie(1000));
    }
}
BENCHMARK(BM_TerrainSeul)->Unit(benchmark::kMillisecond);

// The roads and the deposits on the world the whole build left.
void BM_RoutesEtGisements(benchmark::State& state) {
    MondeTest m(Cote, Cote);
    Remplir(m);
    // The same clock value as the first pass of BM_NouveauMonde.
    ostra::Horloge::Injecter([] { return 1.0f; });
    ModMain::Preparer_Partie();
    ostra::Horloge::Injecter({});
    for (auto _ : state) {
        // Renewing the 2,000 deposits stays out of the timing; without fresh ones, later passes
        // would start from deposits already placed.
        state.PauseTiming();
        m.Etat().Ressources.Effacer();
        for (int32_t i = 0; i < Gisements; ++i) m.Etat().Ressources.Ajouter(std::make_unique<ClsJeuRessources>());
        state.ResumeTiming();
        m.Monde().Contruire_Routes2();
        ModGenererMonde::Placer_Ressources();
        benchmark::DoNotOptimize(m.Etat().Ressources.Nombre());
    }
}
BENCHMARK(BM_RoutesEtGisements)->Unit(benchmark::kMillisecond);

}  // namespace
