#pragma once
// The program's services of a game with the world drawing plugged in: the sprite sets loaded at the
// loading screen's steps, each view drawn by the world passes (terrain, deposits, buildings, decors,
// treasures, characters) scrolled by the engine's camera, and the drawing's own animations stepped
// every tick. What other parts of the game draw (markers, effects, speech, the interface) keeps the
// markers of the services it derives from.
#include "engine/ServicesPartie.h"

class AffichageMonde;

class ServicesAffichage : public ServicesPartie {
public:
    explicit ServicesAffichage(AffichageMonde& affichage) : affichage_(affichage) {}
    // The engine's tick, whose camera gives each view's scrolling; set once the engine exists.
    const TickJeu* Tick = nullptr;

    void Charger_Affichage(int16_t pourcentage) override;
    void Dessiner_Vue(int16_t joueur, ostra::Surface& surface) override;
    void Animations_Affichage() override;
    void Dessiner_Passe(PasseVue passe, const VueMonde& vue, ostra::Surface& surface) override;

private:
    AffichageMonde& affichage_;
};
