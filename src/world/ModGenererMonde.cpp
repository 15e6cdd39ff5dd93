#include "world/ModGenererMonde.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Rectangles.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeu.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/ParametresPartie.h"
#include "characters/LiensIA.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"
#include "world/ClsPlaceObject.h"

namespace {

// The size of a deposit's picture.
constexpr int32_t kTailleRessource = 32;

// A rectangle of the world as the hit test reads it.
struct Rect64 {
    int64_t x, y, largeur, hauteur;
    static Rect64 De(int32_t x, int32_t y, int32_t largeur, int32_t hauteur) { return {x, y, largeur, hauteur}; }
    bool Touche(const Rect64& o) const {
        return ostra::Rectangles_Se_Touchent(x, y, largeur, hauteur, o.x, o.y, o.largeur, o.hauteur);
    }
};

// What a deposit may not be placed on, as character 0's hit test sees it: the attackable characters of
// other teams, the treasures, the standing castles and houses, the decors, every deposit where it lies,
// and ground that cannot be built on. Only the deposits move while they are placed, so the rest is read
// once instead of for each of the thousands of draws; a site is free exactly when
// ModIA::Detecter_Collision(0, x, y, 32, 32) would find nothing there.
//
// A scenario places every deposit again after each of its terrain and decor lines: with a thousand
// decors and a thousand deposits, a check of every obstacle at each draw made its reading last minutes.
// The obstacles are sorted into squares of the world by the corners a probe touching them may have, and
// the deposits by their own corner: a draw reads one square of obstacles and nine of deposits.
bool sondageParListe = false;

class Obstacles {
public:
    explicit Obstacles(const EtatJeu& etat) : monde_(*etat.Monde) {
        colonnes_ = Cases(static_cast<int64_t>(monde_.Largeur) * monde_.LargeurCase);
        rangees_ = Cases(static_cast<int64_t>(monde_.Hauteur) * monde_.HauteurCase);
        fixes_.reserve(static_cast<size_t>(etat.Persos.Nombre()) + static_cast<size_t>(etat.Tresors.Count()) +
                       static_cast<size_t>(etat.Chateaux.Nombre()) + static_cast<size_t>(etat.Maisons.Nombre()) +
                       static_cast<size_t>(etat.Decors.Count()));
        if (etat.Persos.Contient(0)) {
            const ClsJeuPerso& moi = etat.Persos(0);
            for (int32_t i = 1; i < etat.Persos.Nombre(); ++i) {
                const ClsJeuPerso& p = etat.Persos(i);
                if (p.Attaquable() && p.NumeroEquipe != moi.NumeroEquipe) Ajouter(p.PositionX, p.PositionY, p.Largeur, p.Hauteur);
            }
        }
        for (int32_t t = 1; t <= etat.Tresors.Count(); ++t)
            Ajouter(etat.Tresors(t).X, etat.Tresors(t).Y, ClsJeuTresors::Largeur, ClsJeuTresors::Hauteur);
        for (const auto* liste : {&etat.Chateaux, &etat.Maisons})
            for (const ClsJeuBatiment& b : *liste)
                if (b.Visible()) Ajouter(b.PositionX, b.PositionY, b.Largeur, b.Hauteur);
        for (int32_t d = 1; d <= etat.Decors.Count(); ++d)
            Ajouter(etat.Decors(d).X, etat.Decors(d).Y, etat.Decors(d).Largeur, etat.Decors(d).Hauteur);
        Trier_Fixes();
        gisements_.reserve(static_cast<size_t>(etat.Ressources.Nombre()));
        for (const ClsJeuRessources& r : etat.Ressources) gisements_.push_back(Gisement(r.PositionX, r.PositionY));
        tete_.assign(static_cast<size_t>(colonnes_) * static_cast<size_t>(rangees_), -1);
        suivant_.assign(gisements_.size(), -1);
        precedent_.assign(gisements_.size(), -1);
        carre_.assign(gisements_.size(), 0);
        for (size_t i = 0; i < gisements_.size(); ++i) Inserer(static_cast<int32_t>(i));
    }
    // Whether the hit test answers this way for every probe: it reads a castle's fief and a house's
    // owner, which exist when the lists go in pairs as the world makes them. A world without characters
    // has no hit test to agree with: what lies on the map is the rule, as it is with characters.
    static bool Applicable(const EtatJeu& etat) {
        if (etat.Persos.Nombre() == 0) return true;
        return etat.Persos.Contient(0) && etat.Fiefs.Nombre() == etat.Chateaux.Nombre() &&
               etat.Persos.Nombre() == etat.Maisons.Nombre();
    }
    bool Libre(int32_t x, int32_t y) const {
        const Rect64 sonde = Gisement(x, y);
        if (sondageParListe) {
            for (const Rect64& o : fixes_)
                if (sonde.Touche(o)) return false;
            for (const Rect64& o : gisements_)
                if (sonde.Touche(o)) return false;
            return monde_.Constructible(x, y, kTailleRessource, kTailleRessource);
        }
        const size_t c = Carre(Colonne(x), Rangee(y));
        for (int32_t k = debutFixes_[c]; k < debutFixes_[c + 1]; ++k)
            if (sonde.Touche(fixes_[static_cast<size_t>(indexFixes_[static_cast<size_t>(k)])])) return false;
        const int32_t cx = Colonne(x), cy = Rangee(y);
        for (int32_t j = std::max(cy - 1, 0); j <= std::min(cy + 1, rangees_ - 1); ++j)
            for (int32_t i = std::max(cx - 1, 0); i <= std::min(cx + 1, colonnes_ - 1); ++i)
                for (int32_t g = tete_[Carre(i, j)]; g >= 0; g = suivant_[static_cast<size_t>(g)])
                    if (sonde.Touche(gisements_[static_cast<size_t>(g)])) return false;
        return monde_.Constructible(x, y, kTailleRessource, kTailleRessource);
    }
    void Deplacer(int32_t i, int32_t x, int32_t y) {
        Retirer(i);
        gisements_[static_cast<size_t>(i)] = Gisement(x, y);
        Inserer(i);
    }

private:
    // Squares of 128 pixels, more than a deposit's size: a deposit touching a probe lies in the probe's
    // square or in one of its eight neighbours.
    static constexpr int64_t kCote = 128;
    static int32_t Cases(int64_t pixels) { return static_cast<int32_t>(std::max<int64_t>(pixels / kCote + 1, 1)); }
    // The square of a point: outside the world, the square of the nearest edge. Sorting and probing
    // bound alike, two points at most one square apart stay so.
    int32_t Colonne(int64_t x) const { return static_cast<int32_t>(std::clamp<int64_t>(Bas(x), 0, colonnes_ - 1)); }
    int32_t Rangee(int64_t y) const { return static_cast<int32_t>(std::clamp<int64_t>(Bas(y), 0, rangees_ - 1)); }
    static int64_t Bas(int64_t v) { return v >= 0 ? v / kCote : -((-v + kCote - 1) / kCote); }
    size_t Carre(int32_t i, int32_t j) const { return static_cast<size_t>(j) * static_cast<size_t>(colonnes_) + static_cast<size_t>(i); }

