// The pictures of things that stand on the map: buildings, castles, deposits, treasure piles, decors,
// visual effects, and the icons and building buttons of the interface that show them.
#include <cmath>
#include <numbers>
#include <tuple>

#include "datagen/ImagesDessins.h"
#include "datagen/NomsImages.h"

namespace datagen {

namespace {

constexpr double Pi = std::numbers::pi;

std::string Chemin(const char* dossier, const std::string& nom) { return std::string("Images/") + dossier + "/" + nom + ".bmp"; }

// ---- Castles

void Creneaux(QPainter& p, double x, double y, double largeur, const QColor& c) {
    // About one merlon per 7 px, and at least two on a narrow wall. A width of 30 gives 4 merlons,
    // 7.5 px apart and 4.5 px wide. They stand on y, so callers pass the top edge of the wall.
    const int n = std::max(2, static_cast<int>(largeur / 7));
    for (int i = 0; i < n; ++i) ModelerRect(p, {x + i * largeur / n, y - 4, largeur / n * 0.6, 4}, c, 0.8);
}

// A null toit means an open top with merlons; otherwise the roof is a triangle that overhangs 3 px
// on both sides and rises 1.1 times the tower's width. Both go above r, so the caller must leave
// room there, and code that puts a flag on the tip has to repeat the 1.1.
void Tour(QPainter& p, QRectF r, const QColor& pierre, const QColor* toit, bool fenetreAllumee) {
    ModelerRect(p, r, pierre, 1.0);
    if (toit) {
        ModelerPolygone(p, {{r.left() - 3, r.top()}, {r.center().x(), r.top() - r.width() * 1.1}, {r.right() + 3, r.top()}}, *toit, 1.0);
    } else {
        Creneaux(p, r.left(), r.top(), r.width(), pierre);
    }
    ModelerRect(p, {r.center().x() - 2, r.top() + r.height() * 0.25, 4, 7}, fenetreAllumee ? QColor(255, 210, 100) : QColor(40, 36, 34), 0.6);
}

// pied is the bottom of the pole. The pole is 14 px high and the cloth 10 px long whatever the
// size of the castle, so flags do not scale with w and h.
void Drapeau(QPainter& p, QPointF pied, const QColor& c) {
    Trait(p, pied, {pied.x(), pied.y() - 14}, QColor(80, 60, 40), 1.2);
    ModelerPolygone(p, {{pied.x(), pied.y() - 14}, {pied.x() + 10, pied.y() - 11}, {pied.x(), pied.y() - 8}}, c, 0.6);
}

// Paints from back to front, since later shapes cover earlier ones. epoque 0 is a separate timber
// drawing that returns early; 1 and 2 share the stone code below and differ in proportions,
// colour, roofs and the two extra flags.
void ChateauRoyaume(QPainter& p, int w, int h, int epoque) {
    // Ground line, a little above the bottom edge to leave space for the shadow. Heights are
    // measured upward from it, so they are subtracted.
    const double gy = h * 0.94;
    Ombre(p, QRectF(w * 0.04, gy - h * 0.1, w * 0.92, h * 0.12), 80);
    const QColor bleu(50, 80, 170);
    if (epoque == 0) {
        // A wooden palisade around a timber hall and a watchtower.
        const QColor bois(150, 104, 60);
        ModelerRect(p, {w * 0.3, gy - h * 0.42, w * 0.4, h * 0.3}, QColor(170, 130, 84), 1);
        ModelerPolygone(p, {{w * 0.27, gy - h * 0.42}, {w * 0.5, gy - h * 0.6}, {w * 0.73, gy - h * 0.42}}, QColor(120, 90, 60), 1);
        ModelerRect(p, {w * 0.72, gy - h * 0.7, w * 0.12, h * 0.6}, bois, 1);
        ModelerPolygone(p, {{w * 0.7, gy - h * 0.7}, {w * 0.78, gy - h * 0.8}, {w * 0.86, gy - h * 0.7}}, QColor(110, 80, 50), 1);
        for (int i = 0; i < 22; ++i) {
            const double x = w * 0.05 + i * w * 0.9 / 22;
            // Stakes 9 to 12 are left out to open the palisade from about 0.42 w to 0.58 w, around
            // the door drawn below at 0.45 w to 0.55 w. Changing the number of stakes moves this
            // gap.
            if (i >= 9 && i <= 12) continue;
            ModelerPolygone(p, {{x, gy}, {x, gy - h * 0.2}, {x + w * 0.02, gy - h * 0.23}, {x + w * 0.04, gy - h * 0.2}, {x + w * 0.04, gy}}, i % 2 ? bois : Nuance(bois, 1.1), 0.7);
        }
        ModelerRect(p, {w * 0.45, gy - h * 0.2, w * 0.1, h * 0.2}, QColor(60, 40, 26), 1);
        Drapeau(p, {w * 0.78, gy - h * 0.8}, bleu);
        return;
    }
    const QColor pierre = epoque == 1 ? QColor(170, 164, 150) : QColor(200, 196, 186);
    // Height of the wall as a fraction of h. The wall, its courses, the side towers and their
    // flags are all derived from it.
    const double mur = epoque == 1 ? 0.26 : 0.32;
    // Keep behind the walls.
    const QRectF donjon(w * 0.34, gy - h * (epoque == 1 ? 0.7 : 0.8), w * 0.32, h * (epoque == 1 ? 0.5 : 0.6));
    Tour(p, donjon, Nuance(pierre, 0.95), epoque == 2 ? &bleu : nullptr, true);
    ModelerRect(p, {w * 0.08, gy - h * mur, w * 0.84, h * mur}, pierre, 1.0);
    Creneaux(p, w * 0.08, gy - h * mur, w * 0.84, pierre);
    for (int r = 1; r < 4; ++r) Trait(p, {w * 0.09, gy - h * mur * r / 4}, {w * 0.91, gy - h * mur * r / 4}, Nuance(pierre, 0.8), 0.6);
    const double tw = w * (epoque == 1 ? 0.14 : 0.16);
    // x names the outer edge of the tower. For 0.98 the width is subtracted, so the right tower
    // ends at 0.98 w just as the left one starts at 0.02 w. Both rise 0.2 h above the wall.
    for (double x : {0.02, 0.98}) Tour(p, QRectF(w * x - (x > 0.5 ? tw : 0), gy - h * (mur + 0.2), tw, h * (mur + 0.2)), pierre, epoque == 2 ? &bleu : nullptr, false);
    // Gate.
    QPainterPath porte;
    const QRectF g(w * 0.43, gy - h * 0.18, w * 0.14, h * 0.18);
    porte.moveTo(g.left(), g.bottom());
    porte.lineTo(g.left(), g.top() + g.width() / 2);
    // Qt angles run counter-clockwise from three o'clock, so starting at 180 and sweeping -180
    // goes from the left side over the top to the right. The square box makes a true half circle,
    // and it begins where the line before it ends, at half the width below the top.
    porte.arcTo(QRectF(g.left(), g.top(), g.width(), g.width()), 180, -180);
    porte.lineTo(g.right(), g.bottom());
    porte.closeSubpath();
    Modeler(p, porte, QColor(90, 60, 34), 1);
    for (int i = 1; i < 4; ++i) Trait(p, {g.left() + g.width() * i / 4, g.top() + 4}, {g.left() + g.width() * i / 4, g.bottom()}, QColor(50, 40, 30), 0.8);
    // Puts the foot of the pole on the highest point of the keep: the roof tip, 1.1 widths up as
    // in Tour, or the top of the 4 px merlons when there is no roof. A change to either shape must
    // be repeated here.
    Drapeau(p, {w * 0.5, donjon.top() - (epoque == 2 ? donjon.width() * 1.1 : 4)}, bleu);
    if (epoque == 2) {
        // The same roof tip computation for the side towers: wall height plus 0.2 h, plus 1.1
        // times the tower width, centred on the tower.
        Drapeau(p, {w * 0.02 + tw / 2, gy - h * (mur + 0.2) - tw * 1.1}, QColor(220, 190, 60));
        Drapeau(p, {w * 0.98 - tw / 2, gy - h * (mur + 0.2) - tw * 1.1}, QColor(220, 190, 60));
    }
}

// A boulder outline, lighter patches on it, then the cave mouth over both, and finally the eyes
// and bones. The cave must come after the patches, or they could cover its edge.
void Tanniere(QPainter& p, int w, int h) {
    const double gy = h * 0.94;
    Ombre(p, QRectF(w * 0.04, gy - h * 0.12, w * 0.92, h * 0.14), 80);
    QPainterPath roc;
    roc.moveTo(w * 0.02, gy);
    roc.cubicTo(w * 0.05, h * 0.2, w * 0.45, h * 0.02, w * 0.6, h * 0.12);
    roc.cubicTo(w * 0.8, h * 0.05, w * 1.0, h * 0.4, w * 0.98, gy);
    roc.closeSubpath();
    Modeler(p, roc, QColor(110, 100, 90), 1.2);
    // x and y place the patch and r sizes it, all as fractions of the cell. Writing std::tuple on
    // the first entry fixes the element type, which lets the others be plain braces.
    for (auto [x, y, r] : {std::tuple{0.2, 0.4, 0.12}, {0.7, 0.3, 0.14}, {0.8, 0.65, 0.1}})
        ModelerEllipse(p, {w * x, h * y, w * r, h * r * 0.8}, QColor(130, 120, 108), 0.8);
    QPainterPath grotte;
    grotte.moveTo(w * 0.3, gy);
    // A cubic curve does not reach its control points: with both at 0.35 h and the ends at 0.94 h,
    // the arch peaks near 0.5 h. The eyes at 0.62 h therefore fall inside the dark opening.
    grotte.cubicTo(w * 0.3, h * 0.35, w * 0.7, h * 0.35, w * 0.7, gy);
    grotte.closeSubpath();
    Modeler(p, grotte, QColor(26, 22, 22), 1);
    ModelerEllipse(p, {w * 0.42, h * 0.62, 4, 3}, QColor(240, 200, 40), 0);
    ModelerEllipse(p, {w * 0.53, h * 0.62, 4, 3}, QColor(240, 200, 40), 0);
    // Three bones in front of the lair, each a shaft with a knob at both ends. Their spacing
    // follows w, but their size is fixed in pixels.
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.15 + 0.3 * i), y = gy - 3;
        Trait(p, {x, y}, {x + 9, y - 3}, QColor(236, 230, 210), 2);
        ModelerEllipse(p, {x - 2, y - 2, 4, 4}, QColor(236, 230, 210), 0.5);
        ModelerEllipse(p, {x + 8, y - 5, 4, 4}, QColor(236, 230, 210), 0.5);
    }
}

