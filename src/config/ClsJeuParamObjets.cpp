// Object-type table: keys, records and getters.
#include <cassert>
#include <limits>
#include <stdexcept>

#include "config/ClsJeuParam.h"
#include "config/LigneTable.h"
#include "config/ValeursDonnees.h"

using ostra::Affectation;
using ostra::Cle;
using ostra::CleListe;
using ostra::ConversionCle;
using ostra::DescripteurCle;
using ostra::ExistenceReference;
using ostra::FormeRelative;
using ostra::ResultatAffectation;
using ostra::SuffixeCle;
using ostra::TableDonnees;
using ostra::TailleListe;

namespace {

// Fields of the simple keys, then the keys written by hand.
enum ChampObjet : int32_t {
// Generated numbers run from 0 in the order of OSTRA_CHAMPS_OBJET, the hand-written keys start at
// 1000 and the facing keys at 2000. The ranges must stay apart: a generated number reaching 1000
// would give the switch of Affecter_Objets two equal cases, which does not compile.
#define OSTRA_ENUM_OBJET(c, k, t, conv, suf, rel, tab, g) kObjet_##c,
    OSTRA_CHAMPS_OBJET(OSTRA_ENUM_OBJET)
#undef OSTRA_ENUM_OBJET
    kNomEffet = 1000,
    kNomEffetM,
    kNomEffetF,
    kFichierApparence,
    kFichierApparenceM,
    kFichierApparenceF,
    kPrixRessources,
    kBonusCompetencesSpeciales,
    kBonusCompetencesRessources,
    kBonusCompetencesServices,
    kBonusCompetencesObjets,
    kBonusResistance,
    kGainRessource,
    kFabricationBatiment,
    kEquipementRace,
    kTresorRace,
    kCheminApparence,
    // Facing e (1 to 4) of the appearance offsets and foreground flags: base + e.
    kDecalageX = 2000,
    // Bases lie ten apart so that base + 1 to base + 4 never overlap: 2001 to 2004, 2011 to 2014
    // and 2021 to 2024.
    kDecalageY = 2010,
    kAvantPlan = 2020,
};

// Builds the key of a reference whose assignment changes a race rather than a field of the object,
// used for EquipementRace and TresorRace.
DescripteurCle ReferenceRace(std::string nom, int32_t champ) {
    DescripteurCle d = ostra::CleReference(std::move(nom), champ, TableDonnees::Races, FormeRelative::Table);
    // The race is addressed at once: it must exist, or be none.
    d.Existence = ExistenceReference::ExistantOuAucun;
    return d;
}

// The number of a relative reference, 16-bit as the fields that keep it.
int16_t Numero(const Affectation& a) { return ostra::VersChamp<int16_t>(a.Valeur); }

}  // namespace

// May be called after Cles_Objets has built its list: the conditions there look into
// reglagesObjets_ each time they are asked and keep no copy.
void ClsJeuParam::Definir_ReglagesObjets(ReglagesObjets reglages) { reglagesObjets_ = std::move(reglages); }

// Only the addresses are kept and nothing is ever freed here, so both catalogues must outlive
// their use through Dossiers_Images. A null pointer is accepted now and refused at the first use.
void ClsJeuParam::Definir_DossiersImages(ostra::DossiersImages* persos, ostra::DossiersImages* apparences) {
    dossiersPersos_ = persos;
    dossiersApparences_ = apparences;
}

// Calls one of the functions held by reglagesObjets_. An unset function is an error of the
// program, not of the data, so it throws with the setting's name instead of passing for false; nom
// serves only that message.
bool ClsJeuParam::Reglage_Objets(const std::function<bool()>& reglage, const char* nom) const {
    if (!reglage) {
        throw std::logic_error(std::string("ClsJeuParam: the game setting ") + nom +
                               " must be given (Definir_ReglagesObjets) before the object table is read");
    }
    return reglage();
}

