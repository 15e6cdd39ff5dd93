// The set-up screen's lists of campaigns, scenarios and saved worlds, a campaign game started from
// the screen (the shipped campaign's first scenario is built, its script runs, and a win moves the
// campaign on to its next scenario), and every shipped scenario played to its win and to its loss.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "Demarrage.h"
#include "FinsDePartieEssai.h"
#include "SimulationTest.h"
#include "base/Horloge.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuFief.h"
#include "frontend/FenetresForms.h"
#include "frontend/FrmParam.h"
#include "frontend/LancementMoteur.h"
#include "frontend/LancementPartie.h"
#include "hud/ClsJeuMessages.h"
#include "hud/ServicesInterface.h"
#include "frontend/ModMainDemarrage.h"
#include "frontend/ObjetsScenarioProgramme.h"
#include "hud/ClsInterface.h"
#include "frontend/ObjetsDemarrage.h"
#include "engine/window/FrmMoteur2D.h"
#include "platform/enginewindow/FenetreMoteurSansEcran.h"
#include "platform/forms/Formulaires.h"
#include "platform/forms/Pilote.h"
#include "render/ServicesAffichage.h"
#include "render/devices/ClsPerClavier.h"
#include "render/devices/ClsPerEcran.h"
#include "render/devices/ClsPerSouris.h"
#include "ai/ModIA.h"
#include "base/Hasard.h"
#include "characters/ModCapacitesSpe.h"
#include "characters/ActionsPerso.h"
#include "engine/ModCommandes.h"
#include "world/ModCampagnes.h"
#include "world/ModScenario.h"
#include "world/state/ClsJeuBatiment.h"

using ostra::forms::Formulaires;

namespace {

// Start-up on a copy of the program folder as shipped (its characters, campaign and scenarios).
struct ProgrammeListes {
    explicit ProgrammeListes(const std::function<void(Demarrage&)>& modifier = {}) {
        if (modifier) modifier(d);
        ModMain::Main(fenetres);
    }
    FrmParam& Param() { return *Formulaires::SiCharge<FrmParam>(); }
    // Shows tab n of the six-tab strip.
    FrmParam& Onglet(int n) {
        Param().TabStripMonde2.SetSelectedItem(n);
        return Param();
    }
    Demarrage d;
    FenetresForms fenetres;
};

bool EcrirePng(const ostra::Surface& s, const std::filesystem::path& fichier) {
    const std::string bmp = s.EnBMP(24);
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), static_cast<int>(bmp.size()), "BMP")) return false;
    return image.save(QString::fromStdString(fichier.string()), "PNG");
}

TEST(ListesParam, TheCampaignTabListsTheCampaignItsScenariosAndTheirTexts) {
    ProgrammeListes p;
    auto& f = p.Onglet(1);
    ASSERT_EQ(f.LstCampagnes.ListCount(), 1);
    EXPECT_EQ(f.LstCampagnes.List(0), "La Marche du Nord");
    ASSERT_EQ(f.LstCampagnesScenarios.ListCount(), 3);
    EXPECT_EQ(f.LstCampagnesScenarios.List(0), "1 - Le village");
    EXPECT_EQ(f.LstCampagnesScenarios.List(2), "3 - Le campement");
    EXPECT_EQ(f.LstCampagnesScenarios.ListIndex(), 0);
    EXPECT_EQ(f.LblCampagneDescription.Caption().rfind("La Marche du Nord : trois scénarios", 0), 0u);
    EXPECT_NE(f.LblCampagneDescription.Caption().find("Progression : 0 scénario(s) gagné(s) sur 3."), std::string::npos);
    EXPECT_EQ(f.LblCampagnesScenariosDescription.Caption().rfind("Le village de Val-Clair.\n", 0), 0u);
    f.LstCampagnesScenarios.SetListIndex(1);
    EXPECT_EQ(f.LblCampagnesScenariosDescription.Caption().rfind("La forêt de l'ermite.", 0), 0u);
    EXPECT_TRUE(f.CmdCommencer.Enabled());
}

TEST(ListesParam, TheWorldListShowsScenariosOrSavedWorldsWithTheirOwnRememberedRow) {
    ProgrammeListes p([](Demarrage& d) {
        d.Dossier().Ecrire("Sauvegardes/Mondes/Aube.sav", "x");
        d.Dossier().Ecrire("Sauvegardes/Mondes/Aube.txt", "Première ligne\nseconde ligne\n");
        d.Dossier().Ecrire("Sauvegardes/Mondes/Deux.points.sav", "x");
        d.Dossier().Ecrire("Sauvegardes/Mondes/Notes.txt", "pas un monde");
    });
    auto& f = p.Onglet(4);
    ASSERT_EQ(f.LstMonde.ListCount(), 2);
    EXPECT_EQ(f.LstMonde.List(0), "Ile aux tresors");
    EXPECT_EQ(f.LstMonde.List(1), "Siege de la necropole");
    EXPECT_EQ(f.LstMonde.ListIndex(), 0);
    EXPECT_EQ(f.LblDescriptionMonde.Caption().rfind("L'île aux trésors.\n", 0), 0u);
    // Each shipped scenario shows its own preview, 320 × 240.
    ASSERT_TRUE(f.ImgApercu.AUneImage());
    EXPECT_EQ(f.ImgApercu.Picture()->Largeur(), 320);
    EXPECT_EQ(f.ImgApercu.Picture()->Hauteur(), 240);
    const std::string ile = f.ImgApercu.Picture()->EnBMP(24);
    f.LstMonde.SetListIndex(1);
    EXPECT_EQ(f.FileMonde.ListIndex(), 1);
    EXPECT_EQ(f.LblDescriptionMonde.Caption().rfind("Le siège de la nécropole.", 0), 0u);
    ASSERT_TRUE(f.ImgApercu.AUneImage());
    EXPECT_NE(f.ImgApercu.Picture()->EnBMP(24), ile);
    EXPECT_EQ(f.IndiceDernierScenario, 1);
    f.Show();
    const std::filesystem::path sortie = OSTRA_SORTIE_ESSAIS;
    std::filesystem::create_directories(sortie);
    EXPECT_TRUE(ostra::forms::Capturer("FrmParam", sortie / "scenarios_ecran_preparation.png"));

    // The saved-game tab: names up to their first dot, a description of several lines.
    p.Onglet(5);
    ASSERT_EQ(f.LstMonde.ListCount(), 2);
    EXPECT_EQ(f.LstMonde.List(0), "Aube");
    EXPECT_EQ(f.LstMonde.List(1), "Deux");
    EXPECT_EQ(f.LblDescriptionMonde.Caption(), "Première ligne\nseconde ligne");
    EXPECT_FALSE(f.ImgApercu.AUneImage());
    EXPECT_EQ(f.IndiceDernierMonde, 0);
    f.LstMonde.SetListIndex(1);
    EXPECT_EQ(f.LblDescriptionMonde.Caption(), "");
    // Back on the scenario tab, its own row.
    p.Onglet(4);
    EXPECT_EQ(f.LstMonde.ListIndex(), 1);
    p.Onglet(5);
    EXPECT_EQ(f.LstMonde.ListIndex(), 1);
    // A remembered row past the end falls back to the first.
    f.IndiceDernierMonde = 7;
    f.Actualiser_Liste_Mondes();
    EXPECT_EQ(f.LstMonde.ListIndex(), 0);
}

