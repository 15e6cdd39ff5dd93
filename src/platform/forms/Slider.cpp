/*
 * Shows the range kept by Intervalle on a horizontal QSlider: Montrer writes the fields to the
 * widget, and the player's moves come back through valueChanged to ValeurDuJoueur.
 */
#include "platform/forms/Slider.h"

#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "platform/forms/QtOutils.h"

namespace ostra::forms {

Slider::Slider(Form& form, std::string nom, int index, Controle* conteneur)
    : Intervalle(form, std::move(nom), index, conteneur, 10, 5) {
    auto* w = new QSlider(Qt::Horizontal);
    w->setTickPosition(QSlider::TicksBelow);
    QObject::connect(w, &QSlider::valueChanged, w, [this](int v) { ValeurDuJoueur(v); });
    Installer(w);
    Montrer();
}

void Slider::Montrer() {
    auto* w = static_cast<QSlider*>(Widget());
    if (w == nullptr) return;
    // Unblocked, a new range or value could pass for a move by the player.
    QSignalBlocker b(w);
    w->setRange(min_, max_);
    w->setSingleStep(petit_);
    w->setPageStep(grand_);
    // An interval of 0 would let Qt choose the tick spacing itself.
    w->setTickInterval(std::max(1, petit_));
    w->setValue(valeur_);
}

void Slider::Deplacer(int v) {
    auto* w = static_cast<QSlider*>(Widget());
    if (w != nullptr && w->isEnabled()) w->setValue(v);
}

void Slider::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const Slider&>(modele);
    Controle::CopierDe(modele);
    CopierIntervalle(m);
    Montrer();
}

}  // namespace ostra::forms
