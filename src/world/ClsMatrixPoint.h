#pragma once
// One cell of the castle placement board: a line and a column, both counted from 1.
#include <cstdint>

class ClsMatrixPoint {
public:
    int32_t LinePos = 0;
    int32_t ColumnPos = 0;
};
