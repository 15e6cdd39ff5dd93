// Peoples, decors, visual effects, resistances and statuses: keys, records and getters.
#include <stdexcept>

#include "config/ClsJeuParam.h"
#include "config/ClsJeuParamMondeAides.h"

using ostra::ConversionCle;
using ostra::DescripteurCle;
using ostra::ResultatAffectation;
using ostra::TableDonnees;
using ostra::Cle;
using ostra::CleListe;
using ostra::CleTable;

namespace {
namespace champs_peuple {
// Keeps five rules tables: peoples, visual effects, decors, resistances and statuses. For each,
// one field list generates the field numbers, the key descriptors, the storing cases and the
// simple getters, and keys that fit no single field are added by hand. A table is first grown by
// its Agrandir_ method, then filled value by value through Affecter_, which refuses rows that do
// not exist. Peoples and effects also have a correcting pass to run after reading. Resistances and
// statuses depend on each other: whichever of the two grows, each status must end with one value
// per resistance.
enum Champ : int32_t {
    OSTRA_CHAMPS_PEUPLE(OSTRA_MONDE_ENUM)
    CleNombreMonstres,
    // Hand-written numbers follow the generated ones in the same enum, so they cannot collide
    // however long the field list becomes.
    CleMonstreIndice,
    CleMonstreChance,
    CleMonstreFichierIA,
    CleCheminImageDefautJeuParamPeuples,
};
}
namespace champs_effet {
// Each table has its own namespace because the enumerators are bare field names, which may recur
// between tables. The shared macros write C::c, and each method points C at its own table.
enum Champ : int32_t {
    OSTRA_CHAMPS_EFFET(OSTRA_MONDE_ENUM)
#define OSTRA_ENUM_EFFET_DU_JEU(nom) Cle##nom,
    OSTRA_EFFETS_DU_JEU(OSTRA_ENUM_EFFET_DU_JEU)
#undef OSTRA_ENUM_EFFET_DU_JEU
};
}
namespace champs_decor {
enum Champ : int32_t { OSTRA_CHAMPS_DECOR(OSTRA_MONDE_ENUM) };
}
namespace champs_resistance {
enum Champ : int32_t { OSTRA_CHAMPS_RESISTANCE(OSTRA_MONDE_ENUM) CleDefaut, CleMinimum, CleMaximum };
}
namespace champs_statut {
enum Champ : int32_t { OSTRA_CHAMPS_STATUT(OSTRA_MONDE_ENUM) CleResistance };
}

// Grows a table that grows by one item or up to a number; the new items are blank.
template <class T>
bool Agrandir_Table(std::vector<T>& table, int16_t& nombre, int32_t nouveauNombre) {
    // Nothing has changed yet when this refuses, so the size and the count still agree.
    if (!ostra::AgrandissementPermis(table.size(), nouveauNombre)) return false;
    table.resize(static_cast<size_t>(nouveauNombre));
    nombre = static_cast<int16_t>(nouveauNombre);
    return true;
}

template <class T>
T* Ligne(std::vector<T>& table, int32_t i) {
    // Gives null for a negative or too large row, without asserting, because a wrong row in a data
    // file is to be refused and is no error of the program.
    return i >= 0 && static_cast<size_t>(i) < table.size() ? &table[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

// ---- Peoples.

bool ClsJeuParam::Agrandir_Peuples(int32_t nouveauNombre) {
    return Agrandir_Table(peuples_, NombrePeuples, nouveauNombre);
}

std::span<const DescripteurCle> ClsJeuParam::Cles_Peuples() const {
    // Built once, on the first call, and shared by all instances. That works because no descriptor
    // here captures this, unlike those of the object table.
    static const std::vector<DescripteurCle> tout = [] {
        namespace C = champs_peuple;
        std::vector<DescripteurCle> cles;
        OSTRA_CHAMPS_PEUPLE(OSTRA_MONDE_CLE)
        cles.push_back(Cle("NombreMonstres", ConversionCle::Nombre, C::CleNombreMonstres));
        cles.push_back(CleListe(ostra::CleReference("MonstreIndice", C::CleMonstreIndice, TableDonnees::Races,
                                                           ostra::FormeRelative::Table)));
        cles.push_back(CleListe(Cle("MonstreChance", ConversionCle::Nombre, C::CleMonstreChance)));
        cles.push_back(CleListe(Cle("MonstreFichierIA", ConversionCle::Texte, C::CleMonstreFichierIA)));
        // A key of the table as a whole; Affecter_Peuples handles it without looking for a row.
        cles.push_back(CleTable(Cle("CheminImageDefaut", ConversionCle::Texte, C::CleCheminImageDefautJeuParamPeuples)));
        return cles;
    }();
    return tout;
}

ResultatAffectation ClsJeuParam::Affecter_Peuples(const ostra::Affectation& a) {
    namespace C = champs_peuple;
    // Comes before the row lookup because the default folder belongs to no people: it can be
    // stored even while the table is empty.
    if (a.Cle.Champ == C::CleCheminImageDefautJeuParamPeuples) {
        ostra::monde::Stocker(PeuplesCheminImageDefaut, a.Valeur);
        return ResultatAffectation::Faite;
    }
    Peuple* p = Ligne(peuples_, a.Element);
    if (!p) return ResultatAffectation::HorsLimites;
    Peuple& e = *p;
    switch (a.Cle.Champ) {
        OSTRA_CHAMPS_PEUPLE(OSTRA_MONDE_CAS)
        case C::CleNombreMonstres: {
            // The three lists follow the count, keeping their first elements; a people of monsters has
            // at least one kind.
            int16_t n = 0;
            // Going through an int16_t applies the rounding and clamping of Stocker. A value of
            // 0.5 rounds to 0 and is refused below, as is a text, which Stocker turns into 0.
            ostra::monde::Stocker(n, a.Valeur);
            if (n < 1) return ResultatAffectation::ValeurInvalide;
            e.NombreMonstres = n;
            // Reducing 3 kinds to 2 drops the third, and raising the count again brings back a
            // blank one, not the old values.
            e.MonstreIndice.resize(static_cast<size_t>(n), 0);
            e.MonstreChance.resize(static_cast<size_t>(n), 0.0f);
            e.MonstreFichierIA.resize(static_cast<size_t>(n));
            return ResultatAffectation::Faite;
        }
        // Elements beyond the current count are refused, so NombreMonstres has to be read before
        // the list keys that need the room.
        case C::CleMonstreIndice: return ostra::monde::StockerElement(e.MonstreIndice, a.IndiceListe, a.Valeur);
        case C::CleMonstreChance: return ostra::monde::StockerElement(e.MonstreChance, a.IndiceListe, a.Valeur);
        case C::CleMonstreFichierIA: return ostra::monde::StockerElement(e.MonstreFichierIA, a.IndiceListe, a.Valeur);
        default: break;
    }
    return ResultatAffectation::CleInconnue;
}

// Stage 5: the peoples of the base file without a picture folder take the default one. Peoples added
// by mods later keep what they give.
void ClsJeuParam::Corriger_Peuples() {
    for (auto& p : peuples_) {
        // Done after reading and not while a people is created, so the default folder may be given
        // after the peoples that use it.
        if (p.CheminImage.empty()) p.CheminImage = PeuplesCheminImageDefaut;
    }
}

// ---- Visual effects.

bool ClsJeuParam::Agrandir_Effets(int32_t nouveauNombre) {
    return Agrandir_Table(effets_, NombreEffets, nouveauNombre);
}

std::span<const DescripteurCle> ClsJeuParam::Cles_Effets() const {
    // Besides the field keys, there is one key for each name in OSTRA_EFFETS_DU_JEU. Its text is
    // the member's own name, so renaming such a member also renames the key expected in the data
    // files.
    static const std::vector<DescripteurCle> tout = [] {
        namespace C = champs_effet;
        std::vector<DescripteurCle> cles;
        OSTRA_CHAMPS_EFFET(OSTRA_MONDE_CLE)
#define OSTRA_CLE_EFFET_DU_JEU(nom) \
    cles.push_back(CleTable(ostra::CleReference(#nom, C::Cle##nom, TableDonnees::Effets)));
        OSTRA_EFFETS_DU_JEU(OSTRA_CLE_EFFET_DU_JEU)
#undef OSTRA_CLE_EFFET_DU_JEU
        return cles;
    }();
    return tout;
}

ResultatAffectation ClsJeuParam::Affecter_Effets(const ostra::Affectation& a) {
    namespace C = champs_effet;
    // Two switches, because the named effects are members of ClsJeuParam and need no row. They are
    // stored first; only what remains is looked up in effets_, where a missing row gives
    // HorsLimites before the field is even examined.
    switch (a.Cle.Champ) {
#define OSTRA_CAS_EFFET_DU_JEU(nom)              \
    case C::Cle##nom:                            \
        ostra::monde::Stocker(nom, a.Valeur);    \
        return ResultatAffectation::Faite;
        OSTRA_EFFETS_DU_JEU(OSTRA_CAS_EFFET_DU_JEU)
#undef OSTRA_CAS_EFFET_DU_JEU
        default: break;
    }
    Effet* p = Ligne(effets_, a.Element);
    if (!p) return ResultatAffectation::HorsLimites;
    Effet& e = *p;
    switch (a.Cle.Champ) {
        OSTRA_CHAMPS_EFFET(OSTRA_MONDE_CAS)
        default: break;
    }
    return ResultatAffectation::CleInconnue;
}

// After the base file (stage 6) and again after the mods: an effect whose frames last 0 ticks, or less,
// lasts 1 (its animation advances by the inverse of the duration), whatever file made or changed it.
void ClsJeuParam::Corriger_Effets() {
    for (auto& e : effets_) {
        // Written as "not greater than 0" so that it would also catch a NaN in a floating-point
        // field, which "less than or equal to 0" lets through.
        if (!(e.DureeEtape > 0)) e.DureeEtape = 1;
    }
}

// ---- Decors.

bool ClsJeuParam::Agrandir_Decors(int32_t nouveauNombre) {
    return Agrandir_Table(decors_, NombreDecors, nouveauNombre);
}

std::span<const DescripteurCle> ClsJeuParam::Cles_Decors() const {
    static const std::vector<DescripteurCle> tout = [] {
        namespace C = champs_decor;
        std::vector<DescripteurCle> cles;
        OSTRA_CHAMPS_DECOR(OSTRA_MONDE_CLE)
        return cles;
    }();
    return tout;
}

// The plain form of the pattern: every key of a decor belongs to one row and one field, so nothing
// comes before the row lookup.
ResultatAffectation ClsJeuParam::Affecter_Decors(const ostra::Affectation& a) {
    namespace C = champs_decor;
    Decor* p = Ligne(decors_, a.Element);
    if (!p) return ResultatAffectation::HorsLimites;
    Decor& e = *p;
    switch (a.Cle.Champ) {
        OSTRA_CHAMPS_DECOR(OSTRA_MONDE_CAS)
        default: break;
    }
    return ResultatAffectation::CleInconnue;
}

// ---- Resistances.

// A new resistance: the statuses give it the current default (they change nothing for it); the
// objects' bonus lists and the races' resistance lists grow with 0 for it.
bool ClsJeuParam::Agrandir_Resistances(int32_t nouveauNombre) {
    // Must come first: the steps below use the new size and count, and a refusal must leave
    // statuses, objects and races untouched.
    if (!Agrandir_Table(resistances_, NombreResistances, nouveauNombre)) return false;
    for (auto& s : statuts_) {
        // Going from 4 to 5 resistances appends one value to each status and keeps the first 4.
        // The size test means a list is only ever lengthened here.
        if (s.Resistances.size() < resistances_.size()) s.Resistances.resize(resistances_.size(), ResistanceDefaut);
    }
    Objets_Agrandir_Resistances(NombreResistances);
    Races_Agrandir_Resistances(NombreResistances);
    return true;
}

std::span<const DescripteurCle> ClsJeuParam::Cles_Resistances() const {
    static const std::vector<DescripteurCle> tout = [] {
        namespace C = champs_resistance;
        std::vector<DescripteurCle> cles;
        OSTRA_CHAMPS_RESISTANCE(OSTRA_MONDE_CLE)
        cles.push_back(CleTable(Cle("Defaut", ConversionCle::Nombre, C::CleDefaut)));
        cles.push_back(CleTable(Cle("Minimum", ConversionCle::Nombre, C::CleMinimum)));
        cles.push_back(CleTable(Cle("Maximum", ConversionCle::Nombre, C::CleMaximum)));
        return cles;
    }();
    return tout;
}

ResultatAffectation ClsJeuParam::Affecter_Resistances(const ostra::Affectation& a) {
    namespace C = champs_resistance;
    switch (a.Cle.Champ) {
        // Changing the default affects only values filled in later by Agrandir_Resistances or
        // Agrandir_Statuts; those already copied into a status stay as they are.
        case C::CleDefaut: ostra::monde::Stocker(ResistanceDefaut, a.Valeur); return ResultatAffectation::Faite;
        case C::CleMinimum: ostra::monde::Stocker(ResistanceMinimum, a.Valeur); return ResultatAffectation::Faite;
        case C::CleMaximum: ostra::monde::Stocker(ResistanceMaximum, a.Valeur); return ResultatAffectation::Faite;
        default: break;
    }
    Resistance* p = Ligne(resistances_, a.Element);
    if (!p) return ResultatAffectation::HorsLimites;
    Resistance& e = *p;
    switch (a.Cle.Champ) {
        OSTRA_CHAMPS_RESISTANCE(OSTRA_MONDE_CAS)
        default: break;
    }
    return ResultatAffectation::CleInconnue;
}

// ---- Statuses.

// A new status starts with the current default for every resistance. Statuses skipped over by a
// header's number get the same list, so that every status has one value per resistance.
bool ClsJeuParam::Agrandir_Statuts(int32_t nouveauNombre) {
    // Taken before the growth, since afterwards nothing tells the new rows from the old.
    const size_t avant = statuts_.size();
    if (!Agrandir_Table(statuts_, NombreStatuts, nouveauNombre)) return false;
    // Growing from 2 to 5 statuses fills rows 2, 3 and 4. If no resistance has been read yet the
    // lists are empty, and Agrandir_Resistances lengthens them later.
    for (size_t s = avant; s < statuts_.size(); ++s) statuts_[s].Resistances.assign(resistances_.size(), ResistanceDefaut);
    return true;
}

std::span<const DescripteurCle> ClsJeuParam::Cles_Statuts() const {
    static const std::vector<DescripteurCle> tout = [] {
        namespace C = champs_statut;
        std::vector<DescripteurCle> cles;
        OSTRA_CHAMPS_STATUT(OSTRA_MONDE_CLE)
        cles.push_back(CleListe(Cle("Resistance", ConversionCle::Nombre, C::CleResistance)));
        // Both spellings carry the same field number, so one case in Affecter_Statuts serves them.
        cles.push_back(CleListe(Cle("Resistances", ConversionCle::Nombre, C::CleResistance)));
        return cles;
    }();
    return tout;
}

ResultatAffectation ClsJeuParam::Affecter_Statuts(const ostra::Affectation& a) {
    namespace C = champs_statut;
    Statut* p = Ligne(statuts_, a.Element);
    if (!p) return ResultatAffectation::HorsLimites;
    Statut& e = *p;
    // Elements of Resistances are bounded by the number of resistances read so far, so a value for
    // a later one is refused.
    switch (a.Cle.Champ) {
        OSTRA_CHAMPS_STATUT(OSTRA_MONDE_CAS)
        case C::CleResistance: return ostra::monde::StockerElement(e.Resistances, a.IndiceListe, a.Valeur);
        default: break;
    }
    return ResultatAffectation::CleInconnue;
}

// ---- Getters.

#define OSTRA_GETTER_PEUPLE(c, k, t, f, g, i, r) OSTRA_MONDE_DEFINIR_##g(peuples_, Peuples, c, i, r)
// The columns i and r give the index and result types, and g chooses between a getter and nothing.
// The second argument is the prefix of the method names.
#define OSTRA_GETTER_EFFET(c, k, t, f, g, i, r) OSTRA_MONDE_DEFINIR_##g(effets_, Effet, c, i, r)
#define OSTRA_GETTER_DECOR(c, k, t, f, g, i, r) OSTRA_MONDE_DEFINIR_##g(decors_, Decor, c, i, r)
#define OSTRA_GETTER_RESISTANCE(c, k, t, f, g, i, r) OSTRA_MONDE_DEFINIR_##g(resistances_, Resistance, c, i, r)
#define OSTRA_GETTER_STATUT(c, k, t, f, g, i, r) OSTRA_MONDE_DEFINIR_##g(statuts_, Statut, c, i, r)
// A row that does not exist gives a blank result; otherwise the field is cast to the result type
// of its row in the list.
OSTRA_CHAMPS_PEUPLE(OSTRA_GETTER_PEUPLE)
OSTRA_CHAMPS_EFFET(OSTRA_GETTER_EFFET)
OSTRA_CHAMPS_DECOR(OSTRA_GETTER_DECOR)
OSTRA_CHAMPS_RESISTANCE(OSTRA_GETTER_RESISTANCE)
OSTRA_CHAMPS_STATUT(OSTRA_GETTER_STATUT)
#undef OSTRA_GETTER_PEUPLE
#undef OSTRA_GETTER_EFFET
#undef OSTRA_GETTER_DECOR
#undef OSTRA_GETTER_RESISTANCE
#undef OSTRA_GETTER_STATUT

int16_t ClsJeuParam::Peuples_MonstreIndice(int16_t Index, int16_t IndiceMonstre) const {
    // A missing people or element gives 0, which is also a valid row number, so callers should
    // stay below the people's NombreMonstres.
    return ostra::monde::ElementDeListe(peuples_, Index, &Peuple::MonstreIndice, IndiceMonstre);
}

float ClsJeuParam::Peuples_MonstreChance(int16_t Index, int16_t IndiceMonstre) const {
    return ostra::monde::ElementDeListe(peuples_, Index, &Peuple::MonstreChance, IndiceMonstre);
}

std::string ClsJeuParam::Peuples_MonstreFichierIA(int16_t Index, int16_t IndiceMonstre) const {
    return ostra::monde::ElementDeListe(peuples_, Index, &Peuple::MonstreFichierIA, IndiceMonstre);
}

// A missing status or resistance gives 0 and not ResistanceDefaut.
float ClsJeuParam::Statut_Resistance(int16_t Index, int16_t Resistance) const {
    return ostra::monde::ElementDeListe(statuts_, Index, &Statut::Resistances, Resistance);
}
