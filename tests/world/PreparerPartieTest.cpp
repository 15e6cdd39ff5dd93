// The building of a new game from the set-up record: the new world, the battlefield, the roster
// characters and the local players, the difficulty, and the network starts.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "ReseauEssai.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/ModCommandes.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/EcranChargement.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "net/ClsComMessages.h"
#include "saves/ModSavPerso.h"
#include "world/ModGenererMonde.h"
#include "world/ModScenario.h"

namespace {

// Character files of a roster: name → team stored in the file (counted from 0). Loading one gives the
// character its name and the file's fief, as the character files do.
class PersosFaux : public ostra::LiensPartie {
public:
    std::map<std::string, int16_t> equipes;
    std::vector<std::string> charges;
    int16_t Lire_Equipe(const std::string& Nom) override { return equipes.at(Nom); }
    void Charger_Perso(const std::string& Nom, ClsJeuPerso& Perso, bool) override {
        charges.push_back(Nom);
        Perso.Nom = Nom;
        Perso.NumeroFief = equipes.at(Nom);
    }
    void Appliquer_Talents(ClsJeuPerso&) override {}
    void Reinitialiser_Affichage() override {}
};

// A test world whose set-up record the test fills, with a fixed clock (the building reseeds from it),
// a recorder of message boxes and fake character files.
struct Partie {
    explicit Partie(int32_t largeur = 48, int32_t hauteur = 40, const std::function<void(DossierTest&)>& preparer = {})
        : m(largeur, hauteur, preparer) {
        ostra::Horloge::Injecter([] { return 4321.0f; });
        auto d = std::make_unique<ostra::DialogueEnregistreur>();
        messages = d.get();
        ostra::InstallerDialogue(std::move(d));
        auto l = std::make_unique<PersosFaux>();
        persos = l.get();
        m.Etat().LiensPartie = std::move(l);
        auto& c = Choix();
        c.LargeurMonde = largeur;
        c.HauteurMonde = hauteur;
        c.NombreRessourcesCarte = 10;
        c.CoefVieChateaux = 1.0f;
        c.CoefVitesseResurrection = 1.0f;
    }
    ~Partie() {
        ostra::Horloge::Injecter({});
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
    }
    ParametresPartie& Choix() { return m.Etat().ParametresPartie; }
    EtatJeu& Etat() { return m.Etat(); }
    void NouveauMonde(const std::vector<int32_t>& villageois) {
        auto& c = Choix();
        c.ModePartie = "NouveauMonde";
        Etat().Partie->IndiceMode = 1;
        c.NombreFiefs = static_cast<int32_t>(villageois.size());
        c.TotalVillageois = 0;
        for (size_t i = 0; i < villageois.size(); ++i) {
            c.EquipesFiefs.push_back(static_cast<int16_t>(i + 1));
            c.PeuplesFiefs.push_back(0);
            c.VillageoisFiefs.push_back(villageois[i]);
            c.TotalVillageois += villageois[i];
        }
    }
    void Bataille(int32_t s0, int32_t s1) {
        auto& c = Choix();
        c.ModePartie = "NouvelleBataille";
        Etat().Partie->IndiceMode = 2;
        c.SoldatsArmees = {s0, s1};
        c.PeuplesArmees = {0, 0};
    }
    void Choisir(const std::string& nom, int16_t equipe) {
        persos->equipes[nom] = equipe;
        Choix().ListePersonnages.push_back(nom);
        Choix().PersonnagesChoisis.push_back(true);
    }

