#include "platform/forms/ScrollBar.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace ostra::forms {

ScrollBar::ScrollBar(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new QScrollBar(Qt::Horizontal);
    QObject::connect(w, &QScrollBar::valueChanged, w, [this](int v) {
        if (v == valeur_) return;
        valeur_ = v;
        Declencher("Change", Change);
    });
    Installer(w);
    Montrer();
}

void ScrollBar::Montrer() {
    auto* w = static_cast<QScrollBar*>(Widget());
    if (w == nullptr) return;
    QSignalBlocker b(w);
    w->setOrientation(vertical_ ? Qt::Vertical : Qt::Horizontal);
    w->setRange(min_, max_);
    w->setSingleStep(petit_);
    w->setPageStep(grand_);
    w->setValue(valeur_);
}

void ScrollBar::SetVertical(bool v) {
    vertical_ = v;
    Montrer();
}

void ScrollBar::SetMin(int v) {
    min_ = v;
    if (max_ < min_) max_ = min_;
    valeur_ = std::clamp(valeur_, min_, max_);
    Montrer();
}

void ScrollBar::SetMax(int v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    valeur_ = std::clamp(valeur_, min_, max_);
    Montrer();
}

void ScrollBar::SetValue(int v) {
    valeur_ = std::clamp(v, min_, max_);
    Montrer();
}

void ScrollBar::SetSmallChange(int v) {
    petit_ = v;
    Montrer();
}

void ScrollBar::SetLargeChange(int v) {
    grand_ = v;
    Montrer();
}

void ScrollBar::Deplacer(int v) {
    auto* w = static_cast<QScrollBar*>(Widget());
    if (w != nullptr && w->isEnabled()) w->setValue(v);
}

void ScrollBar::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const ScrollBar&>(modele);
    Controle::CopierDe(modele);
    Change = m.Change;
    vertical_ = m.vertical_;
    min_ = m.min_;
    max_ = m.max_;
    valeur_ = m.valeur_;
    petit_ = m.petit_;
    grand_ = m.grand_;
    Montrer();
}

}  // namespace ostra::forms
