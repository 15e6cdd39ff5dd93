// The map library: pictures of hand-made maps imported into the terrain, the deposits and the castles;
// bad pictures refused with the game's messages; the castle cache; new worlds and battlefields started
// on the shipped maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MondeTest.h"
#include "base/Erreurs.h"
#include "base/Horloge.h"
#include "base/Octets.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "world/BitmapCarte.h"
#include "world/ClsJeuCartes.h"
#include "world/state/ClsJeuMonde.h"

namespace {

// Channels are held in the order red, green, blue, while the bitmap stores blue first, so Bmp
// writes the three fields in reverse.
struct C {
    uint8_t r, v, b;
};
// Colours of the shipped settings file Cartes: terrain types 1 (grass), 3 (water), 4 (rock); deposit
// kinds 0 (green) and 1 (red).
constexpr C Herbe{60, 170, 60}, Eau{40, 90, 200}, Roche{128, 128, 128}, Noir{0, 0, 0}, Blanc{255, 255, 255};
// Inconnu matches no colour of the settings, so a terrain pixel painted with it ends up as
// category 0.
constexpr C Vert{0, 255, 0}, Rouge{255, 0, 0}, Inconnu{1, 2, 3};

using Lignes = std::vector<std::vector<C>>;  // rows from the top

// A 24-bit bitmap of the rows (or an 8-bit one through a palette of the colours used).
std::string Bmp(const Lignes& lignes, int bits = 24) {
    // The width is taken from the first row, so all rows must be equally long. No row padding is
    // written: a width that is a multiple of four needs none in either depth (8 pixels give 24 or
    // 8 bytes), and the one other width used here, 10, is there to be refused.
    const auto h = static_cast<uint32_t>(lignes.size());
    const auto l = static_cast<uint32_t>(lignes.empty() ? 0 : lignes[0].size());
    std::vector<C> palette;
    std::string pixels;
    // A bitmap with a positive height stores its bottom row first. The counter is signed so that
    // it can reach -1 and end the loop; with no rows it starts at -1 and nothing is written.
    for (auto y = static_cast<int32_t>(h) - 1; y >= 0; --y)
        for (const C& c : lignes[static_cast<size_t>(y)]) {
            if (bits == 24) {
                pixels += static_cast<char>(c.b);
                pixels += static_cast<char>(c.v);
                pixels += static_cast<char>(c.r);
                continue;
            }
            // White goes to entry 255, the others from entry 0.
            size_t i = 0;
            // Other colours take entries in the order they are met from the bottom row. A castle
            // picture thus usually has black at 0, red at 1 and white at 255, whatever the number
            // of colours between them.
            if (c.r == 255 && c.v == 255 && c.b == 255) {
                i = 255;
            } else {
                while (i < palette.size() && !(palette[i].r == c.r && palette[i].v == c.v && palette[i].b == c.b)) ++i;
                if (i == palette.size()) palette.push_back(c);
            }
            pixels += static_cast<char>(i);
        }
    // The pixels start after a 14-byte file header and a 40-byte information header, 54 bytes in
    // all; the 8-bit form adds a palette of 256 entries of 4 bytes, which makes 1078.
    const uint32_t decalage = bits == 24 ? 54 : 54 + 1024;
    std::string s = "BM";
    // The fields land at fixed offsets that the spoiling tests rely on: pixel start at 10,
    // information header length at 14, width at 18, height at 22, bits per pixel at 28. Adding or
    // moving a write here shifts them all.
    ostra::EcrireLE32(s, decalage + static_cast<uint32_t>(pixels.size()));
    ostra::EcrireLE32(s, 0);
    ostra::EcrireLE32(s, decalage);
    ostra::EcrireLE32(s, 40);
    ostra::EcrireLE32(s, l);
    ostra::EcrireLE32(s, h);
    ostra::EcrireLE16(s, 1);
    ostra::EcrireLE16(s, static_cast<uint16_t>(bits));
    // Six zero fields fill offsets 30 to 53 and complete the 40-byte header. The first is the
    // compression, 0 meaning none; the compression test overwrites it with 1.
    for (int i = 0; i < 6; ++i) ostra::EcrireLE32(s, 0);
    if (bits == 8) {
        // Padding to 255 entries before adding white puts white at index 255, the value the pixel
        // loop wrote for it. A picture must therefore use no more than 255 other colours, or the
        // surplus would be cut off.
        palette.resize(255, Noir);
        palette.push_back(Blanc);
        for (const C& c : palette) {
            s += static_cast<char>(c.b);
            s += static_cast<char>(c.v);
            s += static_cast<char>(c.r);
            s += '\0';
        }
    }
    return s + pixels;
}

// Each row is its own copy, so a test can repaint single cells as l[row][column], row 0 being the
// top.
Lignes Uni(int l, int h, C c) { return Lignes(static_cast<size_t>(h), std::vector<C>(static_cast<size_t>(l), c)); }

// A test world with the shipped maps and a map "Essai" of the test's own pictures.
struct Cartes {
    // The recorder's address is taken before ownership moves to InstallerDialogue, since d is null
    // afterwards. The clock is held at 99 for the life of the fixture.
    explicit Cartes(int32_t l = 20, int32_t h = 15) : m(l, h) {
        ostra::Horloge::Injecter([] { return 99.0f; });
        auto d = std::make_unique<ostra::DialogueEnregistreur>();
        messages = d.get();
        ostra::InstallerDialogue(std::move(d));
    }
    // The body runs before the members are destroyed. It takes the fixed clock away and installs a
    // fresh recorder, so neither outlives the test; messages must not be used after this.
    ~Cartes() {
        ostra::Horloge::Injecter({});
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
    }
    void Image(const std::string& nom, const std::string& octets, const std::string& carte = "Essai") {
        m.Dossier().Ecrire("Cartes/" + carte + "/" + nom + ".bmp", octets);
    }
    // Each call destroys the library made before it, so a reference from an earlier call is dead.
    // DerniereCarte picks the map that later loads and counts read; a test may also change it
    // directly.
    ClsJeuCartes& Bibliotheque(const std::string& choisie = "Essai") {
        m.Etat().Cartes = std::make_unique<ClsJeuCartes>(m.Etat().FichierIni->Chemin);
        m.Etat().Cartes->DerniereCarte = choisie;
        return *m.Etat().Cartes;
    }
    // Loading puts the castles in a random order, so positions are sorted by X, then Y, before
    // they are compared.
    std::vector<std::pair<int32_t, int32_t>> Positions() {
        std::vector<std::pair<int32_t, int32_t>> p;
        for (const auto& c : m.Etat().Chateaux) p.emplace_back(c.PositionX, c.PositionY);
        std::sort(p.begin(), p.end());
        return p;
    }

