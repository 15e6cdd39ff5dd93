// The AI driver: set-up of a game's AI, the per-character arrays, the rotation of the AI tick and the
// decision of one character.
#include "ai/ModIA.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>

#include "ai/ClsSurJeu.h"
#include "ai/ClsSurPerso.h"
#include "ai/ModIA2.h"
#include "ai/ModIAInterne.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuFief.h"
#include "platform/script/ClsScriptControl.h"
#include "world/state/ClsJeuBatiment.h"

namespace ModIA {

namespace interne {

ostra::EtatIA& IA() { return ostra::Etat().IA; }

int32_t Assurer(int32_t i) {
    auto& e = ostra::Etat();
    if (i < 0 || i >= e.Persos.Nombre()) throw ostra::ErreurIndice("Persos", i, 0, e.Persos.Dernier());
    // A character added without the resize the AI needs: the arrays catch up before it is read.
    if (i >= e.IA.Taille()) Redimensionner_IA(e.Persos.Nombre());
    return i;
}

int16_t TypeMaison(const ClsJeuBatiment& h) { return h.MaxVie > 0 ? h.TypeBatiment : int16_t{-1}; }

std::string Nombre(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

double Tirage() { return static_cast<double>(ostra::Hasard::Rnd()); }

namespace {
const ClsJeuParam& P() { return *ostra::Etat().Parametres; }
}  // namespace

bool TypeValide(int32_t t) { return t >= 0 && t < P().NombreTypeBatiments; }
bool RessourceValide(int32_t r) { return r >= 0 && r < P().NombreRessources; }
bool ObjetValide(int32_t o) { return o >= 0 && o < P().NombreObjets; }
bool Recoltable(int32_t r) { return RessourceValide(r) && P().Ressources_Recoltable(static_cast<int16_t>(r)); }

int32_t Produit(int32_t t) { return TypeValide(t) ? P().Batiment_RessourceFabrique(t) : -1; }
int32_t MatierePremiere(int32_t t) { return TypeValide(t) ? P().Batiment_TypeMatierePremiere(t) : -1; }
int32_t NombreObjetsFabriques(int32_t t) { return TypeValide(t) ? P().Batiment_NombreObjetsFabriques(t) : 0; }
int16_t ObjetFabrique(int32_t t, int32_t k) {
    if (k < 0 || k >= NombreObjetsFabriques(t)) return -1;
    return P().Batiment_ObjetFabrique(static_cast<int16_t>(t), static_cast<int16_t>(k));
}
int32_t NiveauDuType(int32_t t) { return TypeValide(t) ? P().Batiment_Niveau(t) : 0; }

ClsJeuPerso* Chef(const ClsJeuPerso& p) {
    auto& e = ostra::Etat();
    return e.Persos.Contient(p.NumeroChef) ? &e.Persos(p.NumeroChef) : nullptr;
}

ClsJeuFief* Fief(const ClsJeuPerso& p) {
    auto& e = ostra::Etat();
    return e.Fiefs.Contient(p.NumeroFief) ? &e.Fiefs(p.NumeroFief) : nullptr;
}

bool ChateauDebout(int32_t f) {
    auto& e = ostra::Etat();
    return e.Chateaux.Contient(f) && e.Chateaux(f).Visible();
}

}  // namespace interne

using namespace interne;

bool TraceVoulue(int32_t i) {
    const auto& ia = IA();
    return ia.TraceActive && (ia.TracePerso < 0 || ia.TracePerso == i);
}

void Tracer(int32_t i, const char* regle, const std::string& details) {
    auto& ia = IA();
    if (!TraceVoulue(i)) return;
    ostra::TraceIA t{ia.Ticks, i, regle, details};
    if (ia.SortieTrace) {
        ia.SortieTrace(t);
        return;
    }
    // Kept in memory, the trace holds the latest lines only: a trace left on does not fill the memory.
    constexpr size_t kLignesGardees = 100000;
    if (ia.Traces.size() >= kLignesGardees)
        ia.Traces.erase(ia.Traces.begin(), ia.Traces.begin() + static_cast<std::ptrdiff_t>(kLignesGardees / 2));
    ia.Traces.push_back(std::move(t));
}

void Initialiser_IA() {
    auto& e = ostra::Etat();
    auto& ia = e.IA;
    if (e.Parametres == nullptr) throw std::logic_error("ModIA::Initialiser_IA: the rules are not loaded");
    const ClsJeuParam& P = *e.Parametres;

    // The scripts' host and the views scripts see, made again for every game.
    ia.ScriptIA = std::make_shared<ostra::script::ClsScriptControl>();
    ia.ScriptIA->DefinirLanguage("VBScript");
    ia.ScriptIA->Reset();
    ia.ScriptIA->DefinirAllowUI(false);
    ia.ScriptIA->DefinirBudget(kBudgetScriptIA);
    ia.ScriptIA->DefinirPlafondMemoire(kMemoireScriptIA);
    ia.SurPerso = std::make_shared<ClsSurPerso>();
    ia.SurCible = std::make_shared<ClsSurPerso>();
    ia.SurJeu = std::make_shared<ClsSurJeu>();
    ia.ScriptEnCours = -1;

    ia.RayonConstructionFief.assign(static_cast<size_t>(e.Fiefs.Nombre()), 0);
    Redimensionner_IA(e.Persos.Nombre());

    if (e.Persos.Nombre() > 0) {
        const int32_t taille = e.Persos(0).Nombre_Objets_Inventaire();
        int32_t s = ostra::VersEntier32(static_cast<double>(ostra::Hasard::Rnd()) * taille);
        if (s == taille) s = 0;
        ia.EmplacementInventaire = static_cast<int16_t>(s);
    } else {
        ia.EmplacementInventaire = 0;
    }

    for (int32_t i = 0; i <= e.IndiceDernierPerso; ++i) {
        Initialiser_IA_Perso(i);
        ia.AngleCercle[static_cast<size_t>(i)] = ostra::VersReel32(static_cast<double>(ostra::Hasard::Rnd()) * 6.28);
    }

    int32_t niveauMax = 0;
    for (int16_t t = 0; t < P.NombreTypeBatiments; ++t) niveauMax = std::max(niveauMax, P.Batiment_Niveau(t));
    ia.NiveauMaxBatiment = ostra::Borner16(niveauMax);
    ia.NombreBatimentsNiveau.assign(static_cast<size_t>(ia.NiveauMaxBatiment) + 1, 0);
    for (int16_t t = 0; t < P.NombreTypeBatiments; ++t) {
        const int32_t n = P.Batiment_Niveau(t);
        if (n >= 0 && n <= ia.NiveauMaxBatiment) ++ia.NombreBatimentsNiveau[static_cast<size_t>(n)];
    }
    ia.Ticks = 0;
}

void Recommencer_IA() {
    auto& e = ostra::Etat();
    auto& ia = e.IA;
    ostra::EtatIA neuf;
    // What is plugged in stays, with the decision trace's settings and the lines it kept.
    neuf.ExecuteurScript = std::move(ia.ExecuteurScript);
    neuf.ChargeurScript = std::move(ia.ChargeurScript);
    neuf.ExecuteurPlan = std::move(ia.ExecuteurPlan);
    neuf.TraceActive = ia.TraceActive;
    neuf.TracePerso = ia.TracePerso;
    neuf.SortieTrace = std::move(ia.SortieTrace);
    neuf.Traces = std::move(ia.Traces);
    ia = std::move(neuf);
    e.IndiceDernierPerso = 0;  // as the state is made
}

void Redimensionner_IA(int32_t nombre) {
    auto& e = ostra::Etat();
    auto& ia = e.IA;
    const size_t n = static_cast<size_t>(std::max(nombre, 0));
    e.IndiceDernierPerso = static_cast<int32_t>(n) - 1;
    for (auto* v : {&ia.CurseurPersos, &ia.RayonPersos, &ia.CurseurMaisons, &ia.RayonMaisons, &ia.CurseurChateaux,
                    &ia.RayonChateaux, &ia.CurseurBatiments, &ia.RayonBatiments, &ia.RayonTresors})
        v->resize(n, 0);
    ia.AngleCercle.resize(n, 0.0f);
    for (auto* v : {&ia.BatimentVise, &ia.RessourceVisee, &ia.ObjetVise, &ia.QuantiteVisee}) v->resize(n, 0);
    ia.TacheFaite.resize(n, 0);
    if (n > 0) ia.AngleCercle[n - 1] = ostra::VersReel32(static_cast<double>(ostra::Hasard::Rnd()) * 6.28);

    // About one character in a hundred decides per tick, and a search looks at about 60 % of the
    // candidates per call; the factors are single-precision numbers, so 150 × 0.01 stays below 1.5.
    const double dernier = e.IndiceDernierPerso;
    int32_t quota = ostra::VersEntier32(dernier * static_cast<double>(0.01f));
    int32_t fenetre = ostra::VersEntier32(dernier * static_cast<double>(0.6f));
    ia.Quota = quota == 0 ? 1 : quota;
    ia.FenetreRecherche = fenetre == 0 ? 1 : fenetre;
}

void Initialiser_IA_Perso(int32_t i) {
    auto& ia = IA();
    const size_t k = static_cast<size_t>(Assurer(i));
    ia.RayonBatiments[k] = 96;
    ia.BatimentVise[k] = -1;
    ia.RessourceVisee[k] = -1;
    ia.ObjetVise[k] = -1;
    ia.QuantiteVisee[k] = 0;
    if (ostra::Etat().Persos(i).ChoisirIAScript) {
        if (ia.ChargeurScript)
            ia.ChargeurScript(i);
        else
            Charger_Script(i);
    }
}

void Actualiser_IA() {
    auto& e = ostra::Etat();
    auto& ia = e.IA;
    ++ia.Ticks;
    if (e.IndiceDernierPerso < 0) return;
    const int32_t quota = ia.Quota;
    for (int32_t k = 0; k <= quota; ++k) {
        ++ia.PersoSuivant;
        if (ia.PersoSuivant > e.IndiceDernierPerso || ia.PersoSuivant < 0) ia.PersoSuivant = 0;
        // A character past the end of the array (the AI was told of more than there are) is skipped.
        if (ia.PersoSuivant >= e.Persos.Nombre()) continue;
        Executer_IA_Perso(ia.PersoSuivant, false);
    }
}

int32_t Cible_Script(int32_t i) {
    auto& e = ostra::Etat();
    if (!e.Persos.Contient(i)) return -1;
    const int32_t c = e.Persos(i).IndicePerso;
    return e.Persos.Contient(c) ? c : -1;
}

namespace {

// The decision of a character with an AI script: false when it has no usable script and decides
// without. A stand-in a test puts in EtatIA::ExecuteurScript decides alone: when it throws, its
// character skips this decision and the failure is logged once per message.
bool Executer_Script(int32_t i) {
    auto& ia = IA();
    if (!ia.ExecuteurScript) return Jouer_Script(i);
    if (TraceVoulue(i)) Tracer(i, "script", "cible=" + std::to_string(Cible_Script(i)));
    try {
        ia.ExecuteurScript(i);
    } catch (const std::logic_error&) {
        throw;  // a fault of this build, never a script's
    } catch (const std::exception& x) {
        Tracer(i, "script.erreur", [&] { return x.what(); });
        ostra::JournaliserUneFois(std::string("Erreur du script d'IA : ") + x.what());
    }
    return true;
}

void Ordre_Permanent(int32_t i, ClsJeuPerso& p) {
    const int32_t c = p.IA_Cible;
    // An order that stays is taken up only while it meets the rule it was given by, at the character
    // it was given for: the target fallen, gone over to the soldier's side or replaced in its slot, or
    // the escorted one no longer a team-mate, the order ends.
    if (p.IA_Ordre >= 1 && p.IA_Ordre <= 4 && !p.EnCombat() && !ModCommandes::Ordre_IA_Tenu(p)) {
        Tracer(i, "chef.ordre.fini", [&] { return "cible=" + std::to_string(c); });
        p.IA_Ordre = 0;
        return;
    }
    switch (p.IA_Ordre) {
        case 1:
            if (p.EnCombat()) return;
            Tracer(i, "chef.ordre.attaquer_perso", [&] { return "cible=" + std::to_string(c); });
            p.Attaquer_Perso(c);
            return;
        case 2:
            if (p.EnCombat()) return;
            Tracer(i, "chef.ordre.attaquer_maison", [&] { return "cible=" + std::to_string(c); });
            p.Attaquer_Maison(c);
            return;
        case 3:
            if (p.EnCombat()) return;
            Tracer(i, "chef.ordre.attaquer_chateau", [&] { return "cible=" + std::to_string(c); });
            p.Attaquer_Chateau(c);
            return;
        case 4:
            if (p.EnCombat()) return;
            Tracer(i, "chef.ordre.escorter", [&] { return "cible=" + std::to_string(c); });
            Escorter(i);
            return;
        default:
            if (p.IA_Ordre <= 0) {
                Tracer(i, "chef.attitude", [&] { return "attitude=" + std::to_string(p.Attitude); });
                Comportement_Soldat(i);
            }
            return;
    }
}

void Decision_Mort(int32_t i, ClsJeuPerso& p) {
    auto& e = ostra::Etat();
    const ClsJeuParam& P = *e.Parametres;
    Utiliser_Objets_Mort(i);
    if (p.Invocation()) {
        const bool chefVivant = e.Persos.Contient(p.NumeroChef) && e.Persos(p.NumeroChef).Vivant();
        if (e.Maisons(i).Visible() && chefVivant && !p.DansSaMaison) {
            Tracer(i, "mort.invocation.maison");
            Rentrer_Maison(i);
        } else {
            Tracer(i, "mort.invocation.rien");
        }
        return;
    }
    if (e.Maisons.Contient(p.IndiceMaison)) {
        ClsJeuBatiment& m = e.Maisons(p.IndiceMaison);
        if (m.Construit && m.Service != 0 && ModCommandes::Permise(31, i, ModCommandes::Texte(m.Numero))) {
            Tracer(i, "mort.service", [&] { return "maison=" + std::to_string(p.IndiceMaison); });
            m.Service_Utiliser(p, P, 0, false);
            Marquer_Chateau(i);
            return;
        }
    }
    if (p.Action == ActionsPerso::VisiterMaison || p.Action == ActionsPerso::AllerA) {
        Tracer(i, "mort.en_route", [&] { return "action=" + std::to_string(p.Action); });
        return;
    }
    auto& ia = IA();
    const bool trouve = Chercher_Fournisseur(p, i, 0, 0, 1, ia.Indice);
    const bool pauvre = Est_Pauvre(i);
    if (pauvre || !trouve) {
        const bool chateau = e.Chateaux.Contient(p.NumeroFief) && e.Chateaux(p.NumeroFief).Visible();
        if (chateau && !p.DansSonChateau) {
            Tracer(i, "mort.chateau", [&] { return std::string("pauvre=") + (pauvre ? "1" : "0") + " trouve=" + (trouve ? "1" : "0"); });
            Aller_Marche_Ou_Chateau(i, false);
        } else {
            Tracer(i, "mort.rien", [&] { return std::string("pauvre=") + (pauvre ? "1" : "0") + " chateau=" + (chateau ? "1" : "0"); });
        }
    } else if (ia.Indice >= 0) {
        Tracer(i, "mort.temple", [&] { return "maison=" + std::to_string(ia.Indice); });
        Aller_Maison(i, ia.Indice);
    }
}

}  // namespace

void Executer_IA_Perso(int32_t Numero, bool DepuisArret) {
    auto& e = ostra::Etat();
    if (!e.Persos.Contient(Numero)) return;
    const int32_t i = Assurer(Numero);
    ClsJeuPerso& p = e.Persos(i);
    if (!p.IA) return;
    // A character kept for its absent player waits for it as it left, whatever its switch says: no
    // decision, plan or script of the AI's spends, moves or fights for it meanwhile.
    if (p.Joueur == 0 && e.PersoGarde(i)) return;
    if (p.ChoisirIAScript && Executer_Script(i)) return;
    if (!p.Vivant()) {
        Decision_Mort(i, p);
        return;
    }
    Equiper_Meilleurs_Objets(i);
    if (p.IA_Berserk() > 0) {
        Tracer(i, "berserk", [&] { return "mode=" + std::to_string(p.IA_Berserk()); });
        return;
    }
    if (p.ChoisirIA) {
        auto& ia = IA();
        // A test may put its own executor in place of the game's.
        if (ia.ExecuteurPlan) {
            Tracer(i, "plan", [&] { return p.FichierIA; });
            ia.ExecuteurPlan(i, DepuisArret);
            return;
        }
        if (ModIA2::Plan_Perso(i) != nullptr) {
            Tracer(i, "plan", [&] { return p.FichierIA; });
            ModIA2::Executer_Plan(i, DepuisArret);
            return;
        }
        // A plan that is not loaded: the character behaves as one without.
        Tracer(i, "plan.introuvable", [&] { return p.FichierIA; });
        ostra::JournaliserUneFois("Plan d'IA introuvable : « " + p.FichierIA +
                                  " » ; les personnages qui le suivent se conduisent sans plan");
    }
    if (p.Invocation()) {
        Besoins_Independant(i);
        if (p.Inactif())
            Ordre_Permanent(i, p);
        else
            Tracer(i, "chef.occupe", [&] { return "action=" + std::to_string(p.Action); });
        return;
    }
    Visite_Chateau(i);
    Comportement_Independant(i);
}

}  // namespace ModIA
