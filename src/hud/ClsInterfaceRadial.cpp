// The radial ring: the seven info buttons on one circle (face 0) or every build slot on concentric
// circles (face 1), around the point where it was opened, turned by the wheel.
#include <cmath>

#include "base/Valeurs.h"
#include "hud/ClsInterface.h"

namespace {

// The game's own π and full turn.
constexpr float Pi = 3.14f;
// Tour is exactly twice Pi, so the steps laid out with Pi close the circle on the same turn that
// Pivoter_BoutonsRadiaux wraps by. The two must change together.
constexpr float Tour = 6.28f;
constexpr int32_t Rayon = 40;

int32_t ArrondiInterfaceRadial(double v) { return ostra::VersEntier32(v); }

}  // namespace

// Opens the ring at (X, Y), or switches to the other face when it is already open. A reopened ring
// therefore keeps the face it had last. On face 0 with a valid NoBouton, X and Y come back as the
// centre of that button; otherwise they are left unchanged.
void ClsInterface::Activer_BoutonsRadiaux(float& X, float& Y, int16_t NoBouton) {
    if (ActiverBoutonsRadiaux)
        BoutonsRadiauxMode = static_cast<int16_t>(BoutonsRadiauxMode + 1 > 1 ? 0 : BoutonsRadiauxMode + 1);
    else
        ActiverBoutonsRadiaux = true;
    // Must run before X and Y are overwritten below: they are still the ring's centre here, and
    // the button's position has to be up to date when it is read.
    Positionner_BoutonsRadiaux(X, Y);
    BoutonsRadiauxPositionX = ArrondiInterfaceRadial(X);
    BoutonsRadiauxPositionY = ArrondiInterfaceRadial(Y);
    if (BoutonsRadiauxMode == 0 && NoBouton >= 0 && static_cast<size_t>(NoBouton) < BoutonsRadiauxInfos.size()) {
        const ClsIntBouton& b = BoutonsRadiauxInfos[static_cast<size_t>(NoBouton)];
        X = static_cast<float>(b.PositionX + AffBoutonsInfos.Largeur / 2.0);
        Y = static_cast<float>(b.PositionY + AffBoutonsInfos.Hauteur / 2.0);
    }
}

void ClsInterface::Pivoter_BoutonsRadiaux(float Z) {
    // Each face keeps its own angle. At -1.57, a quarter turn back, the first button lies at Y -
    // 40 from the centre.
    if (BoutonsRadiauxAngle.size() < 2) BoutonsRadiauxAngle.assign(2, -1.57f);
    float& angle = BoutonsRadiauxAngle[BoutonsRadiauxMode == 1 ? 1 : 0];
    angle = static_cast<float>(angle + Z * Pi / 2);
    // Keeps the angle within one turn: from the initial -1.57 with Z at 0, it becomes 4.71.
    if (angle < 0)
        angle += Tour;
    else if (angle > Tour)
        angle -= Tour;
    Positionner_BoutonsRadiaux(static_cast<float>(BoutonsRadiauxPositionX), static_cast<float>(BoutonsRadiauxPositionY));
}

