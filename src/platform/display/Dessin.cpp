// Primitives and text of the drawing state. Each shape is first reduced to a mask of its part of
// the surface (outline, inside, nothing); the mask is then written in the fore colour (outline) and
// the fill colour through the fill style's pattern (inside). Boxes are written row by row straight
// away and thin lines computed here; ellipses, rounded boxes, thick lines and text are rasterised by a
// non-antialiased QPainter on a small 32-bit layer (the toolkit's own 16-bit text path draws broken
// glyphs), then read back. A text's pixels are kept per font and text, and drawn again from there.
// Coordinates follow GDI: a box covers x1 .. x2 − 1, a line leaves out its end point.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

#include "platform/display/Surface.h"

#include "platform/display/JournalDessin.h"

namespace ostra {

namespace {

// Far beyond any surface, small enough for the painter's fixed-point arithmetic.
constexpr int32_t Limite = 1 << 20;
int32_t Borne(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -Limite, Limite)); }

enum Code : uint8_t { Rien = 0, Interieur = 1, Contour = 2 };

// A shape's part of the surface: the rectangle [x0, x0 + l) × [y0, y0 + h), one code per pixel.
struct Masque {
    int32_t x0 = 0, y0 = 0, l = 0, h = 0;
    std::vector<uint8_t> codes;

    // The rectangle [x1, x2) × [y1, y2) cut to the surface.
    Masque(const Surface& s, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool codesAussi = true) {
        x1 = std::max<int64_t>(x1, 0), y1 = std::max<int64_t>(y1, 0);
        x2 = std::min<int64_t>(x2, s.Largeur()), y2 = std::min<int64_t>(y2, s.Hauteur());
        if (x1 >= x2 || y1 >= y2) return;
        x0 = static_cast<int32_t>(x1), y0 = static_cast<int32_t>(y1);
        l = static_cast<int32_t>(x2 - x1), h = static_cast<int32_t>(y2 - y1);
        if (codesAussi) codes.assign(static_cast<size_t>(l) * static_cast<size_t>(h), Rien);
    }
    bool Vide() const { return l == 0; }
    uint8_t& operator()(int32_t x, int32_t y) { return codes[static_cast<size_t>(y - y0) * l + (x - x0)]; }
};

bool DansMotif(int32_t style, int32_t x, int32_t y) {
    const bool horizontal = (y & 7) == 0, vertical = (x & 7) == 0;
    const bool montante = ((x + y) & 7) == 7, descendante = ((x - y) & 7) == 0;
    switch (style) {
        case RemplissagePlein: return true;
        case HachuresHorizontales: return horizontal;
        case HachuresVerticales: return vertical;
        case HachuresMontantes: return montante;
        case HachuresDescendantes: return descendante;
        case HachuresCroisees: return horizontal || vertical;
        case HachuresCroiseesDiagonales: return montante || descendante;
        default: return false;  // 1, transparent, and anything unknown
    }
}

// Qt's pen-style drawings are drawn solid: GDI draws the other styles only one pixel wide, and the
// game uses solid outlines or none.
bool SansTrait(int32_t styleTrait) { return styleTrait == TraitAucun; }

// Rasterises on a 32-bit layer over the mask's rectangle: the painter draws outline pixels in red
// and inside pixels in blue, in surface coordinates; they become the mask's codes.
template <class Peinture>
void Rasteriser(Masque& m, Peinture peinture) {
    if (m.Vide()) return;
    QImage calque(m.l, m.h, QImage::Format_ARGB32_Premultiplied);
    calque.fill(Qt::transparent);
    {
        QPainter p(&calque);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.translate(-m.x0, -m.y0);
        peinture(p);
    }
    for (int32_t j = 0; j < m.h; ++j) {
        const auto* ligne = reinterpret_cast<const QRgb*>(calque.constScanLine(j));
        for (int32_t i = 0; i < m.l; ++i) {
            const QRgb c = ligne[i];
            if (qAlpha(c) < 128) continue;
            m(m.x0 + i, m.y0 + j) = qRed(c) >= 128 ? Contour : Interieur;
        }
    }
}

