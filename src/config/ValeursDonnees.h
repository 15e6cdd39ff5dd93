#pragma once
// Helpers of the data-file tables: storing a converted value into a field of its width, and reading
// one element of a list without ever leaving it.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/Valeurs.h"
#include "config/LigneTable.h"
#include "config/TablesDonnees.h"

namespace ostra {

// The value the reader converted, stored into a field of type T: integers rounded half to even and
// clamped to the field's width, reals of 32 bits clamped to their range.
template <class T>
T VersChamp(const ValeurDonnee& v) {
    return std::visit(
        [](const auto& x) -> T {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>) {
                if constexpr (std::is_same_v<X, std::string>) return x;
                else return T{};
            } else if constexpr (std::is_same_v<X, std::string>) {
                return T{};
            } else if constexpr (std::is_same_v<T, bool>) {
                return x != X{};
            } else if constexpr (std::is_same_v<T, int16_t>) {
                if constexpr (std::is_same_v<X, int32_t>) return Borner16(x);
                else return VersEntier16(static_cast<double>(x));
            } else if constexpr (std::is_same_v<T, int32_t>) {
                if constexpr (std::is_same_v<X, int32_t>) return x;
                else return VersEntier32(static_cast<double>(x));
            } else if constexpr (std::is_same_v<T, float>) {
                return VersReel32(static_cast<double>(x));
            } else {
                return static_cast<T>(x);
            }
        },
        v);
}

// Element i of a list; outside it: assertion in a debug build, blank value in a release build.
template <class T>
T ElementListe(const std::vector<T>& liste, int32_t i) {
    const T* e = LigneTable(liste, i);
    return e ? *e : T{};
}

// Size of a list of n elements; a count below 1 gives an empty list.
inline size_t TailleListe(int32_t n) { return n > 0 ? static_cast<size_t>(n) : 0; }

// Grows a list to n elements with blank ones (never shrinks it): a table grown by a mod after the
// items that keep one element per row of it.
template <class T>
void AgrandirListe(std::vector<T>& liste, int32_t n) {
    if (liste.size() < TailleListe(n)) liste.resize(TailleListe(n), T{});
}

// Element i of a list for a key line: false (the line is refused) when it is outside the list.
template <class T, class V>
bool EcrireElement(std::vector<T>& liste, int32_t i, const V& valeur) {
    if (i < 0 || static_cast<size_t>(i) >= liste.size()) return false;
    liste[static_cast<size_t>(i)] = valeur;
    return true;
}

}  // namespace ostra
