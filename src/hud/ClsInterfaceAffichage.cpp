// Drawing one frame of a HUD: the frame, the status bars and the epoch banner, the button bars, the
// notices, the windows, the yes/no box; the gauge every bar of the game is drawn with; window drags.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuRessources.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/ClsIntMessage.h"
#include "render/BarreStatut.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

constexpr uint32_t Blanc = 0xFFFFFF;
constexpr uint32_t Noir = 0;

// One shared writer for the text drawn here, also handed to the window pages and the yes/no box.
// The calls ending in "0, false" come after a SetForeColor; those ending in "true" pass their
// colour as an argument.
const ClsIntMessage Ecrivain;

// Colours are kept as signed integers while the surface takes unsigned ones. The conversion is
// modulo 2^32, so the bits stay the same: -1 becomes 0xFFFFFFFF.
uint32_t C(int32_t couleur) { return static_cast<uint32_t>(couleur); }
int32_t Arrondi(double v) { return ostra::VersEntier32(v); }
// Rounds towards minus infinity, not towards zero: 99.9 gives 99 and -0.5 gives -1. The value must
// be finite and fit in 64 bits, otherwise the cast is undefined.
int64_t PartieEntiere(double v) { return static_cast<int64_t>(std::floor(v)); }

// A real as the game shows a number: whole values without decimals, others in the fewest digits.
std::string NombreInterfaceAffichage(double v) { return ostra::AfficherNombre(v); }

}  // namespace

// --- The gauge ---

void ClsInterface::Afficher_Barre_Statut(double Min1, double Min2, double Max, int32_t PositionX, int32_t PositionY,
                                         ostra::Surface& SurfBack, int32_t Largeur, int32_t Hauteur, int32_t Couleur,
                                         bool Vertical) const {
    // The ostra:: prefix is required: without it the name would resolve to this member, which
    // would call itself without end.
    ostra::Afficher_Barre_Statut(Min1, Min2, Max, PositionX, PositionY, SurfBack, Largeur, Hauteur, Couleur, Vertical);
}

// Draws with the pen colour the caller has set: a box widened by the border thickness on all four
// sides, then a mark of that thickness at PCent of the width. PCent is a fraction, not a
// percentage. With X 10, width 100, thickness 2 and PCent 0.5, the box runs from 8 to 112 and the
// mark from 60 to 62.
void ClsInterface::Afficher_Contour_Barre_Statut(int32_t PositionX, int32_t PositionY, int32_t Largeur, int32_t Hauteur,
                                                 float PCent, ostra::Surface& SurfBack) const {
    const int32_t c = BarresStatutContourEpaisseur;
    SurfBack.DrawBox(PositionX - c, PositionY - c, PositionX + Largeur + c, PositionY + Hauteur + c);
    const double m = PositionX + static_cast<double>(Largeur) * static_cast<double>(PCent);
    SurfBack.DrawBox(Arrondi(m), PositionY, Arrondi(m + c), PositionY + Hauteur);
}

// Frames a service gauge while the automatic use of services is on, the same flag
// Actions_Automatiques tests before it sends the order. The fraction 1.0 puts the mark against the
// right end of the bar.
void ClsInterface::Encadrer_Service_Auto(int32_t X, int32_t Y, int32_t Largeur, int32_t Hauteur, ostra::Surface& SurfBack) const {
    if (!AutoBatimentService) return;
    SurfBack.SetForeColor(BarresStatutContourCouleur2);
    Afficher_Contour_Barre_Statut(X, Y, Largeur, Hauteur, 1.0F, SurfBack);
    // The pen is left black, not put back to the colour it had before the call.
    SurfBack.SetForeColor(0);
}

// --- Status bars and epoch banner ---

