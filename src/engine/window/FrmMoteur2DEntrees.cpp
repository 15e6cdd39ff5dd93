// Each local player's devices turned into orders: the mouse or the keypad read into the player's share
// of the devices, the soldier-selection drag, the wheel, the middle click and the click dispatch to the
// command writers and the squad orders; the cursor kind of what lies under the cursor; the selection
// of soldiers. Nothing is applied here: every order goes through the command queue.
#include <algorithm>
#include <cmath>

#include "ai/CodesCollision.h"
#include "ai/ModIA.h"
#include "base/Rectangles.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "engine/ModCommandes.h"
#include "engine/ModDialogue.h"
#include "hud/ClsAffSouris.h"
#include "hud/ClsInterface.h"
#include "engine/window/FrmMoteur2D.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"

using namespace ostra;

namespace {

// The smallest drag rectangle when no interface gives one.
constexpr int16_t MinRectangleDefaut = 8;

// The squad orders take this copy, in list order and with duplicates kept, so a later change to
// the player's own list does not reach an order already given.
ostra::CollectionValeurs<int32_t> Collection(const std::vector<int32_t>& v) {
    ostra::CollectionValeurs<int32_t> c("SoldatsSelectionnes");
    for (int32_t i : v) c.Add(i);
    return c;
}

bool EnChateau(const ClsJeuPerso& c) { return c.DansUnChateau || c.DansSonChateau; }

// The object at the cursor dropped in the own house or on the ground. While orders that move the
// character's objects wait in the queue (a window's click before this tick), the object read at the
// cursor may already be on its way elsewhere: the drop is not given, or the object would be in two places.
void Deposer_Objet_Selectionne(const ClsJeuPerso& c, int32_t n) {
    // Leaving before both commands also keeps the object at the cursor, so a later click can drop
    // it.
    if (ModCommandes::Ordres_Objets_En_Attente(n)) return;
    if (c.DansSaMaison)
        ModCommandes::Commande_Objet_Deposer_Maison(n, c.ObjetSelectionne, false);
    else
        ModCommandes::Commande_Objet_Deposer_Sol(n, c.ObjetSelectionne, false);
    // Queued after the drop: -1 empties the cursor, so the same object is not dropped twice.
    ModCommandes::Commande_ObjetSelectionne(n, -1);
}

}  // namespace

EntreesJoueur& FrmMoteur2D::Entrees(int16_t j) {
    // The reference is to the player's live record: what the callers write here is what the later
    // steps of the tick read.
    if (j >= 0 && static_cast<size_t>(j) < joueurs_.size()) return joueurs_[static_cast<size_t>(j)].E;
    // An index with no player gets a blank record, reset at each such call, so writes to it are
    // lost instead of landing in another player's inputs.
    entreesVides_ = EntreesJoueur{};
    return entreesVides_;
}

// Screen to map: take away the view's origin, add the scroll offset. A cursor at 700 in a view
// starting at 512 with a scroll of 1000 gives 188 + 1000 = 1188. The sum is made on 64 bits and
// then clamped, so a large offset cannot wrap round. The result depends on etat_.OrigineVueX,
// which must be that of player p's view at the time of the call.
int32_t FrmMoteur2D::CarteX(int16_t p) const {
    const float x = SourisX(p);
    return Borner32(static_cast<int64_t>(VersEntier32(static_cast<double>(x) - etat_.OrigineVueX)) +
                    tick_.Definir_DecalageX(p));
}

int32_t FrmMoteur2D::CarteY(int16_t p) const {
    const float y = SourisY(p);
    return Borner32(static_cast<int64_t>(VersEntier32(static_cast<double>(y) - etat_.OrigineVueY)) +
                    tick_.Definir_DecalageY(p));
}

int16_t FrmMoteur2D::MinRectangleX(int16_t p) const {
    const ClsInterface* i = services_.Interface(p);
    return i ? i->RectangleSelectionMinX : MinRectangleDefaut;
}
int16_t FrmMoteur2D::MinRectangleY(int16_t p) const {
    const ClsInterface* i = services_.Interface(p);
    return i ? i->RectangleSelectionMinY : MinRectangleDefaut;
}
// Without a cursor set, 32 pixels stand in, so the centring sums of the building placement still
// have a size to work with.
int16_t FrmMoteur2D::LargeurCurseur() const { return p_.Curseurs ? p_.Curseurs->Largeur() : int16_t{32}; }
int16_t FrmMoteur2D::HauteurCurseur() const { return p_.Curseurs ? p_.Curseurs->Hauteur() : int16_t{32}; }

// ---- Reading the devices.

