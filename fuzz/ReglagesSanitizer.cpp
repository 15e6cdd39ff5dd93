// The address sanitizer's settings of every fuzz target; what a run gives in ASAN_OPTIONS comes after
// them and wins.
//
// Freed blocks wait in a quarantine of 16 MB rather than the sanitizer's 256 before they are handed out
// again. A use after free is still caught for all that one input frees (a few megabytes at the most),
// but memory comes back round within a few hundred inputs: with 256 MB a run of some seconds never
// reuses a block, so that nearly every allocation takes fresh pages, each faulted in and filled, and that
// was a third of the time of the targets that allocate most (a HUD, a world, a character per input).
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
