/*
 * Carries the characters' requests over to the world: effects, decors and the placing, merging,
 * taking and removing of treasures go to their modules, while additions to a pile are made
 * directly in the game state's Tresors. The object keeps no data of its own.
 */
#include "world/LiensCarteMonde.h"

#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuTresors.h"
#include "world/ModDecors.h"
#include "world/ModEffets.h"
#include "world/ModTresors.h"

namespace ostra {

// The effect that ModEffets returns is dropped, so the caller is not told when the type was
// refused.
void LiensCarteMonde::Ajouter_Effet(int16_t TypeEffet, int32_t X, int32_t Y, int32_t LargeurCible,
                                    int32_t HauteurCible, const ClsJeuParam& Parametres, bool ForcerEffet) {
    ModEffets::Ajouter_Effet(TypeEffet, X, Y, LargeurCible, HauteurCible, Parametres, ForcerEffet);
}
int32_t LiensCarteMonde::Ajouter_Tresor(int32_t X, int32_t Y) { return ModTresors::Ajouter_Tresor(X, Y); }
void LiensCarteMonde::Fusionner_Tresor(int32_t Indice) { ModTresors::Fusionner_Tresor(Indice); }
void LiensCarteMonde::Poser_Objet(int32_t X, int32_t Y, int16_t Objet) { ModTresors::Poser_Objet(X, Y, Objet); }
void LiensCarteMonde::Prendre_Tresor(int32_t Indice, ClsJeuPerso& Perso) { ModTresors::Prendre_Tresor(Indice, Perso); }
void LiensCarteMonde::Supprimer_Tresor(int32_t Indice) { ModTresors::Supprimer_Tresor(Indice); }
// Indice goes to the list unchecked here; Tresor_Existe tells beforehand whether it names a
// treasure.
void LiensCarteMonde::Tresor_Ajouter_Objet(int32_t Indice, int16_t Objet, const ClsJeuParam& Parametres) {
    ostra::Etat().Tresors(Indice).Ajouter_Objet(Objet, Parametres);
}
void LiensCarteMonde::Tresor_Ajouter_Argent(int32_t Indice, double Montant) {
    auto& pile = ostra::Etat().Tresors(Indice);
    // Definir_Argent reads without an argument and writes with one: for a pile of 30, a Montant of
    // 20 sets 50.
    pile.Definir_Argent(pile.Definir_Argent() + Montant);
}
void LiensCarteMonde::Tresor_Ajouter_Ressource(int32_t Indice, int32_t Ressource, double Quantite) {
    auto& pile = ostra::Etat().Tresors(Indice);
    pile.Definir_ressources(Ressource, pile.Definir_ressources(Ressource) + Quantite);
}
// Positions count from 1, so 0 is no treasure.
bool LiensCarteMonde::Tresor_Existe(int32_t Indice) const {
    return Indice >= 1 && Indice <= ostra::Etat().Tresors.Count();
}
int32_t LiensCarteMonde::Ajouter_Decor(int16_t Categorie, int32_t X, int32_t Y, const std::string& Nom) {
    return ModDecors::Ajouter_Decor(Categorie, X, Y, Nom);
}

}  // namespace ostra
