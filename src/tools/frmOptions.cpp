/*
 * Runs the options dialog from two sets of tables: one describes the controls of twelve pages, the
 * other ties each numbered setting to a control, a presence test, a reader and a writer. The
 * constructor builds the controls, then the settings; Form_Load fills in texts and lists and
 * copies the live values into the controls. Edits stay in the controls until cmdOK_Click writes
 * them back in a fixed order, while cancelling just unloads the form. The game objects are shared
 * global state and may be absent, so each setting tests for its owner before touching it.
 */
#include "tools/frmOptions.h"

#include <algorithm>
#include <stdexcept>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuCommentaires.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/NombresFlottants.h"
#include "engine/loop/ServicesPartie.h"
#include "frontend/FrmChargement.h"
#include "tools/FrmInfoRaces.h"
#include "frontend/FrmParam.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ObjetsDemarrage.h"
#include "hud/widgets/ClsIntBouton.h"
#include "hud/ClsInterface.h"
#include "net/ClsComReseau.h"
#include "platform/forms/Formulaires.h"
#include "render/AffichageMonde.h"
#include "render/ClsAffDegats.h"
#include "render/audio/ClsPerMusique.h"
#include "render/audio/ClsPerSon.h"
#include "render/devices/ClsPerEcran.h"
#include "saves/ModSAVMonde.h"
#include "hud/ClsJeuMessages.h"
#include "saves/ModSavPerso.h"
#include "tools/ModDocuments.h"
#include "world/ClsJeuCartes.h"
#include "world/state/ClsJeuMonde.h"

using namespace ostra::forms;

