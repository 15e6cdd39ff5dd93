// The HUD's outward face: the full view, object shortcuts, going to a house, the info buttons and the
// windows they open, the display options the options dialog writes back, the scripts' queries.
#include <algorithm>
#include <cmath>

#include "base/Chiffres.h"
#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/ModCommandes.h"
#include "hud/ClsInterface.h"
#include "world/state/ClsJeuBatiment.h"

namespace {

// Applies the choices made on the HUD: which parts are shown, which window is open, which object
// or house a shortcut reaches. Each display flag in the full view's list has a Sauve copy; the
// option setters write both, and leaving the full view restores the flags from the copies. The
// info buttons and the windows are two tables kept in step by the methods here, with button 7
// (pause) owning no window. Actualiser_RaccourciObjets rebuilds the shortcut bar's contents from
// the key bound to each object type. Indices coming from scripts or callers pass through the range
// test below.
template <class T>
bool DansInterfaceReglages(const std::vector<T>& v, int64_t i) {
    return i >= 0 && static_cast<size_t>(i) < v.size();
}

}  // namespace

// Entering hides the listed parts without touching their Sauve copies; leaving restores each one
// from its copy, so a part the player had switched off stays off.
void ClsInterface::Affichage_PleinEcran(bool Valeur) {
    PleinEcran = Valeur;
    // The two arrays are paired by position: a part added to one needs its Sauve field at the same
    // place in the other.
    bool* const drapeaux[] = {&AfficherCadre, &AfficherEpoques, &AfficherAction, &AfficherBarresStatut,
                              &AfficherBoutonsConstruire, &AfficherBoutonsInfos, &AfficherBoutonsDeplacement,
                              &AfficherStastistiques, &AfficherRaccourciObjets, &AfficherEffetsTemporaires};
    const bool sauves[] = {AfficherCadreSauve, AfficherEpoquesSauve, AfficherActionSauve, AfficherBarresStatutSauve,
                           AfficherBoutonsConstruireSauve, AfficherBoutonsInfosSauve, AfficherBoutonsDeplacementSauve,
                           AfficherStastistiquesSauve, AfficherRaccourciObjetsSauve, AfficherEffetsTemporairesSauve};
    for (size_t i = 0; i < std::size(drapeaux); ++i) *drapeaux[i] = Valeur ? false : sauves[i];
}

// Equips every active inventory object whose type is bound to the key Indice. Several objects can
// share a key, so one press can put on a whole set. The first bool is not used.
void ClsInterface::Raccourcis_Objets_Equiper(int16_t Indice, const ClsJeuPerso& Perso, bool, bool Shift, bool Alt) {
    const auto& source = Liens.NombreTouchesObjets;
    if (!source) {
        ostra::JournaliserUneFois("Interface : les touches d'objets ne sont pas branchées, aucun objet n'est équipé par raccourci");
        return;
    }
    const int64_t N = source();
    // Alt reaches the second page of keys, Shift the third, and Alt wins when both are held. With
    // N = 10, key 3 gives 3 alone, 13 with Alt and 23 with Shift.
    const int64_t n = Alt ? Indice + N : Shift ? Indice + 2 * N : Indice;
    bool vuArme = false, vuBouclier = false;
    for (int16_t i = 0; i < Perso.Nombre_Objets_Inventaire(); ++i) {
        if (!Perso.Objet_Inventaire_Actif(i)) continue;
        if (Touches_Raccourci_Objets(Perso.Objet_Inventaire_Type(i)) != n) continue;
        const int16_t categorie = Perso.Objet_Inventaire_Categorie(i);
        if (categorie == 0) {
            // The first object of category 0 is equipped directly. From the second one on,
            // whatever is active in equipped slot 1 is put away first. Category 6 follows the same
            // rule with slot 6.
            if (vuArme && Perso.Objet_Equipes_Actif(1)) ModCommandes::Commande_Objet_Ranger(Perso.Numero, 1);
            vuArme = true;
        } else if (categorie == 6) {
            if (vuBouclier && Perso.Objet_Equipes_Actif(6)) ModCommandes::Commande_Objet_Ranger(Perso.Numero, 6);
            vuBouclier = true;
        }
        ModCommandes::Commande_Objet_Equiper(Perso.Numero, i, true);
    }
}

