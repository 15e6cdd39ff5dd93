#pragma once
// Where fuzz targets keep their scratch folders: in memory when the machine offers it. Replacing a
// file on a disk file system flushes it, which made every input of a target that writes cost a
// disk round trip.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

inline std::filesystem::path DossierTemporaireFuzz() {
    std::error_code ec;
    const std::filesystem::path memoire("/dev/shm");
    if (std::filesystem::is_directory(memoire, ec) && ::access(memoire.c_str(), W_OK) == 0) return memoire;
    return std::filesystem::temp_directory_path();
}

// A scratch folder for target `nom` and this process, emptied now and removed when the process ends
// (libFuzzer ends its runs through exit): a folder left behind stays in memory until the machine
// restarts.
inline std::filesystem::path CreerDossierTemporaireFuzz(const std::string& nom) {
    namespace fs = std::filesystem;
    // Never destroyed: the exit handler reads it after the static objects may be gone.
    static std::vector<fs::path>* aEffacer = nullptr;
    fs::path d = DossierTemporaireFuzz() / ("ostravane-fuzz-" + nom + "-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(d, ec);
    fs::create_directories(d);
    if (aEffacer == nullptr) {
        aEffacer = new std::vector<fs::path>;
        std::atexit([] {
            std::error_code e;
            for (const auto& chemin : *aEffacer) fs::remove_all(chemin, e);
        });
    }
    aEffacer->push_back(d);
    return d;
}

// Written with the system's calls: a stream's buffer of its own was a large block to allocate and
// free for every input. The folders are made when the file cannot be opened for want of them.
inline void EcrireFichierFuzz(const std::filesystem::path& chemin, std::string_view octets) {
    int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 && errno == ENOENT) {
        std::filesystem::create_directories(chemin.parent_path());
        fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    }
    if (fd < 0) return;
    for (size_t ecrits = 0; ecrits < octets.size();) {
        const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        ecrits += static_cast<size_t>(n);
    }
    ::close(fd);
}
