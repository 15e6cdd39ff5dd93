// The plan file: its grammar, the refusal of bad lines, the writers and the step operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlansTest.h"
#include "ai/ClsJeuIA2.h"

namespace {

// Lines joined with CR LF, with a final line end.
std::string Fichier(const std::vector<std::string>& lignes) {
    // An empty string in the list becomes a blank line, and an empty list gives an empty text.
    // Tests that need a last line without its line end pass a raw string instead.
    std::string t;
    for (const auto& l : lignes) t += l + "\r\n";
    return t;
}

// One step of a plan as plain numbers, compared member by member so that whole epochs can be
// checked in one expectation. Valeur counts from 0 where the file counts from 1: "Ressource_3=12"
// reads as {0, 2, 12}.
struct Etape {
    int16_t categorie, valeur, quantite;
    bool operator==(const Etape&) const = default;
};

// Copies an epoch's steps through the plan's getters, in order. Epoque counts from 0, so the
// section Age_2 is epoch 1.
std::vector<Etape> Etapes(const ClsJeuIA2& plan, int16_t epoque) {
    std::vector<Etape> v;
    for (int16_t s = 0; s < plan.Definir_NombreEtapes(epoque); ++s) {
        v.push_back({plan.Definir_Categorie(epoque, s), plan.Definir_Valeur(epoque, s), plan.Definir_Quantite(epoque, s)});
    }
    return v;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Etape.
// Without it a failed comparison would show the step's raw bytes.
void PrintTo(const Etape& e, std::ostream* os) { *os << "{" << e.categorie << "," << e.valeur << "," << e.quantite << "}"; }

// Fixture for tests that go through a real file: Charger overwrites the same Test.ia at each call,
// so one test can read several contents in turn, and Chemin gives the full path that the error
// messages must quote.
class PlanFichier : public PlansTest {
protected:
    // Writes IAs/Test.ia and reads it.
    bool Charger(const std::string& contenu, ClsJeuIA2& plan) {
        // The file is written with a slash, while the reader gets its folder with a trailing
        // backslash; both must lead to the same place.
        Ecrire("IAs/Test.ia", contenu);
        return plan.Charger_IA("IAs\\", "Test.ia", P(), true);
    }
    std::string Chemin() const { return (Racine() / "IAs" / "Test.ia").string(); }
};

// The blank plan of the default rules (3 epochs), written by hand.
const std::string kVierge =
    "#\r\n\r\nAge_1\r\n#\r\nTravailler\r\n\r\nAge_2\r\n#\r\nTravailler\r\n\r\nAge_3\r\n#\r\nTravailler\r\n\r\n#Fin\r\n";

}  // namespace

TEST_F(PlanFichier, EachStepKindIsReadFromItsLine) {
    // The field batiment tells whether reading the line must also set the epoch's building mark.
    struct Cas {
        std::string ligne;
        Etape etape;
        bool batiment;
    };
    // Numbers in the names are stored less one, and buildings as an index: Forge is 9 and Marche
    // 10. Several cases sit on a limit: resource 7, object 42, mode 11 and quantity 32767 are the
    // last accepted, their successors being refused further down. Only a Batiment_ line sets the
    // building mark; GagnerArgent_ names a building too but leaves it unset.
    const Cas cas[] = {
        {"Ressource_3=12", {0, 2, 12}, false},
        {"Ressource_7=-5", {0, 6, -5}, false},
        {"Batiment_Forge", {1, 9, 0}, true},
        {"Objet_19=2", {2, 18, 2}, false},
        {"Objet_42=32767", {2, 41, 32767}, false},
        {"Travailler", {3, 0, 0}, false},
        {"Patrouiller", {4, 0, 0}, false},
        {"Attaquer Ennemi", {5, 0, 0}, false},
        {"Attaquer Donjon", {6, 0, 0}, false},
        {"ChangerMode_1", {7, 0, 0}, false},
        {"ChangerMode_11", {7, 10, 0}, false},
        {"GagnerArgent_Marche=300", {8, 10, 300}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        ClsJeuIA2 plan;
        // The step goes under Age_2 to show that the section number picks the epoch: epoch 0 must
        // stay empty. A '#' on the first line is the plan's comment, and one below an Age_ line is
        // that epoch's.
        ASSERT_TRUE(Charger(Fichier({"#Plan", "", "Age_2", "#Deux", c.ligne, "", "#Fin"}), plan));
        EXPECT_EQ(Etapes(plan, 0), std::vector<Etape>{});
        EXPECT_EQ(Etapes(plan, 1), std::vector<Etape>{c.etape});
        EXPECT_EQ(plan.Definir_BatimentDefini(1), c.batiment);
        EXPECT_FALSE(plan.Definir_BatimentDefini(0));
        EXPECT_EQ(plan.Commentaire, "Plan");
        EXPECT_EQ(plan.Definir_Commentaire(1), "Deux");
    }
    EXPECT_TRUE(Dialogues().appels.empty());
}

TEST_F(PlanFichier, LinesNotRecognisedAreSkipped) {
    ClsJeuIA2 plan;
    // Keywords match exactly: another case, a space before or after, or a doubled space makes the
    // line unknown. "[Age_2]" is skipped as well, so Patrouiller still lands in epoch 0, and "Fin"
    // without its '#' ends nothing.
    ASSERT_TRUE(Charger(Fichier({"#", "Age_1", "travailler", "Travailler ", " Travailler", "; note", "[Age_2]",
                                 "Attaquer  Ennemi", "Fin", "", "Patrouiller", "#Fin"}),
                        plan));
    EXPECT_EQ(Etapes(plan, 0), (std::vector<Etape>{{4, 0, 0}}));
}

TEST_F(PlanFichier, BadLinesRefuseThePlanNamingFileAndLine) {
    // Unlike an unknown line, one with a known prefix and a bad number refuses the whole plan.
    // Covered are a missing, empty or doubled value, text, decimals, numbers that do not fit in 16
    // bits (32768, -32769) and indices outside their table, such as Age_4 with three epochs.
    const std::string lignes[] = {
        "Ressource_3",          "Ressource_x=1",     "Ressource_0=1",      "Ressource_8=1",
        "Ressource_1=40000",    "Ressource_1=",      "Objet_43=1",         "Objet_1=1=2",
        "ChangerMode_0",        "ChangerMode_12",    "ChangerMode_",       "Age_0",
        "Age_4",                "Age_",              "Age_-32769",         "GagnerArgent_Forge",
        "GagnerArgent_Forge=x", "GagnerArgent_Forge=32768", "Ressource_1=2.5",     "Objet_1=1.5",
        "Age_1.5",              "ChangerMode_2.5",   "Ressource_1.5=3",    "GagnerArgent_Forge=9.99",
    };
    for (const auto& l : lignes) {
        SCOPED_TRACE(l);
        // The recorded dialogs pile up from one case to the next, so they are emptied for the
        // count of one below to concern this line alone.
        Dialogues().appels.clear();
        ClsJeuIA2 plan;
        EXPECT_FALSE(Charger(Fichier({"#c", "", "Age_1", l, "Travailler", "#Fin"}), plan));
        ASSERT_EQ(Dialogues().appels.size(), 1u);
        // The bad line is the fourth one written, after "#c", a blank line and "Age_1": blank
        // lines count in the number reported.
        EXPECT_EQ(Dialogues().appels[0].texte, "Le fichier " + Chemin() + ":4 est invalide.");
        EXPECT_EQ(Dialogues().appels[0].titre, "Erreur");
        EXPECT_EQ(Dialogues().appels[0].icone, ostra::Icone::Critique);
    }
}

TEST_F(PlanFichier, AnUnknownBuildingOpensTheFileAndNamesTheLine) {
    // Building names are case-sensitive, so "forge" is as unknown as "Ferme". The message then
    // quotes the line and its epoch, counted from 1, instead of a line number.
    for (const std::string l : {"Batiment_forge", "GagnerArgent_Ferme=10"}) {
        SCOPED_TRACE(l);
        Dialogues().appels.clear();
        ClsJeuIA2 plan;
        EXPECT_FALSE(Charger(Fichier({"#c", "Age_2", "Travailler", l, "#Fin"}), plan));
        ASSERT_EQ(Dialogues().appels.size(), 1u);
        EXPECT_EQ(Dialogues().appels[0].texte,
                  "Erreur dans le fichier d'IA : Test.ia\n\rA la ligne : " + l + " de l'époque 2");
        EXPECT_EQ(Dialogues().appels[0].titre, "Erreur");
    }
    EXPECT_EQ(Editeur().Arguments(), Chemin() + "\n");
}

TEST_F(PlanFichier, AMissingFileIsRefusedWithoutLine) {
    ClsJeuIA2 plan;
    EXPECT_FALSE(plan.Charger_IA("IAs\\", "Absent.ia", P(), true));
    ASSERT_EQ(Dialogues().appels.size(), 1u);
    EXPECT_EQ(Dialogues().appels[0].texte, "Le fichier " + (Racine() / "IAs" / "Absent.ia").string() + " est invalide.");
}

TEST_F(PlanFichier, LayoutEdgeCases) {
    {
        SCOPED_TRACE("the last line is read without the end marker");
        ClsJeuIA2 plan;
        // Raw text on purpose: Fichier would add the final line end whose absence is tested here.
        ASSERT_TRUE(Charger("#c\r\nAge_1\r\nTravailler\r\nObjet_2=1", plan));
        EXPECT_EQ(Etapes(plan, 0), (std::vector<Etape>{{3, 0, 0}, {2, 1, 1}}));
    }
    {
        SCOPED_TRACE("a first line without '#' is an ordinary line of epoch 1");
        ClsJeuIA2 plan;
        ASSERT_TRUE(Charger(Fichier({"Patrouiller", "Age_3", "Travailler"}), plan));
        EXPECT_EQ(plan.Commentaire, "");
        EXPECT_EQ(Etapes(plan, 0), (std::vector<Etape>{{4, 0, 0}}));
        EXPECT_EQ(Etapes(plan, 2), (std::vector<Etape>{{3, 0, 0}}));
    }
    {
        SCOPED_TRACE("an epoch written again starts afresh; the last comment wins");
        ClsJeuIA2 plan;
        // Coming back to Age_1 drops its three earlier steps but leaves those of Age_2 alone. A
        // comment is also accepted after the steps, and "#dernier" replaces "#encore".
        ASSERT_TRUE(Charger(Fichier({"#", "Age_1", "#un", "Travailler", "Patrouiller", "Attaquer Ennemi", "Age_2",
                                     "Travailler", "Age_1", "#encore", "Attaquer Donjon", "#dernier", "#Fin"}),
                            plan));
        EXPECT_EQ(Etapes(plan, 0), (std::vector<Etape>{{6, 0, 0}}));
        EXPECT_EQ(plan.Definir_Commentaire(0), "dernier");
        EXPECT_EQ(Etapes(plan, 1), (std::vector<Etape>{{3, 0, 0}}));
    }
    {
        SCOPED_TRACE("only the final '#Fin' ends the plan");
        ClsJeuIA2 plan;
        // The first "#Fin" has more content after it, so it is taken as the comment of epoch 2 and
        // reading goes on to Travailler.
        ASSERT_TRUE(Charger(Fichier({"#g", "Age_3", "#Fin", "Travailler", "#Fin", "", ""}), plan));
        EXPECT_EQ(plan.Definir_Commentaire(2), "Fin");
        EXPECT_EQ(Etapes(plan, 2), (std::vector<Etape>{{3, 0, 0}}));
    }
    {
        SCOPED_TRACE("blank lines after the final '#Fin' leave it the end marker, not a comment");
        ClsJeuIA2 plan;
        ASSERT_TRUE(Charger(Fichier({"#g", "Age_3", "#x", "Travailler", "#Fin", "", "", ""}), plan));
        // Had the last "#Fin" been read as a comment, it would have replaced "x" here.
        EXPECT_EQ(plan.Definir_Commentaire(2), "x");
        EXPECT_EQ(Etapes(plan, 2), (std::vector<Etape>{{3, 0, 0}}));
    }
    {
        SCOPED_TRACE("an empty file and a lone comment are plans without steps");
        ClsJeuIA2 vide, commentaire;
        ASSERT_TRUE(Charger("", vide));
        ASSERT_TRUE(Charger("#seul", commentaire));
        EXPECT_EQ(commentaire.Commentaire, "seul");
        for (int16_t e = 0; e < 3; ++e) {
            EXPECT_EQ(vide.Definir_NombreEtapes(e), 0);
            EXPECT_EQ(commentaire.Definir_NombreEtapes(e), 0);
        }
    }
    EXPECT_TRUE(Dialogues().appels.empty());
}

TEST_F(PlanFichier, BlankPlanAndRoundTrip) {
    ClsJeuIA2 rien;
    ASSERT_TRUE(rien.Creer_IA_Vierge("IAs\\", "Vierge.ia", P()));
    // Compared with a text written by hand, since a mistake shared by writer and reader would pass
    // a mere round trip.
    EXPECT_EQ(Lire("IAs/Vierge.ia"), kVierge);

    ClsJeuIA2 vierge;
    ASSERT_TRUE(vierge.Charger_IA("IAs\\", "Vierge.ia", P(), true));
    EXPECT_EQ(vierge.Nom, "Vierge.ia");
    EXPECT_TRUE(vierge.Joueur);
    EXPECT_EQ(vierge.Commentaire, "");
    for (int16_t e = 0; e < 3; ++e) {
        EXPECT_EQ(vierge.Definir_Commentaire(e), "");
        EXPECT_EQ(Etapes(vierge, e), (std::vector<Etape>{{3, 0, 0}}));
        EXPECT_FALSE(vierge.Definir_BatimentDefini(e));
    }

    // Skipped lines go, comments keep one line per epoch, a missing epoch is written empty.
    ClsJeuIA2 plan;
    // The first line has no '#', so the plan's comment stays empty and is written as a bare "#".
    // Of "#a" and "#b" only the second survives, "note" disappears, and the missing Age_2 comes
    // back as an empty section.
    ASSERT_TRUE(Charger(Fichier({"Age_1", "#a", "note", "#b", "Ressource_2=7", "Batiment_Menuiserie",
                                 "GagnerArgent_Palais=-3", "Objet_5=1", "ChangerMode_9", "Attaquer Donjon", "Age_3",
                                 "Patrouiller", "Attaquer Ennemi"}),
                        plan));
    const std::string attendu = Fichier({"#", "", "Age_1", "#b", "Ressource_2=7", "Batiment_Menuiserie",
                                         "GagnerArgent_Palais=-3", "Objet_5=1", "ChangerMode_9", "Attaquer Donjon", "",
                                         "Age_2", "#", "", "Age_3", "#", "Patrouiller", "Attaquer Ennemi", "", "#Fin"});
    ASSERT_TRUE(plan.Sauvegarder_IA("IAs\\", "Test.ia", P()));
    EXPECT_EQ(Lire("IAs/Test.ia"), attendu);
    ClsJeuIA2 relu;
    ASSERT_TRUE(relu.Charger_IA("IAs\\", "Test.ia", P(), true));
    for (int16_t e = 0; e < 3; ++e) EXPECT_EQ(Etapes(relu, e), Etapes(plan, e));
    EXPECT_TRUE(relu.Definir_BatimentDefini(0));
    // Age_3 holds no Batiment_ line, so its mark stays unset after the reload.
    EXPECT_FALSE(relu.Definir_BatimentDefini(2));
}

TEST_F(PlanFichier, TheWriterKeepsTheFileReadable) {
    ClsJeuIA2 plan;
    // Five identical steps: the first four are spoiled below and must vanish from the text, which
    // leaves a single Travailler.
    ASSERT_TRUE(Charger(Fichier({"#x", "Age_1", "Travailler", "Travailler", "Travailler", "Travailler", "Travailler"}),
                        plan));
    // Each CR and each LF becomes one space, hence the two spaces expected. Written as it is, the
    // text after the break would be read back as a line of its own, and in the epoch comment below
    // "Age_2" would open another epoch.
    plan.Commentaire = "deux\r\nlignes";
    plan.Definir_Commentaire(0, "Ressource_1=5\nAge_2");
    plan.Definir_Categorie(0, 0, 9);                                  // no such kind
    plan.Definir_Categorie(0, 1, ClsJeuIA2::CategorieBatiment);        // building 15 does not exist
    plan.Definir_Valeur(0, 1, 15);
    plan.Definir_Categorie(0, 2, ClsJeuIA2::CategorieRessource);       // resource 8 does not exist
    // Values count from 0, so 7 stands for resource 8. Written out, it would give a "Ressource_8"
    // line, which makes the reader refuse the whole file.
    plan.Definir_Valeur(0, 2, 7);
    plan.Definir_Categorie(0, 3, ClsJeuIA2::CategorieChangerMode);     // mode 12 does not exist
    plan.Definir_Valeur(0, 3, 11);
    EXPECT_EQ(plan.Texte_IA(P()), Fichier({"#deux  lignes", "", "Age_1", "#Ressource_1=5 Age_2", "Travailler", "",
                                           "Age_2", "#", "", "Age_3", "#", "", "#Fin"}));
}

TEST_F(PlanFichier, AWindows1252PlanIsWrittenBackInIt) {
    ClsJeuIA2 plan;
    // The bytes E9 and EA are é and ê in Windows-1252; as placed here they are not valid UTF-8.
    ASSERT_TRUE(Charger("#Plan d'\xe9t\xe9\r\nAge_1\r\n#For\xeat\r\nTravailler\r\n#Fin\r\n", plan));
    EXPECT_EQ(plan.Commentaire, "Plan d'été");
    EXPECT_EQ(plan.Definir_Commentaire(0), "Forêt");
    ASSERT_TRUE(plan.Sauvegarder_IA("IAs\\", "Test.ia", P()));
    // The prefix is 22 bytes with one byte per accented letter: 11 for the comment, 4 for two line
    // ends, 5 for "Age_1" and 2 for its line end. In UTF-8 the two é would take two more.
    EXPECT_EQ(Lire("IAs/Test.ia").substr(0, 22), "#Plan d'\xe9t\xe9\r\n\r\nAge_1\r\n");
}

TEST_F(PlanFichier, StepOperations) {
    ClsJeuIA2 plan;
    ASSERT_TRUE(Charger(Fichier({"#", "Age_1", "Ressource_1=1", "Objet_2=2", "Patrouiller"}), plan));

    plan.Intervertir_Etapes(0, 0, 3);  // 3 is the number of steps: outside
    plan.Intervertir_Etapes(0, -1, 0);
    EXPECT_EQ(Etapes(plan, 0), (std::vector<Etape>{{0, 0, 1}, {2, 1, 2}, {4, 0, 0}}));
    // Only the two named steps change places; the one between them keeps its position.
    plan.Intervertir_Etapes(0, 0, 2);
    EXPECT_EQ(Etapes(plan, 0), (std::vector<Etape>{{4, 0, 0}, {2, 1, 2}, {0, 0, 1}}));

    plan.Supprimer_Etape(0, 3);
    plan.Supprimer_Etape(0, -1);
    EXPECT_EQ(plan.Definir_NombreEtapes(0), 3);
    plan.Supprimer_Etape(0, 0);
    EXPECT_EQ(Etapes(plan, 0), (std::vector<Etape>{{2, 1, 2}, {0, 0, 1}}));

    // The second argument is the index of the last step to keep, so the epoch ends up with one
    // more step than its value: 2 gives three steps, the new one all zeros, and 0 leaves one.
    plan.Ajouter_Etape(0, 2);  // the current count: one step appended
    EXPECT_EQ(Etapes(plan, 0), (std::vector<Etape>{{2, 1, 2}, {0, 0, 1}, {0, 0, 0}}));
    plan.Ajouter_Etape(0, 0);  // cut down to one step
    EXPECT_EQ(Etapes(plan, 0), (std::vector<Etape>{{2, 1, 2}}));
    // A negative index, or epoch 3 when the epochs run from 0 to 2, changes nothing.
    plan.Ajouter_Etape(0, -1);
    plan.Ajouter_Etape(3, 0);
    EXPECT_EQ(plan.Definir_NombreEtapes(0), 1);

    plan.Supprimer_Etape(0, 0);  // the only step: an empty epoch
    EXPECT_EQ(plan.Definir_NombreEtapes(0), 0);
    // Removing from an epoch that is already empty is harmless: the count stays at 0.
    plan.Supprimer_Etape(0, 0);
    EXPECT_EQ(plan.Definir_NombreEtapes(0), 0);

    // Setters change the step; the building mark stays as read.
    plan.Ajouter_Etape(1, 0);
    plan.Definir_Categorie(1, 0, ClsJeuIA2::CategorieBatiment);
    plan.Definir_Valeur(1, 0, 4);
    plan.Definir_Quantite(1, 0, 8);
    EXPECT_EQ(Etapes(plan, 1), (std::vector<Etape>{{1, 4, 8}}));
    EXPECT_FALSE(plan.Definir_BatimentDefini(1));

    // Outside the plan: blank answers, nothing changed.
    plan.Definir_Valeur(1, 1, 5);
    plan.Definir_Commentaire(3, "x");
    // Epoch 1 has a single step, so index 1 is just past its end: the write above was ignored and
    // the read answers 0.
    EXPECT_EQ(plan.Definir_Valeur(1, 1), 0);
    EXPECT_EQ(plan.Definir_Categorie(-1, 0), 0);
    EXPECT_EQ(plan.Definir_Commentaire(3), "");
    EXPECT_EQ(plan.Definir_NombreEtapes(3), 0);
    EXPECT_FALSE(plan.Definir_BatimentDefini(-1));
}
