// The character records of the world data file. The fixed part names its lines in the character's one
// field table (ClsJeuPersoTableChamps.h): a name missing from the table does not compile, and each line's
// type is the field's own, so the file cannot drift from the character.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "characters/ActionsPerso.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ClsJeuPersoTableChamps.h"
#include "config/ClsJeuParam.h"
#include "engine/state/EtatJeu.h"
#include "saves/ModSAVMondeInterne.h"

namespace ModSAVMonde {

namespace {

using ostra::champs_perso::ChampPerso;
using ostra::champs_perso::kChamps;
using ostra::champs_perso::Pointeur;

// The three lines held by properties rather than fields.
enum class Propriete : int { Commentaires = -1, IA_Berserk = -2, Argent = -3 };

struct LigneSAVMondePersos {
    int champ;  // index in kChamps, or a Propriete
};

consteval LigneSAVMondePersos C(std::string_view nom) { return LigneSAVMondePersos{ostra::champs_perso::Indice(nom)}; }
consteval LigneSAVMondePersos P(Propriete p) { return LigneSAVMondePersos{static_cast<int>(p)}; }

// The fixed part of a record, in file order.
constexpr std::array kFixe = {
    C("PositionX"), C("PositionY"), C("CibleX"), C("CibleY"), C("LongueurPas"), C("Acceleration"),
    C("BonusDeplacement"), C("NumeroPas"), C("Apparence"), C("DirectionX"), C("DirectionY"), C("Numero"),
    C("Nom"), C("Largeur"), C("Hauteur"), C("NumeroFief"), C("NumeroEquipe"), C("NumeroChef"),
    C("Incommandable"), C("ChefDecalageX"), C("ChefDecalageY"), C("ChefPositionX"), C("ChefPositionY"),
    C("Attitude"), C("Formation"), C("Empereur"), C("NombreSoldats"), C("Race"), C("Parole"),
    C("Volant"),  // the setter Definir_Volant writes this field
    C("ChoisirApparence"), C("FichierApparence"), C("ApparenceChoisie"), C("Titre"), C("Feminin"),
    C("GainExperience"), C("DureeRessurection"), C("ResurrectionNombre"), C("VitesseResurrection"),
    P(Propriete::Commentaires), C("CommentairesSpecifique"), C("CommentairesSpecifiqueIndice"),
    C("TempsDernierCommentaire"), C("VitesseRegenerationVie"), C("VitesseRegenerationEnergie"),
    C("VitesseRegenerationMagie"), C("VitesseRegenerationMoral"),
    C("Vie"), C("MaxVie"), C("RecuperationVie"), C("ExpVie"), C("NivVie"), C("ExpNivVie"), C("ExpNivPlusVie"),
    C("Energie"), C("MaxEnergie"), C("RecuperationEnergie"), C("ExpEnergie"), C("NivEnergie"),
    C("ExpNivEnergie"), C("ExpNivPlusEnergie"),
    C("Magie"), C("MaxMagie"), C("RecuperationMagie"), C("ExpMagie"), C("NivMagie"), C("ExpNivMagie"),
    C("ExpNivPlusMagie"),
    C("Moral"), C("MaxMoral"), C("RecuperationMoral"), C("ExpMoral"), C("NivMoral"), C("ExpNivMoral"),
    C("ExpNivPlusMoral"),
    C("Attaque"), C("MaxAttaque"), C("ExpAttaque"), C("NivAttaque"), C("ExpNivAttaque"), C("ExpNivPlusAttaque"),
    C("PorteeAttaque"), C("EffetAttaque"), C("ForcerAttaque"), C("Kamikaze"), C("DureeRechargeAttaque"),
    C("DureeRechargeAttaqueMax"),
    C("Defense"), C("MaxDefense"), C("ExpDefense"), C("NivDefense"), C("ExpNivDefense"), C("ExpNivPlusDefense"),
    C("Armure"), C("Projectile"), C("ProjectileCible"), C("Pietinement"), C("Inattaquable"), C("ChoisirIA"),
    C("FichierIA"), C("IA_Equiper"), C("IA_Manger"), C("IA_Pacifique"), C("IA_Temeraire"),
    P(Propriete::IA_Berserk), C("IA_Ordre"), C("IA_Cible"), C("ControleJoueur"), P(Propriete::Argent),
    C("Action"), C("Direction"), C("EnDeplacement"), C("DureeImmobilisation"), C("DansUneMaison"),
    C("DansSaMaison"), C("IndiceMaison"), C("DansUnChateau"), C("DansSonChateau"), C("IndiceRessource"),
    C("IndiceChateau"), C("IndicePerso"), C("IndiceTresor"), C("RessourceCourante"), C("ServiceCourant"),
};
static_assert(kFixe.size() == 124, "a character record's fixed part has 124 lines");

constexpr int kRace = C("Race").champ;
constexpr int kControleJoueur = C("ControleJoueur").champ;
constexpr int kNumero = C("Numero").champ;
constexpr int kNumeroFief = C("NumeroFief").champ;
constexpr int kNumeroChef = C("NumeroChef").champ;
constexpr int kIndiceMaison = C("IndiceMaison").champ;
constexpr int kIndiceChateau = C("IndiceChateau").champ;
constexpr int kIndicePerso = C("IndicePerso").champ;
constexpr int kIndiceTresor = C("IndiceTresor").champ;

// The fields of a record that hold a position on the map (X, then Y), and an offset from the leader's.
constexpr std::array kPositionsX = {C("PositionX").champ, C("CibleX").champ, C("DirectionX").champ, C("ChefPositionX").champ};
constexpr std::array kPositionsY = {C("PositionY").champ, C("CibleY").champ, C("DirectionY").champ, C("ChefPositionY").champ};
constexpr int kChefDecalageX = C("ChefDecalageX").champ;
constexpr int kChefDecalageY = C("ChefDecalageY").champ;

// The world file's mark of a player's character: held by a player at the save (a local player's, or a
// network player's since its join ended), or one of the roster characters the machine's own players
// hold that the AI steered at that moment (a second character, or the one its player switched away
// from), in a local game and on a server alike. Its load gives each of them back to its own character
// file by that mark, never to a computer character that merely bears its name. The marked characters
// of network players are named in the file's list of them (EtatJeu::JoueursPersosReseau); any other
// marked character is the machine's own players', which the roster takes back and a join never does.
// A client's copy of the world marks only its own player's characters (the others are other machines'
// players, told by no mark of the client's).
bool Marque_Joueur(const ClsJeuPerso& perso) {
    const EtatJeu& e = ostra::Etat();
    const bool propre = perso.Joueur != 0 && perso.Joueur == e.JoueurLocal() && !perso.Invocation() && !perso.Projectile;
    if (e.ReseauClient()) return propre;
    return perso.ControleJoueur || propre;
}

void Ecrire_Champ(EcrivainMonde& f, const ClsJeuPerso& perso, const Pointeur& p) {
    std::visit(
        [&](auto ptr) {
            const auto& v = perso.*ptr;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) f.Booleen(v);
            else if constexpr (std::is_same_v<T, std::string>) f.Texte(v);
            else if constexpr (std::is_floating_point_v<T>) f.Reel(v);
            else f.Entier(v);
        },
        p);
}

// The indices of a character into the world's arrays that the tick reads without looking: each must
// name an element of the world read (the houses and castles are as many as the characters and fiefs).
// The treasure pile is read only by a character on its way to one (the piles count from 1). An index
// into a list that may be empty when the game writes it (a deposit: 0 in a world without one) is
// looked at where it is read, and is not refused here.
void Borner_Indice(LecteurMonde& f, const ClsJeuPerso& perso, int champ, int32_t p, const TaillesMonde& t) {
    const auto dans = [](int64_t v, int64_t min, int64_t max) { return v >= min && v <= max; };
    bool bon = true;
    if (champ == kNumero) bon = perso.Numero == p;
    else if (champ == kNumeroFief) bon = dans(perso.NumeroFief, 0, t.Fiefs - 1);
    else if (champ == kNumeroChef) bon = dans(perso.NumeroChef, -1, t.Persos - 1);
    else if (champ == kIndiceMaison) bon = dans(perso.IndiceMaison, 0, t.Persos - 1);
    else if (champ == kIndicePerso) bon = dans(perso.IndicePerso, -1, t.Persos - 1);
    else if (champ == kIndiceChateau) bon = dans(perso.IndiceChateau, -1, t.Fiefs - 1);
    else if (champ == kIndiceTresor && perso.Action == ActionsPerso::AllerTresor)
        bon = dans(perso.IndiceTresor, 1, t.Tresors);
    if (!bon) f.Refuser(std::string(kChamps[champ].nom).c_str());
}

// A position of the record lies where the world's positions may (TaillesMonde), an offset from the
// leader's position no further than two such positions lie apart.
void Borner_Position(LecteurMonde& f, const ClsJeuPerso& perso, int champ, const TaillesMonde& t) {
    const auto dans = [](int64_t v, int64_t min, int64_t max) { return v >= min && v <= max; };
    bool bon = true;
    const auto valeur = [&] { return int64_t{perso.*std::get<int32_t ClsJeuPerso::*>(kChamps[champ].pointeur)}; };
    if (std::find(kPositionsX.begin(), kPositionsX.end(), champ) != kPositionsX.end()) bon = dans(valeur(), t.MinX, t.MaxX);
    else if (std::find(kPositionsY.begin(), kPositionsY.end(), champ) != kPositionsY.end()) bon = dans(valeur(), t.MinY, t.MaxY);
    else if (champ == kChefDecalageX) bon = dans(valeur(), -t.EcartX, t.EcartX);
    else if (champ == kChefDecalageY) bon = dans(valeur(), -t.EcartY, t.EcartY);
    if (!bon) f.Refuser(std::string(kChamps[champ].nom).c_str());
}

void Lire_Champ(LecteurMonde& f, ClsJeuPerso& perso, const ChampPerso& c, const ClsJeuParam& P) {
    const std::string nom(c.nom);
    std::visit(
        [&](auto ptr) {
            auto& v = perso.*ptr;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) v = f.Booleen(nom.c_str());
            else if constexpr (std::is_same_v<T, std::string>) v = f.Texte(nom.c_str());
            else if constexpr (std::is_same_v<T, float>) v = f.Reel32(nom.c_str());
            else if constexpr (std::is_same_v<T, double>) v = f.Reel64(nom.c_str());
            else if constexpr (std::is_same_v<T, int16_t>) v = f.Entier16(nom.c_str());
            else v = f.Entier32(nom.c_str());
        },
        c.pointeur);
    // The race indexes the rules' tables from the first refresh on.
    if (&c == &kChamps[kRace] && (perso.Race < 0 || perso.Race >= P.NombreRaces)) f.Refuser(nom.c_str());
}

