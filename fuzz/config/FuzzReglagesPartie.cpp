// The set-up settings file's tables on arbitrary bytes: they are read whole or refused with the game's
// message, never out of range, and every getter either answers from its table or refuses.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "config/ClsFicINI.h"
#include "config/ReglagesPartie.h"
#include "CacheFuzz.h"
#include "TemporaireFuzz.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fs::path racine = [] {
        auto r = CreerDossierTemporaireFuzz("partie");
        fs::create_directories(r / "Donnees");
        std::ofstream(r / "Donnees.ini") << "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=0\n";
        ostra::DefinirDossierProgramme(r);
        return r;
    }();
    static const fs::path partie = racine / "Donnees" / "Partie.ini";
    // The settings cache notices the file just written; the bootstrap file stays parsed, its path
    // resolved and its folders watched, from one input to the next.
    EcrireFichierFuzz(partie, std::string_view(reinterpret_cast<const char*>(data), size));
    {
        ClsFicINI ini;
        ReglagesPartie::Lecteur donnees(ini), langue(ini);
        ReglagesPartie r;
        auto essayer = [](auto&& f) {
            try {
                f();
            } catch (const ostra::ErreurFatale&) {
            }
        };
        donnees.Pointer(ini.Chemin + "Partie", "Monde");
        essayer([&] { r.LireTailles(donnees, langue); });
        essayer([&] { r.LireRessources(donnees, langue); });
        essayer([&] { r.LireDifficultes(donnees, langue); });
        donnees.Section("Resurrections_Nombre");
        essayer([&] { r.LireResurrectionsNombre(donnees, langue); });
        donnees.Section("Resurrections_Vitesse");
        essayer([&] { r.LireResurrectionsVitesse(donnees, langue); });
        if (r.TaillesLargeur.size() != r.NomsTailles.size() || r.TaillesFiefs.size() != r.TaillesHauteur.size()) {
            std::abort();
        }
        for (int position : {-1, 0, 1, 5, 1000}) {
            essayer([&] { r.BonusXP(position); });
            essayer([&] { r.CoefVieChateaux(position); });
            essayer([&] { r.ResurrectionsNombre(position); });
            essayer([&] { r.ResurrectionsVitesse(position); });
        }
    }
    RelireVide(partie, "\\Donnees\\Partie");
    return 0;
}
