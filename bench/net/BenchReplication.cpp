// Network play on the in-process loopback: eight clients in steady play (the bytes each receives per
// game second, and the time of one tick of the whole session), the server's tick on 1,000 characters
// with four clients and with none, and the join of a client to a running
// game on a 256 × 256 world (its character handed over, then the whole world received and applied).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "PartieBoucle.h"
#include "PeuplementBench.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuMonde.h"

namespace {

using ostra::bench::Marcher;
using ostra::bench::Peupler;

// n clients joined to the game, or none when a join failed (the benchmark then says so).
std::vector<PartieBoucle::Pair*> Joindre(PartieBoucle& partie, int n, benchmark::State& state) {
    std::vector<PartieBoucle::Pair*> clients;
    for (int c = 0; c < n; ++c) {
        auto& p = partie.NouveauClient("Client" + std::to_string(c));
        if (!partie.Rejoindre(p)) {
            state.SkipWithError("join failed");
            return {};
        }
        clients.push_back(&p);
    }
    return clients;
}

// The bytes the clients have received in all.
int64_t OctetsRecus(const std::vector<PartieBoucle::Pair*>& clients) {
    int64_t n = 0;
    for (const auto* c : clients) n += c->liensSession.octetsRecus;
    return n;
}

// What each client received per game second over `ticks` ticks (ten logic ticks make a game second),
// `avant` being OctetsRecus before them.
void CompterOctets(benchmark::State& state, const std::vector<PartieBoucle::Pair*>& clients, int64_t avant,
                   int64_t ticks) {
    const double secondes = static_cast<double>(ticks) / 10.0;
    state.counters["octets_par_seconde_client"] = static_cast<double>(OctetsRecus(clients) - avant) /
                                                  static_cast<double>(clients.size()) / secondes;
}

void BM_HuitClientsEnJeu(benchmark::State& state) {
    PartieBoucle partie(64, 48);
    Peupler(partie, 64, 40);
    const std::vector<PartieBoucle::Pair*> clients = Joindre(partie, 8, state);
    if (clients.empty()) return;
    uint32_t graine = 7;
    int64_t t = 0;
    // A first minute settles what the joins left.
    for (; t < 600; ++t) {
        Marcher(partie, t, graine);
        partie.Tick();
    }
    const int64_t avant = OctetsRecus(clients);
    const int64_t debut = t;
    for (auto _ : state) {
        Marcher(partie, t, graine);
        partie.Tick();
        ++t;
    }
    CompterOctets(state, clients, avant, t - debut);
}
BENCHMARK(BM_HuitClientsEnJeu)->Unit(benchmark::kMillisecond)->Iterations(3000);

// The server's tick on 1,000 walking characters with four clients in the game (range 4), and with none
// (range 0): the difference is what the per-tick broadcast, the replication memory and the window
// answers cost the server. Only the server's tick is timed; the clients' ticks run between.
void BM_TickServeur1000Persos(benchmark::State& state) {
    const int nombreClients = static_cast<int>(state.range(0));
    PartieBoucle partie(96, 96);
    Peupler(partie, 96, 1000);
    const std::vector<PartieBoucle::Pair*> clients = Joindre(partie, nombreClients, state);
    if (static_cast<int>(clients.size()) != nombreClients) return;
    auto& serveur = partie.Serveur();
    uint32_t graine = 7;
    int64_t t = 0;
    for (; t < 100; ++t) {
        Marcher(partie, t, graine);
        partie.Tick();
    }
    const int64_t avant = OctetsRecus(clients);
    const int64_t debut = t;
    for (auto _ : state) {
        Marcher(partie, t, graine);
        const auto t0 = std::chrono::steady_clock::now();
        partie.Avec(serveur, [&] { serveur.tick->Executer(); });
        const auto t1 = std::chrono::steady_clock::now();
        for (auto* c : clients) partie.Avec(*c, [&] { c->tick->Executer(); });
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        ++t;
    }
    if (clients.empty()) return;
    CompterOctets(state, clients, avant, t - debut);
}
BENCHMARK(BM_TickServeur1000Persos)->Arg(0)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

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