// A description whose first line is empty shows nothing, whatever follows it; a first line with text
// brings the lines after it.
TEST(ListesParam, ADescriptionWhoseFirstLineIsEmptyShowsNothing) {
    ProgrammeListes p([](Demarrage& d) {
        for (const char* n : {"Aube", "Brume", "Cendre"}) d.Dossier().Ecrire(std::string("Sauvegardes/Mondes/") + n + ".sav", "x");
        d.Dossier().Ecrire("Sauvegardes/Mondes/Aube.txt", "\nseconde ligne\ntroisième\n");
        d.Dossier().Ecrire("Sauvegardes/Mondes/Brume.txt", "\r\nseconde ligne\r\n");
        d.Dossier().Ecrire("Sauvegardes/Mondes/Cendre.txt", "première\r\n\r\ntroisième\r\n");
    });
    auto& f = p.Onglet(5);
    ASSERT_EQ(f.LstMonde.ListCount(), 3);
    const char* const attendu[] = {"", "", "première\n\ntroisième"};
    for (int i : {2, 0, 1}) {
        SCOPED_TRACE(f.LstMonde.List(i));
        ostra::forms::Choisir("FrmParam.LstMonde", i);
        EXPECT_EQ(f.LblDescriptionMonde.Caption(), attendu[i]);
    }
}

TEST(ListesParam, AnEmptyWorldFolderChoosesNothingAndDisablesPlay) {
    ProgrammeListes p([](Demarrage& d) { std::filesystem::remove_all(d.Dossier().Racine() / "Sauvegardes" / "Scenarios"); });
    auto& f = p.Onglet(4);
    EXPECT_EQ(f.LstMonde.ListCount(), 0);
    EXPECT_EQ(f.LstMonde.ListIndex(), -1);
    EXPECT_EQ(f.LblDescriptionMonde.Caption(), "");
    EXPECT_FALSE(f.CmdCommencer.Enabled());
}

// The done-check of the campaign: its first scenario started from the set-up screen runs in the engine
// window, headless, with the world of the scenario file and its script counting down.
TEST(ListesParam, TheShippedCampaignsFirstScenarioStartsFromTheSetUpScreen) {
    ProgrammeListes p;
    auto& e = ostra::Etat();
    // As a newcomer goes: the start menu's campaign choice opens the set-up screen on its tab.
    ostra::forms::Clic("FrmChargement.CmdChoix(1)");
    ASSERT_TRUE(p.Param().Visible());
    ASSERT_EQ(p.Param().TabStripMonde.Key(p.Param().TabStripMonde.SelectedItem()), "Campagnes");
    ASSERT_EQ(p.Param().LstCampagnesScenarios.ListIndex(), 0);
    const std::filesystem::path sortie = OSTRA_SORTIE_ESSAIS;
    std::filesystem::create_directories(sortie);
    ASSERT_TRUE(ostra::forms::Capturer("MDIFrmMain", sortie / "campagne_ecran_preparation.png"));

    double horloge = 36000;
    ostra::Horloge::Injecter([&] { return static_cast<float>(horloge); });
    struct Vu {
        int32_t persos = 0, chrono = 0, ticks = 0;
        std::string fief, intitule, script;
        bool png = false;
    } vu;
    LancementMoteur::Definir_MoteurJeu([&] {
        ostra::FenetreMoteurSansEcran fenetre;
        ClsPerEcran ecran;
        ClsPerSouris souris;
        ClsPerClavier clavier([&] { return e.Jeu->Definir_Vitesse(); });
        ServicesAffichage services(*Objets().AffMonde);
        PeripheriquesMoteur pe;
        pe.Fenetre = &fenetre;
        pe.Ecran = &ecran;
        pe.Souris = &souris;
        pe.Clavier = &clavier;
        FrmMoteur2D moteur(e, pe, services);
        services.Tick = &moteur.Tick();
        moteur.Attendre = [&](double s) { horloge += s; };
        int images = 0;
        moteur.ApresImage = [&](int64_t) {
            horloge += 0.1;
            if (++images < 60) return;
            vu.persos = e.Persos.Nombre();
            vu.fief = e.Fiefs.Contient(0) ? e.Fiefs(0).Nom : "";
            vu.chrono = e.Jeu->Chrono;
            vu.intitule = e.Jeu->IntituleChrono;
            vu.ticks = moteur.DureePartie();
            vu.script = e.TexteScriptScenario;
            vu.png = EcrirePng(fenetre.Image(), sortie / "campagne_1_le_village.png");
            // The player has won: the campaign moves on.
            e.VictoiresJoueurs.assign(e.VictoiresJoueurs.size(), true);
            e.FinPartie = 1;
        };
        e.Partie->EnCours = ClsJeuPartie::EnDemarrage;
        moteur.MoteurJeu();
    });
    ostra::forms::Clic("FrmParam.CmdCommencer");
    LancementMoteur::Definir_MoteurJeu({});
    ostra::Horloge::Injecter({});

    EXPECT_EQ(vu.persos, 10);
    EXPECT_EQ(vu.fief, "val-clair");
    EXPECT_FALSE(vu.script.empty());
    EXPECT_EQ(vu.intitule, "Les loups attaquent dans ");
    // "Commencer" set 90 seconds; "Jouer" took one off every tick since.
    EXPECT_GT(vu.ticks, 0);
    EXPECT_EQ(vu.chrono, 90 * e.Jeu->Definir_Vitesse() - vu.ticks);
    EXPECT_TRUE(vu.png);
    EXPECT_FALSE(ModScenario::Script_Arrete()) << ModScenario::Erreur_Script();

    // Back on the screen: the first scenario is won, the second is chosen.
    EXPECT_TRUE(ModCampagnes::Termine("La Marche du Nord", "1 - Le village"));
    auto& f = p.Param();
    EXPECT_EQ(f.LstCampagnesScenarios.ListIndex(), 1);
    EXPECT_NE(f.LblCampagneDescription.Caption().find("Progression : 1 scénario(s) gagné(s) sur 3."), std::string::npos);
    f.LstCampagnesScenarios.SetListIndex(0);
    EXPECT_NE(f.LblCampagnesScenariosDescription.Caption().find("Scénario gagné."), std::string::npos);
}

