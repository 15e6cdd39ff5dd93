#pragma once
// The two container shapes of the world. A TableauObjets is an array counted from 0 whose elements are
// objects with stable addresses (growing it never moves an element, so a reference to a character
// survives a summoning that appends one). A CollectionObjets is an ordered list counted from 1 whose
// positions shift down when an item is removed. Both refuse an index outside their range with
// ErreurIndice instead of reaching outside memory.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace ostra {

class ErreurIndice : public std::out_of_range {
public:
    ErreurIndice(const char* tableau, int64_t indice, int64_t premier, int64_t dernier)
        : std::out_of_range(std::string(tableau) + " : indice " + std::to_string(indice) + " hors de " +
                            std::to_string(premier) + ".." + std::to_string(dernier)) {}
};

template <class T>
class TableauObjets {
public:
    explicit TableauObjets(const char* nom) : nom_(nom) {}

    int32_t Nombre() const { return static_cast<int32_t>(elements_.size()); }
    // The highest index, −1 when empty (Basic's UBound).
    int32_t Dernier() const { return Nombre() - 1; }
    bool Contient(int64_t i) const { return i >= 0 && i < Nombre(); }

    T& operator()(int64_t i) { return *elements_[Verifier(i)]; }
    const T& operator()(int64_t i) const { return *elements_[Verifier(i)]; }

    // Appends an element, returns its index.
    int32_t Ajouter(std::unique_ptr<T> element) {
        elements_.push_back(std::move(element));
        return Dernier();
    }
    // Grows or shrinks to n elements, keeping the first ones; new slots are made by fabrique(index).
    template <class Fabrique>
    void Redimensionner(int32_t n, Fabrique&& fabrique) {
        if (n < 0) n = 0;
        if (n < Nombre()) {
            elements_.resize(static_cast<size_t>(n));
            return;
        }
        elements_.reserve(static_cast<size_t>(n));
        while (Nombre() < n) elements_.push_back(fabrique(Nombre()));
    }
    // Replaces element i.
    void Remplacer(int64_t i, std::unique_ptr<T> element) { elements_[Verifier(i)] = std::move(element); }
    void Effacer() { elements_.clear(); }

    template <class E>
    class Iterateur {
    public:
        using Base = std::conditional_t<std::is_const_v<E>,
                                        typename std::vector<std::unique_ptr<T>>::const_iterator,
                                        typename std::vector<std::unique_ptr<T>>::iterator>;
        explicit Iterateur(Base b) : b_(b) {}
        E& operator*() const { return **b_; }
        Iterateur& operator++() { ++b_; return *this; }
        bool operator!=(const Iterateur& o) const { return b_ != o.b_; }

    private:
        Base b_;
    };
    Iterateur<T> begin() { return Iterateur<T>(elements_.begin()); }
    Iterateur<T> end() { return Iterateur<T>(elements_.end()); }
    Iterateur<const T> begin() const { return Iterateur<const T>(elements_.begin()); }
    Iterateur<const T> end() const { return Iterateur<const T>(elements_.end()); }

private:
    size_t Verifier(int64_t i) const {
        if (!Contient(i)) throw ErreurIndice(nom_, i, 0, Dernier());
        return static_cast<size_t>(i);
    }
    const char* nom_;
    std::vector<std::unique_ptr<T>> elements_;
};

template <class T>
class CollectionObjets {
public:
    explicit CollectionObjets(const char* nom) : nom_(nom) {}

    int32_t Count() const { return static_cast<int32_t>(elements_.size()); }
    bool Contient(int64_t i) const { return i >= 1 && i <= Count(); }
    T& Item(int64_t i) { return *elements_[Verifier(i)]; }
    const T& Item(int64_t i) const { return *elements_[Verifier(i)]; }
    T& operator()(int64_t i) { return Item(i); }
    const T& operator()(int64_t i) const { return Item(i); }

    // Appends an item; returns its position (the new count).
    int32_t Add(std::unique_ptr<T> element) {
        elements_.push_back(std::move(element));
        return Count();
    }
    // Removes the item at position i; the items after it move down by one.
    void Remove(int64_t i) { elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(Verifier(i))); }
    void Vider() { elements_.clear(); }

private:
    size_t Verifier(int64_t i) const {
        if (!Contient(i)) throw ErreurIndice(nom_, i, 1, Count());
        return static_cast<size_t>(i - 1);
    }
    const char* nom_;
    std::vector<std::unique_ptr<T>> elements_;
};

}  // namespace ostra

namespace ostra {

// An ordered list of plain values counted from 1 (a path's waypoints, the object types a blow causes).
// Allocateur places the values (a path's waypoints go to the pooled areas of base/Reserve.h).
template <class T, class Allocateur = std::allocator<T>>
class CollectionValeurs {
public:
    explicit CollectionValeurs(const char* nom) : nom_(nom) {}

    int32_t Count() const { return static_cast<int32_t>(valeurs_.size()); }
    bool Contient(int64_t i) const { return i >= 1 && i <= Count(); }
    T& Item(int64_t i) { return valeurs_[Verifier(i)]; }
    const T& Item(int64_t i) const { return valeurs_[Verifier(i)]; }
    T& operator()(int64_t i) { return Item(i); }
    const T& operator()(int64_t i) const { return Item(i); }
    int32_t Add(T valeur) {
        valeurs_.push_back(std::move(valeur));
        return Count();
    }
    void Remove(int64_t i) { valeurs_.erase(valeurs_.begin() + static_cast<std::ptrdiff_t>(Verifier(i))); }
    void Vider() { valeurs_.clear(); }
    auto begin() const { return valeurs_.begin(); }
    auto end() const { return valeurs_.end(); }

private:
    size_t Verifier(int64_t i) const {
        if (!Contient(i)) throw ErreurIndice(nom_, i, 1, Count());
        return static_cast<size_t>(i - 1);
    }
    const char* nom_;
    std::vector<T, Allocateur> valeurs_;
};

}  // namespace ostra
