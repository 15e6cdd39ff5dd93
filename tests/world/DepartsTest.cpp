// Every way a character comes into a game with starting goods, built as the set-up screen builds it
// (ModMain::Preparer_Partie) with the game's own character files, Aldric (a human) and Elwen (an elf):
// each character, roster or computer, ends with exactly what its rule gives: its race's kit once, the
// new world's preset, the battle's chosen objects, a scenario's lines, what a world file holds. (The
// server's side of a network join is held by the network messages' tests, through its receiver.)
//
// By hand from the shipped data (objects and resources by their memory number, from 0):
// - the races' kits (Parametres_Races): human a club (0), wood 5, food 10; elf a bow (1), herbs 5;
//   dwarf a pickaxe (4), stone 5, food 10; halfling two rations (6), food 20; wolf food 4; bear food
//   10; goblin a club, food 5; orc a sword (8); the others nothing;
// - a character carries at most 10 of each resource (PersosMaxRessources, no skill level yet);
// - the new world's presets (Parametres_Fiefs): each character gets, of each resource needed for
//   building of the fief's epoch (wood and stone at the first), 10, 30 or 100, and 300, 200 or 1000
//   coins; the building resources are then set to the preset, the others keep the race's amounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HeureMondeFixe.h"
#include "FinsDePartieEssai.h"
#include "MondeTest.h"
#include "ReseauEssai.h"
#include "SimulationTest.h"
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
#include "engine/state/LiensPartie.h"
#include "engine/state/ParametresPartie.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/ClsJeuCartes.h"
#include "world/ModScenario.h"
#include "world/state/ClsJeuFief.h"

