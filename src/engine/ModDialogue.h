#pragma once
// Squad orders: a leader's order passed on to its soldiers, the formation, the call for help.
#include <cstdint>

namespace ModDialogue {

// The leader Chef passes an order to its soldiers. Ordre 0 attacks a character, 1 a house, 2 a castle,
// −1 takes the kind from the leader's action, any other value follows in formation; Cible −1 takes the
// leader's target. Ctrl and Shift choose how many soldiers go; Alt is not read.
void Ordonner_Soldats(int32_t Chef, int16_t Ordre, int32_t Cible, bool Ctrl, bool Shift, bool Alt,
                      bool SansCommentaire);
// Gives the leader's free soldiers their places in its formation (Changer: the next formation first).
void Placer_Formation(int32_t Chef, bool Changer);
// Character Numero calls its team-mates for help.
void Appeler_Aide(int32_t Numero);

}  // namespace ModDialogue
