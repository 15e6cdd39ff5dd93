#pragma once
// The start menu: during start-up the loading picture inside the main window, then eight choices
// (create a character, the five game modes, the options, quit). It also carries the three hidden
// labels whose fonts the floating numbers use. It hosts the character-creation wizard too: name, race,
// then sex, checked and created by the set-up screen's creation panel, which stays hidden.
#include <cstdint>

#include "frontend/FenetresDemarrage.h"
#include "frontend/NomPropose.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Shape.h"
#include "platform/forms/TextBox.h"

class FrmChargement : public ostra::forms::Form {
public:
    FrmChargement();

    // The start menu is shown at the end of start-up; false: the set-up screen instead.
    bool Afficher = true;
    // Whether the loading failed (the window then stays hidden).
    bool ChargementEchoue() const { return echec_; }

    // Makes the window the start menu.
    void Rafraichir_Boutons();
    // The fonts of the three hidden labels.
    PolicesNombres Polices() const;
    // Number of characters on the set-up screen's roster (none until the roster exists).
    static int NombrePersonnages();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    ostra::forms::Image& ImgChargement;
    ostra::forms::Tableau<ostra::forms::CommandButton> CmdChoix;
    ostra::forms::Label& LblNom;
    ostra::forms::Label& LblChoixNom;
    ostra::forms::TextBox& TxtNom;
    ostra::forms::Label& LblErreurNom;
    ostra::forms::Label& LblChoixRace;
    ostra::forms::ListBox& LstRaces;
    ostra::forms::Shape& Shape1;
    ostra::forms::Image& ImgPortrait;
    ostra::forms::Label& LblDescription;
    ostra::forms::Label& LblChoixSexe;
    ostra::forms::Tableau<ostra::forms::OptionButton> OptionSexe;
    ostra::forms::Label& LblSexeDescription;
    ostra::forms::Tableau<ostra::forms::CommandButton> CmdEtape;
    ostra::forms::Label& LblFontDegats;
    ostra::forms::Label& LblFontCritique;
    ostra::forms::Label& LblFontNormale;

    // ---- The creation wizard.
    int16_t EtapeAssistant() const { return Etape; }
    void CmdEtape_Click(int Index);

private:
    void LierAssistant();
    void Commencer_Creation(bool Commencer);
    void TxtNom_Change();
    void TxtNom_DblClick();
    void LstRaces_Click();
    void ImgPortrait_Click();
    void LblDescription_Click();
    bool NomSaisi = false;
    // The name drawn into TxtNom, which the player's first letters replace.
    NomPropose nomPropose_;

    void CmdChoix_Click(int Index);
    void Centrer();
    void PointerFichier(class ClsFicINI& ini) const;
    int16_t Etape = 0;
    bool echec_ = false;
};
