// The interface's mouse dispatcher: the cursor tested against each part of the HUD in a fixed order,
// one function per part. The information windows' parts live in ClsInterfaceSourisFenetres.cpp.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/Erreurs.h"
#include "base/Horloge.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/ModCommandes.h"
#include "engine/ModDialogue.h"
#include "hud/ClsInterface.h"
#include "hud/ClsInterfaceSouris.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using ostra::VersEntier32;

namespace {

// Turns the cursor's position, clicks, wheel and modifier keys into HUD actions. Interieur_Boutons
// gathers its arguments in one AppelSouris and hands it to each part in turn; a part that takes
// the mouse sets a.Resultat, and most of the later ones then stand aside. A part typically sends a
// command on a click and shows a tooltip otherwise. Parts also keep hover flags and requests such
// as ActualiserRaccourciObjets, which Actualiser_RaccourciObjets clears once the bar is rebuilt.
// Links to the rest of the game may be absent: each is tested and its absence logged once.
const ClsIntMessage EcrivainInterfaceSouris;

// An object icon's cell (row 0 of an object's sheet): the hit box of a temporary effect's button.
constexpr int32_t CelluleIcone = 32;

// Numbers joined into tooltips: whole values without decimals, others with the locale's separator.
std::string TexteNombre(double v) { return ostra::AfficherNombre(v); }

// A value shown with a number format of the layout ("0", "0.0", "0.00"...): rounded to the decimals
// the format asks for.
std::string Formater(double v, const std::string& format) {
    // Counts the characters after the point: "0.00" gives 2 decimals, while "0" and "0." give a
    // whole number.
    const size_t point = format.find('.');
    const int decimales = point == std::string::npos ? 0 : static_cast<int>(format.size() - point - 1);
    if (decimales <= 0) return TexteNombre(ostra::Arrondir(v));
    return ostra::AfficherReel(v, decimales);
}

}  // namespace

// Without the link the count is 0, so the page no longer shifts the shortcut numbers.
int16_t ClsInterface::Nombre_Touches_Objets() const {
    const auto& source = Liens.NombreTouchesObjets;
    if (source) return source();
    ostra::JournaliserUneFois("Interface : les touches d'objets ne sont pas branchées, aucun raccourci n'a de numéro");
    return 0;
}

// May return null, so callers must test the result.
ClsJeuPerso* ClsInterface::Personnage(int32_t Numero) const {
    if (Liens.Personnage) return Liens.Personnage(Numero);
    ostra::JournaliserUneFois("Interface : les personnages de la partie ne sont pas branchés, aucun n'est trouvé");
    return nullptr;
}

bool ClsInterface::Partie_Campagne() const {
    if (Liens.Campagne) return Liens.Campagne();
    ostra::JournaliserUneFois("Interface : la campagne n'est pas branchée, la partie n'est pas prise pour une campagne");
    return false;
}

void ClsInterface::Ajouter_Effet_Clique(const AppelSouris& a) { Ajouter_Effet_Clique(a.x(), a.y()); }

void ClsInterface::Afficher_Info_Bulles_Terrain(int32_t X, int32_t Y, const std::string& Message,
                                                ostra::Surface& SurfBack) const {
    // A throwaway button carries the text, which lets this const method draw a tooltip without
    // altering a button of the HUD.
    ClsIntBouton bulle(ApparenceBoutons);
    bulle.InfoBulle = Message;
    bulle.Afficher_Info_Bulle(X, Y, EcrivainInterfaceSouris, SurfBack, true);
}

void ClsInterface::Bouton_ChangerAttitude(int16_t Attitude, const ClsJeuPerso& Perso, bool& ArmeeSelectionnee,
                                          std::vector<int32_t>& SoldatsSelectionnes) {
    // Sent once for the character, before the individual orders, even when the selection is empty.
    ModDialogue::Definir_IA_Soldats(Perso.Numero, true);
    // A selection kept from before may name a soldier dead or gone since: only those the character
    // commands now, or itself, take the attitude.
    for (int32_t soldat : SoldatsSelectionnes)
        if (soldat == Perso.Numero || ModDialogue::Soldat_Commande(Perso.Numero, soldat))
            ModCommandes::Commande_Attitude(soldat, Attitude);
    // The selection belongs to the caller and is used up by the order: both the flag and the list
    // are cleared, so the next order does not reach these soldiers.
    ArmeeSelectionnee = false;
    SoldatsSelectionnes.clear();
}

