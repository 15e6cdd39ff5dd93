#include "ai/ModIA.h"

#include "base/Erreurs.h"

void ModIA::Redimensionner_IA(int32_t) {
    ostra::PasEncoreConstruit("ModIA::Redimensionner_IA", "the AI driver and its per-character state");
}
