// Ostravane: the program. The program folder is the executable's own folder. The program's main is
// the one place that puts the front end and the tools (the layer above it) together.
#include <cstdio>
#include <csignal>
#include <filesystem>
#include <memory>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "frontend/BoitesProgramme.h"
#include "frontend/FenetresForms.h"
#include "frontend/LancementMoteur.h"
#include "frontend/LancementPartie.h"
#include "frontend/MDIFrmMain.h"
#include "frontend/ModMainDemarrage.h"
#include "frontend/ObjetsDemarrage.h"
#include "frontend/OutilsProgramme.h"
#include "frontend/RapportEtat.h"
#include "platform/audio/SortieAudioSdl.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/LanceurQt.h"
#include "platform/forms/SignauxFin.h"
#include "tools/OutilsJeu.h"

namespace {
// The one fatal path: the message box, then every window closed without running its unload handler
// (nothing is written), and the program ends.
int FinFatale(const std::exception& e) {
    std::string texte = e.what(), titre = "Ostravane";
    if (auto* f = dynamic_cast<const ostra::ErreurFatale*>(&e)) {
        texte = f->Texte();
        titre = f->Titre();
    }
    std::fprintf(stderr, "%s\n%s\n", titre.c_str(), texte.c_str());
    ostra::Dialogues().Message(texte, titre, ostra::Icone::Critique);
    ostra::forms::Formulaires::ToutDetruire();
    InstallerObjets(nullptr);
    return 1;
}
}  // namespace

int main(int, char** argv) {
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    ostra::DefinirDossierProgramme(ec ? std::filesystem::path(argv[0]).parent_path() : exe.parent_path());
    ostra::forms::AssurerApplication();
    // The boxes' buttons read the language's words once start-up has chosen it.
    BoitesProgramme::Installer();
    // Documents and editors are watched until they end, so that a failed opening is told to the player.
    ostra::InstallerLanceur(std::make_unique<ostra::forms::LanceurQt>());
    ostra::forms::DefinirGestionFatale([](const std::exception& e) {
        FinFatale(e);
        ostra::forms::TerminerProgramme(1);
    });
    // The menus' windows and the documents are the tools'.
    ostra::InstallerOutils(std::make_unique<OutilsJeu>());
    // The set-up screen's play button runs a game in the engine window.
    LancementMoteur::Definir_MoteurJeu(JouerPartie);
    // The state report for scripts that play the program from outside (none unless asked for).
    const auto rapport = RapportEtat::DepuisEnvironnement();
    // Start-up opens the machine's sound device before it makes the sound and music objects.
    FenetresForms fenetres(std::make_unique<ostra::SortieAudioSdl>());
    try {
        ModMain::Main(fenetres);
    } catch (const std::exception& e) {
        return FinFatale(e);
    }
    // The end signals (the sound library, started during start-up, took SIGINT and SIGTERM for its own
    // quit event, which this program does not read) quit as the Quit menu does: a game in progress
    // ends through its end steps first.
    ostra::forms::IntercepterSignauxFin([] {
        if (auto* mdi = ostra::forms::Formulaires::SiCharge<MDIFrmMain>()) {
            mdi->Quitter();
        } else {
            ostra::forms::TerminerProgramme(0);
        }
    });
    // The start menu is up and the program answers: a line for whoever started it from a script.
    ostra::Journaliser("démarrage terminé");
    int code = ostra::forms::BoucleEvenements();
    ostra::forms::Formulaires::ToutDetruire();
    InstallerObjets(nullptr);
    return code;
}
