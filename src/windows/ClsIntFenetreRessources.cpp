// The resources window (the character's resources with the eat, trade and stock buttons, the money
// line) and the fief's resource list of the castle page, with the trade and eat tooltips.
#include <algorithm>
#include <cmath>

#include "base/Casse.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "hud/widgets/IconesObjets.h"
#include "windows/ClsIntFenetre.h"
#include "windows/TextesFenetres.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using ostra::fenetres::Court;
using ostra::fenetres::Ent;

namespace {
// Label numbers: the whole-list tooltips use EtTotal + 0 to 5, that is 10 to 15, so the label for
// taking comes right after them at 16.
enum : int { EtTotal = 10, EtRessourcesPrendreIntFenetreRessources = 16 };
// Rows per page. At 24 pixels a row, the texts run from y 88 to y 328 for the eleventh.
constexpr int32_t LignesRessources = 11;

// Bounds-checked access: an index below zero or past the end gives null, so callers test the
// pointer instead of the index. The pointer goes into the vector and holds only until that vector
// is resized.
ClsIntBouton* ElementIntFenetreRessources(std::vector<ClsIntBouton>& v, int64_t i) {
    return i >= 0 && static_cast<uint64_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}
// The same check for the const position and tooltip methods.
const ClsIntBouton* ElementIntFenetreRessources(const std::vector<ClsIntBouton>& v, int64_t i) {
    return i >= 0 && static_cast<uint64_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}
// Either flag is enough. The result switches the rows from names to prices, and for the tooltips
// it selects the fief's stock as the purchase limit.
bool DansUnChateau(const ClsJeuPerso& p) { return p.DansSonChateau || p.DansUnChateau; }
}  // namespace

// --- Geometry ---

bool ClsIntFenetre::BoutonMangerVisible(int32_t i) const {
    // A button that does not exist counts as hidden.
    const ClsIntBouton* b = ElementIntFenetreRessources(boutonsManger_, i);
    return b && b->Visible;
}
int32_t ClsIntFenetre::BoutonMangerPositionX(int32_t i) const {
    // Button positions are relative to the window and are written while the page is drawn, so this
    // gives the place of the last drawing. A missing button gives 0, not the window's own
    // position.
    const ClsIntBouton* b = ElementIntFenetreRessources(boutonsManger_, i);
    return b ? PositionX + b->PositionX : 0;
}
int32_t ClsIntFenetre::BoutonMangerPositionY(int32_t i) const {
    const ClsIntBouton* b = ElementIntFenetreRessources(boutonsManger_, i);
    return b ? PositionY + b->PositionY : 0;
}
int32_t ClsIntFenetre::BoutonTransfertArgentPersoPositionX(int16_t i) const {
    // These buttons get their place in Afficher_Argent, and only when the character is in his own
    // house.
    const ClsIntBouton* b = ElementIntFenetreRessources(boutonsTransfertArgentPerso_, i);
    return b ? PositionX + b->PositionX : 0;
}
int32_t ClsIntFenetre::BoutonTransfertArgentPersoPositionY(int16_t i) const {
    const ClsIntBouton* b = ElementIntFenetreRessources(boutonsTransfertArgentPerso_, i);
    return b ? PositionY + b->PositionY : 0;
}
void ClsIntFenetre::BoutonTransfertArgentPerso_Afficher_InfoBulle(int16_t i, int32_t X, int32_t Y, const ClsIntMessage& Message,
                                                                  ostra::Surface& SurfBack) const {
    // The text is not built here, unlike the eat and trade tooltips below; an index without a
    // button draws nothing.
    if (const ClsIntBouton* b = ElementIntFenetreRessources(boutonsTransfertArgentPerso_, i)) b->Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
}
int32_t ClsIntFenetre::BoutonTransfertStockPersoPositionX(int16_t i) const {
    // The place follows the row of the house's product, so it changes when the list scrolls.
    const ClsIntBouton* b = ElementIntFenetreRessources(boutonsTransfertStockPerso_, i);
    return b ? PositionX + b->PositionX : 0;
}
int32_t ClsIntFenetre::BoutonTransfertStockPersoPositionY(int16_t i) const {
    const ClsIntBouton* b = ElementIntFenetreRessources(boutonsTransfertStockPerso_, i);
    return b ? PositionY + b->PositionY : 0;
}
bool ClsIntFenetre::BoutonTransfertStockPersoVisible(int16_t i) const {
    // Visible is set by Afficher_Ressources_Perso when it draws the product's row in the
    // character's own house.
    const ClsIntBouton* b = ElementIntFenetreRessources(boutonsTransfertStockPerso_, i);
    return b && b->Visible;
}
void ClsIntFenetre::BoutonTransfertStockPerso_Afficher_InfoBulle(int16_t i, int32_t X, int32_t Y, const ClsIntMessage& Message,
                                                                 ostra::Surface& SurfBack) const {
    if (const ClsIntBouton* b = ElementIntFenetreRessources(boutonsTransfertStockPerso_, i)) b->Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
}

