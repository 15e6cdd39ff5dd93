#pragma once
// The benchmarks' SDL2 replays: an SDL surface over one of our 16-bit surfaces' pixels (no copy), its
// colour key black, as our keyed blits use it.
#include <SDL.h>

#include <cstdint>

#include "platform/display/Surface.h"

inline SDL_Surface* SurfaceSdl(const ostra::Surface& surface) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint16_t*>(surface.Ligne(0)), surface.Largeur(),
                                                        surface.Hauteur(), 16, surface.Pas() * 2, SDL_PIXELFORMAT_RGB565);
    SDL_SetColorKey(s, SDL_TRUE, 0);
    return s;
}
