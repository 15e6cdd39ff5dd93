// The command queue: what each writer puts in its records, the argument texts read back, what executing
// each family of commands changes, the two-part orders, the checks that drop a record naming nothing,
// the failures that drop the rest of a tick, and what a network player may send.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "ReleveBiens.h"
#include "base/Erreurs.h"
#include "characters/ActionsPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsCommande.h"
#include "engine/ModCommandes.h"
#include "engine/loop/TickJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuRessources.h"

namespace {

namespace MC = ModCommandes;

// A plain copy of a queued record, so that expected queues can be written as lists in braces. The
// order is command number, index, first text, second text.
struct Enr {
    int16_t n;
    int32_t indice;
    std::string v1, v2;
};

// Copies the queue without running or emptying it.
std::vector<Enr> File(const EtatJeu& e) {
    std::vector<Enr> v;
    for (const ClsCommande& c : e.Commandes) v.push_back({c.Categorie, c.Indice, c.Var1, c.Var2});
    return v;
}

// The size check is an ASSERT because the loop indexes both lists. It leaves this helper only, and
// the calling test goes on.
void ComparerFile(const std::vector<Enr>& obtenu, const std::vector<Enr>& attendu) {
    ASSERT_EQ(obtenu.size(), attendu.size());
    for (size_t i = 0; i < attendu.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        EXPECT_EQ(obtenu[i].n, attendu[i].n);
        EXPECT_EQ(obtenu[i].indice, attendu[i].indice);
        EXPECT_EQ(obtenu[i].v1, attendu[i].v1);
        EXPECT_EQ(obtenu[i].v2, attendu[i].v2);
    }
}

// A small world with two characters in two different fiefs, which makes them enemies unless a test
// changes their teams. The members are initialised in the order they are declared: the world
// first, then the fiefs, then the characters, and the references last, once both characters exist.
struct CommandesTest : testing::Test {
    MondeTest m{20, 15};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t f2 = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    int32_t b = m.Perso(0, 300, 300, f2);
    ClsJeuPerso& A = e.Persos(a);
    ClsJeuPerso& B = e.Persos(b);

