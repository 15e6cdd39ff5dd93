#pragma once
// Compiles a script text to its tree, names resolved. Syntax errors come out as ExceptionScript with the
// line and column.
#include <memory>
#include <string>
#include <string_view>

#include "platform/script/Arbre.h"

namespace ostra::script {

// Names the script does not declare itself: code added before, host objects and their members.
class NomsExternes {
public:
    virtual ~NomsExternes() = default;
    virtual bool Chercher(const std::string& replie, Liaison& l) const = 0;
    virtual bool ChercherClasse(const std::string& replie, Liaison& l) const {
        (void)replie;
        (void)l;
        return false;
    }
};

// `module` is the place the program will take among the host's modules. Nesting of blocks and
// expressions is capped, so no text can exhaust the stack.
std::shared_ptr<Programme> Compiler(std::string_view texte, const NomsExternes* externes, int module);

// Parse only, without resolving (for the fuzz target and syntax checks).
void VerifierSyntaxe(std::string_view texte);

}  // namespace ostra::script
