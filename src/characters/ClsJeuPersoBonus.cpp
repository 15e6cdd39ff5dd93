// Bonuses and characteristic bounds: the refresh of every effective value, the scaling of an object's
// amounts by the skill that governs it, and the setters of the six current values.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"

namespace {

// Dereferences the shared state's Parametres on each call without a test, so the rules must be in
// place before a refresh or ProduitSimple's callers that read them run.
const ClsJeuParam& Regles() { return *ostra::Etat().Parametres; }

// A race coefficient times a value. The coefficient is a decimal number of the rules kept in single
// precision; it counts by its decimal meaning, so 1.2 × 100 is 120, not 120.0000048.
double ProduitSimple(float coef, int32_t valeur) {
    // The shortest text that reads back as the same float is parsed again as a double: the float
    // nearest 1.2 prints as "1.2" and returns as the double nearest 1.2. Widening the float
    // directly would keep its single-precision error, which can change the integer a product
    // converts to.
    char texte[32];
    const auto fin = std::to_chars(texte, texte + sizeof texte, coef).ptr;
    double decimal = coef;
    std::from_chars(texte, fin, decimal);
    return decimal * valeur;
}

}  // namespace

// ---- Scaling: an object's nominal amount applies in full at CaracObjetsDepart; a skill above it adds
// ---- its whole gain (a quarter of it for range and area), below it takes away as much.

namespace {

// s × b ÷ D − b: the part of the amount the skill adds; nothing when the starting value is 0.
double Gain(int32_t D, int16_t s, float b) {
    // Guards the division below. With no gain, BonusSup and GainSup give back the nominal amount,
    // rounded down in the first case, whatever the skill.
    if (D == 0) return 0;
    return static_cast<double>(s) * static_cast<double>(b) / D - static_cast<double>(b);
}

// A bonus added to a maximum or a skill, within the 32-bit range (a level stops at the largest value).
void Ajouter(int32_t& valeur, int32_t bonus) { valeur = ostra::Borner32(int64_t{valeur} + bonus); }

}  // namespace

// The nominal amount plus the skill's gain, rounded down. With CaracObjetsDepart 50 and b = 10, a
// skill of 75 gives 5 + 10 = 15 and a skill of 25 gives -5 + 10 = 5. The floor goes towards minus
// infinity, so a penalty of -3 at skill 75 is -4.5 and counts as -5.
int16_t ClsJeuPerso::Objet_Equipe_BonusSup(int16_t s, float b) const {
    return ostra::VersEntier16(std::floor(Gain(CaracObjetsDepart, s, b) + static_cast<double>(b)));
}
// The same scaling without the floor, for amounts where fractions count: 0.5 at skill 75 with a
// starting value of 50 stays 0.75, where the rounded form would give 0.
float ClsJeuPerso::Objet_Equipe_GainSup(int16_t s, float b) const {
    return static_cast<float>(Gain(CaracObjetsDepart, s, b) + static_cast<double>(b));
}
// Only the gain is quartered, not the nominal amount: with a starting value of 50, skill 75 and b
// = 10, this is 5 × 0.25 + 10 = 11.25, so 11.
int16_t ClsJeuPerso::Objet_Equipe_PorteeSup(int16_t s, float b) const {
    return ostra::VersEntier16(std::floor(Gain(CaracObjetsDepart, s, b) * 0.25 + static_cast<double>(b)));
}
int16_t ClsJeuPerso::Objet_Equipe_SurfaceSup(int16_t s, float b) const { return Objet_Equipe_PorteeSup(s, b); }
// The skill parameter is ignored: an armour bonus is the same at every level and only loses its
// fraction.
int16_t ClsJeuPerso::Objet_Equipe_ArmureSup(int16_t, float b) const {
    return ostra::VersEntier16(std::floor(static_cast<double>(b)));
}

