// Queries of the object-type, treasure, decor, service, visual-effect, race, resistance and status
// tables: the masculine and feminine forms, the four race names, the guarded rows, the appearance
// index written back, the lookup by name, the race's own objects counted from 1, and what an index
// outside its list gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "RefusTest.h"
#include "Requetes.h"
#include "base/Valeurs.h"

namespace {

// Sections are numbered from 1 in the file and rows from 0 in the queries, so [Objet_1] is row 0.
// A key without a suffix fills both sexes and one ending in M or F fills its own. The three
// objects cover the three cases: row 0 has a feminine file but no masculine one, row 1 uses common
// keys, row 2 has one file per sex. A change to a value here must be carried into the expectations
// below.
const char* const kObjets = R"([Objet_1]
Nom=Robe
Unique=1
FichierApparenceF=Robe.bmp
NumeroApparenceM=4
NumeroApparenceF=5
NomEffetM=Empoisonné
NomEffetF=Empoisonnée
PrixTalents=250
SelfResurrection=1
[Objet_2]
Nom=Cape
FichierApparence=Cape.bmp
NomEffet=Brûlé
PrixTalent=120
ApparenceDecalageXH=1
ApparenceDecalageXD=2
ApparenceDecalageXB=3
ApparenceDecalageXG=4
ApparenceDecalageYH=-1
ApparenceDecalageYD=-2
ApparenceDecalageYB=-3
ApparenceDecalageYG=-4
ApparenceAvantPlanH=0
ApparenceAvantPlanB=1
[Objet_3]
Nom=Bottes
FichierApparenceM=BottesM.bmp
FichierApparenceF=BottesF.bmp
PrixRessources(2)=3
BonusCompetencesServices(2)=6
BonusResistance(1)=0.5
GainRessource(3)=1.5
)";

// [Race_1] is row 0. Missing keys matter as much as the ones present: row 1 has no feminine
// plural, row 3 has no plural at all, and rows 2 and 4 share the name Loup so that the lookup
// meets a duplicate. In row 0, Nom would fill both sexes and NomF replaces the feminine form. The
// raw string keeps each backslash of the paths as a single character.
const char* const kRaces = R"([Race_1]
Nom=Humain
NomF=Humaine
NomPluriel=Humains
NomFPluriel=Humaines
RestrictionMaculin=1
CheminApparenceM=Humains\Hommes
CheminApparenceF=Humains\Femmes
NombreCategoriesApparences=2
DossiersCategoriesM(1)=Cheveux
DossiersCategoriesF(1)=Coiffes
DossiersCategories(2)=Yeux
NombreObjets=2
Objet(1)=3
Objet(2)=1
[Race_2]
NomM=Nain
NomF=Naine
NomMPluriel=Nains
[Race_3]
Nom=Loup
RestrictionFeminin=1
[Race_4]
Nom=Ogre
NomF=Ogresse
[Race_5]
Nom=Loup
)";

// Handed to Requetes as the function that fills the test folder. Tests that need other tables pass
// their own lambda in its place.
void PersosDeTest(DossierTest& d) {
    d.Ecrire(kFichierObjets, kObjets);
    d.Ecrire(kFichierRaces, kRaces);
}

}  // namespace

// Row -1 stands for "no object here" and gets the answer false. The exception covers that one row
// and this one query: Objet_Unique(-2) and Objet_ChangerApparence(-1) are both refused in the last
// test.
TEST(RequetesPersos, TheUniqueFlagDoesNotReadTheEmptySlot) {
    Requetes r(PersosDeTest);
    const ClsJeuParam& p = r.P();
    EXPECT_FALSE(p.Objet_Unique(-1));  // an empty slot: no assertion, even in a debug build
    // Row 0 carries Unique=1; row 1 has no such key, and a missing key gives false.
    EXPECT_TRUE(p.Objet_Unique(0));
    EXPECT_FALSE(p.Objet_Unique(1));
}

