#include "engine/window/FrmMoteur2D.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "base/Erreurs.h"
#include "base/Horloge.h"
#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EcranChargement.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "net/ClsComReseau.h"
#include "render/audio/ClsPerMusique.h"
#include "render/audio/ClsPerSon.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"
#include "hud/ClsAffSouris.h"

using namespace ostra;

// The tick asks the music and the banner of the engine window; the rest goes to the game's services.
class FrmMoteur2D::ServicesTick : public TickJeu::Services {
public:
    ServicesTick(FrmMoteur2D& f, ServicesPartie& s) : f_(f), s_(s) {}
    TickJeu::Role Pair(const EtatJeu& e) const override { return s_.Pair(e); }
    void Echanges_Reseau(TickJeu& t) override { s_.Echanges_Reseau(t); }
    void Executer_Commandes() override { s_.Executer_Commandes(); }
    void Actualiser_IA() override { s_.Actualiser_IA(); }
    void Actualiser_Fiefs() override { s_.Actualiser_Fiefs(); }
    void Comportement_Berserk(int32_t i) override { s_.Comportement_Berserk(i); }
    void Gerer_Capacites_Speciales() override { s_.Gerer_Capacites_Speciales(); }
    void Script_Jouer() override { s_.Script_Jouer(); }
    void Rafraichir_Joueurs() override { s_.Rafraichir_Joueurs(); }
    void Animations_Affichage() override { s_.Animations_Affichage(); }
    void Actualiser_Effets_Interface(int16_t p) override { s_.Actualiser_Effets_Interface(p); }
    void Jouer_Musique(int32_t c, bool facultative) override { f_.Jouer_Musique(c, facultative); }
    void Actions_Automatiques(int16_t p, ClsJeuPerso& perso, ClsJeuBatiment* m) override {
        s_.Actions_Automatiques(p, perso, m);
    }
    void Banniere(int16_t p, bool victoire) override {
        if (p < 0 || p >= static_cast<int16_t>(f_.joueurs_.size())) return;
        auto& j = f_.joueurs_[static_cast<size_t>(p)];
        // The first tick of the banner tells the player's message log too.
        if (!j.Banniere) s_.Annoncer_Fin_Partie(p, victoire);
        j.Banniere = true;
        if (victoire)
            j.SpritesVictoireDefaite.Selection(0, 199, 0, 319);
        else
            j.SpritesVictoireDefaite.Selection(200, 399, 0, 319);
    }
    void ActualiserLent(int16_t p, ClsJeuPerso& perso) override { s_.ActualiserLent(p, perso); }

private:
    FrmMoteur2D& f_;
    ServicesPartie& s_;
};

FrmMoteur2D::FrmMoteur2D(EtatJeu& etat, PeripheriquesMoteur peripheriques, ServicesPartie& services)
    : etat_(etat),
      p_(peripheriques),
      services_(services),
      servicesTick_(std::make_unique<ServicesTick>(*this, services)),
      tick_(etat, *servicesTick_),
      ecran_(*peripheriques.Fenetre) {
    Attendre = [](double secondes) {
        std::this_thread::sleep_for(std::chrono::duration<double>(secondes));
    };
}

FrmMoteur2D::~FrmMoteur2D() {
    // The settings must not keep a link to a window that is gone.
    static ClsJeu::Liens sansMoteur;
    if (etat_.Jeu) etat_.Jeu->Brancher(sansMoteur);
    etat_.EcranApercuMonde = nullptr;
}

void FrmMoteur2D::RendreEcranChargement() {
    if (ecranAvant_) etat_.Chargement = std::move(ecranAvant_);
}

// ---- ClsJeu's links.

bool FrmMoteur2D::Victoire(int16_t j) const {
    return j >= 0 && static_cast<size_t>(j) < etat_.VictoiresJoueurs.size() && etat_.VictoiresJoueurs[static_cast<size_t>(j)];
}
void FrmMoteur2D::Victoire(int16_t j, bool v) {
    if (j >= 0 && static_cast<size_t>(j) < etat_.VictoiresJoueurs.size()) etat_.VictoiresJoueurs[static_cast<size_t>(j)] = v;
}
bool FrmMoteur2D::Defaite(int16_t j) const {
    return j >= 0 && static_cast<size_t>(j) < etat_.DefaitesJoueurs.size() && etat_.DefaitesJoueurs[static_cast<size_t>(j)];
}
void FrmMoteur2D::Defaite(int16_t j, bool v) {
    if (j >= 0 && static_cast<size_t>(j) < etat_.DefaitesJoueurs.size()) etat_.DefaitesJoueurs[static_cast<size_t>(j)] = v;
}
void FrmMoteur2D::JouerMusique(int16_t numero) { Jouer_Musique(numero, false); }

