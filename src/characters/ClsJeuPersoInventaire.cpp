// The equipment and inventory slots of a character.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/Erreurs.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuCommentaires.h"

namespace {

// Keeps a character's objects in two rows of slots, worn and carried, and moves objects between
// them. Reads go through the index operator, while a change to a single slot goes through Ecrire,
// because the slots start out sharing one empty object. Dans guards the public calls that take a
// slot index, so a bad index does nothing or gives a neutral value. Objet_Equiper is the central
// path: it hands usable objects to Utiliser_Objet, and for the others takes off what is in the
// way, loads the new object, stores the old ones and undoes it all on failure. Bonuses derive from
// the worn slots, so Actualiser_Bonus follows such a change.
template <class Slots>
bool Dans(const Slots& slots, int16_t i) {
    return i >= 0 && static_cast<size_t>(i) < slots.size();
}

// The slots as an equip found them, for its undo. The copies go into buffers kept from one equip to the
// next (one pair per equip under way on the thread): a character has some forty slots, and copying them
// into new storage for every object put on was most of the cost of making a character.
struct SlotsAvant {
    EmplacementsObjets equipes, inventaire;
};

// Works as a stack: each live copy owns the buffer at its depth, and the destructor gives back the
// top one. Copies must therefore be scoped locals, destroyed in the reverse order of their
// creation.
class CopieSlots {
public:
    CopieSlots(const EmplacementsObjets& equipes, const EmplacementsObjets& inventaire) {
        // A buffer is allocated only when the nesting goes deeper than ever before on this thread.
        // The first equip finds depth 0 and size 0 and adds one; the next finds depth 0 and size 1
        // and reuses it.
        if (profondeur_ == reserve_.size()) reserve_.push_back(std::make_unique<SlotsAvant>());
        slots_ = reserve_[profondeur_++].get();
        slots_->equipes = equipes;
        slots_->inventaire = inventaire;
    }
    // The buffers are emptied when the equip ends, their storage kept: otherwise they would hold the
    // slots of the last character equipped (and keep its empty slot alive) until the next equip, and a
    // fuzz run, which counts the blocks a call leaves, would take every call after a different
    // character's equip for a leak and run it again.
    ~CopieSlots() {
        slots_->equipes.Oublier();
        slots_->inventaire.Oublier();
        --profondeur_;
    }
    // A second object with the same slots_ would empty the buffers and lower the depth twice.
    CopieSlots(const CopieSlots&) = delete;
    CopieSlots& operator=(const CopieSlots&) = delete;
    const EmplacementsObjets& Equipes() const { return slots_->equipes; }
    const EmplacementsObjets& Inventaire() const { return slots_->inventaire; }

private:
    // Held by pointer so that growing the vector for a nested copy does not move the buffers that
    // outer copies still point to.
    static thread_local std::vector<std::unique_ptr<SlotsAvant>> reserve_;
    static thread_local size_t profondeur_;
    SlotsAvant* slots_;
};
thread_local std::vector<std::unique_ptr<SlotsAvant>> CopieSlots::reserve_;
thread_local size_t CopieSlots::profondeur_ = 0;

}  // namespace

void ClsJeuPerso::Dimensionner_Objets(const ClsJeuParam& p) {
    // Every slot starts as the same empty one, sized once from the rules.
    auto vide = std::make_shared<ClsJeuObjet>();
    // Must come before the sharing below, since both rows receive this same object.
    vide->Init(p);
    // A negative count is raised to 0 first: cast directly to size_t, -1 would ask for an enormous
    // number of slots.
    equipes_.Dimensionner(static_cast<size_t>(std::max<int16_t>(p.PersosNombreObjetsEquipes, 0)), vide);
    inventaire_.Dimensionner(static_cast<size_t>(std::max<int16_t>(p.PersosNombreObjetsInventaire, 0)), vide);
    bestiaire_.assign(static_cast<size_t>(std::max<int16_t>(p.NombreRaces, 0)), 0);
    equipementDepart_.clear();
}

