// Character names as file names, the preparation of characters at the start of a game, the periodic
// save and the world-save settings.
#include <gtest/gtest.h>

#include <filesystem>

#include "FichiersPerso.h"
#include "ai/ModIA2.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ApparencesPersos.h"
#include "engine/state/ClsJeu.h"
#include "saves/ModSAVMonde.h"
#include "characters/ClsJeuPerso.h"

namespace {

using ModSavPerso::RefusNom;

// Each test runs on a new fixture object, so the base's constructor gives it a new test world, a
// new dialogue recorder and freshly read character-file settings. A file written by one test is
// therefore not counted on by the next.
struct Noms : testing::Test, FichiersPerso {};

TEST_F(Noms, ANameMustBeAFileNameOfTheFolder) {
    struct Cas {
        std::string nom;
        RefusNom attendu;
    };
    // The two names of repeated letters sit on either side of the limit: LongueurMaxNom characters
    // pass and one more is TropLong. Accented letters pass while tab, line feed and 0x7f are
    // refused, so a check on control characters must not catch the bytes above 0x7f. A point is
    // refused anywhere in the name, which agrees with the listing, where a name stops at its first
    // point.
    const Cas cas[] = {
        {"Aldric", RefusNom::Aucun},
        {"Élise de Bréval", RefusNom::Aucun},
        {"Jean-Pierre_2", RefusNom::Aucun},
        {std::string(ModSavPerso::LongueurMaxNom, 'a'), RefusNom::Aucun},
        {"", RefusNom::Vide},
        {std::string(ModSavPerso::LongueurMaxNom + 1, 'a'), RefusNom::TropLong},
        {"..", RefusNom::CaractereInterdit},
        {"a.b", RefusNom::CaractereInterdit},
        {"..\\..\\Donnees\\Jeu", RefusNom::CaractereInterdit},
        {"../x", RefusNom::CaractereInterdit},
        {"a/b", RefusNom::CaractereInterdit},
        {"a\\b", RefusNom::CaractereInterdit},
        {"c:x", RefusNom::CaractereInterdit},
        {"a*", RefusNom::CaractereInterdit},
        {"a?", RefusNom::CaractereInterdit},
        {"a\"b", RefusNom::CaractereInterdit},
        {"<a>", RefusNom::CaractereInterdit},
        {"a|b", RefusNom::CaractereInterdit},
        {"a\tb", RefusNom::CaractereInterdit},
        {std::string("a\nb"), RefusNom::CaractereInterdit},
        {std::string("a\x7f"), RefusNom::CaractereInterdit},
    };
    for (const auto& c : cas) EXPECT_EQ(ModSavPerso::Verifier_Nom(c.nom), c.attendu) << c.nom;
    // A new character may not take another's name, case aside.
    EXPECT_EQ(ModSavPerso::Verifier_Nouveau_Nom("aldric"), RefusNom::DejaPris);
    EXPECT_EQ(ModSavPerso::Verifier_Nouveau_Nom("ELWEN"), RefusNom::DejaPris);
    // One letter more than an existing name is free: whole names are compared, not their
    // beginnings.
    EXPECT_EQ(ModSavPerso::Verifier_Nouveau_Nom("Aldrick"), RefusNom::Aucun);
}

TEST_F(Noms, EveryWriterRefusesANameThatWouldReachAnotherFile) {
    // Ecrire_Equipe and Ecrire_Talents give no result to check here, so their refusal shows only
    // in the file's text being the same before and after.
    const std::string aldric = Lire("Aldric");
    auto p = Neuf();
    p->Nom = "aldric";  // resolves case aside onto Aldric's file
    EXPECT_FALSE(ModSavPerso::Sauvegarder_Perso(*p));
    ModSavPerso::Ecrire_Equipe("ALDRIC", 5);
    std::vector<bool> talents{true};
    ModSavPerso::Ecrire_Talents(*p, talents);
    EXPECT_EQ(Lire("Aldric"), aldric);

    // From Sauvegardes/Personnages the two steps up reach the program folder, so with the
    // extension added this name would lead to Donnees/Jeu.ini, the file compared below. Reading
    // and deleting must refuse it as saving does.
    p->Nom = "..\\..\\Donnees\\Jeu";
    const std::string jeu = m.Dossier().Lire("Donnees/Jeu.ini");
    EXPECT_FALSE(ModSavPerso::Sauvegarder_Perso(*p));
    EXPECT_FALSE(ModSavPerso::Charger_Perso(p->Nom, *p));
    EXPECT_FALSE(ModSavPerso::Supprimer_Perso("..\\..\\Donnees\\Jeu"));
    EXPECT_EQ(m.Dossier().Lire("Donnees/Jeu.ini"), jeu);

    // The character itself is written under its own name.
    p->Nom = "Aldric";
    // The same object is accepted once its name matches the file's case exactly, so the refusals
    // above came from the name and not from the character's content.
    EXPECT_TRUE(ModSavPerso::Sauvegarder_Perso(*p));
}

TEST_F(Noms, TheListTakesTheFilesOfTheExtensionCutBeforeTheFirstPoint) {
    m.Dossier().Ecrire("Sauvegardes/Personnages/Bran.v2.ini", "");
    m.Dossier().Ecrire("Sauvegardes/Personnages/Notes.txt", "");
    m.Dossier().Ecrire("Sauvegardes/Personnages/Carl.INI", "");
    // Writing a file x below it makes Dossier.ini a folder: an entry with the right extension that
    // must still be left out, since it is not a file.
    m.Dossier().Ecrire("Sauvegardes/Personnages/Dossier.ini/x", "");
    EXPECT_EQ(ModSavPerso::Lister_Persos(), (std::vector<std::string>{"Aldric", "Bran", "Carl", "Elwen"}));
}

TEST_F(Noms, ANameTakenCaseAsideJustNowIsRefusedAtOnce) {
    auto p = Neuf();
    p->Nom = "Bran";
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(*p));
    // Another program takes the name under another case right after the save, within the same tick
    // of the clock; the settings cache is not emptied.
    m.Dossier().Ecrire(Fichier("BRAN"), "");
    // Bran.ini exists with the exact case, yet the save is refused because BRAN.ini stands beside
    // it. The two can only coexist on a file system that tells case apart.
    EXPECT_FALSE(ModSavPerso::Sauvegarder_Perso(*p));
    EXPECT_EQ(ModSavPerso::Verifier_Nouveau_Nom("bran"), RefusNom::DejaPris);
    // The file is removed directly, again without emptying the cache, so the next save succeeds
    // only if the folder's present content is consulted.
    std::filesystem::remove(m.Dossier().Racine() / Fichier("BRAN"));
    EXPECT_TRUE(ModSavPerso::Sauvegarder_Perso(*p));
    EXPECT_EQ(ModSavPerso::Lister_Persos(), (std::vector<std::string>{"Aldric", "Bran", "Elwen"}));
}

