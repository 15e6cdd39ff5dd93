/*
 * Drives one game from the engine's per-frame callback, without a thread or a loop of its own.
 * Armer installs two hooks: one plays the game and then builds and prints the summary, the other
 * gives the game a fresh Suivi and makes Image run after its frames. Image moves the clock, has
 * Donner_Ordres give orders while nobody has won or lost, then notes the result and goes through
 * the quit steps. Those steps are spread over several frames, so what they need to remember is
 * kept in Suivi. Ecrire_Resume reads it once the game has returned.
 */
#include "PartieScriptee.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "base/Fichiers.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/ModCommandes.h"
#include "frontend/LancementMoteur.h"
#include "frontend/LancementPartie.h"
#include "frontend/ObjetsDemarrage.h"
#include "hud/ClsIntConfirmation.h"
#include "hud/ServicesInterface.h"
#include "engine/window/FrmMoteur2D.h"
#include "platform/enginewindow/FenetreMoteurQt.h"
#include "render/audio/ClsPerMusique.h"
#include "render/devices/ClsPerClavier.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace fs = std::filesystem;

namespace {

// Orders are given again this often (ticks): a character the AI turned to something else goes back.
constexpr int32_t PeriodeOrdres = 10;
// How near (pixels) an enemy character must be for the character alone to fight it first.
constexpr double PorteeCombat = 256;
// Frames the banner stays up before the player quits.
constexpr int64_t ImagesBanniere = 6;

// An unresolved path gives an empty string, which Ecrire_Resume later reports as "absente".
std::string FichePerso(const std::string& nom) {
    std::string octets;
    if (auto chemin = ostra::ResoudreChemin("Sauvegardes\\Personnages\\" + nom + ".ini")) ostra::LireFichier(*chemin, octets);
    return octets;
}

// Gives a null image when the engine window is not the Qt one or has no picture yet; callers must
// accept that.
QImage Grab() {
    auto* f = dynamic_cast<ostra::FenetreMoteurQt*>(Objets().FenetreMoteur.get());
    return f != nullptr && f->Picture1() != nullptr ? f->Picture1()->grab().toImage() : QImage();
}

bool Grab(const fs::path& png) {
    const QImage i = Grab();
    return !i.isNull() && i.save(QString::fromStdString(png.string()), "PNG");
}

// The banner shows on the frame: two places of its cloth (it is centred on the screen) are of its
// colour, green for a victory, red for a defeat.
bool BanniereVisible(const QImage& image, bool victoire) {
    // Offsets are from the centre: on a 1024 x 768 image the two places are (400, 340) and (440,
    // 360).
    for (const QPoint p : {QPoint(image.width() / 2 - 112, image.height() / 2 - 44), QPoint(image.width() / 2 - 72, image.height() / 2 - 24)}) {
        // A null image has size 0, so both places are negative and the banner counts as not seen.
        if (!image.valid(p)) return false;
        const QColor c = image.pixelColor(p);
        const bool couleur = victoire ? c.green() > c.red() + 40 && c.green() > c.blue()
                                      : c.red() > c.green() + 40 && c.red() > c.blue() + 40;
        if (!couleur) return false;
    }
    return true;
}

}  // namespace

// What one game leaves behind from frame to frame. A tick or frame number of -1 means "has not
// happened yet", and Image tests its steps on that. A game stopped by the tick limit keeps issue
// "aucune" and tickFin -1.
struct PartieScriptee::Suivi {
    int32_t dernierTick = -1;
    int32_t tickFin = -1;
    int64_t imageFin = -1;
    int64_t dessineesFin = 0;
    std::string issue = "aucune";
    int32_t musique = -1;
    bool banniere = false, banniereAffichee = false;
    bool enCours = false;
    int64_t echap = -1, boite = -1, oui = -1;
    bool depasse = false;
    std::string nomJoueur, ficheAvant;
};

PartieScriptee::PartieScriptee(Options options, std::function<void(float)> avancer)
    : options_(std::move(options)), avancer_(std::move(avancer)) {}

void PartieScriptee::Armer() {
    // Both hooks hold `this`, so the object must outlive the games they serve.
    LancementMoteur::Definir_MoteurJeu([this] {
        jouee_ = true;
        JouerPartie();
        Ecrire_Resume();
        std::printf("%s\n", resume_.c_str());
    });
    AvantPartie() = [this](FrmMoteur2D& moteur) {
        suivi_ = std::make_shared<Suivi>();
        moteur.Attendre = [](double) {};
        moteur.ApresImage = [this, &moteur](int64_t image) { Image(moteur, image); };
    };
}

