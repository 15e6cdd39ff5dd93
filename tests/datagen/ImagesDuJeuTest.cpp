// The data checker of the pictures: loads the rules and the interface settings of the built program
// folder, walks every picture name they give, and checks that the file is there with the size and
// cell grid its table asks for; that no opaque pixel turns transparent once converted to 16 bits; and
// that the folders the game lists as catalogues hold nothing but sheets of the right size.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "ReglesTest.h"
#include "base/Fichiers.h"
#include "base/Octets.h"
#include "datagen/NomsImages.h"
#include "platform/display/Surface.h"

namespace fs = std::filesystem;

namespace {

// What a table asks of a picture: its cell and the grid it must at least hold (exactly, when `exact`).
struct Attendu {
    int largeur, hauteur, colonnes, lignes;
    bool exact = true;
};

class ImagesDuJeu : public ::testing::Test {
protected:
    void SetUp() override { regles.Etapes(8); }

    ClsJeuParam& P() { return *regles.param; }
    ClsFicINI& Ini() { return *regles.ini; }

    std::string Lire(const std::string& fichier, const std::string& section, const std::string& cle) {
        Ini().Fichier = Ini().Chemin + fichier;
        Ini().Section = section;
        return Ini().Parametre(cle);
    }
    int LireNombre(const std::string& fichier, const std::string& section, const std::string& cle) {
        return std::atoi(Lire(fichier, section, cle).c_str());
    }

    // Checks the picture at a game path (below the program folder, '\' separators) and remembers it.
    void Verifier(const std::string& chemin, const Attendu& a, bool cellulesPleines = true) {
        SCOPED_TRACE(chemin);
        const auto resolu = ostra::ResoudreChemin(chemin);
        ASSERT_TRUE(resolu && fs::is_regular_file(*resolu)) << "missing picture";
        std::string erreur;
        const auto s = ostra::Surface::ChargerBMP(*resolu, &erreur);
        ASSERT_TRUE(s) << erreur;
        verifies.insert(fs::weakly_canonical(*resolu));
        if (a.exact) {
            EXPECT_EQ(s->Largeur(), a.largeur * a.colonnes);
            EXPECT_EQ(s->Hauteur(), a.hauteur * a.lignes);
        } else {
            EXPECT_GE(s->Largeur(), a.largeur * a.colonnes);
            EXPECT_GE(s->Hauteur(), a.hauteur * a.lignes);
        }
        if (!cellulesPleines) return;
        // Every cell the game may draw shows something.
        for (int l = 0; l < a.lignes; ++l)
            for (int c = 0; c < a.colonnes; ++c) {
                int opaques = 0;
                for (int y = l * a.hauteur; y < (l + 1) * a.hauteur; ++y)
                    for (int x = c * a.largeur; x < (c + 1) * a.largeur; ++x) opaques += s->GetLockedPixel(x, y) != 0;
                EXPECT_GT(opaques, a.largeur * a.hauteur / 50) << "empty cell column " << c << " row " << l;
            }
    }

    // Every plain file of a catalogue folder is a character sheet of the given cell.
    void VerifierCatalogue(const std::string& dossier, int largeur, int hauteur) {
        SCOPED_TRACE(dossier);
        const auto resolu = ostra::ResoudreChemin(dossier);
        ASSERT_TRUE(resolu && fs::is_directory(*resolu)) << "missing folder";
        int n = 0;
        for (const auto& e : fs::directory_iterator(*resolu)) {
            if (!e.is_regular_file()) continue;
            ++n;
            Verifier(dossier + "\\" + e.path().filename().string(), {largeur, hauteur, 3, 4});
        }
        EXPECT_GE(n, 1) << "empty catalogue folder";
        catalogues.insert(fs::weakly_canonical(*resolu));
    }

