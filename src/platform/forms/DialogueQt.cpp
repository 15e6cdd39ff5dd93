/*
 * Shows the program's message, yes/no and input boxes as modal toolkit dialogs and hands back the
 * player's answer. Each call picks an owner window at that moment, puts the game's words on the
 * buttons and then blocks in exec. The owner comes first from one shared slot, which an AuNomDe
 * object fills for its lifetime, then from the window in use, then from the main window.
 */
#include "platform/forms/DialogueQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

#include <utility>

#include "platform/forms/Formulaires.h"

namespace ostra::forms {

namespace {

// The window that asked for the boxes shown now, while a request made earlier is answered.
QPointer<QWidget>& DemandeurEnCours() {
    // A QPointer turns null by itself when its window is destroyed, so an answer that comes after
    // the asker is gone falls through to the other owners.
    static QPointer<QWidget> demandeur;
    return demandeur;
}

// A box belongs to the window that asked for it and opens on top of it: a modal dialog, the window
// the player is using, the main window when there is none.
QWidget* Proprietaire() {
    if (QWidget* w = DemandeurEnCours().data(); w != nullptr && w->isVisible()) return w;
    if (QWidget* w = DialogueQt::FenetreDemandeuse()) return w;
    Form* mdi = Formulaires::MDI();
    return mdi != nullptr ? mdi->Widget() : nullptr;
}

}  // namespace

QWidget* DialogueQt::FenetreDemandeuse() {
    // This can be called on its own, before the boxes have had AssurerApplication run, so a
    // missing application means no window.
    if (QApplication::instance() == nullptr) return nullptr;
    if (QWidget* w = QApplication::activeModalWidget(); w != nullptr && w->isVisible()) return w;
    if (QWidget* w = QApplication::activeWindow(); w != nullptr && w->isVisible()) return w;
    return nullptr;
}

struct DialogueQt::AuNomDe::Precedent {
    QPointer<QWidget> fenetre;
};

// The earlier asker is saved before the body replaces it, so scopes nest: with B opened inside A,
// the end of B brings back A, and the end of A brings back what was there before.
DialogueQt::AuNomDe::AuNomDe(QWidget* fenetre) : precedent_(std::make_unique<Precedent>(Precedent{DemandeurEnCours()})) {
    DemandeurEnCours() = fenetre;
}

DialogueQt::AuNomDe::~AuNomDe() { DemandeurEnCours() = precedent_->fenetre; }

namespace {

// A button of a box takes the game's word, when there is one.
void Nommer(QAbstractButton* bouton, const std::string& mot) {
    if (bouton != nullptr && !mot.empty()) bouton->setText(QString::fromStdString(mot));
}

QMessageBox::Icon IconeQt(Icone icone) {
    switch (icone) {
        case Icone::Question: return QMessageBox::Question;
        case Icone::Exclamation: return QMessageBox::Warning;
        case Icone::Critique: return QMessageBox::Critical;
        case Icone::Information: break;
    }
    return QMessageBox::Information;
}
}  // namespace

DialogueQt::DialogueQt(std::function<Libelles()> libelles) : libelles_(std::move(libelles)) {}

// With no function given, the words are empty and the buttons keep the toolkit's own.
DialogueQt::Libelles DialogueQt::Mots() const { return libelles_ ? libelles_() : Libelles{}; }

void DialogueQt::Message(const std::string& texte, const std::string& titre, Icone icone) {
    AssurerApplication();
    QMessageBox boite(IconeQt(icone), QString::fromStdString(titre), QString::fromStdString(texte), QMessageBox::Ok,
                      Proprietaire());
    Nommer(boite.button(QMessageBox::Ok), Mots().OK);
    boite.exec();
}

bool DialogueQt::OuiNon(const std::string& texte, const std::string& titre, Icone icone) {
    AssurerApplication();
    QMessageBox boite(IconeQt(icone), QString::fromStdString(titre), QString::fromStdString(texte),
                      QMessageBox::Yes | QMessageBox::No, Proprietaire());
    const Libelles mots = Mots();
    Nommer(boite.button(QMessageBox::Yes), mots.Oui);
    Nommer(boite.button(QMessageBox::No), mots.Non);
    // Closing the box or pressing Escape counts as No, because only the Yes button gives true.
    return boite.exec() == QMessageBox::Yes;
}

std::string DialogueQt::Saisie(const std::string& invite, const std::string& titre, const std::string& defaut) {
    AssurerApplication();
    QInputDialog boite(Proprietaire());
    boite.setWindowTitle(QString::fromStdString(titre));
    boite.setLabelText(QString::fromStdString(invite));
    boite.setTextEchoMode(QLineEdit::Normal);
    boite.setTextValue(QString::fromStdString(defaut));
    const Libelles mots = Mots();
    if (!mots.OK.empty()) boite.setOkButtonText(QString::fromStdString(mots.OK));
    if (!mots.Annuler.empty()) boite.setCancelButtonText(QString::fromStdString(mots.Annuler));
    // A cancelled box returns the empty string, the same result as an empty text accepted with OK.
    return boite.exec() == QDialog::Accepted ? boite.textValue().toStdString() : std::string();
}

}  // namespace ostra::forms
