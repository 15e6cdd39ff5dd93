#pragma once
// The codec of the world's network messages (kinds 3 to 12): one table with an entry per code, giving
// what its two numbers mean, the type and field of each of its two texts, and the order the receiver
// sets them in. The senders turn values into a record through it and the receivers turn a record back
// into values through it, so both peers convert every field the same way. The character's entries are
// built from the character's field table, the one the character file and the world save follow.
//
// Texts. Numbers are decimal ("-" for a negative), reals the shortest text that reads back to the same
// double, flags "1" and "0" (the words True and False are read too). A record cannot carry an empty
// text (it travels as " "), so a text made only of blanks travels with one blank more and loses it on
// arrival: "" goes as " " and comes back "", " " goes as "  " and comes back " ".
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "net/MessageReseau.h"

namespace ostra::net {

// The type a text of a record is converted to.
enum class TypeValeur : uint8_t {
    Aucun,     // the code sends nothing in this text (it travels as " ")
    Entier16,  // a 16-bit whole number
    Entier32,  // a 32-bit whole number
    Reel,      // a double
    Booleen,   // a flag
    Texte,     // a text, unchanged (blank-only texts as said above)
    Duree,     // "duration/maximum", two 32-bit whole numbers (temporary effects)
};

// What a record's Indice1 or Indice2 names, so that the receiver knows what to check it against.
enum class TypeIndice : uint8_t {
    Zero,          // 0, unused
    Libre,         // not read by the receiver
    Perso,         // a character index (0 to the last)
    Maison,        // a house index (= a character index)
    Fief,          // a fief or castle index
    Case,          // a terrain cell index
    Ressource,     // a deposit index
    Tresor,        // a treasure pile's position, from 1
    Decor,         // a decor's position, from 1
    Dernier,       // a highest index (a count minus 1) that resizes an array
    Nombre,        // a count
    Liste,         // an element of one of the character's or building's lists (checked per code)
    Valeur16,      // a 16-bit value carried as a number (a type, a layer count)
    Coordonnee,    // a map coordinate in pixels
    Joueur,        // a player identifier
};

// One value of a record, typed: nothing, a whole number, a real, a flag, a text, or a duration pair.
struct DureeMax {
    int32_t Duree = 0;
    int32_t Max = 0;
    bool operator==(const DureeMax&) const = default;
};
using Valeur = std::variant<std::monostate, int64_t, double, bool, std::string, DureeMax>;

// The table entry of one code.
struct DefinitionCode {
    int16_t Categorie1 = 0;
    int16_t Categorie2 = 0;
    std::string_view Expediteur;  // the sender's name ("Perso_Nom")
    TypeIndice Indice1 = TypeIndice::Zero;
    TypeIndice Indice2 = TypeIndice::Zero;
    TypeValeur Var1 = TypeValeur::Aucun;
    TypeValeur Var2 = TypeValeur::Aucun;
    // The fields the receiver sets, in the order it sets them ("MaxVie", "Definir_Vie"); for
    // information and the tests.
    std::string_view Champs;
    // Set when the receiver sets Var2 before Var1 (a maximum before the value it caps).
    bool Var2DAbord = false;
};

// Every code of kinds 3 to 12, in kind and code order.
std::span<const DefinitionCode> Definitions();
// The entry of a code, or nothing when the kind has no such code.
const DefinitionCode* Definition(int16_t Categorie1, int16_t Categorie2);

// The values of one record.
struct ValeursMessage {
    int32_t Indice1 = 0;
    int32_t Indice2 = 0;
    Valeur Var1;
    Valeur Var2;
    bool operator==(const ValeursMessage&) const = default;
};

// A value as a record's text, by its type (a value of the wrong kind is refused with nothing).
std::optional<std::string> EcrireValeur(TypeValeur type, const Valeur& v);
// A record's text back to a value of the type; nothing when it is not one (or does not fit).
std::optional<Valeur> LireValeur(TypeValeur type, std::string_view texte);

// The record of a code from its values; nothing when the code is unknown or a value does not fit its
// type.
std::optional<MessageReseau> EncoderCode(int16_t Categorie1, int16_t Categorie2, const ValeursMessage& valeurs);
// The values of a record; nothing (and why, in erreur) when the code is unknown or a text does not
// convert. Only the texts are checked here; indices are the receiver's to check against its world.
std::optional<ValeursMessage> DecoderCode(const MessageReseau& message, std::string* erreur = nullptr);

// A whole number of a decoded value (0 when it holds none), and likewise for the other kinds.
int64_t Entier(const Valeur& v);
double Reel(const Valeur& v);
bool Booleen(const Valeur& v);
std::string Texte(const Valeur& v);

}  // namespace ostra::net
