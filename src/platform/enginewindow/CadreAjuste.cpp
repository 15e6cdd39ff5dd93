/*
 * Scales a frame onto a screen with its proportions kept and centres the result, working in 64
 * bits so that the cross products cannot overflow.
 */
#include "platform/enginewindow/FenetreMoteur.h"

namespace ostra {

Rect CadreAjuste(int32_t sourceL, int32_t sourceH, int32_t ecranL, int32_t ecranH) {
    if (sourceL < 1 || sourceH < 1 || ecranL < 1 || ecranH < 1) return Rect{0, 0, ecranL > 0 ? ecranL : 0, ecranH > 0 ? ecranH : 0};
    int64_t l, h;
    // Width-limited when the screen is proportionally narrower than the frame; sizes round to nearest.
    if (int64_t{ecranL} * sourceH <= int64_t{ecranH} * sourceL) {
        l = ecranL;
        h = (int64_t{ecranL} * sourceH * 2 + sourceL) / (2 * int64_t{sourceL});
    } else {
        h = ecranH;
        // 640 × 480 on 1920 × 1080 is height-limited: h = 1080, l = 1440, giving Rect{240, 0,
        // 1680, 1080}.
        l = (int64_t{ecranH} * sourceL * 2 + sourceH) / (2 * int64_t{sourceH});
    }
    const auto gauche = static_cast<int32_t>((ecranL - l) / 2);
    const auto haut = static_cast<int32_t>((ecranH - h) / 2);
    return Rect{gauche, haut, gauche + static_cast<int32_t>(l), haut + static_cast<int32_t>(h)};
}

}  // namespace ostra
