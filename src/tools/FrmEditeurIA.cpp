/*
 * Lets the player create, copy, rename, delete and edit the AI plans of the shared store PlansIA,
 * epoch by epoch. Choosing a file sets IndiceIA, from which Plan() finds the plan; Afficher_Etapes
 * then rebuilds the step list for the epoch on the slider. Typed comments go straight into the
 * plan in memory and set Modifie, and reach the disk when the store saves. File commands go
 * through the store, after which the file list is refreshed and the plan looked up again. While
 * remplissage_ is set, changes to the controls come from the code and not from the player.
 */
#include "tools/FrmEditeurIA.h"

#include <cmath>

#include "ai/ClsJeuIA2.h"
#include "ai/ModIA2.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/ModMain.h"
#include "engine/state/EtatJeu.h"
#include "tools/FrmInfoRaces.h"
#include "frontend/FrmParam.h"
#include "frontend/OutilsMenus.h"
#include "platform/forms/Formulaires.h"

using namespace ostra::forms;

namespace {

// One menu entry. An index of -1 marks a single menu, 0 and up an element of a menu array sharing
// one name. A null parent puts the entry on the menu bar, and an empty shortcut or key means that
// none is set or read.
struct EntreeMenu {
    const char* nom;
    int index;
    const char* parent;
    const char* titre;
    const char* raccourci;
    const char* cle;  // key of its caption in the language file
};

// A parent has to stand before its children, because Construire_Menus looks it up by name while
// creating them. The order of the rows is also the order in which the entries are created.
constexpr EntreeMenu kMenus[] = {
    {"MenuFichier", -1, nullptr, "&Fichiers IAs", "", "MenuFichier"},
    {"MenuFichierNouveau", -1, "MenuFichier", "&Nouveau", "Ctrl+N", "MenuFichierNouveau"},
    {"MenuFichierDuppliquer", -1, "MenuFichier", "&Duppliquer", "Ctrl+U", "MenuFichierDuppliquer"},
    {"MenuFichierRenommer", -1, "MenuFichier", "&Renommer", "F2", "MenuFichierRenommer"},
    {"MenuFichierSeparateur1", -1, "MenuFichier", "-", "", ""},
    {"MenuFichierEnregistrer", -1, "MenuFichier", "&Enregistrer", "Ctrl+S", "MenuFichierEnregistrer"},
    {"MenuFichierSeparateur2", -1, "MenuFichier", "-", "", ""},
    {"MenuFichierSupprimer", -1, "MenuFichier", "&Supprimer", "", "MenuFichierSupprimer"},
    {"MenuFichierSeparateur3", -1, "MenuFichier", "-", "", ""},
    {"MenuFichierQuitter", -1, "MenuFichier", "&Quitter", "Ctrl+Q", "MenuFichierQuitter"},
    {"MenuActions", -1, nullptr, "&Actions", "", "MenuAction"},
    {"MenuActionEpoque", -1, "MenuActions", "&Epoque", "", "MenuActionEpoque"},
    {"MenuActionEpoqueChanger", 0, "MenuActionEpoque", "&Précédente", "F3", "MenuActionEpoquePrecedent"},
    {"MenuActionEpoqueChanger", 1, "MenuActionEpoque", "&Suivante", "F4", "MenuActionEpoqueSuivant"},
    {"MenuActionsSeparateur1", -1, "MenuActions", "-", "", ""},
    {"MenuActionsPrecedent", -1, "MenuActions", "&Précédent", "F5", "MenuActionsPrecedent"},
    {"MenuActionsSuivant", -1, "MenuActions", "&Suivant", "F6", "MenuActionsSuivant"},
    {"MenuActionsSeparateur2", -1, "MenuActions", "-", "", ""},
    {"MenuActionInserer", -1, "MenuActions", "&Ajouter", "Ctrl+A", "MenuActionInserer"},
    {"MenuActionsSupprimer", -1, "MenuActions", "S&upprimer", "Ctrl+D", "MenuActionsSupprimer"},
    {"MenuAide", -1, nullptr, "&?", "", "MenuAide"},
    {"MenuAideManuel", -1, "MenuAide", "&Manuel", "Ctrl+M", "MenuAideManuel"},
    {"MenuAideAPropos", -1, "MenuAide", "&A propos", "Ctrl+P", "MenuAideAPropos"},
};

// The index is the number of the option button and also the key order of the language file, where
// entry k is read as ChoixAction(k + 1). The place on screen is set apart, by kRangOption.
const char* const kChoixAction[9] = {"&Collecter ressources", "Construire &batiment", "&Equiper objet",
                                     "&Travailler",           "&Patrouiller",         "Attaquer &ennemi",
                                     "Attaquer &donjon",      "Changer &mode",        "&Gagner x argent"};
// Place of each kind's option button from the top of its frame.
constexpr int kRangOption[9] = {1, 2, 3, 4, 5, 6, 7, 8, 0};

struct BoutonQuantite {
    const char* titre;
    double gauche, haut;
};
// The eight buttons share four places: 0 to 3 carry the small amounts, 4 to 7 the large ones, and
// "1" lies exactly under "250". Two buttons of the same place must therefore not be shown
// together.
constexpr BoutonQuantite kBoutonsQuantite[8] = {{"1", 120, 240},   {"5", 600, 240},    {"10", 120, 480},
                                                {"20", 600, 480},  {"4000", 600, 480}, {"2000", 120, 480},
                                                {"1000", 600, 240}, {"250", 120, 240}};

// A comment is one line of the plan file: every line break typed becomes a space.
std::string Une_Ligne(std::string s) {
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == '\n') {
            // The pair \r\n counts as one break: "a\r\nb" becomes "a b", while "a\n\nb" holds two
            // breaks and gets two spaces.
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            r += ' ';
        } else {
            r += s[i];
        }
    }
    return r;
}

}  // namespace

