/*
 * Describes the live Qt widgets as lines of text and writes them to a file on a timer. Each tick
 * calls Ecrire, which takes the text from Formes, appends the owner's complement and replaces the
 * file. Decrire does the walk, forms and their controls first, then dialogs, with small helpers
 * for rectangles and values. Nothing is kept between two ticks, so a report shows the widgets as
 * they are at that moment. As it reads widgets, it has to run on the GUI thread.
 */
#include "platform/forms/RapportEcran.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <sstream>
#include <vector>

#include "base/Fichiers.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"

namespace ostra::forms {

namespace {


// One line of text: line breaks become spaces.
std::string LigneRapportEcran(std::string s) {
    // A caption with a line break would otherwise split its record in two. The length stays the
    // same: a CR LF pair becomes two spaces.
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

// r is in w's own coordinates. Only its corner is mapped to the screen; the size carries over. No
// space is written before or after the four numbers, so callers add their own.
void Rectangle(std::ostringstream& o, const QWidget& w, const QRect& r) {
    const QPoint p = w.mapToGlobal(r.topLeft());
    o << p.x() << ' ' << p.y() << ' ' << r.width() << ' ' << r.height();
}

// "Form.Control" or "Form.Control(index)".
std::string Nom(const Controle& c) { return c.NomComplet(); }

// The first cast that succeeds decides the text, and a control of none of these types gives "-".
// The state comes before the caption: a chosen option button captioned Oui gives "1 texte=Oui".
std::string Valeur(Controle& c) {
    using namespace ostra::forms;
    if (auto* s = dynamic_cast<Slider*>(&c)) return std::to_string(s->Value());
    if (auto* b = dynamic_cast<CheckBox*>(&c)) return std::to_string(b->Value()) + " texte=" + b->Caption();
    if (auto* b = dynamic_cast<OptionButton*>(&c)) return std::string(b->Value() ? "1" : "0") + " texte=" + b->Caption();
    if (auto* l = dynamic_cast<ComboBox*>(&c)) return std::to_string(l->ListIndex()) + " texte=" + l->Text();
    if (auto* l = dynamic_cast<ListBox*>(&c)) return std::to_string(l->ListIndex()) + " texte=" + l->Text();
    if (auto* t = dynamic_cast<TextBox*>(&c)) return "- texte=" + t->Text();
    if (auto* t = dynamic_cast<Label*>(&c)) return "- texte=" + t->Caption();
    if (auto* b = dynamic_cast<CommandButton*>(&c)) return "- texte=" + b->Caption();
    return "-";
}

void Decrire(std::ostringstream& o) {
    for (ostra::forms::Form* f : Formulaires::Liste()) {
        QWidget* fw = f->Widget();
        if (!f->Visible() || fw == nullptr || !fw->isVisible()) continue;
        o << "forme " << f->Name() << ' ';
        Rectangle(o, *fw, fw->rect());
        // Captions may contain spaces, so they stand last on the line, where a reader can take all
        // that follows the mark.
        o << " titre=" << LigneRapportEcran(f->Caption()) << '\n';
        for (const auto& c : f->Controles()) {
            QWidget* w = c->Widget();
            // isVisible() is also false when a parent is hidden, so controls inside a hidden
            // container are left out.
            if (w == nullptr || !w->isVisible()) continue;
            const std::string nom = Nom(*c);
            o << "controle " << nom << ' ';
            Rectangle(o, *w, w->rect());
            o << " actif=" << (w->isEnabled() ? 1 : 0) << " genre=" << c->Genre() << " valeur=" << LigneRapportEcran(Valeur(*c))
              << '\n';
            auto* vue = qobject_cast<QAbstractItemView*>(w);
            // The widget may hold a view instead of being one, as a QComboBox does with its popup;
            // the isVisible() test below then leaves out a closed popup.
            if (vue == nullptr) vue = w->findChild<QAbstractItemView*>();
            if (vue != nullptr && vue->model() != nullptr && vue->isVisible()) {
                const QRect visible = vue->viewport()->rect();
                for (int k = 0; k < vue->model()->rowCount(); ++k) {
                    const QModelIndex i = vue->model()->index(k, 0);
                    const QRect r = vue->visualRect(i);
                    // visualRect() is in viewport coordinates, hence the test against the viewport
                    // and the mapping from it below. A row partly in view is reported with its
                    // full rectangle, and k still counts the skipped rows.
                    if (!r.intersects(visible)) continue;
                    o << "element " << nom << ' ' << k << ' ';
                    Rectangle(o, *vue->viewport(), r);
                    o << " texte=" << LigneRapportEcran(i.data().toString().toStdString()) << '\n';
                }
            }
            auto* onglets = qobject_cast<QTabBar*>(w);
            if (onglets == nullptr) onglets = w->findChild<QTabBar*>();
            if (onglets != nullptr && onglets->isVisible()) {
                // A strip too narrow for its tabs scrolls them with two arrows: a tab is in view when
                // its centre is inside the strip and under no arrow.
                std::vector<QRect> fleches;
                for (QToolButton* b : onglets->findChildren<QToolButton*>()) {
                    if (!b->isVisible()) continue;
                    // geometry() is in the strip's coordinates, like tabRect() below, so the two
                    // can be compared.
                    fleches.push_back(b->geometry());
                    o << "defilement " << nom << ' '
                      << (b->arrowType() == Qt::LeftArrow ? "gauche" : "droite") << ' ';
                    Rectangle(o, *b, b->rect());
                    o << " actif=" << (b->isEnabled() ? 1 : 0) << '\n';
                }
                for (int k = 0; k < onglets->count(); ++k) {
                    const QRect r = onglets->tabRect(k);
                    // A tab at x 150, 40 wide, has its centre at x 169; an arrow covering 160 to
                    // 179 hides it. Unlike list rows, a tab out of view is still written, with
                    // visible=0.
                    bool vue = onglets->rect().contains(r.center());
                    for (const QRect& f : fleches) vue = vue && !f.contains(r.center());
                    o << "onglet " << nom << ' ' << k << ' ';
                    Rectangle(o, *onglets, r);
                    o << " visible=" << (vue ? 1 : 0) << " texte=" << LigneRapportEcran(onglets->tabText(k).toStdString()) << '\n';
                }
            }
        }
    }
    // The message boxes (yes/no questions) and their buttons.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A modal dialog run with exec() has its own event loop, so the timer goes on ticking and
        // these lines appear while an answer is awaited.
        auto* d = qobject_cast<QDialog*>(w);
        if (d == nullptr || !d->isVisible()) continue;
        o << "dialogue ";
        Rectangle(o, *d, d->rect());
        o << " titre=" << LigneRapportEcran(d->windowTitle().toStdString()) << '\n';
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            if (!b->isVisible()) continue;
            o << "bouton_dialogue ";
            Rectangle(o, *b, b->rect());
            o << " texte=" << LigneRapportEcran(b->text().toStdString()) << '\n';
        }
    }
}

}  // namespace