    MondeTest m;
    // Not owned: it points into the recorder handed to InstallerDialogue and stays valid until
    // another one is installed.
    ostra::DialogueEnregistreur* messages = nullptr;
};

TEST(CarteImportee, TerrainPictureGivesTheGridTopRowFirst) {
    for (int bits : {24, 8}) {
        Cartes t;
        Lignes l = Uni(8, 4, Herbe);
        l[0] = std::vector<C>(8, Eau);  // the top row of the picture
        l[3][7] = Roche;
        l[2][2] = Inconnu;
        t.Image("Terrain", Bmp(l, bits));
        auto& cartes = t.Bibliotheque();
        ASSERT_TRUE(cartes.Charger_Monde(t.m.Monde())) << bits;
        const auto& monde = t.m.Monde();
        EXPECT_EQ(monde.Largeur, 8);
        EXPECT_EQ(monde.Hauteur, 4);
        // The grid has a spare column and row, (8 + 1) × (4 + 1) = 45 cells. The index still steps
        // by the width of 8 per row, as the next lines show, so the 13 spare cells all lie after
        // index 31.
        EXPECT_EQ(monde.NombreCases(), 45);
        for (int x = 0; x < 8; ++x) EXPECT_EQ(monde.Param_TerrainCategorie(x), 3) << x;
        EXPECT_EQ(monde.Param_TerrainCategorie(1 * 8 + 0), 1);
        EXPECT_EQ(monde.Param_TerrainCategorie(3 * 8 + 7), 4);
        EXPECT_EQ(monde.Param_TerrainCategorie(2 * 8 + 2), 0);  // a colour of no terrain
        EXPECT_EQ(cartes.Definir_Largeur(), 8);
        EXPECT_EQ(cartes.Definir_Hauteur(), 4);
        EXPECT_TRUE(t.messages->appels.empty());
    }
}

TEST(CarteImportee, WidthIsTheOnlyDimensionThatMustBeAMultipleOfFour) {
    Cartes t;
    // A row of 12 pixels takes 36 bytes, already a multiple of four, so the height of 7 has no
    // bearing on alignment.
    t.Image("Terrain", Bmp(Uni(12, 7, Herbe)));
    ASSERT_TRUE(t.Bibliotheque().Charger_Monde(t.m.Monde()));
    EXPECT_EQ(t.m.Monde().Hauteur, 7);
}

TEST(CarteImportee, DepositsStandOnTheLowerEdgeOfTheirCell) {
    Cartes t;
    t.Image("Terrain", Bmp(Uni(8, 4, Herbe)));
    // Black is the background and gives no deposit, which is why the count below is 3 and not 32.
    Lignes r = Uni(8, 4, Noir);
    r[1][3] = Rouge;  // rocks
    r[3][0] = Vert;   // wood, bottom-left
    r[0][6] = Blanc;  // any kind
    t.Image("Ressources", Bmp(r));
    auto& cartes = t.Bibliotheque();
    ASSERT_TRUE(cartes.Charger_Monde(t.m.Monde()));
    auto& e = t.m.Etat();
    ASSERT_TRUE(cartes.Charger_Ressources(t.m.Monde(), e.Ressources));
    ASSERT_EQ(e.Ressources.Nombre(), 3);
    // In file order, from the bottom row: the wood, then the rocks, then the white pixel.
    EXPECT_EQ(e.Ressources(0).PositionX, 0);
    // Picture row 3 has its lower edge at (3 + 1) × 32 = 128; taking off 32 gives 96. Row 1 gives
    // 32 and row 0 gives 0 in the same way.
    EXPECT_EQ(e.Ressources(0).PositionY, 4 * 32 - 32);
    EXPECT_EQ(e.Ressources(0).Apparence, 0);
    EXPECT_EQ(e.Ressources(1).PositionX, 3 * 32);
    EXPECT_EQ(e.Ressources(1).PositionY, 2 * 32 - 32);
    EXPECT_EQ(e.Ressources(1).Apparence, 1);
    EXPECT_EQ(e.Ressources(2).PositionX, 6 * 32);
    EXPECT_EQ(e.Ressources(2).PositionY, 0);
    // White leaves the kind open, so the test can hold it to the range 0 to 4 but not to one
    // value.
    EXPECT_GE(e.Ressources(2).Apparence, 0);
    EXPECT_LT(e.Ressources(2).Apparence, 5);
    EXPECT_GT(e.Ressources(1).Quantite, 0);
}

TEST(CarteImportee, AMapWithoutDepositsPictureGetsDepositsAtRandom) {
    Cartes t(64, 41);
    t.Image("Terrain", Bmp(Uni(64, 41, Herbe)));
    auto& cartes = t.Bibliotheque();
    ASSERT_TRUE(cartes.Charger_Monde(t.m.Monde()));
    // An absent Ressources picture is no error, unlike an absent terrain: the call still returns
    // true and makes its own deposits.
    ASSERT_TRUE(cartes.Charger_Ressources(t.m.Monde(), t.m.Etat().Ressources));
    EXPECT_EQ(t.m.Etat().Ressources.Nombre(), 9);  // 64 × 41 / 328 = 8: deposits 0 to 8
}

TEST(CarteImportee, CastlesAreCentredOnTheLowerLeftCornerOfTheirPixel) {
    for (int bits : {24, 8}) {
        Cartes t;
        auto& p = t.m.Parametres();
        // The expected positions below subtract 80, half of these sizes. Checking them first makes
        // a change in the settings fail here and not as a puzzling offset.
        ASSERT_EQ(p.Peuples_ChateauLargeur(0), 160);
        ASSERT_EQ(p.Peuples_ChateauHauteur(0), 160);
        t.Image("Terrain", Bmp(Uni(12, 6, Herbe)));
        Lignes c = Uni(12, 6, Noir);
        c[2][10] = Blanc;  // third row from the top, column 10
        c[5][1] = Blanc;
        c[0][4] = Blanc;
        c[4][4] = Rouge;  // not white: no castle
        t.Image("Chateaux", Bmp(c, bits));
        auto& cartes = t.Bibliotheque();
        EXPECT_EQ(cartes.Definir_Nombre_Chateaux(), 3) << bits;
        // Charger_Monde has not run, so the world is still 20 × 15; the positions must come from
        // the 12 × 6 picture alone.
        ASSERT_TRUE(cartes.Charger_Chateaux(t.m.Monde(), t.m.Etat().Chateaux));
        // Listed by rising X to match the sorted positions. The pixel at column 1, row 5 gives 32
        // - 80 = -48 and 192 - 80 = 112: a castle near the edge may have negative coordinates, and
        // they are not clamped.
        const std::vector<std::pair<int32_t, int32_t>> attendu = {
            {1 * 32 - 80, 6 * 32 - 80}, {4 * 32 - 80, 1 * 32 - 80}, {10 * 32 - 80, 3 * 32 - 80}};
        EXPECT_EQ(t.Positions(), attendu) << bits;
    }
}

TEST(CarteImportee, CastlesComeInEveryOrder) {
    Cartes t;
    t.Image("Terrain", Bmp(Uni(8, 4, Herbe)));
    Lignes c = Uni(8, 4, Noir);
    c[3][0] = c[3][1] = c[3][2] = Blanc;
    t.Image("Chateaux", Bmp(c));
    auto& cartes = t.Bibliotheque();
    std::set<std::vector<int32_t>> ordres;
    // If the six orders are equally likely, 60 loads miss one of them about once in 9,000 runs;
    // fewer loads would make the test fail by chance more often. Each load must also replace the
    // former castles: a growing list would give 60 different orders.
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(cartes.Charger_Chateaux(t.m.Monde(), t.m.Etat().Chateaux));
        std::vector<int32_t> ordre;
        // The three castles share a row and differ in column, so X alone (-80, -48 or -16) tells
        // them apart.
        for (const auto& ch : t.m.Etat().Chateaux) ordre.push_back(ch.PositionX);
        ordres.insert(ordre);
    }
    EXPECT_EQ(ordres.size(), 6u);  // every permutation of three castles
}

