// The work steps: gathering and producing resources, preparing services, building houses, the emperor
// title, and making objects in a workshop. Each step runs once per logic tick from the work dispatcher
// and gives the experience of the skill it uses.
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/LiensCarte.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/state/ClsJeuFief.h"

namespace {

// Progression kinds of the experience rules.
constexpr int16_t kGenreRessource = 6;
constexpr int16_t kGenreService = 7;
constexpr int16_t kGenreObjet = 8;
constexpr int16_t kGenreSpeciale = 9;

bool RessourceValide(int32_t r, const ClsJeuParam& p) { return r >= 0 && r < p.NombreRessources; }

}  // namespace

void ClsJeuPerso::Experience_Objets_Competence(int16_t (ClsJeuObjet::*Bonus)(int16_t) const, int16_t Indice,
                                               double Montant) {
    for (auto& o : equipes_)
        if ((o.*Bonus)(Indice) > 0) Gagner_Experience_Famille(objets_, o.Competence, Montant, kGenreObjet);
}

// ---- Gathering and services.

void ClsJeuPerso::Recolter_Ressources(int32_t Index, ClsJeuBatiment& Maison, int16_t& NoCommentaire,
                                      const ClsJeuParam& Parametres) {
    if (!RessourceValide(Index, Parametres)) return;
    const auto i = static_cast<int16_t>(Index);
    const double P = Parametres.PersosMaxRessources;
    const double niveau = Definir_Niveau_CompetenceRessources(Index);
    const double r = (niveau + P) * Vitalite / 400;
    const double E = Parametres.Ressources_VitesseExtraction(i) * r;
    const int32_t m = Parametres.Ressources_TypeMatierePremiere(i);
    const bool matiere = m >= 0;
    const double consommation = E * Parametres.Ressources_QuantiteMatierePremiere(i);

    // Pays the raw material of one step from the pockets; on a shortage nothing is produced and the
    // character waits in the house.
    const auto payer = [&]() {
        if (!matiere) return true;
        if (consommation > Definir_ressources(m)) {
            Action = ActionsPerso::ChezSoi;
            NoCommentaire = 1;
            return false;
        }
        Definir_ressources(m, Definir_ressources(m) - consommation);
        return true;
    };

    if (Definir_ressources(Index) < Definir_MaxRessources(Index)) {
        if (payer()) Definir_ressources(Index, Definir_ressources(Index) + E);
        // A computer-controlled character goes on to something else as soon as its pockets are full.
        if (Definir_ressources(Index) >= Definir_MaxRessources(Index) && IA) Arreter();
    } else if (Maison.Definir_Stock() >= Maison.MaxStock || !DansSaMaison) {
        Arreter();
        NoCommentaire = 0;
    } else if (payer()) {
        Maison.Definir_Stock(Maison.Definir_Stock() + E);
    }

    if (Action == ActionsPerso::Inactif || Action == ActionsPerso::ChezSoi) return;
    double montant = r;
    if (Bonus_CompetenceRessources(Index)) {
        // Objects raise the skill: the experience is that of the character's own levels.
        const double effectif = niveau + P;
        montant = effectif != 0 ? r * (Niveau_CompetenceRessources(Index) + P) / effectif : 0;
        Experience_Objets_Competence(&ClsJeuObjet::Param_BonusCompetencesRessources, i, montant);
    }
    Gagner_Experience_Famille(ressources_, Index, montant, kGenreRessource);
}

void ClsJeuPerso::Preparer_Service(ClsJeuBatiment& Maison, int16_t& NoCommentaire, const ClsJeuParam& Parametres) {
    const int16_t s = Maison.Service;
    ServiceCourant = s;
    // Service 0 is "none" and has no skill; a number beyond the table offers nothing either.
    if (s < 1 || s >= Parametres.NombreServices) return;
    const auto competence = static_cast<int16_t>(s - 1);
    const auto m = ostra::Val(Parametres.Service_MatierePremiere(s));
    const double r = Vitalite / 400 * Definir_Niveau_CompetenceServices(competence);
    const double S = r * ostra::Val(Parametres.Service_VitesseCreation(s));
    const double consommation = ostra::Val(Parametres.Service_QuantiteMatierePremiere(s)) * S;

    if (Maison.Definir_Stock() >= Maison.MaxStock) {
        Arreter();
        NoCommentaire = 0;
        return;
    }
    if (m >= 0) {
        const auto matiere = static_cast<int32_t>(m);
        if (consommation > Definir_ressources(matiere)) {
            Action = ActionsPerso::ChezSoi;
            NoCommentaire = 1;
            return;
        }
        Definir_ressources(matiere, Definir_ressources(matiere) - consommation);
    }
    Maison.Definir_Stock(Maison.Definir_Stock() + S);
    Action = ActionsPerso::PreparerService;

    const double montant = ostra::Val(Parametres.Service_CoefExp(s)) * S;
    Gagner_Experience_Famille(services_, competence, montant, kGenreService);
    if (Bonus_CompetenceServices(competence))
        Experience_Objets_Competence(&ClsJeuObjet::Param_BonusCompetencesServices, competence, montant);
}

