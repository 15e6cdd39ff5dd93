// The hit tests of the world. Each scans the world's lists in a fixed order (characters, treasures,
// castles, houses, deposits, decors) and stops at the first thing that decides: the answers the cursor
// and the projectiles need most end the scan early, and a thing lower in a list always wins over a
// thing higher up.
#include <cstdint>

#include "ai/ModIA.h"
#include "base/Valeurs.h"
#include "engine/EtatJeu.h"

namespace {

namespace C = CodesCollision;

struct Sonde {
    int32_t x, y, largeur, hauteur;

    bool Touche(int32_t x2, int32_t y2, int32_t largeur2, int32_t hauteur2) const {
        return ModIA::Collision_Rectangles(x, y, x2, y2, largeur, hauteur, largeur2, hauteur2);
    }
    bool Touche(const ClsJeuPerso& p) const { return Touche(p.PositionX, p.PositionY, p.Largeur, p.Hauteur); }
    bool Touche(const ClsJeuBatiment& b) const { return Touche(b.PositionX, b.PositionY, b.Largeur, b.Hauteur); }
    bool Touche(const ClsJeuTresors& t) const { return Touche(t.X, t.Y, ClsJeuTresors::Largeur, ClsJeuTresors::Hauteur); }
    bool Touche(const ClsJeuRessources& r) const {
        return Touche(r.PositionX, r.PositionY, ClsJeuRessources::Largeur, ClsJeuRessources::Hauteur);
    }
    bool Touche(const ClsJeuDecors& d) const { return Touche(d.X, d.Y, d.Largeur, d.Hauteur); }
};

void Enregistrer(EtatJeu& e, bool enregistrer, int32_t indice) {
    if (enregistrer) e.IndiceObjetTrouve = indice;
}

// The first attackable character of another team than `equipe` under the probe, other than `sauf`;
// −1 when none.
int32_t PremierEnnemi(const EtatJeu& e, int32_t equipe, const Sonde& s, int32_t sauf) {
    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& perso = e.Persos(i);
        if (i != sauf && s.Touche(perso) && perso.Attaquable() && perso.NumeroEquipe != equipe) return i;
    }
    return -1;
}

}  // namespace

int16_t ModIA::Detecter_Collision(int32_t IndicePerso, int32_t x, int32_t y, int32_t Largeur, int32_t Hauteur,
                                  bool Enregistrer_) {
    EtatJeu& e = ostra::Etat();
    const ClsJeuPerso& moi = e.Persos(IndicePerso);
    const int32_t equipe = moi.NumeroEquipe;
    const Sonde s{x, y, Largeur, Hauteur};

    if (const int32_t i = PremierEnnemi(e, equipe, s, IndicePerso); i >= 0) {
        Enregistrer(e, Enregistrer_, i);
        return C::PersoEnnemi;
    }
    for (int32_t t = 1; t <= e.Tresors.Count(); ++t) {
        if (s.Touche(e.Tresors(t))) {
            Enregistrer(e, Enregistrer_, t);
            return C::Tresor;
        }
    }
    for (int32_t f = 0; f < e.Chateaux.Nombre(); ++f) {
        const ClsJeuBatiment& chateau = e.Chateaux(f);
        if (!chateau.Visible() || !s.Touche(chateau)) continue;
        if (e.Fiefs(f).NumeroEquipe != equipe) {
            Enregistrer(e, Enregistrer_, f);
            return C::ChateauEnnemi;
        }
        if (f == moi.NumeroFief) return C::SonChateau;
        Enregistrer(e, Enregistrer_, f);
        return C::ChateauAllie;
    }
    for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) {
        const ClsJeuBatiment& maison = e.Maisons(i);
        if (!maison.Visible() || !s.Touche(maison)) continue;
        Enregistrer(e, Enregistrer_, i);
        if (i == IndicePerso)
            return maison.Construit && maison.Definir_Vie() == maison.MaxVie ? C::MaisonFinie : C::MaisonAFinir;
        return e.Persos(i).NumeroEquipe == equipe ? C::MaisonAlliee : C::MaisonEnnemie;
    }
    for (int32_t r = 0; r < e.Ressources.Nombre(); ++r) {
        if (s.Touche(e.Ressources(r))) {
            Enregistrer(e, Enregistrer_, r);
            return C::Gisement;
        }
    }
    for (int32_t d = 1; d <= e.Decors.Count(); ++d) {
        if (s.Touche(e.Decors(d))) {
            Enregistrer(e, Enregistrer_, d);
            return C::Decor;
        }
    }
    // A probe wider than a 16-bit size is judged on the widest size the terrain query takes.
    const bool constructible = e.Monde->Constructible(x, y, ostra::Borner16(Largeur), ostra::Borner16(Hauteur));
    return constructible ? C::Rien : C::Inconstructible;
}