TEST(CarteImportee, TheInformationFileCachesCountAndPositions) {
    Cartes t;
    t.Image("Terrain", Bmp(Uni(8, 4, Herbe)));
    Lignes c = Uni(8, 4, Noir);
    c[1][2] = c[3][5] = Blanc;
    t.Image("Chateaux", Bmp(c));
    auto& cartes = t.Bibliotheque();
    // Must be switched on before the count and the load, since the test expects the file to exist
    // once those two calls are done.
    cartes.Definir_CreerFichierInformations(true);
    EXPECT_EQ(cartes.Definir_Nombre_Chateaux(), 2);
    ASSERT_TRUE(cartes.Charger_Chateaux(t.m.Monde(), t.m.Etat().Chateaux));
    const auto avant = t.Positions();
    EXPECT_TRUE(cartes.Definir_FichierInformations_Existe());
    const std::string info = t.m.Dossier().Lire("Cartes/Essai/Informations.ini");
    EXPECT_NE(info.find("NombreChateaux=2"), std::string::npos);
    // Stored in image order: the bottom row first.
    EXPECT_NE(info.find("Chateau(1)_PositionX=" + std::to_string(5 * 32 - 80)), std::string::npos);

    // The picture gone, the cache answers.
    t.Image("Chateaux", "");
    EXPECT_EQ(cartes.Definir_Nombre_Chateaux(), 2);
    ASSERT_TRUE(cartes.Charger_Chateaux(t.m.Monde(), t.m.Etat().Chateaux));
    EXPECT_EQ(t.Positions(), avant);

    // A position key missing: the picture is read again.
    ClsFicINI ini(ClsFicINI::Journal::Garder);
    ini.Fichier = "\\Cartes\\Essai\\Informations";
    ini.Section = "Chateaux";
    // One incomplete castle out of two is enough to drop the whole cached list: the result below
    // is the new picture's single castle, not the first cached castle, nor two as the cached count
    // says.
    ini.Parametre("Chateau(2)_PositionY", "");
    Lignes une = Uni(8, 4, Noir);
    une[0][0] = Blanc;
    t.Image("Chateaux", Bmp(une));
    ASSERT_TRUE(cartes.Charger_Chateaux(t.m.Monde(), t.m.Etat().Chateaux));
    // The pixel at column 0, row 0 gives X = 0 - 80 and Y = 32 - 80 = -48.
    EXPECT_EQ(t.Positions(), (std::vector<std::pair<int32_t, int32_t>>{{-80, 32 - 80}}));
}

