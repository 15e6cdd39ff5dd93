#pragma once
// The head-up display of one local player: the frame, the status bars, the epoch banner, the button
// bars, the radial rings, the chat line, the statistics, the eight information windows and the
// yes/no box. Init1 reads the window skins (Fenetres), the player's layout file (Interface + screen
// width, "_J" + player number with two local players) and the language file Interface; Init2 builds
// the buttons, sprite sets and windows from what was read. The layout values are fields named after
// their keys (DispositionInterface.h), the texts after theirs (TextesInterface.h). The windows' pages
// draw the HUD's gauge, recharges and service frame through it (windows/DessinsFenetre.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hud/widgets/ClsAffBouton.h"
#include "hud/ClsAffFenetre.h"
#include "hud/widgets/ClsIntBouton.h"
#include "hud/ClsIntConfirmation.h"
#include "hud/widgets/ClsJeuCompetences.h"
#include "hud/DispositionInterface.h"
#include "hud/LiensInterface.h"
#include "hud/TextesInterface.h"
#include "hud/widgets/IconesObjets.h"
#include "windows/ClsIntFenetre.h"
#include "windows/DessinsFenetre.h"
#include "world/ClsJeuEffet.h"

class ClsAffEffet;
class ClsAffTemps;
class ClsJeuBatiment;
class ClsPerSon;
class ClsJeuFief;
class ClsJeuMessages;
class ClsJeuParam;
class ClsJeuPerso;
class ClsPerEcran;

class ClsInterface : public DispositionInterface, public TextesInterface, public DessinsFenetre {
public:
    ClsInterface();
    ~ClsInterface();
    ClsInterface(const ClsInterface&) = delete;
    ClsInterface& operator=(const ClsInterface&) = delete;

    // True when the layout file of the first of two players exists for the screen's width.
    static bool ModeDuoPossible(const ClsPerEcran& Ecran);
    // Reads the three files for local player NumeroJoueur of NombreJoueurs. A layout whose truth
    // value is absent or unreadable, or whose count is below 1, ends the program with a message
    // naming the file and the key.
    void Init1(int16_t NumeroJoueur, int16_t NombreJoueurs, const ClsPerEcran& Ecran);
    // Builds the HUD: sprite sets, build slots, bars, rings, windows and the yes/no box.
    void Init2(const ClsPerEcran& Ecran, const ClsJeuParam& Parametres);

    // --- Public state ---
    int16_t RectangleSelectionMinX = 0;
    int16_t RectangleSelectionMinY = 0;
    bool AfficherCadre = false;
    int16_t NombreFenetres = 0;
    bool AfficherBarresStatut = false;
    int16_t NombreBoutonsBarresStatut = 0;
    int32_t BarresStatutContourCouleur1 = 0;
    int32_t BarresStatutContourCouleur2 = 0;
    bool AfficherBoutonsConstruire = false;
    bool AfficherBoutonsInfos = false;
    bool AfficherObjectifs = false;
    bool ActiverBoutonsRadiaux = false;
    bool AfficherBoutonsDeplacement = false;
    bool ActualiserRaccourciObjets = false;
    std::unique_ptr<ClsIntConfirmation> FenetreConfirmation;
    // The yes/no box is open and asks its question.
    bool Question_Ouverte() const { return FenetreConfirmation && FenetreConfirmation->Affiche; }
    bool AutoBatimentService = false;
    int16_t DeplacerFenetre = 0;
    bool CurseurSurBarreStatut = false;
    bool CurseurSurObjet = false;
    bool ForcerCurseurSurBoutonConstruire = false;
    bool ForcerCurseurSurBoutonDeplacement = false;
    bool AfficherDialogue = false;
    std::string DialogueTexte1;
    std::string DialogueTexte2;
    int16_t DialogueCurseurPosition = 0;
    bool DialogueCurseurVisible = false;
    std::string MessageConfirmationQuitter;
    std::string MessageConfirmationAttaquer;
    std::string MessageConfirmationOui;
    std::string MessageConfirmationNon;
    int16_t CompetencesTri = 1;
    bool CompetencesAfficherToutes = false;

