#pragma once
// One information window of a head-up display (0 building, 1 resources, 2 characteristics,
// 3 skills, 4 inventory, 5 bestiary, 6 map, 7 objectives). The window keeps no game state: its owner
// hands it the character, the rules and the lists each frame, and the window draws one page and
// answers the screen rectangle of every button it owns. Every window builds every button set, whatever
// its role; each page uses its own. Button offsets are kept from the window's corner, so a moved window
// moves its buttons at once.
//
// Drawing: the sprite sheets (buttons, scroll bar, map image) and the gauge are placed in the current
// view by their own drawers; texts, lines, boxes and circles go to the surface at the coordinates given.
// The gauges, recharges and the service frame are the HUD's own: the pages draw them through the
// DessinsFenetre their owner hands them. The buttons and the text writer are the HUD's widgets.
#include <cstdint>
#include <string>
#include <vector>

#include "hud/widgets/ClsAffBouton.h"
#include "hud/widgets/ClsIntBouton.h"
#include "hud/widgets/ClsIntMessage.h"
#include "hud/widgets/ClsJeuCompetences.h"
#include "platform/display/Surface.h"
#include "render/ClsAffSprite.h"

class DessinsFenetre;
class ClsJeuBatiment;
class ClsJeuFief;
namespace ostra {
class IconesObjets;
}
class ClsJeuParam;
class ClsJeuPerso;

class ClsIntFenetre {
public:
    // Reads the labels of the language file Fenetres and fills the equipment table.
    ClsIntFenetre();

    // --- Public fields (the owner reads and writes them) ---
    int16_t InventaireOngletsChoix = 0;
    // The player has moved the window away from its layout place (kept in the character file).
    bool Deplace = false;
    int32_t PositionX = 0;
    int32_t PositionY = 0;
    bool Visible = false;
    // Side of the inventory window: 1 the house inventory, otherwise the character's.
    int16_t Bascule = 0;
    int32_t NombreBoutonsManger = 0;
    // Scroll limit: the rows of the list last drawn with a scroll bar beyond its visible rows.
    int16_t DefilementNombreLigne = 0;
    // Offset (first visible row) of the window's list, and of the building window's object list.
    float DefilementDecalageX = 0;
    float DefilementObjetDecalageX = 0;

    // Builds every button set and loads the sprite sheets; called once, right after creation, with the
    // window's number in its HUD.
    void Init(int16_t Numero, const ClsJeuParam& Parametres);
    int16_t Numero() const { return numero_; }
    // The name of the page this window shows.
    std::string NomPage() const;

    // --- Pages ---
    // Characteristics: the gauges (under the skin) and the text (over it). The title is not drawn: the
    // character's name takes its place.
    void Afficher_InfosCaracPerso1(const DessinsFenetre& Dessins, const ClsJeuPerso& Perso, ostra::Surface& SurfBack);
    void Afficher_InfosCaracPerso2(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres,
                                   const ClsIntMessage& Message, ostra::Surface& SurfBack);
    // Skills: the gauge column's paper and the progress gauges of the rows shown (under the skin), then
    // names, levels, tabs and the scroll bar (over it). TabComp is the owner's list, already sorted and
    // filtered; an empty list leaves the column's paper alone.
    void Afficher_InfosCompetences1(const DessinsFenetre& Dessins, const std::vector<ClsJeuCompetences>& TabComp,
                                    ostra::Surface& SurfBack);
    void Afficher_InfosCompetences2(const std::vector<ClsJeuCompetences>& TabComp, const std::string& Titre,
                                    int16_t CompetencesTri, bool CompetencesAfficherToutes, const ClsJeuParam& Parametres,
                                    const ClsIntMessage& Message, ostra::Surface& SurfBack);
    // Bestiary: the races the character has killed, in alphabetical order, with the number killed.
    void Afficher_InfosBestiaire(const std::string& Titre, const ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
                                 const ClsIntMessage& Message, ostra::Surface& SurfBack);
    // Objectives: the texts scenario scripts added, separated by lines.
    void Afficher_InfosObjectifs(const std::string& Titre, const std::vector<std::string>& Objectifs,
                                 const ClsIntMessage& Message, ostra::Surface& SurfBack);
    // Minimap: the world scaled into at most 288 × 288 pixels, castles, houses and characters coloured
    // by their relation to Perso, a cross through Perso, and the view (X, Y, Largeur, Hauteur in map
    // pixels) outlined.
    void Afficher_Carte(const std::string& Titre, const ClsJeuPerso& Perso, const ClsIntMessage& Message,
                        ostra::Surface& SurfBack, int32_t X, int32_t Y, int16_t Largeur, int16_t Hauteur);