// Loads the slot without calling Actualiser_Bonus, so the bonuses stay as they were until
// something else recomputes them.
void ClsJeuPerso::Objet_Equipe_Charger(int16_t i, int16_t IndiceObjet, const ClsJeuParam& Parametres) {
    if (Dans(equipes_, i)) equipes_.Ecrire(static_cast<size_t>(i)).Charger(IndiceObjet, Parametres);
}

void ClsJeuPerso::Objet_Inventaire_Charger(int16_t i, int16_t IndiceObjet, const ClsJeuParam& Parametres) {
    if (Dans(inventaire_, i)) inventaire_.Ecrire(static_cast<size_t>(i)).Charger(IndiceObjet, Parametres);
}

// Gives -1 outside the slots. For an empty slot the stored number is returned as it is, so this
// alone does not tell whether the slot is occupied.
int16_t ClsJeuPerso::Objet_Equipes_Type(int16_t i) const {
    return Dans(equipes_, i) ? equipes_[static_cast<size_t>(i)].Numero : int16_t{-1};
}

int16_t ClsJeuPerso::Objet_Inventaire_Type(int16_t i) const {
    return Dans(inventaire_, i) ? inventaire_[static_cast<size_t>(i)].Numero : int16_t{-1};
}

void ClsJeuPerso::Objet_Equipes_Type(int16_t i, int16_t Valeur) {
    if (!Dans(equipes_, i)) return;
    auto& slot = equipes_.Ecrire(static_cast<size_t>(i));
    // The object's values come with its number: a slot that kept the last object's scaled the new
    // object's bonuses by the last one's skill (a network copy told of another object).
    const ClsJeuParam* p = ostra::Etat().Parametres.get();
    // A number the rules know reloads the whole slot. Otherwise, with no rules loaded or a number
    // outside the table, only the number is written below, and a negative one leaves the active
    // flag untouched.
    if (Valeur >= 0 && p != nullptr && Valeur < p->NombreObjets) {
        slot.Charger(Valeur, *p);
        return;
    }
    slot.Numero = Valeur;
    if (Valeur >= 0) slot.Actif(true);
}

// Unlike the setter for worn objects, this changes only the number and the active flag; the
// category, the count and the other values of the slot stay.
void ClsJeuPerso::Objet_Inventaire_Type(int16_t i, int16_t Valeur) {
    if (!Dans(inventaire_, i)) return;
    auto& slot = inventaire_.Ecrire(static_cast<size_t>(i));
    slot.Numero = Valeur;
    if (Valeur >= 0) slot.Actif(true);
}

int16_t ClsJeuPerso::Objet_Equipes_Competence(int16_t i) const {
    return Dans(equipes_, i) ? equipes_[static_cast<size_t>(i)].Competence : int16_t{0};
}

// NumeroObjet is a worn slot here, not an object number. The appearance flag is read while the
// slot still holds its object, then the bonuses are recomputed from what remains worn.
void ClsJeuPerso::Objet_Equipes_Detruire(int16_t NumeroObjet) {
    if (!Dans(equipes_, NumeroObjet)) return;
    auto& slot = equipes_.Ecrire(static_cast<size_t>(NumeroObjet));
    if (slot.ChangerApparencePerso) {
        ChoisirApparence = false;
        Apparence = 0;
    }
    slot.Decharger();
    Actualiser_Bonus();
}

// False outside the slots, which lets callers pass a category straight in as a slot index.
bool ClsJeuPerso::Occupe(int16_t slot) const { return Dans(equipes_, slot) && equipes_[static_cast<size_t>(slot)].Actif(); }

// Leaves the bonuses alone: an equip may load two slots, and recomputes once at its end.
void ClsJeuPerso::Charger_Equipe(int16_t slot, int16_t objet, const ClsJeuParam& Parametres) {
    if (Dans(equipes_, slot)) equipes_.Ecrire(static_cast<size_t>(slot)).Charger(objet, Parametres);
}

