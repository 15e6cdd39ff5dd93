// The plan executor: one AI decision of a character that follows a plan. The character's own affairs
// come first (retaliation, needs, busy states, its house's repair, the building, resource and object
// goals it is pursuing, its house's production); then the steps of its plan for its fief's epoch are
// walked in order and the first step not yet met acts.
//
// The character is c = Persos(i), its house H = Maisons(i), its fief Fiefs(c.NumeroFief), its castle
// Chateaux(c.NumeroFief). The goals live in the AI's per-character arrays (BatimentVise,
// RessourceVisee, ObjetVise, QuantiteVisee).
#include <algorithm>
#include <string>

#include "ai/ModIA.h"
#include "ai/ModIA2.h"
#include "ai/ModIAInterne.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ActionsPerso.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/ModDialogue.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using ModIA::Tracer;
using ModIA::TraceVoulue;
using ModIA::interne::ChateauDebout;
using ModIA::interne::Fief;
using ModIA::interne::MatierePremiere;
using ModIA::interne::NiveauDuType;
using ModIA::interne::NombreObjetsFabriques;
using ModIA::interne::ObjetFabrique;
using ModIA::interne::ObjetValide;
using ModIA::interne::Produit;
using ModIA::interne::Recoltable;
using ModIA::interne::RessourceValide;
using ModIA::interne::Tirage;
using ModIA::interne::TypeValide;

namespace {

// The plan the emperor follows whatever its own plan.
constexpr const char* kPlanEmpereur = "Empereur.ia";

EtatJeu& E() { return ostra::Etat(); }
ostra::EtatIA& IA() { return ostra::Etat().IA; }
const ClsJeuParam& PIA2Executeur() { return *ostra::Etat().Parametres; }

// Gives -1 for an invalid resource, so callers can follow a chain of materials without testing
// each link first.
int32_t MatiereRessource(int32_t r) { return RessourceValide(r) ? PIA2Executeur().Ressources_TypeMatierePremiere(r) : -1; }

size_t K(int32_t i) { return static_cast<size_t>(i); }

int16_t Arrondi16(double q) { return ostra::VersEntier16(q); }

// Tells whether the fief has a place to trade: at least one market, or a standing castle. Working
// for money and fetching goods from the fief both depend on it.
bool MarcheOuChateau(const ClsJeuPerso& c) {
    const ClsJeuFief* f = Fief(c);
    return (f != nullptr && f->Marches.Count() > 0) || ChateauDebout(c.NumeroFief);
}

std::string N(double v) { return ModIA::interne::Nombre(v); }

// The fight steps of "Attaquer Ennemi", from the full-attack test on.
void Attaquer_Ennemi(int32_t i, ClsJeuPerso& c) {
    // A new fight starts only at full attack strength and outside combat. Otherwise the turn ends
    // here with no order.
    if (c.Definir_Attaque() != c.Definir_MaxAttaque() || c.EnCombat()) {
        Tracer(i, "plan.attaquer.repos");
        return;
    }
    Tracer(i, "plan.attaquer.perso");
    ModIA::Attaquer_Perso_Proche(i, false, false, false, false);
    if (c.NombreSoldats > 0) ModDialogue::Ordonner_Soldats(i, -1, -1, false, false, false, false);
    // Still out of combat after looking for a nearby character, it falls back on the general
    // aggressive behaviour.
    if (!c.EnCombat()) ModIA::Comportement_Agressif(i);
}

}  // namespace

// Despite looking like a plain query, this can write NumeroIA. The pointer it returns leads into
// the plan store's vector, so it must not be kept across a reload of the list.
const ClsJeuIA2* ModIA2::Plan_Perso(int32_t i) {
    auto& e = E();
    if (!e.PlansIA || !e.Persos.Contient(i)) return nullptr;
    ModIA2& store = *e.PlansIA;
    ClsJeuPerso& c = e.Persos(i);
    // Turns an index into a plan, or nullptr when it is out of range or the plan has no epoch. The
    // second test rejects the blank entry of an empty list.
    const auto plan = [&](int32_t n) -> const ClsJeuIA2* {
        return n >= 0 && static_cast<size_t>(n) < store.IAs.size() && store.IAs[static_cast<size_t>(n)].NombreEpoques() > 0
                   ? &store.IAs[static_cast<size_t>(n)]
                   : nullptr;
    };
    if (c.Definir_Empereur()) {
        // Without the emperor's plan, the emperor keeps following its own.
        if (const ClsJeuIA2* p = plan(store.Chercher_IA(kPlanEmpereur))) return p;
    }
    const ClsJeuIA2* indexe = plan(c.NumeroIA);
    // The index counts only while the plan it points at still bears the character's file name. If
    // a reload moves that plan from 3 to 4, index 3 now names another plan, the comparison fails,
    // and the lookup below stores 4.
    if (indexe != nullptr && ostra::EgalSansCasse(indexe->Nom, c.FichierIA)) return indexe;
    // An index never taken for this file (a character of a saved world, a plan list reloaded since):
    // the plan is looked up by name, and the index kept when the name is not loaded.
    const int16_t n = store.Chercher_IA(c.FichierIA);
    if (const ClsJeuIA2* p = plan(n)) {
        c.NumeroIA = n;
        return p;
    }
    // The name is not loaded: the plan at the old index serves even though its name differs, or
    // nullptr if that index gives none.
    return indexe;
}

namespace {

// What every step of a decision reads: the character c = Persos(i), its house H and its AI slot k, the
// type T of its house for the plans and what that type makes.
struct Tour {
    int32_t i;
    EtatJeu& e;
    ostra::EtatIA& ia;
    const ClsJeuParam& Pr;
    ClsJeuPerso& c;
    ClsJeuBatiment& H;
    size_t k;
    // T and produit are read once, when the Tour is built. After the house is founded or
    // demolished they describe the former one, so a step that does this must end the turn.
    int32_t T;
    // Negative when the house makes no resource; the steps test it before using it as an index.
    int32_t produit;

