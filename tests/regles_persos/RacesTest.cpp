// The race table: every key, the defaults of new races, names, appearance folders, objects and
// equipment, statuses, bestiary numbers, the table-level keys of [Races], and the race queries.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RefusTest.h"
#include "Regles.h"
#include "config/TablesDonnees.h"

TEST(Races, EveryKeyFillsItsField) {
    // Every simple key once, each with a value of its own: texts name their key, flags alternate,
    // numbers k.5 round half to even (k.25 for reals), references n designate item n - 1 (a bestiary
    // number is kept as written).
    Regles r;
    // Kept as a raw string, one key per line. RestrictionMaculin is spelt the way the reader
    // expects it; correcting the spelling here would make the key go unread.
    r.Lire(R"([Races]
[Race_1]
NomM=nomm écrit
NomF=nomf écrit
NomMPluriel=nommpluriel écrit
NomFPluriel=nomfpluriel écrit
NomAleatoire=1
Jouable=0
Description=description écrit
RestrictionMaculin=0
RestrictionFeminin=1
Largeur=10.5
Hauteur=11.5
Portrait=portrait écrit
DefinirApparence=1
ApparenceVerouillee=0
Vie=15.5
Energie=16.5
Magie=17.5
Moral=18.5
Attaque=19.5
Defense=20.5
CoefVie=21.25
CoefEnergie=22.25
CoefMagie=23.25
CoefMoral=24.25
CoefAttaque=25.25
CoefDefense=26.25
VitesseRegenerationVie=27.25
VitesseRegenerationEnergie=28.25
VitesseRegenerationMagie=29.25
VitesseRegenerationMoral=30.25
Parole=1
Experience=0
Equiper=1
Volant=0
CommentairesSpecifique=36
BonusMaxRessources=36.5
PorteeAttaque=37.5
EffetAttaque=39
AttaqueCauseEffet=40
AttaqueResistance=41
Armure=41.5
Vitesse=42.5
Acceleration=43.5
Pietinement=44.5
Inattaquable=1
AutoResurrection=0
IA_Pacifique=1
IA_Manger=0
IA_Temeraire=1
IA_Protecteur=0
IA_Egoiste=1
IA_Berserk=52.5
IA_Incommandable=1
IA_Selectionner=0
IA_Fichier=ia_fichier écrit
Infatigable=0
Kamikaze=1
RestaurationComplete=0
Argent=59.25
DepartSansRessources=0
UtilisationMonture=1
IndiceBestiaire=63
EffetMort=64
Tombe=65
)");
    const ClsJeuParam& p = r.P();
    ASSERT_EQ(p.NombreRaces, 1);
    EXPECT_EQ(p.Race_NomAleatoire(0), true);
    EXPECT_EQ(p.Race_Jouable(0), false);
    EXPECT_EQ(p.Race_Description(0), "description écrit");
    // 10.5 goes down to 10 and 11.5 on the next line goes up to 12: halves go to the even
    // neighbour, so the direction changes from one line to the next.
    EXPECT_EQ(p.Race_Largeur(0), 10);
    EXPECT_EQ(p.Race_Hauteur(0), 12);
    EXPECT_EQ(p.Race_Portrait(0), "portrait écrit");
    EXPECT_EQ(p.Race_DefinirApparence(0), true);
    EXPECT_EQ(p.Race_ApparenceVerouillee(0), false);
    EXPECT_EQ(p.Race_Vie(0), 16);
    EXPECT_EQ(p.Race_Energie(0), 16);
    EXPECT_EQ(p.Race_Magie(0), 18);
    EXPECT_EQ(p.Race_Moral(0), 18);
    EXPECT_EQ(p.Race_Attaque(0), 20);
    EXPECT_EQ(p.Race_Defense(0), 20);
    // Coefficients are stored as floats without rounding. The values are quarters, exact in
    // binary, so they can be compared for strict equality.
    EXPECT_EQ(p.Race_CoefVie(0), 21.25f);
    EXPECT_EQ(p.Race_CoefEnergie(0), 22.25f);
    EXPECT_EQ(p.Race_CoefMagie(0), 23.25f);
    EXPECT_EQ(p.Race_CoefMoral(0), 24.25f);
    EXPECT_EQ(p.Race_CoefAttaque(0), 25.25f);
    EXPECT_EQ(p.Race_CoefDefense(0), 26.25f);
    EXPECT_EQ(p.Race_VitesseRegenerationVie(0), 27.25f);
    EXPECT_EQ(p.Race_VitesseRegenerationEnergie(0), 28.25f);
    EXPECT_EQ(p.Race_VitesseRegenerationMagie(0), 29.25f);
    EXPECT_EQ(p.Race_VitesseRegenerationMoral(0), 30.25f);
    EXPECT_EQ(p.Race_Parole(0), true);
    // For a race this key is a yes-or-no flag, whereas the object key of the same name holds a
    // real number.
    EXPECT_EQ(p.Race_Experience(0), false);
    EXPECT_EQ(p.Race_Equiper(0), true);
    EXPECT_EQ(p.Race_Volant(0), false);
    EXPECT_EQ(p.Race_CommentairesSpecifique(0), 35);
    EXPECT_EQ(p.Race_BonusMaxRessources(0), 36);
    EXPECT_EQ(p.Race_PorteeAttaque(0), 38);
    // The range above and this effect both read 38 by different routes: 37.5 is rounded to the
    // even 38, while 39 is a reference and loses one.
    EXPECT_EQ(p.Race_EffetAttaque(0), 38);
    EXPECT_EQ(p.Race_AttaqueCauseEffet(0), 39);
    EXPECT_EQ(p.Race_AttaqueResistance(0), 40);
    EXPECT_EQ(p.Race_Armure(0), 42);
    EXPECT_EQ(p.Race_Vitesse(0), 42);
    EXPECT_EQ(p.Race_Acceleration(0), 44);
    EXPECT_EQ(p.Race_Pietinement(0), 44);
    EXPECT_EQ(p.Race_Inattaquable(0), true);
    EXPECT_EQ(p.Race_AutoResurrection(0), false);
    EXPECT_EQ(p.Race_IA_Pacifique(0), true);
    EXPECT_EQ(p.Race_IA_Manger(0), false);
    EXPECT_EQ(p.Race_IA_Temeraire(0), true);
    EXPECT_EQ(p.Race_IA_Protecteur(0), false);
    EXPECT_EQ(p.Race_IA_Egoiste(0), true);
    EXPECT_EQ(p.Race_IA_Berserk(0), 52);
    EXPECT_EQ(p.Race_IA_Incommandable(0), true);
    EXPECT_EQ(p.Race_IA_Selectionner(0), false);
    EXPECT_EQ(p.Race_IA_Fichier(0), "ia_fichier écrit");
    EXPECT_EQ(p.Race_Infatigable(0), false);
    EXPECT_EQ(p.Race_Kamikaze(0), true);
    EXPECT_EQ(p.Race_RestaurationComplete(0), false);
    EXPECT_EQ(p.Race_DepartSansRessources(0), false);
    EXPECT_EQ(p.Race_UtilisationMonture(0), true);
    // Kept as the number written, without the usual minus one. EffetMort=64 on the next line also
    // reads 63, but because it is converted to an index.
    EXPECT_EQ(p.Race_IndiceBestiaire(0), 63);
    EXPECT_EQ(p.Race_EffetMort(0), 63);
    EXPECT_EQ(p.Race_Tombe(0), 64);
    // Fields without a getter of their own.
    EXPECT_EQ(p.Race_Nom(0), "nomm écrit");
    // The first flag asks for the feminine and the second for the plural, so the four calls here
    // read four separate fields.
    EXPECT_EQ(p.Race_Nom(0, true), "nomf écrit");
    EXPECT_EQ(p.Race_Nom(0, false, true), "nommpluriel écrit");
    EXPECT_EQ(p.Race_Nom(0, true, true), "nomfpluriel écrit");
    EXPECT_FALSE(p.Race_RestrictionSexe(0));
    EXPECT_TRUE(p.Race_RestrictionSexe(0, true));
    EXPECT_EQ(p.Race_Argent(0), 59.25);
}

