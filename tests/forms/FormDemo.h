/*
 * Builds a whole window in one constructor: the initialiser list adds the controls to the form and
 * binds a public reference to each, then the body gives them their places, captions, entries and
 * colours. Loading the form is therefore enough to reach the same starting state, and a test then
 * reads or changes a control straight through its member. The option buttons differ: they are
 * elements of an array, created in the body inside the frame. No event handler is set here, so a
 * test attaches those it needs.
 */
#pragma once
// A form with one control of every kind, each at a known place in twips, used by the forms tests and
// the demo tool that grabs it to a PNG.
#include "platform/display/Surface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Shape.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"

// The tests repeat many of these numbers, captions and entry positions as expected values, so a
// change here must be carried over to them.
class FrmDemo : public ostra::forms::Form {
public:
    // Members are initialised in the order of their declaration, not of this list: MnuFichier must
    // stay declared before the three menus that take its address.
    FrmDemo()
        : Form("FrmDemo"),
          MnuFichier(Ajouter<ostra::forms::Menu>("MnuFichier")),
          MnuOuvrir(Ajouter<ostra::forms::Menu>("MnuOuvrir", &MnuFichier)),
          MnuSep(Ajouter<ostra::forms::Menu>("MnuSep", &MnuFichier)),
          MnuQuitter(Ajouter<ostra::forms::Menu>("MnuQuitter", &MnuFichier)),
          LblTitre(Ajouter<ostra::forms::Label>("LblTitre")),
          CmdOk(Ajouter<ostra::forms::CommandButton>("CmdOk")),
          CmdCouleur(Ajouter<ostra::forms::CommandButton>("CmdCouleur")),
          ChkSon(Ajouter<ostra::forms::CheckBox>("ChkSon")),
          FraMode(Ajouter<ostra::forms::Frame>("FraMode")),
          OptMode(*this, "OptMode"),
          CboLangue(Ajouter<ostra::forms::ComboBox>("CboLangue")),
          LstPersos(Ajouter<ostra::forms::ListBox>("LstPersos")),
          FilCartes(Ajouter<ostra::forms::FileListBox>("FilCartes")),
          TxtNom(Ajouter<ostra::forms::TextBox>("TxtNom")),
          SldVitesse(Ajouter<ostra::forms::Slider>("SldVitesse")),
          TabModes(Ajouter<ostra::forms::TabStrip>("TabModes")),
          ImgPortrait(Ajouter<ostra::forms::Image>("ImgPortrait")),
          PicApercu(Ajouter<ostra::forms::PictureBox>("PicApercu")),
          ShpCadre(Ajouter<ostra::forms::Shape>("ShpCadre")),
          LinSepare(Ajouter<ostra::forms::Line>("LinSepare")),
          TmrAnim(Ajouter<ostra::forms::Timer>("TmrAnim")) {
        SetCaption("Démonstration");
        Move(0, 0, 9600, 7200);  // 640 x 480 pixels
        MnuFichier.SetCaption("&Fichier");
        MnuOuvrir.SetCaption("&Ouvrir");
        MnuOuvrir.SetShortcut("Ctrl+O");
        MnuSep.SetCaption("-");
        MnuQuitter.SetCaption("&Quitter");

        LblTitre.Move(1500, 750, 1215, 345);  // 100, 50, 81 x 23
        LblTitre.SetCaption("Titre");
        // Colours hold red in the low byte and blue in the high one: 0x80FFFF is red 255, green
        // 255, blue 128, a light yellow.
        LblTitre.SetBackColor(0x80FFFF);
        CmdOk.Move(150, 120, 1200, 450);
        CmdOk.SetCaption("&Commencer");
        CmdCouleur.Move(150, 720, 1200, 450);
        CmdCouleur.SetCaption("Couleur");
        CmdCouleur.SetStyle(1);
        CmdCouleur.SetBackColor(0x00C000);
        ChkSon.Move(150, 1320, 1500, 300);
        ChkSon.SetCaption("Son");
        FraMode.Move(3000, 120, 2400, 1500);
        FraMode.SetCaption("Mode");
        for (int i = 0; i < 3; ++i) {
            auto& o = OptMode.Ajouter(i, &FraMode);
            // Places count from the frame's corner. For i = 2 the top is 300 + 2 * 360 = 1020
            // twips, or 68 pixels, and the width of 2000 twips rounds to 133 pixels.
            o.Move(150, 300 + i * 360, 2000, 300);
            o.SetCaption("Mode " + std::to_string(i));
        }
        // Options 1 and 2 stay unchosen, which lets a test compare a chosen circle with an empty
        // one.
        OptMode(0).SetValue(true);
        CboLangue.Move(6000, 120, 2000, 315);
        CboLangue.SetStyle(2);
        CboLangue.AddItem("Français");
        CboLangue.AddItem("English");
        LstPersos.Move(150, 1800, 2400, 1500);
        // Entry order matters: the screen report test expects Brunehilde at index 1.
        LstPersos.AddItem("Aldric");
        LstPersos.AddItem("Brunehilde");
        LstPersos.AddItem("Corentin");
        FilCartes.Move(2700, 1800, 2400, 1500);
        TxtNom.Move(6000, 720, 2000, 315);
        TxtNom.SetText("Aldric");
        SldVitesse.Move(6000, 1320, 3000, 450);
        SldVitesse.SetMax(20);
        SldVitesse.SetValue(5);
        TabModes.Move(150, 3450, 5000, 1500);
        TabModes.AjouterOnglet("campagne", "Campagne");
        TabModes.AjouterOnglet("monde", "Nouveau monde");
        TabModes.AjouterOnglet("bataille", "Bataille");
        ImgPortrait.Move(5400, 1800, 960, 960);  // 360, 120, 64 x 64
        ImgPortrait.SetAjustement(ostra::forms::Ajustement::Etirer);
        ostra::Surface portrait(8, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // A chequerboard: an even x + y, as at (0, 0), gives 0xFFFF, a pixel value already
                // in the surface's format, while an odd one, as at (1, 0), gives red converted by
                // VersPixel.
                portrait.SetLockedPixel(x, y, ((x + y) % 2 != 0) ? ostra::Surface::VersPixel(0x0000FF) : 0xFFFF);
            }
        }
        ImgPortrait.SetPicture(portrait);
        // 1500 twips make 100 pixels a side, so valid points run from 0 to 99 and Point(100, 0)
        // gives -1.
        PicApercu.Move(6600, 1800, 1500, 1500);
        PicApercu.SetBackColor(0x400000);
        PicApercu.SetPicture(portrait);
        PicApercu.SetAjustement(ostra::forms::Ajustement::Centrer);
        ShpCadre.Move(5400, 3450, 1500, 900);
        ShpCadre.SetShape(2);
        ShpCadre.SetFillStyle(0);
        ShpCadre.SetFillColor(0xFF8000);
        ShpCadre.SetBorderWidth(2);
        LinSepare.SetPoints(150, 5250, 9000, 5250);
        LinSepare.SetBorderColor(0x0000FF);
        LinSepare.SetBorderWidth(2);
        TmrAnim.SetInterval(250);
        // Left off so that a test counting ticks gets just the one it fires by hand before it
        // enables the timer.
        TmrAnim.SetEnabled(false);
    }

    ostra::forms::Menu& MnuFichier;
    ostra::forms::Menu& MnuOuvrir;
    ostra::forms::Menu& MnuSep;
    ostra::forms::Menu& MnuQuitter;
    ostra::forms::Label& LblTitre;
    ostra::forms::CommandButton& CmdOk;
    ostra::forms::CommandButton& CmdCouleur;
    ostra::forms::CheckBox& ChkSon;
    ostra::forms::Frame& FraMode;
    // Held by value, unlike the other controls, and empty until the constructor's body adds
    // indexes 0 to 2; asking for an index that does not exist throws std::out_of_range.
    ostra::forms::Tableau<ostra::forms::OptionButton> OptMode;
    ostra::forms::ComboBox& CboLangue;
    ostra::forms::ListBox& LstPersos;
    ostra::forms::FileListBox& FilCartes;
    ostra::forms::TextBox& TxtNom;
    ostra::forms::Slider& SldVitesse;
    ostra::forms::TabStrip& TabModes;
    ostra::forms::Image& ImgPortrait;
    ostra::forms::PictureBox& PicApercu;
    ostra::forms::Shape& ShpCadre;
    ostra::forms::Line& LinSepare;
    ostra::forms::Timer& TmrAnim;
};