int16_t ModIA::Detecter_Lieu_Resurrection(int32_t IndicePerso, int32_t x, int32_t y, int32_t Largeur,
                                          int32_t Hauteur, bool Enregistrer_) {
    EtatJeu& e = ostra::Etat();
    const ClsJeuPerso& moi = e.Persos(IndicePerso);
    const Sonde s{x, y, Largeur, Hauteur};

    // Only the first castle and the first house under the probe are looked at; each leaves its index
    // even when it does not serve.
    for (int32_t f = 0; f < e.Chateaux.Nombre(); ++f) {
        const ClsJeuBatiment& chateau = e.Chateaux(f);
        if (!chateau.Visible() || !s.Touche(chateau)) continue;
        Enregistrer(e, Enregistrer_, f);
        if (f == moi.NumeroFief) return C::SonChateau;
        break;
    }
    for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) {
        const ClsJeuBatiment& maison = e.Maisons(i);
        if (!maison.Visible() || !s.Touche(maison)) continue;
        Enregistrer(e, Enregistrer_, i);
        const bool ranime = maison.Construit && maison.Service == 1;
        if (i == IndicePerso) {
            if (ranime) return C::MaisonFinie;
        } else if (ranime && e.Persos(i).NumeroEquipe == moi.NumeroEquipe) {
            return C::MaisonAllieeResurrection;
        }
        break;
    }
    for (int32_t d = 1; d <= e.Decors.Count(); ++d) {
        const ClsJeuDecors& decor = e.Decors(d);
        if (!decor.Nom.empty() && s.Touche(decor)) {
            Enregistrer(e, Enregistrer_, d);
            return C::Decor;
        }
    }
    return C::Rien;
}

int16_t ModIA::Detecter_Allie(int32_t IndicePerso, int32_t x, int32_t y) {
    EtatJeu& e = ostra::Etat();
    const ClsJeuPerso& moi = e.Persos(IndicePerso);
    const int32_t equipe = moi.NumeroEquipe;
    const Sonde s{x, y, 0, 0};

    for (int32_t i = 0; i < e.Persos.Nombre(); ++i) {
        const ClsJeuPerso& perso = e.Persos(i);
        if (i != IndicePerso && s.Touche(perso) && perso.Attaquable() && perso.NumeroEquipe == equipe) {
            e.IndiceObjetTrouve = i;
            return C::AlliePerso;
        }
    }
    for (int32_t i = 0; i < e.Maisons.Nombre(); ++i) {
        const ClsJeuBatiment& maison = e.Maisons(i);
        if (i != IndicePerso && maison.Visible() && s.Touche(maison) && e.Persos(i).NumeroEquipe == equipe) {
            e.IndiceObjetTrouve = i;
            return C::AllieMaison;
        }
    }
    // The first castle under the point decides, an enemy one included.
    for (int32_t f = 0; f < e.Chateaux.Nombre(); ++f) {
        const ClsJeuBatiment& chateau = e.Chateaux(f);
        if (!chateau.Visible() || !s.Touche(chateau)) continue;
        if (f == moi.NumeroFief) {
            e.IndiceObjetTrouve = f;
            return C::AllieSonChateau;
        }
        if (e.Fiefs(f).NumeroEquipe == equipe) {
            e.IndiceObjetTrouve = f;
            return C::AllieChateau;
        }
        return C::Rien;
    }
    return C::Rien;
}

bool ModIA::Detecter_Ennemi(const ClsJeuPerso& Perso, int32_t x, int32_t y, int32_t Largeur, int32_t Hauteur) {
    EtatJeu& e = ostra::Etat();
    const int32_t i = PremierEnnemi(e, Perso.NumeroEquipe, Sonde{x, y, Largeur, Hauteur}, -1);
    if (i < 0) return false;
    e.IndiceObjetTrouve = i;
    return true;
}
