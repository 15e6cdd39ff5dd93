// The four skill families of a character: storage, accessors, the equipment test and the summary queries.
#include <algorithm>

#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"

namespace {

// Reads are total: an index below 0 or past the end gives T{}, so 0 for a number, and the
// accessors below need no test of their own. The sign is tested before the cast to unsigned, which
// would otherwise turn -1 into a huge value.
template <class T, class A>
T LireJeuPersoCompetences(const std::vector<T, A>& v, int64_t i) {
    if (i < 0 || static_cast<uint64_t>(i) >= v.size()) return T{};
    return v[static_cast<size_t>(i)];
}

// A write outside the vector is dropped and never grows it; the size is settled in
// Init_Competences alone. Data set before that sizing is therefore lost without a sign.
template <class T, class A, class V>
void Ecrire(std::vector<T, A>& v, int64_t i, V valeur) {
    if (i < 0 || static_cast<uint64_t>(i) >= v.size()) return;
    v[static_cast<size_t>(i)] = static_cast<T>(valeur);
}

// One value of skill i of a family: the type's zero outside the family; a write outside does nothing.
template <class S, class A, class T>
T LireJeuPersoCompetences(const std::vector<S, A>& v, int64_t i, T S::*champ) {
    if (i < 0 || static_cast<uint64_t>(i) >= v.size()) return T{};
    return v[static_cast<size_t>(i)].*champ;
}

// V is deduced apart from T so that a 16-bit argument can go into a wider field. The cast does no
// clamping: the caller must bring a value that the field can hold.
template <class S, class A, class T, class V>
void Ecrire(std::vector<S, A>& v, int64_t i, T S::*champ, V valeur) {
    if (i < 0 || static_cast<uint64_t>(i) >= v.size()) return;
    v[static_cast<size_t>(i)].*champ = static_cast<T>(valeur);
}

}  // namespace

// Rebuilds the family from scratch: assign replaces each skill with a fresh Competence in which
// only the base value and the first threshold are set, so experience and levels gained before are
// gone. The race coefficients are a separate vector and stay untouched.
void ClsJeuPerso::Famille::Dimensionner(int32_t nombre, int32_t depart, double seuil) {
    // The count can come in negative: the services pass NombreServices - 1, which is -1 when the
    // rules have none. Without the max the cast would ask for an enormous vector.
    const size_t n = static_cast<size_t>(std::max(nombre, 0));
    Competence c;
    c.carac = depart;
    c.expNivPlus = seuil;
    competences.assign(n, c);
}

// Needs the rules in the global state. It runs at the end of Init_Carac and again in Init, and
// each run wipes the skill progress, while the race coefficients outlive it as long as the family
// sizes do not change.
void ClsJeuPerso::Init_Competences() {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    speciales_.Dimensionner(p.NombreCompetencesSpeciales, p.PersosNiveauSpecialesDepart, 20);
    ressources_.Dimensionner(p.NombreRessources, p.PersosMaxRessources, 15);
    // One skill fewer than there are services: 5 services give 4 skills here and 5 coefficients
    // below.
    services_.Dimensionner(p.NombreServices - 1, p.PersosNiveauServicesDepart, 20);
    CaracObjetsDepart = p.PersosNiveauObjetsDepart;
    objets_.Dimensionner(p.NombreCompetencesObjets, CaracObjetsDepart, 20);
    // The race change fills the race coefficients and this leaves them alone; a character that never
    // had a race learns at the plain rate. The services have one coefficient per service of the rules,
    // the last one with no skill.
    const auto neutres = [](auto& coefs, size_t n) {
        // A change of size puts the whole vector back to 1, coefficients already filled included;
        // with the same size nothing is written.
        if (coefs.size() != n) coefs.assign(n, 1.0f);
    };
    neutres(speciales_.coefRace, speciales_.competences.size());
    neutres(ressources_.coefRace, ressources_.competences.size());
    neutres(services_.coefRace, static_cast<size_t>(std::max<int16_t>(p.NombreServices, 0)));
    neutres(objets_.coefRace, objets_.competences.size());
}

