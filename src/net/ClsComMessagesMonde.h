#pragma once
// What the world receivers share (ClsComMessagesMonde.cpp, ClsComMessagesPerso.cpp): the refusal a
// receiver throws when a record does not fit this peer's world, the reading of a record's texts by its
// code's entry, and the sane limits of the counts a peer may ask for.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "net/CodecMessages.h"
#include "net/MessageReseau.h"

namespace ostra::net::reception {

// A record that does not fit: the receiver stops at the failing step; what it set before stays set.
class Refus : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most characters (with their houses) and fiefs (with their castles) a peer may ask this one to
// hold: far above any game, far below what would exhaust the memory.
inline constexpr int32_t kPersosMax = 4096;
inline constexpr int32_t kFiefsMax = 256;
// The most deposits, treasure piles and decors.
inline constexpr int32_t kElementsMax = 32767;

// The first or second text of a record, converted by its code's entry; Refus when it does not convert.
Valeur Var1(const MessageReseau& m, const DefinitionCode& d);
Valeur Var2(const MessageReseau& m, const DefinitionCode& d);

// Refus unless min <= v <= max (quoi names the value in the log).
int64_t Borne(int64_t v, int64_t min, int64_t max, const char* quoi);

}  // namespace ostra::net::reception
