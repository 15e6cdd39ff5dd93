#pragma once
// The HUD's icon sets drawn from the object and resource icon sheets of the program folder.
#include <memory>

#include "hud/widgets/IconesObjets.h"
#include "render/ClsAffObjets.h"

namespace ostra {

class IconesAffObjets : public IconesObjets {
public:
    void Charger(const ClsJeuParam& Parametres, bool Ressources) override { icones_.Charger(Parametres, Ressources); }
    void Afficher(int32_t X, int32_t Y, int32_t Type, ostra::Surface& SurfBack, bool Translucide, float Valeur) override {
        icones_.Afficher(X, Y, Type, SurfBack, Translucide, Valeur, 0);
    }
    void Afficher2(int32_t X, int32_t Y, int32_t Type, ostra::Surface& SurfBack, float Z) override {
        icones_.Afficher2(X, Y, Type, SurfBack, false, 0, Z);
    }
    void Afficher_Ligne(int32_t X, int32_t Y, int32_t Type, ostra::Surface& SurfBack, bool Translucide, float Valeur,
                        int16_t IndiceApparence) override {
        icones_.Afficher(X, Y, Type, SurfBack, Translucide, Valeur, IndiceApparence);
    }
    int32_t Largeur() const override { return icones_.Largeur(); }
    int32_t Hauteur() const override { return icones_.Hauteur(); }

private:
    ClsAffObjets icones_;
};

// The game's own icon sheets, the icon set of a HUD given no other.
inline std::unique_ptr<IconesObjets> NouvellesIcones() { return std::make_unique<IconesAffObjets>(); }

}  // namespace ostra