FrmEditeurIA::FrmEditeurIA()
    : Form("FrmEditeurIA"),
      LblAttention(Ajouter<Label>("LblAttention")),
      FileIAs(Ajouter<FileListBox>("FileIAs")),
      CmdNouveau(Ajouter<CommandButton>("CmdNouveau")),
      CmdDuppliquer(Ajouter<CommandButton>("CmdDuppliquer")),
      CmdRenommer(Ajouter<CommandButton>("CmdRenommer")),
      CmsSupprimerIA(Ajouter<CommandButton>("CmsSupprimerIA")),
      LblCommentaireGeneral(Ajouter<Label>("LblCommentaireGeneral")),
      TxtDescription(Ajouter<TextBox>("TxtDescription")),
      FrameEpoque(Ajouter<Frame>("FrameEpoque")),
      LblChanger(Ajouter<Label>("LblChanger", &FrameEpoque)),
      SliderEpoque(Ajouter<Slider>("SliderEpoque", &FrameEpoque)),
      LblEpoque(Ajouter<Label>("LblEpoque", &FrameEpoque)),
      TxtCommentaire(Ajouter<TextBox>("TxtCommentaire", &FrameEpoque)),
      FrameListeActions(Ajouter<Frame>("FrameListeActions")),
      LstActions(Ajouter<ListBox>("LstActions", &FrameListeActions)),
      CmdDeplacer(*this, "CmdDeplacer"),
      CmdInserer(Ajouter<CommandButton>("CmdInserer", &FrameListeActions)),
      CmdSupprimer(Ajouter<CommandButton>("CmdSupprimer", &FrameListeActions)),
      FrameEditer(Ajouter<Frame>("FrameEditer")),
      FrameChoixAction(Ajouter<Frame>("FrameChoixAction", &FrameEditer)),
      OptionAction(*this, "OptionAction"),
      FrameDesignation(Ajouter<Frame>("FrameDesignation", &FrameEditer)),
      LstValeur(*this, "LstValeur"),
      FrameQuantite(Ajouter<Frame>("FrameQuantite", &FrameEditer)),
      SliderQuantite(*this, "SliderQuantite"),
      LblQuantite(Ajouter<Label>("LblQuantite", &FrameQuantite)),
      CmdModifierQuantite(*this, "CmdModifierQuantite"),
      CmdQuantite(*this, "CmdQuantite"),
      FrameApercu(Ajouter<Frame>("FrameApercu")),
      ImgApercu(*this, "ImgApercu"),
      LblApercu(*this, "LblApercu") {
    SetMDIChild(true);
    SetBorderStyle(BordureFixe);
    SetCaption("Editeur d'Intelligence Artificielle");
    // The outer size holds the client area and the menu bar.
    Move(0, 0, 11175, 9600);
    LblAttention.Move(120, 120, 10935, 735);
    LblAttention.SetForeColor(0x0000FF);
    LblAttention.SetWordWrap(true);
    FileIAs.Move(120, 840, 1815, 6330);
    CmdNouveau.Move(120, 7320, 1815, 375);
    CmdDuppliquer.Move(120, 7680, 1815, 375);
    CmdRenommer.Move(120, 8040, 1815, 375);
    CmsSupprimerIA.Move(120, 8400, 1815, 375);
    CmdNouveau.SetCaption("Nouveau");
    CmdDuppliquer.SetCaption("Duppliquer");
    CmdRenommer.SetCaption("Renommer");
    CmsSupprimerIA.SetCaption("Supprimer");
    LblCommentaireGeneral.Move(2040, 840, 3000, 255);
    LblCommentaireGeneral.SetCaption("Commentaire général :");
    TxtDescription.Move(2040, 1080, 9015, 495);
    TxtDescription.SetMultiLine(true);
    FrameEpoque.Move(2040, 1680, 9015, 855);
    FrameEpoque.SetCaption("Epoque");
    LblChanger.Move(120, 360, 800, 255);
    LblChanger.SetCaption("Changer :");
    SliderEpoque.Move(960, 360, 975, 255);
    SliderEpoque.SetMin(0);
    LblEpoque.Move(2040, 360, 2055, 255);
    LblEpoque.SetCaption("---");
    TxtCommentaire.Move(3360, 240, 5535, 495);
    TxtCommentaire.SetMultiLine(true);
    FrameListeActions.Move(2040, 2640, 2655, 4095);
    FrameListeActions.SetCaption("Liste des actions de l'époque");
    LstActions.Move(120, 240, 2415, 3180);
    CmdDeplacer.Ajouter(0, &FrameListeActions).Move(120, 3480, 495, 495);
    CmdDeplacer.Ajouter(1, &FrameListeActions).Move(2040, 3480, 495, 495);
    CmdDeplacer(0).SetCaption("▲");
    CmdDeplacer(1).SetCaption("▼");
    CmdInserer.Move(600, 3480, 1455, 255);
    CmdInserer.SetCaption("Ajouter");
    CmdSupprimer.Move(600, 3720, 1455, 255);
    CmdSupprimer.SetCaption("Supprimer");
    FrameEditer.Move(4800, 2640, 6255, 4095);
    FrameEditer.SetCaption("Editer l'action sélectionnée");
    FrameChoixAction.Move(120, 360, 2055, 3615);
    FrameChoixAction.SetCaption("Actions");
    for (int k = 0; k < 9; ++k) {
        auto& o = OptionAction.Ajouter(k, &FrameChoixAction);
        // The last kind has rank 0 and comes first, at 240; kind 0 has rank 1 and lies at 600. The
        // rank moves the button without changing the number its click passes on.
        o.Move(120, 240 + 360.0 * kRangOption[k], 1815, 255);
        o.SetCaption(kChoixAction[k]);
    }
    FrameDesignation.Move(2280, 360, 3855, 2655);
    FrameDesignation.SetCaption("Désignation");
    LstValeur.Ajouter(0, &FrameDesignation).Move(120, 240, 3615, 2310);
    // Both value lists fill the same area, so one of them is visible at a time. The second sorts
    // its rows, which means that a row's position there cannot be taken for the number of the
    // value.
    LstValeur.Ajouter(1, &FrameDesignation).Move(120, 240, 3615, 2310);
    LstValeur(1).SetSorted(true);
    LstValeur(1).SetVisible(false);
    FrameQuantite.Move(2280, 3120, 3855, 855);
    FrameQuantite.SetCaption("Quantité");
    SliderQuantite.Ajouter(0, &FrameQuantite).Move(1200, 360, 1815, 255);
    // The two sliders also lie one over the other: the first runs from 0 to 20, the second from 0
    // to 4000 with steps of 10 and 250.
    SliderQuantite.Ajouter(1, &FrameQuantite).Move(1200, 360, 1815, 255);
    SliderQuantite(0).SetMin(0);
    SliderQuantite(0).SetMax(20);
    SliderQuantite(1).SetMin(0);
    SliderQuantite(1).SetMax(4000);
    SliderQuantite(1).SetSmallChange(10);
    SliderQuantite(1).SetLargeChange(250);
    LblQuantite.Move(3000, 360, 495, 255);
    LblQuantite.SetBorderStyle(1);
    LblQuantite.SetAlignment(2);
    CmdModifierQuantite.Ajouter(0, &FrameQuantite).Move(3480, 240, 255, 255);
    CmdModifierQuantite.Ajouter(1, &FrameQuantite).Move(3480, 480, 255, 255);
    CmdModifierQuantite(0).SetCaption("+");
    CmdModifierQuantite(1).SetCaption("-");
    for (int b = 0; b < 8; ++b) {
        auto& c = CmdQuantite.Ajouter(b, &FrameQuantite);
        c.Move(kBoutonsQuantite[b].gauche, kBoutonsQuantite[b].haut, 495, 255);
        c.SetCaption(kBoutonsQuantite[b].titre);
    }
    FrameApercu.Move(2040, 6840, 9015, 1935);
    FrameApercu.SetCaption("Aperçu de l'équipement selon les époques :");
    auto& img = ImgApercu.Ajouter(0, &FrameApercu);
    img.Move(120, 240, 495, 495);
    img.SetStretch(true);
    auto& lbl = LblApercu.Ajouter(0, &FrameApercu);
    lbl.Move(240, 360, 255, 255);
    Construire_Menus();

    FileIAs.Click = [this](int) { FileIAs_Click(); };
    SliderEpoque.Change = [this](int) { SliderEpoque_Change(); };
    TxtDescription.Change = [this](int) {
        // Text put in by the editor itself, as when another file is chosen, must not count as an
        // edit: without this test, merely browsing the plans could mark them as modified.
        if (remplissage_) return;
        if (auto* ia = Plan()) {
            ia->Commentaire = Une_Ligne(TxtDescription.Text());
            Marquer_Modifie();
        }
    };
    TxtCommentaire.Change = [this](int) {
        if (remplissage_) return;
        if (auto* ia = Plan()) {
            // The comment belongs to the epoch on the slider at the time of typing, so
            // Afficher_Etapes has to refill this box whenever the epoch changes.
            ia->Definir_Commentaire(Epoque(), Une_Ligne(TxtCommentaire.Text()));
            Marquer_Modifie();
        }
    };
    LstActions.Click = [this](int) { Editer_Etape(); };
    CmdNouveau.Click = [this](int) { Nouveau(); };
    CmdDuppliquer.Click = [this](int) { Dupliquer(); };
    CmdRenommer.Click = [this](int) { Renommer(); };
    CmsSupprimerIA.Click = [this](int) { Supprimer(); };
    CmdInserer.Click = [this](int) { Inserer_Etape(); };
    CmdSupprimer.Click = [this](int) { Supprimer_Etape(); };
    // The number is captured by value because the loop variable is gone when the click comes.
    // Button 0 moves the step up (-1), button 1 down (+1).
    for (int d = 0; d < 2; ++d) CmdDeplacer(d).Click = [this, d](int) { Deplacer_Etape(d == 0 ? -1 : 1); };
    for (int k = 0; k < 9; ++k) OptionAction(k).Click = [this, k](int) { OptionAction_Click(k); };
    for (int l = 0; l < 2; ++l) LstValeur(l).Click = [this, l](int) { LstValeur_Click(l); };
    for (int s = 0; s < 2; ++s) SliderQuantite(s).Change = [this, s](int) { SliderQuantite_Change(s); };
    for (int b = 0; b < 8; ++b) CmdQuantite(b).Click = [this, b](int) { CmdQuantite_Click(b); };
    for (int b = 0; b < 2; ++b) CmdModifierQuantite(b).Click = [this, b](int) { CmdModifierQuantite_Click(b); };
}