    ReglesSurCopie regles;
    std::set<fs::path> verifies;
    std::set<fs::path> catalogues;
};

std::string SansPointInitial(const std::string& s, size_t n) { return s.size() >= n && s[0] == '.' ? s.substr(n) : s; }

TEST_F(ImagesDuJeu, EveryPictureOfTheRulesTablesHasItsSizeAndCells) {
    auto& p = P();
    for (int16_t i = 0; i < p.NombreTypeBatiments; ++i) {
        const std::string nom = SansPointInitial(p.Batiment_CheminImage(i) + p.Batiment_Image(i), 2);
        Verifier(nom + ".bmp", {p.Batiment_Largeur(i), p.Batiment_Hauteur(i), p.Batiment_NombreEtapeAnimation(i), p.Batiment_NombreEtapeFabrication(i) + 1});
    }
    for (int16_t i = 0; i < p.NombrePeuples; ++i) {
        // Every castle sheet keeps one row per epoch.
        Verifier(p.Peuples_CheminImage(i) + p.Peuples_Image(i) + ".bmp", {p.Peuples_ChateauLargeur(i), p.Peuples_ChateauHauteur(i), 1, p.NombreEpoques});
    }
    Verifier("Images\\Decors\\Ressources.bmp", {32, 32, p.NombreTerrainRessource, 1});
    Verifier("Images\\Decors\\Tresors.bmp", {26, 26, p.NombreTresors, 1});
    for (int16_t i = 0; i < p.NombreDecors; ++i) {
        const std::string nom = p.Decor_Image(i);
        Verifier(nom[0] == '.' ? nom.substr(1) + ".bmp" : "Images\\Decors\\" + nom + ".bmp",
                 {p.Decor_Largeur(i), p.Decor_Hauteur(i), p.Decor_NombreEtapeAnimation(i), 1});
    }
    for (int16_t i = 0; i < p.NombreEffets; ++i) {
        const std::string nom = p.Effet_Fichier(i);
        if (nom.empty() || p.Effet_NombreEtapes(i) <= 0) continue;
        Verifier(nom[0] == '.' ? nom.substr(1) + ".bmp" : "Images\\Effets\\" + nom + ".bmp",
                 {p.Effet_Largeur(i), p.Effet_Hauteur(i), p.Effet_NombreEtapes(i), 1}, false);
    }
    for (int16_t i = 0; i < p.NombreObjets; ++i) {
        // Row 0 the object, row 1 its effect (the temporary-effect bar).
        const std::string chemin = p.Objet_CheminImage(i);
        Verifier((chemin.empty() ? "Images\\Objets\\" : chemin) + p.Objet_Image(i) + ".bmp", {32, 32, 1, 2});
    }
    for (int16_t i = 0; i < p.NombreRessources; ++i) {
        const std::string chemin = p.Ressources_CheminImage(i);
        Verifier((chemin.empty() ? "Images\\Ressources\\" : chemin) + p.Ressources_Image(i) + ".bmp", {32, 32, 1, 1});
    }
}

TEST_F(ImagesDuJeu, EveryRaceFindsItsSheetsPortraitAndAppearanceLayers) {
    auto& p = P();
    const std::string persos = "Images\\Persos\\";
    const std::string apparences = "Images\\" + Lire("Apparences", "Apparences", "Chemin");
    for (int16_t r = 0; r < p.NombreRaces; ++r) {
        SCOPED_TRACE(p.Race_Nom(r));
        const int w = p.Race_Largeur(r), h = p.Race_Hauteur(r);
        for (bool feminin : {false, true}) {
            const std::string dossier = p.Race_CheminApparence(r, feminin);
            if (!dossier.empty()) VerifierCatalogue(persos + dossier, w, h);
            const int16_t categories = p.Race_DefinirNombreCategoriesApparences(r);
            for (int16_t c = 0; c < categories; ++c) VerifierCatalogue(apparences + p.Race_DefinirDossiersCategories(r, c, feminin), w, h);
        }
        if (p.Race_Jouable(r)) {
            const std::string portrait = p.Race_Portrait(r);
            ASSERT_FALSE(portrait.empty());
            Verifier(portrait, {1, 1, 1, 1, false}, false);
            const auto s = ostra::Surface::ChargerBMP(*ostra::ResoudreChemin(portrait));
            ASSERT_TRUE(s);
            EXPECT_LE(s->Largeur(), 137);  // the frame of the creation wizard
            EXPECT_LE(s->Hauteur(), 201);
        }
    }
    // Worn objects: their layer is an image of the appearance catalogue, cut for the playable body.
    VerifierCatalogue(apparences + "Objets", 32, 48);
    std::map<std::string, bool> fichiersApparence;
    for (const auto& e : fs::recursive_directory_iterator(*ostra::ResoudreChemin(apparences))) {
        if (e.is_regular_file()) fichiersApparence[e.path().filename().string()] = true;
    }
    for (int16_t t = 0; t < p.NombreObjets; ++t)
        for (bool feminin : {false, true}) {
            const std::string f = p.Objet_FichierApparence(t, feminin);
            if (!f.empty()) {
                EXPECT_TRUE(fichiersApparence.count(f)) << f;
            }
        }
}

TEST_F(ImagesDuJeu, TheInterfaceSettingsNameTheirPicturesWithTheirCells) {
    auto& p = P();
    const auto b = [this](const std::string& cle) { return Lire("Boutons", "Boutons", cle); };
    const auto n = [this](const std::string& cle) { return LireNombre("Boutons", "Boutons", cle); };
    // Building buttons: one per building type and the demolish button, rows for the three states.
    const std::string construire = "Images\\Boutons\\" + b("CheminBoutonConstruire");
    const Attendu bouton{n("LargeurBoutonConstruire"), n("HauteurBoutonConstruire"), 1, 3};
    for (int16_t i = 0; i < p.NombreTypeBatiments; ++i) {
        const std::string dossier = p.Batiment_CheminImageBouton(i);
        Verifier((dossier.empty() ? construire : dossier) + p.Batiment_ImageBouton(i) + ".bmp", bouton);
    }
    Verifier(construire + b("NomBoutonDemolir") + ".bmp", bouton);
    // The button sheets and the columns and rows the interface and the windows draw from them.
    struct Feuille {
        std::string nom, largeur, hauteur;
        int colonnes, lignes;
    };
    const Feuille feuilles[] = {
        {b("NomBoutonInfos"), "LargeurBoutonInfos", "HauteurBoutonInfos", 9, 3},
        {b("NomBoutonAction"), "LargeurBoutonAction", "HauteurBoutonAction", 11, 3},
        {b("NomBoutonDeplacement"), "LargeurBoutonDeplacement", "HauteurBoutonDeplacement", 23, 5},
        {b("NomBoutonCommerce"), "LargeurBoutonCommerce", "HauteurBoutonCommerce", 9, 1},
        {b("NomBoutonTransfert"), "LargeurBoutonTransfert", "HauteurBoutonTransfert", 6, 1},
        {"Defilement", "LargeurBoutonDefilement", "HauteurBoutonDefilement", 2, 1},
        {b("NomBoutonMenu"), "LargeurBoutonMenu", "HauteurBoutonMenu", 4, 2},
        {b("NomBoutonDefilement"), "LargeurBoutonBarreDefilement", "HauteurBoutonBarreDefilement", 3, 1},
        {b("NomBoutonDefilement"), "LargeurBoutonCarreDefilement", "HauteurBoutonCarreDefilement", 4, 1},
        {b("NomBoutonObjets"), "LargeurBoutonObjets", "HauteurBoutonObjets", 10, 6},
        {b("NomBoutonCompetences"), "LargeurBoutonCompetences", "HauteurBoutonCompetences", 4, 2},
    };
    for (const auto& f : feuilles) {
        ASSERT_FALSE(f.nom.empty()) << f.largeur;
        ASSERT_GT(n(f.largeur), 0) << f.largeur;
        ASSERT_GT(n(f.hauteur), 0) << f.hauteur;
        Verifier("Images\\Boutons\\" + f.nom + ".bmp", {n(f.largeur), n(f.hauteur), f.colonnes, f.lignes, false}, false);
    }
    // Cursors: one cell per kind up to NombreCurseurs.
    const std::string souris = "Images\\" + Lire("Souris", "Souris", "Chemin") + "ArrowCursor.bmp";
    Verifier(souris, {LireNombre("Souris", "Souris", "LargeurImage"), LireNombre("Souris", "Souris", "HauteurImage"),
                      LireNombre("Souris", "Souris", "NombreCurseurs") + 1, 1});
    // Time-of-day overlays: one tile each.
    const int periodes = LireNombre("Temps", "Temps", "NombreTemps");
    ASSERT_GE(periodes, 1);
    for (int t = 1; t <= periodes; ++t) {
        const std::string section = "Temp_" + std::to_string(t);
        if (LireNombre("Temps", section, "Afficher") == 0) continue;
        Verifier("Images\\" + Lire("Temps", "Temps", "Chemin") + Lire("Temps", section, "Image") + ".bmp",
                 {LireNombre("Temps", "Temps", "Largeur"), LireNombre("Temps", "Temps", "Hauteur"), 1, 1}, false);
    }
    // Window skins: every image at least the window's size.
    const int fenetres = LireNombre("Fenetres", "Fenetres", "NombreFenetres");
    EXPECT_EQ(fenetres, 8);
    for (int k = 1; k <= fenetres; ++k) {
        const std::string section = "Fenetre_" + std::to_string(k);
        const int images = LireNombre("Fenetres", section, "NombreImages");
        EXPECT_EQ(images, k == 5 ? 4 : 1) << section;  // the inventory: man, woman, and the house side
        for (int j = 1; j <= images; ++j)
            Verifier("Images\\Fenetres\\" + Lire("Fenetres", section, "Image" + std::to_string(j)) + ".bmp",
                     {LireNombre("Fenetres", section, "Largeur"), LireNombre("Fenetres", section, "Hauteur"), 1, 1, false}, false);
    }
    // Fixed names: the yes/no box, the banner of the chosen language, the frame, the title picture.
    Verifier("Images\\Fenetres\\Fenêtre-Confirmation.bmp", {320, 160, 1, 1});
    Verifier("Images\\Fenetres\\VictoireDefaite.bmp", {320, 200, 1, 2});
    Verifier("Images\\Fenetres\\Cadre.bmp", {1024, 768, 1, 1, false}, false);
    Verifier("Images\\Chargement.bmp", {1, 1, 1, 1, false}, false);
    // Terrain tiles of the zone every game loads: 16 autotile columns of the world's cell size, one
    // row per terrain type of the terrain settings.
    const std::string terrain = regles.langue->Dossier() + "Terrain";
    const int types = LireNombre(terrain, "Terrains", "NombreTypesTerrains") + 1;
    ASSERT_GE(types, 2);
    Verifier("Images\\terrains\\Plaine.bmp", {LireNombre(terrain, "Terrains", "LargeurCase"), LireNombre(terrain, "Terrains", "HauteurCase"), 16, types});
}

TEST_F(ImagesDuJeu, EveryScreenSizeHasItsBackgroundAndLoadingPicture) {
    std::vector<std::pair<int, int>> tailles;
    const int n = LireNombre("Ecran", "Ecran", "NombreResolution");
    for (int i = 1; i <= n; ++i) {
        const std::string section = "Resolution_" + std::to_string(i);
        tailles.emplace_back(LireNombre("Ecran", section, "Largeur"), LireNombre("Ecran", section, "Hauteur"));
    }
    for (const auto& r : datagen::Resolutions) tailles.emplace_back(r.largeur, r.hauteur);
    for (const auto& [w, h] : tailles) {
        Verifier("Images\\Fond" + std::to_string(w) + ".bmp", {w, h, 1, 1, false}, false);
        // The loading picture leaves its bottom band black: the progress bar shows there.
        Verifier("Images\\Fenetres\\Chargement" + std::to_string(w) + ".bmp", {w, h, 1, 1, false}, false);
        const auto s = ostra::Surface::ChargerBMP(*ostra::ResoudreChemin("Images\\Fenetres\\Chargement" + std::to_string(w) + ".bmp"));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->GetLockedPixel(w / 2, h - 50), 0);
        EXPECT_NE(s->GetLockedPixel(w / 2, h / 2), 0);
    }
}

