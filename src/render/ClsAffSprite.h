#pragma once
// One picture loaded from a bitmap file, whose black pixels are transparent, with a selection
// rectangle that picks the cell to draw, and three ways to draw that cell: a plain copy clipped to the
// current view (with or without the colour key), a per-pixel translucent blend, and scaled copies.
// Every draw writes into the selection, so callers set it again before each draw.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/Surface.h"

class ClsAffSprite {
public:
    // Loads program folder + "\" + Fichier + ".bmp" (CheminAbsolu) or program folder + "\Images\" +
    // Fichier + ".bmp". On failure: nothing changes when GestionErreurs is false; otherwise the program
    // ends with the message naming the file.
    void Charger(const std::string& Fichier, bool CheminAbsolu, bool GestionErreurs);

    // Draws the selection at (X, Y) of the current view (see render/Vue.h).
    void Afficher(int32_t X, int32_t Y, ostra::Surface& SurfBack, bool Transparent, bool Translucide,
                  int16_t DecalageX, int16_t DecalageY, float ValeurTansparence);
    // Draws the selection scaled by Zoom, in surface coordinates (no view origin, no view clipping).
    void Afficher2(int32_t X, int32_t Y, ostra::Surface& SurfBack, bool Transparent, float Zoom);
    // Draws the selection stretched to fill Destination, in surface coordinates; what falls outside
    // the surface is left out (with the matching part of the selection).
    void Afficher_Etire(const ostra::Rect& Destination, ostra::Surface& SurfBack, bool Transparent);
    void Selection(int32_t Haut, int32_t Bas, int32_t Gauche, int32_t Droite);

    std::string CheminImage() const { return "\\Images\\"; }
    std::string Extension_Image() const { return ".bmp"; }

    // The selection as the last draw left it.
    const ostra::Rect& RectangleSelection() const { return selection_; }
    // The loaded picture; nothing before Charger.
    const ostra::Surface* Image() const { return image_ ? &*image_ : nullptr; }

private:
    std::optional<ostra::Surface> image_;
    ostra::Rect selection_;
    ostra::Rect selectionSauvee_;
};
