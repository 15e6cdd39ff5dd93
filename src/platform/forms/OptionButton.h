#pragma once
// An option button. Options sharing a container (the form, a frame or a picture box) form one group:
// choosing one clears the others. Choosing an option that was not chosen, from code or from a click,
// fires its Click once; clearing one (from code, or because another was chosen) fires nothing.
#include "platform/forms/Controle.h"

namespace ostra::forms {

class OptionButton : public Controle {
public:
    OptionButton(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "OptionButton"; }
    bool CaseBlanche() const override { return true; }
    const std::string& Caption() const { return titre_; }
    void SetCaption(const std::string& t);
    bool Value() const { return valeur_; }
    void SetValue(bool v);
    void ClicUtilisateur() override;
    void CopierDe(const Controle& modele) override;

private:
    void Montrer();
    std::string titre_;
    bool valeur_ = false;
};

}  // namespace ostra::forms
