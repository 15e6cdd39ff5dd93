// The drawing pass of a frame: one shared view or two side by side, each in its fixed order (terrain;
// deposits, buildings, decors, treasures; in the right-hand view the divider; each player's marker,
// selection and progress bars; characters; effects; the time of day; floating numbers; speech; the
// message log and the interface with its mouse dispatch), then per player the frame counter and the
// banner, then per player the cursor kind with the placement outline, the cursor and the tooltip (over
// every banner); then the present.
// Also the whole-map screenshots, drawn on the back surface.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuCommentaires.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "hud/ClsAffSouris.h"
#include "hud/ClsInterface.h"
#include "engine/window/FrmMoteur2D.h"
#include "net/ClsComReseau.h"
#include "render/BarreStatut.h"
#include "render/audio/ClsPerSon.h"
#include "render/devices/ClsPerEcran.h"

using namespace ostra;
using PV = ServicesPartie::PasseVue;

namespace {

const ClsJeuBatiment& BatimentVide() {
    static const ClsJeuBatiment vide;
    return vide;
}
const ClsJeuFief& FiefVide() {
    static const ClsJeuFief vide;
    return vide;
}

}  // namespace

ServicesPartie::VueMonde FrmMoteur2D::Vue(int16_t v, int32_t x, int32_t largeur, int16_t second) const {
    ServicesPartie::VueMonde vue;
    vue.Joueur = v;
    vue.SecondJoueur = second;
    vue.DecalageX = tick_.Definir_DecalageX(v);
    vue.DecalageY = tick_.Definir_DecalageY(v);
    vue.X = x;
    vue.Largeur = largeur;
    vue.Hauteur = p_.Ecran->Height();
    return vue;
}

void FrmMoteur2D::Passe(ServicesPartie::PasseVue passe, const ServicesPartie::VueMonde& vue) {
    services_.Dessiner_Passe(passe, vue, ecran_.SurfBack);
}

void FrmMoteur2D::Dessiner() {
    auto& e = etat_;
    auto& surface = ecran_.SurfBack;
    const int32_t W = p_.Ecran->Width();
    e.OrigineVueY = 0;
    if (tick_.NombreJoueursMO == 2 && tick_.EcranDivise) {
        surface.BltColorFill(Rect{}, 0);
        Afficher_Vues_Divisees();
    } else {
        e.OrigineVueX = 0;
        Afficher_Vue_Partagee();
    }
    e.OrigineVueX = 0;
    e.LargeurVue = W;
    // Every banner before any cursor: a cursor and its tooltip stay over the banners (their own and the
    // other player's), never half under one.
    for (int16_t p = 0; p < tick_.NombreJoueursMO; ++p) Afficher_FPS_Banniere(p);
    for (int16_t p = 0; p < tick_.NombreJoueursMO; ++p) {
        e.NumeroPersoJoueur = e.NumerosPersosJoueurs[static_cast<size_t>(p)];
        Afficher_Curseur_Joueur(p);
        Entrees(p).SourisZ = 0;
    }
    ecran_.Rafraichir_Ecran();
    ++imagesDessinees_;
}

void FrmMoteur2D::Afficher_Joueur_Monde(int16_t p) {
    const int32_t own = etat_.NumerosPersosJoueurs[static_cast<size_t>(p)];
    if (!Entrees(p).ArmeeSelectionnee) Afficher_Marqueur_Perso(own, p);
    Afficher_Selection(p);
    Afficher_Barres_Progression(own, p);
}

void FrmMoteur2D::Afficher_Fin_Vue(int16_t v, int32_t largeur) {
    const auto vue = Vue(v, etat_.OrigineVueX, largeur, -1);
    Passe(PV::Temps, vue);
    Passe(PV::Degats, vue);
    Afficher_Commentaires(v);
}

