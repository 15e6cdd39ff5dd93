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

void DialogueQt::Message(const std::string& texte, const std::string& titre) {
    AssurerApplication();
    QMessageBox::information(Proprietaire(), QString::fromStdString(titre), QString::fromStdString(texte));
}

bool DialogueQt::OuiNon(const std::string& texte, const std::string& titre) {
    AssurerApplication();
    return QMessageBox::question(Proprietaire(), QString::fromStdString(titre), QString::fromStdString(texte),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::string DialogueQt::Saisie(const std::string& invite, const std::string& titre, const std::string& defaut) {
    AssurerApplication();
    bool ok = false;
    QString r = QInputDialog::getText(Proprietaire(), QString::fromStdString(titre), QString::fromStdString(invite),
                                      QLineEdit::Normal, QString::fromStdString(defaut), &ok);
    return ok ? r.toStdString() : std::string();
}

}  // namespace ostra::forms
