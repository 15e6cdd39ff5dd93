#include "frontend/LancementMoteur.h"

#include <utility>

#include "frontend/LancementPartie.h"

namespace LancementMoteur {

namespace {
std::function<void()>& Moteur() {
    static std::function<void()> moteur;
    return moteur;
}
}  // namespace

void MoteurJeu() {
    if (Moteur())
        Moteur()();
    else
        JouerPartie();
}

std::function<void()> Definir_MoteurJeu(std::function<void()> moteur) {
    return std::exchange(Moteur(), std::move(moteur));
}

}  // namespace LancementMoteur
