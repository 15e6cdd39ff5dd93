// The interface's own visual effects: the click effect and the effects other parts start, in screen
// pixels, stepped by the logic tick and drawn over the interface with their sounds.
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "world/ClsJeuEffet.h"
#include "hud/ClsInterface.h"
#include "render/ClsAffEffet.h"
#include "render/audio/ClsPerSon.h"

void ClsInterface::Ajouter_Effet_Clique(int32_t X, int32_t Y) {
    ++EffetsCliqueDemandes;
    const EtatJeu& etat = ostra::Etat();
    if (!etat.Parametres || etat.Parametres->EffetClique < 0) return;
    // Never merged: rapid clicks stack one effect each.
    ClsJeuEffet effet;
    effet.Activer_Effet(etat.Parametres->EffetClique, X, Y, 0, 0, *etat.Parametres, false);
    if (effet.Actif) EffetsVisuels.push_back(effet);  // a type the rules lack starts nothing
}

void ClsInterface::Activer_Effet_Visuel(int16_t TypeEffet, int32_t X, int32_t Y) {
    const EtatJeu& etat = ostra::Etat();
    if (!etat.Parametres) return;
    // The frame size of the sheets, or of the rules while there are no sheets (they agree).
    const ClsJeuParam& p = *etat.Parametres;
    if (TypeEffet < 0 || TypeEffet >= p.NombreEffets) return;
    const ClsAffEffet* feuilles = Liens.Effets;
    const int32_t l = feuilles ? feuilles->Definir_Largeur(TypeEffet) : p.Effet_Largeur(TypeEffet);
    const int32_t h = feuilles ? feuilles->Definir_Hauteur(TypeEffet) : p.Effet_Hauteur(TypeEffet);
    for (const ClsJeuEffet& e : EffetsVisuels) {
        // One already there, finished or not, is enough.
        if (e.Indice == TypeEffet && ostra::VersEntier32(e.PositionX + l / 2.0) == X &&
            ostra::VersEntier32(e.PositionY + h / 2.0) == Y)
            return;
    }
    ClsJeuEffet effet;
    effet.Activer_Effet(TypeEffet, X, Y, 0, 0, p, false);
    EffetsVisuels.push_back(effet);
}

void ClsInterface::Actualiser_Effets_Visuels() {
    for (size_t i = 0; i < EffetsVisuels.size(); ++i) {
        EffetsVisuels[i].Etape_Suivante();
        if (!EffetsVisuels[i].Actif) {
            EffetsVisuels.erase(EffetsVisuels.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void ClsInterface::Afficher_Effets_Visuels(ostra::Surface& SurfBack) {
    const EtatJeu& etat = ostra::Etat();
    const bool pause = etat.Jeu && etat.Jeu->EnPause;
    ClsPerSon* son = Liens.Son;
    for (size_t i = 0; i < EffetsVisuels.size(); ++i) {
        const ClsJeuEffet& e = EffetsVisuels[i];
        if (!e.Actif) continue;
        if (Liens.Effets) Liens.Effets->Afficher(e.Indice, e.Etape_Effet(), e.PositionX, e.PositionY, SurfBack);
        if (!son || !son->Definir_Jouer()) continue;
        if (e.Etape_Effet() == 1 && !pause) {
            son->Lire(e.Indice);
        } else if (e.NombreEtapes == 0) {
            son->Lire(e.Indice);
            EffetsVisuels.erase(EffetsVisuels.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}