void FrmMoteur2D::Jouer_Musique(int32_t categorie, bool facultative) {
    if (p_.Musique) p_.Musique->Jouer_Musique(categorie, facultative);
}

float FrmMoteur2D::SourisX(int16_t j) const {
    return j >= 0 && static_cast<size_t>(j) < joueurs_.size() ? joueurs_[static_cast<size_t>(j)].E.SourisX : 0;
}
float FrmMoteur2D::SourisY(int16_t j) const {
    return j >= 0 && static_cast<size_t>(j) < joueurs_.size() ? joueurs_[static_cast<size_t>(j)].E.SourisY : 0;
}
bool FrmMoteur2D::BoutonEnfonce(int16_t b) const { return b >= 0 && b < 3 && boutonsEnfonces_[b]; }

void FrmMoteur2D::Definir_DecalageX(int16_t NoJoueur, int32_t x) {
    tick_.Definir_DecalageX(NoJoueur, x, p_.Ecran ? p_.Ecran->Width() : etat_.LargeurVue);
}

std::string FrmMoteur2D::Etiquette(int16_t index) const {
    return etat_.Parametres ? etat_.Parametres->Etiquette_Chargement(index) : std::string();
}

void FrmMoteur2D::Chargement(int16_t pourcentage, const std::string& message) {
    Afficher_Image_Chargement(pourcentage, message);
}

[[noreturn]] void FrmMoteur2D::FatalEnd(const std::string& message) {
    // The desktop as it was; then the program ends without any further event, unload or save.
    if (p_.Fenetre) p_.Fenetre->RestaurerAffichage();
    Fatale(message, TitreJeu);
}

// ---- The game.

void FrmMoteur2D::MoteurJeu() {
    if (etat_.Jeu) etat_.Jeu->Brancher(*this);
    try {
        // The world building shows its own loading steps on this window.
        ecranAvant_ = std::exchange(etat_.Chargement, std::make_unique<EcranChargementMoteur>(*this));
        const bool prete = Preparer();
        RendreEcranChargement();
        if (prete) {
            if (etat_.FinPartie == 0) Boucle();
            Terminer();
        }
    } catch (...) {
        // A part that failed leaves no game half running behind it.
        RendreEcranChargement();
        if (etat_.Partie) etat_.Partie->EnCours = ClsJeuPartie::Arretee;
        Unload();
        throw;
    }
    Unload();
}

