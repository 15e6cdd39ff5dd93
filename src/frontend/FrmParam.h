#pragma once
// The game set-up screen: the game-mode tabs with their panels (campaigns, world, fiefs, armies, world
// list, two players, network lobby) on the left, the character roster on the right, the back and play
// buttons below. Its Load captions every control, fills every list and restores the player's last
// choices from the settings file "Partie"; its Unload writes them back. It stays loaded, hidden while
// a game runs.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"

class ClsComMessages;
class ClsComReseau;
class ClsFicINI;
class ClsJeuPerso;
struct ChoixPartie;
struct ParametresPartie;

class FrmParam : public ostra::forms::Form {
public:
    FrmParam();
    ~FrmParam() override;

    // Roster switches (yes at the end of the load) and the selection count.
    bool ChargerPerso = false;
    bool EnregistrerPerso = false;
    int16_t NombrePersonnages = 0;

    // Texts kept from the language file for later messages and labels.
    std::vector<std::string> TextesErreurNom;
    std::string TexteMode2JImpossible, TexteMode2JActive, TexteMode2JDesActive;
    std::string TexteAucunEnnemi;
    std::string TexteTitreMode2J, TexteMessageMode2J;
    // What "Jouer" starts from the two-player tab, by last game tab (0 campaign to 4 saved world; "#"
    // stands for the campaign's, scenario's or saved world's name), and the text for an empty list.
    std::vector<std::string> TextesPartieMode2J;
    std::string TextePartieMode2JVide;
    std::string TexteReseauClient, TexteReseauServeur;

    int16_t EtapeAnimation = 0;
    bool IAScriptsDisponibles = true;
    int16_t IndiceDernierScenario = 0;
    int16_t IndiceDernierMonde = 0;
    int16_t IndiceDernierePartie = 0;

    // The chosen difficulty's and resurrection choices' table entries. Nothing chosen stops the game
    // with the message naming the settings file and the key.
    int32_t BonusXP() const;
    float CoefVieChateaux() const;
    int16_t Definir_Resurrections_Nombre() const;
    float Definir_Resurrections_Vitesse() const;

    // The play button and the main window's start entry follow whether a game can start.
    void Actualiser_Bouton_Commencer();
    // Network lobby (FrmParamReseau.cpp): the buttons from the session's state, the timer's lobby work.
    void Actualiser_Boutons_Reseau();
    void Travail_Salon();
    // Starts a game: hands the choices over, hides the windows, runs the game, then brings the
    // screen back rebuilt from its settings. Refused while a game runs.
    void CmdCommencer_Click();
    // The set-up record as the controls show it now.
    ParametresPartie Remplir_ParametresPartie() const;
    // Loads the chosen predefined map into the world (asked by the world building only).
    void CmdChargerCarte_Click();
    // Refills the roster list from the character folder.
    void Actualiser_Liste_Persos();
    void LstPerso_Click();
    void Actualiser_Liste_Campagnes();
    void Actualiser_Liste_Mondes();
    // The name (without extension) of the scenario or saved world that the list chooses when its tab
    // comes up; empty when the list is.
    std::string Monde_Memorise(bool scenarios) const;
    // The tab (0-based) that a start from the two-player or server tab selects: the last game tab (new
    // world, battle, scenario or saved world), else the campaign's.
    int Onglet_Derniere_Partie() const;
    // The two-player tab's line naming the game "Jouer" starts there (the last game tab's).
    void Actualiser_Partie_Mode2J();
    // The choices as the unload writes them (also what tests compare).
    ChoixPartie Choix() const;
    // Campaigns: after a game of a campaign, a win is recorded and the list moves on to the next
    // scenario (FrmParamListes.cpp).
    void Noter_Fin_Partie_Campagne();

    void Form_Load() override;
    // The screen as designed, in twips; on a smaller main window (800 x 600) it is shown shrunk to
    // fit, every control within reach (Ajuster_Echelle, run at load).
    static constexpr double LargeurDessin = 15165, HauteurDessin = 10425;
    void Ajuster_Echelle();
    void Form_Unload(int& Cancel) override;

    // ---- Character creation, the roster's information tabs, appearance and AI choices.
    // Creates the character the creation panel describes (a name that passed the check).
    void CmdCreerPerso_Click();
    // Deletes the focused character, or every selected one, after the player confirms.
    void CmdSupprimerPerso_Click();
    // The roster's tabs: new character, load characters (the main window's character menu runs it too).
    void TabStripPersonnage_Click();
    // Fixed (1) or personalised (0) appearance; also run by the appearance dialog when it closes.
    void OptionApparence_Click(int Index);
    // The portrait frame's width, the walk's step (twips), the steps of a sheet, the frame's most height.
    static constexpr double kLargeurPortrait = 360, kHauteurMaxPortrait = 2160;
    static constexpr int kColonnesPortrait = 3;
    // Sizes the portrait shown to its sheet: one walking step fills the frame's width.
    void Ajuster_Portrait();
    // A random name of the names list of that sex; empty when the list is.
    static std::string Nom_Aleatoire(bool Feminin);
    // The owned flags of the talent objects of the roster character's race, as last stored.
    const std::vector<bool>& Talents() const { return talents_; }

