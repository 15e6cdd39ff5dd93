// The mouse over the building, resources and inventory windows: trade, transfers, the manufacture
// queue, the service, eating, and moving objects. Every order goes through the command queue.
#include <algorithm>
#include <cmath>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "hud/ClicsFenetres.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/ClsIntMessage.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace ostra::fenetres {

namespace {

const ClsIntMessage EcrivainClicsFenetresObjets;

// The click mark at the cursor, through the HUD's link; without it, none (logged once).
void EffetClicsFenetresObjets(const ClsInterface& I, int32_t X, int32_t Y) {
    if (I.Liens.EffetClique) I.Liens.EffetClique(X, Y);
    else JournaliserUneFois("Fenêtres : sans fenêtre du moteur branchée, la marque de clic n'est pas dessinée");
}
bool Dedans(const Souris& S, int32_t x, int32_t y, int32_t l, int32_t h) { return Interieur_Rectangle(S.X, S.Y, x, y, l, h); }
bool Capture(int32_t& NoBouton) {
    NoBouton = 999;
    return true;
}
// A place where resources are sold to the fief: a castle, or another's market house.
bool LieuCommerce(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres) {
    return Perso.DansUnChateau || Perso.DansSonChateau || (Perso.DansUneMaison && Parametres.Batiment_Marche(Maison.TypeBatiment));
}
int16_t Repetitions(bool Ctrl, bool Shift) { return Ctrl && Shift ? 20 : Shift ? 10 : Ctrl ? 5 : 1; }
// A row of three trade or transfer buttons acts, left to right, on 1 unit, 5 units and Tout (everything
// available: what the row's own rule names).
double QuantiteRangee(int32_t Colonne, double Tout) { return Colonne == 0 ? 1 : Colonne == 1 ? 5 : Tout; }
using PositionBouton = int32_t (ClsIntFenetre::*)(int16_t) const;
// The column (0 to 2) of a row of three transfer buttons (at X(i), Y(i), of the transfer buttons' size)
// under the cursor, -1 for none. A button the window hides (Visible false) is never under it.
int16_t ColonneTransfert(const ClsIntFenetre& W, const Souris& S, PositionBouton X, PositionBouton Y,
                         bool (ClsIntFenetre::*Visible)(int16_t) const = nullptr) {
    for (int16_t i = 0; i < 3; ++i)
        if ((!Visible || (W.*Visible)(i)) &&
            Dedans(S, (W.*X)(i), (W.*Y)(i), W.BoutonTransfertLargeur(), W.BoutonTransfertHauteur()))
            return i;
    return -1;
}
// The money deposit into the own house, the same row in the resources and inventory windows.
bool Clic_Depot_Argent(const ClsInterface& Interface, const ClsIntFenetre& W, const Souris& S, int32_t& NoBouton,
                       const ClsJeuPerso& Perso, ostra::Surface& SurfBack) {
    if (!Perso.DansSaMaison) return false;
    const int16_t i = ColonneTransfert(W, S, &ClsIntFenetre::BoutonTransfertArgentPersoPositionX, &ClsIntFenetre::BoutonTransfertArgentPersoPositionY);
    if (i < 0) return false;
    const double q = QuantiteRangee(i, Perso.Definir_Argent());
    if (S.CliqueGauche && Perso.Vivant() && ModCommandes::Permise(48, Perso.Numero, ModCommandes::Texte(q))) {
        EffetClicsFenetresObjets(Interface, S.X, S.Y);
        ModCommandes::Commande_Transfert_Argent_Deposer(Perso.Numero, q);
    } else {
        W.BoutonTransfertArgentPerso_Afficher_InfoBulle(i, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack);
    }
    return Capture(NoBouton);
}
// The inventory has room for one more object of type t: a free slot, or a stack of t that is not
// full. An object leaves the house or the cursor only with the order that puts it into the
// inventory, so it must fit there. The objects are read as they lie: a click is carried out only once
// the character's object orders have left the queue (Inventaire_Donner, Inventaire_Attente), so no
// order still waits to fill a slot.
bool PlaceDansInventaire(const ClsJeuPerso& Perso, int16_t t, const ClsJeuParam& Parametres) {
    for (int16_t i = 0; i < Perso.Nombre_Objets_Inventaire(); ++i) {
        const int16_t u = Perso.Objet_Inventaire_Type(i);
        if (u < 0 || (u == t && Perso.Objet_Inventaire_Nombre(i) < Parametres.Objet_Superposable(t))) return true;
    }
    return false;
}

}  // namespace

// --- Manufacture queue ---

void Cliquer_Bouton_Fabriquer(ClsInterface& Interface, int16_t i, const ClsJeuPerso& Perso, bool Gauche, bool Ctrl, bool Shift) {
    std::vector<int16_t>& file = Interface.FileFabricationObjets;
    for (int16_t k = 0; k < Repetitions(Ctrl, Shift); ++k) {
        if (Gauche) {
            file.push_back(i);
            continue;
        }
        const auto p = std::find(file.begin(), file.end(), i);
        if (p == file.end()) ModCommandes::Commande_Arreter_Fabrication(Perso.Numero);
        else file.erase(p);
    }
}

// --- Building window ---