// Puts the effective values back to the character's own base or race values, before coefficients.
// Calculer_Bonus relies on it before adding anything, because the object pass accumulates into
// these same fields; without the reset each refresh would stack the bonuses once more.
void ClsJeuPerso::Ajuster_Bonus() {
    BonusVitesseRegenerationVie = VitesseRegenerationVie;
    BonusVitesseRegenerationEnergie = VitesseRegenerationEnergie;
    BonusVitesseRegenerationMagie = VitesseRegenerationMagie;
    BonusVitesseRegenerationMoral = VitesseRegenerationMoral;
    BonusDeplacement = LongueurPas;
    BonusMaxVie = MaxVie;
    BonusMaxEnergie = MaxEnergie;
    BonusMaxMagie = MaxMagie;
    BonusMaxMoral = MaxMoral;
    BonusMaxAttaque = MaxAttaque;
    BonusMaxDefense = MaxDefense;
    bonusVitesseEquipement_ = 0;
    porteeEffective_ = PorteeAttaque;
    LanceProjectile = -1;
    for (Famille* f : {&speciales_, &services_, &objets_})
        for (Competence& c : f->competences) c.effectif = c.carac;
    // Resource skills restart from niveau, unlike the three families above, which restart from
    // carac.
    for (Competence& c : ressources_.competences) c.effectif = c.niveau;
    resistances_ = resistancesDepart_;
    bonusMaxRessources_ = BonusMaxRessourcesRace;
    BonusAttaqueResistance = AttaqueResistance;
    BonusSurfaceAttaque = surfaceAttaqueRace_;
    armureEffective_ = Armure;
    // 0 stands for no mount, since Calculer_Bonus_Objets stores a position counted from 1.
    Monture = 0;
    volantEffectif_ = Volant;
}

// For callers that will not redo a single maximum later and so need no MaximaBonus record.
void ClsJeuPerso::Actualiser_Bonus() { Actualiser_Bonus(nullptr); }

// ---- A network client's copy: what the server tells is never worked out again.

namespace {

bool CopieClient() {
    const EtatJeu& e = ostra::Etat();
    return e.ReseauConnecte() && e.ReseauClient();
}

}  // namespace

// Takes the copy by value, so it must be called before Calculer_Bonus overwrites the fields. The
// order inside the two arrays is a contract with Rendre_Dites, which writes them back by position;
// a field added or moved here must be added or moved there too.
ClsJeuPerso::ValeursDites ClsJeuPerso::Retenir_Dites() const {
    return {{BonusMaxVie, BonusMaxEnergie, BonusMaxMagie, BonusMaxMoral, BonusMaxAttaque, BonusMaxDefense},
            {Vie, Energie, Magie, Moral, Attaque, Defense, RecuperationVie, RecuperationEnergie, RecuperationMagie,
             RecuperationMoral},
            armureEffective_,
            BonusDeplacement,
            ApparenceObjetAfficher};
}

// Writes back what Retenir_Dites took, by the same positions. The maxima, current values,
// recoveries and display flag are restored unconditionally; armour and step bonus depend on the
// bits of ditsServeur_.
void ClsJeuPerso::Rendre_Dites(const ValeursDites& d) {
    int32_t* maxima[6] = {&BonusMaxVie, &BonusMaxEnergie, &BonusMaxMagie, &BonusMaxMoral, &BonusMaxAttaque, &BonusMaxDefense};
    double* courants[10] = {&Vie, &Energie, &Magie, &Moral, &Attaque, &Defense, &RecuperationVie, &RecuperationEnergie,
                            &RecuperationMagie, &RecuperationMoral};
    for (int c = 0; c < 6; ++c) *maxima[c] = d.maxima[c];
    for (int c = 0; c < 10; ++c) *courants[c] = d.courants[c];
    ApparenceObjetAfficher = d.apparenceObjets;
    // Without its bit, the value just worked out by Calculer_Bonus stays, because the retained one
    // was only an earlier local result.
    if (ditsServeur_ & DitArmure) armureEffective_ = d.armure;
    if (ditsServeur_ & DitDeplacement) BonusDeplacement = d.deplacement;
}

void ClsJeuPerso::Actualiser_Bonus(MaximaBonus* garde) {
    if (!CopieClient()) {
        Calculer_Bonus(garde);
        return;
    }
    // The server tells every copy the six effective maxima, the six current values, the four
    // recoveries and whether its objects show, and the player's own characters their armour and step
    // bonus: those stay as told
    // whatever the refresh (an effect, a countdown, an object, a level, a race, a join, a load), since
    // what they come from is not all in the copy (base values raised by levels, another character's
    // skill scaling its effect). The rest follows from what the copy holds.
    const ValeursDites dites = Retenir_Dites();
    // The full calculation still runs on a client, since skills, resistances, range, generation
    // and the other effective values come from it; only the told values are then put back over its
    // results.
    Calculer_Bonus(garde);
    Rendre_Dites(dites);
}

