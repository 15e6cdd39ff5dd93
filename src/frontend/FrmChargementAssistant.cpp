// The start menu's character-creation wizard: a name, a race, a sex, then the character is created.
// It has no rules of its own: every choice is handed to the set-up screen's creation panel (hidden
// meanwhile), whose verdicts it shows and whose creation it runs.
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Hasard.h"
#include "characters/ClsJeuNoms.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FrmChargement.h"
#include "frontend/FrmParam.h"
#include "platform/display/Surface.h"
#include "platform/forms/Formulaires.h"

using namespace ostra::forms;

namespace {

// The wizard writes into the panel at one step and reads it back at another, so it relies on Load
// giving the same form each time.
FrmParam& Param() { return Formulaires::Load<FrmParam>(); }

}  // namespace

void FrmChargement::LierAssistant() {
    for (int i = 0; i < 3; ++i) CmdEtape(i).Click = [this](int index) { CmdEtape_Click(index); };
    TxtNom.Change = [this](int) { TxtNom_Change(); };
    TxtNom.DblClick = [this](int) { TxtNom_DblClick(); };
    LstRaces.Click = [this](int) { LstRaces_Click(); };
    ImgPortrait.Click = [this](int) { ImgPortrait_Click(); };
    LblDescription.Click = [this](int) { LblDescription_Click(); };
    LblDescription.SetWordWrap(true);
}

// Starting is a "next" from step 0. Cancelling sets step 1 first, so that a single "back" lands on
// 0 from whatever step the player had reached.
void FrmChargement::Commencer_Creation(bool Commencer) {
    if (Commencer) {
        CmdEtape_Click(1);
    } else {
        Etape = 1;
        CmdEtape_Click(0);
    }
}

// Moves the wizard to another step, then redraws everything from Etape alone. Steps are 0 menu, 1
// name, 2 race, 3 sex and 4 creation; 4 is passed through within one call. Index 0 goes back, 1
// forward, 2 creates.
void FrmChargement::CmdEtape_Click(int Index) {
    // 1.
    if (Index == 0) Etape = static_cast<int16_t>(Etape - 1);
    if (Index == 1) Etape = static_cast<int16_t>(Etape + 1);
    if (Index == 2) Etape = 4;
    if (Etape < 0) Etape = 0;
    // 2.
    for (int i = 1; i <= 6; ++i) CmdChoix(i).SetVisible(Etape < 1);
    CmdChoix(0).SetEnabled(Etape < 1);
    for (Controle* c : std::initializer_list<Controle*>{&LblChoixNom, &TxtNom, &LblErreurNom}) c->SetVisible(Etape == 1);
    LblNom.SetVisible(Etape == 2 || Etape == 3);
    for (Controle* c : std::initializer_list<Controle*>{&LblChoixRace, &LstRaces, &Shape1, &ImgPortrait, &LblDescription})
        c->SetVisible(Etape == 2);
    for (Controle* c : std::initializer_list<Controle*>{&LblChoixSexe, &OptionSexe(0), &OptionSexe(1)})
        c->SetVisible(Etape == 3);
    LblSexeDescription.SetVisible(false);
    CmdEtape(0).SetVisible(Etape > 0);
    CmdEtape(1).SetVisible(Etape == 1 || Etape == 2);
    CmdEtape(2).SetVisible(Etape == 3);
    // 3.
    auto& param = Param();
    switch (Etape) {
        case 0:
            CmdEtape(0).SetVisible(false);
            CmdEtape(1).SetVisible(false);
            break;
        case 1:
            TxtNom.SetSelStart(0);
            TxtNom.SetSelLength(static_cast<int>(TxtNom.Text().size()));
            TxtNom.SetFocus();
            // NomSaisi becomes true once a name has gone through the panel, so a random name is
            // drawn on the first visit only; later visits keep the text and have it checked again.
            if (NomSaisi) {
                TxtNom_Change();
            } else {
                TxtNom_DblClick();
            }
            break;
        case 2:
            LblNom.SetCaption(TxtNom.Text());
            // Filled once, in the panel's order, because LstRaces_Click and the lines below match
            // the two lists by position.
            if (LstRaces.ListCount() == 0) {
                for (int i = 0; i < param.LstRaces.ListCount(); ++i) LstRaces.AddItem(param.LstRaces.List(i));
                if (LstRaces.ListCount() > 0) LstRaces.SetListIndex(0);
            }
            // The same race in the panel (a cancelled run may have left another chosen there).
            if (LstRaces.ListIndex() >= 0 && LstRaces.ListIndex() < param.LstRaces.ListCount())
                param.LstRaces.SetListIndex(LstRaces.ListIndex());
            // The step change has just made portrait and description both visible; this leaves the
            // portrait alone on top.
            LblDescription_Click();
            break;
        case 3:
            for (int i = 0; i < 2; ++i) {
                // Read afresh at each arrival, since the race picked at step 2 may fix the sex in
                // the panel.
                OptionSexe(i).SetEnabled(param.OptionSexe(i).Enabled());
                OptionSexe(i).SetValue(param.OptionSexe(i).Value());
            }
            LblSexeDescription.SetVisible(param.LblRestictionSexe.Visible());
            break;
        case 4:
            param.TxtNomPerso.SetText(TxtNom.Text());
            for (int i = 0; i < 2; ++i) param.OptionSexe(i).SetValue(OptionSexe(i).Value());
            // The panel creates from its own fields, so name and sex must be copied before this
            // call; the race was already set there at step 2.
            param.CmdCreerPerso_Click();
            Etape = 1;
            CmdEtape_Click(0);
            // Runs once the step is back to 0, as it shows all eight buttons. The first character
            // created is what enables choices 1 to 5.
            Rafraichir_Boutons();
            break;
        default:
            break;
    }
}

