/*
 * Lists the pictures of the appearance folders, loads one sheet per picture and draws a character
 * by stacking one cell from several sheets. A picture's position in the file list is the index
 * that characters and object types store, and the folder-of-file and sheet lists run parallel to
 * it. Init1 comes first, then any added folders, then Init2, then Charger; scanning again can
 * renumber the pictures and so outdate stored indices. For a character, the random draw stores
 * file names, Definir_Indices turns them into indices, and Afficher draws from those.
 */
#include "render/ClsAffApparence.h"

#include <algorithm>
#include <limits>

#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "render/DossiersScannes.h"
#include "base/Hasard.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "render/ClsAffPerso.h"

namespace {
// Caps the folder list and the picture list alike; their counts and indices are narrowed to
// int16_t further down.
constexpr size_t kMaxDossiers = ostra::NombreMaxElements;
}

void ClsAffApparence::Init1(ClsFicINI& fichierIni) {
    fichierIni.Fichier = fichierIni.Chemin + "Apparences";
    fichierIni.Section = "Apparences";
    chemin_ = fichierIni.Parametre("Chemin");
    dossiers_.clear();
    fichiers_.clear();
    dossiersFichiers_.clear();
    // No separator is put between the root and a folder name, so the setting must end with its own
    // backslash.
    const std::string racine = "\\Images\\" + chemin_;
    for (const auto& nom : ostra::SousDossiers(racine)) dossiers_.push_back(nom);
    // The count is taken before the loop because the loop appends to the same list; this stops the
    // scan at the second level.
    const size_t n = dossiers_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: push_back may reallocate the list while the name is still in
        // use.
        const std::string dossier = dossiers_[i];
        for (const auto& nom : ostra::SousDossiers(racine + dossier + "\\")) dossiers_.push_back(dossier + "\\" + nom);
    }
    if (dossiers_.size() > kMaxDossiers) dossiers_.resize(kMaxDossiers);
    nombreDossiers_ = static_cast<int16_t>(dossiers_.size());
    nombreFichiers_.assign(dossiers_.size(), 0);
}

void ClsAffApparence::Ajouter_Dossier(const std::string& Dossier) {
    if (std::find(dossiers_.begin(), dossiers_.end(), Dossier) != dossiers_.end()) return;
    if (dossiers_.size() >= kMaxDossiers) return;
    dossiers_.push_back(Dossier);
    ++nombreDossiers_;
    // Keeps the counts as long as the folder list. The new folder has no pictures until Init2
    // runs.
    nombreFichiers_.push_back(0);
}

std::string ClsAffApparence::Dossier_Jeu(const std::string& entree) const {
    // Only the dot goes: ".\Perso" becomes "\Perso".
    if (!entree.empty() && entree.front() == '.') return entree.substr(1);
    return "\\Images\\" + chemin_ + entree;
}

void ClsAffApparence::Init2() {
    nombreFichiers_.assign(dossiers_.size(), 0);
    nombreSprites_ = 0;
    fichiers_.clear();
    dossiersFichiers_.clear();
    for (size_t d = 0; d < dossiers_.size(); ++d) {
        for (auto& nom : ostra::ImagesDossier(Dossier_Jeu(dossiers_[d]) + "\\")) {
            // At the cap this leaves the inner loop only: later folders are still scanned but add
            // nothing, so their counts stay 0 and agree with the file list.
            if (fichiers_.size() >= kMaxDossiers) break;
            nombreFichiers_[d] = ostra::Borner16(int64_t{nombreFichiers_[d]} + 1);
            fichiers_.push_back(std::move(nom));
            dossiersFichiers_.push_back(dossiers_[d]);
        }
    }
    nombreSprites_ = static_cast<int32_t>(fichiers_.size());
}

