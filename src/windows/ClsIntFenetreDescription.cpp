// The full description of an object as its tooltip shows it to a character: name, skill, recharge,
// range, attack, bonuses scaled by the character's skill and race, what it summons, gives, costs and
// protects against, its durations, price and notes. "#" starts a line, "&" makes it red, "$" blue.
#include <cmath>
#include <cstdio>

#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "world/ClsJeuEffet.h"
#include "windows/ClsIntFenetre.h"
#include "windows/TextesFenetres.h"
#include "world/state/ClsJeuBatiment.h"

using ostra::fenetres::Court;
using ostra::fenetres::Ent;

namespace {

// A double in its shortest form with at most 15 significant digits.
std::string Long(double x) {
    // Infinity and not-a-number have no useful text, and the cast below needs a finite value.
    if (!std::isfinite(x)) return "0";
    // Whole numbers under 1e15 fit both the integer type and the 15 digits, so they are written
    // exactly and without an exponent.
    if (x == std::floor(x) && std::fabs(x) < 1e15) return std::to_string(static_cast<int64_t>(x));
    char tampon[48];
    // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 is written 0.3.
    std::snprintf(tampon, sizeof tampon, "%.15g", x);
    return ostra::AvecSeparateurAffichage(tampon);
}
std::string Simple(float x) { return Court(static_cast<double>(x)); }
// Opens a new line for a bonus: a plus for a gain, red for a loss, whose minus comes from the
// number. Zero would be taken for a loss, so callers test for it first.
std::string Signe(double b) { return b > 0 ? "#+" : "#&"; }
// Rounds down rather than towards zero: 2.5 gives 2 but -2.5 gives -3.
int64_t Int(double x) { return ostra::VersEntier64(std::floor(x)); }

// What every part of an object's description reads, and the text they add to in turn.
struct PartiesDescription {
    // Perso is the character the tooltip is shown to and supplies the race factors. L comes from
    // the user, who in effect mode may be someone else.
    const ClsJeuPerso& Perso;
    const ClsJeuParam& P;
    int16_t Objet;
    bool effet;   // the description of a running effect, not of an object
    int16_t L;    // the user's level in the object's skill
    // A reference, which is why the const methods can still add to the text. The string must
    // outlive this object.
    std::string& t;
    // A bonus and a gain raised by that skill.
    int16_t S(double v) const { return Perso.Objet_Equipe_BonusSup(L, static_cast<float>(v)); }
    // Keeps the fraction, where S ends in a whole number; used for money, resources, durations and
    // projectiles.
    float G(double v) const { return Perso.Objet_Equipe_GainSup(L, static_cast<float>(v)); }

