// The description texts over any bytes: the input is a map's description file (read by the map list
// of the set-up screen) and a scenario's (read by the scenario, campaign and saved-world lists). Both
// must come out as UTF-8 text, whatever the file's encoding: the map's with each line after the line
// break the screen removes, the scenario's with its lines apart by LF alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "DossierFuzz.h"
#include "base/Encodage.h"
#include "base/JournalMuet.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"
#include "world/ClsJeuCartes.h"
#include "world/ModScenario.h"

namespace fs = std::filesystem;

namespace {

// The fixed part, once per process: the program folder with one map, the map library.
struct Jeu {
    Jeu() {
        racine = CreerDossierFuzz("descriptions", "");
        carte = racine / "Cartes" / "Fuzz" / "Description.txt";
        scenario = racine / "Sauvegardes" / "Scenarios" / "Francais" / "Fuzz.txt";
        EcrireFichierFuzz(carte, "");
        EcrireFichierFuzz(scenario, "");
        auto& e = ostra::Etat();
        e.FichierIni = std::make_unique<ClsFicINI>();
        e.Langue = std::make_unique<ClsLangues>(*e.FichierIni);
        cartes = std::make_unique<ClsJeuCartes>(e.FichierIni->Chemin);
        ostra::RendreJournalMuet(true);
    }
    fs::path racine, carte, scenario;
    std::unique_ptr<ClsJeuCartes> cartes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static Jeu jeu;
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    EcrireFichierFuzz(jeu.carte, octets);
    EcrireFichierFuzz(jeu.scenario, octets);

    const std::string carte = jeu.cartes->Charger_Description("Fuzz", ostra::Etat().Langue->Suffixe());
    if (!ostra::EstUtf8Valide(carte)) std::abort();
    // Every line comes after the two characters the screen removes.
    if (!carte.empty() && carte.compare(0, 2, "\n\r") != 0) std::abort();

    const std::string scenario = ModScenario::Lire_Description(jeu.scenario);
    if (!ostra::EstUtf8Valide(scenario) || scenario.find('\r') != std::string::npos) std::abort();
    return 0;
}
