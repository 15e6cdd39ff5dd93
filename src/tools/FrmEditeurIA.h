#pragma once
// The AI plan editor: the plan files of the plan folder "IAs\" in a list, the steps of one epoch of the
// chosen plan, the editing of the chosen step, the equipment the plan makes a character wear epoch by
// epoch, and the file commands (new, duplicate, rename, save, delete) through the plan store. Every edit
// changes the loaded plan at once; Save writes the plans back; closing reloads the store from the files,
// so unsaved edits are dropped (after asking).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/CommandButton.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"

class ClsJeuIA2;

class FrmEditeurIA : public ostra::forms::Form {
public:
    FrmEditeurIA();

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // ---- Plans, files and epochs (FrmEditeurIA.cpp).
    // The plan of the chosen file entry becomes the shown one; none when no loaded plan has its name.
    void FileIAs_Click();
    // The epoch of the slider: its name, then the step list.
    void SliderEpoque_Change();
    void Changer_Epoque(int sens);
    // Refills the step list of the shown epoch and selects its first line.
    void Afficher_Etapes();
    // Rewrites line n from step n.
    void Afficher_Etape(int16_t n);
    // The text of a step line (a mode beyond the modes or a money step's building beyond the types is
    // set to 0 in the plan first).
    std::string Texte_Etape(int16_t n);
    void Nouveau();
    void Dupliquer();
    void Renommer();
    // Writes the plans; false when one could not be written (the edits are then kept as unsaved).
    bool Enregistrer();
    void Supprimer();
    void Manuel();

    // ---- The chosen step, step commands and the preview (FrmEditeurIAEtapes.cpp).
    // Shows the chosen step in the editing area; changes nothing in the plan.
    void Editer_Etape();
    void OptionAction_Click(int k);
    void LstValeur_Click(int liste);
    void SliderQuantite_Change(int s);
    void CmdQuantite_Click(int b);
    void CmdModifierQuantite_Click(int b);
    void Inserer_Etape();
    void Supprimer_Etape();
    void Deplacer_Etape(int sens);
    // Rebuilds the equipment preview of the shown plan.
    void Afficher_Apercu();

    // The shown plan (nullptr when the chosen file has no loaded plan) and epoch.
    ClsJeuIA2* Plan();
    int16_t Epoque() const { return static_cast<int16_t>(SliderEpoque.Value()); }
    // The chosen step, -1 none.
    int16_t Etape() const { return static_cast<int16_t>(LstActions.ListIndex()); }

    // Index of the shown plan in the store, -1 none; set by any edit, cleared by Save.
    int16_t IndiceIA = -1;
    bool Modifie = false;

    // Texts of the language file.
    struct Textes {
        int16_t NombreMaxImagesParLignes = 1;
        int16_t NombreMaxImagesApercu = 1;
        std::string CheminImagesObjets, ExtentionFichiersImages, CheminFichierInfo, SuffixeFichierDupplication;
        std::string MessageNouveau, FichierNouveau, MessageRenommer, MessageSupprimer1, MessageSupprimer2;
        std::string MessageErreur, MessageErreurChargementImage, MessageEnregistrementQuitter;
        std::string MessageModificationsPerdues;
        std::string ListeRessources, ListeBatiments, ListeObjets, ListeTravailler, ListePatrouiller;
        std::string ListeAttaquerEnnemi, ListeAttaquerChateau, ListeGagnerArgent;
        std::array<std::string, 11> ListeMode;
    };
    Textes T;

    ostra::forms::Label& LblAttention;
    ostra::forms::FileListBox& FileIAs;
    ostra::forms::CommandButton& CmdNouveau;
    ostra::forms::CommandButton& CmdDuppliquer;
    ostra::forms::CommandButton& CmdRenommer;
    ostra::forms::CommandButton& CmsSupprimerIA;
    ostra::forms::Label& LblCommentaireGeneral;
    ostra::forms::TextBox& TxtDescription;
    ostra::forms::Frame& FrameEpoque;
    ostra::forms::Label& LblChanger;
    ostra::forms::Slider& SliderEpoque;
    ostra::forms::Label& LblEpoque;
    ostra::forms::TextBox& TxtCommentaire;
    ostra::forms::Frame& FrameListeActions;
    ostra::forms::ListBox& LstActions;
    ostra::forms::Tableau<ostra::forms::CommandButton> CmdDeplacer;
    ostra::forms::CommandButton& CmdInserer;
    ostra::forms::CommandButton& CmdSupprimer;
    ostra::forms::Frame& FrameEditer;
    ostra::forms::Frame& FrameChoixAction;
    ostra::forms::Tableau<ostra::forms::OptionButton> OptionAction;
    ostra::forms::Frame& FrameDesignation;
    ostra::forms::Tableau<ostra::forms::ListBox> LstValeur;
    ostra::forms::Frame& FrameQuantite;
    ostra::forms::Tableau<ostra::forms::Slider> SliderQuantite;
    ostra::forms::Label& LblQuantite;
    ostra::forms::Tableau<ostra::forms::CommandButton> CmdModifierQuantite;
    ostra::forms::Tableau<ostra::forms::CommandButton> CmdQuantite;
    ostra::forms::Frame& FrameApercu;
    ostra::forms::Tableau<ostra::forms::Image> ImgApercu;
    ostra::forms::Tableau<ostra::forms::Label> LblApercu;

    ostra::forms::Menu& Entree(const std::string& nom, int index = -1) const;

    // Refreshes the file list, keeping the chosen position when it still exists.
    void Actualiser_Fichiers();
    void Selectionner_Fichier(const std::string& nom);
    // The game path of object o's picture.
    std::string Chemin_Image_Objet(int16_t o) const;

private:
    void Construire_Menus();
    void Lire_Textes();
    void Creer_Cellules_Apercu();
    // Asks before a command that drops unsaved edits: true to go on (after saving on Yes).
    bool Confirmer_Abandon();
    void Marquer_Modifie();
    void Activer_Edition();

    // Fields filled by the editor itself fire their handlers: these are no edits.
    bool remplissage_ = false;
    // Value-list line -> value (kinds 0, 1, 2, 8).
    std::vector<int16_t> valeurs_;
    // The last picture that could not be loaded is told once per rebuild run.
    bool erreurImage_ = false;
};
