#pragma once
// The map editor: for now only its layout and a column of terrain tiles cut from the plain terrain
// picture. It edits no map, reads no map file and writes nothing; its buttons, lists, text boxes and
// scroll bars do nothing yet. It takes the set-up screen's place while it is open.
#include <string>

#include "platform/forms/CommandButton.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"

class FrmEditeurCarte : public ostra::forms::Form {
public:
    FrmEditeurCarte();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The terrain picture the palette is cut from, below the program folder.
    static constexpr const char* kImageTerrain = "\\Images\\terrains\\Plaine.bmp";
    // The palette: elements 0 to kDernierCarreau, one below the other; element i shows the square of
    // kCoteCarreau pixels at (kCoteCarreau, kCoteCarreau × i) of the terrain picture.
    static constexpr int kDernierCarreau = 10;
    static constexpr int kCoteCarreau = 16;

    ostra::forms::Frame& Frame2;
    ostra::forms::ListBox& LstCartes;
    ostra::forms::FileListBox& File1;
    ostra::forms::CommandButton& Command1;
    ostra::forms::CommandButton& CmdDuppliquer;
    ostra::forms::CommandButton& CmdRenommer;
    ostra::forms::CommandButton& CmsSupprimerIA;
    ostra::forms::Frame& Frame1;
    ostra::forms::Tableau<ostra::forms::PictureBox> PicTerrain;
    ostra::forms::Frame& Frame4;
    ostra::forms::Tableau<ostra::forms::Label> Label1;
    ostra::forms::TextBox& Text1;
    ostra::forms::TextBox& Text2;
    ostra::forms::Frame& Frame3;
    ostra::forms::Tableau<ostra::forms::PictureBox> PicCarte;
    ostra::forms::PictureBox& PicSelection;
    ostra::forms::ScrollBar& VScroll1;
    ostra::forms::ScrollBar& HScroll1;
    ostra::forms::PictureBox& PicTemp;
    ostra::forms::Menu& MenuFichier;

    // Set when the terrain picture could not be read (the palette then stays blank).
    std::string ErreurTerrain;
};