// --- Pages ---

void ClsIntFenetre::Afficher_InfosRessourcesPerso(const std::string& Titre, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                                  const ClsJeuParam& Parametres, ostra::IconesObjets* Ressources,
                                                  const ClsIntMessage& Message, ostra::Surface& SurfBack) {
    Afficher_Titre(Titre, Message, SurfBack);
    Afficher_Boutons_Fenetre(SurfBack);
    Afficher_Ressources_Perso(Perso, Maison, Parametres, Ressources, Message, SurfBack);
    // Drawn after the list on purpose: in the character's own house the money transfer buttons
    // take x 216, 240 and 264 at y 48, the places of the whole-list trade buttons, and must come
    // out on top.
    Afficher_Argent(Perso, Parametres, Message, SurfBack);
}

// Draws one page of resources and lays out its buttons in the same pass: each row writes the
// positions and visibility that the getters above return, so they match the screen only after this
// has run with the current scroll offset.
void ClsIntFenetre::Afficher_Ressources_Perso(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres,
                                              ostra::IconesObjets* Ressources, const ClsIntMessage& Message,
                                              ostra::Surface& SurfBack) {
    // A negative count is taken as an empty list, which also keeps the button indices computed
    // from R from going below zero.
    const int32_t R = std::max<int32_t>(Parametres.NombreRessources, 0);
    // The scroll offset may be fractional: 2.7 starts the page at resource 2, and a negative
    // offset starts it at 0.
    const int32_t premier = std::max<int32_t>(static_cast<int32_t>(std::floor(DefilementDecalageX)), 0);
    // State 1 is passed to the trade and eat buttons of a dead character; the transfer buttons get
    // 0 in either case.
    const int16_t etat = Perso.Vivant() ? 0 : 1;
    const bool chateau = DansUnChateau(Perso);
    // The three whole-list buttons.
    for (int32_t c = 0; c < 3; ++c) {
        // The trade buttons are stored three per resource, then three for the whole list. With R =
        // 20 this loop takes indices 62, 61 and 60 with images 6, 7 and 8.
        const ClsIntBouton* b = ElementIntFenetreRessources(boutonsCommerce_, 3 * R + 2 - c);
        if (b) affBoutonsCommerce_.Afficher(Ecran(b->PositionX, true), Ecran(b->PositionY, false), 6 + c, etat, SurfBack, false, false, 0);
    }
    // Eat buttons of the rows above the page are hidden.
    size_t i = 0;
    // The cursor i runs through the eat buttons alongside the rows, so indicesRessourcesManger_
    // must be in ascending order and boutonsManger_ at least as long. With indices 0, 3, 7 and a
    // page starting at 4, the first two are hidden and i waits on 7.
    for (; i < indicesRessourcesManger_.size() && indicesRessourcesManger_[i] < premier; ++i) boutonsManger_[i].Visible = false;
    const int16_t produit = Parametres.Batiment_RessourceFabrique(Maison.TypeBatiment);
    for (int32_t j = 0; j < LignesRessources; ++j) {
        const int32_t r = premier + j;
        // A list ending before the page does leaves the remaining rows blank.
        if (r >= R) break;
        const int16_t r16 = static_cast<int16_t>(r);
        // The text's top. In the same row the buttons start 6 pixels higher and the icon 10
        // higher: for j = 3, text at 160, buttons at 154, icon at 150.
        const int32_t y = 88 + 24 * j;
        // In a castle the selling price replaces the name, and the icon is left to tell the
        // resources apart.
        const std::string gauche = chateau ? Parametres.EtiquettePrix + " : " + Court(Parametres.Ressources_PrixVente(r16))
                                           : Parametres.Ressources_Nom(r16) + " :";
        Message.Afficher(Ecran(32, true), Ecran(y, false), gauche, SurfBack, 0, false);
        Message.Afficher(Ecran(136, true), Ecran(y, false),
                         Ent(Perso.Definir_ressources(r)) + " / " + Ent(Perso.Definir_MaxRessources(r)), SurfBack, 0, false);
        Afficher_Separateur(static_cast<int16_t>(Ecran(32, true)), static_cast<int16_t>(Ecran(y, false)), SurfBack);
        // Without an icon set the page is still drawn, with its texts and buttons only.
        if (Ressources) Ressources->Afficher(Ecran(104, true), Ecran(78 + 24 * j, false), r, SurfBack, false, 0);
        for (int32_t c = 0; c < 3; ++c) {
            // Resource r owns buttons 3r to 3r + 2, so resource 4 has 12 to 14. They are placed
            // anew at each drawing because the resource's row depends on the scrolling.
            ClsIntBouton* b = ElementIntFenetreRessources(boutonsCommerce_, 3 * r + c);
            if (!b) continue;
            b->PositionX = 216 + 24 * c;
            b->PositionY = 82 + 24 * j;
            affBoutonsCommerce_.Afficher(Ecran(b->PositionX, true), Ecran(b->PositionY, false), chateau ? c + 3 : c, etat, SurfBack, false,
                                         false, 0);
        }
        // Only a resource with an eat button moves the cursor on; for the others it stays on the
        // next edible one.
        if (i < indicesRessourcesManger_.size() && indicesRessourcesManger_[i] == r) {
            ClsIntBouton& b = boutonsManger_[i];
            b.PositionX = 184;
            b.PositionY = 82 + 24 * j;
            b.Visible = true;
            affBoutonsAction_.Afficher(Ecran(b.PositionX, true), Ecran(b.PositionY, false), 0, etat, SurfBack, false, false, 0);
            ++i;
        }
        // The stock transfer buttons stand exactly where the row's trade buttons do, so this must
        // stay after the trade loop to cover them. It concerns only the row of what the house
        // makes, and only if the house can hold stock.
        if (Maison.MaxStock > 0 && r == produit && Perso.DansSaMaison) {
            for (int16_t k = 0; k < 3; ++k) {
                ClsIntBouton* b = ElementIntFenetreRessources(boutonsTransfertStockPerso_, k);
                if (!b) continue;
                b->PositionX = 216 + 24 * k;
                b->PositionY = 82 + 24 * j;
                b->Visible = true;
                affBoutonsTransfert_.Afficher(Ecran(b->PositionX, true), Ecran(b->PositionY, false), 3 + k, 0, SurfBack, false, false, 0);
            }
        }
        // Only placed, not drawn: it shares the icon's column.
        if (ClsIntBouton* b = ElementIntFenetreRessources(boutonsRessourcesPrendre_, r)) {
            b->PositionX = 104;
            b->PositionY = 88 + 24 * j;
        }
    }
    // Hides the eat buttons below the page. Without this, those placed before a scroll would keep
    // their old position and still count as visible.
    for (; i < boutonsManger_.size(); ++i) boutonsManger_[i].Visible = false;
    // The last offset that still fills the page: 20 resources give 9, showing 9 to 19. A list
    // shorter than the page gives a negative number.
    Afficher_Defilement(ostra::Borner16(int64_t{R} - LignesRessources), SurfBack);
}

