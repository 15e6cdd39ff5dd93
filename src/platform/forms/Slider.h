#pragma once
// A slider: Min, Max, Value, SmallChange, LargeChange. A value set from code fires nothing (the game
// calls its handlers itself); the player moving it fires Change.
#include "platform/forms/Intervalle.h"

namespace ostra::forms {

class Slider : public Intervalle {
public:
    Slider(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "Slider"; }
    // The player drags the slider to v.
    void Deplacer(int v);
    void CopierDe(const Controle& modele) override;

private:
    void Montrer() override;
};

}  // namespace ostra::forms
