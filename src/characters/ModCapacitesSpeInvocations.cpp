// Summoned creatures and projectiles: a slot for each newcomer, its race and allegiance, its leader's
// strength for a projectile, its appearance, and its place and first order.
#include <cmath>
#include <stdexcept>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensCarte.h"
#include "characters/ModCapacitesSpe.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/LiensIA.h"
#include "engine/state/ApparencesPersos.h"
#include "world/state/ClsJeuBatiment.h"
#include "characters/LiensEscouade.h"
#include "characters/ClsJeuCommentaires.h"

namespace {

// The centre of a building, as a projectile aims at it.
void Centre(const ClsJeuBatiment& b, double& x, double& y) {
    // Dividing by 2.0 keeps the half pixel of an odd width; only the ordinate is rounded.
    x = b.Largeur / 2.0 + b.PositionX;
    y = ostra::Arrondir(b.Hauteur / 2.0 + b.PositionY);
}

}  // namespace

namespace ModCapacitesSpe {

void Decalage_Invocation(int32_t i, int32_t Largeur, int32_t Hauteur, int32_t& X, int32_t& Y) {
    // Creatures 0 to 7 make ring 1, 8 to 15 ring 2. Creature 10 around a 32 × 48 leader is on ring
    // 2 with i % 8 = 2, so it stands at (0, 96). The 64-bit r widens both products, so large sizes
    // do not overflow before they are narrowed at the end.
    const int64_t r = i / 8 + 1;
    const int64_t w = r * Largeur, h = r * Hauteur;
    int64_t x = 0, y = 0;
    switch (i % 8) {
        case 0: x = w; break;
        case 1: x = -w; break;
        case 2: y = h; break;
        case 3: y = -h; break;
        case 4: x = -w; y = -h; break;
        case 5: x = w; y = -h; break;
        case 6: x = -w; y = h; break;
        default: x = w; y = h; break;
    }
    X = ostra::Borner32(x);
    Y = ostra::Borner32(y);
}

void Faire_Place_Invocation(int32_t Chef, int16_t Race, int16_t Cap) {
    // Zero or less means no limit; the projectile launches pass 0 and so kill nothing here.
    if (Cap <= 0) return;
    auto& persos = ostra::Etat().Persos;
    // Only the living count: a dead creature already left its place.
    int32_t compte = 0;
    for (int32_t j = 0; j <= persos.Dernier(); ++j) {
        ClsJeuPerso& c = persos(j);
        if (c.NumeroChef != Chef || c.Race != Race || !c.Vivant()) continue;
        // One death per call at most. With Cap 3 and living creatures at 4, 7, 9 and 12, number 9
        // dies and the scan stops, leaving three.
        if (++compte >= Cap) {
            c.Vivant(false);
            return;
        }
    }
}

}  // namespace ModCapacitesSpe

