#pragma once
// The equipment or inventory slots of a character: a fixed number of slots, every one empty when the
// character is made. Only the slots up to the last one ever written are stored; the others read as the
// empty slot they were made as, which the character's two lists share. A character holds some forty
// slots of three hundred bytes and most characters never fill more than a few: storing them all made
// a new character twelve kilobytes of slots it would not use.
//
// Reading goes through operator[] (const, so that a read never stores a slot) and the iterators,
// writing through Ecrire, which stores the slots up to the one written. A reference taken from a read
// does not follow a later write of that slot, and a reference to a stored slot lasts until the next
// Ecrire of a slot not yet stored: take slots again after a write.
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "base/Reserve.h"
#include "characters/ClsJeuObjet.h"

class EmplacementsObjets {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ClsJeuObjet;
        using difference_type = std::ptrdiff_t;
        using pointer = const ClsJeuObjet*;
        using reference = const ClsJeuObjet&;

        const_iterator() = default;
        const_iterator(const EmplacementsObjets* e, size_t i) : e_(e), i_(i) {}
        reference operator*() const { return (*e_)[i_]; }
        pointer operator->() const { return &(*e_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator avant = *this;
            ++i_;
            return avant;
        }
        bool operator==(const const_iterator& autre) const { return i_ == autre.i_ && e_ == autre.e_; }

    private:
        const EmplacementsObjets* e_ = nullptr;
        size_t i_ = 0;
    };

    // Nombre slots, each a copy of Vide (an empty slot sized from the rules, which must be given);
    // nothing is stored yet.
    void Dimensionner(size_t Nombre, std::shared_ptr<const ClsJeuObjet> Vide);

    // No slot and no empty slot, as a list never sized; the storage of the written slots is kept.
    void Oublier();

    size_t size() const { return nombre_; }
    bool empty() const { return nombre_ == 0; }
    // Slot i; a slot never written (and any i outside the slots) reads as the empty slot.
    const ClsJeuObjet& operator[](size_t i) const { return i < ecrits_.size() ? ecrits_[i] : Vide(); }
    // Slot i to write, stored with every slot before it. i outside the slots is the caller's fault
    // (std::out_of_range).
    ClsJeuObjet& Ecrire(size_t i);

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, nombre_}; }

private:
    const ClsJeuObjet& Vide() const;

    // Slots 0 to ecrits_.size() − 1 as written, in the pooled areas: a fighter's strike reads its weapon
    // slots every tick, and thousands of them scattered over the general heap's small pages would
    // cost the processor an address look-up each.
    std::vector<ClsJeuObjet, ostra::AllocateurMoyen<ClsJeuObjet>> ecrits_;
    // The slot every slot was made as; none before the first Dimensionner.
    std::shared_ptr<const ClsJeuObjet> vide_;
    size_t nombre_ = 0;
};
