// The object-type table: every key, the defaults of new objects, the reference forms, the keys read
// only under a game setting, the keys that act on other tables, and the object queries.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "RefusTest.h"
#include "Regles.h"
#include "config/TablesDonnees.h"

namespace {

// Opens the table and then object 1, so keys appended after it land in row 0. Reading it again
// reopens that row without resetting it, which lets a test send several texts to the same object.
const char* const kEntete = "[Objets]\n[Objet_1]\n";

}  // namespace

// Every simple key fills its own field with its own conversion.
TEST(Objets, EveryKeyFillsItsField) {
    // Every simple key once, each with a value of its own: texts name their key, flags alternate,
    // numbers k.5 round half to even (k.25 for reals), references n designate item n - 1 (a bestiary
    // number is kept as written).
    Regles r;
    // The text is a raw string, so its spacing is part of the test: the blanks on both sides of 12
    // in the Categorie line must survive editing, or the check that surrounding spaces are
    // tolerated is lost.
    r.Lire(R"([Objets]
[Objet_1]
Nom=nom écrit
Image=image écrit
CheminImage=cheminimage écrit
NomPluriel=nompluriel écrit
Description=description écrit
Secret=0
Unique=1
Indestructible=0
Inseparable=1
Superposable=10.5
Empereur=1
Categorie= 12 
Competence=14
Epoque=14.5
DureeFabrication=15.5
CoefXPFabrication=16.25
PrixVente=17.5
BonusVie=18.5
BonusEnergie=19.5
BonusMagie=20.5
BonusMoral=21.5
BonusAttaque=22.5
BonusPorteeAttaque=23.5
LanceProjectile=25
ProjectileSupplementaire=25.25
EffetAttaque=27
AttaqueResistance=28
SurfaceAttaque=28.5
AttaqueAutomatique=1
AttaqueCauseEffet=31
BonusDefense=31.5
BonusDeplacement=32.25
BonusVitesse=33.25
BonusVitalite=34.25
BonusArmure=35.5
BonusMaxRessources=36.5
BonusVitesseRegenerationVie=37.25
BonusVitesseRegenerationEnergie=38.25
BonusVitesseRegenerationMagie=39.25
BonusVitesseRegenerationMoral=40.25
PerteVie=41.25
PerteEnergie=42.25
PerteMagie=43.25
PerteMoral=44.25
PerteArgent=45.5
PerteRessourceIndice=47
PerteRessourceQuantite=47.25
Poison=48.25
ApparencePerso=49.5
NumeroApparenceM=50.5
NumeroApparenceF=51.5
ChangerApparencePerso=0
Utilisable=1
UtilisationUnique=0
UtilisationMort=1
PorteeUtilisation=56.5
Experience=57.25
Invocation=59
InvocationIA_Fichier=invocationia_fichier écrit
Quantite=60.25
QuantiteMax=61.25
GainVie=62.25
GainEnergie=63.25
GainMagie=64.25
GainMoral=65.25
GainArgent=66.25
Impot=1
Resurrection=68.5
Berserk=69.5
SelfResurrection=0
CreerObjet=72
CreerObjetAllie=73
CreerObjetEnnemi=74
Duree=74.5
DureeRecharge=75.5
DureeRechargeAttaque=76.5
RechargesMultiples=77.25
EffetAnnuleRestaureObjet=0
EffetAnnulationImpossible=1
UtilisationAutomatique=0
Monture=1
Volant=0
PrixTalents=83.5
)");
    // The reference is taken once and used for the checks below. The row count is asserted first,
    // because the getters refuse a row outside the table.
    const ClsJeuParam& p = r.P();
    ASSERT_EQ(p.NombreObjets, 1);
    EXPECT_EQ(p.Objet_Nom(0), "nom écrit");
    EXPECT_EQ(p.Objet_Image(0), "image écrit");
    EXPECT_EQ(p.Objet_CheminImage(0), "cheminimage écrit");
    EXPECT_EQ(p.Objet_NomPluriel(0), "nompluriel écrit");
    EXPECT_EQ(p.Objet_Description(0), "description écrit");
    EXPECT_EQ(p.Objet_Secret(0), false);
    EXPECT_EQ(p.Objet_Indestructible(0), false);
    EXPECT_EQ(p.Objet_Inseparable(0), true);
    EXPECT_EQ(p.Objet_Superposable(0), 10);
    EXPECT_EQ(p.Objet_Empereur(0), true);
    // A category is a plain number, not a reference: 12 stays 12, whereas Competence=14 on the
    // next line becomes index 13.
    EXPECT_EQ(p.Objet_Categorie(0), 12);
    EXPECT_EQ(p.Objet_Competence(0), 13);
    EXPECT_EQ(p.Objet_Epoque(0), 14);
    // Half to even shows best in neighbours: 14.5 for the era goes down to 14, and 15.5 here goes
    // up to 16. Rounding halves upwards would have given 15 and 16.
    EXPECT_EQ(p.Objet_DureeFabrication(0), 16);
    // The quarters used for real values are exact in binary, so plain equality works here and no
    // tolerance is needed.
    EXPECT_EQ(p.Objet_CoefXPFabrication(0), 16.25f);
    EXPECT_EQ(p.Objet_PrixVente(0), 18);
    EXPECT_EQ(p.Objet_BonusVie(0), 18);
    EXPECT_EQ(p.Objet_BonusEnergie(0), 20);
    EXPECT_EQ(p.Objet_BonusMagie(0), 20);
    EXPECT_EQ(p.Objet_BonusMoral(0), 22);
    EXPECT_EQ(p.Objet_BonusAttaque(0), 22);
    EXPECT_EQ(p.Objet_BonusPorteeAttaque(0), 24);
    // Read as a reference, 25 giving 24. The value arrives only while the fixture's projectile
    // setting is on; with it off the key is ignored and the field stays 0.
    EXPECT_EQ(p.Objet_LanceProjectile(0), 24);
    EXPECT_EQ(p.Objet_ProjectileSupplementaire(0), 25.25f);
    EXPECT_EQ(p.Objet_EffetAttaque(0), 26);
    EXPECT_EQ(p.Objet_AttaqueResistance(0), 27);
    EXPECT_EQ(p.Objet_SurfaceAttaque(0), 28);
    EXPECT_EQ(p.Objet_AttaqueAutomatique(0), true);
    EXPECT_EQ(p.Objet_AttaqueCauseEffet(0), 30);
    EXPECT_EQ(p.Objet_BonusDefense(0), 32);
    EXPECT_EQ(p.Objet_BonusDeplacement(0), 32.25f);
    EXPECT_EQ(p.Objet_BonusVitesse(0), 33.25f);
    EXPECT_EQ(p.Objet_BonusVitalite(0), 34.25f);
    EXPECT_EQ(p.Objet_BonusArmure(0), 36);
    EXPECT_EQ(p.Objet_BonusMaxRessources(0), 36);
    EXPECT_EQ(p.Objet_BonusVitesseRegenerationVie(0), 37.25f);
    EXPECT_EQ(p.Objet_BonusVitesseRegenerationEnergie(0), 38.25f);
    EXPECT_EQ(p.Objet_BonusVitesseRegenerationMagie(0), 39.25f);
    EXPECT_EQ(p.Objet_BonusVitesseRegenerationMoral(0), 40.25f);
    EXPECT_EQ(p.Objet_PerteVie(0), 41.25);
    EXPECT_EQ(p.Objet_PerteEnergie(0), 42.25);
    EXPECT_EQ(p.Objet_PerteMagie(0), 43.25);
    EXPECT_EQ(p.Objet_PerteMoral(0), 44.25);
    EXPECT_EQ(p.Objet_PerteArgent(0), 46);
    // The two keys of this pair convert differently: the resource is a reference, 47 giving index
    // 46, while the quantity below is a real and keeps 47.25.
    EXPECT_EQ(p.Objet_PerteRessourceIndice(0), 46);
    EXPECT_EQ(p.Objet_PerteRessourceQuantite(0), 47.25f);
    EXPECT_EQ(p.Objet_Poison(0), 48.25f);
    EXPECT_EQ(p.Objet_ApparencePerso(0), 50);
    EXPECT_EQ(p.Objet_ChangerApparencePerso(0), false);
    EXPECT_EQ(p.Objet_Utilisable(0), true);
    EXPECT_EQ(p.Objet_UtilisationUnique(0), false);
    EXPECT_EQ(p.Objet_UtilisationMort(0), true);
    EXPECT_EQ(p.Objet_PorteeUtilisation(0), 56);
    EXPECT_EQ(p.Objet_Experience(0), 57.25);
    EXPECT_EQ(p.Objet_Invocation(0), 58);
    EXPECT_EQ(p.Objet_InvocationIA_Fichier(0), "invocationia_fichier écrit");
    EXPECT_EQ(p.Objet_Quantite(0), 60.25f);
    EXPECT_EQ(p.Objet_QuantiteMax(0), 61.25f);
    EXPECT_EQ(p.Objet_GainVie(0), 62.25);
    EXPECT_EQ(p.Objet_GainEnergie(0), 63.25);
    EXPECT_EQ(p.Objet_GainMagie(0), 64.25);
    EXPECT_EQ(p.Objet_GainMoral(0), 65.25);
    EXPECT_EQ(p.Objet_GainArgent(0), 66.25f);
    EXPECT_EQ(p.Objet_Impot(0), true);
    EXPECT_EQ(p.Objet_Resurrection(0), 68);
    EXPECT_EQ(p.Objet_Berserk(0), 70);
    EXPECT_EQ(p.Objet_SelfResurrection(0), 0);
    // The table holds a single object, yet 72 is accepted and stored as 71. A plain positive
    // number is not compared with the current table size, so a file may name an object it defines
    // further down.
    EXPECT_EQ(p.Objet_CreerObjet(0), 71);
    EXPECT_EQ(p.Objet_CreerObjetAllie(0), 72);
    EXPECT_EQ(p.Objet_CreerObjetEnnemi(0), 73);
    EXPECT_EQ(p.Objet_Duree(0), 74);
    EXPECT_EQ(p.Objet_DureeRecharge(0), 76);
    EXPECT_EQ(p.Objet_DureeRechargeAttaque(0), 76);
    EXPECT_EQ(p.Objet_RechargesMultiples(0), 77.25f);
    EXPECT_EQ(p.Objet_EffetAnnuleRestaureObjet(0), false);
    EXPECT_EQ(p.Objet_EffetAnnulationImpossible(0), true);
    EXPECT_EQ(p.Objet_UtilisationAutomatique(0), false);
    EXPECT_EQ(p.Objet_Monture(0), true);
    EXPECT_EQ(p.Objet_Volant(0), false);
    EXPECT_EQ(p.Objet_PrixTalents(0), 84);
    // Fields without a getter of their own.
    EXPECT_TRUE(p.Objet_Unique(0));
    // The second argument chooses the sex: false returns the value of the M key, 50.5 rounded to
    // 50, and true that of the F key, 51.5 rounded to 52.
    EXPECT_EQ(p.Objet_NumeroApparence(0, false), 50);
    EXPECT_EQ(p.Objet_NumeroApparence(0, true), 52);
    // Nothing else was touched.
    EXPECT_EQ(p.NombreRaces, 0);
}

