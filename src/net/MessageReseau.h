#pragma once
// The one record every network message of the game is: the kind, the code within the kind, two
// numbers and two texts, written and read in this order (16-bit, 16-bit, 32-bit, 32-bit, text, text).
// An empty text travels as one blank. Numbers are little-endian; a text is its byte length (32 bits)
// then its UTF-8 bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostra::net {

struct MessageReseau {
    int16_t Categorie1 = 0;
    int16_t Categorie2 = 0;
    int32_t Indice1 = 0;
    int32_t Indice2 = 0;
    std::string Var1;
    std::string Var2;

    bool operator==(const MessageReseau&) const = default;
};

// Longest text a message may carry, in bytes.
inline constexpr size_t kTexteMessageMax = 16 * 1024;

// The bytes of a record; nothing when a text is longer than kTexteMessageMax. Empty texts are
// written as " ".
std::optional<std::string> EncoderMessage(const MessageReseau& message);
// The record in those bytes; nothing when they are not exactly one record (too short, extra bytes,
// a text longer than the cap or not valid UTF-8).
std::optional<MessageReseau> DecoderMessage(std::string_view octets);

// Whether the server relays these bytes from one client to the others: the only record peers send
// each other is a chat line (kind 0); everything else a client sends is for the server alone.
bool RelaisEntrePairs(std::string_view octets);

}  // namespace ostra::net