QFont Fonte(const Police& p) {
    // Arial is not shipped on Linux; Liberation Sans has the same metrics.
    const bool arial = p.Nom.empty() || QString::fromStdString(p.Nom).compare("Arial", Qt::CaseInsensitive) == 0;
    QFont f(arial ? QStringLiteral("Liberation Sans") : QString::fromStdString(p.Nom));
    f.setPixelSize(std::clamp(static_cast<int>(p.Taille * 96.0 / 72.0 + 0.5), 1, 512));
    f.setBold(p.Gras);
    f.setItalic(p.Italique);
    f.setUnderline(p.Souligne);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

}  // namespace

void Surface::DessinerForme(Forme forme, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lc, int32_t hc) {
    if (Vide()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const bool trait = !SansTrait(etat_.styleTrait);
    const int64_t w = trait ? std::max(1, etat_.largeurTrait) : 0;
    // The outline is centred on the shape's edge, or wholly inside it for the inside-frame style.
    const int64_t dehors = etat_.styleTrait == TraitInterieur ? 0 : w / 2;
    // Without an outline the shape stops a pixel short on the right and at the bottom.
    const int64_t fx = trait ? x2 : int64_t{x2} - 1, fy = trait ? y2 : int64_t{y2} - 1;
    if (fx <= x1 || fy <= y1) return;

    const uint16_t pTrait = VersPixel(etat_.couleurTrait), pFond = VersPixel(etat_.couleurRemplissage);
    if (forme == Forme::Boite) {
        // Straight to the rows: the outline's rows whole, then per row its two sides and the inside.
        const Masque m(*this, int64_t{x1} - dehors, int64_t{y1} - dehors, fx + dehors, fy + dehors, false);
        if (m.Vide()) return;
        const int64_t ox1 = int64_t{x1} - dehors, oy1 = int64_t{y1} - dehors, ox2 = fx + dehors, oy2 = fy + dehors;
        const int64_t ix1 = ox1 + w, iy1 = oy1 + w, ix2 = ox2 - w, iy2 = oy2 - w;
        const int64_t xa = m.x0, xb = int64_t{m.x0} + m.l;
        const int64_t ia = std::clamp(ix1, xa, xb), ib = std::max(ia, std::min(ix2, xb));
        const int32_t style = etat_.styleRemplissage;
        for (int32_t y = m.y0; y < m.y0 + m.h; ++y) {
            uint16_t* ligne = Ligne(y);
            if (y < iy1 || y >= iy2) {
                std::fill(ligne + xa, ligne + xb, pTrait);
                continue;
            }
            std::fill(ligne + xa, ligne + ia, pTrait);
            std::fill(ligne + ib, ligne + xb, pTrait);
            if (style == RemplissagePlein) {
                std::fill(ligne + ia, ligne + ib, pFond);
            } else if (style != RemplissageTransparent) {
                for (int64_t x = ia; x < ib; ++x) {
                    if (DansMotif(style, static_cast<int32_t>(x), y)) ligne[x] = pFond;
                }
            }
        }
        return;
    }
    Masque m(*this, int64_t{x1} - dehors, int64_t{y1} - dehors, fx + dehors, fy + dehors);
    if (m.Vide()) return;
    {
        const int32_t ex1 = Borne(int64_t{x1} - dehors), ey1 = Borne(int64_t{y1} - dehors);
        const int32_t ex2 = Borne(fx + dehors), ey2 = Borne(fy + dehors);
        Rasteriser(m, [&](QPainter& p) {
            // The outline is drawn as the shape minus the shape shrunk by the pen width, so that its
            // thickness does not depend on the painter's stroker.
            const QRectF dehorsR(ex1, ey1, ex2 - ex1, ey2 - ey1);
            const QRectF dedansR = dehorsR.adjusted(static_cast<qreal>(w), static_cast<qreal>(w), -static_cast<qreal>(w),
                                                    -static_cast<qreal>(w));
            auto chemin = [&](const QRectF& r, qreal retrait) {
                QPainterPath c;
                if (forme == Forme::Ellipse) {
                    c.addEllipse(r);
                } else {
                    c.addRoundedRect(r, std::max<qreal>(0, lc / 2.0 - retrait), std::max<qreal>(0, hc / 2.0 - retrait));
                }
                return c;
            };
            const QPainterPath exterieur = chemin(dehorsR, 0);
            const QPainterPath interieur =
                dedansR.width() > 0 && dedansR.height() > 0 ? chemin(dedansR, static_cast<qreal>(w)) : QPainterPath();
            p.setPen(Qt::NoPen);
            p.fillPath(exterieur, QColor(255, 0, 0));
            if (!interieur.isEmpty()) p.fillPath(interieur, QColor(0, 0, 255));
        });
    }
    for (int32_t y = m.y0; y < m.y0 + m.h; ++y) {
        uint16_t* ligne = Ligne(y);
        for (int32_t x = m.x0; x < m.x0 + m.l; ++x) {
            const uint8_t c = m(x, y);
            if (c == Contour) ligne[x] = pTrait;
            if (c == Interieur && DansMotif(etat_.styleRemplissage, x, y)) ligne[x] = pFond;
        }
    }
}

void Surface::DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (journal_.p != nullptr && !Noter(static_cast<int>(GenreTrace::Boite), nullptr, {}, x1, y1, Rect{x1, y1, x2, y2}, false, ResultatBlit::Ok)) return;
    DessinerForme(Forme::Boite, x1, y1, x2, y2, 0, 0);
}

