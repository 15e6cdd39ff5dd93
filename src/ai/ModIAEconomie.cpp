// The economy of house owners that follow a plan: the trading visit at a castle or market (sales,
// purchases, the emperor title, the castle's repair), the sale of duplicated objects, and the work
// routine around the owner's own house (errands, work at home, trips to sell, fetching raw material).
//
// The owner is c = Persos(i), its house H = Maisons(i), its fief f = c.NumeroFief.
#include <string>

#include "ai/ModIA.h"
#include "ai/ModIAInterne.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ActionsPerso.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace ModIA {

using namespace interne;

namespace {

// Whether the object at place k of the workshop type's list can be made at the fief's epoch (objects
// count their epochs from 1, fiefs from 0).
bool Disponible(int32_t t, int32_t k, int32_t epoque) {
    const int16_t o = ObjetFabrique(t, k);
    return ObjetValide(o) && ostra::Etat().Parametres->Objet_Epoque(o) - 1 <= epoque;
}

// Inside another character's house that is a market.
bool DansUnMarche(const ClsJeuPerso& p) {
    auto& e = ostra::Etat();
    return p.DansUneMaison && e.Maisons.Contient(p.IndiceMaison) && e.Maisons(p.IndiceMaison).Marche != 0;
}

std::string Oui(bool b) { return b ? "1" : "0"; }

// Sells the products a workshop owner carries; returns the number of sales.
int32_t Vendre_Objets_Fabriques(int32_t i, ClsJeuPerso& c, int32_t t) {
    auto& e = ostra::Etat();
    auto& ia = IA();
    const ClsJeuParam& P = *e.Parametres;
    int32_t ventes = 0;
    // The objects are sold to the fief whose castle or market the owner stands in now (a market's is
    // its owner's fief, not the last castle the seller entered); nothing is sold elsewhere.
    const int32_t f = c.Fief_Commerce();
    if (!e.Fiefs.Contient(f)) return 0;
    ClsJeuFief& fief = e.Fiefs(f);
    const int32_t n = NombreObjetsFabriques(t);
    for (ia.Indice = 0; ia.Indice < c.Nombre_Objets_Inventaire(); ++ia.Indice) {
        const int16_t s = static_cast<int16_t>(ia.Indice);
        if (!c.Objet_Inventaire_Actif(s)) continue;
        for (ia.Indice2 = 0; ia.Indice2 < n; ++ia.Indice2) {
            if (!c.Objet_Inventaire_Actif(s)) break;
            if (ObjetFabrique(t, ia.Indice2) == c.Objet_Inventaire_Type(s)) {
                Tracer(i, "commerce.vendre_objet", [&] { return "emplacement=" + std::to_string(s); });
                c.Objet_Vendre_Chateau(s, fief, P, true);
                ++ventes;
            }
        }
    }
    return ventes;
}

}  // namespace

// ---- The trading visit.

void Commercer_Chateau(int32_t i) {
    auto& e = ostra::Etat();
    ClsJeuPerso& c = e.Persos(Assurer(i));
    const ClsJeuParam& P = *e.Parametres;
    if (!e.Maisons.Contient(i)) return;
    ClsJeuBatiment& H = e.Maisons(i);
    const bool pauvre = Est_Pauvre(i);
    if (pauvre || H.Definir_Stock() >= H.MaxStock - 1 || !H.Magasin) {
        if (H.Fabrique) {
            const int32_t ventes = Vendre_Objets_Fabriques(i, c, H.TypeBatiment);
            if (ventes == 0 && H.Argent == 0 && H.Definir_Stock() == 0) {
                // A workshop that brings in nothing, holds nothing and sells nothing is given up.
                Tracer(i, "commerce.demolir_atelier");
                H.Demolir(c, P, false);
            }
        } else {
            const int32_t p = Produit(H.TypeBatiment);
            ClsJeuFief* f = Fief(c);
            if (p >= 0 && f != nullptr) {
                Tracer(i, "commerce.vendre_produit", [&] { return "ressource=" + std::to_string(p) +
                                                         " quantite=" + Nombre(c.Definir_ressources(p)); });
                f->Vendre(p, 0, c, P, true);
            }
        }
    }
    Acheter_Titre_Empereur(i);
    Acheter_Besoins(i);
    Acheter_Matieres_Premieres(i);
    if (!Est_Pauvre(i)) Acheter_Ressources_Batiment(i);
    Reparer_Chateau(i);
    Marquer_Chateau(i);
}

