// Reads of settings: 5,000 reads spread over 20 files, through the cached reader, through a reader
// that parses the file again on every read, and from a plain in-memory map.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include "base/Fichiers.h"
#include "config/ClsFicINI.h"

namespace fs = std::filesystem;

namespace {
// Times 5,000 settings reads per iteration in three ways, asking for the same keys each time. The
// two file benchmarks share one temporary folder of INI files, written on first use and removed at
// program exit, and run the same loop, told apart only by their argument. The third fills a map
// with the same values and looks them up there.
constexpr int kFichiers = 20;
constexpr int kCles = 50;
constexpr int kLectures = 5000;

struct Dossier {
    fs::path racine;
    Dossier() {
        racine = fs::temp_directory_path() / ("ostravane-bench-ini-" + std::to_string(::getpid()));
        fs::create_directories(racine / "Donnees");
        std::ofstream(racine / "Donnees.ini") << "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=0\n";
        for (int f = 0; f < kFichiers; ++f) {
            std::ofstream o(racine / "Donnees" / ("Fichier" + std::to_string(f) + ".ini"));
            o << "; réglages de test\n";
            for (int s = 0; s < 3; ++s) {
                o << "[Section" << s << "]\n";
                // The value depends on key and section but not on the file: Cle5 of Section2 holds
                // 5 * 7 + 2 = 37 in all 20 files.
                for (int k = 0; k < kCles; ++k) o << "Cle" << k << "=" << (k * 7 + s) << "\n";
            }
        }
        ostra::DefinirDossierProgramme(racine);
    }
    ~Dossier() { fs::remove_all(racine); }
};

// The static is built by the first call, before the caller's timed loop, so the files are written
// once for both benchmarks.
Dossier& LeDossier() {
    static Dossier d;
    return d;
}

void LireTout(ClsFicINI& ini, benchmark::State& state) {
    for (auto _ : state) {
        // The three remainders repeat together every 300 reads (least common multiple of 20, 3 and
        // 50), so a pass touches 300 of the 3,000 keys.
        for (int i = 0; i < kLectures; ++i) {
            ini.Fichier = ini.Chemin + "Fichier" + std::to_string(i % kFichiers);
            ini.Section = "Section" + std::to_string(i % 3);
            benchmark::DoNotOptimize(ini.Parametre("Cle" + std::to_string(i % kCles)));
            // Argument 1 empties the cache after each read, so the next one cannot profit from it.
            if (state.range(0) == 1) ClsFicINI::ViderCache();
        }
    }
    state.SetItemsProcessed(state.iterations() * kLectures);
}
}  // namespace

static void BM_Lectures_Cache(benchmark::State& state) {
    LeDossier();
    ClsFicINI ini;
    LireTout(ini, state);
}
BENCHMARK(BM_Lectures_Cache)->Arg(0)->Unit(benchmark::kMillisecond);

static void BM_Lectures_AnalyseAChaqueFois(benchmark::State& state) {
    LeDossier();
    ClsFicINI ini;
    LireTout(ini, state);
}
BENCHMARK(BM_Lectures_AnalyseAChaqueFois)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_Lectures_MapEnMemoire(benchmark::State& state) {
    std::map<std::string, std::string> m;
    for (int f = 0; f < kFichiers; ++f)
        for (int s = 0; s < 3; ++s)
            for (int k = 0; k < kCles; ++k)
                m["Fichier" + std::to_string(f) + "|Section" + std::to_string(s) + "|Cle" + std::to_string(k)] =
                    std::to_string(k * 7 + s);
    for (auto _ : state) {
        for (int i = 0; i < kLectures; ++i) {
            auto cle = "Fichier" + std::to_string(i % kFichiers) + "|Section" + std::to_string(i % 3) + "|Cle" +
                       std::to_string(i % kCles);
            // No test against end() is needed: the remainders stay within the bounds of the
            // filling loops, so the key exists.
            benchmark::DoNotOptimize(m.find(cle)->second);
        }
    }
    state.SetItemsProcessed(state.iterations() * kLectures);
}
BENCHMARK(BM_Lectures_MapEnMemoire)->Unit(benchmark::kMillisecond);
