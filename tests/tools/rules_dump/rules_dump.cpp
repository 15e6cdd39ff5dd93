// Loads a program folder through the real loading stages of the rules database and prints every table
// and field, one line each, then the global numbers, in the declaration order of the field tables:
//   table[index].field=value          (index counts from 0, as the getters do)
//   table[index].field[k]=value       (lists; k as the list's getter counts it)
//   field=value / field[k]=value      (global numbers, texts and lists of the database)
// Reals are written with EcrireReel, flags as 1/0, texts as they stand.
//
// Usage: rules_dump [--sans-derivation] [program folder]   (default: the built program folder)
// --sans-derivation: when the last stage stops on a start-up fault (std::logic_error, the derivation
// not being available), the tables are dumped as the stages left them instead of failing.
//
// Fields with a generated getter are printed from the field tables themselves, so a field added to a
// table appears here without touching this file. A field without one (getter kind "Aucun") is printed
// by a function of this file named Manuel_<table>_<field>: adding such a field fails to compile until
// its function is written.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Valeurs.h"
#include "config/ClsFicINI.h"
#include "config/ClsJeuParam.h"
#include "config/ClsLangues.h"
#include "config/DossiersImages.h"

namespace {

// ---- Values

std::string Valeur(const std::string& v) { return v; }
// Texts must reach Valeur as std::string: a plain const char* would pick this overload, since
// pointer to bool is a standard conversion and beats the user-defined one to std::string, and the
// dump would show 1 in place of the text.
std::string Valeur(bool v) { return v ? "1" : "0"; }
// float has its own overload so that the number reaches EcrireReel in the type the getter returns,
// without being widened to double on the way.
std::string Valeur(float v) { return ostra::EcrireReel(v); }
std::string Valeur(double v) { return ostra::EcrireReel(v); }
// Takes the integers of every width. A character-sized integer prints as its number (65, not A),
// and an unsigned 64-bit value above the int64_t range would come out negative. bool also
// satisfies the constraint, but the non-template overload wins the tie. An enum does not, and
// fails to compile.
template <class T>
    requires std::is_integral_v<T>
std::string Valeur(T v) {
    return std::to_string(static_cast<int64_t>(v));
}
// A flag a getter answers as a 32-bit integer with every bit set for true.
std::string Drapeau(int32_t v) { return v != 0 ? "1" : "0"; }

// Writes one line per call to a stream it does not own, which must outlive it. Nothing is flushed
// here; main does that once at the end. The templates find Valeur for built-in and std types only
// among the overloads declared above this struct, so a new overload for such a type belongs up
// there.
struct Sortie {
    std::ostream& os;