void FrmEditeurIA::Construire_Menus() {
    for (const auto& e : kMenus) {
        // Entree throws when the name is unknown, so a parent listed too late in the table stops
        // the window's construction instead of giving a misplaced menu.
        Menu* parent = e.parent != nullptr ? &Entree(e.parent) : nullptr;
        auto& m = Ajouter<Menu>(e.nom, parent, e.index);
        m.SetCaption(e.titre);
        if (*e.raccourci != '\0') m.SetShortcut(e.raccourci);
    }
    Entree("MenuFichierNouveau").Click = [this](int) { Nouveau(); };
    Entree("MenuFichierDuppliquer").Click = [this](int) { Dupliquer(); };
    Entree("MenuFichierRenommer").Click = [this](int) { Renommer(); };
    Entree("MenuFichierEnregistrer").Click = [this](int) { Enregistrer(); };
    Entree("MenuFichierSupprimer").Click = [this](int) { Supprimer(); };
    Entree("MenuFichierQuitter").Click = [this](int) { Formulaires::Unload(*this); };
    // The two entries share one name and are told apart by their index: 0 goes to the previous
    // epoch, 1 to the next.
    for (int d = 0; d < 2; ++d) Entree("MenuActionEpoqueChanger", d).Click = [this, d](int) { Changer_Epoque(d == 0 ? -1 : 1); };
    Entree("MenuActionsPrecedent").Click = [this](int) { Deplacer_Etape(-1); };
    Entree("MenuActionsSuivant").Click = [this](int) { Deplacer_Etape(1); };
    Entree("MenuActionInserer").Click = [this](int) { Inserer_Etape(); };
    Entree("MenuActionsSupprimer").Click = [this](int) { Supprimer_Etape(); };
    Entree("MenuAideManuel").Click = [this](int) { Manuel(); };
    // A right button on the file list or the step list pops up the menu that acts on it.
    FileIAs.ClicDroit = [this](int) { PopupMenu(Entree("MenuFichier")); };
    LstActions.ClicDroit = [this](int) { PopupMenu(Entree("MenuActions")); };
    Entree("MenuAideAPropos").Click = [](int) { OutilsMenus::Ouvrir_APropos(); };
}

