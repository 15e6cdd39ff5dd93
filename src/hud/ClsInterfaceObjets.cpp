// What the HUD draws of the character's objects: the object shortcut bar with its icons, weapon
// gauges and labels, the bar of temporary effects, the recharge of used objects, the shortcut and
// stack marks over the inventory window; and the night behind the yes/no box.
#include <cmath>
#include <string>

#include "base/Encodage.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/NombresFlottants.h"
#include "world/ClsJeuEffet.h"
#include "hud/ClsInterface.h"
#include "hud/widgets/ClsIntMessage.h"
#include "render/AffichageMonde.h"
#include "render/ClsAffDegats.h"
#include "render/ClsAffEffet.h"
#include "render/ClsAffTemps.h"

namespace {

constexpr uint32_t BlancInterfaceObjets = 0xFFFFFF;
constexpr uint32_t NoirInterfaceObjets = 0;
constexpr int32_t RougeInterfaceObjets = 0x0000FF;
constexpr int32_t BleuInterfaceObjets = 0xFF0000;

const ClsIntMessage EcrivainInterfaceObjets;

// The small numbers over icons are written in the floating numbers' font; the surface gets the
// normal one back afterwards. Without the floating numbers (a test, a tool) the font is left alone.
class PoliceDegats {
public:
    explicit PoliceDegats(ostra::Surface& s) : s_(s), degats_(AffichageMonde::AffDegats()) {
        if (degats_) s_.SetFont(degats_->FontDegats);
    }
    ~PoliceDegats() {
        if (degats_) s_.SetFont(degats_->FontNormale);
    }
    PoliceDegats(const PoliceDegats&) = delete;
    PoliceDegats& operator=(const PoliceDegats&) = delete;

private:
    ostra::Surface& s_;
    ClsAffDegats* degats_;
};

bool TypeObjet(const ClsJeuParam& p, int32_t t) { return t >= 0 && t < p.NombreObjets; }

}  // namespace

// --- The object shortcut bar ---

bool ClsInterface::Dans_Zone_Joueur(int64_t X, int64_t Y, int64_t W, int64_t H) const {
    // A HUD not built for a screen yet has no part to keep to.
    if (LargeurEcran <= 0 || HauteurEcran <= 0) return true;
    int64_t gauche = 0, droite = LargeurEcran;
    if (NombreJoueursLocaux == 2) {
        const int64_t demi = ostra::VersEntier32(LargeurEcran / 2.0);
        if (NumeroJoueurLocal == 0) droite = demi;
        else gauche = demi;
    }
    return X >= gauche && X + W <= droite && Y >= 0 && Y + H <= HauteurEcran;
}

void ClsInterface::Afficher_RaccourciObjets(const ClsJeuPerso& Perso, ostra::Surface& SurfBack) {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    const int32_t W = AffBoutonsRaccourci.Largeur, H = AffBoutonsRaccourci.Hauteur;
    for (size_t k = 0; k < BoutonsRaccourciObjets.size(); ++k) {
        const ClsIntBouton& b = BoutonsRaccourciObjets[k];
        const int32_t X = b.PositionX, Y = b.PositionY;
        if (!Dans_Zone_Joueur(X, Y, W, H)) continue;
        AffBoutonsRaccourci.Afficher(X, Y, static_cast<int32_t>(k), static_cast<int16_t>(2 * RaccourciObjetsPage + (b.Enabled ? 1 : 0)),
                                     SurfBack, RaccourciObjetsTransparent, false, 0);
        if (k < RaccourciObjetsTypes.size()) {
            for (const int16_t t : RaccourciObjetsTypes[k]) {
                if (!TypeObjet(p, t)) continue;
                if (AffObjets) AffObjets->Afficher_Ligne(X, Y, t, SurfBack, false, 0, 0);
                // A weapon or shield in hand shows its reload, or the attack and defence not yet full.
                const int16_t categorie = p.Objet_Categorie(t);
                if (b.Enabled && (categorie == 0 || categorie == 1) &&
                    (Perso.Attaque < Perso.Definir_MaxAttaque() || Perso.Defense < Perso.Definir_MaxDefense() ||
                     Perso.DureeRechargeAttaque > 0)) {
                    SurfBack.SetForeColor(NoirInterfaceObjets);
                    if (Perso.DureeRechargeAttaque != 0)
                        Afficher_Barre_Statut(0, static_cast<double>(Perso.DureeRechargeAttaqueMax) - Perso.DureeRechargeAttaque,
                                              Perso.DureeRechargeAttaqueMax, X, Y + H - 10, SurfBack, W, 5, 0, false);
                    else
                        Afficher_Barre_Statut(Perso.Attaque, Perso.Attaque, Perso.Definir_MaxAttaque(), X, Y + H - 10, SurfBack, W, 5,
                                              RougeInterfaceObjets, false);
                    Afficher_Barre_Statut(Perso.Defense, Perso.Defense, Perso.Definir_MaxDefense(), X, Y + H - 5, SurfBack, W, 5, BleuInterfaceObjets,
                                          false);
                }
                Afficher_Duree_Recharge(X, Y, t, Perso, SurfBack);
            }
        }
        if (k < RaccourciObjetsEtiquettes.size() && !RaccourciObjetsEtiquettes[k].empty()) {
            PoliceDegats police(SurfBack);
            SurfBack.SetForeColor(BlancInterfaceObjets);
            EcrivainInterfaceObjets.Afficher(X + 3, Y + 18, RaccourciObjetsEtiquettes[k], SurfBack, 0, false);
        }
    }
    SurfBack.SetForeColor(NoirInterfaceObjets);
}

