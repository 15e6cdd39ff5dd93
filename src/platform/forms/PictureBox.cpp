/*
 * Draws a picture box into an off-screen image, dessin_->toile, which the widget copies to the
 * screen when it paints. Redessiner rebuilds that image from the back colour and the stored
 * picture, and runs after each change of size, colour, picture or fit. PSet writes straight into
 * the image, so its pixels last only until the next rebuild. Point reads the same image and
 * therefore never sees the border, which is added at paint time.
 */
#include "platform/forms/PictureBox.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <optional>

#include "platform/forms/QtOutils.h"

namespace ostra::forms {

namespace {
class ToileQt : public QWidget {
public:
    QImage* toile = nullptr;
    bool bordure = true;
    std::function<void()> clic;
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (toile != nullptr) p.drawImage(QPoint(0, 0), *toile);
        if (bordure) {
            p.setPen(QColor(128, 128, 128));
            // drawRect with a one-pixel pen reaches one pixel past the rectangle's size, hence the
            // -1: in a box 100 wide the lines fall at x = 0 and x = 99.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Only the release is looked at: a left button released outside the box is no click.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clic) clic();
    }
};
}  // namespace

struct PictureBox::Dessin {
    QImage toile;
    std::optional<Surface> image;
    Ajustement ajustement = Ajustement::Coin;
};

PictureBox::PictureBox(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur), dessin_(std::make_unique<Dessin>()) {
    auto* w = new ToileQt;
    // The widget keeps the address of this member. Redessiner assigns a new image to it without
    // moving it, so the pointer holds as long as dessin_ keeps the same Dessin.
    w->toile = &dessin_->toile;
    w->clic = [this] { Declencher("Click", Click); };
    Installer(w);
    Redessiner();
}

PictureBox::~PictureBox() = default;

void PictureBox::AppliquerGeometrie() {
    Controle::AppliquerGeometrie();
    if (dessin_ != nullptr) Redessiner();
}

void PictureBox::Redessiner() {
    QWidget* w = Widget();
    // At least one pixel each way: a QImage of zero size is null and cannot be painted on.
    int l = std::max(1, TwipsEnPixels(Width())), h = std::max(1, TwipsEnPixels(Height()));
    dessin_->toile = QImage(l, h, QImage::Format_RGB32);
    dessin_->toile.fill(VersQColor(BackColor()));
    if (dessin_->image) {
        QImage img = VersQImage(*dessin_->image);
        QPainter p(&dessin_->toile);
        if (dessin_->ajustement == Ajustement::Etirer) {
            p.drawImage(QRect(0, 0, l, h), img);
        } else if (dessin_->ajustement == Ajustement::Centrer) {
            // A picture 60 wide in a box 100 wide starts at 20; one 140 wide starts at -20 and is
            // cut equally on both sides.
            p.drawImage(QPoint((l - img.width()) / 2, (h - img.height()) / 2), img);
        } else {
            p.drawImage(QPoint(0, 0), img);
        }
    }
    if (w != nullptr) w->update();
}

// The result replaces the stored picture even when loading fails, so the box then shows only its
// back colour.
bool PictureBox::LoadPicture(const std::filesystem::path& bmp, std::string* erreur) {
    dessin_->image = Surface::ChargerBMP(bmp, erreur);
    Redessiner();
    return dessin_->image.has_value();
}

void PictureBox::SetPicture(const Surface& s) {
    dessin_->image = s;
    Redessiner();
}

void PictureBox::SetAjustement(Ajustement a) {
    dessin_->ajustement = a;
    Redessiner();
}

void PictureBox::Cls() { Redessiner(); }

int64_t PictureBox::Point(int x, int y) const {
    if (!dessin_->toile.valid(x, y)) return -1;
    return DepuisQColor(dessin_->toile.pixelColor(x, y));
}

void PictureBox::PSet(int x, int y, uint32_t couleur) {
    if (!dessin_->toile.valid(x, y)) return;
    dessin_->toile.setPixelColor(x, y, VersQColor(couleur));
    if (Widget() != nullptr) Widget()->update();
}

void PictureBox::SetBackColor(uint32_t c) {
    Controle::SetBackColor(c);
    if (dessin_ != nullptr) Redessiner();
}

void PictureBox::SetBorderStyle(bool v) {
    bordure_ = v;
    if (auto* w = static_cast<ToileQt*>(Widget())) {
        w->bordure = v;
        w->update();
    }
}

// Sends the widget a left release at its centre, which is all ToileQt needs for a click. sendEvent
// delivers at once, so Click has been raised on return and the event can live on the stack.
void PictureBox::ClicUtilisateur() {
    QWidget* w = Widget();
    if (w == nullptr || !w->isEnabled()) return;
    QPointF centre(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent relache(QEvent::MouseButtonRelease, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &relache);
}

// Takes the picture, its fit and the border; pixels set with PSet on the model are not carried
// over.
void PictureBox::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const PictureBox&>(modele);
    Controle::CopierDe(modele);
    dessin_->image = m.dessin_->image;
    dessin_->ajustement = m.dessin_->ajustement;
    SetBorderStyle(m.bordure_);
    Redessiner();
}

}  // namespace ostra::forms