// One row of the table per object, with the expected text for both sexes side by side, so that a
// form taken from the wrong sex shows up as a mismatch.
TEST(RequetesPersos, MasculineAndFeminineFormsOfAnObject) {
    Requetes r(PersosDeTest);
    const ClsJeuParam& p = r.P();
    struct Cas {
        int16_t objet;
        const char* nomEffetM;
        const char* nomEffetF;
        const char* fichierM;
        const char* fichierF;
        bool change;
    };
    // Row 0 has only FichierApparenceF: its masculine file stays empty instead of borrowing
    // Robe.bmp, and Objet_ChangerApparence is false although the feminine file exists. Row 1 has
    // only common keys, so both sexes answer Cape.bmp and Brûlé. Row 2 has no effect name, which
    // gives an empty text and no refusal.
    for (const Cas& c : {Cas{0, "Empoisonné", "Empoisonnée", "", "Robe.bmp", false},
                         Cas{1, "Brûlé", "Brûlé", "Cape.bmp", "Cape.bmp", true},
                         Cas{2, "", "", "BottesM.bmp", "BottesF.bmp", true}}) {
        // The expectations below are the same for the three objects; the trace adds the row number
        // to a failure message, without which the failing object would be unknown.
        SCOPED_TRACE(c.objet);
        EXPECT_EQ(p.Objet_NomEffet(c.objet), c.nomEffetM);  // left out: masculine
        EXPECT_EQ(p.Objet_NomEffet(c.objet, false), c.nomEffetM);
        EXPECT_EQ(p.Objet_NomEffet(c.objet, true), c.nomEffetF);
        EXPECT_EQ(p.Objet_FichierApparence(c.objet, false), c.fichierM);
        EXPECT_EQ(p.Objet_FichierApparence(c.objet, true), c.fichierF);
        // Only the masculine file decides.
        EXPECT_EQ(p.Objet_ChangerApparence(c.objet), c.change);
    }
}

TEST(RequetesPersos, TheAppearanceIndexIsWrittenAsGivenPerSex) {
    Requetes r(PersosDeTest);
    // The reference is not const here because the three-argument Objet_NumeroApparence modifies
    // the table; the other tests only read and take a const one.
    ClsJeuParam& p = r.P();
    // Loaded from NumeroApparenceM/F, 0 without them.
    EXPECT_EQ(p.Objet_NumeroApparence(0, false), 4);
    EXPECT_EQ(p.Objet_NumeroApparence(0, true), 5);
    EXPECT_EQ(p.Objet_NumeroApparence(1, false), 0);
    EXPECT_EQ(p.Objet_NumeroApparence(1, true), 0);
    // The catalogue writes each sex's index; equal files get equal indexes, the other sex is untouched,
    // and the value is stored unchanged, without any check.
    p.Objet_NumeroApparence(1, false, 7);
    // The masculine index has just been set to 7 and the feminine one must still be 0, although
    // both sexes of row 1 share Cape.bmp. The query does not link the two, so a caller that wants
    // equal indexes has to write twice.
    EXPECT_EQ(p.Objet_NumeroApparence(1, true), 0);
    p.Objet_NumeroApparence(1, true, 7);
    EXPECT_EQ(p.Objet_NumeroApparence(1, false), 7);
    EXPECT_EQ(p.Objet_NumeroApparence(1, true), 7);
    // A negative value and 32767, the largest a 16-bit index holds, come back as they were
    // written. The explicit int16_t on -3 gives both elements one type, which the braced list
    // needs to be deduced.
    for (int16_t v : {int16_t{-3}, std::numeric_limits<int16_t>::max()}) {
        // Only the feminine index of row 2 is written, in both passes, so the masculine one must
        // keep its loaded 0 throughout.
        p.Objet_NumeroApparence(2, true, v);
        EXPECT_EQ(p.Objet_NumeroApparence(2, true), v);
        EXPECT_EQ(p.Objet_NumeroApparence(2, false), 0);
    }
}

