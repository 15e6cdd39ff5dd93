// The message log of a local player on a tiny world: lines in order, their expiry one at a time after a
// time proportional to their length, the trim to the most lines held, the chrono line first, the
// drawing on the recording surface; the once-a-second comparison of the followed character (each kind
// of line, with its words and spaces); the tips file.
#include <gtest/gtest.h>

#include <algorithm>

#include "MondeTest.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "engine/state/ClsJeu.h"
#include "base/Encodage.h"
#include "engine/JournalMessages.h"
#include "hud/ClsJeuMessages.h"
#include "platform/display/JournalDessin.h"
#include "world/state/ClsJeuFief.h"

using namespace ostra;

namespace {

// Texts of our own, short and distinct, so that each line's pieces and spaces show.
void FichierMessages(DossierTest& d) {
    d.Ecrire("Donnees/Francais/Messages.ini",
             "[Messages]\nFichierConseil=ConseilsTest.txt\nPrefixeConseil=*\nAfficher=1\nNombreMaxMessages=5\n"
             "AfficherConseil=1\nAfficherVie=1\nAfficherBestiaire=1\nAfficherArgent=1\nAfficherRessources=1\n"
             "AfficherObjets=1\nAfficherSoldats=1\nAfficherExperience=1\nAfficherEmpereur=1\n"
             "Duree=1\nCouleur=65280\nPositionX=10\nPositionY=100\nDecalageX=2\nDecalageY=16\n"
             "PrefixeMessage=>\nPrefixeExperience=+\nMessageVivant=vivant\nMessageMort=mort\nMessageArgent=or\n"
             "MessageGain=gain\nMessagePerte=perte\nMessageBestiaire=tués\nMessageVie=vie\nMessageEnergie=energie\n"
             "MessageMagie=magie\nMessageMoral=moral\nMessageAttaque=attaque\nMessageDefense=defense\n"
             "MessageSoldat=soldat\nMessageSoldats=soldats\nMessageCompetence=en\n"
             "MessageEmpereurVieM=\" sacré \"\nMessageEmpereurVieF=\" sacrée \"\n"
             "MessageEmpereurMortM=\" est mort\"\nMessageEmpereurMortF=\" est morte\"\nMessageSauvegardeMonde=sauvé\n"
             "MessageVictoire=gagné\nMessageDefaite=perdu\n");
    // Object 42: a purse that brings 2 money a pass.
    std::string objets = d.Lire("Donnees/Parametres_Objets.ini");
    objets += "\n[Objet_43]\nNom=Bourse\nNomPluriel=Bourses\nCompetence=1\nGainArgent=2\n";
    d.Ecrire("Donnees/Parametres_Objets.ini", objets);
}

constexpr int16_t kBourse = 42;

struct Journal : testing::Test {
    MondeTest m{4, 4, FichierMessages};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 32, 32, f);
    ClsJeuPerso& A = e.Persos(a);
    float temps = 1000;
    std::unique_ptr<ClsJeuMessages> log;

    Journal() {
        Horloge::Injecter([this] { return temps; });
        Hasard::Reinitialiser();
        log = std::make_unique<ClsJeuMessages>(e.FichierIni->Chemin, e.Langue->Dossier());
        log->Init(m.Parametres(), 0, 0);
        e.Jeu->IntituleChrono.clear();
        e.Jeu->Chrono = 0;
        for (int32_t r = 0; r < m.Parametres().NombreRessources; ++r) A.Definir_MaxRessources(r, 50);
        A.RessourceCourante = -1;
    }
    ~Journal() override {
        Horloge::Injecter({});
        Hasard::Reinitialiser();
    }
    std::vector<std::string> Lignes() const { return {log->Messages.begin(), log->Messages.end()}; }
    // What one drawing writes: each text with its place and colour.
    struct Ecrit {
        std::string texte;
        int32_t x, y;
        uint32_t couleur;
        bool operator==(const Ecrit&) const = default;
    };
    std::vector<Ecrit> Dessiner() {
        SurfaceEnregistreuse s(1024, 768, false);
        s.SetForeColor(123);
        log->Afficher_Messages(s);
        std::vector<Ecrit> v;
        // Each line's shadow, in black a pixel off, goes before it: the lines alone are compared.
        for (const Trace& t : s.Journal.Textes())
            if (t.Etat.CouleurTrait != 0) v.push_back({t.Texte, t.X, t.Y, t.Etat.CouleurTrait});
        if (!v.empty()) {
            EXPECT_EQ(s.GetForeColor(), 0u) << "the fore colour is left at 0 after drawing";
        }
        return v;
    }
    // Compares once, after the changes `changer` makes since the snapshot.
    std::vector<std::string> Comparer(const std::function<void()>& changer) {
        log->Actualiser_Messages(A, e.Fiefs(f), m.Parametres());
        log->Effacer();
        changer();
        log->Actualiser_Messages(A, e.Fiefs(f), m.Parametres());
        return Lignes();
    }
};

