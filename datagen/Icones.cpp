// Object and resource icons, 32 x 32, drawn from a few shapes each: blades, hafts, bottles, scrolls,
// jewels and the symbols of the racial talents.
#include <QPen>
#include <cmath>
#include <numbers>
#include <utility>

#include "datagen/ImagesDessins.h"

namespace datagen {

namespace {

// Shared material colours, so that steel, iron, wood, gold and leather look alike on every icon.
// Bois and Fer are also icon names in DessinerIcone, but there they are strings compared with nom
// and have no link to these constants.
const QColor Acier(176, 186, 198);
const QColor Fer(120, 126, 136);
const QColor Bois(142, 96, 52);
const QColor BoisClair(186, 138, 82);
const QColor Or(232, 186, 48);
const QColor Cuir(120, 74, 40);

// A blade from `a` (hilt) to `b` (tip), `l` wide at the hilt.
void Lame(QPainter& p, QPointF a, QPointF b, double l, const QColor& c = Acier) {
    // (dx, dy) runs from hilt to tip, and (nx, ny) is perpendicular to it with half the width l as
    // its length. The points a and b must differ, or n is 0 and the divisions give no usable
    // coordinates. For a = (10, 22), b = (21.9, 10.1) and l = 5, n is about 16.8 and (nx, ny)
    // about (1.77, 1.77), so the hilt corners are (11.77, 23.77) and (8.23, 20.23).
    const double dx = b.x() - a.x(), dy = b.y() - a.y(), n = std::hypot(dx, dy);
    const double nx = -dy / n * l / 2, ny = dx / n * l / 2;
    // Five corners in order round the outline: one side of the hilt, a shoulder 12% short of the
    // tip and narrowed to 60% of the width, the tip itself, then the other shoulder and the other
    // side of the hilt.
    ModelerPolygone(p, {{a.x() + nx, a.y() + ny}, {b.x() - dx * 0.12 / 1 + nx * 0.6, b.y() - dy * 0.12 + ny * 0.6}, b,
                        {b.x() - dx * 0.12 - nx * 0.6, b.y() - dy * 0.12 - ny * 0.6}, {a.x() - nx, a.y() - ny}},
                    c, 1.0);
    // The line along the axis stops 15% short of the tip, before the shoulders at 12%, so it does
    // not run into the point.
    Trait(p, a, {b.x() - dx * 0.15, b.y() - dy * 0.15}, Nuance(c, 1.4), 0.8);
}

// A rod drawn as two strokes on the same line. The first is 2 wider and must come first: the
// second covers its middle and leaves a rim of 1 on each side.
void Manche(QPainter& p, QPointF a, QPointF b, double l, const QColor& c = Bois) {
    Trait(p, a, b, Nuance(c, 0.4), l + 2);
    Trait(p, a, b, c, l);
}

// All swords share the same guard, grip and pommel; only the length and the colour of the blade
// change. The blade leaves the guard at 45 degrees, up and to the right, and 0.7 stands close to
// the cosine of that angle, so longueur is nearly the true length. A length of 24 puts the tip at
// (26.8, 5.2), and above about 31 it would leave the 32 x 32 square. The guard is drawn after the
// blade to cover its base, and the pommel after the grip to cover its end.
void Epee(QPainter& p, double longueur, const QColor& lame = Acier) {
    const QPointF garde(10, 22);
    Lame(p, garde, {garde.x() + longueur * 0.7, garde.y() - longueur * 0.7}, 5, lame);
    Trait(p, {5, 17}, {15, 27}, Nuance(Or, 0.7), 3.2);
    Trait(p, {5, 17}, {15, 27}, Or, 2);
    Manche(p, {9, 23}, {4, 28}, 2.5, Cuir);
    ModelerEllipse(p, {2, 27, 4, 4}, Or, 0.8);
}

// Draws glass, liquid, cork and reflection in that order, each over the last. The outline mirrors
// itself about x = 16. It returns with no pen and a translucent white brush set on the painter, so
// whatever draws next must choose its own.
void Flacon(QPainter& p, const QColor& liquide) {
    QPainterPath f;
    f.moveTo(13, 5);
    f.lineTo(19, 5);
    f.lineTo(19, 11);
    f.cubicTo(27, 13, 28, 29, 16, 29);
    f.cubicTo(4, 29, 5, 13, 13, 11);
    f.closeSubpath();
    Modeler(p, f, QColor(200, 220, 230, 255), 1.2);
    QPainterPath l;
    // closeSubpath draws the flat surface of the liquid at y = 19. The curve's lowest point is (19
    // + 3 * 30 + 3 * 30 + 19) / 8 = 27.25, above the bottom of the glass at 29, so a band of glass
    // stays visible below.
    l.moveTo(8, 19);
    l.cubicTo(8, 30, 24, 30, 24, 19);
    l.closeSubpath();
    Modeler(p, l, liquide, 0);
    ModelerRect(p, {12, 2, 8, 4}, Bois, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(10, 14, 3, 6));
}

// The two rolls are drawn after the sheet to hide its top and bottom edges. The seal comes after
// the lines of writing and covers the end of the lowest one, at y = 18; the symbol has the same
// centre as the seal, (21.5, 20.5).
void Parchemin(QPainter& p, const QColor& sceau, const QColor& symbole) {
    ModelerRect(p, {6, 6, 20, 20}, QColor(236, 218, 170), 1.0);
    ModelerEllipse(p, {3, 3, 26, 6}, QColor(220, 198, 146), 1.0);
    ModelerEllipse(p, {3, 23, 26, 6}, QColor(220, 198, 146), 1.0);
    for (int i = 0; i < 3; ++i) Trait(p, {10, 12.0 + 3 * i}, {22, 12.0 + 3 * i}, QColor(150, 120, 90), 0.8);
    ModelerEllipse(p, {17, 16, 9, 9}, sceau, 1.0);
    ModelerEllipse(p, {19.5, 18.5, 4, 4}, symbole, 0);
}

// Builds 2 * branches corners at equal angles, even ones at radius r1 for the tips and odd ones at
// r2 for the hollows. Subtracting pi / 2 turns the first tip upwards, and rotation, in radians,
// turns the star clockwise since y grows downwards. With 5 branches, r1 = 7 and centre (16, 18),
// there are 10 corners 36 degrees apart, the first at (16, 11).
void Etoile(QPainter& p, QPointF c, double r1, double r2, int branches, const QColor& couleur, double rotation = 0) {
    std::vector<QPointF> pts;
    for (int i = 0; i < branches * 2; ++i) {
        const double a = rotation + i * std::numbers::pi / branches - std::numbers::pi / 2;
        const double r = i % 2 ? r2 : r1;
        pts.push_back({c.x() + r * std::cos(a), c.y() + r * std::sin(a)});
    }
    ModelerPolygone(p, pts, couleur, 1.0);
}

// Draws the same shape twice, the inner flame over the outer one. The inner rectangle loses a
// quarter of the width on each side and 35% of the height at the top but keeps the bottom, so both
// flames rise from the same base. For (5, 2, 22, 28) it is (10.5, 11.8, 11, 18.2).
void Flamme(QPainter& p, QRectF r, const QColor& dehors, const QColor& dedans) {
    // The path ends on its starting point at the top, so it needs no closeSubpath. The control
    // points 10% outside the rectangle make the sides bulge.
    const auto forme = [](QRectF b) {
        QPainterPath f;
        f.moveTo(b.center().x(), b.top());
        f.cubicTo(b.right() + b.width() * 0.1, b.top() + b.height() * 0.45, b.right(), b.bottom(), b.center().x(), b.bottom());
        f.cubicTo(b.left(), b.bottom(), b.left() - b.width() * 0.1, b.top() + b.height() * 0.45, b.center().x(), b.top());
        return f;
    };
    Modeler(p, forme(r), dehors, 0.8);
    Modeler(p, forme(r.adjusted(r.width() * 0.25, r.height() * 0.35, -r.width() * 0.25, 0)), dedans, 0);
}

// The control points lie on the sides of r, so the curve itself reaches only three quarters of the
// way out from the centre: in (8, 3, 16, 24) the drop spans x = 10 to 22. Choose r wider than the
// drop wanted. The painter is left with no pen and a translucent white brush.
void Goutte(QPainter& p, QRectF r, const QColor& c) {
    QPainterPath f;
    f.moveTo(r.center().x(), r.top());
    f.cubicTo(r.right(), r.top() + r.height() * 0.55, r.right(), r.bottom(), r.center().x(), r.bottom());
    f.cubicTo(r.left(), r.bottom(), r.left(), r.top() + r.height() * 0.55, r.center().x(), r.top());
    Modeler(p, f, c, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.5, r.width() * 0.18, r.height() * 0.2));
}

// Draws the outline in bord, then a copy inset by 2.5 on each side in c, which leaves the first
// visible as a rim. The sides are straight down to 45% of the height. Below that, a control point
// placed on the bottom centre itself makes the two curves meet in a sharp point.
void Bouclier(QPainter& p, QRectF r, const QColor& c, const QColor& bord) {
    QPainterPath f;
    f.moveTo(r.left(), r.top());
    f.lineTo(r.right(), r.top());
    f.lineTo(r.right(), r.top() + r.height() * 0.45);
    f.cubicTo(r.right(), r.bottom() - r.height() * 0.2, r.center().x(), r.bottom(), r.center().x(), r.bottom());
    f.cubicTo(r.center().x(), r.bottom(), r.left(), r.bottom() - r.height() * 0.2, r.left(), r.top() + r.height() * 0.45);
    f.closeSubpath();
    Modeler(p, f, bord, 1.2);
    QPainterPath g;
    const QRectF s = r.adjusted(2.5, 2.5, -2.5, -2.5);
    g.moveTo(s.left(), s.top());
    g.lineTo(s.right(), s.top());
    g.lineTo(s.right(), s.top() + s.height() * 0.45);
    g.cubicTo(s.right(), s.bottom() - s.height() * 0.2, s.center().x(), s.bottom(), s.center().x(), s.bottom());
    g.cubicTo(s.center().x(), s.bottom(), s.left(), s.bottom() - s.height() * 0.2, s.left(), s.top() + s.height() * 0.45);
    g.closeSubpath();
    Modeler(p, g, c, 0);
}


}  // namespace

