// A saved world loaded again and again through the saved-games list's path, with the roster character
// that played it: every object, coin and resource stays where the world file put it, and a save right
// after each load writes the same bytes.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "HeureMondeFixe.h"
#include "MondeTest.h"
#include "ReleveBiens.h"
#include "SimulationTest.h"
#include "base/Erreurs.h"
#include "base/Horloge.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/ModCommandes.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/LiensPartie.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"

namespace {

// The building of a game without a display: the character files are the test folder's own.
struct RechargementSansAffichage : ostra::LiensPartie {
    void Reinitialiser_Affichage() override {}
};

// The shipped data's objects (counted from 0) and resources used here.
constexpr int16_t kGourdin = 0, kArc = 1, kBouclier = 2, kRation = 6, kEpee = 8, kCasque = 10, kPotion = 18;
constexpr int32_t kBois = 0, kNourriture = 2;

// Every object, coin and resource of the world, by owner: each character's equipment and inventory
// (with stack counts), carried resources and money; each house's made objects, stock, inventory and
// money; each fief's (its castle's) resources and money; each pile's. Nothing is noted of what an
// owner has none of.
std::map<std::string, double> Biens(const EtatJeu& e, const ClsJeuParam& P) {
    std::map<std::string, double> b;
    const auto fin = [&b] {
        std::erase_if(b, [](const auto& v) { return v.second == 0; });
        return b;
    };
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& p = e.Persos(i);
        const std::string q = "perso " + std::to_string(i) + " ";
        for (int16_t s = 0; s < p.Nombre_Objets_Equipes(); ++s)
            if (p.Objet_Equipes_Actif(s)) b[q + "equipe " + std::to_string(p.Objet_Equipes_Type(s))] += 1;
        for (int16_t s = 0; s < p.Nombre_Objets_Inventaire(); ++s)
            if (p.Objet_Inventaire_Actif(s))
                b[q + "inventaire " + std::to_string(p.Objet_Inventaire_Type(s))] += p.Objet_Inventaire_Nombre(s);
        for (int32_t r = 0; r < P.NombreRessources; ++r) b[q + "ressource " + std::to_string(r)] = p.Definir_ressources(r);
        b[q + "argent"] = p.Definir_Argent();
    }
    for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) {
        const ClsJeuBatiment& m = e.Maisons(i);
        const std::string q = "maison " + std::to_string(i) + " ";
        for (int32_t k = 0; k <= m.Definir_Nombre_Stock_Objet(); ++k) b[q + "fabrique " + std::to_string(k)] = m.Stock_Objets(k);
        b[q + "stock"] = m.Definir_Stock();
        for (int32_t s = 0; s < m.Definir_Nombre_Objet_Inventaire(); ++s)
            if (m.Definir_ObjetsInventaire(s) >= 0) b[q + "inventaire " + std::to_string(m.Definir_ObjetsInventaire(s))] += 1;
        b[q + "argent"] = m.Argent;
    }
    for (int32_t f = 0; f < e.Fiefs.Nombre(); ++f) {
        const std::string q = "fief " + std::to_string(f) + " ";
        for (int32_t r = 0; r < P.NombreRessources; ++r) b[q + "ressource " + std::to_string(r)] = e.Fiefs(f).Definir_ressources(r);
        b[q + "argent"] = e.Fiefs(f).Argent;
    }
    for (int32_t t = 1; t <= e.Tresors.Count(); ++t) {
        const ClsJeuTresors& tas = e.Tresors(t);
        const std::string q = "tas " + std::to_string(t) + " ";
        for (int16_t k = 0; k < tas.Nombre_Objets(); ++k) b[q + "objet " + std::to_string(tas.Definir_Objet(k + 1))] += 1;
        for (int32_t r = 0; r < P.NombreRessources; ++r) b[q + "ressource " + std::to_string(r)] = tas.Definir_ressources(r);
        b[q + "argent"] = tas.Definir_Argent();
    }
    return fin();
}

// The first line where two world files part, for the failure's message.
std::string PremiereDifference(const std::string& a, const std::string& b) {
    size_t debut = 0, ligne = 1;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) {
            const auto fin = [&](const std::string& s) { return s.substr(debut, s.find('\n', debut) - debut); };
            return "line " + std::to_string(ligne) + ": «" + fin(a) + "» then «" + fin(b) + "»";
        }
        if (a[i] == '\n') {
            ++ligne;
            debut = i + 1;
        }
    }
    return a.size() == b.size() ? "none" : "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

