#pragma once
// A slider: Min, Max, Value, SmallChange, LargeChange. A value set from code fires nothing (the game
// calls its handlers itself); the player moving it fires Change.
#include "platform/forms/Controle.h"

namespace ostra::forms {

class Slider : public Controle {
public:
    Slider(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "Slider"; }
    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    int Value() const { return valeur_; }
    // Kept within Min .. Max.
    void SetValue(int v);
    int SmallChange() const { return petit_; }
    void SetSmallChange(int v);
    int LargeChange() const { return grand_; }
    void SetLargeChange(int v);

    Evenement Change;
    // The player drags the slider to v.
    void Deplacer(int v);
    void CopierDe(const Controle& modele) override;

private:
    void Montrer();
    int min_ = 0, max_ = 10, valeur_ = 0, petit_ = 1, grand_ = 5;
};

}  // namespace ostra::forms
