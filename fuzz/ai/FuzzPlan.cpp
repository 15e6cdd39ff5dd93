// Reads a plan file made of the input against the default rules. A plan that is read must be written
// as a file that reads back to the same steps (and, for a UTF-8 file, to the same text: a file read as
// Windows-1252 may hold comments that become valid UTF-8 once the lines around them are gone); a
// refused plan is only told to the player. Nothing else may happen.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "DossierFuzz.h"
#include "ReglesFuzz.h"
#include "ai/ClsJeuIA2.h"
#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"

namespace fs = std::filesystem;

namespace {

struct Regles {
    Regles() : dossier(CreerDossierFuzz("plans", "")), langue(ini), param(ini, langue) {
        ChargerReglesFuzz(param);
        fs::create_directories(dossier / "IAs");
    }
    fs::path dossier;
    ClsFicINI ini;
    ClsLangues langue;
    ClsJeuParam param;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static Regles regles;
    ostra::InstallerDialogue(std::make_unique<ostra::DialogueEnregistreur>());
    EcrireFichierFuzz(regles.dossier / "IAs" / "fuzz.ia",
                      std::string_view(reinterpret_cast<const char*>(donnees), taille));
    ClsJeuIA2 plan;
    if (!plan.Charger_IA("IAs\\", "fuzz.ia", regles.param, true)) return 0;
    if (!plan.Sauvegarder_IA("IAs\\", "fuzz.ia", regles.param)) std::abort();
    ClsJeuIA2 relu;
    if (!relu.Charger_IA("IAs\\", "fuzz.ia", regles.param, true)) std::abort();
    const bool utf8 = ostra::EstUtf8Valide(std::string_view(reinterpret_cast<const char*>(donnees), taille));
    if (utf8 && relu.Texte_IA(regles.param) != plan.Texte_IA(regles.param)) std::abort();
    for (int16_t e = -1; e <= relu.NombreEpoques(); ++e) {
        for (int16_t s = -1; s <= relu.Definir_NombreEtapes(e); ++s) {
            if (relu.Definir_Categorie(e, s) != plan.Definir_Categorie(e, s) ||
                relu.Definir_Valeur(e, s) != plan.Definir_Valeur(e, s) ||
                relu.Definir_Quantite(e, s) != plan.Definir_Quantite(e, s)) {
                std::abort();
            }
        }
    }
    return 0;
}
