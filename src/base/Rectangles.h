#pragma once
// Overlap of two rectangles of the world or of the screen.
#include <cstdint>

namespace ostra {

// Whether the rectangles (x1, y1, l1 × h1) and (x2, y2, l2 × h2) share a point. Both are closed:
// rectangles touching along an edge or at a corner meet, and a rectangle of size 0 × 0 (a point) on the
// other's edge is inside it. Worked in 64 bits, so a rectangle reaching past the 32-bit range still
// meets what it covers.
constexpr bool Rectangles_Se_Touchent(int64_t x1, int64_t y1, int64_t l1, int64_t h1, int64_t x2, int64_t y2, int64_t l2,
                                      int64_t h2) {
    return x1 <= x2 + l2 && x2 <= x1 + l1 && y1 <= y2 + h2 && y2 <= y1 + h1;
}

}  // namespace ostra
