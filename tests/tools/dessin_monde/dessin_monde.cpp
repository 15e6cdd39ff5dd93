// dessin_monde OUT.png [--heure H] [--decalage X Y] [--genere [S]]: paints a small world on the default rules (a
// river, forests, rocks, a road, a fief's castle and village, deposits, treasures, graves, floating
// numbers), draws one 1024 × 768 view of it with the game's world passes and its generated pictures,
// and writes it as a PNG. The hour picks the day clock's period (14 by default: no overlay). With
// --genere the world is a new one built by the game's generator (clock seed S, 1234 by default), seen
// around the first castle.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <cstdlib>
#include <string>

#include "MondeTest.h"
#include "base/Horloge.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeuPartie.h"
#include "saves/ModSavPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/ApparencesPersos.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"
#include "render/AffichageMonde.h"
#include "render/ApparencesAffichage.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffPerso.h"
#include "render/ClsAffDegats.h"
#include "world/state/ClsJeuMonde.h"

namespace {

// The autotile table of the generated tile sheet: the filled sides (north, south, west, east) of
// each column; an isolated cell takes the full tile.
int16_t Apparence(bool n, bool s, bool o, bool e) {
    // The order in a row is north, south, west, east. Columns 1 to 15 cover fifteen of the sixteen
    // combinations; only the one with no filled side is absent. South and east alone, (0, 1, 0,
    // 1), give column 12.
    static const bool table[16][4] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0},
                                      {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0},
                                      {0, 1, 0, 1}, {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 0}};
    // The search starts at 1 because column 0 repeats the full tile of column 1 and is kept for
    // bare earth, which Raccorder writes itself.
    for (int16_t a = 1; a < 16; ++a) {
        if (table[a][0] == n && table[a][1] == s && table[a][2] == o && table[a][3] == e) return a;
    }
    return 1;
}

// Gives each cell the tile that joins it to neighbours of its own type. It reads terrain types and
// writes only looks, so the order of the cells does not matter, but it has to run after the last
// change of terrain or the seams stay stale.
void Raccorder(ClsJeuMonde& monde) {
    auto type = [&](int32_t c, int32_t l) -> int16_t {
        // A neighbour beyond the map is brought back onto the border cell itself, which has the
        // same type. A forest touching the edge therefore seems to go on past it instead of ending
        // in a rim.
        c = std::clamp(c, 0, monde.Largeur - 1);
        l = std::clamp(l, 0, monde.Hauteur - 1);
        return monde.Param_TerrainCategorie(l * monde.Largeur + c);
    };
    for (int32_t l = 0; l < monde.Hauteur; ++l) {
        for (int32_t c = 0; c < monde.Largeur; ++c) {
            const int16_t t = type(c, l);
            // Bare earth (type 0) counts as empty for its neighbours; its own look is the full tile.
            const auto plein = [&](int32_t cc, int32_t ll) { return t != 0 && type(cc, ll) == t; };
            monde.Param_TerrainApparence(l * monde.Largeur + c,
                                         t == 0 ? 0 : Apparence(plein(c, l - 1), plein(c, l + 1), plein(c - 1, l), plein(c + 1, l)));
        }
    }
}

