// A character file of arbitrary bytes read into a character: it must be read or refused with the
// game's invalid-file message, never crash nor reach outside a table; a character read is written
// back and read again. The rules and a new character are made once per process: each input reads
// into a copy of that character, with the generator in its first state, so that a crash replays from
// its input alone. The log is muted: every file refused is logged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "DossierFuzz.h"
#include "ReglesFuzz.h"
#include "ai/ClsJeuIA3.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/JournalMuet.h"
#include "characters/ClsJeuNoms.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"
#include "saves/ModSavPerso.h"

namespace {

// A new character as the game makes one, for player 1.
const ClsJeuPerso& Nouveau() {
    static const ClsJeuPerso modele = [] {
        ClsJeuPerso p;
        p.Joueur = 1;
        ostra::Hasard::Reinitialiser();
        p.Init(0, *ostra::Etat().Parametres);
        return p;
    }();
    return modele;
}

// The new character copied over `p`, with an AI state of its own as a new one has. The two
// characters a run reads into live as long as the process: copied over, their lists keep their
// storage, where a new copy made some hundred allocations and freed them again at the end of the run.
ClsJeuPerso& Copie(ClsJeuPerso& p) {
    p = Nouveau();
    p.JeuIA3 = std::make_shared<ClsJeuIA3>();
    return p;
}

const std::filesystem::path& Preparer() {
    static const std::filesystem::path dossier = [] {
        auto d = CreerDossierFuzz("fichier-perso", "");
        ostra::RendreJournalMuet(true);
        auto& e = ostra::Etat();
        ChargerReglesFuzz(e);
        e.Noms = std::make_unique<ClsJeuNoms>(e.FichierIni->Chemin);
        ModSavPerso::Charger_Parametres();
        Nouveau();
        return d;
    }();
    return dossier;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static const std::filesystem::path fichier = Preparer() / "Sauvegardes" / "Personnages" / "Fuzz.ini";
    EcrireFichierFuzz(fichier, std::string_view(reinterpret_cast<const char*>(donnees), taille));
    // The settings cache notices the file just written; the rules' files stay parsed.
    ostra::Hasard::Reinitialiser();
    static ClsJeuPerso persoLu, persoRelu;
    ClsJeuPerso& perso = Copie(persoLu);
    if (ModSavPerso::Charger_Perso("Fuzz", perso)) {
        ModSavPerso::Sauvegarder_Perso(perso);
        ClsJeuPerso& relu = Copie(persoRelu);
        ModSavPerso::Charger_Perso("Fuzz", relu);
        std::vector<bool> talents;
        ModSavPerso::Lire_Talents(relu, talents);
        ModSavPerso::Appliquer_Talents(relu);
    }
    ModSavPerso::Lire_Equipe("Fuzz");
    ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
    // The file emptied and read so: the cache holds the same thing after a run as before it, and
    // libFuzzer does not take a run that leaves a longer parsed file than the last one's for a leak
    // (a leak check runs the input again and scans the whole heap).
    EcrireFichierFuzz(fichier, "");
    ModSavPerso::Lire_Equipe("Fuzz");
    return 0;
}
