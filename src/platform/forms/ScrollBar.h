#pragma once
// A scroll bar, horizontal (HScrollBar) or vertical (VScrollBar): Min, Max, Value, SmallChange,
// LargeChange. A value set from code fires nothing; the player moving it fires Change.
#include "platform/forms/Intervalle.h"

namespace ostra::forms {

class ScrollBar : public Intervalle {
public:
    ScrollBar(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return vertical_ ? "VScrollBar" : "HScrollBar"; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v);
    // The player moves the bar to v.
    void Deplacer(int v);
    void CopierDe(const Controle& modele) override;

private:
    void Montrer() override;
    bool vertical_ = false;
};

}  // namespace ostra::forms
