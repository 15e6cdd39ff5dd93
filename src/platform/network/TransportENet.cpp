/*
 * Carries game messages over UDP with ENet, as a server or as a client. A service thread runs
 * Boucle, which hands ENet's events to the handlers of the current role, and these update the
 * state and fill the queue that Recevoir empties. The game's calls and that thread share the state
 * under m_; Rejoindre and CreerJoueur send a frame, then wait on cv_ until the thread has recorded
 * the answer. Sessions are listed through a separate plain socket, whose questions the server
 * answers before ENet parses them. Fermer stops the thread before it touches the host.
 */
#include "platform/network/TransportENet.h"

#include <enet/enet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <random>

#include "base/Erreurs.h"
#include "platform/network/TramesENet.h"

namespace ostra {

namespace {

using trames::Trame;
using trames::Type;

// Above the largest game message, so that ENet refuses anything bigger before buffering it.
constexpr size_t kTailleTrameMax = kTailleMessageMax + 64;
// Bytes a peer may have waiting in ENet's reassembly buffers.
constexpr size_t kAttenteMax = 8 * 1024 * 1024;

// ENet's intercept callback is given the host but not the transport that owns it. Boucle sets this
// for its own thread, so several transports in one process do not mix.
thread_local TransportENet* g_courant = nullptr;

void InitialiserENet() {
    static std::once_flag fait;
    // If the initialisation throws, call_once does not count it as done and the next transport
    // tries again.
    std::call_once(fait, [] {
        if (enet_initialize() != 0) throw std::runtime_error("ENet ne peut pas être initialisé");
        std::atexit(enet_deinitialize);
    });
}

// Gives "address:port", the form that LireAdresse reads back when a listed session is joined.
std::string Adresse(const ENetAddress& a) {
    char ip[64] = {};
    enet_address_get_host_ip(&a, ip, sizeof ip);
    return std::string(ip) + ":" + std::to_string(a.port);
}

bool LireAdresse(const std::string& texte, ENetAddress& a) {
    const auto deuxPoints = texte.rfind(':');
    if (deuxPoints == std::string::npos) return false;
    const std::string hote = texte.substr(0, deuxPoints);
    const std::string port = texte.substr(deuxPoints + 1);
    // Five digits at most keep std::stoi from overflowing; "70000" passes here and is refused by
    // the range check below.
    if (hote.empty() || port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const int p = std::stoi(port);
    if (p < 1 || p > 65535) return false;
    // The host may be a name, whose lookup can block, so this is called without the lock.
    if (enet_address_set_host(&a, hote.c_str()) != 0) return false;
    a.port = static_cast<enet_uint16>(p);
    return true;
}

// Applied before the service thread starts, so that no datagram is handled under ENet's own larger
// limits.
void Regler(ENetHost* hote) {
    hote->maximumPacketSize = kTailleTrameMax;
    hote->maximumWaitingData = kAttenteMax;
}

ErreurTransport Erreur(int32_t numero, std::string description) { return {numero, std::move(description)}; }

std::string TexteRefus(int32_t numero) {
    switch (numero) {
        case kErreurTransportVersion: return "le serveur parle une autre version du protocole";
        case kErreurTransportRegles: return "le serveur joue avec d'autres règles";
        case kErreurTransportComplet: return "la session est complète";
        case kErreurTransportApplication: return "le serveur est celui d'un autre jeu";
        case kErreurTransportNom: return "le nom du joueur n'est pas un texte valide";
        // The number can come from the server's frame, so a value this program does not know needs
        // a text too.
        default: return "refusé par le serveur";
    }
}

}  // namespace

TransportENet::TransportENet(OptionsENet options) : options_(options) {
    InitialiserENet();
    // If this fails, reveil_ is -1 and the transport still works: the service thread then notices
    // queued messages when its one-millisecond wait ends.
    reveil_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

TransportENet::~TransportENet() {
    // The service thread polls reveil_, so it has to be joined before the descriptor is closed.
    Fermer();
    if (sonde_ != -1) enet_socket_destroy(sonde_);
    if (reveil_ != -1) ::close(reveil_);
}

std::vector<std::string> TransportENet::Connexions() const { return {"ENet (UDP/IP)"}; }

bool TransportENet::Initialiser(const std::string& adresse, int32_t port, ErreurTransport& erreur) {
    if (port < 0 || port > 65535) {
        erreur = Erreur(kErreurTransportAdresse, "port hors de 0 à 65535");
        return false;
    }
    // The lookup only checks that the address can be resolved; the text is what is kept, and
    // DemanderSessions resolves it again. It is done before taking the lock, so that a slow lookup
    // does not hold up the service thread.
    if (!adresse.empty()) {
        ENetAddress a{};
        if (enet_address_set_host(&a, adresse.c_str()) != 0) {
            erreur = Erreur(kErreurTransportAdresse, "adresse introuvable : " + adresse);
            return false;
        }
    }
    std::lock_guard verrou(m_);
    adresse_ = adresse;
    port_ = port == 0 ? kPortParDefaut : port;
    return true;
}

bool TransportENet::DemanderSessions(const IdentiteJeu& identite, ErreurTransport& erreur) {
    // The socket is made once and kept for later listings. The service thread does not touch it,
    // nor the listing's results, hence no lock around them; the calling side must not run two
    // listing calls at once.
    if (sonde_ == -1) {
        sonde_ = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
        if (sonde_ == -1) {
            erreur = Erreur(kErreurTransportGenerale, "socket impossible à créer");
            return false;
        }
        ENetAddress locale{ENET_HOST_ANY, 0};
        // Without the non-blocking mode, the loops that read until nothing is left would hang on
        // an empty socket. Without the broadcast option, the system refuses to send to the
        // broadcast address.
        if (enet_socket_bind(sonde_, &locale) != 0 || enet_socket_set_option(sonde_, ENET_SOCKOPT_NONBLOCK, 1) != 0 ||
            enet_socket_set_option(sonde_, ENET_SOCKOPT_BROADCAST, 1) != 0) {
            enet_socket_destroy(sonde_);
            sonde_ = -1;
            erreur = Erreur(kErreurTransportGenerale, "socket impossible à préparer");
            return false;
        }
    }
    ENetAddress cible{};
    std::string adresse;
    {
        std::lock_guard verrou(m_);
        adresse = adresse_;
        cible.port = static_cast<enet_uint16>(port_);
    }
    std::vector<ENetAddress> cibles;
    if (adresse.empty()) {
        // The local network, and this machine itself (which a host without a network still reaches).
        cible.host = ENET_HOST_BROADCAST;
        cibles.push_back(cible);
        enet_address_set_host_ip(&cible, "127.0.0.1");
        cibles.push_back(cible);
    } else if (enet_address_set_host(&cible, adresse.c_str()) == 0) {
        cibles.push_back(cible);
    } else {
        erreur = Erreur(kErreurTransportAdresse, "adresse introuvable : " + adresse);
        return false;
    }
    // Answers of an earlier listing still in the socket are dropped with it.
    char tampon[2048];
    ENetBuffer b{tampon, sizeof tampon};
    ENetAddress de{};
    while (enet_socket_receive(sonde_, &de, &b, 1) > 0) {
    }
    applicationListee_ = identite.application;
    trouvees_.clear();
    jetonsTrouves_.clear();
    const std::string q = trames::Question(identite.application);
    bool parti = false;
    for (const auto& c : cibles) {
        ENetBuffer envoi{const_cast<char*>(q.data()), q.size()};
        // One target reached is enough: on a machine without a network the broadcast may fail
        // while the loopback address still works.
        if (enet_socket_send(sonde_, &c, &envoi, 1) >= 0) parti = true;
    }
    if (!parti) {
        erreur = Erreur(kErreurTransportGenerale, "la demande des sessions n'a pas pu partir");
        return false;
    }
    return true;
}

bool TransportENet::SessionsTrouvees(std::vector<SessionListee>& sessions, ErreurTransport& erreur) {
    (void)erreur;
    if (sonde_ != -1) {
        char tampon[2048];
        // The bound keeps a steady stream of datagrams from holding the caller; what remains is
        // read at the next call.
        for (int i = 0; i < 1000; ++i) {
            ENetBuffer b{tampon, sizeof tampon};
            ENetAddress de{};
            const int n = enet_socket_receive(sonde_, &de, &b, 1);
            if (n <= 0) break;
            uint64_t jeton = 0;
            auto s = trames::LireReponse(std::string_view(tampon, static_cast<size_t>(n)), applicationListee_, &jeton);
            if (!s) {
                Journal("réseau : réponse de session illisible de " + Adresse(de) + ", ignorée");
                continue;
            }
            // The server answers from its game socket, so the origin of the datagram is the very
            // address that Rejoindre needs.
            s->adresse = Adresse(de);
            // A server on this machine can answer both the broadcast and the loopback question,
            // from two addresses. Its token is the same in both answers, so it is listed once,
            // under the address that came first.
            const bool connue = std::find(jetonsTrouves_.begin(), jetonsTrouves_.end(), jeton) != jetonsTrouves_.end();
            if (!connue && trouvees_.size() < 256) {
                trouvees_.push_back(std::move(*s));
                jetonsTrouves_.push_back(jeton);
            }
        }
    }
    // Results add up from one call to the next until DemanderSessions clears them, so a slow
    // server shows up in a later call.
    sessions = trouvees_;
    return true;
}

// The caller must have called Fermer first: assigning to a thread that is still joinable ends the
// program. The host and the role are set before the thread exists, so its first pass already sees
// them.
bool TransportENet::Demarrer(ENetHost* hote, Role role) {
    Regler(hote);
    hote_ = hote;
    role_ = role;
    arret_ = false;
    fil_ = std::thread([this] { Boucle(); });
    return true;
}

void TransportENet::Arreter() {
    // Must not be called with m_ held: Boucle takes it at every pass, and the join would never
    // end. Calling it again without a thread does nothing.
    arret_ = true;
    if (fil_.joinable()) fil_.join();
}

void TransportENet::Boucle() {
    g_courant = this;
    while (!arret_) {
        {
            // Held for the whole pass, so the event handlers and what they call run with the lock
            // taken and must not take it again. It is released before the wait below, which lets
            // the game queue its messages.
            std::lock_guard verrou(m_);
            // Cleared before ENet is serviced, so that a message queued after this pass writes to
            // reveil_ again and cuts the next wait short.
            reveille_ = false;
            ENetEvent ev;
            while (enet_host_service(hote_, &ev, 0) > 0) Traiter(ev);
            if (role_ == Role::Serveur) {
                RenvoyerRetardataires();
                // The lines held back about a client that has stopped are counted all the same, a
                // second after the last line about it.
                const auto maintenant = Maintenant();
                for (auto& p : pairs_) ViderJournalPair(p, maintenant, false);
            }
        }
        // Until a datagram comes, the game has something to send, or a millisecond has passed (ENet's
        // resends and pings run on time).
        pollfd attente[2] = {{hote_->socket, POLLIN, 0}, {reveil_, POLLIN, 0}};
        ::poll(attente, reveil_ == -1 ? 1 : 2, 1);
        // Reading puts the counter back to zero; otherwise poll would return at once from then on
        // and the loop would spin.
        if (reveil_ != -1 && (attente[1].revents & POLLIN)) {
            uint64_t n = 0;
            [[maybe_unused]] auto lu = ::read(reveil_, &n, sizeof n);
        }
    }
    g_courant = nullptr;
}

// ENet calls this for a received datagram before parsing it: 1 means it has been dealt with, 0
// leaves it to ENet. It runs inside enet_host_service on the service thread, so the lock is
// already held.
int TransportENet::Intercepter(ENetHost* hote, ENetEvent*) {
    if (!g_courant) return 0;
    const std::string_view d(reinterpret_cast<const char*>(hote->receivedData), hote->receivedDataLength);
    return g_courant->Repondre(d) ? 1 : 0;
}

bool TransportENet::Repondre(std::string_view datagramme) {
    auto application = trames::LireQuestion(datagramme);
    if (!application) return false;
    // A question about another application is consumed without an answer, since ENet could make
    // nothing of it.
    if (*application == identite_.application) {
        // The address stays empty here; the asker fills it from the origin of the answer.
        SessionListee s{nomSession_, static_cast<int32_t>(JoueursServeur().size()), joueursMax_, {}};
        const std::string r = trames::Reponse(identite_.application, s, jeton_);
        // The answer is never longer than the question, so a small datagram cannot make the server
        // send a bigger one: a question of 40 bytes gets no answer of 60.
        if (r.size() > datagramme.size()) {
            JournaliserUneFois("réseau : demande de sessions plus courte que la réponse, sans réponse");
            return true;
        }
        ENetBuffer b{const_cast<char*>(r.data()), r.size()};
        enet_socket_send(hote_->socket, &hote_->receivedAddress, &b, 1);
    }
    return true;
}

void TransportENet::Traiter(ENetEvent& ev) {
    if (role_ == Role::Serveur) {
        TraiterServeur(ev);
    } else {
        TraiterClient(ev);
    }
    // The packet of a receive event belongs to the program. The handlers only look into it through
    // a view, so nothing may keep that view past this line.
    if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
}

// Called with the lock held, after queueing something to send: the service thread sends it at once,
// together with whatever else the game queues meanwhile (a burst leaves in few datagrams).
void TransportENet::Reveiller() {
    // One write is enough until the next pass: ten messages queued in a row wake the thread once.
    if (reveille_ || reveil_ == -1) return;
    reveille_ = true;
    const uint64_t un = 1;
    [[maybe_unused]] auto ecrit = ::write(reveil_, &un, sizeof un);
}

void TransportENet::EnvoyerTrame(ENetPeer* pair, const std::string& octets) {
    ENetPacket* p = enet_packet_create(octets.data(), octets.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes the packet over when the send succeeds; on failure it is still ours to free.
    // Frames all go reliably on channel 0, so a peer receives them in the order they were sent,
    // which the exchange at the start of a session depends on.
    if (p && enet_peer_send(pair, 0, p) != 0) enet_packet_destroy(p);
}

void TransportENet::Journal(const std::string& ligne) const {
    if (options_.journal) {
        options_.journal(ligne);
    } else {
        Journaliser(ligne);
    }
}

// This clock can be replaced through the options. It times the relay allowance and the grouping of
// log lines.
std::chrono::steady_clock::time_point TransportENet::Maintenant() const {
    return options_.horloge ? options_.horloge() : std::chrono::steady_clock::now();
}

// Called with the lock held, as the queue is shared with the game's calls.
void TransportENet::Deposer(MessageTransport message) {
    if (file_.Deposer(std::move(message))) cv_.notify_all();
}

std::vector<JoueurSession> TransportENet::JoueursServeur() const {
    std::vector<JoueurSession> j;
    if (joueurServeur_.id != 0) j.push_back(joueurServeur_);
    for (const auto& p : pairs_) {
        // A connection whose player is not created yet is left out, so it does not count in the
        // session's listing either.
        if (p.joueur.id != 0) j.push_back(p.joueur);
    }
    std::sort(j.begin(), j.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return j;
}

// The complete list is sent rather than the change, so a client simply replaces its own. It is
// encoded once for all the addressees.
void TransportENet::DiffuserListe() {
    Trame t;
    t.type = Type::Liste;
    t.joueurs = JoueursServeur();
    const std::string octets = trames::Encoder(t);
    for (const auto& p : pairs_) {
        if (p.joueur.id != 0) EnvoyerTrame(p.pair, octets);
    }
}

// A connection that has not presented itself and made its player in time gives its place back.
void TransportENet::RenvoyerRetardataires() {
    // Arrivals are stamped with the steady clock itself, not with Maintenant, so the limit is
    // taken from the same clock.
    const auto limite = std::chrono::steady_clock::now() - std::chrono::milliseconds(options_.delaiReponseMs);
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->joueur.id == 0 && it->arrivee < limite) {
            ViderJournalPair(*it, Maintenant(), true);
            Journal("réseau : " + Adresse(it->pair->address) + " ne s'est pas présenté à temps, déconnecté");
            // ENet raises no event after this call, so the entry has to be removed here. Nobody is
            // told, since the connection had no player in the list.
            enet_peer_disconnect_now(it->pair, 0);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

void TransportENet::TraiterServeur(ENetEvent& ev) {
    switch (ev.type) {
        case ENET_EVENT_TYPE_CONNECT:
            if (static_cast<int32_t>(pairs_.size()) >= kJoueursMax) {
                enet_peer_disconnect_now(ev.peer, 0);
                return;
            }
            // The 0 keeps ENet's default for the retry limit; only the two delays are ours.
            enet_peer_timeout(ev.peer, 0, options_.delaiDeconnexionMinMs, options_.delaiDeconnexionMaxMs);
            pairs_.emplace_back();
            pairs_.back().pair = ev.peer;
            pairs_.back().arrivee = std::chrono::steady_clock::now();
            return;
        case ENET_EVENT_TYPE_DISCONNECT: {
            auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const auto& p) { return p.pair == ev.peer; });
            // A connection turned away for lack of room has no entry here.
            if (it == pairs_.end()) return;
            const bool joueur = it->joueur.id != 0;
            // The lines held back about this client would be lost with its entry.
            ViderJournalPair(*it, Maintenant(), true);
            pairs_.erase(it);
            if (joueur) {
                DiffuserListe();
                Deposer({0, {}});
            }
            return;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const auto& p) { return p.pair == ev.peer; });
            if (it == pairs_.end()) return;
            RecevoirServeur(*it, std::string_view(reinterpret_cast<const char*>(ev.packet->data), ev.packet->dataLength));
            return;
        }
        default:
            return;
    }
}

// A connection goes through three stages: it presents itself (Bonjour), creates its player
// (Joueur), then sends data (Donnees). The accepte flag and the player's identifier tell which
// stage it is at. A frame that does not fit the stage is dropped with a log line, and the
// connection stays.
void TransportENet::RecevoirServeur(PairServeur& pair, std::string_view octets) {
    const std::string origine = Adresse(pair.pair->address);
    auto t = trames::Decoder(octets);
    if (!t) {
        JournalPair(pair, "réseau : trame illisible de " + origine + ", abandonnée");
        return;
    }
    if (!pair.accepte) {
        if (t->type != Type::Bonjour) {
            JournalPair(pair, "réseau : trame de " + origine + " avant sa présentation, abandonnée");
            return;
        }
        int32_t refus = 0;
        // The first difference decides the answer, in the same order as in TransportBoucle:
        // application, version, rules, then room.
        if (t->texte != identite_.application) {
            refus = kErreurTransportApplication;
        } else if (t->version != identite_.versionProtocole) {
            refus = kErreurTransportVersion;
        } else if (t->empreinte != identite_.empreinteRegles) {
            refus = kErreurTransportRegles;
        } else {
            const auto acceptes = std::count_if(pairs_.begin(), pairs_.end(), [](const auto& p) { return p.accepte; });
            // The one added is the server's own place. With joueursMax_ at 4, a client is accepted
            // while two others are (3 < 4) and refused once three are (4 >= 4).
            if (static_cast<int32_t>(acceptes) + 1 >= joueursMax_) refus = kErreurTransportComplet;
        }
        Trame r;
        if (refus != 0) {
            Journal("réseau : " + origine + " refusé : " + TexteRefus(refus));
            r.type = Type::Refus;
            r.nombre = refus;
            EnvoyerTrame(pair.pair, trames::Encoder(r));
            // The delayed form lets the refusal leave first; an immediate disconnection would
            // throw away what is still queued. The entry goes when ENet reports the end of the
            // connection.
            enet_peer_disconnect_later(pair.pair, 0);
            return;
        }
        pair.accepte = true;
        r.type = Type::Accepte;
        EnvoyerTrame(pair.pair, trames::Encoder(r));
        return;
    }
    if (pair.joueur.id == 0) {
        if (t->type != Type::Joueur) {
            JournalPair(pair, "réseau : trame de " + origine + " avant la création de son joueur, abandonnée");
            return;
        }
        if (!NomJoueurRecevable(t->texte)) {
            Journal("réseau : " + origine + " refusé : " + TexteRefus(kErreurTransportNom));
            Trame r;
            r.type = Type::Refus;
            r.nombre = kErreurTransportNom;
            EnvoyerTrame(pair.pair, trames::Encoder(r));
            enet_peer_disconnect_later(pair.pair, 0);
            return;
        }
        // The number only goes up during a session, so the identifier of a player who left is not
        // given to another.
        pair.joueur = {prochainId_++, t->texte, 0};
        Trame r;
        r.type = Type::Identifiant;
        r.nombre = pair.joueur.id;
        // Sent before the list, so the client knows its own identifier when the first list naming
        // it arrives.
        EnvoyerTrame(pair.pair, trames::Encoder(r));
        DiffuserListe();
        Deposer({0, {}});
        return;
    }
    if (t->type != Type::Donnees) {
        JournalPair(pair, "réseau : trame inattendue de " + origine + ", abandonnée");
        return;
    }
    const int32_t de = pair.joueur.id;  // the connection says who sent it, not the message
    const int32_t a = t->nombre;
    Trame relais;
    relais.type = Type::DonneesDe;
    relais.nombre = de;
    relais.octets = std::move(t->octets);
    // A message for the server's own player goes no further, so the relay rules do not apply to
    // it.
    if (a == joueurServeur_.id) {
        if (joueurServeur_.id != 0) Deposer({de, relais.octets});
        return;
    }
    // Past the server, a client reaches the others with what the game lets peers send each other only;
    // a message to everybody over the caps reaches nobody, the server included.
    const Relais r = RelaisPermis(pair, relais.octets);
    // A message of a kind that players may not send each other (Interdit) still reaches the server
    // when addressed to everybody; only the other clients do not get it.
    if (a == kIdTous && r != Relais::Refuse && joueurServeur_.id != 0) Deposer({de, relais.octets});
    if (r != Relais::Permis) return;
    const std::string trame = trames::Encoder(relais);
    bool remis = a == kIdTous;
    // One packet serves all the addressees: ENet counts its references and frees it after the last
    // one.
    ENetPacket* p = enet_packet_create(trame.data(), trame.size(), ENET_PACKET_FLAG_RELIABLE);
    bool envoye = false;
    for (const auto& autre : pairs_) {
        if (autre.joueur.id == 0 || autre.joueur.id == de) continue;
        if (a == kIdTous || a == autre.joueur.id) {
            if (enet_peer_send(autre.pair, 0, p) == 0) envoye = true;
            remis = true;
        }
    }
    // No send took the packet over, so nobody else will free it.
    if (!envoye) enet_packet_destroy(p);
    if (!remis) JournalPair(pair, "réseau : message de " + std::to_string(de) + " pour le joueur absent " + std::to_string(a) + ", abandonné");
}

// Decides whether a client's message may go on to other clients. Its allowance is a stock of
// tokens that refills with time; a message of the wrong kind or size is turned away before the
// stock is looked at and costs nothing.
TransportENet::Relais TransportENet::RelaisPermis(PairServeur& pair, std::string_view octets) {
    using namespace std::chrono;
    const auto maintenant = Maintenant();
    const char* raison = nullptr;
    Relais r = Relais::Refuse;
    // Without a relayable function in the options, nothing is relayed between clients.
    if (!options_.relayable || !options_.relayable(octets)) {
        raison = "les joueurs ne s'envoient pas ce message";
        r = Relais::Interdit;
    } else if (octets.size() > options_.relaisOctetsMax) {
        raison = "message trop grand";
    } else {
        // A negative stock means this client has not used it yet; it starts full.
        if (pair.jetons < 0) {
            pair.jetons = options_.relaisRafale;
            pair.instantRelais = maintenant;
        }
        const double ecoule = duration<double>(maintenant - pair.instantRelais).count();
        // With relaisParSeconde at 10 and relaisRafale at 20, a stock of 0.5 becomes 3 after 0.25
        // s, and this message leaves 2. It never rises above 20, however long the client was
        // quiet. A clock that went back adds and removes nothing.
        if (ecoule > 0) pair.jetons = std::min(options_.relaisRafale, pair.jetons + ecoule * options_.relaisParSeconde);
        pair.instantRelais = maintenant;
        if (pair.jetons >= 1) {
            pair.jetons -= 1;
            return Relais::Permis;
        }
        raison = "trop de messages";
    }
    JournalPair(pair, "réseau : relais refusé au joueur " + std::to_string(pair.joueur.id) + " : " + raison);
    return r;
}

// Keeps one client from filling the log: its first line is written at once, those of the following
// second are only counted, and the last of them is kept. Fifty bad frames in 0.3 s give one line,
// then a summary of the 49 others.
void TransportENet::JournalPair(PairServeur& pair, const std::string& ligne) {
    const auto maintenant = Maintenant();
    if (!pair.journalEcrit || maintenant - pair.journalDepuis >= std::chrono::seconds(1) || maintenant < pair.journalDepuis) {
        // The summary of the earlier lines comes out before the new line, so the log keeps its
        // order.
        ViderJournalPair(pair, maintenant, true);
        Journal(ligne);
        pair.journalEcrit = true;
        pair.journalDepuis = maintenant;
        return;
    }
    ++pair.journalRetenues;
    pair.journalDerniere = ligne;
}

void TransportENet::ViderJournalPair(PairServeur& pair, std::chrono::steady_clock::time_point maintenant, bool toujours) {
    if (pair.journalRetenues == 0) return;
    // With toujours the summary does not wait for the second to pass; this is needed when the
    // client's entry is about to go.
    if (!toujours && maintenant - pair.journalDepuis < std::chrono::seconds(1) && maintenant >= pair.journalDepuis) return;
    Journal("réseau : " + std::to_string(pair.journalRetenues) + " ligne(s) de plus sur le même client en 1 s, dont la dernière : " +
            pair.journalDerniere);
    pair.journalRetenues = 0;
    // The summary opens a new second itself, so lines that follow it closely are held back in
    // turn.
    pair.journalDepuis = maintenant;
}

void TransportENet::TraiterClient(ENetEvent& ev) {
    switch (ev.type) {
        // ENet's connection alone does not open the session: the state stays at Connexion until
        // the server has answered this presentation.
        case ENET_EVENT_TYPE_CONNECT: {
            Trame t;
            t.type = Type::Bonjour;
            t.version = identite_.versionProtocole;
            t.empreinte = identite_.empreinteRegles;
            t.texte = identite_.application;
            EnvoyerTrame(ev.peer, trames::Encoder(t));
            return;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
            // Tested before the state changes below. Ahead of acceptance the game has no session
            // to lose, and Rejoindre reports the failure itself.
            if (etat_ == EtatClient::Accepte) Deposer({0, {}});
            // The server disconnects right after a refusal; keeping Refuse lets the waiting call
            // report the reason instead of a lost connection.
            if (etat_ != EtatClient::Refuse) etat_ = EtatClient::Perdu;
            // ENet recycles the peer after this event, so the pointer must not be used again; the
            // sending calls test it.
            serveur_ = nullptr;
            joueurs_.clear();
            cv_.notify_all();
            return;
        case ENET_EVENT_TYPE_RECEIVE: {
            auto t = trames::Decoder(std::string_view(reinterpret_cast<const char*>(ev.packet->data), ev.packet->dataLength));
            if (!t) {
                Journal("réseau : trame illisible du serveur, abandonnée");
                return;
            }
            switch (t->type) {
                case Type::Accepte:
                    // Only a pending connection can be accepted, so an acceptance that comes after
                    // a refusal does not undo it.
                    if (etat_ == EtatClient::Connexion) etat_ = EtatClient::Accepte;
                    break;
                case Type::Refus:
                    etat_ = EtatClient::Refuse;
                    refus_ = t->nombre;
                    break;
                case Type::Identifiant:
                    // Zero in idRecu_ means that no identifier has come yet, so it is not accepted
                    // as one.
                    if (t->nombre > 0) idRecu_ = t->nombre;
                    break;
                case Type::Liste:
                    joueurs_ = std::move(t->joueurs);
                    Deposer({0, {}});
                    break;
                case Type::DonneesDe:
                    // Sender 0 marks the transport's own notices, and a game message carrying it
                    // would be taken for one.
                    if (t->nombre == 0) {
                        Journal("réseau : message du serveur sans expéditeur, abandonné");
                        break;
                    }
                    Deposer({t->nombre, std::move(t->octets)});
                    break;
                default:
                    Journal("réseau : trame inattendue du serveur, abandonnée");
                    break;
            }
            // Rejoindre and CreerJoueur check their own condition again when woken, so waking them
            // for any frame does no harm.
            cv_.notify_all();
            return;
        }
        default:
            return;
    }
}

bool TransportENet::Creer(const std::string& nom, int32_t joueursMax, const IdentiteJeu& identite,
                          ErreurTransport& erreur) {
    Fermer();
    ENetAddress a{ENET_HOST_ANY, static_cast<enet_uint16>(port_)};
    // Room is made for kJoueursMax connections whatever the session's own limit, so that a client
    // too many can connect and be told the session is full. One channel is used, and the zeros
    // leave the bandwidth unlimited.
    ENetHost* hote = enet_host_create(&a, kJoueursMax, 1, 0, 0);
    if (!hote) {
        erreur = Erreur(kErreurTransportAdresse, "le port " + std::to_string(port_) + " ne peut pas être ouvert");
        return false;
    }
    // Set before the thread starts, so that questions are answered from its first pass.
    hote->intercept = &TransportENet::Intercepter;
    {
        std::lock_guard verrou(m_);
        identite_ = identite;
        nomSession_ = nom.substr(0, kNomMax);
        joueursMax_ = (joueursMax <= 0 || joueursMax > kJoueursMax) ? kJoueursMax : joueursMax;
        prochainId_ = kPremierIdJoueur;
        joueurServeur_ = {};
        std::random_device hasard;
        // Drawn again for each session created; a client listing sessions recognises by it two
        // answers from the same one.
        jeton_ = (static_cast<uint64_t>(hasard()) << 32) ^ hasard();
    }
    return Demarrer(hote, Role::Serveur);
}

bool TransportENet::Rejoindre(const SessionListee& session, const IdentiteJeu& identite, ErreurTransport& erreur) {
    Fermer();
    ENetAddress a{};
    if (!LireAdresse(session.adresse, a)) {
        erreur = Erreur(kErreurTransportAdresse, "adresse de session illisible : " + session.adresse);
        return false;
    }
    ENetHost* hote = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!hote) {
        erreur = Erreur(kErreurTransportGenerale, "hôte ENet impossible à créer");
        return false;
    }
    // This only prepares the connection; the request leaves when the service thread first runs the
    // host.
    ENetPeer* pair = enet_host_connect(hote, &a, 1, 0);
    if (!pair) {
        enet_host_destroy(hote);
        erreur = Erreur(kErreurTransportGenerale, "connexion impossible à commencer");
        return false;
    }
    enet_peer_timeout(pair, 0, options_.delaiDeconnexionMinMs, options_.delaiDeconnexionMaxMs);
    {
        std::lock_guard verrou(m_);
        identite_ = identite;
        serveur_ = pair;
        // The state is reset before the thread starts. Done later, it could erase an answer
        // already received, or let the wait below end on what an earlier session left.
        etat_ = EtatClient::Connexion;
        refus_ = 0;
        idRecu_ = 0;
        joueurs_.clear();
    }
    Demarrer(hote, Role::Client);
    std::unique_lock verrou(m_);
    cv_.wait_for(verrou, std::chrono::milliseconds(options_.delaiReponseMs),
                 [&] { return etat_ != EtatClient::Connexion; });
    // Copied under the lock because Fermer resets the state. The lock is then released, as Fermer
    // joins the service thread, which needs it.
    const EtatClient etat = etat_;
    const int32_t refus = refus_;
    verrou.unlock();
    if (etat == EtatClient::Accepte) return true;
    Fermer();
    if (etat == EtatClient::Refuse) {
        erreur = Erreur(refus, TexteRefus(refus));
    } else if (etat == EtatClient::Perdu) {
        erreur = Erreur(kErreurTransportInjoignable, "le serveur " + session.adresse + " ne répond pas");
    } else {
        // The state is still Connexion here: the delay ran out with neither an answer nor a
        // disconnection.
        erreur = Erreur(kErreurTransportDelai, "pas de réponse du serveur " + session.adresse);
    }
    return false;
}

bool TransportENet::CreerJoueur(const std::string& nom, bool serveur, int32_t& id, ErreurTransport& erreur) {
    std::unique_lock verrou(m_);
    if (role_ == Role::Serveur) {
        // The server numbers its own player from the same counter as its clients', without any
        // exchange.
        joueurServeur_ = {prochainId_++, nom.substr(0, kNomMax), serveur ? kDrapeauJoueurServeur : 0u};
        id = joueurServeur_.id;
        DiffuserListe();
        return true;
    }
    if (role_ != Role::Client || etat_ != EtatClient::Accepte || !serveur_) {
        erreur = Erreur(kErreurTransportSansSession, "aucune session ouverte");
        return false;
    }
    Trame t;
    t.type = Type::Joueur;
    t.texte = nom.substr(0, kNomMax);
    // Cleared so that the wait below ends on the answer to this request and not on an earlier
    // identifier.
    idRecu_ = 0;
    EnvoyerTrame(serveur_, trames::Encoder(t));
    // Sends the frame now instead of at the service thread's next pass. The lock is held, so that
    // thread is not using the host.
    enet_host_flush(hote_);
    // The wait releases the lock, without which the service thread could not record the answer. It
    // also ends early if the connection is lost or refused.
    cv_.wait_for(verrou, std::chrono::milliseconds(options_.delaiReponseMs),
                 [&] { return idRecu_ != 0 || etat_ != EtatClient::Accepte; });
    if (idRecu_ == 0) {
        // The server refuses at this stage for the player's name. Any other end, a lost connection
        // included, is reported as a missing answer.
        if (etat_ == EtatClient::Refuse) erreur = Erreur(refus_, TexteRefus(refus_));
        else erreur = Erreur(kErreurTransportDelai, "le serveur n'a pas donné d'identifiant au joueur");
        return false;
    }
    id = idRecu_;
    return true;
}

bool TransportENet::ListerJoueurs(std::vector<JoueurSession>& joueurs, ErreurTransport&) {
    std::lock_guard verrou(m_);
    if (role_ == Role::Serveur) {
        joueurs = JoueursServeur();
    } else if (role_ == Role::Client && etat_ == EtatClient::Accepte) {
        // This is the last list the server sent; nothing is asked of it here.
        joueurs = joueurs_;
    } else {
        joueurs.clear();
    }
    return true;
}

// The sender argument is ignored: the server stamps its own player's identifier, and a client's is
// known from its connection.
bool TransportENet::Envoyer(int32_t, int32_t a, std::string_view octets, ErreurTransport& erreur) {
    if (octets.size() > kTailleMessageMax) {
        erreur = Erreur(kErreurTransportTropGrand, "message trop grand");
        return false;
    }
    std::lock_guard verrou(m_);
    Trame t;
    t.octets.assign(octets);
    if (role_ == Role::Serveur && joueurServeur_.id != 0) {
        t.type = Type::DonneesDe;
        t.nombre = joueurServeur_.id;
        const std::string trame = trames::Encoder(t);
        ENetPacket* p = enet_packet_create(trame.data(), trame.size(), ENET_PACKET_FLAG_RELIABLE);
        bool envoye = false;
        bool remis = a == kIdTous;
        for (const auto& pair : pairs_) {
            if (pair.joueur.id != 0 && (a == kIdTous || a == pair.joueur.id)) {
                if (enet_peer_send(pair.pair, 0, p) == 0) envoye = true;
                remis = true;
            }
        }
        if (!envoye) enet_packet_destroy(p);
        // An absent player is logged but is not an error, since it may have left while the game
        // was preparing the message.
        if (!remis) Journal("réseau : message pour le joueur absent " + std::to_string(a) + ", abandonné");
        Reveiller();
        return true;
    }
    if (role_ == Role::Client && etat_ == EtatClient::Accepte && serveur_ && idRecu_ != 0) {
        t.type = Type::Donnees;
        // On the way to the server the number is the addressee; in the frame the server passes on,
        // it is the sender.
        t.nombre = a;
        EnvoyerTrame(serveur_, trames::Encoder(t));
        Reveiller();
        return true;
    }
    erreur = Erreur(kErreurTransportSansSession, "aucune session ouverte");
    return false;
}

int32_t TransportENet::NombreMessages() {
    std::lock_guard verrou(m_);
    return static_cast<int32_t>(file_.Nombre());
}

bool TransportENet::Recevoir(MessageTransport& message, ErreurTransport& erreur) {
    std::lock_guard verrou(m_);
    if (!file_.Retirer(message)) {
        erreur = Erreur(kErreurTransportGenerale, "aucun message");
        return false;
    }
    return true;
}

bool TransportENet::Deconnecter(int32_t joueur) {
    std::lock_guard verrou(m_);
    // Connections without a player carry identifier 0, so 0 would pick one of them.
    if (role_ != Role::Serveur || joueur == 0) return false;
    const auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const auto& p) { return p.joueur.id == joueur; });
    if (it == pairs_.end()) return false;
    Journal("réseau : le joueur " + std::to_string(joueur) + " (" + Adresse(it->pair->address) + ") est déconnecté par le serveur");
    ViderJournalPair(*it, Maintenant(), true);
    // At once: no event of ENet's follows, the player is out of the list now.
    enet_peer_disconnect_now(it->pair, 0);
    pairs_.erase(it);
    DiffuserListe();
    Deposer({0, {}});
    Reveiller();
    return true;
}

