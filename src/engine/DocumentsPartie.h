#pragma once
// What the game model asks of the document writer: whether the statistics of a game are recorded, and
// writing the statistics document of the game just ended. The writer of the documents (ModDocuments,
// above the model) implements it; the game state holds it, and without one no document is written.
#include <cstdint>
#include <string>
#include <vector>

namespace ostra {

// One recorded character's results over a game (gains are end minus start). The skill lists are
// indexed like the rules' families: special skills, resources, service skills (service j + 1), object
// skills (by object-skill number); the bestiary by race.
struct ResultatsPerso {
    std::string Nom;
    int32_t Frags[3] = {0, 0, 0};  // characters, houses, castles
    int32_t Morts = 0;
    double GainNiveau = 0;
    int16_t GainTresor = 0;
    int16_t GainCaracs[6] = {0, 0, 0, 0, 0, 0};  // life, energy, magic, morale, attack, defence
    std::vector<int16_t> GainSpeciales, GainRessources, GainServices, GainObjets;
    std::vector<int32_t> GainBestiaire;
};

class DocumentsPartie {
public:
    virtual ~DocumentsPartie() = default;
    // Whether the statistics of each game are recorded.
    virtual bool Definir_EnregistrerStastistiques() const = 0;
    // Writes the statistics of the game just ended, only when recording is on; never opens it. False
    // when nothing was written.
    virtual bool Creer_Document_Stastistiques(const std::vector<ResultatsPerso>& Resultats) = 0;
};

}  // namespace ostra
