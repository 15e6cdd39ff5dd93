/*
 * Runs scripts on one Machine and hands every outcome back as a ResultatScript. AddObject, AddCode
 * and Run wrap their work in a lambda for Garder, which turns thrown errors into result fields.
 * AddCode looks for a compiled program under the machine's signature plus the text before it
 * compiles, so the same text added after other objects gets its own entry. Reset clears the
 * machine but keeps the cache, the language and the compilation count.
 */
#include "platform/script/ClsScriptControl.h"

#include <exception>
#include <new>

#include "base/Valeurs.h"

namespace ostra::script {

ClsScriptControl::ClsScriptControl() { machine_.DefinirBudget(kBudgetParDefaut); }

bool ClsScriptControl::DefinirLanguage(std::string_view langage) {
    if (!EgalSansCasse(langage, "VBScript")) return false;
    langage_ = "VBScript";
    return true;
}

void ClsScriptControl::Reset() { machine_.Reinitialiser(); }

// The handlers go from most to least specific. ExceptionScript and bad_alloc both derive from
// std::exception, so putting the last handler first would report them all as error 51.
template <typename F>
ResultatScript ClsScriptControl::Garder(F f) {
    ResultatScript r;
    try {
        r.valeur = f();
    } catch (const ExceptionScript& e) {
        r.ok = false;
        r.erreur = e.erreur;
        // Compilation errors arrive with their own source, so just those without one are labelled
        // as runtime errors.
        if (r.erreur.source.empty()) r.erreur.source = "Microsoft VBScript runtime error";
    } catch (const std::bad_alloc&) {
        r.ok = false;
        r.erreur.numero = err::OutOfMemory;
        r.erreur.description = DescriptionErreur(err::OutOfMemory);
    } catch (const std::exception& e) {
        r.ok = false;
        r.erreur.numero = 51;
        r.erreur.description = std::string(DescriptionErreur(51)) + ": " + e.what();
    }
    return r;
}

ResultatScript ClsScriptControl::AddObject(const std::string& nom, const Valeur& objet, bool addMembers) {
    return Garder([&] {
        if (!objet.EstObjet() || !objet.o()) Lever(err::ObjectRequired);
        if (!machine_.AjouterObjet(nom, objet, addMembers)) Lever(err::KeyExists);
        return Valeur();
    });
}

ResultatScript ClsScriptControl::AddCode(std::string_view texte) {
    return Garder([&] {
        std::string cle = machine_.Signature();
        // The zero byte keeps the two parts apart: without it, "ab" + "c" and "a" + "bc" would be
        // one key.
        cle += '\0';
        cle += texte;
        std::shared_ptr<const Programme> prog;
        auto it = cache_.find(cle);
        if (it != cache_.end()) {
            prog = it->second;
        } else {
            // A text that fails to compile throws here, before the count and the cache change.
            prog = Compiler(texte, &machine_, machine_.ProchainModule());
            ++compilations_;
            if (cache_.size() >= kCacheMax) cache_.clear();
            cache_.emplace(std::move(cle), prog);
        }
        machine_.AjouterModule(std::move(prog));
        return Valeur();
    });
}

ResultatScript ClsScriptControl::Run(const std::string& procedure, std::vector<Valeur> args) {
    return Garder([&] { return machine_.Executer(procedure, std::move(args)); });
}

}  // namespace ostra::script
