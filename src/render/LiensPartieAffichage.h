#pragma once
// What the building of a new game asks of the display: its per-game resets (the day clock starts at its
// first hour, the floating numbers are emptied). The other links keep their own behaviour.
#include "engine/state/LiensPartie.h"

class AffichageMonde;

class LiensPartieAffichage : public ostra::LiensPartie {
public:
    explicit LiensPartieAffichage(AffichageMonde& affichage) : affichage_(affichage) {}
    void Reinitialiser_Affichage() override;

private:
    AffichageMonde& affichage_;
};
