// The map window: the whole world scaled into at most 288 × 288 pixels, with castles, houses and
// characters marked by their relation to the player's character, a cross through that character and
// the outline of the player's view.
#include "windows/CarteImportee.h"

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"
#include "windows/ClsIntFenetre.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuCartes.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"

namespace ostra::fenetres {

// Returns a reference to the one stored function, so a caller can replace the source of the
// picture as well as call it. The default is built on the first call and reads the current maps
// each time it runs; with no maps, or maps not loaded, it returns an empty ImageCarte, which
// Afficher_Carte treats as no imported map.
std::function<ImageCarte()>& SourceImageCarte() {
    static std::function<ImageCarte()> source = [] {
        const ClsJeuCartes* cartes = ostra::Etat().Cartes.get();
        if (!cartes || !cartes->Chargee) return ImageCarte{};
        return ImageCarte{true, cartes->Definir_ImageCarte_Existe(), cartes->Definir_ImageCarte_Chemin()};
    };
    return source;
}

}  // namespace ostra::fenetres

namespace {
// The colours have blue in the high byte and red in the low one: 0xC00000 is a blue, 0xC0 a red.
constexpr uint32_t VertClair = 0xC0FFC0;
constexpr uint32_t GrisClair = 0xE0E0E0;
constexpr uint32_t GrisSombre = 0x404040;
constexpr uint32_t Vert = 0x8000;
constexpr uint32_t BleuClair = 0xFFC0C0;
constexpr uint32_t RougeClair = 0xC0C0FF;
constexpr uint32_t Bleu = 0xC00000;
constexpr uint32_t Rouge = 0xC0;

// Positions stay in double until this last conversion to a pixel, so rounding errors do not add up
// along the way.
int32_t Arr(double v) { return ostra::VersEntier32(v); }

// Sets outline and fill together so that a mark is of one colour. Both stay set on the surface for
// whatever is drawn next.
void Couleur(ostra::Surface& s, uint32_t c) {
    s.SetForeColor(c);
    s.SetFillColor(c);
}
}  // namespace

