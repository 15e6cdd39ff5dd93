// Temporary effects and recharge delays: two ordered lists of timed records counted down by the slow
// pass. A server announces every addition and every removal of an effect to the other players.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensCarte.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/AnnoncesPairs.h"

namespace {

constexpr int32_t kDureeMaximale = 1000000;
constexpr int32_t kPermanent = -1;

bool SurServeur() { return ostra::Etat().ReseauServeur(); }

// A network client follows the server's treasure piles: it places none of its own.
bool SurClient() { return ostra::Etat().ReseauConnecte() && ostra::Etat().ReseauClient(); }

// Record i (from 1) of a list, or none.
ClsJeuEffetTemp* Enregistrement(std::vector<ClsJeuEffetTemp>& liste, int16_t i) {
    return (i >= 1 && static_cast<size_t>(i) <= liste.size()) ? &liste[static_cast<size_t>(i - 1)] : nullptr;
}
const ClsJeuEffetTemp* Enregistrement(const std::vector<ClsJeuEffetTemp>& liste, int16_t i) {
    return (i >= 1 && static_cast<size_t>(i) <= liste.size()) ? &liste[static_cast<size_t>(i - 1)] : nullptr;
}

}  // namespace

// ---- Temporary effects.

void ClsJeuPerso::Nombre_EffetsTemp(int16_t Valeur) {
    if (Valeur == Nombre_EffetsTemp()) return;
    EffetTemp_Effacer_Tout();
    for (int16_t i = 0; i < Valeur; ++i) effetsTemp_.push_back(ClsJeuEffetTemp{0, 0, 0, Numero});
}

int16_t ClsJeuPerso::Definir_EffetTemp_Numero(int16_t i) const {
    const auto* e = Enregistrement(effetsTemp_, i);
    return e ? e->Numero : int16_t{0};
}
void ClsJeuPerso::Definir_EffetTemp_Numero(int16_t i, int16_t Valeur) {
    if (auto* e = Enregistrement(effetsTemp_, i)) e->Numero = Valeur;
}
int32_t ClsJeuPerso::Definir_EffetTemp_Duree(int16_t i) const {
    const auto* e = Enregistrement(effetsTemp_, i);
    return e ? e->Duree : 0;
}
void ClsJeuPerso::Definir_EffetTemp_Duree(int16_t i, int32_t Valeur) {
    auto* e = Enregistrement(effetsTemp_, i);
    if (e == nullptr) return;
    e->Duree = std::min(Valeur, kDureeMaximale);
    if (e->Duree > e->DureeMax) e->DureeMax = e->Duree;
}
int32_t ClsJeuPerso::Definir_EffetTemp_DureeMax(int16_t i) const {
    const auto* e = Enregistrement(effetsTemp_, i);
    return e ? e->DureeMax : 0;
}
void ClsJeuPerso::Definir_EffetTemp_DureeMax(int16_t i, int32_t Valeur) {
    if (auto* e = Enregistrement(effetsTemp_, i)) e->DureeMax = Valeur;
}
int32_t ClsJeuPerso::Definir_EffetTemp_Proprietaire(int16_t i) const {
    const auto* e = Enregistrement(effetsTemp_, i);
    return e ? e->Proprietaire : 0;
}
void ClsJeuPerso::Definir_EffetTemp_Proprietaire(int16_t i, int32_t Valeur) {
    if (auto* e = Enregistrement(effetsTemp_, i)) e->Proprietaire = Valeur;
}

void ClsJeuPerso::EffetTemp_Ajouter(int16_t No, int32_t Duree, int32_t DureeMax, int32_t& Proprietaire) {
    if (Proprietaire == -1) Proprietaire = Numero;
    bool trouve = false;
    for (int16_t i = 1; i <= Nombre_EffetsTemp(); ++i) {
        auto& e = effetsTemp_[static_cast<size_t>(i - 1)];
        if (e.Numero != No || e.Proprietaire != Proprietaire) continue;
        trouve = true;
        // A permanent effect stays permanent whatever is added; a permanent addition makes the effect
        // permanent; any other negative duration adds nothing rather than shortening the effect.
        if (e.Duree == kPermanent) break;
        if (Duree == kPermanent) {
            e.Duree = kPermanent;
            break;
        }
        Definir_EffetTemp_Duree(i, static_cast<int32_t>(std::min<int64_t>(int64_t{e.Duree} + std::max(Duree, 0), kDureeMaximale)));
        if (DureeMax >= 0 && DureeMax < e.Duree) e.Duree = e.DureeMax = DureeMax;
        break;
    }
    if (!trouve) {
        effetsTemp_.push_back(ClsJeuEffetTemp{No, Duree, Duree, Proprietaire});
        Actualiser_Bonus();
    }
    if (SurServeur()) ostra::Etat().Annonces->Perso_EffetTempAjouter(Numero, No, Duree, DureeMax, Proprietaire);
}

