// sauvegarde_interrompue DOSSIER NOM CHRONO [LIMITE [ignorer]]
// Saves a small world (a fief, 60 villagers, the game's clock set to CHRONO) as the saved world NOM of
// the program folder DOSSIER, as the game's save does. With LIMITE, no file of this process may grow
// past LIMITE bytes: the system kills it in the middle of writing the data file (SIGXFSZ), as a crash
// would; with "ignorer" the write fails instead, as on a full disk. Tests run it as a child process and
// check that the previous save of that name is still whole and loads.
// Exit code: 0 saved, 1 the save failed (reported on standard output), 2 bad arguments.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "MondeTest.h"
#include "base/Fichiers.h"
#include "engine/state/ClsJeu.h"
#include "saves/ModSAVMonde.h"

namespace {

struct HeureFixe : ModSAVMonde::LiensMonde {
    int16_t Heures() const override { return 12; }
    float Minutes() const override { return 0; }
    void Definir_Temps(int16_t, float) override {}
    std::string DossierCarte() const override { return {}; }
    void Definir_DossierCarte(const std::string&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: sauvegarde_interrompue DOSSIER NOM CHRONO [LIMITE [ignorer]]\n");
        return 2;
    }
    MondeTest m(30, 20);
    auto& e = m.Etat();
    const int32_t f = m.Fief();
    for (int k = 0; k < 60; ++k) m.Perso(0, 32 + (k % 20) * 24, 64 + (k / 20) * 40, f);
    e.Jeu->Chrono = std::atoi(argv[3]);
    ModSAVMonde::Definir_Liens(std::make_unique<HeureFixe>());
    // The world is built on this process's own copy of the game; it is saved into the given folder.
    ostra::DefinirDossierProgramme(argv[1]);
    ModSAVMonde::Charger_Parametres();
    ModSAVMonde::Parametres_SavMonde().SavImageEnQuittant = false;
    e.AnnonceSauvegardeMonde = [](bool reussi, const std::string& texte) {
        std::printf("%s %s\n", reussi ? "sauvegarde" : "echec", texte.c_str());
        std::fflush(stdout);
    };
    if (argc >= 5) {
        const rlim_t limite = std::strtoull(argv[4], nullptr, 10);
        const rlimit r{limite, limite};
        setrlimit(RLIMIT_FSIZE, &r);
        if (argc >= 6 && std::string(argv[5]) == "ignorer") std::signal(SIGXFSZ, SIG_IGN);
    }
    return ModSAVMonde::Sauvegarder_Monde(argv[2]) ? 0 : 1;
}
