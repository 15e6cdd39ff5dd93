// The key bindings read from Touches and TouchesDialogue, and the key of a frame turned into player
// 0's actions: windows, orders, music, zoom, the quit box and its answers.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>

#include "ApplicationGraphique.h"
#include "MondeTest.h"
#include "SimulationTest.h"
#include "base/Erreurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/ModCommandes.h"
#include "hud/ClsIntTouches.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/IconesObjets.h"
#include "IconesVides.h"
#include "render/audio/ClsPerMusique.h"
#include "render/devices/ClsPerEcran.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuTresors.h"

using namespace ostra;

namespace {

// Rewrites one key of a binding file of the copy (removes it when valeur is null).
std::function<void(DossierTest&)> Changer(const std::string& fichier, const std::string& cle, const char* valeur) {
    return [=](DossierTest& d) {
        std::string t = d.Lire("Donnees/" + fichier + ".ini");
        t = std::regex_replace(t, std::regex("\n" + cle + "=[^\n]*"), valeur ? "\n" + cle + "=" + valeur : "");
        d.Ecrire("Donnees/" + fichier + ".ini", t);
    };
}

TEST(ClsIntTouches, TheShippedFilesBindEveryKey) {
    MondeTest m(4, 4);
    ClsIntTouches t;
    EXPECT_EQ(t.ToucheQuitter, 1) << "Escape";
    EXPECT_EQ(t.ToucheDialogue, 15) << "Tab";
    EXPECT_EQ(t.ToucheObjets, 2) << "the digit row";
    EXPECT_EQ(t.NombreTouchesObjets, 10);
    EXPECT_EQ(t.ToucheDialogueValider1, 28) << "Enter";
    EXPECT_EQ(t.ToucheDialogueAnnuler1, 1);
    // A French keyboard: the key right of Caps Lock types q, Q with Shift; no entry types nothing.
    EXPECT_EQ(t.Lettre(30, false), "q");
    EXPECT_EQ(t.Lettre(30, true), "Q");
    EXPECT_EQ(t.Lettre(57, false), " ") << "the quoted space keeps its blank";
    EXPECT_EQ(t.Lettre(1, false), "");
    EXPECT_EQ(t.Lettre(0, false), "");
    EXPECT_EQ(t.Lettre(300, true), "");
}

TEST(ClsIntTouches, AMissingOrZeroBindingIsRefusedAtLoad) {
    struct Cas {
        const char* fichier;
        const char* cle;
        const char* valeur;
    };
    const Cas cas[] = {
        {"Touches", "ToucheMusique", nullptr}, {"Touches", "ToucheSoldatsToutes", "0"},
        {"Touches", "ToucheQuitter", "abc"},   {"Touches", "ToucheArret", "256"},
        {"TouchesDialogue", "Annuler2", "0"},  {"TouchesDialogue", "Valider1", nullptr},
    };
    for (const Cas& c : cas) {
        MondeTest m(4, 4, Changer(c.fichier, c.cle, c.valeur));
        try {
            ClsIntTouches t;
            ADD_FAILURE() << c.cle << " accepted";
        } catch (const ErreurFatale& erreur) {
            EXPECT_NE(erreur.Texte().find(std::string(c.fichier) + ".ini"), std::string::npos) << erreur.Texte();
            EXPECT_NE(erreur.Texte().find(c.cle), std::string::npos) << erreur.Texte();
        }
    }
    // No object key at all is a choice, not a fault.
    MondeTest m(4, 4, Changer("Touches", "NombreTouchesObjets", "0"));
    EXPECT_EQ(ClsIntTouches().NombreTouchesObjets, 0);
}

using essai::IconesVides;

// Player 0's keys on a tiny world with its interface.
struct Touches : testing::Test {
    MondeTest m{20, 15};
    EtatJeu& e = m.Etat();
    int32_t f = m.Fief();
    int32_t a = m.Perso(0, 64, 64, f);
    ClsJeuPerso& A = e.Persos(a);
    std::unique_ptr<ClsInterface> hud;
    ClsIntTouches t;
    bool armee = false;
    std::vector<int32_t> selection;
    int32_t numero = a;
    std::vector<std::string> manques;
    float zoom = 1;

