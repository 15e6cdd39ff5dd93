// What the pillage of a dead character reads of its slots.
#include "characters/ClsJeuPerso.h"

bool ClsJeuPerso::Objet_Equipes_Indestructible(int16_t i) const {
    return i >= 0 && static_cast<size_t>(i) < equipes_.size() && equipes_[static_cast<size_t>(i)].Indesctructible;
}

bool ClsJeuPerso::Objet_Inventaire_Indestructible(int16_t i) const {
    return i >= 0 && static_cast<size_t>(i) < inventaire_.size() && inventaire_[static_cast<size_t>(i)].Indesctructible;
}
