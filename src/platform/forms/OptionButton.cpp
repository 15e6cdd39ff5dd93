#include "platform/forms/OptionButton.h"

#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/forms/Form.h"
#include "platform/forms/QtOutils.h"

namespace ostra::forms {

OptionButton::OptionButton(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new QRadioButton;
    w->setAutoExclusive(false);  // the group is kept here, by container
    // The option's own background colour fills it (a button's role would paint the face colour).
    w->setBackgroundRole(QPalette::Window);
    QObject::connect(w, &QRadioButton::clicked, w, [this] {
        Montrer();
        SetValue(true);
    });
    Installer(w);
}

void OptionButton::Montrer() {
    auto* w = static_cast<QRadioButton*>(Widget());
    if (w == nullptr) return;
    QSignalBlocker bloque(w);
    w->setChecked(valeur_);
}

void OptionButton::SetCaption(const std::string& t) {
    titre_ = t;
    static_cast<QRadioButton*>(Widget())->setText(QString::fromStdString(t));
}

void OptionButton::SetValue(bool v) {
    if (v == valeur_) {
        Montrer();
        return;
    }
    valeur_ = v;
    Montrer();
    if (!v) return;
    for (const auto& c : Parent().Controles()) {
        auto* o = dynamic_cast<OptionButton*>(c.get());
        if (o != nullptr && o != this && o->Container() == Container() && o->valeur_) {
            o->valeur_ = false;
            o->Montrer();
        }
    }
    Declencher("Click", Click);
}

void OptionButton::ClicUtilisateur() {
    if (Widget() != nullptr) static_cast<QRadioButton*>(Widget())->click();
}

void OptionButton::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const OptionButton&>(modele);
    Controle::CopierDe(modele);
    SetCaption(m.titre_);
    // A new element is not chosen: one group keeps one choice.
    valeur_ = false;
    Montrer();
}

}  // namespace ostra::forms