void PartieScriptee::Image(FrmMoteur2D& moteur, int64_t image) {
    auto& e = ostra::Etat();
    Suivi& s = *suivi_;
    // One tick a frame: the clock moves a little more than the game speed's period.
    const int16_t vitesse = e.Jeu ? std::max<int16_t>(e.Jeu->Definir_Vitesse(), 1) : 10;
    // At speed 10 this is 0.1 + 0.001 s. The extra millisecond keeps rounding from leaving the
    // clock just short of the next tick. The speed is held to 1 or more so that the division is
    // never by zero.
    avancer_(1.0f / static_cast<float>(vitesse) + 0.001f);

    // The character may not exist at the first frames, so this is tried again until a name is
    // found. The sheet is read here, early in the game, to be compared with the one read after it.
    if (s.nomJoueur.empty() && !e.NumerosPersosJoueurs.empty() && e.Persos.Contient(e.NumerosPersosJoueurs[0])) {
        s.nomJoueur = e.Persos(e.NumerosPersosJoueurs[0]).Nom;
        s.ficheAvant = FichePerso(s.nomJoueur);
    }

    const int32_t tick = moteur.DureePartie();
    const bool gagne = !e.VictoiresJoueurs.empty() && e.VictoiresJoueurs[0];
    const bool perdu = !e.DefaitesJoueurs.empty() && e.DefaitesJoueurs[0];
    // Taken once: tickFin then blocks this test and stops the orders. If both flags are set,
    // victory wins.
    if (s.tickFin < 0 && (gagne || perdu)) {
        s.tickFin = tick;
        s.imageFin = image;
        s.dessineesFin = moteur.ImagesDessinees();
        s.issue = gagne ? "victoire" : "defaite";
        if (Objets().Musique) s.musique = Objets().Musique->CategorieCourante();
    }
    // Several frames can fall on the same tick; its work is done only at the first.
    if (s.tickFin < 0 && tick != s.dernierTick) {
        s.dernierTick = tick;
        // Ticks 1, 11, 21 and so on.
        if (tick % PeriodeOrdres == 1) Donner_Ordres();
        // A failed picture leaves enCours false, so the next tick tries again.
        if (!options_.enCours.empty() && !s.enCours && tick >= options_.tickEnCours) s.enCours = Grab(options_.enCours);
        if (tick > options_.ticksMax) {
            s.depasse = true;
            e.FinPartie = 1;
        }
        return;
    }
    if (s.tickFin < 0) return;

    // The banner, drawn at least once since the end, then the player quits through the quit box.
    auto& di = moteur.Ecran().di;
    auto* services = dynamic_cast<ServicesInterface*>(Objets().ServicesJeu.get());
    ClsInterface* hud = services ? services->Interface(0) : nullptr;
    // Waits for a frame really drawn after the end, not only counted. Each failed try, a failed
    // save included, puts Escape off to the following frame, so Escape waits for a banner that was
    // seen.
    if (!s.banniere && image >= s.imageFin + ImagesBanniere && moteur.ImagesDessinees() > s.dessineesFin) {
        const QImage i = Grab();
        s.banniere = BanniereVisible(i, s.issue == "victoire") &&
                     (options_.banniere.empty() || i.save(QString::fromStdString(options_.banniere.string()), "PNG"));
        s.echap = image + 1;
    }
    if (image == s.echap) di.Touche(ClsPerClavier::Echap, true);
    if (image == s.echap + 2) di.Touche(ClsPerClavier::Echap, false);
    // Example: banner seen at frame 100, Escape down at 101 and up at 103. If the box shows at
    // 102, Enter goes down at max(102, 103) + 2 = 105.
    if (hud && s.boite < 0 && s.echap >= 0 && hud->FenetreConfirmation->Affiche) s.boite = image;
    // Enter once no key is down any more (a key counts when pressed after a frame without keys).
    if (s.boite >= 0 && s.oui < 0 && image >= std::max(s.boite, s.echap + 2) + 2) {
        di.Touche(28, true);  // Enter: yes
        s.oui = image;
    }
    // A game the box did not end.
    if (image > s.imageFin + 200) {
        // Turns quitter to 0 in the summary, even if Enter was pressed.
        s.depasse = true;
        e.FinPartie = 1;
    }
}