using Attendu = std::vector<std::string>;

TEST_F(Journal, LinesAreDrawnInOrderAndLeaveOneAtATimeAfterTheirLength) {
    log->Ajouter_Message("aaaa");  // 4 s
    temps = 1001;
    log->Ajouter_Message("bb");  // 2 s, counted from when "aaaa" leaves
    log->Ajouter_Message("&rouge");
    const auto d = Dessiner();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0], (Ecrit{"aaaa", 10, 100, 65280}));
    EXPECT_EQ(d[1], (Ecrit{"bb", 12, 116, 65280}));
    EXPECT_EQ(d[2], (Ecrit{"rouge", 14, 132, 255})) << "a line may carry the writer's colour marks";

    temps = 1004;  // exactly 4 s: not more than its time
    Dessiner();
    EXPECT_EQ(Lignes(), (Attendu{"aaaa", "bb", "&rouge"}));
    temps = 1004.5f;
    Dessiner();
    EXPECT_EQ(Lignes(), (Attendu{"bb", "&rouge"}));
    temps = 1006.25f;  // 1.75 s after "aaaa" left
    Dessiner();
    EXPECT_EQ(Lignes(), (Attendu{"bb", "&rouge"}));
    temps = 1006.75f;
    Dessiner();
    EXPECT_EQ(Lignes(), (Attendu{"&rouge"}));
    // Long after: still one line a drawing.
    log->Ajouter_Message("c");
    temps = 2000;
    Dessiner();
    EXPECT_EQ(Lignes(), (Attendu{"c"}));
}

TEST_F(Journal, ATextOfSeveralLinesTakesExtraSlotsAndTheOldestAreTrimmed) {
    log->Ajouter_Message("un#deux");
    EXPECT_EQ(Lignes(), (Attendu{"un#deux", "", ""}));
    for (const char* t : {"a", "b", "c"}) log->Ajouter_Message(t);
    const auto d = Dessiner();
    EXPECT_EQ(Lignes(), (Attendu{"", "", "a", "b", "c"})) << "five lines at most: the oldest goes first";
    ASSERT_EQ(d.size(), 3u) << "an empty slot draws nothing";
    EXPECT_EQ(d[0], (Ecrit{"a", 14, 132, 65280}));
    // The empty slots leave as soon as the clock moves.
    temps += 0.01f;
    Dessiner();
    temps += 0.01f;
    Dessiner();
    EXPECT_EQ(Lignes(), (Attendu{"a", "b", "c"}));
}

TEST_F(Journal, TheChronoLineComesFirstAndStaysAsAnOrdinaryLineWhenItStops) {
    e.Jeu->IntituleChrono = "Chrono : ";
    e.Jeu->Chrono = 100;
    for (const char* t : {"a", "b", "c", "d", "e"}) log->Ajouter_Message(t);
    auto d = Dessiner();
    ASSERT_EQ(d.size(), 5u) << "five lines at most, the chrono line included";
    EXPECT_EQ(d[0].texte.rfind("Chrono : ", 0), 0u);
    EXPECT_EQ(d[1].texte, "b");
    d = Dessiner();
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[1].texte, "b") << "the chrono line is replaced, not stacked";
    e.Jeu->Chrono = 0;
    Dessiner();
    EXPECT_EQ(log->Messages.front().rfind("Chrono : ", 0), 0u) << "its last line stays";
    EXPECT_EQ(log->Messages.size(), 5u);
    temps += 20;
    Dessiner();
    EXPECT_EQ(log->Messages.front(), "b");
}