// The bytes of a good 8 × 2 picture, spoilt one way.
std::string Abime(const std::function<void(std::string&)>& f, int bits = 24) {
    // The 24-bit form is 54 header bytes plus 8 × 2 × 3 = 48 pixel bytes, 102 in all.
    std::string s = Bmp(Uni(8, 2, Herbe), bits);
    f(s);
    return s;
}
// Overwrites four bytes in little-endian order and leaves the length alone, provided that i + 4
// does not pass the end of the string.
void Mettre32(std::string& s, size_t i, uint32_t v) {
    std::string o;
    ostra::EcrireLE32(o, v);
    s.replace(i, 4, o);
}

TEST(CarteImportee, BadPicturesAreRefusedWithTheMessageAndLoadNothing) {
    // Each case breaks one rule and leaves the rest of the picture good. "Taller than its pixels"
    // claims 3 rows, 72 bytes, where 48 are present. "Huge" claims 65536 × 32768 pixels, about 6.4
    // billion bytes, more than 32 bits can count. "Pixels inside the palette" starts them at 60,
    // before the palette's end at 1078.
    const struct {
        const char* nom;
        std::string octets;
    } cas[] = {
        {"empty", ""},
        {"headers cut short", Abime([](std::string& s) { s.resize(40); })},
        {"not a bitmap", Abime([](std::string& s) { s[0] = 'X'; })},
        {"16 bits", Abime([](std::string& s) { s[28] = 16; })},
        {"height 0", Abime([](std::string& s) { Mettre32(s, 22, 0); })},
        {"rows from the top", Abime([](std::string& s) { Mettre32(s, 22, static_cast<uint32_t>(-2)); })},
        {"width 0", Abime([](std::string& s) { Mettre32(s, 18, 0); })},
        {"pixels past the end", Abime([](std::string& s) { Mettre32(s, 10, 1u << 30); })},
        {"short pixel table", Abime([](std::string& s) { s.resize(s.size() - 1); })},
        {"taller than its pixels", Abime([](std::string& s) { Mettre32(s, 22, 3); })},
        {"huge", Abime([](std::string& s) { Mettre32(s, 18, 1u << 16); Mettre32(s, 22, 1u << 15); })},
        {"pixels inside the palette", Abime([](std::string& s) { Mettre32(s, 10, 60); }, 8)},
        {"information header too long", Abime([](std::string& s) { Mettre32(s, 14, 1u << 20); })},
    };
    for (const auto& c : cas) {
        Cartes t;
        t.Image("Terrain", c.octets);
        auto& cartes = t.Bibliotheque();
        EXPECT_FALSE(cartes.Charger_Monde(t.m.Monde())) << c.nom;
        // A refused picture must leave the world at the size the fixture gave it, so the checks
        // have to come before any size is written.
        EXPECT_EQ(t.m.Monde().Largeur, 20) << c.nom;
        EXPECT_EQ(t.m.Monde().Hauteur, 15) << c.nom;
        ASSERT_FALSE(t.messages->appels.empty()) << c.nom;
        const auto& m = t.messages->appels[0];
        // An empty file gets the opening words used for a missing one; any other damage gets the
        // general file error.
        const std::string attendu = c.octets.empty() ? "Le fichier : " : "Une erreur s'est produite avec le fichier\n\r";
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this is a "starts with" test.
        EXPECT_EQ(m.texte.rfind(attendu, 0), 0u) << c.nom << ": " << m.texte;
        EXPECT_NE(m.texte.find("Terrain.bmp"), std::string::npos) << c.nom;
        EXPECT_EQ(m.titre, "Erreur");
        EXPECT_EQ(m.icone, ostra::Icone::Critique);
    }
}

