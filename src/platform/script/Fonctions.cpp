/*
 * Provides the built-in functions and constants that scripts use by name. ChercherFonction turns a
 * lower-case name into an index in kFonctions, and FonctionNumero turns that index into a row
 * holding the name, the argument limits and the function to call. The functions read their
 * required arguments without testing the count, so the row's limits must be checked before the
 * call. Failures leave through Lever. Rnd and Randomize share the generator state in Hasard, and
 * the current date and time come from Horloge.
 */
#include "platform/script/Fonctions.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Encodage.h"
#include "base/Hasard.h"
#include "base/Horloge.h"
#include "base/Valeurs.h"
#include "platform/script/Dates.h"
#include "platform/script/ErreurScript.h"
#include "platform/script/Machine.h"
#include "platform/script/Operations.h"

namespace ostra::script {

namespace {

// Checks the size in bytes before the value is made and raises error 14 above the limit. Meant for
// results that can grow larger than their input.
Valeur Texte(std::string s) {
    if (s.size() > kTexteMax) Lever(14);
    return Valeur::String(std::move(s));
}

// A count of characters, with error 5 when negative, so callers can convert the result to size_t.
int64_t Longueur(const Valeur& v) {
    int32_t n = VersLong(v);
    if (n < 0) Lever(err::InvalidCall);
    return n;
}

// Reads the comparison argument at index i. Missing or Empty means binary, 0 is binary and 1 is
// text. Anything else is error 5, so vbDatabaseCompare, whose value is 2, is refused.
bool ModeTexte(Valeur* a, size_t n, size_t i) {
    if (i >= n || a[i].EstEmpty()) return false;
    int32_t c = VersLong(a[i]);
    if (c < 0 || c > 1) Lever(err::InvalidCall);
    return c == 1;
}

// ---- conversions and tests ----
Valeur FCBool(Machine&, Valeur* a, size_t) { return Valeur::Boolean(VersBool(a[0])); }
// True counts as -1 in scripts, which no byte can hold, so Booleans are answered here with 255 or
// 0 and do not go through VersByte.
Valeur FCByte(Machine&, Valeur* a, size_t) {
    if (a[0].type() == Type::Boolean) return Valeur::Byte(a[0].i() ? 255 : 0);
    return Valeur::Byte(VersByte(a[0]));
}
Valeur FCCur(Machine&, Valeur* a, size_t) { return Valeur::Currency(VersCurrency(a[0])); }
Valeur FCInt(Machine&, Valeur* a, size_t) { return Valeur::Integer(VersInteger(a[0])); }
Valeur FCLng(Machine&, Valeur* a, size_t) { return Valeur::Long(VersLong(a[0])); }
Valeur FCSng(Machine&, Valeur* a, size_t) { return Valeur::Single(VersSingle(a[0])); }
Valeur FCDbl(Machine&, Valeur* a, size_t) { return Valeur::Double(VersDouble(a[0])); }
Valeur FCStr(Machine&, Valeur* a, size_t) { return Valeur::String(VersTexte(a[0])); }
// The Is... tests never raise: an object without a default value (or Nothing) is simply not one.
bool SansDefaut(const Valeur& v) { return v.EstObjet() && (!v.o() || v.o()->MembreParDefaut() < 0); }
// The early answer is needed because taking the default value of an object that has none would
// raise an error instead of saying False.
Valeur FIsNumeric(Machine& m, Valeur* a, size_t) {
    if (SansDefaut(a[0])) return Valeur::Boolean(false);
    return Valeur::Boolean(EstNumerique(m.Scalaire(a[0])));
}
Valeur FIsEmpty(Machine&, Valeur* a, size_t) { return Valeur::Boolean(a[0].EstEmpty()); }
Valeur FIsNull(Machine&, Valeur* a, size_t) { return Valeur::Boolean(a[0].EstNull()); }
Valeur FIsObject(Machine&, Valeur* a, size_t) { return Valeur::Boolean(a[0].EstObjet()); }
Valeur FIsArray(Machine&, Valeur* a, size_t) { return Valeur::Boolean(a[0].EstTableau()); }
// Scripts compare this number with vbInteger, vbString and the like, so the values of Type must
// agree with the constants in ChercherConstante.
Valeur FVarType(Machine&, Valeur* a, size_t) { return Valeur::Integer(static_cast<int16_t>(a[0].type())); }
Valeur FTypeName(Machine&, Valeur* a, size_t) { return Valeur::String(NomType(a[0])); }

// ---- numbers ----
Valeur FAbs(Machine&, Valeur* a, size_t) {
    Valeur v = EnNombre(a[0]);
    switch (v.type()) {
        case Type::Null: return v;
        case Type::Empty: return Valeur::Integer(0);
        case Type::Single: return Valeur::Single(std::fabs(v.f()));
        case Type::Currency:
            // The smallest Currency has no positive counterpart in 64 bits, and negating it would
            // overflow.
            if (v.c() == INT64_MIN) Lever(err::Overflow);
            return Valeur::Currency(v.c() < 0 ? -v.c() : v.c());
        case Type::Double:
        case Type::Date: return Valeur::Double(std::fabs(v.d()));
        case Type::Byte: return v;
        case Type::Long: {
            // Taken in 64 bits because the smallest Long has no positive Long: Abs of -2147483648
            // comes back as the Double 2147483648.
            int64_t x = std::llabs(int64_t{v.i()});
            return x > INT32_MAX ? Valeur::Double(static_cast<double>(x)) : Valeur::Long(static_cast<int32_t>(x));
        }
        default: {
            // The same widening one size down: Abs of the Integer -32768 is the Long 32768.
            int64_t x = std::llabs(int64_t{v.i()});
            return x > INT16_MAX ? Valeur::Long(static_cast<int32_t>(x)) : Valeur::Integer(static_cast<int16_t>(x));
        }
    }
}
Valeur FSgn(Machine&, Valeur* a, size_t) {
    double d = VersDouble(a[0]);
    return Valeur::Integer(d > 0 ? 1 : d < 0 ? -1 : 0);
}
Valeur FSqr(Machine&, Valeur* a, size_t) {
    double d = VersDouble(a[0]);
    // Refused before std::sqrt can return a value that is not a number.
    if (d < 0) Lever(err::InvalidCall);
    return Valeur::Double(std::sqrt(d));
}
// Shared by Int, Fix and Round without digits, with the rounding function as the template
// argument. The result keeps the argument's type where it can; whole types are returned untouched,
// Empty becomes 0, Boolean becomes Integer and Null stays Null.
template <double (*F)(double)>
Valeur Arrondi(const Valeur& a0) {
    Valeur v = EnNombre(a0);
    switch (v.type()) {
        case Type::Null: return v;
        case Type::Empty: return Valeur::Integer(0);
        case Type::Boolean: return Valeur::Integer(static_cast<int16_t>(v.i()));
        case Type::Currency: {
            // Currency is held in ten-thousandths. -2.5 is -25000, which splits into -2 and -5000;
            // Int turns the joined -2.5 into -3, stored as -30000.
            int64_t entier = v.c() / 10000, reste = v.c() % 10000;
            double r = F(static_cast<double>(entier) + static_cast<double>(reste) / 10000.0);
            return Valeur::Currency(static_cast<int64_t>(r) * 10000);
        }
        case Type::Integer:
        case Type::Long:
        case Type::Byte: return v;
        case Type::Single: return Valeur::Single(static_cast<float>(F(v.f())));
        case Type::Date: return Valeur::Date(F(v.d()));
        default: return Valeur::Double(F(v.d()));
    }
}
Valeur FInt(Machine&, Valeur* a, size_t) { return Arrondi<ostra::Int>(a[0]); }
Valeur FFix(Machine&, Valeur* a, size_t) { return Arrondi<ostra::Fix>(a[0]); }
// Without digits the work goes to Arrondi. With digits the value is scaled by a power of ten,
// rounded and scaled back: 2.346 to 2 digits becomes 234.6, then 235, then 2.35.
Valeur FRound(Machine&, Valeur* a, size_t n) {
    int32_t chiffres = n > 1 ? VersLong(a[1]) : 0;
    if (chiffres < 0) Lever(err::InvalidCall);
    if (a[0].type() == Type::Boolean) return a[0];  // Round keeps a Boolean as it is
    if (chiffres == 0) return Arrondi<Arrondir>(a[0]);
    Valeur v = EnNombre(a[0]);
    // Whole types have no decimals to round, so they keep both their value and their type.
    if (v.EstNull() || v.EstEntier()) return v.EstEmpty() ? Valeur::Integer(0) : v;
    double x = VersDouble(v);
    // 10 to the power 22 is the last power of ten that a double holds exactly, so a request for
    // more digits returns the number unchanged.
    if (chiffres > 22) return v;
    double p = std::pow(10.0, chiffres);
    double r = Arrondir(x * p) / p;
    // Scaling a very large number can reach infinity, as 1e300 with 20 digits does. Such a number
    // has no decimals to lose and is returned as it was.
    if (!std::isfinite(r)) return v;
    // Single keeps its type here; what else gets this far, Currency included, comes back as
    // Double.
    if (v.type() == Type::Single) return Valeur::Single(static_cast<float>(r));
    return Valeur::Double(r);
}

Valeur FRnd(Machine&, Valeur* a, size_t n) {
    if (n > 0 && !a[0].EstEmpty()) {
        // Zero repeats the last number by dividing the 24-bit state by 2 to the power 24, without
        // a draw. A positive argument changes nothing and draws the next number, as a missing one
        // does.
        float x = VersSingle(a[0]);
        // The last number drawn is the generator's state: before any draw, the seed's own number.
        if (x == 0) return Valeur::Single(static_cast<float>(Hasard::Etat()) / 16777216.0f);
        if (x < 0) {
            // A negative argument restarts the sequence from a state made of its bits.
            uint32_t bits = 0;
            std::memcpy(&bits, &x, sizeof bits);
            // Folds the top byte into the low 24 bits, so equal negative arguments restart the
            // same sequence. For -1 the bits are BF800000 in hexadecimal and the state becomes
            // 8000BF.
            Hasard::DefinirEtat((bits + (bits >> 24)) & 0xFFFFFF);
        }
    }
    return Valeur::Single(Hasard::Rnd());
}
// An Empty argument counts as none, and the generator then chooses its own seed. The answer is
// Empty, since Randomize is used as a statement.
Valeur FRandomize(Machine&, Valeur* a, size_t n) {
    if (n > 0 && !a[0].EstEmpty()) Hasard::Randomize(VersDouble(a[0]));
    else Hasard::Randomize();
    return {};
}
// Common frame for the functions of one number: Null is error 94, and a result that is not finite
// is error 6, as with Exp(1000).
template <double (*F)(double)>
Valeur Math(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) Lever(err::InvalidNull);
    double r = F(VersDouble(a[0]));
    if (!std::isfinite(r)) Lever(err::Overflow);
    return Valeur::Double(r);
}
// These wrappers each have one plain signature, as the template argument of Math requires; the
// standard functions are overloaded.
double Sin_(double x) { return std::sin(x); }
double Cos_(double x) { return std::cos(x); }
double Tan_(double x) { return std::tan(x); }
double Atn_(double x) { return std::atan(x); }
double Exp_(double x) { return std::exp(x); }
Valeur FLog(Machine&, Valeur* a, size_t) {
    double d = VersDouble(a[0]);
    // Zero and negative numbers are refused here, before std::log can return minus infinity or a
    // value that is not a number.
    if (d <= 0) Lever(err::InvalidCall);
    return Valeur::Double(std::log(d));
}
// Despite its name, bits4 is the base itself, 16 or 8. Digits are taken from the lowest up and
// inserted in front: 255 in base 16 gives F, then F again.
Valeur EnBase(const Valeur& v, int bits4) {
    if (v.EstNull()) return v;
    // Types of 16 bits or fewer are cut to 16 bits before the digits are made, so Hex(-1) is
    // "FFFF" for an Integer and "FFFFFFFF" for a Long.
    bool court = v.type() == Type::Integer || v.type() == Type::Byte || v.type() == Type::Boolean || v.EstEmpty();
    int32_t n = VersLong(v);
    uint32_t u = court ? static_cast<uint16_t>(n) : static_cast<uint32_t>(n);
    if (u == 0) return Valeur::String("0");
    std::string r;
    while (u) {
        unsigned d = u % static_cast<unsigned>(bits4);
        r.insert(r.begin(), static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10));
        u /= static_cast<unsigned>(bits4);
    }
    return Valeur::String(r);
}
Valeur FHex(Machine&, Valeur* a, size_t) { return EnBase(a[0], 16); }
Valeur FOct(Machine&, Valeur* a, size_t) { return EnBase(a[0], 8); }

