/*
 * Runs a QTimer from the enabled state and the interval: the setters store their value, then
 * Appliquer starts or stops it, and each timeout goes through Tic to the control's event.
 */
#include "platform/forms/Timer.h"

#include <QTimer>
#include <QWidget>

#include "platform/forms/Form.h"

namespace ostra::forms {

Timer::Timer(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    minuterie_ = new QTimer(form.Widget());
    QObject::connect(minuterie_, &QTimer::timeout, minuterie_, [this] { Tic(); });
}

Timer::~Timer() { delete minuterie_; }

void Timer::Appliquer() {
    if (minuterie_ == nullptr) return;
    if (Enabled() && intervalle_ > 0) {
        minuterie_->start(intervalle_);
    } else {
        minuterie_->stop();
    }
}

void Timer::SetInterval(int ms) {
    intervalle_ = std::max(0, ms);
    Appliquer();
}

void Timer::SetEnabled(bool v) {
    Controle::SetEnabled(v);
    Appliquer();
}

void Timer::Tic() { Declencher("Timer", TimerEvent); }

void Timer::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const Timer&>(modele);
    Controle::CopierDe(modele);
    TimerEvent = m.TimerEvent;
    SetInterval(m.intervalle_);
}

void Timer::Detacher() {
    Controle::Detacher();
    // The QTimer is let go without a delete, so later calls of Appliquer return at once and the
    // destructor deletes null.
    minuterie_ = nullptr;
}

}  // namespace ostra::forms
