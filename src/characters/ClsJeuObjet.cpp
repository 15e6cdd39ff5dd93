#include "characters/ClsJeuObjet.h"

#include <algorithm>
#include <tuple>

#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"

namespace {

template <class T>
T Element(const std::vector<T>& liste, int16_t i) {
    if (i < 0 || static_cast<size_t>(i) >= liste.size()) return T{};
    return liste[static_cast<size_t>(i)];
}

template <class T>
void Dimensionner(std::vector<T>& liste, int n) {
    liste.assign(static_cast<size_t>(std::max(n, 0)), T{});
}

}  // namespace

void ClsJeuObjet::Vider() {
    const auto listes = std::make_tuple(prixRessources_.size(), bonusSpeciales_.size(), bonusRessources_.size(),
                                        bonusServices_.size(), bonusObjets_.size(), gainRessource_.size());
    *this = ClsJeuObjet{};
    prixRessources_.assign(std::get<0>(listes), 0);
    bonusSpeciales_.assign(std::get<1>(listes), 0);
    bonusRessources_.assign(std::get<2>(listes), 0);
    bonusServices_.assign(std::get<3>(listes), 0);
    bonusObjets_.assign(std::get<4>(listes), 0);
    gainRessource_.assign(std::get<5>(listes), 0.0f);
}

void ClsJeuObjet::Init(const ClsJeuParam& Parametres) {
    *this = ClsJeuObjet{};
    Dimensionner(prixRessources_, Parametres.NombreRessources);
    Dimensionner(bonusSpeciales_, Parametres.NombreCompetencesSpeciales);
    Dimensionner(bonusRessources_, Parametres.NombreRessources);
    Dimensionner(bonusServices_, Parametres.NombreServices - 1);
    Dimensionner(bonusObjets_, Parametres.NombreCompetencesObjets);
    Dimensionner(gainRessource_, Parametres.NombreRessources);
}

void ClsJeuObjet::Charger(int16_t Indice, const ClsJeuParam& p) {
    const int16_t n = Indice;
    Numero = n;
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
    for (size_t i = 0; i < prixRessources_.size(); ++i) prixRessources_[i] = p.Objet_PrixRessources(n, static_cast<int16_t>(i));
    for (size_t i = 0; i < bonusSpeciales_.size(); ++i)
        bonusSpeciales_[i] = p.Objet_BonusCompetencesSpeciales(n, static_cast<int16_t>(i));
    for (size_t i = 0; i < bonusRessources_.size(); ++i)
        bonusRessources_[i] = p.Objet_BonusCompetencesRessources(n, static_cast<int16_t>(i));
    for (size_t i = 0; i < bonusServices_.size(); ++i)
        bonusServices_[i] = p.Objet_BonusCompetencesServices(n, static_cast<int16_t>(i));
    for (size_t i = 0; i < bonusObjets_.size(); ++i)
        bonusObjets_[i] = p.Objet_BonusCompetencesObjets(n, static_cast<int16_t>(i));
    for (size_t i = 0; i < gainRessource_.size(); ++i) gainRessource_[i] = p.Objet_GainRessource(n, static_cast<int16_t>(i));
    PerteSiAttaque = PerteArgent > 0 || (PerteRessourceIndice >= 0 && PerteRessourceQuantite > 0) || PerteVie > 0 ||
                     PerteEnergie > 0 || PerteMagie > 0 || PerteMoral > 0 || UtilisationUnique;
}

void ClsJeuObjet::Decharger() {
    if (Nombre >= 2) {
        --Nombre;
        return;
    }
    Vider();
}

int16_t ClsJeuObjet::Param_PrixRessources(int16_t Indice) const { return Element(prixRessources_, Indice); }
int16_t ClsJeuObjet::Param_BonusCompetencesSpeciales(int16_t Indice) const { return Element(bonusSpeciales_, Indice); }
int16_t ClsJeuObjet::Param_BonusCompetencesRessources(int16_t Indice) const { return Element(bonusRessources_, Indice); }
int16_t ClsJeuObjet::Param_BonusCompetencesServices(int16_t Indice) const { return Element(bonusServices_, Indice); }
int16_t ClsJeuObjet::Param_BonusCompetencesObjets(int16_t Indice) const { return Element(bonusObjets_, Indice); }
float ClsJeuObjet::Param_GainRessource(int16_t Indice) const { return Element(gainRessource_, Indice); }
