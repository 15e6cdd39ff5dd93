/*
 * Base answers for displays without a list: reads find it empty, corrections change nothing, and
 * all four share one log message.
 */
#include "engine/state/NombresFlottants.h"

#include "base/Erreurs.h"

namespace ostra {

namespace {
void Absente() {
    JournaliserUneFois("réseau : cet affichage ne garde pas de liste des nombres flottants ; ils ne sont ni envoyés ni "
                       "corrigés");
}
}  // namespace

int32_t NombresFlottants::Nombre_Degats() const {
    Absente();
    return 0;
}
// Degat keeps the caller's values here, so the result must be tested before reading it.
bool NombresFlottants::Lire_Degat(int32_t, DegatLu&) const {
    Absente();
    return false;
}
void NombresFlottants::Corriger_Dernier_Position(int32_t, int32_t) { Absente(); }
void NombresFlottants::Corriger_Dernier_Visuel(int32_t, bool) { Absente(); }

}  // namespace ostra