// A characteristic's current value against its effective maximum, at most 1; a maximum of 0 stores 0.
double Part(double valeur, double max) { return max > 0 ? std::min(valeur, max) / max : 0.0; }

int16_t NombreSAVMondePersos(int16_t n) { return n > 0 ? n : 0; }

}  // namespace

void Definir_Positions(TaillesMonde& t, int64_t Largeur, int64_t Hauteur, int64_t LargeurCase, int64_t HauteurCase) {
    const auto etendue = [](int64_t cases, int64_t taille) { return std::clamp(cases * std::max<int64_t>(taille, 0), int64_t{0}, kPositionMax); };
    const int64_t x = etendue(Largeur, LargeurCase), y = etendue(Hauteur, HauteurCase);
    t.MinX = -kMargePositions;
    t.MinY = -kMargePositions;
    t.MaxX = std::min(x + kMargePositions, kPositionMax);
    t.MaxY = std::min(y + kMargePositions, kPositionMax);
    t.EcartX = t.MaxX - t.MinX;
    t.EcartY = t.MaxY - t.MinY;
}

int32_t Lire_Position(LecteurMonde& f, const char* champ, int64_t Min, int64_t Max) { return f.Indice(champ, Min, Max); }

void Ecrire_Perso(EcrivainMonde& f, const ClsJeuPerso& perso, const ClsJeuParam& P) {
    for (const LigneSAVMondePersos& l : kFixe) {
        if (l.champ == kControleJoueur) {
            f.Booleen(Marque_Joueur(perso));
        } else if (l.champ >= 0) {
            Ecrire_Champ(f, perso, kChamps[l.champ].pointeur);
        } else if (l.champ == static_cast<int>(Propriete::Commentaires)) {
            f.Texte(perso.Definir_Commentaires());
        } else if (l.champ == static_cast<int>(Propriete::IA_Berserk)) {
            f.Entier(perso.IA_BerserkPropre());
        } else {
            f.Reel(perso.Definir_Argent());
        }
    }
    const int16_t S = NombreSAVMondePersos(P.NombreCompetencesSpeciales), R = NombreSAVMondePersos(P.NombreRessources),
                  V = NombreSAVMondePersos(static_cast<int16_t>(P.NombreServices - 1)), O = NombreSAVMondePersos(P.NombreCompetencesObjets),
                  N = NombreSAVMondePersos(P.NombreRaces);
    for (int32_t i = 0; i < S; ++i) {
        f.Entier(perso.Definir_Carac_CompetenceSpeciales(i));
        f.Reel(perso.Definir_ExpSpeciales(i));
        f.Entier(perso.Niveau_CompetenceSpeciales(i));
        f.Reel(perso.Definir_ExpNivSpeciales(i));
        f.Reel(perso.Definir_ExpNivPlusSpeciales(i));
    }
    for (int32_t i = 0; i < R; ++i) {
        f.Entier(perso.Definir_Carac_Ressources(i));
        f.Reel(perso.Definir_ExpRessources(i));
        f.Entier(perso.Niveau_CompetenceRessources(i));
        f.Reel(perso.Definir_ExpNivRessources(i));
        f.Reel(perso.Definir_ExpNivPlusRessources(i));
    }
    for (int32_t i = 0; i < V; ++i) {
        f.Entier(perso.Definir_Carac_CompetenceServices(i));
        f.Reel(perso.Definir_ExpServices(i));
        f.Entier(perso.Niveau_CompetenceServices(i));
        f.Reel(perso.Definir_ExpNivServices(i));
        f.Reel(perso.Definir_ExpNivPlusServices(i));
    }
    for (int32_t i = 0; i < O; ++i) {
        f.Entier(perso.Definir_Carac_CompetenceObjets(i));
        f.Reel(perso.Definir_ExpObjets(i));
        f.Entier(perso.Niveau_CompetenceObjets(i));
        f.Reel(perso.Definir_ExpNivObjets(i));
        f.Reel(perso.Definir_ExpNivPlusObjets(i));
    }
    f.Reel(perso.CoefRaceVie);
    f.Reel(perso.CoefRaceEnergie);
    f.Reel(perso.CoefRaceMagie);
    f.Reel(perso.CoefRaceMoral);
    f.Reel(perso.CoefRaceAttaque);
    f.Reel(perso.CoefRaceDefense);
    for (int16_t i = 0; i < S; ++i) f.Reel(perso.Definir_CoefRaceCompSpeciales(i));
    for (int16_t i = 0; i < R; ++i) f.Reel(perso.Definir_CoefRaceCompRessources(i));
    for (int16_t i = 0; i < V; ++i) f.Reel(perso.Definir_CoefRaceCompServices(i));
    for (int16_t i = 0; i < O; ++i) f.Reel(perso.Definir_CoefRaceCompObjets(i));
    f.Entier(perso.BonusMaxRessourcesRace);
    f.Entier(perso.IndiceObjet);
    f.Entier(perso.ObjetSelectionne);
    f.Reel(perso.EtatFabricationObjet);
    // Unique objects never go into a world file: their slot is stored empty.
    for (int16_t s = 0; s < perso.Nombre_Objets_Equipes(); ++s) {
        const bool unique = perso.Objet_Equipes_Actif(s) && P.Objet_Unique(perso.Objet_Equipes_Type(s));
        f.Booleen(unique ? false : perso.Objet_Equipes_Actif(s));
        f.Entier(unique ? -1 : perso.Objet_Equipes_Type(s));
    }
    // An inventory slot's in-use line holds the count of a stack.
    for (int16_t s = 0; s < perso.Nombre_Objets_Inventaire(); ++s) {
        const bool actif = perso.Objet_Inventaire_Actif(s);
        const bool unique = actif && P.Objet_Unique(perso.Objet_Inventaire_Type(s));
        f.Occupation(unique || !actif ? 0 : std::max<int16_t>(perso.Objet_Inventaire_Nombre(s), 1));
        f.Entier(unique ? -1 : perso.Objet_Inventaire_Type(s));
    }
    for (int32_t r = 0; r < R; ++r) f.Reel(perso.Definir_ressources(r));
    for (int16_t n = 0; n < N; ++n) f.Entier(perso.Definir_Bestiaire(n));
    f.Entier(perso.Nombre_EffetsTemp());
    for (int16_t k = 1; k <= perso.Nombre_EffetsTemp(); ++k) {
        f.Entier(perso.Definir_EffetTemp_Numero(k));
        f.Entier(perso.Definir_EffetTemp_Duree(k));
        f.Entier(perso.Definir_EffetTemp_DureeMax(k));
        f.Entier(perso.Definir_EffetTemp_Proprietaire(k));
    }
    f.Entier(perso.Nombre_EffetsRecharge());
    for (int16_t k = 1; k <= perso.Nombre_EffetsRecharge(); ++k) {
        f.Entier(perso.Definir_EffetsRecharge_Numero(k));
        f.Entier(perso.Definir_EffetsRecharge_Duree(k));
    }
    // The pools' shares leave out their pending recovery, which the record keeps apart: counted in
    // both, it would be given twice at every load.
    f.Reel(Part(perso.Vie, perso.Definir_MaxVie()));
    f.Reel(Part(perso.Energie, perso.Definir_MaxEnergie()));
    f.Reel(Part(perso.Magie, perso.Definir_MaxMagie()));
    f.Reel(Part(perso.Moral, perso.Definir_MaxMoral()));
    f.Reel(Part(perso.Definir_Attaque(), perso.Definir_MaxAttaque()));
    f.Reel(Part(perso.Definir_Defense(), perso.Definir_MaxDefense()));
}