// ---- texts ----
// The text of a value, without a copy when it is one.
const std::string& TexteDe(const Valeur& v, std::string& tmp) {
    // The result refers either to the text inside v or to tmp, so both must outlive its use. The
    // callers declare tmp next to the reference for this reason.
    if (v.EstTexte()) return v.s();
    tmp = VersTexte(v);
    return tmp;
}
// Tells whether byte positions can serve as character positions, which spares the callers a walk
// through the UTF-8 text.
bool Ascii(const Valeur& v, const std::string& s) { return v.EstTexte() ? TexteAscii(v) : EstAscii(s); }

// Counts characters, not bytes: "é" takes two bytes but has length 1. Other values are measured as
// text, so Len(123) is 3.
Valeur FLen(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) return a[0];
    std::string tmp;
    const std::string& s = TexteDe(a[0], tmp);
    return Valeur::Long(static_cast<int32_t>(Ascii(a[0], s) ? s.size() : LongueurCar(s)));
}
// Character range [debut, debut + n) of s (0-based, clamped).
std::string Sous(const std::string& s, size_t debut, size_t n, bool ascii) {
    if (ascii) {
        // A start beyond the end gives an empty text; std::string::substr would throw there.
        if (debut >= s.size()) return {};
        return s.substr(debut, n);
    }
    size_t a = OctetDuCar(s, debut);
    // A text has no more characters than bytes, so a count of at least s.size(), npos included,
    // means up to the end. In "été", start 1 and count 1 give bytes 2 to 3, the "t".
    size_t b = n >= s.size() ? s.size() : a + OctetDuCar(std::string_view(s).substr(a), n);
    if (a >= b) return {};
    return s.substr(a, b - a);
}
std::string Sous(const std::string& s, size_t debut, size_t n) { return Sous(s, debut, n, EstAscii(s)); }
// A Null text is answered before the length is read, so Left(Null, -1) is Null, whereas
// Right(Null, -1) raises error 5.
Valeur FLeft(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) return a[0];
    int64_t n = Longueur(a[1]);
    std::string tmp;
    const std::string& s = TexteDe(a[0], tmp);
    return Valeur::String(Sous(s, 0, static_cast<size_t>(n), Ascii(a[0], s)));
}
// A length or start argument: Null is 94, below `min` is 5. Checked before the text is looked at.
int64_t Entier(const Valeur& v, int32_t min) {
    if (v.EstNull()) Lever(err::InvalidNull);
    int32_t n = VersLong(v);
    if (n < min) Lever(err::InvalidCall);
    return n;
}
Valeur FRight(Machine&, Valeur* a, size_t) {
    int64_t n = Entier(a[1], 0);
    if (a[0].EstNull()) return a[0];
    std::string tmp;
    const std::string& s = TexteDe(a[0], tmp);
    bool ascii = Ascii(a[0], s);
    size_t l = ascii ? s.size() : LongueurCar(s);
    // A count longer than the text starts at 0 and returns all of it. Otherwise Right("abcde", 2)
    // starts at index 3.
    size_t k = static_cast<size_t>(n) >= l ? 0 : l - static_cast<size_t>(n);
    return Valeur::String(Sous(s, k, l, ascii));
}
Valeur FMid(Machine&, Valeur* a, size_t n) {
    if (n > 2 && a[2].EstNull()) Lever(err::InvalidNull);  // a Null length before the start's checks
    int64_t debut = Entier(a[1], 1);
    // npos stands for a missing length and makes Sous read to the end. With a length,
    // Mid("abcdef", 2, 3) asks for three characters from index 1 and gives "bcd".
    size_t len = std::string::npos;
    if (n > 2) len = static_cast<size_t>(Entier(a[2], 0));
    if (a[0].EstNull()) return a[0];
    std::string tmp;
    const std::string& s = TexteDe(a[0], tmp);
    return Valeur::String(Sous(s, static_cast<size_t>(debut - 1), len, Ascii(a[0], s)));
}
// Character position (1-based) of a byte offset.
int32_t Car(const std::string& s, size_t octet) { return static_cast<int32_t>(LongueurCar(std::string_view(s).substr(0, octet))) + 1; }

