/*
 * Copies the game statistics into one record per character, then hands the records to the
 * documents object to make the statistics document. The copying reads nothing but its two
 * arguments, while the writing step takes them from the current game state.
 */
#include "engine/ResultatsStatistiques.h"

#include "characters/ClsJeuStastistiques.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/DocumentsPartie.h"

namespace ostra {

std::vector<ResultatsPerso> Resultats_Statistiques(const ClsJeuStastistiques& s, const ClsJeuParam& p) {
    std::vector<ResultatsPerso> resultats;
    for (int16_t i = 0; i < s.NombrePersos; ++i) {
        ResultatsPerso r;
        r.Nom = s.Nom(i);
        for (int16_t k = 0; k < 3; ++k) r.Frags[k] = s.Frags(i, k);
        r.Morts = s.Morts(i);
        r.GainNiveau = s.Gain_Niveau(i);
        r.GainTresor = s.Gain_Tresor(i);
        // The six gains are told apart by position alone, so this order (life, energy, magic,
        // morale, attack, defence) is what a reader of the records depends on.
        r.GainCaracs[0] = s.Gain_Vie(i);
        r.GainCaracs[1] = s.Gain_Energie(i);
        r.GainCaracs[2] = s.Gain_Magie(i);
        r.GainCaracs[3] = s.Gain_Moral(i);
        r.GainCaracs[4] = s.Gain_Attaque(i);
        r.GainCaracs[5] = s.Gain_Defense(i);
        for (int16_t j = 0; j < p.NombreCompetencesSpeciales; ++j) r.GainSpeciales.push_back(s.Gain_CompetenceSpeciales(i, j));
        for (int16_t j = 0; j < p.NombreRessources; ++j) r.GainRessources.push_back(s.Gain_CompetenceRessources(i, j));
        // This list is one shorter than NombreServices: with 5 services, j runs from 0 to 3.
        for (int16_t j = 0; j + 1 < p.NombreServices; ++j) r.GainServices.push_back(s.Gain_CompetenceServices(i, j));
        for (int16_t j = 0; j < p.NombreCompetencesObjets; ++j) r.GainObjets.push_back(s.Gain_CompetenceObjets(i, j));
        for (int16_t j = 0; j < p.NombreRaces; ++j) r.GainBestiaire.push_back(s.Gain_Bestiaire(i, j));
        resultats.push_back(std::move(r));
    }
    return resultats;
}

void Ecrire_Document_Statistiques() {
    auto& e = Etat();
    if (!e.Documents || !e.Statistiques || !e.Parametres) return;
    // Asked before the copy, so no records are built when recording is off.
    if (!e.Documents->Definir_EnregistrerStastistiques()) return;
    e.Documents->Creer_Document_Stastistiques(Resultats_Statistiques(*e.Statistiques, *e.Parametres));
}

}  // namespace ostra