void Acheter_Besoins(int32_t i) {
    auto& e = ostra::Etat();
    ClsJeuPerso& c = e.Persos(Assurer(i));
    const ClsJeuParam& P = *e.Parametres;
    ClsJeuFief* f = Fief(c);
    if (f == nullptr || Est_Pauvre(i)) return;
    struct Besoin {
        const char* nom;
        bool manque;
    };
    // In this order: moral, life, energy, magic.
    const Besoin besoins[] = {
        {"moral", c.Definir_Moral() < c.Definir_MaxMoral()},
        {"vie", c.Definir_Vie() < c.Definir_MaxVie()},
        {"energie", c.Definir_Energie() < c.Definir_MaxEnergie()},
        {"magie", c.Definir_Magie() < c.Definir_MaxMagie()},
    };
    for (int b = 0; b < 4; ++b) {
        if (!besoins[b].manque) continue;
        for (int32_t r = P.NombreRessources - 1; r >= 0; --r) {
            const int16_t k = static_cast<int16_t>(r);
            double gain = 0;
            switch (b) {
                case 0: gain = P.Ressources_GainMoral(k); break;
                case 1: gain = P.Ressources_GainVie(k); break;
                case 2: gain = P.Ressources_GainEnergie(k); break;
                default: gain = P.Ressources_GainMagie(k); break;
            }
            if (gain > 0 && !P.Ressources_Recoltable(k)) {
                Tracer(i, "commerce.besoin", [&] { return std::string(besoins[b].nom) + " ressource=" + std::to_string(r); });
                f->Acheter(r, 0, c, P, true);
                return;
            }
        }
    }
}

void Acheter_Matieres_Premieres(int32_t i) {
    auto& e = ostra::Etat();
    ClsJeuPerso& c = e.Persos(Assurer(i));
    const ClsJeuParam& P = *e.Parametres;
    ClsJeuFief* f = Fief(c);
    if (f == nullptr || !e.Maisons.Contient(i)) return;
    const ClsJeuBatiment& H = e.Maisons(i);
    const int32_t t = H.TypeBatiment;
    if (!H.Visible() || !TypeValide(t)) return;
    if (P.Batiment_Fabrique(static_cast<int16_t>(t))) {
        const int32_t n = NombreObjetsFabriques(t);
        for (int32_t r = 0; r < P.NombreRessources; ++r) {
            if (Recoltable(r)) continue;
            for (int32_t k = 0; k < n; ++k) {
                const int16_t o = ObjetFabrique(t, k);
                if (ObjetValide(o) && P.Objet_PrixRessources(o, static_cast<int16_t>(r)) > 0) {
                    Tracer(i, "commerce.matiere", [&] { return "ressource=" + std::to_string(r); });
                    f->Acheter(r, 0, c, P, true);
                    break;
                }
            }
        }
        return;
    }
    const int32_t m = MatierePremiere(t);
    if (m >= 0 && !Recoltable(m)) {
        Tracer(i, "commerce.matiere", [&] { return "ressource=" + std::to_string(m); });
        f->Acheter(m, 0, c, P, true);
    }
}

void Acheter_Ressources_Batiment(int32_t i) {
    auto& e = ostra::Etat();
    auto& ia = IA();
    ClsJeuPerso& c = e.Persos(Assurer(i));
    const ClsJeuParam& P = *e.Parametres;
    ClsJeuFief* f = Fief(c);
    const int32_t b = ia.BatimentVise[static_cast<size_t>(i)];
    if (f == nullptr || !TypeValide(b)) return;
    const int32_t produit = e.Maisons.Contient(i) ? Produit(e.Maisons(i).TypeBatiment) : -1;
    for (int32_t r = 0; r < P.NombreRessources; ++r) {
        if (P.Batiment_PrixRessource(b, r) > c.Definir_ressources(r) && r != produit && !Recoltable(r)) {
            const double q = Tirage() * 10;
            Tracer(i, "commerce.batiment_vise", [&] { return "ressource=" + std::to_string(r) + " quantite=" + Nombre(q); });
            f->Acheter(r, q, c, P, false);
        }
    }
}

