#pragma once
// The engine window as the game sees it: a top-level window with one drawing area (Picture1) that
// shows the back surface, and the keyboard and mouse events it receives. The game presents a whole
// frame, lets the window system run once per frame, and reads what came in through a receiver.
// This header names no toolkit type; the Qt window and the headless one implement it.
#include <cstdint>
#include <string>

#include "platform/display/Surface.h"

namespace ostra {

// How the window is opened: a window whose drawing area is exactly Largeur × Hauteur and shows the
// back surface pixel for pixel, or a borderless full-screen window showing it scaled to fit.
struct ModeEcran {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    bool ModeFenetre = true;
    std::string Titre;
    friend bool operator==(const ModeEcran&, const ModeEcran&) = default;
};

// What the window hands to the game. Keys are DirectInput scan codes (1 Escape, 30 A on a QWERTY
// layout's position, 200 Up…); the window's own auto-repeat never reaches it. Buttons are 0 left,
// 1 right, 2 middle.
class RecepteurFenetre {
public:
    virtual ~RecepteurFenetre() = default;
    virtual void Touche(uint8_t code, bool enfoncee) = 0;
    // The text the key just pressed types on the player's layout (control characters left out; ""
    // for none), right after its press. A window that knows no text never calls it.
    virtual void Texte(uint8_t code, const std::string& texte) {
        (void)code;
        (void)texte;
    }
    // The window lost the keyboard: every key counts as up.
    virtual void ToutesTouchesRelachees() = 0;
    virtual void BoutonSouris(int bouton, bool enfonce) = 0;
    // Window mode: the pointer in pixels of the back surface (the drawing area's own coordinates).
    virtual void PositionSouris(int32_t x, int32_t y) = 0;
    // Full screen: relative motion, in pixels of the back surface.
    virtual void MouvementSouris(int32_t dx, int32_t dy) = 0;
    // Wheel turns, 120 per notch.
    virtual void Roulette(int32_t dz) = 0;
    // The player asked to close the window; it stays open until the game closes it.
    virtual void DemandeFermeture() = 0;
};

class FenetreMoteur {
public:
    virtual ~FenetreMoteur() = default;
    // Opens (or re-opens) the window in the given mode. False, with a reason, when the window
    // system cannot show it.
    virtual bool Ouvrir(const ModeEcran& mode, std::string& erreur) = 0;
    // Events go to this receiver (none: they are dropped).
    virtual void DefinirRecepteur(RecepteurFenetre* recepteur) = 0;
    // Shows the whole surface (of the size the window was opened with) until the next present.
    virtual void Presenter(const Surface& surface) = 0;
    // Lets the window system process its pending events once; they reach the receiver.
    virtual void TraiterEvenements() = 0;
    // Leaves full screen (the desktop as it was); nothing in window mode. Never fails.
    virtual void RestaurerAffichage() = 0;
    // Hides the window.
    virtual void Fermer() = 0;
};

// The rectangle of a screen of ecranL × ecranH where a frame of sourceL × sourceH is shown scaled to
// fit with its proportions kept, centred, bars left and right or above and below (letterboxing).
Rect CadreAjuste(int32_t sourceL, int32_t sourceH, int32_t ecranL, int32_t ecranH);

}  // namespace ostra
