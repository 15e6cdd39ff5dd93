// Resource and terrain-resource tables: keys, records and getters.
#include "config/ClsJeuParam.h"
#include "config/ClsJeuParamMondeAides.h"

using ostra::ResultatAffectation;

namespace {
namespace champs_ressource {
// This enum, the key list, the assignment switch and the getters are all expanded from
// OSTRA_CHAMPS_RESSOURCE, so a change to that list reaches all four.
enum Champ : int32_t { OSTRA_CHAMPS_RESSOURCE(OSTRA_MONDE_ENUM) };
}
namespace champs_terrain {
enum Champ : int32_t { OSTRA_CHAMPS_TERRAIN_RESSOURCE(OSTRA_MONDE_ENUM) };
}
}  // namespace

// A new resource: blank, its raw material resource 1 of the file (the key's default designates row
// 0). Building types, objects and races read before it (a mod) get 0 for it in their per-resource
// lists, so every such list keeps one element per resource.
bool ClsJeuParam::Agrandir_Ressources(int32_t nouveauNombre) {
    // Nothing is modified before this test passes: a refused growth leaves the table, its count
    // and the dependent lists as they were.
    if (!ostra::AgrandissementPermis(ressources_.size(), nouveauNombre)) return false;
    ressources_.resize(static_cast<size_t>(nouveauNombre));
    // The count must be updated before the object and race lists are resized, since both calls
    // below receive it as their new length.
    NombreRessources = static_cast<int16_t>(nouveauNombre);
    for (auto& b : batiments_) {
        // Lists are only lengthened. Going from 3 to 4 resources, a building with 3 prices gets a
        // fourth of 0, and one whose list is already long enough keeps it.
        if (b.PrixRessource.size() < ressources_.size()) b.PrixRessource.resize(ressources_.size(), 0);
    }
    Objets_Agrandir_Ressources(NombreRessources);
    Races_Agrandir_Ressources(NombreRessources);
    return true;
}

std::span<const ostra::DescripteurCle> ClsJeuParam::Cles_Ressources() const {
    // Built on the first call and kept for the whole run. LecteurDonnees holds pointers to these
    // descriptors in its index, so the vector must neither move nor change afterwards.
    static const std::vector<ostra::DescripteurCle> tout = [] {
        namespace C = champs_ressource;
        std::vector<ostra::DescripteurCle> cles;
        OSTRA_CHAMPS_RESSOURCE(OSTRA_MONDE_CLE)
        return cles;
    }();
    return tout;
}

ostra::ResultatAffectation ClsJeuParam::Affecter_Ressources(const ostra::Affectation& a) {
    namespace C = champs_ressource;
    // The sign is tested before the cast, because a negative index would turn into a huge size_t.
    if (a.Element < 0 || static_cast<size_t>(a.Element) >= ressources_.size()) return ResultatAffectation::HorsLimites;
    Ressource& e = ressources_[static_cast<size_t>(a.Element)];
    switch (a.Cle.Champ) {
        OSTRA_CHAMPS_RESSOURCE(OSTRA_MONDE_CAS)
        default: break;
    }
    // Reached when no case has returned. LecteurDonnees skips a line answered with CleInconnue,
    // whereas HorsLimites stops the loading.
    return ResultatAffectation::CleInconnue;
}

// Unlike Agrandir_Ressources, this resizes no list in other tables; only the rows and their count
// change.
bool ClsJeuParam::Agrandir_TerrainRessources(int32_t nouveauNombre) {
    if (!ostra::AgrandissementPermis(terrainRessources_.size(), nouveauNombre)) return false;
    terrainRessources_.resize(static_cast<size_t>(nouveauNombre));
    NombreTerrainRessource = static_cast<int16_t>(nouveauNombre);
    return true;
}

std::span<const ostra::DescripteurCle> ClsJeuParam::Cles_TerrainRessources() const {
    static const std::vector<ostra::DescripteurCle> tout = [] {
        namespace C = champs_terrain;
        std::vector<ostra::DescripteurCle> cles;
        OSTRA_CHAMPS_TERRAIN_RESSOURCE(OSTRA_MONDE_CLE)
        return cles;
    }();
    return tout;
}

ostra::ResultatAffectation ClsJeuParam::Affecter_TerrainRessources(const ostra::Affectation& a) {
    namespace C = champs_terrain;
    if (a.Element < 0 || static_cast<size_t>(a.Element) >= terrainRessources_.size()) {
        return ResultatAffectation::HorsLimites;
    }
    TerrainRessource& e = terrainRessources_[static_cast<size_t>(a.Element)];
    switch (a.Cle.Champ) {
        OSTRA_CHAMPS_TERRAIN_RESSOURCE(OSTRA_MONDE_CAS)
        default: break;
    }
    return ResultatAffectation::CleInconnue;
}

// Getters.
#define OSTRA_GETTER_RESSOURCE(c, k, t, f, g, i, r) OSTRA_MONDE_DEFINIR_##g(ressources_, Ressources, c, i, r)
// The g column of the field list is pasted onto OSTRA_MONDE_DEFINIR_, so each field selects there
// which getter-defining macro it expands to.
#define OSTRA_GETTER_TERRAIN(c, k, t, f, g, i, r) \
    OSTRA_MONDE_DEFINIR_##g(terrainRessources_, TerrainRessources, c, i, r)
OSTRA_CHAMPS_RESSOURCE(OSTRA_GETTER_RESSOURCE)
OSTRA_CHAMPS_TERRAIN_RESSOURCE(OSTRA_GETTER_TERRAIN)
#undef OSTRA_GETTER_RESSOURCE
#undef OSTRA_GETTER_TERRAIN

bool ClsJeuParam::Ressources_Recoltable(int16_t Index) const {
    if (Index < 0) return false;  // -1 stands for "no resource" throughout the rules
    // A null row answers false instead of being dereferenced.
    const auto* e = ostra::LigneTable(ressources_, Index);
    return e ? e->Recoltable : false;
}