// The first slot that is empty or holds an unfilled stack of the same object takes the unit, so an
// empty slot 0 is used before a partial stack in slot 1. The result says whether the object was
// stored; an automatic equip that is refused still gives true, as the object stays in the
// inventory.
bool ClsJeuPerso::Objet_Ajouter_Inventaire(int16_t IndiceObjet, const ClsJeuParam& Parametres, bool NouveauObjet) {
    // Without IA_Equiper the character does not put on new objects by itself.
    if (!IA_Equiper) NouveauObjet = false;
    for (size_t i = 0; i < inventaire_.size(); ++i) {
        const ClsJeuObjet& slot = inventaire_[i];
        if (!slot.Actif()) {
            inventaire_.Ecrire(i).Charger(IndiceObjet, Parametres);
            // Equips only into a free place, so nothing worn is replaced. Usable objects are left
            // out because Objet_Equiper would use them up on the spot instead of wearing them.
            if (NouveauObjet && Emplacement_Libre(IndiceObjet, Parametres) && !Parametres.Objet_Utilisable(IndiceObjet))
                Objet_Equiper(static_cast<int16_t>(i), Parametres, true, false);
            return true;
        }
        // With a stack limit of 3, a slot holding 2 takes the unit and reaches 3; the next unit
        // passes on to a later slot.
        if (slot.Numero == IndiceObjet && slot.Nombre < Parametres.Objet_Superposable(IndiceObjet)) {
            ++inventaire_.Ecrire(i).Nombre;
            return true;
        }
    }
    return false;
}

// Places the object by the same rule as Objet_Ajouter_Inventaire but does not equip it, and takes
// the rules from the game state, which must already have them loaded.
bool ClsJeuPerso::Objet_Ajouter_Inventaire_Fast(int16_t IndiceObjet) {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    for (size_t i = 0; i < inventaire_.size(); ++i) {
        const ClsJeuObjet& slot = inventaire_[i];
        if (!slot.Actif()) {
            inventaire_.Ecrire(i).Charger(IndiceObjet, p);
            return true;
        }
        if (slot.Numero == IndiceObjet && slot.Nombre < p.Objet_Superposable(IndiceObjet)) {
            ++inventaire_.Ecrire(i).Nombre;
            return true;
        }
    }
    return false;
}

// Looks only for an empty slot: room left in a stack does not count, and an inventory of no slots
// is full.
bool ClsJeuPerso::Inventaire_Plein() const {
    return std::none_of(inventaire_.begin(), inventaire_.end(), [](const ClsJeuObjet& o) { return !o.Actif(); });
}

void ClsJeuPerso::Objet_Inventaire_Detruire(int16_t NumeroObjet) {
    if (Dans(inventaire_, NumeroObjet)) inventaire_.Ecrire(static_cast<size_t>(NumeroObjet)).Decharger();
}

void ClsJeuPerso::Objet_Inventaire_Vider_Tout() {
    equipementDepart_.clear();
    // One Decharger may leave a stack still active, so it is repeated until the slot is empty.
    for (size_t i = 0; i < inventaire_.size(); ++i)
        while (inventaire_[i].Actif()) inventaire_.Ecrire(i).Decharger();
}

void ClsJeuPerso::Objet_Equipes_Vider_Tout() {
    equipementDepart_.clear();
    // Goes through Objet_Equipes_Detruire so that the appearance an object imposed is reset and
    // the bonuses follow.
    for (int16_t i = 0; i < Nombre_Objets_Equipes(); ++i) Objet_Equipes_Detruire(i);
}

// Takes an object number and removes it from one slot only, looking at the worn slots before the
// inventory. If the character does not have the object, nothing changes.
void ClsJeuPerso::Objet_Supprimer(int16_t IndiceObjet) {
    for (int16_t i = 0; i < Nombre_Objets_Equipes(); ++i) {
        if (Occupe(i) && equipes_[static_cast<size_t>(i)].Numero == IndiceObjet) {
            Objet_Equipes_Detruire(i);
            return;
        }
    }
    for (size_t i = 0; i < inventaire_.size(); ++i) {
        if (inventaire_[i].Actif() && inventaire_[i].Numero == IndiceObjet) {
            inventaire_.Ecrire(i).Decharger();
            return;
        }
    }
}

// Takes from the first occupied slot and puts the object's number in ObjetSelectionne. The number
// is read before the slot is unloaded; with an empty inventory the selection stays as it was.
void ClsJeuPerso::Objet_Prendre_Premier() {
    for (size_t i = 0; i < inventaire_.size(); ++i) {
        if (!inventaire_[i].Actif()) continue;
        ObjetSelectionne = inventaire_[i].Numero;
        inventaire_.Ecrire(i).Decharger();
        return;
    }
}

