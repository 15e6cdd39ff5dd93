// The information window as a whole: its labels, its button sets, the geometry it answers and the
// frame every page draws (title, close and move buttons, separator, scroll bar).
#include "windows/ClsIntFenetre.h"

#include <cmath>

#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"

namespace {

// The keys of section [Fenetres] of the language file Fenetres, in reading order.
constexpr const char* ClesEtiquettes[ClsIntFenetre::NombreEtiquettes] = {
    "BoutonDeplacerEtiquette", "BoutonFermerEtiquette", "ArgentBoutonsPrendreEtiquette",
    "BoutonsRestaurationEtiquette1", "BoutonsRestaurationEtiquette2", "BoutonsRestaurationEtiquette3",
    "BoutonDevenirEmpereurPrefixe", "BoutonDevenirEmpereurSuffixe", "ServiceBoutonInfoBullePrefixe",
    "ServiceBoutonInfoBulleSuffixe", "BoutonsRessourcesTotalEtiquette1", "BoutonsRessourcesTotalEtiquette2",
    "BoutonsRessourcesTotalEtiquette3", "BoutonsRessourcesTotalEtiquette4", "BoutonsRessourcesTotalEtiquette5",
    "BoutonsRessourcesTotalEtiquette6", "RessourcesBoutonsPrendreEtiquette", "BoutonFabriquerEtiquette",
    "BoutonTransferArgentPerso1Etiquette", "BoutonTransferArgentPerso2Etiquette", "BoutonTransferArgentPerso3Etiquette",
    "BoutonTransferArgentMaison1Etiquette", "BoutonTransferArgentMaison2Etiquette",
    "BoutonTransferArgentMaison3Etiquette", "BoutonTransferStockPerso1Etiquette", "BoutonTransferStockPerso2Etiquette",
    "BoutonTransferStockPerso3Etiquette", "BoutonTransferStockMaison1Etiquette", "BoutonTransferStockMaison2Etiquette",
    "BoutonTransferStockMaison3Etiquette", "BoutonAchatStockMaison1Etiquette", "BoutonAchatStockMaison2Etiquette",
    "BoutonAchatStockMaison3Etiquette", "EtiquetteObjets", "EtiquetteStockVide", "EtiquetteIndisponible",
    "InventaireMaisonMessagePerso", "InventaireMaisonMessageMaison", "InventaireMaisonMessagePersoObjet",
    "InventaireMaisonMessageMaisonObjet", "BoutonDefilement1Etiquette", "BoutonDefilement2Etiquette",
    "BoutonDefilement3Etiquette", "BoutonCompetence1Etiquette", "BoutonCompetence2Etiquette",
    "BoutonCompetence3Etiquette", "BoutonCompetence4Etiquette"};

// Where each label set starts in the table.
enum : int {
    // Each value is the position of a set's first key in ClesEtiquettes, and the rest of the set
    // follows it directly: the restoration labels are entries 3, 4 and 5, the skill tabs 43 to 46.
    // Inserting, removing or moving a key there means shifting every later value here, and nothing
    // checks the match at build time.
    EtDeplacer = 0,
    EtFermer = 1,
    EtArgentPrendre = 2,
    EtRestauration = 3,
    EtRessourcesPrendre = 16,
    EtArgentPerso = 18,
    EtArgentMaison = 21,
    EtStockPerso = 24,
    EtStockMaison = 27,
    EtDefilement = 40,
    EtCompetences = 43,
};

// X and Y are read in pairs by equipment place, as offsets from the window's corner: place 3 sits
// at (137, 39). Both rows must keep the same order.
constexpr int16_t EquipementX[ClsIntFenetre::NombrePlacesEquipement] = {38, 238, 137, 137, 137, 187, 38, 238, 88, 38, 187};
constexpr int16_t EquipementY[ClsIntFenetre::NombrePlacesEquipement] = {124, 124, 88, 39, 162, 88, 162, 162, 104, 72, 162};

// The parameter is 64 bits wide so that callers can add the window's position to an offset without
// overflow before the result is narrowed.
int16_t CourtIntFenetre(int64_t v) { return ostra::Borner16(v); }

}  // namespace

