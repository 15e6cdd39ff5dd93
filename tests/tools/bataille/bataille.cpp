// A battlefield of two armies of 20 run headless to its end by the AI and the simulation driver: each
// soldier starts attacking its opposite number, then decides by the AI like any independent character.
// Writes a text dump and a picture of the field at ticks 0 and 200 and at the end.
//
// Usage: bataille OUT_DIR [--graine N] [--max TICKS] [--soldats N]
// Files: OUT_DIR/bataille_0000.txt and .png, bataille_0200.*, bataille_fin.*; one line per soldier
// ("perso=I equipe=E vivant=0|1 x= y= vie= action= cible="), after a line "tick=T vivants=A,B".
// Prints "fin tick=T vivants=A,B vainqueur=E" (E 0 when the tick limit came first). Exit code 0 when
// the battle ended with one army standing, 1 for a bad command line, 2 when the limit came first.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "ai/ModIA.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "engine/state/NombresFlottants.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuMonde.h"

namespace {

struct Compte {
    int32_t a = 0, b = 0;
};

Compte Vivants(EtatJeu& e) {
    Compte c;
    for (const auto& p : e.Persos) {
        if (!p.Vivant()) continue;
        (p.NumeroEquipe == 1 ? c.a : c.b)++;
    }
    return c;
}

void Ecrire(EtatJeu& e, int64_t tick, const std::filesystem::path& base) {
    const Compte c = Vivants(e);
    std::ofstream f(base.string() + ".txt", std::ios::binary);
    f << "tick=" << tick << " vivants=" << c.a << ',' << c.b << '\n';
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& p = e.Persos(i);
        f << "perso=" << i << " equipe=" << p.NumeroEquipe << " vivant=" << (p.Vivant() ? 1 : 0)
          << " x=" << p.PositionX << " y=" << p.PositionY << " vie=" << ostra::EcrireReel(p.Vie)
          << " action=" << p.Action << " cible=" << p.IndicePerso << '\n';
    }

    const auto& m = *e.Monde;
    const int largeur = m.Largeur * m.LargeurCase, hauteur = m.Hauteur * m.HauteurCase;
    QImage image(largeur / 2, hauteur / 2, QImage::Format_RGB32);
    image.fill(QColor(92, 140, 70));
    QPainter peintre(&image);
    peintre.scale(0.5, 0.5);
    for (const auto& p : e.Persos) {
        const QRect r(p.PositionX, p.PositionY, p.Largeur, p.Hauteur);
        if (!p.Vivant()) {
            peintre.setPen(QPen(QColor(60, 60, 60), 3));
            peintre.drawLine(r.topLeft(), r.bottomRight());
            peintre.drawLine(r.topRight(), r.bottomLeft());
            continue;
        }
        const QColor couleur = p.NumeroEquipe == 1 ? QColor(40, 80, 220) : QColor(210, 40, 40);
        peintre.fillRect(r, couleur);
        // The life bar above the soldier.
        const double part = p.Definir_MaxVie() > 0 ? p.Vie / p.Definir_MaxVie() : 0;
        peintre.fillRect(QRect(p.PositionX, p.PositionY - 8, p.Largeur, 5), QColor(30, 30, 30));
        peintre.fillRect(QRect(p.PositionX, p.PositionY - 8, static_cast<int>(p.Largeur * part), 5), QColor(60, 230, 60));
        if (p.Action == ActionsPerso::AttaquerPerso && e.Persos.Contient(p.IndicePerso)) {
            const auto& c = e.Persos(p.IndicePerso);
            peintre.setPen(QPen(couleur.lighter(140), 1));
            peintre.drawLine(r.center(), QPoint(c.PositionX + c.Largeur / 2, c.PositionY + c.Hauteur / 2));
        }
    }
    peintre.end();
    image.save(QString::fromStdString(base.string() + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: bataille OUT_DIR [--graine N] [--max TICKS] [--soldats N]\n";
        return 1;
    }
    const std::filesystem::path dossier = argv[1];
    double graine = 1;
    int64_t maximum = 20000;
    int32_t soldats = 20;
    for (int k = 2; k + 1 < argc; k += 2) {
        const std::string o = argv[k];
        const auto n = ostra::EntierStrict(argv[k + 1]);
        if (!n || *n < 1) {
            std::cerr << "bataille: bad value for " << o << '\n';
            return 1;
        }
        if (o == "--graine")
            graine = *n;
        else if (o == "--max")
            maximum = *n;
        else if (o == "--soldats")
            soldats = std::min(*n, 200);
        else {
            std::cerr << "bataille: unknown option " << o << '\n';
            return 1;
        }
    }
    std::filesystem::create_directories(dossier);

    MondeTest m(40, 30);
    auto& e = m.Etat();
    e.AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();
    const int32_t f0 = m.Fief(), f1 = m.Fief();
    // Two armies in columns of ten, 600 pixels apart.
    for (int32_t k = 0; k < 2 * soldats; ++k) {
        const bool premiere = k < soldats;
        const int32_t j = premiere ? k : k - soldats;
        const int32_t x = (premiere ? 250 - 48 * (j / 10) : 850 + 48 * (j / 10));
        const int32_t y = 120 + 70 * (j % 10);
        auto& p = e.Persos(m.Perso(0, x, y, premiere ? f0 : f1));
        p.IA = true;
    }
    ostra::Hasard::Randomize(graine);
    ModIA::Initialiser_IA();
    for (int32_t k = 0; k < 2 * soldats; ++k)
        e.Persos(k).Attaquer_Perso(k < soldats ? k + soldats : k - soldats);

    SimulationTest sim(e);
    sim.IA = true;
    Ecrire(e, 0, dossier / "bataille_0000");
    Compte c = Vivants(e);
    while (c.a > 0 && c.b > 0 && sim.Ticks() < maximum) {
        sim.Tick();
        if (sim.Ticks() == 200) Ecrire(e, 200, dossier / "bataille_0200");
        c = Vivants(e);
    }
    Ecrire(e, sim.Ticks(), dossier / "bataille_fin");
    const int vainqueur = c.a > 0 && c.b == 0 ? 1 : (c.b > 0 && c.a == 0 ? 2 : 0);
    std::cout << "fin tick=" << sim.Ticks() << " vivants=" << c.a << ',' << c.b << " vainqueur=" << vainqueur << '\n';
    return vainqueur != 0 ? 0 : 2;
}