// Covers keys that do not map one to one to a field: aliases, keys filling both sexes at once,
// numbered lists, facings, inverted flags and folder registration. Several results depend on the
// order of the lines, so keep that order when adding keys.
TEST(Objets, HandWrittenKeysFillTheirFields) {
    Regles r;
    r.Lire(std::string(kEntete) +
           "NomEffet=empoisonné\nNomEffetF=empoisonnée\n"
           "FichierApparence=Casque.bmp\nFichierApparenceM=CasqueM.bmp\n"
           "NumeroApparenceM=3\nNumeroApparenceF=4\n"
           "PrixTalent=250\n"
           "PrixRessources(1)=2\nPrixRessources(3)=4.5\n"
           "BonusCompetencesSpeciales(4)=7\nBonusCompetencesRessources(2)=1\n"
           "BonusCompetencesServices(2)=3\nBonusCompetencesServices(3)=5\n"
           "BonusCompetencesObjets(6)=2\nBonusResistance(2)=0.25\nGainRessource(3)=1.5\n"
           "ApparenceDecalageXH=1\nApparenceDecalageXD=2\nApparenceDecalageXB=3\nApparenceDecalageXG=4\n"
           "ApparenceDecalageYH=-1\nApparenceDecalageYG=-4\n"
           "ApparenceAvantPlanH=1\nApparenceAvantPlanD=0\nApparenceAvantPlanG=0\n"
           "CheminApparence=Objets\nCheminApparence=.\\Mods\\Armes\n"
           "Superposable=5\nCategorie= 3\n");
    const ClsJeuParam& p = r.P();
    // NomEffet fills both forms and NomEffetF, coming after it, replaces the feminine one only.
    // The comparison on the next line pins the default argument to the masculine.
    EXPECT_EQ(p.Objet_NomEffet(0), "empoisonné");
    EXPECT_EQ(p.Objet_NomEffet(0), p.Objet_NomEffet(0, false));
    EXPECT_EQ(p.Objet_NomEffet(0, true), "empoisonnée");
    // The key without a suffix sets both sexes to Casque.bmp, then the M key overwrites the
    // masculine. With the two lines swapped, both sexes would read Casque.bmp.
    EXPECT_EQ(p.Objet_FichierApparence(0, false), "CasqueM.bmp");
    EXPECT_EQ(p.Objet_FichierApparence(0, true), "Casque.bmp");
    EXPECT_EQ(p.Objet_NumeroApparence(0, false), 3);
    EXPECT_EQ(p.Objet_NumeroApparence(0, true), 4);
    // Written in the file as PrixTalent, without the final s; both spellings reach the same field.
    EXPECT_EQ(p.Objet_PrixTalents(0), 250);
    // List keys count from 1 and getters from 0: PrixRessources(1) is element 0 and
    // PrixRessources(3) is element 2. Element 1 was not written and reads 0.
    EXPECT_EQ(p.Objet_PrixRessources(0, 0), 2);
    EXPECT_EQ(p.Objet_PrixRessources(0, 1), 0);
    EXPECT_EQ(p.Objet_PrixRessources(0, 2), 4);  // 4.5 rounds half to even
    EXPECT_EQ(p.Objet_BonusCompetencesSpeciales(0, 3), 7);
    EXPECT_EQ(p.Objet_BonusCompetencesRessources(0, 1), 1);
    // Service s fills element s - 2: service 1 (none) has no skill.
    EXPECT_EQ(p.Objet_BonusCompetencesServices(0, 0), 3);
    EXPECT_EQ(p.Objet_BonusCompetencesServices(0, 1), 5);
    EXPECT_EQ(p.Objet_BonusCompetencesObjets(0, 5), 2);
    EXPECT_FLOAT_EQ(p.Objet_BonusResistance(0, 1), 0.25f);
    EXPECT_FLOAT_EQ(p.Objet_GainRessource(0, 2), 1.5f);
    // Fixes the numbering of the facings: H is 1, D is 2, B is 3 and G is 4. Each offset in the
    // text equals its facing number, so two swapped keys would show up here.
    for (int16_t d = 1; d <= 4; ++d) EXPECT_EQ(p.Objet_ApparenceDecalageX(0, d), d);
    EXPECT_EQ(p.Objet_ApparenceDecalageX(0, 0), 0);  // no key fills facing 0
    EXPECT_EQ(p.Objet_ApparenceDecalageY(0, 1), -1);
    EXPECT_EQ(p.Objet_ApparenceDecalageY(0, 4), -4);
    // Inverted flags: 0 draws in front.
    EXPECT_FALSE(p.Objet_ApparenceAvantPlan(0, 1));
    // Written as 0, and the stored flag is the opposite, hence true; the H key written as 1 gives
    // false just above.
    EXPECT_TRUE(p.Objet_ApparenceAvantPlan(0, 2));
    // The text has no ApparenceAvantPlanB line. An untouched flag reads false, which is not the
    // same as writing 0, since that gives true.
    EXPECT_FALSE(p.Objet_ApparenceAvantPlan(0, 3));
    EXPECT_TRUE(p.Objet_ApparenceAvantPlan(0, 4));
    // Appearance folders go to the appearance catalogue as written; nothing to the sheet catalogue.
    EXPECT_EQ(r.apparences.ajoutes, (std::vector<std::string>{"Objets", ".\\Mods\\Armes"}));
    // The two catalogues are separate recipients: an object's CheminApparence reaches the
    // appearance one, even when the path starts with a dot.
    EXPECT_TRUE(r.persos.ajoutes.empty());
    // These two keys come after the folder lines, so they also show that registering a folder does
    // not stop the reading of the object.
    EXPECT_EQ(p.Objet_Superposable(0), 5);
    EXPECT_EQ(p.Objet_Categorie(0), 3);
}

