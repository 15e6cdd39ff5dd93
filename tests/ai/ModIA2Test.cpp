// The plan store: listing, lookup, refusal of bad plans, the file commands and the default plans.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PlansTest.h"
#include "ai/ModIA2.h"
#include "base/Fichiers.h"

namespace fs = std::filesystem;

namespace {

// The smallest useful plan: comment "p", one age, one step. Line ends are CRLF, as in the texts
// the store writes.
const std::string kPlan = "#p\r\n\r\nAge_1\r\n#\r\nPatrouiller\r\n\r\n#Fin\r\n";

// Fixture with a store over a temporary tree. Building the store reads no plan, so a test first
// writes its files, then calls Charger_IAs.
class Magasin : public PlansTest {
protected:
    std::vector<std::string> Noms() const {
        std::vector<std::string> v;
        // The star marks a plan lying directly in the plan folder; those of sub-folders have none.
        // The order of the list is kept, so tests check it too.
        for (const auto& p : store.IAs) v.push_back(p.Nom + (p.Joueur ? "*" : ""));
        return v;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> v;
        // The cast is there because Dialogues() is not const; the recorded calls are merely read.
        for (const auto& a : const_cast<Magasin*>(this)->Dialogues().appels) v.push_back(a.titre + " | " + a.texte);
        return v;
    }
    ModIA2 store{P()};
};

}  // namespace

// Plans of the folder itself come first, then those of its sub-folders, both sorted without regard
// to case: A before b, alpha before Zeta. Left out are other extensions, names starting with a
// dot, a second level of folders, a folder with a dot in its name and a directory that is itself
// called .ia.
TEST_F(Magasin, ListingOrderAndWhatIsRead) {
    Ecrire("IAs/b.ia", kPlan);
    Ecrire("IAs/A.IA", kPlan);
    Ecrire("IAs/note.txt", "Ressource_x\r\n");
    Ecrire("IAs/.cache.ia", "Age_9\r\n");
    Ecrire("IAs/README", "Age_9\r\n");
    Ecrire("IAs/Zeta/x.ia", kPlan);
    Ecrire("IAs/alpha/y.ia", kPlan);
    Ecrire("IAs/alpha/profond/z.ia", kPlan);
    Ecrire("IAs/avec.point/w.ia", kPlan);
    fs::create_directories(Racine() / "IAs" / "dossier.ia");
    store.Charger_IAs();
    EXPECT_EQ(Noms(), (std::vector<std::string>{"A.IA*", "b.ia*", "y.ia", "x.ia"}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Magasin, LookupIgnoresCaseAndThePlanFolderComesFirst) {
    Ecrire("IAs/Garde.ia", kPlan);
    Ecrire("IAs/Monstres/garde.IA", "#sous-dossier\r\n");
    Ecrire("IAs/Monstres/Loup.ia", kPlan);
    store.Charger_IAs();
    // Two plans match when case is ignored; the one of the plan folder is listed first, at 0, so
    // the search stops there. The sub-folder's garde.IA takes 1, which puts Loup.ia at 2.
    EXPECT_EQ(store.Chercher_IA("GARDE.ia"), 0);
    EXPECT_EQ(store.IAs[0].Commentaire, "p");
    EXPECT_EQ(store.Chercher_IA("loup.ia"), 2);
    EXPECT_EQ(store.Chercher_IA("Loup"), -1);
    EXPECT_EQ(store.Chercher_IA(""), -1);

    // Only the plan-folder plan is written back; the sub-folder plans, whose contents differ, neither
    // replace it nor appear beside it.
    store.IAs[0].Commentaire = "changé";
    store.IAs[1].Commentaire = "autre";
    store.IAs[2].Commentaire = "loup";
    ASSERT_TRUE(store.Sauvegarder_IAs());
    // Ten bytes, not nine: the é takes two in UTF-8.
    EXPECT_EQ(Lire("IAs/Garde.ia").substr(0, 10), "#changé\r\n");
    EXPECT_EQ(Lire("IAs/Monstres/garde.IA"), "#sous-dossier\r\n");
    EXPECT_FALSE(fs::exists(Racine() / "IAs" / "Loup.ia"));
    EXPECT_FALSE(fs::exists(Racine() / "IAs" / "garde.IA"));
}

TEST_F(Magasin, AnEmptyFolderHoldsOneUnreadPlan) {
    store.Charger_IAs();
    ASSERT_EQ(store.IAs.size(), 1u);
    EXPECT_EQ(store.IAs[0].Nom, "");
    EXPECT_EQ(store.IAs[0].NombreEpoques(), 0);
    // The placeholder's own name is empty, yet a search for an empty name must not return it.
    EXPECT_EQ(store.Chercher_IA(""), -1);
    EXPECT_EQ(store.Chercher_IA(".ia"), -1);
}

TEST_F(Magasin, ABadPlanIsLeftOutAndTheOthersLoad) {
    Ecrire("IAs/a.ia", kPlan);
    Ecrire("IAs/b.ia", "#\r\nAge_1\r\nTravailler\r\nObjet_99=1\r\n#Fin\r\n");
    Ecrire("IAs/c.ia", kPlan);
    Ecrire("IAs/Sous/d.ia", "#\r\nBatiment_Inconnu\r\n");
    Ecrire("IAs/Sous/e.ia", kPlan);
    store.Charger_IAs();
    EXPECT_EQ(Noms(), (std::vector<std::string>{"a.ia*", "c.ia*", "e.ia"}));
    // One refusal is located by full path and line number (Objet_99=1 is the fourth line), the
    // other by the text of the line and its age, counted from 1 even though d.ia has no Age line.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "Erreur | Le fichier " + (Racine() / "IAs" / "b.ia").string() + ":4 est invalide.",
                  "Erreur | Erreur dans le fichier d'IA : d.ia\n\rA la ligne : Batiment_Inconnu de l'époque 1"}));
    EXPECT_EQ(store.Chercher_IA("b.ia"), -1);

    // With every plan refused, the list holds the one unread plan.
    fs::remove(Racine() / "IAs" / "a.ia");
    fs::remove(Racine() / "IAs" / "c.ia");
    fs::remove_all(Racine() / "IAs" / "Sous");
    store.Charger_IAs();
    ASSERT_EQ(store.IAs.size(), 1u);
    EXPECT_EQ(store.IAs[0].Nom, "");
}

