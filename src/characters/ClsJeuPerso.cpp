#include "characters/ClsJeuPerso.h"

#include "base/Erreurs.h"

void ClsJeuPerso::Init(int32_t, ClsJeuParam&) {
    ostra::PasEncoreConstruit("ClsJeuPerso::Init", "the character creation rules");
}

void ClsJeuPerso::Vivant(bool) {
    ostra::PasEncoreConstruit("ClsJeuPerso::Vivant (let)", "the rules of death and resurrection");
}

float ClsJeuPerso::Definir_Resistance(int16_t) const {
    ostra::PasEncoreConstruit("ClsJeuPerso::Definir_Resistance", "the character's resistances");
}

void ClsJeuPerso::EffetTemp_Ajouter(int16_t, double, double, int32_t) {
    ostra::PasEncoreConstruit("ClsJeuPerso::EffetTemp_Ajouter", "the temporary effects");
}
