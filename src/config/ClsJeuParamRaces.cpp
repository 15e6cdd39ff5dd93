// Race table: keys, records and getters, the table-level keys of [Races] and the bestiary order.
#include <limits>
#include <stdexcept>

#include "config/ClsJeuParam.h"
#include "config/LigneTable.h"
#include "config/ModMain.h"
#include "config/ValeursDonnees.h"

using ostra::Affectation;
using ostra::Cle;
using ostra::CleListe;
using ostra::ConversionCle;
using ostra::DescripteurCle;
using ostra::FormeRelative;
using ostra::PorteeCle;
using ostra::ResultatAffectation;
using ostra::SuffixeCle;
using ostra::TableDonnees;
using ostra::TailleListe;

namespace {

// The generated values start at 0 and follow the rows of OSTRA_CHAMPS_RACE; the hand-written ones
// start at 1000. Both kinds are labels of the same switch in Affecter_Races, so the two ranges
// must not meet, and the gap leaves room to add rows to the field table.
enum ChampRace : int32_t {
#define OSTRA_ENUM_RACE(c, k, t, conv, suf, rel, tab, g) kRace_##c,
    OSTRA_CHAMPS_RACE(OSTRA_ENUM_RACE)
#undef OSTRA_ENUM_RACE
    kNom = 1000,
    kNomPluriel,
    kNombreCategories,
    kDossiersCategories,
    kDossiersCategoriesM,
    kDossiersCategoriesF,
    kCheminApparenceJeuParamRaces,
    kCheminApparenceM,
    kCheminApparenceF,
    kCoefCompSpeciale,
    kCoefCompRessource,
    kCoefCompService,
    kCoefCompObjet,
    kResistance,
    kRessource,
    kNombreObjets,
    kObjet,
    kNombreEquipement,
    kEquipement,
    kStatut,
    kChancesRaceAleatoire,
    kJouerToutesLesRaces,
};

// A list of objects: "+"/"-" alone is the last object read so far, "+n"/"-n" count from it.
DescripteurCle ListeObjets(std::string nom, int32_t champ) {
    return ostra::CleListe(ostra::CleReference(std::move(nom), champ, TableDonnees::Objets, FormeRelative::Table));
}

// A list count: at least 1 re-creates the list with that many elements, below 1 keeps it.
void Recreer(std::vector<int16_t>& liste, int16_t nombre) {
    // Earlier contents are lost, since assign writes zeros over the whole list. The callers store
    // the count before this call, so after a count of 0 the field reads 0 while the old elements
    // are still in the list.
    if (nombre >= 1) liste.assign(static_cast<size_t>(nombre), 0);
}

// A folder value beginning with "." is relative to the program folder: the dot is dropped.
bool Absolu(const std::string& v) { return !v.empty() && v.front() == '.'; }

}  // namespace

// ---- Reading

bool ClsJeuParam::Agrandir_Races(int32_t nouveauNombre) {
    // A refused size leaves the table and NombreRaces as they were.
    if (!ostra::AgrandissementPermis(races_.size(), nouveauNombre)) return false;
    const size_t ancien = races_.size();
    // Growing can move the records in memory: a reference or pointer to a race taken before this
    // call must not be used after it.
    races_.resize(static_cast<size_t>(nouveauNombre));
    NombreRaces = static_cast<int16_t>(nouveauNombre);
    // Every new race gets its lists, so that no list read can fail; only the race the header named
    // gets the defaults (the races skipped over stay blank).
    for (size_t i = ancien; i < races_.size(); ++i) {
        // Going from 3 races to 6 fills records 3, 4 and 5 here, and then only record 5 receives
        // the defaults set after the loop.
        TypeRace& n = races_[i];
        n.DossiersCategoriesF.assign(1, std::string());
        n.DossiersCategoriesM.assign(1, std::string());
        // The lists take the counts known at this moment, so skills, services, resources and
        // resistances have to be counted before the races are read. Resources and resistances
        // added afterwards reach the existing races through Races_Agrandir_Ressources and
        // Races_Agrandir_Resistances.
        n.CoefCompSpeciales.assign(TailleListe(NombreCompetencesSpeciales), 0.0f);
        n.CoefCompRessources.assign(TailleListe(NombreRessources), 0.0f);
        n.CoefCompServices.assign(TailleListe(NombreServices), 0.0f);
        n.CoefCompObjets.assign(TailleListe(NombreCompetencesObjets), 0.0f);
        n.Resistances.assign(TailleListe(NombreResistances), 0.0f);
        n.Ressources.assign(TailleListe(NombreRessources), 0.0);
    }
    TypeRace& r = races_.back();
    // Replaces the zeros written by the loop. A resistance added later is not given this default:
    // it gets 0 in the races that already exist.
    r.Resistances.assign(TailleListe(NombreResistances), ResistanceDefaut);
    // Starting at -1 keeps "not given" apart from a 0 read from the file for these four fields.
    r.Vitesse = -1;
    r.Tombe = -1;
    r.AttaqueCauseEffet = -1;
    r.EffetMort = -1;
    return true;
}

