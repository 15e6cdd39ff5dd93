#pragma once
// What the engine window asks, during one game, of the parts of the game around it: the set-up
// record, the new-game building, character files and statistics, each local player's interface and
// message log, the world drawing, the input turned into orders, the AI and the scenario script. It
// names no toolkit. The engine window runs the game over one such object: the program's (below),
// or a test's fake.
//
// The members here are those of a game without display or interface (tools, tests): what serves the
// display, the interface and the message log does nothing. The program's services
// (hud/ServicesInterface) give every one of them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/TickJeu.h"

namespace ostra {
class Surface;
}
class ClsInterface;

class ServicesPartie : public TickJeu::Services {
public:
    // ---- Set-up.
    // The set-up record's two-players option (the set-up screen records it only when checked and enabled).
    virtual bool Jouer_A_Deux();
    // With two players: the roster entries of the two chosen characters are marked selected.
    virtual void Selectionner_Deux_Joueurs();
    // Builds the world of the chosen game mode; may set FinPartie (no room for the players).
    virtual void Preparer_Partie();
    // Player p's message log (shifted right by decalageX pixels) and interface.
    virtual void Creer_Joueur(int16_t joueur, int16_t joueurs, int32_t decalageX);
    // The display's sprite sets of one loading step: 60 characters and appearances, 75 terrain and
    // castles, 85 houses, deposits, effects, treasures, decors and the time of day.
    virtual void Charger_Affichage(int16_t pourcentage);
    // Character i from its character file.
    virtual void Preparer_Perso(int32_t perso);
    // Player p's interface layout from its character file; info button 0; one tip.
    virtual void Charger_Interface(int16_t joueur);
    // A network client asks the server for player p's data.
    virtual void Demandes_Client(int16_t joueur);
    virtual void Initialiser_IA();
    virtual void Statistiques_Init();
    // The scenario script's "Commencer".
    virtual void Script_Commencer();
    // Scenario script: "Jouer" on every tick, with player 0's interface as the script's "Interface".
    void Script_Jouer() override;

    // ---- Each frame.
    // The periodic save of local player p's character.
    virtual void Sauvegarder_Periodiquement(int16_t joueur, int32_t perso, float temps);
    virtual void ActualiserRapide(int16_t joueur);
    // The key shortcuts of player 0 (the quit key sets FinPartie).
    virtual void Presser_Touche(int16_t touche, bool haut, bool bas, bool gauche, bool droite);
    // The same with the text the key typed on the player's layout (none: the window gave none), for
    // the chat line.
    virtual void Presser_Touche_Texte(int16_t touche, const std::string* texte, bool haut, bool bas, bool gauche,
                                      bool droite) {
        (void)texte;
        Presser_Touche(touche, haut, bas, gauche, droite);
    }
    // Player p's interface in the running game, none until the interface is made for the game (the
    // engine's drawing pass draws it and runs its mouse dispatcher).
    virtual ClsInterface* Interface(int16_t /*joueur*/) { return nullptr; }

    // ---- What each tick asks of the display and the interface.
    void Animations_Affichage() override;
    void Actualiser_Effets_Interface(int16_t joueur) override;
    void Actions_Automatiques(int16_t joueur, ClsJeuPerso& perso, ClsJeuBatiment* maison) override;
    void ActualiserLent(int16_t joueur, ClsJeuPerso& perso) override;
    // Player p's banner has just come up (won, or lost): one line of the player's message log says so
    // and how to leave the game.
    virtual void Annoncer_Fin_Partie(int16_t joueur, bool victoire);

    // The cursor of kind `genre` at (x, y) of the surface.
    virtual void Dessiner_Curseur(int16_t genre, ostra::Surface& surface, int32_t x, int32_t y);
    // A text as player 0's interface shows a tooltip at (x, y). Without interface: the text in a
    // plain box.
    virtual void Dessiner_Info_Bulle(ostra::Surface& surface, int32_t x, int32_t y, const std::string& texte);

    // ---- The player's view: the engine window draws a view pass by pass, in its own order, and asks
    // ---- here for the passes drawn by the world display. The view globals are set by the engine.
    enum class PasseVue : uint8_t {
        Terrain,      // the terrain from screen x VueMonde::X, VueMonde::Largeur wide
        Ressources,
        Batiments,
        Decors,
        Tresors,
        Persos,       // VueMonde::SecondJoueur: −1, or the other local player sharing the view
        Effets,       // the running effects of houses, characters and the world's list
        Temps,        // the time-of-day overlay
        Degats,       // the floating numbers
    };
    struct VueMonde {
        int16_t Joueur = 0;
        int16_t SecondJoueur = -1;
        int32_t DecalageX = 0, DecalageY = 0;
        int32_t X = 0;
        int32_t Largeur = 0, Hauteur = 0;
    };
    virtual void Dessiner_Passe(PasseVue passe, const VueMonde& vue, ostra::Surface& surface);
    // The frame's clear to 0 and the terrain pass in one: leaves the pixels of
    // `surface.BltColorFill({}, 0)` then `Dessiner_Passe(PasseVue::Terrain, vue, surface)` without
    // clearing what the terrain covers anyway. False when it does not draw them (the caller does).
    virtual bool Dessiner_Fond_Et_Terrain(const VueMonde& vue, ostra::Surface& surface);
    // Player p's message log.
    virtual void Dessiner_Messages(int16_t joueur, ostra::Surface& surface);
    // The tooltip of what lies under player p's cursor (kind `genre`, target `cible`) at (x, y).
    virtual void Info_Bulle_Curseur(int16_t joueur, int16_t genre, int32_t cible, int32_t x, int32_t y,
                                    ostra::Surface& surface);

    // Player p's interface: the radial ring shown at (x, y) with ring button `bouton` (a right click
    // on the map), and the wheel's turn z (the ring, or the lists of the windows shown).
    virtual void Activer_BoutonsRadiaux(int16_t joueur, float x, float y, int16_t bouton);
    virtual void Molette_Interface(int16_t joueur, float z);
    // What player p's character has selected for giving or selling, drawn at (x, y) under the cursor.
    virtual void Afficher_Objet_Curseur(int16_t joueur, int32_t x, int32_t y, ostra::Surface& surface);

    // ---- End.
    // Before the saves of a network game's end: a client asks the server what its characters' files
    // keep and waits for it (bounded), a server tells its clients (ModPartieReseau::Dernieres_Nouvelles).
    virtual void Dernieres_Nouvelles();
    // Saves the character numbered perso; a save that fails is written to the program's log at once
    // and kept for its local player's message log (Annoncer_Echecs_Sauvegarde).
    virtual void Sauvegarder_Perso(int32_t perso);
    virtual void Effacer_Messages(int16_t joueur);
    // Says in the message logs, emptied by then, the character saves of the end that failed.
    virtual void Annoncer_Echecs_Sauvegarde();
    virtual void Sauvegarder_Interface(int16_t joueur);
    // Saves the world under its quitting name when that setting is on.
    virtual void Sauvegarder_Monde_En_Quittant();
    // A network client tells the server its player leaves.
    virtual void Quitter_Session();
    virtual void Statistiques_Fin();
    virtual void Document_Statistiques();

    // ---- The chat line: true while player 0's is open (the keyboard is then read as text), with the
    // ---- key that closes it.
    virtual bool Saisie_Dialogue(int16_t& /*ToucheDialogue*/) { return false; }

private:
    // The end's failed character saves: each line with its local player.
    std::vector<std::pair<int16_t, std::string>> echecsSauvegarde_;
};
