// The campaigns' progress file over any bytes (a player may edit it, or find it cut): the input is
// Progression.ini. Two campaigns of three scenarios each, one with plain names and one whose names hold
// the characters of the file's own syntax ("=", a leading "[", ";"), are read through the set-up screen's calls;
// then the first scenario not won yet is won. The counts must agree with one another, the win must be
// recorded, and no scenario won before may be lost by the rewrite.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DossierFuzz.h"
#include "base/JournalMuet.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"
#include "world/ModCampagnes.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCampagnes[] = {"Nord", "Signes"};

// The fixed part, once per process: the program folder with its two campaigns, the language.
struct Jeu {
    Jeu() {
        racine = CreerDossierFuzz("campagnes", "");
        const fs::path dossier = racine / "Sauvegardes" / "Campagnes" / "Francais";
        for (const char* nom : {"1 - Le village", "2 - La foret", "3 - Le campement"})
            EcrireFichierFuzz(dossier / "Nord" / (std::string(nom) + ".snr"), "x");
        for (const char* nom : {"1 = un", "[2] deux", "3 ; trois"})
            EcrireFichierFuzz(dossier / "Signes" / (std::string(nom) + ".snr"), "x");
        progression = racine / "Sauvegardes" / "Campagnes" / "Progression.ini";
        auto& e = ostra::Etat();
        e.FichierIni = std::make_unique<ClsFicINI>();
        e.Langue = std::make_unique<ClsLangues>(*e.FichierIni);
        ostra::RendreJournalMuet(true);
    }
    fs::path racine, progression;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static Jeu jeu;
    EcrireFichierFuzz(jeu.progression, std::string_view(reinterpret_cast<const char*>(donnees), taille));
    for (const char* campagne : kCampagnes) {
        const auto scenarios = ModCampagnes::Lister_Scenarios(campagne);
        if (scenarios.size() != 3) std::abort();
        std::vector<bool> gagnes;
        int32_t termines = 0, premier = -1;
        for (size_t i = 0; i < scenarios.size(); ++i) {
            gagnes.push_back(ModCampagnes::Termine(campagne, scenarios[i]));
            if (gagnes.back()) ++termines;
            else if (premier < 0) premier = static_cast<int32_t>(i);
        }
        if (ModCampagnes::Nombre_Termines(campagne) != termines) std::abort();
        const int32_t prochain = ModCampagnes::Prochain_Scenario(campagne);
        if (prochain != (premier < 0 ? 2 : premier)) std::abort();
        ModCampagnes::Noter_Victoire(campagne, scenarios[static_cast<size_t>(prochain)]);
        if (!ModCampagnes::Termine(campagne, scenarios[static_cast<size_t>(prochain)])) std::abort();
        for (size_t i = 0; i < scenarios.size(); ++i)
            if (gagnes[i] && !ModCampagnes::Termine(campagne, scenarios[i])) std::abort();
        if (ModCampagnes::Nombre_Termines(campagne) != termines + (gagnes[static_cast<size_t>(prochain)] ? 0 : 1)) std::abort();
    }
    return 0;
}
