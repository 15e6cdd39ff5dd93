#include "world/state/ClsJeuBatiment.h"

#include <algorithm>
#include <string>

#include "base/Erreurs.h"
#include "base/Tableaux.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCapacitesSpe.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuFief.h"
#include "world/ModEffets.h"

namespace {

// What a character can still carry of resource r (nothing for no resource).
// Room left for resource r, counting the fraction carried: what does not fit is neither taken nor paid.
double Place(const ClsJeuPerso& p, int32_t r) {
    return std::max(0.0, p.Definir_MaxRessources(r) - p.Definir_ressources(r));
}

bool RessourceValideJeuBatiment(const ClsJeuParam& P, int32_t r) { return r >= 0 && r < P.NombreRessources; }

// The fief of a house's owner, or null when the owner has none.
ClsJeuFief* FiefDe(EtatJeu& e, int32_t perso) {
    if (!e.Persos.Contient(perso)) return nullptr;
    const int32_t f = e.Persos(perso).NumeroFief;
    return e.Fiefs.Contient(f) ? &e.Fiefs(f) : nullptr;
}

}  // namespace

ClsJeuBatiment::ClsJeuBatiment(int16_t nombreObjetsInventaire)
    : stockObjets_(1, 0.0), objetsInventaire_(static_cast<size_t>(std::max<int16_t>(nombreObjetsInventaire, 0)), -1) {}

bool ClsJeuBatiment::MaisonDeSonProprietaire() const {
    auto& e = ostra::Etat();
    return e.Maisons.Contient(Numero) && &e.Maisons(Numero) == this && e.Persos.Contient(Numero);
}

void ClsJeuBatiment::AfficherVente(double Montant) const {
    if (Montant == 0) return;
    ostra::Etat().AffDegats->Ajouter_Degat(PositionX + ostra::VersEntier32(Largeur / 2.0), PositionY,
                                           ostra::EcrireEntier(ostra::VersEntier64(Montant)), false, 2);
}

// ---- Laying and demolishing.

void ClsJeuBatiment::Definir_TypeBatiment(int16_t Batiment) {
    const ClsJeuParam& P = *ostra::Etat().Parametres;
    Largeur = P.Batiment_Largeur(Batiment);
    Hauteur = P.Batiment_Hauteur(Batiment);
    EntreePositionX = ostra::Borner16(P.Batiment_EntreePositionX(Batiment));
    EntreePositionY = ostra::Borner16(P.Batiment_EntreePositionY(Batiment));
    TypeBatiment = Batiment;
    Magasin = P.Batiment_Magasin(Batiment);
    Fabrique = P.Batiment_Fabrique(Batiment);
    Service = P.Batiment_Service(Batiment);
    Marche = P.Batiment_Marche(Batiment) ? 1 : 0;
    Regles_Du_Type(P);
    if (Fabrique) {
        const int32_t n = P.Batiment_NombreObjetsFabriques(Batiment);
        if (n != Definir_Nombre_Stock_Objet() + 1) Definir_Nombre_Stock_Objet(ostra::Borner16(n - 1));
    } else if (Definir_Nombre_Stock_Objet() != 0) {
        Definir_Nombre_Stock_Objet(0);
    }
}

void ClsJeuBatiment::Regles_Du_Type(const ClsJeuParam& Parametres) { Tir = Parametres.Batiment_Tir(TypeBatiment); }

void ClsJeuBatiment::Regles_Du_Peuple(int16_t Peuple, const ClsJeuParam& Parametres) {
    Largeur = Parametres.Peuples_ChateauLargeur(Peuple);
    Hauteur = Parametres.Peuples_ChateauHauteur(Peuple);
    EntreePositionX = Parametres.Peuples_ChateauEntreePositionX(Peuple);
    EntreePositionY = Parametres.Peuples_ChateauEntreePositionY(Peuple);
}

