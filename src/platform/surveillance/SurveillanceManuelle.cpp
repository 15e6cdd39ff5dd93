/*
 * Queues the changes a test reports and notes a loss apart; Relever hands over both and resets
 * them, so each is heard once.
 */
#include "platform/surveillance/SurveillanceManuelle.h"

#include <algorithm>

namespace ostra {

bool SurveillanceManuelle::Surveiller(const std::filesystem::path& dossier) {
    if (refuser) return false;
    if (std::find(dossiers.begin(), dossiers.end(), dossier) == dossiers.end()) dossiers.push_back(dossier);
    return true;
}

bool SurveillanceManuelle::ChangementsEnAttente() const { return perte_ || !enAttente_.empty(); }

bool SurveillanceManuelle::Relever(std::vector<Changement>& changements) {
    changements.insert(changements.end(), enAttente_.begin(), enAttente_.end());
    enAttente_.clear();
    // Read before the flag is cleared: a loss makes one call return false, and the next returns
    // true again.
    bool complet = !perte_;
    perte_ = false;
    return complet;
}

void SurveillanceManuelle::Signaler(Changement changement) { enAttente_.push_back(std::move(changement)); }
void SurveillanceManuelle::SignalerPerte() { perte_ = true; }

}  // namespace ostra