TEST(CarteImportee, AMissingPictureIsNamed) {
    Cartes t;
    auto& cartes = t.Bibliotheque("Absente");
    EXPECT_FALSE(cartes.Charger_Monde(t.m.Monde()));
    ASSERT_FALSE(t.messages->appels.empty());
    const std::string& texte = t.messages->appels[0].texte;
    EXPECT_EQ(texte.rfind("Le fichier : ", 0), 0u) << texte;
    EXPECT_NE(texte.find("Absente"), std::string::npos);
    EXPECT_NE(texte.find(" est manquant."), std::string::npos);
    EXPECT_EQ(cartes.Definir_Nombre_Chateaux(), 0);
}

TEST(CarteImportee, WidthNotAMultipleOfFourOrCompressionEndTheProgram) {
    // These two faults throw ErreurFatale, whereas the damaged pictures above make the load return
    // false. The second case sets the compression field at offset 30.
    const struct {
        std::string octets;
        const char* debut;
    } cas[] = {
        {Bmp(Uni(10, 2, Herbe)), "Les dimensions de cette carte sont invalides.\n\rLes dimensions doivent être"},
        {Abime([](std::string& s) { Mettre32(s, 30, 1); }), "L'image de la carte est compressée.\n\rImpossible"},
    };
    for (const auto& c : cas) {
        Cartes t;
        t.Image("Chateaux", c.octets);
        auto& cartes = t.Bibliotheque();
        try {
            cartes.Definir_Nombre_Chateaux();
            // Reached when nothing was thrown; without it a picture wrongly accepted would pass
            // unnoticed.
            ADD_FAILURE() << c.debut;
        } catch (const ostra::ErreurFatale& e) {
            EXPECT_EQ(e.Texte().rfind(c.debut, 0), 0u) << e.Texte();
            EXPECT_EQ(e.Titre(), "Erreur");
        }
    }
}

TEST(CarteImportee, TrailingBytesMakeNoExtraDeposits) {
    Cartes t;
    t.Image("Terrain", Bmp(Uni(8, 2, Herbe)));
    Lignes r = Uni(8, 2, Noir);
    r[0][0] = Vert;
    // The 48 added bytes equal two more rows of 8 pixels, all white. Read as pixels they would
    // give 16 further deposits, so the reader must stop at the height in the header and not at the
    // end of the file.
    t.Image("Ressources", Bmp(r) + std::string(48, '\xFF'));
    auto& cartes = t.Bibliotheque();
    ASSERT_TRUE(cartes.Charger_Monde(t.m.Monde()));
    ASSERT_TRUE(cartes.Charger_Ressources(t.m.Monde(), t.m.Etat().Ressources));
    EXPECT_EQ(t.m.Etat().Ressources.Nombre(), 1);
}