void Necropole(QPainter& p, int w, int h) {
    const double gy = h * 0.94;
    Ombre(p, QRectF(w * 0.04, gy - h * 0.12, w * 0.92, h * 0.14), 80);
    const QColor pierre(120, 116, 130), violet(150, 80, 200);
    ModelerRect(p, {w * 0.28, gy - h * 0.5, w * 0.44, h * 0.5}, pierre, 1);
    ModelerPolygone(p, {{w * 0.24, gy - h * 0.5}, {w * 0.5, gy - h * 0.78}, {w * 0.76, gy - h * 0.5}}, Nuance(pierre, 0.8), 1);
    for (double x : {0.3, 0.66}) ModelerRect(p, {w * x, gy - h * 0.48, w * 0.04, h * 0.48}, Nuance(pierre, 1.2), 0.8);
    QPainterPath porte;
    porte.addRoundedRect(QRectF(w * 0.43, gy - h * 0.3, w * 0.14, h * 0.3), 6, 6);
    Modeler(p, porte, QColor(40, 20, 50), 1);
    // The outer stop has alpha 0, and a radial gradient continues with its last colour beyond its
    // radius. The light thus fades out at 0.08 w from the centre, even where the ellipse is taller
    // than that.
    QRadialGradient lueur(QPointF(w * 0.5, gy - h * 0.12), w * 0.08);
    lueur.setColorAt(0, QColor(200, 140, 255, 220));
    lueur.setColorAt(1, QColor(120, 40, 180, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(lueur);
    p.drawEllipse(QPointF(w * 0.5, gy - h * 0.12), w * 0.08, h * 0.1);
    p.restore();
    // The post starts below the gable's tip, which is at 0.78 h above the ground, and ends above
    // it, so the cross looks planted in the roof.
    Trait(p, {w * 0.5, gy - h * 0.86}, {w * 0.5, gy - h * 0.74}, Nuance(pierre, 0.6), 2);
    Trait(p, {w * 0.46, gy - h * 0.82}, {w * 0.54, gy - h * 0.82}, Nuance(pierre, 0.6), 2);
    // Graves around the crypt.
    for (int i = 0; i < 6; ++i) {
        // Graves 0 to 2 start at 0.04 w, 0.115 w and 0.19 w, and 3 to 5 at 0.76 w, 0.835 w and
        // 0.91 w, which leaves the middle to the crypt. Odd ones stand 8 px higher, for a second
        // row.
        const double x = i < 3 ? w * (0.04 + 0.075 * i) : w * (0.76 + 0.075 * (i - 3)), y = gy - (i % 2) * 8;
        QPainterPath t;
        t.addRoundedRect(QRectF(x, y - 14, 9, 14), 4, 4);
        Modeler(p, t, Nuance(pierre, 1.1), 0.8);
        Trait(p, {x + 4.5, y - 11}, {x + 4.5, y - 5}, Nuance(pierre, 0.6), 1);
    }
    ModelerEllipse(p, {w * 0.08, gy - h * 0.36, 5, 5}, violet, 0);
    ModelerEllipse(p, {w * 0.88, gy - h * 0.4, 5, 5}, violet, 0);
}

void Campement(QPainter& p, int w, int h) {
    const double gy = h * 0.94;
    Ombre(p, QRectF(w * 0.04, gy - h * 0.12, w * 0.92, h * 0.14), 80);
    const QColor peau(150, 120, 80);
    // Left edge, width and height of a tent, as fractions of the cell. The tallest is listed last
    // because it overlaps both others and has to be painted over them.
    for (auto [x, l, ht] : {std::tuple{0.08, 0.3, 0.45}, {0.6, 0.32, 0.5}, {0.32, 0.36, 0.62}}) {
        // The range test picks out the middle tent, the one at 0.32, to give it another shade. If
        // that x moves out of 0.3 to 0.4, the tent takes the common colour.
        ModelerPolygone(p, {{w * x, gy}, {w * (x + l / 2), gy - h * ht}, {w * (x + l), gy}}, x > 0.3 && x < 0.4 ? Nuance(peau, 1.1) : peau, 1.2);
        ModelerPolygone(p, {{w * (x + l / 2 - 0.04), gy}, {w * (x + l / 2), gy - h * ht * 0.45}, {w * (x + l / 2 + 0.04), gy}}, QColor(40, 30, 24), 0.8);
        Trait(p, {w * (x + l / 2), gy - h * ht}, {w * (x + l / 2 - 0.03), gy - h * ht - 6}, QColor(90, 60, 30), 1.5);
        Trait(p, {w * (x + l / 2), gy - h * ht}, {w * (x + l / 2 + 0.03), gy - h * ht - 6}, QColor(90, 60, 30), 1.5);
    }
    // Totem with a painted skull and a spiked fence.
    ModelerRect(p, {w * 0.93, gy - h * 0.6, 7, h * 0.6}, QColor(120, 80, 40), 1);
    ModelerEllipse(p, {w * 0.93 - 1, gy - h * 0.66, 9, 9}, QColor(230, 226, 200), 0.8);
    ModelerEllipse(p, {w * 0.93 + 1, gy - h * 0.63, 2, 2}, QColor(200, 30, 30), 0);
    ModelerEllipse(p, {w * 0.93 + 4, gy - h * 0.63, 2, 2}, QColor(200, 30, 30), 0);
    for (int i = 0; i < 12; ++i) {
        // The step is 5 px and not a fraction of w, so the twelve stakes cover 58 px from 0.02 w
        // in a cell of any width.
        const double x = w * 0.02 + i * 5;
        ModelerPolygone(p, {{x, gy}, {x + 1.5, gy - 12}, {x + 3, gy}}, QColor(140, 100, 60), 0.6);
    }
    // Two crossed logs and a flame. They are painted last since they stand in front of the middle
    // tent, which spans 0.32 w to 0.68 w.
    Trait(p, {w * 0.5, gy - 2}, {w * 0.56, gy - 6}, QColor(90, 60, 30), 2);
    Trait(p, {w * 0.56, gy - 2}, {w * 0.5, gy - 6}, QColor(90, 60, 30), 2);
    ModelerEllipse(p, {w * 0.51, gy - 12, 6, 8}, QColor(250, 160, 40), 0.6);
}

// Draws one cell with its origin at the top left. Names are compared exactly, and an unknown one
// falls through to the camp, so a new castle in the Chateaux table also needs a branch here.
// epoque matters for "Royaume" alone; the others look the same in any row.
void DessinerChateau(QPainter& p, const std::string& nom, int w, int h, int epoque) {
    if (nom == "Royaume") {
        ChateauRoyaume(p, w, h, epoque);
    } else if (nom == "Tanniere") {
        Tanniere(p, w, h);
    } else if (nom == "Necropole") {
        Necropole(p, w, h);
    } else {
        Campement(p, w, h);
    }
}

// ---- Deposits, treasures, decors

void Arbre(QPainter& p, double x, double y, double t, const QColor& feuillage) {
    // (x, y) is the foot of the trunk and t the scale. The highlight reaches 1.3 t above the foot,
    // so a tree with t = 14 standing at y = 26 tops out at about 7.8.
    Trait(p, {x, y}, {x, y - t * 0.6}, QColor(100, 66, 36), t * 0.18);
    ModelerEllipse(p, {x - t * 0.45, y - t * 1.2, t * 0.9, t * 0.8}, feuillage, 1);
    ModelerEllipse(p, {x - t * 0.3, y - t * 1.3, t * 0.45, t * 0.4}, Nuance(feuillage, 1.25), 0);
}

// Draws one deposit in fixed pixel coordinates for a 32 by 32 cell. The caller sets no clip, so
// shapes that stray far from the cell would land on the neighbouring deposit in the sheet.
void DessinerDepot(QPainter& p, int type) {
    Ombre(p, {3, 22, 26, 9}, 70);
    switch (type) {
        case 0:  // forest
            Arbre(p, 9, 26, 14, QColor(40, 120, 50));
            Arbre(p, 23, 27, 15, QColor(50, 130, 56));
            Arbre(p, 16, 22, 17, QColor(34, 110, 46));
            break;
        case 1:  // rocks
            ModelerPolygone(p, {{3, 28}, {6, 16}, {14, 12}, {19, 18}, {17, 29}}, QColor(150, 148, 144), 1);
            ModelerPolygone(p, {{13, 29}, {17, 9}, {25, 6}, {30, 16}, {29, 29}}, QColor(176, 172, 166), 1);
            Trait(p, {20, 12}, {23, 22}, QColor(120, 118, 114), 0.8);
            break;
        case 2:  // berry bush
            ModelerEllipse(p, {3, 10, 26, 20}, QColor(50, 130, 60), 1);
            ModelerEllipse(p, {6, 8, 14, 12}, QColor(70, 150, 70), 0);
            // The first pair is written with 8.0 and 16.0 so that the element type is a pair of
            // doubles; integers there would make the type of the whole list integer pairs.
            for (auto [x, y] : {std::pair{8.0, 16.0}, {14.0, 21.0}, {20.0, 14.0}, {23.0, 22.0}, {11.0, 24.0}, {17.0, 11.0}})
                ModelerEllipse(p, {x, y, 4, 4}, QColor(200, 30, 70), 0.6);
            break;
        case 3:  // ore vein
            ModelerPolygone(p, {{2, 29}, {5, 15}, {13, 8}, {24, 8}, {30, 17}, {29, 29}}, QColor(100, 90, 84), 1);
            for (auto [x, y] : {std::pair{9.0, 15.0}, {17.0, 12.0}, {22.0, 19.0}, {12.0, 22.0}, {20.0, 25.0}})
                ModelerPolygone(p, {{x, y}, {x + 3, y - 2}, {x + 5, y + 1}, {x + 2, y + 3}}, QColor(226, 140, 70), 0.5);
            Trait(p, {6, 20}, {27, 14}, QColor(210, 190, 120), 0.8);
            break;
        default:  // wild herbs
            for (int k = 0; k < 7; ++k) {
                // a is the lean of the blade, zero for the middle one. For k = 0 it is -0.54,
                // which moves the tip about 5 px to the left and puts it at y = 15 instead of 9,
                // so the tuft fans out and is highest in the centre.
                const double x = 5 + k * 3.5, a = (k - 3) * 0.18;
                QPainterPath f;
                f.moveTo(x, 29);
                // One curve goes up to the tip and the next comes back to the foot. Their control
                // points lie 3 px to either side of the middle line, which gives the blade its
                // width.
                f.quadTo(x + 5 * std::sin(a) + 3, 20, x + 10 * std::sin(a), 9 + std::abs(k - 3) * 2);
                f.quadTo(x + 5 * std::sin(a) - 3, 20, x, 29);
                Modeler(p, f, QColor(80 + 10 * k, 170, 80), 0.7);
            }
            ModelerEllipse(p, {7, 8, 5, 5}, QColor(200, 120, 230), 0.6);
            ModelerEllipse(p, {20, 6, 5, 5}, QColor(250, 240, 120), 0.6);
            break;
    }
}

// Draws one treasure in a 26 by 26 cell, again without a clip from the caller. Types 0 to 2 are
// coins, a bag and a closed chest; 3 and above share the open chest heaped with gold.
void DessinerTresor(QPainter& p, int type) {
    Ombre(p, {2, 18, 22, 7}, 70);
    const QColor or_(232, 186, 48);
    if (type == 0) {
        for (auto [x, y] : {std::pair{5.0, 17.0}, {12.0, 18.0}, {9.0, 14.0}}) ModelerEllipse(p, {x, y, 9, 5}, or_, 0.8);
    } else if (type == 1) {
        QPainterPath b;
        b.moveTo(9, 8);
        b.cubicTo(1, 12, 2, 23, 13, 23);
        b.cubicTo(24, 23, 25, 12, 17, 8);
        b.closeSubpath();
        Modeler(p, b, QColor(150, 100, 60), 1);
        Trait(p, {9, 8}, {17, 8}, QColor(90, 60, 30), 2);
        ModelerEllipse(p, {10, 3, 6, 6}, QColor(150, 100, 60), 0.8);
        ModelerEllipse(p, {16, 19, 8, 4}, or_, 0.6);
    } else if (type == 2) {
        ModelerRect(p, {3, 11, 20, 12}, QColor(140, 90, 50), 1, 1);
        // The lid reaches down to y = 13 and the body starts at y = 11, so the lid has to be
        // painted second. The band and the lock then cover the joint.
        ModelerRect(p, {3, 6, 20, 7}, QColor(170, 110, 60), 1, 3);
        Trait(p, {3, 12}, {23, 12}, or_, 1.5);
        ModelerRect(p, {11, 11, 4, 5}, or_, 0.6);
    } else {
        ModelerRect(p, {2, 12, 22, 12}, QColor(120, 70, 40), 1, 1);
        QPainterPath tas;
        tas.moveTo(2, 13);
        // The curve peaks near y = 4.75, not at the control height of 2. Its foot at y = 13 lies
        // just inside the box, so no gap shows between the gold and the chest.
        tas.cubicTo(5, 2, 21, 2, 24, 13);
        tas.closeSubpath();
        Modeler(p, tas, or_, 1);
        ModelerEllipse(p, {8, 6, 4, 4}, QColor(210, 30, 60), 0.5);
        ModelerEllipse(p, {15, 7, 4, 4}, QColor(40, 150, 220), 0.5);
        Trait(p, {2, 18}, {24, 18}, Nuance(or_, 0.8), 1.5);
    }
}

// The pictures use fixed coordinates and take no account of w and h, so a size changed in the
// Decors table does not rescale them. An unknown name gives the heap of stones, which reaches x =
// 45.
void DessinerDecor(QPainter& p, const std::string& nom, int w, int h) {
    const QColor os(234, 228, 206);
    if (nom == "Tombe") {
        ModelerEllipse(p, {5, 21, 22, 9}, QColor(110, 84, 56), 1);
        QPainterPath s;
        s.addRoundedRect(QRectF(10, 4, 12, 20), 6, 6);
        Modeler(p, s, QColor(160, 160, 166), 1);
        Trait(p, {16, 8}, {16, 17}, QColor(90, 90, 96), 1.4);
        Trait(p, {13, 11}, {19, 11}, QColor(90, 90, 96), 1.4);
    } else if (nom == "Ossements") {
        ModelerEllipse(p, {6, 10, 11, 10}, os, 1);
        ModelerEllipse(p, {8, 13, 3, 3}, QColor(40, 36, 30), 0);
        ModelerEllipse(p, {12, 13, 3, 3}, QColor(40, 36, 30), 0);
        for (auto [a, b] : {std::pair{QPointF(14, 25), QPointF(27, 19)}, {QPointF(6, 26), QPointF(18, 28)}}) {
            // The first pass is 3.2 px wide in another shade and the second 2 px wide in bone
            // colour, which leaves an outline of 0.6 px on both sides.
            Trait(p, a, b, Nuance(os, 0.5), 3.2);
            Trait(p, a, b, os, 2);
            ModelerEllipse(p, {a.x() - 2, a.y() - 2, 4, 4}, os, 0.5);
            ModelerEllipse(p, {b.x() - 2, b.y() - 2, 4, 4}, os, 0.5);
        }
    } else if (nom == "Poussiere") {
        Hasard hasard(77);
        for (int i = 0; i < 40; ++i) {
            const double a = hasard.Entre(0, 2 * Pi), r = hasard.Entre(0, 11);
            // The offsets are scaled by 1.2 across and 0.5 down, so a speck at radius 11 lies up
            // to 13.2 px sideways but 5.5 px vertically. That flattens the disc into a patch lying
            // on the ground.
            ModelerEllipse(p, {16 + r * std::cos(a) * 1.2, 22 + r * std::sin(a) * 0.5, 2, 2}, Nuance(os, hasard.Entre(0.7, 1.0)), 0);
        }
    } else {
        // x, y and size of the stones, from the back row to the front one. The red part of the
        // colour comes from x, so the stone at 16 gets 166 and the one at 30 gets 150, which tells
        // neighbours apart without random numbers.
        for (auto [x, y, r] : {std::tuple{4.0, 18.0, 12.0}, {16.0, 14.0, 15.0}, {30.0, 17.0, 13.0}, {12.0, 22.0, 8.0}, {26.0, 23.0, 9.0}, {37.0, 22.0, 8.0}})
            ModelerPolygone(p, {{x, y + r * 0.6}, {x + r * 0.1, y + r * 0.1}, {x + r * 0.5, y - r * 0.2}, {x + r, y + r * 0.2}, {x + r, y + r * 0.6}},
                            QColor(150 + static_cast<int>(x) % 30, 146, 138), 1);
        (void)w;
        (void)h;
    }
}

// ---- Visual effects

void Eclats(QPainter& p, QPointF c, int n, double r, double t, const QColor& couleur, double taille) {
    for (int i = 0; i < n; ++i) {
        // Shards are spread evenly, 60 degrees apart when n is 6. The 0.3 radian offset keeps the
        // pattern from starting exactly on the horizontal axis.
        const double a = 2 * Pi * i / n + 0.3;
        // t moves the shard from the centre at 0 to distance r at 1.
        const QPointF q(c.x() + std::cos(a) * r * t, c.y() + std::sin(a) * r * t);
        QColor cc = couleur;
        cc.setAlpha(255);
        ModelerEllipse(p, {q.x() - taille / 2, q.y() - taille / 2, taille, taille}, cc, 0);
    }
}

// r is half the width; the height is 0.6 of that, so the ring seems to lie on the ground. The
// first pass is 1.5 px wider in another shade and leaves a rim of 0.75 px on both sides of the
// second. save and restore keep the pen and brush changes from the caller.
void Anneau(QPainter& p, QPointF c, double r, double epaisseur, const QColor& couleur) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Nuance(couleur, 0.6), epaisseur + 1.5));
    p.drawEllipse(c, r, r * 0.6);
    p.setPen(QPen(couleur, epaisseur));
    p.drawEllipse(c, r, r * 0.6);
    p.restore();
}

