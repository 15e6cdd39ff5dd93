// The object-type and race tables of the rules database filled from arbitrary data-file bytes: they
// must be read or refused with the game's message (ErreurFatale), never crash nor reach outside a
// table or a list; then every query of a row read must answer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/DossiersImages.h"
#include "config/LecteurDonnees.h"
#include "TemporaireFuzz.h"

namespace fs = std::filesystem;

namespace {

struct DossiersIgnores : ostra::DossiersImages {
    void Ajouter_Dossier(const std::string&) override {}
};

void Ecrire(const fs::path& chemin, std::string_view octets) {
    fs::create_directories(chemin.parent_path());
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

void PreparerDossier() {
    static const bool fait = [] {
        fs::path d = CreerDossierTemporaireFuzz("persos");
        Ecrire(d / "Donnees.ini", "[Donnees]\nChemin=\\Donnees\\\nCheminModsOfficiels=\\Mods\\Officiels\\\n"
                                  "CheminMods=\\Mods\\Joueur\\\nJournalErreurActif=0\n");
        Ecrire(d / "Donnees/Langues.ini",
               "[Langues]\nNombreLangues=1\nLangueChoisie=1\n[Langue_1]\nNom=Français\nDossier=Francais\\\n");
        // The interface texts the rules database reads when it is made: present (and empty), so that
        // making one per input finds its files at once instead of searching the folders for them.
        Ecrire(d / "Donnees/Francais/Parametres_Globales.ini", "[Parametres_Globales]\n");
        Ecrire(d / "Donnees/Francais/Chargement.ini", "[Chargement_2]\n[Erreur_Chargement]\n");
        ostra::DefinirDossierProgramme(d);
        return true;
    }();
    (void)fait;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    PreparerDossier();
    if (taille == 0) return 0;
    // The first byte: language suffix, projectiles shown, reload rule.
    const uint8_t choix = donnees[0];
    const std::string_view octets(reinterpret_cast<const char*>(donnees) + 1, taille - 1);

    // The database as the tables before these leave it, made once (making one reads the interface
    // texts); each input starts from a copy of it.
    static ClsFicINI ini;
    static ClsLangues langue(ini);
    static DossiersIgnores persos, apparences;
    static const std::unique_ptr<ClsJeuParam> modele = [] {
        auto m = std::make_unique<ClsJeuParam>(ini, langue);
        m->Definir_DossiersImages(&persos, &apparences);
        m->NombreCompetencesSpeciales = 4;
        m->NombreRessources = 3;
        m->NombreServices = 3;
        m->NombreCompetencesObjets = 6;
        m->NombreResistances = 2;
        m->ResistanceDefaut = 1.0f;
        m->NombreEffets = 4;
        m->NombreDecors = 5;
        return m;
    }();
    auto p = std::make_unique<ClsJeuParam>(*modele);
    p->Definir_ReglagesObjets({[choix] { return (choix & 2) != 0; }, [choix] { return (choix & 4) != 0; }});
    ostra::LecteurDonnees lecteur(*p, {"Erreur", "Fichier", "Manquant", "Ligne "}, (choix & 1) ? "EN" : "");
    try {
        lecteur.Lire_Octets(octets, "fuzz.ini");
    } catch (const ostra::ErreurFatale&) {
    }
    // Every row read answers its queries within its lists.
    for (int16_t i = 0; i < p->NombreObjets; ++i) {
        (void)p->Objet_Nom(i);
        (void)p->Objet_PrixRessources(i, 2);
        (void)p->Objet_BonusCompetencesServices(i, 1);
        (void)p->Objet_BonusResistance(i, 1);
        (void)p->Objet_ApparenceAvantPlan(i, 4);
        (void)p->Objet_ChangerApparence(i);
    }
    for (int16_t i = 0; i < p->NombreRaces; ++i) {
        (void)p->Race_Nom(i, true, true);
        (void)p->Race_Resistances(i, 1);
        (void)p->Race_CoefCompServices(i, 2);
        (void)p->Race_DefinirDossiersCategories(i, 0, true);
        for (int32_t k = 1; k <= p->Race_NombreObjetsRace(i); ++k) (void)p->Race_ObjetRace(i, k);
    }
    (void)p->Race_Indice("Humain");
    return 0;
}