    // --- What Init1 reads besides the keys ---
    std::string FichierInterface;
    std::string SectionFichierInterface;
    std::vector<ClsAffFenetre> AffFenetres;
    std::vector<int16_t> FenetresPositionX, FenetresPositionY;
    std::vector<int16_t> FenetresPositionXDefaut, FenetresPositionYDefaut;
    std::vector<std::string> MessagesActions;
    std::vector<std::string> BoutonsInfosInfoBulle;
    std::vector<std::string> BoutonsMenuInfoBulle;
    std::vector<std::string> BoutonsDeplacementInfoBulle;
    std::vector<ClsIntBouton> BoutonsRaccourciObjets;
    std::vector<std::string> RaccourciObjetsEtiquettes;
    std::vector<std::vector<int16_t>> RaccourciObjetsTypes;
    std::vector<float> BoutonsRadiauxAngle;
    std::vector<int16_t> FileFabricationObjets;
    // An inventory click that waits for the character's object orders still in the queue
    // (hud/ClicsFenetres.h): the button (an object button from 0, -1 the house-inventory switch), the
    // button and Ctrl, the side shown, the character it was given for; a release that ends a drag puts
    // the held object down and does nothing else, when the press it ends (on button Presse) picked it up.
    struct ClicInventaire {
        int32_t Bouton = 0;
        bool Gauche = true, Ctrl = false, CoteMaison = false, Lacher = false;
        int32_t Perso = -1;
        int32_t Presse = -2;
    };
    std::vector<ClicInventaire> ClicsInventaireEnAttente;
    // The drag in the inventory: the button the left press was given on (-2 none) and its side, the
    // left button down at the last dispatch, and the button whose object the press picked up (-2 none:
    // a release then puts nothing down).
    int32_t InventairePresse = -2;
    bool InventairePresseMaison = false;
    bool GaucheEnfonceAvant = false;
    int32_t InventaireGlisserDepart = -2;
    bool AfficherCadreSauve = false, AfficherEpoquesSauve = false, AfficherFPSSauve = false,
         AfficherActionSauve = false, AfficherBarresStatutSauve = false, AfficherBoutonsConstruireSauve = false,
         AfficherBoutonsInfosSauve = false, AfficherBoutonsDeplacementSauve = false,
         AfficherStastistiquesSauve = false, AfficherRaccourciObjetsSauve = false,
         AfficherEffetsTemporairesSauve = false;
    bool PleinEcran = false;
    std::vector<std::string> Objectifs;
    std::vector<std::string> DialogueHistorique;

    // --- What Init2 builds ---
    // The tooltip look of Boutons, read once when the HUD is built: every button the HUD makes
    // afterwards (the temporary-effect buttons too) takes it instead of reading the file again.
    ApparenceInfoBulle ApparenceBoutons;
    std::unique_ptr<ostra::IconesObjets> AffObjets;
    std::unique_ptr<ostra::IconesObjets> AffIconesRessources;
    ClsAffFenetre AffCadre;
    ClsAffBouton AffBoutonsInfos, AffBoutonsMenu, AffBoutonsDeplacement, AffBoutonsRaccourci;
    int16_t NombreBoutonsConstruire = 0;
    std::vector<int16_t> TypesBoutonsConstruire;
    std::vector<int16_t> EtatsBoutonsConstruire;
    std::vector<ClsAffBouton> AffBoutonsConstruire;
    std::vector<ClsIntBouton> BoutonsConstruire;
    std::vector<ClsIntBouton> BoutonsRadiauxConstruire;
    std::vector<ClsIntBouton> BoutonsInfos;
    std::vector<ClsIntBouton> BoutonsRadiauxInfos;
    std::vector<ClsIntBouton> BoutonsMenu;
    std::vector<ClsIntBouton> BoutonsDeplacement;
    std::vector<ClsIntBouton> BoutonsBarresStatut;
    std::vector<ClsIntBouton> BoutonsSeuilsBarresStatut;
    std::vector<bool> AutoRecuperationCarac;
    std::vector<float> AutoRecuperationCaracPcent;
    std::vector<int16_t> TouchesRaccourciObjets;
    std::vector<ClsIntFenetre> Fenetres;

