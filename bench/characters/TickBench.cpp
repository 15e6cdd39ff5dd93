// One logic tick of the character passes (the simulation driver's order: RecuperationRapide,
// Deplacement1, Deplacement2, Travailler per character, the slow pass every tenth tick) on a 256 × 256-
// cell world with 1,000 or 2,000 characters. Half of them walk: each one that stands is sent to a
// random point up to 20 cells away, the way the AI keeps its characters busy, and plans its path with
// the game's default rule (search and smoothing). A quarter produce wood in their woodcutter's huts
// (they walk in first), a quarter gather at a deposit a few cells away. The terrain holds one cell in ten of forest and one in ten of swamp. The goal: 1 ms per tick for 1,000
// characters on one core, at most 2.2 times that for 2,000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "engine/ClsJeu.h"

namespace {

constexpr int32_t Cote = 256;
constexpr int32_t Case = 32;
constexpr int16_t kBucheron = 0;

// Floating numbers are drawn by the display side, which is not here.
class SansNombres : public ostra::NombresFlottants {
public:
    void Ajouter_Degat(int32_t, int32_t, const std::string&, bool, int16_t) override {}
    void Ajouter_Texte(int32_t, int32_t, const std::string&) override {}
};

struct Monde {
    MondeTest m{Cote, Cote};
    std::unique_ptr<SimulationTest> sim;
    std::vector<int32_t> marcheurs;
    std::vector<std::pair<int32_t, int32_t>> cueilleurs;  // character, its deposit
    std::mt19937 hasard{4242};

    explicit Monde(int32_t nombre) {
        m.Etat().AffDegats = std::make_unique<SansNombres>();
        std::uniform_int_distribution<int32_t> tirage(0, 99);
        for (int32_t l = 0; l < Cote; ++l)
            for (int32_t c = 0; c < Cote; ++c) {
                const int32_t t = tirage(hasard);
                if (t < 10) m.Terrain(2, c, l, c, l);
                else if (t < 20) m.Terrain(3, c, l, c, l);
            }
        const int32_t f0 = m.Fief();
        const int32_t f1 = m.Fief();
        std::uniform_int_distribution<int32_t> point(2 * Case, (Cote - 3) * Case);
        for (int32_t k = 0; k < nombre; ++k) {
            const int32_t x = point(hasard), y = point(hasard);
            const int32_t i = m.Perso(0, x, y, k % 2 == 0 ? f0 : f1);
            auto& p = m.Etat().Persos(i);
            if (k % 2 == 0) {
                marcheurs.push_back(i);
            } else if (k % 4 == 1) {
                p.Rentrer_Maison(m.Maison(i, kBucheron, x, y + 3 * Case), true);
            } else {
                cueilleurs.push_back({i, m.Gisement(0, x + 3 * Case, y)});
            }
        }
        sim = std::make_unique<SimulationTest>(m.Etat());
        sim->PassesLentes = true;
    }

    // Every walker that stands goes somewhere else.
    void Occuper() {
        std::uniform_int_distribution<int32_t> ecart(-20 * Case, 20 * Case);
        for (int32_t i : marcheurs) {
            auto& p = m.Etat().Persos(i);
            if (p.EnDeplacement) continue;
            const int32_t x = std::clamp(p.PositionX + ecart(hasard), Case, (Cote - 2) * Case);
            const int32_t y = std::clamp(p.PositionY + ecart(hasard), Case, (Cote - 2) * Case);
            p.Aller_A(x, y);
        }
        // A gatherer that stopped (its pockets full) empties them, as it would at home, and goes back.
        for (auto [i, g] : cueilleurs) {
            auto& p = m.Etat().Persos(i);
            if (p.Action != ActionsPerso::Inactif) continue;
            auto& gisement = m.Etat().Ressources(g);
            p.Definir_ressources(gisement.TypeRessource, 0);
            if (!gisement.Visible()) gisement.Quantite = 1000;
            p.Aller_Ressource(gisement, g, ClsJeuRessources::Largeur, ClsJeuRessources::Hauteur);
        }
    }
};

void Tick(benchmark::State& state) {
    Monde monde(static_cast<int32_t>(state.range(0)));
    // Let the first paths be planned and the walkers reach their pace.
    for (int k = 0; k < 100; ++k) {
        monde.Occuper();
        monde.sim->Tick();
    }
    int64_t enMarche = 0, auTravail = 0, ticks = 0;
    for (auto _ : state) {
        monde.Occuper();
        monde.sim->Tick();
        for (int32_t i : monde.marcheurs) enMarche += monde.m.Etat().Persos(i).EnDeplacement;
        for (int32_t i = 1; i < monde.m.Etat().Persos.Nombre(); i += 2) {
            const int16_t action = monde.m.Etat().Persos(i).Action;
            auTravail += action == ActionsPerso::Produire || action == ActionsPerso::Recolter;
        }
        ++ticks;
    }
    state.counters["walking"] = benchmark::Counter(static_cast<double>(enMarche) / static_cast<double>(ticks));
    state.counters["working"] = benchmark::Counter(static_cast<double>(auTravail) / static_cast<double>(ticks));
    state.counters["pathfinding"] = monde.m.Etat().Jeu->Regle_Pathfinding();
}
BENCHMARK(Tick)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