void Lire_Perso(LecteurMonde& f, ClsJeuPerso& perso, int32_t p, ClsJeuParam& P, JaugesLues& j, TaillesMonde& t) {
    perso.Init(p, P);
    for (const LigneSAVMondePersos& l : kFixe) {
        if (l.champ >= 0) {
            Lire_Champ(f, perso, kChamps[l.champ], P);
            Borner_Indice(f, perso, l.champ, p, t);
            Borner_Position(f, perso, l.champ, t);
            if (l.champ == kNumeroChef) t.LignesChefs.push_back(f.Ligne());
        } else if (l.champ == static_cast<int>(Propriete::Commentaires)) {
            perso.Definir_Commentaires(f.Texte("Commentaires"));
        } else if (l.champ == static_cast<int>(Propriete::IA_Berserk)) {
            perso.IA_Berserk(static_cast<int16_t>(f.Indice("IA_Berserk", 0, 6)));
        } else {
            perso.Definir_Argent(f.Reel64("Argent"));
        }
    }
    // Init made it of race 0: what its own race gives that the record does not hold, before the
    // first refresh of its bonuses below reads it (its resistances, the kind and effect of its blows).
    perso.Regles_De_Race(P);
    const int16_t S = NombreSAVMondePersos(P.NombreCompetencesSpeciales), R = NombreSAVMondePersos(P.NombreRessources),
                  V = NombreSAVMondePersos(static_cast<int16_t>(P.NombreServices - 1)), O = NombreSAVMondePersos(P.NombreCompetencesObjets),
                  N = NombreSAVMondePersos(P.NombreRaces);
    for (int32_t i = 0; i < S; ++i) {
        perso.Definir_Carac_CompetenceSpeciales(i, f.Entier16("Carac_CompetenceSpeciales"));
        perso.Definir_ExpSpeciales(i, f.Reel64("ExpSpeciales"));
        perso.Niveau_CompetenceSpeciales(i, f.Entier16("Niveau_CompetenceSpeciales"));
        perso.Definir_ExpNivSpeciales(i, f.Reel64("ExpNivSpeciales"));
        perso.Definir_ExpNivPlusSpeciales(i, f.Reel64("ExpNivPlusSpeciales"));
    }
    for (int32_t i = 0; i < R; ++i) {
        perso.Definir_Carac_Ressources(i, f.Entier32("Carac_Ressources"));
        perso.Definir_ExpRessources(i, f.Reel64("ExpRessources"));
        perso.Niveau_CompetenceRessources(i, f.Entier16("Niveau_CompetenceRessources"));
        perso.Definir_ExpNivRessources(i, f.Reel64("ExpNivRessources"));
        perso.Definir_ExpNivPlusRessources(i, f.Reel64("ExpNivPlusRessources"));
    }
    for (int32_t i = 0; i < V; ++i) {
        perso.Definir_Carac_CompetenceServices(i, f.Entier16("Carac_CompetenceServices"));
        perso.Definir_ExpServices(i, f.Reel64("ExpServices"));
        perso.Niveau_CompetenceServices(i, f.Entier16("Niveau_CompetenceServices"));
        perso.Definir_ExpNivServices(i, f.Reel64("ExpNivServices"));
        perso.Definir_ExpNivPlusServices(i, f.Reel64("ExpNivPlusServices"));
    }
    for (int32_t i = 0; i < O; ++i) {
        perso.Definir_Carac_CompetenceObjets(i, f.Entier16("Carac_CompetenceObjets"));
        perso.Definir_ExpObjets(i, f.Reel64("ExpObjets"));
        perso.Niveau_CompetenceObjets(i, f.Entier16("Niveau_CompetenceObjets"));
        perso.Definir_ExpNivObjets(i, f.Reel64("ExpNivObjets"));
        perso.Definir_ExpNivPlusObjets(i, f.Reel64("ExpNivPlusObjets"));
    }
    perso.CoefRaceVie = f.Reel32("CoefRaceVie");
    perso.CoefRaceEnergie = f.Reel32("CoefRaceEnergie");
    perso.CoefRaceMagie = f.Reel32("CoefRaceMagie");
    perso.CoefRaceMoral = f.Reel32("CoefRaceMoral");
    perso.CoefRaceAttaque = f.Reel32("CoefRaceAttaque");
    perso.CoefRaceDefense = f.Reel32("CoefRaceDefense");
    for (int16_t i = 0; i < S; ++i) perso.Definir_CoefRaceCompSpeciales(i, f.Reel32("CoefRaceCompSpeciales"));
    for (int16_t i = 0; i < R; ++i) perso.Definir_CoefRaceCompRessources(i, f.Reel32("CoefRaceCompRessources"));
    for (int16_t i = 0; i < V; ++i) perso.Definir_CoefRaceCompServices(i, f.Reel32("CoefRaceCompServices"));
    for (int16_t i = 0; i < O; ++i) perso.Definir_CoefRaceCompObjets(i, f.Reel32("CoefRaceCompObjets"));
    perso.BonusMaxRessourcesRace = f.Entier32("BonusMaxRessourcesRace");

    // The pending recoveries are stored as they stand: every refresh of the bonuses below (levels,
    // objects, effects) rescales them to the maximum of the moment, so they are put back at the end.
    j.recuperations = {perso.RecuperationVie, perso.RecuperationEnergie, perso.RecuperationMagie, perso.RecuperationMoral};
    j.valeurs = {perso.Vie, perso.Energie, perso.Magie, perso.Moral, perso.Attaque, perso.Defense};

    perso.Gestion_Tous_Niveaux();
    perso.Ajuster_Bonus();

    perso.IndiceObjet = f.Entier16("IndiceObjet");
    perso.ObjetSelectionne = f.Entier16("ObjetSelectionne");
    perso.EtatFabricationObjet = f.Reel64("EtatFabricationObjet");

    const int32_t dernierObjet = P.NombreObjets - 1;
    for (int16_t s = 0; s < perso.Nombre_Objets_Equipes(); ++s) {
        const bool actif = f.Booleen("Objet_Equipes_Actif");
        const auto n = static_cast<int16_t>(f.Indice("Objet_Equipes_Type", -1, dernierObjet));
        perso.Objet_Equipes_Actif(s, actif);
        perso.Objet_Equipes_Type(s, n);
        if (perso.Objet_Equipes_Actif(s)) {
            if (n < 0) f.Refuser("Objet_Equipes_Type");
            perso.Objet_Equipe_Charger(s, n, P);
        }
    }
    for (int16_t s = 0; s < perso.Nombre_Objets_Inventaire(); ++s) {
        const int16_t nombre = f.Occupation("Objet_Inventaire_Actif");
        const auto n = static_cast<int16_t>(f.Indice("Objet_Inventaire_Type", -1, dernierObjet));
        perso.Objet_Inventaire_Actif(s, nombre > 0);
        perso.Objet_Inventaire_Type(s, n);
        if (perso.Objet_Inventaire_Actif(s)) {
            if (n < 0) f.Refuser("Objet_Inventaire_Type");
            perso.Objet_Inventaire_Charger(s, n, P);
            perso.Objet_Inventaire_Nombre(s, std::max<int16_t>(nombre, 1));
        }
    }
    perso.Actualiser_Bonus();

    // The goods carried wait for the capacity the effects give.
    j.ressources.resize(static_cast<size_t>(R));
    for (int32_t r = 0; r < R; ++r) j.ressources[static_cast<size_t>(r)] = f.Reel64("ressources");
    for (int16_t n = 0; n < N; ++n) perso.Definir_Bestiaire(n, f.Entier32("Bestiaire"));

    const int32_t T = f.Compte("Nombre_EffetsTemp", std::min<int64_t>(INT16_MAX, f.Restantes() / 4));
    for (int32_t k = 1; k <= T; ++k) {
        const auto no = static_cast<int16_t>(f.Indice("EffetTemp_Numero", 0, dernierObjet));
        const int32_t duree = f.Entier32("EffetTemp_Duree");
        const int32_t dureeMax = f.Entier32("EffetTemp_DureeMax");
        int32_t proprietaire = f.Entier32("EffetTemp_Proprietaire");
        if (P.Objet_Unique(no)) continue;
        const int16_t avant = perso.Nombre_EffetsTemp();
        perso.EffetTemp_Ajouter(no, duree, dureeMax, proprietaire);
        // A new record takes its duration as its maximum: the stored maximum is put back, so that the
        // effect's bar shows what is left of the whole effect and the next save writes the same line.
        if (perso.Nombre_EffetsTemp() > avant && dureeMax >= duree)
            perso.Definir_EffetTemp_DureeMax(perso.Nombre_EffetsTemp(), dureeMax);
    }
    const int32_t C2 = f.Compte("Nombre_EffetsRecharge", std::min<int64_t>(INT16_MAX, f.Restantes() / 2));
    for (int32_t k = 1; k <= C2; ++k) {
        const auto no = static_cast<int16_t>(f.Indice("EffetsRecharge_Numero", 0, dernierObjet));
        perso.EffetRecharge_Ajouter(no, f.Entier32("EffetsRecharge_Duree"));
    }
    // A share is between none and the whole maximum, as the writer writes it: a file saying more never
    // makes a value above its maximum (which the next save would write differently).
    const char* const champs[6] = {"PartVie", "PartEnergie", "PartMagie", "PartMoral", "PartAttaque", "PartDefense"};
    for (int c = 0; c < 6; ++c) j.parts[c] = std::clamp(f.Reel64(champs[c]), 0.0, 1.0);
}

