// Movement, attack and work per tick: the three steps the engine's character pass runs for every
// character (follow the target, arrive or step, work), the movement step under them (step length,
// facing, the straight step, the walking frame), the strike with its costs and the projectile impact.
#include <cmath>
#include <cstdlib>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensCarte.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/LiensIA.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuMonde.h"
#include "world/state/ClsJeuRessources.h"
#include "characters/ClsJeuCommentaires.h"

namespace {

// A rectangle of the map: a character's or a building's box.
struct Boite {
    // The corner with the smallest coordinates, then width and height.
    int32_t x, y, l, h;
};
Boite BoiteDe(const ClsJeuPerso& p) { return {p.PositionX, p.PositionY, p.Largeur, p.Hauteur}; }
Boite BoiteDe(const ClsJeuBatiment& b) { return {b.PositionX, b.PositionY, b.Largeur, b.Hauteur}; }

// The box widened by r on every side touches T's box (touching counts on every side).
bool APortee(const Boite& s, const Boite& t, double r) {
    // With s at x 0 and 10 wide and a reach of 5, a target starting at x 15 is reached and one at
    // 16 is not. The y axis must pass the same test.
    return !(s.x - r > t.x + t.l) && !(s.y - r > t.y + t.h) && s.x + s.l + r >= t.x && s.y + s.h + r >= t.y;
}

}  // namespace

// ---- Following the target.

void ClsJeuPerso::Deplacement1(ClsJeuRessources&, ClsJeuPerso& PersoCible, ClsJeuBatiment& MaisonCible,
                               ClsJeuBatiment& ChateauCible, ClsJeuFief&, int16_t& NoCommentaire,
                               ClsJeuCommentaires&, ClsJeuParam&) {
    // Done for each character, even one with no target to follow, because the step length computed
    // later in the tick is scaled by vitality.
    Calculer_Vitalite();
    if (Action != ActionsPerso::AllerDonner && !ActionsPerso::EnCombat(Action)) return;

    // Centre on centre.
    const auto viser = [this](const Boite& b) {
        // The destination is where this character's own corner must go for the two centres to
        // meet: a target at 100, 40 wide, and a walker 20 wide give 20 + 100 - 10 = 110.
        DirectionX = ostra::VersEntier32(b.l / 2.0 + b.x - Largeur / 2.0);
        DirectionY = ostra::VersEntier32(b.h / 2.0 + b.y - Hauteur / 2.0);
    };
    // A projectile that loses its target dies, while a character merely stops. Life is tested
    // after Arreter, which may have run an AI script, so that death is not applied twice.
    const auto arreter = [this](bool projectileMeurt) {
        Arreter();
        if (projectileMeurt && Projectile && Vivant()) Vivant(false);
    };
    ClsJeuPerso& t = PersoCible;
    // An attack goes on only at what is still on another side, and a walk to a character only to the
    // one it was given for: its slot may hold another by now.
    if (!ModCombat::Cible_Ennemie(*this) || (Action == ActionsPerso::AllerDonner && !Cible_Perso_Tenue())) {
        arreter(true);
        return;
    }
    switch (Action) {
        case ActionsPerso::AllerDonner:
            // A receiver inside its own house is still followed although it is not visible; inside
            // any other building the walk ends.
            if (t.Vivant() && (t.Visible() || t.DansSaMaison)) viser(BoiteDe(t));
            else arreter(false);
            break;
        case ActionsPerso::AttaquerPerso:
            if (t.Vivant() && t.Visible()) {
                viser(BoiteDe(t));
            } else if (t.Vivant()) {
                // The target went inside: the AI turns on the building, a player's character stops.
                if (IA) {
                    // A house bears its owner's number, so the target's own number finds its
                    // house; a visited house is found by IndiceMaison. Castles work the same way
                    // with NumeroFief for its own and IndiceChateau for another.
                    if (t.DansSaMaison) Attaquer_Maison(t.Numero);
                    else if (t.DansUneMaison) Attaquer_Maison(t.IndiceMaison);
                    else if (t.DansSonChateau) Attaquer_Chateau(t.NumeroFief);
                    else if (t.DansUnChateau) Attaquer_Chateau(t.IndiceChateau);
                } else {
                    Arreter();
                }
                NoCommentaire = 15;
            } else {
                arreter(true);
            }
            break;
        case ActionsPerso::AttaquerMaison:
            if (MaisonCible.Visible()) viser(BoiteDe(MaisonCible));
            else arreter(true);
            break;
        case ActionsPerso::AttaquerChateau:
            if (ChateauCible.Visible()) viser(BoiteDe(ChateauCible));
            else arreter(true);
            break;
        default:
            return;  // the other fighting codes keep their destination
    }
    // After a stop the destination is the character's own position, so this call clears
    // EnDeplacement, unless the AI script has already given another destination.
    Orienter_Direction(DirectionX, DirectionY);
}