    // The steps, in the order a decision takes them; each but the last answers true when it decided
    // the turn.
    bool Viser_Batiment(bool SansConstruction) const;
    bool Produire_Maison() const;
    bool Viser_Ressource() const;
    bool Viser_Objet() const;
    void Suivre_Etapes() const;
};

// 6. The building goal.
// True when the step decided the turn (as every step below).
bool Tour::Viser_Batiment(bool SansConstruction) const {
    // A reference into the goal array, so clearing b clears the stored goal. The calls below can
    // change it too, since Fabriquer_Ressource may set another building as the goal.
    int16_t& b = ia.BatimentVise[k];
    if (b >= 0 && !TypeValide(b)) b = -1;
    // The goal counts as reached when the standing house has that type. It is then passed over,
    // not cleared, so losing the house brings the same goal back into play.
    if (b >= 0 && !(H.Visible() && ModIA::interne::TypeMaison(H) == b)) {
        if (c.PeutConstruire_Maison(b, Pr)) {
            // The old house is emptied before a foundation replaces it. A false answer means the
            // owner is still on the way home, and the next decision tries again.
            if (!ModIA2::Vider_Maison(i)) {
                Tracer(i, "plan.batiment.vider", [&] { return "type=" + std::to_string(b); });
                return true;
            }
            if (SansConstruction) {
                Tracer(i, "plan.batiment.attendre", [&] { return "type=" + std::to_string(b); });
                return true;
            }
            int32_t x = 0, y = 0;
            if (ModIA::Placer_Maison(i, x, y, b)) {
                ia.PositionNouvelleMaisonX = x;
                ia.PositionNouvelleMaisonY = y;
                Tracer(i, "plan.batiment.fonder", [&] { return "type=" + std::to_string(b) + " x=" + std::to_string(x) + " y=" + std::to_string(y); });
                // The character's one house object is reused for the new building, which is why
                // its contents had to be taken out first.
                H.Creer(x, y, b, i, Pr);
            } else {
                Tracer(i, "plan.batiment.sans_site", [&] { return "type=" + std::to_string(b); });
            }
            // The turn is spent even when no site was found; the goal stays set and the search is
            // repeated at a later decision.
            return true;
        }
        for (int32_t r = 0; r < Pr.NombreRessources; ++r) {
            const int32_t prix = Pr.Batiment_PrixRessource(b, r);
            // The first resource that falls short is dealt with alone. With a price of 30 and 12
            // held, the request is for 30, the total to own, because Obtenir_Ressource works out
            // the missing 18 itself when it buys.
            if (prix > c.Definir_ressources(r)) {
                Tracer(i, "plan.batiment.ressource", [&] { return "type=" + std::to_string(b) + " ressource=" + std::to_string(r) +
                                                         " prix=" + std::to_string(prix); });
                ModIA2::Obtenir_Ressource(i, static_cast<int16_t>(r), prix);
                return true;
            }
        }
        // Reached when each resource covers its price yet the building still cannot be built. The
        // turn ends without a new order and the goal is kept.
        Tracer(i, "plan.batiment.argent", [&] { return "type=" + std::to_string(b) + " argent=" + N(c.Definir_Argent()); });
        return true;
    }
    return false;
}

// 7. Its house's production: fetch a gatherable raw material, then take it home.
bool Tour::Produire_Maison() const {
    const int32_t m = MatierePremiere(T);
    // As long as the house stands and its product is below the character's maximum, this step
    // takes the turn, so the resource goal, the object goal and the plan wait until the product is
    // full.
    if (m != -1 && Recoltable(m) && produit >= 0 && c.Definir_ressources(produit) < c.Definir_MaxRessources(produit) &&
        H.Visible()) {
        // One unit or less sends the character out to gather; anything above that is carried home.
        // The length of a trip is not decided here, since Executer_Plan leaves a gathering
        // character alone.
        if (c.Definir_ressources(m) <= 1) {
            Tracer(i, "plan.production.recolter", [&] { return "ressource=" + std::to_string(m); });
            ModIA::Aller_Recolter(i, static_cast<int16_t>(m));
        } else {
            Tracer(i, "plan.production.rentrer", [&] { return "ressource=" + std::to_string(m); });
            ModIA::Rentrer_Maison(i);
        }
        return true;
    }
    return false;
}

// 8. The resource goal.
bool Tour::Viser_Ressource() const {
    const int16_t R = ia.RessourceVisee[k];
    if (R >= 0) {
        const int16_t q = ia.QuantiteVisee[k];
        // Validity is tested first because the amount held is looked up by R. An invalid goal is
        // dropped just like one that is met, and the turn ends in both cases.
        if (!RessourceValide(R) || q <= c.Definir_ressources(R)) {
            Tracer(i, "plan.ressource.atteinte", [&] { return "ressource=" + std::to_string(R); });
            ia.RessourceVisee[k] = -1;
            return true;
        }
        if (Recoltable(R)) {
            Tracer(i, "plan.ressource.recolter", [&] { return "ressource=" + std::to_string(R) + " quantite=" + std::to_string(q); });
            // For a gatherable resource the order to gather is simply repeated until the quantity
            // is reached.
            ModIA::Aller_Recolter(i, R);
        } else if (!(produit == R && H.Visible())) {
            // A trip to the castle is left to finish; asking for the resource again could replace
            // it with another order before arrival.
            if (c.Action == ActionsPerso::RentrerChateau || c.Action == ActionsPerso::AllerChateau) {
                Tracer(i, "plan.ressource.en_route", [&] { return "action=" + std::to_string(c.Action); });
                return true;
            }
            Tracer(i, "plan.ressource.obtenir", [&] { return "ressource=" + std::to_string(R) + " quantite=" + std::to_string(q); });
            ModIA2::Obtenir_Ressource(i, R, q);
        } else if (!c.DansSaMaison) {
            // From here on the character's own standing house makes R, so production needs it
            // indoors.
            Tracer(i, "plan.ressource.rentrer", [&] { return "ressource=" + std::to_string(R); });
            ModIA::Rentrer_Maison(i);
        } else {
            const int32_t m = MatierePremiere(T);
            // Either the house needs no raw material or at least one unit is in hand. No order is
            // given, so the character stays inside.
            if (m < 0 || c.Definir_ressources(m) >= 1) {
                Tracer(i, "plan.ressource.produire", [&] { return "ressource=" + std::to_string(R); });
                return true;
            }
            Tracer(i, "plan.ressource.matiere", [&] { return "ressource=" + std::to_string(m); });
            // Fetching the raw material takes over the resource goal. Once that is settled,
            // whoever wanted R has to ask for it again, normally the building goal or a plan step.
            ModIA2::Obtenir_Ressource(i, static_cast<int16_t>(m), Pr.PersosMaxRessources);
        }
        return true;
    }
    return false;
}

// 9. The object goal.
bool Tour::Viser_Objet() const {
    const int16_t O = ia.ObjetVise[k];
    if (O >= 0) {
        const int16_t Q = ia.QuantiteVisee[k];
        if (c.Action == ActionsPerso::FabriquerObjet) return true;
        if (!ObjetValide(O) || c.Objet_NombreType(O) >= Q) {
            // The goal is met (or names nothing): it is cleared, so the next decision reaches the plan.
            Tracer(i, "plan.objet.atteint", [&] { return "objet=" + std::to_string(O); });
            ia.ObjetVise[k] = -1;
            return true;
        }
        if (!H.Visible()) {
            Tracer(i, "plan.objet.fabriquer", [&] { return "objet=" + std::to_string(O); });
            ModIA2::Fabriquer_Objet(i, O, Q);
        } else if (!c.DansSaMaison) {
            Tracer(i, "plan.objet.fabriquer", [&] { return "objet=" + std::to_string(O); });
            ModIA2::Fabriquer_Objet(i, O, Q);
            // Fabriquer_Objet may only record a goal without sending the character anywhere. If it
            // is idle afterwards, it goes home, where the branches below can act.
            if (c.Inactif()) ModIA::Rentrer_Maison(i);
        } else if (!H.Fabrique) {
            // The house makes no objects, so it has to give way to a workshop. Money and stock are
            // taken out before it is demolished.
            if (!ModIA2::Vider_Maison(i)) return true;
            Tracer(i, "plan.objet.demolir", [&] { return "objet=" + std::to_string(O); });
            H.Demolir(c, Pr, true);
            // A whole new decision runs on the world without the house and builds its own Tour,
            // since T and produit here are out of date.
            ModIA2::Executer_Plan(i, false);
            // Whatever building goal the nested decision left is dropped. The object goal is not
            // touched here, and pursuing it can set a workshop as the goal again.
            ia.BatimentVise[k] = -1;
        } else {
            for (int32_t n = 0; n < NombreObjetsFabriques(T); ++n) {
                // n is the object's place in the list of what this house type makes; stock and
                // crafting are addressed by that place, not by the object type O.
                if (ObjetFabrique(T, n) != O) continue;
                const auto kn = static_cast<int16_t>(n);
                if (H.Stock_Objets(n) != 0) {
                    Tracer(i, "plan.objet.prendre", [&] { return "objet=" + std::to_string(O); });
                    c.Objet_Ramasser_Maison(kn, H, Pr, 1);
                    // The goal ends after one object, whatever the quantity. If a plan step wants
                    // 3 and the character now has 1, that step is still unmet and sets the goal
                    // again.
                    ia.ObjetVise[k] = -1;
                } else if (c.PeutConstruire_Objet(kn, H, Pr)) {
                    Tracer(i, "plan.objet.creer", [&] { return "objet=" + std::to_string(O); });
                    c.Creer_Objet(kn);
                } else {
                    Tracer(i, "plan.objet.fabriquer", [&] { return "objet=" + std::to_string(O); });
                    // The object cannot be made yet, so Fabriquer_Objet looks for what is missing:
                    // a team-mate's stock, a resource or a workshop.
                    ModIA2::Fabriquer_Objet(i, O, Q);
                }
                break;
            }
        }
        return true;
    }
    return false;
}

// 10. The plan's steps for the fief's epoch.
void Tour::Suivre_Etapes() const {
    const ClsJeuIA2* plan = ModIA2::Plan_Perso(i);
    ClsJeuFief* fief = Fief(c);
    // Stored before the plan is tested, so the epoch is up to date even for a character without a
    // plan. A character without a fief counts as being in epoch 0.
    ia.EpoquePlan = fief != nullptr ? fief->Epoque : 0;
    if (plan == nullptr) {
        Tracer(i, "plan.aucun", [&] { return c.FichierIA; });
        return;
    }
    const int16_t ep = ia.EpoquePlan;
    const int16_t n = plan->Definir_NombreEtapes(ep);
    // Within the walk, "continue" means that the step is met, cannot be used or needs no turn, and
    // "return" means that it took the turn. Nothing remembers the step reached: each decision
    // starts again from step 0, so an early step that becomes unmet takes priority again.
    for (int16_t s = 0; s < n; ++s) {
        // What v stands for depends on the category: a resource, a building type, an object or a
        // mode number.
        const int16_t v = plan->Definir_Valeur(ep, s);
        const int16_t q = plan->Definir_Quantite(ep, s);
        const auto etape = [s] { return "etape=" + std::to_string(s); };
        switch (plan->Definir_Categorie(ep, s)) {
            case ClsJeuIA2::CategorieRessource:
                // With 50 wanted, 49 held makes the step act and 50 passes it. An invalid resource
                // is skipped, so it cannot block the steps after it.
                if (!RessourceValide(v) || c.Definir_ressources(v) >= q) continue;
                Tracer(i, "plan.etape.ressource", [&] { return etape() + " ressource=" + std::to_string(v) + " quantite=" + std::to_string(q); });
                ModIA2::Obtenir_Ressource(i, v, q);
                return;
            case ClsJeuIA2::CategorieBatiment:
                if (!TypeValide(v) || T == v || ia.BatimentVise[k] == v) continue;
                Tracer(i, "plan.etape.batiment", [&] { return etape() + " type=" + std::to_string(v); });
                ModIA2::Preparer_Batiment(i, v);
                return;
            case ClsJeuIA2::CategorieObjet:
                if (!ObjetValide(v) || c.Objet_NombreType(v) >= q) continue;
                Tracer(i, "plan.etape.objet", [&] { return etape() + " objet=" + std::to_string(v) + " quantite=" + std::to_string(q); });
                ModIA2::Fabriquer_Objet(i, v, q);
                return;
            // Each path through this case returns, so steps placed after it in the same epoch are
            // not reached.
            case ClsJeuIA2::CategorieTravailler: {
                const int32_t f = c.NumeroFief;
                if (!H.Visible()) {
                    // This only sets the goal; Viser_Batiment pays for the house and founds it in
                    // later decisions.
                    ia.BatimentVise[k] = ModIA::Choisir_TypeBatiment(i, f, -1);
                    Tracer(i, "plan.travailler.batir", [&] { return etape() + " type=" + std::to_string(ia.BatimentVise[k]); });
                    return;
                }
                if (!MarcheOuChateau(c)) {
                    Tracer(i, "plan.travailler.sans_marche", [&] { return etape(); });
                    ModIA::Comportement_Agressif(i);
                    return;
                }
                // The house is improved on the AI's own choice only when the plan names no
                // building for this epoch; otherwise the plan's building stands.
                if (!plan->Definir_BatimentDefini(ep)) {
                    // Asks for a type one level above the present house: from level 2, a level 3
                    // building.
                    const int16_t choix = ModIA::Choisir_TypeBatiment(i, f, NiveauDuType(T) + 1);
                    ia.BatimentVise[k] = choix;
                    if (choix >= 0) {
                        // The building's epoch number is one higher than the plan's count. A
                        // building numbered 2 gives 1 and is allowed once the fief's epoch is 1.
                        if (Pr.Batiment_NoEpoque(choix) - 1 <= ia.EpoquePlan) {
                            Tracer(i, "plan.travailler.agrandir", [&] { return etape() + " type=" + std::to_string(choix); });
                            return;
                        }
                        // The choice belongs to a later epoch. The present type becomes the goal
                        // again, which Viser_Batiment sees as already reached, and the character
                        // goes on to work.
                        ia.BatimentVise[k] = static_cast<int16_t>(T);
                    }
                }
                Tracer(i, "plan.travailler", [&] { return etape(); });
                ModIA::Approvisionner_Atelier(i);
                ModIA::Routine_Ouvrier(i);
                return;
            }
            case ClsJeuIA2::CategoriePatrouiller:
                Tracer(i, "plan.patrouiller", [&] { return etape(); });
                // Three rounds of the behaviour in one decision. Like the work step, patrolling
                // ends the walk unconditionally.
                for (int fois = 0; fois < 3; ++fois) ModIA::Comportement_Agressif(i);
                return;
            case ClsJeuIA2::CategorieAttaquerEnnemi:
            case ClsJeuIA2::CategorieAttaquerDonjon: {
                const bool donjon = plan->Definir_Categorie(ep, s) == ClsJeuIA2::CategorieAttaquerDonjon;
                // Once the first entry of the victory list is set, attacks are replaced by the
                // general aggressive behaviour. The list may be empty, hence the test before the
                // index.
                if (!e.VictoiresJoueurs.empty() && e.VictoiresJoueurs[0]) {
                    Tracer(i, "plan.attaquer.victoire", [&] { return etape(); });
                    ModIA::Comportement_Agressif(i);
                    return;
                }
                // The castle is tried first, under the same conditions as Attaquer_Ennemi. If this
                // puts the character in combat, the call below finds it so and gives no further
                // order.
                if (donjon && c.Definir_Attaque() == c.Definir_MaxAttaque() && !c.EnCombat()) {
                    Tracer(i, "plan.attaquer.donjon", [&] { return etape(); });
                    ModIA::Attaquer_Chateau_Proche(i, false, false, false, false);
                    if (c.NombreSoldats > 0) ModDialogue::Ordonner_Soldats(i, -1, -1, false, false, false, false);
                }
                Attaquer_Ennemi(i, c);
                return;
            }
            // Modes 0, 1 and 7 to 10 set a flag and let the walk go on, so the flag already holds
            // for later steps of this decision. Modes 2 to 6 end the turn only if something was
            // really given or used.
            case ClsJeuIA2::CategorieChangerMode: {
                bool fin = false;
                switch (v) {
                    case 0: c.IA_Pacifique = true; break;
                    case 1: c.IA_Pacifique = false; break;
                    // The three flags are money, resources and objects: mode 2 gives all of them,
                    // modes 3, 4 and 5 one each.
                    case 2: fin = ModIA2::Donner_Chef(i, true, true, true); break;
                    case 3: fin = ModIA2::Donner_Chef(i, true, false, false); break;
                    case 4: fin = ModIA2::Donner_Chef(i, false, true, false); break;
                    case 5: fin = ModIA2::Donner_Chef(i, false, false, true); break;
                    case 6: fin = ModIA2::Utiliser_Invocation(i); break;
                    case 7: c.IA_Protecteur = true; break;
                    case 8: c.IA_Protecteur = false; break;
                    case 9: c.IA_Egoiste = true; break;
                    case 10: c.IA_Egoiste = false; break;
                    default: break;
                }
                if (fin) {
                    Tracer(i, "plan.mode.fin", [&] { return etape() + " mode=" + std::to_string(v); });
                    return;
                }
                continue;
            }
            case ClsJeuIA2::CategorieGagnerArgent:
                // q is an amount of money here and v the type of building to earn it in. With 500
                // wanted, 320 held keeps the step active.
                if (c.Definir_Argent() >= q) continue;
                if (H.Visible() && T == v) {
                    if (MarcheOuChateau(c)) {
                        Tracer(i, "plan.argent.travailler", [&] { return etape(); });
                        ModIA::Routine_Ouvrier(i);
                    } else {
                        Tracer(i, "plan.argent.sans_marche", [&] { return etape(); });
                        ModIA::Comportement_Agressif(i);
                    }
                } else if (TypeValide(v)) {
                    Tracer(i, "plan.argent.batiment", [&] { return etape() + " type=" + std::to_string(v); });
                    ModIA2::Preparer_Batiment(i, v);
                } else {
                    // Without a valid building type there is no way to earn the money, so the step
                    // is passed over.
                    continue;
                }
                return;
            default:
                continue;
        }
    }
    // Each step was met or passed over; the character gets no order from its plan this time.
    Tracer(i, "plan.fini");
}

}  // namespace

