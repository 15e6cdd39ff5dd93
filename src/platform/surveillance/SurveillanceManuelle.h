#pragma once
// A watcher that hears of nothing by itself: a test reports changes with Signaler, and may have it
// refuse every folder, as a system without watching or past its limit does.
#include "platform/surveillance/SurveillanceDossiers.h"

namespace ostra {

class SurveillanceManuelle : public SurveillanceDossiers {
public:
    bool Surveiller(const std::filesystem::path& dossier) override;
    bool ChangementsEnAttente() const override;
    bool Relever(std::vector<Changement>& changements) override;

    void Signaler(Changement changement);
    // The next Relever says that changes were lost.
    void SignalerPerte();

    bool refuser = false;
    std::vector<std::filesystem::path> dossiers;  // the folders watched, in order

private:
    std::vector<Changement> enAttente_;
    bool perte_ = false;
};

}  // namespace ostra
