#pragma once
// Test stand-ins for what the game starts or asks: a fake external program that notes the arguments
// it was given, and a fresh recorder of message boxes.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "DossierTest.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"

// A fake program that writes its arguments, one a line, to a file beside it once it has run.
class FauxProgramme {
public:
    FauxProgramme(const DossierTest& d, const std::string& nom) : chemin_(d.Racine() / "bin" / nom) {
        std::filesystem::create_directories(chemin_.parent_path());
        std::ofstream(chemin_) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n";
        std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all);
    }
    std::string Chemin() const { return chemin_.string(); }
    // The arguments it received, waiting for it to run (the game starts it without waiting).
    std::string Arguments() const {
        const std::filesystem::path sortie = chemin_.string() + ".out";
        for (int i = 0; i < 1000 && !std::filesystem::exists(sortie); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::string s;
        ostra::LireFichier(sortie, s);
        return s;
    }

private:
    std::filesystem::path chemin_;
};

// Installs a new recorder of message boxes and returns it.
inline ostra::DialogueEnregistreur& NouveauxDialogues() {
    auto d = std::make_unique<ostra::DialogueEnregistreur>();
    auto& r = *d;
    ostra::InstallerDialogue(std::move(d));
    return r;
}