TEST(RequetesPersos, AppearanceFacings) {
    Requetes r(PersosDeTest);
    const ClsJeuParam& p = r.P();
    // 1 to 4 are the keys ending in H, D, B, G; 0 is an entry no key fills.
    for (int16_t d = 0; d <= 4; ++d) {
        // The X keys of [Objet_2] are 1, 2, 3, 4 and the Y keys their opposites, so the expected
        // value can be computed from the index: facing 3, key ending in B, gives 3 and -3. At 0
        // both are 0, the value of the entry that no key fills.
        EXPECT_EQ(p.Objet_ApparenceDecalageX(1, d), d) << d;
        EXPECT_EQ(p.Objet_ApparenceDecalageY(1, d), -d) << d;
    }
    // The front-drawing keys hold the inverse flag: 0 sets it, 1 clears it, no key leaves it false.
    EXPECT_FALSE(p.Objet_ApparenceAvantPlan(1, 0));
    // Facing 1 is H, and ApparenceAvantPlanH=0 therefore reads as true.
    EXPECT_TRUE(p.Objet_ApparenceAvantPlan(1, 1));
    EXPECT_FALSE(p.Objet_ApparenceAvantPlan(1, 2));
    // Facing 3 is B, whose key is 1 and reads as false. Facing 2 has no key and gives the same
    // answer, so a caller cannot tell a key of 1 from a missing one.
    EXPECT_FALSE(p.Objet_ApparenceAvantPlan(1, 3));
}

TEST(RequetesPersos, SixteenBitValuesReturnedAs32Bits) {
    Requetes r(PersosDeTest);
    const ClsJeuParam& p = r.P();
    // The file says PrixTalents for row 0 and PrixTalent for row 1; both spellings must keep
    // filling the same field.
    EXPECT_EQ(p.Objet_PrixTalents(0), 250);
    EXPECT_EQ(p.Objet_PrixTalents(1), 120);  // the key's other spelling
    // SelfResurrection=1 is held as a 16-bit true, whose bits are all set, and widening keeps the
    // sign: the result is -1, neither 1 nor 65535. Callers should compare it with 0, since a
    // comparison with 1 would miss it.
    EXPECT_EQ(p.Objet_SelfResurrection(0), -1);  // a 16-bit true
    EXPECT_EQ(p.Objet_SelfResurrection(1), 0);
}

TEST(RequetesPersos, ListsOfAnObject) {
    Requetes r(PersosDeTest);
    const ClsJeuParam& p = r.P();
    // The number in the key counts from 1 and the second argument from 0: PrixRessources(2)=3 is
    // read at index 1, and index 0, which has no key, gives 0.
    EXPECT_EQ(p.Objet_PrixRessources(2, 1), 3);
    EXPECT_EQ(p.Objet_PrixRessources(2, 0), 0);
    // Service 2 of the services file is element 0 (service 1, none, has no element).
    EXPECT_EQ(p.Objet_BonusCompetencesServices(2, 0), 6);
    // BonusResistance(1) lands at index 0 and GainRessource(3) at index 2, a shift of one. The
    // service bonus above shifts by two, key 2 to index 0, so the offset of one list must not be
    // copied to the other.
    EXPECT_FLOAT_EQ(p.Objet_BonusResistance(2, 0), 0.5f);
    EXPECT_FLOAT_EQ(p.Objet_GainRessource(2, 2), 1.5f);
}