void Terminer_Perso(ClsJeuPerso& perso, const JaugesLues& j, const ClsJeuParam& P) {
    perso.Actualiser_Bonus();
    // The value of the fixed part is kept when it is the one the share was taken from: the share times
    // the maximum can differ from it in the last digit, and the next save would write another line.
    const double maxima[6] = {perso.Definir_MaxVie(),    perso.Definir_MaxEnergie(), perso.Definir_MaxMagie(),
                              perso.Definir_MaxMoral(),  perso.Definir_MaxAttaque(), perso.Definir_MaxDefense()};
    double valeurs[6];
    for (int c = 0; c < 6; ++c) {
        const double v = j.valeurs[c], max = maxima[c];
        valeurs[c] = Part(v, max) == j.parts[c] && v >= 0 && v <= max ? v : j.parts[c] * max;
    }
    perso.Vie = valeurs[0];
    perso.Energie = valeurs[1];
    perso.Magie = valeurs[2];
    perso.Moral = valeurs[3];
    perso.Attaque = valeurs[4];
    perso.Defense = valeurs[5];
    perso.RecuperationVie = j.recuperations[0];
    perso.RecuperationEnergie = j.recuperations[1];
    perso.RecuperationMagie = j.recuperations[2];
    perso.RecuperationMoral = j.recuperations[3];
    for (size_t r = 0; r < j.ressources.size(); ++r) perso.Definir_ressources(static_cast<int32_t>(r), j.ressources[r]);
    // Its initialisation gave it race 0's goods before its own were read: what it holds of its
    // starting goods is what the file's belongings make it, as a character of its kind.
    perso.Reprendre_Equipement_Depart(P);
}

}  // namespace ModSAVMonde