// Every scenario of the campaign stays open, as its text says: with none won, the second one is chosen
// and played from the set-up screen; a game not won leaves the list on the player's choice.
TEST(ListesParam, EveryCampaignScenarioIsOpenAsTheCampaignsTextSays) {
    ProgrammeListes p;
    auto& e = ostra::Etat();
    ostra::forms::Clic("FrmChargement.CmdChoix(1)");
    auto& f = p.Param();
    const std::string texte = f.LblCampagneDescription.Caption();
    EXPECT_NE(texte.find("tous restent ouverts"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("pour ouvrir"), std::string::npos) << texte;
    ASSERT_EQ(ModCampagnes::Nombre_Termines("La Marche du Nord"), 0);
    ostra::forms::Choisir("FrmParam.LstCampagnesScenarios", 1);
    EXPECT_TRUE(f.CmdCommencer.Enabled());
    std::string joue;
    LancementMoteur::Definir_MoteurJeu([&] { joue = e.ParametresPartie.ScenarioCampagne; });
    ostra::forms::Clic("FrmParam.CmdCommencer");
    LancementMoteur::Definir_MoteurJeu({});
    EXPECT_EQ(joue, "2 - La foret");
    EXPECT_EQ(p.Param().LstCampagnesScenarios.ListIndex(), 1);
}

// After a win the list moves on to the scenario after the one won, whichever were won before: the
// second won with the first never played moves on to the third, not back to the first. The last won
// leaves the list on the first not won yet.
TEST(ListesParam, AWonCampaignScenarioMovesTheListToTheNextOne) {
    struct Cas {
        int joue;     // the row played and won, none won before
        int ensuite;  // the row chosen after the game
    } cas[] = {{0, 1}, {1, 2}, {2, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.joue);
        ProgrammeListes p;
        auto& e = ostra::Etat();
        ostra::forms::Clic("FrmChargement.CmdChoix(1)");
        ASSERT_EQ(ModCampagnes::Nombre_Termines("La Marche du Nord"), 0);
        ostra::forms::Choisir("FrmParam.LstCampagnesScenarios", c.joue);
        LancementMoteur::Definir_MoteurJeu([&] { e.VictoiresJoueurs.assign(1, true); });
        ostra::forms::Clic("FrmParam.CmdCommencer");
        LancementMoteur::Definir_MoteurJeu({});
        auto& f = p.Param();
        EXPECT_EQ(ModCampagnes::Nombre_Termines("La Marche du Nord"), 1);
        EXPECT_EQ(f.LstCampagnesScenarios.ListIndex(), c.ensuite);
    }
}

// The script's "Interface": objectives without duplicates, the button shown from the first one and
// blinking while the objectives window is hidden.
// A campaign game started from the set-up screen moves the campaign on only when the player has won it.
TEST(ListesParam, OnlyAWonCampaignGameMovesTheCampaignOn) {
    for (bool victoire : {false, true}) {
        SCOPED_TRACE(victoire);
        ProgrammeListes p;
        auto& e = ostra::Etat();
        ostra::forms::Clic("FrmChargement.CmdChoix(1)");
        ASSERT_EQ(p.Param().LstCampagnesScenarios.ListIndex(), 0);
        LancementMoteur::Definir_MoteurJeu([&] { e.VictoiresJoueurs.assign(1, victoire); });
        ostra::forms::Clic("FrmParam.CmdCommencer");
        LancementMoteur::Definir_MoteurJeu({});
        auto& f = p.Param();
        EXPECT_EQ(f.LstCampagnesScenarios.ListIndex(), victoire ? 1 : 0);
        const std::string progression =
            std::string("Progression : ") + (victoire ? "1" : "0") + " scénario(s) gagné(s) sur 3.";
        EXPECT_NE(f.LblCampagneDescription.Caption().find(progression), std::string::npos)
            << f.LblCampagneDescription.Caption();
    }
}

TEST(ListesParam, AScenarioScriptAddsObjectivesToPlayerOnesInterface) {
    ProgrammeListes p;
    ClsInterface hud;
    hud.Fenetres.resize(8);
    ModScenario::Definir_Script(
        "Sub Commencer()\r\n"
        "  Interface.Objectifs_Ajouter \"Tenez bon\"\r\n"
        "  Interface.Objectifs_Ajouter \"Tenez bon\"\r\n"
        "  Interface.Objectifs_Ajouter \"tenez bon\"\r\n"
        "End Sub\r\n"
        "Sub Jouer()\r\n"
        "  If NombreObjectifs = 2 Then Objectifs_Initialiser\r\n"
        "End Sub\r\n");
    ModScenario::Executer_Script("Commencer", &hud);
    EXPECT_EQ(hud.Objectifs, (std::vector<std::string>{"Tenez bon", "tenez bon"}));
    EXPECT_TRUE(hud.AfficherObjectifs);
    EXPECT_TRUE(hud.ObjectifsClignotement);
    ModScenario::Executer_Script("Jouer", &hud);
    EXPECT_TRUE(hud.Objectifs.empty());
    EXPECT_FALSE(hud.AfficherObjectifs);
    // With the objectives window open, a new objective does not blink.
    hud.ObjectifsClignotement = false;
    hud.Fenetres[7].Visible = true;
    ModScenario::Executer_Script("Commencer", &hud);
    EXPECT_FALSE(hud.ObjectifsClignotement);
    EXPECT_TRUE(hud.AfficherObjectifs);
    EXPECT_FALSE(ModScenario::Script_Arrete()) << ModScenario::Erreur_Script();
    ModScenario::Effacer_Script();
}

}  // namespace

namespace {

// A tutorial's script finds the interface's buttons: the info bar's places and state, the windows'
// buttons (0 outside the tables), and keeps the build bar out.
TEST(ListesParam, AScenarioScriptFindsTheInterfacesButtons) {
    ProgrammeListes p;
    ClsInterface hud;
    hud.Fenetres.resize(8);
    hud.BoutonsInfos.resize(9, ClsIntBouton(ApparenceInfoBulle{}));
    hud.BoutonsInfos[2].PositionX = 640, hud.BoutonsInfos[2].PositionY = 700;
    hud.MessagesActions = {"Repos", "Marche"};
    ModScenario::Definir_Script(
        "Dim Vu\r\n"
        "Sub Commencer()\r\n"
        "  Vu = Interface.Definir_BoutonInfoPositionX(2) & \",\" & Interface.Definir_BoutonInfoPositionY(2)\r\n"
        "  Vu = Vu & \",\" & Interface.Definir_BoutonInfoPositionX(40) & \",\" & Interface.Definir_MessagesActions(1)\r\n"
        "  Vu = Vu & \",\" & Interface.Definir_BoutonsDefilementPositionX(9, 0) & \",\" & Interface.Definir_BoutonMangerVisible(0)\r\n"
        "  Interface.Definir_BoutonInfoEnabled(3) = True\r\n"
        "  Interface.ForcerCurseurSurBoutonConstruire = True\r\n"
        "  Interface.Objectifs_Ajouter Vu\r\n"
        "End Sub\r\n");
    ModScenario::Executer_Script("Commencer", &hud);
    EXPECT_FALSE(ModScenario::Script_Arrete()) << ModScenario::Erreur_Script();
    EXPECT_EQ(hud.Objectifs, (std::vector<std::string>{"640,700,0,Marche,0,False"}));
    EXPECT_TRUE(hud.BoutonsInfos[3].Enabled);
    EXPECT_FALSE(hud.Fenetres_Visible(3)) << "the state alone changes, no window opens";
    EXPECT_TRUE(hud.ForcerCurseurSurBoutonConstruire);
    ModScenario::Effacer_Script();
}

// ---- The shipped scenarios played to their end through the engine's tick, their script seeing player
// one's interface: each is won by its goal and lost when its goal fails, and says so in the objectives.

void Tuer(EtatJeu& e, int32_t premier, int32_t dernier) {
    for (int32_t k = premier; k <= dernier; ++k) {
        e.Persos(k).Vie = 0;
        e.Persos(k).Vivant(false);
    }
}

TEST(ScenariosLivres, EachIsWonByItsGoalAndLostWhenItFails) {
    ProgrammeListes p;
    auto& e = ostra::Etat();
    const int v = e.Jeu->Definir_Vitesse();
    ASSERT_GT(v, 0);
    using Action = std::function<void(EtatJeu&)>;
    const Action rien = [](EtatJeu&) {};
    struct Cas {
        const char* nom;
        bool campagne;
        // What the player's side does at tick 20 (the characters and castles counted from 0), then the
        // ticks the game runs in all.
        Action action;
        int ticks;
        bool victoire;
        // The objective the end adds, and one the start gave that names the way to lose.
        const char* fin;
        const char* regle;
    } cas[] = {
        // The island: alive when help comes, or fallen before.
        {"Ile aux tresors", false, rien, 180 * v + 2, true, "Les secours sont arrivés : vous avez survécu !",
         "Si vous tombez avant leur arrivée, la partie est perdue."},
        {"Ile aux tresors", false, [](EtatJeu& e) { Tuer(e, 0, 0); }, 30, false,
         "Vous êtes tombé avant l'arrivée des secours : l'île garde son trésor.",
         "Si vous tombez avant leur arrivée, la partie est perdue."},
        // The necropolis: razed with its guardians (the ordinary victory), or the whole squad fallen.
        {"Siege de la necropole", false,
         [](EtatJeu& e) {
             Tuer(e, 6, 11);
             e.Chateaux(1).Vie = 0;
         },
         30, true, "La nécropole est rasée et ses gardiens détruits : le royaume est sauf !",
         "Si toute votre escouade tombe, vous et vos soldats, le siège est perdu."},
        {"Siege de la necropole", false, [](EtatJeu& e) { Tuer(e, 0, 5); }, 30, false,
         "Votre escouade est tombée : le siège est levé.",
         "Si toute votre escouade tombe, vous et vos soldats, le siège est perdu."},
        // The village: the pack comes out at the end of the countdown and is killed, or the villagers die.
        {"La Marche du Nord\\1 - Le village", true, rien, 90 * v + 2, false, nullptr, nullptr},
        {"La Marche du Nord\\1 - Le village", true, [](EtatJeu& e) { Tuer(e, 6, 9); }, 90 * v + 5, true,
         "La meute est vaincue : Val-Clair est sauvé !", "Si tous les villageois meurent, Val-Clair est perdu."},
        {"La Marche du Nord\\1 - Le village", true, [](EtatJeu& e) { Tuer(e, 1, 5); }, 30, false,
         "Les villageois sont tous morts : Val-Clair est perdu.", "Si tous les villageois meurent, Val-Clair est perdu."},
        // The forest: the hermit's hut reached, or night falls, or the hermit is killed.
        {"La Marche du Nord\\2 - La foret", true,
         [](EtatJeu& e) {
             e.Persos(0).PositionX = 1580;
             e.Persos(0).PositionY = 560;
             e.Persos(0).Arreter();
         },
         30, true, "Vous avez trouvé l'ermite : il vous montrera le chemin du campement.",
         "Si l'ermite meurt ou si la nuit tombe, tout est perdu."},
        {"La Marche du Nord\\2 - La foret", true, rien, 240 * v + 2, false,
         "La nuit est tombée avant que vous trouviez l'ermite.",
         "Si l'ermite meurt ou si la nuit tombe, tout est perdu."},
        {"La Marche du Nord\\2 - La foret", true, [](EtatJeu& e) { Tuer(e, 1, 1); }, 30, false,
         "L'ermite est mort : personne ne vous montrera le chemin du campement.",
         "Si l'ermite meurt ou si la nuit tombe, tout est perdu."},
        // The camp: destroyed and its people driven out (the ordinary victory), or every soldier fallen.
        {"La Marche du Nord\\3 - Le campement", true,
         [](EtatJeu& e) {
             Tuer(e, 6, 11);
             e.Chateaux(1).Vie = 0;
         },
         30, true, "Le campement peau-verte est détruit : la Marche du Nord est libre !",
         "Si vos cinq soldats tombent, l'expédition a échoué."},
        {"La Marche du Nord\\3 - Le campement", true, [](EtatJeu& e) { Tuer(e, 1, 5); }, 30, false,
         "Vos soldats sont tous tombés : l'expédition a échoué.", "Si vos cinq soldats tombent, l'expédition a échoué."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " " + (c.fin ? c.fin : "(la partie continue)"));
        ModScenario::Effacer_Script();
        e.Jeu->Init();
        e.VictoiresJoueurs.assign(1, false);
        e.DefaitesJoueurs.assign(1, false);
        e.NumeroPersoJoueur = 0;
        essai::FinsDePartie liens(e);
        ModScenario::Charger_Scenario(c.nom, c.campagne);
        ClsInterface hud;
        hud.Fenetres.resize(8);
        ModScenario::Executer_Script("Commencer", &hud);
        SimulationTest sim(e);
        sim.InterfaceScript = &hud;
        sim.AuTick(20, c.action);
        sim.Executer(19);
        EXPECT_FALSE(e.VictoiresJoueurs[0] || e.DefaitesJoueurs[0]) << "over before the player did anything";
        sim.Executer(c.ticks - 19);
        EXPECT_FALSE(ModScenario::Script_Arrete()) << ModScenario::Erreur_Script();
        if (!c.fin) {
            EXPECT_FALSE(e.VictoiresJoueurs[0] || e.DefaitesJoueurs[0]);
            continue;
        }
        EXPECT_EQ(e.VictoiresJoueurs[0], c.victoire);
        EXPECT_EQ(e.DefaitesJoueurs[0], !c.victoire);
        ASSERT_FALSE(hud.Objectifs.empty());
        EXPECT_EQ(hud.Objectifs.back(), c.fin);
        EXPECT_NE(std::find(hud.Objectifs.begin(), hud.Objectifs.end(), c.regle), hud.Objectifs.end());
        // The countdown is gone with the end.
        EXPECT_EQ(e.Jeu->IntituleChrono, "");
    }
    ModScenario::Effacer_Script();
}

}  // namespace

