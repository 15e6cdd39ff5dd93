// Race change, appearance layers, attitude and formation.
#include <algorithm>
#include <stdexcept>

#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "characters/ClsJeuNoms.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ModCapacitesSpe.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"

// The six gauges keep their share of the maximum across the change. The shares must be read before
// Race and the base maxima are overwritten, and applied last, once bonuses and equipment have
// settled the new maxima. With SansEquipement, no starting objects or resources are given and the
// record of earlier ones stays untouched.
void ClsJeuPerso::Changer_Race_Personnage(int16_t Index, ClsJeuParam& p, bool SansEquipement) {
    double* courants[6] = {&Vie, &Energie, &Magie, &Moral, &Attaque, &Defense};
    const double maxima[6] = {Definir_MaxVie(), Definir_MaxEnergie(), Definir_MaxMagie(),
                              Definir_MaxMoral(), Definir_MaxAttaque(), Definir_MaxDefense()};
    float fractions[6];
    // A maximum of zero or less gives a share of 0, which avoids the division; the closing loop
    // then leaves that gauge at its current value.
    for (int c = 0; c < 6; ++c) fractions[c] = maxima[c] > 0 ? static_cast<float>(*courants[c] / maxima[c]) : 0.0f;

    Race = Index;
    // The draw is made even when the race imposes the sex, so this step takes one random number
    // whatever the race.
    const float u = ostra::Hasard::Rnd();
    if (p.Race_RestrictionSexe(Index, true)) Feminin = false;
    else if (p.Race_RestrictionSexe(Index, false)) Feminin = true;
    else Feminin = u > 0.5f;

    // A character with a positive Joueur keeps its name. For the others the name comes after
    // Feminin is settled, since both ways of choosing it depend on the sex.
    if (Joueur <= 0) {
        const auto& noms = ostra::Etat().Noms;
        if (p.Race_NomAleatoire(Index)) {
            if (noms == nullptr) throw std::logic_error("Changer_Race_Personnage: the name lists are not loaded");
            Nom = noms->Tirer_Nom_Aleatoire(Feminin);
        } else {
            Nom = p.Race_Nom(Index, Feminin, false);
        }
    }

    Largeur = p.Race_Largeur(Index);
    Hauteur = p.Race_Hauteur(Index);
    ChoisirApparence = p.Race_DefinirApparence(Index);
    MaxVie = p.Race_Vie(Index);
    MaxEnergie = p.Race_Energie(Index);
    MaxMagie = p.Race_Magie(Index);
    MaxMoral = p.Race_Moral(Index);
    MaxAttaque = p.Race_Attaque(Index);
    MaxDefense = p.Race_Defense(Index);
    CoefRaceVie = p.Race_CoefVie(Index);
    CoefRaceEnergie = p.Race_CoefEnergie(Index);
    CoefRaceMagie = p.Race_CoefMagie(Index);
    CoefRaceMoral = p.Race_CoefMoral(Index);
    CoefRaceAttaque = p.Race_CoefAttaque(Index);
    CoefRaceDefense = p.Race_CoefDefense(Index);
    VitesseRegenerationVie = p.Race_VitesseRegenerationVie(Index);
    VitesseRegenerationEnergie = p.Race_VitesseRegenerationEnergie(Index);
    VitesseRegenerationMagie = p.Race_VitesseRegenerationMagie(Index);
    VitesseRegenerationMoral = p.Race_VitesseRegenerationMoral(Index);
    // Each table is emptied to zeros at the size given by the parameters before it is filled, so
    // no coefficient of the former race survives. A negative count gives an empty table.
    const auto coefficients = [&](auto& coefs, int n, auto lire) {
        coefs.assign(static_cast<size_t>(std::max(n, 0)), 0.0f);
        for (int k = 0; k < n; ++k) coefs[static_cast<size_t>(k)] = lire(static_cast<int16_t>(k));
    };
    coefficients(speciales_.coefRace, p.NombreCompetencesSpeciales, [&](int16_t k) { return p.Race_CoefCompSpeciales(Index, k); });
    coefficients(ressources_.coefRace, p.NombreRessources, [&](int16_t k) { return p.Race_CoefCompRessources(Index, k); });
    coefficients(services_.coefRace, p.NombreServices, [&](int16_t k) { return p.Race_CoefCompServices(Index, k); });
    coefficients(objets_.coefRace, p.NombreCompetencesObjets, [&](int16_t k) { return p.Race_CoefCompObjets(Index, k); });
    // What the race gives and no record holds, before the bonuses are first worked out below.
    Regles_De_Race(p);
    GainExperience = p.Race_Experience(Index);
    Volant = p.Race_Volant(Index);
    Parole = p.Race_Parole(Index);
    CommentairesSpecifique = p.Race_CommentairesSpecifique(Index) > 0;
    CommentairesSpecifiqueIndice = p.Race_CommentairesSpecifique(Index);
    BonusMaxRessourcesRace = p.Race_BonusMaxRessources(Index);
    PorteeAttaque = p.Race_PorteeAttaque(Index);
    EffetAttaque = p.Race_EffetAttaque(Index);
    Armure = p.Race_Armure(Index);
    LongueurPas = p.Race_Vitesse(Index);
    Acceleration = p.Race_Acceleration(Index);
    Kamikaze = p.Race_Kamikaze(Index);
    Incommandable = p.Race_IA_Incommandable(Index);

    std::vector<double> ressourcesAvant;
    if (!SansEquipement) {
        // What an earlier race change gave goes first, where it was not spent; then the carried
        // resources are raised to the race's starting amounts.
        const bool rendu = Retirer_Equipement_Depart();
        // Taken after the old gift is withdrawn and before the new one is added: the difference
        // measured further down is then this race's gift alone.
        ressourcesAvant.assign(ressourcesPortees_.begin(), ressourcesPortees_.end());
        for (size_t r = 0; r < ressourcesPortees_.size(); ++r) {
            const double depart = p.Race_Ressources(Index, static_cast<int32_t>(r));
            // The starting amount is a floor, not an addition: with a start of 20, a carried 5
            // becomes 20 and a carried 30 stays 30.
            if (ressourcesPortees_[r] < depart) ressourcesPortees_[r] = depart;
        }
        const int16_t nombre = p.Race_NombreEquipement(Index);
        for (int16_t j = 0; j < nombre; ++j) {
            // An object that finds no room is not given.
            const int16_t objet = p.Race_Equipement(Index, j);
            if (Objet_Ajouter_Inventaire(objet, p, IA_Equiper)) equipementDepart_.push_back(objet);
        }
        // The bonuses are worked out again when the race lists equipment or when old objects were
        // withdrawn, as either can change what is worn.
        if (nombre > 0 || rendu) Actualiser_Bonus();
    }

    // Placed after the starting equipment, so that a mount worn by then is put away too if the new
    // race cannot ride.
    for (int16_t j = 0; j < Nombre_Objets_Equipes(); ++j)
        if (Occupe(j) && p.Objet_Monture(equipes_[static_cast<size_t>(j)].Numero) && !p.Race_UtilisationMonture(Index))
            Objet_Ranger(j, p);

    Ajuster_Bonus();
    // What the race gave, once its capacity has cut what it cannot carry.
    if (!SansEquipement) {
        ressourcesDepart_.assign(ressourcesPortees_.size(), 0.0);
        // With 5 before the gift, 20 after it and a capacity of 12, the record is 7. If the
        // capacity cuts below the earlier amount, the record is 0 rather than negative.
        for (size_t r = 0; r < ressourcesPortees_.size() && r < ressourcesAvant.size(); ++r)
            ressourcesDepart_[r] = std::max(0.0, ressourcesPortees_[r] - ressourcesAvant[r]);
    }

    Pietinement = p.Race_Pietinement(Index);
    Inattaquable = p.Race_Inattaquable(Index);
    IA_Equiper = p.Race_Equiper(Index);
    IA_Manger = p.Race_IA_Manger(Index);
    IA_Pacifique = p.Race_IA_Pacifique(Index);
    IA_Temeraire = p.Race_IA_Temeraire(Index);
    berserkRace_ = p.Race_IA_Berserk(Index);
    FichierIA = p.Race_IA_Fichier(Index);
    ChoisirIA = !FichierIA.empty();

    const double nouveaux[6] = {Definir_MaxVie(), Definir_MaxEnergie(), Definir_MaxMagie(),
                                Definir_MaxMoral(), Definir_MaxAttaque(), Definir_MaxDefense()};
    // A character at 30 of 60 has a share of 0.5 and ends at 50 when the new maximum is 100.
    for (int c = 0; c < 6; ++c)
        if (fractions[c] > 0) *courants[c] = static_cast<double>(fractions[c]) * nouveaux[c];
}

