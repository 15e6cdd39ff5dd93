/*
 * Fills, empties and reads one object slot. Init works out where each list starts in the shared
 * block, Charger allocates the block on first use and copies the type's values from the rules, and
 * Decharger removes one unit, emptying the slot through Vider on the last. Init must come before
 * Charger, because the block's size and every list bound come from the starts it sets. Readers
 * check their index against those same starts.
 */
#include "characters/ClsJeuObjet.h"

#include <algorithm>
#include <cstring>

#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"

namespace {

// A real takes two places of the block.
constexpr int32_t kPlacesReel = sizeof(float) / sizeof(int16_t);
// The gains are copied as raw bytes over whole places, so a float must fill an exact number of
// them.
static_assert(sizeof(float) == kPlacesReel * sizeof(int16_t));

}  // namespace

// Resets every field by assigning a fresh slot, which would also discard the block and its layout;
// these are set aside first and put back after, so a later Charger needs no new allocation.
void ClsJeuObjet::Vider() {
    // The lists keep their sizes and their storage.
    auto entiers = std::move(entiers_);
    const auto debuts = debuts_;
    const int32_t gains = nombreGains_;
    *this = ClsJeuObjet{};
    // Zero in every place: the small numbers and the gains (0.0 is made of zero bits).
    std::fill(entiers.begin(), entiers.end(), int16_t{0});
    entiers_ = std::move(entiers);
    debuts_ = debuts;
    nombreGains_ = gains;
}

void ClsJeuObjet::Init(const ClsJeuParam& Parametres) {
    *this = ClsJeuObjet{};
    // Same order as the Liste enum, which indexes the starts. Services have one entry fewer than
    // their count, because the first service has no skill.
    const int tailles[NombreListes] = {Parametres.NombreRessources, Parametres.NombreCompetencesSpeciales,
                                       Parametres.NombreRessources, Parametres.NombreServices - 1,
                                       Parametres.NombreCompetencesObjets};
    // Sizes 10, 5, 10, 3, 4 give starts 0, 10, 15, 25, 28 and an end at 32. A negative size counts
    // as 0, so the starts never go backwards.
    for (int k = 0; k < NombreListes; ++k) debuts_[k + 1] = debuts_[k] + std::max(tailles[k], 0);
    nombreGains_ = std::max<int32_t>(Parametres.NombreRessources, 0);
}

// The gains follow the last list: with an end at 32 and 10 gains, 32 + 2 × 10 = 52 places.
size_t ClsJeuObjet::Taille_Bloc() const { return static_cast<size_t>(debuts_[NombreListes] + kPlacesReel * nombreGains_); }

int16_t ClsJeuObjet::Element(Liste liste, int16_t Indice) const {
    const int32_t debut = debuts_[liste];
    // The bounds are known from Init on, but the block exists only after a first load, so an index
    // within bounds must still read 0 while the block is empty.
    if (Indice < 0 || Indice >= debuts_[liste + 1] - debut || entiers_.empty()) return 0;
    return entiers_[static_cast<size_t>(debut + Indice)];
}