// Returns true when a part of the HUD took the mouse or the cursor is on the border. NoBouton
// tells the caller which button answered and starts from 0 at each call. The unnamed bool is
// ignored.
bool ClsInterface::Interieur_Boutons(int16_t NoJoueur, float& X, float& Y, float& Z, int32_t& NoBouton,
                                     int16_t& NoBatiment, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                     const ClsJeuBatiment& SaMaison, const ClsJeuFief& Fief,
                                     const ClsJeuParam& Parametres, ostra::Surface& SurfBack, bool& CliqueGauche,
                                     bool& CliqueDroit, bool& CliqueEnfonceGauche, bool, bool& CliqueEnfonceDroit,
                                     int16_t& Touche, bool Ctrl, bool Shift, bool Alt, bool& ArmeeSelectionnee,
                                     std::vector<int32_t>& SoldatsSelectionnes, bool TouchesRaccourciEquipement,
                                     int32_t DecalageX, int32_t DecalageY, int32_t Largeur, int32_t Hauteur,
                                     const ClsJeuFief* FiefFenetres) {
    // The fields are filled by position: swapping two neighbours of the same type, such as Shift
    // and Alt, would still compile. Without a separate FiefFenetres, the windows use the same fief
    // as the rest.
    AppelSouris a{NoJoueur, X, Y, Z, NoBouton, NoBatiment, Perso, Maison, SaMaison, Fief, FiefFenetres ? *FiefFenetres : Fief,
                  Parametres, SurfBack,
                  CliqueGauche, CliqueDroit, CliqueEnfonceGauche, CliqueEnfonceDroit, Touche, Ctrl, Shift, Alt,
                  ArmeeSelectionnee, SoldatsSelectionnes, TouchesRaccourciEquipement, DecalageX, DecalageY, Largeur,
                  Hauteur};
    // 1.
    NoBouton = 0;
    // Cleared on each call, because the parts that raise these flags may not run this time.
    CurseurSurBarreStatut = false;
    CurseurSurObjet = false;
    Section_Inventaire_Attente(a);
    // 2. The yes/no box takes the mouse alone.
    if (Question_Ouverte()) return Section_Confirmation(a);
    a.FenetreDessus = Fenetre_Dessus(a.x(), a.y());
    // 3-19.
    if (ActiverBoutonsRadiaux) Section_Radiale(a);
    // The menu bar answers only while info button 7, the pause, is down.
    if (Definir_BoutonInfoEnabled(7) && AfficherBoutonsMenu && !a.Resultat) Section_Menu(a);
    // Called even when the mouse is already taken, because its hover flag must be refreshed on
    // each pass; it checks a.Resultat itself before acting.
    Section_Construire(a);
    if (!a.Resultat) Section_Fenetres_Infos(a);
    if (!a.Resultat && Fenetres_Visible(0)) Section_Fenetre_Batiment(a);
    if (!a.Resultat && Fenetres_Visible(3)) Section_Fenetre_Competences(a);
    if (!a.Resultat && Fenetres_Visible(4)) Section_Fenetre_Inventaire(a);
    // Reads keys rather than the cursor, so it does not depend on who took the mouse. The same
    // holds for the shortcut page further down.
    Section_Equipement_Raccourcis(a);
    if (!a.Resultat && Fenetres_Visible(5)) Section_Fenetre_Bestiaire(a);
    if (!a.Resultat) Section_Boutons_Fenetres(a);
    // Lowered here and not in Section_Deplacement, which is skipped when the bar is hidden or the
    // mouse is taken.
    CurseurSurBoutonsDeplacement = false;
    if (!a.Resultat && AfficherBoutonsDeplacement) Section_Deplacement(a);
    if (!a.Resultat && AfficherBoutonsInfos) Section_Infos(a);
    if (!a.Resultat && AfficherRaccourciObjets) Section_Raccourcis(a);
    Section_Page_Raccourcis(a);
    if (!a.Resultat && AfficherEffetsTemporaires && Perso.Nombre_EffetsTemp() >= 1) Section_Effets_Temporaires(a);
    if (!a.Resultat && AfficherBarresStatut) Section_Barres_Statut(a);
    Section_Bordures(a);
    // 20.
    SurfBack.SetForeColor(0);
    return a.Resultat;
}

// ---- 2. The yes/no box.

bool ClsInterface::Section_Confirmation(AppelSouris& a) {
    // Reached only when Question_Ouverte has answered true. Button 0 confirms for the character
    // and the other ones cancel.
    ClsIntConfirmation& boite = *FenetreConfirmation;
    for (int16_t b = 0; b <= boite.Definir_LBoutonsChoix(); ++b) {
        if (!boite.Interieur_Boutons(b, a.X, a.Y)) continue;
        if (!a.Clic())
            Afficher_Info_Bulles_Terrain(a.x(), a.y(), b == 0 ? MessageConfirmationOui : MessageConfirmationNon, a.SurfBack);
        else if (b == 0)
            boite.Valider(a.Perso);
        else
            boite.Annuler(*this, a.NoJoueur);
        a.Capturer();
        return true;
    }
    // Beside the buttons the answer is false, yet the other parts are still not tried: the caller
    // returns this result directly.
    return false;
}

// ---- 3. The radial ring.