// Rebuilds everything from the base values in a fixed order: reset, object skills, objects and
// effects, race coefficients, lower bounds, then current values. Each stage reads what the one
// before left, so moving one changes the results. When garde is given, it receives what
// Actualiser_Bonus_Maximum needs to redo one maximum alone.
void ClsJeuPerso::Calculer_Bonus(MaximaBonus* garde) {
    const ClsJeuParam& p = Regles();
    apparencesObjets_.clear();
    BonusVitalite = 1;
    berserk_ = berserkRace_;
    generationActive_ = false;
    attaqueAutomatique_ = false;
    BonusAttaqueCauseEffet.Vider();
    if (AttaqueCauseEffet >= 0) BonusAttaqueCauseEffet.Add(AttaqueCauseEffet);
    generationArgent_ = 0;
    std::fill(generationRessources_.begin(), generationRessources_.end(), 0.0f);

    // Must be read before Ajuster_Bonus overwrites the maxima: Actualiser_Bonus_Courants divides
    // by these old values to keep each current value's share.
    const int32_t anciens[6] = {BonusMaxVie, BonusMaxEnergie, BonusMaxMagie, BonusMaxMoral, BonusMaxAttaque, BonusMaxDefense};

    PerteVie = PerteEnergie = PerteMagie = PerteMoral = PerteArgent = PerteRessourceQuantite = 0;
    PerteRessourceIndice = 0;
    Poison = 0;
    PoisonLanceur = -1;
    DureeRechargeAttaqueObjet = 0;
    NombreProjectiles = 1;

    Ajuster_Bonus();
    // What objects and effects add to the six maxima is summed apart and added to each base once,
    // within the 32-bit range: levels stop at the largest value, and a bonus on top of that overflowed.
    int32_t* maxima[6] = {&BonusMaxVie, &BonusMaxEnergie, &BonusMaxMagie, &BonusMaxMoral, &BonusMaxAttaque, &BonusMaxDefense};
    const int32_t bases[6] = {MaxVie, MaxEnergie, MaxMagie, MaxMoral, MaxAttaque, MaxDefense};
    // From here to the end of the object pass the six fields hold only the sum of bonuses.
    // Ajuster_Bonus has just set them to the bases, which would otherwise be counted twice when
    // the bases are added below.
    for (auto* m : maxima) *m = 0;

    // Object skills first, each bonus scaled by the skill as it stands when it is used.
    const int16_t nombreObjets = objets_.Nombre();
    for (const auto& e : equipes_) {
        if (!e.Actif()) continue;
        for (int16_t k = 0; k < nombreObjets; ++k)
            Ajouter(objets_.competences[static_cast<size_t>(k)].effectif,
                    Objet_Equipe_BonusSup(Definir_Niveau_CompetenceObjets(e.Competence), e.Param_BonusCompetencesObjets(k)));
    }
    for (const auto& effet : effetsTemp_) {
        const int16_t t = effet.Numero;
        for (int16_t k = 0; k < nombreObjets; ++k)
            Ajouter(objets_.competences[static_cast<size_t>(k)].effectif,
                    Objet_Equipe_BonusSup(Definir_Niveau_CompetenceObjets(p.Objet_Competence(t)),
                                          p.Objet_BonusCompetencesObjets(t, k)));
    }
    // The coefficient of object skills is applied before the object pass, while those of the other
    // families wait until after it, because object skills are what that pass scales its amounts
    // by.
    for (int16_t k = 0; k < nombreObjets; ++k) {
        auto& v = objets_.competences[static_cast<size_t>(k)].effectif;
        v = ostra::VersEntier32(static_cast<double>(Definir_CoefRaceCompObjets(k)) * v);
    }

    // Equipped objects pass -1 as owner and are scaled by this character's own skill; effects pass
    // their Proprietaire, so another character's skill can set their strength.
    for (size_t e = 0; e < equipes_.size(); ++e)
        if (equipes_[e].Numero >= 0) Calculer_Bonus_Objets(equipes_[e].Numero, false, -1);
    for (size_t i = 0; i < effetsTemp_.size(); ++i)
        Calculer_Bonus_Objets(effetsTemp_[i].Numero, true, effetsTemp_[i].Proprietaire);

    // When ChoisirApparence is set, the display flag keeps its value through the refresh.
    if (!ChoisirApparence) ApparenceObjetAfficher = !apparencesObjets_.empty();

    for (int c = 0; c < 6; ++c) {
        // Saved while the field still holds the bare sum of bonuses, before base and coefficient
        // make it impossible to separate.
        if (garde) garde->ajouts[c] = *maxima[c];
        *maxima[c] = ostra::Borner32(int64_t{bases[c]} + *maxima[c]);
    }
    const float coefs[6] = {CoefRaceVie, CoefRaceEnergie, CoefRaceMagie, CoefRaceMoral, CoefRaceAttaque, CoefRaceDefense};
    // The coefficient multiplies base and bonuses together: a base of 100 with 20 added and a
    // coefficient of 1.5 gives 180, not 170.
    for (int c = 0; c < 6; ++c) *maxima[c] = ostra::VersEntier32(ProduitSimple(coefs[c], *maxima[c]));

    for (int16_t k = 0; k < speciales_.Nombre(); ++k) {
        auto& v = speciales_.competences[static_cast<size_t>(k)].effectif;
        v = ostra::VersEntier32(static_cast<double>(Definir_CoefRaceCompSpeciales(k)) * v);
    }
    for (int16_t k = 0; k < services_.Nombre(); ++k) {
        auto& v = services_.competences[static_cast<size_t>(k)].effectif;
        v = ostra::VersEntier32(static_cast<double>(Definir_CoefRaceCompServices(k)) * v);
    }
    // For resources the coefficient acts on the starting value only, and whatever lies above or
    // below it is carried over unchanged. With a start of 50, a coefficient of 1.5 and an
    // effective skill of 60, the result is 75 + 60 - 50 = 85.
    const double depart = p.PersosMaxRessources;
    for (int16_t r = 0; r < ressources_.Nombre(); ++r) {
        auto& v = ressources_.competences[static_cast<size_t>(r)].effectif;
        v = ostra::VersEntier32(static_cast<double>(Definir_CoefRaceCompRessources(r)) * depart + v - depart);
    }

    if (BonusDeplacement <= 1) BonusDeplacement = immobile_ ? 0 : 1;
    // A maximum of at least 1 also keeps the next refresh from finding a zero to divide by, as
    // these values become its old maxima.
    for (auto* m : maxima)
        if (*m <= 0) *m = 1;
    // Recorded before Actualiser_Bonus_Courants, which may raise the defence maximum to Armure;
    // the record holds the value without that raise.
    if (garde)
        for (int c = 0; c < 6; ++c) garde->nets[c] = *maxima[c];
    BonusDeplacement = ostra::Borner32(int64_t{BonusDeplacement} + bonusVitesseEquipement_);
    Actualiser_Bonus_Courants(anciens, true);
}

