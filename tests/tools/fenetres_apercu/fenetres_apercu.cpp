// fenetres_apercu DOSSIER: builds a new world with the game's own generator (4 fiefs, 64 × 48 cells), runs 400 ticks of it
// with the AI,
// gives the player's character a past (kills, trained skills, objectives of a scenario), builds its
// HUD, and writes eight 1024 × 768 pictures of the world seen around its castle with information
// windows open, drawn by the HUD itself:
//   DOSSIER/fenetres_carac_bestiaire_carte.png  characteristics, bestiary and map windows;
//   DOSSIER/fenetres_competences_objectifs.png  skills and objectives windows;
//   DOSSIER/fenetres_competences_toutes.png     skills with every skill shown, scrolled by 2 rows;
//   DOSSIER/fenetres_carac_competences.png      characteristics and skills at their one place of the
//                                               layout, the skills on top;
//   DOSSIER/fenetres_chateau_ressources.png     in its castle: the fief's resources for sale and its own;
//   DOSSIER/fenetres_chateau_empereur.png       in its castle, able to pay for the title: the crown
//                                               button's tooltip;
//   DOSSIER/fenetres_atelier_inventaire.png     in its own workshop with a queue, the inventory and the
//                                               description of an object under the cursor;
//   DOSSIER/fenetres_boutique.png               in another's shop, with the purchase tooltip.
// Prints one line: "fenetres_apercu: 8 images" and the character's name.
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "ai/ModIA.h"
#include "base/Horloge.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/ApparencesPersos.h"
#include "engine/state/NombresFlottants.h"
#include "hud/ClsInterface.h"
#include "hud/ServicesInterface.h"
#include "hud/widgets/IconesObjets.h"
#include "hud/ClicsFenetres.h"
#include "hud/widgets/IconesAffObjets.h"
#include "render/AffichageMonde.h"
#include "render/ApparencesAffichage.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffDegats.h"
#include "render/ClsAffPerso.h"
#include "render/devices/ClsPerEcran.h"
#include "saves/ModSavPerso.h"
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

struct IconesAbsentes : ostra::IconesObjets {
    void Charger(const ClsJeuParam&, bool) override {}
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
        std::fprintf(stderr, "usage: fenetres_apercu DOSSIER\n");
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
        choix.EquipesFiefs.push_back(static_cast<int16_t>(f == 1 ? 1 : f + 1));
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
    // Some minutes of game: the villagers leave the castles for their work, the AI at the helm.
    {
        ostra::Horloge::Injecter([] { return 1234.0f; });
        e.AffDegats = std::make_unique<ClsAffDegats>();
        ModIA::Initialiser_IA();
        SimulationTest sim(e);
        sim.IA = true;
        sim.Executer(400);
        ostra::Horloge::Injecter({});
    }

    // The player's character and its past.
    ClsJeuPerso& perso = e.Persos(e.NumeroPersoJoueur);
    if (perso.Nom.empty()) perso.Nom = "Aldric";
    perso.Vie = std::max(1.0, perso.Definir_MaxVie() * 0.7);
    perso.Energie = perso.Definir_MaxEnergie() * 0.45;
    perso.Moral = perso.Definir_MaxMoral() * 0.8;
    for (int16_t r = 0; r < perso.Nombre_de_lignes_du_bestiaire(); r += 2) perso.Definir_Bestiaire(r, r % 4 == 0 ? 1 : r + 3);
    for (int16_t i = 0; i < perso.Nombre_CompetencesSpeciales(); i += 2) perso.Niveau_CompetenceSpeciales(i, static_cast<int16_t>(2 + i));
    for (int16_t i = 0; i < perso.Nombre_CompetencesRessources(); ++i) perso.Niveau_CompetenceRessources(i, static_cast<int16_t>(i % 3));
    // Part of the way to the next level, for the gauges.
    for (int16_t i = 0; i < perso.Nombre_CompetencesSpeciales(); ++i) {
        const double debut = perso.Definir_ExpNivSpeciales(i), fin = perso.Definir_ExpNivPlusSpeciales(i);
        perso.Definir_ExpSpeciales(i, debut + (fin - debut) * (0.15 + 0.2 * (i % 4)));
    }
    for (int16_t i = 0; i < perso.Nombre_CompetencesRessources(); ++i) {
        const double debut = perso.Definir_ExpNivRessources(i), fin = perso.Definir_ExpNivPlusRessources(i);
        perso.Definir_ExpRessources(i, debut + (fin - debut) * (0.3 + 0.15 * (i % 3)));
    }
    perso.ExpVie = perso.ExpNivVie + (perso.ExpNivPlusVie - perso.ExpNivVie) * 0.6;
    perso.ExpEnergie = perso.ExpNivEnergie + (perso.ExpNivPlusEnergie - perso.ExpNivEnergie) * 0.35;
    perso.ExpAttaque = perso.ExpNivAttaque + (perso.ExpNivPlusAttaque - perso.ExpNivAttaque) * 0.8;
    perso.ExpDefense = perso.ExpNivDefense + (perso.ExpNivPlusDefense - perso.ExpNivDefense) * 0.2;
    perso.Actualiser_Bonus();
    perso.RessourceCourante = 0;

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
    hud.Objectifs = {"Survivre jusqu'à l'aube", "$Bâtir une forge#avant l'hiver", "&Ne pas perdre le château"};