void FrmMoteur2D::Afficher_Vue_Partagee() {
    const int16_t n = tick_.NombreJoueursMO;
    const int32_t W = p_.Ecran->Width();
    const auto vue = Vue(0, 0, W, n == 2 ? 1 : -1);
    // The frame's clear goes with the terrain, which need not clear what it covers.
    if (!services_.Dessiner_Fond_Et_Terrain(vue, ecran_.SurfBack)) {
        ecran_.SurfBack.BltColorFill(Rect{}, 0);
        Passe(PV::Terrain, vue);
    }
    Passe(PV::Ressources, vue);
    Passe(PV::Batiments, vue);
    Passe(PV::Decors, vue);
    Passe(PV::Tresors, vue);
    for (int16_t p = 0; p < n; ++p) Afficher_Joueur_Monde(p);
    Passe(PV::Persos, vue);
    Passe(PV::Effets, vue);
    Sons_Effets(0);
    Afficher_Fin_Vue(0, W);
    for (int16_t p = 0; p < n; ++p)
        Afficher_Interface(p, W, p == 1 ? VersEntier32(W / 2.0) : 0, n == 1 ? W : VersEntier32(W / 2.0));
}

void FrmMoteur2D::Afficher_Vues_Divisees() {
    auto& e = etat_;
    const int32_t W = p_.Ecran->Width();
    const int32_t demi = VersEntier32(W / 2.0);

    // View 0, the left half.
    e.OrigineVueX = 0;
    e.LargeurVue = demi;
    const auto v0 = Vue(0, 0, demi, -1);
    Passe(PV::Terrain, v0);
    Passe(PV::Ressources, v0);
    Passe(PV::Batiments, v0);
    Passe(PV::Decors, v0);
    Passe(PV::Tresors, v0);
    Afficher_Joueur_Monde(0);
    Passe(PV::Persos, v0);
    Passe(PV::Effets, v0);
    Sons_Effets(0);
    Afficher_Fin_Vue(0, demi);
    Afficher_Interface(0, demi, 0, demi);

    // View 1, the right half: its terrain clips against the whole screen's width.
    e.OrigineVueX = demi;
    e.LargeurVue = W;
    const auto v1 = Vue(1, demi, demi, -1);
    Passe(PV::Terrain, v1);
    e.LargeurVue = demi;
    Passe(PV::Ressources, v1);
    Passe(PV::Batiments, v1);
    Passe(PV::Decors, v1);
    Passe(PV::Tresors, v1);
    ecran_.Afficher_Separation_Ecrans();
    Afficher_Joueur_Monde(1);
    Passe(PV::Persos, v1);
    Passe(PV::Effets, v1);
    Sons_Effets(1);
    Afficher_Fin_Vue(1, demi);
    // Player 1's windows are kept on the whole screen while its view is drawn, then its interface over
    // the whole screen with its mouse area on the right half.
    if (ClsInterface* i = services_.Interface(1)) {
        // The dragged window's outline is kept on the screen; the cursor stays on the pointer.
        joueurs_[1].ContourLargeur = W;
        joueurs_[1].ContourHauteur = e.HauteurVue;
        i->RePositionner_Fenetres(e.OrigineVueX, e.OrigineVueY, demi, e.HauteurVue);
    }
    services_.Dessiner_Messages(1, ecran_.SurfBack);
    e.OrigineVueX = 0;
    e.LargeurVue = W;
    Afficher_Interface(1, -demi, demi, demi);
}

