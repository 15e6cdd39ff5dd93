#include "base/Fichiers.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>
#include <dirent.h>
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
    // Every name twice, as read then folded (folding keeps the length), in one buffer; the entries
    // sorted by folded name, the first read keeping a clash. Read again in place, so that a folder
    // that changes often (a file saved in it by rename) is listed again without new storage.
    struct Nom {
        uint32_t reel;
        uint32_t plie;
        uint32_t taille;
    };
    std::string texte;
    std::vector<Nom> noms;
    std::string_view Reel(const Nom& n) const { return std::string_view(texte).substr(n.reel, n.taille); }
    std::string_view Plie(const Nom& n) const { return std::string_view(texte).substr(n.plie, n.taille); }
};
// By the folder's path as written (the paths asked are built the same way each time).
std::unordered_map<std::string, ListeDossier> g_listes;
// The program folder's identity when it was set, to tell that it still names the same folder.
dev_t g_appareil = 0;
ino_t g_inode = 0;
bool g_identifie = false;

// Appends a part to a path as `/=` would: with a separator unless the path is empty or ends with one.
void Joindre(std::string& chemin, std::string_view partie) {
    if (!chemin.empty() && chemin.back() != '/') chemin += '/';
    chemin.append(partie);
}

// Reads the folder's entries into `liste` (its storage kept).
void Lister(const std::string& dossier, ListeDossier& liste) {
    liste.texte.clear();
    liste.noms.clear();
    // Read with getdents64 into a buffer kept for the purpose: opendir allocates 32 kB for each listing.
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    alignas(8) static char tampon[32768];
    static std::string plie;
    for (;;) {
        const ssize_t lus = ::getdents64(fd, tampon, sizeof tampon);
        if (lus < 0 && errno == EINTR) continue;
        if (lus <= 0) break;
        for (size_t pos = 0; pos + offsetof(dirent64, d_name) < static_cast<size_t>(lus);) {
            const auto* e = reinterpret_cast<const dirent64*>(tampon + pos);
            if (e->d_reclen == 0) break;
            pos += e->d_reclen;
            const std::string_view n(e->d_name, ::strnlen(e->d_name, e->d_reclen - offsetof(dirent64, d_name)));
            if (n == "." || n == "..") continue;
            Replier(n, plie);
            const auto reel = static_cast<uint32_t>(liste.texte.size());
            liste.texte.append(n).append(plie);
            liste.noms.push_back({reel, static_cast<uint32_t>(reel + n.size()), static_cast<uint32_t>(n.size())});
        }
    }
    ::close(fd);
    const auto avant = [&liste](const ListeDossier::Nom& a, const ListeDossier::Nom& b) {
        return liste.Plie(a) < liste.Plie(b);
    };
    std::stable_sort(liste.noms.begin(), liste.noms.end(), avant);
    liste.noms.erase(std::unique(liste.noms.begin(), liste.noms.end(),
                                 [&liste](const ListeDossier::Nom& a, const ListeDossier::Nom& b) {
                                     return liste.Plie(a) == liste.Plie(b);
                                 }),
                     liste.noms.end());
}

// The real name of `nom` in `dossier` (valid until the next call), and whether that entry is a link
// (or could not be asked). `dossierVu` receives the folder's own attributes (links followed). Paths
// are built as text: a std::filesystem::path allocates a list of its parts at every join.
const std::string* Trouver(const std::string& dossier, std::string_view nom, bool& lien, struct stat& dossierVu) {
    lien = true;
    struct stat& st = dossierVu;
    if (::stat(dossier.c_str(), &st) != 0) return nullptr;
    auto& liste = g_listes[dossier];
    static std::string plie, entree, reel;
    Replier(nom, plie);
    auto chercher = [&]() -> const std::string* {
        auto it = std::lower_bound(liste.noms.begin(), liste.noms.end(), std::string_view(plie),
                                   [&liste](const ListeDossier::Nom& n, std::string_view v) { return liste.Plie(n) < v; });
        if (it == liste.noms.end() || liste.Plie(*it) != plie) return nullptr;
        reel.assign(liste.Reel(*it));
        entree.assign(dossier);
        Joindre(entree, reel);
        return &reel;
    };
    struct stat vu {};
    bool meme = liste.date.tv_sec == st.st_mtim.tv_sec && liste.date.tv_nsec == st.st_mtim.tv_nsec &&
                liste.appareil == st.st_dev && liste.inode == st.st_ino;
    if (meme && !liste.noms.empty()) {
        // Times are coarse: an entry renamed within the same tick leaves the time as it was.
        const std::string* r = chercher();
        if (r && ::lstat(entree.c_str(), &vu) == 0) {
            lien = S_ISLNK(vu.st_mode);
            return r;
        }
    }
    liste.date = st.st_mtim;
    liste.appareil = st.st_dev;
    liste.inode = st.st_ino;
    Lister(dossier, liste);
    const std::string* r = chercher();
    if (r && ::lstat(entree.c_str(), &vu) == 0) lien = S_ISLNK(vu.st_mode);
    return r;
}
}  // namespace