// Writes the accessors shared by the four families, a getter and a setter overloaded on one name
// for each field. The base value is left out because its width differs: 32 bits for the resources,
// 16 for the others. The levels are read through Borner16 since the return type is 16 bits.
// Comments cannot be put inside, as the lines are joined by backslashes.
#define OSTRA_ACCES_FAMILLE(Famille, membre, Exp, ExpNiv, ExpNivPlus, Niveau, NiveauEffectif, CoefRace)                   \
    int16_t ClsJeuPerso::Nombre_Competences##Famille() const { return membre.Nombre(); }                              \
    double ClsJeuPerso::Exp(int32_t Index) const { return LireJeuPersoCompetences(membre.competences, Index, &Competence::exp); }         \
    void ClsJeuPerso::Exp(int32_t Index, double Valeur) {                                                             \
        Ecrire(membre.competences, Index, &Competence::exp, Valeur);                                                  \
    }                                                                                                                 \
    double ClsJeuPerso::ExpNiv(int32_t Index) const { return LireJeuPersoCompetences(membre.competences, Index, &Competence::expNiv); }   \
    void ClsJeuPerso::ExpNiv(int32_t Index, double Valeur) {                                                          \
        Ecrire(membre.competences, Index, &Competence::expNiv, Valeur);                                               \
    }                                                                                                                 \
    double ClsJeuPerso::ExpNivPlus(int32_t Index) const {                                                             \
        return LireJeuPersoCompetences(membre.competences, Index, &Competence::expNivPlus);                                              \
    }                                                                                                                 \
    void ClsJeuPerso::ExpNivPlus(int32_t Index, double Valeur) {                                                      \
        Ecrire(membre.competences, Index, &Competence::expNivPlus, Valeur);                                           \
    }                                                                                                                 \
    int16_t ClsJeuPerso::NiveauEffectif(int32_t Index) const {                                                        \
        return ostra::Borner16(LireJeuPersoCompetences(membre.competences, Index, &Competence::effectif));                               \
    }                                                                                                                 \
    void ClsJeuPerso::NiveauEffectif(int32_t Index, int16_t Valeur) {                                                 \
        Ecrire(membre.competences, Index, &Competence::effectif, Valeur);                                             \
    }                                                                                                                 \
    int16_t ClsJeuPerso::Niveau(int32_t Index) const {                                                                \
        return ostra::Borner16(LireJeuPersoCompetences(membre.competences, Index, &Competence::niveau));                                 \
    }                                                                                                                 \
    void ClsJeuPerso::Niveau(int32_t Index, int16_t Valeur) {                                                         \
        Ecrire(membre.competences, Index, &Competence::niveau, Valeur);                                               \
    }                                                                                                                 \
    float ClsJeuPerso::CoefRace(int16_t Index) const { return LireJeuPersoCompetences(membre.coefRace, Index); }                         \
    void ClsJeuPerso::CoefRace(int16_t Index, float Valeur) { Ecrire(membre.coefRace, Index, Valeur); }

// Only the position of an argument ties a method name to a field. Mind the two level names:
// Niveau_Competence... reads niveau, the level itself, whereas Definir_Niveau_Competence... reads
// and writes effectif, the effective value. Two names swapped here would still compile.
OSTRA_ACCES_FAMILLE(Speciales, speciales_, Definir_ExpSpeciales, Definir_ExpNivSpeciales, Definir_ExpNivPlusSpeciales,
                    Niveau_CompetenceSpeciales, Definir_Niveau_CompetenceSpeciales, Definir_CoefRaceCompSpeciales)
OSTRA_ACCES_FAMILLE(Ressources, ressources_, Definir_ExpRessources, Definir_ExpNivRessources,
                    Definir_ExpNivPlusRessources, Niveau_CompetenceRessources, Definir_Niveau_CompetenceRessources,
                    Definir_CoefRaceCompRessources)
OSTRA_ACCES_FAMILLE(Services, services_, Definir_ExpServices, Definir_ExpNivServices, Definir_ExpNivPlusServices,
                    Niveau_CompetenceServices, Definir_Niveau_CompetenceServices, Definir_CoefRaceCompServices)
OSTRA_ACCES_FAMILLE(Objets, objets_, Definir_ExpObjets, Definir_ExpNivObjets, Definir_ExpNivPlusObjets,
                    Niveau_CompetenceObjets, Definir_Niveau_CompetenceObjets, Definir_CoefRaceCompObjets)
#undef OSTRA_ACCES_FAMILLE

