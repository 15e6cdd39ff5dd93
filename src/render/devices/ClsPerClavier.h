#pragma once
// The keyboard: read once per frame from the engine window's frame state (DirectInput scan codes),
// which brings every press and release the window received, one per frame (EntreesMoteur). It
// reports the modifiers and the arrows, one newly pressed key per frame (with a repeating variant
// for text entry), whether Escape is down, the text a key typed, and lets the numeric keypad act as
// a mouse.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/enginewindow/EntreesMoteur.h"
#include "render/devices/EtatBouton.h"

class ClsPerClavier {
public:
    // Scan codes the keyboard gives a meaning to.
    enum Code : uint8_t {
        Echap = 1, CtrlGauche = 29, ShiftGauche = 42, ShiftDroit = 54, AltGauche = 56, Pave7 = 71, Pave8 = 72,
        Pave9 = 73, Pave4 = 75, Pave5 = 76, Pave6 = 77, Pave1 = 79, Pave2 = 80, Pave3 = 81, Pave0 = 82,
        PavePoint = 83, PaveEntree = 156, CtrlDroit = 157, AltDroit = 184, Haut = 200, Gauche = 203, Droite = 205,
        Bas = 208,
    };
    // A text-entry key held down comes again after this many seconds.
    static constexpr double DelaiRepetition = 0.16;

    // `Vitesse` gives the game speed (logic ticks per second), which bounds the keypad cursor's step.
    explicit ClsPerClavier(std::function<int16_t()> Vitesse);

    // Reads from the engine window's key state from now on; the keypad clock starts now.
    void Init(ostra::EntreesMoteur& di);

    // Escape is down.
    bool Quitter();
    // Updates the modifier and arrow flags and returns the key pressed since the last call when no
    // key was down then, else 0. Keys are visited in code order and the first one down that is not a
    // modifier or an arrow is the key: flags of higher codes keep their values.
    int16_t Pression_Clavier(bool& Ctrl, bool& Shift, bool& Alt, bool& Haut, bool& Bas, bool& Gauche, bool& Droite);
    // Text entry: the arrows are ordinary keys (their flags are left alone). The key pressed in this
    // frame comes at once; the last key given, while it stays down, comes again every
    // DelaiRepetition seconds; a key pressed while another was held comes in its own frame too, so
    // that fast typing loses no letter, and once the key given is up nothing repeats.
    int16_t Pression_ClavierDialogue(bool& Ctrl, bool& Shift, bool& Alt, bool& Haut, bool& Bas, bool& Gauche,
                                     bool& Droite);
    // The key of a frame in a game: while the chat line is open (SaisieTexte) the text-entry read
    // follows the ordinary one, unless that one gave the chat key ToucheDialogue; a chat key the text
    // read gives (held, repeating) is no key.
    int16_t Pression_Clavier_Jeu(bool SaisieTexte, int16_t ToucheDialogue, bool& Ctrl, bool& Shift, bool& Alt,
                                 bool& Haut, bool& Bas, bool& Gauche, bool& Droite);
    // Keypad as mouse: 4 and 6 move X, 8 up and 2 or 5 down move Y, accelerating; 7 and 3 lower Z,
    // 1 and 9 raise it; the cursor stays inside the limits.
    void Positions(float& X, float& Y, float& Z, int16_t MinX, int16_t MaxX, int16_t MinY, int16_t MaxY);
    // Keypad buttons 0 (keypad 0), 1 (keypad Enter), 2 (keypad .): the press edge, updating the button.
    bool Clique(int16_t NumeroBouton);
    bool Maintenu_Enfonce(int16_t NumeroBouton) const;
    bool Bouton_Relache(int16_t NumeroBouton) const;
    // The text the last press of key Code typed on the player's layout; none when the window gave
    // no text with it.
    const std::string* Texte(int16_t Code) const;

private:
    const std::array<uint8_t, 256>& Etat() const;
    bool Enfoncee(uint8_t code) const { return Etat()[code] != 0; }
    // Visits the codes in order, updating Ctrl, Shift, Alt (and the arrows when given); the first
    // other key down, or 0.
    int16_t Chercher(bool& Ctrl, bool& Shift, bool& Alt, bool* Haut, bool* Bas, bool* Gauche, bool* Droite) const;

    std::function<int16_t()> vitesse_;
    ostra::EntreesMoteur* di_ = nullptr;
    std::array<ostra::EtatBouton, 3> boutons_{};
    bool aucuneToucheAvant_ = true;
    bool aucuneTouche_ = true;
    int16_t derniereTouche_ = 0;
    uint64_t imageLue_ = 0;
    float tempsDerniereTouche_ = 0;
    float vitesseX_ = 0, vitesseY_ = 0;
    float tempsPave_ = 0;
};