// A chrono started by the scenario after a line (the game's tip) arrived: that line is not taken for a
// chrono line of a previous drawing.
TEST_F(Journal, TheLineThereWhenAChronoStartsIsKept) {
    log->Ajouter_Message("conseil");
    Dessiner();
    e.Jeu->IntituleChrono = "Chrono : ";
    e.Jeu->Chrono = 100;
    for (int k = 0; k < 3; ++k) {
        const auto d = Dessiner();
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[1].texte, "conseil");
    }
    log->Effacer();
    log->Ajouter_Message("suite");
    const auto d = Dessiner();
    ASSERT_EQ(d.size(), 2u) << "after clearing, the new first line is no chrono line either";
    EXPECT_EQ(d[1].texte, "suite");
}

// The end's words (what ended the game, then the end line) stay while the banner is up: lines that
// come after them, however many, leave in the slots left without pushing them out, and each of those
// still lives its own time; the lines there before them leave in turn, so the end's words rise to the
// head of the log, under the chrono line.
TEST_F(Journal, TheEndsWordsStayWhileTheOtherLinesComeAndGo) {
    e.Jeu->IntituleChrono = "Chrono : ";
    e.Jeu->Chrono = 100;
    for (const char* t : {"a", "b"}) log->Ajouter_Message(t);
    Dessiner();
    log->Ajouter_Message_Fin("la meute est vaincue");
    log->Ajouter_Message_FinPartie(false);
    const Attendu fin{"la meute est vaincue", "> perdu"};
    // The chrono line, "a", "b" and the end's two lines: the log is full.
    auto d = Dessiner();
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[3].texte, fin[0]);
    EXPECT_EQ(d[4].texte, fin[1]);
    // A flood of lines, one a second, each drawing some seconds apart: never more than five lines, the
    // end's words always among them.
    for (int k = 0; k < 20; ++k) {
        log->Ajouter_Message("perte " + std::to_string(k));
        temps += 3;
        d = Dessiner();
        ASSERT_LE(d.size(), 5u);
        std::vector<std::string> textes;
        for (const auto& l : d) textes.push_back(l.texte);
        SCOPED_TRACE(k);
        ASSERT_NE(std::find(textes.begin(), textes.end(), fin[0]), textes.end());
        ASSERT_NE(std::find(textes.begin(), textes.end(), fin[1]), textes.end());
    }
    // Long after, the flood gone: the chrono line, then the end's words at the head.
    for (int k = 0; k < 10; ++k) {
        temps += 100;
        d = Dessiner();
    }
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].texte.rfind("Chrono : ", 0), 0u);
    EXPECT_EQ(d[1], (Ecrit{fin[0], 12, 116, 65280}));
    EXPECT_EQ(d[2], (Ecrit{fin[1], 14, 132, 65280}));
    // A line arriving now lives its own 8 s from its arrival, not from the last line's departure long ago.
    log->Ajouter_Message("nouveau!");
    temps += 7.5f;
    d = Dessiner();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[3].texte, "nouveau!");
    temps += 1;
    EXPECT_EQ(Dessiner().size(), 3u);
    // The game's end clears them with the rest.
    log->Effacer();
    e.Jeu->Chrono = 0;
    EXPECT_TRUE(Dessiner().empty());
    log->Ajouter_Message("partie suivante");
    temps += 100;
    Dessiner();
    EXPECT_TRUE(Lignes().empty()) << "no line is held any more";
}