// Order matters here: NouveauBouton copies the tooltip look and receives its label as a string, so
// both must be read before the first button is made. A label loaded later would not reach buttons
// already built.
ClsIntFenetre::ClsIntFenetre() {
    EtatJeu& etat = ostra::Etat();
    // The table gets its full size first, so every Et… index stays valid when there is no ini
    // reader; the labels are then simply empty.
    etiquettes_.assign(NombreEtiquettes, std::string());
    if (etat.FichierIni) {
        ClsFicINI& ini = *etat.FichierIni;
        // The reader is the shared one of the game state, so file and section must both be set
        // before the first Parametre call. Without a loaded language the file is looked for
        // directly under Chemin.
        ini.Fichier = ini.Chemin + (etat.Langue ? etat.Langue->Dossier() : std::string()) + "Fenetres";
        ini.Section = "Fenetres";
        for (int i = 0; i < NombreEtiquettes; ++i) etiquettes_[static_cast<size_t>(i)] = ini.Parametre(ClesEtiquettes[i]);
        apparence_ = ApparenceInfoBulle::Lire();
    }
    // Works on the members' own copy of the table, which is what Init places the equipment buttons
    // from.
    for (int16_t e = 0; e < NombrePlacesEquipement; ++e) {
        equipementPositionX_[e] = EquipementX[e];
        equipementPositionY_[e] = EquipementY[e];
    }
    boutonDeplacer_ = NouveauBouton(256, 16, etiquettes_[EtDeplacer]);
    boutonFermer_ = NouveauBouton(280, 16, etiquettes_[EtFermer]);
    boutonService_ = NouveauBouton(216, 136, std::string());
    boutonInventaireMaison_ = NouveauBouton(288, 208, std::string());
    // These two lists start with one button rather than none, so their counts read 1 until they
    // are rebuilt. Init rebuilds boutonsObjets_ but leaves boutonsFabriquer_ as it is.
    boutonsFabriquer_.assign(1, NouveauBouton(0, 0, std::string()));
    boutonsObjets_.assign(1, NouveauBouton(0, 0, std::string()));
}

// Returns a reference, so the out-of-range answer has to be an object that outlives the call: the
// static empty string.
const std::string& ClsIntFenetre::Etiquette(int Index) const {
    static const std::string vide;
    return Index >= 0 && Index < NombreEtiquettes ? etiquettes_[static_cast<size_t>(Index)] : vide;
}

// The button takes the tooltip look held at this moment; X and Y are offsets from the window's
// corner, to which the getters add PositionX and PositionY.
ClsIntBouton ClsIntFenetre::NouveauBouton(int32_t X, int32_t Y, std::string InfoBulle) const {
    ClsIntBouton b(apparence_);
    b.PositionX = X;
    b.PositionY = Y;
    b.InfoBulle = std::move(InfoBulle);
    return b;
}

// The wide signed index accepts both the 16-bit and 32-bit getters, and the sign is tested before
// the unsigned comparison, where a negative value would become huge. The pointer aims into the
// vector, so it must not be kept across a rebuild of that set.
const ClsIntBouton* ClsIntFenetre::Bouton(const std::vector<ClsIntBouton>& Boutons, int64_t Index) {
    return Index >= 0 && static_cast<uint64_t>(Index) < Boutons.size() ? &Boutons[static_cast<size_t>(Index)] : nullptr;
}

// Page numbers count from 0 but the fallback shows them from 1: number 8, the first without a
// name, gives "fenêtre 9".
std::string ClsIntFenetre::NomPage() const {
    static constexpr const char* Noms[] = {"bâtiment", "ressources", "caractéristiques", "compétences",
                                           "inventaire", "bestiaire", "carte", "objectifs"};
    if (numero_ < 0 || numero_ >= 8) return "fenêtre " + std::to_string(numero_ + 1);
    return Noms[numero_];
}