void ModIA2::Executer_Plan(int32_t i, bool SansConstruction) {
    auto& e = E();
    auto& ia = IA();
    const ClsJeuParam& Pr = PIA2Executeur();
    // Character and house share the same index, and both must exist before the references below
    // are taken.
    if (!e.Persos.Contient(i) || !e.Maisons.Contient(i)) return;
    ModIA::interne::Assurer(i);
    ClsJeuPerso& c = e.Persos(i);
    ClsJeuBatiment& H = e.Maisons(i);
    const size_t k = K(i);

    // 1. to 4.: retaliation, needs, busy states, the surplus sale.
    ModIA::Riposter(i);
    // Needs are not looked at while an object is being made or the character is walking to a
    // resource, so they do not interrupt that work.
    if (c.Action != ActionsPerso::FabriquerObjet && c.Action != ActionsPerso::AllerRessource) ModIA::Besoins_Plan(i);
    // Read only now, so that an action started by the retaliation or the needs counts as busy in
    // the test below.
    const int16_t a = c.Action;
    if (c.EnCombat() || a == ActionsPerso::Recolter || a == ActionsPerso::AllerRessource || a == ActionsPerso::Produire ||
        a == ActionsPerso::FabriquerObjet || a == ActionsPerso::PreparerService) {
        Tracer(i, "plan.occupe", [&] { return "action=" + std::to_string(a); });
        return;
    }
    ModIA::Vendre_Surplus(i);

    // 5. Its house to build up or repair.
    if (H.Visible() && H.MaxVie > H.Vie) {
        // A house below full strength comes before the goals and the plan: the owner goes home and
        // the turn ends.
        Tracer(i, "plan.maison.reparer", [&] { return "vie=" + N(H.Vie) + " max=" + std::to_string(H.MaxVie); });
        ModIA::Rentrer_Maison(i);
        return;
    }

    const int32_t T = ModIA::interne::TypeMaison(H);
    const Tour t{i, e, ia, Pr, c, H, k, T, Produit(T)};
    // The order of this chain is the priority of the goals. Evaluation stops at the first step
    // that answers true, so at most one of them takes the turn and the plan is read only when all
    // four decline.
    if (t.Viser_Batiment(SansConstruction) || t.Produire_Maison() || t.Viser_Ressource() || t.Viser_Objet()) return;
    t.Suivre_Etapes();
}

