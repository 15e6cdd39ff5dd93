/*
 * Sizes a character's per-type tables from the rules and gives bounds-checked access to its
 * resistances and resource income. Until Dimensionner_Tables has run the tables are empty, so
 * reads give their fallback and writes are dropped.
 */
#include "characters/ClsJeuPerso.h"

#include <algorithm>

#include "base/Erreurs.h"
#include "config/ClsJeuParam.h"

namespace {

// An index outside the table gives the type's zero value.
template <class T>
T Lire(const std::vector<T>& v, int64_t i) {
    if (i < 0 || static_cast<uint64_t>(i) >= v.size()) return T{};
    return v[static_cast<size_t>(i)];
}

size_t Taille(int n) { return static_cast<size_t>(std::max(n, 0)); }

}  // namespace

void ClsJeuPerso::Dimensionner_Tables(const ClsJeuParam& p) {
    ressourcesPortees_.assign(Taille(p.NombreRessources), 0.0);
    // Emptied along with the carried amounts: these start again from 0, so nothing an earlier race
    // added remains to be taken back.
    ressourcesDepart_.clear();
    ressourcesSelectionnees_.assign(Taille(p.NombreRessources), 0.0);
    generationRessources_.assign(Taille(p.NombreRessources), 0.0f);
    resistancesDepart_.assign(Taille(p.NombreResistances), 0.0f);
    resistances_.assign(Taille(p.NombreResistances), 0.0f);
}

// A type outside the table (−1 in particular, a blow of no resistance type) is the neutral factor 1.
float ClsJeuPerso::Definir_Resistance(int16_t Index) const {
    if (Index < 0 || static_cast<size_t>(Index) >= resistances_.size()) return 1.0f;
    return resistances_[static_cast<size_t>(Index)];
}
// A lower factor protects better: 0.8 against a starting 1.0 is a bonus. Outside the tables this
// compares 1 with 0 and gives false.
bool ClsJeuPerso::Bonus_Resistance(int16_t Index) const { return Definir_Resistance(Index) < Definir_ResistanceDepart(Index); }
float ClsJeuPerso::Definir_ResistanceDepart(int16_t Index) const { return Lire(resistancesDepart_, Index); }
void ClsJeuPerso::Definir_ResistanceDepart(int16_t Index, float Valeur) {
    if (Index >= 0 && static_cast<size_t>(Index) < resistancesDepart_.size()) resistancesDepart_[static_cast<size_t>(Index)] = Valeur;
}
float ClsJeuPerso::Definir_GenerationRessource(int32_t Index) const { return Lire(generationRessources_, Index); }

