// Blows on buildings, the area strike, trampling and secession.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Hasard.h"
#include "base/Rectangles.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensCarte.h"
#include "characters/ModCapacitesSpe.h"
#include "characters/ModCombat.h"
#include "characters/ModCombatInterne.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace ModCombat {

using namespace interne;

namespace {

int32_t Arrondi(double x) { return ostra::VersEntier32(x); }

void Effet_Sur(int16_t Type, const ClsJeuBatiment& B, int32_t X, int32_t Y) {
    ostra::Etat().LiensCarte->Ajouter_Effet(Type, X, Y, B.Largeur, B.Hauteur, *ostra::Etat().Parametres, false);
}

// A building fell under S's blow.
void Batiment_Detruit(ClsJeuPerso& S, ClsJeuBatiment& B, ClsJeuPerso* O, int32_t f) {
    auto& e = ostra::Etat();
    const ClsJeuParam& p = *e.Parametres;
    ClsJeuPerso& credite = S.Invocation() ? Chef(S) : S;
    S.Arreter();
    B.EnConstruction = false;
    if (f >= 0) {
        Effet_Sur(p.EffetChateauDetruit, B, B.PositionX, B.PositionY);
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
            auto& c = e.Persos(i);
            if (ostra::Hasard::Rnd() > 0.6f && c.NumeroFief == f && c.Vivant()) {
                c.Definir_Commentaires("");
                Dire(c, 12);
            }
        }
        ++credite.FragsChateaux;
        return;
    }
    Piller_Maison(B);
    ++credite.FragsBatiments;
    if (O != nullptr) {
        O->Definir_Commentaires("");
        Dire(*O, 5);
    }
    Effet_Sur(p.EffetMaisonDetruite, B, B.PositionX, B.PositionY);
    if (ostra::Hasard::Rnd() < 0.9f && O != nullptr && O->DansSaMaison && S.IA) Attaquer_Perso(S, B.Numero);
}

// A building still stands after S's blow: the defenders answer.
void Batiment_Touche(ClsJeuPerso& S, ClsJeuBatiment& B, ClsJeuPerso* O, int32_t f) {
    auto& e = ostra::Etat();
    const float r1 = ostra::Hasard::Rnd();
    const float r2 = ostra::Hasard::Rnd();
    if (f >= 0) {
        Effet_Sur(S.Effet_Attaque(), B, Arrondi(B.Largeur * static_cast<double>(r1) / 2 + B.PositionX - B.Largeur / 4.0),
                  Arrondi(B.Hauteur * static_cast<double>(r2) / 2 + B.PositionY - B.Hauteur / 4.0));
        const int32_t cible = (S.Invocation() && S.Kamikaze) ? Chef(S).Numero : S.Numero;
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
            auto& c = e.Persos(i);
            if (!c.Vivant() || c.NumeroFief != f || c.IA_Egoiste || c.Invocation()) continue;
            if (ostra::Hasard::Rnd() > 0.92f && c.IA) Attaquer_Perso(c, cible);
            if (ostra::Hasard::Rnd() > 0.9f) Dire(c, 11);
        }
        if (ostra::Hasard::Rnd() > 0.9f) Appeler_Aide(S.Numero);
        return;
    }
    Effet_Sur(S.Effet_Attaque(), B, Arrondi(B.Largeur * static_cast<double>(r1) + B.PositionX - B.Largeur / 2.0),
              Arrondi(B.Hauteur * static_cast<double>(r2) + B.PositionY - B.Hauteur / 2.0));
    if (O != nullptr && O->Vivant() && O->IA && !O->Invocation()) {
        if (ostra::Hasard::Rnd() > 0.75f && O->Action != ActionsPerso::AttaquerPerso) Attaquer_Perso(*O, S.Numero);
    }
    const float r = ostra::Hasard::Rnd();
    if (O == nullptr) return;
    if (B.Definir_Vie() < B.MaxVie / 2.0 && r > 0.65f) Appeler_Aide(O->Numero);
    Dire(*O, 4);
}

}  // namespace