void PartieScriptee::Donner_Ordres() {
    auto& e = ostra::Etat();
    if (e.NumerosPersosJoueurs.empty() || !e.Persos.Contient(e.NumerosPersosJoueurs[0])) return;
    const int32_t joueur = e.NumerosPersosJoueurs[0];
    const int32_t equipeJoueur = e.Persos(joueur).NumeroEquipe;
    const bool campJoueur = options_.camp != Camp::Adversaire;
    const bool seul = options_.camp == Camp::Personnage;
    // For Adversaire campJoueur is false, so the comparison picks those whose team differs from
    // the player's.
    auto attaquant = [&](const ClsJeuPerso& p) {
        return seul ? p.Numero == joueur : (p.NumeroEquipe == equipeJoueur) == campJoueur;
    };
    // Squared distances are enough for comparing and need no root. An enemy 200 across and 100
    // down gives 50000, under 256 * 256 = 65536, so it is near; at 200 and 200 the sum is 80000,
    // too far.
    auto distance2 = [](double ax, double ay, double bx, double by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by); };

    for (const ClsJeuPerso& p : e.Persos) {
        // Alone and dead, the player walks its ghost home to come back to life there (the key of the
        // castle); on its way or waiting there it is left alone.
        if (seul && p.Numero == joueur && !p.Vivant()) {
            // The order is not repeated while the walk or the wait is under way.
            if (!p.DansSonChateau && p.Action != ActionsPerso::RentrerChateau && p.Action != ActionsPerso::AttendreResurrection)
                ModCommandes::Commande_Rentrer_Chateau(p.Numero);
            continue;
        }
        if (!p.Vivant() || !attaquant(p)) continue;
        // Alone, an enemy close by is fought first (the castle waits).
        if (seul) {
            if (p.Action == ActionsPerso::AttaquerPerso) continue;
            int32_t proche = -1;
            // Starting from the range itself leaves out everything farther; after that only a
            // strictly nearer enemy replaces the choice.
            double d2 = PorteeCombat * PorteeCombat;
            for (const ClsJeuPerso& q : e.Persos) {
                if (!q.Attaquable() || q.NumeroEquipe == p.NumeroEquipe) continue;
                const double d = distance2(p.PositionX, p.PositionY, q.PositionX, q.PositionY);
                if (d < d2) {
                    d2 = d;
                    proche = q.Numero;
                }
            }
            if (proche >= 0) {
                ModCommandes::Commande_Attaquer_Perso(p.Numero, proche);
                continue;
            }
        }
        // Already at the enemy: left to its fight.
        if (p.Action == ActionsPerso::AttaquerChateau || p.Action == ActionsPerso::AttaquerPerso) continue;
        int32_t chateau = -1;
        double meilleur = std::numeric_limits<double>::max();
        // One index serves for the castle and the fief that gives its team, so the loop stops at
        // the shorter list.
        for (int32_t f = 0; f < e.Chateaux.Nombre() && f < e.Fiefs.Nombre(); ++f) {
            const ClsJeuBatiment& c = e.Chateaux(f);
            if (!c.Visible() || (e.Fiefs(f).NumeroEquipe == p.NumeroEquipe)) continue;
            const double d = distance2(p.PositionX, p.PositionY, c.PositionX, c.PositionY);
            if (d < meilleur) {
                meilleur = d;
                chateau = f;
            }
        }
        if (chateau >= 0) {
            ModCommandes::Commande_Attaquer_Chateau(p.Numero, static_cast<int16_t>(chateau));
            continue;
        }
        // Reached only when no castle qualified, so `meilleur` still holds the largest double and
        // the first enemy found is accepted at whatever distance.
        int32_t cible = -1;
        for (const ClsJeuPerso& q : e.Persos) {
            if (!q.Attaquable() || q.NumeroEquipe == p.NumeroEquipe) continue;
            const double d = distance2(p.PositionX, p.PositionY, q.PositionX, q.PositionY);
            if (d < meilleur) {
                meilleur = d;
                cible = q.Numero;
            }
        }
        if (cible >= 0) ModCommandes::Commande_Attaquer_Perso(p.Numero, cible);
    }
}

void PartieScriptee::Ecrire_Resume() {
    auto& e = ostra::Etat();
    // No Suivi means the hook before the game never ran.
    if (!suivi_) {
        resume_ = "partie_scriptee: aucune partie";
        return;
    }
    const Suivi& s = *suivi_;
    const std::string apres = s.nomJoueur.empty() ? std::string() : FichePerso(s.nomJoueur);
    // The sheets are compared as whole texts, so a change of one byte gives "modifiee". quitter=1
    // needs Enter pressed and neither limit passed. encours is -1 when there is no Partie object.
    resume_ = "partie_scriptee: issue=" + s.issue + " tick=" + std::to_string(s.tickFin) +
              " musique=" + std::to_string(s.musique) + " banniere=" + (s.banniere ? "1" : "0") +
              " quitter=" + (s.oui >= 0 && !s.depasse ? "1" : "0") +
              " fiche=" + (s.ficheAvant.empty() ? "absente" : apres != s.ficheAvant ? "modifiee" : "inchangee") +
              " encours=" + std::to_string(e.Partie ? e.Partie->EnCours : -1) +
              (options_.enCours.empty() ? "" : std::string(" image_en_cours=") + (s.enCours ? "1" : "0"));
}