// ---- Arriving, striking, or one step.

void ClsJeuPerso::Deplacement2(ClsJeuRessources& RessourceCible, ClsJeuPerso& PersoCible, ClsJeuBatiment& MaisonCible,
                               ClsJeuBatiment& ChateauCible, ClsJeuFief& Fief, int16_t& NoCommentaire,
                               ClsJeuCommentaires& Commentaires, ClsJeuParam& Parametres) {
    // The weapon's reach widens the box for attacks only; giving asks for the two boxes to touch.
    const double r = Definir_PorteeAttaque();
    const Boite moi = BoiteDe(*this);
    ClsJeuPerso& t = PersoCible;
    bool arrive = false;
    switch (Action) {
        case ActionsPerso::AllerDonner: {
            const Boite b = BoiteDe(t);
            // The same test as APortee with a reach of 0.
            arrive = b.y + b.h >= moi.y && b.x + b.l >= moi.x && moi.y + moi.h >= b.y && moi.x + moi.l >= b.x;
            break;
        }
        case ActionsPerso::AttaquerPerso: arrive = APortee(moi, BoiteDe(t), r); break;
        case ActionsPerso::AttaquerMaison: arrive = APortee(moi, BoiteDe(MaisonCible), r); break;
        case ActionsPerso::AttaquerChateau: arrive = APortee(moi, BoiteDe(ChateauCible), r); break;
        // The ground has no box to reach: the shot leaves from where the character stands.
        case ActionsPerso::AttaquerTerrain: arrive = true; break;
        default: break;
    }

    // Out of reach, the tick is spent on one step. Returning here also keeps a flying character
    // from changing its frame twice.
    if (!arrive) {
        Avancer(RessourceCible, PersoCible, MaisonCible, ChateauCible, Fief, NoCommentaire, Commentaires, Parametres);
        Changer_Pas();
        return;
    }

    if (Action == ActionsPerso::AllerDonner) {
        // The object goes over only when the receiver has room for it; otherwise the giver keeps it.
        if (ObjetSelectionne >= 0 && !Parametres.Objet_Inseparable(ObjetSelectionne) &&
            t.Objet_Ajouter_Inventaire(ObjetSelectionne, Parametres, true))
            ObjetSelectionne = -1;
        // Runs whether or not the object went over: a receiver with a full inventory does not hold
        // back the rest of the selection.
        Donner_Selection(t);
        if (Parole) t.Definir_Commentaires(Commentaires.Message(46, *this));
        // Ends the order, so that the next tick does not give again.
        Arreter();
    } else if (DureeRechargeAttaque == 0 && Decision_Frappe(t)) {
        // Reached only in range, with the recharge at 0 and Decision_Frappe agreeing. Otherwise
        // the character keeps its order and waits in place.
        Attaquer_Cible(RessourceCible, PersoCible, MaisonCible, ChateauCible, Fief, NoCommentaire, Commentaires,
                       Parametres);
    }
    if (Definir_Volant()) Changer_Pas();
}