    // --- Frame buttons ---
    int16_t BoutonDeplacer_PositionX() const;
    int16_t BoutonDeplacer_PositionY() const;
    int16_t BoutonDeplacer_Largeur() const;
    int16_t BoutonDeplacer_Hauteur() const;
    void BoutonDeplacer_Afficher_InfoBulle(int32_t X, int32_t Y, const ClsIntMessage& Message, ostra::Surface& SurfBack) const;
    int16_t BoutonFermer_PositionX() const;
    int16_t BoutonFermer_PositionY() const;
    int16_t BoutonFermer_Largeur() const;
    int16_t BoutonFermer_Hauteur() const;
    // The window never enables its close button: this reads false.
    bool BoutonFermer_Enabled() const;
    void BoutonFermer_Afficher_InfoBulle(int32_t X, int32_t Y, const ClsIntMessage& Message, ostra::Surface& SurfBack) const;

    // --- Take-money button (resources and inventory windows) ---
    int16_t BoutonArgentBoutonsPrendre_PositionX() const;
    int16_t BoutonArgentBoutonsPrendre_PositionY() const;
    int16_t BoutonArgentBoutonsPrendre_Largeur() const;
    int16_t BoutonArgentBoutonsPrendre_Hauteur() const;
    void BoutonArgentBoutonsPrendreAfficher_Info_Bulle(int32_t X, int32_t Y, const ClsIntMessage& Message,
                                                       ostra::Surface& SurfBack) const;

    // --- Lists ---
    int16_t Nombre_Lignes_Ressources() const { return 11; }
    int16_t Nombre_Lignes_Objets() const { return 8; }
    // Scroll buttons: 0 up, 1 down, 2 the bar. Outside 0 to 2 every getter answers 0 or false.
    int16_t Nombre_Boutons_Defilement() const { return static_cast<int16_t>(boutonsDefilement_.size()); }
    int32_t BoutonsDefilementPositionX(int16_t Index) const;
    int32_t BoutonsDefilementPositionY(int16_t Index) const;
    int32_t BoutonsDefilementLargeur(int16_t Index) const;
    int32_t BoutonsDefilementHauteur(int16_t Index) const;
    bool BoutonsDefilementVisible(int16_t Index) const;
    void BoutonDefilement_Afficher_InfoBulle(int16_t Index, int32_t X, int32_t Y, const ClsIntMessage& Message,
                                             ostra::Surface& SurfBack) const;

    // --- Object buttons and inventory tabs (their pages come later; the counts are set up here) ---
    int32_t Nombre_Boutons_Objets() const { return static_cast<int32_t>(boutonsObjets_.size()); }
    int32_t BoutonsObjetsPositionX(int32_t Index) const;
    int32_t BoutonsObjetsPositionY(int32_t Index) const;
    int16_t BoutonInventaire_NombreCases() const { return 32; }
    int16_t Nombre_Boutons_InventaireOnglets() const { return nombreOngletsInventaire_; }
    int16_t BoutonInventaireOnglet_PositionX(int16_t Index) const;
    int16_t BoutonInventaireOnglet_PositionY(int16_t Index) const;
    int32_t Nombre_Boutons_Commerce() const { return static_cast<int32_t>(boutonsCommerce_.size()); }
    int32_t BoutonCommercePositionX(int32_t Index) const;
    int32_t BoutonCommercePositionY(int32_t Index) const;
    int16_t BoutonsMangerIndiceRessources(int32_t Index) const;