void ClsJeuObjet::Charger(int16_t Indice, const ClsJeuParam& p) {
    const int16_t n = Indice;
    Numero = n;
    // A load always leaves a single unit, whatever stack the slot held; a larger count has to be
    // set afterwards.
    Nombre = 1;
    Nom = p.Objet_Nom(n);
    Description = p.Objet_Description(n);
    Indesctructible = p.Objet_Indestructible(n);
    Insepararable = p.Objet_Inseparable(n);
    Categorie = p.Objet_Categorie(n);
    Competence = p.Objet_Competence(n);
    PrixVente = p.Objet_PrixVente(n);
    BonusVie = p.Objet_BonusVie(n);
    BonusEnergie = p.Objet_BonusEnergie(n);
    BonusMagie = p.Objet_BonusMagie(n);
    BonusMoral = p.Objet_BonusMoral(n);
    BonusAttaque = p.Objet_BonusAttaque(n);
    BonusPorteeAttaque = p.Objet_BonusPorteeAttaque(n);
    EffetAttaque = p.Objet_EffetAttaque(n);
    SurfaceAttaque = p.Objet_SurfaceAttaque(n);
    BonusDefense = p.Objet_BonusDefense(n);
    BonusDeplacement = ostra::VersEntier16(p.Objet_BonusDeplacement(n));
    BonusArmure = p.Objet_BonusArmure(n);
    BonusMaxRessources = p.Objet_BonusMaxRessources(n);
    BonusVitesseRegenerationVie = p.Objet_BonusVitesseRegenerationVie(n);
    BonusVitesseRegenerationEnergie = p.Objet_BonusVitesseRegenerationEnergie(n);
    BonusVitesseRegenerationMagie = p.Objet_BonusVitesseRegenerationMagie(n);
    BonusVitesseRegenerationMoral = p.Objet_BonusVitesseRegenerationMoral(n);
    PerteVie = p.Objet_PerteVie(n);
    PerteEnergie = p.Objet_PerteEnergie(n);
    PerteMagie = p.Objet_PerteMagie(n);
    PerteMoral = p.Objet_PerteMoral(n);
    PerteArgent = p.Objet_PerteArgent(n);
    PerteRessourceIndice = p.Objet_PerteRessourceIndice(n);
    PerteRessourceQuantite = p.Objet_PerteRessourceQuantite(n);
    ApparencePerso = p.Objet_ApparencePerso(n);
    ChangerApparencePerso = p.Objet_ChangerApparencePerso(n);
    Utilisable = p.Objet_Utilisable(n);
    UtilisationUnique = p.Objet_UtilisationUnique(n);
    UtilisationMort = p.Objet_UtilisationMort(n);
    Experience = p.Objet_Experience(n);
    Invocation = p.Objet_Invocation(n);
    Quantite = p.Objet_Quantite(n);
    GainVie = p.Objet_GainVie(n);
    GainEnergie = p.Objet_GainEnergie(n);
    GainMagie = p.Objet_GainMagie(n);
    GainMoral = p.Objet_GainMoral(n);
    GainArgent = p.Objet_GainArgent(n);
    Resurrection = p.Objet_Resurrection(n);
    SelfResurrection = p.Objet_SelfResurrection(n) != 0;
    // Allocates on the first load, or when the size no longer matches. A block that is reused
    // needs no clearing, as the five lists and the gains below overwrite every place.
    if (entiers_.size() != Taille_Bloc()) entiers_.assign(Taille_Bloc(), 0);
    // Passes the rules an index counted from the start of the list, not the position in the block.
    const auto remplir = [&](Liste liste, auto valeur) {
        for (int32_t i = debuts_[liste]; i < debuts_[liste + 1]; ++i)
            entiers_[static_cast<size_t>(i)] = valeur(static_cast<int16_t>(i - debuts_[liste]));
    };
    remplir(Prix, [&](int16_t i) { return p.Objet_PrixRessources(n, i); });
    remplir(BonusSpeciales, [&](int16_t i) { return p.Objet_BonusCompetencesSpeciales(n, i); });
    remplir(BonusRessources, [&](int16_t i) { return p.Objet_BonusCompetencesRessources(n, i); });
    remplir(BonusServices, [&](int16_t i) { return p.Objet_BonusCompetencesServices(n, i); });
    remplir(BonusObjets, [&](int16_t i) { return p.Objet_BonusCompetencesObjets(n, i); });
    for (int32_t i = 0; i < nombreGains_; ++i) Ecrire_Gain(i, p.Objet_GainRessource(n, static_cast<int16_t>(i)));
    // Worked out last because it reads the costs loaded above. A resource cost counts only with
    // both a valid index and a quantity above 0, while a single-use object counts even when it
    // costs nothing.
    PerteSiAttaque = PerteArgent > 0 || (PerteRessourceIndice >= 0 && PerteRessourceQuantite > 0) || PerteVie > 0 ||
                     PerteEnergie > 0 || PerteMagie > 0 || PerteMoral > 0 || UtilisationUnique;
}

void ClsJeuObjet::Decharger() {
    // A stack of 3 becomes 2 with its values untouched; a count of 1 or less empties the slot.
    if (Nombre >= 2) {
        --Nombre;
        return;
    }
    Vider();
}

int16_t ClsJeuObjet::Param_PrixRessources(int16_t Indice) const { return Element(Prix, Indice); }
int16_t ClsJeuObjet::Param_BonusCompetencesSpeciales(int16_t Indice) const { return Element(BonusSpeciales, Indice); }
int16_t ClsJeuObjet::Param_BonusCompetencesRessources(int16_t Indice) const { return Element(BonusRessources, Indice); }
int16_t ClsJeuObjet::Param_BonusCompetencesServices(int16_t Indice) const { return Element(BonusServices, Indice); }
int16_t ClsJeuObjet::Param_BonusCompetencesObjets(int16_t Indice) const { return Element(BonusObjets, Indice); }
float ClsJeuObjet::Param_GainRessource(int16_t Indice) const {
    if (Indice < 0 || Indice >= nombreGains_ || entiers_.empty()) return 0.0f;
    float v;
    // Copied by bytes because the block is an array of 16-bit integers, which may not be aligned
    // for a float or read through a float pointer. With lists ending at 32, gain 2 starts at place
    // 36.
    std::memcpy(&v, &entiers_[static_cast<size_t>(debuts_[NombreListes] + kPlacesReel * Indice)], sizeof v);
    return v;
}

// Checks no bound: the caller must have sized the block and keep Indice below nombreGains_, as the
// loop in Charger does.
void ClsJeuObjet::Ecrire_Gain(int32_t Indice, float Valeur) {
    std::memcpy(&entiers_[static_cast<size_t>(debuts_[NombreListes] + kPlacesReel * Indice)], &Valeur, sizeof Valeur);
}
