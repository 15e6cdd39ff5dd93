#pragma once
// The messages received and not yet read by the game, in arrival order. A game that stops reading
// (a server busy loading, a stalled client) must not grow without bound: the file holds at most
// kMessagesEnAttenteMax messages and kOctetsEnAttenteMax bytes, and drops what comes beyond, logging
// the first message dropped from each sender (one line per peer, not one per message).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>

#include "platform/network/Transport.h"

namespace ostra {

inline constexpr size_t kOctetsEnAttenteMax = 32 * 1024 * 1024;

class FileMessages {
public:
    // False when the message was dropped for lack of room.
    bool Deposer(MessageTransport message);
    // The oldest message; false when there is none.
    bool Retirer(MessageTransport& message);
    void Vider();
    size_t Nombre() const { return file_.size(); }
    size_t Octets() const { return octets_; }

private:
    std::deque<MessageTransport> file_;
    size_t octets_ = 0;
    std::set<int32_t> signales_;
};

}  // namespace ostra
