// The buttons settings file over any text: the input is Boutons.ini. A HUD of one player is read and
// built on it (its button sheets and the places of its buttons come from the file's sizes); then
// every sheet is drawn in a few states and columns, and a tooltip with the file's look near two corners
// of the view and far outside it. A sheet whose picture cannot be found ends in the game's fatal error, which is
// expected here; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "CacheFuzz.h"
#include "DossierFuzz.h"
#include "ReglesFuzz.h"
#include "base/Erreurs.h"
#include "base/JournalMuet.h"
#include "config/ClsFicINI.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/ClsAffBouton.h"
#include "hud/widgets/ClsIntBouton.h"
#include "hud/widgets/ClsIntMessage.h"
#include "hud/widgets/IconesObjets.h"
#include "platform/display/JournalDessin.h"
#include "platform/display/Surface.h"
#include "render/devices/ClsPerEcran.h"

namespace fs = std::filesystem;

namespace {

struct IconesAbsentes : ostra::IconesObjets {
    void Charger(const ClsJeuParam&, bool) override {}
};

// The fixed part, once per process: the game's data with a small stand-in for each generated picture,
// the rules, a 1024 × 768 screen.
struct Jeu {
    Jeu() {
        racine = CreerDossierFuzz("boutons", "");
        // Every picture the build generates, each as one 8 × 8 picture: the sheets' cells and the
        // buttons' places come from the file, not from the pictures.
        const fs::path images = fs::path(OSTRA_FUZZ_DOSSIER_CONSTRUIT) / "Images";
        ostra::Surface petite(8, 8);
        for (int32_t x = 0; x < 8; ++x)
            for (int32_t y = 0; y < 8; ++y) petite.SetLockedPixel(x, y, static_cast<uint16_t>(x * 8 + y + 1));
        const std::string image = petite.EnBMP();
        for (const auto& entree : fs::recursive_directory_iterator(images)) {
            if (!entree.is_regular_file() || entree.path().extension() != ".bmp") continue;
            const fs::path cible = racine / "Images" / entree.path().lexically_relative(images);
            fs::create_directories(cible.parent_path());
            EcrireFichierFuzz(cible, image);
        }
        ostra::Surface::GarderImagesLues(true);
        auto etat = std::make_unique<EtatJeu>();
        ChargerReglesFuzz(*etat);
        etat->LargeurVue = 1024, etat->HauteurVue = 768;
        ostra::InstallerEtat(std::move(etat));
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
        ostra::RendreJournalMuet(true);
        ecran = std::make_unique<ClsPerEcran>();
        ecran->Width(1024);
        ecran->Height(768);
        fichier = racine / "Donnees" / "Boutons.ini";
    }
    fs::path racine, fichier;
    std::unique_ptr<ClsPerEcran> ecran;
    ostra::Surface surface{1024, 768};
    ostra::SurfaceEnregistreuse enregistreuse{1024, 768, false};
    ClsIntMessage message;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static Jeu jeu;
    EcrireFichierFuzz(jeu.fichier, std::string_view(reinterpret_cast<const char*>(donnees), taille));
    try {
        ClsInterface hud;
        hud.Liens.Icones = [] { return std::make_unique<IconesAbsentes>(); };
        hud.Init1(0, 1, *jeu.ecran);
        hud.Init2(*jeu.ecran, *ostra::Etat().Parametres);
    } catch (const ostra::ErreurFatale&) {
    }
    try {
        for (int16_t type = 0; type < 12; ++type) {
            ClsAffBouton feuille;
            feuille.Charger(type, type == 0 ? "Maison" : "");
            for (int16_t etat = 0; etat < 3; ++etat)
                for (int32_t colonne = 0; colonne < 3; ++colonne)
                    feuille.Afficher(100 * colonne, 200 * etat, colonne, etat, jeu.surface, true, colonne == 2, 0);
        }
    } catch (const ostra::ErreurFatale&) {
    }
    // The tooltip's box is drawn; its text goes to a surface that records it (drawing text needs a
    // running GUI application, which the box does not).
    ClsIntBouton bouton;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1020, 760}, std::pair{-5000, 9000}}) {
        bouton.Afficher_Info_Bulle(x, y, jeu.message, jeu.surface, true);
        bouton.InfoBulle = "Une bulle#de deux lignes";
        bouton.Afficher_Info_Bulle(x, y, jeu.message, jeu.enregistreuse, false);
        jeu.enregistreuse.Journal.Effacer();
        bouton.InfoBulle.clear();
    }
    RelireVide(jeu.fichier, "\\Donnees\\Boutons");
    return 0;
}