void ClsInterface::Positionner_BoutonsRadiaux(float X, float Y) {
    if (BoutonsRadiauxAngle.size() < 2) BoutonsRadiauxAngle.assign(2, -1.57f);
    if (BoutonsRadiauxMode == 0) {
        // Seven equal steps of about 0.897 radian. The subtraction of half a width and height
        // below turns a centre on the circle into the top left corner that a button stores.
        const float pas = Pi / 7 * 2;
        const double l = AffBoutonsInfos.Largeur, h = AffBoutonsInfos.Hauteur;
        for (size_t k = 0; k < BoutonsRadiauxInfos.size() && k <= 6; ++k) {
            const double a = static_cast<float>(k) * pas + BoutonsRadiauxAngle[0];
            BoutonsRadiauxInfos[k].PositionX = ArrondiInterfaceRadial(X + std::cos(a) * Rayon - l / 2);
            BoutonsRadiauxInfos[k].PositionY = ArrondiInterfaceRadial(Y + std::sin(a) * Rayon - h / 2);
        }
        return;
    }
    int64_t cercle = 0, place = 0, places = 0;
    for (size_t j = 0; j < BoutonsRadiauxConstruire.size() && j < AffBoutonsConstruire.size(); ++j) {
        // Opens the next circle when the current one is full. Both counters start at 0, so slot 0
        // opens circle 1 and cercle is at least 1 before the division below. Circle 1 takes slots
        // 0 to 6, circle 2 the fourteen slots 7 to 20.
        if (place >= places) {
            ++cercle;
            places = 7 * cercle;
            place = 0;
        }
        const float pas = Pi / static_cast<float>(7 * cercle) * 2;
        const double a = static_cast<float>(place) * pas + BoutonsRadiauxAngle[1];
        // Radius and number of places grow together, which keeps the spacing along each circle at
        // about 36 pixels: 40 × 6.28 / 7 on the first, 80 × 6.28 / 14 on the second.
        const double rayon = static_cast<double>(Rayon) * cercle;
        BoutonsRadiauxConstruire[j].PositionX = ArrondiInterfaceRadial(X + rayon * std::cos(a) - AffBoutonsConstruire[j].Largeur / 2.0);
        BoutonsRadiauxConstruire[j].PositionY = ArrondiInterfaceRadial(Y + rayon * std::sin(a) - AffBoutonsConstruire[j].Hauteur / 2.0);
        ++place;
    }
}

void ClsInterface::Encadrer_Bouton(const ClsIntBouton& Bouton, ostra::Surface& SurfBack) {
    SurfBack.DrawRoundedBox(Bouton.PositionX - 1, Bouton.PositionY - 1, Bouton.PositionX + Bouton.Largeur + 1,
                            Bouton.PositionY + Bouton.Hauteur + 1, 1, 1);
}

void ClsInterface::Afficher_BoutonsRadiaux(int32_t SourisX, int32_t SourisY, ostra::Surface& SurfBack) {
    SurfBack.SetForeColor(0xFFFFFF);
    SurfBack.SetDrawWidth(3);
    // The highlight frames a button without covering it.
    SurfBack.SetFillStyle(ostra::RemplissageTransparent);
    if (BoutonsRadiauxMode == 0) {
        for (size_t k = 0; k < BoutonsRadiauxInfos.size() && k <= 6; ++k) {
            // The picture's state comes from the info bar's button of the same index, since that
            // is the one Actionner_Boutons_Infos flips.
            const bool actif = k < BoutonsInfos.size() && BoutonsInfos[k].Enabled;
            AffBoutonsInfos.Afficher(BoutonsRadiauxInfos[k].PositionX, BoutonsRadiauxInfos[k].PositionY,
                                     static_cast<int32_t>(k), actif ? 1 : 0, SurfBack, BoutonInfosTransparents, false, 0);
        }
        // A second pass, so that no button drawn later covers the frame of the one under the
        // cursor.
        for (size_t k = 0; k < BoutonsRadiauxInfos.size() && k <= 6; ++k)
            if (BoutonsRadiauxInfos[k].MouseOver) Encadrer_Bouton(BoutonsRadiauxInfos[k], SurfBack);
    } else {
        for (size_t j = 0; j < BoutonsRadiauxConstruire.size() && j < AffBoutonsConstruire.size(); ++j) {
            const int16_t etat = j < EtatsBoutonsConstruire.size() ? EtatsBoutonsConstruire[j] : int16_t{0};
            AffBoutonsConstruire[j].Afficher(BoutonsRadiauxConstruire[j].PositionX, BoutonsRadiauxConstruire[j].PositionY,
                                             0, etat, SurfBack, true, false, 0);
        }
        for (const ClsIntBouton& b : BoutonsRadiauxConstruire)
            if (b.MouseOver) Encadrer_Bouton(b, SurfBack);
    }
    SurfBack.DrawCircle(BoutonsRadiauxPositionX, BoutonsRadiauxPositionY, 2);
    SurfBack.DrawLine(BoutonsRadiauxPositionX, BoutonsRadiauxPositionY, SourisX, SourisY);
    // Puts back the width of 1, or later outlines on this surface would keep the ring's width of
    // 3.
    SurfBack.SetDrawWidth(1);
}