    // --- Minimap: the picture's screen rectangle as the last draw placed it ---
    int16_t Definir_Carte_PositionX() const;
    int16_t Definir_Carte_PositionY() const;
    int16_t Definir_Carte_Largeur() const { return carteLargeur_; }
    int16_t Definir_Carte_Hauteur() const { return carteHauteur_; }

    // --- Characteristics: the resistances hot spot and its tooltip text ---
    int16_t BoutonsCaracNombre() const { return 1; }
    int16_t BoutonsCaracPositionX(int16_t Index) const;
    int16_t BoutonsCaracPositionY(int16_t Index) const;
    int16_t BoutonsCaracLargeur(int16_t Index) const { return Index == 0 ? 120 : 0; }
    int16_t BoutonsCaracHauteur(int16_t Index) const { return Index == 0 ? 16 : 0; }
    std::string BoutonsCaracInfoBulle(int16_t Index, const ClsJeuPerso& Perso, const ClsJeuParam& Parametres) const;

    // --- Skills: the four tabs (three sort orders and the show-all switch) ---
    int16_t BoutonsCompetences_Nombre() const { return static_cast<int16_t>(boutonsCompetences_.size()); }
    int32_t BoutonsCompetences_PositionX(int16_t Index) const;
    int32_t BoutonsCompetences_PositionY(int16_t Index) const;
    int32_t BoutonsCompetences_Largeur(int16_t Index) const;
    int32_t BoutonsCompetences_Hauteur(int16_t Index) const;
    void BoutonsCompetences_Afficher_InfoBulle(int16_t Index, int32_t X, int32_t Y, const ClsIntMessage& Message,
                                               ostra::Surface& SurfBack) const;