// Works as a painter: each step covers the ones before it, so the order of the steps decides what
// remains visible where marks overlap. Houses lie over castles, characters over houses, and the
// cross and the view's outline over everything. X, Y, Largeur and Hauteur give the view in world
// units, not in pixels.
void ClsIntFenetre::Afficher_Carte(const std::string& Titre, const ClsJeuPerso& Perso, const ClsIntMessage& Message,
                                   ostra::Surface& SurfBack, int32_t X, int32_t Y, int16_t Largeur, int16_t Hauteur) {
    // 1.
    Afficher_Boutons_Fenetre(SurfBack);
    Afficher_Titre(Titre, Message, SurfBack);
    const EtatJeu& etat = ostra::Etat();
    // Without a world the window still has its buttons and its title, which is why they are drawn
    // before this test.
    if (!etat.Monde) return;
    const ClsJeuMonde& monde = *etat.Monde;
    const double W = monde.Largeur, H = monde.Hauteur;
    // The world's size in the units of the positions: cells times the size of a cell. Both are
    // divisors in px and py, hence the test that follows.
    const double largeurMonde = W * monde.LargeurCase, hauteurMonde = H * monde.HauteurCase;
    // A world without cells has no picture.
    if (!(W > 0 && H > 0 && largeurMonde > 0 && hauteurMonde > 0)) return;

    // 2. Placement: 288 pixels on the longer side, centred on the other.
    if (W > H) {
        // A world of 400 × 200 cells gives a map of 288 × 144, moved down by (288 - 144) / 2 = 72
        // pixels.
        carteLargeur_ = 288;
        carteHauteur_ = ostra::VersEntier16(H * 288 / W);
        carteOrigineX_ = ostra::Borner16(PositionX);
        carteOrigineY_ = ostra::VersEntier16((288 - H * 288 / W) / 2 + PositionY);
    } else {
        // A square world comes here too: both sides are 288 and the centring adds nothing.
        carteHauteur_ = 288;
        carteLargeur_ = ostra::VersEntier16(W * 288 / H);
        carteOrigineX_ = ostra::VersEntier16((288 - W * 288 / H) / 2 + PositionX);
        carteOrigineY_ = ostra::Borner16(PositionY);
    }
    // The map's corner lies 16 pixels right and 54 pixels down from the placed origin. All drawing
    // below starts from these two values.
    const double gauche = carteOrigineX_ + 16.0, haut = carteOrigineY_ + 54.0;
    // World to window: in a world 6400 units wide shown on 288 pixels, x = 3200 falls 144 pixels
    // right of the map's left edge.
    const auto px = [&](double x) { return x * carteLargeur_ / largeurMonde + gauche; };
    const auto py = [&](double y) { return y * carteHauteur_ / hauteurMonde + haut; };

    // 3. Background: the imported map's picture, or a hatched box.
    SurfBack.SetForeColor(VertClair);
    SurfBack.SetFillColor(VertClair);
    // The hatching is for the background box only and must be undone before the marks are drawn.
    SurfBack.SetFillStyle(ostra::HachuresCroisees);
    const auto boite = [&] {
        SurfBack.DrawBox(Arr(gauche), Arr(haut), Arr(gauche + carteLargeur_), Arr(haut + carteHauteur_));
    };
    const ostra::fenetres::ImageCarte carte = ostra::fenetres::SourceImageCarte()();
    // Without a loaded map the box is drawn on every call, and the one attempt to load a picture
    // is kept for later.
    if (!carte.Chargee) {
        boite();
    } else if (!imageCarteEssayee_) {
        // The attempt is marked as made whether or not a picture exists, so the file is not looked
        // for again at each drawing.
        imageCarteExiste_ = carte.Existe;
        if (imageCarteExiste_) affImageCarte_.Charger(carte.Chemin, true, true);
        imageCarteEssayee_ = true;
    } else if (imageCarteExiste_ && affImageCarte_.Image()) {
        // The picture fills the minimap's rectangle, whatever its own size, so that the marks below,
        // placed on that rectangle, fall on their places of the picture.
        const ostra::Surface& image = *affImageCarte_.Image();
        // Selects the whole picture as the source, so that the stretch below maps all of it onto
        // the rectangle.
        affImageCarte_.Selection(0, image.Hauteur(), 0, image.Largeur());
        affImageCarte_.Afficher_Etire(ostra::Rect{Arr(gauche), Arr(haut), Arr(gauche + carteLargeur_), Arr(haut + carteHauteur_)},
                                      SurfBack, false);
    } else {
        boite();
    }
    // 4.
    SurfBack.SetFillStyle(ostra::RemplissagePlein);

    // 5. Castles.
    for (int32_t f = 0; f <= etat.Chateaux.Dernier(); ++f) {
        // The same number f serves for a castle and its fief. A castle whose fief is not in the
        // list counts as outside the team and is dark grey.
        const ClsJeuBatiment& c = etat.Chateaux(f);
        if (!c.Visible()) continue;
        const bool equipe = etat.Fiefs.Contient(f) && etat.Fiefs(f).NumeroEquipe == Perso.NumeroEquipe;
        Couleur(SurfBack, equipe ? GrisClair : GrisSombre);
        // A quarter of the castle's size is added to its corner to bring the 8-pixel box nearer to
        // the middle of the building.
        const double x = px(c.PositionX + c.Largeur / 4.0), y = py(c.PositionY + c.Hauteur / 4.0);
        SurfBack.DrawBox(Arr(x), Arr(y), Arr(x + 8), Arr(y + 8));
    }
    // 6. Houses, by their owners.
    for (int32_t i = etat.Persos.Dernier(); i >= 0; --i) {
        // A house has the number of its owner, so i indexes both lists. Presence is tested before
        // the house is read. Going down from the last number leaves the lowest ones on top.
        if (!etat.Maisons.Contient(i) || !etat.Maisons(i).Visible()) continue;
        const ClsJeuBatiment& m = etat.Maisons(i);
        const ClsJeuPerso& proprietaire = etat.Persos(i);
        // The owner is compared with the player's character before the teams are, because that
        // character also matches its own team and would otherwise be light blue.
        Couleur(SurfBack, proprietaire.Numero == Perso.Numero               ? Vert
                          : proprietaire.NumeroEquipe == Perso.NumeroEquipe ? BleuClair
                                                                            : RougeClair);
        const double x = px(m.PositionX), y = py(m.PositionY);
        SurfBack.DrawBox(Arr(x + 1), Arr(y + 2), Arr(x + 6), Arr(y + 7));
    }
    // 7. Characters that can be attacked.
    for (int32_t i = etat.Persos.Dernier(); i >= 0; --i) {
        const ClsJeuPerso& p = etat.Persos(i);
        if (!p.Attaquable()) continue;
        // A summoned creature counts as the player's own when its chief is the player's character;
        // the chief's number is looked at only for summoned creatures.
        const bool siens = p.Numero == Perso.Numero || (p.Invocation() && p.NumeroChef == Perso.Numero);
        Couleur(SurfBack, siens ? Vert : p.NumeroEquipe == Perso.NumeroEquipe ? Bleu : Rouge);
        SurfBack.DrawCircle(Arr(px(p.PositionX) + 2), Arr(py(p.PositionY) + 2), 3);
    }
    // 8. The cross through the player's character.
    SurfBack.SetForeColor(Vert);
    // The same shift of 2 pixels as for the circles, so the two lines meet in the centre of the
    // character's own mark.
    const int32_t cx = Arr(px(Perso.PositionX) + 2), cy = Arr(py(Perso.PositionY) + 2);
    SurfBack.DrawLine(Arr(gauche), cy, Arr(gauche + carteLargeur_), cy);
    SurfBack.DrawLine(cx, Arr(haut), cx, Arr(haut + carteHauteur_));
    // 9. The view's outline.
    SurfBack.SetFillStyle(ostra::RemplissageTransparent);
    // X and Y are widened to double before the size is added, which keeps the sum from overflowing
    // 32 bits.
    SurfBack.DrawBox(Arr(px(X)), Arr(py(Y)), Arr(px(static_cast<double>(X) + Largeur)), Arr(py(static_cast<double>(Y) + Hauteur)));
}
