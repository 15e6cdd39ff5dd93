// Experience and levels: the one level-up routine, the entry points that turn events into experience,
// the replay of every level, the progress fractions and the bargained price.
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"

namespace {
// Levels settled one by one in a call (each with its refresh of the bonuses); the ones beyond are
// counted at once.
constexpr int32_t NiveauxUnParUn = 1000;
}  // namespace

double ClsJeuPerso::UniteNiveau(int16_t Genre) {
    switch (Genre) {
        case 0: case 1: case 2: case 3: case 7: case 8: case 9: return 20;
        case 4: return 400;
        case 5: return 250;
        case 6: return 15;
        default: return 0;
    }
}

void ClsJeuPerso::Gagner_Experience(int32_t& Valeur, double Montant, double& Experience, int32_t& Niveau,
                                    double& DebutNiveau, double& Seuil, int16_t Genre) {
    if (!GainExperience) return;
    Experience += Montant;
    // A level of one of the six characteristics changes only its maximum: after the first level's whole
    // refresh, the next ones compute that maximum alone (a character file replays every level from 0).
    int caracteristique = -1;
    const int32_t* caracs[6] = {&MaxVie, &MaxEnergie, &MaxMagie, &MaxMoral, &MaxAttaque, &MaxDefense};
    for (int c = 0; c < 6; ++c)
        if (&Valeur == caracs[c]) caracteristique = c;
    MaximaBonus maxima{};
    bool maximaGardes = false;
    // A threshold that cannot grow (an unknown kind) settles one level at most.
    int32_t niveaux = 0;
    while (Experience >= Seuil) {
        const double unite = UniteNiveau(Genre);
        if (++niveaux > NiveauxUnParUn && unite > 0) {
            // More levels than any game gives (an edited file's experience of 1e40 would take longer than
            // a lifetime, one refresh each): the rest at once. Threshold i after level N is the
            // threshold now plus unite × (i × (N + 1) + i × (i + 1) / 2); every one up to the
            // experience is passed.
            const double n = static_cast<double>(Niveau) + 1;
            const double dernier = std::floor(-(n + 0.5) + std::sqrt((n + 0.5) * (n + 0.5) + 2 * (Experience - Seuil) / unite));
            const double k = std::max(dernier, 0.0) + 1;
            const auto seuil = [&](double i) { return Seuil + unite * (i * n + i * (i + 1) / 2); };
            DebutNiveau = seuil(k - 1);
            Seuil = seuil(k);
            // Where a level is smaller than the reals' precision the sums round either way: the level
            // passed starts at the experience at most, and the next threshold lies above it (the next
            // real), so that the levels are settled for good and a world file read again passes no more.
            if (!(DebutNiveau <= Experience)) DebutNiveau = Experience;
            if (!(Seuil > Experience) || !std::isfinite(Seuil)) {
                Seuil = std::nextafter(Experience, std::numeric_limits<double>::infinity());
                if (!std::isfinite(Seuil)) DebutNiveau = Seuil = Experience;  // nothing lies above the largest real
            }
            // Past the largest 32-bit value the count no longer matters.
            const auto compte = static_cast<int64_t>(std::min(k, 4e18));
            Valeur = ostra::Borner32(int64_t{Valeur} + compte);
            Niveau = ostra::Borner32(int64_t{Niveau} + compte);
            Actualiser_Bonus();
            break;
        }
        Valeur = ostra::Borner32(int64_t{Valeur} + 1);
        DebutNiveau = Seuil;
        Niveau = ostra::Borner32(int64_t{Niveau} + 1);
        const double pas = UniteNiveau(Genre) * (static_cast<double>(Niveau) + 1);
        Seuil += pas;
        if (maximaGardes) {
            Actualiser_Bonus_Maximum(caracteristique, maxima);
        } else if (caracteristique >= 0) {
            Actualiser_Bonus(&maxima);
            maximaGardes = true;
        } else {
            Actualiser_Bonus();
        }
        if (pas <= 0) {
            // The last level this threshold gives (an edited file's negative level): the next one lies
            // above the experience, so that a world file read again passes no more.
            const double suivant = std::nextafter(Experience, std::numeric_limits<double>::infinity());
            if (!(Seuil > Experience) && std::isfinite(suivant)) Seuil = suivant;
            break;
        }
    }
}

