/*
 * Lays out the map editor's window and fills its column of terrain tiles. The constructor places
 * the controls and creates element 0 of the control arrays; Form_Load then lists the maps, loads
 * the terrain picture, extends the column from element 0 and cuts one square per tile. A picture
 * that cannot be read leaves its reason in ErreurTerrain and the tiles without an image. The
 * set-up screen is hidden on loading and shown again on unloading.
 */
#include "tools/FrmEditeurCarte.h"

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "engine/state/EtatJeu.h"
#include "frontend/FrmParam.h"
#include "platform/display/Surface.h"
#include "platform/forms/Formulaires.h"
#include "world/ClsJeuCartes.h"

using namespace ostra::forms;

FrmEditeurCarte::FrmEditeurCarte()
    : Form("FrmEditeurCarte"),
      Frame2(Ajouter<Frame>("Frame2")),
      LstCartes(Ajouter<ListBox>("LstCartes", &Frame2)),
      File1(Ajouter<FileListBox>("File1", &Frame2)),
      Command1(Ajouter<CommandButton>("Command1")),
      CmdDuppliquer(Ajouter<CommandButton>("CmdDuppliquer")),
      CmdRenommer(Ajouter<CommandButton>("CmdRenommer")),
      CmsSupprimerIA(Ajouter<CommandButton>("CmsSupprimerIA")),
      Frame1(Ajouter<Frame>("Frame1")),
      PicTerrain(*this, "PicTerrain"),
      Frame4(Ajouter<Frame>("Frame4")),
      Label1(*this, "Label1"),
      Text1(Ajouter<TextBox>("Text1", &Frame4)),
      Text2(Ajouter<TextBox>("Text2", &Frame4)),
      Frame3(Ajouter<Frame>("Frame3")),
      PicCarte(*this, "PicCarte"),
      PicSelection(Ajouter<PictureBox>("PicSelection", &Frame3)),
      VScroll1(Ajouter<ScrollBar>("VScroll1", &Frame3)),
      HScroll1(Ajouter<ScrollBar>("HScroll1", &Frame3)),
      PicTemp(Ajouter<PictureBox>("PicTemp")),
      MenuFichier(Ajouter<Menu>("MenuFichier")) {
    SetMDIChild(true);
    SetBorderStyle(BordureFixe);
    SetMinButton(false);
    SetMaxButton(false);
    // The window keeps its close box: it is the player's only way back to the set-up screen.
    SetCaption("Editeur de Cartes");
    Move(0, 0, 15240, 10440);

    Frame2.Move(120, 120, 1815, 4815);
    Frame2.SetCaption("Cartes");
    LstCartes.Move(120, 240, 1575, 4350);
    // The file list lies at the same place and lists nothing: hidden, so that it does not cover the
    // maps' list.
    File1.Move(120, 240, 1575, 4380);
    File1.SetVisible(false);
    struct Bouton {
        CommandButton& b;
        const char* titre;
        double haut;
    };
    // The table holds references to the buttons, so one loop places the four of them, 360 units
    // apart, and sets their captions.
    for (const Bouton& b : {Bouton{Command1, "Nouveau", 5040}, Bouton{CmdDuppliquer, "Duppliquer", 5400},
                            Bouton{CmdRenommer, "Renommer", 5760}, Bouton{CmsSupprimerIA, "Supprimer", 6120}}) {
        b.b.Move(120, b.haut, 1815, 375);
        b.b.SetCaption(b.titre);
    }

    Frame1.Move(2040, 120, 495, 6375);
    // Element 0 serves as the model of the whole column: Form_Load copies it for the other tiles
    // and derives their places from its position and size. It stays hidden until then.
    auto& premier = PicTerrain.Ajouter(0, &Frame1);
    premier.Move(120, 240, 255, 255);
    premier.SetBorderStyle(false);
    premier.SetVisible(false);

    // Width and height of a map, in cells.
    Frame4.Move(2640, 120, 6015, 615);
    struct Etiquette {
        const char* texte;
        double gauche, largeur;
    };
    const Etiquette etiquettes[] = {{"Largeur :", 120, 735},     {"Hauteur :", 1800, 735}, {"Dimensions :", 3480, 975},
                                    {"xxx", 4560, 375},          {"cases", 5040, 495}};
    // The index in the table becomes the index in the label array, so the order of the rows
    // matters to code that addresses Label1(i).
    for (int i = 0; i < 5; ++i) {
        auto& l = Label1.Ajouter(i, &Frame4);
        l.Move(etiquettes[i].gauche, 270, etiquettes[i].largeur, 255);
        l.SetCaption(etiquettes[i].texte);
    }
    Text1.Move(960, 225, 735, 285);
    Text1.SetAlignment(1);
    Text1.SetText("Text1");
    Text2.Move(2640, 225, 735, 285);
    Text2.SetAlignment(1);
    Text2.SetText("Text2");

    // The map view.
    Frame3.Move(2640, 840, 6015, 6375);
    Frame3.SetCaption("Frame3");
    auto& carte = PicCarte.Ajouter(0, &Frame3);
    carte.Move(120, 240, 255, 255);
    carte.SetVisible(false);
    PicSelection.Move(480, 240, 255, 255);
    PicSelection.SetVisible(false);
    VScroll1.SetVertical(true);
    VScroll1.Move(5640, 240, 255, 5775);
    HScroll1.Move(120, 6015, 5520, 255);

    PicTemp.Move(0, 0, 975, 855);
    PicTemp.SetVisible(false);

    MenuFichier.SetCaption("&Fichiers");
    const char* entrees[] = {"&Nouveau", "&Fermer", "-", "&Quitter"};
    const char* noms[] = {"MenuFichierNouveau", "MenuFichierFermer", "MenuFichierSeparateur", "MenuFichierQuitter"};
    // Names and captions are paired by position, so an entry added to one array needs its match in
    // the other and a higher bound here.
    for (int i = 0; i < 4; ++i) Ajouter<Menu>(noms[i], &MenuFichier).SetCaption(entrees[i]);
    MenuFichier.SetVisible(false);
}

