// vue_essai DOSSIER: plays a game in the engine window, offscreen on a 1024 × 768 screen, with the
// world drawing, the character catalogues and the cursor sheet of the program, on a small world (a
// fief, its village, the player's squad of soldiers, an enemy band), and drives it with the window's
// own mouse events as a player would. It writes what the player sees:
//   DOSSIER/vue_selection.png   soldiers selected (their markers), a second drag in progress, speech,
//                               floating numbers, a burning house;
//   DOSSIER/vue_placement.png   a building being placed (green outline) and DOSSIER/vue_refus.png the
//                               same over the enemy (red);
//   DOSSIER/vue_divise.png      two local players on a split screen.
// Prints one line per picture with the cursor kind and the number of orders queued so far.
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "MondeTest.h"
#include "base/Horloge.h"
#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuStastistiques.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "hud/ClsAffSouris.h"
#include "engine/window/FrmMoteur2D.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"
#include "render/AffichageMonde.h"
#include "render/ApparencesAffichage.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffDegats.h"
#include "render/ClsAffPerso.h"
#include "render/ServicesAffichage.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/ApparencesPersos.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"

namespace fs = std::filesystem;

namespace {

class ServicesEssai : public ServicesAffichage {
public:
    using ServicesAffichage::ServicesAffichage;
    bool deux = false;
    bool Jouer_A_Deux() override { return deux; }
    void Preparer_Partie() override {}
    void Preparer_Perso(int32_t) override {}
};

bool EcrirePng(const ostra::Surface& s, const fs::path& fichier) {
    const std::string bmp = s.EnBMP(24);
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), static_cast<int>(bmp.size()), "BMP")) return false;
    return image.save(QString::fromStdString(fichier.string()), "PNG");
}

// A character of the race drawn with its catalogue appearance, at (x, y) in the fief.
int32_t Figurant(MondeTest& m, int16_t race, int32_t x, int32_t y, int32_t fief, int16_t direction) {
    auto& e = m.Etat();
    const auto& p = m.Parametres();
    const int32_t n = m.Perso(race, x, y, fief);
    ClsJeuPerso& c = e.Persos(n);
    c.Init(n, m.Parametres());
    c.Changer_Race_Personnage(race, m.Parametres());
    if (c.ChoisirApparence) {
        c.FichierApparence = e.AffApparences->Tirer_Apparence_Au_Hasard(p.Race_CheminApparence(race, c.Feminin), p,
                                                                        p.Race_CheminAbsolu(race));
        c.ApparenceChoisie = e.AffApparences->Charger_Hero(c.FichierApparence, c.Feminin);
    } else {
        e.AffApparences->Tirer_Apparence_Au_Hasard(c, p);
        e.AffApparences->Definir_Indices(c);
    }
    c.Actualiser_Bonus();
    c.Vie = c.Definir_MaxVie();
    c.PositionX = x;
    c.PositionY = y;
    c.NumeroFief = fief;
    c.Direction = direction;
    c.Parole = true;
    return n;
}

struct Scene {
    int32_t moi = 0, autre = 0;
    std::vector<int32_t> soldats, ennemis;
    int16_t typeMaison = 0;
};