void ClsInterface::Section_Radiale(AppelSouris& a) {
    if (BoutonsRadiauxMode == 0) {
        for (size_t k = 0; k < BoutonsRadiauxInfos.size() && k <= 6; ++k) {
            ClsIntBouton& b = BoutonsRadiauxInfos[k];
            // Afficher_BoutonsRadiaux reads this flag to draw the frame, so it is written for each
            // button, hovered or not.
            b.MouseOver = a.Sur(b.PositionX, b.PositionY, AffBoutonsInfos.Largeur, AffBoutonsInfos.Hauteur);
            if (!b.MouseOver) continue;
            if (a.CliqueGauche) {
                // The same action as a click in the info bar, so window, button state and pause
                // cannot differ between the two.
                Actionner_Boutons_Infos(static_cast<int16_t>(k), a.NoJoueur);
                Ajouter_Effet_Clique(a);
            } else if (k < BoutonsInfos.size()) {
                BoutonsInfos[k].Afficher_Info_Bulle(a.x(), a.y(), EcrivainInterfaceSouris, a.SurfBack, false);
            }
            a.NoBouton = 999;
        }
    } else {
        for (size_t s = 0; s < BoutonsRadiauxConstruire.size() && s < AffBoutonsConstruire.size(); ++s) {
            ClsIntBouton& b = BoutonsRadiauxConstruire[s];
            if (!a.Sur(b.PositionX, b.PositionY, AffBoutonsConstruire[s].Largeur, AffBoutonsConstruire[s].Hauteur)) {
                b.MouseOver = false;
                continue;
            }
            Bouton_Construire(a, static_cast<int16_t>(s), true);
            // Leaves a single framed button: those before s were cleared on the way, those from s
            // on are cleared here, then s is set again.
            for (size_t t = s; t < BoutonsRadiauxConstruire.size(); ++t) BoutonsRadiauxConstruire[t].MouseOver = false;
            b.MouseOver = true;
            break;
        }
    }
    if (a.CliqueDroit) {
        // The other face, the cursor left where it is.
        float x = a.X, y = a.Y;
        // Activer_BoutonsRadiaux writes a button's centre into its arguments when it comes back to
        // face 0. The local copies absorb that, and the ring is centred anew on the cursor.
        Activer_BoutonsRadiaux(x, y, 0);
    } else if (a.CliqueGauche) {
        // A left click closes the ring wherever it falls, after the button under it, if there is
        // one, has acted.
        ActiverBoutonsRadiaux = false;
    }
    if (a.NoBouton == 0) a.NoBouton = 999;
    // While the ring is open it takes the mouse even between its buttons, which keeps the parts
    // underneath from answering the same click.
    a.Resultat = true;
}

// ---- 4. The menu bar.

void ClsInterface::Section_Menu(AppelSouris& a) {
    const bool campagne = Partie_Campagne();
    // Button 0 is the save button, so a campaign starts at 1.
    for (size_t k = campagne ? 1 : 0; k < BoutonsMenu.size(); ++k) {
        ClsIntBouton& b = BoutonsMenu[k];
        // In a campaign there is no save button: each button answers in the place of the one before it.
        const int64_t x = campagne ? int64_t{b.PositionX} - BoutonMenuIntervalX : b.PositionX;
        // With an interval of 40, a button stored at 140 answers at 100. The subtraction is done
        // on 64 bits and clamped afterwards, so extreme positions do not overflow.
        const int64_t y = campagne ? int64_t{b.PositionY} - BoutonMenuIntervalY : b.PositionY;
        if (!a.Sur(ostra::Borner32(x), ostra::Borner32(y), AffBoutonsMenu.Largeur, AffBoutonsMenu.Hauteur)) {
            b.MouseOver = false;
            continue;
        }
        if (a.Clic()) {
            Ajouter_Effet_Clique(a);
            if (k == 0) {
                if (Liens.SauvegarderMonde)
                    Liens.SauvegarderMonde();
                else
                    ostra::JournaliserUneFois("Interface : aucune sauvegarde du monde n'est branchée dans cette partie");
            } else if (k == 1 && FenetreConfirmation) {
                // Quitting is only asked here: the box opens with question 0, and
                // Section_Confirmation handles the answer on a later call.
                FenetreConfirmation->Afficher_Fenetre(0, MessageConfirmationQuitter, a.DecalageX, a.DecalageY,
                                                      a.Largeur, a.Hauteur);
            }
        } else {
            b.Afficher_Info_Bulle(a.x(), a.y(), EcrivainInterfaceSouris, a.SurfBack, false);
            b.MouseOver = true;
        }
        a.Capturer();
    }
}

// ---- 5. The build bar, and a build slot of the bar or of the ring.

void ClsInterface::Section_Construire(AppelSouris& a) {
    CurseurSurBoutonsConstruire = false;
    if (!AfficherBoutonsConstruire) return;
    for (size_t s = 0; s < BoutonsConstruire.size() && s < AffBoutonsConstruire.size(); ++s) {
        const ClsIntBouton& b = BoutonsConstruire[s];
        if (!a.Sur(b.PositionX, b.PositionY, AffBoutonsConstruire[s].Largeur, AffBoutonsConstruire[s].Hauteur)) continue;
        // Raised before a.Resultat is looked at: the cursor counts as being over the bar even when
        // another part has already taken the mouse.
        CurseurSurBoutonsConstruire = true;
        if (a.Resultat) return;
        Bouton_Construire(a, static_cast<int16_t>(s), false);
        a.Resultat = true;
        return;
    }
}

