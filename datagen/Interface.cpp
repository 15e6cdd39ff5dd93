// Interface pictures: button sheets, window skins, the yes/no box, the cursor sheet, the loading and
// background pictures, the start-menu title picture, the victory and defeat banner, the frame and the
// time-of-day overlays. Names and cell sizes match Donnees/Boutons.ini, Souris.ini, Fenetres.ini and
// Temps.ini (docs/assets.md lists them).
#include <cmath>
#include <functional>
#include <numbers>

#include "datagen/ImagesDessins.h"
#include "datagen/NomsImages.h"

namespace datagen {

namespace {

// Paints the buttons, windows, cursors, backgrounds and screen tints in code and appends the
// finished images to the caller's list under their .bmp paths. A button sheet goes through a grid
// walker that clips to one cell and calls a small drawing function, which lays a plate and then an
// icon. Icons are written in a 32 x 32 space and scaled into place, so the same house, castle or
// arrow serves buttons, cursors and the coat of arms. The painter is the state these helpers
// share, so a helper that moves, scales or clips it saves it first and restores it afterwards.
// Cell order is a contract: the column and row numbers select the picture.
constexpr double PiInterface = std::numbers::pi;
const QColor ParcheminInterface(226, 208, 164);
const QColor Cadre(110, 76, 40);
const QColor Dore(214, 172, 70);

// A button plate: raised when up, sunk when pressed, dull when off, glowing when lit.
enum class Plaque { Eteinte, Allumee, Enfoncee, Clignote, Rouge, Grise };

// The colour comes from a chain of tests whose last branch serves Eteinte, so a new state added to
// the enum would look switched off until it gets its own test. The relief comes from one line down
// the left edge and one along the top: light for a raised plate, dark for Enfoncee.
void DessinerPlaque(QPainter& p, QRectF r, Plaque etat) {
    QColor fond = etat == Plaque::Allumee ? QColor(216, 190, 120)
                  : etat == Plaque::Enfoncee ? QColor(160, 130, 80)
                  : etat == Plaque::Clignote ? QColor(250, 220, 90)
                  : etat == Plaque::Rouge ? QColor(150, 70, 60)
                  : etat == Plaque::Grise ? QColor(120, 118, 114)
                                          : QColor(150, 130, 96);
    ModelerRect(p, r.adjusted(0.5, 0.5, -0.5, -0.5), fond, 1.2, 3);
    p.save();
    p.setBrush(Qt::NoBrush);
    const bool creux = etat == Plaque::Enfoncee;
    p.setPen(QPen(creux ? QColor(90, 70, 40) : QColor(255, 240, 200, 200), 1));
    // The offset of 2.5 centres the one-pixel pen on a pixel when the cell starts on a whole
    // coordinate: the line covers 2 to 3 instead of straddling two columns.
    p.drawLine(QPointF(r.left() + 2.5, r.bottom() - 3), QPointF(r.left() + 2.5, r.top() + 2.5));
    p.drawLine(QPointF(r.left() + 2.5, r.top() + 2.5), QPointF(r.right() - 3, r.top() + 2.5));
    p.restore();
}

// Draws an icon of the 32-pixel set scaled into a rectangle.
void IconeDans(QPainter& p, QRectF r, const std::function<void(QPainter&)>& dessin) {
    // The move comes before the scale, so the corner is read in the caller's units and only the
    // icon's own coordinates shrink. Width and height scale apart: a 26 x 26 target gives 0.8125
    // both ways, while 16 x 18 gives 0.5 and 0.5625 and stretches the icon slightly. Because the
    // state is restored, calls can be nested inside another icon.
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 32.0, r.height() / 32.0);
    dessin(p);
    p.restore();
}

// Wall first, then the roof over its top edge, then the door. The shape stays within 5 to 28 of
// the 32-unit space, so a caller has to scale it for any other size.
void Maisonnette(QPainter& q, const QColor& mur, const QColor& toit) {
    ModelerRect(q, {8, 15, 16, 13}, mur, 1);
    ModelerPolygone(q, {{5, 16}, {16, 5}, {27, 16}}, toit, 1);
    ModelerRect(q, {14, 20, 5, 8}, QColor(90, 60, 34), 0.8);
}

// The four battlements start at x = 5, 11, 17 and 23 and are 4 wide, so the last one ends at 27,
// flush with the wall (5 + 22). They reach down to y = 15, one unit into the wall, which leaves no
// gap between the two.
void Castel(QPainter& q, const QColor& pierre, const QColor& drapeau) {
    ModelerRect(q, {5, 14, 22, 14}, pierre, 1);
    for (int i = 0; i < 4; ++i) ModelerRect(q, {5 + i * 6.0, 10, 4, 5}, pierre, 0.8);
    ModelerRect(q, {13, 20, 6, 8}, QColor(70, 50, 30), 0.8);
    Trait(q, {16, 10}, {16, 3}, QColor(60, 40, 20), 1);
    ModelerPolygone(q, {{16, 3}, {23, 5}, {16, 7}}, drapeau, 0.6);
}

// The shaft is drawn twice, first darker and 1.5 wider, which leaves a rim of 0.75 on both sides.
// The head has a fixed size whatever l is, and its tip goes 3 units beyond b, so b must stay that
// far from the cell's edge. From (8, 27) to (28, 27) the angle is 0: the tip lands at (31, 27) and
// the rear corners, 2.3 radians off the direction, near (24, 31.5) and (24, 22.5).
void Fleche(QPainter& q, QPointF a, QPointF b, const QColor& c, double l = 3) {
    Trait(q, a, b, Nuance(c, 0.5), l + 1.5);
    Trait(q, a, b, c, l);
    const double ang = std::atan2(b.y() - a.y(), b.x() - a.x());
    ModelerPolygone(q, {b + QPointF(std::cos(ang) * 3, std::sin(ang) * 3), b + QPointF(std::cos(ang + 2.3) * 6, std::sin(ang + 2.3) * 6),
                        b + QPointF(std::cos(ang - 2.3) * 6, std::sin(ang - 2.3) * 6)},
                    c, 0.8);
}

// Both dark strokes come before both bright ones. Finishing one diagonal before starting the other
// would lay the second one's dark rim across the first at the centre.
void Croix(QPainter& q, const QColor& c) {
    Trait(q, {8, 8}, {24, 24}, Nuance(c, 0.5), 6);
    Trait(q, {24, 8}, {8, 24}, Nuance(c, 0.5), 6);
    Trait(q, {8, 8}, {24, 24}, c, 4);
    Trait(q, {24, 8}, {8, 24}, c, 4);
}

// Same order as the cross: the two dark strokes first, so that no dark rim cuts through the corner
// at (13, 24).
void Coche(QPainter& q, const QColor& c) {
    Trait(q, {7, 17}, {13, 24}, Nuance(c, 0.5), 6);
    Trait(q, {13, 24}, {25, 8}, Nuance(c, 0.5), 6);
    Trait(q, {7, 17}, {13, 24}, c, 4);
    Trait(q, {13, 24}, {25, 8}, c, 4);
}

void Personnage(QPainter& q, const QColor& habit) {
    ModelerEllipse(q, {12, 4, 8, 8}, QColor(232, 190, 150), 1);
    ModelerPolygone(q, {{9, 13}, {23, 13}, {25, 28}, {7, 28}}, habit, 1);
}

// The cover goes down first and shows as a border around the page. The four text lines fall at y =
// 11, 14, 17 and 20, inside the page, which runs from 7 to 26.
void Livre(QPainter& q, const QColor& couverture) {
    ModelerRect(q, {6, 5, 20, 23}, couverture, 1.2, 2);
    ModelerRect(q, {9, 7, 15, 19}, QColor(240, 230, 200), 0.6);
    for (int i = 0; i < 4; ++i) Trait(q, {11, 11.0 + 3 * i}, {22, 11.0 + 3 * i}, QColor(140, 120, 100), 0.8);
}

// ---- Button sheets

using DessinBouton = std::function<void(QPainter&, int colonne, int ligne, QRectF cellule)>;

// Builds one image of colonnes x lignes cells and calls dessin once per cell, row by row. The
// painter is not moved to the cell: the rectangle passed is in sheet coordinates, so a drawing
// function must place things from its corner or go through IconeDans. Drawing at plain (0, 0)
// would only show in the first cell.
QImage FeuilleBoutons(int w, int h, int colonnes, int lignes, const DessinBouton& dessin) {
    QImage image = Toile(w * colonnes, h * lignes);
    Pinceau p(image);
    for (int l = 0; l < lignes; ++l)
        for (int c = 0; c < colonnes; ++c) {
            // The clip stops an arrowhead or outline that overshoots from leaking into the
            // neighbouring button. Restoring removes it before the next cell sets its own.
            p.save();
            p.setClipRect(QRectF(c * w, l * h, w, h));
            dessin(p, c, l, QRectF(c * w, l * h, w, h));
            p.restore();
        }
    return image;
}

// k is the column of the info sheet, 0 to 8, and the drawing is in 32-unit coordinates. The
// default branch is the ninth button, the flag, so adding a column means giving the flag its own
// case first, or both columns will show it.
void IconeInfo(QPainter& q, int k) {
    switch (k) {
        case 0: Maisonnette(q, QColor(200, 160, 110), QColor(170, 60, 40)); break;
        case 1: DessinerIcone(q, "Bois"); break;
        case 2: Personnage(q, QColor(60, 90, 170)); break;
        case 3: Livre(q, QColor(40, 100, 60)); break;
        case 4:
            ModelerRect(q, {6, 10, 20, 18}, QColor(140, 96, 52), 1.2, 3);
            ModelerRect(q, {6, 6, 20, 8}, QColor(170, 120, 70), 1, 4);
            ModelerRect(q, {14, 12, 4, 5}, Dore, 0.8);
            break;
        case 5: {
            ModelerEllipse(q, {7, 9, 18, 17}, QColor(120, 120, 126), 1);
            ModelerPolygone(q, {{8, 12}, {10, 3}, {14, 10}}, QColor(110, 110, 116), 0.8);
            ModelerPolygone(q, {{24, 12}, {22, 3}, {18, 10}}, QColor(110, 110, 116), 0.8);
            ModelerEllipse(q, {12, 18, 8, 7}, QColor(200, 200, 204), 0.6);
            ModelerEllipse(q, {11, 14, 3, 3}, QColor(240, 200, 40), 0);
            ModelerEllipse(q, {18, 14, 3, 3}, QColor(240, 200, 40), 0);
            break;
        }
        case 6:
            ModelerPolygone(q, {{4, 7}, {12, 4}, {20, 7}, {28, 4}, {28, 25}, {20, 28}, {12, 25}, {4, 28}}, QColor(226, 210, 160), 1);
            Trait(q, {7, 20}, {14, 13}, QColor(180, 60, 40), 1.2);
            Trait(q, {14, 13}, {22, 18}, QColor(180, 60, 40), 1.2);
            ModelerEllipse(q, {20, 10, 5, 5}, QColor(60, 120, 60), 0.6);
            break;
        case 7:
            ModelerRect(q, {9, 7, 5, 18}, QColor(240, 236, 220), 1);
            ModelerRect(q, {18, 7, 5, 18}, QColor(240, 236, 220), 1);
            break;
        default:
            Trait(q, {9, 28}, {9, 4}, QColor(90, 60, 30), 2);
            ModelerPolygone(q, {{9, 4}, {26, 9}, {9, 15}}, QColor(200, 40, 40), 1);
            break;
    }
}

// k is the column, 0 to 22, and ligne the row, 0 to 4. The row changes the drawing for two columns
// only: the cog (14), which turns green on row 1, and the formations (17), which have one pattern
// per row. The other columns repeat the same icon on each row, and the plate behind it shows
// whether the button is pressed.
void IconeDeplacement(QPainter& q, int k, int ligne) {
    // Columns 2 to 6 map to these five names through k - 2, so column 4 takes index 2,
    // "Nourriture". Columns 7 to 9 would run past the end of the array; the test k - 2 < 5 sends
    // them to "Nourriture" instead. Adding a name here also requires changing that 5.
    static const char* ressources[] = {"Bois", "Pierre", "Nourriture", "Minerai", "Herbes"};
    if (k == 0) {
        Castel(q, QColor(180, 176, 166), QColor(50, 80, 170));
    } else if (k == 1) {
        Maisonnette(q, QColor(200, 160, 110), QColor(170, 60, 40));
    } else if (k >= 2 && k <= 9) {
        // Go to the nearest deposit: the resource with a walking arrow.
        IconeDans(q, {2, 0, 24, 24}, [&](QPainter& r) { DessinerIcone(r, k - 2 < 5 ? ressources[k - 2] : "Nourriture"); });
        Fleche(q, {8, 27}, {28, 27}, QColor(60, 140, 60), 2);
    } else if (k == 10) {
        IconeDans(q, {0, 0, 32, 32}, [](QPainter& r) { DessinerIcone(r, "EpeeCourte"); });
    } else if (k == 11) {
        Maisonnette(q, QColor(190, 150, 100), QColor(120, 60, 40));
        IconeDans(q, {16, 0, 16, 18}, [](QPainter& r) { DessinerIcone(r, "Brulure"); });
    } else if (k == 12) {
        Castel(q, QColor(160, 156, 148), QColor(160, 40, 40));
        Trait(q, {3, 29}, {16, 16}, QColor(90, 60, 30), 3);
    } else if (k == 13) {
        // The coins are laid from the bottom up, alternating sides: (6, 22), (14, 18), (6, 14),
        // (14, 10). A later coin therefore overlaps the one below it, as in a real pile.
        for (int i = 0; i < 4; ++i) ModelerEllipse(q, {6.0 + (i % 2) * 8, 22.0 - i * 4, 14, 7}, QColor(232, 186, 48), 0.8);
    } else if (k == 14) {
        // Automatic mode: a cog, green when on.
        const QColor c = ligne == 1 ? QColor(90, 190, 90) : QColor(150, 150, 156);
        // One tooth is drawn above the origin and turned by 45 degrees eight times around the
        // centre (16, 16). The teeth span 7 to 13 units from the centre and the disc drawn next
        // has a radius of 10, so it hides their inner ends and leaves 3 units sticking out.
        for (int i = 0; i < 8; ++i) {
            q.save();
            q.translate(16, 16);
            q.rotate(i * 45);
            ModelerRect(q, {-2.5, -13, 5, 6}, c, 0.8);
            q.restore();
        }
        ModelerEllipse(q, {6, 6, 20, 20}, c, 1.2);
        ModelerEllipse(q, {12, 12, 8, 8}, QColor(60, 60, 60), 0.8);
    } else if (k == 15) {
        IconeDans(q, {0, 0, 32, 32}, [](QPainter& r) { DessinerIcone(r, "EpeeCourte"); });
        // Moving by 32 and then scaling x by -1 sends x to 32 - x, which mirrors the second sword
        // within the same cell and crosses it with the first. The restore comes before the red
        // dot, which would otherwise land on the left.
        q.save();
        q.translate(32, 0);
        q.scale(-1, 1);
        IconeDans(q, {0, 0, 32, 32}, [](QPainter& r) { DessinerIcone(r, "EpeeCourte"); });
        q.restore();
        ModelerEllipse(q, {22, 22, 8, 8}, QColor(210, 40, 40), 0.8);
    } else if (k == 16) {
        // Starting at an eighth of pi, 22.5 degrees, gives the octagon flat sides at the top and
        // bottom; starting at 0 would stand it on a corner. With a radius of 12, the first corner
        // is at about (27.1, 20.6).
        std::vector<QPointF> pts;
        for (int i = 0; i < 8; ++i) pts.push_back({16 + 12 * std::cos(PiInterface / 8 + i * PiInterface / 4), 16 + 12 * std::sin(PiInterface / 8 + i * PiInterface / 4)});
        ModelerPolygone(q, pts, QColor(200, 40, 40), 1.2);
        ModelerRect(q, {9, 14, 14, 4}, QColor(250, 250, 250), 0);
    } else if (k == 17) {
        // Formation ligne (0 .. 4): a block, a row above, a row below, a column left, a column right.
        static const std::vector<std::vector<QPointF>> formes = {
            {{10, 10}, {16, 10}, {22, 10}, {10, 16}, {16, 16}, {22, 16}, {10, 22}, {16, 22}, {22, 22}},
            {{6, 9}, {12, 9}, {18, 9}, {24, 9}},
            {{6, 23}, {12, 23}, {18, 23}, {24, 23}},
            {{8, 6}, {8, 12}, {8, 18}, {8, 24}},
            {{24, 6}, {24, 12}, {24, 18}, {24, 24}},
        };
        // The clamp keeps the row inside the five patterns, whatever ligne is passed. The points
        // are centres, hence the 2.5 taken off to get the corner of a 5-wide dot. The gold dot
        // comes last at the centre (16, 16), so in the block pattern it replaces the middle
        // soldier, while in the other patterns it stands apart from the line.
        for (const auto& pt : formes[static_cast<size_t>(std::clamp(ligne, 0, 4))]) ModelerEllipse(q, {pt.x() - 2.5, pt.y() - 2.5, 5, 5}, QColor(60, 90, 170), 0.7);
        ModelerEllipse(q, {13, 13, 6, 6}, QColor(220, 180, 60), 0.8);
    } else {
        // Attitudes 0 .. 4 of the soldiers.
        const int a = k - 18;
        // Columns 18 to 22 give a = 0 to 4. The last branch, the angry face, catches whatever the
        // tests above it leave.
        if (a == 0) {
            for (int i = 0; i < 3; ++i) ModelerEllipse(q, {5.0 + i * 8, 20, 6, 6}, QColor(60, 90, 170), 0.7);
            Fleche(q, {5, 12}, {27, 12}, QColor(60, 140, 60), 2);
        } else if (a == 1) {
            ModelerEllipse(q, {20, 12, 8, 8}, QColor(220, 180, 60), 0.8);
            Fleche(q, {4, 16}, {18, 16}, QColor(60, 140, 60), 2);
        } else if (a == 2) {
            IconeDans(q, {0, 0, 32, 32}, [](QPainter& r) { DessinerIcone(r, "Robustesse"); });
        } else if (a == 3) {
            IconeDans(q, {0, 0, 32, 32}, [](QPainter& r) { DessinerIcone(r, "HacheGuerre"); });
        } else {
            ModelerEllipse(q, {6, 6, 20, 20}, QColor(150, 40, 40), 1);
            ModelerPolygone(q, {{9, 12}, {15, 15}, {9, 16}}, QColor(255, 220, 60), 0.6);
            ModelerPolygone(q, {{23, 12}, {17, 15}, {23, 16}}, QColor(255, 220, 60), 0.6);
            Trait(q, {11, 22}, {21, 22}, QColor(250, 250, 250), 1.5);
        }
    }
}

// ---- Window skins

void FondFenetre(QPainter& p, int w, int h) {
    // The layers go from back to front: parchment, grain, gold and brown frame lines, title band,
    // corner studs. The measures are taken from w and h, except for the title band, which stays 30
    // high at y = 12, so the same function suits both the tall windows and the low yes/no box.
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, Nuance(ParcheminInterface, 1.1));
    g.setColorAt(1, Nuance(ParcheminInterface, 0.88));
    QPainterPath f;
    f.addRoundedRect(QRectF(1, 1, w - 2, h - 2), 10, 10);
    p.save();
    p.setPen(QPen(Cadre, 2));
    p.setBrush(g);
    p.drawPath(f);
    // Paper grain.
    Hasard hasard(19);
    // The number of specks follows the area, about one per 60 square pixels: 1877 for 320 x 352
    // and 853 for 320 x 160. They are painted before the frame lines and the title band so that
    // those cover them, and at an alpha of 40 they only darken the paper slightly.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < w * h / 60; ++i) {
        p.setBrush(QColor(150, 120, 70, 40));
        p.drawEllipse(QRectF(hasard.Entre(6, w - 8), hasard.Entre(6, h - 8), 1.5, 1.5));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Dore, 2));
    p.drawRoundedRect(QRectF(5, 5, w - 10, h - 10), 7, 7);
    p.setPen(QPen(Nuance(Cadre, 0.8), 1));
    p.drawRoundedRect(QRectF(8, 8, w - 16, h - 16), 5, 5);
    // Title band.
    QLinearGradient t(0, 12, 0, 40);
    t.setColorAt(0, QColor(150, 110, 60));
    t.setColorAt(1, QColor(120, 84, 44));
    p.setPen(QPen(Nuance(Cadre, 0.6), 1));
    p.setBrush(QColor(236, 222, 184));
    p.drawRoundedRect(QRectF(14, 12, w - 28, 30), 4, 4);
    p.restore();
    // The studs sit 8 pixels in from the edges: for w = 320 they cover 8 to 18 and 302 to 312. The
    // literals are doubles because a braced list in a range loop needs a single element type, and
    // w - 18.0 is already a double.
    for (double x : {8.0, w - 18.0})
        for (double y : {8.0, h - 18.0}) ModelerEllipse(p, {x, y, 10, 10}, Dore, 1);
}

