// The command queue and the table of commands: what each number's record holds and what executing it
// does. The writers are in ModCommandesEcrivains.cpp.
#include "engine/ModCommandes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Hasard.h"
#include "base/Valeurs.h"
#include "characters/ModCombat.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsCommande.h"
#include "engine/state/EtatJeu.h"
#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensIA.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"
#include "world/state/ClsJeuRessources.h"
#include "world/state/ClsJeuTresors.h"
#include "engine/LiensCommandes.h"
#include "engine/ModCommandesIA.h"
#include "engine/ModDialogue.h"
#include "world/state/ClsJeuMonde.h"

namespace ModCommandes {

// ---- Argument texts.

std::string Texte(int32_t n) { return std::to_string(n); }
std::string Texte(bool b) { return b ? "True" : "False"; }
std::string Texte(double x) { return ostra::EcrireReel(x); }

bool LireEntier(const std::string& t, int32_t& n) {
    // A whole number only: "1.5" is no index.
    if (t.find_first_of(".eE") != std::string::npos) return false;
    const auto v = ostra::EntierStrict(t);
    if (!v) return false;
    n = *v;
    return true;
}

bool LireBooleen(const std::string& t, bool& b) {
    const auto v = ostra::BooleenStrict(t);
    if (!v) return false;
    b = *v;
    return true;
}

bool LireReel(const std::string& t, double& x) {
    const auto v = ostra::ReelStrict(t);
    if (!v || !std::isfinite(*v)) return false;
    x = *v;
    return true;
}

// ---- The temporary effect an order cancels.

std::string Nom_Effet(int16_t Numero, int32_t Proprietaire) { return Texte(int32_t{Numero}) + ":" + Texte(Proprietaire); }

namespace {

// What an effect is, as Nom_Effet writes it: an object number from 0, then its owner's number.
bool LireNomEffet(const std::string& t, int16_t& Numero, int32_t& Proprietaire) {
    const size_t k = t.find(':');
    int32_t n = -1, q = 0;
    if (k == std::string::npos || !LireEntier(t.substr(0, k), n) || !LireEntier(t.substr(k + 1), q) || n < 0 || n > INT16_MAX)
        return false;
    Numero = static_cast<int16_t>(n);
    Proprietaire = q;
    return true;
}

}  // namespace

int16_t Effet_Nomme(const ClsJeuPerso& P, const ClsCommande& c) {
    int32_t i = 0;
    if (!LireEntier(c.Var1, i)) return 0;
    const bool place = i >= 1 && i <= P.Nombre_EffetsTemp();
    if (c.Var2.empty()) return place ? static_cast<int16_t>(i) : int16_t{0};
    int16_t numero = 0;
    int32_t proprietaire = 0;
    if (!LireNomEffet(c.Var2, numero, proprietaire)) return 0;
    const auto est = [&](int16_t k) {
        return P.Definir_EffetTemp_Numero(k) == numero && P.Definir_EffetTemp_Proprietaire(k) == proprietaire;
    };
    if (place && est(static_cast<int16_t>(i))) return static_cast<int16_t>(i);
    for (int16_t k = 1; k <= P.Nombre_EffetsTemp(); ++k)
        if (est(k)) return k;
    return 0;
}

namespace {

int32_t EntierCommandes(const std::string& t) {
    int32_t n = 0;
    LireEntier(t, n);
    return n;
}
int16_t Entier16(const std::string& t) { return ostra::Borner16(EntierCommandes(t)); }
bool Booleen(const std::string& t) {
    bool b = false;
    LireBooleen(t, b);
    return b;
}
double Reel(const std::string& t) {
    double x = 0;
    LireReel(t, x);
    return x;
}

}  // namespace

// What an executor reads: the record, its second record for a two-part order, the acting character.
struct Execution {
    EtatJeu& e;
    ClsJeuParam& p;
    const ClsCommande& c;
    const ClsCommande* s;
    int32_t Indice;
    ClsJeuPerso& P;