    static Rect64 Gisement(int32_t x, int32_t y) { return Rect64::De(x, y, kTailleRessource, kTailleRessource); }
    void Ajouter(int32_t x, int32_t y, int32_t largeur, int32_t hauteur) { fixes_.push_back(Rect64::De(x, y, largeur, hauteur)); }

    // The corners (x, y) of the probes that touch the obstacle o: x from o.x − 32 to o.x + its width,
    // y likewise; an obstacle no probe touches goes nowhere.
    template <class F>
    void Carres_Touches(const Rect64& o, F&& f) const {
        const int64_t x0 = o.x - kTailleRessource, x1 = o.x + o.largeur;
        const int64_t y0 = o.y - kTailleRessource, y1 = o.y + o.hauteur;
        if (x1 < x0 || y1 < y0) return;
        for (int32_t j = Rangee(y0); j <= Rangee(y1); ++j)
            for (int32_t i = Colonne(x0); i <= Colonne(x1); ++i) f(Carre(i, j));
    }
    void Trier_Fixes() {
        if (sondageParListe) return;
        debutFixes_.assign(static_cast<size_t>(colonnes_) * static_cast<size_t>(rangees_) + 1, 0);
        for (const Rect64& o : fixes_) Carres_Touches(o, [this](size_t c) { ++debutFixes_[c + 1]; });
        for (size_t c = 1; c < debutFixes_.size(); ++c) debutFixes_[c] += debutFixes_[c - 1];
        indexFixes_.assign(static_cast<size_t>(debutFixes_.back()), 0);
        std::vector<int32_t> place(debutFixes_.begin(), debutFixes_.end() - 1);
        for (size_t k = 0; k < fixes_.size(); ++k)
            Carres_Touches(fixes_[k], [&](size_t c) { indexFixes_[static_cast<size_t>(place[c]++)] = static_cast<int32_t>(k); });
    }
    void Inserer(int32_t i) {
        const Rect64& g = gisements_[static_cast<size_t>(i)];
        const size_t c = Carre(Colonne(g.x), Rangee(g.y));
        carre_[static_cast<size_t>(i)] = c;
        precedent_[static_cast<size_t>(i)] = -1;
        suivant_[static_cast<size_t>(i)] = tete_[c];
        if (tete_[c] >= 0) precedent_[static_cast<size_t>(tete_[c])] = i;
        tete_[c] = i;
    }
    void Retirer(int32_t i) {
        const size_t k = static_cast<size_t>(i);
        if (precedent_[k] >= 0) suivant_[static_cast<size_t>(precedent_[k])] = suivant_[k];
        else tete_[carre_[k]] = suivant_[k];
        if (suivant_[k] >= 0) precedent_[static_cast<size_t>(suivant_[k])] = precedent_[k];
    }

