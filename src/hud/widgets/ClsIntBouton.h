#pragma once
// One clickable place of the head-up display or of an information window: a rectangle of the
// screen with its enabled, visible and hovered states and the text of its tooltip. It draws nothing
// but its tooltip; the button pictures belong to the sprite sets and the hit tests to the HUD's
// dispatch, through Interieur_Rectangle.
#include <cstdint>
#include <string>

#include "hud/widgets/ClsIntMessage.h"
#include "platform/display/Surface.h"

// The tooltip look of the buttons, keys of Boutons [Boutons]. A HUD reads it once per construction
// and hands it to every button it makes, so an edit of the file reaches the next game's buttons.
struct ApparenceInfoBulle {
    bool AfficherInfoBulle = false;
    int16_t InfoBulleDecalageX = 0;
    int16_t InfoBulleDecalageY = 0;
    int32_t CouleurInfoBulle = 0;
    int32_t CouleurRectangleFond = 0;
    int16_t BordureRectangleFond = 0;

    // Reads the six keys through the shared settings reader (absent: false or 0).
    static ApparenceInfoBulle Lire();
};

// The point-in-rectangle test of every hit test: both edges belong to the rectangle, so a 32-pixel
// button answers on 33 columns and 33 rows.
inline bool Interieur_Rectangle(int32_t X, int32_t Y, int32_t Gauche, int32_t Haut, int32_t Largeur, int32_t Hauteur) {
    return int64_t{Gauche} <= X && X <= int64_t{Gauche} + Largeur && int64_t{Haut} <= Y &&
           Y <= int64_t{Haut} + Hauteur;
}

class ClsIntBouton {
public:
    // Reads the tooltip look from Boutons.
    ClsIntBouton();
    // Takes a look already read.
    explicit ClsIntBouton(const ApparenceInfoBulle& apparence) : apparence_(apparence) {}

    int32_t PositionX = 0;
    int32_t PositionY = 0;
    int16_t Largeur = 0;
    int16_t Hauteur = 0;
    bool Enabled = false;
    bool Visible = false;
    bool MouseOver = false;
    std::string InfoBulle;

    // Draws the tooltip near (X, Y) (surface coordinates), kept inside the view being drawn (from
    // OrigineVueX, OrigineVueY, LargeurVue × HauteurVue), unless tooltips are off or the
    // text is empty (a forced tooltip is drawn all the same). Leaves the surface's fore colour at
    // CouleurInfoBulle and its fill colour at CouleurRectangleFond.
    void Afficher_Info_Bulle(int32_t X, int32_t Y, const ClsIntMessage& Message, ostra::Surface& SurfBack,
                             bool ForcerAffichage) const;

    bool Definir_AfficherInfoBulle() const { return apparence_.AfficherInfoBulle; }
    // Sets this button's flag and writes it to Boutons for the buttons created afterwards.
    void Definir_AfficherInfoBulle(bool Valeur);

    const ApparenceInfoBulle& Apparence() const { return apparence_; }

    // The text area of a tooltip, in pixels: the longest line (its "#" or carriage return counted)
    // × 7 by the number of lines × 16, the lines cut where the text writer cuts them.
    struct Taille {
        int32_t Largeur;
        int32_t Hauteur;
    };
    static Taille Mesurer(const std::string& texte);

private:
    ApparenceInfoBulle apparence_;
};