void FrmMoteur2D::Lire_Peripheriques(int16_t p) {
    auto& j = Entrees(p);
    const int16_t n = tick_.NombreJoueursMO;
    const int32_t W = p_.Ecran->Width(), H = p_.Ecran->Height();
    // The split screen's border: player 0 is kept left of it, the other player right of it.
    const int16_t demi = VersEntier16(W / 2.0);
    const bool fenetre = p_.Ecran->Definir_ModeFenetre();
    // Buttons are read in the order left, middle, right.
    const int16_t ordre[3] = {0, 2, 1};
    // One device's buttons for this pass. The index is 0 left, 1 right, 2 middle, hence the order
    // 0, 2, 1 above. presse tells that at least one button was newly clicked.
    struct Lecture {
        bool presse = false;
        bool clic[3] = {}, tenu[3] = {}, relache[3] = {};
    };

    auto pave = [&](int16_t minX, int16_t maxX) {
        Lecture l;
        p_.Clavier->Positions(j.SourisX, j.SourisY, j.SourisZ, minX, maxX, 0, VersEntier16(H));
        // The inner assignment runs first, then its value is merged into presse. |= does not
        // short-circuit, so the remaining buttons are still asked after one has answered yes.
        for (int16_t b : ordre) l.presse |= l.clic[b] = p_.Clavier->Clique(b);
        for (int16_t b = 0; b < 3; ++b) {
            l.tenu[b] = p_.Clavier->Maintenu_Enfonce(b);
            l.relache[b] = p_.Clavier->Bouton_Relache(b);
        }
        return l;
    };
    auto souris = [&](int16_t minX, int16_t maxX) {
        Lecture l;
        if (fenetre) {
            // The pointer comes from the window's events; the wheel is gathered by the input state.
            for (int16_t b : ordre) l.presse |= l.clic[b] = p_.Souris->Definir_Clique(b, boutonsEnfonces_[b]);
            j.SourisZ += static_cast<float>(ecran_.di.LireSourisImage().DZ);
            // In window mode the horizontal limit is applied here, because Positions, which
            // receives the limits, is not called on this path.
            j.SourisX = std::clamp<float>(j.SourisX, minX, maxX);
        } else {
            p_.Souris->Positions(j.SourisX, j.SourisY, j.SourisZ, minX, maxX, 0, VersEntier16(H));
            for (int16_t b : ordre) l.presse |= l.clic[b] = p_.Souris->Clique(b);
        }
        for (int16_t b = 0; b < 3; ++b) {
            l.tenu[b] = p_.Souris->Maintenu_Enfonce(b);
            l.relache[b] = p_.Souris->Bouton_Relache(b);
        }
        return l;
    };

    Lecture l;
    if (n == 1) {
        // Both devices drive the one cursor; the last one pressed gives the buttons.
        const Lecture lp = pave(0, VersEntier16(W));
        const Lecture ls = souris(0, VersEntier16(W));
        // The mouse is tested last, so it wins when both devices are pressed in the same pass.
        // With no press the choice stays as it was, so a release is read from the device that made
        // the press.
        if (lp.presse) ModeSourisClavier = true;
        if (ls.presse) ModeSourisClavier = false;
        l = ModeSourisClavier ? lp : ls;
    } else if (p == 0) {
        // With two players the devices are not shared: player 0 has the keypad, the other the
        // mouse, each held to its half when the screen is split and free over the full width
        // otherwise.
        l = pave(0, tick_.EcranDivise ? demi : VersEntier16(W));
    } else {
        l = souris(tick_.EcranDivise ? demi : int16_t{0}, VersEntier16(W));
    }
    const auto& clic = l.clic;
    const auto& tenu = l.tenu;
    const auto& relache = l.relache;
    j.CliqueGauche = clic[0];
    j.CliqueDroit = clic[1];
    j.CliqueMilieu = clic[2];
    j.CliqueEnfonceGauche = tenu[0];
    j.CliqueEnfonceDroit = tenu[1];
    j.CliqueEnfonceMilieu = tenu[2];
    j.RelacheGauche = relache[0];
    j.RelacheDroit = relache[1];
}

// ---- Input to orders.