    Touches() {
        ApplicationGraphique();
        ClsPerEcran ecran;
        ecran.Width(1024);
        ecran.Height(768);
        hud = std::make_unique<ClsInterface>();
        hud->Liens.Icones = [] { return std::make_unique<IconesVides>(); };
        hud->Init1(0, 1, ecran);
        hud->Init2(ecran, m.Parametres());
        ModCommandes::Initialiser_Commandes();
        e.FinPartie = 0;
        t.Branchements.Manque = [this](const std::string& membre, const std::string&) { manques.push_back(membre); };
        t.Branchements.Zoom = [this] { return &zoom; };
    }

    struct Mods {
        bool ctrl = false, shift = false, alt = false;
        bool haut = false, bas = false, gauche = false, droite = false;
    };
    void Presser(int16_t key) { Presser(key, Mods{}); }
    void Presser(int16_t key, Mods k) {
        t.Presser_Touche(key, k.haut, k.bas, k.gauche, k.droite, A, e.Maisons(a), *hud, numero, e.Persos.Nombre(), k.ctrl,
                         k.shift, k.alt, armee, selection, 0, 0, 0, 1024, 768);
    }
    std::vector<int16_t> Commandes() const {
        std::vector<int16_t> v;
        for (const ClsCommande& c : e.Commandes) v.push_back(c.Categorie);
        return v;
    }
};

TEST_F(Touches, BindingsTable) {
    struct Cas {
        int16_t ClsIntTouches::*touche;
        bool vivant;
        std::vector<int16_t> commandes;
    };
    const Cas cas[] = {
        {&ClsIntTouches::ToucheRetourChateau, true, {2}},
        {&ClsIntTouches::ToucheModeAuto, false, {6}},         // alive or not
        {&ClsIntTouches::ToucheTrouverTresor, true, {44}},
        {&ClsIntTouches::ToucheTrouverTresor, false, {}},     // the dead find nothing
        {&ClsIntTouches::ToucheArret, true, {50}},
        {&ClsIntTouches::ToucheDefinirFormation, true, {51}},
        {&ClsIntTouches::ToucheDemolirMaison, true, {32}},
        {&ClsIntTouches::ToucheArgentDeposer, true, {}},      // not in its house
        {&ClsIntTouches::ToucheTrouverAttaquerPerso, true, {38, 39}},
    };
    for (const Cas& c : cas) {
        ModCommandes::Initialiser_Commandes();
        A.Vie = c.vivant ? A.Definir_MaxVie() : 0;
        Presser(t.*c.touche);
        EXPECT_EQ(Commandes(), c.commandes) << "key " << t.*c.touche;
    }
    ModCommandes::Initialiser_Commandes();
    A.Vie = A.Definir_MaxVie();
    Presser(t.ToucheTrouverRessource[2]);
    ASSERT_EQ(Commandes(), std::vector<int16_t>{37});
    EXPECT_EQ(e.Commandes[0].Var1, "2") << "the third deposit kind";
}

// An enemy burns player 0's house through the ticks' blows, then the player presses the demolish key
// twice, the queue run after each press: the money within reach (the purse, the house or its ruin,
// the piles) never grows, the ruin hands back only what the fire left in it, and the second press
// finds nothing.
TEST_F(Touches, TheDemolishKeyOnABurnedHouseHandsBackOnlyWhatTheFireLeft) {
    A.Definir_Argent(200);
    A.Action = ActionsPerso::Inactif;
    ClsJeuBatiment& maison = m.Maison(a, 0, 64, 64);
    maison.MaxVie = 500;
    maison.Vie = 10;
    maison.Argent = 100;
    const auto aPortee = [&] {
        double argent = A.Definir_Argent() + maison.Argent;
        for (int32_t i = 1; i <= e.Tresors.Count(); ++i) argent += e.Tresors(i).Definir_Argent();
        return argent;
    };
    ASSERT_DOUBLE_EQ(aPortee(), 300);
    const int32_t g = m.Fief();
    ClsJeuPerso& s = e.Persos(m.Perso(0, 64, 64, g));
    s.MaxAttaque = 1000;
    s.Actualiser_Bonus();
    s.Attaque = 300;
    s.Attaquer_Maison(a);
    SimulationTest sim(e);
    sim.PassesLentes = false;
    for (int k = 0; k < 200 && maison.Visible(); ++k) sim.Tick();
    ASSERT_FALSE(maison.Visible());
    s.Arreter();
    EXPECT_DOUBLE_EQ(aPortee(), 300);
    const double resteRuine = maison.Argent;
    EXPECT_LT(resteRuine, 100) << "the pillage's share left the ruin";
    ASSERT_EQ(e.Tresors.Count(), 1);
    EXPECT_DOUBLE_EQ(e.Tresors(1).Definir_Argent(), 100 - resteRuine);
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        ModCommandes::Initialiser_Commandes();
        Presser(t.ToucheDemolirMaison);
        ASSERT_EQ(Commandes(), std::vector<int16_t>{32});
        ModCommandes::Executer_Commandes();
        EXPECT_DOUBLE_EQ(aPortee(), 300);
        EXPECT_DOUBLE_EQ(A.Definir_Argent(), 200 + resteRuine);
        EXPECT_DOUBLE_EQ(maison.Argent, 0);
    }
}

