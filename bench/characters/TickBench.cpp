// One logic tick of the character passes (the simulation driver's order: RecuperationRapide,
// Deplacement1, Deplacement2, Travailler per character, the slow pass every tenth tick). The world is
// made of districts of 256 × 256 cells, each holding 1,000 characters shared the way a game in full
// swing shares them:
// - 4 in 10 walk: each one that stands is sent to a random point of its district up to 20 cells away,
//   the way the AI keeps its characters busy, and plans its path with the game's default rule (search
//   and smoothing);
// - 3 in 10 gather at a deposit a few cells from their house, walk home with full pockets, unload into
//   the house's stock room and walk back;
// - 1 in 10 produce wood in their woodcutter's huts (they walk in first);
// - 2 in 10 fight, two fiefs against each other, half of them archers (a longer reach), in a battle of
//   100 a side on a field of 40 × 40 cells in the middle of the district; newcomers take the places of
//   the dead and the worn out, as recruits would.
// Every district is laid out alike (terrain, places, houses, deposits), so that 2,000 characters are
// two 1,000-character worlds side by side: the same work per character on a map of the same density,
// and a bigger game measured as a bigger map rather than a more crowded one. The districts lie on a
// square grid of ⌈√n⌉ columns, row by row, so that the map's sides grow like the square root of the
// count (1,000: 256 × 256 cells; 2,000: 512 × 256; 5,000: 768 × 512; 10,000: 1,024 × 768); the places
// of the last row that no district fills are wild land, with the same terrain and nobody on it. Houses are built with
// their type's roles and stock room. The terrain holds one cell in ten of forest and one in ten of
// swamp. Both sizes run the same number of ticks from the same start, so that the smaller world is
// not measured over a longer stretch of the game (the battles take some hundreds of ticks to reach
// their pace of deaths). The goal: 1 ms per tick for 1,000 characters on one core, at most 2.2 times
// that for 2,000 and at most 12 times for 10,000 (rows for 5,000 and 10,000 show how the tick grows).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "MondeTest.h"
#include "base/Hasard.h"
#include "SimulationTest.h"
#include "characters/ModCombat.h"
#include "engine/state/ClsJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuRessources.h"

namespace {

constexpr int32_t Cote = 256;           // a district's side, in cells
constexpr int32_t ParQuartier = 1000;   // characters per district
constexpr int32_t Case = 32;
constexpr int16_t kBucheron = 0;
// Ticks run before the measure (the first paths planned, the battles at their pace of deaths) and
// measured, the same for every size.
constexpr int kTicksPreparation = 1000;
constexpr int kTicksMesures = 2000;

// Floating numbers are drawn by the display side, which is not here.
class SansNombres : public ostra::NombresFlottants {
public:
    void Ajouter_Degat(int32_t, int32_t, const std::string&, bool, int16_t) override {}
    void Ajouter_Texte(int32_t, int32_t, const std::string&) override {}
};

struct Marcheur {
    int32_t perso;
    int32_t x0, y0;  // it walks within its district, whose top-left cell this is
};

struct Cueilleur {
    int32_t perso;
    int32_t gisement;
    int32_t maison;
    bool rentre = false;  // on its way home with full pockets
};

struct Monde {
    MondeTest m;
    std::unique_ptr<SimulationTest> sim;
    std::vector<Marcheur> marcheurs;
    std::vector<Cueilleur> cueilleurs;
    std::vector<int32_t> producteurs;
    // A battle: its two sides and the middle of its field, in cells.
    struct Bataille {
        std::vector<int32_t> camps[2];
        int32_t centreX, centreY;
    };
    static constexpr size_t kParCamp = 100;
    static constexpr int32_t kDemiChamp = 20;  // the field's half side in cells
    std::vector<Bataille> batailles;           // one per district
    int32_t fiefs[2] = {0, 0};
    int64_t morts = 0, releves = 0, dechargements = 0;
    // What happens in the game (orders, targets, newcomers' places).
    std::mt19937 hasard{4242};

    // The grid of districts: ⌈√quartiers⌉ columns, as many rows as it takes.
    static int32_t Colonnes(int32_t quartiers) {
        int32_t c = 1;
        while (c * c < quartiers) ++c;
        return c;
    }
    static int32_t Rangees(int32_t quartiers) { return (quartiers + Colonnes(quartiers) - 1) / Colonnes(quartiers); }