namespace {

EtatJeu& EOptions() { return ostra::Etat(); }
ObjetsDemarrage& OOptions() { return Objets(); }

// The head-up display of local player 0: the last game's, once a game has made one, otherwise the one
// start-up made. Both write the same layout file.
ClsInterface* InterfaceJoueur0() {
    // ServicesJeu can exist without an interface for player 0, in which case the start-up one
    // serves. The result may be null, and it can change from one game to the next, so callers ask
    // again each time instead of keeping the pointer.
    if (OOptions().ServicesJeu) {
        if (ClsInterface* i = OOptions().ServicesJeu->Interface(0)) return i;
    }
    return OOptions().InterfaceJoueur0.get();
}
// The message log of local player 0, made at start-up and anew with each game.
ClsJeuMessages* MessagesJoueur0() { return ClsJeuMessages::Joueur(0); }

// One control of a page, top to bottom: kind, name, index, text key, extra left indent.
enum class Genre { Etiquette, Case, Liste, Curseur, Echo, Bouton, Option, Cadre, FinCadre };
// A null cle means the control takes no text from the language file. An index of -1 marks a
// control that stands alone, and 0 or more a member of a group sharing one name. Only the FinCadre
// entry has a null nom, because it closes a frame and creates nothing.
struct Element {
    Genre genre;
    const char* nom;
    int index;
    const char* cle;
};

// The pages, in the order of their frames.
const std::vector<std::vector<Element>>& Pages() {
    // The names are the link to the rest of the form: Definir_Reglages, the handlers and the rules
    // look controls up by them, so a rename has to be made everywhere. Entries between Cadre and
    // FinCadre go inside that frame, and each Cadre needs its FinCadre, which is what gives the
    // frame its size.
    static const std::vector<std::vector<Element>> pages = {
        {{Genre::Etiquette, "Label10", -1, "EtiquetteLangue"},
         {Genre::Liste, "ComboLangues", -1, nullptr},
         {Genre::Etiquette, "Label3", -1, "EtiquetteVitesse"},
         {Genre::Curseur, "SliderVitesse", -1, nullptr},
         {Genre::Echo, "LblVitesse", -1, nullptr},
         {Genre::Case, "CheckAffichageRapide", -1, nullptr},
         {Genre::Etiquette, "Label5", -1, nullptr},
         {Genre::Curseur, "SliderFPS", -1, nullptr},
         {Genre::Echo, "LblFPS", -1, nullptr}},
        {{Genre::Case, "CheckRegles", 0, "EtiquetteRegle1"},
         {Genre::Case, "CheckRegles", 1, "EtiquetteRegle2"},
         {Genre::Case, "CheckAfficherProjectiles", -1, "EtiquettePersonnagesProjectiles"}},
        {{Genre::Etiquette, "Label1", -1, "EtiquetteResolutionsAffichage"},
         {Genre::Liste, "ComboResolution", -1, nullptr},
         {Genre::Case, "CheckModeFenetre", -1, "EtiquetteModeFenetre"},
         {Genre::Case, "CheckOptimiserAffichage", -1, "EtiquetteOptimiserAffichage"}},
        {{Genre::Case, "CheckAfficherMessageModeAuto", -1, "EtiquetteInterfaceModeAuto"},
         {Genre::Case, "CheckAfficherInfosBulles", -1, "EtiquetteInterfaceInfoBulles"},
         {Genre::Case, "CheckAfficherInfoBulleTerrain", -1, "EtiquetteInterfaceInfobullesTerrain"},
         {Genre::Case, "CheckAfficherFPS", -1, "EtiquetteInterfaceFPS"},
         {Genre::Case, "CheckAfficherAction", -1, "EtiquetteInterfaceActions"},
         {Genre::Case, "CheckAfficherBarresStatut", -1, "EtiquetteInterfaceStatuts"},
         {Genre::Case, "CheckAfficherBoutonsInfos", -1, "EtiquetteInterfaceBoutonsInfos"},
         {Genre::Case, "CheckAfficherBoutonsDeplacement", -1, "EtiquetteInterfaceBoutonsDeplacement"},
         {Genre::Case, "CheckMasquerAutoBoutonsDeplacement", -1, "EtiquetteInterfaceBoutonsDeplacementGlisser"},
         {Genre::Case, "CheckAfficherBoutonsConstruire", -1, "EtiquetteInterfaceBoutonsConstruction"},
         {Genre::Case, "CheckMasquerAutoBoutonsConstruire", -1, "EtiquetteInterfaceBoutonsConstructionGlisser"},
         {Genre::Case, "CheckAfficherEpoques", -1, "EtiquetteInterfaceChangementEpoque"},
         {Genre::Case, "CheckAfficherStastistiques", -1, "EtiquetteInterfaceInfosFiefs"},
         {Genre::Case, "CheckAfficherEffetsTemporaires", -1, "EtiquetteInterfaceEffetsTemporaires"},
         {Genre::Case, "CheckAfficherRaccourciObjets", -1, "EtiquetteInterfaceRaccourcisObjets"}},
        {{Genre::Case, "CheckMessagesAfficher", -1, "EtiquetteAfficherInformations"},
         {Genre::Cadre, "FrameDetailsMessages", -1, "BandeDetailsInformations"},
         {Genre::Case, "CheckMessagesAfficherConseil", -1, "EtiquetteInformationsConseil"},
         {Genre::Bouton, "CmdConseils", -1, "BoutonInformationsConseil"},
         {Genre::Case, "CheckMessagesAfficherVie", -1, "EtiquetteInformationsVie"},
         {Genre::Case, "CheckMessagesAfficherBestiaire", -1, "EtiquetteInformationsCombat"},
         {Genre::Case, "CheckMessagesAfficherArgent", -1, "EtiquetteInformationsArgent"},
         {Genre::Case, "CheckMessagesAfficherRessources", -1, "EtiquetteInformationsRessources"},
         {Genre::Case, "CheckMessagesAfficherObjets", -1, "EtiquetteInformationsObjets"},
         {Genre::Case, "CheckMessagesAfficherSoldats", -1, "EtiquetteInformationsSoldats"},
         {Genre::Case, "CheckMessagesAfficherExperience", -1, "EtiquetteInformationsNiveaux"},
         {Genre::Case, "CheckMessagesAfficherEmpereur", -1, "EtiquetteInformationsEmpereur"},
         {Genre::FinCadre, nullptr, -1, nullptr}},
        {{Genre::Case, "CheckAfficherDegats", -1, "EtiquettePersonnagesDegats"},
         {Genre::Case, "CheckAfficherFantomes", 0, "EtiquettePersonnagesFantomes1"},
         {Genre::Case, "CheckAfficherFantomes", 1, "EtiquettePersonnagesFantomes2"},
         {Genre::Case, "CheckAfficherCommentaires", -1, "EtiquettePersonnagesCommentaires"},
         {Genre::Etiquette, "Label2", -1, "EtiquettePersonnagesCommentairesDuree"},
         {Genre::Curseur, "SliderDureeCommentaires", -1, nullptr},
         {Genre::Echo, "LblDureeCommentaires", -1, nullptr},
         {Genre::Etiquette, "Label4", -1, "EtiquettePersonnagesCommentairesTemps"},
         {Genre::Etiquette, "Label14", -1, "EtiquettePathfinding1"},
         {Genre::Liste, "ComboPathfinding", -1, nullptr},
         {Genre::Etiquette, "Label15", -1, "EtiquettePathfinding2"}},
        {{Genre::Case, "CheckTerrainAnime", -1, "EtiquetteTerrainAnimation"},
         {Genre::Case, "CheckAfficherTemps", -1, "EtiquetteAfficherTemps"}},
        {{Genre::Case, "CheckJouerBruitages", -1, "EtiquetteBruitages"},
         {Genre::Bouton, "CmdBruitages", -1, "BoutonBruitages"},
         {Genre::Case, "CheckJouerMusiques", -1, "EtiquetteMusiques"},
         {Genre::Bouton, "CmdMusiques", -1, "BoutonMusiques"},
         {Genre::Cadre, "Frame10", -1, "BandeLecteurMusique"},
         {Genre::Option, "OptionLecteurMusique", 0, "OptionWMP"},
         {Genre::Option, "OptionLecteurMusique", 1, "OptionDM"},
         {Genre::FinCadre, nullptr, -1, nullptr}},
        {{Genre::Case, "CheckCreerFichierInformations", -1, "EtiquetteCreerFichierInformations"},
         {Genre::Bouton, "CmdCartes", -1, "BoutonCartes"}},
        {{Genre::Case, "CheckReseauActif", -1, "EtiquetteReseauActif"},
         {Genre::Case, "CheckOuverturePort", -1, "EtiquetteOuverturePort"}},
        {{Genre::Case, "CheckSAVPersoPeriodique", -1, "EtiquetteSauvegardePersonnage"},
         {Genre::Case, "CheckSavMondeEnQuittant", -1, "EtiquetteSauvegardePartie"},
         {Genre::Case, "CheckSavImageEnQuittant", -1, "EtiquetteSauvegardeImagePartie"}},
        {{Genre::Case, "CheckEnregistrerStastistiques", -1, "EtiquetteEnregistrerStastistiques"},
         {Genre::Case, "CheckAfficherStastistiquesEnQuittant", -1, "EtiquetteAfficherStastistiques"},
         {Genre::Bouton, "CommandConsulterStastistiques", -1, "BoutonConsulterStastistiques"},
         {Genre::Etiquette, "Label11", -1, "EtiquetteNavigateurWeb"},
         {Genre::Liste, "ComboNavigateurWeb", -1, nullptr}},
    };
    return pages;
}

// The key identifies the node in the tree; the second text is the language-file entry that
// captions both the node and the frame of its page.
struct Noeud {
    const char* cle;
    const char* texte;
};
// Entry n belongs to page n of Pages(), and Afficher_Page turns a tree index into a frame number
// by position alone. A new page therefore needs its entry at the same place in both tables, and
// the loops that count to 12 need the new total.
constexpr Noeud kNoeuds[12] = {{"Jeu", "BandeJeu"},
                               {"Regles", "BandeRegles"},
                               {"Affichage", "BandeAffichage"},
                               {"Interface", "BandeInterface"},
                               {"Informations", "BandeInformations"},
                               {"Personnages", "BandePersonnages"},
                               {"Terrain", "BandeTerrain"},
                               {"Sons", "BandeSons"},
                               {"Cartes", "BandeCartes"},
                               {"Reseau", "BandeReseau"},
                               {"Sauvegardes", "BandeSauvegardes"},
                               {"Stastistiques", "BandeStastistiques"}};

// Controls never shown (loaded and written back like the others).
constexpr const char* kCaches[] = {"CheckAffichageRapide", "CheckAfficherProjectiles", "CheckAfficherMessageModeAuto",
                                   "Label11", "ComboNavigateurWeb"};

// Orders of the settings table: loading and writing, -1 to -4 being the rules of the fantômes,
// statistics, messages and fast-display boxes, -5 leaving the interface's full-view mode, -6 the
// main window's music entry, -7 the language-folder owners following a new language.
const std::vector<std::vector<int>> kChargement = {
    {5, 6},
    {-5, 22, 14, 15, 13, 16, 17, 18, 20, 19, 21, 11, 25, 24},
    {39, 40, 41},
    {7, 37, 38, -1},
    {12, 42, 44, 45, 46},
    {50, 51, 52, 53, 54, -2},
    {36, 23, 26, -3, 27, 28, 29, 30, 31, 32, 33, 34, 35},
    {2, 4, 3, -4},
    {1, 8},
    {10, 43, 9, 48, 49, 47}};
// The language first: every owner whose file lies in a language folder then writes into the folder of
// the language that will be in force.
const std::vector<std::vector<int>> kEcriture = {
    {1, -7},
    {22, 14, 15, 13, 16, 17, 18, 20, 19, 21, 11, 25, 24},
    {5, 6, 41, 7, 37, 38},
    {39, 40, 12, 42, 44, 45, -6, 46},
    {50, 51, 52, 53, 54, 55, 36, 23, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35},
    {2, 4, 3},
    {8, 10, 43, 9, 48, 49, 47}};

bool Cache(const char* nom) {
    for (const char* c : kCaches) {
        // Building a string makes this a comparison of the text; comparing the two pointers would
        // depend on where the literals are stored.
        if (std::string(c) == nom) return true;
    }
    return false;
}

// The size is used twice, by the constructor to set the form's bounds and by Form_Load to centre
// it in the main window.
constexpr double kLargeur = 6480;
constexpr double kHauteur = 6060;
constexpr uint32_t kRougeOptions = 0x0000C0;  // RGB(192, 0, 0) as Basic stores it (BGR)

}  // namespace

