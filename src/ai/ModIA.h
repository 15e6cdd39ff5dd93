#pragma once
// The AI of characters and monsters: per-character state in arrays indexed like Persos.
#include <cstdint>
#include <string>

#include "ai/CodesCollision.h"

class ClsJeuPerso;

namespace ModIA {

// ---- The driver (ModIA.cpp). It runs only where the simulation runs: on a server or in a local game.
// Sets the AI up for a game: the script host, the per-fief array, the per-character arrays sized and
// every character reset, the building levels counted.
void Initialiser_IA();
// Puts the AI's state of a game back as a program just started holds it: every per-character and
// per-fief array empty, the rotation, the searches' window and every working value at its start, no
// script host; what is plugged in (the AI scripts' executor and loader, a test's plan executor) and the
// decision trace's settings and lines stay. Every game's building starts with it, a load's too.
void Recommencer_IA();
// Resizes every per-character AI array to `nombre` characters, keeping what they hold; the last one
// gets an angle of its own, and the quota and search window follow the new count.
void Redimensionner_IA(int32_t nombre);
// Resets the AI state of character i and loads its AI script when it uses one.
void Initialiser_IA_Perso(int32_t i);
// The AI tick: the next Quota + 1 characters of the rotation decide.
void Actualiser_IA();
// The decision of character i. DepuisArret (true when it runs because the character stopped) only
// forbids the plan to lay a new foundation in this decision.
void Executer_IA_Perso(int32_t Numero, bool DepuisArret);
// The character "Cible" shows to character i's script: its IndicePerso, or −1 when that names no
// character (the view then reads as a blank character that is not alive and acts on nothing).
int32_t Cible_Script(int32_t i);

// ---- AI scripts (ModIAScripts.cpp). A character whose ChoisirIAScript is set decides through the
// procedure "Jouer" of its file FichierIAScript in the program folder's "IAScripts\", which sees "Me"
// (the character), "Cible" (its IndicePerso) and "Jeu". Each run may execute kBudgetScriptIA statements
// and hold kMemoireScriptIA bytes. A script that cannot be read or fails is logged once for its
// character and set aside until the character's AI state is reset: the character then follows its plan
// or its behaviour, from the very decision that failed.
inline constexpr uint64_t kBudgetScriptIA = 1'000'000;
inline constexpr int64_t kMemoireScriptIA = int64_t{16} << 20;
// Reads character i's script file into its script object (a name that is not a plain file name of the
// folder is refused).
void Charger_Script(int32_t i);
// Runs character i's script: false when the character has no usable script (its decision goes on
// without it). A decision asked while a script runs (Arreter from a script) is left to that script.
bool Jouer_Script(int32_t i);

// ---- The decision trace.
// Notes that character i's decision took rule `regle`, having read `details`; nothing unless the trace
// is on (and, with a chosen character, for that one).
void Tracer(int32_t i, const char* regle, const std::string& details = {});
bool TraceVoulue(int32_t i);

// ---- Target searches and attack moves (ModIARecherches.cpp).
// Time-sliced: a few candidates per call, continuing where the character's last call stopped.
bool Chercher_Ennemi(int32_t i, int32_t& e);
bool Chercher_Agresseur(int32_t i, int32_t p, int32_t& e);
bool Chercher_Maison_Ennemie(int32_t i, int32_t& h);
bool Chercher_Chateau_Ennemi(int32_t i, int32_t& c);
// Full: the nearest of the whole array, −1 when none. (−1, −1) is the character's own position.
int32_t Chercher_Perso_Proche(int32_t i, int32_t x, int32_t y);
int32_t Chercher_Maison_Proche(int32_t i);
int32_t Chercher_Chateau_Proche(int32_t i);
int32_t Chercher_Allie_Proche(int32_t i, bool Vivants, bool Morts);
// Moves.
void Attaquer_Perso_Proche(int32_t i, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt);
void Attaquer_Maison_Proche(int32_t i, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt);
void Attaquer_Chateau_Proche(int32_t i, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt);
void Aller_Ressource_Proche(int32_t i, int16_t Type);
void Ramasser_Tresor_Proche(int32_t i);
bool Rejoindre_Allie_Proche(int32_t i, bool Vivants, bool Morts);
void Tirer_Perso_Proche(int32_t i);
void Tourner_Autour(int32_t i, const ClsJeuPerso& Cible, int32_t Rayon);
void Riposter(int32_t i);

// ---- Behaviours of independent characters, soldiers and summons (ModIAComportements.cpp).
void Comportement_Independant(int32_t i);
void Comportement_Agressif(int32_t i);
void Deplacement_Aleatoire(int32_t i);
void Comportement_Soldat(int32_t i);
void Escorter(int32_t i);
void Visite_Chateau(int32_t i);
void Rentrer_Maison(int32_t i);
void Aller_Maison(int32_t i, int32_t Maison);
void Aller_Marche_Ou_Chateau(int32_t i, bool Marche);
void Aller_Tresor(int32_t i, int32_t n);
void Marquer_Chateau(int32_t i);
bool Est_Pauvre(int32_t i);
bool Doit_Vendre(int32_t i);

// ---- Creature modes, run every tick by the movement pass for living creatures (ModIABerserk.cpp).
void Comportement_Berserk(int32_t i);

// ---- Needs the behaviours and creature modes rely on (ModIABesoins.cpp).
void Besoins_Independant(int32_t i);
void Recolter_Pour_Vie(int32_t i);
void Recolter_Pour_Energie(int32_t i);
void Aller_Recolter(int32_t i, int16_t Ressource);
bool Chercher_Fournisseur(const ClsJeuPerso& Perso, int32_t i, int16_t Ressource, int16_t Besoin, int16_t Service,
                          int32_t& Indice);
bool Chercher_Tresor(const ClsJeuPerso& Perso, int32_t i, int32_t& Indice);
void Equiper_Meilleurs_Objets(int32_t i);
void Utiliser_Objets_Mort(int32_t i);
void Reparer_Chateau(int32_t i);
// The need step of a character that follows a plan: eat, buy food where it stands, go to a supplier or
// gather, fetch ammunition, then pick up a treasure. At most one order.
void Besoins_Plan(int32_t i);

// ---- Economy of house owners that follow a plan (ModIAEconomie.cpp): the trading visit at a castle
// ---- or market, the surplus sale, and the work routine around the owner's own house Maisons(i).
void Commercer_Chateau(int32_t i);
void Acheter_Besoins(int32_t i);
void Acheter_Matieres_Premieres(int32_t i);
void Acheter_Ressources_Batiment(int32_t i);
void Acheter_Titre_Empereur(int32_t i);
void Vendre_Surplus(int32_t i);
void Routine_Ouvrier(int32_t i);
void Produire_Maison(int32_t i);
void Approvisionner_Atelier(int32_t i);


// ---- What a character that follows a plan builds next, and where (ModIAConstruction.cpp).
// Houses of type t whose owner belongs to fief f, standing or not; 0 for t < 0.
int16_t Compter_Maisons_Type(int32_t t, int32_t f);
// The building type character i of fief f builds next, −1 when none. Niveau −1 lets it choose the
// level: the dearest level it can already pay for above its own house's, else a gap in the lower
// levels of its fief, else a random type of level 0. A character without a standing house does not
// start with a type of a later epoch.
int16_t Choisir_TypeBatiment(int32_t i, int32_t f, int32_t Niveau);
// Finds a free place for a building of type t for character i: its current house's place first, then
// up to 11 random places in a margin around its fief's castle or a market (a summoned creature: around
// its chief's house or its chief) that widens at each failure. True when (x, y) is free; after a failure
// (x, y) is the last place tried and the fief's margin stays wide, so the next search looks farther.
bool Placer_Maison(int32_t i, int32_t& x, int32_t& y, int16_t t);
}  // namespace ModIA