bool ClsJeuPerso::Emplacement_Libre(int16_t NumeroObjet, const ClsJeuParam& Parametres) const {
    const int16_t categorie = Parametres.Objet_Categorie(NumeroObjet);
    // Categories 0 and 1 share slots 0 and 1, and a category 1 object in slot 0 claims both: with
    // one there, slot 1 is refused even when empty. Categories 6 and 7 share slots 6 and 7, so one
    // free slot of the two is enough. Any other category is its own slot number; one beyond the
    // slots comes out as free, which is why Objet_Equiper checks the range itself.
    switch (categorie) {
        case 0: return !(Objet_Equipes_Categorie(0) == 1 && Occupe(0)) && !(Occupe(0) && Occupe(1));
        case 1: return !Occupe(0) && !Occupe(1);
        case 6:
        case 7: return !(Occupe(6) && Occupe(7));
        default: return !Occupe(categorie);
    }
}

// NumeroObjet is a worn slot. Testing for a full inventory first guarantees an empty slot, so the
// addition cannot fail and the object is not lost when its worn slot is cleared.
bool ClsJeuPerso::Objet_Ranger(int16_t NumeroObjet, const ClsJeuParam& Parametres) {
    if (!Occupe(NumeroObjet) || Inventaire_Plein()) return false;
    Objet_Ajouter_Inventaire(equipes_[static_cast<size_t>(NumeroObjet)].Numero, Parametres, false);
    Objet_Equipes_Detruire(NumeroObjet);
    Actualiser_Bonus();
    // Losing the object's bonuses can lower the maxima: an attack of 12 under a new maximum of 10
    // becomes 10.
    if (Attaque > Definir_MaxAttaque()) Attaque = Definir_MaxAttaque();
    if (Defense > Definir_MaxDefense()) Defense = Definir_MaxDefense();
    return true;
}

