#pragma once
// The appearance dialog: one file list per appearance category of the roster character's race, side
// by side, the picture of each chosen file under its list, and the layers composed into a preview
// (category 0 at the bottom, black transparent above it). Closing it, however it is closed, stores the
// chosen files in the character, writes the preview as the character's portrait and saves the file;
// the set-up screen then shows the personalised appearance.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Surface.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"

// The preview of a stack of layers: layer 0 copied whole, each later layer laid over it with black
// (pixel 0) transparent. The preview is as large as the largest layer; what no layer covers keeps the
// background. A missing layer (nullopt) adds nothing.
ostra::Surface Composer_Apparence(const std::vector<std::optional<ostra::Surface>>& Couches, uint16_t Fond);

class ClsJeuPerso;
// The preview of a character's stored layers (the files of its appearance categories, in their race's
// folders for its sex), as the dialog composes it; empty when no layer can be read.
ostra::Surface Composer_Apparence(const ClsJeuPerso& Perso);
// Writes a preview as the character's portrait beside its file. False when the name cannot be a file
// name, the preview is empty or the file cannot be written.
bool Ecrire_Portrait(const ClsJeuPerso& Perso, const ostra::Surface& Apercu, const std::string& Extension = ".bmp");

class FrmApparence : public ostra::forms::Form {
public:
    FrmApparence();

    // Composes the preview from the layers chosen now.
    void Actualiser_Apercu();
    // A random file of each category.
    void CmdAleatoire_Click();
    // Closes the dialog (which stores the choice).
    void CmdQuitter_Click();

    // The preview as composed last (what the portrait is written from).
    const ostra::Surface& Apercu() const { return apercu_; }
    int16_t NombreCategories() const { return nombreCategories_; }

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    ostra::forms::Tableau<ostra::forms::FileListBox> FileApparence;
    ostra::forms::Tableau<ostra::forms::PictureBox> PicApparence;
    ostra::forms::PictureBox& PicApercu;
    ostra::forms::Label& LblApercu;
    ostra::forms::CommandButton& CmdAleatoire;
    ostra::forms::CommandButton& CmdQuitter;
    ostra::forms::Timer& TimerApercu;
    ostra::forms::Line& Line1;
    ostra::forms::Menu& MenuApparence;
    ostra::forms::Menu& MenuApparenceAleatoire;
    ostra::forms::Menu& MenuApparenceSeparateur;
    ostra::forms::Menu& MenuApparenceQuitter;

private:
    void FileApparence_Click(int Index);
    void TimerApercu_Timer();
    void Selectionner_Fichiers();
    void Enregistrer_Apparence();
    void Demarrer_Apercu();
    // Keeps the buttons under the tallest picture (the layer sheets may be taller than the design).
    void Disposer();

    std::string extension_ = ".bmp";
    int16_t largeurColonne_ = 0;
    int16_t nombreCategories_ = 0;
    // The window's size once its columns are made: the layout only ever grows from it.
    double largeurDessin_ = -1, hauteurDessin_ = -1;
    std::vector<std::optional<ostra::Surface>> couches_;
    ostra::Surface apercu_;
};
