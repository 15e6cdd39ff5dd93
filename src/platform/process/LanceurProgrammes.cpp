/*
 * Holds the launcher in use in a function-local static, plain until replaced; installing another
 * destroys the previous one, so references obtained from Lanceur earlier become invalid, and
 * installing null restores a plain one.
 */
#include "platform/process/LanceurProgrammes.h"

#include "platform/process/Processus.h"

namespace ostra {
namespace {

std::unique_ptr<LanceurProgrammes>& Courant() {
    static std::unique_ptr<LanceurProgrammes> lanceur = std::make_unique<LanceurProgrammes>();
    return lanceur;
}

}  // namespace

void LanceurProgrammes::Lancer(const std::vector<std::string>& arguments, Fin fin) {
    const int erreur = LancerProgramme(arguments);
    if (fin) fin(erreur);
}

LanceurProgrammes& Lanceur() { return *Courant(); }

void InstallerLanceur(std::unique_ptr<LanceurProgrammes> lanceur) {
    Courant() = lanceur ? std::move(lanceur) : std::make_unique<LanceurProgrammes>();
}

}  // namespace ostra