// Chooses when a character in range strikes: at once if automatic or forced, otherwise at full
// attack, or earlier when the blow should finish a character.
bool ClsJeuPerso::Decision_Frappe(const ClsJeuPerso& PersoCible) const {
    // A launcher whose projectile is still in flight holds back; only an automatic or forced
    // attack gets past this.
    const bool projectileEnVol = ProjectileEnCours > 0 && LanceProjectile >= 0;
    const double A = Attaque;
    if (AttaqueAutomatique() || ForcerAttaque) return true;
    // Asking for at least 1 stops a character whose maximum attack is 0 from counting as fully
    // charged.
    if (!projectileEnVol && A == Definir_MaxAttaque() && A >= 1) return true;
    // Buildings and the ground are never struck with a partial attack.
    if (Action != ActionsPerso::AttaquerPerso || projectileEnVol) return false;
    // The blow would finish the target.
    const double V = PersoCible.Vie;
    const double D = PersoCible.Defense;
    const bool armesPayantes = (equipes_.size() > 0 && equipes_[0].PerteSiAttaque) ||
                               (equipes_.size() > 1 && equipes_[1].PerteSiAttaque);
    // With defence 10, life 40 and a damage coefficient of 2, the bar is 10 + 20 = 30, and an
    // attack of 30 is enough.
    if (armesPayantes) return D + V / static_cast<double>(ModCombat::Reglages().CoefDegatPerso) <= A;
    // Without such weapons the coefficient is left out and a margin of 1 is added: life 40 and
    // defence 10 ask for an attack above 51.
    return V + D + 1 < A;
}

// Gives the comment number of the first cost that cannot be met, or -1 when all can. Life, energy
// and morale must stay above 0 after paying, whereas magic, money and the resource may be spent to
// the last unit: a cost of 5 refuses a life of 5 but accepts a magic of 5.
int16_t ClsJeuPerso::Cout_Frappe_Manquant() const {
    if (!(Vie > PerteVie)) return 17;
    if (!(Energie > PerteEnergie)) return 18;
    if (!(Magie >= PerteMagie)) return 19;
    if (!(Moral > PerteMoral)) return 20;
    if (!(Definir_Argent() >= PerteArgent)) return 45;
    if (!(Definir_ressources(PerteRessourceIndice) >= PerteRessourceQuantite)) return 34;
    return -1;
}

// The stop comes first, so the attack is not tried again at the next tick. The second slot is
// tested only after the first has been put away, as that may have changed it.
void ClsJeuPerso::Objet_Ranger_Armes(ClsJeuCommentaires&, const ClsJeuParam& Parametres) {
    Arreter();
    if (Objet_Equipes_Actif(0)) Objet_Ranger(0, Parametres);
    if (Objet_Equipes_Actif(1)) Objet_Ranger(1, Parametres);
}