// Although const, this hands out a catalogue that can be modified, because the member is a pointer
// and const does not reach what it points to. Affecter_Objets relies on this to add picture
// folders.
ostra::DossiersImages& ClsJeuParam::Dossiers_Images(bool apparences) const {
    ostra::DossiersImages* d = apparences ? dossiersApparences_ : dossiersPersos_;
    if (!d) {
        throw std::logic_error(std::string("ClsJeuParam: the ") +
                               (apparences ? "appearance" : "character-sheet") +
                               " catalogue must be given (Definir_DossiersImages) before the rules data are read");
    }
    return *d;
}

// ---- Reading

bool ClsJeuParam::Agrandir_Objets(int32_t nouveauNombre) {
    // Asked before anything changes, so a refusal leaves the table and its count as they were.
    if (!ostra::AgrandissementPermis(objets_.size(), nouveauNombre)) return false;
    const size_t ancien = objets_.size();
    objets_.resize(static_cast<size_t>(nouveauNombre));
    // Nombre answers from this count while the row checks use objets_.size(), so the two must
    // change together.
    NombreObjets = static_cast<int16_t>(nouveauNombre);
    // Every new object gets its lists, so that no list read can fail; only the object the header
    // named gets the defaults (the objects skipped over stay blank).
    for (size_t i = ancien; i < objets_.size(); ++i) {
        TypeObjet& n = objets_[i];
        // List lengths come from the counts as they stand now. Resources and resistances that
        // arrive later are caught up by Objets_Agrandir_Ressources and
        // Objets_Agrandir_Resistances.
        n.PrixRessources.assign(TailleListe(NombreRessources), 0);
        n.BonusCompetencesSpeciales.assign(TailleListe(NombreCompetencesSpeciales), 0);
        n.BonusCompetencesRessources.assign(TailleListe(NombreRessources), 0);
        // Service 1 (none) has no skill: service s fills element s - 2.
        n.BonusCompetencesServices.assign(TailleListe(NombreServices - 1), 0);
        n.BonusCompetencesObjets.assign(TailleListe(NombreCompetencesObjets), 0);
        n.BonusResistance.assign(TailleListe(NombreResistances), 0.0f);
        n.GainRessource.assign(TailleListe(NombreRessources), 0.0f);
    }
    // The last row is the one the header named. Growing from 10 to 13 objects gives lists to rows
    // 10, 11 and 12, but the values below to row 12 only.
    TypeObjet& o = objets_.back();
    o.CoefXPFabrication = 1.0f;
    // Rows are numbered from 0, so -1 cannot be mistaken for one, whereas a field left at 0 could
    // name the first row.
    o.Invocation = -1;
    o.CreerObjet = -1;
    o.CreerObjetAllie = -1;
    o.CreerObjetEnnemi = -1;
    o.AttaqueCauseEffet = -1;
    o.AttaqueResistance = -1;
    return true;
}