// largeurAffichage below 0: the windows were placed and the message log drawn already (player 1 of a
// split screen); the interface is drawn with the view width −largeurAffichage.
void FrmMoteur2D::Afficher_Interface(int16_t p, int32_t largeurAffichage, int32_t zoneX, int32_t zoneLargeur) {
    auto& e = etat_;
    auto& j = Entrees(p);
    auto& surface = ecran_.SurfBack;
    const int32_t H = p_.Ecran->Height();
    ClsInterface* i = services_.Interface(p);
    const bool avant = largeurAffichage >= 0;
    const int32_t largeur = avant ? largeurAffichage : -largeurAffichage;
    if (avant && i) {
        // The dragged window's outline is kept inside the area, not the cursor: moved past the edge,
        // the pointer would leave the cursor behind.
        if (static_cast<size_t>(p) < joueurs_.size()) {
            joueurs_[static_cast<size_t>(p)].ContourLargeur = largeur;
            joueurs_[static_cast<size_t>(p)].ContourHauteur = H;
        }
        i->RePositionner_Fenetres(e.OrigineVueX, e.OrigineVueY, largeur, H);
    }
    if (avant) services_.Dessiner_Messages(p, surface);
    const int32_t n = e.NumerosPersosJoueurs[static_cast<size_t>(p)];
    if (!i || !e.Persos.Contient(n) || !e.Parametres) {
        // No interface: the map takes every click.
        j.CurseurSurInterface = false;
        return;
    }
    const ClsJeuPerso& c = e.Persos(n);
    auto maison = [&](int32_t k) -> const ClsJeuBatiment& { return e.Maisons.Contient(k) ? e.Maisons(k) : BatimentVide(); };
    auto chateau = [&](int32_t k) -> const ClsJeuBatiment& { return e.Chateaux.Contient(k) ? e.Chateaux(k) : BatimentVide(); };
    auto fief = [&](int32_t k) -> const ClsJeuFief& { return e.Fiefs.Contient(k) ? e.Fiefs(k) : FiefVide(); };
    const ClsJeuBatiment& saMaison = maison(n);
    const ClsJeuBatiment* b = &maison(c.IndiceMaison);
    int32_t lieu = c.NumeroFief;
    if (c.DansSaMaison)
        b = &saMaison;
    else if (!c.DansSonChateau && c.DansUnChateau)
        lieu = c.IndiceChateau;
    // The windows list the stock of the fief the character trades with where it stands (an ally's
    // market lists its owner's fief), the one their buttons trade with and their tooltips read; the
    // dispatcher's own fief stays the character's, for the build bar's epoch.
    if (const int32_t commerce = c.Fief_Commerce(); commerce >= 0) lieu = commerce;
    const int32_t dx = tick_.Definir_DecalageX(p), dy = tick_.Definir_DecalageY(p);
    i->Afficher(VersEntier32(j.SourisX), VersEntier32(j.SourisY), c, *b, saMaison, chateau(lieu), fief(lieu),
                j.ArmeeSelectionnee, *e.Parametres, surface, dx, dy, largeur, H);
    j.CurseurSurInterface = i->Interieur_Boutons(
        p, j.SourisX, j.SourisY, j.SourisZ, j.NoBouton, j.NoBatiment, c, maison(c.IndiceMaison), saMaison,
        fief(c.NumeroFief), *e.Parametres, surface, j.CliqueGauche, j.CliqueDroit, j.CliqueEnfonceGauche,
        j.CliqueEnfonceMilieu, j.CliqueEnfonceDroit, touche_, j.Ctrl, j.Shift, j.Alt, j.ArmeeSelectionnee,
        j.SoldatsSelectionnes, p == 0, zoneX, 0, zoneLargeur, H, &fief(lieu));
}

// ---- Markers, selection, progress bars.

void FrmMoteur2D::Afficher_Marqueur_Perso(int32_t n, int16_t p) {
    auto& e = etat_;
    if (!e.Persos.Contient(n)) return;
    auto& s = ecran_.SurfBack;
    const ClsJeuPerso& c = e.Persos(n);
    const uint32_t K = c.EnCombat() ? 255u : c.Inactif() ? 0xFFFFFFu : 0xC00000u;
    s.SetForeColor(K);
    s.SetFillColor(K);
    s.SetFillStyle(RemplissageTransparent);
    const int64_t OX = int64_t{e.OrigineVueX} - tick_.Definir_DecalageX(p);
    const int64_t OY = int64_t{e.OrigineVueY} - tick_.Definir_DecalageY(p);
    const ClsJeuBatiment* b = nullptr;
    if (c.DansSaMaison && e.Maisons.Contient(n))
        b = &e.Maisons(n);
    else if (c.DansUneMaison && e.Maisons.Contient(c.IndiceMaison))
        b = &e.Maisons(c.IndiceMaison);
    else if (c.DansSonChateau && e.Chateaux.Contient(c.NumeroFief))
        b = &e.Chateaux(c.NumeroFief);
    else if (c.DansUnChateau && e.Chateaux.Contient(c.IndiceChateau))
        b = &e.Chateaux(c.IndiceChateau);
    if (b) {
        const int32_t x = Borner32(b->PositionX + OX), y = Borner32(b->PositionY + OY);
        s.DrawRoundedBox(x, y, Borner32(int64_t{x} + b->Largeur), Borner32(int64_t{y} + b->Hauteur), 10, 10);
    } else {
        const double L = c.Largeur, H = c.Hauteur;
        const double x = static_cast<double>(c.PositionX + OX), y = static_cast<double>(c.PositionY + OY);
        s.DrawEllipse(VersEntier32(x + L / 12), VersEntier32(y + H - L / 3 - H / 8), VersEntier32(x + L - L / 12),
                      VersEntier32(y + H + L / 3 - H / 6));
    }
    s.SetForeColor(0);
}

