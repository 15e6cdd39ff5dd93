// A map's castle-position file of arbitrary bytes (the information file a player may write by hand
// beside a map), read by the castle load of a map whose castle picture holds three castles. The load
// must give castles within the game's limits, from the file when it names every position, else from
// the picture, and never crash nor reach outside a table. The rules are loaded once per process and
// stay parsed in the settings cache, which hears of each rewrite of the file; the castles made by a
// run and the file's parsed copy go at its end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "DossierFuzz.h"
#include "ReglesFuzz.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/JournalMuet.h"
#include "base/Octets.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuCartes.h"
#include "world/state/ClsJeuMonde.h"

namespace {

// An 8 × 4 picture of 24 bits, white at three pixels.
std::string ImageChateaux() {
    std::string s = "BM";
    ostra::EcrireLE32(s, 54 + 8 * 4 * 3);
    ostra::EcrireLE32(s, 0);
    ostra::EcrireLE32(s, 54);
    ostra::EcrireLE32(s, 40);
    ostra::EcrireLE32(s, 8);
    ostra::EcrireLE32(s, 4);
    ostra::EcrireLE16(s, 1);
    ostra::EcrireLE16(s, 24);
    for (int i = 0; i < 6; ++i) ostra::EcrireLE32(s, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool blanc = (x == 1 && y == 0) || (x == 6 && y == 2) || (x == 3 && y == 3);
            s.append(3, blanc ? '\xff' : '\0');
        }
    return s;
}

std::filesystem::path dossierCarte;

void Preparer() {
    static const bool fait = [] {
        const auto d = CreerDossierFuzz("chateaux", "");
        dossierCarte = d / "Cartes" / "Fuzz";
        std::filesystem::create_directories(dossierCarte);
        EcrireFichierFuzz(dossierCarte / "Chateaux.bmp", ImageChateaux());
        auto& e = ostra::Etat();
        ChargerReglesFuzz(e);
        const std::string dossierLangue = e.FichierIni->Chemin + e.Langue->Dossier();
        e.Monde = std::make_unique<ClsJeuMonde>(*e.FichierIni, dossierLangue + "Terrain");
        e.Cartes = std::make_unique<ClsJeuCartes>(e.FichierIni->Chemin);
        e.Cartes->DerniereCarte = "Fuzz";
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
        ostra::RendreJournalMuet(true);
        return true;
    }();
    (void)fait;
}

// Empties the information file and has the settings cache read it so: what an input leaves parsed is
// released by the same run (libFuzzer takes a run that ends with more blocks than it found for a leak,
// and runs it again with a scan of the whole heap), where emptying the whole cache made every run
// find, watch and parse the rules' own files again.
void Vider() {
    auto& e = ostra::Etat();
    EcrireFichierFuzz(dossierCarte / "Informations.ini", "");
    ClsFicINI ini(ClsFicINI::Journal::Garder);
    ini.Fichier = e.Cartes->Chemin + e.Cartes->DerniereCarte + "\\Informations";
    ini.Section = "Chateaux";
    (void)ini.Parametre("NombreChateaux");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Preparer();
    auto& e = ostra::Etat();
    EcrireFichierFuzz(dossierCarte / "Informations.ini", std::string_view(reinterpret_cast<const char*>(donnees), taille));
    ostra::Hasard::Reinitialiser();
    const bool lu = e.Cartes->Charger_Chateaux(*e.Monde, e.Chateaux);
    if (!lu || e.Chateaux.Nombre() < 1 || e.Chateaux.Nombre() > ostra::NombreMaxElements) std::abort();
    (void)e.Cartes->Definir_Nombre_Chateaux();
    e.Chateaux.Effacer();
    Vider();
    return 0;
}