Scene Construire(MondeTest& m) {
    auto& e = m.Etat();
    auto& P = m.Parametres();
    Scene s;
    m.Terrain(1, 0, 0, 47, 35);
    m.Terrain(2, 0, 0, 6, 35);
    m.Terrain(3, 38, 0, 40, 35);
    const int32_t f0 = m.Fief(0), f1 = m.Fief(0);
    auto& chateau = e.Chateaux(f0);
    chateau.PositionX = 9 * 32;
    chateau.PositionY = 2 * 32;
    chateau.Largeur = P.Peuples_ChateauLargeur(0);
    chateau.Hauteur = P.Peuples_ChateauHauteur(0);
    chateau.MaxVie = chateau.Vie = 5000;
    s.moi = Figurant(m, 0, 12 * 32, 12 * 32, f0, 3);
    e.Persos(s.moi).Joueur = 1;
    e.Persos(s.moi).Definir_Argent(50000);
    for (int16_t r = 0; r < P.NombreRessources; ++r) e.Persos(s.moi).Definir_ressources(r, e.Persos(s.moi).Definir_MaxRessources(r));
    s.autre = Figurant(m, 1, 26 * 32, 14 * 32, f0, 4);
    e.Persos(s.autre).Joueur = 1;
    for (int k = 0; k < 5; ++k) {
        const int32_t n = Figurant(m, 0, (9 + 2 * k) * 32, 16 * 32, f0, 3);
        e.Persos(n).NumeroChef = s.moi;
        s.soldats.push_back(n);
    }
    e.Persos(s.moi).NombreSoldats = static_cast<int32_t>(s.soldats.size());
    for (int k = 0; k < 3; ++k) s.ennemis.push_back(Figurant(m, k == 2 ? 4 : 2, (22 + 2 * k) * 32, 6 * 32, f1, 4));
    // The village: a finished house, one burning (below half its life).
    const int32_t v1 = Figurant(m, 0, 64, 64, f0, 3);
    const int32_t v2 = Figurant(m, 0, 96, 64, f0, 3);
    m.Maison(v1, 0, 16 * 32, 2 * 32);
    auto& enFeu = m.Maison(v2, 1, 21 * 32, 11 * 32);
    enFeu.Definir_Vie(enFeu.MaxVie * 0.3);
    for (int16_t t = 0; t < P.NombreTypeBatiments; ++t) {
        if (e.Persos(s.moi).PeutConstruire_Maison(t, P) && P.Batiment_Largeur(t) >= 64) {
            s.typeMaison = t;
            break;
        }
    }
    // Speech and floating numbers.
    e.Commentaires->Definir_Afficher(true);
    e.Commentaires->Definir_Duree(2);
    e.Persos(s.soldats[1]).Definir_Commentaires("A vos ordres !");
    e.Persos(s.ennemis[0]).Definir_Commentaires("Ils arrivent !");
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: vue_essai DOSSIER\n");
        return 2;
    }
    const fs::path sortie = fs::absolute(argv[1]);
    fs::create_directories(sortie);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    double horloge = 36000;
    ostra::Horloge::Injecter([&] { return static_cast<float>(horloge); });
    int code = 0;

    // One game; `scenario` is called after each frame with the frame number and returns false to end.
    auto jouer = [&](bool deux, const std::function<bool(int64_t, FrmMoteur2D&, ostra::FenetreMoteurSansEcran&, Scene&)>&
                                    scenario) {
        MondeTest monde(48, 36);
        auto& e = monde.Etat();
        if (!e.FichierIniPerso) e.FichierIniPerso = std::make_unique<ClsFicINI>(ClsFicINI::Journal::Garder);
        ModSavPerso::Charger_Parametres();
        ModSAVMonde::Charger_Parametres();
        e.Statistiques = std::make_unique<ClsJeuStastistiques>();
        ClsAffPerso perso;
        ClsAffApparence apparence;
        apparence.Init1(*e.FichierIni);
        apparence.Init2();
        perso.Charger();
        apparence.Charger();
        apparence.Definir_Indices_Generaux(*e.Parametres);
        perso.Definir_AffApparence(&apparence);
        e.AffApparences = std::make_unique<ApparencesAffichage>(perso, apparence);
        Scene scene = Construire(monde);
        auto degats = std::make_unique<ClsAffDegats>();
        ClsAffDegats* d = degats.get();
        e.AffDegats = std::move(degats);

        ostra::FenetreMoteurSansEcran fenetre;
        ClsPerEcran ecran;
        ecran.Definir_ModeFenetre(true);
        ClsPerSouris souris;
        ClsPerClavier clavier([&] { return e.Jeu->Definir_Vitesse(); });
        ClsAffSouris curseurs;
        AffichageMonde affichage;
        affichage.AffPerso = &perso;
        affichage.AffApparence = &apparence;
        ServicesEssai services(affichage);
        services.deux = deux;
        PeripheriquesMoteur p;
        p.Fenetre = &fenetre;
        p.Ecran = &ecran;
        p.Souris = &souris;
        p.Clavier = &clavier;
        p.Curseurs = &curseurs;
        FrmMoteur2D moteur(e, p, services);
        moteur.Attendre = [&](double s) { horloge += s; };
        if (deux) e.Jeu->Definir_Mode2JoueursEcranSepares(true);
        moteur.ApresImage = [&](int64_t n) {
            horloge += 0.02;
            if (n == 2) {
                d->Ajouter_Degat(e.Persos(scene.ennemis[0]).PositionX + 8, e.Persos(scene.ennemis[0]).PositionY, "27", false, 0);
                d->Ajouter_Degat(e.Persos(scene.ennemis[1]).PositionX + 4, e.Persos(scene.ennemis[1]).PositionY, "130", true, 0);
                d->Ajouter_Degat(e.Persos(scene.soldats[4]).PositionX + 8, e.Persos(scene.soldats[4]).PositionY, "12", false, 1);
            }
            if (!scenario(n, moteur, fenetre, scene)) e.FinPartie = 1;
        };
        e.Partie->EnCours = ClsJeuPartie::EnDemarrage;
        moteur.MoteurJeu();
    };
    auto image = [&](FrmMoteur2D& m, ostra::FenetreMoteurSansEcran& f, const char* nom) {
        const auto& j = m.Entrees(0);
        std::printf("%s: cursor kind %d, target %d, selected %zu, orders queued %zu\n", nom, j.TypeSouris, j.IndiceCible,
                    j.SoldatsSelectionnes.size(), ostra::Etat().Commandes.size());
        if (!EcrirePng(f.Image(), sortie / nom)) code = 1;
    };

    try {
        // Selection: a drag over the squad, released; then a second drag (Shift) in progress.
        jouer(false, [&](int64_t n, FrmMoteur2D& m, ostra::FenetreMoteurSansEcran& f, Scene&) {
            // Events queued now reach the window at the end of the next frame.
            switch (n) {
                case 3: f.Pointer(250, 470); break;
                case 5: f.EnfoncerBouton(0); break;
                case 8: f.Pointer(500, 580); break;
                case 11: f.Pointer(650, 600); break;
                case 14: f.RelacherBouton(0); break;
                case 18: f.Pointer(380, 330); break;
                case 20: f.EnfoncerBouton(0); break;
                case 23: f.Pointer(600, 420); break;
                case 26: image(m, f, "vue_selection.png"); return false;
                default: break;
            }
            return true;
        });
        // Placement: what the interface's build button leaves, then the cursor moves over free ground,
        // then over the enemy band.
        jouer(false, [&](int64_t n, FrmMoteur2D& m, ostra::FenetreMoteurSansEcran& f, Scene& s) {
            auto& j = m.Entrees(0);
            if (n == 3) {
                j.NoBouton = s.typeMaison + 1;
                j.NoBatiment = static_cast<int16_t>(s.typeMaison + 1);
                f.Pointer(560, 560);
            }
            if (n == 8) image(m, f, "vue_placement.png");
            if (n == 9) f.Pointer(760, 200);
            if (n == 14) {
                image(m, f, "vue_refus.png");
                return false;
            }
            return true;
        });
        // Two players on a split screen.
        jouer(true, [&](int64_t n, FrmMoteur2D& m, ostra::FenetreMoteurSansEcran& f, Scene&) {
            if (n == 3) f.Pointer(800, 400);
            if (n == 12) {
                image(m, f, "vue_divise.png");
                return false;
            }
            return true;
        });
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "vue_essai: %s\n", ex.what());
        code = 2;
    }
    ostra::Horloge::Injecter({});
    return code;
}