namespace {

// What every step of the building window's section reads.
struct EtapeBatiment {
    ClsInterface& Interface;
    const Souris& S;
    int32_t& NoBouton;
    const ClsJeuPerso& Perso;
    const ClsJeuBatiment& Maison;
    const ClsJeuBatiment& SaMaison;
    const ClsJeuFief& Fief;
    const ClsJeuParam& Parametres;
    bool Ctrl, Shift;
    ostra::Surface& SurfBack;
    ClsIntFenetre& W;
    int32_t n;
    bool vivant;
};

// A.1 The emperor button of a castle: a click takes the title when the character may; the tooltip
// names the price of the title the window shows (red where the crown does not take it: in another
// fief's castle, or when the character may not), or its emperor.
bool Etape_Empereur(EtapeBatiment& c) {
    const Souris& S = c.S;
    ClsIntFenetre& W = c.W;
    if (!Dedans(S, W.BoutonEmpereur_PositionX(), W.BoutonEmpereur_PositionY(), W.BoutonEmpereur_Largeur(), W.BoutonEmpereur_Hauteur()))
        return false;
    const ClsJeuPerso& Perso = c.Perso;
    const ClsJeuFief& Fief = c.Fief;
    const ClsJeuParam& Parametres = c.Parametres;
    if (S.CliqueGauche || S.CliqueDroit) {
        if (ModCommandes::Permise(83, c.n)) ModCommandes::Commande_Empereur_Changer(c.n);
    } else {
        std::string texte;
        const ClsJeuPerso* empereur = Fief.Empereur >= 0 ? c.Interface.Personnage(Fief.Empereur) : nullptr;
        if (!empereur) {
            texte = W.BoutonEmpereur_InfoBulle(0) + ostra::Replier(Parametres.Epoque_EmpereurNom(Fief.Epoque, Perso.Feminin)) +
                    W.BoutonEmpereur_InfoBulle(1) + EcrivainClicsFenetresObjets.Caractere_RetourLigne() +
                    (Perso.PeutDevenir_Empereur_Ici(Fief, Parametres) ? "" : "&") + std::to_string(Fief.Empereur_Prix(Parametres)) + " " +
                    Parametres.EtiquetteArgent;
        } else {
            const ClsJeuPerso& e = *empereur;
            texte = Parametres.Epoque_EmpereurNom(Fief.Epoque, e.Feminin) + " " + e.Nom;
        }
        Afficher_Bulle(c.Interface, S.X, S.Y, texte, c.SurfBack);
    }
    return Capture(c.NoBouton);
}

// A.2 The castle's restoration buttons.
bool Etape_Restauration(EtapeBatiment& c) {
    const Souris& S = c.S;
    ClsIntFenetre& W = c.W;
    for (int16_t i = 0; i < W.Nombre_BoutonsRestauration(); ++i) {
        if (!Dedans(S, W.BoutonRestaurationPositionX(i), W.BoutonRestaurationPositionY(i), W.BoutonRestaurationLargeur(),
                    W.BoutonRestaurationHauteur()))
            continue;
        // Not the 1, 5, all of the other rows: 5, 50 and all the money.
        const double q = i == 0 ? 5 : i == 1 ? 50 : c.Perso.Definir_Argent();
        if (S.CliqueGauche && c.vivant && ModCommandes::Permise(60, c.n, ModCommandes::Texte(q))) {
            EffetClicsFenetresObjets(c.Interface, S.X, S.Y);
            ModCommandes::Commande_Restaurer_Chateau(c.n, q);
        } else {
            W.BoutonRestauration_Afficher_InfoBulle(i, S.X, S.Y, EcrivainClicsFenetresObjets, c.SurfBack);
        }
        return Capture(c.NoBouton);
    }
    return false;
}

// A.3 The rows of purchases from the fief. Every shown row is walked, as the page lists them.
bool Etape_Achats_Fief(EtapeBatiment& c) {
    const Souris& S = c.S;
    ClsIntFenetre& W = c.W;
    bool pris = false;
    const int32_t r0 = static_cast<int32_t>(std::nearbyint(W.DefilementDecalageX));
    for (int32_t r = std::max(r0, 0); r < r0 + W.Nombre_Lignes_Ressources() && r < c.Parametres.NombreRessources; ++r) {
        for (int32_t col = 0; col < 3; ++col) {
            const int32_t b = 3 * r + col;
            if (!Dedans(S, W.BoutonCommercePositionX(b), W.BoutonCommercePositionY(b), W.BoutonCommerceLargeur(), W.BoutonCommerceHauteur()))
                continue;
            const double q = QuantiteRangee(col, c.Perso.Definir_MaxRessources(r));
            if (S.CliqueGauche && c.vivant && ModCommandes::Permise(57, c.n, ModCommandes::Texte(r), ModCommandes::Texte(q))) {
                EffetClicsFenetresObjets(c.Interface, S.X, S.Y);
                ModCommandes::Commande_Acheter_Fief(c.n, static_cast<int16_t>(r), q);
            } else {
                W.BoutonCommerce_Afficher_InfoBulle(b, c.Perso, c.Maison, c.Fief, c.Parametres, S.X, S.Y, EcrivainClicsFenetresObjets, c.SurfBack, true);
            }
            pris = Capture(c.NoBouton);
            break;
        }
    }
    return pris;
}

// A. In a castle or a market: emperor, restorations (a castle's only), purchases, the list's scroll.
bool Etape_Commerce(EtapeBatiment& c) {
    const bool chateau = c.Perso.DansUnChateau || c.Perso.DansSonChateau;
    if (chateau && (Etape_Empereur(c) || Etape_Restauration(c))) return true;
    if (Etape_Achats_Fief(c)) return true;
    return Interieur_Boutons_Defilement(c.Interface, c.S.X, c.S.Y, 0, c.NoBouton, c.S.CliqueGauche, c.S.CliqueEnfonceGauche, c.SurfBack, false);
}

// A make button that is off (an epoch still to come, the object's price, the workshop's room): the
// order goes anyway, and the character says why it cannot make it.
void Refuser_Fabrication(EtapeBatiment& c, int16_t v) {
    if (ModCommandes::Permise(30, c.n, ModCommandes::Texte(int32_t{v}))) ModCommandes::Commande_Creer_Objet(c.n, v);
}

// B.3 The manufacture buttons of the own workshop, then its list's scroll.
bool Etape_Fabrication(EtapeBatiment& c) {
    const Souris& S = c.S;
    ClsIntFenetre& W = c.W;
    const int32_t nombre = c.Parametres.Batiment_NombreObjetsFabriques(c.SaMaison.TypeBatiment);
    const int32_t f = std::max(static_cast<int32_t>(std::nearbyint(W.DefilementObjetDecalageX)), 0);
    for (int32_t v = f; v < f + W.Nombre_Lignes_Objets() && v < nombre && v < W.Nombre_Boutons_Fabriquer(); ++v) {
        if (!Dedans(S, W.BoutonsFabriquerPositionX(v), W.BoutonsFabriquerPositionY(v), W.BoutonsFabriquerLargeur(), W.BoutonsFabriquerHauteur()))
            continue;
        const int16_t v16 = static_cast<int16_t>(v);
        if (S.CliqueGauche && c.vivant) {
            EffetClicsFenetresObjets(c.Interface, S.X, S.Y);
            if (W.BoutonsFabriquerActif(v)) Cliquer_Bouton_Fabriquer(c.Interface, v16, c.Perso, true, c.Ctrl, c.Shift);
            else Refuser_Fabrication(c, v16);
        } else if (S.CliqueDroit) {
            if (c.Interface.FileFabricationObjets.empty()) ModCommandes::Commande_Arreter_Fabrication(c.n);
            else Cliquer_Bouton_Fabriquer(c.Interface, v16, c.Perso, false, c.Ctrl, c.Shift);
        } else {
            W.BoutonFabriquer_Afficher_InfoBulle(v, S.X, S.Y, EcrivainClicsFenetresObjets, c.SurfBack);
        }
        return Capture(c.NoBouton);
    }
    return Interieur_Boutons_Defilement(c.Interface, S.X, S.Y, 0, c.NoBouton, S.CliqueGauche, S.CliqueEnfonceGauche, c.SurfBack, true);
}

// B. In the own house: money and stock withdrawals, the manufacture buttons.
bool Etape_SaMaison(EtapeBatiment& c) {
    const Souris& S = c.S;
    ClsIntFenetre& W = c.W;
    if (const int16_t i = ColonneTransfert(W, S, &ClsIntFenetre::BoutonTransfertArgentMaisonPositionX,
                                           &ClsIntFenetre::BoutonTransfertArgentMaisonPositionY);
        i >= 0) {
        const double q = QuantiteRangee(i, c.Maison.Argent);
        if (S.CliqueGauche && c.vivant && ModCommandes::Permise(47, c.n, ModCommandes::Texte(q))) {
            EffetClicsFenetresObjets(c.Interface, S.X, S.Y);
            ModCommandes::Commande_Transfert_Argent_Prendre(c.n, q);
        } else {
            W.BoutonTransfertArgentMaison_Afficher_InfoBulle(i, S.X, S.Y, EcrivainClicsFenetresObjets, c.SurfBack);
        }
        return Capture(c.NoBouton);
    }
    if (c.SaMaison.Magasin && !c.SaMaison.Fabrique) {
        if (const int16_t i = ColonneTransfert(W, S, &ClsIntFenetre::BoutonTransfertStockMaisonPositionX,
                                               &ClsIntFenetre::BoutonTransfertStockMaisonPositionY);
            i >= 0) {
            const double q = QuantiteRangee(i, c.SaMaison.Definir_Stock());
            if (S.CliqueGauche && c.vivant && ModCommandes::Permise(58, c.n, ModCommandes::Texte(q))) {
                EffetClicsFenetresObjets(c.Interface, S.X, S.Y);
                ModCommandes::Commande_Transfert_Stock_Prendre(c.n, q);
            } else {
                W.BoutonTransfertStockMaison_Afficher_InfoBulle(i, S.X, S.Y, EcrivainClicsFenetresObjets, c.SurfBack);
            }
            return Capture(c.NoBouton);
        }
    }
    return c.SaMaison.Fabrique && Etape_Fabrication(c);
}

// C. In another's shop: purchases of the resource it makes.
bool Etape_Magasin(EtapeBatiment& c) {
    const Souris& S = c.S;
    ClsIntFenetre& W = c.W;
    const int16_t rho = c.Parametres.Batiment_RessourceFabrique(c.Maison.TypeBatiment);
    const int16_t i = ColonneTransfert(W, S, &ClsIntFenetre::BoutonTransfertStockMaisonPositionX, &ClsIntFenetre::BoutonTransfertStockMaisonPositionY);
    if (i < 0) return false;
    const double q = QuantiteRangee(i, c.Perso.Definir_MaxRessources(rho));
    if (S.CliqueGauche && c.vivant && ModCommandes::Permise(62, c.n, ModCommandes::Texte(c.Maison.Numero), ModCommandes::Texte(q))) {
        EffetClicsFenetresObjets(c.Interface, S.X, S.Y);
        ModCommandes::Commande_Acheter_Batiment(c.n, c.Maison.Numero, q);
    } else {
        W.BoutonCommerce_Afficher_InfoBulle(i + 3 * rho, c.Perso, c.Maison, c.Fief, c.Parametres, S.X, S.Y, EcrivainClicsFenetresObjets, c.SurfBack, true);
    }
    return Capture(c.NoBouton);
}

// D. The service of the house the character stands in.
bool Etape_Service(EtapeBatiment& c) {
    const Souris& S = c.S;
    ClsIntFenetre& W = c.W;
    if (c.Maison.Service == 0 || !(c.Perso.DansSaMaison || c.Perso.DansUneMaison) ||
        !Dedans(S, W.BoutonServicePositionX(), W.BoutonServicePositionY(), W.BoutonServiceLargeur(), W.BoutonServiceHauteur()))
        return false;
    if (S.CliqueGauche && ModCommandes::Permise(31, c.n, ModCommandes::Texte(c.Maison.Numero))) {
        EffetClicsFenetresObjets(c.Interface, S.X, S.Y);
        ModCommandes::Commande_Service_Utiliser(c.n, c.Maison.Numero);
    } else if (S.CliqueDroit) {
        EffetClicsFenetresObjets(c.Interface, S.X, S.Y);
        c.Interface.AutoBatimentService = !c.Interface.AutoBatimentService;
    } else {
        W.BoutonService_Afficher_InfoBulle(S.X, S.Y, EcrivainClicsFenetresObjets, c.SurfBack);
    }
    return Capture(c.NoBouton);
}

// E. The objects a workshop makes: taken or queued in the own one, bought in another's; then the
// list's scroll.
bool Etape_Objets_Fabriques(EtapeBatiment& c) {
    const Souris& S = c.S;
    ClsIntFenetre& W = c.W;
    const ClsJeuBatiment& Maison = c.Maison;
    const ClsJeuParam& Parametres = c.Parametres;
    if (!(c.Perso.DansUneMaison || c.Perso.DansSaMaison) || !Parametres.Batiment_Fabrique(Maison.TypeBatiment)) return false;
    const int32_t nombre = Parametres.Batiment_NombreObjetsFabriques(Maison.TypeBatiment);
    const int32_t i0 = std::max(static_cast<int32_t>(std::nearbyint(W.DefilementObjetDecalageX)), 0);
    const int16_t q = Repetitions(c.Ctrl, c.Shift);
    for (int32_t i = i0; i <= i0 + 7 && i < W.Nombre_Boutons_Objets() && i < nombre; ++i) {
        if (!Dedans(S, W.BoutonsObjetsPositionX(i), W.BoutonsObjetsPositionY(i), W.BoutonsObjetsFabriquerLargeur(),
                    W.BoutonsObjetsFabriquerHauteur()))
            continue;
        const int16_t i16 = static_cast<int16_t>(i);
        if (S.CliqueGauche) {
            EffetClicsFenetresObjets(c.Interface, S.X, S.Y);
            if (c.Perso.DansSaMaison) {
                if (W.BoutonsFabriquerActif(i) && Maison.Stock_Objets(i) == 0) Cliquer_Bouton_Fabriquer(c.Interface, i16, c.Perso, true, c.Ctrl, c.Shift);
                else if (ModCommandes::Permise(63, c.n, ModCommandes::Texte(i), ModCommandes::Texte(int32_t{q})))
                    ModCommandes::Commande_Objet_Ramasser_Maison(c.n, i16, q);
            } else if (Maison.Stock_Objets(i) > 0 && Parametres.Objet_PrixVente(Parametres.Batiment_ObjetFabrique(Maison.TypeBatiment, i16)) > 0 &&
                       ModCommandes::Permise(64, c.n, ModCommandes::Texte(Maison.Numero), ModCommandes::Texte(i))) {
                for (int16_t k = 0; k < q; ++k) ModCommandes::Commande_Objet_Acheter_Maison(c.n, Maison.Numero, i16, 1);
            }
        } else if (S.CliqueDroit && c.Perso.DansSaMaison) {
            if (!c.Interface.FileFabricationObjets.empty()) Cliquer_Bouton_Fabriquer(c.Interface, i16, c.Perso, false, c.Ctrl, c.Shift);
            else ModCommandes::Commande_Arreter_Fabrication(c.n);
        } else {
            W.BoutonObjets_Afficher_InfoBulle(i, c.Perso, Maison, Parametres, S.X, S.Y, EcrivainClicsFenetresObjets, c.SurfBack, false, -1, 0, 0);
        }
        return Capture(c.NoBouton);
    }
    return Interieur_Boutons_Defilement(c.Interface, S.X, S.Y, 0, c.NoBouton, S.CliqueGauche, S.CliqueEnfonceGauche, c.SurfBack, true);
}

}  // namespace

