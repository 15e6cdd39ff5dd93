/*
 * Builds and runs the window that presents one race at a time. The constructor creates and places
 * the controls, Form_Load reads the captions and fills the race list, and LstRaces_Click redraws
 * the portrait and the panels from what ModInfoRaces::Panneaux_Race returns. races_ ties a list
 * position to a race number, so it must keep the order in which LstRaces was filled. textes_ has
 * to be read before a race is shown, because the panels are built with it.
 */
#include "tools/FrmInfoRaces.h"

#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FrmParam.h"
#include "platform/forms/Formulaires.h"

using namespace ostra::forms;

namespace {

// Form_Load finds the labels again by these names, and index k stands for the same characteristic
// in kHauts, in its noms table and in the bars and values of a race. A change of order must be
// made in all of them.
const char* const kNomsCaracs[6] = {"LblVie", "LblEnergie", "LblMagie", "LblMoral", "LblAttaque", "LblDefense"};
// Tops of the rows inside FrameCaracs. The step is 360 except between the fourth and fifth rows,
// where 480 sets the last two apart; the last row ends at 2280 + 255 = 2535, inside the frame's
// height of 2655.
constexpr double kHauts[6] = {360, 720, 1080, 1440, 1920, 2280};

}  // namespace

// Members are initialised in the order the header declares them, so FrameApercu must stay declared
// before the two controls that take its address as their parent.
FrmInfoRaces::FrmInfoRaces()
    : Form("FrmInfoRaces"),
      LstRaces(Ajouter<ListBox>("LstRaces")),
      FrameApercu(Ajouter<Frame>("FrameApercu")),
      ImgPortrait(Ajouter<Image>("ImgPortrait", &FrameApercu)),
      LblApercuIndisponible(Ajouter<Label>("LblApercuIndisponible", &FrameApercu)),
      FrameCaracs(Ajouter<Frame>("FrameCaracs")),
      ProgressBarCarac(*this, "ProgressBarCarac"),
      LblCarac(*this, "LblCarac"),
      TxtDescription(Ajouter<TextBox>("TxtDescription")),
      LblBonus(Ajouter<Label>("LblBonus")),
      LstBonus(Ajouter<ListBox>("LstBonus")),
      LblMalus(Ajouter<Label>("LblMalus")),
      LstMalus(Ajouter<ListBox>("LstMalus")),
      LblParticularites(Ajouter<Label>("LblParticularites")),
      LstParticularite(Ajouter<ListBox>("LstParticularite")),
      LblCapacitesSpeciales(Ajouter<Label>("LblCapacitesSpeciales")),
      LstCapacitesSpeciales(Ajouter<ListBox>("LstCapacitesSpeciales")) {
    SetMDIChild(true);
    SetBorderStyle(BordureFixe);
    // The outer size holds the client area the controls are placed in, below the title bar.
    Move(0, 0, 7155, 9480);
    LstRaces.Move(120, 120, 3375, 1035);
    FrameApercu.Move(120, 1200, 3375, 4935);
    ImgPortrait.Move(120, 240, 3135, 4575);
    LblApercuIndisponible.Move(240, 2160, 2895, 255);
    // Colours are written blue, green, red from the high byte down, so 0x0000FF is the red of the
    // notice.
    LblApercuIndisponible.SetForeColor(0x0000FF);
    LblApercuIndisponible.SetAlignment(2);
    LblApercuIndisponible.SetVisible(false);
    FrameCaracs.Move(120, 6240, 3375, 2655);
    for (int k = 0; k < 6; ++k) {
        // The rows' names: LblVie ... LblDefense.
        auto& nom = Ajouter<Label>(kNomsCaracs[k], &FrameCaracs);
        nom.Move(240, kHauts[k], 795, 255);
        auto& barre = ProgressBarCarac.Ajouter(k, &FrameCaracs);
        barre.Move(1080, kHauts[k], 1545, 255);
        barre.SetMin(0);
        // The scale is the one ModInfoRaces defines, so the values it computes for Barres can go
        // to the bars without conversion here.
        barre.SetMax(ModInfoRaces::kMaximumBarre);
        auto& valeur = LblCarac.Ajouter(k, &FrameCaracs);
        valeur.Move(2640, kHauts[k], 615, 255);
        valeur.SetAlignment(1);
        valeur.SetBorderStyle(1);
        valeur.SetBackColor(0xFFFFFF);
    }
    TxtDescription.Move(3600, 120, 3375, 1335);
    TxtDescription.SetMultiLine(true);
    TxtDescription.SetLocked(true);
    LblBonus.Move(3600, 1560, 3375, 255);
    LstBonus.Move(3600, 1800, 3375, 1815);
    LblMalus.Move(3600, 3720, 3375, 255);
    LstMalus.Move(3600, 3960, 3375, 1815);
    LblParticularites.Move(3600, 5880, 3375, 255);
    LstParticularite.Move(3600, 6120, 3375, 1230);
    LblCapacitesSpeciales.Move(3600, 7440, 3375, 255);
    LstCapacitesSpeciales.Move(3600, 7680, 3375, 1230);
    // The argument is ignored: the handler reads the position from LstRaces itself.
    LstRaces.Click = [this](int) { LstRaces_Click(); };
}

