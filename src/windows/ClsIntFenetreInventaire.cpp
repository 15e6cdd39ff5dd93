// The inventory window: worn objects on their places, one tab of carried objects or the house's
// inventory, the money line; the object tooltip with the frames of the places an object goes to.
#include <algorithm>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "windows/DessinsFenetre.h"
#include "hud/widgets/IconesObjets.h"
#include "windows/ClsIntFenetre.h"
#include "world/state/ClsJeuBatiment.h"

namespace {
// First of four consecutive labels; BoutonInventaireMaison_Afficher_InfoBulle adds 0 to 3 to it.
enum : int { EtInventaireMaison = 36 };
// Red is in the low byte: full red and half green.
constexpr int32_t Orange = 0x80FF;
}  // namespace

// Buttons are numbered in one sequence: the N carried slots first, then the worn places, so worn
// place e is button N + e. The worn objects are drawn on either side of the switch; only the slots
// change between the house and the carried tab. AffObjets may be null, in which case no icon is
// drawn but the text, tabs and switch still are.
void ClsIntFenetre::Afficher_InfosInventaire(const std::string& Titre, const DessinsFenetre& Dessins, const ClsJeuPerso& Perso,
                                             const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres,
                                             ostra::IconesObjets* AffObjets, const ClsIntMessage& Message,
                                             ostra::Surface& SurfBack) {
    Afficher_Boutons_Fenetre(SurfBack);
    SurfBack.SetForeColor(0);
    Afficher_Argent(Perso, Parametres, Message, SurfBack);
    Message.Afficher(Ecran(32, true), Ecran(32, false), Titre, SurfBack, 0, false);
    const int32_t N = Perso.Nombre_Objets_Inventaire();
    // Worn objects.
    for (int32_t k = N; k < Nombre_Boutons_Objets(); ++k) {
        const int16_t e = static_cast<int16_t>(k - N);
        // A negative type marks an empty place.
        if (Perso.Objet_Equipes_Type(e) < 0 || !AffObjets) continue;
        // A two-handed object lies in place 0 but takes both, so its picture is also drawn on
        // place 1, with other drawing options than the picture on its own place.
        if (e == 0 && Perso.Objet_Equipes_2_Mains())
            AffObjets->Afficher(Ecran(equipementPositionX_[1], true), Ecran(equipementPositionY_[1], false), Perso.Objet_Equipes_Apparence(0),
                                SurfBack, true, 0.5F);
        AffObjets->Afficher(BoutonsObjetsPositionX(k), BoutonsObjetsPositionY(k), Perso.Objet_Equipes_Apparence(e), SurfBack, false, 0);
    }
    // The house side needs all three: being at home, the switch set and being alive. If one fails
    // the carried objects are shown, even with the switch still set.
    if (Perso.DansSaMaison && Bascule != 0 && Perso.Vivant()) {
        // The house side: its slots on the first places (a house holds 32 objects at most here: no tabs
        // on this side, and slots past 32 would lie on the equipment places).
        const int32_t n = std::min<int32_t>({Maison.Definir_Nombre_Objet_Inventaire(), CasesParOnglet, N});
        for (int32_t k = 0; k < n; ++k) {
            const int16_t o = Maison.Definir_ObjetsInventaire(k);
            if (o >= 0 && AffObjets) AffObjets->Afficher(BoutonsObjetsPositionX(k), BoutonsObjetsPositionY(k), o, SurfBack, false, 0);
        }
    } else {
        // First slot of the chosen tab: with 32 slots a tab, tab 1 starts at slot 32. The loop
        // also stops at N, so a last tab that is not full does not run into the worn places.
        const int32_t debut = int32_t{CasesParOnglet} * InventaireOngletsChoix;
        for (int32_t k = debut; k < debut + CasesParOnglet && k < N; ++k) {
            const int16_t o = Perso.Objet_Inventaire_Apparence(static_cast<int16_t>(k));
            if (o < 0) continue;
            if (AffObjets) AffObjets->Afficher(BoutonsObjetsPositionX(k), BoutonsObjetsPositionY(k), o, SurfBack, false, 0);
            // Comes after the icon so that the recharge mark lies over it.
            Dessins.Afficher_Duree_Recharge(BoutonsObjetsPositionX(k), BoutonsObjetsPositionY(k), o, Perso, SurfBack);
        }
        // A single tab needs no buttons. Otherwise they stand 25 pixels apart, at 212, 237, 262
        // and so on, and the chosen one has picture 0.
        if (nombreOngletsInventaire_ > 1)
            for (int16_t t = 0; t < nombreOngletsInventaire_; ++t)
                affBoutonsAction_.Afficher(Ecran(8, true), Ecran(212 + 25 * t, false), 9, t == InventaireOngletsChoix ? 0 : 1, SurfBack, true,
                                           false, 0);
    }
    // The switch appears only where it has an effect; its picture tells which side is shown.
    if (Perso.Vivant() && Perso.DansSaMaison)
        affBoutonsAction_.Afficher(BoutonInventaireMaison_PositionX(), BoutonInventaireMaison_PositionY(), 7, Bascule == 0 ? 0 : 1,
                                   SurfBack, true, false, 0);
}

