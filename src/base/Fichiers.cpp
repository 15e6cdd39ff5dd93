#include "base/Fichiers.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <map>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Valeurs.h"

namespace fs = std::filesystem;

namespace ostra {
namespace {
fs::path g_dossier;
fs::path g_dossierCanonique;

// Listing of one folder, folded name -> real name, kept while the folder's modification time holds
// and the path still names the same folder (another one renamed in its place may share its time).
struct ListeDossier {
    struct timespec date {};
    dev_t appareil = 0;
    ino_t inode = 0;
    std::map<std::string, std::string> noms;
};
std::map<fs::path, ListeDossier> g_listes;

std::optional<std::string> Trouver(const fs::path& dossier, const std::string& nom) {
    struct stat st {};
    if (::stat(dossier.c_str(), &st) != 0) return std::nullopt;
    auto& liste = g_listes[dossier];
    auto chercher = [&]() -> std::optional<std::string> {
        auto it = liste.noms.find(Replier(nom));
        if (it == liste.noms.end()) return std::nullopt;
        return it->second;
    };
    bool meme = liste.date.tv_sec == st.st_mtim.tv_sec && liste.date.tv_nsec == st.st_mtim.tv_nsec &&
                liste.appareil == st.st_dev && liste.inode == st.st_ino;
    if (meme && !liste.noms.empty()) {
        // Times are coarse: an entry renamed within the same tick leaves the time as it was.
        struct stat entree {};
        auto r = chercher();
        if (r && ::lstat((dossier / *r).c_str(), &entree) == 0) return r;
    }
    liste.noms.clear();
    liste.date = st.st_mtim;
    liste.appareil = st.st_dev;
    liste.inode = st.st_ino;
    std::error_code ec;
    for (auto it = fs::directory_iterator(dossier, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string n = it->path().filename().string();
        liste.noms.emplace(Replier(n), n);  // the first in folded order keeps a clash
    }
    return chercher();
}
}  // namespace

void DefinirDossierProgramme(const fs::path& dossier) {
    std::error_code ec;
    g_dossier = fs::absolute(dossier, ec);
    g_dossierCanonique = fs::weakly_canonical(g_dossier, ec);
    g_listes.clear();
}

const fs::path& DossierProgramme() { return g_dossier; }

std::optional<fs::path> ResoudreChemin(std::string_view chemin) {
    if (chemin.find('\0') != std::string_view::npos) return std::nullopt;
    std::vector<std::string> parties;
    std::string partie;
    for (char c : chemin) {
        if (c == '\\' || c == '/') {
            if (!partie.empty()) parties.push_back(std::move(partie));
            partie.clear();
        } else {
            partie += c;
        }
    }
    if (!partie.empty()) parties.push_back(std::move(partie));

    fs::path resultat = g_dossier;
    bool existe = true;
    for (const auto& p : parties) {
        if (p == ".") continue;
        if (p == ".." || p.find(':') != std::string::npos) return std::nullopt;
        if (existe) {
            if (auto vrai = Trouver(resultat, p)) {
                resultat /= *vrai;
                continue;
            }
            existe = false;
        }
        resultat /= p;
    }
    std::error_code ec;
    fs::path canonique = fs::weakly_canonical(resultat, ec);
    if (ec) return std::nullopt;
    auto [a, b] = std::mismatch(g_dossierCanonique.begin(), g_dossierCanonique.end(), canonique.begin(), canonique.end());
    if (a != g_dossierCanonique.end()) return std::nullopt;
    return resultat;
}

bool NomFichierSur(std::string_view nom) {
    if (nom.empty() || nom == "." || nom == "..") return false;
    for (char c : nom) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

// The files are read and written with the system's calls: a stream adds a buffer of its own to each
// file opened, and the calls to know its size.
bool LireFichier(const fs::path& chemin, std::string& octets) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // One read of the size the file says it has, then whatever follows (a file still growing, or one
    // that tells no size).
    octets.clear();
    size_t lus = 0;
    const auto lire = [&](size_t jusqua) {
        while (lus < jusqua) {
            const ssize_t n = ::read(fd, octets.data() + lus, jusqua - lus);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return n == 0;
            lus += static_cast<size_t>(n);
        }
        return true;
    };
    bool ok = true;
    bool fin = false;
    if (S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size < (off_t{1} << 31)) {
        const auto annonce = static_cast<size_t>(st.st_size);
        octets.resize(annonce);
        ok = lire(annonce);
        fin = lus < annonce;
    }
    octets.resize(lus);
    // What follows goes through a buffer of the stack: most files end where they said.
    char tampon[16384];
    while (ok && !fin) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        ok = n >= 0;
        fin = n <= 0;
        if (n > 0) octets.append(tampon, static_cast<size_t>(n));
    }
    ::close(fd);
    return ok;
}

bool EcrireFichierAtomique(const fs::path& chemin, std::string_view octets) {
    fs::path temporaire = chemin;
    temporaire += ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t ecrits = 0; ok && ecrits < octets.size();) {
        const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) ecrits += static_cast<size_t>(n);
    }
    ::close(fd);
    std::error_code ec;
    if (!ok) {
        fs::remove(temporaire, ec);
        return false;
    }
    fs::rename(temporaire, chemin, ec);
    if (ec) {
        fs::remove(temporaire, ec);
        return false;
    }
    return true;
}

std::vector<std::string> ListerDossier(const fs::path& dossier) {
    std::vector<std::string> noms;
    std::error_code ec;
    for (auto it = fs::directory_iterator(dossier, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        noms.push_back(it->path().filename().string());
    }
    std::sort(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) {
        auto fa = Replier(a), fb = Replier(b);
        return fa != fb ? fa < fb : a < b;
    });
    return noms;
}

}  // namespace ostra