void ClsJeuBatiment::Creer(int32_t X, int32_t Y, int16_t Batiment, int32_t IndicePerso, const ClsJeuParam& Parametres) {
    auto& e = ostra::Etat();
    ClsJeuPerso& p = e.Persos(IndicePerso);
    const bool invocation = p.Invocation();
    const auto payer = [&] {
        p.Definir_Argent(p.Definir_Argent() - Parametres.Batiment_PrixArgent(Batiment));
        for (int32_t r = 0; r < Parametres.NombreRessources; ++r)
            p.Definir_ressources(r, p.Definir_ressources(r) - Parametres.Batiment_PrixRessource(Batiment, r));
    };
    // A type whose owner is a creature: the creature is summoned with this house's number as its
    // leader and lays the building as its own house; the builder pays.
    if (!invocation && Parametres.Batiment_CreerProprietaire(Batiment) >= 0) {
        const int32_t c =
            ModCapacitesSpe::Creer_Invocations(Parametres.Batiment_CreerProprietaire(Batiment), 1, Numero, -1, false, 0, "");
        e.Maisons(c).Creer(X, Y, Batiment, c, Parametres);
        payer();
        return;
    }

    if (Construit) Demolir(p, Parametres, true);
    // An unfinished house laid again elsewhere gives no refund, but what it held goes back as a
    // demolition's does rather than vanishing under the new one.
    else if (Argent != 0 || stock_ != 0 || Definir_Nombre_Objets_Deposes() > 0) ModCombat::Vider_Maison_Demolie(p, *this);
    PositionX = X;
    PositionY = Y;
    Definir_TypeBatiment(Batiment);
    Construit = false;
    // A builder better than a beginner lays a sturdier building. Rules without a beginner's level
    // (0 or less) give every builder the type's own life and stock.
    const double D = Parametres.PersosNiveauSpecialesDepart;
    const double C = p.Definir_Carac_CompetenceSpeciales(0);
    const double facteur = D > 0 ? (C - D) / D * 0.5 + 1 : 1;
    MaxVie = ostra::VersEntier32(facteur * Parametres.Batiment_MaxVie(Batiment));
    Argent = 0;
    // A new house holds no made object either, whatever the building that stood here held.
    Vider_Stocks();
    Vie = MaxVie * 0.09;
    const double L = p.Definir_Niveau_CompetenceSpeciales(0);
    const double stockVente = Parametres.Batiment_MaxStockVente(Batiment);
    MaxStock = ostra::Int(D > 0 ? L * stockVente / D : stockVente);
    std::fill(objetsInventaire_.begin(), objetsInventaire_.end(), int16_t{-1});
    p.EtatFabricationObjet = 0;
    p.Visible(true);

    if (!invocation) payer();
    // Last, so that the building stands and is paid for whatever the walk does.
    p.Rentrer_Maison(*this, false);
}

void ClsJeuBatiment::Demolir(ClsJeuPerso& Perso, const ClsJeuParam& Parametres, bool MaisonPrincipale) {
    auto& e = ostra::Etat();
    const int32_t h = Perso.IndiceMaison;
    if (Perso.DansUneMaison && !MaisonPrincipale && e.Persos.Contient(h) && h != Perso.Numero &&
        e.Persos(h).NumeroChef == Perso.Numero) {
        // Inside a soldier's house: that house goes, and its soldier with it. The soldier's own
        // demolition is forced to its own house, so that no chain of leaders can loop.
        ClsJeuPerso& soldat = e.Persos(h);
        e.Maisons(h).Demolir(soldat, Parametres, true);
        if (soldat.Vivant()) {
            ModCombat::Piller_Perso_Mort(Perso, soldat);
            soldat.Vivant(false);
        }
    } else if (MaxVie > 0) {
        // A ruin's life may lie below 0 after the blow that felled it: it gives nothing back, and takes nothing.
        const double part = 0.5 * std::max(0.0, Vie) / MaxVie;
        Perso.Definir_Argent(Perso.Definir_Argent() + Parametres.Batiment_PrixArgent(TypeBatiment) * part);
        for (int32_t r = 0; r < Parametres.NombreRessources; ++r) {
            const int32_t prix = Parametres.Batiment_PrixRessource(TypeBatiment, r);
            if (prix > 0) Perso.Definir_ressources(r, Perso.Definir_ressources(r) + prix * part);
        }
        if (Perso.DansSaMaison) {
            Perso.DansSaMaison = false;
            Perso.Action = 0;
        }
        // An empty building has nothing to give back (and leaves no empty pile).
        if (Argent != 0 || stock_ != 0 || Definir_Nombre_Objets_Deposes() > 0) ModCombat::Vider_Maison_Demolie(Perso, *this);
        Definir_Vie(0);
    }
    std::fill(stockObjets_.begin(), stockObjets_.end(), 0.0);
}

// ---- Goods.

void ClsJeuBatiment::Transfert_Argent_Prendre(double Quantite, ClsJeuPerso& Perso, bool TransfertMax) {
    double montant = (TransfertMax || Quantite > Argent) ? Argent : Quantite;
    // Money past the purse's bound stays in the house.
    montant = std::max(0.0, std::min(montant, ClsJeuPerso::ArgentMax - Perso.Definir_Argent()));
    Perso.Definir_Argent(Perso.Definir_Argent() + montant);
    Argent -= montant;
}

