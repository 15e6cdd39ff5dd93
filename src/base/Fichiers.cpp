#include "base/Fichiers.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <system_error>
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

bool LireFichier(const fs::path& chemin, std::string& octets) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    std::error_code ec;
    if (fs::is_directory(chemin, ec)) return false;
    // One read of the size the file says it has, then whatever follows (a file still growing, or one
    // that tells no size).
    const std::uintmax_t annonce = fs::file_size(chemin, ec);
    octets.clear();
    if (!ec && annonce > 0 && annonce < (std::uintmax_t{1} << 31)) {
        octets.resize(static_cast<size_t>(annonce));
        f.read(octets.data(), static_cast<std::streamsize>(annonce));
        octets.resize(static_cast<size_t>(f.gcount()));
        if (f.bad()) return false;
        if (f.eof()) return true;
    }
    char tampon[65536];
    while (f.read(tampon, sizeof tampon) || f.gcount() > 0) octets.append(tampon, static_cast<size_t>(f.gcount()));
    return !f.bad();
}

bool EcrireFichierAtomique(const fs::path& chemin, std::string_view octets) {
    fs::path temporaire = chemin;
    temporaire += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream f(temporaire, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        f.flush();
        if (!f) {
            f.close();
            std::error_code ec;
            fs::remove(temporaire, ec);
            return false;
        }
    }
    std::error_code ec;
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
