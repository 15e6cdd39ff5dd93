#pragma once
// What ENet peers say to each other under the game's messages: the join (version, rules, application),
// the players of the session, and the game's messages with their addressee or their true sender; and
// the two datagrams of a session listing. Every reader checks lengths and counts before it allocates.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/network/Transport.h"

namespace ostra::trames {

enum class Type : uint8_t {
    Bonjour = 1,      // client: version, rules fingerprint, application
    Accepte = 2,      // server: the join is accepted
    Refus = 3,        // server: nombre = failure number
    Joueur = 4,       // client: texte = the player's name
    Identifiant = 5,  // server: nombre = the identifier given to the client's player
    Liste = 6,        // server: the players of the session
    Donnees = 7,      // client: nombre = addressee, octets = the message
    DonneesDe = 8,    // server: nombre = true sender, octets = the message
};

struct Trame {
    Type type = Type::Accepte;
    uint32_t version = 0;
    uint64_t empreinte = 0;
    int32_t nombre = 0;
    std::string texte;
    std::vector<JoueurSession> joueurs;
    std::string octets;
};

std::string Encoder(const Trame& trame);
std::optional<Trame> Decoder(std::string_view octets);

// Listing: a question naming the application, answered by every server of that application. The
// question is padded with zeros to kTailleQuestion bytes, and a server answers only a question at
// least as long as its answer, so that a forged sender address cannot be sent more than was asked.
inline constexpr size_t kTailleQuestion = 512;
std::string Question(std::string_view application);
std::optional<std::string> LireQuestion(std::string_view datagramme);
// jeton: drawn by the server when it opens its session, so that a server heard on two addresses
// (the local network and the loopback) is listed once.
std::string Reponse(std::string_view application, const SessionListee& session, uint64_t jeton);
std::optional<SessionListee> LireReponse(std::string_view datagramme, std::string_view application,
                                         uint64_t* jeton = nullptr);

}  // namespace ostra::trames
