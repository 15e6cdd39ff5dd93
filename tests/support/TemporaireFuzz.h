#pragma once
// Where fuzz targets keep their scratch folders: in memory when the machine offers it. Replacing a
// file on a disk file system flushes it, which made every input of a target that writes cost a
// disk round trip.
#include <filesystem>
#include <unistd.h>

inline std::filesystem::path DossierTemporaireFuzz() {
    std::error_code ec;
    const std::filesystem::path memoire("/dev/shm");
    if (std::filesystem::is_directory(memoire, ec) && ::access(memoire.c_str(), W_OK) == 0) return memoire;
    return std::filesystem::temp_directory_path();
}