void Trou(QPainter& p, QRectF r) {
    // A black hole through the skin: what is drawn under the window shows there.
    p.save();
    // Source mode replaces the pixels, alpha included. In the normal mode, filling with a
    // transparent colour would leave the skin untouched and there would be no hole. The normal
    // mode has to be back before the outline is drawn, and the outline runs one pixel outside r so
    // that the opening keeps its full size.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(r, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(Nuance(Cadre, 0.7), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(-1, -1, 1, 1));
    p.restore();
}

// The dark line under the top edge makes the slot look sunken. It stops one pixel short of both
// corners.
void Case(QPainter& p, QRectF r) {
    ModelerRect(p, r, QColor(196, 176, 132), 1, 2);
    p.save();
    p.setPen(QPen(QColor(120, 96, 60), 1));
    p.drawLine(r.topLeft() + QPointF(1, 1), r.topRight() + QPointF(-1, 1));
    p.restore();
}

// genre is the skin's file name and also selects its content. A name that matches no test gets
// ruled lines, which is how "Batiment", "Ressources", "Bestiaire" and "Objectifs" are drawn; a
// misspelt name would end up there without any error.
QImage FenetreInterface(int w, int h, const std::string& genre) {
    QImage image = Toile(w, h);
    Pinceau p(image);
    FondFenetre(p, w, h);
    if (genre == "Caracteristiques") {
        // The first five holes touch (78 + 24 = 102), so top-to-bottom order matters. A hole wipes
        // the lower outline that the previous one left at y = 103 and draws its own upper outline
        // at y = 101, which leaves a single line between two rows.
        for (int y : {78, 102, 126, 150, 174, 210, 234}) Trou(p, QRectF(215, y, 80, 24));
    } else if (genre == "Competences") {
        Trou(p, QRectF(215, 86, 81, 16 * 16 + 1));
    } else if (genre.rfind("Inventaire", 0) == 0) {
        // The test above matches the prefix, so four names arrive here. "Femme" only changes the
        // figure, which the house branch does not draw, so the two house skins have the same
        // content.
        const bool maison = genre.find("Maison") != std::string::npos;
        const bool femme = genre.find("Femme") != std::string::npos;
        // Equipment slots around a figure (or the house's shelves), then the 8 x 4 grid.
        if (maison) {
            ModelerRect(p, {40, 50, 240, 140}, QColor(150, 110, 70), 1.2, 4);
            for (int i = 0; i < 3; ++i) ModelerRect(p, {48, 80.0 + i * 36, 224, 6}, QColor(110, 80, 50), 0.8);
        } else {
            p.save();
            // The 32 x 48 figure becomes 96 x 163.2 pixels, from (112, 36) down to about y = 199,
            // just above the grid that starts at 209. It faces the viewer (facing 2) in step 1.
            p.translate(112, 36);
            p.scale(3.0, 3.4);
            Silhouette s;
            s.feminin = femme;
            s.haut = QColor(180, 170, 150);
            s.bas = QColor(140, 130, 116);
            s.cheveux = QColor(150, 130, 100);
            s.coiffure = femme ? 1 : 0;
            DessinerHumanoide(p, s, 32, 48, 2, 1, Couche::Entier);
            p.restore();
            // The two arrays are read in pairs as the top-left corners of the slots: entry 3 is
            // (137, 39), over the figure's head. They must keep the same length as the loop's
            // count of 11. The slots are drawn after the figure and partly cover it.
            static const int ex[] = {38, 238, 137, 137, 137, 187, 38, 238, 88, 38, 187};
            static const int ey[] = {124, 124, 88, 39, 162, 88, 162, 162, 104, 72, 162};
            for (int e = 0; e < 11; ++e) Case(p, QRectF(ex[e], ey[e], 32, 32));
        }
        // The grid is common to the character and house skins. It spans x = 32 to 288, leaving 32
        // pixels on both sides of the 320-wide window, and y = 209 to 337.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 8; ++c) Case(p, QRectF(32 * (c + 1), 209 + 32 * r, 32, 32));
    } else if (genre == "Carte") {
        ModelerRect(p, {12, 50, 296, 296}, QColor(60, 46, 30), 1.5, 3);
    } else {
        // Ruled lines for the lists.
        p.save();
        p.setPen(QPen(QColor(170, 140, 90, 120), 1));
        // For a window 352 high, the lines run from y = 82 to 322 in steps of 24, eleven in total.
        // Stopping 20 short of the bottom keeps them off the frame.
        for (int y = 82; y < h - 20; y += 24) p.drawLine(QPointF(24, y), QPointF(w - 40, y));
        p.restore();
    }
    return image;
}