void ClsJeuPerso::Gagner_Experience_Famille(Famille& f, int32_t i, double Montant, int16_t Genre) {
    if (i < 0 || i >= f.Nombre()) return;
    Competence& c = f.competences[static_cast<size_t>(i)];
    Gagner_Experience(c.carac, Montant, c.exp, c.niveau, c.expNiv, c.expNivPlus, Genre);
}

void ClsJeuPerso::Gestion_Tous_Niveaux() {
    Gagner_Experience(MaxVie, 0, ExpVie, NivVie, ExpNivVie, ExpNivPlusVie, 0);
    Gagner_Experience(MaxEnergie, 0, ExpEnergie, NivEnergie, ExpNivEnergie, ExpNivPlusEnergie, 1);
    Gagner_Experience(MaxMagie, 0, ExpMagie, NivMagie, ExpNivMagie, ExpNivPlusMagie, 2);
    Gagner_Experience(MaxMoral, 0, ExpMoral, NivMoral, ExpNivMoral, ExpNivPlusMoral, 3);
    Gagner_Experience(MaxAttaque, 0, ExpAttaque, NivAttaque, ExpNivAttaque, ExpNivPlusAttaque, 4);
    Gagner_Experience(MaxDefense, 0, ExpDefense, NivDefense, ExpNivDefense, ExpNivPlusDefense, 5);
    for (int32_t k = 0; k < speciales_.Nombre(); ++k) Gagner_Experience_Famille(speciales_, k, 0, 9);
    for (int32_t r = 0; r < ressources_.Nombre(); ++r) Gagner_Experience_Famille(ressources_, r, 0, 6);
    for (int32_t s = 0; s < services_.Nombre(); ++s) Gagner_Experience_Famille(services_, s, 0, 7);
    for (int32_t o = 0; o < objets_.Nombre(); ++o) Gagner_Experience_Famille(objets_, o, 0, 8);
}

void ClsJeuPerso::Suivre_Niveaux() {
    // Every progression starts with a threshold of one unit and each level N adds (N + 1) units, so
    // level N spans N(N+1)/2 to (N+1)(N+2)/2 units. A characteristic's level is this copy's own count
    // (its file's experience replayed from 0, then the server's experience): it follows from the
    // experience. A skill's level is the server's: its bounds follow from it. Nothing else moves (no
    // maximum, no refresh of the bonuses that would scale the current values told by the server).
    const auto depuis_experience = [](double exp, int16_t genre, int32_t& niveau, double& debut, double& seuil) {
        const double u = UniteNiveau(genre);
        if (!(u > 0) || !std::isfinite(exp) || exp < 0) return;
        double n = std::floor((std::sqrt(1 + 8 * (exp / u)) - 1) / 2);
        while (n > 0 && u * n * (n + 1) / 2 > exp) --n;
        while (u * (n + 1) * (n + 2) / 2 <= exp) ++n;
        niveau = ostra::Borner32(static_cast<int64_t>(std::min(n, 2e9)));
        debut = u * n * (n + 1) / 2;
        seuil = u * (n + 1) * (n + 2) / 2;
    };
    depuis_experience(ExpVie, 0, NivVie, ExpNivVie, ExpNivPlusVie);
    depuis_experience(ExpEnergie, 1, NivEnergie, ExpNivEnergie, ExpNivPlusEnergie);
    depuis_experience(ExpMagie, 2, NivMagie, ExpNivMagie, ExpNivPlusMagie);
    depuis_experience(ExpMoral, 3, NivMoral, ExpNivMoral, ExpNivPlusMoral);
    depuis_experience(ExpAttaque, 4, NivAttaque, ExpNivAttaque, ExpNivPlusAttaque);
    depuis_experience(ExpDefense, 5, NivDefense, ExpNivDefense, ExpNivPlusDefense);
    const auto bornes = [](Famille& f, int16_t genre) {
        const double u = UniteNiveau(genre);
        for (Competence& c : f.competences) {
            if (c.niveau < 0) continue;
            const double n = c.niveau;
            c.expNiv = u * n * (n + 1) / 2;
            c.expNivPlus = u * (n + 1) * (n + 2) / 2;
        }
    };
    bornes(speciales_, 9);
    bornes(ressources_, 6);
    bornes(services_, 7);
    bornes(objets_, 8);
}

