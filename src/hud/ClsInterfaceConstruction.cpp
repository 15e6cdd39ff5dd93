// Building a HUD from its layout: sprite sets, build slots, bars, rings, windows, the yes/no box.
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/IconesAffObjets.h"
#include "render/devices/ClsPerEcran.h"

namespace {

int32_t Place(int64_t origine, int64_t rang, int64_t pas, int64_t colonne, int64_t pasColonne, int64_t decalage = 0) {
    return ostra::Borner32(origine + rang * pas + colonne * pasColonne + decalage);
}

std::string Element(const std::vector<std::string>& textes, size_t i) { return i < textes.size() ? textes[i] : std::string(); }

// n buttons with the HUD's tooltip look.
std::vector<ClsIntBouton> BoutonsDeLook(const ApparenceInfoBulle& apparence, size_t n) {
    return std::vector<ClsIntBouton>(n, ClsIntBouton(apparence));
}

}  // namespace

void ClsInterface::Init2(const ClsPerEcran& Ecran, const ClsJeuParam& Parametres) {
    // The tooltip look of every button of this HUD, read once.
    ApparenceBoutons = ApparenceInfoBulle::Lire();
    // The frame's borders are tested against the whole screen by the mouse dispatch.
    LargeurEcran = Ecran.Width();
    HauteurEcran = Ecran.Height();
    const ApparenceInfoBulle& apparence = ApparenceBoutons;

    // 1. Object and resource icons.
    AffObjets = Liens.Icones ? Liens.Icones() : ostra::NouvellesIcones();
    AffIconesRessources = Liens.Icones ? Liens.Icones() : ostra::NouvellesIcones();
    AffObjets->Charger(Parametres, false);
    AffIconesRessources->Charger(Parametres, true);

    Construire_BoutonsConstruire(Parametres);
    Construire_BarresStatut();

    // 7.
    Objectifs.clear();
    ActiverBoutonsRadiaux = false;
    BoutonsRadiauxAngle.assign(2, -1.57f);

    Construire_Barres();

    // 12. The frame, only when it is shown at game start.
    if (AfficherCadre) {
        AffCadre = ClsAffFenetre();
        AffCadre.Definir_Nombre_Sprites(1);
        AffCadre.Definir_Image(0, "Cadre");
        AffCadre.Charger();
        AffCadre.Largeur = Ecran.Width();
        AffCadre.Hauteur = Ecran.Height();
    }

    // 13. The information windows at their layout places.
    Fenetres.assign(static_cast<size_t>(NombreFenetres), ClsIntFenetre());
    for (int16_t k = 0; k < NombreFenetres; ++k) {
        const size_t i = static_cast<size_t>(k);
        AffFenetres[i].Charger();
        Fenetres[i].Init(k, Parametres);
        Fenetres[i].PositionX = FenetresPositionX[i];
        Fenetres[i].PositionY = FenetresPositionY[i];
    }

    // 14. The yes/no box.
    FenetreConfirmation = std::make_unique<ClsIntConfirmation>(apparence);
    FenetreConfirmation->Init();

    // 15, 16.
    TouchesRaccourciObjets.assign(static_cast<size_t>(std::max<int16_t>(Parametres.NombreObjets, 0)), 0);
    DeplacerFenetre = -1;
}