// ---- Cursor sheet

void Curseur(QPainter& p, int k) {
    // Every cursor points from its top-left corner: an arrow, with a sign of what lies beneath.
    const auto fleche = [&p](const QColor& c) {
        // The tip is at (1, 1) rather than (0, 0), which leaves room for the outline inside the
        // cell.
        ModelerPolygone(p, {{1, 1}, {1, 19}, {6, 14}, {10, 22}, {13, 21}, {9, 13}, {16, 13}}, c, 1.3);
    };
    // The sign fills the square from (13, 13) to (32, 32), a scale of about 0.59. It is drawn
    // after the arrow, so it covers the end of the tail but stays away from the tip.
    const auto signe = [&p](const std::function<void(QPainter&)>& d) { IconeDans(p, {13, 13, 19, 19}, d); };
    // The arrow's tint groups the cursors: pale for the neutral ones, reddish for 9 to 11, bluish
    // for 7, 8 and the default. The pairs 5 and 6, 7 and 8, 10 and 11 show a house and then a
    // castle, with the roof and the flag in the same colour family: green, blue, red. The default
    // is cell 17, the last of the sheet.
    switch (k) {
        case 0: fleche(QColor(240, 236, 220)); return;
        case 1: fleche(QColor(240, 236, 220)); signe([](QPainter& q) { DessinerIcone(q, "Pioche"); }); return;
        case 2: fleche(QColor(150, 230, 140)); signe([](QPainter& q) { DessinerIcone(q, "Marteau"); }); return;
        case 3: fleche(QColor(240, 120, 110)); signe([](QPainter& q) { Croix(q, QColor(220, 40, 40)); }); return;
        case 4: fleche(QColor(240, 236, 220)); signe([](QPainter& q) { DessinerIcone(q, "Marteau"); }); return;
        case 5: fleche(QColor(240, 236, 220)); signe([](QPainter& q) { Maisonnette(q, QColor(200, 160, 110), QColor(60, 140, 60)); }); return;
        case 6: fleche(QColor(240, 236, 220)); signe([](QPainter& q) { Castel(q, QColor(180, 176, 166), QColor(60, 140, 60)); }); return;
        case 7: fleche(QColor(200, 220, 250)); signe([](QPainter& q) { Maisonnette(q, QColor(200, 160, 110), QColor(60, 90, 190)); }); return;
        case 8: fleche(QColor(200, 220, 250)); signe([](QPainter& q) { Castel(q, QColor(180, 176, 166), QColor(60, 90, 190)); }); return;
        case 9: fleche(QColor(250, 190, 170)); signe([](QPainter& q) { DessinerIcone(q, "EpeeCourte"); }); return;
        case 10: fleche(QColor(250, 190, 170)); signe([](QPainter& q) { Maisonnette(q, QColor(190, 150, 100), QColor(200, 40, 40)); }); return;
        case 11: fleche(QColor(250, 190, 170)); signe([](QPainter& q) { Castel(q, QColor(170, 166, 156), QColor(200, 40, 40)); }); return;
        case 12: fleche(QColor(240, 236, 220)); signe([](QPainter& q) { DessinerIcone(q, "Elixir"); }); return;
        case 13: fleche(QColor(250, 230, 150)); signe([](QPainter& q) { for (int i = 0; i < 3; ++i) ModelerEllipse(q, {6.0 + i * 4, 20.0 - i * 5, 16, 8}, QColor(232, 186, 48), 1); }); return;
        case 14: fleche(QColor(240, 236, 220)); signe([](QPainter& q) { DessinerIcone(q, "Ration"); }); return;
        case 15: {
            fleche(QColor(240, 236, 220));
            signe([](QPainter& q) {
                q.save();
                q.setBrush(QColor(200, 230, 250, 200));
                q.setPen(QPen(QColor(70, 60, 50), 3));
                q.drawEllipse(QRectF(4, 4, 18, 18));
                q.restore();
                Trait(q, {20, 20}, {29, 29}, QColor(90, 60, 30), 4);
            });
            return;
        }
        case 16: fleche(QColor(240, 236, 220)); signe([](QPainter& q) { DessinerIcone(q, "OeilArcher"); }); return;
        default: fleche(QColor(200, 220, 250)); signe([](QPainter& q) { DessinerIcone(q, "Robustesse"); }); return;
    }
}

