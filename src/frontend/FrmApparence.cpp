/*
 * Lets the player build a character's look from layered pictures, one file list per category, and
 * saves the result when the dialog closes. Form_Load makes the columns and selects the stored
 * files; a click reads one layer into couches_ and starts a timer, whose tick composes the layers
 * into apercu_. Form_Unload composes once more, then stores the names, the portrait and the
 * character file. Layers are indexed by category throughout, with index 0 as the opaque base. The
 * free functions do the composing and portrait writing without needing the dialog.
 */
#include "frontend/FrmApparence.h"

#include <algorithm>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FrmParam.h"
#include "frontend/ObjetsDemarrage.h"
#include "platform/forms/Formulaires.h"
#include "render/ClsAffApparence.h"
#include "saves/ModSavPerso.h"

using namespace ostra::forms;

namespace {

EtatJeu& E() { return ostra::Etat(); }
// The character is looked up again at each call through NumeroPersoJoueur, so that number must not
// change between opening the dialog and closing it, or the choice would be stored in another
// character.
ClsJeuPerso& Perso() { return E().Persos(E().NumeroPersoJoueur); }

// The window background the preview starts from (&HC0C0C0, the button face).
constexpr uint32_t kFond = 0xC0C0C0;
// Twips added to the window's width for each column after the first. The controls themselves move
// by the column width read from the language file.
constexpr double kElargissement = 1780;

}  // namespace

ostra::Surface Composer_Apparence(const std::vector<std::optional<ostra::Surface>>& Couches, uint16_t Fond) {
    int32_t largeur = 0, hauteur = 0;
    for (const auto& c : Couches) {
        if (!c) continue;
        largeur = std::max(largeur, c->Largeur());
        hauteur = std::max(hauteur, c->Hauteur());
    }
    // With no readable layer the result is an empty surface, which callers detect with Vide().
    if (largeur == 0 || hauteur == 0) return {};
    ostra::Surface apercu(largeur, hauteur);
    for (int32_t y = 0; y < hauteur; ++y)
        for (int32_t x = 0; x < largeur; ++x) apercu.SetLockedPixel(x, y, Fond);
    for (size_t k = 0; k < Couches.size(); ++k) {
        if (!Couches[k]) continue;
        const auto& c = *Couches[k];
        for (int32_t y = 0; y < c.Hauteur(); ++y) {
            for (int32_t x = 0; x < c.Largeur(); ++x) {
                const uint16_t v = c.GetLockedPixel(x, y);
                // A pixel of 0 in layer 0 is written as black over the background, while a 0 in
                // layer 2 leaves what layers 0 and 1 put there.
                if (k == 0 || v != 0) apercu.SetLockedPixel(x, y, v);
            }
        }
    }
    return apercu;
}

ostra::Surface Composer_Apparence(const ClsJeuPerso& Perso) {
    const auto& p = *E().Parametres;
    const auto& catalogue = Objets().AffApparence;
    std::vector<std::optional<ostra::Surface>> couches;
    const int16_t n = p.Race_DefinirNombreCategoriesApparences(Perso.Race);
    for (int16_t k = 0; k < n; ++k) {
        // The entry is added before the tests that may skip the file, so a layer's index stays its
        // category. Otherwise a missing base would make category 1 the opaque layer 0.
        auto& couche = couches.emplace_back();
        const std::string nom = Perso.Definir_FichierApparenceBase(k);
        if (!catalogue || nom.empty()) continue;
        const auto dossier = ostra::ResoudreChemin(catalogue->Definir_Chemin(k, Perso.Race, Perso.Feminin, p) + "\\" + nom);
        if (dossier) couche = ostra::Surface::ChargerBMP(*dossier);
    }
    return Composer_Apparence(couches, ostra::Surface::VersPixel(kFond));
}

bool Ecrire_Portrait(const ClsJeuPerso& Perso, const ostra::Surface& Apercu, const std::string& Extension) {
    // The name is the portrait's file name: the character files' own check decides.
    if (Apercu.Vide() || ModSavPerso::Verifier_Nom(Perso.Nom) != ModSavPerso::RefusNom::Aucun) return false;
    // The portrait takes the same folder and file name as the character's save, with the picture's
    // extension.
    const auto portrait = ostra::ResoudreChemin(ModSavPerso::Parametres_SavPerso().CheminSavPerso +
                                                ModSavPerso::Nom_Fichier(Perso.Nom) + Extension);
    return portrait && Apercu.EnregistrerBMP(*portrait);
}

