#include "platform/forms/DialogueQt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

#include "platform/forms/Formulaires.h"

namespace ostra::forms {

namespace {

// The window that asked for the boxes shown now, while a request made earlier is answered.
QPointer<QWidget>& DemandeurEnCours() {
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
    if (QApplication::instance() == nullptr) return nullptr;
    if (QWidget* w = QApplication::activeModalWidget(); w != nullptr && w->isVisible()) return w;
    if (QWidget* w = QApplication::activeWindow(); w != nullptr && w->isVisible()) return w;
    return nullptr;
}

struct DialogueQt::AuNomDe::Precedent {
    QPointer<QWidget> fenetre;
};

DialogueQt::AuNomDe::AuNomDe(QWidget* fenetre) : precedent_(std::make_unique<Precedent>(Precedent{DemandeurEnCours()})) {
    DemandeurEnCours() = fenetre;
}

DialogueQt::AuNomDe::~AuNomDe() { DemandeurEnCours() = precedent_->fenetre; }

namespace {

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

void DialogueQt::Message(const std::string& texte, const std::string& titre, Icone icone) {
    AssurerApplication();
    QMessageBox boite(IconeQt(icone), QString::fromStdString(titre), QString::fromStdString(texte), QMessageBox::Ok,
                      Proprietaire());
    boite.exec();
}

bool DialogueQt::OuiNon(const std::string& texte, const std::string& titre, Icone icone) {
    AssurerApplication();
    QMessageBox boite(IconeQt(icone), QString::fromStdString(titre), QString::fromStdString(texte),
                      QMessageBox::Yes | QMessageBox::No, Proprietaire());
    return boite.exec() == QMessageBox::Yes;
}

std::string DialogueQt::Saisie(const std::string& invite, const std::string& titre, const std::string& defaut) {
    AssurerApplication();
    bool ok = false;
    QString r = QInputDialog::getText(Proprietaire(), QString::fromStdString(titre), QString::fromStdString(invite),
                                      QLineEdit::Normal, QString::fromStdString(defaut), &ok);
    return ok ? r.toStdString() : std::string();
}

}  // namespace ostra::forms
