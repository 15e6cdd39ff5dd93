// AI scripts: the host ("Me", "Cible", "Jeu", "Jouer"), the character view scripts see, the example
// scripts of the program folder, and how a failing or runaway script is contained.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MondeIA.h"
#include "SimulationTest.h"
#include "ai/ClsJeuIA3.h"
#include "ai/ClsSurJeu.h"
#include "ai/ClsSurPerso.h"
#include "ai/ModIA.h"
#include "base/Fichiers.h"
#include "base/Hasard.h"
#include "characters/ActionsPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuMonde.h"

using Regles = std::vector<std::string>;

namespace {

// The engine's tick count as the game settings read it.
struct DureeFixe : ClsJeu::Liens {
    // The tests move this clock by hand. At the speed of 15 set in the first test, 150 ticks make
    // Jeu.Duree read 150 / 15 = 10.
    int32_t ticks = 0;
    int32_t DureePartie() const override { return ticks; }
};

// Gives character p the script `texte` under `nom` in the program folder's IAScripts, and loads it.
// Characters given one speak, so that scripts can leave what they saw in the comment.
void Scripter(MondeIA& w, ClsJeuPerso& p, const std::string& nom, const std::string& texte) {
    // Nothing is read here: the text is taken in when Demarrer or Initialiser_IA_Perso sets up the
    // character's AI, so this has to come before either of them.
    w.m.Dossier().Ecrire("IAScripts/" + nom, texte);
    p.ChoisirIAScript = true;
    p.FichierIAScript = nom;
    p.Parole = true;
}

bool Contient(const Regles& r, const std::string& regle) {
    return std::find(r.begin(), r.end(), regle) != r.end();
}

}  // namespace

// ---- The host.

TEST(ScriptsIA, TheScriptSeesMeCibleAndJeuAndItsVariablesStartAfreshAtEveryRun) {
    MondeIA w;
    DureeFixe duree;
    w.e.Jeu->Brancher(duree);
    w.e.Jeu->Definir_Vitesse(15);
    duree.ticks = 150;
    auto& a = w.Perso(100, 100, 0);
    auto& b = w.Perso(300, 100, 1);
    a.Nom = "Ana";
    b.Nom = "Bert";
    // Cible follows IndicePerso, so Ana's script reads Bert's name through it.
    a.IndicePerso = b.Numero;
    Scripter(w, a, "Voir.vbs",
             "Dim n\nn = n + 1\n"
             "Sub Jouer\n"
             "  Dire_Commentaires = \"\"\n  Dire_Commentaires = Nom & \"/\" & Me.Nom & \"/\" & Cible.Nom & \"/\" & Jeu.Duree & \"/\" & n\n"
             "End Sub\n");
    w.Demarrer();
    // The line n = n + 1 stands at the top of the script, outside Jouer, and is executed again at
    // each run. With fresh variables n goes from empty to 1 both times; a variable kept between
    // runs would make the second comment end in 2.
    ModIA::Executer_IA_Perso(a.Numero, false);
    EXPECT_EQ(a.Definir_Commentaires(), "Ana/Ana/Bert/10/1");
    ModIA::Executer_IA_Perso(a.Numero, false);
    EXPECT_EQ(a.Definir_Commentaires(), "Ana/Ana/Bert/10/1");  // the counter starts again
    // One "script" rule for each of the two runs and nothing else: a script that ends normally is
    // not followed by the ordinary behaviour.
    EXPECT_EQ(w.Regles(a.Numero), (Regles{"script", "script"}));
    // Its target now: the next run's "Cible" shows it; a name of nobody reads as a blank character.
    a.IndicePerso = -1;
    ModIA::Executer_IA_Perso(a.Numero, false);
    EXPECT_EQ(a.Definir_Commentaires(), "Ana/Ana//10/1");
}

