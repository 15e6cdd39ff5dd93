// Buildings seen in three-quarter view, lit from the upper left: a front wall, a darker side wall and
// a roof, drawn through the building stages (site, scaffold, finished) with the trade's sign.
#include <cmath>

#include "datagen/ImagesDessins.h"

namespace datagen {

namespace {

// Selects the drawing function in DessinerBatiment. Ten of the fifteen trades share Maison and
// differ by their Style alone; the other five shapes serve one trade each.
enum class Forme { Maison, Mine, Carriere, Marche, Temple, Palais };

// The look of one trade. The fields are filled by position in the table below, so their order here
// must match it. Maison alone reads etage, cheminee, fumee and feu; the other shapes have fixed
// outlines.
struct Style {
    const char* nom;
    Forme forme;
    QColor mur, toit, boiserie;
    const char* embleme;   // icon drawn on the sign
    bool etage;            // a second storey
    bool cheminee;
    QColor fumee;
    bool feu;              // a glowing furnace (animated)
};

// The first entry doubles as the fallback of StyleDe, so moving it changes what an unknown name
// looks like.
const Style Styles[] = {
    {"Bucheron", Forme::Maison, QColor(150, 104, 62), QColor(110, 80, 50), QColor(90, 60, 34), "HacheBucheron", false, true, QColor(200, 200, 200), false},
    {"Carriere", Forme::Carriere, QColor(160, 156, 148), QColor(120, 110, 100), QColor(110, 80, 50), "Pierre", false, false, QColor(), false},
    {"Cueilleur", Forme::Maison, QColor(200, 176, 120), QColor(196, 164, 70), QColor(110, 80, 50), "Nourriture", false, false, QColor(), false},
    {"Herboriste", Forme::Maison, QColor(214, 204, 170), QColor(90, 130, 70), QColor(100, 76, 48), "Herbes", false, true, QColor(170, 220, 170), false},
    {"Menuiserie", Forme::Maison, QColor(190, 150, 100), QColor(150, 70, 50), QColor(100, 66, 36), "Planches", false, true, QColor(200, 200, 200), false},
    {"Temple", Forme::Temple, QColor(226, 222, 210), QColor(60, 90, 160), QColor(180, 160, 120), "Sceau", false, false, QColor(), false},
    {"Mine", Forme::Mine, QColor(120, 100, 80), QColor(96, 90, 84), QColor(110, 80, 50), "Minerai", false, false, QColor(), false},
    {"Scierie", Forme::Maison, QColor(176, 130, 80), QColor(100, 90, 80), QColor(96, 64, 36), "Bois", false, false, QColor(), false},
    {"Auberge", Forme::Maison, QColor(226, 208, 170), QColor(170, 60, 40), QColor(110, 70, 40), "Ragout", true, true, QColor(210, 210, 210), false},
    {"Forge", Forme::Maison, QColor(130, 120, 116), QColor(70, 66, 70), QColor(80, 56, 36), "Marteau", false, true, QColor(150, 150, 150), true},
    {"Marche", Forme::Marche, QColor(190, 160, 110), QColor(200, 60, 50), QColor(110, 80, 50), "Commerce", false, false, QColor(), false},
    {"Chasseurs", Forme::Maison, QColor(140, 110, 80), QColor(60, 90, 60), QColor(70, 50, 30), "Arc", true, false, QColor(), false},
    {"Fonderie", Forme::Maison, QColor(150, 110, 90), QColor(80, 70, 70), QColor(80, 56, 36), "Fer", false, true, QColor(120, 110, 110), true},
    {"Alchimiste", Forme::Maison, QColor(180, 170, 200), QColor(110, 60, 140), QColor(90, 60, 90), "PotionMagie", true, true, QColor(200, 150, 240), false},
    {"Palais", Forme::Palais, QColor(236, 226, 200), QColor(200, 160, 50), QColor(150, 120, 60), "Couronne", true, false, QColor(), false},
};

// Linear search by exact name. The result refers to the static table, so it stays valid after the
// call.
const Style& StyleDe(const std::string& nom) {
    for (const auto& s : Styles)
        if (nom == s.nom) return s;
    // An unknown name still gives a drawable building rather than an error.
    return Styles[0];
}

// Draws the shadow and the patch of bare earth under a building; largeur is a share of the image
// width, centred. With w = 96 and 0.86 the shadow starts at 6.72 and is 82.56 wide. It must come
// before the building, which would otherwise be covered.
void Terrain(QPainter& p, int w, int h, double largeur) {
    Ombre(p, QRectF(w * (0.5 - largeur / 2), h - h * 0.2, w * largeur, h * 0.18), 70);
    p.save();
    p.setPen(Qt::NoPen);
    // Slightly transparent, so that the shadow beneath still darkens the earth.
    p.setBrush(QColor(132, 104, 70, 200));
    p.drawEllipse(QRectF(w * (0.5 - largeur / 2) + 2, h - h * 0.19, w * largeur - 4, h * 0.15));
    p.restore();
}

// Marks out a site with a rope and stakes. The modulo closes the ring: with four corners, the last
// rope goes from corner 3 back to corner 0. An empty list draws nothing, since neither loop runs.
void Piquets(QPainter& p, const std::vector<QPointF>& coins) {
    for (size_t i = 0; i < coins.size(); ++i) Trait(p, coins[i], coins[(i + 1) % coins.size()], QColor(240, 236, 220), 0.7);
    for (const auto& c : coins) {
        // A wide dark stroke under a narrow light one leaves a dark edge of 0.6 on each side of
        // the stake.
        Trait(p, c, {c.x(), c.y() - 7}, QColor(70, 46, 24), 2.4);
        Trait(p, c, {c.x(), c.y() - 7}, QColor(170, 120, 70), 1.2);
    }
}

// Stacks logs in rows of three, each row 4 higher and shifted by 2. The integer division gives the
// row: with n = 5, logs 0 to 2 lie at the bottom, logs 3 and 4 above them at x + 2 and x + 6.
void Rondins(QPainter& p, double x, double y, int n) {
    for (int i = 0; i < n; ++i) {
        const double yy = y - (i / 3) * 4, xx = x + (i % 3) * 4 + (i / 3) * 2;
        ModelerRect(p, {xx - 6, yy, 14, 4}, QColor(160, 112, 64), 0.8, 2);
        ModelerEllipse(p, {xx + 5, yy, 4, 4}, QColor(220, 180, 120), 0.6);
    }
}

// Same stacking as Rondins, with blocks 5 wide and a shift of half a block per row, so that the
// joints alternate as in masonry.
void Pierres(QPainter& p, double x, double y, int n) {
    for (int i = 0; i < n; ++i) ModelerRect(p, {x + (i % 3) * 5.0 + (i / 3) * 2.5, y - (i / 3) * 4.0, 5, 4}, QColor(170, 166, 158), 0.7, 1);
}

// The building's block: front wall, side wall, roof. Returns the front wall rectangle.
struct Bloc {
    // Its bottom edge is the ground line from which Murs measures the height built so far.
    QRectF face;
    // Added to a front point, it gives the matching back point. A negative y goes up the image; a
    // null vector means a building seen straight on.
    QPointF profondeur;  // vector of the side wall
    double toit;         // height of the gable
};

// Raises the walls from the ground up to a fraction of their full height: 0.5 gives half-built
// walls, 1.0 finished ones. The side wall takes a darker shade of the same colour, and the front
// is drawn after it to cover the shared edge.
void Murs(QPainter& p, const Bloc& b, const QColor& mur, double fraction) {
    const QRectF f = b.face;
    const double haut = f.height() * fraction;
    const QPointF d = b.profondeur;
    ModelerPolygone(p, {{f.right(), f.bottom()}, {f.right() + d.x(), f.bottom() + d.y()}, {f.right() + d.x(), f.bottom() + d.y() - haut}, {f.right(), f.bottom() - haut}},
                    Nuance(mur, 0.7), 1.0);
    ModelerRect(p, {f.left(), f.bottom() - haut, f.width(), haut}, mur, 1.0);
}

// Draws either the bare frame or the covered roof on the same three points: the two eaves, which
// overhang the front by 2 on each side, and the ridge. The back of the roof is these points moved
// by the depth vector.
void Toit(QPainter& p, const Bloc& b, const QColor& toit, bool plein) {
    const QRectF f = b.face;
    const QPointF d = b.profondeur;
    const QPointF g(f.left() - 2, f.top()), dr(f.right() + 2, f.top()), sommet(f.center().x(), f.top() - b.toit);
    if (!plein) {
        // Steps of 0.25 give five pairs of rafters, from the front gable at t = 0 to the back one
        // at t = 1.
        for (double t = 0; t <= 1.01; t += 0.25) {
            const QPointF a(g.x() + (sommet.x() - g.x()) * 1, g.y());
            Trait(p, {g.x() + d.x() * t, g.y() + d.y() * t}, {sommet.x() + d.x() * t, sommet.y() + d.y() * t}, QColor(150, 106, 60), 1.4);
            Trait(p, {dr.x() + d.x() * t, dr.y() + d.y() * t}, {sommet.x() + d.x() * t, sommet.y() + d.y() * t}, QColor(150, 106, 60), 1.4);
            (void)a;
        }
        Trait(p, sommet, sommet + d, QColor(130, 90, 50), 1.6);
        return;
    }
    // The slope seen from the side, then the gable.
    ModelerPolygone(p, {sommet, sommet + d, dr + d, dr}, Nuance(toit, 0.85), 1.0);
    // Drawn after the slope so that its outline covers the slope's front edge.
    ModelerPolygone(p, {g, sommet, dr}, Nuance(toit, 1.1), 1.0);
    // Tiles or thatch lines on the slope.
    for (double t = 0.2; t < 1.0; t += 0.2) {
        // Walks down the right edge of the gable at 0.2, 0.4, 0.6 and 0.8 of the way from ridge to
        // eave; each line then runs back parallel to the ridge.
        const QPointF a = sommet + (dr - sommet) * t;
        Trait(p, a, a + d, Nuance(toit, 0.6), 0.7);
    }
    // A lighter patch on the upper part of the gable, its lower corners 35 % of the way from eave
    // to ridge. With eaves at y = 50 and the ridge at 30, the patch starts at 50 - 20 × 0.35 = 43.
    ModelerPolygone(p, {{g.x() + (sommet.x() - g.x()) * 0.35, g.y() - (g.y() - sommet.y()) * 0.35},
                        sommet,
                        {dr.x() + (sommet.x() - dr.x()) * 0.35, dr.y() - (dr.y() - sommet.y()) * 0.35}},
                    Nuance(toit, 1.25), 0);
}

// The callers light their windows at stage 3, which is how a working building differs from an idle
// one. The bars come after the pane because they lie over it.
void Fenetre(QPainter& p, QRectF r, bool allumee) {
    ModelerRect(p, r, allumee ? QColor(255, 214, 110) : QColor(60, 50, 46), 1.0);
    Trait(p, {r.center().x(), r.top()}, {r.center().x(), r.bottom()}, QColor(80, 56, 36), 1);
    Trait(p, {r.left(), r.center().y()}, {r.right(), r.center().y()}, QColor(80, 56, 36), 1);
}

// A door with a half-round top whose diameter is the door's width, so the height must be at least
// half the width. An open door is a dark hole without a knob.
void Porte(QPainter& p, QRectF r, const QColor& bois, bool ouverte) {
    QPainterPath f;
    f.moveTo(r.left(), r.bottom());
    f.lineTo(r.left(), r.top() + r.width() / 2);
    // Qt counts angles counter-clockwise from the right, so 180 with a sweep of -180 goes from the
    // left over the top to the right, starting exactly where the previous line ended.
    f.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    f.lineTo(r.right(), r.bottom());
    f.closeSubpath();
    Modeler(p, f, ouverte ? QColor(50, 36, 28) : bois, 1.0);
    if (!ouverte) ModelerEllipse(p, {r.right() - 3.5, r.center().y(), 2, 2}, QColor(220, 190, 80), 0);
}

// Hangs a square sign under a bracket; ancre is the bracket's left end, and the board starts a
// tenth of its size further right.
void Enseigne(QPainter& p, QPointF ancre, double taille, const char* embleme) {
    Trait(p, ancre, {ancre.x() + taille * 0.6, ancre.y()}, QColor(60, 40, 24), 1.5);
    const QRectF r(ancre.x() + taille * 0.1, ancre.y() + 2, taille, taille);
    ModelerRect(p, r, QColor(220, 200, 150), 1.0, 2);
    p.save();
    // Moving before scaling keeps the offset in image units. The icon is scaled as a 32 × 32
    // drawing, so a sign of 16 halves it; restore then undoes both changes.
    p.translate(r.topLeft());
    p.scale(taille / 32.0, taille / 32.0);
    DessinerIcone(p, embleme);
    p.restore();
}

// Three puffs that rise, swell and fade with t, repeating every four steps.
void Fumee(QPainter& p, QPointF depart, const QColor& c, int etape, double echelle) {
    for (int i = 0; i < 3; ++i) {
        // At step 3 the puffs stand at 0.75, 1.75 and 2.75; at step 4 they are back at 0, 1 and 2,
        // where the next quarter would have brought the lower two, so the loop shows no jump in
        // them.
        const double t = i + (etape % 4) / 4.0;
        const double r = (2.5 + t * 1.6) * echelle;
        QColor cc = c;
        // The largest t is 2.75, which gives 76, so the alpha stays within its range.
        cc.setAlpha(static_cast<int>(200 - t * 45));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(cc);
        p.drawEllipse(QRectF(depart.x() + std::sin(t * 1.7) * 3 * echelle - r, depart.y() - t * 7 * echelle - r, 2 * r, 2 * r));
        p.restore();
    }
}

// Poles, two levels of planks and a brace over the front. It reads only the face of the block,
// which lets Temple pass an empty depth and no roof height.
void Echafaudage(QPainter& p, const Bloc& b) {
    const QRectF f = b.face;
    const QColor bois(170, 126, 74);
    for (double x : {f.left() - 3, f.center().x(), f.right() + 3}) Trait(p, {x, f.bottom()}, {x, f.top() - 4}, bois, 1.6);
    for (double y : {f.bottom() - f.height() * 0.45, f.top() + 1}) {
        Trait(p, {f.left() - 5, y}, {f.right() + 5, y}, Nuance(bois, 0.8), 2.2);
    }
    Trait(p, {f.left() - 3, f.bottom()}, {f.center().x(), f.top()}, Nuance(bois, 0.9), 1);
}

// Draws the house shared by most trades. Stage 0 is the staked site, 1 the frame under
// scaffolding, 2 the finished house at rest and 3 the house at work. The parts are painted from
// back to front, so the order of the calls decides what hides what.
void Maison(QPainter& p, const Style& s, int w, int h, int stade, int etape) {
    const double gy = h - h * 0.1;
    const double largeurFace = w * (s.etage ? 0.56 : 0.52);
    const double hauteurMur = h * (s.etage ? 0.42 : 0.3);
    // The proportions keep the whole block inside the image. With a storey, the right side ends at
    // 0.1 + 0.56 + 0.26 = 0.92 of the width, and the back of the ridge at 0.9 - 0.42 - 0.22 - 0.12
    // = 0.14 of the height.
    Bloc b{QRectF(w * 0.1, gy - hauteurMur, largeurFace, hauteurMur), QPointF(w * 0.26, -h * 0.12), h * 0.22};
    Terrain(p, w, h, 0.86);
    const QRectF f = b.face;
    if (stade == 0) {
        // The footprint is the front base line and its copy moved by the depth vector, listed in
        // order around the ring as Piquets needs.
        Piquets(p, {{f.left(), f.bottom()}, {f.right(), f.bottom()}, {f.right() + b.profondeur.x(), f.bottom() + b.profondeur.y()},
                    {f.left() + b.profondeur.x(), f.bottom() + b.profondeur.y()}});
        Rondins(p, w * 0.2, gy - 2, 5);
        Pierres(p, w * 0.62, gy - 1, 5);
        return;
    }
    if (stade == 1) {
        ModelerRect(p, {f.left(), f.bottom() - 4, f.width(), 4}, QColor(150, 146, 140), 1);
        Murs(p, b, s.mur, 0.5);
        // The posts go up to the full height although the walls stop at half, because the roof
        // frame rests on the final wall top.
        for (double t : {0.0, 0.5, 1.0}) Trait(p, {f.left() + f.width() * t, f.bottom()}, {f.left() + f.width() * t, f.top()}, s.boiserie, 2);
        Trait(p, {f.right() + b.profondeur.x(), f.bottom() + b.profondeur.y()}, {f.right() + b.profondeur.x(), f.top() + b.profondeur.y()}, s.boiserie, 2);
        Trait(p, f.topLeft(), f.topRight(), s.boiserie, 2);
        Trait(p, f.topRight(), f.topRight() + b.profondeur, s.boiserie, 2);
        Toit(p, b, s.toit, false);
        Echafaudage(p, b);
        Rondins(p, w * 0.76, gy + 1, 2);
        return;
    }
    const bool actif = stade == 3;
    // The chimney is painted twice. This full-length one comes before the roof, which hides its
    // foot; the shorter one after the roof puts the upper part back in front of the slope.
    if (s.cheminee) {
        const QRectF c(f.right() + b.profondeur.x() * 0.45, f.top() - b.toit * 0.9, w * 0.07, b.toit * 0.9);
        ModelerRect(p, c, QColor(150, 100, 80), 1);
        if (actif) Fumee(p, {c.center().x(), c.top() - 2}, s.fumee, etape, w / 96.0 + 0.3);
    }
    Murs(p, b, s.mur, 1.0);
    // Timber frame on light walls.
    if (s.mur.lightness() > 160) {
        Trait(p, {f.left(), f.top() + 1}, {f.right(), f.top() + 1}, s.boiserie, 1.5);
        if (s.etage) Trait(p, {f.left(), f.center().y()}, {f.right(), f.center().y()}, s.boiserie, 1.5);
        Trait(p, {f.left() + 1, f.top()}, {f.left() + 1, f.bottom()}, s.boiserie, 1.5);
        Trait(p, {f.right() - 1, f.top()}, {f.right() - 1, f.bottom()}, s.boiserie, 1.5);
    }
    Toit(p, b, s.toit, true);
    if (s.cheminee) {
        const QRectF c(f.right() + b.profondeur.x() * 0.45, f.top() - b.toit * 0.9, w * 0.07, b.toit * 0.5);
        ModelerRect(p, c, QColor(150, 100, 80), 1);
    }
    // The floor of 9 keeps the door legible on small images: at w = 64 the front is 33.28 wide and
    // 22 % of it would be 7.3.
    const double porte = std::max(9.0, f.width() * 0.22);
    // A two-storey wall is taller, so the door takes a smaller share of it and stays on the ground
    // floor. The door stands open just for trades with a furnace, while they work.
    Porte(p, QRectF(f.left() + f.width() * 0.14, f.bottom() - f.height() * (s.etage ? 0.45 : 0.7), porte, f.height() * (s.etage ? 0.45 : 0.7)), s.boiserie, s.feu && actif);
    const double fw = std::max(7.0, f.width() * 0.18);
    Fenetre(p, QRectF(f.right() - fw - f.width() * 0.12, f.bottom() - f.height() * (s.etage ? 0.42 : 0.65), fw, fw * 0.85), actif);
    if (s.etage) {
        Fenetre(p, QRectF(f.left() + f.width() * 0.14, f.top() + f.height() * 0.1, fw, fw * 0.85), actif);
        Fenetre(p, QRectF(f.right() - fw - f.width() * 0.12, f.top() + f.height() * 0.1, fw, fw * 0.85), actif);
    }
    // Side window.
    const QPointF sd = b.profondeur;
    // Each corner takes the same share of the depth in x and y, 0.3 or 0.65, so the window leans
    // like the side wall it sits on.
    ModelerPolygone(p, {{f.right() + sd.x() * 0.3, f.bottom() - f.height() * 0.6 + sd.y() * 0.3},
                        {f.right() + sd.x() * 0.65, f.bottom() - f.height() * 0.6 + sd.y() * 0.65},
                        {f.right() + sd.x() * 0.65, f.bottom() - f.height() * 0.3 + sd.y() * 0.65},
                        {f.right() + sd.x() * 0.3, f.bottom() - f.height() * 0.3 + sd.y() * 0.3}},
                    actif ? QColor(230, 190, 90) : QColor(50, 44, 40), 1);
    if (s.feu) {
        // The furnace beside the house, glowing and flickering when at work.
        const QRectF four(w * 0.7, gy - h * 0.2, w * 0.2, h * 0.2);
        ModelerRect(p, four, QColor(120, 90, 80), 1, 3);
        // Swings between 0.2 and 1.0 at work, so the fire never looks out; 0 at rest picks the two
        // cold colours.
        const double lueur = actif ? 0.6 + 0.4 * std::sin(etape * 1.9 + 0.5) : 0.0;
        QRadialGradient g(four.center() + QPointF(0, four.height() * 0.2), four.width() * 0.5);
        g.setColorAt(0, Melange(QColor(60, 40, 30), QColor(255, 230, 120), lueur));
        g.setColorAt(1, Melange(QColor(40, 30, 26), QColor(220, 80, 20), lueur));
        p.save();
        p.setPen(QPen(QColor(50, 36, 30), 1));
        p.setBrush(g);
        p.drawRoundedRect(four.adjusted(four.width() * 0.22, four.height() * 0.3, -four.width() * 0.22, 0), 3, 3);
        p.restore();
        if (actif) {
            for (int i = 0; i < 3; ++i) {
                // The three sparks are 2.1 radians apart, about a third of a turn, so they sway
                // separately by up to 5 to each side. Their height climbs by 3 a step and starts
                // over every four steps.
                const double a = etape * 1.3 + i * 2.1;
                ModelerEllipse(p, {four.center().x() + std::sin(a) * 5, four.top() - 3 - ((etape + i) % 4) * 3.0, 2, 2}, QColor(255, 200, 80), 0);
            }
            ModelerRect(p, {w * 0.56, gy - 5, w * 0.1, 5}, QColor(80, 80, 90), 1, 1);  // anvil
        }
    }
    // nom is a char pointer, so it is turned into a string to compare the text and not the
    // addresses.
    if (std::string(s.nom) == "Scierie") {
        const QPointF c(w * 0.82, gy - h * 0.15);
        ModelerEllipse(p, {c.x() - 7, c.y() - 7, 14, 14}, QColor(190, 196, 206), 1);
        p.save();
        // The origin moves to the blade's centre first, so that the rotations turn the teeth
        // around it. Eight turns of 45 degrees place the teeth evenly.
        p.translate(c);
        p.rotate(etape * 20);
        for (int k = 0; k < 8; ++k) {
            p.rotate(45);
            ModelerPolygone(p, {{0, -7}, {2, -9}, {2, -6}}, QColor(150, 156, 166), 0.5);
        }
        p.restore();
        if (actif) Rondins(p, w * 0.05, gy + 2, 3);
    }
    // Drawn last so that nothing covers it. With a storey it hangs about halfway up the wall,
    // between the two rows of windows.
    if (actif) Enseigne(p, {f.left() + f.width() * 0.5, f.top() + f.height() * (s.etage ? 0.52 : 0.1)}, std::max(10.0, w * 0.13), s.embleme);
}

// The hill is there from the first stage; the work shows in the entrance: stakes, then the hole
// with its posts, then the lintel, then the gear of a working mine. It takes no animation step, so
// the image is still.
void Mine(QPainter& p, const Style& s, int w, int h, int stade) {
    Terrain(p, w, h, 0.9);
    const double gy = h * 0.9;
    QPainterPath colline;
    colline.moveTo(w * 0.04, gy);
    colline.cubicTo(w * 0.1, h * 0.2, w * 0.8, h * 0.1, w * 0.97, gy);
    colline.closeSubpath();
    Modeler(p, colline, QColor(128, 112, 92), 1.2);
    // Positions as shares of the width and height. The first entry names the pair type so that the
    // compiler can deduce it for the whole list.
    for (auto [x, y] : {std::pair{0.25, 0.45}, {0.7, 0.4}, {0.8, 0.7}, {0.15, 0.75}})
        ModelerEllipse(p, {w * x, h * y, w * 0.1, h * 0.07}, QColor(150, 144, 136), 0.8);
    // Its bottom is 0.5 + 0.4 = 0.9 of the height, the same ground line as gy.
    const QRectF entree(w * 0.36, h * 0.5, w * 0.28, h * 0.4);
    if (stade == 0) {
        Piquets(p, {{entree.left(), gy}, {entree.right(), gy}, {entree.right(), gy - 6}, {entree.left(), gy - 6}});
        Rondins(p, w * 0.75, gy, 3);
        return;
    }
    QPainterPath trou;
    trou.moveTo(entree.left() + 3, entree.bottom());
    trou.lineTo(entree.left() + 3, entree.top() + 6);
    // The control point is not on the curve: with ends at top + 6 and control at top - 3, the arch
    // peaks at top + 1.5.
    trou.quadTo(entree.center().x(), entree.top() - 3, entree.right() - 3, entree.top() + 6);
    trou.lineTo(entree.right() - 3, entree.bottom());
    trou.closeSubpath();
    Modeler(p, trou, QColor(34, 28, 26), 0.8);
    const QColor bois = s.boiserie;
    Trait(p, {entree.left() + 2, entree.bottom()}, {entree.left() + 2, entree.top() + 3}, bois, 3);
    Trait(p, {entree.right() - 2, entree.bottom()}, {entree.right() - 2, entree.top() + 3}, bois, 3);
    if (stade >= 2) Trait(p, {entree.left() - 1, entree.top() + 3}, {entree.right() + 1, entree.top() + 3}, bois, 3.5);
    if (stade == 1) Rondins(p, w * 0.72, gy, 3);
    if (stade == 3) {
        // Rails, a cart of ore and a lantern.
        Trait(p, {entree.left() + 5, gy}, {entree.left() + 2, h - 1.0}, QColor(90, 90, 96), 1);
        // The rails leave the entrance 5 inside its edges and reach the image's bottom 2 inside,
        // so they spread towards the viewer.
        Trait(p, {entree.right() - 5, gy}, {entree.right() - 2, h - 1.0}, QColor(90, 90, 96), 1);
        ModelerRect(p, {w * 0.66, gy - 9, w * 0.22, 8}, QColor(110, 90, 70), 1, 1);
        for (int i = 0; i < 3; ++i) ModelerEllipse(p, {w * 0.68 + i * 4.0, gy - 12, 5, 4}, QColor(200, 120, 70), 0.6);
        ModelerEllipse(p, {w * 0.69, gy - 2, 4, 4}, QColor(60, 60, 60), 0.6);
        ModelerEllipse(p, {w * 0.81, gy - 2, 4, 4}, QColor(60, 60, 60), 0.6);
        ModelerEllipse(p, {entree.left() - 5, entree.top() + 4, 5, 6}, QColor(255, 210, 90), 0.8);
        Enseigne(p, {entree.right() + 1, entree.top() - 8}, 11, s.embleme);
    }
}

// The quarry grows by terraces: two at stage 1, three from stage 2 on, when the crane also
// appears. Cut stones and the sign mark stage 3.
void Carriere(QPainter& p, const Style& s, int w, int h, int stade) {
    Terrain(p, w, h, 0.92);
    const double gy = h * 0.9;
    if (stade == 0) {
        Piquets(p, {{w * 0.15, gy}, {w * 0.85, gy}, {w * 0.8, gy - 12}, {w * 0.2, gy - 12}});
        ModelerPolygone(p, {{w * 0.3, gy - 4}, {w * 0.4, gy - 14}, {w * 0.6, gy - 15}, {w * 0.7, gy - 4}}, QColor(160, 156, 150), 1);
        return;
    }
    // Terraces cut into a grey rock face.
    const int marches = stade == 1 ? 2 : 3;
    // Each terrace starts 0.16 of the height above the previous one but is 0.18 high, so the next
    // one overlaps it by 0.02 and no gap shows. It also narrows by 0.08 of the width on each side.
    for (int k = 0; k < marches; ++k) {
        const double haut = gy - h * (0.18 + 0.16 * k);
        ModelerPolygone(p, {{w * (0.08 + 0.08 * k), gy - h * 0.16 * k}, {w * (0.92 - 0.08 * k), gy - h * 0.16 * k}, {w * (0.88 - 0.08 * k), haut}, {w * (0.12 + 0.08 * k), haut}},
                        Nuance(s.mur, 1.0 - 0.08 * k), 1.0);
        for (int i = 0; i < 4; ++i) {
            // The spacing of the cracks shrinks with the terrace, from 0.17 to 0.09 of the width,
            // to keep all four on the narrower rock.
            const double x = w * (0.16 + 0.08 * k) + i * w * (0.17 - 0.04 * k);
            Trait(p, {x, gy - h * 0.16 * k}, {x + 2, haut}, Nuance(s.mur, 0.6), 0.7);
        }
    }
    if (stade >= 2) {
        Trait(p, {w * 0.82, gy}, {w * 0.82, h * 0.22}, s.boiserie, 2.5);
        Trait(p, {w * 0.82, h * 0.24}, {w * 0.55, h * 0.3}, s.boiserie, 2);
        Trait(p, {w * 0.56, h * 0.3}, {w * 0.56, h * 0.5}, QColor(220, 220, 200), 0.8);
        ModelerRect(p, {w * 0.51, h * 0.5, 8, 6}, QColor(186, 182, 176), 0.8);
    }
    if (stade == 3) {
        Pierres(p, w * 0.1, gy - 2, 6);
        Enseigne(p, {w * 0.06, h * 0.3}, 12, s.embleme);
    }
}

// Draws three stalls through the same stages, each finishing its own part of the loop early at
// stages 0 and 1.
void Marche(QPainter& p, const Style& s, int w, int h, int stade) {
    Terrain(p, w, h, 0.92);
    const double gy = h * 0.9;
    const QColor toiles[] = {QColor(200, 60, 50), QColor(60, 110, 190), QColor(220, 180, 50)};
    for (int k = 0; k < 3; ++k) {
        // The middle stall stands a tenth of the height further up, as if set back from the other
        // two.
        const double x = w * (0.06 + 0.31 * k), y = gy - h * (k == 1 ? 0.1 : 0.0);
        const double lw = w * 0.27, lh = h * 0.34;
        if (stade == 0) {
            Piquets(p, {{x, y}, {x + lw, y}, {x + lw, y - 6}, {x, y - 6}});
            continue;
        }
        const QColor bois = s.boiserie;
        Trait(p, {x + 2, y}, {x + 2, y - lh}, bois, 2);
        Trait(p, {x + lw - 2, y}, {x + lw - 2, y - lh}, bois, 2);
        if (stade == 1) {
            Trait(p, {x, y - lh}, {x + lw, y - lh}, bois, 2);
            continue;
        }
        ModelerRect(p, {x, y - lh * 0.42, lw, lh * 0.42}, Nuance(bois, 1.2), 1);
        // Striped awning.
        for (int b = 0; b < 5; ++b) {
            // Even stripes take the stall's colour, so with five of them both outer edges of the
            // awning are coloured.
            const QColor c = b % 2 ? QColor(240, 236, 226) : toiles[k];
            ModelerPolygone(p, {{x - 2 + b * (lw + 4) / 5.0, y - lh - 4}, {x - 2 + (b + 1) * (lw + 4) / 5.0, y - lh - 4},
                                {x - 2 + (b + 1) * (lw + 4) / 5.0, y - lh + 6}, {x - 2 + b * (lw + 4) / 5.0, y - lh + 6}},
                            c, 0.6);
        }
        if (stade == 3) {
            // Indexed by stall like toiles, so both arrays need an entry for each stall.
            const char* biens[] = {"Nourriture", "Planches", "Fer"};
            p.save();
            p.translate(x + lw * 0.18, y - lh * 0.72);
            p.scale(lw * 0.6 / 32.0, lw * 0.6 / 32.0);
            DessinerIcone(p, biens[k]);
            p.restore();
        }
    }
    if (stade == 3) Enseigne(p, {w * 0.42, h * 0.06}, 14, s.embleme);
}

// Raises a columned front on a stone base: short columns under scaffolding at stage 1, then full
// columns with the pediment, and lights and a golden disc at stage 3.
void Temple(QPainter& p, const Style& s, int w, int h, int stade) {
    Terrain(p, w, h, 0.9);
    const double gy = h * 0.9;
    const QRectF base(w * 0.1, gy - h * 0.1, w * 0.8, h * 0.1);
    if (stade == 0) {
        Piquets(p, {{base.left(), gy}, {base.right(), gy}, {base.right() - 6, gy - 12}, {base.left() + 6, gy - 12}});
        Pierres(p, w * 0.4, gy - 4, 6);
        return;
    }
    ModelerRect(p, base, Nuance(s.mur, 0.9), 1);
    const int colonnes = 5;
    const double hc = stade == 1 ? h * 0.2 : h * 0.38;
    for (int k = 0; k < colonnes; ++k) {
        // Spreads the columns over the base with one gap fewer than columns, so there must be at
        // least two. A base 76.8 wide gives steps of 64.8 / 4 = 16.2.
        const double x = base.left() + 4 + k * (base.width() - 12) / (colonnes - 1);
        ModelerRect(p, {x, base.top() - hc, 6, hc}, s.mur, 1);
    }
    if (stade == 1) {
        // The scaffold has the final column height of 0.38, so it stands above the columns, which
        // have reached 0.2.
        Echafaudage(p, Bloc{QRectF(base.left() + 6, base.top() - h * 0.38, base.width() - 12, h * 0.38), QPointF(), 0});
        return;
    }
    ModelerRect(p, {base.left() + 8, base.top() - hc + 6, base.width() - 16, hc - 6}, QColor(120, 110, 100), 0);
    // The dark interior just painted covers the columns of the first loop, so they are drawn again
    // in front of it.
    for (int k = 0; k < colonnes; ++k) {
        const double x = base.left() + 4 + k * (base.width() - 12) / (colonnes - 1);
        ModelerRect(p, {x, base.top() - hc, 6, hc}, s.mur, 1);
    }
    const double haut = base.top() - hc;
    ModelerRect(p, {base.left() - 2, haut - 6, base.width() + 4, 6}, s.mur, 1);
    ModelerPolygone(p, {{base.left() - 2, haut - 6}, {w * 0.5, haut - h * 0.2}, {base.right() + 2, haut - 6}}, Nuance(s.mur, 1.05), 1);
    ModelerEllipse(p, {w * 0.5 - w * 0.08, haut - h * 0.17, w * 0.16, h * 0.1}, stade == 3 ? QColor(240, 200, 70) : s.toit, 1);
    if (stade == 3) {
        Fenetre(p, QRectF(w * 0.46, base.top() - hc * 0.55, w * 0.08, hc * 0.45), true);
        ModelerEllipse(p, {base.left() - 4, base.top() - 8, 6, 8}, QColor(255, 180, 60), 0.8);
        ModelerEllipse(p, {base.right() - 2, base.top() - 8, 6, 8}, QColor(255, 180, 60), 0.8);
    }
}

// Two towers flank a hall seen straight on. Its flags are the part that moves with etape, and they
// fly at stage 3 alone.
void Palais(QPainter& p, const Style& s, int w, int h, int stade, int etape) {
    Terrain(p, w, h, 0.94);
    const double gy = h * 0.92;
    if (stade == 0) {
        Piquets(p, {{w * 0.1, gy}, {w * 0.9, gy}, {w * 0.85, gy - 20}, {w * 0.15, gy - 20}});
        Pierres(p, w * 0.2, gy - 3, 9);
        Rondins(p, w * 0.65, gy - 2, 6);
        return;
    }
    const double fraction = stade == 1 ? 0.45 : 1.0;
    // Two towers and the main hall between them.
    for (double x : {0.06, 0.76}) {
        // The height shrinks with the fraction while the foot stays on the ground: at stage 1 a
        // tower stands at 0.62 × 0.45 = 0.279 of the image height.
        const QRectF t(w * x, gy - h * 0.62 * fraction, w * 0.18, h * 0.62 * fraction);
        ModelerRect(p, t, Nuance(s.mur, x < 0.5 ? 1.0 : 0.85), 1);
        if (stade >= 2) {
            ModelerPolygone(p, {{t.left() - 2, t.top()}, {t.center().x(), t.top() - h * 0.2}, {t.right() + 2, t.top()}}, s.toit, 1);
            Fenetre(p, QRectF(t.center().x() - 3, t.top() + h * 0.1, 6, 9), stade == 3);
        }
    }
    // The hall spans 0.24 to 0.76 of the width, exactly from one tower to the other. Without
    // depth, the side wall of Murs folds into the right edge.
    Bloc b{QRectF(w * 0.24, gy - h * 0.48, w * 0.52, h * 0.48), QPointF(0, 0), h * 0.12};
    Murs(p, b, s.mur, fraction);
    if (stade == 1) {
        Echafaudage(p, b);
        return;
    }
    const QRectF f = b.face;
    ModelerEllipse(p, {f.center().x() - w * 0.12, f.top() - h * 0.2, w * 0.24, h * 0.3}, s.toit, 1);
    ModelerRect(p, {f.left() - 2, f.top() - 4, f.width() + 4, 6}, Nuance(s.mur, 0.9), 1);
    Porte(p, QRectF(f.center().x() - 8, f.bottom() - h * 0.24, 16, h * 0.24), QColor(150, 90, 40), false);
    // The gap between 0.28 and 0.62 leaves the middle of the front to the door.
    for (double x : {0.12, 0.28, 0.62, 0.78}) Fenetre(p, QRectF(f.left() + f.width() * x, f.top() + f.height() * 0.3, 7, 10), stade == 3);
    if (stade == 3) {
        for (double x : {0.15, 0.85}) {
            // The pole starts at the tip of the tower's roof: 0.62 of wall plus 0.2 of roof makes
            // 0.82, and 0.15 and 0.85 are the towers' centres.
            const double px = w * x, py = gy - h * 0.82;
            Trait(p, {px, py}, {px, py - 12}, QColor(90, 70, 50), 1.2);
            // Moves the free corner of the flag by at most 1.5 up or down; the two corners on the
            // pole stay fixed.
            const double v = std::sin(etape * 1.5) * 1.5;
            ModelerPolygone(p, {{px, py - 12}, {px + 9, py - 10 + v}, {px, py - 7}}, QColor(150, 40, 160), 0.6);
        }
        Enseigne(p, {f.center().x() - 2, f.top() + 2}, 12, s.embleme);
    }
}

}  // namespace

// Entry point for one image of a building. stade runs from 0 to 3 and etape is the animation step,
// which reaches Maison and Palais; the other shapes look the same at each step. It paints over
// what the painter already holds, without clearing it.
void DessinerBatiment(QPainter& p, const std::string& nom, int w, int h, int stade, int etape) {
    const Style& s = StyleDe(nom);
    // There is no default case, so a new shape draws nothing until it gets its own line here.
    switch (s.forme) {
        case Forme::Maison: Maison(p, s, w, h, stade, etape); break;
        case Forme::Mine: Mine(p, s, w, h, stade); break;
        case Forme::Carriere: Carriere(p, s, w, h, stade); break;
        case Forme::Marche: Marche(p, s, w, h, stade); break;
        case Forme::Temple: Temple(p, s, w, h, stade); break;
        case Forme::Palais: Palais(p, s, w, h, stade, etape); break;
    }
}

}  // namespace datagen
