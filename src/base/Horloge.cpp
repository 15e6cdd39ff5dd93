#include "base/Horloge.h"

#include <chrono>
#include <ctime>

namespace ostra::Horloge {
namespace {
std::function<float()> g_source;

float TimerReel() {
    using namespace std::chrono;
    auto maintenant = system_clock::now();
    std::time_t t = system_clock::to_time_t(maintenant);
    std::tm local{};
    localtime_r(&t, &local);
    auto depuisSeconde = duration_cast<microseconds>(maintenant.time_since_epoch()).count() % 1000000;
    double s = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + depuisSeconde / 1e6;
    return static_cast<float>(s);
}
}  // namespace

float Timer() { return g_source ? g_source() : TimerReel(); }
void Injecter(std::function<float()> source) { g_source = std::move(source); }

}  // namespace ostra::Horloge