// The display's catalogues, as the preparation asks them.
struct ApparencesNotees : ostra::ApparencesPersos {
    // Calls are noted in order and the tests compare the whole list, so a missing, extra or
    // misplaced call fails.
    std::vector<std::string> appels;
    std::string Tirer_Apparence_Au_Hasard(const std::string& dossier, const ClsJeuParam&, bool) override {
        appels.push_back("hasard " + dossier);
        return "Tire.bmp";
    }
    // The 7 differs from the 2 that Preparation::Perso sets, which tells a loaded appearance from
    // an untouched one.
    int16_t Charger_Hero(const std::string& fichier, bool) override {
        appels.push_back("hero " + fichier);
        return 7;
    }
    void Tirer_Apparence_Au_Hasard(ClsJeuPerso&, const ClsJeuParam&) override { appels.push_back("couches"); }
    void Definir_Indices(ClsJeuPerso&) override { appels.push_back("indices"); }
};

// The default data have no object that changes its bearer's looks: the test gives one to object 1.
void ObjetQuiChangeLApparence(DossierTest& d) {
    // The header "[Objet_2]" and its line feed take 10 characters, so the key goes in as the first
    // line of that section. Sections count from 1 and object types from 0, hence Objet_2 for
    // object 1. The header must be present and end in a bare line feed.
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    const auto pos = objets.find("[Objet_2]\n");
    objets.insert(pos + 10, "ChangerApparencePerso=1\n");
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}

struct Preparation : testing::Test, FichiersPerso {
    ApparencesNotees* notees = nullptr;
    Preparation() : FichiersPerso(ObjetQuiChangeLApparence) {
        auto a = std::make_unique<ApparencesNotees>();
        // The state owns the recorder after the move; this pointer stays valid only while
        // AffApparences is not replaced.
        notees = a.get();
        m.Etat().AffApparences = std::move(a);
        m.Etat().PlansIA = std::make_unique<ModIA2>(P());
        m.Etat().PlansIA->Charger_IAs();
    }
    ClsJeuPerso& Perso(int32_t joueur) {
        auto& p = m.Etat().Persos(m.PersoCree(0, 64, 64));
        p.Joueur = joueur;
        // The inventory is emptied so that no starting object can change the looks; a test that
        // wants one adds it itself.
        p.Objet_Inventaire_Vider_Tout();
        p.ChoisirApparence = false;
        p.FichierApparence.clear();
        p.ApparenceChoisie = 2;
        p.Apparence = 2;
        return p;
    }
    // An object type that changes its bearer's looks.
    int16_t ObjetApparence() {
        for (int16_t t = 0; t < P().NombreObjets; ++t)
            if (P().Objet_ChangerApparencePerso(t)) return t;
        return -1;
    }
};