// A key ending in the active language code writes the same field as the plain key, so whichever
// line comes last wins. A suffix for another language is passed over without an error.
TEST(Objets, SuffixedNamesFollowTheLanguageAndTheLastLine) {
    Regles r;
    r.Lire(std::string(kEntete) + "Nom=Épée\nNomEN=Sword\nDescriptionEN=Sharp\nDescription=Tranchante\n"
                                  "NomDE=Schwert\nNomEffetEN=poisoned\nImageEN=Autre\n",
           "EN");
    const ClsJeuParam& p = r.P();
    // NomEN replaces Nom because it comes later. NomDE comes later still and would win if it were
    // read, so this also proves that other languages are skipped.
    EXPECT_EQ(p.Objet_Nom(0), "Sword");
    // Here the plain key follows the EN one and takes the field back: the language suffix has no
    // priority of its own.
    EXPECT_EQ(p.Objet_Description(0), "Tranchante");
    // The suffixed key without F fills both sexes, like its plain form, so the feminine reads it
    // too.
    EXPECT_EQ(p.Objet_NomEffet(0, true), "poisoned");
    EXPECT_EQ(p.Objet_Image(0), "");  // Image takes no suffix
}

// Separates two ways a row can appear: named by its own header, which sets the defaults, or
// created only because a later number was opened, which leaves it blank. Both kinds have usable
// lists.
TEST(Objets, NewObjectsGetTheirListsAndDefaults) {
    Regles r;
    r.Lire("[Objet_+]\n[Objet_+]\n[Objet_+]\n");
    ClsJeuParam& p = r.P();
    ASSERT_EQ(p.NombreObjets, 3);
    for (int16_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(p.Objet_CoefXPFabrication(i), 1.0f);
        // The default for these references is -1 because 0 is a valid index: a zero would point at
        // the first row. Competence, checked below, starts at 0 instead.
        EXPECT_EQ(p.Objet_Invocation(i), -1);
        EXPECT_EQ(p.Objet_CreerObjet(i), -1);
        EXPECT_EQ(p.Objet_CreerObjetAllie(i), -1);
        EXPECT_EQ(p.Objet_CreerObjetEnnemi(i), -1);
        EXPECT_EQ(p.Objet_AttaqueCauseEffet(i), -1);
        EXPECT_EQ(p.Objet_AttaqueResistance(i), -1);
        EXPECT_EQ(p.Objet_Competence(i), 0);
        EXPECT_EQ(p.Objet_PrixRessources(i, 2), 0);
        EXPECT_EQ(p.Objet_BonusCompetencesServices(i, 1), 0);  // 3 services: 2 elements
        EXPECT_EQ(p.Objet_BonusResistance(i, 1), 0.0f);
    }
    // A header past the end makes the count its number; only the object named gets the defaults.
    r.Lire("[Objet_6]\nNom=Sixième\n");
    // Three objects exist when item 6 is opened, so the count jumps from 3 to 6. Row 5 is the one
    // named, and rows 3 and 4 are the blank ones checked below.
    EXPECT_EQ(p.NombreObjets, 6);
    EXPECT_EQ(p.Objet_Invocation(5), -1);
    EXPECT_EQ(p.Objet_Nom(5), "Sixième");
    EXPECT_EQ(p.Objet_Invocation(3), 0);
    EXPECT_EQ(p.Objet_CoefXPFabrication(4), 0.0f);
    // ... but an object skipped over still has its lists, and its list keys work.
    r.Lire("[Objet_4]\nPrixRessources(3)=2\n");
    EXPECT_EQ(p.Objet_PrixRessources(3, 2), 2);
}

