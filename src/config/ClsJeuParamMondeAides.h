#pragma once
// What the files of the world's rules tables share (resources, building types, peoples, effects,
// decors, resistances, statuses): key descriptors built from the field tables (with the builders of TablesDonnees.h), the storing of a
// converted value into a field of its own width, and the generated getters. Private to src/config.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/Valeurs.h"
#include "config/ClsJeuParamChampsMonde.h"
#include "config/LigneTable.h"
#include "config/TablesDonnees.h"

namespace ostra::monde {

// Stores a converted value into a field: numbers rounded half to even and clamped to the field's
// width, references clamped likewise.
template <class T>
void Stocker(T& champ, const ValeurDonnee& v) {
    std::visit(
        [&](const auto& x) {
            using V = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>) {
                if constexpr (std::is_same_v<V, std::string>) champ = x;
            } else if constexpr (std::is_same_v<T, bool>) {
                if constexpr (std::is_same_v<V, bool>) champ = x;
                else if constexpr (!std::is_same_v<V, std::string>) champ = x != 0;
            } else if constexpr (std::is_same_v<V, std::string>) {
                champ = T{};
            } else if constexpr (std::is_same_v<T, int16_t>) {
                if constexpr (std::is_same_v<V, double>) champ = VersEntier16(x);
                else champ = Borner16(static_cast<int64_t>(x));
            } else if constexpr (std::is_same_v<T, int32_t>) {
                if constexpr (std::is_same_v<V, double>) champ = VersEntier32(x);
                else champ = Borner32(static_cast<int64_t>(x));
            } else if constexpr (std::is_same_v<T, float>) {
                champ = VersReel32(static_cast<double>(x));
            } else {
                static_assert(std::is_same_v<T, double>);
                champ = static_cast<double>(x);
            }
        },
        v);
}

// Element i of a list, or a refusal of the line when the list has no such element.
template <class T>
ResultatAffectation StockerElement(std::vector<T>& liste, int32_t i, const ValeurDonnee& v) {
    if (i < 0 || static_cast<size_t>(i) >= liste.size()) return ResultatAffectation::HorsLimites;
    if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        Stocker(b, v);
        liste[static_cast<size_t>(i)] = b;
    } else {
        Stocker(liste[static_cast<size_t>(i)], v);
    }
    return ResultatAffectation::Faite;
}

// Element j of list `liste` of row i of `table`, or a blank value (after the assertion of LigneTable).
template <class R, class L>
auto ElementDeListe(const std::vector<R>& table, int32_t i, L R::*liste, int32_t j) {
    using T = typename L::value_type;
    const R* r = LigneTable(table, i);
    if (!r) return T{};
    const T* e = LigneTable(r->*liste, j);
    return e ? *e : T{};
}

}  // namespace ostra::monde

// Field numbers of a table: one enumerator per field, named after it.
#define OSTRA_MONDE_ENUM(c, k, t, f, g, i, r) c,

// The descriptor of a field's key, added to the vector `cles` (nothing for a field without a key).
#define OSTRA_MONDE_CLE(c, k, t, f, g, i, r) OSTRA_MONDE_CLE_##f(k, C::c)
#define OSTRA_MONDE_CLE_Aucune(k, c)
#define OSTRA_MONDE_CLE_Texte(k, c) cles.push_back(ostra::Cle(k, ostra::ConversionCle::Texte, c));
#define OSTRA_MONDE_CLE_Suffixe(k, c) cles.push_back(ostra::CleSuffixe(k, c));
#define OSTRA_MONDE_CLE_Nombre(k, c) cles.push_back(ostra::Cle(k, ostra::ConversionCle::Nombre, c));
#define OSTRA_MONDE_CLE_Drapeau(k, c) cles.push_back(ostra::Cle(k, ostra::ConversionCle::Drapeau, c));
#define OSTRA_MONDE_CLE_DrapeauLangue(k, c)                                               \
    {                                                                                     \
        auto d = ostra::Cle(k, ostra::ConversionCle::Drapeau, c);                  \
        d.Suffixe = ostra::SuffixeCle::Seul;                                              \
        cles.push_back(std::move(d));                                                     \
    }
#define OSTRA_MONDE_CLE_RefRessource(k, c) \
    cles.push_back(ostra::CleReference(k, c, ostra::TableDonnees::Ressources));
#define OSTRA_MONDE_CLE_RefObjet(k, c) cles.push_back(ostra::CleReference(k, c, ostra::TableDonnees::Objets));
#define OSTRA_MONDE_CLE_RefRace(k, c) \
    cles.push_back(ostra::CleReference(k, c, ostra::TableDonnees::Races, ostra::FormeRelative::Table));
// Epochs are no data-file table: a plain reference, never relative.
#define OSTRA_MONDE_CLE_RefEpoque(k, c) \
    cles.push_back(ostra::CleReference(k, c, ostra::TableDonnees::Ressources));

// The case of a field in the switch of Affecter, storing into the record `e` (nothing without a key).
#define OSTRA_MONDE_CAS(c, k, t, f, g, i, r) OSTRA_MONDE_CAS_##f(c)
#define OSTRA_MONDE_CAS_Aucune(c)
#define OSTRA_MONDE_CAS_CHAMP(c)         \
    case C::c:                           \
        ostra::monde::Stocker(e.c, a.Valeur); \
        return ostra::ResultatAffectation::Faite;
#define OSTRA_MONDE_CAS_Texte(c) OSTRA_MONDE_CAS_CHAMP(c)
#define OSTRA_MONDE_CAS_Suffixe(c) OSTRA_MONDE_CAS_CHAMP(c)
#define OSTRA_MONDE_CAS_Nombre(c) OSTRA_MONDE_CAS_CHAMP(c)
#define OSTRA_MONDE_CAS_Drapeau(c) OSTRA_MONDE_CAS_CHAMP(c)
#define OSTRA_MONDE_CAS_DrapeauLangue(c) OSTRA_MONDE_CAS_CHAMP(c)
#define OSTRA_MONDE_CAS_RefRessource(c) OSTRA_MONDE_CAS_CHAMP(c)
#define OSTRA_MONDE_CAS_RefObjet(c) OSTRA_MONDE_CAS_CHAMP(c)
#define OSTRA_MONDE_CAS_RefRace(c) OSTRA_MONDE_CAS_CHAMP(c)
#define OSTRA_MONDE_CAS_RefEpoque(c) OSTRA_MONDE_CAS_CHAMP(c)

// Definitions of the generated getters over the table `table` (a member vector).
#define OSTRA_MONDE_DEFINIR_Direct(table, prefixe, champ, indice, resultat)   \
    resultat ClsJeuParam::prefixe##_##champ(indice Index) const {             \
        const auto* e = ostra::LigneTable(table, Index);                      \
        return e ? static_cast<resultat>(e->champ) : resultat{};              \
    }
#define OSTRA_MONDE_DEFINIR_Aucun(table, prefixe, champ, indice, resultat)