void ClsInterface::Afficher_Barres_Statut(const ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
                                          ostra::Surface& SurfBack) const {
    // The label is a reference into Parametres, which costs no copy but means a Barre must not
    // outlive that object. The three reals go to the gauge in the order current value, present
    // limit, absolute maximum.
    struct Barre {
        int16_t x, y;
        const std::string& etiquette;
        double valeur, total, maximum;
    };
    // Life alone is capped at its present limit before it reaches the gauge. With Vie 120 and
    // Definir_Vie() 100 the gauge receives 100.
    const double vie = Perso.Vie > Perso.Definir_Vie() ? Perso.Definir_Vie() : Perso.Vie;
    const Barre barres[4] = {
        {ViePositionX, ViePositionY, Parametres.EtiquetteVie, vie, Perso.Definir_Vie(), Perso.Definir_MaxVie()},
        {EnergiePositionX, EnergiePositionY, Parametres.EtiquetteEnergie, Perso.Energie, Perso.Definir_Energie(), Perso.Definir_MaxEnergie()},
        {MagiePositionX, MagiePositionY, Parametres.EtiquetteMagie, Perso.Magie, Perso.Definir_Magie(), Perso.Definir_MaxMagie()},
        {MoralPositionX, MoralPositionY, Parametres.EtiquetteMoral, Perso.Moral, Perso.Definir_Moral(), Perso.Definir_MaxMoral()},
    };
    // Uncapped values for the written score, in the same order as barres: the loop below reads
    // both arrays with one index, so they must be reordered together.
    const double courants[4] = {Perso.Vie, Perso.Energie, Perso.Magie, Perso.Moral};
    // Morale first, life last.
    for (int k = 3; k >= 0; --k) {
        const Barre& b = barres[k];
        const int32_t bx = b.x + BarresStatutDecalageX, by = b.y + BarresStatutDecalageY;
        SurfBack.SetForeColor(Noir);
        // A value below 0 is drawn as an empty gauge.
        Afficher_Barre_Statut(b.valeur <= 0 ? 0 : b.valeur, b.total, b.maximum, bx, by, SurfBack, BarresStatutLargeur,
                              BarresStatutHauteur, 0, false);
        // The gauge was drawn with a black pen; the label that follows takes the pen colour, hence
        // the change to white.
        SurfBack.SetForeColor(Blanc);
        Ecrivain.Afficher(b.x, b.y, b.etiquette + " :", SurfBack, 0, false);
        if (AfficherBarresStatutScore) {
            // The current value is cut down to a whole number while the maximum keeps its
            // decimals: 37.9 out of 50.5 reads "37 / 50.5".
            const std::string score = std::to_string(PartieEntiere(courants[k])) + " / " + NombreInterfaceAffichage(b.maximum);
            // Right-aligns the score by estimate: the start moves left by the number of characters
            // times a configured width. Eight characters at 6 pixels start 48 pixels left of the
            // anchor, so the text ends near it whatever its length.
            Ecrivain.Afficher(Arrondi(bx + BarresStatutScoreDecalageX -
                                      static_cast<double>(ostra::NombreCaracteres(score)) * static_cast<double>(BarresStatutScoreLargeurTexte)),
                              by + BarresStatutScoreDecalageY, score, SurfBack, BarresStatutScoreCouleur, true);
        }
    }
    // The outlines come in a second pass, over the finished gauges. The order life, energy, magic,
    // morale is also the index AutoRecuperation_Carac takes, and the one Actions_Automatiques uses
    // for its recovery orders, so it must not change in one place alone.
    const int16_t xs[4] = {ViePositionX, EnergiePositionX, MagiePositionX, MoralPositionX};
    const int16_t ys[4] = {ViePositionY, EnergiePositionY, MagiePositionY, MoralPositionY};
    for (int16_t k = 0; k < 4; ++k) {
        const bool actif = AutoRecuperation_Carac(k);
        SurfBack.SetForeColor(C(actif ? BarresStatutContourCouleur2 : BarresStatutContourCouleur1));
        // With automatic recovery on, the mark stands at the chosen fraction of the bar. With it
        // off, 100.0f is a fraction too and sends the mark a hundred bar widths to the right, away
        // from the gauge.
        Afficher_Contour_Barre_Statut(xs[k] + BarresStatutDecalageX, ys[k] + BarresStatutDecalageY, BarresStatutLargeur,
                                      BarresStatutHauteur, actif ? AutoRecuperation_CaracPcent(k) : 100.0f, SurfBack);
    }
}

