#pragma once
// A building: the house of a character (its index in Maisons is its owner's number) or the castle of a
// fief (its index in Chateaux is the fief's number). A building that is not standing has life 0.
//
// Its life drives its state: laid (a foundation of 9 % of its life), under construction or damaged
// (EnConstruction, life strictly between 0 and the maximum), completed (Construit), ruined at 0. Only
// the house of a character (Maisons(Numero) itself) gives its owner the effects of completion and
// ruin (market lists, objects gained and lost); a castle gives none.
#include <cstdint>
#include <vector>

#include "base/Reserve.h"

class ClsJeuParam;
class ClsJeuPerso;

// Every tick passes over all the houses (their animation, their fires): what it reads, the state, the
// life and the type with the animation step, sits in the first cache line of the building, which starts
// on one, so that a game of thousands of houses touches one line of each.
class alignas(64) ClsJeuBatiment {
public:
    // Made side by side with the others of its kind (base/Reserve.h).
    OSTRA_RESERVE(ClsJeuBatiment, 128)

    // A new building: every inventory place empty (-1), one object stock entry, everything else 0.
    explicit ClsJeuBatiment(int16_t nombreObjetsInventaire = 0);

    int32_t Numero = 0;
    int32_t PositionX = 0;
    int32_t PositionY = 0;
    int16_t Largeur = 0;
    int16_t Hauteur = 0;
    int16_t EntreePositionX = 0;
    int16_t EntreePositionY = 0;
    bool Construit = false;
    bool EnConstruction = false;
    int16_t TypeBatiment = 0;
    double Vie = 0;
    double RecuperationVie = 0;
    int32_t MaxVie = 0;

private:
    int16_t numeroAnimation_ = 0;

public:
    double Argent = 0;
    double MaxStock = 0;
    bool Magasin = false;
    bool Fabrique = false;
    int16_t Service = 0;
    int16_t Marche = 0;
    bool Tir = false;

    // ---- Laying and demolishing.
    // Character IndicePerso lays a building of type Batiment at (X, Y) on this slot and pays its price
    // (a summoned creature pays nothing). The caller has checked the price and the site.
    void Creer(int32_t X, int32_t Y, int16_t Batiment, int32_t IndicePerso, const ClsJeuParam& Parametres);
    // Copies the type's size, entrance and roles, and gives what the type alone gives (Regles_Du_Type);
    // a workshop gets one object stock per made object.
    void Definir_TypeBatiment(int16_t Batiment);
    // What a house's TypeBatiment gives it that neither the world file nor the network's messages hold
    // (whether its occupants shoot from inside). The one place it is set: by the change of type (the
    // laying of a house, a network client's type message) and by the world file's reader once the
    // record's type is read.
    void Regles_Du_Type(const ClsJeuParam& Parametres);
    // What a castle's people gives it: its size and its entrance. The one place they are set: by the
    // placing of the castles of a new world and by a network client's people message (which sends
    // neither); the world file holds them, as it holds the castle's maximum life.
    void Regles_Du_Peuple(int16_t Peuple, const ClsJeuParam& Parametres);
    // One repair step: 0.1 of the repair pool goes into life.
    void Restauration();
    // Perso demolishes the building and gets back half its price scaled by the life left. Perso inside
    // the house of one of its soldiers demolishes that house instead, unless MaisonPrincipale.
    void Demolir(ClsJeuPerso& Perso, const ClsJeuParam& Parametres, bool MaisonPrincipale);

    // ---- Goods between the owner and its building. A negative quantity moves nothing.
    void Transfert_Argent_Prendre(double Quantite, ClsJeuPerso& Perso, bool TransfertMax);
    void Transfert_Argent_Deposer(double Quantite, ClsJeuPerso& Perso, bool TransfertMax);
    void Transfert_Stock_Prendre(double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres, bool TransfertMax);
    void Transfert_Stock_Deposer(double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres, bool TransfertMax);
    // Perso buys whole units of the product at its bargained price, as many as it can with AcheterMax.
    void Acheter(double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres, bool AcheterMax);
    // The building's service (1 revival, 2 bounty): whether Perso may use it, and its use.
    bool Service_Utilisable(const ClsJeuPerso& Perso, const ClsJeuParam& Parametres) const;
    void Service_Utiliser(ClsJeuPerso& Perso, const ClsJeuParam& Parametres, double Score, bool Experience);

    // ---- Life and drawing.
    // The building stands: its life is above 0.
    bool Visible() const { return Vie > 0; }
    // Life counting the repairs already paid for, at most MaxVie.
    double Definir_Vie() const;
    // Every change of life but the foundation goes through here: it keeps the state flags right.
    void Definir_Vie(double Valeur);
    // Drawing stage: the share of life while building (0 to N - 1), then N, or N - 1 for a selling
    // building whose stock is empty (N: the type's construction stages).
    int16_t Etat(const ClsJeuParam& Parametres) const;
    void Actualiser_NumeroAnimation();
    int16_t Definir_NumeroAnimation(const ClsJeuParam&) const { return numeroAnimation_; }

    // ---- Stocks and inventory. An index outside its table is refused with ostra::ErreurIndice.
    double Definir_Stock() const { return stock_; }
    // Stores the value, at most MaxStock.
    void Definir_Stock(double Valeur);
    double Stock_Objets(int32_t Indice) const;
    // Stores the entry and changes Stock by the difference, so that Stock stays the total.
    void Stock_Objets(int32_t Indice, double Valeur);
    int16_t Definir_Nombre_Stock_Objet() const { return static_cast<int16_t>(stockObjets_.size() - 1); }
    // Entries 0..Valeur, all 0.
    void Definir_Nombre_Stock_Objet(int16_t Valeur);
    // No stock left: the stored resource and every kind of made object at 0.
    void Vider_Stocks();
    int16_t Definir_Nombre_Objet_Inventaire() const { return static_cast<int16_t>(objetsInventaire_.size()); }
    int16_t Definir_ObjetsInventaire(int32_t Index) const;
    void Definir_ObjetsInventaire(int32_t Index, int16_t Valeur);
    // Places holding an object (a type of 0 or more).
    int16_t Definir_Nombre_Objets_Deposes() const;

private:
    // This is the house of its owner character (not a castle, not a stray building).
    bool MaisonDeSonProprietaire() const;
    // Shows a sale over the building (nothing for 0).
    void AfficherVente(double Montant) const;

    double stock_ = 0;
    std::vector<double> stockObjets_;
    std::vector<int16_t> objetsInventaire_;
};
