#pragma once
// One character of the world: a player's character, a character or monster driven by the AI, a
// summoned creature or a projectile in flight. Characters live in the game state's Persos array; a
// character's index there is its number, and house i and effect slots i belong to character i.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Reserve.h"
#include "base/Tableaux.h"
#include "characters/ActionsPerso.h"
#include "characters/ClsJeuEffetTemp.h"
#include "characters/ClsJeuObjet.h"
#include "characters/ClsJeuPersoChamps.h"
#include "characters/EmplacementsObjets.h"

class ClsJeuBatiment;
class ClsJeuCommentaires;
class ClsJeuFief;
class ClsJeuIA3;
class ClsJeuMonde;
class ClsJeuParam;
class ClsJeuRessources;
class ClsJeuTresors;

// The record starts on a cache line, and its fields come by use (ClsJeuPersoChamps.h): first what the
// tick's character pass reads or writes for every character, then the path that a walking character
// follows, then what the pass reads for a character that walks, fights or works, then what a gatherer
// or producer reads at each step, then what the slow pass reads. A game of a few thousand characters
// then keeps the passes' share of every record in the processor's cache, where the whole records (over
// two kilobytes each) would not fit. Only the declaration order changes: the files and the messages
// name the fields.
class alignas(64) ClsJeuPerso {
public:
    // Made side by side with the others of its kind (base/Reserve.h).
    OSTRA_RESERVE(ClsJeuPerso, 32)

#define OSTRA_DECLARER_CHAMP(nom, type) type nom{};
    OSTRA_CHAMPS_PERSO_TICK(OSTRA_DECLARER_CHAMP)

private:
    // Effective values of the last refresh.
    int16_t porteeEffective_ = 0;
    int16_t armureEffective_ = 0;
    bool volantEffectif_ = false;
    bool attaqueAutomatique_ = false;
    int16_t berserk_ = 0;

    // Path planner state: the destination the path was planned for and whether it was planned to its
    // end. A walking character's step reads them, both waypoint lists' bounds (the lists' first and
    // last element addresses) and writes its walking frame, which all share one cache line this way;
    // the search's working state comes after the lists.
    int32_t destinationCheminX_ = 0;
    int32_t destinationCheminY_ = 0;
    bool cheminComplet_ = false;

public:
    OSTRA_CHAMPS_PERSO_PAS(OSTRA_DECLARER_CHAMP)
    // Waypoints of its path, in the pooled areas rather than on the general heap: a walking
    // character's step reads its next waypoint, and thousands of small lists scattered over the heap's
    // pages would cost the processor an address look-up for each.
    ostra::CollectionValeurs<int32_t, ostra::AllocateurMoyen<int32_t>> CheminX{"CheminX"};
    ostra::CollectionValeurs<int32_t, ostra::AllocateurMoyen<int32_t>> CheminY{"CheminY"};

private:
    // The working point of the search and of the smoothing walk.
    int32_t pointCheminX_ = 0;
    int32_t pointCheminY_ = 0;
    int32_t toursRecherche_ = 0;
    bool rechercheAboutie_ = false;
    // The path is a player's chase planned to its end (Chasse_Joueur), kept while the target stays near.
    bool chasseEntiere_ = false;

public:
    OSTRA_CHAMPS_PERSO_TICK_ACTION(OSTRA_DECLARER_CHAMP)

private:
    int32_t bonusMaxRessources_ = 0;
    // Resources carried, by type.
    std::vector<double, ostra::AllocateurMoyen<double>> ressourcesPortees_;

    // A family of skills: per skill its values and its experience, side by side, so that a step that
    // gathers or works reads one skill's values in one place (one cache line); the race coefficients
    // apart, since the race may give them another count.
    struct Competence {
        int32_t carac = 0;
        int32_t niveau = 0;
        int32_t effectif = 0;
        double exp = 0;
        double expNiv = 0;
        double expNivPlus = 0;
    };
    struct Famille {
        std::vector<Competence, ostra::AllocateurMoyen<Competence>> competences;
        std::vector<float, ostra::AllocateurMoyen<float>> coefRace;
        void Dimensionner(int32_t nombre, int32_t depart, double seuil);
        int16_t Nombre() const { return static_cast<int16_t>(competences.size()); }
    };
    Famille ressources_;

public:
    OSTRA_CHAMPS_PERSO_LENT(OSTRA_DECLARER_CHAMP)

private:
    bool generationActive_ = false;
    std::vector<ClsJeuEffetTemp> effetsTemp_;
    std::vector<ClsJeuEffetTemp> effetsRecharge_;

public:
    OSTRA_CHAMPS_PERSO_RESTE(OSTRA_DECLARER_CHAMP)
    // Object types whose effects its blows cause (race and equipment).
    ostra::CollectionValeurs<int16_t> BonusAttaqueCauseEffet{"BonusAttaqueCauseEffet"};
    // Holder of its AI script text.
    std::shared_ptr<ClsJeuIA3> JeuIA3;
#undef OSTRA_DECLARER_CHAMP

    // Gives the character its number and the defaults of a new character of race 0.
    void Init(int32_t Indice, ClsJeuParam& Parametres);
    // Resets the six characteristics, their experience and levels to the initial rules, each current
    // value keeping its share of the maximum.
    void Init_Carac(ClsJeuParam& Parametres);