bool Clic_Batiment(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso,
                   const ClsJeuBatiment& Maison, const ClsJeuBatiment& SaMaison, const ClsJeuFief& Fief,
                   const ClsJeuParam& Parametres, bool Ctrl, bool Shift, ostra::Surface& SurfBack) {
    if (Interface.Fenetres.empty() || !Interface.Fenetres[0].Visible) return false;
    EtapeBatiment c{Interface, S, NoBouton, Perso, Maison, SaMaison, Fief, Parametres, Ctrl, Shift, SurfBack,
                    Interface.Fenetres[0], Perso.Numero, Perso.Vivant()};
    // Where the character stands chooses the buttons; the service and the objects made come after,
    // while nothing took the cursor.
    bool resultat = false;
    if (Perso.DansUnChateau || Perso.DansSonChateau || Parametres.Batiment_Marche(Maison.TypeBatiment)) resultat = Etape_Commerce(c);
    else if (Perso.DansSaMaison) resultat = Etape_SaMaison(c);
    else if (Perso.DansUneMaison && Maison.Magasin) resultat = Etape_Magasin(c);
    return resultat || Etape_Service(c) || Etape_Objets_Fabriques(c);
}

// --- Resources window ---

bool Clic_Ressources(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                     const ClsJeuBatiment& SaMaison, const ClsJeuFief& Fief, const ClsJeuParam& Parametres, ostra::Surface& SurfBack) {
    if (Interface.Fenetres.size() < 2 || !Interface.Fenetres[1].Visible) return false;
    ClsIntFenetre& W = Interface.Fenetres[1];
    const int32_t n = Perso.Numero;
    const bool vivant = Perso.Vivant();
    const bool commerce = LieuCommerce(Perso, Maison, Parametres);
    const int32_t R = std::max<int32_t>(Parametres.NombreRessources, 0);
    // 1. Eat.
    for (int32_t i = 0; i < W.NombreBoutonsManger; ++i) {
        if (!W.BoutonMangerVisible(i) || !Dedans(S, W.BoutonMangerPositionX(i), W.BoutonMangerPositionY(i), W.BoutonMangerLargeur(),
                                                 W.BoutonMangerHauteur()))
            continue;
        if (S.CliqueGauche && vivant && ModCommandes::Permise(33, n, ModCommandes::Texte(int32_t{W.BoutonsMangerIndiceRessources(i)}))) {
            EffetClicsFenetresObjets(Interface, S.X, S.Y);
            ModCommandes::Commande_Manger_Ressources(n, W.BoutonsMangerIndiceRessources(i));
        } else {
            W.BoutonsManger_Afficher_InfoBulle(i, S.X, S.Y, Perso, Parametres, EcrivainClicsFenetresObjets, SurfBack);
        }
        return Capture(NoBouton);
    }
    // 2. Scroll.
    if (Interieur_Boutons_Defilement(Interface, S.X, S.Y, 1, NoBouton, S.CliqueGauche, S.CliqueEnfonceGauche, SurfBack, false)) return true;
    // 3. Stock deposit into the own shop.
    if (Perso.DansSaMaison && SaMaison.Magasin) {
        if (const int16_t i = ColonneTransfert(W, S, &ClsIntFenetre::BoutonTransfertStockPersoPositionX,
                                               &ClsIntFenetre::BoutonTransfertStockPersoPositionY, &ClsIntFenetre::BoutonTransfertStockPersoVisible);
            i >= 0) {
            // Everything is the command's own flag; its quantity then is 0.
            if (S.CliqueGauche && vivant && ModCommandes::Permise(34, n, ModCommandes::Texte(QuantiteRangee(i, 0)), ModCommandes::Texte(i == 2))) {
                EffetClicsFenetresObjets(Interface, S.X, S.Y);
                ModCommandes::Commande_Transfert_Stock_Deposer(n, QuantiteRangee(i, 0), i == 2);
            } else {
                W.BoutonTransfertStockPerso_Afficher_InfoBulle(i, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack);
            }
            return Capture(NoBouton);
        }
    }
    // 4. Resource rows.
    const int32_t r0 = std::max(static_cast<int32_t>(std::nearbyint(W.DefilementDecalageX)), 0);
    for (int32_t r = r0; r < r0 + W.Nombre_Lignes_Ressources() && r < R; ++r) {
        for (int32_t c = 0; c < 3; ++c) {
            const int32_t b = 3 * r + c;
            if (!Dedans(S, W.BoutonCommercePositionX(b), W.BoutonCommercePositionY(b), W.BoutonCommerceLargeur(), W.BoutonCommerceHauteur()))
                continue;
            const int16_t r16 = static_cast<int16_t>(r);
            const double q = QuantiteRangee(c, Perso.Definir_ressources(r));
            if ((S.CliqueGauche || S.CliqueDroit) && vivant) {
                EffetClicsFenetresObjets(Interface, S.X, S.Y);
                if (commerce) {
                    if (ModCommandes::Permise(35, n, ModCommandes::Texte(r), ModCommandes::Texte(q))) ModCommandes::Commande_Vendre_Fief(n, r16, q);
                } else if (S.CliqueGauche) ModCommandes::Commande_Ressources_Prendre(n, r16, q);
                else ModCommandes::Commande_Ressources_Rendre(n, r16, q);
            } else {
                W.BoutonCommerce_Afficher_InfoBulle(b, Perso, Maison, Fief, Parametres, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack, false);
            }
            return Capture(NoBouton);
        }
    }
    // 5. Money deposit into the own house.
    if (Clic_Depot_Argent(Interface, W, S, NoBouton, Perso, SurfBack)) return true;
    // 6. The whole-list buttons.
    for (int32_t c = 0; c < 3; ++c) {
        const int32_t b = 3 * R + c;
        if (!Dedans(S, W.BoutonCommercePositionX(b), W.BoutonCommercePositionY(b), W.BoutonCommerceLargeur(), W.BoutonCommerceHauteur()))
            continue;
        if ((S.CliqueGauche || S.CliqueDroit) && vivant) {
            EffetClicsFenetresObjets(Interface, S.X, S.Y);
            for (int16_t r = 0; r < R; ++r) {
                const double a = Perso.Definir_ressources(r);
                const double s = Perso.Definir_RessourcesSelectionnes(r);
                if (c == 0) {
                    if (a < 21) continue;
                    if (commerce) {
                        if (ModCommandes::Permise(35, n, ModCommandes::Texte(int32_t{r}), ModCommandes::Texte(std::floor(a - 20))))
                            ModCommandes::Commande_Vendre_Fief(n, r, std::floor(a - 20));
                    } else if (S.CliqueGauche) {
                        // Above what is to be kept, the selection goes down to it by an order too: a
                        // change made here would reach only a network client's copy of the character.
                        if (a - 20 >= s) {
                            ModCommandes::Commande_Ressources_Prendre_Commerce(n, r, std::floor(a - 20 - s), false);
                        } else {
                            ModCommandes::Commande_Ressources_Prendre_Commerce(n, r, s - std::floor(a - 20), true);
                        }
                    } else if (s > 20) {
                        ModCommandes::Commande_Ressources_Prendre_Commerce(n, r, s - 20, true);
                    } else if (s < 20) {
                        ModCommandes::Commande_Ressources_Prendre_Commerce(n, r, 20, false);
                    }
                    continue;
                }
                if (c == 1 && (Parametres.Ressources_Mangeable(r) || Parametres.Ressources_NecessairePourConstruire(r) ||
                               Parametres.Ressources_NecessairePourAttaquer(r)))
                    continue;
                if (commerce) {
                    if (ModCommandes::Permise(35, n, ModCommandes::Texte(int32_t{r}), ModCommandes::Texte(a))) ModCommandes::Commande_Vendre_Fief(n, r, a);
                }
                else ModCommandes::Commande_Ressources_Prendre_Commerce(n, r, a, !S.CliqueGauche);
            }
        } else {
            W.BoutonCommerce_Afficher_InfoBulle(b, Perso, Maison, Fief, Parametres, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack, false);
        }
        return Capture(NoBouton);
    }
    return false;
}

