/*
 * Turns a cursor kind and a target index into one tooltip string. Texte settles the kind, checks
 * the HUD's switch, then picks a case; the longer cases go to the helpers above it, which read the
 * character, the parameters and the shared game state. Nothing is modified on the way. Indexes
 * into the world's collections are tested with Contient before use, so a target that no longer
 * exists gives an empty text.
 */
#include "hud/InfoBulleCurseur.h"

#include <charconv>
#include <cmath>

#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsInterface.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"

namespace ostra::InfoBulleCurseur {

namespace {

// Cursor kinds (see the hit-test codes): the own house unfinished and finished, the own castle, an
// allied house and castle, an attackable enemy, an enemy house and castle, a reviving house, a
// treasure, a team-mate to give to, a decor, a team-mate to escort.
enum : int16_t {
    // These values are compared directly with the Genre passed in, so they must stay equal to the
    // engine's codes. A code with no case in Texte, such as 2, 3 or 15, shows nothing.
    Rien = 0, Gisement = 1, MaisonEnCours = 4, MaisonFinie = 5, SonChateau = 6, MaisonAlliee = 7,
    ChateauAllie = 8, PersoEnnemi = 9, MaisonEnnemie = 10, ChateauEnnemi = 11, Resurrection = 12,
    Tresor = 13, Donner = 14, Decor = 16, Escorter = 17,
};
constexpr int16_t ActionMortAttente = 400;

// The integer part, as text.
std::string Int(double v) { return std::to_string(static_cast<int64_t>(ostra::Int(v))); }

// A real as the game shows a number: whole values without decimals, others in the fewest digits.
std::string NombreInfoBulleCurseur(double v) { return ostra::AfficherNombre(v); }

// The carried amount is cut to its integer part while the maximum keeps its decimals: 12.7 carried
// out of 20.5 reads "12 / 20.5".
std::string Porte(const ClsJeuPerso& c, const ClsJeuParam& p, int32_t r) {
    return p.Ressources_Nom(static_cast<int16_t>(r)) + " : " + Int(c.Definir_ressources(r)) + " / " +
           NombreInfoBulleCurseur(c.Definir_MaxRessources(r));
}

// Expects a selection of zero or more, which the Rien case of Texte checks first; the upper bound
// is checked here. IndiceMaison counts only while the character is inside a house.
std::string Objet_Tenu(const ClsJeuPerso& c, const ClsJeuParam& p) {
    const auto& e = ostra::Etat();
    const bool marche = c.DansUneMaison && e.Maisons.Contient(c.IndiceMaison) && e.Maisons(c.IndiceMaison).Marche;
    if (c.ObjetSelectionne >= p.NombreObjets) return "";
    const bool inseparable = p.Objet_Inseparable(c.ObjetSelectionne);
    // In a castle or a market the held object would be sold; anywhere else it would be dropped.
    if (c.DansUnChateau || c.DansSonChateau || marche) {
        if (inseparable) return p.EtiquetteObjetVenteImpossible;
        // A dead character gets no text here, but the refusal for an inseparable object is shown
        // whether it lives or not.
        return c.Vivant() ? p.EtiquetteObjetVente : "";
    }
    if (inseparable) return p.EtiquetteObjetDepotImpossible;
    return c.Vivant() ? p.EtiquetteObjetDepot : "";
}

// A character's own house has the character's number as its index, so the target under the cursor
// is not needed.
std::string Sa_Maison(const ClsJeuPerso& c, const ClsJeuParam& p) {
    const auto& e = ostra::Etat();
    if (!e.Maisons.Contient(c.Numero)) return "";
    const ClsJeuBatiment& h = e.Maisons(c.Numero);
    if (!h.Visible()) return "";
    const int16_t t = h.TypeBatiment;
    const std::string n = p.Batiment_Nom(t);
    const int32_t r = p.Batiment_RessourceFabrique(t);
    // A negative resource means the building makes none. The resource is tested first, so a
    // building that has one never shows an object in progress.
    if (r >= 0) return n + " #" + Porte(c, p, r) + " ";
    // IndiceObjet must lie within this building type's list before it is used to look the object
    // up.
    if (p.Batiment_Fabrique(t) && c.EtatFabricationObjet > 0 && c.IndiceObjet >= 0 &&
        c.IndiceObjet < p.Batiment_NombreObjetsFabriques(t)) {
        const int16_t o = p.Batiment_ObjetFabrique(t, c.IndiceObjet);
        const double duree = p.Objet_DureeFabrication(o);
        // Progress over full duration: 30 out of 120 gives 25%. A zero duration shows 0 instead of
        // dividing by it.
        const std::string pourcent = duree > 0 ? Int(c.EtatFabricationObjet / duree * 100) : "0";
        return n + " #" + p.Objet_Nom(o) + " : " + pourcent + "%";
    }
    return p.Batiment_Fabrique(t) ? n + " " : n + "  ";
}

// The optional lines, epoch change and resurrection, are gathered in q first, then placed after
// the castle's name and before the lives.
std::string Son_Chateau(const ClsJeuPerso& c, const ClsInterface& hud, const ClsJeuParam& p) {
    const auto& e = ostra::Etat();
    if (!e.Fiefs.Contient(c.NumeroFief)) return "";
    const ClsJeuFief& f = e.Fiefs(c.NumeroFief);
    const std::string n = p.Peuples_NomChateau(f.Definir_TypePeuple());
    std::string q;
    // The last epoch has no next one to name: with 5 epochs, Epoque 4 fails this test.
    if (f.ChangerEpoque && f.Epoque + 1 < p.NombreEpoques) {
        const int16_t suivante = static_cast<int16_t>(f.Epoque + 1);
        const double t = static_cast<double>(p.VitesseEpoque_Coef()) * p.Epoque_Duree(suivante);
        // TempsChangementEpoque is treated as the time still to run: with t at 200 and 50 left,
        // the change is at 75%.
        const double pourcent = t != 0 ? (t - f.TempsChangementEpoque) / t * 100 : 0;
        q = "#" + p.Epoque_Nom(suivante) + " : " + ostra::AfficherReel(pourcent, 2) + " " + p.EtiquettePourcent;
    }
    // DureeRessurection is also taken as what remains, out of 100: 30 shows as 70.
    if (c.Action == ActionMortAttente)
        q += "#" + hud.Definir_MessagesActions(18) + " : " + Int(100 - c.DureeRessurection) + " " + p.EtiquettePourcent;
    // Lives are listed only for a dead character whose count is not negative. Otherwise a selected
    // object replaces the whole text, q included, with the sale label.
    if (c.Vivant() || c.ResurrectionNombre < 0) return c.Definir_ObjetSelectionne() ? p.EtiquetteObjetVente : n + "  " + q;
    const int32_t vies = c.ResurrectionNombre;
    // No life left is written in red; one life takes the singular label and more take the plural.
    if (vies == 0) return n + "  " + q + "#&" + p.EtiquetteVieRestante + " : 0";
    if (vies == 1) return n + "  " + q + "#" + p.EtiquetteVieRestante + " : 1";
    return n + "  " + q + "#" + p.EtiquetteViesRestantes + " : " + std::to_string(vies);
}

std::string Maison_Alliee(int32_t i, const ClsJeuParam& p) {
    const auto& e = ostra::Etat();
    if (!e.Maisons.Contient(i)) return "";
    const ClsJeuBatiment& h = e.Maisons(i);
    const int16_t t = h.TypeBatiment;
    const std::string n = p.Batiment_Nom(t);
    const bool feminin = p.Batiment_Feminin(t);
    std::string texte = n + " ";
    // A summoned owner is shown under its chief's name, in brackets after the building's.
    if (e.Persos.Contient(h.Numero)) {
        const ClsJeuPerso& proprietaire = e.Persos(h.Numero);
        if (proprietaire.Invocation() && e.Persos.Contient(proprietaire.NumeroChef))
            texte = n + " (" + e.Persos(proprietaire.NumeroChef).Nom + ")";
    }
    // An unfinished building always reads as closed. A finished one does so when its stock is
    // below 1, unless its type shoots or is a market, which need no stock to count as open.
    if (!h.Construit || (h.Definir_Stock() < 1 && !p.Batiment_Tir(t) && !p.Batiment_Marche(t)))
        texte += "#&" + (feminin ? p.EtiquetteFermeF : p.EtiquetteFermeM);
    // The house index is used here as a character number too: the building reads as abandoned when
    // that character is dead.
    if (e.Persos.Contient(i) && !e.Persos(i).Vivant())
        texte += "#&" + (feminin ? p.EtiquetteAbandonneF : p.EtiquetteAbandonneM) + " ";
    return texte;
}

}  // namespace

std::string Texte(int16_t Genre, const ClsJeuPerso& Perso, int32_t Cible, bool CurseurSurInterface,
                  const ClsInterface& Interface, const ClsJeuParam& Parametres) {
    const auto& e = ostra::Etat();
    const ClsJeuPerso& c = Perso;
    const ClsJeuParam& p = Parametres;
    const int32_t i = Cible;
    // An allied house to repair reads as an allied house.
    if (Genre == MaisonEnCours && i != c.Numero) Genre = MaisonAlliee;
    // Tested once here for all kinds, so the cases below need not look at the switch.
    if (!Interface.AfficherInfoBulleTerrain) return "";
    switch (Genre) {
        case Rien:
            // A negative selection means that no object is held.
            if (CurseurSurInterface || c.ObjetSelectionne < 0) return "";
            return Objet_Tenu(c, p);
        case Gisement:
            if (!e.Ressources.Contient(i)) return "";
            return Porte(c, p, e.Ressources(i).TypeRessource);
        // A building site reaching this case is the character's own, since the others were turned
        // into MaisonAlliee above.
        case MaisonEnCours:
        case MaisonFinie: return Sa_Maison(c, p);
        case SonChateau: return Son_Chateau(c, Interface, p);
        case MaisonAlliee: return Maison_Alliee(i, p);
        case ChateauAllie:
            if (!e.Fiefs.Contient(i)) return "";
            return p.Peuples_NomChateau(e.Fiefs(i).Definir_TypePeuple()) + "  ";
        case PersoEnnemi: {
            if (!e.Persos.Contient(i)) return "";
            const ClsJeuPerso& ennemi = e.Persos(i);
            std::string texte = "&" + ennemi.Nom + "  ";
            // Temporary effects are numbered from 1, so the last one is included; each gets its
            // own red line.
            for (int16_t j = 1; j <= ennemi.Nombre_EffetsTemp(); ++j)
                texte += "#&(" + p.Objet_NomEffet(ennemi.Definir_EffetTemp_Numero(j), ennemi.Feminin) + ")";
            return texte;
        }
        case MaisonEnnemie: {
            if (!e.Maisons.Contient(i)) return "";
            const int16_t t = e.Maisons(i).TypeBatiment;
            std::string texte = "&" + p.Batiment_Nom(t) + "  ";
            if (e.Persos.Contient(i) && !e.Persos(i).Vivant())
                texte += "#&" + (p.Batiment_Feminin(t) ? p.EtiquetteAbandonneF : p.EtiquetteAbandonneM) + " ";
            return texte;
        }
        case ChateauEnnemi:
            if (!e.Fiefs.Contient(i)) return "";
            return "&" + p.Peuples_NomChateau(e.Fiefs(i).Definir_TypePeuple()) + "  ";
        case Resurrection:
            if (!e.Maisons.Contient(i)) return "";
            return p.Batiment_Nom(e.Maisons(i).TypeBatiment) + " ";
        case Tresor:
            if (!e.Tresors.Contient(i)) return "";
            return e.Tresors(i).Nom(p) + "  ";
        case Donner:
        case Escorter: {
            if (!e.Persos.Contient(i)) return "";
            const ClsJeuPerso& autre = e.Persos(i);
            // A character without a name is shown by its race, in the form for its gender.
            return (autre.Nom.empty() ? p.Race_Nom(autre.Race, autre.Feminin, false) : autre.Nom) + "  ";
        }
        case Decor:
            // A decor without a name gives no tooltip, not a blank box.
            if (!e.Decors.Contient(i) || e.Decors(i).Nom.empty()) return "";
            return e.Decors(i).Nom + "  ";
        default: return "";
    }
}

}  // namespace ostra::InfoBulleCurseur
