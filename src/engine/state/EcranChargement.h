#pragma once
// The loading screen shown while a game is built: a picture, a progress percentage and a line of text.
// The engine window plugs its own in; until then (and in tests and tools) the game state keeps the
// headless one, which remembers what it was asked to show.
#include <cstdint>
#include <string>
#include <vector>

namespace ostra {

class EcranChargement {
public:
    virtual ~EcranChargement() = default;
    virtual void Afficher_Image_Chargement(int16_t Pourcentage, const std::string& Texte) = 0;
};

class EcranChargementMemoire : public EcranChargement {
public:
    struct Etape {
        int16_t Pourcentage = 0;
        std::string Texte;
    };
    void Afficher_Image_Chargement(int16_t Pourcentage, const std::string& Texte) override {
        // Only the last few steps are kept: a world build shows thousands.
        if (etapes.size() >= 4096) etapes.erase(etapes.begin(), etapes.begin() + 2048);
        etapes.push_back({Pourcentage, Texte});
    }
    std::vector<Etape> etapes;
};

}  // namespace ostra
