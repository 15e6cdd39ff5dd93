// The character messages (kind 5). Each code's texts read and write the character through one table:
// a field of the character's own field table where the code carries a field as it stands (its type
// checked at compile time against the codec's entry of the code), or a pair of functions where it goes
// through a property or a list. One sender and one receiver serve every code of the table; the codes
// that re-create or grow the array, add or remove an effect, or complete a joining character have
// receivers of their own.
#include <algorithm>
#include <array>
#include <memory>
#include <set>

#include "ai/ModIA.h"
#include "ai/ModIA2.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "characters/ClsJeuPerso.h"
#include "characters/ClsJeuPersoTableChamps.h"
#include "characters/ModCapacitesSpe.h"
#include "config/ClsJeuParam.h"
#include "engine/state/ClsJeuPartie.h"
#include "engine/state/EtatJeu.h"
#include "world/state/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/state/ClsJeuFief.h"
#include "net/ClsComMessages.h"
#include "net/ClsComMessagesMonde.h"
#include "net/ClsComReseau.h"
#include "net/CodecTable.h"
#include "saves/ModSavPerso.h"
#include "world/ModGenererMonde.h"

using ostra::net::DefinitionCode;
using ostra::net::MessageReseau;
using ostra::net::TypeValeur;
using ostra::net::Valeur;
using ostra::net::ValeursMessage;
using namespace ostra::net::reception;
namespace champs = ostra::champs_perso;

namespace {

using ostra::net::Booleen;
using ostra::net::Entier;
using ostra::net::Reel;
using ostra::net::Texte;

// The longest lists a peer may give a character: effects and delays, and appearance layers.
constexpr int32_t kEffetsMax = 256;
constexpr int32_t kCouchesMax = 64;

ClsJeuParam& ReglesComMessagesPerso() {
    const auto& p = ostra::Etat().Parametres;
    if (!p) throw Refus("les règles ne sont pas chargées");
    return *p;
}

// ---- How a text of a code reaches the character.

using Lecteur = Valeur (*)(const ClsJeuPerso&, int32_t);
using Ecrivain = void (*)(ClsJeuPerso&, int32_t, const Valeur&);
// Whether the second number names an element of the character's list (nothing: no list).
using Portee = bool (*)(const ClsJeuPerso&, int32_t);

struct Acces {
    int champ = -1;  // a field of the character's table, or
    Lecteur lire = nullptr;  // a reading and a writing function
    Ecrivain ecrire = nullptr;
    bool Vide() const { return champ < 0 && lire == nullptr; }
};

struct CodePerso {
    int16_t code = -1;
    Acces a1;
    Acces a2;
    Portee portee = nullptr;
};

// The codec's type a field of this C++ type travels as.
template <typename T>
consteval TypeValeur TypeDe() {
    if constexpr (std::is_same_v<T, int16_t>) return TypeValeur::Entier16;
    else if constexpr (std::is_same_v<T, int32_t>) return TypeValeur::Entier32;
    else if constexpr (std::is_same_v<T, bool>) return TypeValeur::Booleen;
    else if constexpr (std::is_same_v<T, std::string>) return TypeValeur::Texte;
    else return TypeValeur::Reel;
}

consteval TypeValeur TypeChamp(int i) {
    return std::visit(
        [](auto p) {
            using T = std::remove_cvref_t<decltype(std::declval<ClsJeuPerso&>().*p)>;
            return TypeDe<T>();
        },
        champs::kChamps[i].pointeur);
}

// Text `texte` (1 or 2) of code `code` is the character's field `nom`: both must agree on its type.
consteval Acces F(int16_t code, int texte, std::string_view nom) {
    const int i = champs::Indice(nom);
    const auto& d = ostra::net::table::Entree(5, code);
    if ((texte == 1 ? d.Var1 : d.Var2) != TypeChamp(i)) throw "the field's type is not its code's";
    return Acces{i, nullptr, nullptr};
}

Valeur LireChamp(const ClsJeuPerso& p, int champ) {
    return std::visit(
        [&](auto ptr) -> Valeur {
            const auto& v = p.*ptr;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) return Valeur{v};
            else if constexpr (std::is_same_v<T, std::string>) return Valeur{v};
            else if constexpr (std::is_floating_point_v<T>) return Valeur{static_cast<double>(v)};
            else return Valeur{static_cast<int64_t>(v)};
        },
        champs::kChamps[champ].pointeur);
}

void EcrireChamp(ClsJeuPerso& p, int champ, const Valeur& x) {
    std::visit(
        [&](auto ptr) {
            auto& v = p.*ptr;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) v = Booleen(x);
            else if constexpr (std::is_same_v<T, std::string>) v = Texte(x);
            else if constexpr (std::is_floating_point_v<T>) v = static_cast<T>(Reel(x));
            else v = static_cast<T>(Entier(x));  // the codec checked the width
        },
        champs::kChamps[champ].pointeur);
}

Valeur Lire(const Acces& a, const ClsJeuPerso& p, int32_t i2) {
    if (a.champ >= 0) return LireChamp(p, a.champ);
    if (a.lire != nullptr) return a.lire(p, i2);
    return {};
}

void Ecrire(const Acces& a, ClsJeuPerso& p, int32_t i2, const Valeur& v) {
    if (a.champ >= 0) EcrireChamp(p, a.champ, v);
    else if (a.ecrire != nullptr) a.ecrire(p, i2, v);
}

