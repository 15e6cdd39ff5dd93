// Overlap of a probe rectangle with a thing's rectangle: both closed, edges and corners included.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "ai/ModIA.h"

namespace {

// Each rectangle is written as top-left position then size, and a size of 0 makes the probe a
// point or a line. The function under test takes both positions first, so a row's values are not
// passed in the order they are written.
struct Cas {
    const char* quoi;
    int32_t x1, y1, l1, h1;  // probe
    int32_t x2, y2, l2, h2;  // thing
    bool attendu;
};

// Serves the last row, where the thing's far edge is Max - 5 + 100, or 95 above what int32_t can
// hold. Summed in 32 bits the edge could wrap to a negative number and the overlap would be lost,
// so the row demands a wider sum.
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

// The thing (10, 20, 30 × 40) spans x 10..40 and y 20..60.
const Cas Table[] = {
    {"point inside", 25, 30, 0, 0, 10, 20, 30, 40, true},
    {"point on the left edge", 10, 30, 0, 0, 10, 20, 30, 40, true},
    {"point on the right edge", 40, 30, 0, 0, 10, 20, 30, 40, true},
    {"point on the top edge", 25, 20, 0, 0, 10, 20, 30, 40, true},
    {"point on the bottom edge", 25, 60, 0, 0, 10, 20, 30, 40, true},
    {"point on the far corner", 40, 60, 0, 0, 10, 20, 30, 40, true},
    {"point left of it", 9, 30, 0, 0, 10, 20, 30, 40, false},
    {"point right of it", 41, 30, 0, 0, 10, 20, 30, 40, false},
    {"point above it", 25, 19, 0, 0, 10, 20, 30, 40, false},
    {"point below it", 25, 61, 0, 0, 10, 20, 30, 40, false},
    {"point on a point thing", 7, 7, 0, 0, 7, 7, 0, 0, true},
    {"box touching the right edge", 40, 30, 5, 5, 10, 20, 30, 40, true},
    {"box one pixel right of it", 41, 30, 5, 5, 10, 20, 30, 40, false},
    {"box touching the left edge", 0, 30, 10, 5, 10, 20, 30, 40, true},
    {"box one pixel short of the left edge", 0, 30, 9, 5, 10, 20, 30, 40, false},
    {"box touching the top edge", 15, 0, 5, 20, 10, 20, 30, 40, true},
    {"box one pixel above it", 15, 0, 5, 19, 10, 20, 30, 40, false},
    {"box touching the bottom edge", 15, 60, 5, 5, 10, 20, 30, 40, true},
    {"box one pixel below it", 15, 61, 5, 5, 10, 20, 30, 40, false},
    {"box touching the far corner", 40, 60, 5, 5, 10, 20, 30, 40, true},
    {"box touching the near corner", 0, 0, 10, 20, 10, 20, 30, 40, true},
    {"box missing the near corner", 0, 0, 10, 19, 10, 20, 30, 40, false},
    {"box holding the thing", 0, 0, 100, 100, 10, 20, 30, 40, true},
    {"box inside the thing", 20, 30, 2, 2, 10, 20, 30, 40, true},
    {"box overlapping in x only", 20, 70, 5, 5, 10, 20, 30, 40, false},
    {"box overlapping in y only", 50, 30, 5, 5, 10, 20, 30, 40, false},
    {"line of width 0 along the right edge", 40, 0, 0, 100, 10, 20, 30, 40, true},
    {"line of width 0 right of it", 41, 0, 0, 100, 10, 20, 30, 40, false},
    {"negative coordinates, corner touch", -10, -10, 10, 10, 0, 0, 5, 5, true},
    {"thing reaching past the 32-bit range", Max, Max, 0, 0, Max - 5, Max - 5, 100, 100, true},
};

// EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the trace names the
// row that failed.
TEST(CollisionRectangles, EdgesAndCornersMeet) {
    for (const Cas& c : Table) {
        SCOPED_TRACE(c.quoi);
        // The order is x1, y1, x2, y2, then l1, h1, l2, h2. The eight are int32_t, so a swapped
        // pair would still compile. For the row touching the left edge, 0 + 10 meets 10; with
        // width 9 the probe ends at 9 and misses.
        EXPECT_EQ(ModIA::Collision_Rectangles(c.x1, c.y1, c.x2, c.y2, c.l1, c.h1, c.l2, c.h2), c.attendu);
    }
}

}  // namespace