TEST_F(Touches, WindowKeysToggleTheirWindows) {
    struct Cas {
        int16_t ClsIntTouches::*touche;
        int16_t fenetre;
    };
    for (const Cas& c : {Cas{&ClsIntTouches::ToucheFenetreBatiment, 0}, Cas{&ClsIntTouches::ToucheFenetreRessources, 1},
                         Cas{&ClsIntTouches::ToucheFenetrePersonnage, 2}, Cas{&ClsIntTouches::ToucheFenetreCompetences, 3},
                         Cas{&ClsIntTouches::ToucheFenetreInventaire, 4}, Cas{&ClsIntTouches::ToucheFenetreBestiaire, 5},
                         Cas{&ClsIntTouches::ToucheFenetreCarte, 6}}) {
        Presser(t.*c.touche);
        EXPECT_TRUE(hud->Fenetres_Visible(c.fenetre)) << c.fenetre;
        Presser(t.*c.touche);
        EXPECT_FALSE(hud->Fenetres_Visible(c.fenetre)) << c.fenetre;
    }
    Presser(t.ToucheFenetreObjectifs);
    EXPECT_FALSE(hud->Fenetres_Visible(7)) << "no objective yet";
    EXPECT_TRUE(Commandes().empty());
}

TEST_F(Touches, ZoomStaysAtOneOrMore) {
    Presser(t.ToucheZoomMoins);
    EXPECT_EQ(zoom, 1);
    Presser(t.ToucheZoomPlus);
    Presser(t.ToucheZoomPlus);
    EXPECT_EQ(zoom, 2);
    Presser(t.ToucheZoomMoins);
    EXPECT_EQ(zoom, 1.5f);
    Presser(t.ToucheZoomNormal);
    EXPECT_EQ(zoom, 1);
}

TEST_F(Touches, CtrlAndTheMusicKeySwitchTheMusic) {
    ClsPerMusique musique;
    t.Branchements.Musique = [&musique] { return &musique; };
    const bool avant = musique.Definir_JouerMusique();
    Presser(t.ToucheMusique, {.ctrl = true});
    EXPECT_NE(musique.Definir_JouerMusique(), avant);
    Presser(t.ToucheMusique, {.ctrl = true});
    EXPECT_EQ(musique.Definir_JouerMusique(), avant);
    Presser(t.ToucheMusique);
    EXPECT_EQ(musique.Definir_JouerMusique(), avant) << "without Ctrl the key is the map window's";
    EXPECT_TRUE(hud->Fenetres_Visible(6));
}

