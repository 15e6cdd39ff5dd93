// Every test program runs headless and knows where the built program folder and the sources are,
// whether it is started by CTest or by hand.
#include <cstdlib>

namespace {
struct Environnement {
    Environnement() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("OSTRA_PROGRAM_DIR", OSTRA_PROGRAM_DIR_CONSTRUIT, 0);
        setenv("OSTRA_SOURCE_DIR", OSTRA_SOURCE_DIR_CONSTRUIT, 0);
    }
} g_environnement;
}  // namespace

// The sanitizer build's leak check ignores what the font library keeps for the whole process (its
// configuration cache, read once by the toolkit and never freed).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