    using TabStrip = ostra::forms::TabStrip;
    using Frame = ostra::forms::Frame;
    using Label = ostra::forms::Label;
    using ComboBox = ostra::forms::ComboBox;
    using ListBox = ostra::forms::ListBox;
    using FileListBox = ostra::forms::FileListBox;
    using Slider = ostra::forms::Slider;
    using CheckBox = ostra::forms::CheckBox;
    using OptionButton = ostra::forms::OptionButton;
    using CommandButton = ostra::forms::CommandButton;
    using TextBox = ostra::forms::TextBox;
    using Image = ostra::forms::Image;
    using PictureBox = ostra::forms::PictureBox;
    template <class T>
    using Tableau = ostra::forms::Tableau<T>;

    // Game-mode tabs: the eight-tab strip (network on) and its six-tab mirror.
    TabStrip& TabStripMonde;
    TabStrip& TabStripMonde2;

    // Campaigns.
    Frame& FrameCampagnes;
    ListBox& LstCampagnes;
    Label& LblCampagneDescription;
    Frame& FrameScenarioCampagnes;
    ListBox& LstCampagnesScenarios;
    Label& LblCampagnesScenariosDescription;

    // World.
    Frame& FrameMonde;
    Tableau<OptionButton> OptionCarte;
    Frame& FrameCarteGeneree;
    Label& Label16;
    ComboBox& ComboTaille;
    Label& Label1;
    Slider& SliderLargeurCarte;
    Label& LblLargeurCarte;
    Label& Label2;
    Slider& SliderHauteurCarte;
    Label& LblHauteurCarte;
    Label& Label4;
    Slider& SliderNombreArbres;
    Label& LblNombreArbres;
    Label& Label8;
    ComboBox& ComboTerrain;
    Label& Label18;
    ComboBox& ComboRessources;
    Frame& FrameCarteCharger;
    ListBox& LstCartes;
    Image& ImgCarte;
    Label& LblCarteDescription;
    CommandButton& CmdChargerCarte;
    Label& Label36;
    ComboBox& ComboRessourcesDepart;
    Label& Label24;
    ComboBox& ComboEpoque;
    Label& Label37;
    ComboBox& ComboVitesseEpoque;
    Label& Label33;
    ComboBox& ComboDifficulte;
    Label& Label38;
    Label& Label39;
    Tableau<ComboBox> ComboResurrections;

    // Fiefs: the header, then one row per possible fief (row 0 by design, the others made by the load).
    Frame& FrameFiefs;
    Label& Label5;
    Slider& SliderFiefs;
    Label& LblFiefs;
    CheckBox& CheckEquilibreFiefs;
    Label& Label6;
    Label& Label7;
    Label& Label21;
    Label& Label26;
    Tableau<Label> LblNumeroFief;
    Tableau<Slider> SliderVillageois;
    Tableau<Label> LblVillageois;
    Tableau<ComboBox> ComboPeuple;
    Tableau<ComboBox> ComboEquipe;
    Label& Label3;
    Label& LblTotalVillageois;
    // Shown while every fief shown is in one team: such a world has no enemy, and is won as it opens.
    Label& LblAucunEnnemi;

    // Armies (0 allied, 1 opposing).
    Frame& FrameArmees;
    Tableau<Frame> FrameArmee;
    Tableau<Label> Label35;
    Tableau<Label> Label20;
    Tableau<Slider> SliderNombreSoldats;
    Tableau<Label> LblNombreSoldats;
    Tableau<Label> Label23;
    Tableau<ComboBox> ComboArmee;
    Tableau<CheckBox> CheckEquipementArmee;
    Tableau<ListBox> LstObjets;

    // Scenarios and saved worlds.
    Frame& FrameChargerMonde;
    ListBox& LstMonde;
    FileListBox& FileMonde;
    Image& ImgApercu;
    Label& LblDescriptionMonde;

    // Two players.
    Frame& FrameMode2Joueurs;
    CheckBox& CheckJouera2;
    CheckBox& CheckMaintenirEcransSepares;
    Tableau<Frame> Frame8;
    Tableau<ComboBox> ComboNomJoueur;
    ListBox& List1;
    ListBox& List2;
    Label& LblSelectionner2Personnages;
    Label& LblMode2J;
    Label& LblPartieMode2J;

