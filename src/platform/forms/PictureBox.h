#pragma once
// A picture box: a drawing area in its back colour that holds a picture (our BMP reader, at the
// corner, stretched or centred), can be read and written pixel by pixel (pixels from the corner, colours
// &HBBGGRR), and holds other controls.
#include <filesystem>
#include <memory>

#include "platform/display/Surface.h"
#include "platform/forms/Image.h"

namespace ostra::forms {

class PictureBox : public Controle {
public:
    PictureBox(Form& form, std::string nom, int index, Controle* conteneur);
    ~PictureBox() override;
    const char* Genre() const override { return "PictureBox"; }
    bool LoadPicture(const std::filesystem::path& bmp, std::string* erreur = nullptr);
    void SetPicture(const Surface& s);
    void SetAjustement(Ajustement a);
    // Clears the drawing to the back colour and draws the picture again.
    void Cls();
    // Colour of a pixel; -1 outside the box.
    int64_t Point(int x, int y) const;
    void PSet(int x, int y, uint32_t couleur);
    void SetBackColor(uint32_t c) override;
    bool BorderStyle() const { return bordure_; }
    void SetBorderStyle(bool v);
    QWidget* Interieur() const override { return Widget(); }
    void ClicUtilisateur() override;
    void CopierDe(const Controle& modele) override;

protected:
    void AppliquerGeometrie() override;

private:
    struct Dessin;
    void Redessiner();
    std::unique_ptr<Dessin> dessin_;
    bool bordure_ = true;
};

}  // namespace ostra::forms
