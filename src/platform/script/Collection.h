#pragma once
// An ordered collection as scripts know it: Count, Item(k) counted from 1 (the default member, so
// Persos(1).Vie works), Add, Remove, and For Each.
#include <string>
#include <vector>

#include "platform/script/Valeur.h"

namespace ostra::script {

class Collection final : public ObjetScript {
public:
    Collection() = default;
    explicit Collection(std::vector<Valeur> items) : items_(std::move(items)) {}

    const void* Classe() const override;
    std::string NomType() const override { return "Collection"; }
    int Chercher(std::string_view r) const override;
    int MembreParDefaut() const override { return 1; }
    Valeur Invoquer(Machine& m, int membre, Acces acces, Valeur* args, size_t n) override;
    bool Enumerer(std::vector<Valeur>& items) override;

    void Ajouter(Valeur v) { items_.push_back(std::move(v)); }
    const std::vector<Valeur>& Items() const { return items_; }

private:
    std::vector<Valeur> items_;
};

// A new collection as a script value.
Valeur NouvelleCollection(std::vector<Valeur> items = {});

}  // namespace ostra::script
