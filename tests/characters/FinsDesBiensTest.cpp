// Every way a building or a character ends, driven as the game drives it (the logic ticks' blows and
// creature modes, the command queue, secession), with everything a player could still reach counted
// before and after: each object, coin and resource goes where the rules send it or into a pile, and
// what the rules destroy (objects broken in a pillage, the kit a creature was summoned with) is
// exactly what goes. A fire takes its shares into the pile and leaves the rest in the ruin, whose
// owner has it back by pulling the ruin down or laying the house again. A summoned creature gone for
// good hands what it carries to its leader, or to a pile where it lies, at the next slow pass or when
// its slot is taken again. Rules values used (default data): woodcutter (type 0) 64 × 64, a shop of
// resource 0, price 20 money and 10 of resource 0; inn (type 8) a workshop making objects 6 and 7;
// object 1 the club; object 24 the golem statuette (magic 20, a cap of one golem of race 15, which
// these tests arm with a club, object 0).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <functional>
#include <string>
#include <vector>

#include "AreneCombat.h"
#include "BiensMonde.h"
#include "SimulationTest.h"
#include "ai/ModIA.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCombat.h"
#include "engine/ModCommandes.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuTresors.h"

namespace {

using namespace arene;

constexpr int16_t kBucheronFins = 0;
constexpr int16_t kAubergeFins = 8;
constexpr int16_t kArcFins = 1;  // the bow, by its memory number
constexpr int16_t kStatuetteGolem = 24;
constexpr int16_t kKitGolem = 0;  // the club, by its memory number

// The golem is summoned with a club, a kit that ends with it.
void GolemArme(DossierTest& d) {
    SansTombe(d);
    std::string races = d.Lire("Donnees/Parametres_Races.ini");
    const auto pos = races.find("[Race_16]\n");
    ASSERT_NE(pos, std::string::npos);
    races.insert(pos + 10, "NombreEquipement=1\nEquipement(1)=1\n");
    d.Ecrire("Donnees/Parametres_Races.ini", races);
}

struct Fins : Arene {
    Fins() : Arene(GolemArme) {}
    ClsJeuBatiment& Maison(const ClsJeuPerso& proprietaire, int16_t type, int32_t x, int32_t y, int32_t maxVie, double vie) {
        auto& maison = m.Maison(proprietaire.Numero, type, x, y);
        maison.MaxVie = maxVie;
        maison.Vie = vie;
        maison.MaxStock = 100;
        return maison;
    }
    // Runs logic ticks (no slow pass: nobody eats or earns meanwhile) until `fini` holds, 200 at most.
    void Jusqua(const std::function<bool()>& fini) {
        SimulationTest sim(m.Etat());
        sim.PassesLentes = false;
        for (int k = 0; k < 200 && !fini(); ++k) sim.Tick();
        ASSERT_TRUE(fini());
    }
    // A house burned by an enemy striker standing at its door, through the ticks' blows; `niveaux`
    // is the striker's special skill 1 in starting levels (a blow's damage scales with it).
    void Bruler(ClsJeuBatiment& maison, int16_t niveaux = 1) {
        auto& s = Nouveau(g, maison.PositionX, maison.PositionY);
        s.Definir_Niveau_CompetenceSpeciales(1, static_cast<int16_t>(niveaux * P().PersosNiveauSpecialesDepart));
        s.Attaque = 300;
        s.Attaquer_Maison(maison.Numero);
        Jusqua([&] { return !maison.Visible(); });
        s.Arreter();
    }
    // Ten ticks, the slow pass of the tenth among them.
    void PasseLente() {
        SimulationTest sim(m.Etat());
        sim.Executer(10);
    }
    // A summoned creature of `chef` (natural soldiers are summoned creatures in this game).
    ClsJeuPerso& Soldat(ClsJeuPerso& chef, int32_t x, int32_t y) {
        auto& c = Nouveau(f, x, y);
        c.NumeroChef = chef.Numero;
        ++chef.NombreSoldats;
        return c;
    }
    void Remplir(ClsJeuPerso& p, int16_t type) {
        for (int16_t i = 0; i < p.Nombre_Objets_Inventaire(); ++i) p.Objet_Inventaire_Charger(i, type, P());
    }
    BiensMonde Biens() { return BiensMonde::Compter(m.Etat()); }
    // The world laid: the count before the ending.
    void Avant() {
        avant = Biens();
        compte = true;
    }
    BiensMonde avant;
    bool compte = false;
    // A change: money, resources from 0 on (those not given do not change), objects by type.
    static BiensMonde Ecart(double argent, std::vector<double> ressources, std::map<int16_t, int32_t> objets = {}) {
        BiensMonde d;
        d.argent = argent;
        d.ressources = std::move(ressources);
        d.objets = std::move(objets);
        return d;
    }
    // Nothing lies out of reach: a ruin whose owner will never pull it down nor lay it again (a dead
    // summoned creature) is empty.
    void AucuneRuinePleine() {
        auto& e = m.Etat();
        for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) {
            const auto& b = e.Maisons(i);
            if (b.Visible() || !e.Persos.Contient(i) || !(e.Persos(i).Invocation() && !e.Persos(i).Vivant())) continue;
            EXPECT_EQ(b.Argent, 0) << "ruin " << i;
            EXPECT_EQ(b.Definir_Stock(), 0) << "ruin " << i;
            EXPECT_EQ(b.Definir_Nombre_Objets_Deposes(), 0) << "ruin " << i;
        }
    }
    // A summoned creature gone for good (dead, its house fallen) carries nothing any more.
    void AucuneInvocationChargee() {
        auto& e = m.Etat();
        const auto& p = P();
        for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
            const auto& c = e.Persos(i);
            if (!c.Invocation() || c.Vivant() || (e.Maisons.Contient(i) && e.Maisons(i).Visible())) continue;
            EXPECT_EQ(c.Definir_Argent(), 0) << "creature " << i;
            for (int32_t r = 0; r < p.NombreRessources; ++r) EXPECT_EQ(c.Definir_ressources(r), 0) << "creature " << i << ", resource " << r;
            EXPECT_EQ(c.ObjetSelectionne, -1) << "creature " << i;
            for (int16_t k = 0; k < c.Nombre_Objets_Inventaire(); ++k) EXPECT_FALSE(c.Objet_Inventaire_Actif(k)) << "creature " << i;
            for (int16_t k = 0; k < c.Nombre_Objets_Equipes(); ++k) EXPECT_FALSE(c.Objet_Equipes_Actif(k)) << "creature " << i;
        }
    }
};

