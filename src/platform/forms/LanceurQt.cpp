#include "platform/forms/LanceurQt.h"

#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <cerrno>

#include "platform/forms/DialogueQt.h"
#include "platform/process/Processus.h"

namespace ostra::forms {

void LanceurQt::Lancer(const std::vector<std::string>& arguments, Fin fin) {
    // What the end says (a program that could not open the file) is said over the window that asked.
    QPointer<QWidget> demandeur = DialogueQt::FenetreDemandeuse();
    auto annoncer = [fin, demandeur](int resultat) {
        DialogueQt::AuNomDe auNomDe(demandeur.data());
        if (fin) fin(resultat);
    };
    const std::string programme = arguments.empty() ? std::string() : TrouverProgramme(arguments[0]);
    if (programme.empty()) {
        const int erreur = arguments.empty() || arguments[0].empty() ? EINVAL : ENOENT;
        QTimer::singleShot(0, [annoncer, erreur] { annoncer(erreur); });
        return;
    }
    QStringList args;
    for (size_t i = 1; i < arguments.size(); ++i) args << QString::fromStdString(arguments[i]);
    // No parent: a program still running when the game ends is left running.
    auto* p = new QProcess();
    p->setProgram(QString::fromStdString(programme));
    p->setArguments(args);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, [p, annoncer](int code, QProcess::ExitStatus etat) {
        p->deleteLater();
        annoncer(etat == QProcess::NormalExit ? code : ECHILD);
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [p, annoncer](QProcess::ProcessError e) {
        // A crash is reported again by finished; only a failed start ends here.
        if (e != QProcess::FailedToStart) return;
        p->deleteLater();
        annoncer(ENOEXEC);
    });
    p->start();
}

}  // namespace ostra::forms