void FrmMoteur2D::Afficher_Selection(int16_t p) {
    auto& e = etat_;
    auto& s = ecran_.SurfBack;
    auto& j = Entrees(p);
    s.SetFillStyle(RemplissageTransparent);
    const int32_t own = e.NumerosPersosJoueurs[static_cast<size_t>(p)];
    if (e.Persos.Contient(own) && e.Persos(own).Vivant()) {
        if (j.CliqueEnfonceGauche || j.CliqueEnfonceDroit) {
            s.SetForeColor(j.CliqueEnfonceGauche ? 0xFFFFFFu : 255u);
            s.DrawBox(VersEntier32(j.SelectionDebutX), VersEntier32(j.SelectionDebutY), VersEntier32(j.SourisX),
                      VersEntier32(j.SourisY));
        }
        j.RectangleValide = !(std::abs(j.SelectionDebutX - j.SourisX) < MinRectangleX(p) &&
                              std::abs(j.SelectionDebutY - j.SourisY) < MinRectangleY(p));
    }
    if (j.ArmeeSelectionnee) {
        auto& S = j.SoldatsSelectionnes;
        for (size_t k = S.size(); k >= 1; --k) {
            const int32_t n = S[k - 1];
            if (e.Persos.Contient(n) && e.Persos(n).Vivant())
                Afficher_Marqueur_Perso(n, p);
            else
                S.erase(S.begin() + static_cast<std::ptrdiff_t>(k - 1));
        }
    }
    s.SetForeColor(0);
}

void FrmMoteur2D::Afficher_Barres_Progression(int32_t n, int16_t p) {
    auto& e = etat_;
    const int32_t own = e.NumerosPersosJoueurs[static_cast<size_t>(p)];
    if (!e.Persos.Contient(own) || !e.Parametres) return;
    const ClsJeuParam& P = *e.Parametres;
    auto& s = ecran_.SurfBack;
    const ClsJeuPerso& c = e.Persos(own);
    const ClsJeuPerso& taille = e.Persos.Contient(n) ? e.Persos(n) : c;
    const ClsJeuBatiment& M = e.Maisons.Contient(n) ? e.Maisons(n) : BatimentVide();
    const int64_t DX = tick_.Definir_DecalageX(p), DY = tick_.Definir_DecalageY(p);
    auto barre = [&](double min1, double max, int64_t x, int64_t y, int32_t l, int32_t h, bool vertical) {
        Afficher_Barre_Statut(min1, 0, max, Borner32(x), Borner32(y), s, l, h, 0xFFFFFF, vertical);
    };
    if (c.Vivant() || !c.DansSonChateau) {
        const int32_t r = c.RessourceCourante;
        if (r < 0 && c.Action == 500) {
            const int16_t objet = P.Batiment_ObjetFabrique(M.TypeBatiment, c.IndiceObjet);
            if (objet >= 0 && objet < P.NombreObjets)
                barre(c.EtatFabricationObjet, P.Objet_DureeFabrication(objet), M.PositionX - DX, M.PositionY - DY - 5,
                      M.Largeur, 5, false);
        }
        if (r >= 0) {
            if (c.Action == 2) {
                const int32_t mx = taille.Monture != 0 ? taille.Definir_ApparenceDecalageX(1) : 0;
                const int32_t my = taille.Monture != 0 ? taille.Definir_ApparenceDecalageY(1) : 0;
                barre(c.Definir_ressources(r), c.Definir_MaxRessources(r), c.PositionX - DX + mx, c.PositionY - DY + my - 5,
                      taille.Largeur, 5, false);
            } else if (c.Action == 102) {
                barre(c.Definir_ressources(r), c.Definir_MaxRessources(r), M.PositionX - DX, M.PositionY - DY - 5, M.Largeur,
                      5, false);
                const int32_t m = r < P.NombreRessources ? P.Ressources_TypeMatierePremiere(r) : -1;
                if (m >= 0)
                    barre(c.Definir_ressources(m), c.Definir_MaxRessources(m), M.PositionX - DX - 5, M.PositionY - DY, 5,
                          M.Hauteur, true);
            }
        }
        if (M.MaxStock > 0 && c.DansSaMaison)
            barre(M.Definir_Stock(), M.MaxStock, M.PositionX + M.Largeur - DX, M.PositionY - DY, 5, M.Hauteur, true);
    } else if (c.ResurrectionNombre != 0 && e.Chateaux.Contient(c.NumeroFief)) {
        const ClsJeuBatiment& C = e.Chateaux(c.NumeroFief);
        barre(100 - c.DureeRessurection, 100, C.PositionX - DX, C.PositionY - DY - 5, C.Largeur, 5, false);
    }
}