void ClsInterface::Bouton_Construire(AppelSouris& a, int16_t s, bool Anneau) {
    // Serves slot s of the bar and of the ring alike. Anneau tells them apart, because a right
    // click in the ring already means changing face.
    const size_t i = static_cast<size_t>(s);
    const int16_t t = i < TypesBoutonsConstruire.size() ? TypesBoutonsConstruire[i] : int16_t{0};
    // 1.
    Actualiser_BoutonsConstruire(a.Perso, a.SaMaison, a.Fief, a.Parametres);
    const bool actif = i < EtatsBoutonsConstruire.size() && EtatsBoutonsConstruire[i] == 1;
    // Afficher_InfoBulle_Construire reads this flag for the demolish button, so it must be set
    // before the tooltip is composed.
    if (i < BoutonsConstruire.size()) BoutonsConstruire[i].Enabled = actif;
    // 2.
    if (!actif || s == 0) {
        // Slot 0 demolishes and has no building to place, so it gives 999 like a slot that is not
        // available.
        a.NoBouton = 999;
    } else if (a.CliqueGauche) {
        // One is added because 0 already means that no button answered: type 0 gives 1, type 4
        // gives 5.
        a.NoBouton = int32_t{t} + 1;
        a.NoBatiment = ostra::Borner16(int64_t{t} + 1);
    }
    // 3-5.
    if (a.CliqueGauche && actif) {
        Ajouter_Effet_Clique(a);
        if (s == 0) {
            ModCommandes::Commande_Demolir(a.Perso.Numero);
            // Brings the states up to date again right after the order when it came from the ring.
            if (Anneau) Actualiser_BoutonsConstruire(a.Perso, a.SaMaison, a.Fief, a.Parametres);
        }
    } else if (!Anneau && a.CliqueDroit) {
        Ajouter_Effet_Clique(a);
        // A right click in the bar goes to an existing house of this type; with Ctrl held, it goes
        // there to repair.
        Aller_Maison_Type(a.Perso, t, a.Ctrl);
    } else if (!a.CliqueGauche) {
        double duree = 0;
        const double maintenant = ostra::Horloge::Timer();
        if (s == BoutonConstruireSurvole) {
            // The list of made objects waits 2 seconds, then grows by one line every 0.3 second.
            // After 3.6 seconds on the same slot, 1.6 / 0.3 gives 5.33, so five objects.
            duree = (std::fabs(maintenant - TempsSurvolConstruire) - 2) / 0.3;
        } else {
            // A newly hovered slot restarts the count, and duree stays at 0, which hides the list
            // of objects.
            TempsSurvolConstruire = maintenant;
            BoutonConstruireSurvole = s;
        }
        Afficher_InfoBulle_Construire(s, a.Perso, a.Fief, a.Parametres, duree);
        if (i < BoutonsConstruire.size()) BoutonsConstruire[i].Afficher_Info_Bulle(a.x(), a.y(), EcrivainInterfaceSouris, a.SurfBack, false);
    }
}

void ClsInterface::Afficher_InfoBulle_Construire(int16_t s, const ClsJeuPerso& Perso, const ClsJeuFief& Fief,
                                                 const ClsJeuParam& p, double Duree) {
    const size_t i = static_cast<size_t>(s);
    // Checked before the reference is taken, since the ring may have more slots than the bar.
    if (s < 0 || i >= BoutonsConstruire.size()) return;
    ClsIntBouton& bouton = BoutonsConstruire[i];
    if (s == 0) {
        bouton.InfoBulle = (bouton.Enabled ? "" : "&") + BoutonDemolirEtiquette;
        return;
    }
    if (i >= TypesBoutonsConstruire.size()) return;
    const int16_t b = TypesBoutonsConstruire[i];
    const int64_t epoque = Fief.Epoque;
    const std::string CR = "\r";
    // "&(what it has / price)" in red when it cannot pay, "(price)" when it can.
    const auto prix = [](double a, double prix, const std::string& unite) {
        // The carried amount is cut down to a whole number: 19.9 against a price of 20 reads 19 /
        // 20, which shows why the building is refused.
        return (prix > a ? "&(" + TexteNombre(ostra::Int(a)) + " / " : std::string("(")) + TexteNombre(prix) + " " + unite + ")";
    };
    std::string texte = p.Batiment_Nom(b);
    const int64_t noEpoque = p.Batiment_NoEpoque(b);
    // The fief's epoch is compared with the building's number less one. A building of epoch 3
    // needs Fief.Epoque at 2 or more; at 1 the missing epoch's name is added in red.
    if (epoque < noEpoque - 1) texte += CR + "&(" + p.Epoque_Nom(static_cast<int16_t>(noEpoque - 1)) + ")";
    const double argent = p.Batiment_PrixArgent(b);
    if (argent > 0) texte += CR + prix(Perso.Definir_Argent(), argent, p.EtiquettePieces);
    for (int16_t r = 0; r < p.NombreRessources; ++r) {
        const double q = p.Batiment_PrixRessource(b, r);
        if (q > 0) texte += CR + prix(Perso.Definir_ressources(r), q, ostra::Replier(p.Ressources_Nom(r)));
    }
    if (p.Batiment_Empereur(b) && !Perso.Empereur) texte += CR + "&" + p.EtiquetteBatimentEmpereur;
    texte += CR + p.Batiment_Description(b);
    if (p.Batiment_Fabrique(b) && Duree > 0) {
        // At least one object is shown as soon as the wait is over, even when Duree is still below
        // 1.
        const int64_t montres = std::max<int64_t>(1, static_cast<int64_t>(ostra::Int(Duree)));
        for (int16_t k = 0; k < p.Batiment_NombreObjetsFabriques(b) && k < montres; ++k) {
            const int16_t o = p.Batiment_ObjetFabrique(b, k);
            std::string ligne = "- " + p.Objet_NomPluriel(o);
            bool rouge = false, premier = true;
            for (int16_t r = 0; r < p.NombreRessources; ++r) {
                const double q = p.Objet_PrixRessources(o, r);
                if (q <= 0) continue;
                const double porte = Perso.Definir_ressources(r);
                // The first resource opens the bracket and the next ones follow a comma; an object
                // that costs nothing gets no brackets at all.
                ligne += premier ? " (" : ", ";
                premier = false;
                if (q > porte) rouge = true;
                // Shows the price alone when enough is carried, otherwise carried over needed:
                // with 2 units for a price of 3, it reads 2/3.
                ligne += (q <= porte ? TexteNombre(q) : TexteNombre(ostra::Int(porte)) + "/" + TexteNombre(q)) + " " +
                         p.Ressources_Nom(r);
            }
            if (!premier) ligne += ")";
            if (epoque < int64_t{p.Objet_Epoque(o)} - 1) {
                ligne += " (" + p.Epoque_Nom(static_cast<int16_t>(p.Objet_Epoque(o) - 1)) + ")";
                rouge = true;
            }
            // The mark must open the line, so it is decided only once all resources and the epoch
            // have been looked at. One shortage turns the whole line red.
            texte += CR + (rouge ? "&" : "") + ligne;
        }
    }
    bouton.InfoBulle = texte;
}

