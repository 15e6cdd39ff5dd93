// Building-type table: keys, records and getters.
#include "config/ClsJeuParam.h"

#include <stdexcept>

// Not written yet: a header of these tables is refused by the reader (no growth), and this throws
// if anything asks for more.

bool ClsJeuParam::Agrandir_Batiments(int32_t) { return false; }
std::span<const ostra::DescripteurCle> ClsJeuParam::Cles_Batiments() const { return {}; }
ostra::ResultatAffectation ClsJeuParam::Affecter_Batiments(const ostra::Affectation&) {
    throw std::logic_error("ClsJeuParam: the Batiments table is not built yet");
}

int32_t ClsJeuParam::Chercher_Batiment_ID(std::string_view) { return -1; }
