// Presenting a 1024 × 768 frame in the engine window, offscreen: window mode (1:1) and full screen
// scaled to fit a 1920 × 1080 screen. One iteration is one present: the conversion of the back
// surface and the synchronous repaint of the drawing area.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "platform/enginewindow/FenetreMoteurQt.h"

using namespace ostra;

namespace {

void Application() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    // Never destroyed: Qt's own globals may be gone by the time static objects are.
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
}

Surface Image() {
    Surface s(1024, 768);
    for (int32_t y = 0; y < 768; ++y) {
        for (int32_t x = 0; x < 1024; ++x) s.SetLockedPixel(x, y, static_cast<uint16_t>(x * 37 + y * 1031));
    }
    return s;
}

void Presenter(benchmark::State& state, bool fenetre) {
    Application();
    FenetreMoteurQt f;
    std::string erreur;
    if (!f.Ouvrir(ModeEcran{1024, 768, fenetre, "bench"}, erreur)) {
        state.SkipWithError(erreur.c_str());
        return;
    }
    if (!fenetre) f.Fenetre()->setGeometry(0, 0, 1920, 1080);
    f.TraiterEvenements();
    const Surface image = Image();
    f.Presenter(image);
    for (auto _ : state) f.Presenter(image);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PresenterFenetre1024x768(benchmark::State& state) { Presenter(state, true); }
void BM_PresenterPleinEcran1920x1080(benchmark::State& state) { Presenter(state, false); }

}  // namespace

BENCHMARK(BM_PresenterFenetre1024x768)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresenterPleinEcran1920x1080)->Unit(benchmark::kMicrosecond);
