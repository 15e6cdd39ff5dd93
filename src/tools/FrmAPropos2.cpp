/*
 * Builds the about box in two stages: the constructor creates and places the controls and ties
 * their clicks, then Form_Load fills in the captions, credits and link settings from the language
 * file. The clicks read LienEmail and CheminLisezMoi when they happen, so these may still be empty
 * while the constructor runs. Links go through Ouvrir_Lien, which asks Lien_Autorise before
 * handing them on, and the readme's path is resolved at the click.
 */
#include "tools/FrmAPropos2.h"

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "config/ModMain.h"
#include "engine/state/EtatJeu.h"
#include "platform/forms/Formulaires.h"

using namespace ostra::forms;

namespace {

// The credits of this build: fixed texts, not translated, each short enough for its list's width.
const char* const kConception[] = {"Corvanel"};
const char* const kProgrammation[] = {"Corvanel", "Équipe du moteur", "Équipe interface", "Équipe réseau"};
const char* const kSiteInternet[] = {"Corvanel"};
const char* const kTesteurs[] = {"Aubin", "Bérénice", "Clovis", "Delphine", "Éloi",
                                 "Faustine", "Gaspard", "Hortense", "Isidore", "Jeanne"};
const char* const kRemerciements[] = {"Premiers joueurs", "Traducteurs", "Auteurs de mods", "Nos familles"};
const char* const kGraphismes[] = {"datagen : images du jeu", "Palettes : Ostravane"};
const char* const kMusiquesEtSons[] = {"datagen : sons et musiques", "Thèmes : Ostravane"};

// N is deduced from the array, so a name added to a credits table is listed without a count to
// update. A blank row comes before the title unless the group is the first of its list.
template <size_t N>
void Groupe(ListBox& l, const std::string& titre, const char* const (&noms)[N], bool premier = false) {
    if (!premier) l.AddItem("");
    l.AddItem(titre);
    for (const char* n : noms) l.AddItem(std::string("- ") + n);
}

}  // namespace

FrmAPropos2::FrmAPropos2()
    : Form("FrmAPropos2"),
      lblVersion(Ajouter<Label>("lblVersion")),
      LblDecouvrez(Ajouter<Label>("LblDecouvrez")),
      LblRealisation(Ajouter<Label>("LblRealisation")),
      LblSiteWeb(Ajouter<Label>("LblSiteWeb")),
      LblMail(*this, "LblMail"),
      LblWebMaster(Ajouter<Label>("LblWebMaster")),
      LstEquipe(Ajouter<ListBox>("LstEquipe")),
      LstArtistes(Ajouter<ListBox>("LstArtistes")),
      Line1(Ajouter<Line>("Line1")),
      LblAvertissement(Ajouter<Label>("LblAvertissement")),
      CmdLisezMoi(Ajouter<CommandButton>("CmdLisezMoi")),
      CmdOK(Ajouter<CommandButton>("CmdOK")) {
    SetBorderStyle(BordureDialogue);
    Move(0, 0, 5730, 3780);
    lblVersion.Move(240, 120, 1005, 225);
    LblDecouvrez.Move(2520, 0, 3015, 615);
    LblDecouvrez.SetWordWrap(true);
    LblRealisation.Move(240, 600, 2055, 255);
    LblSiteWeb.Move(2520, 600, 3015, 255);
    LblSiteWeb.SetCaption(kSiteWeb);
    // An element of the label array has to be created by Ajouter before LblMail(0) or LblMail(1)
    // can be used, here and in the click handlers below.
    LblMail.Ajouter(0).Move(240, 840, 2175, 255);
    LblMail(0).SetCaption(kMailAuteur);
    LblWebMaster.Move(2520, 840, 1095, 255);
    LblMail.Ajouter(1).Move(3480, 840, 2055, 255);
    LblMail(1).SetCaption(kMailWebMaster);
    LstEquipe.Move(240, 1080, 2175, 1620);
    LstArtistes.Move(2520, 1080, 3015, 1620);
    Line1.SetPoints(0, 2760, 5760, 2760);
    LblAvertissement.Move(255, 2880, 3870, 825);
    LblAvertissement.SetWordWrap(true);
    LblAvertissement.SetForeColor(0);
    CmdLisezMoi.Move(4320, 2880, 1260, 375);
    CmdOK.Move(4320, 3360, 1260, 345);
    CmdOK.SetCancel(true);

    LblSiteWeb.Click = [this](int) { Ouvrir_Lien(LblSiteWeb.Caption()); };
    // The handler uses the index it is given, not the loop variable, which is gone by then. The
    // label holds the bare address: LienEmail must supply a scheme that Lien_Autorise accepts, or
    // the link is refused.
    for (int i = 0; i < 2; ++i) LblMail(i).Click = [this](int index) { Ouvrir_Lien(LienEmail + LblMail(index).Caption()); };
    CmdLisezMoi.Click = [this](int) {
        // The readme's name comes from a language file: only a file of the program folder is opened.
        if (auto chemin = ostra::ResoudreChemin(CheminLisezMoi)) {
            ModMain::Ouvrir_Editeur_Texte(chemin->string());
        } else {
            ostra::Journaliser("fichier lisez-moi hors du dossier du programme : " + CheminLisezMoi);
        }
    };
    CmdOK.Click = [this](int) { Formulaires::Unload(*this); };
}