// Each turn of the loop completes one newcomer: room under the cap, a slot, race and allegiance,
// strength, gauges, appearance, then place and first order. Later steps read what earlier ones
// set, such as the size used to centre a projectile, so their order matters.
int32_t ModCapacitesSpe::Creer_Invocations(int16_t Race, int32_t Nombre, int32_t Chef, int16_t Effet, bool Projectile,
                                           int16_t Cap, const std::string& FichierIA) {
    if (Nombre < 0) return 0;
    auto& e = ostra::Etat();
    if (e.Parametres == nullptr) throw std::logic_error("Creer_Invocations: the rules are not loaded");
    ClsJeuParam& P = *e.Parametres;
    ClsJeuPerso& chef = e.Persos(Chef);
    const int32_t n = Nombre == 0 ? 1 : Nombre;
    int32_t resultat = 0;
    // The target of a volley, taken for the first projectile and kept for the others.
    double cibleX = 0, cibleY = 0, distance = 1;

    for (int32_t i = 0; i < n; ++i) {
        // Done before the slot search, so that a creature killed here can give its slot to the
        // newcomer at once.
        Faire_Place_Invocation(Chef, Race, Cap);

        // A dead creature's slot whose house is gone is taken again; the leader's own slot never is.
        int32_t j = -1;
        // The lowest free index wins. Taking the leader's slot would reset the very character
        // whose fief, position and orders are read below.
        for (int32_t k = 0; k <= e.Persos.Dernier(); ++k) {
            const ClsJeuPerso& c = e.Persos(k);
            if (k != Chef && !c.Vivant() && c.Invocation() && !(e.Maisons.Contient(k) && e.Maisons(k).Visible())) {
                j = k;
                break;
            }
        }
        if (j >= 0) {
            // The slot starts afresh: what its last creature still carries goes on first.
            ModCombat::Rendre_Biens_Invocation(e.Persos(j));
            e.Persos(j).Init(j, P);
        } else {
            // Player 0 skips the confrontation branch of Ajouter_Perso, so no random place is
            // drawn and no fief is made. The slot comes back already initialised.
            j = Ajouter_Perso(0);
        }
        ClsJeuPerso& C = e.Persos(j);

        // The team decides who counts as an ally in area effects, and the fief who pays a tax
        // collector, so both must be the leader's.
        C.NumeroFief = chef.NumeroFief;
        C.NumeroEquipe = chef.NumeroEquipe;
        C.Projectile = Projectile;
        C.Changer_Race_Personnage(Race, P, false);
        C.IA = !Projectile;

        if (!FichierIA.empty()) {
            C.ChoisirIA = true;
            C.FichierIA = FichierIA;
            if (e.PlansIA == nullptr) throw std::logic_error("Creer_Invocations: the AI plans are not loaded");
            // The plan is looked up by file name, then the AI record at this index is reset, since
            // a reused slot may still have its previous creature's.
            C.NumeroIA = e.LiensIA->Chercher_IA(C.FichierIA);
            e.LiensIA->Initialiser_IA_Perso(j);
        } else {
            C.ChoisirIA = false;
        }
        C.IA_Ordre = 0;
        // Faire_Place_Invocation counts by this link together with the race, so the newcomer
        // counts against the cap from the next turn on.
        C.NumeroChef = Chef;

        if (Projectile) {
            // A projectile strikes for its leader, so it takes over the leader's maximum attack,
            // the level of special skill 1 and the level of each object skill that the leader's
            // attack effects rely on. Effects are numbered from 1, and two sharing a skill just
            // copy the same level twice.
            C.Definir_MaxAttaque(chef.Definir_MaxAttaque());
            C.Definir_Carac_CompetenceSpeciales(1, chef.Definir_Niveau_CompetenceSpeciales(1));
            for (int16_t k = 1; k <= chef.Definir_NombreAttaqueCauseEffet(); ++k) {
                const int16_t competence = P.Objet_Competence(chef.Definir_AttaqueCauseEffet(k));
                C.Definir_Carac_CompetenceObjets(competence, chef.Definir_Niveau_CompetenceObjets(competence));
            }
        }

        C.Actualiser_Bonus();
        C.Vivant(true);
        // The gauges are filled from the maxima as they stand after Actualiser_Bonus; moving these
        // lines above it would read them too early.
        C.Energie = C.Definir_MaxEnergie();
        C.Magie = C.Definir_MaxMagie();
        C.Moral = C.Definir_MaxMoral();

        auto& apparences = *e.AffApparences;
        if (C.ChoisirApparence) {
            // A file already named is kept; otherwise one is drawn from the path for the
            // creature's race and sex, and its name stays with the character.
            if (C.FichierApparence.empty())
                C.FichierApparence = apparences.Tirer_Apparence_Au_Hasard(P.Race_CheminApparence(C.Race, C.Feminin), P,
                                                                          P.Race_CheminAbsolu(C.Race));
            C.ApparenceChoisie = apparences.Charger_Hero(C.FichierApparence, C.Feminin);
            C.Apparence = C.ApparenceChoisie;
        } else {
            apparences.Tirer_Apparence_Au_Hasard(C, P);
            apparences.Definir_Indices(C);
        }

        if (Projectile) {
            // Gerer_Capacites_Speciales holds back the next volley until this count is 0 again; a
            // volley of three adds 3.
            chef.ProjectileEnCours = ostra::Borner16(int64_t{chef.ProjectileEnCours} + 1);
            // Centred on the leader: 64 pixels wide at 100, with a projectile 16 wide, gives 32 +
            // 100 − 8 = 124.
            C.PositionX = ostra::VersEntier32(chef.Largeur / 2.0 + chef.PositionX - C.Largeur / 2.0);
            C.PositionY = ostra::VersEntier32(chef.Hauteur / 2.0 + chef.PositionY - C.Hauteur / 2.0);
            // 0 stands for a character, 1 for a house, 2 for a castle; under another action the
            // leader's own value is passed on.
            switch (chef.Action) {
                case ActionsPerso::AttaquerPerso: C.ProjectileCible = 0; break;
                case ActionsPerso::AttaquerMaison: C.ProjectileCible = 1; break;
                case ActionsPerso::AttaquerChateau: C.ProjectileCible = 2; break;
                default: C.ProjectileCible = chef.ProjectileCible; break;
            }
            if (i == 0) {
                switch (chef.Action) {
                    case ActionsPerso::AttaquerPerso: {
                        const ClsJeuPerso& cible = e.Persos(chef.IndicePerso);
                        cibleX = cible.Largeur / 2.0 + cible.PositionX;
                        cibleY = ostra::Arrondir(cible.Hauteur / 2.0 + cible.PositionY);
                        break;
                    }
                    case ActionsPerso::AttaquerMaison: Centre(e.Maisons(chef.IndiceMaison), cibleX, cibleY); break;
                    case ActionsPerso::AttaquerChateau: Centre(e.Chateaux(chef.IndiceChateau), cibleX, cibleY); break;
                    // Without an attack under way, the volley aims at the leader's target point
                    // and the leader's action becomes a move.
                    default:
                        cibleX = chef.CibleX;
                        cibleY = chef.CibleY;
                        chef.Action = ActionsPerso::AllerA;
                        break;
                }
                distance = ostra::Arrondir(std::hypot(cibleX - C.PositionX, cibleY - C.PositionY));
                // The distance divides the range just below, so a target on the spot must not
                // leave it at 0.
                if (distance == 0) distance = 1;
            }
            // Twice the leader's range towards the target; the others of a volley fan out along the diagonal.
            const double facteur = 2 * chef.Definir_PorteeAttaque() / distance;
            // Offsets are 0, −32, 64, −96, 128 and so on, added to both coordinates. For the
            // factor, a range of 200 and a target 100 pixels away give 4, so the goal lies 400
            // pixels out, beyond the target.
            const double o = i == 0 ? 0.0 : (i % 2 == 0 ? 32.0 * i : -32.0 * i);
            C.Aller_A(ostra::VersEntier32(C.PositionX + (cibleX - C.PositionX) * facteur + o),
                      ostra::VersEntier32(C.PositionY + (cibleY - C.PositionY) * facteur + o), false);
        } else {
            int32_t dx = 0, dy = 0;
            // The offset depends on the rank within this summon, so another summon starts again at
            // ring 1. It is also kept on the creature as its offset from the leader.
            Decalage_Invocation(i, chef.Largeur, chef.Hauteur, dx, dy);
            C.ChefDecalageX = dx;
            C.ChefDecalageY = dy;
            C.PositionX = ostra::Borner32(int64_t{chef.PositionX} + dx);
            C.PositionY = ostra::Borner32(int64_t{chef.PositionY} + dy);
            // The newcomer joins the attack its leader is making; otherwise it heads for the
            // leader's destination shifted by its own offset, so that the group does not converge
            // on one point.
            switch (chef.Action) {
                case ActionsPerso::AttaquerPerso: C.Attaquer_Perso(chef.IndicePerso); break;
                case ActionsPerso::AttaquerMaison: C.Attaquer_Maison(chef.IndiceMaison); break;
                case ActionsPerso::AttaquerChateau: C.Attaquer_Chateau(chef.IndiceChateau); break;
                default:
                    C.Aller_A(ostra::Borner32(int64_t{chef.DirectionX} + dx), ostra::Borner32(int64_t{chef.DirectionY} + dy),
                              false);
                    break;
            }
            // A negative effect number shows nothing.
            if (Effet >= 0) ostra::Etat().LiensCarte->Ajouter_Effet(Effet, C.PositionX, C.PositionY, C.Largeur, C.Hauteur, P, false);
            if (e.Commentaires == nullptr) throw std::logic_error("Creer_Invocations: the comments are not loaded");
            C.Definir_Commentaires(e.Commentaires->Message(33, C));
        }
        resultat = j;
    }
    // Called once, after the last creature has its leader and place, so that the formation covers
    // the whole group; projectiles keep their own course.
    if (!Projectile) e.LiensEscouade->Placer_Formation(Chef, false, false);
    return resultat;
}
