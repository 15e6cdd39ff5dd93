// The world passes of one 1024 × 768 view: every terrain tile of the view (cell by cell, and from the
// pre-rendered chunks), 300 houses and 200 deposits handed to their sprite sets, with their bars. The
// reference beside it replays the very blits the passes made (recorded once) through SDL2's
// SDL_BlitSurface on RGB565 surfaces with colour key 0 and the same rectangles; the ratio of the two
// is the cost of the game's own drawing over a plain blitter.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>

#include "SurfaceSdl.h"
#include "MondeTest.h"
#include "config/ClsJeuParam.h"
#include "platform/display/JournalDessin.h"
#include "render/AffichageMonde.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuRessources.h"

namespace {

constexpr int32_t L = 1024, H = 768, DX = 512, DY = 384;

struct Scene {
    std::unique_ptr<MondeTest> monde;
    AffichageMonde aff;
    Scene() {
        monde = std::make_unique<MondeTest>(64, 48);
        MondeTest& m = *monde;
        std::mt19937 tirage(4242);
        for (int32_t i = 0; i < 64 * 48; ++i) {
            m.Monde().Param_TerrainCategorie(i, static_cast<int16_t>(tirage() % 6));
            m.Monde().Param_TerrainApparence(i, static_cast<int16_t>(tirage() % 16));
        }
        const int32_t f = m.Fief();
        const int16_t types = m.Parametres().NombreTypeBatiments;
        for (int i = 0; i < 300; ++i) {
            const int32_t p = m.Perso(0, 64, 64, f);
            ClsJeuBatiment& b = m.Maison(p, static_cast<int16_t>(i % types), static_cast<int32_t>(tirage() % 1900),
                                         static_cast<int32_t>(tirage() % 1400));
            if (i % 5 == 0) b.Vie = b.MaxVie * 0.5;  // a fifth show a life bar
        }
        for (int i = 0; i < 200; ++i) {
            const int32_t g = m.Gisement(static_cast<int16_t>(i % 5), static_cast<int32_t>(tirage() % 2000),
                                         static_cast<int32_t>(tirage() % 1500));
            m.Etat().Ressources(g).Apparence = i % 5;
        }
        m.Monde().TerrainOptimiseDepart = true;
        aff.Charger_Terrain(m.Monde(), m.Parametres());
        aff.Charger_Graphismes(m.Parametres());
        auto& e = m.Etat();
        e.LargeurVue = L, e.HauteurVue = H, e.OrigineVueX = 0, e.OrigineVueY = 0;
    }
    void Passes(ostra::Surface& ecran) {
        aff.Afficher_Terrain(0, DX, DY, L, H, ecran);
        aff.Afficher_Ressources(DX, DY, ecran);
        aff.Afficher_Batiments(DX, DY, ecran);
    }
};

Scene& LaScene() {
    static Scene s;
    return s;
}

void BM_PassesMonde(benchmark::State& etat) {
    Scene& s = LaScene();
    s.monde->Monde().TerrainOptimise = etat.range(0) != 0;
    ostra::Surface ecran(L, H);
    for (auto _ : etat) {
        s.Passes(ecran);
        benchmark::ClobberMemory();
    }
    ostra::SurfaceEnregistreuse compte(L, H, false);
    s.Passes(compte);
    etat.counters["blits"] = static_cast<double>(compte.Journal.Blits().size());
    etat.counters["blits_faits"] = static_cast<double>(compte.Journal.BlitsFaits().size());
    etat.SetLabel(etat.range(0) != 0 ? "terrain en morceaux" : "terrain par cases");
}
BENCHMARK(BM_PassesMonde)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RejeuSDL(benchmark::State& etat) {
    Scene& s = LaScene();
    s.monde->Monde().TerrainOptimise = etat.range(0) != 0;
    ostra::SurfaceEnregistreuse enregistre(L, H);
    s.Passes(enregistre);
    // One SDL surface over the pixels of each source, colour key 0.
    std::map<const ostra::Surface*, SDL_Surface*> sources;
    struct Blit {
        SDL_Surface* source;
        SDL_Rect de, vers;
        bool cle;
    };
    std::vector<Blit> blits;
    std::vector<std::pair<SDL_Rect, uint16_t>> remplissages;
    for (const ostra::Trace& t : enregistre.Journal.Traces) {
        if (t.Resultat != ostra::ResultatBlit::Ok) continue;
        if (t.Genre == ostra::GenreTrace::RemplissageCouleur) {
            remplissages.push_back({SDL_Rect{t.Destination.Left, t.Destination.Top, t.Destination.Right - t.Destination.Left,
                                             t.Destination.Bottom - t.Destination.Top},
                                    t.Valeur});
        }
        if (t.Genre == ostra::GenreTrace::Boite && t.Etat.StyleRemplissage == ostra::RemplissagePlein) {
            // The gauges' boxes: filled, the outline (when there is one) in the same black as the fill.
            const int32_t x1 = std::min(t.Destination.Left, t.Destination.Right), x2 = std::max(t.Destination.Left, t.Destination.Right);
            const int32_t y1 = std::min(t.Destination.Top, t.Destination.Bottom), y2 = std::max(t.Destination.Top, t.Destination.Bottom);
            const int32_t moins = t.Etat.StyleTrait == ostra::TraitAucun ? 1 : 0;
            if (x2 - x1 - moins > 0 && y2 - y1 - moins > 0) {
                remplissages.push_back({SDL_Rect{x1, y1, x2 - x1 - moins, y2 - y1 - moins},
                                        ostra::Surface::VersPixel(t.Etat.CouleurRemplissage)});
            }
            continue;
        }
        if (t.Genre != ostra::GenreTrace::BltFast || t.Origine == nullptr) continue;
        auto [it, nouveau] = sources.try_emplace(t.Origine, nullptr);
        if (nouveau) it->second = SurfaceSdl(*t.Origine);
        blits.push_back({it->second, SDL_Rect{t.Source.Left, t.Source.Top, t.LargeurSource(), t.HauteurSource()},
                         SDL_Rect{t.X, t.Y, t.LargeurSource(), t.HauteurSource()}, t.CleSource});
    }
    // Replayed in the recorded order: the fills beyond the map first, the terrain, then the things and
    // their gauges (a gauge box is replayed after the blit of its building).
    struct Pas {
        bool remplir;
        size_t i;
    };
    std::vector<Pas> ordre;
    {
        size_t ib = 0, ir = 0;
        for (const ostra::Trace& t : enregistre.Journal.Traces) {
            if (t.Resultat != ostra::ResultatBlit::Ok) continue;
            const bool boite = t.Genre == ostra::GenreTrace::Boite && t.Etat.StyleRemplissage == ostra::RemplissagePlein;
            if (t.Genre == ostra::GenreTrace::RemplissageCouleur || boite) {
                if (ir < remplissages.size()) ordre.push_back({true, ir});
                ++ir;
            } else if (t.Genre == ostra::GenreTrace::BltFast && t.Origine != nullptr) {
                ordre.push_back({false, ib++});
            }
        }
    }
    ostra::Surface ecran(L, H);
    SDL_Surface* dest = SurfaceSdl(ecran);
    for (auto _ : etat) {
        for (const Pas& pas : ordre) {
            if (pas.remplir) {
                SDL_FillRect(dest, &remplissages[pas.i].first, remplissages[pas.i].second);
                continue;
            }
            Blit& b = blits[pas.i];
            SDL_SetColorKey(b.source, b.cle ? SDL_TRUE : SDL_FALSE, 0);
            SDL_Rect vers = b.vers;
            SDL_BlitSurface(b.source, &b.de, dest, &vers);
        }
        benchmark::ClobberMemory();
    }
    etat.counters["blits"] = static_cast<double>(blits.size());
    etat.SetLabel(etat.range(0) != 0 ? "terrain en morceaux" : "terrain par cases");
    // The replay must give the game's picture.
    int64_t differences = 0;
    for (int32_t y = 0; y < H; ++y) {
        for (int32_t x = 0; x < L; ++x) differences += ecran.GetLockedPixel(x, y) != enregistre.GetLockedPixel(x, y);
    }
    etat.counters["pixels_differents"] = static_cast<double>(differences);
    SDL_FreeSurface(dest);
    for (auto& [s_, surface] : sources) SDL_FreeSurface(surface);
}
BENCHMARK(BM_RejeuSDL)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