// NumeroObjet is an inventory slot when ObjetInventaire is true, otherwise the number of the
// object itself, which then leaves ObjetSelectionne. CoteDroit picks the second slot of a pair, 1
// or 7, rather than 0 or 6.
bool ClsJeuPerso::Objet_Equiper(int16_t NumeroObjet, const ClsJeuParam& Parametres, bool ObjetInventaire, bool CoteDroit) {
    if (ObjetInventaire && !(Dans(inventaire_, NumeroObjet) && inventaire_[static_cast<size_t>(NumeroObjet)].Actif()))
        return false;
    const int16_t n = ObjetInventaire ? inventaire_[static_cast<size_t>(NumeroObjet)].Numero : NumeroObjet;
    // Checked before the rules are asked anything about the object.
    if (n < 0 || n >= Parametres.NombreObjets) return false;
    if (Parametres.Objet_Monture(n) && !Parametres.Race_UtilisationMonture(Race)) return false;
    if (Parametres.Objet_Utilisable(n)) return Utiliser_Objet(n, NumeroObjet, Parametres, ObjetInventaire);

    const int16_t categorie = Parametres.Objet_Categorie(n);
    // A category with no slot of its own cannot be worn.
    if (categorie < 0 || categorie >= Nombre_Objets_Equipes() || ((categorie == 6 || categorie == 7) && Nombre_Objets_Equipes() < 8) ||
        (categorie <= 1 && Nombre_Objets_Equipes() < 2))
        return false;

    // Nothing is lost: when an object taken off finds no room in the inventory, the whole change is
    // undone and refused.
    const CopieSlots avant(equipes_, inventaire_);
    // Taking an object off can reset the appearance, and the end of the change clears the
    // selection, so the slots alone would not be enough to undo it.
    const int16_t selectionAvant = ObjetSelectionne;
    const bool choisirAvant = ChoisirApparence;
    const int16_t apparenceAvant = Apparence;
    // The slots go back before the bonuses are recomputed, as these are derived from them. It
    // returns false so that a failing step can end with return refuser().
    const auto refuser = [&] {
        equipes_ = avant.Equipes();
        inventaire_ = avant.Inventaire();
        ObjetSelectionne = selectionAvant;
        ChoisirApparence = choisirAvant;
        Apparence = apparenceAvant;
        Actualiser_Bonus();
        return false;
    };
    const auto numero = [&](int16_t slot) { return Occupe(slot) ? equipes_[static_cast<size_t>(slot)].Numero : int16_t{-1}; };

    // Numbers of the objects taken off, kept until they can be stored; -1 means none.
    int16_t r1 = -1, r2 = -1;
    if (!Emplacement_Libre(n, Parametres)) {
        const auto enlever = [&](int16_t slot, int16_t& r) {
            // Read before the slot is emptied, or the object could not be put back in the
            // inventory.
            r = numero(slot);
            Objet_Equipes_Detruire(slot);
        };
        // For category 0 on the right with only a category 1 object in slot 0, nothing comes off
        // here; the loading step below puts that object away. A category 1 object clears both
        // slots, and an empty slot 0 simply gives -1.
        switch (categorie) {
            case 0:
                if (!CoteDroit) enlever(0, r1);
                else if (Occupe(0) && Occupe(1)) enlever(1, r1);
                break;
            case 1:
                enlever(0, r1);
                if (Occupe(1)) enlever(1, r2);
                break;
            case 6:
            case 7: enlever(CoteDroit ? 7 : 6, r1); break;
            default: enlever(categorie, r1); break;
        }
    }

    // Comes after the removals, because taking off an object that changes the appearance would
    // reset the values set here.
    if (Parametres.Objet_ChangerApparencePerso(n)) {
        ChoisirApparence = true;
        Apparence = ApparenceChoisie;
    }

    const auto deplacerPuisCharger = [&](int16_t de, int16_t vers) {
        // The target is loaded first, since the next line overwrites the source. If slot 0 holds
        // object 12 and object 30 arrives, slot 1 receives 12 and then slot 0 receives 30.
        Charger_Equipe(vers, equipes_[static_cast<size_t>(de)].Numero, Parametres);
        Charger_Equipe(de, n, Parametres);
    };
    switch (categorie) {
        case 0:
            // If slot 0 is still occupied on the left, the removals above guarantee that slot 1 is
            // empty. An object from the inventory fills slot 1, while the selected object takes
            // slot 0 and pushes the old one across.
            if (!CoteDroit) {
                if (!Occupe(0)) Charger_Equipe(0, n, Parametres);
                else if (ObjetInventaire) Charger_Equipe(1, n, Parametres);
                else deplacerPuisCharger(0, 1);
            } else if (!Occupe(1)) {
                // Slot 1 cannot be used beside a category 1 object, so that object goes to the
                // inventory first, which needs an empty slot.
                if (Objet_Equipes_Categorie(0) == 1 && Occupe(0) && !Objet_Ranger(0, Parametres)) return refuser();
                Charger_Equipe(1, n, Parametres);
            } else {
                // Slot 0 is empty here, because with both occupied slot 1 would have been cleared
                // above; the move overwrites nothing.
                deplacerPuisCharger(1, 0);
            }
            break;
        case 1: Charger_Equipe(0, n, Parametres); break;
        case 6:
        case 7:
            // Same placement as for slots 0 and 1, but without a category that claims both.
            if (!CoteDroit) {
                if (!Occupe(6)) Charger_Equipe(6, n, Parametres);
                else if (ObjetInventaire) Charger_Equipe(7, n, Parametres);
                else deplacerPuisCharger(6, 7);
            } else if (!Occupe(7)) {
                Charger_Equipe(7, n, Parametres);
            } else {
                deplacerPuisCharger(7, 6);
            }
            break;
        default: Charger_Equipe(categorie, n, Parametres); break;
    }

    // The new object leaves its place before the old ones are stored, so a one-for-one swap works
    // with a full inventory of single objects. Swapping one for two then finds no room for the
    // second and is undone.
    if (ObjetInventaire) inventaire_.Ecrire(static_cast<size_t>(NumeroObjet)).Decharger();
    else ObjetSelectionne = -1;

    for (int16_t r : {r1, r2})
        if (r >= 0 && !Objet_Ajouter_Inventaire(r, Parametres, false)) return refuser();
    // Final check of the rule that a category 1 object in slot 0 leaves slot 1 empty.
    if (Objet_Equipes_Categorie(0) == 1 && Occupe(0) && Occupe(1)) return refuser();

    Actualiser_Bonus();
    return true;
}

