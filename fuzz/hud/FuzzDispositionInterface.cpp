// The HUD's layout file and the interface section of a character file over any text: the input is
// Interface1024.ini, then a NUL, then the character file. The HUD is read and, when its layout is
// accepted, built; then the section is loaded into it and written back. A refused layout ends in the
// game's fatal error, which is the expected outcome; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "DossierFuzz.h"
#include "ReglesFuzz.h"
#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"
#include "hud/ClsInterface.h"
#include "hud/InterfacePerso.h"
#include "hud/widgets/IconesObjets.h"
#include "platform/display/Surface.h"
#include "render/devices/ClsPerEcran.h"

namespace fs = std::filesystem;

namespace {

struct IconesAbsentes : ostra::IconesObjets {
    void Charger(const ClsJeuParam&, bool) override {}
};

// The fixed part, once per process: the game's data with a stand-in for each generated picture, the
// rules, a 1024 × 768 screen.
struct Jeu {
    Jeu() {
        racine = CreerDossierFuzz("interface", "");
        // Every picture the build generates, each as one black pixel: the HUD only loads them here (the
        // layout is what is fuzzed, not the drawing), and copying full-size window skins for every
        // input would cost more than the rest. They never change: each is decoded once, then copied.
        const fs::path images = fs::path(OSTRA_FUZZ_DOSSIER_CONSTRUIT) / "Images";
        const std::string point = ostra::Surface(1, 1).EnBMP();
        for (const auto& entree : fs::recursive_directory_iterator(images)) {
            if (!entree.is_regular_file() || entree.path().extension() != ".bmp") continue;
            const fs::path cible = racine / "Images" / entree.path().lexically_relative(images);
            fs::create_directories(cible.parent_path());
            EcrireFichierFuzz(cible, point);
        }
        ostra::Surface::GarderImagesLues(true);
        auto etat = std::make_unique<EtatJeu>();
        ChargerReglesFuzz(*etat);
        etat->LargeurVue = 1024, etat->HauteurVue = 768;
        ostra::InstallerEtat(std::move(etat));
        ecran = std::make_unique<ClsPerEcran>();
        ecran->Width(1024);
        ecran->Height(768);
        disposition = racine / "Donnees" / "Interface1024.ini";
        perso = racine / "Persos" / "Fuzz.per";
    }
    fs::path racine;
    // The two files the input fills, their paths made once.
    fs::path disposition, perso;
    std::unique_ptr<ClsPerEcran> ecran;
};

// Empties the two files the input fills and has the settings cache read them so: what an input leaves
// parsed in the cache is released by the same run, and the fuzzer does not take a longer file than the
// last one's for a leak (a leak check runs the input again and scans the whole heap).
void Vider(const Jeu& jeu) {
    ClsFicINI& ini = *ostra::Etat().FichierIni;
    const std::string extension = ini.ExtensionFichierINI;
    EcrireFichierFuzz(jeu.disposition, "");
    EcrireFichierFuzz(jeu.perso, "");
    ini.Fichier = ini.Chemin + "Interface1024";
    ini.Section = "Interface";
    (void)ini.Parametre("AfficherCadre");
    ini.ExtensionFichierINI = ".per";
    ini.Fichier = "\\Persos\\Fuzz";
    (void)ini.Parametre("AfficherCadre");
    ini.ExtensionFichierINI = extension;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static Jeu jeu;
    std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const size_t nul = texte.find('\0');
    EcrireFichierFuzz(jeu.disposition, texte.substr(0, nul));
    EcrireFichierFuzz(jeu.perso, nul == std::string_view::npos ? "" : texte.substr(nul + 1));
    // The settings cache notices the two files just written; the others stay parsed.
    ClsInterface hud;
    hud.Liens.Icones = [] { return std::make_unique<IconesAbsentes>(); };
    try {
        hud.Init1(0, 1, *jeu.ecran);
        hud.Init2(*jeu.ecran, *ostra::Etat().Parametres);
    } catch (const ostra::ErreurFatale&) {
        Vider(jeu);
        return 0;
    }
    ClsFicINI& ini = *ostra::Etat().FichierIni;
    const std::string extension = ini.ExtensionFichierINI;
    ini.ExtensionFichierINI = ".per";
    ini.Fichier = "\\Persos\\Fuzz";
    ini.Section = "Interface";
    ostra::InterfacePerso::Charger_Interface(ini, hud, ostra::Etat().Parametres->NombreObjets);
    ostra::InterfacePerso::Sauvegarder_Interface(ini, hud, ostra::Etat().Parametres->NombreObjets);
    ini.ExtensionFichierINI = extension;
    Vider(jeu);
    return 0;
}
