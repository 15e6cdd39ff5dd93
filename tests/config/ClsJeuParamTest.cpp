// The rules database: interface texts, the loading stages and the rules read from settings files.
#include "RefusTest.h"
#include "config/ClsJeuParam.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DossierTest.h"
#include "ReglesTest.h"
#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsLangues.h"

namespace {

// A copy of the program folder with the rules database built on it.
struct Jeu : ReglesSurCopie {
    using ReglesSurCopie::ReglesSurCopie;
    // Lines of the read journal as "file|section|key".
    std::vector<std::string> Journal() const {
        // Reads the journal file again on each call and keeps its order. A line "[F] [S] : K=V"
        // becomes "F|S|K"; the value is dropped, so the tests compare which keys were read, not
        // what they held.
        std::vector<std::string> lignes;
        for (const auto& l : ostra::DecouperLignes(dossier.Lire("Journal.txt"))) {
            // Each search starts from the previous mark, so an equals sign earlier in the line
            // can't be taken for the one after the key. A failed search hands npos to the next,
            // which then fails too.
            auto f = l.find("] [");
            auto s = l.find("] : ", f);
            auto e = l.find('=', s);
            if (l.empty() || f == std::string::npos || s == std::string::npos || e == std::string::npos) continue;
            // In "[F] [S] : K=V" the marks are f = 2, s = 6 and e = 11: F is one character from 1,
            // S one from f + 3 = 5, K one from s + 4 = 10.
            lignes.push_back(l.substr(1, f - 1) + "|" + l.substr(f + 3, s - f - 3) + "|" + l.substr(s + 4, e - s - 4));
        }
        return lignes;
    }
};

// Replaces one line of a file of the copied program folder.
void Remplacer(DossierTest& d, const std::string& fichier, const std::string& avant, const std::string& apres) {
    // The text sought may run over several lines, which lets a caller reach a key that several
    // sections share by quoting its neighbours. Only the first occurrence in the file changes.
    std::string texte = d.Lire(fichier);
    auto p = texte.find(avant);
    // ASSERT_NE leaves only this helper, not the test that called it: the failure is recorded, the
    // file stays as it was and the caller goes on.
    ASSERT_NE(p, std::string::npos) << avant << " absent de " << fichier;
    texte.replace(p, avant.size(), apres);
    d.Ecrire(fichier, texte);
}

// Stage 8: the mods, then the derivation of the data-file tables, which is not written yet and stops
// loudly once those tables hold items. No mod may be refused.
void ChargerLesMods(ClsJeuParam& p) {
    try {
        p.Init(8);
    } catch (const ostra::ErreurFatale& e) {
        // The error's text is reported as a failure without ending the caller, whose later checks
        // still run. An exception of another type passes through.
        ADD_FAILURE() << e.Texte();
    }
}

// Has to run before the rules database is built, so tests hand it to the constructor of Jeu; the
// reads made by construction are then in the journal too.
void ActiverJournal(DossierTest& d) { Remplacer(d, "Donnees.ini", "JournalErreurActif=0", "JournalErreurActif=1"); }

// Paths inside the copied folder. The character rules lie directly under Donnees, while the other
// five files belong to the French folder.
const char* const kPersos = "Donnees/Parametres_Persos.ini";
const char* const kFiefs = "Donnees/Francais/Parametres_Fiefs.ini";
const char* const kSpeciales = "Donnees/Francais/Competences_Speciales.ini";
const char* const kTresors = "Donnees/Francais/Tresors.ini";
const char* const kServices = "Donnees/Francais/Services.ini";
const char* const kCompObjets = "Donnees/Francais/Competences_Objets.ini";

}  // namespace

TEST(ClsJeuParam, ConstructionReadsTheTextsOfTheChosenLanguage) {
    Jeu j;
    const ClsJeuParam& p = *j.param;
    EXPECT_EQ(p.EtiquetteEpoque, "Époque");
    EXPECT_EQ(p.EtiquetteVie, "Vie");
    EXPECT_EQ(p.TitreErreur, "Erreur dans les règles du jeu");
    EXPECT_EQ(p.MessageErreurLigne, "Ligne refusée : ");  // the quotes keep the closing blank
    int vides = 0;
// OSTRA_TEXTES_INTERFACE applies the macro it is given to each interface text field, so a text
// added to that list is checked here without a change to this test. The total tells that some text
// is empty, not which one.
#define OSTRA_COMPTER_VIDE(nom) vides += p.nom.empty() ? 1 : 0;
    OSTRA_TEXTES_INTERFACE(OSTRA_COMPTER_VIDE)
#undef OSTRA_COMPTER_VIDE
    EXPECT_EQ(vides, 0);
    // Checked while compiling. ConstructionReadsTheTextsInFieldOrder expects the same number of
    // journal lines, so a change to the list of texts has to be carried to both.
    static_assert(ClsJeuParam::NombreTextesInterface == 164);
    // Loading labels come from [Chargement_2], not from the start-up captions of [Chargement_1].
    EXPECT_EQ(p.Etiquette_Chargement(0), "Préparation de la partie...");
    // Label i comes from key EtiquetteChargement(i + 1): index 4 is the fifth key and index 13 the
    // fourteenth and last.
    EXPECT_EQ(p.Etiquette_Chargement(4), "Création des habitants : ");
    EXPECT_EQ(p.Etiquette_Chargement(13), "Lecture de la carte : gisements");
    EXPECT_EQ(p.CheminNotePadIntrouvable, "L'éditeur de texte n'a pas pu être lancé.");
    EXPECT_EQ(p.CheminFireFoxIntrouvable, "Firefox n'a pas pu être lancé.");
    // Tables stay empty until the stages run.
    EXPECT_EQ(p.NombreEpoques, 0);
    EXPECT_EQ(p.NombreCompetencesSpeciales, 0);
    EXPECT_EQ(p.NombreServices, 0);
    EXPECT_EQ(p.CoefficientAchat, 0.0);
    EXPECT_EQ(p.PersosMaxVie, 0);
}