    const ClsJeuMonde& monde_;
    int32_t colonnes_ = 1, rangees_ = 1;
    std::vector<Rect64> fixes_;
    // The obstacles by square: those of square c are indexFixes_[debutFixes_[c] .. debutFixes_[c + 1]).
    std::vector<int32_t> debutFixes_, indexFixes_;
    std::vector<Rect64> gisements_;
    // The deposits by square of their corner, a list linked through them.
    std::vector<int32_t> tete_, suivant_, precedent_;
    std::vector<size_t> carre_;
};

}  // namespace

void ModGenererMonde::Choisir_Race(int32_t i, int16_t t, int16_t k0, bool SansEquipement) {
    auto& etat = ostra::Etat();
    ClsJeuParam& p = *etat.Parametres;
    const int16_t monstres = p.Peuples_NombreMonstres(t);
    std::string fichierIA;
    int16_t race = 0;
    if (monstres <= 0) {
        if (ostra::Hasard::Rnd() < p.ChancesRaceAleatoire) {
            auto d = static_cast<int32_t>(ostra::Int(ostra::Hasard::Rnd() * static_cast<double>(p.NombreRacesJouables)));
            for (int16_t j = 1; j < p.NombreRaces; ++j) {
                if (!p.Race_Jouable(j)) continue;
                if (--d <= 0) {
                    race = j;
                    break;
                }
            }
        }
    } else if (k0 < 0) {
        for (int16_t k = 0; k < monstres; ++k) {
            if (ostra::Hasard::Rnd() < p.Peuples_MonstreChance(t, k)) {
                race = p.Peuples_MonstreIndice(t, k);
                fichierIA = p.Peuples_MonstreFichierIA(t, k);
                break;
            }
        }
        if (race == 0) {
            race = p.Peuples_MonstreIndice(t, static_cast<int16_t>(monstres - 1));
            fichierIA = p.Peuples_MonstreFichierIA(t, static_cast<int16_t>(monstres - 1));
        }
    } else {
        race = p.Peuples_MonstreIndice(t, k0);
        fichierIA = p.Peuples_MonstreFichierIA(t, k0);
    }
    ClsJeuPerso& perso = etat.Persos(i);
    perso.Changer_Race_Personnage(race, p, SansEquipement);
    if (!fichierIA.empty()) {
        perso.FichierIA = fichierIA;
        perso.ChoisirIA = true;
    }
}