void ClsJeuBatiment::Transfert_Argent_Deposer(double Quantite, ClsJeuPerso& Perso, bool TransfertMax) {
    const double argent = Perso.Definir_Argent();
    double montant = (TransfertMax || Quantite > argent) ? argent : Quantite;
    montant = std::max(0.0, montant);
    Perso.Definir_Argent(argent - montant);
    Argent += montant;
}

void ClsJeuBatiment::Transfert_Stock_Prendre(double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
                                             bool TransfertMax) {
    const int32_t r = Parametres.Batiment_RessourceFabrique(TypeBatiment);
    if (!RessourceValideJeuBatiment(Parametres, r)) return;
    double montant = (TransfertMax || Quantite > stock_) ? stock_ : Quantite;
    montant = ostra::Int(std::max(0.0, std::min(montant, Place(Perso, r))));
    Perso.Definir_ressources(r, Perso.Definir_ressources(r) + montant);
    stock_ -= montant;
}

void ClsJeuBatiment::Transfert_Stock_Deposer(double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
                                             bool TransfertMax) {
    const int32_t r = Parametres.Batiment_RessourceFabrique(TypeBatiment);
    if (!RessourceValideJeuBatiment(Parametres, r)) return;
    const double porte = Perso.Definir_ressources(r);
    double montant = (TransfertMax || Quantite > porte) ? porte : Quantite;
    montant = ostra::Int(std::max(0.0, std::min(montant, MaxStock - stock_)));
    Perso.Definir_ressources(r, porte - montant);
    stock_ += montant;
}

void ClsJeuBatiment::Acheter(double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres, bool AcheterMax) {
    const int32_t r = Parametres.Batiment_RessourceFabrique(TypeBatiment);
    if (!RessourceValideJeuBatiment(Parametres, r)) return;
    // Prices and totals are 32-bit: a dear product does not wrap round into a gift.
    const double u = Perso.Prix_Marchandee(Parametres.CoefficientAchat * Parametres.Ressources_PrixVente(r));
    const double argent = Perso.Definir_Argent();
    double q = Quantite;
    if (u > 0) {
        if (AcheterMax || u * q > argent) q = argent / u;
    } else if (AcheterMax) {
        q = stock_;  // free: as much as the stock and the room allow
    }
    q = std::min(q, stock_);
    q = std::min(q, Place(Perso, r));
    q = ostra::Int(std::max(0.0, q));
    Perso.Definir_ressources(r, Perso.Definir_ressources(r) + q);
    stock_ -= q;
    const int32_t prix = ostra::VersEntier32(q * u);
    Perso.Definir_Argent(argent - prix);
    Argent += prix;
    Perso.Gestion_Niveau_Comp_Speciale(3, prix);
    AfficherVente(prix);
}

bool ClsJeuBatiment::Service_Utilisable(const ClsJeuPerso& Perso, const ClsJeuParam& Parametres) const {
    if (Service < 0 || Service >= Parametres.NombreServices) return false;
    const int32_t u = Perso.Prix_Marchandee(Parametres.Service_Prix(Service));
    return stock_ >= 1 && (Numero == Perso.Numero || u <= Perso.Definir_Argent()) && !(Service == 1 && Perso.Vivant());
}

void ClsJeuBatiment::Service_Utiliser(ClsJeuPerso& Perso, const ClsJeuParam& Parametres, double Score, bool Experience) {
    if (Service < 0 || Service >= Parametres.NombreServices) return;
    if (Service == 1) {
        // Only the dead are revived, and only they pay for it.
        if (Perso.Vivant()) return;
        Perso.Vivant(true);
        Perso.Vie = Parametres.Service_Coefficient(1) * Perso.Definir_MaxVie();
        stock_ -= 1;
    } else if (Service == 2) {
        Argent += Score;
        if (Experience) Perso.Gestion_Niveau_Prime(Score);
        AfficherVente(Score);
    }
    if (Perso.Numero != Numero) {
        const int32_t u = Perso.Prix_Marchandee(Parametres.Service_Prix(Service));
        Perso.Definir_Argent(Perso.Definir_Argent() - u);
        Argent += u;
        Perso.Gestion_Niveau_Comp_Speciale(3, u);
        AfficherVente(u);
    }
    const auto effet = ostra::EntierStrict(Parametres.Service_Effet(Service));
    if (effet && *effet >= 0)
        ModEffets::Ajouter_Effet(ostra::Borner16(*effet), PositionX, PositionY, Largeur, Hauteur, Parametres, false);
}

// ---- Life and drawing.

double ClsJeuBatiment::Definir_Vie() const { return std::min<double>(MaxVie, Vie + RecuperationVie); }

