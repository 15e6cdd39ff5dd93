#include "engine/loop/TickJeu.h"

#include <string>

#include "ai/ModIA.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ModCapacitesSpe.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "engine/ModCommandes.h"
#include "characters/ClsJeuCommentaires.h"
#include "net/ClsComReseau.h"
#include "net/ModPartieReseau.h"
#include "world/ModDecors.h"
#include "world/ModScenario.h"
#include "world/ModTresors.h"

using namespace ostra;

namespace {
// How many objects ahead a pass over the houses or the effects fetches the next ones.
constexpr int32_t kAvancePasse = 16;
}  // namespace

// ---- Services of a game without display.

TickJeu::Role TickJeu::Services::Pair(const EtatJeu& etat) const {
    if (!etat.Reseau || !etat.Reseau->Connecte) return Role::Local;
    return etat.Reseau->Client ? Role::Client : Role::Serveur;
}

void TickJeu::Services::Echanges_Reseau(TickJeu&) {
    ModPartieReseau::Echanges_Tick([this](int16_t joueur) { return Fenetres_Ouvertes(joueur); });
}
// Without an interface no window is shown.
ModPartieReseau::FenetresOuvertes TickJeu::Services::Fenetres_Ouvertes(int16_t) const { return {}; }
void TickJeu::Services::Executer_Commandes() { ModCommandes::Executer_Commandes(); }
void TickJeu::Services::Actualiser_IA() { ModIA::Actualiser_IA(); }
void TickJeu::Services::Actualiser_Fiefs() { ModIA::Actualiser_Fiefs(); }
void TickJeu::Services::Comportement_Berserk(int32_t perso) { ModIA::Comportement_Berserk(perso); }
void TickJeu::Services::Gerer_Capacites_Speciales() { ModCapacitesSpe::Gerer_Capacites_Speciales(); }
void TickJeu::Services::Script_Jouer() { ModScenario::Executer_Script("Jouer"); }
void TickJeu::Services::Rafraichir_Joueurs() { ModPartieReseau::Fin_Tick_Serveur(); }
// Without a display there is nothing to animate, no interface and no music.
void TickJeu::Services::Animations_Affichage() {}
void TickJeu::Services::Actualiser_Effets_Interface(int16_t) {}
void TickJeu::Services::Jouer_Musique(int32_t, bool) {}
void TickJeu::Services::Actions_Automatiques(int16_t, ClsJeuPerso&, ClsJeuBatiment*) {}
void TickJeu::Services::Banniere(int16_t, bool) {}
void TickJeu::Services::ActualiserLent(int16_t, ClsJeuPerso&) {}

// ---- The tick.

TickJeu::TickJeu(EtatJeu& etat, Services& services) : etat_(etat), services_(services) {
    persoVide_.Numero = -1;
    Preparer_Joueurs(1);
}

void TickJeu::Preparer_Joueurs(int16_t joueurs) {
    NombreJoueursMO = joueurs < 1 ? 1 : joueurs;
    vues_.assign(static_cast<size_t>(NombreJoueursMO), Vue{});
}

void TickJeu::Executer() {
    auto& e = etat_;
    ++DureePartie;

    if (services_.Pair(e) != Role::Local)
        services_.Echanges_Reseau(*this);
    else
        services_.Executer_Commandes();

    Cameras();
    Simulation();
    Animations();
    FinsDePartie();
}

void TickJeu::Simulation() {
    const Role role = services_.Pair(etat_);
    if (role == Role::Client) {
        Changer_Pas_Persos();
        if (++CompteurTicks > 9) {
            CompteurTicks = 0;
            Gerer_Effets_Persos();
        }
        return;
    }
    services_.Actualiser_IA();
    if (EntretienFiefs) services_.Actualiser_Fiefs();
    Deplacer_Persos();
    if (++CompteurTicks > 9) {
        CompteurTicks = 0;
        if (PassesLentes) {
            Actions_Persos();
            Actions_Tresors();
        }
    }
    services_.Gerer_Capacites_Speciales();
    services_.Script_Jouer();
    if (role == Role::Serveur) services_.Rafraichir_Joueurs();
}

