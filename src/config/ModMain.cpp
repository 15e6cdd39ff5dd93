#include "config/ModMain.h"

#include <string>
#include <vector>

#include "base/Erreurs.h"
#include "platform/process/LanceurProgrammes.h"

namespace ModMain {

std::string CheminNotePad;
std::string CheminExplorer;
std::string CheminNotePadIntrouvable;
std::string CheminExplorerIntrouvable;
std::string CheminNavigateurIntrouvable;

namespace {

// A relative argument that begins with '-' would be read as an option by the program.
std::string Argument(std::string_view chemin) {
    std::string a(chemin);
    if (!a.empty() && a.front() == '-') a = "./" + a;
    return a;
}

// Starts the program on the file without waiting; when it cannot start or ends with a failure (a
// document opener without a browser), the player is told with the message and the file's path, so
// that it can be opened by hand.
void Lancer(const std::string& programme, std::string_view fichier, const std::string& messageEchec,
            ostra::Icone icone, bool signaler = true) {
    const std::string chemin(fichier);
    ostra::Lanceur().Lancer({programme, Argument(fichier)}, [programme, chemin, messageEchec, icone, signaler](int resultat) {
        if (resultat == 0) return;
        ostra::Journaliser("\"" + programme + "\" did not open \"" + chemin + "\" (result " +
                           std::to_string(resultat) + ")");
        if (signaler) ostra::Dialogues().Message(messageEchec + "\n" + chemin, ostra::TitreJeu, icone);
    });
}

}  // namespace

void Ouvrir_Editeur_Texte(std::string_view fichier) {
    Lancer(CheminNotePad, fichier, CheminNotePadIntrouvable, ostra::Icone::Critique);
}

void Ouvrir_Explorateur(std::string_view dossier) {
    Lancer(CheminExplorer, dossier, CheminExplorerIntrouvable, ostra::Icone::Critique);
}

void Ouvrir_Document(std::string_view fichier) {
    Lancer(kOuvreurDocuments, fichier, CheminNavigateurIntrouvable, ostra::Icone::Exclamation);
}

void Ouvrir_Document_Sans_Message(std::string_view fichier) {
    Lancer(kOuvreurDocuments, fichier, CheminNavigateurIntrouvable, ostra::Icone::Exclamation, false);
}

}  // namespace ModMain