TEST(CarteImportee, TheMapsFolderListsTheShippedMaps) {
    Cartes t;
    auto& cartes = t.Bibliotheque("Vallee");
    const auto& noms = cartes.Noms();
    EXPECT_NE(std::find(noms.begin(), noms.end(), "Vallee"), noms.end());
    EXPECT_NE(std::find(noms.begin(), noms.end(), "Carrefour"), noms.end());
    EXPECT_EQ(cartes.Definir_Nombre_Chateaux(), 2);
    // Changing the field is enough to switch maps; the same library object then counts the castles
    // of the new choice.
    cartes.DerniereCarte = "Carrefour";
    EXPECT_EQ(cartes.Definir_Nombre_Chateaux(), 4);
    EXPECT_TRUE(cartes.Definir_ImageCarte_Existe());
    EXPECT_EQ(cartes.Definir_ImageCarte_Chemin(), "\\Cartes\\Carrefour\\Carte");
    // The map is named by the argument: the valley's text is expected although Carrefour is the
    // current choice.
    const std::string texte = cartes.Charger_Description("Vallee", "");
    EXPECT_EQ(texte.rfind("\n\rLa vallée de la rivière\n\r", 0), 0u) << texte;
    EXPECT_EQ(cartes.Charger_Apercu("Vallee"), "\\Cartes\\Vallee\\Apercu.bmp");
    // 64 × 40: as wide as the box, centred in height.
    const auto a = cartes.Ajuster_Apercu();
    // The values are left, top, width and height. The height is 1815 × 40 / 64 = 1134.375, cut to
    // 1134, and the top is 681 / 2 = 340 plus 280, so 620. The proportions are those of the
    // valley, the map last previewed, and not of the selected Carrefour, which is 128 × 96.
    EXPECT_EQ(a, (std::array<int32_t, 4>{2040, (1815 - 1134) / 2 + 280, 1815, 1134}));
}

// A description file is text like any other: UTF-8 or else Windows-1252, its lines ending at LF,
// CR LF or a lone CR; each line comes after the line break the set-up screen removes.
TEST(CarteImportee, DescriptionsAreDecodedTextLines) {
    struct Cas {
        std::string octets, attendu;
    };
    // The literals are split after \xa9 and \xe9 because a following "e" would be read as another
    // hexadecimal digit. In the second case \xe9 before "e" is not valid UTF-8, so it is read as
    // Windows-1252, and the final LF adds no empty line. In the third the byte order mark is
    // dropped and the double CR keeps an empty line.
    const Cas cas[] = {
        {"Une vall\xc3\xa9" "e\r\nDeux", "\n\rUne vall\xc3\xa9" "e\n\rDeux"},
        {"Une vall\xe9" "e\nDeux\n", "\n\rUne vall\xc3\xa9" "e\n\rDeux"},
        {"\xef\xbb\xbfUn\rDeux\r\rTrois", "\n\rUn\n\rDeux\n\r\n\rTrois"},
    };
    Cartes t;
    auto& cartes = t.Bibliotheque("Vallee");
    for (const auto& c : cas) {
        // The same file is rewritten for each case under one library, so the description has to be
        // read from disk at each call.
        t.m.Dossier().Ecrire("Cartes/Vallee/Description.txt", c.octets);
        EXPECT_EQ(cartes.Charger_Description("Vallee", ""), c.attendu) << c.octets;
    }
}

// ---- New worlds and battlefields on a map.

