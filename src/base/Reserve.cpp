#include "base/Reserve.h"

#include <cstdlib>
#include <unordered_map>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace ostra {

namespace {

// A new area, aligned on its size so that the system can back it with large pages.
std::byte* NouvelleZone(size_t taille) {
    const size_t arrondie = (taille + kTailleZoneReserve - 1) / kTailleZoneReserve * kTailleZoneReserve;
    void* zone = std::aligned_alloc(kTailleZoneReserve, arrondie);
    if (zone == nullptr) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only advice: without large pages the area works the same.
    madvise(zone, arrondie, MADV_HUGEPAGE);
#endif
    return static_cast<std::byte*>(zone);
}

}  // namespace

namespace {
constexpr size_t kSeuilGrand = size_t{64} << 10;
}

void* PrendreGrand(size_t taille) {
    if (taille < kSeuilGrand) return ::operator new(taille);
    return NouvelleZone(taille);
}

void RendreGrand(void* p, size_t taille) noexcept {
    if (p == nullptr) return;
    if (taille < kSeuilGrand)
        ::operator delete(p);
    else
        std::free(p);
}

void* ZoneReserve(size_t taille, size_t alignement) {
    // Made on first use and never destroyed, like the blocks carved from them; every area is kept in
    // the list, so that a leak check at the end of the program sees them all still reachable.
    static auto* mutex = new std::mutex;
    static auto* zones = new std::vector<std::byte*>;
    static std::byte* courante = nullptr;
    static size_t utilise = 0;
    std::lock_guard<std::mutex> verrou(*mutex);
    if (alignement == 0) alignement = 1;
    if (taille > kTailleZoneReserve) {
        zones->push_back(NouvelleZone(taille));
        return zones->back();
    }
    size_t debut = (utilise + alignement - 1) / alignement * alignement;
    if (courante == nullptr || debut + taille > kTailleZoneReserve) {
        zones->push_back(NouvelleZone(kTailleZoneReserve));
        courante = zones->back();
        debut = 0;
    }
    utilise = debut + taille;
    return courante + debut;
}

namespace {

// Sizes served from the areas: rounded up to a cache line, at most 4 kB.
constexpr size_t kLigne = 64;
constexpr size_t kMaxMoyen = 4096;

size_t ArrondirLigne(size_t taille) { return (taille + kLigne - 1) / kLigne * kLigne; }

struct LibreMoyen {
    LibreMoyen* suivant;
};

// The places given back, by rounded size. Made on first use and never destroyed.
struct EtatMoyen {
    std::mutex mutex;
    std::unordered_map<size_t, LibreMoyen*> libres;
};
EtatMoyen& Moyen() {
    static auto* etat = new EtatMoyen;
    return *etat;
}

}  // namespace

void* PrendreMoyen(size_t taille) {
    const size_t t = ArrondirLigne(taille);
    if (!OSTRA_RESERVE_ACTIVE || t == 0 || t > kMaxMoyen) return ::operator new(taille);
    EtatMoyen& e = Moyen();
    {
        std::lock_guard<std::mutex> verrou(e.mutex);
        LibreMoyen*& tete = e.libres[t];
        if (tete != nullptr) {
            LibreMoyen* place = tete;
            tete = place->suivant;
            return place;
        }
    }
    return ZoneReserve(t, kLigne);
}

void RendreMoyen(void* p, size_t taille) noexcept {
    if (p == nullptr) return;
    const size_t t = ArrondirLigne(taille);
    if (!OSTRA_RESERVE_ACTIVE || t == 0 || t > kMaxMoyen) {
        ::operator delete(p);
        return;
    }
    EtatMoyen& e = Moyen();
    std::lock_guard<std::mutex> verrou(e.mutex);
    auto* place = static_cast<LibreMoyen*>(p);
    LibreMoyen*& tete = e.libres[t];
    place->suivant = tete;
    tete = place;
}

}  // namespace ostra
