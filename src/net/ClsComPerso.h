#pragma once
// What the server last sent its clients about one character and its house (the house has the
// character's index). The per-tick broadcast compares the live world with it and sends only what
// differs; the answers to window requests keep one such memory per client. Every value starts unknown
// (Souvenir), so the first comparison sends it whatever it holds.
//
// The lists are sized from the rules by Init; an entry asked for beyond a list's end is added, unknown,
// so a character whose lists outgrew the rules' counts is still compared in full.
#include <cstdint>
#include <string>
#include <vector>

#include "net/Souvenir.h"

class ClsJeuParam;

class ClsComPerso {
public:
    template <class T>
    using S = ostra::net::Souvenir<T>;

    // Sizes the lists from the rules and forgets every value.
    void Init(const ClsJeuParam& Parametres);

    // ---- The character.
    S<std::string> Nom;
    S<int16_t> Race;
    S<int32_t> PositionX, PositionY;
    S<int32_t> NumeroEquipe;
    S<int32_t> NumeroFief;
    S<double> Vie;
    S<int32_t> BonusMaxVie;
    S<double> RecuperationVie;
    S<double> Attaque;
    S<int32_t> BonusMaxAttaque;
    S<int32_t> DureeRechargeAttaque, DureeRechargeAttaqueMax;
    S<double> Defense;
    S<int32_t> BonusMaxDefense;
    S<int16_t> Direction;
    S<bool> Feminin;
    S<bool> ChoisirApparence;
    S<int16_t> ApparenceChoisie;
    S<bool> ApparenceObjetAfficher;
    S<std::string> Commentaires;
    S<int32_t> NumeroChef;
    S<bool> DansSaMaison, DansUneMaison;
    S<bool> DansSonChateau, DansUnChateau;
    S<bool> IA;
    S<int16_t> Attitude, Formation;
    S<double> Energie;
    S<int32_t> BonusMaxEnergie;
    S<double> RecuperationEnergie;
    S<double> Magie;
    S<int32_t> BonusMaxMagie;
    S<double> RecuperationMagie;
    S<double> Moral;
    S<int32_t> BonusMaxMoral;
    S<double> RecuperationMoral;
    S<int32_t> MaxVie, MaxEnergie, MaxMagie, MaxMoral, MaxAttaque, MaxDefense;
    S<int16_t> Action;
    S<int16_t> IndiceObjet;
    S<double> EtatFabricationObjet;
    S<int32_t> RessourceCourante, IndiceRessource;
    S<int32_t> IndicePerso, IndiceTresor;
    S<int32_t> IndiceMaison, IndiceChateau;
    S<int32_t> NombreSoldats;
    S<double> Argent, ArgentSelectionne;
    S<double> DureeResurection;
    S<int16_t> ObjetSelectionne;
    S<double> ExpVie, ExpEnergie, ExpMagie, ExpMoral, ExpAttaque, ExpDefense;
    S<int16_t> Armure;
    S<double> Vitalite;
    S<int32_t> Longueur_PasTemp, BonusDeplacement;
    // What the soldier keys and the group walk read of a player's own soldiers (and its step).
    S<int16_t> IA_Ordre;
    S<int32_t> ChefDecalageX, ChefDecalageY;
    S<int32_t> Longueur_Pas;
    S<bool> ChoisirIA;

    // ---- The house.
    S<double> MaisonVie;
    S<int32_t> MaisonMaxVie;
    S<bool> MaisonConstruit, MaisonEnConstruction;
    S<int32_t> MaisonPositionX, MaisonPositionY;
    S<int32_t> MaisonStock, MaisonMaxStock;  // whole numbers of the house's doubles
    S<double> MaisonArgent;