// Reads the race from the Race field, so Race must be set first. It draws nothing at random and
// leaves gauges, name and inventory alone, so repeating it with the same parameters gives the same
// rules.
void ClsJeuPerso::Regles_De_Race(const ClsJeuParam& p) {
    const int16_t r = Race;
    Nombre_ApparenceBase(p.Race_DefinirNombreCategoriesApparences(r));
    apparenceVerouillee_ = p.Race_ApparenceVerouillee(r);
    restaurationComplete_ = p.Race_RestaurationComplete(r);
    resistancesDepart_.assign(static_cast<size_t>(std::max<int16_t>(p.NombreResistances, 0)), 0.0f);
    for (int16_t k = 0; k < p.NombreResistances; ++k) resistancesDepart_[static_cast<size_t>(k)] = p.Race_Resistances(r, k);
    AttaqueCauseEffet = p.Race_AttaqueCauseEffet(r);
    AttaqueResistance = p.Race_AttaqueResistance(r);
    immobile_ = p.Race_Vitesse(r) == 0;
    IA_Protecteur = p.Race_IA_Protecteur(r);
    IA_Egoiste = p.Race_IA_Egoiste(r);
}

// Takes back what is left of the starting gift. Of a gift of 15 with 10 still carried, the 10 go
// and the amount stops at 0. Both records are cleared, so a second call removes nothing. The
// result concerns objects only: withdrawn resources alone return false.
bool ClsJeuPerso::Retirer_Equipement_Depart() {
    for (size_t r = 0; r < ressourcesPortees_.size() && r < ressourcesDepart_.size(); ++r)
        ressourcesPortees_[r] = std::max(0.0, ressourcesPortees_[r] - ressourcesDepart_[r]);
    ressourcesDepart_.clear();
    const bool rendu = !equipementDepart_.empty();
    for (const int16_t objet : equipementDepart_) Objet_Supprimer(objet);
    equipementDepart_.clear();
    return rendu;
}