// Three uses share this method: a running effect (Duree not 0), where CategorieObjet carries the
// effect's object number; the inventory; and the list of things a building makes. The text is
// stored in the button as well as returned.
std::string ClsIntFenetre::BoutonObjets_Afficher_InfoBulle(int32_t Index, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                                           const ClsJeuParam& Parametres, int32_t X, int32_t Y,
                                                           const ClsIntMessage& Message, ostra::Surface& SurfBack, bool Inventaire,
                                                           int16_t CategorieObjet, int32_t Duree, int32_t NumeroEffet) {
    // Index is used directly on the array of buttons, so this test must stay ahead of the line
    // that takes the reference.
    if (Index < 0 || Index >= Nombre_Boutons_Objets()) return {};
    ClsIntBouton& b = boutonsObjets_[static_cast<size_t>(Index)];
    if (Duree != 0) {
        b.InfoBulle = Description_Objet(CategorieObjet, Perso, Parametres, false, Duree, NumeroEffet, 0);
    } else if (Inventaire) {
        int16_t categorie = CategorieObjet;
        // With -1 the object is found from the button's index and described afresh. With a given
        // category only the frames are drawn, and the button's text stays as it was.
        if (CategorieObjet == -1) {
            const int32_t N = Perso.Nombre_Objets_Inventaire();
            // Below N the index is a carried slot and passes its count; from N on it is a worn
            // place, found by subtracting N, and passes 0 so that no number stands before the
            // name.
            if (Index < N) {
                const int16_t i = static_cast<int16_t>(Index);
                b.InfoBulle = Description_Objet(Perso.Objet_Inventaire_Apparence(i), Perso, Parametres, true, 0, 0, Perso.Objet_Inventaire_Nombre(i));
                categorie = Perso.Objet_Inventaire_Categorie(i);
            } else {
                const int16_t e = static_cast<int16_t>(Index - N);
                b.InfoBulle = Description_Objet(Perso.Objet_Equipes_Apparence(e), Perso, Parametres, true, 0, 0, 0);
                categorie = Perso.Objet_Equipes_Categorie(e);
            }
        }
        // Categories 0 and 1 can go to either of places 0 and 1, so both are framed; 6 and 7 form
        // a pair in the same way.
        if (categorie == 0 || categorie == 1) {
            Encadrer_Objet(0, SurfBack, false);
            Encadrer_Objet(1, SurfBack, false);
        } else if (categorie == 6 || categorie == 7) {
            Encadrer_Objet(6, SurfBack, false);
            Encadrer_Objet(7, SurfBack, false);
        } else {
            // A category that is no place draws no frame.
            Encadrer_Objet(categorie, SurfBack, false);
        }
    } else {
        // Here the index is the rank in the building's list of products. The object is not owned,
        // so it gets the buying price and no notes.
        const int16_t o = Parametres.Batiment_ObjetFabrique(Maison.TypeBatiment, static_cast<int16_t>(Index));
        b.InfoBulle = Description_Objet(o, Perso, Parametres, false, 0, 0, 0);
    }
    // Drawn after the frames, so the bubble lies over them where they meet.
    b.Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
    return b.InfoBulle;
}

// The number has two meanings: with Inventaire it is a button's index, without it a category that
// is also the number of a worn place. Each has its own limit, and a number outside it returns
// before the surface is touched.
void ClsIntFenetre::Encadrer_Objet(int16_t CategorieObjet, ostra::Surface& SurfBack, bool Inventaire) const {
    int32_t x, y, marge;
    if (Inventaire) {
        if (CategorieObjet < 0 || CategorieObjet >= Nombre_Boutons_Objets()) return;
        x = BoutonsObjetsPositionX(CategorieObjet);
        y = BoutonsObjetsPositionY(CategorieObjet);
        marge = 0;
    } else {
        if (CategorieObjet < 0 || CategorieObjet >= NombrePlacesEquipement) return;
        x = Ecran(equipementPositionX_[CategorieObjet], true);
        y = Ecran(equipementPositionY_[CategorieObjet], false);
        // A worn place is framed 2 pixels outside its edge, a slot right on it.
        marge = 2;
    }
    SurfBack.SetForeColor(Orange);
    SurfBack.SetFillStyle(1);
    SurfBack.DrawBox(x - marge, y - marge, x + BoutonsObjetsLargeur() + marge, y + BoutonsObjetsHauteur() + marge);
}

std::string ClsIntFenetre::BoutonInventaireMaison_Afficher_InfoBulle(bool Objet, const ClsJeuPerso& Perso, int32_t X, int32_t Y,
                                                                     const ClsIntMessage& Message, ostra::Surface& SurfBack) {
    // Picks one of four neighbouring labels. The house side adds 1 and Objet adds 2, so 36 and 38
    // serve the carried side, 37 and 39 the house side.
    if (Perso.DansSaMaison && Bascule != 0) boutonInventaireMaison_.InfoBulle = Etiquette(EtInventaireMaison + (Objet ? 3 : 1));
    else boutonInventaireMaison_.InfoBulle = Etiquette(EtInventaireMaison + (Objet ? 2 : 0));
    boutonInventaireMaison_.Afficher_Info_Bulle(X, Y, Message, SurfBack, false);
    return boutonInventaireMaison_.InfoBulle;
}
