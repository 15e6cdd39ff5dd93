// One logic tick of the character passes (the simulation driver's order: RecuperationRapide,
// Deplacement1, Deplacement2, Travailler per character, the slow pass every tenth tick) on a 256 × 256-
// cell world with 1,000 or 2,000 characters, shared the way a game in full swing shares them:
// - 4 in 10 walk: each one that stands is sent to a random point up to 20 cells away, the way the AI
//   keeps its characters busy, and plans its path with the game's default rule (search and smoothing);
// - 3 in 10 gather at a deposit a few cells from their house, walk home with full pockets, unload into
//   the house's stock room and walk back;
// - 1 in 10 produce wood in their woodcutter's huts (they walk in first);
// - 2 in 10 fight in a field in the middle of the map (40 × 40 cells for 1,000 characters, as crowded
//   for more), two fiefs against each other, half of them
//   archers (a longer reach); newcomers take the places of the dead, as recruits would.
// Houses are built with their type's roles and stock room. The terrain holds one cell in ten of forest
// and one in ten of swamp. The goal: 1 ms per tick for 1,000 characters on one core, at most 2.2 times
// that for 2,000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "MondeTest.h"
#include "SimulationTest.h"
#include "characters/ModCombat.h"
#include "engine/ClsJeu.h"

namespace {

constexpr int32_t Cote = 256;
constexpr int32_t Case = 32;
constexpr int16_t kBucheron = 0;

// Floating numbers are drawn by the display side, which is not here.
class SansNombres : public ostra::NombresFlottants {
public:
    void Ajouter_Degat(int32_t, int32_t, const std::string&, bool, int16_t) override {}
    void Ajouter_Texte(int32_t, int32_t, const std::string&) override {}
};

struct Cueilleur {
    int32_t perso;
    int32_t gisement;
    int32_t maison;
    bool rentre = false;  // on its way home with full pockets
};

struct Monde {
    MondeTest m{Cote, Cote};
    std::unique_ptr<SimulationTest> sim;
    std::vector<int32_t> marcheurs;
    std::vector<Cueilleur> cueilleurs;
    std::vector<int32_t> producteurs;
    std::vector<int32_t> combattants[2];  // by side
    int32_t fiefs[2] = {0, 0};
    int64_t morts = 0, dechargements = 0;
    int32_t demiChamp;  // the field's half side in cells: 20 for 1,000 characters, as crowded for more
    std::mt19937 hasard{4242};

    explicit Monde(int32_t nombre) : demiChamp(static_cast<int32_t>(20 * std::sqrt(nombre / 1000.0))) {
        m.Etat().AffDegats = std::make_unique<SansNombres>();
        ModCombat::ReglagesCombat r;
        r.CoefDegatPerso = 2;
        r.CoefDegatBatiment = 1;
        r.DureeImmobilisation = 3;
        r.ChanceCoupCritique = 0.1f;
        r.CoefDegatCoupCritique = 1.5f;
        r.ChanceEchecCritique = 0.05f;
        r.PerteEchecCritique = 10;
        r.MaxDegatBatiment = 100;
        r.CoefPillageArgentPersoMort = 0.25f;
        r.CoefPillageRessourcesPersoMort = 0.5f;
        r.CoefPillageObjetsPersoMort = 1;
        m.Etat().ReglagesCombat = r;
        std::uniform_int_distribution<int32_t> tirage(0, 99);
        for (int32_t l = 0; l < Cote; ++l)
            for (int32_t c = 0; c < Cote; ++c) {
                const int32_t t = tirage(hasard);
                if (t < 10) m.Terrain(2, c, l, c, l);
                else if (t < 20) m.Terrain(3, c, l, c, l);
            }
        fiefs[0] = m.Fief();
        fiefs[1] = m.Fief();
        std::uniform_int_distribution<int32_t> point(2 * Case, (Cote - 3) * Case);
        for (int32_t k = 0; k < nombre; ++k) {
            const int32_t role = k % 10;
            if (role >= 8) {
                Recruter(k % 2);
                continue;
            }
            const int32_t x = point(hasard), y = point(hasard);
            const int32_t i = m.Perso(0, x, y, fiefs[k % 2]);
            auto& p = m.Etat().Persos(i);
            if (role < 4) {
                marcheurs.push_back(i);
            } else if (role < 7) {
                const int32_t maison = m.Maison(i, kBucheron, x - 4 * Case, y + 3 * Case).Numero;
                cueilleurs.push_back({i, m.Gisement(0, x + 3 * Case, y), maison});
            } else {
                p.Rentrer_Maison(m.Maison(i, kBucheron, x, y + 3 * Case), true);
                producteurs.push_back(i);
            }
        }
        sim = std::make_unique<SimulationTest>(m.Etat());
        sim->PassesLentes = true;
    }

    // A fighter of the side in the field in the middle of the map; one in two is an archer.
    void Recruter(int32_t camp) {
        const int32_t i = m.Perso(0, 0, 0, fiefs[camp]);
        auto& p = m.Etat().Persos(i);
        p.MaxVie = p.MaxAttaque = p.MaxDefense = 1000;
        if (combattants[camp].size() % 2 == 1) p.PorteeAttaque *= 4;
        p.Actualiser_Bonus();
        p.Attaque = 12;
        p.Defense = 6;
        p.BonusAttaqueResistance = -1;  // blows of no kind: resistances count 1
        Relever(p);
        combattants[camp].push_back(i);
    }