void Acheter_Titre_Empereur(int32_t i) {
    auto& e = ostra::Etat();
    ClsJeuPerso& c = e.Persos(Assurer(i));
    const ClsJeuParam& P = *e.Parametres;
    ClsJeuFief* f = Fief(c);
    if (f == nullptr || !ChateauDebout(c.NumeroFief) || f->Empereur >= 0) return;
    const double prix = f->Empereur_Prix(P);
    if (prix > c.Definir_Argent()) {
        const double tout = static_cast<double>(c.Ressources_TotalPrix()) + c.Definir_Argent() + c.Objets_TotalPrix();
        if (prix > tout) return;
        Tracer(i, "commerce.empereur.vendre", [&] { return "prix=" + Nombre(prix) + " argent=" + Nombre(c.Definir_Argent()); });
        // Resources from the first on, then the inventory, then the equipment, until the price is reached.
        const int32_t nr = std::min<int32_t>(c.Nombre_CompetencesRessources(), P.NombreRessources);
        for (int32_t r = 0;; ++r) {
            if (r < P.NombreRessources) f->Vendre(r, 0, c, P, true);
            if (prix <= c.Definir_Argent() || r + 1 >= nr) break;
        }
        if (prix > c.Definir_Argent()) {
            for (int16_t s = 0; s < c.Nombre_Objets_Inventaire(); ++s) {
                if (c.Objet_Inventaire_Actif(s)) c.Objet_Vendre_Chateau(s, *f, P, true);
                if (prix <= c.Definir_Argent()) break;
            }
        }
        if (prix > c.Definir_Argent()) {
            for (int16_t s = 0; s < c.Nombre_Objets_Equipes(); ++s) {
                if (c.Objet_Equipes_Actif(s)) {
                    c.Objet_Ranger(s, P);
                    if (c.Objet_Inventaire_Actif(0)) c.Objet_Vendre_Chateau(0, *f, P, true);
                }
                if (prix <= c.Definir_Argent()) break;
            }
            // Everything equipped was offered: the title waits for a later visit.
            return;
        }
    }
    // The title's own condition, as a player's order has it (the AI trades in markets too, where a
    // player has no crown button: the place is the AI's own rule).
    if (!c.PeutDevenir_Empereur(*f, P)) return;
    Tracer(i, "commerce.empereur", [&] { return "prix=" + Nombre(prix); });
    f->Empereur_Changer(i, true);
}

void Vendre_Surplus(int32_t i) {
    auto& e = ostra::Etat();
    ClsJeuPerso& c = e.Persos(Assurer(i));
    const ClsJeuParam& P = *e.Parametres;
    ClsJeuFief* f = Fief(c);
    if (f == nullptr || !(c.DansUnChateau || c.DansSonChateau || DansUnMarche(c))) return;
    for (int32_t s = c.Nombre_Objets_Inventaire() - 1; s >= 0; --s) {
        const int16_t k = static_cast<int16_t>(s);
        if (!c.Objet_Inventaire_Actif(k)) continue;
        const int16_t o = c.Objet_Inventaire_Type(k);
        if (!ObjetValide(o) || P.Objet_UtilisationUnique(o)) continue;
        const int32_t garde = P.Objet_Categorie(o) == 0 ? 2 : 1;
        if (c.Objet_NombreType(o) > garde) {
            Tracer(i, "surplus.vendre", [&] { return "emplacement=" + std::to_string(s) + " objet=" + std::to_string(o); });
            c.Objet_Vendre_Chateau(k, *f, P, true);
        }
    }
}

// ---- The work routine.