bool FrmMoteur2D::Preparer() {
    auto& e = etat_;
    const bool client = services_.Pair(e) == TickJeu::Role::Client;

    // 1-3. Ticks, end flag, local players.
    tick_.DureePartie = 0;
    tick_.CompteurTicks = 0;
    tick_.EcranDivise = false;
    e.FinPartie = 0;
    images_ = imagesDessinees_ = 0;
    compteurImages_ = 0;
    MaxFPS = 0;
    const int16_t n = (services_.Jouer_A_Deux() && !(e.Jeu && e.Jeu->Campagne)) ? 2 : 1;
    if (n == 2) services_.Selectionner_Deux_Joueurs();
    joueurs_.clear();
    joueurs_.resize(static_cast<size_t>(n));
    e.NumerosPersosJoueurs.resize(static_cast<size_t>(n));
    for (int16_t p = 0; p < n; ++p) e.NumerosPersosJoueurs[static_cast<size_t>(p)] = p;

    // 4-5. The screen: a window that cannot be opened ends the program, the game marked stopped first.
    e.HauteurVue = p_.Ecran->Height();
    e.LargeurVue = p_.Ecran->Width();
    try {
        ecran_.Init(*p_.Ecran);
    } catch (...) {
        if (e.Partie) e.Partie->EnCours = ClsJeuPartie::Arretee;
        throw;
    }
    ecranOuvert_ = true;
    // A world saved during the game takes its preview from this window's back surface, as last drawn.
    e.EcranApercuMonde = [this] { return ecranOuvert_ ? ecran_.SurfBack.EnBMP(24) : std::string(); };
    const int32_t largeur = p_.Ecran->Width(), hauteur = p_.Ecran->Height();

    // 6-7. Each player's message log and interface; the views follow their characters.
    for (int16_t p = 0; p < n; ++p) services_.Creer_Joueur(p, n, VersEntier32(p * largeur / 2.0));
    tick_.Preparer_Joueurs(n);

    // 8-9. Mouse, cursors, keyboard.
    p_.Souris->Init(&ecran_.di, *p_.Ecran);
    if (n == 1) {
        p_.Souris->Centrer_curseur(joueurs_[0].E.SourisX, joueurs_[0].E.SourisY, VersEntier16(largeur), VersEntier16(hauteur));
    } else {
        p_.Souris->Centrer_curseur(joueurs_[0].E.SourisX, joueurs_[0].E.SourisY, VersEntier16(largeur / 2.0),
                                   VersEntier16(hauteur));
        p_.Souris->Centrer_curseur(joueurs_[1].E.SourisX, joueurs_[1].E.SourisY, VersEntier16(largeur * 1.5),
                                   VersEntier16(hauteur));
    }
    if (p_.Curseurs) {
        try {
            p_.Curseurs->Charger();
            etat_.LargeurCurseur = p_.Curseurs->Largeur();
            etat_.HauteurCurseur = p_.Curseurs->Hauteur();
        } catch (const ErreurFatale& erreur) {
            FatalEnd(erreur.Texte());
        }
    }
    ModeSourisClavier = false;
    p_.Clavier->Init(ecran_.di);
    pointeurX_ = ecran_.di.XImage();
    pointeurY_ = ecran_.di.YImage();

    // 10-11. The world of the chosen game mode.
    Chargement(0, "");
    Chargement(15, Etiquette(0));
    p_.Fenetre->TraiterEvenements();
    services_.Preparer_Partie();

    // 12-14. Characters.
    Chargement(60, Etiquette(5));
    services_.Charger_Affichage(60);
    if (!client) {
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) services_.Preparer_Perso(i);
        // A saved world's characters had their race's starting objects when that world began: given at
        // each load, they would pile up.
        if (e.ParametresPartie.ModePartie != "ChargerMonde") {
            for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
                if (e.Persos(i).Joueur == 0) e.Persos(i).Changer_Race_Personnage_Equipement(*e.Parametres);
            }
        }
    }
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) e.Persos(i).Actualiser_Bonus();
    for (int32_t f = 0; f < e.Fiefs.Nombre(); ++f) e.Fiefs(f).Marches_Actualiser();

    // 15-17. Terrain, buildings and the rest of the sprite sets; the banners.
    Chargement(75, Etiquette(6));
    services_.Charger_Affichage(75);
    Chargement(85, Etiquette(9));
    services_.Charger_Affichage(85);
    const std::string banniere = "Fenetres\\VictoireDefaite" + (e.Langue ? e.Langue->Suffixe() : std::string());
    for (auto& j : joueurs_) {
        try {
            j.SpritesVictoireDefaite.Charger(banniere, false, true);
        } catch (const ErreurFatale& erreur) {
            FatalEnd(erreur.Texte());
        }
    }

    // 18-19. Sounds; the clock.
    Chargement(95, Etiquette(10));
    if (p_.Son && e.Parametres) p_.Son->Init(*e.Parametres);
    Chargement(100, "");
    portes_.Demarrer(Horloge::Timer());
    tempsDernierFPS_ = portes_.TempsActuel;
    Zoom = 1;

    // 20-26. Interfaces, AI, music, statistics, the scenario, running.
    for (int16_t p = 0; p < n; ++p) {
        services_.Charger_Interface(p);
        joueurs_[static_cast<size_t>(p)].E.IgnorerRelache = true;
        if (client) services_.Demandes_Client(p);
    }
    services_.Initialiser_IA();
    Jouer_Musique(1, false);
    e.VictoiresJoueurs.assign(static_cast<size_t>(n), false);
    e.DefaitesJoueurs.assign(static_cast<size_t>(n), false);
    if (e.FinPartie == 0) services_.Statistiques_Init();
    if (!client) services_.Script_Commencer();
    if (e.Partie) e.Partie->EnCours = ClsJeuPartie::EnJeu;
    return true;
}