// Rebuilds the sets from the rules, so the number of resource, inventory and equipment buttons is
// fixed here; rules changed afterwards are not followed. The labels must already be loaded, which
// the constructor does.
void ClsIntFenetre::Init(int16_t Numero, const ClsJeuParam& Parametres) {
    numero_ = Numero;
    // Makes one set of three from consecutive labels: trois(EtStockMaison, false) uses entries 27,
    // 28 and 29. The buttons all start at offset (0, 0), so they still need placing before their
    // positions mean anything.
    const auto trois = [this](int premiere, bool visible) {
        std::vector<ClsIntBouton> v;
        for (int i = 0; i < 3; ++i) {
            v.push_back(NouveauBouton(0, 0, etiquettes_[static_cast<size_t>(premiere + i)]));
            v.back().Visible = visible;
        }
        return v;
    };
    // 1, 2. Move and close buttons, the three restoration buttons.
    boutonDeplacer_ = NouveauBouton(256, 16, etiquettes_[EtDeplacer]);
    boutonFermer_ = NouveauBouton(280, 16, etiquettes_[EtFermer]);
    boutonsRestauration_ = trois(EtRestauration, false);
    // 3. One eat button per edible resource.
    const int16_t R = std::max<int16_t>(Parametres.NombreRessources, 0);
    // The two lists grow together, so entry k of one belongs to entry k of the other. If only
    // resources 2 and 5 are edible, eat button 0 stands for resource 2 and eat button 1 for
    // resource 5.
    boutonsManger_.clear();
    indicesRessourcesManger_.clear();
    for (int16_t r = 0; r < R; ++r) {
        if (!Parametres.Ressources_Mangeable(r)) continue;
        boutonsManger_.push_back(NouveauBouton(0, 0, std::string()));
        indicesRessourcesManger_.push_back(r);
    }
    NombreBoutonsManger = static_cast<int32_t>(boutonsManger_.size());
    // 4. Trade buttons: three per resource row, then the three of the whole list, right to left.
    boutonsCommerce_.assign(static_cast<size_t>(3 * R + 3), NouveauBouton(0, 0, std::string()));
    affBoutonsCommerce_.Charger(4);
    // Index 3 * r + c gives row r, column c. Resource 4, column 2 is button 14, at offset (264,
    // 178): 216 + 48 across and 82 + 96 down.
    for (int32_t r = 0; r < R; ++r)
        for (int32_t c = 0; c < 3; ++c) boutonsCommerce_[static_cast<size_t>(3 * r + c)] = NouveauBouton(216 + 24 * c, 82 + 24 * r, {});
    for (int32_t i = 0; i < 3; ++i) {
        // The index runs down while X runs up. With 10 resources, button 32 is at X 216, button 31
        // at 240 and button 30 at 264, so the column order is the reverse of the rows' below.
        ClsIntBouton& b = boutonsCommerce_[static_cast<size_t>(3 * R + 2 - i)];
        b = NouveauBouton(216 + 24 * i, 48, {});
        // Made visible at once, whereas the row buttons above keep the visibility a new button
        // has.
        b.Visible = true;
    }
    // 5, 6. Take money, take resources.
    boutonArgentPrendre_ = NouveauBouton(32, 54, etiquettes_[EtArgentPrendre]);
    // This button carries its own size, and its getters read it from here instead of from a sprite
    // sheet.
    boutonArgentPrendre_.Largeur = 100;
    boutonArgentPrendre_.Hauteur = 24;
    boutonsRessourcesPrendre_.clear();
    // One button for every resource, edible or not, so the position in this list is the resource
    // index itself and needs no lookup table.
    for (int16_t r = 0; r < R; ++r) {
        boutonsRessourcesPrendre_.push_back(
            NouveauBouton(0, 0, etiquettes_[EtRessourcesPrendre] + " " + Parametres.Ressources_Nom(r) + "  "));
        boutonsRessourcesPrendre_.back().Largeur = 24;
        boutonsRessourcesPrendre_.back().Hauteur = 24;
    }
    // 7. The four transfer sets.
    boutonsTransfertArgentPerso_ = trois(EtArgentPerso, true);
    boutonsTransfertArgentMaison_ = trois(EtArgentMaison, false);
    boutonsTransfertStockPerso_ = trois(EtStockPerso, false);
    boutonsTransfertStockMaison_ = trois(EtStockMaison, false);
    affBoutonsTransfert_.Charger(5);
    // 8, 9. House-inventory switch and inventory tabs (the rules hold whole tabs of 32 cells).
    boutonInventaireMaison_ = NouveauBouton(288, 208, {});
    // Kept for three uses below: the number of tabs, the number of grid buttons, and the index at
    // which the equipment buttons begin.
    const int16_t cases = std::max<int16_t>(Parametres.PersosNombreObjetsInventaire, 0);
    nombreOngletsInventaire_ = ostra::VersEntier16(static_cast<double>(cases) / CasesParOnglet);
    boutonsInventaireOnglets_.clear();
    // Tabs are stacked 25 pixels apart from Y 212, so tab 2 is at offset (8, 262).
    for (int16_t t = 0; t < nombreOngletsInventaire_; ++t) boutonsInventaireOnglets_.push_back(NouveauBouton(8, 212 + 25 * t, {}));
    // 10. Service button.
    boutonService_ = NouveauBouton(216, 136, {});
    // 11. Object buttons: the inventory grid, then the equipment places (eleven at most: the rules are
    // checked against it when they are read, and a place past the table is never made here).
    const int16_t places = std::min<int16_t>(std::max<int16_t>(Parametres.PersosNombreObjetsEquipes, 0), NombrePlacesEquipement);
    boutonsObjets_.clear();
    for (int32_t k = 0; k < cases; ++k) {
        // The row is taken within the tab, so cells of different tabs share the same place. Cell
        // 45 gives column 5 and row (45 % 32) / 8 = 1, offset (192, 241), exactly where cell 13
        // lies. A hit test by position alone therefore has to know which tab is open.
        const int32_t c = k % 8, r = (k % CasesParOnglet) / 8;
        boutonsObjets_.push_back(NouveauBouton(32 * (c + 1), 209 + 32 * r, {}));
        boutonsObjets_.back().Enabled = true;
    }
    // Equipment place e is button cases + e. With 64 inventory cells, place 3 is button 67. Code
    // that tells inventory from equipment by index relies on this order.
    for (int16_t e = 0; e < places; ++e) {
        boutonsObjets_.push_back(NouveauBouton(equipementPositionX_[e], equipementPositionY_[e], {}));
        boutonsObjets_.back().Enabled = true;
    }
    // 12, 13. Scroll buttons and the sheets.
    boutonsDefilement_ = {NouveauBouton(300, 66, etiquettes_[EtDefilement]), NouveauBouton(300, 308, etiquettes_[EtDefilement + 1]),
                          NouveauBouton(300, 110, etiquettes_[EtDefilement + 2])};
    // Many size getters answer from these sheets and not from the buttons, so the sizes are
    // meaningful only once the sheets are loaded.
    affBoutonsDefilement_.Charger(6);
    affBarreDefilement_.Charger(8);
    affCarreDefilement_.Charger(9);
    affBoutonsAction_.Charger(2);
    // 14. Skill tabs.
    static constexpr int16_t OngletsX[4] = {43, 75, 106, 146};
    boutonsCompetences_.clear();
    for (int i = 0; i < 4; ++i) boutonsCompetences_.push_back(NouveauBouton(OngletsX[i], 61, etiquettes_[static_cast<size_t>(EtCompetences + i)]));
    affBoutonsCompetences_.Charger(11);
}

