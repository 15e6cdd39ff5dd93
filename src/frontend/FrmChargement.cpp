/*
 * Builds the start menu's window, loads its title picture and turns a click on one of its eight
 * choices into the set-up screen, the options, the creation wizard or the end of the program. The
 * constructor places the controls, hidden except for the picture; Form_Load then sizes the window
 * to that picture, and Rafraichir_Boutons reveals the buttons, so it has to run before a choice
 * can be made. Afficher is read at load, cleared when a game mode is picked and written back by
 * Form_Unload. Etape, shared with the wizard, decides whether the quit button cancels or quits.
 */
#include "frontend/FrmChargement.h"

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FrmParam.h"
#include "frontend/OutilsMenus.h"
#include "frontend/MDIFrmMain.h"
#include "platform/forms/Formulaires.h"

using namespace ostra::forms;

namespace {

PoliceForm Gras(const char* nom, double taille) {
    PoliceForm p;
    p.Name = nom;
    p.Size = taille;
    p.Bold = true;
    return p;
}

// A label of the menu: white on black, centred, in the menu's font.
void Etiquette(Label& l, double x, double y, double largeur, double hauteur, const std::string& texte) {
    // Callers wanting another colour or font set it after this call, as the error labels and the
    // three font labels do; set earlier, it would be overwritten here.
    l.Move(x, y, largeur, hauteur);
    l.SetFont(Gras("MS Sans Serif", 8.25));
    l.SetBackColor(0);
    l.SetForeColor(0xFFFFFF);
    l.SetAlignment(2);
    l.SetCaption(texte);
    l.SetVisible(false);
}

ostra::Police VersPolice(const PoliceForm& p) {
    ostra::Police r;
    r.Nom = p.Name;
    r.Taille = p.Size;
    r.Gras = p.Bold;
    r.Italique = p.Italic;
    r.Souligne = p.Underline;
    return r;
}

}  // namespace