// Tells apart the three ways a signed reference is resolved. The rows are chosen so that the
// current row, the last row and the plain number lead to different results; changing the number of
// objects changes most of the expected values.
TEST(Objets, ReferencesFollowTheirForms) {
    Regles r;
    std::string texte;
    // Object 8 is still the current one when the loop ends, so the keys appended next belong to it
    // without another header.
    for (int i = 1; i <= 8; ++i) texte += "[Objet_+]\n";
    // Object 8 (index 7): relative to the current object, to the table, last-only.
    texte += "CreerObjet=+1\nCreerObjetAllie=+\nCreerObjetEnnemi=-2\nAttaqueCauseEffet=+\n"
             "EffetAttaque=+\nInvocation=3\nAttaqueResistance=0\nCompetence=1\nPerteRessourceIndice=2\n";
    // In object 2 the current row and the last row are far apart, which shows what a sign is
    // relative to. In object 8 they are the same row.
    texte += "[Objet_2]\nCreerObjet=-\nAttaqueCauseEffet=-1\nEffetAttaque=+2\nInvocation=+\n";
    texte += "[Objet_3]\nEffetAttaque=-\nCreerObjet=+3\n";
    r.Lire(texte);
    const ClsJeuParam& p = r.P();
    // Counted from the current row: 7 + 1 = 8, one past the eight objects present. The result is
    // accepted, so an object can refer to one that is not read yet.
    EXPECT_EQ(p.Objet_CreerObjet(7), 8);  // the next object of the file
    EXPECT_EQ(p.Objet_CreerObjetAllie(7), 7);
    EXPECT_EQ(p.Objet_CreerObjetEnnemi(7), 5);
    EXPECT_EQ(p.Objet_AttaqueCauseEffet(7), 7);  // itself, the last object
    EXPECT_EQ(p.Objet_EffetAttaque(7), 3);       // 4 effects
    // A plain 3 becomes index 2 although no race has been read, whereas a lone plus in the same
    // state gives -1, as row 1 shows below.
    EXPECT_EQ(p.Objet_Invocation(7), 2);
    // Writing 0 is the way to say none: 0 - 1 gives -1, which is also the default.
    EXPECT_EQ(p.Objet_AttaqueResistance(7), -1);
    EXPECT_EQ(p.Objet_Competence(7), 0);
    EXPECT_EQ(p.Objet_PerteRessourceIndice(7), 1);
    EXPECT_EQ(p.Objet_CreerObjet(1), 7);  // "-" alone is the last object too
    // Counted from the last object, not from the current one: 7 - 1 = 6. Starting from row 1 it
    // would have given 0.
    EXPECT_EQ(p.Objet_AttaqueCauseEffet(1), 6);
    EXPECT_EQ(p.Objet_EffetAttaque(1), 1);  // last-only: "+2" is effect 2
    EXPECT_EQ(p.Objet_Invocation(1), -1);   // no race yet
    // This kind of reference accepts a lone plus as the last effect, but a lone minus gives -1,
    // unlike CreerObjet, where it means the last object.
    EXPECT_EQ(p.Objet_EffetAttaque(2), -1);
    // Counted from the current row again: object 3 is row 2, and 2 + 3 = 5.
    EXPECT_EQ(p.Objet_CreerObjet(2), 5);
}