// Makes the fixed controls, then the pages, then the settings, and connects the events last. No
// game value is read here; that waits for Form_Load.
frmOptions::frmOptions()
    : Form("frmOptions"),
      TreeViewOptions(Ajouter<TreeView>("TreeViewOptions")),
      FrameOptions(*this, "FrameOptions"),
      cmdOK(Ajouter<CommandButton>("cmdOK")),
      cmdCancel(Ajouter<CommandButton>("cmdCancel")),
      Label6(Ajouter<Label>("Label6")),
      Label7(Ajouter<Label>("Label7")),
      Label8(Ajouter<Label>("Label8")),
      LblRedemarrer(Ajouter<Label>("LblRedemarrer")) {
    SetMDIChild(true);
    SetBorderStyle(BordureDialogue);
    // The outer size holds the client area the controls are placed in, below the title bar.
    Move(0, 0, kLargeur, kHauteur);
    TreeViewOptions.Move(120, 120, 2655, 3975);
    cmdOK.Move(3960, 4680, 1095, 375);
    cmdCancel.Move(5160, 4680, 1095, 375);
    cmdCancel.SetCancel(true);
    // Label6 and Label7 share one spot because Afficher_Page never shows both for the same page.
    // Label8 lies below them, since page 7 shows it together with Label6.
    Label6.Move(120, 4200, 3975, 495);
    Label7.Move(120, 4200, 3975, 495);
    Label8.Move(120, 4680, 3975, 495);
    for (Label* l : {&Label6, &Label7, &Label8}) l->SetWordWrap(true);
    LblRedemarrer.Move(4080, 4200, 2175, 495);
    LblRedemarrer.SetAlignment(2);
    LblRedemarrer.SetBackStyle(0);
    LblRedemarrer.SetForeColor(kRougeOptions);
    LblRedemarrer.SetWordWrap(true);
    LblRedemarrer.SetVisible(false);
    auto& menu = Ajouter<Menu>("MenuOptions", nullptr);
    menu.SetCaption("O&ptions");
    menu.SetVisible(false);
    Ajouter<Menu>("MenuOptionsAnnuler", &menu).SetCaption("&Annuler");
    Ajouter<Menu>("MenuOptionsOk", &menu).SetCaption("&Ok");
    // The pages have to be built before the handlers are connected: C and Trouver look the
    // controls up by name, and those controls come from here.
    Construire_Pages();
    Definir_Reglages();

    TreeViewOptions.NodeClick = [this](int) { Afficher_Page(); };
    cmdOK.Click = [this](int) { cmdOK_Click(); };
    cmdCancel.Click = [this](int) { cmdCancel_Click(); };
    Trouver("MenuOptionsOk")->Click = [this](int) { cmdOK_Click(); };
    Trouver("MenuOptionsAnnuler")->Click = [this](int) { cmdCancel_Click(); };
    // Only box 0 drives the rule. Box 1 is the one the rule enables or greys.
    C<CheckBox>("CheckAfficherFantomes", 0).Click = [this](int) { Regle_Fantomes(); };
    C<CheckBox>("CheckEnregistrerStastistiques").Click = [this](int) { Regle_Statistiques(); };
    C<CheckBox>("CheckMessagesAfficher").Click = [this](int) { Regle_Messages(); };
    C<CheckBox>("CheckAffichageRapide").Click = [this](int) { Regle_AffichageRapide(); };
    // The label repeats the slider's number while it moves; the game's own speed is not touched
    // until cmdOK_Click.
    C<Slider>("SliderVitesse").Change = [this](int) {
        C<Label>("LblVitesse").SetCaption(std::to_string(C<Slider>("SliderVitesse").Value()));
    };
    C<Slider>("SliderFPS").Change = [this](int) {
        C<Label>("LblFPS").SetCaption(std::to_string(C<Slider>("SliderFPS").Value()));
    };
    C<Slider>("SliderDureeCommentaires").Change = [this](int) { Echo_Duree(); };
    // A click on one of these brings up the restart notice. Of the two CheckRegles boxes only
    // index 1 is in the list, while both music player options are.
    for (auto [nom, index] : std::initializer_list<std::pair<const char*, int>>{
             {"ComboLangues", -1}, {"ComboResolution", -1}, {"CheckModeFenetre", -1}, {"CheckAfficherProjectiles", -1},
             {"CheckTerrainAnime", -1}, {"CheckReseauActif", -1}, {"CheckOuverturePort", -1}, {"CheckRegles", 1},
             {"OptionLecteurMusique", 0}, {"OptionLecteurMusique", 1}}) {
        Trouver(nom, index)->Click = [this](int) { Montrer_Redemarrer(); };
    }
    // The folders of the sound effects, the music and the maps, in the file manager; the advice file in
    // the text editor. Each path stays inside the program folder.
    auto ouvrirDossier = [](const std::string& dossier) {
        // A path that ResoudreChemin does not resolve is written to the journal and no window
        // opens.
        if (auto chemin = ostra::ResoudreChemin(dossier)) {
            ModMain::Ouvrir_Explorateur(chemin->string());
        } else {
            ostra::Journaliser("dossier hors du dossier du programme : " + dossier);
        }
    };
    // The helper is captured by copy because it is a local of the constructor, while the handlers
    // are called long after the constructor has returned. The owner is looked up at the click, so
    // the folder is that of the current object.
    C<CommandButton>("CmdBruitages").Click = [ouvrirDossier](int) {
        if (OOptions().Son) ouvrirDossier(OOptions().Son->Chemin);
    };
    C<CommandButton>("CmdMusiques").Click = [ouvrirDossier](int) {
        if (OOptions().Musique) ouvrirDossier(OOptions().Musique->Chemin);
    };
    C<CommandButton>("CmdCartes").Click = [ouvrirDossier](int) {
        if (EOptions().Cartes) ouvrirDossier(EOptions().Cartes->Chemin);
    };
    C<CommandButton>("CmdConseils").Click = [](int) {
        // The log is made anew with each game, so it is fetched at the click rather than
        // remembered from when the dialog was built.
        auto* m = MessagesJoueur0();
        if (!m) return;
        if (auto chemin = ostra::ResoudreChemin(m->Fichier_Conseil())) {
            ModMain::Ouvrir_Editeur_Texte(chemin->string());
        } else {
            ostra::Journaliser("fichier hors du dossier du programme : " + m->Fichier_Conseil());
        }
    };
    C<CommandButton>("CommandConsulterStastistiques").Click = [](int) {
        if (EOptions().Documents) ModDocuments::Du_Jeu()->Ouvrir_Document_Stastistiques();
    };
}

frmOptions::~frmOptions() = default;