// Searches by bytes but takes and returns positions in characters, counted from 1. The comparison
// mode is accepted only with four arguments, since with three the first one is the start.
Valeur FInStr(Machine&, Valeur* a, size_t n) {
    size_t i = 0;
    int32_t debut = 1;
    if (n >= 3) {
        if (a[0].EstNull()) Lever(err::InvalidNull);
        debut = VersLong(a[0]);
        if (debut < 1) Lever(err::InvalidCall);
        // The start comes first when it is given, which moves both texts one place along.
        i = 1;
    }
    bool texte = n == 4 && ModeTexte(a, n, 3);
    if (a[i].EstNull() || a[i + 1].EstNull()) return Valeur::Null();
    std::string s = VersTexte(a[i]), t = VersTexte(a[i + 1]);
    if (texte) {
        s = MinusculesTexte(s);
        t = MinusculesTexte(t);
    }
    size_t l = LongueurCar(s);
    // This test comes before the one for an empty search text, so InStr("", "") is 0 while
    // InStr("abc", "") is 1.
    if (static_cast<size_t>(debut) > l) return Valeur::Long(0);
    if (t.empty()) return Valeur::Long(debut);
    // The start becomes a byte offset for find, and Car turns the byte found back into a
    // character. In "été", "t" is found at byte 2 and reported as position 2, after one character.
    size_t o = s.find(t, OctetDuCar(s, static_cast<size_t>(debut - 1)));
    return Valeur::Long(o == std::string::npos ? 0 : Car(s, o));
}
// Searches backwards from a character position where the match must have ended. -1 or a missing
// start means the end of the text, and 0 is error 5.
Valeur FInStrRev(Machine&, Valeur* a, size_t n) {
    int32_t debut = n > 2 ? static_cast<int32_t>(Entier(a[2], -1)) : -1;
    if (debut == 0) Lever(err::InvalidCall);
    bool texte = ModeTexte(a, n, 3);
    // Unlike InStr, a Null text is no answer but an error, in either place.
    if (a[0].EstNull() || a[1].EstNull()) Lever(err::InvalidNull);
    std::string s = VersTexte(a[0]), t = VersTexte(a[1]);
    if (texte) {
        s = MinusculesTexte(s);
        t = MinusculesTexte(t);
    }
    size_t l = LongueurCar(s);
    if (debut == -1) debut = static_cast<int32_t>(l);
    if (static_cast<size_t>(debut) > l) return Valeur::Long(0);
    if (t.empty()) return Valeur::Long(debut);
    size_t fin = OctetDuCar(s, static_cast<size_t>(debut));  // match must end before this byte
    // Without this test the subtraction below would wrap around, both being unsigned.
    if (t.size() > fin) return Valeur::Long(0);
    // rfind limits where a match starts, so the length is taken off the end limit. For "abc" in
    // "abcabc" from 5, the limit is byte 2 and the answer is 1, as the second match ends at 6.
    size_t o = s.rfind(t, fin - t.size());
    return Valeur::Long(o == std::string::npos ? 0 : Car(s, o));
}
// Finds matches from left to right and copies the text between them. A count of -1 replaces them
// all.
Valeur FReplace(Machine&, Valeur* a, size_t n) {
    int32_t debut = n > 3 ? static_cast<int32_t>(Entier(a[3], 1)) : 1;
    int32_t compte = n > 4 ? static_cast<int32_t>(Entier(a[4], -1)) : -1;
    bool texte = ModeTexte(a, n, 5);
    if (a[0].EstNull() || a[1].EstNull() || a[2].EstNull()) Lever(err::InvalidNull);
    std::string s = VersTexte(a[0]), cherche = VersTexte(a[1]), remplace = VersTexte(a[2]);
    // The part before the start is dropped from the result, not just skipped: Replace("abcabc",
    // "b", "x", 3) gives "caxc".
    s = Sous(s, static_cast<size_t>(debut - 1), std::string::npos);
    if (cherche.empty() || compte == 0) return Texte(s);
    // The search runs on a folded copy while the pieces come from s, so the text kept retains its
    // case. Offsets are shared between the two, which relies on the folding leaving byte positions
    // unchanged.
    std::string ou = texte ? MinusculesTexte(s) : s;
    std::string quoi = texte ? MinusculesTexte(cherche) : cherche;
    std::string r;
    size_t i = 0;
    int32_t faits = 0;
    while (compte < 0 || faits < compte) {
        size_t o = ou.find(quoi, i);
        if (o == std::string::npos) break;
        r.append(s, i, o - i);
        r += remplace;
        // Tested at each replacement so that a result growing out of bounds is stopped early, not
        // after it has filled memory.
        if (r.size() > kTexteMax) Lever(14);
        // Going on after the match keeps matches from overlapping: "aa" is found once in "aaa".
        // The inserted text is not searched either.
        i = o + quoi.size();
        ++faits;
    }
    r.append(s, i, std::string::npos);
    return Texte(std::move(r));
}
Valeur FUCase(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) return a[0];
    return Valeur::String(MajusculesTexte(VersTexte(a[0])));
}
Valeur FLCase(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) return a[0];
    return Valeur::String(MinusculesTexte(VersTexte(a[0])));
}
// Removes spaces only; tabs and line breaks stay. In a text made of spaces the two ends meet, and
// the result is empty.
Valeur Rogner_(const Valeur& v, bool gauche, bool droite) {
    if (v.EstNull()) return v;
    std::string s = VersTexte(v);
    size_t d = 0, f = s.size();
    if (gauche)
        while (d < f && s[d] == ' ') ++d;
    if (droite)
        while (f > d && s[f - 1] == ' ') --f;
    return Valeur::String(s.substr(d, f - d));
}
Valeur FTrim(Machine&, Valeur* a, size_t) { return Rogner_(a[0], true, true); }
Valeur FLTrim(Machine&, Valeur* a, size_t) { return Rogner_(a[0], true, false); }
Valeur FRTrim(Machine&, Valeur* a, size_t) { return Rogner_(a[0], false, true); }
Valeur FSpace(Machine&, Valeur* a, size_t) {
    int64_t n = Longueur(a[0]);
    // Tested before the text is allocated, so a huge count costs nothing.
    if (static_cast<size_t>(n) > kTexteMax) Lever(14);
    return Valeur::String(std::string(static_cast<size_t>(n), ' '));
}
// Codes below 128 are the same single byte in UTF-8. Higher ones are read as Windows-1252 and
// converted, so 233 gives the two bytes of "é".
std::string Caractere(int32_t code) {
    if (code < 0 || code > 255) Lever(err::InvalidCall);
    if (code < 128) return std::string(1, static_cast<char>(code));
    char c = static_cast<char>(code);
    return Cp1252VersUtf8(std::string_view(&c, 1));
}
// Repeats the first character of a text, or the character of a code. A Null second argument gives
// Null before the count is looked at.
Valeur FString(Machine&, Valeur* a, size_t) {
    if (a[1].EstNull()) return a[1];
    int64_t n = Longueur(a[0]);
    std::string c;
    if (a[1].EstTexte()) {
        if (a[1].s().empty()) Lever(err::InvalidCall);
        c = Sous(a[1].s(), 0, 1);
    } else {
        // Only the low byte of the code is used, so 321 gives 65, the letter "A", and Caractere's
        // range check cannot fail.
        c = Caractere(VersLong(a[1]) & 0xFF);
    }
    // A character can take several bytes, so the limit applies to the count times its size.
    if (static_cast<size_t>(n) * c.size() > kTexteMax) Lever(14);
    std::string r;
    r.reserve(static_cast<size_t>(n) * c.size());
    for (int64_t i = 0; i < n; ++i) r += c;
    return Valeur::String(std::move(r));
}
Valeur FStrComp(Machine&, Valeur* a, size_t n) {
    if (a[0].EstNull() || a[1].EstNull()) return Valeur::Null();
    // Both sides are made texts first, so 10 and 9 are compared as "10" and "9", not by value.
    Valeur x = Valeur::String(VersTexte(a[0])), y = Valeur::String(VersTexte(a[1]));
    return Valeur::Integer(static_cast<int16_t>(Ordre(x, y, ModeTexte(a, n, 2))));
}
// Moves whole characters from the end to the front. The inner loop steps back over UTF-8
// continuation bytes to the first byte of the character, and takes four bytes at most even when
// the text is malformed.
Valeur FStrReverse(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) Lever(err::InvalidNull);
    std::string s = VersTexte(a[0]);
    std::string r;
    r.reserve(s.size());
    size_t fin = s.size();
    while (fin > 0) {
        size_t d = fin - 1;
        while (d > 0 && (static_cast<unsigned char>(s[d]) & 0xC0) == 0x80 && fin - d < 4) --d;
        r.append(s, d, fin - d);
        fin = d;
    }
    return Valeur::String(std::move(r));
}
// Makes a one-dimensional array of the elements. The value is created first so that it already
// holds the array if a later step throws. An empty list has the upper bound -1, which is what
// UBound gives for Split("").
Valeur Liste(std::vector<Valeur> elems) {
    auto* t = new Tableau;
    Valeur v = Valeur::Tab(t);
    t->PoserHauts({static_cast<int32_t>(elems.size()) - 1});
    t->elems = std::move(elems);
    t->Charger();
    return v;
}
// A count of -1 means all pieces. An empty text or a count of 0 gives an empty array, and an empty
// separator gives one element with the whole text.
Valeur FSplit(Machine&, Valeur* a, size_t n) {
    if (a[0].EstNull()) Lever(err::InvalidNull);
    std::string s = VersTexte(a[0]);
    std::string sep = n > 1 ? VersTexte(a[1]) : " ";
    int32_t compte = n > 2 ? VersLong(a[2]) : -1;
    if (compte < -1) Lever(err::InvalidCall);
    bool texte = ModeTexte(a, n, 3);
    std::vector<Valeur> r;
    if (s.empty() || compte == 0) return Liste(std::move(r));
    if (sep.empty()) {
        r.push_back(Valeur::String(s));
        return Liste(std::move(r));
    }
    // As in Replace, the search uses folded copies while the pieces are cut from s, so the byte
    // offsets of the two must agree.
    std::string ou = texte ? MinusculesTexte(s) : s;
    std::string quoi = texte ? MinusculesTexte(sep) : sep;
    size_t i = 0;
    // Stops one short of the count because the rest of the text becomes the last piece:
    // Split("a,b,c", ",", 2) gives "a" and "b,c".
    while (compte < 0 || static_cast<int32_t>(r.size()) < compte - 1) {
        size_t o = ou.find(quoi, i);
        if (o == std::string::npos) break;
        r.push_back(Valeur::String(s.substr(i, o - i)));
        i = o + quoi.size();
    }
    r.push_back(Valeur::String(s.substr(i)));
    return Liste(std::move(r));
}
Valeur FJoin(Machine& m, Valeur* a, size_t n) {
    // An object gives its default value (438 without one), which must then be an array.
    Valeur liste = a[0].EstObjet() ? m.Scalaire(a[0]) : a[0];
    if (liste.EstNull()) Lever(err::InvalidNull);
    Tableau* t = liste.a();
    // Several dimensions are refused, but an array without dimensions passes this test; Filter
    // asks for exactly one.
    if (!t || t->hauts.size() > 1) Lever(err::TypeMismatch);
    Valeur separateur = n > 1 ? m.Scalaire(a[1]) : Valeur::String(" ");
    if (separateur.EstNull()) Lever(err::InvalidNull);
    std::string sep = VersTexte(separateur);
    std::string r;
    for (size_t i = 0; i < t->elems.size(); ++i) {
        if (i) r += sep;
        const Valeur& e = t->elems[i];
        // A Null element is a type mismatch here, whereas a Null array or separator is error 94.
        if (e.EstNull()) Lever(err::TypeMismatch);
        r += VersTexte(m.Scalaire(e));
        if (r.size() > kTexteMax) Lever(14);
    }
    return Valeur::String(std::move(r));
}
// ---- FormatNumber, FormatCurrency, FormatPercent, Filter ----
// Numbers are shown as the script language shows them on an English (United States) system: "." for
// decimals, "," between groups of three digits, "$" before an amount, negative amounts in
// parentheses. Rounding is half away from zero on the number's shortest decimal form, so 1.005
// shows as 1.01.

