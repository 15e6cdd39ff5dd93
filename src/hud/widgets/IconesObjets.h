#pragma once
// The object and resource icons a HUD holds (one set for the object types, one for the resource
// types). By default they are the game's icon sheets (ClsAffObjets, IconesAffObjets.h); the HUD
// reaches them through this door, and a test or a tool may give a HUD its own (LiensInterface::Icones).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/Surface.h"

class ClsJeuParam;

namespace ostra {

class IconesObjets {
public:
    virtual ~IconesObjets() = default;
    // Loads one icon per object type, or per resource type when Ressources is true.
    virtual void Charger(const ClsJeuParam& Parametres, bool Ressources) = 0;
    // --- Drawing, for the information windows: the icon of type Type at (X, Y) of the current view
    // (translucent with Valeur, one half when not above 0); Afficher2 scales it by Z. A set that loads
    // no picture draws nothing.
    virtual void Afficher(int32_t, int32_t, int32_t, ostra::Surface&, bool, float) {}
    virtual void Afficher2(int32_t, int32_t, int32_t, ostra::Surface&, float) {}
    // Row IndiceApparence of the type's sheet (row 0 the icon, row 1 the picture of the effect the
    // object gives); a set that only knows its icons draws row 0 alone.
    virtual void Afficher_Ligne(int32_t X, int32_t Y, int32_t Type, ostra::Surface& SurfBack, bool Translucide, float Valeur,
                                int16_t IndiceApparence) {
        if (IndiceApparence == 0) Afficher(X, Y, Type, SurfBack, Translucide, Valeur);
    }
    virtual int32_t Largeur() const { return 32; }
    virtual int32_t Hauteur() const { return 32; }
};

// Makes one icon set.
using FabriqueIcones = std::function<std::unique_ptr<IconesObjets>()>;

}  // namespace ostra
