#pragma once
// The random appearance a new character gets from the picture catalogues (the whole-character sheets
// and the appearance layers). The catalogues belong to the display side; the game model only asks
// through the game state's AffApparences, which the display plugs in at start-up. A game state without
// a display (tools, tests) has no pictures to draw from: its characters get none.
#include <cstdint>
#include <string>

class ClsJeuParam;
class ClsJeuPerso;

namespace ostra {

class ApparencesPersos {
public:
    virtual ~ApparencesPersos() = default;
    // Whole-character sheets: the name of a random picture file of a folder (below the images folder,
    // or the program folder when Absolu), and the sprite index of a picture (0 for none).
    virtual std::string Tirer_Apparence_Au_Hasard(const std::string& Dossier, const ClsJeuParam& Parametres,
                                                  bool Absolu) = 0;
    virtual int16_t Charger_Hero(const std::string& Fichier, bool Feminin) = 0;
    // Appearance layers: a random picture file for each category of the character's race, by sex,
    // then the catalogue index of each layer's file.
    virtual void Tirer_Apparence_Au_Hasard(ClsJeuPerso& Perso, const ClsJeuParam& Parametres) = 0;
    virtual void Definir_Indices(ClsJeuPerso& Perso) = 0;
};

class ApparencesSansAffichage : public ApparencesPersos {
public:
    std::string Tirer_Apparence_Au_Hasard(const std::string&, const ClsJeuParam&, bool) override { return {}; }
    int16_t Charger_Hero(const std::string&, bool) override { return 0; }
    void Tirer_Apparence_Au_Hasard(ClsJeuPerso&, const ClsJeuParam&) override {}
    void Definir_Indices(ClsJeuPerso&) override {}
};

}  // namespace ostra
