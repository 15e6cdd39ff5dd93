/*
 * Turns the settings file into a list of screen sizes and a chosen one, then opens the window and
 * fills the back surface from that choice. The constructor copies the chosen size into width_ and
 * height_; Init works from those and modeFenetre_ without reading the file again. Reads and writes
 * share one ini_, so the wanted section has to be selected before each group of accesses.
 */
#include "render/devices/ClsPerEcran.h"

#include <algorithm>
#include <optional>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"

using namespace ostra;

namespace {

const char* const TitreApplication = "Ostravane";

// A size as the settings give it: a whole 16-bit number, surrounding blanks allowed.
std::optional<int16_t> Entier16(const std::string& texte) {
    auto n = EntierStrict(texte);
    // The range is checked before the cast, so 40000 is refused instead of wrapping to a negative
    // size.
    if (!n || *n < INT16_MIN || *n > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(*n);
}

}  // namespace

void ClsPerEcran::Selectionner(const std::string& section) {
    ini_.Fichier = ini_.Chemin + FichierINI;
    ini_.Section = section;
}

ClsPerEcran::ClsPerEcran() {
    auto echec = [this] { Fatale("Erreur l'hors du chargement de " + FichierINI + ".ini", "Erreur"); };
    Selectionner(SectionINI);
    modeFenetre_ = Val(ini_.Parametre("ModeFenetre")) != 0;
    const int16_t n = VersEntier16(Val(ini_.Parametre("NombreResolution")));
    // The file counts resolutions from 1, the code from 0: with NombreResolution 3, a stored 3
    // gives index 2, while 0 gives -1 and 4 gives 3, both refused below.
    Resolution = VersEntier16(Val(ini_.Parametre("Resolution")) - 1);
    if (n < 1 || Resolution < 0 || Resolution >= n) echec();
    for (int16_t i = 0; i < n; ++i) {
        Selectionner("Resolution_" + std::to_string(i + 1));
        auto l = Entier16(ini_.Parametre("Largeur"));
        auto h = Entier16(ini_.Parametre("Hauteur"));
        if (!l || !h) echec();
        largeurs_.push_back(*l);
        hauteurs_.push_back(*h);
    }
    width_ = largeurs_[static_cast<size_t>(Resolution)];
    height_ = hauteurs_[static_cast<size_t>(Resolution)];
}

void ClsPerEcran::Init(FenetreMoteur& Fenetre, EntreesMoteur& di, Surface& SurfBack, Rect& MonFond) {
    // The input state is reset and connected before the window opens, so events raised during
    // opening reach a fresh state.
    di.Reinitialiser();
    Fenetre.DefinirRecepteur(&di);

    const ModeEcran mode{width_, height_, modeFenetre_, TitreApplication};
    std::string erreur;
    if (!Fenetre.Ouvrir(mode, erreur)) {
        Femer_Ecran(Fenetre);
        Fatale("L'écran du jeu (" + std::to_string(width_) + " × " + std::to_string(height_) +
                   (modeFenetre_ ? ", fenêtre" : ", plein écran") + ") ne peut être ouvert :\n" + erreur,
               "Erreur");
    }

    // The back surface is always the screen's size; the picture fills it from the top-left corner.
    const std::string relatif = "\\Images\\Fond" + std::to_string(width_) + ".bmp";
    // Stays empty for a refused path as well as for a failed load, so one check below handles
    // both, with the reason in erreur.
    std::optional<Surface> fond;
    if (auto chemin = ResoudreChemin(relatif)) {
        fond = Surface::ChargerBMP(*chemin, &erreur);
    } else {
        erreur = "chemin hors du dossier du programme";
    }
    if (!fond) {
        Femer_Ecran(Fenetre);
        Fenetre.Fermer();
        std::string affiche = relatif;
        std::replace(affiche.begin(), affiche.end(), '\\', '/');
        Fatale("Le fichier image :\n" + DossierProgramme().string() + affiche + "\nne peux être chargé.\n" + erreur,
               TitreApplication);
    }
    if (fond->Largeur() == width_ && fond->Hauteur() == height_) {
        SurfBack = std::move(*fond);
    } else {
        Journaliser("Fond" + std::to_string(width_) + ".bmp : " + std::to_string(fond->Largeur()) + " × " +
                    std::to_string(fond->Hauteur()) + " au lieu de " + std::to_string(width_) + " × " +
                    std::to_string(height_));
        // A picture of another size is copied unscaled over the common area: on a 1024 × 768
        // screen an 800 × 600 picture covers only its own size, and a larger one is cropped at the
        // right and bottom.
        SurfBack = Surface(width_, height_);
        const int32_t l = std::min(width_, fond->Largeur()), h = std::min(height_, fond->Hauteur());
        SurfBack.BltFast(0, 0, *fond, Rect{0, 0, l, h}, false);
    }
    MonFond = Rect{0, 0, width_, height_};
}

void ClsPerEcran::Femer_Ecran(FenetreMoteur& Fenetre) { Fenetre.RestaurerAffichage(); }

int16_t ClsPerEcran::Definir_ResolutionX(int16_t Valeur) const {
    return Valeur >= 0 && Valeur < Nombre_Resolutions() ? largeurs_[static_cast<size_t>(Valeur)] : 0;
}

int16_t ClsPerEcran::Definir_ResolutionY(int16_t Valeur) const {
    return Valeur >= 0 && Valeur < Nombre_Resolutions() ? hauteurs_[static_cast<size_t>(Valeur)] : 0;
}

void ClsPerEcran::Definir_Resolution(int16_t Valeur) {
    if (Valeur < 0 || Valeur >= Nombre_Resolutions()) {
        Journaliser("résolution " + std::to_string(Valeur) + " hors de la liste de " + FichierINI + ".ini");
        return;
    }
    // width_ and height_ keep their values, so a later Init in this run still opens the old size.
    // Index 2 is written as 3, and a failed write leaves the new index in memory.
    Resolution = Valeur;
    Selectionner(SectionINI);
    if (!ini_.Parametre("Resolution", EcrireEntier(Valeur + 1))) {
        Journaliser("impossible d'écrire Resolution dans " + ini_.Fichier + ini_.ExtensionFichierINI);
    }
}

void ClsPerEcran::Definir_ModeFenetre(bool Valeur) {
    modeFenetre_ = Valeur;
    Selectionner(SectionINI);
    if (!ini_.Parametre("ModeFenetre", EcrireBooleen(Valeur))) {
        Journaliser("impossible d'écrire ModeFenetre dans " + ini_.Fichier + ini_.ExtensionFichierINI);
    }
}