// A missing text is left empty: it neither stops the program nor falls back on French.
TEST(ClsJeuParam, AnotherLanguageGivesItsTextsAndAFolderWithoutTextsLeavesThemEmpty) {
    // Writes a table of three languages into the copied folder. The second has one interface text
    // and one label in each loading section, the third names a folder for which no file is
    // written, so the choice passed in selects the situation to test.
    auto deuxLangues = [](DossierTest& d, const char* choisie) {
        d.Ecrire("Donnees/Langues.ini", std::string("[Langues]\nNombreLangues=3\nLangueChoisie=") + choisie +
                                            "\n[Langue_1]\nNom=Français\nDossier=Francais\\\n"
                                            "[Langue_2]\nNom=English\nDossier=English\\\nSuffixe=EN\n"
                                            "[Langue_3]\nNom=Vide\nDossier=Vide\\\n");
        d.Ecrire("Donnees/English/Parametres_Globales.ini", "[Parametres_Globales]\nEtiquetteVie=Life\n");
        // The same key is written in both sections with different texts: "Wrong" would show up if
        // the labels were taken from [Chargement_1].
        d.Ecrire("Donnees/English/Chargement.ini",
                 "[Chargement_1]\nEtiquetteChargement1=Wrong\n[Chargement_2]\nEtiquetteChargement1=Preparing\n");
    };
    Jeu anglais([&](DossierTest& d) { deuxLangues(d, "2"); });
    EXPECT_EQ(anglais.param->EtiquetteVie, "Life");
    EXPECT_EQ(anglais.param->EtiquetteEnergie, "");
    EXPECT_EQ(anglais.param->Etiquette_Chargement(0), "Preparing");
    EXPECT_EQ(anglais.param->Etiquette_Chargement(1), "");

    Jeu vide([&](DossierTest& d) { deuxLangues(d, "3"); });
    int remplis = 0;
#define OSTRA_COMPTER_REMPLI(nom) remplis += vide.param->nom.empty() ? 0 : 1;
    OSTRA_TEXTES_INTERFACE(OSTRA_COMPTER_REMPLI)
#undef OSTRA_COMPTER_REMPLI
    EXPECT_EQ(remplis, 0);
    EXPECT_EQ(vide.param->CheminNotePadIntrouvable, "");
}

TEST(ClsJeuParam, ConstructionReadsTheTextsInFieldOrder) {
    Jeu j(ActiverJournal);
    auto journal = j.Journal();
    std::vector<std::string> globales, chargement;
    for (const auto& l : journal) {
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test. The section is part of the prefix, so reads of other sections stay out of the
        // count.
        if (l.rfind("\\Donnees\\Francais\\Parametres_Globales|Parametres_Globales|", 0) == 0) globales.push_back(l);
        if (l.rfind("\\Donnees\\Francais\\Chargement|", 0) == 0) chargement.push_back(l);
    }
    // ASSERT rather than EXPECT, because front() and the fixed positions below would be undefined
    // on a list that is too short.
    ASSERT_EQ(globales.size(), 164u);
    EXPECT_EQ(globales.front(), "\\Donnees\\Francais\\Parametres_Globales|Parametres_Globales|EtiquetteEpoque");
    EXPECT_EQ(globales[30], "\\Donnees\\Francais\\Parametres_Globales|Parametres_Globales|MessageFortuneManquante");
    EXPECT_EQ(globales.back(), "\\Donnees\\Francais\\Parametres_Globales|Parametres_Globales|MessageErreurLigne");
    // Fourteen loading labels, then four keys of [Erreur_Chargement]: 14 + 4 = 18. Indexes 0 to 13
    // are the labels, 14 to 17 the error keys.
    ASSERT_EQ(chargement.size(), 18u);
    EXPECT_EQ(chargement[0], "\\Donnees\\Francais\\Chargement|Chargement_2|EtiquetteChargement1");
    EXPECT_EQ(chargement[13], "\\Donnees\\Francais\\Chargement|Chargement_2|EtiquetteChargement14");
    EXPECT_EQ(chargement[14], "\\Donnees\\Francais\\Chargement|Erreur_Chargement|CheminNotePadIntrouvable");
    EXPECT_EQ(chargement[17], "\\Donnees\\Francais\\Chargement|Erreur_Chargement|CheminFireFoxIntrouvable");
}