    // Network lobby.
    Frame& FrameServeur;
    Label& Label43;
    Label& LblAdresseINet;
    Label& Label30;
    TextBox& TxtNomSession;
    Label& Label29;
    Slider& SliderNombreJoueurs;
    Label& LblNombreJoueurs;
    CommandButton& CmdCreerServeur;
    CommandButton& CmdFermerServeur;
    Frame& FrameClient;
    Label& Label42;
    TextBox& TxtNumeroIPServeur;
    ListBox& LstParties;
    CommandButton& CmdRafraichirParties;
    CommandButton& CmdConnecter;
    CommandButton& CmdDeconnecter;
    Frame& FrameReseau;
    Label& Label28;
    TextBox& TxtNomJoueur;
    Label& Label40;
    Label& LblAdresseIP;
    Label& Label41;
    TextBox& TxtNumeroPort;
    Label& Label27;
    ListBox& LstServices;
    Frame& FrameInfoReseau;
    Label& Label44;
    Label& Label45;
    Frame& Frame3;
    ListBox& LstJoueurs;
    CommandButton& CmdRafraichirJoueurs;
    Frame& Frame2;
    Label& LblDetailPartie;
    ListBox& LstMessagesInfos;
    ListBox& LstMessages;  // the lobby's chat lines
    Label& Label32;
    TextBox& TxtMessage;
    CommandButton& CmdEnvoyerMessage;
    Label& LblReseau;

    // Roster: tabs, creation panel.
    TabStrip& TabStripPersonnage;
    Frame& FrameNouveauPersonnage;
    Frame& FrameNomPersonnage;
    Label& LblErreurNom;
    TextBox& TxtNomPerso;
    Frame& FrameRacePersonnage;
    ListBox& LstRaces;
    CommandButton& CmdInfoRace;
    TextBox& TxtRaceDecription;
    Frame& FrameSexePersonnage;
    Tableau<OptionButton> OptionSexe;
    Label& LblRestictionSexe;
    Frame& FrameValidationPersonnage;
    CommandButton& CmdCreerPerso;
    Frame& FrameGenerationPersonnage;
    Tableau<CommandButton> CmdGenererPersos;

    // Roster: load panel.
    Frame& FrameChargerPersonnage;
    ListBox& LstPerso;
    FileListBox& FilePerso;
    Label& LblNombrePersos;
    CommandButton& CmdSupprimerPerso;
    Frame& FramePersonnage;
    Label& LblNom;
    Label& LblMetier;
    Label& Label19;
    Label& LblNiveau;
    Label& Label22;
    Label& LblNivPlus;
    Label& LblEquipePerso;
    ComboBox& ComboEquipePerso;
    Label& Label34;
    Label& LblPeuple;
    Label& Label31;
    Label& LblRace;
    Label& Label17;
    Label& LblSexe;
    Label& Label10;
    Label& LblVie;
    Label& Label11;
    Label& LblEnergie;
    Label& Label13;
    Label& LblMagie;
    Label& Label12;
    Label& LblMoral;
    Label& Label14;
    Label& LblAttaque;
    Label& Label15;
    Label& LblDefense;
    PictureBox& PicCadreApparence;
    Image& ImgApparence;
    TabStrip& TabStripFichiers;
    Tableau<OptionButton> OptionApparence;
    CommandButton& CmdApparence;
    FileListBox& FileApparence;
    Tableau<OptionButton> OptionIAScript;
    FileListBox& FileIA;
    FileListBox& FileIAScript;
    TabStrip& TabStripCompBest;
    ListBox& LstCompetences;
    ListBox& LstBestiaire;
    ListBox& LstPointsTalents;
    ListBox& LstTalents;

    // Buttons of the screen and its timer.
    CommandButton& CmdRetour;
    CommandButton& CmdCommencer;
    ostra::forms::Timer& TimerApparence;

private:
    void Construire();
    void ConstruireMonde();
    void ConstruireFiefsArmees();
    void ConstruireListes();
    void ConstruireReseau();
    void ConstruireRoster();
    void Lier();

    // Runs a handler from code as the layer would (recorded among the events).
    void Lancer(ostra::forms::Controle& c, const char* evenement, const ostra::forms::Evenement& h);
    void LancerChange(Slider& s) { Lancer(s, "Change", s.Change); }
    void LancerClick(ostra::forms::Controle& c) { Lancer(c, "Click", c.Click); }

