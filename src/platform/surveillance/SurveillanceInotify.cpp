#include "platform/surveillance/SurveillanceInotify.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "base/Erreurs.h"

namespace ostra {

namespace {

std::atomic<unsigned long> g_signaux{0};
static_assert(std::atomic<unsigned long>::is_always_lock_free, "the signal handler needs a lock-free counter");

void SurSignal(int) { g_signaux.fetch_add(1, std::memory_order_release); }

// Takes SIGIO for the watchers, unless another part of the program already handles it.
bool PrendreSignal(std::string& raison) {
    static const std::string resultat = [] {
        struct sigaction avant {};
        if (::sigaction(SIGIO, nullptr, &avant) != 0) return std::string("SIGIO : ") + std::strerror(errno);
        bool libre = !(avant.sa_flags & SA_SIGINFO) && (avant.sa_handler == SIG_DFL || avant.sa_handler == SIG_IGN);
        if (!libre) return std::string("SIGIO est déjà pris");
        struct sigaction sa {};
        sa.sa_handler = SurSignal;
        sa.sa_flags = SA_RESTART;
        sigemptyset(&sa.sa_mask);
        if (::sigaction(SIGIO, &sa, nullptr) != 0) return std::string("SIGIO : ") + std::strerror(errno);
        return std::string();
    }();
    raison = resultat;
    return resultat.empty();
}

constexpr uint32_t kEvenements = IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                 IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

}  // namespace

SurveillanceInotify::SurveillanceInotify() {
    std::string raison;
    if (!PrendreSignal(raison)) {
        Refuser(raison);
        return;
    }
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) {
        Refuser(std::string("inotify : ") + std::strerror(errno));
        return;
    }
    vu_ = g_signaux.load(std::memory_order_acquire);
    int drapeaux = ::fcntl(fd_, F_GETFL);
    if (::fcntl(fd_, F_SETOWN, ::getpid()) != 0 || drapeaux < 0 || ::fcntl(fd_, F_SETFL, drapeaux | O_ASYNC) != 0) {
        Refuser(std::string("inotify : ") + std::strerror(errno));
        ::close(fd_);
        fd_ = -1;
    }
}

SurveillanceInotify::~SurveillanceInotify() {
    if (fd_ >= 0) ::close(fd_);
}

void SurveillanceInotify::Refuser(const std::string& raison) {
    if (refusJournalise_) return;
    refusJournalise_ = true;
    Journaliser("Surveillance des dossiers impossible (" + raison +
                ") : les fichiers de réglages sont vérifiés à chaque lecture");
}

bool SurveillanceInotify::Surveiller(const std::filesystem::path& dossier) {
    if (fd_ < 0) return false;
    if (surveilles_.count(dossier)) return true;
    int wd = ::inotify_add_watch(fd_, dossier.c_str(), kEvenements);
    if (wd < 0) {
        // A missing folder is ordinary; anything else means this system cannot watch it.
        if (errno != ENOENT && errno != ENOTDIR) Refuser(dossier.string() + " : " + std::strerror(errno));
        return false;
    }
    // A second path to a folder already watched (through a link) would hear its changes under the
    // first path: its files are checked on every use instead.
    if (!dossiers_.emplace(wd, dossier).second) return false;
    surveilles_[dossier] = wd;
    return true;
}

bool SurveillanceInotify::ChangementsEnAttente() const {
    return fd_ >= 0 && g_signaux.load(std::memory_order_acquire) != vu_;
}

bool SurveillanceInotify::Relever(std::vector<Changement>& changements) {
    if (fd_ < 0) return true;
    // Counted before reading: a signal raised during the read is news for the next call.
    vu_ = g_signaux.load(std::memory_order_acquire);
    bool complet = true;
    alignas(inotify_event) char tampon[16384];
    for (;;) {
        ssize_t n = ::read(fd_, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t i = 0; i + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            inotify_event ev;
            std::memcpy(&ev, tampon + i, sizeof ev);
            const char* nom = tampon + i + sizeof(inotify_event);
            i += static_cast<ssize_t>(sizeof(inotify_event) + ev.len);
            if (ev.mask & IN_Q_OVERFLOW) {
                complet = false;
                continue;
            }
            auto it = dossiers_.find(ev.wd);
            if (it == dossiers_.end()) continue;  // a watch already dropped
            if (ev.mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                // The folder is gone or elsewhere: its path no longer names what is watched.
                const std::filesystem::path dossier = it->second;
                if (!(ev.mask & IN_IGNORED)) ::inotify_rm_watch(fd_, ev.wd);
                dossiers_.erase(it);
                for (auto s = surveilles_.begin(); s != surveilles_.end();) {
                    s = s->second == ev.wd ? surveilles_.erase(s) : std::next(s);
                }
                changements.push_back({dossier, std::string(), false});
                continue;
            }
            std::string entree = ev.len ? std::string(nom, ::strnlen(nom, ev.len)) : std::string();
            bool contenu = (ev.mask & (IN_MODIFY | IN_ATTRIB)) &&
                           !(ev.mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO));
            changements.push_back({it->second, std::move(entree), contenu});
        }
        // A read that left room for another event of the longest name emptied the queue: an event
        // queued since raised the signal again, and is read by the next call.
        if (static_cast<size_t>(n) + sizeof(inotify_event) + NAME_MAX + 1 <= sizeof tampon) break;
    }
    return complet;
}

namespace {
std::unique_ptr<SurveillanceDossiers>& Courante() {
    static std::unique_ptr<SurveillanceDossiers> s = std::make_unique<SurveillanceInotify>();
    return s;
}
}  // namespace

SurveillanceDossiers& Surveillance() { return *Courante(); }
void InstallerSurveillance(std::unique_ptr<SurveillanceDossiers> surveillance) {
    if (surveillance) Courante() = std::move(surveillance);
}

}  // namespace ostra
