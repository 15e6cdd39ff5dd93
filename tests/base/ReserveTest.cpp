#include "base/Reserve.h"

#include <gtest/gtest.h>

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

}  // namespace