// --- Recharges ---

void ClsInterface::Afficher_Duree_Recharge(int32_t X, int32_t Y, int16_t NumeroObjet, const ClsJeuPerso& Perso,
                                           ostra::Surface& SurfBack) const {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    if (!TypeObjet(p, NumeroObjet)) return;
    const int32_t D = p.Objet_DureeRecharge(NumeroObjet);
    if (D <= 0) return;
    const float multiples = p.Objet_RechargesMultiples(NumeroObjet);
    const int64_t C = Perso.Objet_Equipe_BonusSup(Perso.Definir_Niveau_CompetenceObjets(p.Objet_Competence(NumeroObjet)), multiples);
    const int32_t R = Perso.EffetRecharge_TempRestant(NumeroObjet);
    // The charges ready: each charge comes back after one full delay.
    const int64_t F = static_cast<int64_t>(std::floor(static_cast<double>(C) - static_cast<double>(R) / D));
    if (R > 0) {
        const int16_t type = F > 0 && F < C ? p.EffetDureeRestante2 : p.EffetDureeRestante;
        if (type >= 0 && type < p.NombreEffets && Liens.Effets) {
            const double etape = std::floor(static_cast<double>(R % D) / D * p.Effet_NombreEtapes(type));
            Liens.Effets->Afficher(type, ostra::Borner16(static_cast<int64_t>(etape)), X, Y, SurfBack);
        }
    }
    if (multiples > 0 && C > 1) {
        const std::string texte = std::to_string(F) + "/" + std::to_string(C);
        PoliceDegats police(SurfBack);
        EcrivainInterfaceObjets.Afficher(X + 15 - 2 * static_cast<int32_t>(ostra::NombreCaracteres(texte)), Y + 9, texte, SurfBack, 0, false);
    }
}

// --- Temporary effects ---