TEST(ClsJeuParam, EachStageReadsItsFilesInOrder) {
    Jeu j(ActiverJournal);
    // Runs one stage and returns just the journal lines it added: the journal is read before and
    // after, and what was already there is cut off. This relies on the journal only growing. Each
    // call really runs the stage, so calling lus changes the state of the database.
    auto lus = [&](int16_t etape) {
        const size_t avant = j.Journal().size();
        j.param->Init(etape);
        auto tout = j.Journal();
        return std::vector<std::string>(tout.begin() + static_cast<long>(avant), tout.end());
    };
    auto suite = [](const std::string& fichier, const std::string& section, std::vector<std::string> cles) {
        std::vector<std::string> r;
        for (const auto& c : cles) r.push_back(fichier + "|" + section + "|" + c);
        return r;
    };
    auto ajouter = [](std::vector<std::string>& a, const std::vector<std::string>& b) { a.insert(a.end(), b.begin(), b.end()); };
    // Sections are numbered from 1 and read item by item: with prefix "VitesseEpoque_", n = 4 and
    // keys Nom and Coef it appends VitesseEpoque_1 Nom, VitesseEpoque_1 Coef, VitesseEpoque_2 Nom
    // and so on, eight lines. Reading the names first and the coefficients afterwards would fail.
    auto table = [&](std::vector<std::string>& attendu, const std::string& fichier, const std::string& prefixe, int n,
                     const std::vector<std::string>& cles) {
        for (int i = 1; i <= n; ++i) ajouter(attendu, suite(fichier, prefixe + std::to_string(i), cles));
    };

    std::vector<std::string> etape0 = suite("\\Donnees\\Parametres_Persos", "Transactions", {"CoefficientAchat"});
    ajouter(etape0, suite("\\Donnees\\Parametres_Persos", "Personnages",
                          {"PersosLargeurDefaut", "PersosHauteurDefaut", "PersosMaxVie", "PersosMaxEnergie",
                           "PersosMaxMagie", "PersosMaxMoral", "PersosNiveauSpecialesDepart", "PersosMaxRessources",
                           "PersosNiveauServicesDepart", "PersosNiveauObjetsDepart", "PersosAttaque",
                           "PersosPorteeAttaque", "PersosDefense", "PersosVitesse", "PersosAcceleration",
                           "PersosNombreObjetsEquipes", "PersosNombreObjetsInventaire",
                           "PersosNombreObjetsInventaireMaison"}));
    ajouter(etape0, suite("\\Donnees\\Francais\\Competences_Speciales", "Competences_Speciales",
                          {"NombreCompetencesSpeciales", "CompetencesSpeciales1", "CompetencesSpeciales2",
                           "CompetencesSpeciales3", "CompetencesSpeciales4"}));
    EXPECT_EQ(lus(0), etape0);

    const std::string fiefs = "\\Donnees\\Francais\\Parametres_Fiefs";
    // In each block the count is read before the items it governs. With 3, 3 and 4 items the stage
    // gives 1 + 18, 1 + 12 and 1 + 8 lines, 41 in all.
    std::vector<std::string> etape1 = suite(fiefs, "Epoques", {"NombreEpoques"});
    table(etape1, fiefs, "Epoque_", 3,
          {"Nom", "Duree", "BonusVieChateau", "EmpereurNomM", "EmpereurNomF", "EmpereurPrix"});
    ajouter(etape1, suite(fiefs, "RessourcesDeparts", {"NombreRessourcesDeparts"}));
    table(etape1, fiefs, "RessourcesDepart_", 3,
          {"Nom", "ChateauxRessourcesDepart", "PersosRessourcesDepart", "PersosArgentDepart"});
    ajouter(etape1, suite(fiefs, "VitesseEpoques", {"NombreVitesseEpoques"}));
    table(etape1, fiefs, "VitesseEpoque_", 4, {"Nom", "Coef"});
    EXPECT_EQ(lus(1), etape1);

    // Stages 2 and 3 do read data files, as EachStageReadsItsDataFile shows. An empty list means
    // only that such reads are not written in this journal.
    EXPECT_TRUE(lus(2).empty());
    EXPECT_TRUE(lus(3).empty());

    std::vector<std::string> etape4 = suite("\\Donnees\\Francais\\Tresors", "Tresors", {"NombreTresors"});
    table(etape4, "\\Donnees\\Francais\\Tresors", "Tresor_", 4, {"Nom", "ValeurMin"});
    ajouter(etape4, suite("\\Donnees\\Francais\\Services", "Services", {"NombreServices"}));
    table(etape4, "\\Donnees\\Francais\\Services", "Service_", 3,
          {"Nom", "Description", "VitesseCreation", "TypeMatierePremiere", "QuantiteMatierePremiere", "Prix",
           "Coefficient", "NomCompetence", "Effet", "CoefExp"});
    ajouter(etape4, suite("\\Donnees\\Francais\\Competences_Objets", "CompetencesObjets", {"NombreCompetencesObjets"}));
    table(etape4, "\\Donnees\\Francais\\Competences_Objets", "CompetenceObjet_", 6, {"Numero", "NoListe", "Nom"});
    EXPECT_EQ(lus(4), etape4);

    for (int16_t e : {5, 6, 7}) EXPECT_TRUE(lus(e).empty()) << "étape " << e;
    const size_t avantMods = j.Journal().size();
    ChargerLesMods(*j.param);
    EXPECT_EQ(j.Journal().size(), avantMods);
    for (int16_t e : {9, -1}) EXPECT_TRUE(lus(e).empty()) << "étape " << e;
}