    int32_t I1() const { return EntierCommandes(c.Var1); }
    int32_t I2() const { return EntierCommandes(c.Var2); }
    int16_t C1() const { return Entier16(c.Var1); }
    int16_t C2() const { return Entier16(c.Var2); }
    bool B1() const { return Booleen(c.Var1); }
    bool B2() const { return Booleen(c.Var2); }
    double R1() const { return Reel(c.Var1); }
    double R2() const { return Reel(c.Var2); }
    // The second record.
    int16_t SC1() const { return Entier16(s->Var1); }
    bool SB1() const { return Booleen(s->Var1); }
    bool SB2() const { return Booleen(s->Var2); }
    ClsJeuBatiment& Maison() { return e.Maisons(Indice); }
    ClsJeuFief& Fief() { return e.Fiefs(P.NumeroFief); }
    // Where the character trades now; the order's condition has found it.
    ClsJeuFief& Commerce() { return e.Fiefs(Fief_Commerce_Licite(P)); }
};

namespace {

// The chat line's riches: 10000 more money, every carried resource at its maximum, and one draw of a
// random object type per inventory slot, a secret type being drawn for nothing.
void Richesse(ClsJeuPerso& P, const ClsJeuParam& p) {
    P.Definir_Argent(P.Definir_Argent() + 10000);
    for (int32_t r = 0; r < p.NombreRessources; ++r) P.Definir_ressources(r, P.Definir_MaxRessources(r));
    const int16_t tirages = P.Nombre_Objets_Inventaire();
    for (int16_t k = 0; k < tirages; ++k) {
        const int16_t t = ostra::VersEntier16(static_cast<double>(ostra::Hasard::Rnd()) * (p.NombreObjets - 1));
        if (t < 0 || t >= p.NombreObjets || p.Objet_Secret(t)) continue;
        P.Objet_Ajouter_Inventaire(t, p, false);
    }
}

using A = Argument;
using X = Execution;

// A purchase of resource r that the character's load has no room for (not one unit more): refused
// aloud, with the game's comment for a lack of room, the one a worker with full pockets says.
bool Charge_Pleine(X& x, int32_t r) {
    if (r < 0 || r >= x.p.NombreRessources) return false;
    if (x.P.Definir_MaxRessources(r) - x.P.Definir_ressources(r) >= 1) return false;
    if (x.e.Commentaires) x.P.Definir_Commentaires(x.e.Commentaires->Message(0, x.P));
    return true;
}

// The table, by number. A row names: the writer, what Var1 and Var2 hold, the second record of a
// two-part order, whether it is such a second record, whether a client may send it, whether it acts on
// the character's own fief, and what it does.
struct Ligne {
    DefinitionCommande d;
    bool fiefPropre = false;
};

constexpr bool OuiCommandes = true;
constexpr bool NonCommandes = false;

#define OSTRA_CMD(n, ecrivain, v1, v2, distant, ...) \
    Ligne { DefinitionCommande{n, ecrivain, A::v1, A::v2, -1, false, distant, [](X & x) __VA_ARGS__}, false }
#define OSTRA_CMD_FIEF(n, ecrivain, v1, v2, distant, ...) \
    Ligne { DefinitionCommande{n, ecrivain, A::v1, A::v2, -1, false, distant, [](X & x) __VA_ARGS__}, true }
#define OSTRA_CMD_DEUX(n, ecrivain, v1, v2, suite, ...) \
    Ligne { DefinitionCommande{n, ecrivain, A::v1, A::v2, suite, false, OuiCommandes, [](X & x) __VA_ARGS__}, false }
#define OSTRA_SECONDE(n, v1, v2) \
    Ligne { DefinitionCommande{n, nullptr, A::v1, A::v2, -1, true, OuiCommandes, nullptr}, false }
#define OSTRA_RIEN(n) \
    Ligne { DefinitionCommande{n, nullptr, A::Vide, A::Vide, -1, false, NonCommandes, nullptr}, false }

const std::array<Ligne, NombreCommandes> kLignes = {{
    OSTRA_CMD(0, "Commande_Aller_A", PointX, PointY, OuiCommandes, { x.P.Aller_A(x.I1(), x.I2(), false); }),
    OSTRA_CMD(1, "Commande_Aller_Ressource", Gisement, Vide, OuiCommandes, {
        x.P.Aller_Ressource(x.e.Ressources(x.I1()), x.I1(), ClsJeuRessources::Largeur, ClsJeuRessources::Hauteur);
    }),
    OSTRA_CMD_FIEF(2, "Commande_Rentrer_Chateau", Vide, Vide, OuiCommandes, { x.P.Rentrer_Chateau(x.e.Chateaux(x.P.NumeroFief)); }),
    OSTRA_CMD(3, "Commande_Rentrer_Maison", Booleen, Vide, OuiCommandes, { x.P.Rentrer_Maison(x.Maison(), x.B1()); }),
    OSTRA_CMD_DEUX(4, "Commande_Creer_Maison", PointX, PointY, 5,
                   { x.Maison().Creer(x.I1(), x.I2(), x.SC1(), x.Indice, x.p); }),
    OSTRA_SECONDE(5, TypeBatiment, Vide),
    OSTRA_CMD(6, "Commande_IA", Booleen, Vide, OuiCommandes, { x.P.IA = x.B1(); }),
    OSTRA_CMD_DEUX(7, "Commande_Attaquer_Terrain", PointX, PointY, 8, { x.P.Attaquer_Terrain(x.I1(), x.I2(), x.SC1()); }),
    OSTRA_SECONDE(8, Entier, Vide),
    OSTRA_CMD(9, "Commande_Vendre_ObjetsSelectionnees", Fief, Vide, OuiCommandes,
              { x.e.Fiefs(x.I1()).Vendre_ObjetsSelectionnees(x.P, x.p); }),
    OSTRA_CMD(10, "Commande_Objet_DeposerInventaire_Maison", Objet, Vide, OuiCommandes,
              { x.P.Objet_DeposerInventaire_Maison(x.C1(), x.Maison(), x.p); }),
    OSTRA_CMD(11, "Commande_Objet_Deposer_Sol", ObjetPorte, Booleen, OuiCommandes, { x.P.Objet_Deposer_Sol(x.C1(), x.B2()); }),
    OSTRA_CMD(12, "Commande_Ressources_Deposer_Sol", Vide, Vide, OuiCommandes, { x.P.Ressources_Deposer_Sol(-1); }),
    OSTRA_CMD(13, "Commande_ObjetSelectionne", ObjetOuAucun, Vide, OuiCommandes, { x.P.ObjetSelectionne = x.C1(); }),
    OSTRA_CMD(14, "Commande_ChefPosition", PointX, PointY, OuiCommandes, {
        x.P.ChefPositionX = x.I1();
        x.P.ChefPositionY = x.I2();
    }),
    OSTRA_CMD(15, "Commande_IA_Ordre", Code0a4, Vide, OuiCommandes, { x.P.IA_Ordre = x.C1(); }),
    OSTRA_CMD(16, "Commande_Commentaires", Texte, Vide, OuiCommandes, { x.P.Definir_Commentaires(x.c.Var1); }),
    OSTRA_CMD(17, "Commande_Aller_Vendre", CibleVente, Booleen, OuiCommandes, { x.P.Aller_Vendre(x.I1(), x.B2()); }),
    OSTRA_CMD(18, "Commande_Aller_Maison", Maison, Booleen, OuiCommandes, { x.P.Aller_Maison(x.e.Maisons(x.I1()), x.B2()); }),
    OSTRA_CMD(19, "Commande_Aller_Chateau", Fief, Vide, OuiCommandes, { x.P.Aller_Chateau(x.e.Chateaux(x.I1()), x.I1()); }),
    OSTRA_CMD(20, "Commande_IA_Cible", Entier, Vide, OuiCommandes, { x.P.Viser_IA(x.C1()); }),
    OSTRA_CMD(21, "Commande_Attaquer_Perso", Perso, Vide, OuiCommandes, { x.P.Attaquer_Perso(x.I1()); }),
    OSTRA_CMD(22, "Commande_Attaquer_Maison", Maison, Vide, OuiCommandes, { x.P.Attaquer_Maison(x.I1()); }),
    OSTRA_CMD(23, "Commande_Attaquer_Chateau", Fief, Vide, OuiCommandes, { x.P.Attaquer_Chateau(x.I1()); }),
    OSTRA_CMD(24, "Commande_Aller_Tresor", Tresor, Vide, OuiCommandes, {
        x.P.Aller_Tresor(x.e.Tresors(x.I1()), x.I1(), ClsJeuTresors::Largeur, ClsJeuTresors::Hauteur);
    }),
    OSTRA_CMD(25, "Commande_Aller_Donner", Perso, Vide, OuiCommandes, { x.P.Aller_Donner(x.I1()); }),
    OSTRA_CMD(26, "Commande_Annuler_ObjetSelectionne", Vide, Vide, OuiCommandes, { x.P.Definir_ObjetSelectionne(false); }),
    // The target is checked by the squad order itself, which reads it only for an attack.
    OSTRA_CMD_DEUX(27, "Commande_Ordonner_Soldats", Entier, Entier, 28, {
        ModDialogue::Ordonner_Soldats(x.Indice, x.C1(), x.I2(), x.s->Indice != 0, x.SB1(), x.SB2(), false);
    }),
    OSTRA_SECONDE(28, Booleen, Booleen),
    OSTRA_CMD(29, "Commande_Recuperer", Entier, Vide, OuiCommandes, {
        switch (x.I1()) {
            case 0: x.P.Recuperer_Vie(); break;
            case 1: x.P.Recuperer_Energie(); break;
            case 2: x.P.Recuperer_Magie(); break;
            case 3: x.P.Recuperer_Moral(); break;
            default: break;
        }
    }),
    // An object the workshop cannot start now (its make button is off), or of an epoch the fief has not
    // reached, is refused aloud: the character says why and goes on with what it was doing.
    OSTRA_CMD(30, "Commande_Creer_Objet", PlaceFabrique, Vide, OuiCommandes, {
        const int16_t refus = x.P.Refus_Objet(x.C1(), x.Maison(), x.p);
        if (refus < 0) x.P.Creer_Objet(x.C1());
        else if (x.e.Commentaires) x.P.Definir_Commentaires(x.e.Commentaires->Message(refus, x.P));
    }),
    OSTRA_CMD(31, "Commande_Service_Utiliser", Maison, Vide, OuiCommandes,
              { x.e.Maisons(x.I1()).Service_Utiliser(x.P, x.p, 0, false); }),
    OSTRA_CMD(32, "Commande_Demolir", Vide, Vide, OuiCommandes, { x.Maison().Demolir(x.P, x.p, false); }),
    OSTRA_CMD(33, "Commande_Manger_Ressources", TypeRessource, Vide, OuiCommandes, { x.P.Manger_Ressources(x.I1()); }),
    OSTRA_CMD(34, "Commande_Transfert_Stock_Deposer", Reel, Booleen, OuiCommandes,
              { x.Maison().Transfert_Stock_Deposer(x.R1(), x.P, x.p, x.B2()); }),
    // The castle and market windows' trades go to the fief whose castle or market the character stands
    // in now, the one the windows list (not its own fief's, far away, from an ally's castle).
    OSTRA_CMD(35, "Commande_Vendre_Fief", TypeRessource, Reel, OuiCommandes,
              { x.Commerce().Vendre(x.I1(), x.R2(), x.P, x.p, false); }),
    // The soldier keys' removal: a leader dismisses a soldier it commands, from a client as on this
    // machine. A dead victim is neither looted nor killed again (its death would be counted twice).
    OSTRA_CMD(36, "Commande_Tuer_Perso", Perso, Vide, OuiCommandes, {
        ClsJeuPerso& victime = x.e.Persos(x.I1());
        if (!victime.Vivant()) return;
        ModCombat::Piller_Perso_Mort(x.P, victime);
        victime.Vivant(false);
    }),
    OSTRA_CMD(37, "Commande_Aller_Ressource_Proche", TypeRessource, Vide, OuiCommandes,
              { IA::Aller_Ressource_Proche(x.Indice, x.C1()); }),
    OSTRA_CMD_DEUX(38, "Commande_Attaquer_Perso_Proche", Booleen, Booleen, 39,
                   { IA::Attaquer_Perso_Proche(x.Indice, x.B1(), x.B2(), x.SB1(), x.SB2()); }),
    OSTRA_SECONDE(39, Booleen, Booleen),
    OSTRA_CMD_DEUX(40, "Commande_Attaquer_Maison_Proche", Booleen, Booleen, 41,
                   { IA::Attaquer_Maison_Proche(x.Indice, x.B1(), x.B2(), x.SB1(), x.SB2()); }),
    OSTRA_SECONDE(41, Booleen, Booleen),
    OSTRA_CMD_DEUX(42, "Commande_Attaquer_Chateau_Proche", Booleen, Booleen, 43,
                   { IA::Attaquer_Chateau_Proche(x.Indice, x.B1(), x.B2(), x.SB1(), x.SB2()); }),
    OSTRA_SECONDE(43, Booleen, Booleen),
    OSTRA_CMD(44, "Commande_Ramasser_Tresor_Proche", Vide, Vide, OuiCommandes, { IA::Ramasser_Tresor_Proche(x.Indice); }),
    OSTRA_CMD(45, "Commande_Ressources_Prendre", TypeRessource, Reel, OuiCommandes,
              { x.P.Ressources_Prendre(x.I1(), x.R2(), false, false); }),
    OSTRA_CMD(46, "Commande_Ressources_Rendre", TypeRessource, Reel, OuiCommandes,
              { x.P.Ressources_Prendre(x.I1(), x.R2(), false, true); }),
    OSTRA_CMD(47, "Commande_Transfert_Argent_Prendre", Reel, Vide, OuiCommandes,
              { x.Maison().Transfert_Argent_Prendre(x.R1(), x.P, false); }),
    OSTRA_CMD(48, "Commande_Transfert_Argent_Deposer", Reel, Vide, OuiCommandes,
              { x.Maison().Transfert_Argent_Deposer(x.R1(), x.P, false); }),
    // No writer: the call for help is the combat rules' own reaction, not an order.
    OSTRA_RIEN(49),
    OSTRA_CMD(50, "Commande_Arreter", Vide, Vide, OuiCommandes, { x.P.Arreter(); }),
    OSTRA_CMD(51, "Commande_Placer_Formation", Booleen, Vide, OuiCommandes,
              { ModDialogue::Placer_Formation(x.Indice, x.B1(), false); }),
    OSTRA_CMD(52, "Commande_Objet_Ranger", SlotEquipe, Vide, OuiCommandes, { x.P.Objet_Ranger(x.C1(), x.p); }),
    OSTRA_CMD(53, "Commande_Objet_Equiper", ObjetPorte, Booleen, OuiCommandes, { x.P.Objet_Equiper(x.C1(), x.p, x.B2(), false); }),
    OSTRA_RIEN(54),
    OSTRA_CMD(55, "Commande_Ressources_Prendre_Commerce", TypeRessource, Reel, OuiCommandes,
              { x.P.Ressources_Prendre(x.I1(), x.R2(), false, false); }),
    OSTRA_CMD(56, "Commande_Ressources_Prendre_Commerce", TypeRessource, Reel, OuiCommandes,
              { x.P.Ressources_Prendre(x.I1(), x.R2(), false, true); }),
    OSTRA_CMD(57, "Commande_Acheter_Fief", TypeRessource, Reel, OuiCommandes, {
        if (!Charge_Pleine(x, x.I1())) x.Commerce().Acheter(x.I1(), x.R2(), x.P, x.p, false);
    }),
    OSTRA_CMD(58, "Commande_Transfert_Stock_Prendre", Reel, Vide, OuiCommandes,
              { x.Maison().Transfert_Stock_Prendre(x.R1(), x.P, x.p, false); }),
    // No writer; a peer may send it, as 34 without the maximum.
    OSTRA_CMD(59, nullptr, Reel, Vide, OuiCommandes, { x.Maison().Transfert_Stock_Deposer(x.R1(), x.P, x.p, false); }),
    OSTRA_CMD(60, "Commande_Restaurer_Chateau", Reel, Vide, OuiCommandes, { x.Commerce().Restaurer_Chateau(x.R1(), x.P, false); }),
    OSTRA_CMD(61, "Commande_Arreter_Fabrication", Vide, Vide, OuiCommandes, {
        x.P.Arreter();
        x.P.EtatFabricationObjet = 0;
    }),
    OSTRA_CMD(62, "Commande_Acheter_Batiment", Maison, Reel, OuiCommandes, {
        ClsJeuBatiment& boutique = x.e.Maisons(x.I1());
        if (!Charge_Pleine(x, x.p.Batiment_RessourceFabrique(boutique.TypeBatiment)))
            boutique.Acheter(x.R2(), x.P, x.p, false);
    }),
    OSTRA_CMD(63, "Commande_Objet_Ramasser_Maison", PlaceFabrique, Entier, OuiCommandes,
              { x.P.Objet_Ramasser_Maison(x.C1(), x.Maison(), x.p, x.C2()); }),
    OSTRA_CMD(64, "Commande_Objet_Acheter_Maison", Maison, PlaceFabriqueDe, OuiCommandes,
              { x.P.Objet_Acheter_Maison(x.C2(), x.e.Maisons(x.I1()), x.p, 1); }),
    OSTRA_CMD(65, "Commande_ObjetSelectionne_Fenetre", ObjetOuAucun, Vide, OuiCommandes, { x.P.ObjetSelectionne = x.C1(); }),
    OSTRA_CMD(66, "Commande_Objet_Inventaire_Detruire", SlotInventaire, Vide, OuiCommandes, { x.P.Objet_Inventaire_Detruire(x.C1()); }),
    OSTRA_CMD(67, "Commande_Vider_ObjetsInventaire_Maison", SlotMaison, Vide, OuiCommandes,
              { x.Maison().Definir_ObjetsInventaire(x.I1(), -1); }),
    OSTRA_CMD(68, "Commande_Objet_Equipes_Detruire", SlotEquipe, Vide, OuiCommandes, { x.P.Objet_Equipes_Detruire(x.C1()); }),
    OSTRA_CMD(69, "Commande_Objet_Deposer_Maison", ObjetPorte, Booleen, OuiCommandes,
              { x.P.Objet_Deposer_Maison(x.C1(), x.Maison(), x.p, x.B2()); }),
    OSTRA_CMD_FIEF(70, "Commande_Objet_Vendre_Chateau", ObjetPorte, Booleen, OuiCommandes,
                   { x.P.Objet_Vendre_Chateau(x.C1(), x.Fief(), x.p, x.B2()); }),
    // 71 to 73 and 75 would make objects out of nothing: from a client they are taken only for the
    // object its character holds at the cursor (Verifier_Objet_Tenu).
    OSTRA_CMD(71, "Commande_Objet_Inventaire_Nombre", SlotInventaire, Entier, OuiCommandes,
              { x.P.Objet_Inventaire_Nombre(x.C1(), x.C2()); }),
    OSTRA_CMD(72, "Commande_Objet_Inventaire_Charger", SlotInventaire, Objet, OuiCommandes,
              { x.P.Objet_Inventaire_Charger(x.C1(), x.C2(), x.p); }),
    OSTRA_CMD(73, "Commande_ObjetsInventaire_Maison", SlotMaison, ObjetOuAucun, OuiCommandes,
              { x.Maison().Definir_ObjetsInventaire(x.I1(), x.C2()); }),
    OSTRA_CMD(74, "Commande_Objet_Equiper_Second", ObjetPorte, Booleen, OuiCommandes, { x.P.Objet_Equiper(x.C1(), x.p, x.B2(), true); }),
    OSTRA_CMD(75, "Commande_Objet_Ajouter_Inventaire", Objet, Vide, OuiCommandes, { x.P.Objet_Ajouter_Inventaire(x.C1(), x.p, true); }),
    OSTRA_CMD(76, "Commande_Objet_Ranger_Fenetre", SlotEquipe, Vide, OuiCommandes, { x.P.Objet_Ranger(x.C1(), x.p); }),
    OSTRA_CMD(77, "Commande_Argent_Prendre", Reel, Vide, OuiCommandes, { x.P.Argent_Prendre(x.R1(), false); }),
    OSTRA_CMD(78, "Commande_Attitude", Code0a4, Vide, OuiCommandes, {
        x.P.Attitude = x.C1();
        x.P.IA_Ordre = 0;
        ostra::Etat().LiensIA->Executer_IA_Perso(x.Indice, false);
    }),
    // The effect named, wherever it stands now (its condition found it).
    OSTRA_CMD(79, "Commande_EffetTemp_Effacer", EffetTemp, NomEffet, OuiCommandes, { x.P.EffetTemp_Effacer(Effet_Nomme(x.P, x.c)); }),
    OSTRA_CMD(80, "Commande_Dire_Texte", Texte, Vide, OuiCommandes, {
        x.P.Definir_Commentaires("");
        x.P.Definir_Commentaires(x.c.Var1);
    }),
    OSTRA_CMD(81, "Commande_Aller_A_Silencieux", PointX, PointY, OuiCommandes, { x.P.Aller_A(x.I1(), x.I2(), true); }),
    // A hidden word of the chat line, for a local game only, like 85 and 86.
    OSTRA_CMD(82, "Commande_Fonder_Fief", Vide, Vide, NonCommandes, { ModCombat::Fonder_Fief(x.P); }),
    OSTRA_CMD_FIEF(83, "Commande_Empereur_Changer", Vide, Vide, OuiCommandes, { x.Fief().Empereur_Changer(x.Indice, true); }),
    OSTRA_CMD(84, "Commande_Attaquer_Allies", Vide, Vide, OuiCommandes, { x.P.Attaquer_Allies(true); }),
    // The hidden words of the chat line, for a local game only: a network peer may never send them.
    OSTRA_CMD(85, "Commande_Richesse", Vide, Vide, NonCommandes, { Richesse(x.P, x.p); }),
    OSTRA_CMD(86, "Commande_Heure", Entier, Vide, NonCommandes, {
        ostra::Etat().LiensCommandes->Definir_Heure(x.C1());
    }),
}};

#undef OSTRA_CMD
#undef OSTRA_CMD_FIEF
#undef OSTRA_CMD_DEUX
#undef OSTRA_SECONDE
#undef OSTRA_RIEN

const std::array<DefinitionCommande, NombreCommandes> kTable = [] {
    std::array<DefinitionCommande, NombreCommandes> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = kLignes[i].d;
    return t;
}();

bool FiefPropre(int16_t n) { return kLignes[static_cast<size_t>(n)].fiefPropre; }

// How many kinds of object the house's type makes; none for a type the rules do not know.
int32_t ObjetsFabriques(const ClsJeuParam& p, const ClsJeuBatiment& maison) {
    const int16_t type = maison.TypeBatiment;
    if (type < 0 || type >= p.NombreTypeBatiments) return 0;
    return p.Batiment_NombreObjetsFabriques(type);
}

// Checks one argument. `autre` is the record's other argument, `c` the whole record.
bool VerifierArgument(Argument genre, const std::string& t, const std::string& autre, const ClsCommande& c,
                      const ClsJeuPerso* P, std::string& raison) {
    auto& e = ostra::Etat();
    const ClsJeuParam& p = *e.Parametres;
    int32_t n = 0;
    const auto refus = [&](const char* quoi) {
        raison = "\"" + t + "\" " + quoi;
        return false;
    };
    switch (genre) {
        case A::Vide:
        case A::Texte:
            return true;
        case A::Booleen: {
            bool b = false;
            return LireBooleen(t, b) || refus("is not a flag");
        }
        case A::Reel: {
            double x = 0;
            return LireReel(t, x) || refus("is not a quantity");
        }
        case A::NomEffet: {
            int16_t numero = 0;
            int32_t proprietaire = 0;
            return t.empty() || (LireNomEffet(t, numero, proprietaire) && numero < p.NombreObjets) || refus("is not what an effect is");
        }
        default:
            break;
    }
    if (!LireEntier(t, n)) return refus("is not a whole number");
    const auto dans = [&](int64_t debut, int64_t fin, const char* quoi) {
        return (n >= debut && n < fin) || refus(quoi);
    };
    switch (genre) {
        case A::Entier: return true;
        case A::Code0a4: return dans(0, 5, "is not a code from 0 to 4");
        // A point far off the map is no place to go: the path search would walk its whole way there.
        case A::PointX: {
            const int64_t l = e.Monde ? int64_t{e.Monde->Largeur} * e.Monde->LargeurCase : 0;
            return dans(-l, 2 * l + 1, "is too far off the map");
        }
        case A::PointY: {
            const int64_t h = e.Monde ? int64_t{e.Monde->Hauteur} * e.Monde->HauteurCase : 0;
            return dans(-h, 2 * h + 1, "is too far off the map");
        }
        case A::Perso: return e.Persos.Contient(n) || refus("names no character");
        case A::Maison: return e.Maisons.Contient(n) || refus("names no house");
        case A::Fief: return e.Fiefs.Contient(n) || refus("names no fief");
        case A::Gisement: return e.Ressources.Contient(n) || refus("names no deposit");
        case A::Tresor: return e.Tresors.Contient(n) || refus("names no treasure pile");
        case A::TypeRessource: return dans(0, p.NombreRessources, "names no resource");
        case A::TypeBatiment: return dans(0, p.NombreTypeBatiments, "names no building type");
        case A::Objet: return dans(0, p.NombreObjets, "names no object");
        case A::ObjetOuAucun: return dans(-1, p.NombreObjets, "names no object");
        case A::ObjetPorte:
            if (Booleen(autre)) return dans(0, P->Nombre_Objets_Inventaire(), "names no inventory slot");
            return dans(0, p.NombreObjets, "names no object");
        case A::CibleVente:
            if (Booleen(autre)) return e.Maisons.Contient(n) || refus("names no house");
            return e.Fiefs.Contient(n) || refus("names no fief");
        case A::SlotEquipe: return dans(0, P->Nombre_Objets_Equipes(), "names no equipment slot");
        case A::SlotInventaire: return dans(0, P->Nombre_Objets_Inventaire(), "names no inventory slot");
        case A::SlotMaison:
            return dans(0, e.Maisons(c.Indice).Definir_Nombre_Objet_Inventaire(), "names no slot of the house");
        case A::PlaceFabrique:
            return dans(0, ObjetsFabriques(p, e.Maisons(c.Indice)), "is not an object its house makes");
        case A::PlaceFabriqueDe:
            // Var1 names the house; it has been checked first.
            return dans(0, ObjetsFabriques(p, e.Maisons(EntierCommandes(c.Var1))), "is not an object that house makes");
        case A::EffetTemp: return dans(1, int64_t{P->Nombre_EffetsTemp()} + 1, "names no effect of the character");
        default: return true;
    }
}

void Journaliser(const ClsCommande& c, const std::string& raison) {
    ostra::JournaliserUneFois("commandes : commande " + std::to_string(c.Categorie) + " de Persos(" +
                              std::to_string(c.Indice) + ") ignorée : " + raison);
}

}  // namespace

const DefinitionCommande* Definition(int32_t n) {
    if (n < 0 || n >= NombreCommandes) return nullptr;
    return &kTable[static_cast<size_t>(n)];
}

const std::array<DefinitionCommande, NombreCommandes>& Table() { return kTable; }

bool Verifier(const ClsCommande& c, std::string& raison) {
    const DefinitionCommande* d = Definition(c.Categorie);
    if (d == nullptr || (d->Executer == nullptr && !d->SecondePartie)) return true;
    auto& e = ostra::Etat();
    if (!e.Parametres) {
        raison = "no rules are loaded";
        return false;
    }
    const ClsJeuPerso* P = nullptr;
    if (!d->SecondePartie) {
        if (!e.Persos.Contient(c.Indice)) {
            raison = "no such character";
            return false;
        }
        P = &e.Persos(c.Indice);
        if (FiefPropre(c.Categorie) && !e.Fiefs.Contient(P->NumeroFief)) {
            raison = "the character's fief does not exist";
            return false;
        }
    }
    // The arguments that depend on the other one (a flag, a house) are checked after it.
    const bool apres = d->Var1 == A::ObjetPorte || d->Var1 == A::CibleVente;
    if (apres) {
        return VerifierArgument(d->Var2, c.Var2, c.Var1, c, P, raison) &&
               VerifierArgument(d->Var1, c.Var1, c.Var2, c, P, raison);
    }
    return VerifierArgument(d->Var1, c.Var1, c.Var2, c, P, raison) &&
           VerifierArgument(d->Var2, c.Var2, c.Var1, c, P, raison);
}

bool Verifier_Textes_Distants(const ClsCommande& c, std::string& raison) {
    for (const std::string* t : {&c.Var1, &c.Var2}) {
        if (t->size() > size_t{4} * LongueurMaxTexteDistant || ostra::NombreCaracteres(*t) > LongueurMaxTexteDistant) {
            raison = "a text of " + std::to_string(t->size()) + " bytes is longer than " +
                     std::to_string(LongueurMaxTexteDistant) + " characters";
            return false;
        }
    }
    if (c.Categorie == 80) {
        const size_t fin = c.Var1.find_last_not_of(' ');
        const std::string_view mots = fin == std::string::npos ? std::string_view() : std::string_view(c.Var1).substr(0, fin + 1);
        if (ostra::NombreCaracteres(mots) > LongueurMaxParole) {
            raison = "a said line of " + std::to_string(ostra::NombreCaracteres(mots)) + " characters is longer than " +
                     std::to_string(LongueurMaxParole);
            return false;
        }
    }
    return true;
}

namespace {

// Whether the record is one of the orders that may name the held object by its type, in that form.
bool FormeObjetTenu(const ClsCommande& c) {
    switch (c.Categorie) {
        case 10: return true;
        case 11:
        case 53:
        case 69:
        case 70:
        case 74: return !Booleen(c.Var2);
        default: return false;
    }
}

// The window's moves that put the held object in a slot or in the inventory: 71 onto its own stack,
// 72 in an inventory slot, 73 in a slot of the house, 75 anywhere in the inventory.
bool PoseObjetTenu(int16_t Categorie) { return (Categorie >= 71 && Categorie <= 73) || Categorie == 75; }

// How many objects of type t the character carries in its inventory or wears (an object that comes
// into the inventory may be put on at once).
int32_t NombreInventaire(const ClsJeuPerso& P, int16_t t) {
    int32_t n = 0;
    for (int16_t k = 0; k < P.Nombre_Objets_Inventaire(); ++k)
        if (P.Objet_Inventaire_Actif(k) && P.Objet_Inventaire_Type(k) == t) n += P.Objet_Inventaire_Nombre(k);
    for (int16_t k = 0; k < P.Nombre_Objets_Equipes(); ++k) n += P.Objet_Equipes_Type(k) == t ? 1 : 0;
    return n;
}

// Orders that put the held object somewhere without taking it off the cursor themselves (the local
// windows and the map clear the cursor with an order of their own).
bool LaisseLeCurseur(int16_t Categorie) { return Categorie == 10 || Categorie == 69 || Categorie == 70; }

// The orders that empty a slot: 66 in the inventory, 67 in the house, 68 in the equipment.
bool Retrait(int16_t Categorie) { return Categorie >= 66 && Categorie <= 68; }

// The object the emptying r takes out of a slot of P: -1 when the slot is empty or not one of P's,
// and when the emptying may not run now (the house's slots but alive at home: the window shows them
// only there).
int16_t ObjetRetire(const ClsJeuPerso& P, const ClsCommande& r) {
    auto& e = ostra::Etat();
    int32_t k = -1;
    std::string raison;
    if (!LireEntier(r.Var1, k) || k < 0 || k > INT16_MAX || !Permise(r, nullptr, raison)) return -1;
    const auto i = static_cast<int16_t>(k);
    switch (r.Categorie) {
        case 66: return i < P.Nombre_Objets_Inventaire() && P.Objet_Inventaire_Actif(i) ? P.Objet_Inventaire_Type(i) : int16_t{-1};
        case 67:
            if (!e.Maisons.Contient(r.Indice) || i >= e.Maisons(r.Indice).Definir_Nombre_Objet_Inventaire()) return -1;
            return e.Maisons(r.Indice).Definir_ObjetsInventaire(i);
        case 68: return i < P.Nombre_Objets_Equipes() ? P.Objet_Equipes_Type(i) : int16_t{-1};
        default: return -1;
    }
}

// The cursor set to an object (65 or 13 naming one), or 75, with the emptying of a slot as the
// character's next order: the window's pick-up (65 t, then the slot), and its Ctrl or right click on
// the house side (75 t, then 67 on the slot). The two are taken or dropped together.
bool FormePaire(const ClsCommande& c, const ClsCommande* suivante) {
    if (!c.Distante || suivante == nullptr || !suivante->Distante) return false;
    if (c.Categorie == 75) return suivante->Categorie == 67;
    int32_t t = -1;
    return (c.Categorie == 65 || c.Categorie == 13) && LireEntier(c.Var1, t) && t >= 0 && Retrait(suivante->Categorie);
}

// The inventory window's move of a carried object into the own house: the deposit naming the slot
// (69 with its flag true), then the emptying of that slot (66) as the character's next order. The
// deposit takes its unit from the slot itself, so that a deposit sent alone cannot leave the object
// where it was; the emptying written with it has nothing left to do and is passed over.
bool DepotAvecSonRetrait(const ClsCommande& c, const ClsCommande* suivante) {
    if (c.Categorie != 69 || !Booleen(c.Var2) || suivante == nullptr || suivante->Categorie != 66) return false;
    int32_t k = -1, r = -1;
    return suivante->Distante == c.Distante && LireEntier(c.Var1, k) && LireEntier(suivante->Var1, r) && k == r;
}

// An object taken out of a slot (65 or 13 naming it, or 75), with the emptying of that slot as the
// character's next order: whether that emptying may run now. The object comes only with it, locally as
// from a network player, or it would be both at the cursor (or in the inventory) and in its slot.
bool RetraitPermis(const ClsCommande& c, const ClsCommande* suivante, std::string& raison) {
    int32_t t = -1;
    const bool prise = c.Categorie == 75 || ((c.Categorie == 65 || c.Categorie == 13) && LireEntier(c.Var1, t) && t >= 0);
    if (!prise || suivante == nullptr || !Retrait(suivante->Categorie)) return true;
    std::string pourquoi;
    if (Permise(*suivante, nullptr, pourquoi)) return true;
    raison = "the emptying of its slot may not run (" + pourquoi + ")";
    return false;
}

// The position of the next order of the same character in the first n records of the queue (n: none).
size_t Suivante(const std::vector<ClsCommande>& q, size_t i, size_t n) {
    for (size_t j = i + 1; j < n; ++j)
        if (q[j].Indice == q[i].Indice) return j;
    return n;
}

// On arrival (connue false) the orders after c are not known yet; when it runs, suivante is the
// character's next order in the queue (nullptr: none).
bool VerifierTenu(const ClsCommande& c, bool connue, const ClsCommande* suivante, std::string& raison) {
    const bool curseur = c.Categorie == 65 || c.Categorie == 13;
    if (!FormeObjetTenu(c) && !PoseObjetTenu(c.Categorie) && !curseur) return true;
    auto& e = ostra::Etat();
    if (!e.Parametres || !e.Persos.Contient(c.Indice)) {
        raison = "no such character";
        return false;
    }
    const ClsJeuPerso& P = e.Persos(c.Indice);
    if (curseur) {
        // Naming what it holds changes nothing; an object comes onto it only from the slot the next
        // order empties, and only onto an empty cursor. Emptying it follows a move that took the held
        // object off (the windows' put, the map's drop): it finds the cursor empty, or the object held
        // there is no longer anywhere else (a click on a copy that did not show it held yet, a move
        // that left it there) and stays.
        int32_t t = -1;
        if (!connue || !LireEntier(c.Var1, t)) return true;
        if (t < 0) {
            if (P.ObjetSelectionne < 0) return true;
            raison = "the cursor holds object " + std::to_string(P.ObjetSelectionne) + ", which emptying it would lose";
            return false;
        }
        if (FormePaire(c, suivante)) {
            if (P.ObjetSelectionne < 0 && ObjetRetire(P, *suivante) == t) return true;
            raison = "object " + std::to_string(t) + " is not in the slot its next order empties, or the cursor holds an object (" +
                     std::to_string(P.ObjetSelectionne) + ")";
            return false;
        }
        if (t == P.ObjetSelectionne) return true;
        raison = "object " + std::to_string(t) + " comes out of no slot onto the cursor";
        return false;
    }
    if (c.Categorie == 75 && c.Distante && connue && FormePaire(c, suivante)) {
        int32_t t = -1;
        if (LireEntier(c.Var1, t) && t >= 0 && ObjetRetire(P, *suivante) == t) return true;
        raison = "object \"" + c.Var1 + "\" is not in the slot of the house its next order empties";
        return false;
    }
    if (c.Categorie == 75 && !connue && P.DansSaMaison && e.Maisons.Contient(c.Indice)) {
        // Perhaps the house side's move, whose emptying of the slot has not arrived yet.
        const ClsJeuBatiment& m = e.Maisons(c.Indice);
        int32_t t = -1;
        if (LireEntier(c.Var1, t) && t >= 0)
            for (int16_t k = 0; k < m.Definir_Nombre_Objet_Inventaire(); ++k)
                if (m.Definir_ObjetsInventaire(k) == t) return true;
    }
    if (PoseObjetTenu(c.Categorie)) {
        const int16_t s = P.ObjetSelectionne;
        int32_t slot = -1, n = -1;
        const bool lu = c.Categorie == 75 ? LireEntier(c.Var1, n) : LireEntier(c.Var1, slot) && LireEntier(c.Var2, n);
        if (!lu || s < 0) {
            raison = "its character holds no object at the cursor";
            return false;
        }
        if (c.Categorie == 71) {
            // One more of the held object on its own stack, within the stack's limit.
            const int16_t k = static_cast<int16_t>(slot);
            if (!P.Objet_Inventaire_Actif(k) || P.Objet_Inventaire_Type(k) != s ||
                n != P.Objet_Inventaire_Nombre(k) + 1 || n > e.Parametres->Objet_Superposable(s)) {
                raison = "slot " + std::to_string(slot) + " is not a stack of the held object (" + std::to_string(s) +
                         ") that takes it as number " + std::to_string(n);
                return false;
            }
            return true;
        }
        if (n != s) {
            raison = "object " + std::to_string(n) + " is not the one its character holds at the cursor (" +
                     std::to_string(s) + ")";
            return false;
        }
        // The held object takes the place of at most one object, which goes onto the cursor.
        if (c.Categorie == 72 && P.Objet_Inventaire_Actif(static_cast<int16_t>(slot)) &&
            P.Objet_Inventaire_Nombre(static_cast<int16_t>(slot)) > 1) {
            raison = "slot " + std::to_string(slot) + " holds more than one object";
            return false;
        }
        if (c.Categorie == 73 && e.Parametres->Objet_Inseparable(s)) {
            raison = "object " + std::to_string(s) + " cannot leave its bearer";
            return false;
        }
        return true;
    }
    int32_t n = -1;
    if (!LireEntier(c.Var1, n) || n < 0 || n != P.ObjetSelectionne) {
        raison = "object \"" + c.Var1 + "\" is not the one its character holds at the cursor (" +
                 std::to_string(P.ObjetSelectionne) + ")";
        return false;
    }
    if (LaisseLeCurseur(c.Categorie) && e.Parametres->Objet_Inseparable(static_cast<int16_t>(n))) {
        raison = "object " + std::to_string(n) + " cannot leave its bearer";
        return false;
    }
    return true;
}

// A character kept for its absent network player, or a soldier one of them leads.
bool Pour_Absent(int32_t Indice) {
    const auto& e = ostra::Etat();
    if (!e.Persos.Contient(Indice)) return false;
    const ClsJeuPerso& p = e.Persos(Indice);
    return e.PersoGarde(Indice) || (p.Invocation() && e.PersoGarde(p.NumeroChef));
}

}  // namespace

bool Verifier_Objet_Tenu(const ClsCommande& c, std::string& raison) { return VerifierTenu(c, false, nullptr, raison); }

bool Suite_Ecrite_Avec(const ClsCommande& c, const ClsCommande& suivante) {
    if (suivante.Indice != c.Indice) return false;
    const int16_t n = suivante.Categorie;
    if (c.Categorie == 69 && Booleen(c.Var2)) {
        int32_t k = -1, r = -1;
        return n == 66 && LireEntier(c.Var1, k) && LireEntier(suivante.Var1, r) && k == r;
    }
    const bool curseur = n == 65 || n == 13;
    switch (c.Categorie) {
        case 65:
        case 13: return Retrait(n);
        case 75: return n == 67 || curseur;
        case 10:
        case 71:
        case 72:
        case 73: return curseur;
        case 11:
        case 69: return !Booleen(c.Var2) && curseur;
        default: return false;
    }
}

// ---- The queue.

namespace {

// Whether an order of this number changes its character's objects when it runs: selling, dropping,
// depositing, equipping, putting away, the windows' moves, taking or buying from a house, a service
// that gives an object, a demolition that empties the house, a kill that loots, an attitude that lets
// the AI equip, an effect cancelled that gives its object back, the riches.
bool ChangeObjets(int16_t Categorie) {
    static constexpr int16_t kObjets[] = {9,  10, 11, 13, 26, 31, 32, 36, 52, 53, 63, 64, 65, 66,
                                          67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 78, 79, 85};
    return std::find(std::begin(kObjets), std::end(kObjets), Categorie) != std::end(kObjets);
}

}  // namespace

void Initialiser_Commandes() {
    auto& e = ostra::Etat();
    e.Commandes.clear();
    e.CommandesEnAttente.clear();
    e.CommandesEnvoyees = e.CommandesRendues = e.TicksSansReponse = 0;
    e.OrdresObjetsEnvoyes.clear();
}

void Ajouter_Commande(int16_t Categorie, int32_t Indice, const std::string& Var1, const std::string& Var2) {
    auto& e = ostra::Etat();
    const int32_t numero = e.CommandesEnvoyees < std::numeric_limits<int32_t>::max() ? e.CommandesEnvoyees + 1 : e.CommandesEnvoyees;
    if (e.LiensCommandes->Envoyer_Au_Serveur(Categorie, Indice, Var1, Var2, numero)) {
        e.CommandesEnvoyees = numero;
        if (ChangeObjets(Categorie)) e.OrdresObjetsEnvoyes[Indice] = numero;
        return;
    }
    e.Commandes.push_back(ClsCommande{Categorie, Indice, Var1, Var2});
}

void Ajouter_Commande_Distante(int32_t expediteur, int16_t Categorie, int32_t Indice, const std::string& Var1,
                               const std::string& Var2) {
    auto& e = ostra::Etat();
    // The transport carries an empty text as one blank: read back as the empty text, so that a
    // client's "" before a speech line clears the pending line instead of setting a blank one.
    const auto texte = [](const std::string& t) { return t == " " ? std::string() : t; };
    ClsCommande c{Categorie, Indice, texte(Var1), texte(Var2), true};
    const DefinitionCommande* d = Definition(Categorie);
    const auto attente = e.CommandesEnAttente.find(expediteur);
    if (d != nullptr && d->SecondePartie) {
        const DefinitionCommande* premiere =
            attente == e.CommandesEnAttente.end() ? nullptr : Definition(attente->second.Categorie);
        if (premiere == nullptr || premiere->Suite != Categorie) {
            Journaliser(c, "second part without its first, from player " + std::to_string(expediteur));
            if (attente != e.CommandesEnAttente.end()) e.CommandesEnAttente.erase(attente);
            return;
        }
        e.Commandes.push_back(attente->second);
        e.Commandes.push_back(std::move(c));
        e.CommandesEnAttente.erase(attente);
        return;
    }
    if (attente != e.CommandesEnAttente.end()) {
        Journaliser(attente->second, "first part without its second, from player " + std::to_string(expediteur));
        e.CommandesEnAttente.erase(attente);
    }
    // Numbers the table does not handle are ignored without a word, as they would be when executed.
    if (d == nullptr || d->Executer == nullptr) return;
    if (!d->Distant) {
        Journaliser(c, "a network player may not send it (player " + std::to_string(expediteur) + ")");
        return;
    }
    if (d->Suite >= 0) {
        e.CommandesEnAttente[expediteur] = std::move(c);
        return;
    }
    e.Commandes.push_back(std::move(c));
}

void Vider_Commandes() { ostra::Etat().Commandes.clear(); }

bool Ordres_Objets_En_Attente(int32_t Indice) {
    const auto& e = ostra::Etat();
    for (const ClsCommande& c : e.Commandes)
        if (c.Indice == Indice && ChangeObjets(c.Categorie)) return true;
    return e.OrdresObjetsEnvoyes.count(Indice) != 0;
}

bool Commandes_Rendues(int32_t Numero) {
    auto& e = ostra::Etat();
    if (Numero < e.CommandesRendues || Numero > e.CommandesEnvoyees) return false;
    e.CommandesRendues = Numero;
    e.TicksSansReponse = 0;
    std::erase_if(e.OrdresObjetsEnvoyes, [&](const auto& o) { return o.second <= Numero; });
    return true;
}

void Attente_Reponse_Tick() {
    auto& e = ostra::Etat();
    if (e.OrdresObjetsEnvoyes.empty()) {
        e.TicksSansReponse = 0;
        return;
    }
    if (++e.TicksSansReponse < kTicksReponseMax) return;
    ostra::Journaliser("réseau : le serveur n'a pas dit avoir lu l'ordre " + std::to_string(e.CommandesEnvoyees) + " en " +
                       std::to_string(kTicksReponseMax) + " tours ; les clics ne l'attendent plus");
    e.OrdresObjetsEnvoyes.clear();
    e.TicksSansReponse = 0;
}

void Executer_Commandes() {
    auto& e = ostra::Etat();
    const size_t n = e.Commandes.size();
    // The emptyings of slots whose object did not move with the order before them (a network player's
    // pick-up or house-side move refused, or finding no room): the object stays in its slot.
    std::vector<size_t> sautes;
    // The orders passed over with the one before them: the emptyings written with a deposit into the
    // house, which took the unit itself (run or refused), and the cursor's new content written with a
    // refused move of the held object.
    std::vector<size_t> faits;
    try {
        for (size_t i = 0; i < n; ++i) {
            // A copy: a command may add records to the queue while it runs (they are dropped with the rest).
            const ClsCommande c = e.Commandes[i];
            if (std::find(sautes.begin(), sautes.end(), i) != sautes.end()) {
                Journaliser(c, "the object of its slot did not move with the order before it");
                continue;
            }
            if (std::find(faits.begin(), faits.end(), i) != faits.end()) continue;
            const size_t j = Suivante(e.Commandes, i, n);
            const bool paire = FormePaire(c, j < n ? &e.Commandes[j] : nullptr);
            if (paire) sautes.push_back(j);  // until the pair's first order has moved the object
            if (DepotAvecSonRetrait(c, j < n ? &e.Commandes[j] : nullptr)) faits.push_back(j);
            const DefinitionCommande* d = Definition(c.Categorie);
            if (d == nullptr || d->Executer == nullptr) continue;
            const ClsCommande* suivante = j < n ? &e.Commandes[j] : nullptr;
            // A refused order: logged, and its follow-up passed over with it (the object stays where it is).
            const auto refuser = [&](const std::string& raison) {
                Journaliser(c, raison);
                if (suivante != nullptr && suivante->Distante == c.Distante && Suite_Ecrite_Avec(c, *suivante)) faits.push_back(j);
            };
            ClsCommande suite;
            const ClsCommande* s = nullptr;
            if (d->Suite >= 0) {
                if (i + 1 >= n)
                    throw std::runtime_error("commande " + std::to_string(c.Categorie) + " sans sa seconde partie");
                suite = e.Commandes[i + 1];
                if (suite.Categorie != d->Suite) {
                    Journaliser(c, "it is not followed by its second part");
                    continue;
                }
                s = &suite;
            }
            std::string raison;
            if (!Verifier(c, raison) || (s != nullptr && !Verifier(*s, raison))) {
                refuser(raison);
                continue;
            }
            if (c.Distante && !VerifierTenu(c, true, suivante, raison)) {
                refuser(raison);
                continue;
            }
            // Sent before its player left: the character kept for that player (or a soldier of it)
            // waits as it was left.
            if (c.Distante && Pour_Absent(c.Indice)) {
                refuser("its character is kept for its player, who left");
                continue;
            }
            // Checked against the state now: the orders before it may have used what it needs.
            if (!Permise(c, s, raison) || !RetraitPermis(c, suivante, raison) || !Cible_IA_Permise(c, suivante, raison)) {
                refuser(raison);
                continue;
            }
            Execution x{e, *e.Parametres, c, s, c.Indice, e.Persos(c.Indice)};
            // A network player's window move leaves at the cursor what it displaced, and nothing once
            // the held object is in: the same move again finds nothing to put. The house side's move
            // (75 then 67) leaves the cursor alone, and the slot keeps its object when there was no room.
            const bool pose = c.Distante && PoseObjetTenu(c.Categorie) && !paire;
            const int16_t tenu = paire && c.Categorie == 75 ? x.C1() : x.P.ObjetSelectionne;
            int16_t deplace = -1;
            int32_t avant = 0;
            if (pose && c.Categorie == 72) deplace = x.P.Objet_Inventaire_Type(x.C1());
            if (pose && c.Categorie == 73) deplace = x.Maison().Definir_ObjetsInventaire(x.I1());
            if (c.Categorie == 75) avant = NombreInventaire(x.P, tenu);
            d->Executer(x);
            if (pose) {
                if (c.Categorie != 75 || NombreInventaire(x.P, tenu) > avant) x.P.ObjetSelectionne = deplace < 0 ? int16_t{-1} : deplace;
            }
            if (paire && (c.Categorie != 75 || NombreInventaire(x.P, tenu) > avant)) sautes.pop_back();
            // The held object given from the cursor has left it: the same order again finds nothing to
            // give. The same on this machine, where the windows clear the cursor with an order of their
            // own besides: an object sold from the cursor and still held there would be sold twice. An
            // object that cannot leave its bearer stays (a network player's is refused before).
            if (LaisseLeCurseur(c.Categorie) && FormeObjetTenu(c) && x.C1() == tenu && !x.p.Objet_Inseparable(tenu))
                x.P.ObjetSelectionne = -1;
        }
    } catch (const ostra::ErreurFatale&) {
        Vider_Commandes();
        throw;
    } catch (const std::exception& x) {
        // A failure drops the rest of this tick's orders; the tick goes on.
        ostra::JournaliserUneFois(std::string("commandes : exécution interrompue : ") + x.what());
    }
    Vider_Commandes();
}

}  // namespace ModCommandes
