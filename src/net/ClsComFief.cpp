/*
 * Sizes a fief's remembered resource list from the rules, then lets it grow when a higher index is
 * asked for.
 */
#include "net/ClsComFief.h"

#include <stdexcept>
#include <string>

#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"

void ClsComFief::Init(const ClsJeuParam& p) {
    *this = ClsComFief{};
    ressources_.resize(static_cast<size_t>(p.NombreRessources > 0 ? p.NombreRessources : 0));
}

ClsComFief::S<double>& ClsComFief::Definir_ressources(int16_t k) {
    if (k < 0) throw std::out_of_range("ClsComFief: resource " + std::to_string(k) + " outside its list");
    // Growing can move the entries, so a reference obtained earlier may dangle.
    if (static_cast<size_t>(k) >= ressources_.size()) ressources_.resize(static_cast<size_t>(k) + 1);
    return ressources_[static_cast<size_t>(k)];
}
