// What a character's race and a house's type give and no record holds is theirs again after a load:
// a world played straight from the world as built, and the same world saved through the game's own
// save, loaded through "Charger partie" and played on with the same draws, play the same fights.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "HeureMondeFixe.h"
#include "MondeTest.h"
#include "SimulationTest.h"
#include "ai/ModIA.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "characters/ActionsPerso.h"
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

namespace regle_du_type {

struct SansAffichage : ostra::LiensPartie {
    void Reinitialiser_Affichage() override {}
};

// The shipped races used here (counted from 0).
constexpr int16_t kHumain = 0, kElfe = 1, kAraignee = 6, kSquelette = 7, kSpectre = 9, kGobelin = 10;
// The shipped temple, made a building one shoots from (a mod's tower) by the test's data.
constexpr int16_t kTemple = 5;

class TypeDonne;

// One row: the world built, the orders given by tick, when the world is saved (at tick 0, or at the
// first tenth tick from `des` on where `sauver` holds), the value looked at after every tick, and what
// the straight game must show for the row to say anything.
struct Cas {
    const char* nom;
    std::function<void(TypeDonne&)> monter;
    int64_t ticks;
    int64_t des = 0;
    std::function<bool(TypeDonne&)> sauver;
    std::function<double(TypeDonne&)> mesure;
    std::function<void(const std::vector<double>&)> verifier;
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

class TypeDonne : public ::testing::TestWithParam<Cas> {
public:
    TypeDonne()
        : m(40, 30, [](DossierTest& d) {
              std::string t = d.Lire("Donnees/Parametres_Batiments.ini");
              const size_t i = t.find("[Batiment_Temple]");
              t.insert(t.find('\n', i) + 1, "Tir=1\n");
              d.Ecrire("Donnees/Parametres_Batiments.ini", t);
          }) {
        auto& e = m.Etat();
        e.LiensPartie = std::make_unique<SansAffichage>();
        ModSAVMonde::Definir_Liens(std::make_unique<HeureMondeFixe>());
        ModSAVMonde::Charger_Parametres();
        ModSavPerso::Charger_Parametres();
        ostra::Horloge::InjecterJour([] { return 46369; });
        ostra::Horloge::Injecter([] { return 36000.0f; });
        ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
    }
    ~TypeDonne() override {
        ostra::Horloge::InjecterJour({});
        ostra::Horloge::Injecter({});
    }

    EtatJeu& E() { return m.Etat(); }
    ClsJeuPerso& P(int32_t i) { return m.Etat().Persos(i); }

    ClsJeuBatiment& Chateau(int32_t f, int32_t x, int32_t y, int32_t vie) { return m.Chateau(f, x, y, vie); }

    // Character 0 is the slot a saved world's start gives the player when no roster character takes
    // one: a bystander of its own fief, far from every fight, steered by nobody in either game.
    void Temoin() {
        const int32_t f = m.Fief();
        Chateau(f, 1100, 850, 100000);
        ASSERT_EQ(m.PersoCree(kHumain, 1150, 800, f), 0);
    }

    // What the start of a game does to a world before its first tick, for the world as built.
    void Demarrer() {
        for (auto& perso : E().Persos) {
            perso.IA = !perso.Projectile;
            perso.Actualiser_Bonus();
        }
        P(0).ChoisirIA = true;
        P(0).IA = false;
        ModIA::Initialiser_IA();
    }

    // "Charger partie" on the saved world, with no roster character.
    void Charger(const std::string& nom) {
        auto& e = E();
        e.ParametresPartie.ModePartie = "ChargerMonde";
        e.ParametresPartie.FichierMonde = nom + ".sav";
        e.ParametresPartie.ListePersonnages.clear();
        e.ParametresPartie.PersonnagesChoisis.clear();
        ModMain::Preparer_Partie();
        ASSERT_EQ(e.FinPartie, 0);
        ModIA::Initialiser_IA();
    }

    // Ticks de + 1 to a, the orders of those ticks given where the command queue runs; after each
    // tick, `apres` with its number.
    void Jouer(int64_t de, int64_t a, const std::function<void(int64_t)>& apres) {
        SimulationTest sim(E());
        for (const auto& [t, ordre] : ordres)
            if (t > de && t <= a) sim.AuTick(t - de, ordre);
        for (int64_t t = de + 1; t <= a; ++t) {
            sim.Tick();
            apres(t);
        }
    }

