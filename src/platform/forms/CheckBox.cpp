/*
 * Keeps the check box's state in valeur_ and treats the Qt widget as a mere display of it. User
 * clicks and code both end in SetValue, which redraws and then fires Click on a change.
 */
#include "platform/forms/CheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "platform/forms/QtOutils.h"

namespace ostra::forms {

CheckBox::CheckBox(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new QCheckBox;
    // A click checks an unchecked or greyed box and unchecks a checked one.
    QObject::connect(w, &QCheckBox::clicked, w, [this] {
        // Qt has already changed its own box when clicked arrives, so Montrer first puts back the
        // old state; SetValue then makes the real change, for example 2 to 1.
        int nouvelle = valeur_ == 1 ? 0 : 1;
        Montrer();
        SetValue(nouvelle);
    });
    Installer(w);
}

void CheckBox::Montrer() {
    auto* w = static_cast<QCheckBox*>(Widget());
    if (w == nullptr) return;
    QSignalBlocker bloque(w);
    w->setCheckState(valeur_ == 1 ? Qt::Checked : valeur_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::SetCaption(const std::string& t) {
    titre_ = t;
    static_cast<QCheckBox*>(Widget())->setText(QString::fromStdString(t));
}

void CheckBox::SetValue(int v) {
    if (v < 0 || v > 2) v = v < 0 ? 0 : 2;
    if (v == valeur_) {
        Montrer();
        return;
    }
    valeur_ = v;
    Montrer();
    Declencher("Click", Click);
}

void CheckBox::ClicUtilisateur() {
    if (Widget() != nullptr) static_cast<QCheckBox*>(Widget())->click();
}

void CheckBox::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const CheckBox&>(modele);
    Controle::CopierDe(modele);
    SetCaption(m.titre_);
    // Written directly, because SetValue would fire the Click handler just copied from the model.
    valeur_ = m.valeur_;
    Montrer();
}

}  // namespace ostra::forms