// The banner is built around the centre EpoquePositionX: 180 pixels wide, 90 on either side. The
// background goes first, as a progress gauge or a black box, then the epoch name over it, then the
// emperor's gauge and title just below.
void ClsInterface::Afficher_Epoque(const ClsJeuFief& Fief, const ClsJeuParam& Parametres, ostra::Surface& SurfBack) const {
    const int32_t a = EpoquePositionX, b = EpoquePositionY;
    SurfBack.SetForeColor(C(EpoqueCouleur));
    const std::string nom = Parametres.Epoque_Nom(Fief.Epoque);
    if (Fief.ChangerEpoque) {
        // The full length of the change is the duration of the epoch being entered, hence the + 1,
        // scaled by the speed coefficient. TempsChangementEpoque is read as the time left: with a
        // length of 600 and 150 left, the gauge shows 450 out of 600.
        const double max = static_cast<double>(Parametres.VitesseEpoque_Coef()) *
                           static_cast<double>(Parametres.Epoque_Duree(static_cast<int16_t>(Fief.Epoque + 1)));
        Afficher_Barre_Statut(max - Fief.TempsChangementEpoque, 0, max, a - 90, b - 4, SurfBack, 180, 22, 0xFFFFFF, false);
    } else {
        SurfBack.SetFillColor(Noir);
        SurfBack.SetFillStyle(ostra::RemplissagePlein);
        SurfBack.DrawBox(a - 90, b, a + 90, b + 18);
        // The fill style goes back to transparent because it stays on the surface: later boxes,
        // such as the gauge outlines, would otherwise be drawn filled and hide what they surround.
        SurfBack.SetFillStyle(ostra::RemplissageTransparent);
    }
    SurfBack.SetForeColor(C(EpoqueCouleur));
    // Centres the name by estimate, at 6.5 pixels a character: ten characters count as 65 pixels
    // and start 32.5 left of the centre.
    Ecrivain.Afficher(Arrondi(a - static_cast<double>(ostra::NombreCaracteres(nom)) * 6.5 / 2), b, nom, SurfBack, 0, false);
    // A negative number means the fief has no emperor. Personnage may also give null for a number
    // it cannot resolve; in both cases the lower half of the banner is left out.
    if (const ClsJeuPerso* empereur = Fief.Empereur >= 0 ? Personnage(Fief.Empereur) : nullptr) {
        const ClsJeuPerso& e = *empereur;
        const std::string titre = Parametres.Epoque_EmpereurNom(Fief.Epoque, e.Feminin) + " " + e.Nom;
        // Same cap as for the character's own life bar, so the gauge does not pass the present
        // limit.
        const double vie = e.Vie > e.Definir_Vie() ? e.Definir_Vie() : e.Vie;
        Afficher_Barre_Statut(vie <= 0 ? 0 : vie, e.Definir_Vie(), e.Definir_MaxVie(), a - 90, b + 17, SurfBack, 180, 18, 0,
                              false);
        SurfBack.SetForeColor(C(EpoqueCouleur));
        Ecrivain.Afficher(Arrondi(a - static_cast<double>(ostra::NombreCaracteres(titre)) * 6.5 / 2), b + 17, titre, SurfBack, 0, false);
    }
}

// --- Button bars ---

void ClsInterface::Actualiser_BoutonsConstruire(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                                const ClsJeuFief& Fief, const ClsJeuParam& Parametres) {
    // Button 0 is written without a further test below, so an empty list has to leave here.
    if (EtatsBoutonsConstruire.empty()) return;
    // A house of one of its own soldiers: its owner is led by the character.
    const ClsJeuPerso* proprietaire = Perso.DansUneMaison && Perso.IndiceMaison >= 0 ? Personnage(Perso.IndiceMaison) : nullptr;
    // NumeroChef of the house's owner is compared with the character's number. A null owner, when
    // the character is in no house or the owner is not found, counts as false.
    const bool chezUnDesSiens = proprietaire && proprietaire->NumeroChef == Perso.Numero;
    EtatsBoutonsConstruire[0] = (Maison.Visible() || chezUnDesSiens) ? 1 : 0;
    // Starts at 1 because button 0 follows the rule above and not a building type. Both sizes
    // bound the loop, since the states and the types are separate lists.
    for (size_t i = 1; i < EtatsBoutonsConstruire.size() && i < TypesBoutonsConstruire.size(); ++i) {
        const int16_t t = TypesBoutonsConstruire[i];
        // State 2 marks a type whose epoch is still too far off, whatever the character can
        // afford. For a type of epoch number 3 it holds while Fief.Epoque is 0 or 1; from 2 on,
        // the state is 1 if a living character can build it and 0 otherwise.
        if (Fief.Epoque < Parametres.Batiment_NoEpoque(t) - 1) EtatsBoutonsConstruire[i] = 2;
        else EtatsBoutonsConstruire[i] = Perso.Vivant() && Perso.PeutConstruire_Maison(t, Parametres) ? 1 : 0;
    }
}

// The states drawn are those left by the last Actualiser_BoutonsConstruire, which ActualiserLent
// runs about once a game second, so a button can lag a little behind the character's means.
void ClsInterface::Afficher_BoutonsConstruire(ostra::Surface& SurfBack) {
    // Positions, images and states are parallel lists read with one index; the shortest sets the
    // limit, so a missing entry drops a button instead of reading past the end.
    const size_t n = std::min({BoutonsConstruire.size(), AffBoutonsConstruire.size(), EtatsBoutonsConstruire.size()});
    for (size_t i = 0; i < n; ++i)
        AffBoutonsConstruire[i].Afficher(BoutonsConstruire[i].PositionX, BoutonsConstruire[i].PositionY, 0,
                                         EtatsBoutonsConstruire[i], SurfBack, true, false, 0);
}

