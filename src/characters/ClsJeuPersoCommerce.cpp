// A character trading objects with houses, castles and the ground: buying what a house has made, taking
// from its stock, depositing into its stock or inventory, selling to a castle and dropping on the ground.
// These check the stock and the inventory, not where the character stands.
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensCarte.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "engine/state/NombresFlottants.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

bool ObjetExiste(int16_t n, const ClsJeuParam& p) { return n >= 0 && n < p.NombreObjets; }

// Place k of the house type's made objects has a stock in this house.
bool StockExiste(const ClsJeuBatiment& maison, int16_t k, const ClsJeuParam& p) {
    return k >= 0 && k < p.Batiment_NombreObjetsFabriques(maison.TypeBatiment) && k <= maison.Definir_Nombre_Stock_Objet();
}

}  // namespace

void ClsJeuPerso::Objet_Acheter_Maison(int16_t NumeroObjet, ClsJeuBatiment& Maison, const ClsJeuParam& Parametres,
                                       int16_t Quantite) {
    const ClsJeuParam& p = Parametres;
    const int16_t k = NumeroObjet;
    if (!StockExiste(Maison, k, p)) return;
    const int16_t n = p.Batiment_ObjetFabrique(Maison.TypeBatiment, k);
    if (!ObjetExiste(n, p)) return;
    for (int16_t u = 0; u < Quantite; ++u) {
        const int32_t prix = Prix_Marchandee(p.Objet_PrixVente(n) * p.CoefficientAchat);
        if (prix > Definir_Argent()) return;
        // A unit the house cannot hand over is not paid for.
        if (Inventaire_Plein() || Maison.Stock_Objets(k) < 1) return;
        Definir_Argent(Definir_Argent() - prix);
        Maison.Argent += prix;
        Objet_Ramasser_Maison(k, Maison, p, 1);
        if (prix != 0)
            ostra::Etat().AffDegats->Ajouter_Degat(Maison.PositionX + ostra::VersEntier32(Maison.Largeur / 2.0),
                                                   Maison.PositionY, ostra::EcrireEntier(prix), false, 2);
        Gestion_Niveau_Comp_Speciale(3, prix);
    }
}

void ClsJeuPerso::Objet_Ramasser_Maison(int16_t NumeroObjet, ClsJeuBatiment& Maison, const ClsJeuParam& Parametres,
                                        int16_t Quantite) {
    const ClsJeuParam& p = Parametres;
    const int16_t k = NumeroObjet;
    if (!StockExiste(Maison, k, p)) return;
    const int16_t n = p.Batiment_ObjetFabrique(Maison.TypeBatiment, k);
    if (!ObjetExiste(n, p)) return;
    for (int16_t u = 0; u < Quantite; ++u) {
        if (Inventaire_Plein() || Maison.Stock_Objets(k) < 1) return;
        Objet_Ajouter_Inventaire(n, p, true);
        Maison.Stock_Objets(k, Maison.Stock_Objets(k) - 1);
    }
}

void ClsJeuPerso::Objet_Deposer_Maison(int16_t NumeroObjet, ClsJeuBatiment& Maison, const ClsJeuParam& Parametres,
                                       bool ObjetInventaire) {
    const ClsJeuParam& p = Parametres;
    const int16_t n = ObjetInventaire ? Objet_Inventaire_Type(NumeroObjet) : NumeroObjet;
    if (!ObjetExiste(n, p) || p.Objet_Inseparable(n)) return;
    // The unit put in the house leaves its slot here, one unit of a stack, wherever it lands: a
    // deposit that counted on a later order to empty the slot let a client keep the object and
    // deposit it again. The object at the cursor is the caller's to clear.
    if (ObjetInventaire) Objet_Inventaire_Detruire(NumeroObjet);
    if (Maison.Definir_Stock() <= Maison.MaxStock - 1) {
        const int32_t nombre = p.Batiment_NombreObjetsFabriques(Maison.TypeBatiment);
        for (int16_t k = 0; k < nombre; ++k) {
            if (p.Batiment_ObjetFabrique(Maison.TypeBatiment, k) != n) continue;
            if (!StockExiste(Maison, k, p)) break;
            Maison.Stock_Objets(k, Maison.Stock_Objets(k) + 1);
            return;
        }
    }
    Objet_DeposerInventaire_Maison(n, Maison, p);
}

void ClsJeuPerso::Objet_DeposerInventaire_Maison(int16_t NumeroObjet, ClsJeuBatiment& Maison,
                                                 const ClsJeuParam& Parametres) {
    const int16_t n = NumeroObjet;
    if (!ObjetExiste(n, Parametres)) return;
    for (int16_t i = 0; i < Maison.Definir_Nombre_Objet_Inventaire(); ++i) {
        if (Maison.Definir_ObjetsInventaire(i) != -1) continue;
        Maison.Definir_ObjetsInventaire(i, n);
        return;
    }
    // A full house leaves the object at the character's feet. Only the object goes: the character's
    // selection is not this deposit's business, and the caller takes the unit out of its hands.
    ostra::Etat().LiensCarte->Poser_Objet(PositionX, PositionY, n);
}

void ClsJeuPerso::Objet_Vendre_Chateau(int16_t NumeroObjet, ClsJeuFief& Fief, const ClsJeuParam& Parametres,
                                       bool ObjetInventaire) {
    const ClsJeuParam& p = Parametres;
    const int16_t n = ObjetInventaire ? Objet_Inventaire_Type(NumeroObjet) : NumeroObjet;
    if (!ObjetExiste(n, p) || p.Objet_Inseparable(n)) return;
    Definir_Argent(Definir_Argent() + p.Objet_PrixVente(n));
    for (int16_t r = 0; r < p.NombreRessources; ++r)
        Fief.Definir_ressources(r, Fief.Definir_ressources(r) + p.Objet_PrixRessources(n, r));
    if (ObjetInventaire) Objet_Inventaire_Detruire(NumeroObjet);
}

void ClsJeuPerso::Objet_Deposer_Sol(int16_t NumeroObjet, bool ObjetInventaire) {
    const ClsJeuParam& p = *ostra::Etat().Parametres;
    const int16_t n = ObjetInventaire ? Objet_Inventaire_Type(NumeroObjet) : NumeroObjet;
    int32_t pile = -1;
    if (ObjetExiste(n, p) && !p.Objet_Inseparable(n)) {
        pile = ostra::Etat().LiensCarte->Ajouter_Tresor(PositionX, PositionY);
        ostra::Etat().LiensCarte->Tresor_Ajouter_Objet(pile, n, p);
        if (ObjetInventaire) Objet_Inventaire_Detruire(NumeroObjet);
        else ObjetSelectionne = -1;
    }
    // With no object dropped the selected money and resources still go, into a pile of their own.
    Ressources_Deposer_Sol(pile);
}
