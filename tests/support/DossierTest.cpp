#include "DossierTest.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "base/Fichiers.h"

namespace fs = std::filesystem;

namespace {
std::atomic<int> g_compteur{0};
}

DossierTest::DossierTest(Contenu contenu) {
    racine_ = fs::temp_directory_path() /
              ("ostravane-test-" + std::to_string(::getpid()) + "-" + std::to_string(g_compteur++));
    fs::remove_all(racine_);
    fs::create_directories(racine_);
    if (contenu == Contenu::CopieDuJeu) {
        fs::copy(DossierDuJeu(), racine_, fs::copy_options::recursive);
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
