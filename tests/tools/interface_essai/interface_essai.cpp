// Runs one game in the engine window with the program's services of the interface (each local
// player's HUD, the key bindings and the key dispatch), offscreen on a 1024 × 768 screen, on a small
// test world, and acts as the player:
//   interface_essai DOSSIER
// On the first frame a left click on a build slot of the bar is handed to the interface's mouse
// dispatcher (the code left for the engine is printed); then Escape is pressed: the quit box opens
// (DOSSIER/boite_quitter.png); then Enter answers yes and the game ends through its end steps. The
// interface is drawn over each frame here, as the engine's drawing pass does. Prints one line:
//   boite_apres_echap=1 categorie=0 construire=NoBouton/NoBatiment fin_par_oui=1 etapes_de_fin=1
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
#include "hud/InterfacePerso.h"
#include "hud/ServicesInterface.h"
#include "engine/window/FrmMoteur2D.h"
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
    void Sauvegarder_Interface(int16_t joueur) override {
        ++InterfacesSauvees;
        ServicesInterface::Sauvegarder_Interface(joueur);
    }
    int InterfacesSauvees = 0;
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
        std::fprintf(stderr, "usage: interface_essai DOSSIER\n");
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
        services.Moteur.Clavier = &moteur.Ecran().di;
        services.Moteur.Zoom = [&moteur] { return &moteur.Zoom; };
        moteur.Attendre = [&](double s) { horloge += s; };

        bool boite = false, oui = false;
        int16_t categorie = -1;
        int32_t noBouton = -1;
        int16_t noBatiment = -1;
        int64_t dessinees = 0, vueBoite = -1;
        moteur.ApresImage = [&](int64_t image) {
            horloge += 0.02;
            ClsInterface* hud = services.Interface(0);
            if (!hud) return;
            ClsJeuPerso& perso = e.Persos(e.NumerosPersosJoueurs[0]);
            const ClsJeuBatiment& maison = e.Maisons(perso.Numero);
            ostra::Surface& back = moteur.Ecran().SurfBack;
            if (moteur.ImagesDessinees() != dessinees) {
                dessinees = moteur.ImagesDessinees();
                // The interface over the world, as the engine's drawing pass draws it.
                hud->Afficher(512, 600, perso, maison, maison, e.Chateaux(perso.NumeroFief), e.Fiefs(perso.NumeroFief),
                              false, *e.Parametres, back, 0, 0, 1024, 768);
                char nom[32];
                std::snprintf(nom, sizeof nom, "image_%02lld.png", static_cast<long long>(dessinees));
                EcrirePng(back, sortie / nom);
            }
            if (image == 1) {
                // A left click on the first slot the character can build.
                hud->Actualiser_BoutonsConstruire(perso, maison, e.Fiefs(perso.NumeroFief), *e.Parametres);
                for (size_t s = 1; s < hud->BoutonsConstruire.size(); ++s) {
                    if (hud->EtatsBoutonsConstruire[s] != 1) continue;
                    const ClsIntBouton& b = hud->BoutonsConstruire[s];
                    float x = b.PositionX + 8.0f, y = b.PositionY + 8.0f, z = 0;
                    bool g = true, d = false, eg = true, ed = false, armee = false;
                    int16_t touche = 0;
                    std::vector<int32_t> selection;
                    noBouton = 0;
                    noBatiment = 0;
                    hud->Interieur_Boutons(0, x, y, z, noBouton, noBatiment, perso, maison, maison,
                                           e.Fiefs(perso.NumeroFief), *e.Parametres, back, g, d, eg, false, ed, touche,
                                           false, false, false, armee, selection, true, 0, 0, 1024, 768);
                    break;
                }
            }
            if (image == 3) fenetre.EnfoncerTouche(ClsPerClavier::Echap);
            if (image == 5) fenetre.RelacherTouche(ClsPerClavier::Echap);
            if (!boite && hud->FenetreConfirmation->Affiche && dessinees > 0) {
                boite = true;
                vueBoite = image;
                categorie = hud->FenetreConfirmation->Categorie;
            }
            if (boite && vueBoite >= 0 && image == vueBoite + 2) {
                // The frame drawn with the box: kept as the picture of the quit question.
                fs::copy_file(sortie / ([&] {
                                  char nom[32];
                                  std::snprintf(nom, sizeof nom, "image_%02lld.png", static_cast<long long>(dessinees));
                                  return std::string(nom);
                              })(),
                              sortie / "boite_quitter.png", fs::copy_options::overwrite_existing);
                fenetre.EnfoncerTouche(28);  // Enter: yes
                oui = true;
            }
            if (image > 200) e.FinPartie = 1;  // a game that does not end by itself: give up
        };
        e.Partie->EnCours = ClsJeuPartie::EnDemarrage;
        moteur.MoteurJeu();
        const bool finParOui = oui && moteur.Tick().DureePartie >= 0 && e.FinPartie != 0 && moteur.ImagesDessinees() < 200;
        const bool etapes = e.Partie->EnCours == ClsJeuPartie::Arretee && services.InterfacesSauvees == 1;
        std::printf("boite_apres_echap=%d categorie=%d construire=%d/%d fin_par_oui=%d etapes_de_fin=%d\n",
                    boite ? 1 : 0, categorie, noBouton, noBatiment, finParOui ? 1 : 0, etapes ? 1 : 0);
        if (!boite || !finParOui || !etapes) code = 1;
    } catch (const std::exception& erreur) {
        std::fprintf(stderr, "interface_essai: %s\n", erreur.what());
        code = 2;
    }
    ostra::Horloge::Injecter({});
    return code;
}
