// Money and resources carried by a character.
#include <algorithm>

#include "characters/ClsJeuPerso.h"

// Anything above ArgentMax is lost here, which is why Donner_Selection works out the receiver's
// room before it pays.
void ClsJeuPerso::Definir_Argent(double Valeur) { argent_ = std::clamp(Valeur, 0.0, ArgentMax); }

double ClsJeuPerso::Definir_ressources(int32_t Index) const {
    if (Index < 0 || static_cast<size_t>(Index) >= ressourcesPortees_.size()) return 0;
    return ressourcesPortees_[static_cast<size_t>(Index)];
}

void ClsJeuPerso::Definir_ressources(int32_t Index, double Valeur) {
    if (Index < 0 || static_cast<size_t>(Index) >= ressourcesPortees_.size()) return;
    // The inner max keeps the clamp bounds in order: a negative capacity counts as 0 and empties
    // the resource. An amount above capacity is cut, not refused.
    ressourcesPortees_[static_cast<size_t>(Index)] = std::clamp(Valeur, 0.0, std::max(0.0, Definir_MaxRessources(Index)));
}

double ClsJeuPerso::Definir_RessourcesTotales() const {
    double total = 0;
    for (double q : ressourcesPortees_) total += q;
    return total;
}

double ClsJeuPerso::Definir_RessourcesSelectionnes(int32_t Index) const {
    if (Index < 0 || static_cast<size_t>(Index) >= ressourcesSelectionnees_.size()) return 0;
    return ressourcesSelectionnees_[static_cast<size_t>(Index)];
}

// Stores the value unchecked against what is carried; Ressources_Verifications later brings it
// down to that.
void ClsJeuPerso::Definir_RessourcesSelectionnes(int32_t Index, double Valeur) {
    if (Index < 0 || static_cast<size_t>(Index) >= ressourcesSelectionnees_.size()) return;
    ressourcesSelectionnees_[static_cast<size_t>(Index)] = Valeur;
}
