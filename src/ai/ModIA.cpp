#include "ai/ModIA.h"

#include "base/Erreurs.h"

void ModIA::Redimensionner_IA(int32_t) {
    ostra::PasEncoreConstruit("ModIA::Redimensionner_IA", "the AI driver and its per-character state");
}

void ModIA::Executer_IA_Perso(int32_t, bool) {
    ostra::PasEncoreConstruit("ModIA::Executer_IA_Perso", "the AI driver");
}
