// The character view of AI scripts: the reads.
#include "ai/ClsSurPerso.h"

#include <cmath>

#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

// Stands in for a character when the index names nobody. It is built on first use and kept, so a
// reference to it stays valid. The −1 indexes matter: 0 would name a real first chief or fief.
const ClsJeuPerso& PersoVide() {
    static const ClsJeuPerso vide = [] {
        ClsJeuPerso p;
        p.Numero = -1;
        p.NumeroChef = -1;
        p.NumeroFief = -1;
        p.IndicePerso = -1;
        p.Vie = 0;
        return p;
    }();
    return vide;
}

const ClsJeuBatiment& MaisonVide() {
    static const ClsJeuBatiment vide;
    return vide;
}

// Takes 64-bit values so that callers test TypeObjet - 1 before narrowing it: −32768 gives −32769
// and is refused, where a 16-bit result would have wrapped to 32767.
bool DansSurPerso(int64_t i, int64_t n) { return i >= 0 && i < n; }

}  // namespace

// Keeps the number and not the pointer; every later call looks the character up again.
void ClsSurPerso::Init(ClsJeuPerso* Perso) { numero_ = Perso ? Perso->Numero : -1; }

bool ClsSurPerso::Valide() const { return ostra::Etat().Persos.Contient(numero_); }

// The blank character still has a race, an effect and other values, so reads that use one of them
// to look into the rules also test Valide().
const ClsJeuPerso& ClsSurPerso::Perso() const {
    auto& e = ostra::Etat();
    return e.Persos.Contient(numero_) ? e.Persos(numero_) : PersoVide();
}

// Gives nullptr rather than the blank character, which all views share and which must not be
// written to. Setters and actions test for it before doing anything.
ClsJeuPerso* ClsSurPerso::Agir() const {
    auto& e = ostra::Etat();
    return e.Persos.Contient(numero_) ? &e.Persos(numero_) : nullptr;
}

// A house has the same index as its owner, hence numero_ used on both tables.
const ClsJeuBatiment& ClsSurPerso::Maison() const {
    auto& e = ostra::Etat();
    return e.Maisons.Contient(numero_) ? e.Maisons(numero_) : MaisonVide();
}

// The trade comes from the type of the house, not from the character. The range test runs before
// the rules are read, so a type outside them gives an empty text.
std::string ClsSurPerso::Metier() const {
    const ClsJeuParam& P = *ostra::Etat().Parametres;
    const int16_t t = Maison().TypeBatiment;
    return Valide() && DansSurPerso(t, P.NombreTypeBatiments) ? P.Batiment_Metier(t, Perso().Feminin) : std::string();
}

// A fief at epoch 2 reads as 3. A character without a fief reads as 1, the same as one whose fief
// is in its first epoch.
int16_t ClsSurPerso::Epoque() const {
    auto& e = ostra::Etat();
    const int32_t f = Perso().NumeroFief;
    return static_cast<int16_t>((e.Fiefs.Contient(f) ? e.Fiefs(f).Epoque : 0) + 1);
}

std::string ClsSurPerso::NomChef() const {
    auto& e = ostra::Etat();
    const int32_t c = Perso().NumeroChef;
    return e.Persos.Contient(c) ? e.Persos(c).Nom : std::string();
}

std::string ClsSurPerso::NomRace() const {
    const ClsJeuParam& P = *ostra::Etat().Parametres;
    const ClsJeuPerso& p = Perso();
    return Valide() && DansSurPerso(p.Race, P.NombreRaces) ? P.Race_Nom(p.Race, p.Feminin) : std::string();
}

// An effect index outside the rules, such as a negative one, gives an empty text.
std::string ClsSurPerso::EffetAttaque() const {
    const ClsJeuParam& P = *ostra::Etat().Parametres;
    const int16_t f = Perso().EffetAttaque;
    return Valide() && DansSurPerso(f, P.NombreEffets) ? P.Effet_Nom(f) : std::string();
}

int16_t ClsSurPerso::PorteeAttaque() const { return ostra::Borner16(static_cast<int64_t>(ostra::Arrondir(Perso().Definir_PorteeAttaque()))); }

