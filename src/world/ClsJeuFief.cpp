/*
 * Runs a fief's economy: a character and the castle exchange money, resources and objects, the
 * treasury pays for castle repairs, and epochs advance. Trades cap the amount asked by what purse,
 * stock and room allow, then move goods and money together. Changer_Epoque only opens a change of
 * epoch; repeated calls of Restauration count it down and finish it. Market changes are passed to
 * the fiefs of the same team through the shared state ostra::Etat(), which also holds the
 * characters and houses consulted here.
 */
#include "world/state/ClsJeuFief.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"

namespace {

// For the methods that are not handed the rules: a missing rule set throws instead of being
// dereferenced.
const ClsJeuParam& ReglesJeuFief() {
    const auto& p = ostra::Etat().Parametres;
    if (p == nullptr) throw std::logic_error("ClsJeuFief: the rules are not loaded");
    return *p;
}

// A quantity asked by a player or the AI: what is not a positive number asks for nothing, so that no
// trade can run backwards.
double Demande(double Quantite) { return Quantite > 0 ? Quantite : 0; }

bool RessourceExiste(int32_t r, const ClsJeuParam& p) { return r >= 0 && r < p.NombreRessources; }

}  // namespace

// Passing -1 to Empereur_Changer only clears the title: no character is visited and no rules are
// needed.
void ClsJeuFief::Init(int16_t i, const ClsJeuParam& Parametres) {
    indiceFief_ = i;
    stockRessources_.assign(static_cast<size_t>(std::max<int16_t>(Parametres.NombreRessources, 0)), 0.0);
    Empereur_Changer(-1, false);
}

double ClsJeuFief::Definir_ressources(int32_t Index) const {
    if (Index < 0 || static_cast<size_t>(Index) >= stockRessources_.size()) return 0;
    return stockRessources_[static_cast<size_t>(Index)];
}

void ClsJeuFief::Definir_ressources(int32_t Index, double Valeur) {
    if (Index < 0 || static_cast<size_t>(Index) >= stockRessources_.size()) return;
    stockRessources_[static_cast<size_t>(Index)] = Valeur < 0 ? 0 : Valeur;
}

void ClsJeuFief::Definir_TypePeuple(int16_t Valeur, const ClsJeuParam& Parametres) {
    typePeuple_ = Valeur;
    Nom = Parametres.Peuples_Nom(Valeur);
}

int32_t ClsJeuFief::Empereur_Prix(const ClsJeuParam& Parametres) const { return Parametres.Epoque_EmpereurPrix(Epoque); }

// Gives the title to character i, or to nobody when i is negative. The purse is not compared with
// the price here, so a caller that wants the title to be affordable must check first.
void ClsJeuFief::Empereur_Changer(int32_t i, bool Payer) {
    if (i >= 0) {
        auto& e = ostra::Etat();
        // The title is paid for when it changes hands: crowning its holder again costs nothing.
        const bool dejaEmpereur = Empereur == i || (e.Persos.Contient(i) && e.Persos(i).Empereur);
        // The loop comes after dejaEmpereur is computed because it sets the flag of i: read
        // afterwards, a first crowning would look like a repeat and cost nothing. The smaller
        // bound keeps j inside Persos.
        const int32_t dernier = std::min(e.IndiceDernierPerso, e.Persos.Dernier());
        for (int32_t j = 0; j <= dernier; ++j) {
            auto& perso = e.Persos(j);
            if (perso.NumeroFief != indiceFief_) continue;
            if (j == i) perso.Definir_Empereur(true);
            else if (perso.Empereur) perso.Definir_Empereur(false);
        }
        if (Payer && !dejaEmpereur && e.Persos.Contient(i)) {
            auto& perso = e.Persos(i);
            perso.Definir_Argent(perso.Definir_Argent() - Empereur_Prix(ReglesJeuFief()));
        }
    }
    Empereur = i;
}

// Moves money from the purse to the treasury, at most what the purse holds: 100 asked from a purse
// of 60 moves 60.
void ClsJeuFief::Restaurer_Chateau(double Quantite, ClsJeuPerso& Perso, bool RestaurerMax) {
    double montant = Demande(Quantite);
    if (RestaurerMax || montant > Perso.Definir_Argent()) montant = Perso.Definir_Argent();
    Argent += montant;
    Perso.Definir_Argent(Perso.Definir_Argent() - montant);
}