TEST_F(Touches, QuitKeyOpensTheBoxThatTakesTheKeysAlone) {
    ClsIntConfirmation& boite = *hud->FenetreConfirmation;
    Presser(t.ToucheQuitter);
    ASSERT_TRUE(boite.Affiche);
    EXPECT_EQ(boite.Categorie, 0);
    EXPECT_EQ(boite.PositionX, 352);
    EXPECT_EQ(boite.PositionY, 304);

    // Nothing but its answers act, not the arrows either.
    Presser(t.ToucheRetourChateau, {.haut = true});
    Presser(0, {.droite = true});
    EXPECT_TRUE(Commandes().empty());
    EXPECT_TRUE(boite.Affiche);

    Presser(t.ToucheDialogueAnnuler1);  // Escape again: no
    EXPECT_FALSE(boite.Affiche);
    EXPECT_EQ(e.FinPartie, 0);

    Presser(t.ToucheQuitter);
    Presser(t.ToucheDialogueValider1);  // Enter: yes
    EXPECT_FALSE(boite.Affiche);
    EXPECT_NE(e.FinPartie, 0);
}

TEST_F(Touches, AltF4EndsTheGameThroughItsEndSteps) {
    Presser(t.ToucheQuitter);
    Presser(62, {.alt = true});
    EXPECT_NE(e.FinPartie, 0) << "even with the box shown";
    e.FinPartie = 0;
    Presser(15, {.alt = true});  // Alt+Tab: nothing, not the chat key
    EXPECT_TRUE(manques.empty());
}

TEST_F(Touches, ArrowsStepTheCharacterWithinTheMap) {
    A.BonusDeplacement = 0;
    Presser(0, {.haut = true, .gauche = true});
    ASSERT_EQ(Commandes(), std::vector<int16_t>{81});
    EXPECT_EQ(e.Commandes[0].Var1, std::to_string(A.PositionX - 1));
    EXPECT_EQ(e.Commandes[0].Var2, std::to_string(A.PositionY - 1));

    ModCommandes::Initialiser_Commandes();
    A.Vie = 0;  // a ghost steps 7
    A.PositionX = 3;
    Presser(0, {.gauche = true});
    ASSERT_EQ(Commandes(), std::vector<int16_t>{81});
    EXPECT_EQ(e.Commandes[0].Var1, "0") << "clamped at the map's edge";

    ModCommandes::Initialiser_Commandes();
    Presser(0);
    EXPECT_TRUE(Commandes().empty()) << "no key, no arrow: nothing";
}

TEST_F(Touches, ChatKeyOpensTheChatLineThatTakesTheOrderKeysAsLetters) {
    Presser(t.ToucheDialogue);
    EXPECT_TRUE(hud->AfficherDialogue);
    EXPECT_TRUE(manques.empty());
    Presser(t.ToucheRetourChateau);
    EXPECT_TRUE(Commandes().empty());
    EXPECT_EQ(hud->DialogueTexte1, t.Lettre(t.ToucheRetourChateau, false));
}