void TickJeu::Animations() {
    ModDecors::Actualiser_Decors();
    Avancer_Effets();
    Animer_Maisons_Et_Allumer_Feux();
    Actualiser_Effets_Interface();
    services_.Animations_Affichage();
}

void TickJeu::Allumer_Feux() {
    auto& e = etat_;
    if (!e.Parametres) return;
    for (int32_t i = 0; i < e.Maisons.Nombre() && i < e.EffetsMaisons.Nombre(); ++i) {
        if (e.Maisons.Contient(i + kAvancePasse)) Precharger(&e.Maisons(i + kAvancePasse));
        Allumer_Feu(i, *e.Parametres);
    }
}

void TickJeu::Allumer_Feu(int32_t i, const ClsJeuParam& p) {
    // A built house below half its life burns; the fire starts again as soon as it ends. Started here
    // rather than where it is drawn, so that how long a house burns does not depend on the frame rate.
    auto& e = etat_;
    const ClsJeuBatiment& m = e.Maisons(i);
    if (m.Construit && m.Definir_Vie() < m.MaxVie * 0.5)
        e.EffetsMaisons(i).Activer_Effet(p.EffetMaisonEnFeu, m.PositionX, m.PositionY, m.Largeur, m.Hauteur, p, false);
}

void TickJeu::Animer_Maisons_Et_Allumer_Feux() {
    // One pass over the houses does both: the animation frame is read by the drawing alone, and neither
    // the decors nor the effects stepped before it read it or change a house, so a house's frame moves
    // on here as it would at the start of the animations, and every house record is read once a tick.
    auto& e = etat_;
    const ClsJeuParam* p = e.Parametres.get();
    for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) {
        // The pass reads the first line of a house alone (its life, built flag, box, type and frame).
        if (e.Maisons.Contient(i + kAvancePasse)) Precharger(&e.Maisons(i + kAvancePasse));
        ClsJeuBatiment& m = e.Maisons(i);
        if (m.Visible()) m.Actualiser_NumeroAnimation();
        if (p && i < e.EffetsMaisons.Nombre()) Allumer_Feu(i, *p);
    }
}

// ---- Passes over the characters.

void TickJeu::Deplacer_Persos() {
    const int32_t dernier = etat_.Persos.Dernier();
    for (int32_t i = 0; i <= dernier && i < etat_.Persos.Nombre(); ++i) {
        Precharger_Perso(i);
        Deplacer_Perso(i);
    }
}

void TickJeu::Precharger_Perso(int32_t i) const {
    // The records lie side by side but what they point to does not: while character i takes its
    // steps, the record of the one eight places ahead is fetched, for the one four places ahead (its
    // record at hand by then) what it points to and the objects its steps read (its target, deposit
    // and house), and for a fighter two places ahead its weapon slots. Nothing is changed.
    constexpr int32_t kAvanceFiche = 8, kAvanceDonnees = 4, kAvanceArmes = 2;
    const auto& e = etat_;
    if (e.Persos.Contient(i + kAvanceFiche)) e.Persos(i + kAvanceFiche).Precharger_Fiche();
    if (e.Persos.Contient(i + kAvanceArmes)) {
        // Two places ahead, a fighter's slot list fetched two characters ago is at hand: its weapons.
        const ClsJeuPerso& q = e.Persos(i + kAvanceArmes);
        if (q.EnCombat()) q.Precharger_Armes();
    }
    if (!e.Persos.Contient(i + kAvanceDonnees)) return;
    const ClsJeuPerso& p = e.Persos(i + kAvanceDonnees);
    p.Precharger_Donnees();
    if (p.EnCombat() && e.Persos.Contient(p.IndicePerso)) {
        // Where the target stands, whether it is inside, and what a blow would leave of it: the first
        // three lines of its record.
        Precharger(&e.Persos(p.IndicePerso), 3 * 64);
        e.Persos(p.IndicePerso).Precharger_Cible();
    }
    if (e.Ressources.Contient(p.IndiceRessource)) Precharger(&e.Ressources(p.IndiceRessource), sizeof(ClsJeuRessources));
    if (e.Maisons.Contient(p.IndiceMaison)) Precharger(&e.Maisons(p.IndiceMaison), sizeof(ClsJeuBatiment));
    // A gatherer's pockets are emptied into the house of its own number.
    if (p.Action == ActionsPerso::Recolter && e.Maisons.Contient(p.Numero)) Precharger(&e.Maisons(p.Numero), sizeof(ClsJeuBatiment));
}