// Builds the list on the first call and keeps it in clesObjets_; later calls find it filled and
// return the same descriptors. The cache belongs to this object and is not a shared static,
// because two of the conditions capture this.
std::span<const DescripteurCle> ClsJeuParam::Cles_Objets() const {
    if (!clesObjets_.v.empty()) return clesObjets_.v;
    auto& c = clesObjets_.v;
// Each row of OSTRA_CHAMPS_OBJET becomes one descriptor numbered kObjet_ plus the field name. The
// same list also generates the enumerators, the cases of Affecter_Objets and the simple getters,
// so a field added there reaches all of them.
#define OSTRA_CLE_OBJET(champ, k, t, conv, suf, rel, tab, g) \
    c.push_back(OSTRA_CLE_PERSO(k, kObjet_##champ, conv, suf, rel, tab));
    OSTRA_CHAMPS_OBJET(OSTRA_CLE_OBJET)
#undef OSTRA_CLE_OBJET
    for (auto& d : c) {
        // Two generated keys depend on a game setting. The lambda reads it whenever Active is
        // called, not while the list is being built, so a setting given in between still counts;
        // one still missing at that moment throws.
        if (d.Champ == kObjet_LanceProjectile) {
            d.Active = [this] { return Reglage_Objets(reglagesObjets_.AfficherProjectiles, "AfficherProjectiles"); };
        } else if (d.Champ == kObjet_DureeRecharge) {
            d.Active = [this] {
                return Reglage_Objets(reglagesObjets_.TempsRechargementObjets, "Regle_TempsRechargement_Objets");
            };
        }
    }
    // Carries the number of the table field PrixTalents, so the generated case stores it and no
    // case of its own is needed.
    c.push_back(Cle("PrixTalent", ConversionCle::Nombre, kObjet_PrixTalents));
    c.push_back(Cle("NomEffet", ConversionCle::Texte, kNomEffet, SuffixeCle::Accepte));
    c.push_back(Cle("NomEffetM", ConversionCle::Texte, kNomEffetM, SuffixeCle::Accepte));
    c.push_back(Cle("NomEffetF", ConversionCle::Texte, kNomEffetF, SuffixeCle::Accepte));
    c.push_back(Cle("FichierApparence", ConversionCle::Texte, kFichierApparence));
    c.push_back(Cle("FichierApparenceM", ConversionCle::Texte, kFichierApparenceM));
    c.push_back(Cle("FichierApparenceF", ConversionCle::Texte, kFichierApparenceF));
    c.push_back(CleListe(Cle("PrixRessources", ConversionCle::Nombre, kPrixRessources)));
    c.push_back(CleListe(Cle("BonusCompetencesSpeciales", ConversionCle::Nombre, kBonusCompetencesSpeciales)));
    c.push_back(CleListe(Cle("BonusCompetencesRessources", ConversionCle::Nombre, kBonusCompetencesRessources)));
    // The 2 is the number of the first element and goes with the list length of NombreServices -
    // 1. With 5 services the list has 4 elements: service 2 fills element 0 and service 5 fills
    // element 3. Changing one without the other shifts every bonus.
    c.push_back(CleListe(Cle("BonusCompetencesServices", ConversionCle::Nombre, kBonusCompetencesServices), 2));
    c.push_back(CleListe(Cle("BonusCompetencesObjets", ConversionCle::Nombre, kBonusCompetencesObjets)));
    c.push_back(CleListe(Cle("BonusResistance", ConversionCle::Nombre, kBonusResistance)));
    c.push_back(CleListe(Cle("GainRessource", ConversionCle::Nombre, kGainRessource)));
    // The position of a letter gives its facing: H is 1, D is 2, B is 3 and G is 4.
    // ApparenceDecalageXB is therefore numbered 2000 + 3 = 2003 and ends in element 3 of
    // ApparenceDecalageX.
    const char* const facettes = "HDBG";
    for (int32_t e = 1; e <= 4; ++e) {
        const std::string f(1, facettes[e - 1]);
        c.push_back(Cle("ApparenceDecalageX" + f, ConversionCle::Nombre, kDecalageX + e));
        c.push_back(Cle("ApparenceDecalageY" + f, ConversionCle::Nombre, kDecalageY + e));
        // Any inversion has to happen during conversion, since Affecter_Objets stores the bool
        // exactly as it receives it.
        c.push_back(Cle("ApparenceAvantPlan" + f, ConversionCle::DrapeauInverse, kAvantPlan + e));
    }
    c.push_back(Cle("FabricationBatiment", ConversionCle::Identifiant, kFabricationBatiment));
    c.push_back(ReferenceRace("EquipementRace", kEquipementRace));
    c.push_back(ReferenceRace("TresorRace", kTresorRace));
    c.push_back(Cle("CheminApparence", ConversionCle::Texte, kCheminApparence));
    return clesObjets_.v;
}

// Stores one converted value in a row that Agrandir_Objets has already made. The row check comes
// before the field is looked at, so even keys that write nothing in the object, such as
// CheminApparence, are refused for a row that does not exist.
ResultatAffectation ClsJeuParam::Affecter_Objets(const Affectation& a) {
    if (a.Element < 0 || static_cast<size_t>(a.Element) >= objets_.size()) return ResultatAffectation::HorsLimites;
    TypeObjet& o = objets_[static_cast<size_t>(a.Element)];
    const int16_t objet = static_cast<int16_t>(a.Element);
    // T is taken from the list handed in, so one lambda converts for every list whatever its
    // element type. An index that EcrireElement refuses becomes HorsLimites and is reported, not
    // dropped.
    auto liste = [&](auto& l) {
        using T = typename std::decay_t<decltype(l)>::value_type;
        return ostra::EcrireElement(l, a.IndiceListe, ostra::VersChamp<T>(a.Valeur)) ? ResultatAffectation::Faite
                                                                                      : ResultatAffectation::HorsLimites;
    };
    switch (a.Cle.Champ) {
#define OSTRA_AFFECTER_OBJET(champ, k, t, conv, suf, rel, tab, g) \
    case kObjet_##champ:                                       \
        o.champ = ostra::VersChamp<t>(a.Valeur);               \
        return ResultatAffectation::Faite;
        OSTRA_CHAMPS_OBJET(OSTRA_AFFECTER_OBJET)
#undef OSTRA_AFFECTER_OBJET
        case kNomEffet:
            // The key without a gender letter writes both names, and the M and F keys write one
            // each. The last assignment wins: NomEffetF must follow NomEffet to differ from it,
            // and the other way round it is overwritten. The FichierApparence keys work alike.
            o.NomEffetM = o.NomEffetF = std::get<std::string>(a.Valeur);
            return ResultatAffectation::Faite;
        case kNomEffetM: o.NomEffetM = std::get<std::string>(a.Valeur); return ResultatAffectation::Faite;
        case kNomEffetF: o.NomEffetF = std::get<std::string>(a.Valeur); return ResultatAffectation::Faite;
        case kFichierApparence:
            o.FichierApparenceM = o.FichierApparenceF = std::get<std::string>(a.Valeur);
            return ResultatAffectation::Faite;
        case kFichierApparenceM: o.FichierApparenceM = std::get<std::string>(a.Valeur); return ResultatAffectation::Faite;
        case kFichierApparenceF: o.FichierApparenceF = std::get<std::string>(a.Valeur); return ResultatAffectation::Faite;
        case kPrixRessources: return liste(o.PrixRessources);
        case kBonusCompetencesSpeciales: return liste(o.BonusCompetencesSpeciales);
        case kBonusCompetencesRessources: return liste(o.BonusCompetencesRessources);
        case kBonusCompetencesServices: return liste(o.BonusCompetencesServices);
        case kBonusCompetencesObjets: return liste(o.BonusCompetencesObjets);
        case kBonusResistance: return liste(o.BonusResistance);
        case kGainRessource: return liste(o.GainRessource);
        case kFabricationBatiment: {
            // An empty identifier names the first building type, which may not exist yet.
            const int32_t batiment = std::get<int32_t>(a.Valeur);
            // Building types must already be in batiments_ when this key is read. With 3 of them,
            // numbers 0 to 2 pass and 3 is refused before any link is made.
            if (batiment < 0 || static_cast<size_t>(batiment) >= batiments_.size()) return ResultatAffectation::ValeurInvalide;
            Ajouter_Objet_Fabrique(batiment, objet);
            return ResultatAffectation::Faite;
        }
        case kEquipementRace: {
            // Read as a 16-bit number and then widened, so that the sign test below still sees a
            // negative value.
            const int32_t race = Numero(a);
            // 0 names no race: nothing to equip.
            if (race < 0) return ResultatAffectation::Faite;
            return Race_Ajouter_Equipement(race, objet) ? ResultatAffectation::Faite
                                                        : ResultatAffectation::ValeurInvalide;
        }
        case kTresorRace:
            // The number goes on as it is, with no early way out for "none" as in the case above;
            // the answer of Race_Ajouter_Objet alone decides the result.
            return Race_Ajouter_Objet(Numero(a), objet) ? ResultatAffectation::Faite
                                                        : ResultatAffectation::ValeurInvalide;
        case kCheminApparence:
            // Adds to the shared appearance catalogue and leaves the object untouched. It throws
            // if Definir_DossiersImages has not supplied that catalogue.
            Dossiers_Images(true).Ajouter_Dossier(std::get<std::string>(a.Valeur));
            return ResultatAffectation::Faite;
        default: break;
    }
    const int32_t champ = a.Cle.Champ;
    // Facing numbers are computed, so they are tested as ranges after the switch. The base itself
    // is excluded because facing 0 has no key. For example, 2012 fails the first test, passes the
    // second and sets element 2 of ApparenceDecalageY, while 2000 ends as an unknown key.
    if (champ > kDecalageX && champ <= kDecalageX + 4) {
        o.ApparenceDecalageX[static_cast<size_t>(champ - kDecalageX)] = ostra::VersChamp<int16_t>(a.Valeur);
    } else if (champ > kDecalageY && champ <= kDecalageY + 4) {
        o.ApparenceDecalageY[static_cast<size_t>(champ - kDecalageY)] = ostra::VersChamp<int16_t>(a.Valeur);
    } else if (champ > kAvantPlan && champ <= kAvantPlan + 4) {
        o.ApparenceAvantPlan[static_cast<size_t>(champ - kAvantPlan)] = std::get<bool>(a.Valeur);
    } else {
        return ResultatAffectation::CleInconnue;
    }
    return ResultatAffectation::Faite;
}

// A resistance header that adds resistances gives every object one more bonus per new resistance, 0.
void ClsJeuParam::Objets_Agrandir_Resistances(int32_t nombre) {
    // Here nombre is the new length of each list, not the number of elements to add;
    // Agrandir_Resistances passes the count it has just updated.
    for (auto& o : objets_) ostra::AgrandirListe(o.BonusResistance, nombre);
}

// A resource added by a mod after the objects: every object's per-resource lists grow with 0 for it.
void ClsJeuParam::Objets_Agrandir_Ressources(int32_t nombre) {
    // These are the three lists that Agrandir_Objets sizes by NombreRessources. A new per-resource
    // list has to be added in both places, or it stays short for objects read before the resource.
    for (auto& o : objets_) {
        ostra::AgrandirListe(o.PrixRessources, nombre);
        ostra::AgrandirListe(o.BonusCompetencesRessources, nombre);
        ostra::AgrandirListe(o.GainRessource, nombre);
    }
}

// ---- Queries

#define OSTRA_DEF_GETTER_OBJET_Direct(c, t)                           \
    t ClsJeuParam::Objet_##c(int16_t Index) const {                   \
        const auto* o = ostra::LigneTable(objets_, Index);            \
        return o ? o->c : t{};                                        \
    }
// Widens a smaller field to 32 bits. The braces forbid narrowing, so choosing this form for a
// field that might not fit fails to compile.
#define OSTRA_DEF_GETTER_OBJET_Entier32(c, t)                         \
    int32_t ClsJeuParam::Objet_##c(int16_t Index) const {             \
        const auto* o = ostra::LigneTable(objets_, Index);            \
        return o ? int32_t{o->c} : 0;                                 \
    }
