#pragma once
// The engine window: one game, from the set-up screen's play action to its end, runs in MoteurJeu.
//   - set-up and loading: local players, screen and devices, each player's message log and interface,
//     the loading screen at 0, 15, 60, 75, 85, 95 and 100 %, the world of the chosen game mode, the
//     sprite sets, the AI, the start music, the statistics, the scenario's "Commencer", then running;
//   - the frame loop while FinPartie is 0: music, clock, keyboard, split screen, each player's input,
//     key shortcuts, the logic tick (engine/TickJeu) and the drawing when their gates open
//     (engine/PortesBoucle), the window's events; between gates it sleeps;
//   - the end steps: characters saved after 10 s of game time, interface layouts, the world saved on
//     quitting, stopped, statistics.
// The window itself is an ostra::FenetreMoteur (the Qt window in the program, the headless one in tests);
// what lies outside the engine is asked through a ServicesPartie. The class is split by topic:
// FrmMoteur2D.cpp (state, set-up, loop, end), FrmMoteur2DChargement.cpp (the loading screen),
// FrmMoteur2DEvenements.cpp (the window's events).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ClsJeu.h"
#include "engine/EcranChargement.h"
#include "engine/PortesBoucle.h"
#include "engine/ServicesPartie.h"
#include "engine/TickJeu.h"
#include "platform/display/Surface.h"
#include "render/ClsAffSprite.h"
#include "render/devices/EcranMoteur.h"

class EtatJeu;
class ClsPerEcran;
class ClsPerSouris;
class ClsPerClavier;
class ClsPerMusique;
class ClsPerSon;

// The long-lived devices the engine window uses, created at start-up.
struct PeripheriquesMoteur {
    ostra::FenetreMoteur* Fenetre = nullptr;
    ClsPerEcran* Ecran = nullptr;
    ClsPerSouris* Souris = nullptr;
    ClsPerClavier* Clavier = nullptr;
    ClsPerMusique* Musique = nullptr;  // none: no music
    ClsPerSon* Son = nullptr;          // none: no sound effects
};

class FrmMoteur2D : private ClsJeu::Liens {
public:
    FrmMoteur2D(EtatJeu& etat, PeripheriquesMoteur peripheriques, ServicesPartie& services);
    ~FrmMoteur2D() override;

    // ---- Public state.
    int16_t NombreJoueursMO() const { return tick_.NombreJoueursMO; }
    int32_t DureePartie() const override { return tick_.DureePartie; }
    bool EcranDivise() const { return tick_.EcranDivise; }
    int32_t MaxFPS = 0;
    float Zoom = 1;

    // Runs one whole game and returns when it is over.
    void MoteurJeu();
    // An image the game cannot do without failed to load: the desktop is given back and the program
    // ends (ostra::ErreurFatale, nothing saved).
    [[noreturn]] void FatalEnd(const std::string& message);

    // The passes and services of the tick.
    void Deplacer_Persos() { tick_.Deplacer_Persos(); }
    void Actions_Persos() { tick_.Actions_Persos(); }
    void Actions_Tresors() { tick_.Actions_Tresors(); }
    // The loading screen: the picture, a bar of the percentage, the cursor and the message; presented.
    void Afficher_Image_Chargement(int16_t Pourcentage, const std::string& Message);

    bool Definir_ScrollingAuto(int16_t NoJoueur) const { return tick_.Definir_ScrollingAuto(NoJoueur); }
    void Definir_ScrollingAuto(int16_t NoJoueur, bool Valeur) { tick_.Definir_ScrollingAuto(NoJoueur, Valeur); }
    int32_t Definir_DecalageX(int16_t NoJoueur) const { return tick_.Definir_DecalageX(NoJoueur); }
    void Definir_DecalageX(int16_t NoJoueur, int32_t x);
    int32_t Definir_DecalageY(int16_t NoJoueur) const { return tick_.Definir_DecalageY(NoJoueur); }
    void Definir_DecalageY(int16_t NoJoueur, int32_t y) { tick_.Definir_DecalageY(NoJoueur, y); }

