#pragma once
// What the data-file reader needs of the rules tables it fills. The reader owns the grammar (lines,
// headers, key forms, conversions, relative references); the tables own their items, their defaults
// and the fields each key fills. A table describes its keys with DescripteurCle; the reader matches
// a key line against them, converts the value and hands it to Affecter.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/Valeurs.h"

namespace ostra {

// The ten tables of the rules data files, in the order their item headers are tested.
enum class TableDonnees : int {
    Ressources,
    TerrainRessources,
    Batiments,
    Objets,
    Peuples,
    Effets,
    Races,
    Decors,
    Resistances,
    Statuts,
};
constexpr int NombreTablesDonnees = 10;

// How a key's value is read.
enum class ConversionCle {
    Texte,          // the value unchanged
    Nombre,         // leading number (real); integer fields round it half to even
    Drapeau,        // true when the leading number is not 0
    DrapeauInverse, // true when the leading number IS 0
    Reference,      // leading number - 1, rounded: file item n designates item n - 1, 0 designates -1
    EntierStrict,   // the whole value must be a number; rounded half to even
    ReelStrict,     // the whole value must be a number
    Identifiant,    // a building identifier: the building type's index, created when new
};

// Language-suffixed forms of a key.
enum class SuffixeCle {
    Aucun,    // only the key as written
    Accepte,  // the key as written, or followed by the chosen language's suffix
    Seul,     // only the key followed by the suffix (the plain key when the suffix is empty)
};

// Relative forms accepted by a reference key, over the table TableReference (count c) and the
// current item i:
enum class FormeRelative {
    Aucune,            // a plain conversion
    Table,             // "+"/"-" alone: c-1; "+n": c-1+n; "-n": c-1-n; else a reference
    ElementCourant,    // "+"/"-" alone: c-1; "+n": i+n; "-n": i-n; else a reference
    DernierSeulement,  // "+" alone: c-1; else a reference ("-" alone is -1, "+2" is item 2)
    NumeroPropre,      // "+"/"-" alone: i+1; "+n": i+1+n; "-n": i+1-n; else the leading number,
                       // rounded, as written (a number, not a reference)
};

// Which item a key line acts on.
enum class PorteeCle {
    Element,         // the current item, which must exist
    Table,           // the table itself, whatever the current item (Affecter gets element -1)
    ElementOuTable,  // the table when the current item is -1 (after "[Races]"), else the current item
};

// Whether a reference must designate an item that exists when the line is read (keys that act on the
// designated item at once, rather than storing the number for later).
enum class ExistenceReference { Libre, Existant, ExistantOuAucun };

// Whether a table of `nombre` items may grow to `nouveauNombre` (more items, at most the maximum).
constexpr bool AgrandissementPermis(size_t nombre, int32_t nouveauNombre) {
    return nouveauNombre > 0 && static_cast<size_t>(nouveauNombre) > nombre && nouveauNombre <= NombreMaxElements;
}

struct DescripteurCle {
    std::string Nom;  // the key as written in the files, case included
    ConversionCle Conversion = ConversionCle::Texte;
    // A list key: Key(i) addresses element i - DecalageListe of the item's list; a list key without
    // "(i)" addresses element -DecalageListe, which never exists.
    bool Liste = false;
    int32_t DecalageListe = 1;
    SuffixeCle Suffixe = SuffixeCle::Aucun;
    FormeRelative Relative = FormeRelative::Aucune;
    TableDonnees TableReference = TableDonnees::Ressources;
    ExistenceReference Existence = ExistenceReference::Libre;
    PorteeCle Portee = PorteeCle::Element;
    // The value (an Identifiant) makes its building the current item and nothing is stored ("ID").
    bool ChoisitElement = false;
    // Field of the table this key fills; its meaning belongs to the table.
    int32_t Champ = 0;
    // When set and false, the key is ignored entirely (its value not even converted).
    std::function<bool()> Active;
};

// Builders of key descriptors, shared by every table. A key read into field `champ` of its table:
inline DescripteurCle Cle(std::string nom, ConversionCle conversion, int32_t champ,
                          SuffixeCle suffixe = SuffixeCle::Aucun, FormeRelative relative = FormeRelative::Aucune,
                          TableDonnees tableReference = TableDonnees::Ressources) {
    DescripteurCle d;
    d.Nom = std::move(nom);
    d.Conversion = conversion;
    d.Suffixe = suffixe;
    d.Relative = relative;
    d.TableReference = tableReference;
    d.Champ = champ;
    return d;
}

// A text (or other) key also read with the language suffix.
inline DescripteurCle CleSuffixe(std::string nom, int32_t champ, ConversionCle conversion = ConversionCle::Texte) {
    return Cle(std::move(nom), conversion, champ, SuffixeCle::Accepte);
}

// A reference to an item of `table`, with its relative forms.
inline DescripteurCle CleReference(std::string nom, int32_t champ, TableDonnees table,
                                   FormeRelative relative = FormeRelative::Aucune) {
    return Cle(std::move(nom), ConversionCle::Reference, champ, SuffixeCle::Aucun, relative, table);
}

// A list key: Key(i) fills element i - decalage.
inline DescripteurCle CleListe(DescripteurCle d, int32_t decalage = 1) {
    d.Liste = true;
    d.DecalageListe = decalage;
    return d;
}

// A key with another reach than the current item.
inline DescripteurCle ClePortee(DescripteurCle d, PorteeCle portee) {
    d.Portee = portee;
    return d;
}

// A key of the table itself, whatever the current item.
inline DescripteurCle CleTable(DescripteurCle d) { return ClePortee(std::move(d), PorteeCle::Table); }

// A converted value: text (Texte), real (Nombre, ReelStrict), flag (Drapeau, DrapeauInverse) or
// whole number (Reference and its relative forms, EntierStrict, Identifiant).
using ValeurDonnee = std::variant<std::string, double, bool, int32_t>;

struct Affectation {
    TableDonnees Table;
    int32_t Element;      // item index, -1 for the table itself
    const DescripteurCle& Cle;
    int32_t IndiceListe;  // element of the item's list for a list key, -1 otherwise
    ValeurDonnee Valeur;
    std::string_view Texte;  // the value as written (trimmed)
};

enum class ResultatAffectation {
    Faite,
    CleInconnue,     // the line is ignored
    HorsLimites,     // the list index, or an item the key acts on, does not exist: invalid line
    ValeurInvalide,  // the table refuses the value (for example a list sized to no element): invalid line
};

class TablesDonnees {
public:
    virtual ~TablesDonnees() = default;

    // Number of items of a table.
    virtual int32_t Nombre(TableDonnees table) const = 0;
    // Grows a table to nouveauNombre items (more than it has, at most 32767), keeping its items. The
    // last new item is the one a header named: it gets the table's defaults and lists; what the
    // items skipped over get is the table's choice, but they must be safe to read. False refuses the
    // line.
    virtual bool Agrandir(TableDonnees table, int32_t nouveauNombre) = 0;
    // Index of the building type with this identifier (exact match, first in index order), appending
    // one with its defaults when there is none. An empty identifier gives 0 and creates nothing.
    // -1 when no building type can be added.
    virtual int32_t Chercher_Batiment_ID(std::string_view identifiant) = 0;
    // The keys of a table, in the order they are tested.
    virtual std::span<const DescripteurCle> Cles(TableDonnees table) const = 0;
    // Stores a converted value.
    virtual ResultatAffectation Affecter(const Affectation& affectation) = 0;
};

}  // namespace ostra