TEST_F(Magasin, AMissingPlanFolderEndsTheProgram) {
    fs::remove_all(Racine() / "IAs");
    // Caught by hand rather than with EXPECT_THROW, so that the text and title shown to the player
    // can be checked.
    try {
        store.Charger_IAs();
        FAIL() << "no error";
    } catch (const ostra::ErreurFatale& e) {
        EXPECT_EQ(e.Texte(), "Les fichiers d'IAs sont introuvables.");
        EXPECT_EQ(e.Titre(), "Erreur");
    }
}

TEST_F(Magasin, CreateWritesABlankPlanOnceOnly) {
    Ecrire("IAs/Garde.ia", kPlan);
    Ecrire("IAs/Sous/Loup.ia", kPlan);
    Ecrire("IAs/Casse.ia", "#\r\nObjet_0=1\r\n");  // a refused plan: not loaded, but its file exists
    store.Charger_IAs();
    Dialogues().appels.clear();

    ASSERT_TRUE(store.Creer_Fichier_IA("Nouveau.ia"));
    EXPECT_EQ(Lire("IAs/Nouveau.ia"),
              "#\r\n\r\nAge_1\r\n#\r\nTravailler\r\n\r\nAge_2\r\n#\r\nTravailler\r\n\r\nAge_3\r\n#\r\nTravailler\r\n\r\n#Fin\r\n");
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Garde.ia*", "Nouveau.ia*", "Loup.ia"}));

    // Three ways for a name to be taken: a loaded plan in another case, a plan of a sub-folder,
    // and a file on disk that was refused at loading and so is missing from the list. The message
    // repeats the name as typed.
    for (const std::string nom : {"GARDE.IA", "loup.ia", "casse.ia"}) {
        SCOPED_TRACE(nom);
        Dialogues().appels.clear();
        EXPECT_FALSE(store.Creer_Fichier_IA(nom));
        EXPECT_EQ(Messages(), std::vector<std::string>{"Création impossible | Le fichier " + nom + " existe déjà"});
    }
    EXPECT_EQ(Lire("IAs/Garde.ia"), kPlan);
    EXPECT_EQ(Lire("IAs/Casse.ia"), "#\r\nObjet_0=1\r\n");
}

