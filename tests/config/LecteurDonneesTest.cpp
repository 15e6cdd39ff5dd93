/*
 * Feeds INI text from memory to LecteurDonnees and reads back, as text, the fields it set in
 * TablesFactices. Most grammar cases are rows of one parameterized test: a text, then one field
 * and its expected value. The other tests cover list fields, table-level values, state between
 * files and the fatal errors. Items count from 1 in the text and from 0 in the tables, so
 * [Ressource_1] is element 0, and references drop by one in the same way, with -1 for none.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TablesFactices.h"
#include "base/Erreurs.h"
#include "config/LecteurDonnees.h"

using namespace ostra;
using TD = TableDonnees;

namespace {

// The first text is the title that Erreur checks. The last ends in a blank because the offending
// line follows it directly, without a line break.
const TextesErreurDonnees kTextes{"Erreur", "Fichier invalide :", "Fichier manquant :", "Ligne invalide : "};

// Pairs a reader with the tables it fills. tables is declared before lecteur, so it is built first
// and destroyed last, and the reader never outlives it.
struct Lecture {
    TablesFactices tables;
    std::unique_ptr<LecteurDonnees> lecteur;
    explicit Lecture(std::string suffixe = "") {
        lecteur = std::make_unique<LecteurDonnees>(tables, kTextes, std::move(suffixe));
    }
    // The path serves only as the file name shown in messages, since the content comes from
    // memory. Calling it again adds to the same tables, as a second file would.
    Lecture& Lire(std::string_view texte) {
        lecteur->Lire_Octets(texte, "Donnees/Test.ini");
        return *this;
    }
    std::string Champ(TD t, int32_t e, const std::string& cle) const { return tables.Champ(t, e, cle); }
    int32_t Nombre(TD t) const { return tables.Nombre(t); }
};

// The message of the fatal error a text raises, "" when it reads through.
std::string Erreur(std::string_view texte, std::string suffixe = "") {
    // A new reader for each text keeps the tables of one case from changing the outcome of the
    // next.
    Lecture l(std::move(suffixe));
    try {
        l.Lire(texte);
    } catch (const ErreurFatale& e) {
        // EXPECT is required here: the ASSERT macros return without a value, which a function
        // returning a string does not allow. A wrong title is recorded and the text is still
        // returned.
        EXPECT_EQ(e.Titre(), "Erreur");
        return e.Texte();
    }
    return "";
}

}  // namespace

TEST(LecteurDonneesLigne, CleaningAndSplitting) {
    // The rows fit one pass that strips leading spaces, then tabs, then spaces again. In "\t
    // \tNom=x" the second tab comes after that pass and stays, so the key is no longer "Nom". At
    // the end of a line spaces go but a tab stays.
    struct Cas { const char* ligne; const char* propre; } nettoyage[] = {
        {"  \t\tNom = Bois  ", "Nom = Bois"},
        {"\t \tNom=x", "\tNom=x"},
        {"\t\t  Nom=x\t", "Nom=x\t"},
        {"   ", ""},
    };
    for (auto c : nettoyage) EXPECT_EQ(LecteurDonnees::Nettoyer_Ligne(c.ligne), c.propre) << c.ligne;

    // The line is split at its first "=", so the value keeps the second one, as well as the
    // semicolon. The key keeps its index, which Lire_Indice_Cle and Retirer_Indice_Cle handle
    // separately.
    EXPECT_EQ(LecteurDonnees::Lire_Cle(" Nom (2) = a=b ; c "), "Nom (2)");
    EXPECT_EQ(LecteurDonnees::Lire_Valeur(" Nom (2) = a=b ; c "), "a=b ; c");
    // The blank before the parenthesis goes too; otherwise "Prix " would match no key. With no
    // closing parenthesis the key comes back unchanged.
    EXPECT_EQ(LecteurDonnees::Retirer_Indice_Cle("Prix (2)"), "Prix");
    EXPECT_EQ(LecteurDonnees::Retirer_Indice_Cle("Prix(2"), "Prix(2");

    // Three outcomes are told apart: a number, 0 when either parenthesis is absent, and nullopt
    // when both are there but hold no number. "Prix)3(" has both in the wrong order, so it is
    // nullopt and not 0. A reader of the index must treat nullopt as a bad line and 0 as "no
    // index".
    struct Indice { const char* cle; std::optional<int32_t> attendu; } indices[] = {
        {"Prix(3)", 3}, {"Prix( 12 )", 12}, {"Prix", 0}, {"Prix(3", 0}, {"Prix(2.5)", 2},
        {"Prix()", std::nullopt}, {"Prix(a)", std::nullopt}, {"Prix)3(", std::nullopt},
    };
    for (auto c : indices) EXPECT_EQ(LecteurDonnees::Lire_Indice_Cle(c.cle), c.attendu) << c.cle;
}

// One file, then one field that must hold a value.
struct CasGrammaire {
    // Becomes the last part of the test's name through the lambda that closes the suite, so it
    // must be unique and made of letters, digits or underscores, as GoogleTest requires.
    const char* nom;
    // With "EN", Nom and NomEN write the same field and the later line wins, while NomDE is
    // ignored. Feminin differs: with a suffix set, only FemininEN counts, and the plain key leaves
    // the field empty.
    const char* suffixe;
    // In the Windows-1252 row the last letter is written \x65 because a hexadecimal escape takes
    // in each hexadecimal digit that follows it: a plain "e" after \xE9 would become part of the
    // escape.
    const char* texte;
    // The header alone does not always tell the table. [Objet_+], [Race_1], [Statut_2] and
    // [Batiment_A] select their own, but [Ressource_1] gives only an item number: after
    // [Terrain_Ressources] it selects element 0 of TerrainRessources, and before any table header
    // its keys are ignored.
    TD table;
    // Counted from 0. For buildings it follows the order in which identifiers first appear, so a
    // second [Batiment_Ferme] returns to element 0 instead of adding one.
    int32_t element;
    // The key without its language suffix, since the suffixed and plain forms share one field.
    const char* cle;
    // The stored text, not the text read: flags become "1" or "0", and a field that was never set
    // is "". A reference is lowered by one before its fraction is dropped: 3.5 becomes 2.5, then
    // 2, whereas rounding 3.5 to 4 first would give 3.
    const char* attendu;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasGrammaire. Without it, a failing row would print the raw bytes of the struct.
void PrintTo(const CasGrammaire& c, std::ostream* os) { *os << c.nom; }

class Grammaire : public testing::TestWithParam<CasGrammaire> {};

TEST_P(Grammaire, FillsTheField) {
    const auto& c = GetParam();
    Lecture l(c.suffixe);
    // Nothing catches ErreurFatale here, so a row whose text is refused fails instead of passing
    // on an empty field.
    l.Lire(c.texte);
    EXPECT_EQ(l.Champ(c.table, c.element, c.cle), c.attendu) << c.texte;
}


// Relative references depend on the key. For CreerProprietaire the base is the last race: with
// four races "+" gives 3, "-1" gives 2 and "+1" gives 4, one past the end. For CreerObjet a signed
// number counts from the current item, so in [Objet_3] "-2" is item 1, stored as 0, but "+" alone
// is still the last object. For EffetAttaque "+2" simply means item 2. IndiceBestiaire stores a
// number without lowering it: in [Race_6] "-2" gives 4.
INSTANTIATE_TEST_SUITE_P(
    Cas, Grammaire,
    testing::Values(
        CasGrammaire{"Blanks", "", "[Ressources]\n[Ressource_1]\n \t\tNom = Bois de chêne  \n", TD::Ressources, 0, "Nom", "Bois de chêne"},
        CasGrammaire{"CommentAfterTabBlank", "", "[Ressources]\n[Ressource_1]\nNom=a\n\t ;Nom=b\n", TD::Ressources, 0, "Nom", "a"},
        CasGrammaire{"TabAfterBlankKept", "", "[Ressources]\n[Ressource_1]\nNom=a\n\t \tNom=b\n", TD::Ressources, 0, "Nom", "a"},
        CasGrammaire{"HashAndSemicolonInValue", "", "[Ressources]\n[Ressource_1]\nNom=a;b#c=d\n", TD::Ressources, 0, "Nom", "a;b#c=d"},
        CasGrammaire{"KeyBeforeHeaderIgnored", "", "Nom=x\n[Ressources]\n[Ressource_1]\n", TD::Ressources, 0, "Nom", ""},
        CasGrammaire{"UnknownHeaderIgnored", "", "[Ressources]\n[Ressource_1]\n[Autre]\nNom=a\nligne sans egal\n", TD::Ressources, 0, "Nom", "a"},
        CasGrammaire{"ItemHeaderKeepsTable", "", "[Ressource_1]\nNom=x\n[Terrain_Ressources]\n[TerrainRessource_1]\n[Ressource_1]\nNom=t\n",
                     TD::TerrainRessources, 0, "Nom", "t"},
        CasGrammaire{"SecondResource", "", "[Ressources]\n[Ressource_1]\nNom=a\n[Ressource_2]\nNom=b\n", TD::Ressources, 1, "Nom", "b"},
        CasGrammaire{"CRLineEnds", "", "[Ressources]\r[Ressource_1]\r\nNom=a\rVitesseExtraction=2.5", TD::Ressources, 0, "VitesseExtraction", "2.5"},
        CasGrammaire{"Windows1252", "", "[Ressources]\n[Ressource_1]\nNom=\xE9p\xE9\x65\n", TD::Ressources, 0, "Nom", "épée"},
        CasGrammaire{"FlagFromHalf", "", "[Ressources]\n[Ressource_1]\nMangeable=0.5\n", TD::Ressources, 0, "Mangeable", "1"},
        CasGrammaire{"FlagFromText", "", "[Ressources]\n[Ressource_1]\nMangeable=oui\n", TD::Ressources, 0, "Mangeable", "0"},
        CasGrammaire{"ReferenceZeroIsNone", "", "[Ressources]\n[Ressource_1]\nTypeMatierePremiere=0\n", TD::Ressources, 0, "TypeMatierePremiere", "-1"},
        CasGrammaire{"ReferenceRounded", "", "[Ressources]\n[Ressource_1]\nTypeMatierePremiere=3.5\n", TD::Ressources, 0, "TypeMatierePremiere", "2"},
        CasGrammaire{"StrictInteger", "", "[Objet_+]\nCategorie= 4 \n", TD::Objets, 0, "Categorie", "4"},
        CasGrammaire{"InvertedFlag", "", "[Objet_+]\nApparenceAvantPlanH=0\n", TD::Objets, 0, "ApparenceAvantPlanH", "1"},
        CasGrammaire{"ObjectPlusFirst", "", "[Objet_+]\nNom=Epee\n", TD::Objets, 0, "Nom", "Epee"},
        CasGrammaire{"ObjectPlusThird", "", "[Objet_+]\n[Objet_+]\n[Objet_+]\nNom=c\n", TD::Objets, 2, "Nom", "c"},
        CasGrammaire{"RacePlusAfterThree", "", "[Race_3]\n[Race_+]\nNom=d\n", TD::Races, 3, "Nom", "d"},
        CasGrammaire{"BuildingSameIdentifier", "", "[Batiment_Ferme]\nNom=a\n[Batiment_Moulin]\n[Batiment_Ferme]\nNom=b\n", TD::Batiments, 0, "Nom", "b"},
        CasGrammaire{"BuildingIdentifierBlanks", "", "[Batiment_ Ferme ]\nNom=a\n", TD::Batiments, 0, "ID", " Ferme "},
        CasGrammaire{"BuildingKeyID", "", "[Batiment_A]\n[Batiment_B]\nID=A\nNom=x\n", TD::Batiments, 0, "Nom", "x"},
        CasGrammaire{"BuildingKeyIDCreates", "", "[Batiment_A]\nID=C\nNom=x\n", TD::Batiments, 1, "ID", "C"},
        CasGrammaire{"BuildingEmptyIdentifier", "", "[Batiment_A]\n[Batiment_B]\n[Batiment_]\nNom=x\n", TD::Batiments, 0, "Nom", "x"},
        CasGrammaire{"ButtonPathFirstCharDropped", "", "[Batiment_A]\nCheminImageBouton=\\Boutons\\\n", TD::Batiments, 0, "CheminImageBouton", "Boutons\\"},
        CasGrammaire{"TableLevelKey", "", "[Batiments]\nCheminImageDefaut=Images\\\n[Batiment_A]\n", TD::Batiments, 0, "ID", "A"},
        CasGrammaire{"SuffixedAfterPlainWins", "EN", "[Objet_+]\nNom=Epee\nNomEN=Sword\n", TD::Objets, 0, "Nom", "Sword"},
        CasGrammaire{"PlainAfterSuffixedWins", "EN", "[Objet_+]\nNomEN=Sword\nNom=Epee\n", TD::Objets, 0, "Nom", "Epee"},
        CasGrammaire{"OtherLanguageIgnored", "EN", "[Objet_+]\nNom=Epee\nNomDE=Schwert\n", TD::Objets, 0, "Nom", "Epee"},
        CasGrammaire{"SuffixOnlyPlainIgnored", "EN", "[Batiment_A]\nFeminin=1\n", TD::Batiments, 0, "Feminin", ""},
        CasGrammaire{"SuffixOnlySuffixed", "EN", "[Batiment_A]\nFemininEN=1\n", TD::Batiments, 0, "Feminin", "1"},
        CasGrammaire{"SuffixOnlyEmptySuffix", "", "[Batiment_A]\nFeminin=1\n", TD::Batiments, 0, "Feminin", "1"},
        CasGrammaire{"RelativeLast", "", "[Race_1]\n[Race_2]\n[Race_3]\n[Race_4]\n[Batiment_B]\nCreerProprietaire=+\n", TD::Batiments, 0, "CreerProprietaire", "3"},
        CasGrammaire{"RelativeMinusOne", "", "[Race_4]\n[Batiment_B]\nCreerProprietaire=-1\n", TD::Batiments, 0, "CreerProprietaire", "2"},
        CasGrammaire{"RelativePlusOne", "", "[Race_4]\n[Batiment_B]\nCreerProprietaire=+1\n", TD::Batiments, 0, "CreerProprietaire", "4"},
        CasGrammaire{"RelativePlain", "", "[Race_4]\n[Batiment_B]\nCreerProprietaire=2\n", TD::Batiments, 0, "CreerProprietaire", "1"},
        CasGrammaire{"RelativeNoRaceYet", "", "[Batiment_B]\nCreerProprietaire=+\n", TD::Batiments, 0, "CreerProprietaire", "-1"},
        CasGrammaire{"CurrentItemPlusOne", "", "[Objet_8]\nCreerObjet=+1\n", TD::Objets, 7, "CreerObjet", "8"},
        CasGrammaire{"CurrentItemAloneIsLast", "", "[Objet_8]\n[Objet_3]\nCreerObjet=+\n", TD::Objets, 2, "CreerObjet", "7"},
        CasGrammaire{"CurrentItemMinus", "", "[Objet_8]\n[Objet_3]\nCreerObjet=-2\n", TD::Objets, 2, "CreerObjet", "0"},
        CasGrammaire{"SelfByLast", "", "[Objet_+]\n[Objet_+]\nAttaqueCauseEffet=+\n", TD::Objets, 1, "AttaqueCauseEffet", "1"},
        CasGrammaire{"LastOnlyPlus", "", "[Effet_+]\n[Effet_+]\n[Objet_+]\nEffetAttaque=+\n", TD::Objets, 0, "EffetAttaque", "1"},
        CasGrammaire{"LastOnlyPlusTwoIsItemTwo", "", "[Objet_+]\nEffetAttaque=+2\n", TD::Objets, 0, "EffetAttaque", "1"},
        CasGrammaire{"LastOnlyMinusIsNone", "", "[Objet_+]\nEffetAttaque=-\n", TD::Objets, 0, "EffetAttaque", "-1"},
        CasGrammaire{"ConditionalKeyOn", "", "[Race_2]\n[Objet_+]\nLanceProjectile=+\n", TD::Objets, 0, "LanceProjectile", "1"},
        CasGrammaire{"OwnNumberAlone", "", "[Race_6]\nIndiceBestiaire=+\n", TD::Races, 5, "IndiceBestiaire", "6"},
        CasGrammaire{"OwnNumberPlain", "", "[Race_6]\nIndiceBestiaire=7\n", TD::Races, 5, "IndiceBestiaire", "7"},
        CasGrammaire{"OwnNumberMinus", "", "[Race_6]\nIndiceBestiaire=-2\n", TD::Races, 5, "IndiceBestiaire", "4"},
        CasGrammaire{"GraveOverDecors", "", "[Decors]\n[Decor_1]\n[Decor_2]\n[Race_1]\nTombe=+\n", TD::Races, 0, "Tombe", "1"},
        CasGrammaire{"NewRaceDefaults", "", "[Race_1]\n", TD::Races, 0, "Tombe", "-1"},
        CasGrammaire{"StatusHeaderSetsTable", "", "[Statut_2]\nNom=Mort-vivant\n", TD::Statuts, 1, "Nom", "Mort-vivant"},
        CasGrammaire{"DecorHeaderKeepsTable", "", "[Decor_1]\nNom=x\n[Decors]\nNom=y\n", TD::Decors, 0, "Nom", "y"},
        CasGrammaire{"LastLineWithoutEnd", "", "[Effets]\n[Effet_1]\nDureeEtape=0.5", TD::Effets, 0, "DureeEtape", "0.5"},
        CasGrammaire{"UnknownKeyIgnored", "", "[Effet_+]\nRestrictionMasculin=1\nNom=a\n", TD::Effets, 0, "Nom", "a"}),
    [](const testing::TestParamInfo<CasGrammaire>& i) { return std::string(i.param.nom); });

TEST(LecteurDonnees, HeadersGrowTablesAsTheirTableSays) {
    Lecture l;
    // The two [Objet_+] append items 1 and 2, then [Objet_5] extends the table to five in one
    // step.
    l.Lire("[Objet_+]\n[Objet_+]\n[Objet_5]\n[Race_0]\n[Resistances]\n[Resistance_2]\n");
    EXPECT_EQ(l.Nombre(TD::Objets), 5);
    // Only the item a header names gets its defaults.
    EXPECT_TRUE(l.tables.Table(TD::Objets)[4].defauts);
    // Element 2 is item 3, which exists only because item 5 needed the table to be that long.
    EXPECT_FALSE(l.tables.Table(TD::Objets)[2].defauts);
    // [Race_0] is accepted and adds nothing, whereas [Objet_0] is a fatal error.
    EXPECT_EQ(l.Nombre(TD::Races), 0);
    // Resistances may jump straight to item 2. Ressources may not: there a header can add only the
    // next item.
    EXPECT_EQ(l.Nombre(TD::Resistances), 2);
}

TEST(LecteurDonnees, ListsAndTableLevelKeys) {
    Lecture l;
    // The order matters: the three resources must exist before the building, because their number
    // is the length of its PrixRessources list, and NombreObjetsfabriques must come before the
    // entries it makes room for.
    l.Lire("[Ressources]\n[Ressource_1]\n[Ressource_2]\n[Ressource_3]\n"
           "[Batiment_Forge]\nPrixRessources(2)=7\nNombreObjetsfabriques=3\nObjetsFabriques(2)=5\n"
           "[Objet_+]\nBonusCompetencesServices(2)=3\nFabricationBatiment=Scierie\nTresorRace=0\n"
           "[Races]\nNombreObjets=1\nObjet(1)=3\nChancesRaceAleatoire=0.25\n"
           "[Race_1]\nNombreObjets=2\nObjet(2)=-\n"
           "[Effets]\nEffetClique=1\n");
    // The index counts from 1 and a price is stored as written, so (2)=7 fills the middle of three
    // entries.
    EXPECT_EQ(l.tables.Liste(TD::Batiments, 0, "PrixRessources"), (std::vector<std::string>{"0", "7", "0"}));
    // These entries are object references, so 5 is stored as 4. Entries that no line fills stay at
    // 0.
    EXPECT_EQ(l.tables.Liste(TD::Batiments, 0, "ObjetsFabriques"), (std::vector<std::string>{"0", "4", "0"}));
    // The index of this list starts at 2: (2) fills the first entry, and (1) is refused as an
    // invalid line.
    EXPECT_EQ(l.tables.Liste(TD::Objets, 0, "BonusCompetencesServices"), (std::vector<std::string>{"3", "0", "0"}));
    // A building named only by an object exists, with that object in its list.
    EXPECT_EQ(l.Champ(TD::Batiments, 1, "ID"), "Scierie");
    // The entry is the index of the object whose FabricationBatiment key named the building.
    EXPECT_EQ(l.tables.Liste(TD::Batiments, 1, "ObjetsFabriques"), (std::vector<std::string>{"0"}));
    // "[Races]": the list every race receives; "TresorRace=0" appended object 0 before it was re-created.
    EXPECT_EQ(l.tables.objetsCommuns, (std::vector<std::string>{"2"}));
    // Keys placed under a plural header before any item go to the table itself and not to an
    // element.
    EXPECT_EQ(l.tables.niveauTable[static_cast<size_t>(TD::Races)]["ChancesRaceAleatoire"], "0.25");
    EXPECT_EQ(l.tables.Liste(TD::Races, 0, "Objet"), (std::vector<std::string>{"0", "0"}));
    // A table-level reference is lowered by one like that of an item, so 1 is stored as 0.
    EXPECT_EQ(l.tables.niveauTable[static_cast<size_t>(TD::Effets)]["EffetClique"], "0");
}

TEST(LecteurDonnees, ConditionalKeyIsNotEvenConverted) {
    Lecture l;
    // With this switch on, the same text stores "1", as the ConditionalKeyOn row shows. With it
    // off the field must stay unset, which reads as "" and not as "0" or "-1".
    l.tables.projectiles = false;
    l.Lire("[Race_2]\n[Objet_+]\nLanceProjectile=+\n");
    EXPECT_EQ(l.Champ(TD::Objets, 0, "LanceProjectile"), "");
}

TEST(LecteurDonnees, StateIsBlankForEveryFile) {
    Lecture l;
    l.Lire("[Ressources]\n[Ressource_1]\nNom=a\n");
    // The table and item chosen by the first text must not carry over. "Nom=b" therefore comes
    // before any header and is ignored, while the tables keep what the first file stored.
    l.Lire("Nom=b\n");
    EXPECT_EQ(l.Champ(TD::Ressources, 0, "Nom"), "a");
    // A file counts as read even when none of its lines stored anything.
    EXPECT_EQ(l.lecteur->NombreFichiersLus(), 2);
}

TEST(LecteurDonnees, InvalidLinesEndTheProgramNamingFileAndLine) {
    // Several rows depend on limits set by earlier lines. PrixRessources(2) fails because one
    // resource exists, and MonstreIndice(2) because NombreMonstres is 1. ligne is the line the
    // message must quote, the last one of each text.
    struct Cas { const char* texte; const char* ligne; } cas[] = {
        {"[Ressources]\n[Ressource_1]\nNom(a)=x\n", "Nom(a)=x"},
        {"Nom()=x\n", "Nom()=x"},                                    // the index is read before the table
        {"[Ressources]\n[Ressource_1]\na)b(=x\n", "a)b(=x"},
        {"[Batiment_A]\nPrixRessources=3\n", "PrixRessources=3"},    // list key without (i): element -1
        {"[Ressources]\n[Ressource_1]\n[Batiment_A]\nPrixRessources(0)=3\n", "PrixRessources(0)=3"},
        {"[Ressources]\n[Ressource_1]\n[Batiment_A]\nPrixRessources(2)=3\n", "PrixRessources(2)=3"},
        {"[Objet_+]\nBonusCompetencesServices(1)=3\n", "BonusCompetencesServices(1)=3"},
        {"[Ressources]\n[Ressource_1]\n[Ressource_3]\n", "[Ressource_3]"},  // grows by one only
        {"[Ressources]\n[Ressource_0]\n", "[Ressource_0]"},
        {"[Objet_0]\n", "[Objet_0]"},
        {"[Objet_]\n", "[Objet_]"},
        {"[Objet_40000]\n", "[Objet_40000]"},
        {"[Race_44444444444444444444444444+]\n", "[Race_44444444444444444444444444+]"},
        {"[Ressources]\nNom=x\n", "Nom=x"},                          // no item yet
        {"[Objet_+]\nCategorie=arme\n", "Categorie=arme"},
        {"[Objet_+]\nAttaqueCauseEffet=+deux\n", "AttaqueCauseEffet=+deux"},
        {"[Objet_+]\nAttaqueCauseEffet=-3\n", "AttaqueCauseEffet=-3"},  // designates nothing
        {"[Ressources]\n[Ressource_1]\nTypeMatierePremiere=-4\n", "TypeMatierePremiere=-4"},
        {"[Objet_+]\nFabricationBatiment=\n", "FabricationBatiment="},
        {"[Objet_+]\nTresorRace=3\n", "TresorRace=3"},               // no such race
        {"[Batiment_A]\nCheminImageBouton=\n", "CheminImageBouton="},
        {"[Peuple_+]\nNombreMonstres=0\n", "NombreMonstres=0"},
        {"[Peuple_+]\nNombreMonstres=1\nMonstreIndice(2)=1\n", "MonstreIndice(2)=1"},
        {"[Races]\nNombreObjets=0\n", "NombreObjets=0"},
        {"[Races]\nObjet(1)=3\n", "Objet(1)=3"},                     // the common list is empty
        {"[Race_1]\nNombreCategoriesApparences=trois\n", "NombreCategoriesApparences=trois"},
    };
    for (auto c : cas) {
        // A text that is wrongly accepted yields "", so the search below finds nothing and the row
        // fails.
        const std::string texte = Erreur(c.texte);
        EXPECT_NE(texte.find(std::string("Ligne invalide : ") + c.ligne), std::string::npos) << c.texte << "\n" << texte;
        // rfind from position 0 can match only at the start, which makes this a prefix check. The
        // line number after the colon is left to the next test.
        EXPECT_EQ(texte.rfind("Fichier invalide :\nDonnees/Test.ini:", 0), 0u) << texte;
    }
}

TEST(LecteurDonnees, MessageShowsTheLineAsReadWithItsNumber) {
    // The blank line counts, hence number 3. The message quotes the line before cleaning: of the
    // three blanks after the colon, one belongs to the message text and two to the line.
    EXPECT_EQ(Erreur("[Objet_+]\n\n  Categorie = x  \n"),
              "Fichier invalide :\nDonnees/Test.ini:3\nLigne invalide :   Categorie = x  ");
}

TEST(LecteurDonnees, EmptyFileIsAMissingFile) {
    EXPECT_EQ(Erreur(""), "Fichier manquant :\nDonnees/Test.ini");
    // A single line break is enough for the file to count as present, with no lines to store.
    EXPECT_EQ(Erreur("\n"), "");
}