// --- Inventory window ---

namespace {

// What every step of the inventory window's section reads.
struct EtapeInventaire {
    ClsInterface& Interface;
    const Souris& S;
    const ClsJeuPerso& Perso;
    const ClsJeuBatiment& Maison;
    const ClsJeuParam& Parametres;
    bool Ctrl;
    ostra::Surface& SurfBack;
    ClsIntFenetre& W;
    int32_t n;
    bool vivant;
    bool maison;      // alive in the own house: the house side counts
    bool coteMaison;  // ... and the window shows the house's inventory
    int16_t s;        // the object held at the cursor, -1 none
    int32_t m;        // the inventory's slots; the equipment buttons follow
};

// With a two-handed weapon the second hand's button stands for the first hand.
int16_t PlaceEquipement(const ClsJeuPerso& Perso, int16_t e) { return (e == 1 && Perso.Objet_Equipes_2_Mains()) ? int16_t{0} : e; }

// Ctrl and a left click on a carried (or house) object t of slot i: it moves at once, into or out of
// the house, to the counter of a castle or market, or onto the ground.
void Inventaire_Deplacer_Aussitot(const EtapeInventaire& c, int16_t i, int16_t t) {
    const ClsJeuPerso& Perso = c.Perso;
    if (c.coteMaison) {
        if (PlaceDansInventaire(Perso, t, c.Parametres)) {
            ModCommandes::Commande_Objet_Ajouter_Inventaire(c.n, t);
            ModCommandes::Commande_Vider_ObjetsInventaire_Maison(c.n, i);
        }
    } else if (c.maison) {
        ModCommandes::Commande_Objet_Deposer_Maison(c.n, i, true);
        ModCommandes::Commande_Objet_Inventaire_Detruire(c.n, i);
    } else if (LieuCommerce(Perso, c.Maison, c.Parametres)) {
        ModCommandes::Commande_Objet_Vendre_Chateau(c.n, i, true);
    } else {
        ModCommandes::Commande_Objet_Deposer_Sol(c.n, i, true);
    }
}

// A left click with nothing held: the object of button i goes onto the cursor (or moves at once with
// Ctrl). Answers whether an object went onto the cursor.
bool Inventaire_Prendre(const EtapeInventaire& c, int32_t i) {
    const int16_t i16 = static_cast<int16_t>(i);
    if (i >= c.m) {
        const int16_t slot = PlaceEquipement(c.Perso, static_cast<int16_t>(i - c.m));
        const int16_t t = c.Perso.Objet_Equipes_Type(slot);
        ModCommandes::Commande_ObjetSelectionne_Fenetre(c.n, t);
        ModCommandes::Commande_Objet_Equipes_Detruire(c.n, slot);
        return t >= 0;
    }
    const int16_t t = c.coteMaison ? c.Maison.Definir_ObjetsInventaire(i) : c.Perso.Objet_Inventaire_Type(i16);
    // An empty slot gives nothing to pick up.
    if (t < 0) return false;
    if (!c.Ctrl) {
        ModCommandes::Commande_ObjetSelectionne_Fenetre(c.n, t);
        if (c.coteMaison) ModCommandes::Commande_Vider_ObjetsInventaire_Maison(c.n, i16);
        else ModCommandes::Commande_Objet_Inventaire_Detruire(c.n, i16);
        return true;
    }
    if (!c.Parametres.Objet_Inseparable(t) && c.vivant) Inventaire_Deplacer_Aussitot(c, i16, t);
    return false;
}

// A left click with object s held: it goes into the slot (an empty one, onto its own stack, or in
// exchange for a lone object), or is equipped. Answers whether it gave orders.
bool Inventaire_Poser(const EtapeInventaire& c, int32_t i) {
    const int16_t i16 = static_cast<int16_t>(i);
    const int16_t s = c.s;
    const ClsJeuParam& Parametres = c.Parametres;
    if (i < c.m && c.coteMaison) {
        if (Parametres.Objet_Inseparable(s)) return false;
        const int16_t u = c.Maison.Definir_ObjetsInventaire(i);
        ModCommandes::Commande_ObjetsInventaire_Maison(c.n, i16, s);
        ModCommandes::Commande_ObjetSelectionne_Fenetre(c.n, u < 0 ? int16_t{-1} : u);
    } else if (i < c.m) {
        const int16_t t = c.Perso.Objet_Inventaire_Type(i16);
        const int16_t nombre = c.Perso.Objet_Inventaire_Nombre(i16);
        if (t < 0) {
            ModCommandes::Commande_Objet_Inventaire_Charger(c.n, i16, s);
            ModCommandes::Commande_ObjetSelectionne_Fenetre(c.n, -1);
        } else if (t == s && nombre < Parametres.Objet_Superposable(t)) {
            ModCommandes::Commande_Objet_Inventaire_Nombre(c.n, i16, static_cast<int16_t>(nombre + 1));
            ModCommandes::Commande_ObjetSelectionne_Fenetre(c.n, -1);
        } else if (nombre < 2) {
            ModCommandes::Commande_Objet_Inventaire_Charger(c.n, i16, s);
            ModCommandes::Commande_ObjetSelectionne_Fenetre(c.n, t);
        } else {
            return false;
        }
    } else if (Parametres.Objet_Utilisable(s)) {
        ModCommandes::Commande_Objet_Equiper(c.n, s, false);
    } else if (i == c.m + 1 || i == c.m + 7) {
        ModCommandes::Commande_Objet_Equiper_Second(c.n, s, false);
    } else {
        ModCommandes::Commande_Objet_Equiper(c.n, s, false);
    }
    return true;
}

// A right click: a house object comes into the inventory, a carried one is equipped, an equipped one
// is put away.
void Inventaire_Clic_Droit(const EtapeInventaire& c, int32_t i) {
    const int16_t i16 = static_cast<int16_t>(i);
    if (i < c.m && c.coteMaison) {
        const int16_t u = c.Maison.Definir_ObjetsInventaire(i);
        if (u >= 0 && PlaceDansInventaire(c.Perso, u, c.Parametres)) {
            ModCommandes::Commande_Objet_Ajouter_Inventaire(c.n, u);
            ModCommandes::Commande_Vider_ObjetsInventaire_Maison(c.n, i16);
        }
    } else if (i < c.m) {
        if (c.Perso.Objet_Inventaire_Actif(i16)) ModCommandes::Commande_Objet_Equiper(c.n, i16, true);
    } else {
        const int16_t slot = PlaceEquipement(c.Perso, static_cast<int16_t>(i - c.m));
        if (c.Perso.Objet_Equipes_Actif(slot)) ModCommandes::Commande_Objet_Ranger_Fenetre(c.n, slot);
    }
}

// The cursor resting on button i: its frame, and the object's tooltip when nothing is held.
void Inventaire_Survol(const EtapeInventaire& c, int32_t i) {
    const int16_t i16 = static_cast<int16_t>(i);
    const ClsJeuPerso& Perso = c.Perso;
    ClsIntFenetre& W = c.W;
    if (i < c.m) {
        W.Encadrer_Objet(i16, c.SurfBack, true);
        if (c.s < 0 && !(Perso.DansSaMaison && W.Bascule == 1) && Perso.Objet_Inventaire_Actif(i16))
            W.BoutonObjets_Afficher_InfoBulle(i, Perso, c.Maison, c.Parametres, c.S.X, c.S.Y, EcrivainClicsFenetresObjets, c.SurfBack, true, -1, 0, 0);
    } else if (c.s < 0 && Perso.Objet_Equipes_Actif(static_cast<int16_t>(i - c.m))) {
        W.BoutonObjets_Afficher_InfoBulle(i, Perso, c.Maison, c.Parametres, c.S.X, c.S.Y, EcrivainClicsFenetresObjets, c.SurfBack, true, -1, 0, 0);
    } else {
        W.Encadrer_Objet(i16, c.SurfBack, true);
    }
}

// The object keys bind the object under the cursor (the key after the last one unbinds it); the key
// is used up.
void Inventaire_Lier_Touche(const EtapeInventaire& c, int32_t i, int16_t& Touche, bool TouchesRaccourciEquipement, int16_t ToucheObjets,
                            int16_t NombreTouchesObjets) {
    if (!TouchesRaccourciEquipement || Touche < ToucheObjets || Touche > ToucheObjets + NombreTouchesObjets) return;
    const int16_t i16 = static_cast<int16_t>(i);
    const int16_t e = static_cast<int16_t>(i - c.m);
    int16_t t = -1;
    if (i < c.m && !c.coteMaison && c.Perso.Objet_Inventaire_Actif(i16)) t = c.Perso.Objet_Inventaire_Type(i16);
    else if (i >= c.m && c.Perso.Objet_Equipes_Actif(e)) t = c.Perso.Objet_Equipes_Type(e);
    ClsInterface& Interface = c.Interface;
    if (t < 0 || static_cast<size_t>(t) >= Interface.TouchesRaccourciObjets.size()) return;
    Interface.TouchesRaccourciObjets[static_cast<size_t>(t)] =
        Touche == ToucheObjets + NombreTouchesObjets ? int16_t{-1}
                                                     : ostra::Borner16(int64_t{Interface.RaccourciObjetsPage} * NombreTouchesObjets + Touche - 1);
    Touche = 0;
    Interface.ActualiserRaccourciObjets = true;
}

// A click on the house-inventory switch, at home, with an object held: it goes to the other side.
// Answers whether it gave orders.
bool Inventaire_Bascule_Clic(const EtapeInventaire& c) {
    const int16_t s = c.s;
    if (!c.maison || s < 0) return false;
    if (c.coteMaison) {
        if (!PlaceDansInventaire(c.Perso, s, c.Parametres)) return false;
        ModCommandes::Commande_Objet_Ajouter_Inventaire(c.n, s);
    } else {
        if (c.Parametres.Objet_Inseparable(s)) return false;
        ModCommandes::Commande_Objet_DeposerInventaire_Maison(c.n, s);
    }
    ModCommandes::Commande_ObjetSelectionne_Fenetre(c.n, -1);
    return true;
}

// What a click (or the release that ends a drag) does, on the objects as they are now: every order the
// character was given before it has run. Only a left click records where a drag starts; a release puts
// the object it drags down where it is let go, or back where it was taken when it cannot go there.
void Inventaire_Executer(const EtapeInventaire& c, const ClsInterface::ClicInventaire& k) {
    ClsInterface& I = c.Interface;
    // A click on the house's side counts only while the character is at home. A press left out starts
    // no drag.
    if (k.Perso != c.n || (k.CoteMaison && !c.maison)) {
        if (k.Gauche && !k.Lacher) I.InventaireGlisserDepart = AucunBoutonInventaire;
        return;
    }
    if (k.Lacher) {
        const int32_t depart = I.InventaireGlisserDepart;
        I.InventaireGlisserDepart = AucunBoutonInventaire;
        if (depart == AucunBoutonInventaire || depart != k.Presse || c.s < 0) return;
        const int32_t b = k.Bouton == AucunBoutonInventaire ? depart : k.Bouton;
        const bool pose = b == BoutonBasculeInventaire ? Inventaire_Bascule_Clic(c) : Inventaire_Poser(c, b);
        if (!pose && b != depart) Inventaire_Poser(c, depart);
        return;
    }
    if (k.Bouton == BoutonBasculeInventaire) {
        Inventaire_Bascule_Clic(c);
        if (k.Gauche) I.InventaireGlisserDepart = AucunBoutonInventaire;
    } else if (!k.Gauche) {
        Inventaire_Clic_Droit(c, k.Bouton);
    } else if (c.s < 0) {
        I.InventaireGlisserDepart = Inventaire_Prendre(c, k.Bouton) ? k.Bouton : AucunBoutonInventaire;
    } else {
        Inventaire_Poser(c, k.Bouton);
        I.InventaireGlisserDepart = AucunBoutonInventaire;
    }
}

// A click is carried out at once when nothing waits; otherwise it waits its turn behind the clicks and
// the orders given before it.
void Inventaire_Donner(const EtapeInventaire& c, const ClsInterface::ClicInventaire& k) {
    auto& file = c.Interface.ClicsInventaireEnAttente;
    if (file.empty() && !ModCommandes::Ordres_Objets_En_Attente(c.n)) Inventaire_Executer(c, k);
    else file.push_back(k);
}

ClsInterface::ClicInventaire ClicDonne(const EtapeInventaire& c, int32_t Bouton, bool Gauche, bool Lacher = false) {
    ClsInterface::ClicInventaire k;
    k.Bouton = Bouton;
    k.Gauche = Gauche;
    k.Ctrl = c.Ctrl;
    k.CoteMaison = c.coteMaison;
    k.Lacher = Lacher;
    k.Perso = c.n;
    return k;
}

// 3. The house-inventory switch: changes the side shown, or moves the held object to the other side.
// The button holds the cursor even away from home.
bool Inventaire_Bascule(EtapeInventaire& c, int32_t& NoBouton) {
    const Souris& S = c.S;
    ClsIntFenetre& W = c.W;
    if (!Dedans(S, W.BoutonInventaireMaison_PositionX(), W.BoutonInventaireMaison_PositionY(), W.BoutonInventaireMaison_Largeur(),
                W.BoutonInventaireMaison_Hauteur()))
        return false;
    if (S.CliqueGauche) {
        c.Interface.InventairePresse = BoutonBasculeInventaire;
        c.Interface.InventairePresseMaison = c.coteMaison;
    }
    if (c.maison) {
        if (!(S.CliqueGauche || S.CliqueDroit))
            W.BoutonInventaireMaison_Afficher_InfoBulle(c.s >= 0, c.Perso, S.X, S.Y, EcrivainClicsFenetresObjets, c.SurfBack);
        // With nothing held at the cursor the side shown changes at once: no order, only what is shown.
        else if (c.s < 0)
            W.Bascule = W.Bascule == 0 ? 1 : 0;
        else
            Inventaire_Donner(c, ClicDonne(c, BoutonBasculeInventaire, S.CliqueGauche));
    }
    c.Interface.CurseurSurObjet = true;
    return Capture(NoBouton);
}

// 4. The tabs, when there are several.
bool Inventaire_Onglets(EtapeInventaire& c, int32_t& NoBouton) {
    ClsIntFenetre& W = c.W;
    if (W.Nombre_Boutons_InventaireOnglets() <= 1) return false;
    for (int16_t k = 0; k < W.Nombre_Boutons_InventaireOnglets(); ++k) {
        if (!Dedans(c.S, W.BoutonInventaireOnglet_PositionX(k), W.BoutonInventaireOnglet_PositionY(k), W.BoutonInventaireOnglet_Largeur(),
                    W.BoutonInventaireOnglet_Hauteur()))
            continue;
        if (c.S.CliqueGauche || c.S.CliqueDroit) W.InventaireOngletsChoix = k;
        return Capture(NoBouton);
    }
    return false;
}

}  // namespace

