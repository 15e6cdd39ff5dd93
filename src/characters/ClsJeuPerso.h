#pragma once
// One character of the world: a player's character, a character or monster driven by the AI, a
// summoned creature or a projectile in flight. Characters live in the game state's Persos array; a
// character's index there is its number, and house i and effect slots i belong to character i.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Tableaux.h"
#include "characters/ActionsPerso.h"
#include "characters/ClsJeuObjet.h"
#include "characters/ClsJeuPersoChamps.h"

class ClsJeuIA3;
class ClsJeuParam;

class ClsJeuPerso {
public:
#define OSTRA_DECLARER_CHAMP(nom, type) type nom{};
    OSTRA_CHAMPS_PERSO_1(OSTRA_DECLARER_CHAMP)
    // Object types whose effects its blows cause (race and equipment).
    ostra::CollectionValeurs<int16_t> BonusAttaqueCauseEffet{"BonusAttaqueCauseEffet"};
    OSTRA_CHAMPS_PERSO_2(OSTRA_DECLARER_CHAMP)
    // Holder of its AI script text.
    std::shared_ptr<ClsJeuIA3> JeuIA3;
    OSTRA_CHAMPS_PERSO_3(OSTRA_DECLARER_CHAMP)
    // Waypoints of its path.
    ostra::CollectionValeurs<int32_t> CheminX{"CheminX"};
    ostra::CollectionValeurs<int32_t> CheminY{"CheminY"};
    OSTRA_CHAMPS_PERSO_4(OSTRA_DECLARER_CHAMP)
#undef OSTRA_DECLARER_CHAMP

    // Gives the character its number and the defaults of a new character of race 0.
    void Init(int32_t Indice, ClsJeuParam& Parametres);

    // Alive: its life is above 0. Setting false is a death, true a resurrection.
    bool Vivant() const { return Vie > 0; }
    void Vivant(bool Valeur);
    // A summoned creature or a projectile: it has a leader (NumeroChef 0 is character 0, −1 none).
    bool Invocation() const { return NumeroChef >= 0; }
    void Invocation(bool Valeur) { NumeroChef = Valeur ? 0 : -1; }

    // ---- Skill families: special, resource, service (one per service but the first: skill s belongs
    // ---- to service s + 1) and object skills. Reading a skill outside its family gives 0, writing one
    // ---- is ignored. The integer values pass as 16-bit numbers, except the base carrying capacity.
#define OSTRA_FAMILLE_COMPETENCES(Famille, Carac, Exp, ExpNiv, ExpNivPlus, Niveau, NiveauEffectif, Bonus, CoefRace) \
    int16_t Nombre_Competences##Famille() const;                                                         \
    double Exp(int32_t Index) const;                                                                     \
    void Exp(int32_t Index, double Valeur);                                                              \
    double ExpNiv(int32_t Index) const;                                                                  \
    void ExpNiv(int32_t Index, double Valeur);                                                           \
    double ExpNivPlus(int32_t Index) const;                                                              \
    void ExpNivPlus(int32_t Index, double Valeur);                                                       \
    int16_t NiveauEffectif(int32_t Index) const;                                                         \
    void NiveauEffectif(int32_t Index, int16_t Valeur);                                                  \
    int16_t Niveau(int32_t Index) const;                                                                 \
    void Niveau(int32_t Index, int16_t Valeur);                                                          \
    bool Bonus(int32_t Index) const;                                                                     \
    float CoefRace(int16_t Index) const;                                                                 \
    void CoefRace(int16_t Index, float Valeur);
    OSTRA_FAMILLE_COMPETENCES(Speciales, Definir_Carac_CompetenceSpeciales, Definir_ExpSpeciales,
                              Definir_ExpNivSpeciales, Definir_ExpNivPlusSpeciales, Niveau_CompetenceSpeciales,
                              Definir_Niveau_CompetenceSpeciales, Bonus_CompetenceSpeciales,
                              Definir_CoefRaceCompSpeciales)
    OSTRA_FAMILLE_COMPETENCES(Ressources, Definir_Carac_Ressources, Definir_ExpRessources, Definir_ExpNivRessources,
                              Definir_ExpNivPlusRessources, Niveau_CompetenceRessources,
                              Definir_Niveau_CompetenceRessources, Bonus_CompetenceRessources,
                              Definir_CoefRaceCompRessources)
    OSTRA_FAMILLE_COMPETENCES(Services, Definir_Carac_CompetenceServices, Definir_ExpServices,
                              Definir_ExpNivServices, Definir_ExpNivPlusServices, Niveau_CompetenceServices,
                              Definir_Niveau_CompetenceServices, Bonus_CompetenceServices,
                              Definir_CoefRaceCompServices)
    OSTRA_FAMILLE_COMPETENCES(Objets, Definir_Carac_CompetenceObjets, Definir_ExpObjets, Definir_ExpNivObjets,
                              Definir_ExpNivPlusObjets, Niveau_CompetenceObjets, Definir_Niveau_CompetenceObjets,
                              Bonus_CompetenceObjets, Definir_CoefRaceCompObjets)
#undef OSTRA_FAMILLE_COMPETENCES
    int16_t Definir_Carac_CompetenceSpeciales(int32_t Index) const;
    void Definir_Carac_CompetenceSpeciales(int32_t Index, int16_t Valeur);
    int32_t Definir_Carac_Ressources(int32_t Index) const;
    void Definir_Carac_Ressources(int32_t Index, int32_t Valeur);
    int16_t Definir_Carac_CompetenceServices(int32_t Index) const;
    void Definir_Carac_CompetenceServices(int32_t Index, int16_t Valeur);
    int16_t Definir_Carac_CompetenceObjets(int32_t Index) const;
    void Definir_Carac_CompetenceObjets(int32_t Index, int16_t Valeur);

