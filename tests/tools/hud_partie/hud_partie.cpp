// hud_partie DOSSIER: builds a new world with the game's own generator (4 fiefs, 64 × 48 cells), plays
// 400 ticks of it with the AI, and writes the player's view around its character with the whole HUD
// drawn by the HUD itself over the world: the frame, the status bars with their scores, the epoch
// banner with the character as its fief's lord, the object shortcuts (a weapon
// in hand with its attack and defence gauges, three potions recharging after one was drunk), the bar
// of temporary effects (one running out and pulsing, one permanent), the movement bar, the build bar
// by money and epoch, the automatic-mode notice, the action line, the info bar with the menu bar open,
// the frame counter and the cursor:
//   DOSSIER/hud_partie.png             the view and the HUD;
//   DOSSIER/hud_partie_inventaire.png  the same with the inventory open (shortcut and stack marks,
//                                      the potions' recharge) and a potion held at the cursor.
// Prints "hud_partie: 2 images, effets=E recharge=R " and the character's name.
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "ai/ModIA.h"
#include "base/Horloge.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/ApparencesPersos.h"
#include "engine/state/NombresFlottants.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuRessources.h"
#include "hud/ClsAffSouris.h"
#include "hud/ClsInterface.h"
#include "hud/ServicesInterface.h"
#include "hud/widgets/IconesObjets.h"
#include "render/AffichageMonde.h"
#include "render/ApparencesAffichage.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffDegats.h"
#include "render/ClsAffPerso.h"
#include "render/devices/ClsPerEcran.h"
#include "saves/ModSavPerso.h"
#include "hud/widgets/IconesAffObjets.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"

namespace fs = std::filesystem;