// A tristate argument: -2 (or absent) the default, 0 false, any other value true.
bool Tristate(Valeur* a, size_t n, size_t i, bool defaut) {
    // Counts a missing and an Empty argument alike, so scripts can leave out one option and still
    // give a later one.
    if (i >= n || a[i].EstEmpty()) return defaut;
    if (a[i].EstNull()) Lever(err::InvalidNull);
    const int32_t v = VersLong(a[i]);
    if (v == -2) return defaut;
    return v != 0;
}

// The digits of |x| rounded to `decimales` places: integer part and decimal part, as texts.
std::pair<std::string, std::string> ChiffresArrondis(double x, int decimales) {
    char tampon[64];
    // Shortest exact decimal form, without exponent for the range a number can be shown in.
    std::snprintf(tampon, sizeof tampon, "%.17g", x);
    double relu = 0;
    // Tries 1 to 17 significant digits until the text reads back as the same number; 17 are enough
    // for any double. The result for 1.005 is "1.005" and not the slightly smaller binary value,
    // which would round down.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(tampon, sizeof tampon, "%.*g", precision, x);
        relu = std::strtod(tampon, nullptr);
        if (relu == x) break;
    }
    // Digits and the position of the decimal point in them.
    std::string texte = tampon, chiffres;
    int exposant = 0;
    const size_t e = texte.find_first_of("eE");
    if (e != std::string::npos) {
        // The exponent is taken off the text and later moves the decimal point instead. "1.5e-07"
        // leaves the digits 15 with the point at 1, then at -6.
        exposant = std::atoi(texte.c_str() + e + 1);
        texte.resize(e);
    }
    int point = -1;
    for (char c : texte) {
        if (c == '.') {
            point = static_cast<int>(chiffres.size());
        } else if (c >= '0' && c <= '9') {
            chiffres += c;
        }
    }
    if (point < 0) point = static_cast<int>(chiffres.size());
    point += exposant;
    // Pad so that the point lies inside the digits and `decimales` digits follow it.
    if (point <= 0) {
        // Zeros in front bring the point back inside: with the point at -6, seven zeros make
        // 000000015 with the point after the first digit.
        chiffres.insert(0, static_cast<size_t>(1 - point), '0');
        point = 1;
    }
    // voulu is the index of the first digit to drop. The padding makes sure that this digit
    // exists, so the rounding test can read it.
    const int voulu = point + decimales;
    if (static_cast<int>(chiffres.size()) < voulu + 1) chiffres.append(static_cast<size_t>(voulu + 1 - static_cast<int>(chiffres.size())), '0');
    // Half away from zero: look at the first digit dropped.
    const bool monter = chiffres[static_cast<size_t>(voulu)] >= '5';
    chiffres.resize(static_cast<size_t>(voulu));
    if (monter) {
        // Carries through the nines. 9.995 with two decimals keeps 999, which turns into 000, gets
        // a 1 in front and has its point moved to 2, giving 10 and 00.
        int i = voulu - 1;
        while (i >= 0 && chiffres[static_cast<size_t>(i)] == '9') chiffres[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++chiffres[static_cast<size_t>(i)];
        } else {
            chiffres.insert(0, 1, '1');
            ++point;
        }
    }
    std::string entier = chiffres.substr(0, static_cast<size_t>(point));
    // Leading zeros are removed, so a number below 1 has an empty integer part. FormaterNombre
    // then decides whether to show a 0.
    const size_t premier = entier.find_first_not_of('0');
    entier = premier == std::string::npos ? std::string() : entier.substr(premier);
    return {entier, chiffres.substr(static_cast<size_t>(point))};
}

// Common work of the three number formats. The factor is applied before rounding, which makes
// 0.1234 into 12.34 for a percentage, and avant and apres go around the digits.
std::string FormaterNombre(Valeur* a, size_t n, double facteur, const char* avant, const char* apres,
                           bool parenthesesParDefaut) {
    if (a[0].EstNull()) Lever(err::InvalidNull);
    Valeur v = a[0].EstEmpty() ? Valeur::Integer(0) : EnNombre(a[0]);
    if (!v.EstNombre()) Lever(err::TypeMismatch);
    int32_t decimales = 2;
    if (n > 1 && !a[1].EstEmpty()) {
        if (a[1].EstNull()) Lever(err::InvalidNull);
        decimales = VersLong(a[1]);
        // -1 asks for the default, as a missing argument does; other negative counts and those
        // above 99 are error 5.
        if (decimales == -1) decimales = 2;
        if (decimales < -1 || decimales > 99) Lever(err::InvalidCall);
    }
    const bool zeroDevant = Tristate(a, n, 2, true);
    const bool parentheses = Tristate(a, n, 3, parenthesesParDefaut);
    const bool groupes = Tristate(a, n, 4, true);
    const double x = VersDouble(v) * facteur;
    if (!std::isfinite(x) || std::fabs(x) >= 1e300) Lever(err::Overflow);
    auto [entier, fraction] = ChiffresArrondis(std::fabs(x), decimales);
    // The sign is dropped when all digits shown are zero, so -0.001 with two decimals is "0.00"
    // and not "-0.00".
    const bool negatif = x < 0 && (!entier.empty() || fraction.find_first_not_of('0') != std::string::npos);
    // Without decimals the 0 is shown even if the caller asked for no leading zero, as there would
    // be no digit left.
    if (entier.empty() && (zeroDevant || fraction.empty())) entier = "0";
    if (groupes && entier.size() > 3) {
        std::string g;
        // The digits left over from groups of three come first. 1234567 has a head of 1, so commas
        // go before indexes 1 and 4: "1,234,567".
        const size_t tete = entier.size() % 3;
        for (size_t i = 0; i < entier.size(); ++i) {
            if (i > 0 && i >= tete && (i - tete) % 3 == 0) g += ',';
            g += entier[i];
        }
        entier = std::move(g);
    }
    std::string corps = std::string(avant) + entier + (fraction.empty() ? "" : "." + fraction) + apres;
    if (!negatif) return corps;
    // The sign goes outside the prefix: -1234.5 as currency is "($1,234.50)", or "-$1,234.50"
    // without parentheses.
    return parentheses ? "(" + corps + ")" : "-" + corps;
}

Valeur FFormatNumber(Machine&, Valeur* a, size_t n) { return Valeur::String(FormaterNombre(a, n, 1, "", "", false)); }
Valeur FFormatCurrency(Machine&, Valeur* a, size_t n) { return Valeur::String(FormaterNombre(a, n, 1, "$", "", true)); }
Valeur FFormatPercent(Machine&, Valeur* a, size_t n) { return Valeur::String(FormaterNombre(a, n, 100, "", "%", false)); }