    CommandesTest() {
        // The command queue belongs to the world's state, so the command module is set up for each
        // new world before a record is written.
        MC::Initialiser_Commandes();
        A.Parole = B.Parole = true;
    }
};

// ---- Writers.

// Hand-written records of a sample of writers, the texts as a peer receives them.
TEST_F(CommandesTest, WritersFillTheirRecordsAsTheNetworkCarriesThem) {
    // A case pairs one writer call with the exact records it must leave. The world is never
    // touched, as nothing is executed here.
    struct Cas {
        const char* nom;
        std::function<void()> ecrire;
        std::vector<Enr> attendu;
    };
    // Booleans travel as "True" and "False", reals with a decimal point, and an unused text stays
    // empty. An order with too many arguments takes two records: the house sends its position in 4
    // and its type in 5. The soldiers' order puts Ctrl in the index of record 28, as -1 or 0, with
    // Shift and Alt in the texts. A purchase of three objects is three equal records, and a count
    // of 0 or -2 writes none.
    const Cas cas[] = {
        {"Aller_A", [] { MC::Commande_Aller_A(3, 120, -7); }, {{0, 3, "120", "-7"}}},
        {"Rentrer_Chateau", [] { MC::Commande_Rentrer_Chateau(1); }, {{2, 1, "", ""}}},
        {"Rentrer_Maison", [] { MC::Commande_Rentrer_Maison(2, false); }, {{3, 2, "False", ""}}},
        {"Creer_Maison", [] { MC::Commande_Creer_Maison(0, 64, 96, 5); }, {{4, 0, "64", "96"}, {5, 0, "5", ""}}},
        {"Objet_Deposer_Sol", [] { MC::Commande_Objet_Deposer_Sol(4, 2, true); }, {{11, 4, "2", "True"}}},
        {"Commentaires", [] { MC::Commande_Commentaires(1, "En avant, vite !"); }, {{16, 1, "En avant, vite !", ""}}},
        {"Ordonner_Soldats, Ctrl", [] { MC::Commande_Ordonner_Soldats(7, 1, 12, true, false, true); },
         {{27, 7, "1", "12"}, {28, -1, "False", "True"}}},
        {"Ordonner_Soldats, no Ctrl", [] { MC::Commande_Ordonner_Soldats(7, 9, -1, false, true, false); },
         {{27, 7, "9", "-1"}, {28, 0, "True", "False"}}},
        {"Transfert_Stock_Deposer", [] { MC::Commande_Transfert_Stock_Deposer(2, 2.5, false); }, {{34, 2, "2.5", "False"}}},
        {"Vendre_Fief", [] { MC::Commande_Vendre_Fief(2, 3, 0.125); }, {{35, 2, "3", "0.125"}}},
        {"Attaquer_Chateau_Proche", [] { MC::Commande_Attaquer_Chateau_Proche(5, true, false, true, false); },
         {{42, 5, "True", "False"}, {43, 5, "True", "False"}}},
        {"Prendre_Commerce", [] { MC::Commande_Ressources_Prendre_Commerce(1, 0, 4, false); }, {{55, 1, "0", "4"}}},
        {"Rendre_Commerce", [] { MC::Commande_Ressources_Prendre_Commerce(1, 0, 4, true); }, {{56, 1, "0", "4"}}},
        {"Objet_Acheter_Maison x3", [] { MC::Commande_Objet_Acheter_Maison(1, 8, 2, 3); },
         {{64, 1, "8", "2"}, {64, 1, "8", "2"}, {64, 1, "8", "2"}}},
        {"Objet_Acheter_Maison x0", [] { MC::Commande_Objet_Acheter_Maison(1, 8, 2, 0); }, {}},
        {"Objet_Acheter_Maison x-2", [] { MC::Commande_Objet_Acheter_Maison(1, 8, 2, -2); }, {}},
        {"Argent_Prendre", [] { MC::Commande_Argent_Prendre(0, 1500); }, {{77, 0, "1500", ""}}},
        {"Dire_Texte", [] { MC::Commande_Dire_Texte(0, ""); }, {{80, 0, "", ""}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The writers append, so the queue is emptied first or the records of the case before
        // would be counted.
        MC::Vider_Commandes();
        c.ecrire();
        ComparerFile(File(e), c.attendu);
    }
}

// Every writer issues its own number (and a two-part order its second), the acting character first.
TEST_F(CommandesTest, EveryWriterIssuesItsNumbers) {
    // Each case lists the numbers one call must issue, in queue order: one for a simple order, two
    // for an order in two parts.
    struct Cas {
        std::function<void()> ecrire;
        std::vector<int16_t> numeros;
    };
    // The world holds only two characters, so 9 names nobody. The writers queue the records all
    // the same: whether an index exists is checked when the queue runs.
    const int32_t i = 9;
    const Cas cas[] = {
        {[&] { MC::Commande_Aller_A(i, 1, 2); }, {0}},
        {[&] { MC::Commande_Aller_Ressource(i, 1); }, {1}},
        {[&] { MC::Commande_Rentrer_Chateau(i); }, {2}},
        {[&] { MC::Commande_Rentrer_Maison(i, true); }, {3}},
        {[&] { MC::Commande_Creer_Maison(i, 1, 2, 3); }, {4, 5}},
        {[&] { MC::Commande_IA(i, true); }, {6}},
        {[&] { MC::Commande_Attaquer_Terrain(i, 1, 2, 0); }, {7, 8}},
        {[&] { MC::Commande_Vendre_ObjetsSelectionnees(i, 0); }, {9}},
        {[&] { MC::Commande_Objet_DeposerInventaire_Maison(i, 0); }, {10}},
        {[&] { MC::Commande_Objet_Deposer_Sol(i, 0, false); }, {11}},
        {[&] { MC::Commande_Ressources_Deposer_Sol(i); }, {12}},
        {[&] { MC::Commande_ObjetSelectionne(i, -1); }, {13}},
        {[&] { MC::Commande_ChefPosition(i, 1, 2); }, {14}},
        {[&] { MC::Commande_IA_Ordre(i, 0); }, {15}},
        {[&] { MC::Commande_Commentaires(i, "x"); }, {16}},
        {[&] { MC::Commande_Aller_Vendre(i, 0, true); }, {17}},
        {[&] { MC::Commande_Aller_Maison(i, 0, false); }, {18}},
        {[&] { MC::Commande_Aller_Chateau(i, 0); }, {19}},
        {[&] { MC::Commande_IA_Cible(i, 0); }, {20}},
        {[&] { MC::Commande_Attaquer_Perso(i, 0); }, {21}},
        {[&] { MC::Commande_Attaquer_Maison(i, 0); }, {22}},
        {[&] { MC::Commande_Attaquer_Chateau(i, 0); }, {23}},
        {[&] { MC::Commande_Aller_Tresor(i, 1); }, {24}},
        {[&] { MC::Commande_Aller_Donner(i, 0); }, {25}},
        {[&] { MC::Commande_Annuler_ObjetSelectionne(i); }, {26}},
        {[&] { MC::Commande_Ordonner_Soldats(i, 0, 0, false, false, false); }, {27, 28}},
        {[&] { MC::Commande_Recuperer(i, 0); }, {29}},
        {[&] { MC::Commande_Creer_Objet(i, 0); }, {30}},
        {[&] { MC::Commande_Service_Utiliser(i, 0); }, {31}},
        {[&] { MC::Commande_Demolir(i); }, {32}},
        {[&] { MC::Commande_Manger_Ressources(i, 0); }, {33}},
        {[&] { MC::Commande_Transfert_Stock_Deposer(i, 1, true); }, {34}},
        {[&] { MC::Commande_Vendre_Fief(i, 0, 1); }, {35}},
        {[&] { MC::Commande_Tuer_Perso(i, 0); }, {36}},
        {[&] { MC::Commande_Aller_Ressource_Proche(i, 0); }, {37}},
        {[&] { MC::Commande_Attaquer_Perso_Proche(i, true, true, true, true); }, {38, 39}},
        {[&] { MC::Commande_Attaquer_Maison_Proche(i, true, true, true, true); }, {40, 41}},
        {[&] { MC::Commande_Attaquer_Chateau_Proche(i, true, true, true, true); }, {42, 43}},
        {[&] { MC::Commande_Ramasser_Tresor_Proche(i); }, {44}},
        {[&] { MC::Commande_Ressources_Prendre(i, 0, 1); }, {45}},
        {[&] { MC::Commande_Ressources_Rendre(i, 0, 1); }, {46}},
        {[&] { MC::Commande_Transfert_Argent_Prendre(i, 1); }, {47}},
        {[&] { MC::Commande_Transfert_Argent_Deposer(i, 1); }, {48}},
        {[&] { MC::Commande_Arreter(i); }, {50}},
        {[&] { MC::Commande_Placer_Formation(i, true); }, {51}},
        {[&] { MC::Commande_Objet_Ranger(i, 0); }, {52}},
        {[&] { MC::Commande_Objet_Equiper(i, 0, true); }, {53}},
        {[&] { MC::Commande_Acheter_Fief(i, 0, 1); }, {57}},
        {[&] { MC::Commande_Transfert_Stock_Prendre(i, 1); }, {58}},
        {[&] { MC::Commande_Restaurer_Chateau(i, 1); }, {60}},
        {[&] { MC::Commande_Arreter_Fabrication(i); }, {61}},
        {[&] { MC::Commande_Acheter_Batiment(i, 0, 1); }, {62}},
        {[&] { MC::Commande_Objet_Ramasser_Maison(i, 0, 1); }, {63}},
        {[&] { MC::Commande_Objet_Acheter_Maison(i, 0, 0, 1); }, {64}},
        {[&] { MC::Commande_ObjetSelectionne_Fenetre(i, 0); }, {65}},
        {[&] { MC::Commande_Objet_Inventaire_Detruire(i, 0); }, {66}},
        {[&] { MC::Commande_Vider_ObjetsInventaire_Maison(i, 0); }, {67}},
        {[&] { MC::Commande_Objet_Equipes_Detruire(i, 0); }, {68}},
        {[&] { MC::Commande_Objet_Deposer_Maison(i, 0, true); }, {69}},
        {[&] { MC::Commande_Objet_Vendre_Chateau(i, 0, true); }, {70}},
        {[&] { MC::Commande_Objet_Inventaire_Nombre(i, 0, 1); }, {71}},
        {[&] { MC::Commande_Objet_Inventaire_Charger(i, 0, 1); }, {72}},
        {[&] { MC::Commande_ObjetsInventaire_Maison(i, 0, 1); }, {73}},
        {[&] { MC::Commande_Objet_Equiper_Second(i, 0, true); }, {74}},
        {[&] { MC::Commande_Objet_Ajouter_Inventaire(i, 0); }, {75}},
        {[&] { MC::Commande_Objet_Ranger_Fenetre(i, 0); }, {76}},
        {[&] { MC::Commande_Argent_Prendre(i, 1); }, {77}},
        {[&] { MC::Commande_Attitude(i, 1); }, {78}},
        {[&] { MC::Commande_EffetTemp_Effacer(i, 1); }, {79}},
        {[&] { MC::Commande_Dire_Texte(i, "x"); }, {80}},
        {[&] { MC::Commande_Aller_A_Silencieux(i, 1, 2); }, {81}},
        {[&] { MC::Commande_Fonder_Fief(i); }, {82}},
        {[&] { MC::Commande_Empereur_Changer(i); }, {83}},
        {[&] { MC::Commande_Attaquer_Allies(i); }, {84}},
        {[&] { MC::Commande_Richesse(i); }, {85}},
        {[&] { MC::Commande_Heure(i, 7); }, {86}},
    };
    // Marks the numbers seen, so that the last loop can find a command in the table whose writer
    // is missing from the list above.
    std::vector<bool> vu(MC::NombreCommandes, false);
    for (const Cas& c : cas) {
        MC::Vider_Commandes();
        c.ecrire();
        // The number of records must match before they are indexed below.
        ASSERT_EQ(e.Commandes.size(), c.numeros.size()) << c.numeros[0];
        for (size_t k = 0; k < c.numeros.size(); ++k) {
            EXPECT_EQ(e.Commandes[k].Categorie, c.numeros[k]);
            vu[static_cast<size_t>(c.numeros[k])] = true;
            // The soldiers' order is left out because its second record, 28, carries the Ctrl key
            // in its index and not the character.
            if (c.numeros[0] != 27) {
                EXPECT_EQ(e.Commandes[k].Indice, i) << c.numeros[k];
            }
        }
    }
    // 55 and 56 are written in the test above; 49, 54 and 59 have no writer.
    for (int n = 0; n < MC::NombreCommandes; ++n) {
        // A new command without a writer has to be added to this list, and one that gains a writer
        // needs a case above.
        if (n == 49 || n == 54 || n == 55 || n == 56 || n == 59) continue;
        EXPECT_TRUE(vu[static_cast<size_t>(n)]) << "no writer issues " << n;
        const auto* d = MC::Definition(n);
        ASSERT_NE(d, nullptr);
        // The table names the writer on the first record of an order. A second part is issued by
        // that same writer and has none of its own.
        if (!d->SecondePartie) {
            EXPECT_NE(d->Ecrivain, nullptr) << n;
        }
    }
}

// ---- Argument texts.

TEST(CommandesTextes, EveryArgumentKindOfTheTableReadsBackWhatWasWritten) {
    // Holds both ends of the 16-bit and 32-bit ranges. The lowest value is written as a
    // subtraction because 2147483648 does not fit an int literal.
    const int32_t entiers[] = {0, 1, -1, 32767, -32768, 2147483647, -2147483647 - 1};
    // 0.1 and 1e-7 have no exact binary form, and 123456789.125 needs more digits than the usual
    // six. They read back equal only if the writer puts out enough digits.
    const double reels[] = {0.0, 2.5, 0.1, 1e-7, 123456789.125, -3.75};
    // The loop goes through the command table itself, so the argument kinds tested are the ones
    // the commands use.
    for (const auto& d : MC::Table()) {
        for (const MC::Argument g : {d.Var1, d.Var2}) {
            SCOPED_TRACE("command " + std::to_string(d.Numero));
            switch (g) {
                case MC::Argument::Vide: break;
                case MC::Argument::Texte:
                    // Free text travels unchanged.
                    break;
                case MC::Argument::Booleen:
                    for (const bool v : {true, false}) {
                        // Starts at the opposite value, so a reader that returns true without
                        // storing anything is caught. The integers and reals below start from a
                        // value outside their lists for the same reason.
                        bool lu = !v;
                        ASSERT_TRUE(MC::LireBooleen(MC::Texte(v), lu));
                        EXPECT_EQ(lu, v);
                    }
                    break;
                case MC::Argument::Reel:
                    for (const double v : reels) {
                        double lu = -1;
                        ASSERT_TRUE(MC::LireReel(MC::Texte(v), lu)) << MC::Texte(v);
                        EXPECT_EQ(lu, v);
                    }
                    break;
                // The remaining kinds, whatever they name, travel as whole numbers and share one
                // reader.
                default:
                    for (const int32_t v : entiers) {
                        int32_t lu = 7;
                        ASSERT_TRUE(MC::LireEntier(MC::Texte(v), lu)) << MC::Texte(v);
                        EXPECT_EQ(lu, v);
                    }
                    break;
            }
        }
    }
    EXPECT_EQ(MC::Texte(true), "True");
    EXPECT_EQ(MC::Texte(false), "False");
    EXPECT_EQ(MC::Texte(0.1), "0.1");
    EXPECT_EQ(MC::Texte(-3.75), "-3.75");
    int32_t n = 0;
    double x = 0;
    bool v = false;
    // What no writer writes is no argument.
    EXPECT_FALSE(MC::LireEntier("1.5", n));
    EXPECT_FALSE(MC::LireEntier("", n));
    EXPECT_FALSE(MC::LireEntier("12abc", n));
    // Beyond the 32-bit range the text is refused; it is neither wrapped nor cut to the limit.
    EXPECT_FALSE(MC::LireEntier("3000000000", n));
    // The decimal sign is the point on every machine, since the text may come from a player with
    // another locale.
    EXPECT_FALSE(MC::LireReel("2,5", x));
    // The standard conversions accept "nan" as a number and it would pass most comparisons of a
    // later check, so the reader itself refuses it. 1e400 is refused because it exceeds what a
    // double can hold.
    EXPECT_FALSE(MC::LireReel("nan", x));
    EXPECT_FALSE(MC::LireReel("1e400", x));
    EXPECT_FALSE(MC::LireBooleen("peut-être", v));
    // A whole number is also read as a boolean, with -1 as true, the value that Ctrl takes in
    // record 28.
    EXPECT_TRUE(MC::LireBooleen("-1", v));
    EXPECT_TRUE(v);
}

// Checks the shape of the table that the execution and the network reception rely on. A first part
// names its second in Suite, and the second is marked as such.
TEST(CommandesTable, TwoPartOrdersAndNumbersThatDoNothing) {
    const std::pair<int, int> deux[] = {{4, 5}, {7, 8}, {27, 28}, {38, 39}, {40, 41}, {42, 43}};
    for (const auto& [p, s] : deux) {
        EXPECT_EQ(MC::Definition(p)->Suite, s);
        EXPECT_TRUE(MC::Definition(s)->SecondePartie);
        // A second part has no action of its own: the first one reads its values from the record
        // that follows.
        EXPECT_EQ(MC::Definition(s)->Executer, nullptr);
    }
    for (int n : {49, 54}) EXPECT_EQ(MC::Definition(n)->Executer, nullptr) << n;
    // The valid numbers run from 0 to NombreCommandes - 1; a lookup on either side gives null
    // instead of reading outside the table.
    EXPECT_EQ(MC::Definition(-1), nullptr);
    EXPECT_EQ(MC::Definition(MC::NombreCommandes), nullptr);
    // What a client may not send: the riches, the hour. The window's moves (71 to 73, 75) it may send for
    // the object its character holds at the cursor; the soldier keys' removal (36) for its soldiers.
    for (int n : {85, 86}) EXPECT_FALSE(MC::Definition(n)->Distant) << n;
    for (int n : {0, 5, 16, 27, 28, 36, 53, 59, 64, 71, 72, 73, 75, 80, 84}) EXPECT_TRUE(MC::Definition(n)->Distant) << n;
    // A command's number must equal its place in the table. An entry inserted in the middle would
    // shift the ones after it and fail here.
    for (const auto& d : MC::Table()) EXPECT_EQ(d.Numero, &d - MC::Table().data());
}

// ---- Execution, by family.

TEST_F(CommandesTest, EachFamilyOfCommandsChangesTheWorldFromTheQueue) {
    // A house is found by the index of its owner, so e.Maisons(a) is this one, and the cases below
    // expect a as the house's index.
    ClsJeuBatiment& maison = m.Maison(a, 0, 400, 64);
    m.Maison(b, 0, 200, 400);
    const int32_t g = m.Gisement(0, 500, 300);
    // Gives each fief a built castle with life left, as a target for the castle orders. The
    // position depends on the fief's index so that they stand apart: index 1 gives x = 400.
    for (const int32_t fief : {f, f2}) {
        ClsJeuBatiment& c = e.Chateaux(fief);
        c.PositionX = 100 + 300 * fief;
        c.PositionY = 400;
        c.Largeur = c.Hauteur = 96;
        c.MaxVie = 100;
        c.Vie = 100;
        c.Construit = true;
    }
    // A case queues its orders, has them run, then checks the result. Some also prepare the world
    // before queuing or undo a flag after checking.
    struct Cas {
        const char* nom;
        std::function<void()> ecrire;
        std::function<void()> verifier;
    };
    // The cases share one world and run in this order, so a later one may rest on an earlier one.
    // The pile of case 12 is made from what 45, 46 and 77 selected, and the money counted in 48
    // and 47 is what that pile left. Moving or removing a case means working out these numbers
    // again.
    const Cas cas[] = {
        {"0 walk", [&] { MC::Commande_Aller_A(a, 200, 96); },
         [&] {
             EXPECT_EQ(A.Action, ActionsPerso::AllerA);
             EXPECT_EQ(A.DirectionX, 200);
             EXPECT_EQ(A.DirectionY, 96);
         }},
        {"81 walk quietly", [&] { MC::Commande_Aller_A_Silencieux(a, 150, 40); },
         [&] { EXPECT_EQ(A.DirectionX, 150); }},
        {"50 stop", [&] { MC::Commande_Arreter(a); },
         [&] {
             EXPECT_EQ(A.Action, ActionsPerso::Inactif);
             // A stopped character has its own position as destination, which later tests use to
             // tell that no walk was ordered.
             EXPECT_EQ(A.DirectionX, A.PositionX);
         }},
        {"6 AI on", [&] { MC::Commande_IA(b, true); }, [&] { EXPECT_TRUE(B.IA); }},
        {"13 selected object", [&] { MC::Commande_ObjetSelectionne(a, 1); }, [&] { EXPECT_EQ(A.ObjetSelectionne, 1); }},
        {"65 selected object", [&] { MC::Commande_ObjetSelectionne_Fenetre(a, -1); },
         [&] { EXPECT_EQ(A.ObjetSelectionne, -1); }},
        {"14 place in the group", [&] { MC::Commande_ChefPosition(b, -24, 48); },
         [&] {
             EXPECT_EQ(B.ChefPositionX, -24);
             EXPECT_EQ(B.ChefPositionY, 48);
         }},
        // An attack on a, of another team (an escort goes to a team-mate only).
        {"15 and 20 AI order", [&] { MC::Commande_IA_Ordre(b, 1), MC::Commande_IA_Cible(b, a); },
         [&] {
             // Two separate records set the order and its target, and both must hold after the
             // same run.
             EXPECT_EQ(B.IA_Ordre, 1);
             EXPECT_EQ(B.IA_Cible, a);
         }},
        {"16 speech after the empty line", [&] { MC::Commande_Commentaires(a, ""), MC::Commande_Commentaires(a, "Holà"); },
         [&] { EXPECT_EQ(A.Definir_Commentaires(), "Holà"); }},
        {"80 chat line over a pending one", [&] { MC::Commande_Dire_Texte(a, "Bonjour"); },
         [&] { EXPECT_EQ(A.Definir_Commentaires(), "Bonjour"); }},
        {"80 empty clears", [&] { MC::Commande_Dire_Texte(a, ""); }, [&] { EXPECT_EQ(A.Definir_Commentaires(), ""); }},
        {"21 attack a character", [&] { MC::Commande_Attaquer_Perso(a, b); },
         [&] {
             EXPECT_EQ(A.Action, ActionsPerso::AttaquerPerso);
             EXPECT_EQ(A.IndicePerso, b);
         }},
        {"23 attack a castle", [&] { MC::Commande_Attaquer_Chateau(a, static_cast<int16_t>(f2)); },
         [&] {
             EXPECT_EQ(A.Action, ActionsPerso::AttaquerChateau);
             EXPECT_EQ(A.IndiceChateau, f2);
         }},
        {"84 turn on allies", [&] { MC::Commande_Attaquer_Allies(b); }, [&] { EXPECT_EQ(B.NumeroEquipe, -b); }},
        {"61 stop making at home loses the progress", [&] {
             // The progress is set by hand so that there is something to lose, and the character
             // is placed inside because the order concerns work done at home.
             A.DansSaMaison = true;
             A.EtatFabricationObjet = 40;
             MC::Commande_Arreter_Fabrication(a);
         },
         [&] {
             EXPECT_EQ(A.EtatFabricationObjet, 0);
             // Taken back out of the house, or the cases that follow would start with a character
             // indoors.
             A.DansSaMaison = false;
         }},
        {"45 and 46 the resource selection", [&] {
             // Taking 6 and giving 2 back leaves 4 selected out of the 10 carried.
             A.Definir_ressources(0, 10);
             MC::Commande_Ressources_Prendre(a, 0, 6);
             MC::Commande_Ressources_Rendre(a, 0, 2);
         },
         [&] { EXPECT_EQ(A.Definir_RessourcesSelectionnes(0), 4); }},
        {"77 the money selection", [&] {
             A.Definir_Argent(100);
             MC::Commande_Argent_Prendre(a, 30);
         },
         [&] { EXPECT_EQ(A.ArgentSelectionne, 30); }},
        {"12 a new pile of the selection", [&] { MC::Commande_Ressources_Deposer_Sol(a); },
         [&] {
             // The selected resources and money go into a single pile, the first one of this
             // world. Of the 100 coins, the 30 selected leave the purse, so 70 remain.
             EXPECT_EQ(e.Tresors.Count(), 1);
             EXPECT_EQ(A.Definir_Argent(), 70);
         }},
        {"48 and 47 money through the own house", [&] {
             A.DansSaMaison = true;  // where the house's money is handed over
             MC::Commande_Transfert_Argent_Deposer(a, 50);
             MC::Commande_Transfert_Argent_Prendre(a, 20);
         },
         [&] {
             // From 70, putting 50 in and taking 20 out leaves 40 on the character and 30 in the
             // house.
             EXPECT_EQ(A.Definir_Argent(), 40);
             EXPECT_EQ(maison.Argent, 30);
             A.DansSaMaison = false;
         }},
        {"75 a new object", [&] {
             B.DansSaMaison = true;  // where the house side of the window gives it
             MC::Commande_Objet_Ajouter_Inventaire(b, 0);
         },
         [&] {
             EXPECT_EQ(B.Objet_NombreType(0), 1);
             B.DansSaMaison = false;
         }},
        {"29 other values do nothing", [&] {
             // The resources are reset to a known 5 so that a meal taken by mistake would show in
             // the count.
             A.Definir_ressources(0, 5);
             MC::Commande_Recuperer(a, 4);
         },
         [&] { EXPECT_EQ(A.Definir_ressources(0), 5); }},
        {"1 to a deposit", [&] { MC::Commande_Aller_Ressource(a, g); },
         [&] {
             EXPECT_EQ(A.Action, ActionsPerso::AllerRessource);
             EXPECT_EQ(A.IndiceRessource, g);
         }},
        {"2 into the own castle", [&] { MC::Commande_Rentrer_Chateau(a); },
         [&] { EXPECT_EQ(A.Action, ActionsPerso::RentrerChateau); }},
        {"3 into the own house", [&] { MC::Commande_Rentrer_Maison(a, true); },
         [&] {
             EXPECT_EQ(A.Action, ActionsPerso::RentrerMaison);
             EXPECT_EQ(A.IndiceMaison, a);
         }},
        // From here b and its fief are a's allies: the map sends a character only into its own side's
        // buildings and lets it give only to its team-mates.
        {"18 to an ally's house", [&] {
             // Both the character and its fief change team: the house order looks at one side, the
             // castle order that follows at the other. The change lasts for the rest of the list.
             B.NumeroEquipe = e.Fiefs(f2).NumeroEquipe = A.NumeroEquipe;
             MC::Commande_Aller_Maison(a, b, false);
         },
         [&] {
             EXPECT_EQ(A.Action, ActionsPerso::VisiterMaison);
             EXPECT_EQ(A.IndiceMaison, b);
         }},
        {"19 to an allied castle", [&] { MC::Commande_Aller_Chateau(a, static_cast<int16_t>(f2)); },
         [&] {
             EXPECT_EQ(A.Action, ActionsPerso::AllerChateau);
             EXPECT_EQ(A.IndiceChateau, f2);
         }},
        {"24 to the pile at that place of the list", [&] { MC::Commande_Aller_Tresor(a, 1); },
         [&] {
             // The one pile on the ground is the one dropped in case 12, so place 1 of the list is
             // valid here.
             EXPECT_EQ(A.Action, ActionsPerso::AllerTresor);
             EXPECT_EQ(A.IndiceTresor, 1);
         }},
        {"25 to give", [&] { MC::Commande_Aller_Donner(a, b); },
         [&] {
             EXPECT_EQ(A.Action, ActionsPerso::AllerDonner);
             EXPECT_EQ(A.IndicePerso, b);
         }},
        {"33 eats one carried unit", [&] {
             // Reset to 5, as the earlier cases have changed what is carried; one meal takes one
             // unit and leaves 4.
             A.Definir_ressources(0, 5);
             MC::Commande_Manger_Ressources(a, 0);
         },
         [&] { EXPECT_EQ(A.Definir_ressources(0), 4); }},
        {"72, 71 and 66 an inventory slot", [&] {
             // Slot 1 is loaded with an object of type 2, its count is set to 3, and one is
             // destroyed. The slot keeps its type and holds 2.
             MC::Commande_Objet_Inventaire_Charger(b, 1, 2);
             MC::Commande_Objet_Inventaire_Nombre(b, 1, 3);
             MC::Commande_Objet_Inventaire_Detruire(b, 1);
         },
         [&] {
             EXPECT_EQ(B.Objet_Inventaire_Type(1), 2);
             EXPECT_EQ(B.Objet_Inventaire_Nombre(1), 2);
         }},
        {"73 then 67 a slot of the own house", [&] {
             A.DansSaMaison = true;  // where the house side of the window gives them
             MC::Commande_ObjetsInventaire_Maison(a, 0, 2);
             MC::Commande_ObjetsInventaire_Maison(a, 1, 3);
             MC::Commande_Vider_ObjetsInventaire_Maison(a, 0);
         },
         [&] {
             // An emptied slot holds -1, because 0 is a valid object type. Its neighbour keeps
             // object 3, so the order clears one slot and not the whole house.
             EXPECT_EQ(maison.Definir_ObjetsInventaire(0), -1);
             EXPECT_EQ(maison.Definir_ObjetsInventaire(1), 3);
             A.DansSaMaison = false;
         }},
        {"78 attitude clears the AI order, then the AI decides", [&] {
             // An order left from before would go on steering the character, so taking a new
             // attitude has to drop it.
             B.IA_Ordre = 4;
             MC::Commande_Attitude(b, 2);
         },
         [&] {
             EXPECT_EQ(B.Attitude, 2);
             EXPECT_EQ(B.IA_Ordre, 0);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.ecrire();
        MC::Executer_Commandes();
        c.verifier();
        // The run must leave the queue empty, or this case's records would run again with the next
        // one.
        EXPECT_TRUE(e.Commandes.empty());
    }
}

// These commands carry no target: running them starts a search, and the action that follows shows
// that it was reached. Where nothing can be found, the character must stay idle.
TEST_F(CommandesTest, CommandsThatStartTheAISearchesReachThem) {
    // B, the only enemy, stands at (300, 300) with its house; a deposit of kind 0 lies near A.
    m.Maison(b, 0, 400, 400);
    const int32_t g = m.Gisement(0, 128, 64);
    struct Cas {
        const char* nom;
        std::function<void()> ecrire;
        int16_t action;
    };
    // The two castle and treasure cases check the empty result: no castle was built and no pile
    // dropped, so the search ends without an order.
    const Cas cas[] = {
        {"Aller_Ressource_Proche", [&] { MC::Commande_Aller_Ressource_Proche(a, e.Ressources(g).Apparence); },
         ActionsPerso::AllerRessource},
        {"Attaquer_Perso_Proche", [&] { MC::Commande_Attaquer_Perso_Proche(a, false, false, false, false); },
         ActionsPerso::AttaquerPerso},
        {"Attaquer_Maison_Proche", [&] { MC::Commande_Attaquer_Maison_Proche(a, false, false, false, false); },
         ActionsPerso::AttaquerMaison},
        // No enemy castle stands, no treasure lies anywhere: no order.
        {"Attaquer_Chateau_Proche", [&] { MC::Commande_Attaquer_Chateau_Proche(a, false, true, false, true); },
         ActionsPerso::Inactif},
        {"Ramasser_Tresor_Proche", [&] { MC::Commande_Ramasser_Tresor_Proche(a); }, ActionsPerso::Inactif},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Cleared before each case, or the idle result of the last two would be hidden by the
        // action of the case before.
        A.Action = ActionsPerso::Inactif;
        c.ecrire();
        MC::Executer_Commandes();
        EXPECT_EQ(A.Action, c.action);
        EXPECT_TRUE(e.Commandes.empty());
    }
    // The last search that found a house kept its index, the owner's, and the two that found
    // nothing have not overwritten it.
    EXPECT_EQ(A.IndiceMaison, b);
}

// The position comes from record 4 and the type from record 5, so a type of 1 proves that the
// second record was read.
TEST_F(CommandesTest, BuildingAHouseReadsTheTypeFromTheSecondRecord) {
    A.Definir_Argent(1e6);
    // The character carries exactly the price of building type 1 for each resource, with more than
    // enough money, so the type sent must be 1 for this stock to be meant for it.
    for (int32_t r = 0; r < m.Parametres().NombreRessources; ++r) A.Definir_ressources(r, m.Parametres().Batiment_PrixRessource(1, r));
    MC::Commande_Creer_Maison(a, 320, 192, 1);
    MC::Executer_Commandes();
    // The new house takes the place of its owner in the list.
    const ClsJeuBatiment& h = e.Maisons(a);
    EXPECT_EQ(h.TypeBatiment, 1);
    EXPECT_EQ(h.PositionX, 320);
    EXPECT_EQ(h.PositionY, 192);
}

// ---- The queue.

TEST_F(CommandesTest, TheLogicTickOfALocalGameRunsTheQueue) {
    // The tick normally lets the AI act as well. This service does nothing in its place, so a
    // change of destination can come from the queue alone.
    struct SansIA : TickJeu::Services {
        void Actualiser_IA() override {}
    } services;
    TickJeu tick(e, services);
    // Makes a the local player's character before the tick runs.
    e.NumerosPersosJoueurs.assign(1, a);
    MC::Commande_Aller_A(a, 150, 90);
    // One tick is enough: the order is carried out in the tick that follows its writing, and the
    // queue is empty afterwards.
    tick.Executer();
    EXPECT_EQ(A.DirectionX, 150);
    EXPECT_EQ(A.DirectionY, 90);
    EXPECT_TRUE(e.Commandes.empty());
}

TEST_F(CommandesTest, TheQueueRunsInOrderOnceThenEmpties) {
    // Running an empty queue must be harmless, as most ticks have no order to carry out.
    MC::Executer_Commandes();
    EXPECT_TRUE(e.Commandes.empty());
    MC::Commande_Commentaires(a, "un");
    MC::Commande_Commentaires(a, "deux");  // refused while "un" is pending
    // The empty line clears the pending "un", so "trois" is accepted where "deux" was not. The
    // result depends on the four records running in the order they were written.
    MC::Commande_Commentaires(a, "");
    MC::Commande_Commentaires(a, "trois");
    // Two walks in one tick: both run, and the later destination, 200, is the one that stays.
    MC::Commande_Aller_A(a, 100, 100);
    MC::Commande_Aller_A(a, 200, 200);
    MC::Executer_Commandes();
    EXPECT_EQ(A.Definir_Commentaires(), "trois");
    EXPECT_EQ(A.DirectionX, 200);
    EXPECT_TRUE(e.Commandes.empty());
    // Nothing runs twice.
    A.Arreter();
    MC::Executer_Commandes();
    // Had the walk run a second time, the destination would be 200 again instead of the
    // character's own position.
    EXPECT_EQ(A.DirectionX, A.PositionX);
}

TEST_F(CommandesTest, SecondPartsAndUnknownNumbersDoNothingByThemselves) {
    // Second parts without a first, the two numbers that have no action, and numbers below and
    // above the table. The last kind must be looked up without reading outside the table.
    const int16_t rien[] = {5, 8, 28, 39, 41, 43, 49, 54, MC::NombreCommandes, -1, 300};
    for (const int16_t n : rien) MC::Ajouter_Commande(n, a, "1", "1");
    // Record 28 with the -1 it carries when Ctrl is held, so that this index is not taken for a
    // character.
    MC::Ajouter_Commande(28, -1, "True", "True");
    // Written after the useless records: its destination shows that none of them stopped the
    // queue.
    MC::Commande_Aller_A(a, 111, 222);
    MC::Executer_Commandes();
    EXPECT_EQ(A.DirectionX, 111);
    EXPECT_EQ(A.Action, ActionsPerso::AllerA);
    EXPECT_TRUE(e.Commandes.empty());
}

// The first part reads the record after it. The two cases are a first part at the very end of the
// queue and one followed by another command.
TEST_F(CommandesTest, AFirstPartWithoutItsSecondFailsAndEmptiesTheQueue) {
    MC::Commande_Aller_A(a, 50, 60);
    MC::Ajouter_Commande(7, a, "10", "10");  // last record: no second part
    MC::Executer_Commandes();
    // The walk written before the broken order has run and keeps its effect; what fails does not
    // undo it.
    EXPECT_EQ(A.DirectionX, 50);
    EXPECT_TRUE(e.Commandes.empty());
    EXPECT_NE(A.Action, ActionsPerso::AttaquerTerrain);

    // A first part followed by another order is dropped; that order still runs.
    MC::Ajouter_Commande(4, a, "320", "192");
    MC::Commande_Aller_A(a, 70, 80);
    // The walk stands where the building type was expected. It must not be used up as a second
    // part, so the destination becomes 70 and no house appears.
    MC::Executer_Commandes();
    EXPECT_EQ(A.DirectionX, 70);
    EXPECT_FALSE(e.Maisons(a).Visible());
}

// Each record is tried twice: alone, to see that it changes nothing, then in front of a valid
// walk, to see that it does not stop the queue.
TEST_F(CommandesTest, ARecordNamingNothingIsDroppedAndTheQueueGoesOn) {
    struct Cas {
        int16_t n;
        int32_t indice;
        std::string v1, v2;
    };
    const int32_t persos = e.Persos.Nombre();
    // The count itself is the first index past the end, the closest wrong value, which a check
    // written with <= instead of < would let through.
    const std::string hors = std::to_string(persos);
    // The map is 20 × 32 = 640 wide and 15 × 32 = 480 high, and a place may lie up to one map's
    // size outside. So x = 1281, x = -641 and y = -481 are the first values refused on their
    // sides, and 2147483647 checks that the test itself does not overflow.
    const Cas cas[] = {
        {0, persos, "1", "1"},       // no such acting character
        {0, -1, "1", "1"},
        {21, a, hors, ""},           // attack nobody
        {21, a, "-1", ""},
        {22, a, hors, ""},
        {23, a, std::to_string(e.Fiefs.Nombre()), ""},
        {1, a, "0", ""},             // no deposit yet
        {24, a, "1", ""},            // no pile yet
        {24, a, "0", ""},
        {33, a, std::to_string(m.Parametres().NombreRessources), ""},
        {75, a, std::to_string(m.Parametres().NombreObjets), ""},
        {66, a, std::to_string(A.Nombre_Objets_Inventaire()), ""},
        {68, a, "-1", ""},
        {79, a, "1", ""},            // no temporary effect
        {53, a, "0", "True"},        // inventory slot 0 exists, so this one passes...
        {53, a, std::to_string(A.Nombre_Objets_Inventaire()), "True"},
        {15, a, "5", ""},
        {78, a, "-1", ""},
        {0, a, "2147483647", "10"},  // far off the map (20 × 15 cells of 32 pixels)
        {81, a, "10", "-481"},
        {0, a, "1281", "10"},
        {14, a, "-641", "10"},
        {0, a, "1.5", "1"},          // not whole numbers
        {0, a, "x", "1"},
        {3, a, "peut-être", ""},
        {34, a, "nan", "False"},
        {17, a, hors, "True"},       // a market that does not exist
        {17, a, std::to_string(e.Fiefs.Nombre()), "False"},
    };
    // What any of them would have changed.
    const auto etat = [&] {
        // A snapshot of the fields the listed commands would write, converted to one integer type
        // so that two snapshots compare in one step. A command added to the list that changes
        // something else needs its field here.
        return std::vector<int64_t>{A.Action,        A.DirectionX,  A.DirectionY,   A.ChefPositionX, A.IA_Ordre,
                                    A.Attitude,      A.IA,          A.IndicePerso,  A.Objet_Nombre_Total(true),
                                    e.Tresors.Count(), static_cast<int64_t>(A.Definir_ressources(0))};
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.n) + " " + c.v1);
        // The walk at the end of the previous round has set a destination. Stopping first makes
        // the snapshot start from rest.
        A.Arreter();
        const auto avant = etat();
        MC::Ajouter_Commande(c.n, c.indice, c.v1, c.v2);
        EXPECT_NO_THROW(MC::Executer_Commandes());
        EXPECT_EQ(etat(), avant);
        // The orders after a dropped record still run.
        MC::Ajouter_Commande(c.n, c.indice, c.v1, c.v2);
        // A destination unlike those of the list, so that reaching it proves this record ran.
        MC::Commande_Aller_A(a, 33, 44);
        EXPECT_NO_THROW(MC::Executer_Commandes());
        EXPECT_EQ(A.DirectionX, 33);
        EXPECT_TRUE(e.Commandes.empty());
    }
    // Up to one map's size beyond the edge is still a place to walk to (a soldier's slot by the edge).
    MC::Commande_Aller_A(a, -640, 959);
    // These are accepted values at the edge of the range: x = -640 is exactly one map's width
    // outside, and y = 959 lies just within 480 + 480.
    MC::Executer_Commandes();
    EXPECT_EQ(A.DirectionX, -640);
    EXPECT_EQ(A.DirectionY, 959);
    // The character's own fief must exist for the commands that use it.
    A.NumeroFief = 7;
    // The character now names a fief that is not in this world. The castle order has to be dropped
    // before it reads that fief, and the walk after it still runs.
    MC::Commande_Rentrer_Chateau(a);
    MC::Commande_Aller_A(a, 12, 13);
    EXPECT_NO_THROW(MC::Executer_Commandes());
    EXPECT_EQ(A.DirectionX, 12);
}

TEST_F(CommandesTest, KillingLootsThenKills) {
    // B a soldier of A's, as the soldier keys' removal finds them.
    B.NumeroChef = a;
    // The link is held on both sides, the soldier's leader and the leader's count, so the test
    // sets both as the game would have them.
    A.NombreSoldats = 1;
    B.Definir_Argent(100);
    // The first index is the one who acts, the second the one who dies; a swap would show in the
    // two checks of who is alive.
    MC::Commande_Tuer_Perso(a, b);
    MC::Executer_Commandes();
    EXPECT_FALSE(B.Vivant());
    EXPECT_TRUE(A.Vivant());
    EXPECT_EQ(B.Morts, 1);
    // The dead are not killed again: one death, counted once.
    MC::Commande_Tuer_Perso(a, b);
    MC::Executer_Commandes();
    EXPECT_EQ(B.Morts, 1);
}

// The chat line's riches: 10000 more money and every carried resource filled to its maximum.
TEST_F(CommandesTest, RichesGiveTenThousandMoneyAndFullResources) {
    // Starts from an amount other than zero, so that adding 10000 can be told from setting it: 250
    // becomes 10250.
    A.Definir_Argent(250);
    const auto& p = m.Parametres();
    ASSERT_GT(p.NombreRessources, 1);
    for (int32_t r = 0; r < p.NombreRessources; ++r) {
        // A different maximum for each resource, 30, 31 and so on, shows a value filled from the
        // wrong one. The loads start at 0 so that they have to rise.
        A.Definir_MaxRessources(r, 30 + r);
        A.Definir_ressources(r, 0);
    }
    MC::Commande_Richesse(a);
    MC::Executer_Commandes();
    EXPECT_EQ(A.Definir_Argent(), 10250);
    for (int32_t r = 0; r < p.NombreRessources; ++r) EXPECT_EQ(A.Definir_ressources(r), 30 + r) << r;
}

// ---- The leader's order to its soldiers: how many go.

TEST_F(CommandesTest, CtrlAndShiftChooseHowManySoldiersGo) {
    const int32_t cible = b;
    std::vector<int32_t> soldats;
    // Twelve soldiers are more than the largest limited number, 10, so that each combination of
    // keys gives a count that can be told from sending them all.
    for (int k = 0; k < 12; ++k) {
        const int32_t s = m.Perso(0, 64 + 8 * k, 200, f);
        e.Persos(s).NumeroChef = a;
        soldats.push_back(s);
    }
    // The leader's own count has to agree with the soldiers that name it as their leader.
    A.NombreSoldats = 12;
    struct Cas {
        bool ctrl, shift, alt;
        int attendu;
    };
    // Without a key all twelve go, with Ctrl one, with Shift five, with both ten. Alt added to
    // Shift leaves the number at five.
    const Cas cas[] = {{false, false, false, 12}, {true, false, false, 1}, {false, true, false, 5},
                       {true, true, false, 10},   {false, true, true, 5}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.ctrl) + std::to_string(c.shift) + std::to_string(c.alt));
        // The soldiers are stopped and their orders cleared, or those sent in the case before
        // would be counted again.
        for (const int32_t s : soldats) {
            e.Persos(s).Arreter();
            e.Persos(s).IA_Ordre = 0;
        }
        MC::Commande_Ordonner_Soldats(a, 0, cible, c.ctrl, c.shift, c.alt);
        MC::Executer_Commandes();
        int ordonnes = 0;
        // An order of 1 marks a soldier that was sent to attack; the reset above left the others
        // at 0.
        for (const int32_t s : soldats) ordonnes += e.Persos(s).IA_Ordre == 1 ? 1 : 0;
        EXPECT_EQ(ordonnes, c.attendu);
        // The first eligible soldiers in index order go.
        EXPECT_EQ(e.Persos(soldats[0]).IA_Cible, cible);
        EXPECT_EQ(e.Persos(soldats[0]).Action, ActionsPerso::AttaquerPerso);
    }
}

// ---- Records from network players.

TEST_F(CommandesTest, ANetworkPlayerSendsOnlyWhatAClientMaySendAndItsTwoPartsStayTogether) {
    // Refused from a client: the riches, the call for help.
    MC::Ajouter_Commande_Distante(2, 85, a, "", "");
    // The first argument is the sending player. A refused command is dropped on arrival, so the
    // queue stays empty without being run.
    MC::Ajouter_Commande_Distante(2, 54, a, "", "");
    EXPECT_TRUE(e.Commandes.empty());
    // An object into the inventory runs only when it is the one held at the cursor: nothing out of nothing.
    // (At home, where the window's switch gives it.)
    A.DansSaMaison = true;
    // Nothing is held at the cursor for the first attempt.
    A.ObjetSelectionne = -1;
    // Counts the objects over the active slots alone. The sum shows an added object whether it
    // opens a new slot or joins an existing one.
    const auto porte = [&] {
        int32_t n = 0;
        for (int16_t k = 0; k < A.Nombre_Objets_Inventaire(); ++k) n += A.Objet_Inventaire_Actif(k) ? A.Objet_Inventaire_Nombre(k) : 0;
        return n;
    };
    const int32_t avant = porte();
    // This command is one a client may send, so it enters the queue; it is refused when it runs,
    // because the held object is not the one it names.
    MC::Ajouter_Commande_Distante(2, 75, a, "0", "");
    MC::Executer_Commandes();
    EXPECT_EQ(porte(), avant);
    A.ObjetSelectionne = 0;
    MC::Ajouter_Commande_Distante(2, 75, a, "0", "");
    MC::Executer_Commandes();
    EXPECT_EQ(porte(), avant + 1);
    // The object has moved from the cursor to the inventory. Left at the cursor, the same record
    // sent again would make a second one.
    EXPECT_EQ(A.ObjetSelectionne, -1);
    A.DansSaMaison = false;
    // A first part waits for its second from the same player; another player's order passes between.
    MC::Ajouter_Commande_Distante(2, 27, a, "0", std::to_string(b));
    EXPECT_TRUE(e.Commandes.empty());
    MC::Ajouter_Commande_Distante(3, 0, b, "5", "6");
    // The second part completes the pair, and both records enter the queue together, behind the
    // order that player 3 sent in the meantime. Queued one by one, that order would have come
    // between them and broken the pair.
    MC::Ajouter_Commande_Distante(2, 28, 0, "False", "False");
    // The expected queue follows the moment an order is complete, not the moment its first part
    // arrived.
    ComparerFile(File(e), {{0, b, "5", "6"}, {27, a, "0", std::to_string(b)}, {28, 0, "False", "False"}});
    // A second part without its first, or a first part followed by something else, is dropped.
    MC::Vider_Commandes();
    MC::Ajouter_Commande_Distante(2, 28, -1, "True", "True");
    MC::Ajouter_Commande_Distante(2, 4, a, "1", "2");
    // The stop is a whole order and enters the queue, and the waiting first part 4 is forgotten.
    // The 5 that follows then has no first part and is dropped too.
    MC::Ajouter_Commande_Distante(2, 50, a, "", "");
    MC::Ajouter_Commande_Distante(2, 5, a, "0", "");
    ComparerFile(File(e), {{50, a, "", ""}});

    // The transport's blank is the empty text: a client's "" clears the pending line before its next.
    MC::Vider_Commandes();
    A.Definir_Commentaires("");
    // Leaves a line pending, since a new one is refused until the old one is cleared.
    A.Definir_Commentaires("ancienne");
    MC::Ajouter_Commande_Distante(2, 16, a, " ", " ");
    MC::Ajouter_Commande_Distante(2, 16, a, "Halte !", " ");
    // Both texts are converted, the unused second one too, so the records equal those a local
    // writer would have made.
    ComparerFile(File(e), {{16, a, "", ""}, {16, a, "Halte !", ""}});
    MC::Executer_Commandes();
    EXPECT_EQ(A.Definir_Commentaires(), "Halte !");
}

// ---- Orders given twice before one tick (a double click, or clicks while the game is paused): the
// orders whose condition is used up by their first run leave the world as one run does.
TEST(CommandesDeuxFois, AnOrderWhoseConditionItsFirstRunUsesUpRunsOnce) {
    // A case prepares a world for one order and writes that order. The preparation takes the world
    // as an argument because it is repeated on a new one for each number of runs.
    struct Cas {
        const char* nom;
        std::function<void(MondeTest&, int32_t)> preparer;
        std::function<void(int32_t)> ecrire;
    };
    // Finds a building type that offers the given service in the loaded rules, so that the test
    // does not fix a type number. The result is -1 when there is none, written as int16_t so that
    // both returns have the same type.
    const auto typeService = [](MondeTest& m, int16_t service) {
        for (int16_t t = 0; t < m.Parametres().NombreTypeBatiments; ++t)
            if (m.Parametres().Batiment_Service(t) == service) return t;
        return int16_t{-1};
    };
    // In each case the first run removes its own condition, so the second finds nothing left to
    // do: the character is alive again, its life is full, or the house already stands. Enough
    // means are given at the start for the first run to succeed.
    const std::vector<Cas> table = {
        {"83 the title", [](MondeTest& m, int32_t a) {
             m.Etat().Persos(a).Definir_Argent(4010);
             m.Etat().Persos(a).DansSonChateau = true;
         },
         [](int32_t a) { MC::Commande_Empereur_Changer(a); }},
        {"31 a revival", [&](MondeTest& m, int32_t a) {
             const int32_t b = m.Perso(0, 300, 300, m.Etat().Persos(a).NumeroFief);
             ClsJeuBatiment& t = m.Maison(b, typeService(m, 1), 300, 300);
             t.MaxStock = 10;
             // The house that gives the service has some of its stock filled, and the dead
             // character is placed inside it.
             t.Definir_Stock(5);
             ClsJeuPerso& A = m.Etat().Persos(a);
             A.Definir_Argent(210);
             A.Vie = 0;
             A.DansUneMaison = true;
             A.IndiceMaison = b;
         },
         [](int32_t a) { MC::Commande_Service_Utiliser(a, 1); }},
        {"4 and 5 a building", [](MondeTest& m, int32_t a) {
             ClsJeuPerso& A = m.Etat().Persos(a);
             A.Definir_Argent(1000);
             for (int32_t r = 0; r < m.Parametres().NombreRessources; ++r) {
                 A.Definir_MaxRessources(r, 100);
                 A.Definir_ressources(r, 100);
             }
         },
         [](int32_t a) { MC::Commande_Creer_Maison(a, 320, 192, 1); }},
        {"29 eating for a lost life", [](MondeTest& m, int32_t a) {
             ClsJeuPerso& A = m.Etat().Persos(a);
             for (int32_t r = 0; r < m.Parametres().NombreRessources; ++r) {
                 A.Definir_MaxRessources(r, 100);
                 A.Definir_ressources(r, 100);
             }
             // One point below the maximum: the first meal fills the life, and a second one must
             // not take more resources.
             A.Vie = A.Definir_MaxVie() - 1;
         },
         [](int32_t a) { MC::Commande_Recuperer(a, 0); }},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        std::vector<essai::ReleveBiens> releves;
        // Runs the order zero, one and two times. Each count starts from a new world with the same
        // preparation, so the three records of goods differ by the number of runs alone.
        for (int fois = 0; fois <= 2; ++fois) {
            MondeTest m{20, 15};
            const int32_t f = m.Fief();
            const int32_t a = m.Perso(0, 64, 64, f);
            MC::Initialiser_Commandes();
            c.preparer(m, a);
            // The copies are written before the queue runs, as two clicks within one tick would
            // be.
            for (int k = 0; k < fois; ++k) c.ecrire(a);
            MC::Executer_Commandes();
            releves.push_back(essai::Relever_Biens(m.Etat()));
        }
        // Guards the next check: an order refused from the start would leave the same world after
        // one run and after two, and would pass without testing anything.
        EXPECT_FALSE(releves[1] == releves[0]) << "the order does nothing";
        // On failure, Difference shows what the second run changed.
        EXPECT_TRUE(releves[2] == releves[1]) << releves[1].Difference(releves[2]);
    }
}

}  // namespace