    // --- Settings kept in the character file (outside a table: false, 0, or nothing) ---
    bool AutoRecuperation_Carac(int16_t Index) const;
    void AutoRecuperation_Carac(int16_t Index, bool Valeur);
    float AutoRecuperation_CaracPcent(int16_t Index) const;
    // Also moves the recovery slider of that bar to the threshold.
    void AutoRecuperation_CaracPcent(int16_t Index, float Valeur);
    int16_t Touches_Raccourci_Objets(int16_t Index) const;
    void Touches_Raccourci_Objets(int16_t Index, int16_t Valeur);
    bool Fenetre_Deplace(int16_t Index) const;
    void Fenetre_Deplace(int16_t Index, bool Valeur);
    int16_t Fenetre_PositionX(int16_t Index) const;
    void Fenetre_PositionX(int16_t Index, int16_t Valeur);
    int16_t Fenetre_PositionY(int16_t Index) const;
    void Fenetre_PositionY(int16_t Index, int16_t Valeur);

    // --- Drawing a frame, refreshing, automatic orders ---
    // Draws the whole HUD of this player over the world already drawn on SurfBack: Maison is the
    // house where the character stands, SaMaison its own; (X, Y, Largeur, Hauteur) the view.
    void Afficher(int32_t SourisX, int32_t SourisY, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                  const ClsJeuBatiment& SaMaison, const ClsJeuBatiment& Chateau, const ClsJeuFief& Fief,
                  bool ArmeeSelectionnee, const ClsJeuParam& Parametres, ostra::Surface& SurfBack, int32_t X, int32_t Y,
                  int32_t Largeur, int32_t Hauteur);
    void Afficher_FPS(const std::string& NombreFrames, ostra::Surface& SurfBack) const;
    // The mouse dispatcher of this player's interface, once per drawn frame: tests the cursor against
    // each part of the interface in its fixed order, shows tooltips, issues the buttons' orders, and
    // returns true when the cursor is over the interface (the engine then leaves the map alone).
    // NoBouton is left with what the cursor is over: 0 nothing, 1-99 a building type + 1 chosen for
    // placing (NoBatiment is set), 101 go home, 200 back to the castle, 900 the minimap, 999 another
    // part of the interface. Fief is the character's own fief (the build bar's epoch); FiefFenetres
    // the fief the castle and market windows show, the one Afficher was given (another fief's where
    // the character stands in its castle or market), whose stock and title their tooltips read. None:
    // Fief.
    bool Interieur_Boutons(int16_t NoJoueur, float& X, float& Y, float& Z, int32_t& NoBouton, int16_t& NoBatiment,
                           const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuBatiment& SaMaison,
                           const ClsJeuFief& Fief, const ClsJeuParam& Parametres, ostra::Surface& SurfBack,
                           bool& CliqueGauche, bool& CliqueDroit, bool& CliqueEnfonceGauche, bool CliqueEnfonceMilieu,
                           bool& CliqueEnfonceDroit, int16_t& Touche, bool Ctrl, bool Shift, bool Alt,
                           bool& ArmeeSelectionnee, std::vector<int32_t>& SoldatsSelectionnes,
                           bool TouchesRaccourciEquipement, int32_t DecalageX, int32_t DecalageY, int32_t Largeur,
                           int32_t Hauteur, const ClsJeuFief* FiefFenetres = nullptr);
    // The one gauge of the game (bars of the HUD, of the world and of the windows), in the
    // coordinates of the view being drawn and clipped to it. Couleur 0: coloured by Min1 / Max.
    void Afficher_Barre_Statut(double Min1, double Min2, double Max, int32_t PositionX, int32_t PositionY,
                               ostra::Surface& SurfBack, int32_t Largeur, int32_t Hauteur, int32_t Couleur,
                               bool Vertical) const override;
    void Afficher_Contour_Barre_Statut(int32_t PositionX, int32_t PositionY, int32_t Largeur, int32_t Hauteur,
                                       float PCent, ostra::Surface& SurfBack) const;
    // The building window's service button framed (in the second outline colour) while the service is
    // used by itself (AutoBatimentService).
    void Encadrer_Service_Auto(int32_t X, int32_t Y, int32_t Largeur, int32_t Hauteur, ostra::Surface& SurfBack) const override;
    // Window dragging: keeps (X, Y) so that the dragged window stays wholly on the screen.
    void Position_Contour_Fenetre(float& X, float& Y, int32_t EcranLargeur, int32_t EcranHauteur) const;
    void Afficher_Contour_Fenetre(float X, float Y, ostra::Surface& SurfBack) const;
    void Positionner_Fenetre(float X, float Y);
    void RePositionner_Fenetres(int32_t EcranPositionX, int32_t EcranPositionY, int32_t EcranLargeur,
                                int32_t EcranHauteur);
    void Actualiser_BoutonsConstruire(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuFief& Fief,
                                      const ClsJeuParam& Parametres);
    // The action line as it is drawn (before the writer's markup).
    std::string Texte_Message_Action(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                     const ClsJeuParam& Parametres) const;
    void ActualiserRapide(const ClsJeuPerso& Perso, bool ArmeeSelectionne);
    // About once a game second; Messages is the player's message log (its comparison runs then).
    void ActualiserLent(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuFief& Fief,
                        const ClsJeuParam& Parametres, ClsJeuMessages* Messages = nullptr);
    int32_t Actions_Automatiques(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres);
    float TempsActualisation = 0;
    std::string StastistiquesTexte;
    int16_t StastistiquesHaut = 0;
    bool CurseurSurBoutonsConstruire = false, CurseurSurBoutonsDeplacement = false;
    int16_t BoutonsRadiauxMode = 0;
    int16_t RaccourciObjetsPage = 0;
    bool ObjectifsClignotement = false;

