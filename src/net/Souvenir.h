#pragma once
// One value the server remembers having sent to its clients. A value never sent is unknown, so it
// differs from everything, 0 and the empty text included: a fresh memory sends every value once.
#include <cstdint>
#include <string>
#include <type_traits>

#include "base/Valeurs.h"

namespace ostra::net {

template <class T>
struct Souvenir {
    T Valeur{};
    bool Connu = false;

    // Whether the live value `source` must be sent. A whole-number memory that mirrors a double is
    // compared as a double, so a source holding a fraction differs every time.
    template <class S>
    bool Differe(const S& source) const {
        if (!Connu) return true;
        if constexpr (std::is_arithmetic_v<T> && std::is_arithmetic_v<S>) {
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<S, bool>) {
                return static_cast<bool>(Valeur) != static_cast<bool>(source);
            } else {
                return static_cast<double>(Valeur) != static_cast<double>(source);
            }
        } else {
            return Valeur != source;
        }
    }
    // Takes the value that was sent.
    void Retenir(const T& valeur) {
        Valeur = valeur;
        Connu = true;
    }
    // Back to never sent.
    void Oublier() {
        Valeur = T{};
        Connu = false;
    }
};

// A whole number kept from a double: rounded to the nearest, halves to the even neighbour.
inline int32_t EntierRetenu(double x) { return ostra::VersEntier32(x); }

// Sends the message of the code when the live value differs from what was last sent, and remembers it.
template <class Envoi, class Memoire, class Valeur>
void Si_Change(const Envoi& envoi, int16_t code, Memoire& memoire, const Valeur& valeur) {
    if (!memoire.Differe(valeur)) return;
    envoi(code);
    memoire.Retenir(valeur);
}
// Two values sent in one message: sent when either differs, both remembered.
template <class Envoi, class M1, class V1, class M2, class V2>
void Si_Change(const Envoi& envoi, int16_t code, M1& m1, const V1& v1, M2& m2, const V2& v2) {
    if (!m1.Differe(v1) && !m2.Differe(v2)) return;
    envoi(code);
    m1.Retenir(v1);
    m2.Retenir(v2);
}

}  // namespace ostra::net
