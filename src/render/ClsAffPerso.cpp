/*
 * Builds the list of character picture folders, loads their pictures as sheets and draws a
 * character from one of them, with its mount if it has one. The constructor and Ajouter_Dossier
 * fill dossiers_, which Charger then reads, so folders added later wait for the next Charger.
 * sprites_ and fichiers_ run in parallel: the position Charger_Hero finds by file name is the
 * sheet number Afficher takes. Mounts are drawn by the layer catalogue given through
 * Definir_AffApparence.
 */
#include "render/ClsAffPerso.h"

#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "render/ClsAffApparence.h"
#include "render/DossiersScannes.h"

ClsAffPerso::ClsAffPerso() {
    for (const auto& nom : ostra::SousDossiers(CheminPerso())) dossiers_.push_back(CheminPerso() + nom);
    // The count is taken before the second loop appends, so the folders it adds are not scanned in
    // their turn.
    const size_t n = dossiers_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: push_back may move the vector's strings while this one is still
        // in use.
        const std::string dossier = dossiers_[i];
        for (const auto& nom : ostra::SousDossiers(dossier + "\\")) dossiers_.push_back(dossier + "\\" + nom);
    }
}

void ClsAffPerso::Ajouter_Dossier(const std::string& Dossier) { dossiers_.push_back(Dossier); }

void ClsAffPerso::Charger() {
    sprites_.clear();
    fichiers_.clear();
    for (const std::string& dossier : dossiers_) {
        for (auto& nom : ostra::ImagesDossier(dossier + "\\")) {
            // Stops the whole load at the limit, leaving the remaining files and folders out.
            if (fichiers_.size() >= static_cast<size_t>(ostra::NombreMaxElements)) return;
            sprites_.emplace_back();
            // The dossier begins with a separator: it is taken from the program folder.
            const std::string image = dossier.size() > 1 && dossier[0] == '\\' ? dossier.substr(1) : dossier;
            sprites_.back().Charger(image + "\\" + ostra::NomImage(nom), true, true);
            // The name is moved last, after the line above has used it, and keeps fichiers_ in
            // step with sprites_.
            fichiers_.push_back(std::move(nom));
        }
    }
}

// 0 is also the position of the first sheet, so the result does not tell a missing name from the
// first one. The flag is ignored.
int16_t ClsAffPerso::Charger_Hero(const std::string& FichierHero, bool) const {
    if (FichierHero.empty()) return 0;
    for (size_t i = 0; i < fichiers_.size(); ++i) {
        if (fichiers_[i] == FichierHero) return static_cast<int16_t>(i);
    }
    return 0;
}

std::string ClsAffPerso::Tirer_Apparence_Au_Hasard(const std::string& DossierPerso, bool CheminAbsolu) const {
    const std::string dossier = (CheminAbsolu ? DossierPerso : CheminPerso() + DossierPerso) + "\\";
    const auto images = ostra::ImagesDossier(dossier);
    // With 5 pictures, a draw of 0.73 gives Int(3.65) = 3. A random number is used up even when
    // the folder is empty; k is then 0 and fails the test below.
    const auto k = static_cast<size_t>(ostra::Int(static_cast<double>(ostra::Hasard::Rnd()) * static_cast<double>(images.size())));
    return k < images.size() ? images[k] : std::string();
}

ostra::Rect ClsAffPerso::Cellule(int16_t NumeroPas, int16_t Direction, int16_t LargeurImage, int16_t HauteurImage) {
    const int32_t l = LargeurImage, h = HauteurImage;
    if (Direction < 1) return ostra::Rect{l, 2 * h, 2 * l, 3 * h};
    // Step 3 goes back through the middle position: facing 2, step 3 with 32 × 48 cells gives
    // columns 32 to 64 and rows 48 to 96.
    const int32_t colonne = NumeroPas == 3 ? 1 : NumeroPas;
    return ostra::Rect{colonne * l, (Direction - 1) * h, (colonne + 1) * l, Direction * h};
}

void ClsAffPerso::Image(int32_t s, int32_t X, int32_t Y, int16_t NumeroPas, int16_t Direction, int16_t LargeurImage,
                        int16_t HauteurImage, ostra::Surface& SurfBack, bool Translucide, int16_t DecalageX,
                        int16_t DecalageY) {
    if (s < 0 || static_cast<size_t>(s) >= sprites_.size()) return;
    ClsAffSprite& sprite = sprites_[static_cast<size_t>(s)];
    const ostra::Rect c = Cellule(NumeroPas, Direction, LargeurImage, HauteurImage);
    // Selection takes top, bottom, left, right, which is not the order of Rect's fields.
    sprite.Selection(c.Top, c.Bottom, c.Left, c.Right);
    sprite.Afficher(X, Y, SurfBack, true, Translucide, DecalageX, DecalageY, 0.5f);
}

void ClsAffPerso::Afficher(int32_t X, int32_t Y, int16_t NumeroPas, int16_t Direction, int16_t LargeurImage,
                           int16_t HauteurImage, const ClsJeuPerso& Perso, int16_t ApparenceChoisie,
                           ostra::Surface& SurfBack, bool Translucide, int16_t DecalageX, int16_t DecalageY) {
    // Without a mount, or before a layer catalogue is set, the character is drawn alone with its
    // own walking step.
    if (Perso.Monture < 1 || apparence_ == nullptr) {
        Image(ApparenceChoisie, X, Y, NumeroPas, Direction, LargeurImage, HauteurImage, SurfBack, Translucide, DecalageX,
              DecalageY);
        return;
    }
    const int16_t monture = Perso.Definir_ApparenceObjet(Perso.Monture);
    auto dessinerMonture = [&] {
        apparence_->Afficher_Element(monture, X, Y, NumeroPas, Direction, LargeurImage, HauteurImage, SurfBack,
                                     Translucide, DecalageX, DecalageY);
    };
    const bool avant = Perso.Definir_ApparenceAvantPlan(Direction);
    // What is drawn later covers what came before: here the rider ends up over the mount, and in
    // the opposite case the mount over the rider.
    if (avant) dessinerMonture();
    const int32_t dx = Perso.Definir_ApparenceDecalageX(Direction), dy = Perso.Definir_ApparenceDecalageY(Direction);
    if (DecalageX != 0 || DecalageY != 0) {
        Image(ApparenceChoisie, ostra::Borner32(int64_t{X} + dx + DecalageX), ostra::Borner32(int64_t{Y} + dy + DecalageY),
              1, Direction, LargeurImage, HauteurImage, SurfBack, Translucide, ostra::Borner16(dx + DecalageX),
              ostra::Borner16(dy + DecalageY));
    } else {
        // Without a drawing offset the seat shift moves the place alone; passed as an offset, it
        // would also make the plain copy cut the frame.
        Image(ApparenceChoisie, ostra::Borner32(int64_t{X} + dx), ostra::Borner32(int64_t{Y} + dy), 1, Direction,
              LargeurImage, HauteurImage, SurfBack, Translucide, 0, 0);
    }
    if (!avant) dessinerMonture();
}
