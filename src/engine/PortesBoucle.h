#pragma once
// The two gates of the frame loop, on the seconds-since-midnight clock (single precision):
//   - the tick gate opens when the time since the last tick exceeds 1/speed (or is below its negative,
//     when the clock went past midnight) and the game is not paused; at most one tick per frame, a late
//     frame runs no extra tick;
//   - the display gate opens when fast display is on, or when the time since the last drawing exceeds
//     1/FPS (or is below its negative). It is measured from the last drawing, not from the last tick,
//     so a frame rate below the game speed still draws at its own rate.
// Between gates the loop sleeps until the nearer one can open instead of spinning; no gate moves.
#include <cstdint>

class PortesBoucle {
public:
    // The longest sleep between two frames, so that window events still run often.
    static constexpr double AttenteMax = 0.05;
    // The shortest: the clock reads in steps (a few milliseconds late in the day), and a loop waiting
    // for the next step would otherwise spin.
    static constexpr double AttenteMin = 0.001;

    // Both references start now (a new game).
    void Demarrer(float maintenant);
    // Frame step 2: the clock is read once and serves both gates of the frame.
    void Mesurer(float maintenant);

    bool PorteTick(int16_t vitesse, bool pause) const;
    bool PorteAffichage(int16_t fps, bool affichageRapide) const;
    // The tick ran / the frame was drawn: it becomes the reference of its gate.
    void TickFait() { TempsDernierTick = TempsActuel; }
    void AffichageFait() { TempsDernierAffichage = TempsActuel; }

    // Seconds the loop may sleep before a gate can open, measured at `maintenant`: 0 when fast
    // display is on, else between AttenteMin and AttenteMax.
    double Attente(float maintenant, int16_t vitesse, bool pause, int16_t fps, bool affichageRapide) const;

    float TempsActuel = 0;
    float TempsDernierTick = 0;
    float TempsDernierAffichage = 0;
    // Time since the last tick, as measured at step 2.
    float TempsEcoule = 0;
    // Time since the last drawing, as measured at step 2.
    float TempsDepuisAffichage = 0;

private:
    static bool Ouverte(float ecoule, int16_t parSeconde);
};