void ClsIntFenetre::Afficher_Argent(const ClsJeuPerso& Perso, const ClsJeuParam& Parametres, const ClsIntMessage& Message,
                                    ostra::Surface& SurfBack) {
    const std::string etiquette = ostra::Initiale(Parametres.EtiquetteArgent);
    Message.Afficher(Ecran(32, true), Ecran(54, false), etiquette + " : " + Ent(Perso.Definir_Argent()), SurfBack, 0, false);
    // Elsewhere than in his own house only the amount is shown, and the transfer buttons keep
    // whatever position they had.
    if (!Perso.DansSaMaison) return;
    for (int16_t k = 0; k < 3; ++k) {
        ClsIntBouton* b = ElementIntFenetreRessources(boutonsTransfertArgentPerso_, k);
        if (!b) continue;
        b->PositionX = 216 + 24 * k;
        b->PositionY = 48;
        affBoutonsTransfert_.Afficher(Ecran(b->PositionX, true), Ecran(b->PositionY, false), 3 + k, 0, SurfBack, false, false, 0);
    }
}

// Same row layout as the character's page, with the fief's amounts, no maximum, and no eat,
// transfer or take buttons. It moves the same boutonsCommerce_ and reads the same scroll offset,
// so the trade buttons' positions belong to whichever page was drawn last.
void ClsIntFenetre::Afficher_Ressources_Fief(const ClsJeuPerso& Perso, const ClsJeuFief& Fief, const ClsJeuParam& Parametres,
                                             ostra::IconesObjets* Ressources, const ClsIntMessage& Message,
                                             ostra::Surface& SurfBack) {
    const int32_t R = std::max<int32_t>(Parametres.NombreRessources, 0);
    const int32_t premier = std::max<int32_t>(static_cast<int32_t>(std::floor(DefilementDecalageX)), 0);
    const bool chateau = DansUnChateau(Perso);
    for (int32_t j = 0; j < LignesRessources; ++j) {
        const int32_t r = premier + j;
        if (r >= R) break;
        const int16_t r16 = static_cast<int16_t>(r);
        const int32_t y = 88 + 24 * j;
        // The price is what the character pays: a selling price of 4 with a coefficient of 1.5
        // shows 6. The purchase tooltip applies the same coefficient.
        const std::string gauche = chateau ? Parametres.EtiquettePrix + " : " +
                                                 Court(Parametres.CoefficientAchat * Parametres.Ressources_PrixVente(r16))
                                           : Parametres.Ressources_Nom(r16) + " :";
        Message.Afficher(Ecran(32, true), Ecran(y, false), gauche, SurfBack, 0, false);
        Message.Afficher(Ecran(136, true), Ecran(y, false), Ent(Fief.Definir_ressources(r)), SurfBack, 0, false);
        Afficher_Separateur(static_cast<int16_t>(Ecran(32, true)), static_cast<int16_t>(Ecran(y, false)), SurfBack);
        if (Ressources) Ressources->Afficher(Ecran(104, true), Ecran(78 + 24 * j, false), r, SurfBack, false, 0);
        for (int32_t c = 0; c < 3; ++c) {
            ClsIntBouton* b = ElementIntFenetreRessources(boutonsCommerce_, 3 * r + c);
            if (!b) continue;
            b->PositionX = 216 + 24 * c;
            b->PositionY = 82 + 24 * j;
            // Images 0 to 2 are used here even in a castle, where the character's page takes 3 to
            // 5.
            affBoutonsCommerce_.Afficher(Ecran(b->PositionX, true), Ecran(b->PositionY, false), c, Perso.Vivant() ? 0 : 1, SurfBack, false,
                                         false, 0);
        }
    }
    Afficher_Defilement(ostra::Borner16(int64_t{R} - LignesRessources), SurfBack);
}

