// Orders: where a character goes, what it does there and what it attacks. An order only sets the
// destination, the action and the target; the movement pass walks, arrives and works tick by tick.
// A leader passes most orders on to its soldiers.
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/LiensEscouade.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"

namespace {

int32_t ProcheJeuPersoOrdres(double x) { return ostra::VersEntier32(x); }

// Finished and at full life: nothing to build or repair.
bool Intact(const ClsJeuBatiment& b) { return b.Construit && b.MaxVie == b.Definir_Vie(); }

}  // namespace

int32_t ClsJeuPerso::EntreeX(const ClsJeuBatiment& b) const {
    return ProcheJeuPersoOrdres(b.Largeur / 2.0 + b.PositionX - Largeur / 2.0 + b.EntreePositionX);
}

int32_t ClsJeuPerso::EntreeY(const ClsJeuBatiment& b) const {
    return ProcheJeuPersoOrdres(b.Hauteur / 2.0 + b.PositionY - Hauteur / 2.0 + b.EntreePositionY);
}

void ClsJeuPerso::Relayer_Ordre(bool SansCommentaire) {
    ostra::Etat().LiensEscouade->Ordonner_Soldats(Numero, -1, -1, false, false, false, SansCommentaire);
}

void ClsJeuPerso::Aller_A(int32_t X, int32_t Y, bool SansCommentaire) {
    DirectionX = X;
    DirectionY = Y;
    Orienter_Direction(X, Y);
    Action = ActionsPerso::AllerA;
    Visible(true);
    if (NombreSoldats > 0 && Vivant()) Relayer_Ordre(SansCommentaire);
}

void ClsJeuPerso::Rentrer_Maison(const ClsJeuBatiment& Maison, bool Rentrer) {
    if (Maison.Visible()) {
        DirectionX = EntreeX(Maison);
        DirectionY = EntreeY(Maison);
        Orienter_Direction(DirectionX, DirectionY);
        Action = Vivant() && !Rentrer && !Intact(Maison) ? ActionsPerso::AllerBatir : ActionsPerso::RentrerMaison;
        IndiceMaison = Maison.Numero;
        Visible(true);
    }
    if (NombreSoldats > 0 && Vivant()) Relayer_Ordre();
}

void ClsJeuPerso::Aller_Maison(const ClsJeuBatiment& Maison, bool Reparer) {
    if (Maison.Visible()) {
        DirectionX = EntreeX(Maison);
        DirectionY = EntreeY(Maison);
        Orienter_Direction(DirectionX, DirectionY);
        Action = Reparer && Vivant() && !Intact(Maison) ? ActionsPerso::AllerBatir : ActionsPerso::VisiterMaison;
        IndiceMaison = Maison.Numero;
        Visible(true);
    }
    if (NombreSoldats > 0 && Vivant()) Relayer_Ordre();
}

void ClsJeuPerso::Rentrer_Chateau(const ClsJeuBatiment& Chateau) {
    if (Hostile()) return;
    if (Chateau.Visible()) {
        DirectionX = EntreeX(Chateau);
        DirectionY = EntreeY(Chateau);
        Orienter_Direction(DirectionX, DirectionY);
        Action = ActionsPerso::RentrerChateau;
        // The castle aimed at is the own one now: a sale or a window opened inside must not go to the
        // castle of an earlier attack or visit.
        IndiceChateau = NumeroFief;
        Visible(true);
    }
    if (NombreSoldats > 0 && Vivant()) Relayer_Ordre();
}

void ClsJeuPerso::Aller_Chateau(const ClsJeuBatiment& Chateau, int32_t Indice) {
    if (Chateau.Visible()) {
        DirectionX = EntreeX(Chateau);
        DirectionY = EntreeY(Chateau);
        Orienter_Direction(DirectionX, DirectionY);
        Action = ActionsPerso::AllerChateau;
        IndiceChateau = Indice;
        Visible(true);
    }
    if (NombreSoldats > 0) Relayer_Ordre();
}

void ClsJeuPerso::Aller_Ressource(const ClsJeuRessources& Ressource, int32_t Indice, int32_t LargeurRessource,
                                  int32_t HauteurRessource) {
    DirectionX = ProcheJeuPersoOrdres(LargeurRessource / 2.0 + Ressource.PositionX - Largeur / 2.0);
    DirectionY = ProcheJeuPersoOrdres(HauteurRessource / 2.0 + Ressource.PositionY - Hauteur / 2.0);
    Orienter_Direction(DirectionX, DirectionY);
    IndiceRessource = Indice;
    Action = ActionsPerso::AllerRessource;
    Visible(true);
    if (NombreSoldats > 0) Relayer_Ordre();
}

void ClsJeuPerso::Aller_Tresor(const ClsJeuTresors& Tresor, int32_t Indice, int32_t LargeurTresor,
                               int32_t HauteurTresor) {
    DirectionX = ProcheJeuPersoOrdres(LargeurTresor / 2.0 + Tresor.X - Largeur / 2.0);
    DirectionY = ProcheJeuPersoOrdres(HauteurTresor / 2.0 + Tresor.Y - Hauteur / 2.0);
    Orienter_Direction(DirectionX, DirectionY);
    IndiceTresor = Indice;
    Action = ActionsPerso::AllerTresor;
    Visible(true);
    if (NombreSoldats > 0) Relayer_Ordre();
}

