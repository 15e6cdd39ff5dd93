/*
 * Turns the keyboard image of EntreesMoteur into key presses, pointer movement on the numeric pad
 * and three emulated mouse buttons. Init must come first, as it supplies the device and starts the
 * movement clock. Chercher scans the current image; the Pression methods build on it and keep
 * state between calls, one reporting a press once and the other repeating a held key. Positions
 * likewise measures time from its previous call, so calling any of these more often changes what
 * they return.
 */
#include "render/devices/ClsPerClavier.h"

#include <cmath>
#include <stdexcept>

#include "base/Horloge.h"
#include "base/Valeurs.h"

using namespace ostra;

namespace {

constexpr double SecondesParJour = 86400.0;

// Seconds from `avant` to `maintenant` on the seconds-since-midnight clock, across midnight.
double Ecoule(float avant, float maintenant) {
    double t = double(maintenant) - double(avant);
    return t < 0 ? t + SecondesParJour : t;
}

// Indexed by button number: 0, 1 and 2.
constexpr uint8_t kCodesBoutons[3] = {ClsPerClavier::Pave0, ClsPerClavier::PaveEntree, ClsPerClavier::PavePoint};

}  // namespace

ClsPerClavier::ClsPerClavier(std::function<int16_t()> Vitesse) : vitesse_(std::move(Vitesse)) {}

void ClsPerClavier::Init(EntreesMoteur& di) {
    di_ = &di;
    // Without this the first Positions would measure its time from a moment before Init.
    tempsPave_ = Horloge::Timer();
}

const std::array<uint8_t, 256>& ClsPerClavier::Etat() const {
    if (di_ == nullptr) throw std::logic_error("ClsPerClavier: the keyboard is read before Init");
    return di_->ClavierImage();
}

bool ClsPerClavier::Quitter() { return Enfoncee(Echap); }

// Returns the lowest code held down that is neither a modifier nor a requested arrow, or 0. The
// scan stops there, so a modifier or arrow it has not reached keeps the caller's value; callers
// should set them beforehand.
int16_t ClsPerClavier::Chercher(bool& Ctrl, bool& Shift, bool& Alt, bool* Haut_, bool* Bas_, bool* Gauche_,
                               bool* Droite_) const {
    const auto& e = Etat();
    for (int code = 0; code < 256; ++code) {
        switch (code) {
            case CtrlGauche:
            // Either side's code computes both sides together, so the right key being up cannot
            // erase the left one. The continue moves on to the next code, which keeps modifiers
            // from being returned as keys.
            case CtrlDroit: Ctrl = e[CtrlGauche] != 0 || e[CtrlDroit] != 0; continue;
            case ShiftGauche:
            case ShiftDroit: Shift = e[ShiftGauche] != 0 || e[ShiftDroit] != 0; continue;
            case AltGauche:
            case AltDroit: Alt = e[AltGauche] != 0 || e[AltDroit] != 0; continue;
            default: break;
        }
        // With null arrows, as the dialogue variant passes, arrow keys are treated as ordinary
        // keys and can be returned.
        if (Haut_ != nullptr) {
            bool* fleche = code == Haut ? Haut_ : code == Bas ? Bas_ : code == Gauche ? Gauche_ : code == Droite ? Droite_ : nullptr;
            if (fleche != nullptr) {
                *fleche = e[static_cast<size_t>(code)] != 0;
                continue;
            }
        }
        if (e[static_cast<size_t>(code)] != 0) return static_cast<int16_t>(code);
    }
    return 0;
}

int16_t ClsPerClavier::Pression_Clavier(bool& Ctrl, bool& Shift, bool& Alt, bool& Haut_, bool& Bas_, bool& Gauche_,
                                        bool& Droite_) {
    const int16_t trouvee = Chercher(Ctrl, Shift, Alt, &Haut_, &Bas_, &Gauche_, &Droite_);
    aucuneToucheAvant_ = aucuneTouche_;
    aucuneTouche_ = trouvee == 0;
    // A key is reported only if the previous call found none. Calls that see nothing, A, A,
    // nothing return 0, A, 0, 0 once the keyboard was idle; a second key pressed while the first
    // is held is not reported.
    return aucuneToucheAvant_ ? trouvee : 0;
}

int16_t ClsPerClavier::Pression_ClavierDialogue(bool& Ctrl, bool& Shift, bool& Alt, bool&, bool&, bool&, bool&) {
    // Called for the modifiers alone; the key it finds is ignored and the arrow arguments stay
    // untouched.
    Chercher(Ctrl, Shift, Alt, nullptr, nullptr, nullptr, nullptr);
    const float maintenant = Horloge::Timer();
    // The frame's press, read once: a later read of the same frame sees none.
    const bool nouvelle = di_->NumeroImage() != imageLue_;
    imageLue_ = di_->NumeroImage();
    const uint8_t pressee = nouvelle ? di_->ToucheEnfonceeImage() : 0;
    if (pressee != 0 && Enfoncee(pressee)) {
        derniereTouche_ = pressee;
        tempsDerniereTouche_ = maintenant;
        return pressee;
    }
    // Releasing the key ends its repetition, so another key already held does not take over.
    if (derniereTouche_ == 0 || !Enfoncee(static_cast<uint8_t>(derniereTouche_))) {
        derniereTouche_ = 0;
        return 0;
    }
    // The same delay separates the press from the first repeat and each repeat from the next.
    if (Ecoule(tempsDerniereTouche_, maintenant) <= DelaiRepetition) return 0;
    tempsDerniereTouche_ = maintenant;
    return derniereTouche_;
}

