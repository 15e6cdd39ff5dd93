/*
 * Draws the world in layers onto one surface, reading positions and conditions from the shared
 * game state and handing each picture to the renderer of its kind. Afficher_Vue fixes the order,
 * from the terrain up, and later layers cover earlier ones. It draws characters and effects only
 * through the passes its caller supplies. DX and DY are a world position that the layers subtract
 * to get places on the surface. The terrain renderer exists only once Charger_Terrain has run, and
 * animations move on in Actualiser, which drawing a view does not call.
 */
#include "render/AffichageMonde.h"

#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"
#include "render/BarreStatut.h"
#include "engine/state/ClsJeu.h"
#include "render/ClsAffApparence.h"
#include "render/ClsAffDegats.h"
#include "render/ClsAffPerso.h"
#include "world/state/ClsJeuMonde.h"

using ostra::Surface;

namespace {
// How far beyond its box a character's drawing may reach (mount, picture offsets, gauges).
constexpr int64_t MargeVue = 128;
}  // namespace

// AffTemps is made at once because the methods below use it without a test; AffTerrain, AffPerso
// and AffApparence may be null and are tested before use.
AffichageMonde::AffichageMonde() : AffTemps(std::make_unique<ClsAffTemps>()) {}

// The game state owns the damage renderer under a more general type. The result is null when there
// is none or when it is of another kind, so callers test it.
ClsAffDegats* AffichageMonde::AffDegats() { return dynamic_cast<ClsAffDegats*>(ostra::Etat().AffDegats.get()); }

void AffichageMonde::Nouvelle_Partie() {
    if (ClsAffDegats* d = AffDegats()) d->Degats_Init();
    AffTemps->Init();
}

void AffichageMonde::Charger_Persos(ClsJeuParam& Parametres) {
    if (AffPerso) AffPerso->Charger();
    if (AffApparence) {
        AffApparence->Charger();
        AffApparence->Definir_Indices_Generaux(Parametres);
    }
}

void AffichageMonde::Charger_Terrain(ClsJeuMonde& Monde, const ClsJeuParam& Parametres,
                                     const ClsAffTerrain::Progression& progression) {
    // Each load starts from a fresh renderer, so no piece modelled for an earlier map survives.
    // Its Hauteur is also read by Afficher_Persos to find the cell under a character's feet.
    AffTerrain = std::make_unique<ClsAffTerrain>();
    AffTerrain->Charger("Plaine");
    AffTerrain->Largeur = Monde.LargeurCase;
    AffTerrain->Hauteur = Monde.HauteurCase;
    if (Monde.TerrainOptimiseDepart) {
        AffTerrain->Modeliser_Carte(Monde, progression);
    } else {
        // With no map modelled, the flag must be down, or Afficher_Terrain could not rely on it to
        // choose its path.
        Monde.TerrainOptimise = false;
    }
    // Castle pictures come with the terrain and house pictures with Charger_Graphismes:
    // Afficher_Batiments draws from both.
    AffChateaux.Charger(0, Parametres);
}

void AffichageMonde::Charger_Graphismes(const ClsJeuParam& Parametres) {
    AffMaisons.Charger(1, Parametres);
    AffRessources.Charger();
    AffEffets.Charger(Parametres);
    AffTresors.Charger();
    AffDecors.Charger(Parametres);
    AffTemps->Charger();
}

void AffichageMonde::Afficher_Terrain(int32_t PositionX, int32_t DX, int32_t DY, int32_t Largeur, int32_t Hauteur,
                                      Surface& SurfBack, bool fondAEffacer) {
    const EtatJeu& e = ostra::Etat();
    // The modelled pieces serve only when the flag is up and at least one piece exists; otherwise
    // the drawing falls through to AfficheFast.
    if (AffTerrain && e.Monde && e.Monde->TerrainOptimise && AffTerrain->NombreMorceaux() > 0) {
        AffTerrain->AfficheVeryFast(PositionX, 0, DX, DY, Largeur, Hauteur, SurfBack, fondAEffacer);
        return;
    }
    // AfficheFast takes no clearing flag, unlike AfficheVeryFast, so the background is cleared
    // here, even when there is no terrain to draw.
    if (fondAEffacer) SurfBack.BltColorFill(ostra::Rect{}, 0);
    if (AffTerrain) {
        AffTerrain->AfficheFast(PositionX, 0, DX, DY, Largeur, Hauteur, SurfBack);
    }
}

