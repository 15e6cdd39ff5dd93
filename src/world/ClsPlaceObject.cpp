/*
 * Places points in two stages that share placed_: seeding walks the board block by block and drops
 * random points, then relaxation shifts them in place. The setters come first, because the board
 * size and point count give both the block size and the spacing that relaxation aims for. Fixed
 * points matter only to seeding, where they make blocks smaller and mark them as occupied.
 */
#include "world/ClsPlaceObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Hasard.h"

namespace {

bool DansLeBloc(const ClsPlaceObject::Collection& points, int64_t ligne, int64_t colonne, int64_t lignes,
                int64_t colonnes) {
    for (int32_t i = 1; i <= points.Count(); ++i) {
        const ClsMatrixPoint& p = points.Item(i);
        if (p.LinePos >= ligne && p.LinePos <= ligne + lignes && p.ColumnPos >= colonne &&
            p.ColumnPos <= colonne + colonnes)
            return true;
    }
    return false;
}

}  // namespace

ClsPlaceObject::ClsPlaceObject()
    : placed_(std::make_shared<Collection>("ClsPlaceObject.Points")),
      placedObject_(std::make_shared<Collection>("ClsPlaceObject.PointsFixes")) {}

void ClsPlaceObject::SetBoardSize(int32_t LineNumber, int32_t ColumnNumber) {
    lineNumber_ = LineNumber;
    columnNumber_ = ColumnNumber;
    // The two setters may come in either order; whichever completes the data computes the spacing,
    // and later changes recompute it.
    if (objectToPlace_ > 0) CalculerEspacement();
}

void ClsPlaceObject::SetNumberOfObject(int32_t ObjectToplace) {
    objectToPlace_ = ObjectToplace;
    if (lineNumber_ > 0 && columnNumber_ > 0) CalculerEspacement();
}

// The pointer is never left null, as seeding dereferences it unchecked. The spacing does not
// depend on these points.
void ClsPlaceObject::SetPlacedObjectCollection(std::shared_ptr<Collection> PlacedObject) {
    placedObject_ = PlacedObject ? std::move(PlacedObject)
                                 : std::make_shared<Collection>("ClsPlaceObject.PointsFixes");
}