    // ---- Race, appearance, attitude and formation.
    // Takes the nature of race Index; SansEquipement skips the race's starting goods. A character holds
    // one race's starting equipment: the objects an earlier race change gave it (race 0's at its
    // creation, the race drawn for its slot) are taken back, where it still holds them, before the new
    // race's are given; the carried resources it raised to that race's starting amounts likewise.
    void Changer_Race_Personnage(int16_t Index, ClsJeuParam& Parametres, bool SansEquipement = false);
    // What the character's Race gives it that neither the world file nor the network's messages hold:
    // its resistances, the kind and the effect of its blows, whether it can move, its full restoration
    // at revival, its protective and selfish traits, its locked looks and its count of appearance
    // layers. The one place they are set: by the race change (a creation, a summoning, a character
    // file), by the world file's reader once the record's race is read, and so on a network client
    // through the race change its race message makes. It gives nothing else: no goods, no new sex or
    // name, no change of life (what a race change does to a living character stays in
    // Changer_Race_Personnage), and it leaves every field a record holds as it is.
    void Regles_De_Race(const ClsJeuParam& Parametres);
    // Takes back what the last race change gave, where the character still holds it: its starting
    // objects, and what it raised each carried resource by. Whether any object was taken back.
    bool Retirer_Equipement_Depart();
    // Objects read from stored state are the character's own: no later race change takes them back.
    void Oublier_Equipement_Depart() {
        equipementDepart_.clear();
        ressourcesDepart_.clear();
    }
    // What a character read from a world file holds of its starting goods, the file keeping no record
    // of them: nothing, its belongings being its own; a summoned creature (led by another) holds its
    // race's kit, as it did when summoned: the race's starting objects counted by type where it still
    // holds them, and its carried resources up to the race's starting amounts.
    void Reprendre_Equipement_Depart(const ClsJeuParam& Parametres);
    // Sets carried resource Index to an amount a start gives on purpose (a new world's preset, a
    // scenario's line, a battle's full load): the whole amount is the start's, none of it the race's
    // starting goods, and no later race change takes any of it back.
    void Poser_Ressource_Depart(int32_t Index, double Valeur);
    // Gives the race's free talent objects, then uses the objects used automatically.
    void Changer_Race_Personnage_Equipement(ClsJeuParam& Parametres);
    void Objets_Utilisation_Automatique(ClsJeuParam& Parametres);
    void Changer_Attitude() { Attitude = static_cast<int16_t>(Attitude + 1 > 4 ? 0 : Attitude + 1); }
    void Changer_Formation() { Formation = static_cast<int16_t>(Formation + 1 > 4 ? 0 : Formation + 1); }
    // Writing sets the race flag, effective at the next refresh.
    void Definir_Volant(bool Valeur) { Volant = Valeur; }
    int16_t Nombre_ApparenceBase() const { return static_cast<int16_t>(apparencesBase_.size()); }
    void Nombre_ApparenceBase(int16_t Valeur);
    int16_t Definir_ApparenceBase(int16_t i) const;
    void Definir_ApparenceBase(int16_t i, int16_t Valeur);
    bool Definir_ApparenceBaseAfficher(int16_t i) const;
    void Definir_ApparenceBaseAfficher(int16_t i, bool Valeur);
    std::string Definir_FichierApparenceBase(int16_t i) const;
    void Definir_FichierApparenceBase(int16_t i, const std::string& Valeur);
    int16_t Nombre_ApparenceObjet() const { return static_cast<int16_t>(apparencesObjets_.size()); }
    void Nombre_ApparenceObjet(int16_t Valeur);
    // Layer i from 1; writing appends a layer whatever i.
    int16_t Definir_ApparenceObjet(int16_t i) const;
    void Definir_ApparenceObjet(int16_t i, int16_t Valeur);
    // Mount offsets and front flags by direction d (0 to 4); a direction outside reads 0 and writes
    // nothing.
    int16_t Definir_ApparenceDecalageX(int16_t d) const;
    void Definir_ApparenceDecalageX(int16_t d, int16_t Valeur);
    int16_t Definir_ApparenceDecalageYFixe(int16_t d) const;
    void Definir_ApparenceDecalageYFixe(int16_t d, int16_t Valeur);
    // One pixel up while the walking frame is 1, so that a rider bobs with the step.
    int16_t Definir_ApparenceDecalageY(int16_t d) const;
    bool Definir_ApparenceAvantPlan(int16_t d) const;
    void Definir_ApparenceAvantPlan(int16_t d, bool Valeur);
    int16_t Effet_Attaque() const;
    int16_t Definir_NombreAttaqueCauseEffet() const { return static_cast<int16_t>(BonusAttaqueCauseEffet.Count()); }
    int16_t Definir_AttaqueCauseEffet(int16_t Index) const;
    int16_t Definir_AttaqueResistance() const { return BonusAttaqueResistance; }
    bool RestaurationComplete() const { return restaurationComplete_; }

    // ---- Orders.
    // Stops: destination := position, action 0 (100 at home); an AI character decides again at once.
    void Arreter();
    // True: the character turns on everybody (a team of its own, Equipe_Seul) and stops, out of any
    // castle and of anyone else's house, where its new enemies could not reach it; false: it takes
    // back its fief's team. Its whole squad (Suit) follows: its soldiers stop (and on turning leave
    // those buildings too), its projectiles fly on.
    void Attaquer_Allies(bool Valeur);
    // The team of its own of character Numero turned on everybody: −Numero, as saves and peers hold it,
    // and for character 0, whose −0 is a team a fief may have, the lowest team, which no −Numero is.
    static int32_t Equipe_Seul(int32_t Numero);
    // Whether Chef is this character's leader, its leader's leader, and so on up the chain: Chef's
    // squad is its soldiers and summoned creatures, theirs, and the projectiles any of them has in
    // flight. A loop of leaders ends the walk.
    bool Suit(int32_t Chef) const;

    // ---- Work: gathering, services, building houses, the emperor title and making objects.
    // One gathering step at a deposit (Action 2) or one production step in a house (Action 102) of
    // resource Index: into the pockets until full, then into Maison's stock when inside its own house.
    // NoCommentaire becomes 0 when the work stops for lack of room, 1 when raw material is lacking.
    void Recolter_Ressources(int32_t Index, ClsJeuBatiment& Maison, int16_t& NoCommentaire,
                             const ClsJeuParam& Parametres);
    // One preparation step of Maison's service into its stock (Action 600).
    void Preparer_Service(ClsJeuBatiment& Maison, int16_t& NoCommentaire, const ClsJeuParam& Parametres);
    // One building step on Maison for a character of Fief, whose castle is Chateau. Finishing a house
    // of the fief's current epoch or a later one starts the fief's change of epoch.
    void Batir_Maison(ClsJeuFief& Fief, ClsJeuBatiment& Chateau, ClsJeuBatiment& Maison, const ClsJeuParam& Parametres);
    // The character can pay for a house of building type IndiceMaison (an emperor-only type: only the
    // emperor). The type's epoch is not tested.
    bool PeutConstruire_Maison(int16_t IndiceMaison, const ClsJeuParam& Parametres) const;
    // Alive, its fief has no emperor and it carries the title's price.
    bool PeutDevenir_Empereur(const ClsJeuFief& Fief, const ClsJeuParam& Parametres) const;
    // It stands in the castle of its own fief: the one castle whose window shows a title it may take.
    bool DansChateauDeSonFief() const;
    // The castle window's crown, for the window that shows Fief (the fief of the castle the character
    // stands in): offered only in the character's own fief's castle (Fief then being its own fief), on
    // the terms of PeutDevenir_Empereur. In another fief's castle the window shows that fief's title,
    // which is not the character's to take.
    bool PeutDevenir_Empereur_Ici(const ClsJeuFief& Fief, const ClsJeuParam& Parametres) const;
    // The emperor title. Granting it gives one object of every emperor object type; withdrawing it
    // clears the fief's emperor, demolishes an emperor-only house and destroys one unit of every
    // emperor object in every slot.
    bool Definir_Empereur() const { return Empereur; }
    void Definir_Empereur(bool Valeur);
    // Orders the making of the object at position NumeroObjet of its house type's list (Action 500); the
    // progress is kept when it is the object already under way.
    void Creer_Objet(int16_t NumeroObjet);
    // One making step in its own workshop Maison; NoCommentaire becomes 0 when the object is finished.
    // Called by the work dispatcher.
    void Fabriquer_Objet(const ClsJeuParam& Parametres, ClsJeuBatiment& Maison, int16_t& NoCommentaire);
    // Maison has room for one more object and the character carries the whole price of the object at
    // position NumeroObjet of its list.
    bool PeutConstruire_Objet(int16_t NumeroObjet, const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres) const;
    // Why the object at position NumeroObjet cannot be made in Maison now, as the comment type the
    // character says it with: 48 the object is of an epoch its fief has not reached, 0 the stock is
    // full (the work stops, as gathering says it), 1 a raw material is lacking; -1 when nothing stops it.
    int16_t Refus_Objet(int16_t NumeroObjet, const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres) const;

