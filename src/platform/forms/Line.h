#pragma once
// A line from (X1, Y1) to (X2, Y2), in twips, with a border colour and width.
#include "platform/forms/Controle.h"

namespace ostra::forms {

class Line : public Controle {
public:
    Line(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "Line"; }
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetPoints(double x1, double y1, double x2, double y2);
    uint32_t BorderColor() const { return couleur_; }
    void SetBorderColor(uint32_t c);
    int BorderWidth() const { return epaisseur_; }
    void SetBorderWidth(int e);
    void CopierDe(const Controle& modele) override;

protected:
    bool FondOpaque() const override { return false; }

private:
    void Montrer();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    uint32_t couleur_ = 0;
    int epaisseur_ = 1;
};

}  // namespace ostra::forms
