#include "DossierTest.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <sys/stat.h>
#include <unistd.h>

#include "CopieDuJeu.h"
#include "base/Fichiers.h"

namespace fs = std::filesystem;

namespace {
std::atomic<int> g_compteur{0};
std::atomic<bool> g_balaye{false};

constexpr std::string_view kPrefixe = "ostravane-test-";

// A process that ends without its destructors (a death test's child, a crash, a killed run) leaves its
// folders behind: the first folder of each process removes those whose process no longer exists.
void BalayerLesRestes() {
    std::error_code ec;
    for (fs::directory_iterator it(fs::temp_directory_path(), ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nom = it->path().filename().string();
        if (nom.rfind(kPrefixe, 0) != 0) continue;
        const auto tiret = nom.find('-', kPrefixe.size());
        if (tiret == std::string::npos) continue;
        const long pid = std::strtol(nom.substr(kPrefixe.size(), tiret - kPrefixe.size()).c_str(), nullptr, 10);
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code ignore;
        fs::remove_all(it->path(), ignore);
    }
}

// Copying the program folder (some 400 files and 90 folders) and removing it again was most of what
// a test did on a virtual machine's disk. A copy serves the process's next test when its test left it
// as it found it, or changed only files of it in place (as a test's preparation does), which are then
// copied again. Each entry's inode, size and times are noted when the copy is made: writing a file,
// replacing it, changing its rights, adding or removing an entry anywhere (its folder's times change)
// all show. A hard-linked picture shares its inode with the built one, whose status time other
// processes' links change: its contents are judged by inode, size and modification time.
struct EtatEntree {
    std::string relatif;
    ino_t inode;
    off_t taille;
    timespec modif;
    timespec statut;
    bool lien;
    bool dossier;
};

bool MemeInstant(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
bool Avant(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

std::optional<EtatEntree> Noter(const fs::path& racine, const std::string& relatif) {
    struct stat st {};
    if (::lstat((relatif.empty() ? racine : racine / relatif).c_str(), &st) != 0) return std::nullopt;
    return EtatEntree{relatif,      st.st_ino,
                      st.st_size,   st.st_mtim,
                      st.st_ctim,   S_ISREG(st.st_mode) && st.st_nlink > 1,
                      S_ISDIR(st.st_mode)};
}

std::vector<EtatEntree> NoterLaCopie(const fs::path& racine) {
    std::vector<EtatEntree> etat;
    if (auto e = Noter(racine, "")) etat.push_back(*e);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(racine)) {
        const std::string& chemin = e.path().native();
        if (auto n = Noter(racine, chemin.substr(racine.native().size() + 1))) etat.push_back(*n);
    }
    // By path: a folder before what it holds, and the same order however the folder lists them.
    std::sort(etat.begin(), etat.end(), [](const EtatEntree& a, const EtatEntree& b) { return a.relatif < b.relatif; });
    return etat;
}

bool Inchangee(const EtatEntree& avant, const std::optional<EtatEntree>& maintenant) {
    return maintenant && maintenant->inode == avant.inode && maintenant->taille == avant.taille &&
           MemeInstant(maintenant->modif, avant.modif) && maintenant->lien == avant.lien &&
           maintenant->dossier == avant.dossier && (avant.lien || MemeInstant(maintenant->statut, avant.statut));
}

bool Intacte(const fs::path& racine, const std::vector<EtatEntree>& etat) {
    for (const EtatEntree& avant : etat) {
        if (!Inchangee(avant, Noter(racine, avant.relatif))) return false;
    }
    return true;
}

// Brings the copy back to what was noted: entries added since are removed, and what was changed,
// replaced or removed is made again from the built folder (a picture as a link). False when that
// fails; the copy is then removed.
bool Reparer(const fs::path& racine, std::vector<EtatEntree>& etat) {
    std::unordered_set<std::string> notes;  // filled when a folder changed
    const fs::path source = DossierTest::DossierDuJeu();
    std::error_code ec;
    std::vector<size_t> refaits;
    for (size_t i = 0; i < etat.size(); ++i) {
        const EtatEntree& avant = etat[i];
        const auto maintenant = Noter(racine, avant.relatif);
        if (Inchangee(avant, maintenant)) continue;
        const fs::path chemin = avant.relatif.empty() ? racine : racine / avant.relatif;
        if (avant.dossier) {
            if (!maintenant || !maintenant->dossier) {
                fs::remove_all(chemin, ec);
                if (!fs::create_directory(chemin, ec) || ec) return false;
            }
            // Its entries that were not there.
            if (notes.empty()) {
                for (const EtatEntree& e : etat) notes.insert(e.relatif);
            }
            std::vector<fs::path> ajouts;
            for (fs::directory_iterator it(chemin, ec), fin; !ec && it != fin; it.increment(ec)) {
                const std::string relatif = it->path().native().substr(racine.native().size() + 1);
                if (!notes.contains(relatif)) ajouts.push_back(it->path());
            }
            if (ec) return false;
            for (const fs::path& a : ajouts) {
                if (fs::remove_all(a, ec) == static_cast<std::uintmax_t>(-1) || ec) return false;
            }
            continue;
        }
        if (maintenant) fs::remove_all(chemin, ec);
        if (ec) return false;
        refaits.push_back(i);
        if (avant.lien) {
            fs::create_hard_link(source / avant.relatif, chemin, ec);
            if (!ec) continue;
            ec.clear();
        }
        if (!fs::copy_file(source / avant.relatif, chemin, ec) || ec) return false;
    }
    // Noted again: what was made again has new inodes and times, and the folders whose entries
    // changed have new times.
    for (size_t i : refaits) {
        auto maintenant = Noter(racine, etat[i].relatif);
        if (!maintenant) return false;
        etat[i] = *maintenant;
    }
    for (EtatEntree& e : etat) {
        if (!e.dossier) continue;
        auto maintenant = Noter(racine, e.relatif);
        if (!maintenant || !maintenant->dossier) return false;
        e = *maintenant;
    }
    return true;
}

// The file system stamps times from a coarse clock: a write made within the same tick as the copy
// (or its repair) could keep the noted times. Waiting for the next tick makes any later change show.
void AttendreLeTopSuivant(const std::vector<EtatEntree>& etat) {
    timespec dernier{0, 0};
    for (const EtatEntree& e : etat) {
        if (Avant(dernier, e.modif)) dernier = e.modif;
        if (!e.lien && Avant(dernier, e.statut)) dernier = e.statut;
    }
    for (;;) {
        timespec grossier{}, fin{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &grossier);
        ::clock_gettime(CLOCK_REALTIME, &fin);
        if (Avant(dernier, grossier) && Avant(dernier, fin)) return;
        const timespec pause{0, 500'000};
        ::nanosleep(&pause, nullptr);
    }
}

struct CopieTenue {
    fs::path racine;
    std::vector<EtatEntree> etat;
};

// The copy kept for the next test, removed when the process that made it ends.
struct Reserve {
    std::mutex verrou;
    std::optional<CopieTenue> copie;
    pid_t proprietaire = ::getpid();
    ~Reserve() {
        if (copie && ::getpid() == proprietaire) {
            std::error_code ec;
            fs::remove_all(copie->racine, ec);
        }
    }
};
Reserve g_reserve;

// The kept copy, checked again (a death test's child may have used it), ready for a test.
std::optional<CopieTenue> PrendreLaReserve() {
    std::optional<CopieTenue> copie;
    {
        std::lock_guard<std::mutex> l(g_reserve.verrou);
        if (::getpid() != g_reserve.proprietaire) return std::nullopt;
        copie.swap(g_reserve.copie);
    }
    if (copie && !Intacte(copie->racine, copie->etat)) {
        std::error_code ec;
        fs::remove_all(copie->racine, ec);
        copie.reset();
    }
    if (copie) AttendreLeTopSuivant(copie->etat);
    return copie;
}

// Keeps the copy for the next test, repaired; false when it cannot be, one is kept already or this
// is not the process that keeps them.
bool GarderEnReserve(const fs::path& racine, std::vector<EtatEntree>& etat) {
    {
        std::lock_guard<std::mutex> l(g_reserve.verrou);
        if (::getpid() != g_reserve.proprietaire || g_reserve.copie) return false;
    }
    // Called from a destructor: a failure of any kind only means the copy is removed.
    try {
        if (!Reparer(racine, etat)) return false;
    } catch (...) {
        return false;
    }
    std::lock_guard<std::mutex> l(g_reserve.verrou);
    if (g_reserve.copie) return false;
    g_reserve.copie = CopieTenue{racine, std::move(etat)};
    return true;
}
}  // namespace

struct DossierTest::Etat {
    std::vector<EtatEntree> entrees;
};

DossierTest::DossierTest(Contenu contenu) {
    if (!g_balaye.exchange(true)) BalayerLesRestes();
    if (contenu == Contenu::CopieDuJeu) {
        if (auto reprise = PrendreLaReserve()) {
            racine_ = std::move(reprise->racine);
            etat_ = std::make_unique<Etat>(Etat{std::move(reprise->etat)});
            ostra::DefinirDossierProgramme(racine_);
            return;
        }
    }
    racine_ = fs::temp_directory_path() /
              (std::string(kPrefixe) + std::to_string(::getpid()) + "-" + std::to_string(g_compteur++));
    fs::remove_all(racine_);
    try {
        fs::create_directories(racine_);
        if (contenu == Contenu::CopieDuJeu) {
            ostra::essai::CopierLeDossierDuJeu(DossierDuJeu(), racine_);
            etat_ = std::make_unique<Etat>(Etat{NoterLaCopie(racine_)});
            AttendreLeTopSuivant(etat_->entrees);
        }
    } catch (...) {
        std::error_code ec;
        fs::remove_all(racine_, ec);
        throw;
    }
    ostra::DefinirDossierProgramme(racine_);
}

DossierTest::~DossierTest() {
    if (etat_ && GarderEnReserve(racine_, etat_->entrees)) return;
    std::error_code ec;
    fs::remove_all(racine_, ec);
}

void DossierTest::Ecrire(std::string_view relatif, std::string_view octets) const {
    fs::path p = racine_ / fs::path(std::string(relatif));
    fs::create_directories(p.parent_path());
    // A copied picture is a link to the built one: it is replaced by a file of its own, never written
    // through. Other files are written in place, as a player's editor would.
    std::error_code ec;
    if (fs::hard_link_count(p, ec) > 1 && !ec) fs::remove(p, ec);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

std::string DossierTest::Lire(std::string_view relatif) const {
    std::string s;
    ostra::LireFichier(racine_ / fs::path(std::string(relatif)), s);
    return s;
}

bool DossierTest::Existe(std::string_view relatif) const { return fs::exists(racine_ / fs::path(std::string(relatif))); }

fs::path DossierTest::DossierDuJeu() {
    const char* d = std::getenv("OSTRA_PROGRAM_DIR");
    if (!d) throw std::runtime_error("OSTRA_PROGRAM_DIR is not set: run the tests through CTest");
    return d;
}

fs::path DossierTest::DossierSources() {
    const char* d = std::getenv("OSTRA_SOURCE_DIR");
    if (!d) throw std::runtime_error("OSTRA_SOURCE_DIR is not set: run the tests through CTest");
    return d;
}
