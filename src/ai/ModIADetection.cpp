// The hit tests of the world. Each scans the world's lists in a fixed order (characters, treasures,
// castles, houses, deposits, decors) and stops at the first thing that decides: the answers the cursor
// and the projectiles need most end the scan early, and within a list the lowest index always wins.
// With a snapshot of the world in force (ostra::GrilleCollision) a list is searched only in the
// buckets the probe reaches, for the same answer.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "ai/GrilleCollision.h"
#include "ai/ModIA.h"
#include "base/Valeurs.h"
#include "engine/ModCommandes.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuPerso.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"

namespace {

namespace C = CodesCollision;
using Liste = ostra::GrilleCollision::Liste;

// The rectangle being tested, with one Touche overload for each kind of object so that the
// searches below read alike. Treasures and deposits have a size fixed by their class, while the
// others carry their own.
struct Sonde {
    int32_t x, y, largeur, hauteur;

    bool Touche(int32_t x2, int32_t y2, int32_t largeur2, int32_t hauteur2) const {
        return ModIA::Collision_Rectangles(x, y, x2, y2, largeur, hauteur, largeur2, hauteur2);
    }
    bool Touche(const ClsJeuPerso& p) const { return Touche(p.PositionX, p.PositionY, p.Largeur, p.Hauteur); }
    // A building that is not visible cannot be hit, so the searches for castles and houses pass
    // over it and go on to the next index.
    bool Touche(const ClsJeuBatiment& b) const {
        return b.Visible() && Touche(b.PositionX, b.PositionY, b.Largeur, b.Hauteur);
    }
    bool Touche(const ClsJeuTresors& t) const { return Touche(t.X, t.Y, ClsJeuTresors::Largeur, ClsJeuTresors::Hauteur); }
    bool Touche(const ClsJeuRessources& r) const {
        return Touche(r.PositionX, r.PositionY, ClsJeuRessources::Largeur, ClsJeuRessources::Hauteur);
    }
    bool Touche(const ClsJeuDecors& d) const { return Touche(d.X, d.Y, d.Largeur, d.Hauteur); }
};

// The lowest index of the list that `accepte` takes, −1 when none. `accepte` tests the probe itself.
template <class Accepte>
int32_t Premier(const EtatJeu& e, Liste liste, const Sonde& s, Accepte&& accepte) {
    // The plain scan in index order. It gives the answer when there is no snapshot, and in debug
    // builds it checks the snapshot's answer.
    const auto balayer = [&] {
        // These bounds describe an empty range, so a list value without a case of its own gives
        // -1.
        int32_t premier = 0, dernier = -1;
        switch (liste) {
            case Liste::Persos: dernier = e.Persos.Dernier(); break;
            // Treasures and decors are numbered from 1 to Count() included, whereas the other
            // lists run from 0 to Dernier().
            case Liste::Tresors: premier = 1; dernier = e.Tresors.Count(); break;
            case Liste::Chateaux: dernier = e.Chateaux.Dernier(); break;
            case Liste::Maisons: dernier = e.Maisons.Dernier(); break;
            case Liste::Ressources: dernier = e.Ressources.Dernier(); break;
            case Liste::Decors: premier = 1; dernier = e.Decors.Count(); break;
            case Liste::NombreListes: break;
        }
        for (int32_t i = premier; i <= dernier; ++i)
            if (accepte(i)) return i;
        return -1;
    };
    if (e.GrilleCollision == nullptr) return balayer();
    // The buckets only narrow down the candidates; `accepte` still decides on each one. It must
    // have no side effects, because a debug build runs it again in the full scan.
    const int32_t trouve = e.GrilleCollision->Premier(liste, s.x, s.y, s.largeur, s.hauteur, accepte);
#ifndef NDEBUG
    // A difference means that something was moved, added or changed after the snapshot was taken.
    // The check costs a full scan for each search, hence its absence when NDEBUG is defined.
    if (const int32_t attendu = balayer(); attendu != trouve)
        throw std::logic_error("hit test: the world moved under its snapshot (list " + std::to_string(liste) +
                               ", index " + std::to_string(trouve) + " found, " + std::to_string(attendu) +
                               " by a full scan)");
#endif
    return trouve;
}

// IndiceObjetTrouve is a single field shared by all kinds of objects: its meaning comes from the
// code returned with it, and when recording is off it keeps the value of an earlier test.
void Enregistrer(EtatJeu& e, bool enregistrer, int32_t indice) {
    if (enregistrer) e.IndiceObjetTrouve = indice;
}

// The first attackable character of another team than `equipe` under the probe, other than `sauf`.
int32_t PremierEnnemi(const EtatJeu& e, int32_t equipe, const Sonde& s, int32_t sauf) {
    // Indices start at 0, so passing -1 as `sauf` excludes nobody. Characters that are not enemies
    // are refused here, so they do not hide an enemy with a higher index.
    return Premier(e, Liste::Persos, s, [&](int32_t i) {
        const ClsJeuPerso& perso = e.Persos(i);
        return i != sauf && s.Touche(perso) && ModCommandes::Perso_Ennemi(equipe, perso);
    });
}

int32_t PremierTresor(const EtatJeu& e, const Sonde& s) {
    return Premier(e, Liste::Tresors, s, [&](int32_t t) { return s.Touche(e.Tresors(t)); });
}
// The index of a castle is the number of its fief, which is why callers compare the result
// directly with NumeroFief.
int32_t PremierChateau(const EtatJeu& e, const Sonde& s) {
    return Premier(e, Liste::Chateaux, s, [&](int32_t f) { return s.Touche(e.Chateaux(f)); });
}
int32_t PremiereMaison(const EtatJeu& e, const Sonde& s) {
    return Premier(e, Liste::Maisons, s, [&](int32_t i) { return s.Touche(e.Maisons(i)); });
}
int32_t PremierGisement(const EtatJeu& e, const Sonde& s) {
    return Premier(e, Liste::Ressources, s, [&](int32_t r) { return s.Touche(e.Ressources(r)); });
}

}  // namespace

