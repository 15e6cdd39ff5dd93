/*
 * Builds and runs the window behind a form: an ordinary window with a client area, or a main
 * window whose centre holds child forms. A child form is wrapped in a subwindow the first time it
 * is shown, and from then on that subwindow is the one placed, shown and deleted. An event filter
 * turns closing, resizing and Escape into form actions. A modal Show waits in a local event loop
 * that hiding or destroying the form ends.
 */
#include "platform/forms/Form.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QtOutils.h"

namespace ostra::forms {

namespace {

// Turns the window manager's close button into an unload that the form may cancel, and a resize into
// Form_Resize.
class FiltreFenetre : public QObject {
public:
    explicit FiltreFenetre(Form& form) : form_(form) {}
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::Close && !fermetureAcceptee) {
            // The toolkit must not close the window itself: Unload decides, and the form's
            // handlers may cancel it.
            e->ignore();
            // Unload runs between these two calls like a handler, so a form unloaded here is not
            // destroyed under the running filter. The catch keeps the count even, and nothing
            // after the exit call touches the form.
            Formulaires::EntrerGestionnaire();
            bool ok = false;
            try {
                ok = Formulaires::Unload(form_, DechargementMenuSysteme);
            } catch (...) {
                Formulaires::SortirGestionnaire();
                throw;
            }
            Formulaires::SortirGestionnaire();
            (void)ok;
            return true;
        }
        // The event is not consumed. A child form has this filter on both its window and its
        // subwindow, so a resize of either one runs Form_Resize.
        if (e->type() == QEvent::Resize) form_.Form_Resize();
        // Escape presses the form's cancel button, after the key event is over (the button may unload
        // the form whose window receives it).
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            // The first cancel button that is visible and enabled gets the click; without one,
            // Escape goes on its usual way.
            for (const auto& c : form_.Controles()) {
                auto* b = dynamic_cast<CommandButton*>(c.get());
                if (b == nullptr || !b->Cancel() || !b->Visible() || !b->Enabled() || b->Widget() == nullptr) continue;
                QPointer<QPushButton> w = static_cast<QPushButton*>(b->Widget());
                QTimer::singleShot(0, w, [w] {
                    if (w) w->click();
                });
                return true;
            }
        }
        return QObject::eventFilter(objet, e);
    }
    bool fermetureAcceptee = false;

private:
    Form& form_;
};

}  // namespace

// Plain pointers, because the toolkit's parent tree owns the widgets: once attached, the window
// belongs to its subwindow. The filter has no parent and is deleted by the form's destructor.
struct Form::Fenetres {
    QWidget* fenetre = nullptr;     // top level (QMainWindow for the main window)
    QWidget* client = nullptr;      // where the controls (or the child forms) sit
    QMdiArea* zoneMDI = nullptr;
    QMenuBar* barre = nullptr;
    QMdiSubWindow* sousFenetre = nullptr;
    FiltreFenetre* filtre = nullptr;
};

Form::Form(std::string nom, GenreForm genre) : nom_(std::move(nom)), genre_(genre), qt_(std::make_unique<Fenetres>()) {
    AssurerApplication();
    titre_ = nom_;
    if (genre_ == GenreForm::MDI) {
        auto* fenetre = new QMainWindow;
        qt_->zoneMDI = new QMdiArea;
        qt_->zoneMDI->setBackground(QBrush(VersQColor(0x808080)));
        fenetre->setCentralWidget(qt_->zoneMDI);
        qt_->fenetre = fenetre;
        qt_->client = qt_->zoneMDI;
    } else {
        qt_->fenetre = new QWidget;
        // The vertical layout leaves room for a menu bar to be inserted above the client area, and
        // the zero margins put the controls' origin at the window's edge.
        auto* disposition = new QVBoxLayout(qt_->fenetre);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->setSpacing(0);
        qt_->client = new QWidget;
        qt_->client->setAutoFillBackground(true);
        disposition->addWidget(qt_->client, 1);
    }
    qt_->fenetre->setObjectName(QString::fromStdString(nom_));
    qt_->fenetre->setWindowTitle(QString::fromStdString(titre_));
    qt_->filtre = new FiltreFenetre(*this);
    qt_->fenetre->installEventFilter(qt_->filtre);
    SetBackColor(couleurFond_);
    PlacerFenetre();
}