// Here n is the object number, and NumeroObjet matters only as the inventory slot to unload. Every
// condition is tested before anything is spent, so a refusal costs nothing.
bool ClsJeuPerso::Utiliser_Objet(int16_t n, int16_t NumeroObjet, const ClsJeuParam& p, bool ObjetInventaire) {
    const bool vivant = Vivant();
    // One use at a time: NumeroObjetUtilise must be back to -1. A dead character needs an object
    // allowed in death, and a living one cannot use an object of self-resurrection.
    if (!EffetRecharge_Pret(n, p) || NumeroObjetUtilise != -1 || (!vivant && !p.Objet_UtilisationMort(n)) ||
        (vivant && p.Objet_SelfResurrection(n) != 0))
        return false;
    // A cost that cannot be paid is refused with the character's comment of its type.
    const int16_t ressource = p.Objet_PerteRessourceIndice(n);
    int16_t refus = 0;
    // The first cost that fails chooses the message. Life, energy and morale must stay above 0,
    // while magic, money and the resource may be spent to the last unit: a cost of 10 is refused
    // with 10 energy but accepted with 10 magic. The dead skip the life test.
    if (!(!vivant || Vie > p.Objet_PerteVie(n))) refus = 17;
    else if (!(Energie > p.Objet_PerteEnergie(n))) refus = 18;
    else if (!(Magie >= p.Objet_PerteMagie(n))) refus = 19;
    else if (!(Moral > p.Objet_PerteMoral(n))) refus = 20;
    else if (!(p.Objet_PerteArgent(n) <= Definir_Argent())) refus = 45;
    else if (ressource >= 0 && !(Definir_ressources(ressource) >= p.Objet_PerteRessourceQuantite(n))) refus = 47;
    if (refus != 0) {
        const auto& commentaires = ostra::Etat().Commentaires;
        if (commentaires == nullptr) throw std::logic_error("Objet_Equiper: the comments are not loaded");
        Definir_Commentaires(commentaires->Message(refus, *this));
        return false;
    }

    // Marks the use as under way; this method does not clear it, and further uses are refused
    // while it is set.
    NumeroObjetUtilise = n;
    Gagner_Experience_Famille(objets_, p.Objet_Competence(n), p.Objet_Experience(n), 8);
    Definir_Vie(Vie - p.Objet_PerteVie(n));
    Definir_Energie(Energie - p.Objet_PerteEnergie(n));
    Definir_Magie(Magie - p.Objet_PerteMagie(n));
    Definir_Moral(Moral - p.Objet_PerteMoral(n));
    // A single-use object is removed from where it came from, the inventory slot or the selection.
    if (p.Objet_UtilisationUnique(n)) {
        if (ObjetInventaire) inventaire_.Ecrire(static_cast<size_t>(NumeroObjet)).Decharger();
        else ObjetSelectionne = -1;
    }
    Definir_Argent(Definir_Argent() - p.Objet_PerteArgent(n));
    if (p.Objet_PerteRessourceQuantite(n) > 0)
        Definir_ressources(ressource, Definir_ressources(ressource) - p.Objet_PerteRessourceQuantite(n));
    if (p.Objet_DureeRecharge(n) > 0) EffetRecharge_Ajouter(n, p.Objet_DureeRecharge(n));
    return true;
}

int16_t ClsJeuPerso::Objet_EquipeNombreType(int16_t NumeroObjet) const {
    return static_cast<int16_t>(std::count_if(equipes_.begin(), equipes_.end(),
                                              [&](const ClsJeuObjet& o) { return o.Actif() && o.Numero == NumeroObjet; }));
}