// Stacks each page's controls from top to bottom with a running height y. On the first page
// Label10 stands at 240, ComboLangues at 480, Label3 at 855 and SliderVitesse at 1095; its value
// box takes the same row at 1155, and Label5 follows at 1515. Adding an entry to Pages() thus
// pushes down whatever comes after it.
void frmOptions::Construire_Pages() {
    const auto& pages = Pages();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        Frame& page = FrameOptions.Ajouter(i);
        page.Move(2880, 120, 3375, 3975);
        page.SetVisible(false);
        // The parent for new controls: the page itself, or the inner frame between Cadre and
        // FinCadre. Positions count from this parent, which is why y starts again when it changes.
        Controle* conteneur = &page;
        double y = 240, gauche = 120, largeur = 3135;
        double yPage = 0;
        Frame* cadre = nullptr;
        // Gives the current height and then moves y on by h, so each call both reads a row and
        // uses it up.
        auto suivant = [&](double h) {
            const double t = y;
            y += h;
            return t;
        };
        for (const auto& el : pages[static_cast<size_t>(i)]) {
            // Hidden controls still have to exist, because their settings are loaded and written
            // by name like the others. Only boxes, labels and lists are made here; a hidden entry
            // of another kind would need its own line, or the lookup that hides it below would
            // find no control.
            if (el.nom != nullptr && Cache(el.nom)) {
                // Never shown: placed out of the way, taking no room.
                if (el.genre == Genre::Case) Ajouter<CheckBox>(el.nom, conteneur, el.index).Move(gauche, 0, largeur, 255);
                if (el.genre == Genre::Etiquette) Ajouter<Label>(el.nom, conteneur, el.index).Move(gauche, 0, largeur, 255);
                if (el.genre == Genre::Liste) {
                    auto& c = Ajouter<ComboBox>(el.nom, conteneur, el.index);
                    c.SetStyle(2);
                    c.Move(gauche, 0, largeur, 315);
                }
                continue;
            }
            switch (el.genre) {
                case Genre::Etiquette: {
                    auto& l = Ajouter<Label>(el.nom, conteneur, el.index);
                    // Label15 gets 735 instead of 240 to leave room for wrapped text; the row
                    // reserved and the label's height have to stay equal.
                    const bool long_ = std::string(el.nom) == "Label15";
                    l.Move(gauche, suivant(long_ ? 735 : 240), largeur, long_ ? 735 : 240);
                    l.SetWordWrap(true);
                    l.SetBackStyle(0);
                    break;
                }
                case Genre::Case:
                    Ajouter<CheckBox>(el.nom, conteneur, el.index).Move(gauche, suivant(255), largeur, 255);
                    break;
                case Genre::Liste: {
                    auto& c = Ajouter<ComboBox>(el.nom, conteneur, el.index);
                    // The list is 315 high but takes a row of 375, which leaves a gap of 60 before
                    // the next control.
                    c.SetStyle(2);
                    c.Move(gauche, suivant(375), largeur, 315);
                    break;
                }
                case Genre::Curseur:
                    // The slider reads y without moving it on, so that the Echo entry after it
                    // lands on the same row. A Curseur without an Echo behind it would be
                    // overlapped by the next control.
                    Ajouter<Slider>(el.nom, conteneur, el.index).Move(gauche, y, largeur - 720, 375);
                    break;
                case Genre::Echo: {
                    auto& l = Ajouter<Label>(el.nom, conteneur, el.index);
                    // With the page's margin of 120 and width of 3135, the slider ends at 2535 and
                    // this box starts at 2595. The box reserves 420 for the pair, and the extra 60
                    // only lowers the box within that row.
                    l.Move(gauche + largeur - 660, suivant(420) + 60, 615, 255);
                    l.SetAlignment(2);
                    l.SetBorderStyle(1);
                    break;
                }
                case Genre::Bouton:
                    Ajouter<CommandButton>(el.nom, conteneur, el.index).Move(gauche + largeur - 1455, suivant(375), 1455, 345);
                    break;
                case Genre::Option:
                    Ajouter<OptionButton>(el.nom, conteneur, el.index).Move(gauche, suivant(255), largeur, 255);
                    break;
                case Genre::Cadre: {
                    // The frame is created before its height is known. The page's y is put aside
                    // in yPage and counting restarts inside the frame. There is one yPage, so a
                    // frame cannot hold another frame.
                    cadre = &Ajouter<Frame>(el.nom, conteneur, el.index);
                    yPage = y;
                    conteneur = cadre;
                    y = 240;
                    gauche = 120;
                    largeur = 2895;
                    break;
                }
                case Genre::FinCadre:
                    // Now y is the height used inside the frame. For Frame10 it opens at 1500 and
                    // its two options bring y to 750: the frame becomes 810 high and ends at 2310,
                    // and the page would go on at 2370, 60 below it.
                    cadre->Move(120, yPage, 3135, y + 60);
                    y = yPage + y + 120;
                    conteneur = &page;
                    gauche = 120;
                    largeur = 3135;
                    break;
            }
        }
    }
    // Being placed at the top of the page is not enough to keep these out of sight, so each one is
    // also made invisible.
    for (const char* nom : kCaches) Trouver(nom)->SetVisible(false);
    // The duration slider's value box sits left of its unit label.
    C<Label>("Label5").SetCaption("FPS Max :");
}

// Finds a setting by its number, not by its place in the table, so the order of the ajouter calls
// is free. An unknown number throws, which means each positive number in the loading and writing
// orders has to be registered; the negative codes are dealt with before this is reached.
const frmOptions::Reglage& frmOptions::Ligne(int numero) const {
    for (const auto& r : reglages_) {
        if (r.numero == numero) return r;
    }
    throw std::out_of_range("Réglage inexistant : " + std::to_string(numero));
}