void ClsJeuFief::Vendre(int32_t IndiceRessource, double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
                        bool VendreMax) {
    const int32_t r = IndiceRessource;
    if (!RessourceExiste(r, Parametres)) return;
    double montant = Demande(Quantite);
    if (VendreMax || montant > Perso.Definir_ressources(r)) montant = Perso.Definir_ressources(r);
    // No more is sold than the seller's purse can be paid for: goods are never delivered unpaid.
    const double prix = Parametres.Ressources_PrixVente(r);
    // With a price of 3 and room for 10 more in the purse, 3.33 units could be paid for; the
    // rounding below sells 3 for 9.
    if (prix > 0) montant = std::min(montant, (ClsJeuPerso::ArgentMax - Perso.Definir_Argent()) / prix);
    // Whole units only, the fraction staying with the seller. A purse already above ArgentMax
    // gives a negative amount, brought back to 0 here.
    const double q = std::floor(std::max(0.0, montant));
    Perso.Definir_ressources(r, Perso.Definir_ressources(r) - q);
    Definir_ressources(r, Definir_ressources(r) + q);
    Perso.Definir_Argent(Perso.Definir_Argent() + q * prix);
}

// The amount is capped in turn by purse, castle stock and the character's room, then rounded down.
// At a unit price of 3, 10 units asked with a purse of 20 become 6.67, a stock of 5.5 lowers that
// to 5.5, and 5 units are bought for 15.
void ClsJeuFief::Acheter(int32_t IndiceRessource, double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
                         bool AcheterMax) {
    const int32_t r = IndiceRessource;
    if (!RessourceExiste(r, Parametres)) return;
    const double prix = Parametres.Ressources_PrixVente(r) * Parametres.CoefficientAchat;
    double quantite = Demande(Quantite);
    if (AcheterMax || prix * quantite > Perso.Definir_Argent()) {
        // A resource that costs nothing is limited by the stock and the room only.
        quantite = prix > 0 ? Perso.Definir_Argent() / prix : std::numeric_limits<double>::infinity();
    }
    quantite = std::min(quantite, Definir_ressources(r));
    const double place = Perso.Definir_MaxRessources(r) - Perso.Definir_ressources(r);
    quantite = std::min(quantite, place);
    const double q = std::floor(quantite);
    // A character already carrying more than the maximum has negative room; without this exit the
    // purchase would run backwards.
    if (!(q > 0)) return;
    Perso.Definir_ressources(r, Perso.Definir_ressources(r) + q);
    Definir_ressources(r, Definir_ressources(r) - q);
    Perso.Definir_Argent(Perso.Definir_Argent() - q * prix);
}

void ClsJeuFief::Vendre_ObjetsSelectionnees(ClsJeuPerso& Perso, const ClsJeuParam& Parametres) {
    // Money goes first: the emptier purse leaves more room for the payments of the sales that
    // follow.
    if (Perso.ArgentSelectionne > 0) Restaurer_Chateau(Perso.ArgentSelectionne, Perso, false);
    for (int32_t r = 0; r < Parametres.NombreRessources; ++r) {
        const double q = Perso.Definir_RessourcesSelectionnes(r);
        if (q > 0) Vendre(r, q, Perso, Parametres, false);
    }
    const int16_t objet = Perso.ObjetSelectionne;
    // An inseparable object is not sold and stays in ObjetSelectionne.
    if (objet >= 0 && objet < Parametres.NombreObjets && !Parametres.Objet_Inseparable(objet)) {
        // The object is bought by the seller's own fief; a character of no fief sells it here.
        auto& fiefs = ostra::Etat().Fiefs;
        ClsJeuFief& acheteur = fiefs.Contient(Perso.NumeroFief) ? fiefs(Perso.NumeroFief) : *this;
        Perso.Objet_Vendre_Chateau(objet, acheteur, Parametres, false);
        Perso.ObjetSelectionne = -1;
    }
    Perso.Definir_ObjetSelectionne(false);
}

// Opens the passage to the next epoch, unless the castle is not visible, a change is already under
// way or the last epoch is reached. The maximum life rises at once, but Epoque itself changes only
// in Restauration.
void ClsJeuFief::Changer_Epoque(ClsJeuBatiment& Chateau, const ClsJeuParam& Parametres) {
    if (!Chateau.Visible() || ChangerEpoque || Epoque >= Parametres.NombreEpoques - 1) return;
    const auto suivante = static_cast<int16_t>(Epoque + 1);
    const int32_t bonus = Parametres.Epoque_BonusVieChateau(suivante);
    ChangerEpoque = true;
    // Added in 64 bits, then clamped, so that a large bonus cannot overflow.
    Chateau.MaxVie = ostra::Borner32(static_cast<int64_t>(Chateau.MaxVie) + bonus);
    TempsChangementEpoque =
        ostra::VersEntier32(static_cast<double>(Parametres.VitesseEpoque_Coef()) * Parametres.Epoque_Duree(suivante));
    // Restauration counts this as life already paid for. A castle at 1000 of 1000 with a bonus of
    // 500 gets 501 pending, so the raised maximum is not billed to the treasury as damage.
    Chateau.RecuperationVie += bonus + 1;
}

