/*
 * Passes the day clock between the saved world and AffTemps. Without an AffTemps, reads give zero
 * and writes are dropped.
 */
#include "render/LiensMondeAffichage.h"

#include "base/Erreurs.h"
#include "render/AffichageMonde.h"

int16_t LiensMondeAffichage::Heures() const { return affichage_.AffTemps ? affichage_.AffTemps->Heures : 0; }

float LiensMondeAffichage::Minutes() const { return affichage_.AffTemps ? affichage_.AffTemps->Minutes : 0.0f; }

void LiensMondeAffichage::Definir_Temps(int16_t Heures, float Minutes) {
    if (!affichage_.AffTemps) return;
    affichage_.AffTemps->Heures = Heures;
    affichage_.AffTemps->Actualiser_Temps();
    // Written after Actualiser_Temps, so the minutes passed in are the ones that stay.
    affichage_.AffTemps->Minutes = Minutes;
}