// The pixel colours of a 24-bit bitmap as they stand in the file (not through the game's reader).
std::vector<uint32_t> Pixels24(const std::string& octets, int& largeur, int& hauteur) {
    const auto* d = reinterpret_cast<const uint8_t*>(octets.data());
    const auto le32 = [d](size_t i) { return static_cast<uint32_t>(d[i] | d[i + 1] << 8 | d[i + 2] << 16 | d[i + 3] << 24); };
    if (octets.size() < 54 || octets[0] != 'B' || octets[1] != 'M' || (d[28] | d[29] << 8) != 24) return {};
    const uint32_t debut = le32(10);
    largeur = static_cast<int>(le32(18));
    hauteur = static_cast<int>(le32(22));
    const size_t pas = (static_cast<size_t>(largeur) * 3 + 3) & ~size_t{3};
    if (octets.size() < debut + pas * static_cast<size_t>(hauteur)) return {};
    std::vector<uint32_t> pixels;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const size_t i = debut + pas * static_cast<size_t>(y) + static_cast<size_t>(x) * 3;
            pixels.push_back(d[i] | d[i + 1] << 8 | d[i + 2] << 16);
        }
    return pixels;
}

TEST_F(ImagesDuJeu, NoOpaquePixelTurnsTransparentInSixteenBits) {
    const auto images = ostra::ResoudreChemin("Images");
    ASSERT_TRUE(images);
    int fichiers = 0;
    for (const auto& e : fs::recursive_directory_iterator(*images)) {
        if (!e.is_regular_file() || e.path().extension() != ".bmp") continue;
        std::string octets;
        ASSERT_TRUE(ostra::LireFichier(e.path(), octets));
        int w = 0, h = 0;
        const auto pixels = Pixels24(octets, w, h);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(w) * static_cast<size_t>(h)) << e.path() << ": not a 24-bit bitmap";
        int perdus = 0;
        for (uint32_t bgr : pixels) {
            const uint32_t b = bgr & 0xFF, g = (bgr >> 8) & 0xFF, r = (bgr >> 16) & 0xFF;
            if ((r | g | b) != 0 && ostra::Surface::VersPixel(r | g << 8 | b << 16) == 0) ++perdus;
        }
        EXPECT_EQ(perdus, 0) << e.path();
        ++fichiers;
    }
    EXPECT_GT(fichiers, 200);
}