    // ---- Walking and attack orders. Each sets the destination, the action and the target, steps out of
    // ---- buildings (unless said otherwise) and passes the order on to the leader's soldiers.
    // Walks to the point (X, Y) (action 1); SansCommentaire keeps the soldiers' leader quiet.
    void Aller_A(int32_t X, int32_t Y, bool SansCommentaire = false);
    // To the entrance of its own house: to build or repair it (7) when it is alive, Rentrer is false and
    // the house is unfinished or damaged, else to go in (101). Nothing when the house does not stand.
    void Rentrer_Maison(const ClsJeuBatiment& Maison, bool Rentrer);
    // To the entrance of another's house: to repair it (7) when Reparer and it needs it, else to visit (201).
    void Aller_Maison(const ClsJeuBatiment& Maison, bool Reparer);
    // Into the castle of its own fief (202); refused to a hostile character.
    void Rentrer_Chateau(const ClsJeuBatiment& Chateau);
    // Into the castle of fief Indice (203).
    void Aller_Chateau(const ClsJeuBatiment& Chateau, int32_t Indice);
    // To the centre of deposit Indice, whose picture is LargeurRessource × HauteurRessource (3).
    void Aller_Ressource(const ClsJeuRessources& Ressource, int32_t Indice, int32_t LargeurRessource,
                         int32_t HauteurRessource);
    // To the centre of treasure pile Indice (its position in Tresors) (204).
    void Aller_Tresor(const ClsJeuTresors& Tresor, int32_t Indice, int32_t LargeurTresor, int32_t HauteurTresor);
    // To character Indice, to hand it the selection (205).
    void Aller_Donner(int32_t Indice);
    // Sells the selection at the market house of character Indice (Marche) or at the castle of fief
    // Indice: at once when already inside, else it walks there (207 or 206) and sells on arrival.
    void Aller_Vendre(int32_t Indice, bool Marche);
    // The fief whose castle or built market the character stands in now (a market is its owner's
    // fief's), or -1 outside: where a sale, a purchase or a repair from where it stands goes (the
    // orders' conditions ask besides whether the place is of its side now).
    int32_t Fief_Commerce() const;
    // Attacks character Indice (300), house Indice (301, its owner's number) or the castle of fief
    // Indice (302); the first blow is forced.
    void Attaquer_Perso(int32_t Indice);
    void Attaquer_Maison(int32_t Indice);
    void Attaquer_Chateau(int32_t Indice);
    // Shoots at the ground point (X, Y) (303), aiming at characters (0), houses (1) or castles (2).
    // Refused to a character that throws no projectile; the destination is kept.
    void Attaquer_Terrain(int32_t X, int32_t Y, int16_t TypeCible);
    // Where a character of this size stands to enter building b: its centre on the building's centre
    // moved by the entrance offset.
    int32_t EntreeX(const ClsJeuBatiment& b) const;
    int32_t EntreeY(const ClsJeuBatiment& b) const;

    // ---- Paths. The movement step walks along waypoints planned by a greedy search over eight
    // ---- directions, one terrain cell wide, optionally smoothed (the game's pathfinding rule).
    // One step along the path, planning it first when the destination changed or the path is partial.
    // Returns whether the character still walks.
    bool Marcher();
    // Plans CheminX, CheminY from the position to the destination (DirectionX, DirectionY).
    void Calculer_Chemin(const ClsJeuMonde& Monde);
    // Entier: to the end even while chasing a walking character.
    void Calculer_Chemin(const ClsJeuMonde& Monde, bool Entier);
    // One smoothing pass: drops the waypoints whose shortcut stays on one terrain. True when it
    // dropped at least one.
    bool Lisser_Chemin();
    // A player's character chasing a walking character (whose whole path, once planned, is kept while
    // the target stays near the planned end).
    bool Chasse_Joueur() const;
    // The path was planned to its end (false while the computer's characters chase a walking one).
    bool Definir_CheminComplet() const { return cheminComplet_; }
    // What the last search did: its turns (eight neighbours weighed in each), and whether it came within
    // one cell of the destination (rather than stopping at its waypoint limit or turning back).
    int32_t ToursDerniereRecherche() const { return toursRecherche_; }
    bool RechercheAboutie() const { return rechercheAboutie_; }

    // ---- Movement, attack and work per tick. The engine's character pass calls the three steps in this
    // ---- order for every character, reading the character's indices again before each call so that an
    // ---- index changed by one step selects the object of the next. NoCommentaire is −1 on entry to the
    // ---- first; a step may set it to a comment number, which the caller then has the character say.
    // Follows a moving target: the destination goes to the aimed character or building.
    void Deplacement1(ClsJeuRessources& RessourceCible, ClsJeuPerso& PersoCible, ClsJeuBatiment& MaisonCible,
                      ClsJeuBatiment& ChateauCible, ClsJeuFief& Fief, int16_t& NoCommentaire,
                      ClsJeuCommentaires& Commentaires, ClsJeuParam& Parametres);
    // Arrives (hand-over, strike) or takes one movement step.
    void Deplacement2(ClsJeuRessources& RessourceCible, ClsJeuPerso& PersoCible, ClsJeuBatiment& MaisonCible,
                      ClsJeuBatiment& ChateauCible, ClsJeuFief& Fief, int16_t& NoCommentaire,
                      ClsJeuCommentaires& Commentaires, ClsJeuParam& Parametres);
    // The work of the current action, once the character stands still.
    void Travailler(ClsJeuRessources& RessourceCible, ClsJeuPerso& PersoCible, ClsJeuBatiment& MaisonCible,
                    ClsJeuBatiment& ChateauCible, ClsJeuFief& Fief, int16_t& NoCommentaire,
                    ClsJeuCommentaires& Commentaires, ClsJeuParam& Parametres);
    // Advances the walking frame 0..3 of a flying or walking character (a network client's only step).
    void Changer_Pas();
    // Faces the point and walks, or stops walking when the point is within half a step on both axes.
    void Orienter_Direction(int32_t OrientationX, int32_t OrientationY);
    // One straight step toward the destination, no path; returns whether it still walks.
    bool Marcher2();
    // This tick's step Longueur_Pas: speed, vitality, terrain, bounds, then the acceleration.
    void Calculer_Longueur_Pas();
    // The pace of a character read from a world file, which holds neither its vitality nor its step:
    // the vitality of its gauges; a walker or fighter at its full step where it stands (it was under
    // way when the world was saved), the dead at a ghost's step; an idle one keeps its own.
    void Reprendre_Allure();
    // Ask the processor to fetch, ahead of the character's steps, the part of its record the tick reads
    // (Precharger_Fiche), then what that part points to: its path, its gathering skills, what it
    // carries and the terrain cell under its feet (Precharger_Donnees, once the record is at hand).
    // Neither changes anything.
    void Precharger_Fiche() const;
    void Precharger_Donnees() const;
    // For a fighter, once Precharger_Donnees has fetched its slot list: the part of its two weapon
    // slots that its strike decision reads (whether a blow costs the weapon something).
    void Precharger_Armes() const;
    // For the target of a fighter's attack: what the attack asks of it at every step before the strike
    // (ModCombat::Cible_Ennemie: its team and which character the slot holds), apart from its record's
    // first lines.
    void Precharger_Cible() const;
    // The step of a dead character.
    int32_t Definir_VitesseDeplacementFantome() const { return 6; }
    double Definir_DureeImmobilisation() const { return DureeImmobilisation; }
    // Rooting a character also ends the resource it was working on.
    void Definir_DureeImmobilisation(double Valeur) {
        DureeImmobilisation = Valeur;
        RessourceCourante = -1;
    }
    // Stops, then puts the objects of both hands back into the inventory (weapons it cannot pay for).
    void Objet_Ranger_Armes(ClsJeuCommentaires& Commentaires, const ClsJeuParam& Parametres);