void Surface::DrawRoundedBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t largeurCoin, int32_t hauteurCoin) {
    if (journal_.p != nullptr && !Noter(static_cast<int>(GenreTrace::BoiteArrondie), nullptr, {}, x1, y1, Rect{x1, y1, x2, y2}, false, ResultatBlit::Ok)) return;
    const bool coins = largeurCoin > 1 && hauteurCoin > 1;
    DessinerForme(coins ? Forme::BoiteArrondie : Forme::Boite, x1, y1, x2, y2, largeurCoin, hauteurCoin);
}

void Surface::DrawEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (journal_.p != nullptr && !Noter(static_cast<int>(GenreTrace::Ellipse), nullptr, {}, x1, y1, Rect{x1, y1, x2, y2}, false, ResultatBlit::Ok)) return;
    DessinerForme(Forme::Ellipse, x1, y1, x2, y2, 0, 0);
}

void Surface::DrawCircle(int32_t x, int32_t y, int32_t rayon) {
    if (journal_.p != nullptr && !Noter(static_cast<int>(GenreTrace::Cercle), nullptr, {}, x, y, Rect{}, false, ResultatBlit::Ok, nullptr, rayon)) return;
    const int64_t r = std::abs(int64_t{rayon});
    DessinerForme(Forme::Ellipse, Borne(x - r), Borne(y - r), Borne(x + r), Borne(y + r), 0, 0);
}