    // --- Full view, info buttons, display options (written back to the layout file) ---
    bool Affichage_PleinEcran() const { return PleinEcran; }
    void Affichage_PleinEcran(bool Valeur);
    // Equips by commands every active inventory object bound to shortcut Indice of the page the
    // modifier keys choose (Alt the second page, Shift the third).
    void Raccourcis_Objets_Equiper(int16_t Indice, const ClsJeuPerso& Perso, bool Ctrl, bool Shift, bool Alt);
    // Sends the character to the next visible house of its team of that type after its last one.
    void Aller_Maison_Type(const ClsJeuPerso& Perso, int16_t TypeBatiment, bool Reparer) const;
    bool Fenetres_Visible(int16_t Index) const;
    void Fenetres_Visible(int16_t Index, bool Valeur);
    // The windows in the order they are drawn: the last one is on top.
    static constexpr int16_t OrdreFenetres[8] = {4, 0, 1, 2, 3, 5, 6, 7};
    // The shown window drawn on top at (X, Y) (its whole skin counts), −1 for none.
    int16_t Fenetre_Dessus(int32_t X, int32_t Y) const;
    bool Fenetre_InventaireMaison_Visible(int16_t Index) const;
    void Actionner_Boutons_Infos(int16_t Index, int16_t NoJoueur);
    void Fermer_Toutes_les_fenetres();
    void Definir_AfficherCadre(bool Valeur);
    void Definir_AfficherEpoques(bool Valeur);
    void Definir_AfficherFPS(bool Valeur);
    void Definir_AfficherAction(bool Valeur);
    void Definir_AfficherBarresStatut(bool Valeur);
    void Definir_AfficherBoutonsInfos(bool Valeur);
    void Definir_AfficherBoutonsConstruire(bool Valeur);
    void Definir_AfficherBoutonsDeplacement(bool Valeur);
    void Definir_MasquerAutoBoutonsConstruire(bool Valeur);
    void Definir_MasquerAutoBoutonsDeplacement(bool Valeur);
    void Definir_AfficherMessageModeAuto(bool Valeur);
    void Definir_AfficherInfoBulleTerrain(bool Valeur);
    void Definir_AfficherStastistiques(bool Valeur);
    void Definir_AfficherRaccourciObjets(bool Valeur);
    void Definir_AfficherEffetsTemporaires(bool Valeur);
    // Scenario scripts' view of the screen ("" or 0 outside the tables).
    int16_t Definir_BoutonConstruirePositionX(int16_t Indice) const;
    int16_t Definir_BoutonConstruirePositionY(int16_t Indice) const;
    bool Definir_BoutonInfoEnabled(int16_t Indice) const;
    void Definir_BoutonInfoEnabled(int16_t Indice, bool Valeur);
    int16_t Definir_BoutonInfoPositionX(int16_t Indice) const;
    int16_t Definir_BoutonInfoPositionY(int16_t Indice) const;
    std::string Definir_MessagesActions(int16_t Index) const;
    // What this HUD reaches outside itself: the key bindings' object keys, the player's view, the
    // world saves, the effect sheets, the sound and the day clock (see LiensInterface.h).
    LiensInterface Liens;
    void Actualiser_RaccourciObjets(const ClsJeuPerso& Perso);
    // One button per temporary effect of the character, continuing the shortcut row when it is shown.
    void Positionner_EffetsTemporaires(const ClsJeuPerso& Perso);
    std::vector<ClsIntBouton> BoutonsEffetsTemporaires;