// The character catalogues of the program folder, plugged into the game state as the game does.
struct Catalogues {
    // The address of apparence is given to perso here and both addresses go to AffichageMonde
    // later, so this object has to stay where it is, and alive, for as long as anything is drawn.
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

// Expects a surface of 16-bit pixels, two bytes each, matching Format_RGB16. On failure it prints
// the reason itself, so callers only have to return their exit code.
bool EcrirePNG(const ostra::Surface& ecran, const char* chemin) {
    QImage image(ecran.Largeur(), ecran.Hauteur(), QImage::Format_RGB16);
    for (int32_t y = 0; y < ecran.Hauteur(); ++y) {
        // Rows are copied one by one because QImage pads its rows to a multiple of four bytes; one
        // copy of the whole block would skew an image of odd width.
        std::memcpy(image.scanLine(y), ecran.Ligne(y), static_cast<size_t>(ecran.Largeur()) * 2);
    }
    if (image.save(QString::fromUtf8(chemin), "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", chemin);
    return false;
}

// A new world built by the game's own generator (4 fiefs of 5 villagers, 200 deposits, 64 × 64
// cells), seen around the first fief's castle.
int DessinerGenere(const char* sortie, double graine, int heure) {
    MondeTest m(64, 64);
    auto& e = m.Etat();
    Catalogues catalogues(e);
    // The clock gives the seed as a constant while the world is built, so it has to be set before
    // Preparer_Partie. The seed is narrowed to float: above 16777216, neighbouring whole numbers
    // can give the same world.
    ostra::Horloge::Injecter([graine] { return static_cast<float>(graine); });
    auto& choix = e.ParametresPartie;
    choix.ModePartie = "NouveauMonde";
    e.Partie->IndiceMode = 1;
    choix.LargeurMonde = 64;
    choix.HauteurMonde = 64;
    choix.NombreRessourcesCarte = 199;
    choix.TypeMonde = 0;
    choix.NombreFiefs = 4;
    // Teams run from 1 to 4, so no two fiefs are allied. Peoples are dealt in turn: with three
    // peoples the fiefs get 0, 1, 2, 0.
    for (int f = 0; f < 4; ++f) {
        choix.EquipesFiefs.push_back(static_cast<int16_t>(f + 1));
        choix.PeuplesFiefs.push_back(static_cast<int16_t>(f % m.Parametres().NombrePeuples));
        choix.VillageoisFiefs.push_back(5);
    }
    // Has to stay the sum of the villagers given to the fiefs above, 4 × 5.
    choix.TotalVillageois = 20;
    choix.CoefVieChateaux = 1.0f;
    choix.CoefVitesseResurrection = 1.0f;
    ModSavPerso::Charger_Parametres();
    ModMain::Preparer_Partie();
    ostra::Horloge::Injecter({});
    // The castle test also protects the reading of castle 0 below, on which the view is centred.
    if (e.FinPartie || e.Chateaux.Nombre() == 0) {
        std::fprintf(stderr, "the world could not be built\n");
        return 1;
    }
    AffichageMonde aff;
    aff.AffPerso = &catalogues.perso;
    aff.AffApparence = &catalogues.apparence;
    aff.Charger_Terrain(m.Monde(), m.Parametres());
    aff.Charger_Graphismes(m.Parametres());
    aff.AffTemps->Heures = static_cast<int16_t>(heure);
    aff.AffTemps->Actualiser_Temps();
    e.LargeurVue = 1024;
    e.HauteurVue = 768;
    e.OrigineVueX = e.OrigineVueY = 0;
    const auto& chateau = e.Chateaux(0);
    const int32_t carteL = m.Monde().Largeur * m.Monde().LargeurCase, carteH = m.Monde().Hauteur * m.Monde().HauteurCase;
    // Half the view (512, 384) is taken from the castle's centre, then the result is held inside
    // the map. With 32-pixel cells the map is 2048 pixels wide, so dx stays between 0 and 1024.
    // The inner max keeps the upper bound from going below zero on a map smaller than the view,
    // which std::clamp does not allow.
    const int32_t dx = std::clamp(chateau.PositionX + chateau.Largeur / 2 - 512, 0, std::max(0, carteL - 1024));
    const int32_t dy = std::clamp(chateau.PositionY + chateau.Hauteur / 2 - 384, 0, std::max(0, carteH - 768));
    ostra::Surface ecran(1024, 768);
    AffichageMonde::Passes passes;
    // The callback holds references to the locals, the surface included, so they must live until
    // Afficher_Vue returns.
    passes.Persos = [&] { aff.Afficher_Persos(dx, dy, 0, -1, ecran); };
    aff.Afficher_Vue(dx, dy, ecran, passes);
    if (!EcrirePNG(ecran, sortie)) return 1;
    std::printf("%s: generated world, %d fiefs, %d characters, %d deposits, view at (%d, %d)\n", sortie,
                e.Fiefs.Nombre(), e.Persos.Nombre(), e.Ressources.Nombre(), dx, dy);
    return 0;
}

// Paints the cells whose centre distance is at most r, rim included. Scanning the whole map clips
// a disc that overhangs the edge: for centre (44, 4) and radius 5, cell (47, 0) is just inside,
// since 9 + 16 = 25.
void Disque(MondeTest& m, int16_t type, double cx, double cy, double r) {
    for (int32_t l = 0; l < m.Monde().Hauteur; ++l) {
        for (int32_t c = 0; c < m.Monde().Largeur; ++c) {
            if ((c - cx) * (c - cx) + (l - cy) * (l - cy) <= r * r) m.Terrain(type, c, l, c, l);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: dessin_monde OUT.png [--heure H] [--decalage X Y]\n");
        return 2;
    }
    // The platform is read when QGuiApplication is built, so this comes first. The last argument,
    // 0, leaves a value already set by the caller in place.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    int heure = 14, dx = 160, dy = 96;
    // A negative seed means that --genere was not given.
    double graine = -1;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        // The seed is optional: the next argument is taken only if it does not start with a dash.
        // "--genere --heure 20" thus keeps 1234 and still reads the hour on the next turn.
        if (a == "--genere") graine = i + 1 < argc && argv[i + 1][0] != '-' ? std::atof(argv[++i]) : 1234;
        if (a == "--heure" && i + 1 < argc) heure = std::atoi(argv[++i]);
        if (a == "--decalage" && i + 2 < argc) dx = std::atoi(argv[++i]), dy = std::atoi(argv[++i]);
    }

    // This branch computes its own view from the castle, so --decalage has no effect on it.
    if (graine >= 0) return DessinerGenere(argv[1], graine, heure);

    MondeTest m(48, 36);
    auto& e = m.Etat();
    const auto& p = m.Parametres();
    // Ground: grass, earth around the village, forests, a rocky corner, a river and a road.
    m.Terrain(1, 0, 0, 47, 35);
    // Later painting replaces earlier painting, so the order of these calls decides what shows
    // where shapes overlap.
    Disque(m, 0, 20, 15, 7);
    Disque(m, 2, 6, 6, 5);
    Disque(m, 2, 40, 28, 6);
    Disque(m, 2, 10, 30, 4);
    Disque(m, 4, 44, 4, 5);
    for (int32_t l = 0; l < 36; ++l) {
        // The offset is cut toward zero and stays between -2 and 2, so the three-cell river
        // wanders over columns 29 to 35. At row 6 the sine gives 2.99, cut to 2, and the water
        // covers columns 33 to 35.
        const int32_t c = 31 + static_cast<int32_t>(3 * std::sin(l / 4.0));
        m.Terrain(3, c, l, c + 2, l);
    }
    // Drawn after the river so that the road crosses it: on row 15 the water held columns 30 to
    // 32. The second stretch starts from the same corner, (20, 15).
    m.Terrain(5, 20, 15, 36, 15);
    m.Terrain(5, 20, 15, 20, 35);
    Raccorder(m.Monde());

    // The fief: its castle, a village of finished houses, one being built, one damaged.
    const int32_t f = m.Fief(0);
    auto& chateau = e.Chateaux(f);
    chateau.PositionX = 17 * 32;
    chateau.PositionY = 9 * 32;
    chateau.Largeur = p.Peuples_ChateauLargeur(0);
    chateau.Hauteur = p.Peuples_ChateauHauteur(0);
    chateau.MaxVie = 5000;
    chateau.Vie = 5000;
    e.Fiefs(f).Epoque = 1;
    e.Fiefs(f).ChangerEpoque = true;
    // Places the era change at four tenths of its scaled length, so that it is seen under way: a
    // coefficient of 1 and a length of 1000 give 400.
    e.Fiefs(f).TempsChangementEpoque = static_cast<int32_t>(p.VitesseEpoque_Coef() * p.Epoque_Duree(2) * 0.4);
    // Goes in step with places: entry i of one belongs to entry i of the other, so both need the
    // same length.
    const int16_t types[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10};
    const std::pair<int32_t, int32_t> places[] = {{12, 18}, {15, 19}, {22, 19}, {25, 18}, {12, 22},
                                                  {22, 22}, {26, 22}, {15, 23}, {24, 11}, {12, 12}};
    for (size_t i = 0; i < std::size(types); ++i) {
        // Each house gets an owner of its own. They all stand at pixel (64, 64), outside the
        // default view, whose corner is at (160, 96).
        const int32_t perso = m.Perso(0, 64, 64, f);
        ClsJeuBatiment& maison = m.Maison(perso, types[i], places[i].first * 32, places[i].second * 32);
        // The tests are on the position in the table, not on the type: index 3 is type 3, but
        // index 7 is type 8, the house still being built.
        if (i == 3) maison.Vie = maison.MaxVie * 0.35;
        if (i == 7) {
            maison.Construit = false;
            maison.Vie = maison.MaxVie * 0.5;
        }
    }
    // Deposits by the forests and the rocks, treasures, graves.
    const std::tuple<int16_t, int32_t, int32_t> gisements[] = {{0, 9 * 32, 9 * 32},  {0, 11 * 32, 5 * 32}, {0, 36 * 32, 25 * 32},
                                                               {1, 41 * 32, 8 * 32}, {1, 39 * 32, 5 * 32}, {2, 8 * 32, 14 * 32},
                                                               {3, 43 * 32, 9 * 32}, {4, 27 * 32, 6 * 32}, {2, 14 * 32, 27 * 32}};
    for (auto [type, x, y] : gisements) {
        const int32_t g = m.Gisement(type, x, y);
        // The look is set by hand to the type number, so the picture does not depend on what the
        // creation chose.
        e.Ressources(g).Apparence = type;
    }
    for (int i = 0; i < 3; ++i) {
        auto t = std::make_unique<ClsJeuTresors>();
        t->X = (28 + 3 * i) * 32;
        t->Y = (20 + i) * 32;
        t->IndiceImage = static_cast<int16_t>(i);
        // The list takes ownership and t is empty afterwards, so its fields are filled in first.
        e.Tresors.Add(std::move(t));
    }
    for (int i = 0; i < 3; ++i) {
        auto d = std::make_unique<ClsJeuDecors>();
        d->Categorie = static_cast<int16_t>(i);
        d->X = (9 + i) * 32 + 8;
        d->Y = 24 * 32;
        e.Decors.Add(std::move(d));
    }

    // Characters: villagers, soldiers by the castle, a wolf and a bear in the woods.
    Catalogues catalogues(e);
    // One row of the cast. Positions are in world pixels, and direction runs from 1 to 4 for up,
    // right, down, left.
    struct Figurant {
        int16_t race;
        bool feminin;
        int32_t x, y;
        int16_t direction, pas;
        bool blesse;
    };
    const Figurant figurants[] = {{0, false, 20 * 32, 14 * 32 + 8, 3, 0, false}, {1, true, 16 * 32, 16 * 32, 2, 1, false},
                                  {2, false, 24 * 32, 16 * 32 + 12, 4, 2, true},  {3, true, 14 * 32, 20 * 32 + 20, 3, 1, false},
                                  {0, true, 26 * 32, 20 * 32, 1, 0, false},      {2, true, 21 * 32, 20 * 32, 2, 3, false},
                                  {1, false, 12 * 32, 9 * 32, 4, 1, false},      {4, false, 7 * 32, 11 * 32, 2, 1, false},
                                  {5, false, 36 * 32, 22 * 32, 4, 0, false},     {3, false, 18 * 32, 24 * 32, 1, 2, false}};
    // Inside this loop f is the cast row and hides the fief number of the same name.
    for (const Figurant& f : figurants) {
        // Rules with fewer races simply leave out the rows they cannot draw.
        if (f.race >= p.NombreRaces) continue;
        const int32_t n = e.AjouterEmplacementPerso();
        ClsJeuPerso& c = e.Persos(n);
        c.Feminin = f.feminin;
        c.Init(n, m.Parametres());
        c.Changer_Race_Personnage(f.race, m.Parametres());
        // Written again after Init and the race change, so that the sex of the table holds for the
        // choice of pictures whatever those calls left in the field.
        c.Feminin = f.feminin;
        // A race that chooses its look gets one file drawn at random from its folder and loaded by
        // Charger_Hero. Otherwise the random look is put in the character first, and
        // Definir_Indices then works from it. Both ways need the AffApparences made by Catalogues.
        if (c.ChoisirApparence) {
            c.FichierApparence = e.AffApparences->Tirer_Apparence_Au_Hasard(p.Race_CheminApparence(f.race, f.feminin), p,
                                                                            p.Race_CheminAbsolu(f.race));
            c.ApparenceChoisie = e.AffApparences->Charger_Hero(c.FichierApparence, f.feminin);
        } else {
            e.AffApparences->Tirer_Apparence_Au_Hasard(c, p);
            e.AffApparences->Definir_Indices(c);
        }
        c.Actualiser_Bonus();
        c.ApparenceObjetAfficher = true;
        c.Direction = f.direction;
        c.NumeroPas = f.pas;
        c.PositionX = f.x;
        c.PositionY = f.y;
        // Races from 4 up, the wild animals, belong to no fief.
        c.NumeroFief = f.race < 4 ? 0 : -1;
        if (f.blesse) c.Vie = c.Definir_MaxVie() * 0.3;
    }
    e.NumerosPersosJoueurs = {0};
    e.NumeroPersoJoueur = 0;

    AffichageMonde aff;
    aff.AffPerso = &catalogues.perso;
    aff.AffApparence = &catalogues.apparence;
    aff.Charger_Terrain(m.Monde(), p);
    aff.Charger_Graphismes(p);
    // Filled through the local pointer before the move below, which hands it to the game state and
    // leaves the local one empty.
    auto degats = std::make_unique<ClsAffDegats>();
    degats->Ajouter_Degat(25 * 32 + 48, 18 * 32, "27", false, 0);
    degats->Ajouter_Degat(19 * 32, 16 * 32, "130", true, 0);
    degats->Ajouter_Degat(13 * 32, 17 * 32, "12", false, 1);
    degats->Ajouter_Degat(23 * 32, 18 * 32, "45", false, 2);
    e.AffDegats = std::move(degats);
    aff.AffTemps->Heures = static_cast<int16_t>(heure);
    aff.AffTemps->Actualiser_Temps();

    e.LargeurVue = 1024;
    e.HauteurVue = 768;
    e.OrigineVueX = e.OrigineVueY = 0;
    ostra::Surface ecran(1024, 768);
    AffichageMonde::Passes passes;
    passes.Persos = [&] { aff.Afficher_Persos(dx, dy, 0, -1, ecran); };
    aff.Afficher_Vue(dx, dy, ecran, passes);

    if (!EcrirePNG(ecran, argv[1])) return 1;
    // TerrainOptimise tells which of the two ways of drawing the ground was used, which helps when
    // comparing pictures.
    std::printf("%s: terrain %s, %d houses, %d deposits\n", argv[1], m.Monde().TerrainOptimise ? "pre-rendered" : "by cells",
                static_cast<int>(std::size(types)), static_cast<int>(std::size(gisements)));
    return 0;
}
