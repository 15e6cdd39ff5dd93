#pragma once
// A progress bar: Min, Max and Value (kept within them).
#include "platform/forms/Controle.h"

namespace ostra::forms {

class ProgressBar : public Controle {
public:
    ProgressBar(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "ProgressBar"; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int v);
    void SetMax(int v);
    int Value() const { return valeur_; }
    void SetValue(int v);

private:
    void Montrer();
    int min_ = 0, max_ = 100, valeur_ = 0;
};

}  // namespace ostra::forms