// Each line comes back ended by CR LF whatever ended it in the file, and a last line without an
// end gets one. In "a\n\r\nb\r\r\nc" the ends are taken as LF, CR LF, CR and CR LF, which gives a,
// an empty line, b, an empty line and c. An empty file has no line and stays empty.
TEST(ScriptsIA, TheScriptTextIsTheFileLineByLineWithCrLf) {
    MondeIA w;
    struct Cas {
        std::string octets, texte;
    } cas[] = {
        {"", ""},
        {"a\nb", "a\r\nb\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"\xE9t\xE9\n", "\xC3\xA9t\xC3\xA9\r\n"},  // Windows-1252 read as such
        {"\n", "\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},                      // lone CRs
        {"a\n\r\nb\r\r\nc", "a\r\n\r\nb\r\n\r\nc\r\n"},  // empty lines between every kind of end
        {"\r\n\r", "\r\n\r\n"},
        {"x\n\xE9\r", "x\r\n\xC3\xA9\r\n"},
        {"un", "un\r\n"},                                // shorter than the last one: nothing of it left
    };
    for (const auto& c : cas) {
        // The same file is written over for each case, while the ClsJeuIA3 that reads it is new.
        w.m.Dossier().Ecrire("IAScripts/t.vbs", c.octets);
        ClsJeuIA3 s;
        s.SetScriptFile(ostra::DossierProgramme() / "IAScripts" / "t.vbs");
        // Loading the empty file is no error. It becomes one when the script is run, as the "vide"
        // case of the failing scripts shows.
        EXPECT_FALSE(s.EnErreur());
        EXPECT_EQ(s.GetScriptFile(), c.texte) << c.octets;
    }
}

// The names are compared as one ordered list, so a member added, removed, renamed or moved in the
// view fails here. Whoever shows scripts a new member has to enter it at its place, and one that
// scripts may set also belongs in the check of ecrire below.
TEST(ScriptsIA, ScriptsSeeExactlyTheMembersOfTheViewInOrder) {
    const std::vector<std::string> attendus = {
        "Init", "RegenerationVie", "RegenerationEnergie", "RegenerationMagie", "RegenerationMoral", "PositionX",
        "PositionY", "Vitesse", "DirectionX", "DirectionY", "Nom", "Metier", "Largeur", "Hauteur", "NumeroFief",
        "NumeroEquipe", "Epoque", "Invocation", "NomChef", "Incommandable", "ChefDecalageX", "ChefDecalageY",
        "Attitude", "Formation", "Empereur", "NombreSoldats", "NomRace", "Parole", "Volant", "ChoisirApparence",
        "FichierApparence", "Titre", "Feminin", "GainExperience", "DureeRessurection", "CommentairesSpecifiques",
        "Vie", "MaxVie", "ExpVie", "Energie", "MaxEnergie", "ExpEnergie", "Magie", "MaxMagie", "ExpMagie", "Moral",
        "MaxMoral", "ExpMoral", "Attaque", "MaxAttaque", "ExpAttaque", "Defense", "MaxDefense", "ExpDefense",
        "PorteeAttaque", "EffetAttaque", "SurfaceAttaque", "Kamikaze", "PerteVie", "PerteEnergie", "PerteMagie",
        "PerteMoral", "PerteArgent", "PerteRessourceIndice", "PerteRessourceQuantite", "Armure", "PersoCible",
        "FragsPersos", "FragsBatiments", "FragsChateaux", "Morts", "MaisonPositionX", "MaisonPositionY",
        "MaisonLargeur", "MaisonHauteur", "MaisonEntreePositionX", "MaisonEntreePositionY", "MaisonConstruit",
        "MaisonEnConstruction", "MaisonVie", "MaisonMaxVie", "MaisonArgent", "MaisonType", "MaisonBatir", "Aller_A",
        "Arreter", "Rentrer_Maison", "Rentrer_Chateau", "Donner_Ressource", "Action", "QuantiteRessources",
        "Inactif", "Visible", "Vivant", "EnCombat", "Niveau", "Classe", "Dire_Commentaires",
        "Deplacement_Aleatoire", "Comportement_Agressif", "Comportement_Berserk", "Attaquer_Perso_Proche",
        "Attaquer_Maison_Proche", "Attaquer_Chateau_Proche", "Aller_Ressource", "Ramasser_Tresor_Proche",
        "Fabriquer_Ressource", "Fabriquer_Objet", "Objet_Equipe_Type", "Objet_Inventaire_Type",
        "Objet_TotalQuantite", "Objet_EquipeQuantite", "Objet_SacQuantite", "Objet_SEquiper"};
    std::vector<std::string> vus;
    for (const auto& m : ClsSurPerso::Classe().Membres()) vus.push_back(m.nom);
    EXPECT_EQ(vus, attendus);
    // The two that a script may set, and no other.
    for (const auto& m : ClsSurPerso::Classe().Membres())
        EXPECT_EQ(static_cast<bool>(m.ecrire), m.nom == "PersoCible" || m.nom == "Dire_Commentaires") << m.nom;
    ASSERT_EQ(ClsSurJeu::Classe().Membres().size(), 1u);
    EXPECT_EQ(ClsSurJeu::Classe().Membres()[0].nom, "Duree");
}

TEST(ScriptsIA, WhatIsNotInTheViewIsOutOfReach) {
    // Fields of the character the view does not show, a property that is read-only, and the host's
    // sandbox: each is an error of the script, and the character keeps its own value.
    for (const char* ligne : {"Me.IA = False", "Me.Numero = 3", "Vie = 0", "x = Me.ChoisirIAScript",
                              "Set o = CreateObject(\"Scripting.FileSystemObject\")"}) {
        // A world for each line: a failing script is set aside for its character, so in a shared
        // world the next line would not be run at all.
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        Scripter(w, a, "Hors.vbs", std::string("Sub Jouer\n") + ligne + "\nEnd Sub\n");
        w.Demarrer();
        ModIA::Executer_IA_Perso(a.Numero, false);
        const Regles r = w.Regles(a.Numero);
        // A failed run leaves its start and its error first; rules of the behaviour that takes
        // over may follow, so the length is a minimum. The assertion also keeps r[0] and r[1]
        // within the vector.
        ASSERT_GE(r.size(), 2u) << ligne;
        EXPECT_EQ(r[0], "script") << ligne;
        EXPECT_EQ(r[1], "script.erreur") << ligne;
        // These three checks answer the three assignments tried above: IA is still on, the number
        // is still 0, that of the first character made, and Vie = 0 has not killed it.
        EXPECT_TRUE(a.IA);
        EXPECT_EQ(a.Numero, 0);
        EXPECT_GT(a.Vie, 0);
    }
}

// ---- The view.

TEST(ScriptsIA, TheViewCountsFromOneWhereTheGameCountsFromZero) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    w.m.Maison(a.Numero, 0, 400, 400);
    w.Demarrer();
    ClsSurPerso v;
    // Init ties the view to the character itself, not to a snapshot: the resources, the epoch and
    // the action changed below show through v without another Init.
    v.Init(&a);
    const int16_t nr = a.Nombre_CompetencesRessources();
    // At least two kinds are needed so that the first slot, 0, and the last, nr - 1, are different
    // ones; otherwise the 7 would overwrite the 4.
    ASSERT_GE(nr, 2);
    a.Definir_ressources(0, 4);
    a.Definir_ressources(nr - 1, 7);
    EXPECT_EQ(v.Epoque(), 1);
    w.e.Fiefs(0).Epoque = 2;
    EXPECT_EQ(v.Epoque(), 3);
    // Kind k of the view is slot k - 1 of the game: 1 reads slot 0 and gives 4, nr reads slot nr -
    // 1 and gives 7. Both 0 and nr + 1 fall outside and read as 0 instead of failing.
    EXPECT_EQ(v.QuantiteRessources(0), 0);
    EXPECT_EQ(v.QuantiteRessources(1), 4);
    EXPECT_EQ(v.QuantiteRessources(nr), 7);
    EXPECT_EQ(v.QuantiteRessources(static_cast<int16_t>(nr + 1)), 0);
    EXPECT_EQ(v.Objet_Equipe_Type(1), 0);  // empty
    EXPECT_EQ(v.Objet_Equipe_Type(static_cast<int16_t>(a.Nombre_Objets_Equipes() + 1)), 0);
    EXPECT_EQ(v.Objet_Inventaire_Type(0), 0);
    EXPECT_EQ(v.Action(), "0");
    // Scripts get the action as text, not as a number, so the expected values are the strings "0"
    // and "202".
    a.Action = ActionsPerso::RentrerChateau;
    EXPECT_EQ(v.Action(), "202");
    // The house: type 0 reads 1; a finished house at full life is not being built.
    EXPECT_EQ(v.Maison().TypeBatiment, 0);
    EXPECT_FALSE(v.MaisonEnConstruction());
    // One point below full life is enough for the house to count as being built.
    w.e.Maisons(a.Numero).Vie = w.e.Maisons(a.Numero).MaxVie - 1;
    EXPECT_TRUE(v.MaisonEnConstruction());
}

TEST(ScriptsIA, ObjectsAreCountedByTypeFromOne) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    w.Demarrer();
    const ClsJeuParam& P = w.m.Parametres();
    ASSERT_GE(P.NombreObjets, 2);
    // Both the bag and the worn objects are emptied, so that the counts below come from the three
    // objects added here alone.
    a.Objet_Inventaire_Vider_Tout();
    a.Objet_Equipes_Vider_Tout();
    // The game's types 1, 0, 1 go into the bag in this order. The view adds one to each, so its
    // slots 1 and 2 show types 2 and 1, and the bag holds two objects of type 2 and one of type 1.
    ASSERT_TRUE(a.Objet_Ajouter_Inventaire_Fast(1));
    ASSERT_TRUE(a.Objet_Ajouter_Inventaire_Fast(0));
    ASSERT_TRUE(a.Objet_Ajouter_Inventaire_Fast(1));
    ClsSurPerso v;
    v.Init(&a);
    EXPECT_EQ(v.Objet_Inventaire_Type(1), 2);
    EXPECT_EQ(v.Objet_Inventaire_Type(2), 1);
    EXPECT_EQ(v.Objet_SacQuantite(2), 2);
    EXPECT_EQ(v.Objet_SacQuantite(1), 1);
    EXPECT_EQ(v.Objet_SacQuantite(3), 0);
    // The view's type 2 is the game's type 1, hence the different arguments on the two sides.
    EXPECT_EQ(v.Objet_TotalQuantite(2), a.Objet_NombreType(1));
    EXPECT_EQ(v.Objet_TotalQuantite(0), 0);  // no type 0
    // A type beyond the last one is refused with false, not with an error.
    EXPECT_FALSE(v.Objet_SEquiper(static_cast<int16_t>(P.NombreObjets + 5)));
}