// Coordinates are those of a 32 x 32 square, so a caller wanting another size must scale the
// painter first. Names match exactly, case included, and an unknown one falls through to the chest
// without any error. Later shapes cover earlier ones, so the order inside a branch matters.
// Several branches change the pen or brush without restoring them; DessinerIconeEffet wraps its
// call in save and restore.
void DessinerIcone(QPainter& p, const std::string& nom) {
    if (nom == "Gourdin") {
        QPainterPath f;
        f.moveTo(6, 28);
        f.lineTo(9, 29);
        f.cubicTo(18, 18, 28, 10, 27, 5);
        f.cubicTo(25, 1, 19, 3, 15, 10);
        f.closeSubpath();
        Modeler(p, f, Bois, 1.2);
        // Only the first element names std::pair; the others take the type deduced from it. The
        // decimals matter: with int pairs, x and y could not go into the braced rectangle, which
        // refuses narrowing to floating point.
        for (auto [x, y] : {std::pair{21.0, 8.0}, {17.0, 13.0}, {23.0, 12.0}}) ModelerEllipse(p, {x, y, 3, 3}, Fer, 0.6);
    } else if (nom == "Arc") {
        QPainterPath f;
        // The string joins the two ends of this curve, and the middle of the curve lies at x = (8
        // + 90 + 90 + 8) / 8 = 24.5. The arrow is drawn last so that it passes over both.
        f.moveTo(8, 3);
        f.cubicTo(30, 6, 30, 26, 8, 29);
        Trait(p, {8, 3}, {8, 29}, QColor(230, 230, 210), 0.8);
        p.save();
        p.setPen(QPen(Nuance(Bois, 0.45), 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(f);
        p.setPen(QPen(BoisClair, 2.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(f);
        p.restore();
        Manche(p, {4, 16}, {27, 16}, 1.2, BoisClair);
        ModelerPolygone(p, {{27, 13}, {31, 16}, {27, 19}}, Fer, 0.8);
        ModelerPolygone(p, {{3, 13}, {7, 16}, {3, 19}}, QColor(200, 40, 40), 0.6);
    } else if (nom == "BouclierBois") {
        ModelerEllipse(p, {3, 3, 26, 26}, BoisClair, 1.2);
        for (int i = 0; i < 4; ++i) Trait(p, {9.0 + i * 5, 4}, {9.0 + i * 5, 28}, Nuance(Bois, 0.7), 0.8);
        // Without NoBrush the ellipse would be filled and hide the planks. The ring has radius 12
        // and a pen 2 wide, so it covers 11 to 13, right up to the edge of the board.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Fer, 2));
        p.drawEllipse(QRectF(4, 4, 24, 24));
        ModelerEllipse(p, {12, 12, 8, 8}, Fer, 1);
    } else if (nom == "HacheBucheron" || nom == "HacheGuerre") {
        // Both axes share this haft; the inner test only chooses the head.
        Manche(p, {6, 29}, {22, 4}, 2.6);
        if (nom == "HacheBucheron") {
            ModelerPolygone(p, {{17, 6}, {28, 6}, {30, 16}, {21, 14}}, Acier, 1.0);
        } else {
            QPainterPath f;
            f.moveTo(19, 7);
            f.cubicTo(30, 2, 31, 12, 29, 20);
            f.lineTo(21, 13);
            // This second moveTo begins a separate subpath, so both blades of the war axe go into
            // a single Modeler call.
            f.moveTo(19, 7);
            f.cubicTo(10, 1, 6, 8, 8, 13);
            f.lineTo(17, 12);
            Modeler(p, f, Acier, 1.0);
            ModelerPolygone(p, {{20, 2}, {23, 0.5}, {23, 5}}, Acier, 0.8);
        }
    } else if (nom == "Pioche") {
        Manche(p, {8, 29}, {19, 7}, 2.6);
        QPainterPath f;
        f.moveTo(4, 10);
        f.cubicTo(12, 2, 24, 1, 30, 9);
        f.cubicTo(24, 5, 12, 6, 4, 10);
        p.save();
        p.setPen(QPen(Nuance(Fer, 0.4), 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(f);
        p.setPen(QPen(Fer, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(f);
        p.restore();
    } else if (nom == "Marteau") {
        Manche(p, {7, 29}, {20, 9}, 2.6);
        p.save();
        // The origin moves to the top of the haft so that the head can be written centred on (0,
        // 0) and turn about its own middle. The haft leans by atan(13 / 20), about 33 degrees,
        // from the vertical, so the same rotation sets the head square to it. If the haft moves,
        // change both calls.
        p.translate(20, 8);
        p.rotate(33);
        ModelerRect(p, {-9, -4, 18, 8}, Fer, 1.0, 1);
        p.restore();
    } else if (nom == "Ration") {
        ModelerRect(p, {4, 12, 24, 15}, QColor(196, 160, 104), 1.0, 3);
        Trait(p, {16, 12}, {16, 27}, Cuir, 1.5);
        Trait(p, {4, 19}, {28, 19}, Cuir, 1.5);
        ModelerEllipse(p, {7, 5, 14, 10}, QColor(210, 150, 80), 1.0);
    } else if (nom == "Ragout") {
        ModelerEllipse(p, {3, 12, 26, 10}, QColor(150, 100, 60), 1.0);
        QPainterPath f;
        f.moveTo(4, 17);
        f.cubicTo(4, 30, 28, 30, 28, 17);
        f.closeSubpath();
        Modeler(p, f, QColor(110, 80, 60), 1.0);
        ModelerEllipse(p, {6, 13, 20, 7}, QColor(170, 90, 40), 0);
        for (auto [x, y] : {std::pair{9.0, 14.0}, {15.0, 15.0}, {20.0, 14.0}}) ModelerEllipse(p, {x, y, 4, 3}, QColor(230, 150, 60), 0.5);
        for (int i = 0; i < 3; ++i) Trait(p, {10.0 + 6 * i, 10}, {12.0 + 6 * i, 3}, QColor(230, 230, 230, 160), 1.2);
    } else if (nom == "EpeeCourte") {
        Epee(p, 17);
    } else if (nom == "EpeeLongue") {
        Epee(p, 24, QColor(196, 206, 220));
    } else if (nom == "Dague") {
        Epee(p, 13, QColor(120, 200, 110));
        Goutte(p, {22, 3, 6, 8}, QColor(90, 200, 60));
    } else if (nom == "Lance") {
        Manche(p, {3, 29}, {24, 8}, 2.4);
        Lame(p, {23, 9}, {30, 2}, 6);
    } else if (nom == "Casque") {
        QPainterPath f;
        f.moveTo(5, 24);
        f.cubicTo(4, 4, 28, 4, 27, 24);
        f.closeSubpath();
        Modeler(p, f, Acier, 1.2);
        ModelerRect(p, {4, 22, 24, 4}, Fer, 1);
        ModelerRect(p, {14.5, 8, 3, 20}, Fer, 0.8);
    } else if (nom == "CotteMailles") {
        ModelerPolygone(p, {{9, 4}, {23, 4}, {29, 10}, {26, 14}, {24, 12}, {24, 29}, {8, 29}, {8, 12}, {6, 14}, {3, 10}}, Fer, 1.2);
        p.setPen(QPen(Nuance(Fer, 0.6), 0.6));
        p.setBrush(Qt::NoBrush);
        // Seven rows of five rings, from x = 10 to 24.4, cover the body of the coat and leave the
        // sleeves plain.
        for (int y = 8; y < 28; y += 3)
            for (int x = 10; x < 23; x += 3) p.drawEllipse(QRectF(x, y, 2.4, 2.4));
    } else if (nom == "ArmurePlates") {
        ModelerPolygone(p, {{9, 4}, {23, 4}, {29, 10}, {26, 15}, {24, 13}, {23, 29}, {9, 29}, {8, 13}, {6, 15}, {3, 10}}, Acier, 1.2);
        Trait(p, {16, 6}, {16, 28}, Nuance(Acier, 0.6), 1);
        // The casts are required: an int variable in a braced point would be a narrowing
        // conversion, which does not compile.
        for (int y : {15, 21}) Trait(p, {9, static_cast<double>(y)}, {23, static_cast<double>(y)}, Nuance(Acier, 0.6), 1);
        ModelerEllipse(p, {3, 8, 7, 6}, Acier, 0.8);
        ModelerEllipse(p, {22, 8, 7, 6}, Acier, 0.8);
    } else if (nom == "Bottes") {
        // The boots are 13 wide and 13 apart, so they stand side by side from x = 3 to 29.
        for (int k = 0; k < 2; ++k) {
            const double x = 3 + k * 13;
            ModelerPolygone(p, {{x, 5}, {x + 8, 5}, {x + 8, 22}, {x + 13, 24}, {x + 13, 29}, {x, 29}}, Cuir, 1.0);
            ModelerRect(p, {x, 25, 13, 4}, Fer, 0.8);
        }
    } else if (nom == "Arbalete") {
        Manche(p, {16, 30}, {16, 6}, 3.5);
        QPainterPath f;
        f.moveTo(3, 14);
        f.cubicTo(10, 6, 22, 6, 29, 14);
        p.save();
        p.setPen(QPen(Nuance(Fer, 0.4), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(f);
        p.setPen(QPen(Fer, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(f);
        p.restore();
        // The string is drawn in two halves meeting at (16, 18), behind the ends of the bow, which
        // shows the weapon drawn.
        Trait(p, {3, 14}, {16, 18}, QColor(230, 230, 210), 0.8);
        Trait(p, {29, 14}, {16, 18}, QColor(230, 230, 210), 0.8);
        ModelerPolygone(p, {{13, 5}, {16, 1}, {19, 5}}, Fer, 0.8);
    } else if (nom == "PotionSoin") {
        Flacon(p, QColor(220, 40, 50));
    } else if (nom == "PotionEnergie") {
        Flacon(p, QColor(240, 200, 40));
    } else if (nom == "PotionMagie") {
        Flacon(p, QColor(60, 100, 240));
    } else if (nom == "Elixir") {
        Flacon(p, QColor(240, 240, 250));
        Etoile(p, {16, 21}, 5, 2, 4, Or);
    } else if (nom == "ParcheminSoins") {
        Parchemin(p, QColor(40, 160, 60), QColor(230, 255, 230));
    } else if (nom == "ParcheminFeu") {
        Parchemin(p, QColor(200, 50, 20), QColor(255, 200, 60));
    } else if (nom == "Statuette") {
        ModelerRect(p, {8, 25, 16, 5}, QColor(120, 110, 100), 1);
        ModelerRect(p, {10, 11, 12, 15}, QColor(176, 120, 80), 1.0, 2);
        ModelerRect(p, {12, 4, 8, 8}, QColor(176, 120, 80), 1.0, 2);
        ModelerRect(p, {6, 12, 4, 10}, QColor(160, 108, 72), 0.8, 1);
        ModelerRect(p, {22, 12, 4, 10}, QColor(160, 108, 72), 0.8, 1);
        ModelerEllipse(p, {13.5, 6.5, 2, 2}, QColor(255, 220, 80), 0);
        ModelerEllipse(p, {16.5, 6.5, 2, 2}, QColor(255, 220, 80), 0);
    } else if (nom == "BatonFeu") {
        Manche(p, {6, 30}, {22, 8}, 2.6, QColor(110, 70, 40));
        ModelerEllipse(p, {19, 3, 10, 10}, QColor(230, 80, 20), 1);
        Flamme(p, {20, 0, 9, 9}, QColor(250, 150, 30), QColor(255, 240, 120));
    } else if (nom == "Anneau") {
        // The ring must stay hollow, hence NoBrush. The 4 wide stroke over the 6 wide one leaves a
        // rim of 1 both inside and outside the band.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Nuance(Or, 0.45), 6));
        p.drawEllipse(QRectF(7, 11, 18, 16));
        p.setPen(QPen(Or, 4));
        p.drawEllipse(QRectF(7, 11, 18, 16));
        ModelerEllipse(p, {11, 4, 10, 9}, QColor(60, 120, 230), 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QRectF(13, 6, 3, 3));
    } else if (nom == "Sceau") {
        ModelerEllipse(p, {4, 6, 24, 24}, QColor(180, 30, 40), 1.2);
        Etoile(p, {16, 18}, 7, 3, 5, Or);
        ModelerRect(p, {13, 1, 6, 7}, Or, 1);
    } else if (nom == "Couronne") {
        ModelerPolygone(p, {{4, 25}, {4, 10}, {10, 17}, {16, 7}, {22, 17}, {28, 10}, {28, 25}}, Or, 1.2);
        ModelerRect(p, {4, 23, 24, 5}, Nuance(Or, 0.85), 1);
        ModelerEllipse(p, {14, 22.5, 4, 4}, QColor(210, 30, 40), 0.6);
        ModelerEllipse(p, {7, 22.5, 3, 3}, QColor(40, 110, 220), 0.6);
        ModelerEllipse(p, {22, 22.5, 3, 3}, QColor(40, 160, 70), 0.6);
    } else if (nom == "Sceptre") {
        Manche(p, {6, 30}, {22, 10}, 2.6, Or);
        ModelerEllipse(p, {19, 2, 11, 11}, QColor(150, 40, 200), 1);
        Etoile(p, {24.5, 7.5}, 3, 1.2, 4, QColor(255, 255, 255));
    } else if (nom == "Empoisonnement") {
        Goutte(p, {8, 3, 16, 24}, QColor(80, 190, 50));
        ModelerEllipse(p, {12, 15, 3, 3}, QColor(20, 60, 20), 0);
        ModelerEllipse(p, {17, 15, 3, 3}, QColor(20, 60, 20), 0);
        Trait(p, {12, 22}, {20, 22}, QColor(20, 60, 20), 1.2);
    } else if (nom == "Brulure") {
        Flamme(p, {5, 2, 22, 28}, QColor(230, 90, 20), QColor(255, 220, 80));
    } else if (nom == "Robustesse") {
        Bouclier(p, {5, 3, 22, 26}, QColor(170, 40, 40), Fer);
        QPainterPath c;
        // A heart from its point at (16, 23) up to the notch at (16, 12) and back; the control
        // points of the two halves mirror each other about x = 16.
        c.moveTo(16, 23);
        c.cubicTo(5, 15, 9, 7, 16, 12);
        c.cubicTo(23, 7, 27, 15, 16, 23);
        Modeler(p, c, QColor(250, 210, 210), 0.8);
    } else if (nom == "Commerce") {
        Trait(p, {16, 4}, {16, 28}, Nuance(Or, 0.6), 2);
        Trait(p, {5, 9}, {27, 9}, Nuance(Or, 0.6), 2);
        // One pass for each pan, x being the end of the beam. The pans reach 5 to either side, so
        // they span 0 to 10 and 22 to 32 and just touch the edges of the icon.
        for (double x : {5.0, 27.0}) {
            Trait(p, {x, 9}, {x - 4, 19}, Fer, 0.8);
            Trait(p, {x, 9}, {x + 4, 19}, Fer, 0.8);
            QPainterPath f;
            f.moveTo(x - 5, 19);
            f.cubicTo(x - 5, 25, x + 5, 25, x + 5, 19);
            f.closeSubpath();
            Modeler(p, f, Or, 0.8);
        }
        ModelerRect(p, {11, 26, 10, 4}, Nuance(Or, 0.7), 0.8);
    } else if (nom == "OeilArcher") {
        QPainterPath f;
        f.moveTo(2, 16);
        f.cubicTo(10, 5, 22, 5, 30, 16);
        f.cubicTo(22, 27, 10, 27, 2, 16);
        Modeler(p, f, QColor(245, 245, 240), 1.2);
        ModelerEllipse(p, {10, 10, 12, 12}, QColor(60, 140, 70), 0.8);
        ModelerEllipse(p, {13.5, 13.5, 5, 5}, QColor(20, 20, 20), 0);
        Trait(p, {3, 29}, {29, 3}, Nuance(Bois, 0.9), 1.5);
        ModelerPolygone(p, {{29, 3}, {23, 4}, {28, 9}}, Fer, 0.8);
    } else if (nom == "EnduranceNaine") {
        ModelerPolygone(p, {{3, 12}, {29, 12}, {24, 17}, {22, 17}, {22, 24}, {26, 28}, {6, 28}, {10, 24}, {10, 17}, {6, 17}}, Fer, 1.2);
        ModelerRect(p, {14, 3, 4, 9}, Bois, 0.8);
        ModelerRect(p, {10, 1, 12, 4}, Nuance(Fer, 0.8), 0.8);
    } else if (nom == "ChanceHalfelin") {
        for (int k = 0; k < 4; ++k) {
            // Each leaf is drawn pointing up from the origin, then placed by the transform. The
            // save and restore pair keeps the rotations from adding up across passes. For k = 0
            // the inner end of the tip, (0, -9), turns by 45 degrees and lands near (22.4, 7.6).
            p.save();
            p.translate(16, 14);
            p.rotate(45 + 90 * k);
            QPainterPath f;
            f.moveTo(0, 0);
            f.cubicTo(-8, -4, -6, -12, 0, -9);
            f.cubicTo(6, -12, 8, -4, 0, 0);
            Modeler(p, f, QColor(60, 170, 60), 0.9);
            p.restore();
        }
        Trait(p, {16, 16}, {20, 30}, QColor(50, 120, 40), 1.6);
    } else if (nom == "Bois") {
        for (int k = 0; k < 3; ++k) {
            // Logs 7 high are stacked at y = 7, 14 and 21 without a gap. The middle one shifts
            // right by 3, and its cut end then reaches x = 6 + 19 + 7 = 32, the edge of the icon.
            const double y = 7 + k * 7, x = 3 + (k == 1 ? 3 : 0);
            ModelerRect(p, {x, y, 22, 7}, BoisClair, 1.0, 3);
            ModelerEllipse(p, {x + 19, y, 7, 7}, QColor(226, 190, 130), 0.8);
            ModelerEllipse(p, {x + 21, y + 2, 3, 3}, Bois, 0);
        }
    } else if (nom == "Pierre") {
        ModelerPolygone(p, {{3, 22}, {7, 12}, {16, 10}, {20, 16}, {17, 28}, {6, 28}}, QColor(150, 150, 150), 1.0);
        ModelerPolygone(p, {{14, 14}, {22, 5}, {29, 9}, {29, 22}, {20, 26}}, QColor(176, 172, 166), 1.0);
    } else if (nom == "Nourriture") {
        ModelerEllipse(p, {4, 12, 14, 14}, QColor(210, 40, 40), 1.0);
        Trait(p, {11, 12}, {12, 7}, Bois, 1.2);
        QPainterPath f;
        f.moveTo(15, 28);
        f.cubicTo(15, 10, 28, 8, 29, 16);
        f.cubicTo(30, 24, 22, 28, 15, 28);
        Modeler(p, f, QColor(210, 160, 80), 1.0);
        for (int i = 0; i < 3; ++i) Trait(p, {19.0 + 3 * i, 14}, {18.0 + 3 * i, 25}, Nuance(QColor(210, 160, 80), 0.7), 0.8);
    } else if (nom == "Minerai") {
        ModelerPolygone(p, {{4, 24}, {8, 9}, {19, 5}, {28, 12}, {27, 26}, {14, 29}}, QColor(96, 84, 78), 1.0);
        for (auto [x, y] : {std::pair{10.0, 13.0}, {18.0, 11.0}, {14.0, 20.0}, {22.0, 19.0}})
            ModelerPolygone(p, {{x, y}, {x + 3, y - 2}, {x + 5, y + 1}, {x + 2, y + 3}}, QColor(200, 120, 70), 0.5);
    } else if (nom == "Herbes") {
        for (int k = 0; k < 5; ++k) {
            // The angle runs from -0.9 to 0.9 radians, so the middle leaf (k = 2) stands upright
            // with its tip at (16, 5), while the outer tips fall lower, near y = 9.6, and about 10
            // to either side.
            const double a = -0.9 + k * 0.45;
            const QPointF base(16, 29), bout(16 + 13 * std::sin(a), 29 - 24 * std::cos(a * 0.7));
            QPainterPath f;
            f.moveTo(base);
            // Out along one side and back along the other. The control points sit 4 to either side
            // of the middle, and a quadratic curve goes half as far, so the leaf is about 4 wide.
            f.quadTo(QPointF((base.x() + bout.x()) / 2 + 4, (base.y() + bout.y()) / 2), bout);
            f.quadTo(QPointF((base.x() + bout.x()) / 2 - 4, (base.y() + bout.y()) / 2), base);
            Modeler(p, f, QColor(70 + 15 * k, 160, 70), 0.8);
        }
        ModelerEllipse(p, {20, 6, 6, 6}, QColor(190, 110, 220), 0.8);
    } else if (nom == "Planches") {
        for (int k = 0; k < 4; ++k) ModelerRect(p, {3.0 + k, 24.0 - k * 5, 26, 5}, k % 2 ? BoisClair : Nuance(BoisClair, 1.1), 1.0);
    } else if (nom == "Fer") {
        for (int k = 0; k < 3; ++k) {
            // Two ingots lie side by side and the third, drawn last, rests on them: its base at y
            // = 18 overlaps their tops at 17 by 1, so no gap shows.
            const double x = k == 2 ? 9 : 3 + k * 13, y = k == 2 ? 8 : 17;
            ModelerPolygone(p, {{x, y + 10}, {x + 3, y}, {x + 14, y}, {x + 17, y + 10}}, QColor(150, 156, 168), 1.0);
        }
    } else {
        // An object that has no drawing of its own: a small chest.
        ModelerRect(p, {5, 12, 22, 16}, Bois, 1.0, 2);
        // The lid overlaps the body from y = 12 to 15 and hides its rounded top corners; the lock,
        // drawn last, straddles the seam at 15.
        ModelerRect(p, {5, 8, 22, 7}, BoisClair, 1.0, 3);
        ModelerRect(p, {14, 14, 4, 5}, Or, 0.8);
    }
}

// Calls DessinerIcone with the same name, so an unknown effect shows the chest on the badge. The
// save and restore pair undoes the scaling as well as any pen or brush the icon leaves behind.
void DessinerIconeEffet(QPainter& p, const std::string& nom) {
    // The effect of a talent or a used object: its icon on a glowing round badge.
    QRadialGradient halo(QPointF(16, 16), 16);
    halo.setColorAt(0.0, QColor(255, 250, 210));
    halo.setColorAt(0.7, QColor(140, 170, 230));
    halo.setColorAt(1.0, QColor(40, 60, 120));
    p.save();
    p.setPen(QPen(QColor(230, 200, 90), 1.5));
    p.setBrush(halo);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    // Shrinks the icon about its centre: each coordinate v becomes 16 + 0.72 * (v - 16), so 0 to
    // 32 maps to 4.48 to 27.52. The last transform set applies first to the coordinates, so the
    // three calls must keep this order and come after the badge is drawn, or the badge would
    // shrink too.
    p.translate(16, 16);
    p.scale(0.72, 0.72);
    p.translate(-16, -16);
    DessinerIcone(p, nom);
    p.restore();
}

}  // namespace datagen