// Redoes maximum c (0 to 5, in the order of the arrays) after its base has moved, without going
// through the objects again. garde must come from a refresh made with the same objects, effects
// and coefficients. With 20 added and a coefficient of 1.5, a base going from 100 to 110 moves the
// maximum from 180 to 195, and a current value of 90 becomes 97.5.
void ClsJeuPerso::Actualiser_Bonus_Maximum(int c, MaximaBonus& garde) {
    int32_t* maxima[6] = {&BonusMaxVie, &BonusMaxEnergie, &BonusMaxMagie, &BonusMaxMoral, &BonusMaxAttaque, &BonusMaxDefense};
    const int32_t bases[6] = {MaxVie, MaxEnergie, MaxMagie, MaxMoral, MaxAttaque, MaxDefense};
    const float coefs[6] = {CoefRaceVie, CoefRaceEnergie, CoefRaceMagie, CoefRaceMoral, CoefRaceAttaque, CoefRaceDefense};
    const int32_t anciens[6] = {BonusMaxVie, BonusMaxEnergie, BonusMaxMagie, BonusMaxMoral, BonusMaxAttaque, BonusMaxDefense};
    // The same steps as the whole refresh: the base, what objects and effects add, the coefficient, 1 at least.
    int32_t m = ostra::Borner32(int64_t{bases[c]} + garde.ajouts[c]);
    m = ostra::VersEntier32(ProduitSimple(coefs[c], m));
    if (m <= 0) m = 1;
    garde.nets[c] = m;
    if (CopieClient()) return;  // the maxima and current values are the server's, as told
    // All six are written, not just c, so that the next step starts from maxima without the raise
    // to Armure, exactly as in the whole refresh, and applies that raise itself.
    for (int k = 0; k < 6; ++k) *maxima[k] = garde.nets[k];
    // The carried resources were brought within their maxima by the last refresh, and neither has moved.
    Actualiser_Bonus_Courants(anciens, false);
}