// Init2, steps 2 to 4: the build slots, their pictures and their grid.
void ClsInterface::Construire_BoutonsConstruire(const ClsJeuParam& Parametres) {
    // 2. Build slots: slot 0 demolishes the own house, then the playable types in display order.
    NombreBoutonsConstruire = ostra::Borner16(int64_t{Parametres.NombreTypeBatimentsJouables} + 1);
    const size_t ns = static_cast<size_t>(NombreBoutonsConstruire);
    TypesBoutonsConstruire.assign(ns, 0);
    EtatsBoutonsConstruire.assign(ns, 0);
    size_t slot = 1;
    for (int16_t position = 0; position < Parametres.NombreTypeBatiments && slot < ns; ++position) {
        const auto type = Parametres.Batiment_Tri(position);
        if (type && Parametres.Batiment_Jouable(*type)) TypesBoutonsConstruire[slot++] = *type;
    }
    EtatsBoutonsConstruire[0] = 1;

    // 3. One picture per slot, each from its building type's button folder.
    AffBoutonsConstruire.assign(ns, ClsAffBouton());
    for (size_t s = 0; s < ns; ++s) {
        ClsAffBouton& image = AffBoutonsConstruire[s];
        const int16_t type = TypesBoutonsConstruire[s];
        const std::string nom = s == 0 ? image.NomBoutonDemolir : Parametres.Batiment_ImageBouton(type);
        image.Charger(0, nom, Parametres.Batiment_CheminImageBouton(type));
    }

    // 4. The build grid: row r = 1 + k div C, so the first row lies one row step past the origin.
    BoutonsConstruire = BoutonsDeLook(ApparenceBoutons, ns);
    const int64_t colonnes = BoutonConstruireNombreColonnes;
    for (size_t k = 0; k < ns; ++k) {
        const int64_t r = 1 + static_cast<int64_t>(k) / colonnes, c = static_cast<int64_t>(k) % colonnes;
        ClsIntBouton& b = BoutonsConstruire[k];
        b.PositionX = Place(BoutonConstruirePositionX, r, BoutonConstruireIntervalX, c, BoutonConstruireColonneIntervalX,
                            MasquerAutoBoutonsConstruire ? MasquerAutoBoutonsConstruireDecalageX : 0);
        b.PositionY = Place(BoutonConstruirePositionY, r, BoutonConstruireIntervalY, c, BoutonConstruireColonneIntervalY,
                            MasquerAutoBoutonsConstruire ? MasquerAutoBoutonsConstruireDecalageY : 0);
    }
    BoutonsConstruire[0].Visible = true;
    BoutonsConstruire[0].InfoBulle = BoutonDemolirEtiquette;
    // From now on the origin is the shown place of button 0.
    BoutonConstruirePositionX = ostra::Borner16(int64_t{BoutonConstruirePositionX} + BoutonConstruireIntervalX);
    BoutonConstruirePositionY = ostra::Borner16(int64_t{BoutonConstruirePositionY} + BoutonConstruireIntervalY);
}

// Init2, step 5: the status bars and their recovery sliders.
void ClsInterface::Construire_BarresStatut() {
    // 5. Status bars and their recovery sliders (bars past the fourth have no label place).
    const size_t nb = static_cast<size_t>(NombreBoutonsBarresStatut);
    BoutonsBarresStatut = BoutonsDeLook(ApparenceBoutons, nb);
    BoutonsSeuilsBarresStatut = BoutonsDeLook(ApparenceBoutons, nb);
    AutoRecuperationCarac.assign(nb, false);
    AutoRecuperationCaracPcent.assign(nb, 0.0f);
    const int16_t placesX[] = {ViePositionX, EnergiePositionX, MagiePositionX, MoralPositionX};
    const int16_t placesY[] = {ViePositionY, EnergiePositionY, MagiePositionY, MoralPositionY};
    for (size_t i = 0; i < nb; ++i) {
        ClsIntBouton& barre = BoutonsBarresStatut[i];
        barre.Largeur = BarresStatutLargeur;
        barre.Hauteur = BarresStatutHauteur;
        barre.PositionX = ostra::Borner32(int64_t{i < 4 ? placesX[i] : int16_t{0}} + BarresStatutDecalageX);
        barre.PositionY = ostra::Borner32(int64_t{i < 4 ? placesY[i] : int16_t{0}} + BarresStatutDecalageY);
        ClsIntBouton& curseur = BoutonsSeuilsBarresStatut[i];
        curseur.PositionY = barre.PositionY;
        curseur.Largeur = BarresStatutContourEpaisseur;
        curseur.Hauteur = BarresStatutHauteur;
    }
}

