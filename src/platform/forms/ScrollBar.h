#pragma once
// A scroll bar, horizontal (HScrollBar) or vertical (VScrollBar): Min, Max, Value, SmallChange,
// LargeChange. A value set from code fires nothing; the player moving it fires Change.
#include "platform/forms/Controle.h"

namespace ostra::forms {

class ScrollBar : public Controle {
public:
    ScrollBar(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return vertical_ ? "VScrollBar" : "HScrollBar"; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v);
    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    int Value() const { return valeur_; }
    // Kept within Min .. Max.
    void SetValue(int v);
    void SetSmallChange(int v);
    void SetLargeChange(int v);

    Evenement Change;
    // The player moves the bar to v.
    void Deplacer(int v);
    void CopierDe(const Controle& modele) override;

private:
    void Montrer();
    bool vertical_ = false;
    int min_ = 0, max_ = 32767, valeur_ = 0, petit_ = 1, grand_ = 1;
};

}  // namespace ostra::forms
