#pragma once
// The script host the game keeps two of (AI scripts, scenario script): objects added under a name, code
// added and its top-level statements run, procedures run by name. Errors never escape as exceptions:
// each call answers with a result carrying VBScript's error number, description, line and procedure.
//
// The host is reset and the same text added again on every run, so compiled texts are kept, keyed by
// the text and by the objects added before it: a run of a known text costs no parsing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/script/ErreurScript.h"
#include "platform/script/Machine.h"
#include "platform/script/Valeur.h"

namespace ostra::script {

struct ResultatScript {
    bool ok = true;
    ErreurScript erreur;
    Valeur valeur;  // Run: the function's value
    explicit operator bool() const { return ok; }
};

class ClsScriptControl {
public:
    // Statements and loop turns one AddCode or Run may execute; far above what any normal script does.
    static constexpr uint64_t kBudgetParDefaut = 50'000'000;

    ClsScriptControl();

    // Only "VBScript" is known; another language is refused (false) and the previous one kept.
    bool DefinirLanguage(std::string_view langage);
    const std::string& Language() const { return langage_; }
    // Kept for the host contract; scripts never get a window or a message box (MsgBox, InputBox raise
    // "Permission denied") whatever its value.
    void DefinirAllowUI(bool permis) { allowUI_ = permis; }
    bool AllowUI() const { return allowUI_; }

    // Drops every object and all code added before.
    void Reset();
    // `objet` must be an object (ObjetScript); with addMembers its members become global names, the
    // first object added winning where two share a name. A name already added is refused (error 457).
    ResultatScript AddObject(const std::string& nom, const Valeur& objet, bool addMembers);
    // Compiles the text (or takes it from the cache) and runs its top-level statements.
    ResultatScript AddCode(std::string_view texte);
    // Runs a procedure of the code added; an unknown one is error 35.
    ResultatScript Run(const std::string& procedure, std::vector<Valeur> args = {});

    void DefinirBudget(uint64_t instructions) { machine_.DefinirBudget(instructions); }
    // Bytes this host's scripts may hold (256 MiB by default; error 7 beyond), and hold now.
    void DefinirPlafondMemoire(int64_t octets) { machine_.DefinirPlafondMemoire(octets); }
    int64_t MemoireTenue() const { return machine_.MemoireTenue(); }
    size_t TextesCompiles() const { return cache_.size(); }
    size_t Compilations() const { return compilations_; }

private:
    static constexpr size_t kCacheMax = 64;
    template <typename F>
    ResultatScript Garder(F f);

    std::string langage_ = "VBScript";
    bool allowUI_ = false;
    Machine machine_;
    std::unordered_map<std::string, std::shared_ptr<const Programme>> cache_;
    size_t compilations_ = 0;
};

}  // namespace ostra::script