// Tries the ways of getting r in a fixed order: gather it, make it if the money is short, buy it
// where the character stands, walk to a supplier, walk to a market or castle, and lastly make it.
// q is the total to own, not the amount to add.
void ModIA2::Obtenir_Ressource(int32_t i, int16_t r, double q) {
    auto& e = E();
    auto& ia = IA();
    const ClsJeuParam& Pr = PIA2Executeur();
    ClsJeuPerso& c = e.Persos(ModIA::interne::Assurer(i));
    const size_t k = K(i);
    if (!RessourceValide(r)) return;
    if (Recoltable(r)) {
        ModIA::Aller_Recolter(i, r);
        ia.RessourceVisee[k] = r;
        ia.QuantiteVisee[k] = Arrondi16(q);
        return;
    }
    // The price is that of the whole q, whatever is already held, and the money must exceed it. At
    // 2 apiece, 50 units cost 100: with 100 in hand the character makes them, with 101 it tries to
    // buy.
    if (Pr.Ressources_PrixVente(r) * q >= c.Definir_Argent()) {
        Fabriquer_Ressource(i, r, q);
        return;
    }
    // Taking the character out of an empty shop can send it once more through these steps, never more.
    for (int passe = 0; passe < 2; ++passe) {
        // Covers a character inside a building or on its way into one; it buys there or turns to
        // making the resource, and no new walk to a supplier starts.
        if (c.DansSonChateau || c.DansUneMaison || c.DansUnChateau || c.Action == ActionsPerso::VisiterMaison ||
            c.Action == ActionsPerso::RentrerChateau) {
            ClsJeuBatiment* ici =
                c.DansUneMaison && e.Maisons.Contient(c.IndiceMaison) ? &e.Maisons(c.IndiceMaison) : nullptr;
            if (ici != nullptr && ici->Magasin) {
                if (ici->Definir_Stock() < 1) {
                    // Leaving the empty shop changes the test above, so the second pass may find
                    // the character outside and go on to look for another supplier.
                    c.DansUneMaison = false;
                    continue;
                }
                Tracer(i, "obtenir.acheter_magasin", [&] { return "maison=" + std::to_string(c.IndiceMaison); });
                // Only the missing part is bought: 30 for a q of 50 with 20 held.
                ici->Acheter(q - c.Definir_ressources(r), c, Pr, false);
            } else {
                ClsJeuFief* f = Fief(c);
                const bool marche = ici != nullptr && ici->Marche != 0;
                // The fief must hold the whole q, and the character must be in its own castle, in
                // a market or in another castle.
                if (f != nullptr && f->Definir_ressources(r) >= q && (c.DansSonChateau || marche || c.DansUnChateau)) {
                    Tracer(i, "obtenir.acheter_fief", [&] { return "ressource=" + std::to_string(r); });
                    f->Acheter(r, q - c.Definir_ressources(r), c, Pr, false);
                } else {
                    Fabriquer_Ressource(i, r, q);
                    return;
                }
            }
            // A purchase closes the goal. If the amount is still short, the building goal or plan
            // step that needed it asks again at a later decision.
            ia.RessourceVisee[k] = -1;
            return;
        }
        break;
    }
    int32_t trouve = -1;
    if (ModIA::Chercher_Fournisseur(c, i, r, 0, 0, trouve)) {
        ia.PositionNouvelleMaisonX = trouve;
        if (trouve >= 0) {
            Tracer(i, "obtenir.fournisseur", [&] { return "maison=" + std::to_string(trouve); });
            ModIA::Aller_Maison(i, trouve);
        }
    } else {
        ia.PositionNouvelleMaisonX = trouve;
        const ClsJeuFief* f = Fief(c);
        // The fief's stock must be above q, where buying on the spot accepts exactly q.
        if (f != nullptr && f->Definir_ressources(r) > q && MarcheOuChateau(c)) {
            Tracer(i, "obtenir.marche", [&] { return "ressource=" + std::to_string(r); });
            ModIA::Aller_Marche_Ou_Chateau(i, true);
        } else {
            Fabriquer_Ressource(i, r, q);
            return;
        }
    }
    // The goal is kept during the walk. Viser_Ressource then calls this method again, and once the
    // character is inside, the purchase branch above can finish the job.
    ia.RessourceVisee[k] = r;
    ia.QuantiteVisee[k] = Arrondi16(q);
}