TEST_F(Preparation, AFixedAppearanceWithoutFileDrawsOneOfItsRaceAndSex) {
    auto& p = Perso(1);
    p.ChoisirApparence = true;
    ModSavPerso::Preparer_Perso(p.Numero);
    EXPECT_EQ(p.FichierApparence, "Tire.bmp");
    EXPECT_EQ(p.ApparenceChoisie, 7);
    EXPECT_EQ(p.Apparence, 7);
    // The drawn name is passed on to the loading, and the indices are set last, once the
    // appearance is known.
    EXPECT_EQ(notees->appels, (std::vector<std::string>{"hasard " + P().Race_CheminApparence(0, p.Feminin), "hero Tire.bmp",
                                                         "indices"}));
    // A chosen file is kept.
    notees->appels.clear();
    p.FichierApparence = "Garde.bmp";
    ModSavPerso::Preparer_Perso(p.Numero);
    EXPECT_EQ(notees->appels, (std::vector<std::string>{"hero Garde.bmp", "indices"}));
}

TEST_F(Preparation, AnObjectThatChangesTheLooksActsAsAFixedAppearance) {
    const int16_t objet = ObjetApparence();
    ASSERT_GE(objet, 0);
    auto& p = Perso(1);
    // ChoisirApparence is still false here, so the carried object alone leads to the 7.
    p.Objet_Inventaire_Charger(2, objet, P());
    ModSavPerso::Preparer_Perso(p.Numero);
    EXPECT_EQ(p.Apparence, 7);
    // Without it, the sprite stays as it was.
    auto& q = Perso(1);
    ModSavPerso::Preparer_Perso(q.Numero);
    EXPECT_EQ(q.ApparenceChoisie, 2);
    EXPECT_EQ(q.Apparence, 2);
}

TEST_F(Preparation, AComputerCharacterGetsNewLooksAPlayersKeepsItsOwn) {
    auto& ordinateur = Perso(0);
    ModSavPerso::Preparer_Perso(ordinateur.Numero);
    EXPECT_EQ(notees->appels, (std::vector<std::string>{"couches", "indices"}));
    notees->appels.clear();
    auto& joueur = Perso(2);
    ModSavPerso::Preparer_Perso(joueur.Numero);
    // No layers are drawn for a player's character; only the indices are set again.
    EXPECT_EQ(notees->appels, (std::vector<std::string>{"indices"}));
}

TEST_F(Preparation, AnAIPlanIsBoundByNameOrSwitchedOff) {
    auto& p = Perso(1);
    p.ChoisirIA = true;
    p.FichierIA = "MARCHAND.IA";
    const int16_t attendu = m.Etat().PlansIA->Chercher_IA("Marchand.ia");
    // Without this check a plan that was not found would give -1 on both sides and the comparison
    // below would pass with nothing bound.
    ASSERT_GE(attendu, 0);
    ModSavPerso::Preparer_Perso(p.Numero);
    EXPECT_EQ(p.NumeroIA, attendu);
    EXPECT_TRUE(p.ChoisirIA);
    for (const char* nom : {"", "Inconnu"}) {
        // Set again on each turn because the preparation clears it when no plan matches. On the
        // first turn NumeroIA still holds the plan bound above, so the -1 also shows that an old
        // number is dropped.
        p.ChoisirIA = true;
        p.FichierIA = nom;
        ModSavPerso::Preparer_Perso(p.Numero);
        EXPECT_EQ(p.NumeroIA, -1) << nom;
        EXPECT_FALSE(p.ChoisirIA) << nom;
    }
}

struct SauvegardePeriodique : testing::Test, FichiersPerso {
    // The reference is bound after the FichiersPerso base is built, which it needs because the
    // character is created in that base's world.
    ClsJeuPerso& p = m.Etat().Persos(m.PersoCree(0, 64, 64));
    SauvegardePeriodique() {
        p.Nom = "Periodique";
        auto& r = ModSavPerso::Parametres_SavPerso();
        r.SauvegardePeriodique = true;
        r.PeriodeSauvegarde = 60;
    }
    // Whether the check saved: the file is removed before it.
    bool Sauve(double t, int32_t joueur = 0, ClsJeuPerso* perso = nullptr) {
        ClsJeuPerso& c = perso ? *perso : p;
        std::filesystem::remove(m.Dossier().Racine() / "Sauvegardes" / "Personnages" / (c.Nom + ".ini"));
        ClsFicINI::ViderCache();
        ModSavPerso::Sauvegarder_Periodiquement(c, t, joueur);
        return m.Dossier().Existe(Fichier(c.Nom));
    }
};

