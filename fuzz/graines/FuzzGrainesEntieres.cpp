// The check that the suite's fuzz runs give every seed whole. Its one seed is longer than the
// 4,096 bytes libFuzzer cuts its inputs to when told to: a header naming the seed's length, then
// letters drawn by a fixed sequence. The run fails at its end unless that seed came in whole once:
// a cut seed lacks letters no mutation can grow back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kEntete = "graine entiere ";
bool entiereVue = false;

// Whether the input is the whole seed: "graine entiere N\n" then the sequence's letters up to N bytes.
bool Entiere(std::string_view texte) {
    if (texte.substr(0, kEntete.size()) != kEntete) return false;
    const size_t fin = texte.find('\n');
    if (fin == std::string_view::npos) return false;
    const std::string nombre(texte.substr(kEntete.size(), fin - kEntete.size()));
    char* reste = nullptr;
    const unsigned long longueur = std::strtoul(nombre.c_str(), &reste, 10);
    if (nombre.empty() || *reste != '\0' || longueur != texte.size()) return false;
    uint32_t x = 12345;
    for (size_t i = fin + 1; i < texte.size(); ++i) {
        x = x * 1103515245u + 12345u;
        if (texte[i] != static_cast<char>('a' + (x >> 16) % 26)) return false;
    }
    return true;
}

void Verifier() {
    if (entiereVue) return;
    std::fputs("graines : la graine longue n'est pas venue entière (coupée à la longueur maximale ?)\n", stderr);
    std::_Exit(1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(Verifier);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (Entiere(std::string_view(reinterpret_cast<const char*>(donnees), taille))) entiereVue = true;
    return 0;
}