    // A newcomer takes a dead fighter's slot, at full life somewhere in the field: recruits in new
    // slots would make the world grow tick by tick and the figures drift.
    void Relever(ClsJeuPerso& p) {
        std::uniform_int_distribution<int32_t> champ((Cote / 2 - demiChamp) * Case, (Cote / 2 + demiChamp) * Case);
        p.PositionX = p.DirectionX = champ(hasard);
        p.PositionY = p.DirectionY = champ(hasard);
        p.Vie = p.MaxVie;
        p.Action = ActionsPerso::Inactif;
        p.EnDeplacement = false;
        p.Visible(true);
    }

    void Occuper() {
        // Every walker that stands goes somewhere else.
        std::uniform_int_distribution<int32_t> ecart(-20 * Case, 20 * Case);
        for (int32_t i : marcheurs) {
            auto& p = m.Etat().Persos(i);
            if (p.EnDeplacement) continue;
            const int32_t x = std::clamp(p.PositionX + ecart(hasard), Case, (Cote - 2) * Case);
            const int32_t y = std::clamp(p.PositionY + ecart(hasard), Case, (Cote - 2) * Case);
            p.Aller_A(x, y);
        }
        // A gatherer that stopped with full pockets walks home; at home it unloads into the stock room
        // (a full one is emptied, as the market would) and goes back to its deposit.
        for (auto& c : cueilleurs) {
            auto& p = m.Etat().Persos(c.perso);
            if (p.Action != ActionsPerso::Inactif) continue;
            auto& gisement = m.Etat().Ressources(c.gisement);
            auto& maison = m.Etat().Maisons(c.maison);
            const int32_t type = gisement.TypeRessource;
            if (!c.rentre && p.Definir_ressources(type) > 0) {
                p.Aller_Maison(maison, false);
                c.rentre = true;
                continue;
            }
            if (c.rentre) {
                if (maison.Definir_Stock() >= maison.MaxStock) maison.Definir_Stock(0);
                maison.Definir_Stock(maison.Definir_Stock() + p.Definir_ressources(type));
                p.Definir_ressources(type, 0);
                c.rentre = false;
                ++dechargements;
            }
            if (!gisement.Visible()) gisement.Quantite = 1000;
            p.Aller_Ressource(gisement, c.gisement, ClsJeuRessources::Largeur, ClsJeuRessources::Hauteur);
        }
        // A fighter that has no fight picks an enemy at random; the dead are replaced.
        for (int32_t camp = 0; camp < 2; ++camp) {
            auto& miens = combattants[camp];
            const auto& autres = combattants[1 - camp];
            for (size_t k = 0; k < miens.size(); ++k) {
                auto& p = m.Etat().Persos(miens[k]);
                if (!p.Vivant()) {
                    ++morts;
                    Relever(p);
                    continue;
                }
                if (p.EnCombat() || autres.empty()) continue;
                std::uniform_int_distribution<size_t> cible(0, autres.size() - 1);
                const int32_t j = autres[cible(hasard)];
                if (m.Etat().Persos(j).Attaquable()) p.Attaquer_Perso(j);
            }
        }
    }
};

void Tick(benchmark::State& state) {
    Monde monde(static_cast<int32_t>(state.range(0)));
    // Let the first paths be planned and the walkers reach their pace.
    for (int k = 0; k < 100; ++k) {
        monde.Occuper();
        monde.sim->Tick();
    }
    int64_t enMarche = 0, auTravail = 0, auCombat = 0, ticks = 0;
    const int64_t morts0 = monde.morts, dechargements0 = monde.dechargements;
    for (auto _ : state) {
        monde.Occuper();
        monde.sim->Tick();
        for (int32_t i : monde.marcheurs) enMarche += monde.m.Etat().Persos(i).EnDeplacement;
        for (const auto& c : monde.cueilleurs) auTravail += monde.m.Etat().Persos(c.perso).Action == ActionsPerso::Recolter;
        for (int32_t i : monde.producteurs) auTravail += monde.m.Etat().Persos(i).Action == ActionsPerso::Produire;
        for (const auto& camp : monde.combattants)
            for (int32_t i : camp) auCombat += monde.m.Etat().Persos(i).EnCombat();
        ++ticks;
    }
    const auto parTick = [&](int64_t n) { return benchmark::Counter(static_cast<double>(n) / static_cast<double>(ticks)); };
    state.counters["walking"] = parTick(enMarche);
    state.counters["working"] = parTick(auTravail);
    state.counters["fighting"] = parTick(auCombat);
    state.counters["deaths_per_1k_ticks"] = parTick(1000 * (monde.morts - morts0));
    state.counters["unloads_per_1k_ticks"] = parTick(1000 * (monde.dechargements - dechargements0));
    state.counters["characters"] = monde.m.Etat().Persos.Nombre();
    state.counters["pathfinding"] = monde.m.Etat().Jeu->Regle_Pathfinding();
}
BENCHMARK(Tick)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
