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
    if (!Moteur()) ostra::PasEncoreConstruit("FrmMoteur2D::MoteurJeu", "la boucle de jeu du moteur");
    Moteur()();
}

std::function<void()> Definir_MoteurJeu(std::function<void()> moteur) {
    return std::exchange(Moteur(), std::move(moteur));
}

}  // namespace LancementMoteur
