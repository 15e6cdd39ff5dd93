#pragma once
// The command queue: every order a player gives the world. Each kind of order has a writer
// (Commande_...) that turns its arguments into one record (two for the six two-part orders). On a
// network client the record goes to the server as a command message; on the server and in a local game
// it waits in the queue, which the logic tick executes once (Executer_Commandes) and empties. The AI acts
// on characters directly and never uses the queue.
//
// Argument texts: whole numbers in decimal, flags as "True" or "False", quantities with a point,
// free text unchanged; an argument a command does not use is the empty text. Every index a record
// carries is checked when it executes: a record naming something that does not exist, or whose text
// does not read as its argument, is dropped and logged, and the queue goes on. A failure while a
// command runs (and a two-part command without its second part) drops the rest of the tick's queue.
#include <array>
#include <cstdint>
#include <string>

#include "base/Tableaux.h"

class ClsCommande;
class ClsJeuBatiment;
class ClsJeuPerso;

namespace ModCommandes {

// ---- The table of commands.

// What an argument text holds and, for an index, what it must name when the command runs.
enum class Argument : uint8_t {
    Vide,            // not used: the empty text, never read
    Entier,          // a whole number (a 16-bit target takes it clamped to its range)
    Booleen,         // "True" or "False" (also 1 and 0)
    Reel,            // a finite number written with a point
    Texte,           // free text
    Code0a4,         // an attitude or an AI order, 0 to 4
    PointX,          // a map x in pixels: on the map, or less than the map's width beyond its edge
    PointY,          // a map y, the same with its height
    Perso,           // an index of Persos
    Maison,          // an index of Maisons
    Fief,            // an index of Fiefs (and of Chateaux)
    Gisement,        // an index of Ressources
    Tresor,          // a position in Tresors, from 1
    TypeRessource,   // a resource type of the rules
    TypeBatiment,    // a building type of the rules
    Objet,           // an object type of the rules
    ObjetOuAucun,    // an object type, or −1 for none
    ObjetPorte,      // an inventory slot of the character when the other argument is true, else an object type
    CibleVente,      // a house (a market) when the other argument is true, else a fief
    SlotEquipe,      // an equipment slot of the character, from 0
    SlotInventaire,  // an inventory slot of the character, from 0
    SlotMaison,      // a slot of the inventory of the character's own house, from 0
    PlaceFabrique,   // a place in the list of objects made by the character's own house type
    PlaceFabriqueDe, // a place in the list of objects made by the type of the house named by Var1
    EffetTemp,       // a temporary effect of the character, from 1
    NomEffet,        // what that effect is (Nom_Effet), or the empty text: whatever effect stands there
};

struct Execution;

struct DefinitionCommande {
    int16_t Numero = 0;
    const char* Ecrivain = nullptr;  // the writer's name; nullptr when the game writes no such record
    Argument Var1 = Argument::Vide;
    Argument Var2 = Argument::Vide;
    int16_t Suite = -1;              // the number of its second record, for the first part of a two-part order
    bool SecondePartie = false;      // the second record of a two-part order: does nothing by itself
    bool Distant = false;            // a network client may send it
    void (*Executer)(Execution&) = nullptr;  // nullptr: does nothing
};

inline constexpr int16_t NombreCommandes = 87;
// The kind of network message that carries one command record.
inline constexpr int16_t kCategorieMessageCommande = 13;
// The definition of command n; nullptr outside 0 to 84.
const DefinitionCommande* Definition(int32_t n);
const std::array<DefinitionCommande, NombreCommandes>& Table();

// Argument texts as the writers write them and the executor reads them.
std::string Texte(int32_t n);
std::string Texte(bool b);
std::string Texte(double x);
// The executor's readings; nothing when the text is not such a value.
bool LireEntier(const std::string& t, int32_t& n);
bool LireBooleen(const std::string& t, bool& b);
bool LireReel(const std::string& t, double& x);

// Whether the record's arguments read as their kinds and its indices name things that exist now. On
// refusal, `raison` tells why.
bool Verifier(const ClsCommande& c, std::string& raison);

// ---- Whether an order may run now.
// Each order's condition: what its sender checks before it queues the order (alive or dead as the
// order needs, standing in the right building, able to pay, the title free...), read against the state
// now. The interface, the keys and the AI check it before they give the order (the AI then acts
// directly), the server's receiver checks a network player's record on arrival, and the queue checks
// every record again when it runs, since an order before it in the same tick (a double click, clicks
// during a pause, a hostile peer) may have changed what it needs: a refused record is dropped and
// logged. An order runs only in the states some interface sends it in: where the character stands and
// whose building that is, whose character, building or fief the target is, alive or a ghost, the map's
// bounds. Orders every state sees sent (walking on the map, the AI's switch, attitudes, what is
// selected for sale) always may run; a soldier's AI order and target, see Cible_IA_Permise. The
// object moves run where the inventory window and the map give them: those into or out of the own
// house (10, 67, 69, 73, 75) only alive at home, the sale of an object (70) only alive in a castle or
// a market; the others (65, 66, 68, 71, 72, 74, 76) wherever the
// window is open, dead or alive. They are checked by Verifier_Objet_Tenu besides. A cancelled effect
// (79) must be the one its record names and one its object lets the bearer cancel. The
// record's arguments must have passed Verifier; `suite` is the second record of a two-part order when
// it is known (nullptr on arrival). On refusal, `raison` tells why.
bool Permise(const ClsCommande& c, const ClsCommande* suite, std::string& raison);
// The same for an order about to be written: its record is read by Verifier first.
bool Permise(int16_t Categorie, int32_t Indice, const std::string& Var1 = {}, const std::string& Var2 = {});
// The same for a building about to be laid (orders 4 and 5), whose condition reads both records.
bool Permise_Maison(int32_t Indice, int32_t X, int32_t Y, int16_t TypeBatiment);
// A soldier's AI order (15) and its target (20), as the queue runs them: the squad code writes an
// attack (1 to 3) only on an enemy of that kind and an escort (4) only of a team-mate other than the
// soldier's leader, the target (20) right after the order. So an order reads the target written after
// it (`suivante`, the character's next record in the queue), or else the one the soldier holds, and a
// target is read against the order the soldier holds now; a target without an order is refused. On
// arrival neither is known yet: the queue alone checks them.
bool Cible_IA_Permise(const ClsCommande& c, const ClsCommande* suivante, std::string& raison);
// The rule those records are taken by: order `Ordre` (1 to 4) on `Cible` for the soldier P, read
// against the state now.
bool Ordre_IA_Permis(const ClsJeuPerso& P, int32_t Ordre, int32_t Cible);
// The order the soldier holds may still act: it meets that rule now (a team change since it was given
// may have put the target on the soldier's side, or the escorted one off it), and the character it
// names (an attack on a character, an escort) is still the one it was given for. The AI asks it each
// time the soldier takes the order up; an order that fails it ends.
bool Ordre_IA_Tenu(const ClsJeuPerso& P);

// ---- The temporary effect an order cancels.
// Command 79 names the effect by its place on the effect bar (Var1, from 1) and by what it is (Var2):
// its object number and the character that caused it, written "numero:proprietaire" (a character
// holds at most one effect of an object from one owner: a second one lengthens the first). The order
// cancels that effect, at its place or wherever the effects before it have moved it, and nothing once
// it is gone: a double right click, or two clicks during a pause, cancel the effect clicked and not
// the one behind it. A record whose Var2 is empty (a peer of an older build) names the effect at its
// place, as before.
std::string Nom_Effet(int16_t Numero, int32_t Proprietaire);
// The place (from 1) of the effect a record of 79 names in P's effects now; 0 when there is none.
int16_t Effet_Nomme(const ClsJeuPerso& P, const ClsCommande& c);

// ---- Whose side a target is on, and where a building may be laid: the rules the cursor shows (the
// engine window's cursor kinds and the AI's hit tests read them) and the orders' conditions ask again.
// An attack target: an attackable character of another team than `Equipe`, a house whose owner is of
// another team, the castle of a fief of another team. Leaving the alliance (84) gives the character a
// team of its own, so that its former allies become targets.
bool Perso_Ennemi(int32_t Equipe, const ClsJeuPerso& Cible);
bool Maison_Ennemie(int32_t Equipe, int32_t Maison);
bool Chateau_Ennemi(int32_t Equipe, int32_t Fief);
// A house where a ghost may rise: a finished temple.
bool Maison_Ranime(const ClsJeuBatiment& Maison);
// The fief the castle and market windows' trades (35, 57, 60) go to, asked when the trade is given and
// again when it acts: the own fief in its castle; in another castle, that castle's fief while the castle
// stands and is of the character's side; in a market, its owner's fief while the market stands and the
// owner is not an enemy. -1 where no trade is lawful now.
int32_t Fief_Commerce_Licite(const ClsJeuPerso& P);
// Whether the build cursor takes the place: a building of type `Type` whose top-left corner is at (X, Y)
// on the map, laid by character Indice, with the cursor cell's size. Refused on the map's edge (the
// building's left or top before the map, or, measured from the cursor's point, its right or bottom
// beyond it) and over anything the hit test finds: a building, a character of another team, a deposit,
// a treasure, a decor, ground where nothing may be built.
bool Emplacement_Maison_Libre(int32_t Indice, double X, double Y, int16_t Type, double LargeurCurseur, double HauteurCurseur);

// ---- A network player's texts.
// The longest line a character is given to say, in whole characters (the chat line holds no more).
inline constexpr int32_t LongueurMaxParole = 100;
// The longest argument of a network player's record, in whole characters: a said line padded with
// one blank per character (which times the bubble), or a comment of the comment catalogue.
inline constexpr int32_t LongueurMaxTexteDistant = 2 * LongueurMaxParole;
// Whether the texts of a record from a network player are no longer than the game's own writers
// make them: every argument within LongueurMaxTexteDistant characters (and four bytes a character),
// a said line (80) within LongueurMaxParole characters before its padding blanks. On refusal,
// `raison` tells why.
bool Verifier_Textes_Distants(const ClsCommande& c, std::string& raison);

// ---- What a network player's character holds.
// Orders 10, 11, 53, 69, 70 and 74 name their object by its type when their flag is false (10 always):
// the object the character holds at the cursor, as the inventory window and the map give them. From a
// network player such an order is taken only while its character holds an object of that type at the
// cursor, and one that may leave its bearer for 10, 69 and 70; otherwise a peer would sell, give, wear or
// drop an object it does not have. On refusal, `raison` tells why. The server's receiver checks each
// record on arrival, and the queue again when it runs (an order before it in the same tick may have
// taken the object); after 10, 69 or 70 of a network player has run, the object has left the cursor.
// The inventory window's moves 71, 72, 73 and 75 are taken from a network player likewise only for the
// held object (71: one more on a stack of it, within its limit; 72: in place of at most one object;
// 73: one that may leave its bearer); once run, the cursor holds what the move displaced. Two of the
// window's moves go in pairs with the character's next order, which empties a slot: the pick-up (65 or
// 13 naming an object, then 66, 67 or 68), taken only onto an empty cursor and for the object of that
// slot, and the house side's move into the inventory (75, then 67), taken only at home for the object
// of that house slot, which stays there when the inventory has no room. The queue checks these when
// they run, and drops the emptying with its refused pair; on arrival, 65 and 13 are taken, and 75 when
// the house holds its object. Otherwise 65 and 13 only empty the cursor or name what it holds, and
// when they run they empty it only once it holds nothing (its object has gone where the move before
// them put it): an object held there is not lost to a stale or lone emptying.
// The window's Ctrl move of a carried object into the house (69 naming its slot, then 66 on that slot)
// needs no pairing: the deposit takes the unit from the slot itself, locally and from a network
// player alike, and the queue passes over the emptying written with it.
bool Verifier_Objet_Tenu(const ClsCommande& c, std::string& raison);
// Whether `suivante`, the character's next order, is the follow-up the inventory window, the map or
// the house switch writes with the object move c: the emptying of the slot a deposit names (69 with its
// flag true, then 66), of the slot an object is taken from (65 or 13, then 66, 67 or 68; 75, then 67),
// or the cursor's new content once the held object is put away (10, 71, 72, 73 or 75, the map's 11 and
// 69 naming it; then 65 or 13). When c is refused, its follow-up goes with it, or the object
// would be lost from its slot or its cursor (or copied): the queue passes it over, and the server's
// receiver refuses a network player's follow-up of a move it refused on arrival.
bool Suite_Ecrite_Avec(const ClsCommande& c, const ClsCommande& suivante);

// ---- The queue (Commandes of the game state).

// Empties the queue (start-up; also the start of a new game).
void Initialiser_Commandes();
// Makes a record of the four values and sends it to the server (on a network client) or appends it to
// the queue.
void Ajouter_Commande(int16_t Categorie, int32_t Indice, const std::string& Var1, const std::string& Var2);
// A record received from network player `expediteur`, on the server. Commands a client may not send
// are dropped and logged; the first part of a two-part order waits for its own second part from the
// same player, so that the two stay together in the queue. An argument of one blank (the transport's
// form of the empty text) is the empty text. Whether the player controls the acting character is the
// receiver's to check.
void Ajouter_Commande_Distante(int32_t expediteur, int16_t Categorie, int32_t Indice, const std::string& Var1,
                               const std::string& Var2);
void Vider_Commandes();
// Executes every record in the queue in order, then empties it. Once per logic tick, on a server or in a
// local game.
void Executer_Commandes();
// Whether the queue holds an order of character Indice that changes its objects when it runs (those it
// carries, wears or holds at the cursor, or keeps in its house). The windows and the map read the
// objects where they lie now and write orders that say where each one goes: a click waits for such
// orders before it reads them, or two clicks between two ticks would both move the same object.
// On a network client the queue stays empty: its orders go to the server, and such an order waits
// until the server says it has read and run it (see Commandes_Rendues), its effect then in the copy.
bool Ordres_Objets_En_Attente(int32_t Indice);
// A network client told by the server (1/20) that every record it sent up to number Numero has been
// read and run, or refused: the orders up to it no longer wait. False, and nothing changes, for a
// number below one told before or above the last record sent.
bool Commandes_Rendues(int32_t Numero);
// A network client's tick: an order that changes objects waits kTicksReponseMax of its ticks at most
// without a word from the server (a record the server never read), then no longer holds the clicks.
inline constexpr int32_t kTicksReponseMax = 50;
void Attente_Reponse_Tick();

// ---- The writers, the acting character first.
void Commande_Aller_A(int32_t Indice, int32_t X, int32_t Y);                              // 0
void Commande_Aller_Ressource(int32_t Indice, int32_t Ressource);                         // 1
void Commande_Rentrer_Chateau(int32_t Indice);                                            // 2
void Commande_Rentrer_Maison(int32_t Indice, bool Rentrer);                               // 3
void Commande_Creer_Maison(int32_t Indice, int32_t X, int32_t Y, int16_t TypeBatiment);   // 4, 5
void Commande_IA(int32_t Indice, bool Valeur);                                            // 6
void Commande_Attaquer_Terrain(int32_t Indice, int32_t X, int32_t Y, int16_t TypeCible);  // 7, 8
void Commande_Vendre_ObjetsSelectionnees(int32_t Indice, int32_t Fief);                   // 9
void Commande_Objet_DeposerInventaire_Maison(int32_t Indice, int16_t NumeroObjet);        // 10
void Commande_Objet_Deposer_Sol(int32_t Indice, int16_t NumeroObjet, bool ObjetInventaire);  // 11
void Commande_Ressources_Deposer_Sol(int32_t Indice);                                     // 12
void Commande_ObjetSelectionne(int32_t Indice, int16_t NumeroObjet);                      // 13
void Commande_ChefPosition(int32_t Indice, int32_t X, int32_t Y);                         // 14
void Commande_IA_Ordre(int32_t Indice, int16_t Ordre);                                    // 15
void Commande_Commentaires(int32_t Indice, const std::string& Texte);                     // 16
void Commande_Aller_Vendre(int32_t Indice, int32_t Cible, bool Marche);                   // 17
void Commande_Aller_Maison(int32_t Indice, int32_t Maison, bool Reparer);                 // 18
void Commande_Aller_Chateau(int32_t Indice, int16_t Chateau);                             // 19
void Commande_IA_Cible(int32_t Indice, int32_t Cible);                                    // 20
void Commande_Attaquer_Perso(int32_t Indice, int32_t Cible);                              // 21
void Commande_Attaquer_Maison(int32_t Indice, int32_t Cible);                             // 22
void Commande_Attaquer_Chateau(int32_t Indice, int16_t Cible);                            // 23
void Commande_Aller_Tresor(int32_t Indice, int32_t Tresor);                               // 24
void Commande_Aller_Donner(int32_t Indice, int32_t Cible);                                // 25
void Commande_Annuler_ObjetSelectionne(int32_t Indice);                                   // 26
void Commande_Ordonner_Soldats(int32_t Indice, int16_t Ordre, int32_t Cible, bool Ctrl, bool Shift, bool Alt);  // 27, 28
void Commande_Recuperer(int32_t Indice, int16_t Quoi);                                    // 29
void Commande_Creer_Objet(int32_t Indice, int16_t NumeroObjet);                           // 30
void Commande_Service_Utiliser(int32_t Indice, int32_t Maison);                           // 31
void Commande_Demolir(int32_t Indice);                                                    // 32
void Commande_Manger_Ressources(int32_t Indice, int16_t Ressource);                       // 33
void Commande_Transfert_Stock_Deposer(int32_t Indice, double Quantite, bool TransfertMax);  // 34
void Commande_Vendre_Fief(int32_t Indice, int16_t Ressource, double Quantite);            // 35
void Commande_Tuer_Perso(int32_t Indice, int32_t Victime);                                // 36
void Commande_Aller_Ressource_Proche(int32_t Indice, int16_t TypeRessource);              // 37
void Commande_Attaquer_Perso_Proche(int32_t Indice, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt);    // 38, 39
void Commande_Attaquer_Maison_Proche(int32_t Indice, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt);   // 40, 41
void Commande_Attaquer_Chateau_Proche(int32_t Indice, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt);  // 42, 43
void Commande_Ramasser_Tresor_Proche(int32_t Indice);                                     // 44
void Commande_Ressources_Prendre(int32_t Indice, int16_t Ressource, double Quantite);      // 45
void Commande_Ressources_Rendre(int32_t Indice, int16_t Ressource, double Quantite);       // 46
void Commande_Transfert_Argent_Prendre(int32_t Indice, double Montant);                   // 47
void Commande_Transfert_Argent_Deposer(int32_t Indice, double Montant);                   // 48
void Commande_Arreter(int32_t Indice);                                                    // 50
void Commande_Placer_Formation(int32_t Indice, bool Changer);                             // 51
void Commande_Objet_Ranger(int32_t Indice, int16_t Slot);                                 // 52
void Commande_Objet_Equiper(int32_t Indice, int16_t NumeroObjet, bool ObjetInventaire);   // 53
void Commande_Ressources_Prendre_Commerce(int32_t Indice, int16_t Ressource, double Quantite, bool Rendre);  // 55, 56
void Commande_Acheter_Fief(int32_t Indice, int16_t Ressource, double Quantite);           // 57
void Commande_Transfert_Stock_Prendre(int32_t Indice, double Quantite);                   // 58
void Commande_Restaurer_Chateau(int32_t Indice, double Montant);                          // 60
void Commande_Arreter_Fabrication(int32_t Indice);                                        // 61
void Commande_Acheter_Batiment(int32_t Indice, int32_t Maison, double Quantite);          // 62
void Commande_Objet_Ramasser_Maison(int32_t Indice, int16_t NumeroObjet, int16_t Quantite);  // 63
void Commande_Objet_Acheter_Maison(int32_t Indice, int32_t Maison, int16_t NumeroObjet, int16_t Nombre);  // 64
void Commande_ObjetSelectionne_Fenetre(int32_t Indice, int16_t NumeroObjet);              // 65
void Commande_Objet_Inventaire_Detruire(int32_t Indice, int16_t Slot);                    // 66
void Commande_Vider_ObjetsInventaire_Maison(int32_t Indice, int16_t Slot);                // 67
void Commande_Objet_Equipes_Detruire(int32_t Indice, int16_t Slot);                       // 68
void Commande_Objet_Deposer_Maison(int32_t Indice, int16_t NumeroObjet, bool ObjetInventaire);   // 69
void Commande_Objet_Vendre_Chateau(int32_t Indice, int16_t NumeroObjet, bool ObjetInventaire);   // 70
void Commande_Objet_Inventaire_Nombre(int32_t Indice, int16_t Slot, int16_t Nombre);      // 71
void Commande_Objet_Inventaire_Charger(int32_t Indice, int16_t Slot, int16_t NumeroObjet);  // 72
void Commande_ObjetsInventaire_Maison(int32_t Indice, int16_t Slot, int16_t NumeroObjet);   // 73
void Commande_Objet_Equiper_Second(int32_t Indice, int16_t NumeroObjet, bool ObjetInventaire);  // 74
void Commande_Objet_Ajouter_Inventaire(int32_t Indice, int16_t NumeroObjet);              // 75
void Commande_Objet_Ranger_Fenetre(int32_t Indice, int16_t Slot);                         // 76
void Commande_Argent_Prendre(int32_t Indice, double Montant);                             // 77
void Commande_Attitude(int32_t Indice, int16_t Attitude);                                 // 78
void Commande_EffetTemp_Effacer(int32_t Indice, int16_t Effet);                           // 79
void Commande_Dire_Texte(int32_t Indice, const std::string& Texte);                       // 80
void Commande_Aller_A_Silencieux(int32_t Indice, int32_t X, int32_t Y);                   // 81
void Commande_Fonder_Fief(int32_t Indice);                                                // 82
void Commande_Empereur_Changer(int32_t Indice);                                           // 83
void Commande_Attaquer_Allies(int32_t Indice);                                            // 84
// The chat line's hidden words, in a local game: riches for the character, the world's hour.
void Commande_Richesse(int32_t Indice);                                                   // 85
void Commande_Heure(int32_t Indice, int16_t Heures);                                      // 86

}  // namespace ModCommandes
