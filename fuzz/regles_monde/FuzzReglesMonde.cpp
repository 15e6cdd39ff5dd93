// Loads the world's rules tables (resources, building types, resistances, decors, peoples, effects)
// with one data file made of the input, then reads every row through the getters. The first byte
// chooses the file (below), or a player's mod read at stage 8; the rest is its content. Loading may
// end with the game's fatal error, never otherwise.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "DossierFuzz.h"
#include "ReglesTest.h"

namespace fs = std::filesystem;

namespace {

struct Fichier {
    const char* chemin;
    int16_t etape;   // the stage that reads it
    int16_t partie;  // in stage 4, the read of the stage that is this file's; −1: the whole stage
};
// A file read in the middle of stage 4 is read alone, over the state the reads before it left: the
// objects file the stage reads after the resistances is the other target's (fuzz_regles_persos).
const Fichier kFichiers[] = {
    {"Donnees/Parametres_Ressources.ini", 2, -1}, {"Donnees/Parametres_Batiments.ini", 3, -1},
    {"Donnees/Parametres_Resistances.ini", 4, 3}, {"Donnees/Parametres_Decors.ini", 4, 5},
    {"Donnees/Parametres_Peuples.ini", 5, -1},    {"Donnees/Parametres_Effets.ini", 6, -1},
    {"Mods/Joueur/fuzz.ini", 8, -1},
};
constexpr size_t kNombreFichiers = sizeof(kFichiers) / sizeof(kFichiers[0]);

const fs::path& Dossier() {
    static const fs::path dossier = CreerDossierFuzz("monde", "EN");
    return dossier;
}

// Item numbers of thousands only make a run slow and large (a status holds one value per resistance):
// inputs whose headers name an item past 500 are skipped.
bool NombresRaisonnables(std::string_view texte) {
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = texte.size();
        const std::string_view ligne = texte.substr(debut, fin - debut);
        const size_t souligne = ligne.find('_');
        if (ligne.find('=') == std::string_view::npos && souligne != std::string_view::npos &&
            std::abs(ostra::Val(ligne.substr(souligne + 1))) > 500) {
            return false;
        }
        debut = fin + 1;
    }
    return true;
}

// Start-up gives the rules database the object settings and the picture catalogues before the data
// files are read; the folders registered are not kept.
// Every getter over every row its table holds.
void Lire(const ClsJeuParam& p) {
    size_t total = 0;
    for (int16_t i = 0; i < p.NombreRessources; ++i) {
        total += p.Ressources_Nom(i).size() + p.Ressources_Image(i).size() +
                 static_cast<size_t>(p.Ressources_TypeMatierePremiere(i) & 1) +
                 static_cast<size_t>(p.Ressources_Recoltable(i)) + static_cast<size_t>(p.Ressources_Epoque(i) > 0);
    }
    for (int16_t i = 0; i < p.NombreTerrainRessource; ++i) {
        total += p.TerrainRessources_Nom(i).size() + static_cast<size_t>(p.TerrainRessources_TypeRessource(i) & 1);
    }
    for (int16_t i = 0; i < p.NombreTypeBatiments; ++i) {
        total += p.Batiment_ID(i).size() + p.Batiment_Metier(i, true).size() + p.Batiment_CheminImageBouton(i).size();
        for (int16_t r = 0; r < p.NombreRessources; ++r) total += static_cast<size_t>(p.Batiment_PrixRessource(i, r) & 1);
        for (int16_t k = 0; k < p.Batiment_NombreObjetsFabriques(i); ++k) {
            total += static_cast<size_t>(p.Batiment_ObjetFabrique(i, k) & 1);
        }
        // A workshop draws: the generator is reset so that a run depends only on its input.
        ostra::Hasard::DefinirEtat(0x50000);
        total += static_cast<size_t>(p.Batiment_TypeMatierePremiere(i) & 1);
        total += static_cast<size_t>(p.Batiment_Numero(p.Batiment_ID(i)) == i);
        total += static_cast<size_t>(p.Batiment_TriInverse(i).value_or(0));
    }
    for (int16_t i = 0; i < p.NombrePeuples; ++i) {
        total += p.Peuples_Nom(i).size() + p.Peuples_CheminImage(i).size();
        for (int16_t k = 0; k < p.Peuples_NombreMonstres(i); ++k) {
            total += static_cast<size_t>(p.Peuples_MonstreIndice(i, k) & 1) + p.Peuples_MonstreFichierIA(i, k).size() +
                     static_cast<size_t>(p.Peuples_MonstreChance(i, k) > 0);
        }
    }
    for (int16_t i = 0; i < p.NombreEffets; ++i) total += p.Effet_Nom(i).size() + static_cast<size_t>(p.Effet_DureeEtape(i) > 0);
    for (int16_t i = 0; i < p.NombreDecors; ++i) total += p.Decor_Nom(i).size() + static_cast<size_t>(p.Decor_Duree(i) & 1);
    for (int16_t i = 0; i < p.NombreResistances; ++i) total += p.Resistance_Nom(i).size();
    for (int16_t i = 0; i < p.NombreStatuts; ++i) {
        total += p.Statut_Nom(i).size();
        for (int16_t r = 0; r < p.NombreResistances; ++r) total += static_cast<size_t>(p.Statut_Resistance(i, r) > 0);
    }
    if (total == SIZE_MAX) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (taille == 0) return 0;
    const std::string_view contenu(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    if (!NombresRaisonnables(contenu)) return 0;
    const size_t n = donnees[0] % kNombreFichiers;
    const Fichier& f = kFichiers[n];
    // Each file's path made once.
    static std::array<fs::path, kNombreFichiers> chemins;
    if (chemins[n].empty()) chemins[n] = Dossier() / f.chemin;
    const fs::path& chemin = chemins[n];
    std::string defaut;
    const bool existait = ostra::LireFichier(chemin, defaut);
    EcrireFichierFuzz(chemin, contenu);
    // The stages before the file's own read only the game's files: they ran once, and each input starts
    // from a copy of the database as they left it.
    static ClsFicINI ini;
    static ClsLangues langue(ini);
    static std::array<std::unique_ptr<ClsJeuParam>, kNombreFichiers> avant;
    auto& modele = avant[n];
    if (!modele) {
        modele = std::make_unique<ClsJeuParam>(ini, langue);
        PreparerPourLesTests(*modele);
        for (int16_t e = 0; e < f.etape; ++e) modele->Init(e);
        if (f.partie >= 0) modele->Init_Etape4(0, f.partie);
    }
    {
        auto param = std::make_unique<ClsJeuParam>(*modele);
        try {
            if (f.partie >= 0)
                param->Init_Etape4(f.partie, static_cast<int16_t>(f.partie + 1));
            else
                param->Init(f.etape);
            Lire(*param);
        } catch (const ostra::ErreurFatale&) {
        }
    }
    if (existait) {
        EcrireFichierFuzz(chemin, defaut);
    } else {
        std::error_code ec;
        fs::remove(chemin, ec);
    }
    return 0;
}