// Picks the link of the production chain that can be worked on now and makes that the goal, which
// may be a raw material of r and not r itself.
void ModIA2::Fabriquer_Ressource(int32_t i, int16_t r, double q) {
    auto& ia = IA();
    const ClsJeuParam& Pr = PIA2Executeur();
    ClsJeuPerso& c = E().Persos(ModIA::interne::Assurer(i));
    if (!RessourceValide(r)) return;
    int32_t x = r;
    // A chain of raw materials is at most as long as the resource table (a loop in the data ends there).
    for (int32_t pas = 0; pas < Pr.NombreRessources; ++pas) {
        const int32_t m = MatiereRessource(x);
        // Say 7 is made from 5 and 5 from 2, with 10 wanted. Holding neither material, x goes from
        // 7 to 5 to 2 and stops because 2 has none. Holding 10 of resource 5, it stops at once on
        // 7, which can then be made.
        if (!RessourceValide(m) || c.Definir_ressources(m) >= q) break;
        x = m;
    }
    if (Recoltable(x)) {
        Tracer(i, "fabriquer.recolter", [&] { return "ressource=" + std::to_string(x); });
        ModIA::Aller_Recolter(i, static_cast<int16_t>(x));
    } else {
        for (int16_t t = 0; t < Pr.NombreTypeBatiments; ++t) {
            // The first type in table order that makes x becomes the building goal, replacing any
            // earlier one.
            if (Produit(t) == x) {
                Tracer(i, "fabriquer.batiment", [&] { return "ressource=" + std::to_string(x) + " type=" + std::to_string(t); });
                ia.BatimentVise[K(i)] = t;
                break;
            }
        }
    }
    // The goal is x, with the full q for whichever link was chosen. When it is met and r is
    // requested again, the walk stops one link higher.
    ia.RessourceVisee[K(i)] = static_cast<int16_t>(x);
    ia.QuantiteVisee[K(i)] = Arrondi16(q);
}