// The settings are consulted while lines are read, so a key whose setting is off leaves its field
// as it was. The blocks also cover a bad value with the setting on, and settings or catalogues
// that were not supplied.
TEST(Objets, KeysUnderASettingAreReadOnlyWithIt) {
    const std::string texte = std::string(kEntete) + "LanceProjectile=-3\nDureeRecharge=12\nDureeRechargeAttaque=3\n";
    {
        Regles r;
        r.projectiles = false;
        r.recharge = false;
        r.Lire(texte);  // ignored entirely: the bad value is not even read
        EXPECT_EQ(r.P().Objet_LanceProjectile(0), 0);
        EXPECT_EQ(r.P().Objet_DureeRecharge(0), 0);
        // The attack recharge is not tied to the recharge setting, so it is stored even here.
        EXPECT_EQ(r.P().Objet_DureeRechargeAttaque(0), 3);
    }
    {
        Regles r;
        r.recharge = false;
        // The two races are created first because the plus designates the last race. With a single
        // object in the table, the expected 1 can only come from the second race.
        r.Lire("[Race_+]\n[Race_+]\n" + std::string(kEntete) + "LanceProjectile=+\nDureeRecharge=12\n");
        EXPECT_EQ(r.P().Objet_LanceProjectile(0), 1);
        EXPECT_EQ(r.P().Objet_DureeRecharge(0), 0);
        // Both settings are flipped on the same fixture between two reads, which shows they are
        // not fixed when the tables are built.
        r.projectiles = false;
        r.recharge = true;
        r.Lire(std::string(kEntete) + "LanceProjectile=1\nDureeRecharge=12\n");
        // The second text says LanceProjectile=1, which would store 0. The former 1 remains
        // because the key is now ignored.
        EXPECT_EQ(r.P().Objet_LanceProjectile(0), 1);
        EXPECT_EQ(r.P().Objet_DureeRecharge(0), 12);
    }
    {
        Regles r;
        r.projectiles = true;
        r.Refuser(std::string(kEntete) + "LanceProjectile=-3\n", "LanceProjectile=-3");
    }
    {
        // A start-up that forgot to give the settings is told so.
        Regles r;
        // Removes the setting functions altogether. This is a start-up mistake rather than a bad
        // data line, so a std::logic_error is expected instead of a refusal naming the line.
        r.P().Definir_ReglagesObjets({});
        EXPECT_THROW(r.Lire(std::string(kEntete) + "DureeRecharge=1\n"), std::logic_error);
        r.P().Definir_DossiersImages(nullptr, nullptr);
        EXPECT_THROW(r.Lire(std::string(kEntete) + "CheminApparence=Objets\n"), std::logic_error);
    }
}

