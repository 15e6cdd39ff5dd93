// Times the start of a game as the player gets it: from the click on the set-up screen's "Jouer" to
// the first frame of play drawn in the engine window. The program runs in this process, offscreen on a
// 1024 x 768 screen, on a copy of the program folder; the frame-rate waits are left out (the engine's
// wait is a no-op and the injected clock, which runs with real time, moves 1/50 s more a frame),
// nothing else is changed.
//   demarrage [--fois N] monde|sauvegarde
// monde: a new world of 256 x 256 cells from "Monde personnalisé" with the screen's other defaults.
// sauvegarde: a world of at least 500 characters (8 fiefs of 63 villagers, made by a first new world
// and saved at its first frame as the player's save would), then loaded from "Charger partie" and
// played by a second run of this program on the same folder ("--dossier DIR charger"), so that its
// first game, like the new world's, is the first of the program: nothing of the pictures read before.
// Each case runs N games one after the other (1 by default) and prints one line a game, the first
// being the player's first start (the later ones find the pictures already read):
//   demarrage: monde run=1 reel_ms=… cpu_ms=… persos=…
// Its CTest only checks that it completes: the times are for reading, never a pass/fail.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../support/CopieDuJeu.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Horloge.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "frontend/FenetresForms.h"
#include "frontend/FrmParam.h"
#include "frontend/LancementMoteur.h"
#include "frontend/LancementPartie.h"
#include "frontend/ModMainDemarrage.h"
#include "frontend/ObjetsDemarrage.h"
#include "engine/window/FrmMoteur2D.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Pilote.h"
#include "saves/ModSAVMonde.h"
#include "world/state/ClsJeuMonde.h"
#include "frontend/OutilsProgramme.h"
#include "tools/OutilsJeu.h"

namespace fs = std::filesystem;
using ostra::forms::Formulaires;