void ClsJeuPerso::Aller_Donner(int32_t Indice) {
    IndicePerso = Indice;
    Action = ActionsPerso::AllerDonner;
    Visible(true);
}

void ClsJeuPerso::Aller_Vendre(int32_t Indice, bool Marche) {
    auto& e = ostra::Etat();
    const ClsJeuParam& parametres = *e.Parametres;
    // A walk the building refuses (a fallen castle or market, a hostile character at its own castle)
    // is no sale order: the character must not sell from where it stands at the next tick.
    if (Marche) {
        if (DansUneMaison && IndiceMaison == Indice) {
            e.Fiefs(e.Persos(Indice).NumeroFief).Vendre_ObjetsSelectionnees(*this, parametres);
            return;
        }
        const auto& marche = e.Maisons(Indice);
        const bool accepte = marche.Visible();
        Aller_Maison(marche, false);
        if (!accepte) return;
        Action = ActionsPerso::AllerVendreMarche;
        Visible(true);
    } else if (Indice == NumeroFief) {
        if (DansSonChateau) {
            e.Fiefs(Indice).Vendre_ObjetsSelectionnees(*this, parametres);
            return;
        }
        const auto& chateau = e.Chateaux(Indice);
        const bool accepte = !Hostile() && chateau.Visible();
        Rentrer_Chateau(chateau);
        if (!accepte) return;
        // The sale goes to the castle walked to: an index left by a visit elsewhere must not stay.
        IndiceChateau = Indice;
        Action = ActionsPerso::AllerVendreChateau;
        Visible(true);
    } else {
        if (DansUnChateau && IndiceChateau == Indice) {
            e.Fiefs(Indice).Vendre_ObjetsSelectionnees(*this, parametres);
            return;
        }
        const auto& chateau = e.Chateaux(Indice);
        const bool accepte = chateau.Visible();
        Aller_Chateau(chateau, Indice);
        if (!accepte) return;
        Action = ActionsPerso::AllerVendreChateau;
        Visible(true);
    }
}

int32_t ClsJeuPerso::Fief_Commerce() const {
    const auto& e = ostra::Etat();
    // A building fallen since the character went in buys nothing, before the next tick sees it out.
    if (DansSonChateau || DansUnChateau) {
        const int32_t f = DansSonChateau ? NumeroFief : IndiceChateau;
        return e.Chateaux.Contient(f) && e.Fiefs.Contient(f) && e.Chateaux(f).Visible() ? f : -1;
    }
    const int32_t m = DansSaMaison ? Numero : DansUneMaison ? IndiceMaison : -1;
    if (m < 0 || !e.Maisons.Contient(m) || !e.Persos.Contient(m)) return -1;
    const ClsJeuBatiment& maison = e.Maisons(m);
    return maison.Marche != 0 && maison.Construit && maison.Visible() ? e.Persos(m).NumeroFief : -1;
}

void ClsJeuPerso::Attaquer_Perso(int32_t Indice) {
    auto& e = ostra::Etat();
    Action = ActionsPerso::AttaquerPerso;
    IndicePerso = Indice;
    // An archer in another character's shooting house shoots from inside at a target within range.
    bool resteDedans = false;
    if (DansUneMaison && e.Maisons.Contient(IndiceMaison) && e.Maisons(IndiceMaison).Tir && e.Persos.Contient(Indice)) {
        const double r = Definir_PorteeAttaque();
        const ClsJeuPerso& cible = e.Persos(Indice);
        resteDedans = r > 0 && !(PositionX - r > cible.PositionX + cible.Largeur) &&
                      !(PositionY - r > cible.PositionY + cible.Hauteur) &&
                      !(PositionX + Largeur + r < cible.PositionX) && !(PositionY + Hauteur + r < cible.PositionY);
    }
    if (!resteDedans) Visible(true);
    ForcerAttaque = true;
    if (NombreSoldats > 0) Relayer_Ordre();
}

void ClsJeuPerso::Attaquer_Maison(int32_t Indice) {
    Action = ActionsPerso::AttaquerMaison;
    IndiceMaison = Indice;
    Visible(true);
    ForcerAttaque = true;
    if (NombreSoldats > 0) Relayer_Ordre();
}

void ClsJeuPerso::Attaquer_Chateau(int32_t Indice) {
    Action = ActionsPerso::AttaquerChateau;
    IndiceChateau = Indice;
    Visible(true);
    ForcerAttaque = true;
    if (NombreSoldats > 0) Relayer_Ordre();
}

void ClsJeuPerso::Attaquer_Terrain(int32_t X, int32_t Y, int16_t TypeCible) {
    if (LanceProjectile < 0) return;
    auto& e = ostra::Etat();
    ProjectileCible = TypeCible;
    Action = ActionsPerso::AttaquerTerrain;
    const bool tireDeDedans = (DansSaMaison || DansUneMaison) && e.Maisons.Contient(IndiceMaison) && e.Maisons(IndiceMaison).Tir;
    if (!tireDeDedans) Visible(true);
    CibleX = X;
    CibleY = Y;
    ForcerAttaque = true;
    Orienter_Direction(X, Y);
}
