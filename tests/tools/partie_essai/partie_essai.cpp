// Runs one game in the engine window, offscreen on the game's screen (1024 × 768 by default), on a
// small test world, and writes what the player sees as PNG files:
//   partie_essai DOSSIER [IMAGES] [sauver]
// DOSSIER/chargement_60.png is the loading screen at 60 %, DOSSIER/image_01.png … the first IMAGES
// drawn frames (3 by default). The fake clock moves 1/50 s per frame. The parts of the game this build
// lacks keep their own markers (the program's services). Prints one line: ticks, frames, what lacks.
// With "sauver", the save key is pressed after the last frame: the saved world's preview picture,
// taken from the engine's screen, is written as DOSSIER/apercu_sauvegarde.png.
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <filesystem>
#include <string>

#include "MondeTest.h"
#include "base/Erreurs.h"
#include "base/Horloge.h"
#include "characters/ClsJeuStastistiques.h"
#include "config/ClsFicINI.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/window/FrmMoteur2D.h"
#include "render/AffichageMonde.h"
#include "render/LiensMondeAffichage.h"
#include "render/ServicesAffichage.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "characters/ClsJeuPerso.h"

namespace fs = std::filesystem;

namespace {

// The program's services, with a one-player game whose world is the test world already built.
class ServicesEssai : public ServicesAffichage {
public:
    using ServicesAffichage::ServicesAffichage;
    bool Jouer_A_Deux() override { return false; }
    void Preparer_Partie() override {}
};

bool EcrirePng(const ostra::Surface& s, const fs::path& fichier) {
    const std::string bmp = s.EnBMP(24);
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), static_cast<int>(bmp.size()), "BMP")) return false;
    return image.save(QString::fromStdString(fichier.string()), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: partie_essai DOSSIER [IMAGES]\n");
        return 2;
    }
    const fs::path sortie = fs::absolute(argv[1]);
    const int nombre = argc > 2 ? std::stoi(argv[2]) : 3;
    const bool sauver = argc > 3 && std::string(argv[3]) == "sauver";
    fs::create_directories(sortie);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);

    // Kept in double: single-precision steps of a millisecond are lost at this hour.
    double horloge = 36000;
    ostra::Horloge::Injecter([&] { return static_cast<float>(horloge); });
    int code = 0;
    try {
        MondeTest monde(40, 30);
        const int f0 = monde.Fief(0);
        const int f1 = monde.Fief(1);
        for (int k = 0; k < 4; ++k) monde.Perso(0, 200 + 48 * k, 200, f0);
        for (int k = 0; k < 3; ++k) monde.Perso(0, 900 + 48 * k, 700, f1);
        auto& e = monde.Etat();
        e.Persos(0).Joueur = 1;
        // What start-up makes beside the rules: the character readers, the save settings, the statistics.
        if (!e.FichierIniPerso) e.FichierIniPerso = std::make_unique<ClsFicINI>(ClsFicINI::Journal::Garder);
        ModSavPerso::Charger_Parametres();
        ModSAVMonde::Charger_Parametres();
        e.Statistiques = std::make_unique<ClsJeuStastistiques>();

        ostra::FenetreMoteurSansEcran fenetre;
        ClsPerEcran ecran;
        ClsPerSouris souris;
        ClsPerClavier clavier([&] { return e.Jeu->Definir_Vitesse(); });
        // The world drawing as start-up makes it (without the character catalogues: the characters
        // are not drawn here).
        AffichageMonde affichage;
        ServicesEssai services(affichage);
        ModSAVMonde::Definir_Liens(std::make_unique<LiensMondeAffichage>(affichage));
        bool sauve = false;
        std::string nom;
        e.AnnonceSauvegardeMonde = [&](bool reussi, const std::string& texte) {
            if (reussi) nom = texte;
        };
        PeripheriquesMoteur p;
        p.Fenetre = &fenetre;
        p.Ecran = &ecran;
        p.Souris = &souris;
        p.Clavier = &clavier;
        FrmMoteur2D moteur(e, p, services);
        services.Tick = &moteur.Tick();
        moteur.Attendre = [&](double s) { horloge += s; };
        bool chargement = false;
        moteur.ApresChargement = [&](int16_t pct, const std::string&) {
            if (pct == 60) chargement = EcrirePng(fenetre.Image(), sortie / "chargement_60.png");
        };
        int64_t dessinees = 0;
        moteur.ApresImage = [&](int64_t) {
            horloge += 0.02;
            if (moteur.ImagesDessinees() != dessinees) {
                dessinees = moteur.ImagesDessinees();
                char nom[32];
                std::snprintf(nom, sizeof nom, "image_%02lld.png", static_cast<long long>(dessinees));
                EcrirePng(fenetre.Image(), sortie / nom);
            }
            if (dessinees >= nombre) {
                if (sauver && !sauve) sauve = ModSAVMonde::Sauvegarder_Partie_En_Cours();
                e.FinPartie = 1;
            }
        };
        e.Partie->EnCours = ClsJeuPartie::EnDemarrage;
        moteur.MoteurJeu();
        std::printf("chargement_60=%d ticks=%d images=%lld encours=%d\n", chargement ? 1 : 0, moteur.DureePartie(),
                    static_cast<long long>(dessinees), e.Partie->EnCours);
        if (!chargement || dessinees < nombre) code = 1;
        if (sauver) {
            const auto apercu = ostra::Surface::ChargerBMP(monde.Dossier().Racine() / "Sauvegardes" / "Mondes" / (nom + ".bmp"));
            const bool ecrit = sauve && apercu && EcrirePng(*apercu, sortie / "apercu_sauvegarde.png");
            std::printf("sauvegarde=%s apercu=%d\n", sauve ? nom.c_str() : "-", ecrit ? 1 : 0);
            if (!ecrit) code = 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "partie_essai: %s\n", e.what());
        code = 2;
    }
    ostra::Horloge::Injecter({});
    return code;
}