TEST(RequetesPersos, ServicesReturnedAsTextReadBack) {
    // This test writes its own services file because it depends on exact decimal texts, which
    // other services would not give.
    Requetes r([](DossierTest& d) {
        d.Ecrire(kFichierServices,
                 "[Services]\nNombreServices=3\n"
                 "[Service_1]\nNom=Aucun\nVitesseCreation=0\nTypeMatierePremiere=-1\nQuantiteMatierePremiere=0\n"
                 "Prix=0\nCoefficient=0\nEffet=-1\nCoefExp=0\n"
                 "[Service_2]\nNom=Résurrection\nVitesseCreation=1.5\nTypeMatierePremiere=4\n"
                 "QuantiteMatierePremiere=0.25\nPrix=100.75\nCoefficient=0.5\nNomCompetence=Médecine\nEffet=15\n"
                 "CoefExp=0.1\n"
                 "[Service_3]\nNom=Primes\nVitesseCreation=0.002\nTypeMatierePremiere=-1\n"
                 "QuantiteMatierePremiere=0\nPrix=0\nCoefficient=0.1\nEffet=14\nCoefExp=0.5\n");
    }, 4);
    const ClsJeuParam& p = r.P();
    EXPECT_EQ(p.Service_Nom(1), "Résurrection");
    // The speed, raw material, quantity, experience coefficient and effect of a service come back
    // as text, which callers turn into numbers with ostra::Val. The point stays the decimal
    // separator, and no trailing zeros are added.
    EXPECT_EQ(p.Service_VitesseCreation(1), "1.5");
    EXPECT_EQ(ostra::Val(p.Service_VitesseCreation(1)), 1.5);
    // A raw material of -1 keeps its sign in the text; it is neither blanked nor turned into 0.
    EXPECT_EQ(p.Service_MatierePremiere(0), "-1");
    EXPECT_EQ(p.Service_MatierePremiere(1), "4");
    EXPECT_EQ(p.Service_QuantiteMatierePremiere(1), "0.25");
    EXPECT_EQ(p.Service_CoefExp(1), "0.1");
    // The text must be the short "0.1", not a float widened to double: that would read
    // 0.10000000149..., and this exact comparison with the double 0.1 would fail.
    EXPECT_EQ(ostra::Val(p.Service_CoefExp(1)), 0.1);
    EXPECT_EQ(p.Service_Effet(2), "14");
    // The price is a number, not text. 100.75 is exact in binary, so plain equality is enough; the
    // coefficient 0.1 is not exact and is compared as a float.
    EXPECT_EQ(p.Service_Prix(1), 100.75);
    EXPECT_FLOAT_EQ(p.Service_Coefficient(2), 0.1f);
    EXPECT_EQ(p.Service_NomCompetence(1), "Médecine");
}

// Each form is read from its own field. A form missing from the file gives an empty text, never
// one built from another form.
TEST(RequetesPersos, TheFourNameFormsOfARace) {
    Requetes r(PersosDeTest);
    const ClsJeuParam& p = r.P();
    struct Cas {
        int16_t race;
        bool feminin, pluriel;
        const char* nom;
    };
    // Row 1 has NomMPluriel=Nains but no feminine plural, so asking for it gives "" and not Nains.
    // Row 3 has a feminine singular, Ogresse, and its masculine plural is empty too: no ending is
    // added to Ogre. The negative rows go down to the smallest 16-bit value.
    for (const Cas& c : {Cas{0, false, false, "Humain"}, Cas{0, true, false, "Humaine"}, Cas{0, false, true, "Humains"},
                         Cas{0, true, true, "Humaines"}, Cas{1, false, true, "Nains"}, Cas{1, true, true, ""},
                         Cas{3, true, false, "Ogresse"}, Cas{3, false, true, ""},
                         // A negative row is no race, whatever the form: nothing is read.
                         Cas{-1, false, false, ""}, Cas{-1, true, true, ""},
                         Cas{std::numeric_limits<int16_t>::min(), true, false, ""}}) {
        // The row and the two flags are added to the message because several cases share a row and
        // differ only by form.
        EXPECT_EQ(p.Race_Nom(c.race, c.feminin, c.pluriel), c.nom) << c.race << c.feminin << c.pluriel;
    }
    // Arguments left out must mean masculine and singular, and a lone flag is the sex, not the
    // plural.
    EXPECT_EQ(p.Race_Nom(0), p.Race_Nom(0, false, false));
    EXPECT_EQ(p.Race_Nom(0, true), p.Race_Nom(0, true, false));
}

// A name that is not found gives 0, which is also the row of the first race. The result alone does
// not tell Humain from a miss; a caller that cares has to compare the name with Race_Nom(0).
TEST(RequetesPersos, ARaceIsFoundByItsMasculineSingularName) {
    Requetes r(PersosDeTest);
    const ClsJeuParam& p = r.P();
    struct Cas {
        const char* nom;
        int16_t race;
    };
    // Loup is at rows 2 and 4, and 2 is returned. The comparison is exact: a trailing space or a
    // lower-case letter is enough to miss, and the empty text matches no race here. Ogresse shows
    // the trap: it exists as a feminine form, at row 3, yet the answer is 0.
    for (const Cas& c : {Cas{"Humain", 0}, Cas{"Nain", 1}, Cas{"Ogre", 3},
                         Cas{"Ogresse", 0},   // the feminine name is not searched
                         Cas{"Nains", 0},     // nor the plural
                         Cas{"Loup", 2},      // two races share it: the lower row
                         Cas{"loup", 0},      // letter case counts
                         Cas{"Loup ", 0}, Cas{"", 0}, Cas{"Dragon", 0}}) {
        EXPECT_EQ(p.Race_Indice(c.nom), c.race) << c.nom;
    }
}

