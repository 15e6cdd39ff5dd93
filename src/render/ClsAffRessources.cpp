/*
 * Draws resource deposits from one shared sheet that Charger loads: type 3 takes columns 96 to 128
 * of the first row.
 */
#include "render/ClsAffRessources.h"

#include "base/Valeurs.h"

void ClsAffRessources::Charger() { feuille_.Charger("Decors\\Ressources", false, true); }

void ClsAffRessources::Afficher(int32_t X, int32_t Y, int32_t TypeRessource, ostra::Surface& SurfBack) {
    const int64_t gauche = int64_t{32} * TypeRessource;
    feuille_.Selection(0, 32, ostra::Borner32(gauche), ostra::Borner32(gauche + 32));
    feuille_.Afficher(X, Y, SurfBack, true, false, 0, 0, 0.5f);
}
