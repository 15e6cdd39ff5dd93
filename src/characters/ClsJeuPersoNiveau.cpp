// The summaries of a character's progress: its overall level, its treasure score and its trade.
#include <cmath>

#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"

// Condenses the levels of a character into three results. The overall level and the treasure score
// both add up the same four families of skills, the first with small weights on top of the six
// characteristics, the second as a plain sum scaled down. The trade instead compares the playable
// building types and keeps the name of the one the character masters best.
double ClsJeuPerso::Niveau() const {
    // Six characteristics at 10 give 1 + 6 = 7; skill levels adding up to 50 then bring it to 7.5.
    double niveau = 1 + 0.1 * (static_cast<double>(NivAttaque) + NivDefense + NivMoral + NivMagie + NivEnergie + NivVie);
    for (const Competence& c : speciales_.competences) niveau += 0.01 * c.niveau;
    for (const Competence& c : ressources_.competences) niveau += 0.01 * c.niveau;
    for (const Competence& c : services_.competences) niveau += 0.01 * c.niveau;
    for (const Competence& c : objets_.competences) niveau += 0.01 * c.niveau;
    return niveau;
}

int32_t ClsJeuPerso::Defnir_Score_Tresor() const {
    int64_t total = 0;
    for (const Famille* f : {&speciales_, &ressources_, &services_, &objets_})
        for (const Competence& c : f->competences) total += c.niveau;
    // Rounded down: a total of 100 gives 8.
    return static_cast<int32_t>(std::floor(static_cast<double>(total) / 12));
}

// The title stays empty when no playable building has a mastery above 0.
std::string ClsJeuPerso::Metier(const ClsJeuParam& Parametres) const {
    const ClsJeuParam& p = Parametres;
    std::string titre;
    double meilleur = 0;
    for (int16_t type = 0; type < p.NombreTypeBatiments; ++type) {
        if (!p.Batiment_Jouable(type)) continue;
        double maitrise = 0;
        if (p.Batiment_Fabrique(type)) {
            // The mean of the skills of the objects made; a workshop that makes nothing counts 0.
            const int32_t nombre = p.Batiment_NombreObjetsFabriques(type);
            // Also keeps the division below from dividing by 0.
            if (nombre > 0) {
                double somme = 0;
                for (int32_t k = 0; k < nombre; ++k) {
                    const int16_t objet = p.Batiment_ObjetFabrique(type, static_cast<int16_t>(k));
                    if (objet < 0 || objet >= p.NombreObjets) continue;
                    const int16_t c = p.Objet_Competence(objet);
                    // Adding the progress to the level separates two trades whose levels are
                    // equal.
                    somme += Niveau_CompetenceObjets(c) + Progression_CompetenceObjet(c);
                }
                maitrise = somme / nombre;
            }
        } else if (const int16_t s = p.Batiment_Service(type); s > 0) {
            // Services are numbered from 1 in the rules, with 0 for none, but skills from 0:
            // service 3 uses skill 2. Resources below already start at 0, so only a negative one
            // means none.
            const auto c = static_cast<int16_t>(s - 1);
            maitrise = Niveau_CompetenceServices(c) + Progression_CompetenceService(c);
        } else if (const int32_t r = p.Batiment_RessourceFabrique(type); r >= 0) {
            const auto c = static_cast<int16_t>(r);
            maitrise = Niveau_CompetenceRessources(c) + Progression_CompetenceRessource(c);
        }
        // Strictly greater, so on a tie the building type with the lower number keeps the title.
        if (maitrise > meilleur) {
            meilleur = maitrise;
            titre = p.Batiment_Metier(type, Feminin);
        }
    }
    return titre;
}
