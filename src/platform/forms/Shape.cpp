/*
 * Draws a geometric figure in a small custom widget. The control holds the settings; Montrer
 * copies them all into the FormeQt and asks for a repaint, and paintEvent works from those copies
 * alone. A setter therefore has to end in Montrer to change the screen.
 */
#include "platform/forms/Shape.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/forms/QtOutils.h"

namespace ostra::forms {

namespace {
class FormeQt : public QWidget {
public:
    int forme = 0, epaisseur = 1, styleRemplissage = 1, styleFond = 0;
    QColor bordure, remplissage, fond;
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QRectF r = rect();
        // These three use the largest centred square: a widget of 100 by 60 gives a side of 60
        // starting at x = 20.
        if (forme == 1 || forme == 3 || forme == 5) {
            double cote = std::min(r.width(), r.height());
            r = QRectF(r.x() + (r.width() - cote) / 2, r.y() + (r.height() - cote) / 2, cote, cote);
        }
        // The pen is centred on the outline, so half its width comes off each side to keep the
        // border inside: a width of 4 moves each edge in by 2.
        double demi = epaisseur / 2.0;
        r.adjust(demi, demi, -demi, -demi);
        // A solid fill wins over the back colour, which needs an opaque back style; otherwise the
        // inside is left unpainted.
        QBrush brosse = styleRemplissage == 0 ? QBrush(remplissage) : styleFond == 1 ? QBrush(fond) : QBrush(Qt::NoBrush);
        p.setBrush(brosse);
        // A QPen of width 0 would still draw a one-pixel line, hence NoPen.
        p.setPen(epaisseur > 0 ? QPen(bordure, epaisseur) : QPen(Qt::NoPen));
        if (forme == 2 || forme == 3) {
            p.drawEllipse(r);
        } else if (forme == 4 || forme == 5) {
            double rayon = std::min(r.width(), r.height()) / 6.0;
            p.drawRoundedRect(r, rayon, rayon);
        } else {
            p.drawRect(r);
        }
    }
};
}  // namespace

Shape::Shape(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new FormeQt;
    // Mouse events pass through to what lies beneath.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    Installer(w);
    SetBackColor(0xFFFFFF);
}

void Shape::Montrer() {
    auto* w = static_cast<FormeQt*>(Widget());
    if (w == nullptr) return;
    w->forme = forme_;
    w->epaisseur = epaisseur_;
    w->styleRemplissage = styleRemplissage_;
    w->styleFond = styleFond_;
    w->bordure = VersQColor(bordure_);
    w->remplissage = VersQColor(remplissage_);
    w->fond = VersQColor(BackColor());
    w->update();
}

void Shape::SetShape(int f) {
    forme_ = f;
    Montrer();
}
void Shape::SetBorderColor(uint32_t c) {
    bordure_ = c;
    Montrer();
}
void Shape::SetBorderWidth(int e) {
    epaisseur_ = e;
    Montrer();
}
void Shape::SetFillColor(uint32_t c) {
    remplissage_ = c;
    Montrer();
}
void Shape::SetFillStyle(int s) {
    styleRemplissage_ = s;
    Montrer();
}
void Shape::SetBackStyle(int s) {
    styleFond_ = s;
    Montrer();
}
void Shape::SetBackColor(uint32_t c) {
    Controle::SetBackColor(c);
    Montrer();
}

void Shape::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const Shape&>(modele);
    Controle::CopierDe(modele);
    forme_ = m.forme_;
    bordure_ = m.bordure_;
    epaisseur_ = m.epaisseur_;
    remplissage_ = m.remplissage_;
    styleRemplissage_ = m.styleRemplissage_;
    styleFond_ = m.styleFond_;
    Montrer();
}

}  // namespace ostra::forms
