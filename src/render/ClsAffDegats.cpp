/*
 * Holds the floating numbers and words of the map, from their creation to their removal. The
 * Ajouter methods append a record to Degats, Actualiser_Degats ages and moves the records, and
 * Afficher_Degats draws them without changing them. Once Prendre_Apparus has been called, each
 * added record is also copied to apparus_, a queue that the next call empties. The Corriger
 * methods act on the last record of Degats and leave its copy in apparus_ as it was.
 */
#include "render/ClsAffDegats.h"

#include <iterator>

#include "base/Encodage.h"
#include "base/Valeurs.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/NombresFlottants.h"

using namespace ostra;

// ini_ works on the file and section set here, so this runs before the settings are read and again
// before the option is written.
void ClsAffDegats::SelectionnerFichier() {
    ini_.Fichier = ini_.Chemin + "Combat";
    ini_.Section = "Degats";
}

ClsAffDegats::ClsAffDegats(Police degats, Police critique, Police normale)
    : FontDegats(std::move(degats)), FontCritique(std::move(critique)), FontNormale(std::move(normale)) {
    SelectionnerFichier();
    afficherDegats_ = ValBooleen(ini_.Parametre("AfficherDegats"));
    tailleNormale_ = VersEntier16(Val(ini_.Parametre("TailleNormale")));
    tailleCritique_ = VersEntier16(Val(ini_.Parametre("TailleCritique")));
    couleurDegat_ = ValEntier(ini_.Parametre("CouleurDegat"));
    couleurGueri_ = ValEntier(ini_.Parametre("CouleurGueri"));
    couleurVente_ = ValEntier(ini_.Parametre("CouleurVente"));
    dureeMax_ = VersEntier16(Val(ini_.Parametre("DureeMax")));
    decalageX_ = VersEntier16(Val(ini_.Parametre("DecalageX")));
    decalageY_ = VersEntier16(Val(ini_.Parametre("DecalageY")));
    deplacementX_ = VersEntier16(Val(ini_.Parametre("DeplacementX")));
    deplacementY_ = VersEntier16(Val(ini_.Parametre("DeplacementY")));
    // These sizes replace whatever size the fonts passed to the constructor had.
    FontDegats.Taille = tailleNormale_;
    FontCritique.Taille = tailleCritique_;
    FontNormale.Taille = 10;
}

void ClsAffDegats::Ajouter_Degat(int32_t X, int32_t Y, const std::string& Score, bool Critique, int16_t TypeDegat) {
    // The test comes after rounding, so a score of "0.4" adds no record.
    const double valeur = Arrondir(Val(Score));
    if (valeur == 0) return;
    const std::string t = EcrireEntier(VersEntier64(valeur));
    ClsJeuDegat d;
    switch (TypeDegat) {
        case 0: d.Couleur = couleurDegat_; break;
        case 1: d.Couleur = couleurGueri_; break;
        case 2: d.Couleur = couleurVente_; break;
        default: d.Couleur = 0; break;
    }
    d.Score = t;
    const double s = Critique ? tailleCritique_ : tailleNormale_;
    // Half the text's width is taken off, counting one font size per character: "150" at size 12
    // starts 12 × 3 / 2 = 18 pixels to the left.
    d.X = VersEntier32(static_cast<double>(decalageX_) + X - s * static_cast<double>(NombreCaracteres(t)) / 2);
    d.Y = Borner32(int64_t{decalageY_} + Y);
    d.Critique = Critique;
    d.Duree = 0;
    // Must come before the move below, which would leave d without its text.
    Apparition(d);
    Degats.push_back(std::move(d));
}

void ClsAffDegats::Ajouter_Texte(int32_t X, int32_t Y, const std::string& Texte) {
    ClsJeuDegat d;
    // Centred like a number, then shifted 4 right and, below, 10 up; it uses the normal size and
    // the damage colour.
    d.X = VersEntier32(static_cast<double>(decalageX_) + X + 4 -
                       static_cast<double>(NombreCaracteres(Texte)) * tailleNormale_ / 2);
    d.Y = Borner32(int64_t{decalageY_} + Y - 10);
    d.Score = Texte;
    d.Couleur = couleurDegat_;
    d.Critique = false;
    d.Duree = 0;
    Apparition(d);
    Degats.push_back(std::move(d));
}