// ---- 10. Equipment set binding: Ctrl and a key of the digit row bind every equipped object.

void ClsInterface::Section_Equipement_Raccourcis(AppelSouris& a) {
    if (!a.Ctrl || a.Touche < 2 || a.Touche > 11) return;
    // Touche 2 to 11 becomes 1 to 10, then is moved by the page: with 10 keys on page 1, Touche 4
    // gives shortcut 13.
    const int64_t n = int64_t{RaccourciObjetsPage} * Nombre_Touches_Objets() + a.Touche - 1;
    for (int16_t e = 0; e < a.Perso.Nombre_Objets_Equipes(); ++e) {
        // The binding goes by object type, so another object of the same type will answer to the
        // same key.
        if (a.Perso.Objet_Equipes_Actif(e)) Touches_Raccourci_Objets(a.Perso.Objet_Equipes_Type(e), ostra::Borner16(n));
    }
    ActualiserRaccourciObjets = true;
}

// ---- 13. The movement and order bar.

void ClsInterface::Section_Deplacement(AppelSouris& a) {
    for (size_t k = 0; k < BoutonsDeplacement.size(); ++k) {
        ClsIntBouton& b = BoutonsDeplacement[k];
        if (!b.Visible || !a.Sur(b.PositionX, b.PositionY, AffBoutonsDeplacement.Largeur, AffBoutonsDeplacement.Hauteur))
            continue;
        // The button looks pressed for as long as the left button is held over it.
        b.Enabled = a.CliqueEnfonceGauche;
        // Called on hover as well as on a click, since it also sets a.NoBouton; each order inside
        // tests the click for itself.
        Action_Deplacement(a, static_cast<int16_t>(k));
        if (a.Clic()) {
            Ajouter_Effet_Clique(a);
        } else {
            // The buttons of resources 1 to 8 tell what is carried of theirs; one past the terrain's
            // resources keeps its label alone.
            if (k >= 2 && k <= 9 && static_cast<int32_t>(k) - 2 < a.Parametres.NombreTerrainRessource) {
                const int16_t r = a.Parametres.TerrainRessources_TypeRessource(static_cast<int16_t>(k - 2));
                // Composed from the stored label and not from b.InfoBulle, otherwise the amounts
                // would be added again on each pass.
                b.InfoBulle = (k < BoutonsDeplacementInfoBulle.size() ? BoutonsDeplacementInfoBulle[k] : std::string()) +
                              EcrivainInterfaceSouris.Caractere_RetourLigne() + a.Parametres.Ressources_Nom(r) + " : " +
                              TexteNombre(ostra::Int(a.Perso.Definir_ressources(r))) + " / " +
                              TexteNombre(a.Perso.Definir_MaxRessources(r));
            }
            b.Afficher_Info_Bulle(a.x(), a.y(), EcrivainInterfaceSouris, a.SurfBack, false);
        }
        a.Resultat = true;
        CurseurSurBoutonsDeplacement = true;
        return;
    }
}