// A world played by Aldric (the game's own character file, a human of team 1) in the first slot of
// fief 0, beside computer characters of three races, two houses and a pile, on the shipped rules.
class Rechargement : public ::testing::Test {
protected:
    Rechargement() : m(16, 12) {
        auto& e = m.Etat();
        e.LiensPartie = std::make_unique<RechargementSansAffichage>();
        ModSAVMonde::Definir_Liens(std::make_unique<HeureMondeFixe>());
        ModSAVMonde::Charger_Parametres();
        ModSavPerso::Charger_Parametres();
        ostra::Horloge::InjecterJour([] { return 46369; });
        const int32_t f0 = m.Fief(), f1 = m.Fief();
        joueur = m.PersoCree(0, 64, 64, f0);
        const int32_t elfe = m.PersoCree(1, 128, 64, f0);
        const int32_t nain = m.PersoCree(2, 192, 160, f1);
        const int32_t humain = m.PersoCree(0, 256, 160, f1);

        // The player's slot as the game's start left it: the character file read into it, bound to
        // the player, under the player's control.
        ClsJeuPerso& a = e.Persos(joueur);
        a.Joueur = 1;
        ModSavPerso::Charger_Perso("Aldric", a);
        a.ChoisirIA = true;
        a.ControleJoueur = true;
        e.NumeroPersoJoueur = joueur;
        e.NumerosPersosJoueurs.assign(1, joueur);

        // What the characters made of their goods: wood and food spent to nothing, stacks, equipment.
        auto& P = m.Parametres();
        a.Definir_ressources(kBois, 0);
        a.Definir_ressources(kNourriture, 0);
        a.Definir_Argent(123);
        for (int k = 0; k < 3; ++k) a.Objet_Ajouter_Inventaire(kRation, P, false);
        a.Objet_Ajouter_Inventaire(kCasque, P, true);
        e.Persos(elfe).Objet_Ajouter_Inventaire(kEpee, P, true);
        for (int k = 0; k < 4; ++k) e.Persos(elfe).Objet_Ajouter_Inventaire(kPotion, P, false);
        e.Persos(elfe).Definir_ressources(kNourriture, 7);
        e.Persos(elfe).Definir_Argent(40.5);
        e.Persos(nain).Objet_Ajouter_Inventaire(kBouclier, P, true);
        e.Persos(nain).Definir_ressources(kBois, 2);
        e.Persos(humain).Objet_Ajouter_Inventaire(kArc, P, false);
        e.Persos(humain).Definir_Argent(9);
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) e.Persos(i).Actualiser_Bonus();

        // A workshop with made objects, stock and kept objects, and another house with money.
        int16_t atelier = -1;
        for (int16_t t = 0; t < P.NombreTypeBatiments && atelier < 0; ++t)
            if (P.Batiment_NombreObjetsFabriques(t) > 0) atelier = t;
        EXPECT_GE(atelier, 0);
        ClsJeuBatiment& h = m.Maison(joueur, atelier, 320, 320);
        h.Construit = true;
        h.MaxStock = 50;
        h.Stock_Objets(0, 3);
        h.Definir_Stock(h.Definir_Stock() + 4);
        h.Argent = 75;
        h.Definir_ObjetsInventaire(0, kGourdin);
        h.Definir_ObjetsInventaire(1, kPotion);
        ClsJeuBatiment& h2 = m.Maison(nain, 0, 480, 320);
        h2.Construit = true;
        h2.Argent = 31;
        h2.Definir_ObjetsInventaire(0, kCasque);

        // The castles' stocks, and a pile on the ground.
        e.Fiefs(f0).Argent = 500;
        e.Fiefs(f0).Definir_ressources(kBois, 60);
        e.Fiefs(f1).Definir_ressources(kNourriture, 25);
        auto tas = std::make_unique<ClsJeuTresors>();
        tas->Init(P);
        tas->X = 200;
        tas->Y = 200;
        tas->Definir_Argent(17);
        tas->Definir_ressources(kBois, 3);
        tas->Ajouter_Objet(kGourdin, P);
        tas->Ajouter_Objet(kRation, P);
        e.Tresors.Add(std::move(tas));
    }
    ~Rechargement() override { ostra::Horloge::InjecterJour({}); }

    // The saved-games list's start: the saved world, with the characters chosen in the roster (the
    // first is the current one).
    void Charger(const std::string& fichier, const std::vector<std::string>& roster = {"Aldric"}) {
        auto& c = m.Etat().ParametresPartie;
        c.ModePartie = "ChargerMonde";
        c.FichierMonde = fichier;
        c.ListePersonnages = roster;
        c.PersonnagesChoisis.assign(roster.size(), true);
        c.NomPersoCourant = roster.front();
        ModMain::Preparer_Partie();
    }

    // Saves the world, then loads it five times, saving right after each load: every object, coin and
    // resource stays with its owner, and each save is the first one byte for byte.
    void CinqChargements(const std::vector<std::string>& roster = {"Aldric"}) {
        auto& e = m.Etat();
        const auto& P = m.Parametres();
        const auto avant = Biens(e, P);
        ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Royaume"));
        const std::string premier = Lire("Royaume.sav");
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE("load " + std::to_string(k));
            Charger("Royaume.sav", roster);
            ASSERT_EQ(e.FinPartie, 0);
            ASSERT_EQ(e.NumeroPersoJoueur, joueur);
            for (size_t r = 0; r < roster.size(); ++r) {
                EXPECT_EQ(e.Persos(joueur + static_cast<int32_t>(r)).Nom, roster[r]);
                EXPECT_EQ(e.Persos(joueur + static_cast<int32_t>(r)).Joueur, 1);
            }
            EXPECT_EQ(Biens(e, P), avant);
            ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Royaume"));
            const std::string apres = Lire("Royaume.sav");
            EXPECT_TRUE(apres == premier) << PremiereDifference(premier, apres);
        }
        EXPECT_TRUE(dialogues.appels.empty());
    }
    std::string Lire(const std::string& fichier) const { return m.Dossier().Lire("Sauvegardes/Mondes/" + fichier); }

    MondeTest m;
    int32_t joueur = -1;
    ostra::DialogueEnregistreur& dialogues = NouveauxDialogues();