// After the save at 1000, the checks at 59.5 and exactly 60 seconds save nothing and 60.5 does.
// The refused checks must not restart the period, or the one at 1060.5 would come only half a
// second after the last.
TEST_F(SauvegardePeriodique, SavesOnceThePeriodIsStrictlyPast) {
    EXPECT_FALSE(Sauve(30));  // within the period after the start value 0
    EXPECT_TRUE(Sauve(1000));
    EXPECT_FALSE(Sauve(1059.5));
    EXPECT_FALSE(Sauve(1060));
    EXPECT_TRUE(Sauve(1060.5));
    // Across midnight the clock falls back; the period still elapses.
    EXPECT_TRUE(Sauve(86399));
    // The difference is 10 - 86399 = -86389, which a plain "greater than 60" would refuse until
    // the clock caught up again.
    EXPECT_TRUE(Sauve(10));
}

TEST_F(SauvegardePeriodique, EachLocalPlayerHasItsOwnPeriod) {
    auto& second = m.Etat().Persos(m.PersoCree(1, 96, 64));
    second.Nom = "Second";
    EXPECT_TRUE(Sauve(1000, 0));
    // The second player saves at the same instant as the first, which a shared start time would
    // prevent.
    EXPECT_TRUE(Sauve(1000, 1, &second));
    EXPECT_FALSE(Sauve(1030, 0));
    EXPECT_FALSE(Sauve(1030, 1, &second));
    EXPECT_TRUE(Sauve(1061, 0));
    EXPECT_TRUE(Sauve(1061, 1, &second));
}

TEST_F(SauvegardePeriodique, NothingInAConfrontationOrWhenSwitchedOff) {
    m.Etat().Jeu->Confrontation = true;
    // At 1000 a save would be due, since the period starts from 0, so only the confrontation holds
    // it back.
    EXPECT_FALSE(Sauve(1000));
    m.Etat().Jeu->Confrontation = false;
    ModSavPerso::Definir_SauvegardePeriodique(false);
    EXPECT_FALSE(ModSavPerso::Definir_SauvegardePeriodique());
    EXPECT_FALSE(Sauve(1000));
    // The setter writes the file at once. The line feeds on both sides pin the whole line, so a
    // longer key or value cannot match.
    EXPECT_NE(m.Dossier().Lire("Donnees/SavPerso.ini").find("\nSauvegardePeriodique=0\n"), std::string::npos);
    ModSavPerso::Definir_SauvegardePeriodique(true);
    // The same instant saves once both obstacles are gone: the blocked checks did not record 1000
    // as the time of a save.
    EXPECT_TRUE(Sauve(1000));
}

TEST_F(Noms, TheShippedSaveSettings) {
    const auto& r = ModSavPerso::Parametres_SavPerso();
    EXPECT_EQ(r.CheminSavPerso, "\\Sauvegardes\\Personnages\\");
    EXPECT_EQ(r.ExtensionFichiersPerso, ".ini");
    EXPECT_TRUE(r.SauvegardePeriodique);
    EXPECT_EQ(r.PeriodeSauvegarde, 60);
    // The fixture reads only the character-file settings, so the world-save ones are loaded here
    // before they are looked at.
    ModSAVMonde::Charger_Parametres();
    const auto& w = ModSAVMonde::Parametres_SavMonde();
    EXPECT_FALSE(w.SavMondeEnQuittant);
    EXPECT_TRUE(w.SavImageEnQuittant);
    EXPECT_EQ(w.CheminSavMonde, "\\Sauvegardes\\Mondes\\");
    EXPECT_EQ(w.ExtensionFichiersApercu, ".bmp");
    EXPECT_EQ(w.InfoDate, "Date : ");
    EXPECT_EQ(w.SavMondeEnQuittantNom, "");
}

TEST_F(Noms, TheTwoWorldSaveSwitchesAreWrittenBack) {
    ModSAVMonde::Charger_Parametres();
    // Both switches are set to the opposite of their shipped values, so a setter that wrote
    // nothing would be seen.
    ModSAVMonde::Definir_SavMondeEnQuittant(true);
    ModSAVMonde::Definir_SavImageEnQuittant(false);
    const std::string t = m.Dossier().Lire("Donnees/Francais/SavMonde.ini");
    EXPECT_NE(t.find("\nSavMondeEnQuittant=1\n"), std::string::npos);
    EXPECT_NE(t.find("\nSavImageEnQuittant=0\n"), std::string::npos);
    // Reading the settings again makes the last two checks rest on the file and not on values kept
    // in memory. Called without an argument, each Definir_ function returns its switch.
    ModSAVMonde::Charger_Parametres();
    EXPECT_TRUE(ModSAVMonde::Definir_SavMondeEnQuittant());
    EXPECT_FALSE(ModSAVMonde::Definir_SavImageEnQuittant());
}

}  // namespace