// ---- Large pictures

void Paysage(QPainter& p, int w, int h, double horizon) {
    // horizon is a share of the height, so 0.5 puts the ground line halfway down. The sky is
    // filled one pixel past that line so that rounding cannot leave a bare row between sky and
    // ground.
    QLinearGradient ciel(0, 0, 0, h * horizon);
    ciel.setColorAt(0, QColor(40, 60, 120));
    ciel.setColorAt(1, QColor(236, 170, 110));
    p.fillRect(QRectF(0, 0, w, h * horizon + 1), ciel);
    Hasard hasard(5);
    for (int couche = 0; couche < 3; ++couche) {
        QPainterPath m;
        // The three ridges are drawn from the farthest to the nearest, with lower bases and
        // flatter peaks. For h = 544 and horizon = 0.5 the bases are at about 174, 218 and 261,
        // and the peak heights are multiplied by 1, 0.75 and 0.5. Thirteen points divide the width
        // into twelve equal steps.
        const double base = h * (horizon - 0.18 + couche * 0.08);
        m.moveTo(0, h * horizon + 2);
        m.lineTo(0, base);
        for (int i = 0; i <= 12; ++i) m.lineTo(w * i / 12.0, base - hasard.Entre(0.02, 0.14) * h * (1 - couche * 0.25));
        m.lineTo(w, h * horizon + 2);
        m.closeSubpath();
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Melange(QColor(70, 80, 120), QColor(60, 90, 60), couche / 2.0));
        p.drawPath(m);
        p.restore();
    }
    // The ground comes last because the feet of the ridges go 2 pixels below the horizon; it
    // covers that overlap and gives a straight line.
    QLinearGradient sol(0, h * horizon, 0, h);
    sol.setColorAt(0, QColor(70, 110, 50));
    sol.setColorAt(1, QColor(40, 70, 30));
    p.fillRect(QRectF(0, h * horizon, w, h * (1 - horizon)), sol);
}