void ClsPlaceObject::CalculerEspacement() {
    // A single point has nobody to keep away from; the formula would take the root of a negative number.
    if (objectToPlace_ < 2) {
        MinSpaceBetweenTwoObject = 0;
        return;
    }
    const double n = objectToPlace_;
    const double cotes = static_cast<double>(lineNumber_) + static_cast<double>(columnNumber_);
    // For 6 points on 100 × 100: floor(200 / 3) − (2 + 2) = 62. Many points on a small board give
    // a negative spacing, with which relaxation moves nothing.
    const double espace = std::floor(cotes / (std::sqrt(n - 2) + 1)) - (std::floor(n / std::sqrt(n)) + 2);
    // Clamped first, because converting an out-of-range double to an integer is undefined.
    MinSpaceBetweenTwoObject = static_cast<int32_t>(
        std::clamp(espace, static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// Halves the longer side, or the columns when equal, once for each halving of the point count
// rounded up. Five points on 100 × 100 go 5, 3, 2, 1, so the block shrinks to 100 × 50, 50 × 50,
// then 50 × 25.
ClsPlaceObject::Bloc ClsPlaceObject::ComputeBlockSize() const {
    int64_t a = static_cast<int64_t>(objectToPlace_) + placedObject_->Count();
    Bloc bloc{lineNumber_, columnNumber_};
    while (a > 1) {
        a = (a + 1) / 2;
        // A block keeps at least one line and one column, or the walk over the blocks would never end.
        if (bloc.lignes > bloc.colonnes)
            bloc.lignes = std::max(1, bloc.lignes / 2);
        else
            bloc.colonnes = std::max(1, bloc.colonnes / 2);
    }
    return bloc;
}

void ClsPlaceObject::SeedObjects() {
    // A new collection rather than a cleared one, so a caller still holding the previous result
    // keeps it intact.
    placed_ = std::make_shared<Collection>("ClsPlaceObject.Points");
    if (lineNumber_ < 1 || columnNumber_ < 1) return;
    const Bloc bloc = ComputeBlockSize();
    const int64_t bl = bloc.lignes;
    const int64_t bc = bloc.colonnes;
    int32_t n = objectToPlace_;
    int64_t a = 1;
    int64_t b = 1;
    // When more points are asked than the board has free blocks, the walk starts again at the top and
    // every block takes one more point, rather than dropping points below the last line.
    bool tousLesBlocs = false;
    while (n > 0) {
        // Only whole blocks are used; lines left over at the bottom receive no seed.
        if (a + bl - 1 > lineNumber_) {
            a = 1;
            b = 1;
            tousLesBlocs = true;
        }
        const bool occupe = !tousLesBlocs && (DansLeBloc(*placedObject_, a, b, bl, bc) ||
                                              DansLeBloc(*placed_, a, b, bl, bc));
        if (!occupe) {
            auto point = std::make_unique<ClsMatrixPoint>();
            point->LinePos = static_cast<int32_t>(std::floor(ostra::Hasard::Rnd() * static_cast<double>(bl) + a));
            point->ColumnPos = static_cast<int32_t>(std::floor(ostra::Hasard::Rnd() * static_cast<double>(bc) + b));
            placed_->Add(std::move(point));
            --n;
        }
        // Moves right only if the next block fits whole: with 25 columns per block on 100, b goes
        // 1, 26, 51, 76, then the next row starts.
        if (b + 2 * bc - 1 > columnNumber_) {
            a += bl;
            b = 1;
        } else {
            b += bc;
        }
    }
}

bool ClsPlaceObject::SpreadObjects(int32_t step) {
    const int64_t m = MinSpaceBetweenTwoObject;
    // The board's cell count stands for "no neighbour nearer than m".
    const int64_t loin = static_cast<int64_t>(lineNumber_) * columnNumber_;
    Collection& points = *placed_;
    int32_t k = 0;
    bool moved = true;
    // The pass limit is needed because a crowded board may never reach the spacing.
    while (moved && k < MaxPasses) {
        moved = false;
        for (int32_t i = 1; i <= points.Count(); ++i) {
            // Moves apply at once, so later points in the same pass measure against the new
            // positions.
            ClsMatrixPoint& p = points.Item(i);
            // D[dl + 1][dc + 1]: distance from the cell p + (dl, dc) to its nearest other point, when below m.
            int64_t D[3][3];
            for (auto& ligne : D) std::fill(std::begin(ligne), std::end(ligne), loin);
            for (int32_t j = 1; j <= points.Count(); ++j) {
                const ClsMatrixPoint& q = points.Item(j);
                // Compared by position, which skips the point itself and also any other point on
                // the same cell.
                if (q.LinePos == p.LinePos && q.ColumnPos == p.ColumnPos) continue;
                for (int dl = -1; dl <= 1; ++dl)
                    for (int dc = -1; dc <= 1; ++dc) {
                        const int64_t d = std::abs(static_cast<int64_t>(p.LinePos) + dl - q.LinePos) +
                                          std::abs(static_cast<int64_t>(p.ColumnPos) + dc - q.ColumnPos);
                        if (d < D[dl + 1][dc + 1] && d < m) D[dl + 1][dc + 1] = d;
                    }
            }
            int64_t best = D[1][1];
            // Nothing is nearer than m, so the point stays and does not call for another pass.
            if (best >= m) continue;
            int64_t ligneCible = p.LinePos;
            int64_t colonneCible = p.ColumnPos;
            for (int dl = -1; dl <= 1; ++dl)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int64_t d = D[dl + 1][dc + 1];
                    const int64_t ligne = static_cast<int64_t>(p.LinePos) + dl;
                    const int64_t colonne = static_cast<int64_t>(p.ColumnPos) + dc;
                    // Refuses cells nearer to a neighbour than the best so far, cells already
                    // holding another point, and cells off the board.
                    if (d < best || d <= 0 || ligne < 1 || ligne > lineNumber_ || colonne < 1 ||
                        colonne > columnNumber_)
                        continue;
                    const float r = ostra::Hasard::Rnd();
                    // A farther cell always wins and an equal one half the time, so a point can
                    // slide sideways. With its neighbour at (5, 5) and m at 10, a point at (5, 7)
                    // ends on (4, 8) or (6, 8), both at distance 4.
                    if (d > best || r < 0.5f) {
                        ligneCible = ligne;
                        colonneCible = colonne;
                        best = d;
                    }
                }
            p.LinePos = static_cast<int32_t>(ligneCible);
            p.ColumnPos = static_cast<int32_t>(colonneCible);
            // Set even if the draw kept the point on its own cell: it means a point was still too
            // close, not that one changed place.
            moved = true;
        }
        ++k;
        if (step >= 0) return moved;
    }
    return false;
}

void ClsPlaceObject::CalculateObjectsPlace() {
    SeedObjects();
    SpreadObjects(-1);
}

bool ClsPlaceObject::DebugPlaceObject() {
    bool resultat = true;
    if (DebugCycleNumber == 0)
        SeedObjects();
    else
        resultat = SpreadObjects(DebugCycleNumber);
    // Stopping at the maximum avoids overflow and a return to 0, which would seed again.
    if (DebugCycleNumber < std::numeric_limits<int32_t>::max()) ++DebugCycleNumber;
    return resultat;
}