// A worn object counts 1 and an inventory slot counts its whole stack: one worn with stacks of 3
// and 2 gives 6. The sum is kept in 64 bits and bounded to 16 only at the end.
int16_t ClsJeuPerso::Objet_NombreType(int16_t NumeroObjet) const {
    int64_t n = Objet_EquipeNombreType(NumeroObjet);
    for (const auto& o : inventaire_)
        if (o.Actif() && o.Numero == NumeroObjet) n += o.Nombre;
    return ostra::Borner16(n);
}

// Counts occupied slots, not units. True restricts the count to the inventory; false adds the worn
// slots.
int16_t ClsJeuPerso::Objet_Nombre_Total(bool Inventaire) const {
    const auto occupes = [](const auto& slots) {
        return std::count_if(slots.begin(), slots.end(), [](const ClsJeuObjet& o) { return o.Actif(); });
    };
    return static_cast<int16_t>(occupes(inventaire_) + (Inventaire ? 0 : occupes(equipes_)));
}

int32_t ClsJeuPerso::Ressources_TotalPrix() const {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    double total = 0;
    // The running total is rounded at each resource, so rounding once after the loop could give
    // another result.
    for (size_t r = 0; r < ressourcesPortees_.size(); ++r)
        total = ostra::Arrondir(p.Ressources_PrixVente(static_cast<int16_t>(r)) * ressourcesPortees_[r] + total);
    return ostra::VersEntier32(total);
}

int32_t ClsJeuPerso::Objets_TotalPrix() const {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    int64_t total = 0;
    // Worn objects count even when inseparable; in the inventory the inseparable ones are left
    // out.
    for (const auto& o : equipes_)
        if (o.Actif()) total += p.Objet_PrixVente(o.Numero);
    for (const auto& o : inventaire_)
        if (o.Actif() && !p.Objet_Inseparable(o.Numero)) total += p.Objet_PrixVente(o.Numero);
    return ostra::Borner32(total);
}

int16_t ClsJeuPerso::Objet_Inventaire_Nombre(int16_t i) const {
    return Dans(inventaire_, i) ? inventaire_[static_cast<size_t>(i)].Nombre : int16_t{0};
}
// Writes the count as given, without checking the stack limit or touching the active flag.
void ClsJeuPerso::Objet_Inventaire_Nombre(int16_t i, int16_t Valeur) {
    if (Dans(inventaire_, i)) inventaire_.Ecrire(static_cast<size_t>(i)).Nombre = Valeur;
}
int16_t ClsJeuPerso::Objet_Inventaire_Categorie(int16_t i) const {
    return Dans(inventaire_, i) ? inventaire_[static_cast<size_t>(i)].Categorie : int16_t{0};
}
// The 0 given outside the slots is also a real category, and an empty slot returns whatever it has
// stored, so tests on the category are paired with Occupe.
int16_t ClsJeuPerso::Objet_Equipes_Categorie(int16_t i) const {
    return Dans(equipes_, i) ? equipes_[static_cast<size_t>(i)].Categorie : int16_t{0};
}
bool ClsJeuPerso::Objet_Inventaire_Actif(int16_t i) const { return Dans(inventaire_, i) && inventaire_[static_cast<size_t>(i)].Actif(); }
void ClsJeuPerso::Objet_Inventaire_Actif(int16_t i, bool Valeur) {
    if (Dans(inventaire_, i)) inventaire_.Ecrire(static_cast<size_t>(i)).Actif(Valeur);
}
// Only switches the flag: the object's values stay in the slot and the bonuses are not recomputed.
void ClsJeuPerso::Objet_Equipes_Actif(int16_t i, bool Valeur) {
    if (Dans(equipes_, i)) equipes_.Ecrire(static_cast<size_t>(i)).Actif(Valeur);
}
void ClsJeuPerso::Objet_Inventaire_Categorie(int16_t i, int16_t Valeur) {
    if (Dans(inventaire_, i)) inventaire_.Ecrire(static_cast<size_t>(i)).Categorie = Valeur;
}
void ClsJeuPerso::Objet_Equipes_Categorie(int16_t i, int16_t Valeur) {
    if (Dans(equipes_, i)) equipes_.Ecrire(static_cast<size_t>(i)).Categorie = Valeur;
}
bool ClsJeuPerso::Objet_Equipes_Actif(int16_t i) const { return Occupe(i); }
