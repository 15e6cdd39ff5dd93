#pragma once
// The way the game starts another program and learns how it ended. The game installs one that watches
// the program from its event loop; until then (tools, tests without a window) the program is started
// detached and only its start is known.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostra {

class LanceurProgrammes {
public:
    // Called once with 0 when the program ran and ended well, otherwise with its exit status or the
    // system error number that prevented its start (never 0 then).
    using Fin = std::function<void(int resultat)>;

    virtual ~LanceurProgrammes() = default;

    // Starts arguments[0] (a path, or a name searched in PATH) with the other arguments, never through
    // a shell, and returns without waiting. This plain launcher knows only whether the program
    // started: it calls `fin` at once with LancerProgramme's result.
    virtual void Lancer(const std::vector<std::string>& arguments, Fin fin);
};

// The launcher in use; the plain one until the program installs its own.
LanceurProgrammes& Lanceur();
void InstallerLanceur(std::unique_ptr<LanceurProgrammes> lanceur);

}  // namespace ostra