TEST(ClsJeuParam, AStageOutsideZeroToEightDoesNothing) {
    // No valid stage runs here, so the zeros are those left by construction; a stage run by
    // mistake would set the fields checked below, which belong to stages 0, 1 and 4.
    Jeu j;
    j.param->Init(9);
    j.param->Init(-1);
    j.param->Init(32767);
    EXPECT_EQ(j.param->CoefficientAchat, 0.0);
    EXPECT_EQ(j.param->NombreCompetencesSpeciales, 0);
    EXPECT_EQ(j.param->NombreEpoques, 0);
    EXPECT_EQ(j.param->NombreTresors, 0);
}

TEST(ClsJeuParam, TheDefaultDataGiveACompleteGame) {
    Jeu j;
    j.Etapes(7);
    ChargerLesMods(*j.param);
    const ClsJeuParam& p = *j.param;
    EXPECT_EQ(p.CoefficientAchat, 1.5);
    EXPECT_EQ(p.PersosLargeurDefaut, 32);
    EXPECT_EQ(p.PersosMaxVie, 100);
    EXPECT_EQ(p.PersosNiveauSpecialesDepart, 10);
    EXPECT_EQ(p.PersosVitesse, 4);
    EXPECT_EQ(p.PersosNombreObjetsInventaireMaison, 20);
    EXPECT_EQ(p.NombreCompetencesSpeciales, 4);
    EXPECT_EQ(p.NombreEpoques, 3);
    EXPECT_EQ(p.NombreRessourcesDepart, 3);
    EXPECT_EQ(p.NombreVitesseEpoques, 4);
    EXPECT_EQ(p.VitesseEpoqueDefaut, 0);
    EXPECT_EQ(p.NombreTresors, 4);
    EXPECT_EQ(p.NombreServices, 3);
    EXPECT_EQ(p.NombreCompetencesObjets, 6);
    // The tables of the data files.
    EXPECT_EQ(p.NombreRessources, 7);
    EXPECT_EQ(p.NombreObjets, 42);
    EXPECT_EQ(p.NombreRaces, 16);
}