// Keeps the elements that contain the search text, or those that do not when the third argument is
// false. The result holds texts with their own case, whatever type the elements had.
Valeur FFilter(Machine& m, Valeur* a, size_t n) {
    Valeur liste = a[0].EstObjet() ? m.Scalaire(a[0]) : a[0];
    if (liste.EstNull()) Lever(err::InvalidNull);
    Tableau* t = liste.a();
    if (!t || t->hauts.size() != 1) Lever(err::TypeMismatch);
    Valeur quoi = m.Scalaire(a[1]);
    if (quoi.EstNull()) Lever(err::InvalidNull);
    bool inclure = true;
    if (n > 2 && !a[2].EstEmpty()) {
        if (a[2].EstNull()) Lever(err::InvalidNull);
        inclure = VersBool(a[2]);
    }
    const bool texte = ModeTexte(a, n, 3);
    std::string cherche = VersTexte(quoi);
    if (texte) cherche = MinusculesTexte(cherche);
    std::vector<Valeur> r;
    for (const Valeur& e0 : t->elems) {
        Valeur e = m.Scalaire(e0);
        if (e.EstNull()) Lever(err::TypeMismatch);
        std::string s = VersTexte(e);
        const std::string ou = texte ? MinusculesTexte(s) : s;
        // An empty search text is found in every element, so it keeps the whole list or, with
        // false, none of it.
        if ((ou.find(cherche) != std::string::npos) == inclure) r.push_back(Valeur::String(std::move(s)));
    }
    return Liste(std::move(r));
}
Valeur FAsc(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) Lever(err::InvalidNull);
    std::string s = VersTexte(a[0]);
    if (s.empty()) Lever(err::InvalidCall);
    uint32_t c = PremierCodePoint(s);
    if (c < 128) return Valeur::Integer(static_cast<int16_t>(c));
    std::string utf;
    AjouterCodePoint(utf, c);
    // Codes from 128 up go back through Windows-1252, as the inverse of Caractere: the euro sign
    // gives 128. An empty conversion is answered with the code of "?".
    std::string ansi = Utf8VersCp1252(utf);
    return Valeur::Integer(static_cast<int16_t>(ansi.empty() ? '?' : static_cast<unsigned char>(ansi[0])));
}
Valeur FChr(Machine&, Valeur* a, size_t) { return Valeur::String(Caractere(VersLong(a[0]))); }
Valeur FAscW(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) Lever(err::InvalidNull);
    std::string s = VersTexte(a[0]);
    if (s.empty()) Lever(err::InvalidCall);
    uint32_t c = PremierCodePoint(s);
    // A character beyond 65535 takes two UTF-16 units and only the first is returned: 1F600 in
    // hexadecimal gives D83D.
    if (c > 0xFFFF) c = 0xD800 + ((c - 0x10000) >> 10);  // first UTF-16 unit
    // The 16 bits are kept in a signed Integer, so codes from 32768 up come out negative: 65533 is
    // -3.
    return Valeur::Integer(static_cast<int16_t>(static_cast<uint16_t>(c)));
}
Valeur FChrW(Machine&, Valeur* a, size_t) {
    int32_t c = VersLong(a[0]);
    if (c < -32768 || c > 65535) Lever(err::InvalidCall);
    // Accepts the negative codes AscW gives, so -3 becomes 65533 again.
    if (c < 0) c += 65536;
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // a lone surrogate has no UTF-8 form
    std::string r;
    AjouterCodePoint(r, static_cast<uint32_t>(c));
    return Valeur::String(std::move(r));
}

// ---- arrays ----
Valeur FArray(Machine&, Valeur* a, size_t n) { return Liste(std::vector<Valeur>(a, a + n)); }
// Dimensions are counted from 1 and the lower bound is 0 in each. LBound still goes through the
// same checks, so a dimension that does not exist is error 9 for both functions.
Valeur Borne(Valeur* a, size_t n, bool haute) {
    Tableau* t = a[0].a();
    if (!t) Lever(err::TypeMismatch);
    int32_t dim = n > 1 ? VersLong(a[1]) : 1;
    if (dim < 1 || static_cast<size_t>(dim) > t->hauts.size()) Lever(err::SubscriptOutOfRange);
    return Valeur::Long(haute ? t->hauts[static_cast<size_t>(dim - 1)] : 0);
}
Valeur FUBound(Machine&, Valeur* a, size_t n) { return Borne(a, n, true); }
Valeur FLBound(Machine&, Valeur* a, size_t n) { return Borne(a, n, false); }

