#include "base/Reserve.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

// A class over-aligned like the character and house records, with a handful of places per block.
class alignas(64) Grand {
public:
    OSTRA_RESERVE(Grand, 4)
    virtual ~Grand() = default;
    int32_t valeur = 0;
    char charge[100] = {};
};

// A derived class of another size goes to the general allocator.
class PlusGrand : public Grand {
public:
    char encore[200] = {};
};

class Petit {
public:
    OSTRA_RESERVE(Petit, 8)
    double a = 0;
    double b = 0;
    int16_t c = 0;
};

uintptr_t Adresse(const void* p) { return reinterpret_cast<uintptr_t>(p); }

TEST(Reserve, ObjectsAreAlignedAndDistinct) {
    // More objects than a block holds: every one aligned, none overlapping, each keeping its value.
    std::vector<std::unique_ptr<Grand>> objets;
    std::set<uintptr_t> adresses;
    for (int k = 0; k < 11; ++k) {
        objets.push_back(std::make_unique<Grand>());
        objets.back()->valeur = k;
        EXPECT_EQ(Adresse(objets.back().get()) % 64, 0u);
        adresses.insert(Adresse(objets.back().get()));
    }
    EXPECT_EQ(adresses.size(), objets.size());
    for (auto a = adresses.begin(), b = std::next(a); b != adresses.end(); ++a, ++b) EXPECT_GE(*b - *a, sizeof(Grand));
    for (int k = 0; k < 11; ++k) EXPECT_EQ(objets[static_cast<size_t>(k)]->valeur, k);
}

TEST(Reserve, ObjectsMadeOneAfterAnotherLieSideBySide) {
    if (!OSTRA_RESERVE_ACTIVE) GTEST_SKIP() << "the address sanitizer's builds use the general allocator";
    // The general allocator would put its own bookkeeping between two objects made in a row.
    std::vector<std::unique_ptr<Petit>> objets;
    for (int k = 0; k < 8; ++k) objets.push_back(std::make_unique<Petit>());
    int32_t voisins = 0;
    for (size_t k = 1; k < objets.size(); ++k)
        voisins += Adresse(objets[k].get()) - Adresse(objets[k - 1].get()) == sizeof(Petit);
    // Only a block boundary may break the run.
    EXPECT_GE(voisins, 6);
}

TEST(Reserve, AFreedPlaceIsTakenFirst) {
    if (!OSTRA_RESERVE_ACTIVE) GTEST_SKIP() << "the address sanitizer's builds use the general allocator";
    auto a = std::make_unique<Petit>();
    auto b = std::make_unique<Petit>();
    const uintptr_t place = Adresse(a.get());
    a.reset();
    auto c = std::make_unique<Petit>();
    EXPECT_EQ(Adresse(c.get()), place);
    EXPECT_NE(Adresse(b.get()), place);
}

TEST(Reserve, ADerivedClassGoesToTheGeneralAllocator) {
    // Made and destroyed through the base class: the size it is freed with is its own.
    std::vector<std::unique_ptr<Grand>> objets;
    for (int k = 0; k < 6; ++k) {
        if (k % 2) objets.push_back(std::make_unique<PlusGrand>());
        else objets.push_back(std::make_unique<Grand>());
        objets.back()->valeur = 100 + k;
    }
    for (int k = 0; k < 6; ++k) EXPECT_EQ(objets[static_cast<size_t>(k)]->valeur, 100 + k);
    objets.clear();
    // The places freed by the base-class objects serve again.
    auto g = std::make_unique<Grand>();
    EXPECT_EQ(Adresse(g.get()) % 64, 0u);
}

