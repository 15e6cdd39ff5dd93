/*
 * Turns presses of a Qt push button into the control's Click event and paints the graphical style
 * through a style sheet. The sheet is derived from the style and the back colour, so a change of
 * either goes through AppliquerStyle.
 */
#include "platform/forms/CommandButton.h"

#include <QPushButton>

#include "platform/forms/QtOutils.h"

namespace ostra::forms {

CommandButton::CommandButton(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    auto* w = new QPushButton;
    QObject::connect(w, &QPushButton::clicked, w, [this] { Declencher("Click", Click); });
    Installer(w);
}

void CommandButton::SetCaption(const std::string& t) {
    titre_ = t;
    static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(t));
}

void CommandButton::SetStyle(int s) {
    style_ = s;
    AppliquerStyle();
}

void CommandButton::SetBackColor(uint32_t c) {
    // The base stores the colour first, because AppliquerStyle reads it back through BackColor().
    Controle::SetBackColor(c);
    AppliquerStyle();
}

void CommandButton::AppliquerStyle() {
    auto* w = static_cast<QPushButton*>(Widget());
    if (w == nullptr) return;
    if (style_ == 1) {
        w->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 2px outset %1; }"
                                        "QPushButton:pressed { border-style: inset; }"
                                        // A disabled caption stays readable, in the system's grey text.
                                        "QPushButton:disabled { color: #808080; }")
                             .arg(VersQColor(BackColor()).name()));
    } else {
        // An empty sheet hands the drawing back to the platform style.
        w->setStyleSheet(QString());
    }
}

void CommandButton::SetDefault(bool v) {
    defaut_ = v;
    static_cast<QPushButton*>(Widget())->setDefault(v);
}

void CommandButton::SetValue(bool v) {
    // Fires the event directly, so it runs even on a disabled button, whereas Qt's click() in
    // ClicUtilisateur does nothing there.
    if (v) Declencher("Click", Click);
}

void CommandButton::ClicUtilisateur() {
    if (Widget() != nullptr) static_cast<QPushButton*>(Widget())->click();
}

void CommandButton::CopierDe(const Controle& modele) {
    const auto& m = static_cast<const CommandButton&>(modele);
    Controle::CopierDe(modele);
    SetCaption(m.titre_);
    // Comes after the base copy, which writes the back colour without calling SetBackColor; the
    // sheet must be rebuilt from the new colour.
    SetStyle(m.style_);
}

}  // namespace ostra::forms
