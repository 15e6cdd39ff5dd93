// Network speed over ENet on this machine's loopback: the round trip of one game message between a
// client and the server, and a thousand messages that one client sends to everybody, relayed by the
// server to seven other clients.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/MessageReseau.h"
#include "platform/network/TransportENet.h"

using namespace ostra;

namespace {

// Each benchmark builds a Session, which creates a server transport, joins n client transports to
// it in the same process and drops the arrival notices. The timed loops then send encoded messages
// with Envoyer, and Lire polls each receiver until the expected number has come. The counts sent
// and read must match, since a leftover message would be counted in the next iteration.
const IdentiteJeu kIdentite{"banc", 1, 1};

// Google Benchmark may call a benchmark function several times, and each call builds a new
// Session, so the counter gives each one its own port. A process id of 41234 starts at 31234, then
// 31235.
int32_t Port() {
    static int32_t suivant = 30000 + static_cast<int32_t>(::getpid() % 20000);
    return suivant++;
}

std::string Message(int32_t i) {
    return *net::EncoderMessage({5, 12, i, 1002, "1234.5", "Archer"});
}

// A server and n clients, each with its player.
struct Session {
    // Declared before the clients, so it is destroyed after them.
    TransportENet serveur;
    std::vector<std::unique_ptr<TransportENet>> clients;
    // ids[i] is the player of clients[i]; sends need it as the sender.
    std::vector<int32_t> ids;
    int32_t idServeur = 0;

    explicit Session(int n) {
        ErreurTransport e;
        const int32_t port = Port();
        if (!serveur.Initialiser("", port, e) || !serveur.Creer("banc", kJoueursMax, kIdentite, e) ||
            !serveur.CreerJoueur("S", true, idServeur, e)) {
            throw std::runtime_error(e.description);
        }
        const SessionListee ici{"banc", 1, kJoueursMax, "127.0.0.1:" + std::to_string(port)};
        for (int i = 0; i < n; ++i) {
            auto c = std::make_unique<TransportENet>();
            int32_t id = 0;
            if (!c->Rejoindre(ici, kIdentite, e) || !c->CreerJoueur("C" + std::to_string(i), false, id, e)) {
                throw std::runtime_error(e.description);
            }
            clients.push_back(std::move(c));
            ids.push_back(id);
        }
        Vider();
    }
    // Drops the notices of the players' arrival.
    void Vider() {
        // Notices may still be on their way when a queue reads empty, so one pass is not enough:
        // fifty rounds, 1 ms apart, poll for at least 50 ms.
        MessageTransport m;
        ErreurTransport e;
        for (int essai = 0; essai < 50; ++essai) {
            while (serveur.Recevoir(m, e)) {
            }
            for (auto& c : clients) {
                while (c->Recevoir(m, e)) {
                }
            }
            usleep(1000);
        }
    }
};

// Reads n game messages (notices skipped), spinning until they are all there.
void Lire(Transport& t, int n) {
    MessageTransport m;
    ErreurTransport e;
    while (n > 0) {
        if (t.Recevoir(m, e)) {
            // Sender 0 marks a notice, which is dropped without counting towards n.
            if (m.expediteur != 0) {
                benchmark::DoNotOptimize(net::DecoderMessage(m.octets));
                --n;
            }
        }
    }
}

void BM_AllerRetourENet(benchmark::State& state) {
    Session s(1);
    auto& client = *s.clients[0];
    ErreurTransport e;
    int32_t i = 0;
    for (auto _ : state) {
        // Encoding is inside the timed loop, so a round trip includes two encodings and two
        // decodings.
        client.Envoyer(s.ids[0], s.idServeur, Message(i), e);
        Lire(s.serveur, 1);
        s.serveur.Envoyer(s.idServeur, s.ids[0], Message(i), e);
        Lire(client, 1);
        ++i;
    }
}
BENCHMARK(BM_AllerRetourENet)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_Relais1000MessagesA7Clients(benchmark::State& state) {
    Session s(8);
    auto& emetteur = *s.clients[0];
    ErreurTransport e;
    for (auto _ : state) {
        for (int32_t i = 0; i < 1000; ++i) emetteur.Envoyer(s.ids[0], kIdTous, Message(i), e);
        Lire(s.serveur, 1000);
        // Client 0 is the sender, so reading starts at 1.
        for (size_t c = 1; c < s.clients.size(); ++c) Lire(*s.clients[c], 1000);
    }
    // Counts messages sent, not copies delivered: 1000 per iteration, though seven clients each
    // read 1000.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Relais1000MessagesA7Clients)->UseRealTime()->Unit(benchmark::kMillisecond);

// The server itself is the sender here, so the client-to-server leg of the relay benchmark is
// absent.
void BM_Diffusion1000MessagesA7Clients(benchmark::State& state) {
    Session s(7);
    ErreurTransport e;
    for (auto _ : state) {
        for (int32_t i = 0; i < 1000; ++i) s.serveur.Envoyer(s.idServeur, kIdTous, Message(i), e);
        for (auto& c : s.clients) Lire(*c, 1000);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Diffusion1000MessagesA7Clients)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
