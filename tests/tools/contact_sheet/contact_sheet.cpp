// contact_sheet: every bitmap below a folder on one PNG, to look the generated pictures over.
//   contact_sheet FOLDER OUTPUT.png [MAXIMUM_SIDE [ZOOM]]
// Pictures are read with the game's own BMP reader, so what is shown is what the game loads:
// transparent pixels (value 0) show the grey checks behind them. Large pictures are scaled down to
// MAXIMUM_SIDE (default 384) pixels on their longer side, small ones enlarged ZOOM times (default: twice
// those of 48 x 64 or less); each is captioned with its path.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/Surface.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: contact_sheet FOLDER OUTPUT.png [MAXIMUM_SIDE [ZOOM]]\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const fs::path racine = argv[1];
    const int maximum = argc > 3 ? std::max(32, std::atoi(argv[3])) : 384;
    const int zoom = argc > 4 ? std::clamp(std::atoi(argv[4]), 1, 8) : 0;
    std::vector<fs::path> fichiers;
    for (const auto& e : fs::recursive_directory_iterator(racine)) {
        if (!e.is_regular_file()) continue;
        std::string ext = e.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == ".bmp") fichiers.push_back(e.path());
    }
    std::sort(fichiers.begin(), fichiers.end());

    struct Vignette {
        std::string nom;
        QImage image;
    };
    std::vector<Vignette> vignettes;
    for (const auto& f : fichiers) {
        std::string erreur;
        auto s = ostra::Surface::ChargerBMP(f, &erreur);
        if (!s) {
            std::fprintf(stderr, "%s: %s\n", f.string().c_str(), erreur.c_str());
            continue;
        }
        QImage image(s->Largeur(), s->Hauteur(), QImage::Format_ARGB32);
        for (int y = 0; y < s->Hauteur(); ++y)
            for (int x = 0; x < s->Largeur(); ++x) {
                const uint16_t v = s->GetLockedPixel(x, y);
                const uint32_t c = ostra::Surface::VersCouleur(v);
                const bool damier = ((x / 4) + (y / 4)) % 2 == 0;
                image.setPixel(x, y, v == 0 ? (damier ? qRgb(96, 96, 104) : qRgb(128, 128, 136))
                                            : qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)));
            }
        if (image.width() > maximum || image.height() > maximum) image = image.scaled(maximum, maximum, Qt::KeepAspectRatio, Qt::FastTransformation);
        else if (zoom > 0) image = image.scaled(image.width() * zoom, image.height() * zoom);
        else if (image.width() <= 48 && image.height() <= 64) image = image.scaled(image.width() * 2, image.height() * 2);
        vignettes.push_back({fs::relative(f, racine).generic_string(), image});
    }

    // Shelf packing, left to right, rows as tall as their tallest picture.
    const int largeur = 2000, marge = 8, legende = 14;
    int x = marge, y = marge, ligne = 0;
    std::vector<QPoint> places;
    for (const auto& v : vignettes) {
        const int w = std::max(v.image.width(), 120);
        if (x + w + marge > largeur) {
            x = marge;
            y += ligne + legende + marge;
            ligne = 0;
        }
        places.emplace_back(x, y);
        x += w + marge;
        ligne = std::max(ligne, v.image.height());
    }
    const int hauteur = y + ligne + legende + marge;
    QImage planche(largeur, hauteur, QImage::Format_RGB32);
    planche.fill(qRgb(40, 40, 44));
    QPainter p(&planche);
    QFont police("Liberation Sans");
    police.setPixelSize(10);
    p.setFont(police);
    p.setPen(QColor(230, 230, 230));
    for (size_t i = 0; i < vignettes.size(); ++i) {
        p.drawImage(places[i], vignettes[i].image);
        std::string nom = vignettes[i].nom;
        if (nom.rfind("Images/", 0) == 0) nom = nom.substr(7);
        p.drawText(QRect(places[i].x(), places[i].y() + vignettes[i].image.height() + 1, std::max(vignettes[i].image.width(), 120), legende),
                   Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(nom));
    }
    p.end();
    if (!planche.save(QString::fromStdString(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%zu pictures, %d x %d\n", vignettes.size(), largeur, hauteur);
    return 0;
}