TEST_F(Touches, CtrlSoldierKeysSelectTheLeadersSoldiers) {
    const int32_t s1 = m.Perso(0, 100, 100, f), s2 = m.Perso(0, 120, 100, f), autre = m.Perso(0, 140, 100, f);
    for (int32_t s : {s1, s2}) e.Persos(s).NumeroChef = a;
    A.NombreSoldats = 2;
    e.Persos(s1).IA = true;
    e.Persos(s2).IA = false;
    Presser(t.ToucheSoldatsToutes, {.ctrl = true});
    EXPECT_EQ(selection, (std::vector<int32_t>{s1, s2}));
    EXPECT_TRUE(armee);
    (void)autre;

    ModCommandes::Initialiser_Commandes();
    selection = {s1};
    Presser(t.ToucheSoldatsInverser, {.ctrl = true});
    EXPECT_EQ(selection, std::vector<int32_t>{s2}) << "the ones not selected";

    // Same kind: two selected soldiers of one race are each appended once more.
    selection = {s1, s2};
    armee = true;
    Presser(t.ToucheSoldatsMemeType, {.ctrl = true});
    EXPECT_EQ(selection, (std::vector<int32_t>{s1, s2, s1, s2}));

    selection.clear();
    armee = false;
    ModCommandes::Initialiser_Commandes();
    A.NombreSoldats = 0;
    Presser(t.ToucheSoldatsToutes, {.ctrl = true});
    EXPECT_TRUE(selection.empty()) << "without soldiers the key is an ordinary one";
    EXPECT_FALSE(armee);
}

// The soldier keys, their AI switch included, take only the soldiers the leader commands: not a dead
// one, an unruly one, a soldier's soldier, nor an arrow in flight (whose race would take orders), the
// leader's or its soldier's; none of those gets a record.
TEST_F(Touches, CtrlSoldierKeysTakeOnlyTheSoldiersTheLeaderCommands) {
    const int32_t s = m.Perso(0, 100, 100, f), mort = m.Perso(0, 120, 100, f), rebelle = m.Perso(0, 140, 100, f);
    const int32_t fleche = m.Perso(0, 160, 100, f), ss = m.Perso(0, 180, 100, f);
    const int32_t flecheSoldat = m.Perso(0, 200, 100, f);
    for (int32_t i : {s, mort, rebelle, fleche}) e.Persos(i).NumeroChef = a;
    for (int32_t i : {ss, flecheSoldat}) e.Persos(i).NumeroChef = s;
    e.Persos(mort).Vie = 0;
    e.Persos(rebelle).Incommandable = true;
    for (int32_t i : {fleche, flecheSoldat}) e.Persos(i).Projectile = true;
    for (int32_t i : {s, mort, rebelle, fleche, ss, flecheSoldat}) e.Persos(i).IA = false;
    A.NombreSoldats = 2;
    e.Persos(s).NombreSoldats = 1;
    const auto nommes = [&] {
        std::set<int32_t> v;
        for (const ClsCommande& c : e.Commandes) v.insert(c.Indice);
        return v;
    };
    Presser(t.ToucheSoldatsToutes, {.ctrl = true});
    EXPECT_EQ(selection, std::vector<int32_t>{s});
    EXPECT_EQ(nommes(), std::set<int32_t>{s}) << "the AI switch or the selection named another character";

    ModCommandes::Initialiser_Commandes();
    armee = true;
    Presser(t.ToucheSoldatsMemeType, {.ctrl = true});
    EXPECT_EQ(selection, std::vector<int32_t>{s}) << "no other soldier of its kind";
    EXPECT_EQ(nommes(), std::set<int32_t>{s});

    // The dismissal key, on a selection kept from before whose second slot another leader's creature
    // has taken since: only the soldier goes.
    const int32_t chefAutre = m.Perso(0, 300, 300, f);
    e.Persos(ss).NumeroChef = chefAutre;
    ModCommandes::Initialiser_Commandes();
    selection = {s, ss};
    armee = true;
    Presser(t.ToucheSoldatsSupprimer, {.ctrl = true});
    std::vector<std::string> tues;
    for (const ClsCommande& c : e.Commandes)
        if (c.Categorie == 36) tues.push_back(c.Var1);
    EXPECT_EQ(tues, std::vector<std::string>{std::to_string(s)});
}

