/*
 * Tests the mouse against the HUD's information windows and carries out what the cursor or a click
 * asks for: tooltips, scrolling, sorting, moving or closing a window, and commands to the
 * character or the army. A window is known by its index in Interface.Fenetres. The tests share one
 * contract: true means the cursor was taken and NoBouton was set (900 for the map, 999 otherwise),
 * false leaves NoBouton untouched so the caller can try another test. Scroll offsets live in the
 * windows themselves, and windows 0 and 1 are kept on the same one.
 */
#include "hud/ClicsFenetres.h"

#include <algorithm>
#include <cmath>

#include "base/Erreurs.h"
#include "base/Tableaux.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "engine/ModCommandes.h"
#include "engine/ModDialogue.h"
#include "ai/ModIA.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/ClsIntMessage.h"
#include "world/state/ClsJeuMonde.h"

namespace ostra::fenetres {

namespace {

// One constant writer serves every tooltip drawn here, as the tooltip methods take it as an
// argument.
const ClsIntMessage Ecrivain;

// Gives null for a negative or too large index, so callers test the pointer instead of the number.
// The sign is checked before the cast, since -1 would become a huge unsigned value. Writes through
// the pointer change the interface's own window.
ClsIntFenetre* Fenetre(ClsInterface& I, int64_t k) {
    return k >= 0 && static_cast<uint64_t>(k) < I.Fenetres.size() ? &I.Fenetres[static_cast<size_t>(k)] : nullptr;
}

// An index past the end counts as inactive. The map and the characteristics are gated by this
// button state, where the other sections look at the window's Visible.
bool InfoActive(const ClsInterface& I, size_t k) { return k < I.BoutonsInfos.size() && I.BoutonsInfos[k].Enabled; }

// The click mark at the cursor, through the HUD's link; without it, none (logged once).
void Effet(const ClsInterface& I, int32_t X, int32_t Y) {
    if (I.Liens.EffetClique) I.Liens.EffetClique(X, Y);
    else JournaliserUneFois("Fenêtres : sans fenêtre du moteur branchée, la marque de clic n'est pas dessinée");
}

// Taken to the nearest whole number, halves to even.
int32_t Proche(double v) { return ostra::VersEntier32(v); }

}  // namespace

void Afficher_Bulle(const ClsInterface& Interface, int32_t X, int32_t Y, const std::string& Texte, ostra::Surface& SurfBack) {
    // The first movement button lends its tooltip look, as every tooltip without a button of its own.
    ClsIntBouton bulle = Interface.BoutonsDeplacement.empty() ? ClsIntBouton(Interface.ApparenceBoutons)
                                                              : Interface.BoutonsDeplacement.front();
    // Only the copy gets the new text; the movement button keeps its own tooltip.
    bulle.InfoBulle = Texte;
    bulle.Afficher_Info_Bulle(X, Y, Ecrivain, SurfBack, true);
}

// --- Scrolling ---

bool Interieur_Boutons_Defilement(ClsInterface& Interface, int32_t X, int32_t Y, int16_t NoFenetre, int32_t& NoBouton,
                                  bool CliqueGauche, bool CliqueEnfonceGauche, ostra::Surface& SurfBack, bool Fabrique) {
    ClsIntFenetre* w = Fenetre(Interface, NoFenetre);
    if (!w) return false;
    // Button 0 scrolls up, button 1 scrolls down and button 2 is the track that can be slid along.
    // The first button under the cursor ends the search.
    for (int16_t k = 0; k < w->Nombre_Boutons_Defilement(); ++k) {
        if (!Interieur_Rectangle(X, Y, w->BoutonsDefilementPositionX(k), w->BoutonsDefilementPositionY(k),
                                 w->BoutonsDefilementLargeur(k), w->BoutonsDefilementHauteur(k)))
            continue;
        // Set when the offset must follow the cursor. A fresh click on the track slides only if
        // the button is also reported as held.
        bool glisser = false;
        if (CliqueGauche) {
            Effet(Interface, X, Y);
            if (k == 0) Defilement_Haut(Interface, 1, NoFenetre, Fabrique);
            else if (k == 1) Defilement_Bas(Interface, 1, NoFenetre, Fabrique);
            else glisser = CliqueEnfonceGauche;
        } else if (CliqueEnfonceGauche) {
            // Holding the button over an arrow does not repeat its step; only the track answers to
            // a held button.
            glisser = k == 2;
        } else if (w->BoutonsDefilementVisible(k)) {
            w->BoutonDefilement_Afficher_InfoBulle(k, X, Y, Ecrivain, SurfBack);
        }
        // The height test keeps the division below from dividing by zero.
        if (glisser && w->BoutonsDefilementHauteur(2) > 0) {
            // The cursor's share of the track becomes a whole row, halves going up. With the track
            // at 200, a height of 80 and DefilementNombreLigne at 8, a cursor at 225 gives 25 * 8
            // / 80 = 2.5, so row 3, while 224 gives 2.4, so row 2. The product is taken in 64 bits
            // so that it cannot overflow.
            const int64_t produit = (int64_t{Y} - w->BoutonsDefilementPositionY(2)) * w->DefilementNombreLigne;
            const float decalage =
                static_cast<float>(std::floor(static_cast<double>(produit) / w->BoutonsDefilementHauteur(2) + 0.5));
            // With Fabrique set, the window's second offset moves and DefilementDecalageX stays
            // put. Otherwise windows 3 and 5 scroll alone, and any other number writes to the pair
            // 0 and 1.
            if (Fabrique) {
                w->DefilementObjetDecalageX = decalage;
            } else if (NoFenetre == 3 || NoFenetre == 5) {
                w->DefilementDecalageX = decalage;
            } else {
                for (int16_t f : {1, 0})
                    if (ClsIntFenetre* autre = Fenetre(Interface, f)) autre->DefilementDecalageX = decalage;
            }
        }
        // The cursor is taken even when nothing was clicked, so that what lies under the button
        // does not answer as well.
        NoBouton = 999;
        return true;
    }
    return false;
}

// Moves the list towards its first row, choosing the offset by the same rule as the sliding track.
void Defilement_Haut(ClsInterface& Interface, float Valeur, int16_t NoFenetre, bool Fabrique) {
    ClsIntFenetre* w = Fenetre(Interface, NoFenetre);
    if (!w) return;
    // One call moves at most one row: a Valeur of 3 counts as 1, while 0.25 stays a quarter of a
    // row.
    Valeur = std::clamp(Valeur, -1.0f, 1.0f);
    if (Fabrique) {
        // Bounded after the step too: a wheel step of less than a row never leaves it below 0.
        if (w->DefilementObjetDecalageX > 0) w->DefilementObjetDecalageX = std::max(w->DefilementObjetDecalageX - Valeur, 0.0f);
    } else if (NoFenetre == 3 || NoFenetre == 5) {
        w->DefilementDecalageX = std::max(w->DefilementDecalageX - Valeur, 0.0f);
    } else {
        // The new offset is worked out once from the window asked for, then written to both, so
        // the two cannot drift apart.
        const float d = std::max(w->DefilementDecalageX - Valeur, 0.0f);
        for (int16_t f : {1, 0})
            if (ClsIntFenetre* autre = Fenetre(Interface, f)) autre->DefilementDecalageX = d;
    }
}

// Mirror of Defilement_Haut, stopping at DefilementNombreLigne instead of 0: with a limit of 5, an
// offset of 4.5 and a step of 1 end at 5.
void Defilement_Bas(ClsInterface& Interface, float Valeur, int16_t NoFenetre, bool Fabrique) {
    ClsIntFenetre* w = Fenetre(Interface, NoFenetre);
    if (!w) return;
    Valeur = std::clamp(Valeur, -1.0f, 1.0f);
    // A list no longer than its page (a limit of 0 or less) keeps its offset at 0.
    const float limite = std::max<float>(w->DefilementNombreLigne, 0.0f);
    if (Fabrique) {
        if (w->DefilementNombreLigne > w->DefilementObjetDecalageX)
            w->DefilementObjetDecalageX = std::min(w->DefilementObjetDecalageX + Valeur, limite);
    } else if (NoFenetre == 3 || NoFenetre == 5) {
        w->DefilementDecalageX = std::min(w->DefilementDecalageX + Valeur, limite);
    } else {
        // The limit comes from the window asked for and is applied to both windows of the pair.
        const float d = std::min(w->DefilementDecalageX + Valeur, limite);
        for (int16_t f : {0, 1})
            if (ClsIntFenetre* autre = Fenetre(Interface, f)) autre->DefilementDecalageX = std::min(d, limite);
    }
}

// --- Sections ---

bool Clic_Carte(ClsInterface& Interface, int16_t NoJoueur, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso,
                bool ArmeeSelectionnee, const std::vector<int32_t>& SoldatsSelectionnes, ostra::Surface& SurfBack) {
    ClsIntFenetre* w = Fenetre(Interface, 6);
    EtatJeu& etat = Etat();
    if (!w || !InfoActive(Interface, 6) || !etat.Monde) return false;
    const int32_t CX = w->Definir_Carte_PositionX(), CY = w->Definir_Carte_PositionY();
    const int32_t CL = w->Definir_Carte_Largeur(), CH = w->Definir_Carte_Hauteur();
    // An empty map rectangle is refused here because its width and height are divisors just below.
    if (CL <= 0 || CH <= 0 || !Interieur_Rectangle(S.X, S.Y, CX, CY, CL, CH)) return false;
    const ClsJeuMonde& monde = *etat.Monde;
    // Turns the cursor's place on the map into a world position. With the map at 100 and 200 wide,
    // a cursor at 150 is a quarter of the way; in a world of 80 cells of 50, that is 0.25 * 80 *
    // 50 = 1000. The cast to double comes first, as an integer division would give 0 nearly
    // everywhere.
    const int32_t px = Proche(static_cast<double>(S.X - CX) / CL * monde.Largeur * monde.LargeurCase);
    const int32_t py = Proche(static_cast<double>(S.Y - CY) / CH * monde.Hauteur * monde.HauteurCase);
    const int32_t n = Perso.Numero;
    // Holding the right button moves the view and gives no order. On a shared screen the view
    // stays where it is, but the map still takes the cursor. A missing EcranPartage link counts as
    // a screen that is not shared.
    if (S.CliqueEnfonceDroit) {
        const LiensInterface& liens = Interface.Liens;
        if (!liens.EcranPartage || !liens.EcranPartage()) {
            if (liens.DeplacerVue) liens.DeplacerVue(NoJoueur, px, py);
            else JournaliserUneFois("Fenêtres : sans vue du moteur branchée, la carte ne déplace pas la vue");
        }
    } else {
        ostra::CollectionValeurs<int32_t> selection("SoldatsSelectionnes");
        for (int32_t s : SoldatsSelectionnes) selection.Add(s);
        // The search covers an area of the character's own size around the point and leaves what
        // it found in the shared game state, so the index is read straight after the call.
        if (ModIA::Detecter_Ennemi(Perso, px, py, Perso.Largeur, Perso.Hauteur)) {
            const int32_t cible = etat.IndiceObjetTrouve;
            // A character that is not alive is only sent to the spot, even with an army selected.
            // Otherwise the selected army attacks, or the character alone.
            if (S.CliqueGauche) {
                if (!Perso.Vivant()) ModCommandes::Commande_Aller_A(n, px, py);
                else if (ArmeeSelectionnee) ModDialogue::Attaquer_Perso_Selection(Perso, selection, cible);
                else ModCommandes::Commande_Attaquer_Perso(n, cible);
            } else if (etat.Persos.Contient(cible)) {
                // Without a click, the enemy's name is shown. The lookup is made only for a number
                // the collection holds.
                Afficher_Bulle(Interface, S.X, S.Y, "&" + etat.Persos(cible).Nom + " ", SurfBack);
            }
        } else if (S.CliqueGauche) {
            if (ArmeeSelectionnee) ModDialogue::Deplacer_Selection(Perso, selection, px, py);
            else ModCommandes::Commande_Aller_A(n, px, py);
        }
    }
    NoBouton = 900;
    return true;
}

// Only shows tooltips: the mouse buttons are not read, so a click here does nothing but take the
// cursor. The text is built from the character and the settings at each call.
bool Clic_Caracteristiques(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso,
                           const ClsJeuParam& Parametres, ostra::Surface& SurfBack) {
    ClsIntFenetre* w = Fenetre(Interface, 2);
    if (!w || !InfoActive(Interface, 2)) return false;
    for (int16_t i = 0; i < w->BoutonsCaracNombre(); ++i) {
        if (!Interieur_Rectangle(S.X, S.Y, w->BoutonsCaracPositionX(i), w->BoutonsCaracPositionY(i), w->BoutonsCaracLargeur(i),
                                 w->BoutonsCaracHauteur(i)))
            continue;
        Afficher_Bulle(Interface, S.X, S.Y, w->BoutonsCaracInfoBulle(i, Perso, Parametres), SurfBack);
        NoBouton = 999;
        return true;
    }
    return false;
}

bool Clic_Competences(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso,
                      const ClsJeuBatiment& SaMaison, const ClsJeuParam& Parametres, ostra::Surface& SurfBack) {
    ClsIntFenetre* w = Fenetre(Interface, 3);
    if (!w || !w->Visible) return false;
    bool capture = false;
    for (int16_t i = 0; i < w->BoutonsCompetences_Nombre(); ++i) {
        if (!Interieur_Rectangle(S.X, S.Y, w->BoutonsCompetences_PositionX(i), w->BoutonsCompetences_PositionY(i),
                                 w->BoutonsCompetences_Largeur(i), w->BoutonsCompetences_Hauteur(i)))
            continue;
        if (S.CliqueGauche || S.CliqueDroit) {
            bool change = false;
            // Button 3 switches between all skills and the shorter list; the other buttons choose
            // the sort by their own index. Clicking the sort already in use changes nothing and
            // keeps the scroll position.
            if (i == 3) {
                Interface.CompetencesAfficherToutes = !Interface.CompetencesAfficherToutes;
                change = true;
            } else if (Interface.CompetencesTri != i) {
                Interface.CompetencesTri = i;
                change = true;
            }
            // The list is rebuilt with the new sort or filter, then shown from its top, since the
            // old offset would point at unrelated rows.
            if (change) {
                Interface.Actualiser_Competences(Perso, SaMaison, Parametres);
                w->DefilementDecalageX = 0;
            }
        } else {
            w->BoutonsCompetences_Afficher_InfoBulle(i, S.X, S.Y, Ecrivain, SurfBack);
        }
        NoBouton = 999;
        capture = true;
    }
    // The scroll buttons are tried only when no sort button took the cursor and the up arrow is
    // shown.
    if (!capture && w->BoutonsDefilementVisible(0))
        capture = Interieur_Boutons_Defilement(Interface, S.X, S.Y, 3, NoBouton, S.CliqueGauche, S.CliqueEnfonceGauche, SurfBack, false);
    return capture;
}

// This window has no buttons of its own to test here beyond the scroll buttons, which move window
// 5's own offset.
bool Clic_Bestiaire(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, ostra::Surface& SurfBack) {
    ClsIntFenetre* w = Fenetre(Interface, 5);
    if (!w || !w->Visible) return false;
    return Interieur_Boutons_Defilement(Interface, S.X, S.Y, 5, NoBouton, S.CliqueGauche, S.CliqueEnfonceGauche, SurfBack, false);
}

bool Clic_Fermer_Deplacer(ClsInterface& Interface, int16_t NoJoueur, const Souris& S, int32_t& NoBouton,
                          ostra::Surface& SurfBack, int16_t Seule) {
    // Windows are tried from the lowest index, and the first one hit takes the cursor. A negative
    // Seule tries every visible window; otherwise only the window of that index is tried.
    for (size_t k = 0; k < Interface.Fenetres.size(); ++k) {
        ClsIntFenetre& w = Interface.Fenetres[k];
        if (!w.Visible || (Seule >= 0 && static_cast<size_t>(Seule) != k)) continue;
        const int16_t numero = static_cast<int16_t>(k);
        // Closing is tested before moving, so it wins where the two buttons overlap.
        if (Interieur_Rectangle(S.X, S.Y, w.BoutonFermer_PositionX(), w.BoutonFermer_PositionY(), w.BoutonFermer_Largeur(),
                                w.BoutonFermer_Hauteur())) {
            if (S.CliqueGauche) {
                Effet(Interface, S.X, S.Y);
                // The objectives window answers to the info bar's last button.
                Interface.Actionner_Boutons_Infos(numero == 7 ? int16_t{8} : numero, NoJoueur);
            } else {
                w.BoutonFermer_Afficher_InfoBulle(S.X, S.Y, Ecrivain, SurfBack);
            }
            NoBouton = 999;
            return true;
        }
        if (Interieur_Rectangle(S.X, S.Y, w.BoutonDeplacer_PositionX(), w.BoutonDeplacer_PositionY(), w.BoutonDeplacer_Largeur(),
                                w.BoutonDeplacer_Hauteur())) {
            if (S.CliqueGauche) {
                Effet(Interface, S.X, S.Y);
                // Only marks the start of a move, on the window and on the interface; the position
                // is not changed here.
                w.Deplace = true;
                Interface.DeplacerFenetre = numero;
            } else if (S.CliqueDroit) {
                Effet(Interface, S.X, S.Y);
                w.Deplace = false;
                // A right click puts the window back at its default place. Each axis is checked on
                // its own, so a window with no default keeps its current position there.
                if (k < Interface.FenetresPositionXDefaut.size()) w.PositionX = Interface.FenetresPositionXDefaut[k];
                if (k < Interface.FenetresPositionYDefaut.size()) w.PositionY = Interface.FenetresPositionYDefaut[k];
            } else {
                w.BoutonDeplacer_Afficher_InfoBulle(S.X, S.Y, Ecrivain, SurfBack);
            }
            NoBouton = 999;
            return true;
        }
    }
    return false;
}

bool Clic_Argent_Prendre(ClsInterface& Interface, const Souris& S, int32_t& NoBouton, const ClsJeuPerso& Perso,
                         ostra::Surface& SurfBack, int16_t Seule) {
    // Windows 1 and 4 both carry this button and send the same command; window 1 is tried first.
    for (int16_t k : {1, 4}) {
        ClsIntFenetre* w = Fenetre(Interface, k);
        if (!w || !w->Visible || (Seule >= 0 && Seule != k)) continue;
        if (!Interieur_Rectangle(S.X, S.Y, w->BoutonArgentBoutonsPrendre_PositionX(), w->BoutonArgentBoutonsPrendre_PositionY(),
                                 w->BoutonArgentBoutonsPrendre_Largeur(), w->BoutonArgentBoutonsPrendre_Hauteur()))
            continue;
        if (S.CliqueGauche) {
            Effet(Interface, S.X, S.Y);
            // A left click asks for 100, a right click for the whole amount Perso.Definir_Argent()
            // gives. The character is const here, so its money can change only through the
            // command.
            ModCommandes::Commande_Argent_Prendre(Perso.Numero, 100);
        } else if (S.CliqueDroit) {
            Effet(Interface, S.X, S.Y);
            ModCommandes::Commande_Argent_Prendre(Perso.Numero, Perso.Definir_Argent());
        } else {
            w->BoutonArgentBoutonsPrendreAfficher_Info_Bulle(S.X, S.Y, Ecrivain, SurfBack);
        }
        NoBouton = 999;
        return true;
    }
    return false;
}

}  // namespace ostra::fenetres
