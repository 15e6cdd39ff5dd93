#pragma once
// A command button: caption with an "&" accelerator, standard or graphical style (1, painted in its
// back colour), default and cancel buttons.
#include "platform/forms/Controle.h"

namespace ostra::forms {

class CommandButton : public Controle {
public:
    CommandButton(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "CommandButton"; }
    const std::string& Caption() const { return titre_; }
    void SetCaption(const std::string& t);
    // 0 standard, 1 graphical.
    int Style() const { return style_; }
    void SetStyle(int s);
    void SetBackColor(uint32_t c) override;
    bool Default() const { return defaut_; }
    void SetDefault(bool v);
    // The cancel button of a form is pressed by the Escape key.
    bool Cancel() const { return annuler_; }
    void SetCancel(bool v) { annuler_ = v; }
    // Setting Value to true presses the button (its Click runs).
    void SetValue(bool v);
    void ClicUtilisateur() override;
    void CopierDe(const Controle& modele) override;

private:
    void AppliquerStyle();
    std::string titre_;
    int style_ = 0;
    bool defaut_ = false;
    bool annuler_ = false;
};

}  // namespace ostra::forms