    explicit Monde(int32_t quartiers)
        : m(Cote * Colonnes(quartiers), Cote * Rangees(quartiers)), colonnes(Colonnes(quartiers)) {
        ostra::Hasard::Reinitialiser();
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
        *m.Etat().ReglagesCombat = r;
        fiefs[0] = m.Fief();
        fiefs[1] = m.Fief();
        for (int32_t q = 0; q < colonnes * Rangees(quartiers); ++q) {
            if (q < quartiers) Peupler(q);
            else Paysage(q);
        }
        sim = std::make_unique<SimulationTest>(m.Etat());
        sim->PassesLentes = true;
    }

    int32_t colonnes;
    int32_t C0(int32_t q) const { return q % colonnes * Cote; }
    int32_t L0(int32_t q) const { return q / colonnes * Cote; }

    // Paints the terrain of grid place q; every place draws it from the same seed.
    std::mt19937 Paysage(int32_t q) {
        std::mt19937 plan{4242};
        const int32_t c0 = C0(q), l0 = L0(q);
        std::uniform_int_distribution<int32_t> tirage(0, 99);
        for (int32_t l = l0; l < l0 + Cote; ++l)
            for (int32_t c = c0; c < c0 + Cote; ++c) {
                const int32_t t = tirage(plan);
                if (t < 10) m.Terrain(2, c, l, c, l);
                else if (t < 20) m.Terrain(3, c, l, c, l);
            }
        return plan;
    }

    // Lays out district q: every district draws its places from the same seed, after its terrain.
    void Peupler(int32_t q) {
        std::mt19937 plan = Paysage(q);
        const int32_t c0 = C0(q), l0 = L0(q);
        batailles.push_back({{}, c0 + Cote / 2, l0 + Cote / 2});
        std::uniform_int_distribution<int32_t> pointX((c0 + 2) * Case, (c0 + Cote - 3) * Case);
        std::uniform_int_distribution<int32_t> pointY((l0 + 2) * Case, (l0 + Cote - 3) * Case);
        for (int32_t k = 0; k < ParQuartier; ++k) {
            const int32_t role = k % 10;
            if (role >= 8) {
                Recruter(batailles.back(), k % 2, plan);
                continue;
            }
            const int32_t x = pointX(plan), y = pointY(plan);
            const int32_t i = m.Perso(0, x, y, fiefs[k % 2]);
            auto& p = m.Etat().Persos(i);
            if (role < 4) {
                marcheurs.push_back({i, c0 * Case, l0 * Case});
            } else if (role < 7) {
                const int32_t maison = m.Maison(i, kBucheron, x - 4 * Case, y + 3 * Case).Numero;
                cueilleurs.push_back({i, m.Gisement(0, x + 3 * Case, y), maison});
            } else {
                p.Rentrer_Maison(m.Maison(i, kBucheron, x, y + 3 * Case), true);
                producteurs.push_back(i);
            }
        }
    }

    // A fighter of the side for the battle; one in two is an archer.
    void Recruter(Bataille& bataille, int32_t camp, std::mt19937& plan) {
        const int32_t i = m.Perso(0, 0, 0, fiefs[camp]);
        auto& p = m.Etat().Persos(i);
        p.MaxVie = p.MaxAttaque = p.MaxDefense = 1000;
        if (bataille.camps[camp].size() % 2 == 1) p.PorteeAttaque *= 4;
        p.Actualiser_Bonus();
        p.Attaque = 12;
        p.Defense = 6;
        p.BonusAttaqueResistance = -1;  // blows of no kind: resistances count 1
        Relever(p, bataille, plan);
        bataille.camps[camp].push_back(i);
    }

    // A newcomer takes a dead or worn-out fighter's slot, fresh, somewhere in the field: recruits in new
    // slots would make the world grow tick by tick and the figures drift, and fighters left without
    // the energy to strike would stand idle after some thousands of ticks, so that a longer run would
    // measure a quieter game.
    void Relever(ClsJeuPerso& p, const Bataille& b, std::mt19937& g) {
        std::uniform_int_distribution<int32_t> champX((b.centreX - kDemiChamp) * Case, (b.centreX + kDemiChamp) * Case);
        std::uniform_int_distribution<int32_t> champY((b.centreY - kDemiChamp) * Case, (b.centreY + kDemiChamp) * Case);
        p.PositionX = p.DirectionX = champX(g);
        p.PositionY = p.DirectionY = champY(g);
        p.Vie = p.MaxVie;
        p.Energie = p.MaxEnergie;
        p.Moral = p.MaxMoral;
        p.Action = ActionsPerso::Inactif;
        p.EnDeplacement = false;
        p.Visible(true);
    }