    // Each part only appends to t, so the order of the calls in Description_Objet is the order of
    // the lines in the tooltip. A part with nothing to say adds nothing.
    void Recharge() const;
    void Portee() const;
    void Attaque() const;
    void Bonus() const;
    void Effets() const;
    void Utilisation(bool Possede) const;
    void Notes() const;
};

// 4. The recharge time: the whole delay, or in red what remains of it; the charges ready.
void PartiesDescription::Recharge() const {
    // Besides skipping objects without a delay, this keeps the division by D below away from zero.
    if (effet || P.Objet_DureeRecharge(Objet) <= 0) return;
    const int32_t D = P.Objet_DureeRecharge(Objet);
    const int32_t T = Perso.EffetRecharge_TempRestant(Objet);
    if (T < 1) t += "#" + P.EtiquetteDureeRecharge + " : " + std::to_string(D) + " " + P.EtiquetteUniteDuree;
    else t += "#&" + P.EtiquetteDureeRecharge + " : " + std::to_string(T) + " " + P.EtiquetteUniteDuree;
    const int32_t N = S(P.Objet_RechargesMultiples(Objet));
    // Each full delay still to run counts as one charge not ready. With D = 60, T = 90 and N = 3,
    // 3 - 1.5 = 1.5 is cut to 1 and the line reads 1/3. The cast matters: a whole-number division
    // would give 3 - 1 = 2.
    if (N > 1) t += "#" + std::to_string(Int(N - static_cast<double>(T) / D)) + "/" + std::to_string(N) + " " + P.EtiquetteRechargesMultiples;
}

// 5. The range of its attacks, or of its use.
void PartiesDescription::Portee() const {
    int32_t v = 0;
    // An attack range wins over a range of use, and the latter is not shown for a running effect.
    if (P.Objet_BonusPorteeAttaque(Objet) >= 1) v = P.Objet_BonusPorteeAttaque(Objet);
    else if (P.Objet_PorteeUtilisation(Objet) >= 1 && !effet) v = P.Objet_PorteeUtilisation(Objet);
    // The test is on the range before the skill raises it, so an object without one gets no line
    // whatever the level.
    if (v >= 1)
        t += "#" + P.EtiquettePortee + " : " + std::to_string(Perso.Objet_Equipe_PorteeSup(L, static_cast<float>(v))) + " " +
             P.EtiquetteUniteDistance;
}

// 6. The attack bonus, with the resistance it strikes and the effect it causes.
void PartiesDescription::Attaque() const {
    if (const int32_t b = P.Objet_BonusAttaque(Objet); b != 0) {
        // The skill is applied first and gives a whole number, then the race factor, then the
        // result is rounded down: 7 with a factor of 1.5 is 10.5 and reads 10.
        t += Signe(b) + std::to_string(Int(S(b) * Perso.CoefRaceAttaque)) + " " + P.EtiquetteAttaque;
        if (b > 0) {
            const int16_t cat = P.Objet_Categorie(Objet);
            const int16_t r = P.Objet_AttaqueResistance(Objet);
            // The resistance struck is named for categories 0 and 1 only, and a negative number
            // means there is none to name.
            if ((cat == 0 || cat == 1) && r >= 0) t += " (" + P.Resistance_Attaque(r) + ")";
            const int16_t e = P.Objet_AttaqueCauseEffet(Objet);
            if (e > 0) {
                t += "#$" + P.Objet_Nom(e);
                // A duration of -1 leaves the effect's name without a time.
                if (P.Objet_Duree(e) != -1) {
                    // The effect is an object with a skill of its own, so its duration is raised
                    // by the level in that skill and not by L.
                    const int16_t Le = static_cast<int16_t>(Perso.Definir_Niveau_CompetenceObjets(P.Objet_Competence(e)));
                    // Rounded to the nearest whole number, so 12.7 reads 13; with the usual
                    // rounding mode a half goes to the even neighbour.
                    t += " : " + std::to_string(ostra::VersEntier64(std::nearbyint(Perso.Objet_Equipe_GainSup(Le, static_cast<float>(P.Objet_Duree(e)))))) +
                         " " + P.EtiquetteUniteDuree;
                }
            }
        }
    }
}

// 7. The bonuses, scaled by the skill and the race.
void PartiesDescription::Bonus() const {
    // The area goes through its own scaling method, whereas the attack delay on the next line is
    // written as configured.
    if (const int32_t s = P.Objet_SurfaceAttaque(Objet); s > 0)
        t += "#" + P.EtiquetteSurfaceAttaque + " : " + std::to_string(Perso.Objet_Equipe_SurfaceSup(L, static_cast<float>(s)));
    if (const int32_t d = P.Objet_DureeRechargeAttaque(Objet); d > 0) t += "#" + P.EtiquetteDureeRechargeAttaque + " : " + std::to_string(d);
    if (const int32_t b = P.Objet_BonusDefense(Objet); b != 0)
        t += Signe(b) + std::to_string(Int(S(b) * Perso.CoefRaceDefense)) + " " + P.EtiquetteDefense;
    // Only an object of category 1 that cannot be used gets the two-handed label.
    if (!P.Objet_Utilisable(Objet) && P.Objet_Categorie(Objet) == 1) t += "#" + P.EtiquetteArme2mains;
    // One rule for the four characteristics: skill, then race factor, then rounding down. A zero
    // bonus writes no line; a loss is scaled in the same way and shown in red.
    const auto carac = [&](int32_t b, float coef, const std::string& etiquette) {
        if (b != 0) t += Signe(b) + std::to_string(Int(S(b) * coef)) + " " + etiquette;
    };
    carac(P.Objet_BonusVie(Objet), Perso.CoefRaceVie, P.EtiquetteVie);
    carac(P.Objet_BonusEnergie(Objet), Perso.CoefRaceEnergie, P.EtiquetteEnergie);
    carac(P.Objet_BonusMagie(Objet), Perso.CoefRaceMagie, P.EtiquetteMagie);
    carac(P.Objet_BonusMoral(Objet), Perso.CoefRaceMoral, P.EtiquetteMoral);
    // A gain is raised by the skill, while a loss is written as configured, whatever the level.
    if (const float b = P.Objet_BonusDeplacement(Objet); b > 0) t += "#+" + std::to_string(S(b)) + " " + P.EtiquetteDeplacement;
    else if (b < 0) t += "#&" + Simple(b) + " " + P.EtiquetteDeplacement;
    // Unlike movement, speed goes through the skill for gains and losses alike.
    if (const float b = P.Objet_BonusVitesse(Objet); b != 0) t += Signe(b) + std::to_string(S(b)) + " " + P.EtiquetteVitesse;
    // Configured as a fraction and not raised by the skill: 0.25 reads 25.
    if (const float b = P.Objet_BonusVitalite(Objet); b != 0) t += Signe(b) + Simple(b * 100.0F) + P.EtiquettePourcent + " " + P.EtiquetteVitalite;
    // From here on only gains are written; a negative armour, skill or transport bonus adds no
    // line.
    if (const int32_t b = P.Objet_BonusArmure(Objet); b > 0)
        t += "#+" + std::to_string(Perso.Objet_Equipe_ArmureSup(L, static_cast<float>(b))) + " " + P.EtiquetteArmure;
    for (int16_t k = 0; k < P.NombreCompetencesSpeciales; ++k)
        if (const int32_t b = P.Objet_BonusCompetencesSpeciales(Objet, k); b > 0)
            t += "#+" + std::to_string(Int(S(b) * Perso.Definir_CoefRaceCompSpeciales(k))) + " " + P.Speciales_NomCompetences(k);
    for (int16_t k = 0; k < P.NombreRessources; ++k)
        if (const int32_t b = P.Objet_BonusCompetencesRessources(Objet, k); b > 0)
            t += "#+" + std::to_string(Int(S(b) * Perso.Definir_CoefRaceCompRessources(k))) + " " + P.Ressources_NomCompetence(k);
    // Bonuses are counted from 0 but the names from 1, so bonus k goes with name k + 1.
    for (int16_t k = 0; k < Perso.Nombre_CompetencesServices(); ++k)
        if (const int32_t b = P.Objet_BonusCompetencesServices(Objet, k); b > 0)
            t += "#+" + std::to_string(Int(S(b) * Perso.Definir_CoefRaceCompServices(k))) + " " +
                 P.Service_NomCompetence(static_cast<int16_t>(k + 1));
    // Walks the skills in the order of their list and turns each place into a skill number, which
    // then indexes the bonus, the race factor and the name. Place 0 is left out.
    for (int16_t j = 1; j < P.NombreCompetencesObjets; ++j) {
        const int16_t k = P.CompetenceObjet_NoListe(j);
        if (const int32_t b = P.Objet_BonusCompetencesObjets(Objet, k); b > 0)
            t += "#+" + std::to_string(Int(S(b) * Perso.Definir_CoefRaceCompObjets(k))) + " " + P.CompetenceObjet_Nom(k);
    }
    if (const int32_t b = P.Objet_BonusMaxRessources(Objet); b > 0)
        t += "#" + P.EtiquetteTranport + " " + std::to_string(S(b)) + " " + P.EtiquetteRessourcesSupplementaires;
    const auto regen = [&](float v, const std::string& etiquette) {
        if (v > 0) {
            // Rounding to nine decimals removes what the change from float to double brings in:
            // 0.001F becomes 0.00100000004749745 and would be written with all those digits,
            // whereas here it gives exactly 1.
            const double V = std::nearbyint(static_cast<double>(v) * 1e9) / 1e9 * 1000.0;
            t += "#$" + P.EtiquetteRegenere + " " + Long(V) + P.EtiquettePourcent + " " + etiquette;
        }
    };
    regen(P.Objet_BonusVitesseRegenerationVie(Objet), P.EtiquetteVie);
    regen(P.Objet_BonusVitesseRegenerationEnergie(Objet), P.EtiquetteEnergie);
    regen(P.Objet_BonusVitesseRegenerationMagie(Objet), P.EtiquetteMagie);
    regen(P.Objet_BonusVitesseRegenerationMoral(Objet), P.EtiquetteMoral);
}

// 7a. What it summons, raises, gives back, poisons, affects, makes and protects against.
void PartiesDescription::Effets() const {
    const EtatJeu& etat = ostra::Etat();
    if (const int16_t race = P.Objet_Invocation(Objet); race >= 0) {
        // The game object may be absent, so it is tested before its rule is read; without it the
        // rule counts as off.
        const bool multiples = etat.Jeu && etat.Jeu->Regle_Invocations_Multiples();
        // The skill raises the number summoned only where the rule allows several; otherwise the
        // configured quantity stands.
        const double Q = multiples ? static_cast<double>(S(P.Objet_Quantite(Objet))) : static_cast<double>(P.Objet_Quantite(Objet));
        // A quantity under 1 still reads as one creature, and the race's name turns plural only
        // above 1.
        t += "#$" + P.EtiquetteInvoque + " : " + (Q < 1 ? std::string("1") : Court(Q)) + " " + P.Race_Nom(race, false, Q > 1);
        if (P.Objet_QuantiteMax(Objet) > 0) {
            // The configured limit decides whether the line appears, the raised one what it says.
            // M also picks the singular or plural of both halves of the sentence and of the name,
            // and 0 is written as 1.
            const int32_t M = S(P.Objet_QuantiteMax(Objet));
            t += "#&" + (M > 1 ? P.EtiquetteInvoqueMax1Pluriel : P.EtiquetteInvoqueMax1) + " " + (M == 0 ? std::string("1") : std::to_string(M)) +
                 " " + ostra::Replier(P.Race_Nom(race, false, M > 1)) + (M > 1 ? P.EtiquetteInvoqueMax2Pluriel : P.EtiquetteInvoqueMax2);
        }
    }
    const auto personnes = [&](int32_t n) { return std::to_string(n) + " " + (n > 1 ? P.EtiquettePersonnes : P.EtiquettePersonne); };
    if (P.Objet_Resurrection(Objet) > 0) t += "#$" + P.EtiquetteRessuscite + " " + personnes(S(P.Objet_Quantite(Objet)));
    if (P.Objet_SelfResurrection(Objet)) t += "#$" + P.EtiquetteRessusciteSoi;
    if (P.Objet_Berserk(Objet) > 0) t += "#$" + P.EtiquetteBerserk;
    // The test is on the configured gain, the number shown is the one raised by the skill.
    const auto gain = [&](double g, const std::string& etiquette) {
        if (g > 0) t += "#$" + P.EtiquetteRedonne + " : " + std::to_string(S(g)) + " " + etiquette;
    };
    gain(P.Objet_GainVie(Objet), P.EtiquetteVie);
    gain(P.Objet_GainEnergie(Objet), P.EtiquetteEnergie);
    gain(P.Objet_GainMagie(Objet), P.EtiquetteMagie);
    gain(P.Objet_GainMoral(Objet), P.EtiquetteMoral);
    if (const float p = P.Objet_Poison(Objet); p > 0) t += "#&" + P.EtiquettePoison + " : " + std::to_string(S(p));
    // Tells how many people a use reaches, for objects that create something on an enemy or an
    // ally, or that give back at least one characteristic. Resurrection is excluded from the
    // second case because its own line already carries the number.
    if (!effet && (P.Objet_CreerObjetEnnemi(Objet) > 0 || P.Objet_CreerObjetAllie(Objet) > 0 ||
                   (P.Objet_Resurrection(Objet) == 0 && P.Objet_Quantite(Objet) > 0 &&
                    P.Objet_GainVie(Objet) + P.Objet_GainEnergie(Objet) + P.Objet_GainMagie(Objet) + P.Objet_GainMoral(Objet) > 0)))
        t += "#" + P.EtiquetteAffecte + " " + personnes(S(P.Objet_Quantite(Objet)));
    if (const float g = P.Objet_GainArgent(Objet); g > 0) t += "#$" + P.EtiquetteGenere + " " + Simple(G(g)) + " " + P.EtiquetteArgent;
    for (int16_t r = 0; r < P.NombreRessources; ++r)
        if (const float g = P.Objet_GainRessource(Objet, r); g > 0)
            t += "#$" + P.EtiquetteGenere + " " + Simple(G(g)) + " " + ostra::Replier(P.Ressources_Nom(r));
    // A gain in protection is blue with a plus, a loss red with its own minus. Values are
    // fractions, so 0.25 reads +25, and the skill does not change them.
    for (int16_t i = 0; i < P.NombreResistances; ++i)
        if (const float b = P.Objet_BonusResistance(Objet, i); b != 0)
            t += std::string(b > 0 ? "#$" : "#&") + P.Resistance_NomComplet(i) + " : " + (b > 0 ? "+" : "") + Simple(b * 100.0F) +
                 P.EtiquettePourcent;
}

// 8. Outside effect mode: duration, costs of a use, extra projectiles, notes, price, description.
void PartiesDescription::Utilisation(bool Possede) const {
    // Costs, price and description belong to the object itself, so a running effect stops here.
    if (effet) return;
    // The test leaves out both 0 and negative durations. The raised value is rounded down, so 12.7
    // reads 12.
    if (const int32_t d = P.Objet_Duree(Objet); d > 0)
        t += "#" + P.EtiquetteDuree + " : " + std::to_string(Int(G(d))) + " " + P.EtiquetteUniteDuree;
    // The labels are held as pointers into P, which avoids copying the strings; the table does not
    // outlive this call.
    const std::pair<double, const std::string*> pertes[4] = {{P.Objet_PerteVie(Objet), &P.EtiquetteVie},
                                                             {P.Objet_PerteEnergie(Objet), &P.EtiquetteEnergie},
                                                             {P.Objet_PerteMagie(Objet), &P.EtiquetteMagie},
                                                             {P.Objet_PerteMoral(Objet), &P.EtiquetteMoral}};
    for (const auto& [v, e] : pertes)
        if (v > 0) t += "#(- " + Long(v) + " " + *e + " " + P.EtiquetteParUtilisation + ")";
    // The line turns red when one use costs more than the character's money. Costs are shown as
    // configured, without the skill.
    if (const int32_t c = P.Objet_PerteArgent(Objet); c > 0)
        t += std::string("#") + (c > Perso.Definir_Argent() ? "&" : "") + "(- " + std::to_string(c) + " " + P.EtiquettePieces + " " +
             P.EtiquetteParUtilisation + ")";
    if (const float q = P.Objet_PerteRessourceQuantite(Objet); q > 0) {
        const int16_t r = P.Objet_PerteRessourceIndice(Objet);
        const double h = Perso.Definir_ressources(r);
        t += "#(" + P.EtiquetteUtilisation + " : " + Simple(q) + " " + P.Ressources_Nom(r) + ")";
        const bool utilisable = P.Objet_Utilisable(Objet);
        // Too little for a single use: a usable object speaks of resources, another one of
        // ammunition.
        if (h < q) {
            t += "#&" + (utilisable ? P.EtiquetteUtilisationsRessourcesInsuffisantes : P.EtiquetteUtilisationsMunitionsInsuffisantes);
        } else {
            // The outer test makes q positive, so the division is sound, and n is at least 1 here.
            // A stock of 7 at 2 a use gives 3.5, written 3. A stock of 3 gives 1.5, written 1 in
            // the singular, since the plural starts at 2.
            const double n = h / q;
            const std::string& e = n >= 2 ? (utilisable ? P.EtiquetteUtilisationsPossibles : P.EtiquetteUtilisationMunitions)
                                          : (utilisable ? P.EtiquetteUtilisationPossible : P.EtiquetteUtilisationMunition);
            t += "#(" + std::to_string(Int(n)) + " " + e + ")";
        }
    }
    // The extra projectiles come on top of the ordinary one: a raised value of 2.4 is cut to 2 and
    // reads 3.
    if (const float g = G(P.Objet_ProjectileSupplementaire(Objet)); g >= 1)
        t += "#$" + std::to_string(Int(g) + 1) + " " + P.EtiquetteProjectilesSupplementaires;
    if (P.Objet_Indestructible(Objet)) t += "#$" + P.EtiquetteIndestructible;
    if (P.Objet_UtilisationUnique(Objet)) t += "#" + P.EtiquetteUtilisationUnique;
    if (P.Objet_UtilisationMort(Objet)) t += "#$" + P.EtiquetteUtilisationMort;
    if (const int32_t p = P.Objet_PrixVente(Objet); !P.Objet_Inseparable(Objet) && p > 0) {
        // At home or for an object already owned the plain price is shown. Otherwise it is the
        // buying price, after the purchase coefficient and the character's bargaining.
        const int64_t prix = Perso.DansSaMaison || Possede ? p : Perso.Prix_Marchandee(p * P.CoefficientAchat);
        t += "#" + P.EtiquettePrix + " : " + std::to_string(prix);
    }
    if (!P.Objet_Description(Objet).empty()) t += "#" + P.Objet_Description(Objet);
}

// 9. Notes on an owned object: whether it may be sold or put down here, a mount the race cannot ride.
void PartiesDescription::Notes() const {
    const EtatJeu& etat = ostra::Etat();
    bool marche = false;
    // The house number is checked against the list before the house is read, so an unknown house
    // counts as no market.
    if (Perso.DansUneMaison && Perso.IndiceMaison >= 0 && Perso.IndiceMaison < etat.Maisons.Nombre())
        marche = etat.Maisons(Perso.IndiceMaison).Marche != 0;
    // In a castle or a market the note always says whether the object can be sold; elsewhere only
    // an object that cannot be put down gets one.
    if (Perso.DansUnChateau || Perso.DansSonChateau || marche) {
        t += P.Objet_Inseparable(Objet) ? "#&" + P.EtiquetteObjetInvendable : "#" + P.EtiquetteObjetVendre;
    } else if (P.Objet_Inseparable(Objet)) {
        t += "#&" + P.EtiquetteObjetIndeposable;
    }
    // Independent of the place, so it may follow either of the notes above.
    if (P.Objet_Monture(Objet) && !P.Race_UtilisationMonture(Perso.Race)) t += "#&" + P.EtiquetteUtilisationMontureImpossible2;
}

}  // namespace

