// The sound and music settings files over any text: the input is Sons.ini, then a NUL, then
// Musiques.ini. Objects are created, loaded and asked for every music category.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Horloge.h"
#include "config/ClsFicINI.h"
#include "platform/audio/SortieAudioEnregistreur.h"
#include "render/audio/ClsPerMusique.h"
#include "render/audio/ClsPerSon.h"
#include "TemporaireFuzz.h"

namespace fs = std::filesystem;

namespace {

void Ecrire(const fs::path& p, std::string_view octets) {
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

// The program folder of the runs, removed when the fuzzer exits.
struct DossierFuzz {
    DossierFuzz() {
        // A memory-backed folder where there is one: every run writes two files.
        std::error_code ec;
        racine = DossierTemporaireFuzz() / ("ostravane-fuzz-son-" + std::to_string(::getpid()));
        fs::remove_all(racine, ec);
        Ecrire(racine / "Donnees.ini", "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=0\n");
        Ecrire(racine / "Sons" / "Clic.wav", "RIFF");
        Ecrire(racine / "Musiques" / "Ville" / "Ville1.mid", "MThd");
        Ecrire(racine / "Musiques" / "Ville" / "Ville2.ogg", "OggS");
        Ecrire(racine / "Musiques" / "Combat" / "Combat1.mid", "");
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
    auto nul = texte.find('\0');
    Ecrire(racine / "Donnees" / "Sons.ini", texte.substr(0, nul));
    Ecrire(racine / "Donnees" / "Musiques.ini", nul == std::string_view::npos ? "" : texte.substr(nul + 1));
    ClsFicINI::ViderCache();
    ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
    float maintenant = 1000.0f;
    ostra::Horloge::Injecter([&maintenant] { return maintenant; });

    ostra::SortieAudioEnregistreur sortie;
    try {
        ClsPerSon son(sortie);
        son.Init(3, [](int32_t i) { return i == 0 ? std::string("Clic.wav") : i == 1 ? std::string(".\\Sons\\Clic.wav") : std::string(); });
        for (int32_t i = -1; i < 4; ++i) son.Lire(i);
    } catch (const ostra::ErreurFatale&) {
    }
    try {
        ClsPerMusique musique(sortie);
        musique.DM_Init();
        for (int32_t c = -1; c <= ClsPerMusique::NombreCategories; ++c) {
            maintenant += 500.0f;
            musique.Jouer_Musique(c, c % 2 == 0);
        }
    } catch (const ostra::ErreurFatale&) {
    }
    ostra::Horloge::Injecter(nullptr);
    // The parsed files go at the end of the run that read them: a run that ends holding more blocks
    // than it found is run again with a scan of the whole heap for leaks.
    ClsFicINI::ViderCache();
    return 0;
}
