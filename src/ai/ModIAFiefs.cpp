// The rectangle test of the hit tests and the per-tick upkeep of the fiefs.
#include "ai/ModIA.h"

#include <stdexcept>

#include "base/Erreurs.h"
#include "base/Rectangles.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

// Each rectangle is given by its corner and its size. The arguments come as both corners, then
// both sizes, and are regrouped here one rectangle at a time.
bool ModIA::Collision_Rectangles(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t Largeur1,
                                 int32_t Hauteur1, int32_t Largeur2, int32_t Hauteur2) {
    return ostra::Rectangles_Se_Touchent(x1, y1, Largeur1, Hauteur1, x2, y2, Largeur2, Hauteur2);
}

void ModIA::Actualiser_Fiefs() {
    auto& e = ostra::Etat();
    if (e.Parametres == nullptr) throw std::logic_error("ModIA::Actualiser_Fiefs: the rules are not loaded");
    const auto& parametres = *e.Parametres;
    for (int32_t f = 0; f < e.Fiefs.Nombre(); ++f) {
        auto& fief = e.Fiefs(f);
        // Fief f and castle f are a pair, so the fief's own number picks the castle.
        auto& chateau = e.Chateaux(f);
        // The transactions run before the fief's restoration, which also receives the castle.
        fief.Transaction_Ressources(parametres);
        fief.Restauration(chateau);
        chateau.Restauration();
    }
}
