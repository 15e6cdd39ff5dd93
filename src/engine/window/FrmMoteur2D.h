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
// FrmMoteur2DEvenements.cpp (the window's events), FrmMoteur2DEntrees.cpp (each local player's devices
// turned into orders, the cursor kind, the soldier selection), FrmMoteur2DDessin.cpp (the drawing pass
// of a frame: views, markers, selection, progress bars, placement outline, speech, cursor, frame
// counter, banner; the whole-map screenshots).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/state/ClsJeu.h"
#include "engine/state/EcranChargement.h"
#include "engine/EntreesJoueur.h"
#include "engine/PortesBoucle.h"
#include "engine/loop/ServicesPartie.h"
#include "engine/loop/TickJeu.h"
#include "platform/display/Surface.h"
#include "render/ClsAffSprite.h"
#include "hud/widgets/ClsIntMessage.h"
#include "render/devices/EcranMoteur.h"

class EtatJeu;
class ClsPerEcran;
class ClsPerSouris;
class ClsPerClavier;
class ClsPerMusique;
class ClsPerSon;
class ClsAffSouris;
class ClsInterface;

// The long-lived devices the engine window uses, created at start-up.
struct PeripheriquesMoteur {
    ostra::FenetreMoteur* Fenetre = nullptr;
    ClsPerEcran* Ecran = nullptr;
    ClsPerSouris* Souris = nullptr;
    ClsPerClavier* Clavier = nullptr;
    ClsPerMusique* Musique = nullptr;  // none: no music
    ClsPerSon* Son = nullptr;          // none: no sound effects
    ClsAffSouris* Curseurs = nullptr;  // the cursor sheet; none: the services draw the cursor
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
    // Within one step (the same percentage again) a screen is drawn only when 1/25 s of the clock has
    // passed since the last one: the world building reports every pass and every character, and
    // drawing each report cost more than the work it reported.
    void Afficher_Image_Chargement(int16_t Pourcentage, const std::string& Message);
    static constexpr float IntervalleChargement = 0.04f;

    bool Definir_ScrollingAuto(int16_t NoJoueur) const { return tick_.Definir_ScrollingAuto(NoJoueur); }
    void Definir_ScrollingAuto(int16_t NoJoueur, bool Valeur) { tick_.Definir_ScrollingAuto(NoJoueur, Valeur); }
    int32_t Definir_DecalageX(int16_t NoJoueur) const { return tick_.Definir_DecalageX(NoJoueur); }
    void Definir_DecalageX(int16_t NoJoueur, int32_t x);
    int32_t Definir_DecalageY(int16_t NoJoueur) const { return tick_.Definir_DecalageY(NoJoueur); }
    void Definir_DecalageY(int16_t NoJoueur, int32_t y) { tick_.Definir_DecalageY(NoJoueur, y); }

    // ---- The players' view.
    // Puts player NoJoueur's soldiers found in the drag rectangle (or, with PleinEcran, on the whole
    // screen) into the selection: Ajout adds, Suppression removes (their AI back on), neither replaces.
    // True when a soldier or the player's own character lay in the rectangle.
    bool Selectionner_Soldats(int16_t NoJoueur, bool Ajout, bool Suppression, bool PleinEcran);
    // Saves the whole map, screen by screen, as Capture000.bmp, Capture001.bmp… in the program folder,
    // drawn on the back surface (world, characters, effects, speech; no interface). Player 0's view is
    // left on the last screen. A failure ends the capture; what was written stays.
    void GigaCapture();
    // The text of the frame counter as last published.
    const std::string& TexteFPS() const { return texteFPS_; }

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
    // Called after each loading screen drawn, with its percentage.
    std::function<void(int16_t, const std::string&)> ApresChargement;
    TickJeu& Tick() { return tick_; }
    const PortesBoucle& Portes() const { return portes_; }
    EcranMoteur& Ecran() { return ecran_; }
    // Frames drawn since this game started.
    int64_t ImagesDessinees() const { return imagesDessinees_; }
    float SourisX(int16_t joueur) const;
    float SourisY(int16_t joueur) const;
    bool BoutonEnfonce(int16_t bouton) const;
    // Player p's share of the devices (p outside the players: a blank record).
    EntreesJoueur& Entrees(int16_t joueur);
    // The steps of a frame by themselves: the orders of player p's input this frame (with the view's
    // globals and NumeroPersoJoueur set as the frame sets them), the cursor kind of player p, the
    // whole drawing pass.
    void Ordres_Joueur(int16_t joueur);
    void Type_Souris(int16_t joueur);
    void Dessiner_Image() { Dessiner(); }
    // One pass of the frame loop: the frame, ApresImage, then the wait until the nearer gate (benches
    // drive a running game frame by frame with it).
    void Tour();
    // The cursor's map position of player p, rounded.
    int32_t CarteX(int16_t joueur) const;
    int32_t CarteY(int16_t joueur) const;
    bool ModeSourisClavier = false;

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
    void Evenements_Image();
    void Diviser_Ecran();
    void Dessiner();
    void Terminer();
    void Chargement(int16_t pourcentage, const std::string& message);
    std::string Etiquette(int16_t index) const;
    void Jouer_Musique(int32_t categorie, bool facultative);

