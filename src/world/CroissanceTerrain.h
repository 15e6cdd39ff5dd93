#pragma once
// The growth passes of a new map's terrain over its cell array (row × largeur + column; the side
// neighbours of cell i are i ± 1 and i ± largeur, the corners i ± largeur ± 1, and a neighbour outside
// the array reads as empty ground). A pass of type t visits in cell order the candidates, the empty
// cells (type 0) with a side neighbour of type t: each draws once and takes type t when its weight (15
// a side neighbour of type t, and when one side is, 10 a corner) beats the draw × 100. A cell taken makes
// its empty side neighbours candidates: the later ones in the same pass, the earlier ones in the next.
//
// The cells empty and of type t, and the candidates, are kept one bit per cell, with a margin of
// largeur + 1 empty bits on either side so that no neighbour needs a bounds test: a map of a thousand
// cells square is a million cells a pass, and a test per cell and neighbour made most of the work. The
// bits live in buffers kept on the thread from one map to the next: one growth at a time on a thread.
#include <cstddef>
#include <cstdint>
#include <vector>

class CroissanceTerrain {
public:
    // Over `nombre` cells from `cases`, which it writes (the cells taken) and which must outlive it.
    CroissanceTerrain(int16_t* cases, size_t nombre, int64_t largeur);
    // The passes that follow spread type t; the candidates are made from the cells as they are now.
    // A type of 0 or below spreads nowhere.
    void Commencer(int16_t t);
    // One pass of the type given to Commencer.
    void Etendre();

private:
    // The bits x, x + 1 and x + 2 (as bits 0 to 2), in one load: a row of three neighbours. The bits
    // are reached through their first word, as the margins keep every neighbour inside: the checked
    // index of the standard library's debug builds, and the sanitizers' checks of each access, are
    // comparisons that the coverage build traces.
    static uint64_t Trois(const uint64_t* bits, int64_t x);
    // Marks bit b a candidate when its cell is empty.
    void Proposer(int64_t b) { candidats_.data()[b >> 6] |= vides_.data()[b >> 6] & (uint64_t{1} << (b & 63)); }

    int16_t* cases_;
    int64_t nombre_;
    int64_t largeur_;  // the distance of the upper and lower neighbours, at most the number of cells
    int64_t marge_;    // bit b is cell b − marge_
    int16_t type_ = 0;
    // Per bit: the cell is empty, of the type spreading, a candidate of the pass.
    std::vector<uint64_t>& vides_;
    std::vector<uint64_t>& pleins_;
    std::vector<uint64_t>& candidats_;
};
