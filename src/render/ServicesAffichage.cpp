/*
 * Translates the game loop's loading steps, ticks and view passes into calls on one
 * AffichageMonde. It keeps no drawing state: each pass takes its scrolling and size from the
 * VueMonde it is given, and the rules, the world and the view origin from the global state.
 */
#include "render/ServicesAffichage.h"

#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuMonde.h"
#include "render/AffichageMonde.h"
#include "render/ClsAffDegats.h"
#include "base/Valeurs.h"

void ServicesAffichage::Charger_Affichage(int16_t pourcentage) {
    auto& e = ostra::Etat();
    // Each set loads at exactly one percentage and any other value loads nothing, so a loading
    // screen that skipped 60, 75 or 85 would leave that set unloaded. Parametres must exist by 60
    // and Monde by 75, since both are dereferenced here.
    switch (pourcentage) {
        case 60: affichage_.Charger_Persos(*e.Parametres); break;
        case 75: affichage_.Charger_Terrain(*e.Monde, *e.Parametres); break;
        case 85: affichage_.Charger_Graphismes(*e.Parametres); break;
        default: break;
    }
}

void ServicesAffichage::Animations_Affichage() { affichage_.Actualiser(); }

bool ServicesAffichage::Dessiner_Fond_Et_Terrain(const VueMonde& v, ostra::Surface& surface) {
    affichage_.Afficher_Terrain(v.X, v.DecalageX, v.DecalageY, v.Largeur, v.Hauteur, surface, true);
    // The result is true in every case; it does not depend on what was drawn.
    return true;
}

void ServicesAffichage::Dessiner_Passe(PasseVue passe, const VueMonde& v, ostra::Surface& surface) {
    auto& e = ostra::Etat();
    switch (passe) {
        case PasseVue::Terrain: affichage_.Afficher_Terrain(v.X, v.DecalageX, v.DecalageY, v.Largeur, v.Hauteur, surface); break;
        case PasseVue::Ressources: affichage_.Afficher_Ressources(v.DecalageX, v.DecalageY, surface); break;
        case PasseVue::Batiments: affichage_.Afficher_Batiments(v.DecalageX, v.DecalageY, surface); break;
        case PasseVue::Decors: affichage_.Afficher_Decors(v.DecalageX, v.DecalageY, surface); break;
        case PasseVue::Tresors: affichage_.Afficher_Tresors(v.DecalageX, v.DecalageY, surface); break;
        case PasseVue::Persos:
            affichage_.Afficher_Persos(v.DecalageX, v.DecalageY, v.Joueur, v.SecondJoueur, surface);
            break;
        case PasseVue::Effets: affichage_.Afficher_Effets(v.DecalageX, v.DecalageY, surface); break;
        case PasseVue::Temps:
            affichage_.AffTemps->Afficher(v.DecalageX, v.DecalageY, v.Largeur, v.Hauteur, 0, 0, surface, false);
            break;
        case PasseVue::Degats:
            if (ClsAffDegats* d = AffichageMonde::AffDegats()) {
                // This pass takes offsets without the view origin, unlike the others, which get
                // them as they are. With an offset of 100 and an origin of 400 it receives -300;
                // the subtraction is done in 64 bits and then clamped.
                d->Afficher_Degats(ostra::Borner32(int64_t{v.DecalageX} - e.OrigineVueX),
                                   ostra::Borner32(int64_t{v.DecalageY} - e.OrigineVueY), v.Largeur, v.Hauteur, surface);
            }
            break;
    }
}