void ModGenererMonde::Placer_Chateaux(bool Placer) {
    auto& etat = ostra::Etat();
    const ClsJeuParam& p = *etat.Parametres;
    const ClsJeuMonde& monde = *etat.Monde;
    if (Placer) {
        ClsPlaceObject placement;
        placement.SetBoardSize(monde.Hauteur - 9, monde.Largeur - 9);
        if (etat.Fiefs.Dernier() > 0) placement.SetNumberOfObject(etat.Fiefs.Nombre());
        placement.SetPlacedObjectAsWall(true);
        placement.CalculateObjectsPlace();
        const auto points = placement.GetLastObjectCollection();
        for (int32_t n = 0; n < points->Count() && n < etat.Chateaux.Nombre(); ++n) {
            const ClsMatrixPoint& point = points->Item(n + 1);
            ClsJeuBatiment& chateau = etat.Chateaux(n);
            const double r1 = ostra::Hasard::Rnd();
            chateau.PositionX = ostra::VersEntier32(ostra::Int(monde.LargeurCase / 2.0 - monde.LargeurCase * r1) +
                                                    static_cast<double>(monde.LargeurCase) * point.ColumnPos);
            const double r2 = ostra::Hasard::Rnd();
            chateau.PositionY = ostra::VersEntier32(ostra::Int(monde.HauteurCase / 2.0 - monde.HauteurCase * r2) +
                                                    static_cast<double>(monde.HauteurCase) * point.LinePos);
        }
    }
    for (int32_t f = 0; f < etat.Chateaux.Nombre(); ++f) {
        ClsJeuBatiment& chateau = etat.Chateaux(f);
        const int16_t t = etat.Fiefs.Contient(f) ? etat.Fiefs(f).Definir_TypePeuple() : int16_t{0};
        const int16_t epoque = etat.Fiefs.Contient(f) ? etat.Fiefs(f).Epoque : int16_t{0};
        int64_t vie = p.Peuples_ChateauMaxVie(t);
        chateau.Regles_Du_Peuple(t, p);
        for (int16_t j = 0; j <= epoque; ++j) vie += p.Epoque_BonusVieChateau(j);
        chateau.MaxVie = ostra::Borner32(vie);
        chateau.Definir_Vie(chateau.MaxVie);
    }
}

bool ModGenererMonde::Chateaux_En_Place() {
    const auto& etat = ostra::Etat();
    const ClsJeuMonde& monde = *etat.Monde;
    const int64_t largeur = static_cast<int64_t>(monde.Largeur) * monde.LargeurCase;
    const int64_t hauteur = static_cast<int64_t>(monde.Hauteur) * monde.HauteurCase;
    for (int32_t a = 0; a < etat.Chateaux.Nombre(); ++a) {
        const ClsJeuBatiment& c = etat.Chateaux(a);
        if (c.PositionX < 0 || c.PositionY < 0 || c.PositionX + int64_t{c.Largeur} > largeur ||
            c.PositionY + int64_t{c.Hauteur} > hauteur)
            return false;
        for (int32_t b = 0; b < a; ++b) {
            const ClsJeuBatiment& d = etat.Chateaux(b);
            const bool separes = c.PositionX + int64_t{c.Largeur} <= d.PositionX ||
                                 d.PositionX + int64_t{d.Largeur} <= c.PositionX ||
                                 c.PositionY + int64_t{c.Hauteur} <= d.PositionY ||
                                 d.PositionY + int64_t{d.Hauteur} <= c.PositionY;
            if (!separes) return false;
        }
    }
    return true;
}

