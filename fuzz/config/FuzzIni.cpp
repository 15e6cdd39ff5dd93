// The settings reader on arbitrary bytes: reads and a write of any key never crash, and what is
// written is read back.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "base/Fichiers.h"
#include "config/ClsFicINI.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fs::path racine = [] {
        auto r = fs::temp_directory_path() / ("ostravane-fuzz-ini-" + std::to_string(::getpid()));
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
    ClsFicINI ini;
    ini.Fichier = ini.Chemin + "F";
    // Sections and keys taken from the input itself, so that real ones are hit.
    std::string section = size > 4 ? octets.substr(1, 3) : "S";
    ini.Section = section;
    ini.Parametre("a");
    ini.Parametre(size > 8 ? octets.substr(5, 3) : "k");
    if (ini.Parametre("cle", "valeur")) {
        if (ini.Parametre("cle") != "valeur") {
            // Only a section name the reader cannot write back as such may lose the value.
            if (section.find_first_of("[]\r\n") == std::string::npos && section == std::string(section.c_str()) &&
                !section.empty() && section.front() != ' ' && section.back() != ' ' && section.front() != '\t' &&
                section.back() != '\t' && section.front() != ';')
                std::abort();
        }
    }
    return 0;
}