// The close-all key's clearing under a running chrono: the lines before and after the end's words go,
// the chrono line comes back first at the next drawing, the end's words under it, still held.
TEST_F(Journal, ClearingAllButTheEndKeepsTheEndsWordsUnderTheChrono) {
    e.Jeu->IntituleChrono = "Chrono : ";
    e.Jeu->Chrono = 100;
    log->Ajouter_Message("a");
    Dessiner();
    log->Ajouter_Message_Fin("la meute est vaincue");
    log->Ajouter_Message_FinPartie(false);
    log->Ajouter_Message("b");
    ASSERT_EQ(Dessiner().size(), 5u);
    log->Effacer_Sauf_Fin();
    auto d = Dessiner();
    std::vector<std::string> textes;
    for (const auto& l : d) textes.push_back(l.texte);
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_EQ(textes[0].rfind("Chrono : ", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(textes.begin() + 1, textes.end()), (Attendu{"la meute est vaincue", "> perdu"}));
    // Still held: a flood pushes them out no more than before.
    for (int k = 0; k < 10; ++k) log->Ajouter_Message("x" + std::to_string(k));
    for (int k = 0; k < 20; ++k) {
        temps += 100;
        d = Dessiner();
    }
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1].texte, "la meute est vaincue");
    EXPECT_EQ(d[2].texte, "> perdu");
    // Without end lines it empties the log as Effacer does.
    log->Effacer();
    log->Ajouter_Message("c");
    log->Effacer_Sauf_Fin();
    e.Jeu->Chrono = 0;
    EXPECT_TRUE(Dessiner().empty());
}

// More end lines than the log holds: all its slots but one are held, the newest of them (the oldest
// objectives go), and the slot left still shows a line that comes after.
TEST_F(Journal, TheEndsWordsHoldEverySlotButOne) {
    for (int k = 0; k < 6; ++k) log->Ajouter_Message_Fin("objectif " + std::to_string(k));
    log->Ajouter_Message_FinPartie(false);
    auto d = Dessiner();
    std::vector<std::string> textes;
    for (const auto& l : d) textes.push_back(l.texte);
    EXPECT_EQ(textes, (std::vector<std::string>{"objectif 3", "objectif 4", "objectif 5", "> perdu"}));
    log->Ajouter_Message("nouvelle");
    d = Dessiner();
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[3].texte, "> perdu");
    EXPECT_EQ(d[4].texte, "nouvelle");
}

TEST_F(Journal, SwitchedOffTheLogDrawsNothingAndKeepsItsLines) {
    log->Definir_Afficher(false);
    log->Ajouter_Message("a");
    temps += 100;
    EXPECT_TRUE(Dessiner().empty());
    EXPECT_EQ(Lignes(), (Attendu{"a"}));
    for (int k = 0; k < 20; ++k) log->Ajouter_Message("x");
    EXPECT_EQ(log->Messages.size(), 5u) << "never more than the log holds";
    // Written back to the language file.
    ClsFicINI ini;
    ini.Fichier = e.FichierIni->Chemin + e.Langue->Dossier() + "Messages";
    ini.Section = "Messages";
    EXPECT_EQ(ini.Parametre("Afficher"), "0");
}

TEST_F(Journal, TheSecondPlayersLogIsShiftedAndTheEntryPointReachesIt) {
    auto second = std::make_unique<ClsJeuMessages>(e.FichierIni->Chemin, e.Langue->Dossier());
    second->Init(m.Parametres(), 512, 0);
    EXPECT_EQ(second->PositionX, 522);
    e.MessagesJoueurs.clear();
    e.MessagesJoueurs.push_back(std::move(log));
    e.MessagesJoueurs.push_back(std::move(second));
    Ajouter_Message_Joueur(1, "à vous");
    Ajouter_Message_Joueur(2, "personne");  // no such player: the program's log only
    EXPECT_TRUE(ClsJeuMessages::Joueur(0)->Messages.empty());
    EXPECT_EQ(ClsJeuMessages::Joueur(1)->Messages.front(), "à vous");
    EXPECT_EQ(ClsJeuMessages::Joueur(2), nullptr);
    e.MessagesJoueurs.clear();
}

// --- The comparison ---

