#include "world/ModTresors.h"

#include <memory>
#include <stdexcept>

#include "base/Hasard.h"
#include "base/Rectangles.h"
#include "base/Valeurs.h"
#include "characters/ActionsPerso.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/AnnoncesPairs.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuTresors.h"

namespace {

const ClsJeuParam& ReglesTresors() {
    const auto& p = ostra::Etat().Parametres;
    if (p == nullptr) throw std::logic_error("ModTresors: the rules are not loaded");
    return *p;
}

std::unique_ptr<ClsJeuTresors> NouveauTresor(int32_t X, int32_t Y) {
    auto t = std::make_unique<ClsJeuTresors>();
    t->Init(ReglesTresors());
    t->X = X;
    t->Y = Y;
    return t;
}

// Two chests touch: closed rectangles sharing at least one point, edges and corners included.
bool Chevauchent(const ClsJeuTresors& a, const ClsJeuTresors& b) {
    const int64_t l = ClsJeuTresors::Largeur;
    const int64_t h = ClsJeuTresors::Hauteur;
    return ostra::Rectangles_Se_Touchent(a.X, a.Y, l, h, b.X, b.Y, l, h);
}

}  // namespace

void ModTresors::Initialiser_Tresors() { ostra::Etat().Tresors.Vider(); }

int32_t ModTresors::Ajouter_Tresor(int32_t X, int32_t Y) {
    auto& e = ostra::Etat();
    const int32_t indice = e.Tresors.Add(NouveauTresor(X, Y));
    e.Annonces->Tresor_Ajouter(X, Y);
    return indice;
}

void ModTresors::Fusionner_Tresor(int32_t indice) {
    auto& e = ostra::Etat();
    auto& tresors = e.Tresors;
    const auto& source = tresors(indice);
    // Removing a pile always goes through Retirer_Tresor, so that no character keeps heading for a
    // position that now names another pile or none.
    if (source.Vide()) {
        Retirer_Tresor(indice);
        return;
    }
    for (int32_t j = 1; j <= tresors.Count(); ++j) {
        if (j == indice || !Chevauchent(tresors(j), source)) continue;
        auto& cible = tresors(j);
        const auto& p = ReglesTresors();
        cible.Definir_Argent(cible.Definir_Argent() + source.Definir_Argent());
        for (int32_t r = 0; r < p.NombreRessources; ++r)
            cible.Definir_ressources(r, cible.Definir_ressources(r) + source.Definir_ressources(r));
        for (int32_t o = 1; o <= source.Nombre_Objets(); ++o) cible.Ajouter_Objet(source.Definir_Objet(o), p);
        Retirer_Tresor(indice);
        e.Annonces->Tresor_Apparence(j > indice ? j - 1 : j);
        return;
    }
    // It stays where it is with what was put into it: the clients learn its new picture (a new pile
    // reaches them empty, as picture 0).
    e.Annonces->Tresor_Apparence(indice);
}

void ModTresors::Poser_Objet(int32_t X, int32_t Y, int16_t objet) {
    const int32_t pile = Ajouter_Tresor(X, Y);
    ostra::Etat().Tresors(pile).Ajouter_Objet(objet, ReglesTresors());
    Fusionner_Tresor(pile);
}

void ModTresors::Prendre_Tresor(int32_t indice, ClsJeuPerso& perso) {
    auto& e = ostra::Etat();
    auto& tas = e.Tresors(indice);
    tas.Rammasser_Tresor(ReglesTresors(), perso);
    // What the taker could not carry stays on the ground.
    if (tas.Vide()) {
        Retirer_Tresor(indice);
    } else {
        e.Annonces->Tresor_Apparence(indice);
    }
}

void ModTresors::Retirer_Tresor(int32_t indice) {
    Supprimer_Tresor(indice);
    auto& persos = ostra::Etat().Persos;
    for (int32_t i = 0; i < persos.Nombre(); ++i) {
        auto& perso = persos(i);
        if (perso.Action != ActionsPerso::AllerTresor) continue;
        if (perso.IndiceTresor == indice) perso.Arreter();
        else if (perso.IndiceTresor > indice) --perso.IndiceTresor;
    }
}

void ModTresors::Supprimer_Tresor(int32_t indice) {
    auto& e = ostra::Etat();
    e.Tresors.Remove(indice);
    e.Annonces->Tresor_Supprimer(indice);
}

void ModTresors::Generer_Tresor_Aleatoire() {
    using ostra::Arrondir;
    using ostra::Hasard::Rnd;
    auto& e = ostra::Etat();
    const auto& p = ReglesTresors();
    // The chance is drawn on every call, so the draws that follow do not depend on the count.
    const bool chance = Rnd() < 1.0 / 60;
    if (!((e.Tresors.Count() == 0 || chance) && e.Tresors.Count() <= 10)) return;

    const auto& monde = *e.Monde;
    const double largeur = static_cast<double>(monde.Largeur) * monde.LargeurCase;
    const double hauteur = static_cast<double>(monde.Hauteur) * monde.HauteurCase;
    const auto x = ostra::VersEntier32(Rnd() * largeur - ClsJeuTresors::Largeur);
    const auto y = ostra::VersEntier32(Rnd() * hauteur - ClsJeuTresors::Hauteur);
    const int32_t indice = Ajouter_Tresor(x, y);
    auto& tresor = e.Tresors(indice);

    if (Rnd() < 1.0 / 3) tresor.Definir_Argent(Rnd() * 1000.0);
    const double n = Arrondir(Rnd() * 6.0 + 1);
    for (int32_t k = 0; k <= n; ++k) {
        if (Rnd() < 1.0 / 6) {
            const auto r = static_cast<int32_t>(Arrondir(Rnd() * (p.NombreRessources - 1.0)));
            tresor.Definir_ressources(r, Rnd() * 20.0 + 1);
        }
    }
    const double m = Arrondir(Rnd() * 6.0 + 1);
    for (int32_t k = 0; k <= m; ++k) {
        const auto objet = static_cast<int32_t>(Arrondir(Rnd() * (p.NombreObjets - 1.0)));
        // With no object in the rules the draw names none: it is skipped.
        if (objet < 0 || objet >= p.NombreObjets) continue;
        if (!p.Objet_Secret(static_cast<int16_t>(objet))) tresor.Ajouter_Objet(static_cast<int16_t>(objet), p);
    }
    if (tresor.Vide()) tresor.Definir_Argent(Rnd() * 10000.0);
    e.Annonces->Tresor_Apparence(indice);
}

int32_t ModTresors::Nombre_Tresors() { return ostra::Etat().Tresors.Count(); }

void ModTresors::Redimensionner_Tresors(int32_t n) {
    auto& tresors = ostra::Etat().Tresors;
    if (n < 0) n = 0;
    while (tresors.Count() > n) tresors.Remove(1);
    while (tresors.Count() < n) tresors.Add(NouveauTresor(0, 0));
}