// The reference members bind to controls that Ajouter creates in the form. CmdChoix, OptionSexe
// and CmdEtape are arrays that receive their elements in the body, so no index into them is valid
// before that.
FrmChargement::FrmChargement()
    : Form("FrmChargement"),
      ImgChargement(Ajouter<Image>("ImgChargement")),
      CmdChoix(*this, "CmdChoix"),
      LblNom(Ajouter<Label>("LblNom")),
      LblChoixNom(Ajouter<Label>("LblChoixNom")),
      TxtNom(Ajouter<TextBox>("TxtNom")),
      LblErreurNom(Ajouter<Label>("LblErreurNom")),
      LblChoixRace(Ajouter<Label>("LblChoixRace")),
      LstRaces(Ajouter<ListBox>("LstRaces")),
      Shape1(Ajouter<Shape>("Shape1")),
      ImgPortrait(Ajouter<Image>("ImgPortrait")),
      LblDescription(Ajouter<Label>("LblDescription")),
      LblChoixSexe(Ajouter<Label>("LblChoixSexe")),
      OptionSexe(*this, "OptionSexe"),
      LblSexeDescription(Ajouter<Label>("LblSexeDescription")),
      CmdEtape(*this, "CmdEtape"),
      LblFontDegats(Ajouter<Label>("LblFontDegats")),
      LblFontCritique(Ajouter<Label>("LblFontCritique")),
      LblFontNormale(Ajouter<Label>("LblFontNormale")) {
    SetMDIChild(true);
    SetBorderStyle(BordureDialogue);
    SetControlBox(false);
    SetCaption("");
    SetBackColor(0);
    Move(0, 0, 7230, 8085);
    const PoliceForm police = Gras("MS Sans Serif", 8.25);

    ImgChargement.Move(0, 0, 7230, 2100);
    static const char* const kChoix[8] = {"Créer un personnage", "Initiation",          "Monde personnalisé",
                                          "Champs de bataille",  "Charger un scénario", "Charger partie",
                                          "Options",             "Quitter"};
    for (int i = 0; i < 8; ++i) {
        auto& b = CmdChoix.Ajouter(i);
        // Rows are 720 twips apart: button 0 starts at 2280 and button 7 at 2280 + 5040 = 7320,
        // ending at 7815, inside the 8085 high window.
        b.Move(1680, 2280 + 720 * i, 3855, 495);
        b.SetFont(police);
        b.SetCaption(kChoix[i]);
        b.SetVisible(false);
        b.SetEnabled(false);
        b.Click = [this](int index) { CmdChoix_Click(index); };
    }
    Etiquette(LblNom, 1680, 3120, 3855, 375, "");
    Etiquette(LblChoixNom, 1680, 3720, 3855, 375, "Entrez un nom :");
    TxtNom.Move(1680, 4560, 3855, 285);
    TxtNom.SetFont(police);
    TxtNom.SetText("Entrez un nom");
    TxtNom.SetVisible(false);
    Etiquette(LblErreurNom, 120, 5040, 6975, 255, "");
    LblErreurNom.SetForeColor(0x0000C0);
    Etiquette(LblChoixRace, 1680, 3720, 3855, 375, "Choisissez sa race :");
    LstRaces.Move(1680, 4200, 1695, 2790);
    LstRaces.SetFont(police);
    LstRaces.SetVisible(false);
    Shape1.Move(3360, 4080, 2175, 3135);
    Shape1.SetVisible(false);
    ImgPortrait.Move(3480, 4200, 2055, 3015);
    ImgPortrait.SetVisible(false);
    Etiquette(LblDescription, 3480, 4200, 2055, 3015, "");
    Etiquette(LblChoixSexe, 1800, 3720, 3855, 375, "Choisissez son sexe :");
    auto& masculin = OptionSexe.Ajouter(0);
    masculin.Move(2160, 4440, 1695, 390);
    masculin.SetCaption("&Masculin");
    masculin.SetValue(true);
    auto& feminin = OptionSexe.Ajouter(1);
    feminin.Move(3840, 4440, 1815, 375);
    feminin.SetCaption("&Féminin");
    for (int i = 0; i < 2; ++i) {
        OptionSexe(i).SetFont(police);
        OptionSexe(i).SetBackColor(0);
        OptionSexe(i).SetForeColor(0xFFFFFF);
        OptionSexe(i).SetVisible(false);
    }
    Etiquette(LblSexeDescription, 1680, 5160, 3855, 255, "Ce choix est imposé par votre race");
    LblSexeDescription.SetForeColor(0x0000C0);
    static const char* const kEtapes[3] = {"<-Retour", "Suite ->", "Terminer"};
    // "Suite ->" and "Terminer" share the left edge 5640 because the wizard shows one or the
    // other: the first at steps 1 and 2, the second at step 3.
    static const double kGauches[3] = {120, 5640, 5640};
    for (int i = 0; i < 3; ++i) {
        auto& b = CmdEtape.Ajouter(i);
        b.Move(kGauches[i], 4440, 1455, 495);
        b.SetFont(police);
        b.SetCaption(kEtapes[i]);
        b.SetVisible(false);
    }
    Etiquette(LblFontDegats, 0, 0, 1000, 255, "Degats");
    LblFontDegats.SetFont(Gras("Arial", 8.25));
    Etiquette(LblFontCritique, 0, 0, 1000, 255, "Critique");
    LblFontCritique.SetFont(Gras("Arial", 8.25));
    Etiquette(LblFontNormale, 0, 0, 1000, 255, "Normale");
    LblFontNormale.SetFont(Gras("Arial", 12));
    // Bound last, so the text put into TxtNom above does not run the wizard's change handler and
    // load the set-up screen during construction.
    LierAssistant();
}

// Redirects the reader it is given to the menu's section in the current language's folder. The
// reader stays pointed there, which is why the methods that only read pass a local one.
void FrmChargement::PointerFichier(ClsFicINI& ini) const {
    auto& e = ostra::Etat();
    ini.Fichier = ini.Chemin + e.Langue->Dossier() + "Fenetre_Menu";
    ini.Section = "Fenetre_Menu";
}

void FrmChargement::Centrer() {
    Form* mdi = Formulaires::MDI();
    if (mdi == nullptr) return;
    // Inside the main window's client area.
    double largeur = mdi->ScaleWidth(), hauteur = mdi->ScaleHeight();
    // Dividing the spare height by 2.5 puts the window a little above the middle: with 1000 twips
    // to spare, 400 go above it and 600 below.
    Move((largeur - Width()) / 2, (hauteur - Height()) / 2.5);
}

