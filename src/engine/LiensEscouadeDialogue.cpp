/*
 * Forwards the characters' squad orders to the ModDialogue functions of the same names, with the
 * arguments unchanged and in the same order.
 */
#include "engine/LiensEscouadeDialogue.h"

#include "engine/ModDialogue.h"

namespace ostra {

void LiensEscouadeDialogue::Ordonner_Soldats(int32_t Chef, int16_t Ordre, int32_t Cible, bool Ctrl, bool Shift,
                                             bool Alt, bool SansCommentaire) {
    // The ModDialogue qualifier is needed: the bare name would find this member and recurse
    // without end.
    ModDialogue::Ordonner_Soldats(Chef, Ordre, Cible, Ctrl, Shift, Alt, SansCommentaire);
}

void LiensEscouadeDialogue::Placer_Formation(int32_t Chef, bool Changer, bool SansCommentaire) {
    ModDialogue::Placer_Formation(Chef, Changer, SansCommentaire);
}

void LiensEscouadeDialogue::Appeler_Aide(int32_t Numero) { ModDialogue::Appeler_Aide(Numero); }

}  // namespace ostra