// Gives -1 for a set flag and 0 for a clear one or a missing row, so callers must test for
// non-zero and not for 1.
#define OSTRA_DEF_GETTER_OBJET_Drapeau32(c, t)                        \
    int32_t ClsJeuParam::Objet_##c(int16_t Index) const {             \
        const auto* o = ostra::LigneTable(objets_, Index);            \
        return o && o->c ? -1 : 0;                                    \
    }
// Expands to nothing, for a field that gets no generated getter.
#define OSTRA_DEF_GETTER_OBJET_Aucun(c, t)
// The last column of the field list is pasted onto the macro name and so selects one of the four
// forms above.
#define OSTRA_DEF_GETTER_OBJET(c, k, t, conv, suf, rel, tab, g) OSTRA_DEF_GETTER_OBJET_##g(c, t)
OSTRA_CHAMPS_OBJET(OSTRA_DEF_GETTER_OBJET)
#undef OSTRA_DEF_GETTER_OBJET
#undef OSTRA_DEF_GETTER_OBJET_Direct
#undef OSTRA_DEF_GETTER_OBJET_Entier32
#undef OSTRA_DEF_GETTER_OBJET_Drapeau32
#undef OSTRA_DEF_GETTER_OBJET_Aucun

bool ClsJeuParam::Objet_Unique(int16_t Index) const {
    // -1 is an ordinary question here and is answered before LigneTable, which treats an index
    // without a row as an error.
    if (Index == -1) return false;
    const auto* o = ostra::LigneTable(objets_, Index);
    return o && o->Unique;
}