// ---- time, host ----
Valeur FTimer(Machine&, Valeur*, size_t) { return Valeur::Single(Horloge::Timer()); }
// ---- dates ----
const char* const kJoursNoms[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMoisNoms[12] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// A date argument: a Date, a number used as a day count, or a text read as a date.
double VersDate(const Valeur& v) {
    switch (v.type()) {
        case Type::Date: return v.d();
        case Type::Null: Lever(err::InvalidNull);
        case Type::String: {
            // A text without a year is read in the current year of the game's clock.
            auto d = TexteVersDate(v.s());
            if (!d) Lever(err::TypeMismatch);
            return *d;
        }
        case Type::Empty: return 0;
        default: {
            if (!v.EstNombre()) Lever(err::TypeMismatch);
            double d = VersDouble(v);
            // A number outside the range of dates is error 6 here, while a computed date outside
            // it is error 5 in DateResultat.
            if (!DateValide(d)) Lever(err::Overflow);
            return d;
        }
    }
}
// Takes a point on the linear scale, not a stored date, and encodes it before checking the range.
// Callers that add time must start from Lineaire.
Valeur DateResultat(double lineaire) {
    double d = Encoder(lineaire);
    if (!DateValide(d)) Lever(err::InvalidCall);
    return Valeur::Date(d);
}
// First day of the week, 1 for Sunday to 7. The system default, 0, is taken as Sunday.
int JourDeSemaine(const Valeur& v) {
    if (v.EstNull()) Lever(err::InvalidNull);
    int32_t j = VersLong(v);
    if (j < 0 || j > 7) Lever(err::InvalidCall);
    return j == 0 ? 1 : j;
}
// Rule for the first week of the year, 1 to 3, with 0 taken as 1, the week that contains 1
// January.
int SemaineAnnee(const Valeur& v) {
    if (v.EstNull()) Lever(err::InvalidNull);
    int32_t j = VersLong(v);
    if (j < 0 || j > 3) Lever(err::InvalidCall);
    return j == 0 ? 1 : j;
}

// CDate also takes a text that is a number ("1", "36526.5") as that day count; IsDate and the other
// date functions read texts as dates only.
Valeur FCDate(Machine&, Valeur* a, size_t) {
    if (a[0].EstTexte()) {
        // The date reading is tried first and the number is the fallback. "36526" has too many
        // digits for a date part, so it ends up as a day count.
        if (auto d = TexteVersDate(a[0].s())) return Valeur::Date(*d);
        auto n = TexteVersNombre(a[0].s());
        if (!n) Lever(err::TypeMismatch);
        if (!DateValide(*n)) Lever(err::Overflow);
        return Valeur::Date(*n);
    }
    return Valeur::Date(VersDate(a[0]));
}
Valeur FIsDate(Machine& m, Valeur* a, size_t) {
    if (SansDefaut(a[0])) return Valeur::Boolean(false);
    Valeur v = m.Scalaire(a[0]);
    if (v.type() == Type::Date) return Valeur::Boolean(true);
    // A plain number is not a date here, although CDate would convert it.
    if (!v.EstTexte()) return Valeur::Boolean(false);
    return Valeur::Boolean(TexteVersDate(v.s()).has_value());
}
Valeur FDateValue(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) return a[0];
    // Works on the stored form, where cutting towards zero gives the day: -1.25 becomes -1, while
    // rounding down would give the day before.
    return Valeur::Date(std::trunc(VersDate(a[0])));
}
Valeur FTimeValue(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) return a[0];
    double d = VersDate(a[0]);
    // The fraction's absolute value is the time on either side of the origin: 0.25 for both 1.25
    // and -1.25.
    return Valeur::Date(std::fabs(d - std::trunc(d)));
}
Valeur FDate(Machine&, Valeur*, size_t) { return Valeur::Date(Aujourdhui()); }
Valeur FTime(Machine&, Valeur*, size_t) { return Valeur::Date(HeureCourante()); }
Valeur FNow(Machine&, Valeur*, size_t) { return Valeur::Date(Aujourdhui() + HeureCourante()); }
// One function for Year, Month, Day, Hour, Minute and Second; the template argument picks the
// field of DateCivile. Decomposer rounds to the second, so an instant just before midnight can
// already give the next day.
template <int DateCivile::*Champ>
Valeur PartieDate(Machine&, Valeur* a, size_t) {
    if (a[0].EstNull()) return a[0];
    return Valeur::Integer(static_cast<int16_t>(Decomposer(VersDate(a[0])).*Champ));
}
Valeur FWeekday(Machine&, Valeur* a, size_t n) {
    int fdw = n > 1 ? JourDeSemaine(a[1]) : 1;
    if (a[0].EstNull()) return a[0];
    int w = JourSemaine(VersDate(a[0]));
    // Counts from the chosen first day. With Monday (2) first, Sunday is (1 - 2 + 7) % 7 + 1 = 7;
    // the added 7 keeps the remainder from going negative.
    return Valeur::Integer(static_cast<int16_t>((w - fdw + 7) % 7 + 1));
}
Valeur FWeekdayName(Machine&, Valeur* a, size_t n) {
    if (a[0].EstNull()) Lever(err::InvalidNull);
    int32_t j = VersLong(a[0]);
    bool court = n > 1 && !a[1].EstEmpty() && VersBool(a[1]);
    int fdw = n > 2 ? JourDeSemaine(a[2]) : 1;
    if (j < 1 || j > 7) Lever(err::InvalidCall);
    // Inverse of the shift in FWeekday: day 1 with Monday (2) first gives index 1, "Monday".
    std::string nom = kJoursNoms[(j + fdw - 2) % 7];
    return Valeur::String(court ? nom.substr(0, 3) : nom);
}
Valeur FMonthName(Machine&, Valeur* a, size_t n) {
    if (a[0].EstNull()) Lever(err::InvalidNull);
    int32_t mo = VersLong(a[0]);
    bool court = n > 1 && !a[1].EstEmpty() && VersBool(a[1]);
    if (mo < 1 || mo > 12) Lever(err::InvalidCall);
    std::string nom = kMoisNoms[mo - 1];
    return Valeur::String(court ? nom.substr(0, 3) : nom);
}
// Limits date parts to the range of an Integer and raises error 6 outside it, which also keeps the
// sums of the callers small.
int64_t Argument16(const Valeur& v) {
    if (v.EstNull()) Lever(err::InvalidNull);
    int32_t n = VersLong(v);
    if (n < -32768 || n > 32767) Lever(err::Overflow);
    return n;
}
Valeur FDateSerial(Machine&, Valeur* a, size_t) {
    int64_t an = Argument16(a[0]), mois = Argument16(a[1]), jour = Argument16(a[2]);
    if (an >= 0 && an <= 29) an += 2000;  // two-digit years: 00-29 are this century, 30-99 the last
    else if (an >= 30 && an <= 99) an += 1900;
    // Months and days outside their usual range carry over: month 13 of 2000 is January 2001, and
    // day 0 of March 2001 is 28 February.
    double d = static_cast<double>(JoursDepuisOrigine(an, mois, jour));
    if (!DateValide(d)) Lever(err::InvalidCall);
    return Valeur::Date(d);
}
Valeur FTimeSerial(Machine&, Valeur* a, size_t) {
    int64_t h = Argument16(a[0]), mi = Argument16(a[1]), se = Argument16(a[2]);
    // Hours beyond a day run into the date: TimeSerial(25, 0, 0) is day 1 at 01:00. Negative
    // totals get their stored form from DateResultat.
    return DateResultat(static_cast<double>(h * 3600 + mi * 60 + se) / 86400.0);
}
// An interval name of DateAdd, DateDiff and DatePart.
enum class Intervalle { An, Trimestre, Mois, JourAn, Jour, JourSemaine, Semaine, Heure, Minute, Seconde };
// Case does not matter. Note that "m" is the month and "n" the minute. Lever does not return, so
// an unknown name needs no value at the end.
Intervalle LireIntervalle(const Valeur& v) {
    if (v.EstNull()) Lever(err::InvalidNull);
    std::string t = MinusculesTexte(VersTexte(v));
    if (t == "yyyy") return Intervalle::An;
    if (t == "q") return Intervalle::Trimestre;
    if (t == "m") return Intervalle::Mois;
    if (t == "y") return Intervalle::JourAn;
    if (t == "d") return Intervalle::Jour;
    if (t == "w") return Intervalle::JourSemaine;
    if (t == "ww") return Intervalle::Semaine;
    if (t == "h") return Intervalle::Heure;
    if (t == "n") return Intervalle::Minute;
    if (t == "s") return Intervalle::Seconde;
    Lever(err::InvalidCall);
}
Valeur FDateAdd(Machine&, Valeur* a, size_t) {
    Intervalle iv = LireIntervalle(a[0]);
    if (a[1].EstNull()) Lever(err::InvalidNull);
    double nombre = VersDouble(a[1]);
    if (a[2].EstNull()) return a[2];
    double date = VersDate(a[2]);
    double k = Arrondir(nombre);
    // The count is rounded to a whole number and limited to ten million either way, whatever the
    // unit, which keeps the products below small.
    if (std::fabs(k) > 1e7) Lever(err::InvalidCall);
    int64_t n = static_cast<int64_t>(k);
    double lin = Lineaire(date);
    switch (iv) {
        case Intervalle::An:
        case Intervalle::Trimestre:
        case Intervalle::Mois: {
            int64_t mois = iv == Intervalle::An ? n * 12 : iv == Intervalle::Trimestre ? n * 3 : n;
            DateCivile c = Decomposer(date);
            // Counts months from year 0 so that adding crosses years by itself. 31 January 2000
            // plus one month is 24001, which gives year 2000 and month 2.
            int64_t total = int64_t{c.an} * 12 + (c.mois - 1) + mois;
            int64_t an = total >= 0 ? total / 12 : -((-total + 11) / 12);
            int mo = static_cast<int>(total - an * 12) + 1;
            if (an < 100 || an > 9999) Lever(err::InvalidCall);
            // The day is held to the length of the new month: 31 January 2000 plus one month is 29
            // February.
            int jour = std::min(c.jour, JoursDuMois(an, mo));
            // The time of day is taken from the linear value and added back, because the calendar
            // calculation gives whole days.
            double heure = lin - std::floor(lin);
            return DateResultat(static_cast<double>(JoursDepuisOrigine(an, mo, jour)) + heure);
        }
        case Intervalle::JourAn:
        case Intervalle::Jour:
        // "y", "d" and "w" all add days; "w" does not skip weekends.
        case Intervalle::JourSemaine: return DateResultat(lin + static_cast<double>(n));
        case Intervalle::Semaine: return DateResultat(lin + static_cast<double>(n * 7));
        case Intervalle::Heure: return DateResultat(lin + static_cast<double>(n) / 24.0);
        case Intervalle::Minute: return DateResultat(lin + static_cast<double>(n) / 1440.0);
        default: return DateResultat(lin + static_cast<double>(n) / 86400.0);
    }
}
// Whole seconds as integers, so that a time on the hour does not fall just below it through a
// rounding error in the day fraction.
int64_t SecondesLineaires(double date) { return static_cast<int64_t>(std::llround(Lineaire(date) * 86400.0)); }
int64_t PlancherDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Counts the boundaries crossed between two dates for most units, not the time elapsed. The result
// is negative when the second date is the earlier one.
Valeur FDateDiff(Machine&, Valeur* a, size_t n) {
    Intervalle iv = LireIntervalle(a[0]);
    int fdw = n > 3 ? JourDeSemaine(a[3]) : 1;
    // Called for its checks alone: a bad value raises an error, but the first-week rule has no
    // effect on a difference.
    if (n > 4) SemaineAnnee(a[4]);
    if (a[1].EstNull() || a[2].EstNull()) return Valeur::Null();
    double d1 = VersDate(a[1]), d2 = VersDate(a[2]);
    int64_t s1 = SecondesLineaires(d1), s2 = SecondesLineaires(d2);
    int64_t j1 = PlancherDiv(s1, 86400), j2 = PlancherDiv(s2, 86400);
    DateCivile c1 = Decomposer(d1), c2 = Decomposer(d2);
    int64_t r = 0;
    switch (iv) {
        // 31 December 2000 to 1 January 2001 is one year, though a single day has passed.
        case Intervalle::An: r = c2.an - c1.an; break;
        case Intervalle::Trimestre: r = (c2.an * 4 + (c2.mois - 1) / 3) - (c1.an * 4 + (c1.mois - 1) / 3); break;
        case Intervalle::Mois: r = (c2.an * 12 + c2.mois) - (c1.an * 12 + c1.mois); break;
        case Intervalle::JourAn:
        case Intervalle::Jour: r = j2 - j1; break;
        // "w" counts complete spans of seven days, unlike "ww" below: from a Saturday to the next
        // day it gives 0 where "ww" with Sunday first gives 1.
        case Intervalle::JourSemaine: r = (j2 - j1) / 7; break;
        case Intervalle::Semaine: {
            // Days falling on the first day of the week in (date1, date2]. Day 1 was a Sunday.
            int64_t k = fdw;  // day fdw of the week 1..7 counted from Sunday 31/12/1899 (serial 1)
            // Each term is the number of week starts up to that day. With Sunday first, days 7 and
            // 8 give 0 and 1, so one week start lies between them.
            r = PlancherDiv(j2 - k, 7) - PlancherDiv(j1 - k, 7);
            break;
        }
        // Rounding down each side counts the hours begun: 01:59 to 02:01 is 1.
        case Intervalle::Heure: r = PlancherDiv(s2, 3600) - PlancherDiv(s1, 3600); break;
        case Intervalle::Minute: r = PlancherDiv(s2, 60) - PlancherDiv(s1, 60); break;
        default: r = s2 - s1;
    }
    // A Long holds about 68 years of seconds, so a longer span in "s" raises error 6.
    if (r < INT32_MIN || r > INT32_MAX) Lever(err::Overflow);
    return Valeur::Long(static_cast<int32_t>(r));
}
Valeur FDatePart(Machine&, Valeur* a, size_t n) {
    Intervalle iv = LireIntervalle(a[0]);
    int fdw = n > 2 ? JourDeSemaine(a[2]) : 1;
    int fwy = n > 3 ? SemaineAnnee(a[3]) : 1;
    if (a[1].EstNull()) return a[1];
    double date = VersDate(a[1]);
    DateCivile c = Decomposer(date);
    // Day of the week counted from the chosen first day, with the same shift as in FWeekday.
    auto jourSem = [&](double d) { return (JourSemaine(d) - fdw + 7) % 7 + 1; };
    int r = 0;
    switch (iv) {
        case Intervalle::An: r = c.an; break;
        case Intervalle::Trimestre: r = (c.mois - 1) / 3 + 1; break;
        case Intervalle::Mois: r = c.mois; break;
        case Intervalle::JourAn:
            // The day of the year is the distance to 1 January plus one, so leap years need no
            // case of their own.
            r = static_cast<int>(JoursDepuisOrigine(c.an, c.mois, c.jour) - JoursDepuisOrigine(c.an, 1, 1)) + 1;
            break;
        case Intervalle::Jour: r = c.jour; break;
        case Intervalle::JourSemaine: r = jourSem(date); break;
        case Intervalle::Semaine: {
            // Week 1 starts on the first day of the week on or before the day that makes it week 1.
            auto debutSemaine1 = [&](int an) {
                double jan1 = static_cast<double>(JoursDepuisOrigine(an, 1, 1));
                int w = jourSem(jan1);  // 1: Jan 1 starts a week
                // Goes back to the start of the week holding 1 January. In 2000 that day was a
                // Saturday, so with Sunday first w is 7 and the week starts six days earlier; the
                // four-day rule then moves it on to 2 January.
                double debut = jan1 - (w - 1);
                if (fwy == 2 && w > 4) debut += 7;      // fewer than four days of the year in it
                else if (fwy == 3 && w > 1) debut += 7;  // not a full week
                return debut;
            };
            double jour = static_cast<double>(JoursDepuisOrigine(c.an, c.mois, c.jour));
            int an = c.an;
            double debut = debutSemaine1(an);
            // A day before week 1 belongs to the last week of the year before: under the four-day
            // rule 1 January 2000 falls in week 52 of 1999. The next line handles the end of
            // December, which that rule can give to the next year.
            if (jour < debut) debut = debutSemaine1(--an);
            else if (fwy == 2 && jour >= debutSemaine1(an + 1)) debut = debutSemaine1(++an);
            r = static_cast<int>((jour - debut) / 7) + 1;
            break;
        }
        case Intervalle::Heure: r = c.heure; break;
        case Intervalle::Minute: r = c.minute; break;
        default: r = c.seconde;
    }
    return Valeur::Integer(static_cast<int16_t>(r));
}
Valeur FFormatDateTime(Machine&, Valeur* a, size_t n) {
    int32_t format = 0;
    if (n > 1) {
        if (a[1].EstNull()) Lever(err::InvalidNull);
        format = VersLong(a[1]);
    }
    // The formats 0 to 4 are those named by vbGeneralDate to vbShortTime in ChercherConstante.
    if (format < 0 || format > 4) Lever(err::InvalidCall);
    if (a[0].EstNull()) Lever(err::InvalidNull);
    double d = VersDate(a[0]);
    DateCivile c = Decomposer(d);
    switch (format) {
        case 1: {
            char buf[96];
            std::snprintf(buf, sizeof buf, "%s, %s %d, %d", kJoursNoms[JourSemaine(d) - 1], kMoisNoms[c.mois - 1], c.jour,
                          c.an);
            return Valeur::String(buf);
        }
        case 2: return Valeur::String(TexteDateCourte(c));
        case 3: return Valeur::String(TexteHeureLongue(c));
        case 4: {
            char buf[16];
            // This format uses the 24-hour clock, so 3:45 PM is "15:45".
            std::snprintf(buf, sizeof buf, "%02d:%02d", c.heure, c.minute);
            return Valeur::String(buf);
        }
        default: return Valeur::String(DateVersTexte(d));
    }
}
Valeur FRGB(Machine&, Valeur* a, size_t) {
    int32_t c[3];
    for (int i = 0; i < 3; ++i) {
        if (a[i].EstNull()) Lever(err::InvalidNull);
        int32_t v = VersLong(a[i]);
        if (v < 0) Lever(err::InvalidCall);
        // Values above 255 are capped, while negative ones were refused above. Red is the lowest
        // byte, so RGB(0, 0, 255) is 16711680, the value of vbBlue.
        c[i] = v > 255 ? 255 : v;
    }
    return Valeur::Long(c[0] + c[1] * 256 + c[2] * 65536);
}
Valeur FScriptEngine(Machine&, Valeur*, size_t) { return Valeur::String("VBScript"); }
Valeur FScriptEngineMajor(Machine&, Valeur*, size_t) { return Valeur::Long(5); }
Valeur FScriptEngineMinor(Machine&, Valeur*, size_t) { return Valeur::Long(8); }
Valeur FScriptEngineBuild(Machine&, Valeur*, size_t) { return Valeur::Long(16384); }
Valeur FErr(Machine& m, Valeur*, size_t) { return Valeur::Objet(m.Err()); }
// Stands in for the functions withheld from scripts. Their names still exist, so a call gives
// error 70 whatever its arguments.
Valeur FRefuse(Machine&, Valeur*, size_t) { Lever(err::PermissionDenied); }