Form::~Form() {
    enDestruction_ = true;
    // A Show still waiting must be released while the window exists, since FinModal resets its
    // modality.
    FinModal();
    // Deleting the windows may still send them events; with the filter gone first, none of them
    // reaches a half-destroyed form.
    qt_->fenetre->removeEventFilter(qt_->filtre);
    delete qt_->filtre;
    QWidget* haut = qt_->sousFenetre != nullptr ? static_cast<QWidget*>(qt_->sousFenetre) : qt_->fenetre;
    // The widgets go first, all at once (they own each other); the controls then hold no widget.
    for (auto& c : controles_) c->Detacher();
    delete haut;
    controles_.clear();
}

QWidget* Form::Widget() const { return qt_->fenetre; }
QWidget* Form::Client() const { return qt_->client; }

QWidget* Form::BarreMenus() {
    if (qt_->barre == nullptr) {
        if (genre_ == GenreForm::MDI) {
            qt_->barre = static_cast<QMainWindow*>(qt_->fenetre)->menuBar();
        } else {
            qt_->barre = new QMenuBar;
            static_cast<QVBoxLayout*>(qt_->fenetre->layout())->insertWidget(0, qt_->barre);
        }
        qt_->barre->setFont(VersQFont(PoliceForm{}));
    }
    return qt_->barre;
}

void Form::SetCaption(const std::string& t) {
    titre_ = t;
    qt_->fenetre->setWindowTitle(QString::fromStdString(t));
}

void Form::Move(double left, double top, double width, double height) {
    gauche_ = left;
    haut_ = top;
    largeur_ = width;
    hauteur_ = height;
    PlacerFenetre();
}

void Form::SetEchelle(double e) {
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(e > 0) || e == echelle_) return;
    echelle_ = e;
    PlacerFenetre();
    for (const auto& c : controles_) c->AppliquerEchelle();
}

void Form::PlacerFenetre() {
    // Only the size is scaled, not the position. The default width of 4800 twips gives 320 pixels
    // at scale 1 and 160 at 0.5; a size below one pixel is raised to one.
    QRect r(TwipsEnPixels(gauche_), TwipsEnPixels(haut_), std::max(1, TwipsEnPixels(largeur_ * echelle_)),
            std::max(1, TwipsEnPixels(hauteur_ * echelle_)));
    if (qt_->sousFenetre != nullptr) {
        qt_->sousFenetre->setGeometry(r);
    } else {
        qt_->fenetre->setGeometry(r);
    }
}

double Form::Width() const {
    QWidget* haut = qt_->sousFenetre != nullptr ? static_cast<QWidget*>(qt_->sousFenetre) : qt_->fenetre;
    // While shown, this is the real size with the scale included: a design width of 4800 at scale
    // 0.5 reads 2400. While hidden, it is the design value.
    return visible_ && haut->isVisible() ? PixelsEnTwips(haut->width()) : largeur_;
}

double Form::Height() const {
    QWidget* haut = qt_->sousFenetre != nullptr ? static_cast<QWidget*>(qt_->sousFenetre) : qt_->fenetre;
    return visible_ && haut->isVisible() ? PixelsEnTwips(haut->height()) : hauteur_;
}

double Form::ScaleWidth() const { return Width(); }

double Form::ScaleHeight() const {
    double barre = 0;
    // isHidden stays false for a bar that only waits for its window to be shown, and sizeHint
    // gives a height before any layout has run.
    if (qt_->barre != nullptr && !qt_->barre->isHidden()) barre = PixelsEnTwips(qt_->barre->sizeHint().height());
    return std::max(0.0, Height() - barre);
}

