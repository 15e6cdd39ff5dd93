/*
 * Shows the range kept by Intervalle on a QScrollBar: Montrer writes the fields to the widget, and
 * valueChanged brings the player's moves back through ValeurDuJoueur.
 */
#include "platform/forms/ScrollBar.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace ostra::forms {

ScrollBar::ScrollBar(Form& form, std::string nom, int index, Controle* conteneur)
    : Intervalle(form, std::move(nom), index, conteneur, 32767, 1) {
    auto* w = new QScrollBar(Qt::Horizontal);
    QObject::connect(w, &QScrollBar::valueChanged, w, [this](int v) { ValeurDuJoueur(v); });
    Installer(w);
    Montrer();
}

void ScrollBar::Montrer() {
    auto* w = static_cast<QScrollBar*>(Widget());
    if (w == nullptr) return;
    // Setting the range or value can emit valueChanged, which would be taken for a move by the
    // player.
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

void ScrollBar::Deplacer(int v) {
    auto* w = static_cast<QScrollBar*>(Widget());
    // Signals stay on here, so the move reaches ValeurDuJoueur as a drag would.
    if (w != nullptr && w->isEnabled()) w->setValue(v);
}

void ScrollBar::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const ScrollBar&>(modele);
    Controle::CopierDe(modele);
    CopierIntervalle(m);
    vertical_ = m.vertical_;
    Montrer();
}

}  // namespace ostra::forms