// The names must be lower case, and the numbers are the least and most arguments. The rows from
// "cbool" to "cstr" must stay together, because FonctionConversion tests them as a range. Among
// the working functions, those marked true test or unwrap their arguments themselves, or store
// them as they are, as IsObject, Join and Array do.
const Fonction kFonctions[] = {
    {"cbool", 1, 1, false, FCBool},       {"cbyte", 1, 1, false, FCByte},
    {"cint", 1, 1, false, FCInt},         {"clng", 1, 1, false, FCLng},
    {"csng", 1, 1, false, FCSng},         {"cdbl", 1, 1, false, FCDbl},
    {"cstr", 1, 1, false, FCStr},         {"isnumeric", 1, 1, true, FIsNumeric},
    {"isempty", 1, 1, true, FIsEmpty},    {"isnull", 1, 1, true, FIsNull},
    {"isobject", 1, 1, true, FIsObject},  {"isarray", 1, 1, true, FIsArray},
    {"vartype", 1, 1, true, FVarType},    {"typename", 1, 1, true, FTypeName},
    {"abs", 1, 1, false, FAbs},           {"sgn", 1, 1, false, FSgn},
    {"sqr", 1, 1, false, FSqr},           {"int", 1, 1, false, FInt},
    {"fix", 1, 1, false, FFix},           {"round", 1, 2, false, FRound},
    {"rnd", 0, 1, false, FRnd},           {"randomize", 0, 1, false, FRandomize},
    {"sin", 1, 1, false, Math<Sin_>},     {"cos", 1, 1, false, Math<Cos_>},
    {"tan", 1, 1, false, Math<Tan_>},     {"atn", 1, 1, false, Math<Atn_>},
    {"exp", 1, 1, false, Math<Exp_>},     {"log", 1, 1, false, FLog},
    {"hex", 1, 1, false, FHex},           {"oct", 1, 1, false, FOct},
    {"len", 1, 1, false, FLen},           {"left", 2, 2, false, FLeft},
    {"right", 2, 2, false, FRight},       {"mid", 2, 3, false, FMid},
    {"instr", 2, 4, false, FInStr},       {"instrrev", 2, 4, false, FInStrRev},
    {"replace", 3, 6, false, FReplace},   {"ucase", 1, 1, false, FUCase},
    {"lcase", 1, 1, false, FLCase},       {"trim", 1, 1, false, FTrim},
    {"ltrim", 1, 1, false, FLTrim},       {"rtrim", 1, 1, false, FRTrim},
    {"space", 1, 1, false, FSpace},       {"string", 2, 2, false, FString},
    {"strcomp", 2, 3, false, FStrComp},   {"strreverse", 1, 1, false, FStrReverse},
    {"split", 1, 4, false, FSplit},       {"join", 1, 2, true, FJoin},
    {"filter", 2, 4, true, FFilter},      {"formatnumber", 1, 5, false, FFormatNumber},
    {"formatcurrency", 1, 5, false, FFormatCurrency}, {"formatpercent", 1, 5, false, FFormatPercent},
    {"asc", 1, 1, false, FAsc},           {"chr", 1, 1, false, FChr},
    {"ascw", 1, 1, false, FAscW},         {"chrw", 1, 1, false, FChrW},
    {"array", 0, 4096, true, FArray},     {"ubound", 1, 2, true, FUBound},
    {"lbound", 1, 2, true, FLBound},      {"timer", 0, 0, false, FTimer},
    {"now", 0, 0, false, FNow},           {"err", 0, 0, false, FErr},
    {"ccur", 1, 1, false, FCCur},         {"cdate", 1, 1, false, FCDate},
    {"isdate", 1, 1, true, FIsDate},     {"datevalue", 1, 1, false, FDateValue},
    {"timevalue", 1, 1, false, FTimeValue}, {"date", 0, 0, false, FDate},
    {"time", 0, 0, false, FTime},         {"year", 1, 1, false, PartieDate<&DateCivile::an>},
    {"month", 1, 1, false, PartieDate<&DateCivile::mois>}, {"day", 1, 1, false, PartieDate<&DateCivile::jour>},
    {"hour", 1, 1, false, PartieDate<&DateCivile::heure>}, {"minute", 1, 1, false, PartieDate<&DateCivile::minute>},
    {"second", 1, 1, false, PartieDate<&DateCivile::seconde>}, {"weekday", 1, 2, false, FWeekday},
    {"weekdayname", 1, 3, false, FWeekdayName}, {"monthname", 1, 2, false, FMonthName},
    {"dateserial", 3, 3, false, FDateSerial}, {"timeserial", 3, 3, false, FTimeSerial},
    {"dateadd", 3, 3, false, FDateAdd},   {"datediff", 3, 5, false, FDateDiff},
    {"datepart", 2, 4, false, FDatePart}, {"formatdatetime", 1, 2, false, FFormatDateTime},
    {"rgb", 3, 3, false, FRGB},           {"scriptengine", 0, 0, false, FScriptEngine},
    {"scriptenginemajorversion", 0, 0, false, FScriptEngineMajor},
    {"scriptengineminorversion", 0, 0, false, FScriptEngineMinor},
    {"scriptenginebuildversion", 0, 0, false, FScriptEngineBuild},
    // Scripts get no user interface, no objects of their own making and no code built at run time.
    {"msgbox", 0, 64, true, FRefuse},     {"inputbox", 0, 64, true, FRefuse},
    {"createobject", 0, 64, true, FRefuse}, {"getobject", 0, 64, true, FRefuse},
    {"execute", 0, 64, true, FRefuse},    {"executeglobal", 0, 64, true, FRefuse},
    {"eval", 0, 64, true, FRefuse},       {"getref", 0, 64, true, FRefuse},
    {"loadpicture", 0, 64, true, FRefuse},
};