// Rebuilds the record of the starting gift from what the character carries now, without giving
// anything. Unless Invocation() holds and Race is a valid index, the record stays forgotten and a
// later withdrawal finds nothing to take.
void ClsJeuPerso::Reprendre_Equipement_Depart(const ClsJeuParam& p) {
    Oublier_Equipement_Depart();
    if (!Invocation() || Race < 0 || Race >= p.NombreRaces) return;
    for (int16_t j = 0; j < p.Race_NombreEquipement(Race); ++j) {
        const int16_t objet = p.Race_Equipement(Race, j);
        // An object is recorded no more times than it is held: if the race lists it twice and one
        // is carried, the first pass records it (0 < 1) and the second does not (1 < 1).
        if (std::count(equipementDepart_.begin(), equipementDepart_.end(), objet) < Objet_NombreType(objet))
            equipementDepart_.push_back(objet);
    }
    ressourcesDepart_.assign(ressourcesPortees_.size(), 0.0);
    // The gift is at most what is carried: a start of 20 with 8 left records 8. std::clamp needs
    // an upper bound of at least 0, so carried amounts must not be negative.
    for (size_t r = 0; r < ressourcesPortees_.size(); ++r)
        ressourcesDepart_[r] = std::clamp(p.Race_Ressources(Race, static_cast<int32_t>(r)), 0.0, ressourcesPortees_[r]);
}