void FrmChargement::TxtNom_Change() {
    // Letters typed into the drawn name: the name becomes them (the box's change below runs the rest).
    if (const std::string saisi = nomPropose_.Apres_Changement(TxtNom.Text(), TxtNom.SelStart()); saisi != TxtNom.Text()) {
        TxtNom.SetText(saisi);
        TxtNom.SetSelStart(static_cast<int>(saisi.size()));
        return;
    }
    auto& param = Param();
    if (param.TxtNomPerso.Text() == TxtNom.Text()) {
        // The same text: the folder may have changed since, so the panel checks it again.
        if (param.TxtNomPerso.Change) param.TxtNomPerso.Change(-1);
    } else {
        param.TxtNomPerso.SetText(TxtNom.Text());
    }
    LblErreurNom.SetCaption(param.LblErreurNom.Caption());
    // The panel's create button is the verdict on the name: while it is disabled, the player
    // cannot leave step 1 forwards.
    CmdEtape(1).SetEnabled(param.CmdCreerPerso.Enabled());
    NomSaisi = true;
}

void FrmChargement::TxtNom_DblClick() {
    const bool feminin = ostra::Hasard::Rnd() < 0.5f;
    const std::string nom = FrmParam::Nom_Aleatoire(feminin);
    // Forget the earlier proposal before changing the text, or the new name would be taken for
    // letters typed into the old one. Proposer follows once the text is in place.
    nomPropose_.Oublier();
    if (!nom.empty() && nom != TxtNom.Text()) {
        TxtNom.SetText(nom);
    } else {
        // An empty draw or the same name brings no change of text, so the check is run by hand.
        TxtNom_Change();
    }
    if (!nom.empty()) nomPropose_.Proposer(TxtNom.Text());
    TxtNom.SetSelStart(0);
    TxtNom.SetSelLength(static_cast<int>(TxtNom.Text().size()));
}

void FrmChargement::LstRaces_Click() {
    const int position = LstRaces.ListIndex();
    if (position < 0) return;
    const auto& p = *ostra::Etat().Parametres;
    const int16_t race = p.Race_Indice(LstRaces.Text());
    auto& param = Param();
    if (position < param.LstRaces.ListCount()) param.LstRaces.SetListIndex(position);
    // Set ahead of the portrait, so the description is right even when the picture cannot be read
    // and the method returns early.
    LblDescription.SetCaption(p.Race_Description(race));
    // A portrait that cannot be read leaves the previous one.
    const auto chemin = ostra::ResoudreChemin("\\" + p.Race_Portrait(race));
    if (!chemin) return;
    auto image = ostra::Surface::ChargerBMP(*chemin);
    if (!image) return;
    ImgPortrait.SetPicture(*image);
    const double l = PixelsEnTwips(image->Largeur()), h = PixelsEnTwips(image->Hauteur());
    // Centres the portrait on Shape1 at its own size: a picture 1455 wide goes to 3360 + (2175 -
    // 1455) / 2 = 3720.
    ImgPortrait.Move(Shape1.Left() + (Shape1.Width() - l) / 2, Shape1.Top() + (Shape1.Height() - h) / 2, l, h);
}

void FrmChargement::ImgPortrait_Click() {
    LblDescription.SetVisible(true);
    ImgPortrait.SetVisible(false);
}

void FrmChargement::LblDescription_Click() {
    ImgPortrait.SetVisible(true);
    LblDescription.SetVisible(false);
}
