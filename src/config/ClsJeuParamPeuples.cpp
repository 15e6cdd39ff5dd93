// Peoples, decors, visual effects, resistances and statuses: keys, records and getters.
#include "config/ClsJeuParam.h"

#include <stdexcept>

// Not written yet: a header of these tables is refused by the reader (no growth), and this throws
// if anything asks for more.

bool ClsJeuParam::Agrandir_Peuples(int32_t) { return false; }
std::span<const ostra::DescripteurCle> ClsJeuParam::Cles_Peuples() const { return {}; }
ostra::ResultatAffectation ClsJeuParam::Affecter_Peuples(const ostra::Affectation&) {
    throw std::logic_error("ClsJeuParam: the Peuples table is not built yet");
}

bool ClsJeuParam::Agrandir_Effets(int32_t) { return false; }
std::span<const ostra::DescripteurCle> ClsJeuParam::Cles_Effets() const { return {}; }
ostra::ResultatAffectation ClsJeuParam::Affecter_Effets(const ostra::Affectation&) {
    throw std::logic_error("ClsJeuParam: the Effets table is not built yet");
}

bool ClsJeuParam::Agrandir_Decors(int32_t) { return false; }
std::span<const ostra::DescripteurCle> ClsJeuParam::Cles_Decors() const { return {}; }
ostra::ResultatAffectation ClsJeuParam::Affecter_Decors(const ostra::Affectation&) {
    throw std::logic_error("ClsJeuParam: the Decors table is not built yet");
}

bool ClsJeuParam::Agrandir_Resistances(int32_t) { return false; }
std::span<const ostra::DescripteurCle> ClsJeuParam::Cles_Resistances() const { return {}; }
ostra::ResultatAffectation ClsJeuParam::Affecter_Resistances(const ostra::Affectation&) {
    throw std::logic_error("ClsJeuParam: the Resistances table is not built yet");
}

bool ClsJeuParam::Agrandir_Statuts(int32_t) { return false; }
std::span<const ostra::DescripteurCle> ClsJeuParam::Cles_Statuts() const { return {}; }
ostra::ResultatAffectation ClsJeuParam::Affecter_Statuts(const ostra::Affectation&) {
    throw std::logic_error("ClsJeuParam: the Statuts table is not built yet");
}