void FrmMoteur2D::Ordres_Joueur(int16_t p) {
    auto& e = etat_;
    auto& j = Entrees(p);
    // The orders are given for the current character of the game state, while the devices are
    // those of p: the caller must have made p's character current first.
    const int32_t n = e.NumeroPersoJoueur;
    if (!e.Persos.Contient(n)) return;
    ClsJeuPerso& c = e.Persos(n);
    ClsInterface* iface = services_.Interface(p);
    const bool glisse = iface != nullptr && iface->DeplacerFenetre >= 0;
    const bool tenu = j.CliqueEnfonceGauche || j.CliqueEnfonceDroit;

    if (glisse) {
        // A window follows the cursor: a right click gives the drag up, a left click drops it where its
        // outline lies. Either press is the window's.
        if (j.CliqueDroit) {
            iface->DeplacerFenetre = -1;
            // The press is used up here, so nothing later in the tick sees it as a click.
            // PresseInterface remembers it until the button comes up, so its release gives no map
            // order.
            j.CliqueGauche = j.CliqueDroit = false;
            j.PresseInterface = true;
        } else if (j.CliqueGauche) {
            const auto [x, y] = Contour_Fenetre(p);
            iface->Positionner_Fenetre(x, y);
            j.CliqueGauche = j.CliqueDroit = false;
            j.PresseInterface = true;
        }
        // The drag's start is kept glued to the cursor, so no selection rectangle opens when the
        // window is let go.
        j.SelectionDebutX = j.SourisX;
        j.SelectionDebutY = j.SourisY;
        return;
    }

    // A press over the interface is the interface's: it starts no drag on the map. Its release, over
    // the interface or not, gives no order on the map either.
    if ((j.CliqueGauche || j.CliqueDroit) && j.CurseurSurInterface) j.PresseInterface = true;
    // Taken before the flag is cleared below: on the pass where the button comes up, prise is
    // still true and the release is still refused to the map.
    const bool prise = j.PresseInterface;
    if (prise && !tenu) j.PresseInterface = false;

    // The soldier-selection drag.
    const bool chef = c.Vivant() && c.NombreSoldats > 0;
    if (chef && prise) {
        j.CliqueArme = false;
    } else if (chef) {
        // While a button is held no click is armed: whether this is a click or a rectangle is
        // decided on release, by Fermer_Selection.
        if (tenu) {
            j.SelectionEnCours = true;
            j.CliqueArme = false;
        } else if (j.SelectionEnCours) {
            Fermer_Selection(p);
        } else if (j.IgnorerRelache) {
            // One free pass is swallowed after the interface or a finished squad order. The click
            // is armed again on the pass after it.
            j.IgnorerRelache = false;
        } else {
            j.CliqueArme = true;
        }
    } else {
        // A dead character, or one without soldiers, commands no squad: the selection falls and
        // the soldiers go back to their own AI.
        j.ArmeeSelectionnee = false;
        ModDialogue::Definir_IA_Soldats(n, true);
    }
    // Outside a drag the start follows the cursor. When a drag begins it stops moving and so marks
    // the first corner. This must come after Fermer_Selection, which still needs that corner on
    // the release pass.
    if (!(tenu && chef && !prise)) {
        j.SelectionDebutX = j.SourisX;
        j.SelectionDebutY = j.SourisY;
    }
    if (prise) j.CliqueArme = false;

    // The wheel: the radial ring or the windows' lists, the interface's.
    if (j.SourisZ != 0 && iface != nullptr) services_.Molette_Interface(p, j.SourisZ);

    // The middle click attacks the ground there (a house or castle under the cursor by its kind).
    if (j.CliqueMilieu) {
        const int16_t genre = j.TypeSouris == CodesCollision::MaisonEnnemie    ? 1
                              : j.TypeSouris == CodesCollision::ChateauEnnemi ? 2
                                                                                : 0;
        // Half the character's size is taken off so that its centre, not its corner, comes to the
        // clicked point: a character 32 wide clicked at 500 is sent to 484.
        ModCommandes::Commande_Attaquer_Terrain(n, VersEntier32(CarteX(p) - c.Largeur / 2.0),
                                                VersEntier32(CarteY(p) - c.Hauteur / 2.0), genre);
    }

    const int16_t t = j.TypeSouris;
    // Kinds the squad does not handle, such as 1 (a resource), 12 or 13, go to the character alone
    // even with soldiers selected, and so does a cursor over the interface.
    const bool escouade = j.ArmeeSelectionnee && !j.CurseurSurInterface &&
                          (t == 0 || (t >= 4 && t <= 11) || t == 16 || t == 17);
    if (escouade)
        Clic_Escouade(p, c);
    else
        Clic_Personnage(p, c);
}

std::pair<float, float> FrmMoteur2D::Contour_Fenetre(int16_t p) const {
    float x = SourisX(p), y = SourisY(p);
    const ClsInterface* i = services_.Interface(p);
    if (i && p >= 0 && static_cast<size_t>(p) < joueurs_.size()) {
        const Joueur& j = joueurs_[static_cast<size_t>(p)];
        // The interface adjusts x and y from the size of the dragged outline. Without an interface
        // or a valid player the bare cursor position is returned.
        i->Position_Contour_Fenetre(x, y, j.ContourLargeur, j.ContourHauteur);
    }
    return {x, y};
}

