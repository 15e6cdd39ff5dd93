// Characters: humanoids built on one skeleton (so that the appearance layers of the playable races
// and the worn objects fit each other), beasts, the spectre, projectiles, and the race portraits.
// Rows face up, right, down, left; columns are the walking steps 0, 1, 2.
#include <array>
#include <cmath>
#include <numbers>

#include "datagen/ImagesDessins.h"
#include "datagen/NomsImages.h"

namespace datagen {

namespace {

// Builds character picture sheets from code: GenererPersos turns tables of races and monsters into
// Silhouette values, FeuillePerso lays out twelve cells, and DessinerHumanoide sends each cell to
// the painter for its genre. Humanoids first go through Calculer, which fixes the joints of a
// Pose; the limb, torso and head painters then read that pose. DessinerObjetPorte calls the same
// Calculer, which is how a worn object lands on the body. Nothing sorts by depth, so the order of
// the draw calls alone decides what covers what. Left-facing humanoids are painted as right-facing
// ones under a mirrored painter.
constexpr double PiPersos = std::numbers::pi;


// Joint positions of a humanoid for one cell, in pixels of that cell with y growing downwards.
// Calculer fills it and the painters scale their shapes by u, so a change of proportions belongs
// in Calculer rather than in a single painter.
struct Pose {
    // One twenty-fourth of the figure's height; nearly all widths and offsets below are multiples
    // of it, so a figure keeps its proportions at any cell size.
    double u;
    double cx;
    QPointF tete;           // centre of the head
    double rTete;
    QPointF epaule, bassin;
    QPointF epauleA, epauleR, mainA, mainR;  // A: the character's right arm (weapon), R: its left
    QPointF hancheA, hancheR, piedA, piedR;
    // True for both side views. Limbs then swing along x; in the front and back views the feet are
    // lifted and the hands move up and down instead.
    bool profil;
};

// Maps the columns 0, 1, 2 to a swing of -1, 0, +1: the two outer columns are opposite strides and
// the middle one is the standing pose.
double Phase(int pas) { return pas == 0 ? -1.0 : pas == 2 ? 1.0 : 0.0; }

// Places the joints from the cell size, the build and the step. Side views always come out facing
// right, even for facing 3, so the caller has to mirror the painter for a left view. Drawing
// layers and objects of one figure with the same arguments here is what makes them line up.
Pose Calculer(const Silhouette& s, int w, int h, int facing, int pas) {
    Pose p{};
    // The figure takes 92% of the cell height times taille. With h = 48 and taille = 1 that gives
    // 44.16 pixels and u = 1.84; a Gobelin cell with h = 36 and taille = 0.95 gives 31.46 pixels
    // and u of about 1.31.
    const double hauteur = h * s.taille * 0.92;
    p.u = hauteur / 24.0;
    const double u = p.u, phi = Phase(pas);
    const double sol = h - 2.0;
    // In the middle step the body rises by half a unit. Only haut uses this value; the feet are
    // computed from sol, so they stay on the ground while head, shoulders and hips move.
    const double bob = pas == 1 ? -0.5 * u : 0.0;
    p.cx = w / 2.0;
    p.profil = facing == 1 || facing == 3;
    const double haut = sol - hauteur + bob;
    p.rTete = 3.3 * u * (s.golem ? 0.85 : 1.0);
    p.tete = {p.cx + (p.profil ? 0.4 * u : 0), haut + p.rTete};
    p.epaule = {p.cx, haut + 7.2 * u};
    p.bassin = {p.cx, haut + 14.2 * u};
    // Half-widths of the shoulders and hips. They matter only in the front and back views; in
    // profile the joints sit on or near the centre line whatever the carrure.
    const double ep = 3.6 * u * s.carrure, ha = 2.0 * u * s.carrure;
    if (!p.profil) {
        // Front (facing 2) puts the right arm on the viewer's left; back (facing 0) on the right.
        const double sens = facing == 2 ? -1 : 1;
        p.epauleA = {p.cx + sens * ep, p.epaule.y()};
        p.epauleR = {p.cx - sens * ep, p.epaule.y()};
        // The hand of one side drops while the foot of the same side is lifted: at step 2 (phi =
        // 1) mainA goes down by 0.7 u and piedA up by 1.2 u, at step 0 the R side does the same,
        // and at step 1 both feet stand on sol.
        p.mainA = {p.epauleA.x() + sens * 0.6 * u, p.epaule.y() + 6.5 * u + phi * 0.7 * u};
        p.mainR = {p.epauleR.x() - sens * 0.6 * u, p.epaule.y() + 6.5 * u - phi * 0.7 * u};
        p.hancheA = {p.cx + sens * ha, p.bassin.y()};
        p.hancheR = {p.cx - sens * ha, p.bassin.y()};
        p.piedA = {p.hancheA.x(), sol - (phi > 0 ? 1.2 * u : 0)};
        p.piedR = {p.hancheR.x(), sol - (phi < 0 ? 1.2 * u : 0)};
    } else {
        // Drawn facing right; facing left is the mirror image.
        p.epauleA = {p.cx - 0.3 * u, p.epaule.y()};
        p.epauleR = {p.cx + 0.3 * u, p.epaule.y()};
        const double bras = s.zombie ? 0 : 1;
        // In profile a zombie holds both arms stretched forward and they do not swing; the other
        // figures swing the hands 3 u to each side of the body.
        p.mainA = s.zombie ? QPointF(p.cx + 6.5 * u, p.epaule.y() + 0.5 * u)
                           : QPointF(p.cx + phi * 3.0 * u * bras, p.epaule.y() + 6.5 * u - std::abs(phi) * 0.5 * u);
        p.mainR = s.zombie ? QPointF(p.cx + 5.5 * u, p.epaule.y() + 1.5 * u)
                           : QPointF(p.cx - phi * 3.0 * u, p.epaule.y() + 6.5 * u - std::abs(phi) * 0.5 * u);
        p.hancheA = p.hancheR = p.bassin;
        // The signs are opposite to those of the hands, so an arm goes forward while the leg of
        // its own side goes back. At step 2 mainA is at cx + 3 u and piedA at cx - 3.2 u.
        p.piedA = {p.cx - phi * 3.2 * u, sol};
        p.piedR = {p.cx + phi * 3.2 * u, sol};
    }
    return p;
}

// Paints a limb as two strokes on the same axis, a wider dark one and then the coloured one, which
// leaves an outline of 0.7 pixel on each side. With os set the limb shrinks to 55% and the outline
// to 0.6 pixel. The outline is in pixels, so it does not grow with the figure.
void Membre(QPainter& p, QPointF a, QPointF b, const QColor& c, double l, bool os) {
    if (os) {
        Trait(p, a, b, Nuance(c, 0.45), l * 0.55 + 1.2);
        Trait(p, a, b, c, l * 0.55);
        return;
    }
    Trait(p, a, b, Nuance(c, 0.4), l + 1.4);
    Trait(p, a, b, c, l);
}

// Draws the leg, then the foot over its end. The limb stops 1.2 u above the ground point so that
// the shoe hides its round tip. A skeleton uses peau for both leg and foot, so its bas and
// chaussures have no effect.
void Jambe(QPainter& p, const Silhouette& s, const Pose& q, QPointF hanche, QPointF pied, bool derriere) {
    const double u = q.u;
    const QColor bas = derriere ? Nuance(s.squelette ? s.peau : s.bas, 0.8) : (s.squelette ? s.peau : s.bas);
    // Thickness follows carrure only once carrure * 0.9 exceeds 1, that is above about 1.11. A
    // build of 0.85 therefore keeps full 2.6 u legs, while one of 1.5 gets them 1.35 times
    // thicker.
    Membre(p, hanche, {pied.x(), pied.y() - 1.2 * u}, bas, 2.6 * u * std::max(1.0, s.carrure * 0.9), s.squelette);
    const QColor ch = s.piedsNus || s.squelette ? s.peau : s.chaussures;
    // In profile the foot is lengthened towards the right only, the direction in which side views
    // are drawn, so the toes point forward once a left view is mirrored.
    const double avance = q.profil ? 1.2 * u : 0;
    ModelerEllipse(p, {pied.x() - 1.4 * u, pied.y() - 1.6 * u, 2.8 * u + avance, 1.8 * u}, derriere ? Nuance(ch, 0.8) : ch, 0.8);
}

// Draws the sleeve with the same thickness rule as the leg, then the hand as a disc centred on the
// joint, painted last so that it covers the end of the sleeve. With derriere set, both get a
// darker shade to tell the far arm from the near one.
void Bras(QPainter& p, const Silhouette& s, const Pose& q, QPointF epaule, QPointF main, bool derriere) {
    const double u = q.u;
    const QColor manche = s.squelette ? s.peau : s.haut;
    Membre(p, epaule, main, derriere ? Nuance(manche, 0.78) : manche, 2.3 * u * std::max(1.0, s.carrure * 0.9), s.squelette);
    ModelerEllipse(p, {main.x() - 1.2 * u, main.y() - 1.2 * u, 2.4 * u, 2.4 * u}, derriere ? Nuance(s.peau, 0.8) : s.peau, 0.7);
}

// Paints the trunk between the shoulder and hip heights of the pose. It has to come after the
// legs, since the hem, the belt and the skirt cover their upper ends.
void Torse(QPainter& p, const Silhouette& s, const Pose& q, int facing) {
    const double u = q.u;
    // Half-width of the trunk, narrower in profile. DessinerObjetPorte repeats the factors 2.6 and
    // 3.8 for the body armours, so both places have to change together.
    const double l = (q.profil ? 2.6 : 3.8) * u * s.carrure;
    // A skeleton gets a spine, three ribs and a pelvis, then leaves before the belt and clothing.
    // The ribs shorten downwards: their half-widths are 0.9, 0.75 and 0.6 of l.
    if (s.squelette) {
        Trait(p, {q.cx, q.epaule.y()}, {q.cx, q.bassin.y()}, Nuance(s.peau, 0.5), 1.6);
        for (int i = 0; i < 3; ++i) {
            const double y = q.epaule.y() + (1.2 + 1.8 * i) * u;
            Trait(p, {q.cx - l * (0.9 - 0.15 * i), y}, {q.cx + l * (0.9 - 0.15 * i), y}, s.peau, 1.2);
        }
        ModelerEllipse(p, {q.cx - 2 * u, q.bassin.y() - 1.2 * u, 4 * u, 2.4 * u}, s.peau, 0.8);
        return;
    }
    // A trapezoid that narrows to 82% at the hips. It reaches 0.6 u above the shoulders and 0.8 u
    // below the hips, so no gap opens where the limbs join it.
    QPainterPath f;
    f.moveTo(q.cx - l, q.epaule.y() - 0.6 * u);
    f.lineTo(q.cx + l, q.epaule.y() - 0.6 * u);
    f.lineTo(q.cx + l * 0.82, q.bassin.y() + 0.8 * u);
    f.lineTo(q.cx - l * 0.82, q.bassin.y() + 0.8 * u);
    f.closeSubpath();
    Modeler(p, f, s.haut, 1.0);
    if (s.feminin) {
        // A skirt over the hips.
        QPainterPath j;
        j.moveTo(q.cx - l * 0.8, q.bassin.y() - 0.5 * u);
        j.lineTo(q.cx + l * 0.8, q.bassin.y() - 0.5 * u);
        j.lineTo(q.cx + l * 1.15, q.bassin.y() + 5.5 * u);
        j.lineTo(q.cx - l * 1.15, q.bassin.y() + 5.5 * u);
        j.closeSubpath();
        Modeler(p, j, Nuance(s.haut, 0.85), 1.0);
    }
    // Belt.
    ModelerRect(p, {q.cx - l * 0.85, q.bassin.y() - 0.7 * u, l * 1.7, 1.2 * u}, QColor(90, 60, 30), 0.6);
    if (facing == 2 && !s.golem) Trait(p, {q.cx, q.epaule.y()}, {q.cx, q.bassin.y() - 0.8 * u}, Nuance(s.haut, 0.7), 0.8);
    if (s.zombie) {
        // Three slanted dark strokes at the hem, starting at -0.6, -0.1 and 0.4 of l from the
        // centre, make the shirt look torn.
        for (int i = 0; i < 3; ++i) Trait(p, {q.cx - l * 0.6 + i * l * 0.5, q.bassin.y() + 0.8 * u}, {q.cx - l * 0.5 + i * l * 0.5, q.bassin.y() - 1.5 * u}, Nuance(s.haut, 0.5), 0.8);
    }
}

// Paints the head from back to front: long hair, ears, skull, hair on top, then the face. The
// profile offsets assume a face turned to the right. The beard and the back hair belong here, so
// they end up in the head layer and not in the body layer.
void Tete(QPainter& p, const Silhouette& s, const Pose& q, int facing) {
    const double u = q.u, r = q.rTete;
    const QPointF c = q.tete;
    const bool dos = facing == 0, face = facing == 2, profil = q.profil;
    // Hair behind the head (long hair, braids).
    if ((s.coiffure == 1 || s.coiffure == 4) && !s.squelette) {
        ModelerRect(p, {c.x() - r * (profil ? 1.05 : 1.1), c.y() - r * 0.4, r * (profil ? 1.6 : 2.2), r * 2.1}, s.cheveux, 0.8, r * 0.5);
    }
    if (s.oreilles && !dos) {
        // In profile only the ear on the back of the head is drawn; from the front there is one on
        // each side. They are painted before the skull, which then covers their roots.
        for (double sens : profil ? std::vector<double>{-1} : std::vector<double>{-1, 1})
            ModelerPolygone(p, {{c.x() + sens * r * 0.8, c.y() - r * 0.1}, {c.x() + sens * r * 1.75, c.y() - r * 0.75}, {c.x() + sens * r * 0.9, c.y() + r * 0.4}}, s.peau, 0.8);
    }
    if (s.golem) {
        ModelerRect(p, {c.x() - r, c.y() - r, 2 * r, 2 * r}, s.peau, 1.0, r * 0.3);
    } else {
        ModelerEllipse(p, {c.x() - r, c.y() - r, 2 * r, 2 * r * 1.05}, s.peau, 1.0);
    }
    // A skeleton's face is one socket in profile or two from the front, plus a mouth line. The
    // early return keeps it from getting hair, eyes, tusks or beard, whatever its other fields
    // say.
    if (s.squelette && !dos) {
        const double ex = profil ? 0.5 : 0.38;
        ModelerEllipse(p, {c.x() + (profil ? ex * r - 0.9 * u : -ex * r - 0.9 * u), c.y() - 0.6 * u, 1.9 * u, 2 * u}, QColor(30, 20, 20), 0);
        if (!profil) ModelerEllipse(p, {c.x() + ex * r - 0.9 * u, c.y() - 0.6 * u, 1.9 * u, 2 * u}, QColor(30, 20, 20), 0);
        Trait(p, {c.x() - 0.8 * u + (profil ? r * 0.4 : 0), c.y() + r * 0.65}, {c.x() + 0.8 * u + (profil ? r * 0.4 : 0), c.y() + r * 0.65}, QColor(60, 50, 40), 0.8);
        return;
    }
    // Hair over the head.
    if (s.coiffure != 2 && !s.squelette) {
        QPainterPath ch;
        if (dos) {
            // From the back the hair is a plain oval slightly wider than the skull, as there is no
            // face to leave free.
            ch.addEllipse(QRectF(c.x() - r * 1.05, c.y() - r * 1.1, 2.1 * r, 2.0 * r));
        } else {
            ch.moveTo(c.x() - r * 1.05, c.y() + (profil ? -0.1 : 0.05) * r);
            // The first curve goes over the skull and the second comes back as the fringe. From
            // the front the middle of the cap reaches about 1.11 r above the head's centre and the
            // fringe stops at 0.4 r above it, which leaves the eyes, starting at 0.05 r below the
            // centre, uncovered.
            ch.cubicTo(c.x() - r * 1.2, c.y() - r * 1.5, c.x() + r * 1.2, c.y() - r * 1.5, c.x() + r * 1.05, c.y() + (profil ? -0.4 : 0.05) * r);
            ch.cubicTo(c.x() + r * 0.5, c.y() - r * 0.55, c.x() - r * 0.5, c.y() - r * 0.55, c.x() - r * 1.05, c.y() + (profil ? -0.1 : 0.05) * r);
        }
        Modeler(p, ch, s.cheveux, 0.8);
        if (s.coiffure == 3) {
            for (int i = 0; i < 5; ++i) ModelerEllipse(p, {c.x() - r + i * r * 0.45, c.y() - r * 1.1, r * 0.55, r * 0.55}, s.cheveux, 0.6);
        }
    }
    if (dos) return;
    // Eyes, looking the way the character faces.
    const QColor oeil = s.golem ? QColor(255, 200, 60) : s.zombie ? QColor(200, 40, 40) : QColor(30, 30, 40);
    if (face) {
        for (double sens : {-1.0, 1.0}) ModelerEllipse(p, {c.x() + sens * 0.38 * r - 0.55 * u, c.y() + 0.05 * r, 1.1 * u, 1.2 * u}, oeil, 0);
        Trait(p, {c.x() - 0.3 * r, c.y() + 0.62 * r}, {c.x() + 0.3 * r, c.y() + 0.62 * r}, Nuance(s.peau, 0.55), 0.8);
    } else {
        ModelerEllipse(p, {c.x() + 0.45 * r - 0.55 * u, c.y() + 0.05 * r, 1.1 * u, 1.2 * u}, oeil, 0);
        ModelerPolygone(p, {{c.x() + 0.9 * r, c.y() + 0.1 * r}, {c.x() + 1.25 * r, c.y() + 0.45 * r}, {c.x() + 0.9 * r, c.y() + 0.55 * r}}, s.peau, 0.6);
    }
    if (s.crocs) {
        // Two tusks from the front, one in profile, where it is shifted by 0.4 r towards the face.
        // Each tip lies above its base, at 0.25 r against about 0.6 r, so the tusks point upwards.
        for (double sens : face ? std::vector<double>{-1, 1} : std::vector<double>{1})
            ModelerPolygone(p, {{c.x() + sens * 0.3 * r + (profil ? 0.4 * r : 0), c.y() + 0.6 * r}, {c.x() + sens * 0.42 * r + (profil ? 0.4 * r : 0), c.y() + 0.25 * r}, {c.x() + sens * 0.55 * r + (profil ? 0.4 * r : 0), c.y() + 0.62 * r}}, QColor(240, 236, 210), 0.5);
    }
    // Painted last, in the hair colour. The outer curve hangs to about 1.71 r below the head's
    // centre and the inner one returns at about 0.63 r, just under the mouth line; in profile the
    // whole shape shifts forward by 0.35 r.
    if (s.barbe) {
        QPainterPath b;
        const double dx = profil ? 0.35 * r : 0;
        b.moveTo(c.x() - r * 0.9 + dx, c.y() + r * 0.25);
        b.cubicTo(c.x() - r * 0.9 + dx, c.y() + r * 2.2, c.x() + r * 0.9 + dx, c.y() + r * 2.2, c.x() + r * 0.9 + dx, c.y() + r * 0.25);
        b.cubicTo(c.x() + r * 0.4 + dx, c.y() + r * 0.75, c.x() - r * 0.4 + dx, c.y() + r * 0.75, c.x() - r * 0.9 + dx, c.y() + r * 0.25);
        Modeler(p, b, s.cheveux, 0.8);
    }
}

// Paints one humanoid cell, or only its body or head layer. The pose does not depend on couche, so
// a Tete cell laid over the Corps cell of the same silhouette meets it at the neck. facing must be
// 0, 1 or 2, as a left view arrives already mirrored.
void Humanoide(QPainter& p, const Silhouette& s, int w, int h, int facing, int pas, Couche couche) {
    const Pose q = Calculer(s, w, h, facing, pas);
    const bool corps = couche != Couche::Tete, tete = couche != Couche::Corps;
    // Only the complete figure carries a shadow; the separate layers are left without one.
    if (corps && couche == Couche::Entier) Ombre(p, QRectF(q.cx - 5 * q.u * s.carrure, h - 3.5, 10 * q.u * s.carrure, 3), 80);
    if (corps) {
        if (q.profil) {
            // In profile the R limbs are the far side: they go first and darker, then the near
            // leg, the trunk and the near arm. Moving Torse would put it over the near arm or
            // under the far one.
            Bras(p, s, q, q.epauleR, q.mainR, true);
            Jambe(p, s, q, q.hancheR, q.piedR, true);
            Jambe(p, s, q, q.hancheA, q.piedA, false);
            Torse(p, s, q, facing);
            Bras(p, s, q, q.epauleA, q.mainA, false);
        } else {
            Jambe(p, s, q, q.hancheR, q.piedR, false);
            Jambe(p, s, q, q.hancheA, q.piedA, false);
            Bras(p, s, q, q.epauleR, q.mainR, false);
            Bras(p, s, q, q.epauleA, q.mainA, false);
            // From the back the trunk covers the inner edge of the arms. From the front the arms
            // are painted again over it, because the first pass is partly hidden.
            Torse(p, s, q, facing);
            if (facing == 2) {
                // The arms hang in front of the body seen from the front.
                Bras(p, s, q, q.epauleR, q.mainR, false);
                Bras(p, s, q, q.epauleA, q.mainA, false);
            }
        }
    }
    if (tete) Tete(p, s, q, facing);
}

// Wolf and bear share this painter; ours only switches sizes and removes the tail. The side view
// is drawn facing right and returns early, while the front and back views share the legs and body
// below it. The coat comes from peau alone, so haut and bas have no effect here.
void Quadrupede(QPainter& p, const Silhouette& s, int w, int h, int facing, int pas) {
    const bool ours = s.genre == Silhouette::Genre::Ours;
    const double u = w / 32.0, phi = Phase(pas);
    const double sol = h - 2;
    const QColor poil = s.peau;
    Ombre(p, QRectF(w * 0.15, sol - 3, w * 0.7, 4), 80);
    if (facing == 1) {
        const double corpsH = (ours ? 11 : 8) * u, y = sol - (ours ? 8 : 7) * u - corpsH;
        const double x0 = w * 0.14, x1 = w * 0.8;
        // Two passes give the depth: pass 0 paints the far legs in a darker shade, then the tail
        // and the body over them, and pass 1 paints the near legs over the body. The passes swing
        // with opposite signs, so the near and far legs cross while walking.
        for (int k = 0; k < 2; ++k) {
            const double sens = k == 0 ? phi : -phi;
            for (double x : {x0 + 4 * u, x1 - 4 * u}) Membre(p, {x, y + corpsH * 0.7}, {x + sens * 2.5 * u, sol}, k == 0 ? Nuance(poil, 0.75) : poil, (ours ? 3.5 : 2.2) * u, false);
            if (k == 0) {
                if (!ours) {
                    QPainterPath q;
                    q.moveTo(x0 + 1, y + corpsH * 0.3);
                    q.cubicTo(x0 - 6 * u, y + corpsH * 0.2 + phi * u, x0 - 7 * u, y + corpsH * 0.9, x0 - 8 * u, y + corpsH * 0.6);
                    p.save();
                    p.setPen(QPen(Nuance(poil, 0.5), 3.2 * u, Qt::SolidLine, Qt::RoundCap));
                    p.drawPath(q);
                    p.setPen(QPen(poil, 2.2 * u, Qt::SolidLine, Qt::RoundCap));
                    p.drawPath(q);
                    p.restore();
                }
                ModelerEllipse(p, {x0, y, x1 - x0, corpsH}, poil, 1.0);
            }
        }
        // Head and snout.
        const QPointF t(x1 + (ours ? 1 : 2) * u, y + (ours ? 1 : -1) * u);
        ModelerEllipse(p, {t.x() - 5 * u, t.y() - 3 * u, (ours ? 10 : 9) * u, (ours ? 9 : 7) * u}, poil, 1.0);
        ModelerPolygone(p, {{t.x() + 2 * u, t.y() + 0.5 * u}, {t.x() + (ours ? 7 : 9) * u, t.y() + 2 * u}, {t.x() + 2 * u, t.y() + 4 * u}}, Nuance(poil, 0.9), 0.8);
        ModelerEllipse(p, {t.x() + (ours ? 6 : 8) * u, t.y() + 1.3 * u, 1.6 * u, 1.4 * u}, QColor(30, 24, 20), 0);
        ModelerPolygone(p, {{t.x() - 3 * u, t.y() - 2 * u}, {t.x() - 1.5 * u, t.y() - (ours ? 4.5 : 6.5) * u}, {t.x() + 0.5 * u, t.y() - 2 * u}}, Nuance(poil, 0.8), 0.8);
        ModelerEllipse(p, {t.x() + 1 * u, t.y() - 0.5 * u, 1.4 * u, 1.4 * u}, QColor(250, 210, 60), 0);
        return;
    }
    // Seen from the front (head) or the back (tail).
    const double cx = w / 2.0, corpsW = (ours ? 20 : 14) * u, corpsH = (ours ? 16 : 12) * u;
    const double y = sol - corpsH - 4 * u;
    for (double sens : {-1.0, 1.0}) {
        // A single leg is lifted in each outer step: the left one in the picture at step 2, the
        // right one at step 0. At step 1 both stand on the ground.
        const double lev = (sens < 0 ? phi > 0 : phi < 0) ? 1.5 * u : 0;
        Membre(p, {cx + sens * corpsW * 0.3, y + corpsH * 0.6}, {cx + sens * corpsW * 0.3, sol - lev}, poil, (ours ? 4 : 2.5) * u, false);
    }
    ModelerEllipse(p, {cx - corpsW / 2, y, corpsW, corpsH}, poil, 1.0);
    if (facing == 2) {
        const double r = (ours ? 7 : 5.5) * u;
        const QPointF t(cx, y + 1 * u);
        // The ears come before the head so that the skull hides their base; the back view follows
        // the same order.
        for (double sens : {-1.0, 1.0}) ModelerPolygone(p, {{t.x() + sens * r * 0.4, t.y() - r * 0.6}, {t.x() + sens * r * 0.95, t.y() - r * (ours ? 1.2 : 1.7)}, {t.x() + sens * r * 1.0, t.y() - r * 0.1}}, Nuance(poil, 0.85), 0.8);
        ModelerEllipse(p, {t.x() - r, t.y() - r, 2 * r, 2 * r}, poil, 1.0);
        ModelerEllipse(p, {t.x() - r * 0.45, t.y() + r * 0.05, r * 0.9, r * 0.8}, Nuance(poil, 1.3), 0.6);
        ModelerEllipse(p, {t.x() - r * 0.18, t.y() + r * 0.1, r * 0.36, r * 0.3}, QColor(30, 24, 20), 0);
        for (double sens : {-1.0, 1.0}) ModelerEllipse(p, {t.x() + sens * r * 0.45 - 0.8 * u, t.y() - r * 0.35, 1.6 * u, 1.6 * u}, QColor(250, 210, 60), 0);
    } else {
        const double r = (ours ? 6 : 4.5) * u;
        for (double sens : {-1.0, 1.0}) ModelerPolygone(p, {{cx + sens * r * 0.4, y - r * 0.3}, {cx + sens * r * 0.95, y - r * (ours ? 0.9 : 1.4)}, {cx + sens * r * 1.0, y + r * 0.3}}, Nuance(poil, 0.8), 0.8);
        ModelerEllipse(p, {cx - r, y - r * 0.7, 2 * r, 1.8 * r}, Nuance(poil, 0.9), 1.0);
        if (!ours) Membre(p, {cx, y + corpsH * 0.7}, {cx + phi * 2 * u, y + corpsH + 2 * u}, Nuance(poil, 0.9), 2.5 * u, false);
    }
}

// Draws the spider as seen from above, looking right, and lets the painter's rotation produce the
// four directions. It therefore needs the real facing and a painter without the mirror. The shadow
// is painted before the rotation so that it stays flat at the bottom of the cell.
void Araignee(QPainter& p, const Silhouette& s, int w, int h, int facing, int pas) {
    const double u = w / 32.0, phi = Phase(pas);
    const QPointF c(w / 2.0, h * 0.58);
    Ombre(p, QRectF(w * 0.12, h - 7, w * 0.76, 5), 80);
    p.save();
    p.translate(c);
    // Facing rotates the body seen from above: 0 up, 1 right, 2 down, 3 left.
    p.rotate(facing * 90.0 - 90.0);
    for (int k = 0; k < 4; ++k)
        for (double sens : {-1.0, 1.0}) {
            // Base angles are -50, -17, 16 and 49 degrees, and the step adds or removes 0.18
            // radian, about 10 degrees. The sign alternates both between neighbours on one side
            // and between the two legs of a pair, so half of the legs go forward while the others
            // go back.
            const double a = (-50 + k * 33) * PiPersos / 180 + ((k % 2 == 0) == (sens > 0) ? phi : -phi) * 0.18;
            const QPointF genou(std::cos(a) * 8 * u, sens * (6 + std::sin(a) * 2) * u);
            const QPointF pied(std::cos(a) * 13 * u, sens * 12 * u);
            Membre(p, {0, 0}, genou, s.peau, 1.6 * u, false);
            Membre(p, genou, pied, s.peau, 1.2 * u, false);
        }
    ModelerEllipse(p, {-11 * u, -5.5 * u, 11 * u, 11 * u}, s.peau, 1.0);
    // The mark on the abdomen, the only part of the spider that uses haut.
    ModelerEllipse(p, {-9 * u, -2 * u, 5 * u, 4 * u}, s.haut, 0);
    ModelerEllipse(p, {-1 * u, -4 * u, 8 * u, 8 * u}, Nuance(s.peau, 1.1), 1.0);
    for (double sens : {-1.0, 1.0}) ModelerEllipse(p, {4.5 * u, sens * 1.6 * u - 0.8 * u, 1.6 * u, 1.6 * u}, QColor(230, 40, 40), 0);
    p.restore();
}

// Paints a floating veil with no legs. Only the middle step differs: flotte lifts it by 1.5 u,
// while steps 0 and 2 give the same picture. The shadow ignores flotte, which makes the figure
// appear to hover.
void Spectre(QPainter& p, const Silhouette& s, int w, int h, int facing, int pas) {
    const double u = w / 32.0, flotte = pas == 1 ? -1.5 * u : 0;
    Ombre(p, QRectF(w * 0.25, h - 4, w * 0.5, 3), 60);
    const double cx = w / 2.0, haut = h * 0.12 + flotte, bas = h - 8 + flotte;
    QPainterPath voile;
    voile.moveTo(cx, haut);
    voile.cubicTo(cx + 11 * u, haut, cx + 10 * u, bas - 10 * u, cx + 12 * u, bas);
    // Draws the hem from right to left in four arches of 6 u, from cx + 12 u to cx - 12 u, where
    // the closing curve starts. Their heights alternate between 3 u and 5 u, and the parity of i +
    // pas swaps them at each step, so the hem ripples.
    for (int i = 0; i < 4; ++i) {
        const double x = cx + 12 * u - (i + 1) * 6 * u;
        voile.quadTo(x + 3 * u, bas - (3 + ((i + pas) % 2) * 2) * u, x, bas);
    }
    voile.cubicTo(cx - 10 * u, bas - 10 * u, cx - 11 * u, haut, cx, haut);
    Modeler(p, voile, s.peau, 1.0);
    // The hood's dark opening and eyes.
    if (facing != 0) {
        const double dx = facing == 1 ? 3 * u : facing == 3 ? -3 * u : 0;
        ModelerEllipse(p, {cx - 5 * u + dx, haut + 5 * u, 10 * u, 9 * u}, QColor(30, 34, 60), 0);
        for (double sens : facing == 2 ? std::vector<double>{-1, 1} : std::vector<double>{facing == 1 ? 1.0 : -1.0})
            ModelerEllipse(p, {cx + sens * 2 * u + dx - 1 * u, haut + 8 * u, 2 * u, 2 * u}, QColor(140, 230, 255), 0);
    }
    for (double sens : {-1.0, 1.0}) Membre(p, {cx + sens * 7 * u, haut + 16 * u}, {cx + sens * 10 * u, haut + 22 * u + flotte}, Nuance(s.peau, 0.9), 3 * u, false);
}

// Drawn around the origin and then rotated, so it needs the real facing and no mirror. The step
// only changes the half-length: with w = 16 it is 6.7, 7.2 and 7.7. The tip and feathers have
// fixed pixel sizes and do not scale with the cell.
void FlechePersos(QPainter& p, int w, int h, int facing, int pas) {
    p.save();
    p.translate(w / 2.0, h / 2.0);
    p.rotate(facing * 90.0 - 90.0);  // drawn pointing right
    const double l = w * 0.45 + (pas - 1) * 0.5;
    Trait(p, {-l, 0}, {l - 3, 0}, QColor(150, 100, 50), 1.6);
    ModelerPolygone(p, {{l, 0}, {l - 4, -2.5}, {l - 4, 2.5}}, QColor(170, 176, 186), 0.6);
    ModelerPolygone(p, {{-l, 0}, {-l + 3, -2.5}, {-l + 5, -2.5}, {-l + 2, 0}, {-l + 5, 2.5}, {-l + 3, 2.5}}, QColor(220, 40, 40), 0.5);
    p.restore();
}

// Paints a fireball flying right, then rotated like the arrow. The trail comes first and the
// glowing core last, so the core covers the nearest flames.
void BouleFeu(QPainter& p, int w, int h, int facing, int pas) {
    p.save();
    p.translate(w / 2.0, h / 2.0);
    p.rotate(facing * 90.0 - 90.0);
    // From the farthest flame to the nearest, each smaller and redder than the one before. With w
    // = 24 their centres lie 8.64, 5.76 and 2.88 pixels behind the origin, and they shift one
    // pixel up or down by turns so that the trail flickers.
    for (int i = 3; i >= 1; --i) {
        const double r = w * (0.1 + 0.03 * i);
        QColor c(255, 120 + 30 * i, 30);
        ModelerEllipse(p, {-i * w * 0.12 - r - (pas % 2) * 1.0, -r + ((i + pas) % 2 ? 1 : -1), 2 * r, 2 * r}, c, 0);
    }
    QRadialGradient g(QPointF(w * 0.08, 0), w * 0.3);
    g.setColorAt(0, QColor(255, 255, 220));
    g.setColorAt(0.5, QColor(255, 200, 60));
    g.setColorAt(1, QColor(230, 80, 20));
    p.setPen(QPen(QColor(150, 40, 10), 1));
    p.setBrush(g);
    p.drawEllipse(QPointF(w * 0.08, 0), w * 0.28 + (pas == 1 ? 1 : 0), w * 0.28 + (pas == 1 ? 1 : 0));
    p.restore();
}

}  // namespace

// Entry point for one cell of any genre, with the cell's corner at the painter's origin. couche
// affects humanoids only; the other genres are drawn whole whatever its value. The painter's state
// is restored at the end.
void DessinerHumanoide(QPainter& p, const Silhouette& s, int w, int h, int facing, int pas, Couche couche) {
    using G = Silhouette::Genre;
    const bool miroir = facing == 3;
    p.save();
    // x becomes w - x, which stays inside the cell. Since the left view is a flipped right view,
    // arm A, the one holding the weapon, is the near arm in both side views.
    if (miroir) {
        p.translate(w, 0);
        p.scale(-1, 1);
    }
    const int f = miroir ? 1 : facing;
    switch (s.genre) {
        case G::Humanoide: Humanoide(p, s, w, h, f, pas, couche); break;
        case G::Loup:
        case G::Ours: Quadrupede(p, s, w, h, f, pas); break;
        case G::Araignee:
            // Genres that rotate themselves need the mirror removed, otherwise facing 3 would be
            // turned by 180 degrees and then flipped back to point right. The new save keeps the
            // pairs balanced for the common restore after the switch.
            p.restore();
            p.save();
            Araignee(p, s, w, h, facing, pas);
            break;
        case G::Spectre: Spectre(p, s, w, h, f, pas); break;
        case G::Fleche:
            p.restore();
            p.save();
            FlechePersos(p, w, h, facing, pas);
            break;
        case G::BouleFeu:
            p.restore();
            p.save();
            BouleFeu(p, w, h, facing, pas);
            break;
    }
    p.restore();
}

// Paints one worn object alone on the fixed 32 by 48 cell, using the pose of a default Silhouette.
// SilhouetteJouable leaves taille at that same default, so heads, shoulders and hands lie at the
// same heights on each playable race. A name that matches no branch draws nothing and yields an
// empty cell.
void DessinerObjetPorte(QPainter& p, const std::string& nom, int facing, int pas) {
    const int w = 32, h = 48;
    Silhouette s;
    const bool miroir = facing == 3;
    p.save();
    if (miroir) {
        p.translate(w, 0);
        p.scale(-1, 1);
    }
    const int f = miroir ? 1 : facing;
    const Pose q = Calculer(s, w, h, f, pas);
    const double u = q.u;
    const QColor acier(180, 190, 204), bois(142, 96, 52), fer(120, 126, 136);
    // Moves the origin to the right hand and turns the x axis along the weapon, so each drawing
    // below is written as if the weapon lay flat, pointing right, with the grip at x = 0. Negative
    // x is the part behind the hand.
    const auto arme = [&](double longueur, double angle, auto dessin) {
        p.save();
        p.translate(q.mainA);
        p.rotate(angle);
        dessin(longueur);
        p.restore();
    };
    // Weapons rise from the right hand, pointing up and forward.
    const double angle = q.profil ? -60 : (f == 2 ? -100 : -80);
    if (nom == "Gourdin") {
        arme(11 * u, angle, [&](double l) {
            Membre(p, {0, 0}, {l, 0}, bois, 2 * u, false);
            ModelerEllipse(p, {l - 2.5 * u, -2 * u, 5 * u, 4 * u}, bois, 0.8);
        });
    } else if (nom == "EpeeCourte" || nom == "EpeeLongue") {
        const double l = (nom == "EpeeLongue" ? 15 : 10) * u;
        arme(l, angle, [&](double ll) {
            ModelerPolygone(p, {{1.5 * u, -0.9 * u}, {ll, -0.6 * u}, {ll + 1.5 * u, 0}, {ll, 0.6 * u}, {1.5 * u, 0.9 * u}}, acier, 0.7);
            Trait(p, {1.5 * u, -2.2 * u}, {1.5 * u, 2.2 * u}, QColor(220, 180, 60), 1.4);
        });
    } else if (nom == "HacheGuerre") {
        arme(12 * u, angle, [&](double l) {
            Membre(p, {-1 * u, 0}, {l, 0}, bois, 1.4 * u, false);
            ModelerPolygone(p, {{l - 3 * u, 0}, {l - 1 * u, -4 * u}, {l + 1.5 * u, -4.5 * u}, {l + 1.5 * u, 0.5 * u}}, acier, 0.7);
        });
    } else if (nom == "Lance") {
        // The spear stands steeper than the other weapons, and its shaft starts 6 u behind the
        // hand so that it seems gripped partway along. The fire staff is built the same way.
        arme(20 * u, q.profil ? -75 : -95, [&](double l) {
            Membre(p, {-6 * u, 0}, {l, 0}, bois, 1.2 * u, false);
            ModelerPolygone(p, {{l, -1.3 * u}, {l + 3.5 * u, 0}, {l, 1.3 * u}}, acier, 0.6);
        });
    } else if (nom == "BatonFeu") {
        arme(16 * u, q.profil ? -80 : -95, [&](double l) {
            Membre(p, {-5 * u, 0}, {l, 0}, QColor(110, 70, 40), 1.3 * u, false);
            ModelerEllipse(p, {l - 0.5 * u, -1.8 * u, 3.6 * u, 3.6 * u}, QColor(250, 120, 30), 0.6);
            ModelerEllipse(p, {l + 0.5 * u, -0.8 * u, 1.6 * u, 1.6 * u}, QColor(255, 240, 150), 0);
        });
    } else if (nom == "Arc") {
        p.save();
        // The bow is the one weapon held in the left hand, so it does not use arme. Its belly
        // curves to the right, which is forward in profile, and is flatter in the front and back
        // views.
        p.translate(q.mainR);
        QPainterPath a;
        a.moveTo(0, -8 * u);
        a.cubicTo(q.profil ? 5 * u : 3 * u, -4 * u, q.profil ? 5 * u : 3 * u, 4 * u, 0, 8 * u);
        p.setPen(QPen(Nuance(bois, 0.5), 2.2 * u * 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(a);
        p.setPen(QPen(QColor(196, 146, 90), 1.3 * u * 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(a);
        Trait(p, {0, -8 * u}, {0, 8 * u}, QColor(230, 230, 210), 0.6);
        p.restore();
    } else if (nom == "Arbalete") {
        // Held level in profile. Pointing at the viewer is rendered as pointing down the picture,
        // and pointing away as pointing up.
        arme(9 * u, q.profil ? 0 : (f == 2 ? 90 : -90), [&](double l) {
            Membre(p, {-1 * u, 0}, {l, 0}, bois, 1.6 * u, false);
            Trait(p, {l - 1 * u, -4 * u}, {l - 1 * u, 4 * u}, fer, 1.4);
        });
    } else if (nom == "BouclierBois") {
        // In profile the shield is narrowed to half its width and placed before the chest instead
        // of following the hand; otherwise it sits slightly above the left hand and moves with it.
        const QPointF c = q.profil ? QPointF(q.cx + 2.5 * u, q.epaule.y() + 4 * u) : q.mainR + QPointF(0, -2 * u);
        const double l = q.profil ? 3.5 * u : 7 * u;
        if (f == 0) {
            ModelerEllipse(p, {c.x() - l / 2, c.y() - 4 * u, l, 8 * u}, QColor(150, 104, 58), 1);
        } else {
            ModelerEllipse(p, {c.x() - l / 2, c.y() - 4 * u, l, 8 * u}, QColor(186, 138, 82), 1);
            ModelerEllipse(p, {c.x() - 1.2 * u, c.y() - 1.2 * u, 2.4 * u, 2.4 * u}, fer, 0.6);
        }
    } else if (nom == "Casque" || nom == "Couronne") {
        const QPointF c = q.tete;
        const double r = q.rTete;
        if (nom == "Casque") {
            QPainterPath k;
            k.moveTo(c.x() - r * 1.12, c.y() + r * 0.1);
            // The dome's middle reaches about 1.14 r above the head's centre, just beyond the 1.11
            // r of the hair cap in Tete, and its sides are wider too, so the common hair shape
            // stays under the helmet.
            k.cubicTo(c.x() - r * 1.2, c.y() - r * 1.55, c.x() + r * 1.2, c.y() - r * 1.55, c.x() + r * 1.12, c.y() + r * 0.1);
            k.closeSubpath();
            Modeler(p, k, acier, 0.8);
            if (f != 0) Trait(p, {c.x() + (q.profil ? r * 0.5 : 0), c.y() - r * 0.2}, {c.x() + (q.profil ? r * 0.5 : 0), c.y() + r * 0.5}, fer, 1.2);
        } else {
            ModelerPolygone(p, {{c.x() - r, c.y() - r * 0.55}, {c.x() - r, c.y() - r * 1.35}, {c.x() - r * 0.5, c.y() - r * 0.95}, {c.x(), c.y() - r * 1.5},
                                {c.x() + r * 0.5, c.y() - r * 0.95}, {c.x() + r, c.y() - r * 1.35}, {c.x() + r, c.y() - r * 0.55}},
                            QColor(236, 190, 50), 0.8);
            ModelerEllipse(p, {c.x() - 0.7 * u, c.y() - r * 0.95, 1.4 * u, 1.4 * u}, QColor(210, 30, 50), 0);
        }
    } else if (nom == "CotteMailles" || nom == "ArmurePlates") {
        const bool plates = nom == "ArmurePlates";
        // Same half-widths as Torse with a carrure of 1. The outline then goes a little past the
        // shirt, 1.05 against 1 at the top and 0.9 against 0.82 at the bottom, so that the cloth
        // does not show around it.
        const double l = (q.profil ? 2.6 : 3.8) * u;
        QPainterPath t;
        t.moveTo(q.cx - l * 1.05, q.epaule.y() - 0.8 * u);
        t.lineTo(q.cx + l * 1.05, q.epaule.y() - 0.8 * u);
        t.lineTo(q.cx + l * 0.9, q.bassin.y() + (plates ? 0.2 : 1.6) * u);
        t.lineTo(q.cx - l * 0.9, q.bassin.y() + (plates ? 0.2 : 1.6) * u);
        t.closeSubpath();
        Modeler(p, t, plates ? acier : fer, 0.9);
        if (plates) {
            for (double y : {0.35, 0.65}) Trait(p, {q.cx - l * 0.9, q.epaule.y() + (q.bassin.y() - q.epaule.y()) * y}, {q.cx + l * 0.9, q.epaule.y() + (q.bassin.y() - q.epaule.y()) * y}, Nuance(acier, 0.6), 0.8);
            // Shoulder plates are left out in profile, where both shoulders nearly coincide with
            // the centre line.
            if (!q.profil) {
                ModelerEllipse(p, {q.epauleA.x() - 2 * u, q.epaule.y() - 1.5 * u, 4 * u, 3 * u}, acier, 0.7);
                ModelerEllipse(p, {q.epauleR.x() - 2 * u, q.epaule.y() - 1.5 * u, 4 * u, 3 * u}, acier, 0.7);
            }
        } else {
            p.save();
            p.setPen(QPen(Nuance(fer, 0.6), 0.5));
            p.setBrush(Qt::NoBrush);
            // A grid of rings 1.2 u wide every 1.6 u, from the shoulders to the hips; the mail's
            // last strip below the hips stays plain.
            for (double y = q.epaule.y(); y < q.bassin.y(); y += 1.6 * u)
                for (double x = q.cx - l * 0.8; x < q.cx + l * 0.8; x += 1.6 * u) p.drawEllipse(QRectF(x, y, 1.2 * u, 1.2 * u));
            p.restore();
        }
    }
    p.restore();
}

namespace {

// Look of one playable race. Index i of the colour arrays is one variant: it picks the hair and
// the shirt together, with hautsM for men and hautsF for women. nom also becomes a folder and a
// file name prefix.
struct RaceJouable {
    const char* nom;
    QColor peau;
    std::array<QColor, 3> cheveux;
    std::array<QColor, 3> hautsM, hautsF;
    bool oreilles, barbe, piedsNus;
    double carrure;
    int coiffureM, coiffureF;
};

// The order matters: GenererPersos makes the two ready characters from the first two entries, a
// man and then a woman. Append new races at the end.
const RaceJouable RacesJouables[] = {
    {"Humain", QColor(232, 190, 150), {QColor(100, 62, 30), QColor(40, 34, 30), QColor(200, 160, 80)},
     {QColor(50, 90, 170), QColor(160, 50, 40), QColor(70, 130, 70)}, {QColor(150, 60, 120), QColor(60, 120, 170), QColor(200, 150, 60)}, false, false, false, 1.0, 0, 1},
    {"Elfe", QColor(244, 220, 190), {QColor(236, 220, 150), QColor(210, 210, 220), QColor(150, 90, 40)},
     {QColor(50, 130, 80), QColor(230, 230, 220), QColor(90, 110, 60)}, {QColor(80, 150, 110), QColor(220, 230, 240), QColor(140, 100, 170)}, true, false, false, 0.85, 1, 1},
    {"Nain", QColor(222, 168, 128), {QColor(180, 70, 30), QColor(90, 60, 40), QColor(170, 170, 170)},
     {QColor(120, 90, 60), QColor(90, 96, 110), QColor(140, 40, 40)}, {QColor(130, 70, 40), QColor(80, 100, 130), QColor(110, 120, 60)}, false, true, false, 1.25, 0, 4},
    {"Halfelin", QColor(238, 194, 152), {QColor(130, 80, 40), QColor(200, 140, 60), QColor(80, 50, 30)},
     {QColor(200, 170, 60), QColor(90, 140, 60), QColor(160, 90, 50)}, {QColor(220, 130, 80), QColor(120, 160, 80), QColor(200, 190, 120)}, false, false, true, 1.05, 3, 3},
};

// Turns a table entry into a drawable figure. variante wraps modulo 3 but must not be negative,
// since a negative remainder would index outside the arrays. Trousers are a darker shade of the
// shirt, women get no beard, and their build is multiplied by 0.92, so a Nain goes from 1.25 to
// 1.15.
Silhouette SilhouetteJouable(const RaceJouable& r, bool feminin, int variante) {
    Silhouette s;
    s.peau = r.peau;
    s.cheveux = r.cheveux[static_cast<size_t>(variante % 3)];
    s.haut = (feminin ? r.hautsF : r.hautsM)[static_cast<size_t>(variante % 3)];
    s.bas = Nuance(s.haut, 0.55);
    s.feminin = feminin;
    s.oreilles = r.oreilles;
    s.barbe = r.barbe && !feminin;
    s.piedsNus = r.piedsNus;
    s.carrure = r.carrure * (feminin ? 0.92 : 1.0);
    s.coiffure = feminin ? r.coiffureF : r.coiffureM;
    return s;
}

// Paints the whole sheet, three steps across and four facings down; a 32 by 48 cell gives a 96 by
// 192 image.
QImage FeuillePerso(const Silhouette& s, int w, int h, Couche couche) {
    QImage image = Toile(w * 3, h * 4);
    Pinceau p(image);
    for (int facing = 0; facing < 4; ++facing)
        for (int pas = 0; pas < 3; ++pas) {
            p.save();
            p.translate(pas * w, facing * h);
            // The clip is set after the translation, so it is in cell coordinates. Without it a
            // limb, tail or shadow that goes past its cell would show up in the neighbouring
            // frame.
            p.setClipRect(0, 0, w, h);
            DessinerHumanoide(p, s, w, h, facing, pas, couche);
            p.restore();
        }
    return image;
}

// A creature or projectile with its cell size and two looks, written as files 1 and 2. The name
// also selects the folder: a leading \"Projectiles/\" is recognised by GenererPersos.
struct Monstre {
    const char* nom;
    int w, h;
    Silhouette s1, s2;
};

// Builds the base silhouette of a humanoid monster, bald unless changed later. It shares its name
// with the painter above and is told apart by its parameters alone.
Silhouette Humanoide(QColor peau, QColor haut, double taille, double carrure) {
    Silhouette s;
    s.peau = peau;
    s.haut = haut;
    s.bas = Nuance(haut, 0.6);
    s.taille = taille;
    s.carrure = carrure;
    s.coiffure = 2;
    return s;
}

// Lists the creatures. The second look usually starts as a copy of the first, so a change made to
// the first after the copy does not reach it: both get their feature flags explicitly, while the
// Orc's hair is given to o1 only and o2 stays bald.
std::vector<Monstre> Monstres() {
    using G = Silhouette::Genre;
    std::vector<Monstre> m;
    const auto bete = [](G g, QColor peau, QColor marque) {
        Silhouette s;
        s.genre = g;
        s.peau = peau;
        s.haut = marque;
        return s;
    };
    m.push_back({"Loup", 32, 32, bete(G::Loup, QColor(130, 130, 136), QColor()), bete(G::Loup, QColor(110, 90, 70), QColor())});
    m.push_back({"Ours", 48, 48, bete(G::Ours, QColor(110, 76, 46), QColor()), bete(G::Ours, QColor(70, 56, 46), QColor())});
    m.push_back({"Araignee", 32, 32, bete(G::Araignee, QColor(60, 50, 56), QColor(200, 40, 40)), bete(G::Araignee, QColor(90, 70, 40), QColor(230, 190, 40))});
    // The shirt colour can stay unset because the leg, arm and torso painters use peau for a
    // skeleton.
    Silhouette os1 = Humanoide(QColor(236, 230, 206), QColor(), 1.0, 0.8), os2 = os1;
    os1.squelette = os2.squelette = true;
    os2.peau = QColor(214, 206, 180);
    m.push_back({"Squelette", 32, 48, os1, os2});
    Silhouette z1 = Humanoide(QColor(140, 170, 120), QColor(100, 90, 80), 0.95, 1.0), z2 = z1;
    z1.zombie = z2.zombie = true;
    z2.peau = QColor(150, 150, 130);
    z2.haut = QColor(80, 70, 90);
    m.push_back({"Zombie", 32, 48, z1, z2});
    Silhouette sp1 = bete(G::Spectre, QColor(190, 210, 240), QColor()), sp2 = bete(G::Spectre, QColor(200, 190, 230), QColor());
    m.push_back({"Spectre", 32, 48, sp1, sp2});
    Silhouette g1 = Humanoide(QColor(120, 170, 70), QColor(120, 90, 60), 0.95, 0.9), g2 = g1;
    g1.oreilles = g2.oreilles = true;
    g2.peau = QColor(150, 170, 60);
    g2.haut = QColor(90, 70, 90);
    m.push_back({"Gobelin", 32, 36, g1, g2});
    Silhouette o1 = Humanoide(QColor(100, 140, 70), QColor(110, 70, 50), 1.0, 1.35), o2 = o1;
    o1.crocs = o2.crocs = true;
    o1.coiffure = 0;
    o1.cheveux = QColor(30, 30, 30);
    o2.peau = QColor(120, 120, 80);
    o2.haut = QColor(80, 80, 90);
    m.push_back({"Orc", 32, 48, o1, o2});
    Silhouette t1 = Humanoide(QColor(110, 130, 150), QColor(100, 80, 60), 0.98, 1.45), t2 = t1;
    t1.crocs = t2.crocs = true;
    t2.peau = QColor(120, 140, 110);
    m.push_back({"Troll", 48, 64, t1, t2});
    Silhouette fl = bete(G::Fleche, QColor(), QColor());
    // Projectiles have no colour variants, so both files show the same picture; their painters use
    // fixed colours.
    m.push_back({"Projectiles/Fleche", 16, 16, fl, fl});
    Silhouette bf = bete(G::BouleFeu, QColor(), QColor());
    m.push_back({"Projectiles/BouleFeu", 24, 24, bf, bf});
    Silhouette go1 = Humanoide(QColor(176, 120, 80), QColor(160, 108, 72), 0.98, 1.5), go2 = go1;
    go1.golem = go2.golem = true;
    go2.peau = QColor(150, 140, 130);
    go2.haut = QColor(130, 120, 112);
    m.push_back({"Golem", 40, 48, go1, go2});
    return m;
}

// Fills the frame with a sky-like gradient, an enlarged standing figure and a two-tone border. The
// border comes last to cover the edges of the figure.
void Portrait(QPainter& p, const Silhouette& s, int w, int h) {
    QLinearGradient fond(0, 0, 0, h);
    fond.setColorAt(0, QColor(70, 90, 140));
    fond.setColorAt(1, QColor(200, 180, 140));
    p.fillRect(QRectF(0, 0, w, h), fond);
    // The figure, seen from the front, scaled so that head and chest fill the frame, the head near the top.
    p.save();
    const double echelle = 5.0;
    // Puts the middle of the 32-pixel cell, x = 16, on the centre of the portrait. For 137 by 201
    // the offset is (-11.5, 4), so at scale 5 only about the first 39 of the cell's 48 rows fit
    // and the feet fall outside.
    p.translate(w / 2.0 - 16 * echelle, 14 - 2 * echelle);
    p.scale(echelle, echelle);
    DessinerHumanoide(p, s, 32, 48, 2, 1, Couche::Entier);
    p.restore();
    p.setBrush(Qt::NoBrush);
    // The 5-pixel pen runs 2.5 pixels from the edge, so it covers exactly the outer 5 pixels; the
    // thinner light line then follows its middle.
    p.setPen(QPen(QColor(120, 90, 40), 5));
    p.drawRect(QRectF(2.5, 2.5, w - 5, h - 5));
    p.setPen(QPen(QColor(230, 200, 110), 2));
    p.drawRect(QRectF(2.5, 2.5, w - 5, h - 5));
}

}  // namespace

// Appends all the sheets of this family to f: for each race the layers, the complete figures and a
// portrait, then the monsters and projectiles, then the worn objects. The paths are assembled from
// the table names, so renaming an entry renames its files.
void GenererPersos(std::vector<FichierGenere>& f) {
    for (const auto& r : RacesJouables) {
        const std::string race = r.nom;
        for (bool feminin : {false, true}) {
            const std::string sexe = feminin ? "F" : "M";
            for (int v = 0; v < 3; ++v) {
                const Silhouette s = SilhouetteJouable(r, feminin, v);
                const std::string n = std::to_string(v + 1);
                // Variant v goes to file v + 1. For an Elfe woman with v = 1 this is
                // Images/Apparences/Elfe/CorpsF/ElfeCorpsF2.bmp.
                Ajouter(f, "Images/Apparences/" + race + "/Corps" + sexe + "/" + race + "Corps" + sexe + n + ".bmp", FeuillePerso(s, 32, 48, Couche::Corps));
                Ajouter(f, "Images/Apparences/" + race + "/Tete" + sexe + "/" + race + "Tete" + sexe + n + ".bmp", FeuillePerso(s, 32, 48, Couche::Tete));
            }
            const std::string dossier = feminin ? "Femme" : "Homme";
            for (int v = 0; v < 2; ++v) {
                // Only two complete figures are made per sex, from variants 0 and 2, so file 2
                // shows the third set of colours.
                const Silhouette s = SilhouetteJouable(r, feminin, v * 2);
                Ajouter(f, "Images/Persos/" + race + "/" + dossier + "/" + race + dossier + std::to_string(v + 1) + ".bmp", FeuillePerso(s, 32, 48, Couche::Entier));
            }
        }
        QImage portrait = Toile(137, 201);
        {
            // The inner block ends the painter before the image is handed to Ajouter; the worn
            // objects below do the same.
            Pinceau p(portrait);
            Portrait(p, SilhouetteJouable(r, false, 0), 137, 201);
        }
        Ajouter(f, "Images/Portraits/" + race + ".bmp", portrait);
        // The two ready characters shipped with the game (a man of the first playable race, a woman of
        // the second) have the first body and head of their race and sex; their portrait is the stack of
        // those two layers, as the appearance dialog writes it.
        const int rang = static_cast<int>(&r - RacesJouables);
        if (rang < 2) {
            const char* nom = rang == 0 ? "Aldric" : "Elwen";
            Ajouter(f, std::string("Sauvegardes/Personnages/") + nom + ".bmp", FeuillePerso(SilhouetteJouable(r, rang == 1, 0), 32, 48, Couche::Entier));
        }
    }
    for (const auto& m : Monstres()) {
        std::string dossier = m.nom, prefixe;
        if (dossier.rfind("Projectiles/", 0) == 0) {
            // 12 is the length of \"Projectiles/\". Fleche thus gives
            // Projectiles/Fleche/ProjectilesFleche1.bmp, and Loup, in the other branch, gives
            // Monstres/Loup/MonstresLoup1.bmp.
            prefixe = "Projectiles" + dossier.substr(12);
        } else {
            prefixe = "Monstres" + dossier;
            dossier = "Monstres/" + dossier;
        }
        Ajouter(f, "Images/Persos/" + dossier + "/" + prefixe + "1.bmp", FeuillePerso(m.s1, m.w, m.h, Couche::Entier));
        Ajouter(f, "Images/Persos/" + dossier + "/" + prefixe + "2.bmp", FeuillePerso(m.s2, m.w, m.h, Couche::Entier));
    }
    for (const char* nom : ObjetsPortes) {
        // Same layout as a 32 by 48 sheet from FeuillePerso, so a given cell shows the same facing
        // and step as in the body and head layers.
        QImage image = Toile(96, 192);
        {
            Pinceau p(image);
            for (int facing = 0; facing < 4; ++facing)
                for (int pas = 0; pas < 3; ++pas) {
                    p.save();
                    p.translate(pas * 32, facing * 48);
                    p.setClipRect(0, 0, 32, 48);
                    DessinerObjetPorte(p, nom, facing, pas);
                    p.restore();
                }
        }
        Ajouter(f, std::string("Images/Apparences/Objets/") + nom + ".bmp", image);
    }
}

}  // namespace datagen