TEST(ScriptsIA, ActionsCheckTheirPreconditions) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    w.Demarrer();
    ClsSurPerso v;
    v.Init(&a);
    // The world's size is held in cells; times the size of a cell it gives the unit in which
    // Aller_A takes its target.
    const int32_t largeurMonde = w.m.Monde().Largeur * w.m.Monde().LargeurCase;
    const int32_t hauteurMonde = w.m.Monde().Hauteur * w.m.Monde().HauteurCase;
    struct Cas {
        int32_t x, y;
        bool accepte;
    } cas[] = {
        {0, 0, true},
        {-1, 0, false},
        {0, -1, false},
        {largeurMonde - a.Largeur - 1, 10, true},
        {largeurMonde - a.Largeur, 10, false},
        {10, hauteurMonde - a.Hauteur - 1, true},
        {10, hauteurMonde - a.Hauteur, false},
    };
    // A target is accepted from 0 up to, but not including, the world's size less the character's
    // own. With a world 1000 wide and a character 30 wide, x = 969 would be accepted and x = 970
    // refused. The same holds for y with the heights.
    for (const auto& c : cas) {
        // Back to idle before each order, so that a refused one can be told from the AllerA left
        // by the case before.
        a.Action = ActionsPerso::Inactif;
        EXPECT_EQ(v.Aller_A(c.x, c.y), c.accepte) << c.x << "," << c.y;
        EXPECT_EQ(a.Action, c.accepte ? ActionsPerso::AllerA : ActionsPerso::Inactif);
    }
    // No house stands: it cannot go home. No treasure lies: nothing to pick.
    EXPECT_FALSE(v.Rentrer_Maison());
    EXPECT_FALSE(v.Ramasser_Tresor_Proche());
    // Resources and objects count from 1: 0 and one past the last are none.
    EXPECT_FALSE(v.Fabriquer_Ressource(0, 1));
    EXPECT_FALSE(v.Fabriquer_Objet(0, 1));
    EXPECT_FALSE(v.Fabriquer_Ressource(static_cast<int16_t>(w.m.Parametres().NombreRessources + 1), 1));
    // Dead: a random walk still goes; fights and gathering are refused.
    a.Vie = 0;
    EXPECT_TRUE(v.Deplacement_Aleatoire());
    EXPECT_FALSE(v.Comportement_Agressif());
    EXPECT_FALSE(v.Attaquer_Perso_Proche(false, false, false, false));
    EXPECT_FALSE(v.Aller_Ressource(0));
    // A view of nobody acts on nothing.
    ClsSurPerso personne;
    // With -1 the view has no character, yet Perso() can still be called and answers with one that
    // is not alive.
    personne.Init(-1);
    EXPECT_FALSE(personne.Perso().Vivant());
    EXPECT_FALSE(personne.Aller_A(0, 0));
    EXPECT_FALSE(personne.Deplacement_Aleatoire());
    // Writing through the empty view is dropped without an error, even though a.Numero is a valid
    // target: PersoCible still reads -1 afterwards.
    personne.PersoCible(a.Numero);
    personne.Dire_Commentaires("x");
    EXPECT_EQ(personne.PersoCible(), -1);
}

