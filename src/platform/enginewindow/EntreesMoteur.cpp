#include "platform/enginewindow/EntreesMoteur.h"

#include "base/Valeurs.h"

namespace ostra {

void EntreesMoteur::Touche(uint8_t code, bool enfoncee) { clavier_[code] = enfoncee ? Enfoncee : 0; }

void EntreesMoteur::ToutesTouchesRelachees() { clavier_.fill(0); }

void EntreesMoteur::BoutonSouris(int bouton, bool enfonce) {
    if (bouton < 0 || bouton >= 3) return;
    boutons_[static_cast<size_t>(bouton)] = enfonce ? Enfoncee : 0;
}

void EntreesMoteur::PositionSouris(int32_t x, int32_t y) {
    x_ = x;
    y_ = y;
}

// Sums are kept wide and handed over clamped, so that no flood of events can wrap them.
void EntreesMoteur::MouvementSouris(int32_t dx, int32_t dy) {
    dx_ += dx;
    dy_ += dy;
}

void EntreesMoteur::Roulette(int32_t dz) { dz_ += dz; }

void EntreesMoteur::DemandeFermeture() { fermeture_ = true; }

EtatSouris EntreesMoteur::LireSouris() {
    EtatSouris e;
    e.DX = Borner32(dx_);
    e.DY = Borner32(dy_);
    e.DZ = Borner32(dz_);
    e.Boutons = boutons_;
    dx_ = dy_ = dz_ = 0;
    return e;
}

bool EntreesMoteur::BoutonEnfonce(int bouton) const {
    return bouton >= 0 && bouton < 3 && boutons_[static_cast<size_t>(bouton)] != 0;
}

bool EntreesMoteur::PrendreDemandeFermeture() {
    bool f = fermeture_;
    fermeture_ = false;
    return f;
}

void EntreesMoteur::Reinitialiser() { *this = EntreesMoteur(); }

}  // namespace ostra