    // --- Skills window: the list it shows, rebuilt from the character's four skill families (the
    // untrained ones only with CompetencesAfficherToutes), sorted by CompetencesTri; Maison is the
    // character's own house ---
    std::vector<ClsJeuCompetences> TabComp;
    void Actualiser_Competences(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres);
    // --- Objectives (ClsInterfaceObjectifs.cpp): what scenario scripts give the player ---
    // Empties the list and hides the objectives button.
    void Objectifs_Initialiser();
    // Adds an objective unless the same text is there already: the button shows, blinks while the
    // objectives window is hidden, and the rules' new-objective effect plays over it.
    void Objectifs_Ajouter(const std::string& Message);
    // --- Mouse dispatch (ClsInterfaceSouris.cpp, the windows' sections in ClsInterfaceSourisFenetres.cpp) ---
    // Attitude order of the order bar's buttons 18 and above and of the attitude keys: the leader's
    // soldiers back under their AI, the attitude for every selected soldier, the selection dropped.
    void Bouton_ChangerAttitude(int16_t Attitude, const ClsJeuPerso& Perso, bool& ArmeeSelectionnee,
                                std::vector<int32_t>& SoldatsSelectionnes);
    // Any text as a forced tooltip at (X, Y), with the look of every tooltip of this HUD (shown even
    // when tooltips are switched off): the map's tooltips, the yes/no box's.
    void Afficher_Info_Bulles_Terrain(int32_t X, int32_t Y, const std::string& Message, ostra::Surface& SurfBack) const;
    // What the character holds picked up, at the cursor: the money and resources as a forced tooltip
    // (one line each, "#" between them), then the object's icon.
    void Afficher_Objet_Curseur(ClsJeuPerso& Perso, int32_t X, int32_t Y, ostra::Surface& SurfBack);
    static std::string Texte_Objet_Curseur(const ClsJeuPerso& Perso, const ClsJeuParam& Parametres);
    // The screen the HUD was built for (its borders are tested against it).
    int32_t LargeurEcran = 0, HauteurEcran = 0;
    // The build slot whose tooltip is shown and the clock time the cursor came onto it.
    int16_t BoutonConstruireSurvole = 0;
    double TempsSurvolConstruire = 0;
    // Click effects asked for at the cursor since the HUD was built.
    int32_t EffetsCliqueDemandes = 0;

    // --- The chat line: editing, history and sending (ClsInterfaceChat.cpp); its drawing, the
    // statistics and the forced tooltip (ClsInterfaceInfosTerrain.cpp) ---
    // The longest line, in characters: typing stops there and a longer line is cut before it is sent.
    static constexpr int32_t LongueurMaxDialogue = 100;
    // Position in DialogueHistorique (from 1; one past the last line after a send, 0 before any) and
    // whether the line shows a recalled line.
    int16_t DialogueHistoriqueIndice = 0;
    bool DialogueHistoriqueActif = false;
    // Sends the line as Perso's (said by the character, or one of the hidden words of a local game),
    // records it in the history and closes the line.
    void Dialogue_Valider(const ClsJeuPerso& Perso);
    void Dialogue_Annuler();
    void Dialogue_Message(bool Suivant);
    void Dialogue_Effacer(bool Suivant);
    // 0 to the start, 1 one left, 2 one right, 3 to the end.
    void Dialogue_Curseur(int16_t Position);
    void Dialogue_AjouterLettre(const std::string& Lettre);
    // The chat line's box centred in the view (Largeur x Hauteur), with the history around it while
    // it is browsed; the fief statistics (never in a network game).
    void Afficher_Dialogue(int32_t X, int32_t Y, int32_t Largeur, int32_t Hauteur, ostra::Surface& SurfBack) const;
    void Afficher_Stastistiques(ostra::Surface& SurfBack) const;