// Rescales by new ÷ old maximum: 50 out of 100 becomes 60 out of 120. The maxima must already be
// the new ones and anciens the ones they replace. ressources tells whether the carried resources
// are also brought within their limits.
void ClsJeuPerso::Actualiser_Bonus_Courants(const int32_t (&anciens)[6], bool ressources) {
    int32_t* maxima[6] = {&BonusMaxVie, &BonusMaxEnergie, &BonusMaxMagie, &BonusMaxMoral, &BonusMaxAttaque, &BonusMaxDefense};
    // The current values keep their share of the maximum. A maximum of 0 before the refresh is a fault
    // of the data, reported once; that value is then only kept within its new maximum.
    bool ancienNul = false;
    for (int32_t a : anciens) ancienNul = ancienNul || a == 0;
    if (ancienNul) ostra::JournaliserUneFois("Erreur dans la fonction ActualiserBonus de la Class JeuPerso");
    const auto garder = [](double& valeur, int32_t nouveau, int32_t ancien) {
        if (ancien != 0) valeur = static_cast<double>(nouveau) * valeur / ancien;
        else valeur = std::min(valeur, static_cast<double>(nouveau));
    };
    double* courants[6] = {&Vie, &Energie, &Magie, &Moral, &Attaque, &Defense};
    for (int c = 0; c < 6; ++c) garder(*courants[c], *maxima[c], anciens[c]);
    // The first four maxima are in the same order as the recoveries, hence the shared index.
    // Scaling both parts keeps the sum of value and recovery in proportion too.
    double* recuperations[4] = {&RecuperationVie, &RecuperationEnergie, &RecuperationMagie, &RecuperationMoral};
    for (int c = 0; c < 4; ++c) garder(*recuperations[c], *maxima[c], anciens[c]);

    if (Attaque > BonusMaxAttaque) Attaque = BonusMaxAttaque;
    // The defence maximum is not left below Armure. This has to precede the next line, which would
    // otherwise cut Defense to the lower figure.
    if (Armure > BonusMaxDefense) BonusMaxDefense = Armure;
    if (Defense > BonusMaxDefense) Defense = BonusMaxDefense;

    if (!ressources) return;
    // A carried amount above its limit is cut down to it, and the surplus is lost.
    for (int32_t r = 0; r < static_cast<int32_t>(ressourcesPortees_.size()); ++r)
        if (ressourcesPortees_[static_cast<size_t>(r)] > Definir_MaxRessources(r))
            ressourcesPortees_[static_cast<size_t>(r)] = Definir_MaxRessources(r);
}

