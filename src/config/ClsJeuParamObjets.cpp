// Object-type table: keys, records and getters.
#include "config/ClsJeuParam.h"

#include <stdexcept>

// Not written yet: a header of these tables is refused by the reader (no growth), and this throws
// if anything asks for more.

bool ClsJeuParam::Agrandir_Objets(int32_t) { return false; }
std::span<const ostra::DescripteurCle> ClsJeuParam::Cles_Objets() const { return {}; }
ostra::ResultatAffectation ClsJeuParam::Affecter_Objets(const ostra::Affectation&) {
    throw std::logic_error("ClsJeuParam: the Objets table is not built yet");
}
