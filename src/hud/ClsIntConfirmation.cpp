/*
 * Runs a yes/no box from opening to answer. Afficher_Fenetre stores the category and question and
 * works out every position once; Afficher and Interieur_Boutons then reuse those positions, and
 * Valider or Annuler clears Affiche. Init has to load the pictures before the first draw. Drawing
 * and hit testing don't check Affiche, so that is left to the caller.
 */
#include "hud/ClsIntConfirmation.h"

#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"
#include "engine/ModCommandes.h"
#include "hud/ClsInterface.h"

ClsIntConfirmation::ClsIntConfirmation(const ApparenceInfoBulle& apparence) : boutons_{ClsIntBouton(apparence), ClsIntBouton(apparence)} {
    skin_.Definir_Nombre_Sprites(1);
    skin_.Definir_Image(0, "Fenêtre-Confirmation");
}

void ClsIntConfirmation::Init() {
    skin_.Charger();
    boutonsMenu_.Charger(7);
}

void ClsIntConfirmation::Afficher_Fenetre(int16_t Indice, const std::string& ValMessage, int32_t DecalageX,
                                          int32_t DecalageY, int32_t LargeurEcran, int32_t HauteurEcran) {
    Categorie = Indice;
    Message = ValMessage;
    Affiche = true;
    // Half the space left around the 320 × 160 skin goes before it: a 640 × 480 area with no
    // offset puts the box at (160, 160).
    PositionX = ostra::VersEntier32((static_cast<double>(LargeurEcran) - 320) / 2 + DecalageX);
    PositionY = ostra::VersEntier32((static_cast<double>(HauteurEcran) - 160) / 2 + DecalageY);
    // The sums are made in 64 bits so that a position near the 32-bit limit can't overflow before
    // Borner32. With the box at x 160 the buttons start at 224 and 384, each 64 pixels from its
    // side of the skin.
    boutons_[0].PositionX = ostra::Borner32(int64_t{PositionX} + 64);
    boutons_[0].PositionY = ostra::Borner32(int64_t{PositionY} + 100);
    boutons_[1].PositionX = ostra::Borner32(int64_t{PositionX} + 224);
    boutons_[1].PositionY = ostra::Borner32(int64_t{PositionY} + 100);
    messageX_ = ostra::Borner32(int64_t{PositionX} + 16);
    messageY_ = ostra::Borner32(int64_t{PositionY} + 16);
}

void ClsIntConfirmation::Afficher(ostra::Surface& SurfBack, const ClsIntMessage& Texte) {
    skin_.Afficher(PositionX, PositionY, SurfBack, 0);
    for (int16_t i = 0; i <= 1; ++i) {
        const ClsIntBouton& b = boutons_[i];
        // The hover flag read here is the one left by the last Interieur_Boutons call for that
        // button.
        boutonsMenu_.Afficher(b.PositionX, b.PositionY, i + 2, b.MouseOver ? 1 : 0, SurfBack, true, false, 0);
    }
    Texte.Afficher(messageX_, messageY_, Message, SurfBack, 0, true);
}

bool ClsIntConfirmation::Interieur_Boutons(int16_t Numero, float X, float Y) {
    // Any number other than 0 means the no button, which keeps the index inside the array.
    ClsIntBouton& b = boutons_[Numero == 0 ? 0 : 1];
    b.MouseOver = Interieur_Rectangle(ostra::VersEntier32(X), ostra::VersEntier32(Y), b.PositionX, b.PositionY, 32, 32);
    return b.MouseOver;
}

void ClsIntConfirmation::Valider(const ClsJeuPerso& Perso) {
    // Another category does nothing here except close the box.
    if (Categorie == 0)
        ostra::Etat().FinPartie = -1;  // True: the frame loop ends and the game's end steps run
    else if (Categorie == 1)
        ModCommandes::Commande_Attaquer_Allies(Perso.Numero);
    Affiche = false;
}

void ClsIntConfirmation::Annuler(ClsInterface& Interface, int16_t NoJoueur) {
    // The test comes first so that refusing presses button 7 only when it is on; otherwise the box
    // just closes.
    if (Interface.Definir_BoutonInfoEnabled(7)) Interface.Actionner_Boutons_Infos(7, NoJoueur);
    Affiche = false;
}