void FrmMoteur2D::Fermer_Selection(int16_t p) {
    auto& j = Entrees(p);
    j.SelectionEnCours = false;
    // A press that never grew to the smallest rectangle and began on none of the player's soldiers (nor
    // on the character itself) is a click, whatever the frames it lasted: its release gives the order.
    const bool petit = std::abs(j.SelectionDebutX - j.SourisX) < MinRectangleX(p) &&
                       std::abs(j.SelectionDebutY - j.SourisY) < MinRectangleY(p);
    if (petit) {
        auto& e = etat_;
        const int32_t own = e.NumerosPersosJoueurs[static_cast<size_t>(p)];
        const int32_t x = CarteX(p), y = CarteY(p);
        bool soldat = false;
        for (int32_t i = 0; i < e.Persos.Nombre() && !soldat; ++i) {
            const ClsJeuPerso& s = e.Persos(i);
            // The cursor is tested as a rectangle of no size. One visible soldier under it is
            // enough, and the search stops there.
            if ((i == own || ModDialogue::Soldat_Commande(own, i)) && s.Visible() &&
                Rectangles_Se_Touchent(x, y, 0, 0, s.PositionX, s.PositionY, s.Largeur, s.Hauteur))
                soldat = true;
        }
        if (!soldat) {
            // A pending swallow is used up by this release. Otherwise the click is armed now, and
            // the click dispatch later in the same tick acts on it.
            if (j.IgnorerRelache)
                j.IgnorerRelache = false;
            else
                j.CliqueArme = true;
            return;
        }
    }
    // Shift adds to the selection and Ctrl takes away from it. The left button's release also lets
    // the character itself be included.
    Selectionner_Soldats(p, j.Shift, j.Ctrl, false);
}

void FrmMoteur2D::Clic_Personnage(int16_t p, ClsJeuPerso& c) {
    auto& e = etat_;
    auto& j = Entrees(p);
    const int32_t n = e.NumeroPersoJoueur;
    // Without a device event there is nothing to dispatch. The keyboard key counts for player 0
    // alone.
    const bool evenement = j.CliqueGauche || j.CliqueDroit || j.RelacheGauche || j.RelacheDroit || j.SelectionEnCours ||
                           (p == 0 && touche_ != 0);
    if (!evenement) return;

    if (j.CurseurSurInterface) {
        // Numbers 1 to 99 are building buttons and start a placement as soon as an event arrives.
        // From 100 on, the buttons wait for the left release, so a press that slides away does
        // nothing.
        if (j.NoBouton >= 1 && j.NoBouton <= 99) {
            j.TypeSouris = GenresCurseur::Placement;
        } else if (j.NoBouton >= 100 && j.RelacheGauche) {
            if (j.NoBouton == 101) {
                const bool construite = e.Maisons.Contient(n) && e.Maisons(n).Construit;
                ModCommandes::Commande_Rentrer_Maison(n, j.Ctrl && construite);
            } else if (j.NoBouton == 200) {
                ModCommandes::Commande_Rentrer_Chateau(n);
            }
            j.TypeSouris = 0;
        }
        // The release belongs to the interface: disarming stops it here, and the ignore flag stops
        // the next free pass from arming a click.
        j.IgnorerRelache = true;
        j.CliqueArme = false;
        return;
    }

    // The left release is looked at first and ends the dispatch, so a right release in the same
    // pass gives nothing.
    if (j.RelacheGauche && j.CliqueArme) {
        Clic_Gauche_Personnage(p, c);
        j.CliqueArme = false;
        return;
    }
    if (j.CliqueGauche && !j.CliqueEnfonceGauche) j.CliqueArme = true;
    if (j.CliqueDroit && !j.CliqueEnfonceDroit) j.CliqueArme = true;
    if (j.RelacheDroit && j.CliqueArme) {
        if (c.Vivant()) {
            // Soldiers under the cursor come before the other meanings of the right click. When
            // they form a squad, neither the object at the cursor nor the radial ring is touched.
            Selectionner_Soldats(p, j.Shift, j.Ctrl, false);
            if (j.ArmeeSelectionnee) return;
        }
        // With something held at the cursor, the right click gives it up and opens no ring.
        if (c.Definir_ObjetSelectionne()) {
            ModCommandes::Commande_Annuler_ObjetSelectionne(n);
            if (c.Action == 206 || c.Action == 207) ModCommandes::Commande_Arreter(n);
            return;
        }
        // The cursor kind picks the ring to open. Kinds 2 and 3 cancel the building placement.
        // Kinds 9 to 11 become soldier orders 0 to 2, so an enemy house (10) gives order 1.
        const int16_t t = j.TypeSouris;
        if (t == 0)
            services_.Activer_BoutonsRadiaux(p, j.SourisX, j.SourisY, 4);
        else if (t == 1)
            services_.Activer_BoutonsRadiaux(p, j.SourisX, j.SourisY, 1);
        else if ((t >= 4 && t <= 8) || t == 12)
            services_.Activer_BoutonsRadiaux(p, j.SourisX, j.SourisY, 0);
        else if (t == 2 || t == 3)
            j.TypeSouris = 0;
        else if (t >= 9 && t <= 11)
            ModCommandes::Commande_Ordonner_Soldats(c.Numero, static_cast<int16_t>(t - 9), j.IndiceCible, j.Ctrl, j.Shift,
                                                    j.Alt);
    }
}

