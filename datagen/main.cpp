// datagen: writes the generated assets below a program folder.
//   datagen FOLDER            every kind
//   datagen FOLDER KIND...    only those kinds
//   datagen --list            the kinds
// A file whose bytes are already right is left alone, so its date does not change.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Fichiers.h"
#include "datagen/Generateurs.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--list") {
        for (const auto& g : datagen::Genres()) std::printf("%-10s %s\n", g.nom, g.description);
        return 0;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: datagen FOLDER [KIND...] | --list\n");
        return 2;
    }
    const fs::path racine = argv[1];
    std::vector<std::string> genres;
    for (int i = 2; i < argc; ++i) genres.emplace_back(argv[i]);
    if (genres.empty()) {
        for (const auto& g : datagen::Genres()) genres.emplace_back(g.nom);
    }

    int ecrits = 0, inchanges = 0;
    for (const auto& genre : genres) {
        auto fichiers = datagen::Generer(genre);
        if (fichiers.empty()) {
            std::fprintf(stderr, "datagen: unknown kind '%s'\n", genre.c_str());
            return 2;
        }
        for (const auto& f : fichiers) {
            fs::path cible = racine / fs::path(f.chemin);
            std::string actuel;
            if (ostra::LireFichier(cible, actuel) && actuel == f.octets) {
                ++inchanges;
                continue;
            }
            std::error_code ec;
            fs::create_directories(cible.parent_path(), ec);
            if (!ostra::EcrireFichierAtomique(cible, f.octets)) {
                std::fprintf(stderr, "datagen: cannot write %s\n", cible.string().c_str());
                return 1;
            }
            ++ecrits;
        }
    }
    std::printf("datagen: %d files written, %d unchanged\n", ecrits, inchanges);
    return 0;
}