void Egaux(const BiensMonde& attendu, const BiensMonde& vu) {
    EXPECT_NEAR(vu.argent, attendu.argent, 1e-6) << "seen: " << vu << "\nexpected: " << attendu;
    ASSERT_EQ(vu.ressources.size(), attendu.ressources.size());
    for (size_t r = 0; r < vu.ressources.size(); ++r)
        EXPECT_NEAR(vu.ressources[r], attendu.ressources[r], 1e-6) << "resource " << r << "\nseen: " << vu << "\nexpected: " << attendu;
    EXPECT_EQ(vu.objets, attendu.objets) << "seen: " << vu << "\nexpected: " << attendu;
}

TEST(EndingsOfBelongings, EachEndingSendsEverythingWhereTheRulesSayOrIntoAPile) {
    struct Cas {
        const char* nom;
        // Sets the world up, runs the ending and answers the change the rules make to what can be
        // reached (what they destroy, what they pay back), worked out by hand.
        std::function<BiensMonde(Fins&)> jouer;
    };
    const std::vector<Cas> table = {
        {"a shop with deposited objects burned by an enemy: half its money and stock and every deposit "
         "lie in the pile, the rest in the ruin",
         [](Fins& t) {
             auto& o = t.Nouveau(t.f, 600, 600);
             auto& maison = t.Maison(o, kBucheronFins, 300, 300, 500, 10);
             maison.Argent = 100;
             maison.Definir_Stock(40);
             maison.Definir_ObjetsInventaire(0, kArcFins);
             maison.Definir_ObjetsInventaire(1, kRagout);
             maison.Definir_ObjetsInventaire(3, kArcFins);
             t.Avant();
             t.Bruler(maison);
             EXPECT_DOUBLE_EQ(maison.Argent, 50);
             EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 20);
             EXPECT_EQ(maison.Definir_Nombre_Objets_Deposes(), 0);
             return Fins::Ecart(0, {0});
         }},
        {"a workshop burned, every made object drawn for the pile",
         [](Fins& t) {
             t.m.Etat().ReglagesCombat->CoefPillageObjetsMaison = 1;
             auto& o = t.Nouveau(t.f, 600, 600);
             auto& maison = t.Maison(o, kAubergeFins, 300, 300, 400, 10);
             maison.Stock_Objets(0, 3);
             maison.Stock_Objets(1, 2);
             maison.Definir_ObjetsInventaire(2, kCouronne);
             t.Avant();
             t.Bruler(maison);
             return Fins::Ecart(0, {0});
         }},
        {"a workshop burned, no made object drawn: they stay in the ruin, the deposits lie in the pile",
         [](Fins& t) {
             t.m.Etat().ReglagesCombat->CoefPillageObjetsMaison = 0;
             auto& o = t.Nouveau(t.f, 600, 600);
             auto& maison = t.Maison(o, kAubergeFins, 300, 300, 400, 10);
             maison.Stock_Objets(0, 3);
             maison.Stock_Objets(1, 2);
             maison.Definir_ObjetsInventaire(2, kCouronne);
             t.Avant();
             t.Bruler(maison);
             EXPECT_DOUBLE_EQ(maison.Stock_Objets(0), 3);
             EXPECT_DOUBLE_EQ(maison.Stock_Objets(1), 2);
             return Fins::Ecart(0, {0});
         }},
        {"a house demolished by its owner at the door, inventory full: half the price back, the rest to "
         "the owner or the pile",
         [](Fins& t) {
             auto& o = t.Nouveau(t.f, 300, 300);
             t.Remplir(o, kCouronne);
             o.Definir_MaxRessources(0, 20);
             auto& maison = t.Maison(o, kBucheronFins, 300, 300, 200, 200);
             maison.Argent = 100;
             maison.Definir_Stock(40);
             maison.Definir_ObjetsInventaire(0, kRagout);
             t.Avant();
             ModCommandes::Commande_Demolir(o.Numero);
             ModCommandes::Executer_Commandes();
             EXPECT_FALSE(maison.Visible());
             return Fins::Ecart(10, {5});
         }},
        {"a house demolished by its owner far from it: everything in its own pile",
         [](Fins& t) {
             auto& o = t.Nouveau(t.f, 900, 900);
             auto& maison = t.Maison(o, kAubergeFins, 300, 300, 400, 200);
             maison.Argent = 70;
             maison.Stock_Objets(0, 2);
             maison.Definir_ObjetsInventaire(4, kArcFins);
             t.Avant();
             ModCommandes::Commande_Demolir(o.Numero);
             ModCommandes::Executer_Commandes();
             return Fins::Ecart(15, {2.5, 2.5, 0, 0, 0, 2.5});  // a quarter of the inn's price: half of it at half life
         }},
        {"an unfinished house laid again elsewhere by its owner's order: the new one is paid for, what the "
         "old one held goes back to the owner or into a pile",
         [](Fins& t) {
             auto& o = t.Nouveau(t.f, 300, 300);
             o.Definir_Argent(100);
             o.Definir_ressources(0, 50);
             t.Remplir(o, kCouronne);
             auto& maison = t.Maison(o, kBucheronFins, 300, 300, 500, 100);
             maison.Construit = false;
             maison.Argent = 30;
             maison.Definir_ObjetsInventaire(1, kRagout);
             t.Avant();
             ModCommandes::Commande_Creer_Maison(o.Numero, 700, 300, kBucheronFins);
             ModCommandes::Executer_Commandes();
             EXPECT_EQ(maison.PositionX, 700);
             return Fins::Ecart(-20, {-10});  // the woodcutter's price
         }},
        {"a burned house whose owner then demolishes the ruin: no refund and no charge, what the fire left "
         "comes back to the owner",
         [](Fins& t) {
             auto& o = t.Nouveau(t.f, 300, 300);
             auto& maison = t.Maison(o, kBucheronFins, 300, 300, 200, 10);
             maison.Argent = 100;
             maison.Definir_Stock(40);
             maison.Definir_ObjetsInventaire(0, kRagout);
             t.Avant();
             t.Bruler(maison, 2);
             EXPECT_LT(maison.Vie, 0);  // the felling blow took twice the life left
             const double argent = o.Definir_Argent();
             ModCommandes::Commande_Demolir(o.Numero);
             ModCommandes::Executer_Commandes();
             EXPECT_DOUBLE_EQ(o.Definir_Argent(), argent + 50);
             EXPECT_EQ(o.Objet_NombreType(kRagout), 0);  // the deposit lay in the fire's pile
             return Fins::Ecart(0, {0});
         }},
        {"a burned house's ruin demolished twice by its owner: the money within reach never grows, the "
         "second demolition gives nothing",
         [](Fins& t) {
             auto& e = t.m.Etat();
             auto& o = t.Nouveau(t.f, 300, 300);
             o.Definir_Argent(200);
             auto& maison = t.Maison(o, kBucheronFins, 300, 300, 200, 10);
             maison.Argent = 100;
             maison.Definir_Stock(40);
             maison.Definir_ObjetsInventaire(0, kRagout);
             // The owner's purse, the house or its ruin, and the piles.
             const auto aPortee = [&] {
                 double argent = o.Definir_Argent() + maison.Argent;
                 for (int32_t i = 1; i <= e.Tresors.Count(); ++i) argent += e.Tresors(i).Definir_Argent();
                 return argent;
             };
             EXPECT_DOUBLE_EQ(aPortee(), 300);
             t.Avant();
             t.Bruler(maison);
             EXPECT_DOUBLE_EQ(aPortee(), 300);
             EXPECT_DOUBLE_EQ(maison.Argent, 50);
             for (int k = 1; k <= 2; ++k) {
                 SCOPED_TRACE(k);
                 ModCommandes::Commande_Demolir(o.Numero);
                 ModCommandes::Executer_Commandes();
                 EXPECT_DOUBLE_EQ(aPortee(), 300);
                 EXPECT_DOUBLE_EQ(o.Definir_Argent(), 250);
                 EXPECT_DOUBLE_EQ(o.Definir_ressources(0), 20);
                 EXPECT_DOUBLE_EQ(maison.Argent, 0);
                 EXPECT_DOUBLE_EQ(maison.Definir_Stock(), 0);
             }
             return Fins::Ecart(0, {0});
         }},
        {"a castle destroyed: its fief keeps its money and stock",
         [](Fins& t) {
             auto& e = t.m.Etat();
             auto& chateau = e.Chateaux(t.f);
             chateau.PositionX = chateau.PositionY = 300;
             chateau.Largeur = chateau.Hauteur = 128;
             chateau.MaxVie = 1000;
             chateau.Vie = 10;
             chateau.Construit = true;
             e.Fiefs(t.f).Argent = 500;
             e.Fiefs(t.f).Definir_ressources(0, 30);
             auto& s = t.Nouveau(t.g, 300, 300);
             s.Attaque = 300;
             t.Avant();
             s.Attaquer_Chateau(t.f);
             t.Jusqua([&] { return !chateau.Visible(); });
             return Fins::Ecart(0, {0});
         }},
        {"a house's owner killed with a full inventory, equipment, an object at its cursor, money and "
         "resources, by a killer at its side whose hands are full: the house stands, the shares go to "
         "the killer or the pile, the rest stays with the dead, who rises again",
         [](Fins& t) {
             auto& o = t.Nouveau(t.f, 300, 300);
             auto& maison = t.Maison(o, kBucheronFins, 500, 500, 200, 200);
             maison.Argent = 40;
             maison.Definir_ObjetsInventaire(0, kRagout);
             t.Remplir(o, kRation);
             o.Objet_Equipes_Type(0, kArcFins);
             o.ObjetSelectionne = kRagout;
             o.Definir_Argent(200);
             o.Definir_ressources(0, 40);
             o.Vie = 1;
             auto& s = t.Nouveau(t.g, 310, 300);
             t.Remplir(s, kCouronne);
             s.Definir_MaxRessources(0, 5);
             s.Attaque = 300;
             t.Avant();
             s.Attaquer_Perso(o.Numero);
             t.Jusqua([&] { return !o.Vivant(); });
             EXPECT_TRUE(maison.Visible());
             return Fins::Ecart(0, {0});
         }},
        {"a summoned creature killed beside its unfinished house: what the house held goes to a pile, not "
         "to the dead creature",
         [](Fins& t) {
             auto& chef = t.Nouveau(t.f, 100, 100);
             auto& c = t.Nouveau(t.f, 300, 300);
             c.NumeroChef = chef.Numero;
             ++chef.NombreSoldats;
             auto& maison = t.Maison(c, kBucheronFins, 300, 300, 500, 50);
             maison.Construit = false;
             maison.EnConstruction = true;
             maison.Argent = 20;
             maison.Definir_ObjetsInventaire(0, kRagout);
             c.Vie = 1;
             auto& s = t.Nouveau(t.g, 310, 300);
             s.Attaque = 300;
             t.Avant();
             s.Attaquer_Perso(c.Numero);
             t.Jusqua([&] { return !c.Vivant(); });
             EXPECT_FALSE(maison.Visible());
             s.Arreter();
             t.PasseLente();
             t.AucuneInvocationChargee();
             // The demolition pays a tenth of half the price (1 money, 0.5 of resource 0) back to the
             // creature; its killer's shares of them (a quarter of the money, half the resource) go on,
             // the rest to its leader.
             EXPECT_DOUBLE_EQ(chef.Definir_Argent(), 0.75);
             EXPECT_DOUBLE_EQ(chef.Definir_ressources(0), 0.25);
             return Fins::Ecart(1, {0.5});
         }},
        {"a summoned kamikaze with nothing to fight vanishes: what it carried goes to its leader at the "
         "slow pass",
         [](Fins& t) {
             auto& chef = t.Nouveau(t.f, 100, 100);
             auto& c = t.Nouveau(t.f, 300, 300);
             c.NumeroChef = chef.Numero;
             ++chef.NombreSoldats;
             c.Kamikaze = true;
             c.IA_Berserk(1);
             c.Actualiser_Bonus();
             c.Action = ActionsPerso::Inactif;
             c.Definir_Argent(30);
             c.Objet_Inventaire_Charger(0, kRation, t.P());
             ModIA::Initialiser_IA();
             t.Avant();
             t.Jusqua([&] { return !c.Vivant(); });
             t.PasseLente();
             t.AucuneInvocationChargee();
             EXPECT_DOUBLE_EQ(chef.Definir_Argent(), 30);
             EXPECT_EQ(chef.Objet_NombreType(kRation), 1);
             return Fins::Ecart(0, {0});
         }},
        {"a leader gives 300 of its 500 coins to the golem it summoned, then summons again past the cap: "
         "the first golem's coins come back, its kit ends with it",
         [](Fins& t) {
             auto& e = t.m.Etat();
             auto& chef = t.Nouveau(t.f, 300, 300);
             chef.Definir_Argent(500);
             chef.Magie = 50;
             chef.Action = ActionsPerso::Inactif;
             chef.Objet_Inventaire_Charger(0, kStatuetteGolem, t.P());
             const auto golem = [&]() -> ClsJeuPerso* {
                 for (auto& c : e.Persos)
                     if (c.NumeroChef == chef.Numero && c.Vivant()) return &c;
                 return nullptr;
             };
             t.Avant();
             ModCommandes::Commande_Objet_Equiper(chef.Numero, 0, true);
             t.Jusqua([&] { return golem() != nullptr; });
             ClsJeuPerso& premier = *golem();
             EXPECT_EQ(premier.Race, 15);
             ModCommandes::Commande_Argent_Prendre(chef.Numero, 300);
             ModCommandes::Commande_Aller_Donner(chef.Numero, premier.Numero);
             t.Jusqua([&] { return premier.Definir_Argent() == 300; });
             EXPECT_DOUBLE_EQ(chef.Definir_Argent(), 200);
             EXPECT_EQ(premier.Objet_NombreType(kKitGolem), 1);
             chef.EffetRecharge_Effacer_Tout();  // the statuette's wait is over
             ModCommandes::Commande_Objet_Equiper(chef.Numero, 0, true);
             // The cap makes the first golem die, and its slot takes the second.
             t.Jusqua([&] { return chef.Magie == 10 && chef.NumeroObjetUtilise == -1; });
             ClsJeuPerso* second = golem();
             if (second == nullptr) {
                 ADD_FAILURE() << "no second golem";
                 return Fins::Ecart(0, {0});
             }
             EXPECT_DOUBLE_EQ(chef.Definir_Argent(), 500);
             EXPECT_EQ(chef.Objet_NombreType(kKitGolem), 0);
             EXPECT_DOUBLE_EQ(second->Definir_Argent(), 0);
             EXPECT_EQ(second->Objet_NombreType(kKitGolem), 1);
             t.AucuneInvocationChargee();
             // The new golem carries its own kit; the first one's ended with it.
             return Fins::Ecart(0, {0}, {{kKitGolem, 1}});
         }},
        {"a summoned creature killed far from its leader: its killer takes its shares, the rest and the "
         "object at its cursor go to the leader at the slow pass",
         [](Fins& t) {
             auto& chef = t.Nouveau(t.f, 900, 900);
             auto& c = t.Soldat(chef, 300, 300);
             c.Definir_Argent(100);
             c.Definir_ressources(0, 40);
             c.Objet_Inventaire_Charger(0, kRation, t.P());
             c.Objet_Equipes_Type(0, kArcFins);
             c.ObjetSelectionne = kRagout;
             c.Vie = 1;
             auto& s = t.Nouveau(t.g, 310, 300);
             s.Attaque = 300;
             t.Avant();
             s.Attaquer_Perso(c.Numero);
             t.Jusqua([&] { return !c.Vivant(); });
             s.Arreter();
             t.PasseLente();
             t.AucuneInvocationChargee();
             EXPECT_DOUBLE_EQ(s.Definir_Argent(), 25);
             EXPECT_DOUBLE_EQ(chef.Definir_Argent(), 75);
             EXPECT_DOUBLE_EQ(chef.Definir_ressources(0), 20);
             EXPECT_EQ(chef.Objet_NombreType(kRagout), 1);
             return Fins::Ecart(0, {0});
         }},
        {"a summoned creature whose leader is a summoned creature too dies far away: the rest lies in a "
         "pile where it fell, its leader gets nothing",
         [](Fins& t) {
             auto& e = t.m.Etat();
             auto& haut = t.Nouveau(t.f, 900, 900);
             auto& chef = t.Soldat(haut, 880, 900);
             auto& c = t.Soldat(chef, 300, 300);
             c.Definir_Argent(100);
             c.Objet_Inventaire_Charger(0, kRation, t.P());
             c.Vie = 1;
             auto& s = t.Nouveau(t.g, 310, 300);
             s.Attaque = 300;
             t.Avant();
             s.Attaquer_Perso(c.Numero);
             t.Jusqua([&] { return !c.Vivant(); });
             s.Arreter();
             const int32_t tas = e.Tresors.Count();
             t.PasseLente();
             t.AucuneInvocationChargee();
             EXPECT_TRUE(chef.Vivant());
             EXPECT_DOUBLE_EQ(chef.Definir_Argent(), 0);
             EXPECT_EQ(chef.Objet_NombreType(kRation), 0);
             EXPECT_DOUBLE_EQ(haut.Definir_Argent(), 0);
             EXPECT_EQ(e.Tresors.Count(), tas + 1);
             return Fins::Ecart(0, {0});
         }},
        {"a projectile whose shooter is dead ends its flight with loot: the loot lies in a pile where it "
         "ended",
         [](Fins& t) {
             auto& e = t.m.Etat();
             auto& tireur = t.Nouveau(t.f, 100, 100);
             auto& fleche = t.Nouveau(t.f, 300, 300);
             fleche.Projectile = true;
             fleche.NumeroChef = tireur.Numero;
             fleche.Attaque = 0;
             fleche.Definir_Volant(true);
             fleche.Actualiser_Bonus();
             fleche.Aller_A(340, 300);
             tireur.ProjectileEnCours = 1;
             fleche.Definir_Argent(10);
             fleche.Definir_ressources(0, 6);
             fleche.Objet_Inventaire_Charger(0, kRation, t.P());
             tireur.Vivant(false);
             t.Avant();
             t.Jusqua([&] { return !fleche.Vivant(); });
             t.PasseLente();
             t.AucuneInvocationChargee();
             EXPECT_DOUBLE_EQ(tireur.Definir_Argent(), 0);
             EXPECT_EQ(e.Tresors.Count(), 1);
             return Fins::Ecart(0, {0});
         }},
        {"a leader in its soldier's house pulls it down through the demolish order: the soldier's share "
         "goes to the leader or a pile, the rest to the leader at the slow pass",
         [](Fins& t) {
             auto& chef = t.Nouveau(t.f, 300, 300);
             auto& soldat = t.Soldat(chef, 700, 700);
             soldat.Definir_Argent(100);
             soldat.Definir_ressources(0, 40);
             soldat.Objet_Inventaire_Charger(0, kRation, t.P());
             auto& maison = t.Maison(soldat, kBucheronFins, 300, 300, 200, 200);
             maison.Argent = 30;
             maison.Definir_ObjetsInventaire(0, kRagout);
             chef.DansUneMaison = true;
             chef.IndiceMaison = soldat.Numero;
             chef.Action = ActionsPerso::Inactif;
             t.Avant();
             ModCommandes::Commande_Demolir(chef.Numero);
             ModCommandes::Executer_Commandes();
             EXPECT_FALSE(maison.Visible());
             EXPECT_FALSE(soldat.Vivant());
             t.PasseLente();
             t.AucuneInvocationChargee();
             // What the soldier held with its refund (110 money, 45 of resource 0): a quarter of the
             // money, half the resource and the ration lie in the pile by the soldier, the rest is the
             // leader's.
             EXPECT_DOUBLE_EQ(chef.Definir_Argent(), 82.5);
             EXPECT_DOUBLE_EQ(chef.Definir_ressources(0), 22.5);
             EXPECT_EQ(chef.Objet_NombreType(kRation), 0);
             return Fins::Ecart(10, {5});  // half the woodcutter's price, at full life
         }},
        {"a fief's secession: everyone keeps what they hold, the old fief its treasury",
         [](Fins& t) {
             auto& e = t.m.Etat();
             e.Fiefs(t.f).Argent = 80;
             auto& s = t.Nouveau(t.f, 300, 300);
             s.Definir_Argent(60);
             s.Objet_Inventaire_Charger(0, kArcFins, t.P());
             auto& soldat = t.Nouveau(t.f, 340, 300);
             soldat.NumeroChef = s.Numero;
             soldat.Definir_ressources(0, 12);
             auto& maison = t.Maison(s, kBucheronFins, 500, 500, 200, 200);
             maison.Argent = 25;
             maison.Definir_ObjetsInventaire(0, kRagout);
             t.Avant();
             ModCombat::Fonder_Fief(s);
             EXPECT_NE(s.NumeroFief, t.f);
             return Fins::Ecart(0, {0});
         }},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        Fins t;
        const BiensMonde ecart = c.jouer(t);
        ASSERT_TRUE(t.compte);
        Egaux(t.avant.Plus(ecart), t.Biens());
        t.AucuneRuinePleine();
    }
}

