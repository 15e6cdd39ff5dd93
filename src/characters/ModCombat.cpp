// The combat settings, the blow on a character and the consequences of a kill.
#include "characters/LiensCarte.h"
#include "characters/ModCombat.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCombatInterne.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/LiensIA.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "characters/LiensEscouade.h"
#include "characters/ClsJeuCommentaires.h"

namespace ModCombat {

namespace interne {

// Resolves a blow between two characters and what follows from it. Frapper_Perso draws failure or
// success, lowers the target's life and defence, then passes a survivor to Effets_Durables and
// Reagir, or a dead target to Consequences_Mort, and finally charges the payer through Payer_Coup.
// It does not compare teams itself: Cible_Offerte and Cible_Ennemie are the tests for whether an
// attack may be given or go on. Everything works on the shared game state, and the combat settings
// stay at zero until Charger_Parametres_Combat has run.
void Dire(ClsJeuPerso& Perso, int32_t NoCommentaire) {
    const auto& catalogue = ostra::Etat().Commentaires;
    if (catalogue != nullptr) Perso.Definir_Commentaires(catalogue->Message(NoCommentaire, Perso));
}

// Falls back to Perso itself when the leader's slot does not exist, so callers get a usable
// reference either way. The result may therefore be the same object as Perso, or a leader who is
// dead.
ClsJeuPerso& Chef(ClsJeuPerso& Perso) {
    auto& persos = ostra::Etat().Persos;
    return persos.Contient(Perso.NumeroChef) ? persos(Perso.NumeroChef) : Perso;
}

void Attaquer_Perso(ClsJeuPerso& Perso, int32_t Indice) { Perso.Attaquer_Perso(Indice); }

void Rentrer_Maison(ClsJeuPerso& Perso, ClsJeuBatiment& Maison) { Perso.Rentrer_Maison(Maison, false); }

void Rentrer_Chateau(ClsJeuPerso& Perso, ClsJeuBatiment& Chateau) { Perso.Rentrer_Chateau(Chateau); }

void Appeler_Aide(int32_t Numero) { ostra::Etat().LiensEscouade->Appeler_Aide(Numero); }

void Ordonner_Soldats(int32_t Chef, int32_t Cible, bool Ctrl, bool Shift) {
    // Order 0: attack character Cible; comments allowed.
    ostra::Etat().LiensEscouade->Ordonner_Soldats(Chef, 0, Cible, Ctrl, Shift, false, false);
}

void Deplacement_Aleatoire(int32_t Numero) { ostra::Etat().LiensIA->Deplacement_Aleatoire(Numero); }

void Payer_Coup(ClsJeuPerso& Payeur, double Cout, bool CoupDirect) {
    if (CoupDirect) {
        // The setter receives the plain difference, whereas the other branch stops at 0: with 5
        // points and a cost of 8, this passes -3 and the other stores 0.
        Payeur.Definir_Attaque(Payeur.Attaque - Cout);
    } else {
        // Area and trampling blows are paid straight from the field, without experience; never below
        // 0, so that a creature that goes on trampling or a shooter's later blows start from nothing
        // rather than from a debt.
        const double reste = Payeur.Attaque - Cout;
        Payeur.Attaque = reste > 0 ? reste : 0;
    }
}

}  // namespace interne

using namespace interne;

const ReglagesCombat& Reglages() { return *ostra::Etat().ReglagesCombat; }

void Charger_Parametres_Combat() {
    auto& e = ostra::Etat();
    ClsFicINI& ini = *e.FichierIni;
    // The reader is shared, so file and section must both be set before the first Parametre call,
    // and they stay set afterwards.
    ini.Fichier = ini.Chemin + "Combat";
    ini.Section = "Combat";
    const auto reel = [&ini](const char* cle) { return ostra::VersReel32(ostra::Val(ini.Parametre(cle))); };
    // Filled apart and copied over in one go at the end; references already obtained from
    // Reglages() then see the new values.
    ReglagesCombat r;
    r.CoefDegatPerso = reel("CoefDegatPerso");
    r.CoefDegatBatiment = reel("CoefDegatBatiment");
    r.DureeImmobilisation = ostra::VersEntier16(ostra::Val(ini.Parametre("DureeImmobilisation")));
    r.ChanceCoupCritique = reel("ChanceCoupCritique");
    r.CoefDegatCoupCritique = reel("CoefDegatCoupCritique");
    r.ChanceEchecCritique = reel("ChanceEchecCritique");
    r.PerteEchecCritique = reel("PerteEchecCritique");
    r.MaxDegatBatiment = reel("MaxDegatBatiment");
    r.CoefPillageArgentPersoMort = reel("CoefPillageArgentPersoMort");
    r.CoefPillageRessourcesPersoMort = reel("CoefPillageRessourcesPersoMort");
    r.CoefPillageObjetsPersoMort = reel("CoefPillageObjetsPersoMort");
    r.CoefDestructionObjets = reel("CoefDestructionObjets");
    r.CoefPillageArgentMaison = reel("CoefPillageArgentMaison");
    r.CoefPillageRessourcesMaison = reel("CoefPillageRessourcesMaison");
    r.CoefPillageObjetsMaison = reel("CoefPillageObjetsMaison");
    *e.ReglagesCombat = r;
}

bool Meme_Equipe(const ClsJeuPerso& Perso1, const ClsJeuPerso& Perso2) {
    return Perso1.NumeroEquipe == Perso2.NumeroEquipe;
}

namespace {

// A house has the same index as its owner, so one number looks up both, and the team is the
// owner's. Both slots are checked before the owner is read.
bool Maison_Adverse(const EtatJeu& e, int32_t Equipe, int32_t Maison) {
    return e.Maisons.Contient(Maison) && e.Persos.Contient(Maison) && e.Persos(Maison).NumeroEquipe != Equipe;
}

// A castle has its fief's index, and its side is that of the fief.
bool Chateau_Adverse(const EtatJeu& e, int32_t Equipe, int32_t Fief) {
    return e.Chateaux.Contient(Fief) && e.Fiefs.Contient(Fief) && e.Fiefs(Fief).NumeroEquipe != Equipe;
}

}  // namespace

bool Cible_Offerte(const ClsJeuPerso& S, int32_t Genre, int32_t Cible) {
    const auto& e = ostra::Etat();
    switch (Genre) {
        case 0:
            // The slot test must stay ahead of the indexed reads; && stops there for a number that
            // no longer exists.
            return Cible != S.Numero && e.Persos.Contient(Cible) && e.Persos(Cible).Attaquable() &&
                   e.Persos(Cible).NumeroEquipe != S.NumeroEquipe;
        case 1: return Maison_Adverse(e, S.NumeroEquipe, Cible) && e.Maisons(Cible).Visible();
        case 2: return Chateau_Adverse(e, S.NumeroEquipe, Cible) && e.Chateaux(Cible).Visible();
        default: return false;
    }
}

bool Cible_Ennemie(const ClsJeuPerso& S) {
    // Asked at every step of every character: the game state is looked up only for an attack.
    switch (S.Action) {
        case ActionsPerso::AttaquerPerso: {
            // Standing or not is the attack's own business (a target gone inside is followed there).
            const auto& persos = ostra::Etat().Persos;
            // Refuses a self-attack and an empty slot before the reference below is taken.
            if (S.IndicePerso == S.Numero || !persos.Contient(S.IndicePerso)) return false;
            const ClsJeuPerso& t = persos(S.IndicePerso);
            return S.Cible_Perso_Est(t) && t.NumeroEquipe != S.NumeroEquipe;
        }
        // Only ownership is asked here and for the castle. Unlike Cible_Offerte, this does not ask
        // whether the building is still visible.
        case ActionsPerso::AttaquerMaison: return Maison_Adverse(ostra::Etat(), S.NumeroEquipe, S.IndiceMaison);
        case ActionsPerso::AttaquerChateau: return Chateau_Adverse(ostra::Etat(), S.NumeroEquipe, S.IndiceChateau);
        default: return true;
    }
}

double Distance_Points(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    // Widened to double before subtracting, so that far-apart coordinates cannot overflow an
    // int32_t.
    const double dx = static_cast<double>(X1) - X2;
    const double dy = static_cast<double>(Y1) - Y2;
    return std::sqrt(dx * dx + dy * dy);
}

double Distance_Persos(const ClsJeuPerso& Perso1, const ClsJeuPerso& Perso2) {
    return Distance_Points(Perso1.PositionX, Perso1.PositionY, Perso2.PositionX, Perso2.PositionY);
}

namespace {

// Serves only to compare which of two characters is nearer. Offsets of 30 and 40 give 70 here but
// 50 in Distance_Points, so the two measures must not be mixed.
int64_t Manhattan(const ClsJeuPerso& a, const ClsJeuPerso& b) {
    return std::llabs(int64_t{a.PositionX} - b.PositionX) + std::llabs(int64_t{a.PositionY} - b.PositionY);
}

// A house pays bounties: it is finished and offers service 2.
bool OffrePrime(const ClsJeuBatiment& Maison) { return Maison.Construit && Maison.Service == 2; }

// What character Credite earns for killing Victime: Chef selects the leader's formula (a projectile's
// or a kamikaze's kill) rather than the direct one.
double Prime(const ClsJeuPerso& Victime, const ClsJeuPerso& Credite, bool Chef) {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    const double W = Victime.Definir_MaxDefense() + Victime.Definir_MaxAttaque() + Victime.Definir_MaxVie();
    const double c = p.Service_Coefficient(2);
    const double d = p.PersosNiveauServicesDepart;
    const double n = Credite.Definir_Niveau_CompetenceServices(1);
    // Grows in proportion to the level. With W * c = 100, d = 10 and n = 15, this gives 100 * 25 /
    // 10 = 250, while the direct formula below gives (6 / 10 / 10 + 1) * 100 = 106. Both divide by
    // d, which must not be 0.
    if (Chef) return W * c * (n + d) / d;
    return ((n - d + 1) / d / 10 + 1) * (W * c);
}

void Compter_Bestiaire(ClsJeuPerso& Perso, int16_t Race) {
    // With one argument Definir_Bestiaire reads the count, with two it writes it.
    Perso.Definir_Bestiaire(Race, Perso.Definir_Bestiaire(Race) + 1);
}

// The kill consequences: revenge for a slain creature, the credit of the kill, bounties, pillage.
void Consequences_Mort(ClsJeuPerso& S, ClsJeuPerso& T) {
    auto& e = ostra::Etat();
    ClsJeuPerso& L = Chef(S);

    // The slain creature's summoner M takes up the quarrel: a computer-run killer turns on M, and
    // a computer-run M sends its soldiers against the killer.
    if (T.Invocation() && !S.IA_Pacifique && S.Vitalite == 1 && e.Persos.Contient(T.NumeroChef)) {
        ClsJeuPerso& M = e.Persos(T.NumeroChef);
        if (M.Vivant()) {
            if (S.IA) {
                Attaquer_Perso(S, M.Numero);
                Dire(S, 44);
            }
            if (M.NombreSoldats > 0 && M.IA) {
                // Drawn in separate statements because C++ does not fix the order in which
                // arguments are evaluated; inside the call, the two draws could change places.
                const float a = ostra::Hasard::Rnd();
                const float b = ostra::Hasard::Rnd();
                Ordonner_Soldats(M.Numero, S.Numero, a > 0.5f, b > 0.5f);
            }
        }
    }

    if (S.Invocation()) {
        // A kamikaze's or projectile's kill counts in the leader's bestiary and can earn a bounty
        // from the leader's house. Any other creature fills its own bestiary and earns no bounty.
        if (S.Kamikaze || S.Projectile) {
            Compter_Bestiaire(L, T.Race);
            if (e.Maisons.Contient(S.NumeroChef)) {
                auto& maison = e.Maisons(S.NumeroChef);
                if (OffrePrime(maison)) maison.Service_Utiliser(L, *e.Parametres, Prime(T, L, true), true);
            }
        } else {
            Compter_Bestiaire(S, T.Race);
        }
        // Loot goes to the leader only while it lives, but the kill is counted for it even when
        // dead.
        Piller_Perso_Mort(L.Vivant() ? L : S, T);
        ++L.FragsPersos;
    } else {
        Piller_Perso_Mort(S, T);
        Compter_Bestiaire(S, T.Race);
        ++S.FragsPersos;
        if (e.Maisons.Contient(S.Numero)) {
            auto& maison = e.Maisons(S.Numero);
            if (OffrePrime(maison)) maison.Service_Utiliser(S, *e.Parametres, Prime(T, S, false), true);
        }
    }
}

// The target's reaction to a blow it survived.
void Reagir(ClsJeuPerso& S, ClsJeuPerso& T, ClsJeuPerso& Source) {
    auto& e = ostra::Etat();
    // A character not run by the computer strikes back only when harvesting or idle, so a blow
    // does not override another order.
    if (!T.IA) {
        if (T.Action == ActionsPerso::Recolter || T.Inactif())
            Attaquer_Perso(T, (S.Invocation() && S.Kamikaze) ? Chef(S).Numero : S.Numero);
        return;
    }
    if (T.Action == ActionsPerso::AttaquerPerso && e.Persos.Contient(T.IndicePerso)) {
        // An attacker already engaged changes target only for a strictly nearer source; at equal
        // distance it keeps its present one.
        if (Manhattan(Source, T) < Manhattan(e.Persos(T.IndicePerso), T)) Attaquer_Perso(T, Source.Numero);
    } else {
        Attaquer_Perso(T, Source.Numero);
    }
    const float r3 = ostra::Hasard::Rnd();
    // Help is called only by a non-summoned target below half its life and weaker than the
    // striker, and then about four times in five: 40 life out of 100 against a striker with 60
    // qualifies.
    if (!(T.Vie < T.Definir_MaxVie() / 2 && T.Vie < S.Vie && !T.Invocation() && r3 > 0.2f)) return;
    Appeler_Aide(T.Numero);
    const float r4 = ostra::Hasard::Rnd();
    // Flight needs a step at least as long as the striker's and a further draw of about one in
    // ten, hence roughly 0.8 * 0.1 = 8% of the blows that meet the life conditions.
    if (T.Longueur_Pas >= S.Longueur_Pas && T.Vie < S.Vie && r4 > 0.9f && !T.IA_Temeraire) {
        // Refuge is sought in order: its own finished house, its fief's standing castle, then a
        // random move.
        if (e.Maisons.Contient(T.Numero) && e.Maisons(T.Numero).Construit)
            Rentrer_Maison(T, e.Maisons(T.Numero));
        else if (e.Chateaux.Contient(T.NumeroFief) && e.Chateaux(T.NumeroFief).Visible())
            Rentrer_Chateau(T, e.Chateaux(T.NumeroFief));
        else
            Deplacement_Aleatoire(T.Numero);
        // The striker speaks here, not the one who flees.
        Dire(S, 13);
    }
}

// The lasting effects a blow leaves on a target that survived it.
void Effets_Durables(ClsJeuPerso& S, ClsJeuPerso& T, int32_t X) {
    auto& e = ostra::Etat();
    const ClsJeuParam& p = *e.Parametres;
    const int16_t m = S.Definir_NombreAttaqueCauseEffet();
    for (int16_t i = 1; i <= m; ++i) {
        const int16_t effet = S.Definir_AttaqueCauseEffet(i);
        const float R = T.Definir_Resistance(p.Objet_AttaqueResistance(effet));
        if (!(R > p.ResistanceMinimum)) continue;
        // R is the chance that the effect takes: 0.3 means about three times in ten. A higher
        // figure means a more vulnerable target, as in the damage formula, where R multiplies.
        if (!(ostra::Hasard::Rnd() < R)) continue;
        int32_t duree = -1;
        // A duration of -1 is passed on untouched; any other is first adjusted by the striker's
        // skill in the effect's object.
        if (p.Objet_Duree(effet) != -1) {
            const int16_t k = S.Definir_Niveau_CompetenceObjets(p.Objet_Competence(effet));
            duree = ostra::VersEntier32(S.Objet_Equipe_GainSup(k, static_cast<float>(p.Objet_Duree(effet))));
        }
        // A projectile's effect belongs to its thrower.
        int32_t proprietaire = S.Projectile ? S.NumeroChef : S.Numero;
        T.EffetTemp_Ajouter(effet, duree, duree, proprietaire);
        // Each effect has its own line, 9 pixels above the previous one: i = 1 at PositionY, i = 2
        // at PositionY - 9. An effect that did not take leaves its line empty.
        e.AffDegats->Ajouter_Texte(X, T.PositionY - 9 * i + 9, p.Objet_NomEffet(effet, T.Feminin));
    }
}

}  // namespace

void Frapper_Perso(ClsJeuPerso& S, ClsJeuPerso& T, bool CoupDirect) {
    auto& e = ostra::Etat();
    const ClsJeuParam& p = *e.Parametres;
    const ReglagesCombat& r = Reglages();
    ClsJeuPerso& L = Chef(S);
    ClsJeuPerso& P = S.Projectile ? L : S;
    // The one the target holds responsible. It differs from the payer P for a kamikaze, which pays
    // for itself while its leader draws the reprisal.
    ClsJeuPerso& source = (S.Projectile || (S.Invocation() && S.Kamikaze)) ? L : S;

    double A = S.Attaque;
    // The thrower pays, so a projectile cannot strike harder than what the thrower has left: 50
    // against 30 strikes with 30.
    if (S.Projectile && L.Attaque < A) A = L.Attaque;
    const double D = T.Defense;

    const float r1 = ostra::Hasard::Rnd();
    // A kamikaze that is not a projectile cannot fail, though the draw is still made.
    const bool touche = r1 > r.ChanceEchecCritique || (S.Kamikaze && !S.Projectile);
    double cout = 0;
    if (!touche) {
        Dire(P, 3);
        cout = r.PerteEchecCritique;
    } else {
        ostra::Etat().LiensCarte->Ajouter_Effet(S.Effet_Attaque(), T.PositionX, T.PositionY, T.Largeur, T.Hauteur, p, false);
        T.DureeImmobilisation = r.DureeImmobilisation;
        // What a kill would take through the target's defence, less one.
        cout = T.Vie / static_cast<double>(r.CoefDegatPerso) + T.Defense - 1;

        // Horizontal centre of the target, used for the damage figure and the effect names.
        const int32_t x = ostra::VersEntier32(T.Largeur / 2.0 + T.PositionX);
        if (A > D) {
            const bool critique = ostra::Hasard::Rnd() <= r.ChanceCoupCritique;
            const int16_t typeAttaque = S.Definir_AttaqueResistance();
            const double R = T.Definir_Resistance(typeAttaque);
            double degats = 0;
            if (critique) {
                const double n = P.Definir_Niveau_CompetenceSpeciales(2);
                // The multiplier applies to the attack before defence is taken off. With A = 20, D
                // = 10, n at the starting level and a coefficient of 2, this gives (1 + 2) * 20 -
                // 10 = 50 against 10 for an ordinary blow, before the common factors.
                degats = ((n / p.PersosNiveauSpecialesDepart + r.CoefDegatCoupCritique) * A - D) * r.CoefDegatPerso * R;
            } else {
                degats = (A - D) * r.CoefDegatPerso * R;
            }
            // Capped at the life left, so the figure shown and the experience gained do not count
            // excess damage.
            if (degats > T.Vie) degats = T.Vie;
            T.Definir_Vie(T.Vie - degats);
            e.AffDegats->Ajouter_Degat(x, T.PositionY, ostra::EcrireReel(degats), critique, 0);
            if (critique) {
                Dire(P, 2);
                if (CoupDirect) P.Gestion_Niveau_Comp_Speciale(2, degats);
            }
            T.Gestion_Niveau_Resistances(typeAttaque, degats);
        } else {
            // A blow that does not exceed the defence still takes one point of life, whatever the
            // resistance, and so can kill.
            T.Definir_Vie(T.Vie - 1);
            e.AffDegats->Ajouter_Degat(x, T.PositionY, "1", false, 0);
        }

        // Defence wears by the full attack even when the blow did not pierce: D = 30 against A =
        // 20 passes 10. D is the value read before the blow.
        T.Definir_Defense(D - A);
        if (T.Vivant()) {
            Effets_Durables(S, T, x);
            Reagir(S, T, source);
        } else {
            Consequences_Mort(S, T);
        }
    }
    // The cost of a landed blow was set from the target's life and defence before the damage,
    // whatever the attack: 40 life, a coefficient of 2 and 10 defence cost 40 / 2 + 10 - 1 = 29.
    Payer_Coup(P, cout, CoupDirect);
}

}  // namespace ModCombat
