/*
 * Stores only the written prefix of a slot list and answers for the rest with a shared empty slot.
 * Dimensionner must precede Ecrire, as a list of zero slots refuses each index.
 */
#include "characters/EmplacementsObjets.h"

#include <stdexcept>
#include <string>
#include <utility>

void EmplacementsObjets::Dimensionner(size_t Nombre, std::shared_ptr<const ClsJeuObjet> Vide) {
    if (!Vide) throw std::invalid_argument("EmplacementsObjets::Dimensionner: no empty slot");
    ecrits_.clear();
    vide_ = std::move(Vide);
    nombre_ = Nombre;
}

void EmplacementsObjets::Oublier() {
    ecrits_.clear();
    vide_.reset();
    nombre_ = 0;
}

const ClsJeuObjet& EmplacementsObjets::Vide() const {
    static const ClsJeuObjet sansRegles;
    return vide_ ? *vide_ : sansRegles;
}

ClsJeuObjet& EmplacementsObjets::Ecrire(size_t i) {
    if (i >= nombre_)
        throw std::out_of_range("EmplacementsObjets::Ecrire: slot " + std::to_string(i) + " of " + std::to_string(nombre_));
    // Writing slot 5 with two stored creates slots 2 to 5 as empty copies.
    if (i >= ecrits_.size()) ecrits_.resize(i + 1, *vide_);
    return ecrits_[i];
}
