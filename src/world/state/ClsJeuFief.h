#pragma once
// A fief: a team with its castle (the castle of fief f is Chateaux(f)), its epoch, its treasury and the
// castle's stock of resources; the trade of its characters with the castle, the emperor title, the
// change of epoch, the castle market's own exchange and the market houses where it may sell. Fiefs of
// the same team are allies and share their market houses.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Tableaux.h"

class ClsJeuBatiment;
class ClsJeuParam;
class ClsJeuPerso;

class ClsJeuFief {
public:
    std::string Nom;
    int32_t NumeroEquipe = 0;
    int16_t Epoque = 0;
    bool ChangerEpoque = false;
    // Logic ticks left before the change of epoch completes.
    int32_t TempsChangementEpoque = 0;
    int32_t NombreCitoyens = 0;
    int32_t NombreMorts = 0;
    // Character holding the title, −1 for none.
    int32_t Empereur = 0;
    double Argent = 0;
    // Market houses where the fief's characters may sell.
    ostra::CollectionValeurs<int32_t> Marches{"Marches"};

    // Gives the fief its index, an empty stock of each resource type and no emperor.
    void Init(int16_t i, const ClsJeuParam& Parametres);

    // Starts the change to the next epoch when the castle stands, no change is under way and a next
    // epoch exists: the castle's maximum life grows at once and the repairs bring it up to it.
    void Changer_Epoque(ClsJeuBatiment& Chateau, const ClsJeuParam& Parametres);
    // The castle market evens out its stock a little every tick, the more so the more citizens.
    void Transaction_Ressources(const ClsJeuParam& Parametres);
    // Perso gives money to the treasury (all it has with RestaurerMax or when it has less).
    void Restaurer_Chateau(double Quantite, ClsJeuPerso& Perso, bool RestaurerMax);
    // Makes character i the emperor (−1: none); with Payer it pays the title's price.
    void Empereur_Changer(int32_t i, bool Payer);
    int32_t Empereur_Prix(const ClsJeuParam& Parametres) const;
    // One tick of upkeep: the treasury pays the castle's missing life (5 money a point), the epoch
    // countdown runs.
    void Restauration(ClsJeuBatiment& Chateau);
    // Perso sells whole units of a resource to the castle at its sale price.
    void Vendre(int32_t IndiceRessource, double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
                bool VendreMax);
    // Perso trades what it has selected with this fief's castle or one of its market houses.
    void Vendre_ObjetsSelectionnees(ClsJeuPerso& Perso, const ClsJeuParam& Parametres);
    // Perso buys whole units from the castle's stock at the sale price times the buying coefficient,
    // as many as its money, the stock and its room allow.
    void Acheter(int32_t IndiceRessource, double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
                 bool AcheterMax);

    // The castle's stock of resource Index: 0 outside the table; a negative value is stored as 0.
    double Definir_ressources(int32_t Index) const;
    void Definir_ressources(int32_t Index, double Valeur);
    int16_t Definir_TypePeuple() const { return typePeuple_; }
    // Takes the people and its name.
    void Definir_TypePeuple(int16_t Valeur, const ClsJeuParam& Parametres);

    // Lists every completed market house whose owner is of this fief's team, in house order, in place
    // of what the list held (a market finished before the game began was listed already).
    void Marches_Actualiser();
    // Adds a market house to the lists of every fief of this team that does not list it yet.
    void Marches_Ajouter(int32_t Indice);
    // Removes it from the lists of every fief of this team.
    void Marches_Supprimer(int32_t Indice);
    // Whether a listed house is one where this fief's characters may trade now: it stands, finished,
    // and its owner is of this fief's team. The AI's errands read the list through it, so
    // that a change the list missed sends nobody to a ruin or to an enemy's shop.
    bool Marche_Ouvert(int32_t Indice) const;

    int16_t IndiceFief() const { return indiceFief_; }

private:
    int16_t indiceFief_ = 0;
    int16_t typePeuple_ = 0;
    std::vector<double> stockRessources_;
};
