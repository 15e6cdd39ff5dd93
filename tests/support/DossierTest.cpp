#include "DossierTest.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <csignal>
#include <cerrno>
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
}  // namespace

DossierTest::DossierTest(Contenu contenu) {
    if (!g_balaye.exchange(true)) BalayerLesRestes();
    racine_ = fs::temp_directory_path() /
              (std::string(kPrefixe) + std::to_string(::getpid()) + "-" + std::to_string(g_compteur++));
    fs::remove_all(racine_);
    try {
        fs::create_directories(racine_);
        if (contenu == Contenu::CopieDuJeu) ostra::essai::CopierLeDossierDuJeu(DossierDuJeu(), racine_);
    } catch (...) {
        std::error_code ec;
        fs::remove_all(racine_, ec);
        throw;
    }
    ostra::DefinirDossierProgramme(racine_);
}

DossierTest::~DossierTest() {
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