TEST_F(Magasin, RenameSavesFirstAndNeverReplaces) {
    Ecrire("IAs/Garde.ia", kPlan);
    Ecrire("IAs/Autre.ia", kPlan);
    store.Charger_IAs();
    // Changed in memory only. Finding the new comment in the renamed file proves that the store
    // was saved before the move.
    store.IAs[store.Chercher_IA("Garde.ia")].Commentaire = "modifié";

    ASSERT_TRUE(store.Renommer_Fichier_IA("Garde.ia", "Sentinelle.ia"));
    EXPECT_FALSE(Existe("IAs/Garde.ia"));
    EXPECT_EQ(Lire("IAs/Sentinelle.ia").substr(0, 11), "#modifié\r\n");
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Autre.ia*", "Sentinelle.ia*"}));

    // Only the letter case changes.
    ASSERT_TRUE(store.Renommer_Fichier_IA("Sentinelle.ia", "SENTINELLE.ia"));
    EXPECT_EQ(ostra::ListerDossier(Racine() / "IAs"), (std::vector<std::string>{"Autre.ia", "SENTINELLE.ia"}));

    // A name already used is refused and nothing moves.
    const std::string avant = Lire("IAs/Autre.ia");
    EXPECT_FALSE(store.Renommer_Fichier_IA("SENTINELLE.ia", "autre.IA"));
    EXPECT_FALSE(store.Renommer_Fichier_IA("Absent.ia", "Nouveau.ia"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Erreur | Nom de fichier invalide.", "Erreur | Nom de fichier invalide."}));
    EXPECT_EQ(ostra::ListerDossier(Racine() / "IAs"), (std::vector<std::string>{"Autre.ia", "SENTINELLE.ia"}));
    EXPECT_EQ(Lire("IAs/Autre.ia"), avant);
}

TEST_F(Magasin, DuplicateSavesFirstAndNeverReplaces) {
    Ecrire("IAs/Garde.ia", kPlan);
    Ecrire("IAs/Garde2.ia", "#\r\n");
    store.Charger_IAs();
    store.IAs[0].Commentaire = "modifié";
    ASSERT_TRUE(store.Dupliquer_Fichier_IA("Garde.ia", "Garde - copie.ia"));
    EXPECT_EQ(Lire("IAs/Garde - copie.ia"), Lire("IAs/Garde.ia"));
    EXPECT_EQ(Lire("IAs/Garde.ia").substr(0, 11), "#modifié\r\n");
    // A space sorts before a dot, and a dot before a digit, hence the copy first and Garde2.ia
    // last.
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Garde - copie.ia*", "Garde.ia*", "Garde2.ia*"}));

    Dialogues().appels.clear();
    EXPECT_FALSE(store.Dupliquer_Fichier_IA("Garde.ia", "GARDE2.ia"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Création impossible | Le fichier GARDE2.ia existe déjà"});
    // The file was written as a lone "#" line. Saving before a copy rewrites every plan of the
    // folder, which gives it its three empty ages; the refused copy put nothing of Garde.ia in it.
    EXPECT_EQ(Lire("IAs/Garde2.ia"), "#\r\n\r\nAge_1\r\n#\r\n\r\nAge_2\r\n#\r\n\r\nAge_3\r\n#\r\n\r\n#Fin\r\n");
}

TEST_F(Magasin, DeleteRemovesTheFileAndReloads) {
    Ecrire("IAs/Garde.ia", kPlan);
    Ecrire("IAs/Loup.ia", kPlan);
    store.Charger_IAs();
    ASSERT_TRUE(store.Supprimer_Fichier_IA("garde.ia"));
    EXPECT_FALSE(Existe("IAs/Garde.ia"));
    EXPECT_EQ(Noms(), std::vector<std::string>{"Loup.ia*"});
    // The list was reloaded after the deletion, so the same plan is now unknown and the second
    // call is refused with a message.
    EXPECT_FALSE(store.Supprimer_Fichier_IA("Garde.ia"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Erreur | Nom de fichier invalide."});
}

TEST_F(Magasin, NamesThatWouldLeaveThePlanFolderAreRefused) {
    Ecrire("IAs/Garde.ia", kPlan);
    Ecrire("Dehors.ia", kPlan);
    Ecrire("IAs/Sous/Loup.ia", kPlan);
    store.Charger_IAs();
    // Parent folders and sub-folders with both kinds of slash, an absolute path, a drive prefix,
    // hidden names, a missing or wrong extension and a line break.
    const std::string noms[] = {"", "..", "../Dehors.ia", "..\\Dehors.ia", "Sous/Loup.ia", "Sous\\Loup.ia",
                                "/tmp/x.ia", "C:x.ia", ".ia", ".cache.ia", "Garde.txt", "Garde", "a\nb.ia"};
    for (const auto& nom : noms) {
        SCOPED_TRACE(nom);
        Dialogues().appels.clear();
        // The order of these six calls fixes the indices used below: 0 is the creation and 4 the
        // renaming to the tested name. Where a second name is passed, it is a valid one, so the
        // refusal comes from nom.
        EXPECT_FALSE(store.Creer_Fichier_IA(nom));
        EXPECT_FALSE(store.Supprimer_Fichier_IA(nom));
        EXPECT_FALSE(store.Dupliquer_Fichier_IA("Garde.ia", nom));
        EXPECT_FALSE(store.Dupliquer_Fichier_IA(nom, "Copie.ia"));
        EXPECT_FALSE(store.Renommer_Fichier_IA("Garde.ia", nom));
        EXPECT_FALSE(store.Renommer_Fichier_IA(nom, "Nouveau.ia"));
        // A plain file name the player typed for a new plan or a new name is told what is wanted.
        std::vector<std::string> attendu(6, "Erreur | Nom de fichier invalide.");
        const std::string extension = "\nLe nom d'un fichier de plan se termine par « .ia »";
        // The sum is computed first, then stored in both places. Copying to such a name, at index
        // 2, keeps the short message.
        if (nom == "Garde") attendu[0] = attendu[4] = attendu[0] + extension + " : Garde.ia, par exemple.";
        if (nom == "Garde.txt") attendu[0] = attendu[4] = attendu[0] + extension + ".";
        EXPECT_EQ(Messages(), attendu);
    }
    EXPECT_EQ(Lire("Dehors.ia"), kPlan);
    EXPECT_EQ(Lire("IAs/Sous/Loup.ia"), kPlan);
    // Neither Copie.ia nor Nouveau.ia may appear: a refused call leaves nothing behind.
    EXPECT_EQ(ostra::ListerDossier(Racine() / "IAs"), (std::vector<std::string>{"Garde.ia", "Sous"}));
    // Joining a folder with an absolute path in std::filesystem drops the folder, so this name
    // would land outside the tree.
    EXPECT_FALSE(fs::exists("/tmp/x.ia"));
}

TEST_F(Magasin, EveryDefaultPlanLoads) {
    // The fixture's own folder is cleared first, so that the list holds the shipped plans and
    // nothing else.
    fs::remove_all(Racine() / "IAs");
    fs::copy(DossierTest::DossierSources() / "game" / "IAs", Racine() / "IAs", fs::copy_options::recursive);
    store.Charger_IAs();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Batisseur.ia*", "Marchand.ia*", "Villageois.ia*", "Bataille.ia",
                                                "Empereur.ia"}));
    // Each is written exactly as the writer writes it, so that saving changes nothing.
    for (const auto& plan : store.IAs) {
        SCOPED_TRACE(plan.Nom);
        const std::string chemin = plan.Joueur ? "IAs/" + plan.Nom : "IAs/Speciales/" + plan.Nom;
        EXPECT_EQ(plan.Texte_IA(P()), Lire(chemin));
        for (int16_t e = 0; e < P().NombreEpoques; ++e) EXPECT_GT(plan.Definir_NombreEtapes(e), 0);
    }
    const auto& empereur = store.IAs[store.Chercher_IA("empereur.ia")];
    // Ages count from 0, as in the loop above, so 2 is the third.
    EXPECT_TRUE(empereur.Definir_BatimentDefini(2));
    EXPECT_EQ(empereur.Definir_Valeur(2, 3), 14);  // Batiment_Palais
}
