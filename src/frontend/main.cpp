// Ostravane: the program. The program folder is the executable's own folder.
#include <cstdio>
#include <filesystem>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "ai/ModIA2.h"
#include "base/Hasard.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/ClsJeu.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffPerso.h"
#include "tools/ModDocuments.h"

int main(int, char** argv) {
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    ostra::DefinirDossierProgramme(ec ? std::filesystem::path(argv[0]).parent_path() : exe.parent_path());
    try {
        ClsFicINI fichierIni;
        ClsLangues langue(fichierIni);
        ClsJeuParam parametres(fichierIni, langue);
        ostra::Hasard::Randomize();
        ClsJeu jeu(fichierIni);
        ClsAffPerso affPerso;
        ClsAffApparence affApparence;
        affApparence.Init1(fichierIni);
        parametres.Definir_ReglagesObjets({[&jeu] { return jeu.Definir_AfficherProjectiles(); },
                                           [&jeu] { return jeu.Regle_TempsRechargement_Objets(); }});
        parametres.Definir_DossiersImages(&affPerso, &affApparence);
        ModDocuments documents(fichierIni, parametres, langue);
        documents.Charger_Parametres();
        for (int16_t etape = 0; etape <= 8; ++etape) parametres.Init(etape);
        ModIA2 plans(parametres);
        plans.Charger_IAs();
        std::printf("Ostravane : règles chargées depuis %s (langue : %s) — %d races, %d objets, %d bâtiments, "
                    "%d plans d'IA.\n",
                    ostra::DossierProgramme().string().c_str(), langue.Nom().c_str(), parametres.NombreRaces,
                    parametres.NombreObjets, parametres.NombreTypeBatiments,
                    plans.IAs.front().Nom.empty() ? 0 : static_cast<int>(plans.IAs.size()));
        std::printf("Le jeu ne peut pas encore être joué : le monde, le moteur et les fenêtres n'existent pas encore.\n");
        return 0;
    } catch (const ostra::ErreurFatale& e) {
        std::fprintf(stderr, "%s\n%s\n", e.Titre().c_str(), e.Texte().c_str());
        return 1;
    }
}
