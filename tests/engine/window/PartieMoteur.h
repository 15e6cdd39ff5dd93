#pragma once
// A game run by the engine window on a test world, headless, on a fake clock that the loop's sleeps
// move forward. The services record what the engine asks, in order; the world is the MondeTest's,
// built before the game (the new-game building only notes its call, and may end the game).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "base/Horloge.h"
#include "engine/loop/ServicesPartie.h"
#include "engine/window/FrmMoteur2D.h"
#include "platform/audio/SortieAudioEnregistreur.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"
#include "render/audio/ClsPerMusique.h"
#include "render/audio/ClsPerSon.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"

class ServicesNotes : public ServicesPartie {
public:
    // The world passes, the message log, the cursor and its tooltip draw a one-point line of colour
    // MarqueEtape + their code, so that a drawing journal holds them in order among what the engine
    // draws itself: a pass its PasseVue value, the message log 20 + player, the cursor 30, the
    // tooltip 40 + player, the object at the cursor 50 + player.
    static constexpr uint32_t MarqueEtape = 0xE0E000;
    static void Marquer(ostra::Surface& s, uint32_t code) {
        s.SetForeColor(MarqueEtape + code);
        s.DrawLine(0, 0, 0, 0);
    }
    // The kinds the cursor was drawn with, in order.
    std::vector<int16_t> curseurs;
    std::vector<std::pair<int32_t, int32_t>> positionsCurseur;
    void Dessiner_Passe(PasseVue passe, const VueMonde&, ostra::Surface& s) override {
        Marquer(s, static_cast<uint32_t>(passe));
    }
    void Dessiner_Messages(int16_t p, ostra::Surface& s) override { Marquer(s, 20u + static_cast<uint32_t>(p)); }
    void Info_Bulle_Curseur(int16_t p, int16_t, int32_t, int32_t, int32_t, ostra::Surface& s) override {
        Marquer(s, 40u + static_cast<uint32_t>(p));
    }
    void Afficher_Objet_Curseur(int16_t p, int32_t, int32_t, ostra::Surface& s) override {
        Marquer(s, 50u + static_cast<uint32_t>(p));
    }
    // A test may give a player a head-up display of its own (none by default).
    ClsInterface* interfaces[2] = {nullptr, nullptr};
    ClsInterface* Interface(int16_t p) override { return p >= 0 && p < 2 ? interfaces[p] : nullptr; }
    void Activer_BoutonsRadiaux(int16_t p, float, float, int16_t bouton) override {
        Noter("anneau" + std::to_string(p) + ":" + std::to_string(bouton));
    }
    void Molette_Interface(int16_t, float) override {}
    std::vector<std::string> notes;
    bool deuxJoueurs = false;
    TickJeu::Role role = TickJeu::Role::Local;
    std::function<void()> preparer;
    // Orders run where the command queue runs, at the start of the given tick.
    std::multimap<int32_t, std::function<void()>> ordres;
    const TickJeu* tick = nullptr;

    void Noter(const std::string& n) { notes.push_back(n); }
    bool A(const std::string& n) const;
    int Compte(const std::string& n) const;

