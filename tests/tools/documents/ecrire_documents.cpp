// Writes the five documents of the game's lists from a program folder (default: the built one) into
// that folder, as the game's menu entries do, without opening them. For looking at the pages.
// Usage: ecrire_documents [program folder]
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/DossiersImages.h"
#include "tools/ModDocuments.h"

namespace {
struct SansDossiers : ostra::DossiersImages {
    void Ajouter_Dossier(const std::string&) override {}
};
}  // namespace

int main(int argc, char** argv) {
    ostra::DefinirDossierProgramme(argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(OSTRA_PROGRAM_DIR_CONSTRUIT));
    // The desktop's opener is not found, so nothing is opened (its failure is only logged).
    ::setenv("PATH", "/nonexistent", 1);
    try {
        ClsFicINI ini;
        ClsLangues langue(ini);
        ClsJeuParam param(ini, langue);
        SansDossiers persos, apparences;
        param.Definir_ReglagesObjets({[] { return true; }, [] { return true; }});
        param.Definir_DossiersImages(&persos, &apparences);
        for (int16_t e = 0; e <= 8; ++e) param.Init(e);
        ModDocuments docs(ini, param, langue);
        docs.Charger_Parametres();
        const bool ok = docs.Creer_Document_Batiments() && docs.Creer_Document_Bestiaire() &&
                        docs.Creer_Document_Ressources() && docs.Creer_Document_Peuples() && docs.Creer_Document_Objets();
        for (const auto& nom : {docs.FichierDocumentBatiments, docs.FichierDocumentBestiaire, docs.FichierDocumentRessources,
                                docs.FichierDocumentPeuples, docs.FichierDocumentObjets}) {
            if (auto c = docs.Chemin_Document(nom)) std::printf("%s\n", c->string().c_str());
        }
        return ok ? 0 : 1;
    } catch (const ostra::ErreurFatale& e) {
        std::fprintf(stderr, "%s\n%s\n", e.Titre().c_str(), e.Texte().c_str());
        return 1;
    }
}