Menu& FrmEditeurIA::Entree(const std::string& nom, int index) const {
    // The cast gives null both for a null result and for a control that is not a menu. Either way
    // the exception names the entry, so a misspelt name shows up at the first use and callers need
    // no null test.
    auto* m = dynamic_cast<Menu*>(Trouver(nom, index));
    if (m == nullptr) throw std::out_of_range("Menu inexistant : " + nom);
    return *m;
}

void FrmEditeurIA::Lire_Textes() {
    auto& e = ostra::Etat();
    auto& ini = *e.FichierIni;
    // The reader is shared, so its file and section are set before any text is read. Nothing in
    // this method may point it elsewhere before the last caption is read.
    ini.Fichier = ini.Chemin + e.Langue->Dossier() + "Fenetre_EditeurIA";
    ini.Section = "Fenetre_EditeurIA";
    auto nombre = [&](const char* cle) {
        // The text is read as a number, rounded and then brought to 16 bits, the type the two
        // picture limits are kept in.
        return ostra::VersEntier16(std::round(ostra::Val(ini.Parametre(cle))));
    };
    // A value of 0 or below becomes 1, so that both limits allow at least one picture.
    T.NombreMaxImagesParLignes = std::max<int16_t>(1, nombre("NombreMaxImagesParLignes"));
    T.NombreMaxImagesApercu = std::max<int16_t>(1, nombre("NombreMaxImagesApercu"));
    T.CheminImagesObjets = ini.Parametre("CheminImagesObjets");
    T.ExtentionFichiersImages = ini.Parametre("ExtentionFichiersImages");
    T.CheminFichierInfo = ini.Parametre("CheminFichierInfo");
    T.SuffixeFichierDupplication = ini.Parametre("SuffixeFichierDupplication");
    T.MessageNouveau = ini.Parametre("MessageNouveau");
    T.FichierNouveau = ini.Parametre("FichierNouveau");
    T.MessageRenommer = ini.Parametre("MessageRenommer");
    T.MessageSupprimer1 = ini.Parametre("MessageSupprimer1");
    T.MessageSupprimer2 = ini.Parametre("MessageSupprimer2");
    T.MessageErreur = ini.Parametre("MessageErreur");
    T.MessageErreurChargementImage = ini.Parametre("MessageErreurChargementImage");
    T.MessageEnregistrementQuitter = ini.Parametre("MessageEnregistrementQuitter");
    T.MessageModificationsPerdues = ini.Parametre("MessageModificationsPerdues");
    T.ListeRessources = ini.Parametre("ListeRessources");
    T.ListeBatiments = ini.Parametre("ListeBatiments");
    T.ListeObjets = ini.Parametre("ListeObjets");
    T.ListeTravailler = ini.Parametre("ListeTravailler");
    T.ListePatrouiller = ini.Parametre("ListePatrouiller");
    T.ListeAttaquerEnnemi = ini.Parametre("ListeAttaquerEnnemi");
    T.ListeAttaquerChateau = ini.Parametre("ListeAttaquerChateau");
    T.ListeGagnerArgent = ini.Parametre("ListeGagnerArgent");
    // The keys count from 1 and the array from 0: ListeMode(1) goes to entry 0 and ListeMode(11)
    // to entry 10.
    for (int m = 0; m < 11; ++m) T.ListeMode[static_cast<size_t>(m)] = ini.Parametre("ListeMode(" + std::to_string(m + 1) + ")");

    SetCaption(ini.Parametre("FenetreTitre"));
    for (const auto& m : kMenus) {
        // Separators have an empty key and are skipped, which keeps their "-" caption.
        if (*m.cle != '\0') Entree(m.nom, m.index).SetCaption(ini.Parametre(m.cle));
    }
    LblAttention.SetCaption(ini.Parametre("EtiquetteAttention"));
    CmdNouveau.SetCaption(ini.Parametre("BoutonNouveau"));
    CmdDuppliquer.SetCaption(ini.Parametre("BoutonDuppliquer"));
    CmdRenommer.SetCaption(ini.Parametre("BoutonRenommer"));
    CmsSupprimerIA.SetCaption(ini.Parametre("BoutonSupprimer"));
    LblCommentaireGeneral.SetCaption(ini.Parametre("EtiquetteCommentaireGeneral"));
    FrameEpoque.SetCaption(e.Parametres->EtiquetteEpoque);
    LblChanger.SetCaption(ini.Parametre("EtiquetteChanger"));
    FrameListeActions.SetCaption(ini.Parametre("CadreListeActions"));
    CmdInserer.SetCaption(ini.Parametre("BoutonInsererAction"));
    CmdSupprimer.SetCaption(ini.Parametre("BoutonSupprimerAction"));
    FrameEditer.SetCaption(ini.Parametre("CadreEditer"));
    FrameChoixAction.SetCaption(ini.Parametre("CadreChoixAction"));
    for (int k = 0; k < 9; ++k) OptionAction(k).SetCaption(ini.Parametre("ChoixAction(" + std::to_string(k + 1) + ")"));
    FrameDesignation.SetCaption(ini.Parametre("CadreDesignation"));
    FrameQuantite.SetCaption(ini.Parametre("CadreQuantite"));
    FrameApercu.SetCaption(ini.Parametre("CadreApercu"));
}

