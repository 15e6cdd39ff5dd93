/*
 * A bounded first-in, first-out queue with a running byte total, raised by Deposer and lowered by
 * Retirer for the same payload.
 */
#include "platform/network/FileMessages.h"

#include <string>
#include <utility>

#include "base/Erreurs.h"

namespace ostra {

bool FileMessages::Deposer(MessageTransport message) {
    const size_t taille = message.octets.size();
    if (file_.size() >= kMessagesEnAttenteMax || octets_ + taille > kOctetsEnAttenteMax) {
        // The insertion succeeds only for a sender not yet in the set, so each is logged once
        // until Vider empties it.
        if (signales_.insert(message.expediteur).second) {
            Journaliser("réseau : file de messages pleine (" + std::to_string(file_.size()) + " messages, " +
                        std::to_string(octets_) + " octets), messages du joueur " +
                        std::to_string(message.expediteur) + " abandonnés");
        }
        return false;
    }
    octets_ += taille;
    file_.push_back(std::move(message));
    return true;
}

bool FileMessages::Retirer(MessageTransport& message) {
    if (file_.empty()) return false;
    message = std::move(file_.front());
    file_.pop_front();
    // Read from the destination, since the payload has been moved out of the queue.
    octets_ -= message.octets.size();
    return true;
}

void FileMessages::Vider() {
    file_.clear();
    octets_ = 0;
    signales_.clear();
}

}  // namespace ostra