void ClsJeuFief::Restauration(ClsJeuBatiment& Chateau) {
    // Life counting the repairs already paid for, at most the maximum.
    const double vie = std::min(static_cast<double>(Chateau.MaxVie), Chateau.Vie + Chateau.RecuperationVie);
    if (Chateau.MaxVie > vie && Argent > 0) {
        // One point of life costs 5 of money. With 9 points missing, 10 are wanted: a treasury of
        // 100 pays 50 for them, a treasury of 30 buys 6 and is emptied.
        const double voulu = Chateau.MaxVie - vie + 1;
        const double paye = std::min(voulu, Argent * 0.2);
        Chateau.RecuperationVie += paye;
        Argent = std::max(0.0, Argent - paye / 0.2);
    }
    if (Epoque < ReglesJeuFief().NombreEpoques - 1) {
        // The countdown also runs when no change is open, hence the stop at the lowest integer;
        // ChangerEpoque alone decides whether reaching 0 raises the epoch. A delay of 3 ends on
        // the third call.
        if (TempsChangementEpoque > std::numeric_limits<int32_t>::min()) --TempsChangementEpoque;
        if (TempsChangementEpoque <= 0 && ChangerEpoque) {
            ++Epoque;
            ChangerEpoque = false;
        }
    }
}

// Shifts a little stock from the most plentiful resource to the scarcest one, so the total is
// kept.
void ClsJeuFief::Transaction_Ressources(const ClsJeuParam& Parametres) {
    const auto n = static_cast<int32_t>(stockRessources_.size());
    if (n == 0) return;
    const auto entier = [this](int32_t r) { return std::floor(stockRessources_[static_cast<size_t>(r)]); };
    int32_t rare = 0;
    // Stocks compare in whole units and ties keep the lower index: 5.9 and 5.2 count as equal.
    // Resource 0 is the starting candidate whatever its epoch; the others need theirs to be
    // reached.
    for (int32_t r = 0; r < n; ++r)
        if (entier(rare) > entier(r) && Epoque >= Parametres.Ressources_Epoque(r)) rare = r;
    int32_t abondant = 0;
    for (int32_t r = 0; r < n; ++r)
        if (entier(r) > entier(abondant)) abondant = r;
    auto& stockRare = stockRessources_[static_cast<size_t>(rare)];
    auto& stockAbondant = stockRessources_[static_cast<size_t>(abondant)];
    if (std::fabs(stockAbondant - stockRare) > 1) {
        // 80 citizens move 0.1 unit per call.
        const double flux = NombreCitoyens * 0.00125;
        stockRare += flux;
        stockAbondant -= flux;
    }
}

namespace {

bool Liste(const ClsJeuFief& Fief, int32_t Indice) {
    for (int32_t k = 1; k <= Fief.Marches.Count(); ++k)
        if (Fief.Marches(k) == Indice) return true;
    return false;
}

}  // namespace

// Rebuilds the list from nothing. House i belongs to character i, so the owner's team decides.
// Visibility is not looked at here, only in Marche_Ouvert.
void ClsJeuFief::Marches_Actualiser() {
    auto& e = ostra::Etat();
    Marches.Vider();
    for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) {
        const auto& maison = e.Maisons(i);
        if (maison.Marche == 0 || !maison.Construit || !e.Persos.Contient(i)) continue;
        if (e.Persos(i).NumeroEquipe == NumeroEquipe) Marches.Add(i);
    }
}

// Adds the market to each fief of this team, this one included, skipping those that already list
// it.
void ClsJeuFief::Marches_Ajouter(int32_t Indice) {
    const int32_t equipe = NumeroEquipe;
    for (auto& fief : ostra::Etat().Fiefs)
        if (fief.NumeroEquipe == equipe && !Liste(fief, Indice)) fief.Marches.Add(Indice);
}

void ClsJeuFief::Marches_Supprimer(int32_t Indice) {
    const int32_t equipe = NumeroEquipe;
    for (auto& fief : ostra::Etat().Fiefs) {
        if (fief.NumeroEquipe != equipe) continue;
        // Counting down, a removal shifts only entries already examined.
        for (int32_t k = fief.Marches.Count(); k >= 1; --k)
            if (fief.Marches(k) == Indice) fief.Marches.Remove(k);
    }
}

// Judges the house and its owner as they are now, without consulting Marches, so an entry that has
// gone stale does not count as open.
bool ClsJeuFief::Marche_Ouvert(int32_t Indice) const {
    const auto& e = ostra::Etat();
    if (!e.Maisons.Contient(Indice) || !e.Persos.Contient(Indice)) return false;
    const ClsJeuBatiment& maison = e.Maisons(Indice);
    return maison.Construit && maison.Visible() && e.Persos(Indice).NumeroEquipe == NumeroEquipe;
}
