#pragma once
// The images of one window skin (or of the full-screen frame). The owner gives the size, then the
// number of images, then a name per image, then loads them; each image is drawn with the selection
// fixed when the number of images was set: its top-left Largeur × Hauteur, or the whole image when
// both were still 0 at that moment.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Surface.h"
#include "render/ClsAffSprite.h"

class ClsAffFenetre {
public:
    ClsAffFenetre();

    int32_t Largeur = 0;
    int32_t Hauteur = 0;

    // Loads each image from Images\Fenetres\ + its name. A missing picture ends the program.
    void Charger();
    // Draws image TypeFenetre at (X, Y) of the current view, colour-keyed. An image number outside
    // the skin draws nothing.
    void Afficher(int32_t X, int32_t Y, ostra::Surface& SurfBack, int16_t TypeFenetre);

    int16_t Definir_Nombre_Sprites() const { return static_cast<int16_t>(images_.size()); }
    // Re-creates the images (a count of 0 or less gives one), dropping the earlier ones and names.
    void Definir_Nombre_Sprites(int16_t Valeur);
    // The name of image Indice; "" outside the skin (a name given outside it is ignored).
    std::string Definir_Image(int16_t Indice) const;
    void Definir_Image(int16_t Indice, const std::string& Valeur);

    // Image Indice, for tests; nothing outside the skin.
    const ClsAffSprite* Sprite(int16_t Indice) const;

private:
    std::vector<ClsAffSprite> images_;
    std::vector<std::string> noms_;
    ostra::Rect selection_;
};
