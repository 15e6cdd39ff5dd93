// The rectangle test of the hit tests and the per-tick upkeep of the fiefs.
#include "ai/ModIA.h"

#include <stdexcept>

#include "base/Erreurs.h"
#include "config/ClsJeuParam.h"
#include "engine/EtatJeu.h"

bool ModIA::Collision_Rectangles(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t Largeur1,
                                 int32_t Hauteur1, int32_t Largeur2, int32_t Hauteur2) {
    // In 64 bits: a rectangle reaching past the 32-bit range still meets what it covers.
    const int64_t gauche1 = x1, haut1 = y1, gauche2 = x2, haut2 = y2;
    const int64_t droite1 = gauche1 + Largeur1, bas1 = haut1 + Hauteur1;
    const int64_t droite2 = gauche2 + Largeur2, bas2 = haut2 + Hauteur2;
    if (Largeur1 == 0 && Hauteur1 == 0)
        return gauche2 <= gauche1 && gauche1 <= droite2 && haut2 <= haut1 && haut1 <= bas2;
    return gauche1 <= droite2 && gauche2 <= droite1 && haut1 <= bas2 && haut2 <= bas1;
}

void ModIA::Actualiser_Fiefs() {
    auto& e = ostra::Etat();
    if (e.Parametres == nullptr) throw std::logic_error("ModIA::Actualiser_Fiefs: the rules are not loaded");
    const auto& parametres = *e.Parametres;
    for (int32_t f = 0; f < e.Fiefs.Nombre(); ++f) {
        auto& fief = e.Fiefs(f);
        auto& chateau = e.Chateaux(f);
        fief.Transaction_Ressources(parametres);
        fief.Restauration(chateau);
        chateau.Restauration();
    }
}