    MondeTest m;
    std::multimap<int64_t, std::function<void(EtatJeu&)>> ordres;
    // The characters and buildings a row names.
    int32_t a = -1, b = -1, c = -1, f = -1;
};

TEST_P(TypeDonne, ALoadedWorldPlaysAsTheWorldNeverSaved) {
    const Cas& cas = GetParam();
    Temoin();
    cas.monter(*this);
    Demarrer();
    // The same draws whatever ran before in the program.
    ostra::Hasard::DefinirEtat(20261218);

    // The straight game, from the world as built; it is saved on the way, where the row says.
    int64_t t0 = -1;
    uint32_t hasardSauve = 0;
    const auto sauver = [&](int64_t t) {
        hasardSauve = ostra::Hasard::Etat();
        ASSERT_TRUE(ModSAVMonde::Sauvegarder_Monde("Partie"));
        t0 = t;
    };
    if (!cas.sauver) sauver(0);
    std::vector<double> droit;
    Jouer(0, cas.ticks, [&](int64_t t) {
        droit.push_back(cas.mesure(*this));
        if (t0 < 0 && t >= cas.des && t % 10 == 0 && cas.sauver(*this)) sauver(t);
    });
    ASSERT_GE(t0, 0) << "the straight game never came to its save";
    cas.verifier(droit);

    // The same game from its save, loaded, with the draws it had at the save.
    Charger("Partie");
    ostra::Hasard::DefinirEtat(hasardSauve);
    std::vector<double> charge(static_cast<size_t>(t0), 0.0);
    for (int64_t t = 0; t < t0; ++t) charge[static_cast<size_t>(t)] = droit[static_cast<size_t>(t)];
    Jouer(t0, cas.ticks, [&](int64_t) { charge.push_back(cas.mesure(*this)); });

    ASSERT_EQ(charge.size(), droit.size());
    double totalDroit = 0, totalCharge = 0;
    int64_t premier = -1;
    for (size_t k = static_cast<size_t>(t0); k < droit.size(); ++k) {
        totalDroit += droit[k];
        totalCharge += charge[k];
        if (premier < 0 && droit[k] != charge[k]) premier = static_cast<int64_t>(k) + 1;
    }
    EXPECT_EQ(premier, -1) << cas.nom << ": saved at tick " << t0 << ", the games part at tick " << premier
                           << " (after the save, in total " << totalDroit << " never saved, " << totalCharge
                           << " loaded)";
}

// The ticks on which the value is above 0.
int64_t Ticks(const std::vector<double>& v) {
    int64_t n = 0;
    for (double x : v) n += x > 0 ? 1 : 0;
    return n;
}

std::vector<Cas> Lignes() {
    std::vector<Cas> cas;

    // Two characters of two fiefs side by side, the first told to strike the second at tick 1.
    const auto duel = [](int16_t attaquant, int16_t cible) {
        return [attaquant, cible](TypeDonne& t) {
            const int32_t f0 = t.m.Fief(), f1 = t.m.Fief();
            t.a = t.m.PersoCree(attaquant, 300, 300, f0);
            t.b = t.m.PersoCree(cible, 340, 300, f1);
            t.ordres.emplace(1, [&t](EtatJeu&) { ModCommandes::Commande_Attaquer_Perso(t.a, t.b); });
        };
    };
    const auto vieCible = [](TypeDonne& t) { return t.P(t.b).Vie; };
    const auto frappee = [](const char* quoi) {
        return [quoi](const std::vector<double>& v) { EXPECT_LT(v.back(), v.front()) << quoi; };
    };

    // A giant spider bites a human: its bites poison (the effect its blows cause).
    cas.push_back({"AraigneeEmpoisonne", duel(kAraignee, kHumain), 200, 0, {},
                   [](TypeDonne& t) { return t.P(t.b).Nombre_EffetsTemp() > 0 ? 1.0 : 0.0; },
                   [](const std::vector<double>& v) { EXPECT_GT(Ticks(v), 0) << "the spider's bites poison"; }});
    // A human strikes a skeleton: the skeleton's race resists blows.
    cas.push_back({"CoupsSurSquelette", duel(kHumain, kSquelette), 200, 0, {}, vieCible,
                   frappee("the skeleton is struck")});
    // A spectre strikes an elf: the kind of its blows, which an elf resists.
    cas.push_back({"SpectreContreElfe", duel(kSpectre, kElfe), 200, 0, {}, vieCible, frappee("the elf is struck")});

    // A human strikes a goblin fief's castle; its goblin citizen, selfish, lets it be.
    cas.push_back({"GobelinEgoiste",
                   [](TypeDonne& t) {
                       const int32_t f0 = t.m.Fief(), f1 = t.m.Fief();
                       t.Chateau(f1, 400, 300, 100000);
                       t.E().Fiefs(f1).NombreCitoyens = 1;
                       t.a = t.m.PersoCree(kHumain, 330, 330, f0);
                       t.b = t.m.PersoCree(kGobelin, 520, 320, f1);
                       t.f = f1;
                       t.ordres.emplace(1, [&t](EtatJeu&) {
                           ModCommandes::Commande_Attaquer_Chateau(t.a, static_cast<int16_t>(t.f));
                       });
                   },
                   400, 0, {}, [](TypeDonne& t) { return t.P(t.b).Action == ActionsPerso::AttaquerPerso ? 1.0 : 0.0; },
                   [](const std::vector<double>& v) { EXPECT_EQ(Ticks(v), 0) << "a goblin does not run to the defence"; }});

    // A giant spider bites a human, saved while the human is poisoned: it stays poisoned as long.
    cas.push_back({"EmpoisonneAvantLaSauvegarde",
                   [](TypeDonne& t) {
                       const int32_t f0 = t.m.Fief(), f1 = t.m.Fief();
                       t.a = t.m.PersoCree(kAraignee, 300, 300, f0);
                       t.b = t.m.PersoCree(kHumain, 340, 300, f1);
                       t.ordres.emplace(1, [&t](EtatJeu&) { ModCommandes::Commande_Attaquer_Perso(t.a, t.b); });
                   },
                   250, 10, [](TypeDonne& t) { return t.P(t.b).Nombre_EffetsTemp() > 0; },
                   [](TypeDonne& t) { return t.P(t.b).Nombre_EffetsTemp() > 0 ? 1.0 : 0.0; },
                   [](const std::vector<double>& v) { EXPECT_GT(Ticks(v), 0) << "the human is poisoned"; }});

    // An archer inside a house one shoots from, saved there, told to shoot an enemy in range: it
    // shoots from inside (out of its enemies' reach) rather than stepping out.
    cas.push_back({"ArcherDansUneTour",
                   [](TypeDonne& t) {
                       const int32_t f0 = t.m.Fief(), f1 = t.m.Fief();
                       t.c = t.m.PersoCree(kHumain, 200, 200, f0);
                       t.m.Maison(t.c, kTemple, 300, 300);
                       ASSERT_TRUE(t.E().Maisons(t.c).Tir) << "the test's temple is one shoots from";
                       t.a = t.m.PersoCree(kElfe, 260, 420, f0);
                       t.b = t.m.PersoCree(kHumain, 420, 420, f1);
                       t.ordres.emplace(1, [&t](EtatJeu&) { ModCommandes::Commande_Aller_Maison(t.a, t.c, false); });
                       t.ordres.emplace(100, [&t](EtatJeu&) { ModCommandes::Commande_Attaquer_Perso(t.a, t.b); });
                   },
                   160, 10, [](TypeDonne& t) { return t.P(t.a).DansUneMaison; },
                   [](TypeDonne& t) { return t.P(t.a).Visible() ? 1.0 : 0.0; },
                   [](const std::vector<double>& v) {
                       ASSERT_EQ(v.size(), 160u);
                       EXPECT_EQ(Ticks(std::vector<double>(v.begin() + 100, v.end())), 0) << "the archer stays inside";
                   }});
    return cas;
}

INSTANTIATE_TEST_SUITE_P(Lignes, TypeDonne, ::testing::ValuesIn(Lignes()),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

}  // namespace regle_du_type