double TransportENet::Silence(int32_t joueur) {
    std::lock_guard verrou(m_);
    if (role_ != Role::Serveur || joueur == 0 || !hote_) return 0;
    const auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const auto& p) { return p.joueur.id == joueur; });
    if (it == pairs_.end() || it->pair == nullptr) return 0;
    // ENet's milliseconds wrap around; a difference past a day is a time after now (none).
    const enet_uint32 ecart = enet_time_get() - it->pair->lastReceiveTime;
    // At 5000 ms with the last datagram at 3500 ms, the result is 1.5 s. If the last one is
    // stamped 5001, the subtraction gives 4294967295, which is past the bound, so 0 is returned.
    return ecart >= 86400000u ? 0.0 : ecart / 1000.0;
}

void TransportENet::Fermer() {
    // ENet does not allow two threads on one host, so the service thread has to be gone before the
    // calls below.
    Arreter();
    if (!hote_) return;
    if (role_ == Role::Serveur) {
        // Each client is sent one notice without waiting for a reply; one that misses it finds out
        // when its own delay runs out.
        for (const auto& p : pairs_) enet_peer_disconnect_now(p.pair, 0);
    } else if (serveur_) {
        enet_peer_disconnect_now(serveur_, 0);
    }
    enet_host_flush(hote_);
    Couper();
}

void TransportENet::Couper() {
    // Done before taking the lock, which the service thread needs in order to finish.
    Arreter();
    std::lock_guard verrou(m_);
    if (hote_) enet_host_destroy(hote_);
    hote_ = nullptr;
    role_ = Role::Aucun;
    // Destroying the host frees its peers, so the pointers held here and in serveur_ must go with
    // it.
    pairs_.clear();
    joueurServeur_ = {};
    serveur_ = nullptr;
    etat_ = EtatClient::Aucun;
    idRecu_ = 0;
    joueurs_.clear();
    // Messages not yet read are dropped, so the next session does not start with those of this
    // one.
    file_.Vider();
}

}  // namespace ostra