void FrmEditeurCarte::Form_Load() {
    // The set-up screen may not be loaded, in which case the pointer is null and there is nothing
    // to hide.
    if (auto* param = Formulaires::SiCharge<FrmParam>()) param->Hide();
    Move(0, 0);
    // The maps of the map folder, as the set-up screen lists them.
    if (auto& cartes = ostra::Etat().Cartes) cartes->Charger_Dans_Liste(LstCartes);

    std::optional<ostra::Surface> terrain;
    // Two failures end up here without a picture: a path that does not resolve, where the loader
    // is not called and ErreurTerrain stays as it was, and a file the loader rejects, where it is
    // given ErreurTerrain to fill.
    if (auto chemin = ostra::ResoudreChemin(kImageTerrain)) terrain = ostra::Surface::ChargerBMP(*chemin, &ErreurTerrain);
    if (terrain) {
        PicTemp.SetPicture(*terrain);
    } else {
        // An empty reason is replaced, so that the log line and ErreurTerrain tell of the failure
        // in either case.
        if (ErreurTerrain.empty()) ErreurTerrain = "chemin hors du dossier du programme";
        ostra::Journaliser(std::string("Éditeur de cartes : image des terrains illisible (") + kImageTerrain + ") : " +
                           ErreurTerrain);
    }

    // The column first: a new element copies the first one, which has no picture yet.
    for (int i = 0; i <= kDernierCarreau; ++i) {
        if (i > 0) {
            const auto& precedent = PicTerrain(i - 1);
            auto& c = PicTerrain.Load(i);
            // Each tile starts where the one above ends: from a top of 240 and a height of 255,
            // tile 1 lies at 495 and tile 2 at 750.
            c.Move(precedent.Left(), precedent.Top() + precedent.Height(), precedent.Width(), precedent.Height());
        }
        // Every tile is shown, the first one included.
        PicTerrain(i).SetVisible(true);
    }
    // The column is already visible at this point, so a missing picture still shows its eleven
    // empty tiles.
    if (!terrain) return;
    for (int i = 0; i <= kDernierCarreau; ++i) {
        ostra::Surface carreau(kCoteCarreau, kCoteCarreau);
        // The rectangle gives left, top, right and bottom. Tile 2 takes x 16 to 32 and y 32 to 48;
        // the last one ends at y 176, so the picture needs at least 32 by 176 pixels to fill the
        // column.
        const ostra::Rect source{kCoteCarreau, kCoteCarreau * i, 2 * kCoteCarreau, kCoteCarreau * (i + 1)};
        // A picture too small for this square leaves the tile blank.
        if (carreau.BltFast(0, 0, *terrain, source, false) == ostra::ResultatBlit::Ok) PicTerrain(i).SetPicture(carreau);
    }
}

void FrmEditeurCarte::Form_Unload(int& /*Cancel*/) {
    if (auto* param = Formulaires::SiCharge<FrmParam>()) {
        // The set-up screen is not shown again while it is itself being destroyed or once the
        // program has ended, since closing the whole program also unloads this window.
        if (!param->EnDestruction() && !ostra::forms::ProgrammeTermine()) param->Show();
    }
}
