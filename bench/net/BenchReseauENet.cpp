// Network play over ENet on 127.0.0.1, the peers of one game in one process (each with its own game
// state and transport; the server's ticks run between the client's steps, at the game's pace of ten a
// second): the join of a client to a running game on a 256 × 256 world — the time to its first frame
// and the server's longest tick while it sends the world — first with nobody else in the game, then
// while a first client plays; and the bytes of records a client receives per game second in steady
// play on a 64 × 48 and a 256 × 256 world.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "PartieBoucle.h"
#include "PeuplementBench.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"
#include "net/ClsComReseau.h"
#include "net/ModPartieReseau.h"
#include "platform/network/TransportENet.h"

namespace {

using Horloge = std::chrono::steady_clock;

// A port per game, so that games one after the other do not meet.
int32_t PortSuivant() {
    static int32_t suivant = 30000 + static_cast<int32_t>(::getpid() % 20000);
    return suivant++;
}

std::unique_ptr<PartieBoucle> PartieENet(int32_t cote, int32_t persos) {
    const int32_t port = PortSuivant();
    auto partie = std::make_unique<PartieBoucle>(
        cote, cote == 64 ? 48 : cote,
        [] {
            ostra::OptionsENet o;
            o.relayable = &ostra::net::RelaisEntrePairs;
            return std::make_unique<ostra::TransportENet>(std::move(o));
        },
        [port](ClsComReseau& r, bool serveur) {
            r.Definir_NumeroPort(port);
            r.Definir_OuverturePort(true);
            if (!serveur) r.Definir_NumeroIPServeur("127.0.0.1");
        });
    ostra::bench::Peupler(*partie, cote, persos);
    return partie;
}

using ostra::bench::Marcher;

// The game's ticks at ten a second: each runs the server's tick, then every client's in the game; the
// server's are timed.
struct Cadence {
    PartieBoucle& partie;
    Horloge::time_point prochain = Horloge::now();
    double plusLong = 0;
    int64_t ticks = 0;
    uint32_t graine = 7;

    // One step of a wait: a tick when it is due, else a short sleep.
    void Pas() {
        const auto maintenant = Horloge::now();
        if (maintenant < prochain) {
            std::this_thread::sleep_for(std::min<Horloge::duration>(prochain - maintenant, std::chrono::milliseconds(1)));
            return;
        }
        prochain = maintenant + std::chrono::milliseconds(100);
        Marcher(partie, ticks, graine);
        for (const auto& p : partie.Pairs()) {
            if (!p->enJeu) continue;
            const auto debut = Horloge::now();
            partie.Avec(*p, [&] { p->tick->Executer(); });
            if (p.get() == &partie.Serveur()) {
                plusLong = std::max(plusLong, std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
            }
        }
        ++ticks;
    }
};

// A client joins a game of 80 characters on a 256 × 256 world (with `avant` clients already playing).
void Rejoindre(benchmark::State& state, int avant) {
    double premiere = 0, plusLong = 0, ticks = 0;
    int64_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto partie = PartieENet(256, 80);
        Cadence cadence{*partie};
        for (int c = 0; c < avant; ++c) {
            auto& p = partie->NouveauClient("Joueur" + std::to_string(c));
            partie->pendantRejoindre = [&] { cadence.Pas(); };
            if (!partie->Rejoindre(p)) state.SkipWithError("join failed");
        }
        // Some play before the newcomer arrives.
        while (cadence.ticks < 20) cadence.Pas();
        auto& client = partie->NouveauClient("Arrivant");
        cadence.plusLong = 0;
        const int64_t ticksAvant = cadence.ticks;
        partie->pendantRejoindre = [&] { cadence.Pas(); };
        state.ResumeTiming();
        const auto debut = Horloge::now();
        const bool reussi = partie->Rejoindre(client);
        const double duree = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
        state.PauseTiming();
        if (!reussi) state.SkipWithError("join failed");
        premiere += duree;
        plusLong = std::max(plusLong, cadence.plusLong);
        ticks += static_cast<double>(cadence.ticks - ticksAvant);
        ++n;
        partie.reset();
        state.ResumeTiming();
    }
    if (n == 0) return;
    state.counters["premiere_image_ms"] = premiere / static_cast<double>(n);
    state.counters["tick_serveur_max_ms"] = plusLong;
    state.counters["ticks_du_join"] = ticks / static_cast<double>(n);
}

void BM_ENetRejoindre256(benchmark::State& state) { Rejoindre(state, 0); }
BENCHMARK(BM_ENetRejoindre256)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ENetRejoindre256ApresUnJoueur(benchmark::State& state) { Rejoindre(state, 1); }
BENCHMARK(BM_ENetRejoindre256ApresUnJoueur)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Two clients in steady play: the record bytes a client receives per game second (ten ticks), and the
// time of one tick of the whole game.
void BM_ENetJeu(benchmark::State& state) {
    const auto cote = static_cast<int32_t>(state.range(0));
    auto partie = PartieENet(cote, 40);
    Cadence cadence{*partie};
    PartieBoucle::Pair* clients[2] = {};
    for (int c = 0; c < 2; ++c) {
        clients[c] = &partie->NouveauClient("Joueur" + std::to_string(c));
        partie->pendantRejoindre = [&] { cadence.Pas(); };
        if (!partie->Rejoindre(*clients[c])) {
            state.SkipWithError("join failed");
            return;
        }
    }
    partie->pendantRejoindre = nullptr;
    // Ten game seconds settle what the joins left.
    while (cadence.ticks < 100) cadence.Pas();
    const int64_t avant = clients[0]->liensSession.octetsRecus + clients[1]->liensSession.octetsRecus;
    const int64_t debut = cadence.ticks;
    for (auto _ : state) {
        cadence.prochain = Horloge::now();
        cadence.Pas();
    }
    const int64_t apres = clients[0]->liensSession.octetsRecus + clients[1]->liensSession.octetsRecus;
    const double secondes = static_cast<double>(cadence.ticks - debut) / 10.0;
    state.counters["octets_par_seconde_client"] = static_cast<double>(apres - avant) / 2.0 / secondes;
}
BENCHMARK(BM_ENetJeu)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

}  // namespace