TEST(ZoneReserve, BlocksAreCarvedOneAfterAnotherFromAreasOfTwoMegabytes) {
    constexpr size_t Zone = ostra::kTailleZoneReserve;
    // A block bigger than an area gets an area of its own, aligned on the area size.
    auto* seul = static_cast<std::byte*>(ostra::ZoneReserve(Zone + 1, 64));
    EXPECT_EQ(Adresse(seul) % Zone, 0u);
    seul[Zone] = std::byte{1};  // the whole block is there
    // The area being filled is unknown: fill it up with blocks of a quarter, until one starts an area.
    std::byte* debut = nullptr;
    for (int k = 0; k < 5 && debut == nullptr; ++k) {
        auto* b = static_cast<std::byte*>(ostra::ZoneReserve(Zone / 4, 64));
        if (Adresse(b) % Zone == 0) debut = b;
    }
    ASSERT_NE(debut, nullptr) << "four quarters fill an area";
    // From the start of an area: blocks side by side, each aligned as asked, to the last byte.
    auto* a = static_cast<std::byte*>(ostra::ZoneReserve(100, 64));
    EXPECT_EQ(a, debut + Zone / 4);
    auto* b = static_cast<std::byte*>(ostra::ZoneReserve(64, 64));
    EXPECT_EQ(b, a + 128) << "aligned on 64 after 100 bytes";
    auto* c = static_cast<std::byte*>(ostra::ZoneReserve(Zone - Zone / 4 - 192, 64));
    EXPECT_EQ(c, b + 64) << "the rest of the area exactly";
    auto* d = static_cast<std::byte*>(ostra::ZoneReserve(8, 8));
    EXPECT_EQ(Adresse(d) % Zone, 0u) << "a full area: the next block starts another";
    EXPECT_NE(d, debut);
}

TEST(AllocateurGrand, BigArraysTakeTheirOwnAreaAndKeepTheirValues) {
    // From 64 kB on, an array starts on an area of its own; below, the general allocator.
    std::vector<int16_t, ostra::AllocateurGrand<int16_t>> cases(32 * 1024, 7);
    EXPECT_EQ(Adresse(cases.data()) % ostra::kTailleZoneReserve, 0u);
    for (size_t k = 0; k < cases.size(); k += 1000) cases[k] = static_cast<int16_t>(k % 30000);
    cases.resize(600 * 1024, 3);  // moved to a bigger area, the values kept
    EXPECT_EQ(Adresse(cases.data()) % ostra::kTailleZoneReserve, 0u);
    for (size_t k = 0; k < 32 * 1024; ++k) ASSERT_EQ(cases[k], k % 1000 == 0 ? static_cast<int16_t>(k % 30000) : 7) << k;
    EXPECT_EQ(cases.back(), 3);
    std::vector<int16_t, ostra::AllocateurGrand<int16_t>> petit(100, 5);
    EXPECT_EQ(petit[99], 5);
    cases = petit;
    cases.shrink_to_fit();  // back to the general allocator: the area is given back
    EXPECT_EQ(cases.size(), 100u);
    EXPECT_EQ(cases[0], 5);
}

TEST(AllocateurMoyen, SmallArraysTakeWholeLinesAndAGivenBackPlaceServesAgain) {
    if (!OSTRA_RESERVE_ACTIVE) GTEST_SKIP() << "the address sanitizer's builds use the general allocator";
    using Liste = std::vector<double, ostra::AllocateurMoyen<double>>;
    Liste a(4, 1.5), b(5, 2.5);  // 32 and 40 bytes: a line each
    EXPECT_EQ(Adresse(a.data()) % 64, 0u);
    EXPECT_EQ(Adresse(b.data()) % 64, 0u);
    EXPECT_NE(a.data(), b.data());
    const double* place = a.data();
    a = Liste();  // given back
    Liste c(8, 3.5);  // 64 bytes: the same rounded size, so the place given back
    EXPECT_EQ(c.data(), place);
    Liste d(9, 4.5);  // 72 bytes: two lines, another place
    EXPECT_NE(d.data(), place);
    EXPECT_EQ(Adresse(d.data()) % 64, 0u);
    d.push_back(5.5);
    EXPECT_EQ(d[9], 5.5);
    EXPECT_EQ(b[4], 2.5);
    EXPECT_EQ(c[7], 3.5);
    Liste grand(1000, 6.5);  // beyond 4 kB: the general allocator, which gives it back as usual
    EXPECT_EQ(grand[999], 6.5);
}

}  // namespace
