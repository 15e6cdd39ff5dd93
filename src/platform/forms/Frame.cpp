/*
 * Backs a frame with a group box and keeps the caption as it was given.
 */
#include "platform/forms/Frame.h"

#include <QGroupBox>

#include "platform/forms/QtOutils.h"

namespace ostra::forms {

Frame::Frame(Form& form, std::string nom, int index, Controle* conteneur)
    : Controle(form, std::move(nom), index, conteneur) {
    Installer(new QGroupBox);
}

void Frame::SetCaption(const std::string& t) {
    titre_ = t;
    static_cast<QGroupBox*>(Widget())->setTitle(QString::fromStdString(SansAccelerateur(t)));
}

void Frame::CopierDe(const Controle& modele) {
    Controle::CopierDe(modele);
    // Copies the stored caption, not the group box's title, which has been through
    // SansAccelerateur.
    SetCaption(static_cast<const Frame&>(modele).titre_);
}

}  // namespace ostra::forms