// Clubs a player put away in its house outlive the fire: two deposited, four carried; an enemy burns
// the house, then the owner lays it again through its order. Every club in the world is counted, the
// ruin's included: 6, 6 and still 6 (the deposits lie in the fire's pile, the new house is empty).
TEST(EndingsOfBelongings, ObjectsKeptInABurnedHouseLieInItsPileAndOutliveTheNewHouse) {
    Fins t;
    auto& e = t.m.Etat();
    auto& o = t.Nouveau(t.f, 900, 900);
    for (int16_t i = 0; i < 4; ++i) o.Objet_Inventaire_Charger(i, kArcFins, t.P());
    o.Definir_Argent(1000);
    o.Definir_ressources(0, 100);
    auto& maison = t.Maison(o, kBucheronFins, 300, 300, 500, 10);
    maison.Definir_ObjetsInventaire(0, kArcFins);
    maison.Definir_ObjetsInventaire(2, kArcFins);
    const auto gourdins = [&] {
        int32_t n = o.Objet_NombreType(kArcFins);
        for (int16_t k = 0; k < maison.Definir_Nombre_Objet_Inventaire(); ++k) n += maison.Definir_ObjetsInventaire(k) == kArcFins;
        for (int32_t i = 1; i <= e.Tresors.Count(); ++i)
            for (int32_t k = 1; k <= e.Tresors(i).Nombre_Objets(); ++k) n += e.Tresors(i).Definir_Objet(k) == kArcFins;
        return n;
    };
    ASSERT_EQ(gourdins(), 6);
    t.Bruler(maison);
    EXPECT_EQ(gourdins(), 6);
    // Laid again beside the ruin: the fire's pile and the striker lie on the old place, which the build
    // cursor refuses.
    ModCommandes::Commande_Creer_Maison(o.Numero, 500, 300, kBucheronFins);
    ModCommandes::Executer_Commandes();
    ASSERT_TRUE(maison.Visible());
    EXPECT_EQ(gourdins(), 6);
    EXPECT_EQ(maison.Definir_Nombre_Objets_Deposes(), 0);
    // The two lie in the fire's pile, within everybody's reach.
    ASSERT_EQ(e.Tresors.Count(), 1);
    EXPECT_EQ(e.Tresors(1).Nombre_Objets(), 2);
}

}  // namespace
