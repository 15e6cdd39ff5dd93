// The reading of two large scenario files: a thousand decors over a thousand deposits (each decor line
// places every deposit again), and ten thousand terrain and decor lines among ten thousand castle and
// character values (each placement gives back the deposits' own values). Both must read in well under
// a second. The plain reading, which does every statement again after each placement and checks each
// drawn site against every obstacle, runs beside them on a tenth of the first file as the reference.
#include <benchmark/benchmark.h>

#include <string>

#include "MondeTest.h"
#include "base/Hasard.h"
#include "engine/state/EtatJeu.h"
#include "world/ModScenario.h"
#include "world/state/ClsJeuRessources.h"

namespace {

// Decor lines over a world of 120 × 120 cells with a thousand deposits: about 18 KB for 1,000 lines.
std::string DecorsEtGisements(int32_t decors) {
    std::string t =
        "nombre_fiefs=2\nnombre_persos=4\nnombre_ressources=1000\nmonde_largeur=120\nmonde_hauteur=120\n"
        "fief(2)_equipe=2\ndebut\n";
    for (int32_t i = 0; i < decors; ++i)
        t += "decor(" + std::to_string(1 + i % 3) + ")=" + std::to_string(40 + (i * 97) % 3700) + "," +
             std::to_string(40 + (i * 61) % 3700) + "\n";
    return t;
}

// Ten thousand terrain and decor lines, each followed by a castle or a character value, on a world of
// 200 × 200 cells with 100 characters, 20 fiefs and 50 deposits, some of them placed by the file.
std::string TerrainsEtValeurs(int32_t lignes) {
    std::string t =
        "nombre_fiefs=20\nnombre_persos=100\nnombre_ressources=50\nmonde_largeur=200\nmonde_hauteur=200\n"
        "debut\nressource(1-10)_position=3000,3000\nressource(5)_type=2\n";
    for (int32_t i = 0; i < lignes; ++i) {
        const int32_t x = (i * 7) % 190, y = (i * 13) % 190;
        if (i % 2 == 0)
            t += "choix_terrain=" + std::to_string(i % 4) + "\nterrain_carreplein(" + std::to_string(x) + "-" +
                 std::to_string(y) + ")=" + std::to_string(x + 3) + "," + std::to_string(y + 2) + "\n";
        else
            t += "decor(1)=" + std::to_string(32 * x + 5) + "," + std::to_string(32 * y + 9) + "\n";
        if (i % 3 == 0)
            t += "fief(" + std::to_string(1 + i % 20) + ")_vie=" + std::to_string(100 + i) + "\n";
        else
            t += "perso(" + std::to_string(1 + i % 100) + ")_position=" + std::to_string(100 + i % 5000) + "," +
                 std::to_string(200 + i % 4000) + "\n";
    }
    return t;
}

void Lire(benchmark::State& state, const std::string& texte, bool complete) {
    MondeTest m(20, 15);
    ModScenario::Definir_Relecture_Complete(complete);
    double graine = 0;
    for (auto _ : state) {
        ostra::Hasard::Randomize(++graine);
        ModScenario::Lire_Scenario(texte, "bench.snr");
        benchmark::DoNotOptimize(m.Etat().Ressources.Nombre());
    }
    ModScenario::Definir_Relecture_Complete(false);
    state.counters["octets"] = static_cast<double>(texte.size());
    state.counters["gisements"] = m.Etat().Ressources.Nombre();
}

void BM_DecorsEtGisements(benchmark::State& state) { Lire(state, DecorsEtGisements(1000), false); }
BENCHMARK(BM_DecorsEtGisements)->Unit(benchmark::kMillisecond);

void BM_TerrainsEtValeurs(benchmark::State& state) { Lire(state, TerrainsEtValeurs(10000), false); }
BENCHMARK(BM_TerrainsEtValeurs)->Unit(benchmark::kMillisecond);

void BM_DecorsEtGisementsParListe(benchmark::State& state) { Lire(state, DecorsEtGisements(100), true); }
BENCHMARK(BM_DecorsEtGisementsParListe)->Unit(benchmark::kMillisecond);

void BM_DecorsEtGisementsCentLignes(benchmark::State& state) { Lire(state, DecorsEtGisements(100), false); }
BENCHMARK(BM_DecorsEtGisementsCentLignes)->Unit(benchmark::kMillisecond);

}  // namespace
