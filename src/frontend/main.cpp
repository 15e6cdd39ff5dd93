// Ostravane: the program. The program folder is the executable's own folder.
#include <cstdio>
#include <filesystem>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"

int main(int, char** argv) {
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    ostra::DefinirDossierProgramme(ec ? std::filesystem::path(argv[0]).parent_path() : exe.parent_path());
    try {
        ClsFicINI fichierIni;
        ClsLangues langue(fichierIni);
        std::printf("Ostravane: données chargées depuis %s (langue : %s).\n",
                    ostra::DossierProgramme().string().c_str(), langue.Nom().c_str());
        std::printf("Le jeu ne peut pas encore être joué : la séquence de démarrage n'existe pas encore.\n");
        return 0;
    } catch (const ostra::ErreurFatale& e) {
        std::fprintf(stderr, "%s\n%s\n", e.Titre().c_str(), e.Texte().c_str());
        return 1;
    }
}