// The key list is built on the first call and kept in clesRaces_, so this const method does write
// a member once. The returned span points into that member and stays good because later calls add
// nothing to it.
std::span<const DescripteurCle> ClsJeuParam::Cles_Races() const {
    if (!clesRaces_.v.empty()) return clesRaces_.v;
    auto& c = clesRaces_.v;
// Each row of the field table becomes a key carrying kRace_ plus the field name, the same number
// that the generated case in Affecter_Races tests. One new row therefore yields the enum value,
// the key, the assignment and, if asked for, the getter.
#define OSTRA_CLE_RACE(champ, k, t, conv, suf, rel, tab, g) \
    c.push_back(OSTRA_CLE_PERSO(k, kRace_##champ, conv, suf, rel, tab));
    OSTRA_CHAMPS_RACE(OSTRA_CLE_RACE)
#undef OSTRA_CLE_RACE
    c.push_back(Cle("Nom", ConversionCle::Texte, kNom, SuffixeCle::Accepte));
    c.push_back(Cle("NomPluriel", ConversionCle::Texte, kNomPluriel, SuffixeCle::Accepte));
    // Shares the number of the generated field DepartSansRessources, so the generated case stores
    // it and no case is written by hand.
    c.push_back(Cle("DepartSansRessource", ConversionCle::Drapeau, kRace_DepartSansRessources));
    // Declared as text although it is a count, because Affecter_Races parses it twice, once
    // leniently and once strictly.
    c.push_back(Cle("NombreCategoriesApparences", ConversionCle::Texte, kNombreCategories));
    c.push_back(CleListe(Cle("DossiersCategories", ConversionCle::Texte, kDossiersCategories)));
    c.push_back(CleListe(Cle("DossiersCategoriesM", ConversionCle::Texte, kDossiersCategoriesM)));
    c.push_back(CleListe(Cle("DossiersCategoriesF", ConversionCle::Texte, kDossiersCategoriesF)));
    c.push_back(Cle("CheminApparence", ConversionCle::Texte, kCheminApparenceJeuParamRaces));
    c.push_back(Cle("CheminApparenceM", ConversionCle::Texte, kCheminApparenceM));
    c.push_back(Cle("CheminApparenceF", ConversionCle::Texte, kCheminApparenceF));
    c.push_back(CleListe(Cle("CoefCompSpeciale", ConversionCle::Nombre, kCoefCompSpeciale)));
    c.push_back(CleListe(Cle("CoefCompRessource", ConversionCle::Nombre, kCoefCompRessource)));
    c.push_back(CleListe(Cle("CoefCompService", ConversionCle::Nombre, kCoefCompService)));
    c.push_back(CleListe(Cle("CoefCompObjet", ConversionCle::Nombre, kCoefCompObjet)));
    // The singular and plural spellings carry the same number, here and for Ressource, so both
    // write the same list.
    c.push_back(CleListe(Cle("Resistance", ConversionCle::Nombre, kResistance)));
    c.push_back(CleListe(Cle("Resistances", ConversionCle::Nombre, kResistance)));
    c.push_back(CleListe(Cle("Ressource", ConversionCle::Nombre, kRessource)));
    c.push_back(CleListe(Cle("Ressources", ConversionCle::Nombre, kRessource)));
    // This scope lets the key arrive either with a race index or with Element at -1, in which case
    // it concerns the objects common to all races.
    c.push_back(ostra::ClePortee(Cle("NombreObjets", ConversionCle::Nombre, kNombreObjets), PorteeCle::ElementOuTable));
    c.push_back(ostra::ClePortee(ListeObjets("Objet", kObjet), PorteeCle::ElementOuTable));
    c.push_back(Cle("NombreEquipement", ConversionCle::Nombre, kNombreEquipement));
    c.push_back(ListeObjets("Equipement", kEquipement));
    c.push_back(Cle("Statut", ConversionCle::Nombre, kStatut));
    // Table keys are handled in Affecter_Races before the element is looked at, so they belong to
    // no race.
    c.push_back(ostra::CleTable(Cle("ChancesRaceAleatoire", ConversionCle::Nombre, kChancesRaceAleatoire)));
    c.push_back(ostra::CleTable(Cle("JouerToutesLesRaces", ConversionCle::Drapeau, kJouerToutesLesRaces)));
    return clesRaces_.v;
}

// Stores one converted value. The tests run from the widest scope to the narrowest: keys of the
// whole table, then the common objects, then one race. The result tells the caller whether the
// value was stored or why it was not.
ResultatAffectation ClsJeuParam::Affecter_Races(const Affectation& a) {
    using R = ResultatAffectation;
    const int32_t champ = a.Cle.Champ;
    // Table-level keys: after "[Races]" (or "[Race_0]") for the common objects, anywhere for the others.
    if (champ == kChancesRaceAleatoire) {
        ChancesRaceAleatoire = ostra::VersChamp<float>(a.Valeur);
        return R::Faite;
    }
    if (champ == kJouerToutesLesRaces) {
        JouerToutesLesRaces = std::get<bool>(a.Valeur);
        return R::Faite;
    }
    // -1 stands for the table itself. Only the two object keys have a meaning there; another race
    // key is answered as out of bounds.
    if (a.Element == -1) {
        if (champ == kNombreObjets) {
            // The common list is re-created for any value: fewer than one element refuses the line.
            const int16_t n = ostra::VersChamp<int16_t>(a.Valeur);
            if (n < 1) return R::ValeurInvalide;
            // Count and list are set together, because Race_Ajouter_Objet continues from this
            // count when it appends a common object.
            nombreObjetsCommuns_ = n;
            objetsCommuns_.assign(static_cast<size_t>(n), 0);
            return R::Faite;
        }
        if (champ == kObjet) {
            return ostra::EcrireElement(objetsCommuns_, a.IndiceListe, ostra::VersChamp<int16_t>(a.Valeur)) ? R::Faite
                                                                                                           : R::HorsLimites;
        }
        return R::HorsLimites;
    }
    // Refuses elements below -1 as well as those past the end, so the cases below can use r
    // without another test.
    if (a.Element < 0 || static_cast<size_t>(a.Element) >= races_.size()) return R::HorsLimites;
    TypeRace& r = races_[static_cast<size_t>(a.Element)];
    // The element type is deduced from the list, so the same few lines convert to float, double or
    // int16_t as each list requires.
    auto liste = [&](auto& l) {
        using T = typename std::decay_t<decltype(l)>::value_type;
        return ostra::EcrireElement(l, a.IndiceListe, ostra::VersChamp<T>(a.Valeur)) ? R::Faite : R::HorsLimites;
    };
    // Null when the value is not text. The cases that dereference it belong to keys declared with
    // ConversionCle::Texte in Cles_Races; changing such a key's conversion means changing its case
    // too.
    const std::string* texte = std::get_if<std::string>(&a.Valeur);
    switch (champ) {
// One case per row of the field table: it converts to the field's own type and stores under the
// field's own name.
#define OSTRA_AFFECTER_RACE(c, k, t, conv, suf, rel, tab, g) \
    case kRace_##c:                                       \
        r.c = ostra::VersChamp<t>(a.Valeur);              \
        return R::Faite;
        OSTRA_CHAMPS_RACE(OSTRA_AFFECTER_RACE)
#undef OSTRA_AFFECTER_RACE
        case kNom: r.NomM = r.NomF = *texte; return R::Faite;
        // The single plural name fills both genders, between which Race_Nom chooses later.
        case kNomPluriel: r.NomMPluriel = r.NomFPluriel = *texte; return R::Faite;
        case kNombreCategories: {
            // The count is the leading number; the lists get the strict number of elements.
            const auto v = ostra::ReelStrict(*texte);
            // Stored before the strict test, so a line refused just below has already changed the
            // count while the folder lists keep their size.
            r.DefinirNombreCategoriesApparences = ostra::VersEntier16(ostra::Val(*texte));
            if (!v) return R::ValeurInvalide;
            // Works with the last index rather than the count: "4" gives 3 and then four empty
            // folders, while "0" gives -1 and is refused. Folders read before this key are erased
            // by the assign.
            const int32_t dernier = ostra::VersEntier32(*v - 1.0);
            if (dernier < 0 || dernier >= ostra::NombreMaxElements) return R::ValeurInvalide;
            r.DossiersCategoriesF.assign(static_cast<size_t>(dernier) + 1, std::string());
            r.DossiersCategoriesM.assign(static_cast<size_t>(dernier) + 1, std::string());
            return R::Faite;
        }
        case kDossiersCategories:
        case kDossiersCategoriesM:
        case kDossiersCategoriesF: {
            // The key without a suffix sets both flags; the M and F keys each set one.
            const bool m = champ != kDossiersCategoriesF;
            const bool f = champ != kDossiersCategoriesM;
            // A negative index becomes a huge size_t here and so fails the bounds test below. Both
            // lists are tested before either is written, so a refused line leaves neither half
            // changed.
            const size_t i = static_cast<size_t>(a.IndiceListe);
            if ((m && i >= r.DossiersCategoriesM.size()) || (f && i >= r.DossiersCategoriesF.size())) {
                return R::HorsLimites;
            }
            if (m) r.DossiersCategoriesM[i] = *texte;
            if (f) r.DossiersCategoriesF[i] = *texte;
            // A folder given from the program folder is added to the appearance catalogue, dot kept.
            if (Absolu(*texte)) Dossiers_Images(true).Ajouter_Dossier(*texte);
            return R::Faite;
        }
        case kCheminApparenceJeuParamRaces:
        case kCheminApparenceM:
        case kCheminApparenceF: {
            const bool absolu = Absolu(*texte);
            // "./Races" is kept as "/Races" with CheminAbsolu true, while "Races" is kept whole
            // with the flag false.
            const std::string dossier = absolu ? texte->substr(1) : *texte;
            // Each test excludes only the key of the other gender, so CheminApparence without a
            // suffix writes both paths.
            if (champ != kCheminApparenceF) r.CheminApparenceM = dossier;
            if (champ != kCheminApparenceM) r.CheminApparenceF = dossier;
            // The last of the three keys decides for the whole race.
            r.CheminAbsolu = absolu;
            // This catalogue receives the path without its dot, unlike the one used for the
            // category folders.
            if (absolu) Dossiers_Images(false).Ajouter_Dossier(dossier);
            return R::Faite;
        }
        case kCoefCompSpeciale: return liste(r.CoefCompSpeciales);
        case kCoefCompRessource: return liste(r.CoefCompRessources);
        case kCoefCompService: return liste(r.CoefCompServices);
        case kCoefCompObjet: return liste(r.CoefCompObjets);
        case kResistance: return liste(r.Resistances);
        case kRessource: return liste(r.Ressources);
        case kNombreObjets:
            // The count is stored even when it is below 1; only the re-creation of the list
            // depends on it.
            r.NombreObjets = ostra::VersChamp<int16_t>(a.Valeur);
            Recreer(r.Objet, r.NombreObjets);
            return R::Faite;
        case kObjet: {
            const int16_t objet = ostra::VersChamp<int16_t>(a.Valeur);
            // ObjetRace keeps every accepted assignment in reading order, while Objet keeps one
            // value per position. Position 1 given 5 and then 7 leaves 7 alone in Objet but 5 and
            // 7 in ObjetRace. The test must stay first, so that a refused line adds nothing.
            if (!ostra::EcrireElement(r.Objet, a.IndiceListe, objet)) return R::HorsLimites;
            r.ObjetRace.push_back(objet);
            return R::Faite;
        }
        case kNombreEquipement:
            r.NombreEquipement = ostra::VersChamp<int16_t>(a.Valeur);
            Recreer(r.Equipement, r.NombreEquipement);
            return R::Faite;
        case kEquipement: return liste(r.Equipement);
        case kStatut: {
            // The file counts statuses from 1 and the list keeps them from 0: 3 is stored as 2. A
            // 0 names no status and empties what was gathered so far.
            const double n = std::get<double>(a.Valeur);
            if (n != 0.0) {
                r.Statuts.push_back(n - 1.0);
            } else {
                ModMain::Vider_Collection(r.Statuts);
            }
            return R::Faite;
        }
        default: break;
    }
    return R::CleInconnue;
}

// Appends one object to a race, or to the common list when race is -1. It returns false, with
// nothing changed, for an unknown race or a count that cannot grow.
bool ClsJeuParam::Race_Ajouter_Objet(int32_t race, int16_t objet) {
    int16_t* nombre = &nombreObjetsCommuns_;
    std::vector<int16_t>* liste = &objetsCommuns_;
    if (race != -1) {
        if (race < 0 || static_cast<size_t>(race) >= races_.size()) return false;
        nombre = &races_[static_cast<size_t>(race)].NombreObjets;
        liste = &races_[static_cast<size_t>(race)].Objet;
    }
    // A negative count can come from the file, as the count key stores it unchanged; cast to
    // size_t it would ask for an enormous list.
    if (*nombre < 0 || *nombre >= ostra::NombreMaxElements) return false;
    ++*nombre;
    // The list follows the count, not its own size. With a count of 0 and four elements left over,
    // the count becomes 1, the list is cut to one element and that element is the new object.
    liste->resize(static_cast<size_t>(*nombre), 0);
    liste->back() = objet;
    return true;
}

// Works like Race_Ajouter_Objet, except that there is no common equipment: -1 is refused like
// other unknown races.
bool ClsJeuParam::Race_Ajouter_Equipement(int32_t race, int16_t objet) {
    if (race < 0 || static_cast<size_t>(race) >= races_.size()) return false;
    TypeRace& r = races_[static_cast<size_t>(race)];
    if (r.NombreEquipement < 0 || r.NombreEquipement >= ostra::NombreMaxElements) return false;
    ++r.NombreEquipement;
    r.Equipement.resize(static_cast<size_t>(r.NombreEquipement), 0);
    r.Equipement.back() = objet;
    return true;
}

// A resistance header that adds resistances gives every race one more value per new resistance, 0.
void ClsJeuParam::Races_Agrandir_Resistances(int32_t nombre) {
    for (auto& r : races_) ostra::AgrandirListe(r.Resistances, nombre);
}

// A resource added by a mod after the races: every race's per-resource lists grow with 0 for it.
void ClsJeuParam::Races_Agrandir_Ressources(int32_t nombre) {
    for (auto& r : races_) {
        // Both lists are indexed by resource number, so they have to grow together.
        ostra::AgrandirListe(r.CoefCompRessources, nombre);
        ostra::AgrandirListe(r.Ressources, nombre);
    }
}

// ---- Queries

#define OSTRA_DEF_GETTER_RACE_Direct(c, t)                 \
    t ClsJeuParam::Race_##c(int16_t Index) const {         \
        const auto* r = ostra::LigneTable(races_, Index);  \
        return r ? r->c : t{};                             \
    }
// Expands to nothing: a field marked Aucun gets no generated getter.
#define OSTRA_DEF_GETTER_RACE_Aucun(c, t)
// The last column of the row, g, is pasted onto the macro name and so chooses between Direct and
// Aucun.
#define OSTRA_DEF_GETTER_RACE(c, k, t, conv, suf, rel, tab, g) OSTRA_DEF_GETTER_RACE_##g(c, t)
OSTRA_CHAMPS_RACE(OSTRA_DEF_GETTER_RACE)
#undef OSTRA_DEF_GETTER_RACE
#undef OSTRA_DEF_GETTER_RACE_Direct
#undef OSTRA_DEF_GETTER_RACE_Aucun

bool ClsJeuParam::Race_CheminAbsolu(int16_t Index) const {
    const auto* r = ostra::LigneTable(races_, Index);
    return r && r->CheminAbsolu;
}

// Gives the leading number read from the file, which is not necessarily the size of the folder
// lists.
int16_t ClsJeuParam::Race_DefinirNombreCategoriesApparences(int16_t Index) const {
    const auto* r = ostra::LigneTable(races_, Index);
    return r ? r->DefinirNombreCategoriesApparences : int16_t{0};
}

// Builds a getter for one element of a race's list. An unknown race yields the zero of the type;
// the position inside the list is left to ElementListe. TypeIndex is a parameter because some
// queries take int16_t indexes and others int32_t.
#define OSTRA_DEF_LISTE_RACE(requete, liste, type, TypeIndex, argument)             \
    type ClsJeuParam::Race_##requete(TypeIndex Index, TypeIndex argument) const {    \
        const auto* r = ostra::LigneTable(races_, Index);                            \
        return r ? ostra::ElementListe(r->liste, argument) : type{};                 \
    }
