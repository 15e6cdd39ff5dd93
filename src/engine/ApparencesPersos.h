#pragma once
// The random appearance a new character gets from the picture catalogues (the whole-character sheets
// and the appearance layers). The catalogues belong to the display side; the game model only asks
// through the game state's AffApparences. Until the display side plugs its own in, asking is a loud
// fault of this build.
#include <cstdint>
#include <string>

#include "base/Erreurs.h"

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

class ApparencesPersosNonConstruites : public ApparencesPersos {
public:
    std::string Tirer_Apparence_Au_Hasard(const std::string&, const ClsJeuParam&, bool) override {
        PasEncoreConstruit("ClsAffPerso::Tirer_Apparence_Au_Hasard", "the character picture catalogue of the display");
    }
    int16_t Charger_Hero(const std::string&, bool) override {
        PasEncoreConstruit("ClsAffPerso::Charger_Hero", "the character picture catalogue of the display");
    }
    void Tirer_Apparence_Au_Hasard(ClsJeuPerso&, const ClsJeuParam&) override {
        PasEncoreConstruit("ClsAffApparence::Tirer_Apparence_Au_Hasard", "the appearance catalogue of the display");
    }
    void Definir_Indices(ClsJeuPerso&) override {
        PasEncoreConstruit("ClsAffApparence::Definir_Indices", "the appearance catalogue of the display");
    }
};

}  // namespace ostra
