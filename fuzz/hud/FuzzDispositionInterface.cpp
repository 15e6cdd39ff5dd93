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
#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/DossiersImages.h"
#include "engine/EtatJeu.h"
#include "hud/ClsInterface.h"
#include "hud/IconesObjets.h"
#include "hud/InterfacePerso.h"
#include "platform/display/Surface.h"
#include "render/devices/ClsPerEcran.h"

namespace fs = std::filesystem;

namespace {

struct DossiersIgnores : ostra::DossiersImages {
    void Ajouter_Dossier(const std::string&) override {}
};
struct IconesAbsentes : ostra::IconesObjets {
    void Charger(const ClsJeuParam&, bool) override {}
};

// The fixed part, once per process: the game's data with its generated pictures (each decoded once),
// the rules, a 1024 × 768 screen.
struct Jeu {
    Jeu() {
        racine = CreerDossierFuzz("interface", "");
        fs::copy(fs::path(OSTRA_FUZZ_DOSSIER_CONSTRUIT) / "Images", racine / "Images", fs::copy_options::recursive);
        // The pictures never change here: each is decoded once, then copied.
        ostra::Surface::GarderImagesLues(true);
        auto etat = std::make_unique<EtatJeu>();
        etat->FichierIni = std::make_unique<ClsFicINI>();
        etat->Langue = std::make_unique<ClsLangues>(*etat->FichierIni);
        etat->Parametres = std::make_unique<ClsJeuParam>(*etat->FichierIni, *etat->Langue);
        static DossiersIgnores persos, apparences;
        etat->Parametres->Definir_ReglagesObjets({[] { return true; }, [] { return true; }});
        etat->Parametres->Definir_DossiersImages(&persos, &apparences);
        for (int16_t e = 0; e <= 8; ++e) etat->Parametres->Init(e);
        etat->LargeurVue = 1024, etat->HauteurVue = 768;
        ostra::InstallerEtat(std::move(etat));
        ostra::FabriqueIconesObjets() = [] { return std::make_unique<IconesAbsentes>(); };
        ecran = std::make_unique<ClsPerEcran>();
        ecran->Width(1024);
        ecran->Height(768);
    }
    fs::path racine;
    std::unique_ptr<ClsPerEcran> ecran;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static Jeu jeu;
    std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const size_t nul = texte.find('\0');
    EcrireFichierFuzz(jeu.racine / "Donnees" / "Interface1024.ini", texte.substr(0, nul));
    EcrireFichierFuzz(jeu.racine / "Persos" / "Fuzz.per", nul == std::string_view::npos ? "" : texte.substr(nul + 1));
    // The settings cache notices the two files just written; the others stay parsed.
    ClsInterface hud;
    try {
        hud.Init1(0, 1, *jeu.ecran);
        hud.Init2(*jeu.ecran, *ostra::Etat().Parametres);
    } catch (const ostra::ErreurFatale&) {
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
    return 0;
}
