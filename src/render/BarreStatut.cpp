/*
 * Draws a gauge as stacked boxes: a black ground, a white box for the second value when it is
 * above 0, then the coloured box of the value. The rectangle is cut to the view first and only
 * then moved by the view's origin, because the cutting compares view coordinates.
 */
#include "render/BarreStatut.h"

#include "base/Valeurs.h"
#include "engine/state/EtatJeu.h"

namespace ostra {

// A bound belongs to the band above it: exactly 0.25 gives 0x0080FF. The blue byte comes first, so
// 0x0000FF is red.
uint32_t CouleurBarreStatut(double r) {
    if (r < 0.1) return 0x000080;
    if (r < 0.25) return 0x0000FF;
    if (r < 0.5) return 0x0080FF;
    return 0x00C000;
}

void Afficher_Barre_Statut(double Min1, double Min2, double Max, int32_t PositionX, int32_t PositionY,
                           Surface& SurfBack, int32_t Largeur, int32_t Hauteur, int32_t Couleur, bool Vertical) {
    // Nothing sensible to show without a scale (an effective maximum of 0), and no division by it.
    if (!(Max > 0)) return;
    const EtatJeu& e = Etat();
    // In 64 bits, position plus size cannot overflow.
    int64_t x = PositionX, y = PositionY, l = Largeur, h = Hauteur;
    // Cutting the left edge also shortens the gauge: x = -5 with width 20 becomes x = 0 with width
    // 15.
    if (x < 0) {
        l += x;
        x = 0;
    }
    if (x + l > e.LargeurVue) l = int64_t{e.LargeurVue} - x;
    if (y < 0) {
        h += y;
        y = 0;
    }
    if (y + h > e.HauteurVue) h = int64_t{e.HauteurVue} - y;
    if (l <= 0 || h <= 0) return;
    x += e.OrigineVueX;
    y += e.OrigineVueY;
    const int64_t x2 = x + l, y2 = y + h;
    auto b = [](double v) { return Borner32(VersEntier64(v)); };
    auto b64 = [](int64_t v) { return Borner32(v); };

    // The background takes an outline in the surface's fore colour (the callers set it: black over the
    // map, white before the interface's bars).
    SurfBack.SetFillStyle(RemplissagePlein);
    SurfBack.SetFillColor(0);
    SurfBack.SetDrawStyle(TraitPlein);
    SurfBack.DrawBox(b64(x), b64(y), b64(x2), b64(y2));

    // Without a pen, the value boxes add no outline of their own over the ground's.
    SurfBack.SetDrawStyle(TraitAucun);
    SurfBack.SetFillColor(0xFFFFFF);
    const double dl = static_cast<double>(l), dh = static_cast<double>(h);
    if (Min2 > 0) {
        if (!Vertical) {
            SurfBack.DrawBox(b64(x + 1), b64(y + 1), b(static_cast<double>(x) + dl * Min2 / Max), b64(y2));
        } else {
            SurfBack.DrawBox(b64(x), b64(y2), b64(x2), b(static_cast<double>(y) + dh - dh * Min2 / Max));
        }
    }
    // Colour 0 means "by ratio", so black cannot be asked for as a fixed colour.
    SurfBack.SetFillColor(Couleur != 0 ? static_cast<uint32_t>(Couleur) : CouleurBarreStatut(Min1 / Max));
    if (!Vertical) {
        SurfBack.DrawBox(b64(x + 1), b64(y + 1), b(static_cast<double>(x) + dl * Min1 / Max), b64(y2));
    } else {
        // Drawn from the bottom edge up: with y = 10, height 40 and a ratio of 0.25, the top is 10
        // + 40 - 10 = 40.
        SurfBack.DrawBox(b64(x + 1), b64(y2), b64(x2), b(static_cast<double>(y) + dh - dh * Min1 / Max));
    }
    SurfBack.SetFillStyle(RemplissageTransparent);
    SurfBack.SetDrawStyle(TraitPlein);
}

}  // namespace ostra