// The list index is passed on without any shift. For BonusCompetencesServices it is thus the
// element and not the service number, the 2 having been taken off on the key side.
#define OSTRA_DEF_LISTE_OBJET(nom, type, argument)                            \
    type ClsJeuParam::Objet_##nom(int16_t Index, int16_t argument) const {    \
        const auto* o = ostra::LigneTable(objets_, Index);                    \
        return o ? ostra::ElementListe(o->nom, argument) : type{};            \
    }
OSTRA_DEF_LISTE_OBJET(PrixRessources, int16_t, Ressource)
OSTRA_DEF_LISTE_OBJET(BonusCompetencesSpeciales, int16_t, Ressource)
OSTRA_DEF_LISTE_OBJET(BonusCompetencesRessources, int16_t, Ressource)
OSTRA_DEF_LISTE_OBJET(BonusCompetencesServices, int16_t, Ressource)
OSTRA_DEF_LISTE_OBJET(BonusCompetencesObjets, int16_t, Ressource)
OSTRA_DEF_LISTE_OBJET(BonusResistance, float, IndiceResistance)
OSTRA_DEF_LISTE_OBJET(GainRessource, float, Ressource)
#undef OSTRA_DEF_LISTE_OBJET

namespace {
// Element 0 has no key that sets it, so it keeps its starting value, yet 0 is accepted as a
// facing.
template <class T>
T Facette(const std::array<T, 5>& a, int16_t Direction) {
    // Computed outside the assertion so that the test still protects the array when NDEBUG removes
    // the assert; a bad facing then gives a blank value.
    const bool dedans = Direction >= 0 && Direction < 5;
    assert(dedans && "facing outside 0 to 4");
    return dedans ? a[static_cast<size_t>(Direction)] : T{};
}
}  // namespace