TEST_F(Journal, TheFirstComparisonAndANewCharacterOnlyRemember) {
    A.Definir_Argent(500);
    A.Definir_Bestiaire(0, 7);
    log->Actualiser_Messages(A, e.Fiefs(f), m.Parametres());
    EXPECT_TRUE(log->Messages.empty());
    const int32_t b = m.Perso(0, 64, 32, f);
    e.Persos(b).Definir_Argent(9000);
    log->Actualiser_Messages(e.Persos(b), e.Fiefs(f), m.Parametres());
    EXPECT_TRUE(log->Messages.empty());
}

TEST_F(Journal, EachKindOfChangeGivesItsLine) {
    struct Cas {
        const char* nom;
        std::function<void(ClsJeuPerso&, ClsJeuFief&)> changer;
        Attendu attendu;
    };
    const std::vector<Cas> cas = {
        {"three kills", [](ClsJeuPerso& p, ClsJeuFief&) { p.Definir_Bestiaire(0, p.Definir_Bestiaire(0) + 3); },
         {"> tués 3 humains."}},
        {"one kill each of two races",
         [](ClsJeuPerso& p, ClsJeuFief&) {
             p.Definir_Bestiaire(1, p.Definir_Bestiaire(1) + 1);
             p.Definir_Bestiaire(0, p.Definir_Bestiaire(0) + 1);
         },
         {"> tués 1 humain.", "> tués 1 elfe."}},
        {"one soldier", [](ClsJeuPerso& p, ClsJeuFief&) { p.NombreSoldats += 1; }, {"> gain 1 soldat"}},
        {"soldiers lost", [](ClsJeuPerso& p, ClsJeuFief&) { p.NombreSoldats -= 2; }, {"> perte 2 soldats"}},
        {"money", [](ClsJeuPerso& p, ClsJeuFief&) { p.Definir_Argent(p.Definir_Argent() + 10.7); }, {"> gain 10 or"}},
        {"money spent", [](ClsJeuPerso& p, ClsJeuFief&) { p.Definir_Argent(p.Definir_Argent() - 0.5); }, {}},
        {"two resources",
         [](ClsJeuPerso& p, ClsJeuFief&) {
             p.Definir_ressources(1, p.Definir_ressources(1) + 3);
             p.Definir_ressources(0, p.Definir_ressources(0) + 2);
         },
         {"> gain 2 bois, 3 pierre."}},
        {"raised maxima",
         [](ClsJeuPerso& p, ClsJeuFief&) {
             p.MaxDefense += 1;
             p.MaxVie += 5;
         },
         {"+ gain 5 vie", "+ gain 1 defense"}},
        {"skill level",
         [](ClsJeuPerso& p, ClsJeuFief&) { p.Niveau_CompetenceRessources(0, static_cast<int16_t>(p.Niveau_CompetenceRessources(0) + 2)); },
         {"+ gain 2 en bûcheronnage."}},
        {"new emperor",
         [this](ClsJeuPerso& p, ClsJeuFief& fief) {
             p.Nom = "Aldric";
             fief.Empereur = a;
         },
         {"> ALDRIC SACRÉ SEIGNEUR"}},
        {"death", [](ClsJeuPerso& p, ClsJeuFief&) { p.Vie = 0; }, {"> mort"}},
        {"back to life", [](ClsJeuPerso& p, ClsJeuFief&) { p.Vie = 10; }, {"> vivant"}},
    };
    A.Definir_Argent(100);
    A.Definir_ressources(0, 1);
    A.NombreSoldats = 3;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Comparer([&] { c.changer(A, e.Fiefs(f)); }), c.attendu);
    }
}

