#pragma once
// What an AI script sees of a character ("Me", "Cible"): the character's index only; every member reads
// or acts on the character of that index at the moment it is called, so a view never holds a stale
// copy. Types and indexes given to and returned by scripts count from 1 where the game counts from 0,
// except PerteRessourceIndice and the building type of MaisonBatir. An index that names no character
// shows a blank one: not alive, with no house, on which every action refuses.
//
// Scripts see exactly the members of Classe(), in its order; nothing else of the game is reachable.
#include <cstdint>
#include <string>

#include "platform/script/ClasseScript.h"

class ClsJeuPerso;
class ClsJeuBatiment;

class ClsSurPerso {
public:
    // The binding scripts see, built once.
    static const ostra::script::ClasseScript<ClsSurPerso>& Classe();

    // The view now shows Persos(Perso.Numero); nullptr shows no character.
    void Init(ClsJeuPerso* Perso);
    // The same by index (−1: no character).
    void Init(int32_t Numero) { numero_ = Numero; }
    int32_t Numero() const { return numero_; }
    // The character shown, or a blank one that is not alive when the index names none.
    const ClsJeuPerso& Perso() const;
    bool Valide() const;

    // ---- Reads with a conversion or another source.
    std::string Metier() const;
    int16_t Epoque() const;
    std::string NomChef() const;
    std::string NomRace() const;
    std::string EffetAttaque() const;
    int16_t PorteeAttaque() const;
    std::string Action() const;
    std::string Classe_() const;
    double QuantiteRessources(int16_t Indice) const;
    int16_t Objet_Equipe_Type(int16_t Emplacement) const;
    int16_t Objet_Inventaire_Type(int16_t Emplacement) const;
    int16_t Objet_TotalQuantite(int16_t TypeObjet) const;
    int16_t Objet_EquipeQuantite(int16_t TypeObjet) const;
    int16_t Objet_SacQuantite(int16_t TypeObjet) const;
    // The character's house (Maisons of its index), or a blank one that does not stand.
    const ClsJeuBatiment& Maison() const;
    bool MaisonEnConstruction() const;

    // ---- Properties that can be set.
    int32_t PersoCible() const;
    // An index that names no character is kept as −1 (it deals with nobody).
    void PersoCible(int32_t Valeur);
    std::string Dire_Commentaires() const;
    void Dire_Commentaires(const std::string& Texte);

    // ---- Actions: True when done, False when refused.
    bool MaisonBatir(int32_t X, int32_t Y, int16_t TypeMaison);
    bool Aller_A(int32_t X, int32_t Y);
    bool Arreter();
    bool Rentrer_Maison();
    bool Rentrer_Chateau();
    bool Deplacement_Aleatoire();
    bool Comportement_Agressif();
    bool Comportement_Berserk();
    bool Attaquer_Perso_Proche(bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt);
    bool Attaquer_Maison_Proche(bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt);
    bool Attaquer_Chateau_Proche(bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt);
    bool Aller_Ressource(int32_t TypeRessource);
    bool Ramasser_Tresor_Proche();
    bool Fabriquer_Ressource(int16_t TypeRessource, double Quantite);
    bool Fabriquer_Objet(int16_t TypeObjet, int16_t Quantite);
    bool Objet_SEquiper(int16_t TypeObjet);
    void Donner_Ressource(int16_t Indice, double Quantite, int32_t PersoCible, bool Max);

private:
    // The character acted on, nullptr when the index names none.
    ClsJeuPerso* Agir() const;
    int32_t numero_ = -1;
};
