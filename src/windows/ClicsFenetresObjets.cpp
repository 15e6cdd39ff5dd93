// The mouse over the building, resources and inventory windows: trade, transfers, the manufacture
// queue, the service, eating, and moving objects. Every order goes through the command queue.
#include <algorithm>
#include <cmath>

#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/EtatJeu.h"
#include "engine/ModCommandes.h"
#include "hud/ClsInterface.h"
#include "hud/ClsIntMessage.h"
#include "windows/ClicsFenetres.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuFief.h"

namespace ostra::fenetres {

namespace {

// Shared by the handlers below, which pass it to the info bubble calls and take the line break of
// the emperor's bubble from it.
const ClsIntMessage EcrivainClicsFenetresObjets;

// The effect is optional: when Services() holds none, the click goes on without it. The handlers
// call this just before they queue an order or change an interface flag, with the cursor position
// of the click.
void EffetClicsFenetresObjets(int32_t X, int32_t Y) {
    if (Services().EffetClique) Services().EffetClique(X, Y);
}
bool Dedans(const Souris& S, int32_t x, int32_t y, int32_t l, int32_t h) { return Interieur_Rectangle(S.X, S.Y, x, y, l, h); }
// Returns true in every case, so a handler can claim the mouse and report it with a single "return
// Capture(NoBouton)". Hovering claims it as well as clicking.
bool Capture(int32_t& NoBouton) {
    NoBouton = 999;
    return true;
}
// A place where resources are sold to the fief: a castle, or another's market house.
bool LieuCommerce(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres) {
    // Either castle flag is enough by itself. The market type of Maison counts only while
    // DansUneMaison is set, so a market house the character is not in does not open trade.
    return Perso.DansUnChateau || Perso.DansSonChateau || (Perso.DansUneMaison && Parametres.Batiment_Marche(Maison.TypeBatiment));
}
// Ctrl and Shift together must be tested first, since Shift alone would otherwise win and give 10
// in place of 20. Without either key a click counts once.
int16_t Repetitions(bool Ctrl, bool Shift) { return Ctrl && Shift ? 20 : Shift ? 10 : Ctrl ? 5 : 1; }
// The inventory has room for one more object of type t (a free slot, or a stack of t that is not
// full), counting the objects that orders still in the queue move into it first. An object leaves
// the house or the cursor only with the order that puts it into the inventory, so it must fit there.
bool PlaceDansInventaire(const ClsJeuPerso& Perso, int16_t t, const ClsJeuParam& Parametres) {
    // Gathers three facts before deciding: the number of free slots, whether a stack of t can
    // still grow, and how many objects are already on their way. The inventory itself does not
    // change until the queued orders run, so reading it alone would count the same free slot twice
    // for two quick clicks.
    int32_t libres = 0;
    bool pile = false;
    for (int16_t i = 0; i < Perso.Nombre_Objets_Inventaire(); ++i) {
        const int16_t u = Perso.Objet_Inventaire_Type(i);
        // A negative type marks an empty slot. A stack has room while its count is below
        // Objet_Superposable(t); one such stack is enough.
        if (u < 0) ++libres;
        else if (u == t && Perso.Objet_Inventaire_Nombre(i) < Parametres.Objet_Superposable(t)) pile = true;
    }
    int32_t attendus = 0;
    // Only this character's orders count, hence the comparison with Perso.Numero; the queue holds
    // orders of others too.
    for (const ClsCommande& c : ostra::Etat().Commandes)
        if (c.Indice == Perso.Numero && c.Categorie == 75) ++attendus;
    // A waiting object's type is not looked at, so each one is charged a full free slot. With 2
    // free slots and 2 objects waiting, 2 > 2 fails and the answer is no; with 3 free it is yes. A
    // stack with room is relied on only when nothing is waiting, because a waiting object might be
    // the one that fills it.
    return libres > attendus || (pile && attendus == 0);
}

}  // namespace

// --- Manufacture queue ---

void Cliquer_Bouton_Fabriquer(ClsInterface& Interface, int16_t i, const ClsJeuPerso& Perso, bool Gauche, bool Ctrl, bool Shift) {
    // The queue lives in the interface: adding or removing an entry here sends no order. Only the
    // stop order goes to the command queue.
    std::vector<int16_t>& file = Interface.FileFabricationObjets;
    // Left adds i at the end once per round. Right removes one entry per round, and once none is
    // left each further round sends the stop order. With Ctrl (5 rounds) and two entries of i, two
    // are erased and three stop orders follow.
    for (int16_t k = 0; k < Repetitions(Ctrl, Shift); ++k) {
        if (Gauche) {
            file.push_back(i);
            continue;
        }
        // std::find returns the first match, so the entry of i nearest the front goes first and
        // the order of the others is kept.
        const auto p = std::find(file.begin(), file.end(), i);
        if (p == file.end()) ModCommandes::Commande_Arreter_Fabrication(Perso.Numero);
        else file.erase(p);
    }
}

// --- Building window ---

bool Clic_Batiment(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso,
                   const ClsJeuBatiment& Maison, const ClsJeuBatiment& SaMaison, const ClsJeuFief& Fief,
                   const ClsJeuParam& Parametres, bool Ctrl, bool Shift, ostra::Surface& SurfBack) {
    // The size test must come before the index: Fenetres[0] does not exist in an empty list.
    if (Interface.Fenetres.empty() || !Interface.Fenetres[0].Visible) return false;
    ClsIntFenetre& W = Interface.Fenetres[0];
    const int32_t n = Perso.Numero;
    const bool vivant = Perso.Vivant();
    const bool chateau = Perso.DansUnChateau || Perso.DansSonChateau;
    // Parts D and E run only while this is still false, so a button handled in part A is not
    // handled a second time by a service or object button under the same cursor.
    bool resultat = false;
    // Gives the quantity for a row of three buttons: q1 for the first, q2 for the second, q3 for
    // the last. The three arguments are computed before the call, whichever one is used.
    const auto tableau = [&](int16_t i, double q1, double q2, double q3) { return i == 0 ? q1 : i == 1 ? q2 : q3; };

    // The three branches exclude one another: a castle or a market comes first, then the own
    // house, then another's shop. An own house of market type therefore takes this branch and not
    // the withdrawals. Parts D and E come after whichever branch was taken.
    if (chateau || Parametres.Batiment_Marche(Maison.TypeBatiment)) {
        // A. Emperor, restorations, purchases from the fief, the list's scroll.
        if (chateau && Dedans(S, W.BoutonEmpereur_PositionX(), W.BoutonEmpereur_PositionY(), W.BoutonEmpereur_Largeur(),
                              W.BoutonEmpereur_Hauteur())) {
            // Either mouse button counts. A click by someone who cannot become emperor is still
            // captured, but sends no order.
            if (S.CliqueGauche || S.CliqueDroit) {
                if (Perso.PeutDevenir_Empereur(Fief, Parametres)) ModCommandes::Commande_Empereur_Changer(n);
            } else {
                std::string texte;
                const EtatJeu& etat = ostra::Etat();
                // An index outside the list of characters means the throne is vacant. The test
                // also guards the access to Persos in the other branch. The vacant title follows
                // the gender of the viewing character, and the price gets a leading "&" when that
                // character cannot become emperor.
                if (Fief.Empereur < 0 || Fief.Empereur >= etat.Persos.Nombre()) {
                    texte = W.BoutonEmpereur_InfoBulle(0) + ostra::Replier(Parametres.Epoque_EmpereurNom(Fief.Epoque, Perso.Feminin)) +
                            W.BoutonEmpereur_InfoBulle(1) + EcrivainClicsFenetresObjets.Caractere_RetourLigne() +
                            (Perso.PeutDevenir_Empereur(Fief, Parametres) ? "" : "&") + std::to_string(Fief.Empereur_Prix(Parametres)) +
                            " " + Parametres.EtiquetteArgent;
                } else {
                    // With a reigning emperor, the title follows that emperor's gender, not the
                    // viewer's.
                    const ClsJeuPerso& e = etat.Persos(Fief.Empereur);
                    texte = Parametres.Epoque_EmpereurNom(Fief.Epoque, e.Feminin) + " " + e.Nom;
                }
                Afficher_Bulle(Interface, S.X, S.Y, texte, SurfBack);
            }
            resultat = Capture(NoBouton);
        }
        if (!resultat && chateau) {
            for (int16_t i = 0; i < W.Nombre_BoutonsRestauration(); ++i) {
                if (!Dedans(S, W.BoutonRestaurationPositionX(i), W.BoutonRestaurationPositionY(i), W.BoutonRestaurationLargeur(),
                            W.BoutonRestaurationHauteur()))
                    continue;
                // A left click by a dead character falls into the other branch and shows the
                // bubble, like hovering. Most quantity buttons in these windows follow the same
                // pattern.
                if (S.CliqueGauche && vivant) {
                    EffetClicsFenetresObjets(S.X, S.Y);
                    // The buttons give 5, 50 or all the money the character holds. The amount is
                    // read now, when the order is queued.
                    ModCommandes::Commande_Restaurer_Chateau(n, tableau(i, 5, 50, Perso.Definir_Argent()));
                } else {
                    W.BoutonRestauration_Afficher_InfoBulle(i, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack);
                }
                return Capture(NoBouton);
            }
        }
        if (!resultat) {
            // The scroll offset is rounded to a whole row; in the default rounding mode halves go
            // to the even number, so 2.5 gives 2 and 3.5 gives 4. The loop's start is held at 0
            // but its end is still counted from r0: with r0 = -1 and 5 lines it covers rows 0 to
            // 3.
            const int32_t r0 = static_cast<int32_t>(std::nearbyint(W.DefilementDecalageX));
            for (int32_t r = std::max(r0, 0); r < r0 + W.Nombre_Lignes_Ressources() && r < Parametres.NombreRessources; ++r) {
                for (int32_t c = 0; c < 3; ++c) {
                    // Trade buttons are numbered through the whole list, three to a row, not from
                    // the first visible row: the middle button of row 4 is 13. The position and
                    // bubble calls expect this number.
                    const int32_t b = 3 * r + c;
                    if (!Dedans(S, W.BoutonCommercePositionX(b), W.BoutonCommercePositionY(b), W.BoutonCommerceLargeur(),
                                W.BoutonCommerceHauteur()))
                        continue;
                    if (S.CliqueGauche && vivant) {
                        EffetClicsFenetresObjets(S.X, S.Y);
                        ModCommandes::Commande_Acheter_Fief(n, static_cast<int16_t>(r),
                                                            c == 0 ? 1 : c == 1 ? 5 : Perso.Definir_MaxRessources(r));
                    } else {
                        W.BoutonCommerce_Afficher_InfoBulle(b, Perso, Maison, Fief, Parametres, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack, true);
                    }
                    // The break leaves the column loop only. The rows below are still tested, but
                    // a row that does not hold the cursor changes nothing.
                    resultat = Capture(NoBouton);
                    break;
                }
            }
        }
        // The scroll buttons come last, so a trade button under the cursor goes before them. The
        // last argument is false for resource lists and true for the object lists further down.
        if (!resultat) resultat = Interieur_Boutons_Defilement(Interface, S.X, S.Y, 0, NoBouton, S.CliqueGauche, S.CliqueEnfonceGauche,
                                                               SurfBack, false);
    } else if (Perso.DansSaMaison) {
        // B. Withdrawals from the own house and the manufacture buttons.
        for (int16_t i = 0; i < 3; ++i) {
            if (!Dedans(S, W.BoutonTransfertArgentMaisonPositionX(i), W.BoutonTransfertArgentMaisonPositionY(i), W.BoutonTransfertLargeur(),
                        W.BoutonTransfertHauteur()))
                continue;
            if (S.CliqueGauche && vivant) {
                EffetClicsFenetresObjets(S.X, S.Y);
                // Takes 1, 5 or everything, the last read from Maison.Argent at the time of the
                // click.
                ModCommandes::Commande_Transfert_Argent_Prendre(n, tableau(i, 1, 5, Maison.Argent));
            } else {
                W.BoutonTransfertArgentMaison_Afficher_InfoBulle(i, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack);
            }
            return Capture(NoBouton);
        }
        // A house that is both shop and workshop gets no stock buttons here; the manufacture loop
        // below serves it instead.
        if (SaMaison.Magasin && !SaMaison.Fabrique) {
            for (int16_t i = 0; i < 3; ++i) {
                if (!Dedans(S, W.BoutonTransfertStockMaisonPositionX(i), W.BoutonTransfertStockMaisonPositionY(i), W.BoutonTransfertLargeur(),
                            W.BoutonTransfertHauteur()))
                    continue;
                if (S.CliqueGauche && vivant) {
                    EffetClicsFenetresObjets(S.X, S.Y);
                    ModCommandes::Commande_Transfert_Stock_Prendre(n, tableau(i, 1, 5, SaMaison.Definir_Stock()));
                } else {
                    W.BoutonTransfertStockMaison_Afficher_InfoBulle(i, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack);
                }
                return Capture(NoBouton);
            }
        }
        if (SaMaison.Fabrique) {
            const int32_t nombre = Parametres.Batiment_NombreObjetsFabriques(SaMaison.TypeBatiment);
            const int32_t f = std::max(static_cast<int32_t>(std::nearbyint(W.DefilementObjetDecalageX)), 0);
            // Three limits hold together: the visible lines, the number of objects this type of
            // building makes, and the number of buttons the window has. Here the offset is clamped
            // before the end is computed, so a negative offset does not shorten the list.
            for (int32_t v = f; v < f + W.Nombre_Lignes_Objets() && v < nombre && v < W.Nombre_Boutons_Fabriquer(); ++v) {
                if (!Dedans(S, W.BoutonsFabriquerPositionX(v), W.BoutonsFabriquerPositionY(v), W.BoutonsFabriquerLargeur(),
                            W.BoutonsFabriquerHauteur()))
                    continue;
                if (S.CliqueGauche && vivant) {
                    EffetClicsFenetresObjets(S.X, S.Y);
                    // A left click on an inactive button still plays the effect and claims the
                    // mouse, but queues nothing.
                    if (W.BoutonsFabriquerActif(v)) Cliquer_Bouton_Fabriquer(Interface, static_cast<int16_t>(v), Perso, true, Ctrl, Shift);
                } else if (S.CliqueDroit) {
                    // An empty queue is handled here so that one right click sends one stop order.
                    // Through Cliquer_Bouton_Fabriquer, Ctrl and Shift together would send 20.
                    if (Interface.FileFabricationObjets.empty()) ModCommandes::Commande_Arreter_Fabrication(n);
                    else Cliquer_Bouton_Fabriquer(Interface, static_cast<int16_t>(v), Perso, false, Ctrl, Shift);
                } else {
                    W.BoutonFabriquer_Afficher_InfoBulle(v, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack);
                }
                return Capture(NoBouton);
            }
            resultat = Interieur_Boutons_Defilement(Interface, S.X, S.Y, 0, NoBouton, S.CliqueGauche, S.CliqueEnfonceGauche, SurfBack, true);
        }
    } else if (Perso.DansUneMaison && Maison.Magasin) {
        // C. Purchases from another's shop.
        const int16_t rho = Parametres.Batiment_RessourceFabrique(Maison.TypeBatiment);
        for (int16_t i = 0; i < 3; ++i) {
            if (!Dedans(S, W.BoutonTransfertStockMaisonPositionX(i), W.BoutonTransfertStockMaisonPositionY(i), W.BoutonTransfertLargeur(),
                        W.BoutonTransfertHauteur()))
                continue;
            if (S.CliqueGauche && vivant) {
                EffetClicsFenetresObjets(S.X, S.Y);
                // The last button asks for what Definir_MaxRessources gives for the resource this
                // shop makes.
                ModCommandes::Commande_Acheter_Batiment(n, Maison.Numero, tableau(i, 1, 5, Perso.Definir_MaxRessources(rho)));
            } else {
                // The three stock buttons borrow the numbering of the trade buttons to get their
                // bubble: with rho = 2, the middle one is 1 + 3 * 2 = 7.
                W.BoutonCommerce_Afficher_InfoBulle(i + 3 * rho, Perso, Maison, Fief, Parametres, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack, true);
            }
            return Capture(NoBouton);
        }
    }
    // D. The service.
    if (!resultat && Maison.Service != 0 && (Perso.DansSaMaison || Perso.DansUneMaison) &&
        Dedans(S, W.BoutonServicePositionX(), W.BoutonServicePositionY(), W.BoutonServiceLargeur(), W.BoutonServiceHauteur())) {
        // A left click on a service that cannot be used reaches the last branch and shows the
        // bubble, which is the same as hovering.
        if (S.CliqueGauche && Maison.Service_Utilisable(Perso, Parametres)) {
            EffetClicsFenetresObjets(S.X, S.Y);
            ModCommandes::Commande_Service_Utiliser(n, Maison.Numero);
        } else if (S.CliqueDroit) {
            EffetClicsFenetresObjets(S.X, S.Y);
            // The right click toggles a flag of the interface. It sends no order and does not
            // depend on the service being usable now.
            Interface.AutoBatimentService = !Interface.AutoBatimentService;
        } else {
            W.BoutonService_Afficher_InfoBulle(S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack);
        }
        resultat = Capture(NoBouton);
    }
    // E. The objects a workshop makes.
    if (!resultat && (Perso.DansUneMaison || Perso.DansSaMaison) && Parametres.Batiment_Fabrique(Maison.TypeBatiment)) {
        const int32_t nombre = Parametres.Batiment_NombreObjetsFabriques(Maison.TypeBatiment);
        const int32_t i0 = std::max(static_cast<int32_t>(std::nearbyint(W.DefilementObjetDecalageX)), 0);
        const int16_t q = Repetitions(Ctrl, Shift);
        // At most eight rows are tried: from i0 = 3, rows 3 to 10, cut by the number of buttons
        // and of objects made.
        for (int32_t i = i0; i <= i0 + 7 && i < W.Nombre_Boutons_Objets() && i < nombre; ++i) {
            if (!Dedans(S, W.BoutonsObjetsPositionX(i), W.BoutonsObjetsPositionY(i), W.BoutonsObjetsFabriquerLargeur(),
                        W.BoutonsObjetsFabriquerHauteur()))
                continue;
            const int16_t i16 = static_cast<int16_t>(i);
            if (S.CliqueGauche) {
                EffetClicsFenetresObjets(S.X, S.Y);
                if (Perso.DansSaMaison) {
                    // In the own house the same click has two meanings. With no stock of the
                    // object and an active button it adds to the manufacture queue; otherwise it
                    // picks up from the stock. With Shift that is ten queue entries in the first
                    // case, and one order carrying q = 10 in the second.
                    if (W.BoutonsFabriquerActif(i) && Maison.Stock_Objets(i) == 0) Cliquer_Bouton_Fabriquer(Interface, i16, Perso, true, Ctrl, Shift);
                    else ModCommandes::Commande_Objet_Ramasser_Maison(n, i16, q);
                } else if (Maison.Stock_Objets(i) > 0 &&
                           Parametres.Objet_PrixVente(Parametres.Batiment_ObjetFabrique(Maison.TypeBatiment, i16)) > 0) {
                    // Needs stock and a sale price above zero, both checked once before the loop.
                    // Buying sends q separate orders of one object, unlike picking up in the own
                    // house, which puts q into a single order.
                    for (int16_t k = 0; k < q; ++k) ModCommandes::Commande_Objet_Acheter_Maison(n, Maison.Numero, i16, 1);
                }
            } else if (S.CliqueDroit && Perso.DansSaMaison) {
                // Same rule as for the manufacture buttons: an empty queue gives a single stop
                // order, whatever keys are held.
                if (!Interface.FileFabricationObjets.empty()) Cliquer_Bouton_Fabriquer(Interface, i16, Perso, false, Ctrl, Shift);
                else ModCommandes::Commande_Arreter_Fabrication(n);
            } else {
                W.BoutonObjets_Afficher_InfoBulle(i, Perso, Maison, Parametres, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack, false, -1, 0, 0);
            }
            return Capture(NoBouton);
        }
        resultat = Interieur_Boutons_Defilement(Interface, S.X, S.Y, 0, NoBouton, S.CliqueGauche, S.CliqueEnfonceGauche, SurfBack, true);
    }
    return resultat;
}

// --- Resources window ---

bool Clic_Ressources(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                     const ClsJeuBatiment& SaMaison, const ClsJeuFief& Fief, const ClsJeuParam& Parametres, ostra::Surface& SurfBack) {
    // The resources window is at index 1, so the list must hold at least two windows before it is
    // read.
    if (Interface.Fenetres.size() < 2 || !Interface.Fenetres[1].Visible) return false;
    ClsIntFenetre& W = Interface.Fenetres[1];
    const int32_t n = Perso.Numero;
    const bool vivant = Perso.Vivant();
    const bool commerce = LieuCommerce(Perso, Maison, Parametres);
    // Clamped at 0 because R also sets where the numbering of the whole-list buttons starts.
    const int32_t R = std::max<int32_t>(Parametres.NombreRessources, 0);
    // 1. Eat.
    for (int32_t i = 0; i < W.NombreBoutonsManger; ++i) {
        // A hidden button is passed over even when the cursor lies in its rectangle, so what is
        // below it in the order of tests can still answer.
        if (!W.BoutonMangerVisible(i) || !Dedans(S, W.BoutonMangerPositionX(i), W.BoutonMangerPositionY(i), W.BoutonMangerLargeur(),
                                                 W.BoutonMangerHauteur()))
            continue;
        if (S.CliqueGauche && vivant) {
            EffetClicsFenetresObjets(S.X, S.Y);
            // The button number is not the resource number: the window keeps the link between the
            // two.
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
        for (int16_t i = 0; i < 3; ++i) {
            if (!W.BoutonTransfertStockPersoVisible(i) ||
                !Dedans(S, W.BoutonTransfertStockPersoPositionX(i), W.BoutonTransfertStockPersoPositionY(i), W.BoutonTransfertLargeur(),
                        W.BoutonTransfertHauteur()))
                continue;
            if (S.CliqueGauche && vivant) {
                EffetClicsFenetresObjets(S.X, S.Y);
                // The last button sends quantity 0 with the flag set, and no amount is worked out
                // here. The others send 1 or 5 with the flag clear.
                ModCommandes::Commande_Transfert_Stock_Deposer(n, i == 0 ? 1 : i == 1 ? 5 : 0, i == 2);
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
            // Quantities are 1, 5 or all the character has of that resource.
            const double q = c == 0 ? 1 : c == 1 ? 5 : Perso.Definir_ressources(r);
            if ((S.CliqueGauche || S.CliqueDroit) && vivant) {
                EffetClicsFenetresObjets(S.X, S.Y);
                // In a trading place both mouse buttons sell. Elsewhere the left one takes the
                // quantity and the right one gives it back.
                if (commerce) ModCommandes::Commande_Vendre_Fief(n, r16, q);
                else if (S.CliqueGauche) ModCommandes::Commande_Ressources_Prendre(n, r16, q);
                else ModCommandes::Commande_Ressources_Rendre(n, r16, q);
            } else {
                W.BoutonCommerce_Afficher_InfoBulle(b, Perso, Maison, Fief, Parametres, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack, false);
            }
            return Capture(NoBouton);
        }
    }
    // 5. Money deposit into the own house.
    if (Perso.DansSaMaison) {
        for (int16_t i = 0; i < 3; ++i) {
            if (!Dedans(S, W.BoutonTransfertArgentPersoPositionX(i), W.BoutonTransfertArgentPersoPositionY(i), W.BoutonTransfertLargeur(),
                        W.BoutonTransfertHauteur()))
                continue;
            if (S.CliqueGauche && vivant) {
                EffetClicsFenetresObjets(S.X, S.Y);
                ModCommandes::Commande_Transfert_Argent_Deposer(n, i == 0 ? 1 : i == 1 ? 5 : Perso.Definir_Argent());
            } else {
                W.BoutonTransfertArgentPerso_Afficher_InfoBulle(i, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack);
            }
            return Capture(NoBouton);
        }
    }
    // 6. The whole-list buttons.
    for (int32_t c = 0; c < 3; ++c) {
        // These buttons continue the numbering after the last row: with R = 10 they are 30, 31 and
        // 32. The row loop above stops at 3 * R - 1, so the two sets do not meet.
        const int32_t b = 3 * R + c;
        if (!Dedans(S, W.BoutonCommercePositionX(b), W.BoutonCommercePositionY(b), W.BoutonCommerceLargeur(), W.BoutonCommerceHauteur()))
            continue;
        if ((S.CliqueGauche || S.CliqueDroit) && vivant) {
            EffetClicsFenetresObjets(S.X, S.Y);
            // Runs over the whole list of resources, including those scrolled out of view, and can
            // queue one order for each.
            for (int16_t r = 0; r < R; ++r) {
                const double a = Perso.Definir_ressources(r);
                const double s = Perso.Definir_RessourcesSelectionnes(r);
                if (c == 0) {
                    // The first button keeps 20 of each resource. Below 21 there is no whole unit
                    // to spare, and the floor would give 0.
                    if (a < 21) continue;
                    if (commerce) {
                        // With a = 57.6 this sells floor(37.6) = 37.
                        ModCommandes::Commande_Vendre_Fief(n, r, std::floor(a - 20));
                    } else if (S.CliqueGauche) {
                        if (a - 20 >= s) {
                            // What is already selected is taken off first: with a = 57.6 and s =
                            // 10 the order is for floor(27.6) = 27.
                            ModCommandes::Commande_Ressources_Prendre_Commerce(n, r, std::floor(a - 20 - s), false);
                        } else {
                            // More is selected than may be spared, for instance a = 50 and s = 40,
                            // where 30 < 40. The selection is set to 0 directly on the character,
                            // not through the queue, and the order then carries the full 30. This
                            // write is why Perso is not const in this method.
                            Perso.Definir_RessourcesSelectionnes(r, 0);
                            ModCommandes::Commande_Ressources_Prendre_Commerce(n, r, std::floor(a - 20), false);
                        }
                    } else if (s > 20) {
                        // A right click orders only the part of the selection above 20, with the
                        // flag set: s = 35 gives 15. At exactly 20 no order is sent.
                        ModCommandes::Commande_Ressources_Prendre_Commerce(n, r, s - 20, true);
                    } else if (s < 20) {
                        ModCommandes::Commande_Ressources_Prendre_Commerce(n, r, 20, false);
                    }
                    continue;
                }
                // The middle button passes over what can be eaten and what building or attacking
                // needs. The last button has no such exception and acts on every resource.
                if (c == 1 && (Parametres.Ressources_Mangeable(r) || Parametres.Ressources_NecessairePourConstruire(r) ||
                               Parametres.Ressources_NecessairePourAttaquer(r)))
                    continue;
                if (commerce) ModCommandes::Commande_Vendre_Fief(n, r, a);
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

bool Clic_Inventaire(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                     const ClsJeuParam& Parametres, bool Ctrl, int16_t& Touche, bool TouchesRaccourciEquipement, int16_t ToucheObjets,
                     int16_t NombreTouchesObjets, ostra::Surface& SurfBack) {
    // The inventory window is at index 4, so five windows must exist.
    if (Interface.Fenetres.size() < 5 || !Interface.Fenetres[4].Visible) return false;
    ClsIntFenetre& W = Interface.Fenetres[4];
    const int32_t n = Perso.Numero;
    const bool vivant = Perso.Vivant();
    const bool maison = vivant && Perso.DansSaMaison;
    // True while the cells stand for the house's slots. It needs a living character in the own
    // house, so otherwise the cells stand for the character's slots whatever Bascule says.
    const bool coteMaison = maison && W.Bascule == 1;
    // The object held on the cursor; a negative value means the cursor is free. Most branches
    // below turn on this.
    const int16_t s = Perso.ObjetSelectionne;
    // 1. Money deposit in the own house.
    if (Perso.DansSaMaison) {
        for (int16_t i = 0; i < 3; ++i) {
            if (!Dedans(S, W.BoutonTransfertArgentPersoPositionX(i), W.BoutonTransfertArgentPersoPositionY(i), W.BoutonTransfertLargeur(),
                        W.BoutonTransfertHauteur()))
                continue;
            if (S.CliqueGauche && vivant) {
                EffetClicsFenetresObjets(S.X, S.Y);
                ModCommandes::Commande_Transfert_Argent_Deposer(n, i == 0 ? 1 : i == 1 ? 5 : Perso.Definir_Argent());
            } else {
                W.BoutonTransfertArgentPerso_Afficher_InfoBulle(i, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack);
            }
            return Capture(NoBouton);
        }
    }
    bool resultat = false;
    // 2. Object buttons: the shown tab's cells (or the house's first 32 slots), then the equipment places.
    const int32_t m = Perso.Nombre_Objets_Inventaire();
    // Each tab starts CasesParOnglet slots after the one before. With 32 cells, tab 1 covers slots
    // 32 to 63, cut at m when the inventory is shorter.
    const int32_t debut = coteMaison ? 0 : int32_t{ClsIntFenetre::CasesParOnglet} * W.InventaireOngletsChoix;
    // On the house side the end is also held at m, because button numbers from m on belong to the
    // equipment places.
    const int32_t fin = coteMaison ? std::min<int32_t>({m, ClsIntFenetre::CasesParOnglet, Maison.Definir_Nombre_Objet_Inventaire()})
                                   : std::min<int32_t>(m, debut + ClsIntFenetre::CasesParOnglet);
    // Tries one button and returns whether the cursor is in it, acting on the click if there is
    // one. Numbers below m are slots of the inventory or the house; from m on they are equipment
    // places, numbered again from 0 in e. With m = 64, button 66 is place 2.
    const auto essayer = [&](int32_t i) {
        if (!Dedans(S, W.BoutonsObjetsPositionX(i), W.BoutonsObjetsPositionY(i), W.BoutonsObjetsLargeur(), W.BoutonsObjetsHauteur())) return false;
        const bool inventaire = i < m;
        const int16_t i16 = static_cast<int16_t>(i);
        const int16_t e = static_cast<int16_t>(i - m);
        if (S.CliqueGauche && s < 0) {
            if (inventaire) {
                const int16_t t = coteMaison ? Maison.Definir_ObjetsInventaire(i) : Perso.Objet_Inventaire_Type(i16);
                // An empty slot gives nothing to pick up.
                if (t < 0) {
                } else if (!Ctrl) {
                    // Picking up takes two orders: the object goes to the cursor, then its slot is
                    // cleared. They must stay together, or the object would be lost or doubled.
                    ModCommandes::Commande_ObjetSelectionne_Fenetre(n, t);
                    if (coteMaison) ModCommandes::Commande_Vider_ObjetsInventaire_Maison(n, i16);
                    else ModCommandes::Commande_Objet_Inventaire_Detruire(n, i16);
                } else if (!Parametres.Objet_Inseparable(t) && vivant) {
                    if (coteMaison) {
                        // Without room neither order is sent and the object stays in the house.
                        // The two orders go together or not at all.
                        if (PlaceDansInventaire(Perso, t, Parametres)) {
                            ModCommandes::Commande_Objet_Ajouter_Inventaire(n, t);
                            ModCommandes::Commande_Vider_ObjetsInventaire_Maison(n, i16);
                        }
                    } else if (maison) {
                        // The deposit names the slot, not the object, so it has to be queued
                        // before the order that clears that slot.
                        ModCommandes::Commande_Objet_Deposer_Maison(n, i16, true);
                        ModCommandes::Commande_Objet_Inventaire_Detruire(n, i16);
                    } else if (LieuCommerce(Perso, Maison, Parametres) ||
                               (Perso.DansUneMaison && Perso.IndiceMaison >= 0 && Perso.IndiceMaison < ostra::Etat().Maisons.Nombre() &&
                                ostra::Etat().Maisons(Perso.IndiceMaison).Marche != 0)) {
                        // Besides the places LieuCommerce accepts, a house whose own Marche value
                        // is not 0 buys too. IndiceMaison is checked against the list before that
                        // house is read.
                        ModCommandes::Commande_Objet_Vendre_Chateau(n, i16, true);
                    } else {
                        ModCommandes::Commande_Objet_Deposer_Sol(n, i16, true);
                    }
                }
            } else {
                // With a two-handed weapon the second hand stands for the first.
                const int16_t slot = (e == 1 && Perso.Objet_Equipes_2_Mains()) ? int16_t{0} : e;
                // The type is read now and carried by the order, so clearing the place afterwards
                // does not affect it.
                ModCommandes::Commande_ObjetSelectionne_Fenetre(n, Perso.Objet_Equipes_Type(slot));
                ModCommandes::Commande_Objet_Equipes_Detruire(n, slot);
            }
        } else if (S.CliqueGauche) {
            if (inventaire && coteMaison) {
                // An inseparable object cannot be put into the house: the click does nothing and
                // the object stays on the cursor.
                if (!Parametres.Objet_Inseparable(s)) {
                    // The slot's content is read before the order that overwrites it. The two
                    // objects change places; for an empty slot the cursor becomes free, which -1
                    // stands for.
                    const int16_t u = Maison.Definir_ObjetsInventaire(i);
                    ModCommandes::Commande_ObjetsInventaire_Maison(n, i16, s);
                    ModCommandes::Commande_ObjetSelectionne_Fenetre(n, u < 0 ? int16_t{-1} : u);
                }
            } else if (inventaire) {
                const int16_t t = Perso.Objet_Inventaire_Type(i16);
                const int16_t c = Perso.Objet_Inventaire_Nombre(i16);
                if (t < 0) {
                    ModCommandes::Commande_Objet_Inventaire_Charger(n, i16, s);
                    ModCommandes::Commande_ObjetSelectionne_Fenetre(n, -1);
                } else if (t == s && c < Parametres.Objet_Superposable(t)) {
                    // The order carries the new total, not an increase: a stack of 3 becomes 4.
                    ModCommandes::Commande_Objet_Inventaire_Nombre(n, i16, static_cast<int16_t>(c + 1));
                    ModCommandes::Commande_ObjetSelectionne_Fenetre(n, -1);
                } else if (c < 2) {
                    // The cursor holds one object, so only a slot with fewer than 2 can be
                    // exchanged. On a larger stack of another type, or on a full stack of two or
                    // more, the click does nothing.
                    ModCommandes::Commande_Objet_Inventaire_Charger(n, i16, s);
                    ModCommandes::Commande_ObjetSelectionne_Fenetre(n, t);
                }
            } else if (Parametres.Objet_Utilisable(s)) {
                // A usable object takes this order whichever equipment place was clicked, so this
                // test must come before the one on the place. The final false marks s as an object
                // type; the right click on a slot passes true with a slot number.
                ModCommandes::Commande_Objet_Equiper(n, s, false);
            } else if (i == m + 1 || i == m + 7) {
                // The places with e = 1 and e = 7 go to the second-hand order; with m = 64 these
                // are buttons 65 and 71.
                ModCommandes::Commande_Objet_Equiper_Second(n, s, false);
            } else {
                ModCommandes::Commande_Objet_Equiper(n, s, false);
            }
        } else if (S.CliqueDroit) {
            if (inventaire && coteMaison) {
                const int16_t u = Maison.Definir_ObjetsInventaire(i);
                // A right click moves the object straight from the house to the inventory without
                // using the cursor, under the same room rule as Ctrl with a left click.
                if (u >= 0 && PlaceDansInventaire(Perso, u, Parametres)) {
                    ModCommandes::Commande_Objet_Ajouter_Inventaire(n, u);
                    ModCommandes::Commande_Vider_ObjetsInventaire_Maison(n, i16);
                }
            } else if (inventaire) {
                if (Perso.Objet_Inventaire_Actif(i16)) ModCommandes::Commande_Objet_Equiper(n, i16, true);
            } else {
                // With a two-handed weapon the second hand stands for the first here too.
                const int16_t slot = (e == 1 && Perso.Objet_Equipes_2_Mains()) ? int16_t{0} : e;
                if (Perso.Objet_Equipes_Actif(slot)) ModCommandes::Commande_Objet_Ranger_Fenetre(n, slot);
            }
        } else if (inventaire) {
            W.Encadrer_Objet(i16, SurfBack, true);
            // The bubble appears only for an active slot of the character's own inventory and
            // while the cursor is free. In the other cases the frame alone is drawn.
            if (s < 0 && !(Perso.DansSaMaison && W.Bascule == 1) && Perso.Objet_Inventaire_Actif(i16))
                W.BoutonObjets_Afficher_InfoBulle(i, Perso, Maison, Parametres, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack, true, -1, 0, 0);
        } else if (s < 0 && Perso.Objet_Equipes_Actif(e)) {
            W.BoutonObjets_Afficher_InfoBulle(i, Perso, Maison, Parametres, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack, true, -1, 0, 0);
        } else {
            // An inactive equipment place, or any place while an object is carried, gets only the
            // frame.
            W.Encadrer_Objet(i16, SurfBack, true);
        }
        // The object keys bind the object under the cursor.
        if (TouchesRaccourciEquipement && Touche >= ToucheObjets && Touche <= ToucheObjets + NombreTouchesObjets) {
            // Stays at -1 for an inactive slot and for the house side, so in those cases the key
            // binds nothing and remains unused.
            int16_t t = -1;
            if (inventaire && !coteMaison && Perso.Objet_Inventaire_Actif(i16)) t = Perso.Objet_Inventaire_Type(i16);
            else if (!inventaire && Perso.Objet_Equipes_Actif(e)) t = Perso.Objet_Equipes_Type(e);
            if (t >= 0 && static_cast<size_t>(t) < Interface.TouchesRaccourciObjets.size()) {
                // The key after the last object key removes the binding. The others store their
                // position across pages: with 10 keys per page, page 1 and Touche = 3 give 1 * 10
                // + 3 - 1 = 12. The sum is made in 64 bits and only then brought to 16.
                Interface.TouchesRaccourciObjets[static_cast<size_t>(t)] =
                    Touche == ToucheObjets + NombreTouchesObjets
                        ? int16_t{-1}
                        : ostra::Borner16(int64_t{Interface.RaccourciObjetsPage} * NombreTouchesObjets + Touche - 1);
                // Touche is the caller's variable; clearing it marks the key as used. This happens
                // only when a binding was changed.
                Touche = 0;
                Interface.ActualiserRaccourciObjets = true;
            }
        }
        Interface.CurseurSurObjet = true;
        return true;
    };
    // The first button that holds the cursor ends both loops, so one click acts on one object at
    // most.
    for (int32_t i = debut; i < fin && !resultat; ++i) resultat = essayer(i);
    // The equipment places are tried whichever tab or side is shown, since their numbers start at
    // m in each case.
    for (int32_t i = m; i < W.Nombre_Boutons_Objets() && !resultat; ++i) resultat = essayer(i);
    if (resultat) Capture(NoBouton);
    // 3. The house-inventory switch.
    if (Dedans(S, W.BoutonInventaireMaison_PositionX(), W.BoutonInventaireMaison_PositionY(), W.BoutonInventaireMaison_Largeur(),
               W.BoutonInventaireMaison_Hauteur())) {
        if (maison) {
            if (S.CliqueGauche || S.CliqueDroit) {
                if (s < 0) {
                    // With a free cursor the click only changes the side shown. This is window
                    // state and sends no order.
                    W.Bascule = W.Bascule == 0 ? 1 : 0;
                } else if (W.Bascule == 1) {
                    // A carried object goes to the side not shown: into the inventory while the
                    // house is displayed, into the house otherwise. Without room it stays on the
                    // cursor.
                    if (PlaceDansInventaire(Perso, s, Parametres)) {
                        ModCommandes::Commande_Objet_Ajouter_Inventaire(n, s);
                        ModCommandes::Commande_ObjetSelectionne_Fenetre(n, -1);
                    }
                } else if (!Parametres.Objet_Inseparable(s)) {
                    ModCommandes::Commande_Objet_DeposerInventaire_Maison(n, s);
                    ModCommandes::Commande_ObjetSelectionne_Fenetre(n, -1);
                }
            } else {
                W.BoutonInventaireMaison_Afficher_InfoBulle(s >= 0, Perso, S.X, S.Y, EcrivainClicsFenetresObjets, SurfBack);
            }
        }
        // The switch claims the mouse even when the character is dead or not at home, although it
        // then does nothing.
        Interface.CurseurSurObjet = true;
        resultat = Capture(NoBouton);
    }
    // 4. Tabs.
    if (!resultat && W.Nombre_Boutons_InventaireOnglets() > 1) {
        for (int16_t k = 0; k < W.Nombre_Boutons_InventaireOnglets(); ++k) {
            if (!Dedans(S, W.BoutonInventaireOnglet_PositionX(k), W.BoutonInventaireOnglet_PositionY(k), W.BoutonInventaireOnglet_Largeur(),
                        W.BoutonInventaireOnglet_Hauteur()))
                continue;
            // Either button selects the tab. Hovering claims the mouse without changing the
            // choice.
            if (S.CliqueGauche || S.CliqueDroit) W.InventaireOngletsChoix = k;
            return Capture(NoBouton);
        }
    }
    return resultat;
}

}  // namespace ostra::fenetres