    TickJeu::Role Pair(const EtatJeu&) const override { return role; }
    bool Jouer_A_Deux() override { return deuxJoueurs; }
    void Selectionner_Deux_Joueurs() override { Noter("roster"); }
    void Preparer_Partie() override;
    void Creer_Joueur(int16_t p, int16_t, int32_t decalage) override {
        Noter("joueur" + std::to_string(p) + "@" + std::to_string(decalage));
    }
    void Charger_Affichage(int16_t pct) override { Noter("affichage" + std::to_string(pct)); }
    void Preparer_Perso(int32_t i) override { Noter("preparer_perso" + std::to_string(i)); }
    void Charger_Interface(int16_t p) override { Noter("charger_interface" + std::to_string(p)); }
    void Demandes_Client(int16_t p) override { Noter("demandes" + std::to_string(p)); }
    void Initialiser_IA() override { Noter("initialiser_ia"); }
    void Statistiques_Init() override { Noter("statistiques_init"); }
    void Script_Commencer() override { Noter("commencer"); }
    // A test may have the characters saved as the game's services save them (the periodic save, the
    // end's save) and the message logs emptied at the end as the game's services empty them.
    bool sauvegardesReelles = false;
    void Sauvegarder_Periodiquement(int16_t p, int32_t perso, float temps) override {
        if (sauvegardesReelles) ServicesPartie::Sauvegarder_Periodiquement(p, perso, temps);
    }
    void ActualiserRapide(int16_t) override {}
    void Presser_Touche(int16_t, bool, bool, bool, bool) override {}
    // The keys handed over for player 0 (0 left out), each with the text it typed ("-": none given).
    std::vector<std::pair<int16_t, std::string>> touches;
    // A test may hand each key on to the key bindings, as the game's services do.
    std::function<void(int16_t)> presserTouche;
    void Presser_Touche_Texte(int16_t touche, const std::string* texte, bool, bool, bool, bool) override {
        if (touche != 0) touches.emplace_back(touche, texte ? *texte : "-");
        if (touche != 0 && presserTouche) presserTouche(touche);
    }
    void Dessiner_Curseur(int16_t genre, ostra::Surface& s, int32_t x, int32_t y) override {
        curseurs.push_back(genre);
        positionsCurseur.emplace_back(x, y);
        Marquer(s, 30);
    }
    void Dessiner_Info_Bulle(ostra::Surface&, int32_t, int32_t, const std::string&) override {}
    void Executer_Commandes() override;
    void Echanges_Reseau(TickJeu&) override { Noter("reseau"); }
    void Actualiser_IA() override {}
    void Animations_Affichage() override {}
    void Actualiser_Effets_Interface(int16_t) override {}
    void Actions_Automatiques(int16_t, ClsJeuPerso&, ClsJeuBatiment*) override {}
    void ActualiserLent(int16_t, ClsJeuPerso&) override {}
    void Dernieres_Nouvelles() override { Noter("nouvelles"); }
    void Sauvegarder_Perso(int32_t i) override {
        Noter("sauver_perso" + std::to_string(i));
        if (sauvegardesReelles) ServicesPartie::Sauvegarder_Perso(i);
    }
    void Effacer_Messages(int16_t p) override;
    void Sauvegarder_Interface(int16_t p) override { Noter("sauver_interface" + std::to_string(p)); }
    void Sauvegarder_Monde_En_Quittant() override { Noter("sauver_monde"); }
    void Quitter_Session() override { Noter("quitter_session"); }
    void Statistiques_Fin() override { Noter("statistiques_fin"); }
    void Document_Statistiques() override { Noter("document_statistiques"); }
};

class PartieMoteur {
public:
    // A world of largeur × hauteur cells; `preparer` may change the copy of the program folder.
    explicit PartieMoteur(int32_t largeur = 40, int32_t hauteur = 30,
                          const std::function<void(DossierTest&)>& preparer = {});
    ~PartieMoteur();

    MondeTest monde;
    EtatJeu& e;
    ostra::FenetreMoteurSansEcran fenetre;
    std::unique_ptr<ClsPerEcran> ecran;
    ClsPerSouris souris;
    std::unique_ptr<ClsPerClavier> clavier;
    ServicesNotes services;
    // The music, on a recording sound device.
    ostra::SortieAudioEnregistreur audio;
    std::unique_ptr<ClsPerMusique> musique;
    // The sound effects, on the same recording device.
    std::unique_ptr<ClsPerSon> son;
    std::unique_ptr<FrmMoteur2D> moteur;

    // The fake clock (seconds since midnight) and whether it passes midnight at 86400.
    double horloge = 36000;
    // Frames run, and ticks seen by each frame.
    int64_t images = 0;

    // Ends the game after the frame where DureePartie reaches `ticks` (or after `images` frames).
    void FinApresTicks(int32_t ticks);
    void FinApresImages(int64_t n);
    // Runs the game (Partie.EnCours set to 1 first, as the set-up screen does).
    void Jouer();
    // Every frame calls this, after the limits above.
    std::function<void(int64_t)> ApresImage;

    // Runs the game windowed and fast, one of the player's steps every eight frames, each once the
    // window has handed the previous one's events over; the game ends after the last.
    void Jouer_Pas(const std::vector<std::function<void()>>& pas);
    // The view of player 0 held at the world's corner (no scrolling by the edges, no offset).
    void Vue_Au_Coin();
    // The window's events of one click, the pointer first; the frame loop takes them one a frame.
    void Clic(int32_t X, int32_t Y, int bouton = 0);
    // A click on the middle of what stands at t (a character, a house, a castle).
    template <class T>
    void ClicSur(const T& t, int bouton = 0) {
        Clic(t.PositionX + t.Largeur / 2, t.PositionY + t.Hauteur / 2, bouton);
    }
    // The castle of fief at (X, Y), 128 by 96, at full life vie.
    void Chateau(int32_t fief, int32_t X, int32_t Y, int32_t vie = 1000);

private:
    int32_t finTicks_ = -1;
    int64_t finImages_ = -1;
};