void ClsJeuPerso::Gestion_Niveau_Comp_Speciale(int16_t Indice, double Score) {
    double b = 0, part = 0;
    switch (Indice) {
        case 0: b = 0.00075; part = 0.05; break;
        case 1: b = 0.0025; part = 1; break;
        case 2: b = 0.02; part = 1; Score = std::min(Score, Attaque); break;
        case 3: b = 0.001; part = 1; break;
        default: break;
    }
    const double e = b * Score * 20;
    Gagner_Experience_Famille(speciales_, Indice, e, 9);
    if (!Bonus_CompetenceSpeciales(Indice)) return;
    for (auto& o : equipes_)
        if (o.Param_BonusCompetencesSpeciales(Indice) > 0) Gagner_Experience_Famille(objets_, o.Competence, e * part, 8);
}

void ClsJeuPerso::Gestion_Niveau_Prime(double Score) {
    const double e = Score * ostra::Val(ostra::Etat().Parametres->Service_CoefExp(2));
    Gagner_Experience_Famille(services_, 1, e, 7);
    if (!Bonus_CompetenceServices(1)) return;
    for (auto& o : equipes_)
        if (o.Param_BonusCompetencesServices(1) > 0) Gagner_Experience_Famille(objets_, o.Competence, e, 8);
}

void ClsJeuPerso::Gestion_Niveau_Resistances(int16_t Indice, double Score) {
    if (!Bonus_Resistance(Indice)) return;
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    for (auto& o : equipes_) {
        if (!o.Actif()) continue;
        const float bonus = p.Objet_BonusResistance(o.Numero, Indice);
        if (bonus <= 0 || BonusMaxVie == 0) continue;
        const double e = static_cast<double>(MaxVie) * Score / BonusMaxVie * 0.2 * bonus;
        Gagner_Experience_Famille(objets_, p.Objet_Competence(o.Numero), e, 8);
    }
}

int32_t ClsJeuPerso::Prix_Marchandee(double Prix) const {
    // Without any bargaining skill the price is not lowered (no division by 0).
    const int32_t marchandage = Definir_Niveau_CompetenceSpeciales(3);
    if (marchandage == 0) return ostra::VersEntier32(Prix);
    const double depart = ostra::Etat().Parametres->PersosNiveauSpecialesDepart;
    return ostra::VersEntier32((depart / marchandage + 1) * Prix / 2);
}

namespace {

double Fraction(double experience, double debut, double seuil) {
    return seuil != debut ? (experience - debut) / (seuil - debut) : 0;
}

}  // namespace

double ClsJeuPerso::Progression_Vie() const { return Fraction(ExpVie, ExpNivVie, ExpNivPlusVie); }
double ClsJeuPerso::Progression_Energie() const { return Fraction(ExpEnergie, ExpNivEnergie, ExpNivPlusEnergie); }
double ClsJeuPerso::Progression_Magie() const { return Fraction(ExpMagie, ExpNivMagie, ExpNivPlusMagie); }
double ClsJeuPerso::Progression_Moral() const { return Fraction(ExpMoral, ExpNivMoral, ExpNivPlusMoral); }
double ClsJeuPerso::Progression_Attaque() const { return Fraction(ExpAttaque, ExpNivAttaque, ExpNivPlusAttaque); }
double ClsJeuPerso::Progression_Defense() const { return Fraction(ExpDefense, ExpNivDefense, ExpNivPlusDefense); }
double ClsJeuPerso::Progression_CompetenceSpeciale(int16_t i) const {
    return Fraction(Definir_ExpSpeciales(i), Definir_ExpNivSpeciales(i), Definir_ExpNivPlusSpeciales(i));
}
double ClsJeuPerso::Progression_CompetenceRessource(int16_t i) const {
    return Fraction(Definir_ExpRessources(i), Definir_ExpNivRessources(i), Definir_ExpNivPlusRessources(i));
}
double ClsJeuPerso::Progression_CompetenceService(int16_t i) const {
    return Fraction(Definir_ExpServices(i), Definir_ExpNivServices(i), Definir_ExpNivPlusServices(i));
}
double ClsJeuPerso::Progression_CompetenceObjet(int16_t i) const {
    return Fraction(Definir_ExpObjets(i), Definir_ExpNivObjets(i), Definir_ExpNivPlusObjets(i));
}
