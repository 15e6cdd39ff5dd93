#pragma once
// One character of the world: a player's character, a character or monster driven by the AI, a
// summoned creature or a projectile in flight. Characters live in the game state's Persos array; a
// character's index there is its number, and house i and effect slots i belong to character i.
#include <cstdint>
#include <memory>
#include <string>

#include "base/Tableaux.h"
#include "characters/ClsJeuPersoChamps.h"

class ClsJeuIA3;
class ClsJeuParam;

class ClsJeuPerso {
public:
#define OSTRA_DECLARER_CHAMP(nom, type) type nom{};
    OSTRA_CHAMPS_PERSO_1(OSTRA_DECLARER_CHAMP)
    // Object types whose effects its blows cause (race and equipment).
    ostra::CollectionValeurs<int16_t> BonusAttaqueCauseEffet{"BonusAttaqueCauseEffet"};
    OSTRA_CHAMPS_PERSO_2(OSTRA_DECLARER_CHAMP)
    // Holder of its AI script text.
    std::shared_ptr<ClsJeuIA3> JeuIA3;
    OSTRA_CHAMPS_PERSO_3(OSTRA_DECLARER_CHAMP)
    // Waypoints of its path.
    ostra::CollectionValeurs<int32_t> CheminX{"CheminX"};
    ostra::CollectionValeurs<int32_t> CheminY{"CheminY"};
    OSTRA_CHAMPS_PERSO_4(OSTRA_DECLARER_CHAMP)
#undef OSTRA_DECLARER_CHAMP

    // Gives the character its number and the defaults of a new character of race 0.
    void Init(int32_t Indice, ClsJeuParam& Parametres);

    // Alive: its life is above 0. Setting false is a death, true a resurrection.
    bool Vivant() const { return Vie > 0; }
    void Vivant(bool Valeur);
    // A summoned creature or a projectile: it has a leader (NumeroChef 0 is character 0, −1 none).
    bool Invocation() const { return NumeroChef >= 0; }
    void Invocation(bool Valeur) { NumeroChef = Valeur ? 0 : -1; }

    // Effective resistance to resistance type Index.
    float Definir_Resistance(int16_t Index) const;
    // Adds a temporary effect of an object type; Proprietaire −1 is the character itself.
    void EffetTemp_Ajouter(int16_t NumeroObjet, double Duree, double DureeMax, int32_t Proprietaire);
};
