// Primitives and text of the drawing state, through a non-antialiased QPainter over the surface's
// own pixels. Coordinates follow GDI: a box covers x1 .. x2 − 1, a line leaves out its end point.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/display/Surface.h"

namespace ostra {

namespace {

// Far beyond any surface, small enough for the painter's fixed-point arithmetic.
constexpr int32_t Limite = 1 << 20;
int32_t Borne(int32_t v) { return std::clamp(v, -Limite, Limite); }

QColor EnQColor(uint32_t couleur) {
    return QColor(static_cast<int>(couleur & 0xFF), static_cast<int>((couleur >> 8) & 0xFF),
                  static_cast<int>((couleur >> 16) & 0xFF));
}

QImage Image(std::vector<uint16_t>& pixels, int32_t largeur, int32_t hauteur, int32_t pas) {
    return QImage(reinterpret_cast<uchar*>(pixels.data()), largeur, hauteur, static_cast<qsizetype>(pas) * 2,
                  QImage::Format_RGB16);
}

Qt::BrushStyle Motif(int32_t style) {
    switch (style) {
        case RemplissagePlein: return Qt::SolidPattern;
        case HachuresHorizontales: return Qt::HorPattern;
        case HachuresVerticales: return Qt::VerPattern;
        case HachuresMontantes: return Qt::BDiagPattern;
        case HachuresDescendantes: return Qt::FDiagPattern;
        case HachuresCroisees: return Qt::CrossPattern;
        case HachuresCroiseesDiagonales: return Qt::DiagCrossPattern;
        default: return Qt::NoBrush;  // 1, transparent, and anything unknown
    }
}

Qt::PenStyle StyleStylo(int32_t style) {
    switch (style) {
        case TraitTirets: return Qt::DashLine;
        case TraitPoints: return Qt::DotLine;
        case TraitTiretPoint: return Qt::DashDotLine;
        case TraitTiretPointPoint: return Qt::DashDotDotLine;
        case TraitAucun: return Qt::NoPen;
        default: return Qt::SolidLine;  // solid, inside frame, and any unknown style
    }
}

QFont Fonte(const Police& p) {
    // Arial is not shipped on Linux; Liberation Sans has the same metrics.
    const bool arial = p.Nom.empty() || QString::fromStdString(p.Nom).compare("Arial", Qt::CaseInsensitive) == 0;
    QFont f(arial ? QStringLiteral("Liberation Sans") : QString::fromStdString(p.Nom));
    f.setPixelSize(std::max(1, static_cast<int>(p.Taille * 96.0 / 72.0 + 0.5)));
    f.setBold(p.Gras);
    f.setItalic(p.Italique);
    f.setUnderline(p.Souligne);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

}  // namespace

void Surface::DessinerForme(Forme forme, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lc, int32_t hc) {
    if (Vide()) return;
    x1 = Borne(x1), y1 = Borne(y1), x2 = Borne(x2), y2 = Borne(y2);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const Qt::PenStyle styleStylo = StyleStylo(etat_.styleTrait);
    // The outline runs on the box's last column and row; without one the fill stops a pixel short.
    const int32_t l = x2 - x1 - 1, h = y2 - y1 - 1;
    if (l < 0 || h < 0 || (styleStylo == Qt::NoPen && (l < 1 || h < 1))) return;

    QImage image = Image(pixels_, largeur_, hauteur_, pas_);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (styleStylo == Qt::NoPen) {
        p.setPen(Qt::NoPen);
    } else {
        QPen stylo(EnQColor(etat_.couleurTrait), std::max(1, etat_.largeurTrait), styleStylo, Qt::SquareCap, Qt::MiterJoin);
        p.setPen(stylo);
    }
    p.setBrush(QBrush(EnQColor(etat_.couleurRemplissage), Motif(etat_.styleRemplissage)));
    p.setBackgroundMode(Qt::TransparentMode);
    const QRect r(x1, y1, l, h);
    switch (forme) {
        case Forme::Boite: p.drawRect(r); break;
        case Forme::BoiteArrondie: p.drawRoundedRect(r, lc / 2.0, hc / 2.0); break;
        case Forme::Ellipse: p.drawEllipse(r); break;
    }
}

void Surface::DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DessinerForme(Forme::Boite, x1, y1, x2, y2, 0, 0);
}

void Surface::DrawRoundedBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t largeurCoin, int32_t hauteurCoin) {
    if (largeurCoin <= 1 || hauteurCoin <= 1) {
        DessinerForme(Forme::Boite, x1, y1, x2, y2, 0, 0);
    } else {
        DessinerForme(Forme::BoiteArrondie, x1, y1, x2, y2, largeurCoin, hauteurCoin);
    }
}

void Surface::DrawEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DessinerForme(Forme::Ellipse, x1, y1, x2, y2, 0, 0);
}

void Surface::DrawCircle(int32_t x, int32_t y, int32_t rayon) {
    const int64_t r = std::abs(int64_t{rayon});
    const auto b = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -Limite, Limite)); };
    DessinerForme(Forme::Ellipse, b(x - r), b(y - r), b(x + r), b(y + r), 0, 0);
}

void Surface::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (Vide() || StyleStylo(etat_.styleTrait) == Qt::NoPen) return;
    x1 = Borne(x1), y1 = Borne(y1), x2 = Borne(x2), y2 = Borne(y2);
    if (x1 == x2 && y1 == y2) return;
    if (etat_.largeurTrait <= 1) {
        // Thin lines: Bresenham from the first point, the end point left out, as GDI's LineTo does.
        const uint16_t v = VersPixel(etat_.couleurTrait);
        const int32_t dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        const int32_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        int32_t err = dx + dy, x = x1, y = y1;
        while (x != x2 || y != y2) {
            SetLockedPixel(x, y, v);
            const int32_t e2 = 2 * err;
            if (e2 >= dy) err += dy, x += sx;
            if (e2 <= dx) err += dx, y += sy;
        }
        return;
    }
    QImage image = Image(pixels_, largeur_, hauteur_, pas_);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(EnQColor(etat_.couleurTrait), etat_.largeurTrait, StyleStylo(etat_.styleTrait), Qt::FlatCap));
    p.drawLine(x1, y1, x2, y2);
}

void Surface::DrawText(int32_t x, int32_t y, const std::string& texte) {
    if (Vide() || texte.empty()) return;
    if (QGuiApplication::instance() == nullptr) {
        throw std::logic_error("drawing text needs a running Qt GUI application");
    }
    const QFont fonte = Fonte(etat_.police);
    const QFontMetrics mesures(fonte);
    QImage image = Image(pixels_, largeur_, hauteur_, pas_);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setFont(fonte);
    p.setPen(EnQColor(etat_.couleurTrait));
    p.drawText(Borne(x), Borne(y) + mesures.ascent(), QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
}

}  // namespace ostra
