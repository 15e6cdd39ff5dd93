// The screen settings file over any text: the input is Ecran.ini. The screen is created, asked for
// every listed resolution and around the list, and started with the headless window (a small
// background exists for the width 800 only).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "DossierFuzz.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "config/ClsFicINI.h"
#include "platform/display/Surface.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/EcranMoteur.h"
#include "TemporaireFuzz.h"

namespace fs = std::filesystem;

namespace {

fs::path Dossier() {
    static const fs::path racine = [] {
        fs::path d = CreerDossierTemporaireFuzz("ecran");
        EcrireFichierFuzz(d / "Donnees.ini", "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=0\n");
        EcrireFichierFuzz(d / "Images" / "Fond800.bmp", ostra::Surface(4, 3).EnBMP(24));
        ostra::DefinirDossierProgramme(d);
        return d;
    }();
    return racine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const fs::path racine = Dossier();
    EcrireFichierFuzz(racine / "Donnees" / "Ecran.ini", std::string_view(reinterpret_cast<const char*>(donnees), taille));
    ClsFicINI::ViderCache();
    ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
    try {
        ClsPerEcran ecran;
        const int16_t n = ecran.Nombre_Resolutions();
        if (n < 1 || ecran.Resolution < 0 || ecran.Resolution >= n) __builtin_trap();
        for (int16_t i = -1; i <= n; ++i) {
            (void)ecran.Definir_ResolutionX(i);
            (void)ecran.Definir_ResolutionY(i);
        }
        if (ecran.Width() == 800 && ecran.Height() > 0 && ecran.Height() <= 2048) {
            ostra::FenetreMoteurSansEcran fenetre;
            EcranMoteur moteur(fenetre);
            moteur.Init(ecran);
            if (moteur.SurfBack.Largeur() != 800 || moteur.SurfBack.Hauteur() != ecran.Height()) __builtin_trap();
            moteur.Afficher_Separation_Ecrans();
            moteur.Rafraichir_Ecran();
        }
    } catch (const ostra::ErreurFatale&) {
    }
    // The parsed files go at the end of the run that read them: a run that ends holding more blocks
    // than it found is run again with a scan of the whole heap for leaks.
    ClsFicINI::ViderCache();
    return 0;
}