    // Input (FrmMoteur2DEntrees.cpp).
    void Lire_Peripheriques(int16_t p);
    void Fermer_Selection(int16_t p);
    void Clic_Personnage(int16_t p, ClsJeuPerso& c);
    void Clic_Escouade(int16_t p, ClsJeuPerso& c);
    void Clic_Gauche_Personnage(int16_t p, ClsJeuPerso& c);
    void Lacher_Selection(int16_t p);
    void Placement(int16_t p, const ClsJeuPerso& c);
    int16_t MinRectangleX(int16_t p) const;
    int16_t MinRectangleY(int16_t p) const;
    int16_t LargeurCurseur() const;
    int16_t HauteurCurseur() const;

    // Drawing (FrmMoteur2DDessin.cpp).
    ServicesPartie::VueMonde Vue(int16_t v, int32_t x, int32_t largeur, int16_t second) const;
    void Passe(ServicesPartie::PasseVue passe, const ServicesPartie::VueMonde& vue);
    void Afficher_Vue_Partagee();
    void Afficher_Vues_Divisees();
    void Afficher_Joueur_Monde(int16_t p);
    void Afficher_Fin_Vue(int16_t v, int32_t largeur);
    void Afficher_Interface(int16_t p, int32_t largeurAffichage, int32_t zoneX, int32_t zoneLargeur);
    void Afficher_Marqueur_Perso(int32_t n, int16_t p);
    void Afficher_Selection(int16_t p);
    void Afficher_Barres_Progression(int32_t n, int16_t p);
    void Sons_Effets(int16_t v);
    void Afficher_Emplacement_Batiment(int32_t X, int32_t Y, int16_t TypeBatiment, bool Autorise);
    void Afficher_Commentaires(int16_t v);
    // The screen box of a speech text drawn in this view (the writer's 7 × 16 cell).
    struct BoiteParole {
        int64_t x, y, largeur, hauteur;
    };
    // Where the text said at (x, y) is drawn so as to cover none of the boxes of `dites`: the same place,
    // or raised above the boxes it would cover; its box joins `dites`.
    int64_t Placer_Parole(std::vector<BoiteParole>& dites, int64_t x, int64_t y, const std::string& texte) const;
    void Afficher_Curseur_Joueur(int16_t p);
    void Afficher_FPS_Banniere(int16_t p);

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
        EntreesJoueur E;
        ClsAffSprite SpritesVictoireDefaite;
        bool Banniere = false;
        // The area the dragged window's outline is kept in, as the last drawing gave it.
        int32_t ContourLargeur = 0, ContourHauteur = 0;
    };
    // Where player p's dragged window would lie: at the cursor, kept inside the area of the last
    // drawing. The cursor itself stays on the pointer.
    std::pair<float, float> Contour_Fenetre(int16_t p) const;
    std::vector<Joueur> joueurs_;
    int16_t touche_ = 0;
    // The text the frame's key typed (none: the window gave none).
    const std::string* texte_ = nullptr;
    bool haut_ = false, bas_ = false, gauche_ = false, droite_ = false;
    bool boutonsEnfonces_[3] = {false, false, false};
    // The pointer as the window last reported it (window mode): a move is an event only when it changed.
    int32_t pointeurX_ = 0, pointeurY_ = 0;

    // The loading picture, loaded at every game's 0 %.
    ClsAffSprite imageChargement_;
    bool imageChargementChargee_ = false;
    // The last loading screen drawn: its percentage (-1: none this game) and the clock then.
    int16_t pourcentageChargement_ = -1;
    float heureChargement_ = 0;

    // The frame counter of the last published second.
    int32_t compteurImages_ = 0;
    float tempsDernierFPS_ = 0;
    std::string texteFPS_;
    int64_t imagesDessinees_ = 0;
    int64_t images_ = 0;

    // The players' view: the text writer of the speech texts, and a blank record for players outside.
    ClsIntMessage intMessage_;
    EntreesJoueur entreesVides_;
};
