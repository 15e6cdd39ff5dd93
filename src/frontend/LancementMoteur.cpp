#include "frontend/LancementMoteur.h"

#include <utility>

#include "base/Erreurs.h"

namespace LancementMoteur {

namespace {
std::function<void()>& Moteur() {
    static std::function<void()> moteur;
    return moteur;
}
}  // namespace

void MoteurJeu() {
    // The program plugs the engine in before the first window shows; a tool that does not runs no game.
    if (!Moteur()) {
        ostra::Journaliser("aucun moteur de jeu branché : la partie ne démarre pas");
        return;
    }
    Moteur()();
}

std::function<void()> Definir_MoteurJeu(std::function<void()> moteur) {
    return std::exchange(Moteur(), std::move(moteur));
}

}  // namespace LancementMoteur
