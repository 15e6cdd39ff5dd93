#pragma once
// The game's network over ENet (UDP): one reliable ordered channel. The server listens on one port,
// answers listing queries on that same port, checks each joining peer's protocol version, rules and
// application, gives each player its identifier, relays to the other clients what the game lets peers
// send each other (capped in size and rate), and stamps every relayed message with the identifier of
// the connection it came from. A service thread inside the transport keeps the connections alive and
// fills the queue the game polls.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/network/FileMessages.h"
#include "platform/network/Transport.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace ostra {

struct OptionsENet {
    uint32_t delaiReponseMs = 5000;          // longest wait for a join or a player's identifier
    uint32_t delaiDeconnexionMinMs = 5000;   // a silent peer is dropped after this ...
    uint32_t delaiDeconnexionMaxMs = 15000;  // ... and at the latest after this
    // What the server relays from a client to the other clients: the messages this accepts (the game
    // gives its rule: peers send each other chat lines only); without it, nothing. A client's relays
    // are capped in size and in rate: relaisRafale at once, then relaisParSeconde a second. A message
    // to everybody that is refused for its size or rate reaches nobody.
    std::function<bool(std::string_view octets)> relayable;
    size_t relaisOctetsMax = 4096;
    double relaisParSeconde = 10;
    double relaisRafale = 20;
    // The clock of the relay caps (tests); the steady clock when empty.
    std::function<std::chrono::steady_clock::time_point()> horloge;
    // Where the transport's lines of the log go (tests); the program's log when empty. Called from the
    // transport's service thread too.
    std::function<void(const std::string& ligne)> journal;
};

class TransportENet : public Transport {
public:
    static constexpr int32_t kPortParDefaut = 47624;

    explicit TransportENet(OptionsENet options = {});
    ~TransportENet() override;
    TransportENet(const TransportENet&) = delete;
    TransportENet& operator=(const TransportENet&) = delete;

    std::vector<std::string> Connexions() const override;
    bool Initialiser(const std::string& adresse, int32_t port, ErreurTransport& erreur) override;
    bool DemanderSessions(const IdentiteJeu& identite, ErreurTransport& erreur) override;
    bool SessionsTrouvees(std::vector<SessionListee>& sessions, ErreurTransport& erreur) override;
    bool Creer(const std::string& nom, int32_t joueursMax, const IdentiteJeu& identite, ErreurTransport& erreur) override;
    bool Rejoindre(const SessionListee& session, const IdentiteJeu& identite, ErreurTransport& erreur) override;
    bool CreerJoueur(const std::string& nom, bool serveur, int32_t& id, ErreurTransport& erreur) override;
    bool ListerJoueurs(std::vector<JoueurSession>& joueurs, ErreurTransport& erreur) override;
    bool Envoyer(int32_t de, int32_t a, std::string_view octets, ErreurTransport& erreur) override;
    int32_t NombreMessages() override;
    bool Recevoir(MessageTransport& message, ErreurTransport& erreur) override;
    bool Deconnecter(int32_t joueur) override;
    // From ENet's own time of the peer's last datagram: ENet pings a peer it has heard nothing of for
    // half a second, so a program that runs is heard at least that often.
    double Silence(int32_t joueur) override;
    void Fermer() override;

    // Drops the connection without a word to the other peers, as a crash or a cut cable would.
    void Couper();

private:
    enum class Role { Aucun, Serveur, Client };
    enum class EtatClient { Aucun, Connexion, Accepte, Refuse, Perdu };
    struct PairServeur {
        _ENetPeer* pair = nullptr;
        bool accepte = false;
        JoueurSession joueur;  // id 0 until its player is created
        std::chrono::steady_clock::time_point arrivee;
        // The relay caps: the messages it may still have relayed at once, as of `instantRelais`.
        double jetons = -1;
        std::chrono::steady_clock::time_point instantRelais;
        // Its lines of the log (refused relays, unreadable or unexpected frames): one a second, the
        // others of that second counted, and the last of them kept to be written with the count.
        bool journalEcrit = false;
        std::chrono::steady_clock::time_point journalDepuis;
        int32_t journalRetenues = 0;
        std::string journalDerniere;
    };

    bool Demarrer(_ENetHost* hote, Role role);
    void Arreter();
    void Boucle();
    void Traiter(_ENetEvent& evenement);
    void RenvoyerRetardataires();
    void TraiterServeur(_ENetEvent& evenement);
    void TraiterClient(_ENetEvent& evenement);
    void RecevoirServeur(PairServeur& pair, std::string_view octets);
    // Whether a client's message may go on to other clients (logs a refusal once a second per client).
    enum class Relais { Permis, Interdit, Refuse };
    Relais RelaisPermis(PairServeur& pair, std::string_view octets);
    // A line of the log about a client, within its limit of one a second.
    void JournalPair(PairServeur& pair, const std::string& ligne);
    // Writes the count of a client's lines held back, once their second is over (`toujours`: whatever
    // the time, the client is leaving).
    void ViderJournalPair(PairServeur& pair, std::chrono::steady_clock::time_point maintenant, bool toujours);
    std::chrono::steady_clock::time_point Maintenant() const;
    bool Repondre(std::string_view datagramme);
    void EnvoyerTrame(_ENetPeer* pair, const std::string& octets);
    void Reveiller();
    void DiffuserListe();
    std::vector<JoueurSession> JoueursServeur() const;
    void Deposer(MessageTransport message);
    void Journal(const std::string& ligne) const;
    static int Intercepter(_ENetHost* hote, _ENetEvent* evenement);

    OptionsENet options_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    _ENetHost* hote_ = nullptr;
    std::thread fil_;
    std::atomic<bool> arret_{false};
    int reveil_ = -1;         // wakes the service thread when the game has queued something to send
    bool reveille_ = false;
    Role role_ = Role::Aucun;

    std::string adresse_;
    int32_t port_ = kPortParDefaut;
    int sonde_ = -1;
    std::string applicationListee_;
    std::vector<SessionListee> trouvees_;
    std::vector<uint64_t> jetonsTrouves_;
    uint64_t jeton_ = 0;

    IdentiteJeu identite_;
    std::string nomSession_;
    int32_t joueursMax_ = 0;
    std::vector<PairServeur> pairs_;
    JoueurSession joueurServeur_;
    int32_t prochainId_ = kPremierIdJoueur;

    _ENetPeer* serveur_ = nullptr;
    EtatClient etat_ = EtatClient::Aucun;
    int32_t refus_ = 0;
    int32_t idRecu_ = 0;
    std::vector<JoueurSession> joueurs_;

    FileMessages file_;
};

}  // namespace ostra