void FrmMoteur2D::Clic_Gauche_Personnage(int16_t p, ClsJeuPerso& c) {
    auto& e = etat_;
    auto& j = Entrees(p);
    const ClsJeuParam& P = *e.Parametres;
    const int32_t n = e.NumeroPersoJoueur;
    const int32_t t = j.IndiceCible;
    const bool selection = c.Definir_ObjetSelectionne();
    switch (j.TypeSouris) {
        case 0:
        case 16:
            if (selection && c.Vivant()) {
                // Selling inside a house needs a finished market. The index is checked before the
                // house is read.
                const bool marche = c.DansUneMaison && e.Maisons.Contient(c.IndiceMaison) &&
                                    e.Maisons(c.IndiceMaison).Marche != 0 && e.Maisons(c.IndiceMaison).Construit;
                if (EnChateau(c) || marche) {
                    if (ModCommandes::Permise(9, n, ModCommandes::Texte(c.Fief_Commerce())))
                        ModCommandes::Commande_Vendre_ObjetsSelectionnees(n, c.Fief_Commerce());
                } else if (c.ObjetSelectionne >= 0 && !P.Objet_Inseparable(c.ObjetSelectionne)) {
                    Deposer_Objet_Selectionne(c, n);
                } else {
                    // Reached with no object number at the cursor, or with an object that cannot
                    // be parted from its owner. The resources are put down instead.
                    ModCommandes::Commande_Ressources_Deposer_Sol(n);
                }
            } else {
                ModCommandes::Commande_Aller_A(n, VersEntier32(CarteX(p) - c.Largeur / 2.0),
                                               VersEntier32(CarteY(p) - c.Hauteur / 2.0));
            }
            break;
        case 1: ModCommandes::Commande_Aller_Ressource(n, t); break;
        case 2: {
            // NoBatiment counts from 1: 0 means no building, becomes -1 here and is refused before
            // it can index the building tables.
            const int16_t type = static_cast<int16_t>(j.NoBatiment - 1);
            if (type < 0 || type >= P.NombreTypeBatiments) break;
            // The building is centred on the middle of the cursor image. With a building 100 wide,
            // a cursor image 32 wide and a map position of 500, the left edge is 500 - 50 + 16 =
            // 466.
            const double x = CarteX(p) - P.Batiment_Largeur(type) / 2.0 + LargeurCurseur() / 2.0;
            const double y = CarteY(p) - P.Batiment_Hauteur(type) / 2.0 + HauteurCurseur() / 2.0;
            if (ModCommandes::Permise_Maison(n, VersEntier32(x), VersEntier32(y), type))
                ModCommandes::Commande_Creer_Maison(n, VersEntier32(x), VersEntier32(y), type);
            // Holding Ctrl or Shift keeps the placement going for another building of the same
            // type.
            if (!j.Ctrl && !j.Shift) j.TypeSouris = 4;
            // Left as it was, the button number would make Type_Souris start the placement again
            // on its next call.
            j.NoBouton = 0;
            break;
        }
        case 4:
            // A house bears the number of its owner, so target and character being equal means the
            // own house.
            if (t == n)
                ModCommandes::Commande_Rentrer_Maison(n, false);
            else
                ModCommandes::Commande_Aller_Maison(n, t, true);
            break;
        case 5: ModCommandes::Commande_Rentrer_Maison(n, true); break;
        case 6:
            if (selection) {
                // The target may be a market or a castle, since Type_Souris gives kind 6 to both.
                // Anything but a finished market sells to the character's own fief.
                if (e.Maisons.Contient(t) && e.Maisons(t).Marche != 0 && e.Maisons(t).Construit)
                    ModCommandes::Commande_Aller_Vendre(n, t, true);
                else
                    ModCommandes::Commande_Aller_Vendre(n, c.NumeroFief, false);
            } else {
                ModCommandes::Commande_Rentrer_Chateau(n);
            }
            break;
        case 7:
        case 12: ModCommandes::Commande_Aller_Maison(n, t, false); break;
        case 8:
            if (selection)
                ModCommandes::Commande_Aller_Vendre(n, t, false);
            else
                ModCommandes::Commande_Aller_Chateau(n, Borner16(t));
            break;
        case 9: ModCommandes::Commande_Attaquer_Perso(n, t); break;
        case 10: ModCommandes::Commande_Attaquer_Maison(n, t); break;
        case 11: ModCommandes::Commande_Attaquer_Chateau(n, Borner16(t)); break;
        case 13: ModCommandes::Commande_Aller_Tresor(n, t); break;
        case 14: ModCommandes::Commande_Aller_Donner(n, t); break;
        default: break;  // 3 (refused placement), 15, 17, 999: nothing
    }
}