OSTRA_DEF_LISTE_RACE(CoefCompSpeciales, CoefCompSpeciales, float, int16_t, Competence)
OSTRA_DEF_LISTE_RACE(CoefCompRessources, CoefCompRessources, float, int16_t, Competence)
OSTRA_DEF_LISTE_RACE(CoefCompServices, CoefCompServices, float, int16_t, Competence)
OSTRA_DEF_LISTE_RACE(CoefCompObjets, CoefCompObjets, float, int16_t, Competence)
OSTRA_DEF_LISTE_RACE(Ressources, Ressources, double, int32_t, IndiceRessource)
OSTRA_DEF_LISTE_RACE(Resistances, Resistances, float, int32_t, IndiceResistance)
OSTRA_DEF_LISTE_RACE(Objet, Objet, int16_t, int32_t, Objet)
OSTRA_DEF_LISTE_RACE(Equipement, Equipement, int16_t, int32_t, Objet)
#undef OSTRA_DEF_LISTE_RACE

double ClsJeuParam::Race_Argent(int32_t Index) const {
    const auto* r = ostra::LigneTable(races_, Index);
    return r ? r->Argent : 0.0;
}

// Returns the stored count, not the size of Objet; the two differ after a count below 1.
int16_t ClsJeuParam::Race_NombreObjets(int32_t Index) const {
    const auto* r = ostra::LigneTable(races_, Index);
    return r ? r->NombreObjets : int16_t{0};
}