void ClsJeuPerso::EffetTemp_Effacer(int16_t Index) {
    const auto* e = Enregistrement(effetsTemp_, Index);
    if (e == nullptr) return;
    const int16_t type = e->Numero;
    const int32_t proprietaire = e->Proprietaire;
    // The object the effect took comes back; with no room for it, it lies at the character's feet.
    if (ostra::Etat().Parametres->Objet_EffetAnnuleRestaureObjet(type) && !Objet_Ajouter_Inventaire_Fast(type) &&
        !SurClient())
        ostra::Etat().LiensCarte->Poser_Objet(PositionX, PositionY, type);
    effetsTemp_.erase(effetsTemp_.begin() + (Index - 1));
    Actualiser_Bonus();
    if (SurServeur()) ostra::Etat().Annonces->Perso_EffetTempSupprimer(Numero, Index, type, proprietaire);
}

void ClsJeuPerso::EffetTemp_Effacer_Tout() {
    if (effetsTemp_.empty()) return;
    while (!effetsTemp_.empty()) EffetTemp_Effacer(1);
    Actualiser_Bonus();
}

// Every timed effect is counted down in the same pass, and every one that ends is removed, so that
// effects ending together end on the same pass.
void ClsJeuPerso::Gestion_Effets_Temporaires() {
    // Only a record that was permanent before the countdown stays: one of duration 0 counts down to
    // the value that means permanent, and ends all the same.
    const int16_t n = Nombre_EffetsTemp();
    std::vector<bool> termine(static_cast<size_t>(n), false);
    for (int16_t i = 1; i <= n; ++i) {
        auto& e = effetsTemp_[static_cast<size_t>(i - 1)];
        if (e.Duree == kPermanent) continue;
        // A duration at the lowest 32-bit value (a rule's or a file's) stays there and ends all the same.
        Definir_EffetTemp_Duree(i, ostra::Borner32(int64_t{e.Duree} - 1));
        termine[static_cast<size_t>(i - 1)] = e.Duree <= 0;
    }
    for (int16_t i = n; i >= 1; --i)
        if (termine[static_cast<size_t>(i - 1)]) EffetTemp_Effacer(i);
}

// ---- Recharge delays.

void ClsJeuPerso::Nombre_EffetsRecharge(int16_t Valeur) {
    if (Valeur == Nombre_EffetsRecharge()) return;
    effetsRecharge_.clear();
    for (int16_t i = 0; i < Valeur; ++i) effetsRecharge_.push_back(ClsJeuEffetTemp{});
}
int16_t ClsJeuPerso::Definir_EffetsRecharge_Numero(int16_t i) const {
    const auto* e = Enregistrement(effetsRecharge_, i);
    return e ? e->Numero : int16_t{0};
}
void ClsJeuPerso::Definir_EffetsRecharge_Numero(int16_t i, int16_t Valeur) {
    if (auto* e = Enregistrement(effetsRecharge_, i)) e->Numero = Valeur;
}
int32_t ClsJeuPerso::Definir_EffetsRecharge_Duree(int16_t i) const {
    const auto* e = Enregistrement(effetsRecharge_, i);
    return e ? e->Duree : 0;
}
void ClsJeuPerso::Definir_EffetsRecharge_Duree(int16_t i, int32_t Valeur) {
    if (auto* e = Enregistrement(effetsRecharge_, i)) e->Duree = Valeur;
}

void ClsJeuPerso::EffetRecharge_Ajouter(int16_t No, int32_t Duree) {
    auto e = std::find_if(effetsRecharge_.begin(), effetsRecharge_.end(), [No](const auto& r) { return r.Numero == No; });
    if (e != effetsRecharge_.end()) e->Duree = ostra::Borner32(int64_t{e->Duree} + Duree);
    else effetsRecharge_.push_back(ClsJeuEffetTemp{No, Duree, 0, 0});
    if (SurServeur()) ostra::Etat().Annonces->Perso_EffetRechargeAjouter(Numero, No, Duree);
}

void ClsJeuPerso::EffetRecharge_Effacer(int16_t Index) {
    if (Enregistrement(effetsRecharge_, Index) == nullptr) return;
    effetsRecharge_.erase(effetsRecharge_.begin() + (Index - 1));
}

// As for the effects, every delay is counted down and every one that ends is removed in one pass.
void ClsJeuPerso::Gestion_Effets_Recharge() {
    for (auto& e : effetsRecharge_) e.Duree = ostra::Borner32(int64_t{e.Duree} - 1);
    std::erase_if(effetsRecharge_, [](const auto& e) { return e.Duree <= 0; });
}

int32_t ClsJeuPerso::EffetRecharge_TempRestant(int16_t IndiceObjet) const {
    for (const auto& e : effetsRecharge_)
        if (e.Numero == IndiceObjet) return e.Duree;
    return 0;
}

bool ClsJeuPerso::EffetRecharge_Pret(int16_t IndiceObjet, const ClsJeuParam& Parametres) const {
    const int32_t d = Parametres.Objet_DureeRecharge(IndiceObjet);
    if (d <= 0) return true;
    const bool enAttente = std::any_of(effetsRecharge_.begin(), effetsRecharge_.end(),
                                       [IndiceObjet](const auto& e) { return e.Numero == IndiceObjet; });
    if (!enAttente) return true;
    const float charges = Parametres.Objet_RechargesMultiples(IndiceObjet);
    if (charges == 0) return false;
    const int16_t u = Objet_Equipe_BonusSup(Definir_Niveau_CompetenceObjets(Parametres.Objet_Competence(IndiceObjet)), charges);
    const double t = EffetRecharge_TempRestant(IndiceObjet);
    return std::floor(u - t / d) > 0;
}