void ModGenererMonde::Sonder_Par_Liste(bool ParListe) { sondageParListe = ParListe; }

int32_t ModGenererMonde::Placer_Ressources() {
    auto& etat = ostra::Etat();
    // No deposit, no draw: a scenario's terrain lines in a world without deposits read nothing.
    if (etat.Ressources.Nombre() == 0) return 0;
    const ClsJeuMonde& monde = *etat.Monde;
    const bool reseau = etat.ReseauConnecte();
    // The hit test asks what character 0 would meet; without characters the same obstacles are read.
    const bool avecPerso = etat.Persos.Contient(0);
    const double etendueX = static_cast<double>(monde.Largeur) * monde.LargeurCase - kTailleRessource;
    const double etendueY = static_cast<double>(monde.Hauteur) * monde.HauteurCase - kTailleRessource;
    std::optional<Obstacles> obstacles;
    if (!reseau && Obstacles::Applicable(etat)) obstacles.emplace(etat);
    const auto libre = [&](int32_t x, int32_t y) {
        if (obstacles) return obstacles->Libre(x, y);
        if (avecPerso) return ostra::Etat().LiensIA->Detecter_Collision(0, x, y, kTailleRessource, kTailleRessource, false) == 0;
        return monde.Constructible(x, y, kTailleRessource, kTailleRessource);
    };
    std::vector<bool> places(static_cast<size_t>(etat.Ressources.Nombre()), false);
    int32_t laisses = 0;
    for (int32_t i = 0; i < etat.Ressources.Nombre(); ++i) {
        ClsJeuRessources& ressource = etat.Ressources(i);
        int32_t x = 0;
        int32_t y = 0;
        bool trouve = false;
        for (int32_t essai = 0; essai < TentativesMax && !trouve; ++essai) {
            x = ostra::VersEntier32(ostra::Hasard::Rnd() * etendueX);
            y = ostra::VersEntier32(ostra::Hasard::Rnd() * etendueY);
            trouve = reseau || libre(x, y);
        }
        if (!trouve) {
            // Kept off the map while the others are placed, so it blocks nobody.
            ressource.PositionX = ressource.PositionY = -10 * kTailleRessource;
            if (obstacles) obstacles->Deplacer(i, ressource.PositionX, ressource.PositionY);
            ++laisses;
            continue;
        }
        places[static_cast<size_t>(i)] = true;
        ressource.PositionX = x;
        ressource.PositionY = y;
        if (obstacles) obstacles->Deplacer(i, x, y);
        ressource.Definir_Type_Aleatoire(*etat.Parametres);
    }
    if (laisses > 0) {
        // The deposits left out go; the placed ones keep their order.
        ostra::TableauObjets<ClsJeuRessources> gardes{"Ressources"};
        for (int32_t i = 0; i < etat.Ressources.Nombre(); ++i)
            if (places[static_cast<size_t>(i)]) gardes.Ajouter(std::make_unique<ClsJeuRessources>(etat.Ressources(i)));
        etat.Ressources.Effacer();
        for (int32_t i = 0; i < gardes.Nombre(); ++i)
            etat.Ressources.Ajouter(std::make_unique<ClsJeuRessources>(gardes(i)));
        ostra::Journaliser("Placement des gisements : " + std::to_string(laisses) +
                           " gisement(s) sans place libre sur la carte, laissé(s) de côté");
    }
    return laisses;
}

void ModGenererMonde::Placer_Persos() {
    auto& etat = ostra::Etat();
    for (auto& perso : etat.Persos) {
        if (!etat.Chateaux.Contient(perso.NumeroFief)) continue;
        const ClsJeuBatiment& c = etat.Chateaux(perso.NumeroFief);
        perso.PositionX = ostra::VersEntier32(c.Largeur / 2.0 + c.PositionX - perso.Largeur / 2.0 + c.EntreePositionX);
        perso.PositionY = ostra::VersEntier32(c.Hauteur / 2.0 + c.PositionY - perso.Hauteur / 2.0 + c.EntreePositionY);
        perso.DansSonChateau = true;
        perso.DirectionX = perso.PositionX;
        perso.DirectionY = perso.PositionY;
    }
}