void FrmMoteur2D::Boucle() {
    while (etat_.FinPartie == 0) Tour();
}

void FrmMoteur2D::Tour() {
    auto& e = etat_;
    Image();
    ++images_;
    if (ApresImage) ApresImage(images_);
    if (e.FinPartie != 0) return;
    const ClsJeu* jeu = e.Jeu.get();
    const double attente = jeu ? portes_.Attente(Horloge::Timer(), jeu->Definir_Vitesse(), jeu->EnPause,
                                                 jeu->Definir_FPS(), jeu->Definir_AffichageRapide())
                               : PortesBoucle::AttenteMin;
    if (attente > 0 && Attendre) Attendre(attente);
}

void FrmMoteur2D::Image() {
    auto& e = etat_;
    const int16_t n = tick_.NombreJoueursMO;

    // 1-4. Music, clock, keyboard, split screen.
    Musique_Image();
    portes_.Mesurer(Horloge::Timer());
    // Both gates read the clock of step 2, so the drawing is known now. A frame that draws takes the
    // window's next events for the devices (one press or release at most): the interface takes its
    // clicks in the drawing pass, so no press or release may come and go on a frame it does not see.
    const ClsJeu* jeu = e.Jeu.get();
    const bool dessin = jeu ? portes_.PorteAffichage(jeu->Definir_FPS(), jeu->Definir_AffichageRapide()) : true;
    if (dessin) Evenements_Image();
    Clavier_Image();
    Diviser_Ecran();

    // 5. Each local player's input.
    for (int16_t p = 0; p < n; ++p) {
        e.OrigineVueX = (p > 0 && tick_.EcranDivise) ? VersEntier32(p_.Ecran->Width() / 2.0) : 0;
        e.NumeroPersoJoueur = e.NumerosPersosJoueurs[static_cast<size_t>(p)];
        if (e.Persos.Contient(e.NumeroPersoJoueur))
            services_.Sauvegarder_Periodiquement(p, e.NumeroPersoJoueur, portes_.TempsActuel);
        Lire_Peripheriques(p);
        Ordres_Joueur(p);
        services_.ActualiserRapide(p);
    }

    // 6. Key shortcuts of player 0.
    services_.Presser_Touche_Texte(touche_, texte_, haut_, bas_, gauche_, droite_);

    // 7-8. The gates: both read the clock of step 2.
    const bool tick = jeu ? portes_.PorteTick(jeu->Definir_Vitesse(), jeu->EnPause) : true;
    if (tick) {
        portes_.TickFait();
        tick_.Executer();
    }
    if (dessin) {
        portes_.AffichageFait();
        Dessiner();
    }

    // 9. The window's events (kept for the frames that follow); a close request ends the game at the
    // next frame.
    p_.Fenetre->TraiterEvenements();
    if (ecran_.di.PrendreDemandeFermeture()) QueryUnload();
}

void FrmMoteur2D::Evenements_Image() {
    ecran_.di.ImageSuivante();
    if (!p_.Ecran->Definir_ModeFenetre()) return;
    // The drawing area's mouse events of the frame: a move when the pointer moved, the buttons.
    if (ecran_.di.XImage() != pointeurX_ || ecran_.di.YImage() != pointeurY_) {
        pointeurX_ = ecran_.di.XImage();
        pointeurY_ = ecran_.di.YImage();
        Picture1_MouseMove(static_cast<float>(pointeurX_), static_cast<float>(pointeurY_));
    }
    for (int16_t b = 0; b < 3; ++b) {
        if (ecran_.di.BoutonImage(b) != boutonsEnfonces_[b]) {
            const int16_t bouton = b == 2 ? 4 : static_cast<int16_t>(b + 1);
            if (ecran_.di.BoutonImage(b))
                Picture1_MouseDown(bouton);
            else
                Picture1_MouseUp(bouton);
        }
    }
}