void TickJeu::Deplacer_Perso(int32_t i) {
    auto& e = etat_;
    ClsJeuPerso& p = e.Persos(i);
    if (p.IA_Berserk() > 0 && p.Vivant()) services_.Comportement_Berserk(i);
    p.RecuperationRapide();

    // The objects at the character's indices, read again before each step: a step may change them.
    int16_t noCommentaire = -1;
    using Etape = void (ClsJeuPerso::*)(ClsJeuRessources&, ClsJeuPerso&, ClsJeuBatiment&, ClsJeuBatiment&,
                                        ClsJeuFief&, int16_t&, ClsJeuCommentaires&, ClsJeuParam&);
    for (Etape etape : {&ClsJeuPerso::Deplacement1, &ClsJeuPerso::Deplacement2, &ClsJeuPerso::Travailler}) {
        ClsJeuRessources& r = e.Ressources.Contient(p.IndiceRessource) ? e.Ressources(p.IndiceRessource) : ressourceVide_;
        ClsJeuPerso& t = e.Persos.Contient(p.IndicePerso) ? e.Persos(p.IndicePerso) : persoVide_;
        ClsJeuBatiment& m = e.Maisons.Contient(p.IndiceMaison) ? e.Maisons(p.IndiceMaison) : batimentVide_;
        ClsJeuBatiment& c = e.Chateaux.Contient(p.IndiceChateau) ? e.Chateaux(p.IndiceChateau) : batimentVide_;
        ClsJeuFief& f = e.Fiefs.Contient(p.NumeroFief) ? e.Fiefs(p.NumeroFief) : fiefVide_;
        (p.*etape)(r, t, m, c, f, noCommentaire, *e.Commentaires, *e.Parametres);
    }
    if (noCommentaire >= 0) {
        // The draw is taken either way, so the draws that follow do not depend on who speaks.
        const bool tirage = static_cast<double>(Hasard::Rnd()) > 0.99;
        if (tirage || i == e.NumeroPersoJoueur) p.Definir_Commentaires(e.Commentaires->Message(noCommentaire, p));
    }
}

void TickJeu::Actions_Persos() {
    auto& e = etat_;
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        if (e.Persos.Contient(i + kAvancePasse)) {
            // The slow pass reads the record from its start through the race coefficients.
            const ClsJeuPerso& suivant = e.Persos(i + kAvancePasse);
            Precharger(&suivant, static_cast<size_t>(reinterpret_cast<const char*>(&suivant.CoefRaceDefense + 1) -
                                                     reinterpret_cast<const char*>(&suivant)));
        }
        if (e.Maisons.Contient(i + kAvancePasse)) Precharger(&e.Maisons(i + kAvancePasse), sizeof(ClsJeuBatiment));
        ClsJeuPerso& p = e.Persos(i);
        const ClsJeuBatiment& m = e.Maisons.Contient(i) ? e.Maisons(i) : batimentVide_;
        const ClsJeuFief& f = e.Fiefs.Contient(p.NumeroFief) ? e.Fiefs(p.NumeroFief) : fiefVide_;
        p.RecuperationLente(m, f, *e.Parametres);
    }
}

void TickJeu::Actions_Tresors() {
    if (etat_.Jeu && etat_.Jeu->Confrontation) ModTresors::Generer_Tresor_Aleatoire();
}

void TickJeu::Changer_Pas_Persos() {
    for (int32_t i = 0; i < etat_.Persos.Nombre(); ++i) {
        ClsJeuPerso& p = etat_.Persos(i);
        p.Changer_Pas();
        p.EnDeplacement = false;
    }
}

void TickJeu::Gerer_Effets_Persos() {
    for (int32_t i = 0; i < etat_.Persos.Nombre(); ++i) {
        ClsJeuPerso& p = etat_.Persos(i);
        p.Gestion_Effets_Temporaires();
        p.Gestion_Effets_Recharge();
    }
}