void AffichageMonde::Afficher_Ressources(int32_t DX, int32_t DY, Surface& SurfBack) {
    const EtatJeu& e = ostra::Etat();
    for (int32_t i = 0; i <= e.Ressources.Dernier(); ++i) {
        const ClsJeuRessources& r = e.Ressources(i);
        // The subtraction is done in 64 bits: 2,000,000,000 less -2,000,000,000 gives
        // 4,000,000,000, which would overflow an int32_t. Borner32 then brings the result back to
        // 32 bits.
        AffRessources.Afficher(ostra::Borner32(int64_t{r.PositionX} - DX), ostra::Borner32(int64_t{r.PositionY} - DY),
                               r.Apparence, SurfBack);
    }
}

void AffichageMonde::Afficher_Batiments(int32_t DX, int32_t DY, Surface& SurfBack) {
    const EtatJeu& e = ostra::Etat();
    // The state and animation of a house and the epoch times of a fief are worked out from the
    // parameters: without them no building is drawn.
    if (!e.Parametres) return;
    const ClsJeuParam& p = *e.Parametres;
    auto vx = [DX](int64_t x) { return ostra::Borner32(x - DX); };
    auto vy = [DY](int64_t y) { return ostra::Borner32(y - DY); };
    SurfBack.SetForeColor(0);
    for (int32_t i = 0; i <= e.Maisons.Dernier(); ++i) {
        const ClsJeuBatiment& m = e.Maisons(i);
        if (!m.Visible()) continue;
        AffMaisons.Afficher(vx(m.PositionX), vy(m.PositionY), m.TypeBatiment, m.Etat(p), SurfBack, m.Largeur, m.Hauteur,
                            m.Definir_NumeroAnimation(p));
        const double vie = m.Definir_Vie();
        // A building at full life shows no bar. Otherwise the bar lies just under it, as wide as
        // the building and 5 high: at Y 300 with height 64 and DY 100, it starts at 264.
        if (m.MaxVie > vie) {
            ostra::Afficher_Barre_Statut(vie, vie, m.MaxVie, vx(m.PositionX), vy(int64_t{m.PositionY} + m.Hauteur),
                                         SurfBack, m.Largeur, 5, 0, false);
        }
    }
    for (int32_t f = 0; f <= e.Chateaux.Dernier(); ++f) {
        const ClsJeuBatiment& c = e.Chateaux(f);
        // A castle and its fief share the same number. Without the fief, neither the people nor
        // the epoch that choose the picture is known, so the castle is skipped.
        if (!c.Visible() || !e.Fiefs.Contient(f)) continue;
        const ClsJeuFief& fief = e.Fiefs(f);
        const int16_t peuple = fief.Definir_TypePeuple();
        // Only the first people's castle changes with the epoch.
        const int32_t rangee = peuple == 0 ? fief.Epoque : 0;
        AffChateaux.Afficher(vx(c.PositionX), vy(c.PositionY), peuple, rangee, SurfBack, c.Largeur, c.Hauteur, 0);
        if (c.MaxVie > c.Vie) {
            ostra::Afficher_Barre_Statut(c.Vie, c.Definir_Vie(), c.MaxVie, vx(c.PositionX),
                                         vy(int64_t{c.PositionY} + c.Hauteur), SurfBack, c.Largeur, 5, 0, false);
        }
        // The bar needs a next epoch: with 4 epochs, a fief at epoch 3 has none, since 3 + 1 is
        // not below 4.
        if (fief.ChangerEpoque && fief.Epoque + 1 < p.NombreEpoques) {
            // T is the full length of the change to the next epoch. With T at 200 and
            // TempsChangementEpoque at 50, the bar gets 150 out of 200. It stands upright at the
            // castle's right edge, 5 wide and as tall as the castle.
            const double T = static_cast<double>(p.VitesseEpoque_Coef()) * p.Epoque_Duree(static_cast<int16_t>(fief.Epoque + 1));
            ostra::Afficher_Barre_Statut(T - fief.TempsChangementEpoque, 0, T, vx(int64_t{c.PositionX} + c.Largeur),
                                         vy(c.PositionY), SurfBack, 5, c.Hauteur, 0xFFFFFF, true);
        }
    }
}

void AffichageMonde::Afficher_Decors(int32_t DX, int32_t DY, Surface& SurfBack) {
    const EtatJeu& e = ostra::Etat();
    // This collection is numbered from 1 to Count() included, unlike those that run from 0 to
    // Dernier().
    for (int32_t i = 1; i <= e.Decors.Count(); ++i) {
        const ClsJeuDecors& d = e.Decors(i);
        AffDecors.Afficher(ostra::Borner32(int64_t{d.X} - DX), ostra::Borner32(int64_t{d.Y} - DY), d.Categorie, SurfBack,
                           d.EtapeAnimation);
    }
}