// --- Frame buttons ---

int16_t ClsIntFenetre::BoutonDeplacer_PositionX() const { return CourtIntFenetre(int64_t{PositionX} + boutonDeplacer_.PositionX); }
int16_t ClsIntFenetre::BoutonDeplacer_PositionY() const { return CourtIntFenetre(int64_t{PositionY} + boutonDeplacer_.PositionY); }
// Move and close buttons share the action sheet, so both have the size of one of its pictures.
int16_t ClsIntFenetre::BoutonDeplacer_Largeur() const { return CourtIntFenetre(affBoutonsAction_.Largeur); }
int16_t ClsIntFenetre::BoutonDeplacer_Hauteur() const { return CourtIntFenetre(affBoutonsAction_.Hauteur); }
void ClsIntFenetre::BoutonDeplacer_Afficher_InfoBulle(int32_t X, int32_t Y, const ClsIntMessage& Message,
                                                      ostra::Surface& SurfBack) const {
    boutonDeplacer_.Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
}
int16_t ClsIntFenetre::BoutonFermer_PositionX() const { return CourtIntFenetre(int64_t{PositionX} + boutonFermer_.PositionX); }
int16_t ClsIntFenetre::BoutonFermer_PositionY() const { return CourtIntFenetre(int64_t{PositionY} + boutonFermer_.PositionY); }
int16_t ClsIntFenetre::BoutonFermer_Largeur() const { return CourtIntFenetre(affBoutonsAction_.Largeur); }
int16_t ClsIntFenetre::BoutonFermer_Hauteur() const { return CourtIntFenetre(affBoutonsAction_.Hauteur); }
bool ClsIntFenetre::BoutonFermer_Enabled() const { return boutonFermer_.Enabled; }
void ClsIntFenetre::BoutonFermer_Afficher_InfoBulle(int32_t X, int32_t Y, const ClsIntMessage& Message,
                                                    ostra::Surface& SurfBack) const {
    boutonFermer_.Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
}

