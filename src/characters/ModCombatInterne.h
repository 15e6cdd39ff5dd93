#pragma once
// What the combat module's files share: saying a comment, the leader, the attack points a blow costs,
// and the orders and squad calls of other parts of the game that blows trigger.
#include <cstdint>

class ClsJeuBatiment;
class ClsJeuPerso;

namespace ModCombat::interne {

// Perso says a comment of type NoCommentaire (ignored while it has a line pending).
void Dire(ClsJeuPerso& Perso, int32_t NoCommentaire);
// The leader of a summoned creature or a projectile; the character itself when it has none.
ClsJeuPerso& Chef(ClsJeuPerso& Perso);
// The payer spends Cout attack points: through the bounded setter for a direct blow, straight from the
// field otherwise (never below 0).
void Payer_Coup(ClsJeuPerso& Payeur, double Cout, bool CoupDirect);

// Orders and squad calls a blow triggers.
void Attaquer_Perso(ClsJeuPerso& Perso, int32_t Indice);
void Rentrer_Maison(ClsJeuPerso& Perso, ClsJeuBatiment& Maison);
void Rentrer_Chateau(ClsJeuPerso& Perso, ClsJeuBatiment& Chateau);
void Appeler_Aide(int32_t Numero);
// The leader's soldiers are sent against character Cible (Ctrl and Shift choose how many).
void Ordonner_Soldats(int32_t Chef, int32_t Cible, bool Ctrl, bool Shift);
void Deplacement_Aleatoire(int32_t Numero);

}  // namespace ModCombat::interne
