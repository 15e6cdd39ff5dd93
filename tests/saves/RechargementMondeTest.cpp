// A saved world loaded again and again through the saved-games list's path, with the roster character
// that played it: every object, coin and resource stays where the world file put it, and a save right
// after each load writes the same bytes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "base/Erreurs.h"
#include "base/Horloge.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "config/ModMain.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/LiensPartie.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModSavPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"

namespace {

struct HeureDuRechargement : ModSAVMonde::LiensMonde {
    int16_t Heures() const override { return 9; }
    float Minutes() const override { return 30; }
    void Definir_Temps(int16_t, float) override {}
    std::string DossierCarte() const override { return {}; }
    void Definir_DossierCarte(const std::string&) override {}
};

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
        ModSAVMonde::Definir_Liens(std::make_unique<HeureDuRechargement>());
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

}  // namespace
