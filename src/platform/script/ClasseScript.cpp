/*
 * Serves script accesses to a bound C++ object from its class's table: a name resolves to a member
 * number, whose stored callable then runs on the target.
 */
#include "platform/script/ClasseScript.h"

namespace ostra::script {

// Expects r already folded like the index keys; Invoquer rejects the -1 of an unknown name.
int ObjetLie::Chercher(std::string_view r) const {
    auto it = classe_->index.find(std::string(r));
    return it == classe_->index.end() ? -1 : it->second;
}

bool ObjetLie::Enumerer(std::vector<Valeur>& items) {
    if (!classe_->enumerer) return false;
    classe_->enumerer(cible_, items);
    return true;
}

Valeur ObjetLie::Invoquer(Machine& m, int membre, Acces acces, Valeur* a, size_t n) {
    if (membre < 0 || static_cast<size_t>(membre) >= classe_->membres.size()) Lever(err::NoSuchMember);
    const MembreScript& mb = classe_->membres[static_cast<size_t>(membre)];
    if (acces == Acces::Lire || acces == Acces::Appel) {
        if (!mb.lire) Lever(err::WrongArgCount);
        size_t attendus = mb.params.size();
        size_t optionnels = mb.defauts.size();
        if (n > attendus) Lever(err::WrongArgCount);
        if (n + optionnels < attendus) Lever(err::ArgNotOptional);
        if (n == attendus) return mb.lire(m, cible_, a, n);
        std::vector<Valeur> complets(a, a + n);
        // Defaults align with the last parameters: with 3 parameters, 2 defaults and n = 1, i = 1
        // and 2 take defauts[0] and defauts[1].
        for (size_t i = n; i < attendus; ++i) complets.push_back(mb.defauts[i - (attendus - optionnels)]);
        return mb.lire(m, cible_, complets.data(), attendus);
    }
    const MembreScript::Ecrire& ecrire = acces == Acces::Ecrire ? mb.ecrire : mb.affecter;
    // The assigned value follows the index arguments, so one index means n = 2.
    if (!ecrire || n < 1 || n - 1 != mb.params.size()) Lever(err::WrongArgCount);
    ecrire(m, cible_, a, n - 1, a[n - 1]);
    return {};
}

}  // namespace ostra::script