// Strikes once and pays for it, in this order: check the costs, strike or launch, take the costs,
// start the recharge. Callers decide beforehand that the target is in reach and the recharge is
// over.
void ClsJeuPerso::Attaquer_Cible(ClsJeuRessources& RessourceCible, ClsJeuPerso& PersoCible, ClsJeuBatiment& MaisonCible,
                                 ClsJeuBatiment& ChateauCible, ClsJeuFief& Fief, int16_t& NoCommentaire,
                                 ClsJeuCommentaires& Commentaires, ClsJeuParam& Parametres) {
    // Nothing is struck or paid when one cost is missing: the character says why, stops and puts
    // its weapons away, and no recharge starts.
    const int16_t manque = Cout_Frappe_Manquant();
    if (manque >= 0) {
        NoCommentaire = manque;
        Objet_Ranger_Armes(Commentaires, Parametres);
        return;
    }

    auto& etat = ostra::Etat();
    ClsJeuPerso& t = PersoCible;
    if (LanceProjectile >= 0) {
        // The used-object pass makes the projectile; shooting at the ground may go on walking.
        NumeroProjectileLance = LanceProjectile;
        if (Action == ActionsPerso::AttaquerTerrain)
            Avancer(RessourceCible, PersoCible, MaisonCible, ChateauCible, Fief, NoCommentaire, Commentaires,
                    Parametres);
    } else if (BonusSurfaceAttaque < 1) {
        // Below 1 the blow lands on the target alone; from 1 on it goes to a zone.
        switch (Action) {
            case ActionsPerso::AttaquerPerso: ModCombat::Frapper_Perso(*this, t, true); break;
            case ActionsPerso::AttaquerMaison:
                // The house's number is also its owner's, hence the character passed. The last
                // argument is a castle's index, -1 for a house.
                ModCombat::Frapper_Batiment(*this, MaisonCible, &etat.Persos(IndiceMaison), -1);
                break;
            case ActionsPerso::AttaquerChateau:
                // The owner is read only for houses.
                ModCombat::Frapper_Batiment(*this, ChateauCible, &t, IndiceChateau);
                break;
            default: break;  // shooting at the ground without a projectile strikes nothing
        }
    } else {
        switch (Action) {
            case ActionsPerso::AttaquerPerso:
                // The zone is placed by the target's PositionX and PositionY, its corner and not
                // its centre. Only the castle case gives an index as last argument.
                ModCombat::Frapper_Zone(*this, t.PositionX, t.PositionY, BonusSurfaceAttaque, ControleJoueur, -1);
                break;
            case ActionsPerso::AttaquerMaison:
                ModCombat::Frapper_Zone(*this, MaisonCible.PositionX, MaisonCible.PositionY, BonusSurfaceAttaque,
                                     ControleJoueur, -1);
                break;
            case ActionsPerso::AttaquerChateau:
                ModCombat::Frapper_Zone(*this, ChateauCible.PositionX, ChateauCible.PositionY, BonusSurfaceAttaque,
                                     ControleJoueur, IndiceChateau);
                break;
            default: break;
        }
    }

    // What the weapons in hand cost per blow, and the single-use ones spent.
    if (Objet_Equipes_Actif(0)) {
        for (size_t s = 0; s < 2 && s < equipes_.size(); ++s) {
            // The slot is read again after each cost: paying one may change what the character wears.
            if (!equipes_[s].Actif()) continue;
            Definir_Vie(Vie - equipes_[s].PerteVie);
            Definir_Energie(Energie - equipes_[s].PerteEnergie);
            Definir_Magie(Magie - equipes_[s].PerteMagie);
            Definir_Moral(Moral - equipes_[s].PerteMoral);
            // Slots are read through [] and changed only through Ecrire, so a change must not be
            // made on what [] returns.
            if (equipes_[s].UtilisationUnique) equipes_.Ecrire(s).Decharger();
        }
    }
    // A forced attack holds for one blow. When a cost is missing, the early return above leaves it
    // set.
    ForcerAttaque = false;
    // Money and the resource are costs of the character as a whole, taken once per blow and
    // outside the loop over the weapons.
    Definir_Argent(Definir_Argent() - PerteArgent);
    Definir_ressources(PerteRessourceIndice, Definir_ressources(PerteRessourceIndice) - PerteRessourceQuantite);
    // Deplacement2 allows no other blow until this is back at 0.
    DureeRechargeAttaque = DureeRechargeAttaqueMax = DureeRechargeAttaqueObjet;
    // Last, so that the blow has landed and been paid for before the character dies of it.
    if (Kamikaze && Vivant()) Vivant(false);
}

// ---- One movement step.

void ClsJeuPerso::Avancer(ClsJeuRessources&, ClsJeuPerso&, ClsJeuBatiment& MaisonCible, ClsJeuBatiment&, ClsJeuFief&,
                          int16_t&, ClsJeuCommentaires&, ClsJeuParam& Parametres) {
    // Each call while immobilised uses up one unit of the duration and moves nothing. A projectile
    // cannot wait in the air, so it dies.
    if (DureeImmobilisation > 0) {
        DureeImmobilisation -= 1;
        if (Projectile && Vivant()) Vivant(false);
        return;
    }
    // Has to precede the step, which moves by Longueur_Pas.
    Calculer_Longueur_Pas();

    if (Marcher()) {
        // The collision is looked for at the new position, after the step.
        if (Projectile && Vivant()) Impact_Projectile();
        if (Action >= 100) {
            // Walking away from its work: 100 becomes 101 (going back in). Producing (102) also goes back
            // to 101, which the work step turns into 102 again on arrival; the next odd code, 103, is a
            // code no work handles and would leave the character idle for ever.
            if (Action == ActionsPerso::Produire) Action = ActionsPerso::RentrerMaison;
            else if (Action < 200 && Action % 2 == 0) Action = static_cast<int16_t>(Action + 1);
        } else if (Action == ActionsPerso::AllerBatir && !MaisonCible.Visible()) {
            // The house to build disappeared during the walk, so there is nothing left to go to.
            Arreter();
        }
        // Nobody builds while walking; Travailler sets this again at each tick of building.
        MaisonCible.EnConstruction = false;
        return;
    }

    // Arrived or blocked.
    if (Projectile && Vivant()) Vivant(false);
    // At rest, a character on the ground takes 0, which Orienter_Direction never gives, while a
    // flying one keeps 3, one of the four facings.
    Direction = Definir_Volant() ? 3 : 0;
    DirectionX = PositionX;
    DirectionY = PositionY;
    Longueur_PasTemp = 0;
    // Turns the going order into the one for having arrived, which Travailler then carries out.
    // The test below needs the new value.
    Action = ActionsPerso::ApresArrivee(Action);
    // Back home with an object still under way, the making resumes if the house allows it.
    if (Action == ActionsPerso::ChezSoi && EtatFabricationObjet > 0 &&
        PeutConstruire_Objet(IndiceObjet, MaisonCible, Parametres))
        Creer_Objet(IndiceObjet);
}

