#pragma once
// The options dialog: twelve pages chosen in a tree, one control per persistent setting. Loading reads
// every value from the object that owns it; OK hands every value back to its owner, which stores it
// and writes its own settings file at once (the dialog writes no file itself). Cancel writes nothing.
// A setting whose owner does not exist (a dialog opened before start-up made it) shows its control
// disabled.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TreeView.h"

class ClsIntBouton;

class frmOptions : public ostra::forms::Form {
public:
    frmOptions();
    ~frmOptions() override;

    // One setting of the dialog: its row number, its control, its kind (B box, N negated box, R rule
    // box, O option pair, L list, S slider), whether its owner exists, and how it is read and written.
    struct Reglage {
        int numero;
        std::string controle;
        int index;
        char genre;
        std::function<bool()> present;
        std::function<int()> lire;
        std::function<void(int)> ecrire;
    };
    const std::vector<Reglage>& Reglages() const { return reglages_; }
    // The row of that number.
    const Reglage& Ligne(int numero) const;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Confirmation: every value to its owner, then the window closes.
    void cmdOK_Click();
    void cmdCancel_Click();

    ostra::forms::TreeView& TreeViewOptions;
    ostra::forms::Tableau<ostra::forms::Frame> FrameOptions;
    ostra::forms::CommandButton& cmdOK;
    ostra::forms::CommandButton& cmdCancel;
    ostra::forms::Label& Label6;
    ostra::forms::Label& Label7;
    ostra::forms::Label& Label8;
    ostra::forms::Label& LblRedemarrer;

private:
    template <class T>
    T& C(const std::string& nom, int index = -1) const {
        return dynamic_cast<T&>(*Trouver(nom, index));
    }
    void Construire_Pages();
    void Definir_Reglages();
    void Charger_Ligne(int numero);
    void Ecrire_Ligne(int numero);
    void Afficher_Page();
    void Regle_Fantomes();
    void Regle_Statistiques();
    void Regle_Messages();
    void Regle_AffichageRapide();
    void Echo_Duree();
    void Montrer_Redemarrer();
    void Fermer();

    std::vector<Reglage> reglages_;
    std::unique_ptr<ClsIntBouton> boutons_;
    bool chargement_ = false;
};
