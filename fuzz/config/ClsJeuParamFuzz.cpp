// Runs the loading stages of the rules database on a settings file made of the input. The first byte
// chooses the file (below), the rest is its content; the other files are the game's own. Loading may
// end with the game's fatal error, never otherwise.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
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
    int16_t etape;  // the stage that reads it
};
const Fichier kFichiers[] = {
    {"Donnees/Parametres_Persos.ini", 0},       {"Donnees/Francais/Competences_Speciales.ini", 0},
    {"Donnees/Francais/Parametres_Fiefs.ini", 1}, {"Donnees/Francais/Tresors.ini", 4},
    {"Donnees/Francais/Services.ini", 4},         {"Donnees/Francais/Competences_Objets.ini", 4},
};
constexpr size_t kNombreFichiers = sizeof(kFichiers) / sizeof(kFichiers[0]);

std::string g_defauts[kNombreFichiers];

const fs::path& Dossier() {
    static const fs::path dossier = [] {
        fs::path d = CreerDossierFuzz("param", "");
        // The files this target controls start as the game's own.
        for (size_t i = 0; i < kNombreFichiers; ++i) {
            ostra::LireFichier(fs::path(OSTRA_FUZZ_DOSSIER_JEU) / kFichiers[i].chemin, g_defauts[i]);
        }
        return d;
    }();
    return dossier;
}

// Large table counts only make a run slow (every row is read from disk through the INI reader); the
// rows themselves are what matters, so inputs whose counts exceed a few dozen are skipped.
bool CompteRaisonnable(std::string_view texte) {
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = texte.size();
        const std::string ligne = ostra::Replier(texte.substr(debut, fin - debut));
        const size_t egal = ligne.find('=');
        if (egal != std::string::npos && ligne.find("nombre") < egal) {
            if (std::abs(ostra::Val(std::string_view(ligne).substr(egal + 1))) > 40) return false;
        }
        debut = fin + 1;
    }
    return true;
}

// Every getter over every row its table holds.
void Lire(const ClsJeuParam& p) {
    size_t total = 0;
    for (int16_t i = 0; i < p.NombreCompetencesSpeciales; ++i) total += p.Speciales_NomCompetences(i).size();
    for (int16_t i = 0; i < p.NombreEpoques; ++i)
        total += p.Epoque_Nom(i).size() + p.Epoque_EmpereurNom(i, true).size() + static_cast<size_t>(p.Epoque_Duree(i) & 1);
    for (int16_t i = 0; i < p.NombreRessourcesDepart; ++i)
        total += p.RessourcesDeparts_Nom(i).size() + static_cast<size_t>(p.RessourcesDeparts_PersosArgentDepart(i) > 0);
    for (int16_t i = 0; i < p.NombreVitesseEpoques; ++i) total += p.VitesseEpoque_Nom(i).size();
    for (int16_t i = 0; i < p.NombreTresors; ++i)
        total += p.Tresor_Nom(i).size() + static_cast<size_t>(p.Tresor_ValeurMin(i) & 1);
    for (int16_t i = 0; i < p.NombreServices; ++i)
        total += p.Service_VitesseCreation(i).size() + p.Service_MatierePremiere(i).size() + p.Service_Effet(i).size() +
                 p.Service_CoefExp(i).size() + static_cast<size_t>(p.Service_Prix(i) > 0);
    for (int16_t i = 0; i < p.NombreCompetencesObjets; ++i)
        total += p.CompetenceObjet_Nom(i).size() + static_cast<size_t>(p.CompetenceObjet_NoListe(i) & 1);
    if (p.NombreVitesseEpoques > 0) total += static_cast<size_t>(p.VitesseEpoque_Coef() > 0);
    if (total == SIZE_MAX) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (taille == 0) return 0;
    const fs::path& d = Dossier();
    const size_t choix = donnees[0] % kNombreFichiers;
    std::string_view contenu(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    if (!CompteRaisonnable(contenu)) return 0;
    EcrireFichierFuzz(d / kFichiers[choix].chemin, contenu);
    // The other settings files stay parsed: the settings cache notices the one just written.
    // The interface texts are plain texts read once; the stages are what the input feeds.
    static ClsFicINI ini;
    static ClsLangues langue(ini);
    static ClsJeuParam param(ini, langue);
    PreparerPourLesTests(param);
    try {
        param.Init(kFichiers[choix].etape);
        Lire(param);
    } catch (const ostra::ErreurFatale&) {
    }
    EcrireFichierFuzz(d / kFichiers[choix].chemin, g_defauts[choix]);
    return 0;
}