    AffichageMonde aff;
    aff.AffPerso = &catalogues.perso;
    aff.AffApparence = &catalogues.apparence;
    aff.Charger_Terrain(m.Monde(), P);
    aff.Charger_Graphismes(P);
    const int32_t carteL = m.Monde().Largeur * m.Monde().LargeurCase, carteH = m.Monde().Hauteur * m.Monde().HauteurCase;
    const int32_t dx = std::clamp(perso.PositionX - 512, 0, std::max(0, carteL - 1024));
    const int32_t dy = std::clamp(perso.PositionY - 384, 0, std::max(0, carteH - 768));
    const ClsJeuBatiment& maison = e.Maisons(e.NumeroPersoJoueur);
    const ClsJeuBatiment& chateau = e.Chateaux(perso.NumeroFief);
    const ClsJeuFief& fief = e.Fiefs(perso.NumeroFief);
    ClsJeuBatiment dehors;

    int images = 0;
    const auto dessiner = [&](std::initializer_list<int16_t> fenetres, const char* nom, const ClsJeuBatiment& ici = ClsJeuBatiment(),
                              const std::function<void(ostra::Surface&)>& apres = {}) {
        hud.Fermer_Toutes_les_fenetres();
        for (int16_t k : fenetres) hud.Fenetres_Visible(k, true);
        // The building window opens with its info button.
        if (!hud.BoutonsInfos.empty()) hud.BoutonsInfos[0].Enabled = hud.Fenetres[0].Visible;
        hud.Actualiser_Competences(perso, maison, P);
        ostra::Surface s(1024, 768);
        AffichageMonde::Passes passes;
        passes.Persos = [&] { aff.Afficher_Persos(dx, dy, 0, -1, s); };
        aff.Afficher_Vue(dx, dy, s, passes);
        hud.Afficher(0, 0, perso, ici, maison, chateau, fief, false, P, s, dx, dy, 1024, 768);
        if (apres) apres(s);
        if (EcrirePNG(s, sortie / nom)) ++images;
    };
    dessiner({2, 5, 6}, "fenetres_carac_bestiaire_carte.png");
    dessiner({3, 7}, "fenetres_competences_objectifs.png");
    hud.CompetencesAfficherToutes = true;
    hud.CompetencesTri = 2;
    hud.Fenetres[3].DefilementDecalageX = 2;
    dessiner({3}, "fenetres_competences_toutes.png");
    dessiner({2, 3}, "fenetres_carac_competences.png");
    hud.CompetencesAfficherToutes = false;

    // In the castle: the fief's list for sale (building window) and the character's resources.
    for (int16_t r = 0; r < P.NombreRessources; ++r) {
        perso.Definir_MaxRessources(r, 40);
        perso.Definir_ressources(r, 3.0 * r + 2);
    }
    perso.Definir_Argent(137);
    hud.Fenetres[0].PositionX = 40, hud.Fenetres[0].PositionY = 60;
    hud.Fenetres[1].PositionX = 400, hud.Fenetres[1].PositionY = 60;
    perso.DansSonChateau = true;
    dessiner({0, 1}, "fenetres_chateau_ressources.png", dehors);