// Looks first for finished objects in the team's workshops, then in the character's own, and only
// then sets the object goal and goes after what is needed to make one.
void ModIA2::Fabriquer_Objet(int32_t i, int16_t o, double q) {
    auto& e = E();
    auto& ia = IA();
    const ClsJeuParam& Pr = PIA2Executeur();
    ClsJeuPerso& c = e.Persos(ModIA::interne::Assurer(i));
    const size_t k = K(i);
    if (c.Action == ActionsPerso::VisiterMaison || !ObjetValide(o)) return;
    // The money needed is the price of one object, because a visit buys one at a time.
    if (c.Definir_Argent() >= Pr.Objet_PrixVente(o)) {
        // Houses and characters are read with the same index, so the scan stops at the shorter of
        // the two tables.
        const int32_t dernier = std::min(e.Maisons.Dernier(), e.Persos.Dernier());
        for (int32_t h = 0; h <= dernier; ++h) {
            ClsJeuBatiment& B = e.Maisons(h);
            if (!B.Fabrique || !B.Visible() || e.Persos(h).NumeroEquipe != c.NumeroEquipe) continue;
            double stock = 0;
            int32_t premier = -1;
            for (int32_t n = 0; n < NombreObjetsFabriques(B.TypeBatiment); ++n) {
                if (ObjetFabrique(B.TypeBatiment, n) != o) continue;
                // An object can appear in several places of a workshop's list, so the stock is
                // added up over all of them. premier keeps the first place that holds a whole one
                // to take.
                stock += B.Stock_Objets(n);
                if (premier < 0 && B.Stock_Objets(n) >= 1) premier = n;
            }
            // One workshop must hold the full quantity; stocks of different houses are not
            // combined. The first that qualifies in index order is used, not the nearest.
            if (stock < q || premier < 0) continue;
            if (h == i && c.DansSaMaison) {
                Tracer(i, "objet.prendre", [&] { return "maison=" + std::to_string(h); });
                c.Objet_Ramasser_Maison(static_cast<int16_t>(premier), B, Pr, 1);
                ia.ObjetVise[k] = -1;
            } else if (c.DansUneMaison && c.IndiceMaison == h) {
                Tracer(i, "objet.acheter", [&] { return "maison=" + std::to_string(h); });
                c.Objet_Acheter_Maison(static_cast<int16_t>(premier), B, Pr, 1);
                ia.ObjetVise[k] = -1;
            } else {
                Tracer(i, "objet.aller", [&] { return "maison=" + std::to_string(h); });
                // Only the walk is ordered; the object goal is left as it was, and the object is
                // taken or bought once a later decision finds the character there.
                ModIA::Aller_Maison(i, h);
            }
            return;
        }
    }
    if (e.Maisons.Contient(i)) {
        const ClsJeuBatiment& H = e.Maisons(i);
        // Reached when the money is short or no workshop holds the full quantity. A smaller stock
        // in its own workshop is still worth going home for.
        if (H.Fabrique && H.Definir_Stock() > 0) {
            for (int32_t n = 0; n < NombreObjetsFabriques(H.TypeBatiment); ++n) {
                if (ObjetFabrique(H.TypeBatiment, n) == o && H.Stock_Objets(n) > 0) {
                    Tracer(i, "objet.rentrer");
                    ModIA::Rentrer_Maison(i);
                    return;
                }
            }
        }
    }
    ia.ObjetVise[k] = o;
    ia.QuantiteVisee[k] = Arrondi16(q);
    for (int32_t r = 0; r < Pr.NombreRessources; ++r) {
        // The price in resources is that of one object, and the first one short is fetched alone.
        // The object goal set above brings the character back for the next.
        const int16_t prix = Pr.Objet_PrixRessources(o, static_cast<int16_t>(r));
        if (prix > c.Definir_ressources(r)) {
            Tracer(i, "objet.ressource", [&] { return "ressource=" + std::to_string(r) + " prix=" + std::to_string(prix); });
            Obtenir_Ressource(i, static_cast<int16_t>(r), prix);
            return;
        }
    }
    for (int16_t t = 0; t < Pr.NombreTypeBatiments; ++t) {
        if (!Pr.Batiment_Fabrique(t)) continue;
        for (int32_t n = 0; n < NombreObjetsFabriques(t); ++n) {
            if (ObjetFabrique(t, n) == o) {
                Tracer(i, "objet.atelier", [&] { return "type=" + std::to_string(t); });
                // The resources for one object are in hand, so what remains is a workshop: the
                // first type in table order that can make it.
                ia.BatimentVise[k] = t;
                return;
            }
        }
    }
}

