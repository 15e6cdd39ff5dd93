#pragma once
// The text writer of the head-up display, the windows, the tooltips and the speech texts. Markup,
// line by line: a line ends at a carriage return or at "#", and the next one is drawn 16 pixels lower
// at the same X; a line that begins with "&" is drawn in red (255), one that begins with "$" in blue
// (16711680), the others in the base colour of the call. Callers size boxes by the fixed 7 × 16 cell.
#include <cstdint>
#include <string>

#include "platform/display/Surface.h"

class ClsIntMessage {
public:
    // Draws Message at (X, Y). The base colour is Couleur when ChangerCouleur is true, else the
    // surface's fore colour; the surface is left with the base colour as its fore colour. An empty
    // message draws nothing and touches nothing.
    void Afficher(int32_t X, int32_t Y, const std::string& Message, ostra::Surface& SurfBack, int32_t Couleur,
                  bool ChangerCouleur) const;
    // Draws Message at (X, Y) as Afficher does, over its shadow: the same lines in black one pixel
    // lower and to the right, so that the text reads over a light ground (a bar of the map, snow).
    void Afficher_Ombre(int32_t X, int32_t Y, const std::string& Message, ostra::Surface& SurfBack, int32_t Couleur,
                        bool ChangerCouleur) const;
    // The number of "#" in Chaine plus 1 (carriage returns are not counted).
    int16_t Nombre_Lignes(const std::string& Chaine) const;
    // Message with every line too long for LargeurMax pixels (the 7-pixel cell) cut after its last
    // word that fits (inside a word that alone is too long), each new line keeping its line's colour
    // mark. The new breaks are those the text already uses (carriage returns when it has one, else
    // "#"). With LignesMax above 0 the text keeps that many lines at most, the last one ending with
    // "..." when something was left out. A text that fits comes back as it is.
    std::string Couper_Lignes(const std::string& Message, int32_t LargeurMax, int32_t LignesMax = 0) const;

    int16_t Largeur_Caractere() const { return 7; }
    int16_t Hauteur_Caractere() const { return 16; }
    std::string Caractere_RetourLigne() const { return "#"; }

private:
    // The lines of Message from (X, Y) in the base colour, the colour marks read (Ombre: every line
    // in the base colour, the marks left out).
    void Dessiner(int32_t X, int32_t Y, const std::string& Message, ostra::Surface& SurfBack, uint32_t base,
                  bool Ombre) const;
};
