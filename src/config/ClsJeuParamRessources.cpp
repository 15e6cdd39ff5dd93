// Resource and terrain-resource tables: keys, records and getters.
#include "config/ClsJeuParam.h"

#include <stdexcept>

// Not written yet: a header of these tables is refused by the reader (no growth), and this throws
// if anything asks for more.

bool ClsJeuParam::Agrandir_Ressources(int32_t) { return false; }
std::span<const ostra::DescripteurCle> ClsJeuParam::Cles_Ressources() const { return {}; }
ostra::ResultatAffectation ClsJeuParam::Affecter_Ressources(const ostra::Affectation&) {
    throw std::logic_error("ClsJeuParam: the Ressources table is not built yet");
}

bool ClsJeuParam::Agrandir_TerrainRessources(int32_t) { return false; }
std::span<const ostra::DescripteurCle> ClsJeuParam::Cles_TerrainRessources() const { return {}; }
ostra::ResultatAffectation ClsJeuParam::Affecter_TerrainRessources(const ostra::Affectation&) {
    throw std::logic_error("ClsJeuParam: the TerrainRessources table is not built yet");
}