    // ---- Window events.
    // A close request: while the game runs it is refused (true: cancel) and ends the game at the next
    // frame; in every case FinPartie is set.
    bool QueryUnload();
    // The window closes: the screen is given back, the window hidden, the world's houses, castles,
    // fiefs and deposits erased, FinPartie set.
    void Unload();
    // The drawing area's mouse in window mode (buttons 1 left, 2 right, 4 middle; pixels).
    void Picture1_MouseDown(int16_t Button);
    void Picture1_MouseUp(int16_t Button);
    void Picture1_MouseMove(float X, float Y);

    // ---- For tests and tools.
    // Sleeps between frames; the program's sleeps the thread, tests move their fake clock.
    std::function<void(double)> Attendre;
    // Called after each frame (tools take pictures there); a frame counter is given.
    std::function<void(int64_t)> ApresImage;
    // Called after each loading screen with its percentage.
    std::function<void(int16_t, const std::string&)> ApresChargement;
    TickJeu& Tick() { return tick_; }
    const PortesBoucle& Portes() const { return portes_; }
    EcranMoteur& Ecran() { return ecran_; }
    // Frames drawn since this game started.
    int64_t ImagesDessinees() const { return imagesDessinees_; }
    float SourisX(int16_t joueur) const;
    float SourisY(int16_t joueur) const;
    bool BoutonEnfonce(int16_t bouton) const;

private:
    // ClsJeu's links: the engine's flags and the music.
    bool Victoire(int16_t joueur) const override;
    void Victoire(int16_t joueur, bool valeur) override;
    bool Defaite(int16_t joueur) const override;
    void Defaite(int16_t joueur, bool valeur) override;
    void JouerMusique(int16_t numero) override;

    // The tick's services: the music and the banner here, the rest from the game's services.
    class ServicesTick;
    // The loading screen the world building draws on while this window prepares a game.
    class EcranChargementMoteur : public ostra::EcranChargement {
    public:
        explicit EcranChargementMoteur(FrmMoteur2D& f) : f_(f) {}
        void Afficher_Image_Chargement(int16_t Pourcentage, const std::string& Texte) override {
            f_.Afficher_Image_Chargement(Pourcentage, Texte);
        }

    private:
        FrmMoteur2D& f_;
    };
    void RendreEcranChargement();
    std::unique_ptr<ostra::EcranChargement> ecranAvant_;

    bool Preparer();
    void Boucle();
    void Image();
    void Musique_Image();
    void Clavier_Image();
    void Diviser_Ecran();
    void Dessiner();
    void Terminer();
    void Chargement(int16_t pourcentage, const std::string& message);
    std::string Etiquette(int16_t index) const;
    void Jouer_Musique(int32_t categorie, bool facultative);
    void Dessiner_Absents();

    EtatJeu& etat_;
    PeripheriquesMoteur p_;
    ServicesPartie& services_;
    std::unique_ptr<ServicesTick> servicesTick_;
    TickJeu tick_;
    PortesBoucle portes_;
    EcranMoteur ecran_;
    bool ecranOuvert_ = false;

    // Per local player.
    struct Joueur {
        float SourisX = 0, SourisY = 0, SourisZ = 0;
        bool Ctrl = false, Shift = false, Alt = false;
        bool IgnorerRelache = true;
        ClsAffSprite SpritesVictoireDefaite;
        bool Banniere = false;
    };
    std::vector<Joueur> joueurs_;
    int16_t touche_ = 0;
    bool haut_ = false, bas_ = false, gauche_ = false, droite_ = false;
    bool boutonsEnfonces_[3] = {false, false, false};
    // The pointer as the window last reported it (window mode): a move is an event only when it changed.
    int32_t pointeurX_ = 0, pointeurY_ = 0;

    // The loading picture, loaded at every game's 0 %.
    ClsAffSprite imageChargement_;
    bool imageChargementChargee_ = false;

    // The frame counter of the last published second.
    int32_t compteurImages_ = 0;
    float tempsDernierFPS_ = 0;
    std::string texteFPS_;
    int64_t imagesDessinees_ = 0;
    int64_t images_ = 0;
};
