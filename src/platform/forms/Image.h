#pragma once
// An image: a bitmap read with our BMP reader, drawn at its own size from the corner, stretched to fit
// the control (Stretch), or centred in it.
#include <filesystem>
#include <optional>

#include "platform/display/Surface.h"
#include "platform/forms/Controle.h"

namespace ostra::forms {

// How a picture sits in its control.
enum class Ajustement { Coin, Etirer, Centrer };

class Image : public Controle {
public:
    Image(Form& form, std::string nom, int index, Controle* conteneur);
    const char* Genre() const override { return "Image"; }
    // Loads a BMP file; false (and the picture cleared) when it cannot be read.
    bool LoadPicture(const std::filesystem::path& bmp, std::string* erreur = nullptr);
    void SetPicture(const Surface& s);
    void ClearPicture();
    bool AUneImage() const { return image_.has_value(); }
    const Surface* Picture() const { return image_ ? &*image_ : nullptr; }
    bool Stretch() const { return ajustement_ == Ajustement::Etirer; }
    void SetStretch(bool v) { SetAjustement(v ? Ajustement::Etirer : Ajustement::Coin); }
    Ajustement Disposition() const { return ajustement_; }
    void SetAjustement(Ajustement a);
    void ClicUtilisateur() override;
    void CopierDe(const Controle& modele) override;

private:
    void Montrer();
    std::optional<Surface> image_;
    Ajustement ajustement_ = Ajustement::Coin;
};

}  // namespace ostra::forms
