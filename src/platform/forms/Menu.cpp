#include "platform/forms/Menu.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QShortcutEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "platform/forms/Form.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/QtOutils.h"

namespace ostra::forms {

namespace {

// The main window and its child windows share one top-level window, so two of their entries may carry
// the same shortcut (the plan editor's Ctrl+S and the game menu's). As the child's menus took the main
// menu bar's place when the child was active, the entry of the active child window wins, then that of
// any shown child window, then the main window's.
Menu* ChoisirParmiIdentiques(const QKeySequence& touches) {
    Menu* choisi = nullptr;
    int meilleur = -1;
    for (Form* f : Formulaires::Liste()) {
        if (!f->Visible() || !f->Enabled()) continue;
        const int rang = f->MDIChild() ? (f->SousFenetreActive() ? 2 : 1) : 0;
        if (rang <= meilleur) continue;
        for (const auto& c : f->Controles()) {
            auto* m = dynamic_cast<Menu*>(c.get());
            if (m == nullptr || m->Action() == nullptr || m->Action()->shortcut() != touches) continue;
            if (!m->Action()->isEnabled() || !m->Visible() || !m->Accessible()) continue;
            choisi = m;
            meilleur = rang;
            break;
        }
    }
    return choisi;
}

class ActionMenu : public QAction {
public:
    using QAction::QAction;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Shortcut) {
            auto* se = static_cast<QShortcutEvent*>(e);
            if (se->isAmbiguous()) {
                if (Menu* m = ChoisirParmiIdentiques(se->key())) m->Action()->trigger();
                return true;
            }
        }
        return QAction::event(e);
    }
};

}  // namespace

Menu::Menu(Form& form, std::string nom, int index, Controle* parent) : Controle(form, std::move(nom), index, parent) {
    auto* parentMenu = dynamic_cast<Menu*>(parent);
    action_ = new ActionMenu(form.Widget());
    action_->setObjectName(QString::fromStdString(NomComplet()));
    parentMenu_ = parentMenu;
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        action_->setChecked(coche_);  // a check mark changes only when the game sets it
        // A shortcut is the form's, so Qt fires it whatever the menus above: an entry under a
        // disabled or hidden menu does nothing.
        if (!Accessible()) return;
        Declencher("Click", Click);
    });
    QWidget* cible = parentMenu != nullptr ? static_cast<QWidget*>(parentMenu->AssurerSousMenu()) : form.BarreMenus();
    // A run-time element of an array goes right after the element before it.
    QAction* avant = nullptr;
    if (index > 0) {
        Menu* precedent = nullptr;
        for (const auto& c : form.Controles()) {
            auto* m = dynamic_cast<Menu*>(c.get());
            if (m != nullptr && m != this && m->Name() == Name() && m->Index() < index &&
                (precedent == nullptr || m->Index() > precedent->Index())) {
                precedent = m;
            }
        }
        if (precedent != nullptr) {
            auto actions = cible->actions();
            auto i = actions.indexOf(precedent->Action());
            if (i >= 0 && i + 1 < actions.size()) avant = actions[i + 1];
        }
    }
    cible->insertAction(avant, action_);
}

Menu::~Menu() { delete action_; }

QMenu* Menu::AssurerSousMenu() {
    if (sousMenu_ == nullptr) {
        sousMenu_ = new QMenu(Parent().Widget());
        sousMenu_->setFont(VersQFont(Font()));
        sousMenu_->setTitle(QString::fromStdString(titre_));
        action_->setMenu(sousMenu_);
    }
    return sousMenu_;
}

bool Menu::Surgi() const { return sousMenu_ != nullptr && sousMenu_->isVisible(); }

void Menu::FermerSurgi() {
    if (sousMenu_ != nullptr) sousMenu_->hide();
}

bool Menu::Accessible() const {
    for (const Menu* m = parentMenu_; m != nullptr; m = m->parentMenu_)
        if (!m->Enabled() || !m->Visible()) return false;
    return true;
}

void Menu::SetCaption(const std::string& t) {
    titre_ = t;
    // A separator is a line: some styles would draw its text "-" as a heading.
    action_->setSeparator(t == "-");
    action_->setText(t == "-" ? QString() : QString::fromStdString(t));
    if (sousMenu_ != nullptr) sousMenu_->setTitle(QString::fromStdString(t));
}

void Menu::SetChecked(bool v) {
    coche_ = v;
    action_->setCheckable(v || action_->isCheckable());
    action_->setChecked(v);
}

void Menu::SetShortcut(const std::string& r) {
    raccourci_ = r;
    action_->setShortcut(QKeySequence(QString::fromStdString(r)));
    if (Parent().Widget() != nullptr) Parent().Widget()->addAction(action_);
}

void Menu::SetVisible(bool v) {
    Controle::SetVisible(v);
    action_->setVisible(v);
}

void Menu::SetEnabled(bool v) {
    Controle::SetEnabled(v);
    action_->setEnabled(v);
}

void Menu::ClicUtilisateur() {
    if (action_->isEnabled() && action_->isVisible() && !action_->isSeparator() && Accessible()) action_->trigger();
}

void Menu::CopierDe(const Controle& modele) {
    Controle::CopierDe(modele);
    const auto& m = static_cast<const Menu&>(modele);
    SetCaption(m.titre_);
    SetChecked(m.coche_);
    SetVisible(m.Visible());
    SetEnabled(m.Enabled());
}

void Menu::Detacher() {
    Controle::Detacher();
    action_ = nullptr;
    sousMenu_ = nullptr;
}

}  // namespace ostra::forms
