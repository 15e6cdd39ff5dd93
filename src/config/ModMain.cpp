#include "config/ModMain.h"

#include <cstring>
#include <vector>

#include "base/Erreurs.h"
#include "platform/process/Processus.h"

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

void Lancer(const std::string& programme, std::string_view fichier, const std::string& messageEchec) {
    const int erreur = ostra::LancerProgramme({programme, Argument(fichier)});
    if (erreur != 0) {
        ostra::Journaliser("cannot start \"" + programme + "\": " + std::strerror(erreur));
        ostra::Dialogues().Message(messageEchec + "\n" + std::string(fichier), ostra::TitreJeu, ostra::Icone::Critique);
    }
}

}  // namespace

void Ouvrir_Editeur_Texte(std::string_view fichier) { Lancer(CheminNotePad, fichier, CheminNotePadIntrouvable); }

void Ouvrir_Explorateur(std::string_view dossier) { Lancer(CheminExplorer, dossier, CheminExplorerIntrouvable); }

void Ouvrir_Document(std::string_view fichier) {
    const int erreur = ostra::LancerProgramme({kOuvreurDocuments, Argument(fichier)});
    if (erreur != 0) {
        ostra::Journaliser(std::string("cannot open \"") + std::string(fichier) + "\" with " + kOuvreurDocuments +
                           ": " + std::strerror(erreur));
        ostra::Dialogues().Message(CheminNavigateurIntrouvable + "\n" + std::string(fichier), ostra::TitreJeu,
                                   ostra::Icone::Exclamation);
    }
}

}  // namespace ModMain