void ModIA2::Preparer_Batiment(int32_t i, int16_t t) {
    auto& e = E();
    auto& ia = IA();
    const ClsJeuParam& Pr = PIA2Executeur();
    ClsJeuPerso& c = e.Persos(ModIA::interne::Assurer(i));
    const size_t k = K(i);
    // Cleared first so that the last line can tell whether a raw material had to be sought.
    // Without this, an old goal would keep the building from being chosen.
    ia.RessourceVisee[k] = -1;
    if (!TypeValide(t)) return;
    if (Pr.Batiment_Fabrique(t)) {
        const int32_t epoque = Fief(c) != nullptr ? Fief(c)->Epoque : 0;
        bool fait = false;
        for (int32_t r = 0; r < Pr.NombreRessources && !fait; ++r) {
            // Resources of a later epoch than the fief's are passed over, or the workshop would
            // wait for material that belongs to a later time.
            if (Pr.Ressources_Epoque(r) > epoque) continue;
            for (int32_t n = 0; n < NombreObjetsFabriques(t); ++n) {
                const int16_t o = ObjetFabrique(t, n);
                // One object of the workshop that costs this resource is enough to stock it up to
                // the character's limit. One resource is handled per call; the plan step calls
                // again for the others.
                if (ObjetValide(o) && Pr.Objet_PrixRessources(o, static_cast<int16_t>(r)) > 0 &&
                    c.Definir_ressources(r) < Pr.PersosMaxRessources) {
                    Tracer(i, "batiment.preparer.matiere", [&] { return "ressource=" + std::to_string(r); });
                    Fabriquer_Ressource(i, static_cast<int16_t>(r), Pr.PersosMaxRessources);
                    fait = true;
                    break;
                }
            }
        }
    } else {
        int32_t d = -1;
        if (const int16_t s = Pr.Batiment_Service(t); s != 0) {
            // The service table holds its raw material as text, hence the conversion. A service
            // number outside the table leaves d at -1, and nothing is stocked.
            if (s > 0 && s < Pr.NombreServices) d = ostra::VersEntier32(ostra::Val(Pr.Service_MatierePremiere(s)));
        } else if (Produit(t) >= 0) {
            d = MatiereRessource(Produit(t));
        }
        if (RessourceValide(d) && c.Definir_ressources(d) < c.Definir_MaxRessources(d)) {
            Tracer(i, "batiment.preparer.matiere", [&] { return "ressource=" + std::to_string(d); });
            Fabriquer_Ressource(i, static_cast<int16_t>(d), c.Definir_MaxRessources(d));
        }
    }
    // With a maximum of 100 and 40 held, a resource goal was just set and the building waits. A
    // later call that finds 100 in hand leaves the goal at -1 and chooses t.
    if (ia.RessourceVisee[k] == -1) ia.BatimentVise[k] = t;
}