// Tells what a rectangle meets, as seen by one character. Characters that are not its enemies do
// not count as obstacles. Placer_Maison calls it with recording off, so trying out building sites
// leaves IndiceObjetTrouve alone, and it takes a result of 0 as a free site.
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
    if (const int32_t t = PremierTresor(e, s); t >= 0) {
        Enregistrer(e, Enregistrer_, t);
        return C::Tresor;
    }
    // Only the lowest-numbered visible castle under the probe is judged, and each branch returns,
    // so houses are not examined once a castle is touched.
    if (const int32_t f = PremierChateau(e, s); f >= 0) {
        if (ModCommandes::Chateau_Ennemi(equipe, f)) {
            Enregistrer(e, Enregistrer_, f);
            return C::ChateauEnnemi;
        }
        // Returns without recording an index: the caller already has it in the character's
        // NumeroFief.
        if (f == moi.NumeroFief) return C::SonChateau;
        Enregistrer(e, Enregistrer_, f);
        return C::ChateauAllie;
    }
    if (const int32_t i = PremiereMaison(e, s); i >= 0) {
        const ClsJeuBatiment& maison = e.Maisons(i);
        Enregistrer(e, Enregistrer_, i);
        // Its own house counts as finished only when it is built and at full life. A built house
        // with 80 life out of 100 therefore gives MaisonAFinir, just like one still under
        // construction.
        if (i == IndicePerso)
            return maison.Construit && maison.Definir_Vie() == maison.MaxVie ? C::MaisonFinie : C::MaisonAFinir;
        return ModCommandes::Maison_Ennemie(equipe, i) ? C::MaisonEnnemie : C::MaisonAlliee;
    }
    if (const int32_t r = PremierGisement(e, s); r >= 0) {
        Enregistrer(e, Enregistrer_, r);
        return C::Gisement;
    }
    if (const int32_t d = Premier(e, Liste::Decors, s, [&](int32_t d) { return s.Touche(e.Decors(d)); }); d >= 0) {
        Enregistrer(e, Enregistrer_, d);
        return C::Decor;
    }
    // A probe wider than a 16-bit size is judged on the widest size the terrain query takes.
    const bool constructible = e.Monde->Constructible(x, y, ostra::Borner16(Largeur), ostra::Borner16(Hauteur));
    // The terrain is asked last, once no object has been hit. Neither code names an object, so no
    // index is recorded with them.
    return constructible ? C::Rien : C::Inconstructible;
}

