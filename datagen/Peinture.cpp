/*
 * Shapes are painted on a transparent premultiplied canvas through an antialiased painter, then
 * each finished image is reduced to 16-bit pixels and appended to the output list as bitmap bytes.
 * The shape helpers build a path and hand it to one shading routine, which derives highlight,
 * shadow and outline from a single base colour. Randomness comes in two forms: a sequence that
 * advances with each draw, and a stateless hash of coordinates on which the tileable noise is
 * built.
 */
#include "datagen/Peinture.h"

#include <QLinearGradient>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/display/Surface.h"

namespace datagen {

QImage Toile(int largeur, int hauteur) {
    // QImage leaves its pixels uninitialised, so the fill is needed before anything is drawn.
    QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The painter keeps working on the caller's image, which must outlive it.
Pinceau::Pinceau(QImage& image) : QPainter(&image) { setRenderHint(QPainter::Antialiasing, true); }

uint16_t Pixel565(QRgb premultiplie) {
    const int a = qAlpha(premultiplie);
    // Pixels have no partial transparency here: antialiased edges are cut at half alpha, and 0 is
    // the transparent value. This exit also keeps a zero alpha out of the division below, where 64
    // at alpha 128 gives back 128.
    if (a < 128) return 0;
    // Undo the premultiplication, then keep the top bits of each channel as the game does.
    const auto canal = [a](int c) { return static_cast<uint32_t>(std::min(255, (c * 255 + a / 2) / a)); };
    const uint32_t r = canal(qRed(premultiplie)), g = canal(qGreen(premultiplie)), b = canal(qBlue(premultiplie));
    uint16_t v = ostra::Surface::VersPixel(r | (g << 8) | (b << 16));
    // An opaque pixel must never read as the transparent colour: lift near-black to a dark grey.
    if (v == 0) v = 0x0841;
    return v;
}

std::string EnBitmap(const QImage& image) {
    // The rows are read below as premultiplied QRgb values, so other formats are converted first.
    const QImage source = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ostra::Surface surface(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uint16_t* sortie = surface.Ligne(y);
        for (int x = 0; x < source.width(); ++x) sortie[x] = Pixel565(ligne[x]);
    }
    return surface.EnBMP(24);
}

void Ajouter(std::vector<FichierGenere>& fichiers, const std::string& chemin, const QImage& image) {
    fichiers.push_back({chemin, EnBitmap(image)});
}

QColor Nuance(const QColor& couleur, double facteur) {
    const auto c = [facteur](int v) {
        double r = facteur >= 1 ? v + (255 - v) * (facteur - 1) : v * facteur;
        return static_cast<int>(std::clamp(std::lround(r), 0L, 255L));
    };
    return QColor(c(couleur.red()), c(couleur.green()), c(couleur.blue()), couleur.alpha());
}

// Linear blend, alpha included: 0 gives a, 1 gives b. Keep t within that range, as nothing clamps
// the channels.
QColor Melange(const QColor& a, const QColor& b, double t) {
    const auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

void Modeler(QPainter& p, const QPainterPath& forme, const QColor& couleur, double contour) {
    const QRectF r = forme.boundingRect();
    QLinearGradient degrade(r.topLeft(), r.bottomRight());
    degrade.setColorAt(0.0, Nuance(couleur, 1.35));
    degrade.setColorAt(0.45, couleur);
    degrade.setColorAt(1.0, Nuance(couleur, 0.6));
    // Saving and restoring leaves the caller's pen and brush untouched.
    p.save();
    p.setBrush(degrade);
    if (contour > 0) {
        QPen plume(Nuance(couleur, 0.35), contour);
        plume.setJoinStyle(Qt::RoundJoin);
        p.setPen(plume);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.drawPath(forme);
    p.restore();
}

void ModelerEllipse(QPainter& p, const QRectF& r, const QColor& couleur, double contour) {
    QPainterPath f;
    f.addEllipse(r);
    Modeler(p, f, couleur, contour);
}

void ModelerRect(QPainter& p, const QRectF& r, const QColor& couleur, double contour, double arrondi) {
    QPainterPath f;
    if (arrondi > 0) {
        f.addRoundedRect(r, arrondi, arrondi);
    } else {
        f.addRect(r);
    }
    Modeler(p, f, couleur, contour);
}

void ModelerPolygone(QPainter& p, const std::vector<QPointF>& points, const QColor& couleur, double contour) {
    QPainterPath f;
    // Must come before points[0] is read; an empty list draws nothing.
    if (points.empty()) return;
    f.moveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i) f.lineTo(points[i]);
    f.closeSubpath();
    Modeler(p, f, couleur, contour);
}

void Trait(QPainter& p, QPointF a, QPointF b, const QColor& couleur, double largeur) {
    p.save();
    QPen plume(couleur, largeur);
    // Round caps extend the line by half its width past both ends.
    plume.setCapStyle(Qt::RoundCap);
    p.setPen(plume);
    p.drawLine(a, b);
    p.restore();
}

void Ombre(QPainter& p, const QRectF& r, int alpha) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 24, 16, alpha));
    p.drawEllipse(r);
    p.restore();
}

// Xorshift step: a zero state would stay zero forever, while a non-zero one never reaches zero.
uint32_t Hasard::Suivant() {
    etat_ ^= etat_ << 13;
    etat_ ^= etat_ >> 17;
    etat_ ^= etat_ << 5;
    return etat_;
}

// The top 24 bits over 2^24 give a value from 0 up to but excluding 1.
double Hasard::Uniforme() { return static_cast<double>(Suivant() >> 8) / 16777216.0; }

double Hache(int x, int y, uint32_t graine) {
    // Unsigned arithmetic makes negative coordinates and overflow wrap predictably.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + graine * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h >> 8) / 16777216.0;
}

double BruitPeriodique(double x, double y, int periode, uint32_t graine) {
    // The remainder of a negative number is negative in C++, hence the second step: with a period
    // of 8, -1 becomes 7 and 8 becomes 0, so opposite edges share the same lattice values. The
    // period must be positive.
    const auto mod = [periode](int v) { return ((v % periode) + periode) % periode; };
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    // Smoothed weights flatten the slope at lattice points, hiding the grid lines that a plain
    // linear blend would show.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Hache(mod(x0), mod(y0), graine), b = Hache(mod(x0 + 1), mod(y0), graine);
    const double c = Hache(mod(x0), mod(y0 + 1), graine), d = Hache(mod(x0 + 1), mod(y0 + 1), graine);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

}  // namespace datagen