// Registers settings 1 to 55. The letter picks the conversion in Charger_Ligne and Ecrire_Ligne: B
// a box, N a box with the opposite meaning, R a rule box that may be undecided, O a pair of
// options, L a list whose position is the value, and S a slider. The functions ask for their owner
// at each call instead of holding it, so they follow objects that are replaced later.
void frmOptions::Definir_Reglages() {
    auto toujours = [] { return true; };
    auto jeu = [] { return EOptions().Jeu != nullptr; };
    auto bool_ = [](bool v) { return v ? 1 : 0; };
    using Lit = std::function<int()>;
    using Ecrit = std::function<void(int)>;
    // The reader and writer go straight through their owner's pointer. They rely on the presence
    // test having been called first, as Charger_Ligne and Ecrire_Ligne both do.
    auto ajouter = [this](int n, const char* c, int i, char g, std::function<bool()> p, Lit l, Ecrit e) {
        reglages_.push_back({n, c, i, g, std::move(p), std::move(l), std::move(e)});
    };

    // Throughout this table a Definir_ method called without an argument reads the value, and with
    // an argument it sets it.
    ajouter(1, "ComboLangues", -1, 'L', [] { return EOptions().Langue != nullptr; }, [] { return EOptions().Langue->Definir_Langue(); },
            [](int v) { EOptions().Langue->Definir_Langue(static_cast<int16_t>(v)); });
    ajouter(2, "SliderVitesse", -1, 'S', jeu, [] { return EOptions().Jeu->Definir_Vitesse(); },
            [](int v) { EOptions().Jeu->Definir_Vitesse(static_cast<int16_t>(v)); });
    ajouter(3, "CheckAffichageRapide", -1, 'B', jeu, [=] { return bool_(EOptions().Jeu->Definir_AffichageRapide()); },
            [](int v) { EOptions().Jeu->Definir_AffichageRapide(v != 0); });
    ajouter(4, "SliderFPS", -1, 'S', jeu, [] { return EOptions().Jeu->Definir_FPS(); },
            [](int v) { EOptions().Jeu->Definir_FPS(static_cast<int16_t>(v)); });
    for (int r = 0; r < 2; ++r) {
        // r is captured by value, so each pair of functions keeps its own rule number; a reference
        // would outlive the loop variable. Rules 0 and 1 become settings 5 and 6, and rule 2 is
        // setting 41, shown as a list.
        ajouter(5 + r, "CheckRegles", r, 'R', jeu, [r] { return EOptions().Jeu->Definir_Regle(static_cast<int16_t>(r)); },
                [r](int v) { EOptions().Jeu->Definir_Regle(static_cast<int16_t>(r), static_cast<int16_t>(v)); });
    }
    ajouter(7, "CheckAfficherProjectiles", -1, 'B', jeu, [=] { return bool_(EOptions().Jeu->Definir_AfficherProjectiles()); },
            [](int v) { EOptions().Jeu->Definir_AfficherProjectiles(v != 0); });
    auto ecran = [] { return OOptions().Ecran != nullptr; };
    ajouter(8, "ComboResolution", -1, 'L', ecran, [] { return OOptions().Ecran->Resolution; },
            [](int v) { OOptions().Ecran->Definir_Resolution(static_cast<int16_t>(v)); });
    // The only setting of kind N: a true value leaves the box unticked, and ticking the box writes
    // false. Changing the letter to B would turn the option round.
    ajouter(9, "CheckModeFenetre", -1, 'N', ecran, [=] { return bool_(OOptions().Ecran->Definir_ModeFenetre()); },
            [](int v) { OOptions().Ecran->Definir_ModeFenetre(v != 0); });
    auto monde = [] { return EOptions().Monde != nullptr; };
    ajouter(10, "CheckOptimiserAffichage", -1, 'B', monde, [=] { return bool_(EOptions().Monde->Definir_TerrainOptimise()); },
            [](int v) { EOptions().Monde->Definir_TerrainOptimise(v != 0); });

    // The head-up display of local player 0.
    using Get = bool ClsInterface::*;
    using Set = void (ClsInterface::*)(bool);
    struct LigneInterface {
        int n;
        const char* c;
        Get g;
        Set s;
    };
    // Reading goes through a data member and writing through a method, hence two kinds of member
    // pointer in each row. Number 12 is missing because that setting belongs to boutons_,
    // registered after the loop.
    const LigneInterface interface[] = {
        {11, "CheckAfficherMessageModeAuto", &ClsInterface::AfficherMessageModeAuto, &ClsInterface::Definir_AfficherMessageModeAuto},
        {13, "CheckAfficherInfoBulleTerrain", &ClsInterface::AfficherInfoBulleTerrain, &ClsInterface::Definir_AfficherInfoBulleTerrain},
        {14, "CheckAfficherFPS", &ClsInterface::AfficherFPS, &ClsInterface::Definir_AfficherFPS},
        {15, "CheckAfficherAction", &ClsInterface::AfficherAction, &ClsInterface::Definir_AfficherAction},
        {16, "CheckAfficherBarresStatut", &ClsInterface::AfficherBarresStatut, &ClsInterface::Definir_AfficherBarresStatut},
        {17, "CheckAfficherBoutonsInfos", &ClsInterface::AfficherBoutonsInfos, &ClsInterface::Definir_AfficherBoutonsInfos},
        {18, "CheckAfficherBoutonsDeplacement", &ClsInterface::AfficherBoutonsDeplacement, &ClsInterface::Definir_AfficherBoutonsDeplacement},
        {19, "CheckMasquerAutoBoutonsDeplacement", &ClsInterface::MasquerAutoBoutonsDeplacement, &ClsInterface::Definir_MasquerAutoBoutonsDeplacement},
        {20, "CheckAfficherBoutonsConstruire", &ClsInterface::AfficherBoutonsConstruire, &ClsInterface::Definir_AfficherBoutonsConstruire},
        {21, "CheckMasquerAutoBoutonsConstruire", &ClsInterface::MasquerAutoBoutonsConstruire, &ClsInterface::Definir_MasquerAutoBoutonsConstruire},
        {22, "CheckAfficherEpoques", &ClsInterface::AfficherEpoques, &ClsInterface::Definir_AfficherEpoques},
        {23, "CheckAfficherStastistiques", &ClsInterface::AfficherStastistiques, &ClsInterface::Definir_AfficherStastistiques},
        {24, "CheckAfficherEffetsTemporaires", &ClsInterface::AfficherEffetsTemporaires, &ClsInterface::Definir_AfficherEffetsTemporaires},
        {25, "CheckAfficherRaccourciObjets", &ClsInterface::AfficherRaccourciObjets, &ClsInterface::Definir_AfficherRaccourciObjets},
    };
    for (const auto& l : interface) {
        // The pointers are copied out so that the functions can capture them by value; the table
        // and l are gone once this method ends, while the functions live as long as the form.
        const Get g = l.g;
        const Set s = l.s;
        ajouter(l.n, l.c, -1, 'B', [] { return InterfaceJoueur0() != nullptr; },
                [g] { return InterfaceJoueur0()->*g ? 1 : 0; }, [s](int v) { (InterfaceJoueur0()->*s)(v != 0); });
    }
    // boutons_ is created by Form_Load, after this registration. That is why the functions capture
    // the form and look at the member when called, and why the setting counts as absent until
    // then.
    ajouter(12, "CheckAfficherInfosBulles", -1, 'B', [this] { return boutons_ != nullptr; },
            [this] { return boutons_->Definir_AfficherInfoBulle() ? 1 : 0; },
            [this](int v) { boutons_->Definir_AfficherInfoBulle(v != 0); });

    // The message log of local player 0.
    const char* messages[] = {"CheckMessagesAfficher",           "CheckMessagesAfficherConseil",
                              "CheckMessagesAfficherVie",        "CheckMessagesAfficherBestiaire",
                              "CheckMessagesAfficherArgent",     "CheckMessagesAfficherRessources",
                              "CheckMessagesAfficherObjets",     "CheckMessagesAfficherSoldats",
                              "CheckMessagesAfficherExperience", "CheckMessagesAfficherEmpereur"};
    using GetM = bool (ClsJeuMessages::*)() const;
    using SetM = void (ClsJeuMessages::*)(bool);
    // Each pair has to stand at the same place as its box in messages[], since the loop joins the
    // two by position. The names are overloaded, and the types GetM and SetM choose the reading
    // and the writing version.
    const std::pair<GetM, SetM> interrupteurs[] = {
        {&ClsJeuMessages::Definir_Afficher, &ClsJeuMessages::Definir_Afficher},
        {&ClsJeuMessages::Definir_AfficherConseil, &ClsJeuMessages::Definir_AfficherConseil},
        {&ClsJeuMessages::Definir_AfficherVie, &ClsJeuMessages::Definir_AfficherVie},
        {&ClsJeuMessages::Definir_AfficherBestiaire, &ClsJeuMessages::Definir_AfficherBestiaire},
        {&ClsJeuMessages::Definir_AfficherArgent, &ClsJeuMessages::Definir_AfficherArgent},
        {&ClsJeuMessages::Definir_AfficherRessources, &ClsJeuMessages::Definir_AfficherRessources},
        {&ClsJeuMessages::Definir_AfficherObjets, &ClsJeuMessages::Definir_AfficherObjets},
        {&ClsJeuMessages::Definir_AfficherSoldats, &ClsJeuMessages::Definir_AfficherSoldats},
        {&ClsJeuMessages::Definir_AfficherExperience, &ClsJeuMessages::Definir_AfficherExperience},
        {&ClsJeuMessages::Definir_AfficherEmpereur, &ClsJeuMessages::Definir_AfficherEmpereur}};
    // Place 0, the main switch, becomes setting 26 and place 9 becomes 35. The count of 10 is
    // written out, so a new switch has to change it along with both arrays, and 36 is already
    // taken by the next setting.
    for (int k = 0; k < 10; ++k) {
        const GetM g = interrupteurs[k].first;
        const SetM s = interrupteurs[k].second;
        ajouter(26 + k, messages[k], -1, 'B', [] { return MessagesJoueur0() != nullptr; },
                [g] { return (MessagesJoueur0()->*g)() ? 1 : 0; }, [s](int v) { (MessagesJoueur0()->*s)(v != 0); });
    }

    ajouter(36, "CheckAfficherDegats", -1, 'B', [] { return AffichageMonde::AffDegats() != nullptr; },
            [] { return AffichageMonde::AffDegats()->Definir_AfficherDegats() ? 1 : 0; },
            [](int v) { AffichageMonde::AffDegats()->Definir_AfficherDegats(v != 0); });
    ajouter(37, "CheckAfficherFantomes", 0, 'B', jeu, [=] { return bool_(EOptions().Jeu->Definir_AfficherFantomes()); },
            [](int v) { EOptions().Jeu->Definir_AfficherFantomes(v != 0); });
    ajouter(38, "CheckAfficherFantomes", 1, 'B', jeu, [=] { return bool_(EOptions().Jeu->Definir_AfficherFantomesPNJ()); },
            [](int v) { EOptions().Jeu->Definir_AfficherFantomesPNJ(v != 0); });
    auto commentaires = [] { return EOptions().Commentaires != nullptr; };
    ajouter(39, "CheckAfficherCommentaires", -1, 'B', commentaires,
            [=] { return bool_(EOptions().Commentaires->Definir_Afficher()); },
            [](int v) { EOptions().Commentaires->Definir_Afficher(v != 0); });
    // The comment duration: the slider counts steps of DureeIntervale.
    ajouter(40, "SliderDureeCommentaires", -1, 'S',
            [] { return EOptions().Commentaires != nullptr && EOptions().Commentaires->Definir_DureeIntervale() > 0; }, [] { return 0; },
            [](int v) {
                auto& c = *EOptions().Commentaires;
                // With an interval of 0.5, slider position 6 stores a duration of 3. The presence
                // test demands an interval above 0 because Charger_Ligne divides by it; the reader
                // returns a dummy 0, as the slider branch there reads the duration itself.
                c.Definir_Duree(ostra::VersReel32(static_cast<double>(v) * c.Definir_DureeIntervale()));
            });
    // The list position is the value of rule 2, so the three entries added in Form_Load have to
    // stay in the order of the rule's values.
    ajouter(41, "ComboPathfinding", -1, 'L', jeu, [] { return EOptions().Jeu->Regle_Pathfinding(); },
            [](int v) { EOptions().Jeu->Definir_Regle(2, static_cast<int16_t>(v)); });
    ajouter(42, "CheckTerrainAnime", -1, 'B', monde, [=] { return bool_(EOptions().Monde->Definir_TerrainAnime()); },
            [](int v) { EOptions().Monde->Definir_TerrainAnime(v != 0); });
    // Both pointers are tested, outer one first, because the reader and the writer go through
    // AffMonde to reach AffTemps.
    ajouter(43, "CheckAfficherTemps", -1, 'B', [] { return OOptions().AffMonde && OOptions().AffMonde->AffTemps; },
            [=] { return bool_(OOptions().AffMonde->AffTemps->Definir_Afficher()); },
            [](int v) { OOptions().AffMonde->AffTemps->Definir_Afficher(v != 0); });
    ajouter(44, "CheckJouerBruitages", -1, 'B', [] { return OOptions().Son != nullptr; },
            [=] { return bool_(OOptions().Son->Definir_Jouer()); }, [](int v) { OOptions().Son->Definir_Jouer(v != 0); });
    auto musique = [] { return OOptions().Musique != nullptr; };
    ajouter(45, "CheckJouerMusiques", -1, 'B', musique, [=] { return bool_(OOptions().Musique->Definir_JouerMusique()); },
            [](int v) { OOptions().Musique->Definir_JouerMusique(v != 0); });
    // Registered on option 1 alone: true selects option 1 and false option 0. Charger_Ligne sets
    // both buttons, and Ecrire_Ligne needs to read only this one.
    ajouter(46, "OptionLecteurMusique", 1, 'O', musique,
            [=] { return bool_(OOptions().Musique->Definir_UtiliserDirectMusic()); },
            [](int v) { OOptions().Musique->Definir_UtiliserDirectMusic(v != 0); });
    ajouter(47, "CheckCreerFichierInformations", -1, 'B', [] { return EOptions().Cartes != nullptr; },
            [=] { return bool_(EOptions().Cartes->Definir_CreerFichierInformations()); },
            [](int v) { EOptions().Cartes->Definir_CreerFichierInformations(v != 0); });
    auto reseau = [] { return EOptions().Reseau != nullptr; };
    ajouter(48, "CheckReseauActif", -1, 'B', reseau, [=] { return bool_(EOptions().Reseau->Definir_Actif()); },
            [](int v) { EOptions().Reseau->Definir_Actif(v != 0); });
    ajouter(49, "CheckOuverturePort", -1, 'B', reseau, [=] { return bool_(EOptions().Reseau->Definir_OuverturePort()); },
            [](int v) { EOptions().Reseau->Definir_OuverturePort(v != 0); });
    // The switch is read and set through static functions, yet the setting counts as present only
    // when the SavPerso object exists. The two SavMonde settings below work the same way.
    ajouter(50, "CheckSAVPersoPeriodique", -1, 'B', [] { return EOptions().SavPerso != nullptr; },
            [=] { return bool_(ModSavPerso::Definir_SauvegardePeriodique()); },
            [](int v) { ModSavPerso::Definir_SauvegardePeriodique(v != 0); });
    auto savMonde = [] { return EOptions().SavMonde != nullptr; };
    ajouter(51, "CheckSavMondeEnQuittant", -1, 'B', savMonde,
            [=] { return bool_(ModSAVMonde::Definir_SavMondeEnQuittant()); },
            [](int v) { ModSAVMonde::Definir_SavMondeEnQuittant(v != 0); });
    ajouter(52, "CheckSavImageEnQuittant", -1, 'B', savMonde,
            [=] { return bool_(ModSAVMonde::Definir_SavImageEnQuittant()); },
            [](int v) { ModSAVMonde::Definir_SavImageEnQuittant(v != 0); });
    auto documents = [] { return EOptions().Documents != nullptr; };
    ajouter(53, "CheckEnregistrerStastistiques", -1, 'B', documents,
            [=] { return bool_(ModDocuments::Du_Jeu()->Definir_EnregistrerStastistiques()); },
            [](int v) { ModDocuments::Du_Jeu()->Definir_EnregistrerStastistiques(v != 0); });
    ajouter(54, "CheckAfficherStastistiquesEnQuittant", -1, 'B', documents,
            [=] { return bool_(ModDocuments::Du_Jeu()->Definir_AfficherStastistiquesEnQuittant()); },
            [](int v) { ModDocuments::Du_Jeu()->Definir_AfficherStastistiquesEnQuittant(v != 0); });
    // This number is not in the loading order: Form_Load loads it directly, as soon as the list
    // has its two entries. It is in the writing order like the rest.
    ajouter(55, "ComboNavigateurWeb", -1, 'L', documents, [] { return ModDocuments::Du_Jeu()->Definir_NavigateurChoisi(); },
            [](int v) { ModDocuments::Du_Jeu()->Definir_NavigateurChoisi(static_cast<int16_t>(v)); });
    (void)toujours;
}

