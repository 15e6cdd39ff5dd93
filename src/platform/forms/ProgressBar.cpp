/*
 * Keeps a minimum, maximum and value in order among its own fields and pushes all three to a
 * QProgressBar after each change.
 */
#include "platform/forms/ProgressBar.h"

#include <QProgressBar>
#include <algorithm>

namespace ostra::forms {

ProgressBar::ProgressBar(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new QProgressBar;
    w->setTextVisible(false);
    Installer(w);
    Montrer();
}

void ProgressBar::Montrer() {
    auto* w = static_cast<QProgressBar*>(Widget());
    if (w == nullptr) return;
    w->setRange(min_, max_);
    w->setValue(valeur_);
}

void ProgressBar::SetMin(int v) {
    min_ = v;
    // A minimum above the maximum pulls it up: from 0..100, SetMin(150) gives 150..150 and a value
    // of 150. std::clamp needs min_ <= max_.
    max_ = std::max(max_, min_);
    valeur_ = std::clamp(valeur_, min_, max_);
    Montrer();
}

void ProgressBar::SetMax(int v) {
    max_ = v;
    min_ = std::min(min_, max_);
    valeur_ = std::clamp(valeur_, min_, max_);
    Montrer();
}

void ProgressBar::SetValue(int v) {
    valeur_ = std::clamp(v, min_, max_);
    Montrer();
}

}  // namespace ostra::forms
