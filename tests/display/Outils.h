/*
 * Builds test surfaces and turns them into nested vectors, so that a test can compare a whole
 * picture at once.
 */
#pragma once
// Small helpers of the display tests: surfaces from rows of pixel values, and rows back.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Surface.h"

// The first row gives the width, so there must be at least one row; pixels of a longer later row
// fall outside the surface.
inline ostra::Surface SurfaceDe(const std::vector<std::vector<uint16_t>>& lignes) {
    ostra::Surface s(static_cast<int32_t>(lignes[0].size()), static_cast<int32_t>(lignes.size()));
    for (size_t y = 0; y < lignes.size(); ++y) {
        for (size_t x = 0; x < lignes[y].size(); ++x) {
            s.SetLockedPixel(static_cast<int32_t>(x), static_cast<int32_t>(y), lignes[y][x]);
        }
    }
    return s;
}

inline std::vector<std::vector<uint16_t>> Lignes(const ostra::Surface& s) {
    std::vector<std::vector<uint16_t>> r(static_cast<size_t>(s.Hauteur()));
    for (int32_t y = 0; y < s.Hauteur(); ++y) r[static_cast<size_t>(y)].assign(s.Ligne(y), s.Ligne(y) + s.Largeur());
    return r;
}

inline ostra::Surface Remplie(int32_t l, int32_t h, uint16_t v) {
    ostra::Surface s(l, h);
    // The all-zero rectangle means the whole surface.
    s.BltColorFill({}, v);
    return s;
}