void Routine_Ouvrier(int32_t i) {
    auto& e = ostra::Etat();
    auto& ia = IA();
    ClsJeuPerso& c = e.Persos(Assurer(i));
    const ClsJeuParam& P = *e.Parametres;
    if (!c.Inactif() || !e.Maisons.Contient(i)) return;
    ClsJeuBatiment& H = e.Maisons(i);
    const bool fait = ia.TacheFaite[static_cast<size_t>(i)] != 0;

    // 1. An errand at another character's house.
    if (!fait && c.DansUneMaison && e.Maisons.Contient(c.IndiceMaison)) {
        ClsJeuBatiment& B = e.Maisons(c.IndiceMaison);
        // The purchases a player's order makes, on the same condition (standing in that house, alive).
        // Asked only of a shop or a workshop: most houses a worker stands in are neither.
        const auto achat = [&] { return ModCommandes::Permise(62, i, ModCommandes::Texte(B.Numero), ModCommandes::Texte(0.0)); };
        if (B.Magasin && achat()) {
            if (Produit(B.TypeBatiment) == MatierePremiere(H.TypeBatiment)) {
                Tracer(i, "ouvrier.course.matiere", [&] { return "maison=" + std::to_string(c.IndiceMaison); });
                B.Acheter(0, c, P, true);
            } else {
                const int32_t q = static_cast<int32_t>(ostra::Int(Tirage() * 10));
                Tracer(i, "ouvrier.course.magasin", [&] { return "maison=" + std::to_string(c.IndiceMaison) + " quantite=" +
                                                        std::to_string(q); });
                B.Acheter(q, c, P, false);
            }
        } else if (B.Fabrique && achat()) {
            const int32_t n = NombreObjetsFabriques(B.TypeBatiment);
            ia.NumeroObjet = static_cast<int16_t>(ostra::Int(Tirage() * n));
            const int16_t o = ObjetFabrique(B.TypeBatiment, ia.NumeroObjet);
            if (o >= 0 && B.Stock_Objets(ia.NumeroObjet) > 0 && !c.Objet_Posseder(o)) {
                Tracer(i, "ouvrier.course.atelier", [&] { return "maison=" + std::to_string(c.IndiceMaison) + " objet=" +
                                                        std::to_string(o); });
                c.Objet_Acheter_Maison(ia.NumeroObjet, B, P, 1);
            } else {
                Tracer(i, "ouvrier.course.atelier.rien", [&] { return "maison=" + std::to_string(c.IndiceMaison); });
            }
        } else if (B.Service != 0 && ModCommandes::Permise(31, i, ModCommandes::Texte(B.Numero))) {
            Tracer(i, "ouvrier.course.service", [&] { return "maison=" + std::to_string(c.IndiceMaison); });
            B.Service_Utiliser(c, P, 0, false);
        } else {
            Tracer(i, "ouvrier.course.rien", [&] { return "maison=" + std::to_string(c.IndiceMaison); });
        }
        Marquer_Chateau(i);
        return;
    }
    // 2. Work at home.
    if (!fait && c.DansSaMaison) {
        Tracer(i, "ouvrier.travail");
        Produire_Maison(i);
        return;
    }
    // 3. Trade at a castle, or again and again while it stays in a market.
    if ((!fait && (c.DansSonChateau || c.DansUnChateau)) || (fait && DansUnMarche(c))) {
        Tracer(i, "ouvrier.commerce", [&] { return std::string("chateau=") + Oui(c.DansSonChateau || c.DansUnChateau); });
        Commercer_Chateau(i);
        Marquer_Chateau(i);
        return;
    }
    const bool pauvre = Est_Pauvre(i);
    // 4. Poor with money waiting at home.
    if (pauvre && H.Argent >= 1) {
        Tracer(i, "ouvrier.pauvre.rentrer", [&] { return "caisse=" + Nombre(H.Argent); });
        Rentrer_Maison(i);
        return;
    }
    // 5. The keeper of a bounty house waits about it.
    if (H.Service == 2) {
        if (c.Vie == c.Definir_Vie()) {
            Tracer(i, "ouvrier.prime");
            for (int n = 0; n < 3; ++n) Comportement_Agressif(i);
            if (c.Inactif() && H.Argent > 0) Rentrer_Maison(i);
        } else {
            Tracer(i, "ouvrier.prime.soins");
        }
        return;
    }
    // 6. Its product in hand and room at home.
    const int32_t p = Produit(H.TypeBatiment);
    if (c.Definir_ressources(p) > 1 && H.Definir_Stock() < H.MaxStock && (p >= 0 || H.Service > 0 || H.Fabrique)) {
        Tracer(i, "ouvrier.produit.rentrer", [&] { return "ressource=" + std::to_string(p); });
        Rentrer_Maison(i);
        return;
    }
    // 7. A trip to sell, or to buy its raw material.
    const int32_t m = MatierePremiere(H.TypeBatiment);
    ClsJeuFief* f = Fief(c);
    const bool lieu = f != nullptr && (f->Marches.Count() >= 1 || ChateauDebout(c.NumeroFief));
    const bool acheter = pauvre || (m >= 0 && c.Definir_ressources(m) <= 1 && f != nullptr && f->Definir_ressources(m) >= 1);
    if (Doit_Vendre(i) || (lieu && acheter)) {
        if (c.DansSonChateau) {
            Tracer(i, "ouvrier.voyage.rentrer");
            Rentrer_Maison(i);
        } else {
            Tracer(i, "ouvrier.voyage.marche", [&] { return "matiere=" + std::to_string(m); });
            Aller_Marche_Ou_Chateau(i, true);
        }
        return;
    }
    // 8. Nothing to do.
    Tracer(i, "ouvrier.rien");
    Comportement_Agressif(i);
}

