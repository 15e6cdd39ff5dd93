#pragma once
// The program folder of a fuzz target: a temporary copy of the game's data folder with its own
// bootstrap file and language table, made once per process and removed when the process ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "base/Fichiers.h"

#include "TemporaireFuzz.h"

// nom: a word naming the target; suffixe: the language's key suffix.
inline std::filesystem::path CreerDossierFuzz(const std::string& nom, const std::string& suffixe) {
    namespace fs = std::filesystem;
    fs::path d = CreerDossierTemporaireFuzz(nom);
    fs::copy(fs::path(OSTRA_FUZZ_DOSSIER_JEU) / "Donnees", d / "Donnees", fs::copy_options::recursive);
    EcrireFichierFuzz(d / "Donnees.ini", "[Donnees]\nChemin=\\Donnees\\\nCheminModsOfficiels=\\Mods\\Officiels\\\n"
                                         "CheminMods=\\Mods\\Joueur\\\nJournalErreurActif=0\n");
    EcrireFichierFuzz(d / "Donnees/Langues.ini",
                      "[Langues]\nNombreLangues=1\nLangueChoisie=1\n[Langue_1]\nNom=Français\nDossier=Francais\\\n"
                      "Suffixe=" + suffixe + "\n");
    ostra::DefinirDossierProgramme(d);
    return d;
}
