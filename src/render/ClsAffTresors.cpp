/*
 * Draws one pile picture from the sheet that Charger loads, so Charger comes first.
 */
#include "render/ClsAffTresors.h"

#include "base/Valeurs.h"

void ClsAffTresors::Charger() { feuille_.Charger("Decors\\Tresors", false, true); }

void ClsAffTresors::Afficher(int32_t X, int32_t Y, int32_t TypeTresor, ostra::Surface& SurfBack) {
    // Worked out in 64 bits so that a large type cannot overflow; type 3 takes columns 78 to 104.
    const int64_t gauche = int64_t{26} * TypeTresor;
    feuille_.Selection(0, 26, ostra::Borner32(gauche), ostra::Borner32(gauche + 26));
    feuille_.Afficher(X, Y, SurfBack, true, false, 0, 0, 0.5f);
}
