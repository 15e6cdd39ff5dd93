/*
 * Gives the local time of day and day number, each from an injected function when one is set and
 * otherwise from the system clock.
 */
#include "base/Horloge.h"

#include <chrono>
#include <ctime>

namespace ostra::Horloge {
namespace {
std::function<float()> g_source;
std::function<int32_t()> g_jour;

int32_t JourReel() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // Civil date to days since 1970-01-01, then to the 1899-12-30 origin.
    int64_t y = local.tm_year + 1900, m = local.tm_mon + 1, d = local.tm_mday;
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before.
    y -= m <= 2;
    int64_t ere = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - ere * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, ere is 4, yoe 369 and doe 135080, so the sum before the last term is 0 and
    // the result 25569.
    return static_cast<int32_t>(ere * 146097 + doe - 719468 + 25569);
}

float TimerReel() {
    using namespace std::chrono;
    auto maintenant = system_clock::now();
    std::time_t t = system_clock::to_time_t(maintenant);
    std::tm local{};
    localtime_r(&t, &local);
    auto depuisSeconde = duration_cast<microseconds>(maintenant.time_since_epoch()).count() % 1000000;
    double s = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + depuisSeconde / 1e6;
    // Past 65536 seconds a float steps by 1/128, so 86399.999 rounds up to 86400.
    return static_cast<float>(s);
}
}  // namespace

float Timer() { return g_source ? g_source() : TimerReel(); }
void Injecter(std::function<float()> source) { g_source = std::move(source); }
int32_t Jour() { return g_jour ? g_jour() : JourReel(); }
void InjecterJour(std::function<int32_t()> source) { g_jour = std::move(source); }

}  // namespace ostra::Horloge