// Sends the character to the next house of the wanted type that the order allows, looking round
// the table once from the house after Perso.IndiceMaison. That house itself is tried last, and
// nothing is sent when none fits.
void ClsInterface::Aller_Maison_Type(const ClsJeuPerso& Perso, int16_t TypeBatiment, bool Reparer) const {
    const EtatJeu& etat = ostra::Etat();
    const int32_t n = etat.Maisons.Nombre();
    if (n <= 0) return;
    // The double modulo also brings a negative index into range. With 5 houses, 4 leads to 0, -1
    // to 0 and -3 to 3. The test on n above keeps the division from meeting zero.
    const int64_t depart = ((int64_t{Perso.IndiceMaison} + 1) % n + n) % n;
    for (int64_t k = 0; k < n; ++k) {
        const int32_t i = static_cast<int32_t>((depart + k) % n);
        const ClsJeuBatiment& m = etat.Maisons(i);
        if (m.TypeBatiment != TypeBatiment) continue;
        // A standing house of the character's side (a ghost's: a temple), as the order's own condition.
        if (!ModCommandes::Permise(18, Perso.Numero, ModCommandes::Texte(i), ModCommandes::Texte(Reparer))) continue;
        ModCommandes::Commande_Aller_Maison(Perso.Numero, i, Reparer);
        return;
    }
}

bool ClsInterface::Fenetres_Visible(int16_t Index) const { return DansInterfaceReglages(Fenetres, Index) && Fenetres[static_cast<size_t>(Index)].Visible; }
void ClsInterface::Fenetres_Visible(int16_t Index, bool Valeur) {
    if (DansInterfaceReglages(Fenetres, Index)) Fenetres[static_cast<size_t>(Index)].Visible = Valeur;
}
// The inventory window has two uses: it counts as the house's inventory only when its Bascule is
// 1. The argument plays no part.
bool ClsInterface::Fenetre_InventaireMaison_Visible(int16_t) const {
    return DansInterfaceReglages(Fenetres, 4) && Fenetres[4].Visible && Fenetres[4].Bascule == 1;
}

// Presses an info button: 0 to 6 toggle the window of the same index, 7 toggles the pause, 8
// toggles window 7. The info bar and the radial ring both come through here, so they act alike.
void ClsInterface::Actionner_Boutons_Infos(int16_t Index, int16_t NoJoueur) {
    if (!DansInterfaceReglages(BoutonsInfos, Index)) return;
    ClsIntBouton& bouton = BoutonsInfos[static_cast<size_t>(Index)];
    if (Index <= 6) {
        // Enabled still holds the state before the press, so its opposite is the window's new
        // visibility. The flip at the end must stay last, since the tests in between also read the
        // old state.
        Fenetres_Visible(Index, !bouton.Enabled);
        // Only closing the map gives automatic scrolling back; opening it does not come here.
        if (Index == 6 && bouton.Enabled) {
            if (Liens.RetablirScrollingAuto) Liens.RetablirScrollingAuto(NoJoueur);
            else ostra::JournaliserUneFois("Interface : sans vue du moteur branchée, la fermeture de la carte ne rétablit pas le défilement automatique");
        }
    } else if (Index == 7) {
        EtatJeu& etat = ostra::Etat();
        if (etat.Jeu) etat.Jeu->EnPause = !etat.Jeu->EnPause;
    } else if (Index == 8) {
        Fenetres_Visible(7, !bouton.Enabled);
        ObjectifsClignotement = false;
    }
    bouton.Enabled = !bouton.Enabled;
}

void ClsInterface::Fermer_Toutes_les_fenetres() {
    for (size_t i = 0; i < Fenetres.size(); ++i) {
        Fenetres[i].Visible = false;
        // Window 7 belongs to button 8, because button 7 is the pause. Closing the windows thus
        // leaves the pause button as it was.
        const size_t b = i == 7 ? 8 : i;
        if (b != 7 && b < BoutonsInfos.size()) BoutonsInfos[b].Enabled = false;
    }
    // Done whether or not the map was open, and for player 0, as no player number is passed in.
    if (Liens.RetablirScrollingAuto) Liens.RetablirScrollingAuto(0);
    ActiverBoutonsRadiaux = false;
}

// --- Display options ---

void ClsInterface::EcrireOption(const char* Cle, bool Valeur) {
    // The INI object is shared, so file and section are set again before each write; otherwise the
    // value would go wherever the last user left them. FichierIni must already exist.
    ClsFicINI& ini = *ostra::Etat().FichierIni;
    ini.Fichier = ini.Chemin + FichierInterface;
    ini.Section = SectionFichierInterface;
    ini.Parametre(Cle, Valeur ? "1" : "0");
}