namespace departs {

constexpr int32_t kBois = 0, kPierre = 1, kNourriture = 2, kHerbes = 4;
constexpr int16_t kGourdin = 0, kArc = 1, kPioche = 4, kRation = 6, kEpee = 8, kCasque = 10, kStatuetteGolem = 24;
constexpr double kPortee = 10;  // PersosMaxRessources

struct Kit {
    std::map<int16_t, int32_t> objets;
    std::map<int32_t, double> ressources;
};

// The race's kit, as a character of it carries it (each amount within what it can carry).
Kit KitDeRace(int16_t race) {
    static const std::map<int16_t, Kit> kits = {
        {0, {{{kGourdin, 1}}, {{kBois, 5}, {kNourriture, 10}}}},
        {1, {{{kArc, 1}}, {{kHerbes, 5}}}},
        {2, {{{kPioche, 1}}, {{kPierre, 5}, {kNourriture, 10}}}},
        {3, {{{kRation, 2}}, {{kNourriture, 20}}}},
        {4, {{}, {{kNourriture, 4}}}},
        {5, {{}, {{kNourriture, 10}}}},
        {10, {{{kGourdin, 1}}, {{kNourriture, 5}}}},
        {11, {{{kEpee, 1}}, {}}},
    };
    const auto k = kits.find(race);
    Kit kit = k == kits.end() ? Kit{} : k->second;
    for (auto& [r, q] : kit.ressources) q = std::min(q, kPortee);
    return kit;
}

// What a character holds, in the test's terms.
struct Tenue {
    std::map<int16_t, int32_t> objets;
    std::vector<double> ressources;
    double argent = 0;
    static Tenue De(const ClsJeuPerso& c, const ClsJeuParam& P) {
        Tenue t;
        for (int16_t o = 0; o < P.NombreObjets; ++o)
            if (c.Objet_NombreType(o) > 0) t.objets[o] = c.Objet_NombreType(o);
        for (int32_t r = 0; r < P.NombreRessources; ++r) t.ressources.push_back(c.Definir_ressources(r));
        t.argent = c.Definir_Argent();
        return t;
    }
};

// The rule of one character: its objects, each resource between two bounds (equal but where a
// scenario's line draws an amount), its money between two bounds.
struct Regle {
    std::map<int16_t, int32_t> objets;
    std::vector<double> minimum, maximum;
    double argentMin = 0, argentMax = 0;
};

Regle ParLeKit(int16_t race, int32_t ressources, double argent = 0) {
    const Kit kit = KitDeRace(race);
    Regle r;
    r.objets = kit.objets;
    r.minimum.assign(static_cast<size_t>(ressources), 0.0);
    for (const auto& [k, q] : kit.ressources) r.minimum[static_cast<size_t>(k)] = q;
    r.maximum = r.minimum;
    r.argentMin = r.argentMax = argent;
    return r;
}

void Verifier(const ClsJeuPerso& c, const Regle& r, const ClsJeuParam& P) {
    SCOPED_TRACE("character " + std::to_string(c.Numero) + " " + c.Nom + ", race " + std::to_string(c.Race));
    const Tenue t = Tenue::De(c, P);
    EXPECT_EQ(t.objets, r.objets);
    for (size_t k = 0; k < t.ressources.size(); ++k) {
        EXPECT_GE(t.ressources[k], r.minimum[k] - 1e-9) << "resource " << k;
        EXPECT_LE(t.ressources[k], r.maximum[k] + 1e-9) << "resource " << k;
    }
    EXPECT_GE(t.argent, r.argentMin - 1e-9);
    EXPECT_LE(t.argent, r.argentMax + 1e-9);
}

// The game's building of a start, without a display, with the game's own character files.
struct SansAffichage : ostra::LiensPartie {
    bool carte = false;
    void Reinitialiser_Affichage() override {}
    bool Charger_Carte(const std::string& NomCarte) override {
        // The confrontation server's map: the test world stands for it.
        return carte || ostra::LiensPartie::Charger_Carte(NomCarte);
    }
};

struct Depart {
    explicit Depart(const std::function<void(DossierTest&)>& dossier = {}) : m(64, 64, dossier) {
        const int32_t largeur = 64, hauteur = 64;
        ostra::Horloge::Injecter([] { return 4321.0f; });
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
        auto l = std::make_unique<SansAffichage>();
        liens = l.get();
        m.Etat().LiensPartie = std::move(l);
        ModSavPerso::Charger_Parametres();
        auto& c = Choix();
        c.LargeurMonde = largeur;
        c.HauteurMonde = hauteur;
        c.NombreRessourcesCarte = 10;
        c.CoefVieChateaux = 1.0f;
        c.CoefVitesseResurrection = 1.0f;
    }
    ~Depart() { ostra::Horloge::Injecter({}); }
    ParametresPartie& Choix() { return m.Etat().ParametresPartie; }
    EtatJeu& Etat() { return m.Etat(); }
    const ClsJeuParam& P() { return m.Parametres(); }
    void Roster(const std::vector<std::string>& noms) {
        Choix().ListePersonnages = noms;
        Choix().PersonnagesChoisis.assign(noms.size(), true);
        Choix().NomPersoCourant = noms.front();
    }
    void NouveauMonde(int16_t preset, const std::vector<int32_t>& villageois = {4, 4}) {
        auto& c = Choix();
        c.ModePartie = "NouveauMonde";
        Etat().Partie->IndiceMode = 1;
        c.IndiceRessourcesDepart = preset;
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
    void Scenario(const std::string& nom) {
        Choix().ModePartie = "ChargerScenario";
        Choix().NomScenario = nom;
    }
    void Preparer() {
        ModMain::Preparer_Partie();
        ASSERT_EQ(Etat().FinPartie, 0);
    }
    // "Siege de la necropole" with Aldric in the squad leader's slot and Elwen in its first soldier's.
    void NecropoleAldricElwen() {
        Scenario("Siege de la necropole");
        Roster({"Aldric", "Elwen"});
        Preparer();
    }

    MondeTest m;
    SansAffichage* liens = nullptr;
    std::unique_ptr<ReseauEssai> reseau;
    // What each character held before its world was saved.
    std::vector<Tenue> avant;
};

// A new world's rule: the race's kit, every building resource of the first epoch at the preset's
// amount within what a character carries, the preset's coins.
Regle ParLePreset(int16_t race, int32_t ressources, double quantite, double argent) {
    Regle r = ParLeKit(race, ressources, argent);
    for (const int32_t k : {kBois, kPierre}) r.minimum[static_cast<size_t>(k)] = r.maximum[static_cast<size_t>(k)] = std::min(quantite, kPortee);
    return r;
}

struct Preset {
    int16_t indice;
    double quantite, argent;
};
// Modestes, Ordinaires, Abondantes.
constexpr Preset kPresets[] = {{0, 10, 300}, {1, 30, 200}, {2, 100, 1000}};

// A roster character placed in a new world carries each building resource at its preset's amount,
// whatever race the generator drew for the slot it takes (a human's slot raised wood to 5, a dwarf's
// stone, and that raise was taken back from the preset's amount); so does every computer villager.
// Three presets, six seeds.
TEST(Departs, ARosterCharacterStartsANewWorldWithThePresetsBuildingResources) {
    for (const Preset& preset : kPresets) {
        for (int graine = 1; graine <= 6; ++graine) {
            SCOPED_TRACE("preset " + std::to_string(preset.indice) + ", seed " + std::to_string(graine));
            Depart d;
            d.NouveauMonde(preset.indice);
            d.Roster({"Aldric", "Elwen"});
            ostra::Horloge::Injecter([graine] { return 1000.0f * static_cast<float>(graine); });
            d.Preparer();
            auto& e = d.Etat();
            ASSERT_EQ(e.Persos(0).Nom, "Aldric");
            ASSERT_EQ(e.Persos(1).Nom, "Elwen");
            for (const auto& c : e.Persos)
                Verifier(c, ParLePreset(c.Race, d.P().NombreRessources, preset.quantite, preset.argent), d.P());
        }
    }
}

// A second roster character takes a scenario's squad slot, whose line gives it a leader: it is a
// player's character all the same, follows nobody, and its death is no summoned creature's end (its
// bow and its coins stay with it; nothing goes to the first roster character).
TEST(Departs, ARosterCharacterInASquadSlotFollowsNobodyAndKeepsItsGoodsWhenItDies) {
    Depart d;
    ASSERT_NO_FATAL_FAILURE(d.NecropoleAldricElwen());
    auto& e = d.Etat();
    ClsJeuPerso& aldric = e.Persos(0);
    ClsJeuPerso& elwen = e.Persos(1);
    ASSERT_EQ(aldric.Nom, "Aldric");
    ASSERT_EQ(elwen.Nom, "Elwen");
    EXPECT_EQ(elwen.NumeroChef, -1);
    EXPECT_FALSE(elwen.Invocation());
    // The squad's computer soldiers keep their leader.
    for (int32_t k = 2; k <= 5; ++k) EXPECT_EQ(e.Persos(k).NumeroChef, 0) << k;
    elwen.Definir_Argent(250);
    const Tenue avantAldric = Tenue::De(aldric, d.P());
    elwen.Vivant(false);
    ModScenario::Effacer_Script();  // its end needs the engine window's victories
    SimulationTest sim(e);
    sim.Executer(10);  // the slow pass of the tenth tick
    EXPECT_EQ(elwen.Objet_NombreType(kArc), 1);
    EXPECT_DOUBLE_EQ(elwen.Definir_Argent(), 250);
    const Tenue apresAldric = Tenue::De(aldric, d.P());
    EXPECT_EQ(apresAldric.objets, avantAldric.objets);
    EXPECT_DOUBLE_EQ(apresAldric.argent, avantAldric.argent);
}

// A new world puts every character into its fief's castle: the castle it stands in is that one, not
// the one of the fief it was made in before the generator gave it its own.
TEST(Departs, ANewWorldsCharactersStandInTheirOwnFiefsCastle) {
    Depart d;
    d.NouveauMonde(0, {3, 3, 3});
    d.Roster({"Aldric"});
    d.Preparer();
    int fiefs = 0;
    for (const auto& c : d.Etat().Persos) {
        SCOPED_TRACE(c.Numero);
        EXPECT_TRUE(c.DansSonChateau);
        EXPECT_EQ(c.IndiceChateau, c.NumeroFief);
        fiefs |= 1 << c.NumeroFief;
    }
    EXPECT_EQ(fiefs, 7) << "three fiefs peopled";
}

// The squad's count is who follows its leader now: the scenario's lines make Aldric's slot the leader
// of slots 2 to 6, the second roster character takes slot 2 and follows nobody, so four soldiers
// follow; once the second roster character and the four have died, none does (the counter once read
// 1 there, the slot taken out of the squad still counted). By hand from the scenario file.
TEST(Departs, ASquadCountsTheSoldiersThatFollowItsLeaderOnceTheRosterTookASlotOutOfIt) {
    Depart d;
    ASSERT_NO_FATAL_FAILURE(d.NecropoleAldricElwen());
    auto& e = d.Etat();
    ClsJeuPerso& aldric = e.Persos(0);
    ClsJeuPerso& elwen = e.Persos(1);
    ASSERT_EQ(elwen.Nom, "Elwen");
    EXPECT_EQ(aldric.NombreSoldats, 4);
    EXPECT_EQ(elwen.NombreSoldats, 0);
    elwen.Vivant(false);
    EXPECT_EQ(aldric.NombreSoldats, 4);
    for (int32_t k = 2; k <= 5; ++k) {
        e.Persos(k).Vivant(false);
        EXPECT_EQ(aldric.NombreSoldats, 5 - k) << "after soldier " << k;
    }
    // A soldier raised again counts again.
    e.Persos(3).Vivant(true);
    EXPECT_EQ(aldric.NombreSoldats, 1);
}

// The second roster character, in a squad soldier's slot and following nobody, is one of its fief's
// citizens: with the player's castle razed, her death is no defeat while Aldric stands (neither the
// rules' defeat nor the script's "your castle fell and you too"); his death then is. By hand from the
// scenario file: fief 1 holds character 1 and its five soldiers, 2 to 6; Elwen takes slot 2, so the
// fief counts two citizens.
TEST(Departs, TheNecropolisIsLostOnlyWhenEveryCitizenOfThePlayersFiefHasFallen) {
    Depart d;
    ASSERT_NO_FATAL_FAILURE(d.NecropoleAldricElwen());
    auto& e = d.Etat();
    ASSERT_EQ(e.Persos(1).Nom, "Elwen");
    ASSERT_EQ(e.NumeroPersoJoueur, 0);
    EXPECT_EQ(e.Fiefs(0).NombreCitoyens, 2);
    EXPECT_EQ(e.Fiefs(0).NombreMorts, 0);
    e.VictoiresJoueurs.assign(1, false);
    e.DefaitesJoueurs.assign(1, false);
    essai::FinsDePartie fins(e);
    SimulationTest sim(e);
    sim.AuTick(5, [](EtatJeu& x) { x.Chateaux(0).Definir_Vie(0); });
    sim.AuTick(10, [](EtatJeu& x) { x.Persos(1).Vivant(false); });
    sim.Executer(40);
    EXPECT_FALSE(ModScenario::Script_Arrete()) << ModScenario::Erreur_Script();
    EXPECT_FALSE(e.DefaitesJoueurs[0]) << "Aldric stands";
    EXPECT_EQ(e.Fiefs(0).NombreMorts, 1);
    sim.AuTick(45, [](EtatJeu& x) { x.Persos(0).Vivant(false); });
    sim.Executer(20);
    EXPECT_TRUE(e.DefaitesJoueurs[0]);
    ModScenario::Effacer_Script();
}

// The whole table of starts. Each case builds its start and gives the rule of each character.
struct CasDepart {
    const char* nom;
    std::function<void(Depart&)> preparer;
    // The rule of character c once built.
    std::function<Regle(Depart&, const ClsJeuPerso&)> regle;
    std::function<void(Depart&)> apres = {};
    // What the game does once built, before the count.
    std::function<void(Depart&)> jouer = {};
    // The test folder's own data.
    std::function<void(DossierTest&)> dossier = {};
};

// A rule that is exactly what the character held.
Regle Exactement(const Tenue& t) {
    Regle r;
    r.objets = t.objets;
    r.minimum = r.maximum = t.ressources;
    r.argentMin = r.argentMax = t.argent;
    return r;
}

TEST(Departs, EveryStartGivesEachCharacterWhatItsRuleGives) {
    const auto kit = [](Depart& d, const ClsJeuPerso& c) { return ParLeKit(c.Race, d.P().NombreRessources); };
    std::vector<CasDepart> cas;
    for (const Preset& preset : kPresets) {
        cas.push_back({"new world, preset", [preset](Depart& d) {
                           d.NouveauMonde(preset.indice);
                           d.Roster({"Aldric", "Elwen"});
                       },
                       [preset](Depart& d, const ClsJeuPerso& c) {
                           return ParLePreset(c.Race, d.P().NombreRessources, preset.quantite, preset.argent);
                       }});
    }
    cas.push_back({"new world on an imported map",
                   [](Depart& d) {
                       d.NouveauMonde(0);
                       d.Roster({"Aldric", "Elwen"});
                       d.Etat().Cartes = std::make_unique<ClsJeuCartes>(d.Etat().FichierIni->Chemin);
                       d.Choix().CarteChargee = true;
                       d.Choix().NomCarte = "Vallee";
                   },
                   [](Depart& d, const ClsJeuPerso& c) { return ParLePreset(c.Race, d.P().NombreRessources, 10, 300); }});
    cas.push_back({"two players on one screen",
                   [](Depart& d) {
                       d.NouveauMonde(0);
                       d.Roster({"Aldric", "Elwen"});
                       d.Choix().DeuxJoueurs = true;
                       d.Choix().NomsJoueurs = {"Elwen", "Aldric"};
                   },
                   [](Depart& d, const ClsJeuPerso& c) { return ParLePreset(c.Race, d.P().NombreRessources, 10, 300); }});
    cas.push_back({"battlefield",
                   [](Depart& d) {
                       d.Bataille(4, 4);
                       d.Roster({"Aldric", "Elwen"});
                   },
                   kit});
    cas.push_back({"battlefield, the first army equipped with an iron helmet made to spend wood",
                   [](Depart& d) {
                       d.Bataille(4, 4);
                       d.Roster({"Aldric", "Elwen"});
                       d.Choix().EquipementArmees = {true, false};
                       d.Choix().ObjetsArmees[0] = {"Casque de fer"};
                   },
                   [](Depart& d, const ClsJeuPerso& c) {
                       // The chosen object, and a full load of the wood it spends.
                       Regle r = ParLeKit(c.Race, d.P().NombreRessources);
                       if (c.NumeroFief == 0) {
                           ++r.objets[kCasque];
                           r.minimum[kBois] = r.maximum[kBois] = kPortee;
                       }
                       return r;
                   },
                   {},
                   {},
                   [](DossierTest& dossier) {
                       std::string t = dossier.Lire("Donnees/Parametres_Objets.ini");
                       const auto pos = t.find("Nom=Casque de fer\n");
                       ASSERT_NE(pos, std::string::npos);
                       t.insert(pos, "PerteRessourceIndice=1\nPerteRessourceQuantite=1\n");
                       dossier.Ecrire("Donnees/Parametres_Objets.ini", t);
                   }});
    cas.push_back({"campaign step 1: the village",
                   [](Depart& d) {
                       d.Choix().ModePartie = "Campagnes";
                       d.Etat().Jeu->Campagne = true;
                       d.Choix().NomCampagne = "La Marche du Nord";
                       d.Choix().ScenarioCampagne = "1 - Le village";
                       d.Choix().NomPersoCourant = "Aldric";
                   },
                   [](Depart& d, const ClsJeuPerso& c) {
                       Regle r = ParLeKit(c.Race, d.P().NombreRessources);
                       if (c.Numero >= 1 && c.Numero <= 5) {
                           // perso(2-6): ressource=0,30 adds up to 30 of each building or edible
                           // resource, argent=60,20 gives 60 coins less up to a fifth.
                           for (const int32_t k : {kBois, kPierre, kNourriture})
                               r.maximum[static_cast<size_t>(k)] = std::min(r.minimum[static_cast<size_t>(k)] + 30, kPortee);
                           r.argentMin = 48;
                           r.argentMax = 60;
                       }
                       // maison(2)_type=bucheron, maison(3)_type=cueilleur: characters 1 and 2 paid
                       // for their house, 20 coins and 10 wood, 15 coins and 8 wood.
                       const struct {
                           int32_t numero;
                           double argent, bois;
                       } maisons[] = {{1, 20, 10}, {2, 15, 8}};
                       for (const auto& m : maisons) {
                           if (c.Numero != m.numero) continue;
                           r.argentMin -= m.argent;
                           r.argentMax -= m.argent;
                           r.minimum[kBois] = std::max(0.0, r.minimum[kBois] - m.bois);
                           r.maximum[kBois] = std::max(0.0, r.maximum[kBois] - m.bois);
                       }
                       return r;
                   }});
    cas.push_back({"campaign step 2: the forest (three rations for the player)",
                   [](Depart& d) {
                       d.Choix().ModePartie = "Campagnes";
                       d.Etat().Jeu->Campagne = true;
                       d.Choix().NomCampagne = "La Marche du Nord";
                       d.Choix().ScenarioCampagne = "2 - La foret";
                       d.Choix().NomPersoCourant = "Elwen";
                   },
                   [](Depart& d, const ClsJeuPerso& c) {
                       Regle r = ParLeKit(c.Race, d.P().NombreRessources);
                       if (c.Numero == 0) r.objets[kRation] += 3;  // perso(1)_objet=7,3
                       return r;
                   }});
    cas.push_back({"scenario with a squad led by the player (two roster characters)",
                   [](Depart& d) {
                       d.Scenario("Siege de la necropole");
                       d.Roster({"Aldric", "Elwen"});
                   },
                   kit});
    cas.push_back({"scenario giving the player coins",
                   [](Depart& d) {
                       d.Scenario("Ile aux tresors");
                       d.Roster({"Aldric"});
                   },
                   [](Depart& d, const ClsJeuPerso& c) {
                       return ParLeKit(c.Race, d.P().NombreRessources, c.Numero == 0 ? 50 : 0);  // perso(1)_argent=50
                   }});
    cas.push_back({"confrontation server",
                   [](Depart& d) {
                       d.liens->carte = true;
                       d.Choix().NombreFiefs = 2;
                       d.Choix().PremiereCarte = "Vallee";
                       d.Choix().NomPersoCourant = "Aldric";
                       d.Etat().Jeu->Definir_Regle(3, 1);
                       d.reseau = std::make_unique<ReseauEssai>(d.Etat());
                       (*d.reseau)->Connecte = true;
                       (*d.reseau)->Serveur = true;
                   },
                   kit,
                   [](Depart& d) {
                       d.Etat().Jeu->Definir_Regle(3, 0);
                       d.reseau.reset();
                   }});
    cas.push_back({"saved world, loaded with its two roster characters",
                   [](Depart& d) {
                       ModSAVMonde::Definir_Liens(std::make_unique<HeureMondeFixe>());
                       ModSAVMonde::Charger_Parametres();
                       d.NouveauMonde(1);
                       d.Roster({"Aldric", "Elwen"});
                       d.Preparer();
                       // What the characters made of their goods meanwhile.
                       auto& e = d.Etat();
                       e.Persos(0).Definir_ressources(kBois, 3);
                       e.Persos(0).Objet_Ajouter_Inventaire(kCasque, *e.Parametres, false);
                       e.Persos(1).Objet_Inventaire_Vider_Tout();
                       e.Persos(1).Objet_Equipes_Vider_Tout();
                       e.Persos(2).Definir_Argent(7);
                       for (const auto& c : e.Persos) d.avant.push_back(Tenue::De(c, d.P()));
                       ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Departs"));
                       d.Choix() = ParametresPartie{};
                       d.Choix().ModePartie = "ChargerMonde";
                       d.Choix().FichierMonde = "Departs.sav";
                       d.Roster({"Aldric", "Elwen"});
                   },
                   [](Depart& d, const ClsJeuPerso& c) { return Exactement(d.avant.at(static_cast<size_t>(c.Numero))); }});
    cas.push_back({"a scenario's lines change two characters' race, one after its resource line",
                   [](Depart& d) {
                       d.Scenario("Essai");
                       d.Roster({"Aldric"});
                   },
                   [](Depart& d, const ClsJeuPerso& c) {
                       // perso(2)_race=3: a dwarf; perso(3) a human, then 7 wood, then an elf.
                       Regle r = ParLeKit(c.Race, d.P().NombreRessources, c.Numero == 0 ? 50 : 0);
                       if (c.Numero == 1) {
                           EXPECT_EQ(c.Race, 2);
                       }
                       if (c.Numero == 2) {
                           EXPECT_EQ(c.Race, 1);
                           r.minimum[kBois] = r.maximum[kBois] = 7;  // the scenario's own amount
                       }
                       return r;
                   },
                   {},
                   {},
                   [](DossierTest& dossier) {
                       const std::string source = "Sauvegardes/Scenarios/Francais/Ile aux tresors";
                       const std::string essai = "Sauvegardes/Scenarios/Francais/Essai";
                       dossier.Ecrire(essai + ".snr", dossier.Lire(source + ".snr") +
                                                          "perso(2)_race=3\nperso(3)_race=1\nperso(3)_ressource=1,7\nperso(3)_race=2\n");
                       dossier.Ecrire(essai + ".scr", dossier.Lire(source + ".scr"));
                       dossier.Ecrire(essai + ".txt", dossier.Lire(source + ".txt"));
                   }});
    cas.push_back({"a summon from a new world's roster character (a clay golem: no kit)",
                   [](Depart& d) {
                       d.NouveauMonde(0);
                       d.Roster({"Aldric"});
                   },
                   [](Depart& d, const ClsJeuPerso& c) {
                       Regle r = ParLePreset(c.Race, d.P().NombreRessources, 10, 300);
                       if (c.Numero == 0) ++r.objets[kStatuetteGolem];
                       if (c.NumeroChef == 0) {
                           EXPECT_EQ(c.Race, 15);
                           r = ParLeKit(c.Race, d.P().NombreRessources);
                       }
                       return r;
                   },
                   {},
                   [](Depart& d) {
                       auto& e = d.Etat();
                       ClsJeuPerso& aldric = e.Persos(0);
                       aldric.Objet_Inventaire_Charger(aldric.Nombre_Objets_Inventaire() - 1, kStatuetteGolem, *e.Parametres);
                       aldric.Magie = 50;
                       aldric.Action = 0;
                       const int32_t avant = e.Persos.Nombre();
                       ModCommandes::Commande_Objet_Equiper(0, static_cast<int16_t>(aldric.Nombre_Objets_Inventaire() - 1), true);
                       SimulationTest sim(e);
                       sim.PassesLentes = false;
                       for (int k = 0; k < 50 && e.Persos.Nombre() == avant; ++k) sim.Tick();
                       ASSERT_EQ(e.Persos.Nombre(), avant + 1);
                   }});
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Depart d(c.dossier);
        c.preparer(d);
        d.Preparer();
        if (c.jouer) c.jouer(d);
        for (const auto& perso : d.Etat().Persos) Verifier(perso, c.regle(d, perso), d.P());
        if (c.apres) c.apres(d);
    }
}

}  // namespace departs
