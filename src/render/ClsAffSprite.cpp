/*
 * Loads a bitmap and draws a selected rectangle of it: copied or blended into the view, scaled, or
 * stretched over a given rectangle. The normal order is Charger, Selection, then one drawing
 * method; without a picture the drawing methods do nothing. selection_ is shared state that the
 * plain copy clips in place and Afficher2 replaces, so callers select again before each draw.
 * Afficher_Etire and the blend leave it unchanged.
 */
#include "render/ClsAffSprite.h"

#include <algorithm>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "engine/state/EtatJeu.h"
#include "platform/display/JournalDessin.h"

using ostra::Rect;
using ostra::Surface;

namespace {

// Narrows 64-bit edges to a Rect, so that the sums before it can be made without overflow.
Rect Borner(int64_t gauche, int64_t haut, int64_t droite, int64_t bas) {
    return Rect{ostra::Borner32(gauche), ostra::Borner32(haut), ostra::Borner32(droite), ostra::Borner32(bas)};
}

// One axis of the plain copy's clipping to the view: cuts what lies before 0 and after the view's
// size, then applies the offset (a negative one cuts the start, a positive one the end).
void Couper(int64_t& position, int64_t& debut, int64_t& fin, int64_t decalage, int64_t taille) {
    // At position -10 a source of 0 to 32 becomes 10 to 32, drawn from 0.
    if (position < 0) {
        debut -= position;
        position = 0;
    }
    if (decalage < 0) debut -= decalage;
    // Uses the start as already cut: at position 90 in a view of 100, a source of 0 to 32 ends at
    // 10.
    if (position + (fin - debut) > taille) fin = debut + taille - position;
    // The copy is drawn moved by the offset, so cutting as much from the end keeps its far edge
    // where it was.
    if (decalage > 0) fin -= decalage;
}

}  // namespace

// The path is resolved from the program folder, and ".bmp" is added here, so callers pass names
// without it. On failure image_ keeps the picture it had; with GestionErreurs the program then
// stops with a message, without it the call returns silently.
void ClsAffSprite::Charger(const std::string& Fichier, bool CheminAbsolu, bool GestionErreurs) {
    const std::string relatif = (CheminAbsolu ? "\\" : "\\Images\\") + Fichier + ".bmp";
    std::string erreur;
    std::optional<Surface> image;
    if (auto chemin = ostra::ResoudreChemin(relatif)) {
        image = Surface::ChargerBMP(*chemin, &erreur);
    } else {
        erreur = "chemin hors du dossier du programme";
    }
    if (image) {
        // The drawing log later uses this name to say which sheet was drawn.
        image->DefinirNom(Fichier);
        image_ = std::move(image);
        return;
    }
    if (!GestionErreurs) return;
    std::string affiche = relatif;
    std::replace(affiche.begin(), affiche.end(), '\\', '/');
    ostra::Fatale("Le fichier image :\n" + ostra::DossierProgramme().string() + affiche + "\nne peux être chargé.\n" +
                      erreur,
                  ostra::TitreJeu);
}

// The rectangle is stored as given, without a check against the picture's size. The order of the
// arguments is top, bottom, left, right.
void ClsAffSprite::Selection(int32_t Haut, int32_t Bas, int32_t Gauche, int32_t Droite) {
    selection_ = Rect{Gauche, Haut, Droite, Bas};
}

