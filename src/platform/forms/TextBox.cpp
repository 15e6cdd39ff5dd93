/*
 * Edits text in a QLineEdit or, when multi-line, a QPlainTextEdit, and keeps a copy in texte_.
 * Typing reaches LireWidget through the widget's signals; it updates the copy and fires Change.
 * SetText goes the other way, with the widget's signals blocked, and fires Change itself. Both
 * compare with texte_ first, so an equal text fires nothing. Methods ask Ligne and Zone which
 * widget is in place, since SetMultiLine swaps it.
 */
#include "platform/forms/TextBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include "platform/forms/QtOutils.h"

namespace ostra::forms {

namespace {
// Ligne and Zone give null when the box holds the other kind of widget or none, so callers test
// the result.
QLineEdit* Ligne(QWidget* w) { return dynamic_cast<QLineEdit*>(w); }
QPlainTextEdit* Zone(QWidget* w) { return dynamic_cast<QPlainTextEdit*>(w); }
}  // namespace

TextBox::TextBox(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new QLineEdit;
    // Unlike textChanged, textEdited is not emitted by setText(), so text set from code does not
    // come back here.
    QObject::connect(w, &QLineEdit::textEdited, w, [this] { LireWidget(); });
    QObject::connect(w, &QLineEdit::returnPressed, w, [this] { Touche_Entree(); });
    Installer(w);
    SetBackColor(0xFFFFFF);
}

void TextBox::SetMultiLine(bool v) {
    if (v == multiLigne_) return;
    multiLigne_ = v;
    delete Widget();
    Detacher();
    if (v) {
        auto* w = new QPlainTextEdit;
        // QPlainTextEdit has no textEdited, and textChanged also fires for changes made by code;
        // that is why setPlainText() is called with signals blocked.
        QObject::connect(w, &QPlainTextEdit::textChanged, w, [this] { LireWidget(); });
        Installer(w);
    } else {
        auto* w = new QLineEdit;
        QObject::connect(w, &QLineEdit::textEdited, w, [this] { LireWidget(); });
        QObject::connect(w, &QLineEdit::returnPressed, w, [this] { Touche_Entree(); });
        Installer(w);
    }
    // The new widget starts empty with Qt's defaults, so these settings are applied again. Passing
    // texte_ to SetText fires no Change unless the length limit shortens it.
    SetEnabled(Enabled());
    SetLocked(verrouille_);
    SetAlignment(alignement_);
    SetText(texte_);
}

void TextBox::SetAlignment(int a) {
    alignement_ = a;
    if (auto* l = Ligne(Widget())) {
        // 1 is right, 2 is centred, anything else is left. A multi-line box only remembers the
        // value.
        const Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        l->setAlignment(h | Qt::AlignVCenter);
    }
}

void TextBox::LireWidget() {
    std::string t;
    if (auto* l = Ligne(Widget())) {
        t = l->text().toStdString();
    } else if (auto* z = Zone(Widget())) {
        t = z->toPlainText().toStdString();
    }
    // QPlainTextEdit also emits textChanged for formatting alone, which must not count as a
    // Change.
    if (t == texte_) return;
    texte_ = t;
    Declencher("Change", Change);
}

void TextBox::SetText(const std::string& t) {
    std::string nouveau = t;
    // The limit counts QString's UTF-16 units, not the bytes of the string: with 3, "élan" becomes
    // "éla", which takes 4 bytes in UTF-8. 0 or less means no limit.
    if (longueurMax_ > 0) {
        QString q = QString::fromStdString(t);
        if (q.size() > longueurMax_) nouveau = q.left(longueurMax_).toStdString();
    }
    bool change = nouveau != texte_;
    texte_ = nouveau;
    if (auto* l = Ligne(Widget())) {
        QSignalBlocker b(l);
        l->setText(QString::fromStdString(texte_));
    } else if (auto* z = Zone(Widget())) {
        QSignalBlocker b(z);
        z->setPlainText(QString::fromStdString(texte_));
    }
    // Fired last, so the handler finds texte_ and the widget already in agreement.
    if (change) Declencher("Change", Change);
}

void TextBox::SetMaxLength(int n) {
    longueurMax_ = n;
    // 32767 is QLineEdit's own default limit.
    if (auto* l = Ligne(Widget())) l->setMaxLength(n > 0 ? n : 32767);
}

void TextBox::SetLocked(bool v) {
    verrouille_ = v;
    if (auto* l = Ligne(Widget())) l->setReadOnly(v);
    if (auto* z = Zone(Widget())) z->setReadOnly(v);
}

int TextBox::SelStart() const {
    // QLineEdit's selectionStart() is -1 without a selection, so the cursor position is used then.
    if (auto* l = Ligne(Widget())) return l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
    if (auto* z = Zone(Widget())) return z->textCursor().selectionStart();
    return 0;
}

int TextBox::SelLength() const {
    if (auto* l = Ligne(Widget())) return static_cast<int>(l->selectedText().size());
    if (auto* z = Zone(Widget())) return z->textCursor().selectionEnd() - z->textCursor().selectionStart();
    return 0;
}

void TextBox::SetSelStart(int n) {
    int taille = static_cast<int>(QString::fromStdString(texte_).size());
    n = std::clamp(n, 0, taille);
    if (auto* l = Ligne(Widget())) {
        l->deselect();
        l->setCursorPosition(n);
    } else if (auto* z = Zone(Widget())) {
        QTextCursor c = z->textCursor();
        c.setPosition(n);
        z->setTextCursor(c);
    }
}

void TextBox::SetSelLength(int n) {
    int debut = SelStart();
    int taille = static_cast<int>(QString::fromStdString(texte_).size());
    // Cut to what follows the start: with 10 characters and a start of 7, asking for 5 selects 3.
    n = std::clamp(n, 0, taille - debut);
    if (auto* l = Ligne(Widget())) {
        l->setSelection(debut, n);
    } else if (auto* z = Zone(Widget())) {
        QTextCursor c = z->textCursor();
        // The first call moves anchor and cursor together; the second moves the cursor alone,
        // which leaves the span selected.
        c.setPosition(debut);
        c.setPosition(debut + n, QTextCursor::KeepAnchor);
        z->setTextCursor(c);
    }
}

std::string TextBox::SelText() const {
    if (auto* l = Ligne(Widget())) return l->selectedText().toStdString();
    if (auto* z = Zone(Widget())) return z->textCursor().selectedText().toStdString();
    return {};
}

void TextBox::SetSelText(const std::string& t) {
    QString q = QString::fromStdString(texte_);
    // Start and length are read before SetText, which replaces the widget's text and loses the
    // selection. In "abcdef" with start 2 and length 3, "X" gives "abXf" and the cursor goes to 3.
    int debut = SelStart();
    int longueur = SelLength();
    q.replace(debut, longueur, QString::fromStdString(t));
    SetText(q.toStdString());
    SetSelStart(debut + static_cast<int>(QString::fromStdString(t).size()));
}

void TextBox::Taper(const std::string& t) {
    if (auto* l = Ligne(Widget())) {
        if (!l->isEnabled() || l->isReadOnly()) return;
        l->insert(QString::fromStdString(t));
        // LireWidget depends on this signal. If it comes twice for one insertion, the second finds
        // the text equal and does nothing.
        emit l->textEdited(l->text());
    } else if (auto* z = Zone(Widget())) {
        if (!z->isEnabled() || z->isReadOnly()) return;
        z->insertPlainText(QString::fromStdString(t));
    }
}

void TextBox::Touche_Entree() {
    Declencher("KeyPress", [this](int index) {
        // 13 is the carriage return code. An empty handler is skipped, as calling it would throw.
        if (KeyPress) KeyPress(index, 13);
    });
}

void TextBox::AppuyerEntree() {
    QWidget* w = Widget();
    if (w == nullptr || !w->isEnabled()) return;
    // The key takes the widget's normal path: a QLineEdit emits returnPressed, which leads to
    // Touche_Entree, while a QPlainTextEdit inserts a line break. sendEvent returns after
    // delivery, so the event can live on the stack.
    QKeyEvent presse(QEvent::KeyPress, ::Qt::Key_Return, ::Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(w, &presse);
    QKeyEvent relache(QEvent::KeyRelease, ::Qt::Key_Return, ::Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(w, &relache);
}

void TextBox::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const TextBox&>(modele);
    // The kind of widget is settled first, because the calls below configure the widget in place.
    SetMultiLine(m.multiLigne_);
    Controle::CopierDe(modele);
    SetMaxLength(m.longueurMax_);
    SetLocked(m.verrouille_);
    SetAlignment(m.alignement_);
    Change = m.Change;
    KeyPress = m.KeyPress;
    // A new element starts with element 0's text, without a Change.
    texte_ = m.texte_;
    if (auto* l = Ligne(Widget())) {
        QSignalBlocker b(l);
        l->setText(QString::fromStdString(texte_));
    } else if (auto* z = Zone(Widget())) {
        QSignalBlocker b(z);
        z->setPlainText(QString::fromStdString(texte_));
    }
}

}  // namespace ostra::forms