// Ends the squad's hold after an order or an empty right click. The list of numbers is not
// emptied: ArmeeSelectionnee alone decides whether the next click goes to the squad.
void FrmMoteur2D::Lacher_Selection(int16_t p) {
    auto& j = Entrees(p);
    j.ArmeeSelectionnee = false;
    j.IgnorerRelache = true;
    j.CliqueArme = false;
    ModDialogue::Definir_IA_Soldats(etat_.NumeroPersoJoueur, true);
}

void FrmMoteur2D::Clic_Escouade(int16_t p, ClsJeuPerso& c) {
    auto& e = etat_;
    auto& j = Entrees(p);
    const int32_t n = e.NumeroPersoJoueur;
    if (j.RelacheDroit && j.CliqueArme) {
        // The right click selects again at the cursor. Touching nobody is how the player lets the
        // squad go.
        if (!Selectionner_Soldats(p, j.Shift, j.Ctrl, false)) Lacher_Selection(p);
        return;
    }
    if (!(j.RelacheGauche && j.CliqueArme)) return;
    const int32_t t = j.IndiceCible;
    const bool selection = c.Definir_ObjetSelectionne();
    // Copied once here, before the orders, so they all work from the selection as it stood at the
    // click.
    const auto S = Collection(j.SoldatsSelectionnes);
    switch (j.TypeSouris) {
        case 0:
        case 16:
            if (selection) {
                if (EnChateau(c)) {
                    if (ModCommandes::Permise(9, n, ModCommandes::Texte(c.Fief_Commerce())))
                        ModCommandes::Commande_Vendre_ObjetsSelectionnees(n, c.Fief_Commerce());
                } else if (c.ObjetSelectionne < 0) {
                    ModCommandes::Commande_Ressources_Deposer_Sol(n);
                } else {
                    Deposer_Objet_Selectionne(c, n);
                }
            } else {
                ModDialogue::Deplacer_Selection(c, S, VersEntier32(CarteX(p) - c.Largeur / 2.0),
                                                VersEntier32(CarteY(p) - c.Hauteur / 2.0));
            }
            break;
        case 4:
        case 5:
        case 7:
        // Houses and foreign castles concern the character alone: the soldiers get no order from
        // these clicks.
        case 8: Clic_Gauche_Personnage(p, c); break;
        case 6:
            if (selection)
                ModCommandes::Commande_Aller_Vendre(n, c.NumeroFief, false);
            else
                ModCommandes::Commande_Rentrer_Chateau(n);
            break;
        case 9: ModDialogue::Attaquer_Perso_Selection(c, S, t); break;
        case 10: ModDialogue::Attaquer_Maison_Selection(c, S, t); break;
        case 11: ModDialogue::Attaquer_Chateau_Selection(c, S, t); break;
        case 17:
            ModDialogue::Proteger_Perso_Selection(c, S, t);
            // The protection order is given first, then the soldiers are handed back to their AI.
            // A later click therefore moves the character alone.
            Lacher_Selection(p);
            break;
        default: break;
    }
}

// ---- The cursor kind.

