#pragma once
// A frame: a captioned border that holds other controls (their places are counted from its corner)
// and groups option buttons.
#include "platform/forms/Controle.h"

namespace ostra::forms {

class Frame : public Controle {
public:
    Frame(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "Frame"; }
    const std::string& Caption() const { return titre_; }
    void SetCaption(const std::string& t);
    QWidget* Interieur() const override { return Widget(); }
    void CopierDe(const Controle& modele) override;

private:
    std::string titre_;
};

}  // namespace ostra::forms
