// The picture catalogues the rules data register folders with, and the object and race files read
// by their loading stages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DossierTest.h"
#include "Regles.h"
#include "base/Encodage.h"
#include "base/Fichiers.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "render/ClsAffApparence.h"
#include "platform/display/Surface.h"
#include "render/ClsAffPerso.h"

using Liste = std::vector<std::string>;

// A small picture: the catalogues list only files that give one.
static std::string Image() { return ostra::Surface(4, 4).EnBMP(16); }

TEST(ClsAffPerso, ConstructionFindsTheFoldersOnTwoLevels) {
    DossierTest d;
    d.Ecrire("Images/Persos/Humain/Homme/a.bmp", "");
    d.Ecrire("Images/Persos/Humain/Homme/Sous/b.bmp", "");
    d.Ecrire("Images/Persos/Loup/loup.bmp", "");
    d.Ecrire("Images/Persos/fichier.bmp", "");
    d.Ecrire("Images/Persos/Dossier.point/x.bmp", "");
    d.Ecrire("Images/Persos/.cache/x", "");
    ClsAffPerso aff;
    EXPECT_EQ(aff.CheminPerso(), "\\Images\\Persos\\");
    EXPECT_EQ(aff.Dossiers(), (Liste{"\\Images\\Persos\\Humain", "\\Images\\Persos\\Loup",
                                     "\\Images\\Persos\\Humain\\Homme"}));
    // The rules data add folders as they come, twice if named twice.
    aff.Ajouter_Dossier("\\Mods\\Persos");
    aff.Ajouter_Dossier("\\Mods\\Persos");
    EXPECT_EQ(aff.Dossiers().size(), 5u);
    EXPECT_EQ(aff.Dossiers().back(), "\\Mods\\Persos");
}

TEST(ClsAffPerso, WithoutAPictureFolderTheCatalogueIsEmpty) {
    DossierTest d;
    ClsAffPerso aff;
    EXPECT_TRUE(aff.Dossiers().empty());
}

TEST(ClsAffApparence, Init1ReadsTheRootAndFindsTheFoldersThenInit2ListsTheFiles) {
    DossierTest d(DossierTest::Contenu::CopieDuJeu);
    d.Ecrire("Donnees/Apparences.ini", "[Apparences]\nChemin=Essai\\\n");
    d.Ecrire("Images/Essai/Humain/CorpsM/h1.bmp", Image());
    d.Ecrire("Images/Essai/Humain/CorpsM/h2.bmp", Image());
    d.Ecrire("Images/Essai/Humain/TeteM/t1.bmp", Image());
    d.Ecrire("Images/Essai/Elfe/e.bmp", Image());
    d.Ecrire("Images/Essai/Elfe/Deep/Deeper/x.bmp", Image());
    d.Ecrire("Mods/Tetes/m.bmp", Image());
    ClsFicINI::ViderCache();
    ClsFicINI ini;
    ClsAffApparence aff;
    aff.Init1(ini);
    EXPECT_EQ(aff.Chemin(), "Essai\\");
    EXPECT_EQ(aff.Dossiers(), (Liste{"Elfe", "Humain", "Elfe\\Deep", "Humain\\CorpsM", "Humain\\TeteM"}));
    EXPECT_EQ(aff.NombreDossiers(), 5);
    // A folder already listed is not added again; with and without a dot they are two folders.
    aff.Ajouter_Dossier("Humain\\CorpsM");
    aff.Ajouter_Dossier(".\\Mods\\Tetes");
    aff.Ajouter_Dossier(".\\Mods\\Tetes");
    aff.Ajouter_Dossier("Mods\\Tetes");
    EXPECT_EQ(aff.NombreDossiers(), 7);
    EXPECT_EQ(aff.NombreFichiers().size(), 7u);
    EXPECT_EQ(aff.Dossier_Jeu(".\\Mods\\Tetes"), "\\Mods\\Tetes");
    EXPECT_EQ(aff.Dossier_Jeu("Humain\\TeteM"), "\\Images\\Essai\\Humain\\TeteM");
    aff.Init2();
    EXPECT_EQ(aff.NombreFichiers(), (std::vector<int16_t>{1, 0, 0, 2, 1, 1, 0}));
    EXPECT_EQ(aff.Fichiers(), (Liste{"e.bmp", "h1.bmp", "h2.bmp", "t1.bmp", "m.bmp"}));
    EXPECT_EQ(aff.DossiersFichiers(), (Liste{"Elfe", "Humain\\CorpsM", "Humain\\CorpsM", "Humain\\TeteM", ".\\Mods\\Tetes"}));
    EXPECT_EQ(aff.NombreSprites(), 5);
}