// Each line is wrong for its own reason: an index outside a list, a missing index, text where a
// number is due, or a reference that lands nowhere. List sizes come from the fixture: 3 resources,
// 2 resistances, 4 special skills, 3 services and 6 object skills.
TEST(Objets, LinesOutsideTheListsAreRefused) {
    Regles r;
    r.Lire(kEntete);
    // Service bonuses accept 2 and 3 only, so both 1 and 4 are tried. CreerObjet=-5 counts back
    // from row 0 and falls below the table, and TresorRace=3 names a race although none has been
    // read.
    for (const char* ligne : {"BonusCompetencesServices(1)=3", "BonusCompetencesServices(4)=3", "PrixRessources(4)=1",
                              "PrixRessources=1", "BonusResistance(3)=1", "BonusCompetencesSpeciales(5)=1",
                              "BonusCompetencesObjets(7)=1", "GainRessource(0)=1", "Categorie=trois",
                              "CreerObjet=-5", "TresorRace=3", "EquipementRace=+1",
                              "FabricationBatiment="}) {  // no building type to make it in
        SCOPED_TRACE(ligne);
        r.Refuser(std::string(kEntete) + ligne + "\n", ligne);
    }
}

// Counts are 16-bit: the table takes item 32767 and no item past it.
TEST(Objets, TheTableStopsAt32767Items) {
    // 32767 is the largest signed 16-bit value. The item number reaches it while the row index
    // stops at 32766, so the count itself does not wrap.
    Regles r;
    r.Lire("[Objets]\n[Objet_32767]\nNom=Dernier\n");
    ASSERT_EQ(r.P().NombreObjets, 32767);
    EXPECT_EQ(r.P().Objet_Nom(32766), "Dernier");
    for (const char* ligne : {"[Objet_+]", "[Objet_32768]"}) {
        SCOPED_TRACE(ligne);
        // Both headers ask for item 32768, one by adding to the end and the other by number. The
        // count checked after the loop shows that a refused header leaves the table unchanged.
        r.Refuser(std::string(ligne) + "\n", ligne);
    }
    EXPECT_EQ(r.P().NombreObjets, 32767);
}