// Sets a carried amount and drops its gift record, so that Retirer_Equipement_Depart does not
// later subtract an old gift from the new amount.
void ClsJeuPerso::Poser_Ressource_Depart(int32_t Index, double Valeur) {
    Definir_ressources(Index, Valeur);
    if (Index >= 0 && static_cast<size_t>(Index) < ressourcesDepart_.size()) ressourcesDepart_[static_cast<size_t>(Index)] = 0;
}

// Gives the race's objects that cost no talents. They are not entered in equipementDepart_, so a
// later race change does not withdraw them as starting equipment.
void ClsJeuPerso::Changer_Race_Personnage_Equipement(ClsJeuParam& p) {
    for (int16_t j = 0; j < p.Race_NombreObjets(Race); ++j) {
        const int16_t objet = p.Race_Objet(Race, j);
        if (p.Objet_PrixTalents(objet) > 0) continue;
        if (p.Objet_ChangerApparencePerso(objet)) {
            ChoisirApparence = false;
            Apparence = 0;
        }
        Objet_Ajouter_Inventaire(objet, p, IA_Equiper);
    }
    Objets_Utilisation_Automatique(p);
}

void ClsJeuPerso::Objets_Utilisation_Automatique(ClsJeuParam& p) {
    const int16_t nombre = Nombre_Objets_Inventaire();
    for (int16_t j = 0; j < nombre; ++j) {
        // The reference is read only before Objet_Equiper, which may change the slots, and is
        // taken afresh on each turn.
        const auto& slot = inventaire_[static_cast<size_t>(j)];
        if (!slot.Actif() || !p.Objet_UtilisationAutomatique(slot.Numero)) continue;
        // Each object takes effect before the next is used.
        Objet_Equiper(j, p, true, false);
        ModCapacitesSpe::Gerer_Capacites_Speciales();
    }
}

// The three tables share one size, with at least one layer even for zero or a negative count.
// Layers that remain keep their values; added ones start at 0, hidden and without a file.
void ClsJeuPerso::Nombre_ApparenceBase(int16_t Valeur) {
    const size_t n = static_cast<size_t>(std::max<int16_t>(Valeur, 1));
    apparencesBase_.resize(n, 0);
    apparencesBaseAfficher_.resize(n, false);
    fichiersApparenceBase_.resize(n);
}

namespace {

template <class V>
bool DansJeuPersoRace(const V& v, int16_t i) {
    // The sign is tested before the cast, since a negative index would become a huge unsigned
    // value. The accessors below rely on this: a bad index reads a neutral value and writes
    // nothing.
    return i >= 0 && static_cast<size_t>(i) < v.size();
}

}  // namespace

int16_t ClsJeuPerso::Definir_ApparenceBase(int16_t i) const { return DansJeuPersoRace(apparencesBase_, i) ? apparencesBase_[static_cast<size_t>(i)] : int16_t{0}; }
void ClsJeuPerso::Definir_ApparenceBase(int16_t i, int16_t Valeur) {
    if (DansJeuPersoRace(apparencesBase_, i)) apparencesBase_[static_cast<size_t>(i)] = Valeur;
}
bool ClsJeuPerso::Definir_ApparenceBaseAfficher(int16_t i) const {
    return DansJeuPersoRace(apparencesBaseAfficher_, i) && apparencesBaseAfficher_[static_cast<size_t>(i)];
}
void ClsJeuPerso::Definir_ApparenceBaseAfficher(int16_t i, bool Valeur) {
    if (DansJeuPersoRace(apparencesBaseAfficher_, i)) apparencesBaseAfficher_[static_cast<size_t>(i)] = Valeur;
}
std::string ClsJeuPerso::Definir_FichierApparenceBase(int16_t i) const {
    return DansJeuPersoRace(fichiersApparenceBase_, i) ? fichiersApparenceBase_[static_cast<size_t>(i)] : std::string();
}
void ClsJeuPerso::Definir_FichierApparenceBase(int16_t i, const std::string& Valeur) {
    if (DansJeuPersoRace(fichiersApparenceBase_, i)) fichiersApparenceBase_[static_cast<size_t>(i)] = Valeur;
}

