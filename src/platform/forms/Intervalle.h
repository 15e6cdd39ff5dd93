#pragma once
// What a slider and a scroll bar share: Min, Max, Value, SmallChange, LargeChange and Change. A value
// set from code fires nothing (the game calls its handlers itself); the player moving it fires Change.
#include <string>

#include "platform/forms/Controle.h"

namespace ostra::forms {

class Intervalle : public Controle {
public:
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

protected:
    Intervalle(Form& form, std::string nom, int index, Controle* conteneur, int max, int grand);
    // The widget shows the values again.
    virtual void Montrer() = 0;
    // The player moved the widget to v.
    void ValeurDuJoueur(int v);
    // The range and its handler of another control of the same kind (the caller shows them).
    void CopierIntervalle(const Intervalle& modele);

    int min_ = 0, max_, valeur_ = 0, petit_ = 1, grand_;
};

}  // namespace ostra::forms