TEST(ScriptsIA, PersoCibleKeepsOnlyACharacter) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    auto& b = w.Perso(200, 100, 1);
    w.Demarrer();
    ClsSurPerso v;
    v.Init(&a);
    // Each pair is the number given and the number kept. The order matters: -7 comes right after
    // the valid a.Numero, so the -1 found then shows that a bad number clears the former target
    // and does not leave it in place. Persos.Nombre() is one past the last index, and a character
    // may target itself.
    for (const auto& [donne, garde] : std::vector<std::pair<int32_t, int32_t>>{
             {b.Numero, b.Numero}, {-1, -1}, {w.e.Persos.Nombre(), -1}, {a.Numero, a.Numero}, {-7, -1}}) {
        v.PersoCible(donne);
        EXPECT_EQ(a.IndicePerso, garde) << donne;
    }
}

// ---- Failures are contained.

TEST(ScriptsIA, ARunawayOrFailingScriptIsSetAsideAndItsCharacterFallsBackToItsBehaviour) {
    // The first three scripts would go on without end: a loop, a recursion, and a string of
    // 4,000,000 characters that doubles at each turn, passing 4 billion after ten. The others fail
    // on a division by zero, on syntax, on a missing Jouer, or in the top-level code before Jouer
    // is reached.
    struct Cas {
        const char* nom;
        std::string texte;
    } cas[] = {
        {"boucle", "Sub Jouer\nDo\nLoop\nEnd Sub\n"},
        {"recursion", "Sub F\nF\nEnd Sub\nSub Jouer\nF\nEnd Sub\n"},
        {"memoire", "Sub Jouer\nDim s\ns = Space(4000000)\nDo\ns = s & s\nLoop\nEnd Sub\n"},
        {"division", "Sub Jouer\nx = 1 / 0\nEnd Sub\n"},
        {"syntaxe", "Sub Jouer\nIf Then\nEnd Sub\n"},
        {"sans_jouer", "Sub Autre\nEnd Sub\n"},
        {"vide", ""},
        {"haut_du_script", "x = 1 / 0\nSub Jouer\nEnd Sub\n"},
    };
    for (const auto& c : cas) {
        MondeIA w;
        auto& a = w.Perso(100, 100, 0);
        Scripter(w, a, std::string(c.nom) + ".vbs", c.texte);
        w.Demarrer();
        // Set before the decision, because the behaviour that takes over from the script draws its
        // random number within the same call.
        ostra::Hasard::Scripter({0.15f});  // the aggressive chain's draw: a random walk
        EXPECT_NO_THROW(ModIA::Executer_IA_Perso(a.Numero, false)) << c.nom;
        const Regles r = w.Regles(a.Numero);
        // Three rules at least: the script's start, its error, and what the character then did.
        // The start comes first even for the syntax error, so such a text is found faulty when it
        // is run and not when it is loaded.
        ASSERT_GE(r.size(), 3u) << c.nom;
        EXPECT_EQ(r[0], "script") << c.nom;
        EXPECT_EQ(r[1], "script.erreur") << c.nom;
        EXPECT_TRUE(Contient(r, "agressif.marche")) << c.nom;  // its behaviour decided
        EXPECT_EQ(a.Action, ActionsPerso::AllerA) << c.nom;
        // This state is what makes the second decision below pass over the script.
        EXPECT_TRUE(a.JeuIA3->EnErreur()) << c.nom;
        // From now on its decisions skip the script, until its AI state is reset.
        ModIA::Executer_IA_Perso(a.Numero, false);
        // The first rule is now that of the second decision, although the first one began with
        // "script": reading the rules through w.Regles has taken the earlier ones away. A test
        // that needs them twice must keep its own copy.
        EXPECT_EQ(w.Regles(a.Numero).at(0), "script.ecarte") << c.nom;
        // No script may stay marked as running after one that was broken off.
        EXPECT_EQ(w.e.IA.ScriptEnCours, -1);
        // The host serves the next character at once.
        auto& b = w.Perso(300, 100, 0);
        // This character joins after Demarrer, so the steps of the start are done by hand and in
        // this order: its script, room for it in the AI's state, the loading of its AI, then its
        // decision.
        Scripter(w, b, "bon.vbs", "Sub Jouer\nDire_Commentaires = \"ok\"\nEnd Sub\n");
        ModIA::Redimensionner_IA(w.e.Persos.Nombre());
        ModIA::Initialiser_IA_Perso(b.Numero);
        ModIA::Executer_IA_Perso(b.Numero, false);
        EXPECT_EQ(b.Definir_Commentaires(), "ok") << c.nom;
    }
}

