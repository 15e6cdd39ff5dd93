#include "ai/ClsJeuIA3.h"

#include <cstring>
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
    // Each end found by the C library's search for LF, then for a CR before it.
    const std::string& t = decode.texte;
    const char* const d = t.data();
    const size_t n = t.size();
    texte_.reserve(n + n / 8 + 2);
    size_t debut = 0;
    while (debut < n) {
        const size_t reste = n - debut;
        const auto* lf = static_cast<const char*>(std::memchr(d + debut, '\n', reste));
        const size_t avantLf = lf ? static_cast<size_t>(lf - (d + debut)) : reste;
        const auto* cr = static_cast<const char*>(std::memchr(d + debut, '\r', avantLf));
        const size_t fin = cr ? static_cast<size_t>(cr - d) : debut + avantLf;
        texte_.append(d + debut, fin - debut);
        texte_ += "\r\n";
        if (fin == n) break;
        debut = fin + 1;
        if (d[fin] == '\r' && debut < n && d[debut] == '\n') ++debut;
    }
}

void ClsJeuIA3::SetScriptText(std::string Texte) {
    texte_ = std::move(Texte);
    erreur_.clear();
}
