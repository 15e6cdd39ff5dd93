/*
 * Holds what the form controls share: position in twips, font, colours, visibility, and the way
 * events reach their handlers. The fields hold the unscaled design values, and the Appliquer
 * methods derive the widget's state from them, so a change of form scale loses nothing. A derived
 * class creates its widget and passes it to Installer once; before that, setters only store their
 * value. Events end in Declencher, which records them, runs the handler and deals with its errors.
 */
#include "platform/forms/Controle.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QMouseEvent>
#include <QPalette>
#include <QCoreApplication>
#include <QWidget>

#include "base/Valeurs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/QtOutils.h"

namespace ostra::forms {

// There are 15 twips to a pixel, so 150 twips give 10 pixels.
int32_t TwipsEnPixels(double twips) { return static_cast<int32_t>(Arrondir(twips / 15.0)); }
double PixelsEnTwips(int32_t pixels) { return pixels * 15.0; }

std::string SansAccelerateur(const std::string& texte) {
    std::string r;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '&') {
            // A doubled ampersand stands for one literal character, and a single one is dropped:
            // "Sa&ve && quit" becomes "Save & quit".
            if (i + 1 < texte.size() && texte[i + 1] == '&') {
                r += '&';
                ++i;
            }
            continue;
        }
        r += texte[i];
    }
    return r;
}

namespace {

// Takes the right button's presses of a control's widget (and of the viewport of a scrolled one) to
// the control's right-button handler.
class FiltreBoutonDroit : public QObject {
public:
    FiltreBoutonDroit(QObject* parent, Controle& c, std::function<void()> presser)
        : QObject(parent), controle_(c), presser_(std::move(presser)) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        // Qt reports the second press of a quick pair as a double click, so both types count as
        // presses; otherwise every other fast click would be lost.
        const bool pression = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
        if (pression && static_cast<QMouseEvent*>(e)->button() == ::Qt::RightButton && controle_.ClicDroit &&
            controle_.Enabled()) {
            presser_();
            // Returning true keeps the press from the widget itself, so a list does not also react
            // to it.
            return true;
        }
        // The toolkit's own menu of a text or list widget does not show over the game's.
        if (e->type() == QEvent::ContextMenu && controle_.ClicDroit) return true;
        return QObject::eventFilter(objet, e);
    }

private:
    Controle& controle_;
    std::function<void()> presser_;
};

}  // namespace

Controle::Controle(Form& form, std::string nom, int index, Controle* conteneur)
    : form_(form), nom_(std::move(nom)), index_(index), conteneur_(conteneur) {}

Controle::~Controle() = default;

std::string Controle::NomComplet() const {
    std::string n = form_.Name() + "." + nom_;
    // A negative index marks a control that is not part of an array: "F.Cmd" as against
    // "F.Cmd(2)".
    if (index_ >= 0) n += "(" + std::to_string(index_) + ")";
    return n;
}

QWidget* Controle::ParentWidget() const {
    // A container without an inner widget is passed over, and the control then sits directly on
    // the form's client area.
    if (conteneur_ != nullptr && conteneur_->Interieur() != nullptr) return conteneur_->Interieur();
    return form_.Client();
}

void Controle::Installer(QWidget* widget) {
    // Set first, because the Appliquer methods return at once while widget_ is null. Installer
    // runs from the derived constructor's body, so CaseBlanche already gives the derived class's
    // answer.
    widget_ = widget;
    widget_->setParent(ParentWidget());
    widget_->setObjectName(QString::fromStdString(NomComplet()));
    AppliquerPolice();
    AppliquerCouleurs();
    AppliquerGeometrie();
    // Must follow setParent, which hides the widget; shown without a parent, it would become a
    // window of its own.
    widget_->setVisible(visible_);
    // The widget owns the filter, so the two are destroyed together.
    auto* filtre = new FiltreBoutonDroit(widget_, *this, [this] { Declencher("ClicDroit", ClicDroit); });
    widget_->installEventFilter(filtre);
    // In a scroll area the mouse events go to the viewport, not to the outer widget.
    if (auto* zone = qobject_cast<QAbstractScrollArea*>(widget_)) zone->viewport()->installEventFilter(filtre);
}

void Controle::BoutonDroitUtilisateur() {
    if (widget_ == nullptr) return;
    QWidget* cible = widget_;
    if (auto* zone = qobject_cast<QAbstractScrollArea*>(widget_)) cible = zone->viewport();
    const QPointF centre(cible->width() / 2.0, cible->height() / 2.0);
    QMouseEvent e(QEvent::MouseButtonPress, centre, cible->mapToGlobal(centre), ::Qt::RightButton, ::Qt::RightButton,
                  ::Qt::NoModifier);
    // sendEvent delivers at once, through the same filter as a real press, so the handler has
    // finished before the release is built.
    QCoreApplication::sendEvent(cible, &e);
    QMouseEvent relache(QEvent::MouseButtonRelease, centre, cible->mapToGlobal(centre), ::Qt::RightButton,
                        ::Qt::NoButton, ::Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &relache);
}