// Names with a parent folder, a subfolder or an absolute path are refused, with either kind of
// slash, and an empty or absent name ends the same way: no text, an error at the start of the
// game, and a script passed over at each decision tried here.
TEST(ScriptsIA, ANameLeadingOutsideTheFolderIsRefused) {
    for (const char* nom : {"..\\Donnees\\Jeu.ini", "../Donnees.ini", "..", "sous\\bon.vbs", "sous/bon.vbs",
                            "/etc/passwd", "", "absent.vbs"}) {
        MondeIA w;
        // The file in the subfolder does exist, so "sous/bon.vbs" is refused for its name and not
        // because nothing is found there.
        w.m.Dossier().Ecrire("IAScripts/sous/bon.vbs", "Sub Jouer\nDire_Commentaires = \"lu\"\nEnd Sub\n");
        auto& a = w.Perso(100, 100, 0);
        // The fields are set directly because Scripter would first write a file under the very
        // name that has to be refused.
        a.ChoisirIAScript = true;
        a.FichierIAScript = nom;
        a.Parole = true;
        // Tracing has to be on before Demarrer, since the error is noted while the scripts are
        // loaded.
        w.e.IA.TraceActive = true;
        w.Demarrer();
        EXPECT_TRUE(a.JeuIA3->EnErreur()) << nom;
        EXPECT_EQ(a.JeuIA3->GetScriptFile(), "") << nom;
        // The error stands alone, without "script" before it: the refusal comes at loading, before
        // any run.
        EXPECT_EQ(w.Regles(a.Numero), (Regles{"script.erreur"})) << nom;
        ModIA::Executer_IA_Perso(a.Numero, false);
        EXPECT_EQ(w.Regles(a.Numero).at(0), "script.ecarte") << nom;
        // Had the file been read and run, the comment would be "lu".
        EXPECT_EQ(a.Definir_Commentaires(), "") << nom;
    }
    // The same folder's file by a plain name, in any case, is read.
    MondeIA w;
    w.m.Dossier().Ecrire("IAScripts/Bon.vbs", "Sub Jouer\nDire_Commentaires = \"lu\"\nEnd Sub\n");
    auto& a = w.Perso(100, 100, 0);
    a.ChoisirIAScript = true;
    a.FichierIAScript = "bon.VBS";
    a.Parole = true;
    w.Demarrer();
    ModIA::Executer_IA_Perso(a.Numero, false);
    EXPECT_EQ(a.Definir_Commentaires(), "lu");
}

