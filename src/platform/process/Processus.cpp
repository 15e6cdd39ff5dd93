#include "platform/process/Processus.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ostra {
namespace {

bool EstExecutable(const std::string& chemin) {
    struct stat s {};
    return ::stat(chemin.c_str(), &s) == 0 && S_ISREG(s.st_mode) && ::access(chemin.c_str(), X_OK) == 0;
}

}  // namespace

std::string TrouverProgramme(const std::string& nom) {
    if (nom.empty()) return "";
    if (nom.find('/') != std::string::npos) return EstExecutable(nom) ? nom : "";
    const char* path = std::getenv("PATH");
    std::string chemins = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t debut = 0;
    while (debut <= chemins.size()) {
        size_t fin = chemins.find(':', debut);
        if (fin == std::string::npos) fin = chemins.size();
        // An empty entry of PATH is the current folder.
        const std::string candidat = (fin > debut ? chemins.substr(debut, fin - debut) : std::string(".")) + "/" + nom;
        if (EstExecutable(candidat)) return candidat;
        debut = fin + 1;
    }
    return "";
}

int LancerProgramme(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments[0].empty()) return EINVAL;
    // Everything the children need is prepared here: between fork and exec only system calls run.
    const std::string programme = TrouverProgramme(arguments[0]);
    if (programme.empty()) return ENOENT;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through the pipe; a successful exec closes it.
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return errno;
    const pid_t enfant = ::fork();
    if (enfant < 0) {
        int e = errno;
        ::close(tube[0]);
        ::close(tube[1]);
        return e;
    }
    if (enfant == 0) {
        // The intermediate child leaves at once, so the program is adopted by init and never
        // becomes a zombie of the game.
        ::close(tube[0]);
        ::setsid();
        const pid_t petit = ::fork();
        if (petit == 0) {
            ::execve(programme.c_str(), argv.data(), environ);
            int e = errno;
            [[maybe_unused]] auto n = ::write(tube[1], &e, sizeof e);
            ::_exit(127);
        }
        if (petit < 0) {
            int e = errno;
            [[maybe_unused]] auto n = ::write(tube[1], &e, sizeof e);
        }
        ::_exit(0);
    }
    ::close(tube[1]);
    int statut = 0;
    while (::waitpid(enfant, &statut, 0) < 0 && errno == EINTR) {
    }
    int erreur = 0;
    ssize_t lu;
    do {
        lu = ::read(tube[0], &erreur, sizeof erreur);
    } while (lu < 0 && errno == EINTR);
    ::close(tube[0]);
    return lu == static_cast<ssize_t>(sizeof erreur) ? erreur : 0;
}

}  // namespace ostra
