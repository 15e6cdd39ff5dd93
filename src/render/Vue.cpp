/*
 * Defines the shared view rectangle, which is empty until it is set.
 */
#include "render/Vue.h"

int32_t LargeurVue = 0;
int32_t HauteurVue = 0;
int32_t OrigineVueX = 0;
int32_t OrigineVueY = 0;
