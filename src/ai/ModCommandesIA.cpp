/*
 * Carries out AI commands declared on the engine side by handing each one to the ModIA function of
 * the same name, which does the work.
 */
#include "engine/ModCommandesIA.h"

#include "ai/ModIA.h"

namespace ModCommandes::IA {

// Neither the index nor the resource type is checked here; both reach ModIA as given.
void Aller_Ressource_Proche(int32_t Indice, int16_t TypeRessource) {
    ModIA::Aller_Ressource_Proche(Indice, TypeRessource);
}
void Attaquer_Perso_Proche(int32_t Indice, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt) {
    ModIA::Attaquer_Perso_Proche(Indice, EnvoyerSoldats, Ctrl, Shift, Alt);
}
void Attaquer_Maison_Proche(int32_t Indice, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt) {
    ModIA::Attaquer_Maison_Proche(Indice, EnvoyerSoldats, Ctrl, Shift, Alt);
}
void Attaquer_Chateau_Proche(int32_t Indice, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt) {
    ModIA::Attaquer_Chateau_Proche(Indice, EnvoyerSoldats, Ctrl, Shift, Alt);
}
void Ramasser_Tresor_Proche(int32_t Indice) { ModIA::Ramasser_Tresor_Proche(Indice); }

}  // namespace ModCommandes::IA
