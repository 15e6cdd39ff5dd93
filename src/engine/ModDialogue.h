#pragma once
// Squad orders: what passes between a leader and its soldiers (every character whose NumeroChef is the
// leader's index), and the lines they say doing so.
//
// The call for help, the relay of a leader's order and the formation act on the characters at once and
// run where the world is simulated (a server or a local game). The stop, the AI switch and the five
// group orders of a player's selected soldiers act only through the command queue, so that they work
// on a network client as well.
#include <cstdint>

#include "base/Tableaux.h"

class ClsJeuPerso;

namespace ModDialogue {

// The leader Chef passes an order to its soldiers. Ordre 0 attacks a character, 1 a house, 2 a castle,
// −1 takes the kind from the leader's action, any other value follows in formation; Cible −1 takes the
// leader's target. Ctrl and Shift choose how many soldiers go (Shift: 10 with Ctrl, else 5; no Shift:
// 1 with Ctrl, else all); Alt is not read. An attack whose target does not exist orders nobody.
void Ordonner_Soldats(int32_t Chef, int16_t Ordre, int32_t Cible, bool Ctrl, bool Shift, bool Alt,
                      bool SansCommentaire);
// Gives the leader's free soldiers their places in its formation (Changer: the next formation first)
// and sends them there unless the leader is fighting. Formations: 0 a block around the leader, 1 and 2
// rows above and below it, 3 and 4 columns to its left and right; slots are 24 pixels apart. A
// formation outside 0 to 4 places nobody.
void Placer_Formation(int32_t Chef, bool Changer, bool SansCommentaire = false);
// Character Numero calls its team-mates for help: protective leaders send soldiers against its
// attacker or its target, others may join in themselves.
void Appeler_Aide(int32_t Numero);

// The one rule of which characters take the leader Chef's squad orders: its own soldiers and
// summoned creatures (NumeroChef is Chef), alive, that take orders (not Incommandable), and no
// projectile in flight; not a soldier's soldier, nor the leader itself. Everything that writes a
// squad's records asks it (the selection, the soldier keys, the stop, the AI switch, the attitudes,
// the group orders, the relay and the formation), and so does the network receiver for the orders a
// client gives its soldiers.
bool Soldat_Commande(int32_t Chef, int32_t Soldat);

// ---- Through the command queue.
// Stops the leader's soldiers (only those of the selection, with SelectionSeulement) and clears their
// AI orders; the leader then says so.
void Arreter_Soldats(int32_t Chef, bool SelectionSeulement, const ostra::CollectionValeurs<int32_t>& Selection);
// Switches the AI of every soldier the leader commands (Soldat_Commande) whose AI differs.
void Definir_IA_Soldats(int32_t Chef, bool Valeur);
// The group orders of the player's selected soldiers; Chef is the player's character.
void Deplacer_Selection(const ClsJeuPerso& Chef, const ostra::CollectionValeurs<int32_t>& Selection, int32_t X,
                        int32_t Y);
void Attaquer_Perso_Selection(const ClsJeuPerso& Chef, const ostra::CollectionValeurs<int32_t>& Selection,
                              int32_t Cible);
void Attaquer_Maison_Selection(const ClsJeuPerso& Chef, const ostra::CollectionValeurs<int32_t>& Selection,
                               int32_t Cible);
void Attaquer_Chateau_Selection(const ClsJeuPerso& Chef, const ostra::CollectionValeurs<int32_t>& Selection,
                                int32_t Cible);
void Proteger_Perso_Selection(const ClsJeuPerso& Chef, const ostra::CollectionValeurs<int32_t>& Selection,
                              int32_t Cible);

}  // namespace ModDialogue
