#include "platform/forms/QtOutils.h"

#include "base/Valeurs.h"

namespace ostra::forms {

QFont VersQFont(const PoliceForm& p) {
    // "MS Sans Serif" and "Arial" (and anything else) are drawn with Liberation Sans, sized in points
    // at 96 pixels per inch whatever the screen says.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(1, static_cast<int>(Arrondir(p.Size * 96.0 / 72.0))));
    f.setBold(p.Bold);
    f.setItalic(p.Italic);
    f.setUnderline(p.Underline);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

std::string CleTri(const std::string& texte) {
    QString decompose = QString::fromStdString(texte).normalized(QString::NormalizationForm_D);
    QString cle;
    for (QChar c : decompose) {
        if (c.category() != QChar::Mark_NonSpacing) cle += c;
    }
    return cle.toCaseFolded().toStdString();
}

QImage VersQImage(const Surface& s) {
    QImage img(s.Largeur(), s.Hauteur(), QImage::Format_RGB32);
    for (int32_t y = 0; y < s.Hauteur(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int32_t x = 0; x < s.Largeur(); ++x) {
            uint32_t c = Surface::VersCouleur(s.GetLockedPixel(x, y));
            ligne[x] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        }
    }
    return img;
}

}  // namespace ostra::forms
