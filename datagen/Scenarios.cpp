// The previews of the shipped single scenarios, shown by the set-up screen's scenario tab beside the
// description: a painted view of the scenario's setting, from above, at 320 × 240. The world a
// scenario builds is drawn anew at each game; the preview shows what its file sets for good (the sea
// and the island, the castles, the tombs, who stands where).
#include <cmath>
#include <numbers>

#include "datagen/Peinture.h"

namespace datagen {

namespace {

constexpr int kLargeur = 320, kHauteur = 240;
const char* const kDossier = "Sauvegardes/Scenarios/Francais/";

// Ground with a soft mottle, so that a flat colour does not look like a hole in the picture.
void Sol(QPainter& p, const QColor& couleur, uint32_t graine) {
    p.fillRect(QRectF(0, 0, kLargeur, kHauteur), couleur);
    Hasard h(graine);
    for (int i = 0; i < 260; ++i) {
        const double x = h.Entre(0, kLargeur), y = h.Entre(0, kHauteur), r = h.Entre(3, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(Nuance(couleur, h.Entre(0.86, 1.12)));
        p.drawEllipse(QRectF(x - r, y - r * 0.7, 2 * r, 1.4 * r));
    }
}

void ArbreScenarios(QPainter& p, double x, double y, double r) {
    Ombre(p, QRectF(x - r, y + r * 0.4, 2 * r, r * 0.8));
    ModelerEllipse(p, QRectF(x - r, y - r, 2 * r, 2 * r), QColor(34, 110, 40), 0.8);
}

// A small figure seen from above: a body and a head, in the colours of its side.
void PersonnageScenarios(QPainter& p, double x, double y, const QColor& corps, const QColor& tete) {
    Ombre(p, QRectF(x - 5, y + 3, 10, 4), 70);
    ModelerEllipse(p, QRectF(x - 4, y - 4, 8, 9), corps, 0.8);
    ModelerEllipse(p, QRectF(x - 2.5, y - 8, 5, 5), tete, 0.6);
}

void Chateau(QPainter& p, double x, double y, const QColor& pierre, const QColor& drapeau) {
    Ombre(p, QRectF(x - 26, y + 14, 52, 12));
    ModelerRect(p, QRectF(x - 22, y - 14, 44, 30), pierre, 1.0);
    for (const double dx : {-22.0, 14.0})
        for (const double dy : {-20.0, 8.0}) ModelerRect(p, QRectF(x + dx, y + dy, 8, 12), Nuance(pierre, 1.1), 1.0);
    ModelerRect(p, QRectF(x - 5, y + 4, 10, 12), QColor(60, 40, 25), 0.8);
    Trait(p, QPointF(x, y - 14), QPointF(x, y - 30), QColor(70, 60, 50), 1.5);
    ModelerPolygone(p, {{x, y - 30}, {x + 12, y - 26}, {x, y - 22}}, drapeau, 0.6);
}

void Tombe(QPainter& p, double x, double y) {
    Ombre(p, QRectF(x - 6, y + 6, 12, 4), 80);
    ModelerRect(p, QRectF(x - 4, y - 6, 8, 12), QColor(150, 150, 160), 0.8, 3);
    Trait(p, QPointF(x, y - 3), QPointF(x, y + 3), QColor(70, 70, 80), 1.0);
    Trait(p, QPointF(x - 2, y - 1), QPointF(x + 2, y - 1), QColor(70, 70, 80), 1.0);
}

QImage IleAuxTresors() {
    QImage image = Toile(kLargeur, kHauteur);
    Pinceau p(image);
    Sol(p, QColor(40, 90, 200), 11);
    // The island of the castaways (upper left) and the treasure's island (lower right), a sand bar
    // between them.
    const auto ile = [&](QRectF r) {
        ModelerEllipse(p, r.adjusted(-8, -8, 8, 8), QColor(214, 196, 130), 0);
        ModelerEllipse(p, r, QColor(70, 160, 60), 0);
    };
    ile(QRectF(18, 16, 110, 100));
    ile(QRectF(190, 124, 112, 100));
    ModelerRect(p, QRectF(90, 58, 150, 12), QColor(214, 196, 130), 0, 5);
    ModelerRect(p, QRectF(226, 58, 14, 110), QColor(214, 196, 130), 0, 5);
    Hasard h(5);
    for (int i = 0; i < 9; ++i) ArbreScenarios(p, h.Entre(30, 115), h.Entre(26, 105), h.Entre(5, 8));
    for (int i = 0; i < 9; ++i) ArbreScenarios(p, h.Entre(205, 290), h.Entre(135, 212), h.Entre(5, 8));
    // The wreck on the shore.
    ModelerPolygone(p, {{22, 118}, {62, 110}, {70, 122}, {30, 132}}, QColor(110, 70, 35), 1.0);
    Trait(p, QPointF(46, 120), QPointF(40, 96), QColor(80, 50, 25), 2.0);
    Chateau(p, 70, 62, QColor(170, 150, 120), QColor(40, 90, 220));
    // The chest and its guards.
    ModelerRect(p, QRectF(240, 166, 18, 12), QColor(150, 100, 30), 1.0, 2);
    ModelerRect(p, QRectF(240, 164, 18, 4), QColor(230, 190, 60), 0.8);
    for (int i = 0; i < 5; ++i) PersonnageScenarios(p, 226 + 12 * i, 196, QColor(225, 225, 215), QColor(245, 245, 235));
    for (int i = 0; i < 3; ++i) PersonnageScenarios(p, 96 + 12 * i, 82, QColor(40, 80, 200), QColor(230, 190, 150));
    return image;
}

QImage SiegeDeLaNecropole() {
    QImage image = Toile(kLargeur, kHauteur);
    Pinceau p(image);
    Sol(p, QColor(140, 112, 66), 23);
    // The meadows around the two castles and the road between them.
    ModelerEllipse(p, QRectF(6, 70, 90, 100), QColor(70, 150, 60), 0);
    ModelerEllipse(p, QRectF(224, 70, 90, 100), QColor(85, 110, 70), 0);
    ModelerRect(p, QRectF(60, 112, 200, 10), QColor(200, 180, 120), 0.6, 3);
    Hasard h(7);
    for (int i = 0; i < 8; ++i) ArbreScenarios(p, h.Entre(10, 300), h.Entre(10, 55), h.Entre(5, 8));
    for (int i = 0; i < 8; ++i) ArbreScenarios(p, h.Entre(10, 300), h.Entre(190, 232), h.Entre(5, 8));
    Chateau(p, 44, 116, QColor(175, 160, 130), QColor(40, 90, 220));
    Chateau(p, 276, 116, QColor(90, 85, 95), QColor(120, 30, 140));
    const QPointF tombes[] = {{236, 84}, {254, 152}, {300, 160}, {228, 150}};
    for (const QPointF& t : tombes) Tombe(p, t.x(), t.y());
    // The squad on the march, the skeletons at the gate.
    PersonnageScenarios(p, 100, 128, QColor(40, 80, 200), QColor(230, 190, 150));
    for (int i = 0; i < 5; ++i) PersonnageScenarios(p, 116 + 10 * (i % 3), 100 + 14 * (i / 3), QColor(50, 90, 190), QColor(230, 190, 150));
    for (int i = 0; i < 6; ++i) PersonnageScenarios(p, 232 + 10 * (i % 3), 126 + 14 * (i / 3), QColor(225, 225, 215), QColor(245, 245, 235));
    return image;
}

}  // namespace

std::vector<FichierGenere> GenererApercusScenarios() {
    std::vector<FichierGenere> fichiers;
    Ajouter(fichiers, std::string(kDossier) + "Ile aux tresors.bmp", IleAuxTresors());
    Ajouter(fichiers, std::string(kDossier) + "Siege de la necropole.bmp", SiegeDeLaNecropole());
    return fichiers;
}

}  // namespace datagen