// Covers the bytes from the start of the object to the end of ressources_, so it depends on the
// order of the members: one declared before ressources_ lengthens the span, one declared after it
// is not fetched. Fetching ahead affects speed alone, not results.
void ClsJeuPerso::Precharger_Fiche() const {
    ostra::Precharger(this, static_cast<size_t>(reinterpret_cast<const char*>(&ressources_ + 1) - reinterpret_cast<const char*>(this)));
}

// Only the two weapon slots, whose PerteSiAttaque is read by Decision_Frappe.
void ClsJeuPerso::Precharger_Armes() const {
    // The written slots lie apart from the record, so they come a step after the slot list.
    for (size_t k = 0; k < 2 && k < equipes_.size(); ++k) ostra::Precharger(&equipes_[k].PerteSiAttaque);
}

// The serial is the number Init renews for each new occupant, which lets an attacker tell whether
// the slot still holds the character it aimed at.
void ClsJeuPerso::Precharger_Cible() const {
    ostra::Precharger(&NumeroEquipe);
    ostra::Precharger(&serie_);
}

void ClsJeuPerso::Precharger_Donnees() const {
    // Every character on foot that has not arrived reads the terrain cell under its feet for its step
    // length, idle ones included. Then only what this character's steps will read: a fighter's weapons, a
    // walker's next waypoints, a worker's skills and pockets; fetching the others' share too would fill
    // the processor's queue of pending fetches with lines nobody reads.
    if (!Definir_Volant()) {
        // The world may not exist yet here, hence the test; Calculer_Longueur_Pas makes none and
        // needs it.
        const auto& monde = ostra::Etat().Monde;
        // Must stay the same point as in Calculer_Longueur_Pas, or another cell is fetched for
        // nothing.
        if (monde) monde->Precharger_Case(PositionX, PositionY + Hauteur - monde->HauteurCase);
    }
    if (EnCombat()) {
        ostra::Precharger(&equipes_, sizeof(equipes_));
        // Which character its target's slot was given for, asked at every step of the attack.
        ostra::Precharger(&serieIndicePerso_);
    }
    if (EnDeplacement) {
        // An empty path has no first element to take the address of.
        if (CheminX.Count() > 0) ostra::Precharger(&*CheminX.begin());
        if (CheminY.Count() > 0) ostra::Precharger(&*CheminY.begin());
        // Travailler returns at once while a character moves, so a walker needs none of the work
        // data below.
        return;
    }
    if (EnCombat() || Action == ActionsPerso::Inactif) return;
    if (!ressources_.competences.empty()) ostra::Precharger(ressources_.competences.data());
    if (!ressources_.coefRace.empty()) ostra::Precharger(ressources_.coefRace.data());
    if (!ressourcesPortees_.empty()) ostra::Precharger(ressourcesPortees_.data());
}