void Boule(QPainter& p, QPointF c, double r, const QColor& coeur, const QColor& bord) {
    QRadialGradient g(c, r);
    g.setColorAt(0, coeur);
    g.setColorAt(0.6, bord);
    g.setColorAt(1, Nuance(bord, 0.7));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

void Etincelle(QPainter& p, QPointF c, double r, const QColor& couleur) {
    std::vector<QPointF> pts;
    for (int i = 0; i < 8; ++i) {
        // Even points lie at the full radius on the axes and odd ones at 0.3 r on the diagonals,
        // which gives a star with four tips.
        const double a = i * Pi / 4, rr = i % 2 ? r * 0.3 : r;
        pts.push_back({c.x() + rr * std::cos(a), c.y() + rr * std::sin(a)});
    }
    ModelerPolygone(p, pts, couleur, 0.6);
}

// Draws step etape of n in a w by h cell at the origin. Everything is computed from the step, with
// nothing carried over from the previous one, so steps can be drawn in any order. n must be above
// zero, and an unknown name leaves the cell empty.
void DessinerEffet(QPainter& p, const std::string& nom, int w, int h, int etape, int n) {
    // The half step takes the middle of the interval, so t stays strictly between 0 and 1. With 8
    // steps it runs from 0.0625 to 0.9375.
    const double t = (etape + 0.5) / n;  // 0 .. 1 through the effect
    const QPointF c(w / 2.0, h / 2.0);
    // The seed depends on the length of the name and not on etape, so the draws repeat at each
    // step and a piece of debris keeps its direction and speed through the animation.
    // "Destruction" gives 11 * 131 + 7 = 1448.
    Hasard hasard(static_cast<uint32_t>(nom.size() * 131 + 7));
    if (nom == "Coup") {
        Etincelle(p, c, w * 0.15 + w * 0.3 * t, QColor(255, 240 - static_cast<int>(100 * t), 120));
        Eclats(p, c, 6, w * 0.45, t, QColor(230, 40, 30), 3);
    } else if (nom == "Clic") {
        // The ring widens from 0.1 w towards 0.45 w while its line thins from 3 px towards 1 px.
        // The star below accompanies the first three steps only.
        Anneau(p, c, w * (0.1 + 0.35 * t), 2.0 * (1 - t) + 1, QColor(255, 230, 120));
        if (etape < 3) Etincelle(p, c, w * 0.18 * (1 - t), QColor(255, 255, 220));
    } else if (nom == "Feu" || nom == "Explosion") {
        const bool explosion = nom == "Explosion";
        const int flammes = explosion ? 9 : 6;
        for (int i = 0; i < flammes; ++i) {
            // A fire is a row of six flames from 0.18 w to 0.82 w; dividing by flammes - 1 puts
            // the last one exactly on the right end. An explosion sends nine flames outward, 0.7
            // radian apart, which makes nearly a full turn.
            const double x = explosion ? c.x() + std::cos(i * 0.7) * w * 0.35 * t : w * (0.18 + 0.64 * i / (flammes - 1));
            const double y = explosion ? c.y() + std::sin(i * 0.7) * h * 0.35 * t : h * 0.8;
            // Fire flames flicker between 0.3 h and 0.55 h, with i in the phase so that neighbours
            // differ. Explosion flames shrink from 0.36 h towards 0.06 h; 1.2 instead of 1 keeps
            // them from vanishing at the end.
            const double ht = explosion ? h * 0.3 * (1.2 - t) : h * (0.3 + 0.25 * std::abs(std::sin(etape * 1.3 + i * 1.7)));
            QPainterPath f;
            f.moveTo(x, y - ht);
            f.cubicTo(x + ht * 0.45, y - ht * 0.4, x + ht * 0.35, y, x, y);
            f.cubicTo(x - ht * 0.35, y, x - ht * 0.45, y - ht * 0.4, x, y - ht);
            Modeler(p, f, QColor(240, 110, 20), 0.6);
            // The inner flame shares the foot of the outer one and has 0.6 of its height, so it
            // must be painted second to show.
            QPainterPath g;
            g.moveTo(x, y - ht * 0.6);
            g.cubicTo(x + ht * 0.2, y - ht * 0.3, x + ht * 0.2, y, x, y);
            g.cubicTo(x - ht * 0.2, y, x - ht * 0.2, y - ht * 0.3, x, y - ht * 0.6);
            Modeler(p, g, QColor(255, 230, 110), 0);
        }
        if (explosion) Boule(p, c, w * 0.3 * (1 - t) + 2, QColor(255, 255, 220), QColor(255, 150, 40));
    } else if (nom == "Destruction" || nom == "Effondrement") {
        // Dust cloud and flying debris.
        for (int i = 0; i < 9; ++i) {
            // Nine puffs on a growing circle. The absolute value of the sine folds the lower half
            // upward, so the centre of a puff does not sink below 0.75 h.
            const double a = i * 0.7 + 0.2, r = w * (0.12 + 0.3 * t);
            QColor poussiere(150, 136, 116, 255);
            ModelerEllipse(p, {c.x() + std::cos(a) * r - w * 0.12, h * 0.75 - std::abs(std::sin(a)) * r * 0.7 - w * 0.1, w * 0.24, w * 0.2}, Nuance(poussiere, 1.0 + 0.1 * (i % 3)), 0);
        }
        for (int i = 0; i < 8; ++i) {
            // y grows downward, so negative angles point up: the range is 18 to 162 degrees above
            // the horizontal. The angle is drawn before the speed, and adding or swapping draws
            // changes all the debris that follows.
            const double a = -Pi * (0.1 + 0.8 * hasard.Uniforme()), v = w * 0.5 * hasard.Entre(0.5, 1);
            // Straight flight plus a fall that grows with t squared, which bends the path into an
            // arc.
            const double x = c.x() + std::cos(a) * v * t, y = h * 0.7 + std::sin(a) * v * t + h * 0.6 * t * t;
            ModelerRect(p, {x, y, 5, 4}, i % 2 ? QColor(150, 100, 60) : QColor(150, 146, 140), 0.6);
        }
    } else if (nom == "NouvelObjectif") {
        for (int k = 0; k < 2; ++k) {
            std::vector<QPointF> pts;
            // The outer radius swells from 0.2 w to 0.4 w at half time and shrinks back. The
            // second star is 0.6 of that size and is painted over the first as a bright core.
            const double r1 = w * (0.2 + 0.2 * std::abs(std::sin(t * Pi))) * (k ? 0.6 : 1), r2 = r1 * 0.45;
            for (int i = 0; i < 10; ++i) {
                // Ten points, 36 degrees apart and alternating between r1 and r2, make five tips.
                // -Pi / 2 starts with a tip pointing up, and t * Pi turns the star by half a turn
                // over the effect.
                const double a = t * Pi + i * Pi / 5 - Pi / 2;
                const double r = i % 2 ? r2 : r1;
                pts.push_back({c.x() + r * std::cos(a), c.y() + r * std::sin(a)});
            }
            ModelerPolygone(p, pts, k ? QColor(255, 250, 200) : QColor(250, 200, 40), 1);
        }
    } else if (nom == "DureeRestante" || nom == "DureeRestante2") {
        // A clock hand sweeping over a translucent dial: the recharge of an object.
        const QColor couleur = nom == "DureeRestante" ? QColor(40, 40, 60) : QColor(30, 60, 120);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(couleur);
        // Uses etape / n and not t, so the first step shades the whole dial. With 10 steps, step 5
        // leaves 180 degrees and the last one 36; the shade never reaches zero.
        const double balaye = 360.0 * (1.0 - static_cast<double>(etape) / n);
        QPainterPath f;
        f.moveTo(c);
        // The sector starts at twelve o'clock and extends counter-clockwise. As balaye shrinks,
        // its free edge moves clockwise, so the dial clears in the direction of a clock.
        f.arcTo(QRectF(2, 2, w - 4, h - 4), 90, balaye);
        f.closeSubpath();
        // Every other pixel, so the icon shows through the shade.
        QImage motif(2, 2, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it must be filled first. Setting two opposite
        // corners of the 2 by 2 tile gives a checkerboard once the brush repeats it.
        motif.fill(Qt::transparent);
        motif.setPixel(0, 0, couleur.rgba());
        motif.setPixel(1, 1, couleur.rgba());
        p.setBrush(QBrush(motif));
        p.drawPath(f);
        p.restore();
        // Places the hand on the free edge of the sector. With y pointing down, cos and sin turn
        // clockwise while arcTo turns counter-clockwise, hence the minus sign: for 270 degrees
        // both end at three o'clock.
        Trait(p, c, {c.x() + std::cos(-Pi / 2 - balaye * Pi / 180) * w * 0.45, c.y() + std::sin(-Pi / 2 - balaye * Pi / 180) * h * 0.45}, QColor(255, 240, 160), 1.5);
    } else if (nom == "Magie" || nom == "Soin" || nom == "Invocation" || nom == "Resurrection") {
        const QColor couleur = nom == "Magie" ? QColor(110, 120, 255) : nom == "Soin" ? QColor(80, 230, 110) : nom == "Invocation" ? QColor(190, 80, 240) : QColor(255, 230, 140);
        Anneau(p, {c.x(), h * 0.78}, w * (0.2 + 0.25 * t), 2, couleur);
        for (int i = 0; i < 6; ++i) {
            const double a = i * Pi / 3 + t * 2.5;
            // Sparks climb from 0.8 h to 0.15 h and start again at the bottom, a sixth of the
            // cycle apart. At t = 0.5, spark 4 has phase 1.17, which wraps to 0.17 and gives y =
            // 0.69 h.
            const double x = c.x() + std::cos(a) * w * 0.3, y = h * 0.8 - h * 0.65 * std::fmod(t + i / 6.0, 1.0);
            Etincelle(p, {x, y}, w * 0.07, Nuance(couleur, 1.3));
        }
        if (nom == "Soin") {
            // Two bars with the same centre form the healing cross, which rises 6 px over the
            // effect. Both need the same -6 * t to stay aligned.
            ModelerRect(p, {c.x() - 3, c.y() - 9 - 6 * t, 6, 18}, QColor(60, 210, 90), 1);
            ModelerRect(p, {c.x() - 9, c.y() - 3 - 6 * t, 18, 6}, QColor(60, 210, 90), 1);
        }
        if (nom == "Resurrection" || nom == "Invocation") {
            QLinearGradient g(QPointF(0, 0), QPointF(0, h));
            QColor haut = couleur, bas = couleur;
            haut.setAlpha(0);
            bas.setAlpha(200);
            g.setColorAt(0, haut);
            g.setColorAt(1, bas);
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            // The half width of the beam is 2 px at the ends of the effect and 0.15 w + 2 in the
            // middle. The gradient covers the full height but the beam stops at 0.8 h, so its
            // alpha goes from 20 at the top to 160 at the foot.
            p.drawRect(QRectF(c.x() - w * 0.15 * (1 - std::abs(2 * t - 1)) - 2, h * 0.1, 2 * (w * 0.15 * (1 - std::abs(2 * t - 1)) + 2), h * 0.7));
            p.restore();
        }
    } else if (nom == "Mort") {
        // Subtracted from every y below, so that the body and the eyes rise together, by up to
        // half the cell.
        const double montee = h * 0.5 * t;
        QPainterPath ame;
        ame.addEllipse(QRectF(c.x() - 6, c.y() - 4 - montee, 12, 12));
        ame.moveTo(c.x() - 6, c.y() + 2 - montee);
        ame.cubicTo(c.x() - 6, c.y() + 14 - montee, c.x() + 6, c.y() + 14 - montee, c.x() + 6, c.y() + 2 - montee);
        Modeler(p, ame, QColor(220, 230, 255), 0.8);
        ModelerEllipse(p, {c.x() - 3, c.y() - montee, 2, 3}, QColor(40, 40, 60), 0);
        ModelerEllipse(p, {c.x() + 1, c.y() - montee, 2, 3}, QColor(40, 40, 60), 0);
    } else if (nom == "Poison") {
        for (int i = 0; i < 5; ++i) {
            // The phases are 0.21 apart and wrap at 1. A bubble rises from 0.85 h to 0.15 h while
            // its radius grows from 2 to 6 px, then starts over at the bottom.
            const double ph = std::fmod(t + i * 0.21, 1.0);
            const double r = 2 + 4 * ph;
            ModelerEllipse(p, {w * (0.2 + 0.15 * i) - r, h * 0.85 - h * 0.7 * ph - r, 2 * r, 2 * r}, QColor(110, 210, 60), 0.6);
        }
    } else if (nom == "Pieces") {
        for (int i = 0; i < 6; ++i) {
            // Subtracting 2.5 centres the six coins on the vertical, fanned up to 0.875 radian to
            // either side.
            const double a = -Pi / 2 + (i - 2.5) * 0.35;
            const double v = w * 0.5;
            const double x = c.x() + std::cos(a) * v * t, y = h * 0.7 + std::sin(a) * v * t * 1.2 + h * 0.7 * t * t;
            // The width follows the absolute cosine between 0 and 8 px, so the coin seems to spin.
            // The extra pixel added below keeps it visible when it is edge on.
            const double largeur = 8 * std::abs(std::cos(etape * 1.2 + i));
            ModelerEllipse(p, {x - largeur / 2 - 0.5, y - 4, largeur + 1, 8}, QColor(240, 196, 50), 0.7);
        }
    }
}

}  // namespace

// Appends the object icons, then the resource icons. An object picture has two 32 px cells, the
// icon above and its effect version below, while a resource has the icon alone.
void GenererIcones(std::vector<FichierGenere>& f) {
    for (const char* nom : IconesObjets) {
        QImage image = Toile(32, 64);
        {
            // The painter lives in its own block so that it is destroyed, and painting has ended,
            // before the image is passed to Ajouter.
            Pinceau p(image);
            DessinerIcone(p, nom);
            p.translate(0, 32);
            DessinerIconeEffet(p, nom);
        }
        Ajouter(f, Chemin("Objets", nom), image);
    }
    for (const char* nom : IconesRessources) {
        QImage image = Toile(32, 32);
        {
            Pinceau p(image);
            DessinerIcone(p, nom);
        }
        Ajouter(f, Chemin("Ressources", nom), image);
    }
}

// Appends the map pictures to f, one sheet per table entry plus shared sheets for the demolish
// button, deposits and treasures. The painter's origin is moved to the cell first, so the drawing
// functions can work from (0, 0).
void GenererMonde(std::vector<FichierGenere>& f) {
    for (const auto& b : Batiments) {
        QImage image = Toile(b.largeur * b.colonnes, b.hauteur * b.lignes);
        {
            Pinceau p(image);
            for (int r = 0; r < b.lignes; ++r)
                for (int c = 0; c < b.colonnes; ++c) {
                    p.save();
                    p.translate(c * b.largeur, r * b.hauteur);
                    // Set after the translation, so the rectangle is in cell coordinates. It keeps
                    // roofs, flags or shadows that overflow from marking the neighbouring cells;
                    // restore removes it before the next one.
                    p.setClipRect(0, 0, b.largeur, b.hauteur);
                    DessinerBatiment(p, b.nom, b.largeur, b.hauteur, r, c);
                    p.restore();
                }
        }
        Ajouter(f, Chemin("Batiments", b.nom), image);
        // The build button: the finished building on a framed plate, in its three states.
        const int bw = LargeurBoutonConstruire, bh = HauteurBoutonConstruire;
        QImage bouton = Toile(bw, bh * 3);
        {
            Pinceau p(bouton);
            for (int etat = 0; etat < 3; ++etat) {
                p.save();
                p.translate(0, etat * bh);
                // States from top to bottom: 0 is grey, 1 is the normal button and 2 is reddish.
                // This order fixes which third of the sheet shows which state.
                const QColor fond = etat == 1 ? QColor(200, 180, 130) : etat == 0 ? QColor(120, 116, 110) : QColor(120, 70, 60);
                ModelerRect(p, {1, 1, bw - 2.0, bh - 2.0}, fond, 1.5, 4);
                // Scales the longer side to the button's width less a 3 px margin on both sides;
                // with 48 px inside, a 96 by 64 building becomes 48 by 32. The translation then
                // centres what is left over. A building at least as high as wide fits only if bh
                // is not smaller than bw.
                const double echelle = (bw - 6.0) / std::max(b.largeur, b.hauteur);
                p.translate(3 + (bw - 6 - b.largeur * echelle) / 2, 3 + (bh - 6 - b.hauteur * echelle) / 2);
                p.scale(echelle, echelle);
                // Row 3, column 0 is the finished look, the same arguments the sheet loop uses for
                // its fourth row.
                DessinerBatiment(p, b.nom, b.largeur, b.hauteur, 3, 0);
                p.restore();
                if (etat != 1) {
                    // Unavailable: a grey or red veil of every other pixel.
                    QImage voile(2, 2, QImage::Format_ARGB32_Premultiplied);
                    voile.fill(Qt::transparent);
                    const QColor v = etat == 0 ? QColor(70, 70, 70) : QColor(120, 30, 30);
                    voile.setPixel(0, 0, v.rgba());
                    voile.setPixel(1, 1, v.rgba());
                    // Painted after restore, so the coordinates are those of the whole sheet and
                    // etat * bh has to be added back. Inside the scaled block the tile would be
                    // scaled too and would no longer match single pixels.
                    p.fillRect(QRectF(3, etat * bh + 3, bw - 6, bh - 6), QBrush(voile));
                }
            }
        }
        Ajouter(f, std::string("Images/Boutons/") + DossierBoutonsConstruire + "/" + b.nom + ".bmp", bouton);
    }
    {
        const int bw = LargeurBoutonConstruire, bh = HauteurBoutonConstruire;
        QImage bouton = Toile(bw, bh * 3);
        Pinceau p(bouton);
        for (int etat = 0; etat < 3; ++etat) {
            p.save();
            p.translate(0, etat * bh);
            // This button has two looks: states 0 and 2 share the same greys, and no veil is laid
            // over them.
            ModelerRect(p, {1, 1, bw - 2.0, bh - 2.0}, etat == 1 ? QColor(200, 180, 130) : QColor(120, 116, 110), 1.5, 4);
            // A house struck by a hammer: demolish.
            ModelerRect(p, {9, 19, 16, 13}, etat == 1 ? QColor(190, 150, 100) : QColor(130, 126, 120), 1);
            ModelerPolygone(p, {{7, 19}, {17, 10}, {27, 19}}, etat == 1 ? QColor(170, 60, 40) : QColor(110, 100, 96), 1);
            Trait(p, {22, 14}, {33, 30}, QColor(20, 20, 20), 1);
            // Still relative to the current state's cell, because it comes before restore. At 0.7
            // a 32 px icon takes about 22 px, placed over the right side of the house.
            p.translate(16, 4);
            p.scale(0.7, 0.7);
            DessinerIcone(p, "Marteau");
            p.restore();
        }
        // The painter shares this block with the image and is still alive here, so it has to be
        // ended by hand before Ajouter receives the picture.
        p.end();
        Ajouter(f, std::string("Images/Boutons/") + DossierBoutonsConstruire + "/" + BoutonDemolir + ".bmp", bouton);
    }
    for (const auto& c : Chateaux) {
        QImage image = Toile(c.largeur, c.hauteur * c.lignes);
        {
            Pinceau p(image);
            for (int r = 0; r < c.lignes; ++r) {
                p.save();
                p.translate(0, r * c.hauteur);
                p.setClipRect(0, 0, c.largeur, c.hauteur);
                // The row number serves as epoque, so lignes in the table decides how many looks
                // of the castle go into the sheet.
                DessinerChateau(p, c.nom, c.largeur, c.hauteur, r);
                p.restore();
            }
        }
        Ajouter(f, Chemin("Chateaux", c.nom), image);
    }
    {
        // The 5 must match the loop below and the branches of DessinerDepot: cases 0 to 3 plus the
        // default one. The column in the sheet is the deposit type.
        QImage image = Toile(32 * 5, 32);
        Pinceau p(image);
        for (int t = 0; t < 5; ++t) {
            p.save();
            p.translate(32 * t, 0);
            DessinerDepot(p, t);
            p.restore();
        }
        p.end();
        Ajouter(f, "Images/Decors/Ressources.bmp", image);
    }
    {
        QImage image = Toile(26 * NombreTresors, 26);
        Pinceau p(image);
        for (int t = 0; t < NombreTresors; ++t) {
            p.save();
            // The column is the treasure type, so the order of the branches in DessinerTresor sets
            // the order in the sheet.
            p.translate(26 * t, 0);
            DessinerTresor(p, t);
            p.restore();
        }
        p.end();
        Ajouter(f, "Images/Decors/Tresors.bmp", image);
    }
    for (const auto& d : Decors) {
        QImage image = Toile(d.largeur * d.colonnes, d.hauteur);
        {
            Pinceau p(image);
            DessinerDecor(p, d.nom, d.largeur, d.hauteur);
        }
        Ajouter(f, Chemin("Decors", d.nom), image);
    }
    for (const auto& e : Effets) {
        QImage image = Toile(e.largeur * e.colonnes, e.hauteur);
        {
            Pinceau p(image);
            for (int k = 0; k < e.colonnes; ++k) {
                p.save();
                p.translate(k * e.largeur, 0);
                // Needed for moving effects: falling debris can leave its cell and would otherwise
                // show up in another step of the animation.
                p.setClipRect(0, 0, e.largeur, e.hauteur);
                // colonnes is both the number of cells and the n of DessinerEffet, so adding
                // columns makes the animation finer without changing its course.
                DessinerEffet(p, e.nom, e.largeur, e.hauteur, k, e.colonnes);
                p.restore();
            }
        }
        Ajouter(f, Chemin("Effets", e.nom), image);
    }
}

}  // namespace datagen
