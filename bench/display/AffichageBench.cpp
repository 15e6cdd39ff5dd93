// Drawing speed of a frame: 500 colour-keyed 64 × 64 sprites on a 1024 × 768 back surface (half of
// them across the view's edges, so clipped), and a full-screen copy.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/Fichiers.h"
#include "platform/display/Surface.h"
#include "render/ClsAffSprite.h"
#include "engine/state/EtatJeu.h"

using ostra::Surface;

namespace {

// Measures three kinds of drawing onto a 1024 × 768 surface: many small sprites, a plain
// full-screen copy and a full-screen copy with the colour key on. The sprite test draws a
// generated picture at positions fixed by a constant seed, so runs can be compared. Each benchmark
// prepares its surfaces before the timed loop and reports bytes at two per pixel.
constexpr int32_t L = 1024, H = 768, Cote = 64, Nombre = 500;

// A sprite cell with a transparent border and a transparent checker inside, as character sheets have.
Surface Feuille() {
    Surface s(Cote, Cote);
    for (int32_t y = 8; y < Cote - 8; ++y) {
        for (int32_t x = 8; x < Cote - 8; ++x) {
            // One 4 × 4 block in three stays unwritten: at (8, 8) 2 + 2 = 4 leaves 1 and is drawn,
            // at (12, 12) 3 + 3 = 6 leaves 0 and is not.
            if (((x / 4) + (y / 4)) % 3 != 0) s.SetLockedPixel(x, y, static_cast<uint16_t>(0x1000 + x * 64 + y));
        }
    }
    return s;
}

struct Position {
    int32_t x, y;
};

std::vector<Position> Positions() {
    std::vector<Position> p;
    uint32_t graine = 12345;
    auto suivant = [&graine](int32_t n) {
        // Unsigned arithmetic wraps modulo 2^32 by definition. The low 8 bits are dropped below
        // because they repeat with short periods in such a generator.
        graine = graine * 1103515245u + 12345u;
        return static_cast<int32_t>((graine >> 8) % static_cast<uint32_t>(n));
    };
    for (int32_t i = 0; i < Nombre; ++i) {
        if (i % 2 == 0) {
            // Wholly inside: x is at most 959, so the sprite ends by column 1023.
            p.push_back({suivant(L - Cote), suivant(H - Cote)});
        } else {
            // Across one of the four edges.
            switch (suivant(4)) {
                // Half the sprite, 32 pixels, lies beyond the chosen edge; the other coordinate
                // spans the full side, so a corner can be crossed too.
                case 0: p.push_back({-Cote / 2, suivant(H)}); break;
                case 1: p.push_back({L - Cote / 2, suivant(H)}); break;
                case 2: p.push_back({suivant(L), -Cote / 2}); break;
                default: p.push_back({suivant(L), H - Cote / 2}); break;
            }
        }
    }
    return p;
}

void BM_SpritesCleCouleur(benchmark::State& etat) {
    // The sprite is loaded the game's way, from a bitmap in a temporary program folder.
    const auto dossier = std::filesystem::temp_directory_path() / ("ostravane-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier / "Images");
    Feuille().EnregistrerBMP(dossier / "Images" / "Bench.bmp");
    ostra::DefinirDossierProgramme(dossier);
    ClsAffSprite sprite;
    sprite.Charger("Bench", false, true);
    std::filesystem::remove_all(dossier);

    ostra::Etat().LargeurVue = L, ostra::Etat().HauteurVue = H, ostra::Etat().OrigineVueX = 0, ostra::Etat().OrigineVueY = 0;
    Surface back(L, H);
    const auto positions = Positions();
    int64_t pixels = 0;
    for (auto _ : etat) {
        for (const auto& p : positions) {
            // The full cell is selected again before each drawing, and the rectangle is read back
            // after it, so the count follows what Afficher leaves selected. An untouched selection
            // adds 64 * 64 = 4,096 pixels.
            sprite.Selection(0, Cote, 0, Cote);
            sprite.Afficher(p.x, p.y, back, true, false, 0, 0, 0.5f);
            const ostra::Rect& r = sprite.RectangleSelection();
            pixels += int64_t{r.Right - r.Left} * (r.Bottom - r.Top);
        }
        benchmark::ClobberMemory();
    }
    // The pixel count already sums all iterations, so it is not multiplied by them.
    etat.SetBytesProcessed(pixels * 2);
    etat.counters["sprites_par_image"] = Nombre;
}
BENCHMARK(BM_SpritesCleCouleur)->Unit(benchmark::kMicrosecond);

void BM_CopiePleinEcran(benchmark::State& etat) {
    Surface source(L, H), back(L, H);
    source.BltColorFill({}, 0x1234);
    for (auto _ : etat) {
        back.BltFast(0, 0, source, {}, false);
        benchmark::ClobberMemory();
    }
    // The cast comes first so that the whole product is computed in 64 bits; one frame is
    // 1,572,864 bytes.
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) * L * H * 2);
}
BENCHMARK(BM_CopiePleinEcran)->Unit(benchmark::kMicrosecond);

void BM_CopiePleinEcranCle(benchmark::State& etat) {
    Surface source(L, H), back(L, H);
    for (int32_t y = 0; y < H; ++y) {
        // The two values alternate at every pixel along rows and columns, so no run of equal
        // pixels is longer than one.
        for (int32_t x = 0; x < L; ++x) source.SetLockedPixel(x, y, static_cast<uint16_t>((x ^ y) & 1 ? 0 : 0x4321));
    }
    for (auto _ : etat) {
        back.BltFast(0, 0, source, {}, true);
        benchmark::ClobberMemory();
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) * L * H * 2);
}
BENCHMARK(BM_CopiePleinEcranCle)->Unit(benchmark::kMicrosecond);

}  // namespace