namespace {

EtapeInventaire Etape_Inventaire(ClsInterface& Interface, const Souris& S, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                 const ClsJeuParam& Parametres, bool Ctrl, ostra::Surface& SurfBack) {
    ClsIntFenetre& W = Interface.Fenetres[4];
    const bool vivant = Perso.Vivant();
    const bool maison = vivant && Perso.DansSaMaison;
    return EtapeInventaire{Interface, S, Perso, Maison, Parametres, Ctrl, SurfBack, W, Perso.Numero, vivant, maison,
                           maison && W.Bascule == 1, Perso.ObjetSelectionne, Perso.Nombre_Objets_Inventaire()};
}

// The object buttons in the order they are tried: the shown tab's cells (or the house's first 32
// slots), then the equipment places.
template <class F>
bool Boutons_Inventaire(const EtapeInventaire& c, F&& essayer) {
    const ClsIntFenetre& W = c.W;
    const int32_t m = c.m;
    const int32_t debut = c.coteMaison ? 0 : int32_t{ClsIntFenetre::CasesParOnglet} * W.InventaireOngletsChoix;
    const int32_t fin = c.coteMaison ? std::min<int32_t>({m, ClsIntFenetre::CasesParOnglet, c.Maison.Definir_Nombre_Objet_Inventaire()})
                                     : std::min<int32_t>(m, debut + ClsIntFenetre::CasesParOnglet);
    for (int32_t i = debut; i < fin; ++i)
        if (essayer(i)) return true;
    for (int32_t i = m; i < W.Nombre_Boutons_Objets(); ++i)
        if (essayer(i)) return true;
    return false;
}

bool Sur_Bouton_Objet(const EtapeInventaire& c, int32_t i) {
    const ClsIntFenetre& W = c.W;
    return Dedans(c.S, W.BoutonsObjetsPositionX(i), W.BoutonsObjetsPositionY(i), W.BoutonsObjetsLargeur(), W.BoutonsObjetsHauteur());
}

}  // namespace