// Copies one setting from its owner into its control. Form_Load has to fill a list before the
// setting that selects in it is loaded, because the position is checked against the number of
// entries.
void frmOptions::Charger_Ligne(int numero) {
    const Reglage& r = Ligne(numero);
    Controle& c = *Trouver(r.controle, r.index);
    const bool present = r.present();
    // Without its owner the setting cannot be read, so the control is greyed and keeps the value
    // it had. Ecrire_Ligne makes the same test, so that value is not written anywhere.
    if (!present) {
        c.SetEnabled(false);
        return;
    }
    const int v = r.lire();
    switch (r.genre) {
        // Whatever is not 0 counts as ticked, so the third, undecided state of a box is left to
        // kind R.
        case 'B': C<CheckBox>(r.controle, r.index).SetValue(v != 0 ? 1 : 0); break;
        case 'N': C<CheckBox>(r.controle, r.index).SetValue(v != 0 ? 0 : 1); break;
        case 'R':
            // A rule value other than 0 or 1 is shown greyed and kept as it is.
            C<CheckBox>(r.controle, r.index).SetValue(v == 0 || v == 1 ? v : 2);
            break;
        case 'O':
            C<OptionButton>(r.controle, 1).SetValue(v != 0);
            C<OptionButton>(r.controle, 0).SetValue(v == 0);
            break;
        case 'L': {
            auto& l = C<ComboBox>(r.controle, r.index);
            // An index outside the list selects nothing, and nothing is written back.
            l.SetListIndex(v >= 0 && v < l.ListCount() ? v : -1);
            break;
        }
        case 'S': {
            auto& s = C<Slider>(r.controle, r.index);
            // The range comes from the game and is set before the value. The label shows what the
            // slider holds afterwards instead of v, so the two agree even if the slider adjusts
            // the number.
            if (numero == 2) {
                s.SetMin(EOptions().Jeu->VitesseMin);
                s.SetMax(EOptions().Jeu->VitesseMax);
                s.SetValue(v);
                C<Label>("LblVitesse").SetCaption(std::to_string(s.Value()));
            } else if (numero == 4) {
                s.SetMin(EOptions().Jeu->FPSMin);
                s.SetMax(EOptions().Jeu->FPSMax);
                s.SetValue(v);
                C<Label>("LblFPS").SetCaption(std::to_string(s.Value()));
            } else {
                const auto& cm = *EOptions().Commentaires;
                const double pas = cm.Definir_DureeIntervale();
                // Turns a duration into whole slider steps. With an interval of 0.5, a range of 1
                // to 10 becomes positions 2 to 20 and a duration of 3 becomes 6; a duration
                // between two steps is rounded to one of them. The writer of setting 40 does the
                // reverse multiplication.
                auto pasDe = [pas](double x) { return static_cast<int>(ostra::Arrondir(x / pas)); };
                s.SetMax(pasDe(cm.Definir_DureeMax()));
                s.SetMin(pasDe(cm.Definir_DureeMin()));
                s.SetValue(pasDe(cm.Definir_Duree()));
                Echo_Duree();
            }
            break;
        }
        default: break;
    }
}