void FrmEditeurIA::Form_Load() {
    auto& e = ostra::Etat();
    if (auto* param = Formulaires::SiCharge<FrmParam>()) param->Hide();
    if (auto* races = Formulaires::SiCharge<FrmInfoRaces>()) races->Hide();
    // The texts come before the first file is selected, because the step list shown on selection
    // is built from them.
    Lire_Textes();
    if (auto* mdi = Formulaires::MDI()) Move((mdi->ScaleWidth() - Width()) / 2, (mdi->ScaleHeight() - Height()) / 2);
    Creer_Cellules_Apercu();
    IndiceIA = -1;
    Modifie = false;
    // The slider counts epochs from 0: five epochs give 0 to 4. With no epoch at all the maximum
    // stays at 0 instead of -1, and the label shows "---".
    SliderEpoque.SetMax(std::max<int>(0, e.Parametres->NombreEpoques - 1));
    remplissage_ = true;
    LblEpoque.SetCaption(e.Parametres->NombreEpoques > 0 ? e.Parametres->Epoque_Nom(Epoque()) : "---");
    remplissage_ = false;
    FileIAs.SetPattern("*.ia");
    if (auto dossier = ostra::ResoudreChemin(ModIA2::DossierIA)) FileIAs.SetPath(*dossier);
    // Selecting the first file starts the normal path through FileIAs_Click, which finds its plan
    // and shows its steps.
    if (FileIAs.ListCount() > 0) FileIAs.SetListIndex(0);
    // With an empty folder, or a first file that has no plan, IndiceIA is still -1, and the
    // editing controls have to be switched off here.
    if (IndiceIA < 0) Activer_Edition();
}