TEST_F(ImagesDuJeu, CatalogueFoldersHoldOnlyTheSheetsTheRulesUse) {
    // Walk the rules first: they mark every catalogue folder they use.
    auto& p = P();
    const std::string apparences = "Images\\" + Lire("Apparences", "Apparences", "Chemin");
    for (int16_t r = 0; r < p.NombreRaces; ++r)
        for (bool feminin : {false, true}) {
            const std::string dossier = p.Race_CheminApparence(r, feminin);
            if (!dossier.empty()) VerifierCatalogue("Images\\Persos\\" + dossier, p.Race_Largeur(r), p.Race_Hauteur(r));
            for (int16_t c = 0; c < p.Race_DefinirNombreCategoriesApparences(r); ++c)
                VerifierCatalogue(apparences + p.Race_DefinirDossiersCategories(r, c, feminin), p.Race_Largeur(r), p.Race_Hauteur(r));
        }
    VerifierCatalogue(apparences + "Objets", 32, 48);
    // The game scans two levels below each root and takes every plain file of those folders.
    for (const std::string& racine : {std::string("Images\\Persos"), apparences.substr(0, apparences.size() - 1)}) {
        const fs::path r = *ostra::ResoudreChemin(racine);
        for (const auto& e1 : fs::directory_iterator(r)) {
            if (e1.path().filename().string().find('.') != std::string::npos) {
                EXPECT_FALSE(e1.is_regular_file()) << "stray file at the root: " << e1.path();
                continue;
            }
            std::vector<fs::path> dossiers{e1.path()};
            for (const auto& e2 : fs::directory_iterator(e1.path()))
                if (e2.path().filename().string().find('.') == std::string::npos && e2.is_directory()) dossiers.push_back(e2.path());
            for (const auto& d : dossiers) {
                bool fichiers = false;
                for (const auto& e : fs::directory_iterator(d)) fichiers |= e.is_regular_file();
                if (fichiers) {
                    EXPECT_TRUE(catalogues.count(fs::weakly_canonical(d))) << "folder no rule uses: " << d;
                }
            }
        }
    }
}

}  // namespace
