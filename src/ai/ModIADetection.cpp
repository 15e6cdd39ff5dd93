// The hit tests of the world.
#include "ai/ModIA.h"

#include "base/Erreurs.h"

int16_t ModIA::Detecter_Collision(int32_t, int32_t, int32_t, int32_t, int32_t, bool) {
    ostra::PasEncoreConstruit("ModIA::Detecter_Collision", "the hit tests");
}

int16_t ModIA::Detecter_Lieu_Resurrection(int32_t, int32_t, int32_t, int32_t, int32_t, bool) {
    ostra::PasEncoreConstruit("ModIA::Detecter_Lieu_Resurrection", "the hit tests");
}

int16_t ModIA::Detecter_Allie(int32_t, int32_t, int32_t) {
    ostra::PasEncoreConstruit("ModIA::Detecter_Allie", "the hit tests");
}

bool ModIA::Detecter_Ennemi(const ClsJeuPerso&, int32_t, int32_t, int32_t, int32_t) {
    ostra::PasEncoreConstruit("ModIA::Detecter_Ennemi", "the hit tests");
}