    // Not inside any building. Setting true steps out of every building.
    bool Visible() const { return !(DansSonChateau || DansUnChateau || DansSaMaison || DansUneMaison); }
    void Visible(bool Valeur) { DansSonChateau = DansUnChateau = DansSaMaison = DansUneMaison = !Valeur; }

    // The vitality that scales work and movement: 0 dead; else BonusVitalite lowered by low life,
    // energy and morale, never below 0.1.
    void Calculer_Vitalite();

    // Alive: its life is above 0. Setting false is a death (the counters of its leader or fief, its
    // pools emptied, the resurrection wait set to 100); setting true a resurrection at full life.
    bool Vivant() const { return Vie > 0; }
    void Vivant(bool Valeur);
    // Sets every leader's soldier count to its living followers that are not projectiles, and its count
    // of projectiles in flight to its living projectiles, as launches, deaths and revivals keep them: for
    // when followers were taken from their leader without a death (a roster character put into a
    // follower's slot), and for a world read from a file, which holds the followers but not the counts.
    static void Compter_Soldats();
    // Alive, outside every building and not made unattackable.
    bool Attaquable() const { return Vivant() && Visible() && !Inattaquable; }
    // Of no team, or turned on its allies.
    bool Hostile() const { return NumeroEquipe <= 0; }
    bool EnCombat() const { return ActionsPerso::EnCombat(Action); }
    // Idle, outside or in its own house.
    bool Inactif() const { return Action == ActionsPerso::Inactif || Action == ActionsPerso::ChezSoi; }

    // ---- Recovery passes.
    // Every tenth tick: fatigue and rest, digestion of the pools, regeneration, income, the countdown of
    // effects and delays and poison for the living; the resurrection wait for the dead. Maison is the
    // character's own house, Fief its fief.
    void RecuperationLente(const ClsJeuBatiment& Maison, const ClsJeuFief& Fief, const ClsJeuParam& Parametres);
    // Every tick: attack and defence points come back, the wait before the next blow shortens.
    void RecuperationRapide();
    // A summoned creature or a projectile: it has a leader (NumeroChef 0 is character 0, −1 none).
    bool Invocation() const { return NumeroChef >= 0; }
    void Invocation(bool Valeur) { NumeroChef = Valeur ? 0 : -1; }

    // ---- Which character a slot holds.
    // A number no other character of this game has had, given when the slot takes a new character
    // (Init: a creature summoned into a dead one's slot, a player's character, a world read). An index
    // of a character kept for later (the target of an attack or of a gift, a soldier's target or the
    // team-mate it escorts) keeps this number beside it, and names that character only while its slot
    // still holds it. A revival keeps the number: the character is the same.
    // The number of the character at index i now (one is given to a character made without Init when
    // it is first asked for); 0 when there is none.
    static uint64_t Serie_De(int64_t i);
    // Index i still holds the character whose number was kept with it. A kept 0 was written without
    // a number (a world's own fields, as read or set up) and takes the character there.
    static bool Meme_Perso(int64_t i, uint64_t Serie);
    // IndicePerso and IA_Cible written with the number of the character they name now.
    void Viser_Perso(int32_t Indice);
    void Viser_IA(int32_t Cible);
    // The character IndicePerso, IA_Cible name is still the one they were written for.
    bool Cible_Perso_Tenue() const { return Meme_Perso(IndicePerso, serieIndicePerso_); }
    // The same for Cible, the character the slot IndicePerso holds, without looking the slot up again.
    bool Cible_Perso_Est(const ClsJeuPerso& Cible) const {
        return serieIndicePerso_ == 0 || Cible.serie_ == serieIndicePerso_;
    }
    bool Cible_IA_Tenue() const { return Meme_Perso(IA_Cible, serieIACible_); }
    // Every character's kept numbers made those of the characters its indices name now: once a game's
    // world is built or read, when the indices name the world as it stands.
    static void Reprendre_Series();

    // ---- Skill families: special, resource, service (one per service but the first: skill s belongs
    // ---- to service s + 1) and object skills. Reading a skill outside its family gives 0, writing one
    // ---- is ignored. The integer values pass as 16-bit numbers, except the base carrying capacity.
#define OSTRA_FAMILLE_COMPETENCES(Famille, Carac, Exp, ExpNiv, ExpNivPlus, Niveau, NiveauEffectif, Bonus, CoefRace) \
    int16_t Nombre_Competences##Famille() const;                                                         \
    double Exp(int32_t Index) const;                                                                     \
    void Exp(int32_t Index, double Valeur);                                                              \
    double ExpNiv(int32_t Index) const;                                                                  \
    void ExpNiv(int32_t Index, double Valeur);                                                           \
    double ExpNivPlus(int32_t Index) const;                                                              \
    void ExpNivPlus(int32_t Index, double Valeur);                                                       \
    int16_t NiveauEffectif(int32_t Index) const;                                                         \
    void NiveauEffectif(int32_t Index, int16_t Valeur);                                                  \
    int16_t Niveau(int32_t Index) const;                                                                 \
    void Niveau(int32_t Index, int16_t Valeur);                                                          \
    bool Bonus(int32_t Index) const;                                                                     \
    float CoefRace(int16_t Index) const;                                                                 \
    void CoefRace(int16_t Index, float Valeur);
    OSTRA_FAMILLE_COMPETENCES(Speciales, Definir_Carac_CompetenceSpeciales, Definir_ExpSpeciales,
                              Definir_ExpNivSpeciales, Definir_ExpNivPlusSpeciales, Niveau_CompetenceSpeciales,
                              Definir_Niveau_CompetenceSpeciales, Bonus_CompetenceSpeciales,
                              Definir_CoefRaceCompSpeciales)
    OSTRA_FAMILLE_COMPETENCES(Ressources, Definir_Carac_Ressources, Definir_ExpRessources, Definir_ExpNivRessources,
                              Definir_ExpNivPlusRessources, Niveau_CompetenceRessources,
                              Definir_Niveau_CompetenceRessources, Bonus_CompetenceRessources,
                              Definir_CoefRaceCompRessources)
    OSTRA_FAMILLE_COMPETENCES(Services, Definir_Carac_CompetenceServices, Definir_ExpServices,
                              Definir_ExpNivServices, Definir_ExpNivPlusServices, Niveau_CompetenceServices,
                              Definir_Niveau_CompetenceServices, Bonus_CompetenceServices,
                              Definir_CoefRaceCompServices)
    OSTRA_FAMILLE_COMPETENCES(Objets, Definir_Carac_CompetenceObjets, Definir_ExpObjets, Definir_ExpNivObjets,
                              Definir_ExpNivPlusObjets, Niveau_CompetenceObjets, Definir_Niveau_CompetenceObjets,
                              Bonus_CompetenceObjets, Definir_CoefRaceCompObjets)
#undef OSTRA_FAMILLE_COMPETENCES
    int16_t Definir_Carac_CompetenceSpeciales(int32_t Index) const;
    void Definir_Carac_CompetenceSpeciales(int32_t Index, int16_t Valeur);
    int32_t Definir_Carac_Ressources(int32_t Index) const;
    void Definir_Carac_Ressources(int32_t Index, int32_t Valeur);
    int16_t Definir_Carac_CompetenceServices(int32_t Index) const;
    void Definir_Carac_CompetenceServices(int32_t Index, int16_t Valeur);
    int16_t Definir_Carac_CompetenceObjets(int32_t Index) const;
    void Definir_Carac_CompetenceObjets(int32_t Index, int16_t Valeur);