void ClsJeuBatiment::Definir_Vie(double Valeur) {
    Vie = Valeur;
    const bool maison = MaisonDeSonProprietaire();
    auto& e = ostra::Etat();
    // A ruin first: a building without life (one never laid has a maximum of 0) is never completed.
    if (Valeur > 0 && Valeur >= MaxVie) {
        EnConstruction = false;
        Vie = MaxVie;
        if (!Construit) {
            Construit = true;
            if (maison) {
                const int16_t gain = e.Parametres->Batiment_GainObjet(TypeBatiment);
                if (gain >= 0) e.Persos(Numero).Objet_Ajouter_Inventaire(gain, *e.Parametres, true);
                if (Marche != 0)
                    if (auto* fief = FiefDe(e, Numero)) fief->Marches_Ajouter(Numero);
            }
        }
    } else if (Valeur > 0) {
        EnConstruction = true;
    } else {
        RecuperationVie = 0;
        EnConstruction = false;
        const bool etaitConstruit = Construit;
        Construit = false;
        if (maison) {
            const int16_t perte = e.Parametres->Batiment_PerteObjet(TypeBatiment);
            if (perte >= 0) e.Persos(Numero).Objet_Supprimer(perte);
            if (etaitConstruit && Marche != 0)
                if (auto* fief = FiefDe(e, Numero)) fief->Marches_Supprimer(Numero);
        }
    }
}

void ClsJeuBatiment::Restauration() {
    if (RecuperationVie >= 0.1) {
        Definir_Vie(Vie + 0.1);
        RecuperationVie -= 0.1;
    } else {
        RecuperationVie = 0;
    }
}

int16_t ClsJeuBatiment::Etat(const ClsJeuParam& Parametres) const {
    const int16_t n = Parametres.Batiment_NombreEtapeFabrication(TypeBatiment);
    if (!Construit) return MaxVie > 0 ? ostra::VersEntier16(ostra::Int(Vie / MaxVie * n)) : 0;
    const bool vend = Magasin || Fabrique || (Service != 0 && MaxStock > 0);
    return (stock_ < 1 && vend) ? static_cast<int16_t>(n - 1) : n;
}

void ClsJeuBatiment::Actualiser_NumeroAnimation() {
    const int16_t n = ostra::Etat().Parametres->Batiment_NombreEtapeAnimation(TypeBatiment);
    ++numeroAnimation_;
    if (numeroAnimation_ > n - 1) numeroAnimation_ = 0;
}

// ---- Stocks and inventory.

void ClsJeuBatiment::Definir_Stock(double Valeur) { stock_ = std::min(Valeur, MaxStock); }

double ClsJeuBatiment::Stock_Objets(int32_t Indice) const {
    if (Indice < 0 || Indice >= static_cast<int32_t>(stockObjets_.size()))
        throw ostra::ErreurIndice("StockObjets", Indice, 0, Definir_Nombre_Stock_Objet());
    return stockObjets_[static_cast<size_t>(Indice)];
}

void ClsJeuBatiment::Stock_Objets(int32_t Indice, double Valeur) {
    const double ancien = Stock_Objets(Indice);
    stock_ += Valeur - ancien;
    stockObjets_[static_cast<size_t>(Indice)] = Valeur;
}

void ClsJeuBatiment::Vider_Stocks() {
    stock_ = 0;
    std::fill(stockObjets_.begin(), stockObjets_.end(), 0.0);
}

void ClsJeuBatiment::Definir_Nombre_Stock_Objet(int16_t Valeur) {
    stockObjets_.assign(static_cast<size_t>(std::max<int16_t>(Valeur, 0)) + 1, 0.0);
}

int16_t ClsJeuBatiment::Definir_ObjetsInventaire(int32_t Index) const {
    if (Index < 0 || Index >= static_cast<int32_t>(objetsInventaire_.size()))
        throw ostra::ErreurIndice("ObjetsInventaire", Index, 0, Definir_Nombre_Objet_Inventaire() - 1);
    return objetsInventaire_[static_cast<size_t>(Index)];
}

void ClsJeuBatiment::Definir_ObjetsInventaire(int32_t Index, int16_t Valeur) {
    Definir_ObjetsInventaire(Index);
    objetsInventaire_[static_cast<size_t>(Index)] = Valeur;
}

int16_t ClsJeuBatiment::Definir_Nombre_Objets_Deposes() const {
    return static_cast<int16_t>(std::count_if(objetsInventaire_.begin(), objetsInventaire_.end(),
                                              [](int16_t t) { return t >= 0; }));
}