void DefinirDossierProgramme(const fs::path& dossier) {
    std::error_code ec;
    g_dossier = fs::absolute(dossier, ec);
    g_dossierCanonique = fs::weakly_canonical(g_dossier, ec);
    struct stat st {};
    g_identifie = !ec && ::stat(g_dossierCanonique.c_str(), &st) == 0;
    g_appareil = st.st_dev;
    g_inode = st.st_ino;
    g_listes.clear();
}

const fs::path& DossierProgramme() { return g_dossier; }

const fs::path* DossierProgrammeCanonique() {
    if (!g_identifie) return nullptr;
    struct stat st {};
    if (::stat(g_dossier.c_str(), &st) != 0 || st.st_dev != g_appareil || st.st_ino != g_inode) return nullptr;
    return &g_dossierCanonique;
}

std::optional<fs::path> ResoudreChemin(std::string_view chemin) {
    if (chemin.find('\0') != std::string_view::npos) return std::nullopt;
    static std::vector<std::string_view> parties;
    parties.clear();
    for (size_t debut = 0; debut < chemin.size();) {
        size_t fin = chemin.find_first_of("\\/", debut);
        if (fin == std::string_view::npos) fin = chemin.size();
        if (fin > debut) parties.push_back(chemin.substr(debut, fin - debut));
        debut = fin + 1;
    }
    for (const auto p : parties) {
        if (p == ".." || p.find(':') != std::string_view::npos) return std::nullopt;
    }

    std::string resultat = g_dossier.native();
    bool existe = true;
    // Every part found, none of them a link, below the program folder as it was set: the path then
    // stays inside without asking the system for its canonical form (two system calls per folder of
    // the whole path, for each of the hundreds of files a screen loads).
    bool sansLien = g_identifie;
    bool racineVue = false;
    for (const auto p : parties) {
        if (p == ".") continue;
        if (existe) {
            bool lien = true;
            struct stat dossier {};
            const std::string* vrai = Trouver(resultat, p, lien, dossier);
            if (!racineVue) {
                racineVue = true;
                sansLien = sansLien && dossier.st_dev == g_appareil && dossier.st_ino == g_inode;
            }
            if (vrai) {
                sansLien = sansLien && !lien;
                Joindre(resultat, *vrai);
                continue;
            }
            existe = false;
        }
        sansLien = false;
        Joindre(resultat, p);
    }
    if (sansLien && racineVue) return fs::path(std::move(resultat));
    fs::path complet(std::move(resultat));
    std::error_code ec;
    fs::path canonique = fs::weakly_canonical(complet, ec);
    if (ec) return std::nullopt;
    auto [a, b] = std::mismatch(g_dossierCanonique.begin(), g_dossierCanonique.end(), canonique.begin(), canonique.end());
    if (a != g_dossierCanonique.end()) return std::nullopt;
    return complet;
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

namespace {

// The temporary file of a write of `chemin` by this process.
std::string NomTemporaire(const fs::path& chemin) { return chemin.native() + ".tmp" + std::to_string(::getpid()); }

// The process number a temporary's name ends with, after `debut` (the target's name + ".tmp"): digits
// only, as std::to_string writes a process number (no sign, no leading zero); 0 for another name.
pid_t ProcessusTemporaire(std::string_view nom, std::string_view debut) {
    if (nom.size() <= debut.size() || nom.substr(0, debut.size()) != debut) return 0;
    const std::string_view chiffres = nom.substr(debut.size());
    if (chiffres.size() > 9 || chiffres.front() == '0') return 0;
    pid_t pid = 0;
    for (const char c : chiffres) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

std::function<int(EtapeEcriture, const fs::path&)> g_panne;

// The error number a step was made to fail with (0: none), set in errno.
int Panne(EtapeEcriture etape, const fs::path& chemin) {
    const int erreur = g_panne ? g_panne(etape, chemin) : 0;
    if (erreur != 0) errno = erreur;
    return erreur;
}

}  // namespace

void EffacerTemporairesAbandonnes(const fs::path& chemin) {
    const std::string debut = chemin.filename().native() + ".tmp";
    if (debut.size() == 4) return;
    const fs::path dossier = chemin.parent_path();
    const std::string nomDossier = dossier.empty() ? std::string(".") : dossier.native();
    DIR* d = ::opendir(nomDossier.c_str());
    if (!d) return;
    const pid_t moi = ::getpid();
    std::string entree;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view nom(e->d_name);
        const pid_t pid = ProcessusTemporaire(nom, debut);
        // A process that still runs (this one, or one of another user: EPERM) may be writing it.
        if (pid <= 0 || pid == moi || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        entree.assign(nomDossier).append("/").append(nom);
        struct stat st {};
        if (::lstat(entree.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        ::unlink(entree.c_str());
    }
    ::closedir(d);
}

namespace {

std::optional<fs::path> Temporaire(const fs::path& chemin, std::string_view octets, Ecriture ecriture) {
    EffacerTemporairesAbandonnes(chemin);
    if (Panne(EtapeEcriture::Temporaire, chemin) != 0) return std::nullopt;
    std::string temporaire = NomTemporaire(chemin);
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return std::nullopt;
    bool ok = true;
    for (size_t ecrits = 0; ok && ecrits < octets.size();) {
        const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) ecrits += static_cast<size_t>(n);
    }
    // The data reaches the disk before the name does: a power cut after the rename must not leave
    // the target empty or in part.
    if (ok && ecriture == Ecriture::Durable) {
        int r;
        while ((r = ::fsync(fd)) != 0 && errno == EINTR) {
        }
        ok = r == 0;
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temporaire.c_str());
        return std::nullopt;
    }
    return fs::path(std::move(temporaire));
}

}  // namespace

std::optional<fs::path> EcrireTemporaire(const fs::path& chemin, std::string_view octets) {
    return Temporaire(chemin, octets, Ecriture::Durable);
}

bool RemplacerPar(const fs::path& temporaire, const fs::path& chemin) {
    if (Panne(EtapeEcriture::Renommage, chemin) == 0 && ::rename(temporaire.c_str(), chemin.c_str()) == 0) return true;
    ::unlink(temporaire.c_str());
    return false;
}

bool EffacerFichier(const fs::path& chemin) {
    if (Panne(EtapeEcriture::Effacement, chemin) != 0) return false;
    return ::unlink(chemin.c_str()) == 0 || errno == ENOENT;
}

bool SynchroniserDossier(const fs::path& dossier) {
    const fs::path lieu = dossier.empty() ? fs::path(".") : dossier;
    const int fd = ::open(lieu.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    int r = Panne(EtapeEcriture::Dossier, lieu) != 0 ? -1 : 0;
    if (r == 0) {
        while ((r = ::fsync(fd)) != 0 && errno == EINTR) {
        }
    }
    const int erreur = errno;
    ::close(fd);
    // These say that this file system does not flush a folder, not that the flush was lost.
    return r == 0 || erreur == EINVAL || erreur == EROFS || erreur == ENOTSUP;
}

void InjecterPanneEcriture(std::function<int(EtapeEcriture, const fs::path&)> panne) { g_panne = std::move(panne); }

bool EcrireFichierAtomique(const fs::path& chemin, std::string_view octets, Ecriture ecriture) {
    const auto temporaire = Temporaire(chemin, octets, ecriture);
    if (!temporaire || !RemplacerPar(*temporaire, chemin)) return false;
    if (ecriture == Ecriture::Durable) SynchroniserDossier(chemin.parent_path());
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