// Objects given to races: by mods once the races exist, or to every race with TresorRace=0.
TEST(Objets, TreasureAndEquipmentKeysFillTheRacesLists) {
    Regles r;
    // The base object file, read before the races: only TresorRace=0 (or a relative race) makes sense.
    r.Lire("[Objets]\n[Objet_1]\nTresorRace=0\n[Objet_2]\nTresorRace=+\nEquipementRace=0\n[Objet_3]\n");
    ClsJeuParam& p = r.P();
    // With no race loaded, a plus resolves to number 0, the same as writing TresorRace=0, so
    // objects 1 and 2 both become common to the races.
    ASSERT_EQ(p.ObjetsCommuns_Nombre(), 2);
    EXPECT_EQ(p.ObjetsCommuns_Objet(0), 0);
    EXPECT_EQ(p.ObjetsCommuns_Objet(1), 1);
    r.Lire("[Race_1]\nNombreObjets=1\nObjet(1)=3\n[Race_2]\nNombreEquipement=1\nEquipement(1)=1\n");
    // A mod adds object 3 to race 2's talents and to race 1's and race 2's equipment.
    r.Lire("[Objet_3]\nTresorRace=2\nEquipementRace=1\nEquipementRace=+\n");
    // TresorRace=2 designates race row 1, which had no objects: its list grows from nothing to one
    // entry, holding object 3 as index 2.
    EXPECT_EQ(p.Race_NombreObjets(1), 1);
    EXPECT_EQ(p.Race_Objet(1, 0), 2);
    EXPECT_EQ(p.Race_NombreObjetsRace(1), 0);  // not one of the race's own objects
    EXPECT_EQ(p.Race_NombreObjets(0), 1);
    // Race 1 had no equipment count, so the key has to create its list. Its single object, set by
    // its own section, is left alone.
    EXPECT_EQ(p.Race_NombreEquipement(0), 1);
    EXPECT_EQ(p.Race_Equipement(0, 0), 2);
    // The plus means the last race, row 1. Object 3 is added after the equipment already there, so
    // entry 0 still holds object 1.
    EXPECT_EQ(p.Race_NombreEquipement(1), 2);
    EXPECT_EQ(p.Race_Equipement(1, 0), 0);
    EXPECT_EQ(p.Race_Equipement(1, 1), 2);
    EXPECT_EQ(p.ObjetsCommuns_Nombre(), 2);
}