namespace {

const char* const kObjets =
    "[Objets]\n"
    "[Objet_1]\nNom=Arc\nLanceProjectile=2\nDureeRecharge=5\nCheminApparence=.\\Mods\\Armes\nTresorRace=0\n"
    "[Objet_2]\nNom=Potion\n";
const char* const kRaces =
    "[Races]\nChancesRaceAleatoire=0.5\n"
    "[Race_1]\nNom=Humain\nCheminApparence=.\\Mods\\Persos\\Humain\nNombreCategoriesApparences=1\n"
    "DossiersCategories(1)=.\\Mods\\Corps\nNombreEquipement=1\nEquipement(1)=+\n"
    "[Race_2]\nNom=Flèche\n";

// The rules loaded up to stage 7 from fixture object and race files, with the real catalogues.
struct Chargement {
    explicit Chargement(bool reglages) {
        dossier.Ecrire("Donnees/Parametres_Objets.ini", kObjets);
        dossier.Ecrire("Donnees/Parametres_Races.ini", kRaces);
        dossier.Ecrire("Donnees/Apparences.ini", "[Apparences]\nChemin=Essai\\\n");
        ClsFicINI::ViderCache();
        ini = std::make_unique<ClsFicINI>();
        langue = std::make_unique<ClsLangues>(*ini);
        param = std::make_unique<ClsJeuParam>(*ini, *langue);
        apparence.Init1(*ini);
        param->Definir_ReglagesObjets({[reglages] { return reglages; }, [reglages] { return reglages; }});
        param->Definir_DossiersImages(&perso, &apparence);
    }
    DossierTest dossier{DossierTest::Contenu::CopieDuJeu};
    std::unique_ptr<ClsFicINI> ini;
    std::unique_ptr<ClsLangues> langue;
    std::unique_ptr<ClsJeuParam> param;
    ClsAffPerso perso;
    ClsAffApparence apparence;
};

}  // namespace

TEST(ChargementPersos, ObjectsAreReadAtStage4AndRacesAtStage7) {
    Chargement c(true);
    ClsJeuParam& p = *c.param;
    for (int16_t e = 0; e <= 3; ++e) p.Init(e);
    EXPECT_EQ(p.NombreObjets, 0);
    p.Init(4);
    ASSERT_EQ(p.NombreObjets, 2);
    EXPECT_EQ(p.Objet_Nom(1), "Potion");
    // Lists are sized by the tables read before: special skills, services, object skills.
    EXPECT_EQ(p.Objet_BonusCompetencesObjets(0, 5), 0);
    EXPECT_EQ(p.Objet_LanceProjectile(0), 1);
    EXPECT_EQ(p.Objet_DureeRecharge(0), 5);
    EXPECT_EQ(p.ObjetsCommuns_Nombre(), 1);
    for (int16_t e = 5; e <= 6; ++e) p.Init(e);
    EXPECT_EQ(p.NombreRaces, 0);
    p.Init(7);
    ASSERT_EQ(p.NombreRaces, 2);
    EXPECT_EQ(p.Race_Indice("Flèche"), 1);
    EXPECT_FLOAT_EQ(p.ChancesRaceAleatoire, 0.5f);
    EXPECT_EQ(p.Race_Equipement(0, 0), 1);  // "+": the last object of the complete table
    EXPECT_TRUE(p.Race_CheminAbsolu(0));
    EXPECT_EQ(c.perso.Dossiers().back(), "\\Mods\\Persos\\Humain");
    const auto& dossiers = c.apparence.Dossiers();
    ASSERT_GE(dossiers.size(), 2u);
    EXPECT_EQ(dossiers[dossiers.size() - 2], ".\\Mods\\Armes");
    EXPECT_EQ(dossiers.back(), ".\\Mods\\Corps");
}

TEST(ChargementPersos, WithoutTheSettingsConditionalKeysAreIgnored) {
    Chargement c(false);
    for (int16_t e = 0; e <= 4; ++e) c.param->Init(e);
    ASSERT_EQ(c.param->NombreObjets, 2);
    EXPECT_EQ(c.param->Objet_LanceProjectile(0), 0);
    EXPECT_EQ(c.param->Objet_DureeRecharge(0), 0);
}

// The default object and race files, with the counts of the tables read elsewhere set by hand and the
// building lines left out (the building table is not loaded here): every list line fits its list and
// every reference is one these tables accept.
TEST(ChargementPersos, TheDefaultFilesAreReadByTheseTables) {
    Regles r;
    ClsJeuParam& p = r.P();
    p.NombreRessources = 7;
    p.NombreResistances = 5;
    p.NombreEffets = 16;
    p.NombreDecors = 4;
    auto lire = [](const char* nom) {
        std::string octets;
        EXPECT_TRUE(ostra::LireFichier(DossierTest::DossierSources() / "game" / "Donnees" / nom, octets)) << nom;
        std::string texte;
        for (const auto& ligne : ostra::DecouperLignes(octets)) {
            if (ligne.rfind("FabricationBatiment", 0) != 0) texte += ligne + "\n";
        }
        return texte;
    };
    r.Lire(lire("Parametres_Objets.ini"));
    r.Lire(lire("Parametres_Races.ini"));
    EXPECT_GT(p.NombreObjets, 20);
    EXPECT_GT(p.NombreRaces, 10);
    EXPECT_EQ(p.Race_Nom(0), "Humain");
    EXPECT_EQ(p.Race_Nom(0, true, true), "Humaines");
    EXPECT_GT(p.ObjetsCommuns_Nombre(), 0);
    EXPECT_FALSE(r.apparences.ajoutes.empty());
}
