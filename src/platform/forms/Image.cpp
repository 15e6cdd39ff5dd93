/*
 * Shows a bitmap through a small widget that paints it and reports left clicks. The control keeps
 * the Surface and the fit; each change is stored, then Montrer hands the widget a converted QImage
 * and asks for a repaint. Clicks come back through a callback that fires Click, for the real mouse
 * and for ClicUtilisateur alike.
 */
#include "platform/forms/Image.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/forms/QtOutils.h"

namespace ostra::forms {

namespace {
// Draws a picture in a control's rectangle with the chosen fit.
class VueImage : public QWidget {
public:
    QImage image;
    Ajustement ajustement = Ajustement::Coin;
    std::function<void()> clic;
    void paintEvent(QPaintEvent*) override {
        if (image.isNull()) return;
        QPainter p(this);
        if (ajustement == Ajustement::Etirer) {
            p.drawImage(rect(), image);
        } else if (ajustement == Ajustement::Centrer) {
            // An image larger than the control gets a negative offset and is cut on both sides:
            // 140 pixels in a width of 100 start at -20.
            p.drawImage(QPoint((width() - image.width()) / 2, (height() - image.height()) / 2), image);
        } else {
            p.drawImage(QPoint(0, 0), image);
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Qt sends the release to the widget that was pressed even when the pointer has left it,
        // so a release outside is not a click.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clic) clic();
    }
};
}  // namespace

Image::Image(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new VueImage;
    w->clic = [this] { Declencher("Click", Click); };
    Installer(w);
}

bool Image::LoadPicture(const std::filesystem::path& bmp, std::string* erreur) {
    image_ = Surface::ChargerBMP(bmp, erreur);
    Montrer();
    return image_.has_value();
}

void Image::SetPicture(const Surface& s) {
    image_ = s;
    Montrer();
}

void Image::ClearPicture() {
    image_.reset();
    Montrer();
}

void Image::SetAjustement(Ajustement a) {
    ajustement_ = a;
    Montrer();
}

void Image::Montrer() {
    auto* w = static_cast<VueImage*>(Widget());
    if (w == nullptr) return;
    // Without a picture the widget gets a null QImage, for which paintEvent draws nothing.
    w->image = image_ ? VersQImage(*image_) : QImage();
    w->ajustement = ajustement_;
    w->update();
}

void Image::ClicUtilisateur() {
    QWidget* w = Widget();
    if (w == nullptr || !w->isEnabled()) return;
    QPointF centre(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent relache(QEvent::MouseButtonRelease, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // Sent, not posted: the Click handler has run by the time this returns. The release alone is
    // enough, since the widget fires on it.
    QCoreApplication::sendEvent(w, &relache);
}

void Image::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const Image&>(modele);
    Controle::CopierDe(modele);
    image_ = m.image_;
    ajustement_ = m.ajustement_;
    Montrer();
}

}  // namespace ostra::forms