// The mirror of Charger_Ligne: each kind has to undo the conversion made there, or opening the
// dialog and pressing OK would change a setting nobody touched. Only the owner's presence is
// tested, so a control greyed by one of the Regle_ methods is still written.
void frmOptions::Ecrire_Ligne(int numero) {
    const Reglage& r = Ligne(numero);
    if (!r.present()) return;
    switch (r.genre) {
        case 'B': r.ecrire(C<CheckBox>(r.controle, r.index).Value() == 1 ? 1 : 0); break;
        case 'N': r.ecrire(C<CheckBox>(r.controle, r.index).Value() == 1 ? 0 : 1); break;
        case 'R': {
            const int v = C<CheckBox>(r.controle, r.index).Value();
            // An undecided box means the rule has a value the box cannot show; skipping the write
            // keeps that value.
            if (v == 0 || v == 1) r.ecrire(v);
            break;
        }
        case 'O': r.ecrire(C<OptionButton>(r.controle, 1).Value() ? 1 : 0); break;
        case 'L': {
            const int i = C<ComboBox>(r.controle, r.index).ListIndex();
            // With nothing selected the position is -1, and the owner keeps its present choice.
            if (i >= 0) r.ecrire(i);
            break;
        }
        case 'S': r.ecrire(C<Slider>(r.controle, r.index).Value()); break;
        default: break;
    }
}

// Prepares the dialog in an order that matters: language texts and list entries first, then the
// values that select among them, then the page and the restart notice. The form's controls exist
// already, made by the constructor.
void frmOptions::Form_Load() {
    // While this is set, Montrer_Redemarrer does nothing, so filling the controls cannot be taken
    // for a change by the player.
    chargement_ = true;
    boutons_ = std::make_unique<ClsIntBouton>();
    // SiCharge returns only a form that is already loaded, so neither window is created just to be
    // hidden. Form_Unload can show FrmParam again; the race window stays hidden.
    if (auto* param = Formulaires::SiCharge<FrmParam>()) param->Hide();
    if (auto* races = Formulaires::SiCharge<FrmInfoRaces>()) races->Hide();
    auto& ini = *EOptions().FichierIni;
    // The reader is the shared one from the game state, and it is pointed at this dialog's file in
    // the current language folder. Every texte call below reads from that file and section, so
    // nothing in between may point it elsewhere. The path is joined without separators, which the
    // parts have to bring themselves.
    ini.Fichier = ini.Chemin + EOptions().Langue->Dossier() + "Fenetre_Options";
    ini.Section = "Fenetre_Options";
    auto texte = [&ini](const char* cle) { return ini.Parametre(cle); };

    for (const auto& n : kNoeuds) TreeViewOptions.Ajouter(n.cle, texte(n.texte));
    // Four nodes go to "Affichage" first, then "Affichage" and four others go to "Jeu". Both lists
    // run backwards compared with kNoeuds, and IndexDe is asked by key at each move instead of
    // relying on earlier numbers. Afficher_Page needs the index of a node to remain its place in
    // kNoeuds plus one.
    for (const char* cle : {"Terrain", "Personnages", "Informations", "Interface"}) {
        TreeViewOptions.Deplacer(TreeViewOptions.IndexDe(cle), TreeViewOptions.IndexDe("Affichage"));
    }
    for (const char* cle : {"Reseau", "Cartes", "Sons", "Affichage", "Regles"}) {
        TreeViewOptions.Deplacer(TreeViewOptions.IndexDe(cle), TreeViewOptions.IndexDe("Jeu"));
    }
    TreeViewOptions.SetExpanded(TreeViewOptions.IndexDe("Jeu"), true);
    TreeViewOptions.SetExpanded(TreeViewOptions.IndexDe("Affichage"), true);
    TreeViewOptions.SetSelectedItem(TreeViewOptions.IndexDe("Jeu"));
    Afficher_Page();

    SetCaption(texte("EtiquetteNomFenetre"));
    // The page captions reuse the node texts, so the tree and the frame show the same title.
    for (int i = 0; i < 12; ++i) FrameOptions(i).SetCaption(texte(kNoeuds[i].texte));
    for (const auto& page : Pages()) {
        for (const auto& el : page) {
            if (el.cle == nullptr) continue;
            // The control's kind is found by casting, and only the matching cast sets the caption.
            // The table gives lists, sliders and value boxes no key, so they are passed over
            // above.
            Controle* c = Trouver(el.nom, el.index);
            if (auto* l = dynamic_cast<Label*>(c)) l->SetCaption(texte(el.cle));
            if (auto* b = dynamic_cast<CheckBox*>(c)) b->SetCaption(texte(el.cle));
            if (auto* b = dynamic_cast<CommandButton*>(c)) b->SetCaption(texte(el.cle));
            if (auto* b = dynamic_cast<OptionButton*>(c)) b->SetCaption(texte(el.cle));
            if (auto* f = dynamic_cast<Frame*>(c)) f->SetCaption(texte(el.cle));
        }
    }
    auto& chemins = C<ComboBox>("ComboPathfinding");
    // Added before the settings are loaded: with an empty list, Charger_Ligne would find each
    // value of setting 41 out of range and select nothing.
    for (const char* cle : {"OptionPathfinding1", "OptionPathfinding2", "OptionPathfinding3"}) chemins.AddItem(texte(cle));
    Label6.SetCaption(texte("EtiquetteNotes1"));
    Label7.SetCaption(texte("EtiquetteNotes2"));
    Label8.SetCaption(texte("EtiquetteNotes3"));
    LblRedemarrer.SetCaption(texte("EtiquetteAvertissementRedemarrer"));
    cmdOK.SetCaption(texte("BoutonOK"));
    cmdCancel.SetCaption(texte("BoutonAnnuler"));
    if (EOptions().Documents) {
        auto& nav = C<ComboBox>("ComboNavigateurWeb");
        // The position in the list is the stored choice, 0 for the first entry and 1 for the
        // second, so the order of these two lines is part of the saved value.
        nav.AddItem(ModDocuments::Du_Jeu()->LogicielIExplorer);
        nav.AddItem(ModDocuments::Du_Jeu()->LogicielFireFox);
        Charger_Ligne(55);
    }
    if (EOptions().Langue) {
        auto& langues = C<ComboBox>("ComboLangues");
        // Entry i is language i, which lets setting 1 use the list position as the language
        // number. Skipping or sorting entries would break that link.
        for (int16_t i = 0; i < EOptions().Langue->Nombre; ++i) langues.AddItem(EOptions().Langue->Definir_Nom(i));
    }
    if (OOptions().Ecran) {
        auto& resolutions = C<ComboBox>("ComboResolution");
        // Here too the position is the value: setting 8 hands it to Definir_Resolution, so the
        // entries follow the screen object's own numbering.
        for (int16_t i = 0; i < OOptions().Ecran->Nombre_Resolutions(); ++i) {
            resolutions.AddItem(std::to_string(OOptions().Ecran->Definir_ResolutionX(i)) + " * " +
                                std::to_string(OOptions().Ecran->Definir_ResolutionY(i)));
        }
    }

    if (auto* mdi = Formulaires::MDI()) {
        // Halves the space left over: a client width of 12480 puts the left edge at 3000. Without
        // a main window the form stays where the constructor placed it.
        Move((mdi->ScaleWidth() - kLargeur) / 2, (mdi->ScaleHeight() - kHauteur) / 2);
    }

    // The negative codes sit behind the settings they depend on: -1 follows both fantôme boxes, -2
    // the two statistics boxes, -3 the main message switch and -4 the fast-display box. Run
    // earlier, a rule would judge a box that does not yet hold its value.
    for (const auto& groupe : kChargement) {
        for (int n : groupe) {
            switch (n) {
                case -1: Regle_Fantomes(); break;
                case -2: Regle_Statistiques(); break;
                case -3: Regle_Messages(); break;
                case -4: Regle_AffichageRapide(); break;
                case -5:
                    // Done as part of loading, so it takes effect as soon as the dialog opens and
                    // cancelling does not undo it.
                    if (auto* i = InterfaceJoueur0()) i->Affichage_PleinEcran(false);
                    break;
                default: Charger_Ligne(n);
            }
        }
    }
    // The button is offered only when there is a message log whose advice file it can open; the
    // maps button below follows the same principle.
    C<CommandButton>("CmdConseils").SetEnabled(MessagesJoueur0() != nullptr);
    C<CommandButton>("CmdCartes").SetEnabled(EOptions().Cartes != nullptr);
    Afficher_Page();
    // The notice is hidden before the flag is cleared, so the dialog always opens without it and
    // only later clicks bring it up.
    LblRedemarrer.SetVisible(false);
    chargement_ = false;
}

