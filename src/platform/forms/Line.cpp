/*
 * Draws a line segment with a small widget laid over the segment's box. The end points are kept in
 * twips; Montrer turns them into pixels, places the widget and shifts the points into its own
 * coordinates, and it runs again after each change.
 */
#include "platform/forms/Line.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/forms/QtOutils.h"

namespace ostra::forms {

namespace {
class TraitQt : public QWidget {
public:
    QPoint a, b;
    QColor couleur;
    int epaisseur = 1;
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
    }
};
}  // namespace

Line::Line(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new TraitQt;
    // The box of a slanted line covers far more than the line, so the mouse must reach what lies
    // under it.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    Installer(w);
    Montrer();
}

void Line::Montrer() {
    auto* w = static_cast<TraitQt*>(Widget());
    if (w == nullptr) return;
    // The widget covers the line's box, widened by its width so that a thick line is not cut.
    int px1 = TwipsEnPixels(x1_), py1 = TwipsEnPixels(y1_), px2 = TwipsEnPixels(x2_), py2 = TwipsEnPixels(y2_);
    int marge = epaisseur_;
    int gauche = std::min(px1, px2) - marge, haut = std::min(py1, py2) - marge;
    // With x from 10 to 50 and a width of 3, the left edge is 7 and the width 40 + 6 + 1 = 47, the
    // 1 counting the last pixel; the ends are drawn at 3 and 43.
    w->setGeometry(gauche, haut, std::abs(px2 - px1) + 2 * marge + 1, std::abs(py2 - py1) + 2 * marge + 1);
    w->a = QPoint(px1 - gauche, py1 - haut);
    w->b = QPoint(px2 - gauche, py2 - haut);
    w->couleur = VersQColor(couleur_);
    w->epaisseur = epaisseur_;
    w->update();
}

void Line::SetPoints(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // Move gets the bare box; Montrer must follow, as it sets the widened geometry.
    Move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    Montrer();
}

void Line::SetBorderColor(uint32_t c) {
    couleur_ = c;
    Montrer();
}

void Line::SetBorderWidth(int e) {
    // At least 1, as the width is also the margin around the box.
    epaisseur_ = std::max(1, e);
    Montrer();
}

void Line::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const Line&>(modele);
    Controle::CopierDe(modele);
    couleur_ = m.couleur_;
    epaisseur_ = m.epaisseur_;
    SetPoints(m.x1_, m.y1_, m.x2_, m.y2_);
}

}  // namespace ostra::forms