    // Carrying capacity of resource Index: the base capacity plus the capacity bonus (0 for a negative
    // index). Writing rounds to the nearest integer and stores it as the base capacity.
    double Definir_MaxRessources(int32_t Index) const;
    void Definir_MaxRessources(int32_t Index, double Valeur);
    // The capacity bonus shared by every resource (the bonus refresh resets and raises it).
    int32_t BonusMaxRessources() const { return bonusMaxRessources_; }
    void BonusMaxRessources(int32_t Valeur) { bonusMaxRessources_ = Valeur; }

    // Smallest, mean and largest value over every skill (object skill 0 left out): Categorie 0 the
    // effective value (a capacity for resources), 1 the level number, 2 the experience; other 0.
    int32_t Definir_Min_Competence(int16_t Categorie = 0) const;
    double Definir_Moy_Competence(int16_t Categorie = 0) const;
    int32_t Definir_Max_Competence(int16_t Categorie = 0) const;

    // Sizes the four families from the rules and gives each skill its starting value.
    void Init_Competences();

    // ---- Bonuses and characteristic bounds.
    // Recomputes every effective value from the base values, the race, the equipment and the effects.
    void Actualiser_Bonus();
    // On a network client the refresh works out only what the server does not tell: the six effective
    // maxima, the six current values, the four recoveries and whether the objects show stay as told,
    // and so do the armour and the step bonus once told (the player's own characters'). A copy that
    // worked them out again scaled the gauges the server told by maxima it could not know.
    enum ValeurDite : uint8_t { DitArmure = 1, DitDeplacement = 2 };
    // The receiver marks a value of those the server told this copy.
    void Marquer_Dite(ValeurDite v) { ditsServeur_ = static_cast<uint8_t>(ditsServeur_ | v); }
    // Resets every effective value to its base value.
    void Ajuster_Bonus();
    // An object's amount b scaled by the value s of the object skill that governs it.
    int16_t Objet_Equipe_BonusSup(int16_t CompetenceObjet, float ValeurBonus) const;
    float Objet_Equipe_GainSup(int16_t CompetenceObjet, float ValeurBonus) const;
    int16_t Objet_Equipe_PorteeSup(int16_t CompetenceObjet, float ValeurBonus) const;
    int16_t Objet_Equipe_SurfaceSup(int16_t CompetenceObjet, float ValeurBonus) const;
    int16_t Objet_Equipe_ArmureSup(int16_t CompetenceObjet, float ValeurBonus) const;
    // The six characteristics: effective maximum (writing sets the base maximum, effective at the next
    // refresh), the part of it due to bonuses, and the current value whose setter clamps it, kills a
    // character whose life reaches 0 and turns every loss into experience.
#define OSTRA_CARACTERISTIQUE(Nom)              \
    double Definir_Max##Nom() const;            \
    void Definir_Max##Nom(double Valeur);       \
    double Definir_Bonus##Nom() const;          \
    double Definir_##Nom() const;               \
    void Definir_##Nom(double Valeur);
    OSTRA_CARACTERISTIQUE(Vie)
    OSTRA_CARACTERISTIQUE(Energie)
    OSTRA_CARACTERISTIQUE(Magie)
    OSTRA_CARACTERISTIQUE(Moral)
    OSTRA_CARACTERISTIQUE(Attaque)
    OSTRA_CARACTERISTIQUE(Defense)
#undef OSTRA_CARACTERISTIQUE
    double Definir_PorteeAttaque() const { return porteeEffective_; }
    double Definir_BonusDeplacement() const { return static_cast<double>(BonusDeplacement) - LongueurPas; }
    int16_t Definir_Armure() const { return armureEffective_; }
    void Definir_Armure(int16_t Valeur) { armureEffective_ = Valeur; }
    bool Definir_Volant() const { return volantEffectif_; }
    // Reading gives the effective berserk mode; writing sets the race's, effective at the next refresh.
    int16_t IA_Berserk() const { return berserk_; }
    void IA_Berserk(int16_t Valeur) { berserkRace_ = Valeur; }
    // The character's own mode, the one its setter holds, before equipped objects apply.
    int16_t IA_BerserkPropre() const { return berserkRace_; }
    bool AttaqueAutomatique() const { return attaqueAutomatique_; }
    int32_t BonusVitesseEquipement() const { return bonusVitesseEquipement_; }
    bool GenerationActive() const { return generationActive_; }
    float Definir_GenerationArgent() const { return generationArgent_; }
    float Definir_GenerationRessource(int32_t Index) const;
    // Object appearance layers added by the equipment, in order.
    const std::vector<int16_t>& ApparencesObjets() const { return apparencesObjets_; }

    // ---- Experience and levels.
    // Settles every pending level of every progression without adding experience.
    void Gestion_Tous_Niveaux();
    // A network client's copy of its own character: where each progression's level began and where
    // the next one lies, for its gauges, without raising what a level raises. The server tells the
    // maxima and the skills' values and levels; raised here as well, each level counted twice.
    void Suivre_Niveaux();
    void Gestion_Niveau_Comp_Speciale(int16_t Indice, double Score);
    void Gestion_Niveau_Prime(double Score);
    void Gestion_Niveau_Resistances(int16_t Indice, double Score);
    // The price after the buyer's (or seller's) bargaining, in 32 bits.
    int32_t Prix_Marchandee(double Prix) const;
    double Progression_Vie() const;
    double Progression_Energie() const;
    double Progression_Magie() const;
    double Progression_Moral() const;
    double Progression_Attaque() const;
    double Progression_Defense() const;
    double Progression_CompetenceSpeciale(int16_t Index) const;
    double Progression_CompetenceRessource(int16_t Index) const;
    double Progression_CompetenceService(int16_t Index) const;
    double Progression_CompetenceObjet(int16_t Index) const;
    // The unit of the threshold law of a progression kind (0 to 9), 0 for another kind.
    static double UniteNiveau(int16_t Genre);