void ClsInterface::Afficher_EffetsTemporaires(const ClsJeuPerso& Perso, ostra::Surface& SurfBack) {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    Positionner_EffetsTemporaires(Perso);
    const int32_t W = AffBoutonsRaccourci.Largeur, H = AffBoutonsRaccourci.Hauteur;
    for (int16_t i = 1; i <= Perso.Nombre_EffetsTemp() && static_cast<size_t>(i) <= BoutonsEffetsTemporaires.size(); ++i) {
        const ClsIntBouton& b = BoutonsEffetsTemporaires[static_cast<size_t>(i - 1)];
        if (!Dans_Zone_Joueur(b.PositionX, b.PositionY, W, H)) continue;
        const int32_t D = Perso.Definir_EffetTemp_Duree(i);
        const int16_t N = Perso.Definir_EffetTemp_Numero(i);
        if (TypeObjet(p, N) && AffObjets) {
            if (EffetTemporatireTransparent && D < EffetTemporatireDureeEffacement && D != -1 && Perso.Vivant()) {
                // An expiring effect pulses, a little faster as the slow refresh turns.
                const double phase = EffetTemporatireDureeEffacement - (10.0 * TempsActualisation + D) + 0.1;
                const float alpha = static_cast<float>((std::cos(phase / 1.5) + 1) / 2);
                AffObjets->Afficher_Ligne(b.PositionX, b.PositionY, N, SurfBack, true, alpha, 1);
            } else {
                AffObjets->Afficher_Ligne(b.PositionX, b.PositionY, N, SurfBack, false, 0, 1);
            }
        }
        if (D != -1)
            Afficher_Barre_Statut(D, D, Perso.Definir_EffetTemp_DureeMax(i), b.PositionX + 2, b.PositionY + H - 7, SurfBack, W - 4, 5,
                                  static_cast<int32_t>(BlancInterfaceObjets), false);
    }
}

// --- Marks over the inventory window ---

void ClsInterface::Afficher_Marques_Inventaire(const ClsJeuPerso& Perso, ostra::Surface& SurfBack) const {
    if (Fenetres.size() <= 4) return;
    const ClsIntFenetre& f = Fenetres[4];
    const int64_t N = Nombre_Touches_Objets();
    const int64_t P = RaccourciObjetsPage;
    PoliceDegats police(SurfBack);
    const auto marque = [&](int16_t t, int32_t bouton) {
        if (t < 0 || static_cast<size_t>(t) >= TouchesRaccourciObjets.size()) return;
        const int64_t s = TouchesRaccourciObjets[static_cast<size_t>(t)];
        const int64_t n = s - N * P;
        std::string texte;
        if (n >= 1 && n <= N) texte = "(" + std::to_string(n) + ")";
        else if (s > 0) texte = "(+)";  // a shortcut of another page
        if (!texte.empty()) EcrivainInterfaceObjets.Afficher(f.BoutonsObjetsPositionX(bouton), f.BoutonsObjetsPositionY(bouton), texte, SurfBack, 0, false);
    };
    const int32_t I = Perso.Nombre_Objets_Inventaire();
    for (int16_t i = 0; i < Perso.Nombre_Objets_Equipes(); ++i)
        if (Perso.Objet_Equipes_Type(i) >= 0) marque(Perso.Objet_Equipes_Type(i), I + i);
    if (f.Bascule == 1 && Perso.DansSaMaison && Perso.Vivant()) return;  // the house's inventory is shown
    // The cells of every tab share the same places: only the tab shown is marked.
    const int32_t debut = int32_t{ClsIntFenetre::CasesParOnglet} * f.InventaireOngletsChoix;
    for (int32_t k = debut; k < debut + ClsIntFenetre::CasesParOnglet && k < I; ++k) {
        const int16_t i = static_cast<int16_t>(k);
        const int16_t t = Perso.Objet_Inventaire_Type(i);
        if (t < 0) continue;
        marque(t, k);
        if (Perso.Objet_Inventaire_Nombre(i) > 1)
            EcrivainInterfaceObjets.Afficher(f.BoutonsObjetsPositionX(k) + 4, f.BoutonsObjetsPositionY(k) + 19,
                              "x" + std::to_string(Perso.Objet_Inventaire_Nombre(i)), SurfBack, 0, false);
    }
}

// --- The yes/no box's night ---

void ClsInterface::Afficher_Horloge_Confirmation(int32_t X, int32_t Y, int32_t Largeur, int32_t Hauteur,
                                                 ostra::Surface& SurfBack) const {
    ClsAffTemps* horloge = Liens.Horloge;
    if (!horloge || horloge->NombreTemps <= 0) return;
    // The last period's overlay, shown even when the player hides the day clock; the clock's own period
    // comes back at once.
    horloge->TempEnCours = static_cast<int16_t>(horloge->NombreTemps - 1);
    horloge->Afficher(X, Y, Largeur, Hauteur, 0, 0, SurfBack, true);
    horloge->Actualiser_Temps();
}
