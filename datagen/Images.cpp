// The pictures of the game, by family.
#include "datagen/ImagesDessins.h"

namespace datagen {

std::vector<FichierGenere> GenererImages() {
    std::vector<FichierGenere> fichiers;
    GenererTerrain(fichiers);
    GenererIcones(fichiers);
    GenererMonde(fichiers);
    GenererPersos(fichiers);
    GenererInterface(fichiers);
    return fichiers;
}

}  // namespace datagen