void ClsAffApparence::Charger() {
    // Starts again from blank sprites, one per picture, so that sheet i always belongs to file i.
    // Until this has run, Afficher_Element finds its index out of range and draws nothing.
    sprites_.assign(fichiers_.size(), ClsAffSprite{});
    for (size_t i = 0; i < fichiers_.size(); ++i) {
        const std::string& d = dossiersFichiers_[i];
        const std::string nom = ostra::NomImage(fichiers_[i]);
        if (!d.empty() && d.front() == '.') {
            std::string dossier = d.substr(1);
            // The sprite path takes no leading backslash: folder ".\Perso" with picture "P" is
            // loaded as "Perso\P".
            if (!dossier.empty() && dossier.front() == '\\') dossier.erase(0, 1);
            sprites_[i].Charger(dossier + "\\" + nom, true, true);
        } else {
            sprites_[i].Charger(chemin_ + d + "\\" + nom, false, true);
        }
    }
}

void ClsAffApparence::Tirer_Apparence_Au_Hasard(ClsJeuPerso& Perso, const ClsJeuParam& Parametres) {
    const int16_t r = Perso.Race;
    const int16_t n = Parametres.Race_DefinirNombreCategoriesApparences(r);
    if (n <= 0) return;
    Perso.Nombre_ApparenceBase(n);
    for (int16_t c = 0; c < n; ++c) {
        const std::string d = Parametres.Race_DefinirDossiersCategories(r, c, Perso.Feminin);
        // A folder missing from the catalogue leaves k at 0; the search below then matches no file
        // and the layer is not changed.
        int32_t k = 0;
        for (size_t i = 0; i < dossiers_.size(); ++i) {
            if (dossiers_[i] == d) k = nombreFichiers_[i];
        }
        // Turns the folder's count into a rank from 0: with 5 pictures and a draw of 0.7, 3.5 is
        // cut to 3, so the loop below passes three pictures of this folder and takes the fourth.
        k = static_cast<int32_t>(ostra::Int(static_cast<double>(ostra::Hasard::Rnd()) * k));
        for (size_t i = 0; i < fichiers_.size(); ++i) {
            if (dossiersFichiers_[i] != d) continue;
            if (k == 0) {
                Perso.Definir_FichierApparenceBase(c, fichiers_[i]);
                break;
            }
            --k;
        }
    }
}

void ClsAffApparence::Definir_Indices(ClsJeuPerso& Perso, const ClsJeuParam& Parametres) {
    if (Parametres.Race_DefinirNombreCategoriesApparences(Perso.Race) <= 0) return;
    // One new random appearance at most: a layer whose folder gives no picture would draw for ever.
    for (int essai = 0; essai < 2; ++essai) {
        bool manque = false;
        for (int16_t i = 0; i < Perso.Nombre_ApparenceBase(); ++i) {
            const std::string fichier = Perso.Definir_FichierApparenceBase(i);
            // The search is by file name alone, across all folders, so a name used in two folders
            // gives the index of the earlier one.
            const auto it = std::find(fichiers_.begin(), fichiers_.end(), fichier);
            if (it == fichiers_.end()) {
                manque = true;
                // On the first pass one missing name is enough to stop, since the new draw can
                // replace the names of all layers. The second pass goes on instead, so that the
                // layers that were found still get their index.
                if (essai == 0) break;
                continue;
            }
            Perso.Definir_ApparenceBase(i, static_cast<int16_t>(it - fichiers_.begin()));
        }
        if (!manque) return;
        if (essai == 0) Tirer_Apparence_Au_Hasard(Perso, Parametres);
    }
}

void ClsAffApparence::Definir_Indices_Generaux(ClsJeuParam& Parametres) const {
    for (int16_t t = 0; t < Parametres.NombreObjets; ++t) {
        if (!Parametres.Objet_ChangerApparence(t)) continue;
        const std::string m = Parametres.Objet_FichierApparence(t, false), f = Parametres.Objet_FichierApparence(t, true);
        for (size_t v = 0; v < fichiers_.size(); ++v) {
            // The two sexes are tested separately because one picture may serve both.
            if (fichiers_[v] == m) Parametres.Objet_NumeroApparence(t, false, static_cast<int16_t>(v));
            if (fichiers_[v] == f) Parametres.Objet_NumeroApparence(t, true, static_cast<int16_t>(v));
        }
    }
}