// Scripts get the number of the action written as text, not a name.
std::string ClsSurPerso::Action() const { return std::to_string(Perso().Action); }

// Asks the character itself, where Metier goes by its house.
std::string ClsSurPerso::Classe_() const {
    return Valide() ? Perso().Metier(*ostra::Etat().Parametres) : std::string();
}

// With 5 resources, Indice 1 to 5 reads entries 0 to 4; other values give 0.
double ClsSurPerso::QuantiteRessources(int16_t Indice) const {
    const ClsJeuPerso& p = Perso();
    if (!Valide() || Indice < 1 || Indice > p.Nombre_CompetencesRessources()) return 0;
    return p.Definir_ressources(Indice - 1);
}

// 0 means an empty or unknown slot, which is why types are shifted by one: type 0 in the first
// slot reads as 1 and stays distinct from nothing.
int16_t ClsSurPerso::Objet_Equipe_Type(int16_t Emplacement) const {
    const ClsJeuPerso& p = Perso();
    if (!Valide() || Emplacement < 1 || Emplacement > p.Nombre_Objets_Equipes()) return 0;
    const auto k = static_cast<int16_t>(Emplacement - 1);
    return p.Objet_Equipes_Actif(k) ? static_cast<int16_t>(p.Objet_Equipes_Type(k) + 1) : int16_t{0};
}

int16_t ClsSurPerso::Objet_Inventaire_Type(int16_t Emplacement) const {
    const ClsJeuPerso& p = Perso();
    if (!Valide() || Emplacement < 1 || Emplacement > p.Nombre_Objets_Inventaire()) return 0;
    const auto k = static_cast<int16_t>(Emplacement - 1);
    return p.Objet_Inventaire_Actif(k) ? static_cast<int16_t>(p.Objet_Inventaire_Type(k) + 1) : int16_t{0};
}

int16_t ClsSurPerso::Objet_TotalQuantite(int16_t TypeObjet) const {
    if (!Valide() || !DansSurPerso(TypeObjet - 1, ostra::Etat().Parametres->NombreObjets)) return 0;
    return Perso().Objet_NombreType(static_cast<int16_t>(TypeObjet - 1));
}

int16_t ClsSurPerso::Objet_EquipeQuantite(int16_t TypeObjet) const {
    if (!Valide() || !DansSurPerso(TypeObjet - 1, ostra::Etat().Parametres->NombreObjets)) return 0;
    return Perso().Objet_EquipeNombreType(static_cast<int16_t>(TypeObjet - 1));
}

// Counts slots in use, one per slot. TypeObjet needs no range test, since a type that does not
// exist matches no slot.
int16_t ClsSurPerso::Objet_SacQuantite(int16_t TypeObjet) const {
    const ClsJeuPerso& p = Perso();
    if (!Valide()) return 0;
    int16_t n = 0;
    for (int16_t k = 0; k < p.Nombre_Objets_Inventaire(); ++k)
        if (p.Objet_Inventaire_Actif(k) && p.Objet_Inventaire_Type(k) + 1 == TypeObjet) ++n;
    return n;
}

// A finished house that has lost life counts too: built, with 80 of 100, answers true. Visible()
// is tested first so that the blank house answers false.
bool ClsSurPerso::MaisonEnConstruction() const {
    const ClsJeuBatiment& m = Maison();
    return m.Visible() && (!m.Construit || m.Definir_Vie() != m.MaxVie);
}

int32_t ClsSurPerso::PersoCible() const { return Perso().IndicePerso; }

void ClsSurPerso::PersoCible(int32_t Valeur) {
    ClsJeuPerso* p = Agir();
    if (!p) return;
    p->Viser_Perso(ostra::Etat().Persos.Contient(Valeur) ? Valeur : -1);
}

std::string ClsSurPerso::Dire_Commentaires() const { return Perso().Definir_Commentaires(); }

void ClsSurPerso::Dire_Commentaires(const std::string& Texte) {
    if (ClsJeuPerso* p = Agir()) p->Definir_Commentaires(Texte);
}
