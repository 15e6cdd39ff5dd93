#pragma once
// The game state: every object and array the game reaches from everywhere, kept under the names the
// whole game uses (Persos, Maisons, Fiefs, Monde, Partie, Jeu, Parametres...). There is one current
// state, reached through ostra::Etat(); the program makes it at start-up, and each test makes a fresh
// one of its own. Nothing else in the game model is a mutable global.
//
// The world arrays count from 0 and are tied by index: house i and effect slots i belong to character
// i, castle f to fief f. Treasures, decors and running effects are ordered collections counted from 1
// whose positions shift down on removal.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Tableaux.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/EtatIA.h"
#include "engine/state/JoueurReseau.h"
#include "engine/state/LiensPartie.h"
#include "engine/state/ParametresPartie.h"

// The state sits below the characters and the world whose objects it holds: it names their classes
// only, and each user includes the classes it reads.
class ClsJeuPerso;
class ClsJeuBatiment;
class ClsJeuDecors;
class ClsJeuEffet;
class ClsJeuFief;
class ClsJeuMonde;
class ClsJeuRessources;
class ClsJeuTresors;
namespace ModCombat {
struct ReglagesCombat;
}
namespace ostra {
class AnnoncesPairs;
class ApparencesPersos;
class DocumentsPartie;
class EcranChargement;
class JournalMessages;
class LiensCarte;
class LiensCommandes;
class LiensEscouade;
class LiensIA;
class NombresFlottants;
}  // namespace ostra
class ClsFicINI;
class ClsJeuNoms;
class ClsJeuCommentaires;
class ClsLangues;
class ClsJeuParam;
class ClsJeu;
class ClsJeuPartie;
class ModIA2;
class ClsComReseau;
class ClsComMessages;
class ReglagesPartie;
namespace ostra {
class GrilleCollision;
}
namespace ostra::script {
class ClsScriptControl;
}
// Character files, world-save settings and the game statistics.
namespace ModSavPerso {
struct Reglages;
class LecteurInterface;
}  // namespace ModSavPerso
namespace ModSAVMonde {
struct Reglages;
class LiensMonde;
}
class ClsJeuStastistiques;
// The map library.
class ClsJeuCartes;

class EtatJeu {
public:
    EtatJeu();
    ~EtatJeu();
    EtatJeu(const EtatJeu&) = delete;
    EtatJeu& operator=(const EtatJeu&) = delete;

    // Long-lived objects, made in order by start-up (or by a test) and kept until the program ends.
    std::unique_ptr<ClsFicINI> FichierIni;
    std::unique_ptr<ClsFicINI> FichierIniPerso;
    std::unique_ptr<ClsLangues> Langue;
    std::unique_ptr<ClsJeuParam> Parametres;
    std::unique_ptr<ClsJeuPartie> Partie;
    std::unique_ptr<ClsJeuMonde> Monde;
    std::unique_ptr<ClsJeu> Jeu;
    std::unique_ptr<ClsJeuNoms> Noms;
    std::unique_ptr<ClsJeuCommentaires> Commentaires;  // the characters' comment catalogue
    // The document settings and writer (ModDocuments, made by start-up; ModDocuments::De reads it as
    // such); the AI plan store with its list IAs.
    std::unique_ptr<ostra::DocumentsPartie> Documents;
    std::unique_ptr<ModIA2> PlansIA;
    // The network session (Connecte, Serveur, Client tell a local game from a server or a client).
    std::unique_ptr<ClsComReseau> Reseau;
    // Network play: the message catalogue (senders and the dispatcher of received records).
    std::unique_ptr<ClsComMessages> ComMessages;
    // Network play, on the server: the network player each character was made or taken back for (its
    // lobby name and its installation's key), by character index: a network player's character is its
    // key's, lobby name's and character name's together. A character marked as a player's without an
    // entry here is a character of the players at the machine (the server's own, or a local game's).
    // The world file keeps those of the characters players hold; set afresh by each game's start and
    // each world read.
    std::map<int32_t, JoueurReseau> JoueursPersosReseau;
    // The computer characters a world file of an earlier version left open, by character index: that
    // version gave a roster character with no marked slot of its name the unmarked one bearing it (a
    // second character under the AI, one its player switched away from), so each may be the roster
    // character of its name, which takes it back at a load and settles it; no other character takes
    // it. Made by the load of such a file (the unmarked characters bearing the name of a character file
    // of the roster), kept by the world file through this version's saves (never sent to a client), and
    // set afresh by each game's start and each world read.
    std::set<int32_t> PlacesOuvertes;
    // What the other players are told of changes to the shared lists: the network's, from the making of
    // the state, sent through ComMessages while this program is the server of an open session, nothing
    // otherwise (tests plug a recorder in).
    std::unique_ptr<ostra::AnnoncesPairs> Annonces;
    // The floating numbers over the map, drawn by the display side (which plugs its own in; without a
    // display there are none).
    std::unique_ptr<ostra::NombresFlottants> AffDegats;
    // The random appearance of a new character, from the display's picture catalogues (plugged in the
    // same way; without a display characters get no picture).
    std::unique_ptr<ostra::ApparencesPersos> AffApparences;
    // Set-up screen: the tables of the settings file Partie, read at each load of the screen.
    std::unique_ptr<ReglagesPartie> FichierPartie;
    // The combat settings, read once at start-up (all zeros until then; never null).
    std::unique_ptr<ModCombat::ReglagesCombat> ReglagesCombat;
    // Character files and world saves: their settings (none until read at start-up), the reader of the
    // interface section the head-up display plugs in, and the statistics of the game.
    std::unique_ptr<ModSavPerso::Reglages> SavPerso;
    std::unique_ptr<ModSavPerso::LecteurInterface> LecteurInterfacePerso;
    std::unique_ptr<ModSAVMonde::Reglages> SavMonde;
    std::unique_ptr<ClsJeuStastistiques> Statistiques;
    // World data file: the day clock and map library it stores (made on first use, tests plug fakes).
    std::unique_ptr<ModSAVMonde::LiensMonde> LiensSavMonde;
    // The map library: the predefined maps and the one chosen (made at start-up; none in most tests).
    std::unique_ptr<ClsJeuCartes> Cartes;

