#pragma once
// The network under a game session: sessions to list, create and join, the players of the open
// session, and reliable ordered messages between them. One peer creates the session and is its server;
// the others join it. A player's identifier is given by the server and tied to its connection: the
// sender of a received message is always the connection it came from, never something the message says.
//
// Two implementations: TransportENet (UDP through ENet, the server relaying between clients what the
// game lets peers send each other) and TransportBoucle (several peers in one process, for tests).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Encodage.h"

namespace ostra {

// What a peer must share with a session to join it.
struct IdentiteJeu {
    std::string application;  // sessions of another application are not listed
    uint32_t versionProtocole = 0;
    uint64_t empreinteRegles = 0;
};

// A failure: a number and a description, shown to the player as "number : description".
struct ErreurTransport {
    int32_t numero = 0;
    std::string description;
};

// Failure numbers every transport uses.
enum : int32_t {
    kErreurTransportGenerale = 1,
    kErreurTransportInjoignable = 2,    // the server did not answer
    kErreurTransportVersion = 3,        // refused: another protocol version
    kErreurTransportRegles = 4,         // refused: other rules data
    kErreurTransportComplet = 5,        // refused: the session is full
    kErreurTransportDelai = 6,          // no answer in time
    kErreurTransportSansSession = 7,    // nothing open to do this in
    kErreurTransportTropGrand = 8,      // a message above the size cap
    kErreurTransportApplication = 9,    // refused: another application
    kErreurTransportAdresse = 10,       // an address or port that cannot be used
    kErreurTransportNom = 11,           // refused: a player's name that is not a text (NomJoueurRecevable)
};

// Caps checked before anything is allocated for what a peer sends.
inline constexpr size_t kTailleMessageMax = 64 * 1024;   // one message's bytes
inline constexpr size_t kMessagesEnAttenteMax = 200000;  // waiting to be read by the game
inline constexpr int32_t kJoueursMax = 64;               // players of one session
inline constexpr size_t kNomMax = 256;                   // a session's or a player's name, in bytes

// A player's name as the server takes it from a joining peer: a text of at most kNomMax bytes, valid
// UTF-8 (what the lobby's text box sends) with no control character, as every text a peer sends. Its
// bytes go into the game's lists, messages and saved worlds as they stand.
inline bool NomJoueurRecevable(std::string_view nom) {
    if (nom.size() > kNomMax || !EstUtf8Valide(nom)) return false;
    for (size_t i = 0; i < nom.size(); ++i) {
        const auto u = static_cast<unsigned char>(nom[i]);
        if (u < 0x20 || u == 0x7F) return false;
        // U+0080 to U+009F, the controls of the second range.
        if (u == 0xC2 && i + 1 < nom.size() && static_cast<unsigned char>(nom[i + 1]) < 0xA0) return false;
    }
    return true;
}

inline constexpr int32_t kIdTous = 0;                    // addressee: every other player
inline constexpr uint32_t kDrapeauJoueurServeur = 256;   // flags of the server's player
inline constexpr int32_t kPremierIdJoueur = 1001;        // identifiers are given from here on

struct SessionListee {
    std::string nom;
    int32_t joueurs = 0;
    int32_t joueursMax = 0;
    std::string adresse;  // where to join it, in the transport's own form
};

struct JoueurSession {
    int32_t id = 0;
    std::string nom;
    uint32_t drapeaux = 0;
};

// expediteur 0: a notice of the transport itself (a player came or left), with no bytes.
struct MessageTransport {
    int32_t expediteur = 0;
    std::string octets;
};

class Transport {
public:
    virtual ~Transport() = default;

    // Names of the connections this transport offers (one: its own).
    virtual std::vector<std::string> Connexions() const = 0;
    // Where later listings and sessions go: the server's address ("" for the local network) and
    // the port (0 for the transport's default).
    virtual bool Initialiser(const std::string& adresse, int32_t port, ErreurTransport& erreur) = 0;
    // Sends the query of a listing; the answers are gathered by SessionsTrouvees.
    virtual bool DemanderSessions(const IdentiteJeu& identite, ErreurTransport& erreur) = 0;
    virtual bool SessionsTrouvees(std::vector<SessionListee>& sessions, ErreurTransport& erreur) = 0;
    // Opens a new session as its server. joueursMax counts every player, the server's included.
    virtual bool Creer(const std::string& nom, int32_t joueursMax, const IdentiteJeu& identite,
                       ErreurTransport& erreur) = 0;
    // Joins a listed session; a server with another version, rules or application refuses.
    virtual bool Rejoindre(const SessionListee& session, const IdentiteJeu& identite, ErreurTransport& erreur) = 0;
    // Creates the local player of the open session and answers its identifier.
    virtual bool CreerJoueur(const std::string& nom, bool serveur, int32_t& id, ErreurTransport& erreur) = 0;
    // The players of the open session, in the order the server gave them identifiers (empty when
    // no session is open or the server is gone).
    virtual bool ListerJoueurs(std::vector<JoueurSession>& joueurs, ErreurTransport& erreur) = 0;
    // Sends reliably, in order, to one player or to every other one (kIdTous). A message to a player
    // who has left is dropped (and logged); only a session that is gone fails.
    virtual bool Envoyer(int32_t de, int32_t a, std::string_view octets, ErreurTransport& erreur) = 0;
    // Messages waiting to be read, notices included.
    virtual int32_t NombreMessages() = 0;
    virtual bool Recevoir(MessageTransport& message, ErreurTransport& erreur) = 0;
    // The server drops the connection of one of its players (one that no longer plays): it leaves the
    // session as if it had cut it, and the other players are told. False when this is not a server or
    // no such player is connected to it.
    virtual bool Deconnecter(int32_t joueur) = 0;
    // Seconds since the server last heard anything of the connection of one of its players, the
    // transport's own keep-alive answers included: a program that runs answers them, one that stopped
    // without a word does not. 0 when this is not a server or no such player is connected to it.
    virtual double Silence(int32_t joueur) = 0;
    // Leaves the open session (a server ends it); never fails.
    virtual void Fermer() = 0;
};

}  // namespace ostra
