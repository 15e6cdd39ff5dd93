// Plays one game in the engine window exactly as the program wires it (the program's services of the
// interface linked to the engine window), offscreen on a 1024 x 768 screen on a small test world, with
// the pointer and buttons of the window: the pointer goes onto the first build slot the character can
// build and clicks, then onto the map and clicks. The engine draws the interface, its dispatcher takes
// the first click and the second lays a building site; then the character is given 25 money, which the
// player's message log tells at its next comparison:
//   jeu_interface DOSSIER
// writes DOSSIER/survol_construire.png, placer_batiment.png, chantier.png, journal.png and prints one line:
//   emplacement=S bouton=B batiment=T maison=BEFORE->AFTER chantier=1 journal="line|line…"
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
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "hud/ClsJeuMessages.h"
#include "hud/InterfacePerso.h"
#include "hud/ServicesInterface.h"
#include "engine/window/FrmMoteur2D.h"
#include "engine/window/LiensInterface.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"
#include "render/AffichageMonde.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace fs = std::filesystem;

namespace {

// The program's services of the interface, in a one-player game on the test world already built; the
// end steps it reaches are counted.
class ServicesEssai : public ServicesInterface {
public:
    using ServicesInterface::ServicesInterface;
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
        std::fprintf(stderr, "usage: jeu_interface DOSSIER\n");
        return 2;
    }
    const fs::path sortie = fs::absolute(argv[1]);
    fs::create_directories(sortie);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);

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
        ClsJeuPerso& joueur = e.Persos(0);
        joueur.Joueur = 1;
        // Rich enough for every build slot of its epoch.
        joueur.Definir_Argent(1e6);
        for (int16_t r = 0; r < e.Parametres->NombreRessources; ++r)
            joueur.Definir_MaxRessources(r, 1e6), joueur.Definir_ressources(r, 1e6);
        // What start-up makes beside the rules: the character readers (the interface's section too),
        // the save settings, the statistics.
        if (!e.FichierIniPerso) e.FichierIniPerso = std::make_unique<ClsFicINI>(ClsFicINI::Journal::Garder);
        ModSavPerso::Charger_Parametres();
        ModSAVMonde::Charger_Parametres();
        ostra::InterfacePerso::Installer();
        e.Statistiques = std::make_unique<ClsJeuStastistiques>();

        ostra::FenetreMoteurSansEcran fenetre;
        ClsPerEcran ecran;
        ClsPerSouris souris;
        ClsPerClavier clavier([&] { return e.Jeu->Definir_Vitesse(); });
        AffichageMonde affichage;
        ServicesEssai services(affichage, ecran);
        PeripheriquesMoteur p;
        p.Fenetre = &fenetre;
        p.Ecran = &ecran;
        p.Souris = &souris;
        p.Clavier = &clavier;
        FrmMoteur2D moteur(e, p, services);
        services.Tick = &moteur.Tick();
        Brancher_Interface_Moteur(services, moteur);
        moteur.Attendre = [&](double s) { horloge += s; };

        // Slot chosen on the build bar, what the engine's record of player 0 held after the click on it,
        // houses before and after the click on the map.
        int32_t slot = -1, boutonApres = -1, batimentApres = -1;
        std::string avant, apres;
        auto maison = [&] {
            const ClsJeuBatiment& m = e.Maisons(e.NumerosPersosJoueurs[0]);
            return std::to_string(m.TypeBatiment) + "@" + std::to_string(m.PositionX) + "," + std::to_string(m.PositionY) +
                   (m.EnConstruction ? "/chantier" : m.Construit ? "/construite" : "/aucune");
        };
        int32_t cibleX = 0, cibleY = 0;
        std::string journal;
        moteur.ApresImage = [&](int64_t image) {
            horloge += 0.02;
            ClsInterface* hud = services.Interface(0);
            if (!hud) return;
            ClsJeuPerso& perso = e.Persos(e.NumerosPersosJoueurs[0]);
            EntreesJoueur& j = moteur.Entrees(0);
            if (image == 2) {
                // The build bar as the slow refresh leaves it.
                hud->Actualiser_BoutonsConstruire(perso, e.Maisons(perso.Numero), e.Fiefs(perso.NumeroFief), *e.Parametres);
                for (size_t s = 1; s < hud->BoutonsConstruire.size(); ++s) {
                    if (hud->EtatsBoutonsConstruire[s] != 1) continue;
                    slot = static_cast<int32_t>(s);
                    const ClsIntBouton& b = hud->BoutonsConstruire[s];
                    fenetre.Pointer(static_cast<int32_t>(b.PositionX) + 8, static_cast<int32_t>(b.PositionY) + 8);
                    break;
                }
            }
            if (image == 4) EcrirePng(moteur.Ecran().SurfBack, sortie / "survol_construire.png");
            if (image == 5 && slot > 0) fenetre.EnfoncerBouton(0);
            if (image == 7) fenetre.RelacherBouton(0);
            if (image == 10) {
                boutonApres = j.NoBouton;
                batimentApres = j.NoBatiment;
                avant = maison();
                // An open spot of the map, away from the bars, near the character.
                cibleX = 380;
                cibleY = 330;
                fenetre.Pointer(cibleX, cibleY);
            }
            if (image == 13) EcrirePng(moteur.Ecran().SurfBack, sortie / "placer_batiment.png");
            if (image == 14) fenetre.EnfoncerBouton(0);
            if (image == 16) fenetre.RelacherBouton(0);
            if (image == 40) {
                EcrirePng(moteur.Ecran().SurfBack, sortie / "chantier.png");
                apres = maison();  // read while the game still holds its world
            }
            if (image == 100) perso.Definir_Argent(perso.Definir_Argent() + 25);
            if (image == 200) {
                EcrirePng(moteur.Ecran().SurfBack, sortie / "journal.png");
                if (const ClsJeuMessages* log = ClsJeuMessages::Joueur(0))
                    for (const std::string& l : log->Messages) journal += (journal.empty() ? "" : "|") + l;
            }
            if (image >= 201) e.FinPartie = 1;
        };
        e.Partie->EnCours = ClsJeuPartie::EnDemarrage;
        moteur.MoteurJeu();
        // The site laid: the character's house is now of the type chosen on the bar, where the map was clicked.
        const bool chantier = batimentApres > 0 && apres != avant && apres.rfind(std::to_string(batimentApres - 1) + "@", 0) == 0;
        std::printf("emplacement=%d bouton=%d batiment=%d maison=%s->%s chantier=%d journal=\"%s\"\n", slot,
                    boutonApres, batimentApres, avant.c_str(), apres.c_str(), chantier ? 1 : 0, journal.c_str());
        if (slot <= 0 || !chantier) code = 1;
    } catch (const std::exception& erreur) {
        std::fprintf(stderr, "jeu_interface: %s\n", erreur.what());
        code = 2;
    }
    ostra::Horloge::Injecter({});
    return code;
}
