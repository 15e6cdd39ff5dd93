#pragma once
// The program's services of a game with each local player's head-up display: one ClsInterface per
// local player, built for the screen with its layout file and loaded with the layout its character's
// file keeps; the key bindings (read once, when the first game's first interface is built); the
// interface's fast refresh every frame, its slow refresh and automatic orders every tick, the key of
// each frame for player 0, and the layouts written back at the end of the game.
//
// The engine's drawing pass draws each interface and runs its mouse dispatcher (Interface(p)). What the
// interface reaches of the engine window goes through the links below, set once the engine exists.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/EntreesJoueur.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "render/ServicesAffichage.h"

class ClsPerEcran;
class ClsPerMusique;
class ClsPerSon;
namespace ostra {
class EntreesMoteur;
}

class ServicesInterface : public ServicesAffichage {
public:
    ServicesInterface(AffichageMonde& affichage, const ClsPerEcran& ecran);
    ~ServicesInterface() override;

    // What the interface reaches of the engine window and the devices. Left empty, a key that needs it
    // names the missing part on the screen.
    struct LiensMoteur {
        // The key state of the engine window: player 0's Ctrl, Shift and Alt are read from it.
        const ostra::EntreesMoteur* Clavier = nullptr;
        // The engine's own record of a local player's devices and selection, once it keeps one;
        // until then the interface keeps its own (empty selection, modifiers from the key state).
        std::function<EntreesJoueur*(int16_t)> Entrees;
        std::function<float*()> Zoom;
        std::function<void()> GigaCapture;
        std::function<void(int16_t)> Selectionner_Soldats_Ecran;
        std::function<void(int16_t)> RetablirScrollingAuto;
        // The minimap's view move: player p's view's top-left corner to (X, Y) in map pixels, its
        // automatic follow off; and whether two local players share one screen (the minimap then
        // leaves the view alone).
        std::function<void(int16_t p, int32_t X, int32_t Y)> DeplacerVue;
        std::function<bool()> EcranPartage;
        // Saving the running world; empty: the world saves' own (ModSAVMonde::Sauvegarder_Partie_En_Cours).
        std::function<void()> Sauvegarder_Monde;
        ClsPerMusique* Musique = nullptr;
        ClsPerSon* Son = nullptr;  // the sound effects of the interface's visual effects
    };
    LiensMoteur Moteur;
    // The icon sets of every HUD these services make; empty: the game's own icon sheets.
    ostra::FabriqueIcones Icones;

    ClsInterface* Interface(int16_t joueur) override;
    // A network client asks each tick for what these windows show.
    ModPartieReseau::FenetresOuvertes Fenetres_Ouvertes(int16_t joueur) const override;
    void Creer_Joueur(int16_t joueur, int16_t joueurs, int32_t decalageX) override;
    // Plugs a HUD's links to the running game's characters and kind (a campaign or not), read when the
    // HUD asks: what every HUD of a game is given, and what a tool that draws a HUD of its own gives it.
    static void Brancher_Partie(LiensInterface& liens);
    void Charger_Interface(int16_t joueur) override;
    void ActualiserRapide(int16_t joueur) override;
    void Presser_Touche(int16_t touche, bool haut, bool bas, bool gauche, bool droite) override;
    void Presser_Touche_Texte(int16_t touche, const std::string* texte, bool haut, bool bas, bool gauche,
                              bool droite) override;
    void Actions_Automatiques(int16_t joueur, ClsJeuPerso& perso, ClsJeuBatiment* maison) override;
    // The script's start gives the objectives the game begins with: the objectives window holds them,
    // the message log does not.
    void Script_Commencer() override;
    // Each objective added since the last tick (a scenario's script telling what happens during play)
    // reaches the player's message log too, as an ordinary line, so that a player with the objectives
    // window closed reads it when it comes.
    void ActualiserLent(int16_t joueur, ClsJeuPerso& perso) override;
    // The objectives a scenario's script added in the tick the game ended come first (the lines it
    // gives the end), held, so that they are shown where the player looks, under the banner.
    void Annoncer_Fin_Partie(int16_t joueur, bool victoire) override;
    void Sauvegarder_Interface(int16_t joueur) override;
    void Actualiser_Effets_Interface(int16_t joueur) override;
    // The engine's view reaching the interface: the ring, the wheel, what is held at the cursor.
    void Activer_BoutonsRadiaux(int16_t joueur, float x, float y, int16_t bouton) override;
    void Molette_Interface(int16_t joueur, float z) override;
    void Afficher_Objet_Curseur(int16_t joueur, int32_t x, int32_t y, ostra::Surface& surface) override;
    // The save key and the menu's save button on a network client: the world is the server's and
    // saves nothing here (ModSAVMonde::Sauvegarder_Monde); the characters of this machine's player are
    // written to their files, and player 0's message log says so (a failure in red).
    void Sauvegarder_Persos_Client();
    // Each local player's message log (EtatJeu::MessagesJoueurs), made with the player.
    void Dessiner_Messages(int16_t joueur, ostra::Surface& surface) override;
    void Effacer_Messages(int16_t joueur) override;

    // The chat line and the map tooltip at the cursor.
    bool Saisie_Dialogue(int16_t& ToucheDialogue) override;
    void Info_Bulle_Curseur(int16_t joueur, int16_t genre, int32_t cible, int32_t x, int32_t y,
                            ostra::Surface& surface) override;

    // The key bindings (read when the first interface is built).
    ClsIntTouches* Touches() { return touches_.get(); }
    // Local player p's devices and selection: the engine's record, or the interface's own.
    EntreesJoueur& Entrees(int16_t joueur);
    // A chat line heard from the network during a game, shown in the message logs of this machine's
    // players; false (nothing shown) before the first player's HUD is made.
    bool Montrer_Message_Joueurs(const std::string& ligne);

private:
    void Brancher_Touches();
    // A line of the chat shown to the local players (ServicesInterfaceDiscussion.cpp).
    void Ajouter_Message_Joueurs(const std::string& ligne);
    ClsJeuPerso* Perso(int16_t joueur);

    AffichageMonde& affichageMonde_;
    const ClsPerEcran& ecran_;
    int16_t joueurs_ = 1;
    std::vector<std::unique_ptr<ClsInterface>> interfaces_;
    // Per player, the objectives its interface held at the end of the last tick (or at the script's
    // start): those after them are new to the message log.
    std::vector<size_t> objectifsVus_;
    size_t& ObjectifsVus(int16_t joueur);
    std::unique_ptr<ClsIntTouches> touches_;
    std::vector<EntreesJoueur> entrees_;
    // Player 0's log hears of the world saves and of the scenario script's errors while these services
    // live (what was plugged in before is put back after).
    void Brancher_Annonces();
    bool annoncesBranchees_ = false;
    std::function<void(bool, const std::string&)> annonceAvant_;
    std::function<void(const std::string&)> erreurScriptAvant_;
};
