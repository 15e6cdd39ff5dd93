// The building window: the house page (state line, house money, trade or service line, the list of
// objects a workshop makes) and the castle page (state line with the emperor and restoration
// buttons, the fief's resources for sale).
#include <algorithm>
#include <cmath>

#include "base/Casse.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "windows/DessinsFenetre.h"
#include "hud/widgets/IconesObjets.h"
#include "windows/ClsIntFenetre.h"
#include "windows/TextesFenetres.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

using ostra::fenetres::Court;
using ostra::fenetres::Ent;

namespace {
// Numbers passed to Etiquette() for this window's texts. EtEmpereur and EtService each open a
// pair: the code also reads the number just after them (7 and 9), so both must keep their
// neighbour free.
enum : int {
    EtRestaurationIntFenetreBatiment = 3,
    EtEmpereur = 6,
    EtService = 8,
    EtFabriquer = 17,
    EtObjets = 33,
    EtStockVide = 34,
    EtIndisponible = 35,
};
// Object rows drawn at once. The scroll clamp, the row loop and the scroll bar range in
// Afficher_Fabrication all use it and must agree, or the last objects could not be reached.
constexpr int16_t LignesObjets = 8;
constexpr int32_t Blanc = 0xFFFFFF;

// Gives the button at index i, or null when i is negative or past the end, so each caller tests
// the result instead of the index. The pointer goes into the vector itself and dies when that
// vector is reassigned, as Afficher_Fabrication may do.
ClsIntBouton* Element(std::vector<ClsIntBouton>& v, int64_t i) {
    return i >= 0 && static_cast<uint64_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}
const ClsIntBouton* Element(const std::vector<ClsIntBouton>& v, int64_t i) {
    return i >= 0 && static_cast<uint64_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

// --- Geometry and tooltips ---

std::string ClsIntFenetre::BoutonEmpereur_InfoBulle(int16_t Partie) const {
    // Part 0 reads label 6; every other value reads label 7.
    return Etiquette(Partie == 0 ? EtEmpereur : EtEmpereur + 1);
}
// Buttons store their place relative to the window, so the window's own position is added here.
// The place is written when the button is drawn; a missing button answers 0, which a caller cannot
// tell from a real coordinate of 0. The other position readers below work the same way.
int32_t ClsIntFenetre::BoutonRestaurationPositionX(int16_t i) const {
    const ClsIntBouton* b = Element(boutonsRestauration_, i);
    return b ? PositionX + b->PositionX : 0;
}
int32_t ClsIntFenetre::BoutonRestaurationPositionY(int16_t i) const {
    const ClsIntBouton* b = Element(boutonsRestauration_, i);
    return b ? PositionY + b->PositionY : 0;
}
void ClsIntFenetre::BoutonRestauration_Afficher_InfoBulle(int16_t i, int32_t X, int32_t Y, const ClsIntMessage& Message,
                                                          ostra::Surface& SurfBack) const {
    if (const ClsIntBouton* b = Element(boutonsRestauration_, i)) b->Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
}
int32_t ClsIntFenetre::BoutonTransfertArgentMaisonPositionX(int16_t i) const {
    const ClsIntBouton* b = Element(boutonsTransfertArgentMaison_, i);
    return b ? PositionX + b->PositionX : 0;
}
int32_t ClsIntFenetre::BoutonTransfertArgentMaisonPositionY(int16_t i) const {
    const ClsIntBouton* b = Element(boutonsTransfertArgentMaison_, i);
    return b ? PositionY + b->PositionY : 0;
}
void ClsIntFenetre::BoutonTransfertArgentMaison_Afficher_InfoBulle(int16_t i, int32_t X, int32_t Y, const ClsIntMessage& Message,
                                                                   ostra::Surface& SurfBack) const {
    if (const ClsIntBouton* b = Element(boutonsTransfertArgentMaison_, i)) b->Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
}
int32_t ClsIntFenetre::BoutonTransfertStockMaisonPositionX(int16_t i) const {
    const ClsIntBouton* b = Element(boutonsTransfertStockMaison_, i);
    return b ? PositionX + b->PositionX : 0;
}
int32_t ClsIntFenetre::BoutonTransfertStockMaisonPositionY(int16_t i) const {
    const ClsIntBouton* b = Element(boutonsTransfertStockMaison_, i);
    return b ? PositionY + b->PositionY : 0;
}
// A button that does not exist counts as hidden. For a shop, Afficher_Commerce sets the flag at
// each draw, from whether the house is built.
bool ClsIntFenetre::BoutonTransfertStockMaisonVisible(int16_t i) const {
    const ClsIntBouton* b = Element(boutonsTransfertStockMaison_, i);
    return b && b->Visible;
}
void ClsIntFenetre::BoutonTransfertStockMaison_Afficher_InfoBulle(int16_t i, int32_t X, int32_t Y, const ClsIntMessage& Message,
                                                                  ostra::Surface& SurfBack) const {
    if (const ClsIntBouton* b = Element(boutonsTransfertStockMaison_, i)) b->Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
}
// There is a single service button, so no index is checked. Its text is composed in
// Afficher_Commerce, price included, and is therefore as recent as the last draw of a service
// line.
void ClsIntFenetre::BoutonService_Afficher_InfoBulle(int32_t X, int32_t Y, const ClsIntMessage& Message, ostra::Surface& SurfBack) const {
    boutonService_.Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
}
// The flag is refreshed only for rows on screen and only while the character is in his own house;
// a row scrolled out of view keeps the answer from its last draw.
bool ClsIntFenetre::BoutonsFabriquerActif(int32_t i) const {
    const ClsIntBouton* b = Element(boutonsFabriquer_, i);
    return b && b->Enabled;
}
int32_t ClsIntFenetre::BoutonsFabriquerPositionX(int32_t i) const {
    const ClsIntBouton* b = Element(boutonsFabriquer_, i);
    return b ? PositionX + b->PositionX : 0;
}
int32_t ClsIntFenetre::BoutonsFabriquerPositionY(int32_t i) const {
    const ClsIntBouton* b = Element(boutonsFabriquer_, i);
    return b ? PositionY + b->PositionY : 0;
}
const std::string& ClsIntFenetre::BoutonFabriquer_InfoBulle(int32_t i) const {
    // The function returns a reference, so a bad index needs an empty string that outlives the
    // call; hence the static.
    static const std::string vide;
    const ClsIntBouton* b = Element(boutonsFabriquer_, i);
    return b ? b->InfoBulle : vide;
}
void ClsIntFenetre::BoutonFabriquer_Afficher_InfoBulle(int32_t i, int32_t X, int32_t Y, const ClsIntMessage& Message,
                                                       ostra::Surface& SurfBack) const {
    if (const ClsIntBouton* b = Element(boutonsFabriquer_, i)) b->Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
}

// --- Pages ---

void ClsIntFenetre::Afficher_InfosMaison(const std::string& Titre, const std::vector<int16_t>& FileFabricationObjets,
                                         const DessinsFenetre& Dessins, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                         const ClsJeuParam& Parametres, ostra::IconesObjets* AffObjets,
                                         const ClsIntMessage& Message, ostra::Surface& SurfBack) {
    // Drawing also places the buttons and sets their flags and tooltips, so the readers above
    // answer for the page as it was last drawn.
    Afficher_Titre(Titre, Message, SurfBack);
    Afficher_Boutons_Fenetre(SurfBack);
    Afficher_Etat_Batiment(Maison, Perso, nullptr, Parametres, Message, SurfBack);
    // Since this already requires DansSaMaison, Maison.Construit alone decides inside the call
    // whether the transfer buttons appear.
    if (Perso.DansSaMaison) Afficher_Argent_Maison(Perso, Maison, Parametres, Message, SurfBack);
    Afficher_Commerce(Dessins, Perso, Maison, Parametres, Message, SurfBack);
    Afficher_Fabrication(FileFabricationObjets, Perso, Maison, Parametres, Message, AffObjets, SurfBack);
}

void ClsIntFenetre::Afficher_InfosChateau(const std::string& Titre, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                          const ClsJeuBatiment& Chateau, const ClsJeuFief& Fief, const ClsJeuParam& Parametres,
                                          ostra::IconesObjets* Ressources, const ClsIntMessage& Message,
                                          ostra::Surface& SurfBack) {
    Afficher_Titre(Titre, Message, SurfBack);
    Afficher_Boutons_Fenetre(SurfBack);
    // From inside a house the state line describes that house, and the null fief leaves out the
    // emperor and restoration buttons. Otherwise it describes the castle with its fief. The fief's
    // resources follow in both cases.
    if (Perso.DansUneMaison || Perso.DansSaMaison)
        Afficher_Etat_Batiment(Maison, Perso, nullptr, Parametres, Message, SurfBack);
    else
        Afficher_Etat_Batiment(Chateau, Perso, &Fief, Parametres, Message, SurfBack);
    Afficher_Ressources_Fief(Perso, Fief, Parametres, Ressources, Message, SurfBack);
}

// Fief doubles as the mode switch: null means a house, with the life line alone; non-null means
// the castle, with a longer life line and the action buttons.
void ClsIntFenetre::Afficher_Etat_Batiment(const ClsJeuBatiment& Batiment, const ClsJeuPerso& Perso, const ClsJeuFief* Fief,
                                           const ClsJeuParam& Parametres, const ClsIntMessage& Message,
                                           ostra::Surface& SurfBack) {
    std::string texte = Parametres.EtiquetteVie + " : ";
    // A house shows only the value from Definir_Vie(). A castle shows the stored Vie first, then
    // Definir_Vie() in brackets when the two differ.
    if (!Fief) {
        texte += Ent(Batiment.Definir_Vie()) + " / " + std::to_string(Batiment.MaxVie);
    } else {
        texte += Ent(Batiment.Vie);
        // Whole parts are compared, so that the brackets never repeat the same figure: 80.4
        // against 80.9 adds nothing, while 80.4 against 95.2 adds the second value.
        if (std::floor(Batiment.Vie) != std::floor(Batiment.Definir_Vie())) texte += " (" + Ent(Batiment.Definir_Vie()) + ")";
        texte += " / " + std::to_string(Batiment.MaxVie);
    }
    Message.Afficher(Ecran(32, true), Ecran(54, false), texte, SurfBack, 0, false);
    if (!Fief) return;
    // The become-emperor button and the three restorations (castle only). The button is on only where
    // it takes the title the page shows: in another fief's castle it is off.
    affBoutonsAction_.Afficher(Ecran(140, true), Ecran(16, false), 10, Perso.PeutDevenir_Empereur_Ici(*Fief, Parametres) ? 0 : 1,
                               SurfBack, true, false, 0);
    // The three buttons stand at x 216, 240 and 264 and use images 2, 3 and 4 of the action sheet,
    // hence i + 2. Here, as for the emperor button, state 0 draws the button on and state 1 off.
    for (int16_t i = 0; i < 3; ++i) {
        ClsIntBouton* b = Element(boutonsRestauration_, i);
        if (!b) continue;
        // The place is stored before drawing because the draw call and the position readers both
        // take it from the button.
        b->PositionX = 216 + 24 * i;
        b->PositionY = 48;
        affBoutonsAction_.Afficher(Ecran(b->PositionX, true), Ecran(b->PositionY, false), i + 2, Perso.Vivant() ? 0 : 1, SurfBack,
                                   false, false, 0);
    }
}

void ClsIntFenetre::Afficher_Argent_Maison(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres,
                                           const ClsIntMessage& Message, ostra::Surface& SurfBack) {
    const std::string etiquette = ostra::Initiale(Parametres.EtiquetteArgent);
    Message.Afficher(Ecran(32, true), Ecran(96, false), etiquette + " : " + Ent(Maison.Argent), SurfBack, 0, false);
    for (int16_t i = 0; i < 3; ++i) {
        ClsIntBouton* b = Element(boutonsTransfertArgentMaison_, i);
        if (!b) continue;
        // Both conditions are needed to show a button. Otherwise only the flag changes: the old
        // position stays stored, so Visible is what tells whether the button is there.
        if (Maison.Construit && Perso.DansSaMaison) {
            b->PositionX = 216 + 24 * i;
            b->PositionY = 90;
            b->Visible = true;
            affBoutonsTransfert_.Afficher(Ecran(b->PositionX, true), Ecran(b->PositionY, false), i, 0, SurfBack, false, false, 0);
        } else {
            b->Visible = false;
        }
    }
}

// Draws one of three lines, the first that applies: made objects (Fabrique), goods for sale
// (Magasin), then a service. The first two return early, so a house with several of these traits
// shows only the first in that order.
void ClsIntFenetre::Afficher_Commerce(const DessinsFenetre& Dessins, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                      const ClsJeuParam& Parametres, const ClsIntMessage& Message, ostra::Surface& SurfBack) {
    // Stock text shared by the three cases, each giving its own wording for an empty stock. The
    // stock is rounded down first: 0.7 gives the empty wording, 3.9 with a maximum of 10 gives "3
    // / 10".
    const auto stock = [&](const std::string& vide) {
        const double s = std::floor(Maison.Definir_Stock());
        return s >= 1 ? Ent(s) + " / " + Court(Maison.MaxStock) : vide;
    };
    if (Maison.Fabrique) {
        // Labels are read without their trailing blanks: the stock is set apart from the word.
        Message.Afficher(Ecran(32, true), Ecran(138, false), Etiquette(EtObjets) + " : " + stock(Etiquette(EtStockVide)), SurfBack, 0,
                         false);
        return;
    }
    if (Maison.Magasin) {
        const int16_t r = Parametres.Batiment_RessourceFabrique(Maison.TypeBatiment);
        Message.Afficher(Ecran(32, true), Ecran(138, false), Parametres.Ressources_Nom(r) + " : " + stock(Etiquette(EtStockVide)),
                         SurfBack, 0, false);
        for (int16_t t = 0; t < 3; ++t) {
            ClsIntBouton* b = Element(boutonsTransfertStockMaison_, t);
            if (!b) continue;
            // An unbuilt shop keeps its text line, but its three buttons are hidden.
            if (!Maison.Construit) {
                b->Visible = false;
                continue;
            }
            b->PositionX = 216 + 24 * t;
            b->PositionY = 132;
            b->Visible = true;
            // The owner moves goods with the transfer sheet; anyone else gets the trade sheet.
            // Positions and image numbers are the same for both, so only the drawing tells them
            // apart.
            ClsAffBouton& feuille = Perso.DansSaMaison ? affBoutonsTransfert_ : affBoutonsCommerce_;
            feuille.Afficher(Ecran(b->PositionX, true), Ecran(b->PositionY, false), t, 0, SurfBack, false, false, 0);
        }
        return;
    }
    // Service number 0 means the house offers none.
    if (Maison.Service == 0) return;
    const int16_t s = Maison.Service;
    // A service with no capacity has neither stock line nor button; its description can still
    // appear below, for the owner alone.
    if (Maison.MaxStock > 0) {
        Message.Afficher(Ecran(32, true), Ecran(138, false), Parametres.Service_Nom(s) + " : " + stock(Etiquette(EtIndisponible)),
                         SurfBack, 0, false);
        // In his own house the character is shown the listed price; elsewhere the price goes
        // through Prix_Marchandee and is brought into 16-bit range. It is worked out at each draw,
        // so the tooltip follows any change.
        const int32_t prix = Perso.DansSaMaison ? Parametres.Service_Prix(s)
                                                : ostra::Borner16(Perso.Prix_Marchandee(Parametres.Service_Prix(s)));
        boutonService_.InfoBulle = Etiquette(EtService) + Parametres.EtiquettePrix + " : " + std::to_string(prix) + Etiquette(EtService + 1);
        boutonService_.Visible = true;
        affBoutonsAction_.Afficher(BoutonServicePositionX(), BoutonServicePositionY(), 5,
                                   Maison.Service_Utilisable(Perso, Parametres) ? 0 : 1, SurfBack, false, false, 0);
        // The frame takes the button's position and the sheet's image size, and comes after the
        // button so as not to be covered by it.
        Dessins.Encadrer_Service_Auto(BoutonServicePositionX(), BoutonServicePositionY(), affBoutonsAction_.Largeur,
                                      affBoutonsAction_.Hauteur, SurfBack);
    }
    // The description is cut into lines inside the page (x 32 to 292, the objectives' width): drawn
    // whole on one line, a long one ran onto the window's right frame and past it.
    if (Maison.MaxStock > 0 || Perso.DansSaMaison)
        Message.Afficher(Ecran(32, true), Ecran(160, false), Message.Couper_Lignes(Parametres.Service_Description(s), 292 - 32),
                         SurfBack, 0, false);
}

// --- The list of objects a workshop makes ---

void ClsIntFenetre::Afficher_Fabrication(const std::vector<int16_t>& File, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                         const ClsJeuParam& Parametres, const ClsIntMessage& Message,
                                         ostra::IconesObjets* AffObjets, ostra::Surface& SurfBack) {
    // TypeBatiment chooses the list of objects. In this method k is a position in that list and o
    // the object's own number: the buttons, the queue, the stock and IndiceObjet go by k; names,
    // prices, durations and epochs go by o.
    const int16_t t = Maison.TypeBatiment;
    if (!Parametres.Batiment_Fabrique(t)) return;
    // A negative count is taken as 0, since n later sizes vectors through a cast to size_t.
    const int32_t n = std::max<int32_t>(Parametres.Batiment_NombreObjetsFabriques(t), 0);
    // A workshop that makes nothing keeps its buttons and shows no row.
    if (n == 0) {
        for (ClsIntBouton& b : boutonsDefilement_) b.Visible = false;
        return;
    }
    // The buttons are rebuilt only when the count changes, so their state lasts from one draw to
    // the next. Both vectors must keep exactly n entries, because the row loop indexes them by k
    // without a check.
    if (static_cast<size_t>(n) != boutonsFabriquer_.size()) {
        boutonsFabriquer_.assign(static_cast<size_t>(n), NouveauBouton(0, 0, {}));
        boutonsObjets_.assign(static_cast<size_t>(n), NouveauBouton(0, 0, {}));
    }
    // The order of the two clamps matters. With 12 objects the offset stops at 4, which shows rows
    // 4 to 11. With 5 objects the first clamp gives -3, and the second brings it back to 0.
    if (DefilementObjetDecalageX > n - LignesObjets) DefilementObjetDecalageX = static_cast<float>(n - LignesObjets);
    if (DefilementObjetDecalageX < 0) DefilementObjetDecalageX = 0;
    // Queued counts; an entry outside the list (a queue left from a house of another type) counts for nothing.
    std::vector<int32_t> compte(static_cast<size_t>(n), 0);
    // A queue of 2, 2, 5 gives a count of 2 at position 2 and 1 at position 5. Outside his own
    // house the counts stay at zero.
    if (Perso.DansSaMaison)
        for (int16_t e : File)
            if (e >= 0 && e < n) ++compte[static_cast<size_t>(e)];
    const EtatJeu& etat = ostra::Etat();
    // The fief number is checked before it is used as an index; a character outside the known
    // fiefs is treated as being in epoch 0.
    const int16_t epoque = Perso.NumeroFief >= 0 && Perso.NumeroFief < etat.Fiefs.Nombre() ? etat.Fiefs(Perso.NumeroFief).Epoque : int16_t{0};
    // The offset is a float, so it is rounded to a whole row. The clamps above keep the result
    // between 0 and the last full page.
    const int32_t premier = static_cast<int32_t>(std::nearbyint(DefilementObjetDecalageX));
    // rangee counts rows on screen while k counts objects: with an offset of 4, object 4 is drawn
    // on row 0.
    int32_t rangee = 0;
    for (int32_t k = premier; k <= n - 1; ++k) {
        const int16_t o = Parametres.Batiment_ObjetFabrique(t, static_cast<int16_t>(k));
        // Rows go from y 160 to y 328, 24 apart.
        const int32_t y = 160 + 24 * rangee;
        Message.Afficher(Ecran(32, true), Ecran(y, false), Parametres.Objet_NomPluriel(o), SurfBack, 0, false);
        Afficher_Separateur(static_cast<int16_t>(Ecran(32, true)), static_cast<int16_t>(Ecran(y, false)), SurfBack);
        ClsIntBouton& objet = boutonsObjets_[static_cast<size_t>(k)];
        objet.PositionX = 168;
        objet.PositionY = y - 6;
        // Without an icon sheet the row is still drawn, just without its picture.
        if (AffObjets) AffObjets->Afficher2(Ecran(objet.PositionX, true), Ecran(objet.PositionY, false), o, SurfBack, 0.75F);
        Message.Afficher(Ecran(200, true), Ecran(y, false), "x" + Ent(Maison.Stock_Objets(k)), SurfBack, 0, false);
        ClsIntBouton& fab = boutonsFabriquer_[static_cast<size_t>(k)];
        // Object epochs count from 1 and fief epochs from 0, hence the - 1. In epoch 0, an object
        // of epoch 1 is available (0 < 0 is false) and one of epoch 2 is for later (0 < 1).
        const bool plusTard = epoque < Parametres.Objet_Epoque(o) - 1;
        if (Perso.DansSaMaison) {
            fab.PositionX = 232;
            fab.PositionY = y - 4;
            // Image state of the make button: 0 when the object can be made now, 1 when
            // PeutConstruire_Objet refuses, 2 when its epoch has not come. The epoch is tested
            // first, so it wins over any other reason.
            int16_t etat = 2;
            if (plusTard) {
                fab.Enabled = false;
            } else if (Perso.PeutConstruire_Objet(static_cast<int16_t>(k), Maison, Parametres)) {
                etat = 0;
                fab.Enabled = true;
            } else {
                etat = 1;
                fab.Enabled = false;
            }
            affBoutonsAction_.Afficher(Ecran(fab.PositionX, true), Ecran(fab.PositionY, false), 1, etat, SurfBack, true, false, 0);
            // The queued count is written over the button, at the same x of 232, so it must come
            // after it. The surface's colour is then put back to 0 so the white does not stay set
            // for later drawing.
            if (compte[static_cast<size_t>(k)] > 0) {
                SurfBack.SetForeColor(Blanc);
                Message.Afficher(Ecran(232, true), Ecran(y, false), "+" + std::to_string(compte[static_cast<size_t>(k)]), SurfBack, Blanc,
                                 true);
                SurfBack.SetForeColor(0);
            }
            const double duree = Parametres.Objet_DureeFabrication(o);
            // Only the object being made shows its progress: 30 done out of 120 gives 25%. The
            // test on duree also keeps the division away from zero.
            if (Perso.EtatFabricationObjet > 0 && Perso.IndiceObjet == k && duree > 0)
                Message.Afficher(Ecran(264, true), Ecran(y, false), Ent(Perso.EtatFabricationObjet / duree * 100) + "%", SurfBack, 0,
                                 false);
        }
        // The label's first line takes the object's name; its further lines (the keys' help, each
        // after a "#") come last. The price lines are cut by carriage returns, which the writer cuts
        // first; the help, after the last of them, is then cut at its "#".
        const std::string& etiquette = Etiquette(EtFabriquer);
        const size_t finPremiere = etiquette.find('#');
        // Without a "#", find returns npos and substr takes the whole label; the test on npos
        // further down then adds no help text.
        std::string bulle = etiquette.substr(0, finPremiere) + Parametres.Objet_Nom(o);
        if (plusTard) bulle += "\r&(" + Parametres.Epoque_Nom(static_cast<int16_t>(Parametres.Objet_Epoque(o) - 1)) + ")";
        for (int16_t r = 0; r < Parametres.NombreRessources; ++r) {
            const int32_t c = Parametres.Objet_PrixRessources(o, r);
            if (c <= 0) continue;
            const double porte = Perso.Definir_ressources(r);
            bulle += "\r";
            // A leading "&" marks a condition not met, as for the epoch above. For a price of 5
            // with 2 carried the line begins "&(2 / 5"; with 5 or more carried it begins "(5".
            if (c > porte) bulle += "&(" + Ent(porte) + " / ";
            else bulle += "(";
            bulle += std::to_string(c) + " " + ostra::Replier(Parametres.Ressources_Nom(r)) + ")";
        }
        if (finPremiere != std::string::npos) bulle += etiquette.substr(finPremiere);
        // The tooltip is stored for each row drawn, even when the character is not at home and no
        // make button is shown.
        fab.InfoBulle = std::move(bulle);
        // After the eighth row (rangee at 7) the loop stops; a shorter list ends through the
        // loop's own condition.
        if (rangee < LignesObjets - 1) ++rangee;
        else break;
    }
    // The bar's range is the largest offset the clamp above allows: 12 objects give 4. A list of 8
    // or fewer fits whole, so the scroll buttons are hidden.
    if (n > LignesObjets) {
        Afficher_Defilement(ostra::Borner16(int64_t{n} - LignesObjets), SurfBack, true);
    } else {
        for (ClsIntBouton& b : boutonsDefilement_) b.Visible = false;
    }
}