// --- Tooltips built on hover ---

std::string ClsIntFenetre::BoutonsManger_Afficher_InfoBulle(int32_t i, int32_t X, int32_t Y, const ClsJeuPerso& Perso,
                                                            const ClsJeuParam& Parametres, const ClsIntMessage& Message,
                                                            ostra::Surface& SurfBack) {
    ClsIntBouton* b = ElementIntFenetreRessources(boutonsManger_, i);
    if (!b) return {};
    // i counts the eat buttons, not the resources; the parallel index list gives the resource.
    const int16_t r = indicesRessourcesManger_[static_cast<size_t>(i)];
    std::string texte = Parametres.EtiquetteManger + " : " + ostra::Replier(Parametres.Ressources_Nom(r)) + "  ";
    // The order life, energy, magic, morale must be the same here, in the labels below and in the
    // k passed to Manger_Ressources_Coef.
    const double gains[4] = {Parametres.Ressources_GainVie(r), Parametres.Ressources_GainEnergie(r), Parametres.Ressources_GainMagie(r),
                             Parametres.Ressources_GainMoral(r)};
    const std::string* etiquettes[4] = {&Parametres.EtiquetteVie, &Parametres.EtiquetteEnergie, &Parametres.EtiquetteMagie,
                                        &Parametres.EtiquetteMoral};
    // Each positive gain adds a line with what this character would really get: a gain of 3 with a
    // coefficient of 0.5 reads 1.5. Zero or negative gains are left out.
    for (int16_t k = 0; k < 4; ++k)
        if (gains[k] > 0) texte += "\r+" + ostra::AfficherReel(Perso.Manger_Ressources_Coef(k) * gains[k], 1) + " " + *etiquettes[k];
    b->InfoBulle = texte;
    b->Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
    return texte;
}

