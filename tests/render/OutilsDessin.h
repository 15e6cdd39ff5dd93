#pragma once
// Helpers of the world drawing tests: a view of the given size, and small sheets written into the
// test's program folder whose every pixel tells where it came from.
#include <cstdint>
#include <string>

#include "DossierTest.h"
#include "engine/state/EtatJeu.h"
#include "platform/display/Surface.h"

// Sets the view globals.
inline void Vue(int32_t largeur, int32_t hauteur, int32_t origineX = 0) {
    auto& e = ostra::Etat();
    e.LargeurVue = largeur;
    e.HauteurVue = hauteur;
    e.OrigineVueX = origineX;
    e.OrigineVueY = 0;
}

// The value of pixel (x, y) of a generated sheet: never 0, and distinct over a 128 × 512 sheet.
inline uint16_t ValeurFeuille(int32_t x, int32_t y) { return static_cast<uint16_t>(1 + (x % 128) + 128 * (y % 511)); }

// Writes a sheet of largeur × hauteur whose pixels are ValeurFeuille, at `chemin` (with "/").
inline void EcrireFeuille(const DossierTest& d, const std::string& chemin, int32_t largeur, int32_t hauteur) {
    ostra::Surface s(largeur, hauteur);
    for (int32_t y = 0; y < hauteur; ++y) {
        for (int32_t x = 0; x < largeur; ++x) s.SetLockedPixel(x, y, ValeurFeuille(x, y));
    }
    d.Ecrire(chemin, s.EnBMP(16));
}
