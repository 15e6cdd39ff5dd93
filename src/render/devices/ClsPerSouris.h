#pragma once
// The mouse: button states turned into press, hold and release, and in full screen the cursor moved
// by the mouse's relative motion, both read from the engine window's frame state (every press and
// release on its own frame, EntreesMoteur). In window mode the engine window reports the pointer's
// position and buttons itself and hands the buttons over with Definir_Clique.
#include <array>
#include <cstdint>

#include "platform/enginewindow/EntreesMoteur.h"
#include "render/devices/EtatBouton.h"

class ClsPerEcran;

class ClsPerSouris {
public:
    // The device is connected and read.
    bool Actif = false;

    // Reads the mouse from the engine window's input state from now on, in the screen's mode as it
    // is now (the mode the game's window was opened in). Without an input state, Actif is false.
    void Init(ostra::EntreesMoteur* di, const ClsPerEcran& Ecran);

    // Buttons 0 left, 1 right, 2 middle. Outside 0 to 2 nothing happens and the answers are false.
    // Takes ActiverClique as the button's state now; returns the press edge.
    bool Definir_Clique(int16_t NumeroBouton, bool ActiverClique);
    // Takes the state last read from the device; returns the press edge.
    bool Clique(int16_t NumeroBouton);
    // Updates the button from the state last given or read.
    void ActualiserClique(int16_t NumeroBouton);
    bool Maintenu_Enfonce(int16_t NumeroBouton) const;
    bool Bouton_Relache(int16_t NumeroBouton) const;

    void Centrer_curseur(float& X, float& Y, int16_t l, int16_t H);
    // Full screen only: adds the motion since the last read to X, Y and the wheel to Z, then keeps
    // X and Y inside the limits (Z is not limited).
    void Positions(float& X, float& Y, float& Z, int16_t MinX, int16_t MaxX, int16_t MinY, int16_t MaxY);

private:
    static bool Valide(int16_t n) { return n >= 0 && n <= 2; }

    ostra::EntreesMoteur* di_ = nullptr;
    bool modeFenetre_ = true;
    ostra::EtatSouris etat_;
    std::array<bool, 3> enfonce_{};
    std::array<bool, 3> clique_{};
    std::array<ostra::EtatBouton, 3> boutons_{};
};