std::string ClsIntFenetre::BoutonCommerce_Afficher_InfoBulle(int32_t Index, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                                             const ClsJeuFief& Fief, const ClsJeuParam& Parametres, int32_t X,
                                                             int32_t Y, const ClsIntMessage& Message, ostra::Surface& SurfBack,
                                                             bool Achat) {
    ClsIntBouton* b = ElementIntFenetreRessources(boutonsCommerce_, Index);
    if (!b) return {};
    const int32_t R = std::max<int32_t>(Parametres.NombreRessources, 0);
    // A market trades like a castle for the labels and the purchase limit, but the wording of the
    // single-resource tooltip below does not look at it.
    const bool commerceChateau = DansUnChateau(Perso) || Parametres.Batiment_Marche(Maison.TypeBatiment);
    // From 0 to 2 for the whole-list buttons, negative for those of a resource: with R = 20, index
    // 61 gives 1 and index 14 gives -46.
    const int32_t k = Index - 3 * R;
    std::string texte;
    if (k >= 0 && k <= 2) {
        // The whole-list buttons: 3R at (264, 48), 3R + 1 at (240, 48), 3R + 2 at (216, 48).
        static constexpr int Decalage[3] = {2, 1, 0};
        // Index 61 of the example reads label 11 in a castle or market and 14 elsewhere.
        texte = Etiquette(EtTotal + Decalage[k] + (commerceChateau ? 0 : 3));
    } else {
        // Index 14 is resource 4, third button. The three buttons stand for 1, 5 and as many as
        // possible.
        const int16_t r = static_cast<int16_t>(Index / 3);
        const int32_t c = Index % 3;
        double q = c == 0 ? 1 : 5;
        // As many as possible means the room left when buying and everything held when selling.
        if (c == 2) q = std::nearbyint(Achat ? Perso.Definir_MaxRessources(r) - Perso.Definir_ressources(r) : Perso.Definir_ressources(r));
        double plafond;
        // Only whole units change hands. A purchase is limited by the fief's stock in a castle or
        // market and by the house's stock elsewhere; a sale by what the character holds.
        if (Achat) plafond = commerceChateau ? std::floor(Fief.Definir_ressources(r)) : std::floor(Maison.Definir_Stock());
        else plafond = std::floor(Perso.Definir_ressources(r));
        // The limit corrects the rounding above: 7.6 held rounds to 8, then comes down to 7. The
        // lower bound covers a character over his maximum: 12 held for 10 gives -2, shown as 0.
        q = std::max(0.0, std::min(q, plafond));
        double p = q * Parametres.Ressources_PrixVente(r);
        if (Achat) p *= Parametres.CoefficientAchat;
        // Rounded once on the total, not per unit, so the price shown may differ from a rounded
        // unit price times the quantity.
        const int64_t prix = static_cast<int64_t>(std::nearbyint(p));
        // Buying and selling words are used in a castle or a house; anywhere else the label speaks
        // of taking.
        std::string entete = (DansUnChateau(Perso) || Perso.DansUneMaison)
                                 ? (Achat ? Parametres.EtiquetteObjetAcheter : Parametres.EtiquetteObjetVente)
                                 : Etiquette(EtRessourcesPrendreIntFenetreRessources) + " ";
        // Labels are read without their trailing blanks: the quantity is set apart from the word.
        if (!entete.empty() && entete.back() != ' ') entete += ' ';
        // The "&" goes before the price only for a purchase that costs more than the character's
        // money; a price exactly equal to it does not get the mark.
        texte = entete + Ent(q) + " " + Parametres.Ressources_Nom(r) + "  #" +
                (Achat && static_cast<double>(prix) > Perso.Definir_Argent() ? "&" : "") + Parametres.EtiquettePrix + " : " +
                std::to_string(prix);
    }
    b->InfoBulle = texte;
    b->Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
    return texte;
}
