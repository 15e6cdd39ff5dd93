/*
 * Keeps a value within a range for the controls built on it. Setters store, then call the derived
 * class's Montrer; ValeurDuJoueur goes the other way, from widget to value, and fires Change.
 */
#include "platform/forms/Intervalle.h"

#include <algorithm>
#include <utility>

namespace ostra::forms {

Intervalle::Intervalle(Form& form, std::string nom, int index, Controle* conteneur, int max, int grand)
    : Controle(form, std::move(nom), index, conteneur), max_(max), grand_(grand) {}

void Intervalle::SetMin(int v) {
    min_ = v;
    // Max follows, as std::clamp needs min <= max: with 0..10, SetMin(20) gives 20..20 and a value
    // of 20.
    if (max_ < min_) max_ = min_;
    valeur_ = std::clamp(valeur_, min_, max_);
    Montrer();
}

void Intervalle::SetMax(int v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    valeur_ = std::clamp(valeur_, min_, max_);
    Montrer();
}

void Intervalle::SetValue(int v) {
    valeur_ = std::clamp(v, min_, max_);
    Montrer();
}

void Intervalle::SetSmallChange(int v) {
    petit_ = v;
    Montrer();
}

void Intervalle::SetLargeChange(int v) {
    grand_ = v;
    Montrer();
}

void Intervalle::ValeurDuJoueur(int v) {
    // A widget reporting the value already stored fires nothing.
    if (v == valeur_) return;
    valeur_ = v;
    Declencher("Change", Change);
}

void Intervalle::CopierIntervalle(const Intervalle& m) {
    Change = m.Change;
    min_ = m.min_;
    max_ = m.max_;
    valeur_ = m.valeur_;
    petit_ = m.petit_;
    grand_ = m.grand_;
}

}  // namespace ostra::forms
