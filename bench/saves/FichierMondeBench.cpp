// Writing and reading the world data file of a world of 8 fiefs, 500 characters (made through their own
// creation, so with their race's goods) and 200 standing houses on a 128 × 128-cell grid. The goal:
// 100 ms or less for each on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "MondeTest.h"
#include "config/ClsJeuParam.h"
#include "saves/ModSAVMonde.h"

namespace {

struct Liens : ModSAVMonde::LiensMonde {
    int16_t Heures() const override { return 12; }
    float Minutes() const override { return 30; }
    void Definir_Temps(int16_t, float) override {}
    std::string DossierCarte() const override { return ""; }
    void Definir_DossierCarte(const std::string&) override {}
};

struct Monde {
    MondeTest m{128, 128};
    Monde() {
        ModSAVMonde::Definir_Liens(std::make_unique<Liens>());
        for (int f = 0; f < 8; ++f) m.Fief(static_cast<int16_t>(f % 2));
        const int16_t races = std::min<int16_t>(m.Parametres().NombreRacesJouables, 4);
        for (int p = 0; p < 500; ++p) {
            const int a = m.PersoCree(static_cast<int16_t>(p % races), 64 + (p % 100) * 40, 64 + (p / 100) * 40, p % 8);
            if (p < 200) m.Maison(a, 1, 96 + (p % 50) * 80, 600 + (p / 50) * 80);
        }
    }
};

void BM_Sauvegarder(benchmark::State& state) {
    Monde w;
    size_t octets = 0;
    for (auto _ : state) {
        const std::string t = ModSAVMonde::Ecrire_Donnees_Monde();
        octets = t.size();
        benchmark::DoNotOptimize(t.data());
    }
    state.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_Sauvegarder)->Unit(benchmark::kMillisecond);

void BM_Charger(benchmark::State& state) {
    Monde w;
    const std::string t = ModSAVMonde::Ecrire_Donnees_Monde();
    for (auto _ : state) {
        if (!ModSAVMonde::Lire_Donnees_Monde(t, "Banc")) std::abort();
    }
}
BENCHMARK(BM_Charger)->Unit(benchmark::kMillisecond);

}  // namespace
