#pragma once
// What an information window's pages draw with their HUD's own drawers: the HUD's gauge, the recharge
// of an object and the frame of the building's service when the HUD uses it by itself. The HUD that
// owns the windows implements it (ClsInterface) and hands itself to the pages it draws.
#include <cstdint>

#include "platform/display/Surface.h"

class ClsJeuPerso;

class DessinsFenetre {
public:
    virtual ~DessinsFenetre() = default;
    // The gauge, in the coordinates of the view being drawn and clipped to it. Couleur 0: coloured by
    // Min1 / Max.
    virtual void Afficher_Barre_Statut(double Min1, double Min2, double Max, int32_t PositionX, int32_t PositionY,
                                       ostra::Surface& SurfBack, int32_t Largeur, int32_t Hauteur, int32_t Couleur,
                                       bool Vertical) const = 0;
    // The recharge of object type NumeroObjet at (X, Y) while its delay runs.
    virtual void Afficher_Duree_Recharge(int32_t X, int32_t Y, int16_t NumeroObjet, const ClsJeuPerso& Perso,
                                         ostra::Surface& SurfBack) const = 0;
    // The service button of Largeur x Hauteur at (X, Y): framed while the HUD uses the building's
    // service by itself, nothing otherwise.
    virtual void Encadrer_Service_Auto(int32_t X, int32_t Y, int32_t Largeur, int32_t Hauteur,
                                       ostra::Surface& SurfBack) const = 0;
};