Valeur N(int64_t n) { return Valeur{n}; }
Valeur R(double x) { return Valeur{x}; }
int16_t I16(int32_t i) { return static_cast<int16_t>(i); }
int16_t E16(const Valeur& v) { return static_cast<int16_t>(Entier(v)); }
int32_t E32(const Valeur& v) { return static_cast<int32_t>(Entier(v)); }

// An object number from a peer: −1 (none) or an object of the rules.
int16_t Objet(const Valeur& v) { return static_cast<int16_t>(Borne(Entier(v), -1, ReglesComMessagesPerso().NombreObjets - 1, "objet")); }

// ---- Names of files a peer gives: a plain name of its folder, else the default (empty).

// The names of every file below the character pictures (the whole-character sheets and the appearance
// layers), folded, read once per program folder.
const std::set<std::string>& NomsImagesPersos() {
    static std::string dossierLu;
    static std::set<std::string> noms;
    const std::string dossier = ostra::DossierProgramme().string();
    if (dossier == dossierLu) return noms;
    dossierLu = dossier;
    noms.clear();
    const auto parcourir = [&](auto&& soi, const std::filesystem::path& d, int profondeur) -> void {
        std::error_code ec;
        for (const auto& entree : std::filesystem::directory_iterator(d, ec)) {
            if (entree.is_directory(ec)) {
                if (profondeur < 4) soi(soi, entree.path(), profondeur + 1);
            } else {
                noms.insert(ostra::Replier(entree.path().filename().string()));
            }
        }
    };
    if (const auto racine = ostra::ResoudreChemin("Images")) parcourir(parcourir, *racine, 0);
    return noms;
}

std::string NomImage(const std::string& nom) {
    if (nom.empty() || !ostra::NomFichierSur(nom)) return {};
    return NomsImagesPersos().count(ostra::Replier(nom)) != 0 ? nom : std::string();
}

std::string NomPlanIA(const std::string& nom) {
    if (nom.empty() || !ostra::NomFichierSur(nom)) return {};
    const auto& plans = ostra::Etat().PlansIA;
    return plans && plans->Chercher_IA(nom) >= 0 ? nom : std::string();
}

std::string NomScriptIA(const std::string& nom) {
    if (nom.empty() || !ostra::NomFichierSur(nom)) return {};
    const auto chemin = ostra::ResoudreChemin("IAScripts\\" + nom);
    std::error_code ec;
    return chemin && std::filesystem::is_regular_file(*chemin, ec) ? nom : std::string();
}

// ---- The table.

bool Couche(const ClsJeuPerso& p, int32_t i) { return i >= 0 && i < p.Nombre_ApparenceBase(); }
bool CoucheObjet(const ClsJeuPerso& p, int32_t i) { return i >= 1 && i <= p.Nombre_ApparenceObjet() + 1; }
bool Direction(const ClsJeuPerso&, int32_t i) { return i >= 0 && i <= 4; }
bool Speciale(const ClsJeuPerso& p, int32_t i) { return i >= 0 && i < p.Nombre_CompetencesSpeciales(); }
bool CompRessource(const ClsJeuPerso& p, int32_t i) { return i >= 0 && i < p.Nombre_CompetencesRessources(); }
bool Service(const ClsJeuPerso& p, int32_t i) { return i >= 0 && i < p.Nombre_CompetencesServices(); }
bool CompObjet(const ClsJeuPerso& p, int32_t i) { return i >= 0 && i < p.Nombre_CompetencesObjets(); }
bool Bestiaire(const ClsJeuPerso& p, int32_t i) { return i >= 0 && i < p.Nombre_de_lignes_du_bestiaire(); }
bool Ressource(const ClsJeuPerso&, int32_t i) { return i >= 0 && i < ReglesComMessagesPerso().NombreRessources; }
bool Equipe(const ClsJeuPerso& p, int32_t i) { return i >= 0 && i < p.Nombre_Objets_Equipes(); }
bool Inventaire(const ClsJeuPerso& p, int32_t i) { return i >= 0 && i < p.Nombre_Objets_Inventaire(); }
bool EffetTemp(const ClsJeuPerso& p, int32_t i) { return i >= 1 && i <= p.Nombre_EffetsTemp(); }
bool Recharge(const ClsJeuPerso& p, int32_t i) { return i >= 1 && i <= p.Nombre_EffetsRecharge(); }

#define OSTRA_FN(lire, ecrire) Acces{-1, [](const ClsJeuPerso& p, int32_t i) -> Valeur { lire }, [](ClsJeuPerso& p, int32_t i, const Valeur& v) { ecrire }}