private:
    static ostra::DialogueEnregistreur& NouveauxDialogues() {
        auto d = std::make_unique<ostra::DialogueEnregistreur>();
        auto& r = *d;
        ostra::InstallerDialogue(std::move(d));
        return r;
    }
};

TEST_F(Rechargement, CinqChargementsNeDonnentNiNeRetirentRienEtResauventLesMemesOctets) { CinqChargements(); }

// Two players on one screen, Aldric and Elwen (an elf, team 1 too) in the first two slots of fief 0.
TEST_F(Rechargement, DeuxJoueursSurUnEcranGardentAussiLeursBiens) {
    auto& e = m.Etat();
    ClsJeuPerso& elwen = e.Persos(joueur + 1);
    elwen.Joueur = 1;
    ASSERT_TRUE(ModSavPerso::Charger_Perso("Elwen", elwen));
    elwen.ControleJoueur = true;
    elwen.Definir_ressources(kNourriture, 1);
    e.NumerosPersosJoueurs = {joueur, joueur + 1};
    auto& c = e.ParametresPartie;
    c.DeuxJoueurs = true;
    c.NomsJoueurs = {"Aldric", "Elwen"};
    CinqChargements({"Aldric", "Elwen"});
    EXPECT_EQ(e.NumerosPersosJoueurs, (std::vector<int32_t>{joueur, joueur + 1}));
}

// The fault players met: at each load the human got one more club, and the wood and food it had spent
// came back up to its race's starting 5 and 10.
TEST_F(Rechargement, LePersonnageDuJoueurNeRecoitPasDeNouveauLEquipementDeSaRace) {
    auto& e = m.Etat();
    const ClsJeuPerso& a0 = e.Persos(joueur);
    const int16_t gourdins = a0.Objet_NombreType(kGourdin);
    ASSERT_GE(gourdins, 1);
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Aldric"));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("load " + std::to_string(k));
        Charger("Aldric.sav");
        ASSERT_EQ(e.FinPartie, 0);
        const ClsJeuPerso& a = e.Persos(joueur);
        EXPECT_EQ(a.Objet_NombreType(kGourdin), gourdins);
        EXPECT_EQ(a.Definir_ressources(kBois), 0);
        EXPECT_EQ(a.Definir_ressources(kNourriture), 0);
        EXPECT_EQ(a.Definir_Argent(), 123);
        ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Aldric"));
    }
}

// A summoned creature gone for good hands what it carries to its leader, its race's kit ending with it
// (the creature is made as the summon makes it: race 0 first, then its own race). The world file keeps
// no note of which goods were its kit: a creature loaded alive, then gone for good, hands on exactly
// what one that never went through the file does. A wolf (race 4 by its file, starting food 4, no
// object) led by Aldric carries a club (race 0's kit by type), 6 wood, 9 food and 30 coins: Aldric
// receives the club, the 6 wood, 5 food and the 30 coins, in both cases.
class RechargementInvocation : public Rechargement, public ::testing::WithParamInterface<bool> {};