bool FrmAPropos2::Lien_Autorise(std::string_view lien) {
    for (char c : lien) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so accented UTF-8 text does not block a link.
        if (u <= 0x20 || u == 0x7F) return false;
    }
    for (std::string_view schema : {"mailto:", "http:", "https:"}) {
        // The length must exceed the scheme's, so "http:" alone is refused while "HTTP:x" is
        // accepted. This test also keeps substr from comparing a text shorter than the scheme.
        if (lien.size() > schema.size() && ostra::EgalSansCasse(lien.substr(0, schema.size()), schema)) return true;
    }
    return false;
}

void FrmAPropos2::Ouvrir_Lien(const std::string& lien) {
    if (!Lien_Autorise(lien)) {
        ostra::Journaliser("lien refusé (seuls mailto:, http: et https: sont ouverts) : " + lien);
        return;
    }
    ModMain::Ouvrir_Document(lien);
}

void FrmAPropos2::Form_Load() {
    auto& e = ostra::Etat();
    auto& ini = *e.FichierIni;
    // The reader is shared with the other windows: its file and section are set before the first
    // text is read, or the keys would be looked up wherever it was last pointed.
    ini.Fichier = ini.Chemin + e.Langue->Dossier() + "Fenetre_APropos";
    ini.Section = "Fenetre_APropos";
    SetCaption(ini.Parametre("EtiquetteNomFenetre") + ostra::TitreJeu);
    lblVersion.SetCaption(ini.Parametre("EtiquetteNomVersion") + std::to_string(ModMain::kVersionMajeure) + "." +
                          std::to_string(ModMain::kVersionMineure));
    const auto couleur = static_cast<uint32_t>(ostra::ValEntier(ini.Parametre("LienInternetCouleur")));
    const bool souligne = ostra::ValEntier(ini.Parametre("LienInternetSouligne")) != 0;
    // The three links take the same colour, but the underline setting applies to the web site
    // alone: the two mail labels are underlined even when it is 0.
    for (Label* l : {&LblSiteWeb, &LblMail(0), &LblMail(1)}) {
        l->SetForeColor(couleur);
        auto police = l->Font();
        police.Underline = l != &LblSiteWeb || souligne;
        l->SetFont(police);
    }
    LblDecouvrez.SetCaption(ini.Parametre("EtiquetteDecouvrez"));
    LblRealisation.SetCaption(ini.Parametre("EtiquetteRealisation"));
    LblWebMaster.SetCaption(ini.Parametre("EtiquetteWebMaster"));
    LblAvertissement.SetCaption(ini.Parametre("EtiquetteAvertissement"));
    CmdLisezMoi.SetCaption(ini.Parametre("BoutonLisezMoi"));
    CmdOK.SetCaption(ini.Parametre("BoutonOK"));
    LienEmail = ini.Parametre("LienEmail");
    // Only the path is put together here; whether it stays inside the program folder is tested
    // when the button is clicked.
    CheminLisezMoi = ini.Chemin + e.Langue->Dossier() + ini.Parametre("CheminFichierLisezMoi");
    // The first group of each list passes true, which keeps a blank row off the top. The groups
    // appear in the order of these calls.
    Groupe(LstEquipe, ini.Parametre("EtiquetteConception"), kConception, true);
    Groupe(LstEquipe, ini.Parametre("EtiquetteProgrammation"), kProgrammation);
    Groupe(LstEquipe, ini.Parametre("EtiquetteProgrammationSiteInternet"), kSiteInternet);
    Groupe(LstEquipe, ini.Parametre("EtiquetteBetaTesteurs"), kTesteurs);
    Groupe(LstEquipe, ini.Parametre("EtiquetteRemerciements"), kRemerciements);
    Groupe(LstArtistes, ini.Parametre("EtiquetteGraphismes"), kGraphismes, true);
    Groupe(LstArtistes, ini.Parametre("EtiquetteMusiquesEtSons"), kMusiquesEtSons);
    // Centred on the screen.
    Move((LargeurEcran() - Width()) / 2, (HauteurEcran() - Height()) / 2);
}