// Gives the chosen plan, or null when there is no store, nothing is chosen or the index is past
// the end. The pointer leads into the store's own list, so it must be fetched again after a
// command that reloads the store and not be kept.
ClsJeuIA2* FrmEditeurIA::Plan() {
    auto& e = ostra::Etat();
    if (!e.PlansIA || IndiceIA < 0 || IndiceIA >= static_cast<int>(e.PlansIA->IAs.size())) return nullptr;
    return &e.PlansIA->IAs[static_cast<size_t>(IndiceIA)];
}

// One flag covers the whole store, not one plan: choosing another file does not clear it, and an
// edit made to the previous plan still counts as unsaved.
void FrmEditeurIA::Marquer_Modifie() { Modifie = true; }

void FrmEditeurIA::Activer_Edition() {
    // A listed file without a loaded plan (one that could not be read) cannot be edited: nothing is
    // shown, so no edit can land in another plan.
    const bool actif = Plan() != nullptr;
    TxtDescription.SetEnabled(actif);
    FrameEpoque.SetEnabled(actif);
    FrameListeActions.SetEnabled(actif);
    FrameEditer.SetEnabled(actif);
    for (const char* m : {"MenuActionsPrecedent", "MenuActionsSuivant", "MenuActionInserer", "MenuActionsSupprimer"}) {
        // These entries are switched off together but not on together: only insertion depends on a
        // plan alone. Deletion also depends on the number of steps, which Afficher_Etapes checks.
        if (!actif) Entree(m).SetEnabled(false);
    }
    if (actif) Entree("MenuActionInserer").SetEnabled(true);
    CmdDuppliquer.SetEnabled(actif);
    Entree("MenuFichierDuppliquer").SetEnabled(actif);
}

void FrmEditeurIA::FileIAs_Click() {
    auto& e = ostra::Etat();
    const std::string nom = FileIAs.ListIndex() >= 0 ? FileIAs.Text() : std::string();
    // The index is cleared before the search, so a file without a match does not leave the
    // previous plan open to edits.
    IndiceIA = -1;
    if (e.PlansIA) {
        for (size_t i = 0; i < e.PlansIA->IAs.size(); ++i) {
            const auto& ia = e.PlansIA->IAs[i];
            // The name must match exactly, and plans without the Joueur mark are passed over even
            // when their name is the same.
            if (ia.Joueur && ia.Nom == nom) {
                IndiceIA = static_cast<int16_t>(i);
                break;
            }
        }
    }
    if (IndiceIA < 0 && !nom.empty()) ostra::Journaliser("Éditeur d'IA : aucun plan chargé pour " + nom);
    Activer_Edition();
    // The description is filled under the flag, which is lowered again before the steps are shown
    // because Afficher_Etapes handles it by itself.
    remplissage_ = true;
    TxtDescription.SetText(Plan() != nullptr ? Plan()->Commentaire : std::string());
    remplissage_ = false;
    Afficher_Etapes();
}

void FrmEditeurIA::SliderEpoque_Change() {
    const auto& p = *ostra::Etat().Parametres;
    // The epoch is checked against the count before its name is read: with no epochs the slider
    // stands at 0, which is already out of range.
    LblEpoque.SetCaption(Epoque() < p.NombreEpoques ? p.Epoque_Nom(Epoque()) : "---");
    Afficher_Etapes();
}

void FrmEditeurIA::Changer_Epoque(int sens) {
    // The value is held within the slider's range: at 4 of 0 to 4, a step forward gives 5 and
    // comes back to 4. The display is then refreshed by a direct call, so it does not depend on
    // the slider reporting a change.
    SliderEpoque.SetValue(std::clamp(SliderEpoque.Value() + sens, SliderEpoque.Min(), SliderEpoque.Max()));
    SliderEpoque_Change();
}

// Rebuilds the steps of the current epoch from the plan. Without a plan, the list and the comment
// are left empty. The filling runs under remplissage_, which is lowered before the first row is
// selected so that the selection is handled as a normal click.
void FrmEditeurIA::Afficher_Etapes() {
    remplissage_ = true;
    LstActions.Clear();
    auto* ia = Plan();
    TxtCommentaire.SetText(ia != nullptr ? ia->Definir_Commentaire(Epoque()) : std::string());
    if (ia != nullptr) {
        for (int16_t i = 0; i < ia->Definir_NombreEtapes(Epoque()); ++i) {
            // The row is added blank first because Afficher_Etape writes only into rows that
            // exist.
            LstActions.AddItem("");
            Afficher_Etape(i);
        }
    }
    remplissage_ = false;
    if (LstActions.ListCount() > 0) {
        LstActions.SetListIndex(0);
    } else {
        // An empty list has no row to select and so gives no click: the preview and the edit area
        // are brought up to date by hand.
        Afficher_Apercu();
        Editer_Etape();
    }
    // At least two steps are needed before one can be deleted, so these commands do not empty an
    // epoch. With one step left, both the button and the menu entry are off.
    const bool plusieurs = ia != nullptr && LstActions.ListCount() > 1;
    CmdSupprimer.SetEnabled(plusieurs);
    Entree("MenuActionsSupprimer").SetEnabled(plusieurs);
}