    // Rich enough for the title of a fief without an emperor: the crown button's tooltip, over the
    // page's title.
    ClsJeuFief& sonFief = e.Fiefs(perso.NumeroFief);
    const int32_t empereur = sonFief.Empereur;
    sonFief.Empereur = -1;
    perso.Definir_Argent(sonFief.Empereur_Prix(P) + 137);
    dessiner({0}, "fenetres_chateau_empereur.png", dehors, [&](ostra::Surface& s) {
        ostra::fenetres::Souris survol;
        survol.X = hud.Fenetres[0].BoutonEmpereur_PositionX() + 12;
        survol.Y = hud.Fenetres[0].BoutonEmpereur_PositionY() + 12;
        int32_t no = 0;
        ostra::fenetres::Clic_Batiment(hud, survol, no, perso, dehors, maison, sonFief, P, false, false, s);
    });
    sonFief.Empereur = empereur;
    perso.Definir_Argent(137);
    perso.DansSonChateau = false;

    // In its own workshop: the house page with its list and queue, the inventory with a tooltip.
    int16_t atelier = -1, boutiqueType = -1;
    for (int16_t t = 0; t < P.NombreTypeBatiments; ++t) {
        if (atelier < 0 && P.Batiment_Fabrique(t) && P.Batiment_NombreObjetsFabriques(t) > 0) atelier = t;
        if (boutiqueType < 0 && P.Batiment_Magasin(t)) boutiqueType = t;
    }
    ClsJeuBatiment& sienne = e.Maisons(e.NumeroPersoJoueur);
    if (atelier >= 0) {
        sienne.Definir_TypeBatiment(atelier);
        sienne.Construit = true;
        sienne.MaxVie = std::max(sienne.MaxVie, 400);
        sienne.Vie = sienne.MaxVie;
        sienne.MaxStock = P.Batiment_MaxStockVente(atelier);
        sienne.Definir_Stock(4);
        sienne.Argent = 42;
        for (int32_t k = 0; k < P.Batiment_NombreObjetsFabriques(atelier); ++k) sienne.Stock_Objets(k, k % 3);
    }
    perso.DansSaMaison = true;
    perso.IndiceMaison = sienne.Numero;
    hud.FileFabricationObjets = {0, 0, 1};
    perso.IndiceObjet = 0;
    perso.EtatFabricationObjet = 15;
    for (int16_t i = 0; i < 5 && i < perso.Nombre_Objets_Inventaire(); ++i) perso.Objet_Inventaire_Charger(i, static_cast<int16_t>(i * 3), P);
    perso.Objet_Equipe_Charger(0, 1, P);  // the bow, in both hands
    hud.Fenetres[4].PositionX = 400, hud.Fenetres[4].PositionY = 60;
    dessiner({0, 4}, "fenetres_atelier_inventaire.png", sienne, [&](ostra::Surface& s) {
        ostra::fenetres::Souris survol;
        survol.X = hud.Fenetres[4].BoutonsObjetsPositionX(3) + 8;
        survol.Y = hud.Fenetres[4].BoutonsObjetsPositionY(3) + 8;
        int32_t no = 0;
        int16_t touche = 0;
        ostra::fenetres::Clic_Inventaire(hud, survol, no, perso, sienne, P, false, touche, false, 0, 0, s);
    });
    perso.DansSaMaison = false;

    // In another's shop: the purchase buttons and their tooltip.
    int32_t autre = -1;
    for (int32_t i = 0; i < e.Maisons.Nombre(); ++i)
        if (i != e.NumeroPersoJoueur && e.Persos.Contient(i) && e.Persos(i).NumeroFief == perso.NumeroFief) autre = i;
    if (autre >= 0 && boutiqueType >= 0) {
        ClsJeuBatiment& boutique = e.Maisons(autre);
        boutique.Definir_TypeBatiment(boutiqueType);
        boutique.Construit = true;
        boutique.MaxVie = std::max(boutique.MaxVie, 300);
        boutique.Vie = boutique.MaxVie * 0.8;
        boutique.MaxStock = P.Batiment_MaxStockVente(boutiqueType);
        boutique.Definir_Stock(27);
        perso.DansUneMaison = true;
        perso.IndiceMaison = boutique.Numero;
        dessiner({0, 1}, "fenetres_boutique.png", boutique, [&](ostra::Surface& s) {
            ostra::fenetres::Souris survol;
            survol.X = hud.Fenetres[0].BoutonTransfertStockMaisonPositionX(1) + 4;
            survol.Y = hud.Fenetres[0].BoutonTransfertStockMaisonPositionY(1) + 4;
            int32_t no = 0;
            ostra::fenetres::Clic_Batiment(hud, survol, no, perso, boutique, sienne, fief, P, false, false, s);
        });
        perso.DansUneMaison = false;
    }
    std::printf("fenetres_apercu: %d images (%s)\n", images, perso.Nom.c_str());
    return images == 8 ? 0 : 1;
}
