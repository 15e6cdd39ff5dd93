#pragma once
// A drawing test's picture, to look at: when OSTRA_IMAGES_ESSAI names a folder, the surface is
// written there as NOM.png (16-bit pixels widened by Qt). Without it nothing is written.
#include <QImage>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/display/Surface.h"

inline bool EcrireImageEssai(const ostra::Surface& surface, const std::string& nom) {
    const char* dossier = std::getenv("OSTRA_IMAGES_ESSAI");
    if (dossier == nullptr || *dossier == '\0') return false;
    std::filesystem::create_directories(dossier);
    QImage image(surface.Largeur(), surface.Hauteur(), QImage::Format_RGB16);
    for (int32_t y = 0; y < surface.Hauteur(); ++y)
        std::memcpy(image.scanLine(y), surface.Ligne(y), static_cast<size_t>(surface.Largeur()) * 2);
    const std::filesystem::path chemin = std::filesystem::path(dossier) / (nom + ".png");
    return image.save(QString::fromStdString(chemin.string()), "PNG");
}