    // --- The radial ring (ClsInterfaceRadial.cpp) ---
    // Opens the ring at (X, Y), or switches its face when it is shown; on the info face (X, Y) move
    // onto the centre of ring button NoBouton, for the caller to put the cursor there.
    void Activer_BoutonsRadiaux(float& X, float& Y, int16_t NoBouton);
    // Turns the face shown by Z quarter turns (the wheel).
    void Pivoter_BoutonsRadiaux(float Z);
    int32_t BoutonsRadiauxPositionX = 0, BoutonsRadiauxPositionY = 0;

    // --- Visual effects over the interface (ClsInterfaceEffets.cpp) ---
    // Effects in screen pixels: the click effect of the rules at every click of the interface, and
    // those other parts start. Stepped by the logic tick, drawn by Afficher, with their sounds.
    std::vector<ClsJeuEffet> EffetsVisuels;
    // Starts an effect of that type centred at (X, Y) unless one of that type is already centred there.
    void Activer_Effet_Visuel(int16_t TypeEffet, int32_t X, int32_t Y);
    // One logic tick: each effect steps; the first one finished is removed (one a tick).
    void Actualiser_Effets_Visuels();

    // --- Object shortcuts, temporary effects, recharges and inventory marks drawn over the bars and
    // the inventory (ClsInterfaceObjets.cpp); the script queries of the windows' buttons
    // (ClsInterfaceRequetes.cpp) ---
    // The recharge animation of object type NumeroObjet at (X, Y) while its delay runs and, for an
    // object of several charges, the charges ready out of all ("1/3"); also drawn by the inventory page.
    void Afficher_Duree_Recharge(int32_t X, int32_t Y, int16_t NumeroObjet, const ClsJeuPerso& Perso,
                                 ostra::Surface& SurfBack) const override;
    // Local players of the game this HUD was built for, and this HUD's player (read by Init1).
    int16_t NombreJoueursLocaux = 1;
    int16_t NumeroJoueurLocal = 0;
    // Whether the rectangle of W x H pixels at (X, Y) lies wholly within this player's part of the
    // screen: the whole screen for one local player, the player's half for two (the left half for
    // player 0). The shortcut and effect rows are laid out by the layout file; a button of theirs
    // that would reach past the player's part is neither drawn nor hit (a long row of effects would
    // otherwise spill into the other player's half).
    bool Dans_Zone_Joueur(int64_t X, int64_t Y, int64_t W, int64_t H) const;
    bool Definir_BoutonMangerVisible(int16_t Indice) const;
    int16_t Definir_BoutonMangerPositionX(int16_t Indice) const;
    int16_t Definir_BoutonMangerPositionY(int16_t Indice) const;
    int16_t Definir_BoutonTransfertStockMaisonPositionX(int16_t Indice) const;
    int16_t Definir_BoutonTransfertStockMaisonPositionY(int16_t Indice) const;
    int16_t Definir_DefilementObjetDecalageX() const;
    int16_t Definir_BoutonFabriquerPositionX(int16_t Indice) const;
    int16_t Definir_BoutonFabriquerPositionY(int16_t Indice) const;
    int16_t Definir_BoutonsObjetsPositionX(int16_t Indice) const;
    int16_t Definir_BoutonsObjetsPositionY(int16_t Indice) const;
    int16_t Definir_BoutonsDefilementPositionX(int16_t Fenetre, int16_t Indice) const;
    int16_t Definir_BoutonsDefilementPositionY(int16_t Fenetre, int16_t Indice) const;
    int32_t Definir_InventaireBoutonsObjetsPositionX(int16_t Indice) const;
    int32_t Definir_InventaireBoutonsObjetsPositionY(int16_t Indice) const;

    // The click mark at (X, Y), screen pixels: every click of a HUD button, window button or ring button.
    void Ajouter_Effet_Clique(int32_t X, int32_t Y);
    // The game's character of that number through this HUD's link (Liens.Personnage), nullptr for none.
    ClsJeuPerso* Personnage(int32_t Numero) const;
    // The game is a scenario of the campaign, through this HUD's link (Liens.Campagne): its menu bar
    // has no save button and its save key saves nothing.
    bool Partie_Campagne() const;

private:
    void Afficher_EffetsTemporaires(const ClsJeuPerso& Perso, ostra::Surface& SurfBack);
    void Afficher_Marques_Inventaire(const ClsJeuPerso& Perso, ostra::Surface& SurfBack) const;
    void Afficher_Horloge_Confirmation(int32_t X, int32_t Y, int32_t Largeur, int32_t Hauteur, ostra::Surface& SurfBack) const;