    // ---- Money and resources carried.
    // Money carried, 0 to ArgentMax.
    static constexpr double ArgentMax = 10000000.0;
    double Definir_Argent() const { return argent_; }
    void Definir_Argent(double Valeur);
    // Carried quantity of a resource, 0 to its carrying capacity; 0 outside the table.
    double Definir_ressources(int32_t Index) const;
    void Definir_ressources(int32_t Index, double Valeur);
    double Definir_RessourcesTotales() const;
    double Definir_RessourcesSelectionnes(int32_t Index) const;
    void Definir_RessourcesSelectionnes(int32_t Index, double Valeur);

    // ---- The selection (money, resources and one object set aside to give, sell or drop), gifts,
    // ---- dropping on the ground, the level, the treasure score, the trade and trading with buildings.
    // Something is selected: an object, money, or a resource. Writing false cancels the selection (the
    // selected object goes back to the inventory, or onto the ground at the character's feet when the
    // inventory has no room); writing true does nothing.
    bool Definir_ObjetSelectionne() const;
    void Definir_ObjetSelectionne(bool Valeur);
    // Adds money to the selection (all carried, rounded, with Maximum); nothing below one coin.
    void Argent_Prendre(double Quantite, bool Maximum);
    // Adds whole units of resource Index to the selection, or takes them back out with Negatif.
    void Ressources_Prendre(int32_t Index, double Quantite, bool Maximum, bool Negatif);
    void Ressources_Prendre_Tout();
    // Brings the selection back within what is carried.
    void Ressources_Verifications();
    // Hands the selection over to Cible (the hand-over of a give order on contact, after the selected
    // object): money and resources up to what Cible may hold, the rest staying with the giver.
    void Donner_Selection(ClsJeuPerso& Cible);
    // Drops the selected money and resources into treasure pile Tresor (from 1), or into a new pile at
    // the character's position for −1 or a number that names no pile.
    void Ressources_Deposer_Sol(int32_t Tresor);

    // The overall level: 1, a tenth per characteristic level, a hundredth per skill level.
    double Niveau() const;
    // The treasure score: skill levels ÷ 12, rounded down.
    int32_t Defnir_Score_Tresor() const;
    // The title of the playable building type whose trade the character masters best ("" for none).
    std::string Metier(const ClsJeuParam& Parametres) const;

    // Trading objects with a house, a castle and the ground. NumeroObjet is the place k in the list of
    // the house type's made objects for buying and taking; an inventory slot (ObjetInventaire) or the
    // selected object's number otherwise.
    // Buys Quantite units one by one at the bargained price; a unit that cannot be paid, or that the
    // house cannot hand over (stock below 1, inventory full), is not bought.
    void Objet_Acheter_Maison(int16_t NumeroObjet, ClsJeuBatiment& Maison, const ClsJeuParam& Parametres,
                              int16_t Quantite = 1);
    // Takes Quantite units from the house's stock into the inventory, free of charge.
    void Objet_Ramasser_Maison(int16_t NumeroObjet, ClsJeuBatiment& Maison, const ClsJeuParam& Parametres,
                               int16_t Quantite = 1);
    // Puts one object into the house: its stock when it makes the object and has room, else its
    // inventory (at the character's feet when that is full). An inventory slot's object
    // (ObjetInventaire) leaves the slot here, one unit of a stack; the object at the cursor (by its
    // number) is the caller's to clear. An object that cannot leave its bearer stays.
    void Objet_Deposer_Maison(int16_t NumeroObjet, ClsJeuBatiment& Maison, const ClsJeuParam& Parametres,
                              bool ObjetInventaire = true);
    // Puts object number NumeroObjet into the first free place of the house's inventory, or onto the
    // ground when there is none.
    void Objet_DeposerInventaire_Maison(int16_t NumeroObjet, ClsJeuBatiment& Maison, const ClsJeuParam& Parametres);
    // Sells one object to the castle: its price to the character, its resource value into the fief's
    // stock. An inseparable object is not sold.
    void Objet_Vendre_Chateau(int16_t NumeroObjet, ClsJeuFief& Fief, const ClsJeuParam& Parametres,
                              bool ObjetInventaire = true);
    // Drops one object in a new treasure pile at the character's feet, with the selected money and
    // resources. An inseparable object stays; the selected money and resources still go to a pile.
    void Objet_Deposer_Sol(int16_t NumeroObjet, bool ObjetInventaire = true);

    // ---- Eating.
    // Effective ÷ base maximum of characteristic NoCarac (0 life, 1 energy, 2 magic, 3 morale), 0 for
    // another number: a raised maximum gains as much more from the same food.
    double Manger_Ressources_Coef(int16_t NoCarac) const;
    // Eats one unit of resource Index into the recovery pools (nothing below one unit carried).
    void Manger_Ressources(int32_t Index);
    // Eats from the first edible resource carried that restores the characteristic, while a unit fits.
    void Recuperer_Vie() { Recuperer(0); }
    void Recuperer_Energie() { Recuperer(1); }
    void Recuperer_Magie() { Recuperer(2); }
    void Recuperer_Moral() { Recuperer(3); }
    // The same on its own: below the maximum for life, below half of it for the others.
    void Recuperer_AutoVie();
    void Recuperer_AutoEnergie();
    void Recuperer_AutoMagie();
    void Recuperer_AutoMoral();

    // ---- Equipment and inventory slots.
    int16_t Nombre_Objets_Equipes() const { return static_cast<int16_t>(equipes_.size()); }
    int16_t Nombre_Objets_Inventaire() const { return static_cast<int16_t>(inventaire_.size()); }
    // Loads object type IndiceObjet into a slot (one unit) with no other rule; bonuses are not refreshed.
    void Objet_Equipe_Charger(int16_t i, int16_t IndiceObjet, const ClsJeuParam& Parametres);
    void Objet_Inventaire_Charger(int16_t i, int16_t IndiceObjet, const ClsJeuParam& Parametres);
    // Object number of a slot, −1 when empty or outside the slots.
    int16_t Objet_Equipes_Type(int16_t i) const;
    int16_t Objet_Inventaire_Type(int16_t i) const;
    // Puts object Valeur in the slot with its values from the current rules (the world loader and
    // the network restore slots so); a number below 0 leaves the slot empty (an empty slot's values
    // are never read). Outside the slots, nothing is written.
    void Objet_Equipes_Type(int16_t i, int16_t Valeur);
    void Objet_Inventaire_Type(int16_t i, int16_t Valeur);
    // The picture of a slot: its object number, −1 when empty.
    int16_t Objet_Equipes_Apparence(int16_t i) const { return Objet_Equipes_Type(i); }
    int16_t Objet_Inventaire_Apparence(int16_t i) const { return Objet_Inventaire_Type(i); }
    int16_t Objet_Equipes_Competence(int16_t i) const;
    // Empties an equipment slot (one that changed the bearer's appearance gives it back first) and
    // refreshes the bonuses.
    void Objet_Equipes_Detruire(int16_t NumeroObjet);
    // Sizes the equipment and inventory slots from the rules, every slot empty, and the bestiary.
    void Dimensionner_Objets(const ClsJeuParam& Parametres);