    // --- Building window: house and castle pages, the manufacture list ---
    void Afficher_InfosMaison(const std::string& Titre, const std::vector<int16_t>& FileFabricationObjets,
                              const DessinsFenetre& Dessins, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                              const ClsJeuParam& Parametres, ostra::IconesObjets* AffObjets, const ClsIntMessage& Message,
                              ostra::Surface& SurfBack);
    void Afficher_InfosChateau(const std::string& Titre, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                               const ClsJeuBatiment& Chateau, const ClsJeuFief& Fief, const ClsJeuParam& Parametres,
                               ostra::IconesObjets* Ressources, const ClsIntMessage& Message, ostra::Surface& SurfBack);
    int32_t BoutonEmpereur_PositionX() const { return PositionX + 140; }
    int32_t BoutonEmpereur_PositionY() const { return PositionY + 16; }
    int32_t BoutonEmpereur_Largeur() const { return 24; }
    int32_t BoutonEmpereur_Hauteur() const { return 24; }
    std::string BoutonEmpereur_InfoBulle(int16_t Partie) const;
    int16_t Nombre_BoutonsRestauration() const { return 3; }
    int32_t BoutonRestaurationPositionX(int16_t i) const;
    int32_t BoutonRestaurationPositionY(int16_t i) const;
    int32_t BoutonRestaurationLargeur() const { return affBoutonsAction_.Largeur; }
    int32_t BoutonRestaurationHauteur() const { return affBoutonsAction_.Hauteur; }
    void BoutonRestauration_Afficher_InfoBulle(int16_t i, int32_t X, int32_t Y, const ClsIntMessage& Message, ostra::Surface& SurfBack) const;
    int16_t NombreColonnesBoutonsTransfert() const { return 3; }
    int32_t BoutonTransfertLargeur() const { return affBoutonsTransfert_.Largeur; }
    int32_t BoutonTransfertHauteur() const { return affBoutonsTransfert_.Hauteur; }
    int32_t BoutonTransfertArgentMaisonPositionX(int16_t i) const;
    int32_t BoutonTransfertArgentMaisonPositionY(int16_t i) const;
    void BoutonTransfertArgentMaison_Afficher_InfoBulle(int16_t i, int32_t X, int32_t Y, const ClsIntMessage& Message, ostra::Surface& SurfBack) const;
    int32_t BoutonTransfertStockMaisonPositionX(int16_t i) const;
    int32_t BoutonTransfertStockMaisonPositionY(int16_t i) const;
    bool BoutonTransfertStockMaisonVisible(int16_t i) const;
    void BoutonTransfertStockMaison_Afficher_InfoBulle(int16_t i, int32_t X, int32_t Y, const ClsIntMessage& Message, ostra::Surface& SurfBack) const;
    int32_t BoutonServicePositionX() const { return PositionX + boutonService_.PositionX; }
    int32_t BoutonServicePositionY() const { return PositionY + boutonService_.PositionY; }
    int32_t BoutonServiceLargeur() const { return affBoutonsAction_.Largeur; }
    int32_t BoutonServiceHauteur() const { return affBoutonsAction_.Hauteur; }
    void BoutonService_Afficher_InfoBulle(int32_t X, int32_t Y, const ClsIntMessage& Message, ostra::Surface& SurfBack) const;
    // Manufacture buttons (one per object the building makes, only the rows in view placed).
    int16_t Nombre_Boutons_Fabriquer() const { return static_cast<int16_t>(boutonsFabriquer_.size()); }
    bool BoutonsFabriquerActif(int32_t i) const;
    int32_t BoutonsFabriquerPositionX(int32_t i) const;
    int32_t BoutonsFabriquerPositionY(int32_t i) const;
    int32_t BoutonsFabriquerLargeur() const { return affBoutonsAction_.Largeur; }
    int32_t BoutonsFabriquerHauteur() const { return affBoutonsAction_.Hauteur; }
    const std::string& BoutonFabriquer_InfoBulle(int32_t i) const;
    void BoutonFabriquer_Afficher_InfoBulle(int32_t i, int32_t X, int32_t Y, const ClsIntMessage& Message, ostra::Surface& SurfBack) const;

    // --- Resources window and trade buttons ---
    void Afficher_InfosRessourcesPerso(const std::string& Titre, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                       const ClsJeuParam& Parametres, ostra::IconesObjets* Ressources,
                                       const ClsIntMessage& Message, ostra::Surface& SurfBack);
    bool BoutonMangerVisible(int32_t i) const;
    int32_t BoutonMangerPositionX(int32_t i) const;
    int32_t BoutonMangerPositionY(int32_t i) const;
    int32_t BoutonMangerLargeur() const { return affBoutonsAction_.Largeur; }
    int32_t BoutonMangerHauteur() const { return affBoutonsAction_.Hauteur; }
    // Builds the eat tooltip of eat button i and shows it (the text is returned for the tests).
    std::string BoutonsManger_Afficher_InfoBulle(int32_t i, int32_t X, int32_t Y, const ClsJeuPerso& Perso,
                                                 const ClsJeuParam& Parametres, const ClsIntMessage& Message,
                                                 ostra::Surface& SurfBack);
    int16_t NombreColonnesBoutonsCommerce() const { return 3; }
    int32_t BoutonCommerceLargeur() const { return affBoutonsCommerce_.Largeur; }
    int32_t BoutonCommerceHauteur() const { return affBoutonsCommerce_.Hauteur; }
    // Builds the trade tooltip of trade button Index (Achat: a purchase) and shows it; returns the text.
    std::string BoutonCommerce_Afficher_InfoBulle(int32_t Index, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                                  const ClsJeuFief& Fief, const ClsJeuParam& Parametres, int32_t X, int32_t Y,
                                                  const ClsIntMessage& Message, ostra::Surface& SurfBack, bool Achat);
    int32_t BoutonTransfertArgentPersoPositionX(int16_t i) const;
    int32_t BoutonTransfertArgentPersoPositionY(int16_t i) const;
    void BoutonTransfertArgentPerso_Afficher_InfoBulle(int16_t i, int32_t X, int32_t Y, const ClsIntMessage& Message, ostra::Surface& SurfBack) const;
    int32_t BoutonTransfertStockPersoPositionX(int16_t i) const;
    int32_t BoutonTransfertStockPersoPositionY(int16_t i) const;
    bool BoutonTransfertStockPersoVisible(int16_t i) const;
    void BoutonTransfertStockPerso_Afficher_InfoBulle(int16_t i, int32_t X, int32_t Y, const ClsIntMessage& Message, ostra::Surface& SurfBack) const;