// Every code of kind 5 whose receiver only sets what its texts carry, in the order the table gives:
// the first text, then the second, unless the codec's entry says the second goes first.
const std::array kTable = std::to_array<CodePerso>({
    {1, F(1, 1, "Nom"), {}},
    {2, F(2, 1, "NumeroFief"), {}},
    {4, F(4, 1, "PositionX"), F(4, 2, "PositionY")},
    {5, F(5, 1, "Vie"), F(5, 2, "BonusMaxVie")},
    {6, F(6, 1, "Energie"), F(6, 2, "BonusMaxEnergie")},
    {7, F(7, 1, "Magie"), F(7, 2, "BonusMaxMagie")},
    {8, F(8, 1, "Moral"), F(8, 2, "BonusMaxMoral")},
    {9, F(9, 1, "Attaque"), F(9, 2, "BonusMaxAttaque")},
    {10, F(10, 1, "Defense"), F(10, 2, "BonusMaxDefense")},
    {11, F(11, 1, "Joueur"), {}},
    {12, F(12, 1, "NumeroEquipe"), {}},
    {14, F(14, 1, "Direction"), {}},
    {15, F(15, 1, "Feminin"), {}},
    {17, F(17, 1, "ChoisirApparence"), {}},
    {18, F(18, 1, "ApparenceChoisie"), {}},
    {19, OSTRA_FN(return N(p.Nombre_ApparenceBase()); (void)i;,
                  p.Nombre_ApparenceBase(static_cast<int16_t>(Borne(Entier(v), 0, kCouchesMax, "nombre de couches"))); (void)i;), {}},
    {20, OSTRA_FN(return N(p.Definir_ApparenceBase(I16(i)));, p.Definir_ApparenceBase(I16(i), E16(v));), {}, Couche},
    {21, F(21, 1, "ApparenceObjetAfficher"), {}},
    {24, F(24, 1, "DansSaMaison"), F(24, 2, "DansUneMaison")},
    {25, F(25, 1, "DansSonChateau"), F(25, 2, "DansUnChateau")},
    {27, OSTRA_FN(return Valeur{p.FichierApparence}; (void)i;, p.FichierApparence = NomImage(Texte(v)); (void)i;), {}},
    {28, F(28, 1, "ChoisirIA"), OSTRA_FN(return Valeur{p.FichierIA}; (void)i;, p.FichierIA = NomPlanIA(Texte(v)); (void)i;)},
    {29, F(29, 1, "ChoisirIAScript"),
     OSTRA_FN(return Valeur{p.FichierIAScript}; (void)i;, p.FichierIAScript = NomScriptIA(Texte(v)); (void)i;)},
    {30, F(30, 1, "Attitude"), F(30, 2, "Formation")},
    {31, F(31, 1, "ExpVie"), {}},
    {32, F(32, 1, "ExpEnergie"), {}},
    {33, F(33, 1, "ExpMagie"), {}},
    {34, F(34, 1, "ExpMoral"), {}},
    {35, F(35, 1, "ExpAttaque"), {}},
    {36, F(36, 1, "ExpDefense"), {}},
    {37, OSTRA_FN(return R(p.Definir_ExpSpeciales(i));, p.Definir_ExpSpeciales(i, Reel(v));), {}, Speciale},
    {38, OSTRA_FN(return R(p.Definir_ExpRessources(i));, p.Definir_ExpRessources(i, Reel(v));), {}, CompRessource},
    {39, OSTRA_FN(return R(p.Definir_ExpServices(i));, p.Definir_ExpServices(i, Reel(v));), {}, Service},
    {40, OSTRA_FN(return R(p.Definir_ExpObjets(i));, p.Definir_ExpObjets(i, Reel(v));), {}, CompObjet},
    {41, OSTRA_FN(return N(p.Definir_Bestiaire(I16(i)));, p.Definir_Bestiaire(I16(i), E32(v));), {}, Bestiaire},
    {43, OSTRA_FN(return Valeur{p.Definir_FichierApparenceBase(I16(i))};,
                  p.Definir_FichierApparenceBase(I16(i), NomImage(Texte(v)));), {}, Couche},
    {44, F(44, 1, "RecuperationVie"), {}},
    {45, F(45, 1, "MaxVie"), {}},
    {46, F(46, 1, "RecuperationEnergie"), {}},
    {47, F(47, 1, "MaxEnergie"), {}},
    {48, F(48, 1, "RecuperationMagie"), {}},
    {49, F(49, 1, "MaxMagie"), {}},
    {50, F(50, 1, "RecuperationMoral"), {}},
    {51, F(51, 1, "MaxMoral"), {}},
    {52, F(52, 1, "MaxAttaque"), {}},
    {53, F(53, 1, "MaxDefense"), {}},
    {54, F(54, 1, "Action"), {}},
    {55, F(55, 1, "RessourceCourante"), F(55, 2, "IndiceRessource")},
    {56, F(56, 1, "IndicePerso"), F(56, 2, "IndiceTresor")},
    {57, F(57, 1, "IndiceMaison"), F(57, 2, "IndiceChateau")},
    {58, OSTRA_FN(return R(p.Definir_ressources(i));, p.Definir_ressources(i, Reel(v));),
     OSTRA_FN(return R(p.Definir_MaxRessources(i));, p.Definir_MaxRessources(i, Reel(v));), Ressource},
    {59, F(59, 1, "ExpVie"), {}},
    {60, F(60, 1, "ExpEnergie"), {}},
    {61, F(61, 1, "ExpMagie"), {}},
    {62, F(62, 1, "ExpMoral"), {}},
    {63, F(63, 1, "ExpAttaque"), {}},
    {64, F(64, 1, "ExpDefense"), {}},
    {65, OSTRA_FN(return N(p.Definir_Armure()); (void)i;, p.Definir_Armure(E16(v)); (void)i;), {}},
    {66, F(66, 1, "Vitalite"), {}},
    {67, F(67, 1, "Longueur_PasTemp"), F(67, 2, "BonusDeplacement")},
    {68, OSTRA_FN(return N(p.Definir_Carac_CompetenceSpeciales(i));, p.Definir_Carac_CompetenceSpeciales(i, E16(v));),
     OSTRA_FN(return N(p.Niveau_CompetenceSpeciales(i));, p.Niveau_CompetenceSpeciales(i, E16(v));), Speciale},
    {69, OSTRA_FN(return N(p.Definir_Carac_Ressources(i));, p.Definir_Carac_Ressources(i, E32(v));),
     OSTRA_FN(return N(p.Niveau_CompetenceRessources(i));, p.Niveau_CompetenceRessources(i, E16(v));),
     CompRessource},
    {70, OSTRA_FN(return N(p.Definir_Carac_CompetenceServices(i));, p.Definir_Carac_CompetenceServices(i, E16(v));),
     OSTRA_FN(return N(p.Niveau_CompetenceServices(i));, p.Niveau_CompetenceServices(i, E16(v));), Service},
    {71, OSTRA_FN(return N(p.Definir_Carac_CompetenceObjets(i));, p.Definir_Carac_CompetenceObjets(i, E16(v));),
     OSTRA_FN(return N(p.Niveau_CompetenceObjets(i));, p.Niveau_CompetenceObjets(i, E16(v));), CompObjet},
    {72, OSTRA_FN(return N(p.Nombre_EffetsTemp()); (void)i;,
                  p.Nombre_EffetsTemp(static_cast<int16_t>(Borne(Entier(v), 0, kEffetsMax, "nombre d'effets"))); (void)i;),
     OSTRA_FN(return N(p.Nombre_EffetsRecharge()); (void)i;,
              p.Nombre_EffetsRecharge(static_cast<int16_t>(Borne(Entier(v), 0, kEffetsMax, "nombre de délais"))); (void)i;)},
    {73, OSTRA_FN(return N(p.Definir_EffetTemp_Numero(I16(i)));, p.Definir_EffetTemp_Numero(I16(i), Objet(v));), {}, EffetTemp},
    {74, OSTRA_FN(return N(p.Definir_EffetTemp_Proprietaire(I16(i)));, p.Definir_EffetTemp_Proprietaire(I16(i), E32(v));), {},
     EffetTemp},
    {75, OSTRA_FN(return N(p.Definir_EffetsRecharge_Numero(I16(i)));, p.Definir_EffetsRecharge_Numero(I16(i), Objet(v));),
     OSTRA_FN(return N(p.Definir_EffetsRecharge_Duree(I16(i)));, p.Definir_EffetsRecharge_Duree(I16(i), E32(v));), Recharge},
    {76, OSTRA_FN(return R(p.Definir_Argent()); (void)i;, p.Definir_Argent(Reel(v)); (void)i;), F(76, 2, "ArgentSelectionne")},
    {77, OSTRA_FN(return N(p.Objet_Equipes_Type(I16(i)));, p.Objet_Equipes_Type(I16(i), Objet(v));), {}, Equipe},
    {78, OSTRA_FN(return N(p.Objet_Inventaire_Type(I16(i)));, p.Objet_Inventaire_Type(I16(i), Objet(v));),
     OSTRA_FN(return N(p.Objet_Inventaire_Nombre(I16(i)));, p.Objet_Inventaire_Nombre(I16(i), E16(v));), Inventaire},
    {79, F(79, 1, "IndiceObjet"), F(79, 2, "EtatFabricationObjet")},
    {80, F(80, 1, "NumeroChef"), {}},
    {81, F(81, 1, "NombreSoldats"), {}},
    {82, F(82, 1, "ObjetSelectionne"), {}},
    {83, OSTRA_FN(return R(p.Definir_RessourcesSelectionnes(i));, p.Definir_RessourcesSelectionnes(i, Reel(v));), {}, Ressource},
    {84, OSTRA_FN(return Valeur{p.Definir_Commentaires()}; (void)i;, p.Definir_Commentaires(Texte(v)); (void)i;), {}},
    {85, F(85, 1, "DureeRessurection"), {}},
    {90, OSTRA_FN(return N(p.Definir_EffetTemp_Duree(I16(i)));, p.Definir_EffetTemp_Duree(I16(i), E32(v));), {}, EffetTemp},
    {93, OSTRA_FN(return N(p.Definir_ApparenceDecalageX(I16(i)));, p.Definir_ApparenceDecalageX(I16(i), E16(v));),
     OSTRA_FN(return N(p.Definir_ApparenceDecalageYFixe(I16(i)));, p.Definir_ApparenceDecalageYFixe(I16(i), E16(v));), Direction},
    {94, OSTRA_FN(return Valeur{p.Definir_ApparenceAvantPlan(I16(i))};, p.Definir_ApparenceAvantPlan(I16(i), Booleen(v));), {},
     Direction},
    {95, F(95, 1, "IA"), {}},
    {96, F(96, 1, "DureeRechargeAttaque"), F(96, 2, "DureeRechargeAttaqueMax")},
    {98, F(98, 1, "IA_Ordre"), {}},
    {99, F(99, 1, "ChefDecalageX"), F(99, 2, "ChefDecalageY")},
    {100, F(100, 1, "Longueur_Pas"), {}},
});
#undef OSTRA_FN