FrmApparence::FrmApparence()
    : Form("FrmApparence"),
      FileApparence(*this, "FileApparence"),
      PicApparence(*this, "PicApparence"),
      PicApercu(Ajouter<PictureBox>("PicApercu")),
      LblApercu(Ajouter<Label>("LblApercu")),
      CmdAleatoire(Ajouter<CommandButton>("CmdAleatoire")),
      CmdQuitter(Ajouter<CommandButton>("CmdQuitter")),
      TimerApercu(Ajouter<Timer>("TimerApercu")),
      Line1(Ajouter<Line>("Line1")),
      MenuApparence(Ajouter<Menu>("MenuApparence")),
      MenuApparenceAleatoire(Ajouter<Menu>("MenuApparenceAleatoire", &MenuApparence)),
      MenuApparenceSeparateur(Ajouter<Menu>("MenuApparenceSeparateur", &MenuApparence)),
      MenuApparenceQuitter(Ajouter<Menu>("MenuApparenceQuitter", &MenuApparence)) {
    SetMDIChild(true);
    SetBorderStyle(BordureDialogue);
    SetCaption("#Apparence");
    Move(0, 0, 3270, 5865);
    // Element 0 of both arrays is made here; Form_Load adds the others and places each one from
    // its left neighbour.
    FileApparence.Ajouter(0).Move(0, 120, 1695, 3210);
    auto& image = PicApparence.Ajouter(0);
    image.Move(360, 3360, 1080, 1920);
    image.SetBorderStyle(false);
    PicApercu.Move(2040, 3360, 1080, 1920);
    PicApercu.SetBorderStyle(false);
    PicApercu.SetBackColor(kFond);
    LblApercu.Move(2040, 3000, 1095, 255);
    LblApercu.SetAlignment(2);
    LblApercu.SetCaption("#Aperçu :");
    CmdAleatoire.Move(120, 5400, 1815, 375);
    CmdAleatoire.SetCaption("#Apparence aléatoire");
    CmdQuitter.Move(2040, 5400, 1095, 375);
    CmdQuitter.SetCaption("#&OK");
    // The timer rests until Demarrer_Apercu enables it.
    TimerApercu.SetEnabled(false);
    Line1.SetPoints(0, 0, 15360, 0);
    MenuApparence.SetCaption("#&Apparence");
    MenuApparenceAleatoire.SetCaption("#&Aléatoire");
    MenuApparenceAleatoire.SetShortcut("Ctrl+R");
    MenuApparenceSeparateur.SetCaption("-");
    MenuApparenceQuitter.SetCaption("#&Quitter");
    MenuApparenceQuitter.SetShortcut("Ctrl+Q");

    // The handler is given the index of the list, so the same function can serve any column.
    FileApparence(0).Click = [this](int index) { FileApparence_Click(index); };
    CmdAleatoire.Click = [this](int) { CmdAleatoire_Click(); };
    CmdQuitter.Click = [this](int) { CmdQuitter_Click(); };
    MenuApparenceAleatoire.Click = [this](int) { CmdAleatoire_Click(); };
    MenuApparenceQuitter.Click = [this](int) { CmdQuitter_Click(); };
    TimerApercu.TimerEvent = [this](int) { TimerApercu_Timer(); };
}