void ClsInterface::Action_Deplacement(AppelSouris& a, int16_t k) {
    const ClsJeuPerso& p = a.Perso;
    const int32_t n = p.Numero;
    const bool vivant = p.Vivant();
    const bool clic = a.Clic();
    // The dialogue functions work on this copy, so what they do to it does not reach the caller's
    // list.
    ostra::CollectionValeurs<int32_t> selection("SoldatsSelectionnes");
    for (int32_t s : a.SoldatsSelectionnes) selection.Add(s);
    const bool mod = a.CliqueDroit || a.Ctrl || a.Alt || a.Shift;
    if (k == 0) {
        a.NoBouton = 200;
    } else if (k == 1) {
        // A dead character keeps this button only when its house has Service at 1.
        a.NoBouton = (vivant || a.SaMaison.Service == 1) ? 101 : 999;
    } else if (k <= 17) {
        a.NoBouton = 999;
    }
    if (k >= 2 && k <= 9) {
        // Button 2 stands for terrain resource 0 and button 9 for resource 7. Only a left click
        // gives the order.
        if (a.CliqueGauche && vivant) ModCommandes::Commande_Aller_Ressource_Proche(n, static_cast<int16_t>(k - 2));
    } else if (k == 10) {
        // The three attack buttons share one pattern: a selected army receives a target worked out
        // for the character, otherwise the character alone gets the order for the nearest target,
        // with the modifier keys passed along.
        if (clic && vivant) {
            if (a.ArmeeSelectionnee)
                ModDialogue::Attaquer_Perso_Selection(p, selection, a.Cible_Perso(n));
            else
                ModCommandes::Commande_Attaquer_Perso_Proche(n, mod, a.Ctrl, a.Shift, a.Alt);
        }
    } else if (k == 11) {
        if (clic && vivant) {
            if (a.ArmeeSelectionnee)
                ModDialogue::Attaquer_Maison_Selection(p, selection, a.Cible_Maison(n));
            else
                ModCommandes::Commande_Attaquer_Maison_Proche(n, mod, a.Ctrl, a.Shift, a.Alt);
        }
    } else if (k == 12) {
        if (clic && vivant) {
            if (a.ArmeeSelectionnee)
                ModDialogue::Attaquer_Chateau_Selection(p, selection, a.Cible_Chateau(n));
            else
                ModCommandes::Commande_Attaquer_Chateau_Proche(n, mod, a.Ctrl, a.Shift, a.Alt);
        }
    } else if (k == 13) {
        if (clic && vivant) ModCommandes::Commande_Ramasser_Tresor_Proche(n);
    } else if (k == 14) {
        // Sends the opposite of the current setting. Unlike the attacks, it does not require a
        // living character.
        if (clic) ModCommandes::Commande_IA(n, !p.IA);
    } else if (k == 15) {
        if (clic && vivant && FenetreConfirmation)
            FenetreConfirmation->Afficher_Fenetre(1, MessageConfirmationAttaquer, a.DecalageX, a.DecalageY, a.Largeur,
                                                  a.Hauteur);
    } else if (k == 16) {
        // A left click stops the selected army, or the character when there is none. A right click
        // addresses the soldiers in both cases, with the army flag passed as false.
        if (a.CliqueGauche) {
            if (a.ArmeeSelectionnee && vivant)
                ModDialogue::Arreter_Soldats(n, a.ArmeeSelectionnee, selection);
            else
                ModCommandes::Commande_Arreter(n);
        } else if (a.CliqueDroit && vivant) {
            ModDialogue::Arreter_Soldats(n, false, selection);
        }
    } else if (k == 17) {
        if (a.CliqueGauche) ModCommandes::Commande_Placer_Formation(n, true);
    } else if (k >= 18) {
        if (a.CliqueGauche)
            Bouton_ChangerAttitude(static_cast<int16_t>(k - 18), p, a.ArmeeSelectionnee, a.SoldatsSelectionnes);
    }
}

// ---- 14. The info bar.

void ClsInterface::Section_Infos(AppelSouris& a) {
    // A negative count is raised to 0 before the conversion; as an unsigned size it would become
    // huge and no longer limit the loop.
    for (size_t k = 0; k < BoutonsInfos.size() && k < static_cast<size_t>(std::max<int16_t>(NombreBoutonsInfos, 0)); ++k) {
        if (k == 8 && !AfficherObjectifs) continue;
        ClsIntBouton& b = BoutonsInfos[k];
        if (!a.Sur(b.PositionX, b.PositionY, AffBoutonsInfos.Largeur, AffBoutonsInfos.Hauteur)) continue;
        if (a.Clic()) {
            Ajouter_Effet_Clique(a);
            // Actionner_Boutons_Infos flips the button and its window together, so nothing else
            // needs updating here.
            Actionner_Boutons_Infos(static_cast<int16_t>(k), a.NoJoueur);
        } else {
            b.Afficher_Info_Bulle(a.x(), a.y(), EcrivainInterfaceSouris, a.SurfBack, false);
        }
        a.Capturer();
        return;
    }
}

// ---- 15-16. The object shortcut bar and its page.

