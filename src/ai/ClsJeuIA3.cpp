#include "ai/ClsJeuIA3.h"

#include <system_error>

#include "base/Encodage.h"
#include "base/Fichiers.h"

void ClsJeuIA3::SetScriptFile(const std::filesystem::path& Filename) {
    texte_.clear();
    erreur_.clear();
    std::error_code ec;
    const uintmax_t taille = std::filesystem::file_size(Filename, ec);
    if (ec) {
        erreur_ = "fichier illisible";
        return;
    }
    if (taille > kTailleMax) {
        erreur_ = "fichier trop grand (plus de " + std::to_string(kTailleMax / 1024) + " Kio)";
        return;
    }
    std::string octets;
    if (!ostra::LireFichier(Filename, octets)) {
        erreur_ = "fichier illisible";
        return;
    }
    for (const std::string& ligne : ostra::DecouperLignes(ostra::Decoder(octets).texte)) {
        texte_ += ligne;
        texte_ += "\r\n";
    }
}

void ClsJeuIA3::SetScriptText(std::string Texte) {
    texte_ = std::move(Texte);
    erreur_.clear();
}