    // The type of v alone chooses the Valeur overload, so a getter whose return type changes also
    // changes the format of its line. Table and field names are printed as the caller spells them,
    // with no check against the field tables.
    template <class V>
    void Champ(std::string_view table, int32_t i, std::string_view champ, const V& v) {
        os << table << '[' << i << "]." << champ << '=' << Valeur(v) << '\n';
    }
    // For a value the caller has already turned into text, such as the result of Drapeau; it
    // bypasses Valeur.
    void ChampTexte(std::string_view table, int32_t i, std::string_view champ, const std::string& v) {
        os << table << '[' << i << "]." << champ << '=' << v << '\n';
    }
    // k is printed as received. The caller passes the same number to the getter, so lists counted
    // from 0 and lists counted from 1 both keep their own numbering.
    template <class V>
    void Element(std::string_view table, int32_t i, std::string_view champ, int32_t k, const V& v) {
        os << table << '[' << i << "]." << champ << '[' << k << "]=" << Valeur(v) << '\n';
    }
    template <class V>
    void Global(std::string_view champ, const V& v) {
        os << champ << '=' << Valeur(v) << '\n';
    }
    template <class V>
    void GlobalElement(std::string_view champ, int32_t k, const V& v) {
        os << champ << '[' << k << "]=" << Valeur(v) << '\n';
    }
};

// ---- Fields without a generated getter, printed through the hand-written getters

void Manuel_Epoque_EmpereurNomM(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("Epoque", i, "EmpereurNomM", p.Epoque_EmpereurNom(i, false));
}
// One getter serves both name fields: its flag is false for the M field and true for the F field.
// The other M/F pairs below work the same way.
void Manuel_Epoque_EmpereurNomF(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("Epoque", i, "EmpereurNomF", p.Epoque_EmpereurNom(i, true));
}
void Manuel_VitesseEpoque_Coef(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("VitesseEpoque", i, "Coef", p.VitesseEpoque_Coef(i));
}
void Manuel_Ressources_Recoltable(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("Ressources", i, "Recoltable", p.Ressources_Recoltable(i));
}
void Manuel_Batiment_MetierM(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("Batiment", i, "MetierM", p.Batiment_Metier(i, false));
}
void Manuel_Batiment_MetierF(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("Batiment", i, "MetierF", p.Batiment_Metier(i, true));
}
// Prints one line for each row of the resource table, whatever the price, so r can be matched with
// the index of Ressources[r].
void Manuel_Batiment_PrixRessource(Sortie& s, const ClsJeuParam& p, int16_t i) {
    for (int32_t r = 0; r < p.NombreRessources; ++r) s.Element("Batiment", i, "PrixRessource", r, p.Batiment_PrixRessource(i, r));
}
// The list has its own count for each building; a count of 0 prints no line at all. The count is a
// 32-bit number but the getter takes a 16-bit index, hence the cast, which is exact up to 32767.
void Manuel_Batiment_ObjetFabrique(Sortie& s, const ClsJeuParam& p, int16_t i) {
    const int32_t n = p.Batiment_NombreObjetsFabriques(i);
    for (int32_t k = 0; k < n; ++k) {
        s.Element("Batiment", i, "ObjetFabrique", k, p.Batiment_ObjetFabrique(i, static_cast<int16_t>(k)));
    }
}
// This list and the next two share the count Peuples_NombreMonstres and the same index, so
// MonstreIndice[k], MonstreChance[k] and MonstreFichierIA[k] of one row describe the same entry.
void Manuel_Peuples_MonstreIndice(Sortie& s, const ClsJeuParam& p, int16_t i) {
    for (int16_t k = 0; k < p.Peuples_NombreMonstres(i); ++k) s.Element("Peuples", i, "MonstreIndice", k, p.Peuples_MonstreIndice(i, k));
}
void Manuel_Peuples_MonstreChance(Sortie& s, const ClsJeuParam& p, int16_t i) {
    for (int16_t k = 0; k < p.Peuples_NombreMonstres(i); ++k) s.Element("Peuples", i, "MonstreChance", k, p.Peuples_MonstreChance(i, k));
}
void Manuel_Peuples_MonstreFichierIA(Sortie& s, const ClsJeuParam& p, int16_t i) {
    for (int16_t k = 0; k < p.Peuples_NombreMonstres(i); ++k) {
        s.Element("Peuples", i, "MonstreFichierIA", k, p.Peuples_MonstreFichierIA(i, k));
    }
}
void Manuel_Statut_Resistances(Sortie& s, const ClsJeuParam& p, int16_t i) {
    for (int16_t r = 0; r < p.NombreResistances; ++r) s.Element("Statut", i, "Resistances", r, p.Statut_Resistance(i, r));
}
void Manuel_Objet_Unique(Sortie& s, const ClsJeuParam& p, int16_t i) { s.Champ("Objet", i, "Unique", p.Objet_Unique(i)); }
void Manuel_Objet_NumeroApparenceM(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("Objet", i, "NumeroApparenceM", p.Objet_NumeroApparence(i, false));
}
void Manuel_Objet_NumeroApparenceF(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("Objet", i, "NumeroApparenceF", p.Objet_NumeroApparence(i, true));
}
// Race_Nom answers four fields through two flags, the first for F and the second for the plural:
// NomM is (false, false), NomF (true, false), NomMPluriel (false, true) and NomFPluriel (true,
// true).
void Manuel_Race_NomM(Sortie& s, const ClsJeuParam& p, int16_t i) { s.Champ("Race", i, "NomM", p.Race_Nom(i, false, false)); }
void Manuel_Race_NomF(Sortie& s, const ClsJeuParam& p, int16_t i) { s.Champ("Race", i, "NomF", p.Race_Nom(i, true, false)); }
void Manuel_Race_NomMPluriel(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("Race", i, "NomMPluriel", p.Race_Nom(i, false, true));
}
void Manuel_Race_NomFPluriel(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("Race", i, "NomFPluriel", p.Race_Nom(i, true, true));
}
// The macros build the function's name by pasting table and field together, so it must match the
// field table letter for letter. The printed name is a separate string typed by hand: when a field
// is renamed, change both.
void Manuel_Race_RestrictionMaculin(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("Race", i, "RestrictionMaculin", p.Race_RestrictionSexe(i, false));
}
void Manuel_Race_RestrictionFeminin(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("Race", i, "RestrictionFeminin", p.Race_RestrictionSexe(i, true));
}
void Manuel_Race_Argent(Sortie& s, const ClsJeuParam& p, int16_t i) { s.Champ("Race", i, "Argent", p.Race_Argent(i)); }

// ---- Generated field printers
// Settings tables: X(field, key, stored type, conversion, getter kind).
#define DUMP_REGLAGE_Direct(table, c) s.Champ(#table, i, #c, p.table##_##c(i));
// EnTexte and EnReel expand exactly like Direct, because Valeur already formats by return type.
// They exist because the getter kind is pasted into the macro name, so each kind found in a field
// table needs a macro of its own.
#define DUMP_REGLAGE_EnTexte(table, c) s.Champ(#table, i, #c, p.table##_##c(i));
#define DUMP_REGLAGE_EnReel(table, c) s.Champ(#table, i, #c, p.table##_##c(i));
// The names s, p and i are not parameters of the macro: they come from the place of expansion, so
// that code must use these very names. For EmpereurNomM of Epoque this becomes
// Manuel_Epoque_EmpereurNomM(s, p, i).
#define DUMP_REGLAGE_Aucun(table, c) Manuel_##table##_##c(s, p, i);
// World tables: X(field, key, stored type, key form, getter kind, index type, result type).
#define DUMP_MONDE_Direct(table, c, indice) s.Champ(#table, i, #c, p.table##_##c(static_cast<indice>(i)));
// The index type is unused here, but stays in the list because the kind is chosen by pasting and
// all the world kinds are called with the same arguments.
#define DUMP_MONDE_Aucun(table, c, indice) Manuel_##table##_##c(s, p, i);
// Object and race tables: X(field, stored type, conversion, suffix, relative form, table, getter kind).
#define DUMP_PERSO_Direct(table, c) s.Champ(#table, i, #c, p.table##_##c(i));
#define DUMP_PERSO_Entier32(table, c) s.Champ(#table, i, #c, p.table##_##c(i));
// Champ would print such a flag as the integer it is, -1 for true with every bit set; passing it
// through Drapeau first gives 1, like the fields whose getter returns bool.
#define DUMP_PERSO_Drapeau32(table, c) s.ChampTexte(#table, i, #c, Drapeau(p.table##_##c(i)));
#define DUMP_PERSO_Aucun(table, c) Manuel_##table##_##c(s, p, i);

// Turns one entry of a field table into one print statement. An entry F of kind Direct becomes
// DUMP_REGLAGE_Direct(Epoque, F), then s.Champ("Epoque", i, "F", p.Epoque_F(i)). The statement
// carries its own semicolon, as the entries follow each other without separators.
#define DUMP_EPOQUE(c, k, t, v, a) DUMP_REGLAGE_##a(Epoque, c)
// The table name passed on is both the printed name and the prefix of the getters, so it follows
// the getters' spelling (RessourcesDeparts, Ressources, Peuples) and not the name of the macro or
// of the list.
#define DUMP_RESSOURCES_DEPART(c, k, t, v, a) DUMP_REGLAGE_##a(RessourcesDeparts, c)
#define DUMP_VITESSE_EPOQUE(c, k, t, v, a) DUMP_REGLAGE_##a(VitesseEpoque, c)
#define DUMP_TRESOR(c, k, t, v, a) DUMP_REGLAGE_##a(Tresor, c)
#define DUMP_SERVICE(c, k, t, v, a) DUMP_REGLAGE_##a(Service, c)
#define DUMP_COMPETENCE_OBJET(c, k, t, v, a) DUMP_REGLAGE_##a(CompetenceObjet, c)
// In the world tables the getter kind is the fifth argument and the index type the sixth; the kind
// selects the macro, and the index type is used for the cast of i.
#define DUMP_RESSOURCE(c, k, t, f, g, ind, r) DUMP_MONDE_##g(Ressources, c, ind)
#define DUMP_TERRAIN(c, k, t, f, g, ind, r) DUMP_MONDE_##g(TerrainRessources, c, ind)
#define DUMP_BATIMENT(c, k, t, f, g, ind, r) DUMP_MONDE_##g(Batiment, c, ind)
#define DUMP_PEUPLE(c, k, t, f, g, ind, r) DUMP_MONDE_##g(Peuples, c, ind)
#define DUMP_EFFET(c, k, t, f, g, ind, r) DUMP_MONDE_##g(Effet, c, ind)
#define DUMP_DECOR(c, k, t, f, g, ind, r) DUMP_MONDE_##g(Decor, c, ind)
#define DUMP_RESISTANCE(c, k, t, f, g, ind, r) DUMP_MONDE_##g(Resistance, c, ind)
#define DUMP_STATUT(c, k, t, f, g, ind, r) DUMP_MONDE_##g(Statut, c, ind)
// Here the getter kind comes last. The tab argument of the entry is ignored: the table name is
// fixed by the macro.
#define DUMP_OBJET(c, k, t, conv, suf, rel, tab, g) DUMP_PERSO_##g(Objet, c)
#define DUMP_RACE(c, k, t, conv, suf, rel, tab, g) DUMP_PERSO_##g(Race, c)

// One table: every row, every field of its field table, then what the function extra adds.
#define DUMP_TABLE(nombre, LISTE, X, extra)                          \
    for (int16_t i = 0; i < p.nombre; ++i) {                         \
        LISTE(X)                                                     \
        extra(s, p, i);                                              \
    }

// DUMP_TABLE calls its extra function on every row, so a table with nothing to add still needs one
// to name.
void Rien(Sortie&, const ClsJeuParam&, int16_t) {}

// Object lists that have no field table of their own.
void ListesObjet(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("Objet", i, "NomEffetM", p.Objet_NomEffet(i, false));
    s.Champ("Objet", i, "NomEffetF", p.Objet_NomEffet(i, true));
    s.Champ("Objet", i, "FichierApparenceM", p.Objet_FichierApparence(i, false));
    s.Champ("Objet", i, "FichierApparenceF", p.Objet_FichierApparence(i, true));
    for (int16_t r = 0; r < p.NombreRessources; ++r) s.Element("Objet", i, "PrixRessources", r, p.Objet_PrixRessources(i, r));
    for (int16_t r = 0; r < p.NombreCompetencesSpeciales; ++r) {
        s.Element("Objet", i, "BonusCompetencesSpeciales", r, p.Objet_BonusCompetencesSpeciales(i, r));
    }
    for (int16_t r = 0; r < p.NombreRessources; ++r) {
        s.Element("Objet", i, "BonusCompetencesRessources", r, p.Objet_BonusCompetencesRessources(i, r));
    }
    // Stops one short of the service count: with 5 services r runs from 0 to 3. The subtraction is
    // done in int, so a count of 0 gives -1 and the loop does not start. CoefCompServices in
    // ListesRace runs over the full count.
    for (int16_t r = 0; r < p.NombreServices - 1; ++r) {
        s.Element("Objet", i, "BonusCompetencesServices", r, p.Objet_BonusCompetencesServices(i, r));
    }
    for (int16_t r = 0; r < p.NombreCompetencesObjets; ++r) {
        s.Element("Objet", i, "BonusCompetencesObjets", r, p.Objet_BonusCompetencesObjets(i, r));
    }
    for (int16_t r = 0; r < p.NombreResistances; ++r) s.Element("Objet", i, "BonusResistance", r, p.Objet_BonusResistance(i, r));
    for (int16_t r = 0; r < p.NombreRessources; ++r) s.Element("Objet", i, "GainRessource", r, p.Objet_GainRessource(i, r));
    // Facings 1 up, 2 right, 3 down, 4 left.
    for (int16_t d = 1; d <= 4; ++d) s.Element("Objet", i, "ApparenceDecalageX", d, p.Objet_ApparenceDecalageX(i, d));
    // The facing goes to the getter unchanged, so the printed index runs from 1 to 4 here as well.
    for (int16_t d = 1; d <= 4; ++d) s.Element("Objet", i, "ApparenceDecalageY", d, p.Objet_ApparenceDecalageY(i, d));
    for (int16_t d = 1; d <= 4; ++d) s.Element("Objet", i, "ApparenceAvantPlan", d, p.Objet_ApparenceAvantPlan(i, d));
}

// Race lists that have no field table of their own.
void ListesRace(Sortie& s, const ClsJeuParam& p, int16_t i) {
    s.Champ("Race", i, "CheminAbsolu", p.Race_CheminAbsolu(i));
    s.Champ("Race", i, "CheminApparenceM", p.Race_CheminApparence(i, false));
    s.Champ("Race", i, "CheminApparenceF", p.Race_CheminApparence(i, true));
    const int16_t categories = p.Race_DefinirNombreCategoriesApparences(i);
    s.Champ("Race", i, "DefinirNombreCategoriesApparences", categories);
    // The folder lists hold one element even when no count is given.
    for (int16_t k = 0; k < (categories > 1 ? categories : 1); ++k) {
        s.Element("Race", i, "DossiersCategoriesM", k, p.Race_DefinirDossiersCategories(i, k, false));
    }
    // Both lists use the single count read above, which takes no M/F flag. A count of 0 or 1
    // prints element 0 alone; a count of 3 prints 0, 1 and 2.
    for (int16_t k = 0; k < (categories > 1 ? categories : 1); ++k) {
        s.Element("Race", i, "DossiersCategoriesF", k, p.Race_DefinirDossiersCategories(i, k, true));
    }
    for (int16_t r = 0; r < p.NombreCompetencesSpeciales; ++r) s.Element("Race", i, "CoefCompSpeciales", r, p.Race_CoefCompSpeciales(i, r));
    for (int16_t r = 0; r < p.NombreRessources; ++r) s.Element("Race", i, "CoefCompRessources", r, p.Race_CoefCompRessources(i, r));
    for (int16_t r = 0; r < p.NombreServices; ++r) s.Element("Race", i, "CoefCompServices", r, p.Race_CoefCompServices(i, r));
    for (int16_t r = 0; r < p.NombreCompetencesObjets; ++r) s.Element("Race", i, "CoefCompObjets", r, p.Race_CoefCompObjets(i, r));
    for (int16_t r = 0; r < p.NombreResistances; ++r) s.Element("Race", i, "Resistances", r, p.Race_Resistances(i, r));
    for (int16_t r = 0; r < p.NombreRessources; ++r) s.Element("Race", i, "Ressources", r, p.Race_Ressources(i, r));
    // The count is printed ahead of its list, here and for the lists below, so an empty list still
    // leaves a trace in the dump: a line with 0.
    s.Champ("Race", i, "NombreObjets", p.Race_NombreObjets(i));
    for (int16_t k = 0; k < p.Race_NombreObjets(i); ++k) s.Element("Race", i, "Objet", k, p.Race_Objet(i, k));
    // The race's own objects count from 1.
    s.Champ("Race", i, "NombreObjetsRace", p.Race_NombreObjetsRace(i));
    // The bound is inclusive because the index starts at 1: 3 objects give 1, 2 and 3, and a count
    // of 0 gives no line.
    for (int16_t k = 1; k <= p.Race_NombreObjetsRace(i); ++k) s.Element("Race", i, "ObjetRace", k, p.Race_ObjetRace(i, k));
    s.Champ("Race", i, "NombreEquipement", p.Race_NombreEquipement(i));
    for (int16_t k = 0; k < p.Race_NombreEquipement(i); ++k) s.Element("Race", i, "Equipement", k, p.Race_Equipement(i, k));
    s.Champ("Race", i, "NombreStatuts", p.Race_NombreStatuts(i));
    for (int16_t k = 0; k < p.Race_NombreStatuts(i); ++k) s.Element("Race", i, "Statuts", k, p.Race_Statut(i, k));
}

void Tables(Sortie& s, const ClsJeuParam& p) {
    // The order of these lines is the order of the output. Each expansion is a complete loop with
    // its own i, hence no semicolon. Within a table, a row prints all its fields and extras before
    // the next row starts. A new table needs a line here and its own DUMP_ macro above.
    DUMP_TABLE(NombreEpoques, OSTRA_CHAMPS_EPOQUE, DUMP_EPOQUE, Rien)
    DUMP_TABLE(NombreRessourcesDepart, OSTRA_CHAMPS_RESSOURCES_DEPART, DUMP_RESSOURCES_DEPART, Rien)
    DUMP_TABLE(NombreVitesseEpoques, OSTRA_CHAMPS_VITESSE_EPOQUE, DUMP_VITESSE_EPOQUE, Rien)
    DUMP_TABLE(NombreTresors, OSTRA_CHAMPS_TRESOR, DUMP_TRESOR, Rien)
    DUMP_TABLE(NombreServices, OSTRA_CHAMPS_SERVICE, DUMP_SERVICE, Rien)
    DUMP_TABLE(NombreCompetencesObjets, OSTRA_CHAMPS_COMPETENCE_OBJET, DUMP_COMPETENCE_OBJET, Rien)
    DUMP_TABLE(NombreRessources, OSTRA_CHAMPS_RESSOURCE, DUMP_RESSOURCE, Rien)
    DUMP_TABLE(NombreTerrainRessource, OSTRA_CHAMPS_TERRAIN_RESSOURCE, DUMP_TERRAIN, Rien)
    DUMP_TABLE(NombreTypeBatiments, OSTRA_CHAMPS_BATIMENT, DUMP_BATIMENT, Rien)
    DUMP_TABLE(NombrePeuples, OSTRA_CHAMPS_PEUPLE, DUMP_PEUPLE, Rien)
    DUMP_TABLE(NombreEffets, OSTRA_CHAMPS_EFFET, DUMP_EFFET, Rien)
    DUMP_TABLE(NombreDecors, OSTRA_CHAMPS_DECOR, DUMP_DECOR, Rien)
    DUMP_TABLE(NombreResistances, OSTRA_CHAMPS_RESISTANCE, DUMP_RESISTANCE, Rien)
    DUMP_TABLE(NombreStatuts, OSTRA_CHAMPS_STATUT, DUMP_STATUT, Rien)
    DUMP_TABLE(NombreObjets, OSTRA_CHAMPS_OBJET, DUMP_OBJET, ListesObjet)
    DUMP_TABLE(NombreRaces, OSTRA_CHAMPS_RACE, DUMP_RACE, ListesRace)
}

// The public numbers and texts, in declaration order, then the lists that belong to no table.
void Globaux(Sortie& s, const ClsJeuParam& p) {
// Reads the public member directly, with no getter, and prints it under its own name.
#define DUMP_GLOBAL(nom) s.Global(#nom, p.nom);
// The entries of this list carry four arguments, of which the name alone is needed.
#define DUMP_GLOBAL_REGLE(nom, cle, type, conversion) s.Global(#nom, p.nom);
    // Members that come from a list macro appear here by themselves; those written out one by one
    // do not, so a new public number outside the lists has to be added by hand, at its place in
    // the declaration order.
    OSTRA_TEXTES_INTERFACE(DUMP_GLOBAL)
    DUMP_GLOBAL(CoefficientAchat)
    OSTRA_REGLES_PERSONNAGES(DUMP_GLOBAL_REGLE)
    DUMP_GLOBAL(NombreEpoques)
    DUMP_GLOBAL(NombreRessourcesDepart)
    DUMP_GLOBAL(NombreVitesseEpoques)
    DUMP_GLOBAL(VitesseEpoqueDefaut)
    DUMP_GLOBAL(VitesseEpoqueSelectionnee)
    DUMP_GLOBAL(ResistanceDefaut)
    DUMP_GLOBAL(ResistanceMinimum)
    DUMP_GLOBAL(ResistanceMaximum)
    DUMP_GLOBAL(NombreResistances)
    DUMP_GLOBAL(NombreStatuts)
    DUMP_GLOBAL(NombreCompetencesSpeciales)
    DUMP_GLOBAL(NombreRessources)
    DUMP_GLOBAL(NombreTerrainRessource)
    DUMP_GLOBAL(NombreTypeBatiments)
    DUMP_GLOBAL(NombreTypeBatimentsJouables)
    DUMP_GLOBAL(BatimentsCheminImageDefaut)
    DUMP_GLOBAL(NombrePeuples)
    DUMP_GLOBAL(PeuplesCheminImageDefaut)
    DUMP_GLOBAL(NombreCompetencesObjets)
    DUMP_GLOBAL(NombreObjets)
    DUMP_GLOBAL(NombreTresors)
    DUMP_GLOBAL(NombreDecors)
    DUMP_GLOBAL(NombreServices)
    DUMP_GLOBAL(NombreEffets)
    OSTRA_EFFETS_DU_JEU(DUMP_GLOBAL)
    DUMP_GLOBAL(NombreRaces)
    DUMP_GLOBAL(NombreRacesJouables)
    DUMP_GLOBAL(ChancesRaceAleatoire)
    DUMP_GLOBAL(JouerToutesLesRaces)
    DUMP_GLOBAL(CheminNotePadIntrouvable)
    DUMP_GLOBAL(CheminExplorerIntrouvable)
    DUMP_GLOBAL(CheminIExplorerIntrouvable)
    DUMP_GLOBAL(CheminFireFoxIntrouvable)
#undef DUMP_GLOBAL
#undef DUMP_GLOBAL_REGLE
    for (int16_t k = 0; k < ClsJeuParam::NombreEtiquettesChargement; ++k) s.GlobalElement("Etiquette_Chargement", k, p.Etiquette_Chargement(k));
    for (int16_t k = 0; k < p.NombreCompetencesSpeciales; ++k) s.GlobalElement("Speciales_NomCompetences", k, p.Speciales_NomCompetences(k));
    s.Global("ObjetsCommuns_Nombre", p.ObjetsCommuns_Nombre());
    for (int16_t k = 0; k < p.ObjetsCommuns_Nombre(); ++k) s.GlobalElement("ObjetsCommuns_Objet", k, p.ObjetsCommuns_Objet(k));
    // The getter may answer without a value. Printing -1 then keeps the line, so the list shows
    // its full length and the later entries keep their index.
    for (int16_t k = 0; k < p.Batiment_NombreTri(); ++k) s.GlobalElement("Batiment_Tri", k, p.Batiment_Tri(k).value_or(-1));
    for (int16_t k = 0; k < p.Bestiaire_NombreOrdreAlpha(); ++k) s.GlobalElement("Bestiaire_Ordre_Alpha", k, p.Bestiaire_Ordre_Alpha(k));
}

// The catalogues of pictures only take note of the folders: the dump needs no picture.
struct DossiersNotes : ostra::DossiersImages {
    // The folder is dropped, so this object never reads or holds a picture.
    void Ajouter_Dossier(const std::string&) override {}
};

// Returns the exit code so that main can leave with it directly. 2 stands for a bad command line
// or a missing folder; 1 is kept for a failure while loading or writing.
int Usage() {
    std::cerr << "usage: rules_dump [--sans-derivation] [program folder]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool sansDerivation = false;
    std::filesystem::path dossier = OSTRA_PROGRAM_DIR_CONSTRUIT;
    bool dossierDonne = false;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        // The option may stand before or after the folder. A second folder, an empty argument or
        // any other word starting with a dash ends in the usage message.
        if (arg == "--sans-derivation") {
            sansDerivation = true;
        } else if (!arg.empty() && arg.front() != '-' && !dossierDonne) {
            dossier = arg;
            dossierDonne = true;
        } else {
            return Usage();
        }
    }
    // Checked before loading, so that a mistyped path gets its own message and code 2 rather than
    // a loading error with code 1.
    if (!std::filesystem::is_directory(dossier)) {
        std::cerr << "rules_dump: no program folder at " << dossier << '\n';
        return 2;
    }
    try {
        // Set before the objects below are built, so that no part of the loading runs against
        // another program folder.
        ostra::DefinirDossierProgramme(dossier);
        ClsFicINI ini;
        ClsLangues langue(ini);
        ClsJeuParam param(ini, langue);
        // What start-up gives before the data files are read: both object settings on (projectiles
        // shown, reload rule), so that every key of the object table is read.
        DossiersNotes persos;
        // Both catalogues are handed over by address, so they are locals of this block and stay
        // alive through all the Init stages and the dump.
        DossiersNotes apparences;
        param.Definir_ReglagesObjets({[] { return true; }, [] { return true; }});
        param.Definir_DossiersImages(&persos, &apparences);
        // Stages 0 to 7 run in order and outside the inner try: a fault in one of them ends the
        // run with code 1, with or without --sans-derivation.
        for (int16_t e = 0; e <= 7; ++e) param.Init(e);
        try {
            // The last stage stands apart because it alone may be forgiven. The handler takes
            // std::logic_error and the types derived from it, such as std::out_of_range; other
            // exceptions go to the outer handlers.
            param.Init(8);
        } catch (const std::logic_error& e) {
            // Rethrown as it was, the exception leaves the inner try and reaches the outer
            // std::exception handler, which prints its text and leads to code 1.
            if (!sansDerivation) throw;
            // Goes to the error stream, so that standard output holds nothing but the dump and can
            // be compared line by line.
            std::cerr << "rules_dump: last stage stopped (" << e.what() << "); dumping the tables as read\n";
        }
        Sortie s{std::cout};
        Tables(s, param);
        Globaux(s, param);
        // A write error, on a full disk for instance, may show only when the buffer is emptied, so
        // the flush has to come before the stream is tested for the exit code.
        std::cout.flush();
        return std::cout ? 0 : 1;
    } catch (const ostra::ErreurFatale& e) {
        std::cerr << "rules_dump: " << e.Titre() << ": " << e.Texte() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "rules_dump: " << e.what() << '\n';
    }
    return 1;
}