TEST(Objets, StoredAndComputedQueries) {
    Regles r;
    r.Lire("[Objet_1]\nUnique=1\nFichierApparenceF=Robe.bmp\n[Objet_2]\nFichierApparence=Cape.bmp\n");
    ClsJeuParam& p = r.P();
    // Row -1 is a permitted question here and answers false, while -2 is refused. Callers can
    // therefore pass a "no object" index straight to this query.
    EXPECT_FALSE(p.Objet_Unique(-1));
    EXPECT_TRUE(p.Objet_Unique(0));
    // Only the masculine file decides.
    EXPECT_FALSE(p.Objet_ChangerApparence(0));
    // FichierApparence fills both sexes, so object 2 has a masculine file. Object 1 has only the
    // feminine one, which is why it answers false.
    EXPECT_TRUE(p.Objet_ChangerApparence(1));
    // The three-argument form of the same name is a setter. It writes the feminine number only,
    // and the masculine stays 0.
    p.Objet_NumeroApparence(1, true, 17);
    EXPECT_EQ(p.Objet_NumeroApparence(1, true), 17);
    EXPECT_EQ(p.Objet_NumeroApparence(1, false), 0);
}

// Tries indexes just outside each range and expects a refusal carrying the right message, so a bad
// index cannot quietly read a neighbouring value.
TEST(Objets, AQueryOutsideItsTableOrListIsRefused) {
    // In this style GoogleTest starts a fresh process for each death test instead of only forking,
    // so it must be set before the first check runs.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Regles r;
    r.Lire("[Objet_1]\n");
    const ClsJeuParam& p = r.P();
    struct Cas {
        const char* nom;
        // Holding the query in a function delays it until the check evaluates it, since calling it
        // while the list is built would trigger the refusal too early. It compares with a blank
        // value so that the result is used.
        std::function<bool()> vide;
        const char* message;
    };
    // The fixture has one object, so row 1 is the first bad one. For the lists it is element 3 of
    // 3 resources and element 2 of 2 service bonuses, and for facings 5, since 0 to 4 exist.
    const std::vector<Cas> cas = {
        {"Objet_Nom(1)", [&] { return p.Objet_Nom(1).empty(); }, "row outside"},
        {"Objet_Unique(-2)", [&] { return !p.Objet_Unique(-2); }, "row outside"},
        {"Objet_PerteVie(-1)", [&] { return p.Objet_PerteVie(-1) == 0.0; }, "row outside"},
        {"Objet_PrixRessources(0, 3)", [&] { return p.Objet_PrixRessources(0, 3) == 0; }, "row outside"},
        {"Objet_BonusCompetencesServices(0, 2)", [&] { return p.Objet_BonusCompetencesServices(0, 2) == 0; },
         "row outside"},
        {"Objet_ApparenceDecalageX(0, 5)", [&] { return p.Objet_ApparenceDecalageX(0, 5) == 0; }, "facing outside"},
        {"Objet_NomEffet(7, vrai)", [&] { return p.Objet_NomEffet(7, true).empty(); }, "row outside"},
    };
    for (const auto& c : cas) {
        OSTRA_EXPECT_REFUS(c.vide(), c.message) << c.nom;
    }
}