    MondeTest m;
    ostra::DialogueEnregistreur* messages = nullptr;
    PersosFaux* persos = nullptr;
};

// Where a character of this size stands at the entrance of castle f.
std::pair<int32_t, int32_t> Entree(EtatJeu& e, const ClsJeuPerso& p) {
    const auto& c = e.Chateaux(p.NumeroFief);
    return {ostra::VersEntier32(c.Largeur / 2.0 + c.PositionX - p.Largeur / 2.0 + c.EntreePositionX),
            ostra::VersEntier32(c.Hauteur / 2.0 + c.PositionY - p.Hauteur / 2.0 + c.EntreePositionY)};
}

TEST(NouveauMonde, VillagersAreDealtToTheFiefsInOrderAndStartAtTheirCastle) {
    Partie p;
    p.NouveauMonde({2, 0, 4});
    p.Etat().NumeroPersoJoueur = 3;  // left by a game before
    ModMain::Preparer_Partie();
    auto& e = p.Etat();
    EXPECT_EQ(e.FinPartie, 0);
    ASSERT_EQ(e.Fiefs.Nombre(), 3);
    ASSERT_EQ(e.Chateaux.Nombre(), 3);
    ASSERT_EQ(e.Persos.Nombre(), 6);
    EXPECT_EQ(e.Maisons.Nombre(), 6);
    EXPECT_EQ(e.EffetsPersos.Nombre(), 6);
    EXPECT_EQ(e.EffetsMaisons.Nombre(), 6);
    const int32_t fiefs[] = {0, 0, 2, 2, 2, 2};
    for (int32_t k = 0; k < 6; ++k) {
        const auto& perso = e.Persos(k);
        EXPECT_EQ(perso.NumeroFief, fiefs[k]) << k;
        EXPECT_EQ(perso.NumeroEquipe, fiefs[k] + 1) << k;
        EXPECT_EQ(e.Maisons(k).Numero, k);
        EXPECT_TRUE(perso.DansSonChateau) << k;
        EXPECT_EQ(std::make_pair(perso.PositionX, perso.PositionY), Entree(e, perso)) << k;
        EXPECT_EQ(perso.IA, k != 0) << k;  // slot 0 is the local player's, even when empty
        EXPECT_EQ(e.NumeroPersoJoueur, 0);
    }
    const int32_t citoyens[] = {2, 0, 4};
    for (int32_t f = 0; f < 3; ++f) {
        EXPECT_EQ(e.Fiefs(f).NombreCitoyens, citoyens[f]);
        EXPECT_EQ(e.Chateaux(f).MaxVie, 3000);
        EXPECT_DOUBLE_EQ(e.Chateaux(f).Definir_Vie(), 3000);
    }
    EXPECT_TRUE(ModGenererMonde::Chateaux_En_Place());
    EXPECT_EQ(e.Ressources.Nombre(), 11);  // LblNombreArbres 10: deposits 0 to 10, all placed
    EXPECT_TRUE(e.Jeu->VictoireStandard);
    EXPECT_TRUE(e.Jeu->DefaiteStandard);
    EXPECT_FALSE(e.Jeu->Confrontation);
}

// What the game before left is not the new game's: the orders its last frames queued for a tick that
// never came (the new world's first tick runs none of them, nor the first half of a two-part network
// order), and the places an older world file it loaded left open (a save would write them again).
TEST(NouveauMonde, WhatTheGameBeforeLeftIsNotTheNewOnes) {
    Partie p;
    p.NouveauMonde({2, 1});
    auto& e = p.Etat();
    ModCommandes::Commande_Aller_A(1, 412, 296);
    e.CommandesEnAttente[7] = ClsCommande{};
    e.PlacesOuvertes = {1, 2};
    ASSERT_FALSE(e.Commandes.empty());
    ModMain::Preparer_Partie();
    EXPECT_TRUE(e.Commandes.empty());
    EXPECT_TRUE(e.CommandesEnAttente.empty());
    EXPECT_TRUE(e.PlacesOuvertes.empty());
    ASSERT_EQ(e.Persos.Nombre(), 3);
    ModCommandes::Executer_Commandes();
    EXPECT_FALSE(e.Persos(1).DirectionX == 412 && e.Persos(1).DirectionY == 296) << "the old game's walk ran";
}

TEST(NouveauMonde, TheRandomPeopleEntryDrawsOnePeoplePerFief) {
    Partie p(64, 64);
    p.NouveauMonde({1, 1, 1});
    p.Choix().PeuplesFiefs = {4, 1, 4};  // four peoples: 4 is the list's last entry, "at random"
    // The first draws of the building are the peoples of fiefs 0 and 2: Int(r × 4).
    ostra::Hasard::Scripter({0.99f, 0.3f});
    ModMain::Preparer_Partie();
    EXPECT_EQ(p.Etat().Fiefs(0).Definir_TypePeuple(), 3);
    EXPECT_EQ(p.Etat().Fiefs(1).Definir_TypePeuple(), 1);
    EXPECT_EQ(p.Etat().Fiefs(2).Definir_TypePeuple(), 1);
    EXPECT_EQ(p.Etat().Chateaux(0).Largeur, 160);  // the fourth people's camp, 160 × 128
    EXPECT_EQ(p.Etat().Chateaux(0).Hauteur, 128);
}

TEST(NouveauMonde, TheDifficultyScalesCastleLifeAndGivesComputerCharactersExperience) {
    Partie p;
    p.NouveauMonde({3, 3});
    p.Choix().EpoqueDepart = 1;            // 3,000 + 0 + 500
    p.Choix().CoefVieChateaux = 1.5f;      // 5,250
    p.Choix().BonusXP = 5;
    p.Choix().NombreResurrectionsPerso = 2;
    p.Choix().CoefVitesseResurrection = 2.0f;
    p.Choisir("Aline", 0);
    p.Choix().NomPersoCourant = "Aline";
    ModMain::Preparer_Partie();
    auto& e = p.Etat();
    for (const auto& c : e.Chateaux) {
        EXPECT_EQ(c.MaxVie, 5250);
        EXPECT_DOUBLE_EQ(c.Definir_Vie(), 5250);
    }
    for (const auto& perso : e.Persos) {
        EXPECT_EQ(perso.ResurrectionNombre, 2);
        EXPECT_FLOAT_EQ(perso.VitesseResurrection, 5.0f);  // 2.5 at creation
        if (perso.Joueur != 0) continue;
        EXPECT_DOUBLE_EQ(perso.ExpVie, 5) << perso.Numero;
        EXPECT_DOUBLE_EQ(perso.ExpMoral, 5);
        EXPECT_DOUBLE_EQ(perso.ExpAttaque, 100);
        EXPECT_DOUBLE_EQ(perso.ExpDefense, 100);
    }
    // The player's character gets no bonus.
    EXPECT_DOUBLE_EQ(e.Persos(e.NumeroPersoJoueur).ExpAttaque, 0);
    // The loading screen counted the characters from 00 to 100.
    auto* ecran = dynamic_cast<ostra::EcranChargementMemoire*>(e.Chargement.get());
    ASSERT_NE(ecran, nullptr);
    const std::string fin = p.m.Parametres().Etiquette_Chargement(4) + "100 " + p.m.Parametres().EtiquettePourcent;
    EXPECT_EQ(ecran->etapes.back().Texte, fin);
    EXPECT_EQ(ecran->etapes.back().Pourcentage, 40);
}

// The difficulty's experience reaches every gauge and every skill of a computer character, the
// object skills from the second on (the first is no skill of its own).
TEST(NouveauMonde, TheDifficultyExperienceReachesEachGaugeAndSkill) {
    Partie p;
    p.NouveauMonde({2, 2});
    p.Choix().BonusXP = 7;
    ModMain::Preparer_Partie();
    auto& e = p.Etat();
    const ClsJeuParam& P = p.m.Parametres();
    ASSERT_GE(P.NombreCompetencesObjets, 3);
    ASSERT_GE(P.NombreServices, 3);
    ASSERT_GT(P.NombreCompetencesSpeciales, 0);
    for (const auto& perso : e.Persos) {
        if (perso.Joueur != 0) continue;
        SCOPED_TRACE(perso.Numero);
        struct Cas {
            const char* jauge;
            double valeur, attendue;
        } jauges[] = {{"vie", perso.ExpVie, 7},         {"énergie", perso.ExpEnergie, 7},
                      {"magie", perso.ExpMagie, 7},     {"moral", perso.ExpMoral, 7},
                      {"attaque", perso.ExpAttaque, 140}, {"défense", perso.ExpDefense, 140}};
        for (const auto& c : jauges) EXPECT_DOUBLE_EQ(c.valeur, c.attendue) << c.jauge;
        for (int16_t j = 0; j < P.NombreCompetencesObjets; ++j)
            EXPECT_DOUBLE_EQ(perso.Definir_ExpObjets(j), j == 0 ? 0 : 7) << "objets " << j;
        for (int16_t j = 0; j < P.NombreServices - 1; ++j)
            EXPECT_DOUBLE_EQ(perso.Definir_ExpServices(j), 7) << "services " << j;
        for (int16_t j = 0; j < P.NombreCompetencesSpeciales; ++j)
            EXPECT_DOUBLE_EQ(perso.Definir_ExpSpeciales(j), 7) << "spéciales " << j;
        for (int16_t j = 0; j < P.NombreRessources; ++j)
            EXPECT_DOUBLE_EQ(perso.Definir_ExpRessources(j), 7) << "ressources " << j;
    }
}

TEST(NouveauMonde, RosterCharactersTakeTheFirstComputerSlotsOfTheirTeam) {
    Partie p;
    p.NouveauMonde({2, 3});
    p.Choisir("Aline", 1);   // team 2: characters 2, 3, 4
    p.Choisir("Bruno", 1);
    p.Choix().PersonnagesChoisis.push_back(false);
    p.Choix().ListePersonnages.push_back("Cyril");  // not chosen
    p.Choix().NomPersoCourant = "Bruno";
    p.Choix().FichiersIA = {"Empereur.ia"};
    ModMain::Preparer_Partie();
    auto& e = p.Etat();
    EXPECT_EQ(e.FinPartie, 0);
    EXPECT_EQ(p.persos->charges, (std::vector<std::string>{"Aline", "Bruno"}));
    EXPECT_EQ(e.Persos(2).Nom, "Aline");
    EXPECT_EQ(e.Persos(3).Nom, "Bruno");
    EXPECT_EQ(e.Persos(2).Joueur, 1);
    EXPECT_EQ(e.Persos(3).Joueur, 1);
    EXPECT_EQ(e.Persos(4).Joueur, 0);
    // The slot's team and place stay; the file gives the fief.
    EXPECT_EQ(e.Persos(3).NumeroEquipe, 2);
    EXPECT_EQ(e.Persos(3).NumeroFief, 1);
    EXPECT_TRUE(e.Persos(3).DansSonChateau);
    // Only the current character is bound to the player; the other plays under the AI.
    EXPECT_EQ(e.NumeroPersoJoueur, 3);
    EXPECT_EQ(e.NumerosPersosJoueurs[0], 3);
    EXPECT_TRUE(e.Persos(3).ControleJoueur);
    EXPECT_FALSE(e.Persos(3).IA);
    EXPECT_FALSE(e.Persos(2).ControleJoueur);
    EXPECT_TRUE(e.Persos(2).IA);
    EXPECT_TRUE(p.messages->appels.empty());
}

TEST(NouveauMonde, TheGamesOwnCharacterFilesTakeTheirSlots) {
    // The two characters shipped with the game, both of team file value 0.
    Partie p;
    struct SansAffichage : ostra::LiensPartie {
        void Reinitialiser_Affichage() override {}
    };
    p.Etat().LiensPartie = std::make_unique<SansAffichage>();
    ModSavPerso::Charger_Parametres();
    p.NouveauMonde({3, 3});
    p.Choix().ListePersonnages = {"Aldric", "Elwen"};
    p.Choix().PersonnagesChoisis = {true, true};
    p.Choix().NomPersoCourant = "Elwen";
    ModMain::Preparer_Partie();
    auto& e = p.Etat();
    EXPECT_EQ(e.FinPartie, 0);
    EXPECT_TRUE(p.messages->appels.empty());
    EXPECT_EQ(e.Persos(0).Nom, "Aldric");
    EXPECT_EQ(e.Persos(1).Nom, "Elwen");
    EXPECT_EQ(e.NumeroPersoJoueur, 1);
    for (int32_t k = 0; k < 6; ++k) {
        const auto& perso = e.Persos(k);
        EXPECT_EQ(perso.Joueur, k < 2 ? 1 : 0) << k;
        EXPECT_TRUE(perso.DansSonChateau) << k;
        EXPECT_EQ(perso.PositionX, Entree(e, perso).first) << k;
    }
}

// Every character of a new world or a battlefield starts with its own race's starting equipment once:
// not race 0's besides (given when a character is made), nor, for a roster character, its slot's on
// top of its own. The shipped races, by hand from their file: the human a club (object 0), the elf a
// bow (1), the dwarf a pickaxe (4), the halfling two rations (6). Aldric is a human, Elwen an elf.
TEST(NouveauMonde, EachCharacterStartsWithItsOwnRacesEquipmentOnce) {
    const std::map<int16_t, std::map<int16_t, int16_t>> depart = {
        {0, {{0, 1}}}, {1, {{1, 1}}}, {2, {{4, 1}}}, {3, {{6, 2}}}};
    for (const bool bataille : {false, true}) {
        SCOPED_TRACE(bataille ? "battlefield" : "new world");
        Partie p;
        struct SansAffichage : ostra::LiensPartie {
            void Reinitialiser_Affichage() override {}
        };
        p.Etat().LiensPartie = std::make_unique<SansAffichage>();
        ModSavPerso::Charger_Parametres();
        if (bataille) p.Bataille(4, 4);
        else p.NouveauMonde({4, 4});
        p.Choix().ListePersonnages = {"Aldric", "Elwen"};
        p.Choix().PersonnagesChoisis = {true, true};
        p.Choix().NomPersoCourant = "Aldric";
        ModMain::Preparer_Partie();
        auto& e = p.Etat();
        ASSERT_EQ(e.FinPartie, 0);
        EXPECT_EQ(e.Persos(0).Nom, "Aldric");
        EXPECT_EQ(e.Persos(1).Nom, "Elwen");
        const auto& P = *e.Parametres;
        for (int32_t k = 0; k < e.Persos.Nombre(); ++k) {
            const ClsJeuPerso& perso = e.Persos(k);
            ASSERT_EQ(depart.count(perso.Race), 1u) << k;
            std::map<int16_t, int16_t> objets;
            for (int16_t o = 0; o < P.NombreObjets; ++o)
                if (perso.Objet_NombreType(o) > 0) objets[o] = perso.Objet_NombreType(o);
            EXPECT_EQ(objets, depart.at(perso.Race)) << k << " " << perso.Nom;
        }
    }
}

// The set-up screen's campaign tab: Aldric plays the step of "La Marche du Nord"; the game is prepared.
void Jouer_Etape(Partie& p, const std::string& etape) {
    struct SansAffichage : ostra::LiensPartie {
        void Reinitialiser_Affichage() override {}
    };
    p.Etat().LiensPartie = std::make_unique<SansAffichage>();
    ModSavPerso::Charger_Parametres();
    auto& c = p.Choix();
    c.ModePartie = "Campagnes";
    p.Etat().Jeu->Campagne = true;
    c.NomCampagne = "La Marche du Nord";
    c.ScenarioCampagne = etape;
    c.NomPersoCourant = "Aldric";
    ModMain::Preparer_Partie();
    ASSERT_EQ(p.Etat().FinPartie, 0) << (p.messages->appels.empty() ? std::string() : p.messages->appels[0].texte);
}

// A campaign step's player character is the scenario's character 1 with the player's file read into it:
// it holds its race's starting equipment once (Aldric, a human: one club), beside what the step gives it.
TEST(Campagne, ThePlayersCharacterStartsWithItsRacesEquipmentOnce) {
    Partie p;
    ASSERT_NO_FATAL_FAILURE(Jouer_Etape(p, "1 - Le village"));
    auto& e = p.Etat();
    const ClsJeuPerso& a = e.Persos(e.NumeroPersoJoueur);
    EXPECT_EQ(a.Nom, "Aldric");
    std::map<int16_t, int16_t> objets;
    for (int16_t o = 0; o < e.Parametres->NombreObjets; ++o)
        if (a.Objet_NombreType(o) > 0) objets[o] = a.Objet_NombreType(o);
    EXPECT_EQ(objets, (std::map<int16_t, int16_t>{{0, 1}}));
}

// A campaign step's player character joins fief 0 whatever fief the step's character 1 was in, and
// the fiefs' counts follow it: a step whose character 1 lies dead in the pack's fief (fief 2 of the
// file) gives that fief one citizen and one dead fewer, and fief 0 one of each more. By hand, from the
// village: the villagers (5, alive) in fief 0, the 4 wolves alive and the dead character 1 in fief
// 1; then fief 0 holds 6 citizens and 1 dead (the player, dead still), fief 1 holds 4 and none dead.
TEST(Campagne, ThePlayerPlacedIntoADeadCharacterOfAnotherFiefTakesItsDeadAlong) {
    const std::string dossier = "Sauvegardes/Campagnes/Francais/La Marche du Nord/";
    Partie p(48, 40, [&](DossierTest& d) {
        for (const char* ext : {".scr", ".txt"})
            d.Ecrire(dossier + "9 - Essai" + ext, d.Lire(dossier + "1 - Le village" + ext));
        d.Ecrire(dossier + "9 - Essai.snr", d.Lire(dossier + "1 - Le village.snr") + "perso(1)_fief=2\nperso(1)_vie=0\n");
    });
    ASSERT_NO_FATAL_FAILURE(Jouer_Etape(p, "9 - Essai"));
    auto& e = p.Etat();
    const ClsJeuPerso& a = e.Persos(e.NumeroPersoJoueur);
    ASSERT_EQ(a.Nom, "Aldric");
    EXPECT_EQ(a.NumeroFief, 0);
    EXPECT_FALSE(a.Vivant());
    ASSERT_GE(e.Fiefs.Nombre(), 2);
    EXPECT_EQ(e.Fiefs(0).NombreCitoyens, 6);
    EXPECT_EQ(e.Fiefs(0).NombreMorts, 1);
    EXPECT_EQ(e.Fiefs(1).NombreCitoyens, 4);
    EXPECT_EQ(e.Fiefs(1).NombreMorts, 0);
}

TEST(NouveauMonde, TwoLocalPlayersBindByTheirNames) {
    Partie p;
    p.NouveauMonde({2, 2});
    p.Choisir("Aline", 0);
    p.Choisir("Bruno", 1);
    p.Choix().DeuxJoueurs = true;
    p.Choix().NomsJoueurs = {"Bruno", "Aline"};
    ModMain::Preparer_Partie();
    auto& e = p.Etat();
    EXPECT_EQ(e.NumeroPersoJoueur, 2);
    ASSERT_EQ(e.NumerosPersosJoueurs.size(), 2u);
    EXPECT_EQ(e.NumerosPersosJoueurs[0], 2);
    EXPECT_EQ(e.NumerosPersosJoueurs[1], 0);
    EXPECT_FALSE(e.Persos(0).IA);
    EXPECT_FALSE(e.Persos(2).IA);
}

TEST(NouveauMonde, NoComputerSlotLeftInTheTeamStopsTheRosterWithTheMessage) {
    Partie p;
    p.NouveauMonde({1, 1});
    p.Choisir("Aline", 1);
    p.Choisir("Bruno", 1);   // team 2 has one slot only
    p.Choisir("Cyril", 0);   // never reached
    ModMain::Preparer_Partie();
    auto& e = p.Etat();
    EXPECT_NE(e.FinPartie, 0);
    ASSERT_EQ(p.messages->appels.size(), 1u);
    EXPECT_EQ(p.messages->appels[0].texte, "Il n'y a pas assez de place pour tous vos personnages dans le fief 2.");
    EXPECT_EQ(p.messages->appels[0].titre, "Erreur");
    EXPECT_EQ(p.messages->appels[0].icone, ostra::Icone::Critique);
    EXPECT_EQ(p.persos->charges, (std::vector<std::string>{"Aline"}));
    EXPECT_EQ(e.Persos(1).Nom, "Aline");  // the one before keeps its slot
}

TEST(NouveauMonde, AMapWithoutRoomForTheCastlesEndsTheGameBeforeAnythingElse) {
    Partie p(12, 12);
    p.NouveauMonde({2, 2, 2, 2});
    p.Choisir("Aline", 0);
    ModMain::Preparer_Partie();
    auto& e = p.Etat();
    EXPECT_NE(e.FinPartie, 0);
    ASSERT_EQ(p.messages->appels.size(), 1u);
    EXPECT_EQ(p.messages->appels[0].texte,
              "Il n'y a pas assez de place sur cette carte pour tous les châteaux : agrandissez la carte ou "
              "choisissez moins de fiefs.");
    EXPECT_EQ(p.messages->appels[0].icone, ostra::Icone::Critique);
    EXPECT_TRUE(p.persos->charges.empty());
    // No deposit was placed, no road laid.
    for (const auto& r : e.Ressources) EXPECT_EQ(r.Quantite, 0);
    for (int32_t i = 0; i < e.Monde->NombreCases(); ++i) ASSERT_NE(e.Monde->Param_TerrainCategorie(i), 5);
}

TEST(Bataille, SoldiersFaceTheirOppositeNumbersInColumnsOfTwenty) {
    Partie p(80, 48);
    p.Bataille(30, 10);
    ModMain::Preparer_Partie();
    auto& e = p.Etat();
    ASSERT_EQ(e.Persos.Nombre(), 40);
    ASSERT_EQ(e.Fiefs.Nombre(), 2);
    // Race 0 is 32 × 48. The player's slot (0) and the middle of the first army (15) swapped places
    // and targets, and those aiming at one aim at the other; the player's slot then waits for orders
    // (no action, its own number as target).
    struct Cas {
        int32_t k, x, y, cible, fief;
    } cas[] = {
        {0, 640, 640 + 15 * 48, 0, 0},
        {15, 640, 640, 30, 0},
        {10, 640, 640 + 10 * 48, 30, 0},
        {20, 640 + 32, 640, 30, 0},
        {29, 640 + 32, 640 + 9 * 48, 39, 0},
        {30, 1640 + 32, 640 + 10 * 48, 15, 1},  // column 1, row 10; it aimed at 0
        {35, 1640 + 32, 640 + 15 * 48, 5, 1},
        {39, 1640 + 32, 640 + 19 * 48, 9, 1},
    };
    for (const auto& c : cas) {
        const auto& s = e.Persos(c.k);
        EXPECT_EQ(s.PositionX, c.x) << c.k;
        EXPECT_EQ(s.PositionY, c.y) << c.k;
        EXPECT_EQ(s.IndicePerso, c.cible) << c.k;
        EXPECT_EQ(s.NumeroFief, c.fief) << c.k;
        EXPECT_EQ(s.NumeroEquipe, c.fief + 1) << c.k;
        EXPECT_EQ(s.Action, c.k == 0 ? 0 : 300) << c.k;
        EXPECT_EQ(s.FichierIA, "Bataille.ia") << c.k;
        EXPECT_TRUE(s.ChoisirIA) << c.k;
        EXPECT_DOUBLE_EQ(s.Definir_Attaque(), s.Definir_MaxAttaque()) << c.k;
    }
    // The destinations of the two swapped soldiers are left where they were.
    EXPECT_EQ(e.Persos(0).DirectionY, 640);
    EXPECT_EQ(e.Persos(15).DirectionY, 640 + 15 * 48);
    EXPECT_EQ(e.Persos(0).Race, 0);
    EXPECT_EQ(e.Fiefs(0).NombreCitoyens, 30);
    EXPECT_EQ(e.Fiefs(1).NombreCitoyens, 10);
    EXPECT_EQ(e.Fiefs(1).NombreMorts, 0);
}

TEST(Bataille, ThePlayersSlotGoesToTheMiddleOfTheFirstArmy) {
    // m = nearest(S0 / 2): 5 → 2 (2.5 to even), 7 → 4 (3.5), 1 → 0 (nothing moves).
    struct Cas {
        int32_t s0, m;
    } cas[] = {{5, 2}, {7, 4}, {1, 0}, {2, 1}};
    for (const auto& c : cas) {
        Partie p(80, 48);
        p.Bataille(c.s0, 3);
        ModMain::Preparer_Partie();
        EXPECT_EQ(p.Etat().Persos(0).PositionY, 640 + c.m * 48) << c.s0;
        EXPECT_EQ(p.Etat().Persos(c.m).PositionY, 640) << c.s0;
    }
}

TEST(Bataille, CastlesWithoutAMapCountAsFallenSoTheArmiesDecide) {
    Partie p(80, 48);
    p.Bataille(4, 4);
    p.Choix().CoefVieChateaux = 1.5f;
    ModMain::Preparer_Partie();
    auto& e = p.Etat();
    ASSERT_EQ(e.Chateaux.Nombre(), 2);
    for (const auto& c : e.Chateaux) {
        EXPECT_EQ(c.MaxVie, 4500);
        EXPECT_EQ(c.Largeur, 0);
        EXPECT_EQ(c.PositionX, 0);
        EXPECT_FALSE(c.Visible());
    }
    EXPECT_EQ(e.Ressources.Nombre(), 11);
}

TEST(Bataille, ChosenObjectsGoToTheArmyWithAFullLoadOfTheirAmmunition) {
    // The iron helmet (object 10, no race starts with one) made to spend wood (resource 1).
    Partie p(80, 48, [](DossierTest& d) {
        std::string t = d.Lire("Donnees/Parametres_Objets.ini");
        const auto pos = t.find("Nom=Casque de fer\n");
        t.insert(pos, "PerteRessourceIndice=1\nPerteRessourceQuantite=1\n");
        d.Ecrire("Donnees/Parametres_Objets.ini", t);
    });
    p.Bataille(3, 3);
    p.Choix().EquipementArmees = {false, true};
    p.Choix().ObjetsArmees[1] = {"Casque de fer", "Rien de tel"};
    ModMain::Preparer_Partie();
    auto& e = p.Etat();
    const auto tient = [](const ClsJeuPerso& s) {
        // Carried, or already in hand.
        for (int16_t i = 0; i < s.Nombre_Objets_Inventaire(); ++i)
            if (s.Objet_Inventaire_Type(i) == 10) return true;
        for (int16_t i = 0; i < s.Nombre_Objets_Equipes(); ++i)
            if (s.Objet_Equipes_Actif(i) && s.Objet_Equipes_Type(i) == 10) return true;
        return false;
    };
    for (int32_t k = 0; k < 6; ++k) {
        const auto& s = e.Persos(k);
        EXPECT_EQ(tient(s), k >= 3) << k;
        // A full load, PersosMaxRessources 10; the others keep what their own race starts with (the
        // army's races are drawn: the human 5, the elf, the dwarf and the halfling none, by their file).
        EXPECT_EQ(s.Definir_ressources(0), k >= 3 ? 10 : s.Race == 0 ? 5 : 0) << k << " race " << s.Race;
    }
}

// A network client builds no world of its own: it hands its character to the server and waits for it.
// A session that closes (no server to send to) ends the wait, and the game ends before it starts.
TEST(Preparer_Partie, AClientBuildsNoWorldAndItsGameEndsWhenItsSessionCloses) {
    Partie p;
    p.NouveauMonde({2, 2});
    // The character of the set-up screen.
    p.m.Perso(0, 100, 100, p.m.Fief(0));
    ReseauEssai reseau(p.Etat());
    struct Horloge : ClsComMessages::Liens {
        double t = 0;
        double Secondes() override { return t += 1; }
    } liens;
    p.Etat().ComMessages = std::make_unique<ClsComMessages>(*reseau, liens);
    reseau->Connecte = true;
    reseau->Client = true;
    const int32_t persos = p.Etat().Persos.Nombre();
    const int32_t fiefs = p.Etat().Fiefs.Nombre();
    ModMain::Preparer_Partie();
    EXPECT_EQ(p.Etat().FinPartie, -1);
    EXPECT_FALSE(reseau->Connecte);
    EXPECT_EQ(p.Etat().Persos.Nombre(), persos);
    EXPECT_EQ(p.Etat().Fiefs.Nombre(), fiefs);
    EXPECT_TRUE(p.persos->charges.empty());
    p.Etat().ComMessages.reset();
}

// The confrontation server plays on the first predefined map, with its own fiefs at the last epoch, no
// castle standing and one character, its player's; a map that cannot be loaded ends the game.
TEST(Preparer_Partie, AConfrontationServerPlaysTheFirstMapOrEndsWhenItCannotBeLoaded) {
    struct Carte : PersosFaux {
        bool chargee = true;
        std::vector<std::string> cartes;
        bool Charger_Carte(const std::string& NomCarte) override {
            cartes.push_back(NomCarte);
            return chargee;
        }
    };
    for (const bool chargee : {false, true}) {
        SCOPED_TRACE(chargee);
        Partie p;
        p.NouveauMonde({2, 2});
        auto l = std::make_unique<Carte>();
        Carte& carte = *l;
        carte.chargee = chargee;
        carte.equipes["Héros"] = 0;
        p.Etat().LiensPartie = std::move(l);
        p.Choix().NombreFiefs = 3;
        p.Choix().PremiereCarte = "Vallee";
        p.Choix().NomPersoCourant = "Héros";
        p.Etat().Jeu->Definir_Regle(3, 1);
        ReseauEssai reseau(p.Etat());
        reseau->Connecte = true;
        reseau->Serveur = true;
        reseau->PlayerID = 42;
        const int32_t persos = p.Etat().Persos.Nombre();
        ModMain::Preparer_Partie();
        EXPECT_EQ(carte.cartes, std::vector<std::string>{"Vallee"});
        auto& e = p.Etat();
        if (!chargee) {
            EXPECT_EQ(e.FinPartie, -1);
            EXPECT_EQ(e.Persos.Nombre(), persos);
            continue;
        }
        EXPECT_EQ(e.FinPartie, 0);
        ASSERT_EQ(e.Fiefs.Nombre(), 3);
        for (int32_t f = 0; f < 3; ++f) {
            EXPECT_EQ(e.Fiefs(f).Epoque, p.m.Parametres().NombreEpoques - 1) << f;
            EXPECT_FALSE(e.Chateaux(f).Visible()) << f;
        }
        ASSERT_EQ(e.Persos.Nombre(), 1);
        const ClsJeuPerso& heros = e.Persos(0);
        EXPECT_EQ(heros.Nom, "Héros");
        EXPECT_EQ(heros.Joueur, 42);
        EXPECT_EQ(heros.NumeroEquipe, 1);
        EXPECT_EQ(heros.NumeroFief, 0);
        EXPECT_GE(heros.PositionX, 0);
        EXPECT_LE(heros.PositionX, 48 * e.Monde->LargeurCase - heros.Largeur);
        EXPECT_GE(heros.PositionY, 0);
        EXPECT_LE(heros.PositionY, 40 * e.Monde->HauteurCase - heros.Hauteur);
        EXPECT_TRUE(e.Jeu->Confrontation);
        e.Jeu->Definir_Regle(3, 0);
    }
}

TEST(Preparer_Partie, ANewGameForgetsTheScenarioScript) {
    Partie p;
    p.NouveauMonde({1});
    ModScenario::Definir_Script("Sub Jouer\r\n  Jeu.Chrono = Jeu.Chrono + 7\r\nEnd Sub\r\n");
    ModScenario::Executer_Script("Jouer");
    EXPECT_EQ(p.Etat().Jeu->Chrono, 7);
    ModMain::Preparer_Partie();
    EXPECT_TRUE(p.Etat().TexteScriptScenario.empty());
    ModScenario::Executer_Script("Commencer");
    ModScenario::Executer_Script("Jouer");
    EXPECT_EQ(p.Etat().Jeu->Chrono, 0);
}

// A scenario that cannot be read is named to the player and the game ends before it starts.
TEST(Preparer_Partie, AScenarioThatCannotBeReadEndsTheGame) {
    for (const char* mode : {"Campagnes", "ChargerScenario"}) {
        SCOPED_TRACE(mode);
        Partie p;
        auto& c = p.Choix();
        c.ModePartie = mode;
        c.NomCampagne = "Aucune";
        c.ScenarioCampagne = "Rien";
        c.NomScenario = "..";
        ModMain::Preparer_Partie();
        EXPECT_EQ(p.Etat().FinPartie, -1);
        EXPECT_TRUE(p.Etat().ChargementMondeEchoue);
        ASSERT_EQ(p.messages->appels.size(), 1u);
        EXPECT_NE(p.messages->appels[0].texte.find("ne peut pas être ouvert"), std::string::npos);
    }
}

TEST(Executer_Script, AClientNeverRunsTheScript) {
    MondeTest m;
    ReseauEssai reseau(m.Etat());
    reseau->Connecte = true;
    reseau->Client = true;
    m.Etat().TexteScriptScenario = "Sub Jouer\r\nEnd Sub\r\n";
    EXPECT_NO_THROW(ModScenario::Executer_Script("Jouer"));
}

}  // namespace