void Frapper_Batiment(ClsJeuPerso& S, ClsJeuBatiment& B, ClsJeuPerso* O, int32_t f) {
    auto& e = ostra::Etat();
    const ClsJeuParam& p = *e.Parametres;
    const ReglagesCombat& r = Reglages();
    ClsJeuPerso& P = S.Projectile ? Chef(S) : S;

    const double A = P.Attaque;
    double V = B.Vie;
    if (!(S.Kamikaze && !S.Projectile) && V > r.MaxDegatBatiment) V = r.MaxDegatBatiment;
    const double base = V > A ? A : std::max(V, 1.0);
    const double n = S.Definir_Niveau_CompetenceSpeciales(1);
    const double degats = r.CoefDegatBatiment * base * n / p.PersosNiveauSpecialesDepart;
    B.Definir_Vie(B.Vie - degats);
    const float rr = ostra::Hasard::Rnd();
    e.AffDegats->Ajouter_Degat(Arrondi(B.Largeur * static_cast<double>(rr) / 2 + B.Largeur / 4.0 + B.PositionX),
                               B.PositionY, ostra::EcrireReel(degats), false, 0);
    // Paid straight from the field, without experience, but never below 0 (a blow of the one last
    // point on a ruin-to-be costs a whole point).
    P.Attaque = std::max(0.0, P.Attaque - base);
    P.Gestion_Niveau_Comp_Speciale(1, base);

    if (!B.Visible()) Batiment_Detruit(S, B, O, f);
    else Batiment_Touche(S, B, O, f);
}

void Frapper_Zone(ClsJeuPerso& S, int32_t X, int32_t Y, int32_t Rayon, bool Controle, int32_t Fief) {
    // The aimed point, the player's control and the aimed castle's fief do not change the strike: every
    // castle is struck as its own fief's.
    (void)X;
    (void)Y;
    (void)Controle;
    (void)Fief;
    auto& e = ostra::Etat();
    const double A0 = S.Attaque;
    bool frappe = false;
    double reste = A0;
    const auto apres = [&] {
        frappe = true;
        reste = std::min(reste, S.Attaque);
        S.Attaque = A0;
    };

    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        auto& c = e.Persos(i);
        const double d = Distance_Persos(S, c);
        const bool cible = S.Action == ActionsPerso::AttaquerPerso && i == S.IndicePerso;
        if ((d < Rayon || cible) && c.NumeroEquipe != S.NumeroEquipe && c.Attaquable()) {
            Frapper_Perso(S, c, false);
            apres();
        }
    }
    for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) {
        auto& m = e.Maisons(i);
        const double dx = m.PositionX + m.Largeur / 2.0 - S.PositionX;
        const double dy = m.PositionY + m.Hauteur / 2.0 - S.PositionY;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (!e.Persos.Contient(i)) continue;
        auto& proprietaire = e.Persos(i);
        // Out of reach, a building is struck only as the target of this very blow, never because an
        // earlier order left its index behind.
        const bool cible = S.Action == ActionsPerso::AttaquerMaison && i == S.IndiceMaison;
        if ((d < Rayon || cible) && proprietaire.NumeroEquipe != S.NumeroEquipe && m.Visible()) {
            Frapper_Batiment(S, m, &proprietaire, -1);
            apres();
        }
    }
    for (int32_t i = 0; i < e.Chateaux.Nombre(); ++i) {
        auto& c = e.Chateaux(i);
        const double d = Distance_Points(S.PositionX, S.PositionY, c.PositionX, c.PositionY);
        if (!e.Fiefs.Contient(i)) continue;
        const bool cible = S.Action == ActionsPerso::AttaquerChateau && i == S.IndiceChateau;
        if ((d < Rayon || cible) && e.Fiefs(i).NumeroEquipe != S.NumeroEquipe && c.Visible()) {
            Frapper_Batiment(S, c, nullptr, i);
            apres();
        }
    }

    // The strike costs what its dearest blow cost; a strike that reached nothing costs nothing.
    if (frappe) S.Definir_Attaque(reste);
}

