// A character file of arbitrary bytes read into a character: it must be read or refused with the
// game's invalid-file message, never crash nor reach outside a table. A character read is the round
// trip's start: the team and treasure writes (the roster's, which keep the file's form) leave it
// reading as the same character, with the team and treasures written; written back, the file must
// read again, never refused, as the same character (each real as the file writes it), and a second
// save of it writes the same bytes: the game never writes a file it would refuse, nor one that reads
// as another character. The rules and a new character are
// made once per process: each input reads into a copy of that character, with the generator in its
// first state, so that a crash replays from its input alone. The log is muted: every file refused is
// logged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DossierFuzz.h"
#include "ReglesFuzz.h"
#include "ai/ClsJeuIA3.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Fichiers.h"
#include "base/JournalMuet.h"
#include "characters/ClsJeuNoms.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/EtatJeu.h"
#include "saves/ModSavPerso.h"
#include "saves/ModSavPersoInterne.h"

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

// What the character section gives a character, as text: the fields a read sets, each real as the file
// writes it.
std::string Empreinte(const ClsJeuPerso& p) {
    std::string t;
    const auto champ = [&t](const std::string& v) { t.append(v).push_back('|'); };
    const auto reel = [&champ](double x) { champ(ModSavPerso::EcrireReelFichier(x)); };
    champ(std::to_string(p.Race));
    champ(p.Feminin ? "F" : "M");
    champ(std::to_string(p.NumeroFief));
    champ(p.ChoisirApparence ? "1" : "0");
    champ(p.FichierApparence);
    for (int16_t k = 0; k < p.Nombre_ApparenceBase(); ++k) champ(p.Definir_FichierApparenceBase(k));
    champ(p.ChoisirIA ? "1" : "0");
    champ(p.FichierIA);
    champ(p.ChoisirIAScript ? "1" : "0");
    champ(p.FichierIAScript);
    champ(std::to_string(p.Attitude));
    champ(std::to_string(p.Formation));
    for (double x : {p.ExpVie, p.ExpEnergie, p.ExpMagie, p.ExpMoral, p.ExpAttaque, p.ExpDefense}) reel(x);
    for (int16_t k = 0; k < p.Nombre_CompetencesSpeciales(); ++k) reel(p.Definir_ExpSpeciales(k));
    for (int16_t k = 0; k < p.Nombre_CompetencesRessources(); ++k) reel(p.Definir_ExpRessources(k));
    for (int16_t k = 0; k < p.Nombre_CompetencesServices(); ++k) reel(p.Definir_ExpServices(k));
    for (int16_t k = 0; k < p.Nombre_CompetencesObjets(); ++k) reel(p.Definir_ExpObjets(k));
    for (int16_t k = 0; k < p.Nombre_de_lignes_du_bestiaire(); ++k) champ(std::to_string(p.Definir_Bestiaire(k)));
    return t;
}

[[noreturn]] void Echec(const char* quoi, const std::string& avant, const std::string& apres) {
    std::fprintf(stderr, "round trip: %s\n--- before\n%s\n--- after\n%s\n", quoi, avant.c_str(), apres.c_str());
    std::abort();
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
        const std::string lu = Empreinte(perso);
        std::vector<bool> talents, talentsRelus;
        ModSavPerso::Lire_Talents(perso, talents);
        // The roster's writes: the team it reads, then every treasure switched and switched back. Each
        // rewrites its own lines only, and the file still reads as the same character.
        ClsJeuPerso& relu = Copie(persoRelu);
        const auto memePerso = [&](const char* apres) {
            Copie(relu);
            if (!ModSavPerso::Charger_Perso("Fuzz", relu)) Echec(apres, lu, "refused");
            if (Empreinte(relu) != lu) Echec(apres, lu, Empreinte(relu));
        };
        const int32_t equipe = ModSavPerso::Lire_Equipe("Fuzz");
        if (equipe >= INT16_MIN && equipe <= INT16_MAX) {
            ModSavPerso::Ecrire_Equipe("Fuzz", static_cast<int16_t>(equipe));
            memePerso("after the team write");
        }
        std::vector<bool> inverses(talents.size());
        for (size_t k = 0; k < talents.size(); ++k) inverses[k] = !talents[k];
        std::vector<bool> ecrits = inverses;
        ModSavPerso::Ecrire_Talents(perso, ecrits);
        for (size_t k = 0; k + 1 < talents.size(); ++k)
            if (ecrits[k] != inverses[k]) Echec("the treasures written read otherwise", lu, std::to_string(k));
        memePerso("after the treasure write");
        ecrits = talents;
        ModSavPerso::Ecrire_Talents(perso, ecrits);
        memePerso("after the treasures written back");
        if (!ModSavPerso::Sauvegarder_Perso(perso)) Echec("the save of a file read was refused", lu, "");
        std::string ecrit;
        ostra::LireFichier(fichier, ecrit);
        if (!ModSavPerso::Charger_Perso("Fuzz", relu)) Echec("the file the game wrote is refused", lu, ecrit);
        if (Empreinte(relu) != lu) Echec("the file the game wrote reads as another character", lu, Empreinte(relu));
        ModSavPerso::Lire_Talents(relu, talentsRelus);
        if (talentsRelus != talents) Echec("the treasures changed", lu, ecrit);
        // Saved again, the same bytes: the first save wrote the file whole.
        if (!ModSavPerso::Sauvegarder_Perso(relu)) Echec("the second save was refused", lu, ecrit);
        std::string reecrit;
        ostra::LireFichier(fichier, reecrit);
        if (reecrit != ecrit) Echec("a second save wrote other bytes", ecrit, reecrit);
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