void ClsInterface::Section_Raccourcis(AppelSouris& a) {
    const int64_t touches = Nombre_Touches_Objets();
    for (size_t k = 0; k < BoutonsRaccourciObjets.size() && k < static_cast<size_t>(std::max<int16_t>(NombreRaccourciObjets, 0)); ++k) {
        ClsIntBouton& b = BoutonsRaccourciObjets[k];
        if (!Dans_Zone_Joueur(b.PositionX, b.PositionY, AffBoutonsRaccourci.Largeur, AffBoutonsRaccourci.Hauteur) ||
            !a.Sur(b.PositionX, b.PositionY, AffBoutonsRaccourci.Largeur, AffBoutonsRaccourci.Hauteur))
            continue;
        // The number already includes the page: with 10 keys, the first button of page 2 is
        // shortcut 21.
        const int16_t N = ostra::Borner16(int64_t{RaccourciObjetsPage} * touches + static_cast<int64_t>(k) + 1);
        if (a.CliqueDroit) {
            Ajouter_Effet_Clique(a);
            // Frees the key from every type bound to it. 0 can mean unbound because shortcut
            // numbers start at 1.
            for (auto& t : TouchesRaccourciObjets)
                if (t == N) t = 0;
            ActualiserRaccourciObjets = true;
        } else if (a.CliqueGauche && a.Perso.ObjetSelectionne == -1) {
            Ajouter_Effet_Clique(a);
            // Shift and Alt are passed as false on purpose: N already counts the page. With 10
            // keys and Alt held, button 3 is 13, and passing Alt would look for 23.
            Raccourcis_Objets_Equiper(N, a.Perso, false, false, false);
            ActualiserRaccourciObjets = true;
        } else if (a.CliqueGauche) {
            Ajouter_Effet_Clique(a);
            // An object picked up beforehand is bound to the key instead of being used. The
            // selection is read first and cancelled afterwards.
            Touches_Raccourci_Objets(a.Perso.ObjetSelectionne, N);
            ModCommandes::Commande_Annuler_ObjetSelectionne(a.Perso.Numero);
            ActualiserRaccourciObjets = true;
        } else {
            std::string texte = BoutonRaccourciObjetEtiquette + "(" + (a.Alt ? "Alt+" : a.Shift ? "Maj+" : "") +
                                std::to_string(k + 1) + ")";
            // Lists each type bound to the key, including those no longer carried, which are
            // marked in red.
            for (size_t t = 0; t < TouchesRaccourciObjets.size(); ++t) {
                if (TouchesRaccourciObjets[t] != N) continue;
                const int16_t type = static_cast<int16_t>(t);
                const int16_t porte = a.Perso.Objet_NombreType(type);
                texte += "#" + std::string(porte == 0 ? "&" : "") + "- " +
                         (porte > 1 ? a.Parametres.Objet_NomPluriel(type) : a.Parametres.Objet_Nom(type));
            }
            b.InfoBulle = texte;
            b.Afficher_Info_Bulle(a.x(), a.y(), EcrivainInterfaceSouris, a.SurfBack, false);
        }
        a.Capturer();
        return;
    }
}

void ClsInterface::Section_Page_Raccourcis(AppelSouris& a) {
    // Page 1 for Alt and 2 for Shift match the offsets used in Raccourcis_Objets_Equiper, with the
    // same priority to Alt. Releasing the keys brings page 0 back.
    const int16_t page = a.Alt ? 1 : a.Shift ? 2 : 0;
    // Without this test the bar would be rebuilt on each pass, even with no key changed.
    if (page == RaccourciObjetsPage) return;
    RaccourciObjetsPage = page;
    ActualiserRaccourciObjets = true;
}

// ---- 17. The temporary-effect bar.

void ClsInterface::Section_Effets_Temporaires(AppelSouris& a) {
    const ClsJeuPerso& p = a.Perso;
    // Effects are numbered from 1 and their buttons from 0. The second bound covers the time when
    // an effect has started and Positionner_EffetsTemporaires has not yet given it a button.
    for (int16_t i = 1; i <= p.Nombre_EffetsTemp() && static_cast<size_t>(i) <= BoutonsEffetsTemporaires.size(); ++i) {
        const ClsIntBouton& b = BoutonsEffetsTemporaires[static_cast<size_t>(i - 1)];
        if (!Dans_Zone_Joueur(b.PositionX, b.PositionY, AffBoutonsRaccourci.Largeur, AffBoutonsRaccourci.Hauteur) ||
            !a.Sur(b.PositionX, b.PositionY, CelluleIcone, CelluleIcone))
            continue;
        const int16_t type = p.Definir_EffetTemp_Numero(i);
        if (a.CliqueDroit) {
            Ajouter_Effet_Clique(a);
            // The click effect shows in either case, but an effect whose object type forbids
            // cancelling stays in place.
            if (!a.Parametres.Objet_EffetAnnulationImpossible(type)) ModCommandes::Commande_EffetTemp_Effacer(p.Numero, i);
        } else if (a.CliqueGauche) {
            Ajouter_Effet_Clique(a);
            // Equips each active inventory object whose Apparence equals the effect's number, not
            // just the first one found.
            for (int16_t j = 0; j < p.Nombre_Objets_Inventaire(); ++j)
                if (p.Objet_Inventaire_Actif(j) && p.Objet_Inventaire_Apparence(j) == type)
                    ModCommandes::Commande_Objet_Equiper(p.Numero, j, true);
        } else if (Fenetres.size() > 4) {
            // The object's description with the effect's time left, drawn by the inventory window.
            Fenetres[4].BoutonObjets_Afficher_InfoBulle(0, p, a.Maison, a.Parametres, a.x(), a.y(), EcrivainInterfaceSouris, a.SurfBack, true, type,
                                                        p.Definir_EffetTemp_Duree(i), i);
        }
        a.Capturer();
        return;
    }
}

// ---- 18. The status bars.