// Adds the contribution of object type n to the running totals, so it is only valid between the
// reset and the coefficients of Calculer_Bonus. effet separates a temporary effect from an
// equipped object, which alone brings losses and an attack resistance.
void ClsJeuPerso::Calculer_Bonus_Objets(int16_t n, bool effet, int32_t proprietaire) {
    const ClsJeuParam& p = Regles();
    const auto& etat = ostra::Etat();
    // An owner no longer present in Persos is replaced by this character, so the effect goes on
    // with this character's skill.
    const ClsJeuPerso& source = (proprietaire != -1 && etat.Persos.Contient(proprietaire)) ? etat.Persos(proprietaire) : *this;
    const int16_t s = source.Definir_Niveau_CompetenceObjets(p.Objet_Competence(n));
    const auto sup = [&](float b) { return Objet_Equipe_BonusSup(s, b); };

    if (!Definir_Volant()) {
        // Step bonuses do not add up: each assignment starts again from LongueurPas, so the last
        // object with a non-zero scaled bonus wins. A bonus that rounds down to 0 changes nothing.
        // For a penalty the skill only decides whether it applies; the amount taken off is the
        // nominal one.
        const int16_t b = sup(p.Objet_BonusDeplacement(n));
        if (b >= 1) BonusDeplacement = ostra::Borner32(int64_t{LongueurPas} + b);
        else if (b < 0) BonusDeplacement = ostra::VersEntier32(static_cast<double>(LongueurPas) + p.Objet_BonusDeplacement(n));
    }
    // Summed in its own field because the step assignment above would erase a speed added earlier
    // to BonusDeplacement; Calculer_Bonus adds the total at the end.
    bonusVitesseEquipement_ += sup(p.Objet_BonusVitesse(n));
    BonusVitalite += p.Objet_BonusVitalite(n);

    Ajouter(BonusMaxVie, sup(p.Objet_BonusVie(n)));
    Ajouter(BonusMaxEnergie, sup(p.Objet_BonusEnergie(n)));
    Ajouter(BonusMaxMagie, sup(p.Objet_BonusMagie(n)));
    Ajouter(BonusMaxMoral, sup(p.Objet_BonusMoral(n)));
    Ajouter(BonusMaxAttaque, sup(p.Objet_BonusAttaque(n)));
    Ajouter(BonusMaxDefense, sup(p.Objet_BonusDefense(n)));

    // Replaces the character's own value instead of adding to it; the last equipped object with a
    // positive value decides.
    if (p.Objet_AttaqueResistance(n) > 0 && !effet) BonusAttaqueResistance = p.Objet_AttaqueResistance(n);

    porteeEffective_ = ostra::Borner16(int64_t{porteeEffective_} + Objet_Equipe_PorteeSup(s, p.Objet_BonusPorteeAttaque(n)));
    if (p.Objet_LanceProjectile(n) > 0) LanceProjectile = p.Objet_LanceProjectile(n);
    BonusSurfaceAttaque = ostra::Borner16(int64_t{BonusSurfaceAttaque} + Objet_Equipe_SurfaceSup(s, p.Objet_SurfaceAttaque(n)));

    if (p.Objet_AttaqueCauseEffet(n) >= 0) BonusAttaqueCauseEffet.Add(p.Objet_AttaqueCauseEffet(n));
    if (p.Objet_AttaqueAutomatique(n)) attaqueAutomatique_ = true;
    if (p.Objet_Berserk(n) > 0) berserk_ = p.Objet_Berserk(n);

    if (!effet) {
        PerteVie += p.Objet_PerteVie(n);
        PerteEnergie += p.Objet_PerteEnergie(n);
        PerteMagie += p.Objet_PerteMagie(n);
        PerteMoral += p.Objet_PerteMoral(n);
        PerteArgent += p.Objet_PerteArgent(n);
        PerteRessourceQuantite += p.Objet_PerteRessourceQuantite(n);
        if (p.Objet_PerteRessourceIndice(n) > 0) PerteRessourceIndice = p.Objet_PerteRessourceIndice(n);
    }

    // A negative value means the object has no poison. Poison strengths add up, while
    // PoisonLanceur keeps only the last owner; an equipped object, passed with -1, leaves it as it
    // was.
    if (p.Objet_Poison(n) >= 0) {
        Poison = ostra::Borner16(int64_t{Poison} + sup(p.Objet_Poison(n)));
        if (proprietaire >= 0) PoisonLanceur = ostra::Borner16(proprietaire);
    }

    DureeRechargeAttaqueObjet = ostra::Borner32(int64_t{DureeRechargeAttaqueObjet} + p.Objet_DureeRechargeAttaque(n));
    NombreProjectiles = ostra::Borner16(int64_t{NombreProjectiles} + sup(p.Objet_ProjectileSupplementaire(n)));

    for (int16_t k = 0; k < speciales_.Nombre(); ++k)
        Ajouter(speciales_.competences[static_cast<size_t>(k)].effectif, sup(p.Objet_BonusCompetencesSpeciales(n, k)));
    for (int16_t r = 0; r < ressources_.Nombre(); ++r)
        Ajouter(ressources_.competences[static_cast<size_t>(r)].effectif, sup(p.Objet_BonusCompetencesRessources(n, r)));
    for (int16_t i = 0; i < services_.Nombre(); ++i)
        Ajouter(services_.competences[static_cast<size_t>(i)].effectif, sup(p.Objet_BonusCompetencesServices(n, i)));

    // Uses the unrounded scaling so that small gains are not floored to nothing. generationActive_
    // is raised only by a positive gain, of money here or of a resource below.
    if (p.Objet_GainArgent(n) > 0) {
        generationActive_ = true;
        generationArgent_ += Objet_Equipe_GainSup(s, p.Objet_GainArgent(n));
    }
    for (size_t r = 0; r < generationRessources_.size(); ++r) {
        const float gain = p.Objet_GainRessource(n, static_cast<int16_t>(r));
        if (gain > 0) {
            generationRessources_[r] += Objet_Equipe_GainSup(s, gain);
            generationActive_ = true;
        }
    }

    armureEffective_ = ostra::Borner16(int64_t{armureEffective_} + Objet_Equipe_ArmureSup(s, p.Objet_BonusArmure(n)));
    bonusMaxRessources_ += sup(p.Objet_BonusMaxRessources(n));

    BonusVitesseRegenerationVie += p.Objet_BonusVitesseRegenerationVie(n);
    BonusVitesseRegenerationEnergie += p.Objet_BonusVitesseRegenerationEnergie(n);
    BonusVitesseRegenerationMagie += p.Objet_BonusVitesseRegenerationMagie(n);
    BonusVitesseRegenerationMoral += p.Objet_BonusVitesseRegenerationMoral(n);

    // A positive bonus lowers the stored figure. The bounds are applied after each object, so
    // order matters near them: with a minimum of 0.5, 0.6 less 0.3 stops at 0.5, and a following
    // bonus of -0.2 gives 0.7, where the plain sum would be 0.5. A bonus of 0 skips the bounds as
    // well.
    for (size_t k = 0; k < resistances_.size(); ++k) {
        const float bonus = p.Objet_BonusResistance(n, static_cast<int16_t>(k));
        if (bonus == 0) continue;
        float& r = resistances_[k];
        r -= bonus;
        if (r < p.ResistanceMinimum) r = p.ResistanceMinimum;
        else if (r > p.ResistanceMaximum) r = p.ResistanceMaximum;
    }

    // A mount changes the appearance even when the player has chosen one or it is locked; other
    // objects do so only when neither is the case.
    if (p.Objet_Monture(n) || (!ChoisirApparence && !apparenceVerouillee_)) {
        if (p.Objet_ChangerApparence(n)) {
            apparencesObjets_.push_back(p.Objet_NumeroApparence(n, Feminin));
            if (p.Objet_Monture(n)) {
                // The size after the push is the mount's position counted from 1, which leaves 0
                // free for no mount.
                Monture = static_cast<int16_t>(apparencesObjets_.size());
                // Slot 0 repeats the values of index 3; slots 1 to 4 each take their own below.
                apparenceDecalageX_[0] = p.Objet_ApparenceDecalageX(n, 3);
                apparenceDecalageYFixe_[0] = p.Objet_ApparenceDecalageY(n, 3);
                apparenceAvantPlan_[0] = p.Objet_ApparenceAvantPlan(n, 3);
                for (int16_t d = 1; d <= 4; ++d) {
                    apparenceDecalageX_[d] = p.Objet_ApparenceDecalageX(n, d);
                    apparenceDecalageYFixe_[d] = p.Objet_ApparenceDecalageY(n, d);
                    apparenceAvantPlan_[d] = p.Objet_ApparenceAvantPlan(n, d);
                }
            }
        }
    }

    if (p.Objet_Volant(n)) volantEffectif_ = true;
}