namespace {

// ---- The shipped scenarios as a game runs them: every character but the player's under the AI (the
// game's own start sets that before the script's "Commencer"), the player's character in team 1 and
// fief 0, the random generator seeded, the fiefs' upkeep and the AI in each tick. A campaign's
// scenario is named without its campaign, "La Marche du Nord".
class PartieCampagne {
public:
    PartieCampagne(const char* scenario, int graine, bool campagne = true)
        : e(ostra::Etat()), v(e.Jeu->Definir_Vitesse()) {
        ModScenario::Effacer_Script();
        e.Jeu->Init();
        e.Jeu->Campagne = campagne;
        e.VictoiresJoueurs.assign(1, false);
        e.DefaitesJoueurs.assign(1, false);
        e.NumeroPersoJoueur = 0;
        liens_ = std::make_unique<essai::FinsDePartie>(e);
        // Randomize keeps part of the state it finds: from the power-on state, seed n is the same
        // game whatever ran before in this program.
        ostra::Hasard::Reinitialiser();
        ostra::Hasard::Randomize(graine);
        ModScenario::Charger_Scenario(campagne ? std::string("La Marche du Nord\\") + scenario : std::string(scenario),
                                      campagne);
        e.Persos(0).NumeroEquipe = 1;
        e.Persos(0).NumeroFief = 0;
        for (auto& perso : e.Persos) perso.IA = true;
        e.Persos(0).IA = false;
        ModIA::Initialiser_IA();
        hud.Fenetres.resize(8);
        ModScenario::Executer_Script("Commencer", &hud);
        sim = std::make_unique<SimulationTest>(e);
        sim->IA = true;
        sim->EntretienFiefs = true;
        sim->InterfaceScript = &hud;
    }
    ~PartieCampagne() { ModScenario::Effacer_Script(); }

    bool Finie() const { return e.VictoiresJoueurs[0] || e.DefaitesJoueurs[0]; }
    // Runs until the game ends or `ticks` more have run; the ticks run.
    int64_t JusquALaFin(int64_t ticks) {
        const int64_t debut = sim->Ticks();
        while (!Finie() && sim->Ticks() - debut < ticks) sim->Tick();
        return sim->Ticks() - debut;
    }
    bool Objectif(const std::string& texte) const {
        return std::find(hud.Objectifs.begin(), hud.Objectifs.end(), texte) != hud.Objectifs.end();
    }
    // Where an objective stands in the list (the list's size when it is not there).
    size_t Rang(const std::string& texte) const {
        return static_cast<size_t>(std::find(hud.Objectifs.begin(), hud.Objectifs.end(), texte) - hud.Objectifs.begin());
    }

