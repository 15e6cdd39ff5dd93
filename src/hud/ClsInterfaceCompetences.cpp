// The skills list of the skills window: one line per skill of the four families, the untrained ones
// left out unless the player asks for all, sorted by name or by value.
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "hud/ClsInterface.h"
#include "world/state/ClsJeuBatiment.h"

namespace {

// These are values of Perso.Action. They are only compared with the character's current action, to
// decide which skill lines are marked active.
constexpr int16_t ActionConstruire = 6, ActionAttaquerMaison = 301, ActionAttaquerChateau = 302, ActionFabriquer = 500,
                  ActionService = 600;

// The first equipment slot holding an object of skill h that passes the test, if any.
template <class Test>
bool ObjetEquipe(const ClsJeuPerso& Perso, const ClsJeuParam& Parametres, int16_t h, Test test) {
    for (int16_t e = 0; e < Perso.Nombre_Objets_Equipes(); ++e) {
        const int16_t type = Perso.Objet_Equipes_Type(e);
        // A slot whose type lies outside 0 to NombreObjets - 1 is skipped first, so the test,
        // which looks the type up in Parametres, only receives types in range.
        if (type < 0 || type >= Parametres.NombreObjets) continue;
        if (Perso.Objet_Equipes_Competence(e) == h && test(type)) return true;
    }
    return false;
}

}  // namespace

// Rebuilds TabComp from nothing on each call: the four families are appended in a fixed order,
// then the whole list is sorted. A change of CompetencesAfficherToutes or CompetencesTri therefore
// shows only after the next call.
void ClsInterface::Actualiser_Competences(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                          const ClsJeuParam& Parametres) {
    TabComp.clear();
    const auto ajouter = [this](std::string nom, double valeur, double nivPlus, bool active, bool bonus) {
        ClsJeuCompetences c;
        c.Nom = std::move(nom);
        c.Valeur = valeur;
        c.NivPlus = static_cast<float>(nivPlus);
        c.Active = active;
        c.Bonus = bonus;
        TabComp.push_back(std::move(c));
    };
    // Progress alone is enough to list a skill: level 0 with progress 0.2 appears, level 0 with
    // progress 0 appears only when all are asked for.
    const auto liste = [this](int16_t niveau, double progression) {
        return niveau > 0 || CompetencesAfficherToutes || progression > 0;
    };
    const int16_t action = Perso.Action;
    for (int16_t i = 0; i < Perso.Nombre_CompetencesSpeciales(); ++i) {
        const double p = Perso.Progression_CompetenceSpeciale(i);
        if (!liste(Perso.Niveau_CompetenceSpeciales(i), p)) continue;
        const bool active = (i == 0 && action == ActionConstruire) ||
                            (i == 1 && (action == ActionAttaquerMaison || action == ActionAttaquerChateau));
        ajouter(Parametres.Speciales_NomCompetences(i) + " :", Perso.Definir_Niveau_CompetenceSpeciales(i), p, active,
                Perso.Bonus_CompetenceSpeciales(i));
    }
    for (int16_t i = 0; i < Perso.Nombre_CompetencesRessources(); ++i) {
        const double p = Perso.Progression_CompetenceRessource(i);
        if (!liste(Perso.Niveau_CompetenceRessources(i), p)) continue;
        // This family alone has PersosMaxRessources added to its level, so the sort by value ranks
        // these lines with that addition included.
        ajouter(Parametres.Ressources_NomCompetence(i) + " :",
                static_cast<double>(Perso.Definir_Niveau_CompetenceRessources(i)) + Parametres.PersosMaxRessources, p,
                Perso.RessourceCourante == i, Perso.Bonus_CompetenceRessources(i));
    }
    for (int16_t i = 0; i < Perso.Nombre_CompetencesServices(); ++i) {
        const double p = Perso.Progression_CompetenceService(i);
        if (!liste(Perso.Niveau_CompetenceServices(i), p)) continue;
        // Service names and ServiceCourant count from 1, the level and progress calls from 0: i =
        // 0 takes name 1 and is active when ServiceCourant is 1 during the service action.
        ajouter(Parametres.Service_NomCompetence(static_cast<int16_t>(i + 1)) + " :", Perso.Definir_Niveau_CompetenceServices(i), p,
                Perso.ServiceCourant == i + 1 && action == ActionService, Perso.Bonus_CompetenceServices(i));
    }
    // Entry 0 is never listed. k is only the place in the display order; h, the skill number found
    // there, is what the later calls need.
    for (int16_t k = 1; k < Parametres.NombreCompetencesObjets; ++k) {
        const int16_t h = Parametres.CompetenceObjet_NoListe(k);
        const double p = Perso.Progression_CompetenceObjet(h);
        if (!liste(Perso.Niveau_CompetenceObjets(h), p)) continue;
        bool active = false;
        if (action == ActionFabriquer) {
            active = Parametres.Objet_Competence(Parametres.Batiment_ObjetFabrique(Maison.TypeBatiment, Perso.IndiceObjet)) == h;
        } else if (Perso.RessourceCourante >= 0) {
            active = ObjetEquipe(Perso, Parametres, h, [&](int16_t type) {
                return Parametres.Objet_BonusCompetencesRessources(type, Perso.RessourceCourante) > 0;
            });
        }
        // This second chance also applies when the crafting or resource check above found nothing.
        // A negative morale bonus counts too, since the test is for non-zero, while the energy
        // bonus must be above 0.
        if (!active && !Perso.Inactif() && Perso.Vivant()) {
            active = ObjetEquipe(Perso, Parametres, h, [&](int16_t type) {
                return Parametres.Objet_BonusEnergie(type) > 0 || Parametres.Objet_BonusMoral(type) != 0;
            });
        }
        ajouter(Parametres.CompetenceObjet_Nom(h) + " :", Perso.Definir_Niveau_CompetenceObjets(h), p, active,
                Perso.Bonus_CompetenceObjets(h));
    }
    // Bubble sort until a pass exchanges nothing: equal lines keep their order.
    const auto avant = [this](const ClsJeuCompetences& a, const ClsJeuCompetences& b) {
        // True means the pair must be exchanged, a going after b: names ascend, values descend.
        // With level 3, progress 0.5 gives 3.5 and goes ahead of 3.2. The comparisons must stay
        // strict, because exchanging equal lines would keep the loop below running forever.
        if (CompetencesTri == 1) return a.Nom > b.Nom;
        if (CompetencesTri == 2) return a.Valeur + a.NivPlus < b.Valeur + b.NivPlus;
        return false;
    };
    // With any other sort setting the lines stay in family order.
    if (CompetencesTri != 1 && CompetencesTri != 2) return;
    for (bool echange = true; echange;) {
        echange = false;
        // Starting at 1 keeps i - 1 valid, and an empty or one-line list ends after a single pass.
        for (size_t i = 1; i < TabComp.size(); ++i) {
            if (avant(TabComp[i - 1], TabComp[i])) {
                std::swap(TabComp[i - 1], TabComp[i]);
                echange = true;
            }
        }
    }
}
