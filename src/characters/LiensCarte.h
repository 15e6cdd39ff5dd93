#pragma once
// What a character leaves on the map or takes from it, kept by the world's modules above the
// characters: a visual effect (a death, a blow, a house falling), a treasure pile (an object dropped,
// sold-off goods, the loot of a house, a pile picked up) and a grave. The game state holds one; the
// world's own (world/LiensCarteMonde.h) is plugged in when the state is made.
#include <cstdint>
#include <string>

class ClsJeuParam;
class ClsJeuPerso;

namespace ostra {

class LiensCarte {
public:
    virtual ~LiensCarte() = default;
    // ModEffets::Ajouter_Effet (the effect added is not returned: no character keeps it).
    virtual void Ajouter_Effet(int16_t TypeEffet, int32_t X, int32_t Y, int32_t LargeurCible, int32_t HauteurCible,
                               const ClsJeuParam& Parametres, bool ForcerEffet) = 0;
    // ModTresors::Ajouter_Tresor, Fusionner_Tresor, Poser_Objet, Prendre_Tresor and Supprimer_Tresor.
    virtual int32_t Ajouter_Tresor(int32_t X, int32_t Y) = 0;
    virtual void Fusionner_Tresor(int32_t Indice) = 0;
    virtual void Poser_Objet(int32_t X, int32_t Y, int16_t Objet) = 0;
    virtual void Prendre_Tresor(int32_t Indice, ClsJeuPerso& Perso) = 0;
    virtual void Supprimer_Tresor(int32_t Indice) = 0;
    // Pile Indice (an existing one) receives an object, money, a quantity of resource Ressource: what
    // ClsJeuTresors::Ajouter_Objet does, and its money and resource setters with the old value plus
    // the amount.
    virtual void Tresor_Ajouter_Objet(int32_t Indice, int16_t Objet, const ClsJeuParam& Parametres) = 0;
    virtual void Tresor_Ajouter_Argent(int32_t Indice, double Montant) = 0;
    virtual void Tresor_Ajouter_Ressource(int32_t Indice, int32_t Ressource, double Quantite) = 0;
    // Whether Indice names a pile (1 to the number of piles).
    virtual bool Tresor_Existe(int32_t Indice) const = 0;
    // ModDecors::Ajouter_Decor.
    virtual int32_t Ajouter_Decor(int16_t Categorie, int32_t X, int32_t Y, const std::string& Nom) = 0;
};

}  // namespace ostra
