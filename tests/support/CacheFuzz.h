#pragma once
// The settings cache between the inputs of a fuzz target. At the end of its run an input's files are
// written empty and read so: that frees what the input left parsed (a run that ends holding more blocks
// than it found is run again by libFuzzer with a scan of the whole heap), while the rest of the cache
// (the bootstrap file parsed, the paths resolved, their folders watched) serves the next input.
// Emptying the whole cache instead made every input parse the bootstrap file, resolve its paths folder
// by folder and watch and list those folders again.
#include <filesystem>
#include <string>

#include "config/ClsFicINI.h"
#include "TemporaireFuzz.h"

// chemin: the file on disk; nom: its game path without the extension (as ClsFicINI::Fichier takes it,
// e.g. "\\Donnees\\Partie").
inline void RelireVide(const std::filesystem::path& chemin, const std::string& nom) {
    EcrireFichierFuzz(chemin, "");
    ClsFicINI ini;
    ini.Fichier = nom;
    (void)ini.Parametre("");
}