// With races_ holding {0, 2, 5}, position 1 gives race 2. A position outside the list gives 0,
// which is also a valid race number, so a caller must check the position first, as LstRaces_Click
// does for a negative one.
int16_t FrmInfoRaces::Race_De(int position) const {
    return position >= 0 && position < static_cast<int>(races_.size()) ? races_[static_cast<size_t>(position)] : 0;
}

void FrmInfoRaces::Form_Load() {
    auto& e = ostra::Etat();
    auto& ini = *e.FichierIni;
    const ClsJeuParam& p = *e.Parametres;
    // The settings reader is shared through the game state: Fichier and Section decide where the
    // Parametre calls below read, so both must be set before the first of them.
    ini.Fichier = ini.Chemin + e.Langue->Dossier() + "Fenetre_InfoRaces";
    ini.Section = "Fenetre_InfoRaces";
    SetCaption(ini.Parametre("EtiquetteNomFenetre"));
    FrameApercu.SetCaption(ini.Parametre("CadreApercu"));
    LblApercuIndisponible.SetCaption(ini.Parametre("EtiquetteApercuIndisponible"));
    FrameCaracs.SetCaption(ini.Parametre("CadreCaracs"));
    LblBonus.SetCaption(ini.Parametre("EtiquetteBonus"));
    LblMalus.SetCaption(ini.Parametre("EtiquetteMalus"));
    LblParticularites.SetCaption(ini.Parametre("EtiquetteParticularites"));
    LblCapacitesSpeciales.SetCaption(ini.Parametre("EtiquetteCapacitesSpeciales"));
    // Same order as kNomsCaracs; these captions come from the rules, not from the window's
    // language file.
    const std::string* noms[6] = {&p.EtiquetteVie,  &p.EtiquetteEnergie, &p.EtiquetteMagie,
                                  &p.EtiquetteMoral, &p.EtiquetteAttaque, &p.EtiquetteDefense};
    // The result of Trouver is dereferenced unchecked, which relies on the constructor having
    // created a label under each of these names.
    for (int k = 0; k < 6; ++k) dynamic_cast<Label&>(*Trouver(kNomsCaracs[k])).SetCaption(*noms[k] + " :");
    textes_.Bonus = ini.Parametre("Bonus");
    textes_.Malus = ini.Parametre("Malus");
    textes_.PCent = ini.Parametre("PCent");
    textes_.MultipRegeneration = ostra::VersEntier16(ostra::Val(ini.Parametre("MultipRegeneration")));
    textes_.FormatRegeneration = ini.Parametre("FormatRegeneration");

    // Leaves a third of the free width on the left: in a main window 13155 wide, a form 7155 wide
    // goes to (13155 - 7155) / 3 = 2000. Without a main window the form stays where it is.
    if (auto* mdi = Formulaires::MDI()) Move((mdi->ScaleWidth() - Width()) / 3, 0);

    races_ = ModInfoRaces::Races_Listees(p);
    // One entry per element of races_, in the same order; Race_De depends on this match.
    for (int16_t r : races_) LstRaces.AddItem(p.Race_Nom(r));
    auto* param = Formulaires::SiCharge<FrmParam>();
    // The set-up screen's choice is taken over only while its tab strip is on item 1 and the
    // position also exists in this list.
    if (param != nullptr && param->TabStripPersonnage.SelectedItem() == 1 && param->LstRaces.ListIndex() >= 0 &&
        param->LstRaces.ListIndex() < LstRaces.ListCount()) {
        LstRaces.SetListIndex(param->LstRaces.ListIndex());
    }
    // Falls back to the first entry when nothing was taken over; an empty list stays without a
    // selection.
    if (LstRaces.ListIndex() < 0 && LstRaces.ListCount() > 0) LstRaces.SetListIndex(0);
}