// Longueur_Pas is the step of this tick and Longueur_PasTemp the ramp kept between ticks. With a
// bonus of 8, vitality 0.625 and terrain 0.5, the step is floor(5) = 5, then floor(2.5) = 2; from
// rest with an acceleration of 1 the character moves 1, then 2.
void ClsJeuPerso::Calculer_Longueur_Pas() {
    if (!Vivant()) {
        // The dead have a vitality of 0, so their speed is a fixed one, without terrain or
        // acceleration.
        Longueur_Pas = Definir_VitesseDeplacementFantome();
        return;
    }
    double pas = std::floor(static_cast<double>(BonusDeplacement) * Vitalite);
    if (!Definir_Volant()) {
        const auto& monde = *ostra::Etat().Monde;
        // The terrain is read one cell height above the bottom of the character: at y 100, 48
        // high, with cells of 32, that is y 116.
        const float c = monde.CoefVitesse(*this, PositionX, PositionY + Hauteur - monde.HauteurCase);
        pas = std::floor(pas * static_cast<double>(c));
    }
    Longueur_Pas = ostra::VersEntier32(pas);
    // Rounding down may give 0 on bad terrain or at low vitality; the character still creeps by 1.
    // Only a bonus of 0 holds it in place.
    if (Longueur_Pas <= 0 && BonusDeplacement != 0) Longueur_Pas = 1;
    else if (Longueur_Pas > LongueurPasMax) Longueur_Pas = LongueurPasMax;

    // Added in 64 bits, then brought back to 32, so that a large acceleration cannot overflow.
    Longueur_PasTemp = ostra::Borner32(int64_t{Longueur_PasTemp} + Acceleration);
    // The ramp is cut to the step the ground allows, so slow terrain brakes at once and the
    // character has to accelerate again on leaving it.
    if (Longueur_PasTemp > Longueur_Pas) Longueur_PasTemp = Longueur_Pas;
    Longueur_Pas = Longueur_PasTemp;
}

// Gives a character already on its way its full step at once, skipping the ramp; one that neither
// moves nor fights is left as it is.
void ClsJeuPerso::Reprendre_Allure() {
    Calculer_Vitalite();
    if (!Vivant()) {
        Longueur_Pas = Definir_VitesseDeplacementFantome();
        return;
    }
    if (!EnDeplacement && !EnCombat()) return;
    // Past the acceleration: the step is the full one.
    Longueur_PasTemp = LongueurPasMax;
    Calculer_Longueur_Pas();
}

// Facings are 1 for smaller y, 2 for larger x, 3 for larger y and 4 for smaller x. With a step of
// 8 the dead zone is 4 each way: an offset of (10, -6) faces 2, (3, -6) faces 1, and (4, 4) counts
// as arrived.
void ClsJeuPerso::Orienter_Direction(int32_t OrientationX, int32_t OrientationY) {
    const double h = Longueur_Pas / 2.0;
    const double dx = static_cast<double>(OrientationX) - PositionX;
    const double dy = static_cast<double>(OrientationY) - PositionY;
    const bool dansH = !(dx < -h) && !(dx > h);
    // Called only once dx is known to be outside the dead zone, so whatever is not left is right.
    const auto horizontal = [&] { return static_cast<int16_t>(dx < -h ? 4 : 2); };
    if (dy < -h) {
        // The longer axis wins, and a tie goes to the horizontal one. Inside the horizontal dead
        // zone the vertical facing is kept.
        Direction = (std::abs(dx) < std::abs(dy) || dansH) ? int16_t{1} : horizontal();
    } else if (dy > h) {
        Direction = (std::abs(dx) < std::abs(dy) || dansH) ? int16_t{3} : horizontal();
    } else if (!dansH) {
        Direction = horizontal();
    } else {
        EnDeplacement = false;  // already there: the facing stays
        return;
    }
    EnDeplacement = true;
}

// One straight step towards the destination; true means the character is still on its way. With an
// offset of (30, 40) the distance is 50, and a step of 10 moves it by (6, 8).
bool ClsJeuPerso::Marcher2() {
    if (!EnDeplacement) return false;
    const double dx = static_cast<double>(DirectionX) - PositionX;
    const double dy = static_cast<double>(DirectionY) - PositionY;
    const double d = std::sqrt(dx * dx + dy * dy);
    // A step longer than the distance lands on the destination instead of passing it, and d == 0
    // guards the divisions below. A step exactly as long as the distance also lands there but
    // still returns true, and the next call ends the walk.
    if (Longueur_Pas > d || d == 0) {
        PositionX = DirectionX;
        PositionY = DirectionY;
        EnDeplacement = false;
    } else {
        PositionX = ostra::VersEntier32(Longueur_Pas * dx / d + PositionX);
        PositionY = ostra::VersEntier32(Longueur_Pas * dy / d + PositionY);
        // A character that takes a step is shown again.
        Visible(true);
    }
    return EnDeplacement;
}