void FrmMoteur2D::Placement(int16_t p, const ClsJeuPerso& c) {
    auto& e = etat_;
    auto& j = Entrees(p);
    const ClsJeuParam& P = *e.Parametres;
    const int16_t type = static_cast<int16_t>(j.NoBatiment - 1);
    // Asked again at each pass: a character who can no longer build this type loses the placement
    // cursor at once.
    if (type < 0 || type >= P.NombreTypeBatiments || !c.PeutConstruire_Maison(type, P)) {
        j.TypeSouris = 0;
        return;
    }
    const double bw = P.Batiment_Largeur(type), bh = P.Batiment_Hauteur(type);
    const double cw = LargeurCurseur(), ch = HauteurCurseur();
    const double ox = e.OrigineVueX;
    const double dx = tick_.Definir_DecalageX(p), dy = tick_.Definir_DecalageY(p);
    const double gauche = j.SourisX - bw / 2 + cw / 2 + dx - ox;
    const double haut = j.SourisY - bh / 2 + ch / 2 + dy;
    // The queue asks the same rule of the building laid when it runs.
    const bool refuse = !ModCommandes::Emplacement_Maison_Libre(e.NumeroPersoJoueur, gauche, haut, type, cw, ch);
    j.TypeSouris = refuse ? GenresCurseur::PlacementRefuse : GenresCurseur::Placement;
    // The outline is asked for in screen coordinates, unlike the test above, and is told whether
    // the place is free.
    Afficher_Emplacement_Batiment(VersEntier32(j.SourisX), VersEntier32(j.SourisY), type, !refuse);
}

void FrmMoteur2D::Type_Souris(int16_t p) {
    auto& e = etat_;
    auto& j = Entrees(p);
    const int32_t n = e.NumeroPersoJoueur;
    if (!e.Persos.Contient(n) || !e.Parametres) return;
    const ClsJeuPerso& c = e.Persos(n);
    const ClsJeuParam& P = *e.Parametres;
    // The cursor's map position is taken in the player's own view.
    const int32_t origine = e.OrigineVueX;
    // On a split screen 1024 wide, the second view starts at 512. The other cases start at 0.
    e.OrigineVueX = (p > 0 && tick_.EcranDivise) ? VersEntier32(p_.Ecran->Width() / 2.0) : 0;
    const int32_t x = CarteX(p), y = CarteY(p);

    if (j.NoBouton >= 1 && j.NoBouton <= 99) j.TypeSouris = GenresCurseur::Placement;
    const bool selection = c.Definir_ObjetSelectionne();
    if (c.Vivant()) {
        // Placement comes before the interface test, so the building keeps following the cursor
        // even over a window.
        if (j.TypeSouris == GenresCurseur::Placement || j.TypeSouris == GenresCurseur::PlacementRefuse) {
            Placement(p, c);
        } else if (j.CurseurSurInterface) {
            j.TypeSouris = j.NoBouton == 900 ? 15 : 0;
        } else if (selection) {
            const int16_t allie = ModIA::Detecter_Allie(n, x, y);
            // Read straight after the detection: the next detection writes its own find to the
            // same field.
            const int32_t cible = e.IndiceObjetTrouve;
            int16_t genre = 0;
            const bool donnable = c.ArgentSelectionne > 0 || c.RessourceSelectionne ||
                                  (c.ObjetSelectionne >= 0 && !P.Objet_Inseparable(c.ObjetSelectionne));
            // What is held decides the kind: an own castle sells (6), a finished market too,
            // another house or a character receives a gift (14) if something can be given, and a
            // castle answered by 4 gives 8.
            if (allie == 3) {
                genre = 6;
            } else if (allie == 2) {
                const bool marche = e.Maisons.Contient(cible) && e.Maisons(cible).Marche != 0 && e.Maisons(cible).Construit;
                genre = marche ? 6 : (donnable ? 14 : 0);
            } else if (allie == 4) {
                genre = 8;
            } else if (allie == 1) {
                genre = donnable ? 14 : 0;
            }
            j.TypeSouris = genre;
            if (allie != 0) j.IndiceCible = cible;
        } else {
            j.TypeSouris = ModIA::Detecter_Collision(n, x, y, 0, 0, true);
            j.IndiceCible = e.IndiceObjetTrouve;
            // With a squad, a neutral result is tested again for an ally to protect, a character
            // or a house. Enemies found by the first detection keep their attack kinds.
            if (j.ArmeeSelectionnee && (j.TypeSouris < 2 || j.TypeSouris == 7 || j.TypeSouris == 999)) {
                const int16_t allie = ModIA::Detecter_Allie(n, x, y);
                if (allie == 1 || allie == 2) {
                    j.TypeSouris = 17;
                    j.IndiceCible = e.IndiceObjetTrouve;
                }
            }
            if (j.TypeSouris == 999 && !j.ArmeeSelectionnee) j.TypeSouris = 0;
        }
        // Ctrl changes the meaning of a house: a finished own house goes from 4 to 5, a damaged
        // one of kind 7 goes to 4. The else keeps a 7 just turned into 4 from going on to 5.
        if (j.Ctrl && j.TypeSouris == 4 && e.Maisons.Contient(j.IndiceCible) && e.Maisons(j.IndiceCible).Construit) {
            j.TypeSouris = 5;
        } else if (j.Ctrl && j.TypeSouris == 7 && e.Maisons.Contient(j.IndiceCible) &&
                   e.Maisons(j.IndiceCible).Definir_Vie() < e.Maisons(j.IndiceCible).MaxVie) {
            j.TypeSouris = 4;
        }
    } else if (selection || j.CurseurSurInterface) {
        j.TypeSouris = j.CurseurSurInterface && j.NoBouton == 900 ? 15 : 0;
    } else {
        // A dead character can do nothing but look for a place to come back to life.
        j.TypeSouris = ModIA::Detecter_Lieu_Resurrection(n, x, y, 0, 0, true);
        j.IndiceCible = e.IndiceObjetTrouve;
    }
    e.OrigineVueX = origine;
}