// Checks the numbered lists of a race and the keys with two spellings: Resistance and Resistances,
// Ressource and Ressources, and DepartSansRessource without its final s.
TEST(Races, ListsAndAliases) {
    Regles r;
    r.Lire("[Race_1]\nCoefCompSpeciale(4)=1.5\nCoefCompRessource(3)=2\nCoefCompService(3)=0.5\n"
           "CoefCompObjet(6)=3\nResistance(1)=0.5\nResistances(2)=1.5\nRessource(1)=10\nRessources(3)=2.5\n"
           "Argent=12.75\nDepartSansRessource=1\n");
    const ClsJeuParam& p = r.P();
    EXPECT_FLOAT_EQ(p.Race_CoefCompSpeciales(0, 3), 1.5f);
    EXPECT_FLOAT_EQ(p.Race_CoefCompSpeciales(0, 0), 0.0f);  // then 1 by the derivation
    EXPECT_FLOAT_EQ(p.Race_CoefCompRessources(0, 2), 2.0f);
    // Service 3 is element 2 here. The object bonuses start at service 2 instead, so the same
    // service is element 1 there; an index cannot be carried from one list to the other.
    EXPECT_FLOAT_EQ(p.Race_CoefCompServices(0, 2), 0.5f);  // one element per service
    EXPECT_FLOAT_EQ(p.Race_CoefCompObjets(0, 5), 3.0f);
    EXPECT_FLOAT_EQ(p.Race_Resistances(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(p.Race_Resistances(0, 1), 1.5f);
    EXPECT_EQ(p.Race_Ressources(0, 0), 10.0);
    EXPECT_EQ(p.Race_Ressources(0, 1), 0.0);
    // Starting resources are reals and keep 2.5, unlike the resource prices of an object, which
    // are rounded to integers.
    EXPECT_EQ(p.Race_Ressources(0, 2), 2.5);
    EXPECT_EQ(p.Race_Argent(0), 12.75);
    EXPECT_TRUE(p.Race_DepartSansRessources(0));
    // The fixture has 3 services, 4 special skills and 2 resistances, so the first three lines go
    // one past the end. The others use number 0, below the first element, and a list key without a
    // number.
    for (const char* ligne : {"CoefCompService(4)=1", "CoefCompSpeciale(5)=1", "Resistance(3)=1", "Ressource(0)=1",
                              "CoefCompObjet=1"}) {
        SCOPED_TRACE(ligne);
        r.Refuser(std::string("[Race_1]\n") + ligne + "\n", ligne);
    }
}

// As with objects, only a race named by its own header gets the defaults. The default resistance
// is changed between two headers to show when it is copied into a race.
TEST(Races, NewRacesGetTheirListsAndDefaults) {
    Regles r;
    r.Lire("[Race_+]\n");
    ClsJeuParam& p = r.P();
    r.P().ResistanceDefaut = 0.75f;  // taken when the header is read
    // One race exists, so opening number 4 creates rows 1 to 3 at once. Rows 1 and 2 were not
    // named and stay blank; row 3 is the new race.
    r.Lire("[Race_4]\n");
    ASSERT_EQ(p.NombreRaces, 4);
    for (int16_t i : {0, 3}) {
        EXPECT_EQ(p.Race_Vitesse(i), -1);
        EXPECT_EQ(p.Race_Tombe(i), -1);
        EXPECT_EQ(p.Race_AttaqueCauseEffet(i), -1);
        EXPECT_EQ(p.Race_EffetMort(i), -1);
        // The attack resistance of a new race starts at 0, not at -1 as it does for a new object.
        EXPECT_EQ(p.Race_AttaqueResistance(i), 0);
        // Reading category 0 is allowed although no count was given: a new race already has one
        // category, with an empty folder for each sex.
        EXPECT_EQ(p.Race_DefinirDossiersCategories(i, 0), "");
        EXPECT_EQ(p.Race_DefinirDossiersCategories(i, 0, true), "");
        EXPECT_EQ(p.Race_NombreObjets(i), 0);
        EXPECT_EQ(p.Race_NombreObjetsRace(i), 0);
    }
    // Race 1 was created before the default was changed and keeps 1.0, so the later value does not
    // reach races that already exist.
    EXPECT_FLOAT_EQ(p.Race_Resistances(0, 1), 1.0f);
    EXPECT_FLOAT_EQ(p.Race_Resistances(3, 1), 0.75f);
    // The races skipped over are blank, with lists.
    EXPECT_EQ(p.Race_Vitesse(1), 0);
    EXPECT_EQ(p.Race_Tombe(2), 0);
    // A skipped race does not take ResistanceDefaut either: its list has the right size but holds
    // zeros.
    EXPECT_FLOAT_EQ(p.Race_Resistances(2, 1), 0.0f);
    EXPECT_FLOAT_EQ(p.Race_CoefCompServices(2, 2), 0.0f);
}

// A key without M or F fills both sexes, and a later key with the letter refines one of them. The
// search goes through the names in row order and has no distinct answer for a name it does not
// find.
TEST(Races, TheFourNameFormsAndTheSearchByName) {
    Regles r;
    r.Lire("[Race_1]\nNom=Humain\nNomF=Humaine\nNomPluriel=Humains\nNomFPluriel=Humaines\n"
           "[Race_2]\nNomM=Nain\nNomF=Naine\nNomMPluriel=Nains\n"
           "[Race_3]\nNom=Loup\n[Race_4]\nNom=Ogre\nNomF=Ogresse\n[Race_5]\nNom=Loup\n");
    const ClsJeuParam& p = r.P();
    EXPECT_EQ(p.Race_Nom(0), "Humain");
    EXPECT_EQ(p.Race_Nom(0), p.Race_Nom(0, false, false));
    EXPECT_EQ(p.Race_Nom(0, true), "Humaine");
    EXPECT_EQ(p.Race_Nom(0, false, true), "Humains");
    EXPECT_EQ(p.Race_Nom(0, true, true), "Humaines");
    // Race 2 gives its plural through NomMPluriel only, so the feminine plural stays empty; it
    // does not fall back on the masculine.
    EXPECT_EQ(p.Race_Nom(1, true, true), "");
    // A negative row is a valid way to ask for no race and gives an empty name, down to the lowest
    // 16-bit value tested below. A row past the end is refused instead.
    EXPECT_EQ(p.Race_Nom(-1), "");
    EXPECT_EQ(p.Race_Nom(-1, true, true), "");
    EXPECT_EQ(p.Race_Nom(-32768), "");
    EXPECT_EQ(p.Race_Indice("Nain"), 1);
    // 0 is the answer for a name not found, and it is also the row of Humain. A caller cannot tell
    // the two apart from the result alone.
    EXPECT_EQ(p.Race_Indice("Ogresse"), 0);  // the feminine name is not searched
    EXPECT_EQ(p.Race_Indice("Loup"), 2);     // the lower of two rows
    EXPECT_EQ(p.Race_Indice("loup"), 0);     // case counts
    EXPECT_EQ(p.Race_Indice("Dragon"), 0);
    EXPECT_EQ(p.Race_Indice(""), 0);
}

TEST(Races, SuffixedNamesFollowTheLanguageAndTheLastLine) {
    Regles r;
    r.Lire("[Race_1]\nNom=Humain\nNomEN=Human\nNomFPlurielEN=Humans\nNomFPluriel=Humaines\n"
           "DescriptionEN=People\nNomDE=Mensch\n",
           "EN");
    const ClsJeuParam& p = r.P();
    EXPECT_EQ(p.Race_Nom(0), "Human");
    // NomEN has no M or F, so it replaces the name for both sexes. NomDE comes last in the text
    // but is skipped, because the active language is EN.
    EXPECT_EQ(p.Race_Nom(0, true), "Human");
    // The plain key comes after its EN form here and wins; the order of the lines decides, not the
    // suffix.
    EXPECT_EQ(p.Race_Nom(0, true, true), "Humaines");
    EXPECT_EQ(p.Race_Description(0), "People");
}

// Each race restricts a different sex, so a mix-up between the two flags would show. The default
// argument asks about the masculine and true about the feminine.
TEST(Races, SexesAndRestrictions) {
    Regles r;
    r.Lire("[Race_1]\nRestrictionMasculin=1\nRestrictionFeminin=1\n[Race_2]\nRestrictionMaculin=1\n");
    const ClsJeuParam& p = r.P();
    // The key spelt with an s is not read.
    EXPECT_FALSE(p.Race_RestrictionSexe(0));
    EXPECT_TRUE(p.Race_RestrictionSexe(0, true));
    EXPECT_TRUE(p.Race_RestrictionSexe(1));
    EXPECT_FALSE(p.Race_RestrictionSexe(1, true));
}

// The category count sizes two lists of folders, one per sex, so it has to come before the folders
// it makes room for. The key without M or F writes both lists.
TEST(Races, AppearanceCategories) {
    Regles r;
    r.Lire("[Race_1]\nNombreCategoriesApparences=3\nDossiersCategories(1)=Humain\\Corps\n"
           "DossiersCategoriesF(2)=Humain\\TeteF\nDossiersCategoriesM(2)=.\\Mods\\TeteM\n"
           "DossiersCategories(3)=.\\Mods\\Pieds\n"
           "[Race_2]\nNombreCategoriesApparences=2.5\n");
    const ClsJeuParam& p = r.P();
    EXPECT_EQ(p.Race_DefinirNombreCategoriesApparences(0), 3);
    EXPECT_EQ(p.Race_DefinirDossiersCategories(0, 0), "Humain\\Corps");
    EXPECT_EQ(p.Race_DefinirDossiersCategories(0, 0, true), "Humain\\Corps");
    // The F and M keys for category 2 each touch one sex, in either order, so the two folders
    // differ.
    EXPECT_EQ(p.Race_DefinirDossiersCategories(0, 1, true), "Humain\\TeteF");
    EXPECT_EQ(p.Race_DefinirDossiersCategories(0, 1), ".\\Mods\\TeteM");
    EXPECT_EQ(p.Race_DefinirDossiersCategories(0, 2, true), ".\\Mods\\Pieds");
    // Folders from the program folder go to the appearance catalogue, dot kept, once per line.
    EXPECT_EQ(r.apparences.ajoutes, (std::vector<std::string>{".\\Mods\\TeteM", ".\\Mods\\Pieds"}));
    // Category folders go only to the appearance catalogue; the sheet catalogue receives the
    // CheminApparence folders of a race.
    EXPECT_TRUE(r.persos.ajoutes.empty());
    // 2.5: the count rounds to 2, the lists get round(2.5 - 1) + 1 = 3 elements (half to even).
    EXPECT_EQ(p.Race_DefinirNombreCategoriesApparences(1), 2);
    EXPECT_EQ(p.Race_DefinirDossiersCategories(1, 1), "");
    // Reopening race 2 without a count keeps its former lists, so its second category can still be
    // filled.
    r.Lire("[Race_2]\nDossiersCategories(2)=X\n");
    EXPECT_EQ(p.Race_DefinirDossiersCategories(1, 1, true), "X");
    // A new count drops the former folders.
    r.Lire("[Race_1]\nNombreCategoriesApparences=1\n");
    // The earlier folder Humain\Corps is gone although category 1 still exists: the lists are
    // rebuilt empty, not shortened.
    EXPECT_EQ(p.Race_DefinirDossiersCategories(0, 0), "");
    // Race 1 now has a single category, so number 2 is already outside. The count must be a
    // number, at least 1, and small enough for 16 bits, which 40000 is not.
    for (const char* ligne : {"NombreCategoriesApparences=0", "NombreCategoriesApparences=deux",
                              "NombreCategoriesApparences=-3", "NombreCategoriesApparences=40000",
                              "DossiersCategories(2)=X", "DossiersCategoriesF(0)=X"}) {
        SCOPED_TRACE(ligne);
        r.Refuser(std::string("[Race_1]\n") + ligne + "\n", ligne);
    }
}

// A path starting with a dot is counted from the program folder: it is stored without the dot and
// marks the race as absolute. That mark is shared by both sexes, while the folders are stored per
// sex.
TEST(Races, AppearanceFoldersAndTheAbsolutePath) {
    Regles r;
    r.Lire("[Race_1]\nCheminApparenceM=.\\Mods\\Homme\n"
           "[Race_2]\nCheminApparenceM=.\\Mods\\Homme\nCheminApparenceF=Femme\n"
           "[Race_3]\nCheminApparence=.\\Mods\\Tous\n"
           "[Race_4]\nCheminApparence=Loup\n");
    const ClsJeuParam& p = r.P();
    EXPECT_EQ(p.Race_CheminApparence(0), "\\Mods\\Homme");
    EXPECT_EQ(p.Race_CheminApparence(0, true), "");
    EXPECT_TRUE(p.Race_CheminAbsolu(0));
    // The last key decides for the whole race.
    EXPECT_EQ(p.Race_CheminApparence(1, true), "Femme");
    EXPECT_FALSE(p.Race_CheminAbsolu(1));
    EXPECT_EQ(p.Race_CheminApparence(2), "\\Mods\\Tous");
    EXPECT_EQ(p.Race_CheminApparence(2, true), "\\Mods\\Tous");
    EXPECT_TRUE(p.Race_CheminAbsolu(2));
    EXPECT_EQ(p.Race_CheminApparence(3, true), "Loup");
    EXPECT_FALSE(p.Race_CheminAbsolu(3));
    // Folders from the program folder go to the sheet catalogue without their dot, once per line.
    EXPECT_EQ(r.persos.ajoutes, (std::vector<std::string>{"\\Mods\\Homme", "\\Mods\\Homme", "\\Mods\\Tous"}));
    EXPECT_TRUE(r.apparences.ajoutes.empty());
}

// A race has two object lists: the full one, resized by its count, and its own list, to which each
// Objet line of its section adds an entry. The cases here are those where the two stop agreeing.
TEST(Races, ObjectsAndEquipment) {
    Regles r;
    std::string objets;
    for (int i = 0; i < 6; ++i) objets += "[Objet_+]\n";
    // The objects are read first, because the signed references below count from the last object,
    // row 5.
    r.Lire(objets);
    r.Lire("[Race_1]\nNombreObjets=2\nObjet(1)=+\nObjet(2)=-1\nNombreEquipement=3\nEquipement(1)=2\n"
           "Equipement(3)=+\n"
           "[Race_2]\nNombreObjets=1\nObjet(1)=4\nNombreObjets=2\nObjet(2)=3\n"
           "[Race_3]\nNombreObjets=1\nObjet(1)=2\nNombreObjets=0\n");
    const ClsJeuParam& p = r.P();
    EXPECT_EQ(p.Race_NombreObjets(0), 2);
    EXPECT_EQ(p.Race_Objet(0, 0), 5);  // the last object of the table
    // Counted from the last object: 5 - 1 = 4.
    EXPECT_EQ(p.Race_Objet(0, 1), 4);
    EXPECT_EQ(p.Race_NombreObjetsRace(0), 2);
    // The race's own list is read from 1, not from 0 as in Race_Objet, so entry 1 is the object of
    // the first line.
    EXPECT_EQ(p.Race_ObjetRace(0, 1), 5);
    EXPECT_EQ(p.Race_ObjetRace(0, 2), 4);
    EXPECT_EQ(p.Race_NombreEquipement(0), 3);
    EXPECT_EQ(p.Race_Equipement(0, 0), 1);
    // Equipement(2) was not written. Its entry reads 0, which is also the index of the first
    // object, so an unfilled slot looks like object 1.
    EXPECT_EQ(p.Race_Equipement(0, 1), 0);
    EXPECT_EQ(p.Race_Equipement(0, 2), 5);
    // A count after an "Objet" line drops what it stored; the race's own list keeps it.
    EXPECT_EQ(p.Race_Objet(1, 0), 0);
    // The second count emptied the list before Objet(2)=3 stored index 2, so entry 0 is back to 0.
    // In the race's own list the two lines follow each other: index 3, then index 2.
    EXPECT_EQ(p.Race_Objet(1, 1), 2);
    EXPECT_EQ(p.Race_NombreObjetsRace(1), 2);
    EXPECT_EQ(p.Race_ObjetRace(1, 1), 3);
    // A count below 1 keeps the list.
    EXPECT_EQ(p.Race_NombreObjets(2), 0);
    EXPECT_EQ(p.Race_Objet(2, 0), 1);
    // These go past the two objects and the three equipment slots, leave out the number, or count
    // back too far: 5 - 9 is below the first object.
    for (const char* ligne : {"Objet(3)=1", "Equipement(4)=1", "Objet=1", "Objet(1)=-9"}) {
        SCOPED_TRACE(ligne);
        r.Refuser(std::string("[Race_1]\n") + ligne + "\n", ligne);
    }
    r.Refuser("[Race_4]\nEquipement(1)=1\n", "Equipement(1)=1");  // no count: no list
}

// In the [Races] section the object keys fill the list common to the races instead of the list of
// one race.
TEST(Races, TableLevelKeys) {
    Regles r;
    r.Lire("[Objet_+]\n[Objet_+]\n[Objet_+]\n");
    r.Lire("[Races]\nChancesRaceAleatoire=0.6\nNombreObjets=1\nObjet(1)=3\n[Race_1]\nJouerToutesLesRaces=1\n"
           "NombreObjets=1\nObjet(1)=1\n");
    ClsJeuParam& p = r.P();
    EXPECT_FLOAT_EQ(p.ChancesRaceAleatoire, 0.6f);
    // This key applies to the whole table even though the text gives it inside [Race_1].
    EXPECT_TRUE(p.JouerToutesLesRaces);
    ASSERT_EQ(p.ObjetsCommuns_Nombre(), 1);
    EXPECT_EQ(p.ObjetsCommuns_Objet(0), 2);
    // Race 1 uses the same key names, but its object went to its own list; the common list still
    // holds only object 3.
    EXPECT_EQ(p.Race_NombreObjetsRace(0), 1);
    EXPECT_EQ(p.Race_Objet(0, 0), 0);
    // "[Race_0]" acts on the table like "[Races]"; a new count drops the former list.
    r.Lire("[Race_0]\nNombreObjets=2\nObjet(2)=+\n");
    ASSERT_EQ(p.ObjetsCommuns_Nombre(), 2);
    // The new list has two places and only the second is written, so the first reads 0 and the
    // former index 2 is gone.
    EXPECT_EQ(p.ObjetsCommuns_Objet(0), 0);
    EXPECT_EQ(p.ObjetsCommuns_Objet(1), 2);
    EXPECT_EQ(p.Race_NombreObjetsRace(0), 1);
    // A count of 0 is refused for the common list, although a race accepts it. Nom and Vitesse
    // need a race to act on, and this section has none.
    for (const char* ligne : {"NombreObjets=0", "NombreObjets=-1", "Objet(3)=1", "Nom=Personne", "Vitesse=3"}) {
        SCOPED_TRACE(ligne);
        r.Refuser(std::string("[Races]\n") + ligne + "\n", ligne);
    }
}

TEST(Races, StatusesBestiaryAndGrave) {
    Regles r;
    // Race 6 is opened first so that the table already has six rows when the others are read.
    // Races 1 to 5 are therefore created blank, and reopening them later does not give them
    // defaults.
    r.Lire("[Race_6]\nStatut=2\nStatut=3\nStatut=0\nStatut=4\nIndiceBestiaire=+\nTombe=+\n"
           "[Race_1]\nIndiceBestiaire=7\nTombe=-2\nEffetMort=+\n[Race_2]\nIndiceBestiaire=-\nStatut=2.5\n"
           "[Race_3]\nIndiceBestiaire=+2\n");
    const ClsJeuParam& p = r.P();
    // 2, 3, then 0 empties the list, then 4: the single status index 3.
    ASSERT_EQ(p.Race_NombreStatuts(5), 1);
    // Statuses are stored as doubles with one subtracted, so 4 becomes 3.0. This is why 2.5 can
    // survive as 1.5 below.
    EXPECT_EQ(p.Race_Statut(5, 0), 3.0);
    EXPECT_EQ(p.Race_NombreStatuts(0), 0);
    EXPECT_EQ(p.Race_Statut(1, 0), 1.5);  // kept as read
    EXPECT_EQ(p.Race_IndiceBestiaire(5), 6);
    EXPECT_EQ(p.Race_IndiceBestiaire(0), 7);
    // A signed bestiary number starts from the race's own number: a lone minus gives race 2 the
    // number 2, +2 gives race 3 the number 5, and -2 later gives race 6 the number 4.
    EXPECT_EQ(p.Race_IndiceBestiaire(1), 2);
    EXPECT_EQ(p.Race_IndiceBestiaire(2), 5);
    EXPECT_EQ(p.Race_Tombe(5), 11);  // 12 decors
    // The grave counts from the last decor instead: index 11 - 2 = 9.
    EXPECT_EQ(p.Race_Tombe(0), 9);
    EXPECT_EQ(p.Race_Tombe(1), 0);  // skipped over by the first header: blank
    EXPECT_EQ(p.Race_EffetMort(0), 3);  // 4 effects
    r.Lire("[Race_6]\nIndiceBestiaire=-2\n[Race_+]\n");
    EXPECT_EQ(p.Race_IndiceBestiaire(5), 4);
    EXPECT_EQ(p.Race_Tombe(6), -1);  // a race without the key has no grave
}

// The race has a count of one object but no Objet line, so its full list has one entry while its
// own list is empty. That makes both entries 0 and 1 of the own list out of range.
TEST(Races, AQueryOutsideItsTableOrListIsRefused) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Regles r;
    r.Lire("[Race_1]\nNombreObjets=1\n");
    const ClsJeuParam& p = r.P();
    // The expected message is the same throughout, so a name and a delayed query are enough. The
    // queries capture the tables by reference and must run while the fixture is alive.
    const std::vector<std::pair<const char*, std::function<bool()>>> cas = {
        {"Race_Nom(1)", [&] { return p.Race_Nom(1).empty(); }},
        {"Race_Vie(1)", [&] { return p.Race_Vie(1) == 0; }},
        {"Race_Objet(0, 1)", [&] { return p.Race_Objet(0, 1) == 0; }},
        {"Race_ObjetRace(0, 1)", [&] { return p.Race_ObjetRace(0, 1) == 0; }},
        {"Race_ObjetRace(0, 0)", [&] { return p.Race_ObjetRace(0, 0) == 0; }},
        {"Race_Equipement(0, 0)", [&] { return p.Race_Equipement(0, 0) == 0; }},
        {"Race_DefinirDossiersCategories(0, 1)", [&] { return p.Race_DefinirDossiersCategories(0, 1).empty(); }},
        {"Race_Resistances(0, 2)", [&] { return p.Race_Resistances(0, 2) == 0.0f; }},
        {"Race_CoefCompServices(0, 3)", [&] { return p.Race_CoefCompServices(0, 3) == 0.0f; }},
        {"Race_Argent(-1)", [&] { return p.Race_Argent(-1) == 0.0; }},
        // Filled by the derivation after the mods: empty until then.
        {"Bestiaire_Ordre_Alpha(0)", [&] { return p.Bestiaire_Ordre_Alpha(0) == 0; }},
        {"ObjetsCommuns_Objet(0)", [&] { return p.ObjetsCommuns_Objet(0) == 0; }},
    };
    for (const auto& [nom, vide] : cas) {
        // The query runs inside the macro, which expects it to be refused; the name is printed on
        // failure to tell which query was let through.
        OSTRA_EXPECT_REFUS(vide(), "row outside") << nom;
    }
}
