#pragma once
// One slot of a character's equipment or inventory with the object it holds: the object type, a stack
// count, and a copy of the type's values taken from the rules when the object is put in. An empty slot
// has the object number −1. Slots are made once with the character and only loaded and unloaded.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ClsJeuParam;

class ClsJeuObjet {
public:
    int16_t Numero = -1;
    int16_t Nombre = 0;
    std::string Nom;
    std::string Description;
    bool Indesctructible = false;
    bool Insepararable = false;
    int16_t Categorie = 0;
    int16_t Competence = 0;
    int16_t PrixVente = 0;
    int16_t BonusVie = 0;
    int16_t BonusEnergie = 0;
    int16_t BonusMagie = 0;
    int16_t BonusMoral = 0;
    int16_t BonusAttaque = 0;
    int16_t BonusPorteeAttaque = 0;
    int16_t EffetAttaque = 0;
    int16_t SurfaceAttaque = 0;
    int16_t BonusDefense = 0;
    int16_t BonusDeplacement = 0;
    int16_t BonusArmure = 0;
    int16_t BonusMaxRessources = 0;
    float BonusVitesseRegenerationVie = 0;
    float BonusVitesseRegenerationEnergie = 0;
    float BonusVitesseRegenerationMagie = 0;
    float BonusVitesseRegenerationMoral = 0;
    double PerteVie = 0;
    double PerteEnergie = 0;
    double PerteMagie = 0;
    double PerteMoral = 0;
    int32_t PerteArgent = 0;
    int16_t PerteRessourceIndice = -1;
    float PerteRessourceQuantite = 0;
    int16_t ApparencePerso = 0;
    bool ChangerApparencePerso = false;
    bool Utilisable = false;
    bool UtilisationUnique = false;
    bool UtilisationMort = false;
    double Experience = 0;
    int16_t Invocation = 0;
    float Quantite = 0;
    double GainVie = 0;
    double GainEnergie = 0;
    double GainMagie = 0;
    double GainMoral = 0;
    float GainArgent = 0;
    int32_t Resurrection = 0;
    bool SelfResurrection = false;
    // The object costs something, or is used up, when it serves.
    bool PerteSiAttaque = false;

    // Makes the slot empty and sizes its lists from the counts of the rules.
    void Init(const ClsJeuParam& Parametres);
    // Loads object type Indice, replacing what the slot held.
    void Charger(int16_t Indice, const ClsJeuParam& Parametres);
    // Takes one unit out: a stack shrinks by one, a single object leaves the slot empty.
    void Decharger();

    // The slot holds an object.
    bool Actif() const { return Numero >= 0; }
    // Writes the marker "Temp" (true) or "" (false) into Nom; the object number is left alone.
    void Actif(bool Valeur) { Nom = Valeur ? "Temp" : ""; }

    // Element Indice of the slot's lists; an index outside a list reads 0.
    int16_t Param_PrixRessources(int16_t Indice) const;
    int16_t Param_BonusCompetencesSpeciales(int16_t Indice) const;
    int16_t Param_BonusCompetencesRessources(int16_t Indice) const;
    int16_t Param_BonusCompetencesServices(int16_t Indice) const;
    int16_t Param_BonusCompetencesObjets(int16_t Indice) const;
    float Param_GainRessource(int16_t Indice) const;

private:
    void Vider();

    // The five lists of small numbers (resource prices, then the special, resource, service and object
    // bonuses) one after the other in one block, each from its start to the next one's, and after them
    // the resource gains, each real in two of the block's places: a character holds some forty slots,
    // copied whole when it changes what it wears. A slot gets its block when it is first loaded (until
    // then every list reads 0, as an emptied slot's do, which keeps its block): most of a new character's
    // slots stay empty, and a block each made every new character forty allocations.
    enum Liste { Prix, BonusSpeciales, BonusRessources, BonusServices, BonusObjets, NombreListes };
    int16_t Element(Liste liste, int16_t Indice) const;
    // The places of the whole block.
    size_t Taille_Bloc() const;
    void Ecrire_Gain(int32_t Indice, float Valeur);
    std::vector<int16_t> entiers_;
    std::array<int32_t, NombreListes + 1> debuts_{};
    int32_t nombreGains_ = 0;
};