// Builds a step's row from its kind, value and quantity. It is not a pure reading: a mode or trade
// number out of range is put back to 0 in the plan itself. Resource, building and object numbers
// are left alone and shown as "?".
std::string FrmEditeurIA::Texte_Etape(int16_t n) {
    const auto& p = *ostra::Etat().Parametres;
    auto* ia = Plan();
    if (ia == nullptr) return {};
    const int16_t e = Epoque();
    const int16_t v = ia->Definir_Valeur(e, n);
    const std::string q = std::to_string(ia->Definir_Quantite(e, n));
    auto dans = [](int16_t x, int n) { return x >= 0 && x < n; };
    switch (ia->Definir_Categorie(e, n)) {
        case ClsJeuIA2::CategorieRessource:
            return T.ListeRessources + q + " " + (dans(v, p.NombreRessources) ? p.Ressources_Nom(v) : "?");
        case ClsJeuIA2::CategorieBatiment:
            return T.ListeBatiments + (dans(v, p.NombreTypeBatiments) ? p.Batiment_Nom(v) : "?");
        case ClsJeuIA2::CategorieObjet:
            return T.ListeObjets + q + " " + (dans(v, p.NombreObjets) ? p.Objet_Nom(v) : "?");
        case ClsJeuIA2::CategorieTravailler: return T.ListeTravailler;
        case ClsJeuIA2::CategoriePatrouiller: return T.ListePatrouiller;
        case ClsJeuIA2::CategorieAttaquerEnnemi: return T.ListeAttaquerEnnemi;
        case ClsJeuIA2::CategorieAttaquerDonjon: return T.ListeAttaquerChateau;
        case ClsJeuIA2::CategorieChangerMode:
            // The value is corrected before use because the next line takes it as an index into
            // the mode texts; it is read again from the plan to pick up the correction.
            if (!dans(v, ClsJeuIA2::NombreModes)) ia->Definir_Valeur(e, n, 0);
            return T.ListeMode[static_cast<size_t>(ia->Definir_Valeur(e, n))];
        case ClsJeuIA2::CategorieGagnerArgent: {
            if (!dans(v, p.NombreTypeBatiments)) ia->Definir_Valeur(e, n, 0);
            const int16_t b = ia->Definir_Valeur(e, n);
            // With no building types even 0 is not a valid number, so the trade is shown as "?"
            // and the name is not asked for.
            const std::string metier = p.NombreTypeBatiments > 0 ? p.Batiment_Metier(b, false) : "?";
            return T.ListeGagnerArgent + " " + q + " " + p.EtiquetteArgent + " (" + metier + ")";
        }
        // An unknown kind keeps the text its row already has, which is blank in a list that has
        // just been rebuilt.
        default: return LstActions.List(n);
    }
}

void FrmEditeurIA::Afficher_Etape(int16_t n) {
    if (n >= 0 && n < LstActions.ListCount()) LstActions.SetList(n, Texte_Etape(n));
    Afficher_Apercu();
}

void FrmEditeurIA::Actualiser_Fichiers() {
    const int p = FileIAs.ListIndex();
    // The refresh may change the selection by itself; the flag marks that period, and the plan is
    // looked up once the final position is known.
    remplissage_ = true;
    FileIAs.Refresh();
    remplissage_ = false;
    // The chosen position is kept while it exists (the last one too), else the first entry.
    const int position = p >= 0 && p < FileIAs.ListCount() ? p : 0;
    // With no file left, the click handler is called by hand: it finds no name, clears the plan's
    // texts and switches editing off.
    if (FileIAs.ListCount() == 0) {
        IndiceIA = -1;
        FileIAs_Click();
        return;
    }
    // Selecting the row that is already selected would bring no click, yet the file under it may
    // be a different one: after the second of three files is deleted, position 1 holds the former
    // third. The handler is therefore called directly.
    if (FileIAs.ListIndex() == position) {
        FileIAs_Click();
    } else {
        FileIAs.SetListIndex(position);
    }
}

// Looks for the exact name in the list as it stands, so the list must have been refreshed first. A
// name that is not there leaves the selection unchanged.
void FrmEditeurIA::Selectionner_Fichier(const std::string& nom) {
    for (int i = 0; i < FileIAs.ListCount(); ++i) {
        if (FileIAs.List(i) == nom) {
            if (FileIAs.ListIndex() == i) {
                FileIAs_Click();
            } else {
                FileIAs.SetListIndex(i);
            }
            return;
        }
    }
}

bool FrmEditeurIA::Confirmer_Abandon() {
    // The answer tells the caller whether it may go on. False comes back only when the player
    // asked to save and the save failed, so the command stops with the edits still in memory.
    // After a No, Modifie stays set until the command itself has succeeded.
    if (!Modifie) return true;
    // Yes saves first; No drops the edits.
    if (ostra::Dialogues().OuiNon(T.MessageModificationsPerdues, Caption(), ostra::Icone::Question)) return Enregistrer();
    return true;
}

