#pragma once
// A check box: Value 0 unchecked, 1 checked, 2 greyed. A change of Value, from code or from a click,
// fires Click once; setting the value it already has fires nothing.
#include "platform/forms/Controle.h"

namespace ostra::forms {

class CheckBox : public Controle {
public:
    CheckBox(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "CheckBox"; }
    bool CaseBlanche() const override { return true; }
    const std::string& Caption() const { return titre_; }
    void SetCaption(const std::string& t);
    int Value() const { return valeur_; }
    void SetValue(int v);
    void ClicUtilisateur() override;
    void CopierDe(const Controle& modele) override;

private:
    void Montrer();
    std::string titre_;
    int valeur_ = 0;
};

}  // namespace ostra::forms
