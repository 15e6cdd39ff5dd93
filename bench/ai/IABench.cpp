// The AI on a 256 × 256-cell world with 1,000 characters of two armies spread at random, every one
// driven by the AI (independent characters, a tenth of them with a woodcutter's hut, both castles
// standing in opposite corners):
//   - IA_Tick: the AI tick alone (ModIA::Actualiser_IA: Quota + 1 = 10 decisions);
//   - Tick/0 and Tick/1: a whole logic tick of the simulation driver without and with the AI, so that
//     their difference is what the AI adds, walks and fights it starts included;
//   - IA_PireDecision: every character's decision timed one by one in the thread's own time, with the
//     decision trace on; the counter "pire_us" is the slowest single decision seen, "pire_perso" its
//     character and the label the rules it took.
// Each again with every character on a plan (IA_Tick/1000/1, Tick/1/1, IA_PireDecision/1): the plan
// store loaded, the three plans of the plan folder dealt out in turn, so that every decision is the
// plan executor's, and 1,000 deposits to gather from.
// The goal: the AI adds at most 0.5 ms a tick on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <random>
#include <string>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "ai/ModIA.h"
#include "ai/ModIA2.h"
#include "base/Hasard.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"

namespace {

constexpr int32_t Cote = 256;
constexpr int32_t Case = 32;
constexpr int16_t kBucheron = 0;

// CPU time of this thread, in microseconds.
double TempsFil() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

class SansNombres : public ostra::NombresFlottants {
public:
    void Ajouter_Degat(int32_t, int32_t, const std::string&, bool, int16_t) override {}
    void Ajouter_Texte(int32_t, int32_t, const std::string&) override {}
};

struct Monde {
    MondeTest m{Cote, Cote};
    std::unique_ptr<SimulationTest> sim;
    std::mt19937 hasard{777};

    explicit Monde(int32_t nombre, bool plans = false) {
        auto& e = m.Etat();
        e.AffDegats = std::make_unique<SansNombres>();
        const char* const fichiers[] = {"Batisseur.ia", "Marchand.ia", "Villageois.ia"};
        if (plans) {
            e.PlansIA = std::make_unique<ModIA2>(*e.Parametres);
            e.PlansIA->Charger_IAs();
        }
        std::uniform_int_distribution<int32_t> tirage(0, 99);
        for (int32_t l = 0; l < Cote; ++l)
            for (int32_t c = 0; c < Cote; ++c) {
                const int32_t t = tirage(hasard);
                if (t < 8) m.Terrain(2, c, l, c, l);
                else if (t < 12) m.Terrain(3, c, l, c, l);
            }
        const int32_t f0 = m.Fief();
        const int32_t f1 = m.Fief();
        for (int32_t f : {f0, f1}) {
            auto& ch = e.Chateaux(f);
            ch.MaxVie = 5000;
            ch.Vie = 5000;
            ch.Largeur = ch.Hauteur = 160;
            ch.PositionX = f == f0 ? 2 * Case : (Cote - 8) * Case;
            ch.PositionY = f == f0 ? 2 * Case : (Cote - 8) * Case;
        }
        std::uniform_int_distribution<int32_t> point(2 * Case, (Cote - 3) * Case);
        for (int32_t k = 0; k < nombre; ++k) {
            const int32_t x = point(hasard), y = point(hasard);
            const int32_t i = m.Perso(0, x, y, k % 2 == 0 ? f0 : f1);
            e.Persos(i).IA = true;
            if (plans) {
                e.Persos(i).ChoisirIA = true;
                e.Persos(i).FichierIA = fichiers[k % 3];
                e.Persos(i).NumeroIA = e.PlansIA->Chercher_IA(fichiers[k % 3]);
            }
            if (k % 10 == 3) m.Maison(i, kBucheron, x, y + 3 * Case);
        }
        // Characters on a plan gather: deposits of the five terrain resources everywhere.
        if (plans) {
            std::uniform_int_distribution<int32_t> type(0, 4);
            for (int32_t k = 0; k < nombre; ++k) m.Gisement(static_cast<int16_t>(type(hasard)), point(hasard), point(hasard));
        }
        ostra::Hasard::Randomize(12345);
        ModIA::Initialiser_IA();
        sim = std::make_unique<SimulationTest>(e);
    }
};

void IA_Tick(benchmark::State& state) {
    Monde monde(static_cast<int32_t>(state.range(0)), state.range(1) != 0);
    auto& e = monde.m.Etat();
    for (auto _ : state) {
        ModIA::Actualiser_IA();
        // Nobody moves here: the characters just decided stand idle again, so that every decision is an
        // idle one (needs, then the aggressive draw and its search), the dearest kind.
        state.PauseTiming();
        for (auto& p : e.Persos) p.Action = ActionsPerso::Inactif;
        state.ResumeTiming();
    }
    state.counters["decisions_par_tick"] = e.IA.Quota + 1;
}
BENCHMARK(IA_Tick)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

void Tick(benchmark::State& state) {
    Monde monde(1000, state.range(1) != 0);
    monde.sim->IA = state.range(0) != 0;
    // The first decisions and walks under way.
    monde.sim->Executer(200);
    for (auto _ : state) monde.sim->Tick();
    int64_t vivants = 0, occupes = 0;
    for (const auto& p : monde.m.Etat().Persos) {
        vivants += p.Vivant();
        occupes += p.Vivant() && !p.Inactif();
    }
    state.counters["vivants"] = static_cast<double>(vivants);
    state.counters["occupes"] = static_cast<double>(occupes);
}
BENCHMARK(Tick)->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);

void IA_PireDecision(benchmark::State& state) {
    Monde monde(1000, state.range(0) != 0);
    monde.sim->IA = true;
    monde.sim->Executer(200);
    auto& e = monde.m.Etat();
    double pire = 0;
    int32_t i = 0, lequel = 0;
    e.IA.TraceActive = true;
    std::string regles;
    for (auto _ : state) {
        e.IA.Traces.clear();
        // The thread's own time: a machine shared with other work does not count against a decision.
        const double debut = TempsFil();
        ModIA::Executer_IA_Perso(i, false);
        const double us = TempsFil() - debut;
        if (us > pire) {
            pire = us;
            lequel = i;
            regles.clear();
            for (auto& t : e.IA.Traces) regles += t.Regle + " " + t.Details + "; ";
        }
        if (++i >= e.Persos.Nombre()) i = 0;
    }
    state.counters["pire_us"] = pire;
    state.counters["pire_perso"] = lequel;
    state.SetLabel(regles);
}
BENCHMARK(IA_PireDecision)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