void TickJeu::Avancer_Effets() {
    auto& e = etat_;
    // A slot's step reads and writes the slot alone, so the house's and the character's slots of one
    // index, made side by side, are stepped together.
    const int32_t maisons = e.EffetsMaisons.Nombre(), persos = e.EffetsPersos.Nombre();
    for (int32_t i = 0; i < maisons || i < persos; ++i) {
        if (i + kAvancePasse < maisons) Precharger(&e.EffetsMaisons(i + kAvancePasse), sizeof(ClsJeuEffet));
        if (i + kAvancePasse < persos) Precharger(&e.EffetsPersos(i + kAvancePasse), sizeof(ClsJeuEffet));
        if (i < maisons) e.EffetsMaisons(i).Etape_Suivante();
        if (i < persos) e.EffetsPersos(i).Etape_Suivante();
    }
    for (int32_t i = 1; i <= e.Effets.Count(); ++i) e.Effets(i).Etape_Suivante();
    // Every finished effect goes, the last one included; the others keep their order.
    for (int32_t i = 1; i <= e.Effets.Count();) {
        if (!e.Effets(i).Actif)
            e.Effets.Remove(i);
        else
            ++i;
    }
}

void TickJeu::Actualiser_Effets_Interface() {
    for (int16_t p = 0; p < NombreJoueursMO; ++p) services_.Actualiser_Effets_Interface(p);
}

// ---- Camera.

int32_t TickJeu::LargeurCarte() const {
    return etat_.Monde ? etat_.Monde->Largeur * etat_.Monde->LargeurCase : 0;
}
int32_t TickJeu::HauteurCarte() const {
    return etat_.Monde ? etat_.Monde->Hauteur * etat_.Monde->HauteurCase : 0;
}

void TickJeu::Centrer_Vue(int32_t x, int32_t y, int32_t largeur, int32_t hauteur, int16_t joueur) {
    if (!JoueurValide(joueur) || !vues_[static_cast<size_t>(joueur)].ScrollingAuto) return;
    Vue& v = vues_[static_cast<size_t>(joueur)];
    // The upper limit is tested first: on a map narrower than the view it wins and the offset is negative.
    v.DecalageX = VersEntier32(x - largeur / 2.0);
    if (v.DecalageX > LargeurCarte() - largeur)
        v.DecalageX = LargeurCarte() - largeur;
    else if (v.DecalageX < 0)
        v.DecalageX = 0;
    v.DecalageY = VersEntier32(y - hauteur / 2.0);
    if (v.DecalageY > HauteurCarte() - hauteur)
        v.DecalageY = HauteurCarte() - hauteur;
    else if (v.DecalageY < 0)
        v.DecalageY = 0;
}

bool TickJeu::Definir_ScrollingAuto(int16_t joueur) const {
    return JoueurValide(joueur) && vues_[static_cast<size_t>(joueur)].ScrollingAuto;
}
void TickJeu::Definir_ScrollingAuto(int16_t joueur, bool valeur) {
    if (JoueurValide(joueur)) vues_[static_cast<size_t>(joueur)].ScrollingAuto = valeur;
}
int32_t TickJeu::Definir_DecalageX(int16_t joueur) const {
    return JoueurValide(joueur) ? vues_[static_cast<size_t>(joueur)].DecalageX : 0;
}
int32_t TickJeu::Definir_DecalageY(int16_t joueur) const {
    return JoueurValide(joueur) ? vues_[static_cast<size_t>(joueur)].DecalageY : 0;
}

void TickJeu::Definir_DecalageX(int16_t joueur, int32_t x, int32_t largeurEcran) {
    if (!JoueurValide(joueur)) return;
    const double w = EcranDivise ? largeurEcran * 0.5 : etat_.LargeurVue;
    int32_t& d = vues_[static_cast<size_t>(joueur)].DecalageX;
    d = VersEntier32(x - 0.5 * w);
    if (d > LargeurCarte() - w)
        d = VersEntier32(LargeurCarte() - w);
    else if (d < 0)
        d = 0;
}

void TickJeu::Definir_DecalageY(int16_t joueur, int32_t y) {
    if (!JoueurValide(joueur)) return;
    const double h = etat_.HauteurVue;
    int32_t& d = vues_[static_cast<size_t>(joueur)].DecalageY;
    d = VersEntier32(y - 0.5 * h);
    if (d > HauteurCarte() - h)
        d = VersEntier32(HauteurCarte() - h);
    else if (d < 0)
        d = 0;
}