// ---- The six characteristics.

#define OSTRA_MAXIMUM(Nom, Coef)                                                                                 \
    double ClsJeuPerso::Definir_Max##Nom() const { return BonusMax##Nom; }                                      \
    void ClsJeuPerso::Definir_Max##Nom(double Valeur) { Max##Nom = ostra::VersEntier32(Valeur); }              \
    double ClsJeuPerso::Definir_Bonus##Nom() const {                                                            \
        return std::floor(static_cast<double>(BonusMax##Nom) - ProduitSimple(Coef, Max##Nom));                  \
    }
// For each characteristic, the setter changes the base only, and the effective maximum follows at
// the next refresh. Definir_Bonus gives what remains of that maximum once base × coefficient is
// removed: with a base of 100, 20 added and a coefficient of 1.5, 180 - 150 = 30, so the
// coefficient counts in the bonus too.
OSTRA_MAXIMUM(Vie, CoefRaceVie)
OSTRA_MAXIMUM(Energie, CoefRaceEnergie)
OSTRA_MAXIMUM(Magie, CoefRaceMagie)
OSTRA_MAXIMUM(Moral, CoefRaceMoral)
OSTRA_MAXIMUM(Attaque, CoefRaceAttaque)
OSTRA_MAXIMUM(Defense, CoefRaceDefense)
#undef OSTRA_MAXIMUM

double ClsJeuPerso::Definir_Vie() const { return std::min(Vie + RecuperationVie, static_cast<double>(BonusMaxVie)); }
// This reading includes the recovery still held apart, capped at the maximum, so it can exceed the
// stored Energie. The setter below compares with the stored field alone.
double ClsJeuPerso::Definir_Energie() const {
    return std::min(Energie + RecuperationEnergie, static_cast<double>(BonusMaxEnergie));
}
double ClsJeuPerso::Definir_Magie() const { return std::min(Magie + RecuperationMagie, static_cast<double>(BonusMaxMagie)); }
double ClsJeuPerso::Definir_Moral() const { return std::min(Moral + RecuperationMoral, static_cast<double>(BonusMaxMoral)); }
double ClsJeuPerso::Definir_Attaque() const { return Attaque; }
double ClsJeuPerso::Definir_Defense() const { return Defense; }

// champ picks the object field matching the characteristic, so only equipped objects that raise it
// gain experience, each receiving the full montant rather than a share. Nothing is given when the
// character's bonus as a whole is zero or negative.
void ClsJeuPerso::Experience_Objets_Caracteristique(double bonusPart, int16_t ClsJeuObjet::*champ, double montant) {
    if (bonusPart <= 0) return;
    for (auto& e : equipes_) {
        if (e.*champ <= 0) continue;
        Gagner_Experience_Famille(objets_, e.Competence, montant, 8);
    }
}

namespace {

// The experience of a loss scaled by base ÷ effective maximum; nothing when the maximum is 0.
double Echelle(double perte, int32_t base, int32_t effectif) {
    // A loss of 30 with a base of 100 and an effective maximum of 150 counts as 20, so a maximum
    // enlarged by bonuses does not speed up the experience gained.
    return effectif != 0 ? perte * base / effectif : 0;
}

}  // namespace

void ClsJeuPerso::Definir_Vie(double Valeur) {
    // Read before Vivant(false), so the loss is measured from the health held before death.
    const double avant = Vie;
    // The change to dead happens only for a living character; a later positive value does not
    // bring it back to life here.
    if (Vivant() && Valeur <= 0) {
        Vivant(false);
        Valeur = 0;
    }
    if (Valeur < avant) {
        const double e = Echelle(avant - Valeur, MaxVie, BonusMaxVie);
        Gagner_Experience(MaxVie, e, ExpVie, NivVie, ExpNivVie, ExpNivPlusVie, 0);
        Experience_Objets_Caracteristique(Definir_BonusVie(), &ClsJeuObjet::BonusVie, 0.2 * e);
    }
    Vie = std::min(Valeur, static_cast<double>(BonusMaxVie));
}

void ClsJeuPerso::Definir_Energie(double Valeur) {
    if (Valeur < Energie) {
        // The loss counts in full here, without the base ÷ effective maximum scaling used for
        // health and magic, and objects receive twice that amount.
        const double perte = Energie - Valeur;
        Gagner_Experience(MaxEnergie, perte, ExpEnergie, NivEnergie, ExpNivEnergie, ExpNivPlusEnergie, 1);
        Experience_Objets_Caracteristique(Definir_BonusEnergie(), &ClsJeuObjet::BonusEnergie, 2 * perte);
    }
    Energie = Valeur < 0 ? 0 : std::min(Valeur, static_cast<double>(BonusMaxEnergie));
}

void ClsJeuPerso::Definir_Magie(double Valeur) {
    if (Valeur < Magie) {
        const double e = Echelle(Magie - Valeur, MaxMagie, BonusMaxMagie);
        Gagner_Experience(MaxMagie, e, ExpMagie, NivMagie, ExpNivMagie, ExpNivPlusMagie, 2);
        Experience_Objets_Caracteristique(Definir_BonusMagie(), &ClsJeuObjet::BonusMagie, 0.2 * e);
    }
    Magie = Valeur < 0 ? 0 : std::min(Valeur, static_cast<double>(BonusMaxMagie));
}

void ClsJeuPerso::Definir_Moral(double Valeur) {
    if (Valeur < Moral) {
        const double perte = Moral - Valeur;
        Gagner_Experience(MaxMoral, perte, ExpMoral, NivMoral, ExpNivMoral, ExpNivPlusMoral, 3);
        Experience_Objets_Caracteristique(Definir_BonusMoral(), &ClsJeuObjet::BonusMoral, 10 * perte);
    }
    Moral = Valeur < 0 ? 0 : std::min(Valeur, static_cast<double>(BonusMaxMoral));
}

void ClsJeuPerso::Definir_Attaque(double Valeur) {
    // Bounded before the comparison, so experience comes only from what is really lost: from 5, a
    // request for -3 counts as a loss of 5.
    if (Valeur < 0) Valeur = 0;
    else if (Valeur > BonusMaxAttaque) Valeur = BonusMaxAttaque;
    if (Valeur < Attaque) {
        const double e = Echelle(Attaque - Valeur, MaxAttaque, BonusMaxAttaque);
        Gagner_Experience(MaxAttaque, e, ExpAttaque, NivAttaque, ExpNivAttaque, ExpNivPlusAttaque, 4);
        Experience_Objets_Caracteristique(Definir_BonusAttaque(), &ClsJeuObjet::BonusAttaque, 0.1 * e);
    }
    Attaque = Valeur;
}

void ClsJeuPerso::Definir_Defense(double Valeur) {
    // Armour is the floor of defence and is tested first, so it prevails if it ever exceeds the
    // maximum. With an armour of 30, a request for 10 stores 30, and a defence already at 30
    // yields no experience.
    if (Valeur < Definir_Armure()) Valeur = Definir_Armure();
    else if (Valeur > BonusMaxDefense) Valeur = BonusMaxDefense;
    if (Valeur < Defense) {
        const double e = Echelle(Defense - Valeur, MaxDefense, BonusMaxDefense);
        Gagner_Experience(MaxDefense, e, ExpDefense, NivDefense, ExpNivDefense, ExpNivPlusDefense, 5);
        Experience_Objets_Caracteristique(Definir_BonusDefense(), &ClsJeuObjet::BonusDefense, 0.16 * e);
    }
    Defense = Valeur;
}