int16_t ClsJeuParam::Objet_ApparenceDecalageX(int16_t Index, int16_t Direction) const {
    const auto* o = ostra::LigneTable(objets_, Index);
    return o ? Facette(o->ApparenceDecalageX, Direction) : int16_t{0};
}

int16_t ClsJeuParam::Objet_ApparenceDecalageY(int16_t Index, int16_t Direction) const {
    const auto* o = ostra::LigneTable(objets_, Index);
    return o ? Facette(o->ApparenceDecalageY, Direction) : int16_t{0};
}

bool ClsJeuParam::Objet_ApparenceAvantPlan(int16_t Index, int16_t Direction) const {
    const auto* o = ostra::LigneTable(objets_, Index);
    return o ? Facette(o->ApparenceAvantPlan, Direction) : false;
}

// Returns a copy, so the text stays valid if the table grows later.
std::string ClsJeuParam::Objet_NomEffet(int16_t Index, bool Feminin) const {
    const auto* o = ostra::LigneTable(objets_, Index);
    return o ? (Feminin ? o->NomEffetF : o->NomEffetM) : std::string();
}

std::string ClsJeuParam::Objet_FichierApparence(int16_t Index, bool Feminin) const {
    const auto* o = ostra::LigneTable(objets_, Index);
    return o ? (Feminin ? o->FichierApparenceF : o->FichierApparenceM) : std::string();
}

int16_t ClsJeuParam::Objet_NumeroApparence(int16_t Index, bool Feminin) const {
    const auto* o = ostra::LigneTable(objets_, Index);
    return o ? (Feminin ? o->NumeroApparenceF : o->NumeroApparenceM) : int16_t{0};
}

// The only write to an object outside the reading methods above; it sets the number for one gender
// and leaves the other alone.
void ClsJeuParam::Objet_NumeroApparence(int16_t Index, bool Feminin, int16_t Valeur) {
    // Serves as the range check: once a row is found, Index is neither negative nor too large for
    // the direct access below.
    if (!ostra::LigneTable(objets_, Index)) return;
    auto& o = objets_[static_cast<size_t>(Index)];
    (Feminin ? o.NumeroApparenceF : o.NumeroApparenceM) = Valeur;
}

bool ClsJeuParam::Objet_ChangerApparence(int16_t Index) const {
    // Asked for every object at each bonus refresh: the name is looked at where it lies, not copied.
    const auto* o = ostra::LigneTable(objets_, Index);
    // Looks at the M name alone, which the keys FichierApparence and FichierApparenceM both set.
    return o && !o->FichierApparenceM.empty();
}
