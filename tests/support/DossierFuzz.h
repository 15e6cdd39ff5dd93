#pragma once
// The program folder of a fuzz target: a temporary copy of the game's data folder with its own
// bootstrap file and language table, made once per process and removed when the process ends.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <fcntl.h>
#include <unistd.h>

#include "base/Fichiers.h"

#include "TemporaireFuzz.h"

// Written with the system's calls: a stream's buffer of its own was a large block to allocate and
// free for every input. The folders are made when the file cannot be opened for want of them.
inline void EcrireFichierFuzz(const std::filesystem::path& chemin, std::string_view octets) {
    int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 && errno == ENOENT) {
        std::filesystem::create_directories(chemin.parent_path());
        fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    }
    if (fd < 0) return;
    for (size_t ecrits = 0; ecrits < octets.size();) {
        const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        ecrits += static_cast<size_t>(n);
    }
    ::close(fd);
}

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