TEST_P(RechargementInvocation, UneInvocationChargeeRendLesMemesBiensQuUneInvocationJamaisSauvee) {
    constexpr int16_t kLoup = 4;
    {
        const bool charge = GetParam();
        auto& e = m.Etat();
        auto& P = m.Parametres();
        const int32_t loup = m.PersoCree(kLoup, 96, 96, e.Persos(joueur).NumeroFief);
        {
            ClsJeuPerso& c = e.Persos(loup);
            c.NumeroChef = joueur;
            ASSERT_EQ(c.Objet_NombreType(kGourdin), 0);
            ASSERT_EQ(c.Definir_ressources(kNourriture), 4);
            c.Objet_Ajouter_Inventaire(kGourdin, P, false);
            c.Definir_ressources(kBois, 6);
            c.Definir_ressources(kNourriture, 9);
            c.Definir_Argent(30);
        }
        if (charge) {
            ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Meute"));
            Charger("Meute.sav");
            ASSERT_EQ(e.FinPartie, 0);
            ASSERT_EQ(e.Persos(loup).NumeroChef, joueur);
        }
        const ClsJeuPerso& a = e.Persos(joueur);
        const int16_t gourdins = a.Objet_NombreType(kGourdin);
        const double bois = a.Definir_ressources(kBois), nourriture = a.Definir_ressources(kNourriture);
        const double argent = a.Definir_Argent();
        e.Persos(loup).Vivant(false);
        SimulationTest sim(e);
        sim.Executer(10);  // the slow pass of the tenth tick
        EXPECT_EQ(a.Objet_NombreType(kGourdin), gourdins + 1);
        EXPECT_DOUBLE_EQ(a.Definir_ressources(kBois), bois + 6);
        EXPECT_DOUBLE_EQ(a.Definir_ressources(kNourriture), nourriture + 5);
        EXPECT_DOUBLE_EQ(a.Definir_Argent(), argent + 30);
        const ClsJeuPerso& c = e.Persos(loup);
        EXPECT_EQ(c.Objet_NombreType(kGourdin), 0);
        EXPECT_EQ(c.Definir_ressources(kNourriture), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(JamaisSauveeOuChargee, RechargementInvocation, ::testing::Bool());

// ---- The roster's placement in a saved world.

// What happened to the players' characters between their world's save and its load.
struct CasPlacement {
    const char* nom;
    bool allies = false;        // the action bar's "attack your allies" (84) by Aldric before the save
    int16_t equipe = -1;        // the team the roster gave Aldric's file after the save (from 0), or none
    bool deuxJoueurs = false;   // Elwen (the elf's slot) is the second player's on the same screen
    bool elwenNonTenue = false; // Elwen plays on Aldric's side under the AI (not held at the save) and
                                // the roster moved her to team 2 after the save
    bool sansMarque = false;    // Aldric's slot not held at the save (his player had switched to another
                                // of its characters): the file marks it as a player's all the same
};
void PrintTo(const CasPlacement& c, std::ostream* os) { *os << c.nom; }

class PlacementRoster : public Rechargement, public ::testing::WithParamInterface<CasPlacement> {};

// Aldric (slot 0, team 1) saved with 123 coins, a helmet and his workshop (75 coins); the elf villager
// of slot 1 (team 1) with 40.5 coins and a sword. A load gives each player's character its own slot:
// the world's goods, teams and fiefs all read as they were saved. The roster used to put Aldric into
// the first computer character of his file's team: the elf's body after 84 (his team was his own) or
// the dwarf's after the roster moved him to team 2; his own slot and goods stayed to the computer.
TEST_P(PlacementRoster, UnMondeChargeRendAChaqueJoueurSonPropreEmplacement) {
    const CasPlacement& c = GetParam();
    auto& e = m.Etat();
    const int32_t elfe = joueur + 1;
    std::vector<std::string> roster = {"Aldric"};
    if (c.deuxJoueurs || c.elwenNonTenue) {
        ClsJeuPerso& elwen = e.Persos(elfe);
        elwen.Joueur = 1;
        ASSERT_TRUE(ModSavPerso::Charger_Perso("Elwen", elwen));
        elwen.ControleJoueur = c.deuxJoueurs;
        roster.push_back("Elwen");
    }
    if (c.deuxJoueurs) {
        e.NumerosPersosJoueurs = {joueur, elfe};
        e.ParametresPartie.DeuxJoueurs = true;
        e.ParametresPartie.NomsJoueurs = {"Aldric", "Elwen"};
    }
    if (c.sansMarque) e.Persos(joueur).ControleJoueur = false;
    if (c.allies) {
        ModCommandes::Commande_Attaquer_Allies(joueur);
        SimulationTest sim(e);
        sim.Executer(1);
        ASSERT_NE(e.Persos(joueur).NumeroEquipe, 1);
    }
    std::vector<int32_t> equipes;
    for (const auto& perso : e.Persos) equipes.push_back(perso.NumeroEquipe);
    const essai::ReleveBiens avant = essai::Relever_Biens(e);
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Royaume"));
    if (c.equipe >= 0) ModSavPerso::Ecrire_Equipe("Aldric", c.equipe);
    if (c.elwenNonTenue) ModSavPerso::Ecrire_Equipe("Elwen", 1);

    Charger("Royaume.sav", roster);
    ASSERT_EQ(e.FinPartie, 0);
    EXPECT_TRUE(dialogues.appels.empty());
    const ClsJeuPerso& a = e.Persos(joueur);
    EXPECT_EQ(a.Nom, "Aldric");
    EXPECT_EQ(a.Joueur, 1);
    EXPECT_TRUE(a.ControleJoueur);
    EXPECT_EQ(e.NumeroPersoJoueur, joueur);
    EXPECT_EQ(e.NumerosPersosJoueurs.front(), joueur);
    EXPECT_DOUBLE_EQ(a.Definir_Argent(), 123);
    EXPECT_EQ(a.Objet_NombreType(kCasque), 1);
    EXPECT_DOUBLE_EQ(e.Maisons(joueur).Argent, 75);
    const ClsJeuPerso& v = e.Persos(elfe);
    if (roster.size() == 2) {
        EXPECT_EQ(v.Nom, "Elwen");
        EXPECT_EQ(v.Joueur, 1);
        EXPECT_EQ(v.ControleJoueur, c.deuxJoueurs);
        if (c.deuxJoueurs) {
            EXPECT_EQ(e.NumerosPersosJoueurs, (std::vector<int32_t>{joueur, elfe}));
        }
    } else {
        EXPECT_NE(v.Nom, "Aldric");
        EXPECT_EQ(v.Joueur, 0);
        EXPECT_FALSE(v.ControleJoueur);
    }
    EXPECT_DOUBLE_EQ(v.Definir_Argent(), 40.5);
    EXPECT_EQ(v.Objet_NombreType(kEpee), 1);
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        EXPECT_EQ(e.Persos(i).NumeroEquipe, equipes[static_cast<size_t>(i)]) << "character " << i;
        if (i != joueur && i != elfe) {
            EXPECT_EQ(e.Persos(i).Joueur, 0) << "character " << i;
        }
    }
    const essai::ReleveBiens apres = essai::Relever_Biens(e);
    EXPECT_TRUE(apres == avant) << avant.Difference(apres);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PlacementRoster,
    ::testing::Values(CasPlacement{.nom = "Allies", .allies = true}, CasPlacement{.nom = "EquipeRoster", .equipe = 1},
                      CasPlacement{.nom = "AlliesPuisEquipeRoster", .allies = true, .equipe = 1},
                      CasPlacement{.nom = "DeuxJoueursAllies", .allies = true, .deuxJoueurs = true},
                      CasPlacement{.nom = "DeuxJoueursEquipeRoster", .equipe = 1, .deuxJoueurs = true},
                      CasPlacement{.nom = "SecondPersonnageNonTenu", .elwenNonTenue = true},
                      CasPlacement{.nom = "SansMarqueEquipeRoster", .equipe = 1, .sansMarque = true}),
    [](const ::testing::TestParamInfo<CasPlacement>& i) { return std::string(i.param.nom); });

// A character new to a saved world takes the first computer character of its team that is free: not
// a slot another player held at the save (Aldric's, with his goods), not a summoned creature gone for
// good (the elf, dead and led by Aldric: the next summon takes its slot). Elwen (team 1) comes into
// the human villager added last to fief 0, with that villager's goods; everything else stays.
TEST_F(Rechargement, UnNouveauPersonnageNePrendNiLaPlaceDUnJoueurNiCelleDUneInvocationPartie) {
    auto& e = m.Etat();
    const int32_t elfe = joueur + 1;
    e.Persos(elfe).NumeroChef = joueur;
    e.Persos(elfe).Vie = 0;
    const int32_t villageois = m.PersoCree(0, 96, 32, e.Persos(joueur).NumeroFief);
    e.Persos(villageois).Definir_Argent(12);
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Royaume"));
    const essai::ReleveBiens avant = essai::Relever_Biens(e);

    Charger("Royaume.sav", {"Elwen"});
    ASSERT_EQ(e.FinPartie, 0);
    EXPECT_TRUE(dialogues.appels.empty());
    EXPECT_EQ(e.NumeroPersoJoueur, villageois);
    EXPECT_EQ(e.Persos(villageois).Nom, "Elwen");
    EXPECT_EQ(e.Persos(villageois).Joueur, 1);
    EXPECT_EQ(e.Persos(joueur).Nom, "Aldric");
    EXPECT_EQ(e.Persos(joueur).Joueur, 0);
    EXPECT_EQ(e.Persos(elfe).Joueur, 0);
    EXPECT_EQ(e.Persos(elfe).NumeroChef, joueur);
    // The villager's goods are Elwen's now; no one else's moved (her life is her own share of her own
    // maximum).
    const essai::ReleveBiens apres = essai::Relever_Biens(e);
    ASSERT_EQ(apres.noms, avant.noms);
    const std::string sienne = "Persos(" + std::to_string(villageois) + ").Vie";
    for (size_t k = 0; k < avant.noms.size(); ++k)
        if (avant.noms[k] != sienne) {
            EXPECT_EQ(apres.valeurs[k], avant.valeurs[k]) << avant.noms[k];
        }
    EXPECT_DOUBLE_EQ(e.Persos(villageois).Definir_Argent(), 12);
}

// Every stored index and count a later order, goal, window or load reads, after the hardest change a
// save and load meets: Aldric turned on his allies (84, a team of his own: the lowest, being character 0) and
// the roster moved him to team 2 before the load. Before the save: Aldric stands in his own castle,
// holds the emperor title of fief 0 and leads a wolf; the elf villager is a customer in Aldric's
// workshop, aiming at him; the dwarf is in its own house; the human aims at a deposit and the pile.
// Each value is what it names now, worked by hand from that scene.
TEST_F(Rechargement, ApresUnChargementChaqueIndiceNommeCeQuiEstVrai) {
    auto& e = m.Etat();
    const int32_t elfe = joueur + 1, nain = joueur + 2, humain = joueur + 3;
    const int32_t loup = m.PersoCree(4, 96, 96, 0);
    const int32_t gisement = m.Gisement(0, 400, 400);
    ModCommandes::Commande_Attaquer_Allies(joueur);
    {
        SimulationTest sim(e);
        sim.Executer(1);
    }
    ClsJeuPerso& a = e.Persos(joueur);
    const int32_t seul = std::numeric_limits<int32_t>::min();
    ASSERT_EQ(joueur, 0);
    ASSERT_EQ(a.NumeroEquipe, seul);
    e.Persos(loup).NumeroChef = joueur;
    e.Persos(loup).NumeroEquipe = a.NumeroEquipe;
    a.NombreSoldats = 1;
    a.DansUnChateau = a.DansSonChateau = true;
    a.IndiceChateau = 0;
    a.Empereur = true;
    e.Fiefs(0).Empereur = joueur;
    ClsJeuPerso& el = e.Persos(elfe);
    el.DansUneMaison = true;
    el.IndiceMaison = joueur;
    el.IndicePerso = joueur;
    ClsJeuPerso& na = e.Persos(nain);
    na.DansUneMaison = na.DansSaMaison = true;
    na.IndiceMaison = nain;
    e.Persos(humain).IndiceRessource = gisement;
    e.Persos(humain).IndiceTresor = 1;
    for (const int32_t f : {0, 1}) {
        e.Fiefs(f).NombreCitoyens = 2;
        e.Fiefs(f).NombreMorts = 0;
    }
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Royaume"));
    ModSavPerso::Ecrire_Equipe("Aldric", 1);

    Charger("Royaume.sav");
    ASSERT_EQ(e.FinPartie, 0);
    ASSERT_EQ(e.Persos(joueur).Nom, "Aldric");  // house 0 is his, castle 0 his fief's
    const auto P = [&e](int32_t i) -> const ClsJeuPerso& { return e.Persos(i); };
    const struct {
        const char* nom;
        int64_t lu, attendu;
    } lignes[] = {
        {"local player 0's character", e.NumeroPersoJoueur, joueur},
        {"local player 0 in the list", e.NumerosPersosJoueurs.front(), joueur},
        {"Aldric's player", P(joueur).Joueur, 1},
        {"Aldric held", P(joueur).ControleJoueur, 1},
        {"Aldric's team (his own)", P(joueur).NumeroEquipe, seul},
        {"Aldric's fief", P(joueur).NumeroFief, 0},
        {"Aldric's leader", P(joueur).NumeroChef, -1},
        {"Aldric's soldiers", P(joueur).NombreSoldats, 1},
        {"Aldric the emperor", P(joueur).Empereur, 1},
        {"Aldric in a castle", P(joueur).DansUnChateau, 1},
        {"Aldric in his own castle", P(joueur).DansSonChateau, 1},
        {"the castle Aldric is in", P(joueur).IndiceChateau, 0},
        {"fief 0's emperor", e.Fiefs(0).Empereur, joueur},
        {"fief 0's team", e.Fiefs(0).NumeroEquipe, 1},
        {"fief 0's citizens", e.Fiefs(0).NombreCitoyens, 2},
        {"fief 0's dead", e.Fiefs(0).NombreMorts, 0},
        {"fief 1's team", e.Fiefs(1).NumeroEquipe, 2},
        {"fief 1's citizens", e.Fiefs(1).NombreCitoyens, 2},
        {"fief 1's dead", e.Fiefs(1).NombreMorts, 0},
        {"the wolf's leader", P(loup).NumeroChef, joueur},
        {"the wolf's team (Aldric's)", P(loup).NumeroEquipe, seul},
        {"the wolf's player", P(loup).Joueur, 0},
        {"the elf's player", P(elfe).Joueur, 0},
        {"the elf held", P(elfe).ControleJoueur, 0},
        {"the elf's team", P(elfe).NumeroEquipe, 1},
        {"the elf's fief", P(elfe).NumeroFief, 0},
        {"the elf in a house", P(elfe).DansUneMaison, 1},
        {"the house the elf is in", P(elfe).IndiceMaison, joueur},
        {"the character the elf aims at", P(elfe).IndicePerso, joueur},
        {"the dwarf's player", P(nain).Joueur, 0},
        {"the dwarf's team", P(nain).NumeroEquipe, 2},
        {"the dwarf's fief", P(nain).NumeroFief, 1},
        {"the dwarf in its own house", P(nain).DansSaMaison, 1},
        {"the house the dwarf is in", P(nain).IndiceMaison, nain},
        {"the human's player", P(humain).Joueur, 0},
        {"the deposit the human aims at", P(humain).IndiceRessource, gisement},
        {"the pile the human aims at", P(humain).IndiceTresor, 1},
    };
    for (const auto& l : lignes) EXPECT_EQ(l.lu, l.attendu) << l.nom;
}

// A squad's count after a load is who follows its leader alive: of Aldric's two wolves the second died
// before the save (its slot, still naming Aldric, waits in the world to be taken again), so the count
// is one, as the game kept it when the wolf died.
TEST_F(Rechargement, LeNombreDeSoldatsChargeNeCompteQueLesVivants) {
    auto& e = m.Etat();
    const int32_t fief = e.Persos(joueur).NumeroFief;
    const int32_t vivant = m.PersoCree(4, 96, 96, fief), mort = m.PersoCree(4, 128, 96, fief);
    for (const int32_t l : {vivant, mort}) e.Persos(l).NumeroChef = joueur;
    e.Persos(mort).Vivant(false);
    e.Persos(joueur).NombreSoldats = 1;
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Meute"));
    Charger("Meute.sav");
    ASSERT_EQ(e.FinPartie, 0);
    ASSERT_EQ(e.Persos(mort).NumeroChef, joueur);
    ASSERT_FALSE(e.Persos(mort).Vivant());
    EXPECT_EQ(e.Persos(joueur).NombreSoldats, 1);
}

// A fief's dead count, which decides whether a fief without its castle stands, is what its citizens
// are after a load: a roster character placed into a slot whose character was dead takes that one out
// of the count (and is counted as what it is itself). Fief 0 holds Aldric and the elf villager, fief 1
// the dwarf and the human. Aldric dead at the save comes back into his own slot, dead still; Elwen, new
// to the world (team 1 by her file), takes the elf villager's slot, dead at the save. By hand: fief 0
// keeps two citizens and one dead, fief 1 two citizens and none dead.
TEST_F(Rechargement, UnPersonnagePlaceDansUnEmplacementMortEnRetireLeMort) {
    struct Cas {
        const char* nom;
        int32_t mort;  // the slot of fief 0 dead at the save, from the player's
        std::vector<std::string> roster;
    };
    const std::vector<Cas> cas = {{"Aldric mort dans son emplacement", 0, {"Aldric"}},
                                  {"Elwen dans l'emplacement de l'elfe mort", 1, {"Aldric", "Elwen"}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto& e = m.Etat();
        // Each case from the same world: the living one's life back.
        for (const int32_t k : {joueur, joueur + 1}) e.Persos(k).Vie = e.Persos(k).Definir_MaxVie();
        e.Persos(joueur + c.mort).Vie = 0;
        ASSERT_FALSE(e.Persos(joueur + c.mort).Vivant());
        e.Fiefs(0).NombreCitoyens = 2;
        e.Fiefs(0).NombreMorts = 1;
        e.Fiefs(1).NombreCitoyens = 2;
        e.Fiefs(1).NombreMorts = 0;
        ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Royaume"));
        Charger("Royaume.sav", c.roster);
        ASSERT_EQ(e.FinPartie, 0);
        ASSERT_EQ(e.Persos(joueur + c.mort).Nom, c.roster.back());
        EXPECT_FALSE(e.Persos(joueur + c.mort).Vivant());
        EXPECT_EQ(e.Fiefs(0).NombreCitoyens, 2);
        EXPECT_EQ(e.Fiefs(0).NombreMorts, 1);
        EXPECT_EQ(e.Fiefs(1).NombreCitoyens, 2);
        EXPECT_EQ(e.Fiefs(1).NombreMorts, 0);
    }
}

// A new character's fief is the one of the slot it takes: where teams are not the fiefs' numbers (fief
// 0 of team 2, fief 1 of team 1), Elwen (team 1 by her file) takes the dwarf's slot of fief 1; the
// file's team, read as a fief, named fief 0 of the other team, whose counts she was not in and whose
// team a death (which turns a character back to its fief's team) would have given her.
TEST_F(Rechargement, UnNouveauPersonnageEstDuFiefDeSonEmplacement) {
    auto& e = m.Etat();
    const int32_t nain = joueur + 2;
    e.Fiefs(0).NumeroEquipe = 2;
    e.Fiefs(1).NumeroEquipe = 1;
    for (auto& perso : e.Persos) perso.NumeroEquipe = e.Fiefs(perso.NumeroFief).NumeroEquipe;
    for (const int32_t f : {0, 1}) e.Fiefs(f).NombreCitoyens = 2;
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Royaume"));

    Charger("Royaume.sav", {"Elwen"});
    ASSERT_EQ(e.FinPartie, 0);
    ASSERT_EQ(e.NumeroPersoJoueur, nain);
    const ClsJeuPerso& elwen = e.Persos(nain);
    EXPECT_EQ(elwen.Nom, "Elwen");
    EXPECT_EQ(elwen.NumeroFief, 1);
    EXPECT_EQ(elwen.NumeroEquipe, 1);
    EXPECT_EQ(e.Fiefs(elwen.NumeroFief).NumeroEquipe, elwen.NumeroEquipe);
    EXPECT_EQ(e.Fiefs(1).NombreCitoyens, 2);
    EXPECT_EQ(e.Fiefs(0).NombreCitoyens, 2);
}

// A name is no identity on a saved world's load. Aldric (slot 0, held) plays beside Elwen, his second
// roster character under the AI (slot 4, fief 0, 500 coins), the enemy fief's dwarf villager bears
// the name Elwen (slot 2, 7 coins) and its human villager the name Brunhild (slot 3, 9 coins), as
// villagers draw their names from the creation screen's lists. The world is saved, then loaded from
// the saved-games list with Aldric, Elwen and Brunhild, a character new to the world (team 1 by her
// file). Elwen comes back to her own slot with her 500 coins; Brunhild starts in a free computer
// character of her own team's fief (the elf villager, slot 1); the enemy villagers stay computer
// characters with their goods. The roster used to give Elwen the dwarf's body with its 7 coins and
// put Brunhild into the enemy fief, on the enemy team.
TEST_F(Rechargement, UnNomPorteParUnPersonnageDeLOrdinateurNEstPasUneIdentite) {
    auto& e = m.Etat();
    const int32_t elfe = joueur + 1, nain = joueur + 2, humain = joueur + 3;
    const int32_t fief = e.Persos(joueur).NumeroFief;
    const int32_t elwen = m.PersoCree(1, 96, 64, fief);
    {
        ClsJeuPerso& c = e.Persos(elwen);
        c.Joueur = 1;
        ASSERT_TRUE(ModSavPerso::Charger_Perso("Elwen", c));
        c.NumeroFief = fief;
        c.Definir_Argent(500);
    }
    e.Persos(nain).Nom = "Elwen";
    e.Persos(nain).Definir_Argent(7);
    e.Persos(humain).Nom = "Brunhild";
    ASSERT_EQ(e.Persos(humain).NumeroEquipe, 2);
    ASSERT_EQ(e.Persos(elfe).NumeroEquipe, 1);
    // Brunhild: an elf of team 1 (Equipe=0), as the creation screen writes her.
    e.Persos(elwen).Nom = "Brunhild";
    ASSERT_TRUE(ModSavPerso::Sauvegarder_Perso(e.Persos(elwen)));
    e.Persos(elwen).Nom = "Elwen";
    ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Royaume"));
    const essai::ReleveBiens avant = essai::Relever_Biens(e);

    Charger("Royaume.sav", {"Aldric", "Elwen", "Brunhild"});
    ASSERT_EQ(e.FinPartie, 0);
    EXPECT_TRUE(dialogues.appels.empty());
    EXPECT_EQ(e.NumeroPersoJoueur, joueur);
    EXPECT_EQ(e.Persos(joueur).Nom, "Aldric");
    EXPECT_DOUBLE_EQ(e.Persos(joueur).Definir_Argent(), 123);

    const ClsJeuPerso& w = e.Persos(elwen);
    EXPECT_EQ(w.Nom, "Elwen");
    EXPECT_EQ(w.Joueur, 1);
    EXPECT_FALSE(w.ControleJoueur);
    EXPECT_DOUBLE_EQ(w.Definir_Argent(), 500);
    EXPECT_EQ(w.NumeroFief, fief);

    const ClsJeuPerso& b = e.Persos(elfe);
    EXPECT_EQ(b.Nom, "Brunhild");
    EXPECT_EQ(b.Joueur, 1);
    EXPECT_EQ(b.NumeroEquipe, 1);
    EXPECT_EQ(b.NumeroFief, fief);
    EXPECT_EQ(e.Fiefs(b.NumeroFief).NumeroEquipe, 1);

    for (const int32_t v : {nain, humain}) {
        SCOPED_TRACE("enemy villager " + std::to_string(v));
        EXPECT_EQ(e.Persos(v).Joueur, 0);
        EXPECT_EQ(e.Persos(v).NumeroEquipe, 2);
    }
    EXPECT_EQ(e.Persos(nain).Nom, "Elwen");
    EXPECT_DOUBLE_EQ(e.Persos(nain).Definir_Argent(), 7);
    EXPECT_EQ(e.Persos(humain).Nom, "Brunhild");
    EXPECT_DOUBLE_EQ(e.Persos(humain).Definir_Argent(), 9);

    // Nothing but the elf villager's life (now Brunhild's share of her own maximum) moved.
    const essai::ReleveBiens apres = essai::Relever_Biens(e);
    ASSERT_EQ(apres.noms, avant.noms);
    const std::string sienne = "Persos(" + std::to_string(elfe) + ").Vie";
    for (size_t k = 0; k < avant.noms.size(); ++k)
        if (avant.noms[k] != sienne) {
            EXPECT_EQ(apres.valeurs[k], avant.valeurs[k]) << avant.noms[k];
        }
}

}  // namespace