    // --- Inventory window and object buttons ---
    void Afficher_InfosInventaire(const std::string& Titre, const DessinsFenetre& Dessins, const ClsJeuPerso& Perso,
                                  const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres, ostra::IconesObjets* AffObjets,
                                  const ClsIntMessage& Message, ostra::Surface& SurfBack);
    int32_t BoutonsObjetsLargeur() const { return 32; }
    int32_t BoutonsObjetsHauteur() const { return 32; }
    int32_t BoutonsObjetsFabriquerLargeur() const { return 24; }
    int32_t BoutonsObjetsFabriquerHauteur() const { return 24; }
    // Builds the description of object button Index, frames the equipment places it may go to and
    // shows the tooltip; returns the text.
    std::string BoutonObjets_Afficher_InfoBulle(int32_t Index, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                                const ClsJeuParam& Parametres, int32_t X, int32_t Y,
                                                const ClsIntMessage& Message, ostra::Surface& SurfBack, bool Inventaire,
                                                int16_t CategorieObjet, int32_t Duree, int32_t NumeroEffet);
    void Encadrer_Objet(int16_t CategorieObjet, ostra::Surface& SurfBack, bool Inventaire) const;
    int32_t BoutonInventaireMaison_PositionX() const { return PositionX + 288; }
    int32_t BoutonInventaireMaison_PositionY() const { return PositionY + 208; }
    int32_t BoutonInventaireMaison_Largeur() const { return affBoutonsAction_.Largeur; }
    int32_t BoutonInventaireMaison_Hauteur() const { return affBoutonsAction_.Hauteur; }
    std::string BoutonInventaireMaison_Afficher_InfoBulle(bool Objet, const ClsJeuPerso& Perso, int32_t X, int32_t Y,
                                                          const ClsIntMessage& Message, ostra::Surface& SurfBack);
    int32_t BoutonInventaireOnglet_Largeur() const { return affBoutonsAction_.Largeur; }
    int32_t BoutonInventaireOnglet_Hauteur() const { return affBoutonsAction_.Hauteur; }

    // The description of an object as its tooltip shows it (Possede: carried or worn by Perso; an
    // effect when DureeEffet is not 0).
    static std::string Description_Objet(int16_t Objet, const ClsJeuPerso& Perso, const ClsJeuParam& Parametres, bool Possede,
                                         int32_t DureeEffet, int32_t NumeroEffet, int16_t Nombre);

    // The 47 labels of the language file, in reading order, for the tests and the tooltips of the
    // pages still to come.
    static constexpr int NombreEtiquettes = 47;
    const std::string& Etiquette(int Index) const;