// Walks the list from its start, so the cost grows with Indice. Outside 1 to Nombre_Degats the
// result is false and Degat is left untouched.
bool ClsAffDegats::Lire_Degat(int32_t Indice, DegatLu& Degat) const {
    if (Indice < 1 || Indice > Nombre_Degats()) return false;
    auto it = Degats.begin();
    std::advance(it, Indice - 1);
    Degat = {it->X, it->Y, it->Score, it->Couleur, it->Critique};
    return true;
}

void ClsAffDegats::Corriger_Dernier_Position(int32_t X, int32_t Y) {
    if (Degats.empty()) return;
    Degats.back().X = X;
    Degats.back().Y = Y;
}

void ClsAffDegats::Corriger_Dernier_Visuel(int32_t Couleur, bool Critique) {
    if (Degats.empty()) return;
    Degats.back().Couleur = Couleur;
    Degats.back().Critique = Critique;
}

void ClsAffDegats::Apparition(const ClsJeuDegat& d) {
    if (!suivreApparus_) return;
    // The oldest copy gives way when the queue is full, which bounds it if nobody collects the
    // records.
    if (apparus_.size() >= kApparusMax) apparus_.erase(apparus_.begin());
    apparus_.push_back({d.X, d.Y, d.Score, d.Couleur, d.Critique});
}

std::vector<ostra::NombresFlottants::DegatLu> ClsAffDegats::Prendre_Apparus() {
    suivreApparus_ = true;
    std::vector<DegatLu> r;
    // The swap with an empty vector hands the records over and empties the queue in one step; the
    // first call returns nothing, since nothing was kept before it.
    r.swap(apparus_);
    return r;
}

void ClsAffDegats::Actualiser_Degats() {
    for (auto it = Degats.begin(); it != Degats.end();) {
        // The age is tested before it grows: with dureeMax_ at 2 a record moves on three calls and
        // is erased on the fourth.
        if (it->Duree > dureeMax_) {
            it = Degats.erase(it);
            continue;
        }
        it->Duree = Borner16(int64_t{it->Duree} + 1);
        it->X = Borner32(int64_t{it->X} + deplacementX_);
        it->Y = Borner32(int64_t{it->Y} + deplacementY_);
        ++it;
    }
}

void ClsAffDegats::Afficher_Degats(int32_t DecalageX, int32_t DecalageY, int32_t EcranWidth, int32_t EcranHeight,
                                   Surface& SurfBack) {
    if (!afficherDegats_) return;
    const EtatJeu& e = Etat();
    const int64_t ox = e.OrigineVueX, oy = e.OrigineVueY;
    for (const ClsJeuDegat& d : Degats) {
        SurfBack.SetFont(d.Critique ? FontCritique : FontDegats);
        SurfBack.SetForeColor(static_cast<uint32_t>(d.Couleur));
        const int64_t sx = int64_t{d.X} - DecalageX, sy = int64_t{d.Y} - DecalageY;
        // The bounds are strict: a record exactly on the view's left or top edge is not drawn.
        if (ox < sx && sx < ox + EcranWidth && oy < sy && sy < oy + EcranHeight) {
            SurfBack.DrawText(static_cast<int32_t>(sx), static_cast<int32_t>(sy), d.Score);
        }
    }
    // Leaves the surface with the normal font for the text drawn next; the text colour stays that
    // of the last record.
    SurfBack.SetFont(FontNormale);
}

void ClsAffDegats::Definir_AfficherDegats(bool Valeur) {
    afficherDegats_ = Valeur;
    SelectionnerFichier();
    ini_.Parametre("AfficherDegats", Valeur ? "1" : "0");
}
