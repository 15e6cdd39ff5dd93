#pragma once
// OSTRA_SOUS_ASAN is defined when the address sanitizer is on: GCC says so with __SANITIZE_ADDRESS__,
// clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define OSTRA_SOUS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OSTRA_SOUS_ASAN 1
#endif
#endif
