/*
 * Loads the icons of objects or of resources and draws them plain, blended or scaled. Both drawing
 * methods go through Cellule, which checks the type and selects the 32 × 32 cell. That selection
 * has to be made anew for each draw, because ClsAffSprite overwrites it while drawing.
 */
#include "render/ClsAffObjets.h"

#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"

void ClsAffObjets::Charger(const ClsJeuParam& Parametres, bool Ressources) {
    const int32_t n = Ressources ? Parametres.NombreRessources : Parametres.NombreObjets;
    feuilles_.assign(static_cast<size_t>(n > 0 ? n : 0), ClsAffSprite{});
    for (int16_t i = 0; i < n; ++i) {
        const std::string dossier = Ressources ? Parametres.Ressources_CheminImage(i) : Parametres.Objet_CheminImage(i);
        const std::string image = Ressources ? Parametres.Ressources_Image(i) : Parametres.Objet_Image(i);
        ClsAffSprite& f = feuilles_[static_cast<size_t>(i)];
        if (!dossier.empty()) {
            f.Charger(dossier + image, true, true);
        } else {
            f.Charger((Ressources ? "Ressources\\" : "Objets\\") + image, false, true);
        }
        f.Selection(0, 32, 0, 32);
    }
}

// Returns null for a type without a sheet. The pointer aims into feuilles_, so it is valid until
// the next Charger; appearance 1 selects rows 32 to 64.
ClsAffSprite* ClsAffObjets::Cellule(int32_t TypeObjet, int16_t IndiceApparence) {
    if (TypeObjet < 0 || static_cast<size_t>(TypeObjet) >= feuilles_.size()) return nullptr;
    ClsAffSprite& f = feuilles_[static_cast<size_t>(TypeObjet)];
    f.Selection(32 * IndiceApparence, 32 * (IndiceApparence + 1), 0, 32);
    return &f;
}

void ClsAffObjets::Afficher(int32_t X, int32_t Y, int32_t TypeObjet, ostra::Surface& SurfBack, bool Translucide,
                            float ValeurTransparence, int16_t IndiceApparence) {
    if (ClsAffSprite* f = Cellule(TypeObjet, IndiceApparence)) {
        // An opacity of 0 or less counts as not given and becomes one half.
        f->Afficher(X, Y, SurfBack, true, Translucide, 0, 0, ValeurTransparence > 0 ? ValeurTransparence : 0.5f);
    }
}

// The unnamed flag is ignored: the scaled drawing is not blended.
void ClsAffObjets::Afficher2(int32_t X, int32_t Y, int32_t TypeObjet, ostra::Surface& SurfBack, bool,
                             int16_t IndiceApparence, float Z) {
    if (ClsAffSprite* f = Cellule(TypeObjet, IndiceApparence)) f->Afficher2(X, Y, SurfBack, true, Z);
}
