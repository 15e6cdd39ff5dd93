/*
 * Lets tests act on loaded forms by name. ControleNomme turns a path into a control, and the
 * actions on controls call its player-side method, then run DoEvents so that queued effects, such
 * as a ListBox's Click, have happened on return. A bad name or an unsuited control type throws
 * std::invalid_argument before anything is done. Raccourci works on a whole form instead, and
 * Capturer neither throws for a form that is not loaded nor runs events.
 */
#include "platform/forms/Pilote.h"

#include <stdexcept>

#include <QApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include "base/Valeurs.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"

// The toolkit's own entry for a key press that may be a shortcut (what its test library uses).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace ostra::forms {

// The first dot separates form and control. In "FrmParam.OptMode(3)" reste is "OptMode(3)", the
// parenthesis is at 7 and the size is 10, so one character, "3", is read as the index. Without
// parentheses the index stays -1.
Controle& ControleNomme(const std::string& chemin) {
    size_t point = chemin.find('.');
    if (point == std::string::npos) throw std::invalid_argument("Nom de contrôle sans form : " + chemin);
    std::string nomForm = chemin.substr(0, point);
    std::string reste = chemin.substr(point + 1);
    int index = -1;
    size_t parenthese = reste.find('(');
    if (parenthese != std::string::npos) {
        auto n = EntierStrict(reste.substr(parenthese + 1, reste.size() - parenthese - 2));
        // The last character needs its own check: "OptMode(3x" would also yield "3".
        if (!n || reste.back() != ')') throw std::invalid_argument("Index de contrôle invalide : " + chemin);
        index = *n;
        reste = reste.substr(0, parenthese);
    }
    Form* f = Formulaires::Trouver(nomForm);
    if (f == nullptr) throw std::invalid_argument("Form non chargée : " + nomForm);
    Controle* c = f->Trouver(reste, index);
    if (c == nullptr) throw std::invalid_argument("Contrôle introuvable : " + chemin);
    return *c;
}

// The control is not touched after DoEvents, as the handlers run there may unload its form; the
// other actions keep to this too.
void Clic(const std::string& chemin) {
    ControleNomme(chemin).ClicUtilisateur();
    DoEvents();
}

void ClicDroit(const std::string& chemin) {
    ControleNomme(chemin).BoutonDroitUtilisateur();
    DoEvents();
}

// A ListBox counts its entries from 0 and throws std::out_of_range for an index outside the list,
// in which case DoEvents is not reached.
void Choisir(const std::string& chemin, int i) {
    Controle& c = ControleNomme(chemin);
    if (auto* l = dynamic_cast<ListBox*>(&c)) {
        l->Choisir(i);
    } else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
        cb->Choisir(i);
    } else if (auto* t = dynamic_cast<TabStrip*>(&c)) {
        t->Choisir(i);
    } else if (auto* a = dynamic_cast<TreeView*>(&c)) {
        a->Choisir(i);
    } else {
        throw std::invalid_argument("Rien à choisir dans " + chemin);
    }
    DoEvents();
}

void Taper(const std::string& chemin, const std::string& texte) {
    auto* t = dynamic_cast<TextBox*>(&ControleNomme(chemin));
    if (t == nullptr) throw std::invalid_argument("Pas une zone de texte : " + chemin);
    t->Taper(texte);
    DoEvents();
}

void Entree(const std::string& chemin) {
    auto* t = dynamic_cast<TextBox*>(&ControleNomme(chemin));
    if (t == nullptr) throw std::invalid_argument("Pas une zone de texte : " + chemin);
    t->AppuyerEntree();
    DoEvents();
}

void Deplacer(const std::string& chemin, int valeur) {
    auto& c = ControleNomme(chemin);
    if (auto* barre = dynamic_cast<ScrollBar*>(&c)) {
        barre->Deplacer(valeur);
    } else if (auto* s = dynamic_cast<Slider*>(&c)) {
        s->Deplacer(valeur);
    } else {
        throw std::invalid_argument("Pas un curseur : " + chemin);
    }
    DoEvents();
}

// No events are processed first, so changes still waiting in the queue are not in the picture.
bool Capturer(const std::string& nomForm, const std::filesystem::path& png) {
    Form* f = Formulaires::Trouver(nomForm);
    return f != nullptr && f->Capturer(png);
}

void Raccourci(const std::string& nomForm, const std::string& touches) {
    Form* f = Formulaires::Trouver(nomForm);
    if (f == nullptr || f->Widget() == nullptr) throw std::invalid_argument("Form non chargée : " + nomForm);
    const QKeySequence sequence(QString::fromStdString(touches));
    // Text that gives no key leaves an empty sequence, and sequence[0] below needs at least one.
    if (sequence.isEmpty()) throw std::invalid_argument("Raccourci invalide : " + touches);
    QWidget* fenetre = f->Widget()->window();
    fenetre->activateWindow();
    // A child window of the main window becomes its active child.
    for (QWidget* w = f->Widget(); w != nullptr; w = w->parentWidget()) {
        // Climbs from the form's widget to the nearest enclosing sub-window, if there is one.
        // Making it active matters when several menus share a shortcut: Menu.cpp then prefers the
        // entry of the active child window.
        if (auto* sous = qobject_cast<QMdiSubWindow*>(w)) {
            if (sous->mdiArea() != nullptr) sous->mdiArea()->setActiveSubWindow(sous);
            break;
        }
    }
    f->Widget()->setFocus();
    // Lets the activation and focus changes take effect before the focused widget is read.
    DoEvents();
    const QKeyCombination touche = sequence[0];
    // The application may have no focused widget, for example when its window was not activated;
    // the form's own widget then receives the key.
    QWidget* cible = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : f->Widget();
    // Only the first combination of the sequence is sent, as a single press without text or
    // auto-repeat.
    qt_sendShortcutOverrideEvent(cible, 0, touche.key(), touche.keyboardModifiers(), QString(), false, 1);
    DoEvents();
}

}  // namespace ostra::forms