    // Carrying capacity of resource Index: the base capacity plus the capacity bonus (0 for a negative
    // index). Writing rounds to the nearest integer and stores it as the base capacity.
    double Definir_MaxRessources(int32_t Index) const;
    void Definir_MaxRessources(int32_t Index, double Valeur);
    // The capacity bonus shared by every resource (the bonus refresh resets and raises it).
    int32_t BonusMaxRessources() const { return bonusMaxRessources_; }
    void BonusMaxRessources(int32_t Valeur) { bonusMaxRessources_ = Valeur; }

    // Smallest, mean and largest value over every skill (object skill 0 left out): Categorie 0 the
    // effective value (a capacity for resources), 1 the level number, 2 the experience; other 0.
    int32_t Definir_Min_Competence(int16_t Categorie = 0) const;
    double Definir_Moy_Competence(int16_t Categorie = 0) const;
    int32_t Definir_Max_Competence(int16_t Categorie = 0) const;

    // Sizes the four families from the rules and gives each skill its starting value.
    void Init_Competences();

    // Effective resistance to resistance type Index.
    float Definir_Resistance(int16_t Index) const;
    // Adds a temporary effect of an object type; Proprietaire −1 is the character itself.
    void EffetTemp_Ajouter(int16_t NumeroObjet, double Duree, double DureeMax, int32_t Proprietaire);

private:
    struct Famille {
        std::vector<int32_t> carac;
        std::vector<double> exp;
        std::vector<int32_t> niveaux;
        std::vector<int32_t> effectif;
        std::vector<double> expNiv;
        std::vector<double> expNivPlus;
        std::vector<float> coefRace;
        void Dimensionner(int32_t nombre, int32_t depart, double seuil);
        int16_t Nombre() const { return static_cast<int16_t>(carac.size()); }
    };
    template <class F>
    void PourChaqueCompetence(F&& f) const;
    // A skill's value for the summary queries.
    double ValeurResume(const Famille& f, bool ressource, int32_t i, int16_t categorie, bool pourMax) const;

    Famille speciales_;
    Famille ressources_;
    Famille services_;
    Famille objets_;
    int32_t bonusMaxRessources_ = 0;
};