const CodePerso* Chercher(int16_t code) {
    for (const auto& c : kTable) {
        if (c.code == code) return &c;
    }
    return nullptr;
}

}  // namespace

// ---- Senders.

namespace {
// The values of a table code read from the character, as its record carries them.
ValeursMessage Valeurs(const CodePerso& c, const ClsJeuPerso& p, int32_t i1, int32_t i2) {
    return {i1, i2, Lire(c.a1, p, i2), Lire(c.a2, p, i2)};
}
}  // namespace

#define OSTRA_PERSO_A(Nom, code)                                                        \
    void ClsComMessages::Nom(P_ Perso, int32_t Indice, int32_t IDJoueur) {              \
        EnvoyerCode(ClsComMessages::Perso, code, Valeurs(*Chercher(code), Perso, Indice, 0), IDJoueur); \
    }
#define OSTRA_PERSO_B(Nom, code)                                                                        \
    void ClsComMessages::Nom(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {            \
        EnvoyerCode(ClsComMessages::Perso, code, Valeurs(*Chercher(code), Perso, Indice, 0), IDJoueur, ToutJoueurs); \
    }
#define OSTRA_PERSO_C(Nom, code)                                                                \
    void ClsComMessages::Nom(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur) {    \
        EnvoyerCode(ClsComMessages::Perso, code, Valeurs(*Chercher(code), Perso, Indice1, Indice2), IDJoueur); \
    }
#define OSTRA_PERSO_D(Nom, code)                                                                                \
    void ClsComMessages::Nom(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur, bool ToutJoueurs) {  \
        EnvoyerCode(ClsComMessages::Perso, code, Valeurs(*Chercher(code), Perso, Indice1, Indice2), IDJoueur, ToutJoueurs); \
    }

OSTRA_PERSO_B(Perso_Nom, 1)
OSTRA_PERSO_B(Perso_Fief, 2)
OSTRA_PERSO_B(Perso_Positions, 4)
OSTRA_PERSO_B(Perso_Vie, 5)
OSTRA_PERSO_A(Perso_Energie, 6)
OSTRA_PERSO_A(Perso_Magie, 7)
OSTRA_PERSO_A(Perso_Moral, 8)
OSTRA_PERSO_B(Perso_Attaque, 9)
OSTRA_PERSO_B(Perso_Defense, 10)
OSTRA_PERSO_A(Perso_Joueur, 11)
OSTRA_PERSO_B(Perso_Equipe, 12)
OSTRA_PERSO_B(Perso_Direction, 14)
OSTRA_PERSO_B(Perso_Feminin, 15)
OSTRA_PERSO_B(Perso_ChoisirApparence, 17)
OSTRA_PERSO_B(Perso_ApparenceChoisie, 18)
OSTRA_PERSO_B(Perso_Nombre_ApparenceBase, 19)
OSTRA_PERSO_D(Perso_Definir_ApparenceBase, 20)
OSTRA_PERSO_B(Perso_ApparenceObjetAfficher, 21)
OSTRA_PERSO_B(Perso_DansUneMaison, 24)
OSTRA_PERSO_B(Perso_DansUnChateau, 25)
OSTRA_PERSO_A(Perso_FichierApparence, 27)
OSTRA_PERSO_A(Perso_ChoisirIA, 28)
OSTRA_PERSO_A(Perso_ChoisirIAScript, 29)
OSTRA_PERSO_B(Perso_AttitudeFormation, 30)
OSTRA_PERSO_A(Perso_ExpVie, 31)
OSTRA_PERSO_A(Perso_ExpEnergie, 32)
OSTRA_PERSO_A(Perso_ExpMagie, 33)
OSTRA_PERSO_A(Perso_ExpMoral, 34)
OSTRA_PERSO_A(Perso_ExpAttaque, 35)
OSTRA_PERSO_A(Perso_ExpDefense, 36)
OSTRA_PERSO_C(Perso_CompetencesSpecialesExp, 37)
OSTRA_PERSO_C(Perso_CompetencesRessourcesExp, 38)
OSTRA_PERSO_C(Perso_CompetencesServicesExp, 39)
OSTRA_PERSO_C(Perso_CompetencesObjetsExp, 40)
OSTRA_PERSO_C(Perso_Bestiaire, 41)
OSTRA_PERSO_C(Perso_Definir_FichierApparenceBase, 43)
OSTRA_PERSO_B(Perso_Vie2, 44)
OSTRA_PERSO_A(Perso_Vie3, 45)
OSTRA_PERSO_A(Perso_Energie2, 46)
OSTRA_PERSO_A(Perso_Energie3, 47)
OSTRA_PERSO_A(Perso_Magie2, 48)
OSTRA_PERSO_A(Perso_Magie3, 49)
OSTRA_PERSO_A(Perso_Moral2, 50)
OSTRA_PERSO_A(Perso_Moral3, 51)
OSTRA_PERSO_A(Perso_Attaque2, 52)
OSTRA_PERSO_A(Perso_Defense2, 53)
OSTRA_PERSO_A(Perso_Action, 54)
OSTRA_PERSO_A(Perso_Cibles1, 55)
OSTRA_PERSO_A(Perso_Cibles2, 56)
OSTRA_PERSO_A(Perso_Cibles3, 57)
OSTRA_PERSO_C(Perso_Ressources, 58)
OSTRA_PERSO_A(Perso_VieExp, 59)
OSTRA_PERSO_A(Perso_EnergieExp, 60)
OSTRA_PERSO_A(Perso_MagieExp, 61)
OSTRA_PERSO_A(Perso_MoralExp, 62)
OSTRA_PERSO_A(Perso_AttaqueExp, 63)
OSTRA_PERSO_A(Perso_DefenseExp, 64)
OSTRA_PERSO_A(Perso_Armure, 65)
OSTRA_PERSO_A(Perso_Vitalite, 66)
OSTRA_PERSO_A(Perso_Vitesse, 67)
OSTRA_PERSO_C(Perso_CompetencesSpeciales, 68)
OSTRA_PERSO_C(Perso_CompetencesRessources, 69)
OSTRA_PERSO_C(Perso_CompetencesServices, 70)
OSTRA_PERSO_C(Perso_CompetencesObjets, 71)
OSTRA_PERSO_C(Perso_EffetTempNumero, 73)
OSTRA_PERSO_C(Perso_EffetTempProprietaire, 74)
OSTRA_PERSO_C(Perso_EffetRecharge, 75)
OSTRA_PERSO_A(Perso_Argent, 76)
OSTRA_PERSO_C(Perso_ObjetsEquipes, 77)
OSTRA_PERSO_C(Perso_ObjetsInventaire, 78)
OSTRA_PERSO_A(Perso_EtatFabricationObjet, 79)
OSTRA_PERSO_B(Perso_NumeroChef, 80)
OSTRA_PERSO_A(Perso_NombreSoldats, 81)
OSTRA_PERSO_A(Perso_ObjetSelectionne, 82)
OSTRA_PERSO_C(Perso_RessourcesSelectionnes, 83)
OSTRA_PERSO_B(Perso_Commentaires, 84)
OSTRA_PERSO_A(Perso_DureeResurrection, 85)
OSTRA_PERSO_C(Perso_EffetTempDuree, 90)
OSTRA_PERSO_D(Perso_Definir_ApparenceDecalage, 93)
OSTRA_PERSO_D(Perso_Definir_ApparenceAvantPlan, 94)
OSTRA_PERSO_B(Perso_IA, 95)
OSTRA_PERSO_B(Perso_AttaqueRecharge, 96)
OSTRA_PERSO_A(Perso_IA_Ordre, 98)
OSTRA_PERSO_A(Perso_ChefDecalage, 99)
OSTRA_PERSO_A(Perso_LongueurPas, 100)
#undef OSTRA_PERSO_A
#undef OSTRA_PERSO_B
#undef OSTRA_PERSO_C
#undef OSTRA_PERSO_D

void ClsComMessages::Perso_Nombre(int32_t IDJoueur) { EnvoyerCode(Perso, 0, {ostra::Etat().Persos.Dernier(), 0, {}, {}}, IDJoueur); }
void ClsComMessages::Perso_ChangerNombre(int32_t IDJoueur) {
    EnvoyerCode(Perso, 26, {ostra::Etat().Persos.Dernier(), 0, {}, {}}, IDJoueur);
}
void ClsComMessages::Perso_Race(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    EnvoyerCode(ClsComMessages::Perso, 3, {Indice, 0, N(Perso.Race), {}}, IDJoueur, ToutJoueurs);
}
void ClsComMessages::Perso_NombreApparenceObjet(P_ Perso, int32_t Indice, int32_t IDJoueur, bool ToutJoueurs) {
    EnvoyerCode(ClsComMessages::Perso, 22, {Indice, Perso.Nombre_ApparenceObjet(), {}, {}}, IDJoueur, ToutJoueurs);
}
void ClsComMessages::Perso_Definir_ApparenceObjet(P_ Perso, int32_t Indice1, int32_t Indice2, int32_t IDJoueur,
                                                  bool ToutJoueurs) {
    EnvoyerCode(ClsComMessages::Perso, 23, {Indice1, Indice2, N(Perso.Definir_ApparenceObjet(I16(Indice2))), {}}, IDJoueur,
                ToutJoueurs);
}
void ClsComMessages::Perso_EffetTempNombre(P_ Perso, int32_t Indice, int32_t) {
    // Always to −1: every player from the server, the server from a client.
    EnvoyerCode(ClsComMessages::Perso, 72, Valeurs(*Chercher(72), Perso, Indice, 0), -1);
}
void ClsComMessages::Perso_EffetTempAjouter(int32_t NoPerso, int32_t No, int32_t Duree, int32_t DureeMax,
                                            int32_t Proprietaire, int32_t IDJoueur, bool ToutJoueurs) {
    EnvoyerCode(Perso, 86, {NoPerso, No, Valeur{ostra::net::DureeMax{Duree, DureeMax}}, N(Proprietaire)}, IDJoueur,
                ToutJoueurs);
}
void ClsComMessages::Perso_EffetTempSupprimer(int32_t NoPerso, int32_t No, int32_t IDJoueur, bool ToutJoueurs) {
    const auto& persos = ostra::Etat().Persos;
    if (!persos.Contient(NoPerso)) return;
    const ClsJeuPerso& p = persos(NoPerso);
    Perso_EffetTempSupprimer(NoPerso, No, p.Definir_EffetTemp_Numero(I16(No)), p.Definir_EffetTemp_Proprietaire(I16(No)),
                             IDJoueur, ToutJoueurs);
}
void ClsComMessages::Perso_EffetTempSupprimer(int32_t NoPerso, int32_t No, int16_t Numero, int32_t Proprietaire,
                                              int32_t IDJoueur, bool ToutJoueurs) {
    EnvoyerCode(Perso, 87, {NoPerso, No, N(Numero), N(Proprietaire)}, IDJoueur, ToutJoueurs);
}
void ClsComMessages::Perso_Actualiser(int32_t Indice, int32_t IDJoueur) { EnvoyerCode(Perso, 88, {Indice, IDJoueur, {}, {}}, IDJoueur); }
void ClsComMessages::Perso_ActualiserBonus(int32_t Indice, int32_t IDJoueur) {
    EnvoyerCode(Perso, 89, {Indice, IDJoueur, {}, {}}, IDJoueur);
}
void ClsComMessages::Perso_EffetRechargeAjouter(int32_t NoPerso, int32_t No, int32_t Duree, int32_t IDJoueur,
                                                bool ToutJoueurs) {
    EnvoyerCode(Perso, 91, {NoPerso, No, N(Duree), {}}, IDJoueur, ToutJoueurs);
}
void ClsComMessages::Perso_EffetRechargeSupprimer(int32_t NoPerso, int32_t No, int32_t IDJoueur, bool ToutJoueurs) {
    EnvoyerCode(Perso, 92, {NoPerso, No, {}, {}}, IDJoueur, ToutJoueurs);
}
void ClsComMessages::Perso_Enregistrer(int32_t Indice, int32_t IDJoueur) { EnvoyerCode(Perso, 97, {Indice, 0, {}, {}}, IDJoueur); }

// ---- The receiver.

void ClsComMessages::Analyser_Perso(const MessageReseau& m, [[maybe_unused]] int32_t expediteur) {
    const DefinitionCode& d = *ostra::net::Definition(m.Categorie1, m.Categorie2);
    auto& e = ostra::Etat();
    switch (m.Categorie2) {
        case 0: {
            // Every character and house goes; fresh ones take their places.
            ClsJeuParam& P = ReglesComMessagesPerso();
            const auto n = static_cast<int32_t>(Borne(m.Indice1, 0, kPersosMax - 1, "dernier personnage"));
            e.Persos.Effacer();
            e.Maisons.Effacer();
            e.EffetsPersos.Effacer();
            e.EffetsMaisons.Effacer();
            for (int32_t i = 0; i <= n; ++i) {
                e.Persos.Ajouter(std::make_unique<ClsJeuPerso>());
                e.Persos(i).Init(i, P);
                auto maison = e.NouveauBatiment();
                maison->Numero = i;
                e.Maisons.Ajouter(std::move(maison));
                e.EffetsMaisons.Ajouter(std::make_unique<ClsJeuEffet>());
                e.EffetsPersos.Ajouter(std::make_unique<ClsJeuEffet>());
            }
            ModIA::Redimensionner_IA(e.Persos.Nombre());
            return;
        }
        case 26: {
            ReglesComMessagesPerso();
            Borne(m.Indice1, -1, kPersosMax - 1, "dernier personnage");
            while (e.Persos.Dernier() < m.Indice1) ModCapacitesSpe::Ajouter_Perso(0);
            return;
        }
        case 97:
            // Writing a character file is this peer's own business: never on a peer's word.
            ostra::Journaliser("réseau : demande d'enregistrer le personnage " + std::to_string(m.Indice1) + " ignorée");
            return;
        default:
            break;
    }
    ClsJeuPerso& p = e.Persos(m.Indice1);
    // A joining client's fief is its character file's team, which names a fief of no world in
    // particular: the server takes it only where its world has that fief (a battlefield has its two
    // armies). Refused, the character keeps the fief the server made it in, the first one: a
    // battlefield's first army, where the battle keeps its player's own place.
    if (m.Categorie2 == 2 && e.ReseauServeur()) {
        const int64_t f = Entier(Var1(m, d));
        if (!e.Fiefs.Contient(f) || !e.Chateaux.Contient(f))
            throw Refus("aucun fief " + std::to_string(f) + " dans ce monde ; le personnage reste du fief " +
                        std::to_string(p.NumeroFief));
    }
    if (const CodePerso* c = Chercher(m.Categorie2)) {
        if (c->portee != nullptr && !c->portee(p, m.Indice2))
            throw Refus("élément " + std::to_string(m.Indice2) + " hors de la liste du personnage");
        const auto poser = [&](int texte) {
            const Acces& a = texte == 1 ? c->a1 : c->a2;
            if (a.Vide()) return;
            Ecrire(a, p, m.Indice2, texte == 1 ? Var1(m, d) : Var2(m, d));
        };
        const int16_t porte = m.Categorie2 == 77 ? p.Objet_Equipes_Type(I16(m.Indice2)) : int16_t{0};
        poser(d.Var2DAbord ? 2 : 1);
        poser(d.Var2DAbord ? 1 : 2);
        if (m.Categorie2 == 4) p.EnDeplacement = true;  // the walking frame advances once
        // What an object gives (flight) follows from what is worn: a client's copy works it out again
        // when the server tells it another object (its refresh keeps what the server tells). Only its
        // own characters are refreshed at each tick, and their soldiers' equipment comes this way too.
        if (m.Categorie2 == 77 && !e.ReseauServeur() && p.Objet_Equipes_Type(I16(m.Indice2)) != porte) p.Actualiser_Bonus();
        // The armour and step bonus told to the player's own character: its refresh keeps them as told.
        if (m.Categorie2 == 65 && !e.ReseauServeur()) p.Marquer_Dite(ClsJeuPerso::DitArmure);
        if (m.Categorie2 == 67 && !e.ReseauServeur()) p.Marquer_Dite(ClsJeuPerso::DitDeplacement);
        return;
    }
    switch (m.Categorie2) {
        case 3: {
            ClsJeuParam& P = ReglesComMessagesPerso();
            const auto race = static_cast<int16_t>(Borne(Entier(Var1(m, d)), 0, P.NombreRaces - 1, "race"));
            // The race's nature only. The sex, name and choice of looks are the server's, each told by
            // its own record (5/15, 5/1, 5/17), and a draw here would be this peer's own: a client's own
            // character standing in its castle, whose looks no broadcast sends, turned woman or man at
            // random, and its player's next save wrote that into its file. Its AI plan is its file's
            // (the race's plan, which the change sets, runs on the server alone).
            const bool feminin = p.Feminin;
            std::string nom = p.Nom;
            const bool choisirApparence = p.ChoisirApparence;
            const bool choisirIA = p.ChoisirIA;
            std::string fichierIA = p.FichierIA;
            p.Changer_Race_Personnage(race, P, true);
            p.Feminin = feminin;
            p.Nom = std::move(nom);
            p.ChoisirApparence = choisirApparence;
            p.ChoisirIA = choisirIA;
            p.FichierIA = std::move(fichierIA);
            break;
        }
        case 22:
            p.Nombre_ApparenceObjet(static_cast<int16_t>(Borne(m.Indice2, 0, INT16_MAX, "nombre de couches d'objets")));
            break;
        case 23: {
            // Layer Indice2 (from 1) takes the value; one past the last appends it.
            if (!CoucheObjet(p, m.Indice2)) throw Refus("couche d'objet " + std::to_string(m.Indice2) + " hors de la liste");
            if (m.Indice2 > kCouchesMax) throw Refus("trop de couches d'objets");
            p.Definir_ApparenceObjet(I16(m.Indice2), E16(Var1(m, d)));
            break;
        }
        case 86: {
            const auto numero = static_cast<int16_t>(Borne(m.Indice2, 0, ReglesComMessagesPerso().NombreObjets - 1, "objet de l'effet"));
            const auto duree = std::get<ostra::net::DureeMax>(Var1(m, d));
            int32_t proprietaire = E32(Var2(m, d));
            if (proprietaire != -1 && !e.Persos.Contient(proprietaire))
                throw Refus("aucun personnage " + std::to_string(proprietaire));
            if (p.Nombre_EffetsTemp() >= kEffetsMax) throw Refus("trop d'effets");
            p.EffetTemp_Ajouter(numero, duree.Duree, duree.Max, proprietaire);
            break;
        }
        case 87: {
            // The effect the server removed, by what it is rather than where it was: a client whose
            // own countdown removed it first removes nothing else.
            const int16_t numero = E16(Var1(m, d));
            const int32_t proprietaire = E32(Var2(m, d));
            const auto meme = [&](int32_t k) {
                return p.Definir_EffetTemp_Numero(I16(k)) == numero && p.Definir_EffetTemp_Proprietaire(I16(k)) == proprietaire;
            };
            if (EffetTemp(p, m.Indice2) && meme(m.Indice2)) {
                p.EffetTemp_Effacer(I16(m.Indice2));
                break;
            }
            for (int16_t k = 1; k <= p.Nombre_EffetsTemp(); ++k) {
                if (meme(k)) {
                    p.EffetTemp_Effacer(k);
                    break;
                }
            }
            break;
        }
        case 88:
            p.Suivre_Niveaux();
            p.Actualiser_Bonus();
            p.Ressources_Verifications();
            break;
        case 89: {
            // A joining character is complete: levels, bonuses, looks and plan, then its place where
            // the world's start puts a character of its fief (its castle's entrance; a battle's lines).
            const int32_t f = p.NumeroFief;
            if (!e.Fiefs.Contient(f) || !e.Chateaux.Contient(f)) throw Refus("aucun fief " + std::to_string(f));
            p.Gestion_Tous_Niveaux();
            p.Actualiser_Bonus();
            ModSavPerso::Preparer_Perso(m.Indice1);
            p.NumeroEquipe = e.Fiefs(f).NumeroEquipe;
            ModGenererMonde::Donner_Ressources_Depart(p);
            // A battlefield's army equipment, as each of its soldiers had it at the start.
            if (e.Partie && e.Partie->IndiceMode == 2) ModGenererMonde::Equiper_Soldat(p, e.ParametresPartie);
            ModGenererMonde::Placer_Arrivee(m.Indice1);
            Infos_Perso_ChargementTermine(m.Indice1, m.Indice2);
            break;
        }
        case 91: {
            const auto numero = static_cast<int16_t>(Borne(m.Indice2, 0, ReglesComMessagesPerso().NombreObjets - 1, "objet du délai"));
            const int32_t duree = E32(Var1(m, d));
            if (p.Nombre_EffetsRecharge() >= kEffetsMax) throw Refus("trop de délais");
            p.EffetRecharge_Ajouter(numero, duree);
            break;
        }
        case 92:
            if (!Recharge(p, m.Indice2)) throw Refus("délai " + std::to_string(m.Indice2) + " hors de la liste");
            p.EffetRecharge_Effacer(I16(m.Indice2));
            break;
        default:
            break;
    }
}