// ---- Building houses.

void ClsJeuPerso::Batir_Maison(ClsJeuFief& Fief, ClsJeuBatiment& Chateau, ClsJeuBatiment& Maison,
                               const ClsJeuParam& Parametres) {
    const double D = Parametres.PersosNiveauSpecialesDepart;
    const double niveau = Definir_Niveau_CompetenceSpeciales(0);
    // Rules without a beginner's level build every house at a beginner's pace.
    const double talent = D > 0 ? (niveau + D) / D : 2;
    const double I = talent * (Vitalite * 3) * Parametres.Batiment_CoefVitesseConstruction(Maison.TypeBatiment);
    Maison.Definir_Vie(Maison.Definir_Vie() + I);

    const double montant = I * 0.00075 * 20;
    Gagner_Experience_Famille(speciales_, 0, montant, kGenreSpeciale);
    if (Bonus_CompetenceSpeciales(0))
        Experience_Objets_Competence(&ClsJeuObjet::Param_BonusCompetencesSpeciales, 0, montant);

    if (!(Maison.MaxVie == Maison.Definir_Vie() && Maison.Construit)) return;
    if (Maison.Numero == Numero) {
        Action = ActionsPerso::RentrerMaison;
    } else {
        DansUneMaison = true;
        Arreter();
    }
    // A house of the fief's current epoch (or a later one) moves history on.
    if (Parametres.Batiment_NoEpoque(Maison.TypeBatiment) > Fief.Epoque) Fief.Changer_Epoque(Chateau, Parametres);
}

bool ClsJeuPerso::PeutConstruire_Maison(int16_t IndiceMaison, const ClsJeuParam& Parametres) const {
    if (IndiceMaison < 0 || IndiceMaison >= Parametres.NombreTypeBatiments) return false;
    if (Parametres.Batiment_PrixArgent(IndiceMaison) > Definir_Argent()) return false;
    for (int16_t r = 0; r < Parametres.NombreRessources; ++r)
        if (Parametres.Batiment_PrixRessource(IndiceMaison, r) > Definir_ressources(r)) return false;
    if (Parametres.Batiment_Empereur(IndiceMaison)) return Empereur;
    return true;
}

// ---- The emperor title.

bool ClsJeuPerso::PeutDevenir_Empereur(const ClsJeuFief& Fief, const ClsJeuParam& Parametres) const {
    return Vivant() && Fief.Empereur < 0 && Definir_Argent() >= Fief.Empereur_Prix(Parametres);
}

bool ClsJeuPerso::DansChateauDeSonFief() const { return DansSonChateau || (DansUnChateau && IndiceChateau == NumeroFief); }

bool ClsJeuPerso::PeutDevenir_Empereur_Ici(const ClsJeuFief& Fief, const ClsJeuParam& Parametres) const {
    return DansChateauDeSonFief() && PeutDevenir_Empereur(Fief, Parametres);
}

void ClsJeuPerso::Definir_Empereur(bool Valeur) {
    auto& e = ostra::Etat();
    const ClsJeuParam& p = *e.Parametres;
    if (Valeur) {
        // The title's objects come once: a character crowned again, or crowned while it still holds one
        // of them, gets no second copy.
        if (!Empereur)
            for (int16_t o = 0; o < p.NombreObjets; ++o)
                if (p.Objet_Empereur(o) && !Objet_Posseder(o)) Objet_Ajouter_Inventaire_Fast(o);
        Empereur = true;
        return;
    }
    // Only an emperor has anything to lose (and only the emperor may clear the fief's title).
    if (!Empereur) return;
    if (e.Fiefs.Contient(NumeroFief)) e.Fiefs(NumeroFief).Empereur_Changer(-1, false);
    if (e.Maisons.Contient(Numero)) {
        auto& maison = e.Maisons(Numero);
        if (maison.Visible() && p.Batiment_Empereur(maison.TypeBatiment)) {
            maison.Demolir(*this, p, true);
            ostra::Etat().LiensCarte->Ajouter_Effet(p.EffetMaisonDetruite, maison.PositionX, maison.PositionY, maison.Largeur,
                                     maison.Hauteur, p, false);
        }
    }
    for (int16_t i = 0; i < Nombre_Objets_Equipes(); ++i)
        if (Objet_Equipes_Actif(i) && p.Objet_Empereur(Objet_Equipes_Type(i))) Objet_Equipes_Detruire(i);
    for (int16_t i = 0; i < Nombre_Objets_Inventaire(); ++i)
        if (Objet_Inventaire_Actif(i) && p.Objet_Empereur(Objet_Inventaire_Type(i))) Objet_Inventaire_Detruire(i);
    Empereur = false;
}

