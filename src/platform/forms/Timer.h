#pragma once
// A timer: while enabled with an interval above 0, its Timer event fires every Interval milliseconds
// from the event loop.
#include "platform/forms/Controle.h"

class QTimer;

namespace ostra::forms {

class Timer : public Controle {
public:
    Timer(Form& form, std::string nom, int index, Controle* conteneur);
    ~Timer() override;
    const char* Genre() const override { return "Timer"; }
    int Interval() const { return intervalle_; }
    void SetInterval(int ms);
    void SetEnabled(bool v) override;
    void SetVisible(bool) override {}
    void Move(double, double, double, double) override {}

    Evenement TimerEvent;
    // Fires the Timer event now, as one tick would (tests, and tools running on the fake clock).
    void Tic();
    void CopierDe(const Controle& modele) override;
    void Detacher() override;

private:
    void Appliquer();
    QTimer* minuterie_ = nullptr;
    int intervalle_ = 0;
};

}  // namespace ostra::forms
