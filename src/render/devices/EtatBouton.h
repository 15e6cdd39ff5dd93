#pragma once
// The press / hold / release rule shared by the mouse buttons and the keypad buttons. Each update
// takes whether the button is down now. A button never seen down counts as up, so the first update
// of a run reports no release.
namespace ostra {

struct EtatBouton {
    bool Avant = true;    // up at the update before the last
    bool Haut = true;     // up at the last update
    bool Relache = false; // went up at the last update

    // Returns the press edge: down now, up at the update before.
    bool Actualiser(bool enfonce) {
        Relache = !enfonce && !Haut;
        Avant = Haut;
        Haut = !enfonce;
        return enfonce && Avant;
    }
    bool Maintenu() const { return !Avant && !Haut; }
};

}  // namespace ostra
