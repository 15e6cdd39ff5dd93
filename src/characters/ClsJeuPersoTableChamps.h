#pragma once
// The character's public fields as a table built from its field list (ClsJeuPersoChamps.h): each
// field's name and a pointer to it, typed. The world save and the network messages name their fields
// here, so that a name missing from the character does not compile and each value takes the field's
// own type.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "characters/ClsJeuPerso.h"

namespace ostra::champs_perso {

using Pointeur = std::variant<int16_t ClsJeuPerso::*, int32_t ClsJeuPerso::*, float ClsJeuPerso::*,
                              double ClsJeuPerso::*, bool ClsJeuPerso::*, std::string ClsJeuPerso::*>;

struct ChampPerso {
    std::string_view nom;
    Pointeur pointeur;
};

#define OSTRA_CHAMP_TABLE(nom, type) ChampPerso{#nom, Pointeur(&ClsJeuPerso::nom)},
inline constexpr ChampPerso kChamps[] = {OSTRA_CHAMPS_PERSO_1(OSTRA_CHAMP_TABLE) OSTRA_CHAMPS_PERSO_2(OSTRA_CHAMP_TABLE)
                                             OSTRA_CHAMPS_PERSO_3(OSTRA_CHAMP_TABLE) OSTRA_CHAMPS_PERSO_4(OSTRA_CHAMP_TABLE)};
#undef OSTRA_CHAMP_TABLE

// The index of a field in kChamps; a name that is not a field does not compile.
consteval int Indice(std::string_view nom) {
    for (size_t i = 0; i < std::size(kChamps); ++i) {
        if (kChamps[i].nom == nom) return static_cast<int>(i);
    }
    throw "not a field of the character";
}

}  // namespace ostra::champs_perso