namespace {

// The game's clock: real time from 10 o'clock (so that the loading screen's pacing runs as in the
// game), moved on 1/50 s more at each frame in place of the frame-rate waits.
const auto g_depart = std::chrono::steady_clock::now();
double g_horloge = 36000.0;
float Horloge() {
    return static_cast<float>(g_horloge + std::chrono::duration<double>(std::chrono::steady_clock::now() - g_depart).count());
}

double CpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

struct Mesure {
    double reel = -1, cpu = -1;
    int32_t persos = 0;
    int32_t largeur = 0, hauteur = 0;
};

// The next game: at its first drawn frame `premiere` runs and the game ends.
void ArmerPartie(std::function<void()> premiere, Mesure& m, std::chrono::steady_clock::time_point& debut,
                 double& cpuDebut) {
    AvantPartie() = [premiere, &m, &debut, &cpuDebut](FrmMoteur2D& moteur) {
        moteur.Attendre = [](double) {};
        moteur.ApresImage = [&moteur, premiere, &m, &debut, &cpuDebut](int64_t image) {
            g_horloge += 0.02;
            auto& e = ostra::Etat();
            if (moteur.ImagesDessinees() > 0 && m.reel < 0) {
                m.reel = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
                m.cpu = CpuMs() - cpuDebut;
                m.persos = e.Persos.Nombre();
                if (e.Monde) m.largeur = e.Monde->Largeur, m.hauteur = e.Monde->Hauteur;
                if (premiere) premiere();
                e.FinPartie = 1;
            }
            if (image > 200) e.FinPartie = 1;  // a game that never draws
        };
    };
}

Mesure Jouer(std::function<void()> premiere = {}) {
    Mesure m;
    std::chrono::steady_clock::time_point debut;
    double cpuDebut = 0;
    ArmerPartie(std::move(premiere), m, debut, cpuDebut);
    debut = std::chrono::steady_clock::now();
    cpuDebut = CpuMs();
    ostra::forms::Clic("FrmParam.CmdCommencer");
    AvantPartie() = nullptr;
    return m;
}

void Afficher(const char* cas, int run, const Mesure& m) {
    std::printf("demarrage: %s run=%d reel_ms=%.0f cpu_ms=%.0f persos=%d carte=%dx%d\n", cas, run, m.reel, m.cpu,
                static_cast<int>(m.persos), static_cast<int>(m.largeur), static_cast<int>(m.hauteur));
    std::fflush(stdout);
}

// The set-up screen on tab `onglet` (1: campaign … 5: saved worlds), as the start menu's button leaves it.
void Onglet(int onglet) { ostra::forms::Choisir("FrmParam.TabStripMonde2", onglet); }

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    int fois = 1;
    std::string cas;
    fs::path donne;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--fois" && i + 1 < args.size())
            fois = std::max(1, std::stoi(args[++i]));
        else if (args[i] == "--dossier" && i + 1 < args.size())
            donne = args[++i];
        else if (cas.empty() && (args[i] == "monde" || args[i] == "sauvegarde" || args[i] == "charger"))
            cas = args[i];
        else
            cas = "?";
    }
    if (cas.empty() || cas == "?" || (cas == "charger") != !donne.empty()) {
        std::fprintf(stderr, "usage: demarrage [--fois N] monde|sauvegarde\n");
        return 2;
    }

    // A copy of the built program folder (the saved world's second run works on the first run's copy).
    const fs::path dossier =
        donne.empty() ? fs::temp_directory_path() / ("demarrage_" + std::to_string(getpid())) : donne;
    if (donne.empty()) {
        const fs::path source = fs::canonical("/proc/self/exe").parent_path().parent_path() / "game";
        fs::remove_all(dossier);
        ostra::essai::CopierLeDossierDuJeu(source, dossier);
    }
    ostra::DefinirDossierProgramme(dossier);
    const fs::path ecran = dossier / "ecran.json";
    std::ofstream(ecran) << R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false, "screens": [)"
                         << R"({"name": "ecran", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                         << R"( "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + ecran.string()).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ostra::Horloge::Injecter(Horloge);
    ostra::forms::AssurerApplication();
    ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
    // The menus' windows and the documents are the tools', as the program's main installs them.
    ostra::InstallerOutils(std::make_unique<OutilsJeu>());

    int code = 0;
    try {
        FenetresForms fenetres;
        ModMain::Main(fenetres);
        ostra::forms::DoEvents();
        // "Monde personnalisé" from the start menu: the set-up screen on the new world's tab.
        ostra::forms::Clic("FrmChargement.CmdChoix(2)");
        if (cas == "monde") {
            for (int k = 1; k <= fois; ++k) {
                Onglet(2);
                ostra::forms::Deplacer("FrmParam.SliderLargeurCarte", 256);
                ostra::forms::Deplacer("FrmParam.SliderHauteurCarte", 256);
                const Mesure m = Jouer();
                if (m.reel < 0) throw std::runtime_error("la partie du nouveau monde n'a dessiné aucune image");
                Afficher("monde", k, m);
            }
        } else if (cas == "sauvegarde") {
            // The world to load: 8 fiefs of 63 villagers, saved at its first frame.
            Onglet(2);
            ostra::forms::Deplacer("FrmParam.SliderFiefs", 8);
            for (int f = 0; f < 8; ++f) ostra::forms::Deplacer("FrmParam.SliderVillageois(" + std::to_string(f) + ")", 63);
            bool sauve = false;
            const Mesure faite = Jouer([&sauve] { sauve = ModSAVMonde::Sauvegarder_Monde("Demarrage500"); });
            if (!sauve) throw std::runtime_error("le monde de 500 personnages n'a pas pu être sauvegardé");
            std::printf("demarrage: monde sauvegarde persos=%d\n", static_cast<int>(faite.persos));
            std::fflush(stdout);
        } else {
            for (int k = 1; k <= fois; ++k) {
                Onglet(5);
                auto& param = Formulaires::Load<FrmParam>();
                int indice = -1;
                for (int j = 0; j < param.FileMonde.ListCount(); ++j)
                    if (param.FileMonde.List(j).rfind("Demarrage500", 0) == 0) indice = j;
                if (indice < 0) throw std::runtime_error("le monde sauvegardé n'est pas dans la liste");
                ostra::forms::Choisir("FrmParam.FileMonde", indice);
                const Mesure m = Jouer();
                if (m.reel < 0) throw std::runtime_error("la partie du monde chargé n'a dessiné aucune image");
                Afficher("sauvegarde", k, m);
            }
        }
    } catch (const ostra::ErreurFatale& e) {
        std::printf("fatale=\"%s\"\n", e.Texte().c_str());
        code = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demarrage: %s\n", e.what());
        code = 2;
    }
    AvantPartie() = nullptr;
    Formulaires::ToutDetruire();
    InstallerObjets(nullptr);
    if (code == 0 && cas == "sauvegarde") {
        // The saved world loaded by a fresh run of this program.
        const std::string commande = "\"" + fs::canonical("/proc/self/exe").string() + "\" --fois " +
                                     std::to_string(fois) + " --dossier \"" + dossier.string() + "\" charger";
        std::fflush(stdout);
        const int r = std::system(commande.c_str());
        if (r != 0) code = 2;
    }
    if (donne.empty()) fs::remove_all(dossier);
    return code;
}