bool Clic_Inventaire(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                     const ClsJeuParam& Parametres, bool Ctrl, int16_t& Touche, bool TouchesRaccourciEquipement, int16_t ToucheObjets,
                     int16_t NombreTouchesObjets, ostra::Surface& SurfBack) {
    if (Interface.Fenetres.size() < 5 || !Interface.Fenetres[4].Visible) return false;
    EtapeInventaire c = Etape_Inventaire(Interface, S, Perso, Maison, Parametres, Ctrl, SurfBack);
    // 1. Money deposit in the own house.
    if (Clic_Depot_Argent(Interface, c.W, S, NoBouton, Perso, SurfBack)) return true;
    // 2. Object buttons: the first under the cursor is handled, then the object keys. A click is carried
    // out on the objects as the orders already given leave them (Inventaire_Donner).
    bool resultat = Boutons_Inventaire(c, [&](int32_t i) {
        if (!Sur_Bouton_Objet(c, i)) return false;
        if (S.CliqueGauche) {
            Interface.InventairePresse = i;
            Interface.InventairePresseMaison = c.coteMaison;
        }
        if (S.CliqueGauche || S.CliqueDroit) Inventaire_Donner(c, ClicDonne(c, i, S.CliqueGauche));
        else Inventaire_Survol(c, i);
        Inventaire_Lier_Touche(c, i, Touche, TouchesRaccourciEquipement, ToucheObjets, NombreTouchesObjets);
        Interface.CurseurSurObjet = true;
        return true;
    });
    if (resultat) Capture(NoBouton);
    // 3. The house-inventory switch, whatever the object buttons did; 4. the tabs.
    if (Inventaire_Bascule(c, NoBouton)) resultat = true;
    return resultat || Inventaire_Onglets(c, NoBouton);
}