void FrmMoteur2D::Musique_Image() {
    auto& e = etat_;
    if (!e.Persos.Contient(e.NumeroPersoJoueur)) return;
    const ClsJeuPerso& c = e.Persos(e.NumeroPersoJoueur);
    const bool fin = (!e.DefaitesJoueurs.empty() && e.DefaitesJoueurs[0]) ||
                     (!e.VictoiresJoueurs.empty() && e.VictoiresJoueurs[0]);
    if (c.EnCombat())
        Jouer_Musique(c.Action == 302 ? 7 : 3, fin);
    else if (!c.Vivant())
        Jouer_Musique(4, fin);
    else
        Jouer_Musique(c.Empereur ? 8 : 2, true);
}

void FrmMoteur2D::Clavier_Image() {
    if (!p_.Souris->Actif) {
        touche_ = 0;
        texte_ = nullptr;
        return;
    }
    auto& j = joueurs_[0];
    // While player 0's chat line is open the keyboard is read as text, a held key repeating.
    int16_t toucheDialogue = 0;
    const bool saisie = services_.Saisie_Dialogue(toucheDialogue);
    touche_ = p_.Clavier->Pression_Clavier_Jeu(saisie, toucheDialogue, j.E.Ctrl, j.E.Shift, j.E.Alt, haut_, bas_,
                                               gauche_, droite_);
    texte_ = p_.Clavier->Texte(touche_);
}

void FrmMoteur2D::Diviser_Ecran() {
    auto& e = etat_;
    if (tick_.NombreJoueursMO != 2) return;
    if (e.Jeu && e.Jeu->Definir_Mode2JoueursEcranSepares()) {
        tick_.EcranDivise = true;
        return;
    }
    const int32_t a = e.NumerosPersosJoueurs[0], b = e.NumerosPersosJoueurs[1];
    if (!e.Persos.Contient(a) || !e.Persos.Contient(b)) return;
    const double dx = std::abs(static_cast<double>(e.Persos(a).PositionX) - e.Persos(b).PositionX);
    const double dy = std::abs(static_cast<double>(e.Persos(a).PositionY) - e.Persos(b).PositionY);
    const double w = e.LargeurVue, h = e.HauteurVue;
    if (!tick_.EcranDivise) {
        if (dx > 0.7 * w || dy > 0.7 * h) tick_.EcranDivise = true;
    } else if (dx < 0.5 * w && dy < 0.5 * h) {
        tick_.EcranDivise = false;
    }
}

void FrmMoteur2D::Terminer() {
    auto& e = etat_;
    const bool client = services_.Pair(e) == TickJeu::Role::Client;
    const int32_t playerID = e.Reseau ? e.Reseau->PlayerID : 1;

    // 1. The local players' characters, after more than 10 seconds of game time. In a network game
    // they keep what the server holds as the game ends: a client asks for it first (its copy is told
    // the experience only now and then), and a server tells its clients before they learn its game is
    // over, whatever its own game's length.
    const double duree = e.Jeu ? e.Jeu->Duree() : 0;
    if (duree > 10 || !client) services_.Dernieres_Nouvelles();
    if (duree > 10) {
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
            if (e.Persos(i).Joueur == playerID) services_.Sauvegarder_Perso(i);
        }
    }
    // 2. Message logs and interface layouts, whatever the length of the game.
    for (int16_t p = 0; p < tick_.NombreJoueursMO; ++p) {
        services_.Effacer_Messages(p);
        const int32_t numero = e.NumerosPersosJoueurs[static_cast<size_t>(p)];
        if (e.Persos.Contient(numero) && e.Persos(numero).Joueur == playerID) services_.Sauvegarder_Interface(p);
    }
    // A character save of step 1 that failed is said in the logs just emptied, as the world's save of
    // step 3 says its outcome: what the player's log holds when the game closes.
    services_.Annoncer_Echecs_Sauvegarde();
    // 3. The world when quitting a game neither won, lost nor of a campaign.
    const bool gagne = !e.VictoiresJoueurs.empty() && e.VictoiresJoueurs[0];
    const bool perdu = !e.DefaitesJoueurs.empty() && e.DefaitesJoueurs[0];
    if (!gagne && !perdu && !(e.Jeu && e.Jeu->Campagne)) services_.Sauvegarder_Monde_En_Quittant();
    // 4-6. Stopped; a client leaves the session; statistics.
    if (e.Partie) e.Partie->EnCours = ClsJeuPartie::Arretee;
    if (client) services_.Quitter_Session();
    services_.Statistiques_Fin();
    services_.Document_Statistiques();
}