namespace {

struct Catalogues {
    ClsAffPerso perso;
    ClsAffApparence apparence;
    explicit Catalogues(EtatJeu& e) {
        apparence.Init1(*e.FichierIni);
        apparence.Init2();
        perso.Charger();
        apparence.Charger();
        apparence.Definir_Indices_Generaux(*e.Parametres);
        perso.Definir_AffApparence(&apparence);
        e.AffApparences = std::make_unique<ApparencesAffichage>(perso, apparence);
    }
};

bool EcrirePNG(const ostra::Surface& ecran, const fs::path& chemin) {
    QImage image(ecran.Largeur(), ecran.Hauteur(), QImage::Format_RGB16);
    for (int32_t y = 0; y < ecran.Hauteur(); ++y)
        std::memcpy(image.scanLine(y), ecran.Ligne(y), static_cast<size_t>(ecran.Largeur()) * 2);
    if (image.save(QString::fromStdString(chemin.string()), "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", chemin.string().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: hud_partie DOSSIER\n");
        return 2;
    }
    const fs::path sortie = fs::absolute(argv[1]);
    fs::create_directories(sortie);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);

    MondeTest m(64, 64);
    auto& e = m.Etat();
    Catalogues catalogues(e);
    ostra::Horloge::Injecter([] { return 1234.0f; });
    auto& choix = e.ParametresPartie;
    choix.ModePartie = "NouveauMonde";
    e.Partie->IndiceMode = 1;
    choix.LargeurMonde = 64;
    choix.HauteurMonde = 48;
    choix.NombreRessourcesCarte = 199;
    choix.TypeMonde = 0;
    choix.NombreFiefs = 4;
    for (int f = 0; f < 4; ++f) {
        choix.EquipesFiefs.push_back(static_cast<int16_t>(f + 1));
        choix.PeuplesFiefs.push_back(static_cast<int16_t>(f % m.Parametres().NombrePeuples));
        choix.VillageoisFiefs.push_back(5);
    }
    choix.TotalVillageois = 20;
    choix.CoefVieChateaux = 1.0f;
    choix.CoefVitesseResurrection = 1.0f;
    ModSavPerso::Charger_Parametres();
    ModMain::Preparer_Partie();
    ostra::Horloge::Injecter({});
    if (e.FinPartie || e.Chateaux.Nombre() == 0 || !e.Persos.Contient(e.NumeroPersoJoueur)) {
        std::fprintf(stderr, "the world could not be built\n");
        return 1;
    }
    ClsJeuParam& P = m.Parametres();
    {
        ostra::Horloge::Injecter([] { return 1234.0f; });
        e.AffDegats = std::make_unique<ClsAffDegats>();
        ModIA::Initialiser_IA();
        SimulationTest sim(e);
        sim.IA = true;
        sim.Executer(400);
        ostra::Horloge::Injecter({});
    }

    // The player's character: its fief's lord, its values partly spent, its objects.
    ClsJeuPerso& perso = e.Persos(e.NumeroPersoJoueur);
    if (perso.Nom.empty()) perso.Nom = "Aldric";
    ClsJeuFief& fief = e.Fiefs(perso.NumeroFief);
    fief.Empereur = perso.Numero;
    int16_t arme = -1, potion = -1;
    for (int16_t t = 0; t < P.NombreObjets; ++t) {
        if (arme < 0 && P.Objet_Categorie(t) == 1) arme = t;
        if (potion < 0 && P.Objet_DureeRecharge(t) > 0 && P.Objet_UtilisationUnique(t)) potion = t;
    }
    int16_t autre = -1;  // a second usable object, for a second effect
    for (int16_t t = 0; t < P.NombreObjets; ++t)
        if (t != potion && autre < 0 && P.Objet_Utilisable(t)) autre = t;
    if (arme >= 0) perso.Objet_Equipe_Charger(0, arme, P);
    if (potion >= 0)
        for (int k = 0; k < 3; ++k) perso.Objet_Ajouter_Inventaire(potion, P, false);
    perso.Actualiser_Bonus();
    perso.Vie = std::max(1.0, perso.Definir_MaxVie() * 0.7);
    perso.Energie = perso.Definir_MaxEnergie() * 0.45;
    perso.Moral = perso.Definir_MaxMoral() * 0.8;
    perso.Attaque = perso.Definir_MaxAttaque() * 0.4;
    perso.Defense = perso.Definir_MaxDefense() * 0.75;
    // Out of its castle, in front of its gate, on its way to the nearest deposit in automatic mode.
    {
        const ClsJeuBatiment& c = e.Chateaux(perso.NumeroFief);
        perso.DansSonChateau = perso.DansUnChateau = false;
        perso.PositionX = c.PositionX + c.Largeur / 2;
        perso.PositionY = c.PositionY + c.Hauteur + 48;
        perso.Direction = 3;
        perso.IA = true;
        int32_t gisement = -1;
        int64_t plusPres = -1;
        for (int32_t i = 0; i < e.Ressources.Nombre(); ++i) {
            const int64_t x = int64_t{e.Ressources(i).PositionX} - perso.PositionX, y = int64_t{e.Ressources(i).PositionY} - perso.PositionY;
            if (plusPres < 0 || x * x + y * y < plusPres) plusPres = x * x + y * y, gisement = i;
        }
        if (gisement >= 0) perso.Action = 3, perso.IndiceRessource = gisement;
    }
    int32_t soi = -1;
    if (potion >= 0) {
        perso.EffetRecharge_Ajouter(potion, P.Objet_DureeRecharge(potion) * 3 / 2);
        perso.EffetTemp_Ajouter(potion, 4, -1, soi);
        perso.Definir_EffetTemp_DureeMax(perso.Nombre_EffetsTemp(), 60);  // 4 passes left of 60
    }
    if (autre >= 0) {
        soi = -1;
        perso.EffetTemp_Ajouter(autre, -1, -1, soi);
    }

    e.LargeurVue = 1024;
    e.HauteurVue = 768;
    e.OrigineVueX = e.OrigineVueY = 0;
    ClsPerEcran ecran;
    ecran.Width(1024);
    ecran.Height(768);
    ClsInterface hud;
    hud.Liens.Icones = ostra::NouvellesIcones;
    // The game's characters and kind, as the game's services give every HUD.
    ServicesInterface::Brancher_Partie(hud.Liens);
    hud.Init1(0, 1, ecran);
    hud.Init2(ecran, P);

    AffichageMonde aff;
    aff.AffPerso = &catalogues.perso;
    aff.AffApparence = &catalogues.apparence;
    aff.Charger_Terrain(m.Monde(), P);
    aff.Charger_Graphismes(P);
    hud.Liens.Effets = &aff.AffEffets;
    hud.Liens.NombreTouchesObjets = [] { return int16_t{10}; };
    ClsAffSouris souris;
    souris.Charger();

    // The HUD as a game leaves it: shortcuts bound, the slow refresh run, the menu bar open.
    if (arme >= 0) hud.Touches_Raccourci_Objets(arme, 1);
    if (potion >= 0) hud.Touches_Raccourci_Objets(potion, 2);
    hud.AfficherEffetsTemporaires = hud.AfficherRaccourciObjets = true;
    hud.AfficherMessageModeAuto = true;
    hud.AfficherBarresStatutScore = true;
    hud.AutoRecuperation_Carac(0, true);
    hud.AutoRecuperation_CaracPcent(0, 0.5f);
    const ClsJeuBatiment& maison = e.Maisons(e.NumeroPersoJoueur);
    const ClsJeuBatiment& chateau = e.Chateaux(perso.NumeroFief);
    hud.Actualiser_BoutonsConstruire(perso, maison, fief, P);
    e.Jeu->Definir_Vitesse(1);
    hud.ActualiserLent(perso, maison, fief, P);
    hud.TempsActualisation = 0.3f;
    if (hud.BoutonsInfos.size() > 7) hud.BoutonsInfos[7].Enabled = true;
    ClsJeuBatiment dehors;

    const int32_t carteL = m.Monde().Largeur * m.Monde().LargeurCase, carteH = m.Monde().Hauteur * m.Monde().HauteurCase;
    const int32_t dx = std::clamp(perso.PositionX - 512, 0, std::max(0, carteL - 1024));
    const int32_t dy = std::clamp(perso.PositionY - 384, 0, std::max(0, carteH - 768));
    int images = 0;
    const auto dessiner = [&](const char* nom, int32_t sourisX, int32_t sourisY) {
        ostra::Surface s(1024, 768);
        AffichageMonde::Passes passes;
        passes.Persos = [&] { aff.Afficher_Persos(dx, dy, 0, -1, s); };
        aff.Afficher_Vue(dx, dy, s, passes);
        hud.Afficher(sourisX, sourisY, perso, dehors, maison, chateau, fief, false, P, s, dx, dy, 1024, 768);
        hud.AfficherFPS = true;
        hud.Afficher_FPS("60", s);
        hud.Afficher_Objet_Curseur(perso, sourisX, sourisY, s);
        souris.Afficher(sourisX, sourisY, 0, s);
        if (EcrirePNG(s, sortie / nom)) ++images;
    };
    dessiner("hud_partie.png", 600, 420);
    hud.Fenetres[4].PositionX = 560, hud.Fenetres[4].PositionY = 80;
    hud.Fenetres_Visible(4, true);
    if (hud.BoutonsInfos.size() > 4) hud.BoutonsInfos[4].Enabled = true;
    perso.ObjetSelectionne = potion;
    dessiner("hud_partie_inventaire.png", 420, 300);
    std::printf("hud_partie: %d images, effets=%d recharge=%d (%s)\n", images, perso.Nombre_EffetsTemp(),
                potion >= 0 && perso.EffetRecharge_TempRestant(potion) > 0 ? 1 : 0, perso.Nom.c_str());
    return images == 2 ? 0 : 1;
}
