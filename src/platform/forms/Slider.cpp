#include "platform/forms/Slider.h"

#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "platform/forms/QtOutils.h"

namespace ostra::forms {

Slider::Slider(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new QSlider(Qt::Horizontal);
    w->setTickPosition(QSlider::TicksBelow);
    QObject::connect(w, &QSlider::valueChanged, w, [this](int v) {
        if (v == valeur_) return;
        valeur_ = v;
        Declencher("Change", Change);
    });
    Installer(w);
    Montrer();
}

void Slider::Montrer() {
    auto* w = static_cast<QSlider*>(Widget());
    if (w == nullptr) return;
    QSignalBlocker b(w);
    w->setRange(min_, max_);
    w->setSingleStep(petit_);
    w->setPageStep(grand_);
    w->setTickInterval(std::max(1, petit_));
    w->setValue(valeur_);
}

void Slider::SetMin(int v) {
    min_ = v;
    if (max_ < min_) max_ = min_;
    valeur_ = std::clamp(valeur_, min_, max_);
    Montrer();
}

void Slider::SetMax(int v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    valeur_ = std::clamp(valeur_, min_, max_);
    Montrer();
}

void Slider::SetValue(int v) {
    valeur_ = std::clamp(v, min_, max_);
    Montrer();
}

void Slider::SetSmallChange(int v) {
    petit_ = v;
    Montrer();
}

void Slider::SetLargeChange(int v) {
    grand_ = v;
    Montrer();
}

void Slider::Deplacer(int v) {
    auto* w = static_cast<QSlider*>(Widget());
    if (w != nullptr && w->isEnabled()) w->setValue(v);
}

void Slider::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const Slider&>(modele);
    Controle::CopierDe(modele);
    Change = m.Change;
    min_ = m.min_;
    max_ = m.max_;
    valeur_ = m.valeur_;
    petit_ = m.petit_;
    grand_ = m.grand_;
    Montrer();
}

}  // namespace ostra::forms
