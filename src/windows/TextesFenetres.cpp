/*
 * Formats doubles for display; NaN and infinities become "0", so no later cast or format meets
 * them.
 */
#include "windows/TextesFenetres.h"

#include <cmath>
#include <cstdio>

#include "base/Valeurs.h"

namespace ostra::fenetres {

std::string Ent(double x) {
    if (!std::isfinite(x)) return "0";
    return std::to_string(VersEntier64(std::floor(x)));
}

std::string Court(double x) {
    if (!std::isfinite(x)) return "0";
    // Under 1e15 the cast is exact: 2.0 gives "2", while 2.5 goes on to %.7g.
    if (x == std::floor(x) && std::fabs(x) < 1e15) return std::to_string(static_cast<int64_t>(x));
    char tampon[48];
    std::snprintf(tampon, sizeof tampon, "%.7g", x);
    return AvecSeparateurAffichage(tampon);
}

}  // namespace ostra::fenetres
