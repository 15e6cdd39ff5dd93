// The values the data files leave out, computed once after the last mod: prices and pictures of
// buildings and their display order, harvest flags of resources, epochs of objects, race defaults,
// the objects every race receives, resistances given by statuses, and the bestiary order.
#include <algorithm>
#include <cstdint>

#include "base/Valeurs.h"
#include "config/ClsJeuParam.h"

namespace {
// The element i of a list, or nothing when a mod left the list short.
template <class T>
T* Element(std::vector<T>& liste, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < liste.size() ? &liste[static_cast<size_t>(i)] : nullptr;
}
template <class T>
const T* Element(const std::vector<T>& liste, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < liste.size() ? &liste[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

void ClsJeuParam::Completer_Parametres() {
    Completer_Batiments();
    Ordonner_Batiments();
    for (auto& r : ressources_) {
        if (r.Image.empty()) r.Image = r.Nom;
    }
    // The last terrain resource that yields a resource names its terrain.
    for (size_t t = 0; t < terrainRessources_.size(); ++t) {
        if (auto* r = Element(ressources_, terrainRessources_[t].TypeRessource)) {
            r->Recoltable = true;
            r->TypeTerrainRessource = static_cast<int16_t>(t);
        }
    }
    Completer_Objets();
    Completer_Races();
    Trier_Bestiaire();
}

void ClsJeuParam::Completer_Batiments() {
    NombreTypeBatimentsJouables = 0;
    for (auto& b : batiments_) {
        if (b.Prix == 0) {
            double prix = 0;
            for (int32_t r = 0; r < NombreRessources; ++r) {
                const int32_t* quantite = Element(b.PrixRessource, r);
                const auto* ressource = Element(ressources_, r);
                const double vente = ressource ? ressource->PrixVente : 0.0;
                prix = ostra::Arrondir((quantite ? *quantite : 0) * vente + prix);
            }
            if (b.Empereur) prix += 100000;
            b.Prix = ostra::VersEntier32(prix);
        }
        b.Prix = ostra::Borner32(int64_t{b.Prix} + b.PrixArgent);
        if (b.Image.empty()) b.Image = b.Nom;
        if (b.CheminImage.empty()) b.CheminImage = BatimentsCheminImageDefaut;
        if (b.ImageBouton.empty()) b.ImageBouton = b.Image;
        if (b.CoefVitesseConstruction == 0) b.CoefVitesseConstruction = 1;
        // The file gives the resource number: 0 becomes -1, no resource.
        b.RessourceFabrique -= 1;
        b.Jouable = b.NoEpoque <= NombreEpoques;
        if (b.Jouable && NombreTypeBatimentsJouables < ostra::NombreMaxElements) ++NombreTypeBatimentsJouables;
    }
}

// Selection over the types still to order: by epoch, then by price, ties in index order; an emperor
// type never takes the lead from another, except from a type of the epoch after the last one.
void ClsJeuParam::Ordonner_Batiments() {
    std::vector<int16_t> restants;
    for (size_t i = 0; i < batiments_.size(); ++i) restants.push_back(static_cast<int16_t>(i));
    batimentTri_.clear();
    while (!restants.empty()) {
        size_t meilleur = 0;
        for (size_t k = 1; k < restants.size(); ++k) {
            const Batiment& j = batiments_[static_cast<size_t>(restants[k])];
            const Batiment& b = batiments_[static_cast<size_t>(restants[meilleur])];
            const bool avant = (j.Prix < b.Prix && j.NoEpoque <= b.NoEpoque) || j.NoEpoque < b.NoEpoque;
            const bool permis = b.NoEpoque == NombreEpoques + 1 || !j.Empereur;
            if (avant && permis) meilleur = k;
        }
        batimentTri_.push_back(restants[meilleur]);
        restants.erase(restants.begin() + static_cast<std::ptrdiff_t>(meilleur));
    }
}

void ClsJeuParam::Completer_Objets() {
    for (size_t o = 0; o < objets_.size(); ++o) {
        TypeObjet& objet = objets_[o];
        if (objet.NomPluriel.empty()) objet.NomPluriel = objet.Nom;
        if (objet.Image.empty()) objet.Image = objet.Nom;
        if (objet.PerteRessourceQuantite > 0) {
            if (auto* r = Element(ressources_, objet.PerteRessourceIndice)) r->NecessairePourAttaquer = true;
        }
        if (objet.Secret) {
            objet.Epoque = -1;
            continue;
        }
        // Only the first workshop that makes it counts.
        for (const auto& b : batiments_) {
            if (!b.Fabrique) continue;
            const int32_t nombre = std::min<int32_t>(b.NombreObjetsFabriques, static_cast<int32_t>(b.ObjetFabrique.size()));
            const auto fin = b.ObjetFabrique.begin() + nombre;
            if (std::find(b.ObjetFabrique.begin(), fin, static_cast<int16_t>(o)) == fin) continue;
            if (b.NoEpoque > objet.Epoque) objet.Epoque = b.NoEpoque;
            break;
        }
        // At least one epoch past the epoch index of every resource it costs.
        for (int32_t r = 0; r < NombreRessources; ++r) {
            const int16_t* prix = Element(objet.PrixRessources, r);
            const auto* ressource = Element(ressources_, r);
            if (!prix || *prix <= 0 || !ressource) continue;
            if (objet.Epoque >= 0 && ressource->Epoque >= objet.Epoque) {
                objet.Epoque = ostra::Borner16(int64_t{ressource->Epoque} + 1);
            }
        }
    }
}

void ClsJeuParam::Completer_Races() {
    NombreRacesJouables = 0;
    const auto communs = static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(std::max<int16_t>(nombreObjetsCommuns_, 0)),
                                                               objetsCommuns_.size()));
    auto unSiZero = [](std::vector<float>& liste, int32_t nombre) {
        for (int32_t i = 0; i < nombre; ++i) {
            if (auto* v = Element(liste, i); v && *v == 0) *v = 1;
        }
    };
    for (auto& race : races_) {
        if (race.Jouable && NombreRacesJouables < ostra::NombreMaxElements) ++NombreRacesJouables;
        if (race.Largeur == 0) race.Largeur = PersosLargeurDefaut;
        if (race.Hauteur == 0) race.Hauteur = PersosHauteurDefaut;
        if (race.Vie == 0) race.Vie = PersosMaxVie;
        if (race.Energie == 0) race.Energie = PersosMaxEnergie;
        if (race.Magie == 0) race.Magie = PersosMaxMagie;
        if (race.Moral == 0) race.Moral = PersosMaxMoral;
        if (race.Attaque == 0) race.Attaque = PersosAttaque;
        if (race.Defense == 0) race.Defense = PersosDefense;
        for (float* coef : {&race.CoefVie, &race.CoefEnergie, &race.CoefMagie, &race.CoefMoral, &race.CoefAttaque,
                            &race.CoefDefense}) {
            if (*coef == 0) *coef = 1;
        }
        unSiZero(race.CoefCompSpeciales, NombreCompetencesSpeciales);
        unSiZero(race.CoefCompRessources, NombreRessources);
        unSiZero(race.CoefCompServices, NombreServices - 1);  // its last element stays as read
        unSiZero(race.CoefCompObjets, NombreCompetencesObjets);
        if (race.Infatigable) {
            race.VitesseRegenerationEnergie = 0.01f;
            race.VitesseRegenerationMoral = 0.01f;
        }
        if (race.Vitesse < 0) race.Vitesse = PersosVitesse;
        if (race.Acceleration < 1) race.Acceleration = PersosAcceleration;
        // The objects every race receives go at the end of its own list.
        race.NombreObjets = ostra::Borner16(int64_t{race.NombreObjets} + communs);
        if (race.NombreObjets > 0) {
            race.Objet.resize(static_cast<size_t>(race.NombreObjets), 0);
            const int32_t debut = race.NombreObjets - communs;
            for (int32_t k = 0; k < communs; ++k) {
                if (auto* place = Element(race.Objet, debut + k)) *place = objetsCommuns_[static_cast<size_t>(k)];
            }
        }
        // Statuses set the resistances they change; a race with statuses has all its resistances bounded.
        for (double s : race.Statuts) {
            const auto* statut = Element(statuts_, ostra::VersEntier32(s));
            for (int32_t i = 0; i < NombreResistances; ++i) {
                float* resistance = Element(race.Resistances, i);
                if (!resistance) continue;
                if (statut) {
                    if (const float* v = Element(statut->Resistances, i); v && *v != ResistanceDefaut) *resistance = *v;
                }
                if (*resistance < ResistanceMinimum) {
                    *resistance = ResistanceMinimum;
                } else if (*resistance > ResistanceMaximum) {
                    *resistance = ResistanceMaximum;
                }
            }
        }
    }
}

// Bubble sort of the races by their masculine plural names, compared byte by byte; equal names keep
// their index order.
void ClsJeuParam::Trier_Bestiaire() {
    bestiaireOrdreAlpha_.clear();
    for (size_t i = 0; i < races_.size(); ++i) bestiaireOrdreAlpha_.push_back(static_cast<int16_t>(i));
    bool echange = bestiaireOrdreAlpha_.size() > 1;
    while (echange) {
        echange = false;
        for (size_t j = 0; j + 1 < bestiaireOrdreAlpha_.size(); ++j) {
            const std::string& a = races_[static_cast<size_t>(bestiaireOrdreAlpha_[j])].NomMPluriel;
            const std::string& b = races_[static_cast<size_t>(bestiaireOrdreAlpha_[j + 1])].NomMPluriel;
            if (a > b) {
                std::swap(bestiaireOrdreAlpha_[j], bestiaireOrdreAlpha_[j + 1]);
                echange = true;
            }
        }
    }
}