// ---- Making objects.

void ClsJeuPerso::Creer_Objet(int16_t NumeroObjet) {
    if (NumeroObjet != IndiceObjet) {
        EtatFabricationObjet = 0;
        IndiceObjet = NumeroObjet;
    }
    Action = ActionsPerso::FabriquerObjet;
}

bool ClsJeuPerso::PeutConstruire_Objet(int16_t NumeroObjet, const ClsJeuBatiment& Maison,
                                       const ClsJeuParam& Parametres) const {
    if (Maison.MaxStock - 1 < Maison.Definir_Stock()) return false;
    if (NumeroObjet < 0) return false;
    // Only the objects of the house type's list, each with its stock entry.
    if (NumeroObjet >= Parametres.Batiment_NombreObjetsFabriques(Maison.TypeBatiment) ||
        NumeroObjet > Maison.Definir_Nombre_Stock_Objet())
        return false;
    const int16_t o = Parametres.Batiment_ObjetFabrique(Maison.TypeBatiment, NumeroObjet);
    for (int16_t r = 0; r < Parametres.NombreRessources; ++r)
        if (Parametres.Objet_PrixRessources(o, r) > Definir_ressources(r)) return false;
    return true;
}

int16_t ClsJeuPerso::Refus_Objet(int16_t NumeroObjet, const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres) const {
    if (NumeroObjet < 0 || NumeroObjet >= Parametres.Batiment_NombreObjetsFabriques(Maison.TypeBatiment)) return -1;
    // The fief's epoch counts from 0, the object's from 1, as the window and the economy compare them.
    const int16_t o = Parametres.Batiment_ObjetFabrique(Maison.TypeBatiment, NumeroObjet);
    const auto& fiefs = ostra::Etat().Fiefs;
    const int32_t epoque = fiefs.Contient(NumeroFief) ? fiefs(NumeroFief).Epoque : 0;
    if (epoque < Parametres.Objet_Epoque(o) - 1) return 48;
    if (PeutConstruire_Objet(NumeroObjet, Maison, Parametres)) return -1;
    if (Maison.MaxStock - 1 < Maison.Definir_Stock()) return 0;
    for (int16_t r = 0; r < Parametres.NombreRessources; ++r)
        if (Parametres.Objet_PrixRessources(o, r) > Definir_ressources(r)) return 1;
    return -1;
}

void ClsJeuPerso::Fabriquer_Objet(const ClsJeuParam& Parametres, ClsJeuBatiment& Maison, int16_t& NoCommentaire) {
    if (!PeutConstruire_Objet(IndiceObjet, Maison, Parametres)) {
        Arreter();
        return;
    }
    const int16_t o = Parametres.Batiment_ObjetFabrique(Maison.TypeBatiment, IndiceObjet);
    const int16_t c = Parametres.Objet_Competence(o);
    const double niveau = Definir_Niveau_CompetenceObjets(c);
    const double G = Vitalite * 0.1 * niveau;
    EtatFabricationObjet += G;

    // The share of the progress that the character's own base value accounts for.
    const double X = niveau != 0 ? Definir_Carac_CompetenceObjets(c) *
                                       (G * 20 * 0.0025 * Parametres.Objet_CoefXPFabrication(o)) / niveau
                                 : 0;
    if (Bonus_CompetenceObjets(c)) Experience_Objets_Competence(&ClsJeuObjet::Param_BonusCompetencesObjets, c, X);
    Gagner_Experience_Famille(objets_, c, X, kGenreObjet);

    if (Parametres.Objet_DureeFabrication(o) > EtatFabricationObjet) return;
    EtatFabricationObjet = 0;
    Maison.Stock_Objets(IndiceObjet, Maison.Stock_Objets(IndiceObjet) + 1);
    NoCommentaire = 0;
    Action = ActionsPerso::ChezSoi;
    // The price is paid on completion only.
    for (int16_t r = 0; r < Parametres.NombreRessources; ++r)
        Definir_ressources(r, Definir_ressources(r) - Parametres.Objet_PrixRessources(o, r));
}