// The shipped texts: an amount of one is said in the singular, any other in the plural.
TEST(JournalLivre, TheShippedTextsSayAnAmountOfOneInTheSingular) {
    MondeTest m{4, 4};
    EtatJeu& e = m.Etat();
    const int32_t f = m.Fief();
    ClsJeuPerso& A = e.Persos(m.Perso(0, 32, 32, f));
    A.RessourceCourante = -1;
    A.Definir_Argent(100);
    A.NombreSoldats = 3;
    ClsJeuMessages log(e.FichierIni->Chemin, e.Langue->Dossier());
    log.Init(m.Parametres(), 0, 0);
    struct Cas {
        std::function<void(ClsJeuPerso&)> changer;
        const char* attendu;
    };
    const Cas cas[] = {
        {[](ClsJeuPerso& p) { p.MaxVie += 1; }, "+ Gagné : 1 point de vie maximum."},
        {[](ClsJeuPerso& p) { p.MaxVie += 2; }, "+ Gagné : 2 points de vie maximum."},
        {[](ClsJeuPerso& p) { p.MaxEnergie += 1; }, "+ Gagné : 1 point d'énergie maximum."},
        {[](ClsJeuPerso& p) { p.MaxMagie += 1; }, "+ Gagné : 1 point de magie maximum."},
        {[](ClsJeuPerso& p) { p.MaxMoral += 1; }, "+ Gagné : 1 point de moral maximum."},
        {[](ClsJeuPerso& p) { p.MaxAttaque += 1; }, "+ Gagné : 1 point d'attaque."},
        {[](ClsJeuPerso& p) { p.MaxDefense += 1; }, "+ Gagné : 1 point de défense."},
        {[](ClsJeuPerso& p) { p.MaxDefense += 3; }, "+ Gagné : 3 points de défense."},
        {[](ClsJeuPerso& p) { p.Definir_Argent(p.Definir_Argent() + 1); }, "> Gagné : 1 pièce d'or."},
        {[](ClsJeuPerso& p) { p.Definir_Argent(p.Definir_Argent() - 1.5); }, "> Perdu : 1 pièce d'or."},
        {[](ClsJeuPerso& p) { p.Definir_Argent(p.Definir_Argent() + 2); }, "> Gagné : 2 pièces d'or."},
        {[](ClsJeuPerso& p) { p.NombreSoldats += 1; }, "> Gagné : 1 soldat."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu);
        log.Actualiser_Messages(A, e.Fiefs(f), m.Parametres());
        log.Effacer();
        c.changer(A);
        log.Actualiser_Messages(A, e.Fiefs(f), m.Parametres());
        EXPECT_EQ(std::vector<std::string>(log.Messages.begin(), log.Messages.end()), Attendu{c.attendu});
    }
}

// A world saved while a scenario's script runs: the notice says that the script is not saved, and so
// what the world will lack once loaded (its countdown, its objectives) and how it ends then. A world
// with no script gets the notice alone.
TEST(JournalLivre, SavingAScenarioSaysWhatTheSavedWorldWillNotKeep) {
    MondeTest m{4, 4};
    EtatJeu& e = m.Etat();
    ClsJeuMessages log(e.FichierIni->Chemin, e.Langue->Dossier());
    log.Init(m.Parametres(), 0, 0);
    e.TexteScriptScenario.clear();
    log.Ajouter_Message_SauvegardeMonde("Vallee");
    EXPECT_EQ(std::vector<std::string>(log.Messages.begin(), log.Messages.end()), Attendu{"Le monde a été sauvegardé : Vallee"});
    log.Effacer();
    e.TexteScriptScenario = "Sub Jouer()\r\nEnd Sub\r\n";
    log.Ajouter_Message_SauvegardeMonde("Vallee");
    ASSERT_GE(log.Messages.size(), 2u);
    EXPECT_EQ(log.Messages[0], "Le monde a été sauvegardé : Vallee");
    std::string suite;
    for (size_t k = 1; k < log.Messages.size(); ++k) suite += log.Messages[k] + " ";
    for (const char* mot : {"script du scénario", "pas sauvegardé", "compte à rebours", "objectifs", "monde ordinaire"})
        EXPECT_NE(suite.find(mot), std::string::npos) << mot << " in: " << suite;
    e.TexteScriptScenario.clear();
}