void FrmMoteur2D::Sons_Effets(int16_t v) {
    auto& e = etat_;
    if (!p_.Son || !p_.Son->Definir_Jouer() || !e.Parametres || (e.Jeu && e.Jeu->EnPause)) return;
    const ClsJeuParam& P = *e.Parametres;
    const double DX = tick_.Definir_DecalageX(v), DY = tick_.Definir_DecalageY(v);
    // An effect is heard from its first step while any part of its frame is in the view.
    auto entendre = [&](const ClsJeuEffet& E) {
        if (!E.Actif || E.Etape_Effet() != 1) return;
        const double W = P.Effet_Largeur(E.Indice), H = P.Effet_Hauteur(E.Indice);
        const double vx = E.PositionX - DX, vy = E.PositionY - DY;
        if (vx + W / 2 >= 0 && vx - W / 2 <= e.LargeurVue && vy + H / 2 >= 0 && vy - H / 2 <= e.HauteurVue)
            p_.Son->Lire(E.Indice);
    };
    for (int32_t i = 0; i < e.EffetsMaisons.Nombre(); ++i) entendre(e.EffetsMaisons(i));
    for (int32_t i = 0; i < e.EffetsPersos.Nombre(); ++i) entendre(e.EffetsPersos(i));
    for (int32_t i = 1; i <= e.Effets.Count(); ++i) entendre(e.Effets(i));
}

void FrmMoteur2D::Afficher_Emplacement_Batiment(int32_t X, int32_t Y, int16_t TypeBatiment, bool Autorise) {
    auto& e = etat_;
    if (!e.Parametres) return;
    auto& s = ecran_.SurfBack;
    const uint32_t couleur = Autorise ? 0xC000u : 255u;
    s.SetFillColor(couleur);
    s.SetForeColor(couleur);
    s.SetFillStyle(HachuresMontantes);
    const double w = e.Parametres->Batiment_Largeur(TypeBatiment), h = e.Parametres->Batiment_Hauteur(TypeBatiment);
    const double cw = LargeurCurseur(), ch = HauteurCurseur();
    s.DrawRoundedBox(VersEntier32(X - w / 2 + cw / 2), VersEntier32(Y - h / 2 + ch / 2), VersEntier32(X + w / 2 + cw / 2),
                     VersEntier32(Y + h / 2 + ch / 2), 10, 10);
    s.SetFillStyle(RemplissageTransparent);
    s.SetForeColor(0);
}

int64_t FrmMoteur2D::Placer_Parole(std::vector<BoiteParole>& dites, int64_t x, int64_t y, const std::string& texte) const {
    // The writer's cell: 7 pixels a character, 16 a line; a mark of colour at a line's start is not drawn.
    int64_t colonnes = 0, lignes = 0;
    std::string_view reste = texte;
    while (true) {
        const size_t fin = reste.find_first_of("#\r");
        std::string_view ligne = reste.substr(0, fin);
        if (!ligne.empty() && (ligne[0] == '&' || ligne[0] == '$')) ligne.remove_prefix(1);
        colonnes = std::max(colonnes, ostra::NombreCaracteres(ligne));
        ++lignes;
        if (fin == std::string_view::npos) break;
        reste.remove_prefix(fin + 1);
    }
    BoiteParole b{x, y, colonnes * intMessage_.Largeur_Caractere(), lignes * intMessage_.Hauteur_Caractere()};
    // Each step raises the text strictly above a box it met, so as many passes as boxes settle it.
    for (size_t passe = 0; passe <= dites.size(); ++passe) {
        bool libre = true;
        for (const BoiteParole& d : dites) {
            // Boxes that only touch along an edge do not hide each other.
            if (b.x < d.x + d.largeur && d.x < b.x + b.largeur && b.y < d.y + d.hauteur && d.y < b.y + b.hauteur) {
                b.y = d.y - b.hauteur;
                libre = false;
            }
        }
        if (libre) break;
    }
    dites.push_back(b);
    return b.y;
}