void FrmApparence::Form_Load() {
    auto& e = E();
    const auto& p = *e.Parametres;
    // 1.
    if (auto* param = Formulaires::SiCharge<FrmParam>()) param->Hide();
    // 2.
    auto& ini = *e.FichierIni;
    // This is the program's shared reader: its file and section stay set to this window's after
    // the load.
    ini.Fichier = ini.Chemin + e.Langue->Dossier() + "Fenetre_Apparence";
    ini.Section = "Fenetre_Apparence";
    extension_ = ini.Parametre("ExtentionFichierImage");
    if (extension_.empty()) extension_ = ".bmp";
    largeurColonne_ = ostra::VersEntier16(ostra::Val(ini.Parametre("LargeurColonne")));
    // A missing, zero or negative speed becomes 1, so the interval is always positive.
    TimerApercu.SetInterval(std::max(1, ostra::ValEntier(ini.Parametre("VitesseApercu"))));
    SetCaption(ini.Parametre("EtiquetteNomFenetre"));
    LblApercu.SetCaption(ini.Parametre("EtiquetteApercu"));
    CmdAleatoire.SetCaption(ini.Parametre("EtiquetteBoutonApparenceAleatoire"));
    CmdQuitter.SetCaption(ini.Parametre("EtiquetteBoutonQuitter"));
    MenuApparence.SetCaption(ini.Parametre("EtiquetteMenuApparence"));
    MenuApparenceAleatoire.SetCaption(ini.Parametre("EtiquetteMenuApparenceAleatoire"));
    MenuApparenceQuitter.SetCaption(ini.Parametre("EtiquetteMenuApparenceQuitter"));
    // 3.
    const auto& c = Perso();
    nombreCategories_ = std::max<int16_t>(p.Race_DefinirNombreCategoriesApparences(c.Race), 0);
    // The layers are sized before any file is selected, because FileApparence_Click ignores an
    // index beyond them. There is at least one entry, as column 0 exists even for a race without
    // categories.
    couches_.assign(static_cast<size_t>(std::max<int16_t>(nombreCategories_, 1)), std::nullopt);
    const double pas = PixelsEnTwips(largeurColonne_);
    const auto& catalogue = Objets().AffApparence;
    for (int16_t k = 0; k < nombreCategories_; ++k) {
        // Column 0 already stands. With three categories this branch runs twice, and a design
        // width of 3270 grows to 3270 + 2 * 1780 = 6830.
        if (k > 0) {
            auto& liste = FileApparence.Load(k);
            liste.Move(FileApparence(k - 1).Left() + pas, FileApparence(k - 1).Top());
            liste.SetVisible(true);
            auto& image = PicApparence.Load(k);
            image.Move(PicApparence(k - 1).Left() + pas, PicApparence(k - 1).Top());
            image.SetVisible(true);
            // The preview, its label and the closing button move right with each new column, so
            // they stay beyond the last one.
            for (Controle* ctl : std::initializer_list<Controle*>{&LblApercu, &PicApercu, &CmdQuitter})
                ctl->SetLeft(ctl->Left() + pas);
            SetWidth(Width() + kElargissement);
        }
        auto& liste = FileApparence(k);
        std::optional<std::filesystem::path> dossier;
        if (catalogue) dossier = ostra::ResoudreChemin(catalogue->Definir_Chemin(k, c.Race, c.Feminin, p));
        // A folder that cannot be resolved gives the list an empty path.
        liste.SetPath(dossier ? *dossier : std::filesystem::path());
        if (liste.ListCount() > 0) {
            liste.SetListIndex(0);
        } else {
            ostra::Journaliser("Apparence : la catégorie " + std::to_string(k) + " de la race " + p.Race_Nom(c.Race) +
                               " n'a aucune image");
        }
    }
    // Taken after the widening, as the floor for later layouts. Until this point largeurDessin_ is
    // -1, so a Disposer called while the columns are being made returns at once.
    largeurDessin_ = Width();
    hauteurDessin_ = Height();
    Disposer();
    // 4.
    if (Form* mdi = Formulaires::MDI()) Move((mdi->ScaleWidth() - Width()) / 2, (mdi->ScaleHeight() - Height()) / 2);
    // 5.
    Selectionner_Fichiers();
    // 6.
    Demarrer_Apercu();
}

void FrmApparence::Selectionner_Fichiers() {
    const auto& c = Perso();
    for (int16_t k = 0; k < nombreCategories_; ++k) {
        auto& liste = FileApparence(k);
        const std::string stocke = c.Definir_FichierApparenceBase(k);
        for (int i = 0; i < liste.ListCount(); ++i) {
            // The comparison is exact, case included. When nothing matches, the current selection
            // stays, which after Form_Load is the first file.
            if (liste.List(i) == stocke) {
                liste.SetListIndex(i);
                break;
            }
        }
        // Covers a list that has files but no selection, so that its category still gets a layer.
        if (liste.ListIndex() < 0 && liste.ListCount() > 0) liste.SetListIndex(0);
    }
}

void FrmApparence::FileApparence_Click(int Index) {
    if (Index < 0 || static_cast<size_t>(Index) >= couches_.size()) return;
    auto& liste = FileApparence(Index);
    auto& couche = couches_[static_cast<size_t>(Index)];
    // Cleared first, so that a failed read or an empty selection leaves no trace of the previous
    // picture in the stack.
    couche.reset();
    if (liste.ListIndex() >= 0) {
        const std::string nom = liste.Text();
        // The name is cut at its first dot, or kept whole without one, before the extension is
        // added: "casque.dat" with ".bmp" reads "casque.bmp".
        const auto fichier = liste.Path() / (nom.substr(0, nom.find('.')) + extension_);
        std::string erreur;
        couche = ostra::Surface::ChargerBMP(fichier, &erreur);
        // A picture that cannot be read adds nothing to the stack.
        if (!couche) ostra::Journaliser("Apparence : image illisible " + fichier.string() + " : " + erreur);
    }
    auto& image = PicApparence(Index);
    image.SetPicture(couche ? *couche : ostra::Surface());
    // The picture box takes the size of the new image, which may push the buttons down; Disposer
    // must therefore run after it.
    if (couche) image.Move(image.Left(), image.Top(), PixelsEnTwips(couche->Largeur()), PixelsEnTwips(couche->Hauteur()));
    Disposer();
    Demarrer_Apercu();
}