    struct AppelSouris;
    void Ajouter_Effet_Clique(const AppelSouris& a);
    void Afficher_Effets_Visuels(ostra::Surface& SurfBack);
    void Positionner_BoutonsRadiaux(float X, float Y);
    void Afficher_BoutonsRadiaux(int32_t SourisX, int32_t SourisY, ostra::Surface& SurfBack);
    static void Encadrer_Bouton(const ClsIntBouton& Bouton, ostra::Surface& SurfBack);
    bool Section_Confirmation(AppelSouris& a);
    void Section_Radiale(AppelSouris& a);
    void Section_Menu(AppelSouris& a);
    void Section_Construire(AppelSouris& a);
    void Bouton_Construire(AppelSouris& a, int16_t s, bool Anneau);
    // Perso's fief (the one the dispatcher is handed) gives the epoch the slot's building waits for.
    void Afficher_InfoBulle_Construire(int16_t s, const ClsJeuPerso& Perso, const ClsJeuFief& Fief,
                                       const ClsJeuParam& Parametres, double Duree);
    void Section_Fenetres_Infos(AppelSouris& a);
    void Section_Fenetre_Batiment(AppelSouris& a);
    void Section_Fenetre_Competences(AppelSouris& a);
    void Section_Fenetre_Inventaire(AppelSouris& a);
    void Section_Inventaire_Attente(AppelSouris& a);
    void Section_Equipement_Raccourcis(AppelSouris& a);
    void Section_Fenetre_Bestiaire(AppelSouris& a);
    void Section_Boutons_Fenetres(AppelSouris& a);
    // Window k's section may take the cursor: no other window is drawn over it there.
    static bool Fenetre_Prend(const AppelSouris& a, int16_t k);
    void Section_Deplacement(AppelSouris& a);
    void Action_Deplacement(AppelSouris& a, int16_t k);
    void Section_Infos(AppelSouris& a);
    void Section_Raccourcis(AppelSouris& a);
    void Section_Page_Raccourcis(AppelSouris& a);
    void Section_Effets_Temporaires(AppelSouris& a);
    void Section_Barres_Statut(AppelSouris& a);
    void Molette_Barre_Statut(AppelSouris& a, int16_t b);
    void Section_Bordures(AppelSouris& a);
    int16_t Nombre_Touches_Objets() const;

    void EcrireOption(const char* Cle, bool Valeur);
    void Afficher_Barres_Statut(const ClsJeuPerso& Perso, const ClsJeuParam& Parametres, ostra::Surface& SurfBack) const;
    void Afficher_Epoque(const ClsJeuFief& Fief, const ClsJeuParam& Parametres, ostra::Surface& SurfBack) const;
    void Afficher_BoutonsConstruire(ostra::Surface& SurfBack);
    void Afficher_BoutonsDeplacement(const ClsJeuPerso& Perso, bool ArmeeSelectionnee, ostra::Surface& SurfBack);
    void Afficher_RaccourciObjets(const ClsJeuPerso& Perso, ostra::Surface& SurfBack);
    void Afficher_BoutonsInfos(ostra::Surface& SurfBack);
    void Afficher_BoutonsMenu(ostra::Surface& SurfBack);
    void Afficher_Fenetres(const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison, const ClsJeuBatiment& SaMaison,
                           const ClsJeuBatiment& Chateau, const ClsJeuFief& Fief, const ClsJeuParam& Parametres, ostra::Surface& SurfBack, int32_t X, int32_t Y, int32_t Largeur,
                           int32_t Hauteur);
    void Actualiser_Stastistiques();
    void Glisser(std::vector<ClsIntBouton>& Boutons, bool Sortir, int32_t PlaceX, int32_t PlaceY, int32_t DecalageX,
                 int32_t DecalageY, int32_t Duree);
    void LireDisposition(int16_t NombreFenetresLues);
    // Init2's steps (ClsInterfaceConstruction.cpp).
    void Construire_BoutonsConstruire(const ClsJeuParam& Parametres);
    void Construire_BarresStatut();
    void Construire_Barres();
    void LireLangue(const std::string& dossierLangue);
    void Positionner_Curseur_Recuperation(int16_t I);
};
