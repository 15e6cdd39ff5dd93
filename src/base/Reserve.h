#pragma once
// Storage for the objects of a class that the game makes by the thousand and walks over every tick
// (characters, houses, effects). Each array of the game state holds its objects through pointers, and
// the objects of a new character (its record, its house, their effects, its inventory) are made one
// after the other: left to the general allocator, the houses of a big world lie some twenty kilobytes
// apart, each on a page of its own, between the inventories. Carved from blocks of many, the objects of
// one class made one after the other lie side by side, and a pass over them reads a compact stretch of
// memory, over few pages, that the processor fetches ahead.
//
// A class takes it by declaring OSTRA_RESERVE(Classe, ParBloc) in its body. A freed place goes to a
// free list and is taken again first; the blocks are kept until the program ends. An object of another
// size (a derived class) goes to the general allocator. The builds with the address sanitizer use the
// general allocator throughout, so that it still sees every use after free.
//
// The blocks of every class are carved from areas of 2 MB (ZoneReserve) that the system is asked to
// back with large pages: a world of thousands of characters spreads its records over megabytes, and
// with pages of 4 kB the walk over them and the look-ups from one record to another miss the
// processor's address cache as often as its data cache.
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

#include "base/Sanitiseur.h"

#if defined(OSTRA_SOUS_ASAN)
#define OSTRA_RESERVE_ACTIVE 0
#else
#define OSTRA_RESERVE_ACTIVE 1
#endif

namespace ostra {

// A block of `taille` bytes aligned on `alignement`, carved from the current 2 MB area (a new area when
// it has no room left; a block bigger than an area gets one of its own). Never given back.
void* ZoneReserve(size_t taille, size_t alignement);
// The size of an area.
inline constexpr size_t kTailleZoneReserve = size_t{2} << 20;

// Memory for a big array read at random every tick (the terrain grid): from 64 kB up, areas of 2 MB
// asked to be backed with large pages, given back when the array goes; smaller, the general allocator.
void* PrendreGrand(size_t taille);
void RendreGrand(void* p, size_t taille) noexcept;

template <class T>
struct AllocateurGrand {
    using value_type = T;
    AllocateurGrand() = default;
    template <class U>
    AllocateurGrand(const AllocateurGrand<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(PrendreGrand(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { RendreGrand(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const AllocateurGrand<U>&) const noexcept { return true; }
};

// Memory for the small arrays each of thousands of objects holds and the tick reads (a character's
// skills and what it carries): carved from the 2 MB areas on whole cache lines, and kept by size for
// the next array of that size when given back. Left to the general allocator they would lie between
// the characters' inventories, some kilobytes each, one or two to a page. The builds with the address
// sanitizer use the general allocator.
void* PrendreMoyen(size_t taille);
void RendreMoyen(void* p, size_t taille) noexcept;

template <class T>
struct AllocateurMoyen {
    static_assert(alignof(T) <= 64);
    using value_type = T;
    AllocateurMoyen() = default;
    template <class U>
    AllocateurMoyen(const AllocateurMoyen<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(PrendreMoyen(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { RendreMoyen(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const AllocateurMoyen<U>&) const noexcept { return true; }
};

template <size_t Taille, size_t Alignement, size_t ParBloc>
class Reserve {
    static_assert(Taille >= sizeof(void*) && Taille % Alignement == 0);

public:
    static void* Prendre(size_t taille) {
        if (!OSTRA_RESERVE_ACTIVE || taille != Taille) return ::operator new(taille, std::align_val_t{Alignement});
        Etat& e = Instance();
        std::lock_guard<std::mutex> verrou(e.mutex);
        if (e.libres == nullptr) {
            auto* bloc = static_cast<std::byte*>(ZoneReserve(Taille * ParBloc, Alignement));
            e.blocs.push_back(bloc);
            // Chained so that the first place of the block is taken first.
            for (size_t k = ParBloc; k-- > 0;) {
                auto* place = reinterpret_cast<Libre*>(bloc + k * Taille);
                place->suivant = e.libres;
                e.libres = place;
            }
        }
        Libre* place = e.libres;
        e.libres = place->suivant;
        return place;
    }

    static void Rendre(void* p, size_t taille) noexcept {
        if (p == nullptr) return;
        if (!OSTRA_RESERVE_ACTIVE || taille != Taille) {
            ::operator delete(p, std::align_val_t{Alignement});
            return;
        }
        Etat& e = Instance();
        std::lock_guard<std::mutex> verrou(e.mutex);
        auto* place = static_cast<Libre*>(p);
        place->suivant = e.libres;
        e.libres = place;
    }

private:
    struct Libre {
        Libre* suivant;
    };
    struct Etat {
        std::mutex mutex;
        Libre* libres = nullptr;
        std::vector<std::byte*> blocs;
    };
    // Made on first use and never destroyed: objects may still be freed while the program ends.
    static Etat& Instance() {
        static Etat* etat = new Etat;
        return *etat;
    }
};

// Asks the processor to fetch the cache lines of [debut, debut + octets) ahead of their use, so that a
// pass over thousands of objects does not wait for each one in turn once they no longer fit in its
// cache. Nothing is read: any address will do.
inline void Precharger(const void* debut, size_t octets = 1) {
    const char* p = static_cast<const char*>(debut);
    for (size_t k = 0; k < octets; k += 64) __builtin_prefetch(p + k);
}

}  // namespace ostra

// The class's own allocation through a Reserve of its size, ParBloc objects per block (the class is
// complete in the bodies of its member functions, where its size is read).
#define OSTRA_RESERVE(Classe, ParBloc)                                                                        \
    static void* operator new(std::size_t taille) {                                                          \
        return ::ostra::Reserve<sizeof(Classe), alignof(Classe), ParBloc>::Prendre(taille);                  \
    }                                                                                                         \
    static void* operator new(std::size_t taille, std::align_val_t) {                                        \
        return ::ostra::Reserve<sizeof(Classe), alignof(Classe), ParBloc>::Prendre(taille);                  \
    }                                                                                                         \
    static void operator delete(void* p, std::size_t taille) noexcept {                                      \
        ::ostra::Reserve<sizeof(Classe), alignof(Classe), ParBloc>::Rendre(p, taille);                       \
    }                                                                                                         \
    static void operator delete(void* p, std::size_t taille, std::align_val_t) noexcept {                    \
        ::ostra::Reserve<sizeof(Classe), alignof(Classe), ParBloc>::Rendre(p, taille);                       \
    }
