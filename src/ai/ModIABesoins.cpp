// The needs of independent characters and creatures: eating, fetching food and ammunition, the supplier
// and treasure searches, using and equipping the best objects, and paying for the castle's repair.
#include <string>

#include "ai/ModIA.h"
#include "ai/ModIAInterne.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"

namespace ModIA {

using namespace interne;

namespace {

// Multiplied by ten, it scales the random growth of the treasure radius: a draw of 0.5 adds 130.
constexpr int32_t kLargeurTresor = 26;
// Both the radius a supplier search restarts from after a success and the step it widens by after
// each full pass over the houses: 96, 192, 288.
constexpr int32_t kPasRayonBatiments = 96;
// Past this radius Chercher_Tresor gives up for one call and starts again from zero, so a
// character never sets off for a treasure farther away than this.
constexpr int32_t kRayonTresorsMax = 724;

// Advances the inventory slot the AI examines next, wrapped by this character's inventory.
void Emplacement_Suivant(const ClsJeuPerso& p) {
    // The slot is a single value shared by every character, not kept per character, so each scan
    // resumes where the previous one stopped, whoever made it. With 10 slots, 9 is followed by 0;
    // an empty inventory gives 0 as well.
    auto& ia = IA();
    int32_t s = ia.EmplacementInventaire + 1;
    if (s > p.Nombre_Objets_Inventaire() - 1) s = 0;
    ia.EmplacementInventaire = static_cast<int16_t>(s);
}

}  // namespace

// Needs are ranked and at most one is acted on per call: life first, then energy, then ammunition.
// Everything is harvested, nothing bought; Besoins_Plan is the variant that also uses suppliers.
// IA_Manger gates the whole function, ammunition included.
void Besoins_Independant(int32_t i) {
    ClsJeuPerso& p = ostra::Etat().Persos(Assurer(i));
    if (!p.IA_Manger) return;
    p.Recuperer_AutoVie();
    p.Recuperer_AutoEnergie();
    p.Recuperer_AutoMagie();
    p.Recuperer_AutoMoral();
    if (p.Inactif()) {
        if (p.Definir_Vie() < p.Definir_MaxVie()) {
            Tracer(i, "besoin.vie", [&] { return "vie=" + Nombre(p.Definir_Vie()) + " max=" + Nombre(p.Definir_MaxVie()); });
            Recolter_Pour_Vie(i);
            return;
        }
        // Life is sought as soon as any is missing, energy only below half: with a maximum of 100,
        // 49 triggers the trip and 50 does not.
        if (0.5 * p.Definir_MaxEnergie() > p.Definir_Energie()) {
            Tracer(i, "besoin.energie", [&] { return "energie=" + Nombre(p.Definir_Energie()); });
            Recolter_Pour_Energie(i);
            return;
        }
    }
    // A negative index means no resource to keep in stock. This test sits outside the idle check,
    // so a character already busy can also be sent to harvest.
    const int16_t r = p.PerteRessourceIndice;
    if (r >= 0 && p.Definir_ressources(r) < p.PerteRessourceQuantite) {
        Tracer(i, "besoin.munitions", [&] { return "ressource=" + std::to_string(r); });
        Aller_Recolter(i, r);
    }
}

// Recovery comes first, then a purchase if the character already stands in a food shop, then the
// needs in the order life, energy, magic, morale, ammunition, and last a treasure. Each branch
// that gives an order returns, so a later need cannot replace it in the same call.
void Besoins_Plan(int32_t i) {
    auto& e = ostra::Etat();
    auto& ia = IA();
    ClsJeuPerso& p = e.Persos(Assurer(i));
    const ClsJeuParam& P = *e.Parametres;
    if (p.IA_Manger) {
        p.Recuperer_AutoVie();
        p.Recuperer_AutoEnergie();
        p.Recuperer_AutoMagie();
        p.Recuperer_AutoMoral();
        if (p.DansUneMaison && e.Maisons.Contient(p.IndiceMaison)) {
            ClsJeuBatiment& h = e.Maisons(p.IndiceMaison);
            const int32_t produit = h.TypeBatiment >= 0 && h.TypeBatiment < P.NombreTypeBatiments
                                        ? P.Batiment_RessourceFabrique(h.TypeBatiment)
                                        : -1;
            // The range test must come before Ressources_Mangeable, since produit is -1 for an
            // unknown building type and may be negative for a building that makes nothing.
            if (h.Magasin && produit >= 0 && produit < P.NombreRessources &&
                P.Ressources_Mangeable(static_cast<int16_t>(produit))) {
                Tracer(i, "besoin.plan.acheter_nourriture", [&] { return "maison=" + std::to_string(p.IndiceMaison); });
                h.Acheter(5, p, P, false);
                return;
            }
        }
        // Inside a house no trip for a need is started; only the treasure step below can still
        // apply.
        if (!p.DansUneMaison) {
            if (p.Inactif()) {
                const bool pauvre = Est_Pauvre(i);
                if (p.Definir_Vie() < p.Definir_MaxVie()) {
                    if (pauvre) {
                        Tracer(i, "besoin.plan.vie.recolter");
                        Recolter_Pour_Vie(i);
                        return;
                    }
                    // A failed search does not fall back to harvesting. Control passes on to the
                    // other needs, and the next call resumes the search at the following houses
                    // with the radius reached so far.
                    if (Chercher_Fournisseur(p, i, 0, 1, 0, ia.Indice)) {
                        Tracer(i, "besoin.plan.vie.fournisseur", [&] { return "maison=" + std::to_string(ia.Indice); });
                        Aller_Maison(i, ia.Indice);
                        return;
                    }
                }
                if (0.5 * p.Definir_MaxEnergie() > p.Definir_Energie()) {
                    // A poor character skips the search altogether thanks to the short circuit,
                    // which leaves its house cursor where it was. Unlike life, a failed search
                    // here leads straight to harvesting.
                    if (pauvre || !Chercher_Fournisseur(p, i, 0, 2, 0, ia.Indice)) {
                        Tracer(i, "besoin.plan.energie.recolter");
                        Recolter_Pour_Energie(i);
                    } else {
                        Tracer(i, "besoin.plan.energie.fournisseur", [&] { return "maison=" + std::to_string(ia.Indice); });
                        Aller_Maison(i, ia.Indice);
                    }
                    return;
                }
                // Magic and morale have no harvesting fallback: a poor character, or one whose
                // search finds nothing, simply moves on to the next need.
                if (0.5 * p.Definir_MaxMagie() > p.Definir_Magie() && !pauvre &&
                    Chercher_Fournisseur(p, i, 0, 3, 0, ia.Indice)) {
                    Tracer(i, "besoin.plan.magie.fournisseur", [&] { return "maison=" + std::to_string(ia.Indice); });
                    Aller_Maison(i, ia.Indice);
                    return;
                }
                if (0.5 * p.Definir_MaxMoral() > p.Definir_Moral() && !pauvre &&
                    Chercher_Fournisseur(p, i, 0, 4, 0, ia.Indice)) {
                    Tracer(i, "besoin.plan.moral.fournisseur", [&] { return "maison=" + std::to_string(ia.Indice); });
                    Aller_Maison(i, ia.Indice);
                    return;
                }
            }
            const int16_t r = p.PerteRessourceIndice;
            if (r >= 0 && p.Definir_ressources(r) < p.PerteRessourceQuantite) {
                if (Est_Pauvre(i) || !Chercher_Fournisseur(p, i, r, 0, 0, ia.Indice)) {
                    Tracer(i, "besoin.plan.munitions.recolter", [&] { return "ressource=" + std::to_string(r); });
                    Aller_Recolter(i, r);
                } else {
                    Tracer(i, "besoin.plan.munitions.fournisseur", [&] { return "maison=" + std::to_string(ia.Indice); });
                    Aller_Maison(i, ia.Indice);
                }
                return;
            }
        }
    }
    // Reached even when IA_Manger is off, since only the needs above depend on it. Idleness is
    // tested again because the ammunition check also lets busy characters through.
    if (p.IA_Equiper && p.Inactif() && Chercher_Tresor(p, i, ia.Indice)) {
        Tracer(i, "besoin.plan.tresor", [&] { return "tresor=" + std::to_string(ia.Indice); });
        Aller_Tresor(i, ia.Indice);
    }
}

void Recolter_Pour_Vie(int32_t i) { Aller_Recolter(i, 0); }

void Recolter_Pour_Energie(int32_t i) { Aller_Recolter(i, 1); }

// The resource index is turned into the terrain type that yields it, and the walk targets the
// terrain. An index out of range is ignored, so the character keeps its current action.
void Aller_Recolter(int32_t i, int16_t Ressource) {
    const ClsJeuParam& P = *ostra::Etat().Parametres;
    if (Ressource < 0 || Ressource >= P.NombreRessources) return;
    Aller_Ressource_Proche(i, P.Ressources_TypeTerrainRessource(Ressource));
}

// The search is spread over calls: each character keeps its own cursor and radius, shared by all
// its needs, and one call examines at most FenetreRecherche + 1 houses. With a window of 9 and
// houses 0 to 24, the first call covers 0 to 9, the second 10 to 19, the third 20 to 24, then
// widens the radius and covers 0 to 4. Indice is -1 when nothing is found.
bool Chercher_Fournisseur(const ClsJeuPerso& Perso, int32_t i, int16_t Ressource, int16_t Besoin, int16_t Service,
                          int32_t& Indice) {
    auto& e = ostra::Etat();
    auto& ia = IA();
    const ClsJeuParam& P = *e.Parametres;
    const size_t k = static_cast<size_t>(Assurer(i));
    Indice = -1;
    // The same index reads a house and the character whose fief it is compared with, so the scan
    // stops at the shorter of the two collections.
    const int32_t dernier = std::min(e.Maisons.Dernier(), e.Persos.Dernier());
    if (dernier < 0) return false;
    const int32_t fief = e.Persos(i).NumeroFief;
    int32_t& curseur = ia.CurseurBatiments[k];
    int32_t& rayon = ia.RayonBatiments[k];
    bool trouve = false;
    for (int32_t n = 0; n <= ia.FenetreRecherche && !trouve; ++n) {
        if (curseur > dernier || curseur < 0) {
            // The sum is made in 64 bits and then bounded, so a character that never finds a
            // supplier cannot overflow its radius.
            rayon = ostra::Borner32(int64_t{rayon} + kPasRayonBatiments);
            curseur = 0;
        }
        const ClsJeuBatiment& h = e.Maisons(curseur);
        const double R = rayon;
        // Cheap conditions common to all requests: something in stock, the same fief, and a
        // position strictly inside a square of half-side R around the character.
        const bool communs = h.Definir_Stock() >= 1 && e.Persos(curseur).NumeroFief == fief &&
                             std::abs(static_cast<double>(Perso.PositionY) - h.PositionY) < R &&
                             std::abs(static_cast<double>(Perso.PositionX) - h.PositionX) < R;
        bool qualifie = false;
        if (communs && h.Construit) {
            const bool typeValide = h.TypeBatiment >= 0 && h.TypeBatiment < P.NombreTypeBatiments;
            const int32_t produit = typeValide ? P.Batiment_RessourceFabrique(h.TypeBatiment) : -1;
            // The criteria are exclusive and ranked: a Service of 1 or more ignores Besoin and
            // Ressource, Besoin 5 accepts any producing house, then a nonzero Ressource asks for
            // that exact product. Only with Ressource at 0 does Besoin 1 to 4 choose by what the
            // product restores.
            if (Service >= 1) {
                qualifie = h.Service == Service;
            } else if (Besoin == 5) {
                qualifie = h.Fabrique;
            } else if (h.Fabrique || h.Magasin) {
                if (Ressource != 0) {
                    qualifie = ModCombat::Distance_Points(Perso.PositionX, Perso.PositionY, h.PositionX, h.PositionY) <= R &&
                               produit == Ressource;
                } else if (produit >= 0 && produit < P.NombreRessources && Besoin < 5) {
                    const int16_t r = static_cast<int16_t>(produit);
                    switch (Besoin) {
                        case 1: qualifie = P.Ressources_GainVie(r) > 0; break;
                        case 2: qualifie = P.Ressources_GainEnergie(r) > 0; break;
                        case 3: qualifie = P.Ressources_GainMagie(r) > 0; break;
                        case 4: qualifie = P.Ressources_GainMoral(r) > 0; break;
                        default: break;
                    }
                }
            }
        }
        if (qualifie) {
            Indice = curseur;
            trouve = true;
            rayon = kPasRayonBatiments;
        }
        // Advanced after a success too, so the next search begins with the house after the one
        // just returned.
        ++curseur;
    }
    return trouve;
}

// The radius grows by a random amount at each call until a treasure falls inside it. With draws of
// 0.5 it goes 130, 260, 390, 520, 650, then 780 exceeds the limit and resets it. The first
// treasure in collection order within the radius wins, not necessarily the nearest. Indice is
// written only on success.
bool Chercher_Tresor(const ClsJeuPerso& Perso, int32_t i, int32_t& Indice) {
    auto& e = ostra::Etat();
    auto& ia = IA();
    int32_t& rayon = ia.RayonTresors[static_cast<size_t>(Assurer(i))];
    rayon = ostra::VersEntier32(rayon + static_cast<double>(ostra::Hasard::Rnd()) * kLargeurTresor * 10);
    if (rayon > kRayonTresorsMax) {
        rayon = 0;
        return false;
    }
    for (int32_t n = 1; n <= e.Tresors.Count(); ++n) {
        const ClsJeuTresors& t = e.Tresors(n);
        if (rayon >= ModCombat::Distance_Points(Perso.PositionX, Perso.PositionY, t.X, t.Y)) {
            Indice = n;
            rayon = 0;
            return true;
        }
    }
    return false;
}

void Equiper_Meilleurs_Objets(int32_t i) {
    auto& e = ostra::Etat();
    ClsJeuPerso& p = e.Persos(Assurer(i));
    if (!p.IA_Equiper) return;
    const ClsJeuParam& P = *e.Parametres;
    const bool combat = p.EnCombat();
    // The loop includes k, so six slots are examined in combat and two otherwise; the rest wait
    // for later calls.
    const int k = combat ? 5 : 1;
    // Both helpers return 0 for an invalid type such as -1, so an object compared with nothing is
    // weighed against 0.
    const auto prix = [&](int16_t o) { return o >= 0 && o < P.NombreObjets ? P.Objet_PrixVente(o) : int16_t{0}; };
    const auto portee = [&](int16_t o) {
        return o >= 0 && o < P.NombreObjets ? P.Objet_BonusPorteeAttaque(o) : int16_t{0};
    };
    for (int n = 0; n <= k; ++n) {
        const int16_t s = IA().EmplacementInventaire;
        if (p.Objet_Inventaire_Actif(s)) {
            const int16_t o = p.Objet_Inventaire_Type(s);
            bool equiper = false;
            if (o >= 0 && o < P.NombreObjets) {
                if (P.Objet_Utilisable(o)) {
                    // Single-use objects are kept for combat; reusable ones are used whenever
                    // their slot comes up.
                    equiper = !P.Objet_UtilisationUnique(o) || combat;
                } else {
                    const int16_t categorie = P.Objet_Categorie(o);
                    if (categorie == 0) {
                        equiper = !p.Objet_Equipes_Actif(0) || !p.Objet_Equipes_Actif(1) ||
                                  prix(o) >= prix(p.Objet_Equipes_Type(0));
                    } else if (categorie == 1) {
                        const bool tir = p.DansSaMaison && e.Maisons.Contient(p.IndiceMaison) &&
                                         e.Maisons(p.IndiceMaison).TypeBatiment >= 0 &&
                                         e.Maisons(p.IndiceMaison).TypeBatiment < P.NombreTypeBatiments &&
                                         P.Batiment_Tir(e.Maisons(p.IndiceMaison).TypeBatiment);
                        // In its own house, if the building type allows shooting, a longer range
                        // is enough: range 300 at price 40 replaces range 100 at price 60.
                        // Elsewhere price decides, and a tie favours the new object.
                        equiper = !p.Objet_Equipes_Actif(0) || p.DansUneMaison ||
                                  (tir && portee(o) > portee(p.Objet_Equipes_Type(0))) ||
                                  prix(o) >= prix(p.Objet_Equipes_Type(0));
                    } else if (categorie >= 2) {
                        // From 2 upwards the category is also the index of the equipment slot it
                        // is compared with.
                        equiper = !p.Objet_Equipes_Actif(categorie) || prix(o) >= prix(p.Objet_Equipes_Type(categorie));
                    }
                }
            }
            if (equiper) {
                Tracer(i, "equiper", [&] { return "emplacement=" + std::to_string(s) + " objet=" + std::to_string(o); });
                p.Objet_Equiper(s, P, true, false);
            }
        }
        Emplacement_Suivant(p);
    }
}

void Utiliser_Objets_Mort(int32_t i) {
    auto& e = ostra::Etat();
    ClsJeuPerso& p = e.Persos(Assurer(i));
    if (!p.IA_Equiper) return;
    const ClsJeuParam& P = *e.Parametres;
    // Two slots per call, taken from the same shared cursor as Equiper_Meilleurs_Objets, so which
    // ones are examined depends on where earlier scans stopped.
    for (int n = 0; n < 2; ++n) {
        const int16_t s = IA().EmplacementInventaire;
        if (p.Objet_Inventaire_Actif(s)) {
            const int16_t o = p.Objet_Inventaire_Type(s);
            if (o >= 0 && o < P.NombreObjets && P.Objet_UtilisationMort(o)) {
                Tracer(i, "mort.objet", [&] { return "emplacement=" + std::to_string(s) + " objet=" + std::to_string(o); });
                p.Objet_Equiper(s, P, true, false);
            }
        }
        Emplacement_Suivant(p);
    }
}

void Reparer_Chateau(int32_t i) {
    auto& e = ostra::Etat();
    ClsJeuPerso& p = e.Persos(i);
    const int32_t f = p.NumeroFief;
    if (!e.Chateaux.Contient(f) || !e.Fiefs.Contient(f)) return;
    const ClsJeuBatiment& c = e.Chateaux(f);
    // Rejecting a maximum of zero or less also protects the division below.
    if (!c.Visible() || !(c.MaxVie > c.Definir_Vie()) || c.MaxVie <= 0) return;
    const double m = p.Definir_Argent(), v = c.Definir_Vie(), M = c.MaxVie;
    // The amount is the share of the character's money equal to the castle's share of lost life,
    // plus 1: with 1000 in hand and life at 750 of 1000, 1000 - 750 + 1 gives 251. The added 1
    // keeps the amount from being zero when the damage or the purse is small.
    e.Fiefs(f).Restaurer_Chateau(ostra::Int(m - v * m / M) + 1, p, false);
}

}  // namespace ModIA
