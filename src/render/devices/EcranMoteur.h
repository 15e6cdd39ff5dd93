#pragma once
// The screen half of the engine window: the window stand-in it presents to, the input state its
// events feed, the back surface every drawing pass draws a whole frame on, and the whole-screen
// rectangle. ClsPerEcran::Init fills it at the start of every game; the frame loop draws on SurfBack
// and presents it once per drawn frame.
#include "platform/display/Surface.h"
#include "platform/enginewindow/EntreesMoteur.h"
#include "platform/enginewindow/FenetreMoteur.h"

class ClsPerEcran;

class EcranMoteur {
public:
    explicit EcranMoteur(ostra::FenetreMoteur& fenetre) : Fenetre(fenetre) {}

    // Opens the window and loads the back surface for a game (ClsPerEcran::Init).
    void Init(ClsPerEcran& Ecran);
    // Shows the finished frame: the whole back surface, 1:1 in window mode, scaled to fit in full
    // screen. The surface is left as it is.
    void Rafraichir_Ecran();
    // The split-screen divider: a box two pixels wide down the middle of the back surface, over the
    // whole height, drawn with the pen and fill the surface holds at that moment.
    void Afficher_Separation_Ecrans();

    ostra::FenetreMoteur& Fenetre;
    ostra::EntreesMoteur di;
    ostra::Surface SurfBack;
    ostra::Rect MonFond;
};
