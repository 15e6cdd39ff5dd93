#include "characters/ModCapacitesSpe.h"

#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCombat.h"
#include "characters/LiensIA.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"

int32_t ModCapacitesSpe::Ajouter_Perso(int32_t Joueur) {
    auto& etat = ostra::Etat();
    const int32_t n = etat.AjouterEmplacementPerso();
    auto& perso = etat.Persos(n);
    perso.Init(n, *etat.Parametres);
    etat.LiensIA->Redimensionner_IA(etat.Persos.Nombre());
    perso.Joueur = Joueur;
    if (etat.Jeu != nullptr && etat.Jeu->Confrontation && Joueur > 0) {
        const auto& monde = *etat.Monde;
        const double largeur = static_cast<double>(monde.Largeur) * monde.LargeurCase - perso.Largeur;
        perso.PositionX = ostra::VersEntier32(ostra::Arrondir(ostra::Hasard::Rnd() * largeur));
        const double hauteur = static_cast<double>(monde.Hauteur) * monde.HauteurCase - perso.Hauteur;
        perso.PositionY = ostra::VersEntier32(ostra::Arrondir(ostra::Hasard::Rnd() * hauteur));
        perso.NumeroFief = Ajouter_Fief();
        etat.Fiefs(perso.NumeroFief).Epoque = static_cast<int16_t>(etat.Parametres->NombreEpoques - 1);
    }
    return n;
}

int32_t ModCapacitesSpe::Ajouter_Fief() { return ostra::Etat().AjouterEmplacementFief(); }

void ModCapacitesSpe::Retirer_Persos_Joueur(int32_t Joueur) {
    // Each dies as what it was (a death of its fief, or of its leader's soldiers), then counts as a
    // summoned creature so that its slot may be reused: dying as character 0's creature would take a
    // soldier from character 0 and hide the death from its fief.
    // What it holds stays in the world, in a pile where it stood: the slot's next creature starts
    // afresh and the player never comes back to this character.
    for (auto& perso : ostra::Etat().Persos) {
        if (perso.Joueur != Joueur) continue;
        ModCombat::Laisser_Biens(perso);
        perso.Joueur = 0;
        if (perso.Vivant()) perso.Vivant(false);
        perso.Invocation(true);
    }
}