void Form::SetBorderStyle(int b) {
    bordure_ = b;
    // A fixed dialog has neither a minimise nor a maximise button.
    if (b == BordureDialogue) boutonMin_ = boutonMax_ = false;
    if (qt_->sousFenetre == nullptr && genre_ == GenreForm::Normal) {
        // The toolkit hides a visible window when its flags change, so the border belongs before
        // Show.
        qt_->fenetre->setWindowFlag(::Qt::FramelessWindowHint, b == BordureAucune);
    }
}

void Form::SetWindowState(int e) {
    etatFenetre_ = e;
    // On a hidden form the state is only remembered; Show reads it to open the window maximised.
    if (!visible_) return;
    if (e == 2) {
        qt_->fenetre->showMaximized();
    } else if (e == 1) {
        qt_->fenetre->showMinimized();
    } else {
        qt_->fenetre->showNormal();
    }
}

void Form::SetBackColor(uint32_t c) {
    couleurFond_ = c;
    // The main window's client is the child area, which keeps the background brush set at
    // construction.
    if (genre_ == GenreForm::MDI) return;
    QPalette p = qt_->client->palette();
    p.setColor(QPalette::Window, VersQColor(c));
    qt_->client->setPalette(p);
}

void Form::SetEnabled(bool v) {
    actif_ = v;
    qt_->fenetre->setEnabled(v);
}

void Form::SetMousePointer(int p) {
    pointeur_ = p;
    if (p == PointeurSablier) {
        qt_->fenetre->setCursor(::Qt::WaitCursor);
    } else if (p == PointeurFleche) {
        qt_->fenetre->setCursor(::Qt::ArrowCursor);
    } else {
        qt_->fenetre->unsetCursor();
    }
}

bool Form::SousFenetreActive() const {
    Form* mdi = Formulaires::MDI();
    if (qt_->sousFenetre == nullptr || mdi == nullptr || mdi->qt_->zoneMDI == nullptr) return false;
    return mdi->qt_->zoneMDI->activeSubWindow() == qt_->sousFenetre;
}

void Form::AttacherMDI() {
    Form* mdi = Formulaires::MDI();
    // Runs at each Show but attaches once. The border, buttons and caption are read here, so they
    // must be set before the first Show.
    if (!enfantMDI_ || mdi == nullptr || mdi == this || qt_->sousFenetre != nullptr) return;
    ::Qt::WindowFlags drapeaux = ::Qt::SubWindow;
    // The caption starts as the form's name, so a child without a control box is frameless only
    // once its caption has been emptied.
    if (bordure_ == BordureAucune || (!boiteControle_ && titre_.empty())) {
        drapeaux |= ::Qt::FramelessWindowHint;
    } else if (!boutonMin_ || !boutonMax_) {
        // A title bar with only the buttons the form asks for.
        drapeaux |= ::Qt::CustomizeWindowHint | ::Qt::WindowTitleHint;
        // A fixed dialog with a control box, for example, gets a title, a system menu and a close
        // button, but neither of the other two.
        if (boiteControle_) drapeaux |= ::Qt::WindowSystemMenuHint | ::Qt::WindowCloseButtonHint;
        if (boutonMin_) drapeaux |= ::Qt::WindowMinimizeButtonHint;
        if (boutonMax_) drapeaux |= ::Qt::WindowMaximizeButtonHint;
    }
    qt_->sousFenetre = mdi->qt_->zoneMDI->addSubWindow(qt_->fenetre, drapeaux);
    qt_->sousFenetre->setObjectName(QString::fromStdString(nom_ + ".Fenetre"));
    // Closing and resizing now happen on the subwindow, so it needs the filter as well.
    qt_->sousFenetre->installEventFilter(qt_->filtre);
    // The earlier geometry went to the inner window; from now on it applies to the subwindow.
    PlacerFenetre();
}