void Pietiner(ClsJeuPerso& S) {
    auto& e = ostra::Etat();
    const int32_t x = S.PositionX;
    const int32_t y = S.PositionY;
    const int32_t l = S.Largeur;
    const int32_t h = S.Hauteur;
    const int32_t equipe = S.NumeroEquipe;
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        if (S.Pietinement > S.Attaque) S.Definir_Attaque(S.Pietinement);
        auto& c = e.Persos(i);
        if (c.NumeroEquipe != equipe && c.Attaquable() &&
            ostra::Rectangles_Se_Touchent(x, y, l, h, c.PositionX, c.PositionY, c.Largeur, c.Hauteur) &&
            c.Pietinement < S.Pietinement)
            Frapper_Perso(S, c, false);
    }
}

void Fonder_Fief(ClsJeuPerso& S) {
    auto& e = ostra::Etat();
    const ClsJeuParam& p = *e.Parametres;
    int32_t t = 0;
    for (int32_t f = 0; f < e.Fiefs.Nombre(); ++f) t = std::max(t, e.Fiefs(f).NumeroEquipe);
    const int32_t equipe = t + 1;

    const int32_t n = ModCapacitesSpe::Ajouter_Fief();
    ClsJeuFief& nouveau = e.Fiefs(n);
    ClsJeuFief& ancien = e.Fiefs(S.NumeroFief);
    const bool mort = !S.Vivant();
    nouveau.NumeroEquipe = equipe;
    nouveau.Definir_TypePeuple(ancien.Definir_TypePeuple(), p);
    nouveau.Nom = S.Nom;
    nouveau.Epoque = ancien.Epoque;
    nouveau.ChangerEpoque = ancien.ChangerEpoque;
    nouveau.TempsChangementEpoque = ancien.TempsChangementEpoque;
    nouveau.NombreCitoyens = 1;
    nouveau.NombreMorts = mort ? 1 : 0;
    --ancien.NombreCitoyens;
    if (mort) --ancien.NombreMorts;

    // The markets of those who leave go with them: out of their former allies' lists, into the new
    // fief's, so that a later ruin removes each from the list that holds it.
    std::vector<int32_t> marches;
    const auto partir = [&](ClsJeuPerso& c) {
        const auto& maison = e.Maisons(c.Numero);
        if (maison.Marche != 0 && maison.Construit && maison.Visible()) {
            ancien.Marches_Supprimer(c.Numero);
            marches.push_back(c.Numero);
        }
        c.NumeroFief = n;
        c.NumeroEquipe = equipe;
    };
    partir(S);
    S.Arreter();
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        auto& c = e.Persos(i);
        // The whole squad goes: the soldiers, theirs, and the projectiles in flight.
        if (&c == &S || !c.Suit(S.Numero)) continue;
        partir(c);
        if (c.IA_Ordre == 4) c.IA_Ordre = 0;
        // A soldier inside the former fief's castle would count as inside the new fief's, which does
        // not stand: its sales and windows would go to a fief it is not in.
        c.DansSonChateau = false;
        c.DansUnChateau = false;
    }
    for (const int32_t m : marches) nouveau.Marches_Ajouter(m);
    // The title leaves with its holder: the former fief names no emperor of another fief, and one of
    // its citizens may be crowned again.
    if (e.Persos.Contient(ancien.Empereur) && e.Persos(ancien.Empereur).NumeroFief == n) {
        nouveau.Empereur = ancien.Empereur;
        ancien.Empereur = -1;
    }
    S.DansUneMaison = false;
    S.DansSonChateau = false;
    S.DansUnChateau = false;
}

}  // namespace ModCombat