// The frames go 0, 1, 2, 3 and round again. Flying characters beat their wings even in place; the
// others change frame only while moving.
void ClsJeuPerso::Changer_Pas() {
    if (!Definir_Volant() && !EnDeplacement) return;
    NumeroPas = static_cast<int16_t>(NumeroPas >= 3 ? 0 : NumeroPas + 1);
}

// ---- The projectile's impact.

void ClsJeuPerso::Impact_Projectile() {
    auto& etat = ostra::Etat();
    // The answer is the kind of thing touched, 9 for a character, 10 for a house and 11 for a
    // castle, and its index is left in the shared IndiceObjetTrouve.
    const int16_t touche = ostra::Etat().LiensIA->Detecter_Collision(Numero, PositionX, PositionY, Largeur, Hauteur, true);
    const bool attendu = (touche == 9 && ProjectileCible == 0) || (touche == 10 && ProjectileCible == 1) ||
                         (touche == 11 && ProjectileCible == 2);
    // A projectile passes through the kinds it was not aimed at.
    if (!attendu) return;
    const int32_t h = etat.IndiceObjetTrouve;
    if (BonusSurfaceAttaque <= 0) {
        if (touche == 9) ModCombat::Frapper_Perso(*this, etat.Persos(h), true);
        else if (touche == 10) ModCombat::Frapper_Batiment(*this, etat.Maisons(h), &etat.Persos(h), -1);
        else ModCombat::Frapper_Batiment(*this, etat.Chateaux(h), nullptr, h);  // no owner is read for a castle
    } else {
        const Boite b = touche == 9    ? BoiteDe(etat.Persos(h))
                        : touche == 10 ? BoiteDe(etat.Maisons(h))
                                       : BoiteDe(etat.Chateaux(h));
        ModCombat::Frapper_Zone(*this, b.x, b.y, BonusSurfaceAttaque, ControleJoueur, touche == 11 ? h : -1);
    }
    // A projectile whose thrower can still pay flies on through the characters it hits.
    const bool continue_ = touche == 9 && etat.Persos.Contient(NumeroChef) && etat.Persos(NumeroChef).Attaque != 0 &&
                           !Kamikaze;
    // It also ends on a house or a castle, when it is a kamikaze, or when its thrower is gone or
    // has no attack left. Contient is asked first because NumeroChef is -1 for a character without
    // a chief.
    if (!continue_ && Vivant()) Vivant(false);
}

// ---- The work of the current action.