// Besides drawing, this refreshes the Visible flag of the movement buttons. It runs from Afficher
// only while AfficherBoutonsDeplacement is set; otherwise the flags keep their last value.
void ClsInterface::Afficher_BoutonsDeplacement(const ClsJeuPerso& Perso, bool ArmeeSelectionnee, ostra::Surface& SurfBack) {
    const EtatJeu& etat = ostra::Etat();
    const bool chateau = etat.Chateaux.Contient(Perso.NumeroFief) && etat.Chateaux(Perso.NumeroFief).Visible();
    const bool maison = etat.Maisons.Contient(Perso.Numero) && etat.Maisons(Perso.Numero).Visible();
    for (size_t i = 0; i < BoutonsDeplacement.size(); ++i) {
        const int64_t k = static_cast<int64_t>(i);
        ClsIntBouton& b = BoutonsDeplacement[i];
        // Button 0 needs a visible castle of the fief, button 1 a visible house of the character,
        // and those from 17 on at least one soldier. From NombreBoutonsDeplacement on, a selected
        // army is needed as well.
        const bool cache = (k == 0 && !chateau) || (k == 1 && !maison) || (k >= 17 && Perso.NombreSoldats <= 0) ||
                           (k >= NombreBoutonsDeplacement && !ArmeeSelectionnee);
        b.Visible = !cache;
        if (cache) continue;
        // The image row normally tells whether the button is enabled. Button 14 shows instead
        // whether the character is in automatic mode, and button 17 takes the formation number
        // itself as its row, so the image needs a row for each formation in use.
        const int16_t ligne = k == 14 ? (Perso.IA ? 1 : 0) : k == 17 ? Perso.Formation : (b.Enabled ? 1 : 0);
        AffBoutonsDeplacement.Afficher(b.PositionX, b.PositionY, static_cast<int32_t>(k), ligne, SurfBack, false, false, 0);
    }
    // The number of soldiers is written one interval above the first army button, whether or not
    // the army is selected. The size test protects the index when the layout has no such button.
    if (Perso.NombreSoldats > 0 && static_cast<size_t>(NombreBoutonsDeplacement) < BoutonsDeplacement.size()) {
        const ClsIntBouton& premier = BoutonsDeplacement[static_cast<size_t>(NombreBoutonsDeplacement)];
        SurfBack.SetForeColor(C(MessageModeAutoCouleur));
        Ecrivain.Afficher(premier.PositionX, premier.PositionY - BoutonDeplacementIntervalY,
                          "Nb:#" + std::to_string(Perso.NombreSoldats), SurfBack, 0, false);
    }
}

void ClsInterface::Afficher_BoutonsInfos(ostra::Surface& SurfBack) {
    for (size_t k = 0; k < BoutonsInfos.size(); ++k) {
        const ClsIntBouton& b = BoutonsInfos[k];
        int16_t ligne = b.Enabled ? 1 : 0;
        // Button 8, the objectives, is left out when the interface does not show them. While
        // ObjectifsClignotement is set it takes row 2, unless the button is enabled, in which case
        // it keeps row 1.
        if (k == 8) {
            if (!AfficherObjectifs) continue;
            if (ObjectifsClignotement && !b.Enabled) ligne = 2;
        }
        AffBoutonsInfos.Afficher(b.PositionX, b.PositionY, static_cast<int32_t>(k), ligne, SurfBack, BoutonInfosTransparents,
                                 false, 0);
    }
}

void ClsInterface::Afficher_BoutonsMenu(ostra::Surface& SurfBack) {
    // The menu is open while information button 7 is enabled. The size is tested first so that the
    // index is valid.
    if (BoutonsInfos.size() <= 7 || !BoutonsInfos[7].Enabled) return;
    const bool campagne = Partie_Campagne();
    // In a campaign entry 0 is dropped and the others are drawn one interval back, entry 1 taking
    // the place of entry 0. The stored positions do not change: anything that compares the mouse
    // with them must apply the same shift.
    for (size_t k = campagne ? 1 : 0; k < BoutonsMenu.size(); ++k) {
        const ClsIntBouton& b = BoutonsMenu[k];
        const int32_t x = campagne ? b.PositionX - BoutonMenuIntervalX : b.PositionX;
        const int32_t y = campagne ? b.PositionY - BoutonMenuIntervalY : b.PositionY;
        AffBoutonsMenu.Afficher(x, y, static_cast<int32_t>(k), b.MouseOver ? 1 : 0, SurfBack, BoutonMenuTransparents, false, 0);
    }
}

// --- Action line ---