// Assembles the tooltip: works out whose skill counts, writes the heading, then lets each part
// append its lines. A DureeEffet other than 0 switches to effect mode, where NumeroEffet finds the
// character who caused it. Possede adds the notes of an owned object and shows its plain price;
// Nombre matters only for the heading.
std::string ClsIntFenetre::Description_Objet(int16_t Objet, const ClsJeuPerso& Perso, const ClsJeuParam& P, bool Possede,
                                             int32_t DureeEffet, int32_t NumeroEffet, int16_t Nombre) {
    // A negative number stands for no object, as from an empty place, and gives an empty text.
    if (Objet < 0) return {};
    const EtatJeu& etat = ostra::Etat();
    const bool effet = DureeEffet != 0;
    // The user: in effect mode, the character who caused the effect.
    const ClsJeuPerso* utilisateur = &Perso;
    if (effet) {
        const int32_t o = Perso.Definir_EffetTemp_Proprietaire(static_cast<int16_t>(NumeroEffet));
        // An owner outside the list of characters leaves Perso as the user, so the pointer is
        // never null.
        if (o >= 0 && o < etat.Persos.Nombre()) utilisateur = &etat.Persos(o);
    }
    const int16_t K = P.Objet_Competence(Objet);
    const int16_t L = static_cast<int16_t>(utilisateur->Definir_Niveau_CompetenceObjets(K));

    std::string t;
    // 2, 3. The name, with the governing skill.
    if (effet) {
        t = P.Objet_NomEffet(Objet, Perso.Feminin);
        // The causer is named only when it is someone else. Numbers are compared as well as
        // addresses, since the same character may be reached through another object.
        if (utilisateur != &Perso && utilisateur->Numero != Perso.Numero) t += " (" + utilisateur->Nom + ")";
    } else {
        // Counts of 0 and 1 both give the bare singular name, so callers without a count pass 0.
        t = Nombre < 2 ? P.Objet_Nom(Objet) : std::to_string(Nombre) + " " + P.Objet_NomPluriel(Objet);
        if (K > 0) t += " (" + P.CompetenceObjet_Nom(K) + " : " + std::to_string(L) + ")";
    }
    // Holds a reference to t, so the heading must already be in it: the parts only add at the end.
    const PartiesDescription d{Perso, P, Objet, effet, L, t};
    d.Recharge();
    d.Portee();
    d.Attaque();
    d.Bonus();
    d.Effets();
    d.Utilisation(Possede);
    if (Possede) d.Notes();
    // 10. Effect mode.
    if (effet) {
        // A duration of -1 is still effect mode but has no remaining time to show.
        if (DureeEffet != -1) t += "#" + P.EtiquetteDureeRestant + " : " + std::to_string(DureeEffet) + " " + P.EtiquetteUniteDuree;
        if (P.Objet_EffetAnnulationImpossible(Objet)) t += "#" + P.EtiquetteEffetAnnulationImpossible;
    }
    return t;
}