    EtatJeu& e;
    const int v;
    ClsInterface hud;
    std::unique_ptr<SimulationTest> sim;

private:
    std::unique_ptr<essai::FinsDePartie> liens_;
};

std::string Objectifs(const ClsInterface& hud) {
    std::string t;
    for (const auto& o : hud.Objectifs) t += "\n  " + o;
    return t;
}

// The forest: a newcomer who reads the objective and walks to the hut at once, through the command
// queue as a click on the map does, is there before the spiders wake; the hermit is never touched.
TEST(ScenariosLivres, TheForestIsWonByANewcomerWhoWalksToTheHutAtOnce) {
    ProgrammeListes p;
    for (int graine = 1; graine <= 6; ++graine) {
        SCOPED_TRACE(graine);
        PartieCampagne partie("2 - La foret", graine);
        auto& e = partie.e;
        EXPECT_TRUE(partie.Objectif("Les araignées se réveillent dans deux minutes : arrivez avant elles."));
        const double vieErmite = e.Persos(1).Vie;
        partie.sim->AuTick(1, [](EtatJeu&) { ModCommandes::Commande_Aller_A(0, 1600, 576); });
        const int64_t ticks = partie.JusquALaFin(240 * partie.v + 2);
        EXPECT_TRUE(e.VictoiresJoueurs[0]) << Objectifs(partie.hud);
        EXPECT_FALSE(e.DefaitesJoueurs[0]);
        // A walk of a minute or less (1,300 pixels), well before the spiders wake at two minutes.
        EXPECT_LE(ticks, 60 * partie.v + 10 * partie.v);
        EXPECT_EQ(e.Persos(1).Vie, vieErmite);
        EXPECT_EQ(partie.hud.Objectifs.back(), "Vous avez trouvé l'ermite : il vous montrera le chemin du campement.");
        EXPECT_FALSE(ModScenario::Script_Arrete()) << ModScenario::Erreur_Script();
    }
}

// The forest when nobody comes: nothing happens before the spiders wake at half time; then the game is
// lost by night or by the hermit's death, and a death was announced by the attack's line before it.
TEST(ScenariosLivres, TheForestWithNobodyComingIsLostOnlyAsItsTextSays) {
    ProgrammeListes p;
    const std::string attaque = "L'ermite est attaqué : il peut mourir en quelques secondes !";
    const std::string mort = "L'ermite est mort : personne ne vous montrera le chemin du campement.";
    const std::string nuit = "La nuit est tombée avant que vous trouviez l'ermite.";
    const std::string reveil = "Les araignées s'éveillent : l'ermite peut mourir en moins d'une minute !";
    int morts = 0;
    for (int graine = 1; graine <= 6; ++graine) {
        SCOPED_TRACE(graine);
        PartieCampagne partie("2 - La foret", graine);
        auto& e = partie.e;
        const int32_t x = e.Persos(3).PositionX, y = e.Persos(3).PositionY;
        partie.JusquALaFin(120 * partie.v - 1);
        ASSERT_FALSE(partie.Finie()) << Objectifs(partie.hud);
        // The spiders slept: the first has not moved, the hermit is whole and no alarm was given.
        EXPECT_EQ(e.Persos(3).PositionX, x);
        EXPECT_EQ(e.Persos(3).PositionY, y);
        EXPECT_FALSE(partie.Objectif(attaque));
        EXPECT_FALSE(partie.Objectif(reveil));
        partie.JusquALaFin(1);
        EXPECT_TRUE(partie.Objectif(reveil));
        // Night falls at four minutes, the countdown's last tick.
        partie.JusquALaFin(120 * partie.v + 1);
        ASSERT_TRUE(e.DefaitesJoueurs[0]) << Objectifs(partie.hud);
        EXPECT_FALSE(e.VictoiresJoueurs[0]);
        const std::string fin = partie.hud.Objectifs.back();
        EXPECT_TRUE(fin == mort || fin == nuit) << fin;
        if (fin == mort) {
            ++morts;
            EXPECT_LT(partie.Rang(attaque), partie.Rang(mort)) << Objectifs(partie.hud);
        }
        EXPECT_EQ(e.Jeu->IntituleChrono, "");
    }
    // The spiders do find the hermit in some of these games: the danger is real.
    EXPECT_GT(morts, 0);
}

// The forest's lines that tell the player to run leave the time to run. A character standing at its
// castle's door when such a line comes, and walking to the hut then (through the command queue, as a
// click on the map does), finds the hermit alive, in every game, those where the spiders kill him
// soonest too (half a minute after they wake, the walk taking most of a minute). Each such line is
// tried in turn; a game whose hermit is attacked gets a line that says how little time is left, and no
// call to run.
TEST(ScenariosLivres, TheForestsCallToRunLeavesTimeToWalkFromTheCastle) {
    ProgrammeListes p;
    const std::string attaque = "L'ermite est attaqué : il peut mourir en quelques secondes !";
    const auto appels = [](const ClsInterface& hud) {
        return std::count_if(hud.Objectifs.begin(), hud.Objectifs.end(),
                             [](const std::string& o) { return o.find("courez") != std::string::npos; });
    };
    int essais = 0;
    for (int graine = 1; graine <= 12; ++graine) {
        for (int k = 0;; ++k) {
            SCOPED_TRACE("graine " + std::to_string(graine) + ", appel " + std::to_string(k + 1));
            PartieCampagne partie("2 - La foret", graine);
            auto& e = partie.e;
            ClsJeuPerso& joueur = e.Persos(0);
            joueur.PositionX = joueur.EntreeX(e.Chateaux(0));
            joueur.PositionY = joueur.EntreeY(e.Chateaux(0));
            joueur.Arreter();
            const int64_t nuit = 240 * partie.v + 2;
            while (!partie.Finie() && appels(partie.hud) <= k && partie.sim->Ticks() < nuit) partie.sim->Tick();
            if (appels(partie.hud) <= k) break;
            ASSERT_FALSE(partie.Finie()) << Objectifs(partie.hud);
            // The call came with the hermit whole, and the character still at its castle.
            EXPECT_EQ(e.Persos(1).Vie, e.Persos(1).Definir_MaxVie());
            ModCommandes::Commande_Aller_A(0, 1600, 576);
            partie.JusquALaFin(nuit);
            EXPECT_TRUE(e.VictoiresJoueurs[0]) << Objectifs(partie.hud);
            EXPECT_GT(e.Persos(1).Vie, 0);
            EXPECT_FALSE(partie.Objectif(attaque)) << Objectifs(partie.hud);
            ++essais;
        }
    }
    // The script does call the player to run, once a game.
    EXPECT_EQ(essais, 12);
}

// What a scenario's script adds to the objectives during play reaches the message log too, once, when it
// comes: a player with the objectives window closed reads the forest's call to run and the spiders'
// waking there. The objectives the game starts with stay in their window; the end's line is told once,
// held under the banner. The forest is played from the set-up screen with the program's own services,
// its countdown brought forward to the script's warnings, one tick a frame.
TEST(ScenariosLivres, TheLinesAScriptAddsDuringPlayReachTheMessageLog) {
    ProgrammeListes p;
    auto& e = ostra::Etat();
    const std::string appel = "Les araignées se réveillent dans une minute : courez chez l'ermite !";
    const std::string reveil = "Les araignées s'éveillent : l'ermite peut mourir en moins d'une minute !";
    const std::string mort = "L'ermite est mort : personne ne vous montrera le chemin du campement.";
    ostra::forms::Clic("FrmChargement.CmdChoix(1)");
    ostra::forms::Choisir("FrmParam.LstCampagnesScenarios", 1);
    double horloge = 36000;
    ostra::Horloge::Injecter([&] { return static_cast<float>(horloge); });
    // The log's lines at a frame, each as one line of text.
    std::map<int64_t, std::vector<std::string>> journal;
    std::vector<std::string> debut, objectifs;
    bool fenetreFermee = false;
    AvantPartie() = [&](FrmMoteur2D& m) {
        m.Attendre = [](double) {};
        m.ApresImage = [&](int64_t k) {
            horloge += 0.11;
            auto* services = dynamic_cast<ServicesInterface*>(Objets().ServicesJeu.get());
            const ClsInterface* hud = services ? services->Interface(0) : nullptr;
            const int v = e.Jeu->Definir_Vitesse();
            if (k == 2 && hud) debut = hud->Objectifs;
            // One minute of the countdown gone, then two: the call to run, then the waking.
            if (k == 20) e.Jeu->Chrono = 180 * v + 2;
            if (k == 40) e.Jeu->Chrono = 120 * v + 2;
            if (k == 60) e.Persos(1).Vie = 0;
            if (auto* log = ClsJeuMessages::Joueur(0)) {
                auto& lignes = journal[k];
                for (std::string l : log->Messages) {
                    std::replace(l.begin(), l.end(), '#', ' ');
                    lignes.push_back(l);
                }
            }
            if (k == 50 && hud) fenetreFermee = !hud->Fenetres_Visible(7);
            if (k == 70) {
                if (hud) objectifs = hud->Objectifs;
                e.FinPartie = 1;
            }
        };
    };
    ostra::forms::Clic("FrmParam.CmdCommencer");
    AvantPartie() = {};
    ostra::Horloge::Injecter({});
    ASSERT_EQ(journal.rbegin()->first, 70);
    const auto nombre = [&](int64_t k, const std::string& l) { return std::count(journal[k].begin(), journal[k].end(), l); };
    // The start's objectives, in their window only.
    ASSERT_EQ(debut.size(), 3u);
    for (const auto& o : debut) {
        for (const auto& [k, lignes] : journal) EXPECT_EQ(std::count(lignes.begin(), lignes.end(), o), 0) << k << " " << o;
    }
    EXPECT_TRUE(fenetreFermee);
    // Each line during play: not there before its tick, there once in the ticks after it.
    EXPECT_EQ(nombre(20, appel), 0);
    EXPECT_EQ(nombre(25, appel), 1);
    EXPECT_EQ(nombre(39, appel), 1);
    EXPECT_EQ(nombre(40, reveil), 0);
    EXPECT_EQ(nombre(45, reveil), 1);
    EXPECT_EQ(nombre(59, reveil), 1);
    // The end's line, once, under the banner.
    EXPECT_EQ(nombre(60, mort), 0);
    EXPECT_EQ(nombre(65, mort), 1);
    EXPECT_EQ(nombre(70, mort), 1);
    EXPECT_TRUE(e.DefaitesJoueurs.at(0));
    // The objectives window has every line, in order.
    for (const auto& l : {appel, reveil, mort}) EXPECT_NE(std::find(objectifs.begin(), objectifs.end(), l), objectifs.end()) << l;
    EXPECT_FALSE(ModScenario::Script_Arrete()) << ModScenario::Erreur_Script();
}

// The two games of a squad far from its castle, the campaign's camp and the necropolis: a defeat always
// says why. The player's castle fallen, the player's next death ends the game as the rules' own defeat
// does (no castle to come back to life in), and the script says so; the player's death alone, or the
// castle's fall alone, ends nothing; an enemy's creature taking a fallen soldier's place does not keep
// the squad alive.
struct JeuEscouade {
    const char* nom;
    bool campagne;
    const char* regle;  // the start's objective on the castle
    const char* attaque, *tombe, *chuteEtMort, *escouade;
};
const JeuEscouade kJeuxEscouade[] = {
    {"3 - Le campement", true, "Gardez aussi le château de Val-Clair : s'il tombe, vous n'y reviendrez plus à la vie.",
     "Le château de Val-Clair est attaqué !",
     "Le château de Val-Clair est tombé : si vous tombez, l'expédition a échoué.",
     "Val-Clair est tombé et vous aussi : l'expédition a échoué.", "Vos soldats sont tous tombés : l'expédition a échoué."},
    {"Siege de la necropole", false, "Gardez aussi votre château : s'il tombe, vous n'y reviendrez plus à la vie.",
     "Votre château est attaqué !", "Votre château est tombé : si vous tombez, le siège est levé.",
     "Votre château est tombé et vous aussi : le siège est levé.", "Votre escouade est tombée : le siège est levé."},
};

TEST(ScenariosLivres, EveryDefeatOfASquadFarFromItsCastleSaysItsReason) {
    ProgrammeListes p;
    using Action = std::function<void(EtatJeu&)>;
    const Action raser = [](EtatJeu& e) { e.Chateaux(0).Definir_Vie(0); };
    const Action tuerJoueur = [](EtatJeu& e) { e.Persos(0).Vivant(false); };
    // The squad falls (the player, then its five soldiers), and in the same tick an enemy (character 6,
    // a goblin or a skeleton) summons one of its own race: the creature takes the first fallen
    // soldier's place.
    const Action tuerEscouadeEtInvoquer = [](EtatJeu& e) {
        for (int32_t k = 0; k <= 5; ++k) e.Persos(k).Vivant(false);
        const int32_t n = ModCapacitesSpe::Creer_Invocations(e.Persos(6).Race, 1, 6, -1, false, 0, "");
        EXPECT_EQ(n, 1);
    };
    for (const auto& jeu : kJeuxEscouade) {
        struct Cas {
            const char* nom;
            Action a20, a40;
            bool defaite;
            const char* fin;
            // Whether the castle's fall was told on its own (not when it ends the game at once).
            bool annonce;
        } cas[] = {
            {"castle razed, then the player dies", raser, tuerJoueur, true, jeu.chuteEtMort, true},
            {"the player dies, then the castle is razed", tuerJoueur, raser, true, jeu.chuteEtMort, false},
            {"the player dies, the castle stands", tuerJoueur, {}, false, nullptr, false},
            {"the castle razed, the player alive", raser, {}, false, nullptr, true},
            {"the squad falls, an enemy's creature takes a place", tuerEscouadeEtInvoquer, {}, true, jeu.escouade, false},
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(jeu.nom) + ": " + c.nom);
            PartieCampagne partie(jeu.nom, 1, jeu.campagne);
            auto& e = partie.e;
            EXPECT_TRUE(partie.Objectif(jeu.regle));
            partie.sim->AuTick(20, c.a20);
            if (c.a40) partie.sim->AuTick(40, c.a40);
            partie.JusquALaFin(19);
            ASSERT_FALSE(partie.Finie()) << Objectifs(partie.hud);
            EXPECT_FALSE(partie.Objectif(jeu.attaque)) << "a whole castle at the start";
            partie.JusquALaFin(60);
            EXPECT_FALSE(ModScenario::Script_Arrete()) << ModScenario::Erreur_Script();
            EXPECT_EQ(e.DefaitesJoueurs[0], c.defaite) << Objectifs(partie.hud);
            EXPECT_FALSE(e.VictoiresJoueurs[0]);
            if (c.fin) {
                ASSERT_FALSE(partie.hud.Objectifs.empty());
                EXPECT_EQ(partie.hud.Objectifs.back(), c.fin) << Objectifs(partie.hud);
                EXPECT_EQ(e.Jeu->IntituleChrono, "");
            }
            // The castle's fall is told as it happens, before any end it leads to.
            EXPECT_EQ(partie.Objectif(jeu.tombe), c.annonce) << Objectifs(partie.hud);
            if (c.annonce && c.fin) {
                EXPECT_LT(partie.Rang(jeu.tombe), partie.Rang(c.fin));
            }
        }
    }
}