TEST(RequetesPersos, PerSexVariantsOfARace) {
    Requetes r(PersosDeTest);
    const ClsJeuParam& p = r.P();
    // Left out, Feminin is false: the masculine variant.
    EXPECT_TRUE(p.Race_RestrictionSexe(0));
    EXPECT_FALSE(p.Race_RestrictionSexe(0, true));
    // Row 2 is the mirror case, with only RestrictionFeminin, which proves that the two flags are
    // held apart.
    EXPECT_FALSE(p.Race_RestrictionSexe(2));
    EXPECT_TRUE(p.Race_RestrictionSexe(2, true));
    // The doubled backslash is C++ escaping; the stored path has one, as in the raw text of
    // kRaces.
    EXPECT_EQ(p.Race_CheminApparence(0), "Humains\\Hommes");
    EXPECT_EQ(p.Race_CheminApparence(0, true), "Humains\\Femmes");
    EXPECT_EQ(p.Race_DefinirNombreCategoriesApparences(0), 2);
    // DossiersCategoriesM(1) and DossiersCategoriesF(1) fill index 0 of each sex's list.
    // DossiersCategories(2), without a letter, fills index 1 of both, hence Yeux twice below.
    EXPECT_EQ(p.Race_DefinirDossiersCategories(0, 0), "Cheveux");
    EXPECT_EQ(p.Race_DefinirDossiersCategories(0, 0, true), "Coiffes");
    EXPECT_EQ(p.Race_DefinirDossiersCategories(0, 1), "Yeux");
    EXPECT_EQ(p.Race_DefinirDossiersCategories(0, 1, true), "Yeux");
}

TEST(RequetesPersos, ARacesOwnObjectsStartAt1) {
    Requetes r(PersosDeTest);
    const ClsJeuParam& p = r.P();
    // ASSERT stops the test here if the count is wrong, since the reads that follow would then go
    // past the list and be refused.
    ASSERT_EQ(p.Race_NombreObjetsRace(0), 2);
    // Two shifts meet here. The position counts from 1, as in the file, but the result is a row
    // counted from 0: Objet(1)=3 names [Objet_3], which is row 2, and Objet(2)=1 gives row 0.
    EXPECT_EQ(p.Race_ObjetRace(0, 1), 2);
    EXPECT_EQ(p.Race_ObjetRace(0, 2), 0);
    // The talent list holds the same objects, counted from 0.
    EXPECT_EQ(p.Race_NombreObjets(0), 2);
    // Same list through the other query: position 0 here is position 1 above. Mixing the two
    // conventions gives a neighbouring object or a refusal at the end of the list.
    EXPECT_EQ(p.Race_Objet(0, 0), 2);
    EXPECT_EQ(p.Race_Objet(0, 1), 0);
    EXPECT_EQ(p.Race_NombreObjetsRace(1), 0);  // no "Objet" line
}

