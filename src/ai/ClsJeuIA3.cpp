#include "ai/ClsJeuIA3.h"

#include <cstring>
#include <system_error>

#include "base/Encodage.h"
#include "base/Fichiers.h"
#include "base/Lignes.h"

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
    // Kept from one read to the next with their storage: a character's AI state reads its file each
    // time it is reset.
    static thread_local std::string octets;
    static thread_local ostra::TexteDecode decode;
    if (!ostra::LireFichier(Filename, octets)) {
        erreur_ = "fichier illisible";
        return;
    }
    ostra::Decoder(octets, decode);
    // Every line followed by CR LF: each line end (LF, CR LF or a lone CR) becomes CR LF, and a last
    // line without an end gets one.
    const std::string& t = decode.texte;
    texte_.reserve(t.size() + t.size() / 8 + 2);
    ostra::PourChaqueLigne(t, [this](std::string_view ligne) {
        texte_.append(ligne);
        texte_ += "\r\n";
    });
}

void ClsJeuIA3::SetScriptText(std::string Texte) {
    texte_ = std::move(Texte);
    erreur_.clear();
}