int16_t ClsPerClavier::Pression_Clavier_Jeu(bool SaisieTexte, int16_t ToucheDialogue, bool& Ctrl, bool& Shift, bool& Alt,
                                            bool& Haut_, bool& Bas_, bool& Gauche_, bool& Droite_) {
    // Called even during text entry, so that its record of the previous call stays up to date.
    int16_t touche = Pression_Clavier(Ctrl, Shift, Alt, Haut_, Bas_, Gauche_, Droite_);
    if (!SaisieTexte || touche == ToucheDialogue) return touche;
    touche = Pression_ClavierDialogue(Ctrl, Shift, Alt, Haut_, Bas_, Gauche_, Droite_);
    // The dialogue key is reported only through the first call, once per press; its repeats are
    // hidden here.
    return touche == ToucheDialogue ? 0 : touche;
}

void ClsPerClavier::Positions(float& X, float& Y, float& Z, int16_t MinX, int16_t MaxX, int16_t MinY, int16_t MaxY) {
    const float maintenant = Horloge::Timer();
    const int16_t vitesseJeu = vitesse_ ? vitesse_() : 1;
    // Time is capped at one game frame, so a long pause does not make the pointer jump: at speed
    // 50 it is at most 0.02 s. A speed below 1 counts as 1, which avoids dividing by zero.
    const double t = std::min(Ecoule(tempsPave_, maintenant), 1.0 / std::max<int16_t>(vitesseJeu, 1));
    auto pas = [t](float& vitesse) {
        // The speed grows at each call while the step is capped. From 40 with t = 0.02, the first
        // step is 47.5 × 0.02 = 0.95 before conversion, and the cap is 450 × 0.02 = 9.
        vitesse += 7.5f;
        return std::min(VersEntier16(vitesse * t), VersEntier16(450.0 * t));
    };
    const bool p4 = Enfoncee(Pave4), p6 = Enfoncee(Pave6), p5 = Enfoncee(Pave5), p8 = Enfoncee(Pave8),
               p2 = Enfoncee(Pave2);
    if (p4 || p6) {
        const int16_t d = pas(vitesseX_);
        // With both held, 4 wins over 6; below, 8 wins over 5 and 2, which both move down.
        X += p4 ? -d : d;
    }
    if (p5 || p8 || p2) {
        const int16_t d = pas(vitesseY_);
        Y += p8 ? -d : d;
    }
    // Z changes only while no movement key is held. The speeds also return to 40 only here, so
    // changing direction without letting go keeps the speed gained.
    if (!p4 && !p5 && !p6 && !p8 && !p2) {
        if (Enfoncee(Pave3) || Enfoncee(Pave7)) {
            Z -= static_cast<float>(5.0 * t);
        } else if (Enfoncee(Pave1) || Enfoncee(Pave9)) {
            Z += static_cast<float>(5.0 * t);
        }
        vitesseX_ = vitesseY_ = 40;
    }
    if (X < MinX) {
        X = MinX;
    } else if (X > MaxX) {
        X = MaxX;
    }
    if (Y < MinY) {
        Y = MinY;
    } else if (Y > MaxY) {
        Y = MaxY;
    }
    // Updated even without movement, so idle time is not added to the next step.
    tempsPave_ = maintenant;
}

bool ClsPerClavier::Clique(int16_t NumeroBouton) {
    if (NumeroBouton < 0 || NumeroBouton > 2) return false;
    // Updates the button's stored state, which Maintenu_Enfonce and Bouton_Relache then read
    // without looking at the keyboard.
    return boutons_[static_cast<size_t>(NumeroBouton)].Actualiser(Enfoncee(kCodesBoutons[NumeroBouton]));
}

bool ClsPerClavier::Maintenu_Enfonce(int16_t NumeroBouton) const {
    return NumeroBouton >= 0 && NumeroBouton <= 2 && boutons_[static_cast<size_t>(NumeroBouton)].Maintenu();
}

bool ClsPerClavier::Bouton_Relache(int16_t NumeroBouton) const {
    return NumeroBouton >= 0 && NumeroBouton <= 2 && boutons_[static_cast<size_t>(NumeroBouton)].Relache;
}

// Gives null before Init, for a code outside 1 to 255 and for a key without text, so callers must
// test the result.
const std::string* ClsPerClavier::Texte(int16_t Code) const {
    if (di_ == nullptr || Code <= 0 || Code > 255) return nullptr;
    const auto& t = di_->TexteTouche(static_cast<uint8_t>(Code));
    return t ? &*t : nullptr;
}
