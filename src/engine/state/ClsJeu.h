#pragma once
// The settings and rules of the game being played, and the switches of the running game. The display
// and speed settings and the four numbered rules come from the settings file "Jeu" (section [Jeu]);
// every property that changes one writes its key back at once. The switches (pause, campaign, chrono,
// standard victory and defeat, confrontation) live in memory and are reset by Init for each game.
// Scenario scripts see this object as "Jeu".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class ClsFicINI;

class ClsJeu {
public:
    // What the settings reach of the engine window, the music and the effect list. Outside a game run
    // by the engine window, every member of this base ends with a clear error naming what it needs;
    // the engine installs its own with Brancher.
    class Liens {
    public:
        virtual ~Liens() = default;
        // Logic ticks run since the game started (the engine window's DureePartie).
        virtual int32_t DureePartie() const;
        // Element joueur of the engine's VictoiresJoueurs and DefaitesJoueurs.
        virtual bool Victoire(int16_t joueur) const;
        virtual void Victoire(int16_t joueur, bool valeur);
        virtual bool Defaite(int16_t joueur) const;
        virtual void Defaite(int16_t joueur, bool valeur);
        // Asks the music object to play a music (5 victory, 6 defeat).
        virtual void JouerMusique(int16_t numero);
        // Starts a visual effect over a character's rectangle through the effect list.
        virtual void ActiverEffetPerso(int16_t type, int32_t perso);
    };

    // Reads the settings file Chemin + "Jeu" through the main settings reader, which it keeps.
    explicit ClsJeu(ClsFicINI& fichierIni);

    int16_t FPSMin = 0;
    int16_t FPSMax = 0;
    int16_t VitesseMin = 0;
    int16_t VitesseMax = 0;
    bool EnPause = false;
    bool Campagne = false;
    int16_t Chrono = 0;
    std::string IntituleChrono;
    bool VictoireStandard = false;
    bool DefaiteStandard = false;
    bool Confrontation = false;
    bool AfficherProjectiles = false;

    // Resets the switches of a new game; Campagne, Confrontation and the settings are kept.
    void Init();

    int16_t Definir_FPS() const { return fps_; }
    void Definir_FPS(int16_t valeur);
    int16_t Definir_Vitesse() const { return vitesse_; }
    void Definir_Vitesse(int16_t valeur);
    bool Definir_AffichageRapide() const { return affichageRapide_; }
    void Definir_AffichageRapide(bool valeur);
    bool Definir_AfficherFantomes() const { return afficherFantomes_; }
    void Definir_AfficherFantomes(bool valeur);
    bool Definir_AfficherFantomesPNJ() const { return afficherFantomesPNJ_; }
    void Definir_AfficherFantomesPNJ(bool valeur);
    bool Definir_AfficherProjectiles() const { return AfficherProjectiles; }
    void Definir_AfficherProjectiles(bool valeur);
    bool Definir_Mode2Joueurs() const { return mode2Joueurs_; }
    void Definir_Mode2Joueurs(bool valeur);
    bool Definir_Mode2JoueursEcranSepares() const { return mode2JoueursEcranSepares_; }
    void Definir_Mode2JoueursEcranSepares(bool valeur);

    // Rule i, 0 to 3 (0 for another index, which is never stored).
    int16_t Definir_Regle(int16_t i) const;
    void Definir_Regle(int16_t i, int16_t valeur);
    bool Regle_Invocations_Multiples() const { return regles_[0] != 0; }
    bool Regle_TempsRechargement_Objets() const { return regles_[1] != 0; }
    int16_t Regle_Pathfinding() const { return regles_[2]; }
    bool Regle_ModeConfrontation() const { return regles_[3] != 0; }

    // Local player 0 has won / lost. Becoming true plays the victory (defeat) music first.
    bool Definir_Victoire() const;
    void Definir_Victoire(bool valeur);
    bool Definir_Defaite() const;
    void Definir_Defaite(bool valeur);

    // Game time in seconds: ticks run divided by the speed.
    double Duree() const;
    // Starts a visual effect of that type over a character; a negative type starts nothing.
    void Activer_Effet_Perso(int16_t type, int32_t perso);
    // The chrono as shown: "05s" below a minute, "2:05s" from a minute on.
    std::string Definir_Chrono() const;

    void Brancher(Liens& liens) { liens_ = &liens; }

private:
    void Selectionner();
    void Ecrire(std::string_view cle, std::string_view valeur);
    void EcrireBooleen(std::string_view cle, bool valeur);

    ClsFicINI& ini_;
    Liens* liens_;
    int16_t fps_ = 0;
    int16_t vitesse_ = 0;
    bool affichageRapide_ = false;
    bool afficherFantomes_ = false;
    bool afficherFantomesPNJ_ = false;
    bool mode2Joueurs_ = false;
    bool mode2JoueursEcranSepares_ = false;
    std::array<int16_t, 4> regles_{};
};