// Arreter leads to a new decision for the character while its script is still running. That inner
// decision notes "script.pendant_script" and returns without starting the script, once for each of
// the two calls. Were it to start the script, Jouer would call itself through Arreter and the
// comment would gather more than one x.
TEST(ScriptsIA, AStopOrderedByTheScriptDoesNotRunTheScriptAgainInsideItself) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    Scripter(w, a, "Arret.vbs",
             "Sub Jouer\nDire_Commentaires = Dire_Commentaires & \"x\"\nArreter\nArreter\nEnd Sub\n");
    w.Demarrer();
    ModIA::Executer_IA_Perso(a.Numero, false);
    EXPECT_EQ(a.Definir_Commentaires(), "x");
    EXPECT_EQ(w.Regles(a.Numero), (Regles{"script", "script.pendant_script", "script.pendant_script"}));
    EXPECT_FALSE(a.JeuIA3->EnErreur());
}

TEST(ScriptsIA, AFileEditedDuringAGameCountsFromTheNextReset) {
    MondeIA w;
    auto& a = w.Perso(100, 100, 0);
    Scripter(w, a, "Change.vbs", "Sub Jouer\nDire_Commentaires = \"\"\nDire_Commentaires = \"avant\"\nEnd Sub\n");
    w.Demarrer();
    // Written after Demarrer has loaded the first text, so the next decision still says "avant".
    // Initialiser_IA_Perso reads the file again, and from then on the answer is "apres".
    w.m.Dossier().Ecrire("IAScripts/Change.vbs", "Sub Jouer\nDire_Commentaires = \"\"\nDire_Commentaires = \"apres\"\nEnd Sub\n");
    ModIA::Executer_IA_Perso(a.Numero, false);
    EXPECT_EQ(a.Definir_Commentaires(), "avant");
    ModIA::Initialiser_IA_Perso(a.Numero);
    ModIA::Executer_IA_Perso(a.Numero, false);
    EXPECT_EQ(a.Definir_Commentaires(), "apres");
}

