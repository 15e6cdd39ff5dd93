// Network play on the in-process loopback: eight clients in steady play (the bytes each receives per
// game second, and the time of one tick of the whole session), and the join of a client to a running
// game on a 256 × 256 world (its character handed over, then the whole world received and applied).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "PartieBoucle.h"
#include "characters/ClsJeuPerso.h"
#include "engine/EtatJeu.h"
#include "world/ClsJeuMonde.h"

namespace {

// Two fiefs, `persos` characters walking from point to point on a world of cote × cote cells.
void Peupler(PartieBoucle& partie, int32_t cote, int32_t persos) {
    MondeTest& m = partie.monde;
    auto& e = m.Etat();
    m.Fief(0);
    m.Fief(0);
    e.Chateaux(0).PositionX = 64;
    e.Chateaux(0).PositionY = 64;
    e.Chateaux(1).PositionX = cote * 16;
    e.Chateaux(1).PositionY = cote * 16;
    for (int32_t i = 0; i < persos; ++i) m.Perso(0, 96 + 24 * (i % 20), 200 + 24 * (i / 20), i % 2);
    for (int32_t g = 0; g < 20; ++g) m.Gisement(0, 100 + 37 * g, 300 + 11 * g);
}

void Marcher(PartieBoucle& partie, int64_t t, uint32_t& graine) {
    auto& e = partie.monde.Etat();
    if (t % 30 != 0) return;
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        graine = graine * 1103515245u + 12345u;
        const int32_t x = 32 + static_cast<int32_t>((graine >> 16) % 900);
        graine = graine * 1103515245u + 12345u;
        const int32_t y = 32 + static_cast<int32_t>((graine >> 16) % 650);
        if (e.Persos(i).Vivant()) e.Persos(i).Aller_A(x, y, true);
    }
}

void BM_HuitClientsEnJeu(benchmark::State& state) {
    PartieBoucle partie(64, 48);
    Peupler(partie, 64, 40);
    std::vector<PartieBoucle::Pair*> clients;
    for (int c = 0; c < 8; ++c) {
        auto& p = partie.NouveauClient("Client" + std::to_string(c));
        if (!partie.Rejoindre(p)) {
            state.SkipWithError("join failed");
            return;
        }
        clients.push_back(&p);
    }
    uint32_t graine = 7;
    int64_t t = 0;
    // A first minute settles what the joins left.
    for (; t < 600; ++t) {
        Marcher(partie, t, graine);
        partie.Tick();
    }
    int64_t avant = 0;
    for (auto* c : clients) avant += c->liensSession.octetsRecus;
    const int64_t debut = t;
    for (auto _ : state) {
        Marcher(partie, t, graine);
        partie.Tick();
        ++t;
    }
    int64_t apres = 0;
    for (auto* c : clients) apres += c->liensSession.octetsRecus;
    // Ten logic ticks make a game second.
    const double secondes = static_cast<double>(t - debut) / 10.0;
    state.counters["octets_par_seconde_client"] =
        static_cast<double>(apres - avant) / static_cast<double>(clients.size()) / secondes;
}
BENCHMARK(BM_HuitClientsEnJeu)->Unit(benchmark::kMillisecond)->Iterations(3000);

void BM_Rejoindre256(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto partie = std::make_unique<PartieBoucle>(256, 256);
        Peupler(*partie, 256, 80);
        auto& client = partie->NouveauClient("Arrivant");
        state.ResumeTiming();
        const bool reussi = partie->Rejoindre(client);
        state.PauseTiming();
        if (!reussi) state.SkipWithError("join failed");
        state.counters["messages_recus"] = static_cast<double>(client.liensSession.messagesRecus);
        state.counters["octets_recus"] = static_cast<double>(client.liensSession.octetsRecus);
        state.counters["cases"] = static_cast<double>(client.Etat().Monde->Largeur * client.Etat().Monde->Hauteur);
        partie.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Rejoindre256)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
