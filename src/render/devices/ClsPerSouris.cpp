/*
 * Feeds two sources of button states through one edge detector per button. In full screen,
 * Positions takes the frame's device state and Clique then evaluates the buttons from that copy,
 * so Positions has to run first. In window mode Positions returns before reading, and the states
 * come through Definir_Clique instead.
 */
#include "render/devices/ClsPerSouris.h"

#include "render/devices/ClsPerEcran.h"

using namespace ostra;

void ClsPerSouris::Init(EntreesMoteur* di, const ClsPerEcran& Ecran) {
    di_ = di;
    modeFenetre_ = Ecran.Definir_ModeFenetre();
    etat_ = EtatSouris{};
    Actif = di_ != nullptr;
}

bool ClsPerSouris::Definir_Clique(int16_t NumeroBouton, bool ActiverClique) {
    if (!Valide(NumeroBouton)) return false;
    enfonce_[static_cast<size_t>(NumeroBouton)] = ActiverClique;
    // Each call counts as one update: down, down, up gives a press edge, then a hold, then a
    // release, so a second call within a frame already turns the press into a hold.
    ActualiserClique(NumeroBouton);
    return clique_[static_cast<size_t>(NumeroBouton)];
}

bool ClsPerSouris::Clique(int16_t NumeroBouton) {
    if (!Valide(NumeroBouton)) return false;
    return Definir_Clique(NumeroBouton, etat_.Boutons[static_cast<size_t>(NumeroBouton)] != 0);
}

void ClsPerSouris::ActualiserClique(int16_t NumeroBouton) {
    if (!Valide(NumeroBouton)) return;
    const auto n = static_cast<size_t>(NumeroBouton);
    clique_[n] = boutons_[n].Actualiser(enfonce_[n]);
}

bool ClsPerSouris::Maintenu_Enfonce(int16_t NumeroBouton) const {
    return Valide(NumeroBouton) && boutons_[static_cast<size_t>(NumeroBouton)].Maintenu();
}

bool ClsPerSouris::Bouton_Relache(int16_t NumeroBouton) const {
    return Valide(NumeroBouton) && boutons_[static_cast<size_t>(NumeroBouton)].Relache;
}

void ClsPerSouris::Centrer_curseur(float& X, float& Y, int16_t l, int16_t H) {
    X = static_cast<float>(l / 2.0);
    Y = static_cast<float>(H / 2.0);
}

void ClsPerSouris::Positions(float& X, float& Y, float& Z, int16_t MinX, int16_t MaxX, int16_t MinY, int16_t MaxY) {
    if (modeFenetre_) return;
    if (!Actif || di_ == nullptr) return;
    etat_ = di_->LireSourisImage();
    X += static_cast<float>(etat_.DX);
    Y += static_cast<float>(etat_.DY);
    Z += static_cast<float>(etat_.DZ);
    if (X < MinX) X = MinX;
    if (X > MaxX) X = MaxX;
    if (Y < MinY) Y = MinY;
    if (Y > MaxY) Y = MaxY;
}