std::string ClsInterface::Texte_Message_Action(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                               const ClsJeuParam& Parametres) const {
    const EtatJeu& etat = ostra::Etat();
    // Message numbers start at 1 while the list starts at 0. A number past the end gives an empty
    // text, so a short list of messages leaves a blank instead of reading out of bounds.
    const auto message = [this](size_t n) { return n >= 1 && n <= MessagesActions.size() ? MessagesActions[n - 1] : std::string(); };
    const int16_t a = Perso.Action;
    // Using a service has no numbered message: the line gives the stock of the house instead, both
    // figures cut down to whole numbers.
    if (a == 600) {
        return Parametres.Service_NomCompetence(Maison.Service) + " : " + std::to_string(PartieEntiere(Maison.Definir_Stock())) +
               " / " + std::to_string(PartieEntiere(Maison.MaxStock));
    }
    // Message 22 serves the action codes the switch does not list.
    size_t n = 22;
    switch (a) {
        case 0: n = 1; break;
        case 1: n = 2; break;
        case 2: n = 3; break;
        case 3: n = 4; break;
        case 6: n = 5; break;
        case 7: n = 6; break;
        case 100: n = 7; break;
        case 101: n = 8; break;
        case 102: n = 9; break;
        case 201: n = 10; break;
        case 202: n = 11; break;
        case 203: n = 12; break;
        case 204: n = 13; break;
        case 205: n = 14; break;
        case 206: case 207: n = 15; break;
        case 300: n = 16; break;
        case 301: n = 17; break;
        case 302: n = 18; break;
        case 400: n = 19; break;
        case 500: n = 20; break;
        default: break;
    }
    std::string texte = message(n);
    // The percentage appears while the house is below its maximum life and goes once it is
    // reached: 150 out of 200 adds " : 75%". Rounding down keeps 99.9 at 99%, so an unfinished
    // house never reads 100%.
    if (a == 6) {
        // A house of maximum 0 has no progress to show.
        if (Maison.Definir_Vie() < Maison.MaxVie && Maison.MaxVie > 0)
            texte += " : " + std::to_string(PartieEntiere(Maison.Definir_Vie() / Maison.MaxVie * 100)) + "%";
        return texte;
    }
    // Here the resource and the quantity carried replace the message rather than extend it. With
    // no current resource (negative number) the plain message is kept, as no later branch handles
    // these two codes.
    if ((a == 2 || a == 102) && Perso.RessourceCourante >= 0) {
        const int16_t r = Perso.RessourceCourante;
        return Parametres.Ressources_NomCompetence(r) + " : " + std::to_string(PartieEntiere(Perso.Definir_ressources(r))) +
               " / " + NombreInterfaceAffichage(Perso.Definir_MaxRessources(r));
    }
    // The branches that look up a resource, a house or a character test Contient before they
    // index. If the target is gone, the line falls back to the message alone.
    if (a == 3 && etat.Ressources.Contient(Perso.IndiceRessource)) {
        texte += " : " + etat.Ressources(Perso.IndiceRessource).Nom;
    } else if (a == 201 && etat.Maisons.Contient(Perso.IndiceMaison)) {
        texte += " : " + Parametres.Batiment_Nom(etat.Maisons(Perso.IndiceMaison).TypeBatiment);
    } else if (a == 300 && etat.Persos.Contient(Perso.IndicePerso)) {
        const ClsJeuPerso& cible = etat.Persos(Perso.IndicePerso);
        // A target without a name is shown by its race, in the form for its sex.
        const std::string nom = cible.Nom.empty() ? Parametres.Race_Nom(cible.Race, cible.Feminin, false) : cible.Nom;
        const double max = cible.Definir_MaxVie();
        texte += " : " + nom + " (" + Parametres.EtiquetteVie + ":" +
                 std::to_string(max > 0 ? PartieEntiere(cible.Definir_Vie() / max * 100) : 0) + "%)";
    } else if (a == 400) {
        // DureeRessurection is read as the percentage left: 30 shows as 70%.
        texte += " : " + std::to_string(PartieEntiere(100 - Perso.DureeRessurection)) + "%";
    } else if (a == 500) {
        // IndiceObjet is not an object number but a place in the list of what this type of
        // building makes; it has to be translated before the name and duration are looked up.
        const int16_t objet = Parametres.Batiment_ObjetFabrique(Maison.TypeBatiment, Perso.IndiceObjet);
        std::string nom = Parametres.Objet_Nom(objet);
        nom = ostra::Replier(nom);
        const double duree = Parametres.Objet_DureeFabrication(objet);
        texte += " " + nom + " : " + std::to_string(duree > 0 ? PartieEntiere(Perso.EtatFabricationObjet / duree * 100) : 0) + "%";
    }
    return texte;
}

