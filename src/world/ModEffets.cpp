/*
 * Starts effects and hands them to the game state's list.
 */
#include "world/ModEffets.h"

#include <memory>

#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/ClsJeuEffet.h"

namespace ModEffets {

void Initialiser_Effets() { ostra::Etat().Effets.Vider(); }

ClsJeuEffet* Ajouter_Effet(int16_t TypeEffet, int32_t X, int32_t Y, int32_t LargeurCible, int32_t HauteurCible,
                           const ClsJeuParam& Parametres, bool ForcerEffet) {
    // Valid types run from 0 to NombreEffets − 1.
    if (TypeEffet < 0 || TypeEffet >= Parametres.NombreEffets) return nullptr;
    auto effet = std::make_unique<ClsJeuEffet>();
    effet->Activer_Effet(TypeEffet, X, Y, LargeurCible, HauteurCible, Parametres, ForcerEffet);
    auto& effets = ostra::Etat().Effets;
    // Add takes over the effect and gives its position; the pointer returned is to the list's
    // element, not for the caller to delete.
    return &effets(effets.Add(std::move(effet)));
}

}  // namespace ModEffets
