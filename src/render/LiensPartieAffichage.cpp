/*
 * Forwards a new game's display reset to AffichageMonde::Nouvelle_Partie.
 */
#include "render/LiensPartieAffichage.h"

#include "render/AffichageMonde.h"

void LiensPartieAffichage::Reinitialiser_Affichage() { affichage_.Nouvelle_Partie(); }