namespace {

// A window shown or hidden by the program (a timer, a game's end, the network) moves no mouse and
// presses no key, which are what takes a tooltip away: the tooltip of the window before it would stay
// on the screen. It goes at once (QToolTip::hideText alone lets it linger a moment).
void RetirerInfoBulle() {
    if (!QToolTip::isVisible()) return;
    QToolTip::hideText();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QTipLabel")) w->hide();
}

}  // namespace

void Form::Show(int modal) {
    // Attaching comes first, because it decides which window is shown below.
    AttacherMDI();
    visible_ = true;
    RetirerInfoBulle();
    QWidget* haut = qt_->sousFenetre != nullptr ? static_cast<QWidget*>(qt_->sousFenetre) : qt_->fenetre;
    // Modality only takes effect when set before the window is shown.
    if (modal != 0 && qt_->sousFenetre == nullptr) qt_->fenetre->setWindowModality(::Qt::ApplicationModal);
    if (qt_->sousFenetre != nullptr) qt_->fenetre->show();
    if (etatFenetre_ == 2) {
        haut->showMaximized();
    } else {
        haut->show();
    }
    if (qt_->sousFenetre != nullptr) haut->raise();
    // A form already waiting starts no second loop; the first modal caller keeps waiting.
    if (modal == 0 || boucleModale_ != nullptr) return;
    QEventLoop boucle;
    boucleModale_ = &boucle;
    boucle.exec();
    // The form may be gone by now (unloaded by the handler that ended the wait).
}

void Form::Hide() {
    visible_ = false;
    RetirerInfoBulle();
    if (qt_->sousFenetre != nullptr) {
        qt_->sousFenetre->hide();
    } else {
        qt_->fenetre->hide();
    }
    // Releases a modal caller: its Show returns once control is back in its loop.
    FinModal();
}

void Form::FinModal() {
    if (boucleModale_ != nullptr) {
        boucleModale_->quit();
        // quit only asks the loop to end. Clearing the pointer at once makes a second call
        // harmless, as when a hidden form is then destroyed, and keeps no pointer to a loop on
        // Show's stack.
        boucleModale_ = nullptr;
        qt_->fenetre->setWindowModality(::Qt::NonModal);
    }
}

void Form::Refresh() { qt_->fenetre->update(); }

Controle* Form::Trouver(const std::string& nom, int index) const {
    for (const auto& c : controles_) {
        // The index must match exactly: an array element is not found with the default -1. Ajouter
        // relies on this test to refuse duplicates.
        if (c->Index() == index && EgalSansCasse(c->Name(), nom)) return c.get();
    }
    return nullptr;
}

void Form::Retirer(Controle& c) {
    for (auto it = controles_.begin(); it != controles_.end(); ++it) {
        if (it->get() == &c) {
            // The widget belongs to its parent widget, not to the control, so it is deleted here
            // and the control's pointer cleared. The erase then destroys the control, and the
            // caller's reference is dead afterwards.
            delete c.Widget();
            c.Controle::Detacher();  // a timer's or a menu's own object goes with the control
            controles_.erase(it);
            return;
        }
    }
}

void Form::PopupMenu(Menu& menu) {
    // Shown at the pointer without a loop of its own: the entry chosen runs its handler from the
    // window's event loop, as every other event does.
    if (QMenu* m = menu.SousMenu()) m->popup(QCursor::pos());
}

bool Form::Capturer(const std::filesystem::path& png) const {
    QWidget* haut = qt_->sousFenetre != nullptr ? static_cast<QWidget*>(qt_->sousFenetre) : qt_->fenetre;
    QPixmap image = haut->grab();
    QByteArray octets;
    QBuffer tampon(&octets);
    // The picture is encoded in memory first, so a failed encoding leaves the target file
    // untouched.
    tampon.open(QIODevice::WriteOnly);
    if (!image.save(&tampon, "PNG")) return false;
    return EcrireFichierAtomique(png, std::string_view(octets.constData(), static_cast<size_t>(octets.size())));
}

}  // namespace ostra::forms