int16_t ClsJeuPerso::Definir_Carac_CompetenceSpeciales(int32_t Index) const {
    // The base value of the skill, before race and equipment; Borner16 fits it to the narrower
    // return type.
    return ostra::Borner16(LireJeuPersoCompetences(speciales_.competences, Index, &Competence::carac));
}
void ClsJeuPerso::Definir_Carac_CompetenceSpeciales(int32_t Index, int16_t Valeur) {
    Ecrire(speciales_.competences, Index, &Competence::carac, Valeur);
}
// For a resource the base value is the storage maximum without its bonus. Definir_MaxRessources
// reads and writes this same field and adds the bonus when reading, so use this accessor to see
// the bare figure.
int32_t ClsJeuPerso::Definir_Carac_Ressources(int32_t Index) const {
    return LireJeuPersoCompetences(ressources_.competences, Index, &Competence::carac);
}
void ClsJeuPerso::Definir_Carac_Ressources(int32_t Index, int32_t Valeur) {
    Ecrire(ressources_.competences, Index, &Competence::carac, Valeur);
}
int16_t ClsJeuPerso::Definir_Carac_CompetenceServices(int32_t Index) const {
    // The last service of the rules has a coefficient but no skill, so its index reads 0 here and
    // a write to it is dropped.
    return ostra::Borner16(LireJeuPersoCompetences(services_.competences, Index, &Competence::carac));
}
void ClsJeuPerso::Definir_Carac_CompetenceServices(int32_t Index, int16_t Valeur) {
    Ecrire(services_.competences, Index, &Competence::carac, Valeur);
}
int16_t ClsJeuPerso::Definir_Carac_CompetenceObjets(int32_t Index) const {
    return ostra::Borner16(LireJeuPersoCompetences(objets_.competences, Index, &Competence::carac));
}
void ClsJeuPerso::Definir_Carac_CompetenceObjets(int32_t Index, int16_t Valeur) {
    Ecrire(objets_.competences, Index, &Competence::carac, Valeur);
}

namespace {

// Equipment raises a skill when its effective value is above its base value scaled by the race.
bool Releve(int64_t base, float coef, int64_t effectif) {
    // The comparison is strict and made in double, so equality is no raise. With base 10 and
    // coefficient 1.5 the bar is 15: an effective 15 gives false, 16 gives true.
    return static_cast<double>(base) * static_cast<double>(coef) < static_cast<double>(effectif);
}

}  // namespace

// Outside the family all three reads give 0, and 0 < 0 is false, so an unknown skill never shows a
// bonus.
bool ClsJeuPerso::Bonus_CompetenceSpeciales(int32_t Index) const {
    return Releve(LireJeuPersoCompetences(speciales_.competences, Index, &Competence::carac), LireJeuPersoCompetences(speciales_.coefRace, Index),
                  LireJeuPersoCompetences(speciales_.competences, Index, &Competence::effectif));
}
bool ClsJeuPerso::Bonus_CompetenceServices(int32_t Index) const {
    return Releve(LireJeuPersoCompetences(services_.competences, Index, &Competence::carac), LireJeuPersoCompetences(services_.coefRace, Index),
                  LireJeuPersoCompetences(services_.competences, Index, &Competence::effectif));
}
bool ClsJeuPerso::Bonus_CompetenceObjets(int32_t Index) const {
    return Releve(LireJeuPersoCompetences(objets_.competences, Index, &Competence::carac), LireJeuPersoCompetences(objets_.coefRace, Index),
                  LireJeuPersoCompetences(objets_.competences, Index, &Competence::effectif));
}
// Resources compare differently from the other families: both sides start from the rules' initial
// maximum, with the level on one side and the effective value on the other. With 100 at the start,
// level 3, coefficient 1 and effective 5, the test is 103 < 105, so true.
bool ClsJeuPerso::Bonus_CompetenceRessources(int32_t Index) const {
    // Held in 64 bits so that neither sum below can overflow.
    const int64_t depart = ostra::Etat().Parametres->PersosMaxRessources;
    return Releve(depart + LireJeuPersoCompetences(ressources_.competences, Index, &Competence::niveau),
                  LireJeuPersoCompetences(ressources_.coefRace, Index), depart + LireJeuPersoCompetences(ressources_.competences, Index, &Competence::effectif));
}

// The range is tested here instead of going through the reading helper, because the helper's 0
// plus the bonus would give an unknown resource a maximum equal to the bonus.
double ClsJeuPerso::Definir_MaxRessources(int32_t Index) const {
    if (Index < 0 || static_cast<size_t>(Index) >= ressources_.competences.size()) return 0;
    return static_cast<double>(ressources_.competences[static_cast<size_t>(Index)].carac) + bonusMaxRessources_;
}