void FrmMoteur2D::Afficher_Commentaires(int16_t v) {
    auto& e = etat_;
    if (!e.Commentaires || !e.Commentaires->Definir_Afficher()) return;
    const ClsJeuCommentaires& k = *e.Commentaires;
    auto& s = ecran_.SurfBack;
    const int32_t W = p_.Ecran->Width(), H = p_.Ecran->Height();
    const int64_t DX = tick_.Definir_DecalageX(v), DY = tick_.Definir_DecalageY(v);
    const float maintenant = portes_.TempsActuel;
    // The boxes of the texts already drawn in this view: a text that would cover one is raised above it,
    // so that two characters speaking side by side can both be read.
    std::vector<BoiteParole> dites;
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        ClsJeuPerso& c = e.Persos(i);
        const std::string texte = c.Definir_Commentaires();
        if (texte.empty()) continue;
        const int64_t x = c.PositionX + int64_t{k.DecalageX} + e.OrigineVueX - DX;
        int64_t y = c.PositionY + int64_t{k.DecalageY} + e.OrigineVueY - DY;
        if (c.Vivant() && x > e.OrigineVueX && x < W && y > e.OrigineVueY && y < H) {
            y = Placer_Parole(dites, x, y, texte);
            try {
                intMessage_.Afficher(static_cast<int32_t>(x), ostra::Borner32(y), texte, s, k.Couleur, true);
            } catch (const std::logic_error&) {
                // No fonts without a GUI application (some tools): the text is not drawn.
            }
        }
        if (static_cast<double>(ostra::NombreCaracteres(texte)) * k.Duree < std::abs(static_cast<double>(maintenant) - c.TempsDernierCommentaire))
            c.Definir_Commentaires("");
    }
    s.SetForeColor(0);
}

// ---- After the views: cursor, frame counter, banner.

void FrmMoteur2D::Afficher_Curseur_Joueur(int16_t p) {
    auto& e = etat_;
    auto& j = Entrees(p);
    auto& s = ecran_.SurfBack;
    ClsInterface* i = services_.Interface(p);
    const int32_t x = VersEntier32(j.SourisX), y = VersEntier32(j.SourisY);
    int16_t genre = 0;
    if (i == nullptr || i->DeplacerFenetre < 0) {
        if (e.Persos.Contient(e.NumeroPersoJoueur) && e.Persos(e.NumeroPersoJoueur).Definir_ObjetSelectionne())
            services_.Afficher_Objet_Curseur(p, x - LargeurCurseur() / 2, y - HauteurCurseur() / 2, s);
        Type_Souris(p);
        genre = j.TypeSouris;
    } else {
        const auto [cx, cy] = Contour_Fenetre(p);
        i->Afficher_Contour_Fenetre(cx, cy, s);
    }
    if (p_.Curseurs)
        p_.Curseurs->Afficher(x, y, genre, s);
    else
        services_.Dessiner_Curseur(genre, s, x, y);
    // Over the player's open yes/no box the map's tooltip would hide its question.
    if (i == nullptr || (i->DeplacerFenetre < 0 && !i->Question_Ouverte())) services_.Info_Bulle_Curseur(p, genre, j.IndiceCible, x, y, s);
}

