#pragma once
// A menu entry: top menus in the form's menu bar, entries below them, arrays of entries, separators
// (caption "-"), check marks, shortcuts ("Ctrl+N", "F2"), and popups at the pointer.
#include "platform/forms/Controle.h"

class QAction;
class QMenu;

namespace ostra::forms {

class Menu : public Controle {
public:
    // The container is the parent menu (null for a top menu of the bar).
    Menu(Form& form, std::string nom, int index, Controle* parent);
    ~Menu() override;
    const char* Genre() const override { return "Menu"; }

    const std::string& Caption() const { return titre_; }
    void SetCaption(const std::string& t);
    bool Checked() const { return coche_; }
    void SetChecked(bool v);
    const std::string& Shortcut() const { return raccourci_; }
    void SetShortcut(const std::string& r);
    void SetVisible(bool v) override;
    void SetEnabled(bool v) override;

    // The entries below this one hold a sub-menu; null for a plain entry.
    QMenu* SousMenu() const { return sousMenu_; }
    QAction* Action() const { return action_; }
    // Its entries are shown as a popup (Form::PopupMenu) now.
    bool Surgi() const;
    void FermerSurgi();
    void ClicUtilisateur() override;
    void CopierDe(const Controle& modele) override;
    void Detacher() override;

    // Every menu above this entry is enabled and visible.
    bool Accessible() const;

private:
    QMenu* AssurerSousMenu();
    Menu* parentMenu_ = nullptr;
    std::string titre_;
    bool coche_ = false;
    std::string raccourci_;
    QAction* action_ = nullptr;
    QMenu* sousMenu_ = nullptr;
};

}  // namespace ostra::forms