    // Adds one unit of an object type to the inventory: stacked on a slot before the first empty one
    // while the type allows, else into the first empty slot, and worn at once (a new object, by a
    // character that equips what it gets) when its place is free. Returns false when there is no room:
    // the caller keeps the object where it was.
    bool Objet_Ajouter_Inventaire(int16_t IndiceObjet, const ClsJeuParam& Parametres, bool NouveauObjet);
    bool Objet_Ajouter_Inventaire_Fast(int16_t IndiceObjet);
    // No inventory slot is empty (also with no inventory slot at all).
    bool Inventaire_Plein() const;
    void Objet_Inventaire_Detruire(int16_t NumeroObjet);
    // Empties every slot entirely (every unit).
    void Objet_Inventaire_Vider_Tout();
    void Objet_Equipes_Vider_Tout();
    void Objet_Supprimer(int16_t IndiceObjet);
    void Objet_Prendre_Premier();
    // Wears an object (an inventory slot with ObjetInventaire, else the selected object of that type),
    // or uses a usable one. Returns false when refused; nothing is lost when it is refused.
    bool Objet_Equiper(int16_t NumeroObjet, const ClsJeuParam& Parametres, bool ObjetInventaire, bool CoteDroit);
    // Puts the object of an equipment slot back into the inventory; false (nothing moves) when full.
    bool Objet_Ranger(int16_t NumeroObjet, const ClsJeuParam& Parametres);
    int16_t Objet_EquipeNombreType(int16_t NumeroObjet) const;
    int16_t Objet_NombreType(int16_t NumeroObjet) const;
    bool Objet_Posseder(int16_t NumeroObjet) const { return Objet_NombreType(NumeroObjet) > 0; }
    int16_t Objet_Nombre_Total(bool Inventaire) const;
    int32_t Ressources_TotalPrix() const;
    int32_t Objets_TotalPrix() const;
    int16_t Objet_Inventaire_Nombre(int16_t i) const;
    void Objet_Inventaire_Nombre(int16_t i, int16_t Valeur);
    int16_t Objet_Inventaire_Categorie(int16_t i) const;
    int16_t Objet_Equipes_Categorie(int16_t i) const;
    void Objet_Inventaire_Categorie(int16_t i, int16_t Valeur);
    void Objet_Equipes_Categorie(int16_t i, int16_t Valeur);
    bool Objet_Inventaire_Actif(int16_t i) const;
    bool Objet_Equipes_Actif(int16_t i) const;
    // Writes the slot's in-use marker; the object number is untouched (an empty slot stays empty).
    void Objet_Inventaire_Actif(int16_t i, bool Valeur);
    void Objet_Equipes_Actif(int16_t i, bool Valeur);
    bool Objet_Equipes_2_Mains() const { return Objet_Equipes_Categorie(0) == 1; }
    // ---- Slots the pillage reads: an indestructible object is never taken from the dead.
    bool Objet_Equipes_Indestructible(int16_t i) const;
    bool Objet_Inventaire_Indestructible(int16_t i) const;

    // ---- Speech and bestiary.
    // The pending line; a new line is accepted only when none is pending, the empty text clears it.
    const std::string& Definir_Commentaires() const { return commentaire_; }
    void Definir_Commentaires(const std::string& Texte);
    int16_t Nombre_de_lignes_du_bestiaire() const { return static_cast<int16_t>(bestiaire_.size()); }
    int32_t Definir_Bestiaire(int16_t Index) const;
    void Definir_Bestiaire(int16_t Index, int32_t Valeur);
    int32_t Definir_Bestiaire_Total() const;

    // ---- Temporary effects (records counted from 1; a number outside the list reads 0 and writes
    // ---- nothing). A duration of −1 is permanent.
    int16_t Nombre_EffetsTemp() const { return static_cast<int16_t>(effetsTemp_.size()); }
    // Writing another number empties the list and leaves that many blank records (owner: the character
    // itself) for the network receiver to fill; writing the current number changes nothing.
    void Nombre_EffetsTemp(int16_t Valeur);
    int16_t Definir_EffetTemp_Numero(int16_t i) const;
    void Definir_EffetTemp_Numero(int16_t i, int16_t Valeur);
    int32_t Definir_EffetTemp_Duree(int16_t i) const;
    // Stores at most 1,000,000 and raises the full duration to the value when it exceeds it.
    void Definir_EffetTemp_Duree(int16_t i, int32_t Valeur);
    int32_t Definir_EffetTemp_DureeMax(int16_t i) const;
    void Definir_EffetTemp_DureeMax(int16_t i, int32_t Valeur);
    int32_t Definir_EffetTemp_Proprietaire(int16_t i) const;
    void Definir_EffetTemp_Proprietaire(int16_t i, int32_t Valeur);
    // Adds the effect of object type No caused by Proprietaire (−1: the character itself, and the
    // caller's variable then holds the character's number), or lengthens the one that owner already
    // caused: a permanent duration makes it permanent, a permanent effect stays so, and a DureeMax of 0
    // or more caps the lengthened duration.
    void EffetTemp_Ajouter(int16_t No, int32_t Duree, int32_t DureeMax, int32_t& Proprietaire);
    // Removes effect Index, giving back one object of its type when the type says so.
    void EffetTemp_Effacer(int16_t Index);
    void EffetTemp_Effacer_Tout();
    // The slow pass's countdown: every timed effect loses one pass, and every one that ends is removed.
    void Gestion_Effets_Temporaires();

    // ---- Recharge delays of used objects (records counted from 1).
    int16_t Nombre_EffetsRecharge() const { return static_cast<int16_t>(effetsRecharge_.size()); }
    void Nombre_EffetsRecharge(int16_t Valeur);
    int16_t Definir_EffetsRecharge_Numero(int16_t i) const;
    void Definir_EffetsRecharge_Numero(int16_t i, int16_t Valeur);
    int32_t Definir_EffetsRecharge_Duree(int16_t i) const;
    void Definir_EffetsRecharge_Duree(int16_t i, int32_t Valeur);
    // Adds Duree passes to the delay of object type No (a new delay when it has none).
    void EffetRecharge_Ajouter(int16_t No, int32_t Duree);
    void EffetRecharge_Effacer(int16_t Index);
    void EffetRecharge_Effacer_Tout() { effetsRecharge_.clear(); }
    void Gestion_Effets_Recharge();
    // Object type IndiceObjet may be used now: it has no recharge time or no delay, or its delay leaves
    // at least one of the charges its object skill allows.
    bool EffetRecharge_Pret(int16_t IndiceObjet, const ClsJeuParam& Parametres) const;
    // Passes left on the delay of object type IndiceObjet, 0 without one.
    int32_t EffetRecharge_TempRestant(int16_t IndiceObjet) const;