struct PartieCarte : Cartes {
    explicit PartieCarte(int32_t l = 20, int32_t h = 15) : Cartes(l, h) {
        auto& e = m.Etat();
        e.Cartes = std::make_unique<ClsJeuCartes>(e.FichierIni->Chemin);
        auto& c = e.ParametresPartie;
        // These sizes and the 10 deposits differ from the shipped maps on purpose of the checks: a
        // game that starts 64 × 40 with 16 deposits has taken them from the map and not from here.
        c.LargeurMonde = 20;
        c.HauteurMonde = 15;
        c.NombreRessourcesCarte = 10;
        c.CoefVieChateaux = 1.0f;
        c.CoefVitesseResurrection = 1.0f;
        c.CarteChargee = true;
    }
    // The three lists are appended to, so call this once per fixture. Every fief gets its own
    // team, people 0 and 3 villagers, and TotalVillageois has to agree with their sum: 2 fiefs
    // make the 6 characters checked later.
    void NouveauMonde(const std::string& carte, int32_t fiefs) {
        auto& c = m.Etat().ParametresPartie;
        c.ModePartie = "NouveauMonde";
        m.Etat().Partie->IndiceMode = 1;
        c.NomCarte = carte;
        c.NombreFiefs = fiefs;
        c.TotalVillageois = 3 * fiefs;
        for (int32_t i = 0; i < fiefs; ++i) {
            c.EquipesFiefs.push_back(static_cast<int16_t>(i + 1));
            c.PeuplesFiefs.push_back(0);
            c.VillageoisFiefs.push_back(3);
        }
    }
    // Two armies of 4 soldiers, which gives the 2 fiefs and 8 characters the battlefield test
    // counts.
    void Bataille(const std::string& carte) {
        auto& c = m.Etat().ParametresPartie;
        c.ModePartie = "NouvelleBataille";
        m.Etat().Partie->IndiceMode = 2;
        c.NomCarte = carte;
        c.SoldatsArmees = {4, 4};
        c.PeuplesArmees = {0, 0};
    }
};

TEST(PartieSurCarte, ANewWorldStartsOnTheValley) {
    PartieCarte t;
    t.NouveauMonde("Vallee", 2);
    ModMain::Preparer_Partie();
    auto& e = t.m.Etat();
    // FinPartie stays 0 when the start succeeds. If it does not, the first recorded message is
    // printed as the reason.
    ASSERT_EQ(e.FinPartie, 0) << (t.messages->appels.empty() ? "" : t.messages->appels[0].texte);
    EXPECT_EQ(e.Monde->Largeur, 64);
    EXPECT_EQ(e.Monde->Hauteur, 40);
    // The castles of pixels (14, 21) and (50, 21), each centred on its cell's lower-left corner.
    EXPECT_EQ(t.Positions(), (std::vector<std::pair<int32_t, int32_t>>{{14 * 32 - 80, 22 * 32 - 80},
                                                                      {50 * 32 - 80, 22 * 32 - 80}}));
    for (const auto& c : e.Chateaux) {
        EXPECT_EQ(c.Largeur, 160);
        EXPECT_EQ(c.MaxVie, 3000);
    }
    EXPECT_EQ(e.Ressources.Nombre(), 16);  // the valley's deposits, none at random
    EXPECT_TRUE(e.Cartes->Chargee);
    ASSERT_EQ(e.Persos.Nombre(), 6);
    for (const auto& p : e.Persos) EXPECT_TRUE(p.DansSonChateau);
}

// The grid a former game of the session filled (a larger world, all water) keeps nothing of it under a
// new world on a map: cell for cell, terrain and tiles, it is the grid of a first game on that map.
TEST(PartieSurCarte, AMapAfterAnotherGameIsTiledAsOnAFirstGame) {
    // Takes every cell of the grid, the spare ones after the last row included, and returns
    // copies, so the result stays usable whatever the next game does to its own grid.
    const auto grille = [](const ClsJeuMonde& monde) {
        std::vector<std::pair<int16_t, int16_t>> g;
        for (int32_t i = 0; i < monde.NombreCases(); ++i)
            g.emplace_back(monde.Param_TerrainCategorie(i), monde.Param_TerrainApparence(i));
        return g;
    };
    PartieCarte premiere;
    for (int32_t i = 0; i < premiere.m.Monde().NombreCases(); ++i) ASSERT_EQ(premiere.m.Monde().Param_TerrainCategorie(i), 0);
    premiere.NouveauMonde("Vallee", 2);
    ModMain::Preparer_Partie();
    ASSERT_EQ(premiere.m.Etat().FinPartie, 0);
    const auto attendue = grille(premiere.m.Monde());
    // (64 + 1) × (40 + 1) = 2665 cells. With 64 cells to a row, the map itself ends at index 2559.
    ASSERT_EQ(attendue.size(), 65u * 41u);
    // Below the map's last row the grid holds the row the tiles of that row look at: plain ground.
    for (size_t i = 64 * 40; i < attendue.size(); ++i) ASSERT_EQ(attendue[i].first, 0) << i;

    PartieCarte seconde(90, 70);
    // The corners are inclusive, so this turns the whole 90 × 70 map to water. Together with tile
    // 7 on every cell below, anything left over from the former grid would show in the comparison.
    seconde.m.Terrain(3, 0, 0, 89, 69);
    for (int32_t i = 0; i < seconde.m.Monde().NombreCases(); ++i) seconde.m.Monde().Param_TerrainApparence(i, 7);
    seconde.NouveauMonde("Vallee", 2);
    ModMain::Preparer_Partie();
    ASSERT_EQ(seconde.m.Etat().FinPartie, 0);
    const auto obtenue = grille(seconde.m.Monde());
    ASSERT_EQ(obtenue.size(), attendue.size());
    // Every differing cell is counted but only the first five are described, since the counter
    // moves on a mismatch alone; the final check gives the total.
    int32_t ecarts = 0;
    for (size_t i = 0; i < obtenue.size(); ++i)
        if (obtenue[i] != attendue[i] && ++ecarts <= 5)
            ADD_FAILURE() << "case " << i << " (" << i % 64 << ", " << i / 64 << ") : " << obtenue[i].first << "/"
                          << obtenue[i].second << " au lieu de " << attendue[i].first << "/" << attendue[i].second;
    EXPECT_EQ(ecarts, 0);
}