    // Load steps.
    void ChargerTextes(ClsFicINI& ini);
    // Returns the fief count the file holds, which the world step gives back to the slider.
    int32_t ChargerFiefs(ClsFicINI& donnees);
    void ChargerMonde(ClsFicINI& donnees, ClsFicINI& langue, int32_t valFiefs);
    void ChargerArmees(ClsFicINI& donnees);
    void ChargerMondeRoster();
    void ChargerPersonnages(ClsFicINI& donnees);
    void ChargerReseau();
    // Sets a list or combo position read from the file, leaving nothing chosen (and a log line naming
    // file and key) when the file names a position outside the list.
    void Positionner(ComboBox& c, int32_t position, const std::string& section, const std::string& cle);

    // Handlers.
    void TabStripMonde_Click();
    void TabStripMonde2_Click();
    void OptionCarte_Click(int Index);
    void LstCartes_Click();
    // The predefined maps: the map list filled from the map library (FrmParamCartes.cpp).
    void Charger_Liste_Cartes();
    void ComboTaille_Click();
    void SliderLargeurCarte_Change();
    void SliderHauteurCarte_Change();
    void SliderNombreArbres_Change();
    void SliderFiefs_Change();
    // Whether the fiefs shown leave an enemy: the warning's text and visibility follow.
    void Actualiser_Ennemis();
    void SliderVillageois_Change(int Index);
    void CheckEquilibreFiefs_Click();
    void SliderNombreSoldats_Change(int Index);
    void CheckEquipementArmee_Click(int Index);
    void CheckJouera2_Click();
    void CheckMaintenirEcransSepares_Click();
    void ComboNomJoueur_Click(int Index);
    void Actualiser_Listes_Joueurs();
    void Afficher_Perso();
    // Selects the entry equal to fichier (case counts), else the first entry; effacer clears the
    // selection first.
    void Reselectionner(ostra::forms::FileListBox& liste, const std::string& fichier, bool effacer);
    void CmdRetour_Click();
    void TimerApparence_Timer();
    std::string CleOnglet() const;
    // Network lobby (FrmParamReseau.cpp).
    void LierReseau();
    void Afficher_Adresses_Locales();
    void CmdCreerServeur_Click();
    void CmdFermerServeur_Click();
    void CmdRafraichirParties_Click();
    void CmdConnecter_Click();
    void CmdDeconnecter_Click();
    void CmdEnvoyerMessage_Click();
    void CmdRafraichirJoueurs_Click();
    void Sablier(bool actif);
    void Hors_Session();
    // A lobby client whose installation's key the server refused: told why, out of the session (true).
    // A wait for the server's answer longer than kAttenteCleSalonMax seconds ends here too: the
    // server's own wait for a silent connection of the same key (5 s) and the time of the way there
    // and back fit in it, as in the other lobbies' wait to tell an arrival.
    bool Refus_Cle_Salon(ClsComReseau& r, ClsComMessages& m);
    static constexpr double kAttenteCleSalonMax = 10.0;

    // Campaign, scenario and saved-world lists (FrmParamListes.cpp).
    void Lier_Listes();
    void LstCampagnes_Click();
    void LstCampagnesScenarios_Click();
    void LstMonde_Click();
    void FileMonde_Click();
    // ---- Character creation, the roster's information tabs, appearance and AI choices.
    void LierPersonnages();
    void TxtNomPerso_Change();
    void TxtNomPerso_DblClick();
    void LstRaces_Click();
    void CmdInfoRace_Click();
    void CmdGenererPersos_Click(int Index);
    void ComboEquipePerso_Click();
    void TabStripCompBest_Click();
    void Afficher_Competences();
    void Afficher_Bestiaire();
    void Afficher_Tresors();
    void Remplir_Liste_Tresors();
    void Actualiser_Fortune();
    void LstTalents_Click();
    void TabStripFichiers_Click();
    void Actualiser_Options_Apparence();
    void FileApparence_Click();
    void FileIA_Click();
    void FileIAScript_Click();
    void OptionIAScript_Click(int Index);
    void Definir_Dossier_IAScripts();
    void CmdApparence_Click();
    // Writes the roster character when one of its stored values differs from its file.
    void Enregistrer_Si_Change();
    // Notes the roster character's stored choices as its file holds them now (after a load or a save).
    void Noter_Valeurs_Fichier();
    std::vector<std::string> valeursFichier_;
    // While a character is being shown: the file lists that fell back to their first entry because the
    // stored name is gone or empty. Such a selection only shows; it stores nothing into the character.
    bool affichageEnCours_ = false;
    std::vector<const ostra::forms::FileListBox*> replis_;
    bool Repli(const ostra::forms::FileListBox& liste) const;
    // Reports a stored file name its list no longer holds (once per character and list).
    void Signaler_Fichier_Manquant(const std::string& quoi, const std::string& fichier, const std::string& remplacant);
    std::vector<bool> talents_;
    bool remplissageTresors_ = false;
    std::vector<std::string> fichiersSignales_;

    std::string texteAleatoire_;
};
