// The settings reader on arbitrary bytes: reads and a write of any key never crash, and what is
// written is read back.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "base/Fichiers.h"
#include "config/ClsFicINI.h"
#include "TemporaireFuzz.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fs::path racine = [] {
        auto r = CreerDossierTemporaireFuzz("ini");
        fs::create_directories(r / "Donnees");
        std::ofstream(r / "Donnees.ini") << "[Donnees]\nChemin=\\Donnees\\\nJournalErreurActif=0\n";
        ostra::DefinirDossierProgramme(r);
        return r;
    }();
    std::string octets(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream(racine / "Donnees" / "F.ini", std::ios::binary | std::ios::trunc) << octets;
    }
    ClsFicINI::ViderCache();
    // The reader reads the bootstrap file when it is made: once per process.
    static ClsFicINI ini;
    ini.Fichier = ini.Chemin + "F";
    // Sections and keys taken from the input itself, so that real ones are hit.
    std::string section = size > 4 ? octets.substr(1, 3) : "S";
    ini.Section = section;
    ini.Parametre("a");
    ini.Parametre(size > 8 ? octets.substr(5, 3) : "k");
    // A value written under a plain section name is read back, whatever else the file holds.
    bool simple = !section.empty();
    for (char c : section) simple = simple && std::isalnum(static_cast<unsigned char>(c));
    if (ini.Parametre("cle", "valeur") && simple && ini.Parametre("cle") != "valeur") std::abort();
    return 0;
}