TEST(PartieSurCarte, ABattlefieldStartsOnTheCrossroadsWithTwoOfItsCastles) {
    PartieCarte t;
    t.Bataille("Carrefour");
    ModMain::Preparer_Partie();
    auto& e = t.m.Etat();
    ASSERT_EQ(e.FinPartie, 0) << (t.messages->appels.empty() ? "" : t.messages->appels[0].texte);
    EXPECT_EQ(e.Monde->Largeur, 128);
    EXPECT_EQ(e.Monde->Hauteur, 96);
    ASSERT_EQ(e.Fiefs.Nombre(), 2);
    ASSERT_EQ(e.Chateaux.Nombre(), 2);  // two of the four, one per army
    // Which two castles are kept is not fixed, so each is looked up among the four candidates. A
    // pixel at column 24, row 22 gives 24 × 32 - 80 = 688 and 23 × 32 - 80 = 656.
    const std::set<std::pair<int32_t, int32_t>> places = {
        {24 * 32 - 80, 23 * 32 - 80}, {104 * 32 - 80, 23 * 32 - 80}, {24 * 32 - 80, 79 * 32 - 80}, {104 * 32 - 80, 79 * 32 - 80}};
    for (const auto& c : e.Chateaux) {
        EXPECT_TRUE(places.count({c.PositionX, c.PositionY})) << c.PositionX << "," << c.PositionY;
        EXPECT_EQ(c.MaxVie, 3000);
        EXPECT_DOUBLE_EQ(c.Definir_Vie(), 3000);  // a map's castles stand
    }
    EXPECT_EQ(e.Persos.Nombre(), 8);
    EXPECT_TRUE(e.Cartes->Chargee);
}

TEST(PartieSurCarte, FewerCastlesThanFiefsStopsTheGameWithItsMessage) {
    {
        PartieCarte t;
        t.NouveauMonde("Vallee", 3);
        ModMain::Preparer_Partie();
        EXPECT_NE(t.m.Etat().FinPartie, 0);
        // Exactly one message: the shortage must be reported once and not followed by further
        // errors from a half-prepared game.
        ASSERT_EQ(t.messages->appels.size(), 1u);
        EXPECT_EQ(t.messages->appels[0].texte,
                  "La carte Vallee n'a que 2 châteaux pour 3 fiefs : choisissez une autre carte ou moins de fiefs.");
    }
    {
        PartieCarte t;
        Lignes c = Uni(8, 4, Noir);
        c[1][1] = Blanc;
        t.Image("Terrain", Bmp(Uni(8, 4, Herbe)), "Seul");
        t.Image("Chateaux", Bmp(c), "Seul");
        // The library made by the constructor is older than the folder Seul, so a new one is made
        // now that its pictures are written.
        t.m.Etat().Cartes = std::make_unique<ClsJeuCartes>(t.m.Etat().FichierIni->Chemin);
        t.Bataille("Seul");
        ModMain::Preparer_Partie();
        EXPECT_NE(t.m.Etat().FinPartie, 0);
        ASSERT_FALSE(t.messages->appels.empty());
        EXPECT_EQ(t.messages->appels[0].texte,
                  "La carte Seul n'a que 1 château pour 2 fiefs : choisissez une autre carte ou moins de fiefs.");
    }
}

TEST(PartieSurCarte, AMapThatCannotBeReadStopsTheGame) {
    PartieCarte t;
    t.NouveauMonde("Absente", 2);
    ModMain::Preparer_Partie();
    EXPECT_NE(t.m.Etat().FinPartie, 0);
    ASSERT_FALSE(t.messages->appels.empty());
    EXPECT_EQ(t.messages->appels[0].texte.rfind("Le fichier : ", 0), 0u);
    // Chargee becomes true on a successful start, as the tests above check; a terrain that cannot
    // be read must leave it false.
    EXPECT_FALSE(t.m.Etat().Cartes->Chargee);
}

}  // namespace