// ---- The example scripts of the program folder.

TEST(ScriptsIA, TheCautiousGathererGathersAndTakesShelterWhenHurt) {
    MondeIA w;
    auto& a = w.Perso(200, 200, 0);
    // The gatherer stands at (200, 200): this deposit is 220 away and the forest about 404. The
    // number returned is kept to check which of the two was chosen.
    const int32_t baies = w.m.Gisement(2, 420, 200);
    w.m.Gisement(0, 260, 600);  // a forest, further
    a.ChoisirIAScript = true;
    a.FichierIAScript = "RecolteurPrudent.vbs";
    w.Demarrer();
    ModIA::Executer_IA_Perso(a.Numero, false);
    EXPECT_EQ(a.Action, ActionsPerso::AllerRessource);
    EXPECT_EQ(a.IndiceRessource, baies);

    // It gathers food in a game.
    SimulationTest sim(w.e);
    sim.IA = true;
    sim.Executer(600);
    // Index 2 is the kind of the deposit placed at (420, 200), so a stock above 0 means that the
    // character brought some of it in during the 600 ticks.
    EXPECT_GT(a.Definir_ressources(2), 0);
    EXPECT_FALSE(a.JeuIA3->EnErreur()) << a.JeuIA3->Erreur();

    // Hurt, it goes home.
    auto& maison = w.m.Maison(a.Numero, 0, 600, 600);
    a.Vie = a.Definir_MaxVie() * 0.5;
    // The action left over from the simulation is cleared, so that going home can come from this
    // decision alone.
    a.Action = ActionsPerso::Inactif;
    ModIA::Executer_IA_Perso(a.Numero, false);
    EXPECT_EQ(a.Action, ActionsPerso::RentrerMaison);
    EXPECT_EQ(a.IndiceMaison, maison.Numero);
}