void FrmMoteur2D::Afficher_FPS_Banniere(int16_t p) {
    auto& e = etat_;
    auto& s = ecran_.SurfBack;
    if (p == 0) ++compteurImages_;
    const float ecoule = portes_.TempsActuel - tempsDernierFPS_;
    if (std::abs(ecoule) > 1) {
        MaxFPS = compteurImages_;
        compteurImages_ = 0;
        tempsDernierFPS_ = portes_.TempsActuel;
        char texte[16];
        std::snprintf(texte, sizeof texte, "%02d", static_cast<int>(MaxFPS));
        texteFPS_ = texte;
        if (e.Reseau && e.Reseau->Connecte) {
            texteFPS_ += intMessage_.Caractere_RetourLigne() + "E : " + std::to_string(e.Reseau->Definir_NombreMessagesEmis()) +
                         intMessage_.Caractere_RetourLigne() + "R : " + std::to_string(e.Reseau->Definir_NombreMessagesRecus());
        }
    }
    if (ClsInterface* i = services_.Interface(p)) i->Afficher_FPS(texteFPS_, s);

    // The banner: victory before defeat, centred on the screen or on the player's half.
    const size_t k = static_cast<size_t>(p);
    if (k >= joueurs_.size()) return;
    const bool gagne = k < e.VictoiresJoueurs.size() && e.VictoiresJoueurs[k];
    const bool perdu = k < e.DefaitesJoueurs.size() && e.DefaitesJoueurs[k];
    auto& sprite = joueurs_[k].SpritesVictoireDefaite;
    // Nor is the banner drawn over the player's open yes/no box.
    const ClsInterface* hud = services_.Interface(p);
    if ((gagne || perdu) && sprite.Image() && !(hud != nullptr && hud->Question_Ouverte())) {
        // The whole 320 × 200 cell of its row, drawn unscaled where the banner is centred.
        if (gagne)
            sprite.Selection(0, 200, 0, 320);
        else
            sprite.Selection(200, 400, 0, 320);
        const double c = tick_.NombreJoueursMO == 1 ? e.LargeurVue : (p + 0.5) * e.LargeurVue;
        sprite.Afficher(VersEntier32((c - 320) / 2), VersEntier32((e.HauteurVue - 200) / 2.0), s, true, false, 0, 0, 1);
    }
}

// ---- Screenshots.

void FrmMoteur2D::GigaCapture() {
    auto& e = etat_;
    if (!e.Monde || tick_.NombreJoueursMO < 1 || !ecranOuvert_) return;
    auto& s = ecran_.SurfBack;
    const int32_t W = p_.Ecran->Width(), H = p_.Ecran->Height();
    const int64_t MW = int64_t{e.Monde->Largeur} * e.Monde->LargeurCase, MH = int64_t{e.Monde->Hauteur} * e.Monde->HauteurCase;
    int32_t compte = 0;
    const int32_t origine = e.OrigineVueX, largeurVue = e.LargeurVue;
    e.OrigineVueX = 0;
    e.LargeurVue = W;
    for (int64_t x = 0; x <= MW; x += W) {
        for (int64_t y = 0; y <= MH; y += H) {
            const int64_t cx = std::clamp<int64_t>(x, 0, std::max<int64_t>(0, MW - W));
            const int64_t cy = std::clamp<int64_t>(y, 0, std::max<int64_t>(0, MH - H));
            // The setter centres the view on the point given; on a split screen the view is half the
            // screen wide, so the centre that puts its left edge at cx is a quarter screen further.
            const int64_t demi = tick_.EcranDivise ? W / 4 : W / 2;
            tick_.Definir_DecalageX(0, Borner32(cx + demi), W);
            tick_.Definir_DecalageY(0, Borner32(cy + H / 2));
            s.BltColorFill(Rect{}, 0);
            const auto vue = Vue(0, 0, W, -1);
            for (PV passe : {PV::Terrain, PV::Ressources, PV::Batiments, PV::Decors, PV::Tresors,
                                PV::Persos, PV::Effets})
                Passe(passe, vue);
            Afficher_Commentaires(0);
            ecran_.Rafraichir_Ecran();
            char nom[32];
            std::snprintf(nom, sizeof nom, "Capture%03d.bmp", static_cast<int>(compte));
            if (!EcrireFichierAtomique(DossierProgramme() / nom, s.EnBMP(24))) {
                Journaliser(std::string("The whole-map screenshot stopped: ") + nom + " could not be written");
                e.OrigineVueX = origine;
                e.LargeurVue = largeurVue;
                return;
            }
            ++compte;
        }
    }
    e.OrigineVueX = origine;
    e.LargeurVue = largeurVue;
}
