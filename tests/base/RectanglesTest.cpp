// Overlap of two closed rectangles: edges and corners meet, one pixel apart does not.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/Rectangles.h"

namespace {

struct Cas {
    const char* quoi;
    int64_t x1, y1, l1, h1, x2, y2, l2, h2;
    bool attendu;
};

constexpr int64_t Max32 = std::numeric_limits<int32_t>::max();

// The second rectangle (10, 20, 30 × 40) spans x 10..40 and y 20..60.
const Cas Table[] = {
    {"sharing the right edge", 40, 30, 5, 5, 10, 20, 30, 40, true},
    {"one pixel right", 41, 30, 5, 5, 10, 20, 30, 40, false},
    {"sharing the top edge", 15, 0, 5, 20, 10, 20, 30, 40, true},
    {"one pixel above", 15, 0, 5, 19, 10, 20, 30, 40, false},
    {"corner to corner", 0, 0, 10, 20, 10, 20, 30, 40, true},
    {"far corner to corner", 40, 60, 5, 5, 10, 20, 30, 40, true},
    {"a point on the bottom edge", 25, 60, 0, 0, 10, 20, 30, 40, true},
    {"a point one pixel below", 25, 61, 0, 0, 10, 20, 30, 40, false},
    {"overlapping in x only", 20, 70, 5, 5, 10, 20, 30, 40, false},
    {"the same rectangle", 10, 20, 30, 40, 10, 20, 30, 40, true},
    {"past the 32-bit range", Max32, Max32, 0, 0, Max32 - 5, Max32 - 5, 100, 100, true},
};

TEST(Rectangles, EdgesAndCornersMeetOnePixelApartDoesNot) {
    for (const Cas& c : Table) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(ostra::Rectangles_Se_Touchent(c.x1, c.y1, c.l1, c.h1, c.x2, c.y2, c.l2, c.h2), c.attendu);
        // The order of the two does not matter.
        EXPECT_EQ(ostra::Rectangles_Se_Touchent(c.x2, c.y2, c.l2, c.h2, c.x1, c.y1, c.l1, c.h1), c.attendu);
    }
}

}  // namespace