    // The equipment places: eleven at most, the rules are checked against it when they are read.
    static constexpr int16_t NombrePlacesEquipement = 11;
    // Inventory cells per tab of the inventory window.
    static constexpr int16_t CasesParOnglet = 32;

private:
    // The frame of every page.
    void Afficher_Titre(const std::string& Titre, const ClsIntMessage& Message, ostra::Surface& SurfBack) const;
    void Afficher_Boutons_Fenetre(ostra::Surface& SurfBack);
    void Afficher_Separateur(int16_t X, int16_t Y, ostra::Surface& SurfBack) const;
    // A figure written in black over a gauge of the page (offsets from the window's corner), on a
    // white rim that keeps it readable over the gauge's black, undone part.
    void Ecrire_Sur_Jauge(int64_t X, int64_t Y, const std::string& Texte, const ClsIntMessage& Message,
                          ostra::Surface& SurfBack) const;
    void Afficher_Defilement(int16_t Nombre, ostra::Surface& SurfBack, bool ListeObjets = false);
    // Building and resources pages.
    void Afficher_Etat_Batiment(const ClsJeuBatiment& Batiment, const ClsJeuPerso& Perso, const ClsJeuFief* Fief,
                                const ClsJeuParam& Parametres, const ClsIntMessage& Message, ostra::Surface& SurfBack);
    void Afficher_Argent_Maison(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres,
                                const ClsIntMessage& Message, ostra::Surface& SurfBack);
    void Afficher_Commerce(const DessinsFenetre& Dessins, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                           const ClsJeuParam& Parametres, const ClsIntMessage& Message, ostra::Surface& SurfBack);
    void Afficher_Fabrication(const std::vector<int16_t>& File, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                              const ClsJeuParam& Parametres, const ClsIntMessage& Message, ostra::IconesObjets* AffObjets,
                              ostra::Surface& SurfBack);
    void Afficher_Ressources_Perso(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres,
                                   ostra::IconesObjets* Ressources, const ClsIntMessage& Message, ostra::Surface& SurfBack);
    void Afficher_Ressources_Fief(const ClsJeuPerso& Perso, const ClsJeuFief& Fief, const ClsJeuParam& Parametres,
                                  ostra::IconesObjets* Ressources, const ClsIntMessage& Message, ostra::Surface& SurfBack);
    void Afficher_Argent(const ClsJeuPerso& Perso, const ClsJeuParam& Parametres, const ClsIntMessage& Message,
                         ostra::Surface& SurfBack);
    int32_t Ecran(int32_t Decalage, bool Horizontal) const { return Horizontal ? PositionX + Decalage : PositionY + Decalage; }
    // A button of one of the sets, or nullptr outside it.
    static const ClsIntBouton* Bouton(const std::vector<ClsIntBouton>& Boutons, int64_t Index);
    ClsIntBouton NouveauBouton(int32_t X, int32_t Y, std::string InfoBulle) const;

    int16_t numero_ = 0;
    std::vector<std::string> etiquettes_;
    ApparenceInfoBulle apparence_;

    ClsAffBouton affBoutonsAction_, affBoutonsCommerce_, affBoutonsTransfert_, affBoutonsDefilement_,
        affBarreDefilement_, affCarreDefilement_, affBoutonsCompetences_;

    ClsIntBouton boutonDeplacer_, boutonFermer_, boutonArgentPrendre_, boutonInventaireMaison_, boutonService_;
    std::vector<ClsIntBouton> boutonsRestauration_, boutonsManger_, boutonsCommerce_, boutonsRessourcesPrendre_,
        boutonsTransfertArgentPerso_, boutonsTransfertArgentMaison_, boutonsTransfertStockPerso_,
        boutonsTransfertStockMaison_, boutonsInventaireOnglets_, boutonsFabriquer_, boutonsObjets_,
        boutonsDefilement_, boutonsCompetences_;
    std::vector<int16_t> indicesRessourcesManger_;
    int16_t equipementPositionX_[NombrePlacesEquipement] = {};
    int16_t equipementPositionY_[NombrePlacesEquipement] = {};
    int16_t nombreOngletsInventaire_ = 0;

    // Minimap placement and image.
    int16_t carteLargeur_ = 0, carteHauteur_ = 0, carteOrigineX_ = 0, carteOrigineY_ = 0;
    bool imageCarteEssayee_ = false, imageCarteExiste_ = false;
    ClsAffSprite affImageCarte_;
};