void AffichageMonde::Afficher_Tresors(int32_t DX, int32_t DY, Surface& SurfBack) {
    const EtatJeu& e = ostra::Etat();
    for (int32_t i = 1; i <= e.Tresors.Count(); ++i) {
        const ClsJeuTresors& t = e.Tresors(i);
        AffTresors.Afficher(ostra::Borner32(int64_t{t.X} - DX), ostra::Borner32(int64_t{t.Y} - DY), t.IndiceImage,
                            SurfBack);
    }
}

void AffichageMonde::Afficher_Persos(int32_t DX, int32_t DY, int16_t NoJoueur, int16_t SecondJoueur, Surface& SurfBack) {
    const EtatJeu& e = ostra::Etat();
    // -1 means there is no second player: both tests on the player's own character then look for
    // the same one.
    if (SecondJoueur == -1) SecondJoueur = NoJoueur;
    // Gives -1 for a player number outside the table; the loop below never reaches -1, so no
    // character is then taken as the player's own.
    auto joueur = [&](int16_t j) -> int32_t {
        return j >= 0 && static_cast<size_t>(j) < e.NumerosPersosJoueurs.size() ? e.NumerosPersosJoueurs[static_cast<size_t>(j)]
                                                                                 : -1;
    };
    const bool fantomes = e.Jeu && e.Jeu->Definir_AfficherFantomes();
    const bool fantomesPNJ = e.Jeu && e.Jeu->Definir_AfficherFantomesPNJ();
    const int32_t fiefJoueur = e.Persos.Contient(e.NumeroPersoJoueur) ? e.Persos(e.NumeroPersoJoueur).NumeroFief : -1;
    const int32_t hauteurCase = AffTerrain ? AffTerrain->Hauteur : (e.Monde ? e.Monde->HauteurCase : 0);
    // Goes from the last number down to 0, so where characters overlap, the lower number is drawn
    // on top.
    for (int32_t i = e.Persos.Dernier(); i >= 0; --i) {
        const ClsJeuPerso& p = e.Persos(i);
        const bool propre = i == joueur(NoJoueur) || i == joueur(SecondJoueur);
        const bool vivant = p.Vivant();
        // A dead summoned character is dropped here, before the ghost options are looked at.
        if (!p.Visible() || (!vivant && p.Invocation())) continue;
        // The dead are drawn only as ghosts: a player's own character under the first option,
        // members of the player's fief under the second.
        if (!(vivant || (propre && fantomes) || (p.NumeroFief == fiefJoueur && fantomesPNJ))) continue;
        // A character whose picture, mount, offsets and gauges all lie outside the view would only be
        // clipped away blit by blit: it is passed over.
        const int64_t vx = int64_t{p.PositionX} - DX, vy = int64_t{p.PositionY} - DY;
        // With a view 800 wide and a character 40 wide, vx from -168 to 928 is kept. The sums stay
        // in 64 bits, so far positions cannot wrap into view.
        if (vx + p.Largeur + MargeVue < 0 || vx - MargeVue > e.LargeurVue || vy + p.Hauteur + MargeVue < 0 ||
            vy - MargeVue > e.HauteurVue)
            continue;
        const int32_t x = ostra::Borner32(int64_t{p.PositionX} - DX);
        if (vivant) {
            const int32_t b = ostra::Borner32(int64_t{p.PositionY} + p.Hauteur - DY);
            const bool combat = p.Attaque < p.Definir_MaxAttaque() || p.Defense < p.Definir_MaxDefense() ||
                                p.DureeRechargeAttaque > 0;
            // In combat the life bar shows even at full life, which keeps the stack whole: with b
            // at 200, life is at 200, attack or recharge at 205, defence at 210.
            if (p.Vie < p.Definir_MaxVie() || combat) {
                ostra::Afficher_Barre_Statut(p.Vie, p.Definir_Vie(), p.Definir_MaxVie(), x, b, SurfBack, p.Largeur, 5, 0,
                                             false);
            }
            if (combat) {
                // Recharge and attack share one place, and recharge takes it while time remains.
                // With 10 left of 40, the bar gets 30 out of 40.
                if (p.DureeRechargeAttaque != 0) {
                    ostra::Afficher_Barre_Statut(0, static_cast<double>(p.DureeRechargeAttaqueMax) - p.DureeRechargeAttaque,
                                                 p.DureeRechargeAttaqueMax, x, ostra::Borner32(int64_t{b} + 5), SurfBack,
                                                 p.Largeur, 5, 0, false);
                } else {
                    ostra::Afficher_Barre_Statut(p.Attaque, p.Attaque, p.Definir_MaxAttaque(), x,
                                                 ostra::Borner32(int64_t{b} + 5), SurfBack, p.Largeur, 5, 255, false);
                }
                ostra::Afficher_Barre_Statut(p.Defense, p.Defense, p.Definir_MaxDefense(), x, ostra::Borner32(int64_t{b} + 10),
                                             SurfBack, p.Largeur, 5, 0xFF0000, false);
            }
        }
        int16_t ox = 0, oy = 0;
        // Only living characters on the ground follow its offsets; flying ones and ghosts keep 0.
        if (vivant && !p.Definir_Volant() && e.Monde) {
            // The ground is looked up in world coordinates, one cell height above the character's
            // bottom edge: Y 100, height 64 and cells of 32 give 132.
            const int32_t py = ostra::Borner32(int64_t{p.PositionY} + p.Hauteur - hauteurCase);
            ox = e.Monde->ImgDecalageX(p.PositionX, py);
            oy = e.Monde->ImgDecalageY(p.PositionX, py);
        }
        const int32_t y = ostra::Borner32(int64_t{p.PositionY} - DY);
        // A character draws either its chosen appearance or the general one. By this point !vivant
        // can only mean a ghost let through above.
        if (p.ChoisirApparence) {
            if (AffPerso) {
                AffPerso->Afficher(x, y, p.NumeroPas, p.Direction, p.Largeur, p.Hauteur, p, p.ApparenceChoisie, SurfBack,
                                   !vivant, ox, oy);
            }
        } else if (AffApparence) {
            AffApparence->Afficher(x, y, p.NumeroPas, p.Direction, p.Largeur, p.Hauteur, p, SurfBack, !vivant, ox, oy);
        }
    }
}