    void Occuper() {
        // Every walker that stands goes somewhere else in its district.
        std::uniform_int_distribution<int32_t> ecart(-20 * Case, 20 * Case);
        for (const auto& w : marcheurs) {
            auto& p = m.Etat().Persos(w.perso);
            if (p.EnDeplacement) continue;
            const int32_t x = std::clamp(p.PositionX + ecart(hasard), w.x0 + Case, w.x0 + (Cote - 2) * Case);
            const int32_t y = std::clamp(p.PositionY + ecart(hasard), w.y0 + Case, w.y0 + (Cote - 2) * Case);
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
        // A fighter that has no fight picks an enemy of its battle at random; the dead and the worn
        // out are replaced.
        for (auto& bataille : batailles) {
            for (int32_t camp = 0; camp < 2; ++camp) {
                auto& miens = bataille.camps[camp];
                const auto& autres = bataille.camps[1 - camp];
                for (size_t k = 0; k < miens.size(); ++k) {
                    auto& p = m.Etat().Persos(miens[k]);
                    if (!p.Vivant()) {
                        ++morts;
                        Relever(p, bataille, hasard);
                        continue;
                    }
                    if (p.Energie <= p.PerteEnergie) {
                        ++releves;
                        Relever(p, bataille, hasard);
                        continue;
                    }
                    if (p.EnCombat() || autres.empty()) continue;
                    std::uniform_int_distribution<size_t> cible(0, autres.size() - 1);
                    const int32_t j = autres[cible(hasard)];
                    if (m.Etat().Persos(j).Attaquable()) p.Attaquer_Perso(j);
                }
            }
        }
    }
};

void Tick(benchmark::State& state) {
    Monde monde(static_cast<int32_t>(state.range(0) / ParQuartier));
    for (int k = 0; k < kTicksPreparation; ++k) {
        monde.Occuper();
        monde.sim->Tick();
    }
    int64_t enMarche = 0, auTravail = 0, auCombat = 0, ticks = 0;
    const int64_t morts0 = monde.morts, releves0 = monde.releves, dechargements0 = monde.dechargements;
    for (auto _ : state) {
        monde.Occuper();
        monde.sim->Tick();
        // The tally reads every character once more: outside the measure.
        state.PauseTiming();
        for (const auto& w : monde.marcheurs) enMarche += monde.m.Etat().Persos(w.perso).EnDeplacement;
        for (const auto& c : monde.cueilleurs) auTravail += monde.m.Etat().Persos(c.perso).Action == ActionsPerso::Recolter;
        for (int32_t i : monde.producteurs) auTravail += monde.m.Etat().Persos(i).Action == ActionsPerso::Produire;
        for (const auto& bataille : monde.batailles)
            for (const auto& camp : bataille.camps)
                for (int32_t i : camp) auCombat += monde.m.Etat().Persos(i).EnCombat();
        ++ticks;
        state.ResumeTiming();
    }
    const auto parTick = [&](int64_t n) { return benchmark::Counter(static_cast<double>(n) / static_cast<double>(ticks)); };
    state.counters["walking"] = parTick(enMarche);
    state.counters["working"] = parTick(auTravail);
    state.counters["fighting"] = parTick(auCombat);
    state.counters["deaths_per_1k_ticks"] = parTick(1000 * (monde.morts - morts0));
    state.counters["relieved_per_1k_ticks"] = parTick(1000 * (monde.releves - releves0));
    state.counters["unloads_per_1k_ticks"] = parTick(1000 * (monde.dechargements - dechargements0));
    state.counters["characters"] = monde.m.Etat().Persos.Nombre();
    state.counters["pathfinding"] = monde.m.Etat().Jeu->Regle_Pathfinding();
}
BENCHMARK(Tick)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Iterations(kTicksMesures)->Unit(benchmark::kMicrosecond);

}  // namespace