TEST(RequetesPersos, AStatusValueForAResistance) {
    Requetes r([](DossierTest& d) {
        // Resistances and statuses share one file. The status sets Resistance(2) only, so index 1
        // is 0.5 and index 0 falls back on Defaut=1.
        d.Ecrire(kFichierResistances, "[Resistances]\nDefaut=1\nMinimum=0\nMaximum=2\n[Resistance_1]\nNom=Physique\n"
                                      "NomComplet=Résistance physique\nAttaque=Coup\nAbreviation=Phy\n"
                                      "[Resistance_2]\nNom=Feu\n[Statuts]\n[Statut_1]\nNom=Ignifugé\nResistance(2)=0.5\n");
        // The object and race files exist but hold only a comment line, so neither table brings a
        // row of its own into this test.
        d.Ecrire(kFichierObjets, "; aucun objet\n");
        d.Ecrire(kFichierRaces, "; aucune race\n");
    }, 4);
    const ClsJeuParam& p = r.P();
    EXPECT_EQ(p.Resistance_Nom(0), "Physique");
    EXPECT_EQ(p.Resistance_NomComplet(0), "Résistance physique");
    EXPECT_EQ(p.Resistance_Attaque(0), "Coup");
    EXPECT_EQ(p.Resistance_Abreviation(0), "Phy");
    EXPECT_EQ(p.Statut_Nom(0), "Ignifugé");
    EXPECT_FLOAT_EQ(p.Statut_Resistance(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(p.Statut_Resistance(0, 0), 1.0f);  // the default, as stored
}

// A row or second index outside its table or list: assertion in a debug build, a blank value in a
// release build. Never a read outside.
TEST(RequetesPersos, OutsideTheTableOrTheList) {
    // In this style the child process of a death test starts the program again and reruns the test
    // up to the failing statement, instead of forking in the middle of it. It is slower but does
    // not depend on what other threads were doing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Requetes r(PersosDeTest);
    const ClsJeuParam& p = r.P();
    // The smallest 32-bit value matters for a position counted from 1: subtracting 1 before the
    // bounds check would overflow, so the check has to come first.
    const int32_t minimum = std::numeric_limits<int32_t>::min();
    struct Cas {
        const char* nom;
        // The read is wrapped in a function so that it happens inside the check below. Made while
        // the table is being built, it would trip the assertion of a debug build too early. It
        // returns true when the value is blank.
        std::function<bool()> blanc;
    };
    // The cases sit just past a bound: three objects make row 3 the first one outside, and a count
    // such as NombreTresors is itself the first invalid index. Race_ObjetRace is tried at 0 and 3,
    // either side of its valid 1 to 2. Its blank 0 is also a real object row, so a release build
    // gives no sign of the mistake. The lambdas capture by reference, and p and minimum outlive
    // the vector.
    const std::vector<Cas> cas = {
        {"Objet_Unique(-2)", [&] { return !p.Objet_Unique(-2); }},
        {"Objet_NumeroApparence(3, faux)", [&] { return p.Objet_NumeroApparence(3, false) == 0; }},
        {"Objet_ChangerApparence(-1)", [&] { return !p.Objet_ChangerApparence(-1); }},
        {"Objet_GainRessource(0, NombreRessources)", [&] { return p.Objet_GainRessource(0, p.NombreRessources) == 0.0f; }},
        {"Race_Nom(5)", [&] { return p.Race_Nom(5).empty(); }},
        {"Race_ObjetRace(0, 0)", [&] { return p.Race_ObjetRace(0, 0) == 0; }},
        {"Race_ObjetRace(0, 3)", [&] { return p.Race_ObjetRace(0, 3) == 0; }},
        {"Race_ObjetRace(0, minimum)", [&] { return p.Race_ObjetRace(0, minimum) == 0; }},
        {"Race_Objet(0, 2)", [&] { return p.Race_Objet(0, 2) == 0; }},
        {"Race_DefinirDossiersCategories(0, 2)", [&] { return p.Race_DefinirDossiersCategories(0, 2).empty(); }},
        {"Race_Resistances(0, NombreResistances)",
         [&] { return p.Race_Resistances(0, p.NombreResistances) == 0.0f; }},
        {"Bestiaire_Ordre_Alpha(0) avant la dérivation", [&] { return p.Bestiaire_Ordre_Alpha(0) == 0; }},
        {"Statut_Resistance(0, NombreResistances)", [&] { return p.Statut_Resistance(0, p.NombreResistances) == 0.0f; }},
        {"Tresor_Nom(NombreTresors)", [&] { return p.Tresor_Nom(p.NombreTresors).empty(); }},
        {"Service_Prix(NombreServices)", [&] { return p.Service_Prix(p.NombreServices) == 0.0; }},
        {"Decor_Nom(-1)", [&] { return p.Decor_Nom(-1).empty(); }},
        {"Effet_DureeEtape(NombreEffets)", [&] { return p.Effet_DureeEtape(p.NombreEffets) == 0.0; }},
        {"Resistance_Nom(-1)", [&] { return p.Resistance_Nom(-1).empty(); }},
    };
    for (const auto& c : cas) {
        // The case's name is added to the message, since the failing line is the same for the
        // whole table.
        OSTRA_EXPECT_REFUS(c.blanc(), "outside") << c.nom;
    }
}