// The three decisions differ by one thing at a time from a guard that attacks: first the enemy is
// 60 away and the guard in full health, then the enemy is far, then it is near again but the guard
// is hurt.
TEST(ScriptsIA, TheGuardFightsNearItsCastleAndLetsAFarEnemyGo) {
    MondeIA w;
    auto& c = w.e.Chateaux(0);
    c.Vie = 100;
    c.MaxVie = 100;
    c.PositionX = 160;
    c.PositionY = 160;
    auto& g = w.Perso(200, 260, 0);
    auto& ennemi = w.Perso(260, 260, 1, false);
    g.ChoisirIAScript = true;
    g.FichierIAScript = "Garde.vbs";
    w.Demarrer();
    // Outside, an enemy near: it attacks.
    ModIA::Executer_IA_Perso(g.Numero, false);
    EXPECT_TRUE(g.EnCombat());
    EXPECT_EQ(g.IndicePerso, ennemi.Numero);
    // The enemy runs far off: it goes back to its castle.
    ennemi.PositionX = 1000;
    // Only x has changed, from 260 to 1000: the enemy is now 800 away from where the guard was
    // placed.
    ModIA::Executer_IA_Perso(g.Numero, false);
    EXPECT_EQ(g.Action, ActionsPerso::RentrerChateau);
    // Hurt, it goes back as well.
    g.Action = ActionsPerso::Inactif;
    // The enemy returns to the place where it was attacked the first time, so the retreat that
    // follows is due to the life of 30 % and not to the distance.
    ennemi.PositionX = 260;
    g.Vie = g.Definir_MaxVie() * 0.3;
    ModIA::Executer_IA_Perso(g.Numero, false);
    EXPECT_EQ(g.Action, ActionsPerso::RentrerChateau);
}

TEST(ScriptsIA, TheRaiderGoesForEnemyHousesFirstAndWandersWhenNothingIsLeft) {
    MondeIA w;
    auto& r = w.Perso(200, 200, 0);
    auto& voisin = w.Perso(800, 600, 1, false);
    auto& maison = w.m.Maison(voisin.Numero, 0, 700, 500);
    r.ChoisirIAScript = true;
    r.FichierIAScript = "Pillard.vbs";
    w.Demarrer();
    ModIA::Executer_IA_Perso(r.Numero, false);
    EXPECT_TRUE(r.EnCombat());
    // The fight is against the house, not its owner, although the neighbour is alive and stands
    // near it.
    EXPECT_EQ(r.IndiceMaison, maison.Numero);

    // Nothing of the enemy stands and nobody is about: it roams.
    MondeIA seul;
    auto& r2 = seul.Perso(400, 400, 0);
    r2.ChoisirIAScript = true;
    r2.FichierIAScript = "Pillard.vbs";
    seul.Demarrer();
    ModIA::Executer_IA_Perso(r2.Numero, false);
    EXPECT_EQ(r2.Action, ActionsPerso::AllerA);
    EXPECT_FALSE(r2.JeuIA3->EnErreur()) << r2.JeuIA3->Erreur();
}

TEST(ScriptsIA, ARaiderPlaysAHeadlessGameDrivenByItsScript) {
    MondeIA w;
    DureeFixe duree;
    w.e.Jeu->Brancher(duree);
    w.e.AffDegats = std::make_unique<ostra::NombresFlottantsEnregistreur>();
    auto& r = w.Perso(200, 200, 0);
    auto& voisin = w.Perso(900, 600, 1, false);
    w.m.Maison(voisin.Numero, 0, 800, 500);
    w.Perso(300, 300, 0);  // a villager of its fief, of the ordinary AI
    r.ChoisirIAScript = true;
    r.FichierIAScript = "Pillard.vbs";
    w.Demarrer();
    SimulationTest sim(w.e);
    sim.IA = true;
    // The clock is set before each tick, so that a script reading Jeu.Duree sees the time of the
    // simulation move on. Without this line it would stay at 0 for the whole game.
    for (int k = 0; k < 3000; ++k) {
        duree.ticks = static_cast<int32_t>(sim.Ticks());
        sim.Tick();
    }
    // Read once into a local copy, because both the count and the search for an error need the
    // whole list.
    const Regles regles = w.Regles(r.Numero);
    // More than ten runs show that the script kept deciding through the game, and was not set
    // aside after its first decisions.
    EXPECT_GT(std::count(regles.begin(), regles.end(), std::string("script")), 10);
    EXPECT_FALSE(Contient(regles, "script.erreur"));
    EXPECT_FALSE(r.JeuIA3->EnErreur()) << r.JeuIA3->Erreur();
    // It went for the enemy house: the house took damage or fell.
    EXPECT_LT(w.e.Maisons(voisin.Numero).Vie, w.e.Maisons(voisin.Numero).MaxVie);
}
