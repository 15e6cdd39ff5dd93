#include "engine/ModDialogue.h"

#include "base/Erreurs.h"

void ModDialogue::Ordonner_Soldats(int32_t, int16_t, int32_t, bool, bool, bool, bool) {
    ostra::PasEncoreConstruit("ModDialogue::Ordonner_Soldats", "the squad orders");
}

void ModDialogue::Placer_Formation(int32_t, bool) {
    ostra::PasEncoreConstruit("ModDialogue::Placer_Formation", "the squad orders");
}

void ModDialogue::Appeler_Aide(int32_t) {
    ostra::PasEncoreConstruit("ModDialogue::Appeler_Aide", "the squad orders");
}
