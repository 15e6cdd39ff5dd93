/*
 * Answers the calls of the LiensIA interface by passing them on to the AI: most go straight to the
 * ModIA function of the same name with their arguments unchanged. No state is held here, so
 * results depend on the current game state alone.
 */
#include "ai/LiensIAJeu.h"

#include "ai/ClsJeuIA3.h"
#include "ai/ModIA.h"
#include "ai/ModIA2.h"
#include "engine/state/EtatJeu.h"

namespace ostra {

void LiensIAJeu::Initialiser_IA() { ModIA::Initialiser_IA(); }
void LiensIAJeu::Redimensionner_IA(int32_t Nombre) { ModIA::Redimensionner_IA(Nombre); }
void LiensIAJeu::Initialiser_IA_Perso(int32_t Indice) { ModIA::Initialiser_IA_Perso(Indice); }
void LiensIAJeu::Executer_IA_Perso(int32_t Numero, bool DepuisArret) { ModIA::Executer_IA_Perso(Numero, DepuisArret); }
void LiensIAJeu::Deplacement_Aleatoire(int32_t Indice) { ModIA::Deplacement_Aleatoire(Indice); }
bool LiensIAJeu::Placer_Maison(int32_t Indice, int32_t& X, int32_t& Y, int16_t T) {
    return ModIA::Placer_Maison(Indice, X, Y, T);
}
int16_t LiensIAJeu::Detecter_Collision(int32_t IndicePerso, int32_t X, int32_t Y, int32_t Largeur, int32_t Hauteur,
                                       bool Enregistrer) {
    return ModIA::Detecter_Collision(IndicePerso, X, Y, Largeur, Hauteur, Enregistrer);
}
// Goes through the game state's PlansIA rather than ModIA, so PlansIA must be set before a lookup.
int16_t LiensIAJeu::Chercher_IA(std::string_view Nom) { return Etat().PlansIA->Chercher_IA(Nom); }
// Each call makes a separate object, owned by whoever keeps the returned pointer.
std::shared_ptr<ClsJeuIA3> LiensIAJeu::Nouveau_Script_Perso() { return std::make_shared<ClsJeuIA3>(); }

}  // namespace ostra