void ClsAffApparence::Afficher_Element(int16_t Apparence, int32_t X, int32_t Y, int16_t NumeroPas, int16_t Direction,
                                       int16_t LargeurImage, int16_t HauteurImage, ostra::Surface& SurfBack,
                                       bool Translucide, int16_t DecalageX, int16_t DecalageY) {
    if (Apparence < 0 || static_cast<size_t>(Apparence) >= sprites_.size()) return;
    ClsAffSprite& s = sprites_[static_cast<size_t>(Apparence)];
    const ostra::Rect c = ClsAffPerso::Cellule(NumeroPas, Direction, LargeurImage, HauteurImage);
    // The sheet is shared by every character wearing this picture, so the cell has to be selected
    // again before each draw.
    s.Selection(c.Top, c.Bottom, c.Left, c.Right);
    s.Afficher(X, Y, SurfBack, true, Translucide, DecalageX, DecalageY, 0.5f);
}

void ClsAffApparence::Afficher(int32_t X, int32_t Y, int16_t NumeroPas, int16_t Direction, int16_t LargeurImage,
                               int16_t HauteurImage, const ClsJeuPerso& Perso, ostra::Surface& SurfBack,
                               bool Translucide, int16_t DecalageX, int16_t DecalageY) {
    auto element = [&](int16_t a) {
        Afficher_Element(a, X, Y, NumeroPas, Direction, LargeurImage, HauteurImage, SurfBack, Translucide, DecalageX,
                         DecalageY);
    };
    // Monture is the rank, from 1, of the mount among the object layers; below 1 the character is
    // on foot. Base layers count from 0, object layers from 1, and later layers cover earlier
    // ones.
    if (Perso.Monture < 1) {
        for (int16_t i = 0; i < Perso.Nombre_ApparenceBase(); ++i) element(Perso.Definir_ApparenceBase(i));
        if (Perso.ApparenceObjetAfficher) {
            for (int16_t i = 1; i <= Perso.Nombre_ApparenceObjet(); ++i) element(Perso.Definir_ApparenceObjet(i));
        }
        return;
    }
    const int16_t monture = Perso.Definir_ApparenceObjet(Perso.Monture);
    const bool avant = Perso.Definir_ApparenceAvantPlan(Direction);
    // When this is true the mount is drawn before everything else and the rider covers it.
    // Otherwise it waits for its own rank among the objects and covers the base layers and the
    // objects of lower rank.
    if (avant) element(monture);
    const int32_t dx = Perso.Definir_ApparenceDecalageX(Direction), dy = Perso.Definir_ApparenceDecalageY(Direction);
    // Rider layers are moved by the direction's offset, so X = 100 with dx = 4 draws at 104 when
    // there is no shift. Their step is fixed at 1, while the mount alone follows NumeroPas.
    auto cavalier = [&](int16_t a) {
        if (DecalageX != 0 || DecalageY != 0) {
            Afficher_Element(a, ostra::Borner32(int64_t{X} + dx + DecalageX), ostra::Borner32(int64_t{Y} + dy + DecalageY),
                             1, Direction, LargeurImage, HauteurImage, SurfBack, Translucide,
                             ostra::Borner16(dx + DecalageX), ostra::Borner16(dy + DecalageY));
        } else {
            Afficher_Element(a, ostra::Borner32(int64_t{X} + dx), ostra::Borner32(int64_t{Y} + dy), 1, Direction,
                             LargeurImage, HauteurImage, SurfBack, Translucide, 0, 0);
        }
    };
    for (int16_t i = 0; i < Perso.Nombre_ApparenceBase(); ++i) cavalier(Perso.Definir_ApparenceBase(i));
    if (Perso.ApparenceObjetAfficher) {
        for (int16_t i = 1; i <= Perso.Nombre_ApparenceObjet(); ++i) {
            // The mount's rank is never drawn as a rider layer, which would give it the rider's
            // offset and fixed step.
            if (i == Perso.Monture) {
                if (!avant) element(monture);
            } else {
                cavalier(Perso.Definir_ApparenceObjet(i));
            }
        }
    }
}

std::string ClsAffApparence::Definir_Chemin(int16_t Categorie, int16_t Race, bool Feminin,
                                            const ClsJeuParam& Parametres) const {
    // Uses only the rules and the root, so it also answers for a folder the catalogue does not
    // list.
    return Dossier_Jeu(Parametres.Race_DefinirDossiersCategories(Race, Categorie, Feminin));
}
