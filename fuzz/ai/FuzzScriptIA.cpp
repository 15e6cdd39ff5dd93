// An AI script made of the input, run for a character of a small world made once per process (it
// changes from one input to the next, as a game would): the file read, the host reset, "Me", "Cible"
// and "Jeu" added, "Jouer" run, and the character's decision going on without the script when it
// fails. Whatever the script calls, nothing may read outside the world and no run may be left open.
// Parts of the game not built yet end with their loud error, which is expected here.
// The world's program folder lies in memory when the machine offers it: replacing a file on a disk
// file system flushes it, and each input is a file written. The log is muted: a script refused or
// failed is logged, which is most inputs.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "MondeTest.h"
#include "TemporaireFuzz.h"
#include "ai/ModIA.h"
#include "base/Erreurs.h"
#include "base/JournalMuet.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/NombresFlottants.h"
#include "platform/script/ClsScriptControl.h"

namespace {

MondeTest& Monde() {
    static const auto m = [] {
        // The test folders are made in the temporary folder the environment names.
        ::setenv("TMPDIR", DossierTemporaireFuzz().c_str(), 1);
        ostra::RendreJournalMuet(true);
        auto w = std::make_unique<MondeTest>(20, 15);
        const int32_t f = w->Fief();
        const int32_t f2 = w->Fief();
        const int32_t a = w->Perso(0, 64, 64, f);
        const int32_t b = w->Perso(0, 300, 300, f2);
        w->Etat().AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();
        w->Maison(b, 1, 200, 380);
        w->Gisement(0, 500, 300);
        auto& p = w->Etat().Persos(a);
        p.IA = true;
        p.Parole = true;
        p.IndicePerso = b;
        p.ChoisirIAScript = true;
        p.FichierIAScript = "fuzz.vbs";
        ModIA::Initialiser_IA();
        // A shorter leash than the game's keeps each input quick.
        w->Etat().IA.ScriptIA->DefinirBudget(20000);
        return w;
    }();
    return *m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    MondeTest& m = Monde();
    static const std::filesystem::path fichier = m.Dossier().Racine() / "IAScripts" / "fuzz.vbs";
    EcrireFichierFuzz(fichier, std::string_view(reinterpret_cast<const char*>(donnees), taille));
    ModIA::Initialiser_IA_Perso(0);
    ModIA::Executer_IA_Perso(0, false);
    if (m.Etat().IA.ScriptEnCours != -1) std::abort();
    return 0;
}
