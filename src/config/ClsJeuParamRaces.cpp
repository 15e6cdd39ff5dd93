// Race table: keys, records and getters.
#include "config/ClsJeuParam.h"

#include <stdexcept>

// Not written yet: a header of these tables is refused by the reader (no growth), and this throws
// if anything asks for more.

bool ClsJeuParam::Agrandir_Races(int32_t) { return false; }
std::span<const ostra::DescripteurCle> ClsJeuParam::Cles_Races() const { return {}; }
ostra::ResultatAffectation ClsJeuParam::Affecter_Races(const ostra::Affectation&) {
    throw std::logic_error("ClsJeuParam: the Races table is not built yet");
}