// The camp's reserve kept out of sight is nobody's nearest enemy: from the start, the nearest-enemy
// order of the player (its key's order, through the queue) goes at a defender of the camp (characters
// 6 to 9 from 0), not at the two orcs waiting for the countdown (10 and 11), and so does the one that
// sends the squad.
TEST(ScenariosLivres, TheCampsHiddenReserveIsNobodysNearestEnemy) {
    ProgrammeListes p;
    for (const bool escouade : {false, true}) {
        SCOPED_TRACE(escouade ? "the squad sent" : "the player's character");
        PartieCampagne partie("3 - Le campement", 1);
        auto& e = partie.e;
        ModCommandes::Initialiser_Commandes();
        ModCommandes::Commande_Attaquer_Perso_Proche(0, escouade, false, false, false);
        ModCommandes::Executer_Commandes();
        const auto defenseur = [](int32_t c) { return c >= 6 && c <= 9; };
        if (!escouade) {
            EXPECT_EQ(e.Persos(0).Action, ActionsPerso::AttaquerPerso);
            EXPECT_TRUE(defenseur(e.Persos(0).IndicePerso)) << e.Persos(0).IndicePerso;
        } else {
            for (int32_t s = 1; s <= 5; ++s) {
                SCOPED_TRACE(s);
                ASSERT_EQ(e.Persos(s).NumeroChef, 0);
                EXPECT_TRUE(defenseur(e.Persos(s).IA_Cible)) << e.Persos(s).IA_Cible;
            }
        }
    }
}