void FrmChargement::Form_Load() {
    ClsFicINI ini;
    PointerFichier(ini);
    auto afficher = ostra::BooleenStrict(ini.Parametre("Afficher"));
    std::string erreur;
    auto chemin = ostra::ResoudreChemin("\\Images\\Chargement.bmp");
    if (!afficher) {
        erreur = "la clé Afficher de Fenetre_Menu n'est pas un choix valide";
    } else {
        // Stored before the picture is tried, so a failed picture does not lose the saved choice,
        // which Form_Unload will write back.
        Afficher = *afficher;
        if (!chemin || !ImgChargement.LoadPicture(*chemin, &erreur)) {
            erreur = "image de titre illisible (Images\\Chargement.bmp) : " + erreur;
        }
    }
    if (!erreur.empty()) {
        // The menu stays hidden; start-up goes on.
        ostra::Journaliser("Menu de départ : " + erreur);
        echec_ = true;
        Hide();
        return;
    }
    const auto* image = ImgChargement.Picture();
    ImgChargement.Move(0, 0, PixelsEnTwips(image->Largeur()), PixelsEnTwips(image->Hauteur()));
    // Only the height follows the picture; the width stays 7230. Centrer comes after, since it
    // computes from the final size.
    Move(Left(), Top(), 7230, PixelsEnTwips(image->Hauteur()));
    Centrer();
}

void FrmChargement::Form_Unload(int&) {
    // Written through the main reader, as every setting the player changes.
    auto& ini = *ostra::Etat().FichierIni;
    PointerFichier(ini);
    ini.Parametre("Afficher", Afficher ? "1" : "0");
}

// Uses SiCharge so that counting does not load the set-up screen; while that screen is absent the
// answer is 0.
int FrmChargement::NombrePersonnages() {
    const auto* param = Formulaires::SiCharge<FrmParam>();
    return param != nullptr ? param->LstPerso.ListCount() : 0;
}

void FrmChargement::Rafraichir_Boutons() {
    ClsFicINI ini;
    PointerFichier(ini);
    const bool personnages = NombrePersonnages() >= 1;
    for (int i = 0; i < 8; ++i) {
        CmdChoix(i).SetVisible(true);
        // Creating, options and quitting are open to everyone; choices 1 to 5 start a game and
        // need at least one character on the roster.
        CmdChoix(i).SetEnabled(i == 0 || i >= 6 || personnages);
    }
    // The first six take the set-up screen's tab captions, the last two the main window's.
    if (auto* param = Formulaires::SiCharge<FrmParam>()) {
        CmdChoix(0).SetCaption(param->TabStripPersonnage.Caption(1));
        // Tab numbers start at 1, so button k takes the caption of tab k. The same pairing lets
        // CmdChoix_Click pass its index straight to the strips.
        for (int k = 1; k <= 5; ++k) CmdChoix(k).SetCaption(param->TabStripMonde.Caption(k));
    }
    if (auto* mdi = Formulaires::SiCharge<MDIFrmMain>()) {
        CmdChoix(6).SetCaption(mdi->Entree("MenuOptions").Caption());
        CmdChoix(7).SetCaption(mdi->Entree("MenuPartieQuitter").Caption());
    }
    LblChoixNom.SetCaption(ini.Parametre("EtiquetteChoixNom"));
    LblChoixRace.SetCaption(ini.Parametre("EtiquetteChoixRace"));
    LblChoixSexe.SetCaption(ini.Parametre("EtiquetteChoixSexe"));
    CmdEtape(0).SetCaption(ini.Parametre("BoutonPrecedent"));
    CmdEtape(1).SetCaption(ini.Parametre("BoutonSuivant"));
    CmdEtape(2).SetCaption(ini.Parametre("BoutonFin"));
    Move(Left(), Top(), Width(), 8175);
    Centrer();
    // With the menu turned off, the buttons are still prepared before the window gives way to the
    // set-up screen.
    if (!Afficher) {
        Hide();
        Formulaires::Load<FrmParam>().Show();
    }
}

PolicesNombres FrmChargement::Polices() const {
    return {VersPolice(LblFontDegats.Font()), VersPolice(LblFontCritique.Font()), VersPolice(LblFontNormale.Font())};
}

void FrmChargement::CmdChoix_Click(int Index) {
    if (Index == 0) {
        Commencer_Creation(true);
    } else if (Index >= 1 && Index <= 5) {
        Hide();
        auto& param = Formulaires::Load<FrmParam>();
        param.TabStripMonde.SetSelectedItem(Index);
        // Both strips are set because either may be the one on view; their first five tabs are the
        // same, so one index fits both.
        param.TabStripMonde2.SetSelectedItem(Index);
        param.Show();
        Afficher = false;
    } else if (Index == 6) {
        Hide();
        OutilsMenus::Ouvrir_Options();
    } else if (Index == 7) {
        // This button stays visible during the wizard, where it returns to the menu instead of
        // ending the program.
        if (Etape != 0) {
            Commencer_Creation(false);
            return;
        }
        if (auto* param = Formulaires::SiCharge<FrmParam>()) Formulaires::Unload(*param);
        Formulaires::Unload(*this);
        TerminerProgramme(0);
    }
}