// The sorting soldier keys: defensive ones defend more than they attack; an even soldier is offensive;
// fast ones step at least as far as their leader.
TEST_F(Touches, CtrlSoldierKeysSortByAttackDefenceAndStep) {
    const int32_t egal = m.Perso(0, 100, 100, f), defenseur = m.Perso(0, 120, 100, f), attaquant = m.Perso(0, 140, 100, f);
    A.NombreSoldats = 3;
    A.Longueur_Pas = 10;
    const struct {
        int32_t soldat;
        int32_t attaque, defense, pas;
    } soldats[] = {{egal, 5, 5, 10}, {defenseur, 3, 8, 9}, {attaquant, 9, 2, 12}};
    for (const auto& s : soldats) {
        ClsJeuPerso& p = e.Persos(s.soldat);
        p.NumeroChef = a;
        p.Attaque = s.attaque;
        p.Defense = s.defense;
        p.Longueur_Pas = s.pas;
    }
    const struct {
        int16_t touche;
        std::vector<int32_t> choisis;
    } cas[] = {
        {t.ToucheSoldatsDefensifs, {defenseur}},
        {t.ToucheSoldatsOffensifs, {egal, attaquant}},
        {t.ToucheSoldatsRapides, {egal, attaquant}},
    };
    for (const auto& c : cas) {
        selection.clear();
        Presser(c.touche, {.ctrl = true});
        EXPECT_EQ(selection, c.choisis) << c.touche;
    }
}

TEST_F(Touches, AnObjectKeyOverAnObjectButtonEquipsNothing) {
    hud->Liens.NombreTouchesObjets = [] { return int16_t{10}; };
    hud->CurseurSurObjet = true;
    hud->ActualiserRaccourciObjets = false;
    Presser(t.ToucheObjets);
    EXPECT_FALSE(hud->ActualiserRaccourciObjets);
    hud->CurseurSurObjet = false;
    Presser(t.ToucheObjets);
    EXPECT_TRUE(hud->ActualiserRaccourciObjets);
}

TEST_F(Touches, SwitchingCharacterWithASingleOneSavesAndLoadsItsLayout) {
    std::vector<std::string> appels;
    t.Branchements.Sauvegarder_Interface = [&](const ClsJeuPerso& p, ClsInterface&) { appels.push_back("sauve " + std::to_string(p.Numero)); };
    t.Branchements.Charger_Interface = [&](ClsJeuPerso& p, ClsInterface&) { appels.push_back("charge " + std::to_string(p.Numero)); };
    const int32_t autre = m.Perso(0, 300, 300, f);
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) e.Persos(i).Joueur = i == a ? 1 : 0;
    Presser(t.ToucheChangerPersonnage);
    EXPECT_EQ(numero, a);
    EXPECT_EQ(appels, (std::vector<std::string>{"sauve " + std::to_string(a), "charge " + std::to_string(a)}));
    EXPECT_TRUE(A.ControleJoueur);

    // A second character of the machine's player: the next one, then back with Shift.
    e.Persos(autre).Joueur = 1;
    Presser(t.ToucheChangerPersonnage);
    EXPECT_EQ(numero, autre);
    EXPECT_FALSE(A.ControleJoueur);
    EXPECT_TRUE(e.Persos(autre).ControleJoueur);
    Presser(t.ToucheChangerPersonnage, {.shift = true});
    EXPECT_EQ(numero, a);
}

TEST_F(Touches, GoHomeNeedsLifeOrARevivingHouseAndCtrlAsksToEnterAFinishedOne) {
    ClsJeuBatiment& maison = m.Maison(a, 0, 300, 300);
    maison.Construit = true;
    Presser(t.ToucheRetourMaison, {.ctrl = true});
    ASSERT_EQ(Commandes(), std::vector<int16_t>{3});
    EXPECT_EQ(e.Commandes[0].Var1, "True");
    ModCommandes::Initialiser_Commandes();
    A.Vie = 0;
    maison.Service = 0;
    Presser(t.ToucheRetourMaison);
    EXPECT_TRUE(Commandes().empty()) << "dead, no revival at home";
    maison.Service = 1;
    Presser(t.ToucheRetourMaison);
    ASSERT_EQ(Commandes(), std::vector<int16_t>{3});
    EXPECT_EQ(e.Commandes[0].Var1, "False") << "without Ctrl";
}