// The enemies a countdown brings out, the camp's two orcs and the necropolis's three spectres, wait
// hidden and still until its end brings them out beside their camp; then they move on their own.
TEST(ScenariosLivres, TheEnemiesACountdownBringsOutWaitHiddenUntilItsEnd) {
    ProgrammeListes p;
    struct Cas {
        const char* nom;
        bool campagne;
        int secondes;
        int32_t premier, dernier;  // the characters brought out, counted from 0
        int32_t x, pas, y;         // where the first comes out, the step between them, the row
        const char* annonce;
        bool cache;  // kept out of sight (inside a castle) until then, where nobody sees or targets it
    } cas[] = {
        {"3 - Le campement", true, 120, 10, 11, 1120, 40, 480, "Des orcs sortent du campement pour le défendre !", true},
        {"Siege de la necropole", false, 60, 9, 11, 1000, 32, 420, "Les spectres sortent des tombes !", false},
        {"Ile aux tresors", false, 60, 3, 7, 560, 24, 320, "Les gardiens du trésor se sont réveillés !", false},
    };
    for (const auto& c : cas) {
        for (int graine = 1; graine <= 3; ++graine) {
            SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(graine));
            PartieCampagne partie(c.nom, graine, c.campagne);
            auto& e = partie.e;
            std::vector<std::pair<int32_t, int32_t>> places;
            for (int32_t k = c.premier; k <= c.dernier; ++k) places.emplace_back(e.Persos(k).PositionX, e.Persos(k).PositionY);
            partie.JusquALaFin(c.secondes * partie.v - 1);
            ASSERT_FALSE(partie.Finie()) << Objectifs(partie.hud);
            for (int32_t k = c.premier; k <= c.dernier; ++k) {
                EXPECT_EQ(e.Persos(k).PositionX, places[static_cast<size_t>(k - c.premier)].first) << k;
                EXPECT_EQ(e.Persos(k).PositionY, places[static_cast<size_t>(k - c.premier)].second) << k;
                if (c.cache) {
                    EXPECT_FALSE(e.Persos(k).Visible()) << k;
                }
            }
            EXPECT_FALSE(partie.Objectif(c.annonce));
            partie.JusquALaFin(1);
            EXPECT_TRUE(partie.Objectif(c.annonce));
            for (int32_t k = c.premier; k <= c.dernier; ++k) {
                EXPECT_EQ(e.Persos(k).PositionX, c.x + c.pas * (k - c.premier)) << k;
                EXPECT_EQ(e.Persos(k).PositionY, c.y) << k;
                EXPECT_TRUE(e.Persos(k).IA) << k;
                EXPECT_TRUE(e.Persos(k).Visible()) << k;
            }
        }
    }
}

}  // namespace