    // Set-up record: the set-up screen's choices for the game being built and played.
    ::ParametresPartie ParametresPartie;
    // The loading screen of the game being built (the engine window plugs its own in).
    std::unique_ptr<ostra::EcranChargement> Chargement;
    // What the characters and the world ask of the AI (see characters/LiensIA.h): the AI's own, from
    // the making of the state.
    std::unique_ptr<ostra::LiensIA> LiensIA;
    // The squad orders the characters give of themselves (see characters/LiensEscouade.h): the engine's
    // own, from the making of the state.
    std::unique_ptr<ostra::LiensEscouade> LiensEscouade;
    // What the characters leave on the map or take from it, effects, treasure piles and graves (see
    // characters/LiensCarte.h): the world's own, from the making of the state.
    std::unique_ptr<ostra::LiensCarte> LiensCarte;
    // What the building of a new game reaches outside the game model (see LiensPartie.h).
    std::unique_ptr<ostra::LiensPartie> LiensPartie = std::make_unique<ostra::LiensPartie>();
    // What the command queue reaches outside the game model's lower layers (see engine/LiensCommandes.h).
    std::unique_ptr<ostra::LiensCommandes> LiensCommandes;
    // The scenario script of the current game: empty when the game has none.
    std::string TexteScriptScenario;
    // Scenario script host: the host of the current script, and whether the script stopped on an error
    // in this game (with that error's text).
    std::unique_ptr<ostra::script::ClsScriptControl> ScriptScenario;
    bool ScriptScenarioArrete = false;
    std::string ErreurScriptScenario;

    // The world of one game (each array named after itself in its range errors).
    ostra::TableauObjets<ClsJeuPerso> Persos;
    // The last number given to a character that took a slot (ClsJeuPerso::Serie).
    uint64_t DerniereSeriePerso = 0;
    ostra::TableauObjets<ClsJeuBatiment> Maisons;
    ostra::TableauObjets<ClsJeuEffet> EffetsPersos;
    ostra::TableauObjets<ClsJeuEffet> EffetsMaisons;
    ostra::TableauObjets<ClsJeuFief> Fiefs;
    ostra::TableauObjets<ClsJeuBatiment> Chateaux;
    ostra::TableauObjets<ClsJeuRessources> Ressources;
    ostra::CollectionObjets<ClsJeuTresors> Tresors;
    ostra::CollectionObjets<ClsJeuDecors> Decors;
    ostra::CollectionObjets<ClsJeuEffet> Effets;