void FrmEditeurIA::Nouveau() {
    auto& e = ostra::Etat();
    const std::string nom = ostra::Dialogues().Saisie(T.MessageNouveau, Caption(), T.FichierNouveau + ".ia");
    if (nom.empty()) return;
    // Creating reloads the store: unsaved edits would be lost.
    if (!Confirmer_Abandon()) return;
    // The list is refreshed and the name looked for even when creation fails; the old selection
    // then stays if the file is not there.
    const bool cree = e.PlansIA && e.PlansIA->Creer_Fichier_IA(nom);
    Actualiser_Fichiers();
    Selectionner_Fichier(nom);
    if (cree) {
        // The unsaved edits are gone with the reload; the new plan is on disk already.
        Modifie = false;
    }
}

void FrmEditeurIA::Dupliquer() {
    auto& e = ostra::Etat();
    if (FileIAs.ListIndex() < 0 || !e.PlansIA) return;
    const std::string source = FileIAs.Text();
    const std::string copie = source + T.SuffixeFichierDupplication;
    // The store writes the plans before copying: the edits are saved.
    const bool fait = e.PlansIA->Dupliquer_Fichier_IA(source, copie);
    Actualiser_Fichiers();
    // When the copy fails, Modifie keeps its value, so closing the window still asks about edits
    // that may not have been written.
    if (fait) {
        Modifie = false;
        Selectionner_Fichier(copie);
    }
}

void FrmEditeurIA::Renommer() {
    auto& e = ostra::Etat();
    if (FileIAs.ListIndex() < 0 || !e.PlansIA) return;
    const std::string ancien = FileIAs.Text();
    const std::string nom = ostra::Dialogues().Saisie(T.MessageRenommer, Caption(), ancien);
    // An unchanged name ends the command before the store is called, so the edits stay unsaved and
    // Modifie keeps its value.
    if (nom == ancien) return;
    // The store writes the plans first, even when the new name is refused.
    const bool fait = e.PlansIA->Renommer_Fichier_IA(ancien, nom);
    Modifie = false;
    Actualiser_Fichiers();
    // The refresh keeps a position and not a name, and a new name can sort elsewhere: the file is
    // found again by name, the old one when the renaming was refused.
    Selectionner_Fichier(fait ? nom : ancien);
}

// Saves through the store and tells whether that worked, which Confirmer_Abandon passes on to its
// callers. Modifie is cleared on success only, so a failed save is asked about again.
bool FrmEditeurIA::Enregistrer() {
    auto& e = ostra::Etat();
    if (!e.PlansIA) return false;
    const bool ecrit = e.PlansIA->Sauvegarder_IAs();
    // The set-up screen has a list of plan files of its own. If it is loaded, it is refreshed and
    // its character selection run again, so that it does not show the state before the save.
    if (auto* param = Formulaires::SiCharge<FrmParam>()) {
        param->FileIA.Refresh();
        param->LstPerso_Click();
    }
    if (ecrit) Modifie = false;
    return ecrit;
}

void FrmEditeurIA::Supprimer() {
    auto& e = ostra::Etat();
    if (FileIAs.ListIndex() < 0 || !e.PlansIA) return;
    const std::string nom = FileIAs.Text();
    // The deletion is confirmed first and the unsaved edits are asked about afterwards, so a
    // player who declines here is not led to save or drop anything.
    if (!ostra::Dialogues().OuiNon(T.MessageSupprimer1 + nom + T.MessageSupprimer2, Caption(), ostra::Icone::Question)) {
        return;
    }
    // Deleting reloads the store: unsaved edits of the other plans would be lost.
    if (!Confirmer_Abandon()) return;
    // A refused deletion leaves Modifie as it was. The list is refreshed in both cases, and the
    // kept position then falls on the next file, or on the first when the last one was deleted.
    if (e.PlansIA->Supprimer_Fichier_IA(nom)) Modifie = false;
    Actualiser_Fichiers();
}

void FrmEditeurIA::Manuel() {
    auto& e = ostra::Etat();
    // The manual's name comes from a data file: it is resolved inside the program folder only.
    auto chemin = ostra::ResoudreChemin(e.FichierIni->Chemin + e.Langue->Dossier() + T.CheminFichierInfo);
    if (!chemin) {
        ostra::Journaliser("Manuel de l'éditeur d'IA hors du dossier du programme : " + T.CheminFichierInfo);
        return;
    }
    ModMain::Ouvrir_Editeur_Texte(chemin->string());
}

void FrmEditeurIA::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
    auto& e = ostra::Etat();
    if (Modifie && ostra::Dialogues().OuiNon(T.MessageEnregistrementQuitter, Caption(), ostra::Icone::Question)) {
        Enregistrer();
    }
    // The store goes back to what the files hold.
    if (e.PlansIA) e.PlansIA->Charger_IAs();
    if (auto* param = Formulaires::SiCharge<FrmParam>()) {
        // As the set-up screen was hidden on loading, it is shown again here, unless it is being
        // destroyed or the program has ended.
        if (!param->EnDestruction() && !ostra::forms::ProgrammeTermine()) param->Show();
    }
}