namespace {

// The camp and the necropolis: the squad is led as the start's objectives say, through the player's
// mouse and keys in the engine window (the game started from the set-up screen with the program's
// own services). A frame dragged with the left button around the soldiers and the character selects
// them all; a click on the ground sends the whole squad there; D (the nearest castle's key) sends it
// against the enemy castle; a right click on the ground lets it go.
TEST(ScenariosLivres, TheSquadIsLedAsTheObjectivesSay) {
    const std::string mener =
        "Menez vos soldats : bouton gauche enfoncé, encadrez-les avec vous, puis cliquez où aller ou sur l'ennemi.";
    struct Cas {
        const char* nom;
        bool campagne;
        int indice;      // the row of the scenario in its list
        int32_t x, y;    // the ground clicked, on the map
    } cas[] = {
        {"3 - Le campement", true, 2, 640, 1150},
        {"Siege de la necropole", false, 1, 640, 560},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ProgrammeListes p;
        auto& e = ostra::Etat();
        if (c.campagne) {
            ostra::forms::Clic("FrmChargement.CmdChoix(1)");
            ostra::forms::Choisir("FrmParam.LstCampagnesScenarios", c.indice);
        } else {
            p.Onglet(4);
            ostra::forms::Choisir("FrmParam.LstMonde", c.indice);
        }
        double horloge = 36000;
        ostra::Horloge::Injecter([&] { return static_cast<float>(horloge); });
        struct Vu {
            std::vector<std::string> objectifs;
            std::vector<int32_t> selection;
            bool armee = false, lachee = true;
            std::vector<std::pair<int32_t, int32_t>> depart, arrivee;
            std::vector<int16_t> ordres, cibles;
            std::vector<double> avant, apres;  // each soldier's distance to the enemy castle
        } vu;
        // Open ground near (x, y): nothing stands there and one may walk there.
        const auto Sol = [](int32_t x, int32_t y, std::pair<int32_t, int32_t>& sol) {
            for (int32_t r = 0; r < 8; ++r) {
                for (int32_t dx = -r; dx <= r; ++dx) {
                    for (int32_t dy = -r; dy <= r; ++dy) {
                        sol = {x + 32 * dx, y + 32 * dy};
                        if (ModIA::Detecter_Collision(0, sol.first, sol.second, 0, 0, true) == 0) return true;
                    }
                }
            }
            return false;
        };
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::pair<int32_t, int32_t> cible;
        bool libre = false;
        AvantPartie() = [&](FrmMoteur2D& m) {
            m.Attendre = [](double) {};
            m.ApresImage = [&](int64_t k) {
                horloge += 0.11;
                auto ecranX = [&](int32_t x) { return x - m.Definir_DecalageX(0); };
                auto ecranY = [&](int32_t y) { return y - m.Tick().Definir_DecalageY(0); };
                auto distanceChateau = [&](const ClsJeuPerso& s) {
                    const ClsJeuBatiment& ch = e.Chateaux(1);
                    return std::hypot(s.PositionX - (ch.PositionX + ch.Largeur / 2.0), s.PositionY - (ch.PositionY + ch.Hauteur / 2.0));
                };
                auto* services = dynamic_cast<ServicesInterface*>(Objets().ServicesJeu.get());
                auto& di = m.Ecran().di;
                if (k == 20) {
                    if (services && services->Interface(0)) vu.objectifs = services->Interface(0)->Objectifs;
                    // The frame around the character (0) and its five soldiers, as they stand on the screen.
                    x1 = y1 = 1 << 20;
                    x2 = y2 = -(1 << 20);
                    for (int32_t i = 0; i <= 5; ++i) {
                        const ClsJeuPerso& s = e.Persos(i);
                        x1 = std::min(x1, ecranX(s.PositionX) - 8);
                        y1 = std::min(y1, ecranY(s.PositionY) - 8);
                        x2 = std::max(x2, ecranX(s.PositionX) + s.Largeur + 8);
                        y2 = std::max(y2, ecranY(s.PositionY) + s.Hauteur + 8);
                        vu.depart.emplace_back(s.PositionX, s.PositionY);
                    }
                    di.PositionSouris(x1, y1);
                }
                if (k == 21) di.BoutonSouris(0, true);
                if (k > 21 && k <= 25) di.PositionSouris(x1 + (x2 - x1) * static_cast<int32_t>(k - 21) / 4,
                                                         y1 + (y2 - y1) * static_cast<int32_t>(k - 21) / 4);
                if (k == 27) di.BoutonSouris(0, false);
                if (k == 30) {
                    vu.selection = m.Entrees(0).SoldatsSelectionnes;
                    vu.armee = m.Entrees(0).ArmeeSelectionnee;
                    libre = Sol(c.x, c.y, cible);
                    di.PositionSouris(ecranX(cible.first), ecranY(cible.second));
                }
                if (k == 32) di.BoutonSouris(0, true);
                if (k == 34) di.BoutonSouris(0, false);
                if (k == 250) {
                    for (int32_t i = 0; i <= 5; ++i) vu.arrivee.emplace_back(e.Persos(i).PositionX, e.Persos(i).PositionY);
                    if (services && services->Touches()) di.Touche(static_cast<uint8_t>(services->Touches()->ToucheTrouverAttaquerChateau), true);
                }
                if (k == 252 && services && services->Touches())
                    di.Touche(static_cast<uint8_t>(services->Touches()->ToucheTrouverAttaquerChateau), false);
                if (k == 260 || k == 320) {
                    for (int32_t i = 1; i <= 5; ++i) {
                        (k == 260 ? vu.avant : vu.apres).push_back(distanceChateau(e.Persos(i)));
                        if (k == 260) {
                            vu.ordres.push_back(e.Persos(i).IA_Ordre);
                            vu.cibles.push_back(e.Persos(i).IA_Cible);
                        }
                    }
                    // Open ground on the screen, below the character, away from the squad.
                    std::pair<int32_t, int32_t> sol;
                    if (k == 320 && Sol(e.Persos(0).PositionX, e.Persos(0).PositionY + 160, sol)) di.PositionSouris(ecranX(sol.first), ecranY(sol.second));
                }
                if (k == 322) di.BoutonSouris(1, true);
                if (k == 324) di.BoutonSouris(1, false);
                if (k == 330) {
                    vu.lachee = !m.Entrees(0).ArmeeSelectionnee;
                    e.FinPartie = 1;
                }
            };
        };
        ostra::forms::Clic("FrmParam.CmdCommencer");
        AvantPartie() = {};
        ostra::Horloge::Injecter({});

        std::string liste;
        for (const auto& o : vu.objectifs) liste += "\n  " + o;
        EXPECT_EQ(std::count(vu.objectifs.begin(), vu.objectifs.end(), mener), 1) << liste;
        // The frame took the five soldiers and the character.
        EXPECT_TRUE(vu.armee);
        std::vector<int32_t> tries = vu.selection;
        std::sort(tries.begin(), tries.end());
        EXPECT_EQ(tries, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
        // The click on the ground: the whole squad went there.
        ASSERT_TRUE(libre);
        ASSERT_EQ(vu.arrivee.size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_GT(std::hypot(vu.depart[i].first - cible.first, vu.depart[i].second - cible.second), 200);
            EXPECT_LT(std::hypot(vu.arrivee[i].first - cible.first, vu.arrivee[i].second - cible.second), 150);
        }
        // D: the five soldiers attack the enemy castle (castle 1) and walk to it.
        ASSERT_EQ(vu.apres.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(vu.ordres[i], 3);
            EXPECT_EQ(vu.cibles[i], 1);
            EXPECT_LT(vu.apres[i], vu.avant[i] - 50);
        }
        // The right click on the ground let them go.
        EXPECT_TRUE(vu.lachee);
    }
}

// The camp and the necropolis are won by doing what their texts say, through the player's mouse and
// keys: the squad framed with the character (again whenever the frame is lost), sent against the
// nearest enemy (A) while an enemy character lives, then against the castle (D), a key every ten
// seconds of play, the character never told more. A battle may be lost: each is played from up to
// four states of the random generator, and one of them is won (from the first eight states, this
// plain player won eight camps and six necropolises).
TEST(ScenariosLivres, TheSquadGamesAreWonByFollowingTheirTexts) {
    struct Cas {
        const char* nom;
        bool campagne;
        int indice;
        const char* premier;  // the first objective: whom to beat first
        std::vector<int> graines;
    } cas[] = {
        {"3 - Le campement", true, 2, "Au nord-est, battez les peaux-vertes, puis rasez leur campement.", {1, 2, 3, 4}},
        {"Siege de la necropole", false, 1, "À l'est, détruisez les gardiens de la nécropole, puis rasez-la.", {1, 2, 3, 4}},
    };
    for (const auto& c : cas) {
        std::string parties;
        bool gagnee = false;
        for (size_t n = 0; n < c.graines.size() && !gagnee; ++n) {
            SCOPED_TRACE(std::string(c.nom) + ", graine " + std::to_string(c.graines[n]));
            ProgrammeListes p;
            auto& e = ostra::Etat();
            if (c.campagne) {
                ostra::forms::Clic("FrmChargement.CmdChoix(1)");
                ostra::forms::Choisir("FrmParam.LstCampagnesScenarios", c.indice);
            } else {
                p.Onglet(4);
                ostra::forms::Choisir("FrmParam.LstMonde", c.indice);
            }
            // The game's start seeds the generator from the clock, from the state it finds.
            ostra::Hasard::DefinirEtat(static_cast<uint32_t>(0x50000 + 4099 * c.graines[n]));
            double horloge = 36000;
            ostra::Horloge::Injecter([&] { return static_cast<float>(horloge); });
            std::vector<std::string> objectifs;
            int64_t fin = 0, cadre = -100;
            bool victoire = false;
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            AvantPartie() = [&](FrmMoteur2D& m) {
                m.Attendre = [](double) {};
                m.ApresImage = [&](int64_t k) {
                    horloge += 0.11;
                    auto& di = m.Ecran().di;
                    auto* services = dynamic_cast<ServicesInterface*>(Objets().ServicesJeu.get());
                    if (!services || !services->Touches()) return;
                    const ClsJeuPerso& joueur = e.Persos(0);
                    // The frame, dragged over the living squad as it stands on the screen.
                    if (!m.Entrees(0).ArmeeSelectionnee && joueur.Vivant() && k > 15 && k - cadre > 20) {
                        cadre = k;
                        x1 = y1 = 1 << 20;
                        x2 = y2 = -(1 << 20);
                        for (int32_t i = 0; i <= 5; ++i) {
                            const ClsJeuPerso& s = e.Persos(i);
                            if (!s.Vivant()) continue;
                            x1 = std::min(x1, s.PositionX - m.Definir_DecalageX(0) - 8);
                            y1 = std::min(y1, s.PositionY - m.Tick().Definir_DecalageY(0) - 8);
                            x2 = std::max(x2, s.PositionX + s.Largeur - m.Definir_DecalageX(0) + 8);
                            y2 = std::max(y2, s.PositionY + s.Hauteur - m.Tick().Definir_DecalageY(0) + 8);
                        }
                        di.PositionSouris(x1, y1);
                    }
                    if (k == cadre + 1) di.BoutonSouris(0, true);
                    if (k > cadre + 1 && k < cadre + 6)
                        di.PositionSouris(x1 + (x2 - x1) * static_cast<int32_t>(k - cadre - 1) / 4,
                                          y1 + (y2 - y1) * static_cast<int32_t>(k - cadre - 1) / 4);
                    if (k == cadre + 7) di.BoutonSouris(0, false);
                    // The defenders first, then the castle.
                    bool ennemi = false;
                    for (int32_t i = 6; i < e.Persos.Nombre() && !ennemi; ++i)
                        ennemi = e.Persos(i).Vivant() && e.Persos(i).NumeroEquipe != joueur.NumeroEquipe;
                    const auto touche = static_cast<uint8_t>(ennemi ? services->Touches()->ToucheTrouverAttaquerPerso
                                                                    : services->Touches()->ToucheTrouverAttaquerChateau);
                    if (k > 40 && k % 100 == 50) di.Touche(touche, true);
                    if (k > 40 && k % 100 == 52) di.Touche(touche, false);
                    if (k == 20 && services->Interface(0)) objectifs = services->Interface(0)->Objectifs;
                    if (fin == 0 && (e.VictoiresJoueurs.at(0) || e.DefaitesJoueurs.at(0))) {
                        fin = k;
                        victoire = e.VictoiresJoueurs.at(0);
                        if (services->Interface(0)) objectifs = services->Interface(0)->Objectifs;
                    }
                    if ((fin > 0 && k > fin + 5) || k == 8000) e.FinPartie = 1;
                };
            };
            ostra::forms::Clic("FrmParam.CmdCommencer");
            AvantPartie() = {};
            ostra::Horloge::Injecter({});
            ASSERT_FALSE(objectifs.empty());
            EXPECT_EQ(objectifs.front(), c.premier);
            gagnee = victoire;
            parties += "\n  graine " + std::to_string(c.graines[n]) + ": " + (fin > 0 ? objectifs.back() : "pas finie");
        }
        EXPECT_TRUE(gagnee) << c.nom << parties;
    }
}

}  // namespace