// Each getter answers by table and field, row i holding item i + 1 of the file.
TEST(ClsJeuParam, GettersAnswerByTableAndField) {
    // Stage 4 is far enough: the getters below draw on tables filled by stages 0, 1 and 4.
    Jeu j;
    j.Etapes(4);
    const ClsJeuParam& p = *j.param;
    struct Cas {
        const char* nom;
        std::string obtenu;
        std::string attendu;
    };
    // std::to_string writes a float or a double with six decimals, hence "100.000000", and a whole
    // number without decimals. Getters compared without it already return text, even for numbers
    // such as Service_QuantiteMatierePremiere. The cast of -1 gives true, like any non-zero value,
    // and so selects the feminine title. CompetenceObjet_Numero is kept as in the file, 5 for row
    // 4, while NoListe is stored one lower.
    const std::vector<Cas> cas = {
        {"Speciales_NomCompetences(0) bâtir", p.Speciales_NomCompetences(0), "Construction"},
        {"Speciales_NomCompetences(1) siège", p.Speciales_NomCompetences(1), "Siège"},
        {"Speciales_NomCompetences(2) coups critiques", p.Speciales_NomCompetences(2), "Coups critiques"},
        {"Speciales_NomCompetences(3) marchandage", p.Speciales_NomCompetences(3), "Marchandage"},
        {"Epoque_Nom(0)", p.Epoque_Nom(0), "Âge du bois"},
        {"Epoque_Nom(2)", p.Epoque_Nom(2), "Âge du fer"},
        {"Epoque_Duree(1)", std::to_string(p.Epoque_Duree(1)), "2700"},
        {"Epoque_BonusVieChateau(2)", std::to_string(p.Epoque_BonusVieChateau(2)), "1000"},
        {"Epoque_EmpereurPrix(2)", std::to_string(p.Epoque_EmpereurPrix(2)), "10000"},
        {"Epoque_EmpereurNom(1, faux)", p.Epoque_EmpereurNom(1, false), "Roi"},
        {"Epoque_EmpereurNom(1, vrai)", p.Epoque_EmpereurNom(1, true), "Reine"},
        {"Epoque_EmpereurNom(2, -1)", p.Epoque_EmpereurNom(2, static_cast<bool>(-1)), "Impératrice"},
        {"RessourcesDeparts_Nom(1)", p.RessourcesDeparts_Nom(1), "Ordinaires"},
        {"RessourcesDeparts_ChateauxRessourcesDepart(0)", std::to_string(p.RessourcesDeparts_ChateauxRessourcesDepart(0)), "100.000000"},
        {"RessourcesDeparts_PersosRessourcesDepart(1)", std::to_string(p.RessourcesDeparts_PersosRessourcesDepart(1)), "30.000000"},
        {"RessourcesDeparts_PersosArgentDepart(2)", std::to_string(p.RessourcesDeparts_PersosArgentDepart(2)), "1000.000000"},
        {"VitesseEpoque_Nom(3)", p.VitesseEpoque_Nom(3), "Très rapide"},
        {"Tresor_Nom(0)", p.Tresor_Nom(0), "Quelques pièces"},
        {"Tresor_ValeurMin(1)", std::to_string(p.Tresor_ValeurMin(1)), "100"},
        {"Tresor_ValeurMin(3)", std::to_string(p.Tresor_ValeurMin(3)), "2000"},
        {"Service_Nom(0) aucun service", p.Service_Nom(0), "Aucun"},
        {"Service_Nom(1) résurrection", p.Service_Nom(1), "Résurrection"},
        {"Service_Nom(2) primes", p.Service_Nom(2), "Primes"},
        {"Service_Description(0)", p.Service_Description(0), "Ce bâtiment n'offre aucun service."},
        {"Service_VitesseCreation(1)", p.Service_VitesseCreation(1), "0.002"},
        {"Service_MatierePremiere(1)", p.Service_MatierePremiere(1), "4"},
        {"Service_QuantiteMatierePremiere(1)", p.Service_QuantiteMatierePremiere(1), "1"},
        {"Service_Prix(1)", std::to_string(p.Service_Prix(1)), "100.000000"},
        {"Service_Coefficient(1)", std::to_string(p.Service_Coefficient(1)), "0.500000"},
        {"Service_Coefficient(2)", std::to_string(p.Service_Coefficient(2)), "0.100000"},
        {"Service_NomCompetence(0)", p.Service_NomCompetence(0), ""},
        {"Service_NomCompetence(1)", p.Service_NomCompetence(1), "Médecine"},
        {"Service_Effet(0)", p.Service_Effet(0), "-1"},
        {"Service_CoefExp(2)", p.Service_CoefExp(2), "0.5"},
        {"CompetenceObjet_Nom(0) sans compétence", p.CompetenceObjet_Nom(0), "Général"},
        {"CompetenceObjet_Nom(5)", p.CompetenceObjet_Nom(5), "Magie"},
        {"CompetenceObjet_Numero(4)", std::to_string(p.CompetenceObjet_Numero(4)), "5"},
        {"CompetenceObjet_NoListe(0)", std::to_string(p.CompetenceObjet_NoListe(0)), "0"},
        {"CompetenceObjet_NoListe(1)", std::to_string(p.CompetenceObjet_NoListe(1)), "2"},
    };
    for (const auto& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.nom;
}

TEST(ClsJeuParam, TheEpochSpeedIsTheChosenOne) {
    Jeu j;
    j.Etapes(1);
    ClsJeuParam& p = *j.param;
    // VitesseEpoque_Coef takes no row: it uses the field VitesseEpoqueSelectionnee at the moment
    // of the call, so changing the field changes the answer without running a stage again.
    EXPECT_EQ(p.VitesseEpoqueSelectionnee, 0);
    EXPECT_FLOAT_EQ(p.VitesseEpoque_Coef(), 1.0f);
    p.VitesseEpoqueSelectionnee = 2;
    EXPECT_FLOAT_EQ(p.VitesseEpoque_Coef(), 0.5f);
    // A scenario takes the default speed, the first one.
    p.VitesseEpoqueSelectionnee = p.VitesseEpoqueDefaut;
    EXPECT_FLOAT_EQ(p.VitesseEpoque_Coef(), 1.0f);
}

// The numbering rules: one case per rule.
TEST(ClsJeuParam, NumberingRulesAreKept) {
    // The edits are made in the copy before the database is built, each on its own key, so they
    // can be checked together after one load.
    Jeu j([](DossierTest& d) {
        Remplacer(d, kServices, "[Service_3]\nNom=Primes", "[Service_3]\nNom=Primes payées");
        // The second service is found by quoting the lines around Effet. 2.5 lies halfway between
        // 2 and 3: rounding half to even gives 2 where rounding half up would give 3.
        Remplacer(d, kServices, "Prix=100\nCoefficient=0.5\nNomCompetence=Médecine\nEffet=15",
                  "Prix=100\nCoefficient=0.5\nNomCompetence=Médecine\nEffet=2.5");
        Remplacer(d, kServices, "TypeMatierePremiere=4\nQuantiteMatierePremiere=1\nPrix=100",
                  "TypeMatierePremiere=2\nQuantiteMatierePremiere=1\nPrix=100");
        // Shows that 1 is taken off before rounding: 3.5 - 1 = 2.5 gives 2, whereas rounding 3.5
        // first gives 4 and then 3.
        Remplacer(d, kCompObjets, "Numero=4\nNoListe=4", "Numero=4\nNoListe=3.5");
        // A count below the number of sections written is accepted; [RessourcesDepart_3] remains
        // in the file but is not counted.
        Remplacer(d, kFiefs, "[RessourcesDeparts]\nNombreRessourcesDeparts=3", "[RessourcesDeparts]\nNombreRessourcesDeparts=2");
        Remplacer(d, kTresors, "NombreTresors=4", "NombreTresors=2.5");
    });
    j.Etapes(4);
    const ClsJeuParam& p = *j.param;
    // Row s of the services is section [Service_s+1]; row 0 is "no service".
    EXPECT_EQ(p.Service_Nom(0), "Aucun");
    EXPECT_EQ(p.Service_Nom(2), "Primes payées");
    // The raw material and the effect of a service are kept as written (0-based), rounded half to even.
    EXPECT_EQ(p.Service_MatierePremiere(1), "2");
    EXPECT_EQ(p.Service_Effet(1), "2");
    // NoListe counts from 1 in the file, from 0 in memory: 2 is kept as 1, 3.5 - 1 rounds to 2.
    EXPECT_EQ(p.CompetenceObjet_NoListe(2), 1);
    EXPECT_EQ(p.CompetenceObjet_NoListe(3), 2);
    // Object skill 0 is the skill of objects that name none.
    EXPECT_EQ(p.CompetenceObjet_Nom(0), "Général");
    // The count of presets comes from the key with a final "s".
    EXPECT_EQ(p.NombreRessourcesDepart, 2);
    // The treasure count is a leading number rounded half to even.
    EXPECT_EQ(p.NombreTresors, 2);
    EXPECT_EQ(p.Tresor_Nom(1), "Bourse");
}

TEST(ClsJeuParam, CharacterRulesComeFromTheDataFolder) {
    Jeu j([](DossierTest& d) {
        // A file of the same name in the language folder, with 9 instead of 1.5: the check on
        // CoefficientAchat shows that it is not used.
        d.Ecrire("Donnees/Francais/Parametres_Persos.ini", "[Transactions]\nCoefficientAchat=9\n");
        // The word after the number is ignored, and 30.5 rounds to the even 30, not to 31.
        Remplacer(d, kPersos, "PersosLargeurDefaut=32", "PersosLargeurDefaut=30.5 pixels");
        // The two sizes are lenient keys: an empty one gives 0, while a strict key such as
        // PersosVitesse ends the program when it is missing.
        Remplacer(d, kPersos, "PersosHauteurDefaut=32", "PersosHauteurDefaut=");
        // 40000 is over 32767, the largest int16_t; wrapped, it would become 40000 - 65536 =
        // -25536.
        Remplacer(d, kPersos, "PersosVitesse=4", "PersosVitesse=40000");
    });
    j.Etapes(0);
    EXPECT_EQ(j.param->CoefficientAchat, 1.5);
    // The default size is a leading number, rounded half to even; missing, it is 0.
    EXPECT_EQ(j.param->PersosLargeurDefaut, 30);
    EXPECT_EQ(j.param->PersosHauteurDefaut, 0);
    // A whole number too large for its 16-bit field is clamped, not wrapped.
    EXPECT_EQ(j.param->PersosVitesse, 32767);
}

// A strict key that is missing or not a number, or a count too small for the game, ends the program
// with a message naming the file, the section and the key.
TEST(ClsJeuParam, AMissingStrictRuleEndsTheGameNamingFileSectionAndKey) {
    struct Cas {
        const char* fichier;
        const char* avant;
        const char* apres;
        int16_t etape;
        std::vector<std::string> attendus;
    };
    // Strict and lenient keys fail differently. NombreCompetencesSpeciales=quatre is refused for
    // its text, which the message quotes; NombreTresors=aucun is first read as 0 and then refused
    // by the minimum of 1, hence "vaut 0". PersosDefense=3000000000 lies beyond a signed 32-bit
    // integer and is refused, unlike the 40000 of the test above, which is clamped. With
    // NombreEpoques=4 the message names Duree, though Nom is read before it: a missing name is not
    // refused.
    const std::vector<Cas> cas = {
        {kPersos, "CoefficientAchat=1.5", "", 0,
         {"\\Donnees\\Parametres_Persos.ini", "[Transactions]", "CoefficientAchat", "absente ou vide"}},
        {kPersos, "CoefficientAchat=1.5", "CoefficientAchat=1,5", 0, {"CoefficientAchat", "\"1,5\""}},
        {kPersos, "PersosMaxVie=100", "PersosMaxVie=beaucoup", 0,
         {"[Personnages]", "PersosMaxVie", "un nombre entier", "\"beaucoup\""}},
        {kPersos, "PersosVitesse=4", "", 0, {"[Personnages]", "PersosVitesse", "absente ou vide"}},
        {kPersos, "PersosDefense=6", "PersosDefense=3000000000", 0, {"PersosDefense", "\"3000000000\""}},
        {kPersos, "PersosNombreObjetsInventaireMaison=20", "PersosNombreObjetsInventaireMaison=vingt", 0,
         {"PersosNombreObjetsInventaireMaison", "\"vingt\""}},
        {kPersos, "PersosNiveauSpecialesDepart=10", "PersosNiveauSpecialesDepart=0", 0,
         {"PersosNiveauSpecialesDepart", "vaut 0", "au moins 1"}},
        {kPersos, "PersosNombreObjetsInventaire=32", "PersosNombreObjetsInventaire=-1", 0,
         {"PersosNombreObjetsInventaire", "vaut -1", "au moins 0"}},
        // The inventory window's places: eleven equipment places, tabs of 32 cells, one house page.
        {kPersos, "PersosNombreObjetsEquipes=8", "PersosNombreObjetsEquipes=12", 0,
         {"PersosNombreObjetsEquipes", "vaut 12", "au plus 11"}},
        {kPersos, "PersosNombreObjetsInventaire=32", "PersosNombreObjetsInventaire=48", 0,
         {"PersosNombreObjetsInventaire", "vaut 48", "multiple de 32"}},
        {kPersos, "PersosNombreObjetsInventaireMaison=20", "PersosNombreObjetsInventaireMaison=33", 0,
         {"PersosNombreObjetsInventaireMaison", "vaut 33", "au plus 32"}},
        {kSpeciales, "NombreCompetencesSpeciales=4", "NombreCompetencesSpeciales=3", 0,
         {"\\Donnees\\Francais\\Competences_Speciales.ini", "[Competences_Speciales]", "vaut 3", "au moins 4",
          "marchandage"}},
        {kSpeciales, "NombreCompetencesSpeciales=4", "NombreCompetencesSpeciales=quatre", 0,
         {"NombreCompetencesSpeciales", "\"quatre\""}},
        {kFiefs, "NombreEpoques=3", "NombreEpoques=0", 1,
         {"\\Donnees\\Francais\\Parametres_Fiefs.ini", "[Epoques]", "NombreEpoques", "au moins 1"}},
        {kFiefs, "Duree=2700", "Duree=longue", 1, {"[Epoque_2]", "Duree", "\"longue\""}},
        {kFiefs, "EmpereurPrix=10000", "", 1, {"[Epoque_3]", "EmpereurPrix", "absente ou vide"}},
        // A count beyond the sections written gives an item without its strict keys.
        {kFiefs, "NombreEpoques=3", "NombreEpoques=4", 1, {"[Epoque_4]", "Duree", "absente ou vide"}},
        {kFiefs, "NombreRessourcesDeparts=3", "NombreRessourcesDepart=3", 1,
         {"[RessourcesDeparts]", "NombreRessourcesDeparts", "absente ou vide"}},
        {kFiefs, "NombreVitesseEpoques=4", "NombreVitesseEpoques=-2", 1,
         {"[VitesseEpoques]", "NombreVitesseEpoques", "au moins 1"}},
        {kTresors, "NombreTresors=4", "NombreTresors=aucun", 4,
         {"\\Donnees\\Francais\\Tresors.ini", "[Tresors]", "NombreTresors", "vaut 0", "au moins 1"}},
        {kTresors, "ValeurMin=500", "ValeurMin=cinq cents", 4, {"[Tresor_3]", "ValeurMin", "\"cinq cents\""}},
        {kServices, "NombreServices=3", "NombreServices=2", 4,
         {"\\Donnees\\Francais\\Services.ini", "[Services]", "au moins 3", "résurrection"}},
        {kCompObjets, "NombreCompetencesObjets=6", "NombreCompetencesObjets=0", 4,
         {"\\Donnees\\Francais\\Competences_Objets.ini", "[CompetencesObjets]", "au moins 1"}},
        {kCompObjets, "Numero=1\nNoListe=1", "Numero=1\nNoListe=premier", 4,
         {"[CompetenceObjet_1]", "NoListe", "\"premier\""}},
        {kCompObjets, "Numero=6\n", "", 4, {"[CompetenceObjet_6]", "Numero", "absente ou vide"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.fichier) + " : " + c.avant + " -> " + c.apres);
        Jeu j([&](DossierTest& d) { Remplacer(d, c.fichier, c.avant, c.apres); });
        // Earlier stages run outside the try block: a fatal error from one of them fails the test
        // instead of passing for the expected refusal. For stage 0 the loop runs nothing, for
        // stage 4 it runs 0 to 3.
        for (int16_t e = 0; e < c.etape; ++e) j.param->Init(e);
        try {
            j.param->Init(c.etape);
            ADD_FAILURE() << "aucune erreur fatale";
        } catch (const ostra::ErreurFatale& e) {
            EXPECT_EQ(e.Titre(), "Ostravane");
            for (const auto& a : c.attendus) EXPECT_NE(e.Texte().find(a), std::string::npos) << a << "\n" << e.Texte();
        }
    }
}

// A row outside its table stops a debug build and answers a blank value in a release build.
TEST(ClsJeuParam, AGetterOutsideItsTableIsRefused) {
    // Death tests in the threadsafe style start the test program again for the child process and
    // run this test up to the checked statement, rather than going on from a bare fork. The copy
    // and the stages are therefore prepared again in each child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Jeu j;
    j.Etapes(4);
    const ClsJeuParam& p = *j.param;
    // The call is wrapped in a function because it may stop the program: it must run inside
    // OSTRA_EXPECT_REFUS, not while the table is being built. It returns true when the answer is
    // blank.
    struct Cas {
        const char* nom;
        std::function<bool()> vide;
    };
    // The rows tried are -1, 32767 and the first row past the end, which equals the table's count:
    // 4 skills, 3 epochs, 6 object skills. For numbers, blank means 0.
    const std::vector<Cas> cas = {
        {"Etiquette_Chargement(14)", [&] { return p.Etiquette_Chargement(14).empty(); }},
        {"Etiquette_Chargement(-1)", [&] { return p.Etiquette_Chargement(-1).empty(); }},
        {"Speciales_NomCompetences(4)", [&] { return p.Speciales_NomCompetences(4).empty(); }},
        {"Epoque_Nom(3)", [&] { return p.Epoque_Nom(3).empty(); }},
        {"Epoque_Duree(-1)", [&] { return p.Epoque_Duree(-1) == 0; }},
        {"Epoque_EmpereurNom(3, vrai)", [&] { return p.Epoque_EmpereurNom(3, true).empty(); }},
        {"RessourcesDeparts_PersosArgentDepart(3)", [&] { return p.RessourcesDeparts_PersosArgentDepart(3) == 0.0; }},
        {"VitesseEpoque_Nom(4)", [&] { return p.VitesseEpoque_Nom(4).empty(); }},
        {"Tresor_ValeurMin(4)", [&] { return p.Tresor_ValeurMin(4) == 0; }},
        {"Service_Prix(3)", [&] { return p.Service_Prix(3) == 0.0; }},
        {"Service_Effet(-1)", [&] { return p.Service_Effet(-1).empty(); }},
        {"Service_Coefficient(32767)", [&] { return p.Service_Coefficient(32767) == 0.0f; }},
        {"CompetenceObjet_NoListe(6)", [&] { return p.CompetenceObjet_NoListe(6) == 0; }},
    };
    for (const auto& c : cas) {
        OSTRA_EXPECT_REFUS(c.vide(), "row outside its rules table") << c.nom;
    }
    // The chosen epoch speed is a public field that anything may write.
    j.param->VitesseEpoqueSelectionnee = 4;
    // Rows 0 to 3 exist, so 4 is the first outside. Nothing checks the field when it is written;
    // the check comes when VitesseEpoque_Coef uses it.
    const auto coefficientVide = [&] { return j.param->VitesseEpoque_Coef() == 0.0f; };
    OSTRA_EXPECT_REFUS(coefficientVide(), "row outside its rules table");
}

// Each stage reads its own rules data file.
TEST(ClsJeuParam, EachStageReadsItsDataFile) {
    struct Cas {
        int16_t etape;
        const char* fichier;
    };
    // Stage 4 has three files, each in a case of its own, since the first refusal ends the stage.
    // The mixed capitals of the last name show that it is found without regard to case.
    const std::vector<Cas> cas = {
        {2, "Donnees/Parametres_Ressources.ini"}, {3, "Donnees/Parametres_Batiments.ini"},
        {4, "Donnees/Parametres_Resistances.ini"}, {4, "Donnees/Parametres_Objets.ini"},
        {4, "Donnees/Parametres_Decors.ini"},     {5, "Donnees/Parametres_Peuples.ini"},
        {6, "Donnees/Parametres_Effets.ini"},     {7, "Donnees/PARAMETRES_races.INI"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        // An item numbered 0 is refused by the reader: the refusal proves the file was read then.
        Jeu j([&](DossierTest& d) { d.Ecrire(c.fichier, "[Ressource_0]\n"); });
        // Runs the stages up to the one before: for stage 2 that is 0 and 1. The bad file is
        // already in place, so an earlier stage reading it would throw here, outside the try
        // block. The subtraction is done in int, hence the cast back to int16_t.
        j.Etapes(static_cast<int16_t>(c.etape - 1));
        try {
            j.param->Init(c.etape);
            ADD_FAILURE() << "le fichier n'a pas été vu";
        } catch (const ostra::ErreurFatale& e) {
            // The message names the offending section, which tells this refusal apart from another
            // fatal error.
            EXPECT_NE(e.Texte().find("[Ressource_0]"), std::string::npos) << e.Texte();
        }
        // Every stage before it ran without touching the file.
        EXPECT_EQ(j.param->NombreEpoques, 3);
    }
}

TEST(ClsJeuParam, ModsAreSearchedInTheThreeFolders) {
    // The file is placed in the copy with a section the reader refuses, so reading it shows as a
    // fatal error and skipping it as a normal end; lu says which is expected.
    struct Cas {
        const char* fichier;
        bool lu;
    };
    const std::vector<Cas> cas = {
        {"Mods/Officiels/a.ini", true},
        {"Mods/Officiels/Francais/a.ini", true},
        {"Mods/Joueur/a.ini", true},
        {"Mods/Joueur/sous/a.ini", true},
        {"Mods/Officiels/sous/a.ini", false},   // no sub-folders in the official folder
        {"Mods/Joueur/sous/plus/a.ini", false}, // one level down only
        {"Mods/Joueur/a.INI", false},           // the extension is compared exactly
        {"Mods/Joueur/a.b/c.ini", false},       // a folder with a dot is not scanned
        {"Mods/Joueur/.cache.ini", false},      // hidden
        {"Mods/Joueur/lisezmoi.txt", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        // The database is built and stages 0 to 7 run with the bad mod already there: only stage 8
        // may look at it.
        Jeu j([&](DossierTest& d) { d.Ecrire(c.fichier, "[Objet_0]\n"); });
        j.Etapes(7);
        if (c.lu) {
            EXPECT_THROW(j.param->Init(8), ostra::ErreurFatale);
        } else {
            ChargerLesMods(*j.param);
        }
    }
}

TEST(ClsJeuParam, WithoutALanguageFolderTheTextsComeFromTheDataFolder) {
    Jeu j([](DossierTest& d) {
        // The backslash goes too, leaving an empty folder name; the texts are then looked for
        // directly in Donnees.
        Remplacer(d, "Donnees/Langues.ini", "Dossier=Francais\\", "Dossier=");
        // These files are normally read from the language folder. Parametres_Persos.ini is not
        // among them, as it already lies in Donnees. The copies are made before the database is
        // built, because construction itself reads the first two.
        for (const char* f : {"Parametres_Globales.ini", "Chargement.ini", "Competences_Speciales.ini",
                              "Parametres_Fiefs.ini", "Tresors.ini", "Services.ini", "Competences_Objets.ini"}) {
            d.Ecrire(std::string("Donnees/") + f, d.Lire(std::string("Donnees/Francais/") + f));
        }
    });
    EXPECT_EQ(j.param->EtiquetteVie, "Vie");
    EXPECT_NO_THROW(j.Etapes(7));
    ChargerLesMods(*j.param);
    EXPECT_EQ(j.param->NombreServices, 3);
}