void ClsJeuPerso::Travailler(ClsJeuRessources& RessourceCible, ClsJeuPerso&, ClsJeuBatiment& MaisonCible,
                             ClsJeuBatiment& ChateauCible, ClsJeuFief& Fief, int16_t& NoCommentaire,
                             ClsJeuCommentaires&, ClsJeuParam& Parametres) {
    // Work begins only on arrival; until then the action is just where the character is going.
    if (EnDeplacement) return;
    auto& etat = ostra::Etat();
    ClsJeuBatiment& sonChateau = etat.Chateaux(NumeroFief);
    // Clears the shelter flags of buildings that have fallen, and never sets one. The character's
    // own house is not covered here: DansSaMaison is handled by the actions that concern it.
    const auto abri = [&] {
        if (!sonChateau.Visible()) DansSonChateau = false;
        if (!ChateauCible.Visible()) DansUnChateau = false;
        if (!(MaisonCible.Visible() && MaisonCible.Construit)) DansUneMaison = false;
    };

    // The dead may still enter buildings, but do not harvest, build, make or trade.
    if (!Vivant()) {
        switch (Action) {
            case ActionsPerso::ChezSoi:
            case ActionsPerso::RentrerMaison:
            case ActionsPerso::Produire:
                // Set before Arreter, which reads it to choose between being at home and being
                // idle.
                DansSaMaison = MaisonCible.Visible();
                Arreter();
                break;
            case ActionsPerso::VisiterMaison:
                DansUneMaison = MaisonCible.Visible() && MaisonCible.Construit;
                Arreter();
                break;
            case ActionsPerso::RentrerChateau:
                DansSonChateau = sonChateau.Visible();
                IndiceChateau = NumeroFief;
                // Assigned directly, so the AI script is not run as Arreter would do.
                Action = ActionsPerso::Inactif;
                break;
            case ActionsPerso::Inactif: abri(); break;
            default: break;
        }
        return;
    }

    switch (Action) {
        case ActionsPerso::Inactif:
            RessourceCourante = -1;
            abri();
            break;
        case ActionsPerso::Recolter:
            RessourceCourante = RessourceCible.TypeRessource;
            // A harvest is worked for the character's own house, the one bearing its number,
            // whatever MaisonCible is.
            Recolter_Ressources(RessourceCourante, etat.Maisons(Numero), NoCommentaire, Parametres);
            DansUneMaison = false;
            break;
        case ActionsPerso::Batir:
            if (MaisonCible.Visible()) {
                RessourceCourante = -1;
                // Renewed at each tick of work, since Avancer clears it as soon as a builder
                // walks.
                MaisonCible.EnConstruction = true;
                Batir_Maison(Fief, sonChateau, MaisonCible, Parametres);
            } else {
                Arreter();
            }
            break;
        case ActionsPerso::ChezSoi:
            if (MaisonCible.Visible()) {
                DansSaMaison = true;
                RessourceCourante = -1;
            } else {
                DansSaMaison = false;
            }
            break;
        case ActionsPerso::RentrerMaison:
        case ActionsPerso::Produire:
        case ActionsPerso::PreparerService:
            if (MaisonCible.Visible()) {
                DansSaMaison = true;
                RessourceCourante = Parametres.Batiment_RessourceFabrique(MaisonCible.TypeBatiment);
                // A negative resource means that the building produces none: it either offers a
                // service to prepare or leaves the character nothing to do.
                if (RessourceCourante < 0) {
                    if (Parametres.Batiment_Service(MaisonCible.TypeBatiment) > 0)
                        Preparer_Service(MaisonCible, NoCommentaire, Parametres);
                    else
                        Arreter();
                } else {
                    // The character may have come in as RentrerMaison; from here on it is
                    // producing.
                    Action = ActionsPerso::Produire;
                    Recolter_Ressources(RessourceCourante, MaisonCible, NoCommentaire, Parametres);
                }
            } else {
                DansSaMaison = false;
                Arreter();
            }
            break;
        case ActionsPerso::VisiterMaison:
            // Visiting asks for a finished house, not only a visible one. The flag outlasts the
            // stop that follows.
            DansUneMaison = MaisonCible.Visible() && MaisonCible.Construit;
            Arreter();
            break;
        case ActionsPerso::RentrerChateau:
            DansSonChateau = sonChateau.Visible();
            IndiceChateau = NumeroFief;
            Action = ActionsPerso::Inactif;
            break;
        case ActionsPerso::AllerChateau:
            DansUnChateau = ChateauCible.Visible();
            Action = ActionsPerso::Inactif;
            break;
        case ActionsPerso::AllerTresor:
            ostra::Etat().LiensCarte->Prendre_Tresor(IndiceTresor, *this);
            DansSaMaison = false;
            Arreter();
            break;
        case ActionsPerso::AllerVendreChateau:
            // The same order serves its own castle and another's, so the flag raised depends on
            // whose it is.
            if (IndiceChateau == NumeroFief) DansSonChateau = ChateauCible.Visible();
            else DansUnChateau = ChateauCible.Visible();
            // Sold only inside: a castle that fell during the walk buys nothing.
            if (ChateauCible.Visible()) etat.Fiefs(IndiceChateau).Vendre_ObjetsSelectionnees(*this, Parametres);
            Action = ActionsPerso::Inactif;
            break;
        case ActionsPerso::AllerVendreMarche:
            if (IndiceMaison == Numero) DansSaMaison = MaisonCible.Visible();
            else DansUneMaison = MaisonCible.Visible();
            // The sale goes to the fief of the house's owner, found through the character who
            // bears the house's number.
            if (MaisonCible.Visible())
                etat.Fiefs(etat.Persos(IndiceMaison).NumeroFief).Vendre_ObjetsSelectionnees(*this, Parametres);
            Action = ActionsPerso::Inactif;
            break;
        case ActionsPerso::FabriquerObjet:
            if (MaisonCible.Visible()) {
                Fabriquer_Objet(Parametres, etat.Maisons(Numero), NoCommentaire);
            } else {
                DansSaMaison = false;
                Arreter();
            }
            break;
        default:
            // Walking and fighting orders end up here: they have no work, and only the current
            // resource is dropped.
            RessourceCourante = -1;
            break;
    }
}