namespace ModIA {

// Whether the probe rectangle (x1, y1, Largeur1, Hauteur1) meets the thing's (x2, y2, Largeur2,
// Hauteur2). Both are closed: rectangles touching along an edge or at a corner meet, and a point probe
// (width and height 0) on the thing's edge is inside.
bool Collision_Rectangles(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t Largeur1, int32_t Hauteur1,
                          int32_t Largeur2, int32_t Hauteur2);

// The upkeep of every fief, once per logic tick on a server or in a local game: the castle market's
// exchange, the repairs paid by the treasury and the epoch countdown, then the castle's repair step.
void Actualiser_Fiefs();

}  // namespace ModIA

namespace ModIA {

// ---- Hit tests: what stands at a place of the world (codes in ai/CodesCollision.h).
// Each scans the world in a fixed order and stops at the first thing found; the probe is the rectangle
// (x, y, Largeur, Hauteur), a point when both sizes are 0. With Enregistrer, the index of what was found
// goes to the game state's IndiceObjetTrouve (the code says which list it belongs to); otherwise, and
// when nothing is stored, IndiceObjetTrouve keeps its value.

// What character IndicePerso meets there: enemy character, treasure, castle, house, deposit, decor,
// else 0 or 999 by the ground's buildability.
int16_t Detecter_Collision(int32_t IndicePerso, int32_t x, int32_t y, int32_t Largeur, int32_t Hauteur,
                           bool Enregistrer);
// Where dead character IndicePerso may come back to life: 0, 5, 6, 12 or 16.
int16_t Detecter_Lieu_Resurrection(int32_t IndicePerso, int32_t x, int32_t y, int32_t Largeur, int32_t Hauteur,
                                   bool Enregistrer);
// Which friendly thing lies under the point: 0 to 4; stores its index whenever the code is not 0.
int16_t Detecter_Allie(int32_t IndicePerso, int32_t x, int32_t y);
// Whether an attackable enemy of Perso meets the probe; stores the first one's index when it does.
bool Detecter_Ennemi(const ClsJeuPerso& Perso, int32_t x, int32_t y, int32_t Largeur, int32_t Hauteur);

}  // namespace ModIA