void FrmApparence::Disposer() {
    if (largeurDessin_ < 0) return;  // not before the columns are made
    constexpr double kMarge = 120, kHautBoutons = 5400;
    // Title bar, menu bar and borders around the client area.
    constexpr double kCadre = 700;
    // Finds the lowest and rightmost edges among the preview and the column pictures; the buttons
    // and the window size follow from them.
    double bas = PicApercu.Top() + PicApercu.Height();
    double droite = PicApercu.Left() + PicApercu.Width();
    for (int k = PicApparence.LBound(); k <= PicApparence.UBound(); ++k) {
        if (!PicApparence.Existe(k)) continue;
        bas = std::max(bas, PicApparence(k).Top() + PicApparence(k).Height());
        droite = std::max(droite, PicApparence(k).Left() + PicApparence(k).Width());
    }
    // At the design size the pictures end at 3360 + 1920 = 5280, and the margin of 120 gives
    // exactly 5400. A picture 2400 high ends at 5760, so the buttons go to 5880.
    const double haut = std::max(kHautBoutons, bas + kMarge);
    CmdAleatoire.SetTop(haut);
    CmdQuitter.SetTop(haut);
    // Buttons at 5880 need 5880 + 375 + 120 + 700 = 7075, more than the design's 5865, so the
    // window becomes 7075 high. Smaller pictures chosen later let it shrink again, but not below
    // the design size.
    const double hauteur = std::max(hauteurDessin_, haut + CmdQuitter.Height() + kMarge + kCadre);
    const double largeur = std::max(largeurDessin_, droite + 2 * kMarge);
    if (hauteur != Height() || largeur != Width()) Move(Left(), Top(), largeur, hauteur);
}

// Composing is left to the timer, so a random draw that changes several lists at once leads to one
// composition instead of one per list.
void FrmApparence::Demarrer_Apercu() { TimerApercu.SetEnabled(true); }

void FrmApparence::TimerApercu_Timer() {
    Actualiser_Apercu();
    // Switched off after each tick: the timer works as a single delayed call until the next
    // selection enables it again.
    TimerApercu.SetEnabled(false);
}

void FrmApparence::Actualiser_Apercu() {
    SetMousePointer(PointeurSablier);
    // Works from the layers already in memory; no file is read again here.
    apercu_ = Composer_Apparence(couches_, ostra::Surface::VersPixel(kFond));
    PicApercu.SetPicture(apercu_);
    if (!apercu_.Vide())
        PicApercu.Move(PicApercu.Left(), PicApercu.Top(), PixelsEnTwips(apercu_.Largeur()), PixelsEnTwips(apercu_.Hauteur()));
    // The preview may have changed size, so the buttons and the window are laid out again. An
    // empty preview keeps the previous box size.
    Disposer();
    SetMousePointer(PointeurDefaut);
}

void FrmApparence::CmdAleatoire_Click() {
    for (int16_t k = 0; k < nombreCategories_; ++k) {
        auto& liste = FileApparence(k);
        const int n = liste.ListCount();
        if (n == 0) continue;
        // With 5 files, a draw of 0.73 gives 3.65 and so index 3. The clamp keeps the index within
        // the list even if the product reached n.
        liste.SetListIndex(std::clamp(static_cast<int>(ostra::Int(ostra::Hasard::Rnd() * n)), 0, n - 1));
    }
}

void FrmApparence::CmdQuitter_Click() { Formulaires::Unload(*this); }

void FrmApparence::Enregistrer_Apparence() {
    auto& c = Perso();
    for (int16_t k = 0; k < nombreCategories_; ++k) {
        const auto& liste = FileApparence(k);
        // A category without a selection keeps the file name the character already had.
        if (liste.ListIndex() >= 0) c.Definir_FichierApparenceBase(k, liste.Text());
    }
    // A portrait that cannot be written is logged and does not stop the character from being saved
    // below. An empty preview writes no portrait and logs nothing.
    if (!apercu_.Vide() && !Ecrire_Portrait(c, apercu_, extension_))
        ostra::Journaliser("Apparence : le portrait de " + c.Nom + " n'a pas pu être écrit");
    // Saving comes last, once the new file names are in the character.
    ModSavPerso::Sauvegarder_Perso(c);
}

void FrmApparence::Form_Unload(int&) {
    // Stops a composition still waiting on the timer; the direct call below replaces it, so the
    // portrait matches the latest choices even when the dialog closes before the tick.
    TimerApercu.SetEnabled(false);
    // 1. to 3.
    Actualiser_Apercu();
    // Must follow the composition, since the portrait is written from apercu_. The Cancel argument
    // is left unnamed and unchanged, so this handler never holds the window open.
    Enregistrer_Apparence();
    // Form_Load hid the set-up screen; it comes back after the character is updated, so its
    // appearance view can draw on the new choice.
    if (auto* param = Formulaires::SiCharge<FrmParam>()) {
        param->Show();
        param->OptionApparence_Click(0);
    }
}
