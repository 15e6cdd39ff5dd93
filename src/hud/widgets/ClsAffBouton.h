#pragma once
// The sheet of one kind of button: every button of a bar or of a window is one cell of it, the
// column being the button and the row its state. The image names and cell sizes come from the
// settings file Boutons, read once when the object is created.
#include <cstdint>
#include <string>

#include "platform/display/Surface.h"
#include "render/ClsAffSprite.h"

class ClsAffBouton {
public:
    // Reads the image keys of Boutons [Boutons] (data folder of the shared settings reader).
    ClsAffBouton();

    std::string NomBoutonDemolir;
    int32_t Largeur = 0;
    int32_t Hauteur = 0;

    // Loads the sheet of button type TypeBouton (0 building buttons, 1 infos, 2 actions, 3 movement,
    // 4 trade, 5 transfer, 6 scroll arrows, 7 menu, 8 scroll bar, 9 scroll square, 10 object
    // shortcuts, 11 skills). Only type 0 takes a file name: below CheminFichier from the program
    // folder when that folder is given, else below Images\Boutons\ + CheminBoutonConstruire.
    // A missing picture ends the program with the picture loader's message.
    void Charger(int16_t TypeBouton, const std::string& NomFichier = std::string(),
                 const std::string& CheminFichier = std::string());
    // Draws cell (column TypeBouton, row Etat) at (X, Y) of the current view; a translucent button
    // blends with ValeurTransparence, or one half when that is not above 0.
    void Afficher(int32_t X, int32_t Y, int32_t TypeBouton, int16_t Etat, ostra::Surface& SurfBack, bool Transparent,
                  bool Translucide, float ValeurTransparence);

    // The picture name the last Charger asked for and whether it came from the program folder.
    const std::string& NomCharge() const { return nomCharge_; }
    bool ChargeDepuisProgramme() const { return depuisProgramme_; }
    // The sheet (its selection as the last draw left it).
    const ClsAffSprite& Feuille() const { return feuille_; }

private:
    struct Type {
        std::string nom;
        int16_t largeur = 0;
        int16_t hauteur = 0;
    };
    static constexpr int NombreTypes = 12;
    Type types_[NombreTypes];
    std::string cheminBoutonConstruire_;
    ClsAffSprite feuille_;
    std::string nomCharge_;
    bool depuisProgramme_ = false;
};
