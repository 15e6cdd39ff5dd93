// engine_window_grab: opens the engine window as a game does (screen settings and background of a
// program folder), moves the pointer along a script of positions through the window system's own
// mouse events, draws a cursor where the input state says the pointer is, presents each frame and
// grabs the window. Writes every grab as a PNG and checks that the window shows the back surface
// pixel for pixel with the cursor's tip exactly at each scripted position.
//   engine_window_grab [OUTPUT_FOLDER [PROGRAM_FOLDER]]
// Runs offscreen unless QT_QPA_PLATFORM says otherwise (QT_QPA_PLATFORM=xcb shows it on the desktop).
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "platform/enginewindow/FenetreMoteurQt.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/EcranMoteur.h"

namespace fs = std::filesystem;
using namespace ostra;

namespace {

// An arrow cursor, its tip at the top-left: '#' outline, '.' inside.
const char* const kFleche[] = {
    "#",          "##",         "#.#",        "#..#",       "#...#",      "#....#",     "#.....#",
    "#......#",   "#.......#",  "#........#", "#.....#####", "#..#..#",    "#.# #..#",   "##  #..#",
    "#    #..#",  "      #..#", "       ##",
};
constexpr uint16_t kContour = 0x0000;
constexpr uint16_t kInterieur = 0xFFFF;

void DessinerCurseur(Surface& s, int32_t x, int32_t y) {
    for (int32_t j = 0; j < static_cast<int32_t>(std::size(kFleche)); ++j) {
        for (int32_t i = 0; kFleche[j][i] != '\0'; ++i) {
            if (kFleche[j][i] == '#') s.SetLockedPixel(x + i, y + j, kContour);
            if (kFleche[j][i] == '.') s.SetLockedPixel(x + i, y + j, kInterieur);
        }
    }
}

uint16_t En565(QRgb c) {
    return static_cast<uint16_t>(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3));
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path sortie = argc > 1 ? fs::path(argv[1]) : fs::path("engine_window_grab");
    DefinirDossierProgramme(argc > 2 ? fs::path(argv[2]) : fs::path(OSTRA_PROGRAM_DIR_CONSTRUIT));
    QApplication application(argc, argv);
    std::error_code ec;
    fs::create_directories(sortie, ec);

    try {
        ClsPerEcran ecran;
        FenetreMoteurQt fenetre;
        EcranMoteur moteur(fenetre);
        moteur.Init(ecran);
        const Surface fond = moteur.SurfBack;
        const int32_t l = ecran.Width(), h = ecran.Height();
        std::printf("engine_window_grab: %d × %d, %s\n", l, h, ecran.Definir_ModeFenetre() ? "window" : "full screen");
        if (!ecran.Definir_ModeFenetre()) {
            std::fprintf(stderr, "engine_window_grab: the settings ask for full screen; the grab checks window mode\n");
            return 2;
        }

        const std::vector<QPoint> script = {{l / 2, h / 2}, {100, 80},       {l - 200, 120}, {l - 30, h - 40},
                                            {40, h - 60},   {l / 3, h / 3}, {0, 0},          {l - 1, h - 1}};
        int echecs = 0;
        for (size_t n = 0; n < script.size(); ++n) {
            const QPointF p = script[n];
            QMouseEvent mouvement(QEvent::MouseMove, p, fenetre.Picture1()->mapToGlobal(p), Qt::NoButton,
                                  Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(fenetre.Picture1(), &mouvement);
            fenetre.TraiterEvenements();

            const int32_t x = moteur.di.PositionX(), y = moteur.di.PositionY();
            moteur.SurfBack.BltFast(0, 0, fond, Rect{}, false);
            DessinerCurseur(moteur.SurfBack, x, y);
            moteur.Rafraichir_Ecran();

            const QImage vu = fenetre.Picture1()->grab().toImage();
            char nom[32];
            std::snprintf(nom, sizeof nom, "grab_%02zu.png", n);
            vu.save(QString::fromStdString((sortie / nom).string()));

            int differents = 0;
            for (int32_t j = 0; j < h && vu.height() == h && vu.width() == l; ++j) {
                for (int32_t i = 0; i < l; ++i) differents += En565(vu.pixel(i, j)) != moteur.SurfBack.GetLockedPixel(i, j);
            }
            const bool taille = vu.width() == l && vu.height() == h;
            const bool position = x == script[n].x() && y == script[n].y();
            const bool pointe = taille && En565(vu.pixel(x, y)) == kContour &&
                                (x + 1 >= l || y + 2 >= h || En565(vu.pixel(x + 1, y + 2)) == kInterieur);
            const bool ok = taille && position && pointe && differents == 0;
            std::printf("  %s  pointer (%4d, %4d) -> cursor (%4d, %4d)%s\n", nom, script[n].x(), script[n].y(), x, y,
                        ok ? "" : "  MISMATCH");
            if (!ok) {
                ++echecs;
                if (!taille) std::printf("    grabbed %d × %d\n", vu.width(), vu.height());
                if (differents) std::printf("    %d pixels differ from the back surface\n", differents);
            }
        }
        std::printf("engine_window_grab: %zu grabs in %s, %d mismatched\n", script.size(), sortie.string().c_str(),
                    echecs);
        ecran.Femer_Ecran(fenetre);
        fenetre.Fermer();
        return echecs == 0 ? 0 : 1;
    } catch (const ErreurFatale& e) {
        std::fprintf(stderr, "%s\n%s\n", e.Titre().c_str(), e.Texte().c_str());
        return 1;
    }
}