void Produire_Maison(int32_t i) {
    auto& e = ostra::Etat();
    auto& ia = IA();
    ClsJeuPerso& c = e.Persos(Assurer(i));
    const ClsJeuParam& P = *e.Parametres;
    if (!e.Maisons.Contient(i)) return;
    ClsJeuBatiment& H = e.Maisons(i);
    H.Transfert_Argent_Prendre(0, c, true);
    if (H.Fabrique) {
        const int32_t t = H.TypeBatiment;
        const int32_t n = NombreObjetsFabriques(t);
        const int32_t epoque = Fief(c) != nullptr ? Fief(c)->Epoque : 0;
        int32_t premier = -1;
        for (int32_t k = 0; k < n && premier < 0; ++k)
            if (Disponible(t, k, epoque)) premier = k;
        // The object is drawn until one of the fief's epoch comes up. A workshop with nothing of this
        // epoch to make draws nothing: its owner only takes the stock out and leaves to sell; a long
        // run of unlucky draws settles on the first object of the epoch.
        int32_t k = -1;
        if (premier >= 0) {
            constexpr int kTiragesMax = 64;
            for (int essai = 0; essai < kTiragesMax && k < 0; ++essai) {
                const int32_t tire = static_cast<int32_t>(ostra::Int(Tirage() * n));
                if (Disponible(t, tire, epoque)) k = tire;
            }
            if (k < 0) k = premier;
            for (int32_t j = 0; j < n; ++j) {
                if (H.Stock_Objets(j) == 0 && Disponible(t, j, epoque) &&
                    c.PeutConstruire_Objet(static_cast<int16_t>(j), H, P)) {
                    k = j;
                    break;
                }
            }
        }
        ia.NumeroObjet = static_cast<int16_t>(k);
        if (k >= 0 && H.Definir_Stock() < H.MaxStock && c.PeutConstruire_Objet(static_cast<int16_t>(k), H, P)) {
            Tracer(i, "travail.fabriquer", [&] { return "objet=" + std::to_string(k); });
            c.Creer_Objet(static_cast<int16_t>(k));
            return;
        }
        if (H.Definir_Stock() == H.MaxStock || Est_Pauvre(i)) {
            for (int32_t j = 0; j < n; ++j) {
                if (H.Stock_Objets(j) >= 1) {
                    Tracer(i, "travail.sortir_objet", [&] { return "objet=" + std::to_string(j); });
                    c.Objet_Ramasser_Maison(static_cast<int16_t>(j), H, P, 1);
                    break;
                }
            }
        }
    } else if (H.Magasin && H.Definir_Stock() != H.MaxStock && !(H.Definir_Stock() > 1 && Est_Pauvre(i))) {
        const int32_t p = Produit(H.TypeBatiment);
        Tracer(i, "travail.deposer", [&] { return "ressource=" + std::to_string(p) + " quantite=" + Nombre(0.5 * c.Definir_ressources(p)); });
        H.Transfert_Stock_Deposer(0.5 * c.Definir_ressources(p), c, P, false);
    }
    Tracer(i, "travail.partir");
    Aller_Marche_Ou_Chateau(i, true);
}

void Approvisionner_Atelier(int32_t i) {
    auto& e = ostra::Etat();
    auto& ia = IA();
    ClsJeuPerso& c = e.Persos(Assurer(i));
    if (!e.Maisons.Contient(i)) return;
    const ClsJeuBatiment& H = e.Maisons(i);
    const int32_t m = MatierePremiere(H.TypeBatiment);
    if (!RessourceValide(m) || c.Definir_ressources(m) >= 1 || !H.Construit) return;
    if (!(c.Inactif() || c.Action == ActionsPerso::RentrerChateau) || c.DansUneMaison) return;
    if (Recoltable(m)) {
        Tracer(i, "atelier.recolter", [&] { return "ressource=" + std::to_string(m); });
        Aller_Recolter(i, static_cast<int16_t>(m));
        return;
    }
    if (c.Definir_Argent() <= 1) return;
    if (Chercher_Fournisseur(c, i, static_cast<int16_t>(m), 0, 0, ia.Indice)) {
        Tracer(i, "atelier.fournisseur", [&] { return "maison=" + std::to_string(ia.Indice); });
        Aller_Maison(i, ia.Indice);
        return;
    }
    ClsJeuFief* f = Fief(c);
    if (f == nullptr) return;
    if (f->Marches.Count() >= 1 ||
        (f->Definir_ressources(m) > 1 && c.Action != ActionsPerso::VisiterMaison && ChateauDebout(c.NumeroFief) &&
         ia.TacheFaite[static_cast<size_t>(i)] != 0)) {
        Tracer(i, "atelier.marche", [&] { return "ressource=" + std::to_string(m); });
        Aller_Marche_Ou_Chateau(i, true);
    }
}

}  // namespace ModIA