// Only shortens the list, from the end; a larger count adds no layer.
void ClsJeuPerso::Nombre_ApparenceObjet(int16_t Valeur) {
    while (static_cast<int>(apparencesObjets_.size()) > std::max<int16_t>(Valeur, 0)) apparencesObjets_.pop_back();
}
int16_t ClsJeuPerso::Definir_ApparenceObjet(int16_t i) const {
    // Object layers count from 1, so layer 1 is element 0, and position 0 reads as no layer.
    return (i >= 1 && i <= Nombre_ApparenceObjet()) ? apparencesObjets_[static_cast<size_t>(i - 1)] : int16_t{0};
}
void ClsJeuPerso::Definir_ApparenceObjet(int16_t i, int16_t Valeur) {
    // Layer i is rewritten in place; a position with no layer (one past the last, or beyond) appends.
    if (i >= 1 && i <= Nombre_ApparenceObjet()) apparencesObjets_[static_cast<size_t>(i - 1)] = Valeur;
    else apparencesObjets_.push_back(Valeur);
}

// The offset and foreground tables take d from 0 to 4. Outside that range, reads give 0 or false
// and writes are ignored.
int16_t ClsJeuPerso::Definir_ApparenceDecalageX(int16_t d) const { return (d >= 0 && d <= 4) ? apparenceDecalageX_[d] : int16_t{0}; }
int16_t ClsJeuPerso::Definir_ApparenceDecalageYFixe(int16_t d) const {
    return (d >= 0 && d <= 4) ? apparenceDecalageYFixe_[d] : int16_t{0};
}
// Step 1 shifts the fixed offset by one: 3 becomes 2 while NumeroPas is 1.
int16_t ClsJeuPerso::Definir_ApparenceDecalageY(int16_t d) const {
    return static_cast<int16_t>(Definir_ApparenceDecalageYFixe(d) - (NumeroPas == 1 ? 1 : 0));
}
bool ClsJeuPerso::Definir_ApparenceAvantPlan(int16_t d) const { return d >= 0 && d <= 4 && apparenceAvantPlan_[d]; }
void ClsJeuPerso::Definir_ApparenceDecalageX(int16_t d, int16_t Valeur) {
    if (d >= 0 && d <= 4) apparenceDecalageX_[d] = Valeur;
}
void ClsJeuPerso::Definir_ApparenceDecalageYFixe(int16_t d, int16_t Valeur) {
    if (d >= 0 && d <= 4) apparenceDecalageYFixe_[d] = Valeur;
}
void ClsJeuPerso::Definir_ApparenceAvantPlan(int16_t d, bool Valeur) {
    if (d >= 0 && d <= 4) apparenceAvantPlan_[d] = Valeur;
}

// An active object in slot 0 replaces the character's own effect entirely, even when its value is
// 0.
int16_t ClsJeuPerso::Effet_Attaque() const {
    return (!equipes_.empty() && equipes_[0].Actif()) ? equipes_[0].EffetAttaque : EffetAttaque;
}

// Reads the bonus table, not the AttaqueCauseEffet field set from the race.
int16_t ClsJeuPerso::Definir_AttaqueCauseEffet(int16_t Index) const {
    return BonusAttaqueCauseEffet.Contient(Index) ? BonusAttaqueCauseEffet(Index) : int16_t{0};
}