int16_t ClsIntFenetre::BoutonArgentBoutonsPrendre_PositionX() const { return CourtIntFenetre(int64_t{PositionX} + boutonArgentPrendre_.PositionX); }
int16_t ClsIntFenetre::BoutonArgentBoutonsPrendre_PositionY() const { return CourtIntFenetre(int64_t{PositionY} + boutonArgentPrendre_.PositionY); }
int16_t ClsIntFenetre::BoutonArgentBoutonsPrendre_Largeur() const { return boutonArgentPrendre_.Largeur; }
int16_t ClsIntFenetre::BoutonArgentBoutonsPrendre_Hauteur() const { return boutonArgentPrendre_.Hauteur; }
void ClsIntFenetre::BoutonArgentBoutonsPrendreAfficher_Info_Bulle(int32_t X, int32_t Y, const ClsIntMessage& Message,
                                                                  ostra::Surface& SurfBack) const {
    boutonArgentPrendre_.Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
}

// --- Scroll buttons ---

int32_t ClsIntFenetre::BoutonsDefilementPositionX(int16_t Index) const {
    const ClsIntBouton* b = Bouton(boutonsDefilement_, Index);
    return b ? ostra::Borner32(int64_t{PositionX} + b->PositionX) : 0;
}
int32_t ClsIntFenetre::BoutonsDefilementPositionY(int16_t Index) const {
    const ClsIntBouton* b = Bouton(boutonsDefilement_, Index);
    return b ? ostra::Borner32(int64_t{PositionY} + b->PositionY) : 0;
}
int32_t ClsIntFenetre::BoutonsDefilementLargeur(int16_t Index) const {
    // The set is checked before the sheet is chosen; otherwise an unknown index would receive the
    // arrows' size and become a clickable area.
    if (!Bouton(boutonsDefilement_, Index)) return 0;
    return Index == 2 ? affBarreDefilement_.Largeur : affBoutonsDefilement_.Largeur;
}
int32_t ClsIntFenetre::BoutonsDefilementHauteur(int16_t Index) const {
    if (!Bouton(boutonsDefilement_, Index)) return 0;
    return Index == 2 ? affBarreDefilement_.Hauteur : affBoutonsDefilement_.Hauteur;
}
// Afficher_Defilement is what turns these buttons on.
bool ClsIntFenetre::BoutonsDefilementVisible(int16_t Index) const {
    const ClsIntBouton* b = Bouton(boutonsDefilement_, Index);
    return b && b->Visible;
}
void ClsIntFenetre::BoutonDefilement_Afficher_InfoBulle(int16_t Index, int32_t X, int32_t Y, const ClsIntMessage& Message,
                                                        ostra::Surface& SurfBack) const {
    if (const ClsIntBouton* b = Bouton(boutonsDefilement_, Index)) b->Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
}

// --- Object buttons, inventory tabs, trade buttons ---

