#pragma once
// The program's services of a game with the world drawing plugged in: the sprite sets loaded at the
// loading screen's steps, the world passes of each view (terrain, deposits, buildings, decors,
// treasures, characters, effects, the time of day, floating numbers) scrolled by the engine's camera,
// which calls them in its order, and the drawing's own animations stepped every tick.
#include "engine/loop/ServicesPartie.h"

class AffichageMonde;

class ServicesAffichage : public ServicesPartie {
public:
    explicit ServicesAffichage(AffichageMonde& affichage) : affichage_(affichage) {}
    // The engine's tick, whose camera gives each view's scrolling; set once the engine exists.
    const TickJeu* Tick = nullptr;

    void Charger_Affichage(int16_t pourcentage) override;
    void Animations_Affichage() override;
    void Dessiner_Passe(PasseVue passe, const VueMonde& vue, ostra::Surface& surface) override;
    bool Dessiner_Fond_Et_Terrain(const VueMonde& vue, ostra::Surface& surface) override;

private:
    AffichageMonde& affichage_;
};
