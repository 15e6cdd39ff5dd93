/*
 * Answers each of the AI's target searches with a call to PasEncoreConstruit that passes the name
 * of the search, and looks for nothing. The parameters are left unnamed because no body reads
 * them, and no character or game state is touched here.
 */
#include "engine/ModCommandesIA.h"

#include "base/Erreurs.h"

namespace ModCommandes::IA {

void Aller_Ressource_Proche(int32_t, int16_t) {
    ostra::PasEncoreConstruit("ModIA::Aller_Ressource_Proche", "the AI's target searches");
}
void Attaquer_Perso_Proche(int32_t, bool, bool, bool, bool) {
    ostra::PasEncoreConstruit("ModIA::Attaquer_Perso_Proche", "the AI's target searches");
}
void Attaquer_Maison_Proche(int32_t, bool, bool, bool, bool) {
    ostra::PasEncoreConstruit("ModIA::Attaquer_Maison_Proche", "the AI's target searches");
}
void Attaquer_Chateau_Proche(int32_t, bool, bool, bool, bool) {
    ostra::PasEncoreConstruit("ModIA::Attaquer_Chateau_Proche", "the AI's target searches");
}
void Ramasser_Tresor_Proche(int32_t) {
    ostra::PasEncoreConstruit("ModIA::Ramasser_Tresor_Proche", "the AI's target searches");
}

}  // namespace ModCommandes::IA