// --- Windows ---

void ClsInterface::Afficher_Fenetres(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuBatiment& SaMaison,
                                     const ClsJeuBatiment& Chateau, const ClsJeuFief& Fief, const ClsJeuParam& Parametres, ostra::Surface& SurfBack, int32_t X, int32_t Y,
                                     int32_t Largeur, int32_t Hauteur) {
    // The visibility of window 0 is worked out again at each drawing, before the loop below and
    // the covering test read it. Its button must be enabled and the character in a castle or a
    // house. In a house the character must also be alive, unless the house has service 1.
    if (!Fenetres.empty() && !BoutonsInfos.empty()) {
        const bool dedans = Perso.DansUneMaison || Perso.DansSaMaison;
        Fenetres[0].Visible = BoutonsInfos[0].Enabled &&
                              (Perso.DansUnChateau || Perso.DansSonChateau || (Perso.Vivant() && dedans) || (Maison.Service == 1 && dedans));
    }
    // Indexed by window number, not by drawing order. The pointers refer to the interface's own
    // texts; window 1 is titled as a sale in a castle and as resources elsewhere.
    const std::string* titres[8] = {&TitreFenetreAchat, Perso.DansSonChateau || Perso.DansUnChateau ? &TitreFenetreVente : &TitreFenetreRessources,
                                    &TitreFenetreCaracteristiques, &TitreFenetreCompetences, &TitreFenetreInventaire,
                                    &TitreFenetreBestiaire, &TitreFenetreCarte, &TitreFenetreObjectifs};
    // A window lying wholly under one drawn after it is not drawn: its page would show through the
    // holes of the other's skin (the layout file puts several windows at one place).
    const auto couverte = [&](size_t rang) {
        // The caller must already have checked this window's number against both lists; only the
        // windows above it are checked here.
        const size_t i = static_cast<size_t>(OrdreFenetres[rang]);
        const ClsIntFenetre& f = Fenetres[i];
        const int64_t l = AffFenetres[i].Largeur, h = AffFenetres[i].Hauteur;
        for (size_t r = rang + 1; r < std::size(OrdreFenetres); ++r) {
            const size_t j = static_cast<size_t>(OrdreFenetres[r]);
            if (j >= Fenetres.size() || j >= AffFenetres.size() || !Fenetres[j].Visible) continue;
            const ClsIntFenetre& g = Fenetres[j];
            // Both corners must lie inside the upper window, edges included. A 100 by 80 window at
            // (10, 10) is covered by one of 120 by 100 at (0, 0), since 120 >= 110 and 100 >= 90.
            // Two of equal size at one place leave just the upper one. The sums are made in 64
            // bits so that they cannot overflow.
            if (g.PositionX <= f.PositionX && g.PositionY <= f.PositionY &&
                int64_t{g.PositionX} + AffFenetres[j].Largeur >= f.PositionX + l && int64_t{g.PositionY} + AffFenetres[j].Hauteur >= f.PositionY + h)
                return true;
        }
        return false;
    };
    // OrdreFenetres runs from the bottom window to the top one: whatever is drawn later covers
    // what came before.
    for (size_t rang = 0; rang < std::size(OrdreFenetres); ++rang) {
        const int16_t i = OrdreFenetres[rang];
        if (static_cast<size_t>(i) >= Fenetres.size() || static_cast<size_t>(i) >= AffFenetres.size()) continue;
        ClsIntFenetre& f = Fenetres[static_cast<size_t>(i)];
        if (!f.Visible || couverte(rang)) continue;
        ClsAffFenetre& skin = AffFenetres[static_cast<size_t>(i)];
        // The characteristics and skills gauges go under the skin and show through its holes.
        if (i == 2) f.Afficher_InfosCaracPerso1(*this, Perso, SurfBack);
        if (i == 3) f.Afficher_InfosCompetences1(*this, TabComp, SurfBack);
        int16_t image = 0;
        // Picks one of four images: 2 is added when the window is toggled and a living character
        // is at home, 1 for a female character. A woman at home with Bascule 1 gets image 3.
        if (i == 4) image = static_cast<int16_t>(((f.Bascule == 1 && Perso.DansSaMaison && Perso.Vivant()) ? 2 : 0) + (Perso.Feminin ? 1 : 0));
        skin.Afficher(f.PositionX, f.PositionY, SurfBack, image);
        // The contents are written after the skin, which would otherwise cover them.
        switch (i) {
            case 2: f.Afficher_InfosCaracPerso2(Perso, SaMaison, Parametres, Ecrivain, SurfBack); break;
            case 3:
                f.Afficher_InfosCompetences2(TabComp, *titres[i], CompetencesTri, CompetencesAfficherToutes, Parametres, Ecrivain,
                                             SurfBack);
                break;
            case 5: f.Afficher_InfosBestiaire(*titres[i], Perso, Parametres, Ecrivain, SurfBack); break;
            case 6:
                f.Afficher_Carte(*titres[i], Perso, Ecrivain, SurfBack, X, Y, ostra::Borner16(Largeur), ostra::Borner16(Hauteur));
                break;
            case 7: f.Afficher_InfosObjectifs(*titres[i], Objectifs, Ecrivain, SurfBack); break;
            case 0:
                // The castle page in a castle or a market house (or outside any house), else the house page.
                if (Parametres.Batiment_Marche(Maison.TypeBatiment) || !(Perso.DansUneMaison || Perso.DansSaMaison))
                    f.Afficher_InfosChateau(TitreFenetreAchat, Perso, Maison, Chateau, Fief, Parametres, AffIconesRessources.get(),
                                            Ecrivain, SurfBack);
                else
                    f.Afficher_InfosMaison(Parametres.Batiment_Nom(Maison.TypeBatiment), FileFabricationObjets, *this, Perso, Maison,
                                           Parametres, AffObjets.get(), Ecrivain, SurfBack);
                break;
            case 1:
                f.Afficher_InfosRessourcesPerso(*titres[i], Perso, Maison, Parametres, AffIconesRessources.get(), Ecrivain, SurfBack);
                break;
            case 4:
                f.Afficher_InfosInventaire(*titres[i], *this, Perso, SaMaison, Parametres, AffObjets.get(), Ecrivain, SurfBack);
                // The marks come after the objects so that they lie over them.
                Afficher_Marques_Inventaire(Perso, SurfBack);
                break;
            default: break;
        }
    }
}

