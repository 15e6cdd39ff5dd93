#include "render/ServicesAffichage.h"

#include "config/ClsJeuParam.h"
#include "engine/EtatJeu.h"
#include "render/AffichageMonde.h"

void ServicesAffichage::Charger_Affichage(int16_t pourcentage) {
    auto& e = ostra::Etat();
    switch (pourcentage) {
        case 60: affichage_.Charger_Persos(*e.Parametres); break;
        case 75: affichage_.Charger_Terrain(*e.Monde, *e.Parametres); break;
        case 85: affichage_.Charger_Graphismes(*e.Parametres); break;
        default: break;
    }
}

void ServicesAffichage::Dessiner_Vue(int16_t joueur, ostra::Surface& surface) {
    const int32_t dx = Tick != nullptr ? Tick->Definir_DecalageX(joueur) : 0;
    const int32_t dy = Tick != nullptr ? Tick->Definir_DecalageY(joueur) : 0;
    AffichageMonde::Passes passes;
    passes.Persos = [&] { affichage_.Afficher_Persos(dx, dy, joueur, -1, surface); };
    affichage_.Afficher_Vue(dx, dy, surface, passes);
}

void ServicesAffichage::Animations_Affichage() { affichage_.Actualiser(); }