// Init2, steps 6 and 8 to 11: the info bar, the two rings, the menu bar, the movement and order bar,
// the object shortcuts.
void ClsInterface::Construire_Barres() {
    const size_t ns = static_cast<size_t>(NombreBoutonsConstruire);
    // 6. The info bar.
    AffBoutonsInfos.Charger(1);
    BoutonsInfos = BoutonsDeLook(ApparenceBoutons, static_cast<size_t>(NombreBoutonsInfos));
    for (size_t k = 0; k < BoutonsInfos.size(); ++k) {
        BoutonsInfos[k].PositionX = Place(BoutonInfosPositionX, static_cast<int64_t>(k), BoutonInfosIntervalX, 0, 0);
        BoutonsInfos[k].PositionY = Place(BoutonInfosPositionY, static_cast<int64_t>(k), BoutonInfosIntervalY, 0, 0);
        BoutonsInfos[k].InfoBulle = BoutonsInfosInfoBulle[k];
    }

    // 8. The two rings; their places are set when a ring opens.
    BoutonsRadiauxInfos = BoutonsDeLook(ApparenceBoutons, 7);
    for (size_t k = 0; k < BoutonsRadiauxInfos.size(); ++k) {
        BoutonsRadiauxInfos[k].InfoBulle = Element(BoutonsInfosInfoBulle, k);
        BoutonsRadiauxInfos[k].Largeur = ostra::Borner16(AffBoutonsInfos.Largeur);
        BoutonsRadiauxInfos[k].Hauteur = ostra::Borner16(AffBoutonsInfos.Hauteur);
    }
    BoutonsRadiauxConstruire = BoutonsDeLook(ApparenceBoutons, ns);
    for (size_t s = 0; s < ns; ++s) {
        BoutonsRadiauxConstruire[s].Largeur = ostra::Borner16(AffBoutonsConstruire[s].Largeur);
        BoutonsRadiauxConstruire[s].Hauteur = ostra::Borner16(AffBoutonsConstruire[s].Hauteur);
    }

    // 9. The menu bar.
    AffBoutonsMenu.Charger(7);
    BoutonsMenu = BoutonsDeLook(ApparenceBoutons, static_cast<size_t>(NombreBoutonsMenu));
    for (size_t k = 0; k < BoutonsMenu.size(); ++k) {
        BoutonsMenu[k].PositionX = Place(BoutonMenuPositionX, static_cast<int64_t>(k), BoutonMenuIntervalX, 0, 0);
        BoutonsMenu[k].PositionY = Place(BoutonMenuPositionY, static_cast<int64_t>(k), BoutonMenuIntervalY, 0, 0);
        BoutonsMenu[k].InfoBulle = BoutonsMenuInfoBulle[k];
    }

    // 10. Movement buttons by rows from row 0, then the order buttons in a line.
    AffBoutonsDeplacement.Charger(3);
    BoutonsDeplacement = BoutonsDeLook(ApparenceBoutons, static_cast<size_t>(NombreBoutonsDeplacement + NombreBoutonsOrdre));
    const int64_t masqueX = MasquerAutoBoutonsDeplacement ? MasquerAutoBoutonsDeplacementDecalageX : 0;
    const int64_t masqueY = MasquerAutoBoutonsDeplacement ? MasquerAutoBoutonsDeplacementDecalageY : 0;
    for (size_t k = 0; k < BoutonsDeplacement.size(); ++k) {
        ClsIntBouton& b = BoutonsDeplacement[k];
        const int64_t i = static_cast<int64_t>(k);
        if (i < NombreBoutonsDeplacement) {
            const int64_t r = i / BoutonDeplacementNombreColonnes, c = i % BoutonDeplacementNombreColonnes;
            b.PositionX = Place(BoutonDeplacementPositionX, r, BoutonDeplacementIntervalX, c,
                                BoutonDeplacementColonneIntervalX, masqueX);
            b.PositionY = Place(BoutonDeplacementPositionY, r, BoutonDeplacementIntervalY, c,
                                BoutonDeplacementColonneIntervalY, masqueY);
        } else {
            const int64_t w = i - NombreBoutonsDeplacement;
            b.PositionX = Place(BoutonOrdrePositionX, w, BoutonOrdreIntervalX, 0, 0, masqueX);
            b.PositionY = Place(BoutonOrdrePositionY, w, BoutonOrdreIntervalY, 0, 0, masqueY);
        }
        b.InfoBulle = BoutonsDeplacementInfoBulle[k];
    }

    // 11. Object shortcuts, on the row they share with the temporary effects.
    BoutonsRaccourciObjets = BoutonsDeLook(ApparenceBoutons, static_cast<size_t>(NombreRaccourciObjets));
    for (size_t k = 0; k < BoutonsRaccourciObjets.size(); ++k) {
        BoutonsRaccourciObjets[k].PositionX =
            Place(EffetTemporatirePositionX, static_cast<int64_t>(k), EffetTemporatireIntervalX, 0, 0);
        BoutonsRaccourciObjets[k].PositionY =
            Place(EffetTemporatirePositionY, static_cast<int64_t>(k), EffetTemporatireIntervalY, 0, 0);
    }
    AffBoutonsRaccourci.Charger(10);
}