// The attack key aims at the nearest enemy as the crow flies; a lake may lie between (water is slow
// ground: the walk crosses it at under half its pace). The character stands in a bay of a U-shaped
// lake whose far side faces the enemy, who patrols up and down beyond the lake without stopping.
// It reaches the enemy, around or across the lake, within 80 s (800 ticks), instead of running up and
// down the shore level with its target (planned two steps ahead and planned again every tick, each
// plan's first step went along the shore). A path planned to its end and kept while the target walks
// ends where the target is, tick after tick. (Columns and rows are terrain cells; the feet stand in
// the cell of the box's bottom row.)
TEST_F(Touches, TheAttackKeyReachesAnEnemyWalkingBeyondALake) {
    ClsJeuMonde& monde = m.Monde();
    const int32_t L = monde.LargeurCase, H = monde.HauteurCase;
    ASSERT_GT(L, 0);
    // The bay: the lake's two columns 6 and 7 from row 1 to row 13, its arms along rows 1 and 13 from
    // column 1.
    m.Terrain(3, 6, 1, 7, 13).Terrain(3, 1, 1, 7, 1).Terrain(3, 1, 13, 7, 13);
    const auto placer = [&](ClsJeuPerso& p, int32_t colonne, int32_t ligne) {
        p.PositionX = p.DirectionX = colonne * L;
        p.PositionY = p.DirectionY = ligne * H + H - p.Hauteur;
    };
    placer(A, 4, 7);
    A.ControleJoueur = true;  // the player's character
    const int32_t b = m.Perso(0, 0, 0, m.Fief());
    ClsJeuPerso& B = e.Persos(b);
    placer(B, 14, 3);
    // Nobody strikes: the walk alone is looked at.
    A.Attaque = B.Attaque = 0;
    Presser(t.ToucheTrouverAttaquerPerso);
    ASSERT_EQ(Commandes(), (std::vector<int16_t>{38, 39}));
    SimulationTest sim(e);
    sim.PassesLentes = false;
    int64_t arrivee = -1;
    bool bas = true;
    // Ticks where the chase held a path planned to its end (more waypoints than the two of a short
    // chase) while its aim had moved with the target since the tick before: planned again or kept,
    // the path ends where the chase now aims.
    int64_t suivis = 0;
    int32_t visee[2] = {A.DirectionX, A.DirectionY};
    for (int64_t k = 1; k <= 800 && arrivee < 0; ++k) {
        // The patrol between rows 3 and 11 turns back as soon as it arrives.
        if (!B.EnDeplacement) {
            B.Aller_A(14 * L, (bas ? 11 : 3) * H + H - B.Hauteur, false);
            bas = !bas;
        }
        sim.Tick();
        ASSERT_EQ(A.Action, ActionsPerso::AttaquerPerso) << "tick " << k;
        const int32_t n = A.CheminX.Count();
        if (n > 2 && n == A.CheminY.Count()) {
            EXPECT_EQ(A.CheminX(n), A.DirectionX) << "tick " << k;
            EXPECT_EQ(A.CheminY(n), A.DirectionY) << "tick " << k;
            if (A.DirectionX != visee[0] || A.DirectionY != visee[1]) ++suivis;
        }
        visee[0] = A.DirectionX;
        visee[1] = A.DirectionY;
        if (std::hypot(A.PositionX - B.PositionX, A.PositionY - B.PositionY) < 3.0 * L) arrivee = k;
    }
    EXPECT_GT(suivis, 0) << "the chase never held its whole path while the target walked";
    EXPECT_GT(arrivee, 0) << "at (" << A.PositionX / L << ", " << (A.PositionY + A.Hauteur - H) / H
                          << ") in cells after 800 ticks, the enemy at (" << B.PositionX / L << ", "
                          << (B.PositionY + B.Hauteur - H) / H << ")";
}

}  // namespace