void Surface::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (journal_.p != nullptr && !Noter(static_cast<int>(GenreTrace::Ligne), nullptr, {}, x1, y1, Rect{x1, y1, x2, y2}, false, ResultatBlit::Ok)) return;
    if (Vide() || SansTrait(etat_.styleTrait)) return;
    x1 = Borne(x1), y1 = Borne(y1), x2 = Borne(x2), y2 = Borne(y2);
    if (x1 == x2 && y1 == y2) return;
    const uint16_t v = VersPixel(etat_.couleurTrait);
    if (etat_.largeurTrait <= 1) {
        // Thin lines: Bresenham from the first point, the end point left out, as GDI's LineTo does.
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
    const int64_t w = etat_.largeurTrait;
    Masque m(*this, int64_t{std::min(x1, x2)} - w, int64_t{std::min(y1, y2)} - w, int64_t{std::max(x1, x2)} + w + 1,
             int64_t{std::max(y1, y2)} + w + 1);
    Rasteriser(m, [&](QPainter& p) {
        p.setPen(QPen(QColor(255, 0, 0), static_cast<qreal>(w), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(x1, y1, x2, y2);
    });
    for (int32_t y = m.y0; y < m.y0 + m.h; ++y) {
        for (int32_t x = m.x0; x < m.x0 + m.l; ++x) {
            if (m(x, y) == Contour) Ligne(y)[x] = v;
        }
    }
}

namespace {

// A text as the painter draws it in a font, kept as runs of pixels per row: (dx, dy) from the text's
// cell top-left, [x1, x2) on row y. The colour is not part of it.
struct TexteRendu {
    struct Trait {
        int32_t y, x1, x2;
    };
    std::vector<Trait> traits;
};

// The layer is the one the text was always drawn on: from a line height left of the cell to two line
// heights beyond its advance, a line height and two pixels tall.
TexteRendu RendreTexte(const Police& police, const std::string& texte) {
    const QString q = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
    const QFont fonte = Fonte(police);
    const QFontMetrics mesures(fonte);
    const int32_t hauteurLigne = mesures.height();
    const int64_t l = int64_t{mesures.horizontalAdvance(q)} + 3 * int64_t{hauteurLigne};
    const int64_t h = int64_t{hauteurLigne} + 2;
    TexteRendu r;
    if (l <= 0 || h <= 0 || l > Limite || h > Limite) return r;
    QImage calque(static_cast<int>(l), static_cast<int>(h), QImage::Format_ARGB32_Premultiplied);
    calque.fill(Qt::transparent);
    {
        QPainter p(&calque);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(fonte);
        p.setPen(QColor(255, 0, 0));
        p.drawText(hauteurLigne, mesures.ascent(), q);
    }
    for (int32_t j = 0; j < h; ++j) {
        const auto* ligne = reinterpret_cast<const QRgb*>(calque.constScanLine(j));
        for (int32_t i = 0; i < l;) {
            if (qAlpha(ligne[i]) < 128 || qRed(ligne[i]) < 128) {
                ++i;
                continue;
            }
            const int32_t debut = i;
            while (i < l && qAlpha(ligne[i]) >= 128 && qRed(ligne[i]) >= 128) ++i;
            r.traits.push_back({j, debut - hauteurLigne, i - hauteurLigne});
        }
    }
    return r;
}

// The texts drawn lately, per thread (the painter is asked once per font and text). Forgotten all at
// once when full.
const TexteRendu& TexteEnCache(const Police& police, const std::string& texte) {
    constexpr size_t Capacite = 1024;
    thread_local std::unordered_map<std::string, TexteRendu> cache;
    std::string cle;
    cle.reserve(police.Nom.size() + texte.size() + 16);
    cle.append(police.Nom).push_back('\0');
    const double taille = police.Taille;
    cle.append(reinterpret_cast<const char*>(&taille), sizeof taille);
    cle.push_back(static_cast<char>((police.Gras ? 1 : 0) | (police.Italique ? 2 : 0) | (police.Souligne ? 4 : 0)));
    cle.append(texte);
    auto it = cache.find(cle);
    if (it != cache.end()) return it->second;
    if (cache.size() >= Capacite) cache.clear();
    return cache.emplace(std::move(cle), RendreTexte(police, texte)).first->second;
}

}  // namespace

void Surface::DrawText(int32_t x, int32_t y, const std::string& texte) {
    if (journal_.p != nullptr && !Noter(static_cast<int>(GenreTrace::Texte), nullptr, {}, x, y, Rect{}, false, ResultatBlit::Ok, &texte)) return;
    if (Vide() || texte.empty()) return;
    if (QGuiApplication::instance() == nullptr) {
        throw std::logic_error("drawing text needs a running Qt GUI application");
    }
    const TexteRendu& rendu = TexteEnCache(etat_.police, texte);
    const uint16_t v = VersPixel(etat_.couleurTrait);
    for (const TexteRendu::Trait& t : rendu.traits) {
        const int64_t yy = int64_t{y} + t.y;
        if (yy < 0 || yy >= hauteur_) continue;
        const int64_t x1 = std::max<int64_t>(int64_t{x} + t.x1, 0), x2 = std::min<int64_t>(int64_t{x} + t.x2, largeur_);
        if (x1 < x2) std::fill(Ligne(static_cast<int32_t>(yy)) + x1, Ligne(static_cast<int32_t>(yy)) + x2, v);
    }
}

}  // namespace ostra