int32_t ClsIntFenetre::BoutonsObjetsPositionX(int32_t Index) const {
    const ClsIntBouton* b = Bouton(boutonsObjets_, Index);
    return b ? ostra::Borner32(int64_t{PositionX} + b->PositionX) : 0;
}
int32_t ClsIntFenetre::BoutonsObjetsPositionY(int32_t Index) const {
    const ClsIntBouton* b = Bouton(boutonsObjets_, Index);
    return b ? ostra::Borner32(int64_t{PositionY} + b->PositionY) : 0;
}
int16_t ClsIntFenetre::BoutonInventaireOnglet_PositionX(int16_t Index) const {
    const ClsIntBouton* b = Bouton(boutonsInventaireOnglets_, Index);
    return b ? CourtIntFenetre(int64_t{PositionX} + b->PositionX) : 0;
}
int16_t ClsIntFenetre::BoutonInventaireOnglet_PositionY(int16_t Index) const {
    const ClsIntBouton* b = Bouton(boutonsInventaireOnglets_, Index);
    return b ? CourtIntFenetre(int64_t{PositionY} + b->PositionY) : 0;
}
// Index follows Init's layout: 3 * resource + column, then the three whole-list buttons.
int32_t ClsIntFenetre::BoutonCommercePositionX(int32_t Index) const {
    const ClsIntBouton* b = Bouton(boutonsCommerce_, Index);
    return b ? ostra::Borner32(int64_t{PositionX} + b->PositionX) : 0;
}
int32_t ClsIntFenetre::BoutonCommercePositionY(int32_t Index) const {
    const ClsIntBouton* b = Bouton(boutonsCommerce_, Index);
    return b ? ostra::Borner32(int64_t{PositionY} + b->PositionY) : 0;
}
// Translates an eat button into its resource. The failure value is -1 because 0 is a real resource
// index.
int16_t ClsIntFenetre::BoutonsMangerIndiceRessources(int32_t Index) const {
    return Index >= 0 && static_cast<size_t>(Index) < indicesRessourcesManger_.size()
               ? indicesRessourcesManger_[static_cast<size_t>(Index)]
               : int16_t{-1};
}

// --- Minimap, characteristics hot spot, skill tabs ---

int16_t ClsIntFenetre::Definir_Carte_PositionX() const { return CourtIntFenetre(int64_t{carteOrigineX_} + 16); }
int16_t ClsIntFenetre::Definir_Carte_PositionY() const { return CourtIntFenetre(int64_t{carteOrigineY_} + 54); }

// There is a single hot spot, index 0, placed by a fixed offset and not by a button object; its
// size is fixed too, in the header.
int16_t ClsIntFenetre::BoutonsCaracPositionX(int16_t Index) const { return Index == 0 ? CourtIntFenetre(int64_t{PositionX} + 176) : 0; }
int16_t ClsIntFenetre::BoutonsCaracPositionY(int16_t Index) const { return Index == 0 ? CourtIntFenetre(int64_t{PositionY} + 262) : 0; }

int32_t ClsIntFenetre::BoutonsCompetences_PositionX(int16_t Index) const {
    const ClsIntBouton* b = Bouton(boutonsCompetences_, Index);
    return b ? ostra::Borner32(int64_t{PositionX} + b->PositionX) : 0;
}
int32_t ClsIntFenetre::BoutonsCompetences_PositionY(int16_t Index) const {
    const ClsIntBouton* b = Bouton(boutonsCompetences_, Index);
    return b ? ostra::Borner32(int64_t{PositionY} + b->PositionY) : 0;
}
int32_t ClsIntFenetre::BoutonsCompetences_Largeur(int16_t Index) const {
    // The button is looked up only to validate the index, since all tabs share one size.
    return Bouton(boutonsCompetences_, Index) ? affBoutonsCompetences_.Largeur : 0;
}
int32_t ClsIntFenetre::BoutonsCompetences_Hauteur(int16_t Index) const {
    return Bouton(boutonsCompetences_, Index) ? affBoutonsCompetences_.Hauteur : 0;
}
void ClsIntFenetre::BoutonsCompetences_Afficher_InfoBulle(int16_t Index, int32_t X, int32_t Y, const ClsIntMessage& Message,
                                                          ostra::Surface& SurfBack) const {
    if (const ClsIntBouton* b = Bouton(boutonsCompetences_, Index)) b->Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
}

// --- Frame of the pages ---

void ClsIntFenetre::Afficher_Titre(const std::string& Titre, const ClsIntMessage& Message, ostra::Surface& SurfBack) const {
    // The surface keeps this colour after the title is written, so what is drawn next starts from
    // it unless it sets its own.
    SurfBack.SetForeColor(0);
    Message.Afficher(ostra::Borner32(int64_t{PositionX} + 128), ostra::Borner32(int64_t{PositionY} + 32), Titre, SurfBack, 0, true);
}

