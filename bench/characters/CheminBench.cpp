// Paths on a 256 × 256-cell world (32-pixel cells) with scattered obstacles: one cell in ten is
// rock that cannot be walked, one in ten water (slow). Each iteration plans one path between two
// random points of a fixed list; the counters give the search turns per path (each turn weighs eight
// neighbours), the waypoints kept and the share of paths whose search reached the destination.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "DossierTest.h"
#include "MondeTest.h"
#include "engine/state/ClsJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuMonde.h"

namespace {

constexpr int32_t Cote = 256;
constexpr int32_t NombreTrajets = 256;

void RocheInfranchissable(DossierTest& d) {
    std::string terrain = d.Lire("Donnees/Francais/Terrain.ini");
    const auto cle = terrain.find("CoefVitesse=", terrain.find("[Terrain_4]"));
    terrain.replace(cle, terrain.find('\n', cle) - cle, "CoefVitesse=0");
    d.Ecrire("Donnees/Francais/Terrain.ini", terrain);
}

struct Monde {
    MondeTest m{Cote, Cote, RocheInfranchissable};
    int32_t perso = 0;
    std::vector<std::pair<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>>> trajets;

    Monde() {
        std::mt19937 hasard(12345);
        std::uniform_int_distribution<int32_t> tirage(0, 99);
        for (int32_t l = 0; l < Cote; ++l)
            for (int32_t c = 0; c < Cote; ++c) {
                const int32_t t = tirage(hasard);
                if (t < 10) m.Terrain(4, c, l, c, l);
                else if (t < 20) m.Terrain(3, c, l, c, l);
            }
        const int32_t f = m.Fief();
        perso = m.Perso(0, 0, 0, f);
        std::uniform_int_distribution<int32_t> point(32, (Cote - 2) * 32);
        for (int32_t k = 0; k < NombreTrajets; ++k)
            trajets.push_back({{point(hasard), point(hasard)}, {point(hasard), point(hasard)}});
    }
};

Monde& LeMonde() {
    static Monde monde;
    return monde;
}

void Chemins(benchmark::State& state) {
    Monde& monde = LeMonde();
    monde.m.Etat().Jeu->Definir_Regle(2, static_cast<int16_t>(state.range(0)));
    ClsJeuPerso& p = monde.m.Etat().Persos(monde.perso);
    int64_t tours = 0, points = 0, atteints = 0, n = 0;
    size_t k = 0;
    for (auto _ : state) {
        const auto& [depart, arrivee] = monde.trajets[k++ % monde.trajets.size()];
        p.PositionX = depart.first;
        p.PositionY = depart.second;
        p.DirectionX = arrivee.first;
        p.DirectionY = arrivee.second;
        p.Calculer_Chemin(monde.m.Monde());
        benchmark::DoNotOptimize(p.CheminX.Count());
        tours += p.ToursDerniereRecherche();
        points += p.CheminX.Count();
        atteints += p.RechercheAboutie();
        ++n;
    }
    state.counters["turns"] = benchmark::Counter(static_cast<double>(tours) / static_cast<double>(n));
    state.counters["nodes"] = benchmark::Counter(8.0 * static_cast<double>(tours) / static_cast<double>(n));
    state.counters["waypoints"] = benchmark::Counter(static_cast<double>(points) / static_cast<double>(n));
    state.counters["reached"] = benchmark::Counter(static_cast<double>(atteints) / static_cast<double>(n));
}
// 1: greedy search; 2: greedy search and smoothing.
BENCHMARK(Chemins)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