    // ---- Race-derived values.
    // Effective resistance to resistance type Index (0 outside the table).
    float Definir_Resistance(int16_t Index) const;
    float Definir_ResistanceDepart(int16_t Index) const;
    // The equipment protects: the effective resistance is below the race's.
    bool Bonus_Resistance(int16_t Index) const;
    void Definir_ResistanceDepart(int16_t Index, float Valeur);
    // Sizes the per-type arrays of money, resources, income and resistances from the rules.
    void Dimensionner_Tables(const ClsJeuParam& Parametres);

private:
    // ---- Movement, attack and work per tick (private steps).
    void Avancer(ClsJeuRessources& RessourceCible, ClsJeuPerso& PersoCible, ClsJeuBatiment& MaisonCible,
                 ClsJeuBatiment& ChateauCible, ClsJeuFief& Fief, int16_t& NoCommentaire,
                 ClsJeuCommentaires& Commentaires, ClsJeuParam& Parametres);
    // A projectile in flight hits what it is aimed at.
    void Impact_Projectile();
    // The strike decision, the costs and the blow of an arrived attacker.
    void Attaquer_Cible(ClsJeuRessources& RessourceCible, ClsJeuPerso& PersoCible, ClsJeuBatiment& MaisonCible,
                        ClsJeuBatiment& ChateauCible, ClsJeuFief& Fief, int16_t& NoCommentaire,
                        ClsJeuCommentaires& Commentaires, ClsJeuParam& Parametres);
    bool Decision_Frappe(const ClsJeuPerso& PersoCible) const;
    // The first cost of a blow the character cannot pay, as its comment number; −1 when it can pay all.
    int16_t Cout_Frappe_Manquant() const;

    template <class F>
    void PourChaqueCompetence(F&& f) const;
    // A skill's value for the summary queries.
    double ValeurResume(const Famille& f, bool ressource, int32_t i, int16_t categorie, bool pourMax) const;

    // One progression's gain of experience and every level-up it causes.
    void Gagner_Experience(int32_t& Valeur, double Montant, double& Experience, int32_t& Niveau, double& DebutNiveau,
                           double& Seuil, int16_t Genre);
    // The same on a skill of a family.
    void Gagner_Experience_Famille(Famille& f, int32_t i, double Montant, int16_t Genre);
    void Calculer_Bonus_Objets(int16_t n, bool effet, int32_t proprietaire);
    // The six maxima as a refresh of the bonuses left them: what the equipment and the effects add to
    // each characteristic, and each maximum after the race's coefficient and the floor of 1 (before the
    // armour raises the defence's).
    struct MaximaBonus {
        int32_t ajouts[6];
        int32_t nets[6];
    };
    // The whole refresh; with `maxima`, what it made of the six maxima is kept there. On a network
    // client, what the server tells is then put back as told.
    void Actualiser_Bonus(MaximaBonus* maxima);
    void Calculer_Bonus(MaximaBonus* maxima);
    struct ValeursDites {
        int32_t maxima[6];
        double courants[10];
        int16_t armure;
        int32_t deplacement;
        bool apparenceObjets;
    };
    ValeursDites Retenir_Dites() const;
    void Rendre_Dites(const ValeursDites& dites);
    // The refresh after a level of characteristic `c` alone, right after a whole refresh that kept
    // `maxima`: nothing else it reads has changed, so only that maximum is computed again; the current
    // values follow every maximum as after a whole refresh.
    void Actualiser_Bonus_Maximum(int c, MaximaBonus& maxima);
    // The end of a refresh: the current values keep their share of the maxima they had (`anciens`), and
    // with `ressources` the carried resources are brought within their maxima.
    void Actualiser_Bonus_Courants(const int32_t (&anciens)[6], bool ressources);
    // The weight of the work under way in the fatigue of the slow pass.
    double PoidsTravail(const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres) const;
    void Generer_Revenus();
    void Recuperer(int16_t NoCarac);
    // The slow pass of a dead character: the wait in its castle or house, or a new start elsewhere.
    void Resurrection_Lente(const ClsJeuBatiment& Maison, const ClsJeuFief& Fief);
    // Experience of the equipped objects that raise a characteristic whose bonus part is positive.
    void Experience_Objets_Caracteristique(double bonusPart, int16_t ClsJeuObjet::*champ, double montant);
    // Work: every equipped object whose bonus to skill Indice of a family (read by Bonus) is positive
    // gives Montant to its own object skill, in slot order.
    void Experience_Objets_Competence(int16_t (ClsJeuObjet::*Bonus)(int16_t) const, int16_t Indice, double Montant);
    bool Emplacement_Libre(int16_t NumeroObjet, const ClsJeuParam& Parametres) const;
    bool Utiliser_Objet(int16_t n, int16_t NumeroObjet, const ClsJeuParam& Parametres, bool ObjetInventaire);
    bool Occupe(int16_t slot) const;
    void Charger_Equipe(int16_t slot, int16_t objet, const ClsJeuParam& Parametres);

    // Orders: the accelerating step starts again from 0; the soldiers follow the leader's order.
    void Annuler_Vitesse() { Longueur_PasTemp = 0; }
    // The stop itself, without the AI's new decision (Arreter's first part).
    void Immobiliser();
    void Relayer_Ordre(bool SansCommentaire = false);
    Famille speciales_;
    Famille services_;
    Famille objets_;

    double argent_ = 0;
    std::vector<double> ressourcesSelectionnees_;
    EmplacementsObjets equipes_;
    EmplacementsObjets inventaire_;
    bool restaurationComplete_ = false;
    std::vector<int16_t> apparencesBase_{0};
    std::vector<bool> apparencesBaseAfficher_{false};
    std::vector<std::string> fichiersApparenceBase_{std::string()};
    std::vector<float> resistancesDepart_;
    // The starting equipment the last race change gave (never stored: a world or character file
    // holds what the character owns, not where it came from).
    std::vector<int16_t> equipementDepart_;
    // What the last race change added to each carried resource, to reach the race's starting amount.
    std::vector<double> ressourcesDepart_;
    std::vector<float> resistances_;
    float generationArgent_ = 0;
    std::vector<float> generationRessources_;
    // Race values that only the race change writes.
    int16_t surfaceAttaqueRace_ = 0;
    int16_t berserkRace_ = 0;
    bool immobile_ = false;
    bool apparenceVerouillee_ = false;
    // Effective values of the last refresh that the tick does not read.
    int32_t bonusVitesseEquipement_ = 0;
    uint8_t ditsServeur_ = 0;  // ValeurDite: what a network client's copy was told
    std::vector<int16_t> apparencesObjets_;
    std::string commentaire_;
    std::vector<int32_t> bestiaire_;
    // Which character the slot holds, and the numbers kept with IndicePerso and IA_Cible (Serie).
    mutable uint64_t serie_ = 0;
    uint64_t serieIndicePerso_ = 0;
    uint64_t serieIACible_ = 0;
    // Mount offsets and foreground flags per facing direction 0 to 4.
    int16_t apparenceDecalageX_[5] = {};
    int16_t apparenceDecalageYFixe_[5] = {};
    bool apparenceAvantPlan_[5] = {};
};
