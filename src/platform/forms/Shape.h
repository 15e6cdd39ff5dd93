#pragma once
// A shape: rectangle (0), square (1), oval (2), circle (3), rounded rectangle (4) or rounded square
// (5), with a border colour and width, a fill colour and style (0 solid, 1 transparent) and a back
// style (0 transparent, 1 opaque).
#include "platform/forms/Controle.h"

namespace ostra::forms {

class Shape : public Controle {
public:
    Shape(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "Shape"; }
    int Forme() const { return forme_; }
    void SetShape(int f);
    uint32_t BorderColor() const { return bordure_; }
    void SetBorderColor(uint32_t c);
    int BorderWidth() const { return epaisseur_; }
    void SetBorderWidth(int e);
    uint32_t FillColor() const { return remplissage_; }
    void SetFillColor(uint32_t c);
    int FillStyle() const { return styleRemplissage_; }
    void SetFillStyle(int s);
    int BackStyle() const { return styleFond_; }
    void SetBackStyle(int s);
    void SetBackColor(uint32_t c) override;
    void CopierDe(const Controle& modele) override;

protected:
    bool FondOpaque() const override { return false; }

private:
    void Montrer();
    int forme_ = 0;
    uint32_t bordure_ = 0;
    int epaisseur_ = 1;
    uint32_t remplissage_ = 0;
    int styleRemplissage_ = 1;
    int styleFond_ = 0;
};

}  // namespace ostra::forms
