/*
 * Maps a genre name to the function that makes its files, by walking one static table and running
 * the first entry that matches.
 */
#include "datagen/Generateurs.h"

namespace datagen {

const std::vector<Genre>& Genres() {
    static const std::vector<Genre> genres = {
        {"sons", "sound effects (WAV)", &GenererSons},
        {"musiques", "music of the nine categories (MIDI)", &GenererMusiques},
        {"images", "every picture the game draws (BMP)", &GenererImages},
        {"cartes", "the predefined maps' pictures (BMP)", &GenererCartes},
        {"scenarios", "the previews of the single scenarios (BMP)", &GenererApercusScenarios},
    };
    return genres;
}

std::vector<FichierGenere> Generer(std::string_view genre) {
    for (const auto& g : Genres()) {
        if (genre == g.nom) return g.generer();
    }
    // An unknown name gives an empty list, not an error.
    return {};
}

}  // namespace datagen