// c is the centre and t half the shield's width; everything else is a multiple of t. The shield
// goes from t above c to 1.3 t below it, and the swords reach 1.3 t to the sides, so leave that
// much room. With t = 40, the shield is 80 wide and 92 high.
void Blason(QPainter& p, QPointF c, double t) {
    QPainterPath f;
    f.moveTo(c.x() - t, c.y() - t);
    f.lineTo(c.x() + t, c.y() - t);
    f.lineTo(c.x() + t, c.y() + t * 0.2);
    f.cubicTo(c.x() + t, c.y() + t * 0.9, c.x(), c.y() + t * 1.3, c.x(), c.y() + t * 1.3);
    f.cubicTo(c.x(), c.y() + t * 1.3, c.x() - t, c.y() + t * 0.9, c.x() - t, c.y() + t * 0.2);
    f.closeSubpath();
    Modeler(p, f, QColor(50, 80, 170), 3);
    p.save();
    // The castle's 32 units become 1.4 t wide, and starting 0.7 t left of the centre keeps it in
    // the middle of the shield.
    p.translate(c.x() - t * 0.7, c.y() - t * 0.75);
    p.scale(t * 1.4 / 32, t * 1.4 / 32);
    Castel(p, QColor(236, 226, 200), QColor(220, 180, 60));
    p.restore();
    // Two swords crossed behind... in front, at the base.
    Trait(p, {c.x() - t * 1.3, c.y() + t * 1.2}, {c.x() + t * 1.3, c.y() - t * 1.2}, QColor(120, 126, 136), t * 0.08);
    Trait(p, {c.x() + t * 1.3, c.y() + t * 1.2}, {c.x() - t * 1.3, c.y() - t * 1.2}, QColor(120, 126, 136), t * 0.08);
}

QImage Chargement(int w, int h) {
    QImage image = Toile(w, h);
    Pinceau p(image);
    const double bas = h - 101;  // the progress bar shows through the black band below
    p.save();
    // The clip protects the bottom 101 rows from the landscape and the palace. The outer save
    // holds this clip and the inner one the palace's scale, so the coat of arms is drawn at full
    // size but still clipped.
    p.setClipRect(QRectF(0, 0, w, bas));
    Paysage(p, w, static_cast<int>(bas), 0.62);
    p.save();
    // Sizes follow the height, with 600 as scale 1. The 160-pixel palace is centred and its cell
    // ends 8 pixels below the horizon: for h = 600, bas is 499, the horizon is at about 309 and
    // the palace spans y = 157 to 317.
    p.translate(w * 0.5 - 80 * (h / 600.0), bas * 0.62 - 160 * (h / 600.0) + 8);
    p.scale(h / 600.0, h / 600.0);
    DessinerBatiment(p, "Palais", 160, 160, 3, 0);
    p.restore();
    Blason(p, {w * 0.5, h * 0.14}, h * 0.07);
    p.restore();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Dore, 3));
    // Both rectangles have their lower edge at bas - 1.5. With a pen 3 wide the gold stops exactly
    // at bas and does not enter the band below.
    p.drawRect(QRectF(1.5, bas - 3.5, w - 3, 2));
    p.drawRect(QRectF(1.5, 1.5, w - 3, bas - 3));
    p.restore();
    return image;
}

