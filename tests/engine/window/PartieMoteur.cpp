/*
 * Builds a headless engine around a test world and runs whole games on it. Sleeps requested by the
 * loop only add to a counter that the injected clock reads, so no real time is waited. Each tick
 * can trigger orders a test has planned, and each finished frame checks the end limits before
 * calling the test's own callback.
 */
#include "PartieMoteur.h"

#include <algorithm>
#include <cmath>

#include "engine/JournalMessages.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/ClsJeuPartie.h"

bool ServicesNotes::A(const std::string& n) const { return std::find(notes.begin(), notes.end(), n) != notes.end(); }
int ServicesNotes::Compte(const std::string& n) const {
    return static_cast<int>(std::count(notes.begin(), notes.end(), n));
}

void ServicesNotes::Preparer_Partie() {
    Noter("preparer_partie");
    if (preparer) preparer();
}

// The note is made even when real saves are off; a player number out of range or a null log is
// then skipped.
void ServicesNotes::Effacer_Messages(int16_t p) {
    Noter("effacer_messages" + std::to_string(p));
    if (!sauvegardesReelles) return;
    auto& journaux = ostra::Etat().MessagesJoueurs;
    if (p >= 0 && static_cast<size_t>(p) < journaux.size() && journaux[static_cast<size_t>(p)]) journaux[static_cast<size_t>(p)]->Effacer();
}

void ServicesNotes::Executer_Commandes() {
    if (!tick) return;
    // Orders planned for the same tick run in the order they were added, ahead of the base class's
    // own commands.
    const auto [debut, fin] = ordres.equal_range(tick->DureePartie);
    for (auto it = debut; it != fin; ++it) it->second();
    ServicesPartie::Executer_Commandes();
}

PartieMoteur::PartieMoteur(int32_t largeur, int32_t hauteur, const std::function<void(DossierTest&)>& preparer)
    : monde(largeur, hauteur, preparer), e(monde.Etat()) {
    // The clock wraps at midnight while the counter keeps growing: 86405 reads as 5.
    ostra::Horloge::Injecter([this] { return static_cast<float>(std::fmod(horloge, 86400.0)); });
    ecran = std::make_unique<ClsPerEcran>();
    clavier = std::make_unique<ClsPerClavier>([this] { return e.Jeu->Definir_Vitesse(); });
    musique = std::make_unique<ClsPerMusique>(audio);
    musique->DM_Init();
    son = std::make_unique<ClsPerSon>(audio);
    PeripheriquesMoteur p;
    p.Musique = musique.get();
    p.Son = son.get();
    p.Fenetre = &fenetre;
    p.Ecran = ecran.get();
    p.Souris = &souris;
    p.Clavier = clavier.get();
    moteur = std::make_unique<FrmMoteur2D>(e, p, services);
    services.tick = &moteur->Tick();
    moteur->Attendre = [this](double s) { horloge += s; };
    moteur->ApresImage = [this](int64_t n) {
        images = n;
        // A negative limit means none. Limits are not reset by Jouer, so they also apply to the
        // next game.
        if (finTicks_ >= 0 && moteur->DureePartie() >= finTicks_) e.FinPartie = 1;
        if (finImages_ >= 0 && n >= finImages_) e.FinPartie = 1;
        if (ApresImage) ApresImage(n);
    };
}

// The injected clock captures this object, so it must be removed before the object goes.
PartieMoteur::~PartieMoteur() { ostra::Horloge::Injecter({}); }

void PartieMoteur::FinApresTicks(int32_t ticks) { finTicks_ = ticks; }
void PartieMoteur::FinApresImages(int64_t n) { finImages_ = n; }

void PartieMoteur::Jouer() {
    e.Partie->EnCours = ClsJeuPartie::EnDemarrage;
    moteur->MoteurJeu();
}

void PartieMoteur::Jouer_Pas(const std::vector<std::function<void()>>& pas) {
    constexpr int64_t Intervalle = 8;
    ecran->Definir_ModeFenetre(true);
    e.Jeu->Definir_AffichageRapide(true);
    // Frames 1, 9 and 17 run steps 0, 1 and 2; with three steps, frame 17 also ends the game. An
    // empty list ends it at frame 1. Any callback set earlier is replaced, then cleared.
    ApresImage = [this, &pas](int64_t n) {
        if ((n - 1) % Intervalle != 0) return;
        const size_t k = static_cast<size_t>((n - 1) / Intervalle);
        if (k < pas.size()) pas[k]();
        if (k + 1 >= pas.size()) e.FinPartie = 1;
    };
    Jouer();
    ApresImage = {};
}

void PartieMoteur::Vue_Au_Coin() {
    moteur->Definir_ScrollingAuto(0, false);
    moteur->Definir_DecalageX(0, 0);
    moteur->Definir_DecalageY(0, 0);
}

void PartieMoteur::Clic(int32_t X, int32_t Y, int bouton) {
    fenetre.Pointer(X, Y);
    fenetre.EnfoncerBouton(bouton);
    fenetre.RelacherBouton(bouton);
}

void PartieMoteur::Chateau(int32_t fief, int32_t X, int32_t Y, int32_t vie) {
    ClsJeuBatiment& c = e.Chateaux(fief);
    c.PositionX = X;
    c.PositionY = Y;
    c.Largeur = 128;
    c.Hauteur = 96;
    c.MaxVie = vie;
    c.Definir_Vie(vie);
}