    // ---- Lists.
    // Base appearance layers: no list until the count is first set; a count of 0 keeps one entry.
    S<int16_t> Definir_NombreApparenceBase;
    void Definir_NombreApparenceBase_Retenir(int16_t n);
    S<int16_t>& Definir_ApparenceBase(int16_t k) { return Entree(apparenceBase_, k); }
    // Object appearances, counted from 1. Setting the count cuts the list or appends entries of −1.
    int16_t Definir_Nombre_ApparenceObjet() const { return static_cast<int16_t>(apparenceObjet_.size()); }
    bool Nombre_ApparenceObjet_Connu() const { return nombreApparenceObjetConnu_; }
    void Definir_Nombre_ApparenceObjet(int16_t n);
    S<int16_t>& Definir_ApparenceObjet(int16_t j) { return Entree(apparenceObjet_, j - 1); }
    // Per direction 0 to 4.
    S<int16_t>& Definir_ApparenceDecalageX(int16_t d) { return Entree(decalageX_, d); }
    S<int16_t>& Definir_ApparenceDecalageY(int16_t d) { return Entree(decalageY_, d); }
    S<bool>& Definir_ApparenceAvantPlan(int16_t d) { return Entree(avantPlan_, d); }
    // Skills: base value and level, then experience, of each family.
    S<int32_t>& Definir_Carac_CompetenceSpeciales(int16_t k) { return Entree(caracSpeciales_, k); }
    S<int32_t>& Definir_Niveau_CompetenceSpeciales(int16_t k) { return Entree(niveauSpeciales_, k); }
    S<double>& Definir_ExpSpeciales(int16_t k) { return Entree(expSpeciales_, k); }
    S<int32_t>& Definir_Carac_Ressources(int16_t k) { return Entree(caracRessources_, k); }
    S<int32_t>& Definir_Niveau_CompetenceRessources(int16_t k) { return Entree(niveauRessources_, k); }
    S<double>& Definir_ExpRessources(int16_t k) { return Entree(expRessources_, k); }
    S<int32_t>& Definir_Carac_CompetenceServices(int16_t k) { return Entree(caracServices_, k); }
    S<int32_t>& Definir_Niveau_CompetenceServices(int16_t k) { return Entree(niveauServices_, k); }
    S<double>& Definir_ExpServices(int16_t k) { return Entree(expServices_, k); }
    S<int32_t>& Definir_Carac_CompetenceObjets(int16_t k) { return Entree(caracObjets_, k); }
    S<int32_t>& Definir_Niveau_CompetenceObjets(int16_t k) { return Entree(niveauObjets_, k); }
    S<double>& Definir_ExpObjets(int16_t k) { return Entree(expObjets_, k); }
    // Resources carried, their maxima and the amounts chosen for a transfer.
    S<double>& Definir_ressources(int16_t k) { return Entree(ressources_, k); }
    S<double>& Definir_MaxRessources(int16_t k) { return Entree(maxRessources_, k); }
    S<double>& Definir_RessourcesSelectionnes(int16_t k) { return Entree(ressourcesSelectionnes_, k); }
    // Objects.
    S<int16_t>& Objet_Equipes_Type(int16_t k) { return Entree(equipes_, k); }
    S<int16_t>& Objet_Inventaire_Type(int16_t k) { return Entree(inventaireType_, k); }
    S<int16_t>& Objet_Inventaire_Nombre(int16_t k) { return Entree(inventaireNombre_, k); }
    S<int32_t>& Definir_Bestiaire(int16_t k) { return Entree(bestiaire_, k); }
    // The house's type: storing a type that makes objects re-makes the stock-object list to one
    // unknown entry per made object when its length differs.
    S<int16_t> Maison_TypeBatiment;
    void Maison_TypeBatiment_Retenir(int16_t t, const ClsJeuParam& Parametres);
    int16_t Maison_Nombre_Stock_Objet() const { return static_cast<int16_t>(stockObjets_.size()) - 1; }
    void Maison_Nombre_Stock_Objet(int16_t n);
    S<int32_t>& MaisonStock_Objet(int16_t k) { return Entree(stockObjets_, k); }
    S<int16_t>& MaisonObjet_Inventaire_Type(int16_t k) { return Entree(inventaireMaison_, k); }

    // Lengths of the lists (tests).
    size_t NombreApparencesBase() const { return apparenceBase_.size(); }

private:
    template <class T>
    static S<T>& Entree(std::vector<S<T>>& liste, int32_t k);

    std::vector<S<int16_t>> apparenceBase_;
    std::vector<S<int16_t>> apparenceObjet_;
    bool nombreApparenceObjetConnu_ = false;
    std::vector<S<int16_t>> decalageX_, decalageY_;
    std::vector<S<bool>> avantPlan_;
    std::vector<S<int32_t>> caracSpeciales_, niveauSpeciales_, caracRessources_, niveauRessources_;
    std::vector<S<int32_t>> caracServices_, niveauServices_, caracObjets_, niveauObjets_;
    std::vector<S<double>> expSpeciales_, expRessources_, expServices_, expObjets_;
    std::vector<S<double>> ressources_, maxRessources_, ressourcesSelectionnes_;
    std::vector<S<int16_t>> equipes_, inventaireType_, inventaireNombre_;
    std::vector<S<int32_t>> bestiaire_;
    std::vector<S<int32_t>> stockObjets_;
    std::vector<S<int16_t>> inventaireMaison_;
};