TEST_F(Journal, TheLostEmperorIsNamedWithHisTitleInUpperCase) {
    A.Nom = "Berthe";
    A.Feminin = true;
    e.Fiefs(f).Empereur = a;
    EXPECT_EQ(Comparer([&] { e.Fiefs(f).Empereur = -1; }), (Attendu{"> DAME BERTHE EST MORTE"}));
}

TEST_F(Journal, TheCharactersOwnIncomeIsNoNews) {
    A.Objet_Equipe_Charger(0, kBourse, m.Parametres());
    A.Actualiser_Bonus();
    const double g = A.Definir_GenerationArgent();
    ASSERT_GE(g, 1);
    A.Definir_Argent(100);
    EXPECT_EQ(Comparer([&] { A.Definir_Argent(100 + g); }), Attendu{});
    EXPECT_EQ(Comparer([&] { A.Definir_Argent(A.Definir_Argent() + g + 10.7); }), (Attendu{"> gain 10 or"}));
    // A dead character earns nothing: the whole rise is news.
    EXPECT_EQ(Comparer([&] {
                  A.Vie = 0;
                  A.Definir_Argent(A.Definir_Argent() + g);
              }),
              (Attendu{"> mort", "> gain " + std::to_string(static_cast<int>(g)) + " or"}));
}

TEST_F(Journal, TheWorkedResourceIsNoGainAndItsRawMaterialNoLoss) {
    constexpr int32_t kBois = 0, kPierre = 1, kPlanches = 5;  // planks are made of wood
    A.RessourceCourante = kPlanches;
    A.Definir_ressources(kBois, 5);
    EXPECT_EQ(Comparer([&] {
                  A.Definir_ressources(kBois, 2);
                  A.Definir_ressources(kPlanches, 3);
                  A.Definir_ressources(kPierre, 1);
              }),
              (Attendu{"> gain 1 pierre."}));
    A.RessourceCourante = -1;
    EXPECT_EQ(Comparer([&] {
                  A.Definir_ressources(kBois, 0);
                  A.Definir_ressources(kPlanches, 0);
              }),
              (Attendu{"> perte 2 bois, 3 planches."}));
}

TEST_F(Journal, AnObjectHeldApartCountsAsOwned) {
    A.Objet_Inventaire_Charger(0, 0, m.Parametres());
    A.Objet_Inventaire_Charger(1, 0, m.Parametres());
    EXPECT_EQ(Comparer([&] { A.Objet_Inventaire_Charger(2, 0, m.Parametres()); }), (Attendu{"> gain 1 Gourdin."}));
    EXPECT_EQ(Comparer([&] {
                  A.Objet_Inventaire_Detruire(2);
                  A.ObjetSelectionne = 0;
              }),
              Attendu{})
        << "moved from the inventory to the hand";
    EXPECT_EQ(Comparer([&] { A.ObjetSelectionne = -1; }), (Attendu{"> perte 1 Gourdin."}));
    EXPECT_EQ(Comparer([&] {
                  A.Objet_Inventaire_Detruire(0);
                  A.Objet_Inventaire_Detruire(1);
                  A.Objet_Inventaire_Charger(3, 1, m.Parametres());
                  A.Objet_Inventaire_Charger(4, 1, m.Parametres());
              }),
              (Attendu{"> gain 2 Arcs.", "> perte 2 Gourdins."}));
}

TEST_F(Journal, AKindSwitchedOffIsNeitherToldNorRemembered) {
    log->Actualiser_Messages(A, e.Fiefs(f), m.Parametres());
    log->Definir_AfficherBestiaire(false);
    A.Definir_Bestiaire(0, 2);
    log->Actualiser_Messages(A, e.Fiefs(f), m.Parametres());
    EXPECT_TRUE(log->Messages.empty());
    log->Definir_AfficherBestiaire(true);
    log->Actualiser_Messages(A, e.Fiefs(f), m.Parametres());
    EXPECT_EQ(Lignes(), (Attendu{"> tués 2 humains."})) << "the change since it was last remembered";
}

// --- Tips ---

struct Conseils : Journal {
    void Fichier(const std::string& texte) { m.Dossier().Ecrire("Donnees/Francais/ConseilsTest.txt", texte); }
};