QImage Fond(int w, int h) {
    // The pixels are written directly, which requires a 32-bit format. The format is
    // premultiplied, but qRgb sets full opacity, for which premultiplied and plain values are
    // equal.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* l = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double n = BruitPeriodique(x / 16.0, y / 16.0, 16, 3);
            // The noise only shifts a dark, slightly warm grey: n = 0.5 gives v = 37 and the
            // colour (37, 33, 27). qRgb keeps the low eight bits of a channel, so v must not fall
            // below 10 or the blue would wrap round to a bright value.
            const int v = 30 + static_cast<int>(n * 14);
            l[x] = qRgb(v, v - 4, v - 10);
        }
    }
    return image;
}

// y0 is the top of the banner's 200-row share of the picture. Every vertical position is counted
// from it, so the same code draws both halves; x positions are fixed for a width of 320.
void Banniere(QPainter& p, double y0, bool victoire) {
    const QColor tissu = victoire ? QColor(40, 110, 60) : QColor(120, 30, 30);
    QPainterPath b;
    b.moveTo(30, y0 + 40);
    b.lineTo(290, y0 + 40);
    b.lineTo(290, y0 + 150);
    b.lineTo(160, y0 + 185);
    b.lineTo(30, y0 + 150);
    b.closeSubpath();
    Modeler(p, b, tissu, 2);
    Trait(p, {20, y0 + 40}, {300, y0 + 40}, QColor(110, 76, 40), 6);
    ModelerEllipse(p, {12, y0 + 34, 12, 12}, Dore, 1);
    ModelerEllipse(p, {296, y0 + 34, 12, 12}, Dore, 1);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Dore, 3));
    QPainterPath bord;
    bord.moveTo(40, y0 + 48);
    bord.lineTo(280, y0 + 48);
    bord.lineTo(280, y0 + 144);
    bord.lineTo(160, y0 + 175);
    bord.lineTo(40, y0 + 144);
    bord.closeSubpath();
    p.drawPath(bord);
    p.restore();
    if (victoire) {
        // A crown over a laurel wreath.
        for (double sens : {-1.0, 1.0})
            for (int i = 0; i < 6; ++i) {
                // The angle starts from the vertical and opens to one side or the other according
                // to sens, from 0.5 to 2.1 radians. Screen y grows downwards, hence the factor -1.
                // The first leaves are near (160 ± 22, y0 + 75) and the last near (160 ± 40, y0 +
                // 130), which leaves the wreath open at the top and bottom.
                const double a = PiInterface / 2 + sens * (0.5 + i * 0.32);
                const QPointF c(160 + 46 * std::cos(a), y0 + 110 + 40 * std::sin(a) * -1);
                ModelerEllipse(p, {c.x() - 7, c.y() - 4, 14, 8}, QColor(120, 190, 80), 1);
            }
        p.save();
        p.translate(125, y0 + 62);
        p.scale(2.2, 2.2);
        DessinerIcone(p, "Couronne");
        p.restore();
    } else {
        // A broken sword over a cracked shield.
        p.save();
        p.translate(120, y0 + 58);
        p.scale(2.5, 2.5);
        DessinerIcone(p, "BouclierBois");
        p.restore();
        // The crack is drawn after the restore, so its points are in banner coordinates and its
        // width of 2 is not multiplied by the shield's 2.5.
        Trait(p, {150, y0 + 70}, {164, y0 + 100}, QColor(40, 30, 20), 2);
        Trait(p, {164, y0 + 100}, {156, y0 + 128}, QColor(40, 30, 20), 2);
        p.save();
        p.translate(108, y0 + 80);
        p.rotate(-20);
        p.scale(1.6, 1.6);
        // Set after the turn and the scale, the clip is read in the sword's own coordinates and
        // tilts with it. Rows 0 to 9 of the icon are cut off, which is what makes the blade look
        // broken.
        p.setClipRect(QRectF(0, 10, 32, 22));
        DessinerIcone(p, "EpeeLongue");
        p.restore();
    }
}

}  // namespace