ModGenererMonde::PlaceBataille ModGenererMonde::Place_Bataille(int32_t Armee, int32_t k, int32_t Largeur, int32_t Hauteur) {
    const int64_t x = (Armee == 0 ? 640 : 1640) + int64_t{Largeur} * (k / RangsBataille);
    const int64_t y = 640 + int64_t{Hauteur} * (k % RangsBataille);
    return {ostra::Borner32(x), ostra::Borner32(y)};
}

namespace {

// Whether a standing character other than `Soi` covers part of the rectangle (x, y, l × h); rectangles
// that only touch along an edge leave each other room, as the lines' neighbours do.
bool Place_Prise(int32_t Soi, int64_t x, int64_t y, int64_t l, int64_t h) {
    const auto& persos = ostra::Etat().Persos;
    for (int32_t i = 0; i < persos.Nombre(); ++i) {
        const ClsJeuPerso& c = persos(i);
        if (i == Soi || !c.Vivant() || !c.Visible() || c.Projectile) continue;
        if (x < c.PositionX + int64_t{c.Largeur} && c.PositionX < x + l && y < c.PositionY + int64_t{c.Hauteur} &&
            c.PositionY < y + h)
            return true;
    }
    return false;
}

// Puts the character at (x, y), moved onto the map as little as it takes to hold it whole.
void Poser_Sur_Carte(ClsJeuPerso& Perso, int64_t x, int64_t y) {
    const ClsJeuMonde& monde = *ostra::Etat().Monde;
    const int64_t largeur = int64_t{monde.Largeur} * monde.LargeurCase - Perso.Largeur;
    const int64_t hauteur = int64_t{monde.Hauteur} * monde.HauteurCase - Perso.Hauteur;
    Perso.PositionX = ostra::Borner32(std::max<int64_t>(0, std::min(x, largeur)));
    Perso.PositionY = ostra::Borner32(std::max<int64_t>(0, std::min(y, hauteur)));
}

// A character joining a battlefield takes the next free place of its army's lines on the map.
void Placer_Dans_Rangs(ClsJeuPerso& Perso) {
    auto& etat = ostra::Etat();
    const ClsJeuParam& p = *etat.Parametres;
    const ClsJeuMonde& monde = *etat.Monde;
    const int32_t armee = Perso.NumeroFief;
    // Its army's first soldier: the battle made its soldiers before any character joined.
    int32_t premier = 0;
    for (int32_t i = 0; i < etat.Persos.Nombre(); ++i) {
        if (i != Perso.Numero && etat.Persos(i).NumeroFief == armee) {
            premier = i;
            break;
        }
    }
    const int32_t largeur = p.Race_Largeur(0);
    const int32_t hauteur = p.Race_Hauteur(0);
    const int64_t largeurCarte = int64_t{monde.Largeur} * monde.LargeurCase;
    const int64_t hauteurCarte = int64_t{monde.Hauteur} * monde.HauteurCase;
    const auto surCarte = [&](const ModGenererMonde::PlaceBataille& c) {
        return c.x >= 0 && c.y >= 0 && c.x + int64_t{Perso.Largeur} <= largeurCarte &&
               c.y + int64_t{Perso.Hauteur} <= hauteurCarte;
    };
    // A character of a place's size covers one place: past as many places as there are characters,
    // one is free unless larger ones fill them.
    const int64_t dernier = int64_t{premier} + etat.Persos.Nombre();
    for (int64_t k = premier; k <= dernier; ++k) {
        const ModGenererMonde::PlaceBataille c = ModGenererMonde::Place_Bataille(armee, static_cast<int32_t>(k), largeur, hauteur);
        if (!surCarte(c) || Place_Prise(Perso.Numero, c.x, c.y, Perso.Largeur, Perso.Hauteur)) continue;
        Perso.PositionX = c.x;
        Perso.PositionY = c.y;
        return;
    }
    // A map too small for its army's lines: their first place, brought onto the map.
    const ModGenererMonde::PlaceBataille c = ModGenererMonde::Place_Bataille(armee, premier, largeur, hauteur);
    Poser_Sur_Carte(Perso, c.x, c.y);
}

}  // namespace

