#include "platform/forms/DialogueQt.h"

#include <QInputDialog>
#include <QMessageBox>

#include "platform/forms/Formulaires.h"

namespace ostra::forms {

namespace {
QWidget* Proprietaire() {
    Form* mdi = Formulaires::MDI();
    return mdi != nullptr ? mdi->Widget() : nullptr;
}
}  // namespace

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