void ClsInterface::Section_Barres_Statut(AppelSouris& a) {
    const ClsJeuPerso& p = a.Perso;
    for (size_t i = 0; i < BoutonsBarresStatut.size() && i < 4; ++i) {
        ClsIntBouton& barre = BoutonsBarresStatut[i];
        if (!a.Sur(barre.PositionX, barre.PositionY, barre.Largeur, barre.Hauteur)) continue;
        const int16_t b = static_cast<int16_t>(i);
        // Both arrays follow the order of the bars: life, energy, magic, morale. The index also
        // names the bar in the recovery functions, so the order must not change in one place
        // alone.
        const double valeurs[4] = {p.Definir_Vie(), p.Definir_Energie(), p.Definir_Magie(), p.Definir_Moral()};
        const double maxima[4] = {p.Definir_MaxVie(), p.Definir_MaxEnergie(), p.Definir_MaxMagie(), p.Definir_MaxMoral()};
        if (a.CliqueDroit) {
            Ajouter_Effet_Clique(a);
            // A right click turns automatic recovery on or off for this bar and leaves its
            // threshold alone.
            AutoRecuperation_Carac(b, !AutoRecuperation_Carac(b));
        } else if (a.CliqueGauche) {
            if (p.Vivant()) {
                Ajouter_Effet_Clique(a);
                // No order is sent for a full bar or when the recovery order is not allowed at
                // this moment.
                if (valeurs[i] < maxima[i] && ModCommandes::Permise(29, p.Numero, ModCommandes::Texte(int32_t{b})))
                    ModCommandes::Commande_Recuperer(p.Numero, b);
            }
        } else {
            // The wheel is handled before the tooltip, so the text shows the threshold just set.
            if (a.Z != 0) Molette_Barre_Statut(a, b);
            const ClsIntBouton* curseur = i < BoutonsSeuilsBarresStatut.size() ? &BoutonsSeuilsBarresStatut[i] : nullptr;
            // The threshold's own tooltip needs automatic recovery to be on and the cursor to be
            // on its marker; elsewhere on the bar the current value is shown.
            if (AutoRecuperation_Carac(b) && curseur && a.Sur(curseur->PositionX, curseur->PositionY, curseur->Largeur, curseur->Hauteur)) {
                ClsIntBouton& c = BoutonsSeuilsBarresStatut[i];
                const double pc = AutoRecuperation_CaracPcent(b);
                c.InfoBulle = BarresStatutSeuilMessage1 + "->" + TexteNombre(ostra::Int(pc * maxima[i])) + " / " +
                              TexteNombre(maxima[i]) + " (" + TexteNombre(ostra::Int(pc * 100)) + "%)" +
                              BarresStatutSeuilMessage2;
                c.Afficher_Info_Bulle(a.x(), a.y(), EcrivainInterfaceSouris, a.SurfBack, false);
            } else {
                barre.InfoBulle = Formater(valeurs[i], BarresStatutFormatCarac) + " / " + TexteNombre(maxima[i]);
                barre.Afficher_Info_Bulle(a.x(), a.y(), EcrivainInterfaceSouris, a.SurfBack, false);
            }
        }
        CurseurSurBarreStatut = true;
        a.Capturer();
        return;
    }
}

void ClsInterface::Molette_Barre_Statut(AppelSouris& a, int16_t b) {
    // A small movement of a fine wheel counts as one notch.
    if (a.Z > -3 && a.Z < 0) a.Z = -120;
    if (a.Z > 0 && a.Z < 3) a.Z = 120;
    // Turning the wheel also switches automatic recovery on, since a threshold has no use without
    // it.
    AutoRecuperation_Carac(b, true);
    // 120 is one notch and moves the threshold by 2.5 points: from 0.5, one notch up gives 0.525,
    // rounded below to 0.53.
    double seuil = static_cast<double>(AutoRecuperation_CaracPcent(b)) + ostra::Int(a.Z / 120.0) * 0.025;
    // Two decimals as the number format "0.00" gives them: on the value's 15 significant digits, halves
    // away from zero (0.5 + 3 × 0.025 is 0.58, not the 0.57 its binary value would round to).
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.15g", seuil * 100);
    seuil = std::round(std::strtod(texte, nullptr)) / 100;
    // Keeps the threshold a share of the maximum, from 0 to 1, however far the wheel is turned.
    if (seuil < 0)
        seuil = 0;
    else if (seuil > 1)
        seuil = 1;
    AutoRecuperation_CaracPcent(b, static_cast<float>(seuil));
    // Places the cursor's X on the threshold marker, which Section_Barres_Statut tests right
    // after. Bars without a marker leave it alone.
    if (static_cast<size_t>(b) < BoutonsSeuilsBarresStatut.size())
        a.X = static_cast<float>(BoutonsSeuilsBarresStatut[static_cast<size_t>(b)].PositionX);
}

// ---- 19. The frame's borders.

void ClsInterface::Section_Bordures(AppelSouris& a) {
    // Runs last and only ever sets the result to true, so it cannot undo what another part took.
    // The limits belong to the border: with a width of 800 and a right border of 10, X = 790
    // already counts.
    if (a.X <= BordureGauche || a.X >= static_cast<float>(int64_t{LargeurEcran} - BordureDroite) || a.Y <= BordureHaut ||
        a.Y >= static_cast<float>(int64_t{HauteurEcran} - BordureBas))
        a.Resultat = true;
}
