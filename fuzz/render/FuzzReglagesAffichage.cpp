// The day clock's and the floating numbers' settings over any text: the input is Temps.ini, then a
// NUL, then Combat.ini. The clock is started, run for a day's worth of ticks, loaded and drawn; numbers
// are added, moved, expired and drawn, on a recording surface that leaves its pixels alone.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "TemporaireFuzz.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "config/ClsFicINI.h"
#include "engine/state/EtatJeu.h"
#include "platform/display/JournalDessin.h"
#include "render/ClsAffDegats.h"
#include "render/ClsAffTemps.h"

namespace fs = std::filesystem;

namespace {

void Ecrire(const fs::path& p, std::string_view octets) {
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

// The program folder of the runs, with one overlay picture, removed when the fuzzer exits.
struct DossierFuzz {
    DossierFuzz() {
        std::error_code ec;
        racine = DossierTemporaireFuzz() / ("ostravane-fuzz-affichage-" + std::to_string(::getpid()));
        fs::remove_all(racine, ec);
        Ecrire(racine / "Donnees.ini", "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=0\n");
        ostra::Surface tuile(8, 8);
        tuile.BltColorFill({}, 0x1234);
        Ecrire(racine / "Images" / "Temps" / "Nuit.bmp", tuile.EnBMP(16));
        ostra::DefinirDossierProgramme(racine);
    }
    ~DossierFuzz() {
        std::error_code ec;
        fs::remove_all(racine, ec);
    }
    fs::path racine;
};

const fs::path& Dossier() {
    static const DossierFuzz d;
    return d.racine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const fs::path& racine = Dossier();
    std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const auto nul = texte.find('\0');
    Ecrire(racine / "Donnees" / "Temps.ini", texte.substr(0, nul));
    Ecrire(racine / "Donnees" / "Combat.ini", nul == std::string_view::npos ? "" : texte.substr(nul + 1));
    ClsFicINI::ViderCache();
    ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
    auto& e = ostra::Etat();
    e.LargeurVue = 64, e.HauteurVue = 48, e.OrigineVueX = 0, e.OrigineVueY = 0;
    ostra::SurfaceEnregistreuse ecran(64, 48, false);

    try {
        ClsAffTemps temps;
        temps.Init();
        try {
            temps.Charger();
        } catch (const ostra::ErreurFatale&) {
        }
        for (int i = 0; i < 1500; ++i) temps.Actualiser();
        for (int16_t h : {int16_t{-5}, int16_t{0}, int16_t{12}, int16_t{23}, int16_t{400}}) {
            temps.Heures = h;
            temps.Actualiser_Temps();
            temps.Afficher(-1000003, 77, 64, 48, 0, 0, ecran, true);
        }
    } catch (const ostra::ErreurFatale&) {
    }
    ClsAffDegats degats;
    for (const char* score : {"0.4", "12.5", "-3", "1e9", "abc", "99999999999"}) {
        degats.Ajouter_Degat(2147483000, -2147483000, score, score[0] == '1', 2);
        degats.Ajouter_Degat(10, 10, score, false, 7);
    }
    degats.Ajouter_Texte(0, 0, "Poison");
    for (int i = 0; i < 40; ++i) {
        degats.Actualiser_Degats();
        degats.Afficher_Degats(-2147483000, 2147483000, 64, 48, ecran);
    }
    ecran.Journal.Effacer();
    // The parsed files go at the end of the run that read them: a run that ends holding more blocks
    // than it found is run again with a scan of the whole heap for leaks.
    ClsFicINI::ViderCache();
    return 0;
}
