/*
 * Gives scripts Count, Item, Add and Remove over a vector of values. Chercher turns a lower-case
 * name into its index in kNoms and Invoquer switches on that index, so the order of the table, the
 * case labels and the default member's number in the header must change together. Bad calls are
 * raised through Lever.
 */
#include "platform/script/Collection.h"

#include "platform/script/ErreurScript.h"
#include "platform/script/Machine.h"
#include "platform/script/Operations.h"

namespace ostra::script {

namespace {
const char* const kNoms[] = {"count", "item", "add", "remove"};
}

// The address of the name table identifies the class: every Collection returns the same pointer,
// which Add compares to recognise another collection.
const void* Collection::Classe() const { return kNoms; }

int Collection::Chercher(std::string_view r) const {
    for (int i = 0; i < 4; ++i)
        if (r == kNoms[i]) return i;
    return -1;
}

Valeur Collection::Invoquer(Machine& m, int membre, Acces acces, Valeur* a, size_t n) {
    if (acces == Acces::Ecrire || acces == Acces::Affecter) Lever(err::WrongArgCount);
    // Turns a script position into a vector index. With three items, 1 to 3 become 0 to 2, while 0
    // or 4 raises error 9, as does any position in an empty collection.
    auto position = [&](const Valeur& v) {
        int32_t k = VersLong(m.Scalaire(v));
        if (k < 1 || static_cast<size_t>(k) > items_.size()) Lever(err::SubscriptOutOfRange);
        return static_cast<size_t>(k - 1);
    };
    switch (membre) {
        case 0:
            if (n != 0) Lever(err::WrongArgCount);
            return Valeur::Long(static_cast<int32_t>(items_.size()));
        case 1:
            if (n != 1) Lever(n == 0 ? err::ArgNotOptional : err::WrongArgCount);
            return items_[position(a[0])];
        case 2:
            if (n != 1) Lever(n == 0 ? err::ArgNotOptional : err::WrongArgCount);
            // Only collections hold script values: refusing collections inside them rules out cycles,
            // which reference counting would never free.
            if (a[0].EstObjet() && a[0].o() && a[0].o()->Classe() == Classe()) Lever(err::InvalidCall);
            items_.push_back(a[0]);
            return {};
        case 3:
            if (n != 1) Lever(n == 0 ? err::ArgNotOptional : err::WrongArgCount);
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position(a[0])));
            return {};
        default: Lever(err::NoSuchMember);
    }
}

bool Collection::Enumerer(std::vector<Valeur>& items) {
    // The caller gets a copy, so a later Add or Remove does not change a list already handed out.
    items = items_;
    return true;
}

Valeur NouvelleCollection(std::vector<Valeur> items) { return Valeur::Objet(new Collection(std::move(items))); }

}  // namespace ostra::script
