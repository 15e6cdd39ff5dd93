#pragma once
// The yes/no box of a head-up display: a 320 × 160 skin centred on the player's screen area, a
// question and two 32 × 32 buttons, yes (menu sheet column 2) and no (column 3). Each HUD makes and
// loads its own box when it is built. Yes quits the game (category 0: FinPartie, then the game's end
// steps) or queues the attack on the allies (category 1); no closes the box and resumes the game when
// the menu had paused it.
#include <cstdint>
#include <string>

#include "hud/ClsAffFenetre.h"
#include "hud/widgets/ClsAffBouton.h"
#include "hud/widgets/ClsIntBouton.h"
#include "hud/widgets/ClsIntMessage.h"
#include "platform/display/Surface.h"

class ClsInterface;
class ClsJeuPerso;

class ClsIntConfirmation {
public:
    explicit ClsIntConfirmation(const ApparenceInfoBulle& apparence = ApparenceInfoBulle::Lire());

    bool Affiche = false;
    std::string Message;
    int16_t Categorie = 0;  // what yes does: 0 quit, 1 attack the allies
    int32_t PositionX = 0;
    int32_t PositionY = 0;
    bool Visible = false;

    // Loads the skin and the menu button sheet.
    void Init();
    // Opens the box over the area LargeurEcran × HauteurEcran moved by the offsets.
    void Afficher_Fenetre(int16_t Indice, const std::string& ValMessage, int32_t DecalageX, int32_t DecalageY,
                          int32_t LargeurEcran, int32_t HauteurEcran);
    void Afficher(ostra::Surface& SurfBack, const ClsIntMessage& Texte);
    // Hit test of button Numero (0 yes, 1 no), which also sets its hover state.
    bool Interieur_Boutons(int16_t Numero, float X, float Y);
    int16_t Definir_LBoutonsChoix() const { return 1; }
    // Yes: carries out the category for the HUD's character, then closes the box.
    void Valider(const ClsJeuPerso& Perso);
    // No: closes the box; when the HUD's menu button is on it is pressed again (the pause ends).
    void Annuler(ClsInterface& Interface, int16_t NoJoueur);

    const ClsIntBouton& Bouton(int16_t Numero) const { return boutons_[Numero == 0 ? 0 : 1]; }
    int32_t MessageX() const { return messageX_; }
    int32_t MessageY() const { return messageY_; }

private:
    ClsAffFenetre skin_;
    ClsAffBouton boutonsMenu_;
    ClsIntBouton boutons_[2];
    int32_t messageX_ = 0;
    int32_t messageY_ = 0;
};