void Controle::AppliquerGeometrie() {
    if (widget_ == nullptr) return;
    const double e = form_.Echelle();
    // The scale is applied before rounding, and the stored twips stay untouched: a left of 1000 at
    // scale 1.5 gives 1500 twips, or 100 pixels. Negative sizes become 0.
    widget_->setGeometry(TwipsEnPixels(gauche_ * e), TwipsEnPixels(haut_ * e), std::max(0, TwipsEnPixels(largeur_ * e)),
                         std::max(0, TwipsEnPixels(hauteur_ * e)));
}

void Controle::Move(double left, double top, double width, double height) {
    gauche_ = left;
    haut_ = top;
    largeur_ = width;
    hauteur_ = height;
    AppliquerGeometrie();
}

void Controle::SetVisible(bool v) {
    visible_ = v;
    if (widget_ != nullptr) widget_->setVisible(v);
}

void Controle::SetEnabled(bool v) {
    actif_ = v;
    if (widget_ != nullptr) widget_->setEnabled(v);
}

void Controle::SetToolTipText(const std::string& t) {
    infobulle_ = t;
    if (widget_ != nullptr) widget_->setToolTip(QString::fromStdString(t));
}

void Controle::SetFont(const PoliceForm& p) {
    police_ = p;
    AppliquerPolice();
}

void Controle::SetBackColor(uint32_t c) {
    couleurFond_ = c;
    AppliquerCouleurs();
}

void Controle::SetForeColor(uint32_t c) {
    couleurTexte_ = c;
    AppliquerCouleurs();
}

void Controle::AppliquerPolice() {
    if (widget_ == nullptr) return;
    // Only a copy is scaled; scaling police_ itself would compound at each change of scale.
    PoliceForm p = police_;
    p.Size *= form_.Echelle();
    widget_->setFont(VersQFont(p));
}

void Controle::AppliquerEchelle() {
    AppliquerGeometrie();
    AppliquerPolice();
}

void Controle::AppliquerCouleurs() {
    if (widget_ == nullptr) return;
    // Starting from the widget's current palette keeps the roles not set below, including the
    // disabled text colours.
    QPalette p = widget_->palette();
    p.setColor(QPalette::Window, VersQColor(couleurFond_));
    // The round or square box of an option or a check box stays white with its black mark whatever the
    // control's colours, so that an unchosen option shows its circle on a dark background too.
    const bool caseBlanche = CaseBlanche();
    p.setColor(QPalette::Base, caseBlanche ? QColor(255, 255, 255) : VersQColor(couleurFond_));
    // A disabled control keeps the style's greyed text.
    for (auto groupe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(groupe, QPalette::WindowText, VersQColor(couleurTexte_));
        p.setColor(groupe, QPalette::Text, caseBlanche ? QColor(0, 0, 0) : VersQColor(couleurTexte_));
        p.setColor(groupe, QPalette::ButtonText, VersQColor(couleurTexte_));
    }
    widget_->setPalette(p);
    widget_->setAutoFillBackground(FondOpaque());
}

void Controle::ZOrder(int position) {
    if (widget_ == nullptr) return;
    position == 0 ? widget_->raise() : widget_->lower();
}

void Controle::SetFocus() {
    if (widget_ != nullptr) widget_->setFocus();
}

void Controle::ClicUtilisateur() {}

void Controle::CopierDe(const Controle& m) {
    // Handlers, look and geometry are copied, while name, index, form and container remain this
    // control's own. The copied index-free handlers still tell controls apart, since Declencher
    // passes each one's own index.
    Click = m.Click;
    DblClick = m.DblClick;
    ClicDroit = m.ClicDroit;
    infobulle_ = m.infobulle_;
    tag_ = m.tag_;
    police_ = m.police_;
    couleurFond_ = m.couleurFond_;
    couleurTexte_ = m.couleurTexte_;
    actif_ = m.actif_;
    if (widget_ != nullptr) {
        widget_->setEnabled(actif_);
        widget_->setToolTip(QString::fromStdString(infobulle_));
    }
    AppliquerPolice();
    AppliquerCouleurs();
    Move(m.gauche_, m.haut_, m.largeur_, m.hauteur_);
    // Shown last, once colours and geometry are in place.
    SetVisible(m.visible_);
}

void Controle::Declencher(const char* evenement, const Evenement& gestionnaire) {
    std::string ligne = form_.Name() + "." + nom_ + "_" + evenement;
    if (index_ >= 0) ligne += "(" + std::to_string(index_) + ")";
    // No handler runs and nothing is recorded while the form is being destroyed.
    if (form_.EnDestruction()) return;
    // Recorded before the handler test, so an event without a handler leaves its line too.
    EnregistreurEvenements::Noter(ligne);
    if (!gestionnaire) return;
    Formulaires::EntrerGestionnaire();
    // The destructor balances EntrerGestionnaire on every way out, including a rethrown error.
    struct Sortie {
        ~Sortie() { Formulaires::SortirGestionnaire(); }
    } sortie;
    try {
        gestionnaire(index_);
    } catch (const std::exception& e) {
        // An error that GererErreurDeGestionnaire declines goes on to the caller, as does anything
        // not derived from std::exception.
        if (!GererErreurDeGestionnaire(e)) throw;
    }
}

}  // namespace ostra::forms
