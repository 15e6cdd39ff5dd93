// The interface's mouse dispatcher.
#include "base/Erreurs.h"
#include "hud/ClsInterface.h"

bool ClsInterface::Interieur_Boutons(int16_t, float&, float&, float&, int32_t&, int16_t&, const ClsJeuPerso&,
                                     const ClsJeuBatiment&, const ClsJeuBatiment&, const ClsJeuFief&,
                                     const ClsJeuParam&, ostra::Surface&, bool&, bool&, bool&, bool, bool&, int16_t&,
                                     bool, bool, bool, bool&, std::vector<int32_t>&, bool, int32_t, int32_t, int32_t,
                                     int32_t) {
    ostra::PasEncoreConstruit("ClsInterface::Interieur_Boutons", "the interface's mouse dispatch");
}