// Tree positions start at 1 and frames at 0: node 3, "Affichage", shows frame 2. All frames are
// hidden first, so no more than one is visible, and a position outside 1 to 12 leaves none.
void frmOptions::Afficher_Page() {
    const int i = TreeViewOptions.SelectedItem();
    for (int k = 0; k < 12; ++k) FrameOptions(k).SetVisible(false);
    if (i >= 1 && i <= 12) FrameOptions(i - 1).SetVisible(true);
    // These numbers are tree positions, not frame numbers. A page inserted in the tables shifts
    // the ones after it, and these three lines have to be changed with it.
    Label6.SetVisible(i == 1 || i == 2 || i == 3 || i == 7 || i == 8 || i == 10);
    Label7.SetVisible(i == 6);
    Label8.SetVisible(i == 7);
}

// The second box needs both a tick in the first and a game to belong to; without the presence
// test, this rule would enable a box that Charger_Ligne had greyed. Its own tick is left alone, so
// it comes back unchanged when the first box is ticked again.
void frmOptions::Regle_Fantomes() {
    C<CheckBox>("CheckAfficherFantomes", 1)
        .SetEnabled(C<CheckBox>("CheckAfficherFantomes", 0).Value() == 1 && Ligne(38).present());
}

void frmOptions::Regle_Statistiques() {
    auto& quitter = C<CheckBox>("CheckAfficherStastistiquesEnQuittant");
    const bool coche = C<CheckBox>("CheckEnregistrerStastistiques").Value() == 1;
    quitter.SetEnabled(coche && Ligne(54).present());
    // Unlike the fantôme rule, this one also clears the dependent box, so OK writes setting 54 as
    // off. Ticking the first box again enables the second but does not bring its tick back.
    if (!coche) quitter.SetValue(0);
}

void frmOptions::Regle_Messages() {
    const bool coche = C<CheckBox>("CheckMessagesAfficher").Value() == 1;
    // Only the frame around the detail boxes is switched. The boxes keep their ticks, and settings
    // 27 to 35 are written even while the frame is disabled.
    C<Frame>("FrameDetailsMessages").SetEnabled(coche);
}

void frmOptions::Regle_AffichageRapide() {
    // When the fast-display box is ticked, the frame-rate label, slider and value box disappear
    // together. The slider keeps its value and setting 4 is still written.
    const bool visible = C<CheckBox>("CheckAffichageRapide").Value() != 1;
    for (const char* nom : {"Label5", "SliderFPS", "LblFPS"}) Trouver(nom)->SetVisible(visible);
}

void frmOptions::Echo_Duree() {
    // Without the comments object there is no interval to multiply by, so the label is left as it
    // is. Otherwise slider position 6 with an interval of 0.5 shows a duration of 3.
    if (!EOptions().Commentaires) return;
    const double valeur = C<Slider>("SliderDureeCommentaires").Value() * EOptions().Commentaires->Definir_DureeIntervale();
    // Two decimals, with the separator every other number on screen takes.
    C<Label>("LblDureeCommentaires").SetCaption(ostra::AfficherReel(valeur, 2));
}

void frmOptions::Montrer_Redemarrer() {
    if (!chargement_) LblRedemarrer.SetVisible(true);
}

// Writes every setting whose owner is present, changed or not, then closes. The order is fixed by
// kEcriture: the language comes first, then code -7, and only then the settings whose owners were
// given a new file.
void frmOptions::cmdOK_Click() {
    SetMousePointer(PointeurSablier);
    for (const auto& groupe : kEcriture) {
        for (int n : groupe) {
            if (n == -6) {
                // Placed after setting 45 in the writing order, so the menu's tick is read from
                // the music object once it has its new value. It is skipped when the main window
                // is not loaded or there is no music.
                if (auto* mdi = Formulaires::SiCharge<MDIFrmMain>(); mdi && OOptions().Musique) {
                    mdi->Entree("MenuOptionMusique").SetChecked(OOptions().Musique->Definir_JouerMusique());
                }
            } else if (n == -7) {
                // The settings kept in the language folder follow the language now chosen.
                const std::string dossier = EOptions().FichierIni->Chemin + EOptions().Langue->Dossier();
                if (EOptions().Monde) EOptions().Monde->Changer_Fichier(dossier + "Terrain");
                if (EOptions().Commentaires) EOptions().Commentaires->Changer_Fichier(dossier + "Commentaires");
                if (auto* m = MessagesJoueur0()) m->Changer_Fichier(dossier + "Messages");
            } else {
                Ecrire_Ligne(n);
            }
        }
    }
    SetMousePointer(PointeurDefaut);
    Fermer();
}

// Nothing has been written to the settings' owners at this point, so unloading the form is enough
// to drop the player's edits.
void frmOptions::cmdCancel_Click() { Fermer(); }

// Both buttons and their menu entries end here. It stays the last call in its callers, because it
// unloads the very form whose method is running.
void frmOptions::Fermer() { Formulaires::Unload(*this); }

// Goes back to one window at most: FrmChargement if it is loaded and its Afficher flag is set,
// otherwise FrmParam, which Form_Load hid, if that one is loaded. With neither, nothing is shown.
// The int parameter is left untouched, so this handler asks for no change to the unloading.
void frmOptions::Form_Unload(int&) {
    auto* menu = Formulaires::SiCharge<FrmChargement>();
    if (menu != nullptr && menu->Afficher) {
        menu->Show();
    } else if (auto* param = Formulaires::SiCharge<FrmParam>()) {
        param->Show();
    }
}
