#include "world/ClsJeuFief.h"

#include "config/ClsJeuParam.h"

void ClsJeuFief::Init(int16_t i, const ClsJeuParam& Parametres) {
    indiceFief_ = i;
    stockRessources_.assign(static_cast<size_t>(std::max<int16_t>(Parametres.NombreRessources, 0)), 0.0);
    // Empereur_Changer(-1, false): nobody holds the title.
    Empereur = -1;
}

double ClsJeuFief::Definir_ressources(int32_t Index) const {
    if (Index < 0 || static_cast<size_t>(Index) >= stockRessources_.size()) return 0;
    return stockRessources_[static_cast<size_t>(Index)];
}

void ClsJeuFief::Definir_ressources(int32_t Index, double Valeur) {
    if (Index < 0 || static_cast<size_t>(Index) >= stockRessources_.size()) return;
    stockRessources_[static_cast<size_t>(Index)] = Valeur < 0 ? 0 : Valeur;
}