// Looks for a place where the character can come back to life, in the order own castle, house,
// named decor. Unlike Detecter_Collision, a castle or house that does not serve lets the search go
// on to the next kind.
int16_t ModIA::Detecter_Lieu_Resurrection(int32_t IndicePerso, int32_t x, int32_t y, int32_t Largeur,
                                          int32_t Hauteur, bool Enregistrer_) {
    EtatJeu& e = ostra::Etat();
    const ClsJeuPerso& moi = e.Persos(IndicePerso);
    const Sonde s{x, y, Largeur, Hauteur};

    // Only the first castle and the first house under the probe are looked at; each leaves its index
    // even when it does not serve.
    if (const int32_t f = PremierChateau(e, s); f >= 0) {
        Enregistrer(e, Enregistrer_, f);
        if (f == moi.NumeroFief) return C::SonChateau;
    }
    if (const int32_t i = PremiereMaison(e, s); i >= 0) {
        const ClsJeuBatiment& maison = e.Maisons(i);
        Enregistrer(e, Enregistrer_, i);
        const bool ranime = ModCommandes::Maison_Ranime(maison);
        // Both its own house and another's must pass Maison_Ranime; another's must also not be an
        // enemy house.
        if (i == IndicePerso) {
            if (ranime) return C::MaisonFinie;
        } else if (ranime && !ModCommandes::Maison_Ennemie(moi.NumeroEquipe, i)) {
            return C::MaisonAllieeResurrection;
        }
    }
    // The name is part of the acceptance test, so a nameless decor does not stop the search: a
    // named one with a higher index under the same probe is still found.
    const int32_t d = Premier(e, Liste::Decors, s, [&](int32_t d) {
        const ClsJeuDecors& decor = e.Decors(d);
        return !decor.Nom.empty() && s.Touche(decor);
    });
    if (d >= 0) {
        Enregistrer(e, Enregistrer_, d);
        return C::Decor;
    }
    // IndiceObjetTrouve may have changed even so, so it means something only alongside a code that
    // names an object.
    return C::Rien;
}

// Finds a friendly target under a point, which is a probe of zero width and height. It has no
// switch for recording: a successful test overwrites IndiceObjetTrouve.
int16_t ModIA::Detecter_Allie(int32_t IndicePerso, int32_t x, int32_t y) {
    EtatJeu& e = ostra::Etat();
    const ClsJeuPerso& moi = e.Persos(IndicePerso);
    const int32_t equipe = moi.NumeroEquipe;
    const Sonde s{x, y, 0, 0};

    const int32_t ami = Premier(e, Liste::Persos, s, [&](int32_t i) {
        const ClsJeuPerso& perso = e.Persos(i);
        return i != IndicePerso && s.Touche(perso) && perso.Attaquable() && perso.NumeroEquipe == equipe;
    });
    if (ami >= 0) {
        e.IndiceObjetTrouve = ami;
        return C::AlliePerso;
    }
    // The enemy test sits inside the search, so an enemy house does not mask a friendly one: with
    // enemy house 3 and allied house 7 under the point, 7 is returned. The character's own house
    // is left out.
    const int32_t maison = Premier(e, Liste::Maisons, s, [&](int32_t i) {
        return i != IndicePerso && s.Touche(e.Maisons(i)) && !ModCommandes::Maison_Ennemie(equipe, i);
    });
    if (maison >= 0) {
        e.IndiceObjetTrouve = maison;
        return C::AllieMaison;
    }
    // The first castle under the point decides, an enemy one included.
    if (const int32_t f = PremierChateau(e, s); f >= 0) {
        if (f == moi.NumeroFief) {
            e.IndiceObjetTrouve = f;
            return C::AllieSonChateau;
        }
        if (!ModCommandes::Chateau_Ennemi(equipe, f)) {
            e.IndiceObjetTrouve = f;
            return C::AllieChateau;
        }
    }
    return C::Rien;
}

// Takes the character itself rather than its index, so it has no index to exclude and passes -1.
// When nothing is found, IndiceObjetTrouve is left unchanged.
bool ModIA::Detecter_Ennemi(const ClsJeuPerso& Perso, int32_t x, int32_t y, int32_t Largeur, int32_t Hauteur) {
    EtatJeu& e = ostra::Etat();
    const int32_t i = PremierEnnemi(e, Perso.NumeroEquipe, Sonde{x, y, Largeur, Hauteur}, -1);
    if (i < 0) return false;
    e.IndiceObjetTrouve = i;
    return true;
}