// --- One frame ---

void ClsInterface::Afficher(int32_t SourisX, int32_t SourisY, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuBatiment& SaMaison,
                            const ClsJeuBatiment& Chateau, const ClsJeuFief& Fief, bool ArmeeSelectionnee,
                            const ClsJeuParam& Parametres, ostra::Surface& SurfBack, int32_t X, int32_t Y, int32_t Largeur,
                            int32_t Hauteur) {
    // 1. The frame.
    if (AfficherCadre) AffCadre.Afficher(0, 0, SurfBack, 0);
    // 2. Status bars.
    if (AfficherBarresStatut) {
        SurfBack.SetForeColor(Blanc);
        Afficher_Barres_Statut(Perso, Parametres, SurfBack);
    }
    // 3. Fief statistics.
    if (AfficherStastistiques) Afficher_Stastistiques(SurfBack);
    // 4 to 12.
    if (AfficherEpoques) Afficher_Epoque(Fief, Parametres, SurfBack);
    if (AfficherRaccourciObjets) Afficher_RaccourciObjets(Perso, SurfBack);
    if (AfficherEffetsTemporaires) Afficher_EffetsTemporaires(Perso, SurfBack);
    if (AfficherBoutonsDeplacement) Afficher_BoutonsDeplacement(Perso, ArmeeSelectionnee, SurfBack);
    if (AfficherBoutonsConstruire) Afficher_BoutonsConstruire(SurfBack);
    if (AfficherMessageModeAuto && Perso.IA) {
        // The pen is set before each text because the drawings above leave their own colour on the
        // surface.
        SurfBack.SetForeColor(C(MessageModeAutoCouleur));
        Ecrivain.Afficher(MessageModeAutoPositionX, MessageModeAutoPositionY, MessageModeAutoMessage, SurfBack, 0, false);
    }
    if (AfficherAction) {
        SurfBack.SetForeColor(C(MessageActionCouleur));
        Ecrivain.Afficher(MessageActionPositionX, MessageActionPositionY, Texte_Message_Action(Perso, Maison, Parametres),
                          SurfBack, 0, false);
    }
    if (AfficherBoutonsInfos) Afficher_BoutonsInfos(SurfBack);
    if (AfficherBoutonsMenu) Afficher_BoutonsMenu(SurfBack);
    // 13. Windows.
    Afficher_Fenetres(Perso, Maison, SaMaison, Chateau, Fief, Parametres, SurfBack, X, Y, Largeur, Hauteur);
    // 14 to 16: the radial ring, the HUD's visual effects, the chat line.
    if (ActiverBoutonsRadiaux) Afficher_BoutonsRadiaux(SourisX, SourisY, SurfBack);
    Afficher_Effets_Visuels(SurfBack);
    if (AfficherDialogue) Afficher_Dialogue(X, Y, Largeur, Hauteur, SurfBack);
    // 17. The yes/no box, over the night of the day clock when one player has the screen.
    if (Question_Ouverte()) {
        if (NombreJoueursLocaux == 1) Afficher_Horloge_Confirmation(X, Y, Largeur, Hauteur, SurfBack);
        FenetreConfirmation->Afficher(SurfBack, Ecrivain);
    }
}

