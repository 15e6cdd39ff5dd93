#pragma once
// The combat module: the combat settings read once at start-up, the blows struck at characters and
// buildings, the area strike, the kill and its pillage, trampling and secession.
//
// Names used throughout: the striker S, its leader L (Persos(S.NumeroChef): the thrower of a
// projectile, the summoner of a creature), the payer P whose attack points pay for a blow (L for a
// projectile, S otherwise).
#include <cstdint>

class ClsJeuBatiment;
class ClsJeuPerso;

namespace ModCombat {

// The fifteen numbers of section [Combat] of the settings file "Combat" of the data folder. A missing
// file, section or key reads 0.
struct ReglagesCombat {
    float CoefDegatPerso = 0;
    float CoefDegatBatiment = 0;
    int16_t DureeImmobilisation = 0;
    float ChanceCoupCritique = 0;
    float CoefDegatCoupCritique = 0;
    float ChanceEchecCritique = 0;
    float PerteEchecCritique = 0;
    float MaxDegatBatiment = 0;
    float CoefPillageArgentPersoMort = 0;
    float CoefPillageRessourcesPersoMort = 0;
    float CoefPillageObjetsPersoMort = 0;
    float CoefDestructionObjets = 0;
    float CoefPillageArgentMaison = 0;
    float CoefPillageRessourcesMaison = 0;
    float CoefPillageObjetsMaison = 0;
};

// The settings in force (kept in the game state; all zeros until they are loaded).
const ReglagesCombat& Reglages();
// Reads the settings through the game state's settings reader; they then stay until the program ends.
void Charger_Parametres_Combat();

// ---- Hitting a character.
// One blow of Attaquant on Cible: failure, landing or critical hit, damage, rooting, defence wear,
// lasting effects, the target's reaction, and the kill consequences when it dies. CoupDirect is true
// for a melee blow or a projectile's impact, false for the blows of an area strike and of trampling
// (those are paid straight from the payer's field Attaque, which the area strike restores).
void Frapper_Perso(ClsJeuPerso& Attaquant, ClsJeuPerso& Cible, bool CoupDirect);
// Both characters are of the same team.
bool Meme_Equipe(const ClsJeuPerso& Perso1, const ClsJeuPerso& Perso2);
// The attack the map and the squad's orders offer Attaquant, of kind Genre: a character of another
// team that can be attacked, other than itself (0); a standing house whose owner is of another team
// (1); the standing castle of a fief of another team (2).
bool Cible_Offerte(const ClsJeuPerso& Attaquant, int32_t Genre, int32_t Cible);
// The target of Attaquant's attack under way (a character, a house or a castle) is still on another
// side than Attaquant's, and a character target is still the one the attack was given at. Asked at
// every step of the attack, since the teams and the slots may have changed since it was given (a
// death hands a turncoat its fief's team again, a summoned creature takes a fallen one's slot). True
// for any other action.
bool Cible_Ennemie(const ClsJeuPerso& Attaquant);
// Euclidean distance between the two characters' positions (top-left corners), in map pixels.
double Distance_Persos(const ClsJeuPerso& Perso1, const ClsJeuPerso& Perso2);
double Distance_Points(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

// ---- Death and pillage.
// Tueur loots Victime: thanks from the one Victime was fighting, shares of its money and resources,
// some of its objects, given to Tueur when the two touch or dropped in a treasure pile, then its tomb.
// It does not kill: the caller kills Victime before or after.
void Piller_Perso_Mort(ClsJeuPerso& Tueur, ClsJeuPerso& Victime);

// ---- Buildings and areas.
// One blow of Attaquant on a house or a castle. Fief is -1 for a house, the castle's fief otherwise.
// Proprietaire is the house's owner; it is not consulted for a castle and may then be null.
void Frapper_Batiment(ClsJeuPerso& Attaquant, ClsJeuBatiment& Batiment, ClsJeuPerso* Proprietaire, int32_t Fief);
// A blow on every enemy character, house and castle within Rayon pixels of Attaquant, and on its
// chosen target wherever it is. Each castle is struck as the castle of its own fief. X, Y and
// Controle (the aimed point, the player's control) do not change the strike.
void Frapper_Zone(ClsJeuPerso& Attaquant, int32_t X, int32_t Y, int32_t Rayon, bool Controle, int32_t Fief);
// The loot a destroyed house drops in a new treasure pile centred on it: shares of its money, stock and
// made objects, and every object deposited in it. The ruin keeps the rest of its goods.
void Piller_Maison(ClsJeuBatiment& Maison);
// What a demolished house held goes back to its owner when the owner touches it, else into a pile.
// A dead summoned creature takes nothing back: its house's goods go into the pile.
void Vider_Maison_Demolie(ClsJeuPerso& Proprietaire, ClsJeuBatiment& Maison);
// A character that leaves the world for good (its player left) lays down everything it holds, its
// money, resources, equipment, inventory and the object at its cursor, in a treasure pile where it
// stood.
void Laisser_Biens(ClsJeuPerso& Perso);
// A summoned creature or projectile gone for good (dead, its house fallen: its slot will be taken
// again, which starts it afresh) hands what it carries to its leader when the leader lives and is not
// itself summoned, else lays it in a treasure pile where it lies; what the leader cannot hold goes
// into that pile too. The kit its race gave it when summoned ends with it. Anything else is left
// alone.
void Rendre_Biens_Invocation(ClsJeuPerso& Creature);

// ---- Trampling and secession.
// A walking creature strikes every enemy under it whose trampling strength is below its own.
void Pietiner(ClsJeuPerso& Perso);
// The character leaves its fief and founds one of its own (a new team, its people, epoch and name),
// taking its soldiers and creatures with it.
void Fonder_Fief(ClsJeuPerso& Perso);

}  // namespace ModCombat
