#pragma once
// Spreads points over a board of lines and columns so that no two stand too close: one point is dropped
// at random into each of as many equal blocks as there are points, then the points are relaxed, each
// moving one cell at a time away from its nearest neighbour, until every pair is at least
// MinSpaceBetweenTwoObject apart (Manhattan distance) or the pass limit is reached. The world generation
// turns the points into castle positions; this class knows nothing of castles or terrain.
#include <cstdint>
#include <memory>

#include "base/Tableaux.h"
#include "world/ClsMatrixPoint.h"

class ClsPlaceObject {
public:
    using Collection = ostra::CollectionObjets<ClsMatrixPoint>;

    // Relaxation passes done at most by CalculateObjectsPlace.
    static constexpr int32_t MaxPasses = 10000;

    // Step counter of the step-by-step mode.
    int32_t DebugCycleNumber = 0;
    // Distance every pair of points must keep; set from the board size and the number of points.
    int32_t MinSpaceBetweenTwoObject = 0;

    ClsPlaceObject();

    // The points of the last calculation (an empty collection before any).
    std::shared_ptr<Collection> GetLastObjectCollection() const { return placed_; }
    // Seeds the points, then relaxes them to the end.
    void CalculateObjectsPlace();
    // Recorded only: no step consults it.
    void SetPlacedObjectAsWall(bool ObjectsAreWall) { objectsAreWall_ = ObjectsAreWall; }
    void SetNumberOfObject(int32_t ObjectToplace);
    // Points fixed beforehand, shared with the caller: they occupy blocks when seeding but never move
    // and never push the placed points. An empty pointer means none.
    void SetPlacedObjectCollection(std::shared_ptr<Collection> PlacedObject);
    void SetBoardSize(int32_t LineNumber, int32_t ColumnNumber);

    // Step-by-step mode: initDebugMode, then DebugPlaceObject until it answers false. The first call
    // seeds and answers true; each later call runs one relaxation pass and answers whether it moved.
    void initDebugMode() { DebugCycleNumber = 0; }
    bool DebugPlaceObject();

private:
    struct Bloc {
        int32_t lignes;
        int32_t colonnes;
    };
    Bloc ComputeBlockSize() const;
    void SeedObjects();
    // One pass when step is 0 or more (answers whether a point moved); with −1, passes until nothing
    // moves or MaxPasses are done (answers false).
    bool SpreadObjects(int32_t step);
    void CalculerEspacement();

    int32_t lineNumber_ = 0;
    int32_t columnNumber_ = 0;
    std::shared_ptr<Collection> placed_;
    std::shared_ptr<Collection> placedObject_;
    int32_t objectToPlace_ = 0;
    bool objectsAreWall_ = false;
};