RapportEcran::RapportEcran(std::filesystem::path fichier, std::function<std::string()> complement)
    : fichier_(std::move(fichier)), complement_(std::move(complement)), minuterie_(std::make_unique<QTimer>()) {
    // The callback holds this. The timer is a member and dies with the object, so no tick can come
    // afterwards. The first report comes after one interval, not at construction.
    QObject::connect(minuterie_.get(), &QTimer::timeout, [this] { Ecrire(); });
    minuterie_->start(250);
}

// Defined here because the header only declares QTimer, and unique_ptr needs the complete type to
// delete it.
RapportEcran::~RapportEcran() = default;

std::string RapportEcran::Formes() {
    std::ostringstream o;
    Decrire(o);
    return o.str();
}

bool RapportEcran::RectangleEcran(const QWidget* w, int& x, int& y, int& largeur, int& hauteur) {
    // On false the four outputs are left as they were.
    if (w == nullptr || !w->isVisible()) return false;
    const QPoint p = w->mapToGlobal(QPoint(0, 0));
    x = p.x();
    y = p.y();
    largeur = w->width();
    hauteur = w->height();
    return true;
}

void RapportEcran::Ecrire() const {
    std::string texte = Formes();
    // Calling an empty std::function would throw. The added text is appended as it is, so it must
    // bring its own line breaks.
    if (complement_) texte += complement_();
    // Rewritten four times a second for the tools that watch the program: never worth a flush.
    EcrireFichierAtomique(fichier_, texte, Ecriture::Rapide);
}

}  // namespace ostra::forms
