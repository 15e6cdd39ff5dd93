#pragma once
// The display's answer to the game model's requests for character looks: whole-character sheets from
// the sprite catalogue, layered looks from the appearance catalogue.
#include "engine/state/ApparencesPersos.h"

class ClsAffPerso;
class ClsAffApparence;

class ApparencesAffichage : public ostra::ApparencesPersos {
public:
    ApparencesAffichage(ClsAffPerso& perso, ClsAffApparence& apparence) : perso_(perso), apparence_(apparence) {}
    std::string Tirer_Apparence_Au_Hasard(const std::string& Dossier, const ClsJeuParam& Parametres, bool Absolu) override;
    int16_t Charger_Hero(const std::string& Fichier, bool Feminin) override;
    void Tirer_Apparence_Au_Hasard(ClsJeuPerso& Perso, const ClsJeuParam& Parametres) override;
    void Definir_Indices(ClsJeuPerso& Perso) override;

private:
    ClsAffPerso& perso_;
    ClsAffApparence& apparence_;
};