// ---- The soldier selection.

bool FrmMoteur2D::Selectionner_Soldats(int16_t NoJoueur, bool Ajout, bool Suppression, bool PleinEcran) {
    if (NoJoueur < 0 || static_cast<size_t>(NoJoueur) >= joueurs_.size()) return false;
    auto& e = etat_;
    auto& j = Entrees(NoJoueur);
    auto& S = j.SoldatsSelectionnes;
    const int32_t own = e.NumerosPersosJoueurs[static_cast<size_t>(NoJoueur)];
    if (Ajout) Suppression = false;
    // A plain selection starts from nothing, so a rectangle that touches nobody deselects
    // everyone. Shift wins when Ctrl is held too.
    if (!Ajout && !Suppression) S.clear();

    int32_t x1, y1, x2, y2;
    if (PleinEcran) {
        j.RectangleValide = true;
        x1 = 0;
        y1 = 0;
        x2 = p_.Ecran->Width();
        y2 = p_.Ecran->Height();
    } else {
        x1 = VersEntier32(j.SourisX);
        y1 = VersEntier32(j.SourisY);
        x2 = VersEntier32(j.SelectionDebutX);
        y2 = VersEntier32(j.SelectionDebutY);
        // The drag may go up or left. The corners are put in order so that width and height are
        // never negative.
        if (x1 > x2) std::swap(x1, x2);
        if (y1 > y2) std::swap(y1, y2);
    }
    const int32_t gx = Borner32(int64_t{tick_.Definir_DecalageX(NoJoueur)} + x1 - e.OrigineVueX);
    const int32_t gy = Borner32(int64_t{tick_.Definir_DecalageY(NoJoueur)} + y1 - e.OrigineVueY);
    const int32_t gw = x2 - x1, gh = y2 - y1;
    auto dedans = [&](const ClsJeuPerso& c) {
        return Rectangles_Se_Touchent(gx, gy, gw, gh, c.PositionX, c.PositionY, c.Largeur, c.Hauteur);
    };

    bool resultat = false;
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& s = e.Persos(i);
        if (!ModDialogue::Soldat_Commande(own, i) || !dedans(s)) continue;
        if (Suppression) {
            for (auto it = S.begin(); it != S.end();) {
                if (*it == i) {
                    it = S.erase(it);
                    // A soldier taken out of the selection gets his AI back; one put in loses it,
                    // so that he waits for the player's orders.
                    ModCommandes::Commande_IA(i, true);
                } else {
                    ++it;
                }
            }
        } else if (!j.RelacheDroit || !s.ChoisirIA) {
            S.push_back(i);
            ModCommandes::Commande_IA(i, false);
        }
        resultat = true;
        // Without a valid rectangle the first soldier touched is enough, so a click on a tight
        // group takes a single one.
        if (!j.RectangleValide) break;
    }
    // The character joins on a left release alone, and gets no AI order since the player drives
    // it.
    if (e.Persos.Contient(own) && dedans(e.Persos(own)) && j.RelacheGauche) {
        if (Suppression) {
            const auto it = std::find(S.begin(), S.end(), own);
            if (it != S.end()) S.erase(it);
        } else {
            S.push_back(own);
        }
        resultat = true;
    }
    // Adding can bring in a number already held. The first occurrence is kept, so 4, 7, 4 becomes
    // 4, 7 and no soldier receives an order twice.
    if (Ajout && S.size() > 1) {
        std::vector<int32_t> uniques;
        for (int32_t i : S)
            if (std::find(uniques.begin(), uniques.end(), i) == uniques.end()) uniques.push_back(i);
        S = std::move(uniques);
    }
    // The character alone is not a squad: at least one soldier must be in the list for clicks to
    // go to Clic_Escouade.
    j.ArmeeSelectionnee = S.size() > 1 || (S.size() == 1 && S[0] != own);
    j.RectangleValide = false;
    return resultat;
}