// Not part of Afficher: the caller draws the frame rate itself and supplies the figure already
// written as text.
void ClsInterface::Afficher_FPS(const std::string& NombreFrames, ostra::Surface& SurfBack) const {
    if (!AfficherFPS) return;
    SurfBack.SetForeColor(C(FPSCouleur));
    Ecrivain.Afficher(FPSPositionX, FPSPositionY, FPSMessage + NombreFrames, SurfBack, FPSCouleur, true);
}

// --- Window drags ---

void ClsInterface::Position_Contour_Fenetre(float& X, float& Y, int32_t EcranLargeur, int32_t EcranHauteur) const {
    // A negative DeplacerFenetre means that no window is being dragged; X and Y are then left as
    // they came.
    if (DeplacerFenetre < 0 || static_cast<size_t>(DeplacerFenetre) >= AffFenetres.size()) return;
    const ClsAffFenetre& skin = AffFenetres[static_cast<size_t>(DeplacerFenetre)];
    // The right and bottom limits come before the left and top ones, so the latter win when the
    // window is larger than the screen. With a screen of 800 and a skin of 1000, X 50 becomes -200
    // and then 0.
    if (X > static_cast<float>(EcranLargeur - skin.Largeur)) X = static_cast<float>(EcranLargeur - skin.Largeur);
    if (Y > static_cast<float>(EcranHauteur - skin.Hauteur)) Y = static_cast<float>(EcranHauteur - skin.Hauteur);
    // Past the left or top edge the window would drop out of reach of its move button.
    if (X < 0) X = 0;
    if (Y < 0) Y = 0;
}

// Shows where the dragged window would land as an empty frame. The window's own position does not
// move until Positionner_Fenetre.
void ClsInterface::Afficher_Contour_Fenetre(float X, float Y, ostra::Surface& SurfBack) const {
    if (DeplacerFenetre < 0 || static_cast<size_t>(DeplacerFenetre) >= AffFenetres.size()) return;
    const ClsAffFenetre& skin = AffFenetres[static_cast<size_t>(DeplacerFenetre)];
    SurfBack.SetFillStyle(ostra::RemplissageTransparent);
    SurfBack.SetForeColor(Blanc);
    SurfBack.DrawBox(Arrondi(X), Arrondi(Y), Arrondi(static_cast<double>(X) + skin.Largeur), Arrondi(static_cast<double>(Y) + skin.Hauteur));
}

// Ends a drag: stores the rounded position, then sets DeplacerFenetre to -1 so that the outline is
// no longer drawn. It applies no screen limit of its own; Position_Contour_Fenetre does that on
// the coordinates beforehand.
void ClsInterface::Positionner_Fenetre(float X, float Y) {
    if (DeplacerFenetre < 0 || static_cast<size_t>(DeplacerFenetre) >= Fenetres.size()) return;
    Fenetres[static_cast<size_t>(DeplacerFenetre)].PositionX = Arrondi(X);
    Fenetres[static_cast<size_t>(DeplacerFenetre)].PositionY = Arrondi(Y);
    DeplacerFenetre = -1;
}

// Brings the windows, hidden ones included, back into an area that need not start at 0. With an
// area from 100, 800 wide, and a skin of 300, a window at 20 moves to 100 and one at 700 moves to
// 600.
void ClsInterface::RePositionner_Fenetres(int32_t EcranPositionX, int32_t EcranPositionY, int32_t EcranLargeur,
                                          int32_t EcranHauteur) {
    for (size_t i = 0; i < Fenetres.size() && i < AffFenetres.size(); ++i) {
        ClsIntFenetre& f = Fenetres[i];
        f.PositionX = std::max(f.PositionX, EcranPositionX);
        // The far edge is computed in 64 bits, as the sum could overflow 32, and is brought back
        // into range once the smaller value is chosen.
        f.PositionX = ostra::Borner32(std::min<int64_t>(f.PositionX, int64_t{EcranPositionX} + EcranLargeur - AffFenetres[i].Largeur));
        f.PositionY = std::max(f.PositionY, EcranPositionY);
        f.PositionY = ostra::Borner32(std::min<int64_t>(f.PositionY, int64_t{EcranPositionY} + EcranHauteur - AffFenetres[i].Hauteur));
    }
}
