#pragma once
// The arguments of one call of the interface's mouse dispatcher, as its sections share them.
#include <cstdint>
#include <vector>

#include "ai/ModIA.h"
#include "base/Valeurs.h"
#include "hud/ClsInterface.h"

struct ClsInterface::AppelSouris {
    int16_t NoJoueur;
    float& X;
    float& Y;
    float& Z;
    int32_t& NoBouton;
    int16_t& NoBatiment;
    const ClsJeuPerso& Perso;
    const ClsJeuBatiment& Maison;
    const ClsJeuBatiment& SaMaison;
    // The own fief (the build bar), and the fief the castle and market windows show.
    const ClsJeuFief& Fief;
    const ClsJeuFief& FiefFenetres;
    const ClsJeuParam& Parametres;
    ostra::Surface& SurfBack;
    bool& CliqueGauche;
    bool& CliqueDroit;
    bool& CliqueEnfonceGauche;
    bool& CliqueEnfonceDroit;
    int16_t& Touche;
    bool Ctrl, Shift, Alt;
    bool& ArmeeSelectionnee;
    std::vector<int32_t>& SoldatsSelectionnes;
    bool TouchesRaccourciEquipement;
    int32_t DecalageX, DecalageY, Largeur, Hauteur;
    // The dispatch's answer so far: the cursor is over the interface.
    bool Resultat = false;
    // The shown window drawn on top under the cursor (−1 none): it alone takes the mouse.
    int16_t FenetreDessus = -1;

    // The cursor rounded half to even, as every hit test takes it.
    int32_t x() const { return ostra::VersEntier32(X); }
    int32_t y() const { return ostra::VersEntier32(Y); }
    bool Sur(int32_t Gauche, int32_t Haut, int32_t L, int32_t H) const {
        return Interieur_Rectangle(x(), y(), Gauche, Haut, L, H);
    }
    bool Clic() const { return CliqueGauche || CliqueDroit; }
    // The interface holds the cursor: a plain pointer, the map takes no click.
    void Capturer() {
        NoBouton = 999;
        Resultat = true;
    }
    // The nearest targets of the selected soldiers, searched from the character's own place.
    static int32_t Cible_Perso(int32_t n) { return ModIA::Chercher_Perso_Proche(n, -1, -1); }
    static int32_t Cible_Maison(int32_t n) { return ModIA::Chercher_Maison_Proche(n); }
    static int32_t Cible_Chateau(int32_t n) { return ModIA::Chercher_Chateau_Proche(n); }
};
