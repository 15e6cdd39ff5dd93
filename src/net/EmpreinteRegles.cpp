/*
 * Reduces the rules files to one 64-bit number by passing a single running hash, by reference,
 * through three folders in turn. Each file accepted on the way down adds its folded relative path,
 * its size and its bytes. The hash is chained, so the order of folders and files counts as much as
 * their content.
 */
#include "net/EmpreinteRegles.h"

#include <filesystem>
#include <string>
#include <vector>

#include "base/Fichiers.h"
#include "base/Octets.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"

namespace ostra::net {

namespace {

namespace fs = std::filesystem;

bool FichierDeRegles(const std::string& nomReplie) {
    for (std::string_view prefixe : {"parametres_", "competences_", "services.", "tresors."}) {
        if (nomReplie.rfind(prefixe, 0) == 0) return true;
    }
    return false;
}

// Every regular file below the folder (through ListerDossier's sorted order), with its path relative
// to the program folder, folded.
void Parcourir(const fs::path& dossier, const std::string& relatif, bool tous, uint64_t& h, int profondeur) {
    // The starting folder is depth 0, so files up to eight folders below it count and deeper ones
    // are left out.
    if (profondeur > 8) return;
    for (const auto& nom : ListerDossier(dossier)) {
        if (nom.empty() || nom[0] == '.') continue;
        const fs::path chemin = dossier / nom;
        std::error_code ec;
        // symlink_status looks at the link itself, so links are skipped and cannot lead the walk
        // round in a loop.
        const auto etat = fs::symlink_status(chemin, ec);
        if (ec || fs::is_symlink(etat)) continue;
        const std::string sousRelatif = relatif + "/" + Replier(nom);
        if (fs::is_directory(etat)) {
            Parcourir(chemin, sousRelatif, tous, h, profondeur + 1);
        } else if (fs::is_regular_file(etat) && (tous || FichierDeRegles(Replier(nom)))) {
            std::string octets;
            if (!LireFichier(chemin, octets)) continue;
            std::string entete = sousRelatif;
            // The size fixes where the content ends; without it, bytes could pass between one
            // file's content and the next file's path unnoticed.
            EcrireLE64(entete, octets.size());
            h = Fnv1a(entete, h);
            h = Fnv1a(octets, h);
        }
    }
}

void Dossier(std::string_view chemin, bool tous, uint64_t& h) {
    if (chemin.empty()) return;
    auto d = ResoudreChemin(chemin);
    if (!d || !fs::is_directory(*d)) return;
    // Mixed in only once the folder is known to exist: a missing one leaves h as it was.
    h = Fnv1a(tous ? "mods" : "donnees", h);
    Parcourir(*d, "", tous, h, 0);
}

}  // namespace

uint64_t Fnv1a(std::string_view octets, uint64_t h) {
    for (unsigned char c : octets) {
        // The unsigned char matters: a signed 0xE9 would also flip the upper 56 bits.
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

uint64_t EmpreinteRegles(const ClsFicINI& ini) {
    uint64_t h = Fnv1a("regles");
    Dossier(ini.Chemin, false, h);
    Dossier(ini.CheminModsOfficiels, true, h);
    Dossier(ini.CheminMods, true, h);
    return h;
}

}  // namespace ostra::net
