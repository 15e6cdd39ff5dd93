#pragma once
// The view being drawn, in pixels of the back surface: it starts at (OrigineVueX, OrigineVueY) and is
// LargeurVue × HauteurVue. The engine owns these and sets them per view (full width, or half of it on
// a split screen); the sprite and gauge routines add the origin and clip to the size.
#include <cstdint>

extern int32_t LargeurVue;
extern int32_t HauteurVue;
extern int32_t OrigineVueX;
extern int32_t OrigineVueY;