// Built from the table on first use and then kept. The numbers are positions in kFonctions, so
// they hold for one run and change when a row is inserted.
const std::unordered_map<std::string, int>& Index() {
    static const std::unordered_map<std::string, int> index = [] {
        std::unordered_map<std::string, int> r;
        for (size_t i = 0; i < std::size(kFonctions); ++i) r[kFonctions[i].nom] = static_cast<int>(i);
        return r;
    }();
    return index;
}

}  // namespace

// Tests the block from "cbool" to "cstr" by its ends, then CCur and CDate, whose rows lie outside
// it. The rows are looked up once. The answer for -1, an unknown function, is false.
bool FonctionConversion(int numero) {
    static const int premier = ChercherFonction("cbool");
    static const int dernier = ChercherFonction("cstr");
    static const int ccur = ChercherFonction("ccur"), cdate = ChercherFonction("cdate");
    return (numero >= premier && numero <= dernier) || numero == ccur || numero == cdate;
}

bool FonctionInstruction(int numero) {
    static const int randomize = ChercherFonction("randomize");
    return numero == randomize;
}

// Expects a name already folded to lower case and gives -1 when there is none.
int ChercherFonction(const std::string& replie) {
    auto it = Index().find(replie);
    return it == Index().end() ? -1 : it->second;
}

// Does not check the number, so -1 from ChercherFonction must be dealt with before this call.
const Fonction& FonctionNumero(int numero) { return kFonctions[numero]; }

// Looks up a constant by its lower-case name and copies it to v; when the name is unknown, v is
// left alone. The type of each entry matters as well as its value, since scripts can see it
// through VarType and TypeName.
bool ChercherConstante(const std::string& replie, Valeur& v) {
    static const std::unordered_map<std::string, Valeur> table = [] {
        std::unordered_map<std::string, Valeur> t;
        t["vbcrlf"] = Valeur::String("\r\n");
        t["vbnewline"] = Valeur::String("\r\n");
        t["vbcr"] = Valeur::String("\r");
        t["vblf"] = Valeur::String("\n");
        t["vbtab"] = Valeur::String("\t");
        t["vbnullstring"] = Valeur::String("");
        // Built with a length, because a literal would end at the zero character and give an empty
        // text.
        t["vbnullchar"] = Valeur::String(std::string(1, '\0'));
        t["vbtrue"] = Valeur::Integer(-1);
        t["vbfalse"] = Valeur::Integer(0);
        t["vbusedefault"] = Valeur::Integer(-2);
        t["vbbinarycompare"] = Valeur::Integer(0);
        t["vbtextcompare"] = Valeur::Integer(1);
        t["vbempty"] = Valeur::Integer(0);
        t["vbnull"] = Valeur::Integer(1);
        t["vbinteger"] = Valeur::Integer(2);
        t["vblong"] = Valeur::Integer(3);
        t["vbsingle"] = Valeur::Integer(4);
        t["vbdouble"] = Valeur::Integer(5);
        t["vbcurrency"] = Valeur::Integer(6);
        t["vbdate"] = Valeur::Integer(7);
        t["vbstring"] = Valeur::Integer(8);
        t["vbobject"] = Valeur::Integer(9);
        t["vberror"] = Valeur::Integer(10);
        t["vbboolean"] = Valeur::Integer(11);
        t["vbvariant"] = Valeur::Integer(12);
        t["vbbyte"] = Valeur::Integer(17);
        t["vbarray"] = Valeur::Integer(8192);
        t["vbobjecterror"] = Valeur::Long(-2147221504);
        t["vbformfeed"] = Valeur::String("\f");
        t["vbverticaltab"] = Valeur::String("\v");
        t["vbdatabasecompare"] = Valeur::Integer(2);
        t["vbdecimal"] = Valeur::Integer(14);
        t["vbdataobject"] = Valeur::Integer(13);
        const char* jours[] = {"vbusesystemdayofweek", "vbsunday", "vbmonday", "vbtuesday",
                               "vbwednesday", "vbthursday", "vbfriday", "vbsaturday"};
        // The place in the list is the value, so the order must stay: 0 is the system's day and
        // vbSunday is 1, as JourDeSemaine expects.
        for (int i = 0; i < 8; ++i) t[jours[i]] = Valeur::Integer(static_cast<int16_t>(i));
        t["vbusesystem"] = Valeur::Integer(0);
        t["vbfirstjan1"] = Valeur::Integer(1);
        t["vbfirstfourdays"] = Valeur::Integer(2);
        t["vbfirstfullweek"] = Valeur::Integer(3);
        const char* formats[] = {"vbgeneraldate", "vblongdate", "vbshortdate", "vblongtime", "vbshorttime"};
        // Also numbered by place, to match the cases of FFormatDateTime.
        for (int i = 0; i < 5; ++i) t[formats[i]] = Valeur::Integer(static_cast<int16_t>(i));
        // Colours and the message box's flags are Long, however small.
        const std::pair<const char*, int32_t> longs[] = {
            {"vbblack", 0}, {"vbred", 255}, {"vbgreen", 65280}, {"vbyellow", 65535}, {"vbblue", 16711680},
            {"vbmagenta", 16711935}, {"vbcyan", 16776960}, {"vbwhite", 16777215},
            {"vbmsgboxhelpbutton", 16384}, {"vbmsgboxsetforeground", 65536}, {"vbmsgboxright", 524288},
            {"vbmsgboxrtlreading", 1048576},
        };
        for (const auto& [nom, v] : longs) t[nom] = Valeur::Long(v);
        // The message box's buttons, icons, default button, modality and answers are Integer.
        const std::pair<const char*, int16_t> entiers[] = {
            {"vbokonly", 0}, {"vbokcancel", 1}, {"vbabortretryignore", 2}, {"vbyesnocancel", 3}, {"vbyesno", 4},
            {"vbretrycancel", 5}, {"vbcritical", 16}, {"vbquestion", 32}, {"vbexclamation", 48},
            {"vbinformation", 64}, {"vbdefaultbutton1", 0}, {"vbdefaultbutton2", 256}, {"vbdefaultbutton3", 512},
            {"vbdefaultbutton4", 768}, {"vbapplicationmodal", 0}, {"vbsystemmodal", 4096},
            {"vbok", 1}, {"vbcancel", 2}, {"vbabort", 3}, {"vbretry", 4}, {"vbignore", 5}, {"vbyes", 6}, {"vbno", 7},
        };
        for (const auto& [nom, v] : entiers) t[nom] = Valeur::Integer(v);
        return t;
    }();
    auto it = table.find(replie);
    if (it == table.end()) return false;
    v = it->second;
    return true;
}

}  // namespace ostra::script
