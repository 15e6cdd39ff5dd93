// The writers of the command queue: each turns its order's arguments into one record (two for a
// two-part order) and hands it to Ajouter_Commande. They hold no rule of their own but the few said.
#include "engine/ModCommandes.h"

#include "characters/ClsJeuPerso.h"
#include "engine/state/EtatJeu.h"

namespace ModCommandes {

namespace {

// The default arguments below bind to this object by reference, so it has to be constructed before
// the first writer runs. A writer called from another file's static initialiser would have no such
// guarantee.
const std::string kVide;

// Nothing is tested on the way to Ajouter_Commande: the condition of an order lives in Permise,
// which a sender calls separately. A record that needs fewer than two values leaves the rest to
// kVide.
void AjouterCommandesEcrivains(int16_t n, int32_t Indice, const std::string& Var1 = kVide, const std::string& Var2 = kVide) {
    Ajouter_Commande(n, Indice, Var1, Var2);
}
// The overloads choose the text form from the argument's static type, so a writer's parameter
// types decide what its record holds. A string literal given to T would silently pick the bool
// form, because pointers convert to bool; text therefore goes to AjouterCommandesEcrivains
// directly.
std::string T(int32_t n) { return Texte(n); }
std::string T(int16_t n) { return Texte(static_cast<int32_t>(n)); }
// Readers take this form back with LireBooleen, as Permise does for the market flag of order 17,
// so the two must agree on the spelling.
std::string T(bool b) { return Texte(b); }
// Used for quantities and sums of money. Permise reads none of them, so its conditions do not
// bound an amount.
std::string T(double x) { return Texte(x); }

}  // namespace

void Commande_Aller_A(int32_t Indice, int32_t X, int32_t Y) { AjouterCommandesEcrivains(0, Indice, T(X), T(Y)); }
void Commande_Aller_Ressource(int32_t Indice, int32_t Ressource) { AjouterCommandesEcrivains(1, Indice, T(Ressource)); }
void Commande_Rentrer_Chateau(int32_t Indice) { AjouterCommandesEcrivains(2, Indice); }
// Permise looks only at whether the character lives or its house has Service 1; the Rentrer flag
// plays no part, so true and false pass or fail alike.
void Commande_Rentrer_Maison(int32_t Indice, bool Rentrer) { AjouterCommandesEcrivains(3, Indice, T(Rentrer)); }
// The place goes first and the type second, because Permise, called for record 4, reads the type
// from the record handed to it as the next one. Without that record it checks only that the
// character is alive. Type 7 at (120, 80) gives record 4 with 120 and 80, then record 5 with 7.
// Permise_Maison builds the same pair for its test, so a change of layout must be made in both.
void Commande_Creer_Maison(int32_t Indice, int32_t X, int32_t Y, int16_t TypeBatiment) {
    AjouterCommandesEcrivains(4, Indice, T(X), T(Y));
    AjouterCommandesEcrivains(5, Indice, T(TypeBatiment));
}
void Commande_IA(int32_t Indice, bool Valeur) { AjouterCommandesEcrivains(6, Indice, T(Valeur)); }
void Commande_Attaquer_Terrain(int32_t Indice, int32_t X, int32_t Y, int16_t TypeCible) {
    AjouterCommandesEcrivains(7, Indice, T(X), T(Y));
    AjouterCommandesEcrivains(8, Indice, T(TypeCible));
}
// Fief must be the one the character trades with when the check is made: Permise compares it with
// Fief_Commerce and refuses a different number.
void Commande_Vendre_ObjetsSelectionnees(int32_t Indice, int32_t Fief) { AjouterCommandesEcrivains(9, Indice, T(Fief)); }
void Commande_Objet_DeposerInventaire_Maison(int32_t Indice, int16_t NumeroObjet) { AjouterCommandesEcrivains(10, Indice, T(NumeroObjet)); }
void Commande_Objet_Deposer_Sol(int32_t Indice, int16_t NumeroObjet, bool ObjetInventaire) {
    AjouterCommandesEcrivains(11, Indice, T(NumeroObjet), T(ObjetInventaire));
}
void Commande_Ressources_Deposer_Sol(int32_t Indice) { AjouterCommandesEcrivains(12, Indice); }
void Commande_ObjetSelectionne(int32_t Indice, int16_t NumeroObjet) { AjouterCommandesEcrivains(13, Indice, T(NumeroObjet)); }
void Commande_ChefPosition(int32_t Indice, int32_t X, int32_t Y) { AjouterCommandesEcrivains(14, Indice, T(X), T(Y)); }
// An order that takes a target should be followed at once by Commande_IA_Cible for the same
// Indice. Cible_IA_Permise reads the new target from that next record; if it finds none, it tests
// the new order against the old IA_Cible. Order 0 passes without a target.
void Commande_IA_Ordre(int32_t Indice, int16_t Ordre) { AjouterCommandesEcrivains(15, Indice, T(Ordre)); }
// The parameter hides the function Texte inside this body; the words are already a string and go
// into the record as they are.
void Commande_Commentaires(int32_t Indice, const std::string& Texte) { AjouterCommandesEcrivains(16, Indice, Texte); }
// Marche decides what Cible numbers: a house when true, a fief when false. Cible 3 is thus checked
// as house 3's market or as fief 3's castle.
void Commande_Aller_Vendre(int32_t Indice, int32_t Cible, bool Marche) { AjouterCommandesEcrivains(17, Indice, T(Cible), T(Marche)); }
void Commande_Aller_Maison(int32_t Indice, int32_t Maison, bool Reparer) { AjouterCommandesEcrivains(18, Indice, T(Maison), T(Reparer)); }
void Commande_Aller_Chateau(int32_t Indice, int16_t Chateau) { AjouterCommandesEcrivains(19, Indice, T(Chateau)); }
// Sent alone, the target is tested against the soldier's present IA_Ordre, and is refused if that
// is not 1 to 4. Sent before a change of order, it would be judged by the old one.
void Commande_IA_Cible(int32_t Indice, int32_t Cible) { AjouterCommandesEcrivains(20, Indice, T(Cible)); }
// Orders 21, 22 and 23 must keep consecutive numbers: Permise subtracts 21 to get the target's
// kind, 0 for a character, 1 for a house, 2 for a castle.
void Commande_Attaquer_Perso(int32_t Indice, int32_t Cible) { AjouterCommandesEcrivains(21, Indice, T(Cible)); }
void Commande_Attaquer_Maison(int32_t Indice, int32_t Cible) { AjouterCommandesEcrivains(22, Indice, T(Cible)); }
void Commande_Attaquer_Chateau(int32_t Indice, int16_t Cible) { AjouterCommandesEcrivains(23, Indice, T(Cible)); }
void Commande_Aller_Tresor(int32_t Indice, int32_t Tresor) { AjouterCommandesEcrivains(24, Indice, T(Tresor)); }
void Commande_Aller_Donner(int32_t Indice, int32_t Cible) { AjouterCommandesEcrivains(25, Indice, T(Cible)); }
void Commande_Annuler_ObjetSelectionne(int32_t Indice) { AjouterCommandesEcrivains(26, Indice); }
// Ordre is the target's kind counted from 0, as Permise hands it to the attack check, whereas
// Commande_IA_Ordre counts its attacks from 1. An attack on a house is 1 here and 2 there.
void Commande_Ordonner_Soldats(int32_t Indice, int16_t Ordre, int32_t Cible, bool Ctrl, bool Shift, bool Alt) {
    AjouterCommandesEcrivains(27, Indice, T(Ordre), T(Cible));
    // The second record's index carries the Ctrl flag as the game's integers do: −1 true, 0 false.
    AjouterCommandesEcrivains(28, Ctrl ? -1 : 0, T(Shift), T(Alt));
}
// Quoi is 0 for life, 1 for energy, 2 for magic and 3 for morale; Permise refuses one that is
// already at its maximum.
void Commande_Recuperer(int32_t Indice, int16_t Quoi) { AjouterCommandesEcrivains(29, Indice, T(Quoi)); }
void Commande_Creer_Objet(int32_t Indice, int16_t NumeroObjet) { AjouterCommandesEcrivains(30, Indice, T(NumeroObjet)); }
void Commande_Service_Utiliser(int32_t Indice, int32_t Maison) { AjouterCommandesEcrivains(31, Indice, T(Maison)); }
void Commande_Demolir(int32_t Indice) { AjouterCommandesEcrivains(32, Indice); }
void Commande_Manger_Ressources(int32_t Indice, int16_t Ressource) { AjouterCommandesEcrivains(33, Indice, T(Ressource)); }
void Commande_Transfert_Stock_Deposer(int32_t Indice, double Quantite, bool TransfertMax) {
    AjouterCommandesEcrivains(34, Indice, T(Quantite), T(TransfertMax));
}
void Commande_Vendre_Fief(int32_t Indice, int16_t Ressource, double Quantite) {
    AjouterCommandesEcrivains(35, Indice, T(Ressource), T(Quantite));
}
void Commande_Tuer_Perso(int32_t Indice, int32_t Victime) { AjouterCommandesEcrivains(36, Indice, T(Victime)); }
void Commande_Aller_Ressource_Proche(int32_t Indice, int16_t TypeRessource) { AjouterCommandesEcrivains(37, Indice, T(TypeRessource)); }
// Four flags fill the four text fields of the two records, so both halves keep the character's
// index, unlike record 28. The house and castle forms below share this layout.
void Commande_Attaquer_Perso_Proche(int32_t Indice, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt) {
    AjouterCommandesEcrivains(38, Indice, T(EnvoyerSoldats), T(Ctrl));
    AjouterCommandesEcrivains(39, Indice, T(Shift), T(Alt));
}
void Commande_Attaquer_Maison_Proche(int32_t Indice, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt) {
    AjouterCommandesEcrivains(40, Indice, T(EnvoyerSoldats), T(Ctrl));
    AjouterCommandesEcrivains(41, Indice, T(Shift), T(Alt));
}
void Commande_Attaquer_Chateau_Proche(int32_t Indice, bool EnvoyerSoldats, bool Ctrl, bool Shift, bool Alt) {
    AjouterCommandesEcrivains(42, Indice, T(EnvoyerSoldats), T(Ctrl));
    AjouterCommandesEcrivains(43, Indice, T(Shift), T(Alt));
}
void Commande_Ramasser_Tresor_Proche(int32_t Indice) { AjouterCommandesEcrivains(44, Indice); }
void Commande_Ressources_Prendre(int32_t Indice, int16_t Ressource, double Quantite) {
    AjouterCommandesEcrivains(45, Indice, T(Ressource), T(Quantite));
}
void Commande_Ressources_Rendre(int32_t Indice, int16_t Ressource, double Quantite) {
    AjouterCommandesEcrivains(46, Indice, T(Ressource), T(Quantite));
}
void Commande_Transfert_Argent_Prendre(int32_t Indice, double Montant) { AjouterCommandesEcrivains(47, Indice, T(Montant)); }
void Commande_Transfert_Argent_Deposer(int32_t Indice, double Montant) { AjouterCommandesEcrivains(48, Indice, T(Montant)); }
void Commande_Arreter(int32_t Indice) { AjouterCommandesEcrivains(50, Indice); }
void Commande_Placer_Formation(int32_t Indice, bool Changer) { AjouterCommandesEcrivains(51, Indice, T(Changer)); }
void Commande_Objet_Ranger(int32_t Indice, int16_t Slot) { AjouterCommandesEcrivains(52, Indice, T(Slot)); }
void Commande_Objet_Equiper(int32_t Indice, int16_t NumeroObjet, bool ObjetInventaire) {
    AjouterCommandesEcrivains(53, Indice, T(NumeroObjet), T(ObjetInventaire));
}
// One writer serves both directions: Rendre true gives record 56, false gives 55, with the same
// fields in the same order.
void Commande_Ressources_Prendre_Commerce(int32_t Indice, int16_t Ressource, double Quantite, bool Rendre) {
    AjouterCommandesEcrivains(Rendre ? 56 : 55, Indice, T(Ressource), T(Quantite));
}
void Commande_Acheter_Fief(int32_t Indice, int16_t Ressource, double Quantite) {
    AjouterCommandesEcrivains(57, Indice, T(Ressource), T(Quantite));
}
void Commande_Transfert_Stock_Prendre(int32_t Indice, double Quantite) { AjouterCommandesEcrivains(58, Indice, T(Quantite)); }
void Commande_Restaurer_Chateau(int32_t Indice, double Montant) { AjouterCommandesEcrivains(60, Indice, T(Montant)); }
void Commande_Arreter_Fabrication(int32_t Indice) { AjouterCommandesEcrivains(61, Indice); }
void Commande_Acheter_Batiment(int32_t Indice, int32_t Maison, double Quantite) {
    AjouterCommandesEcrivains(62, Indice, T(Maison), T(Quantite));
}
// No house is named, since Permise accepts this order only in the character's own house. Buying,
// order 64, names the house because it may be another's.
void Commande_Objet_Ramasser_Maison(int32_t Indice, int16_t NumeroObjet, int16_t Quantite) {
    AjouterCommandesEcrivains(63, Indice, T(NumeroObjet), T(Quantite));
}
// Nombre 3 writes three identical records, and zero or a negative number writes none.
void Commande_Objet_Acheter_Maison(int32_t Indice, int32_t Maison, int16_t NumeroObjet, int16_t Nombre) {
    // One record per unit: each is bought and paid on its own, and one that fails does not stop the next.
    for (int16_t k = 1; k <= Nombre; ++k) AjouterCommandesEcrivains(64, Indice, T(Maison), T(NumeroObjet));
}
void Commande_ObjetSelectionne_Fenetre(int32_t Indice, int16_t NumeroObjet) { AjouterCommandesEcrivains(65, Indice, T(NumeroObjet)); }
void Commande_Objet_Inventaire_Detruire(int32_t Indice, int16_t Slot) { AjouterCommandesEcrivains(66, Indice, T(Slot)); }
void Commande_Vider_ObjetsInventaire_Maison(int32_t Indice, int16_t Slot) { AjouterCommandesEcrivains(67, Indice, T(Slot)); }
void Commande_Objet_Equipes_Detruire(int32_t Indice, int16_t Slot) { AjouterCommandesEcrivains(68, Indice, T(Slot)); }
void Commande_Objet_Deposer_Maison(int32_t Indice, int16_t NumeroObjet, bool ObjetInventaire) {
    AjouterCommandesEcrivains(69, Indice, T(NumeroObjet), T(ObjetInventaire));
}
void Commande_Objet_Vendre_Chateau(int32_t Indice, int16_t NumeroObjet, bool ObjetInventaire) {
    AjouterCommandesEcrivains(70, Indice, T(NumeroObjet), T(ObjetInventaire));
}
void Commande_Objet_Inventaire_Nombre(int32_t Indice, int16_t Slot, int16_t Nombre) {
    AjouterCommandesEcrivains(71, Indice, T(Slot), T(Nombre));
}
void Commande_Objet_Inventaire_Charger(int32_t Indice, int16_t Slot, int16_t NumeroObjet) {
    AjouterCommandesEcrivains(72, Indice, T(Slot), T(NumeroObjet));
}
void Commande_ObjetsInventaire_Maison(int32_t Indice, int16_t Slot, int16_t NumeroObjet) {
    AjouterCommandesEcrivains(73, Indice, T(Slot), T(NumeroObjet));
}
void Commande_Objet_Equiper_Second(int32_t Indice, int16_t NumeroObjet, bool ObjetInventaire) {
    AjouterCommandesEcrivains(74, Indice, T(NumeroObjet), T(ObjetInventaire));
}
void Commande_Objet_Ajouter_Inventaire(int32_t Indice, int16_t NumeroObjet) { AjouterCommandesEcrivains(75, Indice, T(NumeroObjet)); }
void Commande_Objet_Ranger_Fenetre(int32_t Indice, int16_t Slot) { AjouterCommandesEcrivains(76, Indice, T(Slot)); }
void Commande_Argent_Prendre(int32_t Indice, double Montant) { AjouterCommandesEcrivains(77, Indice, T(Montant)); }
void Commande_Attitude(int32_t Indice, int16_t Attitude) { AjouterCommandesEcrivains(78, Indice, T(Attitude)); }
// Places in the bar can shift between the giving of the order and its running, so the place alone
// could point at another effect by then. Permise looks the effect up again through Effet_Nomme and
// refuses the order when that returns 0.
void Commande_EffetTemp_Effacer(int32_t Indice, int16_t Effet) {
    // The effect is named by what it is as well as by its place, as this machine's bar shows it.
    std::string nom;
    const auto& persos = ostra::Etat().Persos;
    // Contient comes first so that persos(Indice) is evaluated only for a known character. Places
    // count from 1: with three effects, 3 gets a name while 0 and 4 do not.
    if (persos.Contient(Indice) && Effet >= 1 && Effet <= persos(Indice).Nombre_EffetsTemp())
        nom = Nom_Effet(persos(Indice).Definir_EffetTemp_Numero(Effet), persos(Indice).Definir_EffetTemp_Proprietaire(Effet));
    // The record is written even when no name was found; refusing it is left to the check.
    AjouterCommandesEcrivains(79, Indice, T(Effet), nom);
}
void Commande_Dire_Texte(int32_t Indice, const std::string& Texte) { AjouterCommandesEcrivains(80, Indice, Texte); }
// Carries a point like order 0, but Permise holds this one to the map less the character's size:
// on a map 2000 wide, a character 30 wide may go to x 1970 at most.
void Commande_Aller_A_Silencieux(int32_t Indice, int32_t X, int32_t Y) { AjouterCommandesEcrivains(81, Indice, T(X), T(Y)); }
void Commande_Fonder_Fief(int32_t Indice) { AjouterCommandesEcrivains(82, Indice); }
// No fief is passed: Permise takes the character's own and requires it to stand in that fief's
// castle.
void Commande_Empereur_Changer(int32_t Indice) { AjouterCommandesEcrivains(83, Indice); }
void Commande_Attaquer_Allies(int32_t Indice) { AjouterCommandesEcrivains(84, Indice); }
void Commande_Richesse(int32_t Indice) { AjouterCommandesEcrivains(85, Indice); }
void Commande_Heure(int32_t Indice, int16_t Heures) { AjouterCommandesEcrivains(86, Indice, T(Heures)); }

}  // namespace ModCommandes