// For options with a Sauve copy: both fields change together, so the choice survives leaving the
// full view. #Nom makes the field's name the key in the file, so renaming a field, even to correct
// its spelling, loses the players' stored setting.
#define OSTRA_OPTION_SAUVEE(Nom)                  \
    void ClsInterface::Definir_##Nom(bool Valeur) { \
        Nom = Nom##Sauve = Valeur;                  \
        EcrireOption(#Nom, Valeur);                 \
    }
// For options without a Sauve copy, which the full view does not touch.
#define OSTRA_OPTION(Nom)                         \
    void ClsInterface::Definir_##Nom(bool Valeur) { \
        Nom = Valeur;                               \
        EcrireOption(#Nom, Valeur);                 \
    }
OSTRA_OPTION_SAUVEE(AfficherCadre)
OSTRA_OPTION_SAUVEE(AfficherEpoques)
OSTRA_OPTION_SAUVEE(AfficherFPS)
OSTRA_OPTION_SAUVEE(AfficherAction)
OSTRA_OPTION_SAUVEE(AfficherBarresStatut)
OSTRA_OPTION_SAUVEE(AfficherBoutonsInfos)
OSTRA_OPTION_SAUVEE(AfficherBoutonsConstruire)
OSTRA_OPTION_SAUVEE(AfficherBoutonsDeplacement)
OSTRA_OPTION(MasquerAutoBoutonsConstruire)
OSTRA_OPTION(MasquerAutoBoutonsDeplacement)
OSTRA_OPTION(AfficherMessageModeAuto)
OSTRA_OPTION(AfficherInfoBulleTerrain)
OSTRA_OPTION_SAUVEE(AfficherStastistiques)
OSTRA_OPTION_SAUVEE(AfficherRaccourciObjets)
OSTRA_OPTION_SAUVEE(AfficherEffetsTemporaires)
#undef OSTRA_OPTION
#undef OSTRA_OPTION_SAUVEE

// --- Scripts' queries ---

int16_t ClsInterface::Definir_BoutonConstruirePositionX(int16_t Indice) const {
    // Positions are held on 32 bits and clamped to 16 for the scripts; an index outside the table
    // gives 0.
    return DansInterfaceReglages(BoutonsConstruire, Indice) ? ostra::Borner16(BoutonsConstruire[static_cast<size_t>(Indice)].PositionX) : int16_t{0};
}
int16_t ClsInterface::Definir_BoutonConstruirePositionY(int16_t Indice) const {
    return DansInterfaceReglages(BoutonsConstruire, Indice) ? ostra::Borner16(BoutonsConstruire[static_cast<size_t>(Indice)].PositionY) : int16_t{0};
}
bool ClsInterface::Definir_BoutonInfoEnabled(int16_t Indice) const {
    return DansInterfaceReglages(BoutonsInfos, Indice) && BoutonsInfos[static_cast<size_t>(Indice)].Enabled;
}
// Changes only the button's flag. Unlike Actionner_Boutons_Infos, it neither opens a window nor
// toggles the pause.
void ClsInterface::Definir_BoutonInfoEnabled(int16_t Indice, bool Valeur) {
    if (DansInterfaceReglages(BoutonsInfos, Indice)) BoutonsInfos[static_cast<size_t>(Indice)].Enabled = Valeur;
}
int16_t ClsInterface::Definir_BoutonInfoPositionX(int16_t Indice) const {
    return DansInterfaceReglages(BoutonsInfos, Indice) ? ostra::Borner16(BoutonsInfos[static_cast<size_t>(Indice)].PositionX) : int16_t{0};
}
int16_t ClsInterface::Definir_BoutonInfoPositionY(int16_t Indice) const {
    return DansInterfaceReglages(BoutonsInfos, Indice) ? ostra::Borner16(BoutonsInfos[static_cast<size_t>(Indice)].PositionY) : int16_t{0};
}
std::string ClsInterface::Definir_MessagesActions(int16_t Index) const {
    return DansInterfaceReglages(MessagesActions, Index) ? MessagesActions[static_cast<size_t>(Index)] : std::string();
}

// --- The object shortcut bar ---

