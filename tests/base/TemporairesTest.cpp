// Atomic writes: what reaches the disk before the rename (the file's data, then the folder), and the
// temporary files of writers that are gone, removed when their file is next written or read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DossierTest.h"
#include "base/Fichiers.h"

namespace fs = std::filesystem;

namespace {
// What this program flushed, in order: the path of each descriptor given to fsync.
std::vector<std::string> g_synchronises;
}  // namespace

// Every flush of the program comes here first (the executable's own definition wins), is noted,
// then made.
extern "C" int fsync(int fd) {
    char chemin[4096];
    const std::string lien = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(lien.c_str(), chemin, sizeof chemin - 1);
    g_synchronises.emplace_back(chemin, n > 0 ? static_cast<size_t>(n) : 0);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

using namespace ostra;

// The number of a process that has ended (and been waited for).
pid_t ProcessusTermine() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    return pid;
}

TEST(Temporaires, ADurableWriteFlushesTheDataBeforeTheRenameAndTheFolderAfter) {
    DossierTest d;
    const fs::path f = d.Racine() / "Monde.sav";
    const fs::path dossier = fs::canonical(d.Racine());
    const std::string temporaire = (dossier / "Monde.sav.tmp").string() + std::to_string(::getpid());
    g_synchronises.clear();
    ASSERT_TRUE(EcrireFichierAtomique(f, "donnees"));
    // The temporary is flushed under its own name, so before it is renamed; then the folder.
    EXPECT_EQ(g_synchronises, (std::vector<std::string>{temporaire, dossier.string()}));
    EXPECT_EQ(d.Lire("Monde.sav"), "donnees");

    g_synchronises.clear();
    ASSERT_TRUE(EcrireFichierAtomique(f, "reglages", Ecriture::Rapide));
    EXPECT_TRUE(g_synchronises.empty());
    EXPECT_EQ(d.Lire("Monde.sav"), "reglages");
}

TEST(Temporaires, OnlyOurTemporariesOfGoneWritersAreRemoved) {
    DossierTest d;
    const std::string mort = std::to_string(ProcessusTermine());
    // Another process that runs: the one that started this program.
    const std::string vivant = std::to_string(::getppid());
    struct Cas {
        std::string nom;
        bool dossier;  // a folder of that name
        bool efface;
    };
    const Cas cas[] = {
        {"Perso.ini.tmp" + mort, false, true},
        {"perso.ini.tmp" + mort, false, false},   // another file's, case aside
        {"Perso.ini.tmp" + vivant, false, false},  // a writer still at work
        {"Perso.ini.tmp1", false, false},          // the first process runs for as long as the system
        {"Perso.ini.tmp0" + mort, false, false},   // no process number is written so
        {"Perso.ini.tmp" + mort + "x", false, false},
        {"Perso.ini.tmp-" + mort, false, false},
        {"Perso.ini.tmp", false, false},
        {"Perso.ini.tmp" + mort + "00000000000", false, false},  // beyond any process number
        {"Autre.ini.tmp" + mort, false, false},
        {"APerso.ini.tmp" + mort, false, false},
        {"Perso.ini", false, false},
        {"Perso.ini.bak", false, false},
        {"Perso.ini.tmp" + std::to_string(ProcessusTermine()), true, false},  // a folder is never ours
    };
    const auto preparer = [&] {
        for (const auto& c : cas) {
            if (c.dossier) fs::create_directories(d.Racine() / c.nom / "dedans");
            else d.Ecrire(c.nom, "reste");
        }
    };
    const auto verifier = [&](const char* quand) {
        for (const auto& c : cas) EXPECT_EQ(fs::exists(d.Racine() / c.nom), !c.efface) << quand << " " << c.nom;
    };
    preparer();
    EffacerTemporairesAbandonnes(d.Racine() / "Perso.ini");
    verifier("lecture");
    // A link to a file is not ours either.
    fs::create_symlink(d.Racine() / "Perso.ini", d.Racine() / ("Perso.ini.tmp" + mort));
    EffacerTemporairesAbandonnes(d.Racine() / "Perso.ini");
    EXPECT_TRUE(fs::is_symlink(d.Racine() / ("Perso.ini.tmp" + mort)));
    fs::remove(d.Racine() / ("Perso.ini.tmp" + mort));

    // A write clears them first, and leaves no temporary of its own.
    preparer();
    ASSERT_TRUE(EcrireFichierAtomique(d.Racine() / "Perso.ini", "neuf", Ecriture::Rapide));
    verifier("écriture");
    EXPECT_EQ(d.Lire("Perso.ini"), "neuf");
    EXPECT_EQ(d.Lire("Perso.ini.tmp" + vivant), "reste");
}

}  // namespace
