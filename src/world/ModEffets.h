#pragma once
// The running visual effects that belong to no character or house: the game state's list Effets.
#include <cstdint>

class ClsJeuParam;
class ClsJeuEffet;

namespace ModEffets {

// Effets := a new empty list.
void Initialiser_Effets();
// Starts an effect of type TypeEffet centred on the target rectangle and appends it to Effets; a
// negative type (no effect), or one the rules do not have, does nothing. Returns the effect added (DernierEffet), or nothing.
ClsJeuEffet* Ajouter_Effet(int16_t TypeEffet, int32_t X, int32_t Y, int32_t LargeurCible, int32_t HauteurCible,
                           const ClsJeuParam& Parametres, bool ForcerEffet);

}  // namespace ModEffets