// Sets the base alone, without taking the bonus off. With a bonus of 5, writing 100 makes the
// getter answer 105, so a caller that writes back what it has read moves the bonus into the base.
void ClsJeuPerso::Definir_MaxRessources(int32_t Index, double Valeur) {
    Ecrire(ressources_.competences, Index, &Competence::carac, ostra::VersEntier32(Valeur));
}

// The figure one skill contributes to the minimum, maximum or average. The index is not checked:
// callers must pass one below f.Nombre(). The flag pourMax matters only for a resource in category
// 0.
double ClsJeuPerso::ValeurResume(const Famille& f, bool ressource, int32_t i, int16_t categorie, bool pourMax) const {
    const Competence& c = f.competences[static_cast<size_t>(i)];
    switch (categorie) {
        case 0:
            if (!ressource) return c.effectif;
            // The maximum query counts a resource as the initial maximum plus its level, leaving
            // out the bonus and the stored base; the minimum and the average take the full maximum
            // with its bonus.
            if (pourMax) return static_cast<double>(ostra::Etat().Parametres->PersosMaxRessources) + c.niveau;
            return Definir_MaxRessources(i);
        case 1:
            // Levels are stored from 0 and counted from 1: a skill at level 0 contributes 1.
            return static_cast<double>(c.niveau) + 1;
        case 2:
            return ostra::Arrondir(c.exp);
        default:
            // An unknown category makes each skill count for 0, so all three queries answer 0.
            return 0;
    }
}

// Visits every skill the summary queries count, family by family: special, resource, service, then
// object skills from 1 (object skill 0 is never counted).
template <class F>
void ClsJeuPerso::PourChaqueCompetence(F&& f) const {
    // Pointers avoid copying the families and let the loop recognise objets_ by its address. The
    // flag goes with each family because ValeurResume computes a resource differently.
    const std::pair<const Famille*, bool> familles[] = {
        {&speciales_, false}, {&ressources_, true}, {&services_, false}, {&objets_, false}};
    for (const auto& [famille, ressource] : familles)
        for (int32_t i = (famille == &objets_) ? 1 : 0; i < famille->Nombre(); ++i) f(*famille, ressource, i);
}

int32_t ClsJeuPerso::Definir_Min_Competence(int16_t Categorie) const {
    // The minimum starts from special skill 0; without special skills, from the first skill met.
    bool depart = speciales_.Nombre() > 0;
    // Special skill 0 is met again in the visit, which changes nothing since a value is never
    // below itself.
    double minimum = depart ? ValeurResume(speciales_, false, 0, Categorie, false) : 0;
    PourChaqueCompetence([&](const Famille& f, bool ressource, int32_t i) {
        const double v = ValeurResume(f, ressource, i, Categorie, false);
        // Until a first value has been taken, it is accepted whatever it is; otherwise the initial
        // 0 would win over positive values. With no skill at all the answer stays 0.
        if (!depart || v < minimum) minimum = v;
        depart = true;
    });
    return ostra::VersEntier32(minimum);
}

int32_t ClsJeuPerso::Definir_Max_Competence(int16_t Categorie) const {
    // Starting from 0 means the answer is never negative, and is 0 for a character without skills.
    double maximum = 0;
    PourChaqueCompetence([&](const Famille& f, bool ressource, int32_t i) {
        maximum = std::max(maximum, ValeurResume(f, ressource, i, Categorie, true));
    });
    return ostra::VersEntier32(maximum);
}

double ClsJeuPerso::Definir_Moy_Competence(int16_t Categorie) const {
    double somme = 0;
    PourChaqueCompetence([&](const Famille& f, bool ressource, int32_t i) {
        somme += ValeurResume(f, ressource, i, Categorie, false);
        // The running sum is rounded after each of these terms and not once at the end, so the
        // order of the visit can influence the result.
        if (Categorie == 2 || (Categorie == 0 && ressource)) somme = ostra::Arrondir(somme);
    });
    // The 1 taken off is object skill 0, which the visit leaves out. With 4 special, 3 resource, 2
    // service and 5 object skills, 13 values are summed and the divisor is 14 - 1 = 13.
    const int32_t nombre = speciales_.Nombre() + ressources_.Nombre() + services_.Nombre() + objets_.Nombre() - 1;
    return nombre > 0 ? somme / nombre : 0;
}