int16_t ClsJeuParam::Race_NombreEquipement(int32_t Index) const {
    const auto* r = ostra::LigneTable(races_, Index);
    return r ? r->NombreEquipement : int16_t{0};
}

int16_t ClsJeuParam::Race_NombreObjetsRace(int32_t Index) const {
    const auto* r = ostra::LigneTable(races_, Index);
    // ObjetRace grows with each object line accepted and has no limit of its own, so its size is
    // brought into the int16_t range before being returned.
    return r ? ostra::Borner16(static_cast<int64_t>(r->ObjetRace.size())) : int16_t{0};
}

// Unlike Race_Objet, which passes its position on unchanged, this query counts from 1: Objet 1
// reads element 0.
int16_t ClsJeuParam::Race_ObjetRace(int32_t Index, int32_t Objet) const {
    const auto* r = ostra::LigneTable(races_, Index);
    // Counted from 1; any Objet below 1 is outside the list (the subtraction must not overflow).
    const int32_t position = Objet >= 1 ? Objet - 1 : -1;
    return r ? ostra::ElementListe(r->ObjetRace, position) : int16_t{0};
}

std::string ClsJeuParam::Race_Nom(int16_t Index, bool Feminin, bool Pluriel) const {
    if (Index < 0) return std::string();
    const auto* r = ostra::LigneTable(races_, Index);
    if (!r) return std::string();
    if (Feminin) return Pluriel ? r->NomFPluriel : r->NomF;
    return Pluriel ? r->NomMPluriel : r->NomM;
}

