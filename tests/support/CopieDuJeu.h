#pragma once
// Copies the built program folder for a test or a test tool.
// - The program itself is left out: the built executable beside the data is the largest file there
//   by far (hundreds of megabytes with debugging information) and nothing starts it from a copy.
// - The generated pictures (.bmp below Images/, nine tenths of the data) are hard links when the
//   file system allows: the game writes files only by writing a new file and renaming it over the
//   old one, and DossierTest::Ecrire replaces a linked file before writing it, so a link is never written
//   through. Anything else is copied, so what a test writes never reaches the built folder.
#include <filesystem>
#include <string>
#include <system_error>

namespace ostra::essai {

inline bool EstLeProgramme(const std::filesystem::directory_entry& e) {
    std::error_code ec;
    if (!e.is_regular_file(ec) || ec) return false;
    const auto droits = e.status(ec).permissions();
    return !ec && (droits & std::filesystem::perms::owner_exec) != std::filesystem::perms::none;
}

namespace detail {

inline void CopierArbre(const std::filesystem::path& source, const std::filesystem::path& cible, bool lier) {
    namespace fs = std::filesystem;
    fs::create_directories(cible);
    for (const fs::directory_entry& e : fs::directory_iterator(source)) {
        const fs::path vers = cible / e.path().filename();
        if (e.is_directory()) {
            CopierArbre(e.path(), vers, lier);
            continue;
        }
        if (lier && e.is_regular_file() && e.path().extension() == ".bmp") {
            std::error_code ec;
            fs::create_hard_link(e.path(), vers, ec);
            if (!ec) continue;
        }
        fs::copy(e.path(), vers);
    }
}

}  // namespace detail

inline void CopierLeDossierDuJeu(const std::filesystem::path& source, const std::filesystem::path& cible) {
    namespace fs = std::filesystem;
    fs::create_directories(cible);
    for (const fs::directory_entry& e : fs::directory_iterator(source)) {
        if (EstLeProgramme(e)) continue;
        const fs::path vers = cible / e.path().filename();
        if (e.is_directory()) {
            detail::CopierArbre(e.path(), vers, e.path().filename() == "Images");
        } else {
            fs::copy(e.path(), vers);
        }
    }
}

}  // namespace ostra::essai