void GenererInterface(std::vector<FichierGenere>& f) {
    // Captures the list by reference, so a finished sheet is appended at once. nom is the bare
    // file name; the folder and the extension are added here.
    const auto bouton = [&f](const std::string& nom, const QImage& image) { Ajouter(f, "Images/Boutons/" + nom + ".bmp", image); };

    // Info bar: 9 buttons (windows 0 to 6, the menu, the objectives), rows off, on, blinking.
    bouton("Infos", FeuilleBoutons(32, 32, 9, 3, [](QPainter& p, int c, int l, QRectF r) {
               DessinerPlaque(p, r, l == 0 ? Plaque::Eteinte : l == 1 ? Plaque::Allumee : Plaque::Clignote);
               // The 3-pixel margin leaves 26 x 26 for the icon and keeps the plate's light edge
               // visible. Only the column reaches the icon; the row is shown by the plate alone.
               IconeDans(p, r.adjusted(3, 3, -3, -3), [c](QPainter& q) { IconeInfo(q, c); });
           }));
    // Menu bar and the yes/no box: save, quit, yes, no; rows normal and under the mouse.
    bouton("Menu", FeuilleBoutons(32, 32, 4, 2, [](QPainter& p, int c, int l, QRectF r) {
               DessinerPlaque(p, r, l == 0 ? Plaque::Eteinte : Plaque::Allumee);
               IconeDans(p, r.adjusted(3, 3, -3, -3), [c](QPainter& q) {
                   if (c == 0) {
                       Livre(q, QColor(60, 80, 150));
                       Trait(q, {20, 22}, {30, 4}, QColor(240, 240, 230), 1.5);
                   } else if (c == 1) {
                       ModelerRect(q, {8, 4, 16, 24}, QColor(120, 80, 40), 1.2, 2);
                       ModelerEllipse(q, {19, 15, 3, 3}, Dore, 0);
                       Fleche(q, {14, 16}, {30, 16}, QColor(200, 60, 40), 2.5);
                   } else if (c == 2) {
                       Coche(q, QColor(70, 180, 70));
                   } else {
                       Croix(q, QColor(210, 50, 40));
                   }
               });
           }));
    // Movement and order bar: 18 movement buttons and the 5 attitudes; rows up and pressed, and for
    // the formation button one row per formation.
    bouton("Deplacement", FeuilleBoutons(32, 32, 23, 5, [](QPainter& p, int c, int l, QRectF r) {
               // Row 1 means pressed, except in column 17, where the rows are formations and the
               // plate must stay up. In the other columns, rows 2 to 4 look the same as row 0.
               DessinerPlaque(p, r, l == 1 && c != 17 ? Plaque::Enfoncee : Plaque::Eteinte);
               IconeDans(p, r.adjusted(2, 2, -2, -2), [c, l](QPainter& q) { IconeDeplacement(q, c, l); });
           }));
    // Object shortcuts: 10 slots; rows 2p (nothing equipped) and 2p + 1 (equipped) for pages 0 to 2.
    bouton("Raccourcis", FeuilleBoutons(40, 40, 10, 6, [](QPainter& p, int c, int l, QRectF r) {
               // Each page takes two rows: l = 5 gives page 2, equipped, with the gold border. The
               // border colour tells the page and the background tells whether the slot is
               // equipped.
               const int page = l / 2;
               const bool equipe = l % 2 == 1;
               const QColor bord = page == 0 ? QColor(170, 120, 70) : page == 1 ? QColor(190, 196, 206) : Dore;
               ModelerRect(p, r.adjusted(1, 1, -1, -1), equipe ? QColor(70, 110, 70) : QColor(60, 54, 48), 1.2, 4);
               p.save();
               p.setBrush(Qt::NoBrush);
               p.setPen(QPen(bord, 2.5));
               p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
               p.restore();
               // The key's number as pips along the bottom edge (1 to 10).
               for (int i = 0; i <= c; ++i) ModelerEllipse(p, {r.left() + 4 + (i % 5) * 3.2, r.bottom() - 6 - (i / 5) * 3.0, 2, 2}, bord, 0);
           }));
    // Window buttons: eat, make, three restorations, service, close, house inventory, move, tab,
    // emperor; rows normal, unavailable, too early.
    bouton("Action", FeuilleBoutons(24, 24, 11, 3, [](QPainter& p, int c, int l, QRectF r) {
               const Plaque plaque = l == 0 ? Plaque::Eteinte : l == 1 ? Plaque::Grise : Plaque::Rouge;
               if (c == 10) {
                   // The crown is keyed on black over the castle page's title, whose line starts 16 pixels
                   // below the button's top: a low plate above it, and nothing over the title.
                   const QRectF haut(r.left(), r.top(), r.width(), 15);
                   // The icon rectangle is 18 x 17 and starts one pixel above the cell, where the
                   // sheet's clip cuts it. Returning early leaves the rows from 15 down unpainted,
                   // as the title below needs.
                   DessinerPlaque(p, haut, plaque);
                   IconeDans(p, haut.adjusted(3, -1, -3, 1), [](QPainter& q) { DessinerIcone(q, "Couronne"); });
                   return;
               }
               DessinerPlaque(p, r, plaque);
               IconeDans(p, r.adjusted(2, 2, -2, -2), [c](QPainter& q) {
                   switch (c) {
                       case 0: DessinerIcone(q, "Nourriture"); break;
                       case 1: DessinerIcone(q, "Marteau"); break;
                       case 2: DessinerIcone(q, "PotionSoin"); break;
                       case 3: DessinerIcone(q, "PotionEnergie"); break;
                       case 4: DessinerIcone(q, "PotionMagie"); break;
                       case 5: DessinerIcone(q, "Elixir"); break;
                       case 6: Croix(q, QColor(200, 50, 40)); break;
                       case 7: Maisonnette(q, QColor(200, 160, 110), QColor(170, 60, 40)); break;
                       case 8:
                           Fleche(q, {16, 16}, {16, 3}, QColor(60, 60, 60), 2);
                           Fleche(q, {16, 16}, {16, 29}, QColor(60, 60, 60), 2);
                           Fleche(q, {16, 16}, {3, 16}, QColor(60, 60, 60), 2);
                           Fleche(q, {16, 16}, {29, 16}, QColor(60, 60, 60), 2);
                           break;
                       case 9: DessinerIcone(q, "Ration"); break;
                       default: DessinerIcone(q, "Couronne"); break;
                   }
               });
           }));
    // Trade: buy 1, 5, all; sell 1, 5, all (castle); whole list 1, 5, all.
    bouton("Commerce", FeuilleBoutons(24, 24, 9, 2, [](QPainter& p, int c, int l, QRectF r) {
               DessinerPlaque(p, r, l == 0 ? Plaque::Eteinte : Plaque::Allumee);
               // The column splits into an amount and a group: c = 5 gives n = 3 and group 1, the
               // third selling button. One, two or three coins stand for 1, 5 and all.
               const int n = c % 3 + 1, groupe = c / 3;
               for (int i = 0; i < n; ++i) ModelerEllipse(p, {r.left() + 3 + i * 3.0, r.top() + 13 - i * 2.5, 9, 5}, QColor(232, 186, 48), 0.7);
               const QColor sens = groupe == 1 ? QColor(200, 70, 40) : QColor(60, 150, 60);
               // The selling arrow is red and points up, the others are green and point down; the
               // whole-list group gets a second arrow beside the first. These are sheet pixels,
               // not icon units, so the head adds its full 3 pixels: the down arrow ends at 21 in
               // a cell of 24.
               Fleche(p, {r.right() - 6, r.top() + (groupe == 1 ? 18 : 4)}, {r.right() - 6, r.top() + (groupe == 1 ? 5 : 18)}, sens, 1.5);
               if (groupe == 2) Fleche(p, {r.right() - 10, r.top() + 4}, {r.right() - 10, r.top() + 18}, sens, 1.5);
           }));
    // Transfers: into the house 1, 5, all; to the character 1, 5, all.
    bouton("Transfert", FeuilleBoutons(24, 24, 6, 2, [](QPainter& p, int c, int l, QRectF r) {
               DessinerPlaque(p, r, l == 0 ? Plaque::Eteinte : Plaque::Allumee);
               // The number of small crates, 1 to 3, gives the amount, and the half of the sheet
               // gives the destination: house for columns 0 to 2, character for 3 to 5. The crates
               // are stacked upwards from the bottom edge.
               const int n = c % 3 + 1;
               IconeDans(p, {r.left() + 9, r.top() + 2, 14, 14}, [c](QPainter& q) {
                   if (c < 3) {
                       Maisonnette(q, QColor(200, 160, 110), QColor(170, 60, 40));
                   } else {
                       Personnage(q, QColor(60, 90, 170));
                   }
               });
               for (int i = 0; i < n; ++i) ModelerRect(p, {r.left() + 3, r.bottom() - 5 - i * 4.0, 7, 3}, QColor(160, 112, 64), 0.6);
               Fleche(p, {r.left() + 4, r.top() + 6}, {r.left() + 9, r.top() + 6}, QColor(60, 150, 60), 1.2);
           }));
    // Scrolling: the up and down arrows (16 x 16, columns 0 and 1), the bar (16 x 192, column 2 of
    // its own cells) and the thumb (16 x 16, column 3), all in one file.
    {
        // Four columns of 16 pixels, as tall as the bar. The arrows and the thumb use only the
        // first 16 rows of their columns.
        QImage image = Toile(64, 192);
        Pinceau p(image);
        for (int k = 0; k < 2; ++k) {
            const QRectF r(16 * k, 0, 16, 16);
            DessinerPlaque(p, r, Plaque::Eteinte);
            // y1 is the base of the triangle and y2 its tip. For the first arrow the tip is at 5,
            // above the base at 11; swapping the two turns the second one down.
            const double y1 = k == 0 ? 11 : 5, y2 = k == 0 ? 5 : 11;
            ModelerPolygone(p, {{r.left() + 4, y1}, {r.left() + 12, y1}, {r.left() + 8, y2}}, QColor(60, 40, 20), 0.6);
        }
        ModelerRect(p, {34, 1, 12, 190}, QColor(120, 96, 60), 1.2, 5);
        ModelerRect(p, {38, 6, 4, 180}, QColor(80, 60, 36), 0, 2);
        ModelerEllipse(p, {49, 1, 14, 14}, Dore, 1.2);
        // The painter is still in scope, so it is ended here, before the image is handed over; the
        // other blocks that paint their own image do the same.
        p.end();
        bouton("Defilement", image);
    }
    // Skill tabs: by name, by level, by progress, all skills; rows not chosen, chosen.
    bouton("Competences", FeuilleBoutons(28, 20, 4, 2, [](QPainter& p, int c, int l, QRectF r) {
               DessinerPlaque(p, r, l == 1 ? Plaque::Allumee : Plaque::Eteinte);
               const QColor encre(70, 50, 30);
               if (c == 0) {
                   for (int i = 0; i < 3; ++i) Trait(p, {r.left() + 6, r.top() + 6 + i * 4.0}, {r.left() + 22 - i * 4, r.top() + 6 + i * 4.0}, encre, 1.5);
               } else if (c == 1) {
                   // Three bars 3.5, 7 and 10.5 high. The height is also taken off the starting y,
                   // so their feet line up 5 pixels above the bottom edge.
                   for (int i = 0; i < 3; ++i) ModelerRect(p, {r.left() + 6 + i * 6.0, r.bottom() - 5 - (i + 1) * 3.5, 4, (i + 1) * 3.5}, QColor(60, 100, 170), 0.6);
               } else if (c == 2) {
                   ModelerRect(p, {r.left() + 4, r.top() + 7, 20, 6}, QColor(240, 236, 220), 0.8);
                   ModelerRect(p, {r.left() + 4, r.top() + 7, 12, 6}, QColor(60, 160, 60), 0);
               } else {
                   IconeDans(p, {r.left() + 6, r.top() + 2, 16, 16}, [](QPainter& q) { DessinerIcone(q, "OeilArcher"); });
               }
           }));

    // Window skins (Fenetres.ini): every window 320 x 352.
    for (const char* nom : {"Batiment", "Ressources", "Caracteristiques", "Competences", "InventaireHomme", "InventaireFemme",
                            "InventaireMaisonHomme", "InventaireMaisonFemme", "Bestiaire", "Carte", "Objectifs"})
        Ajouter(f, std::string("Images/Fenetres/") + nom + ".bmp", FenetreInterface(320, 352, nom));
    {
        // The yes/no box, 320 x 160, its two buttons drawn over it at (64, 100) and (224, 100).
        QImage image = Toile(320, 160);
        Pinceau p(image);
        FondFenetre(p, 320, 160);
        // The wells are 40 x 40 from (60, 96) and (220, 96), which leaves a rim of 4 pixels around
        // the 32 x 32 buttons. Moving a button means moving its well.
        for (double x : {60.0, 220.0}) ModelerRect(p, {x, 96, 40, 40}, QColor(150, 120, 80), 1, 5);
        p.end();
        Ajouter(f, "Images/Fenetres/Fenêtre-Confirmation.bmp", image);
    }
    {
        // Victory (rows 0 to 199) and defeat (rows 200 to 399).
        QImage image = Toile(320, 400);
        Pinceau p(image);
        Banniere(p, 0, true);
        Banniere(p, 200, false);
        p.end();
        Ajouter(f, "Images/Fenetres/VictoireDefaite.bmp", image);
    }
    {
        // The frame drawn over the whole screen: a band along the edges, the map seen through it.
        const int w = 1024, h = 768;
        QImage image = Toile(w, h);
        Pinceau p(image);
        // No brush, so the rectangles leave the middle as it is. The 8-wide pen centred on 4
        // covers pixels 0 to 8 and the 2-wide gold one centred on 9 covers 8 to 10: the two bands
        // touch without overlapping.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Cadre, 8));
        p.drawRect(QRectF(4, 4, w - 8, h - 8));
        p.setPen(QPen(Dore, 2));
        p.drawRect(QRectF(9, 9, w - 18, h - 18));
        for (double x : {0.0, w - 28.0})
            for (double y : {0.0, h - 28.0}) ModelerEllipse(p, {x + 2, y + 2, 24, 24}, Dore, 1.5);
        p.end();
        Ajouter(f, "Images/Fenetres/Cadre.bmp", image);
    }
    {
        QImage image = Toile(32 * 18, 32);
        Pinceau p(image);
        // The count of 18 goes with the cases of Curseur, 0 to 16 plus the default. The clip is
        // set after the move, so it is in cell coordinates, and the restore keeps the moves from
        // adding up from one cell to the next.
        for (int k = 0; k < 18; ++k) {
            p.save();
            p.translate(32 * k, 0);
            p.setClipRect(0, 0, 32, 32);
            Curseur(p, k);
            p.restore();
        }
        p.end();
        Ajouter(f, "Images/Curseurs/ArrowCursor.bmp", image);
    }
    // Only the width goes into the file names, so two resolutions of equal width would produce the
    // same path twice.
    for (const auto& r : Resolutions) {
        Ajouter(f, "Images/Fond" + std::to_string(r.largeur) + ".bmp", Fond(r.largeur, r.hauteur));
        Ajouter(f, "Images/Fenetres/Chargement" + std::to_string(r.largeur) + ".bmp", Chargement(r.largeur, r.hauteur));
    }
    {
        // The start menu's title picture; the menu's buttons are laid over its lower part. The panel
        // takes the whole width: the wizard's step buttons and its name message stand at the sides.
        QImage image = Toile(480, 544);
        // The panel covers y = 140 to 532 and hides the horizon at 272, so only the sky and the
        // ridges' upper part show above it. The coat of arms, from 22 to 114, fits in that strip.
        Pinceau p(image);
        Paysage(p, 480, 544, 0.5);
        ModelerRect(p, {2, 140, 476, 392}, QColor(60, 46, 32), 2, 8);
        Blason(p, {240, 62}, 40);
        p.end();
        Ajouter(f, "Images/Chargement.bmp", image);
    }
    // Time-of-day overlays (Temps.ini): every other pixel or one in four is tinted, the rest lets the
    // scene through.
    struct Voile {
        const char* nom;
        QColor couleur;
        int densite;  // 2: one pixel in two, 4: one in four
    };
    for (const Voile& v : {Voile{"Aube", QColor(240, 170, 150), 4}, Voile{"Crepuscule", QColor(150, 70, 60), 4}, Voile{"Nuit", QColor(16, 20, 60), 2}}) {
        QImage image = Toile(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // A density of 2 gives a chessboard, 2048 of the 4096 pixels; any other value
                // gives one pixel per 2 x 2 block, 1024 in total. Both patterns repeat every 2
                // pixels and 64 is even, so copies laid side by side join without a seam.
                const bool teinte = v.densite == 2 ? (x + y) % 2 == 0 : (x % 2 == 0 && y % 2 == 0);
                // The tint is opaque, so the strength of the effect comes from how many pixels are
                // set, not from blending.
                if (teinte) image.setPixel(x, y, v.couleur.rgba());
            }
        Ajouter(f, std::string("Images/Temps/") + v.nom + ".bmp", image);
    }
}

}  // namespace datagen
