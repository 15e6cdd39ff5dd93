/*
 * Shows a caption through a QLabel that also reports clicks and double clicks. Setters store their
 * value in the control, then Ajuster applies text, alignment, wrap and border together and resizes
 * an auto-sized label. Mouse events come back through two callbacks that fire Click and DblClick.
 */
#include "platform/forms/Label.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include "platform/forms/QtOutils.h"

namespace ostra::forms {

namespace {
class EtiquetteQt : public QLabel {
public:
    std::function<void()> clic, doubleClic;
    void mouseReleaseEvent(QMouseEvent* e) override {
        // A press on the label released outside it is not a click.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clic) clic();
    }
    // Qt sends press, release, double click, release, so one double click by the mouse runs clic,
    // doubleClic, then clic again.
    void mouseDoubleClickEvent(QMouseEvent*) override {
        if (doubleClic) doubleClic();
    }
};
}  // namespace

Label::Label(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new EtiquetteQt;
    w->clic = [this] { Declencher("Click", Click); };
    w->doubleClic = [this] { Declencher("DblClick", DblClick); };
    Installer(w);
    SetBackColor(0xC0C0C0);
    Ajuster();
}

void Label::Ajuster() {
    auto* w = static_cast<QLabel*>(Widget());
    if (w == nullptr) return;
    w->setText(QString::fromStdString(SansAccelerateur(titre_)));
    Qt::Alignment a = Qt::AlignTop;
    // Values other than 1 and 2 align left.
    a |= alignement_ == 1 ? Qt::AlignRight : alignement_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    w->setAlignment(a);
    w->setWordWrap(retour_);
    w->setFrameStyle(bordure_ != 0 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    if (autoTaille_) {
        // Read only now, because the size hint depends on the text, wrap and frame set above.
        QSize t = w->sizeHint();
        // A wrapped label keeps its width and only its height follows the text; otherwise both
        // follow.
        Move(Left(), Top(), retour_ ? Width() : PixelsEnTwips(t.width()), PixelsEnTwips(t.height()));
    }
}

void Label::SetCaption(const std::string& t) {
    titre_ = t;
    Ajuster();
}
void Label::SetAlignment(int a) {
    alignement_ = a;
    Ajuster();
}
void Label::SetWordWrap(bool v) {
    retour_ = v;
    Ajuster();
}
void Label::SetAutoSize(bool v) {
    autoTaille_ = v;
    Ajuster();
}
void Label::SetBackStyle(int s) {
    styleFond_ = s;
    // Nothing that Ajuster sets depends on the back style, so only the colours are applied again.
    AppliquerCouleurs();
}
void Label::SetBorderStyle(int b) {
    bordure_ = b;
    Ajuster();
}

void Label::ClicUtilisateur() {
    QWidget* w = Widget();
    if (w == nullptr || !w->isEnabled()) return;
    QPointF centre(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent relache(QEvent::MouseButtonRelease, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &relache);
}

void Label::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const Label&>(modele);
    titre_ = m.titre_;
    alignement_ = m.alignement_;
    retour_ = m.retour_;
    autoTaille_ = m.autoTaille_;
    styleFond_ = m.styleFond_;
    bordure_ = m.bordure_;
    Controle::CopierDe(modele);
    // Comes last, so an auto-sized label ends with the size of its copied text.
    Ajuster();
}

}  // namespace ostra::forms
