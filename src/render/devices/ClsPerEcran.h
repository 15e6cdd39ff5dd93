#pragma once
// The screen of the game: the display settings of Ecran.ini (the offered resolutions, the chosen one,
// window or full screen), read once when the object is created, and at the start of every game the
// engine window opened in that mode with its back surface loaded from Images\Fond<width>.bmp.
// One object for the whole run.
#include <cstdint>
#include <string>
#include <vector>

#include "config/ClsFicINI.h"
#include "platform/display/Surface.h"
#include "platform/enginewindow/EntreesMoteur.h"
#include "platform/enginewindow/FenetreMoteur.h"

class ClsPerEcran {
public:
    // Reads Ecran [Ecran] and the [Resolution_i] sections. Unreadable settings (no resolution, a
    // chosen one outside the list, a size that is not a 16-bit number) end the program.
    ClsPerEcran();

    std::string FichierINI = "Ecran";
    std::string SectionINI = "Ecran";
    // Index of the chosen resolution, from 0.
    int16_t Resolution = 0;

    // Opens the engine window for a game: a window whose drawing area is exactly Width × Height, or
    // the full screen; connects its events to `di`; loads the back surface (Width × Height) from the
    // background picture; `MonFond` becomes the whole screen rectangle. A window that cannot be
    // opened or a background that cannot be read ends the program, the desktop restored first.
    void Init(ostra::FenetreMoteur& Fenetre, ostra::EntreesMoteur& di, ostra::Surface& SurfBack,
              ostra::Rect& MonFond);
    // Gives the desktop back (leaves full screen). Never fails.
    void Femer_Ecran(ostra::FenetreMoteur& Fenetre);

    int32_t Width() const { return width_; }
    void Width(int32_t valeur) { width_ = valeur; }
    int32_t Height() const { return height_; }
    void Height(int32_t valeur) { height_ = valeur; }

    int16_t Nombre_Resolutions() const { return static_cast<int16_t>(largeurs_.size()); }
    // Size of listed resolution `Valeur` (from 0); 0 outside the list.
    int16_t Definir_ResolutionX(int16_t Valeur) const;
    int16_t Definir_ResolutionY(int16_t Valeur) const;
    // Chooses resolution `Valeur` (from 0) for the next program start and writes it to Ecran.ini;
    // an index outside the list is refused (logged, nothing written).
    void Definir_Resolution(int16_t Valeur);

    bool Definir_ModeFenetre() const { return modeFenetre_; }
    // Takes effect at the next game's Init; written to Ecran.ini at once.
    void Definir_ModeFenetre(bool Valeur);

private:
    void Selectionner(const std::string& section);

    ClsFicINI ini_{ClsFicINI::Journal::Garder};
    std::vector<int16_t> largeurs_;
    std::vector<int16_t> hauteurs_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    bool modeFenetre_ = true;
};
