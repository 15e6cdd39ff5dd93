// The world-save settings over any text: the input is the language folder's SavMonde.ini. A small
// world is saved under a name with the folder, extensions and labels the file gives, then loaded back
// from that folder as the saved-games list loads it, and its files deleted. A save the game reports
// as made must load back; nothing may escape. The log is muted: refused saves are logged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "CacheFuzz.h"
#include "MondeTest.h"
#include "TemporaireFuzz.h"
#include "base/Erreurs.h"
#include "base/JournalMuet.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"
#include "saves/ModSAVMonde.h"

namespace {

struct Monde {
    Monde() {
        // The test folders are made in the temporary folder the environment names.
        ::setenv("TMPDIR", DossierTemporaireFuzz().c_str(), 1);
        ostra::RendreJournalMuet(true);
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
        monde = std::make_unique<MondeTest>(12, 8);
        const int32_t f0 = monde->Fief(), f1 = monde->Fief();
        const int32_t a = monde->Perso(0, 64, 64, f0);
        monde->Perso(0, 96, 64, f1);
        auto& e = monde->Etat();
        e.Persos(a).Nom = "Aldric";
        e.NumeroPersoJoueur = a;
        fichier = monde->Dossier().Racine() / "Donnees" / "Francais" / "SavMonde.ini";
    }
    std::unique_ptr<MondeTest> monde;
    std::filesystem::path fichier;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static Monde monde;
    Monde* m = &monde;
    EcrireFichierFuzz(m->fichier, std::string_view(reinterpret_cast<const char*>(donnees), taille));
    ModSAVMonde::Charger_Parametres();
    const auto& r = ModSAVMonde::Parametres_SavMonde();
    (void)ModSAVMonde::Texte_Informations(46369, 60330.5);
    if (ModSAVMonde::Sauvegarder_Monde("Fuzz") && !ModSAVMonde::Charger_Monde("Fuzz" + r.ExtensionFichiersMonde)) std::abort();
    ModSAVMonde::Supprimer_Monde("Fuzz", false);
    RelireVide(m->fichier, "\\Donnees\\Francais\\SavMonde");
    return 0;
}
