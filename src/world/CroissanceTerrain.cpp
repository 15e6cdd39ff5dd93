#include "world/CroissanceTerrain.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/Hasard.h"

namespace {

// The bits, kept from one map to the next: a large map is a few hundred kilobytes of them, and fresh
// memory costs a page fault every four kilobytes.
thread_local std::vector<uint64_t> tVides;
thread_local std::vector<uint64_t> tPleins;
thread_local std::vector<uint64_t> tCandidats;

// 1 when the cell's value is not 0, 0 when it is: by arithmetic, as the coverage build traces every
// comparison and this runs for every cell.
uint64_t NonNul(int16_t v) {
    const auto u = static_cast<uint32_t>(static_cast<uint16_t>(v));
    return static_cast<uint64_t>((0u - u) >> 31);
}
uint64_t Egal(int16_t a, int16_t b) { return NonNul(static_cast<int16_t>(a ^ b)) ^ 1; }

}  // namespace

CroissanceTerrain::CroissanceTerrain(int16_t* cases, size_t nombre, int64_t largeur)
    : cases_(cases),
      nombre_(static_cast<int64_t>(nombre)),
      vides_(tVides),
      pleins_(tPleins),
      candidats_(tCandidats) {
    // −largeur has the same neighbours; a distance beyond the array's length reads outside it whatever
    // it is, as one cell more than the length does.
    largeur_ = std::min(largeur < 0 ? -largeur : largeur, nombre_ + 1);
    marge_ = largeur_ + 1;
    // One word more, for the eight bytes a row of three neighbours is read with.
    const auto mots = static_cast<size_t>((nombre_ + 2 * marge_ + 63) / 64 + 1);
    vides_.assign(mots, 0);
    pleins_.assign(mots, 0);
    candidats_.assign(mots, 0);
    uint64_t* const vides = vides_.data();
    for (int64_t i = 0; i < nombre_; ++i) {
        const int64_t b = i + marge_;
        vides[b >> 6] |= (NonNul(cases_[i]) ^ 1) << (b & 63);
    }
}

uint64_t CroissanceTerrain::Trois(const uint64_t* bits, int64_t x) {
    static_assert(std::endian::native == std::endian::little, "bit x of the words is bit x % 8 of byte x / 8");
    uint64_t mot = 0;
    std::memcpy(&mot, reinterpret_cast<const unsigned char*>(bits) + (x >> 3), sizeof mot);
    return (mot >> (x & 7)) & 7;
}

void CroissanceTerrain::Commencer(int16_t t) {
    type_ = t;
    std::fill(pleins_.begin(), pleins_.end(), 0);
    std::fill(candidats_.begin(), candidats_.end(), 0);
    if (t <= 0 || nombre_ == 0) return;
    // The cells of type t, looked for among the cells that are not empty (the bits of the cells only).
    const int64_t debut = marge_;
    const int64_t fin = marge_ + nombre_;
    const int64_t premier = debut >> 6;
    const int64_t dernier = (fin - 1) >> 6;
    const uint64_t* const vides = vides_.data();
    uint64_t* const pleins = pleins_.data();
    for (int64_t mot = premier; mot <= dernier; ++mot) {
        uint64_t restants = ~vides[mot];
        if (mot == premier) restants &= ~uint64_t{0} << (debut & 63);
        if (mot == dernier) restants &= ~uint64_t{0} >> (63 - ((fin - 1) & 63));
        while (restants != 0) {
            const int bit = std::countr_zero(restants);
            restants &= restants - 1;
            pleins[mot] |= Egal(cases_[mot * 64 + bit - marge_], t) << bit;
        }
    }
    // Their empty side neighbours.
    for (int64_t mot = premier; mot <= dernier; ++mot) {
        uint64_t restants = pleins[mot];
        while (restants != 0) {
            const int bit = std::countr_zero(restants);
            restants &= restants - 1;
            const int64_t b = mot * 64 + bit;
            Proposer(b - largeur_);
            Proposer(b + largeur_);
            Proposer(b - 1);
            Proposer(b + 1);
        }
    }
}

void CroissanceTerrain::Etendre() {
    if (type_ <= 0) return;
    const int64_t l = largeur_;
    uint64_t* const pleins = pleins_.data();
    uint64_t* const vides = vides_.data();
    uint64_t* const candidats = candidats_.data();
    const auto mots = static_cast<int64_t>(candidats_.size());
    for (int64_t mot = 0; mot < mots; ++mot) {
        uint64_t restants = candidats[mot];
        while (restants != 0) {
            const int bit = std::countr_zero(restants);
            restants &= restants - 1;
            const int64_t b = mot * 64 + bit;
            const uint64_t dessus = Trois(pleins, b - l - 1);
            const uint64_t milieu = Trois(pleins, b - 1);
            const uint64_t dessous = Trois(pleins, b + l - 1);
            const uint64_t cotes = ((dessus >> 1) & 1) + ((dessous >> 1) & 1) + (milieu & 1) + (milieu >> 2);
            const uint64_t coins = (dessus & 1) + (dessus >> 2) + (dessous & 1) + (dessous >> 2);
            // The corners count only with a side: (cotes + 3) / 4 is 1 for one to four sides, 0 for none.
            const auto poids = static_cast<int32_t>(15 * cotes + 10 * coins * ((cotes + 3) >> 2));
            if (poids == 0) continue;
            if (!(poids > ostra::Hasard::Rnd() * 100.0)) continue;
            cases_[b - marge_] = type_;
            const uint64_t un = uint64_t{1} << bit;
            pleins[mot] |= un;
            vides[mot] &= ~un;
            candidats[mot] &= ~un;
            Proposer(b - l);
            Proposer(b + l);
            Proposer(b - 1);
            Proposer(b + 1);
            // The new candidates after this cell in this word are reached in this pass (those in later
            // words are read when their word comes).
            restants |= candidats[mot] & ~((uint64_t{2} << bit) - 1);
        }
    }
}