void FrmInfoRaces::LstRaces_Click() {
    auto& e = ostra::Etat();
    const ClsJeuParam& p = *e.Parametres;
    const int position = LstRaces.ListIndex();
    if (position < 0) return;
    // The race of that position, found by its place rather than its name (two races may share one).
    const int16_t race = Race_De(position);
    if (auto* param = Formulaires::SiCharge<FrmParam>()) {
        // A list already on this position is left alone, which keeps two lists that follow each
        // other from setting one another without end.
        if (position < param->LstRaces.ListCount() && param->LstRaces.ListIndex() != position) {
            param->LstRaces.SetListIndex(position);
        }
    }
    Afficher_Portrait(race);
    // Texts, bar values and list entries are computed together here; the lines below only hand
    // them to the controls.
    const auto panneaux = ModInfoRaces::Panneaux_Race(p, race, textes_);
    TxtDescription.SetText(panneaux.Description);
    for (int k = 0; k < 6; ++k) {
        ProgressBarCarac(k).SetValue(panneaux.Barres[k]);
        LblCarac(k).SetCaption(panneaux.Valeurs[k]);
    }
    // AddItem appends, so without this the entries of the race shown before would remain above the
    // new ones.
    for (ListBox* l : {&LstBonus, &LstMalus, &LstParticularite, &LstCapacitesSpeciales}) l->Clear();
    for (const auto& s : panneaux.Bonus) LstBonus.AddItem(s);
    for (const auto& s : panneaux.Malus) LstMalus.AddItem(s);
    for (const auto& s : panneaux.Particularites) LstParticularite.AddItem(s);
    for (const auto& s : panneaux.Capacites) LstCapacitesSpeciales.AddItem(s);
}

void FrmInfoRaces::Afficher_Portrait(int16_t race) {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    // Stays false when the race number is out of range, the path is refused or the picture fails
    // to load; all three cases end in the notice.
    bool lu = false;
    if (race >= 0 && race < p.NombreRaces) {
        // The portrait's path comes from the rules data: only a file of the program folder is read.
        if (auto chemin = ostra::ResoudreChemin(p.Race_Portrait(race))) lu = ImgPortrait.LoadPicture(*chemin);
    }
    if (lu) {
        const auto* s = ImgPortrait.Picture();
        // Picture sizes are in pixels while the form is laid out in twips, so they are converted
        // before the centring.
        const double l = PixelsEnTwips(s->Largeur()), h = PixelsEnTwips(s->Hauteur());
        // A picture 3000 wide in the frame of 3375 starts at 187.5. One larger than the frame gets
        // a negative offset and overflows equally on both sides.
        ImgPortrait.Move((FrameApercu.Width() - l) / 2, (FrameApercu.Height() - h) / 2, l, h);
        ImgPortrait.SetVisible(true);
        // Both branches set both controls, since the race shown before may have left either of
        // them visible.
        LblApercuIndisponible.SetVisible(false);
    } else {
        ImgPortrait.SetVisible(false);
        LblApercuIndisponible.SetVisible(true);
    }
}
