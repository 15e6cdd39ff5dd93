#include "hud/widgets/ClsAffBouton.h"

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "engine/state/EtatJeu.h"
#include "hud/widgets/NombreReglage.h"

namespace {

// The keys of the last sheet read, with the version of the file they were read from.
struct FeuilleLue {
    uint64_t version = 0;
    std::string cheminBoutonConstruire, nomBoutonDemolir;
    std::string dernier;  // what the last read leaves in DernierChargement
};

}  // namespace

ClsAffBouton::ClsAffBouton() {
    ClsFicINI& ini = *ostra::Etat().FichierIni;
    ini.Fichier = ini.Chemin + "Boutons";
    ini.Section = "Boutons";
    // A HUD makes a dozen sheets and each information window seven more, all from the same keys:
    // they are read again only when the file's parsed copy changed since the last sheet was made.
    static FeuilleLue lue;
    static Type typesLus[NombreTypes];
    const uint64_t version = ini.Version();
    if (version != 0 && version == lue.version) {
        cheminBoutonConstruire_ = lue.cheminBoutonConstruire;
        NomBoutonDemolir = lue.nomBoutonDemolir;
        for (int t = 0; t < NombreTypes; ++t) types_[t] = typesLus[t];
        ini.DernierChargement = lue.dernier;
        return;
    }
    const auto taille = [&ini](const char* cle) { return ostra::VersEntier16(ostra::NombreReglage(ini.Parametre(cle))); };
    static constexpr const char* Noms[NombreTypes] = {
        nullptr, "NomBoutonInfos", "NomBoutonAction", "NomBoutonDeplacement", "NomBoutonCommerce",
        "NomBoutonTransfert", nullptr, "NomBoutonMenu", "NomBoutonDefilement", "NomBoutonDefilement",
        "NomBoutonObjets", "NomBoutonCompetences"};
    // The size keys written out: a HUD makes its button sheets by the dozen, each reading 24 of them.
    static constexpr const char* Largeurs[NombreTypes] = {
        "LargeurBoutonConstruire", "LargeurBoutonInfos", "LargeurBoutonAction", "LargeurBoutonDeplacement",
        "LargeurBoutonCommerce", "LargeurBoutonTransfert", "LargeurBoutonDefilement", "LargeurBoutonMenu",
        "LargeurBoutonBarreDefilement", "LargeurBoutonCarreDefilement", "LargeurBoutonObjets",
        "LargeurBoutonCompetences"};
    static constexpr const char* Hauteurs[NombreTypes] = {
        "HauteurBoutonConstruire", "HauteurBoutonInfos", "HauteurBoutonAction", "HauteurBoutonDeplacement",
        "HauteurBoutonCommerce", "HauteurBoutonTransfert", "HauteurBoutonDefilement", "HauteurBoutonMenu",
        "HauteurBoutonBarreDefilement", "HauteurBoutonCarreDefilement", "HauteurBoutonObjets",
        "HauteurBoutonCompetences"};
    cheminBoutonConstruire_ = ini.Parametre("CheminBoutonConstruire");
    NomBoutonDemolir = ini.Parametre("NomBoutonDemolir");
    for (int t = 0; t < NombreTypes; ++t) {
        // The scroll arrows always read the fixed sheet, whatever NomBoutonDefilement names.
        if (Noms[t]) types_[t].nom = ini.Parametre(Noms[t]);
        if (t == 6) types_[t].nom = "Defilement";
        types_[t].largeur = taille(Largeurs[t]);
        types_[t].hauteur = taille(Hauteurs[t]);
    }
    // Kept under the version seen before the reads: a change during them gives another number, and
    // the next sheet reads again.
    lue.version = version;
    lue.cheminBoutonConstruire = cheminBoutonConstruire_;
    lue.nomBoutonDemolir = NomBoutonDemolir;
    lue.dernier = ini.DernierChargement;
    for (int t = 0; t < NombreTypes; ++t) typesLus[t] = types_[t];
}

void ClsAffBouton::Charger(int16_t TypeBouton, const std::string& NomFichier, const std::string& CheminFichier) {
    std::string nom;
    if (TypeBouton >= 0 && TypeBouton < NombreTypes) {
        const Type& type = types_[TypeBouton];
        Largeur = type.largeur;
        Hauteur = type.hauteur;
        nom = TypeBouton == 0 ? (CheminFichier.empty() ? cheminBoutonConstruire_ : CheminFichier) + NomFichier
                              : type.nom;
    }
    depuisProgramme_ = TypeBouton == 0 && !CheminFichier.empty();
    nomCharge_ = depuisProgramme_ ? nom : "Boutons\\" + nom;
    feuille_.Charger(nomCharge_, depuisProgramme_, true);
}

void ClsAffBouton::Afficher(int32_t X, int32_t Y, int32_t TypeBouton, int16_t Etat, ostra::Surface& SurfBack,
                            bool Transparent, bool Translucide, float ValeurTransparence) {
    const int64_t haut = int64_t{Hauteur} * Etat, gauche = int64_t{TypeBouton} * Largeur;
    feuille_.Selection(ostra::Borner32(haut), ostra::Borner32(haut + Hauteur), ostra::Borner32(gauche),
                       ostra::Borner32(gauche + Largeur));
    feuille_.Afficher(X, Y, SurfBack, Transparent, Translucide, 0, 0,
                      ValeurTransparence > 0 ? ValeurTransparence : 0.5f);
}