void ClsInterface::Actualiser_RaccourciObjets(const ClsJeuPerso& Perso) {
    const auto& source = Liens.NombreTouchesObjets;
    if (!source) {
        ostra::JournaliserUneFois("Interface : la barre des raccourcis d'objets attend les touches du jeu");
        return;
    }
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    // Rebuilds the bar for the current page. Shortcut numbers run on from page to page and start
    // at 1: with N = 10 and page 2, button k = 4 stands for shortcut 25.
    const int64_t N = source();
    RaccourciObjetsTypes.assign(BoutonsRaccourciObjets.size(), {});
    RaccourciObjetsEtiquettes.assign(BoutonsRaccourciObjets.size(), {});
    // Counts how many uses the carried resource allows: 7 units at 2 per use give 3.5, shown as 3.
    // Both callers check first that the quantity per use is above 0, so the division is defined.
    const auto munitions = [&](int16_t t) {
        const double q = Perso.Definir_ressources(p.Objet_PerteRessourceIndice(t)) / p.Objet_PerteRessourceQuantite(t);
        const int64_t e = static_cast<int64_t>(std::floor(q));
        return std::string(q == 0 ? "&" : "") + "(" + ostra::DeuxChiffres(e) + ")";
    };
    for (size_t k = 0; k < BoutonsRaccourciObjets.size(); ++k) {
        ClsIntBouton& b = BoutonsRaccourciObjets[k];
        b.Enabled = false;
        std::string& etiquette = RaccourciObjetsEtiquettes[k];
        const int64_t s = N * RaccourciObjetsPage + static_cast<int64_t>(k) + 1;
        // The first pass must finish before the second, which needs to know whether some object on
        // this key is equipped.
        for (int16_t t = 0; t < static_cast<int16_t>(TouchesRaccourciObjets.size()); ++t)
            if (TouchesRaccourciObjets[static_cast<size_t>(t)] == s && Perso.Objet_EquipeNombreType(t) > 0) b.Enabled = true;
        for (int16_t t = 0; t < static_cast<int16_t>(TouchesRaccourciObjets.size()); ++t) {
            if (TouchesRaccourciObjets[static_cast<size_t>(t)] != s || Perso.Objet_NombreType(t) <= 0) continue;
            RaccourciObjetsTypes[k].push_back(t);
            // When an object of this key is equipped, the label is left to the last pass.
            // Otherwise the last carried type that yields a label wins.
            if (b.Enabled) continue;
            const int16_t nombre = Perso.Objet_NombreType(t);
            if (p.Objet_Utilisable(t) && p.Objet_UtilisationUnique(t) && nombre > 1) etiquette = "x" + std::to_string(nombre);
            else if (p.Objet_PerteRessourceQuantite(t) > 0) etiquette = munitions(t);
        }
        for (int16_t t = 0; t < static_cast<int16_t>(TouchesRaccourciObjets.size()); ++t) {
            if (TouchesRaccourciObjets[static_cast<size_t>(t)] != s || Perso.Objet_EquipeNombreType(t) <= 0) continue;
            if (p.Objet_PerteRessourceQuantite(t) > 0) etiquette = munitions(t);
            // The first equipped type decides alone: if it uses no resource, the label stays
            // empty.
            break;
        }
    }
    // Cleared only after a full rebuild. The early return above leaves the request pending.
    ActualiserRaccourciObjets = false;
}

void ClsInterface::Positionner_EffetsTemporaires(const ClsJeuPerso& Perso) {
    // Rebuilt from nothing, so hover states and tooltips of the former buttons are lost. A
    // negative count is taken as 0 before the conversion to an unsigned size.
    BoutonsEffetsTemporaires.assign(static_cast<size_t>(std::max<int16_t>(Perso.Nombre_EffetsTemp(), 0)), ClsIntBouton(ApparenceBoutons));
    for (size_t k = 0; k < BoutonsEffetsTemporaires.size(); ++k) {
        // The effects queue up after the shortcut bar when it is shown: with 10 shortcuts, the
        // first effect takes place 10, and place 0 once the bar is hidden.
        const int64_t m = static_cast<int64_t>(k) + (AfficherRaccourciObjets ? NombreRaccourciObjets : 0);
        BoutonsEffetsTemporaires[k].PositionX = ostra::Borner32(EffetTemporatirePositionX + m * EffetTemporatireIntervalX);
        BoutonsEffetsTemporaires[k].PositionY = ostra::Borner32(EffetTemporatirePositionY + m * EffetTemporatireIntervalY);
    }
}
