#pragma once
// The logic tick: one step of the whole simulation, in the fixed order the rest of the game relies on:
//
//   1. DureePartie += 1;
//   2. connected: the session's exchange (the server executes the command queue there);
//      a local game: the command queue;
//   3. the camera of each local view;
//   4. a client: the walking steps, and every tenth tick the effect timers;
//      a server or a local game: the AI, the fief upkeep, movement and work of every character, every
//      tenth tick recovery and fatigue then treasure upkeep (confrontation games), the used objects,
//      the scenario script's "Jouer", and the session's player list when connected;
//   5. the animations: houses, decors, visual effects, the fires of houses below half their life (and
//      what the display side steps itself);
//   6. per local player: standard victory and defeat, automatic actions, the slow interface refresh.
//
// It names no toolkit and draws nothing: the engine window runs it from its frame loop, the test
// driver (tests/support/SimulationTest) runs the same function on a test world. What lies outside the
// game model (display, interface, scripts, network, AI driver) is asked through Services.
#include <cstdint>
#include <vector>

#include "characters/ClsJeuPerso.h"
#include "net/ModPartieReseau.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"

class EtatJeu;

class TickJeu {
public:
    // What this computer is in the game: a local game, a network server or a network client.
    enum class Role { Local, Serveur, Client };

    // What the tick asks of the parts around the game model. The defaults are those of a game with
    // no display attached; the engine window and the test driver override what they provide.
    class Services {
    public:
        virtual ~Services() = default;
        // Read from the network session of the game state.
        virtual Role Pair(const EtatJeu& etat) const;
        // A connected peer's exchange of the tick: read the messages; on a server execute the queue,
        // remember and broadcast the changes; on a client send the players' requests and end the game
        // when the server's has stopped.
        virtual void Echanges_Reseau(TickJeu& tick);
        // Which information windows of local player p are shown (a client asks for what they show).
        virtual ModPartieReseau::FenetresOuvertes Fenetres_Ouvertes(int16_t joueur) const;
        // The command queue of a local game (the server's runs inside Echanges_Reseau).
        virtual void Executer_Commandes();
        // The AI of every computer character (server or local game).
        virtual void Actualiser_IA();
        // The fief upkeep (markets, repairs, epochs).
        virtual void Actualiser_Fiefs();
        // A living berserk creature's mode, before its own steps.
        virtual void Comportement_Berserk(int32_t perso);
        // The used objects and projectiles.
        virtual void Gerer_Capacites_Speciales();
        // The scenario script's procedure "Jouer".
        virtual void Script_Jouer();
        // A connected peer re-reads the session's players (the server also clears their up-to-date flags).
        virtual void Rafraichir_Joueurs();
        // What the display steps each tick: the terrain animation, the floating numbers, the day clock.
        virtual void Animations_Affichage();
        // The interface's visual effects of one local player.
        virtual void Actualiser_Effets_Interface(int16_t joueur);
        // A music request (5 victory, 6 defeat), not optional when `facultative` is false.
        virtual void Jouer_Musique(int32_t categorie, bool facultative);
        // The interface's automatic actions of one local player (its character and the house it aims at,
        // null when none).
        virtual void Actions_Automatiques(int16_t joueur, ClsJeuPerso& perso, ClsJeuBatiment* maison);
        // The victory or defeat banner of a player who has won (victoire) or lost.
        virtual void Banniere(int16_t joueur, bool victoire);
        // The slow interface refresh of one local player.
        virtual void ActualiserLent(int16_t joueur, ClsJeuPerso& perso);
    };

    TickJeu(EtatJeu& etat, Services& services);

    // One logic tick.
    void Executer();

    // Ticks run since the game started.
    int32_t DureePartie = 0;
    // Ticks since the last slow pass, 0 to 9.
    int16_t CompteurTicks = 0;
    // Local players (1 or 2) and whether the screen is split between them.
    int16_t NombreJoueursMO = 1;
    bool EcranDivise = false;
    // The slow passes of every tenth tick (on in a game; a test may turn them off).
    bool PassesLentes = true;
    // The fief upkeep (on in a game).
    bool EntretienFiefs = true;

    // Re-creates the per-player views for `joueurs` local players: the view follows its character,
    // at offset 0.
    void Preparer_Joueurs(int16_t joueurs);

    // ---- The passes.
    void Deplacer_Persos();
    // The steps of one character, as Deplacer_Persos runs them.
    void Deplacer_Perso(int32_t i);
    // Fetches ahead what the steps of the characters after i will read (no effect otherwise).
    void Precharger_Perso(int32_t i) const;
    void Actions_Persos();
    void Actions_Tresors();
    void Changer_Pas_Persos();
    void Gerer_Effets_Persos();
    void Avancer_Effets();
    // Sets every built house below half its life on fire (a running fire is left alone).
    void Allumer_Feux();
    // The same for house i.
    void Allumer_Feu(int32_t i, const ClsJeuParam& p);
    // Moves every standing house's animation frame on, and sets the houses on fire as Allumer_Feux.
    void Animer_Maisons_Et_Allumer_Feux();
    void Actualiser_Effets_Interface();

    // ---- The camera. Offsets are the map coordinates of the top-left corner of a player's view.
    void Centrer_Vue(int32_t x, int32_t y, int32_t largeur, int32_t hauteur, int16_t joueur);
    bool Definir_ScrollingAuto(int16_t joueur) const;
    void Definir_ScrollingAuto(int16_t joueur, bool valeur);
    int32_t Definir_DecalageX(int16_t joueur) const;
    // Centres the player's view on map x (w: half the screen when split, else the whole view).
    void Definir_DecalageX(int16_t joueur, int32_t x, int32_t largeurEcran);
    int32_t Definir_DecalageY(int16_t joueur) const;
    void Definir_DecalageY(int16_t joueur, int32_t y);

    // The map size in pixels.
    int32_t LargeurCarte() const;
    int32_t HauteurCarte() const;

    // The player's fief still stands: its castle stands or fewer of its citizens died than it counts.
    // The standard defeat is its fall; a fief outside the list does not stand.
    static bool FiefDebout(const EtatJeu& e, int32_t fief);

private:
    bool JoueurValide(int16_t joueur) const { return joueur >= 0 && joueur < static_cast<int16_t>(vues_.size()); }
    void Cameras();
    void Simulation();
    void Animations();
    void FinsDePartie();

    struct Vue {
        bool ScrollingAuto = true;
        int32_t DecalageX = 0;
        int32_t DecalageY = 0;
    };

    EtatJeu& etat_;
    Services& services_;
    std::vector<Vue> vues_;
    // Blank objects for indices outside their arrays: they do not stand, so no step acts on them.
    ClsJeuRessources ressourceVide_;
    ClsJeuPerso persoVide_;
    ClsJeuBatiment batimentVide_;
    ClsJeuFief fiefVide_;
};
