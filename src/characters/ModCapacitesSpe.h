#pragma once
// The abilities module: used objects and their effects, summons, and the growth of the world while a
// game runs (a character appended for a summon or a joining player, a fief for a secession, the
// characters of a leaving player retired).
#include <cstdint>
#include <string>

class ClsJeuPerso;

namespace ModCapacitesSpe {

// Appends a character for player j, with its house and effect slots, initialised; in a confrontation
// game a joining player's character (j > 0) gets a random place and a fief of its own at the last
// epoch. Returns its index.
int32_t Ajouter_Perso(int32_t Joueur);
// Appends a fief and its castle (not standing). Returns its index.
int32_t Ajouter_Fief();
// Every character of player j becomes a summoned creature of nobody's and dies; slots stay.
void Retirer_Persos_Joueur(int32_t Joueur);

// ---- Used objects and their effects.
// The pass over every character: launches the projectiles and applies the objects used since the last
// pass. Characters appended during the pass wait for the next one.
void Gerer_Capacites_Speciales();
// The area effect of one use: up to NombreCibles characters (at least one), nearest first, strictly
// within Portee pixels of the user.
void Appliquer_Effet_Zone(ClsJeuPerso& Perso, int16_t ObjetAllie, int16_t ObjetEnnemi, int16_t Portee, double GainVie,
                          double GainEnergie, double GainMagie, double GainMoral, int32_t Resurrection,
                          int32_t NombreCibles, int16_t Effet, int16_t Competence, int16_t Resistance);
// Gives Cible what object type Objet creates in mode Mode (0 for its user, 1 for an ally, 2 for an
// enemy): a temporary effect credited to Proprietaire, or objects when the type has no duration.
void Appliquer_Effet_Objet(ClsJeuPerso& Cible, int16_t Objet, int16_t Competence, int16_t Mode, int32_t Proprietaire);
// Collects a tax at rate Taux from the characters and houses of the collector's fief within Portee.
void Prelever_Impot(ClsJeuPerso& Perso, float Taux, int16_t Effet, int16_t Portee);
// Brings character Indice back to life at 5 % of its life, the rest pending recovery; nothing for a
// character alive by then.
void Ressusciter_Perso(int32_t Indice, int16_t Effet);

// ---- Summoned creatures and projectiles.
// Creates Nombre characters of race Race (0 counts as 1, a negative number none) bound to leader
// Chef: summoned creatures around it, or projectiles aimed at its target. Cap (above 0) is the most
// living characters of that race the leader may keep; FichierIA the creatures' AI plan ("" none).
// Returns the index of the last character created, 0 when none was.
int32_t Creer_Invocations(int16_t Race, int32_t Nombre, int32_t Chef, int16_t Effet, bool Projectile, int16_t Cap,
                          const std::string& FichierIA);
// The place of the i-th creature of one summon around a leader of Largeur × Hauteur pixels: rings of
// eight, right, left, below, above, then the four corners, each ring one leader's size further out.
void Decalage_Invocation(int32_t i, int32_t Largeur, int32_t Hauteur, int32_t& X, int32_t& Y);
// Before a summon under a cap: when the leader already keeps Cap living creatures of the race (or
// more), the Cap-th of them in index order dies to make room.
void Faire_Place_Invocation(int32_t Chef, int16_t Race, int16_t Cap);

}  // namespace ModCapacitesSpe