void AffichageMonde::Afficher_Effets(int32_t DX, int32_t DY, Surface& SurfBack) {
    const EtatJeu& e = ostra::Etat();
    auto montrer = [&](const ClsJeuEffet& E) {
        if (!E.Actif) return;
        AffEffets.Afficher(E.Indice, E.Etape_Effet(), ostra::Borner32(int64_t{E.PositionX} - DX),
                           ostra::Borner32(int64_t{E.PositionY} - DY), SurfBack);
    };
    // Each of the three collections has its own bounds: the first two run from 0 to below
    // Nombre(), the last from 1 to Count() included.
    for (int32_t i = 0; i < e.EffetsMaisons.Nombre(); ++i) montrer(e.EffetsMaisons(i));
    for (int32_t i = 0; i < e.EffetsPersos.Nombre(); ++i) montrer(e.EffetsPersos(i));
    for (int32_t i = 1; i <= e.Effets.Count(); ++i) montrer(e.Effets(i));
}

void AffichageMonde::Actualiser() {
    if (AffTerrain) AffTerrain->Animation_Suivante();
    if (ClsAffDegats* d = AffDegats()) d->Actualiser_Degats();
    AffTemps->Actualiser();
}

void AffichageMonde::Afficher_Vue(int32_t DX, int32_t DY, Surface& SurfBack, const Passes& passes,
                                  int32_t LargeurTerrain) {
    EtatJeu& e = ostra::Etat();
    const int32_t largeurVue = e.LargeurVue;
    // The shared view width is changed for the terrain alone, while the real width still goes in
    // as an argument. It must be restored before the next layers, since Afficher_Persos tests
    // positions against it. Zero or less changes nothing.
    if (LargeurTerrain > 0) e.LargeurVue = LargeurTerrain;
    Afficher_Terrain(e.OrigineVueX, DX, DY, largeurVue, e.HauteurVue, SurfBack);
    e.LargeurVue = largeurVue;
    Afficher_Ressources(DX, DY, SurfBack);
    Afficher_Batiments(DX, DY, SurfBack);
    Afficher_Decors(DX, DY, SurfBack);
    Afficher_Tresors(DX, DY, SurfBack);
    // A pass may be left empty: calling an empty std::function would throw.
    auto appeler = [](const std::function<void()>& f) {
        if (f) f();
    };
    appeler(passes.Separation);
    appeler(passes.MarqueursSelection);
    appeler(passes.Persos);
    appeler(passes.Effets);
    AffTemps->Afficher(DX, DY, e.LargeurVue, e.HauteurVue, 0, 0, SurfBack, false);
    if (ClsAffDegats* d = AffDegats()) {
        // Damage gets the view's shift from its origin, not its world position: DX 500 with
        // OrigineVueX 120 gives 380.
        d->Afficher_Degats(ostra::Borner32(int64_t{DX} - e.OrigineVueX), ostra::Borner32(int64_t{DY} - e.OrigineVueY),
                           e.LargeurVue, e.HauteurVue, SurfBack);
    }
    // These passes come last so that comments and messages lie over the damage.
    appeler(passes.Commentaires);
    appeler(passes.MessagesInterface);
}