void ModGenererMonde::Placer_Arrivee(int32_t Indice) {
    auto& etat = ostra::Etat();
    ClsJeuPerso& perso = etat.Persos(Indice);
    const int32_t f = perso.NumeroFief;
    const ClsJeuBatiment& k = etat.Chateaux(f);
    // A castle the world never placed: no place, no size (a battle's, kept so by a save).
    const bool nullePart = k.Largeur <= 0 && k.Hauteur <= 0 && k.PositionX == 0 && k.PositionY == 0;
    const bool armee = f == 0 || f == 1;
    if (etat.Jeu && etat.Jeu->Confrontation) {
        // The castles of a confrontation stand nowhere: its players start where the server drew them
        // (ModCapacitesSpe::Ajouter_Perso), as its own player does, still on the map at their race's size.
        Poser_Sur_Carte(perso, perso.PositionX, perso.PositionY);
        perso.DansSonChateau = false;
    } else if (armee && ((etat.Partie && etat.Partie->IndiceMode == 2) || nullePart)) {
        perso.DansSonChateau = false;
        Placer_Dans_Rangs(perso);
    } else if (!nullePart) {
        perso.PositionX = ostra::VersEntier32(ostra::Arrondir(k.Largeur / 2.0 + k.PositionX - perso.Largeur / 2.0 + k.EntreePositionX));
        perso.PositionY = ostra::VersEntier32(ostra::Arrondir(k.Hauteur / 2.0 + k.PositionY - perso.Hauteur / 2.0 + k.EntreePositionY));
        perso.DansSonChateau = true;
    }
    // Its castle is its fief's, as a character's made at the world's start: a sale or a window there
    // reads this index, not the fief the server made it in.
    perso.IndiceChateau = f;
    perso.DirectionX = perso.PositionX;
    perso.DirectionY = perso.PositionY;
}

void ModGenererMonde::Equiper_Soldat(ClsJeuPerso& Soldat, const ParametresPartie& Choix) {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    const int32_t f = Soldat.NumeroFief;
    if (f < 0 || f > 1 || !Choix.EquipementArmees[static_cast<size_t>(f)]) return;
    for (const std::string& nom : Choix.ObjetsArmees[static_cast<size_t>(f)]) {
        for (int16_t j = 0; j < p.NombreObjets; ++j) {
            if (p.Objet_Nom(j) != nom) continue;
            Soldat.Objet_Ajouter_Inventaire(j, p, true);
            if (p.Objet_PerteRessourceQuantite(j) > 0)
                Soldat.Poser_Ressource_Depart(p.Objet_PerteRessourceIndice(j), p.PersosMaxRessources);
        }
    }
}

void ModGenererMonde::Donner_Ressources_Depart(ClsJeuPerso& Perso) {
    auto& etat = ostra::Etat();
    const ClsJeuParam& p = *etat.Parametres;
    if (etat.Partie->IndiceMode != 1) return;
    if (p.Race_DepartSansRessources(Perso.Race)) return;
    const int16_t s = etat.Partie->RessourcesDeDepart;
    const int16_t epoque = etat.Fiefs.Contient(Perso.NumeroFief) ? etat.Fiefs(Perso.NumeroFief).Epoque : int16_t{0};
    for (int16_t j = 0; j < p.NombreRessources; ++j) {
        if (epoque >= p.Ressources_Epoque(j) && p.Ressources_NecessairePourConstruire(j))
            Perso.Poser_Ressource_Depart(j, p.RessourcesDeparts_PersosRessourcesDepart(s));
        Perso.Definir_Argent(p.RessourcesDeparts_PersosArgentDepart(s));
    }
}
