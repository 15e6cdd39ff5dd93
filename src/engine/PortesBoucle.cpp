/*
 * Decides when the frame loop may tick, draw or sleep. Demarrer sets both references; Mesurer must
 * then run before the gates are asked in a frame, since they use the times it stored, and TickFait
 * and AffichageFait move a reference to that same reading.
 */
#include "engine/PortesBoucle.h"

#include <algorithm>

void PortesBoucle::Demarrer(float maintenant) {
    TempsActuel = TempsDernierTick = TempsDernierAffichage = maintenant;
    TempsEcoule = TempsDepuisAffichage = 0;
}

void PortesBoucle::Mesurer(float maintenant) {
    TempsActuel = maintenant;
    TempsEcoule = TempsActuel - TempsDernierTick;
    TempsDepuisAffichage = TempsActuel - TempsDernierAffichage;
}

bool PortesBoucle::Ouverte(float ecoule, int16_t parSeconde) {
    // A rate below 1 is refused by the settings; here it would divide by zero: the gate stays open.
    if (parSeconde < 1) return true;
    const float periode = 1.0f / static_cast<float>(parSeconde);
    // At 50 per second the period is 0.02: 0.03 elapsed opens the gate, and so does the large
    // negative value left when the clock restarts at midnight.
    return ecoule > periode || ecoule < -periode;
}

bool PortesBoucle::PorteTick(int16_t vitesse, bool pause) const { return !pause && Ouverte(TempsEcoule, vitesse); }

bool PortesBoucle::PorteAffichage(int16_t fps, bool affichageRapide) const {
    return affichageRapide || Ouverte(TempsDepuisAffichage, fps);
}

double PortesBoucle::Attente(float maintenant, int16_t vitesse, bool pause, int16_t fps, bool affichageRapide) const {
    if (affichageRapide) return 0;
    auto reste = [maintenant](float reference, int16_t parSeconde) -> double {
        if (parSeconde < 1) return 0;
        const double ecoule = static_cast<double>(maintenant) - reference;
        // Past midnight the gate is open already.
        if (ecoule < 0) return 0;
        return 1.0 / parSeconde - ecoule;
    };
    double attente = reste(TempsDernierAffichage, fps);
    if (!pause) attente = std::min(attente, reste(TempsDernierTick, vitesse));
    // An overdue gate gives a negative remainder, which is raised to AttenteMin.
    return std::clamp(attente, AttenteMin, AttenteMax);
}