void TickJeu::Cameras() {
    auto& e = etat_;
    auto perso = [&](int32_t i) -> const ClsJeuPerso& { return e.Persos.Contient(i) ? e.Persos(i) : persoVide_; };
    auto persoJoueur = [&](int16_t p) -> const ClsJeuPerso& {
        return perso(p < static_cast<int16_t>(e.NumerosPersosJoueurs.size()) ? e.NumerosPersosJoueurs[static_cast<size_t>(p)] : -1);
    };
    if (NombreJoueursMO == 2) {
        const ClsJeuPerso& a = persoJoueur(0);
        const ClsJeuPerso& b = persoJoueur(1);
        if (EcranDivise) {
            const int32_t l = VersEntier32(e.LargeurVue / 2.0);
            Centrer_Vue(a.PositionX, a.PositionY, l, e.HauteurVue, 0);
            Centrer_Vue(b.PositionX, b.PositionY, l, e.HauteurVue, 1);
        } else {
            const int32_t x = (a.PositionX + b.PositionX) / 2;
            const int32_t y = (a.PositionY + b.PositionY) / 2;
            Centrer_Vue(x, y, e.LargeurVue, e.HauteurVue, 0);
            Centrer_Vue(x, y, e.LargeurVue, e.HauteurVue, 1);
        }
    } else {
        const ClsJeuPerso& a = perso(e.NumeroPersoJoueur);
        Centrer_Vue(a.PositionX, a.PositionY, e.LargeurVue, e.HauteurVue, 0);
    }
}

// ---- Victory, defeat and the interface, per local player.

bool TickJeu::FiefDebout(const EtatJeu& e, int32_t fief) {
    const bool chateau = e.Chateaux.Contient(fief) && e.Chateaux(fief).Visible();
    return chateau || (e.Fiefs.Contient(fief) && e.Fiefs(fief).NombreMorts < e.Fiefs(fief).NombreCitoyens);
}

void TickJeu::FinsDePartie() {
    auto& e = etat_;
    const size_t n = static_cast<size_t>(NombreJoueursMO);
    if (e.VictoiresJoueurs.size() < n) e.VictoiresJoueurs.resize(n, false);
    if (e.DefaitesJoueurs.size() < n) e.DefaitesJoueurs.resize(n, false);
    if (e.NumerosPersosJoueurs.size() < n) e.NumerosPersosJoueurs.resize(n, 0);
    const bool victoireStandard = e.Jeu && e.Jeu->VictoireStandard;
    const bool defaiteStandard = e.Jeu && e.Jeu->DefaiteStandard;

    for (int16_t p = 0; p < NombreJoueursMO; ++p) {
        const size_t j = static_cast<size_t>(p);
        const int32_t numero = e.NumerosPersosJoueurs[j];
        ClsJeuPerso& perso = e.Persos.Contient(numero) ? e.Persos(numero) : persoVide_;

        if (victoireStandard) {
            bool gagne = true;
            for (int32_t f = 0; f < e.Fiefs.Nombre(); ++f) {
                if (e.Fiefs(f).NumeroEquipe != perso.NumeroEquipe && FiefDebout(e, f)) {
                    gagne = false;
                    break;
                }
            }
            e.VictoiresJoueurs[j] = gagne;
        }
        const bool victoire = e.VictoiresJoueurs[j];
        if (victoire && p == 0) services_.Jouer_Musique(5, false);
        if (!victoire) {
            if (defaiteStandard) e.DefaitesJoueurs[j] = !FiefDebout(e, perso.NumeroFief);
            if (e.DefaitesJoueurs[j] && p == 0) services_.Jouer_Musique(6, false);
        }

        e.NumeroPersoJoueur = numero;
        ClsJeuBatiment* maison = e.Maisons.Contient(perso.IndiceMaison) ? &e.Maisons(perso.IndiceMaison) : nullptr;
        services_.Actions_Automatiques(p, perso, maison);
        if (victoire)
            services_.Banniere(p, true);
        else if (e.DefaitesJoueurs[j])
            services_.Banniere(p, false);
        services_.ActualiserLent(p, perso);
    }
}