void ClsIntFenetre::Afficher_Boutons_Fenetre(ostra::Surface& SurfBack) {
    // Placed through the same getters the owner asks for the clickable rectangles, so picture and
    // click area cannot drift apart.
    affBoutonsAction_.Afficher(BoutonFermer_PositionX(), BoutonFermer_PositionY(), 6, 0, SurfBack, false, false, 0);
    affBoutonsAction_.Afficher(BoutonDeplacer_PositionX(), BoutonDeplacer_PositionY(), 8, 0, SurfBack, false, false, 0);
}

// X and Y are used as given, without adding the window's corner, unlike in Afficher_Titre: the
// caller passes screen coordinates. For (20, 100) the line goes from (20, 118) to (236, 118). No
// colour is set here, so the caller settles it beforehand.
void ClsIntFenetre::Afficher_Separateur(int16_t X, int16_t Y, ostra::Surface& SurfBack) const {
    SurfBack.DrawLine(X, Y + 18, X + 216, Y + 18);
}

// The gauges under the characteristics and skills figures are white where done and black where not:
// black letters alone vanished over the black part (an 18 % level showed nothing, the "%" of a morale
// at 52 was lost). The rim is the letters drawn white one pixel around, the black letters over it.
void ClsIntFenetre::Ecrire_Sur_Jauge(int64_t X, int64_t Y, const std::string& Texte, const ClsIntMessage& Message,
                                     ostra::Surface& SurfBack) const {
    constexpr int32_t Blanc = 0xFFFFFF;
    // The eight neighbours of a pixel; the centre is left out because the black text goes there.
    constexpr int8_t Bords[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (const auto& d : Bords)
        Message.Afficher(ostra::Borner32(PositionX + X + d[0]), ostra::Borner32(PositionY + Y + d[1]), Texte, SurfBack, Blanc, true);
    // Must come last: drawn earlier, the black letters would be covered by the white copies
    // shifted over them.
    Message.Afficher(ostra::Borner32(PositionX + X), ostra::Borner32(PositionY + Y), Texte, SurfBack, 0, true);
}

// Draws arrows and bar, then the thumb. Nombre is the number of rows beyond the visible ones, not
// the length of the list, so 20 rows with 11 in view give 9.
void ClsIntFenetre::Afficher_Defilement(int16_t Nombre, ostra::Surface& SurfBack, bool ListeObjets) {
    // Stored before the early return below, so a list with nothing to scroll also resets the limit
    // to 0.
    DefilementNombreLigne = Nombre;
    for (ClsIntBouton& b : boutonsDefilement_) b.Visible = true;
    affBoutonsDefilement_.Afficher(BoutonsDefilementPositionX(0), BoutonsDefilementPositionY(0), 0, 0, SurfBack, true, false, 0);
    affBoutonsDefilement_.Afficher(BoutonsDefilementPositionX(1), BoutonsDefilementPositionY(1), 1, 0, SurfBack, true, false, 0);
    affBarreDefilement_.Afficher(BoutonsDefilementPositionX(2), BoutonsDefilementPositionY(2), 2, 0, SurfBack, true, false, 0);
    // A list exactly as long as its visible rows has nothing to scroll: no thumb (its place would be a
    // division by zero). A shorter one keeps its offset at 0, so the thumb stays at the top.
    if (Nombre == 0) return;
    // The building window's object list has an offset of its own, so scrolling it leaves the other
    // list where it was.
    const double d = ListeObjets ? DefilementObjetDecalageX : DefilementDecalageX;
    // The thumb's travel is the bar's height less its own, which keeps it inside the bar at the
    // last row.
    const double course = static_cast<double>(affBarreDefilement_.Hauteur) - affCarreDefilement_.Hauteur;
    // Offset 0 puts the thumb at the top of the bar and offset Nombre at the bottom. With a travel
    // of 180, 12 rows to scroll and an offset of 3, it stands 45 pixels down. The offset is not
    // bounded here: one above Nombre would push the thumb past the end.
    const int32_t y = ostra::VersEntier32(BoutonsDefilementPositionY(2) + d * course / Nombre);
    affCarreDefilement_.Afficher(BoutonsDefilementPositionX(2), y, 3, 0, SurfBack, true, false, 0);
}