// An unknown race restricts neither sex, since the null record gives false.
bool ClsJeuParam::Race_RestrictionSexe(int16_t Index, bool Feminin) const {
    const auto* r = ostra::LigneTable(races_, Index);
    return r && (Feminin ? r->RestrictionFeminin : r->RestrictionMaculin);
}

// The leading dot is already gone from this path, so a caller needs Race_CheminAbsolu to know
// which folder it starts from.
std::string ClsJeuParam::Race_CheminApparence(int16_t Index, bool Feminin) const {
    const auto* r = ostra::LigneTable(races_, Index);
    return r ? (Feminin ? r->CheminApparenceF : r->CheminApparenceM) : std::string();
}

std::string ClsJeuParam::Race_DefinirDossiersCategories(int16_t Index, int16_t Categorie, bool Feminin) const {
    const auto* r = ostra::LigneTable(races_, Index);
    if (!r) return std::string();
    // Category folders are returned as they were written, leading dot included.
    return ostra::ElementListe(Feminin ? r->DossiersCategoriesF : r->DossiersCategoriesM, Categorie);
}

// Compares the masculine singular name exactly, case included, and returns the first match. The
// answer 0 means either race 0 or no match, so a caller that must tell them apart has to compare
// the name again.
int16_t ClsJeuParam::Race_Indice(std::string_view Nom) const {
    // Bounded by both the table and the public count, so a NombreRaces larger than the table
    // cannot lead the loop past its end.
    const size_t n = std::min(races_.size(), TailleListe(NombreRaces));
    for (size_t i = 0; i < n; ++i) {
        if (races_[i].NomM == Nom) return static_cast<int16_t>(i);
    }
    return 0;
}

int16_t ClsJeuParam::Bestiaire_Ordre_Alpha(int16_t Index) const { return ostra::ElementListe(bestiaireOrdreAlpha_, Index); }

int16_t ClsJeuParam::Bestiaire_NombreOrdreAlpha() const {
    return ostra::Borner16(static_cast<int64_t>(bestiaireOrdreAlpha_.size()));
}

int16_t ClsJeuParam::Race_NombreStatuts(int32_t Index) const {
    const auto* r = ostra::LigneTable(races_, Index);
    return r ? ostra::Borner16(static_cast<int64_t>(r->Statuts.size())) : int16_t{0};
}

// Returns the status as stored, one less than the number in the file: a line giving 3 reads back
// as 2.
double ClsJeuParam::Race_Statut(int32_t Index, int32_t Position) const {
    const auto* r = ostra::LigneTable(races_, Index);
    return r ? ostra::ElementListe(r->Statuts, Position) : 0.0;
}

// Reads the list shared by all races, the one Race_Ajouter_Objet extends when its race is -1.
int16_t ClsJeuParam::ObjetsCommuns_Objet(int32_t Position) const { return ostra::ElementListe(objetsCommuns_, Position); }