void ClsAffSprite::Afficher(int32_t X, int32_t Y, Surface& SurfBack, bool Transparent, bool Translucide,
                            int16_t DecalageX, int16_t DecalageY, float ValeurTansparence) {
    if (!image_) return;
    const Surface& image = *image_;
    const EtatJeu& etat = ostra::Etat();
    const int32_t LargeurVue = etat.LargeurVue, HauteurVue = etat.HauteurVue;
    const int32_t OrigineVueX = etat.OrigineVueX, OrigineVueY = etat.OrigineVueY;
    if (!Translucide) {
        int64_t x = X, y = Y;
        int64_t gauche = selection_.Left, haut = selection_.Top, droite = selection_.Right, bas = selection_.Bottom;
        Couper(x, gauche, droite, DecalageX, LargeurVue);
        Couper(y, haut, bas, DecalageY, HauteurVue);
        // The clipped rectangle goes back into the member, so a second draw without a new
        // Selection would start from the cut cell.
        selection_ = Borner(gauche, haut, droite, bas);
        // X and Y are relative to the view; its origin turns them into places on the surface after
        // the clipping.
        SurfBack.BltFast(ostra::Borner32(x + DecalageX + OrigineVueX), ostra::Borner32(y + DecalageY + OrigineVueY),
                         image, selection_, Transparent);
        return;
    }

    // Translucent blend, channel by channel on the bits in place: d × (1 − a) + s × a, rounded half
    // to even, cut to the channel's mask. Black sprite pixels are always transparent. Pixels outside
    // the picture or the destination are skipped.
    if (ostra::JournalDessin* j = SurfBack.Journal()) {
        // The call is logged with its selection before any clipping. When the log asks for no
        // drawing, the method ends there. This branch uses neither Transparent nor the two
        // offsets.
        ostra::Trace t;
        t.Genre = ostra::GenreTrace::Melange;
        t.Feuille = image.Nom();
        t.Origine = &image;
        t.Source = selection_;
        t.X = X;
        t.Y = Y;
        t.Opacite = ValeurTansparence;
        t.CleSource = true;
        j->Traces.push_back(std::move(t));
        if (!j->Dessiner) return;
    }
    const float unMoinsA = 1.0f - ValeurTansparence;
    const int64_t gauche = selection_.Left, haut = selection_.Top;
    const int64_t largeur = int64_t{selection_.Right} - gauche, hauteur = int64_t{selection_.Bottom} - haut;
    // Keeps gauche + i inside the picture: with a left edge at -4 and a width of 32 in a picture
    // 100 wide, i runs from 4 to 31.
    const int64_t iDebut = std::max<int64_t>(0, -gauche), iFin = std::min<int64_t>(largeur, image.Largeur() - gauche);
    const int64_t jDebut = std::max<int64_t>(0, -haut), jFin = std::min<int64_t>(hauteur, image.Hauteur() - haut);
    for (int64_t i = iDebut; i < iFin; ++i) {
        for (int64_t j = jDebut; j < jFin; ++j) {
            const uint16_t s = image.Ligne(static_cast<int32_t>(haut + j))[gauche + i];
            if (s == 0) continue;
            const int64_t vx = X + i, vy = Y + j;
            // Clips to the view first, then to the surface below, since the view need not lie
            // wholly inside the surface.
            if (vx < 0 || vx >= LargeurVue || vy < 0 || vy >= HauteurVue) continue;
            const int64_t dx = vx + OrigineVueX, dy = vy + OrigineVueY;
            if (dx < 0 || dy < 0 || dx >= SurfBack.Largeur() || dy >= SurfBack.Hauteur()) continue;
            uint16_t& d = SurfBack.Ligne(static_cast<int32_t>(dy))[dx];
            int64_t resultat = 0;
            for (uint16_t masque : {Surface::MasqueRouge, Surface::MasqueVert, Surface::MasqueBleu}) {
                // Each channel is blended at its own bit position without shifting: 20 and 11 in
                // the lowest channel at 0.5 give 15.5, rounded to 16. The mask then removes the
                // bits that fall below the channel.
                const double v = static_cast<double>(d & masque) * static_cast<double>(unMoinsA) +
                                 static_cast<double>(s & masque) * static_cast<double>(ValeurTansparence);
                resultat |= ostra::VersEntier64(v) & masque;
            }
            d = static_cast<uint16_t>(resultat);
        }
    }
}

// Draws in surface coordinates, without the view's origin or its clipping. The source is saved
// first because selection_ then becomes the destination, and it stays so after the call.
void ClsAffSprite::Afficher2(int32_t X, int32_t Y, Surface& SurfBack, bool Transparent, float Zoom) {
    if (!image_) return;
    selectionSauvee_ = selection_;
    const double z = Zoom;
    // Left and top are added unscaled, right and bottom are scaled: X 100 with a selection of 0 to
    // 32 and a zoom of 1.5 gives 100 to 148.
    selection_ = Borner(int64_t{X} + selection_.Left, int64_t{Y} + selection_.Top,
                        ostra::VersEntier64(X + selection_.Right * z), ostra::VersEntier64(Y + selection_.Bottom * z));
    SurfBack.Blt(selection_, *image_, selectionSauvee_, Transparent);
}

void ClsAffSprite::Afficher_Etire(const Rect& Destination, Surface& SurfBack, bool Transparent) {
    if (!image_) return;
    const Rect source = selection_;
    const int64_t dl = Destination.Left, dt = Destination.Top;
    const int64_t dw = int64_t{Destination.Right} - dl, dh = int64_t{Destination.Bottom} - dt;
    const int64_t sw = int64_t{source.Right} - source.Left, sh = int64_t{source.Bottom} - source.Top;
    // Empty or reversed rectangles stop here, which also keeps the divisions by dw and dh below
    // away from zero.
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    // The destination is clipped to the whole surface, not to the view.
    const int64_t gauche = std::max<int64_t>(dl, 0), haut = std::max<int64_t>(dt, 0);
    const int64_t droite = std::min<int64_t>(dl + dw, SurfBack.Largeur()), bas = std::min<int64_t>(dt + dh, SurfBack.Hauteur());
    if (gauche >= droite || haut >= bas) return;
    // The part of the selection under what stays, rounded outwards.
    const auto plancher = [](int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    // The ceiling is the floor of the opposite number, which is why plancher handles negative
    // values: 5 / 2 gives -plancher(-5, 2) = 3.
    const auto plafond = [&](int64_t a, int64_t b) { return -plancher(-a, b); };
    // The source is cut in proportion to the destination. With a destination of -5 to 95 and a
    // source of 0 to 50, the 5 hidden pixels stand for 2.5 source pixels, so the source starts at
    // 2; rounding outwards keeps the partly visible pixel.
    const Rect s = Borner(source.Left + plancher((gauche - dl) * sw, dw), source.Top + plancher((haut - dt) * sh, dh),
                          source.Left + plafond((droite - dl) * sw, dw), source.Top + plafond((bas - dt) * sh, dh));
    SurfBack.Blt(Borner(gauche, haut, droite, bas), *image_, s, Transparent);
}