    // The command queue: players' orders waiting for the next logic tick, and the first parts of
    // two-part orders from network players, by player, waiting for their second part.
    std::vector<ClsCommande> Commandes;
    std::map<int32_t, ClsCommande> CommandesEnAttente;
    // A network client's orders on their way to the server: the number of the last command record it
    // sent (each record carries its number), the last number the server says it has read and run
    // (1/20), and by character the number of its last record that changes its objects, kept until
    // the server has run it (ModCommandes::Ordres_Objets_En_Attente). TicksSansReponse counts the
    // client's ticks since the server last told a number while such a record waits.
    int32_t CommandesEnvoyees = 0;
    int32_t CommandesRendues = 0;
    std::map<int32_t, int32_t> OrdresObjetsEnvoyes;
    int32_t TicksSansReponse = 0;

    // Local players (0 and 1) and the game's flags.
    std::vector<int32_t> NumerosPersosJoueurs{0};
    int32_t NumeroPersoJoueur = 0;
    std::vector<bool> VictoiresJoueurs{false};
    std::vector<bool> DefaitesJoueurs{false};
    int16_t FinPartie = 0;
    // The view being drawn, in pixels of the back surface.
    int32_t HauteurVue = 0;
    int32_t LargeurVue = 0;
    int32_t OrigineVueX = 0;
    int32_t OrigineVueY = 0;
    // The cursor cell's size, which the build cursor's rule measures the map's right and bottom edges
    // with (ModCommandes::Emplacement_Maison_Libre); the engine window sets its sheet's.
    int16_t LargeurCurseur = 32;
    int16_t HauteurCurseur = 32;
    // Index left by the last hit test asked to store one.
    int32_t IndiceObjetTrouve = 0;
    // The snapshot of where things lie that the hit tests use while one is in force (none: they scan).
    const ostra::GrilleCollision* GrilleCollision = nullptr;
    // Highest character index known to the AI.
    int32_t IndiceDernierPerso = 0;
    // AI: the per-character arrays, cursors and scalars of the AI driver, searches and behaviours.
    ostra::EtatIA IA;

    // World saves of a running game: its screen as a BMP file image for the preview (the engine window
    // plugs it in; empty: no picture), player 0's message log for the outcome of a save (true and the
    // world's name, or false and the failure; the interface plugs it in), and whether the saved world
    // this game was to start from failed to load.
    std::function<std::string()> EcranApercuMonde;
    std::function<void(bool, const std::string&)> AnnonceSauvegardeMonde;
    bool ChargementMondeEchoue = false;
    // The last world this game saved under the date's name: that minute's name and the name the files
    // took (the minute's own, or one with the seconds when another game's save held it). A save of the
    // same minute goes over this game's own files and never over another game's. Kept in memory
    // only: every game's building forgets it.
    struct SauvegardeDatee {
        std::string Minute, Nom;
    } DerniereSauvegardeDatee;
    // The saved world read last was written by an earlier version, whose file marks only the characters
    // players held at its save (a roster character the AI steered bears its name unmarked there).
    bool MondeVersionAncienne = false;

    // Message logs: one per local player (index = local player), made by start-up for player 0 and
    // anew at each game start; ostra::Ajouter_Message_Joueur adds a line to one of them.
    std::vector<std::unique_ptr<ostra::JournalMessages>> MessagesJoueurs;

    // Appends a character slot: the character, its house (Numero = its index, not standing) and its two
    // effect slots, keeping the arrays tied. Returns the new index. The character is not initialised.
    int32_t AjouterEmplacementPerso();
    // Appends a fief slot and its castle (a building of maximum life 1 that does not stand), the fief
    // initialised with its index. Returns the new index.
    int32_t AjouterEmplacementFief();
    // A new building, with the house inventory size of the rules when they are loaded.
    std::unique_ptr<ClsJeuBatiment> NouveauBatiment() const;
    // The network session's flags, for the model's folders below the network (all false without a
    // session object): a session is open; this program is its server; this program is a client.
    bool ReseauConnecte() const;
    bool ReseauServeur() const;
    bool ReseauClient() const;
    // On a server, character i is kept for a network player who is away (it left, or was away when the
    // world was loaded: nobody's, `Joueur` 0, and named in JoueursPersosReseau): it stands with all it
    // holds, and nothing plays it, neither the AI whatever its switch nor an order queued before the
    // leave, until its player's join takes it back. A summoned creature or a projectile never is.
    bool PersoGarde(int32_t i) const;
    // The network player number of this machine's players (the session's; 1 in a local game): the
    // `Joueur` of every character the roster placed for them.
    int32_t JoueurLocal() const;
};

namespace ostra {

// The current game state. A fresh empty state exists until the program or a test installs its own.
EtatJeu& Etat();
// Makes `etat` the current state and returns the previous one (tests restore it).
std::unique_ptr<EtatJeu> InstallerEtat(std::unique_ptr<EtatJeu> etat);

}  // namespace ostra