bool ModIA2::Vider_Maison(int32_t i) {
    auto& e = E();
    const ClsJeuParam& Pr = PIA2Executeur();
    ClsJeuPerso& c = e.Persos(ModIA::interne::Assurer(i));
    if (!e.Maisons.Contient(i)) return true;
    ClsJeuBatiment& H = e.Maisons(i);
    if (!H.Visible()) return true;
    // Nothing to fetch: no money, and either no stock or a house whose Service is -1. Testing this
    // first spares the owner a walk home.
    if (H.Argent <= 0 && (H.Definir_Stock() <= 0 || H.Service == -1)) return true;
    if (!c.DansSaMaison) {
        Tracer(i, "vider.rentrer");
        ModIA::Rentrer_Maison(i);
        return false;
    }
    Tracer(i, "vider", [&] { return "argent=" + N(H.Argent) + " stock=" + N(H.Definir_Stock()); });
    // Money comes out of any kind of house. What follows depends on the kind: a shop gives its
    // stock, a workshop its objects, and another house nothing more.
    H.Transfert_Argent_Prendre(0, c, true);
    if (H.Magasin) {
        H.Transfert_Stock_Prendre(0, c, Pr, true);
        return true;
    }
    if (!H.Fabrique) return true;
    // Objects that do not fit in the inventory stay behind, and the answer is still true, so the
    // caller goes on with its demolition or building.
    for (int32_t n = 0; n < NombreObjetsFabriques(H.TypeBatiment); ++n) {
        // One object per pass; the inventory's size bounds the passes.
        for (int32_t fois = 0; fois < c.Nombre_Objets_Inventaire() && !c.Inventaire_Plein() && H.Stock_Objets(n) >= 1; ++fois)
            c.Objet_Ramasser_Maison(static_cast<int16_t>(n), H, Pr, 1);
    }
    return true;
}

bool ModIA2::Donner_Chef(int32_t i, bool Argent, bool Ressources, bool Objets) {
    auto& e = E();
    const ClsJeuParam& Pr = PIA2Executeur();
    ClsJeuPerso& c = e.Persos(ModIA::interne::Assurer(i));
    int32_t dest = -1;
    if (c.Invocation()) {
        if (e.Persos.Contient(c.NumeroChef)) {
            const ClsJeuPerso& chef = e.Persos(c.NumeroChef);
            // A summoned character gives only to its chief, who must be alive, within 1024 and
            // either visible or in his own house. There is no other candidate.
            if (chef.Vivant() && ModCombat::Distance_Persos(c, chef) <= 1024 && (chef.Visible() || chef.DansSaMaison))
                dest = c.NumeroChef;
        }
    } else {
        const int32_t dernier = e.IndiceDernierPerso;
        for (int32_t n = 0; n <= dernier; ++n) {
            // Team-mates are drawn at random, not scanned. Each hit replaces the one before, so
            // the last one drawn receives the gift, and a run without a hit leaves nobody.
            const auto j = static_cast<int32_t>(ostra::Int(Tirage() * dernier));
            if (e.Persos.Contient(j) && ModCombat::Meme_Equipe(c, e.Persos(j))) dest = j;
        }
    }
    if (dest < 0) return false;
    const ClsJeuPerso& d = e.Persos(dest);
    bool choisi = false;
    if (Argent && c.Definir_Argent() >= 1) {
        c.ArgentSelectionne = c.Definir_Argent();
        choisi = true;
    }
    if (Ressources) {
        for (int32_t r = 0; r < Pr.NombreRessources; ++r) {
            // One resource that the character has and the receiver has room for is enough to
            // select all of them, which is why the loop stops at the first.
            if (c.Definir_ressources(r) >= 1 && d.Definir_MaxRessources(r) - d.Definir_ressources(r) > 1) {
                c.Ressources_Prendre_Tout();
                choisi = true;
                break;
            }
        }
    }
    if (Objets) {
        int32_t occupes = 0;
        for (int16_t s = 0; s < c.Nombre_Objets_Inventaire(); ++s)
            if (c.Objet_Inventaire_Actif(s)) ++occupes;
        // At least two occupied slots are required, so giving one object away does not empty the
        // inventory.
        if (occupes > 1 && !d.Inventaire_Plein()) {
            c.Objet_Prendre_Premier();
            choisi = true;
        }
    }
    // With nothing selected the character is not sent, and the plan goes on to its next step.
    if (!choisi) return false;
    Tracer(i, "donner", [&] { return "a=" + std::to_string(dest); });
    c.Aller_Donner(dest);
    return true;
}

bool ModIA2::Utiliser_Invocation(int32_t i) {
    ClsJeuPerso& c = E().Persos(ModIA::interne::Assurer(i));
    const ClsJeuParam& Pr = PIA2Executeur();
    for (int16_t s = 0; s < c.Nombre_Objets_Inventaire(); ++s) {
        if (!c.Objet_Inventaire_Actif(s)) continue;
        const int16_t o = c.Objet_Inventaire_Type(s);
        // A negative value marks an object that summons nothing.
        if (!ObjetValide(o) || Pr.Objet_Invocation(o) < 0) continue;
        c.Objet_Equiper(s, Pr, true, false);
        // Whether the object was really put to use is read back from the character. If not, the
        // next slot is tried.
        if (c.NumeroObjetUtilise >= 0) {
            Tracer(i, "invocation", [&] { return "objet=" + std::to_string(o); });
            return true;
        }
    }
    return false;
}