TEST_F(Conseils, TheHeadingComesBeforeATipPickedEvenly) {
    Fichier("Astuce :\n# pas un conseil\n* premier\nsuite\n\n* second\n");
    struct Cas {
        float tirage;
        Attendu attendu;
    };
    for (const Cas& c : std::vector<Cas>{{0.0f, {"Astuce : * premier#suite", "", ""}},
                                         {0.49f, {"Astuce : * premier#suite", "", ""}},
                                         {0.5f, {"Astuce : * second"}},
                                         {0.99f, {"Astuce : * second"}}}) {
        SCOPED_TRACE(c.tirage);
        log->Effacer();
        Hasard::Scripter({c.tirage});
        log->Afficher_Conseil();
        EXPECT_EQ(Lignes(), c.attendu);
    }
}

// The shipped tips fit, line by line, in half of the narrowest screen (800 pixels: the left player's
// log of a split screen starts at x 20 and must end before x 400, at 7 pixels a character):
// (400 - 20) / 7 = 54 characters, the heading included.
TEST_F(Conseils, TheShippedTipsFitInHalfTheNarrowestScreen) {
    std::string titre;
    const auto conseils = ClsJeuMessages::Lire_Conseils(m.Dossier().Lire("Donnees/Francais/Conseils.txt"), "*", titre);
    ASSERT_GE(conseils.size(), 5u);
    for (const std::string& c : conseils) {
        const std::string texte = titre + " " + c;
        std::string_view reste = texte;
        while (!reste.empty()) {
            const size_t fin = reste.find('#');
            EXPECT_LE(NombreCaracteres(reste.substr(0, fin)), 54) << reste.substr(0, fin);
            reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
        }
    }
}

// A drag chooses only the creatures the character has summoned and leads (a battlefield's allies
// follow no leader and cannot be chosen): the tip that teaches the drag says so, rather than promising
// any soldier.
TEST_F(Conseils, TheShippedDragTipNamesTheSummonedCreatures) {
    std::string titre;
    const auto conseils = ClsJeuMessages::Lire_Conseils(m.Dossier().Lire("Donnees/Francais/Conseils.txt"), "*", titre);
    int glisser = 0;
    for (const std::string& c : conseils) {
        if (c.find("glisser la souris") == std::string::npos) continue;
        ++glisser;
        EXPECT_NE(c.find("invoqu"), std::string::npos) << c;
    }
    EXPECT_EQ(glisser, 1);
}

TEST_F(Conseils, EachOfThreeTipsTakesAThirdOfTheDraws) {
    // Each tip owns a third of [0, 1): a rounding draw would give the first and last a sixth each.
    Fichier("Astuce :\n* un\n* deux\n* trois\n");
    for (const auto& [tirage, attendu] : std::vector<std::pair<float, std::string>>{
             {0.3f, "Astuce : * un"}, {0.34f, "Astuce : * deux"}, {0.65f, "Astuce : * deux"}, {0.7f, "Astuce : * trois"}}) {
        SCOPED_TRACE(tirage);
        log->Effacer();
        Hasard::Scripter({tirage});
        log->Afficher_Conseil();
        EXPECT_EQ(Lignes(), (Attendu{attendu}));
    }
}

TEST_F(Conseils, NoTipNoLine) {
    for (const char* texte : {"Astuce :\n", "Astuce :\nsans marque\n# rien\n", ""}) {
        SCOPED_TRACE(texte);
        Fichier(texte);
        log->Afficher_Conseil();
        EXPECT_TRUE(log->Messages.empty());
    }
    std::filesystem::remove(m.Dossier().Racine() / "Donnees/Francais/ConseilsTest.txt");
    log->Afficher_Conseil();
    EXPECT_TRUE(log->Messages.empty());
    Fichier("Astuce :\n* un\n");
    log->Definir_AfficherConseil(false);
    log->Afficher_Conseil();
    EXPECT_TRUE(log->Messages.empty());
}

}  // namespace