void Inventaire_Attente(ClsInterface& Interface, const Souris& S, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                        const ClsJeuParam& Parametres, ostra::Surface& SurfBack) {
    auto& file = Interface.ClicsInventaireEnAttente;
    const bool relache = Interface.GaucheEnfonceAvant && !S.CliqueGauche && !S.CliqueEnfonceGauche;
    Interface.GaucheEnfonceAvant = S.CliqueGauche || S.CliqueEnfonceGauche;
    const int32_t presse = Interface.InventairePresse;
    // A press starts again from nothing; the inventory's section notes it when it lands on its buttons.
    if (S.CliqueGauche || relache) Interface.InventairePresse = AucunBoutonInventaire;
    if (Interface.Fenetres.size() < 5 || !Interface.Fenetres[4].Visible) {
        // Clicks given to a window that is gone are not carried out.
        file.clear();
        Interface.InventairePresse = Interface.InventaireGlisserDepart = AucunBoutonInventaire;
        return;
    }
    if (relache && presse != AucunBoutonInventaire) {
        // Let go away from the button pressed: the end of a drag. Over another object button or the
        // switch (at home) the object goes there; anywhere else, back where it was taken.
        EtapeInventaire c = Etape_Inventaire(Interface, S, Perso, Maison, Parametres, false, SurfBack);
        c.coteMaison = Interface.InventairePresseMaison;
        int32_t sous = AucunBoutonInventaire;
        const int16_t dessus = Interface.Fenetre_Dessus(S.X, S.Y);
        if ((dessus < 0 || dessus == 4) && !Interface.Question_Ouverte() && !Interface.ActiverBoutonsRadiaux) {
            Boutons_Inventaire(c, [&](int32_t i) {
                if (!Sur_Bouton_Objet(c, i)) return false;
                sous = i;
                return true;
            });
            const ClsIntFenetre& W = c.W;
            if (sous == AucunBoutonInventaire && c.maison &&
                Dedans(S, W.BoutonInventaireMaison_PositionX(), W.BoutonInventaireMaison_PositionY(), W.BoutonInventaireMaison_Largeur(),
                       W.BoutonInventaireMaison_Hauteur()))
                sous = BoutonBasculeInventaire;
        }
        if (sous != presse) {
            ClsInterface::ClicInventaire k = ClicDonne(c, sous, true, true);
            k.Presse = presse;
            Inventaire_Donner(c, k);
        }
    }
    // The clicks that wait, in turn, each once the orders before it have run.
    const Souris ailleurs;
    while (!file.empty() && !ModCommandes::Ordres_Objets_En_Attente(Perso.Numero)) {
        const ClsInterface::ClicInventaire k = file.front();
        file.erase(file.begin());
        EtapeInventaire c = Etape_Inventaire(Interface, ailleurs, Perso, Maison, Parametres, k.Ctrl, SurfBack);
        c.coteMaison = k.CoteMaison;
        Inventaire_Executer(c, k);
    }
}

}  // namespace ostra::fenetres
