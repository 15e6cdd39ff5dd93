#pragma once
// The two network starts of a new game: the confrontation server's world (the first predefined map,
// every fief at the last epoch, no castle standing, one character: the server player's), and the
// client's join (its character handed to the server, then the whole world asked for and awaited).
#include <cstdint>
#include <functional>

struct ParametresPartie;

namespace ModPartieReseau {

// Longest waits of a client's join, in seconds: for the server to take its character, then for the
// world to arrive. A clock that only goes forward measures them.
inline constexpr double kAttentePersoMax = 60.0;
inline constexpr double kAttenteMondeMax = 60.0;

// False when the first map could not be loaded (the player was told by the map library); the world is
// then left as it was and the game is ended.
bool Demarrer_Serveur_Confrontation(const ParametresPartie& Choix);
// Answers whether the server took the character (false: the session closed or the wait ran out, and
// the world was not asked for; the game is ended).
bool Rejoindre_Partie();

// Which of a local player's information windows are shown, as far as a client's requests care: the
// building window (0), the characteristics (2), the skills (3), and the inventory (4) on its house side.
struct FenetresOuvertes {
    bool Batiment = false;
    bool Caracteristiques = false;
    bool Competences = false;
    bool InventaireMaison = false;
};

// The network part of a logic tick. The server reads every message, runs the command queue, grows its
// memory of what it sent, broadcasts what changed and sends the next part of the world transfers in
// progress. A client reads, then for each local player asks for its character's data and for what its
// open windows show (`fenetres` tells, by local player; none: no window is open; its experience and
// skills, which its saves write into its file, come every kTicksExperience ticks all the same), and
// brings the character's levels, bonuses and resource selection up to date; then it asks for the
// game's state (ending its game when the server's has stopped), and says its tick is over (1/3).
void Echanges_Tick(const std::function<FenetresOuvertes(int16_t)>& fenetres = {});
// A client asks for its characters' experience and skills (the second characteristics page and the
// skills page) every tick while their windows are shown, and once every so many ticks otherwise.
inline constexpr int32_t kTicksExperience = 10;
// A client's opening requests for local player p's character, once its game starts: its data, its
// house's and castle's stocks, its second page, its skills and its house's inventory.
void Demandes_Ouverture(int16_t joueur);
// A client whose game ends tells the server that its player leaves (its characters are retired).
void Quitter_Partie();
// The end of a game, before its character saves: what the characters' files keep is what the server
// holds now. A client asks the server for it (1/21, each of its characters) and reads what comes until
// every answer has ended, kAttenteFichiersMax at most, then its saves write what it holds; it asks
// nothing once the server has said its own game is over, for the server told it all before (the
// experience and skills its copy is told only every kTicksExperience ticks with the windows closed,
// the bestiary, the attitude, formation and choice of looks). A server tells every client in its
// game, and answers the requests waiting, before it says its game is over.
void Dernieres_Nouvelles();
inline constexpr double kAttenteFichiersMax = 2.0;
// The end of a server's tick: the player table refreshed, every player's end-of-tick flag cleared.
void Fin_Tick_Serveur();

}  // namespace ModPartieReseau
